<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AiPathLoader</name>
    <message>
        <source>文件不存在: %1</source>
        <translation>El archivo no existe: %1</translation>
    </message>
    <message>
        <source>无法打开文件: %1</source>
        <translation>No se puede abrir el archivo: %1</translation>
    </message>
    <message>
        <source>未能从文件中提取到矢量路径</source>
        <translation>No se pudieron leer trayectorias vectoriales del archivo</translation>
    </message>
</context>
<context>
    <name>AiPsParser</name>
    <message>
        <source>路径过多: 超过 %1 条路径或 %2 个点</source>
        <translation>Demasiados trazados: más de %1 trazados o %2 puntos</translation>
    </message>
</context>
<context>
    <name>ApiConsts</name>
    <message>
        <source>登录成功</source>
        <translation>Inicio de sesión correcto</translation>
    </message>
    <message>
        <source>注册成功</source>
        <translation>Registro correcto</translation>
    </message>
    <message>
        <source>Token为空</source>
        <translation>El token está vacío</translation>
    </message>
    <message>
        <source>RSA公钥参数缺失</source>
        <translation>Faltan los parámetros de la clave pública RSA</translation>
    </message>
    <message>
        <source>查无记录</source>
        <translation>No se encontró ningún registro</translation>
    </message>
    <message>
        <source>订单创建失败，未返回订单ID</source>
        <translation>Error al crear el pedido: no se devolvió ningún ID de pedido</translation>
    </message>
    <message>
        <source>支付二维码链接无效</source>
        <translation>Enlace del código QR de pago no válido</translation>
    </message>
    <message>
        <source>token验证失败</source>
        <translation>Error en la verificación del token</translation>
    </message>
    <message>
        <source>RSA公钥未初始化</source>
        <translation>Clave pública RSA no inicializada</translation>
    </message>
    <message>
        <source>RSA公钥验证失败</source>
        <translation>Error en la verificación de la clave pública RSA</translation>
    </message>
    <message>
        <source>参数缺失</source>
        <translation>Falta un parámetro</translation>
    </message>
    <message>
        <source>订单ID缺失</source>
        <translation>Falta el ID de pedido</translation>
    </message>
    <message>
        <source>分页参数不合法</source>
        <translation>Parámetros de paginación no válidos</translation>
    </message>
    <message>
        <source>时间格式错误</source>
        <translation>Formato de hora incorrecto</translation>
    </message>
    <message>
        <source>支付金额格式非法</source>
        <translation>Formato de importe de pago no válido</translation>
    </message>
    <message>
        <source>未上传图片</source>
        <translation>No se ha subido ninguna imagen</translation>
    </message>
    <message>
        <source>文件数据为空</source>
        <translation>Los datos del archivo están vacíos</translation>
    </message>
    <message>
        <source>未找到接口处理器</source>
        <translation>No se encontró ningún controlador para la interfaz</translation>
    </message>
</context>
<context>
    <name>BarCode</name>
    <message>
        <source>Zint library not found</source>
        <translation>No se encuentra la biblioteca Zint</translation>
    </message>
</context>
<context>
    <name>CodeCaption</name>
    <message>
        <source>The caption font %1 cannot be loaded: DejaVu Sans is used</source>
        <translation>No se puede cargar la fuente de leyenda %1: se usa DejaVu Sans</translation>
    </message>
    <message>
        <source>The caption SHX font %1 cannot be read: no caption</source>
        <translation>No se puede leer la fuente SHX de leyenda %1: sin leyenda</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>The caption dot-matrix font %1 cannot be read: no caption</source>
        <translation>No se puede leer la fuente de matriz de puntos de leyenda %1: sin leyenda</translation>
    </message>
</context>
<context>
    <name>DataGeneration</name>
    <message>
        <source>有一点映射到的设备坐标不是有限的数值，请检查场校正参数</source>
        <translation>Un punto corresponde a una coordenada del dispositivo que no es un número finito; compruebe los valores de corrección del campo</translation>
    </message>
    <message>
        <source>坐标不是有限的数值</source>
        <translation>una coordenada no es un número finito</translation>
    </message>
    <message>
        <source>位图分层的步进深度为负数（%1 脉冲），Z轴无法执行，请重新设置步进深度</source>
        <translation>La profundidad de paso de las capas del mapa de bits es negativa (%1 pulsos); el eje Z no puede ejecutarla. Vuelva a ajustar la profundidad de paso</translation>
    </message>
    <message>
        <source>电机加速度（%1）为 %2 mm/s²，加减速距离 %3 mm 超出板卡坐标范围，无法加工</source>
        <translation>La aceleración del motor (%1) es %2 mm/s²; la distancia de rampa de %3 mm supera el rango de coordenadas de la placa, el trabajo no se puede ejecutar</translation>
    </message>
    <message>
        <source>位图分层的Z轴移动共 %1 脉冲，超出板卡可执行的范围，请减小步进深度或每层雕刻次数</source>
        <translation>Los movimientos Z de las capas del mapa de bits suman %1 pulsos, más de lo que la placa puede ejecutar. Reduzca la profundidad de paso o las pasadas por capa</translation>
    </message>
    <message>
        <source>位图分层的Z轴移动共 %1 脉冲，超出Z轴行程 %2 脉冲，请减小步进深度或每层雕刻次数</source>
        <translation>Los movimientos Z de las capas del mapa de bits suman %1 pulsos, más que el recorrido del eje Z de %2 pulsos. Reduzca la profundidad de paso o las pasadas por capa</translation>
    </message>
    <message>
        <source>生成加工数据时内存不足，加工已取消</source>
        <translation>Se agotó la memoria al generar los datos del trabajo; el trabajo se canceló</translation>
    </message>
    <message>
        <source>生成加工数据失败：%1</source>
        <translation>Error al generar los datos del trabajo: %1</translation>
    </message>
    <message>
        <source>生成加工数据失败</source>
        <translation>Error al generar los datos del trabajo</translation>
    </message>
    <message>
        <source>%1的分辨率(DPI)为 %2：点阵将有 %3 x %4 点，生成需要约 %5 MB内存，超出上限 %6 MB，无法加工，请降低分辨率或缩小图片</source>
        <translation>%1: Resolución (DPI) es %2: la cuadrícula de puntos tendría %3 x %4 puntos y necesitaría unos %5 MB de memoria, más que el límite de %6 MB; el trabajo no se puede ejecutar. Reduzca la resolución o la imagen</translation>
    </message>
    <message>
        <source>%1的图片未能生成加工数据，无法加工</source>
        <translation>%1: no se pudieron generar datos de trabajo a partir de la imagen; el trabajo no se puede ejecutar</translation>
    </message>
    <message>
        <source>%1在分辨率 %2 DPI 下的点阵未能生成，无法加工</source>
        <translation>%1: no se pudo generar la cuadrícula de puntos con una resolución de %2 DPI; el trabajo no se puede ejecutar</translation>
    </message>
</context>
<context>
    <name>DeviceLimits</name>
    <message>
        <source>闲置电流(%)</source>
        <translation>Corriente en reposo (%)</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1为 %2，须大于 %3 且不超过 %4</source>
        <translation>%1 es %2 (debe ser mayor que %3 y como máximo %4)</translation>
    </message>
    <message>
        <source>%1为 %2，超出允许范围 %3 至 %4</source>
        <translation>%1 es %2, fuera del rango permitido de %3 a %4</translation>
    </message>
    <message>
        <source>%1为“%2”，不是数值</source>
        <translation>%1 es «%2», que no es un número</translation>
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
        <source>每转脉冲数</source>
        <translation>Pulsos por revolución</translation>
    </message>
    <message>
        <source>导程(mm)</source>
        <translation>Paso (mm)</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Relación de reducción</translation>
    </message>
    <message>
        <source>最小坐标(mm)</source>
        <translation>Coordenada mínima (mm)</translation>
    </message>
    <message>
        <source>最大坐标(mm)</source>
        <translation>Coordenada máxima (mm)</translation>
    </message>
    <message>
        <source>电机启动速度(mm/s)</source>
        <translation>Velocidad de arranque del motor (mm/s)</translation>
    </message>
    <message>
        <source>电机默认速度(mm/s)</source>
        <translation>Velocidad predeterminada del motor (mm/s)</translation>
    </message>
    <message>
        <source>电机最大速度(mm/s)</source>
        <translation>Velocidad máxima del motor (mm/s)</translation>
    </message>
    <message>
        <source>电机加速度(mm/s²)</source>
        <translation>Aceleración del motor (mm/s²)</translation>
    </message>
    <message>
        <source>振镜默认速度(mm/s)</source>
        <translation>Velocidad predeterminada del galvo (mm/s)</translation>
    </message>
    <message>
        <source>振镜最大速度(mm/s)</source>
        <translation>Velocidad máxima del galvo (mm/s)</translation>
    </message>
    <message>
        <source>振镜加速度(mm/s²)</source>
        <translation>Aceleración del galvo (mm/s²)</translation>
    </message>
    <message>
        <source>运行电流(%)</source>
        <translation>Corriente de trabajo (%)</translation>
    </message>
    <message>
        <source>电机运行延时(μs)</source>
        <translation>Retardo de marcha del motor (μs)</translation>
    </message>
    <message>
        <source>次原点（零点偏移）(mm)</source>
        <translation>Origen secundario (desplazamiento del cero) (mm)</translation>
    </message>
    <message>
        <source>回零速度(mm/s)</source>
        <translation>Velocidad de búsqueda de origen (mm/s)</translation>
    </message>
    <message>
        <source>自动调节位置速度(mm/s)</source>
        <translation>Velocidad de posicionamiento automático (mm/s)</translation>
    </message>
    <message>
        <source>手动调节位置速度(mm/s)</source>
        <translation>Velocidad de posicionamiento manual (mm/s)</translation>
    </message>
    <message>
        <source>位置(mm)</source>
        <translation>Posición (mm)</translation>
    </message>
    <message>
        <source>启动速度(mm/s)</source>
        <translation>Velocidad de arranque (mm/s)</translation>
    </message>
    <message>
        <source>加速度(mm/s²)</source>
        <translation>Aceleración (mm/s²)</translation>
    </message>
    <message>
        <source>回零启动速度(mm/s)</source>
        <translation>Velocidad de arranque de búsqueda de origen (mm/s)</translation>
    </message>
    <message>
        <source>回零加速度(mm/s²)</source>
        <translation>Aceleración de búsqueda de origen (mm/s²)</translation>
    </message>
    <message>
        <source>回零超时(s)</source>
        <translation>Tiempo límite de búsqueda de origen (s)</translation>
    </message>
    <message>
        <source>位置偏移(mm)</source>
        <translation>Desplazamiento de posición (mm)</translation>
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
        <source>预电离频率</source>
        <translation>Frecuencia de preionización</translation>
    </message>
    <message>
        <source>预电离功率</source>
        <translation>Potencia de preionización</translation>
    </message>
    <message>
        <source>工作范围(mm)</source>
        <translation>Área de trabajo (mm)</translation>
    </message>
    <message>
        <source>夹具直径(mm)</source>
        <translation>Diámetro del mandril (mm)</translation>
    </message>
    <message>
        <source>厚度(mm)</source>
        <translation>Espesor (mm)</translation>
    </message>
    <message>
        <source>Z轴移动(mm)</source>
        <translation>Movimiento del eje Z (mm)</translation>
    </message>
</context>
<context>
    <name>Domain</name>
    <message>
        <source>当前文件：</source>
        <translation>Archivo actual:</translation>
    </message>
    <message>
        <source>当前文件: %1</source>
        <translation>Archivo actual: %1</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>读取模型文件时发生错误: %1</source>
        <translation>Error al leer el archivo de modelo: %1</translation>
    </message>
    <message>
        <source>打开3D模型文件</source>
        <translation>Abrir archivo de modelo 3D</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;所有文件 (*.*)</source>
        <translation>Archivos de modelo 3D (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>隐藏水晶框</source>
        <translation>Ocultar caja de cristal</translation>
    </message>
    <message>
        <source>显示水晶框</source>
        <translation>Mostrar caja de cristal</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>视窗匹配</source>
        <translation>Ajustar a la vista</translation>
    </message>
    <message>
        <source>视窗填充</source>
        <translation>Llenar la vista</translation>
    </message>
    <message>
        <source> 保存为</source>
        <translation> Guardar como</translation>
    </message>
    <message>
        <source>雕刻对象生成</source>
        <translation>Generar objeto de grabado</translation>
    </message>
    <message>
        <source>径向灰度转换</source>
        <translation>Conversión radial a escala de grises</translation>
    </message>
    <message>
        <source>全局灰度转换</source>
        <translation>Conversión global a escala de grises</translation>
    </message>
    <message>
        <source>灰度转换取消</source>
        <translation>Cancelar conversión a escala de grises</translation>
    </message>
    <message>
        <source>纯色设置</source>
        <translation>Definir color sólido</translation>
    </message>
    <message>
        <source>取消纯色</source>
        <translation>Quitar color sólido</translation>
    </message>
    <message>
        <source>定向预览</source>
        <translation>Vista previa direccional</translation>
    </message>
    <message>
        <source>模型缩放</source>
        <translation>Escalado del modelo</translation>
    </message>
    <message>
        <source>水晶框可视化</source>
        <translation>Visualización de la caja de cristal</translation>
    </message>
    <message>
        <source>浮雕数据生成</source>
        <translation>Generar datos de relieve</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>灰度转换</source>
        <translation>Conversión a escala de grises</translation>
    </message>
    <message>
        <source>颜色设置</source>
        <translation>Ajustes de color</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Visualización</translation>
    </message>
</context>
<context>
    <name>DrawSceneModule</name>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Separar combinación</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>Fusionar</translation>
    </message>
    <message>
        <source>拆分</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>水平镜像</source>
        <translation>Reflejar horizontalmente</translation>
    </message>
    <message>
        <source>垂直镜像</source>
        <translation>Reflejar verticalmente</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Recortar</translation>
    </message>
</context>
<context>
    <name>DrawView</name>
    <message>
        <source>drawing%1.xml</source>
        <translation>drawing%1.xml</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>MDI</source>
        <translation>MDI</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has been modified.
Do you want to save your changes?</source>
        <translation>&apos;%1&apos; se ha modificado.
¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>The project was opened, but some of its files could not be read:
%1</source>
        <translation>El proyecto se abrió, pero algunos de sus archivos no se pudieron leer:
%1</translation>
    </message>
    <message>
        <source>组内的“%1”元素：%2 个</source>
        <translation>Elementos «%1» en un grupo: %2</translation>
    </message>
    <message>
        <source>“%1”元素：%2 个</source>
        <translation>Elementos «%1»: %2</translation>
    </message>
    <message>
        <source>工程已打开，以下无法载入的内容已跳过：
%1</source>
        <translation>El proyecto se abrió; lo que no se pudo cargar se omitió:
%1</translation>
    </message>
    <message>
        <source>其他元素：%1 个</source>
        <translation>Otros elementos: %1</translation>
    </message>
    <message>
        <source>The project was saved without these files, which it did not hold when it was opened; their objects are kept as they were read:
%1</source>
        <translation>El proyecto se ha guardado sin estos archivos, que no contenía al abrirse; sus objetos se conservan tal como se leyeron:
%1</translation>
    </message>
</context>
<context>
    <name>Embosa</name>
    <message>
        <source>文件不存在：%1</source>
        <translation>El archivo no existe: %1</translation>
    </message>
    <message>
        <source>上传图片格式不支持：%1（仅支持 %2）</source>
        <translation>Formato de imagen no admitido para subir: %1 (admitidos: %2)</translation>
    </message>
    <message>
        <source>文件打开失败：%1，原因：%2</source>
        <translation>No se puede abrir el archivo: %1, motivo: %2</translation>
    </message>
    <message>
        <source>服务配置无效</source>
        <translation>Configuración del servicio no válida</translation>
    </message>
    <message>
        <source>响应超过大小上限</source>
        <translation>La respuesta supera el límite de tamaño</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Tiempo de espera de la solicitud agotado</translation>
    </message>
    <message>
        <source>token失效，请重新登录</source>
        <translation>Token caducado; inicie sesión de nuevo</translation>
    </message>
    <message>
        <source>网络错误：</source>
        <translation>Error de red: </translation>
    </message>
    <message>
        <source>JSON解析失败: </source>
        <translation>Error al analizar JSON: </translation>
    </message>
    <message>
        <source>响应不是JSON对象</source>
        <translation>La respuesta no es un objeto JSON</translation>
    </message>
    <message>
        <source>服务端未返回错误信息，原始响应：</source>
        <translation>El servidor no devolvió ningún mensaje de error; respuesta original: </translation>
    </message>
    <message>
        <source>网络错误: </source>
        <translation>Error de red: </translation>
    </message>
</context>
<context>
    <name>EmbosaWrapper</name>
    <message>
        <source>鉴权模块未初始化或正在初始化中</source>
        <translation>El módulo de autenticación no está inicializado o aún se está inicializando</translation>
    </message>
    <message>
        <source>订单批量下载中断：%1</source>
        <translation>Descarga por lotes de pedidos interrumpida: %1</translation>
    </message>
    <message>
        <source>内部解析错误，请检查服务端响应内容解析器</source>
        <translation>Error interno de análisis; compruebe el analizador de la respuesta del servidor</translation>
    </message>
    <message>
        <source>批量下载完成</source>
        <translation>Descarga por lotes completada</translation>
    </message>
</context>
<context>
    <name>GraphicsBarcode</name>
    <message>
        <source>The barcode has no content</source>
        <translation>El código de barras no tiene contenido</translation>
    </message>
    <message>
        <source>The barcode cannot encode &quot;%1&quot; (%2): %3</source>
        <translation>El código de barras no puede codificar &quot;%1&quot; (%2): %3</translation>
    </message>
    <message>
        <source>no bars</source>
        <translation>sin barras</translation>
    </message>
    <message>
        <source>The barcode has no bars</source>
        <translation>El código de barras no tiene barras</translation>
    </message>
</context>
<context>
    <name>GraphicsBaseShape</name>
    <message>
        <source>填充%1（间距 %2）无法生成填充线：所需线数超过一次加工可容纳的数量，或有点不是数值</source>
        <translation>el relleno %1 (espaciado %2) no se puede rayar: necesita más líneas de las que caben en un trabajo, o un punto no es un número</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its array asks for %2 x %3 copies, more than %4.</source>
        <translation>No se puede cargar el elemento %1: su matriz pide %2 x %3 copias, más de %4.</translation>
    </message>
    <message>
        <source>lays %1 columns out past %2</source>
        <translation>dispone %1 columnas más allá de %2</translation>
    </message>
    <message>
        <source>lays %1 rows out past %2</source>
        <translation>dispone %1 filas más allá de %2</translation>
    </message>
    <message>
        <source>is %1, outside %2 to %3</source>
        <translation>vale %1, fuera del rango de %2 a %3</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not a finite number</source>
        <translation>vale &quot;%1&quot;, que no es un número finito</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its frame transform maps the outline to coordinates that are not finite.</source>
        <translation>No se puede cargar el elemento %1: su transformación de marco lleva el contorno a coordenadas no finitas.</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its array of %2 x %3 copies of %4 points would hold %5 points, more than the %6 one element may hold (setting maxArrayPoints).</source>
        <translation>No se puede cargar el elemento %1: su matriz de %2 x %3 copias de %4 puntos tendría %5 puntos, más de los %6 que admite un elemento (ajuste maxArrayPoints).</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its array of %2 x %3 copies of %4 points needs more than the %5 points this open has left.</source>
        <translation>El elemento %1 no se puede cargar: su matriz de %2 x %3 copias de %4 puntos necesita más que los %5 puntos que le quedan a esta apertura.</translation>
    </message>
</context>
<context>
    <name>GraphicsBezier</name>
    <message>
        <source>bezier</source>
        <translation>bézier</translation>
    </message>
</context>
<context>
    <name>GraphicsColorImgShape</name>
    <message>
        <source>colorNum 数值解析错误</source>
        <translation>colorNum: no se puede analizar el valor</translation>
    </message>
</context>
<context>
    <name>GraphicsImgShape</name>
    <message>
        <source>文件不存在</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>不是支持的图片格式</source>
        <translation>Formato de imagen no admitido</translation>
    </message>
    <message>
        <source>过大: %1 x %2 像素</source>
        <translation>Demasiado grande: %1 x %2 píxeles</translation>
    </message>
    <message>
        <source>损坏: %1</source>
        <translation>Dañado: %1</translation>
    </message>
    <message>
        <source>未载入: 本次打开的图片像素合计已达上限</source>
        <translation>Sin cargar: esta apertura alcanzó su límite de píxeles de imagen</translation>
    </message>
</context>
<context>
    <name>GraphicsItem</name>
    <message>
        <source>The %1 element cannot be loaded: its attribute %2 %3.</source>
        <translation>No se puede cargar el elemento %1: su atributo %2 %3.</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: attribute %2 of its %3 block %4.</source>
        <translation>No se puede cargar el elemento %1: atributo %2 de su bloque %3 %4.</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not a finite number</source>
        <translation>vale &quot;%1&quot;, que no es un número finito</translation>
    </message>
    <message>
        <source>is %1, outside %2 to %3</source>
        <translation>vale %1, fuera del rango de %2 a %3</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not a layer from 0 to %2</source>
        <translation>vale &quot;%1&quot;, que no es una capa de 0 a %2</translation>
    </message>
</context>
<context>
    <name>GraphicsItemGroup</name>
    <message>
        <source>group</source>
        <translation>grupo</translation>
    </message>
</context>
<context>
    <name>GraphicsLineItem</name>
    <message>
        <source>line</source>
        <translation>línea</translation>
    </message>
</context>
<context>
    <name>GraphicsPLTShape</name>
    <message>
        <source>文件中没有可绘制的图形: %1</source>
        <translation>El archivo no contiene nada que se pueda dibujar: %1</translation>
    </message>
    <message>
        <source>Cannot read the plot file %1: %2</source>
        <translation>No se puede leer el archivo de trazado %1: %2</translation>
    </message>
    <message>
        <source>The plot file %1 draws nothing</source>
        <translation>El archivo de trazado %1 no dibuja nada</translation>
    </message>
    <message>
        <source>Unknown vector file type: %1</source>
        <translation>Tipo de archivo vectorial desconocido: %1</translation>
    </message>
    <message>
        <source>The vector file %1 is missing from the project</source>
        <translation>Falta el archivo vectorial %1 en el proyecto</translation>
    </message>
    <message>
        <source>The vector file %1 does not exist</source>
        <translation>El archivo vectorial %1 no existe</translation>
    </message>
    <message>
        <source>Cannot read the vector file %1: %2</source>
        <translation>No se puede leer el archivo vectorial %1: %2</translation>
    </message>
</context>
<context>
    <name>GraphicsPolygonItem</name>
    <message>
        <source>polygon</source>
        <translation>polígono</translation>
    </message>
</context>
<context>
    <name>GraphicsQRcode</name>
    <message>
        <source>The code has no content</source>
        <translation>El código no tiene contenido</translation>
    </message>
    <message>
        <source>The code has no modules to draw</source>
        <translation>El código no tiene módulos que dibujar</translation>
    </message>
</context>
<context>
    <name>GraphicsRectItem</name>
    <message>
        <source>rectangle</source>
        <translation>rectángulo</translation>
    </message>
</context>
<context>
    <name>GraphicsShapeEllipseItem</name>
    <message>
        <source>ellipse</source>
        <translation>elipse</translation>
    </message>
</context>
<context>
    <name>GraphicsShapeRectItem</name>
    <message>
        <source>rectangle</source>
        <translation>rectángulo</translation>
    </message>
</context>
<context>
    <name>GraphicsTextItem</name>
    <message>
        <source>The SHX font %1 cannot be read: the text draws nothing</source>
        <translation>No se puede leer la fuente SHX %1: el texto no dibuja nada</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>The dot-matrix font %1 names no known kind (HZK, ASC, 57DOT): the text draws nothing</source>
        <translation>La fuente de matriz de puntos %1 no indica ningún tipo conocido (HZK, ASC, 57DOT): el texto no dibuja nada</translation>
    </message>
    <message>
        <source>The dot-matrix font %1 cannot be read: the text draws nothing</source>
        <translation>No se puede leer la fuente de matriz de puntos %1: el texto no dibuja nada</translation>
    </message>
    <message>
        <source>The TrueType font %1 cannot be read: the default family is used</source>
        <translation>No se puede leer la fuente TrueType %1: se usa la familia predeterminada</translation>
    </message>
    <message>
        <source>The text needs more strokes than a text may hold in this font: the characters past the limit are not drawn</source>
        <translation>El texto necesita más trazos de los que un texto puede contener en esta fuente: los caracteres que superan el límite no se dibujan</translation>
    </message>
    <message>
        <source>The text is longer than %1 characters: only its first %1 are drawn</source>
        <translation>El texto tiene más de %1 caracteres: solo se dibujan los primeros %1</translation>
    </message>
    <message>
        <source>本次打开的 SHX 笔画数已达上限：此文字只绘出了一部分</source>
        <translation>Esta apertura alcanzó su límite de trazos SHX: solo se dibuja parte de este texto</translation>
    </message>
    <message>
        <source>本次打开的文字轮廓点数已达上限：此文字已保留，但未绘出</source>
        <translation>Esta apertura alcanzó su límite de puntos de contorno de texto: este texto se conserva, pero no se dibuja</translation>
    </message>
</context>
<context>
    <name>Gravcore</name>
    <message>
        <source>不支持的图纸文件类型: %1</source>
        <translation>Tipo de archivo de dibujo no admitido: %1</translation>
    </message>
    <message>
        <source>图纸文件不存在: %1</source>
        <translation>El archivo de dibujo no existe: %1</translation>
    </message>
    <message>
        <source>另一个图纸正在导入</source>
        <translation>Ya se está importando otro dibujo</translation>
    </message>
    <message>
        <source>工程正在打开，打开完成后才能生成加工数据</source>
        <translation>Se está abriendo un proyecto; los datos de marcado se podrán generar cuando termine de abrirse</translation>
    </message>
    <message>
        <source>工程正在打开，打开完成后才能导入文件</source>
        <translation>Se está abriendo un proyecto; los archivos se podrán importar cuando termine de abrirse</translation>
    </message>
    <message>
        <source>文件正在导入，导入完成后才能打开工程</source>
        <translation>Se está importando un archivo; los proyectos se podrán abrir cuando termine la importación</translation>
    </message>
</context>
<context>
    <name>HpglReader</name>
    <message>
        <source>Command %1 of the plot file (&quot;%2&quot;) reaches beyond %3 plotter units.</source>
        <translation>El comando %1 del archivo de trazado (&quot;%2&quot;) supera las %3 unidades de plóter.</translation>
    </message>
</context>
<context>
    <name>ImageElementXml</name>
    <message>
        <source>点坐标解析错误</source>
        <translation>No se pueden analizar las coordenadas del punto</translation>
    </message>
</context>
<context>
    <name>JobGate</name>
    <message>
        <source>直线</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polilínea</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>Mapa de bits</translation>
    </message>
    <message>
        <source>彩色图片</source>
        <translation>Imagen en color</translation>
    </message>
    <message>
        <source>3D模型</source>
        <translation>Modelo 3D</translation>
    </message>
    <message>
        <source>DXF图形</source>
        <translation>Dibujo DXF</translation>
    </message>
    <message>
        <source>矢量路径</source>
        <translation>Trazado vectorial</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>%1的%2为%3，超出允许范围 %4 至 %5，无法加工</source>
        <translation>%1: %2 es %3, fuera del rango permitido de %4 a %5; el trabajo no se puede ejecutar</translation>
    </message>
    <message>
        <source>%1的%2为%3，须大于 0 且不超过 %4，无法加工</source>
        <translation>%1: %2 es %3; debe ser mayor que 0 y como máximo %4; el trabajo no se puede ejecutar</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>velocidad (mm/s)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>frecuencia (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>ancho de pulso (ns)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>potencia (%)</translation>
    </message>
    <message>
        <source>最小功率(%)</source>
        <translation>potencia mínima (%)</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>potencia máxima (%)</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>número de pasadas</translation>
    </message>
    <message>
        <source>打点延时(μs)</source>
        <translation>retardo de punto (μs)</translation>
    </message>
    <message>
        <source>电机速度(mm/s)</source>
        <translation>velocidad del motor (mm/s)</translation>
    </message>
    <message>
        <source>填充%1的%2</source>
        <translation>%2 del relleno %1</translation>
    </message>
    <message>
        <source>分辨率(DPI)</source>
        <translation>resolución (DPI)</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>pasadas por capa</translation>
    </message>
    <message>
        <source>步进深度(脉冲)</source>
        <translation>profundidad de paso (pulsos)</translation>
    </message>
    <message>
        <source>%1的Z轴步进为 %2 脉冲，超出板卡可执行的范围（0 至 %3 脉冲），无法加工</source>
        <translation>%1: un paso Z de %2 pulsos está fuera de lo que la tarjeta puede ejecutar (0 a %3 pulsos); el trabajo no se puede ejecutar</translation>
    </message>
    <message>
        <source>%1的Z轴移动共 %2 脉冲，超出板卡可执行的范围（0 至 %3 脉冲），无法加工</source>
        <translation>%1: los movimientos Z suman %2 pulsos, fuera de lo que la tarjeta puede ejecutar (0 a %3 pulsos); el trabajo no se puede ejecutar</translation>
    </message>
    <message>
        <source>%1的Z轴移动共 %2 脉冲，超出Z轴行程 %3 脉冲，无法加工</source>
        <translation>%1: los movimientos Z suman %2 pulsos, más que el recorrido del eje Z de %3 pulsos; el trabajo no se puede ejecutar</translation>
    </message>
    <message>
        <source>%1，位于 %2, %3 mm</source>
        <translation>%1 en %2, %3 mm</translation>
    </message>
    <message>
        <source>对象（%1）</source>
        <translation>Objeto (%1)</translation>
    </message>
    <message>
        <source>第%1个对象（%2）</source>
        <translation>Objeto %1 (%2)</translation>
    </message>
    <message>
        <source>加工盘数为 %1，超出允许范围 1 至 %2，无法加工</source>
        <translation>El número de placas es %1, fuera del rango permitido de 1 a %2; el trabajo no se puede ejecutar</translation>
    </message>
    <message>
        <source>夹具直径为 %1 mm，不是有效的直径，无法加工</source>
        <translation>El diámetro del mandril de %1 mm no es un diámetro válido; el trabajo no se puede ejecutar</translation>
    </message>
    <message>
        <source>标刻次数为 %1，超出允许范围 0 至 %2，无法加工</source>
        <translation>El número de marcados es %1, fuera del rango permitido de 0 a %2; el trabajo no se puede ejecutar</translation>
    </message>
    <message>
        <source>%1生成的数据共 %2 字节，超出板卡一次可接收的 %3 字节，请减少每层雕刻次数或图片尺寸</source>
        <translation>%1 genera %2 bytes de datos, más que los %3 bytes que la tarjeta acepta de una vez; reduzca las pasadas por capa o el tamaño de la imagen</translation>
    </message>
    <message>
        <source>%1为%2，超出允许范围 %3 至 %4</source>
        <translation>%1 es %2, fuera del rango permitido de %3 a %4</translation>
    </message>
    <message>
        <source>%1为%2，须大于 0 且不超过 %3</source>
        <translation>%1 es %2 (debe ser mayor que 0 y como máximo %3)</translation>
    </message>
    <message>
        <source>%1为%2，按设备参数$CF07=%3编码后超出允许范围（须大于 0 且不超过 %4）</source>
        <translation>%1 es %2; codificado con el parámetro del dispositivo $CF07=%3 queda fuera del rango permitido (mayor que 0 y como máximo %4)</translation>
    </message>
    <message>
        <source>%1的%2，无法加工</source>
        <translation>%1: %2; el trabajo no se puede ejecutar</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>Z轴步进为 %1 脉冲，超出板卡可执行的范围（0 至 %2 脉冲）</source>
        <translation>un paso Z de %1 pulsos está fuera de lo que la tarjeta puede ejecutar (0 a %2 pulsos)</translation>
    </message>
    <message>
        <source>Z轴移动共 %1 脉冲，超出板卡可执行的范围（0 至 %2 脉冲）</source>
        <translation>los movimientos Z suman %1 pulsos, fuera de lo que la tarjeta puede ejecutar (0 a %2 pulsos)</translation>
    </message>
    <message>
        <source>Z轴移动共 %1 脉冲，超出Z轴行程 %2 脉冲</source>
        <translation>los movimientos Z suman %1 pulsos, más que el recorrido del eje Z de %2 pulsos</translation>
    </message>
    <message>
        <source>设备参数%1，无法加工</source>
        <translation>Parámetro de la tarjeta %1; el trabajo no se puede ejecutar</translation>
    </message>
    <message>
        <source>另有 %1 个对象的数值也超出允许范围</source>
        <translation>otros %1 objetos también tienen valores fuera del rango permitido</translation>
    </message>
    <message>
        <source>延时(ms)</source>
        <translation>Retardo (ms)</translation>
    </message>
</context>
<context>
    <name>LoadBudget</name>
    <message>
        <source>%1 个文字未绘出：文字轮廓点数合计超过 %2</source>
        <translation>%1 textos sin dibujar: puntos de contorno por encima de %2 en total</translation>
    </message>
    <message>
        <source>%1 个 SHX 文字未绘出或只绘出一部分：笔画合计超过 %2</source>
        <translation>%1 textos SHX sin dibujar o dibujados solo en parte: trazos por encima de %2 en total</translation>
    </message>
    <message>
        <source>%1 张图片未载入：图片像素合计超过 %2</source>
        <translation>%1 imágenes sin cargar: píxeles por encima de %2 en total</translation>
    </message>
    <message>
        <source>%1 个图形未载入轮廓：图纸、矢量文件、阵列和轮廓的点数合计超过 %2</source>
        <translation>%1 formas cargadas sin contorno: puntos de dibujos, archivos vectoriales, matrices y contornos por encima de %2 en total</translation>
    </message>
    <message>
        <source>以下内容超出了一次打开或导入的上限，已保留设置但未载入内容：
%1</source>
        <translation>Lo siguiente superó los límites de una apertura o importación; se conservan sus ajustes, su contenido no se carga:
%1</translation>
    </message>
</context>
<context>
    <name>ModelAlgoManager</name>
    <message>
        <source>点云模型不支持轮廓提取</source>
        <translation>Los modelos de nube de puntos no admiten la extracción de contornos</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>采样点数超出上限</source>
        <translation>El número de puntos de muestreo supera el límite</translation>
    </message>
    <message>
        <source>开始提取: 1 / 4</source>
        <translation>Extracción iniciada: 1 / 4</translation>
    </message>
    <message>
        <source>提取进度: 2 / 4</source>
        <translation>Progreso de extracción: 2 / 4</translation>
    </message>
    <message>
        <source>提取进度: 3 / 4</source>
        <translation>Progreso de extracción: 3 / 4</translation>
    </message>
    <message>
        <source>提取进度: 4 / 4</source>
        <translation>Progreso de extracción: 4 / 4</translation>
    </message>
    <message>
        <source>任务已取消</source>
        <translation>Tarea cancelada</translation>
    </message>
    <message>
        <source>分析模型色彩主成分...</source>
        <translation>Analizando los colores principales del modelo...</translation>
    </message>
    <message>
        <source>自适应采样...</source>
        <translation>Muestreo adaptativo...</translation>
    </message>
    <message>
        <source>提取进度</source>
        <translation>Progreso de extracción</translation>
    </message>
    <message>
        <source>路径生成进度</source>
        <translation>Progreso de generación de trayectorias</translation>
    </message>
</context>
<context>
    <name>ModelColorPalette</name>
    <message>
        <source>模型调色板</source>
        <translation>Paleta del modelo</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ModelFileLoader</name>
    <message>
        <source>Assimp加载失败: %1</source>
        <translation>Error de carga de Assimp: %1</translation>
    </message>
    <message>
        <source>Assimp加载失败: model too large (more than %1 vertices or %2 indices)</source>
        <translation>Error de carga de Assimp: modelo demasiado grande (más de %1 vértices o %2 índices)</translation>
    </message>
</context>
<context>
    <name>ModelRTSTranformationDialog</name>
    <message>
        <source>模型刚体变换</source>
        <translation>Transformación rígida del modelo</translation>
    </message>
    <message>
        <source>缩放X</source>
        <translation>Escala X</translation>
    </message>
    <message>
        <source>缩放Y</source>
        <translation>Escala Y</translation>
    </message>
    <message>
        <source>缩放Z</source>
        <translation>Escala Z</translation>
    </message>
    <message>
        <source>平移X</source>
        <translation>Mover X</translation>
    </message>
    <message>
        <source>平移Y</source>
        <translation>Mover Y</translation>
    </message>
    <message>
        <source>平移Z</source>
        <translation>Mover Z</translation>
    </message>
    <message>
        <source>旋转X</source>
        <translation>Rotar X</translation>
    </message>
    <message>
        <source>旋转Y</source>
        <translation>Rotar Y</translation>
    </message>
    <message>
        <source>旋转Z</source>
        <translation>Rotar Z</translation>
    </message>
    <message>
        <source>尺寸X</source>
        <translation>Tamaño X</translation>
    </message>
    <message>
        <source>尺寸Y</source>
        <translation>Tamaño Y</translation>
    </message>
    <message>
        <source>尺寸Z</source>
        <translation>Tamaño Z</translation>
    </message>
</context>
<context>
    <name>MoveShapeCommand</name>
    <message>
        <source>移动</source>
        <translation>Mover</translation>
    </message>
</context>
<context>
    <name>PictureFileCheck</name>
    <message>
        <source>损坏: 数据块 %1 超出文件末尾</source>
        <translation>Dañado: el bloque %1 sobrepasa el final del archivo</translation>
    </message>
    <message>
        <source>过大: 附加数据块 %1 有 %2 字节</source>
        <translation>Demasiado grande: el bloque auxiliar %1 contiene %2 bytes</translation>
    </message>
    <message>
        <source>过大: 附加数据块 %1 解压后超过 %2 字节</source>
        <translation>Demasiado grande: el bloque auxiliar %1 descomprimido supera %2 bytes</translation>
    </message>
    <message>
        <source>损坏: 数据块过多</source>
        <translation>Dañado: demasiados bloques</translation>
    </message>
    <message>
        <source>过大: 附加数据块合计超过 %1 字节</source>
        <translation>Demasiado grande: los bloques auxiliares superan en conjunto %1 bytes</translation>
    </message>
    <message>
        <source>过大: 附加数据块合计解压后超过 %1 字节</source>
        <translation>Demasiado grande: los bloques auxiliares descomprimidos superan en conjunto %1 bytes</translation>
    </message>
</context>
<context>
    <name>PreviewDirectionSelector</name>
    <message>
        <source>定向90°旋转预览</source>
        <translation>Vista previa en pasos de 90°</translation>
    </message>
    <message>
        <source>记录当前为最近</source>
        <translation>Guardar actual como último</translation>
    </message>
    <message>
        <source>恢复到原始</source>
        <translation>Restaurar original</translation>
    </message>
    <message>
        <source>恢复到最近</source>
        <translation>Restaurar último</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Qt Drawing</source>
        <translation>Qt Drawing</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Error-correction level %1 does not exist</source>
        <translation>El nivel de corrección de errores %1 no existe</translation>
    </message>
    <message>
        <source>QR version %1 does not exist</source>
        <translation>La versión QR %1 no existe</translation>
    </message>
    <message>
        <source>The data does not fit a %1 code at level %2</source>
        <translation>Los datos no caben en un código %1 con el nivel %2</translation>
    </message>
    <message>
        <source>GS1 data must be written as (AI)value: &quot;%1&quot;</source>
        <translation>Los datos GS1 deben escribirse como (AI)valor: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Data Matrix: %1</source>
        <translation>Data Matrix: %1</translation>
    </message>
</context>
<context>
    <name>ReliefReconstructPipeline</name>
    <message>
        <source>任务已取消</source>
        <translation>Tarea cancelada</translation>
    </message>
    <message>
        <source>路径生成进度</source>
        <translation>Progreso de generación de trayectorias</translation>
    </message>
    <message>
        <source>生成完毕</source>
        <translation>Generación completada</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Memoria insuficiente</translation>
    </message>
</context>
<context>
    <name>SVGModel</name>
    <message>
        <source>点数过多: 超过 %1 个点</source>
        <translation>Demasiados puntos: más de %1 puntos</translation>
    </message>
</context>
<context>
    <name>SetItemArrayParamCommand</name>
    <message>
        <source>设置阵列参数</source>
        <translation>Ajustar parámetros de matriz</translation>
    </message>
</context>
<context>
    <name>SlicingSettingsDialog</name>
    <message>
        <source>轮廓提取参数设置</source>
        <translation>Ajustes de extracción de contornos</translation>
    </message>
    <message>
        <source>切片法向量X</source>
        <translation>Normal de corte X</translation>
    </message>
    <message>
        <source>切片法向量Y</source>
        <translation>Normal de corte Y</translation>
    </message>
    <message>
        <source>切片法向量Z</source>
        <translation>Normal de corte Z</translation>
    </message>
    <message>
        <source>层间距</source>
        <translation>Espaciado entre capas</translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation>Escala uniforme</translation>
    </message>
    <message>
        <source>抖动系数</source>
        <translation>Coeficiente de difuminado</translation>
    </message>
    <message>
        <source>层合并阈值</source>
        <translation>Umbral de fusión de capas</translation>
    </message>
    <message>
        <source>0.1~0.0001</source>
        <translation>0.1~0.0001</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5，可增强平行于切片面片的采样效果，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5; mejora el muestreo de las caras paralelas a los cortes; solo modelos con textura (obj, glb, ...)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01，合并相邻稀疏层，减少标刻层数，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01; fusiona capas dispersas adyacentes para reducir el número de capas marcadas; solo modelos con textura (obj, glb, ...)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SnapShotSettingDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>分辨率(宽×高)</source>
        <translation>Resolución (An×Al)</translation>
    </message>
    <message>
        <source> ×</source>
        <translation> ×</translation>
    </message>
    <message>
        <source>     保存格式</source>
        <translation>     Formato</translation>
    </message>
</context>
<context>
    <name>dx_iface</name>
    <message>
        <source>不支持DWG文件，请另存为DXF</source>
        <translation>No se admiten archivos DWG; guarde el dibujo como DXF</translation>
    </message>
    <message>
        <source>不支持的图纸文件类型: %1</source>
        <translation>Tipo de archivo de dibujo no admitido: %1</translation>
    </message>
    <message>
        <source>无法读取DXF文件 %1: %2</source>
        <translation>No se puede leer el archivo DXF %1: %2</translation>
    </message>
    <message>
        <source>DXF文件不存在: %1</source>
        <translation>El archivo DXF no existe: %1</translation>
    </message>
    <message>
        <source>DXF文件为空: %1</source>
        <translation>El archivo DXF está vacío: %1</translation>
    </message>
    <message>
        <source>二进制DXF文件已损坏（第%1字节）</source>
        <translation>El archivo DXF binario está dañado (en el byte %1)</translation>
    </message>
    <message>
        <source>无法读取DXF文件 %1</source>
        <translation>No se puede leer el archivo DXF %1</translation>
    </message>
    <message>
        <source>DXF文件为空</source>
        <translation>El archivo DXF está vacío</translation>
    </message>
    <message>
        <source>无法读取DXF数据</source>
        <translation>No se pueden leer los datos DXF</translation>
    </message>
    <message>
        <source>图纸超过%1个点，其余部分未绘制</source>
        <translation>El dibujo tiene más de %1 puntos; el resto no se dibujó</translation>
    </message>
    <message>
        <source>%1个图元的数据无效，未绘制</source>
        <translation>%1 entidades contienen datos no válidos y no se dibujaron</translation>
    </message>
    <message>
        <source>%1个端点过于密集，未连接</source>
        <translation>%1 puntos finales están demasiado juntos y no se unieron</translation>
    </message>
    <message>
        <source>图纸中没有可绘制的图形: %1</source>
        <translation>El dibujo no contiene nada que se pueda dibujar: %1</translation>
    </message>
</context>
</TS>
