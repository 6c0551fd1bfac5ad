<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
    <name>BulkUpload</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>批量固件上传</source>
        <translation>Hromadné nahrání firmwaru</translation>
    </message>
    <message>
        <source>是否为加密的安装文件</source>
        <translation>Šifrovaný instalační soubor</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>Soubor neexistuje</translation>
    </message>
    <message>
        <source>文件过大</source>
        <translation>Soubor je příliš velký</translation>
    </message>
    <message>
        <source>文件不可读</source>
        <translation>Soubor nelze přečíst</translation>
    </message>
    <message>
        <source>上传成功</source>
        <translation>Nahráno</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Nahrání se nezdařilo</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>上传进度</source>
        <translation>Průběh nahrávání</translation>
    </message>
    <message>
        <source>正在退出,请稍候...</source>
        <translation>Probíhá ukončování, počkejte prosím...</translation>
    </message>
</context>
<context>
    <name>KvProgressBarDelegate</name>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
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
        <translation>soubor neexistuje</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>soubor nelze přečíst</translation>
    </message>
    <message>
        <source>密码打不开此文件</source>
        <translation>heslo tento soubor neotevře</translation>
    </message>
    <message>
        <source>文件中没有数据表 data</source>
        <translation>soubor neobsahuje tabulku data</translation>
    </message>
    <message>
        <source>车型数据库 %1 无法使用:%2。车型查询将没有结果。</source>
        <translation>Databázi vozidel %1 nelze použít: %2. Vyhledávání vozidel nenajde žádné výsledky.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Upozornění</translation>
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
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>已安装</source>
        <translation>Nainstalované</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>可测车型</source>
        <translation>Vozidla</translation>
    </message>
    <message>
        <source>手册</source>
        <translation>Příručka</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>软件名称</source>
        <translation>Název softwaru</translation>
    </message>
    <message>
        <source>软件包</source>
        <translation>Balíček</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Průběh</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>cn</source>
        <translation>cn</translation>
    </message>
    <message>
        <source>一键升级</source>
        <translation>Aktualizovat vše</translation>
    </message>
    <message>
        <source>故障码</source>
        <translation>Kód závady</translation>
    </message>
    <message>
        <source>故障描述</source>
        <translation>Popis závady</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>OEM零件号查询</source>
        <translation>Číslo dílu OE</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>品牌</source>
        <translation>Značka</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;OE零件号/印刷号 &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Číslo dílu OE / tištěné číslo &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;市场区域 &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Trh &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>车型</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>年款</source>
        <translation>Modelový rok</translation>
    </message>
    <message>
        <source>特征</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>学习类型</source>
        <translation>Typ učení</translation>
    </message>
    <message>
        <source>传感器厂商</source>
        <translation>Výrobce senzoru</translation>
    </message>
    <message>
        <source>传感器零件号</source>
        <translation>Číslo dílu senzoru</translation>
    </message>
    <message>
        <source>传感器印刷号</source>
        <translation>Tištěné číslo senzoru</translation>
    </message>
    <message>
        <source>品牌车型查询</source>
        <translation>Značka a model</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;年款&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modelový rok&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;车型&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Model&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;品牌&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Značka&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>A-自学习 S-静态学习 O-OBD学习 C-克隆学习</source>
        <translation>A-automatické S-statické O-přes OBD C-kopírováním</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Údaje o zákazníkovi</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Jméno:</translation>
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
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Poznámka:</translation>
    </message>
    <message>
        <source>车型信息</source>
        <translation>Údaje o vozidle</translation>
    </message>
    <message>
        <source>公里数：</source>
        <translation>Najeté kilometry:</translation>
    </message>
    <message>
        <source>车牌号：</source>
        <translation>Registrační značka:</translation>
    </message>
    <message>
        <source>年款：</source>
        <translation>Modelový rok:</translation>
    </message>
    <message>
        <source>操作日期：</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>VIN：</source>
        <translation>VIN:</translation>
    </message>
    <message>
        <source>品牌：</source>
        <translation>Značka:</translation>
    </message>
    <message>
        <source>车型：</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>胎压信息</source>
        <translation>Tlak v pneumatikách</translation>
    </message>
    <message>
        <source>新建行</source>
        <translation>Nový řádek</translation>
    </message>
    <message>
        <source>位置(轮胎)</source>
        <translation>Kolo</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>ID(Hex)</source>
        <translation>ID (hex)</translation>
    </message>
    <message>
        <source>电池状态</source>
        <translation>Stav baterie</translation>
    </message>
    <message>
        <source>压强</source>
        <translation>Tlak</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>OBD sensor ID(Hex)</source>
        <translation>ID OBD (hex)</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Záznamy</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>操作日期</source>
        <translation>Datum</translation>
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
        <translation>Registrační značka</translation>
    </message>
    <message>
        <source>里程</source>
        <translation>Najeté kilometry</translation>
    </message>
    <message>
        <source>VIN码</source>
        <translation>Číslo VIN</translation>
    </message>
    <message>
        <source>正在写入设备,请等待写入完成后再关闭.</source>
        <translation>Probíhá zápis do zařízení. Před zavřením počkejte na dokončení zápisu.</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>安装</source>
        <translation>Nainstalovat</translation>
    </message>
    <message>
        <source>卸载</source>
        <translation>Odinstalovat</translation>
    </message>
    <message>
        <source>已连接设备</source>
        <translation>Zařízení připojeno</translation>
    </message>
    <message>
        <source>正在下载固件,请稍候...</source>
        <translation>Stahuje se firmware, počkejte prosím...</translation>
    </message>
    <message>
        <source>有任务正在进行,请稍候再操作.</source>
        <translation>Probíhá úloha. Zkuste to prosím za chvíli znovu.</translation>
    </message>
    <message>
        <source>将要升级软件,是否继续？</source>
        <translation>Software bude aktualizován. Pokračovat?</translation>
    </message>
    <message>
        <source>将要安装软件,是否继续？</source>
        <translation>Software bude nainstalován. Pokračovat?</translation>
    </message>
    <message>
        <source>固件下载失败</source>
        <translation>Stažení firmwaru se nezdařilo</translation>
    </message>
    <message>
        <source>已更新: %1, 失败: %2</source>
        <translation>Aktualizováno: %1, selhalo: %2</translation>
    </message>
    <message>
        <source>设备已断开,其余安装已取消</source>
        <translation>Zařízení bylo odpojeno, zbývající instalace byly zrušeny</translation>
    </message>
    <message>
        <source>将要卸载软件,是否继续？</source>
        <translation>Software bude odinstalován. Pokračovat?</translation>
    </message>
    <message>
        <source>有可更新的BOOT版本,是否更新?</source>
        <translation>Je k dispozici novější verze zavaděče. Aktualizovat?</translation>
    </message>
    <message>
        <source>是否保存本次打印记录</source>
        <translation>Uložit tento tisk do záznamů</translation>
    </message>
    <message>
        <source>本次打印记录未能保存：%1</source>
        <translation>Tisk se nepodařilo uložit do záznamů: %1</translation>
    </message>
    <message>
        <source>无法读取设备序列号,请重新连接设备</source>
        <translation>Nelze přečíst sériové číslo zařízení, připojte zařízení znovu</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>刷入flash成功</source>
        <translation>Paměť flash byla zapsána</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>设备没有序列号,不向服务器请求软件列表</source>
        <translation>Zařízení nemá sériové číslo, seznam aplikací se ze serveru nežádá</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>soubor je poškozený</translation>
    </message>
    <message>
        <source>车型数据库 %1 已损坏:部分数据无法读取。读取不全的列表和查询结果将不显示。</source>
        <translation>Databáze vozidel %1 je poškozená: část dat nelze přečíst. Seznamy a výsledky, které nelze přečíst celé, se nezobrazují.</translation>
    </message>
    <message>
        <source>记录数据库正被其他程序使用，现在无法读取打印记录，请稍后再试。</source>
        <translation>Databázi záznamů právě používá jiný program, záznamy tisků proto teď nelze přečíst. Zkuste to prosím později znovu.</translation>
    </message>
    <message>
        <source>打印记录无法读取：%1</source>
        <translation>Záznamy tisků nelze přečíst: %1</translation>
    </message>
    <message>
        <source>本次打印记录已保存，但打印记录无法读取：%1</source>
        <translation>Tisk byl uložen do záznamů, ale záznamy tisků nelze přečíst: %1</translation>
    </message>
    <message>
        <source>记录数据库正被其他程序使用，本次打印记录未能保存。填写的内容仍保留，请稍后再试。</source>
        <translation>Databázi záznamů právě používá jiný program, tento tisk se proto nepodařilo uložit do záznamů. Zadané údaje zůstávají ve formuláři; zkuste to prosím později znovu.</translation>
    </message>
    <message>
        <source>设备没有应答,请稍后重试</source>
        <translation>Zařízení neodpovědělo, zkuste to prosím později</translation>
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
        <translation>Správa firmwaru Pellix</translation>
    </message>
    <message>
        <source>上传固件</source>
        <translation>Nahrát firmware</translation>
    </message>
    <message>
        <source>批量上传</source>
        <translation>Hromadně nahrát</translation>
    </message>
    <message>
        <source>按目录刷新</source>
        <translation>Obnovit podle složky</translation>
    </message>
    <message>
        <source>按名称刷新</source>
        <translation>Obnovit podle názvu</translation>
    </message>
    <message>
        <source>软件名称</source>
        <translation>Název softwaru</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>上传日期</source>
        <translation>Datum nahrání</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>将要删除固件,是否继续？</source>
        <translation>Firmware bude odstraněn. Pokračovat?</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Vybrat složku</translation>
    </message>
</context>
<context>
    <name>OptGuide</name>
    <message>
        <source>操作指引</source>
        <translation>Průvodce</translation>
    </message>
    <message>
        <source>下次不提醒</source>
        <translation>Příště nepřipomínat</translation>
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
        <translation>Nejprve připojte zařízení</translation>
    </message>
    <message>
        <source>正在擦除,请等候...</source>
        <translation>Probíhá mazání, počkejte prosím...</translation>
    </message>
    <message>
        <source>安装软件成功</source>
        <translation>Software byl nainstalován</translation>
    </message>
    <message>
        <source>安装软件失败</source>
        <translation>Instalace softwaru se nezdařila</translation>
    </message>
    <message>
        <source>烧写成功</source>
        <translation>Zápis proběhl úspěšně</translation>
    </message>
    <message>
        <source>烧写失败</source>
        <translation>Zápis se nezdařil</translation>
    </message>
    <message>
        <source>卸载失败</source>
        <translation>Odinstalace se nezdařila</translation>
    </message>
    <message>
        <source>文件太短,不能烧写</source>
        <translation>Soubor je příliš krátký, nelze jej zapsat</translation>
    </message>
    <message>
        <source>擦除失败,终止安装</source>
        <translation>Mazání se nezdařilo, instalace byla přerušena</translation>
    </message>
    <message>
        <source>烧写中,请保持设备连接</source>
        <translation>Probíhá zápis, nechte zařízení připojené</translation>
    </message>
    <message>
        <source>擦除失败,更新被终止</source>
        <translation>Mazání se nezdařilo, aktualizace byla přerušena</translation>
    </message>
    <message>
        <source>更新中,请保持设备连接</source>
        <translation>Probíhá aktualizace, nechte zařízení připojené</translation>
    </message>
    <message>
        <source>设备正忙,烧写未开始</source>
        <translation>Zařízení je zaneprázdněno, zápis nebyl zahájen</translation>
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
        <translation>Ano</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>验证码不正确</source>
        <translation>Nesprávný ověřovací kód</translation>
    </message>
    <message>
        <source>未找到验证码</source>
        <translation>Ověřovací kód nebyl nalezen</translation>
    </message>
    <message>
        <source>user_secret不正确</source>
        <translation>Nesprávný tajný klíč uživatele</translation>
    </message>
    <message>
        <source>验证码已过期</source>
        <translation>Platnost ověřovacího kódu vypršela</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>Systémová chyba</translation>
    </message>
    <message>
        <source>APPLICATION_TYPE错误</source>
        <translation>Nesprávný typ aplikace</translation>
    </message>
    <message>
        <source>VERIFY_TYPE错误</source>
        <translation>Nesprávný typ ověření</translation>
    </message>
    <message>
        <source>发送信息失败</source>
        <translation>Odeslání zprávy se nezdařilo</translation>
    </message>
    <message>
        <source>LIMITED_REQUESTS</source>
        <translation>Příliš mnoho požadavků</translation>
    </message>
    <message>
        <source>LIMITED_RESUBMIT</source>
        <translation>Příliš časté opakované odesílání</translation>
    </message>
    <message>
        <source>不可信的手机号</source>
        <translation>Nedůvěryhodné číslo mobilního telefonu</translation>
    </message>
    <message>
        <source>不可信的邮箱地址</source>
        <translation>Nedůvěryhodná e-mailová adresa</translation>
    </message>
    <message>
        <source>用户名不正确</source>
        <translation>Nesprávné uživatelské jméno</translation>
    </message>
    <message>
        <source>姓名不正确</source>
        <translation>Nesprávné jméno</translation>
    </message>
    <message>
        <source>地区代码不正确</source>
        <translation>Nesprávný kód oblasti</translation>
    </message>
    <message>
        <source>手机号码不正确</source>
        <translation>Nesprávné číslo mobilního telefonu</translation>
    </message>
    <message>
        <source>邮箱不正确</source>
        <translation>Nesprávná e-mailová adresa</translation>
    </message>
    <message>
        <source>密码不正确</source>
        <translation>Nesprávné heslo</translation>
    </message>
    <message>
        <source>两次密码不一致</source>
        <translation>Hesla se neshodují</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (COUNTRY)</source>
        <translation>Nesprávný formát (země)</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (PROVINCE)</source>
        <translation>Nesprávný formát (provincie)</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (CITY)</source>
        <translation>Nesprávný formát (město)</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (ADDRESS)</source>
        <translation>Nesprávný formát (adresa)</translation>
    </message>
    <message>
        <source>用户名已被注册使用</source>
        <translation>Uživatelské jméno je již registrováno</translation>
    </message>
    <message>
        <source>手机号码已被注册使用</source>
        <translation>Číslo mobilního telefonu je již registrováno</translation>
    </message>
    <message>
        <source>邮箱已被注册使用</source>
        <translation>E-mailová adresa je již registrována</translation>
    </message>
    <message>
        <source>DEVICETYPE不正确</source>
        <translation>Nesprávný typ zařízení</translation>
    </message>
    <message>
        <source>设备在服务端不存在</source>
        <translation>Zařízení na serveru neexistuje</translation>
    </message>
    <message>
        <source>设备已绑定其他用户</source>
        <translation>Zařízení je přiřazeno jinému uživateli</translation>
    </message>
    <message>
        <source>NOT_BINDING_THIS_DEVICE</source>
        <translation>Toto zařízení není přiřazeno</translation>
    </message>
    <message>
        <source>NEW_PASSWORD_FORMAT_WRONG</source>
        <translation>Nové heslo má nesprávný formát</translation>
    </message>
    <message>
        <source>PASSWORD_NOT_CHANGE</source>
        <translation>Heslo nebylo změněno</translation>
    </message>
    <message>
        <source>LACK_PARAMS</source>
        <translation>Chybí parametry</translation>
    </message>
    <message>
        <source>账号不存在</source>
        <translation>Účet neexistuje</translation>
    </message>
    <message>
        <source>ALREADY_LOGIN</source>
        <translation>Přihlášení již proběhlo</translation>
    </message>
    <message>
        <source>DUPLICATE_LOGIN</source>
        <translation>Přihlášení z jiného místa</translation>
    </message>
    <message>
        <source>账户已禁用</source>
        <translation>Účet je deaktivován</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Chybné heslo</translation>
    </message>
    <message>
        <source>NOT_LOGIN</source>
        <translation>Uživatel není přihlášen</translation>
    </message>
    <message>
        <source>ACCOUNT_MODE_IS_ON</source>
        <translation>Režim účtu je zapnutý</translation>
    </message>
    <message>
        <source>NOT_ACCOUNT_MODE</source>
        <translation>Režim účtu není zapnutý</translation>
    </message>
    <message>
        <source>获取验证码失败</source>
        <translation>Získání ověřovacího kódu se nezdařilo</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (REALNAME)</source>
        <translation>Nesprávný formát (jméno)</translation>
    </message>
    <message>
        <source>REALNAME_NOT_CHANGE</source>
        <translation>Jméno nebylo změněno</translation>
    </message>
    <message>
        <source>COUNTRY_NOT_CHANGE</source>
        <translation>Země nebyla změněna</translation>
    </message>
    <message>
        <source>PROVINCE_NOT_CHANGE</source>
        <translation>Provincie nebyla změněna</translation>
    </message>
    <message>
        <source>CITY_NOT_CHANGE</source>
        <translation>Město nebylo změněno</translation>
    </message>
    <message>
        <source>ADDRESS_NOT_CHANGE</source>
        <translation>Adresa nebyla změněna</translation>
    </message>
    <message>
        <source>UNDETECTED_MODIFILES</source>
        <translation>Nebyly zjištěny žádné změny</translation>
    </message>
    <message>
        <source>NOT_REMOVE_BOUND_DEVICES</source>
        <translation>Přiřazená zařízení nelze odebrat</translation>
    </message>
    <message>
        <source>CONTENT_TYPE_ERROR</source>
        <translation>Nesprávný typ obsahu</translation>
    </message>
    <message>
        <source>DEVICESN不正确</source>
        <translation>Nesprávné sériové číslo zařízení</translation>
    </message>
    <message>
        <source>设备不存在</source>
        <translation>Zařízení neexistuje</translation>
    </message>
    <message>
        <source>DESCRIPTION不正确</source>
        <translation>Nesprávný popis</translation>
    </message>
    <message>
        <source>CONTACT不正确</source>
        <translation>Nesprávný kontakt</translation>
    </message>
    <message>
        <source>UNSUPPORTED_ENCODING</source>
        <translation>Nepodporované kódování</translation>
    </message>
    <message>
        <source>SIZE_LIMIT_EXCEEDED</source>
        <translation>Překročen limit velikosti</translation>
    </message>
    <message>
        <source>UNSUPPORTED_FILE_TYPE</source>
        <translation>Nepodporovaný typ souboru</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>链接解析错误,若重新尝试失败请联系开发商.</source>
        <translation>Chyba při překladu adresy. Pokud opakovaný pokus selže, kontaktujte výrobce.</translation>
    </message>
    <message>
        <source>连接服务器失败,检查网络或稍后重试.</source>
        <translation>Připojení k serveru se nezdařilo. Zkontrolujte síť nebo to zkuste později.</translation>
    </message>
    <message>
        <source>软件签名错误</source>
        <translation>Nesprávný podpis softwaru</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>中国</source>
        <translation>Čína</translation>
    </message>
    <message>
        <source>美国</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>欧洲</source>
        <translation>Evropa</translation>
    </message>
    <message>
        <source>日本</source>
        <translation>Japonsko</translation>
    </message>
    <message>
        <source>韩国</source>
        <translation>Jižní Korea</translation>
    </message>
    <message>
        <source>澳大利亚</source>
        <translation>Austrálie</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>lang</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>等待</source>
        <translation>Čekání</translation>
    </message>
</context>
<context>
    <name>RepTargetFile</name>
    <message>
        <source>磁盘空间已满</source>
        <translation>Disk je plný</translation>
    </message>
    <message>
        <source>超出磁盘配额</source>
        <translation>Kvóta disku je vyčerpána</translation>
    </message>
    <message>
        <source>文件超出允许的大小</source>
        <translation>Soubor je větší, než je povoleno</translation>
    </message>
    <message>
        <source>磁盘读写出错</source>
        <translation>Disk ohlásil chybu čtení nebo zápisu</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>Chybí oprávnění k zápisu</translation>
    </message>
    <message>
        <source>磁盘是只读的</source>
        <translation>Disk je jen pro čtení</translation>
    </message>
    <message>
        <source>文件夹不存在</source>
        <translation>Složka neexistuje</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Název souboru je příliš dlouhý</translation>
    </message>
    <message>
        <source>是一个文件夹</source>
        <translation>Jde o složku</translation>
    </message>
    <message>
        <source>链接层数过多或链接成环</source>
        <translation>Odkazy jsou vnořené příliš hluboko nebo tvoří smyčku</translation>
    </message>
    <message>
        <source>写入出错(错误码 %1)</source>
        <translation>Chyba zápisu (kód %1)</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>Nejde o běžný soubor</translation>
    </message>
    <message>
        <source>文件未完整写入</source>
        <translation>Soubor nebyl zapsán celý</translation>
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
        <translation>Zpět</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>车辆诊断报告</source>
        <translation>Diagnostická zpráva o vozidle</translation>
    </message>
    <message>
        <source>操作日期</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>车辆信息</source>
        <translation>Údaje o vozidle</translation>
    </message>
    <message>
        <source>品牌</source>
        <translation>Značka</translation>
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
        <translation>SPZ</translation>
    </message>
    <message>
        <source>公里数</source>
        <translation>Stav km</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Údaje o zákazníkovi</translation>
    </message>
    <message>
        <source>2025-10-28</source>
        <translation>2025-10-28</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Jméno</translation>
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
        <translation>Adresa</translation>
    </message>
    <message>
        <source>胎压信息</source>
        <translation>Tlak v pneumatikách</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Stav</translation>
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
        <translation>Tlak</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>电池状态</source>
        <translation>Stav baterie</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Soubory PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>公式不能在另一公式运行时计算</source>
        <translation>Vzorec nelze vyhodnotit, dokud běží jiný vzorec</translation>
    </message>
    <message>
        <source>报表的脚本运行时间已用完</source>
        <translation>Čas vyhrazený pro skripty sestavy vypršel</translation>
    </message>
    <message>
        <source>公式运行超过时间限制</source>
        <translation>Vzorec překročil časový limit</translation>
    </message>
    <message>
        <source>报表正在生成中,请稍候再试</source>
        <translation>Sestava se právě vytváří, zkuste to prosím za chvíli znovu</translation>
    </message>
    <message>
        <source>没有可用的打印机</source>
        <translation>Není k dispozici žádná tiskárna</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Uložit jako PDF</translation>
    </message>
    <message>
        <source>Save as HTML</source>
        <translation>Uložit jako HTML</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Uložit soubor</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Soubory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML Files (*.html)</source>
        <translation>Soubory HTML (*.html)</translation>
    </message>
    <message>
        <source>PDF文件 %1 未能写入: %2</source>
        <translation>Soubor PDF %1 se nepodařilo zapsat: %2</translation>
    </message>
    <message>
        <source>HTML文件 %1 未能写入: %2</source>
        <translation>Soubor HTML %1 se nepodařilo zapsat: %2</translation>
    </message>
    <message>
        <source>报表模板没有页面</source>
        <translation>Šablona sestavy nemá žádné stránky</translation>
    </message>
    <message>
        <source>无法开始绘制报表</source>
        <translation>Vykreslování sestavy nelze zahájit</translation>
    </message>
    <message>
        <source>报表输出失败</source>
        <translation>Výstup sestavy se nezdařil</translation>
    </message>
    <message>
        <source>报表没有可打印的页面</source>
        <translation>Sestava nemá žádnou stránku s tisknutelnou oblastí</translation>
    </message>
    <message>
        <source>PDF文件 %1 已保存,但无法启动查看程序</source>
        <translation>Soubor PDF %1 byl uložen, ale prohlížeč se nepodařilo spustit</translation>
    </message>
    <message>
        <source>HTML文件 %1 已保存,但无法启动查看程序</source>
        <translation>Soubor HTML %1 byl uložen, ale prohlížeč se nepodařilo spustit</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>所选页码范围内没有页面</source>
        <translation>Ve zvoleném rozsahu stránek není žádná stránka</translation>
    </message>
</context>
<context>
    <name>SQLiteCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>Chyba při otevírání databáze</translation>
    </message>
    <message>
        <source>Invalid password. Maybe cipher not match?</source>
        <translation>Neplatné heslo. Možná nesouhlasí šifra?</translation>
    </message>
    <message>
        <source>Cannot create password. Maybe it is encrypted?</source>
        <translation>Heslo nelze vytvořit. Možná je databáze již zašifrovaná?</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>Chyba při zavírání databáze</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Nelze zahájit transakci</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Nelze potvrdit transakci</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Nelze vrátit transakci zpět</translation>
    </message>
</context>
<context>
    <name>SQLiteResult</name>
    <message>
        <source>Unable to fetch row</source>
        <translation>Nelze načíst řádek</translation>
    </message>
    <message>
        <source>No query</source>
        <translation>Žádný dotaz</translation>
    </message>
    <message>
        <source>Unable to execute statement</source>
        <translation>Nelze provést příkaz</translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation>Nelze provést více příkazů najednou</translation>
    </message>
    <message>
        <source>Unable to reset statement</source>
        <translation>Příkaz nelze resetovat</translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation>Nesouhlasí počet parametrů</translation>
    </message>
    <message>
        <source>Unable to bind parameters</source>
        <translation>Nelze navázat parametry</translation>
    </message>
</context>
<context>
    <name>SettingDlg</name>
    <message>
        <source>设置</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Jazyk:</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Chinese(简体中文)</source>
        <translation>Zjednodušená čínština (简体中文)</translation>
    </message>
    <message>
        <source>Chinese(繁體中文)</source>
        <translation>Tradiční čínština (繁體中文)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angličtina</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Ruština</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Francouzština</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Španělština</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Němčina</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italština</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polština</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Čeština</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Nizozemština</translation>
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
        <translation>Probíhá inicializace, počkejte prosím...</translation>
    </message>
</context>
<context>
    <name>String</name>
    <message>
        <source>中国 +86</source>
        <translation>Čína +86</translation>
    </message>
    <message>
        <source>美国 +1</source>
        <translation>Spojené státy +1</translation>
    </message>
    <message>
        <source>加拿大 +1</source>
        <translation>Kanada +1</translation>
    </message>
    <message>
        <source>英国 +44</source>
        <translation>Spojené království +44</translation>
    </message>
    <message>
        <source>德国 +49</source>
        <translation>Německo +49</translation>
    </message>
    <message>
        <source>法国 +33</source>
        <translation>Francie +33</translation>
    </message>
    <message>
        <source>荷兰 +31</source>
        <translation>Nizozemsko +31</translation>
    </message>
    <message>
        <source>比利时 +32</source>
        <translation>Belgie +32</translation>
    </message>
    <message>
        <source>意大利 +39</source>
        <translation>Itálie +39</translation>
    </message>
    <message>
        <source>西班牙 +34</source>
        <translation>Španělsko +34</translation>
    </message>
    <message>
        <source>葡萄牙 +351</source>
        <translation>Portugalsko +351</translation>
    </message>
    <message>
        <source>匈牙利 +36</source>
        <translation>Maďarsko +36</translation>
    </message>
    <message>
        <source>波兰 +48</source>
        <translation>Polsko +48</translation>
    </message>
    <message>
        <source>捷克 +420</source>
        <translation>Česko +420</translation>
    </message>
    <message>
        <source>瑞典 +46</source>
        <translation>Švédsko +46</translation>
    </message>
    <message>
        <source>挪威 +47</source>
        <translation>Norsko +47</translation>
    </message>
    <message>
        <source>丹麦 +45</source>
        <translation>Dánsko +45</translation>
    </message>
    <message>
        <source>芬兰 +358</source>
        <translation>Finsko +358</translation>
    </message>
    <message>
        <source>奥地利 +43</source>
        <translation>Rakousko +43</translation>
    </message>
    <message>
        <source>瑞士 +41</source>
        <translation>Švýcarsko +41</translation>
    </message>
    <message>
        <source>俄罗斯 +7</source>
        <translation>Rusko +7</translation>
    </message>
    <message>
        <source>土耳其 +90</source>
        <translation>Turecko +90</translation>
    </message>
    <message>
        <source>日本 +81</source>
        <translation>Japonsko +81</translation>
    </message>
    <message>
        <source>韩国 +82</source>
        <translation>Jižní Korea +82</translation>
    </message>
    <message>
        <source>新加坡 +65</source>
        <translation>Singapur +65</translation>
    </message>
    <message>
        <source>马来西亚 +60</source>
        <translation>Malajsie +60</translation>
    </message>
    <message>
        <source>泰国 +66</source>
        <translation>Thajsko +66</translation>
    </message>
    <message>
        <source>印度 +91</source>
        <translation>Indie +91</translation>
    </message>
    <message>
        <source>澳大利亚 +61</source>
        <translation>Austrálie +61</translation>
    </message>
    <message>
        <source>新西兰 +64</source>
        <translation>Nový Zéland +64</translation>
    </message>
    <message>
        <source>巴西 +55</source>
        <translation>Brazílie +55</translation>
    </message>
    <message>
        <source>墨西哥 +52</source>
        <translation>Mexiko +52</translation>
    </message>
    <message>
        <source>南非 +27</source>
        <translation>Jihoafrická republika +27</translation>
    </message>
    <message>
        <source>阿联酋 +971</source>
        <translation>Spojené arabské emiráty +971</translation>
    </message>
</context>
<context>
    <name>UPDATE</name>
    <message>
        <source>更新助手</source>
        <translation>Asistent aktualizace</translation>
    </message>
    <message>
        <source>正在获取文件信息</source>
        <translation>Získávání informací o souborech</translation>
    </message>
    <message>
        <source>正在连接服务器...</source>
        <translation>Připojování k serveru...</translation>
    </message>
    <message>
        <source>更新过程中请暂时不要使用%1软件并保持网络畅通</source>
        <translation>Během aktualizace nepoužívejte software %1 a udržujte připojení k síti</translation>
    </message>
    <message>
        <source>已是最新版本，没有可更新文件</source>
        <translation>Je nainstalována nejnovější verze, žádné soubory k aktualizaci</translation>
    </message>
    <message>
        <source>%1个文件更新失败</source>
        <translation>Počet neaktualizovaných souborů: %1</translation>
    </message>
    <message>
        <source>更新完成，但部份文件更新失败，请稍候再次更新！</source>
        <translation>Aktualizace je dokončena, ale některé soubory se nepodařilo aktualizovat. Zkuste aktualizaci později znovu!</translation>
    </message>
    <message>
        <source>更新完成，程序即将重新启动</source>
        <translation>Aktualizace je dokončena, program se za chvíli restartuje</translation>
    </message>
    <message>
        <source>服务器连接失败</source>
        <translation>Připojení k serveru se nezdařilo</translation>
    </message>
    <message>
        <source>服务器连接失败，请检查网络！</source>
        <translation>Připojení k serveru se nezdařilo, zkontrolujte síť!</translation>
    </message>
    <message>
        <source>正在更新</source>
        <translation>Probíhá aktualizace</translation>
    </message>
    <message>
        <source>正在更新，请稍候......</source>
        <translation>Probíhá aktualizace, počkejte prosím...</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>通信发生错误</source>
        <translation>Chyba komunikace</translation>
    </message>
    <message>
        <source>文件检索</source>
        <translation>Vyhledávání souborů</translation>
    </message>
    <message>
        <source>正在获取更新文件信息...</source>
        <translation>Získávání informací o souborech aktualizace...</translation>
    </message>
    <message>
        <source>网络通信出现故障，下载终止了.</source>
        <translation>Došlo k poruše síťové komunikace, stahování bylo přerušeno.</translation>
    </message>
    <message>
        <source>更新文件清单不安全或无效，已拒绝更新</source>
        <translation>Seznam souborů aktualizace není bezpečný nebo je neplatný, aktualizace byla odmítnuta</translation>
    </message>
    <message>
        <source>更新助手已在运行</source>
        <translation>Asistent aktualizace již běží</translation>
    </message>
    <message>
        <source>正在更新中,是否终止并退出?</source>
        <translation>Probíhá aktualizace. Přerušit a ukončit?</translation>
    </message>
    <message>
        <source>可更新文件数量：%1</source>
        <translation>Počet souborů k aktualizaci: %1</translation>
    </message>
    <message>
        <source>%1文件校验失败</source>
        <translation>Ověření souboru %1 se nezdařilo</translation>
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
        <translation>Nahrání firmwaru</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Procházet</translation>
    </message>
    <message>
        <source>更新日志</source>
        <translation>Poznámky k aktualizaci</translation>
    </message>
    <message>
        <source>是否为加密的安装文件</source>
        <translation>Šifrovaný instalační soubor</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>固件 (*.aut *.bin)</source>
        <translation>Soubory firmwaru (*.aut *.bin)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>请先选择要上传的固件</source>
        <translation>Nejprve vyberte firmware k nahrání</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>Soubor neexistuje</translation>
    </message>
    <message>
        <source>文件过大了，可能不是固件。</source>
        <translation>Soubor je příliš velký, pravděpodobně nejde o firmware.</translation>
    </message>
    <message>
        <source>读取固件失败。</source>
        <translation>Čtení firmwaru se nezdařilo.</translation>
    </message>
    <message>
        <source>固件上传失败了</source>
        <translation>Nahrání firmwaru se nezdařilo</translation>
    </message>
</context>
<context>
    <name>UpdateInfo</name>
    <message>
        <source>更新日志</source>
        <translation>Poznámky k verzi</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Aktualizovat nyní</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>Nyní ne</translation>
    </message>
    <message>
        <source>/vavezoz/update/ver/UpdatelogCn.txt</source>
        <translation>/vavezoz/update/ver/UpdatelogCs.txt</translation>
    </message>
</context>
<context>
    <name>UpdateLog</name>
    <message>
        <source>Dialog</source>
        <translation>Informace o aktualizaci</translation>
    </message>
    <message>
        <source>更新说明</source>
        <translation>Popis aktualizace</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>账号信息</source>
        <translation>Informace o účtu</translation>
    </message>
    <message>
        <source>绑定设备</source>
        <translation>Přiřadit zařízení</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Odhlásit</translation>
    </message>
    <message>
        <source>设备类型</source>
        <translation>Typ zařízení</translation>
    </message>
    <message>
        <source>设备SN</source>
        <translation>Sériové číslo zařízení</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Síť může být nedostupná. Zkontrolujte prosím připojení.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Došlo k neznámé chybě. Zkuste prosím údaje odeslat znovu.</translation>
    </message>
    <message>
        <source>用户数据异常</source>
        <translation>Údaje účtu jsou neplatné</translation>
    </message>
    <message>
        <source>用户名:%1</source>
        <translation>Uživatelské jméno: %1</translation>
    </message>
    <message>
        <source>手机号:%1</source>
        <translation>Telefon: %1</translation>
    </message>
    <message>
        <source>解绑</source>
        <translation>Zrušit přiřazení</translation>
    </message>
    <message>
        <source>绑定成功</source>
        <translation>Zařízení bylo přiřazeno</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Potvrzení</translation>
    </message>
    <message>
        <source>将会解绑设备%1，是否继续？</source>
        <translation>Přiřazení zařízení %1 bude zrušeno. Pokračovat?</translation>
    </message>
    <message>
        <source>解绑成功</source>
        <translation>Přiřazení bylo zrušeno</translation>
    </message>
    <message>
        <source>用户名：a</source>
        <translation>Uživatelské jméno: a</translation>
    </message>
    <message>
        <source>无法读取设备序列号,请重新连接设备</source>
        <translation>Nelze přečíst sériové číslo zařízení, připojte zařízení znovu</translation>
    </message>
</context>
<context>
    <name>UserManage</name>
    <message>
        <source>用户登录</source>
        <translation>Přihlášení</translation>
    </message>
    <message>
        <source>立即登录，享受更多便捷服务</source>
        <translation>Přihlaste se a využívejte další praktické služby</translation>
    </message>
    <message>
        <source>用户名/手机号/邮箱</source>
        <translation>Uživatelské jméno/telefon/e-mail</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Automatické přihlášení</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Zapamatovat heslo</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Přihlásit</translation>
    </message>
    <message>
        <source>注册账号</source>
        <translation>Registrovat se</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>Obnovit heslo</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Síť může být nedostupná. Zkontrolujte prosím připojení.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Došlo k neznámé chybě. Zkuste prosím údaje odeslat znovu.</translation>
    </message>
    <message>
        <source>保存的登录信息无法使用,请重新输入密码。</source>
        <translation>Uložené přihlašovací údaje nelze použít. Zadejte prosím heslo znovu.</translation>
    </message>
</context>
<context>
    <name>UserReg</name>
    <message>
        <source>注册账号</source>
        <translation>Registrace účtu</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Telefonní číslo</translation>
    </message>
    <message>
        <source>请输入手机号码</source>
        <translation>Telefonní číslo</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>4至12位英文字符</source>
        <translation>4 až 12 latinských znaků</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Zadejte heslo</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Zadejte heslo znovu</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>2个中文字符或4-40个英文字符</source>
        <translation>2 čínské znaky nebo 4 až 40 latinských znaků</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>请输入收到的验证码</source>
        <translation>Zadejte přijatý kód</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Získat kód</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>发送到邮箱</source>
        <translation>Odeslat na e-mail</translation>
    </message>
    <message>
        <source>发送到手机</source>
        <translation>Odeslat na telefon</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Síť může být nedostupná. Zkontrolujte prosím připojení.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Došlo k neznámé chybě. Zkuste prosím údaje odeslat znovu.</translation>
    </message>
    <message>
        <source>用户名长度不符合要求</source>
        <translation>Uživatelské jméno musí mít 4 až 12 znaků</translation>
    </message>
    <message>
        <source>密码最少为8位字符</source>
        <translation>Heslo musí mít alespoň 8 znaků</translation>
    </message>
    <message>
        <source>两次密码输入不一致,请重新输入!</source>
        <translation>Hesla se neshodují, zadejte je prosím znovu!</translation>
    </message>
    <message>
        <source>验证码已发送,请注意查收!</source>
        <translation>Ověřovací kód byl odeslán, zkontrolujte prosím zprávy!</translation>
    </message>
    <message>
        <source>注册成功</source>
        <translation>Registrace proběhla úspěšně</translation>
    </message>
</context>
<context>
    <name>UserResetPassword</name>
    <message>
        <source>重置密码</source>
        <translation>Obnovení hesla</translation>
    </message>
    <message>
        <source>通过手机验证</source>
        <translation>Ověřit telefonem</translation>
    </message>
    <message>
        <source>通过邮箱验证</source>
        <translation>Ověřit e-mailem</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Telefonní číslo</translation>
    </message>
    <message>
        <source>请输入手机号码</source>
        <translation>Telefonní číslo</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Nové heslo</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Zadejte nové heslo</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Zadejte nové heslo znovu</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Síť může být nedostupná. Zkontrolujte prosím připojení.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Došlo k neznámé chybě. Zkuste prosím údaje odeslat znovu.</translation>
    </message>
    <message>
        <source>向手机发送验证码</source>
        <translation>Odeslat kód na telefon</translation>
    </message>
    <message>
        <source>向邮箱发送验证码</source>
        <translation>Odeslat kód na e-mail</translation>
    </message>
    <message>
        <source>密码最少为8位字符</source>
        <translation>Heslo musí mít alespoň 8 znaků</translation>
    </message>
    <message>
        <source>两次密码输入不一致,请重新输入!</source>
        <translation>Hesla se neshodují, zadejte je prosím znovu!</translation>
    </message>
    <message>
        <source>验证码已发送,请注意查收!</source>
        <translation>Ověřovací kód byl odeslán, zkontrolujte prosím zprávy!</translation>
    </message>
    <message>
        <source>密码重置成功</source>
        <translation>Heslo bylo obnoveno</translation>
    </message>
</context>
</TS>
