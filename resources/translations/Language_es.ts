<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AmplifyWidget</name>
    <message>
        <source>扩幅</source>
        <translation>Formato ancho</translation>
    </message>
    <message>
        <source>传输带当前向右走</source>
        <translation>La cinta avanza a la derecha</translation>
    </message>
    <message>
        <source>传输带当前向左走</source>
        <translation>La cinta avanza a la izquierda</translation>
    </message>
    <message>
        <source>不旋转</source>
        <translation>Sin rotación</translation>
    </message>
    <message>
        <source>旋转90°</source>
        <translation>Rotar 90°</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Dirección de marcha</translation>
    </message>
    <message>
        <source>每转脉冲数</source>
        <translation>Pulsos por revolución</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Relación de reducción</translation>
    </message>
    <message>
        <source>电机启动速度</source>
        <translation>Velocidad de arranque del motor</translation>
    </message>
    <message>
        <source>振镜加速度</source>
        <translation>Aceleración del galvo</translation>
    </message>
    <message>
        <source>步进距离(mm)</source>
        <translation>Distancia de paso (mm)</translation>
    </message>
    <message>
        <source>视觉批量打标，每次识别定位打标完成后,传输带要移动的距离</source>
        <translation>Marcado por lotes con visión: distancia que avanza la cinta tras cada ciclo de reconocimiento, posicionamiento y marcado</translation>
    </message>
    <message>
        <source>防重码</source>
        <translation>Antiduplicado</translation>
    </message>
    <message>
        <source>1、该参数作用于传输带批量打标防重码功能,不用于改变传输带实际运行方向
2、需判断传输带当前运动走向，设置好导程参数并选择与传输带当前运动方向一致的选项</source>
        <translation>1. Lo usa la función antiduplicado del marcado por lotes en cinta; no cambia la dirección real de la cinta
2. Compruebe hacia dónde avanza la cinta, ajuste el paso y elija la opción que coincida</translation>
    </message>
    <message>
        <source>最小坐标</source>
        <translation>Coordenada mínima</translation>
    </message>
    <message>
        <source>最大坐标</source>
        <translation>Coordenada máxima</translation>
    </message>
    <message>
        <source>闲置电流</source>
        <translation>Corriente en reposo</translation>
    </message>
    <message>
        <source>运行电流</source>
        <translation>Corriente de trabajo</translation>
    </message>
    <message>
        <source>电机运行延时</source>
        <translation>Retardo de marcha del motor</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Orientación del motor</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>导程校正计算</source>
        <translation>Corrección de paso</translation>
    </message>
</context>
<context>
    <name>AreaMirrorCorrect</name>
    <message>
        <source>蓝光</source>
        <translation>Luz azul</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fibra</translation>
    </message>
    <message>
        <source>平面场镜</source>
        <translation>Lente de campo plano</translation>
    </message>
    <message>
        <source>内雕场镜</source>
        <translation>Lente de grabado interno</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>未使能</source>
        <translation>No activado</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>设备连接已断开，矫正参数保存失败，确认设备已连接再进行矫正!</source>
        <translation>El dispositivo está desconectado y los parámetros de corrección no se guardaron. ¡Conecte el dispositivo y vuelva a corregir!</translation>
    </message>
    <message>
        <source>参数%1未被设备确认：%2</source>
        <translation>El dispositivo no confirmó el parámetro %1: %2</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>El láser no está conectado; ¡compruébelo e inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>场镜切换</source>
        <translation>Cambio de lente</translation>
    </message>
    <message>
        <source>确定要切换到 %1 吗？</source>
        <translation>¿Cambiar a %1?</translation>
    </message>
    <message>
        <source>设置成功，切换到场镜1参数</source>
        <translation>Hecho, se cambió a los parámetros de la lente 1</translation>
    </message>
    <message>
        <source>设置成功，切换到场镜2参数</source>
        <translation>Hecho, se cambió a los parámetros de la lente 2</translation>
    </message>
    <message>
        <source>无法打开场镜文件进行读取!</source>
        <translation>¡No se puede abrir el archivo de lente de campo para lectura!</translation>
    </message>
    <message>
        <source>以下数值不合要求，未导入：
%1</source>
        <translation>Estos valores no son válidos y no se importaron:
%1</translation>
    </message>
    <message>
        <source>导入设置</source>
        <translation>Importar ajustes</translation>
    </message>
    <message>
        <source>配置文件 (*.ini)</source>
        <translation>Archivos de configuración (*.ini)</translation>
    </message>
    <message>
        <source>场镜矫正参数设置导入失败!</source>
        <translation>¡Error al importar los ajustes de corrección de la lente!</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>校正文件已成功导入!</source>
        <translation>¡Archivo de corrección importado!</translation>
    </message>
    <message>
        <source>导出设置</source>
        <translation>Exportar ajustes</translation>
    </message>
    <message>
        <source>校正文件</source>
        <translation>Archivo de corrección</translation>
    </message>
    <message>
        <source>标定文件导出成功</source>
        <translation>Archivo de calibración exportado</translation>
    </message>
    <message>
        <source>无法打开场镜文件进行写入!</source>
        <translation>¡No se puede abrir el archivo de lente para escritura!</translation>
    </message>
    <message>
        <source>无法写入文件：
%1

原因：%2</source>
        <translation>No se puede escribir el archivo:
%1

Motivo: %2</translation>
    </message>
    <message>
        <source>请先连接设备!</source>
        <translation>¡Conecte primero el dispositivo!</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>配置文件 (*.cfg)</source>
        <translation>Archivos de configuración (*.cfg)</translation>
    </message>
    <message>
        <source>全局参数已导出到：
%1</source>
        <translation>Parámetros globales exportados a:
%1</translation>
    </message>
    <message>
        <source>无法打开文件：
%1

原因：%2</source>
        <translation>No se puede abrir el archivo:
%1

Motivo: %2</translation>
    </message>
    <message>
        <source>将向设备写入%1个参数，设备中其余参数保持不变。是否继续？</source>
        <translation>Se escribirán %1 parámetros en el dispositivo; los demás parámetros no cambian. ¿Continuar?</translation>
    </message>
    <message>
        <source>全局参数已导入!</source>
        <translation>¡Parámetros globales importados!</translation>
    </message>
    <message>
        <source>红光横向方向校正比例</source>
        <translation>Factor de corrección de dirección horizontal de la luz roja</translation>
    </message>
    <message>
        <source>红光纵向方向校正比例</source>
        <translation>Factor de corrección de dirección vertical de la luz roja</translation>
    </message>
    <message>
        <source>蓝光横向方向校正比例</source>
        <translation>Factor de corrección de dirección horizontal de la luz azul</translation>
    </message>
    <message>
        <source>蓝光纵向方向校正比例</source>
        <translation>Factor de corrección de dirección vertical de la luz azul</translation>
    </message>
    <message>
        <source>指引光横向方向校正比例</source>
        <translation>Factor de corrección de dirección horizontal de la luz guía</translation>
    </message>
    <message>
        <source>指引光纵向方向校正比例</source>
        <translation>Factor de corrección de dirección vertical de la luz guía</translation>
    </message>
    <message>
        <source>红光横向校正比例</source>
        <translation>Factor de corrección horizontal de la luz roja</translation>
    </message>
    <message>
        <source>红光纵向校正比例</source>
        <translation>Factor de corrección vertical de la luz roja</translation>
    </message>
    <message>
        <source>蓝光横向校正比例</source>
        <translation>Factor de corrección horizontal de la luz azul</translation>
    </message>
    <message>
        <source>蓝光纵向校正比例</source>
        <translation>Factor de corrección vertical de la luz azul</translation>
    </message>
    <message>
        <source>指引光光横向校正比例</source>
        <translation>Factor de corrección horizontal de la luz guía</translation>
    </message>
    <message>
        <source>指引光纵向校正比例</source>
        <translation>Factor de corrección vertical de la luz guía</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>Área de trabajo</translation>
    </message>
    <message>
        <source>枕型</source>
        <translation>Cojín</translation>
    </message>
    <message>
        <source>梯形</source>
        <translation>Trapecio</translation>
    </message>
    <message>
        <source>错切</source>
        <translation>Cizalla</translation>
    </message>
    <message>
        <source>振镜工作焦距</source>
        <translation>Distancia focal del galvo</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Ancho de pulso</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>出光时间</source>
        <translation>Tiempo de emisión</translation>
    </message>
    <message>
        <source>区域矫正</source>
        <translation>Corrección por zonas</translation>
    </message>
    <message>
        <source> 区域</source>
        <translation> Zona</translation>
    </message>
    <message>
        <source>场镜1</source>
        <translation>Lente 1</translation>
    </message>
    <message>
        <source>场镜2</source>
        <translation>Lente 2</translation>
    </message>
    <message>
        <source>使用校正文件</source>
        <translation>Usar archivo de corrección</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Corrección visual</translation>
    </message>
    <message>
        <source>XY交换</source>
        <translation>Intercambiar XY</translation>
    </message>
    <message>
        <source>X反向</source>
        <translation>X invertido</translation>
    </message>
    <message>
        <source>Y反向</source>
        <translation>Y invertido</translation>
    </message>
    <message>
        <source>指引光</source>
        <translation>Luz guía</translation>
    </message>
    <message>
        <source> 测试</source>
        <translation> Prueba</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>连续打圆</source>
        <translation>Círculos continuos</translation>
    </message>
    <message>
        <source>光点</source>
        <translation>Punto de luz</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>振镜矫正</source>
        <translation>Corrección del galvo</translation>
    </message>
    <message>
        <source>相机</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>相机矫正</source>
        <translation>Corrección de cámara</translation>
    </message>
    <message>
        <source>导入相机数据</source>
        <translation>Importar datos de cámara</translation>
    </message>
    <message>
        <source>导出相机数据</source>
        <translation>Exportar datos de cámara</translation>
    </message>
    <message>
        <source>全局参数</source>
        <translation>Parámetros globales</translation>
    </message>
</context>
<context>
    <name>CalMirrorRotia</name>
    <message>
        <source>理论值</source>
        <translation>Valor teórico</translation>
    </message>
    <message>
        <source>实际值</source>
        <translation>Valor real</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ComNetwork</name>
    <message>
        <source>USB连接已经断开</source>
        <translation>Se perdió la conexión USB</translation>
    </message>
    <message>
        <source>网络已断开</source>
        <translation>Red desconectada</translation>
    </message>
</context>
<context>
    <name>ConfirmedCommandQueue</name>
    <message>
        <source>设备未连接</source>
        <translation>El dispositivo no está conectado</translation>
    </message>
    <message>
        <source>设备连接已断开</source>
        <translation>Se perdió la conexión con el dispositivo</translation>
    </message>
    <message>
        <source>设备无应答</source>
        <translation>El dispositivo no respondió</translation>
    </message>
</context>
<context>
    <name>ConnectDevicesWidget</name>
    <message>
        <source>USB连接失败</source>
        <translation>Error de conexión USB</translation>
    </message>
    <message>
        <source>未连接设备</source>
        <translation>Ningún dispositivo conectado</translation>
    </message>
    <message>
        <source>设备连接方式：</source>
        <translation>Conexión:</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>设备号：</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>连接设备</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>正在连接网络，请稍等...</source>
        <translation>Conectando a la red, espere...</translation>
    </message>
    <message>
        <source>网络重连失败，请重试</source>
        <translation>Error al reconectar a la red; inténtelo de nuevo</translation>
    </message>
    <message>
        <source>设备已连接</source>
        <translation>Dispositivo conectado</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Conectando a la red, espere...</translation>
    </message>
    <message>
        <source>找不到上一次连接的设备，请检查设备是否在线</source>
        <translation>No se encontró el último dispositivo; compruebe que esté en línea</translation>
    </message>
    <message>
        <source>升级固件</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>所选固件与当前设备型号（%1）不匹配，确定要升级吗？</source>
        <translation>El firmware elegido no coincide con este dispositivo (%1). ¿Actualizar de todos modos?</translation>
    </message>
    <message>
        <source>固件文件过大</source>
        <translation>El archivo de firmware es demasiado grande</translation>
    </message>
    <message>
        <source>上一次数据仍在发送，请稍后再试</source>
        <translation>Los datos anteriores aún se están enviando; inténtelo de nuevo en breve</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Error al enviar datos</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Enviando datos láser</translation>
    </message>
    <message>
        <source>数据过大，请减少标刻次数</source>
        <translation>El trabajo es demasiado grande; reduzca el número de pasadas</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Reconectando la red; inténtelo de nuevo</translation>
    </message>
    <message>
        <source>网络已断开，请重新连接</source>
        <translation>Red desconectada; vuelva a conectar</translation>
    </message>
    <message>
        <source>USB连接已断开，请重新连接</source>
        <translation>USB desconectado; vuelva a conectar</translation>
    </message>
    <message>
        <source>设备连接已断开，如需停止加工请按急停键</source>
        <translation>El dispositivo está desconectado; para detener el proceso pulse el paro de emergencia</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>USB连接成功</source>
        <translation>USB conectado</translation>
    </message>
    <message>
        <source>状态：就绪</source>
        <translation>Estado: listo</translation>
    </message>
    <message>
        <source>状态：空闲</source>
        <translation>Estado: inactivo</translation>
    </message>
    <message>
        <source>状态：走边框</source>
        <translation>Estado: encuadre</translation>
    </message>
    <message>
        <source>状态：加工中</source>
        <translation>Estado: trabajando</translation>
    </message>
    <message>
        <source>状态：暂停</source>
        <translation>Estado: en pausa</translation>
    </message>
    <message>
        <source>状态：报警</source>
        <translation>Estado: alarma</translation>
    </message>
    <message>
        <source>状态：报警（E%1）</source>
        <translation>Estado: alarma (E%1)</translation>
    </message>
    <message>
        <source>状态：加工完成</source>
        <translation>Estado: terminado</translation>
    </message>
    <message>
        <source>未找到设备</source>
        <translation>No se encontró ningún dispositivo</translation>
    </message>
    <message>
        <source>数据通道连接失败（端口%1）</source>
        <translation>Error de conexión del canal de datos (puerto %1)</translation>
    </message>
    <message>
        <source>指令通道连接失败（端口%1）</source>
        <translation>Error de conexión del canal de comandos (puerto %1)</translation>
    </message>
    <message>
        <source>状态：未连接</source>
        <translation>Estado: no conectado</translation>
    </message>
    <message>
        <source>任务被拒绝：%1</source>
        <translation>Trabajo rechazado: %1</translation>
    </message>
</context>
<context>
    <name>CorrectionFiles</name>
    <message>
        <source>配置文件格式错误!</source>
        <translation>¡Error de formato del archivo de configuración!</translation>
    </message>
    <message>
        <source>配置文件有错误!</source>
        <translation>¡El archivo de configuración tiene errores!</translation>
    </message>
</context>
<context>
    <name>CustomComboBox</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
</context>
<context>
    <name>CustomListWidget</name>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>向上移动</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>移动到第一个</source>
        <translation>Mover al principio</translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>移动到最后一个</source>
        <translation>Mover al final</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>设置对象名称</source>
        <translation>Nombre del objeto</translation>
    </message>
    <message>
        <source>对象名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>The name was too long and was shortened to its first 1024 characters.</source>
        <translation>El nombre era demasiado largo y se ha acortado a sus primeros 1024 caracteres.</translation>
    </message>
</context>
<context>
    <name>CuttingLayerWidget</name>
    <message>
        <source>填充</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Fuente láser</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Velocidad (mm/s)</translation>
    </message>
    <message>
        <source>通过计数</source>
        <translation>Número de pasadas</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>Potencia máx. (%)</translation>
    </message>
    <message>
        <source>Q脉冲宽度(ns)</source>
        <translation>Ancho de pulso Q (ns)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frecuencia (kHz)</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>层</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>速度/功率</source>
        <translation>Velocidad/Potencia</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Pasadas</translation>
    </message>
    <message>
        <source>红外调Q</source>
        <translation>IR Q-switch</translation>
    </message>
    <message>
        <source>请先在图层列表中选中一个目标图层！</source>
        <translation>¡Seleccione primero una capa de destino en la lista de capas!</translation>
    </message>
    <message>
        <source>图层文件不存在！</source>
        <translation>¡El archivo de capa no existe!</translation>
    </message>
    <message>
        <source>参数写入图层文件失败：%1</source>
        <translation>No se pudieron escribir los parámetros en el archivo de capa: %1</translation>
    </message>
    <message>
        <source>参数已成功分配到图层：%1</source>
        <translation>Parámetros asignados a la capa: %1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Luz azul</translation>
    </message>
    <message>
        <source>CO₂(二氧化碳)</source>
        <translation>CO₂</translation>
    </message>
    <message>
        <source>红外MOPA</source>
        <translation>IR MOPA</translation>
    </message>
    <message>
        <source>UV(紫外)</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>光源5</source>
        <translation>Fuente 5</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
</context>
<context>
    <name>CuttingSettingsWidget</name>
    <message>
        <source>蓝光</source>
        <translation>Luz azul</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fibra</translation>
    </message>
    <message>
        <source>MOPA</source>
        <translation>MOPA</translation>
    </message>
    <message>
        <source>CO₂(二氧化碳)</source>
        <translation>CO₂</translation>
    </message>
    <message>
        <source>UV(紫外)</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>光源5</source>
        <translation>Fuente 5</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>切割设置编辑器</source>
        <translation>Editor de ajustes de corte</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Rayado unidireccional</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Rayado bidireccional</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Rayado en arco</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Rayado bidireccional optimizado</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Rayado en arco optimizado</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>(关)</source>
        <translation>(desactivado)</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Hacia fuera</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Hacia dentro</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Fuente láser</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frecuencia (kHz)</translation>
    </message>
    <message>
        <source>速度(毫米/秒)</source>
        <translation>Velocidad (mm/s)</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>Potencia máx. (%)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Ancho de pulso (ns)</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>General</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Pasadas</translation>
    </message>
    <message>
        <source>切口偏移（毫米）</source>
        <translation>Compensación de corte (mm)</translation>
    </message>
    <message>
        <source>（关）</source>
        <translation>(desactivado)</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Activar relleno</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Sangría</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Patrón de relleno</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Relleno de líneas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DateMappingTableWidget</name>
    <message>
        <source>自定义对应映射表</source>
        <translation>Nombres de fecha personalizados</translation>
    </message>
    <message>
        <source>年-自定义</source>
        <translation>Año - personalizado</translation>
    </message>
    <message>
        <source>月-自定义</source>
        <translation>Mes - personalizado</translation>
    </message>
    <message>
        <source>日-自定义</source>
        <translation>Día - personalizado</translation>
    </message>
    <message>
        <source>小时-自定义</source>
        <translation>Hora - personalizado</translation>
    </message>
    <message>
        <source>分钟-自定义</source>
        <translation>Minuto - personalizado</translation>
    </message>
    <message>
        <source>秒-自定义</source>
        <translation>Segundo - personalizado</translation>
    </message>
    <message>
        <source>星期(x)-自定义</source>
        <translation>Día de la semana - personalizado</translation>
    </message>
    <message>
        <source>修改对应值</source>
        <translation>Cambiar el nombre</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>周一</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>Mié</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Jue</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>Dom</translation>
    </message>
</context>
<context>
    <name>DeviceInformationWidget</name>
    <message>
        <source>设备配置</source>
        <translation>Configuración del dispositivo</translation>
    </message>
    <message>
        <source>Z轴</source>
        <translation>Eje Z</translation>
    </message>
    <message>
        <source>滚轴</source>
        <translation>Rodillo</translation>
    </message>
    <message>
        <source>夹爪</source>
        <translation>Mandril</translation>
    </message>
    <message>
        <source>扩幅</source>
        <translation>Formato ancho</translation>
    </message>
    <message>
        <source>视觉</source>
        <translation>Visión</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>设备未连接，设置未发送</source>
        <translation>Dispositivo no conectado; el ajuste no se envió</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DeviceParamPage</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>设备未连接，设置未发送</source>
        <translation>Dispositivo no conectado; el ajuste no se envió</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>设备未连接，无法停止</source>
        <translation>Dispositivo no conectado; no se pudo enviar la parada</translation>
    </message>
</context>
<context>
    <name>DeviceValueRefusal</name>
    <message>
        <source>%1，未发送到设备</source>
        <translation>%1; no se envió a la tarjeta</translation>
    </message>
    <message>
        <source>输入无效</source>
        <translation>Entrada no válida</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DisclaimerDialog</name>
    <message>
        <source>免责声明</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>&lt;p&gt;1&lt;/p&gt;</source>
        <translation>&lt;p&gt;1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DrawToolBar</name>
    <message>
        <source>选择</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>抓取</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>绘画</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>浮雕</source>
        <translation>Relieve</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Barras</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR</translation>
    </message>
    <message>
        <source>素材</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>延时器</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>3DMark</source>
        <translation>Marcado 3D</translation>
    </message>
    <message>
        <source>打彩</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polilínea</translation>
    </message>
    <message>
        <source>贝塞尔曲线</source>
        <translation>Curva Bézier</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>五边形</source>
        <translation>Pentágono</translation>
    </message>
    <message>
        <source>六边形</source>
        <translation>Hexágono</translation>
    </message>
    <message>
        <source>灰度图</source>
        <translation>Imagen en escala de grises</translation>
    </message>
    <message>
        <source>3D图</source>
        <translation>Imagen 3D</translation>
    </message>
    <message>
        <source>打开图片</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>*.jpg *.png *.bmp</source>
        <translation>*.jpg *.png *.bmp</translation>
    </message>
    <message>
        <source>滚轴标刻</source>
        <translation>Rodillo</translation>
    </message>
    <message>
        <source>夹爪标刻</source>
        <translation>Mandril</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Formato ancho</translation>
    </message>
    <message>
        <source>输入文件不存在: %1</source>
        <translation>El archivo de entrada no existe: %1</translation>
    </message>
    <message>
        <source>找不到 Ghostscript: %1</source>
        <translation>No se encuentra Ghostscript: %1</translation>
    </message>
    <message>
        <source>找不到 pdf2svg: %1</source>
        <translation>No se encuentra pdf2svg: %1</translation>
    </message>
    <message>
        <source>无法创建临时 PDF 文件</source>
        <translation>No se puede crear el archivo PDF temporal</translation>
    </message>
    <message>
        <source>无法打开源文件: %1 (错误: %2)</source>
        <translation>No se puede abrir el archivo de origen: %1 (error: %2)</translation>
    </message>
    <message>
        <source>无法创建目标文件: %1 (错误: %2)</source>
        <translation>No se puede crear el archivo de destino: %1 (error: %2)</translation>
    </message>
    <message>
        <source>Ghostscript 转换失败: %1</source>
        <translation>Error en la conversión con Ghostscript: %1</translation>
    </message>
    <message>
        <source>pdf2svg 转换失败: %1</source>
        <translation>Error en la conversión con pdf2svg: %1</translation>
    </message>
    <message>
        <source>生成的 SVG 文件无效或为空</source>
        <translation>El archivo SVG generado no es válido o está vacío</translation>
    </message>
    <message>
        <source>无法打开 SVG 文件: %1</source>
        <translation>No se puede abrir el archivo SVG: %1</translation>
    </message>
    <message>
        <source>SVG 中没有找到路径数据</source>
        <translation>No se encontraron datos de trayectoria en el SVG</translation>
    </message>
    <message>
        <source>另一个转换正在进行</source>
        <translation>Ya hay otra conversión en curso</translation>
    </message>
    <message>
        <source>正在转换...</source>
        <translation>Convirtiendo...</translation>
    </message>
</context>
<context>
    <name>ElementFileReader</name>
    <message>
        <source>文件大于64 MiB，未读取</source>
        <translation>El archivo supera los 64 MiB y no se leyó</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>No se puede leer el archivo</translation>
    </message>
    <message>
        <source>不支持的编码：GBK</source>
        <translation>Codificación no admitida: GBK</translation>
    </message>
    <message>
        <source>文件超过一百万个单元格，未读取</source>
        <translation>El archivo tiene más de un millón de celdas y no se leyó</translation>
    </message>
    <message>
        <source>无法读取表格：%1</source>
        <translation>No se puede leer el libro: %1</translation>
    </message>
</context>
<context>
    <name>Engrave3DJob</name>
    <message>
        <source>未连接设备</source>
        <translation>Ningún dispositivo conectado</translation>
    </message>
    <message>
        <source>模型尺寸为0，无法预览</source>
        <translation>El modelo no tiene tamaño; no hay nada que previsualizar</translation>
    </message>
    <message>
        <source>正在提取轮廓</source>
        <translation>Extrayendo contornos</translation>
    </message>
    <message>
        <source>模型切片没有得到任何层，无法生成激光数据</source>
        <translation>El corte del modelo no generó capas; no se pueden generar datos láser</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Generando datos láser</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Enviando datos láser</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Error al enviar los datos</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Conectando a la red, espere...</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Error al reconectar la red; inténtelo de nuevo</translation>
    </message>
    <message>
        <source>3D模型已放到画布上：中心在 X %1、Y %2 mm（内雕偏移），位于其他对象之上并被选中。</source>
        <translation>El modelo 3D está en el lienzo: centrado en X %1, Y %2 mm (el desplazamiento del grabado), encima de los demás objetos y seleccionado.</translation>
    </message>
    <message>
        <source>模型（%1 × %2 × %3 mm）超出水晶（%4 × %5 × %6 mm），超出的部分会刻在水晶之外。仍要标刻吗？</source>
        <translation>El modelo (%1 × %2 × %3 mm) es mayor que el cristal (%4 × %5 × %6 mm): lo que sobresale se grabaría fuera del cristal. ¿Marcar de todos modos?</translation>
    </message>
</context>
<context>
    <name>ExportMaterialTestingWidget</name>
    <message>
        <source>全选</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>No seleccionar nada</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>导出材料测试预设</source>
        <translation>Exportar ajustes de prueba de material</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>导入材料测试预设</source>
        <translation>Importar ajustes de prueba de material</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>以下预设无法写入：%1</source>
        <translation>No se pudieron escribir estos ajustes predefinidos: %1</translation>
    </message>
    <message>
        <source>无法写入文件：%1</source>
        <translation>No se puede escribir el archivo: %1</translation>
    </message>
    <message>
        <source>导出预设文件</source>
        <translation>Exportar archivo de ajustes</translation>
    </message>
    <message>
        <source>OTMT 文件 (*.otmt)</source>
        <translation>Archivos OTMT (*.otmt)</translation>
    </message>
</context>
<context>
    <name>FillWidget</name>
    <message>
        <source>单向填充</source>
        <translation>Rayado unidireccional</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Rayado bidireccional</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Rayado en arco</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Rayado bidireccional optimizado</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Rayado en arco optimizado</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Activar relleno</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Relleno de líneas</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Sangría</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Patrón de rayado</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Formato ancho</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>填充线间距不能为 0 或负数！</source>
        <translation>¡El espaciado de las líneas de rayado no puede ser 0 ni negativo!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWidget</name>
    <message>
        <source>对象名称：</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>GeneralTitleWidget</name>
    <message>
        <source>最小化</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximizar</translation>
    </message>
</context>
<context>
    <name>GrabPlateWidget</name>
    <message>
        <source>夹爪</source>
        <translation>Mandril</translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>软件信息</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>Mac</translation>
    </message>
    <message>
        <source>硬件版本</source>
        <translation>Versión de hardware</translation>
    </message>
    <message>
        <source>内核版本</source>
        <translation>Versión del kernel</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Versión de software</translation>
    </message>
    <message>
        <source>固件版本</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>双击显示SN条形码</source>
        <translation>Doble clic para mostrar el código de barras del SN</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWindow</name>
    <message>
        <source>图像预览</source>
        <translation>Vista previa de imagen</translation>
    </message>
    <message>
        <source>打开相机</source>
        <translation>Abrir cámara</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>ImgRCLibrary</name>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>选择素材文件</source>
        <translation>Elegir un archivo de biblioteca</translation>
    </message>
    <message>
        <source>支持文件(*.jpg *.jpeg *.png *.bmp *.gif *.dxf *.cad *.svg *.plt *.ai *.nc)</source>
        <translation>Archivos admitidos(*.jpg *.jpeg *.png *.bmp *.gif *.dxf *.cad *.svg *.plt *.ai *.nc)</translation>
    </message>
    <message>
        <source>选择图片库文件夹</source>
        <translation>Elegir la carpeta de la biblioteca</translation>
    </message>
    <message>
        <source>从列表移除</source>
        <translation>Quitar de la lista</translation>
    </message>
</context>
<context>
    <name>ItemArrayDialog</name>
    <message>
        <source>阵列</source>
        <translation>Matriz</translation>
    </message>
    <message>
        <source>操作精度(mm)</source>
        <translation>Precisión de paso (mm)</translation>
    </message>
    <message>
        <source>列数</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>中心列距(mm)</source>
        <translation>Paso entre columnas (mm)</translation>
    </message>
    <message>
        <source>中心行距(mm)</source>
        <translation>Paso entre filas (mm)</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>偏移X(mm)</source>
        <translation>Desplazamiento X (mm)</translation>
    </message>
    <message>
        <source>偏移Y(mm)</source>
        <translation>Desplazamiento Y (mm)</translation>
    </message>
    <message>
        <source>红光指引</source>
        <translation>Guía de luz roja</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>阵列数量不能超过 %1 个！</source>
        <translation>¡Una matriz no puede tener más de %1 copias!</translation>
    </message>
</context>
<context>
    <name>LaserProgressDialog</name>
    <message>
        <source>正在处理中...</source>
        <translation>Procesando...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LaserSources</name>
    <message>
        <source>激光器</source>
        <translation>Láser</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>指引速度(mm/s)</source>
        <translation>Velocidad de guía (mm/s)</translation>
    </message>
    <message>
        <source>喷码速度(mm/s)</source>
        <translation>Velocidad de codificación (mm/s)</translation>
    </message>
    <message>
        <source>跳转速度(mm/s)</source>
        <translation>Velocidad de salto (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potencia (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frecuencia (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Ancho de pulso (ns)</translation>
    </message>
    <message>
        <source>跳转延时(μs)</source>
        <translation>Retardo de salto (μs)</translation>
    </message>
    <message>
        <source>打点延时(μs)</source>
        <translation>Retardo de punto (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Retardo de esquina (μs)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Retardo de encendido láser (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Retardo de apagado láser (μs)</translation>
    </message>
    <message>
        <source>光源5</source>
        <translation>Fuente 5</translation>
    </message>
    <message>
        <source>激光参数默认</source>
        <translation>Parámetros láser predeterminados</translation>
    </message>
    <message>
        <source>功率映射</source>
        <translation>Mapeo de potencia</translation>
    </message>
    <message>
        <source>预电离</source>
        <translation>Preionización</translation>
    </message>
    <message>
        <source>预电离频率</source>
        <translation>Frecuencia de preionización</translation>
    </message>
    <message>
        <source>预电离功率</source>
        <translation>Potencia de preionización</translation>
    </message>
    <message>
        <source>红光控制输出</source>
        <translation>Salidas de luz roja</translation>
    </message>
    <message>
        <source>指引红光(RL1)常出光</source>
        <translation>Luz roja guía (RL1) siempre encendida</translation>
    </message>
    <message>
        <source>对焦红光(RL2)常出光</source>
        <translation>Luz roja de enfoque (RL2) siempre encendida</translation>
    </message>
    <message>
        <source>UV参数</source>
        <translation>Parámetros UV</translation>
    </message>
    <message>
        <source>PWM反相</source>
        <translation>PWM invertido</translation>
    </message>
    <message>
        <source>GATE反相</source>
        <translation>GATE invertido</translation>
    </message>
    <message>
        <source>MOPA参数</source>
        <translation>Parámetros MOPA</translation>
    </message>
    <message>
        <source>Mo延时时间(ms)</source>
        <translation>Retardo MO (ms)</translation>
    </message>
    <message>
        <source>功率锁存延时时间(μs)</source>
        <translation>Retardo de enclavamiento de potencia (μs)</translation>
    </message>
    <message>
        <source>脉宽频率参数表</source>
        <translation>Tabla de ancho de pulso y frecuencia</translation>
    </message>
    <message>
        <source>激光器状态输入</source>
        <translation>Entrada de estado del láser</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>S1反相</source>
        <translation>S1 invertido</translation>
    </message>
    <message>
        <source>S2反相</source>
        <translation>S2 invertido</translation>
    </message>
    <message>
        <source>激光光源0</source>
        <translation>Fuente láser 0</translation>
    </message>
    <message>
        <source>激光光源1</source>
        <translation>Fuente láser 1</translation>
    </message>
    <message>
        <source>指引光</source>
        <translation>Luz guía</translation>
    </message>
</context>
<context>
    <name>ListItemDelegate</name>
    <message>
        <source>蓝光</source>
        <translation>Luz azul</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Luz roja</translation>
    </message>
    <message>
        <source>红光/蓝光</source>
        <translation>Luz roja/azul</translation>
    </message>
</context>
<context>
    <name>LogHandlerPrivate</name>
    <message>
        <source>导出当天日志</source>
        <translation>Exportar el registro de hoy</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>日志导出失败：%1</source>
        <translation>Error al exportar el registro: %1</translation>
    </message>
    <message>
        <source>当天日志文件不存在：%1</source>
        <translation>El archivo de registro de hoy no existe: %1</translation>
    </message>
    <message>
        <source>无法读取源日志 %1：%2</source>
        <translation>No se puede leer el registro de origen %1: %2</translation>
    </message>
    <message>
        <source>目标不是普通文件：%1</source>
        <translation>El destino no es un archivo normal: %1</translation>
    </message>
    <message>
        <source>无法创建目标文件 %1：%2</source>
        <translation>No se puede crear el archivo de destino %1: %2</translation>
    </message>
    <message>
        <source>写入目标文件 %1 失败（%2/%3 字节）：%4</source>
        <translation>Error al escribir el archivo de destino %1 (%2/%3 bytes): %4</translation>
    </message>
    <message>
        <source>无法保存目标文件 %1：%2</source>
        <translation>No se puede guardar el archivo de destino %1: %2</translation>
    </message>
</context>
<context>
    <name>MacBookmark</name>
    <message>
        <source>选择工程文件夹</source>
        <translation>Elegir la carpeta de proyectos</translation>
    </message>
    <message>
        <source>请选择用来存放工程文件的文件夹（只需一次）</source>
        <translation>Elija la carpeta donde se guardan sus archivos de proyecto (solo una vez)</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Seleccionar</translation>
    </message>
</context>
<context>
    <name>MarerialCutPreviewWindow</name>
    <message>
        <source>预览</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Pasadas</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>间隔</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Q脉冲宽度</source>
        <translation>Ancho de pulso Q</translation>
    </message>
    <message>
        <source>Speed: %1 毫米/秒</source>
        <translation>Velocidad: %1 mm/s</translation>
    </message>
    <message>
        <source>Frequency: %1 kHz</source>
        <translation>Frecuencia: %1 kHz</translation>
    </message>
    <message>
        <source>Pulse: %1 ns</source>
        <translation>Pulso: %1 ns</translation>
    </message>
</context>
<context>
    <name>MarkColoursAdvanceWidget</name>
    <message>
        <source>文件过大（超过16 MiB）</source>
        <translation>El archivo supera los 16 MiB</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>颜色色号：</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>修改颜色色号</source>
        <translation>Cambiar color</translation>
    </message>
    <message>
        <source>修改色号名称</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>修改标刻参数</source>
        <translation>Parámetros de marcado</translation>
    </message>
    <message>
        <source>修改填充参数</source>
        <translation>Parámetros de relleno</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>导入配置文件</source>
        <translation>Importar tabla</translation>
    </message>
    <message>
        <source>导出配置文件</source>
        <translation>Exportar tabla</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>无法写入配置文件：%1</source>
        <translation>No se pudo escribir la tabla de colores: %1</translation>
    </message>
    <message>
        <source>新颜色%1</source>
        <translation>Nuevo color %1</translation>
    </message>
    <message>
        <source>请先选择一个颜色项</source>
        <translation>Seleccione primero un color</translation>
    </message>
    <message>
        <source>选中的项无效</source>
        <translation>El elemento seleccionado no es válido</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>设置颜色名称</source>
        <translation>Nombre del color</translation>
    </message>
    <message>
        <source>颜色名称</source>
        <translation>Nombre del color</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>请先选择要删除的颜色项</source>
        <translation>Seleccione primero los colores que desea eliminar</translation>
    </message>
    <message>
        <source>确定要删除颜色&quot;%1&quot;吗？此操作不可撤销。</source>
        <translation>¿Eliminar el color &quot;%1&quot;? No se puede deshacer.</translation>
    </message>
    <message>
        <source>确定要删除当前选中的颜色吗？此操作不可撤销。</source>
        <translation>¿Eliminar el color seleccionado? No se puede deshacer.</translation>
    </message>
    <message>
        <source>确定要删除选中的 %1 个颜色吗？此操作不可撤销。</source>
        <translation>¿Eliminar los %1 colores seleccionados? No se puede deshacer.</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>导入色号配置</source>
        <translation>Importar tabla de colores</translation>
    </message>
    <message>
        <source>配置文件 (*.ini)</source>
        <translation>Archivos de ajustes (*.ini)</translation>
    </message>
    <message>
        <source>确认导入</source>
        <translation>Confirmar importación</translation>
    </message>
    <message>
        <source>导入新配置将覆盖当前所有色号设置。
此操作不可撤销，确定继续吗？</source>
        <translation>La importación reemplaza todos los ajustes de color actuales.
No se puede deshacer. ¿Continuar?</translation>
    </message>
    <message>
        <source>确定导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>选中的文件无效。</source>
        <translation>El archivo elegido no es válido.</translation>
    </message>
    <message>
        <source>无法创建配置目录。</source>
        <translation>No se pudo crear la carpeta de ajustes.</translation>
    </message>
    <message>
        <source>无法读取源文件：%1</source>
        <translation>No se pudo leer el archivo: %1</translation>
    </message>
    <message>
        <source>导入文件过大（超过16 MiB），已拒绝导入。</source>
        <translation>El archivo supera los 16 MiB y no se importó.</translation>
    </message>
    <message>
        <source>配置文件导入成功！界面已刷新。</source>
        <translation>Tabla de colores importada.</translation>
    </message>
    <message>
        <source>导出色号配置</source>
        <translation>Exportar tabla de colores</translation>
    </message>
    <message>
        <source>未找到当前配置文件，无法导出。</source>
        <translation>No hay ninguna tabla de colores para exportar.</translation>
    </message>
    <message>
        <source>导出失败，请检查目标路径是否有权限。</source>
        <translation>Error al exportar. Compruebe los permisos de la carpeta de destino.</translation>
    </message>
    <message>
        <source>配置文件已成功导出！</source>
        <translation>Tabla de colores exportada.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>MarkColoursWidget</name>
    <message>
        <source>粉色</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>青蓝色</source>
        <translation>Azul cian</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>浅黄绿色</source>
        <translation>Verde amarillento claro</translation>
    </message>
    <message>
        <source>渐变粉</source>
        <translation>Rosa degradado</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>粉褐色</source>
        <translation>Marrón rosado</translation>
    </message>
    <message>
        <source>橙白色</source>
        <translation>Blanco anaranjado</translation>
    </message>
    <message>
        <source>打彩图预览</source>
        <translation>Vista previa de imágenes en color</translation>
    </message>
    <message>
        <source>未检测到轮廓</source>
        <translation>No se encontraron contornos</translation>
    </message>
    <message>
        <source>融合度已改变，原色号不再适用，已重新自动配色</source>
        <translation>El grado de fusión ha cambiado: los números de color guardados ya no son válidos y los contornos se han vuelto a colorear</translation>
    </message>
    <message>
        <source>设置色号</source>
        <translation>N.º de color</translation>
    </message>
    <message>
        <source>显示所有轮廓号</source>
        <translation>Todos los números</translation>
    </message>
    <message>
        <source>只显示选中轮廓号</source>
        <translation>Solo números seleccionados</translation>
    </message>
    <message>
        <source>专注模式</source>
        <translation>Modo enfoque</translation>
    </message>
    <message>
        <source>设置编号颜色</source>
        <translation>Color de los números</translation>
    </message>
    <message>
        <source>设置高亮轮廓颜色</source>
        <translation>Color de resaltado</translation>
    </message>
    <message>
        <source>删除轮廓</source>
        <translation>Eliminar contornos</translation>
    </message>
    <message>
        <source>重新自动配色</source>
        <translation>Recolorear automáticamente</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>提取轮廓</source>
        <translation>Extraer contorno</translation>
    </message>
    <message>
        <source>正在处理中...</source>
        <translation>Procesando...</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>图像为空，无法显示</source>
        <translation>La imagen está vacía y no se puede mostrar</translation>
    </message>
    <message>
        <source>轮廓%1</source>
        <translation>Contorno %1</translation>
    </message>
    <message>
        <source>自动配色</source>
        <translation>Coloreado automático</translation>
    </message>
    <message>
        <source>无对应色组名</source>
        <translation>No hay nombre de grupo de color correspondiente</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>确定要删除当前选中的轮廓吗？此操作不可撤销。</source>
        <translation>¿Eliminar los contornos seleccionados? No se puede deshacer.</translation>
    </message>
    <message>
        <source>当前没有可重新配色的轮廓</source>
        <translation>No hay contornos que recolorear</translation>
    </message>
    <message>
        <source>这将重置所有轮廓的色号配置，并根据图像颜色重新自动分配。
确定要继续吗？</source>
        <translation>Esto restablece los números de color de todos los contornos y los vuelve a asignar según los colores de la imagen.
¿Desea continuar?</translation>
    </message>
    <message>
        <source>确定重新配色</source>
        <translation>Recolorear</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>正在提取轮廓，请等待完成后再关闭窗口!</source>
        <translation>Extrayendo contornos; ¡espere a que termine antes de cerrar la ventana!</translation>
    </message>
    <message>
        <source>选择笔号颜色</source>
        <translation>Elegir color de pluma</translation>
    </message>
    <message>
        <source>选择高亮颜色</source>
        <translation>Elegir el color de resaltado</translation>
    </message>
    <message>
        <source>轮廓号：</source>
        <translation>N.º de contorno:</translation>
    </message>
    <message>
        <source>当前色组名：</source>
        <translation>Grupo de color actual:</translation>
    </message>
    <message>
        <source>色组号:</source>
        <translation>Grupo de color:</translation>
    </message>
    <message>
        <source>色组号：</source>
        <translation>Grupo de color:</translation>
    </message>
    <message>
        <source>色组名：</source>
        <translation>Nombre del grupo:</translation>
    </message>
    <message>
        <source>清除当前色号</source>
        <translation>Borrar el número de color actual</translation>
    </message>
    <message>
        <source>设置高亮轮廓粗细</source>
        <translation>Grosor del resaltado</translation>
    </message>
</context>
<context>
    <name>MarkSettingsWidget</name>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>En uso</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>No usado</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>El láser no está conectado. ¡Compruébelo e inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>标刻设置</source>
        <translation>Marcado</translation>
    </message>
    <message>
        <source>标刻模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>平面标刻</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>滚轴标刻</source>
        <translation>Rodillo</translation>
    </message>
    <message>
        <source>夹爪标刻</source>
        <translation>Mandril</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Formato ancho</translation>
    </message>
    <message>
        <source>直径：</source>
        <translation>Diámetro:</translation>
    </message>
    <message>
        <source>图层</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Roja</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>是否加工</source>
        <translation>Procesar</translation>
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
        <source>高度：</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Inicializar</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Ancho de pulso</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frecuencia (kHz)</translation>
    </message>
    <message>
        <source>功率%</source>
        <translation>Potencia %</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Velocidad (mm/s)</translation>
    </message>
    <message>
        <source>电机速度</source>
        <translation>Velocidad del motor</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Pasadas</translation>
    </message>
    <message>
        <source>当前进度</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>选择加工</source>
        <translation>Solo selección</translation>
    </message>
    <message>
        <source>连续加工</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>关闭背景图</source>
        <translation>Ocultar imagen</translation>
    </message>
    <message>
        <source>指示轮廓</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>自动对焦：</source>
        <translation>Enfoque automático:</translation>
    </message>
    <message>
        <source>批量填充:</source>
        <translation>Relleno por lotes:</translation>
    </message>
    <message>
        <source>打开相机</source>
        <translation>Abrir cámara</translation>
    </message>
    <message>
        <source>设置模版</source>
        <translation>Definir plantilla</translation>
    </message>
    <message>
        <source>关闭相机</source>
        <translation>Cerrar cámara</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>批量填充</source>
        <translation>Relleno por lotes</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>当前激光器处于报警状态</source>
        <translation>El láser está en estado de alarma</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Generando datos láser</translation>
    </message>
    <message>
        <source>当前发送进度</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>沒有对象可以进行预览</source>
        <translation>No hay nada que previsualizar</translation>
    </message>
    <message>
        <source>沒有对象进行加工</source>
        <translation>No hay nada que marcar</translation>
    </message>
    <message>
        <source>彩图轮廓生成失败，无法生成加工数据</source>
        <translation>No se pudieron crear los contornos de la imagen en color: no se generaron datos de trabajo</translation>
    </message>
    <message>
        <source>正在标刻中...</source>
        <translation>Marcando...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>当前生成进度</source>
        <translation>Generando</translation>
    </message>
    <message>
        <source>没有生成加工数据</source>
        <translation>No se generaron datos de trabajo</translation>
    </message>
    <message>
        <source>打标数据已发送</source>
        <translation>Datos de marcado enviados</translation>
    </message>
    <message>
        <source>红光数据已发送</source>
        <translation>Datos de vista previa enviados</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fibra</translation>
    </message>
    <message>
        <source>MOPA</source>
        <translation>MOPA</translation>
    </message>
    <message>
        <source>CO₂(二氧化碳)</source>
        <translation>CO₂</translation>
    </message>
    <message>
        <source>UV(紫外)</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>光源5</source>
        <translation>Fuente 5</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>厚度：</source>
        <translation>Espesor:</translation>
    </message>
</context>
<context>
    <name>MarkTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>打标</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>预估时间：</source>
        <translation>Tiempo estimado:</translation>
    </message>
    <message>
        <source>计时时间：</source>
        <translation>Tiempo transcurrido:</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>Marcado por lotes</translation>
    </message>
</context>
<context>
    <name>MatchManage</name>
    <message>
        <source>流水线移动中...</source>
        <translation>Transportador en movimiento...</translation>
    </message>
    <message>
        <source>视觉定位中...</source>
        <translation>Posicionamiento visual...</translation>
    </message>
    <message>
        <source>激光标刻中...</source>
        <translation>Marcado láser...</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>平面标刻</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法打开文件进行追加写入!</source>
        <translation>¡No se puede abrir el archivo para añadir datos!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>模版的对象参数与画布对象不一致，请重新训练或保存模版</source>
        <translation>Los registros de objetos de la plantilla no coinciden con los objetos del lienzo; entrene o guarde de nuevo la plantilla</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>El láser no está conectado; ¡compruébelo e inténtelo de nuevo!</translation>
    </message>
</context>
<context>
    <name>MaterialDepotWidget</name>
    <message>
        <source>Material Library (*.cot)</source>
        <translation>Biblioteca de materiales (*.cot)</translation>
    </message>
    <message>
        <source>材料库</source>
        <translation>Biblioteca de materiales</translation>
    </message>
    <message>
        <source>选择库</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>取消加载</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>管理库</source>
        <translation>Gestionar biblioteca</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>从层
新建</source>
        <translation>Nuevo desde
capa</translation>
    </message>
    <message>
        <source>编辑参数</source>
        <translation>Editar parámetros</translation>
    </message>
    <message>
        <source>编辑描述</source>
        <translation>Editar descripción</translation>
    </message>
    <message>
        <source>对象参数导入</source>
        <translation>Tomar parámetros del objeto</translation>
    </message>
    <message>
        <source>重复</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>材料名称</source>
        <translation>Nombre del material</translation>
    </message>
    <message>
        <source>厚度</source>
        <translation>Espesor</translation>
    </message>
    <message>
        <source>无厚度</source>
        <translation>Sin espesor</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>加载库</source>
        <translation>Cargar biblioteca</translation>
    </message>
    <message>
        <source>保存库</source>
        <translation>Guardar biblioteca</translation>
    </message>
    <message>
        <source>将库另存为</source>
        <translation>Guardar biblioteca como</translation>
    </message>
    <message>
        <source>新建库</source>
        <translation>Nueva biblioteca</translation>
    </message>
    <message>
        <source>合并库</source>
        <translation>Combinar bibliotecas</translation>
    </message>
    <message>
        <source>保存更改</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>当前有未保存的更改，是否保存为库文件？</source>
        <translation>Hay cambios sin guardar. ¿Guardarlos como archivo de biblioteca?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation>¡No se pudo guardar el archivo!</translation>
    </message>
    <message>
        <source>库加载失败</source>
        <translation>Error al cargar la biblioteca</translation>
    </message>
    <message>
        <source>库加载失败: %1
是否取消链接该库？</source>
        <translation>Error al cargar la biblioteca: %1
¿Desvincular esta biblioteca?</translation>
    </message>
    <message>
        <source>取消链接库</source>
        <translation>Desvincular biblioteca</translation>
    </message>
    <message>
        <source>默认项无法重命名！</source>
        <translation>¡La entrada predeterminada no se puede renombrar!</translation>
    </message>
    <message>
        <source>文件缺失，无法重命名！</source>
        <translation>¡Falta el archivo y no se puede renombrar!</translation>
    </message>
    <message>
        <source>名称不能为空！</source>
        <translation>¡El nombre no puede estar vacío!</translation>
    </message>
    <message>
        <source>不能使用该名称！</source>
        <translation>¡Este nombre no se puede usar!</translation>
    </message>
    <message>
        <source>名称已存在</source>
        <translation>El nombre ya existe</translation>
    </message>
    <message>
        <source>该名称已存在，是否覆盖其内容？</source>
        <translation>Este nombre ya existe. ¿Sobrescribir su contenido?</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>操作失败！请检查文件是否被占用。</source>
        <translation>¡La operación falló! Compruebe si el archivo está en uso.</translation>
    </message>
    <message>
        <source>文件重命名失败！请检查文件是否被占用。</source>
        <translation>¡No se pudo renombrar el archivo! Compruebe si el archivo está en uso.</translation>
    </message>
    <message>
        <source>当前未选中任何库！</source>
        <translation>¡No hay ninguna biblioteca seleccionada!</translation>
    </message>
    <message>
        <source>确认移除</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>取消加载的库不再由任何设备使用。
您要将其从列表中移除吗？</source>
        <translation>Una biblioteca descargada ya no la usa ningún dispositivo.
¿Quitarla de la lista?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>选择的文件不存在！</source>
        <translation>¡El archivo elegido no existe!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>无法保存到库文件：
%1

可能原因：文件被占用或无写入权限。</source>
        <translation>No se pudo guardar en el archivo de biblioteca:
%1

Causa posible: el archivo está en uso o no se puede escribir.</translation>
    </message>
    <message>
        <source>未命名库</source>
        <translation>Biblioteca sin título</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>¡Guardado!</translation>
    </message>
    <message>
        <source>当前库中有未保存的内容，是否先保存？</source>
        <translation>La biblioteca actual tiene contenido sin guardar. ¿Guardarla primero?</translation>
    </message>
    <message>
        <source>请先加载一个有效的库作为基准！</source>
        <translation>¡Cargue primero una biblioteca válida como base!</translation>
    </message>
    <message>
        <source>选择要合并的库</source>
        <translation>Elegir la biblioteca que se va a combinar</translation>
    </message>
    <message>
        <source>库合并成功，并已自动加载！</source>
        <translation>¡Bibliotecas combinadas y cargadas!</translation>
    </message>
    <message>
        <source>请先选择一个描述项！</source>
        <translation>¡Seleccione primero una descripción!</translation>
    </message>
    <message>
        <source>请补全内容：材料名称不能为空！</source>
        <translation>Incompleto: ¡el nombre del material no puede estar vacío!</translation>
    </message>
    <message>
        <source>请补全内容：标题不能为空！</source>
        <translation>Incompleto: ¡el título no puede estar vacío!</translation>
    </message>
    <message>
        <source>请补全内容：描述不能为空！</source>
        <translation>Incompleto: ¡la descripción no puede estar vacía!</translation>
    </message>
    <message>
        <source>该配置已存在，无需重复添加！</source>
        <translation>Esta entrada ya existe; ¡no se vuelve a añadir!</translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行删除！</source>
        <translation>¡Seleccione una descripción (elemento de segundo nivel) para eliminar!</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>确定要删除该描述项吗？</source>
        <translation>¿Eliminar esta descripción?</translation>
    </message>
    <message>
        <source>请选择具体的描述项进行导入！</source>
        <translation>¡Seleccione una descripción para importar!</translation>
    </message>
    <message>
        <source>该配置项没有可分配的参数！</source>
        <translation>¡Esta entrada no tiene parámetros que asignar!</translation>
    </message>
    <message>
        <source>请先选中视图中的一个对象！</source>
        <translation>¡Seleccione primero un objeto en la vista!</translation>
    </message>
    <message>
        <source>请先选择材料库中的一个描述项！</source>
        <translation>¡Seleccione primero una descripción de la biblioteca de materiales!</translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行参数导入！</source>
        <translation>¡Seleccione una descripción (elemento de segundo nivel) donde tomar los parámetros!</translation>
    </message>
    <message>
        <source>对象参数已成功导入到当前选中项！</source>
        <translation>¡Los parámetros del objeto se han pasado a la entrada seleccionada!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>库文件过大</source>
        <translation>El archivo de biblioteca es demasiado grande</translation>
    </message>
    <message>
        <source>库文件无法读取</source>
        <translation>No se puede leer el archivo de biblioteca</translation>
    </message>
    <message>
        <source>不是材料库文件</source>
        <translation>No es un archivo de biblioteca de materiales</translation>
    </message>
    <message>
        <source>库文件条目数量异常</source>
        <translation>El archivo de biblioteca indica un número de entradas inverosímil</translation>
    </message>
    <message>
        <source>&lt;无库&gt;</source>
        <translation>&lt;Sin biblioteca&gt;</translation>
    </message>
    <message>
        <source>(文件缺失)</source>
        <translation>(falta el archivo)</translation>
    </message>
</context>
<context>
    <name>MaterialMatrixProcessWidget</name>
    <message>
        <source>速度</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>毫米/秒</source>
        <translation>mm/s</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>间隔</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Pasadas</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Q脉冲宽度</source>
        <translation>Ancho de pulso Q</translation>
    </message>
    <message>
        <source>材料测试</source>
        <translation>Prueba de material</translation>
    </message>
    <message>
        <source>将当前值保存为预设</source>
        <translation>Guardar los valores actuales como ajuste predefinido</translation>
    </message>
    <message>
        <source>删除当前所选的预设</source>
        <translation>Eliminar el ajuste predefinido elegido</translation>
    </message>
    <message>
        <source>导入预设</source>
        <translation>Importar ajustes predefinidos</translation>
    </message>
    <message>
        <source>导出预设</source>
        <translation>Exportar ajustes predefinidos</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>垂直/行</source>
        <translation>Vertical/filas</translation>
    </message>
    <message>
        <source>水平/列</source>
        <translation>Horizontal/columnas</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Láser</translation>
    </message>
    <message>
        <source>数量：</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>参数：</source>
        <translation>Parámetro:</translation>
    </message>
    <message>
        <source>最小：</source>
        <translation>Mín.:</translation>
    </message>
    <message>
        <source>最大：</source>
        <translation>Máx.:</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Y中心：</source>
        <translation>Centro Y:</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>X中心：</source>
        <translation>Centro X:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>编辑材料设置</source>
        <translation>Editar ajustes de material</translation>
    </message>
    <message>
        <source>编辑文本设置</source>
        <translation>Editar ajustes de texto</translation>
    </message>
    <message>
        <source>编辑边缘设置</source>
        <translation>Editar ajustes de borde</translation>
    </message>
    <message>
        <source>启用文本</source>
        <translation>Activar texto</translation>
    </message>
    <message>
        <source>启用边缘</source>
        <translation>Activar borde</translation>
    </message>
    <message>
        <source>输出尺寸：</source>
        <translation>Tamaño de salida:</translation>
    </message>
    <message>
        <source>正在处理中...</source>
        <translation>Procesando...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Enviando datos láser</translation>
    </message>
    <message>
        <source>-----内置预设-----</source>
        <translation>-----Ajustes integrados-----</translation>
    </message>
    <message>
        <source>-----用户预设-----</source>
        <translation>-----Ajustes de usuario-----</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>预设保存失败：%1</source>
        <translation>No se pudo guardar el ajuste predefinido: %1</translation>
    </message>
    <message>
        <source>预设名称</source>
        <translation>Nombre del ajuste</translation>
    </message>
    <message>
        <source>(副本)</source>
        <translation> (copia)</translation>
    </message>
    <message>
        <source>删除材料测试预设</source>
        <translation>Eliminar ajuste de prueba de material</translation>
    </message>
    <message>
        <source>您确定要删除预设 %1 吗？</source>
        <translation>¿Desea eliminar realmente el ajuste predefinido %1?</translation>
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
        <source>选择导入文件</source>
        <translation>Elegir el archivo que se va a importar</translation>
    </message>
    <message>
        <source>OTMT 文件 (*.otmt)</source>
        <translation>Archivos OTMT (*.otmt)</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Conecte primero el dispositivo</translation>
    </message>
    <message>
        <source>不支持的设备型号：%1</source>
        <translation>Modelo de dispositivo no admitido: %1</translation>
    </message>
    <message>
        <source>走边框失败</source>
        <translation>Error en el encuadre</translation>
    </message>
    <message>
        <source>开始失败</source>
        <translation>Error al iniciar</translation>
    </message>
    <message>
        <source>正在生成数据</source>
        <translation>Generando datos</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>文件格式不正确</source>
        <translation>El formato del archivo no es correcto</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>MaterialParWidget</name>
    <message>
        <source>蓝光</source>
        <translation>Luz azul</translation>
    </message>
    <message>
        <source>红外调Q</source>
        <translation>Q-switch</translation>
    </message>
    <message>
        <source>CO₂(二氧化碳)</source>
        <translation>CO₂</translation>
    </message>
    <message>
        <source>红外MOPA</source>
        <translation>IR MOPA</translation>
    </message>
    <message>
        <source>MOPA</source>
        <translation>MOPA</translation>
    </message>
    <message>
        <source>UV(紫外)</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>光源5</source>
        <translation>Fuente 5</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>图层参数设置</source>
        <translation>Ajustes de parámetros de capa</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Pasadas</translation>
    </message>
    <message>
        <source>打标速度(mm/s)</source>
        <translation>Velocidad de marcado (mm/s)</translation>
    </message>
    <message>
        <source>轴速度(mm/s)</source>
        <translation>Velocidad del eje (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potencia (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frecuencia (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Ancho de pulso (ns)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Retardo de encendido láser (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Retardo de apagado láser (μs)</translation>
    </message>
    <message>
        <source>喷码延时(μs)</source>
        <translation>Retardo de codificación (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Retardo de esquina (μs)</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>切口偏移(毫米)</source>
        <translation>Compensación de corte (mm)</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Activar relleno</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Relleno de líneas</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Sangría</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Patrón de rayado</translation>
    </message>
    <message>
        <source>图层名称</source>
        <translation>Nombre de la capa</translation>
    </message>
    <message>
        <source>导入材料参数</source>
        <translation>Importar parámetros de material</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>General</translation>
    </message>
    <message>
        <source>导出图层参数</source>
        <translation>Exportar parámetros de capa</translation>
    </message>
    <message>
        <source>导入图层参数</source>
        <translation>Importar parámetros de capa</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>笔号</source>
        <translation>Pluma</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Rayado unidireccional</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Rayado bidireccional</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Rayado en arco</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Rayado bidireccional optimizado</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Rayado en arco optimizado</translation>
    </message>
    <message>
        <source>返回标刻参数界面</source>
        <translation>Volver a los parámetros de marcado</translation>
    </message>
    <message>
        <source>(关)</source>
        <translation>(desactivado)</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Hacia fuera</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Hacia dentro</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>图层名称不能为空！</source>
        <translation>¡El nombre de la capa no puede estar vacío!</translation>
    </message>
    <message>
        <source>图层名称 &quot;%1&quot; 已存在，请更换名称！</source>
        <translation>El nombre de capa &quot;%1&quot; ya existe; ¡elija otro nombre!</translation>
    </message>
    <message>
        <source>图层文件写入失败：%1</source>
        <translation>No se pudo escribir el archivo de capa: %1</translation>
    </message>
    <message>
        <source>图层重命名失败，文件可能被占用：%1</source>
        <translation>No se pudo renombrar la capa; puede que el archivo esté en uso: %1</translation>
    </message>
    <message>
        <source>设置材质名称</source>
        <translation>Definir nombre del material</translation>
    </message>
    <message>
        <source>材质名称</source>
        <translation>Nombre del material</translation>
    </message>
    <message>
        <source>选择笔号颜色</source>
        <translation>Elegir color de pluma</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>图层配置文件 (*.json);;所有文件 (*)</source>
        <translation>Archivos de configuración de capas (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>导出图层配置</source>
        <translation>Exportar configuración de capas</translation>
    </message>
    <message>
        <source>当前没有可导出的图层配置！</source>
        <translation>¡No hay ninguna configuración de capas para exportar!</translation>
    </message>
    <message>
        <source>导出失败：无法创建文件，请检查路径权限！</source>
        <translation>Error al exportar: no se puede crear el archivo; ¡compruebe los permisos de la ruta!</translation>
    </message>
    <message>
        <source>成功导出 %1 个图层配置到：
%2</source>
        <translation>Se exportaron %1 configuraciones de capa a:
%2</translation>
    </message>
    <message>
        <source>导入图层配置</source>
        <translation>Importar configuración de capas</translation>
    </message>
    <message>
        <source>导入失败：无法打开文件！</source>
        <translation>Error al importar: ¡no se puede abrir el archivo!</translation>
    </message>
    <message>
        <source>导入失败：文件格式错误或已损坏！</source>
        <translation>Error al importar: ¡formato incorrecto o archivo dañado!</translation>
    </message>
    <message>
        <source>导入失败：配置文件为空！</source>
        <translation>Error al importar: ¡el archivo de configuración está vacío!</translation>
    </message>
    <message>
        <source>导入失败：无法备份 %1，未做任何更改！</source>
        <translation>Error al importar: no se pudo hacer copia de seguridad de %1; ¡no se cambió nada!</translation>
    </message>
    <message>
        <source>
旧配置已备份到：%1</source>
        <translation>
La configuración anterior se guardó como copia de seguridad en: %1</translation>
    </message>
    <message>
        <source>成功导入 %1 个图层配置，界面已刷新！</source>
        <translation>Se importaron %1 configuraciones de capa; ¡la vista se ha actualizado!</translation>
    </message>
    <message>
        <source>
其中覆盖本地同名图层 %1 个，旧配置已自动备份到 LayerConfig_Backup_xxx 目录。</source>
        <translation>
De ellas, se sobrescribieron %1 capas locales con el mismo nombre; la configuración anterior se guardó en la carpeta LayerConfig_Backup_xxx.</translation>
    </message>
    <message>
        <source>请先在图层列表中选中一个目标图层！</source>
        <translation>¡Seleccione primero una capa de destino en la lista de capas!</translation>
    </message>
    <message>
        <source>图层名称 &quot;%1&quot; 及 &quot;%1_1&quot; 至 &quot;%1_%2&quot; 均已存在，请先整理图层！</source>
        <translation>Los nombres de capa &quot;%1&quot; y de &quot;%1_1&quot; a &quot;%1_%2&quot; ya existen; ¡ordene primero las capas!</translation>
    </message>
    <message>
        <source>重命名图层文件失败！</source>
        <translation>¡Error al mover el archivo de capa!</translation>
    </message>
    <message>
        <source>图层 &quot;%1&quot; 已重命名为 &quot;%2&quot; 并更新参数！</source>
        <translation>La capa &quot;%1&quot; ahora se llama &quot;%2&quot;; ¡parámetros actualizados!</translation>
    </message>
    <message>
        <source>已创建新图层 &quot;%1&quot; 并分配参数！</source>
        <translation>¡Nueva capa &quot;%1&quot; creada y parámetros asignados!</translation>
    </message>
</context>
<context>
    <name>MergeDepotWidget</name>
    <message>
        <source>Material Library (*.cot)</source>
        <translation>Biblioteca de materiales (*.cot)</translation>
    </message>
    <message>
        <source>合并库</source>
        <translation>Combinar bibliotecas</translation>
    </message>
    <message>
        <source>结果:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>如果是相同的名称：</source>
        <translation>Con el mismo nombre:</translation>
    </message>
    <message>
        <source>将我的设置替换为新设置</source>
        <translation>Sustituir mis ajustes por los nuevos</translation>
    </message>
    <message>
        <source>保留原位置</source>
        <translation>Conservar los actuales</translation>
    </message>
    <message>
        <source>重命名新位置</source>
        <translation>Renombrar los nuevos</translation>
    </message>
    <message>
        <source>重命名原位置</source>
        <translation>Renombrar los actuales</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>保存合并后的库</source>
        <translation>Guardar la biblioteca combinada</translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation>¡No se pudo guardar el archivo!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>MessageboxDialog</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>ModifyColorsParameters</name>
    <message>
        <source>单向填充</source>
        <translation>Relleno unidireccional</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Relleno bidireccional</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Relleno en arco</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Relleno bidireccional optimizado</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Relleno en arco optimizado</translation>
    </message>
    <message>
        <source>标刻参数</source>
        <translation>Parámetros de marcado</translation>
    </message>
    <message>
        <source>频率：</source>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <source>功率：</source>
        <translation>Potencia:</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>脉宽：</source>
        <translation>Ancho de pulso:</translation>
    </message>
    <message>
        <source>加工次数：</source>
        <translation>Pasadas:</translation>
    </message>
    <message>
        <source>填充参数</source>
        <translation>Parámetros de relleno</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Activar relleno</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Relleno de líneas</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Sangría</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Modo de relleno</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>修改标刻参数</source>
        <translation>Editar parámetros de marcado</translation>
    </message>
    <message>
        <source>修改填充参数</source>
        <translation>Editar parámetros de relleno</translation>
    </message>
</context>
<context>
    <name>MotorAxisPage</name>
    <message>
        <source>电机默认速度</source>
        <translation>Velocidad predeterminada del motor</translation>
    </message>
    <message>
        <source>电机最大速度</source>
        <translation>Velocidad máxima del motor</translation>
    </message>
    <message>
        <source>电机加速度</source>
        <translation>Aceleración del motor</translation>
    </message>
    <message>
        <source>振镜默认速度</source>
        <translation>Velocidad predeterminada del galvo</translation>
    </message>
    <message>
        <source>振镜最大速度</source>
        <translation>Velocidad máxima del galvo</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>横着放</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>竖着放</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>每转脉冲数</source>
        <translation>Pulsos por revolución</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Relación de reducción</translation>
    </message>
    <message>
        <source>电机启动速度</source>
        <translation>Velocidad de arranque del motor</translation>
    </message>
    <message>
        <source>振镜加速度</source>
        <translation>Aceleración del galvo</translation>
    </message>
    <message>
        <source>最小坐标</source>
        <translation>Coordenada mínima</translation>
    </message>
    <message>
        <source>运行电流</source>
        <translation>Corriente de trabajo</translation>
    </message>
    <message>
        <source>最大坐标</source>
        <translation>Coordenada máxima</translation>
    </message>
    <message>
        <source>电机运行延时</source>
        <translation>Retardo de marcha del motor</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Dirección de marcha</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Orientación del motor</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Mover</translation>
    </message>
</context>
<context>
    <name>NqProcessBar</name>
    <message>
        <source>NqProcessBar</source>
        <translation>NqProcessBar</translation>
    </message>
</context>
<context>
    <name>ObjListWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>对象列表</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Project File (*.pty)</source>
        <translation>Archivo de proyecto (*.pty)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>无法创建目标目录。</source>
        <translation>No se puede crear la carpeta de destino.</translation>
    </message>
    <message>
        <source>无法写入文件：
%1

原因：%2</source>
        <translation>No se puede escribir el archivo:
%1

Motivo: %2</translation>
    </message>
    <message>
        <source>保存工程</source>
        <translation>Guardar proyecto</translation>
    </message>
</context>
<context>
    <name>ObjPrivatePropertyBar</name>
    <message>
        <source>对象属性</source>
        <translation>Propiedades del objeto</translation>
    </message>
    <message>
        <source>文本属性</source>
        <translation>Propiedades del texto</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>单线</source>
        <translation>Línea simple</translation>
    </message>
    <message>
        <source>双线</source>
        <translation>Línea doble</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>24</source>
        <translation>24</translation>
    </message>
    <message>
        <source>28</source>
        <translation>28</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>36</source>
        <translation>36</translation>
    </message>
    <message>
        <source>42</source>
        <translation>42</translation>
    </message>
    <message>
        <source>48</source>
        <translation>48</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>72</source>
        <translation>72</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>行距</source>
        <translation>Interlineado</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>向左对齐</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>向右对齐</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>等宽</source>
        <translation>Ancho fijo</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>弧形文字</source>
        <translation>Texto en arco</translation>
    </message>
    <message>
        <source>文字逆向</source>
        <translation>Texto invertido</translation>
    </message>
    <message>
        <source>圆弧版本</source>
        <translation>Versión en arco</translation>
    </message>
    <message>
        <source>V1</source>
        <translation>V1</translation>
    </message>
    <message>
        <source>圆弧半径(mm)</source>
        <translation>Radio del arco (mm)</translation>
    </message>
    <message>
        <source>起始角度</source>
        <translation>Ángulo inicial</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>角度范围</source>
        <translation>Rango angular</translation>
    </message>
    <message>
        <source>360</source>
        <translation>360</translation>
    </message>
    <message>
        <source>文字内容</source>
        <translation>Contenido del texto</translation>
    </message>
    <message>
        <source>使能变量文本</source>
        <translation>Texto variable</translation>
    </message>
    <message>
        <source>圆角矩形属性</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>图片属性</source>
        <translation>Propiedades de la imagen</translation>
    </message>
    <message>
        <source>图像处理</source>
        <translation>Procesamiento de imagen</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>网点(jarvis)</source>
        <translation>Puntos (Jarvis)</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>网点(Floyd)</source>
        <translation>Puntos (Floyd)</translation>
    </message>
    <message>
        <source>网点(Stucki)</source>
        <translation>Puntos (Stucki)</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Modo de relleno</translation>
    </message>
    <message>
        <source>平面浮雕</source>
        <translation>Relieve plano</translation>
    </message>
    <message>
        <source>分层</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>256</source>
        <translation>256</translation>
    </message>
    <message>
        <source>128</source>
        <translation>128</translation>
    </message>
    <message>
        <source>64</source>
        <translation>64</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
    <message>
        <source>步进深度(mm)</source>
        <translation>Profundidad de paso (mm)</translation>
    </message>
    <message>
        <source>步进填充角度</source>
        <translation>Ángulo de relleno por paso</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>Pasadas por capa</translation>
    </message>
    <message>
        <source>二维码属性</source>
        <translation>Propiedades del código 2D</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>图像黑白反转</source>
        <translation>Invertir blanco y negro</translation>
    </message>
    <message>
        <source>两端留白(mm)</source>
        <translation>Zona de silencio (mm)</translation>
    </message>
    <message>
        <source>左右边框(mm)</source>
        <translation>Borde izq./der. (mm)</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>上下边框(mm)</source>
        <translation>Borde sup./inf. (mm)</translation>
    </message>
    <message>
        <source>显示文本</source>
        <translation>Mostrar texto</translation>
    </message>
    <message>
        <source>字体类型</source>
        <translation>Tipo de fuente</translation>
    </message>
    <message>
        <source>字高(mm)</source>
        <translation>Altura (mm)</translation>
    </message>
    <message>
        <source>6.00</source>
        <translation>6.00</translation>
    </message>
    <message>
        <source>字宽系数(mm)</source>
        <translation>Factor de ancho (mm)</translation>
    </message>
    <message>
        <source>1.00</source>
        <translation>1.00</translation>
    </message>
    <message>
        <source>间距(mm)</source>
        <translation>Separación (mm)</translation>
    </message>
    <message>
        <source>X方向偏移</source>
        <translation>Despl. X</translation>
    </message>
    <message>
        <source>Y方向偏移</source>
        <translation>Despl. Y</translation>
    </message>
    <message>
        <source>二维码内容</source>
        <translation>Contenido del código 2D</translation>
    </message>
    <message>
        <source>GS1编码</source>
        <translation>Entrada GS1</translation>
    </message>
    <message>
        <source>延时器属性</source>
        <translation>Propiedades del retardo</translation>
    </message>
    <message>
        <source>等待时间</source>
        <translation>Tiempo de espera</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>彩图属性</source>
        <translation>Propiedades de imagen en color</translation>
    </message>
    <message>
        <source>颜色合并程度</source>
        <translation>Grado de fusión de colores</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>根据颜色相似度合并轮廓,值越大，合并程度越高</source>
        <translation>Se fusionan los contornos de colores similares; cuanto mayor es el valor, más se fusionan</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>条形码属性</source>
        <translation>Propiedades del código de barras</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>条形码内容</source>
        <translation>Contenido del código de barras</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Relleno unidireccional</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Relleno bidireccional</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Relleno en arco</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Relleno bidireccional optimizado</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Relleno en arco optimizado</translation>
    </message>
    <message>
        <source>滚轴标刻</source>
        <translation>Rodillo</translation>
    </message>
    <message>
        <source>夹爪标刻</source>
        <translation>Mandril</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Formato ancho</translation>
    </message>
    <message>
        <source>网点(Atkinson)</source>
        <translation>Puntos (Atkinson)</translation>
    </message>
    <message>
        <source>图像反色</source>
        <translation>Invertir la imagen</translation>
    </message>
    <message>
        <source>PNG透明区域不处理</source>
        <translation>Mantener transparencia PNG</translation>
    </message>
    <message>
        <source>竖向扫描</source>
        <translation>Escaneo vertical</translation>
    </message>
    <message>
        <source>横向扫描</source>
        <translation>Escaneo horizontal</translation>
    </message>
    <message>
        <source>分层数</source>
        <translation>N.º de capas</translation>
    </message>
    <message>
        <source>图片转矢量图</source>
        <translation>Imagen a vector</translation>
    </message>
    <message>
        <source>圆角程度</source>
        <translation>Redondeo de esquinas</translation>
    </message>
</context>
<context>
    <name>ObjectPropertyWidget</name>
    <message>
        <source>X位置</source>
        <translation>Posición X</translation>
    </message>
    <message>
        <source>Y位置</source>
        <translation>Posición Y</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>步进深度：</source>
        <translation>Profundidad de paso:</translation>
    </message>
</context>
<context>
    <name>OtherDevInfomation</name>
    <message>
        <source>其他设备</source>
        <translation>Otros dispositivos</translation>
    </message>
    <message>
        <source>安全门</source>
        <translation>Puerta de seguridad</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>蜂鸣器</source>
        <translation>Zumbador</translation>
    </message>
    <message>
        <source>风扇</source>
        <translation>Ventilador</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Luz de relleno</translation>
    </message>
    <message>
        <source>测试灯光</source>
        <translation>Luz de prueba</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Encendido</translation>
    </message>
</context>
<context>
    <name>OutlineParamWidget</name>
    <message>
        <source>方角</source>
        <translation>Esquinas cuadradas</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Redondeo de esquinas</translation>
    </message>
    <message>
        <source>直角</source>
        <translation>Ángulo recto</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Hacia dentro</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Hacia fuera</translation>
    </message>
    <message>
        <source>外双</source>
        <translation>Doble exterior</translation>
    </message>
    <message>
        <source>内双</source>
        <translation>Doble interior</translation>
    </message>
    <message>
        <source>边框偏移大小</source>
        <translation>Desplazamiento del marco</translation>
    </message>
    <message>
        <source>内外框距离</source>
        <translation>Distancia entre marco interior y exterior</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PluseFreqSetDialog</name>
    <message>
        <source>序号</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Ancho de pulso (ns)</translation>
    </message>
    <message>
        <source>降功率频率/kHz</source>
        <translation>Frecuencia de potencia reducida/kHz</translation>
    </message>
    <message>
        <source>最大频率/kHz</source>
        <translation>Frecuencia máxima/kHz</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>修改参数</source>
        <translation>Modificar parámetros</translation>
    </message>
    <message>
        <source>添加参数</source>
        <translation>Añadir parámetros</translation>
    </message>
    <message>
        <source>请输入脉宽值</source>
        <translation>Introduzca el ancho de pulso</translation>
    </message>
    <message>
        <source>脉宽不能为0</source>
        <translation>El ancho de pulso no puede ser 0</translation>
    </message>
    <message>
        <source>请输入降功率频率</source>
        <translation>Introduzca la frecuencia de potencia reducida</translation>
    </message>
    <message>
        <source>请输入最大频率</source>
        <translation>Introduzca la frecuencia máxima</translation>
    </message>
    <message>
        <source>降功率频率不能大于最大频率</source>
        <translation>La frecuencia de potencia reducida no puede ser mayor que la frecuencia máxima</translation>
    </message>
    <message>
        <source>脉宽不能大于%1</source>
        <translation>El ancho de pulso no puede ser mayor que %1</translation>
    </message>
    <message>
        <source>降功率频率不能大于%1</source>
        <translation>La frecuencia de potencia reducida no puede ser mayor que %1</translation>
    </message>
    <message>
        <source>最大频率不能大于%1</source>
        <translation>La frecuencia máxima no puede ser mayor que %1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>PluseFrequencyMap</name>
    <message>
        <source>脉宽频率参数表</source>
        <translation>Tabla de frecuencias por ancho de pulso</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Ancho de pulso (ns)</translation>
    </message>
    <message>
        <source>降功率频率/kHz</source>
        <translation>Frecuencia de potencia reducida/kHz</translation>
    </message>
    <message>
        <source>最大频率/kHz</source>
        <translation>Frecuencia máxima/kHz</translation>
    </message>
    <message>
        <source>连续模式</source>
        <translation>Modo continuo</translation>
    </message>
    <message>
        <source>最多只有30组参数</source>
        <translation>Como máximo 30 juegos de parámetros</translation>
    </message>
    <message>
        <source>请先选中要修改的行</source>
        <translation>Seleccione primero la fila que desea modificar</translation>
    </message>
</context>
<context>
    <name>PortWidget</name>
    <message>
        <source>无</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>开始加工</source>
        <translation>Iniciar marcado</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>开始+停止</source>
        <translation>Inicio + parada</translation>
    </message>
    <message>
        <source>走边框</source>
        <translation>Encuadre</translation>
    </message>
    <message>
        <source>走边框+开始加工</source>
        <translation>Encuadre + iniciar marcado</translation>
    </message>
    <message>
        <source>WiFi功能切换</source>
        <translation>Cambiar WiFi</translation>
    </message>
    <message>
        <source>上升</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>下降</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>安全门</source>
        <translation>Puerta de seguridad</translation>
    </message>
    <message>
        <source>场镜检测0</source>
        <translation>Detección de lente 0</translation>
    </message>
    <message>
        <source>场镜检测1</source>
        <translation>Detección de lente 1</translation>
    </message>
    <message>
        <source>安全门自复位</source>
        <translation>Autorreinicio de la puerta de seguridad</translation>
    </message>
    <message>
        <source>软件就绪</source>
        <translation>Software listo</translation>
    </message>
    <message>
        <source>加工状态</source>
        <translation>Marcando</translation>
    </message>
    <message>
        <source>故障状态</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>安全门屏蔽</source>
        <translation>Puerta de seguridad anulada</translation>
    </message>
    <message>
        <source>安全门互锁信号</source>
        <translation>Enclavamiento de la puerta de seguridad</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Puertos</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>输入信号</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>输出信号</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>IO信号</source>
        <translation>Señales de E/S</translation>
    </message>
    <message>
        <source>灯光</source>
        <translation>Luces</translation>
    </message>
    <message>
        <source>闪烁间隔（ms）</source>
        <translation>Intervalo de parpadeo (ms)</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Inicializando</translation>
    </message>
    <message>
        <source>空闲</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>数据解析</source>
        <translation>Analizando datos</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>加工</source>
        <translation>Marcando</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>休眠</source>
        <translation>En reposo</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Actualizando</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>状态灯</source>
        <translation>Luces de estado</translation>
    </message>
</context>
<context>
    <name>PowerMapping</name>
    <message>
        <source>功率映射</source>
        <translation>Mapeo de potencia</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potencia (%)</translation>
    </message>
    <message>
        <source>实际比例(%)</source>
        <translation>Factor real (%)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>输入无效</source>
        <translation>Entrada no válida</translation>
    </message>
    <message>
        <source>比例必须在0~100之间！</source>
        <translation>¡El factor debe estar entre 0 y 100!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>填充</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>图层名称不能包含 \ / : * ? &quot; &lt; &gt; | 等字符！</source>
        <translation>¡Un nombre de capa no puede contener \ / : * ? &quot; &lt; &gt; | ni caracteres similares!</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>图像分辨率</source>
        <translation>Resolución de imagen</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>相机曝光</source>
        <translation>Exposición de la cámara</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Luz de relleno</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>测试灯光</source>
        <translation>Luz de prueba</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>权限受限</source>
        <translation>Permiso restringido</translation>
    </message>
    <message>
        <source>当前设备受限制，无法访问摄像头。请联系管理员。</source>
        <translation>Este dispositivo está restringido y no puede usar la cámara. Póngase en contacto con el administrador.</translation>
    </message>
    <message>
        <source>需要摄像头权限</source>
        <translation>Se necesita permiso de cámara</translation>
    </message>
    <message>
        <source>您之前拒绝了摄像头访问权限。

请前往「系统设置」&gt;「隐私与安全性」&gt;「摄像头」中开启 %1 的权限，然后重新打开相机。</source>
        <translation>Anteriormente rechazó el acceso a la cámara.

Permita %1 en Ajustes del sistema &gt; Privacidad y seguridad &gt; Cámara y vuelva a abrir la cámara.</translation>
    </message>
    <message>
        <source>前往设置</source>
        <translation>Ir a Ajustes</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>未获得摄像头权限，您可以在系统设置中随时开启。</source>
        <translation>No se concedió el acceso a la cámara; puede permitirlo en los ajustes del sistema en cualquier momento.</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>轮廓</source>
        <translation>Contorno</translation>
    </message>
</context>
<context>
    <name>Quick3DOperationBar</name>
    <message>
        <source>保存当前项目</source>
        <translation>Guardar el proyecto actual</translation>
    </message>
    <message>
        <source>将当前项目另存为新文件</source>
        <translation>Guardar el proyecto actual como archivo nuevo</translation>
    </message>
    <message>
        <source>切换到正常渲染模式</source>
        <translation>Cambiar a renderizado normal</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>仅显示模型外框</source>
        <translation>Mostrar solo el marco del modelo</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>切换到点云显示模式</source>
        <translation>Cambiar a vista de nube de puntos</translation>
    </message>
    <message>
        <source>点云</source>
        <translation>Nube de puntos</translation>
    </message>
    <message>
        <source>切换到后视图</source>
        <translation>Vista posterior</translation>
    </message>
    <message>
        <source>切换到前视图</source>
        <translation>Vista frontal</translation>
    </message>
    <message>
        <source>切换到左视图</source>
        <translation>Vista izquierda</translation>
    </message>
    <message>
        <source>切换到右视图</source>
        <translation>Vista derecha</translation>
    </message>
    <message>
        <source>切换到上视图</source>
        <translation>Vista superior</translation>
    </message>
    <message>
        <source>切换到底视图</source>
        <translation>Vista inferior</translation>
    </message>
    <message>
        <source>显示/隐藏网格</source>
        <translation>Mostrar/ocultar cuadrícula</translation>
    </message>
    <message>
        <source>进入移动模式</source>
        <translation>Entrar en modo mover</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>步距</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ángulo</translation>
    </message>
</context>
<context>
    <name>Relief3D</name>
    <message>
        <source>3D浮雕</source>
        <translation>Relieve 3D</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Relleno unidireccional</translation>
    </message>
    <message>
        <source>图片文件 (*.jpg *.jpeg *.png *.bmp *.tiff *.dxf *.cad *.svg *.plt)</source>
        <translation>Archivos de imagen (*.jpg *.jpeg *.png *.bmp *.tiff *.dxf *.cad *.svg *.plt)</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.obj *.glb *.ply)</source>
        <translation>Archivos de modelo 3D (*.stl *.obj *.glb *.ply)</translation>
    </message>
    <message>
        <source>打开浮雕文件</source>
        <translation>Abrir archivo de relieve</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>无法加载图片：%1</source>
        <translation>No se puede cargar la imagen: %1</translation>
    </message>
    <message>
        <source>不支持的文件格式：%1</source>
        <translation>Formato de archivo no admitido: %1</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>浮雕文件不存在：
%1

是否继续加载工程？（参数将保留，但无法显示模型/图片）</source>
        <translation>No se encontró el archivo de relieve:
%1

¿Continuar cargando el proyecto? (Los parámetros se conservan, pero el modelo o la imagen no se pueden mostrar)</translation>
    </message>
    <message>
        <source>打开浮雕工程</source>
        <translation>Abrir proyecto de relieve</translation>
    </message>
    <message>
        <source>浮雕工程文件 (*.reliefproj)</source>
        <translation>Archivos de proyecto de relieve (*.reliefproj)</translation>
    </message>
    <message>
        <source>另存为浮雕工程</source>
        <translation>Guardar proyecto de relieve como</translation>
    </message>
    <message>
        <source>/未命名.reliefproj</source>
        <translation>/SinTitulo.reliefproj</translation>
    </message>
    <message>
        <source>请先检查设备连接!</source>
        <translation>¡Compruebe primero la conexión del dispositivo!</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Generando datos láser</translation>
    </message>
    <message>
        <source>未识别的设备型号，无法标刻</source>
        <translation>Modelo de dispositivo desconocido: no se puede marcar</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Enviando datos láser</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Error al enviar datos</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Conectando a la red, espere...</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Error al reconectar la red; inténtelo de nuevo</translation>
    </message>
    <message>
        <source>正在标刻...</source>
        <translation>Marcando...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>浮雕工程：</source>
        <translation>Proyecto de relieve:</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>浮雕文件：</source>
        <translation>Archivo de relieve:</translation>
    </message>
    <message>
        <source>纹理图像</source>
        <translation>Imagen de textura</translation>
    </message>
    <message>
        <source>移动z轴(mm)</source>
        <translation>Mover eje Z (mm)</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>对象属性</source>
        <translation>Propiedades del objeto</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Fuente láser</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>层数</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Método de relleno</translation>
    </message>
    <message>
        <source>图像宽度(mm)</source>
        <translation>Ancho de imagen (mm)</translation>
    </message>
    <message>
        <source>图像高度(mm)</source>
        <translation>Alto de imagen (mm)</translation>
    </message>
    <message>
        <source>步进深度(mm)</source>
        <translation>Profundidad de paso (mm)</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>Pasadas por capa</translation>
    </message>
    <message>
        <source>步进填充角度</source>
        <translation>Ángulo de relleno por paso</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>上下边距(mm)</source>
        <translation>Margen sup./inf. (mm)</translation>
    </message>
    <message>
        <source>左右边距(mm)</source>
        <translation>Margen izq./der. (mm)</translation>
    </message>
    <message>
        <source>标刻参数</source>
        <translation>Parámetros de marcado</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frecuencia (kHz)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potencia (%)</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Velocidad (mm/s)</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Ancho de pulso</translation>
    </message>
    <message>
        <source>模型缩放倍数</source>
        <translation>Escala del modelo</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>标刻</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>对焦</source>
        <translation>Enfoque</translation>
    </message>
</context>
<context>
    <name>ReliefAccountPanel</name>
    <message>
        <source>未登录</source>
        <translation>Sin iniciar sesión</translation>
    </message>
    <message>
        <source>用户登录</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <source>请输入登录账号</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>请输入登录密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>账号</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>记住我</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Olvidé la contraseña</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>用户注册</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>请输入注册账号（唯一）</source>
        <translation>Cuenta (única)</translation>
    </message>
    <message>
        <source>请输入注册密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>请确认注册密码</source>
        <translation>Confirme la contraseña</translation>
    </message>
    <message>
        <source>请输入昵称（可选）</source>
        <translation>Apodo (opcional)</translation>
    </message>
    <message>
        <source>请输入手机号（可选）</source>
        <translation>Número de teléfono (opcional)</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>Apodo</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>完成注册</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <source>已有账号，登录</source>
        <translation>Ya tengo cuenta, iniciar sesión</translation>
    </message>
    <message>
        <source>接口调用日志</source>
        <translation>Registro de llamadas al servicio</translation>
    </message>
    <message>
        <source>账号、密码不能为空!</source>
        <translation>¡La cuenta y la contraseña no pueden estar vacías!</translation>
    </message>
    <message>
        <source>发起请求：登录，账号：%1</source>
        <translation>Solicitud: iniciar sesión, cuenta: %1</translation>
    </message>
    <message>
        <source>两次输入的密码不一致!</source>
        <translation>¡Las dos contraseñas no coinciden!</translation>
    </message>
    <message>
        <source>发起请求：注册，账号：%1</source>
        <translation>Solicitud: registro, cuenta: %1</translation>
    </message>
    <message>
        <source>接口 [%1] 调用失败：%2</source>
        <translation>La llamada [%1] falló: %2</translation>
    </message>
    <message>
        <source>=== 登录成功 ===</source>
        <translation>=== Sesión iniciada ===</translation>
    </message>
    <message>
        <source>登录成功!</source>
        <translation>¡Sesión iniciada!</translation>
    </message>
    <message>
        <source>=== 登出成功 ===</source>
        <translation>=== Sesión cerrada ===</translation>
    </message>
    <message>
        <source>登出成功!</source>
        <translation>¡Sesión cerrada!</translation>
    </message>
    <message>
        <source>=== 注册成功!可使用新账号登录 ===</source>
        <translation>=== ¡Registrado! Puede iniciar sesión con la nueva cuenta ===</translation>
    </message>
    <message>
        <source>注册成功!请使用新账号登录~</source>
        <translation>¡Registrado! Inicie sesión con la nueva cuenta.</translation>
    </message>
    <message>
        <source>警告：浮雕服务的连接未加密（http），应用密钥和访问令牌以明文传输</source>
        <translation>Aviso: la conexión con el servicio de relieve no está cifrada (http); la clave de la aplicación y el token de acceso viajan en texto claro</translation>
    </message>
</context>
<context>
    <name>ReliefJob</name>
    <message>
        <source>工程文件格式错误</source>
        <translation>Error de formato del archivo de proyecto</translation>
    </message>
    <message>
        <source>无法打开工程文件：%1</source>
        <translation>No se puede abrir el archivo de proyecto: %1</translation>
    </message>
    <message>
        <source>不是文件</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>无法保存工程文件：%1</source>
        <translation>No se puede guardar el archivo de proyecto: %1</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fibra</translation>
    </message>
    <message>
        <source>MOPA</source>
        <translation>MOPA</translation>
    </message>
    <message>
        <source>UV(紫外)</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Luz azul</translation>
    </message>
    <message>
        <source>CO2(二氧化碳)</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>光源5</source>
        <translation>Fuente 5</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>边框大小无效</source>
        <translation>Tamaño de borde no válido</translation>
    </message>
    <message>
        <source>图像尺寸过大：%1 x %2</source>
        <translation>Imagen demasiado grande: %1 x %2</translation>
    </message>
    <message>
        <source>无法加载图片:%1</source>
        <translation>No se puede cargar la imagen: %1</translation>
    </message>
    <message>
        <source>无法保存图片:%1</source>
        <translation>No se puede guardar la imagen: %1</translation>
    </message>
    <message>
        <source>标刻数据不完整</source>
        <translation>Datos de marcado incompletos</translation>
    </message>
    <message>
        <source>标刻数据过大，无法发送</source>
        <translation>Datos de marcado demasiado grandes para enviar</translation>
    </message>
    <message>
        <source>核心库不可用</source>
        <translation>Biblioteca principal no disponible</translation>
    </message>
    <message>
        <source>无法创建浮雕对象</source>
        <translation>No se puede crear la forma de relieve</translation>
    </message>
    <message>
        <source>模型截图失败</source>
        <translation>Error al capturar el modelo</translation>
    </message>
    <message>
        <source>模型缩放倍数无效</source>
        <translation>Escala del modelo no válida</translation>
    </message>
    <message>
        <source>模型尺寸无效</source>
        <translation>Tamaño del modelo no válido</translation>
    </message>
</context>
<context>
    <name>ReliefOrderPanel</name>
    <message>
        <source>订单操作</source>
        <translation>Pedidos</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>创建订单</source>
        <translation>Crear pedido</translation>
    </message>
    <message>
        <source>获取订单列表</source>
        <translation>Lista de pedidos</translation>
    </message>
    <message>
        <source>上传进度：</source>
        <translation>Subida:</translation>
    </message>
    <message>
        <source>支付二维码+文件下载</source>
        <translation>Código de pago y descargas</translation>
    </message>
    <message>
        <source>创建订单后自动填充，或手动输入已有订单ID</source>
        <translation>Se rellena al crear un pedido, o escriba un ID de pedido existente</translation>
    </message>
    <message>
        <source>获取微信支付二维码</source>
        <translation>Obtener código de pago WeChat</translation>
    </message>
    <message>
        <source>二维码区域</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>当前订单ID：</source>
        <translation>ID de pedido:</translation>
    </message>
    <message>
        <source>订单列表</source>
        <translation>Pedidos</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Consultar</translation>
    </message>
    <message>
        <source>页码:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>每页条数:</source>
        <translation>Por página:</translation>
    </message>
    <message>
        <source>开始时间:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>结束时间:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>订单ID</source>
        <translation>ID de pedido</translation>
    </message>
    <message>
        <source>订单编号</source>
        <translation>Número de pedido</translation>
    </message>
    <message>
        <source>支付金额（元）</source>
        <translation>Importe (CNY)</translation>
    </message>
    <message>
        <source>用户ID</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>更新时间</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>第 %1 页 / %2 条</source>
        <translation>Página %1 / %2 filas</translation>
    </message>
    <message>
        <source>图片文件 (%1)</source>
        <translation>Archivos de imagen (%1)</translation>
    </message>
    <message>
        <source>选择的文件不是真实图片，请重新选择!</source>
        <translation>El archivo elegido no es una imagen real; ¡elija otro!</translation>
    </message>
    <message>
        <source>已选择图片：%1</source>
        <translation>Imagen elegida: %1</translation>
    </message>
    <message>
        <source>发起请求：创建订单，支付金额：%1</source>
        <translation>Solicitud: crear pedido, importe: %1</translation>
    </message>
    <message>
        <source>订单ID不能为空!</source>
        <translation>¡El ID de pedido no puede estar vacío!</translation>
    </message>
    <message>
        <source>发起请求：获取微信支付二维码，订单ID：%1</source>
        <translation>Solicitud: código de pago WeChat, ID de pedido: %1</translation>
    </message>
    <message>
        <source>弹窗查询：页码=%1 每页=%2 开始=%3 结束=%4</source>
        <translation>Consulta de lista: página=%1 por página=%2 desde=%3 hasta=%4</translation>
    </message>
    <message>
        <source>=== 订单列表为空 ===</source>
        <translation>=== La lista de pedidos está vacía ===</translation>
    </message>
    <message>
        <source>=== 订单列表获取成功，共%1条订单 ===</source>
        <translation>=== Lista de pedidos recibida, %1 pedidos ===</translation>
    </message>
    <message>
        <source>=== 订单创建成功，订单ID：%1 ===</source>
        <translation>=== Pedido creado, ID de pedido: %1 ===</translation>
    </message>
    <message>
        <source>订单创建完成!</source>
        <translation>¡Pedido creado!</translation>
    </message>
    <message>
        <source>=== 微信支付二维码生成成功 ===</source>
        <translation>=== Código de pago WeChat listo ===</translation>
    </message>
    <message>
        <source>=== 订单详情获取成功 ===</source>
        <translation>=== Detalles del pedido recibidos ===</translation>
    </message>
    <message>
        <source>订单详情</source>
        <translation>Detalles del pedido</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>支付用户</source>
        <translation>Pagado por</translation>
    </message>
    <message>
        <source>支付状态</source>
        <translation>Estado del pago</translation>
    </message>
    <message>
        <source>支付方式</source>
        <translation>Método de pago</translation>
    </message>
    <message>
        <source>已上传%1张图片</source>
        <translation>%1 imágenes subidas</translation>
    </message>
    <message>
        <source>已生成%1张图片</source>
        <translation>%1 imágenes generadas</translation>
    </message>
    <message>
        <source>待支付</source>
        <translation>Pendiente de pago</translation>
    </message>
    <message>
        <source>已支付</source>
        <translation>Pagado</translation>
    </message>
    <message>
        <source>微信支付</source>
        <translation>WeChat Pay</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>下载当前选中图片</source>
        <translation>Guardar imagen seleccionada</translation>
    </message>
    <message>
        <source>组%1 → 文件%2 : %3</source>
        <translation>Grupo %1 → archivo %2 : %3</translation>
    </message>
    <message>
        <source>无上传图片</source>
        <translation>Ninguna imagen subida</translation>
    </message>
    <message>
        <source>无生成图片</source>
        <translation>Ninguna imagen generada</translation>
    </message>
    <message>
        <source>没有可下载的生成图片！</source>
        <translation>¡No hay ninguna imagen generada que guardar!</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.bmp)</source>
        <translation>Imágenes (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>保存图片失败！</source>
        <translation>¡Error al guardar la imagen!</translation>
    </message>
    <message>
        <source>图片已保存至: %1</source>
        <translation>Imagen guardada en: %1</translation>
    </message>
    <message>
        <source>下载生成图片成功: %1</source>
        <translation>Imagen generada guardada: %1</translation>
    </message>
</context>
<context>
    <name>RollerAxis</name>
    <message>
        <source>滚轴</source>
        <translation>Rodillo</translation>
    </message>
</context>
<context>
    <name>ShortcutToolbar</name>
    <message>
        <source>正在打开工程</source>
        <translation>Abriendo el proyecto</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>解散</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>分离</source>
        <translation>Separar</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>垂直分布</source>
        <translation>Distribuir V</translation>
    </message>
    <message>
        <source>水平分布</source>
        <translation>Distribuir H</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Espejo</translation>
    </message>
    <message>
        <source>手动更新</source>
        <translation>Actualización manual</translation>
    </message>
    <message>
        <source>裁剪图像</source>
        <translation>Recortar imagen</translation>
    </message>
    <message>
        <source>原始</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>水平中心对齐</source>
        <translation>Alinear centros horizontales</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>Alinear arriba</translation>
    </message>
    <message>
        <source>垂直中心对齐</source>
        <translation>Alinear centros verticales</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>Alinear abajo</translation>
    </message>
    <message>
        <source>垂直间距分布</source>
        <translation>Distribuir espacios verticales</translation>
    </message>
    <message>
        <source>垂直中心分布</source>
        <translation>Distribuir centros verticales</translation>
    </message>
    <message>
        <source>水平间距分布</source>
        <translation>Distribuir espacios horizontales</translation>
    </message>
    <message>
        <source>水平中心分布</source>
        <translation>Distribuir centros horizontales</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>当前工程已修改，是否保存？</source>
        <translation>El proyecto se ha modificado. ¿Guardarlo?</translation>
    </message>
    <message>
        <source>打开工程</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Project File (*.pty)</source>
        <translation>Archivo de proyecto (*.pty)</translation>
    </message>
    <message>
        <source>无法打开工程</source>
        <translation>No se puede abrir el proyecto</translation>
    </message>
    <message>
        <source>文件不存在。</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>无法读取文件：
%1

原因：%2</source>
        <translation>No se puede leer el archivo:
%1

Motivo: %2</translation>
    </message>
    <message>
        <source>工程打开失败</source>
        <translation>Error al abrir el proyecto</translation>
    </message>
    <message>
        <source>工程文件格式错误或内容损坏。

请确保这是一个有效的 .pty 工程文件。</source>
        <translation>El archivo de proyecto tiene un formato incorrecto o está dañado.

Asegúrese de que sea un archivo de proyecto .pty válido.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>工程已成功打开</source>
        <translation>Proyecto abierto</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法打开工程文件</source>
        <translation>No se puede abrir el archivo de proyecto</translation>
    </message>
    <message>
        <source>未命名工程</source>
        <translation>Proyecto sin título</translation>
    </message>
    <message>
        <source>工程“%1”已修改，是否保存？</source>
        <translation>El proyecto «%1» se ha modificado. ¿Guardarlo?</translation>
    </message>
    <message>
        <source>工程无法打开：

%1</source>
        <translation>No se puede abrir el proyecto:

%1</translation>
    </message>
</context>
<context>
    <name>StelvinWidget</name>
    <message>
        <source>流水线移动...</source>
        <translation>Transportador en movimiento...</translation>
    </message>
    <message>
        <source>StelvinWidget</source>
        <translation>StelvinWidget</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>添加对象</source>
        <translation>Añadir objeto</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>分离群组</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>组合对象</source>
        <translation>Combinar objetos</translation>
    </message>
    <message>
        <source>分离对象</source>
        <translation>Separar objeto</translation>
    </message>
    <message>
        <source>矩阵</source>
        <translation>Matriz</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polilínea</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Texto fijo</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>Mapa de bits</translation>
    </message>
    <message>
        <source>矢量图</source>
        <translation>Gráfico vectorial</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Código 2D</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>原始大小</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>显示标尺</source>
        <translation>Mostrar reglas</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>显示辅助线</source>
        <translation>Mostrar guías</translation>
    </message>
    <message>
        <source>矫正</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>激光器</source>
        <translation>Láser</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Puertos</translation>
    </message>
    <message>
        <source>网络通讯</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>串口通信</source>
        <translation>Puerto serie</translation>
    </message>
    <message>
        <source>喷码参数</source>
        <translation>Parámetros de codificación</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Configuración del sistema</translation>
    </message>
    <message>
        <source>升级固件</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>设备配置</source>
        <translation>Configuración del equipo</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Restablecer de fábrica</translation>
    </message>
    <message>
        <source>材料测试</source>
        <translation>Prueba de material</translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation>Exportar registros</translation>
    </message>
    <message>
        <source>矫正偏移</source>
        <translation>Corregir desplazamiento</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>葡萄牙</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>西班牙</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japonés</translation>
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
        <source>关于</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>标刻设置</source>
        <translation>Marcado</translation>
    </message>
    <message>
        <source>对象列表</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>材料库</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>发送预览数据</source>
        <translation>Enviar vista previa</translation>
    </message>
    <message>
        <source>预览(F1)</source>
        <translation>Vista previa (F1)</translation>
    </message>
    <message>
        <source>生成加工数据</source>
        <translation>Generar trabajo</translation>
    </message>
    <message>
        <source>开始加工(F2)</source>
        <translation>Marcar (F2)</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>没有对象被选取</source>
        <translation>Ningún objeto seleccionado</translation>
    </message>
    <message>
        <source>坐标</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>网格:关</source>
        <translation>Cuadrícula: no</translation>
    </message>
    <message>
        <source>辅助线:关</source>
        <translation>Guías: no</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>对象被选取</source>
        <translation>Objeto seleccionado</translation>
    </message>
    <message>
        <source>坐标: (%1, %2)</source>
        <translation>Posición: (%1, %2)</translation>
    </message>
    <message>
        <source>网格: 开</source>
        <translation>Cuadrícula: sí</translation>
    </message>
    <message>
        <source>网格: 关</source>
        <translation>Cuadrícula: no</translation>
    </message>
    <message>
        <source>辅助线: 开</source>
        <translation>Guías: sí</translation>
    </message>
    <message>
        <source>辅助线: 关</source>
        <translation>Guías: no</translation>
    </message>
    <message>
        <source>矫正偏移设置</source>
        <translation>Corrección de desplazamiento</translation>
    </message>
    <message>
        <source>毫米 (mm)</source>
        <translation>Milímetros (mm)</translation>
    </message>
    <message>
        <source>像素 (px)</source>
        <translation>Píxeles (px)</translation>
    </message>
    <message>
        <source>X 方向偏移:</source>
        <translation>Desplazamiento X:</translation>
    </message>
    <message>
        <source>Y 方向偏移:</source>
        <translation>Desplazamiento Y:</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>语言切换</source>
        <translation>Cambiar idioma</translation>
    </message>
    <message>
        <source>确定要切换到 %1 吗？
应用将在重启后使用新语言。</source>
        <translation>¿Cambiar a %1?
El programa usará el nuevo idioma tras reiniciarse.</translation>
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
        <source>重启应用</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>语言设置已保存。请重启应用使更改生效。</source>
        <translation>Idioma guardado. Reinicie el programa para aplicar el cambio.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>无法读取工程</source>
        <translation>No se puede leer el proyecto</translation>
    </message>
    <message>
        <source>平面标刻</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>El láser no está conectado; ¡compruébelo e inténtelo de nuevo!</translation>
    </message>
</context>
<context>
    <name>SystemSettingWidget</name>
    <message>
        <source>系统设置</source>
        <translation>Ajustes del sistema</translation>
    </message>
    <message>
        <source>打码完成后自动更新数据</source>
        <translation>Actualizar los datos automáticamente tras el marcado</translation>
    </message>
    <message>
        <source>自动发送数据</source>
        <translation>Enviar los datos automáticamente</translation>
    </message>
    <message>
        <source>发送数据后不自动打标</source>
        <translation>No iniciar el marcado tras el envío</translation>
    </message>
    <message>
        <source>红光连续模式</source>
        <translation>Modo de luz roja continua</translation>
    </message>
    <message>
        <source>旋转轴预览单线模式</source>
        <translation>Vista previa de línea única en el eje rotativo</translation>
    </message>
    <message>
        <source>显示轮廓</source>
        <translation>Mostrar el contorno</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Mostrar la cuadrícula</translation>
    </message>
    <message>
        <source>显示辅助线</source>
        <translation>Mostrar las guías</translation>
    </message>
    <message>
        <source>关闭自动弹出对象属性框</source>
        <translation>No abrir automáticamente el cuadro de propiedades del objeto</translation>
    </message>
</context>
<context>
    <name>TextElementsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Texto fijo</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>网络通讯</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Hello</source>
        <translation>Hola</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>分隔符</source>
        <translation>Delimitador</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>现有格式列表</source>
        <translation>Formatos existentes</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>年-偏移</source>
        <translation>Desfase de año</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>小时-偏移</source>
        <translation>Desfase de hora</translation>
    </message>
    <message>
        <source>月-偏移</source>
        <translation>Desfase de mes</translation>
    </message>
    <message>
        <source>分钟-偏移</source>
        <translation>Desfase de minuto</translation>
    </message>
    <message>
        <source>日-偏移</source>
        <translation>Desfase de día</translation>
    </message>
    <message>
        <source>秒-偏移</source>
        <translation>Desfase de segundo</translation>
    </message>
    <message>
        <source>自定义日期</source>
        <translation>Fecha personalizada</translation>
    </message>
    <message>
        <source>使用自定义映射表</source>
        <translation>Usar la tabla de correspondencias personalizada</translation>
    </message>
    <message>
        <source>设置自定义对应映射表</source>
        <translation>Configurar la tabla de correspondencias personalizada</translation>
    </message>
    <message>
        <source>以生产当天日期(可变)</source>
        <translation>Fecha del día de producción (variable)</translation>
    </message>
    <message>
        <source>以设置当前日期(不变)</source>
        <translation>Fecha fijada ahora (fija)</translation>
    </message>
    <message>
        <source>文件路径:</source>
        <translation>Ruta del archivo:</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>启用循环</source>
        <translation>Activar bucle</translation>
    </message>
    <message>
        <source>当前行</source>
        <translation>Fila actual</translation>
    </message>
    <message>
        <source>从第0行开始</source>
        <translation>Las filas se cuentan desde 0</translation>
    </message>
    <message>
        <source>当前列</source>
        <translation>Columna actual</translation>
    </message>
    <message>
        <source>从第0列开始</source>
        <translation>Las columnas se cuentan desde 0</translation>
    </message>
    <message>
        <source>重复次数</source>
        <translation>Número de repeticiones</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>当前重复</source>
        <translation>Repetición actual</translation>
    </message>
    <message>
        <source>开始打码重置</source>
        <translation>Restablecer al iniciar el marcado</translation>
    </message>
    <message>
        <source>内容：</source>
        <translation>Contenido:</translation>
    </message>
    <message>
        <source>最小序号</source>
        <translation>Número mínimo</translation>
    </message>
    <message>
        <source>最大序号</source>
        <translation>Número máximo</translation>
    </message>
    <message>
        <source>9999</source>
        <translation>9999</translation>
    </message>
    <message>
        <source>当前序号</source>
        <translation>Número actual</translation>
    </message>
    <message>
        <source>序号打印次数</source>
        <translation>Impresiones de cada número</translation>
    </message>
    <message>
        <source>当前流水号数</source>
        <translation>Impresiones del número actual</translation>
    </message>
    <message>
        <source>开始打码重置流水号数</source>
        <translation>Restablecer el recuento de impresiones al iniciar el marcado</translation>
    </message>
    <message>
        <source>序号步进</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>序号位数</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>补位序号</source>
        <translation>Dígito de relleno</translation>
    </message>
    <message>
        <source>序号转化为进制</source>
        <translation>Base numérica</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>将前置0去除(0043-&gt;43)</source>
        <translation>Quitar ceros a la izquierda (0043-&gt;43)</translation>
    </message>
    <message>
        <source>达到最小或最大后自动循环</source>
        <translation>Volver a empezar al llegar al número mínimo o máximo</translation>
    </message>
    <message>
        <source>开启切刀信号输出(打标完成后将启动输出，信号输出时长和延时输出时间可在IO页面配置)</source>
        <translation>Salida de señal de cuchilla (tras el marcado; la duración y el retardo se ajustan en la página de E/S)</translation>
    </message>
    <message>
        <source>每隔几个输出一次</source>
        <translation>Salida cada N</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>提前输出几个</source>
        <translation>Salida N antes</translation>
    </message>
    <message>
        <source>延后输出几个</source>
        <translation>Salida N después</translation>
    </message>
    <message>
        <source>结束系列号提前：</source>
        <translation>Terminar la serie antes en:</translation>
    </message>
    <message>
        <source>比如：隔5提前一个，将在第4,9,14...输出信号；隔5延后 1个，将在第6,11,16...输出信号</source>
        <translation>Ejemplo: cada 5, uno antes, salida en 4, 9, 14...; cada 5, uno después, salida en 6, 11, 16...</translation>
    </message>
    <message>
        <source>目前行</source>
        <translation>Fila actual</translation>
    </message>
    <message>
        <source>索引</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>确定(O)</source>
        <translation>Aceptar(O)</translation>
    </message>
    <message>
        <source>取消(C)</source>
        <translation>Cancelar(C)</translation>
    </message>
    <message>
        <source>变量文本</source>
        <translation>Texto variable</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>读取失败：%1</source>
        <translation>No leído: %1</translation>
    </message>
    <message>
        <source>固定文本:</source>
        <translation>Texto fijo:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>日期:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>文件读取:</source>
        <translation>Lectura de archivo:</translation>
    </message>
</context>
<context>
    <name>TopPropertyBar</name>
    <message>
        <source>填充</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>阵列</source>
        <translation>Matriz</translation>
    </message>
    <message>
        <source>轮廓</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>视觉对焦</source>
        <translation>Enfoque por visión</translation>
    </message>
    <message>
        <source>检测失败</source>
        <translation>Error de detección</translation>
    </message>
    <message>
        <source>未能检测到红蓝光点</source>
        <translation>No se encontraron los puntos rojo y azul</translation>
    </message>
    <message>
        <source>红蓝光点检测结果</source>
        <translation>Resultado de detección de puntos rojo y azul</translation>
    </message>
    <message>
        <source>注：图像已缩放以适应屏幕显示</source>
        <translation>Nota: la imagen se ha escalado para ajustarse a la pantalla</translation>
    </message>
    <message>
        <source>红蓝点间距: %1 像素</source>
        <translation>Distancia entre punto rojo y azul: %1 px</translation>
    </message>
</context>
<context>
    <name>UserInfoPopup</name>
    <message>
        <source>账户：</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <source>昵称：</source>
        <translation>Apodo:</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>账户：%1</source>
        <translation>Cuenta: %1</translation>
    </message>
    <message>
        <source>昵称：%1</source>
        <translation>Apodo: %1</translation>
    </message>
    <message>
        <source>邮箱：%1</source>
        <translation>Correo electrónico: %1</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Sin definir</translation>
    </message>
</context>
<context>
    <name>VariableTextWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>增加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>前移</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>后移</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>换行</source>
        <translation>Salto de línea</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>阵列</source>
        <translation>Matriz</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>固定文本:</source>
        <translation>Texto fijo:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>日期:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>文件读取:</source>
        <translation>Lectura de archivo:</translation>
    </message>
    <message>
        <source>随机码:</source>
        <translation>Código aleatorio:</translation>
    </message>
    <message>
        <source>时间:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>控制台:</source>
        <translation>Consola:</translation>
    </message>
    <message>
        <source>扫码:</source>
        <translation>Código escaneado:</translation>
    </message>
    <message>
        <source>网络Tcp:</source>
        <translation>TCP de red:</translation>
    </message>
    <message>
        <source>自定义文件:</source>
        <translation>Archivo personalizado:</translation>
    </message>
    <message>
        <source>网址:</source>
        <translation>Dirección web:</translation>
    </message>
    <message>
        <source>系统变量:</source>
        <translation>Variable del sistema:</translation>
    </message>
    <message>
        <source>跳变:</source>
        <translation>Salto de tiempo:</translation>
    </message>
    <message>
        <source>网络变量:</source>
        <translation>Variable de red:</translation>
    </message>
    <message>
        <source>扫描码:</source>
        <translation>Código de escaneo:</translation>
    </message>
    <message>
        <source>TCP变量:</source>
        <translation>Variable TCP:</translation>
    </message>
    <message>
        <source>自定义输入:</source>
        <translation>Entrada personalizada:</translation>
    </message>
    <message>
        <source>HTTP变量:</source>
        <translation>Variable HTTP:</translation>
    </message>
    <message>
        <source>未知类型:</source>
        <translation>Tipo desconocido:</translation>
    </message>
</context>
<context>
    <name>VisionConfig</name>
    <message>
        <source>视觉配置</source>
        <translation>Configuración de visión</translation>
    </message>
    <message>
        <source>无可用相机设备</source>
        <translation>No hay ninguna cámara disponible</translation>
    </message>
</context>
<context>
    <name>VisualAutoFocus</name>
    <message>
        <source>红点检测调试窗口</source>
        <translation>Detección de punto rojo (depuración)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>WifiConfig</name>
    <message>
        <source>WIFI配置</source>
        <translation>Configuración Wi-Fi</translation>
    </message>
    <message>
        <source>AP模式</source>
        <translation>Modo AP</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>SSID和密码不能包含控制字符</source>
        <translation>El SSID y la contraseña no pueden contener caracteres de control</translation>
    </message>
    <message>
        <source>SSID不能包含&quot;:&quot;</source>
        <translation>El SSID no puede contener &quot;:&quot;</translation>
    </message>
    <message>
        <source>SSID不能为空</source>
        <translation>El SSID no puede estar vacío</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>ZAxisWidget</name>
    <message>
        <source>Z轴</source>
        <translation>Eje Z</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>待机使能</source>
        <translation>Modo de espera activado</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Dirección de marcha</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>最小坐标</source>
        <translation>Coordenada mínima</translation>
    </message>
    <message>
        <source>最大坐标</source>
        <translation>Coordenada máxima</translation>
    </message>
    <message>
        <source>启动速度</source>
        <translation>Velocidad de arranque</translation>
    </message>
    <message>
        <source>加速度</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Relación de reducción</translation>
    </message>
    <message>
        <source>自动调节位置速度</source>
        <translation>Velocidad de posicionamiento automático</translation>
    </message>
    <message>
        <source>手动调节位置速度</source>
        <translation>Velocidad de posicionamiento manual</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>位置偏移</source>
        <translation>Desplazamiento de posición</translation>
    </message>
    <message>
        <source>每转脉冲数</source>
        <translation>Pulsos por revolución</translation>
    </message>
    <message>
        <source>运行电流</source>
        <translation>Corriente de trabajo</translation>
    </message>
    <message>
        <source>回零使能</source>
        <translation>Búsqueda de origen activada</translation>
    </message>
    <message>
        <source>激光测距</source>
        <translation>Medición de distancia láser</translation>
    </message>
    <message>
        <source>回零反转</source>
        <translation>Búsqueda de origen invertida</translation>
    </message>
    <message>
        <source>回零速度</source>
        <translation>Velocidad de búsqueda de origen</translation>
    </message>
    <message>
        <source>回零启动速度</source>
        <translation>Velocidad de arranque de búsqueda de origen</translation>
    </message>
    <message>
        <source>回零加速度</source>
        <translation>Aceleración de búsqueda de origen</translation>
    </message>
    <message>
        <source>回零超时</source>
        <translation>Tiempo límite de búsqueda de origen</translation>
    </message>
    <message>
        <source>次原点（零点偏移）</source>
        <translation>Origen secundario (desplazamiento del cero)</translation>
    </message>
</context>
<context>
    <name>stl3DModelWidget</name>
    <message>
        <source>光纤</source>
        <translation>Fibra</translation>
    </message>
    <message>
        <source>MOPA</source>
        <translation>MOPA</translation>
    </message>
    <message>
        <source>UV(紫外)</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Luz azul</translation>
    </message>
    <message>
        <source>CO2(二氧化碳)</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>光源5</source>
        <translation>Fuente 5</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>3D内雕</source>
        <translation>Grabado interno 3D</translation>
    </message>
    <message>
        <source>正在提取轮廓</source>
        <translation>Extrayendo contornos</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>无纹理模型稠密度
范围: %1 ~ %2
默认值: %3</source>
        <translation>Densidad de modelos sin textura
Rango: %1 ~ %2
Predeterminado: %3</translation>
    </message>
    <message>
        <source>有纹理模型稠密度
范围: %1 ~ %2
默认值: %3</source>
        <translation>Densidad de modelos con textura
Rango: %1 ~ %2
Predeterminado: %3</translation>
    </message>
    <message>
        <source>有纹理模型稀疏度
范围: %1 ~ %2
默认值: %3</source>
        <translation>Dispersión de modelos con textura
Rango: %1 ~ %2
Predeterminado: %3</translation>
    </message>
    <message>
        <source>打开3D文件</source>
        <translation>Abrir archivo 3D</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.obj *.glb *.ply);;所有文件 (*)</source>
        <translation>Archivos de modelo 3D (*.stl *.obj *.glb *.ply);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>正在标刻...</source>
        <translation>Marcando...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>内雕文件：</source>
        <translation>Archivo de grabado:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Fuente láser</translation>
    </message>
    <message>
        <source>纹理图像</source>
        <translation>Imagen de textura</translation>
    </message>
    <message>
        <source>移动z轴(mm)</source>
        <translation>Mover Z (mm)</translation>
    </message>
    <message>
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>图像转换</source>
        <translation>Conversión de imagen</translation>
    </message>
    <message>
        <source>图片转2.5D图</source>
        <translation>Imagen a 2.5D</translation>
    </message>
    <message>
        <source>标刻完成恢复轴位置</source>
        <translation>Restaurar el eje tras el marcado</translation>
    </message>
    <message>
        <source>旋转XYZ(°)</source>
        <translation>Rotación XYZ (°)</translation>
    </message>
    <message>
        <source>位移XYZ(mm)</source>
        <translation>Desplazamiento XYZ (mm)</translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation>Escala uniforme</translation>
    </message>
    <message>
        <source>模型尺寸(mm)</source>
        <translation>Tamaño del modelo (mm)</translation>
    </message>
    <message>
        <source>点云</source>
        <translation>Nube de puntos</translation>
    </message>
    <message>
        <source>XY间距(mm)</source>
        <translation>Espaciado XY (mm)</translation>
    </message>
    <message>
        <source>XY最大间距(mm)</source>
        <translation>Espaciado XY máximo (mm)</translation>
    </message>
    <message>
        <source>Z间距(mm)</source>
        <translation>Espaciado Z (mm)</translation>
    </message>
    <message>
        <source>层数</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Número de marcados</translation>
    </message>
    <message>
        <source>层间距：</source>
        <translation>Espaciado entre capas:</translation>
    </message>
    <message>
        <source>0.1~0.0001</source>
        <translation>0.1~0.0001</translation>
    </message>
    <message>
        <source>抖动系数：</source>
        <translation>Coeficiente de difuminado:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5，可增强平行于切片面片的，采样效果，仅作用于obj,glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5; mejora el muestreo de las caras paralelas a los cortes; solo modelos con textura (obj, glb, ...)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>折射率：</source>
        <translation>Índice de refracción:</translation>
    </message>
    <message>
        <source>合层并系数：</source>
        <translation>Coeficiente de fusión de capas:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01，合并相邻稀疏层减少标刻层数，仅作用于obj,glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01; fusiona capas dispersas adyacentes para reducir el número de capas marcadas; solo modelos con textura (obj, glb, ...)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>模型稠密度:</source>
        <translation>Densidad del modelo:</translation>
    </message>
    <message>
        <source>加厚层数:</source>
        <translation>Capas de engrosamiento:</translation>
    </message>
    <message>
        <source>模型稀疏度:</source>
        <translation>Dispersión del modelo:</translation>
    </message>
    <message>
        <source>水晶</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>尺寸XYZ(mm)</source>
        <translation>Tamaño XYZ (mm)</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>隐藏水晶显示</source>
        <translation>Ocultar el cristal</translation>
    </message>
    <message>
        <source>标刻</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>轴深度(mm)</source>
        <translation>Profundidad del eje (mm)</translation>
    </message>
    <message>
        <source>校正深度(mm)</source>
        <translation>Profundidad de corrección (mm)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frecuencia (kHz)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potencia (%)</translation>
    </message>
    <message>
        <source>打点延时</source>
        <translation>Retardo de punto</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>120</source>
        <translation>120</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>对焦</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>图片转2.5D图像</source>
        <translation>Imagen a imagen 2.5D</translation>
    </message>
    <message>
        <source>用户登录</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <source>账号：</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <source>请输入登录账号</source>
        <translation>Introduzca la cuenta</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>请输入登录密码</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>记住我</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Olvidé la contraseña</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>用户注册</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>注册账号：</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <source>请输入注册账号（唯一）</source>
        <translation>Introduzca una cuenta (única)</translation>
    </message>
    <message>
        <source>注册密码：</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>请输入注册密码</source>
        <translation>Introduzca una contraseña</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Confirmar contraseña:</translation>
    </message>
    <message>
        <source>请确认注册密码</source>
        <translation>Repita la contraseña</translation>
    </message>
    <message>
        <source>用户昵称：</source>
        <translation>Apodo:</translation>
    </message>
    <message>
        <source>请输入昵称（可选）</source>
        <translation>Apodo (opcional)</translation>
    </message>
    <message>
        <source>手机号码：</source>
        <translation>Número de móvil:</translation>
    </message>
    <message>
        <source>请输入手机号（可选）</source>
        <translation>Número de móvil (opcional)</translation>
    </message>
    <message>
        <source>完成注册</source>
        <translation>Completar registro</translation>
    </message>
    <message>
        <source>已有账号，登录</source>
        <translation>¿Tiene cuenta? Inicie sesión</translation>
    </message>
    <message>
        <source>订单操作</source>
        <translation>Pedidos</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Elegir imágenes</translation>
    </message>
    <message>
        <source>创建订单</source>
        <translation>Crear pedido</translation>
    </message>
    <message>
        <source>获取订单列表</source>
        <translation>Obtener lista de pedidos</translation>
    </message>
    <message>
        <source>上传进度：</source>
        <translation>Progreso de subida:</translation>
    </message>
    <message>
        <source>支付二维码+文件下载</source>
        <translation>Código QR de pago y descarga</translation>
    </message>
    <message>
        <source>当前订单ID：</source>
        <translation>ID de pedido actual:</translation>
    </message>
    <message>
        <source>创建订单后自动填充，或手动输入已有订单ID</source>
        <translation>Se rellena tras crear un pedido, o escriba un ID de pedido existente</translation>
    </message>
    <message>
        <source>获取微信支付二维码</source>
        <translation>Obtener el código QR de WeChat Pay</translation>
    </message>
    <message>
        <source>二维码区域</source>
        <translation>Zona del código QR</translation>
    </message>
    <message>
        <source>接口调用日志</source>
        <translation>Registro de llamadas al servicio</translation>
    </message>
    <message>
        <source>3D内雕打标入口</source>
        <translation>Marcado de grabado interno 3D</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>程序已在运行，请使用已打开的窗口。</source>
        <translation>El programa ya se está ejecutando. Use la ventana que está abierta.</translation>
    </message>
    <message>
        <source>无法写入数据文件夹“%1”，程序无法启动。请检查该文件夹的权限和剩余空间。</source>
        <translation>No se puede escribir en la carpeta de datos «%1»; el programa no puede iniciarse. Compruebe los permisos de la carpeta y el espacio libre.</translation>
    </message>
</context>
<context>
    <name>ExtractOutlineFromColor</name>
    <message>
        <source>轮廓提取验证</source>
        <translation>Verificación de la extracción de contornos</translation>
    </message>
    <message>
        <source>K-Means轮廓提取验证</source>
        <translation>Verificación de la extracción de contornos K-Means</translation>
    </message>
    <message>
        <source>检测到 %1 个颜色聚类，共 %2 个轮廓，%3 个轮廓点</source>
        <translation>%1 grupos de color detectados, %2 contornos, %3 puntos de contorno</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ProjectProgressWindow</name>
    <message>
        <source>正在打开工程</source>
        <translation>Abriendo el proyecto</translation>
    </message>
    <message>
        <source>正在取消打开工程</source>
        <translation>Cancelando la apertura</translation>
    </message>
    <message>
        <source>即将完成，无法取消</source>
        <translation>Casi listo, ya no se puede cancelar</translation>
    </message>
    <message>
        <source>正在保存工程</source>
        <translation>Guardando el proyecto</translation>
    </message>
</context>
</TS>
