<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AmplifyWidget</name>
    <message>
        <source>扩幅</source>
        <translation>Formato largo</translation>
    </message>
    <message>
        <source>传输带当前向右走</source>
        <translation>A esteira anda para a direita</translation>
    </message>
    <message>
        <source>传输带当前向左走</source>
        <translation>A esteira anda para a esquerda</translation>
    </message>
    <message>
        <source>不旋转</source>
        <translation>Sem rotação</translation>
    </message>
    <message>
        <source>旋转90°</source>
        <translation>Girar 90°</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Sentido de movimento</translation>
    </message>
    <message>
        <source>每转脉冲数</source>
        <translation>Pulsos por volta</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Relação de redução</translation>
    </message>
    <message>
        <source>电机启动速度</source>
        <translation>Velocidade de partida do motor</translation>
    </message>
    <message>
        <source>振镜加速度</source>
        <translation>Aceleração do galvo</translation>
    </message>
    <message>
        <source>步进距离(mm)</source>
        <translation>Distância de passo (mm)</translation>
    </message>
    <message>
        <source>视觉批量打标，每次识别定位打标完成后,传输带要移动的距离</source>
        <translation>Marcação em lote com visão: distância que a esteira avança após cada ciclo de reconhecimento, posicionamento e marcação</translation>
    </message>
    <message>
        <source>防重码</source>
        <translation>Antiduplicação</translation>
    </message>
    <message>
        <source>1、该参数作用于传输带批量打标防重码功能,不用于改变传输带实际运行方向
2、需判断传输带当前运动走向，设置好导程参数并选择与传输带当前运动方向一致的选项</source>
        <translation>1. Usado pela função antiduplicação da marcação em lote na esteira; não altera o sentido real da esteira
2. Verifique para que lado a esteira anda, ajuste o passo e escolha a opção correspondente</translation>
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
        <translation>Corrente em repouso</translation>
    </message>
    <message>
        <source>运行电流</source>
        <translation>Corrente de operação</translation>
    </message>
    <message>
        <source>电机运行延时</source>
        <translation>Atraso de operação do motor</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Orientação do motor</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Teste</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>导程校正计算</source>
        <translation>Correção do passo</translation>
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
        <translation>Lente de gravação interna</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>未使能</source>
        <translation>Não ativado</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>设备连接已断开，矫正参数保存失败，确认设备已连接再进行矫正!</source>
        <translation>O dispositivo está desconectado e os parâmetros de correção não foram salvos. Conecte o dispositivo e corrija novamente!</translation>
    </message>
    <message>
        <source>参数%1未被设备确认：%2</source>
        <translation>O parâmetro %1 não foi confirmado pelo dispositivo: %2</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>O laser não está conectado; verifique e tente novamente!</translation>
    </message>
    <message>
        <source>场镜切换</source>
        <translation>Troca de lente</translation>
    </message>
    <message>
        <source>确定要切换到 %1 吗？</source>
        <translation>Mudar para %1?</translation>
    </message>
    <message>
        <source>设置成功，切换到场镜1参数</source>
        <translation>Pronto, mudou para os parâmetros da lente 1</translation>
    </message>
    <message>
        <source>设置成功，切换到场镜2参数</source>
        <translation>Pronto, mudou para os parâmetros da lente 2</translation>
    </message>
    <message>
        <source>无法打开场镜文件进行读取!</source>
        <translation>Não é possível abrir o arquivo da lente de campo para leitura!</translation>
    </message>
    <message>
        <source>以下数值不合要求，未导入：
%1</source>
        <translation>Estes valores não são válidos e não foram importados:
%1</translation>
    </message>
    <message>
        <source>导入设置</source>
        <translation>Importar ajustes</translation>
    </message>
    <message>
        <source>配置文件 (*.ini)</source>
        <translation>Arquivos de configuração (*.ini)</translation>
    </message>
    <message>
        <source>场镜矫正参数设置导入失败!</source>
        <translation>Falha ao importar os ajustes de correção da lente!</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>校正文件已成功导入!</source>
        <translation>Arquivo de correção importado!</translation>
    </message>
    <message>
        <source>导出设置</source>
        <translation>Exportar ajustes</translation>
    </message>
    <message>
        <source>校正文件</source>
        <translation>Arquivo de correção</translation>
    </message>
    <message>
        <source>标定文件导出成功</source>
        <translation>Arquivo de calibração exportado</translation>
    </message>
    <message>
        <source>无法打开场镜文件进行写入!</source>
        <translation>Não é possível abrir o arquivo da lente para gravação!</translation>
    </message>
    <message>
        <source>无法写入文件：
%1

原因：%2</source>
        <translation>Não é possível gravar o arquivo:
%1

Motivo: %2</translation>
    </message>
    <message>
        <source>请先连接设备!</source>
        <translation>Conecte o dispositivo primeiro!</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>配置文件 (*.cfg)</source>
        <translation>Arquivos de configuração (*.cfg)</translation>
    </message>
    <message>
        <source>全局参数已导出到：
%1</source>
        <translation>Parâmetros globais exportados para:
%1</translation>
    </message>
    <message>
        <source>无法打开文件：
%1

原因：%2</source>
        <translation>Não é possível abrir o arquivo:
%1

Motivo: %2</translation>
    </message>
    <message>
        <source>将向设备写入%1个参数，设备中其余参数保持不变。是否继续？</source>
        <translation>%1 parâmetros serão gravados no dispositivo; os demais parâmetros não mudam. Continuar?</translation>
    </message>
    <message>
        <source>全局参数已导入!</source>
        <translation>Parâmetros globais importados!</translation>
    </message>
    <message>
        <source>红光横向方向校正比例</source>
        <translation>Fator de correção da direção horizontal da luz vermelha</translation>
    </message>
    <message>
        <source>红光纵向方向校正比例</source>
        <translation>Fator de correção da direção vertical da luz vermelha</translation>
    </message>
    <message>
        <source>蓝光横向方向校正比例</source>
        <translation>Fator de correção da direção horizontal da luz azul</translation>
    </message>
    <message>
        <source>蓝光纵向方向校正比例</source>
        <translation>Fator de correção da direção vertical da luz azul</translation>
    </message>
    <message>
        <source>指引光横向方向校正比例</source>
        <translation>Fator de correção da direção horizontal da luz guia</translation>
    </message>
    <message>
        <source>指引光纵向方向校正比例</source>
        <translation>Fator de correção da direção vertical da luz guia</translation>
    </message>
    <message>
        <source>红光横向校正比例</source>
        <translation>Fator de correção horizontal da luz vermelha</translation>
    </message>
    <message>
        <source>红光纵向校正比例</source>
        <translation>Fator de correção vertical da luz vermelha</translation>
    </message>
    <message>
        <source>蓝光横向校正比例</source>
        <translation>Fator de correção horizontal da luz azul</translation>
    </message>
    <message>
        <source>蓝光纵向校正比例</source>
        <translation>Fator de correção vertical da luz azul</translation>
    </message>
    <message>
        <source>指引光光横向校正比例</source>
        <translation>Fator de correção horizontal da luz guia</translation>
    </message>
    <message>
        <source>指引光纵向校正比例</source>
        <translation>Fator de correção vertical da luz guia</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Fator</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>枕型</source>
        <translation>Almofada</translation>
    </message>
    <message>
        <source>梯形</source>
        <translation>Trapézio</translation>
    </message>
    <message>
        <source>错切</source>
        <translation>Cisalhamento</translation>
    </message>
    <message>
        <source>振镜工作焦距</source>
        <translation>Distância focal do galvo</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Largura de pulso</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Potência</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>出光时间</source>
        <translation>Tempo de emissão</translation>
    </message>
    <message>
        <source>区域矫正</source>
        <translation>Correção por área</translation>
    </message>
    <message>
        <source> 区域</source>
        <translation> Área</translation>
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
        <translation>Usar arquivo de correção</translation>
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
        <translation>Correção visual</translation>
    </message>
    <message>
        <source>XY交换</source>
        <translation>Trocar XY</translation>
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
        <translation>Luz guia</translation>
    </message>
    <message>
        <source> 测试</source>
        <translation> Teste</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>连续打圆</source>
        <translation>Círculos contínuos</translation>
    </message>
    <message>
        <source>光点</source>
        <translation>Ponto de luz</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>振镜矫正</source>
        <translation>Correção do galvo</translation>
    </message>
    <message>
        <source>相机</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>相机矫正</source>
        <translation>Correção da câmera</translation>
    </message>
    <message>
        <source>导入相机数据</source>
        <translation>Importar dados da câmera</translation>
    </message>
    <message>
        <source>导出相机数据</source>
        <translation>Exportar dados da câmera</translation>
    </message>
    <message>
        <source>全局参数</source>
        <translation>Parâmetros globais</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ComNetwork</name>
    <message>
        <source>USB连接已经断开</source>
        <translation>Conexão USB perdida</translation>
    </message>
    <message>
        <source>网络已断开</source>
        <translation>Rede desconectada</translation>
    </message>
</context>
<context>
    <name>ConfirmedCommandQueue</name>
    <message>
        <source>设备未连接</source>
        <translation>O dispositivo não está conectado</translation>
    </message>
    <message>
        <source>设备连接已断开</source>
        <translation>A conexão com o dispositivo foi perdida</translation>
    </message>
    <message>
        <source>设备无应答</source>
        <translation>O dispositivo não respondeu</translation>
    </message>
</context>
<context>
    <name>ConnectDevicesWidget</name>
    <message>
        <source>USB连接失败</source>
        <translation>Falha na conexão USB</translation>
    </message>
    <message>
        <source>未连接设备</source>
        <translation>Nenhum dispositivo conectado</translation>
    </message>
    <message>
        <source>设备连接方式：</source>
        <translation>Conexão:</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>设备号：</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>连接设备</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>正在连接网络，请稍等...</source>
        <translation>Conectando à rede, aguarde...</translation>
    </message>
    <message>
        <source>网络重连失败，请重试</source>
        <translation>Falha ao reconectar à rede; tente novamente</translation>
    </message>
    <message>
        <source>设备已连接</source>
        <translation>Dispositivo conectado</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Conectando à rede, aguarde...</translation>
    </message>
    <message>
        <source>找不到上一次连接的设备，请检查设备是否在线</source>
        <translation>O último dispositivo não foi encontrado; verifique se está online</translation>
    </message>
    <message>
        <source>升级固件</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>所选固件与当前设备型号（%1）不匹配，确定要升级吗？</source>
        <translation>O firmware escolhido não corresponde a este dispositivo (%1). Atualizar mesmo assim?</translation>
    </message>
    <message>
        <source>固件文件过大</source>
        <translation>O arquivo de firmware é muito grande</translation>
    </message>
    <message>
        <source>上一次数据仍在发送，请稍后再试</source>
        <translation>Os dados anteriores ainda estão sendo enviados; tente novamente em instantes</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Falha no envio de dados</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Enviando dados do laser</translation>
    </message>
    <message>
        <source>数据过大，请减少标刻次数</source>
        <translation>O trabalho é muito grande; reduza o número de passadas</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Reconectando a rede; tente novamente</translation>
    </message>
    <message>
        <source>网络已断开，请重新连接</source>
        <translation>Rede desconectada; reconecte</translation>
    </message>
    <message>
        <source>USB连接已断开，请重新连接</source>
        <translation>USB desconectado; reconecte</translation>
    </message>
    <message>
        <source>设备连接已断开，如需停止加工请按急停键</source>
        <translation>O dispositivo está desconectado; para parar o processo, pressione a parada de emergência</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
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
        <translation>Estado: pronto</translation>
    </message>
    <message>
        <source>状态：空闲</source>
        <translation>Estado: ocioso</translation>
    </message>
    <message>
        <source>状态：走边框</source>
        <translation>Estado: contorno</translation>
    </message>
    <message>
        <source>状态：加工中</source>
        <translation>Estado: trabalhando</translation>
    </message>
    <message>
        <source>状态：暂停</source>
        <translation>Estado: pausado</translation>
    </message>
    <message>
        <source>状态：报警</source>
        <translation>Estado: alarme</translation>
    </message>
    <message>
        <source>状态：报警（E%1）</source>
        <translation>Estado: alarme (E%1)</translation>
    </message>
    <message>
        <source>状态：加工完成</source>
        <translation>Estado: concluído</translation>
    </message>
    <message>
        <source>未找到设备</source>
        <translation>Nenhum dispositivo encontrado</translation>
    </message>
    <message>
        <source>数据通道连接失败（端口%1）</source>
        <translation>Falha na conexão do canal de dados (porta %1)</translation>
    </message>
    <message>
        <source>指令通道连接失败（端口%1）</source>
        <translation>Falha na conexão do canal de comandos (porta %1)</translation>
    </message>
    <message>
        <source>状态：未连接</source>
        <translation>Estado: não conectado</translation>
    </message>
    <message>
        <source>任务被拒绝：%1</source>
        <translation>Trabalho recusado: %1</translation>
    </message>
</context>
<context>
    <name>CorrectionFiles</name>
    <message>
        <source>配置文件格式错误!</source>
        <translation>Erro de formato do arquivo de configuração!</translation>
    </message>
    <message>
        <source>配置文件有错误!</source>
        <translation>O arquivo de configuração contém erros!</translation>
    </message>
</context>
<context>
    <name>CustomComboBox</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Conteúdo</translation>
    </message>
</context>
<context>
    <name>CustomListWidget</name>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>向上移动</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>移动到第一个</source>
        <translation>Mover para o início</translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>移动到最后一个</source>
        <translation>Mover para o fim</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>设置对象名称</source>
        <translation>Nome do objeto</translation>
    </message>
    <message>
        <source>对象名称</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>The name was too long and was shortened to its first 1024 characters.</source>
        <translation>O nome era longo demais e foi encurtado para os seus primeiros 1024 caracteres.</translation>
    </message>
</context>
<context>
    <name>CuttingLayerWidget</name>
    <message>
        <source>填充</source>
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Fonte laser</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Velocidade (mm/s)</translation>
    </message>
    <message>
        <source>通过计数</source>
        <translation>Número de passadas</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>Potência máx. (%)</translation>
    </message>
    <message>
        <source>Q脉冲宽度(ns)</source>
        <translation>Largura de pulso Q (ns)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequência (kHz)</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>层</source>
        <translation>Camada</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>速度/功率</source>
        <translation>Velocidade/Potência</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Passadas</translation>
    </message>
    <message>
        <source>红外调Q</source>
        <translation>IR Q-switch</translation>
    </message>
    <message>
        <source>请先在图层列表中选中一个目标图层！</source>
        <translation>Selecione primeiro uma camada de destino na lista de camadas!</translation>
    </message>
    <message>
        <source>图层文件不存在！</source>
        <translation>O arquivo de camada não existe!</translation>
    </message>
    <message>
        <source>参数写入图层文件失败：%1</source>
        <translation>Não foi possível gravar os parâmetros no arquivo de camada: %1</translation>
    </message>
    <message>
        <source>参数已成功分配到图层：%1</source>
        <translation>Parâmetros atribuídos à camada: %1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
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
        <translation>Fonte 5</translation>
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
        <translation>Fonte 5</translation>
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
        <translation>Hachura unidirecional</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Hachura bidirecional</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Hachura em arco</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Hachura bidirecional otimizada</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Hachura em arco otimizada</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>(关)</source>
        <translation>(desligado)</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Para fora</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Para dentro</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Fonte laser</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequência (kHz)</translation>
    </message>
    <message>
        <source>速度(毫米/秒)</source>
        <translation>Velocidade (mm/s)</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>Potência máx. (%)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Largura de pulso (ns)</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Passadas</translation>
    </message>
    <message>
        <source>切口偏移（毫米）</source>
        <translation>Compensação de corte (mm)</translation>
    </message>
    <message>
        <source>（关）</source>
        <translation>(desligado)</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Ativar preenchimento</translation>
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
        <translation>Espaçamento</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Recuo</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Padrão de preenchimento</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Preenchimento de linhas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Nomes de data personalizados</translation>
    </message>
    <message>
        <source>年-自定义</source>
        <translation>Ano - personalizado</translation>
    </message>
    <message>
        <source>月-自定义</source>
        <translation>Mês - personalizado</translation>
    </message>
    <message>
        <source>日-自定义</source>
        <translation>Dia - personalizado</translation>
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
        <translation>Dia da semana - personalizado</translation>
    </message>
    <message>
        <source>修改对应值</source>
        <translation>Alterar o nome</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>周一</source>
        <translation>Seg</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Ter</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>Qua</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Qui</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Sex</translation>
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
        <translation>Configuração do dispositivo</translation>
    </message>
    <message>
        <source>Z轴</source>
        <translation>Eixo Z</translation>
    </message>
    <message>
        <source>滚轴</source>
        <translation>Rolo</translation>
    </message>
    <message>
        <source>夹爪</source>
        <translation>Mandril</translation>
    </message>
    <message>
        <source>扩幅</source>
        <translation>Formato largo</translation>
    </message>
    <message>
        <source>视觉</source>
        <translation>Visão</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>设备未连接，设置未发送</source>
        <translation>Dispositivo não conectado; a configuração não foi enviada</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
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
        <translation>Dispositivo não conectado; a configuração não foi enviada</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设备未连接，无法停止</source>
        <translation>Dispositivo não conectado; não foi possível enviar a parada</translation>
    </message>
</context>
<context>
    <name>DeviceValueRefusal</name>
    <message>
        <source>%1，未发送到设备</source>
        <translation>%1; não enviado à placa</translation>
    </message>
    <message>
        <source>输入无效</source>
        <translation>Entrada inválida</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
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
        <translation>Recusar</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>Aceitar</translation>
    </message>
</context>
<context>
    <name>DrawToolBar</name>
    <message>
        <source>选择</source>
        <translation>Selecionar</translation>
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
        <translation>Desenhar</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>浮雕</source>
        <translation>Relevo</translation>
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
        <translation>Atraso</translation>
    </message>
    <message>
        <source>3DMark</source>
        <translation>Marcação 3D</translation>
    </message>
    <message>
        <source>打彩</source>
        <translation>Cor</translation>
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
        <source>贝塞尔曲线</source>
        <translation>Curva de Bézier</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Retângulo arredondado</translation>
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
        <source>五边形</source>
        <translation>Pentágono</translation>
    </message>
    <message>
        <source>六边形</source>
        <translation>Hexágono</translation>
    </message>
    <message>
        <source>灰度图</source>
        <translation>Imagem em tons de cinza</translation>
    </message>
    <message>
        <source>3D图</source>
        <translation>Imagem 3D</translation>
    </message>
    <message>
        <source>打开图片</source>
        <translation>Abrir imagem</translation>
    </message>
    <message>
        <source>*.jpg *.png *.bmp</source>
        <translation>*.jpg *.png *.bmp</translation>
    </message>
    <message>
        <source>滚轴标刻</source>
        <translation>Rolo</translation>
    </message>
    <message>
        <source>夹爪标刻</source>
        <translation>Mandril</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Formato largo</translation>
    </message>
    <message>
        <source>输入文件不存在: %1</source>
        <translation>O arquivo de entrada não existe: %1</translation>
    </message>
    <message>
        <source>找不到 Ghostscript: %1</source>
        <translation>Ghostscript não encontrado: %1</translation>
    </message>
    <message>
        <source>找不到 pdf2svg: %1</source>
        <translation>pdf2svg não encontrado: %1</translation>
    </message>
    <message>
        <source>无法创建临时 PDF 文件</source>
        <translation>Não é possível criar o arquivo PDF temporário</translation>
    </message>
    <message>
        <source>无法打开源文件: %1 (错误: %2)</source>
        <translation>Não é possível abrir o arquivo de origem: %1 (erro: %2)</translation>
    </message>
    <message>
        <source>无法创建目标文件: %1 (错误: %2)</source>
        <translation>Não é possível criar o arquivo de destino: %1 (erro: %2)</translation>
    </message>
    <message>
        <source>Ghostscript 转换失败: %1</source>
        <translation>Falha na conversão com Ghostscript: %1</translation>
    </message>
    <message>
        <source>pdf2svg 转换失败: %1</source>
        <translation>Falha na conversão com pdf2svg: %1</translation>
    </message>
    <message>
        <source>生成的 SVG 文件无效或为空</source>
        <translation>O arquivo SVG gerado é inválido ou está vazio</translation>
    </message>
    <message>
        <source>无法打开 SVG 文件: %1</source>
        <translation>Não é possível abrir o arquivo SVG: %1</translation>
    </message>
    <message>
        <source>SVG 中没有找到路径数据</source>
        <translation>Nenhum dado de trajetória encontrado no SVG</translation>
    </message>
    <message>
        <source>另一个转换正在进行</source>
        <translation>Outra conversão está em andamento</translation>
    </message>
    <message>
        <source>正在转换...</source>
        <translation>Convertendo...</translation>
    </message>
</context>
<context>
    <name>ElementFileReader</name>
    <message>
        <source>文件大于64 MiB，未读取</source>
        <translation>O arquivo tem mais de 64 MiB e não foi lido</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Não é possível abrir o arquivo</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>Não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>不支持的编码：GBK</source>
        <translation>Codificação não suportada: GBK</translation>
    </message>
    <message>
        <source>文件超过一百万个单元格，未读取</source>
        <translation>O arquivo tem mais de um milhão de células e não foi lido</translation>
    </message>
    <message>
        <source>无法读取表格：%1</source>
        <translation>Não é possível ler a pasta de trabalho: %1</translation>
    </message>
</context>
<context>
    <name>Engrave3DJob</name>
    <message>
        <source>未连接设备</source>
        <translation>Nenhum dispositivo conectado</translation>
    </message>
    <message>
        <source>模型尺寸为0，无法预览</source>
        <translation>O modelo não tem tamanho; nada para visualizar</translation>
    </message>
    <message>
        <source>正在提取轮廓</source>
        <translation>Extraindo contornos</translation>
    </message>
    <message>
        <source>模型切片没有得到任何层，无法生成激光数据</source>
        <translation>O fatiamento do modelo não gerou camadas; não é possível gerar dados do laser</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Gerando dados do laser</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Enviando dados do laser</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Falha ao enviar os dados</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Conectando à rede, aguarde...</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Falha ao reconectar a rede; tente novamente</translation>
    </message>
    <message>
        <source>3D模型已放到画布上：中心在 X %1、Y %2 mm（内雕偏移），位于其他对象之上并被选中。</source>
        <translation>O modelo 3D está na tela: centrado em X %1, Y %2 mm (o deslocamento da gravação), acima dos outros objetos e selecionado.</translation>
    </message>
    <message>
        <source>模型（%1 × %2 × %3 mm）超出水晶（%4 × %5 × %6 mm），超出的部分会刻在水晶之外。仍要标刻吗？</source>
        <translation>O modelo (%1 × %2 × %3 mm) é maior que o cristal (%4 × %5 × %6 mm): o que ultrapassa seria gravado fora do cristal. Marcar mesmo assim?</translation>
    </message>
</context>
<context>
    <name>ExportMaterialTestingWidget</name>
    <message>
        <source>全选</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>Selecionar nenhum</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>Inverter seleção</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>导出材料测试预设</source>
        <translation>Exportar predefinições de teste de material</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>导入材料测试预设</source>
        <translation>Importar predefinições de teste de material</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>以下预设无法写入：%1</source>
        <translation>Não foi possível gravar estas predefinições: %1</translation>
    </message>
    <message>
        <source>无法写入文件：%1</source>
        <translation>Não é possível gravar o arquivo: %1</translation>
    </message>
    <message>
        <source>导出预设文件</source>
        <translation>Exportar arquivo de predefinições</translation>
    </message>
    <message>
        <source>OTMT 文件 (*.otmt)</source>
        <translation>Arquivos OTMT (*.otmt)</translation>
    </message>
</context>
<context>
    <name>FillWidget</name>
    <message>
        <source>单向填充</source>
        <translation>Hachura unidirecional</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Hachura bidirecional</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Hachura em arco</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Hachura bidirecional otimizada</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Hachura em arco otimizada</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Ativar preenchimento</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Preenchimento de linhas</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espaçamento</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Recuo</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Padrão de hachura</translation>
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
        <translation>Formato largo</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>填充线间距不能为 0 或负数！</source>
        <translation>O espaçamento das linhas de hachura não pode ser 0 nem negativo!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWidget</name>
    <message>
        <source>对象名称：</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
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
        <translation>Fechar</translation>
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
        <translation>Versão</translation>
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
        <translation>Versão do hardware</translation>
    </message>
    <message>
        <source>内核版本</source>
        <translation>Versão do kernel</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Versão do software</translation>
    </message>
    <message>
        <source>固件版本</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>双击显示SN条形码</source>
        <translation>Clique duas vezes para mostrar o código de barras do SN</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWindow</name>
    <message>
        <source>图像预览</source>
        <translation>Visualização da imagem</translation>
    </message>
    <message>
        <source>打开相机</source>
        <translation>Abrir câmera</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>ImgRCLibrary</name>
    <message>
        <source>添加</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>选择素材文件</source>
        <translation>Escolher um arquivo da biblioteca</translation>
    </message>
    <message>
        <source>支持文件(*.jpg *.jpeg *.png *.bmp *.gif *.dxf *.cad *.svg *.plt *.ai *.nc)</source>
        <translation>Arquivos suportados(*.jpg *.jpeg *.png *.bmp *.gif *.dxf *.cad *.svg *.plt *.ai *.nc)</translation>
    </message>
    <message>
        <source>选择图片库文件夹</source>
        <translation>Escolher a pasta da biblioteca</translation>
    </message>
    <message>
        <source>从列表移除</source>
        <translation>Remover da lista</translation>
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
        <translation>Precisão de passo (mm)</translation>
    </message>
    <message>
        <source>列数</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>中心列距(mm)</source>
        <translation>Passo entre colunas (mm)</translation>
    </message>
    <message>
        <source>中心行距(mm)</source>
        <translation>Passo entre linhas (mm)</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>偏移X(mm)</source>
        <translation>Deslocamento X (mm)</translation>
    </message>
    <message>
        <source>偏移Y(mm)</source>
        <translation>Deslocamento Y (mm)</translation>
    </message>
    <message>
        <source>红光指引</source>
        <translation>Guia de luz vermelha</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>阵列数量不能超过 %1 个！</source>
        <translation>Uma matriz não pode ter mais de %1 cópias!</translation>
    </message>
</context>
<context>
    <name>LaserProgressDialog</name>
    <message>
        <source>正在处理中...</source>
        <translation>Processando...</translation>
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
        <translation>Laser</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>指引速度(mm/s)</source>
        <translation>Velocidade de guia (mm/s)</translation>
    </message>
    <message>
        <source>喷码速度(mm/s)</source>
        <translation>Velocidade de codificação (mm/s)</translation>
    </message>
    <message>
        <source>跳转速度(mm/s)</source>
        <translation>Velocidade de salto (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potência (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequência (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Largura de pulso (ns)</translation>
    </message>
    <message>
        <source>跳转延时(μs)</source>
        <translation>Atraso de salto (μs)</translation>
    </message>
    <message>
        <source>打点延时(μs)</source>
        <translation>Atraso de ponto (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Atraso de canto (μs)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Atraso de laser ligado (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Atraso de laser desligado (μs)</translation>
    </message>
    <message>
        <source>光源5</source>
        <translation>Fonte 5</translation>
    </message>
    <message>
        <source>激光参数默认</source>
        <translation>Parâmetros padrão do laser</translation>
    </message>
    <message>
        <source>功率映射</source>
        <translation>Mapeamento de potência</translation>
    </message>
    <message>
        <source>预电离</source>
        <translation>Pré-ionização</translation>
    </message>
    <message>
        <source>预电离频率</source>
        <translation>Frequência de pré-ionização</translation>
    </message>
    <message>
        <source>预电离功率</source>
        <translation>Potência de pré-ionização</translation>
    </message>
    <message>
        <source>红光控制输出</source>
        <translation>Saídas de luz vermelha</translation>
    </message>
    <message>
        <source>指引红光(RL1)常出光</source>
        <translation>Luz vermelha guia (RL1) sempre ligada</translation>
    </message>
    <message>
        <source>对焦红光(RL2)常出光</source>
        <translation>Luz vermelha de foco (RL2) sempre ligada</translation>
    </message>
    <message>
        <source>UV参数</source>
        <translation>Parâmetros UV</translation>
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
        <translation>Parâmetros MOPA</translation>
    </message>
    <message>
        <source>Mo延时时间(ms)</source>
        <translation>Atraso MO (ms)</translation>
    </message>
    <message>
        <source>功率锁存延时时间(μs)</source>
        <translation>Atraso de retenção de potência (μs)</translation>
    </message>
    <message>
        <source>脉宽频率参数表</source>
        <translation>Tabela de largura de pulso e frequência</translation>
    </message>
    <message>
        <source>激光器状态输入</source>
        <translation>Entrada de estado do laser</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Ativar</translation>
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
        <translation>Fonte laser 0</translation>
    </message>
    <message>
        <source>激光光源1</source>
        <translation>Fonte laser 1</translation>
    </message>
    <message>
        <source>指引光</source>
        <translation>Luz guia</translation>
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
        <translation>Luz vermelha</translation>
    </message>
    <message>
        <source>红光/蓝光</source>
        <translation>Luz vermelha/azul</translation>
    </message>
</context>
<context>
    <name>LogHandlerPrivate</name>
    <message>
        <source>导出当天日志</source>
        <translation>Exportar o log de hoje</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>日志导出失败：%1</source>
        <translation>Falha ao exportar o log: %1</translation>
    </message>
    <message>
        <source>当天日志文件不存在：%1</source>
        <translation>O arquivo de log de hoje não existe: %1</translation>
    </message>
    <message>
        <source>无法读取源日志 %1：%2</source>
        <translation>Não é possível ler o log de origem %1: %2</translation>
    </message>
    <message>
        <source>目标不是普通文件：%1</source>
        <translation>O destino não é um arquivo comum: %1</translation>
    </message>
    <message>
        <source>无法创建目标文件 %1：%2</source>
        <translation>Não é possível criar o arquivo de destino %1: %2</translation>
    </message>
    <message>
        <source>写入目标文件 %1 失败（%2/%3 字节）：%4</source>
        <translation>Falha ao gravar o arquivo de destino %1 (%2/%3 bytes): %4</translation>
    </message>
    <message>
        <source>无法保存目标文件 %1：%2</source>
        <translation>Não é possível salvar o arquivo de destino %1: %2</translation>
    </message>
</context>
<context>
    <name>MacBookmark</name>
    <message>
        <source>选择工程文件夹</source>
        <translation>Escolher a pasta de projetos</translation>
    </message>
    <message>
        <source>请选择用来存放工程文件的文件夹（只需一次）</source>
        <translation>Escolha a pasta onde ficam seus arquivos de projeto (apenas uma vez)</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Selecionar</translation>
    </message>
</context>
<context>
    <name>MarerialCutPreviewWindow</name>
    <message>
        <source>预览</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Passadas</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Potência</translation>
    </message>
    <message>
        <source>间隔</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Q脉冲宽度</source>
        <translation>Largura de pulso Q</translation>
    </message>
    <message>
        <source>Speed: %1 毫米/秒</source>
        <translation>Velocidade: %1 mm/s</translation>
    </message>
    <message>
        <source>Frequency: %1 kHz</source>
        <translation>Frequência: %1 kHz</translation>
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
        <translation>O arquivo tem mais de 16 MiB</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>颜色色号：</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>修改颜色色号</source>
        <translation>Alterar cor</translation>
    </message>
    <message>
        <source>修改色号名称</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>修改标刻参数</source>
        <translation>Parâmetros de marcação</translation>
    </message>
    <message>
        <source>修改填充参数</source>
        <translation>Parâmetros de preenchimento</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>导入配置文件</source>
        <translation>Importar tabela</translation>
    </message>
    <message>
        <source>导出配置文件</source>
        <translation>Exportar tabela</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>无法写入配置文件：%1</source>
        <translation>Não foi possível gravar a tabela de cores: %1</translation>
    </message>
    <message>
        <source>新颜色%1</source>
        <translation>Nova cor %1</translation>
    </message>
    <message>
        <source>请先选择一个颜色项</source>
        <translation>Selecione primeiro uma cor</translation>
    </message>
    <message>
        <source>选中的项无效</source>
        <translation>O item selecionado não é válido</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Escolher cor</translation>
    </message>
    <message>
        <source>设置颜色名称</source>
        <translation>Nome da cor</translation>
    </message>
    <message>
        <source>颜色名称</source>
        <translation>Nome da cor</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>请先选择要删除的颜色项</source>
        <translation>Selecione primeiro as cores a excluir</translation>
    </message>
    <message>
        <source>确定要删除颜色&quot;%1&quot;吗？此操作不可撤销。</source>
        <translation>Excluir a cor &quot;%1&quot;? Não é possível desfazer.</translation>
    </message>
    <message>
        <source>确定要删除当前选中的颜色吗？此操作不可撤销。</source>
        <translation>Excluir a cor selecionada? Não é possível desfazer.</translation>
    </message>
    <message>
        <source>确定要删除选中的 %1 个颜色吗？此操作不可撤销。</source>
        <translation>Excluir as %1 cores selecionadas? Não é possível desfazer.</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmar exclusão</translation>
    </message>
    <message>
        <source>导入色号配置</source>
        <translation>Importar tabela de cores</translation>
    </message>
    <message>
        <source>配置文件 (*.ini)</source>
        <translation>Arquivos de configurações (*.ini)</translation>
    </message>
    <message>
        <source>确认导入</source>
        <translation>Confirmar importação</translation>
    </message>
    <message>
        <source>导入新配置将覆盖当前所有色号设置。
此操作不可撤销，确定继续吗？</source>
        <translation>A importação substitui todos os ajustes de cor atuais.
Não é possível desfazer. Continuar?</translation>
    </message>
    <message>
        <source>确定导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>选中的文件无效。</source>
        <translation>O arquivo escolhido não é válido.</translation>
    </message>
    <message>
        <source>无法创建配置目录。</source>
        <translation>Não foi possível criar a pasta de configurações.</translation>
    </message>
    <message>
        <source>无法读取源文件：%1</source>
        <translation>Não foi possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>导入文件过大（超过16 MiB），已拒绝导入。</source>
        <translation>O arquivo tem mais de 16 MiB e não foi importado.</translation>
    </message>
    <message>
        <source>配置文件导入成功！界面已刷新。</source>
        <translation>Tabela de cores importada.</translation>
    </message>
    <message>
        <source>导出色号配置</source>
        <translation>Exportar tabela de cores</translation>
    </message>
    <message>
        <source>未找到当前配置文件，无法导出。</source>
        <translation>Não há tabela de cores para exportar.</translation>
    </message>
    <message>
        <source>导出失败，请检查目标路径是否有权限。</source>
        <translation>Falha na exportação. Verifique as permissões da pasta de destino.</translation>
    </message>
    <message>
        <source>配置文件已成功导出！</source>
        <translation>Tabela de cores exportada.</translation>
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
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>青蓝色</source>
        <translation>Azul-ciano</translation>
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
        <translation>Verde-amarelado claro</translation>
    </message>
    <message>
        <source>渐变粉</source>
        <translation>Rosa degradê</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>粉褐色</source>
        <translation>Marrom rosado</translation>
    </message>
    <message>
        <source>橙白色</source>
        <translation>Branco alaranjado</translation>
    </message>
    <message>
        <source>打彩图预览</source>
        <translation>Visualizar imagens coloridas</translation>
    </message>
    <message>
        <source>未检测到轮廓</source>
        <translation>Nenhum contorno encontrado</translation>
    </message>
    <message>
        <source>融合度已改变，原色号不再适用，已重新自动配色</source>
        <translation>O grau de fusão mudou: os números de cor salvos não se aplicam mais e os contornos foram coloridos novamente</translation>
    </message>
    <message>
        <source>设置色号</source>
        <translation>N.º da cor</translation>
    </message>
    <message>
        <source>显示所有轮廓号</source>
        <translation>Todos os números</translation>
    </message>
    <message>
        <source>只显示选中轮廓号</source>
        <translation>Somente números selecionados</translation>
    </message>
    <message>
        <source>专注模式</source>
        <translation>Modo foco</translation>
    </message>
    <message>
        <source>设置编号颜色</source>
        <translation>Cor dos números</translation>
    </message>
    <message>
        <source>设置高亮轮廓颜色</source>
        <translation>Cor de destaque</translation>
    </message>
    <message>
        <source>删除轮廓</source>
        <translation>Excluir contornos</translation>
    </message>
    <message>
        <source>重新自动配色</source>
        <translation>Recolorir automaticamente</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>提取轮廓</source>
        <translation>Extrair contorno</translation>
    </message>
    <message>
        <source>正在处理中...</source>
        <translation>Processando...</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertência</translation>
    </message>
    <message>
        <source>图像为空，无法显示</source>
        <translation>A imagem está vazia e não pode ser exibida</translation>
    </message>
    <message>
        <source>轮廓%1</source>
        <translation>Contorno %1</translation>
    </message>
    <message>
        <source>自动配色</source>
        <translation>Coloração automática</translation>
    </message>
    <message>
        <source>无对应色组名</source>
        <translation>Nenhum nome de grupo de cor correspondente</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmar exclusão</translation>
    </message>
    <message>
        <source>确定要删除当前选中的轮廓吗？此操作不可撤销。</source>
        <translation>Excluir os contornos selecionados? Não é possível desfazer.</translation>
    </message>
    <message>
        <source>当前没有可重新配色的轮廓</source>
        <translation>Não há contornos para recolorir</translation>
    </message>
    <message>
        <source>这将重置所有轮廓的色号配置，并根据图像颜色重新自动分配。
确定要继续吗？</source>
        <translation>Isto redefine os números de cor de todos os contornos e os atribui novamente a partir das cores da imagem.
Deseja continuar?</translation>
    </message>
    <message>
        <source>确定重新配色</source>
        <translation>Recolorir</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>正在提取轮廓，请等待完成后再关闭窗口!</source>
        <translation>Extraindo contornos; aguarde a conclusão antes de fechar a janela!</translation>
    </message>
    <message>
        <source>选择笔号颜色</source>
        <translation>Escolher cor da caneta</translation>
    </message>
    <message>
        <source>选择高亮颜色</source>
        <translation>Escolher a cor de destaque</translation>
    </message>
    <message>
        <source>轮廓号：</source>
        <translation>N.º do contorno:</translation>
    </message>
    <message>
        <source>当前色组名：</source>
        <translation>Grupo de cor atual:</translation>
    </message>
    <message>
        <source>色组号:</source>
        <translation>Grupo de cor:</translation>
    </message>
    <message>
        <source>色组号：</source>
        <translation>Grupo de cor:</translation>
    </message>
    <message>
        <source>色组名：</source>
        <translation>Nome do grupo:</translation>
    </message>
    <message>
        <source>清除当前色号</source>
        <translation>Limpar o número da cor atual</translation>
    </message>
    <message>
        <source>设置高亮轮廓粗细</source>
        <translation>Espessura do destaque</translation>
    </message>
</context>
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
    <message>
        <source>使用</source>
        <translation>Em uso</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Não usado</translation>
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
        <translation>O laser não está conectado. Verifique e tente novamente!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>标刻设置</source>
        <translation>Marcação</translation>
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
        <translation>Rolo</translation>
    </message>
    <message>
        <source>夹爪标刻</source>
        <translation>Mandril</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Formato largo</translation>
    </message>
    <message>
        <source>直径：</source>
        <translation>Diâmetro:</translation>
    </message>
    <message>
        <source>图层</source>
        <translation>Camada</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Vermelha</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>是否加工</source>
        <translation>Processar</translation>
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
        <source>高度：</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Inicializar</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Foco automático</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Cima</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Largura de pulso</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequência (kHz)</translation>
    </message>
    <message>
        <source>功率%</source>
        <translation>Potência %</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Velocidade (mm/s)</translation>
    </message>
    <message>
        <source>电机速度</source>
        <translation>Velocidade do motor</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Passadas</translation>
    </message>
    <message>
        <source>当前进度</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>选择加工</source>
        <translation>Só seleção</translation>
    </message>
    <message>
        <source>连续加工</source>
        <translation>Contínuo</translation>
    </message>
    <message>
        <source>关闭背景图</source>
        <translation>Ocultar imagem</translation>
    </message>
    <message>
        <source>指示轮廓</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>自动对焦：</source>
        <translation>Foco automático:</translation>
    </message>
    <message>
        <source>批量填充:</source>
        <translation>Preenchimento em lote:</translation>
    </message>
    <message>
        <source>打开相机</source>
        <translation>Abrir câmera</translation>
    </message>
    <message>
        <source>设置模版</source>
        <translation>Definir modelo</translation>
    </message>
    <message>
        <source>关闭相机</source>
        <translation>Fechar câmera</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>批量填充</source>
        <translation>Preenchimento em lote</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertência</translation>
    </message>
    <message>
        <source>当前激光器处于报警状态</source>
        <translation>O laser está em estado de alarme</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Gerando dados do laser</translation>
    </message>
    <message>
        <source>当前发送进度</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>沒有对象可以进行预览</source>
        <translation>Não há nada para visualizar</translation>
    </message>
    <message>
        <source>沒有对象进行加工</source>
        <translation>Não há nada para marcar</translation>
    </message>
    <message>
        <source>彩图轮廓生成失败，无法生成加工数据</source>
        <translation>Não foi possível criar os contornos da imagem colorida: nenhum dado de trabalho foi gerado</translation>
    </message>
    <message>
        <source>正在标刻中...</source>
        <translation>Marcando...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Visualizando</translation>
    </message>
    <message>
        <source>当前生成进度</source>
        <translation>Gerando</translation>
    </message>
    <message>
        <source>没有生成加工数据</source>
        <translation>Nenhum dado de trabalho foi gerado</translation>
    </message>
    <message>
        <source>打标数据已发送</source>
        <translation>Dados de marcação enviados</translation>
    </message>
    <message>
        <source>红光数据已发送</source>
        <translation>Dados de visualização enviados</translation>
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
        <translation>Fonte 5</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>厚度：</source>
        <translation>Espessura:</translation>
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
    <name>MatchManage</name>
    <message>
        <source>流水线移动中...</source>
        <translation>Transportador em movimento...</translation>
    </message>
    <message>
        <source>视觉定位中...</source>
        <translation>Posicionamento visual...</translation>
    </message>
    <message>
        <source>激光标刻中...</source>
        <translation>Marcação a laser...</translation>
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
        <translation>Erro</translation>
    </message>
    <message>
        <source>无法打开文件进行追加写入!</source>
        <translation>Não é possível abrir o arquivo para acrescentar dados!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>模版的对象参数与画布对象不一致，请重新训练或保存模版</source>
        <translation>Os registros de objetos do modelo não correspondem aos objetos da tela; treine ou salve o modelo novamente</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>O laser não está conectado; verifique e tente novamente!</translation>
    </message>
</context>
<context>
    <name>MaterialDepotWidget</name>
    <message>
        <source>Material Library (*.cot)</source>
        <translation>Biblioteca de materiais (*.cot)</translation>
    </message>
    <message>
        <source>材料库</source>
        <translation>Biblioteca de materiais</translation>
    </message>
    <message>
        <source>选择库</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>取消加载</source>
        <translation>Descarregar</translation>
    </message>
    <message>
        <source>管理库</source>
        <translation>Gerenciar biblioteca</translation>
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
        <translation>Novo a partir
da camada</translation>
    </message>
    <message>
        <source>编辑参数</source>
        <translation>Editar parâmetros</translation>
    </message>
    <message>
        <source>编辑描述</source>
        <translation>Editar descrição</translation>
    </message>
    <message>
        <source>对象参数导入</source>
        <translation>Obter parâmetros do objeto</translation>
    </message>
    <message>
        <source>重复</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>材料名称</source>
        <translation>Nome do material</translation>
    </message>
    <message>
        <source>厚度</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>无厚度</source>
        <translation>Sem espessura</translation>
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
        <translation>Descrição</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>加载库</source>
        <translation>Carregar biblioteca</translation>
    </message>
    <message>
        <source>保存库</source>
        <translation>Salvar biblioteca</translation>
    </message>
    <message>
        <source>将库另存为</source>
        <translation>Salvar biblioteca como</translation>
    </message>
    <message>
        <source>新建库</source>
        <translation>Nova biblioteca</translation>
    </message>
    <message>
        <source>合并库</source>
        <translation>Mesclar bibliotecas</translation>
    </message>
    <message>
        <source>保存更改</source>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>当前有未保存的更改，是否保存为库文件？</source>
        <translation>Há alterações não salvas. Salvá-las como arquivo de biblioteca?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation>Não foi possível salvar o arquivo!</translation>
    </message>
    <message>
        <source>库加载失败</source>
        <translation>Falha ao carregar a biblioteca</translation>
    </message>
    <message>
        <source>库加载失败: %1
是否取消链接该库？</source>
        <translation>Falha ao carregar a biblioteca: %1
Desvincular esta biblioteca?</translation>
    </message>
    <message>
        <source>取消链接库</source>
        <translation>Desvincular biblioteca</translation>
    </message>
    <message>
        <source>默认项无法重命名！</source>
        <translation>A entrada padrão não pode ser renomeada!</translation>
    </message>
    <message>
        <source>文件缺失，无法重命名！</source>
        <translation>O arquivo está ausente e não pode ser renomeado!</translation>
    </message>
    <message>
        <source>名称不能为空！</source>
        <translation>O nome não pode ficar vazio!</translation>
    </message>
    <message>
        <source>不能使用该名称！</source>
        <translation>Este nome não pode ser usado!</translation>
    </message>
    <message>
        <source>名称已存在</source>
        <translation>Nome já existe</translation>
    </message>
    <message>
        <source>该名称已存在，是否覆盖其内容？</source>
        <translation>Este nome já existe. Sobrescrever o conteúdo?</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Sobrescrever</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>操作失败！请检查文件是否被占用。</source>
        <translation>A operação falhou! Verifique se o arquivo está em uso.</translation>
    </message>
    <message>
        <source>文件重命名失败！请检查文件是否被占用。</source>
        <translation>Não foi possível renomear o arquivo! Verifique se o arquivo está em uso.</translation>
    </message>
    <message>
        <source>当前未选中任何库！</source>
        <translation>Nenhuma biblioteca selecionada!</translation>
    </message>
    <message>
        <source>确认移除</source>
        <translation>Confirmar remoção</translation>
    </message>
    <message>
        <source>取消加载的库不再由任何设备使用。
您要将其从列表中移除吗？</source>
        <translation>Uma biblioteca descarregada não é mais usada por nenhum dispositivo.
Removê-la da lista?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>选择的文件不存在！</source>
        <translation>O arquivo escolhido não existe!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>无法保存到库文件：
%1

可能原因：文件被占用或无写入权限。</source>
        <translation>Não foi possível salvar no arquivo de biblioteca:
%1

Causa possível: o arquivo está em uso ou não pode ser gravado.</translation>
    </message>
    <message>
        <source>未命名库</source>
        <translation>Biblioteca sem título</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Salvo!</translation>
    </message>
    <message>
        <source>当前库中有未保存的内容，是否先保存？</source>
        <translation>A biblioteca atual tem conteúdo não salvo. Salvá-la primeiro?</translation>
    </message>
    <message>
        <source>请先加载一个有效的库作为基准！</source>
        <translation>Carregue primeiro uma biblioteca válida como base!</translation>
    </message>
    <message>
        <source>选择要合并的库</source>
        <translation>Escolher a biblioteca a mesclar</translation>
    </message>
    <message>
        <source>库合并成功，并已自动加载！</source>
        <translation>Bibliotecas mescladas e carregadas!</translation>
    </message>
    <message>
        <source>请先选择一个描述项！</source>
        <translation>Selecione primeiro uma descrição!</translation>
    </message>
    <message>
        <source>请补全内容：材料名称不能为空！</source>
        <translation>Incompleto: o nome do material não pode ficar vazio!</translation>
    </message>
    <message>
        <source>请补全内容：标题不能为空！</source>
        <translation>Incompleto: o título não pode ficar vazio!</translation>
    </message>
    <message>
        <source>请补全内容：描述不能为空！</source>
        <translation>Incompleto: a descrição não pode ficar vazia!</translation>
    </message>
    <message>
        <source>该配置已存在，无需重复添加！</source>
        <translation>Esta entrada já existe; não será adicionada novamente!</translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行删除！</source>
        <translation>Selecione uma descrição (item de segundo nível) para excluir!</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmar exclusão</translation>
    </message>
    <message>
        <source>确定要删除该描述项吗？</source>
        <translation>Excluir esta descrição?</translation>
    </message>
    <message>
        <source>请选择具体的描述项进行导入！</source>
        <translation>Selecione uma descrição para importar!</translation>
    </message>
    <message>
        <source>该配置项没有可分配的参数！</source>
        <translation>Esta entrada não tem parâmetros para atribuir!</translation>
    </message>
    <message>
        <source>请先选中视图中的一个对象！</source>
        <translation>Selecione primeiro um objeto na vista!</translation>
    </message>
    <message>
        <source>请先选择材料库中的一个描述项！</source>
        <translation>Selecione primeiro uma descrição da biblioteca de materiais!</translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行参数导入！</source>
        <translation>Selecione uma descrição (item de segundo nível) para receber os parâmetros!</translation>
    </message>
    <message>
        <source>对象参数已成功导入到当前选中项！</source>
        <translation>Os parâmetros do objeto foram passados para a entrada selecionada!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>库文件过大</source>
        <translation>O arquivo de biblioteca é muito grande</translation>
    </message>
    <message>
        <source>库文件无法读取</source>
        <translation>Não é possível ler o arquivo de biblioteca</translation>
    </message>
    <message>
        <source>不是材料库文件</source>
        <translation>Não é um arquivo de biblioteca de materiais</translation>
    </message>
    <message>
        <source>库文件条目数量异常</source>
        <translation>O arquivo de biblioteca indica um número de entradas implausível</translation>
    </message>
    <message>
        <source>&lt;无库&gt;</source>
        <translation>&lt;Nenhuma biblioteca&gt;</translation>
    </message>
    <message>
        <source>(文件缺失)</source>
        <translation>(arquivo ausente)</translation>
    </message>
</context>
<context>
    <name>MaterialMatrixProcessWidget</name>
    <message>
        <source>速度</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>毫米/秒</source>
        <translation>mm/s</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Potência</translation>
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
        <translation>Passadas</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Q脉冲宽度</source>
        <translation>Largura de pulso Q</translation>
    </message>
    <message>
        <source>材料测试</source>
        <translation>Teste de material</translation>
    </message>
    <message>
        <source>将当前值保存为预设</source>
        <translation>Salvar os valores atuais como predefinição</translation>
    </message>
    <message>
        <source>删除当前所选的预设</source>
        <translation>Excluir a predefinição escolhida</translation>
    </message>
    <message>
        <source>导入预设</source>
        <translation>Importar predefinições</translation>
    </message>
    <message>
        <source>导出预设</source>
        <translation>Exportar predefinições</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>垂直/行</source>
        <translation>Vertical/linhas</translation>
    </message>
    <message>
        <source>水平/列</source>
        <translation>Horizontal/colunas</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>数量：</source>
        <translation>Quantidade:</translation>
    </message>
    <message>
        <source>参数：</source>
        <translation>Parâmetro:</translation>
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
        <translation>Largura:</translation>
    </message>
    <message>
        <source>X中心：</source>
        <translation>Centro X:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Moldura</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Iniciar</translation>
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
        <source>编辑材料设置</source>
        <translation>Editar ajustes de material</translation>
    </message>
    <message>
        <source>编辑文本设置</source>
        <translation>Editar ajustes de texto</translation>
    </message>
    <message>
        <source>编辑边缘设置</source>
        <translation>Editar ajustes de borda</translation>
    </message>
    <message>
        <source>启用文本</source>
        <translation>Ativar texto</translation>
    </message>
    <message>
        <source>启用边缘</source>
        <translation>Ativar borda</translation>
    </message>
    <message>
        <source>输出尺寸：</source>
        <translation>Tamanho de saída:</translation>
    </message>
    <message>
        <source>正在处理中...</source>
        <translation>Processando...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Enviando dados do laser</translation>
    </message>
    <message>
        <source>-----内置预设-----</source>
        <translation>-----Predefinições internas-----</translation>
    </message>
    <message>
        <source>-----用户预设-----</source>
        <translation>-----Predefinições do usuário-----</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>预设保存失败：%1</source>
        <translation>Não foi possível salvar a predefinição: %1</translation>
    </message>
    <message>
        <source>预设名称</source>
        <translation>Nome da predefinição</translation>
    </message>
    <message>
        <source>(副本)</source>
        <translation> (cópia)</translation>
    </message>
    <message>
        <source>删除材料测试预设</source>
        <translation>Excluir predefinição de teste de material</translation>
    </message>
    <message>
        <source>您确定要删除预设 %1 吗？</source>
        <translation>Deseja realmente excluir a predefinição %1?</translation>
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
        <source>选择导入文件</source>
        <translation>Escolher o arquivo a importar</translation>
    </message>
    <message>
        <source>OTMT 文件 (*.otmt)</source>
        <translation>Arquivos OTMT (*.otmt)</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Conecte o dispositivo primeiro</translation>
    </message>
    <message>
        <source>不支持的设备型号：%1</source>
        <translation>Modelo de dispositivo não suportado: %1</translation>
    </message>
    <message>
        <source>走边框失败</source>
        <translation>Falha no contorno</translation>
    </message>
    <message>
        <source>开始失败</source>
        <translation>Falha ao iniciar</translation>
    </message>
    <message>
        <source>正在生成数据</source>
        <translation>Gerando dados</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>文件格式不正确</source>
        <translation>O formato do arquivo não está correto</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Não é possível abrir o arquivo</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Sem nome</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Fonte 5</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>图层参数设置</source>
        <translation>Ajustes de parâmetros da camada</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Passadas</translation>
    </message>
    <message>
        <source>打标速度(mm/s)</source>
        <translation>Velocidade de marcação (mm/s)</translation>
    </message>
    <message>
        <source>轴速度(mm/s)</source>
        <translation>Velocidade do eixo (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potência (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequência (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Largura de pulso (ns)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Atraso de laser ligado (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Atraso de laser desligado (μs)</translation>
    </message>
    <message>
        <source>喷码延时(μs)</source>
        <translation>Atraso de codificação (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Atraso de canto (μs)</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>切口偏移(毫米)</source>
        <translation>Compensação de corte (mm)</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Ativar preenchimento</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Preenchimento de linhas</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espaçamento</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Recuo</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Padrão de hachura</translation>
    </message>
    <message>
        <source>图层名称</source>
        <translation>Nome da camada</translation>
    </message>
    <message>
        <source>导入材料参数</source>
        <translation>Importar parâmetros de material</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>导出图层参数</source>
        <translation>Exportar parâmetros da camada</translation>
    </message>
    <message>
        <source>导入图层参数</source>
        <translation>Importar parâmetros da camada</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>笔号</source>
        <translation>Caneta</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Potência</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Hachura unidirecional</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Hachura bidirecional</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Hachura em arco</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Hachura bidirecional otimizada</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Hachura em arco otimizada</translation>
    </message>
    <message>
        <source>返回标刻参数界面</source>
        <translation>Voltar aos parâmetros de marcação</translation>
    </message>
    <message>
        <source>(关)</source>
        <translation>(desligado)</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Para fora</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Para dentro</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>图层名称不能为空！</source>
        <translation>O nome da camada não pode ficar vazio!</translation>
    </message>
    <message>
        <source>图层名称 &quot;%1&quot; 已存在，请更换名称！</source>
        <translation>O nome de camada &quot;%1&quot; já existe; escolha outro nome!</translation>
    </message>
    <message>
        <source>图层文件写入失败：%1</source>
        <translation>Não foi possível gravar o arquivo de camada: %1</translation>
    </message>
    <message>
        <source>图层重命名失败，文件可能被占用：%1</source>
        <translation>Não foi possível renomear a camada; o arquivo pode estar em uso: %1</translation>
    </message>
    <message>
        <source>设置材质名称</source>
        <translation>Definir nome do material</translation>
    </message>
    <message>
        <source>材质名称</source>
        <translation>Nome do material</translation>
    </message>
    <message>
        <source>选择笔号颜色</source>
        <translation>Escolher cor da caneta</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>图层配置文件 (*.json);;所有文件 (*)</source>
        <translation>Arquivos de configuração de camadas (*.json);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>导出图层配置</source>
        <translation>Exportar configuração de camadas</translation>
    </message>
    <message>
        <source>当前没有可导出的图层配置！</source>
        <translation>Não há configuração de camadas para exportar!</translation>
    </message>
    <message>
        <source>导出失败：无法创建文件，请检查路径权限！</source>
        <translation>Falha na exportação: não é possível criar o arquivo; verifique as permissões do caminho!</translation>
    </message>
    <message>
        <source>成功导出 %1 个图层配置到：
%2</source>
        <translation>%1 configurações de camada exportadas para:
%2</translation>
    </message>
    <message>
        <source>导入图层配置</source>
        <translation>Importar configuração de camadas</translation>
    </message>
    <message>
        <source>导入失败：无法打开文件！</source>
        <translation>Falha na importação: não é possível abrir o arquivo!</translation>
    </message>
    <message>
        <source>导入失败：文件格式错误或已损坏！</source>
        <translation>Falha na importação: formato incorreto ou arquivo danificado!</translation>
    </message>
    <message>
        <source>导入失败：配置文件为空！</source>
        <translation>Falha na importação: o arquivo de configuração está vazio!</translation>
    </message>
    <message>
        <source>导入失败：无法备份 %1，未做任何更改！</source>
        <translation>Falha na importação: não foi possível fazer backup de %1; nada foi alterado!</translation>
    </message>
    <message>
        <source>
旧配置已备份到：%1</source>
        <translation>
A configuração anterior foi salva como backup em: %1</translation>
    </message>
    <message>
        <source>成功导入 %1 个图层配置，界面已刷新！</source>
        <translation>%1 configurações de camada importadas; a vista foi atualizada!</translation>
    </message>
    <message>
        <source>
其中覆盖本地同名图层 %1 个，旧配置已自动备份到 LayerConfig_Backup_xxx 目录。</source>
        <translation>
Destas, %1 camadas locais com o mesmo nome foram sobrescritas; a configuração anterior foi salva na pasta LayerConfig_Backup_xxx.</translation>
    </message>
    <message>
        <source>请先在图层列表中选中一个目标图层！</source>
        <translation>Selecione primeiro uma camada de destino na lista de camadas!</translation>
    </message>
    <message>
        <source>图层名称 &quot;%1&quot; 及 &quot;%1_1&quot; 至 &quot;%1_%2&quot; 均已存在，请先整理图层！</source>
        <translation>Os nomes de camada &quot;%1&quot; e de &quot;%1_1&quot; a &quot;%1_%2&quot; já existem; organize as camadas primeiro!</translation>
    </message>
    <message>
        <source>重命名图层文件失败！</source>
        <translation>Falha ao mover o arquivo de camada!</translation>
    </message>
    <message>
        <source>图层 &quot;%1&quot; 已重命名为 &quot;%2&quot; 并更新参数！</source>
        <translation>A camada &quot;%1&quot; agora se chama &quot;%2&quot;; parâmetros atualizados!</translation>
    </message>
    <message>
        <source>已创建新图层 &quot;%1&quot; 并分配参数！</source>
        <translation>Nova camada &quot;%1&quot; criada e parâmetros atribuídos!</translation>
    </message>
</context>
<context>
    <name>MergeDepotWidget</name>
    <message>
        <source>Material Library (*.cot)</source>
        <translation>Biblioteca de materiais (*.cot)</translation>
    </message>
    <message>
        <source>合并库</source>
        <translation>Mesclar bibliotecas</translation>
    </message>
    <message>
        <source>结果:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>如果是相同的名称：</source>
        <translation>Com o mesmo nome:</translation>
    </message>
    <message>
        <source>将我的设置替换为新设置</source>
        <translation>Substituir meus ajustes pelos novos</translation>
    </message>
    <message>
        <source>保留原位置</source>
        <translation>Manter os atuais</translation>
    </message>
    <message>
        <source>重命名新位置</source>
        <translation>Renomear os novos</translation>
    </message>
    <message>
        <source>重命名原位置</source>
        <translation>Renomear os atuais</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>保存合并后的库</source>
        <translation>Salvar a biblioteca mesclada</translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation>Não foi possível salvar o arquivo!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>MessageboxDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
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
        <translation>Preenchimento unidirecional</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Preenchimento bidirecional</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Preenchimento em arco</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Preenchimento bidirecional otimizado</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Preenchimento em arco otimizado</translation>
    </message>
    <message>
        <source>标刻参数</source>
        <translation>Parâmetros de marcação</translation>
    </message>
    <message>
        <source>频率：</source>
        <translation>Frequência:</translation>
    </message>
    <message>
        <source>功率：</source>
        <translation>Potência:</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>脉宽：</source>
        <translation>Largura de pulso:</translation>
    </message>
    <message>
        <source>加工次数：</source>
        <translation>Passadas:</translation>
    </message>
    <message>
        <source>填充参数</source>
        <translation>Parâmetros de preenchimento</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Ativar preenchimento</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Preenchimento de linhas</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espaçamento</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Recuo</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Modo de preenchimento</translation>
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
        <translation>Editar parâmetros de marcação</translation>
    </message>
    <message>
        <source>修改填充参数</source>
        <translation>Editar parâmetros de preenchimento</translation>
    </message>
</context>
<context>
    <name>MotorAxisPage</name>
    <message>
        <source>电机默认速度</source>
        <translation>Velocidade padrão do motor</translation>
    </message>
    <message>
        <source>电机最大速度</source>
        <translation>Velocidade máxima do motor</translation>
    </message>
    <message>
        <source>电机加速度</source>
        <translation>Aceleração do motor</translation>
    </message>
    <message>
        <source>振镜默认速度</source>
        <translation>Velocidade padrão do galvo</translation>
    </message>
    <message>
        <source>振镜最大速度</source>
        <translation>Velocidade máxima do galvo</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>横着放</source>
        <translation>Deitado</translation>
    </message>
    <message>
        <source>竖着放</source>
        <translation>Em pé</translation>
    </message>
    <message>
        <source>每转脉冲数</source>
        <translation>Pulsos por volta</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Relação de redução</translation>
    </message>
    <message>
        <source>电机启动速度</source>
        <translation>Velocidade de partida do motor</translation>
    </message>
    <message>
        <source>振镜加速度</source>
        <translation>Aceleração do galvo</translation>
    </message>
    <message>
        <source>最小坐标</source>
        <translation>Coordenada mínima</translation>
    </message>
    <message>
        <source>运行电流</source>
        <translation>Corrente de operação</translation>
    </message>
    <message>
        <source>最大坐标</source>
        <translation>Coordenada máxima</translation>
    </message>
    <message>
        <source>电机运行延时</source>
        <translation>Atraso de operação do motor</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Sentido de movimento</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Orientação do motor</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Teste</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Diâmetro</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>对象列表</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Project File (*.pty)</source>
        <translation>Arquivo de projeto (*.pty)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>无法创建目标目录。</source>
        <translation>Não é possível criar a pasta de destino.</translation>
    </message>
    <message>
        <source>无法写入文件：
%1

原因：%2</source>
        <translation>Não é possível gravar o arquivo:
%1

Motivo: %2</translation>
    </message>
    <message>
        <source>保存工程</source>
        <translation>Salvar projeto</translation>
    </message>
</context>
<context>
    <name>ObjPrivatePropertyBar</name>
    <message>
        <source>对象属性</source>
        <translation>Propriedades do objeto</translation>
    </message>
    <message>
        <source>文本属性</source>
        <translation>Propriedades do texto</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>单线</source>
        <translation>Linha simples</translation>
    </message>
    <message>
        <source>双线</source>
        <translation>Linha dupla</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tamanho</translation>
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
        <translation>Itálico</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espaçamento</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>行距</source>
        <translation>Entrelinha</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>向左对齐</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>向右对齐</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>等宽</source>
        <translation>Largura fixa</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>弧形文字</source>
        <translation>Texto em arco</translation>
    </message>
    <message>
        <source>文字逆向</source>
        <translation>Texto invertido</translation>
    </message>
    <message>
        <source>圆弧版本</source>
        <translation>Versão em arco</translation>
    </message>
    <message>
        <source>V1</source>
        <translation>V1</translation>
    </message>
    <message>
        <source>圆弧半径(mm)</source>
        <translation>Raio do arco (mm)</translation>
    </message>
    <message>
        <source>起始角度</source>
        <translation>Ângulo inicial</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>角度范围</source>
        <translation>Faixa angular</translation>
    </message>
    <message>
        <source>360</source>
        <translation>360</translation>
    </message>
    <message>
        <source>文字内容</source>
        <translation>Conteúdo do texto</translation>
    </message>
    <message>
        <source>使能变量文本</source>
        <translation>Texto variável</translation>
    </message>
    <message>
        <source>圆角矩形属性</source>
        <translation>Retângulo arredondado</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>图片属性</source>
        <translation>Propriedades da imagem</translation>
    </message>
    <message>
        <source>图像处理</source>
        <translation>Processamento de imagem</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>网点(jarvis)</source>
        <translation>Pontos (Jarvis)</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Preto e branco</translation>
    </message>
    <message>
        <source>网点(Floyd)</source>
        <translation>Pontos (Floyd)</translation>
    </message>
    <message>
        <source>网点(Stucki)</source>
        <translation>Pontos (Stucki)</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Modo de preenchimento</translation>
    </message>
    <message>
        <source>平面浮雕</source>
        <translation>Relevo plano</translation>
    </message>
    <message>
        <source>分层</source>
        <translation>Camadas</translation>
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
        <translation>Profundidade de passo (mm)</translation>
    </message>
    <message>
        <source>步进填充角度</source>
        <translation>Ângulo de preenchimento por passo</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>Passadas por camada</translation>
    </message>
    <message>
        <source>二维码属性</source>
        <translation>Propriedades do código 2D</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Nível</translation>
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
        <translation>Inverter preto e branco</translation>
    </message>
    <message>
        <source>两端留白(mm)</source>
        <translation>Zona de silêncio (mm)</translation>
    </message>
    <message>
        <source>左右边框(mm)</source>
        <translation>Borda esq./dir. (mm)</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>上下边框(mm)</source>
        <translation>Borda sup./inf. (mm)</translation>
    </message>
    <message>
        <source>显示文本</source>
        <translation>Mostrar texto</translation>
    </message>
    <message>
        <source>字体类型</source>
        <translation>Tipo de fonte</translation>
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
        <translation>Fator de largura (mm)</translation>
    </message>
    <message>
        <source>1.00</source>
        <translation>1.00</translation>
    </message>
    <message>
        <source>间距(mm)</source>
        <translation>Espaço (mm)</translation>
    </message>
    <message>
        <source>X方向偏移</source>
        <translation>Desloc. X</translation>
    </message>
    <message>
        <source>Y方向偏移</source>
        <translation>Desloc. Y</translation>
    </message>
    <message>
        <source>二维码内容</source>
        <translation>Conteúdo do código 2D</translation>
    </message>
    <message>
        <source>GS1编码</source>
        <translation>Entrada GS1</translation>
    </message>
    <message>
        <source>延时器属性</source>
        <translation>Propriedades do atraso</translation>
    </message>
    <message>
        <source>等待时间</source>
        <translation>Tempo de espera</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>彩图属性</source>
        <translation>Propriedades da imagem colorida</translation>
    </message>
    <message>
        <source>颜色合并程度</source>
        <translation>Grau de fusão de cores</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>根据颜色相似度合并轮廓,值越大，合并程度越高</source>
        <translation>Contornos de cores semelhantes são fundidos; quanto maior o valor, maior a fusão</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Simples</translation>
    </message>
    <message>
        <source>条形码属性</source>
        <translation>Propriedades do código de barras</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>条形码内容</source>
        <translation>Conteúdo do código de barras</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Preenchimento unidirecional</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Preenchimento bidirecional</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Preenchimento em arco</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Preenchimento bidirecional otimizado</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Preenchimento em arco otimizado</translation>
    </message>
    <message>
        <source>滚轴标刻</source>
        <translation>Rolo</translation>
    </message>
    <message>
        <source>夹爪标刻</source>
        <translation>Mandril</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Formato largo</translation>
    </message>
    <message>
        <source>网点(Atkinson)</source>
        <translation>Pontos (Atkinson)</translation>
    </message>
    <message>
        <source>图像反色</source>
        <translation>Inverter a imagem</translation>
    </message>
    <message>
        <source>PNG透明区域不处理</source>
        <translation>Manter transparência do PNG</translation>
    </message>
    <message>
        <source>竖向扫描</source>
        <translation>Varredura vertical</translation>
    </message>
    <message>
        <source>横向扫描</source>
        <translation>Varredura horizontal</translation>
    </message>
    <message>
        <source>分层数</source>
        <translation>Nº de camadas</translation>
    </message>
    <message>
        <source>图片转矢量图</source>
        <translation>Imagem para vetor</translation>
    </message>
    <message>
        <source>圆角程度</source>
        <translation>Arredondamento dos cantos</translation>
    </message>
</context>
<context>
    <name>ObjectPropertyWidget</name>
    <message>
        <source>X位置</source>
        <translation>Posição X</translation>
    </message>
    <message>
        <source>Y位置</source>
        <translation>Posição Y</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>步进深度：</source>
        <translation>Profundidade de passo:</translation>
    </message>
</context>
<context>
    <name>OtherDevInfomation</name>
    <message>
        <source>其他设备</source>
        <translation>Outros dispositivos</translation>
    </message>
    <message>
        <source>安全门</source>
        <translation>Porta de segurança</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>蜂鸣器</source>
        <translation>Bipe</translation>
    </message>
    <message>
        <source>风扇</source>
        <translation>Ventilador</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Luz auxiliar</translation>
    </message>
    <message>
        <source>测试灯光</source>
        <translation>Luz de teste</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Ligado</translation>
    </message>
</context>
<context>
    <name>OutlineParamWidget</name>
    <message>
        <source>方角</source>
        <translation>Cantos retos</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Arredondamento dos cantos</translation>
    </message>
    <message>
        <source>直角</source>
        <translation>Ângulo reto</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Para dentro</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Para fora</translation>
    </message>
    <message>
        <source>外双</source>
        <translation>Duplo externo</translation>
    </message>
    <message>
        <source>内双</source>
        <translation>Duplo interno</translation>
    </message>
    <message>
        <source>边框偏移大小</source>
        <translation>Deslocamento da moldura</translation>
    </message>
    <message>
        <source>内外框距离</source>
        <translation>Distância entre moldura interna e externa</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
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
        <translation>Largura de pulso (ns)</translation>
    </message>
    <message>
        <source>降功率频率/kHz</source>
        <translation>Frequência de potência reduzida/kHz</translation>
    </message>
    <message>
        <source>最大频率/kHz</source>
        <translation>Frequência máxima/kHz</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>修改参数</source>
        <translation>Modificar parâmetros</translation>
    </message>
    <message>
        <source>添加参数</source>
        <translation>Adicionar parâmetros</translation>
    </message>
    <message>
        <source>请输入脉宽值</source>
        <translation>Informe a largura de pulso</translation>
    </message>
    <message>
        <source>脉宽不能为0</source>
        <translation>A largura de pulso não pode ser 0</translation>
    </message>
    <message>
        <source>请输入降功率频率</source>
        <translation>Informe a frequência de potência reduzida</translation>
    </message>
    <message>
        <source>请输入最大频率</source>
        <translation>Informe a frequência máxima</translation>
    </message>
    <message>
        <source>降功率频率不能大于最大频率</source>
        <translation>A frequência de potência reduzida não pode ser maior que a frequência máxima</translation>
    </message>
    <message>
        <source>脉宽不能大于%1</source>
        <translation>A largura de pulso não pode ser maior que %1</translation>
    </message>
    <message>
        <source>降功率频率不能大于%1</source>
        <translation>A frequência de potência reduzida não pode ser maior que %1</translation>
    </message>
    <message>
        <source>最大频率不能大于%1</source>
        <translation>A frequência máxima não pode ser maior que %1</translation>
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
        <translation>Tabela de frequências por largura de pulso</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Largura de pulso (ns)</translation>
    </message>
    <message>
        <source>降功率频率/kHz</source>
        <translation>Frequência de potência reduzida/kHz</translation>
    </message>
    <message>
        <source>最大频率/kHz</source>
        <translation>Frequência máxima/kHz</translation>
    </message>
    <message>
        <source>连续模式</source>
        <translation>Modo contínuo</translation>
    </message>
    <message>
        <source>最多只有30组参数</source>
        <translation>No máximo 30 conjuntos de parâmetros</translation>
    </message>
    <message>
        <source>请先选中要修改的行</source>
        <translation>Selecione primeiro a linha a modificar</translation>
    </message>
</context>
<context>
    <name>PortWidget</name>
    <message>
        <source>无</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>开始加工</source>
        <translation>Iniciar marcação</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>开始+停止</source>
        <translation>Início + parada</translation>
    </message>
    <message>
        <source>走边框</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>走边框+开始加工</source>
        <translation>Contorno + iniciar marcação</translation>
    </message>
    <message>
        <source>WiFi功能切换</source>
        <translation>Alternar WiFi</translation>
    </message>
    <message>
        <source>上升</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>下降</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Foco automático</translation>
    </message>
    <message>
        <source>安全门</source>
        <translation>Porta de segurança</translation>
    </message>
    <message>
        <source>场镜检测0</source>
        <translation>Detecção de lente 0</translation>
    </message>
    <message>
        <source>场镜检测1</source>
        <translation>Detecção de lente 1</translation>
    </message>
    <message>
        <source>安全门自复位</source>
        <translation>Autorreset da porta de segurança</translation>
    </message>
    <message>
        <source>软件就绪</source>
        <translation>Software pronto</translation>
    </message>
    <message>
        <source>加工状态</source>
        <translation>Marcando</translation>
    </message>
    <message>
        <source>故障状态</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>安全门屏蔽</source>
        <translation>Porta de segurança ignorada</translation>
    </message>
    <message>
        <source>安全门互锁信号</source>
        <translation>Intertravamento da porta de segurança</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Portas</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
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
        <translation>Saídas</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>IO信号</source>
        <translation>Sinais de E/S</translation>
    </message>
    <message>
        <source>灯光</source>
        <translation>Luzes</translation>
    </message>
    <message>
        <source>闪烁间隔（ms）</source>
        <translation>Intervalo de piscar (ms)</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Inicializando</translation>
    </message>
    <message>
        <source>空闲</source>
        <translation>Ocioso</translation>
    </message>
    <message>
        <source>数据解析</source>
        <translation>Analisando dados</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>加工</source>
        <translation>Marcando</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>休眠</source>
        <translation>Em espera</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Atualizando</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>状态灯</source>
        <translation>Luzes de estado</translation>
    </message>
</context>
<context>
    <name>PowerMapping</name>
    <message>
        <source>功率映射</source>
        <translation>Mapeamento de potência</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potência (%)</translation>
    </message>
    <message>
        <source>实际比例(%)</source>
        <translation>Fator real (%)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>输入无效</source>
        <translation>Entrada inválida</translation>
    </message>
    <message>
        <source>比例必须在0~100之间！</source>
        <translation>O fator deve estar entre 0 e 100!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>填充</source>
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>图层名称不能包含 \ / : * ? &quot; &lt; &gt; | 等字符！</source>
        <translation>Um nome de camada não pode conter \ / : * ? &quot; &lt; &gt; | ou caracteres semelhantes!</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>图像分辨率</source>
        <translation>Resolução da imagem</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>相机曝光</source>
        <translation>Exposição da câmera</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Luz auxiliar</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>测试灯光</source>
        <translation>Luz de teste</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>权限受限</source>
        <translation>Permissão restrita</translation>
    </message>
    <message>
        <source>当前设备受限制，无法访问摄像头。请联系管理员。</source>
        <translation>Este dispositivo está restrito e não pode usar a câmera. Entre em contato com o administrador.</translation>
    </message>
    <message>
        <source>需要摄像头权限</source>
        <translation>Permissão de câmera necessária</translation>
    </message>
    <message>
        <source>您之前拒绝了摄像头访问权限。

请前往「系统设置」&gt;「隐私与安全性」&gt;「摄像头」中开启 %1 的权限，然后重新打开相机。</source>
        <translation>Você recusou o acesso à câmera anteriormente.

Permita %1 em Ajustes do Sistema &gt; Privacidade e Segurança &gt; Câmera e abra a câmera novamente.</translation>
    </message>
    <message>
        <source>前往设置</source>
        <translation>Ir para Ajustes</translation>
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
        <translation>O acesso à câmera não foi concedido; você pode permiti-lo nas configurações do sistema a qualquer momento.</translation>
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
        <translation>Salvar o projeto atual</translation>
    </message>
    <message>
        <source>将当前项目另存为新文件</source>
        <translation>Salvar o projeto atual como novo arquivo</translation>
    </message>
    <message>
        <source>切换到正常渲染模式</source>
        <translation>Mudar para renderização normal</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>仅显示模型外框</source>
        <translation>Mostrar só a moldura do modelo</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Moldura</translation>
    </message>
    <message>
        <source>切换到点云显示模式</source>
        <translation>Mudar para exibição de nuvem de pontos</translation>
    </message>
    <message>
        <source>点云</source>
        <translation>Nuvem de pontos</translation>
    </message>
    <message>
        <source>切换到后视图</source>
        <translation>Vista traseira</translation>
    </message>
    <message>
        <source>切换到前视图</source>
        <translation>Vista frontal</translation>
    </message>
    <message>
        <source>切换到左视图</source>
        <translation>Vista esquerda</translation>
    </message>
    <message>
        <source>切换到右视图</source>
        <translation>Vista direita</translation>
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
        <translation>Mostrar/ocultar grade</translation>
    </message>
    <message>
        <source>进入移动模式</source>
        <translation>Entrar no modo mover</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>步距</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ângulo</translation>
    </message>
</context>
<context>
    <name>Relief3D</name>
    <message>
        <source>3D浮雕</source>
        <translation>Relevo 3D</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Preenchimento unidirecional</translation>
    </message>
    <message>
        <source>图片文件 (*.jpg *.jpeg *.png *.bmp *.tiff *.dxf *.cad *.svg *.plt)</source>
        <translation>Arquivos de imagem (*.jpg *.jpeg *.png *.bmp *.tiff *.dxf *.cad *.svg *.plt)</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.obj *.glb *.ply)</source>
        <translation>Arquivos de modelo 3D (*.stl *.obj *.glb *.ply)</translation>
    </message>
    <message>
        <source>打开浮雕文件</source>
        <translation>Abrir arquivo de relevo</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>无法加载图片：%1</source>
        <translation>Não é possível carregar a imagem: %1</translation>
    </message>
    <message>
        <source>不支持的文件格式：%1</source>
        <translation>Formato de arquivo não suportado: %1</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>浮雕文件不存在：
%1

是否继续加载工程？（参数将保留，但无法显示模型/图片）</source>
        <translation>Arquivo de relevo não encontrado:
%1

Continuar carregando o projeto? (Os parâmetros são mantidos, mas o modelo ou a imagem não podem ser exibidos)</translation>
    </message>
    <message>
        <source>打开浮雕工程</source>
        <translation>Abrir projeto de relevo</translation>
    </message>
    <message>
        <source>浮雕工程文件 (*.reliefproj)</source>
        <translation>Arquivos de projeto de relevo (*.reliefproj)</translation>
    </message>
    <message>
        <source>另存为浮雕工程</source>
        <translation>Salvar projeto de relevo como</translation>
    </message>
    <message>
        <source>/未命名.reliefproj</source>
        <translation>/SemTitulo.reliefproj</translation>
    </message>
    <message>
        <source>请先检查设备连接!</source>
        <translation>Verifique primeiro a conexão do dispositivo!</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Gerando dados do laser</translation>
    </message>
    <message>
        <source>未识别的设备型号，无法标刻</source>
        <translation>Modelo de dispositivo desconhecido: não é possível marcar</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Enviando dados do laser</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Falha no envio de dados</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Conectando à rede, aguarde...</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Falha ao reconectar a rede; tente novamente</translation>
    </message>
    <message>
        <source>正在标刻...</source>
        <translation>Marcando...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Visualizando</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>浮雕工程：</source>
        <translation>Projeto de relevo:</translation>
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
        <source>浮雕文件：</source>
        <translation>Arquivo de relevo:</translation>
    </message>
    <message>
        <source>纹理图像</source>
        <translation>Imagem de textura</translation>
    </message>
    <message>
        <source>移动z轴(mm)</source>
        <translation>Mover eixo Z (mm)</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>对象属性</source>
        <translation>Propriedades do objeto</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Fonte laser</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Tons de cinza</translation>
    </message>
    <message>
        <source>层数</source>
        <translation>Camadas</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Método de preenchimento</translation>
    </message>
    <message>
        <source>图像宽度(mm)</source>
        <translation>Largura da imagem (mm)</translation>
    </message>
    <message>
        <source>图像高度(mm)</source>
        <translation>Altura da imagem (mm)</translation>
    </message>
    <message>
        <source>步进深度(mm)</source>
        <translation>Profundidade de passo (mm)</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>Passadas por camada</translation>
    </message>
    <message>
        <source>步进填充角度</source>
        <translation>Ângulo de preenchimento por passo</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Borda</translation>
    </message>
    <message>
        <source>上下边距(mm)</source>
        <translation>Margem sup./inf. (mm)</translation>
    </message>
    <message>
        <source>左右边距(mm)</source>
        <translation>Margem esq./dir. (mm)</translation>
    </message>
    <message>
        <source>标刻参数</source>
        <translation>Parâmetros de marcação</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequência (kHz)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potência (%)</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Velocidade (mm/s)</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Largura de pulso</translation>
    </message>
    <message>
        <source>模型缩放倍数</source>
        <translation>Escala do modelo</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>标刻</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>对焦</source>
        <translation>Foco</translation>
    </message>
</context>
<context>
    <name>ReliefAccountPanel</name>
    <message>
        <source>未登录</source>
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>用户登录</source>
        <translation>Login de usuário</translation>
    </message>
    <message>
        <source>请输入登录账号</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>请输入登录密码</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>账号</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>记住我</source>
        <translation>Lembrar de mim</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Esqueci a senha</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>用户注册</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>请输入注册账号（唯一）</source>
        <translation>Conta (única)</translation>
    </message>
    <message>
        <source>请输入注册密码</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>请确认注册密码</source>
        <translation>Confirme a senha</translation>
    </message>
    <message>
        <source>请输入昵称（可选）</source>
        <translation>Apelido (opcional)</translation>
    </message>
    <message>
        <source>请输入手机号（可选）</source>
        <translation>Número de telefone (opcional)</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>Apelido</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>完成注册</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>已有账号，登录</source>
        <translation>Já tenho conta, entrar</translation>
    </message>
    <message>
        <source>接口调用日志</source>
        <translation>Log de chamadas ao serviço</translation>
    </message>
    <message>
        <source>账号、密码不能为空!</source>
        <translation>A conta e a senha não podem ficar vazias!</translation>
    </message>
    <message>
        <source>发起请求：登录，账号：%1</source>
        <translation>Solicitação: entrar, conta: %1</translation>
    </message>
    <message>
        <source>两次输入的密码不一致!</source>
        <translation>As duas senhas são diferentes!</translation>
    </message>
    <message>
        <source>发起请求：注册，账号：%1</source>
        <translation>Solicitação: registro, conta: %1</translation>
    </message>
    <message>
        <source>接口 [%1] 调用失败：%2</source>
        <translation>A chamada [%1] falhou: %2</translation>
    </message>
    <message>
        <source>=== 登录成功 ===</source>
        <translation>=== Sessão iniciada ===</translation>
    </message>
    <message>
        <source>登录成功!</source>
        <translation>Sessão iniciada!</translation>
    </message>
    <message>
        <source>=== 登出成功 ===</source>
        <translation>=== Sessão encerrada ===</translation>
    </message>
    <message>
        <source>登出成功!</source>
        <translation>Sessão encerrada!</translation>
    </message>
    <message>
        <source>=== 注册成功!可使用新账号登录 ===</source>
        <translation>=== Registrado! Você pode entrar com a nova conta ===</translation>
    </message>
    <message>
        <source>注册成功!请使用新账号登录~</source>
        <translation>Registrado! Entre com a nova conta.</translation>
    </message>
    <message>
        <source>警告：浮雕服务的连接未加密（http），应用密钥和访问令牌以明文传输</source>
        <translation>Aviso: a conexão com o serviço de relevo não é criptografada (http); a chave do aplicativo e o token de acesso trafegam em texto claro</translation>
    </message>
</context>
<context>
    <name>ReliefJob</name>
    <message>
        <source>工程文件格式错误</source>
        <translation>Erro de formato do arquivo de projeto</translation>
    </message>
    <message>
        <source>无法打开工程文件：%1</source>
        <translation>Não é possível abrir o arquivo de projeto: %1</translation>
    </message>
    <message>
        <source>不是文件</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>无法保存工程文件：%1</source>
        <translation>Não é possível salvar o arquivo de projeto: %1</translation>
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
        <translation>Fonte 5</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>边框大小无效</source>
        <translation>Tamanho de borda inválido</translation>
    </message>
    <message>
        <source>图像尺寸过大：%1 x %2</source>
        <translation>Imagem muito grande: %1 x %2</translation>
    </message>
    <message>
        <source>无法加载图片:%1</source>
        <translation>Não é possível carregar a imagem: %1</translation>
    </message>
    <message>
        <source>无法保存图片:%1</source>
        <translation>Não é possível salvar a imagem: %1</translation>
    </message>
    <message>
        <source>标刻数据不完整</source>
        <translation>Dados de marcação incompletos</translation>
    </message>
    <message>
        <source>标刻数据过大，无法发送</source>
        <translation>Dados de marcação grandes demais para enviar</translation>
    </message>
    <message>
        <source>核心库不可用</source>
        <translation>Biblioteca principal indisponível</translation>
    </message>
    <message>
        <source>无法创建浮雕对象</source>
        <translation>Não é possível criar a forma de relevo</translation>
    </message>
    <message>
        <source>模型截图失败</source>
        <translation>Falha ao capturar o modelo</translation>
    </message>
    <message>
        <source>模型缩放倍数无效</source>
        <translation>Escala do modelo inválida</translation>
    </message>
    <message>
        <source>模型尺寸无效</source>
        <translation>Tamanho do modelo inválido</translation>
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
        <translation>Escolher imagem</translation>
    </message>
    <message>
        <source>创建订单</source>
        <translation>Criar pedido</translation>
    </message>
    <message>
        <source>获取订单列表</source>
        <translation>Lista de pedidos</translation>
    </message>
    <message>
        <source>上传进度：</source>
        <translation>Envio:</translation>
    </message>
    <message>
        <source>支付二维码+文件下载</source>
        <translation>Código de pagamento e downloads</translation>
    </message>
    <message>
        <source>创建订单后自动填充，或手动输入已有订单ID</source>
        <translation>Preenchido ao criar um pedido, ou digite um ID de pedido existente</translation>
    </message>
    <message>
        <source>获取微信支付二维码</source>
        <translation>Obter código de pagamento WeChat</translation>
    </message>
    <message>
        <source>二维码区域</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>当前订单ID：</source>
        <translation>ID do pedido:</translation>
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
        <translation>De:</translation>
    </message>
    <message>
        <source>结束时间:</source>
        <translation>Até:</translation>
    </message>
    <message>
        <source>订单ID</source>
        <translation>ID do pedido</translation>
    </message>
    <message>
        <source>订单编号</source>
        <translation>Número do pedido</translation>
    </message>
    <message>
        <source>支付金额（元）</source>
        <translation>Valor (CNY)</translation>
    </message>
    <message>
        <source>用户ID</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>更新时间</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>第 %1 页 / %2 条</source>
        <translation>Página %1 / %2 linhas</translation>
    </message>
    <message>
        <source>图片文件 (%1)</source>
        <translation>Arquivos de imagem (%1)</translation>
    </message>
    <message>
        <source>选择的文件不是真实图片，请重新选择!</source>
        <translation>O arquivo escolhido não é uma imagem real; escolha outro!</translation>
    </message>
    <message>
        <source>已选择图片：%1</source>
        <translation>Imagem escolhida: %1</translation>
    </message>
    <message>
        <source>发起请求：创建订单，支付金额：%1</source>
        <translation>Solicitação: criar pedido, valor: %1</translation>
    </message>
    <message>
        <source>订单ID不能为空!</source>
        <translation>O ID do pedido não pode ficar vazio!</translation>
    </message>
    <message>
        <source>发起请求：获取微信支付二维码，订单ID：%1</source>
        <translation>Solicitação: código de pagamento WeChat, ID do pedido: %1</translation>
    </message>
    <message>
        <source>弹窗查询：页码=%1 每页=%2 开始=%3 结束=%4</source>
        <translation>Consulta de lista: página=%1 por página=%2 de=%3 até=%4</translation>
    </message>
    <message>
        <source>=== 订单列表为空 ===</source>
        <translation>=== A lista de pedidos está vazia ===</translation>
    </message>
    <message>
        <source>=== 订单列表获取成功，共%1条订单 ===</source>
        <translation>=== Lista de pedidos recebida, %1 pedidos ===</translation>
    </message>
    <message>
        <source>=== 订单创建成功，订单ID：%1 ===</source>
        <translation>=== Pedido criado, ID do pedido: %1 ===</translation>
    </message>
    <message>
        <source>订单创建完成!</source>
        <translation>Pedido criado!</translation>
    </message>
    <message>
        <source>=== 微信支付二维码生成成功 ===</source>
        <translation>=== Código de pagamento WeChat pronto ===</translation>
    </message>
    <message>
        <source>=== 订单详情获取成功 ===</source>
        <translation>=== Detalhes do pedido recebidos ===</translation>
    </message>
    <message>
        <source>订单详情</source>
        <translation>Detalhes do pedido</translation>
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
        <translation>Pago por</translation>
    </message>
    <message>
        <source>支付状态</source>
        <translation>Estado do pagamento</translation>
    </message>
    <message>
        <source>支付方式</source>
        <translation>Forma de pagamento</translation>
    </message>
    <message>
        <source>已上传%1张图片</source>
        <translation>%1 imagens enviadas</translation>
    </message>
    <message>
        <source>已生成%1张图片</source>
        <translation>%1 imagens geradas</translation>
    </message>
    <message>
        <source>待支付</source>
        <translation>Aguardando pagamento</translation>
    </message>
    <message>
        <source>已支付</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>微信支付</source>
        <translation>WeChat Pay</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>下载当前选中图片</source>
        <translation>Salvar imagem selecionada</translation>
    </message>
    <message>
        <source>组%1 → 文件%2 : %3</source>
        <translation>Grupo %1 → arquivo %2 : %3</translation>
    </message>
    <message>
        <source>无上传图片</source>
        <translation>Nenhuma imagem enviada</translation>
    </message>
    <message>
        <source>无生成图片</source>
        <translation>Nenhuma imagem gerada</translation>
    </message>
    <message>
        <source>没有可下载的生成图片！</source>
        <translation>Nenhuma imagem gerada para salvar!</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.bmp)</source>
        <translation>Imagens (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>保存图片失败！</source>
        <translation>Falha ao salvar a imagem!</translation>
    </message>
    <message>
        <source>图片已保存至: %1</source>
        <translation>Imagem salva em: %1</translation>
    </message>
    <message>
        <source>下载生成图片成功: %1</source>
        <translation>Imagem gerada salva: %1</translation>
    </message>
</context>
<context>
    <name>RollerAxis</name>
    <message>
        <source>滚轴</source>
        <translation>Rolo</translation>
    </message>
</context>
<context>
    <name>ShortcutToolbar</name>
    <message>
        <source>正在打开工程</source>
        <translation>Abrindo o projeto</translation>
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
        <source>撤销</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Refazer</translation>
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
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centralizar</translation>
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
        <translation>Alinhamento</translation>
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
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>手动更新</source>
        <translation>Atualização manual</translation>
    </message>
    <message>
        <source>裁剪图像</source>
        <translation>Recortar imagem</translation>
    </message>
    <message>
        <source>原始</source>
        <translation>Original</translation>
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
        <source>水平翻转</source>
        <translation>Inverter horizontalmente</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Inverter verticalmente</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>水平中心对齐</source>
        <translation>Alinhar centros horizontais</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>Alinhar ao topo</translation>
    </message>
    <message>
        <source>垂直中心对齐</source>
        <translation>Alinhar centros verticais</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>Alinhar à base</translation>
    </message>
    <message>
        <source>垂直间距分布</source>
        <translation>Distribuir espaços verticais</translation>
    </message>
    <message>
        <source>垂直中心分布</source>
        <translation>Distribuir centros verticais</translation>
    </message>
    <message>
        <source>水平间距分布</source>
        <translation>Distribuir espaços horizontais</translation>
    </message>
    <message>
        <source>水平中心分布</source>
        <translation>Distribuir centros horizontais</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>当前工程已修改，是否保存？</source>
        <translation>O projeto foi modificado. Salvá-lo?</translation>
    </message>
    <message>
        <source>打开工程</source>
        <translation>Abrir projeto</translation>
    </message>
    <message>
        <source>Project File (*.pty)</source>
        <translation>Arquivo de projeto (*.pty)</translation>
    </message>
    <message>
        <source>无法打开工程</source>
        <translation>Não é possível abrir o projeto</translation>
    </message>
    <message>
        <source>文件不存在。</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>无法读取文件：
%1

原因：%2</source>
        <translation>Não é possível ler o arquivo:
%1

Motivo: %2</translation>
    </message>
    <message>
        <source>工程打开失败</source>
        <translation>Falha ao abrir o projeto</translation>
    </message>
    <message>
        <source>工程文件格式错误或内容损坏。

请确保这是一个有效的 .pty 工程文件。</source>
        <translation>O arquivo de projeto tem formato incorreto ou está danificado.

Verifique se é um arquivo de projeto .pty válido.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>工程已成功打开</source>
        <translation>Projeto aberto</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>无法打开工程文件</source>
        <translation>Não é possível abrir o arquivo de projeto</translation>
    </message>
    <message>
        <source>未命名工程</source>
        <translation>Projeto sem título</translation>
    </message>
    <message>
        <source>工程“%1”已修改，是否保存？</source>
        <translation>O projeto “%1” foi modificado. Salvá-lo?</translation>
    </message>
    <message>
        <source>工程无法打开：

%1</source>
        <translation>Não é possível abrir o projeto:

%1</translation>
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
    <message>
        <source>平面标刻</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>O laser não está conectado; verifique e tente novamente!</translation>
    </message>
</context>
<context>
    <name>SystemSettingWidget</name>
    <message>
        <source>系统设置</source>
        <translation>Configurações do sistema</translation>
    </message>
    <message>
        <source>打码完成后自动更新数据</source>
        <translation>Atualizar os dados automaticamente após a marcação</translation>
    </message>
    <message>
        <source>自动发送数据</source>
        <translation>Enviar os dados automaticamente</translation>
    </message>
    <message>
        <source>发送数据后不自动打标</source>
        <translation>Não iniciar a marcação após o envio</translation>
    </message>
    <message>
        <source>红光连续模式</source>
        <translation>Modo de luz vermelha contínua</translation>
    </message>
    <message>
        <source>旋转轴预览单线模式</source>
        <translation>Visualização de linha única no eixo rotativo</translation>
    </message>
    <message>
        <source>显示轮廓</source>
        <translation>Mostrar o contorno</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Mostrar a grade</translation>
    </message>
    <message>
        <source>显示辅助线</source>
        <translation>Mostrar as guias</translation>
    </message>
    <message>
        <source>关闭自动弹出对象属性框</source>
        <translation>Não abrir automaticamente a caixa de propriedades do objeto</translation>
    </message>
</context>
<context>
    <name>TextElementsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Texto fixo</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>网络通讯</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Hello</source>
        <translation>Olá</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>分隔符</source>
        <translation>Delimitador</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>现有格式列表</source>
        <translation>Formatos existentes</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>年-偏移</source>
        <translation>Deslocamento do ano</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>小时-偏移</source>
        <translation>Deslocamento da hora</translation>
    </message>
    <message>
        <source>月-偏移</source>
        <translation>Deslocamento do mês</translation>
    </message>
    <message>
        <source>分钟-偏移</source>
        <translation>Deslocamento do minuto</translation>
    </message>
    <message>
        <source>日-偏移</source>
        <translation>Deslocamento do dia</translation>
    </message>
    <message>
        <source>秒-偏移</source>
        <translation>Deslocamento do segundo</translation>
    </message>
    <message>
        <source>自定义日期</source>
        <translation>Data personalizada</translation>
    </message>
    <message>
        <source>使用自定义映射表</source>
        <translation>Usar a tabela de correspondência personalizada</translation>
    </message>
    <message>
        <source>设置自定义对应映射表</source>
        <translation>Configurar a tabela de correspondência personalizada</translation>
    </message>
    <message>
        <source>以生产当天日期(可变)</source>
        <translation>Data do dia de produção (variável)</translation>
    </message>
    <message>
        <source>以设置当前日期(不变)</source>
        <translation>Data definida agora (fixa)</translation>
    </message>
    <message>
        <source>文件路径:</source>
        <translation>Caminho do arquivo:</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>启用循环</source>
        <translation>Ativar loop</translation>
    </message>
    <message>
        <source>当前行</source>
        <translation>Linha atual</translation>
    </message>
    <message>
        <source>从第0行开始</source>
        <translation>As linhas contam a partir de 0</translation>
    </message>
    <message>
        <source>当前列</source>
        <translation>Coluna atual</translation>
    </message>
    <message>
        <source>从第0列开始</source>
        <translation>As colunas contam a partir de 0</translation>
    </message>
    <message>
        <source>重复次数</source>
        <translation>Número de repetições</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>当前重复</source>
        <translation>Repetição atual</translation>
    </message>
    <message>
        <source>开始打码重置</source>
        <translation>Redefinir ao iniciar a marcação</translation>
    </message>
    <message>
        <source>内容：</source>
        <translation>Conteúdo:</translation>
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
        <translation>Número atual</translation>
    </message>
    <message>
        <source>序号打印次数</source>
        <translation>Impressões de cada número</translation>
    </message>
    <message>
        <source>当前流水号数</source>
        <translation>Impressões do número atual</translation>
    </message>
    <message>
        <source>开始打码重置流水号数</source>
        <translation>Redefinir a contagem de impressões ao iniciar a marcação</translation>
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
        <translation>Dígito de preenchimento</translation>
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
        <translation>Remover zeros à esquerda (0043-&gt;43)</translation>
    </message>
    <message>
        <source>达到最小或最大后自动循环</source>
        <translation>Recomeçar ao atingir o número mínimo ou máximo</translation>
    </message>
    <message>
        <source>开启切刀信号输出(打标完成后将启动输出，信号输出时长和延时输出时间可在IO页面配置)</source>
        <translation>Saída de sinal da faca (após a marcação; duração e atraso são definidos na página de E/S)</translation>
    </message>
    <message>
        <source>每隔几个输出一次</source>
        <translation>Saída a cada N</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>提前输出几个</source>
        <translation>Saída N antes</translation>
    </message>
    <message>
        <source>延后输出几个</source>
        <translation>Saída N depois</translation>
    </message>
    <message>
        <source>结束系列号提前：</source>
        <translation>Terminar a série antes em:</translation>
    </message>
    <message>
        <source>比如：隔5提前一个，将在第4,9,14...输出信号；隔5延后 1个，将在第6,11,16...输出信号</source>
        <translation>Exemplo: a cada 5, um antes, saída em 4, 9, 14...; a cada 5, um depois, saída em 6, 11, 16...</translation>
    </message>
    <message>
        <source>目前行</source>
        <translation>Linha atual</translation>
    </message>
    <message>
        <source>索引</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>确定(O)</source>
        <translation>OK(O)</translation>
    </message>
    <message>
        <source>取消(C)</source>
        <translation>Cancelar(C)</translation>
    </message>
    <message>
        <source>变量文本</source>
        <translation>Texto variável</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Dia</translation>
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
        <translation>Não lido: %1</translation>
    </message>
    <message>
        <source>固定文本:</source>
        <translation>Texto fixo:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Número de série:</translation>
    </message>
    <message>
        <source>日期:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>文件读取:</source>
        <translation>Leitura de arquivo:</translation>
    </message>
</context>
<context>
    <name>TopPropertyBar</name>
    <message>
        <source>填充</source>
        <translation>Preenchimento</translation>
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
        <translation>Foco por visão</translation>
    </message>
    <message>
        <source>检测失败</source>
        <translation>Falha na detecção</translation>
    </message>
    <message>
        <source>未能检测到红蓝光点</source>
        <translation>Os pontos vermelho e azul não foram encontrados</translation>
    </message>
    <message>
        <source>红蓝光点检测结果</source>
        <translation>Resultado da detecção dos pontos vermelho e azul</translation>
    </message>
    <message>
        <source>注：图像已缩放以适应屏幕显示</source>
        <translation>Nota: a imagem foi redimensionada para caber na tela</translation>
    </message>
    <message>
        <source>红蓝点间距: %1 像素</source>
        <translation>Distância entre ponto vermelho e azul: %1 px</translation>
    </message>
</context>
<context>
    <name>UserInfoPopup</name>
    <message>
        <source>账户：</source>
        <translation>Conta:</translation>
    </message>
    <message>
        <source>昵称：</source>
        <translation>Apelido:</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>账户：%1</source>
        <translation>Conta: %1</translation>
    </message>
    <message>
        <source>昵称：%1</source>
        <translation>Apelido: %1</translation>
    </message>
    <message>
        <source>邮箱：%1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Não definido</translation>
    </message>
</context>
<context>
    <name>VariableTextWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>增加</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>前移</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>后移</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>换行</source>
        <translation>Quebra de linha</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>阵列</source>
        <translation>Matriz</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>固定文本:</source>
        <translation>Texto fixo:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Número de série:</translation>
    </message>
    <message>
        <source>日期:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>文件读取:</source>
        <translation>Leitura de arquivo:</translation>
    </message>
    <message>
        <source>随机码:</source>
        <translation>Código aleatório:</translation>
    </message>
    <message>
        <source>时间:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>控制台:</source>
        <translation>Console:</translation>
    </message>
    <message>
        <source>扫码:</source>
        <translation>Código lido:</translation>
    </message>
    <message>
        <source>网络Tcp:</source>
        <translation>TCP de rede:</translation>
    </message>
    <message>
        <source>自定义文件:</source>
        <translation>Arquivo personalizado:</translation>
    </message>
    <message>
        <source>网址:</source>
        <translation>Endereço web:</translation>
    </message>
    <message>
        <source>系统变量:</source>
        <translation>Variável do sistema:</translation>
    </message>
    <message>
        <source>跳变:</source>
        <translation>Salto de tempo:</translation>
    </message>
    <message>
        <source>网络变量:</source>
        <translation>Variável de rede:</translation>
    </message>
    <message>
        <source>扫描码:</source>
        <translation>Código de leitura:</translation>
    </message>
    <message>
        <source>TCP变量:</source>
        <translation>Variável TCP:</translation>
    </message>
    <message>
        <source>自定义输入:</source>
        <translation>Entrada personalizada:</translation>
    </message>
    <message>
        <source>HTTP变量:</source>
        <translation>Variável HTTP:</translation>
    </message>
    <message>
        <source>未知类型:</source>
        <translation>Tipo desconhecido:</translation>
    </message>
</context>
<context>
    <name>VisionConfig</name>
    <message>
        <source>视觉配置</source>
        <translation>Configuração de visão</translation>
    </message>
    <message>
        <source>无可用相机设备</source>
        <translation>Nenhuma câmera disponível</translation>
    </message>
</context>
<context>
    <name>VisualAutoFocus</name>
    <message>
        <source>红点检测调试窗口</source>
        <translation>Detecção de ponto vermelho (depuração)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>WifiConfig</name>
    <message>
        <source>WIFI配置</source>
        <translation>Configuração Wi-Fi</translation>
    </message>
    <message>
        <source>AP模式</source>
        <translation>Modo AP</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>SSID和密码不能包含控制字符</source>
        <translation>O SSID e a senha não podem conter caracteres de controle</translation>
    </message>
    <message>
        <source>SSID不能包含&quot;:&quot;</source>
        <translation>O SSID não pode conter &quot;:&quot;</translation>
    </message>
    <message>
        <source>SSID不能为空</source>
        <translation>O SSID não pode estar vazio</translation>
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
        <translation>Eixo Z</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>待机使能</source>
        <translation>Modo de espera ativado</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Sentido de movimento</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Passo</translation>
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
        <translation>Velocidade de partida</translation>
    </message>
    <message>
        <source>加速度</source>
        <translation>Aceleração</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Relação de redução</translation>
    </message>
    <message>
        <source>自动调节位置速度</source>
        <translation>Velocidade de posicionamento automático</translation>
    </message>
    <message>
        <source>手动调节位置速度</source>
        <translation>Velocidade de posicionamento manual</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>位置偏移</source>
        <translation>Deslocamento de posição</translation>
    </message>
    <message>
        <source>每转脉冲数</source>
        <translation>Pulsos por volta</translation>
    </message>
    <message>
        <source>运行电流</source>
        <translation>Corrente de operação</translation>
    </message>
    <message>
        <source>回零使能</source>
        <translation>Referenciamento ativado</translation>
    </message>
    <message>
        <source>激光测距</source>
        <translation>Medição de distância a laser</translation>
    </message>
    <message>
        <source>回零反转</source>
        <translation>Referenciamento invertido</translation>
    </message>
    <message>
        <source>回零速度</source>
        <translation>Velocidade de referenciamento</translation>
    </message>
    <message>
        <source>回零启动速度</source>
        <translation>Velocidade de partida do referenciamento</translation>
    </message>
    <message>
        <source>回零加速度</source>
        <translation>Aceleração do referenciamento</translation>
    </message>
    <message>
        <source>回零超时</source>
        <translation>Tempo limite do referenciamento</translation>
    </message>
    <message>
        <source>次原点（零点偏移）</source>
        <translation>Origem secundária (deslocamento do zero)</translation>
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
        <translation>Fonte 5</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>3D内雕</source>
        <translation>Gravação interna 3D</translation>
    </message>
    <message>
        <source>正在提取轮廓</source>
        <translation>Extraindo contornos</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>无纹理模型稠密度
范围: %1 ~ %2
默认值: %3</source>
        <translation>Densidade de modelos sem textura
Faixa: %1 ~ %2
Padrão: %3</translation>
    </message>
    <message>
        <source>有纹理模型稠密度
范围: %1 ~ %2
默认值: %3</source>
        <translation>Densidade de modelos com textura
Faixa: %1 ~ %2
Padrão: %3</translation>
    </message>
    <message>
        <source>有纹理模型稀疏度
范围: %1 ~ %2
默认值: %3</source>
        <translation>Esparsidade de modelos com textura
Faixa: %1 ~ %2
Padrão: %3</translation>
    </message>
    <message>
        <source>打开3D文件</source>
        <translation>Abrir arquivo 3D</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.obj *.glb *.ply);;所有文件 (*)</source>
        <translation>Arquivos de modelo 3D (*.stl *.obj *.glb *.ply);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>正在标刻...</source>
        <translation>Marcando...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Visualizando</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>内雕文件：</source>
        <translation>Arquivo de gravação:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Fonte laser</translation>
    </message>
    <message>
        <source>纹理图像</source>
        <translation>Imagem de textura</translation>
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
        <translation>Descer</translation>
    </message>
    <message>
        <source>图像转换</source>
        <translation>Conversão de imagem</translation>
    </message>
    <message>
        <source>图片转2.5D图</source>
        <translation>Imagem para 2.5D</translation>
    </message>
    <message>
        <source>标刻完成恢复轴位置</source>
        <translation>Restaurar o eixo após a marcação</translation>
    </message>
    <message>
        <source>旋转XYZ(°)</source>
        <translation>Rotação XYZ (°)</translation>
    </message>
    <message>
        <source>位移XYZ(mm)</source>
        <translation>Deslocamento XYZ (mm)</translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation>Escala uniforme</translation>
    </message>
    <message>
        <source>模型尺寸(mm)</source>
        <translation>Tamanho do modelo (mm)</translation>
    </message>
    <message>
        <source>点云</source>
        <translation>Nuvem de pontos</translation>
    </message>
    <message>
        <source>XY间距(mm)</source>
        <translation>Espaçamento XY (mm)</translation>
    </message>
    <message>
        <source>XY最大间距(mm)</source>
        <translation>Espaçamento XY máximo (mm)</translation>
    </message>
    <message>
        <source>Z间距(mm)</source>
        <translation>Espaçamento Z (mm)</translation>
    </message>
    <message>
        <source>层数</source>
        <translation>Camadas</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Número de marcações</translation>
    </message>
    <message>
        <source>层间距：</source>
        <translation>Espaçamento entre camadas:</translation>
    </message>
    <message>
        <source>0.1~0.0001</source>
        <translation>0.1~0.0001</translation>
    </message>
    <message>
        <source>抖动系数：</source>
        <translation>Coeficiente de dithering:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5，可增强平行于切片面片的，采样效果，仅作用于obj,glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5; melhora a amostragem das faces paralelas às fatias; somente modelos com textura (obj, glb, ...)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>折射率：</source>
        <translation>Índice de refração:</translation>
    </message>
    <message>
        <source>合层并系数：</source>
        <translation>Coeficiente de fusão de camadas:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01，合并相邻稀疏层减少标刻层数，仅作用于obj,glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01; funde camadas esparsas adjacentes para reduzir o número de camadas marcadas; somente modelos com textura (obj, glb, ...)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>模型稠密度:</source>
        <translation>Densidade do modelo:</translation>
    </message>
    <message>
        <source>加厚层数:</source>
        <translation>Camadas de espessamento:</translation>
    </message>
    <message>
        <source>模型稀疏度:</source>
        <translation>Esparsidade do modelo:</translation>
    </message>
    <message>
        <source>水晶</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>尺寸XYZ(mm)</source>
        <translation>Tamanho XYZ (mm)</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>隐藏水晶显示</source>
        <translation>Ocultar o cristal</translation>
    </message>
    <message>
        <source>标刻</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>轴深度(mm)</source>
        <translation>Profundidade do eixo (mm)</translation>
    </message>
    <message>
        <source>校正深度(mm)</source>
        <translation>Profundidade de correção (mm)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequência (kHz)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potência (%)</translation>
    </message>
    <message>
        <source>打点延时</source>
        <translation>Atraso de ponto</translation>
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
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>对焦</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>图片转2.5D图像</source>
        <translation>Imagem para imagem 2.5D</translation>
    </message>
    <message>
        <source>用户登录</source>
        <translation>Login de usuário</translation>
    </message>
    <message>
        <source>账号：</source>
        <translation>Conta:</translation>
    </message>
    <message>
        <source>请输入登录账号</source>
        <translation>Informe a conta</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>请输入登录密码</source>
        <translation>Informe a senha</translation>
    </message>
    <message>
        <source>记住我</source>
        <translation>Lembrar de mim</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Esqueci a senha</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>用户注册</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>注册账号：</source>
        <translation>Conta:</translation>
    </message>
    <message>
        <source>请输入注册账号（唯一）</source>
        <translation>Informe uma conta (única)</translation>
    </message>
    <message>
        <source>注册密码：</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>请输入注册密码</source>
        <translation>Informe uma senha</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Confirmar senha:</translation>
    </message>
    <message>
        <source>请确认注册密码</source>
        <translation>Repita a senha</translation>
    </message>
    <message>
        <source>用户昵称：</source>
        <translation>Apelido:</translation>
    </message>
    <message>
        <source>请输入昵称（可选）</source>
        <translation>Apelido (opcional)</translation>
    </message>
    <message>
        <source>手机号码：</source>
        <translation>Número de celular:</translation>
    </message>
    <message>
        <source>请输入手机号（可选）</source>
        <translation>Número de celular (opcional)</translation>
    </message>
    <message>
        <source>完成注册</source>
        <translation>Concluir registro</translation>
    </message>
    <message>
        <source>已有账号，登录</source>
        <translation>Tem uma conta? Entre</translation>
    </message>
    <message>
        <source>订单操作</source>
        <translation>Pedidos</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Escolher imagens</translation>
    </message>
    <message>
        <source>创建订单</source>
        <translation>Criar pedido</translation>
    </message>
    <message>
        <source>获取订单列表</source>
        <translation>Obter lista de pedidos</translation>
    </message>
    <message>
        <source>上传进度：</source>
        <translation>Progresso do envio:</translation>
    </message>
    <message>
        <source>支付二维码+文件下载</source>
        <translation>Código QR de pagamento e download</translation>
    </message>
    <message>
        <source>当前订单ID：</source>
        <translation>ID do pedido atual:</translation>
    </message>
    <message>
        <source>创建订单后自动填充，或手动输入已有订单ID</source>
        <translation>Preenchido após criar um pedido, ou digite um ID de pedido existente</translation>
    </message>
    <message>
        <source>获取微信支付二维码</source>
        <translation>Obter o código QR do WeChat Pay</translation>
    </message>
    <message>
        <source>二维码区域</source>
        <translation>Área do código QR</translation>
    </message>
    <message>
        <source>接口调用日志</source>
        <translation>Log de chamadas ao serviço</translation>
    </message>
    <message>
        <source>3D内雕打标入口</source>
        <translation>Marcação de gravação interna 3D</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>程序已在运行，请使用已打开的窗口。</source>
        <translation>O programa já está em execução. Use a janela que está aberta.</translation>
    </message>
    <message>
        <source>无法写入数据文件夹“%1”，程序无法启动。请检查该文件夹的权限和剩余空间。</source>
        <translation>Não é possível gravar na pasta de dados “%1”; o programa não pode iniciar. Verifique as permissões da pasta e o espaço livre.</translation>
    </message>
</context>
<context>
    <name>ExtractOutlineFromColor</name>
    <message>
        <source>轮廓提取验证</source>
        <translation>Verificação da extração de contornos</translation>
    </message>
    <message>
        <source>K-Means轮廓提取验证</source>
        <translation>Verificação da extração de contornos K-Means</translation>
    </message>
    <message>
        <source>检测到 %1 个颜色聚类，共 %2 个轮廓，%3 个轮廓点</source>
        <translation>%1 grupos de cor detectados, %2 contornos, %3 pontos de contorno</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ProjectProgressWindow</name>
    <message>
        <source>正在打开工程</source>
        <translation>Abrindo o projeto</translation>
    </message>
    <message>
        <source>正在取消打开工程</source>
        <translation>Cancelando a abertura</translation>
    </message>
    <message>
        <source>即将完成，无法取消</source>
        <translation>Quase pronto, já não pode ser cancelado</translation>
    </message>
    <message>
        <source>正在保存工程</source>
        <translation>Salvando o projeto</translation>
    </message>
</context>
</TS>
