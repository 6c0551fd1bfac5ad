<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
</context>
<context>
    <name>SettingDlg</name>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Chinese(简体中文)</source>
        <translation>Chinese(简体中文)</translation>
    </message>
    <message>
        <source>Chinese(繁體中文)</source>
        <translation>Chinese(繁體中文)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>French</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>German</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Czech</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Dutch</translation>
    </message>
</context>
<context>
    <name>UPDATE</name>
    <message>
        <source>更新助手</source>
        <translation>Update assistant</translation>
    </message>
    <message>
        <source>正在获取文件信息</source>
        <translation>Retrieving file information</translation>
    </message>
    <message>
        <source>正在连接服务器...</source>
        <translation>Connecting to server...</translation>
    </message>
    <message>
        <source>更新过程中请暂时不要使用%1软件并保持网络畅通</source>
        <translation>Please do not use the %1 software during the update process and keep the network open</translation>
    </message>
    <message>
        <source>已是最新版本，没有可更新文件</source>
        <translation>It is the latest version and there are no files to update</translation>
    </message>
    <message>
        <source>%1个文件更新失败</source>
        <translation>%1 file update failed</translation>
    </message>
    <message>
        <source>更新完成，但部份文件更新失败，请稍候再次更新！</source>
        <translation>The update is complete, but some files failed to update, please update again later!</translation>
    </message>
    <message>
        <source>更新完成，程序即将重新启动</source>
        <translation>The update is complete and the program will restart soon</translation>
    </message>
    <message>
        <source>服务器连接失败</source>
        <translation>Server connection failed</translation>
    </message>
    <message>
        <source>服务器连接失败，请检查网络！</source>
        <translation>The server connection failed, please check the network!</translation>
    </message>
    <message>
        <source>正在更新</source>
        <translation>Updating</translation>
    </message>
    <message>
        <source>正在更新，请稍候......</source>
        <translation>Updating, please wait...</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>通信发生错误</source>
        <translation>Communication error</translation>
    </message>
    <message>
        <source>文件检索</source>
        <translation>File retrieval</translation>
    </message>
    <message>
        <source>正在获取更新文件信息...</source>
        <translation>Retrieving update file information...</translation>
    </message>
    <message>
        <source>网络通信出现故障，下载终止了.</source>
        <translation>The network communication failed and the download was terminated.</translation>
    </message>
    <message>
        <source>更新文件清单不安全或无效，已拒绝更新</source>
        <translation>The update file list is unsafe or invalid, so the update was refused</translation>
    </message>
    <message>
        <source>更新助手已在运行</source>
        <translation>The update assistant is already running</translation>
    </message>
    <message>
        <source>正在更新中,是否终止并退出?</source>
        <translation>The update is in progress. Do you want to terminate and exit?</translation>
    </message>
    <message>
        <source>可更新文件数量：%1</source>
        <translation>Number of files to update: %1</translation>
    </message>
    <message>
        <source>%1文件校验失败</source>
        <translation>%1 file verification failed</translation>
    </message>
</context>
</TS>
