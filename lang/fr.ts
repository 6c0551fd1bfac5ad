<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>否</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingDlg</name>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语言：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese(简体中文)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese(繁體中文)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>俄语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>法语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>德语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UPDATE</name>
    <message>
        <source>更新助手</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在获取文件信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在连接服务器...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新过程中请暂时不要使用%1软件并保持网络畅通</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已是最新版本，没有可更新文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1个文件更新失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新完成，但部份文件更新失败，请稍候再次更新！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新完成，程序即将重新启动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器连接失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器连接失败，请检查网络！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在更新，请稍候......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通信发生错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件检索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在获取更新文件信息...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络通信出现故障，下载终止了.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新文件清单不安全或无效，已拒绝更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新助手已在运行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在更新中,是否终止并退出?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>可更新文件数量：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1文件校验失败</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
