<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>BulkUpload</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>批量固件上传</source>
        <translation>Пакетная загрузка прошивок</translation>
    </message>
    <message>
        <source>是否为加密的安装文件</source>
        <translation>Зашифрованный установочный файл</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>Файл не существует</translation>
    </message>
    <message>
        <source>文件过大</source>
        <translation>Файл слишком большой</translation>
    </message>
    <message>
        <source>文件不可读</source>
        <translation>Не удаётся прочитать файл</translation>
    </message>
    <message>
        <source>上传成功</source>
        <translation>Загружено</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>上传进度</source>
        <translation>Ход загрузки</translation>
    </message>
    <message>
        <source>正在退出,请稍候...</source>
        <translation>Выход, подождите...</translation>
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
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>не удаётся прочитать файл</translation>
    </message>
    <message>
        <source>密码打不开此文件</source>
        <translation>пароль не подходит к файлу</translation>
    </message>
    <message>
        <source>文件中没有数据表 data</source>
        <translation>в файле нет таблицы data</translation>
    </message>
    <message>
        <source>车型数据库 %1 无法使用:%2。车型查询将没有结果。</source>
        <translation>База данных автомобилей %1 недоступна: %2. Поиск автомобилей не даст результатов.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Сообщение</translation>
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
        <translation>Обновления</translation>
    </message>
    <message>
        <source>已安装</source>
        <translation>Установленные</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>可测车型</source>
        <translation>Автомобили</translation>
    </message>
    <message>
        <source>手册</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>软件名称</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>软件包</source>
        <translation>Пакет</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>cn</source>
        <translation>cn</translation>
    </message>
    <message>
        <source>一键升级</source>
        <translation>Обновить всё</translation>
    </message>
    <message>
        <source>故障码</source>
        <translation>Код неисправности</translation>
    </message>
    <message>
        <source>故障描述</source>
        <translation>Описание неисправности</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>OEM零件号查询</source>
        <translation>Поиск по номеру OE</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>品牌</source>
        <translation>Марка</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;OE零件号/印刷号 &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Номер OE / маркировка &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;市场区域 &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Рынок &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>车型</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>年款</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>特征</source>
        <translation>Особенности</translation>
    </message>
    <message>
        <source>学习类型</source>
        <translation>Тип обучения</translation>
    </message>
    <message>
        <source>传感器厂商</source>
        <translation>Производитель датчика</translation>
    </message>
    <message>
        <source>传感器零件号</source>
        <translation>Номер детали датчика</translation>
    </message>
    <message>
        <source>传感器印刷号</source>
        <translation>Маркировка датчика</translation>
    </message>
    <message>
        <source>品牌车型查询</source>
        <translation>Поиск по марке и модели</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;年款&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Год&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;车型&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Модель&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;品牌&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Марка&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>A-自学习 S-静态学习 O-OBD学习 C-克隆学习</source>
        <translation>A-автоматическое S-статическое O-через OBD C-клонирование</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>手机：</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Примечание:</translation>
    </message>
    <message>
        <source>车型信息</source>
        <translation>Автомобиль</translation>
    </message>
    <message>
        <source>公里数：</source>
        <translation>Пробег:</translation>
    </message>
    <message>
        <source>车牌号：</source>
        <translation>Номерной знак:</translation>
    </message>
    <message>
        <source>年款：</source>
        <translation>Год:</translation>
    </message>
    <message>
        <source>操作日期：</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>VIN：</source>
        <translation>VIN:</translation>
    </message>
    <message>
        <source>品牌：</source>
        <translation>Марка:</translation>
    </message>
    <message>
        <source>车型：</source>
        <translation>Модель:</translation>
    </message>
    <message>
        <source>胎压信息</source>
        <translation>Давление в шинах</translation>
    </message>
    <message>
        <source>新建行</source>
        <translation>Новая строка</translation>
    </message>
    <message>
        <source>位置(轮胎)</source>
        <translation>Шина</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>ID(Hex)</source>
        <translation>ID (hex)</translation>
    </message>
    <message>
        <source>电池状态</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>压强</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>OBD sensor ID(Hex)</source>
        <translation>ID OBD (hex)</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>操作日期</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>年份</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>车牌号</source>
        <translation>Номерной знак</translation>
    </message>
    <message>
        <source>里程</source>
        <translation>Пробег</translation>
    </message>
    <message>
        <source>VIN码</source>
        <translation>VIN</translation>
    </message>
    <message>
        <source>正在写入设备,请等待写入完成后再关闭.</source>
        <translation>Идёт запись на устройство. Дождитесь окончания записи, прежде чем закрывать.</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>安装</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>卸载</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>已连接设备</source>
        <translation>Устройство подключено</translation>
    </message>
    <message>
        <source>正在下载固件,请稍候...</source>
        <translation>Скачивание прошивки, подождите...</translation>
    </message>
    <message>
        <source>有任务正在进行,请稍候再操作.</source>
        <translation>Выполняется другая задача. Подождите и повторите попытку.</translation>
    </message>
    <message>
        <source>将要升级软件,是否继续？</source>
        <translation>Программа будет обновлена. Продолжить?</translation>
    </message>
    <message>
        <source>将要安装软件,是否继续？</source>
        <translation>Программа будет установлена. Продолжить?</translation>
    </message>
    <message>
        <source>固件下载失败</source>
        <translation>Не удалось скачать прошивку</translation>
    </message>
    <message>
        <source>已更新: %1, 失败: %2</source>
        <translation>Обновлено: %1, с ошибкой: %2</translation>
    </message>
    <message>
        <source>设备已断开,其余安装已取消</source>
        <translation>Устройство отключено, остальные установки отменены</translation>
    </message>
    <message>
        <source>将要卸载软件,是否继续？</source>
        <translation>Программа будет удалена. Продолжить?</translation>
    </message>
    <message>
        <source>有可更新的BOOT版本,是否更新?</source>
        <translation>Доступна новая версия загрузчика. Обновить?</translation>
    </message>
    <message>
        <source>是否保存本次打印记录</source>
        <translation>Сохранить запись об этой печати</translation>
    </message>
    <message>
        <source>本次打印记录未能保存：%1</source>
        <translation>Запись об этой печати не сохранена: %1</translation>
    </message>
    <message>
        <source>无法读取设备序列号,请重新连接设备</source>
        <translation>Не удалось прочитать серийный номер устройства, подключите устройство заново</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>刷入flash成功</source>
        <translation>Запись во флеш-память выполнена</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>设备没有序列号,不向服务器请求软件列表</source>
        <translation>У устройства нет серийного номера, список приложений с сервера не запрашивается</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>файл повреждён</translation>
    </message>
    <message>
        <source>车型数据库 %1 已损坏:部分数据无法读取。读取不全的列表和查询结果将不显示。</source>
        <translation>База данных автомобилей %1 повреждена: часть данных не удаётся прочитать. Списки и результаты, которые не удаётся прочитать полностью, не показываются.</translation>
    </message>
    <message>
        <source>记录数据库正被其他程序使用，现在无法读取打印记录，请稍后再试。</source>
        <translation>База данных записей занята другой программой, поэтому сейчас прочитать записи о печати нельзя. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>打印记录无法读取：%1</source>
        <translation>Записи о печати не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>本次打印记录已保存，但打印记录无法读取：%1</source>
        <translation>Запись об этой печати сохранена, но записи о печати не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>记录数据库正被其他程序使用，本次打印记录未能保存。填写的内容仍保留，请稍后再试。</source>
        <translation>База данных записей занята другой программой, поэтому запись об этой печати не сохранена. Введённые данные остались в форме, повторите попытку позже.</translation>
    </message>
    <message>
        <source>设备没有应答,请稍后重试</source>
        <translation>Устройство не ответило, повторите попытку позже</translation>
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
        <translation>Обслуживание прошивок Pellix</translation>
    </message>
    <message>
        <source>上传固件</source>
        <translation>Загрузить прошивку</translation>
    </message>
    <message>
        <source>批量上传</source>
        <translation>Пакетная загрузка</translation>
    </message>
    <message>
        <source>按目录刷新</source>
        <translation>Обновить по папкам</translation>
    </message>
    <message>
        <source>按名称刷新</source>
        <translation>Обновить по именам</translation>
    </message>
    <message>
        <source>软件名称</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>上传日期</source>
        <translation>Дата загрузки</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>将要删除固件,是否继续？</source>
        <translation>Прошивка будет удалена. Продолжить?</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Выберите папку</translation>
    </message>
</context>
<context>
    <name>OptGuide</name>
    <message>
        <source>操作指引</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>下次不提醒</source>
        <translation>Больше не напоминать</translation>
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
        <translation>Сначала подключите устройство</translation>
    </message>
    <message>
        <source>正在擦除,请等候...</source>
        <translation>Стирание, подождите...</translation>
    </message>
    <message>
        <source>安装软件成功</source>
        <translation>Программа установлена</translation>
    </message>
    <message>
        <source>安装软件失败</source>
        <translation>Не удалось установить программу</translation>
    </message>
    <message>
        <source>烧写成功</source>
        <translation>Запись выполнена</translation>
    </message>
    <message>
        <source>烧写失败</source>
        <translation>Ошибка записи</translation>
    </message>
    <message>
        <source>卸载失败</source>
        <translation>Ошибка удаления</translation>
    </message>
    <message>
        <source>文件太短,不能烧写</source>
        <translation>Файл слишком короткий для записи</translation>
    </message>
    <message>
        <source>擦除失败,终止安装</source>
        <translation>Ошибка стирания, установка прервана</translation>
    </message>
    <message>
        <source>烧写中,请保持设备连接</source>
        <translation>Идёт запись, не отключайте устройство</translation>
    </message>
    <message>
        <source>擦除失败,更新被终止</source>
        <translation>Ошибка стирания, обновление прервано</translation>
    </message>
    <message>
        <source>更新中,请保持设备连接</source>
        <translation>Идёт обновление, не отключайте устройство</translation>
    </message>
    <message>
        <source>设备正忙,烧写未开始</source>
        <translation>Устройство занято, запись не начата</translation>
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
        <translation>Да</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>验证码不正确</source>
        <translation>Неверный код подтверждения</translation>
    </message>
    <message>
        <source>未找到验证码</source>
        <translation>Код подтверждения не найден</translation>
    </message>
    <message>
        <source>user_secret不正确</source>
        <translation>Неверный секретный ключ пользователя</translation>
    </message>
    <message>
        <source>验证码已过期</source>
        <translation>Срок действия кода подтверждения истёк</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>Системная ошибка</translation>
    </message>
    <message>
        <source>APPLICATION_TYPE错误</source>
        <translation>Неверный тип приложения</translation>
    </message>
    <message>
        <source>VERIFY_TYPE错误</source>
        <translation>Неверный способ подтверждения</translation>
    </message>
    <message>
        <source>发送信息失败</source>
        <translation>Не удалось отправить сообщение</translation>
    </message>
    <message>
        <source>LIMITED_REQUESTS</source>
        <translation>Слишком много запросов</translation>
    </message>
    <message>
        <source>LIMITED_RESUBMIT</source>
        <translation>Слишком частая повторная отправка</translation>
    </message>
    <message>
        <source>不可信的手机号</source>
        <translation>Ненадёжный номер мобильного телефона</translation>
    </message>
    <message>
        <source>不可信的邮箱地址</source>
        <translation>Ненадёжный адрес электронной почты</translation>
    </message>
    <message>
        <source>用户名不正确</source>
        <translation>Неверное имя пользователя</translation>
    </message>
    <message>
        <source>姓名不正确</source>
        <translation>Неверное имя</translation>
    </message>
    <message>
        <source>地区代码不正确</source>
        <translation>Неверный код региона</translation>
    </message>
    <message>
        <source>手机号码不正确</source>
        <translation>Неверный номер мобильного телефона</translation>
    </message>
    <message>
        <source>邮箱不正确</source>
        <translation>Неверный адрес электронной почты</translation>
    </message>
    <message>
        <source>密码不正确</source>
        <translation>Недопустимый пароль</translation>
    </message>
    <message>
        <source>两次密码不一致</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (COUNTRY)</source>
        <translation>Неверный формат (страна)</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (PROVINCE)</source>
        <translation>Неверный формат (область)</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (CITY)</source>
        <translation>Неверный формат (город)</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (ADDRESS)</source>
        <translation>Неверный формат (адрес)</translation>
    </message>
    <message>
        <source>用户名已被注册使用</source>
        <translation>Это имя пользователя уже зарегистрировано</translation>
    </message>
    <message>
        <source>手机号码已被注册使用</source>
        <translation>Этот номер мобильного телефона уже зарегистрирован</translation>
    </message>
    <message>
        <source>邮箱已被注册使用</source>
        <translation>Этот адрес электронной почты уже зарегистрирован</translation>
    </message>
    <message>
        <source>DEVICETYPE不正确</source>
        <translation>Неверный тип устройства</translation>
    </message>
    <message>
        <source>设备在服务端不存在</source>
        <translation>Устройство не найдено на сервере</translation>
    </message>
    <message>
        <source>设备已绑定其他用户</source>
        <translation>Устройство привязано к другому пользователю</translation>
    </message>
    <message>
        <source>NOT_BINDING_THIS_DEVICE</source>
        <translation>Это устройство не привязано</translation>
    </message>
    <message>
        <source>NEW_PASSWORD_FORMAT_WRONG</source>
        <translation>Неверный формат нового пароля</translation>
    </message>
    <message>
        <source>PASSWORD_NOT_CHANGE</source>
        <translation>Пароль не изменён</translation>
    </message>
    <message>
        <source>LACK_PARAMS</source>
        <translation>Не хватает параметров</translation>
    </message>
    <message>
        <source>账号不存在</source>
        <translation>Учётная запись не существует</translation>
    </message>
    <message>
        <source>ALREADY_LOGIN</source>
        <translation>Вход уже выполнен</translation>
    </message>
    <message>
        <source>DUPLICATE_LOGIN</source>
        <translation>Вход выполнен в другом месте</translation>
    </message>
    <message>
        <source>账户已禁用</source>
        <translation>Учётная запись отключена</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>NOT_LOGIN</source>
        <translation>Вход не выполнен</translation>
    </message>
    <message>
        <source>ACCOUNT_MODE_IS_ON</source>
        <translation>Режим учётных записей включён</translation>
    </message>
    <message>
        <source>NOT_ACCOUNT_MODE</source>
        <translation>Режим учётных записей не включён</translation>
    </message>
    <message>
        <source>获取验证码失败</source>
        <translation>Не удалось получить код подтверждения</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (REALNAME)</source>
        <translation>Неверный формат (имя)</translation>
    </message>
    <message>
        <source>REALNAME_NOT_CHANGE</source>
        <translation>Имя не изменено</translation>
    </message>
    <message>
        <source>COUNTRY_NOT_CHANGE</source>
        <translation>Страна не изменена</translation>
    </message>
    <message>
        <source>PROVINCE_NOT_CHANGE</source>
        <translation>Область не изменена</translation>
    </message>
    <message>
        <source>CITY_NOT_CHANGE</source>
        <translation>Город не изменён</translation>
    </message>
    <message>
        <source>ADDRESS_NOT_CHANGE</source>
        <translation>Адрес не изменён</translation>
    </message>
    <message>
        <source>UNDETECTED_MODIFILES</source>
        <translation>Изменения не обнаружены</translation>
    </message>
    <message>
        <source>NOT_REMOVE_BOUND_DEVICES</source>
        <translation>Привязанные устройства нельзя удалить</translation>
    </message>
    <message>
        <source>CONTENT_TYPE_ERROR</source>
        <translation>Неверный тип содержимого</translation>
    </message>
    <message>
        <source>DEVICESN不正确</source>
        <translation>Неверный серийный номер устройства</translation>
    </message>
    <message>
        <source>设备不存在</source>
        <translation>Устройство не существует</translation>
    </message>
    <message>
        <source>DESCRIPTION不正确</source>
        <translation>Неверное описание</translation>
    </message>
    <message>
        <source>CONTACT不正确</source>
        <translation>Неверные контактные данные</translation>
    </message>
    <message>
        <source>UNSUPPORTED_ENCODING</source>
        <translation>Кодировка не поддерживается</translation>
    </message>
    <message>
        <source>SIZE_LIMIT_EXCEEDED</source>
        <translation>Превышен допустимый размер</translation>
    </message>
    <message>
        <source>UNSUPPORTED_FILE_TYPE</source>
        <translation>Тип файла не поддерживается</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>链接解析错误,若重新尝试失败请联系开发商.</source>
        <translation>Ошибка разбора адреса. Если повторная попытка не поможет, обратитесь к производителю.</translation>
    </message>
    <message>
        <source>连接服务器失败,检查网络或稍后重试.</source>
        <translation>Не удалось подключиться к серверу. Проверьте сеть или повторите попытку позже.</translation>
    </message>
    <message>
        <source>软件签名错误</source>
        <translation>Неверная подпись программы</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>中国</source>
        <translation>Китай</translation>
    </message>
    <message>
        <source>美国</source>
        <translation>США</translation>
    </message>
    <message>
        <source>欧洲</source>
        <translation>Европа</translation>
    </message>
    <message>
        <source>日本</source>
        <translation>Япония</translation>
    </message>
    <message>
        <source>韩国</source>
        <translation>Корея</translation>
    </message>
    <message>
        <source>澳大利亚</source>
        <translation>Австралия</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>lang</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>等待</source>
        <translation>Ожидание</translation>
    </message>
</context>
<context>
    <name>RepTargetFile</name>
    <message>
        <source>磁盘空间已满</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>超出磁盘配额</source>
        <translation>Дисковая квота исчерпана</translation>
    </message>
    <message>
        <source>文件超出允许的大小</source>
        <translation>Файл больше допустимого размера</translation>
    </message>
    <message>
        <source>磁盘读写出错</source>
        <translation>Ошибка чтения или записи диска</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>Нет прав на запись</translation>
    </message>
    <message>
        <source>磁盘是只读的</source>
        <translation>Диск доступен только для чтения</translation>
    </message>
    <message>
        <source>文件夹不存在</source>
        <translation>Папка не существует</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Имя файла слишком длинное</translation>
    </message>
    <message>
        <source>是一个文件夹</source>
        <translation>Это папка</translation>
    </message>
    <message>
        <source>链接层数过多或链接成环</source>
        <translation>Слишком много вложенных ссылок, или ссылки образуют цикл</translation>
    </message>
    <message>
        <source>写入出错(错误码 %1)</source>
        <translation>Ошибка записи (код %1)</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>Это не обычный файл</translation>
    </message>
    <message>
        <source>文件未完整写入</source>
        <translation>Файл записан не полностью</translation>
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
        <translation>Назад</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>车辆诊断报告</source>
        <translation>Отчёт о диагностике автомобиля</translation>
    </message>
    <message>
        <source>操作日期</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>车辆信息</source>
        <translation>Сведения об автомобиле</translation>
    </message>
    <message>
        <source>品牌</source>
        <translation>Марка</translation>
    </message>
    <message>
        <source>车型</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>年款</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>车牌号</source>
        <translation>Госномер</translation>
    </message>
    <message>
        <source>公里数</source>
        <translation>Пробег</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Сведения о клиенте</translation>
    </message>
    <message>
        <source>2025-10-28</source>
        <translation>2025-10-28</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>胎压信息</source>
        <translation>Давление в шинах</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Состояние</translation>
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
        <translation>Давление</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>电池状态</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>公式不能在另一公式运行时计算</source>
        <translation>Формулу нельзя вычислить, пока выполняется другая формула</translation>
    </message>
    <message>
        <source>报表的脚本运行时间已用完</source>
        <translation>Время на выполнение сценариев отчёта исчерпано</translation>
    </message>
    <message>
        <source>公式运行超过时间限制</source>
        <translation>Формула превысила лимит времени</translation>
    </message>
    <message>
        <source>报表正在生成中,请稍候再试</source>
        <translation>Отчёт формируется, повторите попытку позже</translation>
    </message>
    <message>
        <source>没有可用的打印机</source>
        <translation>Нет доступных принтеров</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>Save as HTML</source>
        <translation>Сохранить как HTML</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранение файла</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML Files (*.html)</source>
        <translation>Файлы HTML (*.html)</translation>
    </message>
    <message>
        <source>PDF文件 %1 未能写入: %2</source>
        <translation>Не удалось записать файл PDF %1: %2</translation>
    </message>
    <message>
        <source>HTML文件 %1 未能写入: %2</source>
        <translation>Не удалось записать файл HTML %1: %2</translation>
    </message>
    <message>
        <source>报表模板没有页面</source>
        <translation>В шаблоне отчёта нет страниц</translation>
    </message>
    <message>
        <source>无法开始绘制报表</source>
        <translation>Не удалось начать вывод отчёта на страницы</translation>
    </message>
    <message>
        <source>报表输出失败</source>
        <translation>Не удалось вывести отчёт</translation>
    </message>
    <message>
        <source>报表没有可打印的页面</source>
        <translation>В отчёте нет страницы с областью печати</translation>
    </message>
    <message>
        <source>PDF文件 %1 已保存,但无法启动查看程序</source>
        <translation>Файл PDF %1 сохранён, но программу просмотра запустить не удалось</translation>
    </message>
    <message>
        <source>HTML文件 %1 已保存,但无法启动查看程序</source>
        <translation>Файл HTML %1 сохранён, но программу просмотра запустить не удалось</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>所选页码范围内没有页面</source>
        <translation>В выбранном диапазоне страниц нет ни одного листа</translation>
    </message>
</context>
<context>
    <name>SQLiteCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>Ошибка открытия базы данных</translation>
    </message>
    <message>
        <source>Invalid password. Maybe cipher not match?</source>
        <translation>Неверный пароль. Возможно, не совпадает шифр?</translation>
    </message>
    <message>
        <source>Cannot create password. Maybe it is encrypted?</source>
        <translation>Не удалось задать пароль. Возможно, база уже зашифрована?</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>Ошибка закрытия базы данных</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Невозможно начать транзакцию</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Невозможно завершить транзакцию</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Невозможно откатить транзакцию</translation>
    </message>
</context>
<context>
    <name>SQLiteResult</name>
    <message>
        <source>Unable to fetch row</source>
        <translation>Невозможно получить строку</translation>
    </message>
    <message>
        <source>No query</source>
        <translation>Отсутствует запрос</translation>
    </message>
    <message>
        <source>Unable to execute statement</source>
        <translation>Невозможно выполнить выражение</translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation>Невозможно одновременно выполнить несколько выражений</translation>
    </message>
    <message>
        <source>Unable to reset statement</source>
        <translation>Невозможно сбросить выражение</translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation>Количество параметров не совпадает</translation>
    </message>
    <message>
        <source>Unable to bind parameters</source>
        <translation>Невозможно привязать параметры</translation>
    </message>
</context>
<context>
    <name>SettingDlg</name>
    <message>
        <source>设置</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Chinese(简体中文)</source>
        <translation>Китайский (简体中文)</translation>
    </message>
    <message>
        <source>Chinese(繁體中文)</source>
        <translation>Китайский (繁體中文)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Чешский</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Нидерландский</translation>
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
        <translation>Инициализация, подождите...</translation>
    </message>
</context>
<context>
    <name>String</name>
    <message>
        <source>中国 +86</source>
        <translation>Китай +86</translation>
    </message>
    <message>
        <source>美国 +1</source>
        <translation>Соединенные Штаты +1</translation>
    </message>
    <message>
        <source>加拿大 +1</source>
        <translation>Канада +1</translation>
    </message>
    <message>
        <source>英国 +44</source>
        <translation>Великобритания +44</translation>
    </message>
    <message>
        <source>德国 +49</source>
        <translation>Германия +49</translation>
    </message>
    <message>
        <source>法国 +33</source>
        <translation>Франция +33</translation>
    </message>
    <message>
        <source>荷兰 +31</source>
        <translation>Нидерланды +31</translation>
    </message>
    <message>
        <source>比利时 +32</source>
        <translation>Бельгия +32</translation>
    </message>
    <message>
        <source>意大利 +39</source>
        <translation>Италия +39</translation>
    </message>
    <message>
        <source>西班牙 +34</source>
        <translation>Испания +34</translation>
    </message>
    <message>
        <source>葡萄牙 +351</source>
        <translation>Португалия +351</translation>
    </message>
    <message>
        <source>匈牙利 +36</source>
        <translation>Венгрия +36</translation>
    </message>
    <message>
        <source>波兰 +48</source>
        <translation>Польша +48</translation>
    </message>
    <message>
        <source>捷克 +420</source>
        <translation>Чехия +420</translation>
    </message>
    <message>
        <source>瑞典 +46</source>
        <translation>Швеция +46</translation>
    </message>
    <message>
        <source>挪威 +47</source>
        <translation>Норвегия +47</translation>
    </message>
    <message>
        <source>丹麦 +45</source>
        <translation>Дания +45</translation>
    </message>
    <message>
        <source>芬兰 +358</source>
        <translation>Финляндия +358</translation>
    </message>
    <message>
        <source>奥地利 +43</source>
        <translation>Австрия +43</translation>
    </message>
    <message>
        <source>瑞士 +41</source>
        <translation>Швейцария +41</translation>
    </message>
    <message>
        <source>俄罗斯 +7</source>
        <translation>Россия +7</translation>
    </message>
    <message>
        <source>土耳其 +90</source>
        <translation>Турция +90</translation>
    </message>
    <message>
        <source>日本 +81</source>
        <translation>Япония +81</translation>
    </message>
    <message>
        <source>韩国 +82</source>
        <translation>Республика Корея +82</translation>
    </message>
    <message>
        <source>新加坡 +65</source>
        <translation>Сингапур +65</translation>
    </message>
    <message>
        <source>马来西亚 +60</source>
        <translation>Малайзия +60</translation>
    </message>
    <message>
        <source>泰国 +66</source>
        <translation>Таиланд +66</translation>
    </message>
    <message>
        <source>印度 +91</source>
        <translation>Индия +91</translation>
    </message>
    <message>
        <source>澳大利亚 +61</source>
        <translation>Австралия +61</translation>
    </message>
    <message>
        <source>新西兰 +64</source>
        <translation>Новая Зеландия +64</translation>
    </message>
    <message>
        <source>巴西 +55</source>
        <translation>Бразилия +55</translation>
    </message>
    <message>
        <source>墨西哥 +52</source>
        <translation>Мексика +52</translation>
    </message>
    <message>
        <source>南非 +27</source>
        <translation>Южно-Африканская Республика +27</translation>
    </message>
    <message>
        <source>阿联酋 +971</source>
        <translation>ОАЭ +971</translation>
    </message>
</context>
<context>
    <name>UPDATE</name>
    <message>
        <source>更新助手</source>
        <translation>Помощник обновления</translation>
    </message>
    <message>
        <source>正在获取文件信息</source>
        <translation>Получение информации о файлах</translation>
    </message>
    <message>
        <source>正在连接服务器...</source>
        <translation>Подключение к серверу...</translation>
    </message>
    <message>
        <source>更新过程中请暂时不要使用%1软件并保持网络畅通</source>
        <translation>Во время обновления не используйте программу %1 и не отключайте сеть</translation>
    </message>
    <message>
        <source>已是最新版本，没有可更新文件</source>
        <translation>Установлена последняя версия, файлов для обновления нет</translation>
    </message>
    <message>
        <source>%1个文件更新失败</source>
        <translation>Не удалось обновить файлов: %1</translation>
    </message>
    <message>
        <source>更新完成，但部份文件更新失败，请稍候再次更新！</source>
        <translation>Обновление завершено, но часть файлов обновить не удалось, повторите обновление позже!</translation>
    </message>
    <message>
        <source>更新完成，程序即将重新启动</source>
        <translation>Обновление завершено, сейчас программа будет запущена заново</translation>
    </message>
    <message>
        <source>服务器连接失败</source>
        <translation>Не удалось подключиться к серверу</translation>
    </message>
    <message>
        <source>服务器连接失败，请检查网络！</source>
        <translation>Не удалось подключиться к серверу, проверьте сеть!</translation>
    </message>
    <message>
        <source>正在更新</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>正在更新，请稍候......</source>
        <translation>Идёт обновление, подождите...</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>с</translation>
    </message>
    <message>
        <source>通信发生错误</source>
        <translation>Ошибка связи</translation>
    </message>
    <message>
        <source>文件检索</source>
        <translation>Проверка файлов</translation>
    </message>
    <message>
        <source>正在获取更新文件信息...</source>
        <translation>Получение информации об обновляемых файлах...</translation>
    </message>
    <message>
        <source>网络通信出现故障，下载终止了.</source>
        <translation>Сбой сетевой связи, загрузка прервана.</translation>
    </message>
    <message>
        <source>更新文件清单不安全或无效，已拒绝更新</source>
        <translation>Список файлов обновления небезопасен или недействителен, обновление отклонено</translation>
    </message>
    <message>
        <source>更新助手已在运行</source>
        <translation>Помощник обновления уже запущен</translation>
    </message>
    <message>
        <source>正在更新中,是否终止并退出?</source>
        <translation>Идёт обновление. Прервать и выйти?</translation>
    </message>
    <message>
        <source>可更新文件数量：%1</source>
        <translation>Файлов для обновления: %1</translation>
    </message>
    <message>
        <source>%1文件校验失败</source>
        <translation>Проверка файла %1 не пройдена</translation>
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
        <translation>Загрузка прошивки</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>更新日志</source>
        <translation>Описание обновления</translation>
    </message>
    <message>
        <source>是否为加密的安装文件</source>
        <translation>Зашифрованный установочный файл</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>固件 (*.aut *.bin)</source>
        <translation>Прошивка (*.aut *.bin)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>请先选择要上传的固件</source>
        <translation>Сначала выберите прошивку для загрузки</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>Файл не существует</translation>
    </message>
    <message>
        <source>文件过大了，可能不是固件。</source>
        <translation>Файл слишком большой, возможно, это не прошивка.</translation>
    </message>
    <message>
        <source>读取固件失败。</source>
        <translation>Не удалось прочитать прошивку.</translation>
    </message>
    <message>
        <source>固件上传失败了</source>
        <translation>Не удалось загрузить прошивку</translation>
    </message>
</context>
<context>
    <name>UpdateInfo</name>
    <message>
        <source>更新日志</source>
        <translation>Описание обновления</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>/vavezoz/update/ver/UpdatelogCn.txt</source>
        <translation>/vavezoz/update/ver/UpdatelogRu.txt</translation>
    </message>
</context>
<context>
    <name>UpdateLog</name>
    <message>
        <source>Dialog</source>
        <translation>Описание обновления</translation>
    </message>
    <message>
        <source>更新说明</source>
        <translation>Описание обновления</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>账号信息</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>绑定设备</source>
        <translation>Привязать устройство</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>设备类型</source>
        <translation>Тип устройства</translation>
    </message>
    <message>
        <source>设备SN</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Возможно, нет подключения к сети. Проверьте сетевое подключение.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Произошла неизвестная ошибка. Попробуйте отправить ещё раз.</translation>
    </message>
    <message>
        <source>用户数据异常</source>
        <translation>Некорректные данные учётной записи</translation>
    </message>
    <message>
        <source>用户名:%1</source>
        <translation>Имя пользователя: %1</translation>
    </message>
    <message>
        <source>手机号:%1</source>
        <translation>Телефон: %1</translation>
    </message>
    <message>
        <source>解绑</source>
        <translation>Отвязать</translation>
    </message>
    <message>
        <source>绑定成功</source>
        <translation>Устройство привязано</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>将会解绑设备%1，是否继续？</source>
        <translation>Устройство %1 будет отвязано. Продолжить?</translation>
    </message>
    <message>
        <source>解绑成功</source>
        <translation>Устройство отвязано</translation>
    </message>
    <message>
        <source>用户名：a</source>
        <translation>Имя пользователя: a</translation>
    </message>
    <message>
        <source>无法读取设备序列号,请重新连接设备</source>
        <translation>Не удалось прочитать серийный номер устройства, подключите устройство заново</translation>
    </message>
</context>
<context>
    <name>UserManage</name>
    <message>
        <source>用户登录</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>立即登录，享受更多便捷服务</source>
        <translation>Войдите, чтобы пользоваться дополнительными услугами</translation>
    </message>
    <message>
        <source>用户名/手机号/邮箱</source>
        <translation>Имя пользователя / телефон / эл. почта</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Входить автоматически</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Запомнить пароль</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>注册账号</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>Восстановить пароль</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Возможно, нет подключения к сети. Проверьте сетевое подключение.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Произошла неизвестная ошибка. Попробуйте отправить ещё раз.</translation>
    </message>
    <message>
        <source>保存的登录信息无法使用,请重新输入密码。</source>
        <translation>Сохранённые данные для входа недействительны. Введите пароль ещё раз.</translation>
    </message>
</context>
<context>
    <name>UserReg</name>
    <message>
        <source>注册账号</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Номер телефона</translation>
    </message>
    <message>
        <source>请输入手机号码</source>
        <translation>Номер телефона</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>4至12位英文字符</source>
        <translation>От 4 до 12 латинских символов</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Повторите пароль</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>2个中文字符或4-40个英文字符</source>
        <translation>2 китайских символа или 4-40 латинских</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>请输入收到的验证码</source>
        <translation>Введите полученный код</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Получить код</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>发送到邮箱</source>
        <translation>Отправить на эл. почту</translation>
    </message>
    <message>
        <source>发送到手机</source>
        <translation>Отправить на телефон</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Возможно, нет подключения к сети. Проверьте сетевое подключение.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Произошла неизвестная ошибка. Попробуйте отправить ещё раз.</translation>
    </message>
    <message>
        <source>用户名长度不符合要求</source>
        <translation>Имя пользователя должно содержать от 4 до 12 символов</translation>
    </message>
    <message>
        <source>密码最少为8位字符</source>
        <translation>Пароль должен содержать не менее 8 символов</translation>
    </message>
    <message>
        <source>两次密码输入不一致,请重新输入!</source>
        <translation>Пароли не совпадают. Введите их ещё раз!</translation>
    </message>
    <message>
        <source>验证码已发送,请注意查收!</source>
        <translation>Код подтверждения отправлен, проверьте сообщения!</translation>
    </message>
    <message>
        <source>注册成功</source>
        <translation>Регистрация выполнена</translation>
    </message>
</context>
<context>
    <name>UserResetPassword</name>
    <message>
        <source>重置密码</source>
        <translation>Сброс пароля</translation>
    </message>
    <message>
        <source>通过手机验证</source>
        <translation>Подтверждение по телефону</translation>
    </message>
    <message>
        <source>通过邮箱验证</source>
        <translation>Подтверждение по эл. почте</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Номер телефона</translation>
    </message>
    <message>
        <source>请输入手机号码</source>
        <translation>Номер телефона</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Введите новый пароль</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Повторите новый пароль</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Возможно, нет подключения к сети. Проверьте сетевое подключение.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Произошла неизвестная ошибка. Попробуйте отправить ещё раз.</translation>
    </message>
    <message>
        <source>向手机发送验证码</source>
        <translation>Отправить код на телефон</translation>
    </message>
    <message>
        <source>向邮箱发送验证码</source>
        <translation>Отправить код на эл. почту</translation>
    </message>
    <message>
        <source>密码最少为8位字符</source>
        <translation>Пароль должен содержать не менее 8 символов</translation>
    </message>
    <message>
        <source>两次密码输入不一致,请重新输入!</source>
        <translation>Пароли не совпадают. Введите их ещё раз!</translation>
    </message>
    <message>
        <source>验证码已发送,请注意查收!</source>
        <translation>Код подтверждения отправлен, проверьте сообщения!</translation>
    </message>
    <message>
        <source>密码重置成功</source>
        <translation>Пароль сброшен</translation>
    </message>
</context>
</TS>
