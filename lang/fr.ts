<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>Pellix</name>
    <message>
        <source>manager.bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>main.app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manager.aut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>main.res</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sensor.bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sensor.app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sensor.aut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sensor.res</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diag.bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diag.app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diag.aut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diag.res</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在擦除,请等候...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>安装软件成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>安装软件失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>烧写成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>烧写失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件太短,不能烧写</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>擦除失败,终止安装</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>烧写中,请保持设备连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>擦除失败,更新被终止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新中,请保持设备连接</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
</TS>
