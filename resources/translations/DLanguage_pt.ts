<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AiPathLoader</name>
    <message>
        <source>文件不存在: %1</source>
        <translation>O arquivo não existe: %1</translation>
    </message>
    <message>
        <source>无法打开文件: %1</source>
        <translation>Não é possível abrir o arquivo: %1</translation>
    </message>
    <message>
        <source>未能从文件中提取到矢量路径</source>
        <translation>Não foi possível ler trajetórias vetoriais do arquivo</translation>
    </message>
</context>
<context>
    <name>AiPsParser</name>
    <message>
        <source>路径过多: 超过 %1 条路径或 %2 个点</source>
        <translation>Caminhos demais: mais de %1 caminhos ou %2 pontos</translation>
    </message>
</context>
<context>
    <name>ApiConsts</name>
    <message>
        <source>登录成功</source>
        <translation>Login bem-sucedido</translation>
    </message>
    <message>
        <source>注册成功</source>
        <translation>Registro bem-sucedido</translation>
    </message>
    <message>
        <source>Token为空</source>
        <translation>O token está vazio</translation>
    </message>
    <message>
        <source>RSA公钥参数缺失</source>
        <translation>Parâmetros da chave pública RSA ausentes</translation>
    </message>
    <message>
        <source>查无记录</source>
        <translation>Nenhum registro encontrado</translation>
    </message>
    <message>
        <source>订单创建失败，未返回订单ID</source>
        <translation>Falha ao criar o pedido: nenhum ID de pedido retornado</translation>
    </message>
    <message>
        <source>支付二维码链接无效</source>
        <translation>Link do código QR de pagamento inválido</translation>
    </message>
    <message>
        <source>token验证失败</source>
        <translation>Falha na verificação do token</translation>
    </message>
    <message>
        <source>RSA公钥未初始化</source>
        <translation>Chave pública RSA não inicializada</translation>
    </message>
    <message>
        <source>RSA公钥验证失败</source>
        <translation>Falha na verificação da chave pública RSA</translation>
    </message>
    <message>
        <source>参数缺失</source>
        <translation>Parâmetro ausente</translation>
    </message>
    <message>
        <source>订单ID缺失</source>
        <translation>ID do pedido ausente</translation>
    </message>
    <message>
        <source>分页参数不合法</source>
        <translation>Parâmetros de paginação inválidos</translation>
    </message>
    <message>
        <source>时间格式错误</source>
        <translation>Formato de hora incorreto</translation>
    </message>
    <message>
        <source>支付金额格式非法</source>
        <translation>Formato de valor de pagamento inválido</translation>
    </message>
    <message>
        <source>未上传图片</source>
        <translation>Nenhuma imagem enviada</translation>
    </message>
    <message>
        <source>文件数据为空</source>
        <translation>Os dados do arquivo estão vazios</translation>
    </message>
    <message>
        <source>未找到接口处理器</source>
        <translation>Nenhum manipulador encontrado para a interface</translation>
    </message>
</context>
<context>
    <name>BarCode</name>
    <message>
        <source>Zint library not found</source>
        <translation>Biblioteca Zint não encontrada</translation>
    </message>
</context>
<context>
    <name>CodeCaption</name>
    <message>
        <source>The caption font %1 cannot be loaded: DejaVu Sans is used</source>
        <translation>Não é possível carregar a fonte da legenda %1: usando DejaVu Sans</translation>
    </message>
    <message>
        <source>The caption SHX font %1 cannot be read: no caption</source>
        <translation>Não é possível ler a fonte SHX da legenda %1: sem legenda</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhum)</translation>
    </message>
    <message>
        <source>The caption dot-matrix font %1 cannot be read: no caption</source>
        <translation>Não é possível ler a fonte matricial da legenda %1: sem legenda</translation>
    </message>
</context>
<context>
    <name>DataGeneration</name>
    <message>
        <source>有一点映射到的设备坐标不是有限的数值，请检查场校正参数</source>
        <translation>Um ponto corresponde a uma coordenada do dispositivo que não é um número finito; verifique os valores de correção do campo</translation>
    </message>
    <message>
        <source>坐标不是有限的数值</source>
        <translation>uma coordenada não é um número finito</translation>
    </message>
    <message>
        <source>位图分层的步进深度为负数（%1 脉冲），Z轴无法执行，请重新设置步进深度</source>
        <translation>A profundidade de passo das camadas do bitmap é negativa (%1 pulsos); o eixo Z não pode executá-la. Defina a profundidade de passo novamente</translation>
    </message>
    <message>
        <source>电机加速度（%1）为 %2 mm/s²，加减速距离 %3 mm 超出板卡坐标范围，无法加工</source>
        <translation>A aceleração do motor (%1) é %2 mm/s²; a distância de rampa de %3 mm excede o intervalo de coordenadas da placa, o trabalho não pode ser executado</translation>
    </message>
    <message>
        <source>位图分层的Z轴移动共 %1 脉冲，超出板卡可执行的范围，请减小步进深度或每层雕刻次数</source>
        <translation>Os movimentos Z das camadas do bitmap somam %1 pulsos, mais do que a placa pode executar. Reduza a profundidade de passo ou as passagens por camada</translation>
    </message>
    <message>
        <source>位图分层的Z轴移动共 %1 脉冲，超出Z轴行程 %2 脉冲，请减小步进深度或每层雕刻次数</source>
        <translation>Os movimentos Z das camadas do bitmap somam %1 pulsos, além do curso do eixo Z de %2 pulsos. Reduza a profundidade de passo ou as passagens por camada</translation>
    </message>
    <message>
        <source>生成加工数据时内存不足，加工已取消</source>
        <translation>A memória esgotou-se ao gerar os dados do trabalho; o trabalho foi cancelado</translation>
    </message>
    <message>
        <source>生成加工数据失败：%1</source>
        <translation>Falha ao gerar os dados do trabalho: %1</translation>
    </message>
    <message>
        <source>生成加工数据失败</source>
        <translation>Falha ao gerar os dados do trabalho</translation>
    </message>
    <message>
        <source>%1的分辨率(DPI)为 %2：点阵将有 %3 x %4 点，生成需要约 %5 MB内存，超出上限 %6 MB，无法加工，请降低分辨率或缩小图片</source>
        <translation>%1: Resolução (DPI) é %2: a grade de pontos teria %3 x %4 pontos e precisaria de cerca de %5 MB de memória, mais que o limite de %6 MB; o trabalho não pode ser executado. Reduza a resolução ou diminua a imagem</translation>
    </message>
    <message>
        <source>%1的图片未能生成加工数据，无法加工</source>
        <translation>%1: não foi possível gerar dados de trabalho a partir da imagem; o trabalho não pode ser executado</translation>
    </message>
    <message>
        <source>%1在分辨率 %2 DPI 下的点阵未能生成，无法加工</source>
        <translation>%1: não foi possível gerar a grade de pontos com resolução de %2 DPI; o trabalho não pode ser executado</translation>
    </message>
</context>
<context>
    <name>DeviceLimits</name>
    <message>
        <source>闲置电流(%)</source>
        <translation>Corrente em repouso (%)</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1为 %2，须大于 %3 且不超过 %4</source>
        <translation>%1 é %2 (deve ser maior que %3 e no máximo %4)</translation>
    </message>
    <message>
        <source>%1为 %2，超出允许范围 %3 至 %4</source>
        <translation>%1 é %2, fora do intervalo permitido de %3 a %4</translation>
    </message>
    <message>
        <source>%1为“%2”，不是数值</source>
        <translation>%1 é “%2”, que não é um número</translation>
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
        <source>每转脉冲数</source>
        <translation>Pulsos por volta</translation>
    </message>
    <message>
        <source>导程(mm)</source>
        <translation>Passo (mm)</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Relação de redução</translation>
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
        <translation>Velocidade de partida do motor (mm/s)</translation>
    </message>
    <message>
        <source>电机默认速度(mm/s)</source>
        <translation>Velocidade padrão do motor (mm/s)</translation>
    </message>
    <message>
        <source>电机最大速度(mm/s)</source>
        <translation>Velocidade máxima do motor (mm/s)</translation>
    </message>
    <message>
        <source>电机加速度(mm/s²)</source>
        <translation>Aceleração do motor (mm/s²)</translation>
    </message>
    <message>
        <source>振镜默认速度(mm/s)</source>
        <translation>Velocidade padrão do galvo (mm/s)</translation>
    </message>
    <message>
        <source>振镜最大速度(mm/s)</source>
        <translation>Velocidade máxima do galvo (mm/s)</translation>
    </message>
    <message>
        <source>振镜加速度(mm/s²)</source>
        <translation>Aceleração do galvo (mm/s²)</translation>
    </message>
    <message>
        <source>运行电流(%)</source>
        <translation>Corrente de operação (%)</translation>
    </message>
    <message>
        <source>电机运行延时(μs)</source>
        <translation>Atraso de operação do motor (μs)</translation>
    </message>
    <message>
        <source>次原点（零点偏移）(mm)</source>
        <translation>Origem secundária (deslocamento do zero) (mm)</translation>
    </message>
    <message>
        <source>回零速度(mm/s)</source>
        <translation>Velocidade de referenciamento (mm/s)</translation>
    </message>
    <message>
        <source>自动调节位置速度(mm/s)</source>
        <translation>Velocidade de posicionamento automático (mm/s)</translation>
    </message>
    <message>
        <source>手动调节位置速度(mm/s)</source>
        <translation>Velocidade de posicionamento manual (mm/s)</translation>
    </message>
    <message>
        <source>位置(mm)</source>
        <translation>Posição (mm)</translation>
    </message>
    <message>
        <source>启动速度(mm/s)</source>
        <translation>Velocidade de partida (mm/s)</translation>
    </message>
    <message>
        <source>加速度(mm/s²)</source>
        <translation>Aceleração (mm/s²)</translation>
    </message>
    <message>
        <source>回零启动速度(mm/s)</source>
        <translation>Velocidade de partida do referenciamento (mm/s)</translation>
    </message>
    <message>
        <source>回零加速度(mm/s²)</source>
        <translation>Aceleração do referenciamento (mm/s²)</translation>
    </message>
    <message>
        <source>回零超时(s)</source>
        <translation>Tempo limite do referenciamento (s)</translation>
    </message>
    <message>
        <source>位置偏移(mm)</source>
        <translation>Deslocamento de posição (mm)</translation>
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
        <source>预电离频率</source>
        <translation>Frequência de pré-ionização</translation>
    </message>
    <message>
        <source>预电离功率</source>
        <translation>Potência de pré-ionização</translation>
    </message>
    <message>
        <source>工作范围(mm)</source>
        <translation>Área de trabalho (mm)</translation>
    </message>
    <message>
        <source>夹具直径(mm)</source>
        <translation>Diâmetro da garra (mm)</translation>
    </message>
    <message>
        <source>厚度(mm)</source>
        <translation>Espessura (mm)</translation>
    </message>
    <message>
        <source>Z轴移动(mm)</source>
        <translation>Movimento do eixo Z (mm)</translation>
    </message>
</context>
<context>
    <name>Domain</name>
    <message>
        <source>当前文件：</source>
        <translation>Arquivo atual:</translation>
    </message>
    <message>
        <source>当前文件: %1</source>
        <translation>Arquivo atual: %1</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>读取模型文件时发生错误: %1</source>
        <translation>Erro ao ler o arquivo de modelo: %1</translation>
    </message>
    <message>
        <source>打开3D模型文件</source>
        <translation>Abrir arquivo de modelo 3D</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;所有文件 (*.*)</source>
        <translation>Arquivos de modelo 3D (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>隐藏水晶框</source>
        <translation>Ocultar caixa de cristal</translation>
    </message>
    <message>
        <source>显示水晶框</source>
        <translation>Mostrar caixa de cristal</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domínio</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>视窗匹配</source>
        <translation>Ajustar à vista</translation>
    </message>
    <message>
        <source>视窗填充</source>
        <translation>Preencher a vista</translation>
    </message>
    <message>
        <source> 保存为</source>
        <translation> Salvar como</translation>
    </message>
    <message>
        <source>雕刻对象生成</source>
        <translation>Gerar objeto de gravação</translation>
    </message>
    <message>
        <source>径向灰度转换</source>
        <translation>Conversão radial em tons de cinza</translation>
    </message>
    <message>
        <source>全局灰度转换</source>
        <translation>Conversão global em tons de cinza</translation>
    </message>
    <message>
        <source>灰度转换取消</source>
        <translation>Cancelar conversão em tons de cinza</translation>
    </message>
    <message>
        <source>纯色设置</source>
        <translation>Definir cor sólida</translation>
    </message>
    <message>
        <source>取消纯色</source>
        <translation>Remover cor sólida</translation>
    </message>
    <message>
        <source>定向预览</source>
        <translation>Visualização direcional</translation>
    </message>
    <message>
        <source>模型缩放</source>
        <translation>Escala do modelo</translation>
    </message>
    <message>
        <source>水晶框可视化</source>
        <translation>Exibição da caixa de cristal</translation>
    </message>
    <message>
        <source>浮雕数据生成</source>
        <translation>Gerar dados de relevo</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>灰度转换</source>
        <translation>Conversão em tons de cinza</translation>
    </message>
    <message>
        <source>颜色设置</source>
        <translation>Ajustes de cor</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Operações</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Exibição</translation>
    </message>
</context>
<context>
    <name>DrawSceneModule</name>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Desfazer combinação</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>Mesclar</translation>
    </message>
    <message>
        <source>拆分</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>水平镜像</source>
        <translation>Espelhar horizontalmente</translation>
    </message>
    <message>
        <source>垂直镜像</source>
        <translation>Espelhar verticalmente</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Preenchimento</translation>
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
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>MDI</source>
        <translation>MDI</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has been modified.
Do you want to save your changes?</source>
        <translation>&apos;%1&apos; foi modificado.
Deseja salvar as alterações?</translation>
    </message>
    <message>
        <source>The project was opened, but some of its files could not be read:
%1</source>
        <translation>O projeto foi aberto, mas alguns de seus arquivos não puderam ser lidos:
%1</translation>
    </message>
    <message>
        <source>组内的“%1”元素：%2 个</source>
        <translation>Elementos “%1” num grupo: %2</translation>
    </message>
    <message>
        <source>“%1”元素：%2 个</source>
        <translation>Elementos “%1”: %2</translation>
    </message>
    <message>
        <source>工程已打开，以下无法载入的内容已跳过：
%1</source>
        <translation>O projeto foi aberto; o que não pôde ser carregado foi ignorado:
%1</translation>
    </message>
    <message>
        <source>其他元素：%1 个</source>
        <translation>Outros elementos: %1</translation>
    </message>
    <message>
        <source>The project was saved without these files, which it did not hold when it was opened; their objects are kept as they were read:
%1</source>
        <translation>O projeto foi salvo sem estes arquivos, que ele não continha quando foi aberto; os seus objetos ficam como foram lidos:
%1</translation>
    </message>
</context>
<context>
    <name>Embosa</name>
    <message>
        <source>文件不存在：%1</source>
        <translation>O arquivo não existe: %1</translation>
    </message>
    <message>
        <source>上传图片格式不支持：%1（仅支持 %2）</source>
        <translation>Formato de imagem não suportado para envio: %1 (suportados: %2)</translation>
    </message>
    <message>
        <source>文件打开失败：%1，原因：%2</source>
        <translation>Não é possível abrir o arquivo: %1, motivo: %2</translation>
    </message>
    <message>
        <source>服务配置无效</source>
        <translation>Configuração do serviço inválida</translation>
    </message>
    <message>
        <source>响应超过大小上限</source>
        <translation>A resposta excede o limite de tamanho</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Tempo limite da solicitação esgotado</translation>
    </message>
    <message>
        <source>token失效，请重新登录</source>
        <translation>Token expirado; entre novamente</translation>
    </message>
    <message>
        <source>网络错误：</source>
        <translation>Erro de rede: </translation>
    </message>
    <message>
        <source>JSON解析失败: </source>
        <translation>Falha ao analisar JSON: </translation>
    </message>
    <message>
        <source>响应不是JSON对象</source>
        <translation>A resposta não é um objeto JSON</translation>
    </message>
    <message>
        <source>服务端未返回错误信息，原始响应：</source>
        <translation>O servidor não retornou mensagem de erro; resposta original: </translation>
    </message>
    <message>
        <source>网络错误: </source>
        <translation>Erro de rede: </translation>
    </message>
</context>
<context>
    <name>EmbosaWrapper</name>
    <message>
        <source>鉴权模块未初始化或正在初始化中</source>
        <translation>O módulo de autenticação não está inicializado ou ainda está inicializando</translation>
    </message>
    <message>
        <source>订单批量下载中断：%1</source>
        <translation>Download em lote de pedidos interrompido: %1</translation>
    </message>
    <message>
        <source>内部解析错误，请检查服务端响应内容解析器</source>
        <translation>Erro interno de análise; verifique o analisador da resposta do servidor</translation>
    </message>
    <message>
        <source>批量下载完成</source>
        <translation>Download em lote concluído</translation>
    </message>
</context>
<context>
    <name>GraphicsBarcode</name>
    <message>
        <source>The barcode has no content</source>
        <translation>O código de barras não tem conteúdo</translation>
    </message>
    <message>
        <source>The barcode cannot encode &quot;%1&quot; (%2): %3</source>
        <translation>O código de barras não pode codificar &quot;%1&quot; (%2): %3</translation>
    </message>
    <message>
        <source>no bars</source>
        <translation>sem barras</translation>
    </message>
    <message>
        <source>The barcode has no bars</source>
        <translation>O código de barras não tem barras</translation>
    </message>
</context>
<context>
    <name>GraphicsBaseShape</name>
    <message>
        <source>填充%1（间距 %2）无法生成填充线：所需线数超过一次加工可容纳的数量，或有点不是数值</source>
        <translation>o preenchimento %1 (espaçamento %2) não pode ser hachurado: precisa de mais linhas do que um trabalho comporta, ou um ponto não é um número</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its array asks for %2 x %3 copies, more than %4.</source>
        <translation>Não é possível carregar o elemento %1: sua matriz pede %2 x %3 cópias, mais de %4.</translation>
    </message>
    <message>
        <source>lays %1 columns out past %2</source>
        <translation>dispõe %1 colunas além de %2</translation>
    </message>
    <message>
        <source>lays %1 rows out past %2</source>
        <translation>dispõe %1 linhas além de %2</translation>
    </message>
    <message>
        <source>is %1, outside %2 to %3</source>
        <translation>vale %1, fora da faixa de %2 a %3</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not a finite number</source>
        <translation>vale &quot;%1&quot;, que não é um número finito</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its frame transform maps the outline to coordinates that are not finite.</source>
        <translation>Não é possível carregar o elemento %1: sua transformação de moldura leva o contorno a coordenadas não finitas.</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its array of %2 x %3 copies of %4 points would hold %5 points, more than the %6 one element may hold (setting maxArrayPoints).</source>
        <translation>Não é possível carregar o elemento %1: sua matriz de %2 x %3 cópias de %4 pontos teria %5 pontos, mais do que os %6 permitidos por elemento (ajuste maxArrayPoints).</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its array of %2 x %3 copies of %4 points needs more than the %5 points this open has left.</source>
        <translation>O elemento %1 não pode ser carregado: a sua matriz de %2 x %3 cópias de %4 pontos precisa de mais do que os %5 pontos que restam a esta abertura.</translation>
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
        <translation>colorNum: não é possível analisar o valor</translation>
    </message>
</context>
<context>
    <name>GraphicsImgShape</name>
    <message>
        <source>文件不存在</source>
        <translation>O arquivo não existe</translation>
    </message>
    <message>
        <source>不是支持的图片格式</source>
        <translation>Formato de imagem não suportado</translation>
    </message>
    <message>
        <source>过大: %1 x %2 像素</source>
        <translation>Grande demais: %1 x %2 pixels</translation>
    </message>
    <message>
        <source>损坏: %1</source>
        <translation>Danificado: %1</translation>
    </message>
    <message>
        <source>未载入: 本次打开的图片像素合计已达上限</source>
        <translation>Não carregada: esta abertura atingiu o limite de píxeis de imagem</translation>
    </message>
</context>
<context>
    <name>GraphicsItem</name>
    <message>
        <source>The %1 element cannot be loaded: its attribute %2 %3.</source>
        <translation>Não é possível carregar o elemento %1: seu atributo %2 %3.</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: attribute %2 of its %3 block %4.</source>
        <translation>Não é possível carregar o elemento %1: atributo %2 do seu bloco %3 %4.</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not a finite number</source>
        <translation>vale &quot;%1&quot;, que não é um número finito</translation>
    </message>
    <message>
        <source>is %1, outside %2 to %3</source>
        <translation>vale %1, fora da faixa de %2 a %3</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not a layer from 0 to %2</source>
        <translation>vale &quot;%1&quot;, que não é uma camada de 0 a %2</translation>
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
        <translation>linha</translation>
    </message>
</context>
<context>
    <name>GraphicsPLTShape</name>
    <message>
        <source>文件中没有可绘制的图形: %1</source>
        <translation>O arquivo não contém nada que possa ser desenhado: %1</translation>
    </message>
    <message>
        <source>Cannot read the plot file %1: %2</source>
        <translation>Não é possível ler o arquivo de plotagem %1: %2</translation>
    </message>
    <message>
        <source>The plot file %1 draws nothing</source>
        <translation>O arquivo de plotagem %1 não desenha nada</translation>
    </message>
    <message>
        <source>Unknown vector file type: %1</source>
        <translation>Tipo de arquivo vetorial desconhecido: %1</translation>
    </message>
    <message>
        <source>The vector file %1 is missing from the project</source>
        <translation>O arquivo vetorial %1 está ausente do projeto</translation>
    </message>
    <message>
        <source>The vector file %1 does not exist</source>
        <translation>O arquivo vetorial %1 não existe</translation>
    </message>
    <message>
        <source>Cannot read the vector file %1: %2</source>
        <translation>Não é possível ler o arquivo vetorial %1: %2</translation>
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
        <translation>O código não tem conteúdo</translation>
    </message>
    <message>
        <source>The code has no modules to draw</source>
        <translation>O código não tem módulos para desenhar</translation>
    </message>
</context>
<context>
    <name>GraphicsRectItem</name>
    <message>
        <source>rectangle</source>
        <translation>retângulo</translation>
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
        <translation>retângulo</translation>
    </message>
</context>
<context>
    <name>GraphicsTextItem</name>
    <message>
        <source>The SHX font %1 cannot be read: the text draws nothing</source>
        <translation>Não é possível ler a fonte SHX %1: o texto não desenha nada</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhum)</translation>
    </message>
    <message>
        <source>The dot-matrix font %1 names no known kind (HZK, ASC, 57DOT): the text draws nothing</source>
        <translation>A fonte matricial %1 não indica nenhum tipo conhecido (HZK, ASC, 57DOT): o texto não desenha nada</translation>
    </message>
    <message>
        <source>The dot-matrix font %1 cannot be read: the text draws nothing</source>
        <translation>Não é possível ler a fonte matricial %1: o texto não desenha nada</translation>
    </message>
    <message>
        <source>The TrueType font %1 cannot be read: the default family is used</source>
        <translation>Não é possível ler a fonte TrueType %1: usando a família padrão</translation>
    </message>
    <message>
        <source>The text needs more strokes than a text may hold in this font: the characters past the limit are not drawn</source>
        <translation>O texto precisa de mais traços do que um texto pode conter nesta fonte: os caracteres além do limite não são desenhados</translation>
    </message>
    <message>
        <source>The text is longer than %1 characters: only its first %1 are drawn</source>
        <translation>O texto tem mais de %1 caracteres: apenas os primeiros %1 são desenhados</translation>
    </message>
    <message>
        <source>本次打开的 SHX 笔画数已达上限：此文字只绘出了一部分</source>
        <translation>Esta abertura atingiu o limite de traços SHX: só parte deste texto é desenhada</translation>
    </message>
    <message>
        <source>本次打开的文字轮廓点数已达上限：此文字已保留，但未绘出</source>
        <translation>Esta abertura atingiu o limite de pontos de contorno de texto: este texto é mantido, mas não desenhado</translation>
    </message>
</context>
<context>
    <name>Gravcore</name>
    <message>
        <source>不支持的图纸文件类型: %1</source>
        <translation>Tipo de arquivo de desenho não suportado: %1</translation>
    </message>
    <message>
        <source>图纸文件不存在: %1</source>
        <translation>O arquivo de desenho não existe: %1</translation>
    </message>
    <message>
        <source>另一个图纸正在导入</source>
        <translation>Outro desenho está sendo importado</translation>
    </message>
    <message>
        <source>工程正在打开，打开完成后才能生成加工数据</source>
        <translation>Um projeto está sendo aberto; os dados de marcação poderão ser gerados quando ele terminar de abrir</translation>
    </message>
    <message>
        <source>工程正在打开，打开完成后才能导入文件</source>
        <translation>Um projeto está sendo aberto; os arquivos poderão ser importados quando ele terminar de abrir</translation>
    </message>
    <message>
        <source>文件正在导入，导入完成后才能打开工程</source>
        <translation>Um arquivo está sendo importado; os projetos poderão ser abertos quando a importação terminar</translation>
    </message>
</context>
<context>
    <name>HpglReader</name>
    <message>
        <source>Command %1 of the plot file (&quot;%2&quot;) reaches beyond %3 plotter units.</source>
        <translation>O comando %1 do arquivo de plotagem (&quot;%2&quot;) ultrapassa %3 unidades de plotter.</translation>
    </message>
</context>
<context>
    <name>ImageElementXml</name>
    <message>
        <source>点坐标解析错误</source>
        <translation>Não é possível analisar as coordenadas do ponto</translation>
    </message>
</context>
<context>
    <name>JobGate</name>
    <message>
        <source>直线</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Retângulo arredondado</translation>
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
        <translation>Polilinha</translation>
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
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>彩色图片</source>
        <translation>Imagem colorida</translation>
    </message>
    <message>
        <source>3D模型</source>
        <translation>Modelo 3D</translation>
    </message>
    <message>
        <source>DXF图形</source>
        <translation>Desenho DXF</translation>
    </message>
    <message>
        <source>矢量路径</source>
        <translation>Caminho vetorial</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>%1的%2为%3，超出允许范围 %4 至 %5，无法加工</source>
        <translation>%1: %2 é %3, fora do intervalo permitido de %4 a %5; o trabalho não pode ser executado</translation>
    </message>
    <message>
        <source>%1的%2为%3，须大于 0 且不超过 %4，无法加工</source>
        <translation>%1: %2 é %3; deve ser maior que 0 e no máximo %4; o trabalho não pode ser executado</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>velocidade (mm/s)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>frequência (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>largura de pulso (ns)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>potência (%)</translation>
    </message>
    <message>
        <source>最小功率(%)</source>
        <translation>potência mínima (%)</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>potência máxima (%)</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>número de passagens</translation>
    </message>
    <message>
        <source>打点延时(μs)</source>
        <translation>atraso de ponto (μs)</translation>
    </message>
    <message>
        <source>电机速度(mm/s)</source>
        <translation>velocidade do motor (mm/s)</translation>
    </message>
    <message>
        <source>填充%1的%2</source>
        <translation>%2 do preenchimento %1</translation>
    </message>
    <message>
        <source>分辨率(DPI)</source>
        <translation>resolução (DPI)</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>passagens por camada</translation>
    </message>
    <message>
        <source>步进深度(脉冲)</source>
        <translation>profundidade do passo (pulsos)</translation>
    </message>
    <message>
        <source>%1的Z轴步进为 %2 脉冲，超出板卡可执行的范围（0 至 %3 脉冲），无法加工</source>
        <translation>%1: um passo Z de %2 pulsos está fora do que a placa pode executar (0 a %3 pulsos); o trabalho não pode ser executado</translation>
    </message>
    <message>
        <source>%1的Z轴移动共 %2 脉冲，超出板卡可执行的范围（0 至 %3 脉冲），无法加工</source>
        <translation>%1: os movimentos Z somam %2 pulsos, fora do que a placa pode executar (0 a %3 pulsos); o trabalho não pode ser executado</translation>
    </message>
    <message>
        <source>%1的Z轴移动共 %2 脉冲，超出Z轴行程 %3 脉冲，无法加工</source>
        <translation>%1: os movimentos Z somam %2 pulsos, mais do que o curso do eixo Z de %3 pulsos; o trabalho não pode ser executado</translation>
    </message>
    <message>
        <source>%1，位于 %2, %3 mm</source>
        <translation>%1 em %2, %3 mm</translation>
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
        <translation>O número de placas é %1, fora do intervalo permitido de 1 a %2; o trabalho não pode ser executado</translation>
    </message>
    <message>
        <source>夹具直径为 %1 mm，不是有效的直径，无法加工</source>
        <translation>O diâmetro da garra de %1 mm não é um diâmetro válido; o trabalho não pode ser executado</translation>
    </message>
    <message>
        <source>标刻次数为 %1，超出允许范围 0 至 %2，无法加工</source>
        <translation>O número de marcações é %1, fora do intervalo permitido de 0 a %2; o trabalho não pode ser executado</translation>
    </message>
    <message>
        <source>%1生成的数据共 %2 字节，超出板卡一次可接收的 %3 字节，请减少每层雕刻次数或图片尺寸</source>
        <translation>%1 gera %2 bytes de dados, mais do que os %3 bytes que a placa aceita de uma vez; reduza as passagens por camada ou o tamanho da imagem</translation>
    </message>
    <message>
        <source>%1为%2，超出允许范围 %3 至 %4</source>
        <translation>%1 é %2, fora do intervalo permitido de %3 a %4</translation>
    </message>
    <message>
        <source>%1为%2，须大于 0 且不超过 %3</source>
        <translation>%1 é %2 (deve ser maior que 0 e no máximo %3)</translation>
    </message>
    <message>
        <source>%1为%2，按设备参数$CF07=%3编码后超出允许范围（须大于 0 且不超过 %4）</source>
        <translation>%1 é %2; codificado com o parâmetro do dispositivo $CF07=%3 fica fora do intervalo permitido (maior que 0 e no máximo %4)</translation>
    </message>
    <message>
        <source>%1的%2，无法加工</source>
        <translation>%1: %2; o trabalho não pode ser executado</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>Z轴步进为 %1 脉冲，超出板卡可执行的范围（0 至 %2 脉冲）</source>
        <translation>um passo Z de %1 pulsos está fora do que a placa pode executar (0 a %2 pulsos)</translation>
    </message>
    <message>
        <source>Z轴移动共 %1 脉冲，超出板卡可执行的范围（0 至 %2 脉冲）</source>
        <translation>os movimentos Z somam %1 pulsos, fora do que a placa pode executar (0 a %2 pulsos)</translation>
    </message>
    <message>
        <source>Z轴移动共 %1 脉冲，超出Z轴行程 %2 脉冲</source>
        <translation>os movimentos Z somam %1 pulsos, mais do que o curso do eixo Z de %2 pulsos</translation>
    </message>
    <message>
        <source>设备参数%1，无法加工</source>
        <translation>Parâmetro da placa %1; o trabalho não pode ser executado</translation>
    </message>
    <message>
        <source>另有 %1 个对象的数值也超出允许范围</source>
        <translation>mais %1 objetos também têm valores fora do intervalo permitido</translation>
    </message>
    <message>
        <source>延时(ms)</source>
        <translation>Atraso (ms)</translation>
    </message>
</context>
<context>
    <name>LoadBudget</name>
    <message>
        <source>%1 个文字未绘出：文字轮廓点数合计超过 %2</source>
        <translation>%1 textos não desenhados: pontos de contorno acima de %2 no total</translation>
    </message>
    <message>
        <source>%1 个 SHX 文字未绘出或只绘出一部分：笔画合计超过 %2</source>
        <translation>%1 textos SHX não desenhados ou só em parte: traços acima de %2 no total</translation>
    </message>
    <message>
        <source>%1 张图片未载入：图片像素合计超过 %2</source>
        <translation>%1 imagens não carregadas: píxeis acima de %2 no total</translation>
    </message>
    <message>
        <source>%1 个图形未载入轮廓：图纸、矢量文件、阵列和轮廓的点数合计超过 %2</source>
        <translation>%1 formas carregadas sem contorno: pontos de desenhos, arquivos vetoriais, matrizes e contornos acima de %2 no total</translation>
    </message>
    <message>
        <source>以下内容超出了一次打开或导入的上限，已保留设置但未载入内容：
%1</source>
        <translation>O seguinte ultrapassou os limites de uma abertura ou importação; as definições são mantidas, o conteúdo não é carregado:
%1</translation>
    </message>
</context>
<context>
    <name>ModelAlgoManager</name>
    <message>
        <source>点云模型不支持轮廓提取</source>
        <translation>Modelos de nuvem de pontos não suportam extração de contornos</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>采样点数超出上限</source>
        <translation>O número de pontos de amostragem excede o limite</translation>
    </message>
    <message>
        <source>开始提取: 1 / 4</source>
        <translation>Extração iniciada: 1 / 4</translation>
    </message>
    <message>
        <source>提取进度: 2 / 4</source>
        <translation>Progresso da extração: 2 / 4</translation>
    </message>
    <message>
        <source>提取进度: 3 / 4</source>
        <translation>Progresso da extração: 3 / 4</translation>
    </message>
    <message>
        <source>提取进度: 4 / 4</source>
        <translation>Progresso da extração: 4 / 4</translation>
    </message>
    <message>
        <source>任务已取消</source>
        <translation>Tarefa cancelada</translation>
    </message>
    <message>
        <source>分析模型色彩主成分...</source>
        <translation>Analisando as cores principais do modelo...</translation>
    </message>
    <message>
        <source>自适应采样...</source>
        <translation>Amostragem adaptativa...</translation>
    </message>
    <message>
        <source>提取进度</source>
        <translation>Progresso da extração</translation>
    </message>
    <message>
        <source>路径生成进度</source>
        <translation>Progresso da geração de trajetórias</translation>
    </message>
</context>
<context>
    <name>ModelColorPalette</name>
    <message>
        <source>模型调色板</source>
        <translation>Paleta do modelo</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ModelFileLoader</name>
    <message>
        <source>Assimp加载失败: %1</source>
        <translation>Falha ao carregar com Assimp: %1</translation>
    </message>
    <message>
        <source>Assimp加载失败: model too large (more than %1 vertices or %2 indices)</source>
        <translation>Falha ao carregar com Assimp: modelo grande demais (mais de %1 vértices ou %2 índices)</translation>
    </message>
</context>
<context>
    <name>ModelRTSTranformationDialog</name>
    <message>
        <source>模型刚体变换</source>
        <translation>Transformação rígida do modelo</translation>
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
        <translation>Girar X</translation>
    </message>
    <message>
        <source>旋转Y</source>
        <translation>Girar Y</translation>
    </message>
    <message>
        <source>旋转Z</source>
        <translation>Girar Z</translation>
    </message>
    <message>
        <source>尺寸X</source>
        <translation>Tamanho X</translation>
    </message>
    <message>
        <source>尺寸Y</source>
        <translation>Tamanho Y</translation>
    </message>
    <message>
        <source>尺寸Z</source>
        <translation>Tamanho Z</translation>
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
        <translation>Danificado: o bloco %1 ultrapassa o fim do arquivo</translation>
    </message>
    <message>
        <source>过大: 附加数据块 %1 有 %2 字节</source>
        <translation>Grande demais: o bloco auxiliar %1 contém %2 bytes</translation>
    </message>
    <message>
        <source>过大: 附加数据块 %1 解压后超过 %2 字节</source>
        <translation>Grande demais: o bloco auxiliar %1 descompactado passa de %2 bytes</translation>
    </message>
    <message>
        <source>损坏: 数据块过多</source>
        <translation>Danificado: blocos demais</translation>
    </message>
    <message>
        <source>过大: 附加数据块合计超过 %1 字节</source>
        <translation>Grande demais: os blocos auxiliares somam mais de %1 bytes</translation>
    </message>
    <message>
        <source>过大: 附加数据块合计解压后超过 %1 字节</source>
        <translation>Grande demais: os blocos auxiliares descompactados somam mais de %1 bytes</translation>
    </message>
</context>
<context>
    <name>PreviewDirectionSelector</name>
    <message>
        <source>定向90°旋转预览</source>
        <translation>Visualizar em passos de 90°</translation>
    </message>
    <message>
        <source>记录当前为最近</source>
        <translation>Salvar atual como último</translation>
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
        <translation>O nível de correção de erros %1 não existe</translation>
    </message>
    <message>
        <source>QR version %1 does not exist</source>
        <translation>A versão QR %1 não existe</translation>
    </message>
    <message>
        <source>The data does not fit a %1 code at level %2</source>
        <translation>Os dados não cabem em um código %1 no nível %2</translation>
    </message>
    <message>
        <source>GS1 data must be written as (AI)value: &quot;%1&quot;</source>
        <translation>Os dados GS1 devem ser escritos como (AI)valor: &quot;%1&quot;</translation>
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
        <translation>Tarefa cancelada</translation>
    </message>
    <message>
        <source>路径生成进度</source>
        <translation>Progresso da geração de trajetórias</translation>
    </message>
    <message>
        <source>生成完毕</source>
        <translation>Geração concluída</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Memória insuficiente</translation>
    </message>
</context>
<context>
    <name>SVGModel</name>
    <message>
        <source>点数过多: 超过 %1 个点</source>
        <translation>Pontos demais: mais de %1 pontos</translation>
    </message>
</context>
<context>
    <name>SetItemArrayParamCommand</name>
    <message>
        <source>设置阵列参数</source>
        <translation>Definir parâmetros da matriz</translation>
    </message>
</context>
<context>
    <name>SlicingSettingsDialog</name>
    <message>
        <source>轮廓提取参数设置</source>
        <translation>Ajustes de extração de contornos</translation>
    </message>
    <message>
        <source>切片法向量X</source>
        <translation>Normal de fatia X</translation>
    </message>
    <message>
        <source>切片法向量Y</source>
        <translation>Normal de fatia Y</translation>
    </message>
    <message>
        <source>切片法向量Z</source>
        <translation>Normal de fatia Z</translation>
    </message>
    <message>
        <source>层间距</source>
        <translation>Espaçamento entre camadas</translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation>Escala uniforme</translation>
    </message>
    <message>
        <source>抖动系数</source>
        <translation>Coeficiente de dithering</translation>
    </message>
    <message>
        <source>层合并阈值</source>
        <translation>Limiar de fusão de camadas</translation>
    </message>
    <message>
        <source>0.1~0.0001</source>
        <translation>0.1~0.0001</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5，可增强平行于切片面片的采样效果，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5; melhora a amostragem das faces paralelas às fatias; somente modelos com textura (obj, glb, ...)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01，合并相邻稀疏层，减少标刻层数，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01; funde camadas esparsas adjacentes para reduzir o número de camadas marcadas; somente modelos com textura (obj, glb, ...)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>分辨率(宽×高)</source>
        <translation>Resolução (L×A)</translation>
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
        <translation>Arquivos DWG não são suportados; salve o desenho como DXF</translation>
    </message>
    <message>
        <source>不支持的图纸文件类型: %1</source>
        <translation>Tipo de arquivo de desenho não suportado: %1</translation>
    </message>
    <message>
        <source>无法读取DXF文件 %1: %2</source>
        <translation>Não é possível ler o arquivo DXF %1: %2</translation>
    </message>
    <message>
        <source>DXF文件不存在: %1</source>
        <translation>O arquivo DXF não existe: %1</translation>
    </message>
    <message>
        <source>DXF文件为空: %1</source>
        <translation>O arquivo DXF está vazio: %1</translation>
    </message>
    <message>
        <source>二进制DXF文件已损坏（第%1字节）</source>
        <translation>O arquivo DXF binário está danificado (no byte %1)</translation>
    </message>
    <message>
        <source>无法读取DXF文件 %1</source>
        <translation>Não é possível ler o arquivo DXF %1</translation>
    </message>
    <message>
        <source>DXF文件为空</source>
        <translation>O arquivo DXF está vazio</translation>
    </message>
    <message>
        <source>无法读取DXF数据</source>
        <translation>Não é possível ler os dados DXF</translation>
    </message>
    <message>
        <source>图纸超过%1个点，其余部分未绘制</source>
        <translation>O desenho tem mais de %1 pontos; o restante não foi desenhado</translation>
    </message>
    <message>
        <source>%1个图元的数据无效，未绘制</source>
        <translation>%1 entidades contêm dados inválidos e não foram desenhadas</translation>
    </message>
    <message>
        <source>%1个端点过于密集，未连接</source>
        <translation>%1 pontos finais estão muito próximos e não foram unidos</translation>
    </message>
    <message>
        <source>图纸中没有可绘制的图形: %1</source>
        <translation>O desenho não contém nada que possa ser desenhado: %1</translation>
    </message>
</context>
</TS>
