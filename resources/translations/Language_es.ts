<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
    <name>NqProcessBar</name>
    <message>
        <source>NqProcessBar</source>
        <translation>NqProcessBar</translation>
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
</context>
<context>
    <name>MaterialDepotWidget</name>
    <message>
        <source>材料库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消加载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>管理库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从层
新建</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对象参数导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材料名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>厚度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无厚度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>毫米</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加载库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将库另存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>合并库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存更改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前有未保存的更改，是否保存为库文件？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库加载失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库加载失败: %1
是否取消链接该库？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消链接库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>默认项无法重命名！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件缺失，无法重命名！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称不能为空！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不能使用该名称！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称已存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该名称已存在，是否覆盖其内容？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>否</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作失败！请检查文件是否被占用。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件重命名失败！请检查文件是否被占用。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前未选中任何库！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认移除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消加载的库不再由任何设备使用。
您要将其从列表中移除吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择的文件不存在！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保存到库文件：
%1

可能原因：文件被占用或无写入权限。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未命名库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前库中有未保存的内容，是否先保存？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先加载一个有效的库作为基准！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择要合并的库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库合并成功，并已自动加载！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先选择一个描述项！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请补全内容：材料名称不能为空！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请补全内容：标题不能为空！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请补全内容：描述不能为空！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该配置已存在，无需重复添加！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行删除！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定要删除该描述项吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择具体的描述项进行导入！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该配置项没有可分配的参数！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先选中视图中的一个对象！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先选择材料库中的一个描述项！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行参数导入！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对象参数已成功导入到当前选中项！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库文件过大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库文件无法读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不是材料库文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库文件条目数量异常</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MergeDepotWidget</name>
    <message>
        <source>合并库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>如果是相同的名称：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将我的设置替换为新设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保留原位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名新位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名原位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存合并后的库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>