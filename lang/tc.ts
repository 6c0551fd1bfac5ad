<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>是</source>
        <translation>是</translation>
    </message>
    <message>
        <source>否</source>
        <translation>否</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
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
        <translation>更新助手</translation>
    </message>
    <message>
        <source>正在获取文件信息</source>
        <translation>正在獲取檔案資訊</translation>
    </message>
    <message>
        <source>正在连接服务器...</source>
        <translation>正在連接伺服器...</translation>
    </message>
    <message>
        <source>更新过程中请暂时不要使用%1软件并保持网络畅通</source>
        <translation>更新過程中請暫時不要使用%1軟體並保持網路暢通</translation>
    </message>
    <message>
        <source>已是最新版本，没有可更新文件</source>
        <translation>已是最新版本，沒有可更新檔案</translation>
    </message>
    <message>
        <source>%1个文件更新失败</source>
        <translation>%1個檔案更新失敗</translation>
    </message>
    <message>
        <source>更新完成，但部份文件更新失败，请稍候再次更新！</source>
        <translation>更新完成，但部份檔案更新失敗，請稍候再次更新！</translation>
    </message>
    <message>
        <source>更新完成，程序即将重新启动</source>
        <translation>更新完成，程式即將重新啟動</translation>
    </message>
    <message>
        <source>服务器连接失败</source>
        <translation>伺服器連接失敗</translation>
    </message>
    <message>
        <source>服务器连接失败，请检查网络！</source>
        <translation>伺服器連接失敗，請檢查網路！</translation>
    </message>
    <message>
        <source>正在更新</source>
        <translation>正在更新</translation>
    </message>
    <message>
        <source>正在更新，请稍候......</source>
        <translation>正在更新，請稍候......</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>通信发生错误</source>
        <translation>通訊發生錯誤</translation>
    </message>
    <message>
        <source>文件检索</source>
        <translation>檔案檢索</translation>
    </message>
    <message>
        <source>正在获取更新文件信息...</source>
        <translation>正在獲取更新檔案資訊...</translation>
    </message>
    <message>
        <source>网络通信出现故障，下载终止了.</source>
        <translation>網路通訊出現故障，下載終止了.</translation>
    </message>
    <message>
        <source>更新文件清单不安全或无效，已拒绝更新</source>
        <translation>更新檔案清單不安全或無效，已拒絕更新</translation>
    </message>
    <message>
        <source>更新助手已在运行</source>
        <translation>更新助手已在執行</translation>
    </message>
    <message>
        <source>正在更新中,是否终止并退出?</source>
        <translation>正在更新中,是否終止並退出?</translation>
    </message>
    <message>
        <source>可更新文件数量：%1</source>
        <translation>可更新檔案數量：%1</translation>
    </message>
    <message>
        <source>%1文件校验失败</source>
        <translation>%1檔案校驗失敗</translation>
    </message>
</context>
</TS>
