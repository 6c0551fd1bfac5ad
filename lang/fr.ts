<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>BulkUpload</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>批量固件上传</source>
        <translation>Envoi groupé de firmware</translation>
    </message>
    <message>
        <source>是否为加密的安装文件</source>
        <translation>Fichier d&apos;installation chiffré</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>Le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>文件过大</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>文件不可读</source>
        <translation>Fichier illisible</translation>
    </message>
    <message>
        <source>上传成功</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Échec de l&apos;envoi</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>上传进度</source>
        <translation>Progression de l&apos;envoi</translation>
    </message>
    <message>
        <source>正在退出,请稍候...</source>
        <translation>Fermeture en cours, veuillez patienter...</translation>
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
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>密码打不开此文件</source>
        <translation>le mot de passe n&apos;ouvre pas ce fichier</translation>
    </message>
    <message>
        <source>文件中没有数据表 data</source>
        <translation>le fichier ne contient pas la table data</translation>
    </message>
    <message>
        <source>车型数据库 %1 无法使用:%2。车型查询将没有结果。</source>
        <translation>La base de données des véhicules&#xa0;%1 est inutilisable&#xa0;:&#xa0;%2. La recherche de véhicules ne donnera aucun résultat.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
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
        <translation>Mises à niveau</translation>
    </message>
    <message>
        <source>已安装</source>
        <translation>Installées</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>可测车型</source>
        <translation>Véhicules</translation>
    </message>
    <message>
        <source>手册</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>软件名称</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>软件包</source>
        <translation>Paquet</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>cn</source>
        <translation>cn</translation>
    </message>
    <message>
        <source>一键升级</source>
        <translation>Tout mettre à niveau</translation>
    </message>
    <message>
        <source>故障码</source>
        <translation>Code défaut</translation>
    </message>
    <message>
        <source>故障描述</source>
        <translation>Description du défaut</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>OEM零件号查询</source>
        <translation>Référence OE</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>品牌</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Outil</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;OE零件号/印刷号 &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Référence OE / marquage &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;市场区域 &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zone de marché &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>车型</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>年款</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>特征</source>
        <translation>Caractéristiques</translation>
    </message>
    <message>
        <source>学习类型</source>
        <translation>Réapprentissage</translation>
    </message>
    <message>
        <source>传感器厂商</source>
        <translation>Fabricant du capteur</translation>
    </message>
    <message>
        <source>传感器零件号</source>
        <translation>Référence du capteur</translation>
    </message>
    <message>
        <source>传感器印刷号</source>
        <translation>Marquage du capteur</translation>
    </message>
    <message>
        <source>品牌车型查询</source>
        <translation>Marque et modèle</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;年款&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Année&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;车型&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modèle&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;品牌&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Marque&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>A-自学习 S-静态学习 O-OBD学习 C-克隆学习</source>
        <translation>A-Automatique S-Statique O-Par OBD C-Par copie</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>手机：</source>
        <translation>Téléphone&#xa0;:</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>E-mail&#xa0;:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Remarques&#xa0;:</translation>
    </message>
    <message>
        <source>车型信息</source>
        <translation>Véhicule</translation>
    </message>
    <message>
        <source>公里数：</source>
        <translation>Kilométrage&#xa0;:</translation>
    </message>
    <message>
        <source>车牌号：</source>
        <translation>Immatriculation&#xa0;:</translation>
    </message>
    <message>
        <source>年款：</source>
        <translation>Année&#xa0;:</translation>
    </message>
    <message>
        <source>操作日期：</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>VIN：</source>
        <translation>VIN&#xa0;:</translation>
    </message>
    <message>
        <source>品牌：</source>
        <translation>Marque&#xa0;:</translation>
    </message>
    <message>
        <source>车型：</source>
        <translation>Modèle&#xa0;:</translation>
    </message>
    <message>
        <source>胎压信息</source>
        <translation>Pression des pneus</translation>
    </message>
    <message>
        <source>新建行</source>
        <translation>Nouvelle ligne</translation>
    </message>
    <message>
        <source>位置(轮胎)</source>
        <translation>Pneu</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>État</translation>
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
        <translation>Pression</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>OBD sensor ID(Hex)</source>
        <translation>ID OBD (hex)</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>操作日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>年份</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>车牌号</source>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <source>里程</source>
        <translation>Kilométrage</translation>
    </message>
    <message>
        <source>VIN码</source>
        <translation>VIN</translation>
    </message>
    <message>
        <source>正在写入设备,请等待写入完成后再关闭.</source>
        <translation>Écriture sur l&apos;outil en cours. Veuillez attendre la fin de l&apos;écriture avant de fermer.</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Mettre à niveau</translation>
    </message>
    <message>
        <source>安装</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>卸载</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>已连接设备</source>
        <translation>Outil connecté</translation>
    </message>
    <message>
        <source>正在下载固件,请稍候...</source>
        <translation>Téléchargement du firmware, veuillez patienter...</translation>
    </message>
    <message>
        <source>有任务正在进行,请稍候再操作.</source>
        <translation>Une tâche est en cours, veuillez patienter puis réessayer.</translation>
    </message>
    <message>
        <source>将要升级软件,是否继续？</source>
        <translation>Le logiciel va être mis à niveau. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>将要安装软件,是否继续？</source>
        <translation>Le logiciel va être installé. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>固件下载失败</source>
        <translation>Échec du téléchargement du firmware</translation>
    </message>
    <message>
        <source>已更新: %1, 失败: %2</source>
        <translation>Mis à jour&#xa0;: %1, en échec&#xa0;: %2</translation>
    </message>
    <message>
        <source>设备已断开,其余安装已取消</source>
        <translation>L&apos;outil a été déconnecté, les installations restantes ont été annulées</translation>
    </message>
    <message>
        <source>将要卸载软件,是否继续？</source>
        <translation>Le logiciel va être désinstallé. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>有可更新的BOOT版本,是否更新?</source>
        <translation>Une version BOOT plus récente est disponible. Mettre à jour&#xa0;?</translation>
    </message>
    <message>
        <source>是否保存本次打印记录</source>
        <translation>Enregistrer la fiche de cette impression</translation>
    </message>
    <message>
        <source>本次打印记录未能保存：%1</source>
        <translation>La fiche de cette impression n&apos;a pas été enregistrée&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>无法读取设备序列号,请重新连接设备</source>
        <translation>Impossible de lire le numéro de série de l&apos;outil, reconnectez l&apos;outil</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>刷入flash成功</source>
        <translation>Mémoire flash écrite avec succès</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>设备没有序列号,不向服务器请求软件列表</source>
        <translation>L&apos;outil n&apos;a pas de numéro de série, la liste des applications n&apos;est pas demandée au serveur</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>le fichier est endommagé</translation>
    </message>
    <message>
        <source>车型数据库 %1 已损坏:部分数据无法读取。读取不全的列表和查询结果将不显示。</source>
        <translation>La base de données des véhicules&#xa0;%1 est endommagée&#xa0;:&#xa0;une partie des données est illisible. Les listes et les résultats qui ne peuvent pas être lus en entier ne sont pas affichés.</translation>
    </message>
    <message>
        <source>记录数据库正被其他程序使用，现在无法读取打印记录，请稍后再试。</source>
        <translation>La base de données de l&apos;historique est utilisée par un autre programme, les fiches d&apos;impression ne peuvent pas être lues pour le moment. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>打印记录无法读取：%1</source>
        <translation>Les fiches d&apos;impression ne peuvent pas être lues&#xa0;: %1</translation>
    </message>
    <message>
        <source>本次打印记录已保存，但打印记录无法读取：%1</source>
        <translation>La fiche de cette impression a été enregistrée, mais les fiches d&apos;impression ne peuvent pas être lues&#xa0;: %1</translation>
    </message>
    <message>
        <source>记录数据库正被其他程序使用，本次打印记录未能保存。填写的内容仍保留，请稍后再试。</source>
        <translation>La base de données de l&apos;historique est utilisée par un autre programme, la fiche de cette impression n&apos;a pas été enregistrée. Les données saisies sont conservées, veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>设备没有应答,请稍后重试</source>
        <translation>L&apos;outil n&apos;a pas répondu, réessayez plus tard</translation>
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
        <translation>Assistant de maintenance du firmware Pellix</translation>
    </message>
    <message>
        <source>上传固件</source>
        <translation>Envoyer un firmware</translation>
    </message>
    <message>
        <source>批量上传</source>
        <translation>Envoi groupé</translation>
    </message>
    <message>
        <source>按目录刷新</source>
        <translation>Actualiser par dossier</translation>
    </message>
    <message>
        <source>按名称刷新</source>
        <translation>Actualiser par nom</translation>
    </message>
    <message>
        <source>软件名称</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>上传日期</source>
        <translation>Date d&apos;envoi</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>将要删除固件,是否继续？</source>
        <translation>Le firmware va être supprimé. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choisir un dossier</translation>
    </message>
</context>
<context>
    <name>OptGuide</name>
    <message>
        <source>操作指引</source>
        <translation>Guide d&apos;utilisation</translation>
    </message>
    <message>
        <source>下次不提醒</source>
        <translation>Ne plus me le rappeler</translation>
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
        <translation>Veuillez d&apos;abord connecter l&apos;outil</translation>
    </message>
    <message>
        <source>正在擦除,请等候...</source>
        <translation>Effacement en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>安装软件成功</source>
        <translation>Logiciel installé avec succès</translation>
    </message>
    <message>
        <source>安装软件失败</source>
        <translation>Échec de l&apos;installation du logiciel</translation>
    </message>
    <message>
        <source>烧写成功</source>
        <translation>Écriture réussie</translation>
    </message>
    <message>
        <source>烧写失败</source>
        <translation>Échec de l&apos;écriture</translation>
    </message>
    <message>
        <source>卸载失败</source>
        <translation>Échec de la désinstallation</translation>
    </message>
    <message>
        <source>文件太短,不能烧写</source>
        <translation>Le fichier est trop court pour être écrit</translation>
    </message>
    <message>
        <source>擦除失败,终止安装</source>
        <translation>Échec de l&apos;effacement, installation interrompue</translation>
    </message>
    <message>
        <source>烧写中,请保持设备连接</source>
        <translation>Écriture en cours, gardez l&apos;outil connecté</translation>
    </message>
    <message>
        <source>擦除失败,更新被终止</source>
        <translation>Échec de l&apos;effacement, mise à jour interrompue</translation>
    </message>
    <message>
        <source>更新中,请保持设备连接</source>
        <translation>Mise à jour en cours, gardez l&apos;outil connecté</translation>
    </message>
    <message>
        <source>设备正忙,烧写未开始</source>
        <translation>L&apos;outil est occupé, l&apos;écriture n&apos;a pas commencé</translation>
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
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>验证码不正确</source>
        <translation>Code de vérification incorrect</translation>
    </message>
    <message>
        <source>未找到验证码</source>
        <translation>Code de vérification introuvable</translation>
    </message>
    <message>
        <source>user_secret不正确</source>
        <translation>Clé secrète de l&apos;utilisateur incorrecte</translation>
    </message>
    <message>
        <source>验证码已过期</source>
        <translation>Le code de vérification a expiré</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>Erreur système</translation>
    </message>
    <message>
        <source>APPLICATION_TYPE错误</source>
        <translation>Type d&apos;application incorrect</translation>
    </message>
    <message>
        <source>VERIFY_TYPE错误</source>
        <translation>Type de vérification incorrect</translation>
    </message>
    <message>
        <source>发送信息失败</source>
        <translation>Échec de l&apos;envoi du message</translation>
    </message>
    <message>
        <source>LIMITED_REQUESTS</source>
        <translation>Trop de requêtes</translation>
    </message>
    <message>
        <source>LIMITED_RESUBMIT</source>
        <translation>Envois trop fréquents</translation>
    </message>
    <message>
        <source>不可信的手机号</source>
        <translation>Numéro de mobile non fiable</translation>
    </message>
    <message>
        <source>不可信的邮箱地址</source>
        <translation>Adresse e-mail non fiable</translation>
    </message>
    <message>
        <source>用户名不正确</source>
        <translation>Nom d&apos;utilisateur incorrect</translation>
    </message>
    <message>
        <source>姓名不正确</source>
        <translation>Nom incorrect</translation>
    </message>
    <message>
        <source>地区代码不正确</source>
        <translation>Code de région incorrect</translation>
    </message>
    <message>
        <source>手机号码不正确</source>
        <translation>Numéro de mobile incorrect</translation>
    </message>
    <message>
        <source>邮箱不正确</source>
        <translation>Adresse e-mail incorrecte</translation>
    </message>
    <message>
        <source>密码不正确</source>
        <translation>Mot de passe non valide</translation>
    </message>
    <message>
        <source>两次密码不一致</source>
        <translation>Les deux mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (COUNTRY)</source>
        <translation>Format incorrect (pays)</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (PROVINCE)</source>
        <translation>Format incorrect (province)</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (CITY)</source>
        <translation>Format incorrect (ville)</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (ADDRESS)</source>
        <translation>Format incorrect (adresse)</translation>
    </message>
    <message>
        <source>用户名已被注册使用</source>
        <translation>Ce nom d&apos;utilisateur est déjà enregistré</translation>
    </message>
    <message>
        <source>手机号码已被注册使用</source>
        <translation>Ce numéro de mobile est déjà enregistré</translation>
    </message>
    <message>
        <source>邮箱已被注册使用</source>
        <translation>Cette adresse e-mail est déjà enregistrée</translation>
    </message>
    <message>
        <source>DEVICETYPE不正确</source>
        <translation>Type d&apos;outil incorrect</translation>
    </message>
    <message>
        <source>设备在服务端不存在</source>
        <translation>L&apos;outil n&apos;existe pas sur le serveur</translation>
    </message>
    <message>
        <source>设备已绑定其他用户</source>
        <translation>L&apos;outil est lié à un autre utilisateur</translation>
    </message>
    <message>
        <source>NOT_BINDING_THIS_DEVICE</source>
        <translation>Cet outil n&apos;est pas lié à votre compte</translation>
    </message>
    <message>
        <source>NEW_PASSWORD_FORMAT_WRONG</source>
        <translation>Le nouveau mot de passe n&apos;a pas un format valide</translation>
    </message>
    <message>
        <source>PASSWORD_NOT_CHANGE</source>
        <translation>Le mot de passe n&apos;a pas changé</translation>
    </message>
    <message>
        <source>LACK_PARAMS</source>
        <translation>Paramètres manquants</translation>
    </message>
    <message>
        <source>账号不存在</source>
        <translation>Le compte n&apos;existe pas</translation>
    </message>
    <message>
        <source>ALREADY_LOGIN</source>
        <translation>Déjà connecté</translation>
    </message>
    <message>
        <source>DUPLICATE_LOGIN</source>
        <translation>Connecté ailleurs</translation>
    </message>
    <message>
        <source>账户已禁用</source>
        <translation>Le compte est désactivé</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>NOT_LOGIN</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>ACCOUNT_MODE_IS_ON</source>
        <translation>Le mode compte est activé</translation>
    </message>
    <message>
        <source>NOT_ACCOUNT_MODE</source>
        <translation>Le mode compte n&apos;est pas actif</translation>
    </message>
    <message>
        <source>获取验证码失败</source>
        <translation>Échec de l&apos;obtention du code de vérification</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (REALNAME)</source>
        <translation>Format incorrect (nom réel)</translation>
    </message>
    <message>
        <source>REALNAME_NOT_CHANGE</source>
        <translation>Le nom réel n&apos;a pas changé</translation>
    </message>
    <message>
        <source>COUNTRY_NOT_CHANGE</source>
        <translation>Le pays n&apos;a pas changé</translation>
    </message>
    <message>
        <source>PROVINCE_NOT_CHANGE</source>
        <translation>La province n&apos;a pas changé</translation>
    </message>
    <message>
        <source>CITY_NOT_CHANGE</source>
        <translation>La ville n&apos;a pas changé</translation>
    </message>
    <message>
        <source>ADDRESS_NOT_CHANGE</source>
        <translation>L&apos;adresse n&apos;a pas changé</translation>
    </message>
    <message>
        <source>UNDETECTED_MODIFILES</source>
        <translation>Aucune modification détectée</translation>
    </message>
    <message>
        <source>NOT_REMOVE_BOUND_DEVICES</source>
        <translation>Les outils liés ne peuvent pas être supprimés</translation>
    </message>
    <message>
        <source>CONTENT_TYPE_ERROR</source>
        <translation>Type de contenu incorrect</translation>
    </message>
    <message>
        <source>DEVICESN不正确</source>
        <translation>Numéro de série de l&apos;outil incorrect</translation>
    </message>
    <message>
        <source>设备不存在</source>
        <translation>L&apos;outil n&apos;existe pas</translation>
    </message>
    <message>
        <source>DESCRIPTION不正确</source>
        <translation>Description incorrecte</translation>
    </message>
    <message>
        <source>CONTACT不正确</source>
        <translation>Contact incorrect</translation>
    </message>
    <message>
        <source>UNSUPPORTED_ENCODING</source>
        <translation>Encodage non pris en charge</translation>
    </message>
    <message>
        <source>SIZE_LIMIT_EXCEEDED</source>
        <translation>Taille maximale dépassée</translation>
    </message>
    <message>
        <source>UNSUPPORTED_FILE_TYPE</source>
        <translation>Type de fichier non pris en charge</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>链接解析错误,若重新尝试失败请联系开发商.</source>
        <translation>Erreur de résolution de l&apos;adresse. Si une nouvelle tentative échoue, veuillez contacter le fabricant.</translation>
    </message>
    <message>
        <source>连接服务器失败,检查网络或稍后重试.</source>
        <translation>Échec de la connexion au serveur. Vérifiez le réseau ou réessayez plus tard.</translation>
    </message>
    <message>
        <source>软件签名错误</source>
        <translation>Signature du logiciel incorrecte</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>中国</source>
        <translation>Chine</translation>
    </message>
    <message>
        <source>美国</source>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>欧洲</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>日本</source>
        <translation>Japon</translation>
    </message>
    <message>
        <source>韩国</source>
        <translation>Corée</translation>
    </message>
    <message>
        <source>澳大利亚</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>lang</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>等待</source>
        <translation>Attente</translation>
    </message>
</context>
<context>
    <name>RepTargetFile</name>
    <message>
        <source>磁盘空间已满</source>
        <translation>Le disque est plein</translation>
    </message>
    <message>
        <source>超出磁盘配额</source>
        <translation>Le quota de disque est épuisé</translation>
    </message>
    <message>
        <source>文件超出允许的大小</source>
        <translation>Le fichier dépasse la taille autorisée</translation>
    </message>
    <message>
        <source>磁盘读写出错</source>
        <translation>Le disque a signalé une erreur de lecture ou d&apos;écriture</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>L&apos;écriture n&apos;est pas autorisée</translation>
    </message>
    <message>
        <source>磁盘是只读的</source>
        <translation>Le disque est en lecture seule</translation>
    </message>
    <message>
        <source>文件夹不存在</source>
        <translation>Le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Le nom de fichier est trop long</translation>
    </message>
    <message>
        <source>是一个文件夹</source>
        <translation>C&apos;est un dossier</translation>
    </message>
    <message>
        <source>链接层数过多或链接成环</source>
        <translation>Les liens sont trop imbriqués ou forment une boucle</translation>
    </message>
    <message>
        <source>写入出错(错误码 %1)</source>
        <translation>Erreur d&apos;écriture (code %1)</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>文件未完整写入</source>
        <translation>Le fichier n&apos;a pas été écrit en entier</translation>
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
        <translation>Retour</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>车辆诊断报告</source>
        <translation>Rapport de diagnostic du véhicule</translation>
    </message>
    <message>
        <source>操作日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>车辆信息</source>
        <translation>Informations sur le véhicule</translation>
    </message>
    <message>
        <source>品牌</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>车型</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>年款</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>车牌号</source>
        <translation>Immat.</translation>
    </message>
    <message>
        <source>公里数</source>
        <translation>Km</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Informations sur le client</translation>
    </message>
    <message>
        <source>2025-10-28</source>
        <translation>2025-10-28</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Tél.</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>胎压信息</source>
        <translation>Pression des pneus</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>État</translation>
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
        <translation>Pression</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>电池状态</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>公式不能在另一公式运行时计算</source>
        <translation>Une formule ne peut pas être évaluée pendant qu&apos;une autre s&apos;exécute</translation>
    </message>
    <message>
        <source>报表的脚本运行时间已用完</source>
        <translation>Le temps d&apos;exécution des scripts du rapport est épuisé</translation>
    </message>
    <message>
        <source>公式运行超过时间限制</source>
        <translation>La formule a dépassé sa limite de temps</translation>
    </message>
    <message>
        <source>报表正在生成中,请稍候再试</source>
        <translation>Un rapport est en cours de génération, veuillez réessayer dans un instant</translation>
    </message>
    <message>
        <source>没有可用的打印机</source>
        <translation>Aucune imprimante disponible</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Save as HTML</source>
        <translation>Enregistrer en HTML</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML Files (*.html)</source>
        <translation>Fichiers HTML (*.html)</translation>
    </message>
    <message>
        <source>PDF文件 %1 未能写入: %2</source>
        <translation>Le fichier PDF&#xa0;%1 n&apos;a pas pu être écrit&#xa0;:&#xa0;%2</translation>
    </message>
    <message>
        <source>HTML文件 %1 未能写入: %2</source>
        <translation>Le fichier HTML&#xa0;%1 n&apos;a pas pu être écrit&#xa0;:&#xa0;%2</translation>
    </message>
    <message>
        <source>报表模板没有页面</source>
        <translation>Le modèle de rapport ne contient aucune page</translation>
    </message>
    <message>
        <source>无法开始绘制报表</source>
        <translation>Impossible de commencer à dessiner le rapport</translation>
    </message>
    <message>
        <source>报表输出失败</source>
        <translation>Échec de la sortie du rapport</translation>
    </message>
    <message>
        <source>报表没有可打印的页面</source>
        <translation>Le rapport ne contient aucune page avec une zone imprimable</translation>
    </message>
    <message>
        <source>PDF文件 %1 已保存,但无法启动查看程序</source>
        <translation>Le fichier PDF&#xa0;%1 a été enregistré, mais aucune visionneuse n&apos;a pu être lancée</translation>
    </message>
    <message>
        <source>HTML文件 %1 已保存,但无法启动查看程序</source>
        <translation>Le fichier HTML %1 a été enregistré, mais aucune visionneuse n&apos;a pu être lancée</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>所选页码范围内没有页面</source>
        <translation>Aucune page ne se trouve dans la plage choisie</translation>
    </message>
</context>
<context>
    <name>SQLiteCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>Erreur à l&apos;ouverture de la base de données</translation>
    </message>
    <message>
        <source>Invalid password. Maybe cipher not match?</source>
        <translation>Mot de passe non valide. Le chiffrement ne correspond-il pas&#xa0;?</translation>
    </message>
    <message>
        <source>Cannot create password. Maybe it is encrypted?</source>
        <translation>Impossible de créer le mot de passe. La base est-elle déjà chiffrée&#xa0;?</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>Erreur à la fermeture de la base de données</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Impossible de démarrer la transaction</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Impossible de valider la transaction</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Impossible d&apos;annuler la transaction</translation>
    </message>
</context>
<context>
    <name>SQLiteResult</name>
    <message>
        <source>Unable to fetch row</source>
        <translation>Impossible de récupérer la ligne</translation>
    </message>
    <message>
        <source>No query</source>
        <translation>Aucune requête</translation>
    </message>
    <message>
        <source>Unable to execute statement</source>
        <translation>Impossible d&apos;exécuter l&apos;instruction</translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation>Impossible d&apos;exécuter plusieurs instructions à la fois</translation>
    </message>
    <message>
        <source>Unable to reset statement</source>
        <translation>Impossible de réinitialiser l&apos;instruction</translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation>Le nombre de paramètres ne correspond pas</translation>
    </message>
    <message>
        <source>Unable to bind parameters</source>
        <translation>Impossible de lier les paramètres</translation>
    </message>
</context>
<context>
    <name>SettingDlg</name>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Chinese(简体中文)</source>
        <translation>Chinois (简体中文)</translation>
    </message>
    <message>
        <source>Chinese(繁體中文)</source>
        <translation>Chinois (繁體中文)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Néerlandais</translation>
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
        <translation>Initialisation, veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>String</name>
    <message>
        <source>中国 +86</source>
        <translation>Chine +86</translation>
    </message>
    <message>
        <source>美国 +1</source>
        <translation>États-Unis +1</translation>
    </message>
    <message>
        <source>加拿大 +1</source>
        <translation>Canada +1</translation>
    </message>
    <message>
        <source>英国 +44</source>
        <translation>Royaume-Uni +44</translation>
    </message>
    <message>
        <source>德国 +49</source>
        <translation>Allemagne +49</translation>
    </message>
    <message>
        <source>法国 +33</source>
        <translation>France +33</translation>
    </message>
    <message>
        <source>荷兰 +31</source>
        <translation>Pays-Bas +31</translation>
    </message>
    <message>
        <source>比利时 +32</source>
        <translation>Belgique +32</translation>
    </message>
    <message>
        <source>意大利 +39</source>
        <translation>Italie +39</translation>
    </message>
    <message>
        <source>西班牙 +34</source>
        <translation>Espagne +34</translation>
    </message>
    <message>
        <source>葡萄牙 +351</source>
        <translation>Portugal +351</translation>
    </message>
    <message>
        <source>匈牙利 +36</source>
        <translation>Hongrie +36</translation>
    </message>
    <message>
        <source>波兰 +48</source>
        <translation>Pologne +48</translation>
    </message>
    <message>
        <source>捷克 +420</source>
        <translation>Tchéquie +420</translation>
    </message>
    <message>
        <source>瑞典 +46</source>
        <translation>Suède +46</translation>
    </message>
    <message>
        <source>挪威 +47</source>
        <translation>Norvège +47</translation>
    </message>
    <message>
        <source>丹麦 +45</source>
        <translation>Danemark +45</translation>
    </message>
    <message>
        <source>芬兰 +358</source>
        <translation>Finlande +358</translation>
    </message>
    <message>
        <source>奥地利 +43</source>
        <translation>Autriche +43</translation>
    </message>
    <message>
        <source>瑞士 +41</source>
        <translation>Suisse +41</translation>
    </message>
    <message>
        <source>俄罗斯 +7</source>
        <translation>Russie +7</translation>
    </message>
    <message>
        <source>土耳其 +90</source>
        <translation>Turquie +90</translation>
    </message>
    <message>
        <source>日本 +81</source>
        <translation>Japon +81</translation>
    </message>
    <message>
        <source>韩国 +82</source>
        <translation>Corée du Sud +82</translation>
    </message>
    <message>
        <source>新加坡 +65</source>
        <translation>Singapour +65</translation>
    </message>
    <message>
        <source>马来西亚 +60</source>
        <translation>Malaisie +60</translation>
    </message>
    <message>
        <source>泰国 +66</source>
        <translation>Thaïlande +66</translation>
    </message>
    <message>
        <source>印度 +91</source>
        <translation>Inde +91</translation>
    </message>
    <message>
        <source>澳大利亚 +61</source>
        <translation>Australie +61</translation>
    </message>
    <message>
        <source>新西兰 +64</source>
        <translation>Nouvelle-Zélande +64</translation>
    </message>
    <message>
        <source>巴西 +55</source>
        <translation>Brésil +55</translation>
    </message>
    <message>
        <source>墨西哥 +52</source>
        <translation>Mexique +52</translation>
    </message>
    <message>
        <source>南非 +27</source>
        <translation>Afrique du Sud +27</translation>
    </message>
    <message>
        <source>阿联酋 +971</source>
        <translation>Émirats arabes unis +971</translation>
    </message>
</context>
<context>
    <name>UPDATE</name>
    <message>
        <source>更新助手</source>
        <translation>Assistant de mise à jour</translation>
    </message>
    <message>
        <source>正在获取文件信息</source>
        <translation>Récupération des informations sur les fichiers</translation>
    </message>
    <message>
        <source>正在连接服务器...</source>
        <translation>Connexion au serveur...</translation>
    </message>
    <message>
        <source>更新过程中请暂时不要使用%1软件并保持网络畅通</source>
        <translation>Pendant la mise à jour, n&apos;utilisez pas le logiciel&#xa0;%1 et gardez la connexion réseau active</translation>
    </message>
    <message>
        <source>已是最新版本，没有可更新文件</source>
        <translation>Vous disposez déjà de la dernière version, aucun fichier à mettre à jour</translation>
    </message>
    <message>
        <source>%1个文件更新失败</source>
        <translation>Fichiers non mis à jour&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>更新完成，但部份文件更新失败，请稍候再次更新！</source>
        <translation>Mise à jour terminée, mais certains fichiers n&apos;ont pas pu être mis à jour. Veuillez réessayer plus tard&#xa0;!</translation>
    </message>
    <message>
        <source>更新完成，程序即将重新启动</source>
        <translation>Mise à jour terminée, le programme va redémarrer</translation>
    </message>
    <message>
        <source>服务器连接失败</source>
        <translation>Échec de la connexion au serveur</translation>
    </message>
    <message>
        <source>服务器连接失败，请检查网络！</source>
        <translation>Échec de la connexion au serveur, veuillez vérifier le réseau&#xa0;!</translation>
    </message>
    <message>
        <source>正在更新</source>
        <translation>Mise à jour en cours</translation>
    </message>
    <message>
        <source>正在更新，请稍候......</source>
        <translation>Mise à jour en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>通信发生错误</source>
        <translation>Erreur de communication</translation>
    </message>
    <message>
        <source>文件检索</source>
        <translation>Recherche des fichiers</translation>
    </message>
    <message>
        <source>正在获取更新文件信息...</source>
        <translation>Récupération des informations de mise à jour...</translation>
    </message>
    <message>
        <source>网络通信出现故障，下载终止了.</source>
        <translation>La communication réseau a échoué, le téléchargement a été interrompu.</translation>
    </message>
    <message>
        <source>更新文件清单不安全或无效，已拒绝更新</source>
        <translation>La liste des fichiers de mise à jour n&apos;est pas sûre ou n&apos;est pas valide, la mise à jour a été refusée</translation>
    </message>
    <message>
        <source>更新助手已在运行</source>
        <translation>L&apos;assistant de mise à jour est déjà en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>正在更新中,是否终止并退出?</source>
        <translation>Mise à jour en cours. L&apos;interrompre et quitter&#xa0;?</translation>
    </message>
    <message>
        <source>可更新文件数量：%1</source>
        <translation>Fichiers à mettre à jour&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>%1文件校验失败</source>
        <translation>Échec de la vérification du fichier&#xa0;%1</translation>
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
        <translation>Envoi de firmware</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>更新日志</source>
        <translation>Notes de mise à jour</translation>
    </message>
    <message>
        <source>是否为加密的安装文件</source>
        <translation>Fichier d&apos;installation chiffré</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>固件 (*.aut *.bin)</source>
        <translation>Firmware (*.aut *.bin)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>请先选择要上传的固件</source>
        <translation>Veuillez d&apos;abord choisir le firmware à envoyer</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>Le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>文件过大了，可能不是固件。</source>
        <translation>Le fichier est trop volumineux, ce n&apos;est peut-être pas un firmware.</translation>
    </message>
    <message>
        <source>读取固件失败。</source>
        <translation>Échec de la lecture du firmware.</translation>
    </message>
    <message>
        <source>固件上传失败了</source>
        <translation>L&apos;envoi du firmware a échoué</translation>
    </message>
</context>
<context>
    <name>UpdateInfo</name>
    <message>
        <source>更新日志</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>/vavezoz/update/ver/UpdatelogCn.txt</source>
        <translation>/vavezoz/update/ver/UpdatelogFr.txt</translation>
    </message>
</context>
<context>
    <name>UpdateLog</name>
    <message>
        <source>Dialog</source>
        <translation>Instructions de mise à jour</translation>
    </message>
    <message>
        <source>更新说明</source>
        <translation>Notes de mise à jour</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>账号信息</source>
        <translation>Informations du compte</translation>
    </message>
    <message>
        <source>绑定设备</source>
        <translation>Lier un outil</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>设备类型</source>
        <translation>Type d&apos;outil</translation>
    </message>
    <message>
        <source>设备SN</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Le réseau est peut-être indisponible. Veuillez vérifier votre connexion.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Une erreur inconnue s&apos;est produite. Veuillez réessayer l&apos;envoi.</translation>
    </message>
    <message>
        <source>用户数据异常</source>
        <translation>Les données du compte ne sont pas valides</translation>
    </message>
    <message>
        <source>用户名:%1</source>
        <translation>Nom d&apos;utilisateur&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>手机号:%1</source>
        <translation>Téléphone&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>解绑</source>
        <translation>Délier</translation>
    </message>
    <message>
        <source>绑定成功</source>
        <translation>Outil lié</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>将会解绑设备%1，是否继续？</source>
        <translation>L&apos;outil&#xa0;%1 va être délié. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>解绑成功</source>
        <translation>Outil délié</translation>
    </message>
    <message>
        <source>用户名：a</source>
        <translation>Nom d&apos;utilisateur&#xa0;:&#xa0;a</translation>
    </message>
    <message>
        <source>无法读取设备序列号,请重新连接设备</source>
        <translation>Impossible de lire le numéro de série de l&apos;outil, reconnectez l&apos;outil</translation>
    </message>
</context>
<context>
    <name>UserManage</name>
    <message>
        <source>用户登录</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>立即登录，享受更多便捷服务</source>
        <translation>Connectez-vous pour profiter de services plus pratiques</translation>
    </message>
    <message>
        <source>用户名/手机号/邮箱</source>
        <translation>Nom d&apos;utilisateur / mobile / e-mail</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Mémoriser le mot de passe</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>注册账号</source>
        <translation>Créer un compte</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>Mot de passe oublié</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Le réseau est peut-être indisponible. Veuillez vérifier votre connexion.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Une erreur inconnue s&apos;est produite. Veuillez réessayer l&apos;envoi.</translation>
    </message>
    <message>
        <source>保存的登录信息无法使用,请重新输入密码。</source>
        <translation>Les identifiants enregistrés sont inutilisables. Veuillez saisir à nouveau votre mot de passe.</translation>
    </message>
</context>
<context>
    <name>UserReg</name>
    <message>
        <source>注册账号</source>
        <translation>Créer un compte</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Numéro de mobile</translation>
    </message>
    <message>
        <source>请输入手机号码</source>
        <translation>Numéro de mobile</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>4至12位英文字符</source>
        <translation>4 à 12 caractères latins</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Saisissez un mot de passe</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Confirmez le mot de passe</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>2个中文字符或4-40个英文字符</source>
        <translation>2 caractères chinois ou 4 à 40 caractères latins</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>请输入收到的验证码</source>
        <translation>Saisissez le code reçu</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Obtenir le code</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>发送到邮箱</source>
        <translation>Envoyer par e-mail</translation>
    </message>
    <message>
        <source>发送到手机</source>
        <translation>Envoyer sur le mobile</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Le réseau est peut-être indisponible. Veuillez vérifier votre connexion.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Une erreur inconnue s&apos;est produite. Veuillez réessayer l&apos;envoi.</translation>
    </message>
    <message>
        <source>用户名长度不符合要求</source>
        <translation>Le nom d&apos;utilisateur doit comporter de 4 à 12 caractères</translation>
    </message>
    <message>
        <source>密码最少为8位字符</source>
        <translation>Le mot de passe doit comporter au moins 8 caractères</translation>
    </message>
    <message>
        <source>两次密码输入不一致,请重新输入!</source>
        <translation>Les mots de passe ne correspondent pas. Veuillez les saisir à nouveau&#xa0;!</translation>
    </message>
    <message>
        <source>验证码已发送,请注意查收!</source>
        <translation>Le code de vérification a été envoyé. Veuillez consulter vos messages&#xa0;!</translation>
    </message>
    <message>
        <source>注册成功</source>
        <translation>Inscription réussie</translation>
    </message>
</context>
<context>
    <name>UserResetPassword</name>
    <message>
        <source>重置密码</source>
        <translation>Réinitialiser le mot de passe</translation>
    </message>
    <message>
        <source>通过手机验证</source>
        <translation>Vérifier par mobile</translation>
    </message>
    <message>
        <source>通过邮箱验证</source>
        <translation>Vérifier par e-mail</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Numéro de mobile</translation>
    </message>
    <message>
        <source>请输入手机号码</source>
        <translation>Numéro de mobile</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Saisissez un nouveau mot de passe</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Confirmez le nouveau mot de passe</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Le réseau est peut-être indisponible. Veuillez vérifier votre connexion.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Une erreur inconnue s&apos;est produite. Veuillez réessayer l&apos;envoi.</translation>
    </message>
    <message>
        <source>向手机发送验证码</source>
        <translation>Envoyer le code au mobile</translation>
    </message>
    <message>
        <source>向邮箱发送验证码</source>
        <translation>Envoyer le code par e-mail</translation>
    </message>
    <message>
        <source>密码最少为8位字符</source>
        <translation>Le mot de passe doit comporter au moins 8 caractères</translation>
    </message>
    <message>
        <source>两次密码输入不一致,请重新输入!</source>
        <translation>Les mots de passe ne correspondent pas. Veuillez les saisir à nouveau&#xa0;!</translation>
    </message>
    <message>
        <source>验证码已发送,请注意查收!</source>
        <translation>Le code de vérification a été envoyé. Veuillez consulter vos messages&#xa0;!</translation>
    </message>
    <message>
        <source>密码重置成功</source>
        <translation>Votre mot de passe a été réinitialisé</translation>
    </message>
</context>
</TS>
