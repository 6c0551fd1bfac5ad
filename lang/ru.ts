<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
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
        <source>提示</source>
        <translation>Подсказка</translation>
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
        <translation>Обновление завершено, программа будет перезапущена</translation>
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
</TS>
