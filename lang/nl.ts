<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="zh_CN">
<context>
    <name>BulkUpload</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>批量固件上传</source>
        <translation>Firmware per map uploaden</translation>
    </message>
    <message>
        <source>是否为加密的安装文件</source>
        <translation>Versleuteld installatiebestand</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>Bestand bestaat niet</translation>
    </message>
    <message>
        <source>文件过大</source>
        <translation>Bestand te groot</translation>
    </message>
    <message>
        <source>文件不可读</source>
        <translation>Bestand niet leesbaar</translation>
    </message>
    <message>
        <source>上传成功</source>
        <translation>Geüpload</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Uploaden mislukt</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>上传进度</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>正在退出,请稍候...</source>
        <translation>Bezig met afsluiten, even geduld...</translation>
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
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>het bestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>密码打不开此文件</source>
        <translation>het wachtwoord opent het bestand niet</translation>
    </message>
    <message>
        <source>文件中没有数据表 data</source>
        <translation>het bestand bevat geen tabel „data”</translation>
    </message>
    <message>
        <source>车型数据库 %1 无法使用:%2。车型查询将没有结果。</source>
        <translation>De voertuigdatabase %1 kan niet worden gebruikt: %2. Zoeken naar voertuigen levert geen resultaten op.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Melding</translation>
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
        <translation>Bij te werken</translation>
    </message>
    <message>
        <source>已安装</source>
        <translation>Geïnstalleerd</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>可测车型</source>
        <translation>Voertuigen</translation>
    </message>
    <message>
        <source>手册</source>
        <translation>Handleiding</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>软件名称</source>
        <translation>Softwarenaam</translation>
    </message>
    <message>
        <source>软件包</source>
        <translation>Pakket</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>cn</source>
        <translation>cn</translation>
    </message>
    <message>
        <source>一键升级</source>
        <translation>Alles bijwerken</translation>
    </message>
    <message>
        <source>故障码</source>
        <translation>Foutcode</translation>
    </message>
    <message>
        <source>故障描述</source>
        <translation>Foutbeschrijving</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>OEM零件号查询</source>
        <translation>OE-onderdeelnummer</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>品牌</source>
        <translation>Merk</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;OE零件号/印刷号 &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;OE-onderdeelnummer/opdruk &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;市场区域 &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Marktregio &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>车型</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>年款</source>
        <translation>Bouwjaar</translation>
    </message>
    <message>
        <source>特征</source>
        <translation>Kenmerken</translation>
    </message>
    <message>
        <source>学习类型</source>
        <translation>Inleren</translation>
    </message>
    <message>
        <source>传感器厂商</source>
        <translation>Sensorfabrikant</translation>
    </message>
    <message>
        <source>传感器零件号</source>
        <translation>Onderdeelnummer sensor</translation>
    </message>
    <message>
        <source>传感器印刷号</source>
        <translation>Opdruk sensor</translation>
    </message>
    <message>
        <source>品牌车型查询</source>
        <translation>Merk en model</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;年款&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bouwjaar&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;车型&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Model&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;品牌&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Merk&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>A-自学习 S-静态学习 O-OBD学习 C-克隆学习</source>
        <translation>A-Automatisch inleren S-Stationair inleren O-OBD-inleren C-Klonen</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Klantgegevens</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>手机：</source>
        <translation>Telefoon:</translation>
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
        <translation>Opmerkingen:</translation>
    </message>
    <message>
        <source>车型信息</source>
        <translation>Voertuiggegevens</translation>
    </message>
    <message>
        <source>公里数：</source>
        <translation>Kilometerstand:</translation>
    </message>
    <message>
        <source>车牌号：</source>
        <translation>Kenteken:</translation>
    </message>
    <message>
        <source>年款：</source>
        <translation>Bouwjaar:</translation>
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
        <translation>Merk:</translation>
    </message>
    <message>
        <source>车型：</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>胎压信息</source>
        <translation>Bandenspanning</translation>
    </message>
    <message>
        <source>新建行</source>
        <translation>Nieuwe rij</translation>
    </message>
    <message>
        <source>位置(轮胎)</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>ID(Hex)</source>
        <translation>ID (hex)</translation>
    </message>
    <message>
        <source>电池状态</source>
        <translation>Batterij</translation>
    </message>
    <message>
        <source>压强</source>
        <translation>Druk</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>OBD sensor ID(Hex)</source>
        <translation>OBD-ID (hex)</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Registraties</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Naam</translation>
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
        <translation>Bouwjaar</translation>
    </message>
    <message>
        <source>车牌号</source>
        <translation>Kenteken</translation>
    </message>
    <message>
        <source>里程</source>
        <translation>Kilometerstand</translation>
    </message>
    <message>
        <source>VIN码</source>
        <translation>VIN</translation>
    </message>
    <message>
        <source>正在写入设备,请等待写入完成后再关闭.</source>
        <translation>Er wordt naar het apparaat geschreven. Wacht tot het schrijven is voltooid voordat u het venster sluit.</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>安装</source>
        <translation>Installeren</translation>
    </message>
    <message>
        <source>卸载</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>已连接设备</source>
        <translation>Apparaat verbonden</translation>
    </message>
    <message>
        <source>正在下载固件,请稍候...</source>
        <translation>Firmware wordt gedownload, even geduld...</translation>
    </message>
    <message>
        <source>有任务正在进行,请稍候再操作.</source>
        <translation>Er wordt een taak uitgevoerd. Wacht even en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>将要升级软件,是否继续？</source>
        <translation>De software wordt bijgewerkt. Doorgaan?</translation>
    </message>
    <message>
        <source>将要安装软件,是否继续？</source>
        <translation>De software wordt geïnstalleerd. Doorgaan?</translation>
    </message>
    <message>
        <source>固件下载失败</source>
        <translation>Downloaden van firmware mislukt</translation>
    </message>
    <message>
        <source>已更新: %1, 失败: %2</source>
        <translation>Bijgewerkt: %1, mislukt: %2</translation>
    </message>
    <message>
        <source>设备已断开,其余安装已取消</source>
        <translation>De verbinding met het apparaat is verbroken, de overige installaties zijn geannuleerd</translation>
    </message>
    <message>
        <source>将要卸载软件,是否继续？</source>
        <translation>De software wordt verwijderd. Doorgaan?</translation>
    </message>
    <message>
        <source>有可更新的BOOT版本,是否更新?</source>
        <translation>Er is een nieuwere bootversie beschikbaar. Nu bijwerken?</translation>
    </message>
    <message>
        <source>是否保存本次打印记录</source>
        <translation>Deze afdrukregistratie opslaan</translation>
    </message>
    <message>
        <source>本次打印记录未能保存：%1</source>
        <translation>De afdrukregistratie is niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>无法读取设备序列号,请重新连接设备</source>
        <translation>Het serienummer van het apparaat kan niet worden gelezen, sluit het apparaat opnieuw aan</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>刷入flash成功</source>
        <translation>Flashgeheugen met succes beschreven</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>设备没有序列号,不向服务器请求软件列表</source>
        <translation>Het apparaat heeft geen serienummer, de applicatielijst wordt niet bij de server opgevraagd</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>het bestand is beschadigd</translation>
    </message>
    <message>
        <source>车型数据库 %1 已损坏:部分数据无法读取。读取不全的列表和查询结果将不显示。</source>
        <translation>De voertuigdatabase %1 is beschadigd: een deel van de gegevens kan niet worden gelezen. Lijsten en resultaten die niet volledig kunnen worden gelezen, worden niet getoond.</translation>
    </message>
    <message>
        <source>记录数据库正被其他程序使用，现在无法读取打印记录，请稍后再试。</source>
        <translation>De registratiedatabase wordt door een ander programma gebruikt, waardoor de afdrukregistraties nu niet kunnen worden gelezen. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>打印记录无法读取：%1</source>
        <translation>De afdrukregistraties kunnen niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>本次打印记录已保存，但打印记录无法读取：%1</source>
        <translation>De afdrukregistratie is opgeslagen, maar de afdrukregistraties kunnen niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>记录数据库正被其他程序使用，本次打印记录未能保存。填写的内容仍保留，请稍后再试。</source>
        <translation>De registratiedatabase wordt door een ander programma gebruikt, waardoor deze afdrukregistratie niet is opgeslagen. De ingevoerde gegevens blijven bewaard; probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>设备没有应答,请稍后重试</source>
        <translation>Het apparaat heeft niet geantwoord, probeer het later opnieuw</translation>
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
        <translation>Beheer van firmware voor Pellix</translation>
    </message>
    <message>
        <source>上传固件</source>
        <translation>Firmware uploaden</translation>
    </message>
    <message>
        <source>批量上传</source>
        <translation>Map uploaden</translation>
    </message>
    <message>
        <source>按目录刷新</source>
        <translation>Vernieuwen per map</translation>
    </message>
    <message>
        <source>按名称刷新</source>
        <translation>Vernieuwen per naam</translation>
    </message>
    <message>
        <source>软件名称</source>
        <translation>Softwarenaam</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>上传日期</source>
        <translation>Geüpload op</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>将要删除固件,是否继续？</source>
        <translation>De firmware wordt verwijderd. Doorgaan?</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Map kiezen</translation>
    </message>
</context>
<context>
    <name>OptGuide</name>
    <message>
        <source>操作指引</source>
        <translation>Instructies</translation>
    </message>
    <message>
        <source>下次不提醒</source>
        <translation>Niet meer tonen</translation>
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
        <translation>Sluit eerst het apparaat aan</translation>
    </message>
    <message>
        <source>正在擦除,请等候...</source>
        <translation>Geheugen wordt gewist, even geduld...</translation>
    </message>
    <message>
        <source>安装软件成功</source>
        <translation>Software met succes geïnstalleerd</translation>
    </message>
    <message>
        <source>安装软件失败</source>
        <translation>Installatie van software mislukt</translation>
    </message>
    <message>
        <source>烧写成功</source>
        <translation>Met succes geschreven</translation>
    </message>
    <message>
        <source>烧写失败</source>
        <translation>Schrijven mislukt</translation>
    </message>
    <message>
        <source>卸载失败</source>
        <translation>Verwijderen mislukt</translation>
    </message>
    <message>
        <source>文件太短,不能烧写</source>
        <translation>Het bestand is te kort om te schrijven</translation>
    </message>
    <message>
        <source>擦除失败,终止安装</source>
        <translation>Wissen mislukt, installatie afgebroken</translation>
    </message>
    <message>
        <source>烧写中,请保持设备连接</source>
        <translation>Bezig met schrijven, houd het apparaat aangesloten</translation>
    </message>
    <message>
        <source>擦除失败,更新被终止</source>
        <translation>Wissen mislukt, bijwerken afgebroken</translation>
    </message>
    <message>
        <source>更新中,请保持设备连接</source>
        <translation>Bezig met bijwerken, houd het apparaat aangesloten</translation>
    </message>
    <message>
        <source>设备正忙,烧写未开始</source>
        <translation>Het apparaat is bezet, het schrijven is niet gestart</translation>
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
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>验证码不正确</source>
        <translation>Onjuiste verificatiecode</translation>
    </message>
    <message>
        <source>未找到验证码</source>
        <translation>Verificatiecode niet gevonden</translation>
    </message>
    <message>
        <source>user_secret不正确</source>
        <translation>Onjuiste gebruikerssleutel</translation>
    </message>
    <message>
        <source>验证码已过期</source>
        <translation>De verificatiecode is verlopen</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>Systeemfout</translation>
    </message>
    <message>
        <source>APPLICATION_TYPE错误</source>
        <translation>Onjuist applicatietype</translation>
    </message>
    <message>
        <source>VERIFY_TYPE错误</source>
        <translation>Onjuist verificatietype</translation>
    </message>
    <message>
        <source>发送信息失败</source>
        <translation>Het bericht kon niet worden verzonden</translation>
    </message>
    <message>
        <source>LIMITED_REQUESTS</source>
        <translation>Te veel verzoeken</translation>
    </message>
    <message>
        <source>LIMITED_RESUBMIT</source>
        <translation>Te vaak verzonden</translation>
    </message>
    <message>
        <source>不可信的手机号</source>
        <translation>Mobiel nummer is niet vertrouwd</translation>
    </message>
    <message>
        <source>不可信的邮箱地址</source>
        <translation>E-mailadres is niet vertrouwd</translation>
    </message>
    <message>
        <source>用户名不正确</source>
        <translation>Onjuiste gebruikersnaam</translation>
    </message>
    <message>
        <source>姓名不正确</source>
        <translation>Onjuiste naam</translation>
    </message>
    <message>
        <source>地区代码不正确</source>
        <translation>Onjuiste regiocode</translation>
    </message>
    <message>
        <source>手机号码不正确</source>
        <translation>Onjuist mobiel nummer</translation>
    </message>
    <message>
        <source>邮箱不正确</source>
        <translation>Onjuist e-mailadres</translation>
    </message>
    <message>
        <source>密码不正确</source>
        <translation>Ongeldig wachtwoord</translation>
    </message>
    <message>
        <source>两次密码不一致</source>
        <translation>De twee wachtwoorden komen niet overeen</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (COUNTRY)</source>
        <translation>Onjuiste indeling (land)</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (PROVINCE)</source>
        <translation>Onjuiste indeling (provincie)</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (CITY)</source>
        <translation>Onjuiste indeling (plaats)</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (ADDRESS)</source>
        <translation>Onjuiste indeling (adres)</translation>
    </message>
    <message>
        <source>用户名已被注册使用</source>
        <translation>De gebruikersnaam is al geregistreerd</translation>
    </message>
    <message>
        <source>手机号码已被注册使用</source>
        <translation>Het mobiele nummer is al geregistreerd</translation>
    </message>
    <message>
        <source>邮箱已被注册使用</source>
        <translation>Het e-mailadres is al geregistreerd</translation>
    </message>
    <message>
        <source>DEVICETYPE不正确</source>
        <translation>Onjuist type apparaat</translation>
    </message>
    <message>
        <source>设备在服务端不存在</source>
        <translation>Het apparaat bestaat niet op de server</translation>
    </message>
    <message>
        <source>设备已绑定其他用户</source>
        <translation>Het apparaat is gekoppeld aan een andere gebruiker</translation>
    </message>
    <message>
        <source>NOT_BINDING_THIS_DEVICE</source>
        <translation>Dit apparaat is niet gekoppeld</translation>
    </message>
    <message>
        <source>NEW_PASSWORD_FORMAT_WRONG</source>
        <translation>Het nieuwe wachtwoord heeft een onjuiste indeling</translation>
    </message>
    <message>
        <source>PASSWORD_NOT_CHANGE</source>
        <translation>Het wachtwoord is niet gewijzigd</translation>
    </message>
    <message>
        <source>LACK_PARAMS</source>
        <translation>Ontbrekende parameters</translation>
    </message>
    <message>
        <source>账号不存在</source>
        <translation>Het account bestaat niet</translation>
    </message>
    <message>
        <source>ALREADY_LOGIN</source>
        <translation>Al aangemeld</translation>
    </message>
    <message>
        <source>DUPLICATE_LOGIN</source>
        <translation>Elders aangemeld</translation>
    </message>
    <message>
        <source>账户已禁用</source>
        <translation>Het account is uitgeschakeld</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Onjuist wachtwoord</translation>
    </message>
    <message>
        <source>NOT_LOGIN</source>
        <translation>Niet aangemeld</translation>
    </message>
    <message>
        <source>ACCOUNT_MODE_IS_ON</source>
        <translation>Accountmodus is ingeschakeld</translation>
    </message>
    <message>
        <source>NOT_ACCOUNT_MODE</source>
        <translation>Niet in accountmodus</translation>
    </message>
    <message>
        <source>获取验证码失败</source>
        <translation>De verificatiecode kon niet worden opgehaald</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (REALNAME)</source>
        <translation>Onjuiste indeling (volledige naam)</translation>
    </message>
    <message>
        <source>REALNAME_NOT_CHANGE</source>
        <translation>De volledige naam is niet gewijzigd</translation>
    </message>
    <message>
        <source>COUNTRY_NOT_CHANGE</source>
        <translation>Het land is niet gewijzigd</translation>
    </message>
    <message>
        <source>PROVINCE_NOT_CHANGE</source>
        <translation>De provincie is niet gewijzigd</translation>
    </message>
    <message>
        <source>CITY_NOT_CHANGE</source>
        <translation>De plaats is niet gewijzigd</translation>
    </message>
    <message>
        <source>ADDRESS_NOT_CHANGE</source>
        <translation>Het adres is niet gewijzigd</translation>
    </message>
    <message>
        <source>UNDETECTED_MODIFILES</source>
        <translation>Geen wijziging gevonden</translation>
    </message>
    <message>
        <source>NOT_REMOVE_BOUND_DEVICES</source>
        <translation>Gekoppelde apparaten kunnen niet worden verwijderd</translation>
    </message>
    <message>
        <source>CONTENT_TYPE_ERROR</source>
        <translation>Onjuist inhoudstype</translation>
    </message>
    <message>
        <source>DEVICESN不正确</source>
        <translation>Onjuist serienummer van apparaat</translation>
    </message>
    <message>
        <source>设备不存在</source>
        <translation>Het apparaat bestaat niet</translation>
    </message>
    <message>
        <source>DESCRIPTION不正确</source>
        <translation>Onjuiste beschrijving</translation>
    </message>
    <message>
        <source>CONTACT不正确</source>
        <translation>Onjuist contact</translation>
    </message>
    <message>
        <source>UNSUPPORTED_ENCODING</source>
        <translation>Codering wordt niet ondersteund</translation>
    </message>
    <message>
        <source>SIZE_LIMIT_EXCEEDED</source>
        <translation>Maximale grootte overschreden</translation>
    </message>
    <message>
        <source>UNSUPPORTED_FILE_TYPE</source>
        <translation>Bestandstype wordt niet ondersteund</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>链接解析错误,若重新尝试失败请联系开发商.</source>
        <translation>Fout bij het omzetten van het adres. Neem contact op met de fabrikant als een nieuwe poging ook mislukt.</translation>
    </message>
    <message>
        <source>连接服务器失败,检查网络或稍后重试.</source>
        <translation>Verbinding met de server mislukt. Controleer het netwerk of probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>软件签名错误</source>
        <translation>Onjuiste handtekening van de software</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>中国</source>
        <translation>China</translation>
    </message>
    <message>
        <source>美国</source>
        <translation>VS</translation>
    </message>
    <message>
        <source>欧洲</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>日本</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>韩国</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>澳大利亚</source>
        <translation>Australië</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>lang</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>等待</source>
        <translation>Wachten</translation>
    </message>
</context>
<context>
    <name>RepTargetFile</name>
    <message>
        <source>磁盘空间已满</source>
        <translation>De schijf is vol</translation>
    </message>
    <message>
        <source>超出磁盘配额</source>
        <translation>Het schijfquotum is op</translation>
    </message>
    <message>
        <source>文件超出允许的大小</source>
        <translation>Het bestand is groter dan toegestaan</translation>
    </message>
    <message>
        <source>磁盘读写出错</source>
        <translation>De schijf meldt een fout bij lezen of schrijven</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>Er is geen schrijfrecht</translation>
    </message>
    <message>
        <source>磁盘是只读的</source>
        <translation>De schijf is alleen-lezen</translation>
    </message>
    <message>
        <source>文件夹不存在</source>
        <translation>De map bestaat niet</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>De bestandsnaam is te lang</translation>
    </message>
    <message>
        <source>是一个文件夹</source>
        <translation>Het is een map</translation>
    </message>
    <message>
        <source>链接层数过多或链接成环</source>
        <translation>De koppelingen zijn te diep genest of vormen een lus</translation>
    </message>
    <message>
        <source>写入出错(错误码 %1)</source>
        <translation>Schrijffout (code %1)</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>Het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>文件未完整写入</source>
        <translation>Het bestand is niet volledig geschreven</translation>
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
        <translation>Terug</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>车辆诊断报告</source>
        <translation>Voertuigdiagnoserapport</translation>
    </message>
    <message>
        <source>操作日期</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>车辆信息</source>
        <translation>Voertuiggegevens</translation>
    </message>
    <message>
        <source>品牌</source>
        <translation>Merk</translation>
    </message>
    <message>
        <source>车型</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>年款</source>
        <translation>Bwj.</translation>
    </message>
    <message>
        <source>车牌号</source>
        <translation>Kenteken</translation>
    </message>
    <message>
        <source>公里数</source>
        <translation>Km-stand</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Opmerkingen</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Klantgegevens</translation>
    </message>
    <message>
        <source>2025-10-28</source>
        <translation>2025-10-28</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Naam</translation>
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
        <translation>Bandenspanning</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>ID(Hex)</source>
        <translation>ID (hex)</translation>
    </message>
    <message>
        <source>OBD ID(Hex)</source>
        <translation>OBD-ID (hex)</translation>
    </message>
    <message>
        <source>压强</source>
        <translation>Druk</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>电池状态</source>
        <translation>Batterij</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>pdf-bestanden (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>公式不能在另一公式运行时计算</source>
        <translation>Een formule kan niet worden berekend terwijl een andere wordt uitgevoerd</translation>
    </message>
    <message>
        <source>报表的脚本运行时间已用完</source>
        <translation>De tijd voor de scripts van het rapport is op</translation>
    </message>
    <message>
        <source>公式运行超过时间限制</source>
        <translation>De formule heeft de tijdslimiet overschreden</translation>
    </message>
    <message>
        <source>报表正在生成中,请稍候再试</source>
        <translation>Er wordt een rapport gemaakt, probeer het zo opnieuw</translation>
    </message>
    <message>
        <source>没有可用的打印机</source>
        <translation>Geen printer beschikbaar</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als pdf</translation>
    </message>
    <message>
        <source>Save as HTML</source>
        <translation>Opslaan als HTML</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>pdf-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>HTML Files (*.html)</source>
        <translation>HTML-bestanden (*.html)</translation>
    </message>
    <message>
        <source>PDF文件 %1 未能写入: %2</source>
        <translation>Het pdf-bestand %1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>HTML文件 %1 未能写入: %2</source>
        <translation>Het HTML-bestand %1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>报表模板没有页面</source>
        <translation>Het rapportsjabloon bevat geen pagina&apos;s</translation>
    </message>
    <message>
        <source>无法开始绘制报表</source>
        <translation>Het tekenen van het rapport kan niet beginnen</translation>
    </message>
    <message>
        <source>报表输出失败</source>
        <translation>De uitvoer van het rapport is mislukt</translation>
    </message>
    <message>
        <source>报表没有可打印的页面</source>
        <translation>Het rapport bevat geen pagina met een afdrukbaar gebied</translation>
    </message>
    <message>
        <source>PDF文件 %1 已保存,但无法启动查看程序</source>
        <translation>Het pdf-bestand %1 is opgeslagen, maar er kon geen weergaveprogramma worden gestart</translation>
    </message>
    <message>
        <source>HTML文件 %1 已保存,但无法启动查看程序</source>
        <translation>Het HTML-bestand %1 is opgeslagen, maar er kon geen weergaveprogramma worden gestart</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>所选页码范围内没有页面</source>
        <translation>Er valt geen pagina in het gekozen paginabereik</translation>
    </message>
</context>
<context>
    <name>SQLiteCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>Fout bij het openen van de database</translation>
    </message>
    <message>
        <source>Invalid password. Maybe cipher not match?</source>
        <translation>Ongeldig wachtwoord. Komt de versleuteling niet overeen?</translation>
    </message>
    <message>
        <source>Cannot create password. Maybe it is encrypted?</source>
        <translation>Kan geen wachtwoord instellen. Is de database al versleuteld?</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>Fout bij het sluiten van de database</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Kan transactie niet starten</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Kan transactie niet vastleggen</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Kan transactie niet terugdraaien</translation>
    </message>
</context>
<context>
    <name>SQLiteResult</name>
    <message>
        <source>Unable to fetch row</source>
        <translation>Kan rij niet ophalen</translation>
    </message>
    <message>
        <source>No query</source>
        <translation>Geen query</translation>
    </message>
    <message>
        <source>Unable to execute statement</source>
        <translation>Kan instructie niet uitvoeren</translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation>Kan niet meerdere instructies tegelijk uitvoeren</translation>
    </message>
    <message>
        <source>Unable to reset statement</source>
        <translation>Kan instructie niet terugzetten</translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation>Aantal parameters komt niet overeen</translation>
    </message>
    <message>
        <source>Unable to bind parameters</source>
        <translation>Kan parameters niet binden</translation>
    </message>
</context>
<context>
    <name>SettingDlg</name>
    <message>
        <source>设置</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Chinese(简体中文)</source>
        <translation>Chinees (简体中文)</translation>
    </message>
    <message>
        <source>Chinese(繁體中文)</source>
        <translation>Chinees (繁體中文)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Pools</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Tsjechisch</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Nederlands</translation>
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
        <translation>Bezig met initialiseren, even geduld...</translation>
    </message>
</context>
<context>
    <name>String</name>
    <message>
        <source>中国 +86</source>
        <translation>China +86</translation>
    </message>
    <message>
        <source>美国 +1</source>
        <translation>Verenigde Staten +1</translation>
    </message>
    <message>
        <source>加拿大 +1</source>
        <translation>Canada +1</translation>
    </message>
    <message>
        <source>英国 +44</source>
        <translation>Verenigd Koninkrijk +44</translation>
    </message>
    <message>
        <source>德国 +49</source>
        <translation>Duitsland +49</translation>
    </message>
    <message>
        <source>法国 +33</source>
        <translation>Frankrijk +33</translation>
    </message>
    <message>
        <source>荷兰 +31</source>
        <translation>Nederland +31</translation>
    </message>
    <message>
        <source>比利时 +32</source>
        <translation>België +32</translation>
    </message>
    <message>
        <source>意大利 +39</source>
        <translation>Italië +39</translation>
    </message>
    <message>
        <source>西班牙 +34</source>
        <translation>Spanje +34</translation>
    </message>
    <message>
        <source>葡萄牙 +351</source>
        <translation>Portugal +351</translation>
    </message>
    <message>
        <source>匈牙利 +36</source>
        <translation>Hongarije +36</translation>
    </message>
    <message>
        <source>波兰 +48</source>
        <translation>Polen +48</translation>
    </message>
    <message>
        <source>捷克 +420</source>
        <translation>Tsjechië +420</translation>
    </message>
    <message>
        <source>瑞典 +46</source>
        <translation>Zweden +46</translation>
    </message>
    <message>
        <source>挪威 +47</source>
        <translation>Noorwegen +47</translation>
    </message>
    <message>
        <source>丹麦 +45</source>
        <translation>Denemarken +45</translation>
    </message>
    <message>
        <source>芬兰 +358</source>
        <translation>Finland +358</translation>
    </message>
    <message>
        <source>奥地利 +43</source>
        <translation>Oostenrijk +43</translation>
    </message>
    <message>
        <source>瑞士 +41</source>
        <translation>Zwitserland +41</translation>
    </message>
    <message>
        <source>俄罗斯 +7</source>
        <translation>Rusland +7</translation>
    </message>
    <message>
        <source>土耳其 +90</source>
        <translation>Turkije +90</translation>
    </message>
    <message>
        <source>日本 +81</source>
        <translation>Japan +81</translation>
    </message>
    <message>
        <source>韩国 +82</source>
        <translation>Zuid-Korea +82</translation>
    </message>
    <message>
        <source>新加坡 +65</source>
        <translation>Singapore +65</translation>
    </message>
    <message>
        <source>马来西亚 +60</source>
        <translation>Maleisië +60</translation>
    </message>
    <message>
        <source>泰国 +66</source>
        <translation>Thailand +66</translation>
    </message>
    <message>
        <source>印度 +91</source>
        <translation>India +91</translation>
    </message>
    <message>
        <source>澳大利亚 +61</source>
        <translation>Australië +61</translation>
    </message>
    <message>
        <source>新西兰 +64</source>
        <translation>Nieuw-Zeeland +64</translation>
    </message>
    <message>
        <source>巴西 +55</source>
        <translation>Brazilië +55</translation>
    </message>
    <message>
        <source>墨西哥 +52</source>
        <translation>Mexico +52</translation>
    </message>
    <message>
        <source>南非 +27</source>
        <translation>Zuid-Afrika +27</translation>
    </message>
    <message>
        <source>阿联酋 +971</source>
        <translation>Verenigde Arabische Emiraten +971</translation>
    </message>
</context>
<context>
    <name>UPDATE</name>
    <message>
        <source>更新助手</source>
        <translation>Update-assistent</translation>
    </message>
    <message>
        <source>正在获取文件信息</source>
        <translation>Bestandsinformatie wordt opgehaald</translation>
    </message>
    <message>
        <source>正在连接服务器...</source>
        <translation>Verbinding maken met de server...</translation>
    </message>
    <message>
        <source>更新过程中请暂时不要使用%1软件并保持网络畅通</source>
        <translation>Gebruik de software %1 niet tijdens het bijwerken en houd de netwerkverbinding in stand</translation>
    </message>
    <message>
        <source>已是最新版本，没有可更新文件</source>
        <translation>De nieuwste versie is al geïnstalleerd, er zijn geen bestanden bij te werken</translation>
    </message>
    <message>
        <source>%1个文件更新失败</source>
        <translation>Niet bijgewerkte bestanden: %1</translation>
    </message>
    <message>
        <source>更新完成，但部份文件更新失败，请稍候再次更新！</source>
        <translation>Het bijwerken is voltooid, maar sommige bestanden konden niet worden bijgewerkt. Werk later opnieuw bij!</translation>
    </message>
    <message>
        <source>更新完成，程序即将重新启动</source>
        <translation>Het bijwerken is voltooid, het programma wordt zo opnieuw gestart</translation>
    </message>
    <message>
        <source>服务器连接失败</source>
        <translation>Verbinding met de server mislukt</translation>
    </message>
    <message>
        <source>服务器连接失败，请检查网络！</source>
        <translation>Verbinding met de server mislukt, controleer het netwerk!</translation>
    </message>
    <message>
        <source>正在更新</source>
        <translation>Bezig met bijwerken</translation>
    </message>
    <message>
        <source>正在更新，请稍候......</source>
        <translation>Bezig met bijwerken, even geduld...</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>通信发生错误</source>
        <translation>Communicatiefout</translation>
    </message>
    <message>
        <source>文件检索</source>
        <translation>Bestanden zoeken</translation>
    </message>
    <message>
        <source>正在获取更新文件信息...</source>
        <translation>Informatie over de bij te werken bestanden wordt opgehaald...</translation>
    </message>
    <message>
        <source>网络通信出现故障，下载终止了.</source>
        <translation>De netwerkverbinding is verstoord, het downloaden is afgebroken.</translation>
    </message>
    <message>
        <source>更新文件清单不安全或无效，已拒绝更新</source>
        <translation>De lijst met updatebestanden is onveilig of ongeldig, het bijwerken is geweigerd</translation>
    </message>
    <message>
        <source>更新助手已在运行</source>
        <translation>De update-assistent is al actief</translation>
    </message>
    <message>
        <source>正在更新中,是否终止并退出?</source>
        <translation>Het bijwerken is bezig. Afbreken en afsluiten?</translation>
    </message>
    <message>
        <source>可更新文件数量：%1</source>
        <translation>Bij te werken bestanden: %1</translation>
    </message>
    <message>
        <source>%1文件校验失败</source>
        <translation>Controle van bestand mislukt: %1</translation>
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
        <translation>Firmware uploaden</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>更新日志</source>
        <translation>Wijzigingslogboek</translation>
    </message>
    <message>
        <source>是否为加密的安装文件</source>
        <translation>Versleuteld installatiebestand</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>固件 (*.aut *.bin)</source>
        <translation>Firmware (*.aut *.bin)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>请先选择要上传的固件</source>
        <translation>Kies eerst de firmware die u wilt uploaden</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>Het bestand bestaat niet</translation>
    </message>
    <message>
        <source>文件过大了，可能不是固件。</source>
        <translation>Het bestand is te groot, het is waarschijnlijk geen firmware.</translation>
    </message>
    <message>
        <source>读取固件失败。</source>
        <translation>De firmware kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>固件上传失败了</source>
        <translation>Het uploaden van de firmware is mislukt</translation>
    </message>
</context>
<context>
    <name>UpdateInfo</name>
    <message>
        <source>更新日志</source>
        <translation>Versie-informatie</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Nu bijwerken</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>/vavezoz/update/ver/UpdatelogCn.txt</source>
        <translation>/vavezoz/update/ver/UpdatelogNl.txt</translation>
    </message>
</context>
<context>
    <name>UpdateLog</name>
    <message>
        <source>Dialog</source>
        <translation>Informatie over de update</translation>
    </message>
    <message>
        <source>更新说明</source>
        <translation>Toelichting bij de update</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>账号信息</source>
        <translation>Accountgegevens</translation>
    </message>
    <message>
        <source>绑定设备</source>
        <translation>Apparaat koppelen</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>设备类型</source>
        <translation>Type apparaat</translation>
    </message>
    <message>
        <source>设备SN</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Het netwerk is mogelijk niet bereikbaar. Controleer uw verbinding.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Er is een onbekende fout opgetreden. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>用户数据异常</source>
        <translation>De accountgegevens zijn ongeldig</translation>
    </message>
    <message>
        <source>用户名:%1</source>
        <translation>Gebruikersnaam: %1</translation>
    </message>
    <message>
        <source>手机号:%1</source>
        <translation>Mobiel nummer: %1</translation>
    </message>
    <message>
        <source>解绑</source>
        <translation>Ontkoppelen</translation>
    </message>
    <message>
        <source>绑定成功</source>
        <translation>Apparaat gekoppeld</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>将会解绑设备%1，是否继续？</source>
        <translation>Het apparaat %1 wordt ontkoppeld. Doorgaan?</translation>
    </message>
    <message>
        <source>解绑成功</source>
        <translation>Apparaat ontkoppeld</translation>
    </message>
    <message>
        <source>用户名：a</source>
        <translation>Gebruikersnaam: a</translation>
    </message>
    <message>
        <source>无法读取设备序列号,请重新连接设备</source>
        <translation>Het serienummer van het apparaat kan niet worden gelezen, sluit het apparaat opnieuw aan</translation>
    </message>
</context>
<context>
    <name>UserManage</name>
    <message>
        <source>用户登录</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>立即登录，享受更多便捷服务</source>
        <translation>Meld u nu aan voor meer handige diensten</translation>
    </message>
    <message>
        <source>用户名/手机号/邮箱</source>
        <translation>Gebruikersnaam, telefoon of e-mail</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Automatisch aanmelden</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Wachtwoord onthouden</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>注册账号</source>
        <translation>Registreren</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>Wachtwoord vergeten</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Het netwerk is mogelijk niet bereikbaar. Controleer uw verbinding.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Er is een onbekende fout opgetreden. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>保存的登录信息无法使用,请重新输入密码。</source>
        <translation>De opgeslagen aanmeldgegevens kunnen niet worden gebruikt. Voer uw wachtwoord opnieuw in.</translation>
    </message>
</context>
<context>
    <name>UserReg</name>
    <message>
        <source>注册账号</source>
        <translation>Account registreren</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Mobiel nummer</translation>
    </message>
    <message>
        <source>请输入手机号码</source>
        <translation>Mobiel nummer</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>4至12位英文字符</source>
        <translation>4 tot 12 Latijnse tekens</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Voer een wachtwoord in</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Herhaal het wachtwoord</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>2个中文字符或4-40个英文字符</source>
        <translation>2 Chinese of 4 tot 40 Latijnse tekens</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>请输入收到的验证码</source>
        <translation>Voer de ontvangen code in</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Code aanvragen</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>发送到邮箱</source>
        <translation>Per e-mail verzenden</translation>
    </message>
    <message>
        <source>发送到手机</source>
        <translation>Per sms verzenden</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Het netwerk is mogelijk niet bereikbaar. Controleer uw verbinding.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Er is een onbekende fout opgetreden. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>用户名长度不符合要求</source>
        <translation>De gebruikersnaam moet 4 tot 12 tekens lang zijn</translation>
    </message>
    <message>
        <source>密码最少为8位字符</source>
        <translation>Het wachtwoord moet minstens 8 tekens lang zijn</translation>
    </message>
    <message>
        <source>两次密码输入不一致,请重新输入!</source>
        <translation>De wachtwoorden komen niet overeen. Voer ze opnieuw in!</translation>
    </message>
    <message>
        <source>验证码已发送,请注意查收!</source>
        <translation>De verificatiecode is verzonden. Controleer uw berichten!</translation>
    </message>
    <message>
        <source>注册成功</source>
        <translation>Registratie voltooid</translation>
    </message>
</context>
<context>
    <name>UserResetPassword</name>
    <message>
        <source>重置密码</source>
        <translation>Wachtwoord opnieuw instellen</translation>
    </message>
    <message>
        <source>通过手机验证</source>
        <translation>Verifiëren per sms</translation>
    </message>
    <message>
        <source>通过邮箱验证</source>
        <translation>Verifiëren per e-mail</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Mobiel nummer</translation>
    </message>
    <message>
        <source>请输入手机号码</source>
        <translation>Mobiel nummer</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Voer een nieuw wachtwoord in</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Herhaal het nieuwe wachtwoord</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Het netwerk is mogelijk niet bereikbaar. Controleer uw verbinding.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Er is een onbekende fout opgetreden. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>向手机发送验证码</source>
        <translation>Code per sms verzenden</translation>
    </message>
    <message>
        <source>向邮箱发送验证码</source>
        <translation>Code per e-mail verzenden</translation>
    </message>
    <message>
        <source>密码最少为8位字符</source>
        <translation>Het wachtwoord moet minstens 8 tekens lang zijn</translation>
    </message>
    <message>
        <source>两次密码输入不一致,请重新输入!</source>
        <translation>De wachtwoorden komen niet overeen. Voer ze opnieuw in!</translation>
    </message>
    <message>
        <source>验证码已发送,请注意查收!</source>
        <translation>De verificatiecode is verzonden. Controleer uw berichten!</translation>
    </message>
    <message>
        <source>密码重置成功</source>
        <translation>Uw wachtwoord is opnieuw ingesteld</translation>
    </message>
</context>
</TS>
