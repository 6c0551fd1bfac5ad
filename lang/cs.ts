<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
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
    <name>SQLiteCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid password. Maybe cipher not match?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create password. Maybe it is encrypted?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SQLiteResult</name>
    <message>
        <source>Unable to fetch row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to execute statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to reset statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to bind parameters</source>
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
