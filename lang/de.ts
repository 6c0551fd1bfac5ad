<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>BulkUpload</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>批量固件上传</source>
        <translation>Mehrere Firmware-Dateien hochladen</translation>
    </message>
    <message>
        <source>是否为加密的安装文件</source>
        <translation>Verschlüsselte Installationsdatei</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>文件过大</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>文件不可读</source>
        <translation>Datei nicht lesbar</translation>
    </message>
    <message>
        <source>上传成功</source>
        <translation>Hochgeladen</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Hochladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>上传进度</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>正在退出,请稍候...</source>
        <translation>Wird beendet, bitte warten...</translation>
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
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>密码打不开此文件</source>
        <translation>das Passwort öffnet die Datei nicht</translation>
    </message>
    <message>
        <source>文件中没有数据表 data</source>
        <translation>die Datei enthält keine Tabelle „data“</translation>
    </message>
    <message>
        <source>车型数据库 %1 无法使用:%2。车型查询将没有结果。</source>
        <translation>Die Fahrzeugdatenbank %1 kann nicht verwendet werden: %2. Die Fahrzeugsuche liefert keine Ergebnisse.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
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
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>已安装</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>可测车型</source>
        <translation>Fahrzeuge</translation>
    </message>
    <message>
        <source>手册</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>软件名称</source>
        <translation>Softwarename</translation>
    </message>
    <message>
        <source>软件包</source>
        <translation>Paket</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>cn</source>
        <translation>cn</translation>
    </message>
    <message>
        <source>一键升级</source>
        <translation>Alle aktualisieren</translation>
    </message>
    <message>
        <source>故障码</source>
        <translation>Fehlercode</translation>
    </message>
    <message>
        <source>故障描述</source>
        <translation>Fehlerbeschreibung</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>OEM零件号查询</source>
        <translation>OE-Teilenummer</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>品牌</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;OE零件号/印刷号 &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;OE-Teilenummer/Aufdruck &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;市场区域 &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Marktregion &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>车型</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>年款</source>
        <translation>Baujahr</translation>
    </message>
    <message>
        <source>特征</source>
        <translation>Merkmale</translation>
    </message>
    <message>
        <source>学习类型</source>
        <translation>Anlernen</translation>
    </message>
    <message>
        <source>传感器厂商</source>
        <translation>Sensorhersteller</translation>
    </message>
    <message>
        <source>传感器零件号</source>
        <translation>Sensor-Teilenummer</translation>
    </message>
    <message>
        <source>传感器印刷号</source>
        <translation>Sensor-Aufdruck</translation>
    </message>
    <message>
        <source>品牌车型查询</source>
        <translation>Marke und Modell</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;年款&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Baujahr&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;车型&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modell&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;品牌&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Marke&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>A-自学习 S-静态学习 O-OBD学习 C-克隆学习</source>
        <translation>A-Automatisch S-Stationär O-Über OBD C-Klonen</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Kundendaten</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>手机：</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Bemerkungen:</translation>
    </message>
    <message>
        <source>车型信息</source>
        <translation>Fahrzeugdaten</translation>
    </message>
    <message>
        <source>公里数：</source>
        <translation>Kilometerstand:</translation>
    </message>
    <message>
        <source>车牌号：</source>
        <translation>Kennzeichen:</translation>
    </message>
    <message>
        <source>年款：</source>
        <translation>Baujahr:</translation>
    </message>
    <message>
        <source>操作日期：</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>VIN：</source>
        <translation>FIN:</translation>
    </message>
    <message>
        <source>品牌：</source>
        <translation>Marke:</translation>
    </message>
    <message>
        <source>车型：</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>胎压信息</source>
        <translation>Reifendruck</translation>
    </message>
    <message>
        <source>新建行</source>
        <translation>Neue Zeile</translation>
    </message>
    <message>
        <source>位置(轮胎)</source>
        <translation>Reifen</translation>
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
        <translation>Batterie</translation>
    </message>
    <message>
        <source>压强</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>OBD sensor ID(Hex)</source>
        <translation>OBD-ID (hex)</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>操作日期</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>年份</source>
        <translation>Baujahr</translation>
    </message>
    <message>
        <source>车牌号</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>里程</source>
        <translation>Kilometerstand</translation>
    </message>
    <message>
        <source>VIN码</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>正在写入设备,请等待写入完成后再关闭.</source>
        <translation>Daten werden auf das Gerät geschrieben. Bitte warten Sie, bis der Schreibvorgang abgeschlossen ist, bevor Sie das Fenster schließen.</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>安装</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>卸载</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>已连接设备</source>
        <translation>Gerät verbunden</translation>
    </message>
    <message>
        <source>正在下载固件,请稍候...</source>
        <translation>Firmware wird heruntergeladen, bitte warten...</translation>
    </message>
    <message>
        <source>有任务正在进行,请稍候再操作.</source>
        <translation>Ein Vorgang läuft. Bitte warten Sie und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>将要升级软件,是否继续？</source>
        <translation>Die Software wird aktualisiert. Fortfahren?</translation>
    </message>
    <message>
        <source>将要安装软件,是否继续？</source>
        <translation>Die Software wird installiert. Fortfahren?</translation>
    </message>
    <message>
        <source>固件下载失败</source>
        <translation>Herunterladen der Firmware fehlgeschlagen</translation>
    </message>
    <message>
        <source>已更新: %1, 失败: %2</source>
        <translation>Aktualisiert: %1, fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>设备已断开,其余安装已取消</source>
        <translation>Die Verbindung zum Gerät wurde getrennt, die übrigen Installationen wurden abgebrochen</translation>
    </message>
    <message>
        <source>将要卸载软件,是否继续？</source>
        <translation>Die Software wird deinstalliert. Fortfahren?</translation>
    </message>
    <message>
        <source>有可更新的BOOT版本,是否更新?</source>
        <translation>Eine neuere Boot-Version ist verfügbar. Jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>是否保存本次打印记录</source>
        <translation>Diesen Druckeintrag speichern</translation>
    </message>
    <message>
        <source>本次打印记录未能保存：%1</source>
        <translation>Der Druckeintrag wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>无法读取设备序列号,请重新连接设备</source>
        <translation>Die Seriennummer des Geräts kann nicht gelesen werden, bitte verbinden Sie das Gerät erneut</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>刷入flash成功</source>
        <translation>Flash-Speicher erfolgreich beschrieben</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>设备没有序列号,不向服务器请求软件列表</source>
        <translation>Das Gerät hat keine Seriennummer, die Anwendungsliste wird nicht vom Server abgefragt</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>车型数据库 %1 已损坏:部分数据无法读取。读取不全的列表和查询结果将不显示。</source>
        <translation>Die Fahrzeugdatenbank %1 ist beschädigt: Ein Teil der Daten kann nicht gelesen werden. Listen und Ergebnisse, die nicht vollständig gelesen werden können, werden nicht angezeigt.</translation>
    </message>
    <message>
        <source>记录数据库正被其他程序使用，现在无法读取打印记录，请稍后再试。</source>
        <translation>Die Datenbank der Einträge wird von einem anderen Programm verwendet, daher können die Druckeinträge jetzt nicht gelesen werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>打印记录无法读取：%1</source>
        <translation>Die Druckeinträge können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>本次打印记录已保存，但打印记录无法读取：%1</source>
        <translation>Der Druckeintrag wurde gespeichert, aber die Druckeinträge können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>记录数据库正被其他程序使用，本次打印记录未能保存。填写的内容仍保留，请稍后再试。</source>
        <translation>Die Datenbank der Einträge wird von einem anderen Programm verwendet, daher wurde dieser Druckeintrag nicht gespeichert. Ihre Eingaben bleiben erhalten; bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>设备没有应答,请稍后重试</source>
        <translation>Das Gerät hat nicht geantwortet, bitte versuchen Sie es später erneut</translation>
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
        <translation>Pellix-Firmware-Wartung</translation>
    </message>
    <message>
        <source>上传固件</source>
        <translation>Firmware hochladen</translation>
    </message>
    <message>
        <source>批量上传</source>
        <translation>Ordner hochladen</translation>
    </message>
    <message>
        <source>按目录刷新</source>
        <translation>Nach Ordner neu laden</translation>
    </message>
    <message>
        <source>按名称刷新</source>
        <translation>Nach Name neu laden</translation>
    </message>
    <message>
        <source>软件名称</source>
        <translation>Softwarename</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>上传日期</source>
        <translation>Hochgeladen am</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>将要删除固件,是否继续？</source>
        <translation>Die Firmware wird gelöscht. Fortfahren?</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Ordner auswählen</translation>
    </message>
</context>
<context>
    <name>OptGuide</name>
    <message>
        <source>操作指引</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>下次不提醒</source>
        <translation>Nicht mehr anzeigen</translation>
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
        <translation>Bitte verbinden Sie zuerst das Gerät</translation>
    </message>
    <message>
        <source>正在擦除,请等候...</source>
        <translation>Speicher wird gelöscht, bitte warten...</translation>
    </message>
    <message>
        <source>安装软件成功</source>
        <translation>Software erfolgreich installiert</translation>
    </message>
    <message>
        <source>安装软件失败</source>
        <translation>Installation der Software fehlgeschlagen</translation>
    </message>
    <message>
        <source>烧写成功</source>
        <translation>Erfolgreich geschrieben</translation>
    </message>
    <message>
        <source>烧写失败</source>
        <translation>Schreiben fehlgeschlagen</translation>
    </message>
    <message>
        <source>卸载失败</source>
        <translation>Deinstallation fehlgeschlagen</translation>
    </message>
    <message>
        <source>文件太短,不能烧写</source>
        <translation>Die Datei ist zu kurz zum Schreiben</translation>
    </message>
    <message>
        <source>擦除失败,终止安装</source>
        <translation>Löschen fehlgeschlagen, Installation abgebrochen</translation>
    </message>
    <message>
        <source>烧写中,请保持设备连接</source>
        <translation>Schreibvorgang läuft, bitte lassen Sie das Gerät verbunden</translation>
    </message>
    <message>
        <source>擦除失败,更新被终止</source>
        <translation>Löschen fehlgeschlagen, Aktualisierung abgebrochen</translation>
    </message>
    <message>
        <source>更新中,请保持设备连接</source>
        <translation>Aktualisierung läuft, bitte lassen Sie das Gerät verbunden</translation>
    </message>
    <message>
        <source>设备正忙,烧写未开始</source>
        <translation>Das Gerät ist beschäftigt, der Schreibvorgang wurde nicht gestartet</translation>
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
        <translation>Nein</translation>
    </message>
    <message>
        <source>验证码不正确</source>
        <translation>Falscher Bestätigungscode</translation>
    </message>
    <message>
        <source>未找到验证码</source>
        <translation>Bestätigungscode nicht gefunden</translation>
    </message>
    <message>
        <source>user_secret不正确</source>
        <translation>Falscher Benutzerschlüssel</translation>
    </message>
    <message>
        <source>验证码已过期</source>
        <translation>Der Bestätigungscode ist abgelaufen</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>Systemfehler</translation>
    </message>
    <message>
        <source>APPLICATION_TYPE错误</source>
        <translation>Falscher Anwendungstyp</translation>
    </message>
    <message>
        <source>VERIFY_TYPE错误</source>
        <translation>Falsche Bestätigungsart</translation>
    </message>
    <message>
        <source>发送信息失败</source>
        <translation>Die Nachricht konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>LIMITED_REQUESTS</source>
        <translation>Zu viele Anfragen</translation>
    </message>
    <message>
        <source>LIMITED_RESUBMIT</source>
        <translation>Zu häufig gesendet</translation>
    </message>
    <message>
        <source>不可信的手机号</source>
        <translation>Nicht vertrauenswürdige Mobilnummer</translation>
    </message>
    <message>
        <source>不可信的邮箱地址</source>
        <translation>Nicht vertrauenswürdige E-Mail-Adresse</translation>
    </message>
    <message>
        <source>用户名不正确</source>
        <translation>Falscher Benutzername</translation>
    </message>
    <message>
        <source>姓名不正确</source>
        <translation>Falscher Name</translation>
    </message>
    <message>
        <source>地区代码不正确</source>
        <translation>Falscher Regionalcode</translation>
    </message>
    <message>
        <source>手机号码不正确</source>
        <translation>Falsche Mobilnummer</translation>
    </message>
    <message>
        <source>邮箱不正确</source>
        <translation>Falsche E-Mail-Adresse</translation>
    </message>
    <message>
        <source>密码不正确</source>
        <translation>Ungültiges Passwort</translation>
    </message>
    <message>
        <source>两次密码不一致</source>
        <translation>Die beiden Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (COUNTRY)</source>
        <translation>Falsches Format (Land)</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (PROVINCE)</source>
        <translation>Falsches Format (Provinz)</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (CITY)</source>
        <translation>Falsches Format (Stadt)</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (ADDRESS)</source>
        <translation>Falsches Format (Adresse)</translation>
    </message>
    <message>
        <source>用户名已被注册使用</source>
        <translation>Der Benutzername ist bereits registriert</translation>
    </message>
    <message>
        <source>手机号码已被注册使用</source>
        <translation>Die Mobilnummer ist bereits registriert</translation>
    </message>
    <message>
        <source>邮箱已被注册使用</source>
        <translation>Die E-Mail-Adresse ist bereits registriert</translation>
    </message>
    <message>
        <source>DEVICETYPE不正确</source>
        <translation>Falscher Gerätetyp</translation>
    </message>
    <message>
        <source>设备在服务端不存在</source>
        <translation>Das Gerät ist auf dem Server nicht vorhanden</translation>
    </message>
    <message>
        <source>设备已绑定其他用户</source>
        <translation>Das Gerät ist mit einem anderen Benutzer verknüpft</translation>
    </message>
    <message>
        <source>NOT_BINDING_THIS_DEVICE</source>
        <translation>Dieses Gerät ist nicht verknüpft</translation>
    </message>
    <message>
        <source>NEW_PASSWORD_FORMAT_WRONG</source>
        <translation>Das neue Passwort hat ein falsches Format</translation>
    </message>
    <message>
        <source>PASSWORD_NOT_CHANGE</source>
        <translation>Das Passwort wurde nicht geändert</translation>
    </message>
    <message>
        <source>LACK_PARAMS</source>
        <translation>Fehlende Parameter</translation>
    </message>
    <message>
        <source>账号不存在</source>
        <translation>Das Konto existiert nicht</translation>
    </message>
    <message>
        <source>ALREADY_LOGIN</source>
        <translation>Bereits angemeldet</translation>
    </message>
    <message>
        <source>DUPLICATE_LOGIN</source>
        <translation>An anderer Stelle angemeldet</translation>
    </message>
    <message>
        <source>账户已禁用</source>
        <translation>Das Konto ist deaktiviert</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>NOT_LOGIN</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>ACCOUNT_MODE_IS_ON</source>
        <translation>Der Kontomodus ist aktiv</translation>
    </message>
    <message>
        <source>NOT_ACCOUNT_MODE</source>
        <translation>Nicht im Kontomodus</translation>
    </message>
    <message>
        <source>获取验证码失败</source>
        <translation>Der Bestätigungscode konnte nicht abgerufen werden</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (REALNAME)</source>
        <translation>Falsches Format (vollständiger Name)</translation>
    </message>
    <message>
        <source>REALNAME_NOT_CHANGE</source>
        <translation>Der vollständige Name wurde nicht geändert</translation>
    </message>
    <message>
        <source>COUNTRY_NOT_CHANGE</source>
        <translation>Das Land wurde nicht geändert</translation>
    </message>
    <message>
        <source>PROVINCE_NOT_CHANGE</source>
        <translation>Die Provinz wurde nicht geändert</translation>
    </message>
    <message>
        <source>CITY_NOT_CHANGE</source>
        <translation>Die Stadt wurde nicht geändert</translation>
    </message>
    <message>
        <source>ADDRESS_NOT_CHANGE</source>
        <translation>Die Adresse wurde nicht geändert</translation>
    </message>
    <message>
        <source>UNDETECTED_MODIFILES</source>
        <translation>Keine Änderung erkannt</translation>
    </message>
    <message>
        <source>NOT_REMOVE_BOUND_DEVICES</source>
        <translation>Verknüpfte Geräte können nicht entfernt werden</translation>
    </message>
    <message>
        <source>CONTENT_TYPE_ERROR</source>
        <translation>Falscher Inhaltstyp</translation>
    </message>
    <message>
        <source>DEVICESN不正确</source>
        <translation>Falsche Seriennummer des Geräts</translation>
    </message>
    <message>
        <source>设备不存在</source>
        <translation>Das Gerät existiert nicht</translation>
    </message>
    <message>
        <source>DESCRIPTION不正确</source>
        <translation>Falsche Beschreibung</translation>
    </message>
    <message>
        <source>CONTACT不正确</source>
        <translation>Falscher Kontakt</translation>
    </message>
    <message>
        <source>UNSUPPORTED_ENCODING</source>
        <translation>Nicht unterstützte Kodierung</translation>
    </message>
    <message>
        <source>SIZE_LIMIT_EXCEEDED</source>
        <translation>Maximale Größe überschritten</translation>
    </message>
    <message>
        <source>UNSUPPORTED_FILE_TYPE</source>
        <translation>Nicht unterstützter Dateityp</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>链接解析错误,若重新尝试失败请联系开发商.</source>
        <translation>Fehler beim Auflösen der Adresse. Wenn auch ein erneuter Versuch fehlschlägt, wenden Sie sich bitte an den Hersteller.</translation>
    </message>
    <message>
        <source>连接服务器失败,检查网络或稍后重试.</source>
        <translation>Verbindung zum Server fehlgeschlagen. Prüfen Sie das Netzwerk oder versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>软件签名错误</source>
        <translation>Falsche Softwaresignatur</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>中国</source>
        <translation>China</translation>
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
        <translation>Japan</translation>
    </message>
    <message>
        <source>韩国</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>澳大利亚</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>lang</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>等待</source>
        <translation>Warten</translation>
    </message>
</context>
<context>
    <name>RepTargetFile</name>
    <message>
        <source>磁盘空间已满</source>
        <translation>Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>超出磁盘配额</source>
        <translation>Das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>文件超出允许的大小</source>
        <translation>Die Datei ist größer als erlaubt</translation>
    </message>
    <message>
        <source>磁盘读写出错</source>
        <translation>Der Datenträger meldet einen Lese- oder Schreibfehler</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>Es fehlt die Schreibberechtigung</translation>
    </message>
    <message>
        <source>磁盘是只读的</source>
        <translation>Der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>文件夹不存在</source>
        <translation>Der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Der Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>是一个文件夹</source>
        <translation>Es ist ein Ordner</translation>
    </message>
    <message>
        <source>链接层数过多或链接成环</source>
        <translation>Die Verknüpfungen sind zu tief verschachtelt oder bilden eine Schleife</translation>
    </message>
    <message>
        <source>写入出错(错误码 %1)</source>
        <translation>Schreibfehler (Code %1)</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>Es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>文件未完整写入</source>
        <translation>Die Datei wurde nicht vollständig geschrieben</translation>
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
        <translation>Zurück</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>车辆诊断报告</source>
        <translation>Fahrzeugdiagnosebericht</translation>
    </message>
    <message>
        <source>操作日期</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>车辆信息</source>
        <translation>Fahrzeugdaten</translation>
    </message>
    <message>
        <source>品牌</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>车型</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>年款</source>
        <translation>Bj.</translation>
    </message>
    <message>
        <source>车牌号</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>公里数</source>
        <translation>Km-Stand</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Kundendaten</translation>
    </message>
    <message>
        <source>2025-10-28</source>
        <translation>2025-10-28</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>胎压信息</source>
        <translation>Reifendruck</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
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
        <translation>Druck</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>电池状态</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>公式不能在另一公式运行时计算</source>
        <translation>Eine Formel kann nicht berechnet werden, während eine andere läuft</translation>
    </message>
    <message>
        <source>报表的脚本运行时间已用完</source>
        <translation>Die Zeit für die Skripts des Berichts ist abgelaufen</translation>
    </message>
    <message>
        <source>公式运行超过时间限制</source>
        <translation>Die Formel hat das Zeitlimit überschritten</translation>
    </message>
    <message>
        <source>报表正在生成中,请稍候再试</source>
        <translation>Ein Bericht wird gerade erstellt, bitte versuchen Sie es gleich noch einmal</translation>
    </message>
    <message>
        <source>没有可用的打印机</source>
        <translation>Kein Drucker verfügbar</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Save as HTML</source>
        <translation>Als HTML speichern</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>HTML Files (*.html)</source>
        <translation>HTML-Dateien (*.html)</translation>
    </message>
    <message>
        <source>PDF文件 %1 未能写入: %2</source>
        <translation>Die PDF-Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>HTML文件 %1 未能写入: %2</source>
        <translation>Die HTML-Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>报表模板没有页面</source>
        <translation>Die Berichtsvorlage enthält keine Seiten</translation>
    </message>
    <message>
        <source>无法开始绘制报表</source>
        <translation>Das Zeichnen des Berichts kann nicht beginnen</translation>
    </message>
    <message>
        <source>报表输出失败</source>
        <translation>Die Ausgabe des Berichts ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>报表没有可打印的页面</source>
        <translation>Der Bericht enthält keine Seite mit druckbarem Bereich</translation>
    </message>
    <message>
        <source>PDF文件 %1 已保存,但无法启动查看程序</source>
        <translation>Die PDF-Datei %1 wurde gespeichert, aber kein Anzeigeprogramm ließ sich starten</translation>
    </message>
    <message>
        <source>HTML文件 %1 已保存,但无法启动查看程序</source>
        <translation>Die HTML-Datei %1 wurde gespeichert, aber kein Anzeigeprogramm ließ sich starten</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>所选页码范围内没有页面</source>
        <translation>Im gewählten Seitenbereich liegt keine Seite</translation>
    </message>
</context>
<context>
    <name>SQLiteCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>Fehler beim Öffnen der Datenbank</translation>
    </message>
    <message>
        <source>Invalid password. Maybe cipher not match?</source>
        <translation>Ungültiges Passwort. Passt die Verschlüsselung nicht?</translation>
    </message>
    <message>
        <source>Cannot create password. Maybe it is encrypted?</source>
        <translation>Passwort kann nicht angelegt werden. Ist die Datenbank bereits verschlüsselt?</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>Fehler beim Schließen der Datenbank</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Transaktion kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Transaktion kann nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Transaktion kann nicht zurückgesetzt werden</translation>
    </message>
</context>
<context>
    <name>SQLiteResult</name>
    <message>
        <source>Unable to fetch row</source>
        <translation>Zeile kann nicht abgerufen werden</translation>
    </message>
    <message>
        <source>No query</source>
        <translation>Keine Abfrage</translation>
    </message>
    <message>
        <source>Unable to execute statement</source>
        <translation>Anweisung kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation>Mehrere Anweisungen können nicht gleichzeitig ausgeführt werden</translation>
    </message>
    <message>
        <source>Unable to reset statement</source>
        <translation>Anweisung kann nicht zurückgesetzt werden</translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation>Anzahl der Parameter stimmt nicht überein</translation>
    </message>
    <message>
        <source>Unable to bind parameters</source>
        <translation>Parameter können nicht gebunden werden</translation>
    </message>
</context>
<context>
    <name>SettingDlg</name>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Chinese(简体中文)</source>
        <translation>Chinesisch (简体中文)</translation>
    </message>
    <message>
        <source>Chinese(繁體中文)</source>
        <translation>Chinesisch (繁體中文)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Niederländisch</translation>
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
        <translation>Initialisierung, bitte warten...</translation>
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
        <translation>Vereinigte Staaten +1</translation>
    </message>
    <message>
        <source>加拿大 +1</source>
        <translation>Kanada +1</translation>
    </message>
    <message>
        <source>英国 +44</source>
        <translation>Vereinigtes Königreich +44</translation>
    </message>
    <message>
        <source>德国 +49</source>
        <translation>Deutschland +49</translation>
    </message>
    <message>
        <source>法国 +33</source>
        <translation>Frankreich +33</translation>
    </message>
    <message>
        <source>荷兰 +31</source>
        <translation>Niederlande +31</translation>
    </message>
    <message>
        <source>比利时 +32</source>
        <translation>Belgien +32</translation>
    </message>
    <message>
        <source>意大利 +39</source>
        <translation>Italien +39</translation>
    </message>
    <message>
        <source>西班牙 +34</source>
        <translation>Spanien +34</translation>
    </message>
    <message>
        <source>葡萄牙 +351</source>
        <translation>Portugal +351</translation>
    </message>
    <message>
        <source>匈牙利 +36</source>
        <translation>Ungarn +36</translation>
    </message>
    <message>
        <source>波兰 +48</source>
        <translation>Polen +48</translation>
    </message>
    <message>
        <source>捷克 +420</source>
        <translation>Tschechien +420</translation>
    </message>
    <message>
        <source>瑞典 +46</source>
        <translation>Schweden +46</translation>
    </message>
    <message>
        <source>挪威 +47</source>
        <translation>Norwegen +47</translation>
    </message>
    <message>
        <source>丹麦 +45</source>
        <translation>Dänemark +45</translation>
    </message>
    <message>
        <source>芬兰 +358</source>
        <translation>Finnland +358</translation>
    </message>
    <message>
        <source>奥地利 +43</source>
        <translation>Österreich +43</translation>
    </message>
    <message>
        <source>瑞士 +41</source>
        <translation>Schweiz +41</translation>
    </message>
    <message>
        <source>俄罗斯 +7</source>
        <translation>Russland +7</translation>
    </message>
    <message>
        <source>土耳其 +90</source>
        <translation>Türkei +90</translation>
    </message>
    <message>
        <source>日本 +81</source>
        <translation>Japan +81</translation>
    </message>
    <message>
        <source>韩国 +82</source>
        <translation>Südkorea +82</translation>
    </message>
    <message>
        <source>新加坡 +65</source>
        <translation>Singapur +65</translation>
    </message>
    <message>
        <source>马来西亚 +60</source>
        <translation>Malaysia +60</translation>
    </message>
    <message>
        <source>泰国 +66</source>
        <translation>Thailand +66</translation>
    </message>
    <message>
        <source>印度 +91</source>
        <translation>Indien +91</translation>
    </message>
    <message>
        <source>澳大利亚 +61</source>
        <translation>Australien +61</translation>
    </message>
    <message>
        <source>新西兰 +64</source>
        <translation>Neuseeland +64</translation>
    </message>
    <message>
        <source>巴西 +55</source>
        <translation>Brasilien +55</translation>
    </message>
    <message>
        <source>墨西哥 +52</source>
        <translation>Mexiko +52</translation>
    </message>
    <message>
        <source>南非 +27</source>
        <translation>Südafrika +27</translation>
    </message>
    <message>
        <source>阿联酋 +971</source>
        <translation>Vereinigte Arabische Emirate +971</translation>
    </message>
</context>
<context>
    <name>UPDATE</name>
    <message>
        <source>更新助手</source>
        <translation>Aktualisierungsassistent</translation>
    </message>
    <message>
        <source>正在获取文件信息</source>
        <translation>Dateiinformationen werden abgerufen</translation>
    </message>
    <message>
        <source>正在连接服务器...</source>
        <translation>Verbindung zum Server wird hergestellt...</translation>
    </message>
    <message>
        <source>更新过程中请暂时不要使用%1软件并保持网络畅通</source>
        <translation>Bitte verwenden Sie die Software %1 während der Aktualisierung nicht und halten Sie die Netzwerkverbindung aufrecht</translation>
    </message>
    <message>
        <source>已是最新版本，没有可更新文件</source>
        <translation>Die neueste Version ist bereits installiert, es gibt keine Dateien zu aktualisieren</translation>
    </message>
    <message>
        <source>%1个文件更新失败</source>
        <translation>Nicht aktualisierte Dateien: %1</translation>
    </message>
    <message>
        <source>更新完成，但部份文件更新失败，请稍候再次更新！</source>
        <translation>Die Aktualisierung ist abgeschlossen, aber einige Dateien konnten nicht aktualisiert werden. Bitte aktualisieren Sie später erneut!</translation>
    </message>
    <message>
        <source>更新完成，程序即将重新启动</source>
        <translation>Die Aktualisierung ist abgeschlossen, das Programm wird gleich neu gestartet</translation>
    </message>
    <message>
        <source>服务器连接失败</source>
        <translation>Verbindung zum Server fehlgeschlagen</translation>
    </message>
    <message>
        <source>服务器连接失败，请检查网络！</source>
        <translation>Verbindung zum Server fehlgeschlagen, bitte prüfen Sie das Netzwerk!</translation>
    </message>
    <message>
        <source>正在更新</source>
        <translation>Aktualisierung läuft</translation>
    </message>
    <message>
        <source>正在更新，请稍候......</source>
        <translation>Aktualisierung läuft, bitte warten...</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>通信发生错误</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>文件检索</source>
        <translation>Dateisuche</translation>
    </message>
    <message>
        <source>正在获取更新文件信息...</source>
        <translation>Informationen zu den Aktualisierungsdateien werden abgerufen...</translation>
    </message>
    <message>
        <source>网络通信出现故障，下载终止了.</source>
        <translation>Die Netzwerkverbindung ist gestört, der Download wurde abgebrochen.</translation>
    </message>
    <message>
        <source>更新文件清单不安全或无效，已拒绝更新</source>
        <translation>Die Liste der Aktualisierungsdateien ist unsicher oder ungültig, die Aktualisierung wurde abgelehnt</translation>
    </message>
    <message>
        <source>更新助手已在运行</source>
        <translation>Der Aktualisierungsassistent läuft bereits</translation>
    </message>
    <message>
        <source>正在更新中,是否终止并退出?</source>
        <translation>Die Aktualisierung läuft. Abbrechen und beenden?</translation>
    </message>
    <message>
        <source>可更新文件数量：%1</source>
        <translation>Zu aktualisierende Dateien: %1</translation>
    </message>
    <message>
        <source>%1文件校验失败</source>
        <translation>Prüfung der Datei fehlgeschlagen: %1</translation>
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
        <translation>Firmware hochladen</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>更新日志</source>
        <translation>Änderungsprotokoll</translation>
    </message>
    <message>
        <source>是否为加密的安装文件</source>
        <translation>Verschlüsselte Installationsdatei</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>固件 (*.aut *.bin)</source>
        <translation>Firmware (*.aut *.bin)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>请先选择要上传的固件</source>
        <translation>Bitte wählen Sie zuerst die Firmware zum Hochladen aus</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>文件过大了，可能不是固件。</source>
        <translation>Die Datei ist zu groß, vermutlich ist es keine Firmware.</translation>
    </message>
    <message>
        <source>读取固件失败。</source>
        <translation>Die Firmware konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>固件上传失败了</source>
        <translation>Das Hochladen der Firmware ist fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>UpdateInfo</name>
    <message>
        <source>更新日志</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>/vavezoz/update/ver/UpdatelogCn.txt</source>
        <translation>/vavezoz/update/ver/UpdatelogDe.txt</translation>
    </message>
</context>
<context>
    <name>UpdateLog</name>
    <message>
        <source>Dialog</source>
        <translation>Hinweise zur Aktualisierung</translation>
    </message>
    <message>
        <source>更新说明</source>
        <translation>Aktualisierungshinweise</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>账号信息</source>
        <translation>Kontodaten</translation>
    </message>
    <message>
        <source>绑定设备</source>
        <translation>Gerät verknüpfen</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>设备类型</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>设备SN</source>
        <translation>Geräte-SN</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Das Netzwerk ist möglicherweise nicht erreichbar. Bitte prüfen Sie Ihre Verbindung.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Ein unbekannter Fehler ist aufgetreten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>用户数据异常</source>
        <translation>Die Kontodaten sind ungültig</translation>
    </message>
    <message>
        <source>用户名:%1</source>
        <translation>Benutzername: %1</translation>
    </message>
    <message>
        <source>手机号:%1</source>
        <translation>Mobilnummer: %1</translation>
    </message>
    <message>
        <source>解绑</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>绑定成功</source>
        <translation>Gerät verknüpft</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>将会解绑设备%1，是否继续？</source>
        <translation>Die Verknüpfung mit dem Gerät %1 wird gelöst. Fortfahren?</translation>
    </message>
    <message>
        <source>解绑成功</source>
        <translation>Verknüpfung gelöst</translation>
    </message>
    <message>
        <source>用户名：a</source>
        <translation>Benutzername: a</translation>
    </message>
    <message>
        <source>无法读取设备序列号,请重新连接设备</source>
        <translation>Die Seriennummer des Geräts kann nicht gelesen werden, bitte verbinden Sie das Gerät erneut</translation>
    </message>
</context>
<context>
    <name>UserManage</name>
    <message>
        <source>用户登录</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>立即登录，享受更多便捷服务</source>
        <translation>Melden Sie sich jetzt an und nutzen Sie weitere praktische Dienste</translation>
    </message>
    <message>
        <source>用户名/手机号/邮箱</source>
        <translation>Benutzername / Telefon / E-Mail</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Automatisch anmelden</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Passwort speichern</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>注册账号</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>Passwort vergessen</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Das Netzwerk ist möglicherweise nicht erreichbar. Bitte prüfen Sie Ihre Verbindung.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Ein unbekannter Fehler ist aufgetreten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>保存的登录信息无法使用,请重新输入密码。</source>
        <translation>Die gespeicherten Anmeldedaten können nicht verwendet werden. Bitte geben Sie Ihr Passwort erneut ein.</translation>
    </message>
</context>
<context>
    <name>UserReg</name>
    <message>
        <source>注册账号</source>
        <translation>Konto registrieren</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Mobilnummer</translation>
    </message>
    <message>
        <source>请输入手机号码</source>
        <translation>Mobilnummer</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>4至12位英文字符</source>
        <translation>4 bis 12 lateinische Zeichen</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Passwort wiederholen</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>2个中文字符或4-40个英文字符</source>
        <translation>2 chinesische oder 4 bis 40 lateinische Zeichen</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>请输入收到的验证码</source>
        <translation>Erhaltenen Code eingeben</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Code anfordern</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Absenden</translation>
    </message>
    <message>
        <source>发送到邮箱</source>
        <translation>Per E-Mail senden</translation>
    </message>
    <message>
        <source>发送到手机</source>
        <translation>Per SMS senden</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Das Netzwerk ist möglicherweise nicht erreichbar. Bitte prüfen Sie Ihre Verbindung.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Ein unbekannter Fehler ist aufgetreten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>用户名长度不符合要求</source>
        <translation>Der Benutzername muss 4 bis 12 Zeichen lang sein</translation>
    </message>
    <message>
        <source>密码最少为8位字符</source>
        <translation>Das Passwort muss mindestens 8 Zeichen lang sein</translation>
    </message>
    <message>
        <source>两次密码输入不一致,请重新输入!</source>
        <translation>Die Passwörter stimmen nicht überein. Bitte geben Sie sie erneut ein!</translation>
    </message>
    <message>
        <source>验证码已发送,请注意查收!</source>
        <translation>Der Bestätigungscode wurde gesendet. Bitte prüfen Sie Ihre Nachrichten!</translation>
    </message>
    <message>
        <source>注册成功</source>
        <translation>Registrierung abgeschlossen</translation>
    </message>
</context>
<context>
    <name>UserResetPassword</name>
    <message>
        <source>重置密码</source>
        <translation>Passwort zurücksetzen</translation>
    </message>
    <message>
        <source>通过手机验证</source>
        <translation>Per SMS bestätigen</translation>
    </message>
    <message>
        <source>通过邮箱验证</source>
        <translation>Per E-Mail bestätigen</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Mobilnummer</translation>
    </message>
    <message>
        <source>请输入手机号码</source>
        <translation>Mobilnummer</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Neues Passwort eingeben</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Neues Passwort wiederholen</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Absenden</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Das Netzwerk ist möglicherweise nicht erreichbar. Bitte prüfen Sie Ihre Verbindung.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Ein unbekannter Fehler ist aufgetreten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>向手机发送验证码</source>
        <translation>Code per SMS senden</translation>
    </message>
    <message>
        <source>向邮箱发送验证码</source>
        <translation>Code per E-Mail senden</translation>
    </message>
    <message>
        <source>密码最少为8位字符</source>
        <translation>Das Passwort muss mindestens 8 Zeichen lang sein</translation>
    </message>
    <message>
        <source>两次密码输入不一致,请重新输入!</source>
        <translation>Die Passwörter stimmen nicht überein. Bitte geben Sie sie erneut ein!</translation>
    </message>
    <message>
        <source>验证码已发送,请注意查收!</source>
        <translation>Der Bestätigungscode wurde gesendet. Bitte prüfen Sie Ihre Nachrichten!</translation>
    </message>
    <message>
        <source>密码重置成功</source>
        <translation>Das Passwort wurde zurückgesetzt</translation>
    </message>
</context>
</TS>
