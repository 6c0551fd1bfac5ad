<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>BulkUpload</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>批量固件上传</source>
        <translation>Carga masiva de firmware</translation>
    </message>
    <message>
        <source>是否为加密的安装文件</source>
        <translation>Archivo de instalación cifrado</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>文件过大</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>文件不可读</source>
        <translation>Archivo no legible</translation>
    </message>
    <message>
        <source>上传成功</source>
        <translation>Carga correcta</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Error de carga</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>上传进度</source>
        <translation>Progreso de carga</translation>
    </message>
    <message>
        <source>正在退出,请稍候...</source>
        <translation>Saliendo, espere...</translation>
    </message>
</context>
<context>
    <name>KvProgressBarDelegate</name>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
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
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>el archivo no se puede leer</translation>
    </message>
    <message>
        <source>密码打不开此文件</source>
        <translation>la contraseña no abre el archivo</translation>
    </message>
    <message>
        <source>文件中没有数据表 data</source>
        <translation>el archivo no contiene la tabla «data»</translation>
    </message>
    <message>
        <source>车型数据库 %1 无法使用:%2。车型查询将没有结果。</source>
        <translation>No se puede usar la base de datos de vehículos %1: %2. Las búsquedas de vehículos no darán resultados.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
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
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>已安装</source>
        <translation>Instaladas</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>可测车型</source>
        <translation>Vehículos</translation>
    </message>
    <message>
        <source>手册</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>软件名称</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>软件包</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>cn</source>
        <translation>cn</translation>
    </message>
    <message>
        <source>一键升级</source>
        <translation>Actualizar todo</translation>
    </message>
    <message>
        <source>故障码</source>
        <translation>Código de avería</translation>
    </message>
    <message>
        <source>故障描述</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>OEM零件号查询</source>
        <translation>Referencia OE</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>品牌</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;OE零件号/印刷号 &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Referencia OE/número impreso &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;市场区域 &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zona de mercado &lt;span style=&quot; color:#ff0000;&quot;&gt;*&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>车型</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>年款</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>特征</source>
        <translation>Características</translation>
    </message>
    <message>
        <source>学习类型</source>
        <translation>Reaprendizaje</translation>
    </message>
    <message>
        <source>传感器厂商</source>
        <translation>Fabricante del sensor</translation>
    </message>
    <message>
        <source>传感器零件号</source>
        <translation>Referencia del sensor</translation>
    </message>
    <message>
        <source>传感器印刷号</source>
        <translation>Número impreso del sensor</translation>
    </message>
    <message>
        <source>品牌车型查询</source>
        <translation>Marca y modelo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;年款&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Año&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;车型&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modelo&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;品牌&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Marca&lt;span style=&quot; color:#ff0000;&quot;&gt; *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>A-自学习 S-静态学习 O-OBD学习 C-克隆学习</source>
        <translation>A-Automático S-Estático O-Por OBD C-Por clonación</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Datos del cliente</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>手机：</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Observaciones:</translation>
    </message>
    <message>
        <source>车型信息</source>
        <translation>Datos del vehículo</translation>
    </message>
    <message>
        <source>公里数：</source>
        <translation>Kilómetros:</translation>
    </message>
    <message>
        <source>车牌号：</source>
        <translation>Matrícula:</translation>
    </message>
    <message>
        <source>年款：</source>
        <translation>Año:</translation>
    </message>
    <message>
        <source>操作日期：</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>VIN：</source>
        <translation>VIN:</translation>
    </message>
    <message>
        <source>品牌：</source>
        <translation>Marca:</translation>
    </message>
    <message>
        <source>车型：</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>胎压信息</source>
        <translation>Presión de neumáticos</translation>
    </message>
    <message>
        <source>新建行</source>
        <translation>Nueva fila</translation>
    </message>
    <message>
        <source>位置(轮胎)</source>
        <translation>Rueda</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>ID(Hex)</source>
        <translation>ID (hex)</translation>
    </message>
    <message>
        <source>电池状态</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>压强</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>OBD sensor ID(Hex)</source>
        <translation>ID OBD (hex)</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>操作日期</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>年份</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>车牌号</source>
        <translation>Matrícula</translation>
    </message>
    <message>
        <source>里程</source>
        <translation>Kilómetros</translation>
    </message>
    <message>
        <source>VIN码</source>
        <translation>VIN</translation>
    </message>
    <message>
        <source>正在写入设备,请等待写入完成后再关闭.</source>
        <translation>Escribiendo en la herramienta. Espere a que termine la escritura antes de cerrar.</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>安装</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>卸载</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>已连接设备</source>
        <translation>Herramienta conectada</translation>
    </message>
    <message>
        <source>正在下载固件,请稍候...</source>
        <translation>Descargando el firmware, espere...</translation>
    </message>
    <message>
        <source>有任务正在进行,请稍候再操作.</source>
        <translation>Hay una tarea en curso; espere e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>将要升级软件,是否继续？</source>
        <translation>Se actualizará el software. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>将要安装软件,是否继续？</source>
        <translation>Se instalará el software. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>固件下载失败</source>
        <translation>Error al descargar el firmware</translation>
    </message>
    <message>
        <source>已更新: %1, 失败: %2</source>
        <translation>Actualizados: %1, fallidos: %2</translation>
    </message>
    <message>
        <source>设备已断开,其余安装已取消</source>
        <translation>La herramienta se ha desconectado; se han cancelado las instalaciones pendientes</translation>
    </message>
    <message>
        <source>将要卸载软件,是否继续？</source>
        <translation>Se desinstalará el software. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>有可更新的BOOT版本,是否更新?</source>
        <translation>Hay una versión más reciente del cargador de arranque. ¿Desea actualizarla ahora?</translation>
    </message>
    <message>
        <source>是否保存本次打印记录</source>
        <translation>Confirme si desea guardar este registro de impresión</translation>
    </message>
    <message>
        <source>本次打印记录未能保存：%1</source>
        <translation>No se ha guardado el registro de impresión: %1</translation>
    </message>
    <message>
        <source>无法读取设备序列号,请重新连接设备</source>
        <translation>No se puede leer el número de serie de la herramienta; vuelva a conectarla</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>刷入flash成功</source>
        <translation>Memoria flash escrita correctamente</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>设备没有序列号,不向服务器请求软件列表</source>
        <translation>La herramienta no tiene número de serie; no se solicita la lista de aplicaciones al servidor</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>el archivo está dañado</translation>
    </message>
    <message>
        <source>车型数据库 %1 已损坏:部分数据无法读取。读取不全的列表和查询结果将不显示。</source>
        <translation>La base de datos de vehículos %1 está dañada: parte de los datos no se puede leer. Las listas y los resultados que no se pueden leer completos no se muestran.</translation>
    </message>
    <message>
        <source>记录数据库正被其他程序使用，现在无法读取打印记录，请稍后再试。</source>
        <translation>Otro programa está usando la base de datos de registros, por lo que ahora no se pueden leer los registros de impresión. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>打印记录无法读取：%1</source>
        <translation>No se pueden leer los registros de impresión: %1</translation>
    </message>
    <message>
        <source>本次打印记录已保存，但打印记录无法读取：%1</source>
        <translation>Se ha guardado el registro de impresión, pero no se pueden leer los registros de impresión: %1</translation>
    </message>
    <message>
        <source>记录数据库正被其他程序使用，本次打印记录未能保存。填写的内容仍保留，请稍后再试。</source>
        <translation>Otro programa está usando la base de datos de registros, por lo que no se ha guardado este registro de impresión. Los datos introducidos se conservan; inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>设备没有应答,请稍后重试</source>
        <translation>La herramienta no ha respondido; vuelva a intentarlo más tarde</translation>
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
        <translation>Mantenimiento de firmware Pellix</translation>
    </message>
    <message>
        <source>上传固件</source>
        <translation>Cargar firmware</translation>
    </message>
    <message>
        <source>批量上传</source>
        <translation>Cargar por lotes</translation>
    </message>
    <message>
        <source>按目录刷新</source>
        <translation>Recargar por carpeta</translation>
    </message>
    <message>
        <source>按名称刷新</source>
        <translation>Recargar por nombre</translation>
    </message>
    <message>
        <source>软件名称</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>上传日期</source>
        <translation>Fecha de carga</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>将要删除固件,是否继续？</source>
        <translation>Se eliminará el firmware. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Seleccionar carpeta</translation>
    </message>
</context>
<context>
    <name>OptGuide</name>
    <message>
        <source>操作指引</source>
        <translation>Guía de uso</translation>
    </message>
    <message>
        <source>下次不提醒</source>
        <translation>No volver a avisar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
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
        <translation>Conecte primero la herramienta</translation>
    </message>
    <message>
        <source>正在擦除,请等候...</source>
        <translation>Borrando, espere...</translation>
    </message>
    <message>
        <source>安装软件成功</source>
        <translation>Software instalado correctamente</translation>
    </message>
    <message>
        <source>安装软件失败</source>
        <translation>Error al instalar el software</translation>
    </message>
    <message>
        <source>烧写成功</source>
        <translation>Escritura correcta</translation>
    </message>
    <message>
        <source>烧写失败</source>
        <translation>Error de escritura</translation>
    </message>
    <message>
        <source>卸载失败</source>
        <translation>Error al desinstalar</translation>
    </message>
    <message>
        <source>文件太短,不能烧写</source>
        <translation>El archivo es demasiado corto para escribirlo</translation>
    </message>
    <message>
        <source>擦除失败,终止安装</source>
        <translation>Error de borrado; instalación cancelada</translation>
    </message>
    <message>
        <source>烧写中,请保持设备连接</source>
        <translation>Escribiendo; mantenga la herramienta conectada</translation>
    </message>
    <message>
        <source>擦除失败,更新被终止</source>
        <translation>Error de borrado; actualización cancelada</translation>
    </message>
    <message>
        <source>更新中,请保持设备连接</source>
        <translation>Actualizando; mantenga la herramienta conectada</translation>
    </message>
    <message>
        <source>设备正忙,烧写未开始</source>
        <translation>La herramienta está ocupada; la escritura no ha comenzado</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>验证码不正确</source>
        <translation>Código de verificación incorrecto</translation>
    </message>
    <message>
        <source>未找到验证码</source>
        <translation>No se ha encontrado el código de verificación</translation>
    </message>
    <message>
        <source>user_secret不正确</source>
        <translation>Clave secreta de usuario incorrecta</translation>
    </message>
    <message>
        <source>验证码已过期</source>
        <translation>El código de verificación ha caducado</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>Error del sistema</translation>
    </message>
    <message>
        <source>APPLICATION_TYPE错误</source>
        <translation>Tipo de aplicación incorrecto</translation>
    </message>
    <message>
        <source>VERIFY_TYPE错误</source>
        <translation>Tipo de verificación incorrecto</translation>
    </message>
    <message>
        <source>发送信息失败</source>
        <translation>Error al enviar el mensaje</translation>
    </message>
    <message>
        <source>LIMITED_REQUESTS</source>
        <translation>Demasiadas solicitudes</translation>
    </message>
    <message>
        <source>LIMITED_RESUBMIT</source>
        <translation>Envíos demasiado frecuentes</translation>
    </message>
    <message>
        <source>不可信的手机号</source>
        <translation>Número de móvil no fiable</translation>
    </message>
    <message>
        <source>不可信的邮箱地址</source>
        <translation>Dirección de correo electrónico no fiable</translation>
    </message>
    <message>
        <source>用户名不正确</source>
        <translation>Nombre de usuario incorrecto</translation>
    </message>
    <message>
        <source>姓名不正确</source>
        <translation>Nombre incorrecto</translation>
    </message>
    <message>
        <source>地区代码不正确</source>
        <translation>Código de región incorrecto</translation>
    </message>
    <message>
        <source>手机号码不正确</source>
        <translation>Número de móvil incorrecto</translation>
    </message>
    <message>
        <source>邮箱不正确</source>
        <translation>Correo electrónico incorrecto</translation>
    </message>
    <message>
        <source>密码不正确</source>
        <translation>Contraseña no válida</translation>
    </message>
    <message>
        <source>两次密码不一致</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (COUNTRY)</source>
        <translation>Formato incorrecto (país)</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (PROVINCE)</source>
        <translation>Formato incorrecto (provincia)</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (CITY)</source>
        <translation>Formato incorrecto (ciudad)</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (ADDRESS)</source>
        <translation>Formato incorrecto (dirección)</translation>
    </message>
    <message>
        <source>用户名已被注册使用</source>
        <translation>El nombre de usuario ya está registrado</translation>
    </message>
    <message>
        <source>手机号码已被注册使用</source>
        <translation>El número de móvil ya está registrado</translation>
    </message>
    <message>
        <source>邮箱已被注册使用</source>
        <translation>La dirección de correo electrónico ya está registrada</translation>
    </message>
    <message>
        <source>DEVICETYPE不正确</source>
        <translation>Tipo de herramienta incorrecto</translation>
    </message>
    <message>
        <source>设备在服务端不存在</source>
        <translation>La herramienta no existe en el servidor</translation>
    </message>
    <message>
        <source>设备已绑定其他用户</source>
        <translation>La herramienta está vinculada a otro usuario</translation>
    </message>
    <message>
        <source>NOT_BINDING_THIS_DEVICE</source>
        <translation>Esta herramienta no está vinculada</translation>
    </message>
    <message>
        <source>NEW_PASSWORD_FORMAT_WRONG</source>
        <translation>La nueva contraseña tiene un formato incorrecto</translation>
    </message>
    <message>
        <source>PASSWORD_NOT_CHANGE</source>
        <translation>La contraseña no ha cambiado</translation>
    </message>
    <message>
        <source>LACK_PARAMS</source>
        <translation>Faltan parámetros</translation>
    </message>
    <message>
        <source>账号不存在</source>
        <translation>La cuenta no existe</translation>
    </message>
    <message>
        <source>ALREADY_LOGIN</source>
        <translation>Ya ha iniciado sesión</translation>
    </message>
    <message>
        <source>DUPLICATE_LOGIN</source>
        <translation>Sesión iniciada en otro lugar</translation>
    </message>
    <message>
        <source>账户已禁用</source>
        <translation>La cuenta está desactivada</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>NOT_LOGIN</source>
        <translation>No ha iniciado sesión</translation>
    </message>
    <message>
        <source>ACCOUNT_MODE_IS_ON</source>
        <translation>El modo de cuenta está activado</translation>
    </message>
    <message>
        <source>NOT_ACCOUNT_MODE</source>
        <translation>No está en modo de cuenta</translation>
    </message>
    <message>
        <source>获取验证码失败</source>
        <translation>Error al obtener el código de verificación</translation>
    </message>
    <message>
        <source>WRONG_FORMAT (REALNAME)</source>
        <translation>Formato incorrecto (nombre real)</translation>
    </message>
    <message>
        <source>REALNAME_NOT_CHANGE</source>
        <translation>El nombre real no ha cambiado</translation>
    </message>
    <message>
        <source>COUNTRY_NOT_CHANGE</source>
        <translation>El país no ha cambiado</translation>
    </message>
    <message>
        <source>PROVINCE_NOT_CHANGE</source>
        <translation>La provincia no ha cambiado</translation>
    </message>
    <message>
        <source>CITY_NOT_CHANGE</source>
        <translation>La ciudad no ha cambiado</translation>
    </message>
    <message>
        <source>ADDRESS_NOT_CHANGE</source>
        <translation>La dirección no ha cambiado</translation>
    </message>
    <message>
        <source>UNDETECTED_MODIFILES</source>
        <translation>No se han detectado cambios</translation>
    </message>
    <message>
        <source>NOT_REMOVE_BOUND_DEVICES</source>
        <translation>No se pueden quitar herramientas vinculadas</translation>
    </message>
    <message>
        <source>CONTENT_TYPE_ERROR</source>
        <translation>Tipo de contenido incorrecto</translation>
    </message>
    <message>
        <source>DEVICESN不正确</source>
        <translation>Número de serie de la herramienta incorrecto</translation>
    </message>
    <message>
        <source>设备不存在</source>
        <translation>La herramienta no existe</translation>
    </message>
    <message>
        <source>DESCRIPTION不正确</source>
        <translation>Descripción incorrecta</translation>
    </message>
    <message>
        <source>CONTACT不正确</source>
        <translation>Contacto incorrecto</translation>
    </message>
    <message>
        <source>UNSUPPORTED_ENCODING</source>
        <translation>Codificación no admitida</translation>
    </message>
    <message>
        <source>SIZE_LIMIT_EXCEEDED</source>
        <translation>Se ha superado el límite de tamaño</translation>
    </message>
    <message>
        <source>UNSUPPORTED_FILE_TYPE</source>
        <translation>Tipo de archivo no admitido</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>链接解析错误,若重新尝试失败请联系开发商.</source>
        <translation>Error al resolver la dirección. Si el error persiste al volver a intentarlo, póngase en contacto con el desarrollador.</translation>
    </message>
    <message>
        <source>连接服务器失败,检查网络或稍后重试.</source>
        <translation>No se ha podido conectar con el servidor. Compruebe la red o inténtelo más tarde.</translation>
    </message>
    <message>
        <source>软件签名错误</source>
        <translation>Firma del software incorrecta</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>中国</source>
        <translation>China</translation>
    </message>
    <message>
        <source>美国</source>
        <translation>Estados Unidos</translation>
    </message>
    <message>
        <source>欧洲</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>日本</source>
        <translation>Japón</translation>
    </message>
    <message>
        <source>韩国</source>
        <translation>Corea del Sur</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <source>等待</source>
        <translation>Espere</translation>
    </message>
</context>
<context>
    <name>RepTargetFile</name>
    <message>
        <source>磁盘空间已满</source>
        <translation>El disco está lleno</translation>
    </message>
    <message>
        <source>超出磁盘配额</source>
        <translation>Se ha agotado la cuota de disco</translation>
    </message>
    <message>
        <source>文件超出允许的大小</source>
        <translation>El archivo supera el tamaño permitido</translation>
    </message>
    <message>
        <source>磁盘读写出错</source>
        <translation>El disco informó de un error de lectura o escritura</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>No hay permiso de escritura</translation>
    </message>
    <message>
        <source>磁盘是只读的</source>
        <translation>El disco es de solo lectura</translation>
    </message>
    <message>
        <source>文件夹不存在</source>
        <translation>La carpeta no existe</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>El nombre del archivo es demasiado largo</translation>
    </message>
    <message>
        <source>是一个文件夹</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>链接层数过多或链接成环</source>
        <translation>Los enlaces están demasiado anidados o forman un bucle</translation>
    </message>
    <message>
        <source>写入出错(错误码 %1)</source>
        <translation>Error de escritura (código %1)</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>文件未完整写入</source>
        <translation>El archivo no se escribió completo</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>车辆诊断报告</source>
        <translation>Informe de diagnóstico del vehículo</translation>
    </message>
    <message>
        <source>操作日期</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>车辆信息</source>
        <translation>Datos del vehículo</translation>
    </message>
    <message>
        <source>品牌</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>车型</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>年款</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>车牌号</source>
        <translation>Matrícula</translation>
    </message>
    <message>
        <source>公里数</source>
        <translation>Km</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Datos del cliente</translation>
    </message>
    <message>
        <source>2025-10-28</source>
        <translation>2025-10-28</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>胎压信息</source>
        <translation>Presión de los neumáticos</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Estado</translation>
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
        <translation>Presión</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>电池状态</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>公式不能在另一公式运行时计算</source>
        <translation>No se puede evaluar una fórmula mientras se ejecuta otra</translation>
    </message>
    <message>
        <source>报表的脚本运行时间已用完</source>
        <translation>Se ha agotado el tiempo de ejecución de las secuencias de comandos del informe</translation>
    </message>
    <message>
        <source>公式运行超过时间限制</source>
        <translation>La fórmula ha superado su tiempo límite</translation>
    </message>
    <message>
        <source>报表正在生成中,请稍候再试</source>
        <translation>Se está generando un informe; inténtelo de nuevo en unos instantes</translation>
    </message>
    <message>
        <source>没有可用的打印机</source>
        <translation>No hay ninguna impresora disponible</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Save as HTML</source>
        <translation>Guardar como HTML</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML Files (*.html)</source>
        <translation>Archivos HTML (*.html)</translation>
    </message>
    <message>
        <source>PDF文件 %1 未能写入: %2</source>
        <translation>No se ha podido escribir el archivo PDF %1: %2</translation>
    </message>
    <message>
        <source>HTML文件 %1 未能写入: %2</source>
        <translation>No se ha podido escribir el archivo HTML %1: %2</translation>
    </message>
    <message>
        <source>报表模板没有页面</source>
        <translation>La plantilla del informe no tiene páginas</translation>
    </message>
    <message>
        <source>无法开始绘制报表</source>
        <translation>No se puede empezar a dibujar el informe</translation>
    </message>
    <message>
        <source>报表输出失败</source>
        <translation>No se ha podido generar la salida del informe</translation>
    </message>
    <message>
        <source>报表没有可打印的页面</source>
        <translation>El informe no tiene ninguna página con área de impresión</translation>
    </message>
    <message>
        <source>PDF文件 %1 已保存,但无法启动查看程序</source>
        <translation>El archivo PDF %1 se ha guardado, pero no se ha podido iniciar ningún visor</translation>
    </message>
    <message>
        <source>HTML文件 %1 已保存,但无法启动查看程序</source>
        <translation>El archivo HTML %1 se ha guardado, pero no se ha podido iniciar ningún visor</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>所选页码范围内没有页面</source>
        <translation>Ninguna página está en el intervalo elegido</translation>
    </message>
</context>
<context>
    <name>SQLiteCipherDriver</name>
    <message>
        <source>Error opening database</source>
        <translation>Error al abrir la base de datos</translation>
    </message>
    <message>
        <source>Invalid password. Maybe cipher not match?</source>
        <translation>Contraseña no válida. ¿Quizá no coincide el cifrado?</translation>
    </message>
    <message>
        <source>Cannot create password. Maybe it is encrypted?</source>
        <translation>No se puede crear la contraseña. ¿Quizá la base de datos ya está cifrada?</translation>
    </message>
    <message>
        <source>Error closing database</source>
        <translation>Error al cerrar la base de datos</translation>
    </message>
    <message>
        <source>Unable to begin transaction</source>
        <translation>No se puede iniciar la transacción</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>No se puede confirmar la transacción</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>No se puede revertir la transacción</translation>
    </message>
</context>
<context>
    <name>SQLiteResult</name>
    <message>
        <source>Unable to fetch row</source>
        <translation>No se puede obtener la fila</translation>
    </message>
    <message>
        <source>No query</source>
        <translation>No hay ninguna consulta</translation>
    </message>
    <message>
        <source>Unable to execute statement</source>
        <translation>No se puede ejecutar la instrucción</translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation>No se pueden ejecutar varias instrucciones a la vez</translation>
    </message>
    <message>
        <source>Unable to reset statement</source>
        <translation>No se puede restablecer la instrucción</translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation>El número de parámetros no coincide</translation>
    </message>
    <message>
        <source>Unable to bind parameters</source>
        <translation>No se pueden enlazar los parámetros</translation>
    </message>
</context>
<context>
    <name>SettingDlg</name>
    <message>
        <source>设置</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Chinese(简体中文)</source>
        <translation>Chino (简体中文)</translation>
    </message>
    <message>
        <source>Chinese(繁體中文)</source>
        <translation>Chino (繁體中文)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Checo</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Neerlandés</translation>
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
        <translation>Iniciando, espere...</translation>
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
        <translation>Estados Unidos +1</translation>
    </message>
    <message>
        <source>加拿大 +1</source>
        <translation>Canadá +1</translation>
    </message>
    <message>
        <source>英国 +44</source>
        <translation>Reino Unido +44</translation>
    </message>
    <message>
        <source>德国 +49</source>
        <translation>Alemania +49</translation>
    </message>
    <message>
        <source>法国 +33</source>
        <translation>Francia +33</translation>
    </message>
    <message>
        <source>荷兰 +31</source>
        <translation>Países Bajos +31</translation>
    </message>
    <message>
        <source>比利时 +32</source>
        <translation>Bélgica +32</translation>
    </message>
    <message>
        <source>意大利 +39</source>
        <translation>Italia +39</translation>
    </message>
    <message>
        <source>西班牙 +34</source>
        <translation>España +34</translation>
    </message>
    <message>
        <source>葡萄牙 +351</source>
        <translation>Portugal +351</translation>
    </message>
    <message>
        <source>匈牙利 +36</source>
        <translation>Hungría +36</translation>
    </message>
    <message>
        <source>波兰 +48</source>
        <translation>Polonia +48</translation>
    </message>
    <message>
        <source>捷克 +420</source>
        <translation>Chequia +420</translation>
    </message>
    <message>
        <source>瑞典 +46</source>
        <translation>Suecia +46</translation>
    </message>
    <message>
        <source>挪威 +47</source>
        <translation>Noruega +47</translation>
    </message>
    <message>
        <source>丹麦 +45</source>
        <translation>Dinamarca +45</translation>
    </message>
    <message>
        <source>芬兰 +358</source>
        <translation>Finlandia +358</translation>
    </message>
    <message>
        <source>奥地利 +43</source>
        <translation>Austria +43</translation>
    </message>
    <message>
        <source>瑞士 +41</source>
        <translation>Suiza +41</translation>
    </message>
    <message>
        <source>俄罗斯 +7</source>
        <translation>Rusia +7</translation>
    </message>
    <message>
        <source>土耳其 +90</source>
        <translation>Turquía +90</translation>
    </message>
    <message>
        <source>日本 +81</source>
        <translation>Japón +81</translation>
    </message>
    <message>
        <source>韩国 +82</source>
        <translation>Corea del Sur +82</translation>
    </message>
    <message>
        <source>新加坡 +65</source>
        <translation>Singapur +65</translation>
    </message>
    <message>
        <source>马来西亚 +60</source>
        <translation>Malasia +60</translation>
    </message>
    <message>
        <source>泰国 +66</source>
        <translation>Tailandia +66</translation>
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
        <translation>Nueva Zelanda +64</translation>
    </message>
    <message>
        <source>巴西 +55</source>
        <translation>Brasil +55</translation>
    </message>
    <message>
        <source>墨西哥 +52</source>
        <translation>México +52</translation>
    </message>
    <message>
        <source>南非 +27</source>
        <translation>Sudáfrica +27</translation>
    </message>
    <message>
        <source>阿联酋 +971</source>
        <translation>Emiratos Árabes Unidos +971</translation>
    </message>
</context>
<context>
    <name>UPDATE</name>
    <message>
        <source>更新助手</source>
        <translation>Asistente de actualización</translation>
    </message>
    <message>
        <source>正在获取文件信息</source>
        <translation>Obteniendo información de los archivos</translation>
    </message>
    <message>
        <source>正在连接服务器...</source>
        <translation>Conectando con el servidor...</translation>
    </message>
    <message>
        <source>更新过程中请暂时不要使用%1软件并保持网络畅通</source>
        <translation>Durante la actualización, no use el software %1 y mantenga activa la conexión de red</translation>
    </message>
    <message>
        <source>已是最新版本，没有可更新文件</source>
        <translation>Ya tiene la versión más reciente; no hay archivos que actualizar</translation>
    </message>
    <message>
        <source>%1个文件更新失败</source>
        <translation>Archivos no actualizados: %1</translation>
    </message>
    <message>
        <source>更新完成，但部份文件更新失败，请稍候再次更新！</source>
        <translation>La actualización ha terminado, pero algunos archivos no se han actualizado. ¡Vuelva a actualizar más tarde!</translation>
    </message>
    <message>
        <source>更新完成，程序即将重新启动</source>
        <translation>La actualización ha terminado; el programa se reiniciará en breve</translation>
    </message>
    <message>
        <source>服务器连接失败</source>
        <translation>Error de conexión con el servidor</translation>
    </message>
    <message>
        <source>服务器连接失败，请检查网络！</source>
        <translation>Error de conexión con el servidor. ¡Compruebe la red!</translation>
    </message>
    <message>
        <source>正在更新</source>
        <translation>Actualizando</translation>
    </message>
    <message>
        <source>正在更新，请稍候......</source>
        <translation>Actualizando, espere...</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>通信发生错误</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <source>文件检索</source>
        <translation>Búsqueda de archivos</translation>
    </message>
    <message>
        <source>正在获取更新文件信息...</source>
        <translation>Obteniendo información de los archivos de actualización...</translation>
    </message>
    <message>
        <source>网络通信出现故障，下载终止了.</source>
        <translation>Ha fallado la comunicación de red y se ha interrumpido la descarga.</translation>
    </message>
    <message>
        <source>更新文件清单不安全或无效，已拒绝更新</source>
        <translation>La lista de archivos de actualización no es segura o no es válida; se ha rechazado la actualización</translation>
    </message>
    <message>
        <source>更新助手已在运行</source>
        <translation>El asistente de actualización ya está en ejecución</translation>
    </message>
    <message>
        <source>正在更新中,是否终止并退出?</source>
        <translation>Hay una actualización en curso. ¿Desea detenerla y salir?</translation>
    </message>
    <message>
        <source>可更新文件数量：%1</source>
        <translation>Archivos que actualizar: %1</translation>
    </message>
    <message>
        <source>%1文件校验失败</source>
        <translation>Error al verificar el archivo %1</translation>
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
        <translation>Carga de firmware</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>更新日志</source>
        <translation>Notas de actualización</translation>
    </message>
    <message>
        <source>是否为加密的安装文件</source>
        <translation>Archivo de instalación cifrado</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>固件 (*.aut *.bin)</source>
        <translation>Firmware (*.aut *.bin)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>请先选择要上传的固件</source>
        <translation>Seleccione primero el firmware que desea cargar</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>文件过大了，可能不是固件。</source>
        <translation>El archivo es demasiado grande; puede que no sea firmware.</translation>
    </message>
    <message>
        <source>读取固件失败。</source>
        <translation>No se ha podido leer el firmware.</translation>
    </message>
    <message>
        <source>固件上传失败了</source>
        <translation>Error al cargar el firmware</translation>
    </message>
</context>
<context>
    <name>UpdateInfo</name>
    <message>
        <source>更新日志</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>/vavezoz/update/ver/UpdatelogCn.txt</source>
        <translation>/vavezoz/update/ver/UpdatelogEs.txt</translation>
    </message>
</context>
<context>
    <name>UpdateLog</name>
    <message>
        <source>Dialog</source>
        <translation>Notas de actualización</translation>
    </message>
    <message>
        <source>更新说明</source>
        <translation>Notas de actualización</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>账号信息</source>
        <translation>Datos de la cuenta</translation>
    </message>
    <message>
        <source>绑定设备</source>
        <translation>Vincular herramienta</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>设备类型</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <source>设备SN</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Puede que la red no funcione. Compruebe la conexión.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Se ha producido un error desconocido. Intente enviarlo de nuevo.</translation>
    </message>
    <message>
        <source>用户数据异常</source>
        <translation>Los datos de la cuenta no son válidos</translation>
    </message>
    <message>
        <source>用户名:%1</source>
        <translation>Nombre de usuario: %1</translation>
    </message>
    <message>
        <source>手机号:%1</source>
        <translation>Teléfono: %1</translation>
    </message>
    <message>
        <source>解绑</source>
        <translation>Desvincular</translation>
    </message>
    <message>
        <source>绑定成功</source>
        <translation>Herramienta vinculada</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>将会解绑设备%1，是否继续？</source>
        <translation>Se desvinculará la herramienta %1. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>解绑成功</source>
        <translation>Herramienta desvinculada</translation>
    </message>
    <message>
        <source>用户名：a</source>
        <translation>Nombre de usuario: a</translation>
    </message>
    <message>
        <source>无法读取设备序列号,请重新连接设备</source>
        <translation>No se puede leer el número de serie de la herramienta; vuelva a conectarla</translation>
    </message>
</context>
<context>
    <name>UserManage</name>
    <message>
        <source>用户登录</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>立即登录，享受更多便捷服务</source>
        <translation>Inicie sesión ahora y disfrute de más servicios prácticos</translation>
    </message>
    <message>
        <source>用户名/手机号/邮箱</source>
        <translation>Usuario / teléfono / correo electrónico</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Iniciar sesión automáticamente</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Recordar contraseña</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>注册账号</source>
        <translation>Crear cuenta</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>Recuperar contraseña</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Puede que la red no funcione. Compruebe la conexión.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Se ha producido un error desconocido. Intente enviarlo de nuevo.</translation>
    </message>
    <message>
        <source>保存的登录信息无法使用,请重新输入密码。</source>
        <translation>No se pueden usar los datos de inicio de sesión guardados. Vuelva a introducir la contraseña.</translation>
    </message>
</context>
<context>
    <name>UserReg</name>
    <message>
        <source>注册账号</source>
        <translation>Crear cuenta</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Número de móvil</translation>
    </message>
    <message>
        <source>请输入手机号码</source>
        <translation>Número de móvil</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>4至12位英文字符</source>
        <translation>De 4 a 12 caracteres latinos</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Introduzca una contraseña</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Vuelva a introducir la contraseña</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>2个中文字符或4-40个英文字符</source>
        <translation>2 caracteres chinos o de 4 a 40 caracteres latinos</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>请输入收到的验证码</source>
        <translation>Introduzca el código recibido</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Obtener código</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>发送到邮箱</source>
        <translation>Enviar por correo electrónico</translation>
    </message>
    <message>
        <source>发送到手机</source>
        <translation>Enviar al móvil</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Puede que la red no funcione. Compruebe la conexión.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Se ha producido un error desconocido. Intente enviarlo de nuevo.</translation>
    </message>
    <message>
        <source>用户名长度不符合要求</source>
        <translation>El nombre de usuario debe tener de 4 a 12 caracteres</translation>
    </message>
    <message>
        <source>密码最少为8位字符</source>
        <translation>La contraseña debe tener al menos 8 caracteres</translation>
    </message>
    <message>
        <source>两次密码输入不一致,请重新输入!</source>
        <translation>Las contraseñas no coinciden. ¡Vuelva a introducirlas!</translation>
    </message>
    <message>
        <source>验证码已发送,请注意查收!</source>
        <translation>Se ha enviado el código de verificación. ¡Revise sus mensajes!</translation>
    </message>
    <message>
        <source>注册成功</source>
        <translation>Registro completado</translation>
    </message>
</context>
<context>
    <name>UserResetPassword</name>
    <message>
        <source>重置密码</source>
        <translation>Restablecer contraseña</translation>
    </message>
    <message>
        <source>通过手机验证</source>
        <translation>Verificar por móvil</translation>
    </message>
    <message>
        <source>通过邮箱验证</source>
        <translation>Verificar por correo</translation>
    </message>
    <message>
        <source>手机号码</source>
        <translation>Número de móvil</translation>
    </message>
    <message>
        <source>请输入手机号码</source>
        <translation>Número de móvil</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Introduzca la nueva contraseña</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>Vuelva a introducir la nueva contraseña</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>网络可能不通,请捡查网络是否正常。</source>
        <translation>Puede que la red no funcione. Compruebe la conexión.</translation>
    </message>
    <message>
        <source>发生未知错误,请偿试重新提交。</source>
        <translation>Se ha producido un error desconocido. Intente enviarlo de nuevo.</translation>
    </message>
    <message>
        <source>向手机发送验证码</source>
        <translation>Enviar código al móvil</translation>
    </message>
    <message>
        <source>向邮箱发送验证码</source>
        <translation>Enviar código por correo</translation>
    </message>
    <message>
        <source>密码最少为8位字符</source>
        <translation>La contraseña debe tener al menos 8 caracteres</translation>
    </message>
    <message>
        <source>两次密码输入不一致,请重新输入!</source>
        <translation>Las contraseñas no coinciden. ¡Vuelva a introducirlas!</translation>
    </message>
    <message>
        <source>验证码已发送,请注意查收!</source>
        <translation>Se ha enviado el código de verificación. ¡Revise sus mensajes!</translation>
    </message>
    <message>
        <source>密码重置成功</source>
        <translation>Contraseña restablecida</translation>
    </message>
</context>
</TS>
