<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
            <source>提示</source>
            <translation>Prompt</translation>
        </message>
        <message>
            <source>升级</source>
            <translation>Upgrade</translation>
        </message>
        <message>
            <source>安装</source>
            <translation>Install</translation>
        </message>
        <message>
            <source>卸载</source>
            <translation>Uninstall</translation>
        </message>
        <message>
            <source>已连接设备</source>
            <translation>Tool connected</translation>
        </message>
        <message>
            <source>无法读取设备序列号,请重新连接设备</source>
            <translation>Cannot read the tool's serial number; connect the tool again</translation>
        </message>
        <message>
            <source>序列号</source>
            <translation>Serial number</translation>
        </message>
        <message>
            <source>刷入flash成功</source>
            <translation>Flash written successfully</translation>
        </message>
        <message>
            <source>有任务正在进行,请稍候再操作.</source>
            <translation>A task is running; please wait and try again.</translation>
        </message>
        <message>
            <source>版本</source>
            <translation>Version</translation>
        </message>
        <message>
            <source>Corvane V2.0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Corvane V2.7</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>可升级</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>已安装</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>打印</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>可测车型</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>手册</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>设置</source>
            <translation type="unfinished">Settings</translation>
        </message>
        <message>
            <source>软件名称</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>软件包</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>语言</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>版本号</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>大小</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>进度</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>说明</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>操作</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>一键升级</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>故障码</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>故障描述</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>清空</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OEM零件号查询</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>查询</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>品牌</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>设备</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;OE零件号/印刷号 &lt;span style=" color:#ff0000;"&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;市场区域 &lt;span style=" color:#ff0000;"&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>车型</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>年款</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>特征</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>学习类型</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>传感器厂商</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>传感器零件号</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>传感器印刷号</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>品牌车型查询</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;年款&lt;span style=" color:#ff0000;"&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;车型&lt;span style=" color:#ff0000;"&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;品牌&lt;span style=" color:#ff0000;"&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A-自学习 S-静态学习 O-OBD学习 C-克隆学习</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>用户信息</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>姓名：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>手机：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>邮箱：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>地址：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>备注：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>车型信息</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>公里数：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>车牌号：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>年款：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>操作日期：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>VIN：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>品牌：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>车型：</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>胎压信息</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>新建行</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>位置(轮胎)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>状态</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ID(Hex)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>电池状态</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>压强</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>温度</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OBD sensor ID(Hex)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>记录</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ID</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>姓名</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>操作日期</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>型号</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>年份</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>车牌号</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>里程</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>VIN码</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>正在写入设备,请等待写入完成后再关闭.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>正在下载固件,请稍候...</source>
            <translation>Downloading the firmware, please wait...</translation>
        </message>
        <message>
            <source>将要升级软件,是否继续？</source>
            <translation>The software will be upgraded. Continue?</translation>
        </message>
        <message>
            <source>将要安装软件,是否继续？</source>
            <translation>The software will be installed. Continue?</translation>
        </message>
        <message>
            <source>固件下载失败</source>
            <translation>Firmware download failed</translation>
        </message>
        <message>
            <source>设备已断开,其余安装已取消</source>
            <translation>The tool was disconnected; the remaining installs were cancelled</translation>
        </message>
        <message>
            <source>将要卸载软件,是否继续？</source>
            <translation>The software will be uninstalled. Continue?</translation>
        </message>
        <message>
            <source>有可更新的BOOT版本,是否更新?</source>
            <translation>A newer boot version is available. Update now?</translation>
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
            <translation>Please connect the device first</translation>
        </message>
        <message>
            <source>正在擦除,请等候...</source>
            <translation>Erasing, please wait...</translation>
        </message>
        <message>
            <source>安装软件成功</source>
            <translation>Software installed successfully</translation>
        </message>
        <message>
            <source>安装软件失败</source>
            <translation>Software installation failed</translation>
        </message>
        <message>
            <source>烧写成功</source>
            <translation>Written successfully</translation>
        </message>
        <message>
            <source>烧写失败</source>
            <translation>Writing failed</translation>
        </message>
        <message>
            <source>文件太短,不能烧写</source>
            <translation>The file is too short to be written</translation>
        </message>
        <message>
            <source>擦除失败,终止安装</source>
            <translation>Erase failed, installation aborted</translation>
        </message>
        <message>
            <source>烧写中,请保持设备连接</source>
            <translation>Writing, please keep the device connected</translation>
        </message>
        <message>
            <source>擦除失败,更新被终止</source>
            <translation>Erase failed, update aborted</translation>
        </message>
        <message>
            <source>更新中,请保持设备连接</source>
            <translation>Updating, please keep the device connected</translation>
        </message>
        <message>
            <source>设备正忙,烧写未开始</source>
            <translation>The tool is busy; the write did not start</translation>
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
            <translation>Yes</translation>
        </message>
        <message>
            <source>否</source>
            <translation>No</translation>
        </message>
        <message>
            <source>验证码不正确</source>
            <translation>Incorrect verification code</translation>
        </message>
        <message>
            <source>未找到验证码</source>
            <translation>Verification code not found</translation>
        </message>
        <message>
            <source>user_secret不正确</source>
            <translation>Incorrect user_secret</translation>
        </message>
        <message>
            <source>验证码已过期</source>
            <translation>The verification code has expired</translation>
        </message>
        <message>
            <source>系统错误</source>
            <translation>System error</translation>
        </message>
        <message>
            <source>APPLICATION_TYPE错误</source>
            <translation>Wrong APPLICATION_TYPE</translation>
        </message>
        <message>
            <source>VERIFY_TYPE错误</source>
            <translation>Wrong VERIFY_TYPE</translation>
        </message>
        <message>
            <source>发送信息失败</source>
            <translation>Failed to send the message</translation>
        </message>
        <message>
            <source>LIMITED_REQUESTS</source>
            <translation>Too many requests</translation>
        </message>
        <message>
            <source>LIMITED_RESUBMIT</source>
            <translation>Submitted too often</translation>
        </message>
        <message>
            <source>不可信的手机号</source>
            <translation>Untrusted mobile number</translation>
        </message>
        <message>
            <source>不可信的邮箱地址</source>
            <translation>Untrusted e-mail address</translation>
        </message>
        <message>
            <source>用户名不正确</source>
            <translation>Incorrect user name</translation>
        </message>
        <message>
            <source>姓名不正确</source>
            <translation>Incorrect name</translation>
        </message>
        <message>
            <source>地区代码不正确</source>
            <translation>Incorrect region code</translation>
        </message>
        <message>
            <source>手机号码不正确</source>
            <translation>Incorrect mobile number</translation>
        </message>
        <message>
            <source>邮箱不正确</source>
            <translation>Incorrect e-mail address</translation>
        </message>
        <message>
            <source>密码不正确</source>
            <translation>Invalid password</translation>
        </message>
        <message>
            <source>两次密码不一致</source>
            <translation>The two passwords do not match</translation>
        </message>
        <message>
            <source>WRONG_FORMAT (COUNTRY)</source>
            <translation>Wrong format (country)</translation>
        </message>
        <message>
            <source>WRONG_FORMAT (PROVINCE)</source>
            <translation>Wrong format (province)</translation>
        </message>
        <message>
            <source>WRONG_FORMAT (CITY)</source>
            <translation>Wrong format (city)</translation>
        </message>
        <message>
            <source>WRONG_FORMAT (ADDRESS)</source>
            <translation>Wrong format (address)</translation>
        </message>
        <message>
            <source>用户名已被注册使用</source>
            <translation>The user name is already registered</translation>
        </message>
        <message>
            <source>手机号码已被注册使用</source>
            <translation>The mobile number is already registered</translation>
        </message>
        <message>
            <source>邮箱已被注册使用</source>
            <translation>The e-mail address is already registered</translation>
        </message>
        <message>
            <source>DEVICETYPE不正确</source>
            <translation>Incorrect device type</translation>
        </message>
        <message>
            <source>设备在服务端不存在</source>
            <translation>The device does not exist on the server</translation>
        </message>
        <message>
            <source>设备已绑定其他用户</source>
            <translation>The device is bound to another user</translation>
        </message>
        <message>
            <source>NOT_BINDING_THIS_DEVICE</source>
            <translation>This device is not bound</translation>
        </message>
        <message>
            <source>NEW_PASSWORD_FORMAT_WRONG</source>
            <translation>The new password has a wrong format</translation>
        </message>
        <message>
            <source>PASSWORD_NOT_CHANGE</source>
            <translation>The password has not changed</translation>
        </message>
        <message>
            <source>LACK_PARAMS</source>
            <translation>Missing parameters</translation>
        </message>
        <message>
            <source>账号不存在</source>
            <translation>The account does not exist</translation>
        </message>
        <message>
            <source>ALREADY_LOGIN</source>
            <translation>Already logged in</translation>
        </message>
        <message>
            <source>DUPLICATE_LOGIN</source>
            <translation>Logged in elsewhere</translation>
        </message>
        <message>
            <source>账户已禁用</source>
            <translation>The account is disabled</translation>
        </message>
        <message>
            <source>密码错误</source>
            <translation>Incorrect password</translation>
        </message>
        <message>
            <source>NOT_LOGIN</source>
            <translation>Not logged in</translation>
        </message>
        <message>
            <source>ACCOUNT_MODE_IS_ON</source>
            <translation>Account mode is on</translation>
        </message>
        <message>
            <source>NOT_ACCOUNT_MODE</source>
            <translation>Not in account mode</translation>
        </message>
        <message>
            <source>获取验证码失败</source>
            <translation>Failed to get the verification code</translation>
        </message>
        <message>
            <source>WRONG_FORMAT (REALNAME)</source>
            <translation>Wrong format (real name)</translation>
        </message>
        <message>
            <source>REALNAME_NOT_CHANGE</source>
            <translation>The real name has not changed</translation>
        </message>
        <message>
            <source>COUNTRY_NOT_CHANGE</source>
            <translation>The country has not changed</translation>
        </message>
        <message>
            <source>PROVINCE_NOT_CHANGE</source>
            <translation>The province has not changed</translation>
        </message>
        <message>
            <source>CITY_NOT_CHANGE</source>
            <translation>The city has not changed</translation>
        </message>
        <message>
            <source>ADDRESS_NOT_CHANGE</source>
            <translation>The address has not changed</translation>
        </message>
        <message>
            <source>UNDETECTED_MODIFILES</source>
            <translation>No modification detected</translation>
        </message>
        <message>
            <source>NOT_REMOVE_BOUND_DEVICES</source>
            <translation>Bound devices cannot be removed</translation>
        </message>
        <message>
            <source>CONTENT_TYPE_ERROR</source>
            <translation>Wrong content type</translation>
        </message>
        <message>
            <source>DEVICESN不正确</source>
            <translation>Incorrect device serial number</translation>
        </message>
        <message>
            <source>设备不存在</source>
            <translation>The device does not exist</translation>
        </message>
        <message>
            <source>DESCRIPTION不正确</source>
            <translation>Incorrect description</translation>
        </message>
        <message>
            <source>CONTACT不正确</source>
            <translation>Incorrect contact</translation>
        </message>
        <message>
            <source>UNSUPPORTED_ENCODING</source>
            <translation>Unsupported encoding</translation>
        </message>
        <message>
            <source>SIZE_LIMIT_EXCEEDED</source>
            <translation>Size limit exceeded</translation>
        </message>
        <message>
            <source>UNSUPPORTED_FILE_TYPE</source>
            <translation>Unsupported file type</translation>
        </message>
        <message>
            <source>未知错误</source>
            <translation>Unknown error</translation>
        </message>
        <message>
            <source>链接解析错误,若重新尝试失败请联系开发商.</source>
            <translation>Address resolution error. If retrying fails, please contact the manufacturer.</translation>
        </message>
        <message>
            <source>连接服务器失败,检查网络或稍后重试.</source>
            <translation>Failed to connect to the server. Check the network or try again later.</translation>
        </message>
        <message>
            <source>软件签名错误</source>
            <translation>Wrong software signature</translation>
        </message>
        <message>
            <source>提示</source>
            <translation>Prompt</translation>
        </message>
        <message>
            <source>等待</source>
            <translation>Wait</translation>
        </message>
    </context>
    <context>
        <name>SQLiteCipherDriver</name>
        <message>
            <source>Error opening database</source>
            <translation>Error opening database</translation>
        </message>
        <message>
            <source>Invalid password. Maybe cipher not match?</source>
            <translation>Invalid password. Maybe cipher not match?</translation>
        </message>
        <message>
            <source>Cannot create password. Maybe it is encrypted?</source>
            <translation>Cannot create password. Maybe it is encrypted?</translation>
        </message>
        <message>
            <source>Error closing database</source>
            <translation>Error closing database</translation>
        </message>
        <message>
            <source>Unable to begin transaction</source>
            <translation>Unable to begin transaction</translation>
        </message>
        <message>
            <source>Unable to commit transaction</source>
            <translation>Unable to commit transaction</translation>
        </message>
        <message>
            <source>Unable to rollback transaction</source>
            <translation>Unable to rollback transaction</translation>
        </message>
    </context>
    <context>
        <name>SQLiteResult</name>
        <message>
            <source>Unable to fetch row</source>
            <translation>Unable to fetch row</translation>
        </message>
        <message>
            <source>No query</source>
            <translation>No query</translation>
        </message>
        <message>
            <source>Unable to execute statement</source>
            <translation>Unable to execute statement</translation>
        </message>
        <message>
            <source>Unable to execute multiple statements at a time</source>
            <translation>Unable to execute multiple statements at a time</translation>
        </message>
        <message>
            <source>Unable to reset statement</source>
            <translation>Unable to reset statement</translation>
        </message>
        <message>
            <source>Parameter count mismatch</source>
            <translation>Parameter count mismatch</translation>
        </message>
        <message>
            <source>Unable to bind parameters</source>
            <translation>Unable to bind parameters</translation>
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
        <name>StartupDialog</name>
        <message>
            <source>Dialog</source>
            <translation>Dialog</translation>
        </message>
        <message>
            <source>正在初始化，请稍候...</source>
            <translation>Initialising, please wait...</translation>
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
