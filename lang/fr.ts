<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
    <context>
        <name>MainWindow</name>
        <message>
            <source>文件不存在</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>文件无法读取</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>密码打不开此文件</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>文件中没有数据表 data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>车型数据库 %1 无法使用:%2。车型查询将没有结果。</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>提示</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Pellix</name>
        <message>
            <source>manager.bin</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>main.app</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>manager.aut</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>main.res</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sensor.bin</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sensor.app</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sensor.aut</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sensor.res</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Diag.bin</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Diag.app</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Diag.aut</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Diag.res</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>请先连接设备</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>正在擦除,请等候...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>安装软件成功</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>安装软件失败</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>烧写成功</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>烧写失败</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>文件太短,不能烧写</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>擦除失败,终止安装</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>烧写中,请保持设备连接</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>擦除失败,更新被终止</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>更新中,请保持设备连接</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>确定</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>是</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>否</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>验证码不正确</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>未找到验证码</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>user_secret不正确</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>验证码已过期</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>系统错误</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>APPLICATION_TYPE错误</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>VERIFY_TYPE错误</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>发送信息失败</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LIMITED_REQUESTS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LIMITED_RESUBMIT</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>不可信的手机号</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>不可信的邮箱地址</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>用户名不正确</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>姓名不正确</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>地区代码不正确</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>手机号码不正确</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>邮箱不正确</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>密码不正确</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>两次密码不一致</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>WRONG_FORMAT (COUNTRY)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>WRONG_FORMAT (PROVINCE)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>WRONG_FORMAT (CITY)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>WRONG_FORMAT (ADDRESS)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>用户名已被注册使用</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>手机号码已被注册使用</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>邮箱已被注册使用</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DEVICETYPE不正确</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>设备在服务端不存在</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>设备已绑定其他用户</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NOT_BINDING_THIS_DEVICE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NEW_PASSWORD_FORMAT_WRONG</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PASSWORD_NOT_CHANGE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LACK_PARAMS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>账号不存在</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ALREADY_LOGIN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DUPLICATE_LOGIN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>账户已禁用</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>密码错误</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NOT_LOGIN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ACCOUNT_MODE_IS_ON</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NOT_ACCOUNT_MODE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>获取验证码失败</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>WRONG_FORMAT (REALNAME)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>REALNAME_NOT_CHANGE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>COUNTRY_NOT_CHANGE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PROVINCE_NOT_CHANGE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CITY_NOT_CHANGE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ADDRESS_NOT_CHANGE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>UNDETECTED_MODIFILES</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NOT_REMOVE_BOUND_DEVICES</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CONTENT_TYPE_ERROR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DEVICESN不正确</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>设备不存在</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DESCRIPTION不正确</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CONTACT不正确</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>UNSUPPORTED_ENCODING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SIZE_LIMIT_EXCEEDED</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>UNSUPPORTED_FILE_TYPE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>未知错误</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>链接解析错误,若重新尝试失败请联系开发商.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>连接服务器失败,检查网络或稍后重试.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>软件签名错误</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>提示</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>中国</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>美国</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>欧洲</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>日本</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>韩国</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>澳大利亚</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>lang</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SQLiteCipherDriver</name>
        <message>
            <source>Error opening database</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Invalid password. Maybe cipher not match?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot create password. Maybe it is encrypted?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error closing database</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unable to begin transaction</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unable to commit transaction</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unable to rollback transaction</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SQLiteResult</name>
        <message>
            <source>Unable to fetch row</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No query</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unable to execute statement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unable to execute multiple statements at a time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unable to reset statement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Parameter count mismatch</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unable to bind parameters</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SettingDlg</name>
        <message>
            <source>设置</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>语言：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>应用</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Chinese(简体中文)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Chinese(繁體中文)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>English</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>俄语</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>法语</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>西班牙语</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>德语</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>意大利语</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>波兰语</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>捷克语</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>荷兰语</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>StartupDialog</name>
        <message>
            <source>Dialog</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>正在初始化，请稍候...</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>UPDATE</name>
        <message>
            <source>更新助手</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>正在获取文件信息</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>正在连接服务器...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>更新过程中请暂时不要使用%1软件并保持网络畅通</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>已是最新版本，没有可更新文件</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1个文件更新失败</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>更新完成，但部份文件更新失败，请稍候再次更新！</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>更新完成，程序即将重新启动</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>服务器连接失败</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>服务器连接失败，请检查网络！</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>正在更新</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>正在更新，请稍候......</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>秒</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>通信发生错误</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>文件检索</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>正在获取更新文件信息...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>网络通信出现故障，下载终止了.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>更新文件清单不安全或无效，已拒绝更新</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>更新助手已在运行</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>正在更新中,是否终止并退出?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>可更新文件数量：%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1文件校验失败</source>
            <translation type="unfinished" />
        </message>
    </context>
</TS>
