<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AiPathLoader</name>
    <message>
        <source>文件不存在: %1</source>
        <translation>Il file non esiste: %1</translation>
    </message>
    <message>
        <source>无法打开文件: %1</source>
        <translation>Impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>未能从文件中提取到矢量路径</source>
        <translation>Non è stato possibile leggere tracciati vettoriali dal file</translation>
    </message>
</context>
<context>
    <name>AiPsParser</name>
    <message>
        <source>路径过多: 超过 %1 条路径或 %2 个点</source>
        <translation>Troppi tracciati: più di %1 tracciati o %2 punti</translation>
    </message>
</context>
<context>
    <name>ApiConsts</name>
    <message>
        <source>登录成功</source>
        <translation>Accesso riuscito</translation>
    </message>
    <message>
        <source>注册成功</source>
        <translation>Registrazione riuscita</translation>
    </message>
    <message>
        <source>Token为空</source>
        <translation>Il token è vuoto</translation>
    </message>
    <message>
        <source>RSA公钥参数缺失</source>
        <translation>Parametri della chiave pubblica RSA mancanti</translation>
    </message>
    <message>
        <source>查无记录</source>
        <translation>Nessun record trovato</translation>
    </message>
    <message>
        <source>订单创建失败，未返回订单ID</source>
        <translation>Creazione dell&apos;ordine non riuscita: nessun ID ordine restituito</translation>
    </message>
    <message>
        <source>支付二维码链接无效</source>
        <translation>Link del codice QR di pagamento non valido</translation>
    </message>
    <message>
        <source>token验证失败</source>
        <translation>Verifica del token non riuscita</translation>
    </message>
    <message>
        <source>RSA公钥未初始化</source>
        <translation>Chiave pubblica RSA non inizializzata</translation>
    </message>
    <message>
        <source>RSA公钥验证失败</source>
        <translation>Verifica della chiave pubblica RSA non riuscita</translation>
    </message>
    <message>
        <source>参数缺失</source>
        <translation>Parametro mancante</translation>
    </message>
    <message>
        <source>订单ID缺失</source>
        <translation>ID ordine mancante</translation>
    </message>
    <message>
        <source>分页参数不合法</source>
        <translation>Parametri di paginazione non validi</translation>
    </message>
    <message>
        <source>时间格式错误</source>
        <translation>Formato dell&apos;ora errato</translation>
    </message>
    <message>
        <source>支付金额格式非法</source>
        <translation>Formato dell&apos;importo di pagamento non valido</translation>
    </message>
    <message>
        <source>未上传图片</source>
        <translation>Nessuna immagine caricata</translation>
    </message>
    <message>
        <source>文件数据为空</source>
        <translation>I dati del file sono vuoti</translation>
    </message>
    <message>
        <source>未找到接口处理器</source>
        <translation>Nessun gestore trovato per l&apos;interfaccia</translation>
    </message>
</context>
<context>
    <name>BarCode</name>
    <message>
        <source>Zint library not found</source>
        <translation>Libreria Zint non trovata</translation>
    </message>
</context>
<context>
    <name>CodeCaption</name>
    <message>
        <source>The caption font %1 cannot be loaded: DejaVu Sans is used</source>
        <translation>Impossibile caricare il carattere della didascalia %1: viene usato DejaVu Sans</translation>
    </message>
    <message>
        <source>The caption SHX font %1 cannot be read: no caption</source>
        <translation>Impossibile leggere il carattere SHX della didascalia %1: nessuna didascalia</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuno)</translation>
    </message>
    <message>
        <source>The caption dot-matrix font %1 cannot be read: no caption</source>
        <translation>Impossibile leggere il carattere a matrice di punti della didascalia %1: nessuna didascalia</translation>
    </message>
</context>
<context>
    <name>DataGeneration</name>
    <message>
        <source>有一点映射到的设备坐标不是有限的数值，请检查场校正参数</source>
        <translation>Un punto corrisponde a una coordinata del dispositivo che non è un numero finito; controllare i valori di correzione del campo</translation>
    </message>
    <message>
        <source>坐标不是有限的数值</source>
        <translation>una coordinata non è un numero finito</translation>
    </message>
    <message>
        <source>位图分层的步进深度为负数（%1 脉冲），Z轴无法执行，请重新设置步进深度</source>
        <translation>La profondità di passo degli strati della bitmap è negativa (%1 impulsi); l&apos;asse Z non può eseguirla. Impostare di nuovo la profondità di passo</translation>
    </message>
    <message>
        <source>电机加速度（%1）为 %2 mm/s²，加减速距离 %3 mm 超出板卡坐标范围，无法加工</source>
        <translation>L&apos;accelerazione del motore (%1) è %2 mm/s²; la distanza di rampa di %3 mm supera l&apos;intervallo di coordinate della scheda, il lavoro non può essere eseguito</translation>
    </message>
    <message>
        <source>位图分层的Z轴移动共 %1 脉冲，超出板卡可执行的范围，请减小步进深度或每层雕刻次数</source>
        <translation>I movimenti Z degli strati della bitmap sommano %1 impulsi, più di quanto la scheda possa eseguire. Ridurre la profondità di passo o le passate per strato</translation>
    </message>
    <message>
        <source>位图分层的Z轴移动共 %1 脉冲，超出Z轴行程 %2 脉冲，请减小步进深度或每层雕刻次数</source>
        <translation>I movimenti Z degli strati della bitmap sommano %1 impulsi, oltre la corsa dell&apos;asse Z di %2 impulsi. Ridurre la profondità di passo o le passate per strato</translation>
    </message>
    <message>
        <source>生成加工数据时内存不足，加工已取消</source>
        <translation>La memoria si è esaurita durante la generazione dei dati del lavoro; il lavoro è stato annullato</translation>
    </message>
    <message>
        <source>生成加工数据失败：%1</source>
        <translation>Generazione dei dati del lavoro non riuscita: %1</translation>
    </message>
    <message>
        <source>生成加工数据失败</source>
        <translation>Generazione dei dati del lavoro non riuscita</translation>
    </message>
    <message>
        <source>%1的分辨率(DPI)为 %2：点阵将有 %3 x %4 点，生成需要约 %5 MB内存，超出上限 %6 MB，无法加工，请降低分辨率或缩小图片</source>
        <translation>%1: Risoluzione (DPI) è %2: la griglia di punti avrebbe %3 x %4 punti e richiederebbe circa %5 MB di memoria, oltre il limite di %6 MB; il lavoro non può essere eseguito. Ridurre la risoluzione o l&apos;immagine</translation>
    </message>
    <message>
        <source>%1的图片未能生成加工数据，无法加工</source>
        <translation>%1: non è stato possibile generare i dati di lavoro dall&apos;immagine; il lavoro non può essere eseguito</translation>
    </message>
    <message>
        <source>%1在分辨率 %2 DPI 下的点阵未能生成，无法加工</source>
        <translation>%1: non è stato possibile generare la griglia di punti alla risoluzione di %2 DPI; il lavoro non può essere eseguito</translation>
    </message>
</context>
<context>
    <name>DeviceLimits</name>
    <message>
        <source>闲置电流(%)</source>
        <translation>Corrente a riposo (%)</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1为 %2，须大于 %3 且不超过 %4</source>
        <translation>%1 è %2 (deve essere maggiore di %3 e al massimo %4)</translation>
    </message>
    <message>
        <source>%1为 %2，超出允许范围 %3 至 %4</source>
        <translation>%1 è %2, fuori dall'intervallo consentito da %3 a %4</translation>
    </message>
    <message>
        <source>%1为“%2”，不是数值</source>
        <translation>%1 è «%2», che non è un numero</translation>
    </message>
    <message>
        <source>喷码速度(mm/s)</source>
        <translation>Velocità di codifica (mm/s)</translation>
    </message>
    <message>
        <source>跳转速度(mm/s)</source>
        <translation>Velocità di salto (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potenza (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenza (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Durata impulso (ns)</translation>
    </message>
    <message>
        <source>跳转延时(μs)</source>
        <translation>Ritardo di salto (μs)</translation>
    </message>
    <message>
        <source>打点延时(μs)</source>
        <translation>Ritardo punto (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Ritardo angolo (μs)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Ritardo accensione laser (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Ritardo spegnimento laser (μs)</translation>
    </message>
    <message>
        <source>每转脉冲数</source>
        <translation>Impulsi per giro</translation>
    </message>
    <message>
        <source>导程(mm)</source>
        <translation>Passo (mm)</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Rapporto di riduzione</translation>
    </message>
    <message>
        <source>最小坐标(mm)</source>
        <translation>Coordinata minima (mm)</translation>
    </message>
    <message>
        <source>最大坐标(mm)</source>
        <translation>Coordinata massima (mm)</translation>
    </message>
    <message>
        <source>电机启动速度(mm/s)</source>
        <translation>Velocità di avvio motore (mm/s)</translation>
    </message>
    <message>
        <source>电机默认速度(mm/s)</source>
        <translation>Velocità predefinita motore (mm/s)</translation>
    </message>
    <message>
        <source>电机最大速度(mm/s)</source>
        <translation>Velocità massima motore (mm/s)</translation>
    </message>
    <message>
        <source>电机加速度(mm/s²)</source>
        <translation>Accelerazione motore (mm/s²)</translation>
    </message>
    <message>
        <source>振镜默认速度(mm/s)</source>
        <translation>Velocità predefinita galvo (mm/s)</translation>
    </message>
    <message>
        <source>振镜最大速度(mm/s)</source>
        <translation>Velocità massima galvo (mm/s)</translation>
    </message>
    <message>
        <source>振镜加速度(mm/s²)</source>
        <translation>Accelerazione galvo (mm/s²)</translation>
    </message>
    <message>
        <source>运行电流(%)</source>
        <translation>Corrente di marcia (%)</translation>
    </message>
    <message>
        <source>电机运行延时(μs)</source>
        <translation>Ritardo di marcia motore (μs)</translation>
    </message>
    <message>
        <source>次原点（零点偏移）(mm)</source>
        <translation>Origine secondaria (offset dello zero) (mm)</translation>
    </message>
    <message>
        <source>回零速度(mm/s)</source>
        <translation>Velocità di azzeramento (mm/s)</translation>
    </message>
    <message>
        <source>自动调节位置速度(mm/s)</source>
        <translation>Velocità di posizionamento automatico (mm/s)</translation>
    </message>
    <message>
        <source>手动调节位置速度(mm/s)</source>
        <translation>Velocità di posizionamento manuale (mm/s)</translation>
    </message>
    <message>
        <source>位置(mm)</source>
        <translation>Posizione (mm)</translation>
    </message>
    <message>
        <source>启动速度(mm/s)</source>
        <translation>Velocità di avvio (mm/s)</translation>
    </message>
    <message>
        <source>加速度(mm/s²)</source>
        <translation>Accelerazione (mm/s²)</translation>
    </message>
    <message>
        <source>回零启动速度(mm/s)</source>
        <translation>Velocità di avvio azzeramento (mm/s)</translation>
    </message>
    <message>
        <source>回零加速度(mm/s²)</source>
        <translation>Accelerazione di azzeramento (mm/s²)</translation>
    </message>
    <message>
        <source>回零超时(s)</source>
        <translation>Timeout di azzeramento (s)</translation>
    </message>
    <message>
        <source>位置偏移(mm)</source>
        <translation>Offset di posizione (mm)</translation>
    </message>
    <message>
        <source>Mo延时时间(ms)</source>
        <translation>Ritardo MO (ms)</translation>
    </message>
    <message>
        <source>功率锁存延时时间(μs)</source>
        <translation>Ritardo latch potenza (μs)</translation>
    </message>
    <message>
        <source>预电离频率</source>
        <translation>Frequenza di pre-ionizzazione</translation>
    </message>
    <message>
        <source>预电离功率</source>
        <translation>Potenza di pre-ionizzazione</translation>
    </message>
    <message>
        <source>工作范围(mm)</source>
        <translation>Area di lavoro (mm)</translation>
    </message>
    <message>
        <source>夹具直径(mm)</source>
        <translation>Diametro del mandrino (mm)</translation>
    </message>
    <message>
        <source>厚度(mm)</source>
        <translation>Spessore (mm)</translation>
    </message>
    <message>
        <source>Z轴移动(mm)</source>
        <translation>Spostamento dell'asse Z (mm)</translation>
    </message>
</context>
<context>
    <name>Domain</name>
    <message>
        <source>当前文件：</source>
        <translation>File attuale:</translation>
    </message>
    <message>
        <source>当前文件: %1</source>
        <translation>File attuale: %1</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>读取模型文件时发生错误: %1</source>
        <translation>Errore durante la lettura del file modello: %1</translation>
    </message>
    <message>
        <source>打开3D模型文件</source>
        <translation>Apri file modello 3D</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;所有文件 (*.*)</source>
        <translation>File modello 3D (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>隐藏水晶框</source>
        <translation>Nascondi riquadro cristallo</translation>
    </message>
    <message>
        <source>显示水晶框</source>
        <translation>Mostra riquadro cristallo</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>视窗匹配</source>
        <translation>Adatta alla vista</translation>
    </message>
    <message>
        <source>视窗填充</source>
        <translation>Riempi la vista</translation>
    </message>
    <message>
        <source> 保存为</source>
        <translation> Salva come</translation>
    </message>
    <message>
        <source>雕刻对象生成</source>
        <translation>Genera oggetto di incisione</translation>
    </message>
    <message>
        <source>径向灰度转换</source>
        <translation>Conversione radiale in scala di grigi</translation>
    </message>
    <message>
        <source>全局灰度转换</source>
        <translation>Conversione globale in scala di grigi</translation>
    </message>
    <message>
        <source>灰度转换取消</source>
        <translation>Annulla conversione in scala di grigi</translation>
    </message>
    <message>
        <source>纯色设置</source>
        <translation>Imposta colore pieno</translation>
    </message>
    <message>
        <source>取消纯色</source>
        <translation>Rimuovi colore pieno</translation>
    </message>
    <message>
        <source>定向预览</source>
        <translation>Anteprima orientata</translation>
    </message>
    <message>
        <source>模型缩放</source>
        <translation>Scala del modello</translation>
    </message>
    <message>
        <source>水晶框可视化</source>
        <translation>Visualizzazione riquadro cristallo</translation>
    </message>
    <message>
        <source>浮雕数据生成</source>
        <translation>Genera dati rilievo</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>灰度转换</source>
        <translation>Conversione in scala di grigi</translation>
    </message>
    <message>
        <source>颜色设置</source>
        <translation>Impostazioni colore</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Operazioni</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Visualizzazione</translation>
    </message>
</context>
<context>
    <name>DrawSceneModule</name>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Combina</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Annulla combinazione</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>拆分</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>水平镜像</source>
        <translation>Specchia orizzontalmente</translation>
    </message>
    <message>
        <source>垂直镜像</source>
        <translation>Specchia verticalmente</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Ritaglia</translation>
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
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>MDI</source>
        <translation>MDI</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has been modified.
Do you want to save your changes?</source>
        <translation>&apos;%1&apos; è stato modificato.
Salvare le modifiche?</translation>
    </message>
    <message>
        <source>The project was opened, but some of its files could not be read:
%1</source>
        <translation>Il progetto è stato aperto, ma alcuni suoi file non sono stati letti:
%1</translation>
    </message>
    <message>
        <source>组内的“%1”元素：%2 个</source>
        <translation>Elementi «%1» in un gruppo: %2</translation>
    </message>
    <message>
        <source>“%1”元素：%2 个</source>
        <translation>Elementi «%1»: %2</translation>
    </message>
    <message>
        <source>工程已打开，以下无法载入的内容已跳过：
%1</source>
        <translation>Il progetto è stato aperto; ciò che non è stato possibile caricare è stato saltato:
%1</translation>
    </message>
    <message>
        <source>其他元素：%1 个</source>
        <translation>Altri elementi: %1</translation>
    </message>
    <message>
        <source>The project was saved without these files, which it did not hold when it was opened; their objects are kept as they were read:
%1</source>
        <translation>Il progetto è stato salvato senza questi file, che non conteneva quando è stato aperto; i loro oggetti restano come sono stati letti:
%1</translation>
    </message>
</context>
<context>
    <name>Embosa</name>
    <message>
        <source>文件不存在：%1</source>
        <translation>Il file non esiste: %1</translation>
    </message>
    <message>
        <source>上传图片格式不支持：%1（仅支持 %2）</source>
        <translation>Formato immagine non supportato per il caricamento: %1 (supportati: %2)</translation>
    </message>
    <message>
        <source>文件打开失败：%1，原因：%2</source>
        <translation>Impossibile aprire il file: %1, motivo: %2</translation>
    </message>
    <message>
        <source>服务配置无效</source>
        <translation>Configurazione del servizio non valida</translation>
    </message>
    <message>
        <source>响应超过大小上限</source>
        <translation>La risposta supera il limite di dimensione</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Timeout della richiesta</translation>
    </message>
    <message>
        <source>token失效，请重新登录</source>
        <translation>Token scaduto, accedere di nuovo</translation>
    </message>
    <message>
        <source>网络错误：</source>
        <translation>Errore di rete: </translation>
    </message>
    <message>
        <source>JSON解析失败: </source>
        <translation>Analisi JSON non riuscita: </translation>
    </message>
    <message>
        <source>响应不是JSON对象</source>
        <translation>La risposta non è un oggetto JSON</translation>
    </message>
    <message>
        <source>服务端未返回错误信息，原始响应：</source>
        <translation>Il server non ha restituito alcun messaggio di errore; risposta grezza: </translation>
    </message>
    <message>
        <source>网络错误: </source>
        <translation>Errore di rete: </translation>
    </message>
</context>
<context>
    <name>EmbosaWrapper</name>
    <message>
        <source>鉴权模块未初始化或正在初始化中</source>
        <translation>Il modulo di autenticazione non è inizializzato o è in fase di inizializzazione</translation>
    </message>
    <message>
        <source>订单批量下载中断：%1</source>
        <translation>Download in blocco degli ordini interrotto: %1</translation>
    </message>
    <message>
        <source>内部解析错误，请检查服务端响应内容解析器</source>
        <translation>Errore di analisi interno; verificare il parser della risposta del server</translation>
    </message>
    <message>
        <source>批量下载完成</source>
        <translation>Download in blocco completato</translation>
    </message>
</context>
<context>
    <name>GraphicsBarcode</name>
    <message>
        <source>The barcode has no content</source>
        <translation>Il codice a barre non ha contenuto</translation>
    </message>
    <message>
        <source>The barcode cannot encode &quot;%1&quot; (%2): %3</source>
        <translation>Il codice a barre non può codificare &quot;%1&quot; (%2): %3</translation>
    </message>
    <message>
        <source>no bars</source>
        <translation>nessuna barra</translation>
    </message>
    <message>
        <source>The barcode has no bars</source>
        <translation>Il codice a barre non ha barre</translation>
    </message>
</context>
<context>
    <name>GraphicsBaseShape</name>
    <message>
        <source>填充%1（间距 %2）无法生成填充线：所需线数超过一次加工可容纳的数量，或有点不是数值</source>
        <translation>il riempimento %1 (spaziatura %2) non può essere tratteggiato: servono più linee di quante un lavoro ne possa contenere, oppure un punto non è un numero</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its array asks for %2 x %3 copies, more than %4.</source>
        <translation>Impossibile caricare l&apos;elemento %1: la sua matrice richiede %2 x %3 copie, più di %4.</translation>
    </message>
    <message>
        <source>lays %1 columns out past %2</source>
        <translation>dispone %1 colonne oltre %2</translation>
    </message>
    <message>
        <source>lays %1 rows out past %2</source>
        <translation>dispone %1 righe oltre %2</translation>
    </message>
    <message>
        <source>is %1, outside %2 to %3</source>
        <translation>vale %1, fuori da %2 a %3</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not a finite number</source>
        <translation>vale &quot;%1&quot;, non è un numero finito</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its frame transform maps the outline to coordinates that are not finite.</source>
        <translation>Impossibile caricare l&apos;elemento %1: la trasformazione della sua cornice porta il contorno a coordinate non finite.</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its array of %2 x %3 copies of %4 points would hold %5 points, more than the %6 one element may hold (setting maxArrayPoints).</source>
        <translation>Impossibile caricare l&apos;elemento %1: la sua matrice di %2 x %3 copie di %4 punti conterrebbe %5 punti, più dei %6 consentiti per elemento (impostazione maxArrayPoints).</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its array of %2 x %3 copies of %4 points needs more than the %5 points this open has left.</source>
        <translation>L&apos;elemento %1 non può essere caricato: la sua matrice di %2 x %3 copie di %4 punti richiede più dei %5 punti rimasti a questa apertura.</translation>
    </message>
</context>
<context>
    <name>GraphicsBezier</name>
    <message>
        <source>bezier</source>
        <translation>Bézier</translation>
    </message>
</context>
<context>
    <name>GraphicsColorImgShape</name>
    <message>
        <source>colorNum 数值解析错误</source>
        <translation>colorNum: impossibile leggere il valore</translation>
    </message>
</context>
<context>
    <name>GraphicsImgShape</name>
    <message>
        <source>文件不存在</source>
        <translation>Il file non esiste</translation>
    </message>
    <message>
        <source>不是支持的图片格式</source>
        <translation>Formato immagine non supportato</translation>
    </message>
    <message>
        <source>过大: %1 x %2 像素</source>
        <translation>Troppo grande: %1 x %2 pixel</translation>
    </message>
    <message>
        <source>损坏: %1</source>
        <translation>Danneggiato: %1</translation>
    </message>
    <message>
        <source>未载入: 本次打开的图片像素合计已达上限</source>
        <translation>Non caricata: questa apertura ha raggiunto il limite di pixel delle immagini</translation>
    </message>
</context>
<context>
    <name>GraphicsItem</name>
    <message>
        <source>The %1 element cannot be loaded: its attribute %2 %3.</source>
        <translation>Impossibile caricare l&apos;elemento %1: il suo attributo %2 %3.</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: attribute %2 of its %3 block %4.</source>
        <translation>Impossibile caricare l&apos;elemento %1: attributo %2 del suo blocco %3 %4.</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not a finite number</source>
        <translation>vale &quot;%1&quot;, non è un numero finito</translation>
    </message>
    <message>
        <source>is %1, outside %2 to %3</source>
        <translation>vale %1, fuori da %2 a %3</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not a layer from 0 to %2</source>
        <translation>vale &quot;%1&quot;, non è un livello da 0 a %2</translation>
    </message>
</context>
<context>
    <name>GraphicsItemGroup</name>
    <message>
        <source>group</source>
        <translation>gruppo</translation>
    </message>
</context>
<context>
    <name>GraphicsLineItem</name>
    <message>
        <source>line</source>
        <translation>linea</translation>
    </message>
</context>
<context>
    <name>GraphicsPLTShape</name>
    <message>
        <source>文件中没有可绘制的图形: %1</source>
        <translation>Il file non contiene nulla di disegnabile: %1</translation>
    </message>
    <message>
        <source>Cannot read the plot file %1: %2</source>
        <translation>Impossibile leggere il file di plot %1: %2</translation>
    </message>
    <message>
        <source>The plot file %1 draws nothing</source>
        <translation>Il file di plot %1 non disegna nulla</translation>
    </message>
    <message>
        <source>Unknown vector file type: %1</source>
        <translation>Tipo di file vettoriale sconosciuto: %1</translation>
    </message>
    <message>
        <source>The vector file %1 is missing from the project</source>
        <translation>Il file vettoriale %1 manca nel progetto</translation>
    </message>
    <message>
        <source>The vector file %1 does not exist</source>
        <translation>Il file vettoriale %1 non esiste</translation>
    </message>
    <message>
        <source>Cannot read the vector file %1: %2</source>
        <translation>Impossibile leggere il file vettoriale %1: %2</translation>
    </message>
</context>
<context>
    <name>GraphicsPolygonItem</name>
    <message>
        <source>polygon</source>
        <translation>poligono</translation>
    </message>
</context>
<context>
    <name>GraphicsQRcode</name>
    <message>
        <source>The code has no content</source>
        <translation>Il codice non ha contenuto</translation>
    </message>
    <message>
        <source>The code has no modules to draw</source>
        <translation>Il codice non ha moduli da disegnare</translation>
    </message>
</context>
<context>
    <name>GraphicsRectItem</name>
    <message>
        <source>rectangle</source>
        <translation>rettangolo</translation>
    </message>
</context>
<context>
    <name>GraphicsShapeEllipseItem</name>
    <message>
        <source>ellipse</source>
        <translation>ellisse</translation>
    </message>
</context>
<context>
    <name>GraphicsShapeRectItem</name>
    <message>
        <source>rectangle</source>
        <translation>rettangolo</translation>
    </message>
</context>
<context>
    <name>GraphicsTextItem</name>
    <message>
        <source>The SHX font %1 cannot be read: the text draws nothing</source>
        <translation>Impossibile leggere il carattere SHX %1: il testo non disegna nulla</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuno)</translation>
    </message>
    <message>
        <source>The dot-matrix font %1 names no known kind (HZK, ASC, 57DOT): the text draws nothing</source>
        <translation>Il carattere a matrice di punti %1 non indica alcun tipo noto (HZK, ASC, 57DOT): il testo non disegna nulla</translation>
    </message>
    <message>
        <source>The dot-matrix font %1 cannot be read: the text draws nothing</source>
        <translation>Impossibile leggere il carattere a matrice di punti %1: il testo non disegna nulla</translation>
    </message>
    <message>
        <source>The TrueType font %1 cannot be read: the default family is used</source>
        <translation>Impossibile leggere il carattere TrueType %1: viene usata la famiglia predefinita</translation>
    </message>
    <message>
        <source>The text needs more strokes than a text may hold in this font: the characters past the limit are not drawn</source>
        <translation>Il testo richiede più tratti di quanti un testo ne possa contenere in questo font: i caratteri oltre il limite non vengono disegnati</translation>
    </message>
    <message>
        <source>The text is longer than %1 characters: only its first %1 are drawn</source>
        <translation>Il testo supera %1 caratteri: vengono disegnati solo i primi %1</translation>
    </message>
    <message>
        <source>本次打开的 SHX 笔画数已达上限：此文字只绘出了一部分</source>
        <translation>Questa apertura ha raggiunto il limite di tratti SHX: di questo testo è disegnata solo una parte</translation>
    </message>
    <message>
        <source>本次打开的文字轮廓点数已达上限：此文字已保留，但未绘出</source>
        <translation>Questa apertura ha raggiunto il limite di punti di contorno dei testi: questo testo è conservato ma non disegnato</translation>
    </message>
</context>
<context>
    <name>Gravcore</name>
    <message>
        <source>不支持的图纸文件类型: %1</source>
        <translation>Tipo di file di disegno non supportato: %1</translation>
    </message>
    <message>
        <source>图纸文件不存在: %1</source>
        <translation>Il file di disegno non esiste: %1</translation>
    </message>
    <message>
        <source>另一个图纸正在导入</source>
        <translation>È in corso l&apos;importazione di un altro disegno</translation>
    </message>
    <message>
        <source>工程正在打开，打开完成后才能生成加工数据</source>
        <translation>È in corso l&apos;apertura di un progetto; i dati di marcatura si potranno generare al termine dell&apos;apertura</translation>
    </message>
    <message>
        <source>工程正在打开，打开完成后才能导入文件</source>
        <translation>È in corso l&apos;apertura di un progetto; i file si potranno importare al termine dell&apos;apertura</translation>
    </message>
    <message>
        <source>文件正在导入，导入完成后才能打开工程</source>
        <translation>È in corso l&apos;importazione di un file; i progetti si potranno aprire al termine dell&apos;importazione</translation>
    </message>
</context>
<context>
    <name>HpglReader</name>
    <message>
        <source>Command %1 of the plot file (&quot;%2&quot;) reaches beyond %3 plotter units.</source>
        <translation>Il comando %1 del file di plot (&quot;%2&quot;) va oltre %3 unità plotter.</translation>
    </message>
</context>
<context>
    <name>ImageElementXml</name>
    <message>
        <source>点坐标解析错误</source>
        <translation>Impossibile leggere le coordinate dei punti</translation>
    </message>
</context>
<context>
    <name>JobGate</name>
    <message>
        <source>直线</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rettangolo arrotondato</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Poligono</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polilinea</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Codice QR</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>彩色图片</source>
        <translation>Immagine a colori</translation>
    </message>
    <message>
        <source>3D模型</source>
        <translation>Modello 3D</translation>
    </message>
    <message>
        <source>DXF图形</source>
        <translation>Disegno DXF</translation>
    </message>
    <message>
        <source>矢量路径</source>
        <translation>Tracciato vettoriale</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>%1的%2为%3，超出允许范围 %4 至 %5，无法加工</source>
        <translation>%1: %2 è %3, fuori dall'intervallo consentito da %4 a %5; il lavoro non può essere eseguito</translation>
    </message>
    <message>
        <source>%1的%2为%3，须大于 0 且不超过 %4，无法加工</source>
        <translation>%1: %2 è %3; deve essere maggiore di 0 e al massimo %4; il lavoro non può essere eseguito</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>velocità (mm/s)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>frequenza (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>larghezza d'impulso (ns)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>potenza (%)</translation>
    </message>
    <message>
        <source>最小功率(%)</source>
        <translation>potenza minima (%)</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>potenza massima (%)</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>numero di passate</translation>
    </message>
    <message>
        <source>打点延时(μs)</source>
        <translation>ritardo punto (μs)</translation>
    </message>
    <message>
        <source>电机速度(mm/s)</source>
        <translation>velocità del motore (mm/s)</translation>
    </message>
    <message>
        <source>填充%1的%2</source>
        <translation>%2 del riempimento %1</translation>
    </message>
    <message>
        <source>分辨率(DPI)</source>
        <translation>risoluzione (DPI)</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>passate per strato</translation>
    </message>
    <message>
        <source>步进深度(脉冲)</source>
        <translation>profondità di passo (impulsi)</translation>
    </message>
    <message>
        <source>%1的Z轴步进为 %2 脉冲，超出板卡可执行的范围（0 至 %3 脉冲），无法加工</source>
        <translation>%1: un passo Z di %2 impulsi è fuori da ciò che la scheda può eseguire (da 0 a %3 impulsi); il lavoro non può essere eseguito</translation>
    </message>
    <message>
        <source>%1的Z轴移动共 %2 脉冲，超出板卡可执行的范围（0 至 %3 脉冲），无法加工</source>
        <translation>%1: i movimenti Z sommano %2 impulsi, fuori da ciò che la scheda può eseguire (da 0 a %3 impulsi); il lavoro non può essere eseguito</translation>
    </message>
    <message>
        <source>%1的Z轴移动共 %2 脉冲，超出Z轴行程 %3 脉冲，无法加工</source>
        <translation>%1: i movimenti Z sommano %2 impulsi, più della corsa dell'asse Z di %3 impulsi; il lavoro non può essere eseguito</translation>
    </message>
    <message>
        <source>%1，位于 %2, %3 mm</source>
        <translation>%1 in %2, %3 mm</translation>
    </message>
    <message>
        <source>对象（%1）</source>
        <translation>Oggetto (%1)</translation>
    </message>
    <message>
        <source>第%1个对象（%2）</source>
        <translation>Oggetto %1 (%2)</translation>
    </message>
    <message>
        <source>加工盘数为 %1，超出允许范围 1 至 %2，无法加工</source>
        <translation>Il numero di piatti è %1, fuori dall'intervallo consentito da 1 a %2; il lavoro non può essere eseguito</translation>
    </message>
    <message>
        <source>夹具直径为 %1 mm，不是有效的直径，无法加工</source>
        <translation>Il diametro del mandrino di %1 mm non è un diametro valido; il lavoro non può essere eseguito</translation>
    </message>
    <message>
        <source>标刻次数为 %1，超出允许范围 0 至 %2，无法加工</source>
        <translation>Il numero di marcature è %1, fuori dall'intervallo consentito da 0 a %2; il lavoro non può essere eseguito</translation>
    </message>
    <message>
        <source>%1生成的数据共 %2 字节，超出板卡一次可接收的 %3 字节，请减少每层雕刻次数或图片尺寸</source>
        <translation>%1 genera %2 byte di dati, più dei %3 byte che la scheda accetta in una volta; riduci le passate per strato o la dimensione dell'immagine</translation>
    </message>
    <message>
        <source>%1为%2，超出允许范围 %3 至 %4</source>
        <translation>%1 è %2, fuori dall'intervallo consentito da %3 a %4</translation>
    </message>
    <message>
        <source>%1为%2，须大于 0 且不超过 %3</source>
        <translation>%1 è %2 (deve essere maggiore di 0 e al massimo %3)</translation>
    </message>
    <message>
        <source>%1为%2，按设备参数$CF07=%3编码后超出允许范围（须大于 0 且不超过 %4）</source>
        <translation>%1 è %2; codificato con il parametro del dispositivo $CF07=%3 esce dall&apos;intervallo consentito (maggiore di 0 e al massimo %4)</translation>
    </message>
    <message>
        <source>%1的%2，无法加工</source>
        <translation>%1: %2; il lavoro non può essere eseguito</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>Z轴步进为 %1 脉冲，超出板卡可执行的范围（0 至 %2 脉冲）</source>
        <translation>un passo Z di %1 impulsi è fuori da ciò che la scheda può eseguire (da 0 a %2 impulsi)</translation>
    </message>
    <message>
        <source>Z轴移动共 %1 脉冲，超出板卡可执行的范围（0 至 %2 脉冲）</source>
        <translation>i movimenti Z sommano %1 impulsi, fuori da ciò che la scheda può eseguire (da 0 a %2 impulsi)</translation>
    </message>
    <message>
        <source>Z轴移动共 %1 脉冲，超出Z轴行程 %2 脉冲</source>
        <translation>i movimenti Z sommano %1 impulsi, più della corsa dell'asse Z di %2 impulsi</translation>
    </message>
    <message>
        <source>设备参数%1，无法加工</source>
        <translation>Parametro della scheda %1; il lavoro non può essere eseguito</translation>
    </message>
    <message>
        <source>另有 %1 个对象的数值也超出允许范围</source>
        <translation>altri %1 oggetti hanno anch'essi valori fuori dall'intervallo consentito</translation>
    </message>
    <message>
        <source>延时(ms)</source>
        <translation>Ritardo (ms)</translation>
    </message>
</context>
<context>
    <name>LoadBudget</name>
    <message>
        <source>%1 个文字未绘出：文字轮廓点数合计超过 %2</source>
        <translation>%1 testi non disegnati: punti di contorno oltre %2 in totale</translation>
    </message>
    <message>
        <source>%1 个 SHX 文字未绘出或只绘出一部分：笔画合计超过 %2</source>
        <translation>%1 testi SHX non disegnati o disegnati solo in parte: tratti oltre %2 in totale</translation>
    </message>
    <message>
        <source>%1 张图片未载入：图片像素合计超过 %2</source>
        <translation>%1 immagini non caricate: pixel oltre %2 in totale</translation>
    </message>
    <message>
        <source>%1 个图形未载入轮廓：图纸、矢量文件、阵列和轮廓的点数合计超过 %2</source>
        <translation>%1 forme caricate senza contorno: punti di disegni, file vettoriali, matrici e contorni oltre %2 in totale</translation>
    </message>
    <message>
        <source>以下内容超出了一次打开或导入的上限，已保留设置但未载入内容：
%1</source>
        <translation>Quanto segue supera i limiti di un&apos;apertura o importazione; le impostazioni sono conservate, il contenuto non è caricato:
%1</translation>
    </message>
</context>
<context>
    <name>ModelAlgoManager</name>
    <message>
        <source>点云模型不支持轮廓提取</source>
        <translation>I modelli a nuvola di punti non supportano l&apos;estrazione dei contorni</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>采样点数超出上限</source>
        <translation>Il numero di punti di campionamento supera il limite</translation>
    </message>
    <message>
        <source>开始提取: 1 / 4</source>
        <translation>Estrazione avviata: 1 / 4</translation>
    </message>
    <message>
        <source>提取进度: 2 / 4</source>
        <translation>Avanzamento estrazione: 2 / 4</translation>
    </message>
    <message>
        <source>提取进度: 3 / 4</source>
        <translation>Avanzamento estrazione: 3 / 4</translation>
    </message>
    <message>
        <source>提取进度: 4 / 4</source>
        <translation>Avanzamento estrazione: 4 / 4</translation>
    </message>
    <message>
        <source>任务已取消</source>
        <translation>Attività annullata</translation>
    </message>
    <message>
        <source>分析模型色彩主成分...</source>
        <translation>Analisi dei colori principali del modello...</translation>
    </message>
    <message>
        <source>自适应采样...</source>
        <translation>Campionamento adattivo...</translation>
    </message>
    <message>
        <source>提取进度</source>
        <translation>Avanzamento estrazione</translation>
    </message>
    <message>
        <source>路径生成进度</source>
        <translation>Avanzamento generazione percorsi</translation>
    </message>
</context>
<context>
    <name>ModelColorPalette</name>
    <message>
        <source>模型调色板</source>
        <translation>Tavolozza del modello</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ModelFileLoader</name>
    <message>
        <source>Assimp加载失败: %1</source>
        <translation>Caricamento Assimp non riuscito: %1</translation>
    </message>
    <message>
        <source>Assimp加载失败: model too large (more than %1 vertices or %2 indices)</source>
        <translation>Caricamento Assimp non riuscito: modello troppo grande (più di %1 vertici o %2 indici)</translation>
    </message>
</context>
<context>
    <name>ModelRTSTranformationDialog</name>
    <message>
        <source>模型刚体变换</source>
        <translation>Trasformazione rigida del modello</translation>
    </message>
    <message>
        <source>缩放X</source>
        <translation>Scala X</translation>
    </message>
    <message>
        <source>缩放Y</source>
        <translation>Scala Y</translation>
    </message>
    <message>
        <source>缩放Z</source>
        <translation>Scala Z</translation>
    </message>
    <message>
        <source>平移X</source>
        <translation>Sposta X</translation>
    </message>
    <message>
        <source>平移Y</source>
        <translation>Sposta Y</translation>
    </message>
    <message>
        <source>平移Z</source>
        <translation>Sposta Z</translation>
    </message>
    <message>
        <source>旋转X</source>
        <translation>Ruota X</translation>
    </message>
    <message>
        <source>旋转Y</source>
        <translation>Ruota Y</translation>
    </message>
    <message>
        <source>旋转Z</source>
        <translation>Ruota Z</translation>
    </message>
    <message>
        <source>尺寸X</source>
        <translation>Dimensione X</translation>
    </message>
    <message>
        <source>尺寸Y</source>
        <translation>Dimensione Y</translation>
    </message>
    <message>
        <source>尺寸Z</source>
        <translation>Dimensione Z</translation>
    </message>
</context>
<context>
    <name>MoveShapeCommand</name>
    <message>
        <source>移动</source>
        <translation>Sposta</translation>
    </message>
</context>
<context>
    <name>PictureFileCheck</name>
    <message>
        <source>损坏: 数据块 %1 超出文件末尾</source>
        <translation>Danneggiato: il blocco %1 supera la fine del file</translation>
    </message>
    <message>
        <source>过大: 附加数据块 %1 有 %2 字节</source>
        <translation>Troppo grande: il blocco accessorio %1 contiene %2 byte</translation>
    </message>
    <message>
        <source>过大: 附加数据块 %1 解压后超过 %2 字节</source>
        <translation>Troppo grande: il blocco accessorio %1 decompresso supera %2 byte</translation>
    </message>
    <message>
        <source>损坏: 数据块过多</source>
        <translation>Danneggiato: troppi blocchi</translation>
    </message>
    <message>
        <source>过大: 附加数据块合计超过 %1 字节</source>
        <translation>Troppo grande: i blocchi accessori superano insieme %1 byte</translation>
    </message>
    <message>
        <source>过大: 附加数据块合计解压后超过 %1 字节</source>
        <translation>Troppo grande: i blocchi accessori decompressi superano insieme %1 byte</translation>
    </message>
</context>
<context>
    <name>PreviewDirectionSelector</name>
    <message>
        <source>定向90°旋转预览</source>
        <translation>Anteprima a passi di 90°</translation>
    </message>
    <message>
        <source>记录当前为最近</source>
        <translation>Memorizza lo stato attuale come ultimo</translation>
    </message>
    <message>
        <source>恢复到原始</source>
        <translation>Ripristina l&apos;originale</translation>
    </message>
    <message>
        <source>恢复到最近</source>
        <translation>Ripristina l&apos;ultimo</translation>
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
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Error-correction level %1 does not exist</source>
        <translation>Il livello di correzione errori %1 non esiste</translation>
    </message>
    <message>
        <source>QR version %1 does not exist</source>
        <translation>La versione QR %1 non esiste</translation>
    </message>
    <message>
        <source>The data does not fit a %1 code at level %2</source>
        <translation>I dati non entrano in un codice %1 al livello %2</translation>
    </message>
    <message>
        <source>GS1 data must be written as (AI)value: &quot;%1&quot;</source>
        <translation>I dati GS1 devono essere scritti come (AI)valore: &quot;%1&quot;</translation>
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
        <translation>Attività annullata</translation>
    </message>
    <message>
        <source>路径生成进度</source>
        <translation>Avanzamento generazione percorsi</translation>
    </message>
    <message>
        <source>生成完毕</source>
        <translation>Generazione completata</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Memoria insufficiente</translation>
    </message>
</context>
<context>
    <name>SVGModel</name>
    <message>
        <source>点数过多: 超过 %1 个点</source>
        <translation>Troppi punti: più di %1 punti</translation>
    </message>
</context>
<context>
    <name>SetItemArrayParamCommand</name>
    <message>
        <source>设置阵列参数</source>
        <translation>Imposta parametri matrice</translation>
    </message>
</context>
<context>
    <name>SlicingSettingsDialog</name>
    <message>
        <source>轮廓提取参数设置</source>
        <translation>Impostazioni di estrazione contorni</translation>
    </message>
    <message>
        <source>切片法向量X</source>
        <translation>Normale di sezione X</translation>
    </message>
    <message>
        <source>切片法向量Y</source>
        <translation>Normale di sezione Y</translation>
    </message>
    <message>
        <source>切片法向量Z</source>
        <translation>Normale di sezione Z</translation>
    </message>
    <message>
        <source>层间距</source>
        <translation>Spaziatura strati</translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation>Scala uniforme</translation>
    </message>
    <message>
        <source>抖动系数</source>
        <translation>Coefficiente di dithering</translation>
    </message>
    <message>
        <source>层合并阈值</source>
        <translation>Soglia di unione strati</translation>
    </message>
    <message>
        <source>0.1~0.0001</source>
        <translation>0.1~0.0001</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5，可增强平行于切片面片的采样效果，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5; migliora il campionamento delle facce parallele alle sezioni; solo modelli con texture (obj, glb, ...)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01，合并相邻稀疏层，减少标刻层数，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01; unisce strati radi adiacenti per ridurre il numero di strati marcati; solo modelli con texture (obj, glb, ...)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SnapShotSettingDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>分辨率(宽×高)</source>
        <translation>Risoluzione (L×A)</translation>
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
        <translation>I file DWG non sono supportati; salvare il disegno come DXF</translation>
    </message>
    <message>
        <source>不支持的图纸文件类型: %1</source>
        <translation>Tipo di file di disegno non supportato: %1</translation>
    </message>
    <message>
        <source>无法读取DXF文件 %1: %2</source>
        <translation>Impossibile leggere il file DXF %1: %2</translation>
    </message>
    <message>
        <source>DXF文件不存在: %1</source>
        <translation>Il file DXF non esiste: %1</translation>
    </message>
    <message>
        <source>DXF文件为空: %1</source>
        <translation>Il file DXF è vuoto: %1</translation>
    </message>
    <message>
        <source>二进制DXF文件已损坏（第%1字节）</source>
        <translation>Il file DXF binario è danneggiato (al byte %1)</translation>
    </message>
    <message>
        <source>无法读取DXF文件 %1</source>
        <translation>Impossibile leggere il file DXF %1</translation>
    </message>
    <message>
        <source>DXF文件为空</source>
        <translation>Il file DXF è vuoto</translation>
    </message>
    <message>
        <source>无法读取DXF数据</source>
        <translation>Impossibile leggere i dati DXF</translation>
    </message>
    <message>
        <source>图纸超过%1个点，其余部分未绘制</source>
        <translation>Il disegno ha più di %1 punti; il resto non è stato disegnato</translation>
    </message>
    <message>
        <source>%1个图元的数据无效，未绘制</source>
        <translation>%1 entità contengono dati non validi e non sono state disegnate</translation>
    </message>
    <message>
        <source>%1个端点过于密集，未连接</source>
        <translation>%1 estremità sono troppo vicine e non sono state unite</translation>
    </message>
    <message>
        <source>图纸中没有可绘制的图形: %1</source>
        <translation>Il disegno non contiene nulla da disegnare: %1</translation>
    </message>
</context>
</TS>
