<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AdvancedWidget</name>
    <message>
        <source>通道</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>R（红色）</source>
        <translation>R (rosso)</translation>
    </message>
    <message>
        <source>G（绿色）</source>
        <translation>G (verde)</translation>
    </message>
    <message>
        <source>B（蓝色）</source>
        <translation>B (blu)</translation>
    </message>
    <message>
        <source>H（色调）</source>
        <translation>H (tonalità)</translation>
    </message>
    <message>
        <source>S（饱和度）</source>
        <translation>S (saturazione)</translation>
    </message>
    <message>
        <source>V（明度）</source>
        <translation>V (valore)</translation>
    </message>
    <message>
        <source>二值化阈值</source>
        <translation>Soglia di binarizzazione</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzate</translation>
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
        <translation>[Canali]
1. Canale R (rosso): componente rossa di RGB (0-255), separa i pezzi rossi dallo sfondo;
2. Canale G (verde): componente verde di RGB (0-255), separa i pezzi verdi dallo sfondo;
3. Canale B (blu): componente blu di RGB (0-255), separa i pezzi blu dallo sfondo;
4. Canale H (tonalità): tonalità di HSV, il tipo di colore (0-179), indipendente dalla luminosità, per un confronto preciso dei colori;
5. Canale S (saturazione): saturazione di HSV (0-255), quanto è vivace un colore;
6. Canale V (valore): valore di HSV (0-255), quanto è chiaro un colore.
[Soglia di binarizzazione]
Intervallo 0-255: i pixel del canale scelto sopra la soglia diventano 255 (bianco), gli altri 0 (nero).
[Visione]
1. Meno rumore; 2. Più contrasto tra pezzo e sfondo; 3. Meno calcolo; 4. Canale e soglia adatti alla luce e allo sfondo.</translation>
    </message>
    <message>
        <source>请选择一个通道</source>
        <translation>Scegliere un canale</translation>
    </message>
    <message>
        <source>还未截取模版图像</source>
        <translation>Non è ancora stata ritagliata un&apos;immagine modello</translation>
    </message>
</context>
<context>
    <name>CameraMirrorCorrection</name>
    <message>
        <source>相机矫正</source>
        <translation>Correzione telecamera</translation>
    </message>
    <message>
        <source>采集图像为空</source>
        <translation>Nessuna immagine acquisita</translation>
    </message>
    <message>
        <source>操作提示：</source>
        <translation>Suggerimento: </translation>
    </message>
    <message>
        <source>相机标定成功，根据实际需要选择手动矫正或视觉矫正</source>
        <translation>Telecamera calibrata. Scegliere la correzione manuale o visiva secondo necessità</translation>
    </message>
    <message>
        <source>相机矫正失败，请重新矫正</source>
        <translation>Correzione telecamera non riuscita, ripetere la correzione</translation>
    </message>
    <message>
        <source>按预览按钮进行采集图像，当前采集进度: %1 / %2</source>
        <translation>Premere Anteprima per acquisire immagini; avanzamento: %1 / %2</translation>
    </message>
    <message>
        <source>正在计算矫正参数，请稍等</source>
        <translation>Calcolo dei parametri di correzione, attendere</translation>
    </message>
    <message>
        <source>相机矫正参数完成</source>
        <translation>Parametri di correzione telecamera completati</translation>
    </message>
    <message>
        <source>标定文件中未找到reprojection_error字段</source>
        <translation>Il file di calibrazione non contiene il campo reprojection_error</translation>
    </message>
    <message>
        <source>读取标定文件异常</source>
        <translation>Errore di lettura del file di calibrazione</translation>
    </message>
    <message>
        <source>当前重投影误差为: %1 像素</source>
        <translation>Errore di riproiezione attuale: %1 pixel</translation>
    </message>
    <message>
        <source>第%1张</source>
        <translation>Scatto %1</translation>
    </message>
    <message>
        <source>标定成功，准备好一张纸，在纸上绘制九个圆</source>
        <translation>Calibrato. Preparare un foglio di carta e marcarvi nove cerchi</translation>
    </message>
    <message>
        <source>提示：</source>
        <translation>Nota: </translation>
    </message>
    <message>
        <source>相机标定成功，接下来进行幅面校正。如果进行过幅面校正，可跳过该步骤</source>
        <translation>Telecamera calibrata. Segue la correzione dell&apos;area di lavoro; saltarla se già eseguita</translation>
    </message>
    <message>
        <source>标定成功，再对标定板采集一张图像，进行幅面矫正</source>
        <translation>Calibrato. Acquisire un&apos;altra immagine della piastra per la correzione dell&apos;area di lavoro</translation>
    </message>
    <message>
        <source>未检测到角点</source>
        <translation>Nessun angolo della piastra trovato</translation>
    </message>
    <message>
        <source>矫正失败，注意光线影响，可重新执行</source>
        <translation>Correzione non riuscita. Attenzione all&apos;illuminazione e riprovare</translation>
    </message>
    <message>
        <source>注：</source>
        <translation>Nota: </translation>
    </message>
    <message>
        <source>矫正失败</source>
        <translation>Correzione non riuscita</translation>
    </message>
    <message>
        <source>矫正完成</source>
        <translation>Correzione completata</translation>
    </message>
    <message>
        <source>幅面矫正成功，准备好一张纸，进行振镜矫正</source>
        <translation>Area di lavoro corretta. Preparare un foglio di carta per la correzione galvo</translation>
    </message>
    <message>
        <source>矫正完成,注意图像是否正常，可以关闭此页面</source>
        <translation>Correzione completata. Verificare che l&apos;immagine sia corretta; questa pagina può essere chiusa</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>Nessuna telecamera trovata</translation>
    </message>
    <message>
        <source>相机校正</source>
        <translation>Calibrazione telecamera</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Luce rossa</translation>
    </message>
    <message>
        <source>幅面校正</source>
        <translation>Correzione area di lavoro</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Luce ausiliaria</translation>
    </message>
    <message>
        <source>使能补光灯</source>
        <translation>Abilita luce ausiliaria</translation>
    </message>
    <message>
        <source>开启补光灯</source>
        <translation>Luce ausiliaria accesa</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>加工功率</source>
        <translation>Potenza di marcatura</translation>
    </message>
    <message>
        <source>  %</source>
        <translation>  %</translation>
    </message>
    <message>
        <source>加工速度</source>
        <translation>Velocità di marcatura</translation>
    </message>
    <message>
        <source>（mm/s）</source>
        <translation>(mm/s)</translation>
    </message>
    <message>
        <source>重新矫正相机</source>
        <translation>Ricalibra telecamera</translation>
    </message>
    <message>
        <source>手动矫正</source>
        <translation>Correzione manuale</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Correzione visiva</translation>
    </message>
    <message>
        <source>上一张</source>
        <translation>Scatto precedente</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Intervallo</translation>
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
        <translation>Invia nove cerchi</translation>
    </message>
    <message>
        <source>抓取图像</source>
        <translation>Acquisisci immagine</translation>
    </message>
    <message>
        <source>自动矫正</source>
        <translation>Correzione automatica</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>进行振镜校正</source>
        <translation>Correzione galvo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Source Image Size</source>
        <translation>Dimensione immagine sorgente</translation>
    </message>
    <message>
        <source>单次识别最大匹配个数阈值，规则：
- 单张图片触发一次识别流程时，系统最多识别并输出该数量的目标
- 当识别到的目标数量达到该阈值后，立即停止识别剩余目标（即使图片中还有未识别的目标）
- 参数范围：1~∞</source>
        <translation>Numero massimo di pezzi per ricerca:
- una ricerca in un&apos;immagine riporta al massimo questo numero di pezzi
- la ricerca si ferma quando ne ha trovati questo numero (anche se l&apos;immagine ne contiene altri)
- intervallo: 1~∞</translation>
    </message>
    <message>
        <source>最低匹配分数，规则：
- 识别分数 ≥ 此值 → 判定为有效识别（保留结果）
- 识别分数 ＜ 此值 → 判定为无效识别（过滤/无法识别）
- 参数范围：0~99</source>
        <translation>Punteggio minimo di corrispondenza:
- punteggio ≥ questo valore → accettato
- punteggio &lt; questo valore → scartato
- intervallo: 0~99</translation>
    </message>
    <message>
        <source>匹配结果重叠比率阈值（IOU阈值），规则：
- 重叠面积占单个匹配框面积的比例，过滤模板匹配中的重复/重叠匹配结果，避免同一目标被多次识别
- 参数范围：（0% ~ 100%），推荐取值（1%~20%）</source>
        <translation>Rapporto di sovrapposizione dei risultati (soglia IoU):
- quota di area sovrapposta; elimina risultati ripetuti o sovrapposti così che un pezzo venga riportato una sola volta
- intervallo: (0% ~ 100%), consigliato (1%~20%)</translation>
    </message>
    <message>
        <source>模板匹配缺陷容忍差异比率，规则：
- 待检测区域与模板的像素差异面积占比 ≤ 此值 → 即使样品有缺角等小缺陷，仍判定为合格
- 差异面积占比 ＞ 此值 → 判定为缺陷（不合格），无法通过模板识别筛选
- 参数范围：（0% ~ 100%），推荐取值（1%~10%）</source>
        <translation>Rapporto di difetto tollerato:
- quota di pixel diversi ≤ questo valore → un pezzo con piccoli difetti viene comunque accettato
- quota superiore a questo valore → il pezzo è considerato difettoso e non viene riportato
- intervallo: (0% ~ 100%), consigliato (1%~10%)</translation>
    </message>
    <message>
        <source>视觉定位</source>
        <translation>Posizionamento con visione</translation>
    </message>
    <message>
        <source>坐标：-1,-1</source>
        <translation>Posizione: -1,-1</translation>
    </message>
    <message>
        <source>灰度值：-</source>
        <translation>Valore di grigio: -</translation>
    </message>
    <message>
        <source>坐标：%1,%2</source>
        <translation>Posizione: %1,%2</translation>
    </message>
    <message>
        <source>灰度值：%1</source>
        <translation>Valore di grigio: %1</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>坐标:</source>
        <translation>Coordinate:</translation>
    </message>
    <message>
        <source>灰度值:</source>
        <translation>Valore di grigio:</translation>
    </message>
    <message>
        <source>Source Image Size：%1 x %2</source>
        <translation>Dimensione immagine sorgente: %1 x %2</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>Nessuna telecamera trovata</translation>
    </message>
    <message>
        <source>正在打开相机，请稍等</source>
        <translation>Apertura della telecamera, attendere</translation>
    </message>
    <message>
        <source>请选择一个通道</source>
        <translation>Scegliere un canale</translation>
    </message>
    <message>
        <source>还未训练模版</source>
        <translation>Nessun modello è ancora stato addestrato</translation>
    </message>
    <message>
        <source>相机未标定，请先完成相机标定</source>
        <translation>La telecamera non è calibrata; calibrarla prima</translation>
    </message>
    <message>
        <source>未获取到匹配图像</source>
        <translation>Nessuna immagine da confrontare ottenuta</translation>
    </message>
    <message>
        <source>未检测到有效样品</source>
        <translation>Nessun pezzo valido trovato</translation>
    </message>
    <message>
        <source>位置%1: (%2, %3), 角度: %4°, 分数: %5</source>
        <translation>Posizione %1: (%2, %3), angolo: %4°, punteggio: %5</translation>
    </message>
    <message>
        <source>相机打开失败，请检查相机连接或电源</source>
        <translation>Impossibile aprire la telecamera; verificarne collegamento e alimentazione</translation>
    </message>
    <message>
        <source>相机比例参数无效，请先完成相机标定</source>
        <translation>La scala della telecamera non è valida; calibrare prima la telecamera</translation>
    </message>
    <message>
        <source>请先点击自动生成掩码</source>
        <translation>Generare prima una maschera automaticamente</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>还未截取模版图像!</source>
        <translation>Non è ancora stata ritagliata un&apos;immagine modello!</translation>
    </message>
    <message>
        <source>创建保存目录失败，请检查桌面权限</source>
        <translation>Impossibile creare la cartella; verificare i permessi del desktop</translation>
    </message>
    <message>
        <source>源图像为空，请先取图或加载图像</source>
        <translation>L&apos;immagine sorgente è vuota; acquisire o caricare prima un&apos;immagine</translation>
    </message>
    <message>
        <source>模板图像为空，请先截取ROI模板</source>
        <translation>L&apos;immagine modello è vuota; ritagliare prima un&apos;area modello</translation>
    </message>
    <message>
        <source>保存成功！
文件已保存到：%1</source>
        <translation>Salvato!
File salvati in: %1</translation>
    </message>
    <message>
        <source>源图像保存失败
</source>
        <translation>Impossibile salvare l&apos;immagine sorgente
</translation>
    </message>
    <message>
        <source>模板图像保存失败
</source>
        <translation>Impossibile salvare l&apos;immagine modello
</translation>
    </message>
    <message>
        <source>还未截取模版图像</source>
        <translation>Non è ancora stata ritagliata un&apos;immagine modello</translation>
    </message>
    <message>
        <source>模板图像转换失败</source>
        <translation>Impossibile convertire l&apos;immagine modello</translation>
    </message>
    <message>
        <source>边缘模板训练失败</source>
        <translation>Addestramento del modello di bordi non riuscito</translation>
    </message>
    <message>
        <source>边缘模板训练成功</source>
        <translation>Modello di bordi addestrato</translation>
    </message>
    <message>
        <source>训练模版失败</source>
        <translation>Addestramento del modello non riuscito</translation>
    </message>
    <message>
        <source>训练模版成功</source>
        <translation>Modello addestrato</translation>
    </message>
    <message>
        <source>尚未成功训练模版，无法保存！
请先截取ROI并点击【训练模版】。</source>
        <translation>Nessun modello addestrato, niente da salvare!
Ritagliare prima un&apos;area e premere [Addestra modello].</translation>
    </message>
    <message>
        <source>保存模板文件</source>
        <translation>Salva file modello</translation>
    </message>
    <message>
        <source>模板文件 (*.lmt)</source>
        <translation>File modello (*.lmt)</translation>
    </message>
    <message>
        <source>从训练快照裁剪模版失败，请重新训练。</source>
        <translation>Impossibile ritagliare il modello dall&apos;immagine di addestramento; addestrare di nuovo.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>无法打开文件进行写入!</source>
        <translation>Impossibile aprire il file in scrittura!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>图像编码失败，保存不完整！</source>
        <translation>Non è stato possibile codificare un&apos;immagine; il file non è stato salvato!</translation>
    </message>
    <message>
        <source>模板保存成功（含训练时原图+ROI）</source>
        <translation>Modello salvato (con immagine di addestramento e area)</translation>
    </message>
    <message>
        <source>选择模板文件</source>
        <translation>Scegli file modello</translation>
    </message>
    <message>
        <source>无法打开模版文件!</source>
        <translation>Impossibile aprire il file modello!</translation>
    </message>
    <message>
        <source>不是有效的模版文件：%1</source>
        <translation>File modello non valido: %1</translation>
    </message>
    <message>
        <source>该模板未保存原图，无法精确还原ROI位置，请重新取图并框选ROI。</source>
        <translation>Questo modello non contiene un&apos;immagine sorgente, quindi la sua area non può essere ripristinata; acquisire un&apos;immagine e ridisegnare l&apos;area.</translation>
    </message>
    <message>
        <source>模板加载成功，请检查ROI和预览图，确认无误后点击【训练模板】。</source>
        <translation>Modello caricato. Controllare l&apos;area e l&apos;anteprima, poi premere [Addestra modello].</translation>
    </message>
    <message>
        <source>还未添加源图像</source>
        <translation>Ancora nessuna immagine sorgente</translation>
    </message>
    <message>
        <source>图像转换失败</source>
        <translation>Conversione dell&apos;immagine non riuscita</translation>
    </message>
    <message>
        <source>未识别到内容</source>
        <translation>Nulla riconosciuto</translation>
    </message>
    <message>
        <source>源图像不存在：%1</source>
        <translation>Immagine sorgente mancante: %1</translation>
    </message>
    <message>
        <source>模板图像不存在：%1</source>
        <translation>Immagine modello mancante: %1</translation>
    </message>
    <message>
        <source>模板图像加载失败</source>
        <translation>Impossibile caricare l&apos;immagine modello</translation>
    </message>
    <message>
        <source>源图像加载失败</source>
        <translation>Impossibile caricare l&apos;immagine sorgente</translation>
    </message>
    <message>
        <source>边缘匹配未识别到内容</source>
        <translation>La corrispondenza dei bordi non ha trovato nulla</translation>
    </message>
    <message>
        <source>NCC未识别到内容</source>
        <translation>La corrispondenza NCC non ha trovato nulla</translation>
    </message>
    <message>
        <source>边缘模版匹配结果:</source>
        <translation>Risultati corrispondenza bordi:</translation>
    </message>
    <message>
        <source>NCC模版匹配结果:</source>
        <translation>Risultati corrispondenza NCC:</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>相机</source>
        <translation>Telecamera</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>匹配分数：</source>
        <translation>Punteggio di corrispondenza:</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>自动掩码</source>
        <translation>Maschera automatica</translation>
    </message>
    <message>
        <source>差异比率:</source>
        <translation>Rapporto di difetto:</translation>
    </message>
    <message>
        <source>重叠比率：</source>
        <translation>Rapporto di sovrapposizione:</translation>
    </message>
    <message>
        <source>手动修正掩码</source>
        <translation>Correggi maschera</translation>
    </message>
    <message>
        <source>匹配个数：</source>
        <translation>Numero corrispondenze:</translation>
    </message>
    <message>
        <source>匹配方法</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>NCC模版匹配</source>
        <translation>Corrispondenza modello NCC</translation>
    </message>
    <message>
        <source>边缘特征模版匹配</source>
        <translation>Corrispondenza per caratteristiche di bordo</translation>
    </message>
    <message>
        <source>灰度图</source>
        <translation>Immagine in grigio</translation>
    </message>
    <message>
        <source>保存模版</source>
        <translation>Salva modello</translation>
    </message>
    <message>
        <source>取图</source>
        <translation>Acquisisci immagine</translation>
    </message>
    <message>
        <source>读取模版</source>
        <translation>Carica modello</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>训练模版</source>
        <translation>Addestra modello</translation>
    </message>
    <message>
        <source>截取模版</source>
        <translation>Ritaglia modello</translation>
    </message>
    <message>
        <source>保存源图像和模版图像</source>
        <translation>Salva immagini sorgente e modello</translation>
    </message>
    <message>
        <source>测试边缘模版匹配算法</source>
        <translation>Testa corrispondenza bordi</translation>
    </message>
    <message>
        <source>查看最佳边缘点集</source>
        <translation>Mostra i migliori punti di bordo</translation>
    </message>
    <message>
        <source>金字塔模板匹配</source>
        <translation>Corrispondenza modello a piramide</translation>
    </message>
    <message>
        <source>ORB 特征点匹配</source>
        <translation>Corrispondenza punti ORB</translation>
    </message>
    <message>
        <source>特征点模式融合匹配</source>
        <translation>Corrispondenza punti combinata</translation>
    </message>
    <message>
        <source>轮廓检测</source>
        <translation>Rilevamento contorni</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>清空日志</source>
        <translation>Svuota log</translation>
    </message>
    <message>
        <source>截取类型</source>
        <translation>Tipo di area</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>MaskEditorDialog</name>
    <message>
        <source>手动修正掩码（左键拖拽添加（白色）- 右键拖拽擦除（黑色））</source>
        <translation>Correggi la maschera a mano (trascinamento sinistro aggiunge bianco, trascinamento destro cancella in nero)</translation>
    </message>
    <message>
        <source>左键拖拽添加（白色）
右键拖拽擦除（黑色）</source>
        <translation>Trascinamento sinistro aggiunge (bianco)
Trascinamento destro cancella (nero)</translation>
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
        <translation>Dialog</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>MirrorParamWidget</name>
    <message>
        <source>标刻测试图形3*3</source>
        <translation>Schema di prova 3×3</translation>
    </message>
    <message>
        <source>设置振镜参数</source>
        <translation>Imposta parametri galvo</translation>
    </message>
    <message>
        <source>XY交换</source>
        <translation>Scambia XY</translation>
    </message>
    <message>
        <source>X反向</source>
        <translation>Inverti X</translation>
    </message>
    <message>
        <source>Y反向</source>
        <translation>Inverti Y</translation>
    </message>
    <message>
        <source>标刻图形大小</source>
        <translation>Dimensione schema</translation>
    </message>
    <message>
        <source>标刻测试图形</source>
        <translation>Marca schema di prova</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>场镜大小格式有误</source>
        <translation>Il formato della dimensione della lente è errato</translation>
    </message>
</context>
<context>
    <name>MyLabel</name>
    <message>
        <source>Source Image Size：</source>
        <translation>Dimensione immagine sorgente: </translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>无法加载图像文件</source>
        <translation>Impossibile caricare il file immagine</translation>
    </message>
    <message>
        <source>还未添加源图像</source>
        <translation>Ancora nessuna immagine sorgente</translation>
    </message>
    <message>
        <source>坐标：</source>
        <translation>Posizione: </translation>
    </message>
    <message>
        <source>灰度值：%1</source>
        <translation>Valore di grigio: %1</translation>
    </message>
</context>
<context>
    <name>NinePointsCorrection</name>
    <message>
        <source>还未加载标定图像</source>
        <translation>Nessuna immagine di calibrazione caricata</translation>
    </message>
    <message>
        <source>识别不足81个圆</source>
        <translation>Riconosciuti meno di 81 cerchi</translation>
    </message>
    <message>
        <source>识别不足%1个圆</source>
        <translation>Riconosciuti meno di %1 cerchi</translation>
    </message>
    <message>
        <source>不是9个圆</source>
        <translation>Non sono 9 cerchi</translation>
    </message>
</context>
<context>
    <name>USBCameraWidget</name>
    <message>
        <source>USB相机</source>
        <translation>Telecamera USB</translation>
    </message>
    <message>
        <source>当前状态：</source>
        <translation>Stato: </translation>
    </message>
    <message>
        <source>操作提示：</source>
        <translation>Suggerimento: </translation>
    </message>
    <message>
        <source>开启相机</source>
        <translation>Avvia telecamera</translation>
    </message>
    <message>
        <source>停止相机</source>
        <translation>Arresta telecamera</translation>
    </message>
    <message>
        <source>采集一帧图像</source>
        <translation>Acquisisci fotogramma</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <source>翻转角度</source>
        <translation>Angolo di capovolgimento</translation>
    </message>
    <message>
        <source>相机就绪</source>
        <translation>Telecamera pronta</translation>
    </message>
    <message>
        <source>标定完毕，请启动相机</source>
        <translation>Calibrato, avviare la telecamera</translation>
    </message>
    <message>
        <source>相机不可用</source>
        <translation>Telecamera non disponibile</translation>
    </message>
    <message>
        <source>请先完成标定后启动相机</source>
        <translation>Calibrare prima, poi avviare la telecamera</translation>
    </message>
    <message>
        <source>相机挂起</source>
        <translation>Telecamera sospesa</translation>
    </message>
    <message>
        <source>ROI编辑完毕后相机重连</source>
        <translation>La telecamera si riconnette dopo la modifica della ROI</translation>
    </message>
    <message>
        <source>相机断开</source>
        <translation>Telecamera scollegata</translation>
    </message>
    <message>
        <source>点击相机启动可使相机</source>
        <translation>Fare clic su Avvia telecamera per usarla</translation>
    </message>
    <message>
        <source>相机运行中</source>
        <translation>Telecamera in funzione</translation>
    </message>
    <message>
        <source>可以截图，可以停止</source>
        <translation>È possibile acquisire fotogrammi o arrestare</translation>
    </message>
    <message>
        <source>当前图像为空</source>
        <translation>Ancora nessun fotogramma</translation>
    </message>
    <message>
        <source>图像目录创建失败</source>
        <translation>Impossibile creare la cartella immagini</translation>
    </message>
    <message>
        <source>图像保存失败：</source>
        <translation>Impossibile salvare il fotogramma: </translation>
    </message>
</context>
<context>
    <name>VisCorAdvanceParamWidget</name>
    <message>
        <source>高斯模糊：</source>
        <translation>Sfocatura gaussiana:</translation>
    </message>
    <message>
        <source>自适应阈值：</source>
        <translation>Soglia adattiva:</translation>
    </message>
    <message>
        <source>开运算：</source>
        <translation>Apertura:</translation>
    </message>
    <message>
        <source>闭运算：</source>
        <translation>Chiusura:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>高级参数设置</source>
        <translation>Parametri avanzati</translation>
    </message>
</context>
<context>
    <name>VisualCorrection</name>
    <message>
        <source>视觉矫正</source>
        <translation>Correzione visiva</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>校正范围：</source>
        <translation>Intervallo di correzione:</translation>
    </message>
    <message>
        <source>点数：</source>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>设置振镜参数</source>
        <translation>Imposta parametri galvo</translation>
    </message>
    <message>
        <source>刷新图像</source>
        <translation>Aggiorna immagine</translation>
    </message>
    <message>
        <source>工作区校正</source>
        <translation>Correzione area di lavoro</translation>
    </message>
    <message>
        <source>多点矫正</source>
        <translation>Correzione multipunto</translation>
    </message>
    <message>
        <source>标刻校正后的矩形</source>
        <translation>Marca il rettangolo corretto</translation>
    </message>
    <message>
        <source>校正方式</source>
        <translation>Metodo di correzione</translation>
    </message>
    <message>
        <source>手动点击</source>
        <translation>Clic manuale</translation>
    </message>
    <message>
        <source>手动测量</source>
        <translation>Misura manuale</translation>
    </message>
    <message>
        <source>视觉识别</source>
        <translation>Riconoscimento visivo</translation>
    </message>
    <message>
        <source>图像旋转</source>
        <translation>Rotazione immagine</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Riconoscimento automatico</translation>
    </message>
    <message>
        <source>圆标记尺寸</source>
        <translation>Dimensione dei segni circolari</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>标刻测试图案（圆形）</source>
        <translation>Marca schema di prova (cerchi)</translation>
    </message>
    <message>
        <source>视觉测量</source>
        <translation>Misura con visione</translation>
    </message>
    <message>
        <source>标刻校正后的圆</source>
        <translation>Marca i cerchi corretti</translation>
    </message>
    <message>
        <source>标刻测试矩形</source>
        <translation>Marca rettangolo di prova</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>保存一张图像</source>
        <translation>Salva un&apos;immagine</translation>
    </message>
    <message>
        <source>切换到手动设置</source>
        <translation>Passa all&apos;impostazione manuale</translation>
    </message>
    <message>
        <source>旋转图像</source>
        <translation>Ruota immagine</translation>
    </message>
    <message>
        <source>设置参数</source>
        <translation>Imposta parametri</translation>
    </message>
    <message>
        <source>切换回正常模式</source>
        <translation>Torna alla modalità normale</translation>
    </message>
    <message>
        <source>显示当前设置的参数</source>
        <translation>Mostra i parametri attuali</translation>
    </message>
    <message>
        <source>导入九点数据</source>
        <translation>Importa dati a nove punti</translation>
    </message>
    <message>
        <source>导入多点数据</source>
        <translation>Importa dati multipunto</translation>
    </message>
    <message>
        <source>打开指定参数文件</source>
        <translation>Apri un file di parametri</translation>
    </message>
    <message>
        <source>保存参数到文件</source>
        <translation>Salva i parametri in un file</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>场镜大小格式有误</source>
        <translation>La dimensione della lente non è valida</translation>
    </message>
    <message>
        <source>还未进行初次校正</source>
        <translation>Ancora nessuna prima correzione</translation>
    </message>
    <message>
        <source>九点校验成功</source>
        <translation>Correzione a nove punti riuscita</translation>
    </message>
    <message>
        <source>九点校验失败</source>
        <translation>Correzione a nove punti non riuscita</translation>
    </message>
    <message>
        <source>点%1坐标格式错误，请输入有效数字</source>
        <translation>Le coordinate del punto %1 non sono valide; inserire un numero</translation>
    </message>
    <message>
        <source>手动测量不足九个点</source>
        <translation>Meno di nove punti misurati</translation>
    </message>
    <message>
        <source>点数请先选择为3x3</source>
        <translation>Impostare prima il numero di punti su 3x3</translation>
    </message>
    <message>
        <source>还未进行二次校正</source>
        <translation>Ancora nessuna seconda correzione</translation>
    </message>
    <message>
        <source>还未进行多次校正</source>
        <translation>Ancora nessuna correzione ripetuta</translation>
    </message>
    <message>
        <source>保存校正参数</source>
        <translation>Salva parametri di correzione</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>参数保存成功！
文件: </source>
        <translation>Parametri salvati.
File: </translation>
    </message>
    <message>
        <source>参数保存失败！</source>
        <translation>Salvataggio dei parametri non riuscito.</translation>
    </message>
    <message>
        <source>选择校正参数文件</source>
        <translation>Scegli un file di parametri di correzione</translation>
    </message>
    <message>
        <source>参数加载失败！</source>
        <translation>Caricamento dei parametri non riuscito.</translation>
    </message>
    <message>
        <source>参数加载并发送成功！</source>
        <translation>Parametri caricati e inviati.</translation>
    </message>
    <message>
        <source>参数已加载，没有可发送的多次校正参数</source>
        <translation>Parametri caricati; nessuna correzione ripetuta da inviare.</translation>
    </message>
    <message>
        <source>选择九点坐标文件</source>
        <translation>Scegli il file di coordinate a nove punti</translation>
    </message>
    <message>
        <source>导入失败！文件中有效点数为 %1，需要正好9个点。</source>
        <translation>Importazione non riuscita: il file contiene %1 punti validi, ne servono esattamente 9.</translation>
    </message>
    <message>
        <source>导入九点数据文件成功</source>
        <translation>File dati a nove punti importato</translation>
    </message>
    <message>
        <source>选择多点坐标文件</source>
        <translation>Scegli il file di coordinate multipunto</translation>
    </message>
    <message>
        <source>文本文件 (*.txt);;所有文件 (*.*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>导入多点数据文件成功</source>
        <translation>File dati multipunto importato</translation>
    </message>
    <message>
        <source>导入完成，但点数为 %1，非标准的25/49/81，请确认文件是否正确</source>
        <translation>Importato, ma il numero di punti %1 non è 25, 49 o 81; verificare il file</translation>
    </message>
    <message>
        <source>还未进行九点校正</source>
        <translation>Ancora nessuna correzione a nove punti</translation>
    </message>
    <message>
        <source>手动点击不足九个点</source>
        <translation>Meno di nove punti cliccati</translation>
    </message>
    <message>
        <source>二次九点校验成功</source>
        <translation>Seconda correzione a nove punti riuscita</translation>
    </message>
    <message>
        <source>标记点不足%1个点</source>
        <translation>Meno di %1 punti marcati</translation>
    </message>
    <message>
        <source>多点校验成功</source>
        <translation>Correzione multipunto riuscita</translation>
    </message>
    <message>
        <source>幅面矫正参数无效，请先进行幅面矫正！</source>
        <translation>I parametri di correzione dell&apos;area di lavoro non sono validi, eseguire prima la correzione dell&apos;area di lavoro!</translation>
    </message>
    <message>
        <source>手动点击不足81个点</source>
        <translation>Cliccati meno di 81 punti</translation>
    </message>
    <message>
        <source>手动点击不足49个点</source>
        <translation>Cliccati meno di 49 punti</translation>
    </message>
    <message>
        <source>手动点击不足25个点</source>
        <translation>Cliccati meno di 25 punti</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>Nessuna telecamera trovata</translation>
    </message>
    <message>
        <source>正在打开相机，请稍等</source>
        <translation>Apertura della telecamera, attendere</translation>
    </message>
    <message>
        <source>识别不足九个点</source>
        <translation>Riconosciuti meno di nove punti</translation>
    </message>
    <message>
        <source>识别不足81个圆</source>
        <translation>Riconosciuti meno di 81 cerchi</translation>
    </message>
    <message>
        <source>识别不足49个圆</source>
        <translation>Riconosciuti meno di 49 cerchi</translation>
    </message>
    <message>
        <source>识别不足25个圆</source>
        <translation>Riconosciuti meno di 25 cerchi</translation>
    </message>
    <message>
        <source>9点视觉测量成功</source>
        <translation>Misura con visione a nove punti riuscita</translation>
    </message>
    <message>
        <source>81点视觉测量成功</source>
        <translation>Misura con visione a 81 punti riuscita</translation>
    </message>
    <message>
        <source>49点视觉测量成功</source>
        <translation>Misura con visione a 49 punti riuscita</translation>
    </message>
    <message>
        <source>25点视觉测量成功</source>
        <translation>Misura con visione a 25 punti riuscita</translation>
    </message>
    <message>
        <source>请先选择两个点</source>
        <translation>Selezionare prima due punti</translation>
    </message>
    <message>
        <source>没有可旋转的图像</source>
        <translation>Nessuna immagine da ruotare</translation>
    </message>
    <message>
        <source>选择旋转方式</source>
        <translation>Scegli la rotazione</translation>
    </message>
    <message>
        <source>请选择旋转方式：</source>
        <translation>Scegliere come ruotare:</translation>
    </message>
    <message>
        <source>使两点连线水平</source>
        <translation>Rendi orizzontale la linea tra i due punti</translation>
    </message>
    <message>
        <source>使两点连线垂直</source>
        <translation>Rendi verticale la linea tra i due punti</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>工作区域校正成功</source>
        <translation>Correzione dell&apos;area di lavoro riuscita</translation>
    </message>
    <message>
        <source>工作区域校正失败，请重新矫正</source>
        <translation>Correzione dell&apos;area di lavoro non riuscita, ripetere la correzione</translation>
    </message>
    <message>
        <source>当前没有图像可保存</source>
        <translation>Nessuna immagine da salvare</translation>
    </message>
    <message>
        <source>无法创建文件夹: </source>
        <translation>Impossibile creare la cartella: </translation>
    </message>
    <message>
        <source>原图保存失败; </source>
        <translation>Immagine grezza non salvata; </translation>
    </message>
    <message>
        <source>无法获取视频处理线程; </source>
        <translation>Impossibile ottenere il thread di elaborazione video; </translation>
    </message>
    <message>
        <source>校正后图像为空; </source>
        <translation>Immagine corretta vuota; </translation>
    </message>
    <message>
        <source>校正图保存失败; </source>
        <translation>Immagine corretta non salvata; </translation>
    </message>
    <message>
        <source>图像保存成功！
路径: %1</source>
        <translation>Immagini salvate!
Percorso: %1</translation>
    </message>
    <message>
        <source>保存过程出错: </source>
        <translation>Errore durante il salvataggio: </translation>
    </message>
</context>
</TS>
