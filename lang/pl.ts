<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>BulkUpload</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>批量固件上传</source>
        <translation>Zbiorcze przesyłanie oprogramowania układowego</translation>
    </message>
    <message>
        <source>是否为加密的安装文件</source>
        <translation>Zaszyfrowany plik instalacyjny</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Prześlij</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>Plik nie istnieje</translation>
    </message>
    <message>
        <source>文件过大</source>
        <translation>Plik jest za duży</translation>
    </message>
    <message>
        <source>文件不可读</source>
        <translation>Nie można odczytać pliku</translation>
    </message>
    <message>
        <source>上传成功</source>
        <translation>Przesłano</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Przesyłanie nie powiodło się</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>上传进度</source>
        <translation>Postęp przesyłania</translation>
    </message>
    <message>
        <source>正在退出,请稍候...</source>
        <translation>Trwa zamykanie, proszę czekać...</translation>
    </message>
</context>
<context>
    <name>KvProgressBarDelegate</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>文件不存在</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>密码打不开此文件</source>
        <translation>hasło nie otwiera tego pliku</translation>
    </message>
    <message>
        <source>文件中没有数据表 data</source>
        <translation>plik nie zawiera tabeli data</translation>
    </message>
    <message>
        <source>车型数据库 %1 无法使用:%2。车型查询将没有结果。</source>
        <translation>Nie można użyć bazy danych pojazdów %1: %2. Wyszukiwanie pojazdów nie da wyników.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Corvane V2.0</source>
        <translation>Corvane V2.0</translation>
    </message>
    <message>
        <source>Corvane V2.7</source>
        <translation>Corvane V2.7</translation>
    </message>
    <message>
        <source>可升级</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>已安装</source>
        <translation>Zainstalowane</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>可测车型</source>
        <translation>Pojazdy</translation>
    </message>
    <message>
        <source>手册</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>软件名称</source>
        <translation>Oprogramowanie</translation>
    </message>
    <message>
        <source>软件包</source>
        <translation>Pakiet</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>cn</source>
        <translation>cn</translation>
    </message>
    <message>
        <source>一键升级</source>
        <translation>Aktualizuj wszystko</translation>
    </message>
    <message>
        <source>故障码</source>
        <translation>Kod usterki</translation>
    </message>
    <message>
        <source>故障描述</source>
        <translation>Opis usterki</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>OEM零件号查询</source>
        <translation>Numer części OE</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>品牌</source>
        <translation>Marka</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;OE零件号/印刷号 &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nr części OE / nr nadruku &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;市场区域 &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Rynek &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>车型</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>年款</source>
        <translation>Rocznik</translation>
    </message>
    <message>
        <source>特征</source>
        <translation>Cechy</translation>
    </message>
    <message>
        <source>学习类型</source>
        <translation>Typ uczenia</translation>
    </message>
    <message>
        <source>传感器厂商</source>
        <translation>Producent czujnika</translation>
    </message>
    <message>
        <source>传感器零件号</source>
        <translation>Nr części czujnika</translation>
    </message>
    <message>
        <source>传感器印刷号</source>
        <translation>Nr nadruku czujnika</translation>
    </message>
    <message>
        <source>品牌车型查询</source>
        <translation>Marka i model</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;年款&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Rocznik&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;车型&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Model&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;品牌&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Marka&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>A-自学习 S-静态学习 O-OBD学习 C-克隆学习</source>
        <translation>A-automatyczne S-statyczne O-przez OBD C-przez kopiowanie</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Dane klienta</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Imię i nazwisko:</translation>
    </message>
    <message>
        <source>手机：</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Uwagi:</translation>
    </message>
    <message>
        <source>车型信息</source>
        <translation>Dane pojazdu</translation>
    </message>
    <message>
        <source>公里数：</source>
        <translation>Przebieg:</translation>
    </message>
    <message>
        <source>车牌号：</source>
        <translation>Nr rejestracyjny:</translation>
    </message>
    <message>
        <source>年款：</source>
        <translation>Rocznik:</translation>
    </message>
    <message>
        <source>操作日期：</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>VIN：</source>
        <translation>VIN:</translation>
    </message>
    <message>
        <source>品牌：</source>
        <translation>Marka:</translation>
    </message>
    <message>
        <source>车型：</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>胎压信息</source>
        <translation>Ciśnienie w oponach</translation>
    </message>
    <message>
        <source>新建行</source>
        <translation>Nowy wiersz</translation>
    </message>
    <message>
        <source>位置(轮胎)</source>
        <translation>Opona</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>ID(Hex)</source>
        <translation>ID (hex)</translation>
    </message>
    <message>
        <source>电池状态</source>
        <translation>Stan baterii</translation>
    </message>
    <message>
        <source>压强</source>
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>OBD sensor ID(Hex)</source>
        <translation>ID OBD (hex)</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Imię i nazwisko</translation>
    </message>
    <message>
        <source>操作日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>年份</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>车牌号</source>
        <translation>Nr rejestracyjny</translation>
    </message>
    <message>
        <source>里程</source>
        <translation>Przebieg</translation>
    </message>
    <message>
        <source>VIN码</source>
        <translation>Nr VIN</translation>
    </message>
    <message>
        <source>正在写入设备,请等待写入完成后再关闭.</source>
        <translation>Trwa zapis do urządzenia. Przed zamknięciem proszę zaczekać na zakończenie zapisu.</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>安装</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <source>卸载</source>
        <translation>Odinstaluj</translation>
    </message>
    <message>
        <source>已连接设备</source>
        <translation>Urządzenie podłączone</translation>
    </message>
    <message>
        <source>正在下载固件,请稍候...</source>
        <translation>Trwa pobieranie oprogramowania układowego, proszę czekać...</translation>
    </message>
    <message>
        <source>有任务正在进行,请稍候再操作.</source>
        <translation>Trwa wykonywanie zadania. Proszę spróbować ponownie za chwilę.</translation>
    </message>
    <message>
        <source>将要升级软件,是否继续？</source>
        <translation>Oprogramowanie zostanie zaktualizowane. Kontynuować?</translation>
    </message>
    <message>
        <source>将要安装软件,是否继续？</source>
        <translation>Oprogramowanie zostanie zainstalowane. Kontynuować?</translation>
    </message>
    <message>
        <source>固件下载失败</source>
        <translation>Pobieranie oprogramowania układowego nie powiodło się</translation>
    </message>
    <message>
        <source>已更新: %1, 失败: %2</source>
        <translation>Zaktualizowano: %1, nieudane: %2</translation>
    </message>
    <message>
        <source>设备已断开,其余安装已取消</source>
        <translation>Urządzenie zostało odłączone, pozostałe instalacje anulowano</translation>
    </message>
    <message>
        <source>将要卸载软件,是否继续？</source>
        <translation>Oprogramowanie zostanie odinstalowane. Kontynuować?</translation>
    </message>
    <message>
        <source>有可更新的BOOT版本,是否更新?</source>
        <translation>Dostępna jest nowsza wersja programu rozruchowego. Zaktualizować?</translation>
    </message>
    <message>
        <source>是否保存本次打印记录</source>
        <translation>Czy zapisać ten wydruk w historii</translation>
    </message>
    <message>
        <source>本次打印记录未能保存：%1</source>
        <translation>Nie udało się zapisać wydruku w historii: %1</translation>
    </message>
    <message>
        <source>无法读取设备序列号,请重新连接设备</source>
        <translation>Nie można odczytać numeru seryjnego urządzenia, proszę ponownie podłączyć urządzenie</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>刷入flash成功</source>
        <translation>Pamięć flash została zapisana</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>设备没有序列号,不向服务器请求软件列表</source>
        <translation>Urządzenie nie ma numeru seryjnego, lista aplikacji nie jest pobierana z serwera</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>plik jest uszkodzony</translation>
    </message>
    <message>
        <source>车型数据库 %1 已损坏:部分数据无法读取。读取不全的列表和查询结果将不显示。</source>
        <translation>Baza danych pojazdów %1 jest uszkodzona: części danych nie można odczytać. Listy i wyniki, których nie można odczytać w całości, nie są wyświetlane.</translation>
    </message>
    <message>
        <source>记录数据库正被其他程序使用，现在无法读取打印记录，请稍后再试。</source>
        <translation>Baza danych historii jest używana przez inny program, więc teraz nie można odczytać historii wydruków. Proszę spróbować ponownie później.</translation>
    </message>
    <message>
        <source>打印记录无法读取：%1</source>
        <translation>Nie można odczytać historii wydruków: %1</translation>
    </message>
    <message>
        <source>本次打印记录已保存，但打印记录无法读取：%1</source>
        <translation>Wydruk zapisano w historii, ale nie można odczytać historii wydruków: %1</translation>
    </message>
    <message>
        <source>记录数据库正被其他程序使用，本次打印记录未能保存。填写的内容仍保留，请稍后再试。</source>
        <translation>Baza danych historii jest używana przez inny program, więc tego wydruku nie zapisano w historii. Wprowadzone dane pozostają w formularzu; proszę spróbować ponownie później.</translation>
    </message>
    <message>
        <source>设备没有应答,请稍后重试</source>
        <translation>Urządzenie nie odpowiedziało, proszę spróbować ponownie później</translation>
    </message>
</context>
<context>
    <name>Manager</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Pellix固件维护助手</source>
        <translation>Asystent obsługi oprogramowania układowego Pellix</translation>
    </message>
    <message>
        <source>上传固件</source>
        <translation>Prześlij oprogramowanie układowe</translation>
    </message>
    <message>
        <source>批量上传</source>
        <translation>Prześlij zbiorczo</translation>
    </message>
    <message>
        <source>按目录刷新</source>
        <translation>Odśwież według folderu</translation>
    </message>
    <message>
        <source>按名称刷新</source>
        <translation>Odśwież według nazwy</translation>
    </message>
    <message>
        <source>软件名称</source>
        <translation>Oprogramowanie</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>上传日期</source>
        <translation>Data przesłania</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>将要删除固件,是否继续？</source>
        <translation>Oprogramowanie układowe zostanie usunięte. Kontynuować?</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Wybierz folder</translation>
    </message>
</context>
<context>
    <name>OptGuide</name>
    <message>
        <source>操作指引</source>
        <translation>Przewodnik</translation>
    </message>
    <message>
        <source>下次不提醒</source>
        <translation>Nie przypominaj ponownie</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Pellix</name>
    <message>
        <source>manager.bin</source>
        <translation>manager.bin</translation>
    </message>
    <message>
        <source>main.app</source>
        <translation>main.app</translation>
    </message>
    <message>
        <source>manager.aut</source>
        <translation>manager.aut</translation>
    </message>
    <message>
        <source>main.res</source>
        <translation>main.res</translation>
    </message>
    <message>
        <source>sensor.bin</source>
        <translation>sensor.bin</translation>
    </message>
    <message>
        <source>sensor.app</source>
        <translation>sensor.app</translation>
    </message>
    <message>
        <source>sensor.aut</source>
        <translation>sensor.aut</translation>
    </message>
    <message>
        <source>sensor.res</source>
        <translation>sensor.res</translation>
    </message>
    <message>
        <source>Diag.bin</source>
        <translation>Diag.bin</translation>
    </message>
    <message>
        <source>Diag.app</source>
        <translation>Diag.app</translation>
    </message>
    <message>
        <source>Diag.aut</source>
        <translation>Diag.aut</translation>
    </message>
    <message>
        <source>Diag.res</source>
        <translation>Diag.res</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Najpierw należy podłączyć urządzenie</translation>
    </message>
    <message>
        <source>正在擦除,请等候...</source>
        <translation>Trwa kasowanie, proszę czekać...</translation>
    </message>
    <message>
        <source>安装软件成功</source>
        <translation>Oprogramowanie zostało zainstalowane</translation>
    </message>
    <message>
        <source>安装软件失败</source>
        <translation>Instalacja oprogramowania nie powiodła się</translation>
    </message>
    <message>
        <source>烧写成功</source>
        <translation>Zapis zakończony pomyślnie</translation>
    </message>
    <message>
        <source>烧写失败</source>
        <translation>Zapis nie powiódł się</translation>
    </message>
    <message>
        <source>卸载失败</source>
        <translation>Odinstalowanie nie powiodło się</translation>
    </message>
    <message>
        <source>文件太短,不能烧写</source>
        <translation>Plik jest za krótki, nie można go zapisać</translation>
    </message>
    <message>
        <source>擦除失败,终止安装</source>
        <translation>Kasowanie nie powiodło się, instalację przerwano</translation>
    </message>
    <message>
        <source>烧写中,请保持设备连接</source>
        <translation>Trwa zapis, urządzenie musi pozostać podłączone</translation>
    </message>
    <message>
        <source>擦除失败,更新被终止</source>
        <translation>Kasowanie nie powiodło się, aktualizację przerwano</translation>
    </message>
    <message>
        <source>更新中,请保持设备连接</source>
        <translation>Trwa aktualizacja, urządzenie musi pozostać podłączone</translation>
    </message>
    <message>
        <source>设备正忙,烧写未开始</source>
        <translation>Urządzenie jest zajęte, zapis nie został rozpoczęty</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>验证码不正确</source>
        <translation>Nieprawidłowy kod weryfikacyjny</translation>
    </message>
    <message>
        <source>未找到验证码</source>
        <translation>Nie znaleziono kodu weryfikacyjnego</translation>
    </message>
    <message>
        <source>user_secret不正确</source>
        <translation>Nieprawidłowy klucz tajny użytkownika</translation>
    </message>
    <message>
        <source>验证码已过期</source>
        <translation>Kod weryfikacyjny wygasł</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>Błąd systemu</translation>
    </message>
    <message>
        <source>APPLICATION_TYPE错误</source>
        <translation>Nieprawidłowy typ aplikacji</translation>
    </message>
    <message>
        <source>VERIFY_TYPE错误</source>
        <translation>Nieprawidłowy typ weryfikacji</translation>
    </message>
    <message>
        <source>发送信息失败</source>
        <translation>Nie udało się wysłać wiadomości</translation>
    </message>
    <message>
        <source>LIMITED_REQUESTS</source>
        <translation>Zbyt wiele żądań</translation>
    </message>
    <message>
        <source>LIMITED_RESUBMIT</source>
        <translation>Zbyt częste ponowne przesyłanie</translation>
    </message>
    <message>
        <source>不可信的手机号</source>
        <translation>Niezaufany numer telefonu komórkowego</translation>
    </message>
    <message>
        <source>不可信的邮箱地址</source>
        <translation>Niezaufany adres e-mail</translation>
    </message>
    <message>
        <source>用户名不正确</source>
        <translation>Nieprawidłowa nazwa użytkownika</translation>
    </message>
    <message>
        <source>姓名不正确</source>
        <translation>Nieprawidłowe imię i nazwisko</translation>
    </message>
    <message>
        <source>地区代码不正确</source>
        <translation>Nieprawidłowy kod regionu</translation>
    </message>
    <message>
        <source>手机号码不正确</source>
        <translation>Nieprawidłowy numer telefonu komórkowego</translation>
    </message>
    <message>
        <source>邮箱不正确</source>
        <translation>Nieprawidłowy adres e-mail</translation>
    </message>
    <message>
        <source>密码不正确</source>
        <translation>Nieprawidłowe hasło</translation>
    </message>
    <message>
        <source>两次密码不一致</source>
        <translation>Hasła nie są zgodne</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (COUNTRY)</source>
        <translation>Nieprawidłowy format (kraj)</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (PROVINCE)</source>
        <translation>Nieprawidłowy format (prowincja)</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (CITY)</source>
        <translation>Nieprawidłowy format (miasto)</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (ADDRESS)</source>
        <translation>Nieprawidłowy format (adres)</translation>
    </message>
    <message>
        <source>用户名已被注册使用</source>
        <translation>Nazwa użytkownika jest już zarejestrowana</translation>
    </message>
    <message>
        <source>手机号码已被注册使用</source>
        <translation>Numer telefonu komórkowego jest już zarejestrowany</translation>
    </message>
    <message>
        <source>邮箱已被注册使用</source>
        <translation>Adres e-mail jest już zarejestrowany</translation>
    </message>
    <message>
        <source>DEVICETYPE不正确</source>
        <translation>Nieprawidłowy typ urządzenia</translation>
    </message>
    <message>
        <source>设备在服务端不存在</source>
        <translation>Urządzenie nie istnieje na serwerze</translation>
    </message>
    <message>
        <source>设备已绑定其他用户</source>
        <translation>Urządzenie jest powiązane z innym użytkownikiem</translation>
    </message>
    <message>
        <source>NOT_BINDING_THIS_DEVICE</source>
        <translation>To urządzenie nie jest powiązane</translation>
    </message>
    <message>
        <source>NEW_PASSWORD_FORMAT_WRONG</source>
        <translation>Nowe hasło ma nieprawidłowy format</translation>
    </message>
    <message>
        <source>PASSWORD_NOT_CHANGE</source>
        <translation>Hasło nie zostało zmienione</translation>
    </message>
    <message>
        <source>LACK_PARAMS</source>
        <translation>Brak parametrów</translation>
    </message>
    <message>
        <source>账号不存在</source>
        <translation>Konto nie istnieje</translation>
    </message>
    <message>
        <source>ALREADY_LOGIN</source>
        <translation>Już zalogowano</translation>
    </message>
    <message>
        <source>DUPLICATE_LOGIN</source>
        <translation>Zalogowano w innym miejscu</translation>
    </message>
    <message>
        <source>账户已禁用</source>
        <translation>Konto zostało wyłączone</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Błędne hasło</translation>
    </message>
    <message>
        <source>NOT_LOGIN</source>
        <translation>Nie zalogowano</translation>
    </message>
    <message>
        <source>ACCOUNT_MODE_IS_ON</source>
        <translation>Tryb konta jest włączony</translation>
    </message>
    <message>
        <source>NOT_ACCOUNT_MODE</source>
        <translation>Tryb konta nie jest włączony</translation>
    </message>
    <message>
        <source>获取验证码失败</source>
        <translation>Nie udało się uzyskać kodu weryfikacyjnego</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (REALNAME)</source>
        <translation>Nieprawidłowy format (imię i nazwisko)</translation>
    </message>
    <message>
        <source>REALNAME_NOT_CHANGE</source>
        <translation>Imię i nazwisko nie zostało zmienione</translation>
    </message>
    <message>
        <source>COUNTRY_NOT_CHANGE</source>
        <translation>Kraj nie został zmieniony</translation>
    </message>
    <message>
        <source>PROVINCE_NOT_CHANGE</source>
        <translation>Prowincja nie została zmieniona</translation>
    </message>
    <message>
        <source>CITY_NOT_CHANGE</source>
        <translation>Miasto nie zostało zmienione</translation>
    </message>
    <message>
        <source>ADDRESS_NOT_CHANGE</source>
        <translation>Adres nie został zmieniony</translation>
    </message>
    <message>
        <source>UNDETECTED_MODIFILES</source>
        <translation>Nie wykryto zmian</translation>
    </message>
    <message>
        <source>NOT_REMOVE_BOUND_DEVICES</source>
        <translation>Nie można usunąć powiązanych urządzeń</translation>
    </message>
    <message>
        <source>CONTENT_TYPE_ERROR</source>
        <translation>Nieprawidłowy typ zawartości</translation>
    </message>
    <message>
        <source>DEVICESN不正确</source>
        <translation>Nieprawidłowy numer seryjny urządzenia</translation>
    </message>
    <message>
        <source>设备不存在</source>
        <translation>Urządzenie nie istnieje</translation>
    </message>
    <message>
        <source>DESCRIPTION不正确</source>
        <translation>Nieprawidłowy opis</translation>
    </message>
    <message>
        <source>CONTACT不正确</source>
        <translation>Nieprawidłowe dane kontaktowe</translation>
    </message>
    <message>
        <source>UNSUPPORTED_ENCODING</source>
        <translation>Nieobsługiwane kodowanie</translation>
    </message>
    <message>
        <source>SIZE_LIMIT_EXCEEDED</source>
        <translation>Przekroczono limit rozmiaru</translation>
    </message>
    <message>
        <source>UNSUPPORTED_FILE_TYPE</source>
        <translation>Nieobsługiwany typ pliku</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>链接解析错误,若重新尝试失败请联系开发商.</source>
        <translation>Błąd rozpoznawania adresu. Jeśli ponowna próba się nie powiedzie, proszę skontaktować się z producentem.</translation>
    </message>
    <message>
        <source>连接服务器失败,检查网络或稍后重试.</source>
        <translation>Nie udało się połączyć z serwerem. Proszę sprawdzić sieć lub spróbować ponownie później.</translation>
    </message>
    <message>
        <source>软件签名错误</source>
        <translation>Nieprawidłowy podpis oprogramowania</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>中国</source>
        <translation>Chiny</translation>
    </message>
    <message>
        <source>美国</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>欧洲</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>日本</source>
        <translation>Japonia</translation>
    </message>
    <message>
        <source>韩国</source>
        <translation>Korea Południowa</translation>
    </message>
    <message>
        <source>澳大利亚</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>lang</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>等待</source>
        <translation>Oczekiwanie</translation>
    </message>
</context>
<context>
    <name>RepTargetFile</name>
    <message>
        <source>磁盘空间已满</source>
        <translation>Dysk jest pełny</translation>
    </message>
    <message>
        <source>超出磁盘配额</source>
        <translation>Limit miejsca na dysku został wyczerpany</translation>
    </message>
    <message>
        <source>文件超出允许的大小</source>
        <translation>Plik przekracza dozwolony rozmiar</translation>
    </message>
    <message>
        <source>磁盘读写出错</source>
        <translation>Dysk zgłosił błąd odczytu lub zapisu</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>Brak uprawnień do zapisu</translation>
    </message>
    <message>
        <source>磁盘是只读的</source>
        <translation>Dysk jest tylko do odczytu</translation>
    </message>
    <message>
        <source>文件夹不存在</source>
        <translation>Folder nie istnieje</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Nazwa pliku jest za długa</translation>
    </message>
    <message>
        <source>是一个文件夹</source>
        <translation>To jest folder</translation>
    </message>
    <message>
        <source>链接层数过多或链接成环</source>
        <translation>Dowiązania są zbyt głęboko zagnieżdżone lub tworzą pętlę</translation>
    </message>
    <message>
        <source>写入出错(错误码 %1)</source>
        <translation>Błąd zapisu (kod %1)</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>文件未完整写入</source>
        <translation>Plik nie został zapisany w całości</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>车辆诊断报告</source>
        <translation>Raport diagnostyczny pojazdu</translation>
    </message>
    <message>
        <source>操作日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>车辆信息</source>
        <translation>Dane pojazdu</translation>
    </message>
    <message>
        <source>品牌</source>
        <translation>Marka</translation>
    </message>
    <message>
        <source>车型</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>年款</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>车牌号</source>
        <translation>Nr rej.</translation>
    </message>
    <message>
        <source>公里数</source>
        <translation>Przebieg</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Dane klienta</translation>
    </message>
    <message>
        <source>2025-10-28</source>
        <translation>2025-10-28</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Tel.</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>胎压信息</source>
        <translation>Ciśnienie w oponach</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>ID(Hex)</source>
        <translation>ID (hex)</translation>
    </message>
    <message>
        <source>OBD ID(Hex)</source>
        <translation>ID OBD (hex)</translation>
    </message>
    <message>
        <source>压强</source>
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>电池状态</source>
        <translation>Stan baterii</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>公式不能在另一公式运行时计算</source>
        <translation>Nie można obliczyć formuły podczas wykonywania innej formuły</translation>
    </message>
    <message>
        <source>报表的脚本运行时间已用完</source>
        <translation>Wyczerpano czas przeznaczony na skrypty raportu</translation>
    </message>
    <message>
        <source>公式运行超过时间限制</source>
        <translation>Formuła przekroczyła limit czasu</translation>
    </message>
    <message>
        <source>报表正在生成中,请稍候再试</source>
        <translation>Trwa generowanie raportu, proszę spróbować ponownie za chwilę</translation>
    </message>
    <message>
        <source>没有可用的打印机</source>
        <translation>Brak dostępnej drukarki</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source>Save as HTML</source>
        <translation>Zapisz jako HTML</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML Files (*.html)</source>
        <translation>Pliki HTML (*.html)</translation>
    </message>
    <message>
        <source>PDF文件 %1 未能写入: %2</source>
        <translation>Nie udało się zapisać pliku PDF %1: %2</translation>
    </message>
    <message>
        <source>HTML文件 %1 未能写入: %2</source>
        <translation>Nie udało się zapisać pliku HTML %1: %2</translation>
    </message>
    <message>
        <source>报表模板没有页面</source>
        <translation>Szablon raportu nie zawiera stron</translation>
    </message>
    <message>
        <source>无法开始绘制报表</source>
        <translation>Nie można rozpocząć rysowania raportu</translation>
    </message>
    <message>
        <source>报表输出失败</source>
        <translation>Nie udało się wygenerować raportu</translation>
    </message>
    <message>
        <source>报表没有可打印的页面</source>
        <translation>Raport nie zawiera strony z obszarem wydruku</translation>
    </message>
    <message>
        <source>PDF文件 %1 已保存,但无法启动查看程序</source>
        <translation>Plik PDF %1 został zapisany, ale nie udało się uruchomić przeglądarki</translation>
    </message>
    <message>
        <source>HTML文件 %1 已保存,但无法启动查看程序</source>
        <translation>Plik HTML %1 został zapisany, ale nie udało się uruchomić przeglądarki</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>所选页码范围内没有页面</source>
        <translation>W wybranym zakresie stron nie ma żadnej strony</translation>
    </message>
</context>
<context>
    <name>SQLiteCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>Błąd otwierania bazy danych</translation>
    </message>
    <message>
        <source>Invalid password. Maybe cipher not match?</source>
        <translation>Nieprawidłowe hasło. Być może szyfr nie pasuje?</translation>
    </message>
    <message>
        <source>Cannot create password. Maybe it is encrypted?</source>
        <translation>Nie można utworzyć hasła. Być może baza jest już zaszyfrowana?</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>Błąd zamykania bazy danych</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Nie można rozpocząć transakcji</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Nie można zatwierdzić transakcji</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Nie można wycofać transakcji</translation>
    </message>
</context>
<context>
    <name>SQLiteResult</name>
    <message>
        <source>Unable to fetch row</source>
        <translation>Nie można pobrać wiersza</translation>
    </message>
    <message>
        <source>No query</source>
        <translation>Brak zapytania</translation>
    </message>
    <message>
        <source>Unable to execute statement</source>
        <translation>Nie można wykonać instrukcji</translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation>Nie można wykonać wielu instrukcji jednocześnie</translation>
    </message>
    <message>
        <source>Unable to reset statement</source>
        <translation>Nie można zresetować instrukcji</translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation>Niezgodna liczba parametrów</translation>
    </message>
    <message>
        <source>Unable to bind parameters</source>
        <translation>Nie można powiązać parametrów</translation>
    </message>
</context>
<context>
    <name>SettingDlg</name>
    <message>
        <source>设置</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Chinese(简体中文)</source>
        <translation>Chiński uproszczony (简体中文)</translation>
    </message>
    <message>
        <source>Chinese(繁體中文)</source>
        <translation>Chiński tradycyjny (繁體中文)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Czeski</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Niderlandzki</translation>
    </message>
</context>
<context>
    <name>StartupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>正在初始化，请稍候...</source>
        <translation>Trwa inicjowanie, proszę czekać...</translation>
    </message>
</context>
<context>
    <name>String</name>
    <message>
        <source>中国 +86</source>
        <translation>Chiny +86</translation>
    </message>
    <message>
        <source>美国 +1</source>
        <translation>Stany Zjednoczone +1</translation>
    </message>
    <message>
        <source>加拿大 +1</source>
        <translation>Kanada +1</translation>
    </message>
    <message>
        <source>英国 +44</source>
        <translation>Wielka Brytania +44</translation>
    </message>
    <message>
        <source>德国 +49</source>
        <translation>Niemcy +49</translation>
    </message>
    <message>
        <source>法国 +33</source>
        <translation>Francja +33</translation>
    </message>
    <message>
        <source>荷兰 +31</source>
        <translation>Holandia +31</translation>
    </message>
    <message>
        <source>比利时 +32</source>
        <translation>Belgia +32</translation>
    </message>
    <message>
        <source>意大利 +39</source>
        <translation>Włochy +39</translation>
    </message>
    <message>
        <source>西班牙 +34</source>
        <translation>Hiszpania +34</translation>
    </message>
    <message>
        <source>葡萄牙 +351</source>
        <translation>Portugalia +351</translation>
    </message>
    <message>
        <source>匈牙利 +36</source>
        <translation>Węgry +36</translation>
    </message>
    <message>
        <source>波兰 +48</source>
        <translation>Polska +48</translation>
    </message>
    <message>
        <source>捷克 +420</source>
        <translation>Czechy +420</translation>
    </message>
    <message>
        <source>瑞典 +46</source>
        <translation>Szwecja +46</translation>
    </message>
    <message>
        <source>挪威 +47</source>
        <translation>Norwegia +47</translation>
    </message>
    <message>
        <source>丹麦 +45</source>
        <translation>Dania +45</translation>
    </message>
    <message>
        <source>芬兰 +358</source>
        <translation>Finlandia +358</translation>
    </message>
    <message>
        <source>奥地利 +43</source>
        <translation>Austria +43</translation>
    </message>
    <message>
        <source>瑞士 +41</source>
        <translation>Szwajcaria +41</translation>
    </message>
    <message>
        <source>俄罗斯 +7</source>
        <translation>Rosja +7</translation>
    </message>
    <message>
        <source>土耳其 +90</source>
        <translation>Turcja +90</translation>
    </message>
    <message>
        <source>日本 +81</source>
        <translation>Japonia +81</translation>
    </message>
    <message>
        <source>韩国 +82</source>
        <translation>Korea Południowa +82</translation>
    </message>
    <message>
        <source>新加坡 +65</source>
        <translation>Singapur +65</translation>
    </message>
    <message>
        <source>马来西亚 +60</source>
        <translation>Malezja +60</translation>
    </message>
    <message>
        <source>泰国 +66</source>
        <translation>Tajlandia +66</translation>
    </message>
    <message>
        <source>印度 +91</source>
        <translation>Indie +91</translation>
    </message>
    <message>
        <source>澳大利亚 +61</source>
        <translation>Australia +61</translation>
    </message>
    <message>
        <source>新西兰 +64</source>
        <translation>Nowa Zelandia +64</translation>
    </message>
    <message>
        <source>巴西 +55</source>
        <translation>Brazylia +55</translation>
    </message>
    <message>
        <source>墨西哥 +52</source>
        <translation>Meksyk +52</translation>
    </message>
    <message>
        <source>南非 +27</source>
        <translation>Republika Południowej Afryki +27</translation>
    </message>
    <message>
        <source>阿联酋 +971</source>
        <translation>Zjednoczone Emiraty Arabskie +971</translation>
    </message>
</context>
<context>
    <name>UPDATE</name>
    <message>
        <source>更新助手</source>
        <translation>Asystent aktualizacji</translation>
    </message>
    <message>
        <source>正在获取文件信息</source>
        <translation>Pobieranie informacji o plikach</translation>
    </message>
    <message>
        <source>正在连接服务器...</source>
        <translation>Łączenie z serwerem...</translation>
    </message>
    <message>
        <source>更新过程中请暂时不要使用%1软件并保持网络畅通</source>
        <translation>Podczas aktualizacji proszę nie używać programu %1 i nie przerywać połączenia sieciowego</translation>
    </message>
    <message>
        <source>已是最新版本，没有可更新文件</source>
        <translation>Zainstalowana jest najnowsza wersja, brak plików do aktualizacji</translation>
    </message>
    <message>
        <source>%1个文件更新失败</source>
        <translation>Liczba plików, których nie zaktualizowano: %1</translation>
    </message>
    <message>
        <source>更新完成，但部份文件更新失败，请稍候再次更新！</source>
        <translation>Aktualizacja zakończona, ale niektórych plików nie udało się zaktualizować. Proszę ponowić aktualizację później!</translation>
    </message>
    <message>
        <source>更新完成，程序即将重新启动</source>
        <translation>Aktualizacja zakończona, program za chwilę uruchomi się ponownie</translation>
    </message>
    <message>
        <source>服务器连接失败</source>
        <translation>Połączenie z serwerem nie powiodło się</translation>
    </message>
    <message>
        <source>服务器连接失败，请检查网络！</source>
        <translation>Połączenie z serwerem nie powiodło się, proszę sprawdzić sieć!</translation>
    </message>
    <message>
        <source>正在更新</source>
        <translation>Trwa aktualizacja</translation>
    </message>
    <message>
        <source>正在更新，请稍候......</source>
        <translation>Trwa aktualizacja, proszę czekać...</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>通信发生错误</source>
        <translation>Błąd komunikacji</translation>
    </message>
    <message>
        <source>文件检索</source>
        <translation>Wyszukiwanie plików</translation>
    </message>
    <message>
        <source>正在获取更新文件信息...</source>
        <translation>Pobieranie informacji o plikach aktualizacji...</translation>
    </message>
    <message>
        <source>网络通信出现故障，下载终止了.</source>
        <translation>Wystąpiła awaria komunikacji sieciowej, pobieranie zostało przerwane.</translation>
    </message>
    <message>
        <source>更新文件清单不安全或无效，已拒绝更新</source>
        <translation>Lista plików aktualizacji jest niebezpieczna lub nieprawidłowa, aktualizację odrzucono</translation>
    </message>
    <message>
        <source>更新助手已在运行</source>
        <translation>Asystent aktualizacji jest już uruchomiony</translation>
    </message>
    <message>
        <source>正在更新中,是否终止并退出?</source>
        <translation>Trwa aktualizacja. Przerwać i zakończyć?</translation>
    </message>
    <message>
        <source>可更新文件数量：%1</source>
        <translation>Liczba plików do aktualizacji: %1</translation>
    </message>
    <message>
        <source>%1文件校验失败</source>
        <translation>Weryfikacja pliku %1 nie powiodła się</translation>
    </message>
</context>
<context>
    <name>UpLoad</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>固件上传</source>
        <translation>Przesyłanie oprogramowania układowego</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>更新日志</source>
        <translation>Opis zmian</translation>
    </message>
    <message>
        <source>是否为加密的安装文件</source>
        <translation>Zaszyfrowany plik instalacyjny</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Prześlij</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>固件 (*.aut *.bin)</source>
        <translation>Oprogramowanie układowe (*.aut *.bin)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>请先选择要上传的固件</source>
        <translation>Najpierw należy wybrać oprogramowanie układowe do przesłania</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>Plik nie istnieje</translation>
    </message>
    <message>
        <source>文件过大了，可能不是固件。</source>
        <translation>Plik jest za duży, prawdopodobnie nie jest to oprogramowanie układowe.</translation>
    </message>
    <message>
        <source>读取固件失败。</source>
        <translation>Nie udało się odczytać oprogramowania układowego.</translation>
    </message>
    <message>
        <source>固件上传失败了</source>
        <translation>Przesyłanie oprogramowania układowego nie powiodło się</translation>
    </message>
</context>
<context>
    <name>UpdateInfo</name>
    <message>
        <source>更新日志</source>
        <translation>Informacje o wersji</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Aktualizuj teraz</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>/vavezoz/update/ver/UpdatelogCn.txt</source>
        <translation>/vavezoz/update/ver/UpdatelogPl.txt</translation>
    </message>
</context>
<context>
    <name>UpdateLog</name>
    <message>
        <source>Dialog</source>
        <translation>Informacje o aktualizacji</translation>
    </message>
    <message>
        <source>更新说明</source>
        <translation>Opis aktualizacji</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>账号信息</source>
        <translation>Informacje o koncie</translation>
    </message>
    <message>
        <source>绑定设备</source>
        <translation>Powiąż urządzenie</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>设备类型</source>
        <translation>Typ urządzenia</translation>
    </message>
    <message>
        <source>设备SN</source>
        <translation>Nr seryjny urządzenia</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Sieć może być niedostępna. Proszę sprawdzić połączenie.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Wystąpił nieznany błąd. Proszę spróbować przesłać ponownie.</translation>
    </message>
    <message>
        <source>用户数据异常</source>
        <translation>Nieprawidłowe dane konta</translation>
    </message>
    <message>
        <source>用户名:%1</source>
        <translation>Nazwa użytkownika: %1</translation>
    </message>
    <message>
        <source>手机号:%1</source>
        <translation>Telefon: %1</translation>
    </message>
    <message>
        <source>解绑</source>
        <translation>Usuń powiązanie</translation>
    </message>
    <message>
        <source>绑定成功</source>
        <translation>Urządzenie zostało powiązane</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>将会解绑设备%1，是否继续？</source>
        <translation>Powiązanie urządzenia %1 zostanie usunięte. Kontynuować?</translation>
    </message>
    <message>
        <source>解绑成功</source>
        <translation>Powiązanie zostało usunięte</translation>
    </message>
    <message>
        <source>用户名：a</source>
        <translation>Nazwa użytkownika: a</translation>
    </message>
    <message>
        <source>无法读取设备序列号,请重新连接设备</source>
        <translation>Nie można odczytać numeru seryjnego urządzenia, proszę ponownie podłączyć urządzenie</translation>
    </message>
</context>
<context>
    <name>UserManage</name>
    <message>
        <source>用户登录</source>
        <translation>Logowanie</translation>
    </message>
    <message>
        <source>立即登录，享受更多便捷服务</source>
        <translation>Po zalogowaniu dostępnych jest więcej wygodnych usług</translation>
    </message>
    <message>
        <source>用户名/手机号/邮箱</source>
        <translation>Nazwa użytkownika/telefon/e-mail</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Logowanie automatyczne</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Zapamiętaj hasło</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>注册账号</source>
        <translation>Zarejestruj konto</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>Odzyskaj hasło</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Sieć może być niedostępna. Proszę sprawdzić połączenie.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Wystąpił nieznany błąd. Proszę spróbować przesłać ponownie.</translation>
    </message>
    <message>
        <source>保存的登录信息无法使用,请重新输入密码。</source>
        <translation>Nie można użyć zapisanych danych logowania. Proszę ponownie wpisać hasło.</translation>
    </message>
</context>
<context>
    <name>UserReg</name>
    <message>
        <source>注册账号</source>
        <translation>Rejestracja konta</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Numer telefonu</translation>
    </message>
    <message>
        <source>请输入手机号码</source>
        <translation>Numer telefonu</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>4至12位英文字符</source>
        <translation>Od 4 do 12 znaków łacińskich</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Proszę wpisać hasło</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Proszę ponownie wpisać hasło</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Imię i nazwisko</translation>
    </message>
    <message>
        <source>2个中文字符或4-40个英文字符</source>
        <translation>2 znaki chińskie lub od 4 do 40 znaków łacińskich</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>请输入收到的验证码</source>
        <translation>Proszę wpisać otrzymany kod</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Pobierz kod</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>发送到邮箱</source>
        <translation>Wyślij na e-mail</translation>
    </message>
    <message>
        <source>发送到手机</source>
        <translation>Wyślij na telefon</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Sieć może być niedostępna. Proszę sprawdzić połączenie.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Wystąpił nieznany błąd. Proszę spróbować przesłać ponownie.</translation>
    </message>
    <message>
        <source>用户名长度不符合要求</source>
        <translation>Nazwa użytkownika musi mieć od 4 do 12 znaków</translation>
    </message>
    <message>
        <source>密码最少为8位字符</source>
        <translation>Hasło musi mieć co najmniej 8 znaków</translation>
    </message>
    <message>
        <source>两次密码输入不一致,请重新输入!</source>
        <translation>Hasła nie są zgodne, proszę wpisać je ponownie!</translation>
    </message>
    <message>
        <source>验证码已发送,请注意查收!</source>
        <translation>Kod weryfikacyjny został wysłany, proszę sprawdzić wiadomości!</translation>
    </message>
    <message>
        <source>注册成功</source>
        <translation>Rejestracja zakończona pomyślnie</translation>
    </message>
</context>
<context>
    <name>UserResetPassword</name>
    <message>
        <source>重置密码</source>
        <translation>Resetowanie hasła</translation>
    </message>
    <message>
        <source>通过手机验证</source>
        <translation>Weryfikacja przez telefon</translation>
    </message>
    <message>
        <source>通过邮箱验证</source>
        <translation>Weryfikacja przez e-mail</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Numer telefonu</translation>
    </message>
    <message>
        <source>请输入手机号码</source>
        <translation>Numer telefonu</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Proszę wpisać nowe hasło</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Proszę ponownie wpisać nowe hasło</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Sieć może być niedostępna. Proszę sprawdzić połączenie.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Wystąpił nieznany błąd. Proszę spróbować przesłać ponownie.</translation>
    </message>
    <message>
        <source>向手机发送验证码</source>
        <translation>Wyślij kod na telefon</translation>
    </message>
    <message>
        <source>向邮箱发送验证码</source>
        <translation>Wyślij kod na e-mail</translation>
    </message>
    <message>
        <source>密码最少为8位字符</source>
        <translation>Hasło musi mieć co najmniej 8 znaków</translation>
    </message>
    <message>
        <source>两次密码输入不一致,请重新输入!</source>
        <translation>Hasła nie są zgodne, proszę wpisać je ponownie!</translation>
    </message>
    <message>
        <source>验证码已发送,请注意查收!</source>
        <translation>Kod weryfikacyjny został wysłany, proszę sprawdzić wiadomości!</translation>
    </message>
    <message>
        <source>密码重置成功</source>
        <translation>Hasło zostało zresetowane</translation>
    </message>
</context>
</TS>
