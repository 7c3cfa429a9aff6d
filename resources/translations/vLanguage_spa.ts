<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AdvancedWidget</name>
    <message>
        <source>通道</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>R（红色）</source>
        <translation>R (rojo)</translation>
    </message>
    <message>
        <source>G（绿色）</source>
        <translation>G (verde)</translation>
    </message>
    <message>
        <source>B（蓝色）</source>
        <translation>B (azul)</translation>
    </message>
    <message>
        <source>H（色调）</source>
        <translation>H (tono)</translation>
    </message>
    <message>
        <source>S（饱和度）</source>
        <translation>S (saturación)</translation>
    </message>
    <message>
        <source>V（明度）</source>
        <translation>V (valor)</translation>
    </message>
    <message>
        <source>二值化阈值</source>
        <translation>Umbral de binarización</translation>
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
        <source>【通道选择说明】
1. R通道（红色）：RGB颜色空间的红色分量（0-255），适合红色目标与背景区分；
2. G通道（绿色）：RGB颜色空间的绿色分量（0-255），适合绿色目标与背景区分；
3. B通道（蓝色）：RGB颜色空间的蓝色分量（0-255），适合蓝色目标与背景区分；
4. H通道（色调）：HSV颜色空间的色调分量，代表颜色种类（0-179），不受亮度影响，适合颜色精准匹配；
5. S通道（饱和度）：HSV颜色空间的饱和度分量（0-255），代表颜色鲜艳程度；
6. V通道（明度）：HSV颜色空间的明度分量（0-255），代表颜色明暗程度。
【二值化阈值作用】
阈值范围0-255：所选通道中大于阈值的像素变为255（白色），其余变为0（黑色）。
【视觉识别】
1. 减少噪声干扰；2. 增强目标与背景的对比度；3. 减少计算量；4. 根据光照和背景选择合适的通道和阈值。</source>
        <translation>[Canales]
1. Canal R (rojo): componente rojo de RGB (0-255), separa las piezas rojas del fondo;
2. Canal G (verde): componente verde de RGB (0-255), separa las piezas verdes del fondo;
3. Canal B (azul): componente azul de RGB (0-255), separa las piezas azules del fondo;
4. Canal H (tono): tono de HSV, el tipo de color (0-179), independiente del brillo, para una coincidencia de color precisa;
5. Canal S (saturación): saturación de HSV (0-255), lo vivo que es un color;
6. Canal V (valor): valor de HSV (0-255), lo claro que es un color.
[Umbral de binarización]
Rango 0-255: los píxeles del canal elegido por encima del umbral pasan a 255 (blanco), los demás a 0 (negro).
[Visión]
1. Menos ruido; 2. Más contraste entre pieza y fondo; 3. Menos cálculo; 4. Canal y umbral adaptados a la luz y al fondo.</translation>
    </message>
    <message>
        <source>请选择一个通道</source>
        <translation>Elija un canal</translation>
    </message>
    <message>
        <source>还未截取模版图像</source>
        <translation>Aún no se ha recortado ninguna imagen de plantilla</translation>
    </message>
</context>
<context>
    <name>CameraMirrorCorrection</name>
    <message>
        <source>相机矫正</source>
        <translation>Corrección de cámara</translation>
    </message>
    <message>
        <source>采集图像为空</source>
        <translation>No se capturó ninguna imagen</translation>
    </message>
    <message>
        <source>操作提示：</source>
        <translation>Consejo: </translation>
    </message>
    <message>
        <source>相机标定成功，根据实际需要选择手动矫正或视觉矫正</source>
        <translation>Cámara calibrada. Elija corrección manual o visual según sea necesario</translation>
    </message>
    <message>
        <source>相机矫正失败，请重新矫正</source>
        <translation>Error en la corrección de cámara; vuelva a corregir</translation>
    </message>
    <message>
        <source>按预览按钮进行采集图像，当前采集进度: %1 / %2</source>
        <translation>Pulse Vista previa para tomar imágenes; progreso: %1 / %2</translation>
    </message>
    <message>
        <source>正在计算矫正参数，请稍等</source>
        <translation>Calculando los parámetros de corrección, espere</translation>
    </message>
    <message>
        <source>相机矫正参数完成</source>
        <translation>Parámetros de corrección de cámara listos</translation>
    </message>
    <message>
        <source>标定文件中未找到reprojection_error字段</source>
        <translation>El archivo de calibración no tiene el campo reprojection_error</translation>
    </message>
    <message>
        <source>读取标定文件异常</source>
        <translation>Error al leer el archivo de calibración</translation>
    </message>
    <message>
        <source>当前重投影误差为: %1 像素</source>
        <translation>Error de reproyección actual: %1 píxeles</translation>
    </message>
    <message>
        <source>第%1张</source>
        <translation>Toma %1</translation>
    </message>
    <message>
        <source>标定成功，准备好一张纸，在纸上绘制九个圆</source>
        <translation>Calibrado. Prepare una hoja de papel y marque en ella nueve círculos</translation>
    </message>
    <message>
        <source>提示：</source>
        <translation>Nota: </translation>
    </message>
    <message>
        <source>相机标定成功，接下来进行幅面校正。如果进行过幅面校正，可跳过该步骤</source>
        <translation>Cámara calibrada. A continuación se corrige el área de trabajo; omítalo si ya se hizo antes</translation>
    </message>
    <message>
        <source>标定成功，再对标定板采集一张图像，进行幅面矫正</source>
        <translation>Calibrado. Tome una imagen más de la placa para la corrección del área de trabajo</translation>
    </message>
    <message>
        <source>未检测到角点</source>
        <translation>No se encontraron esquinas de la placa</translation>
    </message>
    <message>
        <source>矫正失败，注意光线影响，可重新执行</source>
        <translation>Error en la corrección. Tenga en cuenta la iluminación e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>注：</source>
        <translation>Nota: </translation>
    </message>
    <message>
        <source>矫正失败</source>
        <translation>Error en la corrección</translation>
    </message>
    <message>
        <source>矫正完成</source>
        <translation>Corrección terminada</translation>
    </message>
    <message>
        <source>幅面矫正成功，准备好一张纸，进行振镜矫正</source>
        <translation>Área de trabajo corregida. Prepare una hoja de papel para la corrección del galvo</translation>
    </message>
    <message>
        <source>矫正完成,注意图像是否正常，可以关闭此页面</source>
        <translation>Corrección terminada. Compruebe que la imagen se vea bien; puede cerrar esta página</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>No se encontró ninguna cámara</translation>
    </message>
    <message>
        <source>相机校正</source>
        <translation>Calibración de cámara</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Luz roja</translation>
    </message>
    <message>
        <source>幅面校正</source>
        <translation>Corrección del área de trabajo</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Luz de relleno</translation>
    </message>
    <message>
        <source>使能补光灯</source>
        <translation>Activar luz de relleno</translation>
    </message>
    <message>
        <source>开启补光灯</source>
        <translation>Luz de relleno encendida</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>加工功率</source>
        <translation>Potencia de marcado</translation>
    </message>
    <message>
        <source>  %</source>
        <translation>  %</translation>
    </message>
    <message>
        <source>加工速度</source>
        <translation>Velocidad de marcado</translation>
    </message>
    <message>
        <source>（mm/s）</source>
        <translation>(mm/s)</translation>
    </message>
    <message>
        <source>重新矫正相机</source>
        <translation>Recalibrar cámara</translation>
    </message>
    <message>
        <source>手动矫正</source>
        <translation>Corrección manual</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Corrección visual</translation>
    </message>
    <message>
        <source>上一张</source>
        <translation>Toma anterior</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>80</source>
        <translation>80</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>发送九个圆</source>
        <translation>Enviar nueve círculos</translation>
    </message>
    <message>
        <source>抓取图像</source>
        <translation>Capturar imagen</translation>
    </message>
    <message>
        <source>自动矫正</source>
        <translation>Corrección automática</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>进行振镜校正</source>
        <translation>Corrección del galvo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Source Image Size</source>
        <translation>Tamaño de la imagen de origen</translation>
    </message>
    <message>
        <source>单次识别最大匹配个数阈值，规则：
- 单张图片触发一次识别流程时，系统最多识别并输出该数量的目标
- 当识别到的目标数量达到该阈值后，立即停止识别剩余目标（即使图片中还有未识别的目标）
- 参数范围：1~∞</source>
        <translation>Máximo de piezas en una búsqueda:
- una búsqueda en una imagen indica como máximo este número de piezas
- la búsqueda se detiene al encontrar este número (aunque haya más en la imagen)
- rango: 1~∞</translation>
    </message>
    <message>
        <source>最低匹配分数，规则：
- 识别分数 ≥ 此值 → 判定为有效识别（保留结果）
- 识别分数 ＜ 此值 → 判定为无效识别（过滤/无法识别）
- 参数范围：0~99</source>
        <translation>Puntuación mínima de coincidencia:
- puntuación ≥ este valor → aceptada
- puntuación &lt; este valor → rechazada
- rango: 0~99</translation>
    </message>
    <message>
        <source>匹配结果重叠比率阈值（IOU阈值），规则：
- 重叠面积占单个匹配框面积的比例，过滤模板匹配中的重复/重叠匹配结果，避免同一目标被多次识别
- 参数范围：（0% ~ 100%），推荐取值（1%~20%）</source>
        <translation>Relación de solapamiento de resultados (umbral IoU):
- proporción de área solapada; elimina detecciones repetidas o solapadas para que cada pieza se indique una sola vez
- rango: (0% ~ 100%), recomendado (1%~20%)</translation>
    </message>
    <message>
        <source>模板匹配缺陷容忍差异比率，规则：
- 待检测区域与模板的像素差异面积占比 ≤ 此值 → 即使样品有缺角等小缺陷，仍判定为合格
- 差异面积占比 ＞ 此值 → 判定为缺陷（不合格），无法通过模板识别筛选
- 参数范围：（0% ~ 100%），推荐取值（1%~10%）</source>
        <translation>Relación de defectos tolerada:
- proporción de píxeles distintos ≤ este valor → una pieza con pequeños defectos sigue siendo válida
- proporción superior a este valor → la pieza se considera defectuosa y no se indica
- rango: (0% ~ 100%), recomendado (1%~10%)</translation>
    </message>
    <message>
        <source>视觉定位</source>
        <translation>Posicionamiento por visión</translation>
    </message>
    <message>
        <source>坐标：-1,-1</source>
        <translation>Posición: -1,-1</translation>
    </message>
    <message>
        <source>灰度值：-</source>
        <translation>Valor de gris: -</translation>
    </message>
    <message>
        <source>坐标：%1,%2</source>
        <translation>Posición: %1,%2</translation>
    </message>
    <message>
        <source>灰度值：%1</source>
        <translation>Valor de gris: %1</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>坐标:</source>
        <translation>Coordenadas:</translation>
    </message>
    <message>
        <source>灰度值:</source>
        <translation>Valor de gris:</translation>
    </message>
    <message>
        <source>Source Image Size：%1 x %2</source>
        <translation>Tamaño de la imagen de origen: %1 x %2</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>No se encontró ninguna cámara</translation>
    </message>
    <message>
        <source>正在打开相机，请稍等</source>
        <translation>Abriendo la cámara, espere</translation>
    </message>
    <message>
        <source>请选择一个通道</source>
        <translation>Elija un canal</translation>
    </message>
    <message>
        <source>还未训练模版</source>
        <translation>Aún no se ha entrenado ninguna plantilla</translation>
    </message>
    <message>
        <source>相机未标定，请先完成相机标定</source>
        <translation>La cámara no está calibrada; calíbrela primero</translation>
    </message>
    <message>
        <source>未获取到匹配图像</source>
        <translation>No se obtuvo ninguna imagen para comparar</translation>
    </message>
    <message>
        <source>未检测到有效样品</source>
        <translation>No se encontró ninguna pieza válida</translation>
    </message>
    <message>
        <source>位置%1: (%2, %3), 角度: %4°, 分数: %5</source>
        <translation>Posición %1: (%2, %3), ángulo: %4°, puntuación: %5</translation>
    </message>
    <message>
        <source>相机打开失败，请检查相机连接或电源</source>
        <translation>No se pudo abrir la cámara; compruebe su conexión y alimentación</translation>
    </message>
    <message>
        <source>相机比例参数无效，请先完成相机标定</source>
        <translation>La escala de la cámara no es válida; calibre primero la cámara</translation>
    </message>
    <message>
        <source>请先点击自动生成掩码</source>
        <translation>Genere primero una máscara automáticamente</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>还未截取模版图像!</source>
        <translation>¡Aún no se ha recortado ninguna imagen de plantilla!</translation>
    </message>
    <message>
        <source>创建保存目录失败，请检查桌面权限</source>
        <translation>No se puede crear la carpeta; compruebe los permisos del escritorio</translation>
    </message>
    <message>
        <source>源图像为空，请先取图或加载图像</source>
        <translation>La imagen de origen está vacía; tome o cargue primero una imagen</translation>
    </message>
    <message>
        <source>模板图像为空，请先截取ROI模板</source>
        <translation>La imagen de plantilla está vacía; recorte primero una región de plantilla</translation>
    </message>
    <message>
        <source>保存成功！
文件已保存到：%1</source>
        <translation>¡Guardado!
Archivos guardados en: %1</translation>
    </message>
    <message>
        <source>源图像保存失败
</source>
        <translation>No se pudo guardar la imagen de origen
</translation>
    </message>
    <message>
        <source>模板图像保存失败
</source>
        <translation>No se pudo guardar la imagen de plantilla
</translation>
    </message>
    <message>
        <source>还未截取模版图像</source>
        <translation>Aún no se ha recortado ninguna imagen de plantilla</translation>
    </message>
    <message>
        <source>模板图像转换失败</source>
        <translation>No se pudo convertir la imagen de plantilla</translation>
    </message>
    <message>
        <source>边缘模板训练失败</source>
        <translation>Error al entrenar la plantilla de bordes</translation>
    </message>
    <message>
        <source>边缘模板训练成功</source>
        <translation>Plantilla de bordes entrenada</translation>
    </message>
    <message>
        <source>训练模版失败</source>
        <translation>Error al entrenar la plantilla</translation>
    </message>
    <message>
        <source>训练模版成功</source>
        <translation>Plantilla entrenada</translation>
    </message>
    <message>
        <source>尚未成功训练模版，无法保存！
请先截取ROI并点击【训练模版】。</source>
        <translation>No se ha entrenado ninguna plantilla; ¡no hay nada que guardar!
Recorte una región y pulse primero [Entrenar plantilla].</translation>
    </message>
    <message>
        <source>保存模板文件</source>
        <translation>Guardar archivo de plantilla</translation>
    </message>
    <message>
        <source>模板文件 (*.lmt)</source>
        <translation>Archivos de plantilla (*.lmt)</translation>
    </message>
    <message>
        <source>从训练快照裁剪模版失败，请重新训练。</source>
        <translation>No se pudo recortar la plantilla de la imagen de entrenamiento; vuelva a entrenar.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法打开文件进行写入!</source>
        <translation>¡No se puede abrir el archivo para escritura!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>图像编码失败，保存不完整！</source>
        <translation>No se pudo codificar una imagen; ¡el archivo no se guardó!</translation>
    </message>
    <message>
        <source>模板保存成功（含训练时原图+ROI）</source>
        <translation>Plantilla guardada (con la imagen de entrenamiento y la región)</translation>
    </message>
    <message>
        <source>选择模板文件</source>
        <translation>Elegir archivo de plantilla</translation>
    </message>
    <message>
        <source>无法打开模版文件!</source>
        <translation>¡No se puede abrir el archivo de plantilla!</translation>
    </message>
    <message>
        <source>不是有效的模版文件：%1</source>
        <translation>No es un archivo de plantilla válido: %1</translation>
    </message>
    <message>
        <source>该模板未保存原图，无法精确还原ROI位置，请重新取图并框选ROI。</source>
        <translation>Esta plantilla no tiene imagen de origen, por lo que su región no se puede restaurar; tome una imagen y vuelva a dibujar la región.</translation>
    </message>
    <message>
        <source>模板加载成功，请检查ROI和预览图，确认无误后点击【训练模板】。</source>
        <translation>Plantilla cargada. Compruebe la región y la vista previa y pulse [Entrenar plantilla].</translation>
    </message>
    <message>
        <source>还未添加源图像</source>
        <translation>Aún no hay imagen de origen</translation>
    </message>
    <message>
        <source>图像转换失败</source>
        <translation>Error al convertir la imagen</translation>
    </message>
    <message>
        <source>未识别到内容</source>
        <translation>No se reconoció nada</translation>
    </message>
    <message>
        <source>源图像不存在：%1</source>
        <translation>Falta la imagen de origen: %1</translation>
    </message>
    <message>
        <source>模板图像不存在：%1</source>
        <translation>Falta la imagen de plantilla: %1</translation>
    </message>
    <message>
        <source>模板图像加载失败</source>
        <translation>No se pudo cargar la imagen de plantilla</translation>
    </message>
    <message>
        <source>源图像加载失败</source>
        <translation>No se pudo cargar la imagen de origen</translation>
    </message>
    <message>
        <source>边缘匹配未识别到内容</source>
        <translation>La coincidencia de bordes no encontró nada</translation>
    </message>
    <message>
        <source>NCC未识别到内容</source>
        <translation>La coincidencia NCC no encontró nada</translation>
    </message>
    <message>
        <source>边缘模版匹配结果:</source>
        <translation>Resultados de coincidencia de bordes:</translation>
    </message>
    <message>
        <source>NCC模版匹配结果:</source>
        <translation>Resultados de coincidencia NCC:</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>相机</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>匹配分数：</source>
        <translation>Puntuación de coincidencia:</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>自动掩码</source>
        <translation>Máscara automática</translation>
    </message>
    <message>
        <source>差异比率:</source>
        <translation>Relación de defectos:</translation>
    </message>
    <message>
        <source>重叠比率：</source>
        <translation>Relación de solapamiento:</translation>
    </message>
    <message>
        <source>手动修正掩码</source>
        <translation>Corregir máscara</translation>
    </message>
    <message>
        <source>匹配个数：</source>
        <translation>Número de coincidencias:</translation>
    </message>
    <message>
        <source>匹配方法</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>NCC模版匹配</source>
        <translation>Coincidencia de plantilla NCC</translation>
    </message>
    <message>
        <source>边缘特征模版匹配</source>
        <translation>Coincidencia por rasgos de bordes</translation>
    </message>
    <message>
        <source>灰度图</source>
        <translation>Imagen en gris</translation>
    </message>
    <message>
        <source>保存模版</source>
        <translation>Guardar plantilla</translation>
    </message>
    <message>
        <source>取图</source>
        <translation>Tomar imagen</translation>
    </message>
    <message>
        <source>读取模版</source>
        <translation>Leer plantilla</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>训练模版</source>
        <translation>Entrenar plantilla</translation>
    </message>
    <message>
        <source>截取模版</source>
        <translation>Recortar plantilla</translation>
    </message>
    <message>
        <source>保存源图像和模版图像</source>
        <translation>Guardar imágenes de origen y de plantilla</translation>
    </message>
    <message>
        <source>测试边缘模版匹配算法</source>
        <translation>Probar coincidencia de bordes</translation>
    </message>
    <message>
        <source>查看最佳边缘点集</source>
        <translation>Ver mejores puntos de borde</translation>
    </message>
    <message>
        <source>金字塔模板匹配</source>
        <translation>Coincidencia de plantilla piramidal</translation>
    </message>
    <message>
        <source>ORB 特征点匹配</source>
        <translation>Coincidencia de rasgos ORB</translation>
    </message>
    <message>
        <source>特征点模式融合匹配</source>
        <translation>Coincidencia de rasgos combinada</translation>
    </message>
    <message>
        <source>轮廓检测</source>
        <translation>Detección de contornos</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>清空日志</source>
        <translation>Borrar registro</translation>
    </message>
    <message>
        <source>截取类型</source>
        <translation>Tipo de región</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>MaskEditorDialog</name>
    <message>
        <source>手动修正掩码（左键拖拽添加（白色）- 右键拖拽擦除（黑色））</source>
        <translation>Corregir máscara a mano (arrastrar con el botón izquierdo añade blanco, con el derecho borra a negro)</translation>
    </message>
    <message>
        <source>左键拖拽添加（白色）
右键拖拽擦除（黑色）</source>
        <translation>Arrastrar con el botón izquierdo añade (blanco)
Arrastrar con el derecho borra (negro)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MirrorParamWidget</name>
    <message>
        <source>标刻测试图形3*3</source>
        <translation>Patrón de prueba 3×3</translation>
    </message>
    <message>
        <source>设置振镜参数</source>
        <translation>Ajustar parámetros del galvo</translation>
    </message>
    <message>
        <source>XY交换</source>
        <translation>Permutar XY</translation>
    </message>
    <message>
        <source>X反向</source>
        <translation>Invertir X</translation>
    </message>
    <message>
        <source>Y反向</source>
        <translation>Invertir Y</translation>
    </message>
    <message>
        <source>标刻图形大小</source>
        <translation>Tamaño del patrón</translation>
    </message>
    <message>
        <source>标刻测试图形</source>
        <translation>Marcar patrón de prueba</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>场镜大小格式有误</source>
        <translation>El tamaño de la lente de campo tiene un formato incorrecto</translation>
    </message>
</context>
<context>
    <name>MyLabel</name>
    <message>
        <source>Source Image Size：</source>
        <translation>Tamaño de la imagen de origen: </translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法加载图像文件</source>
        <translation>No se puede cargar el archivo de imagen</translation>
    </message>
    <message>
        <source>还未添加源图像</source>
        <translation>Aún no hay imagen de origen</translation>
    </message>
    <message>
        <source>坐标：</source>
        <translation>Posición: </translation>
    </message>
    <message>
        <source>灰度值：%1</source>
        <translation>Valor de gris: %1</translation>
    </message>
</context>
<context>
    <name>NinePointsCorrection</name>
    <message>
        <source>还未加载标定图像</source>
        <translation>Aún no se ha cargado ninguna imagen de calibración</translation>
    </message>
    <message>
        <source>识别不足81个圆</source>
        <translation>Se reconocieron menos de 81 círculos</translation>
    </message>
    <message>
        <source>识别不足%1个圆</source>
        <translation>Se reconocieron menos de %1 círculos</translation>
    </message>
    <message>
        <source>不是9个圆</source>
        <translation>No son 9 círculos</translation>
    </message>
</context>
<context>
    <name>USBCameraWidget</name>
    <message>
        <source>USB相机</source>
        <translation>Cámara USB</translation>
    </message>
    <message>
        <source>当前状态：</source>
        <translation>Estado: </translation>
    </message>
    <message>
        <source>操作提示：</source>
        <translation>Consejo: </translation>
    </message>
    <message>
        <source>开启相机</source>
        <translation>Iniciar cámara</translation>
    </message>
    <message>
        <source>停止相机</source>
        <translation>Detener cámara</translation>
    </message>
    <message>
        <source>采集一帧图像</source>
        <translation>Capturar fotograma</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <source>翻转角度</source>
        <translation>Ángulo de volteo</translation>
    </message>
    <message>
        <source>相机就绪</source>
        <translation>Cámara lista</translation>
    </message>
    <message>
        <source>标定完毕，请启动相机</source>
        <translation>Calibrado; inicie la cámara</translation>
    </message>
    <message>
        <source>相机不可用</source>
        <translation>Cámara no disponible</translation>
    </message>
    <message>
        <source>请先完成标定后启动相机</source>
        <translation>Calibre primero y luego inicie la cámara</translation>
    </message>
    <message>
        <source>相机挂起</source>
        <translation>Cámara suspendida</translation>
    </message>
    <message>
        <source>ROI编辑完毕后相机重连</source>
        <translation>La cámara se reconecta tras editar la ROI</translation>
    </message>
    <message>
        <source>相机断开</source>
        <translation>Cámara desconectada</translation>
    </message>
    <message>
        <source>点击相机启动可使相机</source>
        <translation>Haga clic en Iniciar cámara para usar la cámara</translation>
    </message>
    <message>
        <source>相机运行中</source>
        <translation>Cámara en funcionamiento</translation>
    </message>
    <message>
        <source>可以截图，可以停止</source>
        <translation>Puede capturar fotogramas o detener</translation>
    </message>
    <message>
        <source>当前图像为空</source>
        <translation>Aún no hay fotograma</translation>
    </message>
    <message>
        <source>图像目录创建失败</source>
        <translation>No se puede crear la carpeta de imágenes</translation>
    </message>
    <message>
        <source>图像保存失败：</source>
        <translation>No se puede guardar el fotograma: </translation>
    </message>
</context>
<context>
    <name>VisCorAdvanceParamWidget</name>
    <message>
        <source>高斯模糊：</source>
        <translation>Desenfoque gaussiano:</translation>
    </message>
    <message>
        <source>自适应阈值：</source>
        <translation>Umbral adaptativo:</translation>
    </message>
    <message>
        <source>开运算：</source>
        <translation>Apertura:</translation>
    </message>
    <message>
        <source>闭运算：</source>
        <translation>Cierre:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>高级参数设置</source>
        <translation>Parámetros avanzados</translation>
    </message>
</context>
<context>
    <name>VisualCorrection</name>
    <message>
        <source>视觉矫正</source>
        <translation>Corrección visual</translation>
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
        <source>校正范围：</source>
        <translation>Rango de corrección:</translation>
    </message>
    <message>
        <source>点数：</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>设置振镜参数</source>
        <translation>Ajustar parámetros del galvo</translation>
    </message>
    <message>
        <source>刷新图像</source>
        <translation>Actualizar imagen</translation>
    </message>
    <message>
        <source>工作区校正</source>
        <translation>Corrección del área de trabajo</translation>
    </message>
    <message>
        <source>多点矫正</source>
        <translation>Corrección multipunto</translation>
    </message>
    <message>
        <source>标刻校正后的矩形</source>
        <translation>Marcar el rectángulo corregido</translation>
    </message>
    <message>
        <source>校正方式</source>
        <translation>Método de corrección</translation>
    </message>
    <message>
        <source>手动点击</source>
        <translation>Clic manual</translation>
    </message>
    <message>
        <source>手动测量</source>
        <translation>Medición manual</translation>
    </message>
    <message>
        <source>视觉识别</source>
        <translation>Reconocimiento visual</translation>
    </message>
    <message>
        <source>图像旋转</source>
        <translation>Rotación de imagen</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Reconocimiento automático</translation>
    </message>
    <message>
        <source>圆标记尺寸</source>
        <translation>Tamaño de la marca circular</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>标刻测试图案（圆形）</source>
        <translation>Marcar patrón de prueba (círculos)</translation>
    </message>
    <message>
        <source>视觉测量</source>
        <translation>Medición por visión</translation>
    </message>
    <message>
        <source>标刻校正后的圆</source>
        <translation>Marcar los círculos corregidos</translation>
    </message>
    <message>
        <source>标刻测试矩形</source>
        <translation>Marcar rectángulo de prueba</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>保存一张图像</source>
        <translation>Guardar una imagen</translation>
    </message>
    <message>
        <source>切换到手动设置</source>
        <translation>Cambiar a ajuste manual</translation>
    </message>
    <message>
        <source>旋转图像</source>
        <translation>Rotar imagen</translation>
    </message>
    <message>
        <source>设置参数</source>
        <translation>Ajustar parámetros</translation>
    </message>
    <message>
        <source>切换回正常模式</source>
        <translation>Volver al modo normal</translation>
    </message>
    <message>
        <source>显示当前设置的参数</source>
        <translation>Mostrar los parámetros actuales</translation>
    </message>
    <message>
        <source>导入九点数据</source>
        <translation>Importar datos de nueve puntos</translation>
    </message>
    <message>
        <source>导入多点数据</source>
        <translation>Importar datos multipunto</translation>
    </message>
    <message>
        <source>打开指定参数文件</source>
        <translation>Abrir un archivo de parámetros</translation>
    </message>
    <message>
        <source>保存参数到文件</source>
        <translation>Guardar parámetros en un archivo</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>场镜大小格式有误</source>
        <translation>El tamaño de la lente de campo no es válido</translation>
    </message>
    <message>
        <source>还未进行初次校正</source>
        <translation>Aún no hay primera corrección</translation>
    </message>
    <message>
        <source>九点校验成功</source>
        <translation>Corrección de nueve puntos correcta</translation>
    </message>
    <message>
        <source>九点校验失败</source>
        <translation>Error en la corrección de nueve puntos</translation>
    </message>
    <message>
        <source>点%1坐标格式错误，请输入有效数字</source>
        <translation>Las coordenadas del punto %1 no son válidas; introduzca un número</translation>
    </message>
    <message>
        <source>手动测量不足九个点</source>
        <translation>Menos de nueve puntos medidos</translation>
    </message>
    <message>
        <source>点数请先选择为3x3</source>
        <translation>Ajuste primero el número de puntos a 3x3</translation>
    </message>
    <message>
        <source>还未进行二次校正</source>
        <translation>Aún no hay segunda corrección</translation>
    </message>
    <message>
        <source>还未进行多次校正</source>
        <translation>Aún no hay corrección repetida</translation>
    </message>
    <message>
        <source>保存校正参数</source>
        <translation>Guardar parámetros de corrección</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>参数保存成功！
文件: </source>
        <translation>Parámetros guardados.
Archivo: </translation>
    </message>
    <message>
        <source>参数保存失败！</source>
        <translation>Error al guardar los parámetros.</translation>
    </message>
    <message>
        <source>选择校正参数文件</source>
        <translation>Elegir un archivo de parámetros de corrección</translation>
    </message>
    <message>
        <source>参数加载失败！</source>
        <translation>Error al cargar los parámetros.</translation>
    </message>
    <message>
        <source>参数加载并发送成功！</source>
        <translation>Parámetros cargados y enviados.</translation>
    </message>
    <message>
        <source>参数已加载，没有可发送的多次校正参数</source>
        <translation>Parámetros cargados; no hay corrección repetida que enviar.</translation>
    </message>
    <message>
        <source>选择九点坐标文件</source>
        <translation>Elegir el archivo de coordenadas de nueve puntos</translation>
    </message>
    <message>
        <source>导入失败！文件中有效点数为 %1，需要正好9个点。</source>
        <translation>Error al importar: el archivo contiene %1 puntos válidos; se necesitan exactamente 9.</translation>
    </message>
    <message>
        <source>导入九点数据文件成功</source>
        <translation>Archivo de datos de nueve puntos importado</translation>
    </message>
    <message>
        <source>选择多点坐标文件</source>
        <translation>Elegir el archivo de coordenadas multipunto</translation>
    </message>
    <message>
        <source>文本文件 (*.txt);;所有文件 (*.*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>导入多点数据文件成功</source>
        <translation>Archivo de datos multipunto importado</translation>
    </message>
    <message>
        <source>导入完成，但点数为 %1，非标准的25/49/81，请确认文件是否正确</source>
        <translation>Importado, pero el número de puntos %1 no es 25, 49 ni 81; compruebe el archivo</translation>
    </message>
    <message>
        <source>还未进行九点校正</source>
        <translation>Aún no hay corrección de nueve puntos</translation>
    </message>
    <message>
        <source>手动点击不足九个点</source>
        <translation>Menos de nueve puntos pulsados</translation>
    </message>
    <message>
        <source>二次九点校验成功</source>
        <translation>Segunda corrección de nueve puntos correcta</translation>
    </message>
    <message>
        <source>标记点不足%1个点</source>
        <translation>Menos de %1 puntos marcados</translation>
    </message>
    <message>
        <source>多点校验成功</source>
        <translation>Corrección multipunto correcta</translation>
    </message>
    <message>
        <source>幅面矫正参数无效，请先进行幅面矫正！</source>
        <translation>Los parámetros de corrección del área de trabajo no son válidos; ¡corrija primero el área de trabajo!</translation>
    </message>
    <message>
        <source>手动点击不足81个点</source>
        <translation>Menos de 81 puntos pulsados</translation>
    </message>
    <message>
        <source>手动点击不足49个点</source>
        <translation>Menos de 49 puntos pulsados</translation>
    </message>
    <message>
        <source>手动点击不足25个点</source>
        <translation>Menos de 25 puntos pulsados</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>No se encontró ninguna cámara</translation>
    </message>
    <message>
        <source>正在打开相机，请稍等</source>
        <translation>Abriendo la cámara, espere</translation>
    </message>
    <message>
        <source>识别不足九个点</source>
        <translation>Se reconocieron menos de nueve puntos</translation>
    </message>
    <message>
        <source>识别不足81个圆</source>
        <translation>Se reconocieron menos de 81 círculos</translation>
    </message>
    <message>
        <source>识别不足49个圆</source>
        <translation>Se reconocieron menos de 49 círculos</translation>
    </message>
    <message>
        <source>识别不足25个圆</source>
        <translation>Se reconocieron menos de 25 círculos</translation>
    </message>
    <message>
        <source>9点视觉测量成功</source>
        <translation>Medición por visión de nueve puntos correcta</translation>
    </message>
    <message>
        <source>81点视觉测量成功</source>
        <translation>Medición por visión de 81 puntos correcta</translation>
    </message>
    <message>
        <source>49点视觉测量成功</source>
        <translation>Medición por visión de 49 puntos correcta</translation>
    </message>
    <message>
        <source>25点视觉测量成功</source>
        <translation>Medición por visión de 25 puntos correcta</translation>
    </message>
    <message>
        <source>请先选择两个点</source>
        <translation>Seleccione primero dos puntos</translation>
    </message>
    <message>
        <source>没有可旋转的图像</source>
        <translation>No hay ninguna imagen que rotar</translation>
    </message>
    <message>
        <source>选择旋转方式</source>
        <translation>Elegir la rotación</translation>
    </message>
    <message>
        <source>请选择旋转方式：</source>
        <translation>Elija cómo rotar:</translation>
    </message>
    <message>
        <source>使两点连线水平</source>
        <translation>Poner horizontal la línea entre los dos puntos</translation>
    </message>
    <message>
        <source>使两点连线垂直</source>
        <translation>Poner vertical la línea entre los dos puntos</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>工作区域校正成功</source>
        <translation>Corrección del área de trabajo correcta</translation>
    </message>
    <message>
        <source>工作区域校正失败，请重新矫正</source>
        <translation>Error en la corrección del área de trabajo; vuelva a corregir</translation>
    </message>
    <message>
        <source>当前没有图像可保存</source>
        <translation>No hay ninguna imagen que guardar</translation>
    </message>
    <message>
        <source>无法创建文件夹: </source>
        <translation>No se puede crear la carpeta: </translation>
    </message>
    <message>
        <source>原图保存失败; </source>
        <translation>Imagen original no guardada; </translation>
    </message>
    <message>
        <source>无法获取视频处理线程; </source>
        <translation>No se puede obtener el hilo de procesamiento de vídeo; </translation>
    </message>
    <message>
        <source>校正后图像为空; </source>
        <translation>Imagen corregida vacía; </translation>
    </message>
    <message>
        <source>校正图保存失败; </source>
        <translation>Imagen corregida no guardada; </translation>
    </message>
    <message>
        <source>图像保存成功！
路径: %1</source>
        <translation>¡Imágenes guardadas!
Ruta: %1</translation>
    </message>
    <message>
        <source>保存过程出错: </source>
        <translation>Error al guardar: </translation>
    </message>
</context>
</TS>
