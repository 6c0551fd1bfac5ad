<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>BulkUpload</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>批量固件上传</source>
        <translation>Caricamento multiplo del firmware</translation>
    </message>
    <message>
        <source>是否为加密的安装文件</source>
        <translation>File di installazione cifrato</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudere</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Caricare</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>Il file non esiste</translation>
    </message>
    <message>
        <source>文件过大</source>
        <translation>File troppo grande</translation>
    </message>
    <message>
        <source>文件不可读</source>
        <translation>File non leggibile</translation>
    </message>
    <message>
        <source>上传成功</source>
        <translation>Caricamento riuscito</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Caricamento non riuscito</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>上传进度</source>
        <translation>Avanzamento caricamento</translation>
    </message>
    <message>
        <source>正在退出,请稍候...</source>
        <translation>Uscita in corso, attendere...</translation>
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
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>il file non è leggibile</translation>
    </message>
    <message>
        <source>密码打不开此文件</source>
        <translation>la password non apre il file</translation>
    </message>
    <message>
        <source>文件中没有数据表 data</source>
        <translation>il file non contiene la tabella «data»</translation>
    </message>
    <message>
        <source>车型数据库 %1 无法使用:%2。车型查询将没有结果。</source>
        <translation>Impossibile usare il database dei veicoli %1: %2. Le ricerche dei veicoli non daranno risultati.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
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
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>已安装</source>
        <translation>Installate</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Stampare</translation>
    </message>
    <message>
        <source>可测车型</source>
        <translation>Veicoli</translation>
    </message>
    <message>
        <source>手册</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>软件名称</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>软件包</source>
        <translation>Pacchetto</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>cn</source>
        <translation>cn</translation>
    </message>
    <message>
        <source>一键升级</source>
        <translation>Aggiornare tutto</translation>
    </message>
    <message>
        <source>故障码</source>
        <translation>Codice guasto</translation>
    </message>
    <message>
        <source>故障描述</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Svuotare</translation>
    </message>
    <message>
        <source>OEM零件号查询</source>
        <translation>Codice OE</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Cercare</translation>
    </message>
    <message>
        <source>品牌</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;OE零件号/印刷号 &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Codice OE/numero stampato &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;市场区域 &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Area di mercato &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>车型</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>年款</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>特征</source>
        <translation>Caratteristiche</translation>
    </message>
    <message>
        <source>学习类型</source>
        <translation>Riapprendimento</translation>
    </message>
    <message>
        <source>传感器厂商</source>
        <translation>Produttore sensore</translation>
    </message>
    <message>
        <source>传感器零件号</source>
        <translation>Codice sensore</translation>
    </message>
    <message>
        <source>传感器印刷号</source>
        <translation>Numero stampato sensore</translation>
    </message>
    <message>
        <source>品牌车型查询</source>
        <translation>Marca e modello</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;年款&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Anno&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;车型&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modello&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;品牌&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Marca&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>A-自学习 S-静态学习 O-OBD学习 C-克隆学习</source>
        <translation>A-Automatico S-Statico O-Tramite OBD C-Per clonazione</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Dati cliente</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>手机：</source>
        <translation>Telefono:</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>车型信息</source>
        <translation>Dati veicolo</translation>
    </message>
    <message>
        <source>公里数：</source>
        <translation>Chilometraggio:</translation>
    </message>
    <message>
        <source>车牌号：</source>
        <translation>Targa:</translation>
    </message>
    <message>
        <source>年款：</source>
        <translation>Anno:</translation>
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
        <translation>Marca:</translation>
    </message>
    <message>
        <source>车型：</source>
        <translation>Modello:</translation>
    </message>
    <message>
        <source>胎压信息</source>
        <translation>Pressione pneumatici</translation>
    </message>
    <message>
        <source>新建行</source>
        <translation>Nuova riga</translation>
    </message>
    <message>
        <source>位置(轮胎)</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>ID(Hex)</source>
        <translation>ID (hex)</translation>
    </message>
    <message>
        <source>电池状态</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>压强</source>
        <translation>Pressione</translation>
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
        <translation>Registrazioni</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>操作日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>年份</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>车牌号</source>
        <translation>Targa</translation>
    </message>
    <message>
        <source>里程</source>
        <translation>Chilometraggio</translation>
    </message>
    <message>
        <source>VIN码</source>
        <translation>VIN</translation>
    </message>
    <message>
        <source>正在写入设备,请等待写入完成后再关闭.</source>
        <translation>Scrittura sullo strumento in corso. Attendere il termine della scrittura prima di chiudere.</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Aggiornare</translation>
    </message>
    <message>
        <source>安装</source>
        <translation>Installare</translation>
    </message>
    <message>
        <source>卸载</source>
        <translation>Disinstallare</translation>
    </message>
    <message>
        <source>已连接设备</source>
        <translation>Strumento collegato</translation>
    </message>
    <message>
        <source>正在下载固件,请稍候...</source>
        <translation>Download del firmware in corso, attendere...</translation>
    </message>
    <message>
        <source>有任务正在进行,请稍候再操作.</source>
        <translation>È in corso un&apos;operazione; attendere e riprovare.</translation>
    </message>
    <message>
        <source>将要升级软件,是否继续？</source>
        <translation>Il software verrà aggiornato. Continuare?</translation>
    </message>
    <message>
        <source>将要安装软件,是否继续？</source>
        <translation>Il software verrà installato. Continuare?</translation>
    </message>
    <message>
        <source>固件下载失败</source>
        <translation>Download del firmware non riuscito</translation>
    </message>
    <message>
        <source>已更新: %1, 失败: %2</source>
        <translation>Aggiornati: %1, non riusciti: %2</translation>
    </message>
    <message>
        <source>设备已断开,其余安装已取消</source>
        <translation>Strumento scollegato; le installazioni rimanenti sono state annullate</translation>
    </message>
    <message>
        <source>将要卸载软件,是否继续？</source>
        <translation>Il software verrà disinstallato. Continuare?</translation>
    </message>
    <message>
        <source>有可更新的BOOT版本,是否更新?</source>
        <translation>È disponibile una versione più recente del programma di avvio. Aggiornarla ora?</translation>
    </message>
    <message>
        <source>是否保存本次打印记录</source>
        <translation>Confermare il salvataggio di questa registrazione di stampa</translation>
    </message>
    <message>
        <source>本次打印记录未能保存：%1</source>
        <translation>Impossibile salvare la registrazione di stampa: %1</translation>
    </message>
    <message>
        <source>无法读取设备序列号,请重新连接设备</source>
        <translation>Impossibile leggere il numero di serie dello strumento; ricollegare lo strumento</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>刷入flash成功</source>
        <translation>Memoria flash scritta correttamente</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>设备没有序列号,不向服务器请求软件列表</source>
        <translation>Lo strumento non ha un numero di serie; l&apos;elenco delle applicazioni non viene richiesto al server</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>il file è danneggiato</translation>
    </message>
    <message>
        <source>车型数据库 %1 已损坏:部分数据无法读取。读取不全的列表和查询结果将不显示。</source>
        <translation>Il database dei veicoli %1 è danneggiato: una parte dei dati non è leggibile. Gli elenchi e i risultati che non si possono leggere per intero non vengono mostrati.</translation>
    </message>
    <message>
        <source>记录数据库正被其他程序使用，现在无法读取打印记录，请稍后再试。</source>
        <translation>Il database delle registrazioni è in uso da parte di un altro programma, quindi al momento non è possibile leggere le registrazioni di stampa. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>打印记录无法读取：%1</source>
        <translation>Impossibile leggere le registrazioni di stampa: %1</translation>
    </message>
    <message>
        <source>本次打印记录已保存，但打印记录无法读取：%1</source>
        <translation>La registrazione di stampa è stata salvata, ma è impossibile leggere le registrazioni di stampa: %1</translation>
    </message>
    <message>
        <source>记录数据库正被其他程序使用，本次打印记录未能保存。填写的内容仍保留，请稍后再试。</source>
        <translation>Il database delle registrazioni è in uso da parte di un altro programma, quindi questa registrazione di stampa non è stata salvata. I dati inseriti restano nel modulo; riprovare più tardi.</translation>
    </message>
    <message>
        <source>设备没有应答,请稍后重试</source>
        <translation>Lo strumento non ha risposto; riprovare più tardi</translation>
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
        <translation>Manutenzione firmware Pellix</translation>
    </message>
    <message>
        <source>上传固件</source>
        <translation>Caricare firmware</translation>
    </message>
    <message>
        <source>批量上传</source>
        <translation>Caricare in blocco</translation>
    </message>
    <message>
        <source>按目录刷新</source>
        <translation>Ricaricare per cartella</translation>
    </message>
    <message>
        <source>按名称刷新</source>
        <translation>Ricaricare per nome</translation>
    </message>
    <message>
        <source>软件名称</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>上传日期</source>
        <translation>Data caricamento</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminare</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>将要删除固件,是否继续？</source>
        <translation>Il firmware verrà eliminato. Continuare?</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Scegliere una cartella</translation>
    </message>
</context>
<context>
    <name>OptGuide</name>
    <message>
        <source>操作指引</source>
        <translation>Guida operativa</translation>
    </message>
    <message>
        <source>下次不提醒</source>
        <translation>Non avvisare più</translation>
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
        <translation>Collegare prima lo strumento</translation>
    </message>
    <message>
        <source>正在擦除,请等候...</source>
        <translation>Cancellazione in corso, attendere...</translation>
    </message>
    <message>
        <source>安装软件成功</source>
        <translation>Software installato correttamente</translation>
    </message>
    <message>
        <source>安装软件失败</source>
        <translation>Installazione del software non riuscita</translation>
    </message>
    <message>
        <source>烧写成功</source>
        <translation>Scrittura riuscita</translation>
    </message>
    <message>
        <source>烧写失败</source>
        <translation>Scrittura non riuscita</translation>
    </message>
    <message>
        <source>卸载失败</source>
        <translation>Disinstallazione non riuscita</translation>
    </message>
    <message>
        <source>文件太短,不能烧写</source>
        <translation>Il file è troppo corto per essere scritto</translation>
    </message>
    <message>
        <source>擦除失败,终止安装</source>
        <translation>Cancellazione non riuscita; installazione interrotta</translation>
    </message>
    <message>
        <source>烧写中,请保持设备连接</source>
        <translation>Scrittura in corso; mantenere lo strumento collegato</translation>
    </message>
    <message>
        <source>擦除失败,更新被终止</source>
        <translation>Cancellazione non riuscita; aggiornamento interrotto</translation>
    </message>
    <message>
        <source>更新中,请保持设备连接</source>
        <translation>Aggiornamento in corso; mantenere lo strumento collegato</translation>
    </message>
    <message>
        <source>设备正忙,烧写未开始</source>
        <translation>Lo strumento è occupato; la scrittura non è iniziata</translation>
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
        <translation>Sì</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>验证码不正确</source>
        <translation>Codice di verifica errato</translation>
    </message>
    <message>
        <source>未找到验证码</source>
        <translation>Codice di verifica non trovato</translation>
    </message>
    <message>
        <source>user_secret不正确</source>
        <translation>Chiave segreta utente errata</translation>
    </message>
    <message>
        <source>验证码已过期</source>
        <translation>Il codice di verifica è scaduto</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>Errore di sistema</translation>
    </message>
    <message>
        <source>APPLICATION_TYPE错误</source>
        <translation>Tipo di applicazione errato</translation>
    </message>
    <message>
        <source>VERIFY_TYPE错误</source>
        <translation>Tipo di verifica errato</translation>
    </message>
    <message>
        <source>发送信息失败</source>
        <translation>Invio del messaggio non riuscito</translation>
    </message>
    <message>
        <source>LIMITED_REQUESTS</source>
        <translation>Troppe richieste</translation>
    </message>
    <message>
        <source>LIMITED_RESUBMIT</source>
        <translation>Invii troppo frequenti</translation>
    </message>
    <message>
        <source>不可信的手机号</source>
        <translation>Numero di cellulare non attendibile</translation>
    </message>
    <message>
        <source>不可信的邮箱地址</source>
        <translation>Indirizzo e-mail non attendibile</translation>
    </message>
    <message>
        <source>用户名不正确</source>
        <translation>Nome utente errato</translation>
    </message>
    <message>
        <source>姓名不正确</source>
        <translation>Nome errato</translation>
    </message>
    <message>
        <source>地区代码不正确</source>
        <translation>Codice regione errato</translation>
    </message>
    <message>
        <source>手机号码不正确</source>
        <translation>Numero di cellulare errato</translation>
    </message>
    <message>
        <source>邮箱不正确</source>
        <translation>Indirizzo e-mail errato</translation>
    </message>
    <message>
        <source>密码不正确</source>
        <translation>Password non valida</translation>
    </message>
    <message>
        <source>两次密码不一致</source>
        <translation>Le due password non coincidono</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (COUNTRY)</source>
        <translation>Formato errato (paese)</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (PROVINCE)</source>
        <translation>Formato errato (provincia)</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (CITY)</source>
        <translation>Formato errato (città)</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (ADDRESS)</source>
        <translation>Formato errato (indirizzo)</translation>
    </message>
    <message>
        <source>用户名已被注册使用</source>
        <translation>Il nome utente è già registrato</translation>
    </message>
    <message>
        <source>手机号码已被注册使用</source>
        <translation>Il numero di cellulare è già registrato</translation>
    </message>
    <message>
        <source>邮箱已被注册使用</source>
        <translation>L&apos;indirizzo e-mail è già registrato</translation>
    </message>
    <message>
        <source>DEVICETYPE不正确</source>
        <translation>Tipo di strumento errato</translation>
    </message>
    <message>
        <source>设备在服务端不存在</source>
        <translation>Lo strumento non esiste sul server</translation>
    </message>
    <message>
        <source>设备已绑定其他用户</source>
        <translation>Lo strumento è associato a un altro utente</translation>
    </message>
    <message>
        <source>NOT_BINDING_THIS_DEVICE</source>
        <translation>Questo strumento non è associato</translation>
    </message>
    <message>
        <source>NEW_PASSWORD_FORMAT_WRONG</source>
        <translation>La nuova password ha un formato errato</translation>
    </message>
    <message>
        <source>PASSWORD_NOT_CHANGE</source>
        <translation>La password non è cambiata</translation>
    </message>
    <message>
        <source>LACK_PARAMS</source>
        <translation>Parametri mancanti</translation>
    </message>
    <message>
        <source>账号不存在</source>
        <translation>L&apos;account non esiste</translation>
    </message>
    <message>
        <source>ALREADY_LOGIN</source>
        <translation>Accesso già effettuato</translation>
    </message>
    <message>
        <source>DUPLICATE_LOGIN</source>
        <translation>Accesso effettuato da un&apos;altra posizione</translation>
    </message>
    <message>
        <source>账户已禁用</source>
        <translation>L&apos;account è disattivato</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>NOT_LOGIN</source>
        <translation>Accesso non effettuato</translation>
    </message>
    <message>
        <source>ACCOUNT_MODE_IS_ON</source>
        <translation>La modalità account è attiva</translation>
    </message>
    <message>
        <source>NOT_ACCOUNT_MODE</source>
        <translation>Modalità account non attiva</translation>
    </message>
    <message>
        <source>获取验证码失败</source>
        <translation>Impossibile ottenere il codice di verifica</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (REALNAME)</source>
        <translation>Formato errato (nome reale)</translation>
    </message>
    <message>
        <source>REALNAME_NOT_CHANGE</source>
        <translation>Il nome reale non è cambiato</translation>
    </message>
    <message>
        <source>COUNTRY_NOT_CHANGE</source>
        <translation>Il paese non è cambiato</translation>
    </message>
    <message>
        <source>PROVINCE_NOT_CHANGE</source>
        <translation>La provincia non è cambiata</translation>
    </message>
    <message>
        <source>CITY_NOT_CHANGE</source>
        <translation>La città non è cambiata</translation>
    </message>
    <message>
        <source>ADDRESS_NOT_CHANGE</source>
        <translation>L&apos;indirizzo non è cambiato</translation>
    </message>
    <message>
        <source>UNDETECTED_MODIFILES</source>
        <translation>Nessuna modifica rilevata</translation>
    </message>
    <message>
        <source>NOT_REMOVE_BOUND_DEVICES</source>
        <translation>Impossibile rimuovere strumenti associati</translation>
    </message>
    <message>
        <source>CONTENT_TYPE_ERROR</source>
        <translation>Tipo di contenuto errato</translation>
    </message>
    <message>
        <source>DEVICESN不正确</source>
        <translation>Numero di serie dello strumento errato</translation>
    </message>
    <message>
        <source>设备不存在</source>
        <translation>Lo strumento non esiste</translation>
    </message>
    <message>
        <source>DESCRIPTION不正确</source>
        <translation>Descrizione errata</translation>
    </message>
    <message>
        <source>CONTACT不正确</source>
        <translation>Contatto errato</translation>
    </message>
    <message>
        <source>UNSUPPORTED_ENCODING</source>
        <translation>Codifica non supportata</translation>
    </message>
    <message>
        <source>SIZE_LIMIT_EXCEEDED</source>
        <translation>Limite di dimensione superato</translation>
    </message>
    <message>
        <source>UNSUPPORTED_FILE_TYPE</source>
        <translation>Tipo di file non supportato</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>链接解析错误,若重新尝试失败请联系开发商.</source>
        <translation>Impossibile risolvere l&apos;indirizzo. Se anche un nuovo tentativo non riesce, contattare lo sviluppatore.</translation>
    </message>
    <message>
        <source>连接服务器失败,检查网络或稍后重试.</source>
        <translation>Connessione al server non riuscita. Controllare la rete o riprovare più tardi.</translation>
    </message>
    <message>
        <source>软件签名错误</source>
        <translation>Firma del software errata</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>中国</source>
        <translation>Cina</translation>
    </message>
    <message>
        <source>美国</source>
        <translation>Stati Uniti</translation>
    </message>
    <message>
        <source>欧洲</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>日本</source>
        <translation>Giappone</translation>
    </message>
    <message>
        <source>韩国</source>
        <translation>Corea del Sud</translation>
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
        <translation>Salvare</translation>
    </message>
    <message>
        <source>等待</source>
        <translation>Attendere</translation>
    </message>
</context>
<context>
    <name>RepTargetFile</name>
    <message>
        <source>磁盘空间已满</source>
        <translation>Il disco è pieno</translation>
    </message>
    <message>
        <source>超出磁盘配额</source>
        <translation>La quota del disco è esaurita</translation>
    </message>
    <message>
        <source>文件超出允许的大小</source>
        <translation>Il file supera la dimensione consentita</translation>
    </message>
    <message>
        <source>磁盘读写出错</source>
        <translation>Il disco ha segnalato un errore di lettura o scrittura</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>Manca il permesso di scrittura</translation>
    </message>
    <message>
        <source>磁盘是只读的</source>
        <translation>Il disco è di sola lettura</translation>
    </message>
    <message>
        <source>文件夹不存在</source>
        <translation>La cartella non esiste</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Il nome del file è troppo lungo</translation>
    </message>
    <message>
        <source>是一个文件夹</source>
        <translation>È una cartella</translation>
    </message>
    <message>
        <source>链接层数过多或链接成环</source>
        <translation>I collegamenti sono troppo annidati o formano un ciclo</translation>
    </message>
    <message>
        <source>写入出错(错误码 %1)</source>
        <translation>Errore di scrittura (codice %1)</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>文件未完整写入</source>
        <translation>Il file non è stato scritto per intero</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Stampare</translation>
    </message>
    <message>
        <source>车辆诊断报告</source>
        <translation>Rapporto di diagnosi del veicolo</translation>
    </message>
    <message>
        <source>操作日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>车辆信息</source>
        <translation>Dati del veicolo</translation>
    </message>
    <message>
        <source>品牌</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>车型</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>年款</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>车牌号</source>
        <translation>Targa</translation>
    </message>
    <message>
        <source>公里数</source>
        <translation>Km</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Dati del cliente</translation>
    </message>
    <message>
        <source>2025-10-28</source>
        <translation>2025-10-28</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Cellulare</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>胎压信息</source>
        <translation>Pressione dei pneumatici</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Stato</translation>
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
        <translation>Pressione</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>电池状态</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>公式不能在另一公式运行时计算</source>
        <translation>Impossibile calcolare una formula mentre ne è in esecuzione un&apos;altra</translation>
    </message>
    <message>
        <source>报表的脚本运行时间已用完</source>
        <translation>Il tempo di esecuzione degli script del rapporto è esaurito</translation>
    </message>
    <message>
        <source>公式运行超过时间限制</source>
        <translation>La formula ha superato il tempo limite</translation>
    </message>
    <message>
        <source>报表正在生成中,请稍候再试</source>
        <translation>Generazione di un rapporto in corso; riprovare tra poco</translation>
    </message>
    <message>
        <source>没有可用的打印机</source>
        <translation>Nessuna stampante disponibile</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvare come PDF</translation>
    </message>
    <message>
        <source>Save as HTML</source>
        <translation>Salvare come HTML</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvare il file</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML Files (*.html)</source>
        <translation>File HTML (*.html)</translation>
    </message>
    <message>
        <source>PDF文件 %1 未能写入: %2</source>
        <translation>Impossibile scrivere il file PDF %1: %2</translation>
    </message>
    <message>
        <source>HTML文件 %1 未能写入: %2</source>
        <translation>Impossibile scrivere il file HTML %1: %2</translation>
    </message>
    <message>
        <source>报表模板没有页面</source>
        <translation>Il modello del rapporto non ha pagine</translation>
    </message>
    <message>
        <source>无法开始绘制报表</source>
        <translation>Impossibile iniziare il disegno del rapporto</translation>
    </message>
    <message>
        <source>报表输出失败</source>
        <translation>Generazione del rapporto non riuscita</translation>
    </message>
    <message>
        <source>报表没有可打印的页面</source>
        <translation>Il rapporto non ha pagine con un&apos;area stampabile</translation>
    </message>
    <message>
        <source>PDF文件 %1 已保存,但无法启动查看程序</source>
        <translation>Il file PDF %1 è stato salvato, ma non è stato possibile avviare un visualizzatore</translation>
    </message>
    <message>
        <source>HTML文件 %1 已保存,但无法启动查看程序</source>
        <translation>Il file HTML %1 è stato salvato, ma non è stato possibile avviare un visualizzatore</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>所选页码范围内没有页面</source>
        <translation>Nessun foglio rientra nelle pagine scelte</translation>
    </message>
</context>
<context>
    <name>SQLiteCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>Errore durante l&apos;apertura del database</translation>
    </message>
    <message>
        <source>Invalid password. Maybe cipher not match?</source>
        <translation>Password non valida. Forse la cifratura non corrisponde?</translation>
    </message>
    <message>
        <source>Cannot create password. Maybe it is encrypted?</source>
        <translation>Impossibile creare la password. Forse il database è già cifrato?</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>Errore nella chiusura del database</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Impossibile avviare la transazione</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Impossibile confermare la transazione</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Impossibile annullare la transazione</translation>
    </message>
</context>
<context>
    <name>SQLiteResult</name>
    <message>
        <source>Unable to fetch row</source>
        <translation>Impossibile recuperare la riga</translation>
    </message>
    <message>
        <source>No query</source>
        <translation>Nessuna interrogazione</translation>
    </message>
    <message>
        <source>Unable to execute statement</source>
        <translation>Impossibile eseguire l&apos;istruzione</translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation>Impossibile eseguire più istruzioni alla volta</translation>
    </message>
    <message>
        <source>Unable to reset statement</source>
        <translation>Impossibile reimpostare l&apos;istruzione</translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation>Il numero dei parametri non corrisponde</translation>
    </message>
    <message>
        <source>Unable to bind parameters</source>
        <translation>Impossibile associare i parametri</translation>
    </message>
</context>
<context>
    <name>SettingDlg</name>
    <message>
        <source>设置</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Applicare</translation>
    </message>
    <message>
        <source>Chinese(简体中文)</source>
        <translation>Cinese (简体中文)</translation>
    </message>
    <message>
        <source>Chinese(繁體中文)</source>
        <translation>Cinese (繁體中文)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Olandese</translation>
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
        <translation>Inizializzazione in corso, attendere...</translation>
    </message>
</context>
<context>
    <name>String</name>
    <message>
        <source>中国 +86</source>
        <translation>Cina +86</translation>
    </message>
    <message>
        <source>美国 +1</source>
        <translation>Stati Uniti +1</translation>
    </message>
    <message>
        <source>加拿大 +1</source>
        <translation>Canada +1</translation>
    </message>
    <message>
        <source>英国 +44</source>
        <translation>Regno Unito +44</translation>
    </message>
    <message>
        <source>德国 +49</source>
        <translation>Germania +49</translation>
    </message>
    <message>
        <source>法国 +33</source>
        <translation>Francia +33</translation>
    </message>
    <message>
        <source>荷兰 +31</source>
        <translation>Paesi Bassi +31</translation>
    </message>
    <message>
        <source>比利时 +32</source>
        <translation>Belgio +32</translation>
    </message>
    <message>
        <source>意大利 +39</source>
        <translation>Italia +39</translation>
    </message>
    <message>
        <source>西班牙 +34</source>
        <translation>Spagna +34</translation>
    </message>
    <message>
        <source>葡萄牙 +351</source>
        <translation>Portogallo +351</translation>
    </message>
    <message>
        <source>匈牙利 +36</source>
        <translation>Ungheria +36</translation>
    </message>
    <message>
        <source>波兰 +48</source>
        <translation>Polonia +48</translation>
    </message>
    <message>
        <source>捷克 +420</source>
        <translation>Cechia +420</translation>
    </message>
    <message>
        <source>瑞典 +46</source>
        <translation>Svezia +46</translation>
    </message>
    <message>
        <source>挪威 +47</source>
        <translation>Norvegia +47</translation>
    </message>
    <message>
        <source>丹麦 +45</source>
        <translation>Danimarca +45</translation>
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
        <translation>Svizzera +41</translation>
    </message>
    <message>
        <source>俄罗斯 +7</source>
        <translation>Russia +7</translation>
    </message>
    <message>
        <source>土耳其 +90</source>
        <translation>Turchia +90</translation>
    </message>
    <message>
        <source>日本 +81</source>
        <translation>Giappone +81</translation>
    </message>
    <message>
        <source>韩国 +82</source>
        <translation>Corea del Sud +82</translation>
    </message>
    <message>
        <source>新加坡 +65</source>
        <translation>Singapore +65</translation>
    </message>
    <message>
        <source>马来西亚 +60</source>
        <translation>Malaysia +60</translation>
    </message>
    <message>
        <source>泰国 +66</source>
        <translation>Thailandia +66</translation>
    </message>
    <message>
        <source>印度 +91</source>
        <translation>India +91</translation>
    </message>
    <message>
        <source>澳大利亚 +61</source>
        <translation>Australia +61</translation>
    </message>
    <message>
        <source>新西兰 +64</source>
        <translation>Nuova Zelanda +64</translation>
    </message>
    <message>
        <source>巴西 +55</source>
        <translation>Brasile +55</translation>
    </message>
    <message>
        <source>墨西哥 +52</source>
        <translation>Messico +52</translation>
    </message>
    <message>
        <source>南非 +27</source>
        <translation>Sudafrica +27</translation>
    </message>
    <message>
        <source>阿联酋 +971</source>
        <translation>Emirati Arabi Uniti +971</translation>
    </message>
</context>
<context>
    <name>UPDATE</name>
    <message>
        <source>更新助手</source>
        <translation>Assistente di aggiornamento</translation>
    </message>
    <message>
        <source>正在获取文件信息</source>
        <translation>Recupero delle informazioni sui file</translation>
    </message>
    <message>
        <source>正在连接服务器...</source>
        <translation>Connessione al server in corso...</translation>
    </message>
    <message>
        <source>更新过程中请暂时不要使用%1软件并保持网络畅通</source>
        <translation>Durante l&apos;aggiornamento non usare il software %1 e mantenere attiva la connessione di rete</translation>
    </message>
    <message>
        <source>已是最新版本，没有可更新文件</source>
        <translation>La versione è già la più recente; nessun file da aggiornare</translation>
    </message>
    <message>
        <source>%1个文件更新失败</source>
        <translation>File non aggiornati: %1</translation>
    </message>
    <message>
        <source>更新完成，但部份文件更新失败，请稍候再次更新！</source>
        <translation>Aggiornamento completato, ma alcuni file non sono stati aggiornati. Riprovare più tardi!</translation>
    </message>
    <message>
        <source>更新完成，程序即将重新启动</source>
        <translation>Aggiornamento completato; il programma verrà riavviato a breve</translation>
    </message>
    <message>
        <source>服务器连接失败</source>
        <translation>Connessione al server non riuscita</translation>
    </message>
    <message>
        <source>服务器连接失败，请检查网络！</source>
        <translation>Connessione al server non riuscita. Controllare la rete!</translation>
    </message>
    <message>
        <source>正在更新</source>
        <translation>Aggiornamento in corso</translation>
    </message>
    <message>
        <source>正在更新，请稍候......</source>
        <translation>Aggiornamento in corso, attendere...</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>通信发生错误</source>
        <translation>Errore di comunicazione</translation>
    </message>
    <message>
        <source>文件检索</source>
        <translation>Ricerca dei file</translation>
    </message>
    <message>
        <source>正在获取更新文件信息...</source>
        <translation>Recupero delle informazioni sui file di aggiornamento...</translation>
    </message>
    <message>
        <source>网络通信出现故障，下载终止了.</source>
        <translation>Errore nella comunicazione di rete; il download è stato interrotto.</translation>
    </message>
    <message>
        <source>更新文件清单不安全或无效，已拒绝更新</source>
        <translation>L&apos;elenco dei file di aggiornamento non è sicuro o non è valido; aggiornamento rifiutato</translation>
    </message>
    <message>
        <source>更新助手已在运行</source>
        <translation>L&apos;assistente di aggiornamento è già in esecuzione</translation>
    </message>
    <message>
        <source>正在更新中,是否终止并退出?</source>
        <translation>Aggiornamento in corso. Interromperlo e uscire?</translation>
    </message>
    <message>
        <source>可更新文件数量：%1</source>
        <translation>File da aggiornare: %1</translation>
    </message>
    <message>
        <source>%1文件校验失败</source>
        <translation>Verifica del file %1 non riuscita</translation>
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
        <translation>Caricamento del firmware</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Sfogliare</translation>
    </message>
    <message>
        <source>更新日志</source>
        <translation>Note di aggiornamento</translation>
    </message>
    <message>
        <source>是否为加密的安装文件</source>
        <translation>File di installazione cifrato</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudere</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Caricare</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Aprire</translation>
    </message>
    <message>
        <source>固件 (*.aut *.bin)</source>
        <translation>Firmware (*.aut *.bin)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>请先选择要上传的固件</source>
        <translation>Scegliere prima il firmware da caricare</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>Il file non esiste</translation>
    </message>
    <message>
        <source>文件过大了，可能不是固件。</source>
        <translation>Il file è troppo grande; potrebbe non essere un firmware.</translation>
    </message>
    <message>
        <source>读取固件失败。</source>
        <translation>Lettura del firmware non riuscita.</translation>
    </message>
    <message>
        <source>固件上传失败了</source>
        <translation>Caricamento del firmware non riuscito</translation>
    </message>
</context>
<context>
    <name>UpdateInfo</name>
    <message>
        <source>更新日志</source>
        <translation>Note sulla versione</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Aggiornare ora</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>/vavezoz/update/ver/UpdatelogCn.txt</source>
        <translation>/vavezoz/update/ver/UpdatelogIt.txt</translation>
    </message>
</context>
<context>
    <name>UpdateLog</name>
    <message>
        <source>Dialog</source>
        <translation>Note di aggiornamento</translation>
    </message>
    <message>
        <source>更新说明</source>
        <translation>Note di aggiornamento</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>账号信息</source>
        <translation>Dati account</translation>
    </message>
    <message>
        <source>绑定设备</source>
        <translation>Associare strumento</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Disconnettersi</translation>
    </message>
    <message>
        <source>设备类型</source>
        <translation>Tipo di strumento</translation>
    </message>
    <message>
        <source>设备SN</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>La rete potrebbe non funzionare. Controllare la connessione.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Si è verificato un errore sconosciuto. Riprovare a inviare.</translation>
    </message>
    <message>
        <source>用户数据异常</source>
        <translation>I dati utente non sono validi</translation>
    </message>
    <message>
        <source>用户名:%1</source>
        <translation>Nome utente: %1</translation>
    </message>
    <message>
        <source>手机号:%1</source>
        <translation>Telefono: %1</translation>
    </message>
    <message>
        <source>解绑</source>
        <translation>Dissociare</translation>
    </message>
    <message>
        <source>绑定成功</source>
        <translation>Strumento associato</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Confermare</translation>
    </message>
    <message>
        <source>将会解绑设备%1，是否继续？</source>
        <translation>Lo strumento %1 verrà dissociato. Continuare?</translation>
    </message>
    <message>
        <source>解绑成功</source>
        <translation>Strumento dissociato</translation>
    </message>
    <message>
        <source>用户名：a</source>
        <translation>Nome utente: a</translation>
    </message>
    <message>
        <source>无法读取设备序列号,请重新连接设备</source>
        <translation>Impossibile leggere il numero di serie dello strumento; ricollegare lo strumento</translation>
    </message>
</context>
<context>
    <name>UserManage</name>
    <message>
        <source>用户登录</source>
        <translation>Accesso utente</translation>
    </message>
    <message>
        <source>立即登录，享受更多便捷服务</source>
        <translation>Accedere ora per usufruire di più servizi pratici</translation>
    </message>
    <message>
        <source>用户名/手机号/邮箱</source>
        <translation>Nome utente / telefono / e-mail</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Accesso automatico</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Ricordare la password</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Accedere</translation>
    </message>
    <message>
        <source>注册账号</source>
        <translation>Registrarsi</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>Recuperare la password</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>La rete potrebbe non funzionare. Controllare la connessione.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Si è verificato un errore sconosciuto. Riprovare a inviare.</translation>
    </message>
    <message>
        <source>保存的登录信息无法使用,请重新输入密码。</source>
        <translation>Impossibile usare i dati di accesso salvati. Immettere di nuovo la password.</translation>
    </message>
</context>
<context>
    <name>UserReg</name>
    <message>
        <source>注册账号</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Numero di cellulare</translation>
    </message>
    <message>
        <source>请输入手机号码</source>
        <translation>Cellulare</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>4至12位英文字符</source>
        <translation>Da 4 a 12 caratteri latini</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Immettere una password</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Immettere di nuovo la password</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>2个中文字符或4-40个英文字符</source>
        <translation>2 caratteri cinesi o da 4 a 40 caratteri latini</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>请输入收到的验证码</source>
        <translation>Immettere il codice ricevuto</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Ottenere il codice</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Inviare</translation>
    </message>
    <message>
        <source>发送到邮箱</source>
        <translation>Inviare per e-mail</translation>
    </message>
    <message>
        <source>发送到手机</source>
        <translation>Inviare al cellulare</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>La rete potrebbe non funzionare. Controllare la connessione.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Si è verificato un errore sconosciuto. Riprovare a inviare.</translation>
    </message>
    <message>
        <source>用户名长度不符合要求</source>
        <translation>Il nome utente deve avere da 4 a 12 caratteri</translation>
    </message>
    <message>
        <source>密码最少为8位字符</source>
        <translation>La password deve avere almeno 8 caratteri</translation>
    </message>
    <message>
        <source>两次密码输入不一致,请重新输入!</source>
        <translation>Le password non coincidono. Immetterle di nuovo!</translation>
    </message>
    <message>
        <source>验证码已发送,请注意查收!</source>
        <translation>Il codice di verifica è stato inviato. Controllare i messaggi!</translation>
    </message>
    <message>
        <source>注册成功</source>
        <translation>Registrazione completata</translation>
    </message>
</context>
<context>
    <name>UserResetPassword</name>
    <message>
        <source>重置密码</source>
        <translation>Reimpostazione della password</translation>
    </message>
    <message>
        <source>通过手机验证</source>
        <translation>Verificare tramite cellulare</translation>
    </message>
    <message>
        <source>通过邮箱验证</source>
        <translation>Verificare tramite e-mail</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Numero di cellulare</translation>
    </message>
    <message>
        <source>请输入手机号码</source>
        <translation>Cellulare</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Immettere la nuova password</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Immettere di nuovo la nuova password</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Inviare</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>La rete potrebbe non funzionare. Controllare la connessione.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Si è verificato un errore sconosciuto. Riprovare a inviare.</translation>
    </message>
    <message>
        <source>向手机发送验证码</source>
        <translation>Inviare il codice al cellulare</translation>
    </message>
    <message>
        <source>向邮箱发送验证码</source>
        <translation>Inviare il codice per e-mail</translation>
    </message>
    <message>
        <source>密码最少为8位字符</source>
        <translation>La password deve avere almeno 8 caratteri</translation>
    </message>
    <message>
        <source>两次密码输入不一致,请重新输入!</source>
        <translation>Le password non coincidono. Immetterle di nuovo!</translation>
    </message>
    <message>
        <source>验证码已发送,请注意查收!</source>
        <translation>Il codice di verifica è stato inviato. Controllare i messaggi!</translation>
    </message>
    <message>
        <source>密码重置成功</source>
        <translation>Password reimpostata</translation>
    </message>
</context>
</TS>
