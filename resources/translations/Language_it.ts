<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AmplifyWidget</name>
    <message>
        <source>扩幅</source>
        <translation>Grande formato</translation>
    </message>
    <message>
        <source>传输带当前向右走</source>
        <translation>Il nastro va verso destra</translation>
    </message>
    <message>
        <source>传输带当前向左走</source>
        <translation>Il nastro va verso sinistra</translation>
    </message>
    <message>
        <source>不旋转</source>
        <translation>Nessuna rotazione</translation>
    </message>
    <message>
        <source>旋转90°</source>
        <translation>Ruota di 90°</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Senso di marcia</translation>
    </message>
    <message>
        <source>每转脉冲数</source>
        <translation>Impulsi per giro</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Rapporto di riduzione</translation>
    </message>
    <message>
        <source>电机启动速度</source>
        <translation>Velocità di avvio motore</translation>
    </message>
    <message>
        <source>振镜加速度</source>
        <translation>Accelerazione galvo</translation>
    </message>
    <message>
        <source>步进距离(mm)</source>
        <translation>Distanza di passo (mm)</translation>
    </message>
    <message>
        <source>视觉批量打标，每次识别定位打标完成后,传输带要移动的距离</source>
        <translation>Marcatura in serie con visione: distanza percorsa dal nastro dopo ogni ciclo di riconoscimento, posizionamento e marcatura</translation>
    </message>
    <message>
        <source>防重码</source>
        <translation>Anti-duplicato</translation>
    </message>
    <message>
        <source>1、该参数作用于传输带批量打标防重码功能,不用于改变传输带实际运行方向
2、需判断传输带当前运动走向，设置好导程参数并选择与传输带当前运动方向一致的选项</source>
        <translation>1. Usato dalla funzione anti-duplicato della marcatura in serie su nastro; non cambia il senso reale del nastro
2. Verificare in che senso va il nastro, impostare il passo e scegliere l&apos;opzione corrispondente</translation>
    </message>
    <message>
        <source>最小坐标</source>
        <translation>Coordinata minima</translation>
    </message>
    <message>
        <source>最大坐标</source>
        <translation>Coordinata massima</translation>
    </message>
    <message>
        <source>闲置电流</source>
        <translation>Corrente a riposo</translation>
    </message>
    <message>
        <source>运行电流</source>
        <translation>Corrente di marcia</translation>
    </message>
    <message>
        <source>电机运行延时</source>
        <translation>Ritardo di marcia motore</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Orientamento motore</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>导程校正计算</source>
        <translation>Correzione del passo</translation>
    </message>
</context>
<context>
    <name>AreaMirrorCorrect</name>
    <message>
        <source>蓝光</source>
        <translation>Luce blu</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fibra</translation>
    </message>
    <message>
        <source>平面场镜</source>
        <translation>Lente F-theta</translation>
    </message>
    <message>
        <source>内雕场镜</source>
        <translation>Lente per incisione interna</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Abilitato</translation>
    </message>
    <message>
        <source>未使能</source>
        <translation>Non abilitato</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>设备连接已断开，矫正参数保存失败，确认设备已连接再进行矫正!</source>
        <translation>Il dispositivo è scollegato e i parametri di correzione non sono stati salvati. Collegare il dispositivo e ripetere la correzione!</translation>
    </message>
    <message>
        <source>参数%1未被设备确认：%2</source>
        <translation>Il parametro %1 non è stato confermato dal dispositivo: %2</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>Il laser non è collegato, verificare e riprovare!</translation>
    </message>
    <message>
        <source>场镜切换</source>
        <translation>Cambio lente</translation>
    </message>
    <message>
        <source>确定要切换到 %1 吗？</source>
        <translation>Passare a %1?</translation>
    </message>
    <message>
        <source>设置成功，切换到场镜1参数</source>
        <translation>Fatto, attivati i parametri della lente 1</translation>
    </message>
    <message>
        <source>设置成功，切换到场镜2参数</source>
        <translation>Fatto, attivati i parametri della lente 2</translation>
    </message>
    <message>
        <source>无法打开场镜文件进行读取!</source>
        <translation>Impossibile aprire il file della lente in lettura!</translation>
    </message>
    <message>
        <source>以下数值不合要求，未导入：
%1</source>
        <translation>Questi valori non sono validi e non sono stati importati:
%1</translation>
    </message>
    <message>
        <source>导入设置</source>
        <translation>Importa impostazioni</translation>
    </message>
    <message>
        <source>配置文件 (*.ini)</source>
        <translation>File di configurazione (*.ini)</translation>
    </message>
    <message>
        <source>场镜矫正参数设置导入失败!</source>
        <translation>Importazione delle impostazioni di correzione della lente non riuscita!</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>校正文件已成功导入!</source>
        <translation>Il file di correzione è stato importato!</translation>
    </message>
    <message>
        <source>导出设置</source>
        <translation>Esporta impostazioni</translation>
    </message>
    <message>
        <source>校正文件</source>
        <translation>File di correzione</translation>
    </message>
    <message>
        <source>标定文件导出成功</source>
        <translation>File di calibrazione esportato</translation>
    </message>
    <message>
        <source>无法打开场镜文件进行写入!</source>
        <translation>Impossibile aprire il file della lente in scrittura!</translation>
    </message>
    <message>
        <source>无法写入文件：
%1

原因：%2</source>
        <translation>Impossibile scrivere il file:
%1

Motivo: %2</translation>
    </message>
    <message>
        <source>请先连接设备!</source>
        <translation>Collegare prima il dispositivo!</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>配置文件 (*.cfg)</source>
        <translation>File di configurazione (*.cfg)</translation>
    </message>
    <message>
        <source>全局参数已导出到：
%1</source>
        <translation>Parametri globali esportati in:
%1</translation>
    </message>
    <message>
        <source>无法打开文件：
%1

原因：%2</source>
        <translation>Impossibile aprire il file:
%1

Motivo: %2</translation>
    </message>
    <message>
        <source>将向设备写入%1个参数，设备中其余参数保持不变。是否继续？</source>
        <translation>Verranno scritti %1 parametri nel dispositivo; gli altri parametri restano invariati. Continuare?</translation>
    </message>
    <message>
        <source>全局参数已导入!</source>
        <translation>Parametri globali importati!</translation>
    </message>
    <message>
        <source>红光横向方向校正比例</source>
        <translation>Fattore di correzione direzione orizzontale luce rossa</translation>
    </message>
    <message>
        <source>红光纵向方向校正比例</source>
        <translation>Fattore di correzione direzione verticale luce rossa</translation>
    </message>
    <message>
        <source>蓝光横向方向校正比例</source>
        <translation>Fattore di correzione direzione orizzontale luce blu</translation>
    </message>
    <message>
        <source>蓝光纵向方向校正比例</source>
        <translation>Fattore di correzione direzione verticale luce blu</translation>
    </message>
    <message>
        <source>指引光横向方向校正比例</source>
        <translation>Fattore di correzione direzione orizzontale luce guida</translation>
    </message>
    <message>
        <source>指引光纵向方向校正比例</source>
        <translation>Fattore di correzione direzione verticale luce guida</translation>
    </message>
    <message>
        <source>红光横向校正比例</source>
        <translation>Fattore di correzione orizzontale luce rossa</translation>
    </message>
    <message>
        <source>红光纵向校正比例</source>
        <translation>Fattore di correzione verticale luce rossa</translation>
    </message>
    <message>
        <source>蓝光横向校正比例</source>
        <translation>Fattore di correzione orizzontale luce blu</translation>
    </message>
    <message>
        <source>蓝光纵向校正比例</source>
        <translation>Fattore di correzione verticale luce blu</translation>
    </message>
    <message>
        <source>指引光光横向校正比例</source>
        <translation>Fattore di correzione orizzontale luce guida</translation>
    </message>
    <message>
        <source>指引光纵向校正比例</source>
        <translation>Fattore di correzione verticale luce guida</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>Area di lavoro</translation>
    </message>
    <message>
        <source>枕型</source>
        <translation>Cuscinetto</translation>
    </message>
    <message>
        <source>梯形</source>
        <translation>Trapezio</translation>
    </message>
    <message>
        <source>错切</source>
        <translation>Inclinazione</translation>
    </message>
    <message>
        <source>振镜工作焦距</source>
        <translation>Distanza focale galvo</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Durata impulso</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>出光时间</source>
        <translation>Tempo di emissione</translation>
    </message>
    <message>
        <source>区域矫正</source>
        <translation>Correzione di area</translation>
    </message>
    <message>
        <source> 区域</source>
        <translation> Area</translation>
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
        <translation>Usa file di correzione</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Correzione visiva</translation>
    </message>
    <message>
        <source>XY交换</source>
        <translation>Scambia XY</translation>
    </message>
    <message>
        <source>X反向</source>
        <translation>X invertito</translation>
    </message>
    <message>
        <source>Y反向</source>
        <translation>Y invertito</translation>
    </message>
    <message>
        <source>指引光</source>
        <translation>Luce guida</translation>
    </message>
    <message>
        <source> 测试</source>
        <translation> Test</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>连续打圆</source>
        <translation>Cerchi continui</translation>
    </message>
    <message>
        <source>光点</source>
        <translation>Punto luminoso</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>振镜矫正</source>
        <translation>Correzione galvo</translation>
    </message>
    <message>
        <source>相机</source>
        <translation>Telecamera</translation>
    </message>
    <message>
        <source>相机矫正</source>
        <translation>Correzione telecamera</translation>
    </message>
    <message>
        <source>导入相机数据</source>
        <translation>Importa dati telecamera</translation>
    </message>
    <message>
        <source>导出相机数据</source>
        <translation>Esporta dati telecamera</translation>
    </message>
    <message>
        <source>全局参数</source>
        <translation>Parametri globali</translation>
    </message>
</context>
<context>
    <name>CalMirrorRotia</name>
    <message>
        <source>理论值</source>
        <translation>Valore teorico</translation>
    </message>
    <message>
        <source>实际值</source>
        <translation>Valore reale</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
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
        <translation>Connessione USB persa</translation>
    </message>
    <message>
        <source>网络已断开</source>
        <translation>Rete scollegata</translation>
    </message>
</context>
<context>
    <name>ConfirmedCommandQueue</name>
    <message>
        <source>设备未连接</source>
        <translation>Il dispositivo non è collegato</translation>
    </message>
    <message>
        <source>设备连接已断开</source>
        <translation>La connessione al dispositivo è stata persa</translation>
    </message>
    <message>
        <source>设备无应答</source>
        <translation>Il dispositivo non risponde</translation>
    </message>
</context>
<context>
    <name>ConnectDevicesWidget</name>
    <message>
        <source>USB连接失败</source>
        <translation>Connessione USB non riuscita</translation>
    </message>
    <message>
        <source>未连接设备</source>
        <translation>Nessun dispositivo collegato</translation>
    </message>
    <message>
        <source>设备连接方式：</source>
        <translation>Connessione:</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>设备号：</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>连接设备</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>正在连接网络，请稍等...</source>
        <translation>Connessione alla rete, attendere...</translation>
    </message>
    <message>
        <source>网络重连失败，请重试</source>
        <translation>Riconnessione di rete non riuscita, riprovare</translation>
    </message>
    <message>
        <source>设备已连接</source>
        <translation>Dispositivo collegato</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Connessione alla rete, attendere...</translation>
    </message>
    <message>
        <source>找不到上一次连接的设备，请检查设备是否在线</source>
        <translation>L&apos;ultimo dispositivo non è stato trovato; verificare che sia in linea</translation>
    </message>
    <message>
        <source>升级固件</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>所选固件与当前设备型号（%1）不匹配，确定要升级吗？</source>
        <translation>Il firmware scelto non corrisponde a questo dispositivo (%1). Aggiornare comunque?</translation>
    </message>
    <message>
        <source>固件文件过大</source>
        <translation>Il file del firmware è troppo grande</translation>
    </message>
    <message>
        <source>上一次数据仍在发送，请稍后再试</source>
        <translation>I dati precedenti sono ancora in invio; riprovare tra poco</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Invio dati non riuscito</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Invio dati laser</translation>
    </message>
    <message>
        <source>数据过大，请减少标刻次数</source>
        <translation>Il lavoro è troppo grande; ridurre il numero di passate</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Riconnessione di rete, riprovare</translation>
    </message>
    <message>
        <source>网络已断开，请重新连接</source>
        <translation>Rete scollegata, riconnettere</translation>
    </message>
    <message>
        <source>USB连接已断开，请重新连接</source>
        <translation>USB scollegato, riconnettere</translation>
    </message>
    <message>
        <source>设备连接已断开，如需停止加工请按急停键</source>
        <translation>Il dispositivo è scollegato; per fermare la lavorazione premere il pulsante di arresto di emergenza</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>USB连接成功</source>
        <translation>USB collegato</translation>
    </message>
    <message>
        <source>状态：就绪</source>
        <translation>Stato: pronto</translation>
    </message>
    <message>
        <source>状态：空闲</source>
        <translation>Stato: inattivo</translation>
    </message>
    <message>
        <source>状态：走边框</source>
        <translation>Stato: contorno</translation>
    </message>
    <message>
        <source>状态：加工中</source>
        <translation>Stato: in lavorazione</translation>
    </message>
    <message>
        <source>状态：暂停</source>
        <translation>Stato: in pausa</translation>
    </message>
    <message>
        <source>状态：报警</source>
        <translation>Stato: allarme</translation>
    </message>
    <message>
        <source>状态：报警（E%1）</source>
        <translation>Stato: allarme (E%1)</translation>
    </message>
    <message>
        <source>状态：加工完成</source>
        <translation>Stato: completato</translation>
    </message>
    <message>
        <source>未找到设备</source>
        <translation>Nessun dispositivo trovato</translation>
    </message>
    <message>
        <source>数据通道连接失败（端口%1）</source>
        <translation>Connessione del canale dati non riuscita (porta %1)</translation>
    </message>
    <message>
        <source>指令通道连接失败（端口%1）</source>
        <translation>Connessione del canale comandi non riuscita (porta %1)</translation>
    </message>
    <message>
        <source>状态：未连接</source>
        <translation>Stato: non connesso</translation>
    </message>
    <message>
        <source>任务被拒绝：%1</source>
        <translation>Lavoro rifiutato: %1</translation>
    </message>
</context>
<context>
    <name>CorrectionFiles</name>
    <message>
        <source>配置文件格式错误!</source>
        <translation>Errore di formato del file di configurazione!</translation>
    </message>
    <message>
        <source>配置文件有错误!</source>
        <translation>Il file di configurazione contiene errori!</translation>
    </message>
</context>
<context>
    <name>CustomComboBox</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenuto</translation>
    </message>
</context>
<context>
    <name>CustomListWidget</name>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>向上移动</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>移动到第一个</source>
        <translation>Sposta in cima</translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>移动到最后一个</source>
        <translation>Sposta in fondo</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>设置对象名称</source>
        <translation>Nome oggetto</translation>
    </message>
    <message>
        <source>对象名称</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>The name was too long and was shortened to its first 1024 characters.</source>
        <translation>Il nome era troppo lungo ed è stato accorciato ai primi 1024 caratteri.</translation>
    </message>
</context>
<context>
    <name>CuttingLayerWidget</name>
    <message>
        <source>填充</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Sorgente laser</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Velocità (mm/s)</translation>
    </message>
    <message>
        <source>通过计数</source>
        <translation>Contatore passate</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>Potenza max (%)</translation>
    </message>
    <message>
        <source>Q脉冲宽度(ns)</source>
        <translation>Durata impulso Q (ns)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenza (kHz)</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>层</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>速度/功率</source>
        <translation>Velocità/Potenza</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Passate</translation>
    </message>
    <message>
        <source>红外调Q</source>
        <translation>IR Q-switch</translation>
    </message>
    <message>
        <source>请先在图层列表中选中一个目标图层！</source>
        <translation>Selezionare prima un livello di destinazione nell&apos;elenco dei livelli!</translation>
    </message>
    <message>
        <source>图层文件不存在！</source>
        <translation>Il file del livello non esiste!</translation>
    </message>
    <message>
        <source>参数写入图层文件失败：%1</source>
        <translation>Impossibile scrivere i parametri nel file del livello: %1</translation>
    </message>
    <message>
        <source>参数已成功分配到图层：%1</source>
        <translation>Parametri assegnati al livello: %1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Luce blu</translation>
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
        <translation>Sorgente 5</translation>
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
        <translation>Luce blu</translation>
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
        <translation>Sorgente 5</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>切割设置编辑器</source>
        <translation>Editor impostazioni di taglio</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Tratteggio unidirezionale</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Tratteggio bidirezionale</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Tratteggio ad arco</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Tratteggio bidirezionale ottimizzato</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Tratteggio ad arco ottimizzato</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>(关)</source>
        <translation>(off)</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Verso l&apos;esterno</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Verso l&apos;interno</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Sorgente laser</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenza (kHz)</translation>
    </message>
    <message>
        <source>速度(毫米/秒)</source>
        <translation>Velocità (mm/s)</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>Potenza max (%)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Durata impulso (ns)</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Passate</translation>
    </message>
    <message>
        <source>切口偏移（毫米）</source>
        <translation>Offset del solco (mm)</translation>
    </message>
    <message>
        <source>（关）</source>
        <translation>(off)</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Abilita riempimento</translation>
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
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Rientro</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Schema di riempimento</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Riempimento a linee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DateMappingTableWidget</name>
    <message>
        <source>自定义对应映射表</source>
        <translation>Nomi data personalizzati</translation>
    </message>
    <message>
        <source>年-自定义</source>
        <translation>Anno - personalizzato</translation>
    </message>
    <message>
        <source>月-自定义</source>
        <translation>Mese - personalizzato</translation>
    </message>
    <message>
        <source>日-自定义</source>
        <translation>Giorno - personalizzato</translation>
    </message>
    <message>
        <source>小时-自定义</source>
        <translation>Ora - personalizzato</translation>
    </message>
    <message>
        <source>分钟-自定义</source>
        <translation>Minuto - personalizzato</translation>
    </message>
    <message>
        <source>秒-自定义</source>
        <translation>Secondo - personalizzato</translation>
    </message>
    <message>
        <source>星期(x)-自定义</source>
        <translation>Giorno della settimana - personalizzato</translation>
    </message>
    <message>
        <source>修改对应值</source>
        <translation>Modifica il nome</translation>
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
        <source>名称</source>
        <translation>Nome</translation>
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
        <translation>Mer</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Gio</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Sab</translation>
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
        <translation>Configurazione dispositivo</translation>
    </message>
    <message>
        <source>Z轴</source>
        <translation>Asse Z</translation>
    </message>
    <message>
        <source>滚轴</source>
        <translation>Rullo</translation>
    </message>
    <message>
        <source>夹爪</source>
        <translation>Mandrino</translation>
    </message>
    <message>
        <source>扩幅</source>
        <translation>Grande formato</translation>
    </message>
    <message>
        <source>视觉</source>
        <translation>Visione</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>设备未连接，设置未发送</source>
        <translation>Dispositivo non collegato; l&apos;impostazione non è stata inviata</translation>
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
        <translation>Avviso</translation>
    </message>
    <message>
        <source>设备未连接，设置未发送</source>
        <translation>Dispositivo non collegato; l&apos;impostazione non è stata inviata</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设备未连接，无法停止</source>
        <translation>Dispositivo non collegato; l&apos;arresto non è stato inviato</translation>
    </message>
</context>
<context>
    <name>DeviceValueRefusal</name>
    <message>
        <source>%1，未发送到设备</source>
        <translation>%1; non inviato alla scheda</translation>
    </message>
    <message>
        <source>输入无效</source>
        <translation>Input non valido</translation>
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
        <translation>Esclusione di responsabilità</translation>
    </message>
    <message>
        <source>&lt;p&gt;1&lt;/p&gt;</source>
        <translation>&lt;p&gt;1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>Accetta</translation>
    </message>
</context>
<context>
    <name>DrawToolBar</name>
    <message>
        <source>选择</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>抓取</source>
        <translation>Acquisisci</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>绘画</source>
        <translation>Disegno</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>浮雕</source>
        <translation>Rilievo</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR</translation>
    </message>
    <message>
        <source>素材</source>
        <translation>Libreria</translation>
    </message>
    <message>
        <source>延时器</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>3DMark</source>
        <translation>Marcatura 3D</translation>
    </message>
    <message>
        <source>打彩</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polilinea</translation>
    </message>
    <message>
        <source>贝塞尔曲线</source>
        <translation>Curva di Bézier</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rettangolo arrotondato</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>五边形</source>
        <translation>Pentagono</translation>
    </message>
    <message>
        <source>六边形</source>
        <translation>Esagono</translation>
    </message>
    <message>
        <source>灰度图</source>
        <translation>Immagine in scala di grigi</translation>
    </message>
    <message>
        <source>3D图</source>
        <translation>Immagine 3D</translation>
    </message>
    <message>
        <source>打开图片</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>*.jpg *.png *.bmp</source>
        <translation>*.jpg *.png *.bmp</translation>
    </message>
    <message>
        <source>滚轴标刻</source>
        <translation>Rullo</translation>
    </message>
    <message>
        <source>夹爪标刻</source>
        <translation>Mandrino</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Grande formato</translation>
    </message>
    <message>
        <source>输入文件不存在: %1</source>
        <translation>Il file di input non esiste: %1</translation>
    </message>
    <message>
        <source>找不到 Ghostscript: %1</source>
        <translation>Ghostscript non trovato: %1</translation>
    </message>
    <message>
        <source>找不到 pdf2svg: %1</source>
        <translation>pdf2svg non trovato: %1</translation>
    </message>
    <message>
        <source>无法创建临时 PDF 文件</source>
        <translation>Impossibile creare il file PDF temporaneo</translation>
    </message>
    <message>
        <source>无法打开源文件: %1 (错误: %2)</source>
        <translation>Impossibile aprire il file sorgente: %1 (errore: %2)</translation>
    </message>
    <message>
        <source>无法创建目标文件: %1 (错误: %2)</source>
        <translation>Impossibile creare il file di destinazione: %1 (errore: %2)</translation>
    </message>
    <message>
        <source>Ghostscript 转换失败: %1</source>
        <translation>Conversione Ghostscript non riuscita: %1</translation>
    </message>
    <message>
        <source>pdf2svg 转换失败: %1</source>
        <translation>Conversione pdf2svg non riuscita: %1</translation>
    </message>
    <message>
        <source>生成的 SVG 文件无效或为空</source>
        <translation>Il file SVG generato non è valido o è vuoto</translation>
    </message>
    <message>
        <source>无法打开 SVG 文件: %1</source>
        <translation>Impossibile aprire il file SVG: %1</translation>
    </message>
    <message>
        <source>SVG 中没有找到路径数据</source>
        <translation>Nessun dato di tracciato nell&apos;SVG</translation>
    </message>
    <message>
        <source>另一个转换正在进行</source>
        <translation>È in corso un&apos;altra conversione</translation>
    </message>
    <message>
        <source>正在转换...</source>
        <translation>Conversione...</translation>
    </message>
</context>
<context>
    <name>ElementFileReader</name>
    <message>
        <source>文件大于64 MiB，未读取</source>
        <translation>Il file supera 64 MiB e non è stato letto</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>Impossibile leggere il file</translation>
    </message>
    <message>
        <source>不支持的编码：GBK</source>
        <translation>Codifica non supportata: GBK</translation>
    </message>
    <message>
        <source>文件超过一百万个单元格，未读取</source>
        <translation>Il file contiene più di un milione di celle e non è stato letto</translation>
    </message>
    <message>
        <source>无法读取表格：%1</source>
        <translation>Impossibile leggere la cartella di lavoro: %1</translation>
    </message>
</context>
<context>
    <name>Engrave3DJob</name>
    <message>
        <source>未连接设备</source>
        <translation>Nessun dispositivo collegato</translation>
    </message>
    <message>
        <source>模型尺寸为0，无法预览</source>
        <translation>Il modello non ha dimensioni; nessuna anteprima possibile</translation>
    </message>
    <message>
        <source>正在提取轮廓</source>
        <translation>Estrazione dei contorni</translation>
    </message>
    <message>
        <source>模型切片没有得到任何层，无法生成激光数据</source>
        <translation>Lo slicing del modello non ha prodotto strati; impossibile generare i dati laser</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Generazione dati laser</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Invio dati laser</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Invio dei dati non riuscito</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Connessione alla rete, attendere...</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Riconnessione di rete non riuscita, riprovare</translation>
    </message>
    <message>
        <source>3D模型已放到画布上：中心在 X %1、Y %2 mm（内雕偏移），位于其他对象之上并被选中。</source>
        <translation>Il modello 3D è sull&apos;area di disegno: centrato in X %1, Y %2 mm (lo scostamento dell&apos;incisione), sopra gli altri oggetti e selezionato.</translation>
    </message>
    <message>
        <source>模型（%1 × %2 × %3 mm）超出水晶（%4 × %5 × %6 mm），超出的部分会刻在水晶之外。仍要标刻吗？</source>
        <translation>Il modello (%1 × %2 × %3 mm) è più grande del cristallo (%4 × %5 × %6 mm): ciò che sporge verrebbe inciso fuori dal cristallo. Marcare comunque?</translation>
    </message>
</context>
<context>
    <name>ExportMaterialTestingWidget</name>
    <message>
        <source>全选</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>Inverti selezione</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>导出材料测试预设</source>
        <translation>Esporta preset di test materiale</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>导入材料测试预设</source>
        <translation>Importa preset di test materiale</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>以下预设无法写入：%1</source>
        <translation>Questi preset non sono stati scritti: %1</translation>
    </message>
    <message>
        <source>无法写入文件：%1</source>
        <translation>Impossibile scrivere il file: %1</translation>
    </message>
    <message>
        <source>导出预设文件</source>
        <translation>Esporta file di preset</translation>
    </message>
    <message>
        <source>OTMT 文件 (*.otmt)</source>
        <translation>File OTMT (*.otmt)</translation>
    </message>
</context>
<context>
    <name>FillWidget</name>
    <message>
        <source>单向填充</source>
        <translation>Tratteggio unidirezionale</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Tratteggio bidirezionale</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Tratteggio ad arco</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Tratteggio bidirezionale ottimizzato</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Tratteggio ad arco ottimizzato</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Abilita riempimento</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Riempimento a linee</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Rientro</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Schema di tratteggio</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Grande formato</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>填充线间距不能为 0 或负数！</source>
        <translation>La spaziatura del tratteggio non può essere 0 o negativa!</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>GeneralTitleWidget</name>
    <message>
        <source>最小化</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Ingrandisci</translation>
    </message>
</context>
<context>
    <name>GrabPlateWidget</name>
    <message>
        <source>夹爪</source>
        <translation>Mandrino</translation>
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
        <translation>Versione</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Modello</translation>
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
        <translation>Versione hardware</translation>
    </message>
    <message>
        <source>内核版本</source>
        <translation>Versione kernel</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Versione software</translation>
    </message>
    <message>
        <source>固件版本</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>双击显示SN条形码</source>
        <translation>Doppio clic per mostrare il codice a barre SN</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWindow</name>
    <message>
        <source>图像预览</source>
        <translation>Anteprima immagine</translation>
    </message>
    <message>
        <source>打开相机</source>
        <translation>Apri telecamera</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>ImgRCLibrary</name>
    <message>
        <source>添加</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>选择素材文件</source>
        <translation>Scegli un file della libreria</translation>
    </message>
    <message>
        <source>支持文件(*.jpg *.jpeg *.png *.bmp *.gif *.dxf *.cad *.svg *.plt *.ai *.nc)</source>
        <translation>File supportati(*.jpg *.jpeg *.png *.bmp *.gif *.dxf *.cad *.svg *.plt *.ai *.nc)</translation>
    </message>
    <message>
        <source>选择图片库文件夹</source>
        <translation>Scegli la cartella della libreria</translation>
    </message>
    <message>
        <source>从列表移除</source>
        <translation>Rimuovi dall&apos;elenco</translation>
    </message>
</context>
<context>
    <name>ItemArrayDialog</name>
    <message>
        <source>阵列</source>
        <translation>Matrice</translation>
    </message>
    <message>
        <source>操作精度(mm)</source>
        <translation>Precisione del passo (mm)</translation>
    </message>
    <message>
        <source>列数</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>中心列距(mm)</source>
        <translation>Passo colonne (mm)</translation>
    </message>
    <message>
        <source>中心行距(mm)</source>
        <translation>Passo righe (mm)</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>偏移X(mm)</source>
        <translation>Offset X (mm)</translation>
    </message>
    <message>
        <source>偏移Y(mm)</source>
        <translation>Offset Y (mm)</translation>
    </message>
    <message>
        <source>红光指引</source>
        <translation>Guida luce rossa</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>阵列数量不能超过 %1 个！</source>
        <translation>Una matrice non può contenere più di %1 copie!</translation>
    </message>
</context>
<context>
    <name>LaserProgressDialog</name>
    <message>
        <source>正在处理中...</source>
        <translation>Elaborazione...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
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
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>指引速度(mm/s)</source>
        <translation>Velocità di guida (mm/s)</translation>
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
        <source>光源5</source>
        <translation>Sorgente 5</translation>
    </message>
    <message>
        <source>激光参数默认</source>
        <translation>Parametri laser predefiniti</translation>
    </message>
    <message>
        <source>功率映射</source>
        <translation>Mappatura potenza</translation>
    </message>
    <message>
        <source>预电离</source>
        <translation>Pre-ionizzazione</translation>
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
        <source>红光控制输出</source>
        <translation>Uscite luce rossa</translation>
    </message>
    <message>
        <source>指引红光(RL1)常出光</source>
        <translation>Luce rossa guida (RL1) sempre accesa</translation>
    </message>
    <message>
        <source>对焦红光(RL2)常出光</source>
        <translation>Luce rossa messa a fuoco (RL2) sempre accesa</translation>
    </message>
    <message>
        <source>UV参数</source>
        <translation>Parametri UV</translation>
    </message>
    <message>
        <source>PWM反相</source>
        <translation>PWM invertito</translation>
    </message>
    <message>
        <source>GATE反相</source>
        <translation>GATE invertito</translation>
    </message>
    <message>
        <source>MOPA参数</source>
        <translation>Parametri MOPA</translation>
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
        <source>脉宽频率参数表</source>
        <translation>Tabella durata impulso e frequenza</translation>
    </message>
    <message>
        <source>激光器状态输入</source>
        <translation>Ingresso stato laser</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>S1反相</source>
        <translation>S1 invertito</translation>
    </message>
    <message>
        <source>S2反相</source>
        <translation>S2 invertito</translation>
    </message>
    <message>
        <source>激光光源0</source>
        <translation>Sorgente laser 0</translation>
    </message>
    <message>
        <source>激光光源1</source>
        <translation>Sorgente laser 1</translation>
    </message>
    <message>
        <source>指引光</source>
        <translation>Luce guida</translation>
    </message>
</context>
<context>
    <name>ListItemDelegate</name>
    <message>
        <source>蓝光</source>
        <translation>Luce blu</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Luce rossa</translation>
    </message>
    <message>
        <source>红光/蓝光</source>
        <translation>Luce rossa/blu</translation>
    </message>
</context>
<context>
    <name>LogHandlerPrivate</name>
    <message>
        <source>导出当天日志</source>
        <translation>Esporta log di oggi</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>日志导出失败：%1</source>
        <translation>Esportazione del log non riuscita: %1</translation>
    </message>
    <message>
        <source>当天日志文件不存在：%1</source>
        <translation>Il file di log di oggi non esiste: %1</translation>
    </message>
    <message>
        <source>无法读取源日志 %1：%2</source>
        <translation>Impossibile leggere il log sorgente %1: %2</translation>
    </message>
    <message>
        <source>目标不是普通文件：%1</source>
        <translation>La destinazione non è un file normale: %1</translation>
    </message>
    <message>
        <source>无法创建目标文件 %1：%2</source>
        <translation>Impossibile creare il file di destinazione %1: %2</translation>
    </message>
    <message>
        <source>写入目标文件 %1 失败（%2/%3 字节）：%4</source>
        <translation>Scrittura del file di destinazione %1 non riuscita (%2/%3 byte): %4</translation>
    </message>
    <message>
        <source>无法保存目标文件 %1：%2</source>
        <translation>Impossibile salvare il file di destinazione %1: %2</translation>
    </message>
</context>
<context>
    <name>MacBookmark</name>
    <message>
        <source>选择工程文件夹</source>
        <translation>Scegli la cartella dei progetti</translation>
    </message>
    <message>
        <source>请选择用来存放工程文件的文件夹（只需一次）</source>
        <translation>Scegliere la cartella che contiene i file di progetto (una sola volta)</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Seleziona</translation>
    </message>
</context>
<context>
    <name>MarerialCutPreviewWindow</name>
    <message>
        <source>预览</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Passate</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>间隔</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Q脉冲宽度</source>
        <translation>Durata impulso Q</translation>
    </message>
    <message>
        <source>Speed: %1 毫米/秒</source>
        <translation>Velocità: %1 mm/s</translation>
    </message>
    <message>
        <source>Frequency: %1 kHz</source>
        <translation>Frequenza: %1 kHz</translation>
    </message>
    <message>
        <source>Pulse: %1 ns</source>
        <translation>Impulso: %1 ns</translation>
    </message>
</context>
<context>
    <name>MarkColoursAdvanceWidget</name>
    <message>
        <source>文件过大（超过16 MiB）</source>
        <translation>Il file supera 16 MiB</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>颜色色号：</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>修改颜色色号</source>
        <translation>Cambia colore</translation>
    </message>
    <message>
        <source>修改色号名称</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>修改标刻参数</source>
        <translation>Parametri di marcatura</translation>
    </message>
    <message>
        <source>修改填充参数</source>
        <translation>Parametri di riempimento</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>导入配置文件</source>
        <translation>Importa tabella</translation>
    </message>
    <message>
        <source>导出配置文件</source>
        <translation>Esporta tabella</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>无法写入配置文件：%1</source>
        <translation>Impossibile scrivere la tabella colori: %1</translation>
    </message>
    <message>
        <source>新颜色%1</source>
        <translation>Nuovo colore %1</translation>
    </message>
    <message>
        <source>请先选择一个颜色项</source>
        <translation>Selezionare prima un colore</translation>
    </message>
    <message>
        <source>选中的项无效</source>
        <translation>L&apos;elemento selezionato non è valido</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Scegli colore</translation>
    </message>
    <message>
        <source>设置颜色名称</source>
        <translation>Nome colore</translation>
    </message>
    <message>
        <source>颜色名称</source>
        <translation>Nome colore</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>请先选择要删除的颜色项</source>
        <translation>Selezionare prima i colori da eliminare</translation>
    </message>
    <message>
        <source>确定要删除颜色&quot;%1&quot;吗？此操作不可撤销。</source>
        <translation>Eliminare il colore &quot;%1&quot;? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>确定要删除当前选中的颜色吗？此操作不可撤销。</source>
        <translation>Eliminare il colore selezionato? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>确定要删除选中的 %1 个颜色吗？此操作不可撤销。</source>
        <translation>Eliminare i %1 colori selezionati? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>导入色号配置</source>
        <translation>Importa tabella colori</translation>
    </message>
    <message>
        <source>配置文件 (*.ini)</source>
        <translation>File di impostazioni (*.ini)</translation>
    </message>
    <message>
        <source>确认导入</source>
        <translation>Conferma importazione</translation>
    </message>
    <message>
        <source>导入新配置将覆盖当前所有色号设置。
此操作不可撤销，确定继续吗？</source>
        <translation>L&apos;importazione sostituisce tutte le impostazioni colore attuali.
L&apos;operazione non può essere annullata. Continuare?</translation>
    </message>
    <message>
        <source>确定导入</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>选中的文件无效。</source>
        <translation>Il file scelto non è valido.</translation>
    </message>
    <message>
        <source>无法创建配置目录。</source>
        <translation>Impossibile creare la cartella delle impostazioni.</translation>
    </message>
    <message>
        <source>无法读取源文件：%1</source>
        <translation>Impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>导入文件过大（超过16 MiB），已拒绝导入。</source>
        <translation>Il file supera 16 MiB e non è stato importato.</translation>
    </message>
    <message>
        <source>配置文件导入成功！界面已刷新。</source>
        <translation>La tabella colori è stata importata.</translation>
    </message>
    <message>
        <source>导出色号配置</source>
        <translation>Esporta tabella colori</translation>
    </message>
    <message>
        <source>未找到当前配置文件，无法导出。</source>
        <translation>Nessuna tabella colori da esportare.</translation>
    </message>
    <message>
        <source>导出失败，请检查目标路径是否有权限。</source>
        <translation>Esportazione non riuscita. Verificare i permessi della cartella di destinazione.</translation>
    </message>
    <message>
        <source>配置文件已成功导出！</source>
        <translation>La tabella colori è stata esportata.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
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
        <translation>Giallo</translation>
    </message>
    <message>
        <source>青蓝色</source>
        <translation>Blu ciano</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>浅黄绿色</source>
        <translation>Verde giallastro chiaro</translation>
    </message>
    <message>
        <source>渐变粉</source>
        <translation>Rosa sfumato</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>粉褐色</source>
        <translation>Marrone rosato</translation>
    </message>
    <message>
        <source>橙白色</source>
        <translation>Bianco aranciato</translation>
    </message>
    <message>
        <source>打彩图预览</source>
        <translation>Anteprima immagini a colori</translation>
    </message>
    <message>
        <source>未检测到轮廓</source>
        <translation>Nessun contorno trovato</translation>
    </message>
    <message>
        <source>融合度已改变，原色号不再适用，已重新自动配色</source>
        <translation>Il grado di fusione è cambiato: i numeri colore salvati non sono più validi e i contorni sono stati ricolorati</translation>
    </message>
    <message>
        <source>设置色号</source>
        <translation>N. colore</translation>
    </message>
    <message>
        <source>显示所有轮廓号</source>
        <translation>Tutti i numeri</translation>
    </message>
    <message>
        <source>只显示选中轮廓号</source>
        <translation>Solo numeri selezionati</translation>
    </message>
    <message>
        <source>专注模式</source>
        <translation>Modalità focus</translation>
    </message>
    <message>
        <source>设置编号颜色</source>
        <translation>Colore dei numeri</translation>
    </message>
    <message>
        <source>设置高亮轮廓颜色</source>
        <translation>Colore di evidenziazione</translation>
    </message>
    <message>
        <source>删除轮廓</source>
        <translation>Elimina contorni</translation>
    </message>
    <message>
        <source>重新自动配色</source>
        <translation>Ricolora automaticamente</translation>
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
        <source>提取轮廓</source>
        <translation>Estrai contorno</translation>
    </message>
    <message>
        <source>正在处理中...</source>
        <translation>Elaborazione...</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>图像为空，无法显示</source>
        <translation>L&apos;immagine è vuota e non può essere visualizzata</translation>
    </message>
    <message>
        <source>轮廓%1</source>
        <translation>Contorno %1</translation>
    </message>
    <message>
        <source>自动配色</source>
        <translation>Colorazione automatica</translation>
    </message>
    <message>
        <source>无对应色组名</source>
        <translation>Nessun nome di gruppo colori corrispondente</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>确定要删除当前选中的轮廓吗？此操作不可撤销。</source>
        <translation>Eliminare i contorni selezionati? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>当前没有可重新配色的轮廓</source>
        <translation>Nessun contorno da ricolorare</translation>
    </message>
    <message>
        <source>这将重置所有轮廓的色号配置，并根据图像颜色重新自动分配。
确定要继续吗？</source>
        <translation>I numeri colore di tutti i contorni verranno azzerati e riassegnati in base ai colori dell&apos;immagine.
Continuare?</translation>
    </message>
    <message>
        <source>确定重新配色</source>
        <translation>Ricolora</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>正在提取轮廓，请等待完成后再关闭窗口!</source>
        <translation>Estrazione dei contorni in corso, attendere il completamento prima di chiudere la finestra!</translation>
    </message>
    <message>
        <source>选择笔号颜色</source>
        <translation>Scegli il colore della penna</translation>
    </message>
    <message>
        <source>选择高亮颜色</source>
        <translation>Scegli il colore di evidenziazione</translation>
    </message>
    <message>
        <source>轮廓号：</source>
        <translation>N. contorno:</translation>
    </message>
    <message>
        <source>当前色组名：</source>
        <translation>Gruppo colore attuale:</translation>
    </message>
    <message>
        <source>色组号:</source>
        <translation>Gruppo colore:</translation>
    </message>
    <message>
        <source>色组号：</source>
        <translation>Gruppo colore:</translation>
    </message>
    <message>
        <source>色组名：</source>
        <translation>Nome gruppo:</translation>
    </message>
    <message>
        <source>清除当前色号</source>
        <translation>Cancella il numero colore attuale</translation>
    </message>
    <message>
        <source>设置高亮轮廓粗细</source>
        <translation>Spessore evidenziazione</translation>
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
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>In uso</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Non in uso</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>Il laser non è collegato. Verificarlo e riprovare!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>标刻设置</source>
        <translation>Marcatura</translation>
    </message>
    <message>
        <source>标刻模式</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>平面标刻</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>滚轴标刻</source>
        <translation>Rullo</translation>
    </message>
    <message>
        <source>夹爪标刻</source>
        <translation>Mandrino</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Grande formato</translation>
    </message>
    <message>
        <source>直径：</source>
        <translation>Diametro:</translation>
    </message>
    <message>
        <source>图层</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Luce</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>是否加工</source>
        <translation>Lavora</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Inizializza</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Durata impulso</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenza (kHz)</translation>
    </message>
    <message>
        <source>功率%</source>
        <translation>Potenza %</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Velocità (mm/s)</translation>
    </message>
    <message>
        <source>电机速度</source>
        <translation>Velocità motore</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Passate</translation>
    </message>
    <message>
        <source>当前进度</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>选择加工</source>
        <translation>Solo selezione</translation>
    </message>
    <message>
        <source>连续加工</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>关闭背景图</source>
        <translation>Nascondi immagine</translation>
    </message>
    <message>
        <source>指示轮廓</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>自动对焦：</source>
        <translation>Autofocus:</translation>
    </message>
    <message>
        <source>批量填充:</source>
        <translation>Riempimento in serie:</translation>
    </message>
    <message>
        <source>打开相机</source>
        <translation>Apri telecamera</translation>
    </message>
    <message>
        <source>设置模版</source>
        <translation>Imposta modello</translation>
    </message>
    <message>
        <source>关闭相机</source>
        <translation>Chiudi telecamera</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>批量填充</source>
        <translation>Riempimento in serie</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>当前激光器处于报警状态</source>
        <translation>Il laser è in stato di allarme</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Generazione dati laser</translation>
    </message>
    <message>
        <source>当前发送进度</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>沒有对象可以进行预览</source>
        <translation>Niente da visualizzare in anteprima</translation>
    </message>
    <message>
        <source>沒有对象进行加工</source>
        <translation>Niente da marcare</translation>
    </message>
    <message>
        <source>彩图轮廓生成失败，无法生成加工数据</source>
        <translation>Impossibile creare i contorni dell&apos;immagine a colori: nessun dato di lavoro generato</translation>
    </message>
    <message>
        <source>正在标刻中...</source>
        <translation>Marcatura...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Anteprima in corso</translation>
    </message>
    <message>
        <source>当前生成进度</source>
        <translation>Generazione</translation>
    </message>
    <message>
        <source>没有生成加工数据</source>
        <translation>Non è stato generato alcun dato di lavoro</translation>
    </message>
    <message>
        <source>打标数据已发送</source>
        <translation>Dati di marcatura inviati</translation>
    </message>
    <message>
        <source>红光数据已发送</source>
        <translation>Dati di anteprima inviati</translation>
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
        <translation>Sorgente 5</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>厚度：</source>
        <translation>Spessore:</translation>
    </message>
</context>
<context>
    <name>MarkTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>打标</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>预估时间：</source>
        <translation>Tempo stimato:</translation>
    </message>
    <message>
        <source>计时时间：</source>
        <translation>Tempo trascorso:</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>Marcatura in serie</translation>
    </message>
</context>
<context>
    <name>MatchManage</name>
    <message>
        <source>流水线移动中...</source>
        <translation>Nastro in movimento...</translation>
    </message>
    <message>
        <source>视觉定位中...</source>
        <translation>Posizionamento visivo...</translation>
    </message>
    <message>
        <source>激光标刻中...</source>
        <translation>Marcatura laser...</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>平面标刻</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>无法打开文件进行追加写入!</source>
        <translation>Impossibile aprire il file in aggiunta!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>模版的对象参数与画布对象不一致，请重新训练或保存模版</source>
        <translation>I dati oggetto del modello non corrispondono agli oggetti dell&apos;area di disegno; addestrare o salvare di nuovo il modello</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>Il laser non è collegato, verificare e riprovare!</translation>
    </message>
</context>
<context>
    <name>MaterialDepotWidget</name>
    <message>
        <source>Material Library (*.cot)</source>
        <translation>Libreria materiali (*.cot)</translation>
    </message>
    <message>
        <source>材料库</source>
        <translation>Libreria materiali</translation>
    </message>
    <message>
        <source>选择库</source>
        <translation>Libreria</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>取消加载</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>管理库</source>
        <translation>Gestisci libreria</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>从层
新建</source>
        <translation>Nuovo da
livello</translation>
    </message>
    <message>
        <source>编辑参数</source>
        <translation>Modifica parametri</translation>
    </message>
    <message>
        <source>编辑描述</source>
        <translation>Modifica descrizione</translation>
    </message>
    <message>
        <source>对象参数导入</source>
        <translation>Acquisisci parametri oggetto</translation>
    </message>
    <message>
        <source>重复</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>材料名称</source>
        <translation>Nome materiale</translation>
    </message>
    <message>
        <source>厚度</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>无厚度</source>
        <translation>Nessuno spessore</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Descrizione</translation>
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
        <source>加载库</source>
        <translation>Carica libreria</translation>
    </message>
    <message>
        <source>保存库</source>
        <translation>Salva libreria</translation>
    </message>
    <message>
        <source>将库另存为</source>
        <translation>Salva libreria con nome</translation>
    </message>
    <message>
        <source>新建库</source>
        <translation>Nuova libreria</translation>
    </message>
    <message>
        <source>合并库</source>
        <translation>Unisci librerie</translation>
    </message>
    <message>
        <source>保存更改</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>当前有未保存的更改，是否保存为库文件？</source>
        <translation>Ci sono modifiche non salvate. Salvarle come file di libreria?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation>Impossibile salvare il file!</translation>
    </message>
    <message>
        <source>库加载失败</source>
        <translation>Caricamento libreria non riuscito</translation>
    </message>
    <message>
        <source>库加载失败: %1
是否取消链接该库？</source>
        <translation>Caricamento libreria non riuscito: %1
Scollegare questa libreria?</translation>
    </message>
    <message>
        <source>取消链接库</source>
        <translation>Scollega libreria</translation>
    </message>
    <message>
        <source>默认项无法重命名！</source>
        <translation>La voce predefinita non può essere rinominata!</translation>
    </message>
    <message>
        <source>文件缺失，无法重命名！</source>
        <translation>Il file manca e non può essere rinominato!</translation>
    </message>
    <message>
        <source>名称不能为空！</source>
        <translation>Il nome non può essere vuoto!</translation>
    </message>
    <message>
        <source>不能使用该名称！</source>
        <translation>Questo nome non può essere usato!</translation>
    </message>
    <message>
        <source>名称已存在</source>
        <translation>Nome esistente</translation>
    </message>
    <message>
        <source>该名称已存在，是否覆盖其内容？</source>
        <translation>Questo nome esiste già. Sovrascriverne il contenuto?</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>操作失败！请检查文件是否被占用。</source>
        <translation>Operazione non riuscita! Verificare se il file è in uso.</translation>
    </message>
    <message>
        <source>文件重命名失败！请检查文件是否被占用。</source>
        <translation>Impossibile rinominare il file! Verificare se è in uso.</translation>
    </message>
    <message>
        <source>当前未选中任何库！</source>
        <translation>Nessuna libreria selezionata!</translation>
    </message>
    <message>
        <source>确认移除</source>
        <translation>Conferma rimozione</translation>
    </message>
    <message>
        <source>取消加载的库不再由任何设备使用。
您要将其从列表中移除吗？</source>
        <translation>Una libreria scaricata non è più usata da alcun dispositivo.
Rimuoverla dall&apos;elenco?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>选择的文件不存在！</source>
        <translation>Il file scelto non esiste!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>无法保存到库文件：
%1

可能原因：文件被占用或无写入权限。</source>
        <translation>Impossibile salvare nel file di libreria:
%1

Causa possibile: il file è in uso o non scrivibile.</translation>
    </message>
    <message>
        <source>未命名库</source>
        <translation>Libreria senza titolo</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Salvato!</translation>
    </message>
    <message>
        <source>当前库中有未保存的内容，是否先保存？</source>
        <translation>La libreria attuale ha contenuti non salvati. Salvarla prima?</translation>
    </message>
    <message>
        <source>请先加载一个有效的库作为基准！</source>
        <translation>Caricare prima una libreria valida come base!</translation>
    </message>
    <message>
        <source>选择要合并的库</source>
        <translation>Scegli la libreria da unire</translation>
    </message>
    <message>
        <source>库合并成功，并已自动加载！</source>
        <translation>Librerie unite e caricate!</translation>
    </message>
    <message>
        <source>请先选择一个描述项！</source>
        <translation>Selezionare prima una descrizione!</translation>
    </message>
    <message>
        <source>请补全内容：材料名称不能为空！</source>
        <translation>Incompleto: il nome del materiale non può essere vuoto!</translation>
    </message>
    <message>
        <source>请补全内容：标题不能为空！</source>
        <translation>Incompleto: il titolo non può essere vuoto!</translation>
    </message>
    <message>
        <source>请补全内容：描述不能为空！</source>
        <translation>Incompleto: la descrizione non può essere vuota!</translation>
    </message>
    <message>
        <source>该配置已存在，无需重复添加！</source>
        <translation>Questa voce esiste già; non viene aggiunta di nuovo!</translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行删除！</source>
        <translation>Selezionare una descrizione (elemento di secondo livello) da eliminare!</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>确定要删除该描述项吗？</source>
        <translation>Eliminare questa descrizione?</translation>
    </message>
    <message>
        <source>请选择具体的描述项进行导入！</source>
        <translation>Selezionare una descrizione da importare!</translation>
    </message>
    <message>
        <source>该配置项没有可分配的参数！</source>
        <translation>Questa voce non ha parametri da assegnare!</translation>
    </message>
    <message>
        <source>请先选中视图中的一个对象！</source>
        <translation>Selezionare prima un oggetto nella vista!</translation>
    </message>
    <message>
        <source>请先选择材料库中的一个描述项！</source>
        <translation>Selezionare prima una descrizione della libreria materiali!</translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行参数导入！</source>
        <translation>Selezionare una descrizione (elemento di secondo livello) in cui acquisire i parametri!</translation>
    </message>
    <message>
        <source>对象参数已成功导入到当前选中项！</source>
        <translation>I parametri dell&apos;oggetto sono stati acquisiti nella voce selezionata!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>库文件过大</source>
        <translation>Il file di libreria è troppo grande</translation>
    </message>
    <message>
        <source>库文件无法读取</source>
        <translation>Impossibile leggere il file di libreria</translation>
    </message>
    <message>
        <source>不是材料库文件</source>
        <translation>Non è un file di libreria materiali</translation>
    </message>
    <message>
        <source>库文件条目数量异常</source>
        <translation>Il file di libreria indica un numero di voci non plausibile</translation>
    </message>
    <message>
        <source>&lt;无库&gt;</source>
        <translation>&lt;Nessuna libreria&gt;</translation>
    </message>
    <message>
        <source>(文件缺失)</source>
        <translation>(file mancante)</translation>
    </message>
</context>
<context>
    <name>MaterialMatrixProcessWidget</name>
    <message>
        <source>速度</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>毫米/秒</source>
        <translation>mm/s</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>间隔</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Passate</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Q脉冲宽度</source>
        <translation>Durata impulso Q</translation>
    </message>
    <message>
        <source>材料测试</source>
        <translation>Test materiale</translation>
    </message>
    <message>
        <source>将当前值保存为预设</source>
        <translation>Salva i valori attuali come preset</translation>
    </message>
    <message>
        <source>删除当前所选的预设</source>
        <translation>Elimina il preset scelto</translation>
    </message>
    <message>
        <source>导入预设</source>
        <translation>Importa preset</translation>
    </message>
    <message>
        <source>导出预设</source>
        <translation>Esporta preset</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>垂直/行</source>
        <translation>Verticale/righe</translation>
    </message>
    <message>
        <source>水平/列</source>
        <translation>Orizzontale/colonne</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>数量：</source>
        <translation>Quantità:</translation>
    </message>
    <message>
        <source>参数：</source>
        <translation>Parametro:</translation>
    </message>
    <message>
        <source>最小：</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>最大：</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Y中心：</source>
        <translation>Centro Y:</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>X中心：</source>
        <translation>Centro X:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>编辑材料设置</source>
        <translation>Modifica impostazioni materiale</translation>
    </message>
    <message>
        <source>编辑文本设置</source>
        <translation>Modifica impostazioni testo</translation>
    </message>
    <message>
        <source>编辑边缘设置</source>
        <translation>Modifica impostazioni bordo</translation>
    </message>
    <message>
        <source>启用文本</source>
        <translation>Abilita testo</translation>
    </message>
    <message>
        <source>启用边缘</source>
        <translation>Abilita bordo</translation>
    </message>
    <message>
        <source>输出尺寸：</source>
        <translation>Dimensione di uscita:</translation>
    </message>
    <message>
        <source>正在处理中...</source>
        <translation>Elaborazione...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Invio dati laser</translation>
    </message>
    <message>
        <source>-----内置预设-----</source>
        <translation>-----Preset integrati-----</translation>
    </message>
    <message>
        <source>-----用户预设-----</source>
        <translation>-----Preset utente-----</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>预设保存失败：%1</source>
        <translation>Impossibile salvare il preset: %1</translation>
    </message>
    <message>
        <source>预设名称</source>
        <translation>Nome preset</translation>
    </message>
    <message>
        <source>(副本)</source>
        <translation> (copia)</translation>
    </message>
    <message>
        <source>删除材料测试预设</source>
        <translation>Elimina preset di test materiale</translation>
    </message>
    <message>
        <source>您确定要删除预设 %1 吗？</source>
        <translation>Eliminare davvero il preset %1?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>选择导入文件</source>
        <translation>Scegli il file da importare</translation>
    </message>
    <message>
        <source>OTMT 文件 (*.otmt)</source>
        <translation>File OTMT (*.otmt)</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Collegare prima il dispositivo</translation>
    </message>
    <message>
        <source>不支持的设备型号：%1</source>
        <translation>Modello di dispositivo non supportato: %1</translation>
    </message>
    <message>
        <source>走边框失败</source>
        <translation>Contorno non riuscito</translation>
    </message>
    <message>
        <source>开始失败</source>
        <translation>Avvio non riuscito</translation>
    </message>
    <message>
        <source>正在生成数据</source>
        <translation>Generazione dati</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>文件格式不正确</source>
        <translation>Il formato del file non è corretto</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Senza nome</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>MaterialParWidget</name>
    <message>
        <source>蓝光</source>
        <translation>Luce blu</translation>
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
        <translation>Sorgente 5</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>图层参数设置</source>
        <translation>Parametri del livello</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Passate</translation>
    </message>
    <message>
        <source>打标速度(mm/s)</source>
        <translation>Velocità di marcatura (mm/s)</translation>
    </message>
    <message>
        <source>轴速度(mm/s)</source>
        <translation>Velocità asse (mm/s)</translation>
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
        <source>开光延时(μs)</source>
        <translation>Ritardo accensione laser (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Ritardo spegnimento laser (μs)</translation>
    </message>
    <message>
        <source>喷码延时(μs)</source>
        <translation>Ritardo di codifica (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Ritardo angolo (μs)</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>切口偏移(毫米)</source>
        <translation>Offset del solco (mm)</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Abilita riempimento</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Riempimento a linee</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Rientro</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Schema di tratteggio</translation>
    </message>
    <message>
        <source>图层名称</source>
        <translation>Nome livello</translation>
    </message>
    <message>
        <source>导入材料参数</source>
        <translation>Importa parametri materiale</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>导出图层参数</source>
        <translation>Esporta parametri livello</translation>
    </message>
    <message>
        <source>导入图层参数</source>
        <translation>Importa parametri livello</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>笔号</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Tratteggio unidirezionale</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Tratteggio bidirezionale</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Tratteggio ad arco</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Tratteggio bidirezionale ottimizzato</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Tratteggio ad arco ottimizzato</translation>
    </message>
    <message>
        <source>返回标刻参数界面</source>
        <translation>Torna ai parametri di marcatura</translation>
    </message>
    <message>
        <source>(关)</source>
        <translation>(off)</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Verso l&apos;esterno</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Verso l&apos;interno</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>图层名称不能为空！</source>
        <translation>Il nome del livello non può essere vuoto!</translation>
    </message>
    <message>
        <source>图层名称 &quot;%1&quot; 已存在，请更换名称！</source>
        <translation>Il nome di livello &quot;%1&quot; esiste già, sceglierne un altro!</translation>
    </message>
    <message>
        <source>图层文件写入失败：%1</source>
        <translation>Impossibile scrivere il file del livello: %1</translation>
    </message>
    <message>
        <source>图层重命名失败，文件可能被占用：%1</source>
        <translation>Impossibile rinominare il livello, il file potrebbe essere in uso: %1</translation>
    </message>
    <message>
        <source>设置材质名称</source>
        <translation>Imposta nome materiale</translation>
    </message>
    <message>
        <source>材质名称</source>
        <translation>Nome materiale</translation>
    </message>
    <message>
        <source>选择笔号颜色</source>
        <translation>Scegli il colore della penna</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>图层配置文件 (*.json);;所有文件 (*)</source>
        <translation>File di configurazione livelli (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>导出图层配置</source>
        <translation>Esporta configurazione livelli</translation>
    </message>
    <message>
        <source>当前没有可导出的图层配置！</source>
        <translation>Nessuna configurazione di livello da esportare!</translation>
    </message>
    <message>
        <source>导出失败：无法创建文件，请检查路径权限！</source>
        <translation>Esportazione non riuscita: impossibile creare il file, verificare i permessi del percorso!</translation>
    </message>
    <message>
        <source>成功导出 %1 个图层配置到：
%2</source>
        <translation>%1 configurazioni di livello esportate in:
%2</translation>
    </message>
    <message>
        <source>导入图层配置</source>
        <translation>Importa configurazione livelli</translation>
    </message>
    <message>
        <source>导入失败：无法打开文件！</source>
        <translation>Importazione non riuscita: impossibile aprire il file!</translation>
    </message>
    <message>
        <source>导入失败：文件格式错误或已损坏！</source>
        <translation>Importazione non riuscita: formato errato o file danneggiato!</translation>
    </message>
    <message>
        <source>导入失败：配置文件为空！</source>
        <translation>Importazione non riuscita: il file di configurazione è vuoto!</translation>
    </message>
    <message>
        <source>导入失败：无法备份 %1，未做任何更改！</source>
        <translation>Importazione non riuscita: impossibile eseguire il backup di %1, nessuna modifica effettuata!</translation>
    </message>
    <message>
        <source>
旧配置已备份到：%1</source>
        <translation>
La configurazione precedente è stata salvata in: %1</translation>
    </message>
    <message>
        <source>成功导入 %1 个图层配置，界面已刷新！</source>
        <translation>%1 configurazioni di livello importate, la vista è stata aggiornata!</translation>
    </message>
    <message>
        <source>
其中覆盖本地同名图层 %1 个，旧配置已自动备份到 LayerConfig_Backup_xxx 目录。</source>
        <translation>
Di queste, %1 livelli locali con lo stesso nome sono stati sovrascritti; la configurazione precedente è stata salvata nella cartella LayerConfig_Backup_xxx.</translation>
    </message>
    <message>
        <source>请先在图层列表中选中一个目标图层！</source>
        <translation>Selezionare prima un livello di destinazione nell&apos;elenco dei livelli!</translation>
    </message>
    <message>
        <source>图层名称 &quot;%1&quot; 及 &quot;%1_1&quot; 至 &quot;%1_%2&quot; 均已存在，请先整理图层！</source>
        <translation>I nomi di livello &quot;%1&quot; e da &quot;%1_1&quot; a &quot;%1_%2&quot; esistono già tutti, riordinare prima i livelli!</translation>
    </message>
    <message>
        <source>重命名图层文件失败！</source>
        <translation>Spostamento del file del livello non riuscito!</translation>
    </message>
    <message>
        <source>图层 &quot;%1&quot; 已重命名为 &quot;%2&quot; 并更新参数！</source>
        <translation>Il livello &quot;%1&quot; ora si chiama &quot;%2&quot;, parametri aggiornati!</translation>
    </message>
    <message>
        <source>已创建新图层 &quot;%1&quot; 并分配参数！</source>
        <translation>Nuovo livello &quot;%1&quot; creato e parametri assegnati!</translation>
    </message>
</context>
<context>
    <name>MergeDepotWidget</name>
    <message>
        <source>Material Library (*.cot)</source>
        <translation>Libreria materiali (*.cot)</translation>
    </message>
    <message>
        <source>合并库</source>
        <translation>Unisci librerie</translation>
    </message>
    <message>
        <source>结果:</source>
        <translation>Risultato:</translation>
    </message>
    <message>
        <source>如果是相同的名称：</source>
        <translation>Con lo stesso nome:</translation>
    </message>
    <message>
        <source>将我的设置替换为新设置</source>
        <translation>Sostituisci le mie impostazioni con le nuove</translation>
    </message>
    <message>
        <source>保留原位置</source>
        <translation>Mantieni le attuali</translation>
    </message>
    <message>
        <source>重命名新位置</source>
        <translation>Rinomina le nuove</translation>
    </message>
    <message>
        <source>重命名原位置</source>
        <translation>Rinomina le attuali</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>保存合并后的库</source>
        <translation>Salva la libreria unita</translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation>Impossibile salvare il file!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>ModifyColorsParameters</name>
    <message>
        <source>单向填充</source>
        <translation>Riempimento unidirezionale</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Riempimento bidirezionale</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Riempimento ad arco</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Riempimento bidirezionale ottimizzato</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Riempimento ad arco ottimizzato</translation>
    </message>
    <message>
        <source>标刻参数</source>
        <translation>Parametri di marcatura</translation>
    </message>
    <message>
        <source>频率：</source>
        <translation>Frequenza:</translation>
    </message>
    <message>
        <source>功率：</source>
        <translation>Potenza:</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>脉宽：</source>
        <translation>Durata impulso:</translation>
    </message>
    <message>
        <source>加工次数：</source>
        <translation>Passate:</translation>
    </message>
    <message>
        <source>填充参数</source>
        <translation>Parametri di riempimento</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Abilita riempimento</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Riempimento a linee</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Rientro</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Modalità di riempimento</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>修改标刻参数</source>
        <translation>Modifica parametri di marcatura</translation>
    </message>
    <message>
        <source>修改填充参数</source>
        <translation>Modifica parametri di riempimento</translation>
    </message>
</context>
<context>
    <name>MotorAxisPage</name>
    <message>
        <source>电机默认速度</source>
        <translation>Velocità predefinita motore</translation>
    </message>
    <message>
        <source>电机最大速度</source>
        <translation>Velocità massima motore</translation>
    </message>
    <message>
        <source>电机加速度</source>
        <translation>Accelerazione motore</translation>
    </message>
    <message>
        <source>振镜默认速度</source>
        <translation>Velocità predefinita galvo</translation>
    </message>
    <message>
        <source>振镜最大速度</source>
        <translation>Velocità massima galvo</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>横着放</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>竖着放</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>每转脉冲数</source>
        <translation>Impulsi per giro</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Rapporto di riduzione</translation>
    </message>
    <message>
        <source>电机启动速度</source>
        <translation>Velocità di avvio motore</translation>
    </message>
    <message>
        <source>振镜加速度</source>
        <translation>Accelerazione galvo</translation>
    </message>
    <message>
        <source>最小坐标</source>
        <translation>Coordinata minima</translation>
    </message>
    <message>
        <source>运行电流</source>
        <translation>Corrente di marcia</translation>
    </message>
    <message>
        <source>最大坐标</source>
        <translation>Coordinata massima</translation>
    </message>
    <message>
        <source>电机运行延时</source>
        <translation>Ritardo di marcia motore</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Senso di marcia</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Orientamento motore</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Diametro</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Sposta</translation>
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
        <translation>Form</translation>
    </message>
    <message>
        <source>对象列表</source>
        <translation>Oggetti</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Project File (*.pty)</source>
        <translation>File di progetto (*.pty)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>无法创建目标目录。</source>
        <translation>Impossibile creare la cartella di destinazione.</translation>
    </message>
    <message>
        <source>无法写入文件：
%1

原因：%2</source>
        <translation>Impossibile scrivere il file:
%1

Motivo: %2</translation>
    </message>
    <message>
        <source>保存工程</source>
        <translation>Salva progetto</translation>
    </message>
</context>
<context>
    <name>ObjPrivatePropertyBar</name>
    <message>
        <source>对象属性</source>
        <translation>Proprietà oggetto</translation>
    </message>
    <message>
        <source>文本属性</source>
        <translation>Proprietà testo</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>单线</source>
        <translation>Linea singola</translation>
    </message>
    <message>
        <source>双线</source>
        <translation>Linea doppia</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Dimensione</translation>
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
        <translation>Stile</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>行距</source>
        <translation>Interlinea</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>向左对齐</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>向右对齐</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>等宽</source>
        <translation>Larghezza fissa</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>弧形文字</source>
        <translation>Testo ad arco</translation>
    </message>
    <message>
        <source>文字逆向</source>
        <translation>Inverti testo</translation>
    </message>
    <message>
        <source>圆弧版本</source>
        <translation>Versione arco</translation>
    </message>
    <message>
        <source>V1</source>
        <translation>V1</translation>
    </message>
    <message>
        <source>圆弧半径(mm)</source>
        <translation>Raggio arco (mm)</translation>
    </message>
    <message>
        <source>起始角度</source>
        <translation>Angolo iniziale</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>角度范围</source>
        <translation>Ampiezza angolare</translation>
    </message>
    <message>
        <source>360</source>
        <translation>360</translation>
    </message>
    <message>
        <source>文字内容</source>
        <translation>Contenuto testo</translation>
    </message>
    <message>
        <source>使能变量文本</source>
        <translation>Testo variabile</translation>
    </message>
    <message>
        <source>圆角矩形属性</source>
        <translation>Rettangolo arrotondato</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>图片属性</source>
        <translation>Proprietà immagine</translation>
    </message>
    <message>
        <source>图像处理</source>
        <translation>Elaborazione immagine</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>网点(jarvis)</source>
        <translation>Retino (Jarvis)</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Bianco e nero</translation>
    </message>
    <message>
        <source>网点(Floyd)</source>
        <translation>Retino (Floyd)</translation>
    </message>
    <message>
        <source>网点(Stucki)</source>
        <translation>Retino (Stucki)</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Modalità di riempimento</translation>
    </message>
    <message>
        <source>平面浮雕</source>
        <translation>Rilievo piano</translation>
    </message>
    <message>
        <source>分层</source>
        <translation>Stratificazione</translation>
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
        <translation>Profondità di passo (mm)</translation>
    </message>
    <message>
        <source>步进填充角度</source>
        <translation>Angolo di riempimento per passo</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>Passate per strato</translation>
    </message>
    <message>
        <source>二维码属性</source>
        <translation>Proprietà codice 2D</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Livello</translation>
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
        <translation>Inverti bianco e nero</translation>
    </message>
    <message>
        <source>两端留白(mm)</source>
        <translation>Zona di rispetto (mm)</translation>
    </message>
    <message>
        <source>左右边框(mm)</source>
        <translation>Bordo sinistro/destro (mm)</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>上下边框(mm)</source>
        <translation>Bordo superiore/inferiore (mm)</translation>
    </message>
    <message>
        <source>显示文本</source>
        <translation>Mostra testo</translation>
    </message>
    <message>
        <source>字体类型</source>
        <translation>Tipo di carattere</translation>
    </message>
    <message>
        <source>字高(mm)</source>
        <translation>Altezza (mm)</translation>
    </message>
    <message>
        <source>6.00</source>
        <translation>6.00</translation>
    </message>
    <message>
        <source>字宽系数(mm)</source>
        <translation>Fattore di larghezza (mm)</translation>
    </message>
    <message>
        <source>1.00</source>
        <translation>1.00</translation>
    </message>
    <message>
        <source>间距(mm)</source>
        <translation>Distanza (mm)</translation>
    </message>
    <message>
        <source>X方向偏移</source>
        <translation>Offset X</translation>
    </message>
    <message>
        <source>Y方向偏移</source>
        <translation>Offset Y</translation>
    </message>
    <message>
        <source>二维码内容</source>
        <translation>Contenuto codice 2D</translation>
    </message>
    <message>
        <source>GS1编码</source>
        <translation>Input GS1</translation>
    </message>
    <message>
        <source>延时器属性</source>
        <translation>Proprietà ritardo</translation>
    </message>
    <message>
        <source>等待时间</source>
        <translation>Tempo di attesa</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>彩图属性</source>
        <translation>Proprietà immagine a colori</translation>
    </message>
    <message>
        <source>颜色合并程度</source>
        <translation>Grado di fusione colori</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>根据颜色相似度合并轮廓,值越大，合并程度越高</source>
        <translation>I contorni di colori simili vengono uniti; un valore maggiore unisce di più</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Semplice</translation>
    </message>
    <message>
        <source>条形码属性</source>
        <translation>Proprietà codice a barre</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>On</translation>
    </message>
    <message>
        <source>条形码内容</source>
        <translation>Contenuto codice a barre</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Riempimento unidirezionale</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Riempimento bidirezionale</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Riempimento ad arco</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Riempimento bidirezionale ottimizzato</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Riempimento ad arco ottimizzato</translation>
    </message>
    <message>
        <source>滚轴标刻</source>
        <translation>Rullo</translation>
    </message>
    <message>
        <source>夹爪标刻</source>
        <translation>Mandrino</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Grande formato</translation>
    </message>
    <message>
        <source>网点(Atkinson)</source>
        <translation>Retino (Atkinson)</translation>
    </message>
    <message>
        <source>图像反色</source>
        <translation>Inverti l&apos;immagine</translation>
    </message>
    <message>
        <source>PNG透明区域不处理</source>
        <translation>Mantieni trasparenza PNG</translation>
    </message>
    <message>
        <source>竖向扫描</source>
        <translation>Scansione verticale</translation>
    </message>
    <message>
        <source>横向扫描</source>
        <translation>Scansione orizzontale</translation>
    </message>
    <message>
        <source>分层数</source>
        <translation>Numero di strati</translation>
    </message>
    <message>
        <source>图片转矢量图</source>
        <translation>Immagine in vettoriale</translation>
    </message>
    <message>
        <source>圆角程度</source>
        <translation>Arrotondamento angoli</translation>
    </message>
</context>
<context>
    <name>ObjectPropertyWidget</name>
    <message>
        <source>X位置</source>
        <translation>Posizione X</translation>
    </message>
    <message>
        <source>Y位置</source>
        <translation>Posizione Y</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>步进深度：</source>
        <translation>Profondità di passo:</translation>
    </message>
</context>
<context>
    <name>OtherDevInfomation</name>
    <message>
        <source>其他设备</source>
        <translation>Altri dispositivi</translation>
    </message>
    <message>
        <source>安全门</source>
        <translation>Porta di sicurezza</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>蜂鸣器</source>
        <translation>Cicalino</translation>
    </message>
    <message>
        <source>风扇</source>
        <translation>Ventola</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Luce ausiliaria</translation>
    </message>
    <message>
        <source>测试灯光</source>
        <translation>Test luce</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
</context>
<context>
    <name>OutlineParamWidget</name>
    <message>
        <source>方角</source>
        <translation>Angoli vivi</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Arrotondamento angoli</translation>
    </message>
    <message>
        <source>直角</source>
        <translation>Angolo retto</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Verso l&apos;interno</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Verso l&apos;esterno</translation>
    </message>
    <message>
        <source>外双</source>
        <translation>Doppio esterno</translation>
    </message>
    <message>
        <source>内双</source>
        <translation>Doppio interno</translation>
    </message>
    <message>
        <source>边框偏移大小</source>
        <translation>Offset cornice</translation>
    </message>
    <message>
        <source>内外框距离</source>
        <translation>Distanza cornice interna-esterna</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PluseFreqSetDialog</name>
    <message>
        <source>序号</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Durata impulso (ns)</translation>
    </message>
    <message>
        <source>降功率频率/kHz</source>
        <translation>Frequenza a potenza ridotta/kHz</translation>
    </message>
    <message>
        <source>最大频率/kHz</source>
        <translation>Frequenza massima/kHz</translation>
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
        <source>修改参数</source>
        <translation>Modifica parametri</translation>
    </message>
    <message>
        <source>添加参数</source>
        <translation>Aggiungi parametri</translation>
    </message>
    <message>
        <source>请输入脉宽值</source>
        <translation>Inserire la durata impulso</translation>
    </message>
    <message>
        <source>脉宽不能为0</source>
        <translation>La durata impulso non può essere 0</translation>
    </message>
    <message>
        <source>请输入降功率频率</source>
        <translation>Inserire la frequenza a potenza ridotta</translation>
    </message>
    <message>
        <source>请输入最大频率</source>
        <translation>Inserire la frequenza massima</translation>
    </message>
    <message>
        <source>降功率频率不能大于最大频率</source>
        <translation>La frequenza a potenza ridotta non può superare la frequenza massima</translation>
    </message>
    <message>
        <source>脉宽不能大于%1</source>
        <translation>La durata impulso non può superare %1</translation>
    </message>
    <message>
        <source>降功率频率不能大于%1</source>
        <translation>La frequenza a potenza ridotta non può superare %1</translation>
    </message>
    <message>
        <source>最大频率不能大于%1</source>
        <translation>La frequenza massima non può superare %1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>PluseFrequencyMap</name>
    <message>
        <source>脉宽频率参数表</source>
        <translation>Tabella durata impulso-frequenza</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Durata impulso (ns)</translation>
    </message>
    <message>
        <source>降功率频率/kHz</source>
        <translation>Frequenza a potenza ridotta/kHz</translation>
    </message>
    <message>
        <source>最大频率/kHz</source>
        <translation>Frequenza massima/kHz</translation>
    </message>
    <message>
        <source>连续模式</source>
        <translation>Modalità continua</translation>
    </message>
    <message>
        <source>最多只有30组参数</source>
        <translation>Al massimo 30 set di parametri</translation>
    </message>
    <message>
        <source>请先选中要修改的行</source>
        <translation>Selezionare prima la riga da modificare</translation>
    </message>
</context>
<context>
    <name>PortWidget</name>
    <message>
        <source>无</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>开始加工</source>
        <translation>Avvia marcatura</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>开始+停止</source>
        <translation>Avvio + arresto</translation>
    </message>
    <message>
        <source>走边框</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>走边框+开始加工</source>
        <translation>Contorno + avvio marcatura</translation>
    </message>
    <message>
        <source>WiFi功能切换</source>
        <translation>Commuta WiFi</translation>
    </message>
    <message>
        <source>上升</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>下降</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>安全门</source>
        <translation>Porta di sicurezza</translation>
    </message>
    <message>
        <source>场镜检测0</source>
        <translation>Rilevamento lente 0</translation>
    </message>
    <message>
        <source>场镜检测1</source>
        <translation>Rilevamento lente 1</translation>
    </message>
    <message>
        <source>安全门自复位</source>
        <translation>Autoripristino porta di sicurezza</translation>
    </message>
    <message>
        <source>软件就绪</source>
        <translation>Software pronto</translation>
    </message>
    <message>
        <source>加工状态</source>
        <translation>Marcatura</translation>
    </message>
    <message>
        <source>故障状态</source>
        <translation>Guasto</translation>
    </message>
    <message>
        <source>安全门屏蔽</source>
        <translation>Porta di sicurezza esclusa</translation>
    </message>
    <message>
        <source>安全门互锁信号</source>
        <translation>Interblocco porta di sicurezza</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Porte</translation>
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
        <source>输入信号</source>
        <translation>Ingressi</translation>
    </message>
    <message>
        <source>输出信号</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>IO信号</source>
        <translation>Segnali I/O</translation>
    </message>
    <message>
        <source>灯光</source>
        <translation>Spie</translation>
    </message>
    <message>
        <source>闪烁间隔（ms）</source>
        <translation>Intervallo di lampeggio (ms)</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Inizializzazione</translation>
    </message>
    <message>
        <source>空闲</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>数据解析</source>
        <translation>Analisi dati</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>加工</source>
        <translation>Marcatura</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>休眠</source>
        <translation>In standby</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Guasto</translation>
    </message>
    <message>
        <source>状态灯</source>
        <translation>Spie di stato</translation>
    </message>
</context>
<context>
    <name>PowerMapping</name>
    <message>
        <source>功率映射</source>
        <translation>Mappatura potenza</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potenza (%)</translation>
    </message>
    <message>
        <source>实际比例(%)</source>
        <translation>Rapporto reale (%)</translation>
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
        <source>输入无效</source>
        <translation>Input non valido</translation>
    </message>
    <message>
        <source>比例必须在0~100之间！</source>
        <translation>Il rapporto deve essere compreso tra 0 e 100!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>填充</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>图层名称不能包含 \ / : * ? &quot; &lt; &gt; | 等字符！</source>
        <translation>Un nome di livello non può contenere \ / : * ? &quot; &lt; &gt; | o caratteri simili!</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Telecamera</translation>
    </message>
    <message>
        <source>图像分辨率</source>
        <translation>Risoluzione immagine</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>相机曝光</source>
        <translation>Esposizione telecamera</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Luce ausiliaria</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>测试灯光</source>
        <translation>Test luce</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>权限受限</source>
        <translation>Accesso limitato</translation>
    </message>
    <message>
        <source>当前设备受限制，无法访问摄像头。请联系管理员。</source>
        <translation>Questo dispositivo è soggetto a restrizioni e non può usare la telecamera. Contattare l&apos;amministratore.</translation>
    </message>
    <message>
        <source>需要摄像头权限</source>
        <translation>Accesso alla telecamera necessario</translation>
    </message>
    <message>
        <source>您之前拒绝了摄像头访问权限。

请前往「系统设置」&gt;「隐私与安全性」&gt;「摄像头」中开启 %1 的权限，然后重新打开相机。</source>
        <translation>In precedenza è stato negato l&apos;accesso alla telecamera.

Consentire %1 in Impostazioni di Sistema &gt; Privacy e sicurezza &gt; Fotocamera, quindi riaprire la telecamera.</translation>
    </message>
    <message>
        <source>前往设置</source>
        <translation>Vai alle impostazioni</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>未获得摄像头权限，您可以在系统设置中随时开启。</source>
        <translation>L&apos;accesso alla telecamera non è stato concesso; è possibile consentirlo in qualsiasi momento nelle impostazioni di sistema.</translation>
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
        <translation>Salva il progetto attuale</translation>
    </message>
    <message>
        <source>将当前项目另存为新文件</source>
        <translation>Salva il progetto attuale in un nuovo file</translation>
    </message>
    <message>
        <source>切换到正常渲染模式</source>
        <translation>Passa al rendering normale</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>仅显示模型外框</source>
        <translation>Mostra solo la cornice del modello</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>切换到点云显示模式</source>
        <translation>Passa alla visualizzazione a nuvola di punti</translation>
    </message>
    <message>
        <source>点云</source>
        <translation>Nuvola di punti</translation>
    </message>
    <message>
        <source>切换到后视图</source>
        <translation>Vista posteriore</translation>
    </message>
    <message>
        <source>切换到前视图</source>
        <translation>Vista frontale</translation>
    </message>
    <message>
        <source>切换到左视图</source>
        <translation>Vista sinistra</translation>
    </message>
    <message>
        <source>切换到右视图</source>
        <translation>Vista destra</translation>
    </message>
    <message>
        <source>切换到上视图</source>
        <translation>Vista dall&apos;alto</translation>
    </message>
    <message>
        <source>切换到底视图</source>
        <translation>Vista dal basso</translation>
    </message>
    <message>
        <source>显示/隐藏网格</source>
        <translation>Mostra/nascondi griglia</translation>
    </message>
    <message>
        <source>进入移动模式</source>
        <translation>Modalità spostamento</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>步距</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angolo</translation>
    </message>
</context>
<context>
    <name>Relief3D</name>
    <message>
        <source>3D浮雕</source>
        <translation>Rilievo 3D</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Riempimento unidirezionale</translation>
    </message>
    <message>
        <source>图片文件 (*.jpg *.jpeg *.png *.bmp *.tiff *.dxf *.cad *.svg *.plt)</source>
        <translation>File immagine (*.jpg *.jpeg *.png *.bmp *.tiff *.dxf *.cad *.svg *.plt)</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.obj *.glb *.ply)</source>
        <translation>File modello 3D (*.stl *.obj *.glb *.ply)</translation>
    </message>
    <message>
        <source>打开浮雕文件</source>
        <translation>Apri file rilievo</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>无法加载图片：%1</source>
        <translation>Impossibile caricare l&apos;immagine: %1</translation>
    </message>
    <message>
        <source>不支持的文件格式：%1</source>
        <translation>Formato file non supportato: %1</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>浮雕文件不存在：
%1

是否继续加载工程？（参数将保留，但无法显示模型/图片）</source>
        <translation>File rilievo non trovato:
%1

Continuare a caricare il progetto? (I parametri vengono mantenuti, ma il modello o l&apos;immagine non possono essere mostrati)</translation>
    </message>
    <message>
        <source>打开浮雕工程</source>
        <translation>Apri progetto rilievo</translation>
    </message>
    <message>
        <source>浮雕工程文件 (*.reliefproj)</source>
        <translation>File progetto rilievo (*.reliefproj)</translation>
    </message>
    <message>
        <source>另存为浮雕工程</source>
        <translation>Salva progetto rilievo con nome</translation>
    </message>
    <message>
        <source>/未命名.reliefproj</source>
        <translation>/Senza nome.reliefproj</translation>
    </message>
    <message>
        <source>请先检查设备连接!</source>
        <translation>Verificare prima la connessione del dispositivo!</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Generazione dati laser</translation>
    </message>
    <message>
        <source>未识别的设备型号，无法标刻</source>
        <translation>Modello di dispositivo sconosciuto: impossibile marcare</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Invio dati laser</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Invio dei dati non riuscito</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Connessione alla rete, attendere...</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Riconnessione di rete non riuscita, riprovare</translation>
    </message>
    <message>
        <source>正在标刻...</source>
        <translation>Marcatura...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Anteprima in corso</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>浮雕工程：</source>
        <translation>Progetto rilievo:</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>浮雕文件：</source>
        <translation>File rilievo:</translation>
    </message>
    <message>
        <source>纹理图像</source>
        <translation>Immagine texture</translation>
    </message>
    <message>
        <source>移动z轴(mm)</source>
        <translation>Sposta asse Z (mm)</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>对象属性</source>
        <translation>Proprietà oggetto</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Sorgente laser</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Scala di grigi</translation>
    </message>
    <message>
        <source>层数</source>
        <translation>Strati</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Metodo di riempimento</translation>
    </message>
    <message>
        <source>图像宽度(mm)</source>
        <translation>Larghezza immagine (mm)</translation>
    </message>
    <message>
        <source>图像高度(mm)</source>
        <translation>Altezza immagine (mm)</translation>
    </message>
    <message>
        <source>步进深度(mm)</source>
        <translation>Profondità di passo (mm)</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>Passate per strato</translation>
    </message>
    <message>
        <source>步进填充角度</source>
        <translation>Angolo di riempimento per passo</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <source>上下边距(mm)</source>
        <translation>Margine superiore/inferiore (mm)</translation>
    </message>
    <message>
        <source>左右边距(mm)</source>
        <translation>Margine sinistro/destro (mm)</translation>
    </message>
    <message>
        <source>标刻参数</source>
        <translation>Parametri di marcatura</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenza (kHz)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potenza (%)</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Velocità (mm/s)</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Durata impulso</translation>
    </message>
    <message>
        <source>模型缩放倍数</source>
        <translation>Scala del modello</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>标刻</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>对焦</source>
        <translation>Messa a fuoco</translation>
    </message>
</context>
<context>
    <name>ReliefAccountPanel</name>
    <message>
        <source>未登录</source>
        <translation>Accesso non effettuato</translation>
    </message>
    <message>
        <source>用户登录</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>请输入登录账号</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>请输入登录密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>账号</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>记住我</source>
        <translation>Ricordami</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Password dimenticata</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>用户注册</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>请输入注册账号（唯一）</source>
        <translation>Account (univoco)</translation>
    </message>
    <message>
        <source>请输入注册密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>请确认注册密码</source>
        <translation>Conferma la password</translation>
    </message>
    <message>
        <source>请输入昵称（可选）</source>
        <translation>Nickname (facoltativo)</translation>
    </message>
    <message>
        <source>请输入手机号（可选）</source>
        <translation>Numero di telefono (facoltativo)</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>完成注册</source>
        <translation>Registrati</translation>
    </message>
    <message>
        <source>已有账号，登录</source>
        <translation>Ho già un account, accedi</translation>
    </message>
    <message>
        <source>接口调用日志</source>
        <translation>Log delle chiamate di servizio</translation>
    </message>
    <message>
        <source>账号、密码不能为空!</source>
        <translation>Account e password non possono essere vuoti!</translation>
    </message>
    <message>
        <source>发起请求：登录，账号：%1</source>
        <translation>Richiesta: accesso, account: %1</translation>
    </message>
    <message>
        <source>两次输入的密码不一致!</source>
        <translation>Le due password non coincidono!</translation>
    </message>
    <message>
        <source>发起请求：注册，账号：%1</source>
        <translation>Richiesta: registrazione, account: %1</translation>
    </message>
    <message>
        <source>接口 [%1] 调用失败：%2</source>
        <translation>Chiamata [%1] non riuscita: %2</translation>
    </message>
    <message>
        <source>=== 登录成功 ===</source>
        <translation>=== Accesso effettuato ===</translation>
    </message>
    <message>
        <source>登录成功!</source>
        <translation>Accesso effettuato!</translation>
    </message>
    <message>
        <source>=== 登出成功 ===</source>
        <translation>=== Disconnesso ===</translation>
    </message>
    <message>
        <source>登出成功!</source>
        <translation>Disconnesso!</translation>
    </message>
    <message>
        <source>=== 注册成功!可使用新账号登录 ===</source>
        <translation>=== Registrazione riuscita! È possibile accedere con il nuovo account ===</translation>
    </message>
    <message>
        <source>注册成功!请使用新账号登录~</source>
        <translation>Registrazione riuscita! Accedere con il nuovo account.</translation>
    </message>
    <message>
        <source>警告：浮雕服务的连接未加密（http），应用密钥和访问令牌以明文传输</source>
        <translation>Avviso: la connessione al servizio di rilievo non è cifrata (http); la chiave dell&apos;applicazione e il token di accesso viaggiano in chiaro</translation>
    </message>
</context>
<context>
    <name>ReliefJob</name>
    <message>
        <source>工程文件格式错误</source>
        <translation>Errore di formato del file di progetto</translation>
    </message>
    <message>
        <source>无法打开工程文件：%1</source>
        <translation>Impossibile aprire il file di progetto: %1</translation>
    </message>
    <message>
        <source>不是文件</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>无法保存工程文件：%1</source>
        <translation>Impossibile salvare il file di progetto: %1</translation>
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
        <translation>Luce blu</translation>
    </message>
    <message>
        <source>CO2(二氧化碳)</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>光源5</source>
        <translation>Sorgente 5</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>边框大小无效</source>
        <translation>Dimensione bordo non valida</translation>
    </message>
    <message>
        <source>图像尺寸过大：%1 x %2</source>
        <translation>Immagine troppo grande: %1 x %2</translation>
    </message>
    <message>
        <source>无法加载图片:%1</source>
        <translation>Impossibile caricare l&apos;immagine: %1</translation>
    </message>
    <message>
        <source>无法保存图片:%1</source>
        <translation>Impossibile salvare l&apos;immagine: %1</translation>
    </message>
    <message>
        <source>标刻数据不完整</source>
        <translation>Dati di marcatura incompleti</translation>
    </message>
    <message>
        <source>标刻数据过大，无法发送</source>
        <translation>Dati di marcatura troppo grandi per l&apos;invio</translation>
    </message>
    <message>
        <source>核心库不可用</source>
        <translation>Libreria principale non disponibile</translation>
    </message>
    <message>
        <source>无法创建浮雕对象</source>
        <translation>Impossibile creare l&apos;oggetto rilievo</translation>
    </message>
    <message>
        <source>模型截图失败</source>
        <translation>Istantanea del modello non riuscita</translation>
    </message>
    <message>
        <source>模型缩放倍数无效</source>
        <translation>Scala del modello non valida</translation>
    </message>
    <message>
        <source>模型尺寸无效</source>
        <translation>Dimensione del modello non valida</translation>
    </message>
</context>
<context>
    <name>ReliefOrderPanel</name>
    <message>
        <source>订单操作</source>
        <translation>Ordini</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Scegli immagine</translation>
    </message>
    <message>
        <source>创建订单</source>
        <translation>Crea ordine</translation>
    </message>
    <message>
        <source>获取订单列表</source>
        <translation>Elenco ordini</translation>
    </message>
    <message>
        <source>上传进度：</source>
        <translation>Caricamento:</translation>
    </message>
    <message>
        <source>支付二维码+文件下载</source>
        <translation>Codice di pagamento e download</translation>
    </message>
    <message>
        <source>创建订单后自动填充，或手动输入已有订单ID</source>
        <translation>Compilato alla creazione di un ordine, oppure inserire l&apos;ID di un ordine esistente</translation>
    </message>
    <message>
        <source>获取微信支付二维码</source>
        <translation>Ottieni codice di pagamento WeChat</translation>
    </message>
    <message>
        <source>二维码区域</source>
        <translation>Codice QR</translation>
    </message>
    <message>
        <source>当前订单ID：</source>
        <translation>ID ordine:</translation>
    </message>
    <message>
        <source>订单列表</source>
        <translation>Ordini</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>页码:</source>
        <translation>Pagina:</translation>
    </message>
    <message>
        <source>每页条数:</source>
        <translation>Per pagina:</translation>
    </message>
    <message>
        <source>开始时间:</source>
        <translation>Da:</translation>
    </message>
    <message>
        <source>结束时间:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>订单ID</source>
        <translation>ID ordine</translation>
    </message>
    <message>
        <source>订单编号</source>
        <translation>Numero ordine</translation>
    </message>
    <message>
        <source>支付金额（元）</source>
        <translation>Importo (CNY)</translation>
    </message>
    <message>
        <source>用户ID</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>更新时间</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>第 %1 页 / %2 条</source>
        <translation>Pagina %1 / %2 righe</translation>
    </message>
    <message>
        <source>图片文件 (%1)</source>
        <translation>File immagine (%1)</translation>
    </message>
    <message>
        <source>选择的文件不是真实图片，请重新选择!</source>
        <translation>Il file scelto non è una vera immagine, sceglierne un altro!</translation>
    </message>
    <message>
        <source>已选择图片：%1</source>
        <translation>Immagine scelta: %1</translation>
    </message>
    <message>
        <source>发起请求：创建订单，支付金额：%1</source>
        <translation>Richiesta: crea ordine, importo: %1</translation>
    </message>
    <message>
        <source>订单ID不能为空!</source>
        <translation>L&apos;ID ordine non può essere vuoto!</translation>
    </message>
    <message>
        <source>发起请求：获取微信支付二维码，订单ID：%1</source>
        <translation>Richiesta: codice di pagamento WeChat, ID ordine: %1</translation>
    </message>
    <message>
        <source>弹窗查询：页码=%1 每页=%2 开始=%3 结束=%4</source>
        <translation>Richiesta elenco: pagina=%1 per pagina=%2 da=%3 a=%4</translation>
    </message>
    <message>
        <source>=== 订单列表为空 ===</source>
        <translation>=== L&apos;elenco degli ordini è vuoto ===</translation>
    </message>
    <message>
        <source>=== 订单列表获取成功，共%1条订单 ===</source>
        <translation>=== Elenco ordini ricevuto, %1 ordini ===</translation>
    </message>
    <message>
        <source>=== 订单创建成功，订单ID：%1 ===</source>
        <translation>=== Ordine creato, ID ordine: %1 ===</translation>
    </message>
    <message>
        <source>订单创建完成!</source>
        <translation>Ordine creato!</translation>
    </message>
    <message>
        <source>=== 微信支付二维码生成成功 ===</source>
        <translation>=== Codice di pagamento WeChat pronto ===</translation>
    </message>
    <message>
        <source>=== 订单详情获取成功 ===</source>
        <translation>=== Dettagli ordine ricevuti ===</translation>
    </message>
    <message>
        <source>订单详情</source>
        <translation>Dettagli ordine</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>支付用户</source>
        <translation>Pagato da</translation>
    </message>
    <message>
        <source>支付状态</source>
        <translation>Stato del pagamento</translation>
    </message>
    <message>
        <source>支付方式</source>
        <translation>Metodo di pagamento</translation>
    </message>
    <message>
        <source>已上传%1张图片</source>
        <translation>%1 immagini caricate</translation>
    </message>
    <message>
        <source>已生成%1张图片</source>
        <translation>%1 immagini generate</translation>
    </message>
    <message>
        <source>待支付</source>
        <translation>In attesa di pagamento</translation>
    </message>
    <message>
        <source>已支付</source>
        <translation>Pagato</translation>
    </message>
    <message>
        <source>微信支付</source>
        <translation>WeChat Pay</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>下载当前选中图片</source>
        <translation>Salva l&apos;immagine selezionata</translation>
    </message>
    <message>
        <source>组%1 → 文件%2 : %3</source>
        <translation>Gruppo %1 → file %2 : %3</translation>
    </message>
    <message>
        <source>无上传图片</source>
        <translation>Nessuna immagine caricata</translation>
    </message>
    <message>
        <source>无生成图片</source>
        <translation>Nessuna immagine generata</translation>
    </message>
    <message>
        <source>没有可下载的生成图片！</source>
        <translation>Nessuna immagine generata da salvare!</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.bmp)</source>
        <translation>Immagini (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>保存图片失败！</source>
        <translation>Salvataggio dell&apos;immagine non riuscito!</translation>
    </message>
    <message>
        <source>图片已保存至: %1</source>
        <translation>Immagine salvata in: %1</translation>
    </message>
    <message>
        <source>下载生成图片成功: %1</source>
        <translation>Immagine generata salvata: %1</translation>
    </message>
</context>
<context>
    <name>RollerAxis</name>
    <message>
        <source>滚轴</source>
        <translation>Rullo</translation>
    </message>
</context>
<context>
    <name>ShortcutToolbar</name>
    <message>
        <source>正在打开工程</source>
        <translation>Apertura del progetto</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salva con nome</translation>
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
        <source>复制</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>Raggruppa</translation>
    </message>
    <message>
        <source>解散</source>
        <translation>Separa gruppo</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Combina</translation>
    </message>
    <message>
        <source>分离</source>
        <translation>Separa</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>垂直分布</source>
        <translation>Distribuisci verticalmente</translation>
    </message>
    <message>
        <source>水平分布</source>
        <translation>Distribuisci orizzontalmente</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Specchia</translation>
    </message>
    <message>
        <source>手动更新</source>
        <translation>Aggiornamento manuale</translation>
    </message>
    <message>
        <source>裁剪图像</source>
        <translation>Ritaglia immagine</translation>
    </message>
    <message>
        <source>原始</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>水平中心对齐</source>
        <translation>Allinea centri orizzontali</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>Allinea in alto</translation>
    </message>
    <message>
        <source>垂直中心对齐</source>
        <translation>Allinea centri verticali</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>Allinea in basso</translation>
    </message>
    <message>
        <source>垂直间距分布</source>
        <translation>Distribuisci spazi verticali</translation>
    </message>
    <message>
        <source>垂直中心分布</source>
        <translation>Distribuisci centri verticali</translation>
    </message>
    <message>
        <source>水平间距分布</source>
        <translation>Distribuisci spazi orizzontali</translation>
    </message>
    <message>
        <source>水平中心分布</source>
        <translation>Distribuisci centri orizzontali</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>当前工程已修改，是否保存？</source>
        <translation>Il progetto è stato modificato. Salvarlo?</translation>
    </message>
    <message>
        <source>打开工程</source>
        <translation>Apri progetto</translation>
    </message>
    <message>
        <source>Project File (*.pty)</source>
        <translation>File di progetto (*.pty)</translation>
    </message>
    <message>
        <source>无法打开工程</source>
        <translation>Impossibile aprire il progetto</translation>
    </message>
    <message>
        <source>文件不存在。</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>无法读取文件：
%1

原因：%2</source>
        <translation>Impossibile leggere il file:
%1

Motivo: %2</translation>
    </message>
    <message>
        <source>工程打开失败</source>
        <translation>Apertura del progetto non riuscita</translation>
    </message>
    <message>
        <source>工程文件格式错误或内容损坏。

请确保这是一个有效的 .pty 工程文件。</source>
        <translation>Il file di progetto ha un formato errato o è danneggiato.

Assicurarsi che sia un file di progetto .pty valido.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>工程已成功打开</source>
        <translation>Il progetto è stato aperto</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>无法打开工程文件</source>
        <translation>Impossibile aprire il file di progetto</translation>
    </message>
    <message>
        <source>未命名工程</source>
        <translation>Progetto senza titolo</translation>
    </message>
    <message>
        <source>工程“%1”已修改，是否保存？</source>
        <translation>Il progetto «%1» è stato modificato. Salvarlo?</translation>
    </message>
    <message>
        <source>工程无法打开：

%1</source>
        <translation>Impossibile aprire il progetto:

%1</translation>
    </message>
</context>
<context>
    <name>StelvinWidget</name>
    <message>
        <source>流水线移动...</source>
        <translation>Nastro in movimento...</translation>
    </message>
    <message>
        <source>StelvinWidget</source>
        <translation>StelvinWidget</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>添加对象</source>
        <translation>Aggiungi oggetto</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Incolla</translation>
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
        <source>群组</source>
        <translation>Raggruppa</translation>
    </message>
    <message>
        <source>分离群组</source>
        <translation>Separa gruppo</translation>
    </message>
    <message>
        <source>组合对象</source>
        <translation>Combina oggetti</translation>
    </message>
    <message>
        <source>分离对象</source>
        <translation>Separa oggetto</translation>
    </message>
    <message>
        <source>矩阵</source>
        <translation>Matrice</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polilinea</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rettangolo arrotondato</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Poligono</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Testo fisso</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>矢量图</source>
        <translation>Grafica vettoriale</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Codice 2D</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>原始大小</source>
        <translation>Dimensione originale</translation>
    </message>
    <message>
        <source>显示标尺</source>
        <translation>Mostra righelli</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Mostra griglia</translation>
    </message>
    <message>
        <source>显示辅助线</source>
        <translation>Mostra guide</translation>
    </message>
    <message>
        <source>矫正</source>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>激光器</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Porte</translation>
    </message>
    <message>
        <source>网络通讯</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>串口通信</source>
        <translation>Porta seriale</translation>
    </message>
    <message>
        <source>喷码参数</source>
        <translation>Parametri di codifica</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Impostazioni di sistema</translation>
    </message>
    <message>
        <source>升级固件</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>设备配置</source>
        <translation>Configurazione dispositivo</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Ripristino di fabbrica</translation>
    </message>
    <message>
        <source>材料测试</source>
        <translation>Test materiale</translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation>Esporta log</translation>
    </message>
    <message>
        <source>矫正偏移</source>
        <translation>Correggi scostamento</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>葡萄牙</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>西班牙</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>标刻设置</source>
        <translation>Marcatura</translation>
    </message>
    <message>
        <source>对象列表</source>
        <translation>Oggetti</translation>
    </message>
    <message>
        <source>材料库</source>
        <translation>Materiali</translation>
    </message>
    <message>
        <source>发送预览数据</source>
        <translation>Invia anteprima</translation>
    </message>
    <message>
        <source>预览(F1)</source>
        <translation>Anteprima (F1)</translation>
    </message>
    <message>
        <source>生成加工数据</source>
        <translation>Genera lavoro</translation>
    </message>
    <message>
        <source>开始加工(F2)</source>
        <translation>Marca (F2)</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>没有对象被选取</source>
        <translation>Nessun oggetto selezionato</translation>
    </message>
    <message>
        <source>坐标</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>网格:关</source>
        <translation>Griglia: no</translation>
    </message>
    <message>
        <source>辅助线:关</source>
        <translation>Guide: no</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>对象被选取</source>
        <translation>Oggetto selezionato</translation>
    </message>
    <message>
        <source>坐标: (%1, %2)</source>
        <translation>Posizione: (%1, %2)</translation>
    </message>
    <message>
        <source>网格: 开</source>
        <translation>Griglia: sì</translation>
    </message>
    <message>
        <source>网格: 关</source>
        <translation>Griglia: no</translation>
    </message>
    <message>
        <source>辅助线: 开</source>
        <translation>Guide: sì</translation>
    </message>
    <message>
        <source>辅助线: 关</source>
        <translation>Guide: no</translation>
    </message>
    <message>
        <source>矫正偏移设置</source>
        <translation>Correzione scostamento</translation>
    </message>
    <message>
        <source>毫米 (mm)</source>
        <translation>Millimetri (mm)</translation>
    </message>
    <message>
        <source>像素 (px)</source>
        <translation>Pixel (px)</translation>
    </message>
    <message>
        <source>X 方向偏移:</source>
        <translation>Scostamento X:</translation>
    </message>
    <message>
        <source>Y 方向偏移:</source>
        <translation>Scostamento Y:</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>语言切换</source>
        <translation>Cambia lingua</translation>
    </message>
    <message>
        <source>确定要切换到 %1 吗？
应用将在重启后使用新语言。</source>
        <translation>Passare a %1?
Il programma userà la nuova lingua dopo il riavvio.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>重启应用</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>语言设置已保存。请重启应用使更改生效。</source>
        <translation>Lingua salvata. Riavviare il programma per applicare la modifica.</translation>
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
        <translation>Avviso</translation>
    </message>
    <message>
        <source>无法读取工程</source>
        <translation>Impossibile leggere il progetto</translation>
    </message>
    <message>
        <source>平面标刻</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>Il laser non è collegato; verificare e riprovare!</translation>
    </message>
</context>
<context>
    <name>SystemSettingWidget</name>
    <message>
        <source>系统设置</source>
        <translation>Impostazioni di sistema</translation>
    </message>
    <message>
        <source>打码完成后自动更新数据</source>
        <translation>Aggiorna automaticamente i dati dopo la marcatura</translation>
    </message>
    <message>
        <source>自动发送数据</source>
        <translation>Invia automaticamente i dati</translation>
    </message>
    <message>
        <source>发送数据后不自动打标</source>
        <translation>Non avviare la marcatura dopo l&apos;invio</translation>
    </message>
    <message>
        <source>红光连续模式</source>
        <translation>Modalità luce rossa continua</translation>
    </message>
    <message>
        <source>旋转轴预览单线模式</source>
        <translation>Anteprima a linea singola sull&apos;asse rotante</translation>
    </message>
    <message>
        <source>显示轮廓</source>
        <translation>Mostra il contorno</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Mostra la griglia</translation>
    </message>
    <message>
        <source>显示辅助线</source>
        <translation>Mostra le linee guida</translation>
    </message>
    <message>
        <source>关闭自动弹出对象属性框</source>
        <translation>Non aprire automaticamente le proprietà dell&apos;oggetto</translation>
    </message>
</context>
<context>
    <name>TextElementsWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Testo fisso</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>网络通讯</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Hello</source>
        <translation>Hello</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>分隔符</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>现有格式列表</source>
        <translation>Formati esistenti</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>年-偏移</source>
        <translation>Offset anno</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>小时-偏移</source>
        <translation>Offset ora</translation>
    </message>
    <message>
        <source>月-偏移</source>
        <translation>Offset mese</translation>
    </message>
    <message>
        <source>分钟-偏移</source>
        <translation>Offset minuti</translation>
    </message>
    <message>
        <source>日-偏移</source>
        <translation>Offset giorno</translation>
    </message>
    <message>
        <source>秒-偏移</source>
        <translation>Offset secondi</translation>
    </message>
    <message>
        <source>自定义日期</source>
        <translation>Data personalizzata</translation>
    </message>
    <message>
        <source>使用自定义映射表</source>
        <translation>Usa la tabella di corrispondenza personalizzata</translation>
    </message>
    <message>
        <source>设置自定义对应映射表</source>
        <translation>Imposta la tabella di corrispondenza personalizzata</translation>
    </message>
    <message>
        <source>以生产当天日期(可变)</source>
        <translation>Data del giorno di produzione (variabile)</translation>
    </message>
    <message>
        <source>以设置当前日期(不变)</source>
        <translation>Data impostata ora (fissa)</translation>
    </message>
    <message>
        <source>文件路径:</source>
        <translation>Percorso file:</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>启用循环</source>
        <translation>Abilita ciclo</translation>
    </message>
    <message>
        <source>当前行</source>
        <translation>Riga attuale</translation>
    </message>
    <message>
        <source>从第0行开始</source>
        <translation>Righe contate da 0</translation>
    </message>
    <message>
        <source>当前列</source>
        <translation>Colonna attuale</translation>
    </message>
    <message>
        <source>从第0列开始</source>
        <translation>Colonne contate da 0</translation>
    </message>
    <message>
        <source>重复次数</source>
        <translation>Numero di ripetizioni</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>当前重复</source>
        <translation>Ripetizione attuale</translation>
    </message>
    <message>
        <source>开始打码重置</source>
        <translation>Azzera all&apos;avvio della marcatura</translation>
    </message>
    <message>
        <source>内容：</source>
        <translation>Contenuto:</translation>
    </message>
    <message>
        <source>最小序号</source>
        <translation>Numero minimo</translation>
    </message>
    <message>
        <source>最大序号</source>
        <translation>Numero massimo</translation>
    </message>
    <message>
        <source>9999</source>
        <translation>9999</translation>
    </message>
    <message>
        <source>当前序号</source>
        <translation>Numero attuale</translation>
    </message>
    <message>
        <source>序号打印次数</source>
        <translation>Stampe per numero</translation>
    </message>
    <message>
        <source>当前流水号数</source>
        <translation>Stampe del numero attuale</translation>
    </message>
    <message>
        <source>开始打码重置流水号数</source>
        <translation>Azzera il conteggio stampe all&apos;avvio della marcatura</translation>
    </message>
    <message>
        <source>序号步进</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>序号位数</source>
        <translation>Cifre</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>补位序号</source>
        <translation>Cifra di riempimento</translation>
    </message>
    <message>
        <source>序号转化为进制</source>
        <translation>Base numerica</translation>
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
        <translation>Rimuovi gli zeri iniziali (0043-&gt;43)</translation>
    </message>
    <message>
        <source>达到最小或最大后自动循环</source>
        <translation>Ricomincia al numero minimo o massimo</translation>
    </message>
    <message>
        <source>开启切刀信号输出(打标完成后将启动输出，信号输出时长和延时输出时间可在IO页面配置)</source>
        <translation>Uscita segnale taglierina (dopo la marcatura; durata e ritardo si impostano nella pagina IO)</translation>
    </message>
    <message>
        <source>每隔几个输出一次</source>
        <translation>Uscita ogni N</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>提前输出几个</source>
        <translation>Uscita N prima</translation>
    </message>
    <message>
        <source>延后输出几个</source>
        <translation>Uscita N dopo</translation>
    </message>
    <message>
        <source>结束系列号提前：</source>
        <translation>Termina la serie in anticipo di:</translation>
    </message>
    <message>
        <source>比如：隔5提前一个，将在第4,9,14...输出信号；隔5延后 1个，将在第6,11,16...输出信号</source>
        <translation>Esempio: ogni 5, uno prima, uscita a 4, 9, 14...; ogni 5, uno dopo, uscita a 6, 11, 16...</translation>
    </message>
    <message>
        <source>目前行</source>
        <translation>Riga attuale</translation>
    </message>
    <message>
        <source>索引</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>确定(O)</source>
        <translation>OK(O)</translation>
    </message>
    <message>
        <source>取消(C)</source>
        <translation>Annulla(C)</translation>
    </message>
    <message>
        <source>变量文本</source>
        <translation>Testo variabile</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Secondo</translation>
    </message>
    <message>
        <source>读取失败：%1</source>
        <translation>Non letto: %1</translation>
    </message>
    <message>
        <source>固定文本:</source>
        <translation>Testo fisso:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <source>日期:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>文件读取:</source>
        <translation>Lettura file:</translation>
    </message>
</context>
<context>
    <name>TopPropertyBar</name>
    <message>
        <source>填充</source>
        <translation>Riempi</translation>
    </message>
    <message>
        <source>阵列</source>
        <translation>Matrice</translation>
    </message>
    <message>
        <source>轮廓</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>视觉对焦</source>
        <translation>Messa a fuoco con visione</translation>
    </message>
    <message>
        <source>检测失败</source>
        <translation>Rilevamento non riuscito</translation>
    </message>
    <message>
        <source>未能检测到红蓝光点</source>
        <translation>I punti rosso e blu non sono stati trovati</translation>
    </message>
    <message>
        <source>红蓝光点检测结果</source>
        <translation>Risultato del rilevamento dei punti rosso e blu</translation>
    </message>
    <message>
        <source>注：图像已缩放以适应屏幕显示</source>
        <translation>Nota: l&apos;immagine è ridimensionata per lo schermo</translation>
    </message>
    <message>
        <source>红蓝点间距: %1 像素</source>
        <translation>Distanza punto rosso-punto blu: %1 px</translation>
    </message>
</context>
<context>
    <name>UserInfoPopup</name>
    <message>
        <source>账户：</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>昵称：</source>
        <translation>Nickname:</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>账户：%1</source>
        <translation>Account: %1</translation>
    </message>
    <message>
        <source>昵称：%1</source>
        <translation>Nickname: %1</translation>
    </message>
    <message>
        <source>邮箱：%1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Non impostato</translation>
    </message>
</context>
<context>
    <name>VariableTextWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>增加</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>前移</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>后移</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>换行</source>
        <translation>A capo</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>阵列</source>
        <translation>Matrice</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>固定文本:</source>
        <translation>Testo fisso:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <source>日期:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>文件读取:</source>
        <translation>Lettura file:</translation>
    </message>
    <message>
        <source>随机码:</source>
        <translation>Codice casuale:</translation>
    </message>
    <message>
        <source>时间:</source>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>控制台:</source>
        <translation>Console:</translation>
    </message>
    <message>
        <source>扫码:</source>
        <translation>Codice scansionato:</translation>
    </message>
    <message>
        <source>网络Tcp:</source>
        <translation>TCP di rete:</translation>
    </message>
    <message>
        <source>自定义文件:</source>
        <translation>File personalizzato:</translation>
    </message>
    <message>
        <source>网址:</source>
        <translation>Indirizzo web:</translation>
    </message>
    <message>
        <source>系统变量:</source>
        <translation>Variabile di sistema:</translation>
    </message>
    <message>
        <source>跳变:</source>
        <translation>Salto temporale:</translation>
    </message>
    <message>
        <source>网络变量:</source>
        <translation>Variabile di rete:</translation>
    </message>
    <message>
        <source>扫描码:</source>
        <translation>Codice di scansione:</translation>
    </message>
    <message>
        <source>TCP变量:</source>
        <translation>Variabile TCP:</translation>
    </message>
    <message>
        <source>自定义输入:</source>
        <translation>Input personalizzato:</translation>
    </message>
    <message>
        <source>HTTP变量:</source>
        <translation>Variabile HTTP:</translation>
    </message>
    <message>
        <source>未知类型:</source>
        <translation>Tipo sconosciuto:</translation>
    </message>
</context>
<context>
    <name>VisionConfig</name>
    <message>
        <source>视觉配置</source>
        <translation>Configurazione visione</translation>
    </message>
    <message>
        <source>无可用相机设备</source>
        <translation>Nessuna telecamera disponibile</translation>
    </message>
</context>
<context>
    <name>VisualAutoFocus</name>
    <message>
        <source>红点检测调试窗口</source>
        <translation>Rilevamento punto rosso (debug)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>WifiConfig</name>
    <message>
        <source>WIFI配置</source>
        <translation>Configurazione Wi-Fi</translation>
    </message>
    <message>
        <source>AP模式</source>
        <translation>Modalità AP</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>SSID和密码不能包含控制字符</source>
        <translation>SSID e password non possono contenere caratteri di controllo</translation>
    </message>
    <message>
        <source>SSID不能包含&quot;:&quot;</source>
        <translation>L&apos;SSID non può contenere &quot;:&quot;</translation>
    </message>
    <message>
        <source>SSID不能为空</source>
        <translation>L&apos;SSID non può essere vuoto</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>ZAxisWidget</name>
    <message>
        <source>Z轴</source>
        <translation>Asse Z</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>待机使能</source>
        <translation>Standby abilitato</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Senso di marcia</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>最小坐标</source>
        <translation>Coordinata minima</translation>
    </message>
    <message>
        <source>最大坐标</source>
        <translation>Coordinata massima</translation>
    </message>
    <message>
        <source>启动速度</source>
        <translation>Velocità di avvio</translation>
    </message>
    <message>
        <source>加速度</source>
        <translation>Accelerazione</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Rapporto di riduzione</translation>
    </message>
    <message>
        <source>自动调节位置速度</source>
        <translation>Velocità di posizionamento automatico</translation>
    </message>
    <message>
        <source>手动调节位置速度</source>
        <translation>Velocità di posizionamento manuale</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>位置偏移</source>
        <translation>Offset di posizione</translation>
    </message>
    <message>
        <source>每转脉冲数</source>
        <translation>Impulsi per giro</translation>
    </message>
    <message>
        <source>运行电流</source>
        <translation>Corrente di marcia</translation>
    </message>
    <message>
        <source>回零使能</source>
        <translation>Azzeramento abilitato</translation>
    </message>
    <message>
        <source>激光测距</source>
        <translation>Misura laser della distanza</translation>
    </message>
    <message>
        <source>回零反转</source>
        <translation>Azzeramento invertito</translation>
    </message>
    <message>
        <source>回零速度</source>
        <translation>Velocità di azzeramento</translation>
    </message>
    <message>
        <source>回零启动速度</source>
        <translation>Velocità di avvio azzeramento</translation>
    </message>
    <message>
        <source>回零加速度</source>
        <translation>Accelerazione di azzeramento</translation>
    </message>
    <message>
        <source>回零超时</source>
        <translation>Timeout di azzeramento</translation>
    </message>
    <message>
        <source>次原点（零点偏移）</source>
        <translation>Origine secondaria (offset dello zero)</translation>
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
        <translation>Luce blu</translation>
    </message>
    <message>
        <source>CO2(二氧化碳)</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>光源5</source>
        <translation>Sorgente 5</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>3D内雕</source>
        <translation>Incisione interna 3D</translation>
    </message>
    <message>
        <source>正在提取轮廓</source>
        <translation>Estrazione dei contorni</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>无纹理模型稠密度
范围: %1 ~ %2
默认值: %3</source>
        <translation>Densità dei modelli senza texture
Intervallo: %1 ~ %2
Predefinito: %3</translation>
    </message>
    <message>
        <source>有纹理模型稠密度
范围: %1 ~ %2
默认值: %3</source>
        <translation>Densità dei modelli con texture
Intervallo: %1 ~ %2
Predefinito: %3</translation>
    </message>
    <message>
        <source>有纹理模型稀疏度
范围: %1 ~ %2
默认值: %3</source>
        <translation>Diradamento dei modelli con texture
Intervallo: %1 ~ %2
Predefinito: %3</translation>
    </message>
    <message>
        <source>打开3D文件</source>
        <translation>Apri file 3D</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.obj *.glb *.ply);;所有文件 (*)</source>
        <translation>File modello 3D (*.stl *.obj *.glb *.ply);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>正在标刻...</source>
        <translation>Marcatura...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Anteprima in corso</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>内雕文件：</source>
        <translation>File di incisione:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Sorgente laser</translation>
    </message>
    <message>
        <source>纹理图像</source>
        <translation>Immagine texture</translation>
    </message>
    <message>
        <source>移动z轴(mm)</source>
        <translation>Sposta Z (mm)</translation>
    </message>
    <message>
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>图像转换</source>
        <translation>Conversione immagine</translation>
    </message>
    <message>
        <source>图片转2.5D图</source>
        <translation>Immagine in 2.5D</translation>
    </message>
    <message>
        <source>标刻完成恢复轴位置</source>
        <translation>Ripristina l&apos;asse dopo la marcatura</translation>
    </message>
    <message>
        <source>旋转XYZ(°)</source>
        <translation>Rotazione XYZ (°)</translation>
    </message>
    <message>
        <source>位移XYZ(mm)</source>
        <translation>Offset XYZ (mm)</translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation>Scala uniforme</translation>
    </message>
    <message>
        <source>模型尺寸(mm)</source>
        <translation>Dimensione modello (mm)</translation>
    </message>
    <message>
        <source>点云</source>
        <translation>Nuvola di punti</translation>
    </message>
    <message>
        <source>XY间距(mm)</source>
        <translation>Spaziatura XY (mm)</translation>
    </message>
    <message>
        <source>XY最大间距(mm)</source>
        <translation>Spaziatura XY massima (mm)</translation>
    </message>
    <message>
        <source>Z间距(mm)</source>
        <translation>Spaziatura Z (mm)</translation>
    </message>
    <message>
        <source>层数</source>
        <translation>Strati</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Numero di marcature</translation>
    </message>
    <message>
        <source>层间距：</source>
        <translation>Spaziatura strati:</translation>
    </message>
    <message>
        <source>0.1~0.0001</source>
        <translation>0.1~0.0001</translation>
    </message>
    <message>
        <source>抖动系数：</source>
        <translation>Coefficiente di dithering:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5，可增强平行于切片面片的，采样效果，仅作用于obj,glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5; migliora il campionamento delle facce parallele alle sezioni; solo modelli con texture (obj, glb, ...)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>折射率：</source>
        <translation>Indice di rifrazione:</translation>
    </message>
    <message>
        <source>合层并系数：</source>
        <translation>Coefficiente di unione strati:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01，合并相邻稀疏层减少标刻层数，仅作用于obj,glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01; unisce strati radi adiacenti per ridurre il numero di strati marcati; solo modelli con texture (obj, glb, ...)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>模型稠密度:</source>
        <translation>Densità del modello:</translation>
    </message>
    <message>
        <source>加厚层数:</source>
        <translation>Strati di ispessimento:</translation>
    </message>
    <message>
        <source>模型稀疏度:</source>
        <translation>Diradamento del modello:</translation>
    </message>
    <message>
        <source>水晶</source>
        <translation>Cristallo</translation>
    </message>
    <message>
        <source>尺寸XYZ(mm)</source>
        <translation>Dimensione XYZ (mm)</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>隐藏水晶显示</source>
        <translation>Nascondi il cristallo</translation>
    </message>
    <message>
        <source>标刻</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>轴深度(mm)</source>
        <translation>Profondità asse (mm)</translation>
    </message>
    <message>
        <source>校正深度(mm)</source>
        <translation>Profondità di correzione (mm)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenza (kHz)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Potenza (%)</translation>
    </message>
    <message>
        <source>打点延时</source>
        <translation>Ritardo punto</translation>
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
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>对焦</source>
        <translation>Messa a fuoco</translation>
    </message>
    <message>
        <source>图片转2.5D图像</source>
        <translation>Immagine in immagine 2.5D</translation>
    </message>
    <message>
        <source>用户登录</source>
        <translation>Accesso utente</translation>
    </message>
    <message>
        <source>账号：</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>请输入登录账号</source>
        <translation>Inserire l&apos;account</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>请输入登录密码</source>
        <translation>Inserire la password</translation>
    </message>
    <message>
        <source>记住我</source>
        <translation>Ricordami</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Password dimenticata</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>用户注册</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>注册账号：</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>请输入注册账号（唯一）</source>
        <translation>Inserire un account (univoco)</translation>
    </message>
    <message>
        <source>注册密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>请输入注册密码</source>
        <translation>Inserire una password</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Conferma password:</translation>
    </message>
    <message>
        <source>请确认注册密码</source>
        <translation>Ripetere la password</translation>
    </message>
    <message>
        <source>用户昵称：</source>
        <translation>Nickname:</translation>
    </message>
    <message>
        <source>请输入昵称（可选）</source>
        <translation>Nickname (facoltativo)</translation>
    </message>
    <message>
        <source>手机号码：</source>
        <translation>Numero di cellulare:</translation>
    </message>
    <message>
        <source>请输入手机号（可选）</source>
        <translation>Numero di cellulare (facoltativo)</translation>
    </message>
    <message>
        <source>完成注册</source>
        <translation>Completa la registrazione</translation>
    </message>
    <message>
        <source>已有账号，登录</source>
        <translation>Hai già un account? Accedi</translation>
    </message>
    <message>
        <source>订单操作</source>
        <translation>Ordini</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Scegli immagini</translation>
    </message>
    <message>
        <source>创建订单</source>
        <translation>Crea ordine</translation>
    </message>
    <message>
        <source>获取订单列表</source>
        <translation>Ottieni elenco ordini</translation>
    </message>
    <message>
        <source>上传进度：</source>
        <translation>Avanzamento caricamento:</translation>
    </message>
    <message>
        <source>支付二维码+文件下载</source>
        <translation>Codice QR di pagamento e download</translation>
    </message>
    <message>
        <source>当前订单ID：</source>
        <translation>ID ordine attuale:</translation>
    </message>
    <message>
        <source>创建订单后自动填充，或手动输入已有订单ID</source>
        <translation>Compilato dopo la creazione di un ordine, oppure inserire l&apos;ID di un ordine esistente</translation>
    </message>
    <message>
        <source>获取微信支付二维码</source>
        <translation>Ottieni il codice QR WeChat Pay</translation>
    </message>
    <message>
        <source>二维码区域</source>
        <translation>Area codice QR</translation>
    </message>
    <message>
        <source>接口调用日志</source>
        <translation>Log delle chiamate di servizio</translation>
    </message>
    <message>
        <source>3D内雕打标入口</source>
        <translation>Marcatura con incisione interna 3D</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>程序已在运行，请使用已打开的窗口。</source>
        <translation>Il programma è già in esecuzione. Usare la finestra già aperta.</translation>
    </message>
    <message>
        <source>无法写入数据文件夹“%1”，程序无法启动。请检查该文件夹的权限和剩余空间。</source>
        <translation>Impossibile scrivere nella cartella dei dati «%1»: il programma non può avviarsi. Controllare i permessi della cartella e lo spazio libero.</translation>
    </message>
</context>
<context>
    <name>ExtractOutlineFromColor</name>
    <message>
        <source>轮廓提取验证</source>
        <translation>Verifica dell&apos;estrazione dei contorni</translation>
    </message>
    <message>
        <source>K-Means轮廓提取验证</source>
        <translation>Verifica dell&apos;estrazione dei contorni K-Means</translation>
    </message>
    <message>
        <source>检测到 %1 个颜色聚类，共 %2 个轮廓，%3 个轮廓点</source>
        <translation>%1 cluster di colore rilevati, %2 contorni, %3 punti di contorno</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ProjectProgressWindow</name>
    <message>
        <source>正在打开工程</source>
        <translation>Apertura del progetto</translation>
    </message>
    <message>
        <source>正在取消打开工程</source>
        <translation>Annullamento dell'apertura</translation>
    </message>
    <message>
        <source>即将完成，无法取消</source>
        <translation>Quasi finito, non si può più annullare</translation>
    </message>
    <message>
        <source>正在保存工程</source>
        <translation>Salvataggio del progetto</translation>
    </message>
</context>
</TS>
