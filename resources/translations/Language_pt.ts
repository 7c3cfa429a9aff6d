<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>MarkSettingsWidget</name>
    <message>
        <source>暂停</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Retomar</translation>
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
        <translation>Parar</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>预估时间：</source>
        <translation>Tempo estimado:</translation>
    </message>
    <message>
        <source>计时时间：</source>
        <translation>Tempo decorrido:</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>Marcação em lote</translation>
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
        <translation>Esteira em movimento...</translation>
    </message>
    <message>
        <source>StelvinWidget</source>
        <translation>StelvinWidget</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>添加对象</source>
        <translation>Adicionar objeto</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Refazer</translation>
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
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polilinha</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Retângulo arredondado</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Texto fixo</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>矢量图</source>
        <translation>Gráfico vetorial</translation>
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
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>原始大小</source>
        <translation>Tamanho original</translation>
    </message>
    <message>
        <source>显示标尺</source>
        <translation>Mostrar réguas</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Mostrar grade</translation>
    </message>
    <message>
        <source>显示辅助线</source>
        <translation>Mostrar guias</translation>
    </message>
    <message>
        <source>矫正</source>
        <translation>Correção</translation>
    </message>
    <message>
        <source>激光器</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Portas</translation>
    </message>
    <message>
        <source>网络通讯</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>串口通信</source>
        <translation>Porta serial</translation>
    </message>
    <message>
        <source>喷码参数</source>
        <translation>Parâmetros de codificação</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Configurações do sistema</translation>
    </message>
    <message>
        <source>升级固件</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>设备配置</source>
        <translation>Configuração do equipamento</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Restaurar padrões de fábrica</translation>
    </message>
    <message>
        <source>材料测试</source>
        <translation>Teste de material</translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation>Exportar registros</translation>
    </message>
    <message>
        <source>矫正偏移</source>
        <translation>Corrigir deslocamento</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinês</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>葡萄牙</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>西班牙</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>标刻设置</source>
        <translation>Marcação</translation>
    </message>
    <message>
        <source>对象列表</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>材料库</source>
        <translation>Materiais</translation>
    </message>
    <message>
        <source>发送预览数据</source>
        <translation>Enviar pré-visualização</translation>
    </message>
    <message>
        <source>预览(F1)</source>
        <translation>Pré-visualizar (F1)</translation>
    </message>
    <message>
        <source>生成加工数据</source>
        <translation>Gerar trabalho</translation>
    </message>
    <message>
        <source>开始加工(F2)</source>
        <translation>Marcar (F2)</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>没有对象被选取</source>
        <translation>Nenhum objeto selecionado</translation>
    </message>
    <message>
        <source>坐标</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>网格:关</source>
        <translation>Grade: não</translation>
    </message>
    <message>
        <source>辅助线:关</source>
        <translation>Guias: não</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>对象被选取</source>
        <translation>Objeto selecionado</translation>
    </message>
    <message>
        <source>坐标: (%1, %2)</source>
        <translation>Posição: (%1, %2)</translation>
    </message>
    <message>
        <source>网格: 开</source>
        <translation>Grade: sim</translation>
    </message>
    <message>
        <source>网格: 关</source>
        <translation>Grade: não</translation>
    </message>
    <message>
        <source>辅助线: 开</source>
        <translation>Guias: sim</translation>
    </message>
    <message>
        <source>辅助线: 关</source>
        <translation>Guias: não</translation>
    </message>
    <message>
        <source>矫正偏移设置</source>
        <translation>Correção de deslocamento</translation>
    </message>
    <message>
        <source>毫米 (mm)</source>
        <translation>Milímetros (mm)</translation>
    </message>
    <message>
        <source>像素 (px)</source>
        <translation>Pixels (px)</translation>
    </message>
    <message>
        <source>X 方向偏移:</source>
        <translation>Deslocamento X:</translation>
    </message>
    <message>
        <source>Y 方向偏移:</source>
        <translation>Deslocamento Y:</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Unidade:</translation>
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
        <translation>Inglês</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>语言切换</source>
        <translation>Mudar idioma</translation>
    </message>
    <message>
        <source>确定要切换到 %1 吗？
应用将在重启后使用新语言。</source>
        <translation>Mudar para %1?
O programa usará o novo idioma após reiniciar.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>重启应用</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>语言设置已保存。请重启应用使更改生效。</source>
        <translation>Idioma salvo. Reinicie o programa para aplicar a alteração.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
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
        <translation>Não é possível ler o projeto</translation>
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