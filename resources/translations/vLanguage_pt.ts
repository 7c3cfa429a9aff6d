<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AdvancedWidget</name>
    <message>
        <source>通道</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>R（红色）</source>
        <translation>R (vermelho)</translation>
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
        <translation>H (matiz)</translation>
    </message>
    <message>
        <source>S（饱和度）</source>
        <translation>S (saturação)</translation>
    </message>
    <message>
        <source>V（明度）</source>
        <translation>V (valor)</translation>
    </message>
    <message>
        <source>二值化阈值</source>
        <translation>Limiar de binarização</translation>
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
        <translation>[Canais]
1. Canal R (vermelho): componente vermelho do RGB (0-255), separa peças vermelhas do fundo;
2. Canal G (verde): componente verde do RGB (0-255), separa peças verdes do fundo;
3. Canal B (azul): componente azul do RGB (0-255), separa peças azuis do fundo;
4. Canal H (matiz): matiz do HSV, o tipo de cor (0-179), independente do brilho, para correspondência precisa de cor;
5. Canal S (saturação): saturação do HSV (0-255), o quanto uma cor é viva;
6. Canal V (valor): valor do HSV (0-255), o quanto uma cor é clara.
[Limiar de binarização]
Faixa 0-255: pixels do canal escolhido acima do limiar passam a 255 (branco), os demais a 0 (preto).
[Visão]
1. Menos ruído; 2. Mais contraste entre peça e fundo; 3. Menos cálculo; 4. Canal e limiar ajustados à luz e ao fundo.</translation>
    </message>
    <message>
        <source>请选择一个通道</source>
        <translation>Escolha um canal</translation>
    </message>
    <message>
        <source>还未截取模版图像</source>
        <translation>Nenhuma imagem de modelo foi recortada ainda</translation>
    </message>
</context>
<context>
    <name>CameraMirrorCorrection</name>
    <message>
        <source>相机矫正</source>
        <translation>Correção da câmera</translation>
    </message>
    <message>
        <source>采集图像为空</source>
        <translation>Nenhuma imagem capturada</translation>
    </message>
    <message>
        <source>操作提示：</source>
        <translation>Dica: </translation>
    </message>
    <message>
        <source>相机标定成功，根据实际需要选择手动矫正或视觉矫正</source>
        <translation>Câmera calibrada. Escolha correção manual ou visual conforme necessário</translation>
    </message>
    <message>
        <source>相机矫正失败，请重新矫正</source>
        <translation>Falha na correção da câmera; corrija novamente</translation>
    </message>
    <message>
        <source>按预览按钮进行采集图像，当前采集进度: %1 / %2</source>
        <translation>Pressione Visualizar para capturar imagens; progresso: %1 / %2</translation>
    </message>
    <message>
        <source>正在计算矫正参数，请稍等</source>
        <translation>Calculando os parâmetros de correção, aguarde</translation>
    </message>
    <message>
        <source>相机矫正参数完成</source>
        <translation>Parâmetros de correção da câmera concluídos</translation>
    </message>
    <message>
        <source>标定文件中未找到reprojection_error字段</source>
        <translation>O arquivo de calibração não tem o campo reprojection_error</translation>
    </message>
    <message>
        <source>读取标定文件异常</source>
        <translation>Erro ao ler o arquivo de calibração</translation>
    </message>
    <message>
        <source>当前重投影误差为: %1 像素</source>
        <translation>Erro de reprojeção atual: %1 pixels</translation>
    </message>
    <message>
        <source>第%1张</source>
        <translation>Captura %1</translation>
    </message>
    <message>
        <source>标定成功，准备好一张纸，在纸上绘制九个圆</source>
        <translation>Calibrado. Prepare uma folha de papel e marque nela nove círculos</translation>
    </message>
    <message>
        <source>提示：</source>
        <translation>Nota: </translation>
    </message>
    <message>
        <source>相机标定成功，接下来进行幅面校正。如果进行过幅面校正，可跳过该步骤</source>
        <translation>Câmera calibrada. Em seguida vem a correção da área de trabalho; pule-a se já foi feita antes</translation>
    </message>
    <message>
        <source>标定成功，再对标定板采集一张图像，进行幅面矫正</source>
        <translation>Calibrado. Capture mais uma imagem da placa para a correção da área de trabalho</translation>
    </message>
    <message>
        <source>未检测到角点</source>
        <translation>Nenhum canto da placa encontrado</translation>
    </message>
    <message>
        <source>矫正失败，注意光线影响，可重新执行</source>
        <translation>Falha na correção. Atenção à iluminação e tente novamente</translation>
    </message>
    <message>
        <source>注：</source>
        <translation>Nota: </translation>
    </message>
    <message>
        <source>矫正失败</source>
        <translation>Falha na correção</translation>
    </message>
    <message>
        <source>矫正完成</source>
        <translation>Correção concluída</translation>
    </message>
    <message>
        <source>幅面矫正成功，准备好一张纸，进行振镜矫正</source>
        <translation>Área de trabalho corrigida. Prepare uma folha de papel para a correção do galvo</translation>
    </message>
    <message>
        <source>矫正完成,注意图像是否正常，可以关闭此页面</source>
        <translation>Correção concluída. Verifique se a imagem está correta; esta página pode ser fechada</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>Nenhuma câmera encontrada</translation>
    </message>
    <message>
        <source>相机校正</source>
        <translation>Calibração da câmera</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Luz vermelha</translation>
    </message>
    <message>
        <source>幅面校正</source>
        <translation>Correção da área de trabalho</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>Exposição</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Luz auxiliar</translation>
    </message>
    <message>
        <source>使能补光灯</source>
        <translation>Ativar luz auxiliar</translation>
    </message>
    <message>
        <source>开启补光灯</source>
        <translation>Luz auxiliar ligada</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Foco automático</translation>
    </message>
    <message>
        <source>加工功率</source>
        <translation>Potência de marcação</translation>
    </message>
    <message>
        <source>  %</source>
        <translation>  %</translation>
    </message>
    <message>
        <source>加工速度</source>
        <translation>Velocidade de marcação</translation>
    </message>
    <message>
        <source>（mm/s）</source>
        <translation>(mm/s)</translation>
    </message>
    <message>
        <source>重新矫正相机</source>
        <translation>Recalibrar câmera</translation>
    </message>
    <message>
        <source>手动矫正</source>
        <translation>Correção manual</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Correção visual</translation>
    </message>
    <message>
        <source>上一张</source>
        <translation>Captura anterior</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Faixa</translation>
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
        <translation>Enviar nove círculos</translation>
    </message>
    <message>
        <source>抓取图像</source>
        <translation>Capturar imagem</translation>
    </message>
    <message>
        <source>自动矫正</source>
        <translation>Correção automática</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>进行振镜校正</source>
        <translation>Correção do galvo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Source Image Size</source>
        <translation>Tamanho da imagem de origem</translation>
    </message>
    <message>
        <source>单次识别最大匹配个数阈值，规则：
- 单张图片触发一次识别流程时，系统最多识别并输出该数量的目标
- 当识别到的目标数量达到该阈值后，立即停止识别剩余目标（即使图片中还有未识别的目标）
- 参数范围：1~∞</source>
        <translation>Máximo de peças em uma busca:
- uma busca em uma imagem informa no máximo este número de peças
- a busca para ao encontrar este número (mesmo que haja mais na imagem)
- faixa: 1~∞</translation>
    </message>
    <message>
        <source>最低匹配分数，规则：
- 识别分数 ≥ 此值 → 判定为有效识别（保留结果）
- 识别分数 ＜ 此值 → 判定为无效识别（过滤/无法识别）
- 参数范围：0~99</source>
        <translation>Pontuação mínima de correspondência:
- pontuação ≥ este valor → aceita
- pontuação &lt; este valor → rejeitada
- faixa: 0~99</translation>
    </message>
    <message>
        <source>匹配结果重叠比率阈值（IOU阈值），规则：
- 重叠面积占单个匹配框面积的比例，过滤模板匹配中的重复/重叠匹配结果，避免同一目标被多次识别
- 参数范围：（0% ~ 100%），推荐取值（1%~20%）</source>
        <translation>Taxa de sobreposição dos resultados (limiar IoU):
- proporção da área sobreposta; remove detecções repetidas ou sobrepostas para que cada peça seja informada uma só vez
- faixa: (0% ~ 100%), recomendado (1%~20%)</translation>
    </message>
    <message>
        <source>模板匹配缺陷容忍差异比率，规则：
- 待检测区域与模板的像素差异面积占比 ≤ 此值 → 即使样品有缺角等小缺陷，仍判定为合格
- 差异面积占比 ＞ 此值 → 判定为缺陷（不合格），无法通过模板识别筛选
- 参数范围：（0% ~ 100%），推荐取值（1%~10%）</source>
        <translation>Taxa de defeitos tolerada:
- proporção de pixels diferentes ≤ este valor → uma peça com pequenos defeitos ainda passa
- proporção acima deste valor → a peça é considerada defeituosa e não é informada
- faixa: (0% ~ 100%), recomendado (1%~10%)</translation>
    </message>
    <message>
        <source>视觉定位</source>
        <translation>Posicionamento por visão</translation>
    </message>
    <message>
        <source>坐标：-1,-1</source>
        <translation>Posição: -1,-1</translation>
    </message>
    <message>
        <source>灰度值：-</source>
        <translation>Valor de cinza: -</translation>
    </message>
    <message>
        <source>坐标：%1,%2</source>
        <translation>Posição: %1,%2</translation>
    </message>
    <message>
        <source>灰度值：%1</source>
        <translation>Valor de cinza: %1</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Retângulo</translation>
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
        <translation>Valor de cinza:</translation>
    </message>
    <message>
        <source>Source Image Size：%1 x %2</source>
        <translation>Tamanho da imagem de origem: %1 x %2</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>Nenhuma câmera encontrada</translation>
    </message>
    <message>
        <source>正在打开相机，请稍等</source>
        <translation>Abrindo a câmera, aguarde</translation>
    </message>
    <message>
        <source>请选择一个通道</source>
        <translation>Escolha um canal</translation>
    </message>
    <message>
        <source>还未训练模版</source>
        <translation>Nenhum modelo foi treinado ainda</translation>
    </message>
    <message>
        <source>相机未标定，请先完成相机标定</source>
        <translation>A câmera não está calibrada; calibre-a primeiro</translation>
    </message>
    <message>
        <source>未获取到匹配图像</source>
        <translation>Nenhuma imagem para correspondência foi obtida</translation>
    </message>
    <message>
        <source>未检测到有效样品</source>
        <translation>Nenhuma peça válida encontrada</translation>
    </message>
    <message>
        <source>位置%1: (%2, %3), 角度: %4°, 分数: %5</source>
        <translation>Posição %1: (%2, %3), ângulo: %4°, pontuação: %5</translation>
    </message>
    <message>
        <source>相机打开失败，请检查相机连接或电源</source>
        <translation>Não foi possível abrir a câmera; verifique a conexão e a alimentação</translation>
    </message>
    <message>
        <source>相机比例参数无效，请先完成相机标定</source>
        <translation>A escala da câmera não é válida; calibre a câmera primeiro</translation>
    </message>
    <message>
        <source>请先点击自动生成掩码</source>
        <translation>Gere primeiro uma máscara automaticamente</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>还未截取模版图像!</source>
        <translation>Nenhuma imagem de modelo foi recortada ainda!</translation>
    </message>
    <message>
        <source>创建保存目录失败，请检查桌面权限</source>
        <translation>Não é possível criar a pasta; verifique as permissões da área de trabalho</translation>
    </message>
    <message>
        <source>源图像为空，请先取图或加载图像</source>
        <translation>A imagem de origem está vazia; capture ou carregue uma imagem primeiro</translation>
    </message>
    <message>
        <source>模板图像为空，请先截取ROI模板</source>
        <translation>A imagem de modelo está vazia; recorte primeiro uma região de modelo</translation>
    </message>
    <message>
        <source>保存成功！
文件已保存到：%1</source>
        <translation>Salvo!
Arquivos salvos em: %1</translation>
    </message>
    <message>
        <source>源图像保存失败
</source>
        <translation>Não foi possível salvar a imagem de origem
</translation>
    </message>
    <message>
        <source>模板图像保存失败
</source>
        <translation>Não foi possível salvar a imagem de modelo
</translation>
    </message>
    <message>
        <source>还未截取模版图像</source>
        <translation>Nenhuma imagem de modelo foi recortada ainda</translation>
    </message>
    <message>
        <source>模板图像转换失败</source>
        <translation>Não foi possível converter a imagem de modelo</translation>
    </message>
    <message>
        <source>边缘模板训练失败</source>
        <translation>Falha no treino do modelo de bordas</translation>
    </message>
    <message>
        <source>边缘模板训练成功</source>
        <translation>Modelo de bordas treinado</translation>
    </message>
    <message>
        <source>训练模版失败</source>
        <translation>Falha no treino do modelo</translation>
    </message>
    <message>
        <source>训练模版成功</source>
        <translation>Modelo treinado</translation>
    </message>
    <message>
        <source>尚未成功训练模版，无法保存！
请先截取ROI并点击【训练模版】。</source>
        <translation>Nenhum modelo foi treinado; nada para salvar!
Recorte uma região e pressione [Treinar modelo] primeiro.</translation>
    </message>
    <message>
        <source>保存模板文件</source>
        <translation>Salvar arquivo de modelo</translation>
    </message>
    <message>
        <source>模板文件 (*.lmt)</source>
        <translation>Arquivos de modelo (*.lmt)</translation>
    </message>
    <message>
        <source>从训练快照裁剪模版失败，请重新训练。</source>
        <translation>Não foi possível recortar o modelo da imagem de treino; treine novamente.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>无法打开文件进行写入!</source>
        <translation>Não é possível abrir o arquivo para gravação!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertência</translation>
    </message>
    <message>
        <source>图像编码失败，保存不完整！</source>
        <translation>Não foi possível codificar uma imagem; o arquivo não foi salvo!</translation>
    </message>
    <message>
        <source>模板保存成功（含训练时原图+ROI）</source>
        <translation>Modelo salvo (com a imagem de treino e a região)</translation>
    </message>
    <message>
        <source>选择模板文件</source>
        <translation>Escolher arquivo de modelo</translation>
    </message>
    <message>
        <source>无法打开模版文件!</source>
        <translation>Não é possível abrir o arquivo de modelo!</translation>
    </message>
    <message>
        <source>不是有效的模版文件：%1</source>
        <translation>Não é um arquivo de modelo válido: %1</translation>
    </message>
    <message>
        <source>该模板未保存原图，无法精确还原ROI位置，请重新取图并框选ROI。</source>
        <translation>Este modelo não tem imagem de origem, portanto sua região não pode ser restaurada; capture uma imagem e desenhe a região novamente.</translation>
    </message>
    <message>
        <source>模板加载成功，请检查ROI和预览图，确认无误后点击【训练模板】。</source>
        <translation>Modelo carregado. Verifique a região e a visualização e pressione [Treinar modelo].</translation>
    </message>
    <message>
        <source>还未添加源图像</source>
        <translation>Ainda não há imagem de origem</translation>
    </message>
    <message>
        <source>图像转换失败</source>
        <translation>Falha na conversão da imagem</translation>
    </message>
    <message>
        <source>未识别到内容</source>
        <translation>Nada reconhecido</translation>
    </message>
    <message>
        <source>源图像不存在：%1</source>
        <translation>Imagem de origem ausente: %1</translation>
    </message>
    <message>
        <source>模板图像不存在：%1</source>
        <translation>Imagem de modelo ausente: %1</translation>
    </message>
    <message>
        <source>模板图像加载失败</source>
        <translation>Não foi possível carregar a imagem de modelo</translation>
    </message>
    <message>
        <source>源图像加载失败</source>
        <translation>Não foi possível carregar a imagem de origem</translation>
    </message>
    <message>
        <source>边缘匹配未识别到内容</source>
        <translation>A correspondência de bordas não encontrou nada</translation>
    </message>
    <message>
        <source>NCC未识别到内容</source>
        <translation>A correspondência NCC não encontrou nada</translation>
    </message>
    <message>
        <source>边缘模版匹配结果:</source>
        <translation>Resultados da correspondência de bordas:</translation>
    </message>
    <message>
        <source>NCC模版匹配结果:</source>
        <translation>Resultados da correspondência NCC:</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>相机</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>匹配分数：</source>
        <translation>Pontuação de correspondência:</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>自动掩码</source>
        <translation>Máscara automática</translation>
    </message>
    <message>
        <source>差异比率:</source>
        <translation>Taxa de defeitos:</translation>
    </message>
    <message>
        <source>重叠比率：</source>
        <translation>Taxa de sobreposição:</translation>
    </message>
    <message>
        <source>手动修正掩码</source>
        <translation>Corrigir máscara</translation>
    </message>
    <message>
        <source>匹配个数：</source>
        <translation>Número de correspondências:</translation>
    </message>
    <message>
        <source>匹配方法</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>NCC模版匹配</source>
        <translation>Correspondência de modelo NCC</translation>
    </message>
    <message>
        <source>边缘特征模版匹配</source>
        <translation>Correspondência por características de borda</translation>
    </message>
    <message>
        <source>灰度图</source>
        <translation>Imagem em cinza</translation>
    </message>
    <message>
        <source>保存模版</source>
        <translation>Salvar modelo</translation>
    </message>
    <message>
        <source>取图</source>
        <translation>Capturar imagem</translation>
    </message>
    <message>
        <source>读取模版</source>
        <translation>Ler modelo</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>训练模版</source>
        <translation>Treinar modelo</translation>
    </message>
    <message>
        <source>截取模版</source>
        <translation>Recortar modelo</translation>
    </message>
    <message>
        <source>保存源图像和模版图像</source>
        <translation>Salvar imagens de origem e de modelo</translation>
    </message>
    <message>
        <source>测试边缘模版匹配算法</source>
        <translation>Testar correspondência de bordas</translation>
    </message>
    <message>
        <source>查看最佳边缘点集</source>
        <translation>Ver melhores pontos de borda</translation>
    </message>
    <message>
        <source>金字塔模板匹配</source>
        <translation>Correspondência de modelo em pirâmide</translation>
    </message>
    <message>
        <source>ORB 特征点匹配</source>
        <translation>Correspondência de características ORB</translation>
    </message>
    <message>
        <source>特征点模式融合匹配</source>
        <translation>Correspondência de características combinada</translation>
    </message>
    <message>
        <source>轮廓检测</source>
        <translation>Detecção de contornos</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>清空日志</source>
        <translation>Limpar log</translation>
    </message>
    <message>
        <source>截取类型</source>
        <translation>Tipo de região</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>MaskEditorDialog</name>
    <message>
        <source>手动修正掩码（左键拖拽添加（白色）- 右键拖拽擦除（黑色））</source>
        <translation>Corrigir máscara à mão (arrastar com o botão esquerdo adiciona branco, com o direito apaga para preto)</translation>
    </message>
    <message>
        <source>左键拖拽添加（白色）
右键拖拽擦除（黑色）</source>
        <translation>Arrastar com o botão esquerdo adiciona (branco)
Arrastar com o direito apaga (preto)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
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
        <translation>OK</translation>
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
        <translation>Padrão de teste 3×3</translation>
    </message>
    <message>
        <source>设置振镜参数</source>
        <translation>Definir parâmetros do galvo</translation>
    </message>
    <message>
        <source>XY交换</source>
        <translation>Trocar XY</translation>
    </message>
    <message>
        <source>X反向</source>
        <translation>Inverter X</translation>
    </message>
    <message>
        <source>Y反向</source>
        <translation>Inverter Y</translation>
    </message>
    <message>
        <source>标刻图形大小</source>
        <translation>Tamanho do padrão</translation>
    </message>
    <message>
        <source>标刻测试图形</source>
        <translation>Marcar padrão de teste</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>场镜大小格式有误</source>
        <translation>O tamanho da lente de campo tem formato incorreto</translation>
    </message>
</context>
<context>
    <name>MyLabel</name>
    <message>
        <source>Source Image Size：</source>
        <translation>Tamanho da imagem de origem: </translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>无法加载图像文件</source>
        <translation>Não é possível carregar o arquivo de imagem</translation>
    </message>
    <message>
        <source>还未添加源图像</source>
        <translation>Ainda não há imagem de origem</translation>
    </message>
    <message>
        <source>坐标：</source>
        <translation>Posição: </translation>
    </message>
    <message>
        <source>灰度值：%1</source>
        <translation>Valor de cinza: %1</translation>
    </message>
</context>
<context>
    <name>NinePointsCorrection</name>
    <message>
        <source>还未加载标定图像</source>
        <translation>Nenhuma imagem de calibração carregada ainda</translation>
    </message>
    <message>
        <source>识别不足81个圆</source>
        <translation>Menos de 81 círculos reconhecidos</translation>
    </message>
    <message>
        <source>识别不足%1个圆</source>
        <translation>Menos de %1 círculos reconhecidos</translation>
    </message>
    <message>
        <source>不是9个圆</source>
        <translation>Não são 9 círculos</translation>
    </message>
</context>
<context>
    <name>USBCameraWidget</name>
    <message>
        <source>USB相机</source>
        <translation>Câmera USB</translation>
    </message>
    <message>
        <source>当前状态：</source>
        <translation>Estado: </translation>
    </message>
    <message>
        <source>操作提示：</source>
        <translation>Dica: </translation>
    </message>
    <message>
        <source>开启相机</source>
        <translation>Iniciar câmera</translation>
    </message>
    <message>
        <source>停止相机</source>
        <translation>Parar câmera</translation>
    </message>
    <message>
        <source>采集一帧图像</source>
        <translation>Capturar quadro</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>Exposição</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Ganho</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message>
        <source>翻转角度</source>
        <translation>Ângulo de inversão</translation>
    </message>
    <message>
        <source>相机就绪</source>
        <translation>Câmera pronta</translation>
    </message>
    <message>
        <source>标定完毕，请启动相机</source>
        <translation>Calibrado; inicie a câmera</translation>
    </message>
    <message>
        <source>相机不可用</source>
        <translation>Câmera indisponível</translation>
    </message>
    <message>
        <source>请先完成标定后启动相机</source>
        <translation>Calibre primeiro e depois inicie a câmera</translation>
    </message>
    <message>
        <source>相机挂起</source>
        <translation>Câmera suspensa</translation>
    </message>
    <message>
        <source>ROI编辑完毕后相机重连</source>
        <translation>A câmera reconecta após a edição da ROI</translation>
    </message>
    <message>
        <source>相机断开</source>
        <translation>Câmera desconectada</translation>
    </message>
    <message>
        <source>点击相机启动可使相机</source>
        <translation>Clique em Iniciar câmera para usar a câmera</translation>
    </message>
    <message>
        <source>相机运行中</source>
        <translation>Câmera em funcionamento</translation>
    </message>
    <message>
        <source>可以截图，可以停止</source>
        <translation>Você pode capturar quadros ou parar</translation>
    </message>
    <message>
        <source>当前图像为空</source>
        <translation>Ainda não há quadro</translation>
    </message>
    <message>
        <source>图像目录创建失败</source>
        <translation>Não é possível criar a pasta de imagens</translation>
    </message>
    <message>
        <source>图像保存失败：</source>
        <translation>Não é possível salvar o quadro: </translation>
    </message>
</context>
<context>
    <name>VisCorAdvanceParamWidget</name>
    <message>
        <source>高斯模糊：</source>
        <translation>Desfoque gaussiano:</translation>
    </message>
    <message>
        <source>自适应阈值：</source>
        <translation>Limiar adaptativo:</translation>
    </message>
    <message>
        <source>开运算：</source>
        <translation>Abertura:</translation>
    </message>
    <message>
        <source>闭运算：</source>
        <translation>Fechamento:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>高级参数设置</source>
        <translation>Parâmetros avançados</translation>
    </message>
</context>
<context>
    <name>VisualCorrection</name>
    <message>
        <source>视觉矫正</source>
        <translation>Correção visual</translation>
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
        <source>校正范围：</source>
        <translation>Faixa de correção:</translation>
    </message>
    <message>
        <source>点数：</source>
        <translation>Pontos:</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Foco automático</translation>
    </message>
    <message>
        <source>设置振镜参数</source>
        <translation>Definir parâmetros do galvo</translation>
    </message>
    <message>
        <source>刷新图像</source>
        <translation>Atualizar imagem</translation>
    </message>
    <message>
        <source>工作区校正</source>
        <translation>Correção da área de trabalho</translation>
    </message>
    <message>
        <source>多点矫正</source>
        <translation>Correção multiponto</translation>
    </message>
    <message>
        <source>标刻校正后的矩形</source>
        <translation>Marcar o retângulo corrigido</translation>
    </message>
    <message>
        <source>校正方式</source>
        <translation>Método de correção</translation>
    </message>
    <message>
        <source>手动点击</source>
        <translation>Clique manual</translation>
    </message>
    <message>
        <source>手动测量</source>
        <translation>Medição manual</translation>
    </message>
    <message>
        <source>视觉识别</source>
        <translation>Reconhecimento visual</translation>
    </message>
    <message>
        <source>图像旋转</source>
        <translation>Rotação da imagem</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Reconhecimento automático</translation>
    </message>
    <message>
        <source>圆标记尺寸</source>
        <translation>Tamanho da marca circular</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>标刻测试图案（圆形）</source>
        <translation>Marcar padrão de teste (círculos)</translation>
    </message>
    <message>
        <source>视觉测量</source>
        <translation>Medição por visão</translation>
    </message>
    <message>
        <source>标刻校正后的圆</source>
        <translation>Marcar os círculos corrigidos</translation>
    </message>
    <message>
        <source>标刻测试矩形</source>
        <translation>Marcar retângulo de teste</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>保存一张图像</source>
        <translation>Salvar uma imagem</translation>
    </message>
    <message>
        <source>切换到手动设置</source>
        <translation>Mudar para ajuste manual</translation>
    </message>
    <message>
        <source>旋转图像</source>
        <translation>Girar imagem</translation>
    </message>
    <message>
        <source>设置参数</source>
        <translation>Definir parâmetros</translation>
    </message>
    <message>
        <source>切换回正常模式</source>
        <translation>Voltar ao modo normal</translation>
    </message>
    <message>
        <source>显示当前设置的参数</source>
        <translation>Mostrar os parâmetros atuais</translation>
    </message>
    <message>
        <source>导入九点数据</source>
        <translation>Importar dados de nove pontos</translation>
    </message>
    <message>
        <source>导入多点数据</source>
        <translation>Importar dados multiponto</translation>
    </message>
    <message>
        <source>打开指定参数文件</source>
        <translation>Abrir um arquivo de parâmetros</translation>
    </message>
    <message>
        <source>保存参数到文件</source>
        <translation>Salvar parâmetros em um arquivo</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>场镜大小格式有误</source>
        <translation>O tamanho da lente de campo não é válido</translation>
    </message>
    <message>
        <source>还未进行初次校正</source>
        <translation>Ainda não há primeira correção</translation>
    </message>
    <message>
        <source>九点校验成功</source>
        <translation>Correção de nove pontos bem-sucedida</translation>
    </message>
    <message>
        <source>九点校验失败</source>
        <translation>Falha na correção de nove pontos</translation>
    </message>
    <message>
        <source>点%1坐标格式错误，请输入有效数字</source>
        <translation>As coordenadas do ponto %1 não são válidas; informe um número</translation>
    </message>
    <message>
        <source>手动测量不足九个点</source>
        <translation>Menos de nove pontos medidos</translation>
    </message>
    <message>
        <source>点数请先选择为3x3</source>
        <translation>Defina primeiro o número de pontos como 3x3</translation>
    </message>
    <message>
        <source>还未进行二次校正</source>
        <translation>Ainda não há segunda correção</translation>
    </message>
    <message>
        <source>还未进行多次校正</source>
        <translation>Ainda não há correção repetida</translation>
    </message>
    <message>
        <source>保存校正参数</source>
        <translation>Salvar parâmetros de correção</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>参数保存成功！
文件: </source>
        <translation>Parâmetros salvos.
Arquivo: </translation>
    </message>
    <message>
        <source>参数保存失败！</source>
        <translation>Falha ao salvar os parâmetros.</translation>
    </message>
    <message>
        <source>选择校正参数文件</source>
        <translation>Escolher um arquivo de parâmetros de correção</translation>
    </message>
    <message>
        <source>参数加载失败！</source>
        <translation>Falha ao carregar os parâmetros.</translation>
    </message>
    <message>
        <source>参数加载并发送成功！</source>
        <translation>Parâmetros carregados e enviados.</translation>
    </message>
    <message>
        <source>参数已加载，没有可发送的多次校正参数</source>
        <translation>Parâmetros carregados; não há correção repetida para enviar.</translation>
    </message>
    <message>
        <source>选择九点坐标文件</source>
        <translation>Escolher o arquivo de coordenadas de nove pontos</translation>
    </message>
    <message>
        <source>导入失败！文件中有效点数为 %1，需要正好9个点。</source>
        <translation>Falha na importação: o arquivo contém %1 pontos válidos; são necessários exatamente 9.</translation>
    </message>
    <message>
        <source>导入九点数据文件成功</source>
        <translation>Arquivo de dados de nove pontos importado</translation>
    </message>
    <message>
        <source>选择多点坐标文件</source>
        <translation>Escolher o arquivo de coordenadas multiponto</translation>
    </message>
    <message>
        <source>文本文件 (*.txt);;所有文件 (*.*)</source>
        <translation>Arquivos de texto (*.txt);;Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>导入多点数据文件成功</source>
        <translation>Arquivo de dados multiponto importado</translation>
    </message>
    <message>
        <source>导入完成，但点数为 %1，非标准的25/49/81，请确认文件是否正确</source>
        <translation>Importado, mas o número de pontos %1 não é 25, 49 nem 81; verifique o arquivo</translation>
    </message>
    <message>
        <source>还未进行九点校正</source>
        <translation>Ainda não há correção de nove pontos</translation>
    </message>
    <message>
        <source>手动点击不足九个点</source>
        <translation>Menos de nove pontos clicados</translation>
    </message>
    <message>
        <source>二次九点校验成功</source>
        <translation>Segunda correção de nove pontos bem-sucedida</translation>
    </message>
    <message>
        <source>标记点不足%1个点</source>
        <translation>Menos de %1 pontos marcados</translation>
    </message>
    <message>
        <source>多点校验成功</source>
        <translation>Correção multiponto bem-sucedida</translation>
    </message>
    <message>
        <source>幅面矫正参数无效，请先进行幅面矫正！</source>
        <translation>Os parâmetros de correção da área de trabalho são inválidos; faça primeiro a correção da área de trabalho!</translation>
    </message>
    <message>
        <source>手动点击不足81个点</source>
        <translation>Menos de 81 pontos clicados</translation>
    </message>
    <message>
        <source>手动点击不足49个点</source>
        <translation>Menos de 49 pontos clicados</translation>
    </message>
    <message>
        <source>手动点击不足25个点</source>
        <translation>Menos de 25 pontos clicados</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>Nenhuma câmera encontrada</translation>
    </message>
    <message>
        <source>正在打开相机，请稍等</source>
        <translation>Abrindo a câmera, aguarde</translation>
    </message>
    <message>
        <source>识别不足九个点</source>
        <translation>Menos de nove pontos reconhecidos</translation>
    </message>
    <message>
        <source>识别不足81个圆</source>
        <translation>Menos de 81 círculos reconhecidos</translation>
    </message>
    <message>
        <source>识别不足49个圆</source>
        <translation>Menos de 49 círculos reconhecidos</translation>
    </message>
    <message>
        <source>识别不足25个圆</source>
        <translation>Menos de 25 círculos reconhecidos</translation>
    </message>
    <message>
        <source>9点视觉测量成功</source>
        <translation>Medição por visão de nove pontos bem-sucedida</translation>
    </message>
    <message>
        <source>81点视觉测量成功</source>
        <translation>Medição por visão de 81 pontos bem-sucedida</translation>
    </message>
    <message>
        <source>49点视觉测量成功</source>
        <translation>Medição por visão de 49 pontos bem-sucedida</translation>
    </message>
    <message>
        <source>25点视觉测量成功</source>
        <translation>Medição por visão de 25 pontos bem-sucedida</translation>
    </message>
    <message>
        <source>请先选择两个点</source>
        <translation>Selecione primeiro dois pontos</translation>
    </message>
    <message>
        <source>没有可旋转的图像</source>
        <translation>Nenhuma imagem para girar</translation>
    </message>
    <message>
        <source>选择旋转方式</source>
        <translation>Escolher a rotação</translation>
    </message>
    <message>
        <source>请选择旋转方式：</source>
        <translation>Escolha como girar:</translation>
    </message>
    <message>
        <source>使两点连线水平</source>
        <translation>Deixar horizontal a linha entre os dois pontos</translation>
    </message>
    <message>
        <source>使两点连线垂直</source>
        <translation>Deixar vertical a linha entre os dois pontos</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>工作区域校正成功</source>
        <translation>Correção da área de trabalho bem-sucedida</translation>
    </message>
    <message>
        <source>工作区域校正失败，请重新矫正</source>
        <translation>Falha na correção da área de trabalho; corrija novamente</translation>
    </message>
    <message>
        <source>当前没有图像可保存</source>
        <translation>Não há imagem para salvar</translation>
    </message>
    <message>
        <source>无法创建文件夹: </source>
        <translation>Não é possível criar a pasta: </translation>
    </message>
    <message>
        <source>原图保存失败; </source>
        <translation>Imagem original não salva; </translation>
    </message>
    <message>
        <source>无法获取视频处理线程; </source>
        <translation>Não é possível obter a thread de processamento de vídeo; </translation>
    </message>
    <message>
        <source>校正后图像为空; </source>
        <translation>Imagem corrigida vazia; </translation>
    </message>
    <message>
        <source>校正图保存失败; </source>
        <translation>Imagem corrigida não salva; </translation>
    </message>
    <message>
        <source>图像保存成功！
路径: %1</source>
        <translation>Imagens salvas!
Caminho: %1</translation>
    </message>
    <message>
        <source>保存过程出错: </source>
        <translation>Erro ao salvar: </translation>
    </message>
</context>
</TS>
