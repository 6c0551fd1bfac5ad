<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BulkUpload</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>批量固件上传</source>
        <translation>Bulk firmware upload</translation>
    </message>
    <message>
        <source>是否为加密的安装文件</source>
        <translation>Encrypted installation file</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <source>文件过大</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>文件不可读</source>
        <translation>File not readable</translation>
    </message>
    <message>
        <source>上传成功</source>
        <translation>Uploaded</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Upload failed</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>上传进度</source>
        <translation>Upload progress</translation>
    </message>
    <message>
        <source>正在退出,请稍候...</source>
        <translation>Exiting, please wait...</translation>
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
        <source>Corvane V2.0</source>
        <translation>Corvane V2.0</translation>
    </message>
    <message>
        <source>Corvane V2.7</source>
        <translation>Corvane V2.7</translation>
    </message>
    <message>
        <source>可升级</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>已安装</source>
        <translation>Installed</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>可测车型</source>
        <translation>Vehicles</translation>
    </message>
    <message>
        <source>手册</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>软件名称</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>软件包</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Progress</translation>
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
        <translation>Update all</translation>
    </message>
    <message>
        <source>故障码</source>
        <translation>Fault code</translation>
    </message>
    <message>
        <source>故障描述</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>OEM零件号查询</source>
        <translation>OE part number</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>品牌</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;OE零件号/印刷号 &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;OE part/print number &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;市场区域 &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Market area &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>车型</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>年款</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>特征</source>
        <translation>Features</translation>
    </message>
    <message>
        <source>学习类型</source>
        <translation>Relearn</translation>
    </message>
    <message>
        <source>传感器厂商</source>
        <translation>Sensor maker</translation>
    </message>
    <message>
        <source>传感器零件号</source>
        <translation>Sensor part number</translation>
    </message>
    <message>
        <source>传感器印刷号</source>
        <translation>Sensor print number</translation>
    </message>
    <message>
        <source>品牌车型查询</source>
        <translation>Make and model</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;年款&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Year&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;车型&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Model&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;品牌&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Make&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>A-自学习 S-静态学习 O-OBD学习 C-克隆学习</source>
        <translation>A-Auto relearn S-Stationary relearn O-OBD relearn C-Copy relearn</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>手机：</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>车型信息</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <source>公里数：</source>
        <translation>Mileage:</translation>
    </message>
    <message>
        <source>车牌号：</source>
        <translation>Plate:</translation>
    </message>
    <message>
        <source>年款：</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>操作日期：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>VIN：</source>
        <translation>VIN:</translation>
    </message>
    <message>
        <source>品牌：</source>
        <translation>Make:</translation>
    </message>
    <message>
        <source>车型：</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>胎压信息</source>
        <translation>Tyre pressure</translation>
    </message>
    <message>
        <source>新建行</source>
        <translation>New row</translation>
    </message>
    <message>
        <source>位置(轮胎)</source>
        <translation>Tyre</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>ID(Hex)</source>
        <translation>ID (hex)</translation>
    </message>
    <message>
        <source>电池状态</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>压强</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>OBD sensor ID(Hex)</source>
        <translation>OBD ID (hex)</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>操作日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>年份</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>车牌号</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>里程</source>
        <translation>Mileage</translation>
    </message>
    <message>
        <source>VIN码</source>
        <translation>VIN</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>正在写入设备,请等待写入完成后再关闭.</source>
        <translation>Writing to the tool. Please wait until the write has finished before closing.</translation>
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
        <translation>Cannot read the tool&apos;s serial number; connect the tool again</translation>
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
        <source>文件不存在</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>密码打不开此文件</source>
        <translation>the password does not open the file</translation>
    </message>
    <message>
        <source>文件中没有数据表 data</source>
        <translation>the file has no table named &quot;data&quot;</translation>
    </message>
    <message>
        <source>车型数据库 %1 无法使用:%2。车型查询将没有结果。</source>
        <translation>The vehicle database %1 cannot be used: %2. Vehicle look-ups will find nothing.</translation>
    </message>
    <message>
        <source>是否保存本次打印记录</source>
        <translation>Confirm saving this print record</translation>
    </message>
    <message>
        <source>本次打印记录未能保存：%1</source>
        <translation>The print record was not saved: %1</translation>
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
        <source>已更新: %1, 失败: %2</source>
        <translation>Updated: %1, failed: %2</translation>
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
    <message>
        <source>设备没有序列号,不向服务器请求软件列表</source>
        <translation>The tool has no serial number; the application list is not requested from the server</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>the file is damaged</translation>
    </message>
    <message>
        <source>车型数据库 %1 已损坏:部分数据无法读取。读取不全的列表和查询结果将不显示。</source>
        <translation>The vehicle database %1 is damaged: some of its data cannot be read. Lists and results that cannot be read in full are not shown.</translation>
    </message>
    <message>
        <source>记录数据库正被其他程序使用，现在无法读取打印记录，请稍后再试。</source>
        <translation>The record database is in use by another program, so the print records cannot be read now. Please try again later.</translation>
    </message>
    <message>
        <source>打印记录无法读取：%1</source>
        <translation>The print records cannot be read: %1</translation>
    </message>
    <message>
        <source>本次打印记录已保存，但打印记录无法读取：%1</source>
        <translation>This print record was saved, but the print records cannot be read: %1</translation>
    </message>
    <message>
        <source>记录数据库正被其他程序使用，本次打印记录未能保存。填写的内容仍保留，请稍后再试。</source>
        <translation>The record database is in use by another program, so this print record was not saved. What you entered is kept; please try again later.</translation>
    </message>
    <message>
        <source>设备没有应答,请稍后重试</source>
        <translation>The tool did not answer; please try again later</translation>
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
        <translation>Pellix firmware maintenance</translation>
    </message>
    <message>
        <source>上传固件</source>
        <translation>Upload firmware</translation>
    </message>
    <message>
        <source>批量上传</source>
        <translation>Bulk upload</translation>
    </message>
    <message>
        <source>按目录刷新</source>
        <translation>Refresh by folder</translation>
    </message>
    <message>
        <source>按名称刷新</source>
        <translation>Refresh by name</translation>
    </message>
    <message>
        <source>软件名称</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>上传日期</source>
        <translation>Uploaded on</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>将要删除固件,是否继续？</source>
        <translation>The firmware will be deleted. Continue?</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choose a folder</translation>
    </message>
</context>
<context>
    <name>OptGuide</name>
    <message>
        <source>操作指引</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>下次不提醒</source>
        <translation>Do not remind me again</translation>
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
        <source>卸载失败</source>
        <translation>Uninstall failed</translation>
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
        <translation>Notice</translation>
    </message>
    <message>
        <source>中国</source>
        <translation>China</translation>
    </message>
    <message>
        <source>美国</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>欧洲</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>日本</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>韩国</source>
        <translation>Korea</translation>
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
        <translation>Save</translation>
    </message>
    <message>
        <source>等待</source>
        <translation>Wait</translation>
    </message>
</context>
<context>
    <name>RepTargetFile</name>
    <message>
        <source>磁盘空间已满</source>
        <translation>The disk is full</translation>
    </message>
    <message>
        <source>超出磁盘配额</source>
        <translation>The disk quota is used up</translation>
    </message>
    <message>
        <source>文件超出允许的大小</source>
        <translation>The file is larger than allowed</translation>
    </message>
    <message>
        <source>磁盘读写出错</source>
        <translation>The disk reported a read or write error</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>There is no permission to write</translation>
    </message>
    <message>
        <source>磁盘是只读的</source>
        <translation>The disk is read-only</translation>
    </message>
    <message>
        <source>文件夹不存在</source>
        <translation>The folder does not exist</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>The file name is too long</translation>
    </message>
    <message>
        <source>是一个文件夹</source>
        <translation>It is a folder</translation>
    </message>
    <message>
        <source>链接层数过多或链接成环</source>
        <translation>The links go too deep or form a loop</translation>
    </message>
    <message>
        <source>写入出错(错误码 %1)</source>
        <translation>Write error (code %1)</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>It is not a regular file</translation>
    </message>
    <message>
        <source>文件未完整写入</source>
        <translation>The file was not written whole</translation>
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
        <translation>Back</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>车辆诊断报告</source>
        <translation>Vehicle Diagnostic Report</translation>
    </message>
    <message>
        <source>操作日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>车辆信息</source>
        <translation>Vehicle information</translation>
    </message>
    <message>
        <source>品牌</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>车型</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>年款</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>车牌号</source>
        <translation>Licence plate</translation>
    </message>
    <message>
        <source>公里数</source>
        <translation>Mileage</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Customer information</translation>
    </message>
    <message>
        <source>2025-10-28</source>
        <translation>2025-10-28</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>胎压信息</source>
        <translation>Tyre pressure information</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>ID(Hex)</source>
        <translation>ID (hex)</translation>
    </message>
    <message>
        <source>OBD ID(Hex)</source>
        <translation>OBD ID (hex)</translation>
    </message>
    <message>
        <source>压强</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>电池状态</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF Files (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>公式不能在另一公式运行时计算</source>
        <translation>A formula cannot be evaluated while another one runs</translation>
    </message>
    <message>
        <source>报表的脚本运行时间已用完</source>
        <translation>The report&apos;s time for scripts is spent</translation>
    </message>
    <message>
        <source>公式运行超过时间限制</source>
        <translation>The formula ran past its time limit</translation>
    </message>
    <message>
        <source>报表正在生成中,请稍候再试</source>
        <translation>A report is being made; please try again shortly</translation>
    </message>
    <message>
        <source>没有可用的打印机</source>
        <translation>No printer is available</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Save as HTML</source>
        <translation>Save as HTML</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF Files (*.pdf)</translation>
    </message>
    <message>
        <source>HTML Files (*.html)</source>
        <translation>HTML Files (*.html)</translation>
    </message>
    <message>
        <source>PDF文件 %1 未能写入: %2</source>
        <translation>The PDF file %1 was not written: %2</translation>
    </message>
    <message>
        <source>HTML文件 %1 未能写入: %2</source>
        <translation>The HTML file %1 was not written: %2</translation>
    </message>
    <message>
        <source>报表模板没有页面</source>
        <translation>The report template has no pages</translation>
    </message>
    <message>
        <source>无法开始绘制报表</source>
        <translation>The report could not start painting</translation>
    </message>
    <message>
        <source>报表输出失败</source>
        <translation>The report output failed</translation>
    </message>
    <message>
        <source>报表没有可打印的页面</source>
        <translation>The report has no page with a printable area</translation>
    </message>
    <message>
        <source>PDF文件 %1 已保存,但无法启动查看程序</source>
        <translation>The PDF file %1 was saved, but no viewer could be started</translation>
    </message>
    <message>
        <source>HTML文件 %1 已保存,但无法启动查看程序</source>
        <translation>The HTML file %1 was saved, but no viewer could be started</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>所选页码范围内没有页面</source>
        <translation>No sheet lies in the chosen page range</translation>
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
    <name>String</name>
    <message>
        <source>中国 +86</source>
        <translation>China +86</translation>
    </message>
    <message>
        <source>美国 +1</source>
        <translation>United States +1</translation>
    </message>
    <message>
        <source>加拿大 +1</source>
        <translation>Canada +1</translation>
    </message>
    <message>
        <source>英国 +44</source>
        <translation>United Kingdom +44</translation>
    </message>
    <message>
        <source>德国 +49</source>
        <translation>Germany +49</translation>
    </message>
    <message>
        <source>法国 +33</source>
        <translation>France +33</translation>
    </message>
    <message>
        <source>荷兰 +31</source>
        <translation>Netherlands +31</translation>
    </message>
    <message>
        <source>比利时 +32</source>
        <translation>Belgium +32</translation>
    </message>
    <message>
        <source>意大利 +39</source>
        <translation>Italy +39</translation>
    </message>
    <message>
        <source>西班牙 +34</source>
        <translation>Spain +34</translation>
    </message>
    <message>
        <source>葡萄牙 +351</source>
        <translation>Portugal +351</translation>
    </message>
    <message>
        <source>匈牙利 +36</source>
        <translation>Hungary +36</translation>
    </message>
    <message>
        <source>波兰 +48</source>
        <translation>Poland +48</translation>
    </message>
    <message>
        <source>捷克 +420</source>
        <translation>Czechia +420</translation>
    </message>
    <message>
        <source>瑞典 +46</source>
        <translation>Sweden +46</translation>
    </message>
    <message>
        <source>挪威 +47</source>
        <translation>Norway +47</translation>
    </message>
    <message>
        <source>丹麦 +45</source>
        <translation>Denmark +45</translation>
    </message>
    <message>
        <source>芬兰 +358</source>
        <translation>Finland +358</translation>
    </message>
    <message>
        <source>奥地利 +43</source>
        <translation>Austria +43</translation>
    </message>
    <message>
        <source>瑞士 +41</source>
        <translation>Switzerland +41</translation>
    </message>
    <message>
        <source>俄罗斯 +7</source>
        <translation>Russia +7</translation>
    </message>
    <message>
        <source>土耳其 +90</source>
        <translation>Turkey +90</translation>
    </message>
    <message>
        <source>日本 +81</source>
        <translation>Japan +81</translation>
    </message>
    <message>
        <source>韩国 +82</source>
        <translation>South Korea +82</translation>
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
        <translation>Thailand +66</translation>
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
        <translation>New Zealand +64</translation>
    </message>
    <message>
        <source>巴西 +55</source>
        <translation>Brazil +55</translation>
    </message>
    <message>
        <source>墨西哥 +52</source>
        <translation>Mexico +52</translation>
    </message>
    <message>
        <source>南非 +27</source>
        <translation>South Africa +27</translation>
    </message>
    <message>
        <source>阿联酋 +971</source>
        <translation>United Arab Emirates +971</translation>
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
        <translation>File %1 failed verification</translation>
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
        <translation>Firmware upload</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>更新日志</source>
        <translation>Update notes</translation>
    </message>
    <message>
        <source>是否为加密的安装文件</source>
        <translation>Encrypted installation file</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>固件 (*.aut *.bin)</source>
        <translation>Firmware (*.aut *.bin)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>请先选择要上传的固件</source>
        <translation>Please choose the firmware to upload first</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <source>文件过大了，可能不是固件。</source>
        <translation>The file is too large; it may not be firmware.</translation>
    </message>
    <message>
        <source>读取固件失败。</source>
        <translation>Reading the firmware failed.</translation>
    </message>
    <message>
        <source>固件上传失败了</source>
        <translation>The firmware upload failed</translation>
    </message>
</context>
<context>
    <name>UpdateInfo</name>
    <message>
        <source>更新日志</source>
        <translation>Release notes</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Update now</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>Not now</translation>
    </message>
    <message>
        <source>/vavezoz/update/ver/UpdatelogCn.txt</source>
        <translation>/vavezoz/update/ver/UpdatelogEn.txt</translation>
    </message>
</context>
<context>
    <name>UpdateLog</name>
    <message>
        <source>Dialog</source>
        <translation>Update instructions</translation>
    </message>
    <message>
        <source>更新说明</source>
        <translation>Update notes</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>账号信息</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>绑定设备</source>
        <translation>Bind device</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>设备类型</source>
        <translation>Device type</translation>
    </message>
    <message>
        <source>设备SN</source>
        <translation>Device SN</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>The network may be down. Please check your connection.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>An unknown error occurred. Please try submitting again.</translation>
    </message>
    <message>
        <source>用户数据异常</source>
        <translation>The account data is invalid</translation>
    </message>
    <message>
        <source>用户名:%1</source>
        <translation>User name: %1</translation>
    </message>
    <message>
        <source>手机号:%1</source>
        <translation>Phone: %1</translation>
    </message>
    <message>
        <source>解绑</source>
        <translation>Unbind</translation>
    </message>
    <message>
        <source>绑定成功</source>
        <translation>Device bound</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>将会解绑设备%1，是否继续？</source>
        <translation>Device %1 will be unbound. Continue?</translation>
    </message>
    <message>
        <source>解绑成功</source>
        <translation>Device unbound</translation>
    </message>
    <message>
        <source>用户名：a</source>
        <translation>User name: a</translation>
    </message>
    <message>
        <source>无法读取设备序列号,请重新连接设备</source>
        <translation>Cannot read the tool&apos;s serial number; connect the tool again</translation>
    </message>
</context>
<context>
    <name>UserManage</name>
    <message>
        <source>用户登录</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>立即登录，享受更多便捷服务</source>
        <translation>Log in now for more convenient services</translation>
    </message>
    <message>
        <source>用户名/手机号/邮箱</source>
        <translation>User name / phone / e-mail</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Auto log-in</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Save password</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>注册账号</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>Forgot password</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>The network may be down. Please check your connection.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>An unknown error occurred. Please try submitting again.</translation>
    </message>
    <message>
        <source>保存的登录信息无法使用,请重新输入密码。</source>
        <translation>The saved log-in cannot be used. Please enter your password again.</translation>
    </message>
</context>
<context>
    <name>UserReg</name>
    <message>
        <source>注册账号</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>请输入手机号码</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>4至12位英文字符</source>
        <translation>4 to 12 Latin characters</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Enter a password</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Enter the password again</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>2个中文字符或4-40个英文字符</source>
        <translation>2 Chinese or 4 to 40 Latin characters</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>请输入收到的验证码</source>
        <translation>Enter the code you received</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Get code</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>发送到邮箱</source>
        <translation>Send by e-mail</translation>
    </message>
    <message>
        <source>发送到手机</source>
        <translation>Send to phone</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>The network may be down. Please check your connection.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>An unknown error occurred. Please try submitting again.</translation>
    </message>
    <message>
        <source>用户名长度不符合要求</source>
        <translation>The user name must have 4 to 12 characters</translation>
    </message>
    <message>
        <source>密码最少为8位字符</source>
        <translation>The password must have at least 8 characters</translation>
    </message>
    <message>
        <source>两次密码输入不一致,请重新输入!</source>
        <translation>The passwords do not match. Please enter them again!</translation>
    </message>
    <message>
        <source>验证码已发送,请注意查收!</source>
        <translation>The verification code has been sent. Please check your messages!</translation>
    </message>
    <message>
        <source>注册成功</source>
        <translation>Registration complete</translation>
    </message>
</context>
<context>
    <name>UserResetPassword</name>
    <message>
        <source>重置密码</source>
        <translation>Reset password</translation>
    </message>
    <message>
        <source>通过手机验证</source>
        <translation>Verify by phone</translation>
    </message>
    <message>
        <source>通过邮箱验证</source>
        <translation>Verify by e-mail</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>请输入手机号码</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Enter a new password</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Enter the new password again</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>The network may be down. Please check your connection.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>An unknown error occurred. Please try submitting again.</translation>
    </message>
    <message>
        <source>向手机发送验证码</source>
        <translation>Send code to phone</translation>
    </message>
    <message>
        <source>向邮箱发送验证码</source>
        <translation>Send code by e-mail</translation>
    </message>
    <message>
        <source>密码最少为8位字符</source>
        <translation>The password must have at least 8 characters</translation>
    </message>
    <message>
        <source>两次密码输入不一致,请重新输入!</source>
        <translation>The passwords do not match. Please enter them again!</translation>
    </message>
    <message>
        <source>验证码已发送,请注意查收!</source>
        <translation>The verification code has been sent. Please check your messages!</translation>
    </message>
    <message>
        <source>密码重置成功</source>
        <translation>Your password has been reset</translation>
    </message>
</context>
</TS>
