<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AmplifyWidget</name>
    <message>
        <source>扩幅</source>
        <translation>Breitformat</translation>
    </message>
    <message>
        <source>传输带当前向右走</source>
        <translation>Band läuft nach rechts</translation>
    </message>
    <message>
        <source>传输带当前向左走</source>
        <translation>Band läuft nach links</translation>
    </message>
    <message>
        <source>不旋转</source>
        <translation>Keine Drehung</translation>
    </message>
    <message>
        <source>旋转90°</source>
        <translation>90° drehen</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Laufrichtung</translation>
    </message>
    <message>
        <source>每转脉冲数</source>
        <translation>Pulse pro Umdrehung</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Steigung</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Untersetzung</translation>
    </message>
    <message>
        <source>电机启动速度</source>
        <translation>Motor-Startgeschwindigkeit</translation>
    </message>
    <message>
        <source>振镜加速度</source>
        <translation>Galvo-Beschleunigung</translation>
    </message>
    <message>
        <source>步进距离(mm)</source>
        <translation>Schrittweite (mm)</translation>
    </message>
    <message>
        <source>视觉批量打标，每次识别定位打标完成后,传输带要移动的距离</source>
        <translation>Vision-Serienmarkierung: Strecke, die das Band nach jedem Erkennen, Positionieren und Markieren fährt</translation>
    </message>
    <message>
        <source>防重码</source>
        <translation>Doppelcode-Schutz</translation>
    </message>
    <message>
        <source>1、该参数作用于传输带批量打标防重码功能,不用于改变传输带实际运行方向
2、需判断传输带当前运动走向，设置好导程参数并选择与传输带当前运动方向一致的选项</source>
        <translation>1. Wird vom Doppelcode-Schutz der Band-Serienmarkierung verwendet; ändert nicht die tatsächliche Laufrichtung des Bandes
2. Prüfen Sie, in welche Richtung das Band läuft, stellen Sie die Steigung ein und wählen Sie die passende Option</translation>
    </message>
    <message>
        <source>最小坐标</source>
        <translation>Minimale Koordinate</translation>
    </message>
    <message>
        <source>最大坐标</source>
        <translation>Maximale Koordinate</translation>
    </message>
    <message>
        <source>闲置电流</source>
        <translation>Ruhestrom</translation>
    </message>
    <message>
        <source>运行电流</source>
        <translation>Betriebsstrom</translation>
    </message>
    <message>
        <source>电机运行延时</source>
        <translation>Motor-Laufverzögerung</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Motorausrichtung</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Bewegen</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>导程校正计算</source>
        <translation>Steigungskorrektur</translation>
    </message>
</context>
<context>
    <name>AreaMirrorCorrect</name>
    <message>
        <source>蓝光</source>
        <translation>Blaulicht</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Faser</translation>
    </message>
    <message>
        <source>平面场镜</source>
        <translation>Planfeldobjektiv</translation>
    </message>
    <message>
        <source>内雕场镜</source>
        <translation>Innengravur-Objektiv</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>未使能</source>
        <translation>Nicht aktiviert</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>设备连接已断开，矫正参数保存失败，确认设备已连接再进行矫正!</source>
        <translation>Das Gerät ist getrennt, die Korrekturparameter wurden nicht gespeichert. Gerät verbinden und erneut korrigieren!</translation>
    </message>
    <message>
        <source>参数%1未被设备确认：%2</source>
        <translation>Parameter %1 wurde vom Gerät nicht bestätigt: %2</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>Der Laser ist nicht verbunden. Bitte prüfen und erneut versuchen!</translation>
    </message>
    <message>
        <source>场镜切换</source>
        <translation>Objektivwechsel</translation>
    </message>
    <message>
        <source>确定要切换到 %1 吗？</source>
        <translation>Zu %1 wechseln?</translation>
    </message>
    <message>
        <source>设置成功，切换到场镜1参数</source>
        <translation>Fertig, auf Parameter von Objektiv 1 umgeschaltet</translation>
    </message>
    <message>
        <source>设置成功，切换到场镜2参数</source>
        <translation>Fertig, auf Parameter von Objektiv 2 umgeschaltet</translation>
    </message>
    <message>
        <source>无法打开场镜文件进行读取!</source>
        <translation>Objektivdatei kann nicht zum Lesen geöffnet werden!</translation>
    </message>
    <message>
        <source>以下数值不合要求，未导入：
%1</source>
        <translation>Diese Werte sind ungültig und wurden nicht importiert:
%1</translation>
    </message>
    <message>
        <source>导入设置</source>
        <translation>Einstellungen importieren</translation>
    </message>
    <message>
        <source>配置文件 (*.ini)</source>
        <translation>Konfigurationsdateien (*.ini)</translation>
    </message>
    <message>
        <source>场镜矫正参数设置导入失败!</source>
        <translation>Import der Objektiv-Korrektureinstellungen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>校正文件已成功导入!</source>
        <translation>Die Korrekturdatei wurde importiert!</translation>
    </message>
    <message>
        <source>导出设置</source>
        <translation>Einstellungen exportieren</translation>
    </message>
    <message>
        <source>校正文件</source>
        <translation>Korrekturdatei</translation>
    </message>
    <message>
        <source>标定文件导出成功</source>
        <translation>Kalibrierdatei exportiert</translation>
    </message>
    <message>
        <source>无法打开场镜文件进行写入!</source>
        <translation>Objektivdatei kann nicht zum Schreiben geöffnet werden!</translation>
    </message>
    <message>
        <source>无法写入文件：
%1

原因：%2</source>
        <translation>Datei kann nicht geschrieben werden:
%1

Grund: %2</translation>
    </message>
    <message>
        <source>请先连接设备!</source>
        <translation>Bitte zuerst das Gerät verbinden!</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>配置文件 (*.cfg)</source>
        <translation>Konfigurationsdateien (*.cfg)</translation>
    </message>
    <message>
        <source>全局参数已导出到：
%1</source>
        <translation>Globale Parameter exportiert nach:
%1</translation>
    </message>
    <message>
        <source>无法打开文件：
%1

原因：%2</source>
        <translation>Datei kann nicht geöffnet werden:
%1

Grund: %2</translation>
    </message>
    <message>
        <source>将向设备写入%1个参数，设备中其余参数保持不变。是否继续？</source>
        <translation>%1 Parameter werden ins Gerät geschrieben; die übrigen Parameter bleiben unverändert. Fortfahren?</translation>
    </message>
    <message>
        <source>全局参数已导入!</source>
        <translation>Globale Parameter importiert!</translation>
    </message>
    <message>
        <source>红光横向方向校正比例</source>
        <translation>Rotlicht horizontaler Richtungskorrekturfaktor</translation>
    </message>
    <message>
        <source>红光纵向方向校正比例</source>
        <translation>Rotlicht vertikaler Richtungskorrekturfaktor</translation>
    </message>
    <message>
        <source>蓝光横向方向校正比例</source>
        <translation>Blaulicht horizontaler Richtungskorrekturfaktor</translation>
    </message>
    <message>
        <source>蓝光纵向方向校正比例</source>
        <translation>Blaulicht vertikaler Richtungskorrekturfaktor</translation>
    </message>
    <message>
        <source>指引光横向方向校正比例</source>
        <translation>Führungslicht horizontaler Richtungskorrekturfaktor</translation>
    </message>
    <message>
        <source>指引光纵向方向校正比例</source>
        <translation>Führungslicht vertikaler Richtungskorrekturfaktor</translation>
    </message>
    <message>
        <source>红光横向校正比例</source>
        <translation>Rotlicht horizontaler Korrekturfaktor</translation>
    </message>
    <message>
        <source>红光纵向校正比例</source>
        <translation>Rotlicht vertikaler Korrekturfaktor</translation>
    </message>
    <message>
        <source>蓝光横向校正比例</source>
        <translation>Blaulicht horizontaler Korrekturfaktor</translation>
    </message>
    <message>
        <source>蓝光纵向校正比例</source>
        <translation>Blaulicht vertikaler Korrekturfaktor</translation>
    </message>
    <message>
        <source>指引光光横向校正比例</source>
        <translation>Führungslicht horizontaler Korrekturfaktor</translation>
    </message>
    <message>
        <source>指引光纵向校正比例</source>
        <translation>Führungslicht vertikaler Korrekturfaktor</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message>
        <source>枕型</source>
        <translation>Kissen</translation>
    </message>
    <message>
        <source>梯形</source>
        <translation>Trapez</translation>
    </message>
    <message>
        <source>错切</source>
        <translation>Scherung</translation>
    </message>
    <message>
        <source>振镜工作焦距</source>
        <translation>Galvo-Arbeitsabstand</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Pulsbreite</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>出光时间</source>
        <translation>Emissionszeit</translation>
    </message>
    <message>
        <source>区域矫正</source>
        <translation>Bereichskorrektur</translation>
    </message>
    <message>
        <source> 区域</source>
        <translation> Bereich</translation>
    </message>
    <message>
        <source>场镜1</source>
        <translation>Objektiv 1</translation>
    </message>
    <message>
        <source>场镜2</source>
        <translation>Objektiv 2</translation>
    </message>
    <message>
        <source>使用校正文件</source>
        <translation>Korrekturdatei verwenden</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Visuelle Korrektur</translation>
    </message>
    <message>
        <source>XY交换</source>
        <translation>XY tauschen</translation>
    </message>
    <message>
        <source>X反向</source>
        <translation>X umgekehrt</translation>
    </message>
    <message>
        <source>Y反向</source>
        <translation>Y umgekehrt</translation>
    </message>
    <message>
        <source>指引光</source>
        <translation>Führungslicht</translation>
    </message>
    <message>
        <source> 测试</source>
        <translation> Test</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>连续打圆</source>
        <translation>Fortlaufende Kreise</translation>
    </message>
    <message>
        <source>光点</source>
        <translation>Lichtpunkt</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>振镜矫正</source>
        <translation>Galvo-Korrektur</translation>
    </message>
    <message>
        <source>相机</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>相机矫正</source>
        <translation>Kamerakorrektur</translation>
    </message>
    <message>
        <source>导入相机数据</source>
        <translation>Kameradaten importieren</translation>
    </message>
    <message>
        <source>导出相机数据</source>
        <translation>Kameradaten exportieren</translation>
    </message>
    <message>
        <source>全局参数</source>
        <translation>Globale Parameter</translation>
    </message>
</context>
<context>
    <name>CalMirrorRotia</name>
    <message>
        <source>理论值</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>实际值</source>
        <translation>Istwert</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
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
        <translation>USB-Verbindung unterbrochen</translation>
    </message>
    <message>
        <source>网络已断开</source>
        <translation>Netzwerk getrennt</translation>
    </message>
</context>
<context>
    <name>ConfirmedCommandQueue</name>
    <message>
        <source>设备未连接</source>
        <translation>Das Gerät ist nicht verbunden</translation>
    </message>
    <message>
        <source>设备连接已断开</source>
        <translation>Die Geräteverbindung wurde unterbrochen</translation>
    </message>
    <message>
        <source>设备无应答</source>
        <translation>Das Gerät antwortet nicht</translation>
    </message>
</context>
<context>
    <name>ConnectDevicesWidget</name>
    <message>
        <source>USB连接失败</source>
        <translation>USB-Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>未连接设备</source>
        <translation>Kein Gerät verbunden</translation>
    </message>
    <message>
        <source>设备连接方式：</source>
        <translation>Verbindung:</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>设备号：</source>
        <translation>Gerät:</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>连接设备</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>正在连接网络，请稍等...</source>
        <translation>Netzwerkverbindung wird hergestellt, bitte warten...</translation>
    </message>
    <message>
        <source>网络重连失败，请重试</source>
        <translation>Erneute Netzwerkverbindung fehlgeschlagen, bitte wiederholen</translation>
    </message>
    <message>
        <source>设备已连接</source>
        <translation>Gerät verbunden</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Netzwerkverbindung wird hergestellt, bitte warten...</translation>
    </message>
    <message>
        <source>找不到上一次连接的设备，请检查设备是否在线</source>
        <translation>Das zuletzt verwendete Gerät wurde nicht gefunden; prüfen Sie, ob es online ist</translation>
    </message>
    <message>
        <source>升级固件</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>所选固件与当前设备型号（%1）不匹配，确定要升级吗？</source>
        <translation>Die gewählte Firmware passt nicht zu diesem Gerät (%1). Trotzdem aktualisieren?</translation>
    </message>
    <message>
        <source>固件文件过大</source>
        <translation>Die Firmwaredatei ist zu groß</translation>
    </message>
    <message>
        <source>上一次数据仍在发送，请稍后再试</source>
        <translation>Die vorherigen Daten werden noch gesendet; bitte gleich erneut versuchen</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Senden der Daten fehlgeschlagen</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Laserdaten werden gesendet</translation>
    </message>
    <message>
        <source>数据过大，请减少标刻次数</source>
        <translation>Der Auftrag ist zu groß; verringern Sie die Anzahl der Durchgänge</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Netzwerk wird neu verbunden, bitte wiederholen</translation>
    </message>
    <message>
        <source>网络已断开，请重新连接</source>
        <translation>Netzwerk getrennt, bitte neu verbinden</translation>
    </message>
    <message>
        <source>USB连接已断开，请重新连接</source>
        <translation>USB getrennt, bitte neu verbinden</translation>
    </message>
    <message>
        <source>设备连接已断开，如需停止加工请按急停键</source>
        <translation>Das Gerät ist getrennt; zum Anhalten der Bearbeitung die Not-Aus-Taste drücken</translation>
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
        <translation>USB verbunden</translation>
    </message>
    <message>
        <source>状态：就绪</source>
        <translation>Status: bereit</translation>
    </message>
    <message>
        <source>状态：空闲</source>
        <translation>Status: Leerlauf</translation>
    </message>
    <message>
        <source>状态：走边框</source>
        <translation>Status: Rahmenfahrt</translation>
    </message>
    <message>
        <source>状态：加工中</source>
        <translation>Status: in Arbeit</translation>
    </message>
    <message>
        <source>状态：暂停</source>
        <translation>Status: pausiert</translation>
    </message>
    <message>
        <source>状态：报警</source>
        <translation>Status: Alarm</translation>
    </message>
    <message>
        <source>状态：报警（E%1）</source>
        <translation>Status: Alarm (E%1)</translation>
    </message>
    <message>
        <source>状态：加工完成</source>
        <translation>Status: fertig</translation>
    </message>
    <message>
        <source>未找到设备</source>
        <translation>Kein Gerät gefunden</translation>
    </message>
    <message>
        <source>数据通道连接失败（端口%1）</source>
        <translation>Datenkanal: Verbindung fehlgeschlagen (Port %1)</translation>
    </message>
    <message>
        <source>指令通道连接失败（端口%1）</source>
        <translation>Befehlskanal: Verbindung fehlgeschlagen (Port %1)</translation>
    </message>
    <message>
        <source>状态：未连接</source>
        <translation>Status: nicht verbunden</translation>
    </message>
    <message>
        <source>任务被拒绝：%1</source>
        <translation>Auftrag abgelehnt: %1</translation>
    </message>
</context>
<context>
    <name>CorrectionFiles</name>
    <message>
        <source>配置文件格式错误!</source>
        <translation>Formatfehler in der Konfigurationsdatei!</translation>
    </message>
    <message>
        <source>配置文件有错误!</source>
        <translation>Die Konfigurationsdatei enthält Fehler!</translation>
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
        <translation>Inhalt</translation>
    </message>
</context>
<context>
    <name>CustomListWidget</name>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>向上移动</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>移动到第一个</source>
        <translation>An den Anfang</translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>移动到最后一个</source>
        <translation>An das Ende</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>设置对象名称</source>
        <translation>Objektname</translation>
    </message>
    <message>
        <source>对象名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>The name was too long and was shortened to its first 1024 characters.</source>
        <translation>Der Name war zu lang und wurde auf seine ersten 1024 Zeichen gekürzt.</translation>
    </message>
</context>
<context>
    <name>CuttingLayerWidget</name>
    <message>
        <source>填充</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Lichtquelle</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Geschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>通过计数</source>
        <translation>Durchgangszähler</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>Max. Leistung (%)</translation>
    </message>
    <message>
        <source>Q脉冲宽度(ns)</source>
        <translation>Q-Pulsbreite (ns)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenz (kHz)</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>层</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>速度/功率</source>
        <translation>Geschwindigkeit/Leistung</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>红外调Q</source>
        <translation>IR Q-Switch</translation>
    </message>
    <message>
        <source>请先在图层列表中选中一个目标图层！</source>
        <translation>Bitte zuerst eine Zielebene in der Ebenenliste auswählen!</translation>
    </message>
    <message>
        <source>图层文件不存在！</source>
        <translation>Die Ebenendatei existiert nicht!</translation>
    </message>
    <message>
        <source>参数写入图层文件失败：%1</source>
        <translation>Parameter konnten nicht in die Ebenendatei geschrieben werden: %1</translation>
    </message>
    <message>
        <source>参数已成功分配到图层：%1</source>
        <translation>Parameter der Ebene zugewiesen: %1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Blaulicht</translation>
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
        <translation>Quelle 5</translation>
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
        <translation>Blaulicht</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Faser</translation>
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
        <translation>Quelle 5</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>切割设置编辑器</source>
        <translation>Schneideinstellungen</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Unidirektionale Schraffur</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Bidirektionale Schraffur</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Bogenschraffur</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Optimierte bidirektionale Schraffur</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Optimierte Bogenschraffur</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>(关)</source>
        <translation>(aus)</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Nach außen</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Nach innen</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Lichtquelle</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenz (kHz)</translation>
    </message>
    <message>
        <source>速度(毫米/秒)</source>
        <translation>Geschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>Max. Leistung (%)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Pulsbreite (ns)</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>切口偏移（毫米）</source>
        <translation>Schnittfugenversatz (mm)</translation>
    </message>
    <message>
        <source>（关）</source>
        <translation>(aus)</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Füllung aktivieren</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Einzug</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Füllmuster</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Linienfüllung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DateMappingTableWidget</name>
    <message>
        <source>自定义对应映射表</source>
        <translation>Eigene Datumsnamen</translation>
    </message>
    <message>
        <source>年-自定义</source>
        <translation>Jahr - benutzerdefiniert</translation>
    </message>
    <message>
        <source>月-自定义</source>
        <translation>Monat - benutzerdefiniert</translation>
    </message>
    <message>
        <source>日-自定义</source>
        <translation>Tag - benutzerdefiniert</translation>
    </message>
    <message>
        <source>小时-自定义</source>
        <translation>Stunde - benutzerdefiniert</translation>
    </message>
    <message>
        <source>分钟-自定义</source>
        <translation>Minute - benutzerdefiniert</translation>
    </message>
    <message>
        <source>秒-自定义</source>
        <translation>Sekunde - benutzerdefiniert</translation>
    </message>
    <message>
        <source>星期(x)-自定义</source>
        <translation>Wochentag - benutzerdefiniert</translation>
    </message>
    <message>
        <source>修改对应值</source>
        <translation>Namen ändern</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>周一</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>So</translation>
    </message>
</context>
<context>
    <name>DeviceInformationWidget</name>
    <message>
        <source>设备配置</source>
        <translation>Gerätekonfiguration</translation>
    </message>
    <message>
        <source>Z轴</source>
        <translation>Z-Achse</translation>
    </message>
    <message>
        <source>滚轴</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>夹爪</source>
        <translation>Spannfutter</translation>
    </message>
    <message>
        <source>扩幅</source>
        <translation>Breitformat</translation>
    </message>
    <message>
        <source>视觉</source>
        <translation>Vision</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>设备未连接，设置未发送</source>
        <translation>Gerät nicht verbunden; die Einstellung wurde nicht gesendet</translation>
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
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>设备未连接，设置未发送</source>
        <translation>Gerät nicht verbunden; die Einstellung wurde nicht gesendet</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设备未连接，无法停止</source>
        <translation>Gerät nicht verbunden; der Stopp konnte nicht gesendet werden</translation>
    </message>
</context>
<context>
    <name>DeviceValueRefusal</name>
    <message>
        <source>%1，未发送到设备</source>
        <translation>%1; nicht an die Karte gesendet</translation>
    </message>
    <message>
        <source>输入无效</source>
        <translation>Ungültige Eingabe</translation>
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
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>&lt;p&gt;1&lt;/p&gt;</source>
        <translation>&lt;p&gt;1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>Zustimmen</translation>
    </message>
</context>
<context>
    <name>DrawToolBar</name>
    <message>
        <source>选择</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>抓取</source>
        <translation>Greifen</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>绘画</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>浮雕</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR</translation>
    </message>
    <message>
        <source>素材</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>延时器</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>3DMark</source>
        <translation>3D-Markierung</translation>
    </message>
    <message>
        <source>打彩</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polylinie</translation>
    </message>
    <message>
        <source>贝塞尔曲线</source>
        <translation>Bézierkurve</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Abgerundetes Rechteck</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>五边形</source>
        <translation>Fünfeck</translation>
    </message>
    <message>
        <source>六边形</source>
        <translation>Sechseck</translation>
    </message>
    <message>
        <source>灰度图</source>
        <translation>Graustufenbild</translation>
    </message>
    <message>
        <source>3D图</source>
        <translation>3D-Bild</translation>
    </message>
    <message>
        <source>打开图片</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>*.jpg *.png *.bmp</source>
        <translation>*.jpg *.png *.bmp</translation>
    </message>
    <message>
        <source>滚轴标刻</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>夹爪标刻</source>
        <translation>Spannfutter</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Breitformat</translation>
    </message>
    <message>
        <source>输入文件不存在: %1</source>
        <translation>Eingabedatei existiert nicht: %1</translation>
    </message>
    <message>
        <source>找不到 Ghostscript: %1</source>
        <translation>Ghostscript nicht gefunden: %1</translation>
    </message>
    <message>
        <source>找不到 pdf2svg: %1</source>
        <translation>pdf2svg nicht gefunden: %1</translation>
    </message>
    <message>
        <source>无法创建临时 PDF 文件</source>
        <translation>Temporäre PDF-Datei kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>无法打开源文件: %1 (错误: %2)</source>
        <translation>Quelldatei kann nicht geöffnet werden: %1 (Fehler: %2)</translation>
    </message>
    <message>
        <source>无法创建目标文件: %1 (错误: %2)</source>
        <translation>Zieldatei kann nicht erstellt werden: %1 (Fehler: %2)</translation>
    </message>
    <message>
        <source>Ghostscript 转换失败: %1</source>
        <translation>Ghostscript-Konvertierung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>pdf2svg 转换失败: %1</source>
        <translation>pdf2svg-Konvertierung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>生成的 SVG 文件无效或为空</source>
        <translation>Die erzeugte SVG-Datei ist ungültig oder leer</translation>
    </message>
    <message>
        <source>无法打开 SVG 文件: %1</source>
        <translation>SVG-Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>SVG 中没有找到路径数据</source>
        <translation>Keine Pfaddaten in der SVG gefunden</translation>
    </message>
    <message>
        <source>另一个转换正在进行</source>
        <translation>Eine andere Konvertierung läuft</translation>
    </message>
    <message>
        <source>正在转换...</source>
        <translation>Konvertierung...</translation>
    </message>
</context>
<context>
    <name>ElementFileReader</name>
    <message>
        <source>文件大于64 MiB，未读取</source>
        <translation>Die Datei ist größer als 64 MiB und wurde nicht gelesen</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>Die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>不支持的编码：GBK</source>
        <translation>Nicht unterstützte Kodierung: GBK</translation>
    </message>
    <message>
        <source>文件超过一百万个单元格，未读取</source>
        <translation>Die Datei enthält mehr als eine Million Zellen und wurde nicht gelesen</translation>
    </message>
    <message>
        <source>无法读取表格：%1</source>
        <translation>Die Arbeitsmappe kann nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>Engrave3DJob</name>
    <message>
        <source>未连接设备</source>
        <translation>Kein Gerät verbunden</translation>
    </message>
    <message>
        <source>模型尺寸为0，无法预览</source>
        <translation>Das Modell hat keine Größe; keine Vorschau möglich</translation>
    </message>
    <message>
        <source>正在提取轮廓</source>
        <translation>Konturen werden extrahiert</translation>
    </message>
    <message>
        <source>模型切片没有得到任何层，无法生成激光数据</source>
        <translation>Das Slicen des Modells ergab keine Ebenen; es können keine Laserdaten erzeugt werden</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Laserdaten werden erzeugt</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Laserdaten werden gesendet</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Senden der Daten fehlgeschlagen</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Netzwerkverbindung wird hergestellt, bitte warten...</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Erneute Netzwerkverbindung fehlgeschlagen, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>3D模型已放到画布上：中心在 X %1、Y %2 mm（内雕偏移），位于其他对象之上并被选中。</source>
        <translation>Das 3D-Modell liegt auf der Zeichenfläche: zentriert bei X %1, Y %2 mm (der Gravurversatz), über den anderen Objekten und ausgewählt.</translation>
    </message>
    <message>
        <source>模型（%1 × %2 × %3 mm）超出水晶（%4 × %5 × %6 mm），超出的部分会刻在水晶之外。仍要标刻吗？</source>
        <translation>Das Modell (%1 × %2 × %3 mm) ist größer als der Kristall (%4 × %5 × %6 mm): Was übersteht, würde außerhalb des Kristalls graviert. Trotzdem markieren?</translation>
    </message>
</context>
<context>
    <name>ExportMaterialTestingWidget</name>
    <message>
        <source>全选</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>Keine auswählen</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>导出材料测试预设</source>
        <translation>Materialtest-Vorlagen exportieren</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>导入材料测试预设</source>
        <translation>Materialtest-Vorlagen importieren</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>以下预设无法写入：%1</source>
        <translation>Diese Vorlagen konnten nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>无法写入文件：%1</source>
        <translation>Die Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>导出预设文件</source>
        <translation>Vorlagendatei exportieren</translation>
    </message>
    <message>
        <source>OTMT 文件 (*.otmt)</source>
        <translation>OTMT-Dateien (*.otmt)</translation>
    </message>
</context>
<context>
    <name>FillWidget</name>
    <message>
        <source>单向填充</source>
        <translation>Unidirektionale Schraffur</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Bidirektionale Schraffur</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Bogenschraffur</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Optimierte bidirektionale Schraffur</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Optimierte Bogenschraffur</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Füllung aktivieren</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Linienfüllung</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Einzug</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Schraffurmuster</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Breitformat</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>填充线间距不能为 0 或负数！</source>
        <translation>Der Schraffurlinienabstand darf nicht 0 oder negativ sein!</translation>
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
        <translation>Name:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GeneralTitleWidget</name>
    <message>
        <source>最小化</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximieren</translation>
    </message>
</context>
<context>
    <name>GrabPlateWidget</name>
    <message>
        <source>夹爪</source>
        <translation>Spannfutter</translation>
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
        <translation>Version</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Modell</translation>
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
        <translation>Hardwareversion</translation>
    </message>
    <message>
        <source>内核版本</source>
        <translation>Kernel-Version</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>固件版本</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>双击显示SN条形码</source>
        <translation>Doppelklick zeigt den SN-Barcode</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWindow</name>
    <message>
        <source>图像预览</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source>打开相机</source>
        <translation>Kamera öffnen</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>ImgRCLibrary</name>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>选择素材文件</source>
        <translation>Bibliotheksdatei wählen</translation>
    </message>
    <message>
        <source>支持文件(*.jpg *.jpeg *.png *.bmp *.gif *.dxf *.cad *.svg *.plt *.ai *.nc)</source>
        <translation>Unterstützte Dateien(*.jpg *.jpeg *.png *.bmp *.gif *.dxf *.cad *.svg *.plt *.ai *.nc)</translation>
    </message>
    <message>
        <source>选择图片库文件夹</source>
        <translation>Bibliotheksordner wählen</translation>
    </message>
    <message>
        <source>从列表移除</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
</context>
<context>
    <name>ItemArrayDialog</name>
    <message>
        <source>阵列</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>操作精度(mm)</source>
        <translation>Schrittgenauigkeit (mm)</translation>
    </message>
    <message>
        <source>列数</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>中心列距(mm)</source>
        <translation>Spaltenabstand (mm)</translation>
    </message>
    <message>
        <source>中心行距(mm)</source>
        <translation>Zeilenabstand (mm)</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>偏移X(mm)</source>
        <translation>Versatz X (mm)</translation>
    </message>
    <message>
        <source>偏移Y(mm)</source>
        <translation>Versatz Y (mm)</translation>
    </message>
    <message>
        <source>红光指引</source>
        <translation>Rotlicht-Führung</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>阵列数量不能超过 %1 个！</source>
        <translation>Ein Array darf höchstens %1 Kopien enthalten!</translation>
    </message>
</context>
<context>
    <name>LaserProgressDialog</name>
    <message>
        <source>正在处理中...</source>
        <translation>Verarbeitung...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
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
        <translation>Quelle</translation>
    </message>
    <message>
        <source>指引速度(mm/s)</source>
        <translation>Führungsgeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>喷码速度(mm/s)</source>
        <translation>Codiergeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>跳转速度(mm/s)</source>
        <translation>Sprunggeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Leistung (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenz (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Pulsbreite (ns)</translation>
    </message>
    <message>
        <source>跳转延时(μs)</source>
        <translation>Sprungverzögerung (μs)</translation>
    </message>
    <message>
        <source>打点延时(μs)</source>
        <translation>Punktverzögerung (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Eckverzögerung (μs)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Laser-Ein-Verzögerung (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Laser-Aus-Verzögerung (μs)</translation>
    </message>
    <message>
        <source>光源5</source>
        <translation>Quelle 5</translation>
    </message>
    <message>
        <source>激光参数默认</source>
        <translation>Standard-Laserparameter</translation>
    </message>
    <message>
        <source>功率映射</source>
        <translation>Leistungszuordnung</translation>
    </message>
    <message>
        <source>预电离</source>
        <translation>Vorionisierung</translation>
    </message>
    <message>
        <source>预电离频率</source>
        <translation>Vorionisierungsfrequenz</translation>
    </message>
    <message>
        <source>预电离功率</source>
        <translation>Vorionisierungsleistung</translation>
    </message>
    <message>
        <source>红光控制输出</source>
        <translation>Rotlicht-Ausgänge</translation>
    </message>
    <message>
        <source>指引红光(RL1)常出光</source>
        <translation>Führungs-Rotlicht (RL1) dauernd ein</translation>
    </message>
    <message>
        <source>对焦红光(RL2)常出光</source>
        <translation>Fokus-Rotlicht (RL2) dauernd ein</translation>
    </message>
    <message>
        <source>UV参数</source>
        <translation>UV-Parameter</translation>
    </message>
    <message>
        <source>PWM反相</source>
        <translation>PWM invertiert</translation>
    </message>
    <message>
        <source>GATE反相</source>
        <translation>GATE invertiert</translation>
    </message>
    <message>
        <source>MOPA参数</source>
        <translation>MOPA-Parameter</translation>
    </message>
    <message>
        <source>Mo延时时间(ms)</source>
        <translation>MO-Verzögerung (ms)</translation>
    </message>
    <message>
        <source>功率锁存延时时间(μs)</source>
        <translation>Leistungs-Latch-Verzögerung (μs)</translation>
    </message>
    <message>
        <source>脉宽频率参数表</source>
        <translation>Pulsbreiten- und Frequenztabelle</translation>
    </message>
    <message>
        <source>激光器状态输入</source>
        <translation>Laserstatus-Eingang</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>S1反相</source>
        <translation>S1 invertiert</translation>
    </message>
    <message>
        <source>S2反相</source>
        <translation>S2 invertiert</translation>
    </message>
    <message>
        <source>激光光源0</source>
        <translation>Laserquelle 0</translation>
    </message>
    <message>
        <source>激光光源1</source>
        <translation>Laserquelle 1</translation>
    </message>
    <message>
        <source>指引光</source>
        <translation>Führungslicht</translation>
    </message>
</context>
<context>
    <name>ListItemDelegate</name>
    <message>
        <source>蓝光</source>
        <translation>Blaulicht</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Rotlicht</translation>
    </message>
    <message>
        <source>红光/蓝光</source>
        <translation>Rot-/Blaulicht</translation>
    </message>
</context>
<context>
    <name>LogHandlerPrivate</name>
    <message>
        <source>导出当天日志</source>
        <translation>Heutiges Protokoll exportieren</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>日志导出失败：%1</source>
        <translation>Protokollexport fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>当天日志文件不存在：%1</source>
        <translation>Heutige Protokolldatei existiert nicht: %1</translation>
    </message>
    <message>
        <source>无法读取源日志 %1：%2</source>
        <translation>Quellprotokoll %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>目标不是普通文件：%1</source>
        <translation>Das Ziel ist keine normale Datei: %1</translation>
    </message>
    <message>
        <source>无法创建目标文件 %1：%2</source>
        <translation>Zieldatei %1 kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>写入目标文件 %1 失败（%2/%3 字节）：%4</source>
        <translation>Schreiben der Zieldatei %1 fehlgeschlagen (%2/%3 Byte): %4</translation>
    </message>
    <message>
        <source>无法保存目标文件 %1：%2</source>
        <translation>Zieldatei %1 kann nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>MacBookmark</name>
    <message>
        <source>选择工程文件夹</source>
        <translation>Projektordner wählen</translation>
    </message>
    <message>
        <source>请选择用来存放工程文件的文件夹（只需一次）</source>
        <translation>Wählen Sie den Ordner für Ihre Projektdateien (nur einmal)</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Auswahl</translation>
    </message>
</context>
<context>
    <name>MarerialCutPreviewWindow</name>
    <message>
        <source>预览</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>间隔</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Q脉冲宽度</source>
        <translation>Q-Pulsbreite</translation>
    </message>
    <message>
        <source>Speed: %1 毫米/秒</source>
        <translation>Geschwindigkeit: %1 mm/s</translation>
    </message>
    <message>
        <source>Frequency: %1 kHz</source>
        <translation>Frequenz: %1 kHz</translation>
    </message>
    <message>
        <source>Pulse: %1 ns</source>
        <translation>Puls: %1 ns</translation>
    </message>
</context>
<context>
    <name>MarkColoursAdvanceWidget</name>
    <message>
        <source>文件过大（超过16 MiB）</source>
        <translation>Die Datei ist größer als 16 MiB</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>颜色色号：</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>修改颜色色号</source>
        <translation>Farbe ändern</translation>
    </message>
    <message>
        <source>修改色号名称</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>修改标刻参数</source>
        <translation>Markierparameter</translation>
    </message>
    <message>
        <source>修改填充参数</source>
        <translation>Füllparameter</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>导入配置文件</source>
        <translation>Tabelle importieren</translation>
    </message>
    <message>
        <source>导出配置文件</source>
        <translation>Tabelle exportieren</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>无法写入配置文件：%1</source>
        <translation>Die Farbtabelle konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>新颜色%1</source>
        <translation>Neue Farbe %1</translation>
    </message>
    <message>
        <source>请先选择一个颜色项</source>
        <translation>Bitte zuerst eine Farbe auswählen</translation>
    </message>
    <message>
        <source>选中的项无效</source>
        <translation>Das gewählte Element ist ungültig</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>设置颜色名称</source>
        <translation>Farbname</translation>
    </message>
    <message>
        <source>颜色名称</source>
        <translation>Farbname</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>请先选择要删除的颜色项</source>
        <translation>Bitte zuerst die zu löschenden Farben auswählen</translation>
    </message>
    <message>
        <source>确定要删除颜色&quot;%1&quot;吗？此操作不可撤销。</source>
        <translation>Farbe „%1“ löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>确定要删除当前选中的颜色吗？此操作不可撤销。</source>
        <translation>Gewählte Farbe löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>确定要删除选中的 %1 个颜色吗？此操作不可撤销。</source>
        <translation>Die %1 gewählten Farben löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>导入色号配置</source>
        <translation>Farbtabelle importieren</translation>
    </message>
    <message>
        <source>配置文件 (*.ini)</source>
        <translation>Einstellungsdateien (*.ini)</translation>
    </message>
    <message>
        <source>确认导入</source>
        <translation>Import bestätigen</translation>
    </message>
    <message>
        <source>导入新配置将覆盖当前所有色号设置。
此操作不可撤销，确定继续吗？</source>
        <translation>Der Import ersetzt alle aktuellen Farbeinstellungen.
Dies kann nicht rückgängig gemacht werden. Fortfahren?</translation>
    </message>
    <message>
        <source>确定导入</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>选中的文件无效。</source>
        <translation>Die gewählte Datei ist ungültig.</translation>
    </message>
    <message>
        <source>无法创建配置目录。</source>
        <translation>Der Einstellungsordner konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>无法读取源文件：%1</source>
        <translation>Die Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>导入文件过大（超过16 MiB），已拒绝导入。</source>
        <translation>Die Datei ist größer als 16 MiB und wurde nicht importiert.</translation>
    </message>
    <message>
        <source>配置文件导入成功！界面已刷新。</source>
        <translation>Die Farbtabelle wurde importiert.</translation>
    </message>
    <message>
        <source>导出色号配置</source>
        <translation>Farbtabelle exportieren</translation>
    </message>
    <message>
        <source>未找到当前配置文件，无法导出。</source>
        <translation>Es gibt keine Farbtabelle zum Exportieren.</translation>
    </message>
    <message>
        <source>导出失败，请检查目标路径是否有权限。</source>
        <translation>Export fehlgeschlagen. Bitte die Berechtigungen des Zielordners prüfen.</translation>
    </message>
    <message>
        <source>配置文件已成功导出！</source>
        <translation>Die Farbtabelle wurde exportiert.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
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
        <translation>Gelb</translation>
    </message>
    <message>
        <source>青蓝色</source>
        <translation>Cyanblau</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>浅黄绿色</source>
        <translation>Helles Gelbgrün</translation>
    </message>
    <message>
        <source>渐变粉</source>
        <translation>Verlaufsrosa</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>粉褐色</source>
        <translation>Rosabraun</translation>
    </message>
    <message>
        <source>橙白色</source>
        <translation>Orangeweiß</translation>
    </message>
    <message>
        <source>打彩图预览</source>
        <translation>Farbbildvorschau</translation>
    </message>
    <message>
        <source>未检测到轮廓</source>
        <translation>Keine Konturen gefunden</translation>
    </message>
    <message>
        <source>融合度已改变，原色号不再适用，已重新自动配色</source>
        <translation>Der Verschmelzungsgrad hat sich geändert: Die gespeicherten Farbnummern gelten nicht mehr, die Konturen wurden neu eingefärbt</translation>
    </message>
    <message>
        <source>设置色号</source>
        <translation>Farbnummer</translation>
    </message>
    <message>
        <source>显示所有轮廓号</source>
        <translation>Alle Nummern</translation>
    </message>
    <message>
        <source>只显示选中轮廓号</source>
        <translation>Nur gewählte Nummern</translation>
    </message>
    <message>
        <source>专注模式</source>
        <translation>Fokusmodus</translation>
    </message>
    <message>
        <source>设置编号颜色</source>
        <translation>Nummernfarbe</translation>
    </message>
    <message>
        <source>设置高亮轮廓颜色</source>
        <translation>Hervorhebungsfarbe</translation>
    </message>
    <message>
        <source>删除轮廓</source>
        <translation>Konturen löschen</translation>
    </message>
    <message>
        <source>重新自动配色</source>
        <translation>Automatisch neu einfärben</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>提取轮廓</source>
        <translation>Kontur extrahieren</translation>
    </message>
    <message>
        <source>正在处理中...</source>
        <translation>Verarbeitung...</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>图像为空，无法显示</source>
        <translation>Das Bild ist leer und kann nicht angezeigt werden</translation>
    </message>
    <message>
        <source>轮廓%1</source>
        <translation>Kontur %1</translation>
    </message>
    <message>
        <source>自动配色</source>
        <translation>Automatische Farbzuweisung</translation>
    </message>
    <message>
        <source>无对应色组名</source>
        <translation>Kein passender Farbgruppenname</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>确定要删除当前选中的轮廓吗？此操作不可撤销。</source>
        <translation>Gewählte Konturen löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>当前没有可重新配色的轮廓</source>
        <translation>Keine Konturen zum Umfärben vorhanden</translation>
    </message>
    <message>
        <source>这将重置所有轮廓的色号配置，并根据图像颜色重新自动分配。
确定要继续吗？</source>
        <translation>Dadurch werden die Farbnummern aller Konturen zurückgesetzt und anhand der Bildfarben neu zugewiesen.
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>确定重新配色</source>
        <translation>Neu einfärben</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>正在提取轮廓，请等待完成后再关闭窗口!</source>
        <translation>Konturen werden extrahiert. Bitte bis zum Abschluss warten, bevor Sie das Fenster schließen!</translation>
    </message>
    <message>
        <source>选择笔号颜色</source>
        <translation>Stiftfarbe wählen</translation>
    </message>
    <message>
        <source>选择高亮颜色</source>
        <translation>Hervorhebungsfarbe wählen</translation>
    </message>
    <message>
        <source>轮廓号：</source>
        <translation>Konturnummer:</translation>
    </message>
    <message>
        <source>当前色组名：</source>
        <translation>Aktuelle Farbgruppe:</translation>
    </message>
    <message>
        <source>色组号:</source>
        <translation>Farbgruppe:</translation>
    </message>
    <message>
        <source>色组号：</source>
        <translation>Farbgruppe:</translation>
    </message>
    <message>
        <source>色组名：</source>
        <translation>Farbgruppenname:</translation>
    </message>
    <message>
        <source>清除当前色号</source>
        <translation>Aktuelle Farbnummer löschen</translation>
    </message>
    <message>
        <source>设置高亮轮廓粗细</source>
        <translation>Hervorhebungsbreite</translation>
    </message>
</context>
<context>
    <name>MarkSettingsWidget</name>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>Verwendet</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Nicht verwendet</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>Der Laser ist nicht verbunden. Bitte prüfen und erneut versuchen!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>标刻设置</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>标刻模式</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>平面标刻</source>
        <translation>Flach</translation>
    </message>
    <message>
        <source>滚轴标刻</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>夹爪标刻</source>
        <translation>Spannfutter</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Breitformat</translation>
    </message>
    <message>
        <source>直径：</source>
        <translation>Durchmesser:</translation>
    </message>
    <message>
        <source>图层</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>是否加工</source>
        <translation>Verarbeiten</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Initialisieren</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Pulsbreite</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenz (kHz)</translation>
    </message>
    <message>
        <source>功率%</source>
        <translation>Leistung %</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Geschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>电机速度</source>
        <translation>Motorgeschwindigkeit</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>当前进度</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>选择加工</source>
        <translation>Nur Auswahl</translation>
    </message>
    <message>
        <source>连续加工</source>
        <translation>Fortlaufend</translation>
    </message>
    <message>
        <source>关闭背景图</source>
        <translation>Bild ausblenden</translation>
    </message>
    <message>
        <source>指示轮廓</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>自动对焦：</source>
        <translation>Autofokus:</translation>
    </message>
    <message>
        <source>批量填充:</source>
        <translation>Serienfüllung:</translation>
    </message>
    <message>
        <source>打开相机</source>
        <translation>Kamera öffnen</translation>
    </message>
    <message>
        <source>设置模版</source>
        <translation>Vorlage festlegen</translation>
    </message>
    <message>
        <source>关闭相机</source>
        <translation>Kamera schließen</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>批量填充</source>
        <translation>Serienfüllung</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>当前激光器处于报警状态</source>
        <translation>Der Laser befindet sich im Alarmzustand</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Laserdaten werden erzeugt</translation>
    </message>
    <message>
        <source>当前发送进度</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>沒有对象可以进行预览</source>
        <translation>Keine Objekte für die Vorschau</translation>
    </message>
    <message>
        <source>沒有对象进行加工</source>
        <translation>Keine Objekte zum Markieren</translation>
    </message>
    <message>
        <source>彩图轮廓生成失败，无法生成加工数据</source>
        <translation>Die Konturen des Farbbilds konnten nicht erzeugt werden: keine Auftragsdaten erzeugt</translation>
    </message>
    <message>
        <source>正在标刻中...</source>
        <translation>Markieren...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Vorschau läuft</translation>
    </message>
    <message>
        <source>当前生成进度</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>没有生成加工数据</source>
        <translation>Es wurden keine Auftragsdaten erzeugt</translation>
    </message>
    <message>
        <source>打标数据已发送</source>
        <translation>Markierdaten gesendet</translation>
    </message>
    <message>
        <source>红光数据已发送</source>
        <translation>Vorschaudaten gesendet</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Faser</translation>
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
        <translation>Quelle 5</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>厚度：</source>
        <translation>Dicke:</translation>
    </message>
</context>
<context>
    <name>MarkTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>打标</source>
        <translation>Markieren</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>预估时间：</source>
        <translation>Geschätzte Zeit:</translation>
    </message>
    <message>
        <source>计时时间：</source>
        <translation>Verstrichene Zeit:</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>Serienmarkierung</translation>
    </message>
</context>
<context>
    <name>MatchManage</name>
    <message>
        <source>流水线移动中...</source>
        <translation>Förderband fährt...</translation>
    </message>
    <message>
        <source>视觉定位中...</source>
        <translation>Visuelle Positionierung...</translation>
    </message>
    <message>
        <source>激光标刻中...</source>
        <translation>Lasermarkierung...</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>平面标刻</source>
        <translation>Flach</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>无法打开文件进行追加写入!</source>
        <translation>Datei kann nicht zum Anhängen geöffnet werden!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>模版的对象参数与画布对象不一致，请重新训练或保存模版</source>
        <translation>Die Objektdaten der Vorlage stimmen nicht mit den Objekten der Arbeitsfläche überein; Vorlage neu trainieren oder speichern</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>Der Laser ist nicht verbunden, bitte prüfen und erneut versuchen!</translation>
    </message>
</context>
<context>
    <name>MaterialDepotWidget</name>
    <message>
        <source>Material Library (*.cot)</source>
        <translation>Materialbibliothek (*.cot)</translation>
    </message>
    <message>
        <source>材料库</source>
        <translation>Materialbibliothek</translation>
    </message>
    <message>
        <source>选择库</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>取消加载</source>
        <translation>Entladen</translation>
    </message>
    <message>
        <source>管理库</source>
        <translation>Bibliothek verwalten</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>从层
新建</source>
        <translation>Neu aus
Ebene</translation>
    </message>
    <message>
        <source>编辑参数</source>
        <translation>Parameter bearbeiten</translation>
    </message>
    <message>
        <source>编辑描述</source>
        <translation>Beschreibung bearbeiten</translation>
    </message>
    <message>
        <source>对象参数导入</source>
        <translation>Objektparameter übernehmen</translation>
    </message>
    <message>
        <source>重复</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>材料名称</source>
        <translation>Materialname</translation>
    </message>
    <message>
        <source>厚度</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>无厚度</source>
        <translation>Keine Dicke</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>加载库</source>
        <translation>Bibliothek laden</translation>
    </message>
    <message>
        <source>保存库</source>
        <translation>Bibliothek speichern</translation>
    </message>
    <message>
        <source>将库另存为</source>
        <translation>Bibliothek speichern unter</translation>
    </message>
    <message>
        <source>新建库</source>
        <translation>Neue Bibliothek</translation>
    </message>
    <message>
        <source>合并库</source>
        <translation>Bibliotheken zusammenführen</translation>
    </message>
    <message>
        <source>保存更改</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>当前有未保存的更改，是否保存为库文件？</source>
        <translation>Es gibt ungespeicherte Änderungen. Als Bibliotheksdatei speichern?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation>Die Datei konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>库加载失败</source>
        <translation>Laden der Bibliothek fehlgeschlagen</translation>
    </message>
    <message>
        <source>库加载失败: %1
是否取消链接该库？</source>
        <translation>Laden der Bibliothek fehlgeschlagen: %1
Verknüpfung dieser Bibliothek aufheben?</translation>
    </message>
    <message>
        <source>取消链接库</source>
        <translation>Verknüpfung aufheben</translation>
    </message>
    <message>
        <source>默认项无法重命名！</source>
        <translation>Der Standardeintrag kann nicht umbenannt werden!</translation>
    </message>
    <message>
        <source>文件缺失，无法重命名！</source>
        <translation>Die Datei fehlt und kann nicht umbenannt werden!</translation>
    </message>
    <message>
        <source>名称不能为空！</source>
        <translation>Der Name darf nicht leer sein!</translation>
    </message>
    <message>
        <source>不能使用该名称！</source>
        <translation>Dieser Name kann nicht verwendet werden!</translation>
    </message>
    <message>
        <source>名称已存在</source>
        <translation>Name vorhanden</translation>
    </message>
    <message>
        <source>该名称已存在，是否覆盖其内容？</source>
        <translation>Dieser Name existiert bereits. Inhalt überschreiben?</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>操作失败！请检查文件是否被占用。</source>
        <translation>Vorgang fehlgeschlagen! Prüfen Sie, ob die Datei verwendet wird.</translation>
    </message>
    <message>
        <source>文件重命名失败！请检查文件是否被占用。</source>
        <translation>Die Datei konnte nicht umbenannt werden! Prüfen Sie, ob sie verwendet wird.</translation>
    </message>
    <message>
        <source>当前未选中任何库！</source>
        <translation>Keine Bibliothek ausgewählt!</translation>
    </message>
    <message>
        <source>确认移除</source>
        <translation>Entfernen bestätigen</translation>
    </message>
    <message>
        <source>取消加载的库不再由任何设备使用。
您要将其从列表中移除吗？</source>
        <translation>Eine entladene Bibliothek wird von keinem Gerät mehr verwendet.
Aus der Liste entfernen?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>选择的文件不存在！</source>
        <translation>Die gewählte Datei existiert nicht!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>无法保存到库文件：
%1

可能原因：文件被占用或无写入权限。</source>
        <translation>Speichern in die Bibliotheksdatei nicht möglich:
%1

Mögliche Ursache: Die Datei wird verwendet oder ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>未命名库</source>
        <translation>Unbenannte Bibliothek</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Gespeichert!</translation>
    </message>
    <message>
        <source>当前库中有未保存的内容，是否先保存？</source>
        <translation>Die aktuelle Bibliothek enthält ungespeicherte Inhalte. Zuerst speichern?</translation>
    </message>
    <message>
        <source>请先加载一个有效的库作为基准！</source>
        <translation>Laden Sie zuerst eine gültige Bibliothek als Basis!</translation>
    </message>
    <message>
        <source>选择要合并的库</source>
        <translation>Zusammenzuführende Bibliothek wählen</translation>
    </message>
    <message>
        <source>库合并成功，并已自动加载！</source>
        <translation>Bibliotheken zusammengeführt und geladen!</translation>
    </message>
    <message>
        <source>请先选择一个描述项！</source>
        <translation>Wählen Sie zuerst eine Beschreibung!</translation>
    </message>
    <message>
        <source>请补全内容：材料名称不能为空！</source>
        <translation>Unvollständig: Der Materialname darf nicht leer sein!</translation>
    </message>
    <message>
        <source>请补全内容：标题不能为空！</source>
        <translation>Unvollständig: Der Titel darf nicht leer sein!</translation>
    </message>
    <message>
        <source>请补全内容：描述不能为空！</source>
        <translation>Unvollständig: Die Beschreibung darf nicht leer sein!</translation>
    </message>
    <message>
        <source>该配置已存在，无需重复添加！</source>
        <translation>Dieser Eintrag existiert bereits und wird nicht erneut hinzugefügt!</translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行删除！</source>
        <translation>Wählen Sie eine Beschreibung (Unterelement zweiter Ebene) zum Löschen!</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>确定要删除该描述项吗？</source>
        <translation>Diese Beschreibung löschen?</translation>
    </message>
    <message>
        <source>请选择具体的描述项进行导入！</source>
        <translation>Wählen Sie eine Beschreibung zum Importieren!</translation>
    </message>
    <message>
        <source>该配置项没有可分配的参数！</source>
        <translation>Dieser Eintrag hat keine zuweisbaren Parameter!</translation>
    </message>
    <message>
        <source>请先选中视图中的一个对象！</source>
        <translation>Wählen Sie zuerst ein Objekt in der Ansicht!</translation>
    </message>
    <message>
        <source>请先选择材料库中的一个描述项！</source>
        <translation>Wählen Sie zuerst eine Beschreibung der Materialbibliothek!</translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行参数导入！</source>
        <translation>Wählen Sie eine Beschreibung (Unterelement zweiter Ebene), in die die Parameter übernommen werden!</translation>
    </message>
    <message>
        <source>对象参数已成功导入到当前选中项！</source>
        <translation>Die Objektparameter wurden in den gewählten Eintrag übernommen!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>库文件过大</source>
        <translation>Die Bibliotheksdatei ist zu groß</translation>
    </message>
    <message>
        <source>库文件无法读取</source>
        <translation>Die Bibliotheksdatei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>不是材料库文件</source>
        <translation>Keine Materialbibliotheksdatei</translation>
    </message>
    <message>
        <source>库文件条目数量异常</source>
        <translation>Die Bibliotheksdatei gibt eine unplausible Anzahl von Einträgen an</translation>
    </message>
    <message>
        <source>&lt;无库&gt;</source>
        <translation>&lt;Keine Bibliothek&gt;</translation>
    </message>
    <message>
        <source>(文件缺失)</source>
        <translation>(Datei fehlt)</translation>
    </message>
</context>
<context>
    <name>MaterialMatrixProcessWidget</name>
    <message>
        <source>速度</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>毫米/秒</source>
        <translation>mm/s</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>间隔</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Q脉冲宽度</source>
        <translation>Q-Pulsbreite</translation>
    </message>
    <message>
        <source>材料测试</source>
        <translation>Materialtest</translation>
    </message>
    <message>
        <source>将当前值保存为预设</source>
        <translation>Aktuelle Werte als Vorlage speichern</translation>
    </message>
    <message>
        <source>删除当前所选的预设</source>
        <translation>Gewählte Vorlage löschen</translation>
    </message>
    <message>
        <source>导入预设</source>
        <translation>Vorlagen importieren</translation>
    </message>
    <message>
        <source>导出预设</source>
        <translation>Vorlagen exportieren</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>垂直/行</source>
        <translation>Vertikal/Zeilen</translation>
    </message>
    <message>
        <source>水平/列</source>
        <translation>Horizontal/Spalten</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>数量：</source>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <source>参数：</source>
        <translation>Parameter:</translation>
    </message>
    <message>
        <source>最小：</source>
        <translation>Min.:</translation>
    </message>
    <message>
        <source>最大：</source>
        <translation>Max.:</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Y中心：</source>
        <translation>Y-Mitte:</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>X中心：</source>
        <translation>X-Mitte:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>编辑材料设置</source>
        <translation>Materialeinstellungen bearbeiten</translation>
    </message>
    <message>
        <source>编辑文本设置</source>
        <translation>Texteinstellungen bearbeiten</translation>
    </message>
    <message>
        <source>编辑边缘设置</source>
        <translation>Randeinstellungen bearbeiten</translation>
    </message>
    <message>
        <source>启用文本</source>
        <translation>Text aktivieren</translation>
    </message>
    <message>
        <source>启用边缘</source>
        <translation>Rand aktivieren</translation>
    </message>
    <message>
        <source>输出尺寸：</source>
        <translation>Ausgabegröße:</translation>
    </message>
    <message>
        <source>正在处理中...</source>
        <translation>Verarbeitung...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Laserdaten werden gesendet</translation>
    </message>
    <message>
        <source>-----内置预设-----</source>
        <translation>-----Integrierte Vorlagen-----</translation>
    </message>
    <message>
        <source>-----用户预设-----</source>
        <translation>-----Benutzervorlagen-----</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>预设保存失败：%1</source>
        <translation>Die Vorlage konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>预设名称</source>
        <translation>Vorlagenname</translation>
    </message>
    <message>
        <source>(副本)</source>
        <translation> (Kopie)</translation>
    </message>
    <message>
        <source>删除材料测试预设</source>
        <translation>Materialtest-Vorlage löschen</translation>
    </message>
    <message>
        <source>您确定要删除预设 %1 吗？</source>
        <translation>Möchten Sie die Vorlage %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>选择导入文件</source>
        <translation>Importdatei wählen</translation>
    </message>
    <message>
        <source>OTMT 文件 (*.otmt)</source>
        <translation>OTMT-Dateien (*.otmt)</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Bitte zuerst das Gerät verbinden</translation>
    </message>
    <message>
        <source>不支持的设备型号：%1</source>
        <translation>Nicht unterstütztes Gerätemodell: %1</translation>
    </message>
    <message>
        <source>走边框失败</source>
        <translation>Rahmenfahrt fehlgeschlagen</translation>
    </message>
    <message>
        <source>开始失败</source>
        <translation>Start fehlgeschlagen</translation>
    </message>
    <message>
        <source>正在生成数据</source>
        <translation>Daten werden erzeugt</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>文件格式不正确</source>
        <translation>Das Dateiformat ist nicht korrekt</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>MaterialParWidget</name>
    <message>
        <source>蓝光</source>
        <translation>Blaulicht</translation>
    </message>
    <message>
        <source>红外调Q</source>
        <translation>Q-Switch</translation>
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
        <translation>Quelle 5</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>图层参数设置</source>
        <translation>Ebenenparameter</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>打标速度(mm/s)</source>
        <translation>Markiergeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>轴速度(mm/s)</source>
        <translation>Achsgeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Leistung (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenz (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Pulsbreite (ns)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Laser-Ein-Verzögerung (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Laser-Aus-Verzögerung (μs)</translation>
    </message>
    <message>
        <source>喷码延时(μs)</source>
        <translation>Codierverzögerung (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Eckverzögerung (μs)</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>切口偏移(毫米)</source>
        <translation>Schnittfugenversatz (mm)</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Füllung aktivieren</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Linienfüllung</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Einzug</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Schraffurmuster</translation>
    </message>
    <message>
        <source>图层名称</source>
        <translation>Ebenenname</translation>
    </message>
    <message>
        <source>导入材料参数</source>
        <translation>Materialparameter importieren</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>导出图层参数</source>
        <translation>Ebenenparameter exportieren</translation>
    </message>
    <message>
        <source>导入图层参数</source>
        <translation>Ebenenparameter importieren</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>笔号</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Unidirektionale Schraffur</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Bidirektionale Schraffur</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Bogenschraffur</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Optimierte bidirektionale Schraffur</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Optimierte Bogenschraffur</translation>
    </message>
    <message>
        <source>返回标刻参数界面</source>
        <translation>Zurück zu den Markierparametern</translation>
    </message>
    <message>
        <source>(关)</source>
        <translation>(aus)</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Nach außen</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Nach innen</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>图层名称不能为空！</source>
        <translation>Der Ebenenname darf nicht leer sein!</translation>
    </message>
    <message>
        <source>图层名称 &quot;%1&quot; 已存在，请更换名称！</source>
        <translation>Der Ebenenname „%1“ existiert bereits, bitte einen anderen Namen wählen!</translation>
    </message>
    <message>
        <source>图层文件写入失败：%1</source>
        <translation>Die Ebenendatei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>图层重命名失败，文件可能被占用：%1</source>
        <translation>Die Ebene konnte nicht umbenannt werden, die Datei wird eventuell verwendet: %1</translation>
    </message>
    <message>
        <source>设置材质名称</source>
        <translation>Materialname festlegen</translation>
    </message>
    <message>
        <source>材质名称</source>
        <translation>Materialname</translation>
    </message>
    <message>
        <source>选择笔号颜色</source>
        <translation>Stiftfarbe wählen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>图层配置文件 (*.json);;所有文件 (*)</source>
        <translation>Ebenenkonfigurationsdateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>导出图层配置</source>
        <translation>Ebenenkonfiguration exportieren</translation>
    </message>
    <message>
        <source>当前没有可导出的图层配置！</source>
        <translation>Keine Ebenenkonfiguration zum Exportieren vorhanden!</translation>
    </message>
    <message>
        <source>导出失败：无法创建文件，请检查路径权限！</source>
        <translation>Export fehlgeschlagen: Die Datei kann nicht erstellt werden, bitte Berechtigungen des Pfads prüfen!</translation>
    </message>
    <message>
        <source>成功导出 %1 个图层配置到：
%2</source>
        <translation>%1 Ebenenkonfigurationen exportiert nach:
%2</translation>
    </message>
    <message>
        <source>导入图层配置</source>
        <translation>Ebenenkonfiguration importieren</translation>
    </message>
    <message>
        <source>导入失败：无法打开文件！</source>
        <translation>Import fehlgeschlagen: Die Datei kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>导入失败：文件格式错误或已损坏！</source>
        <translation>Import fehlgeschlagen: falsches Format oder beschädigte Datei!</translation>
    </message>
    <message>
        <source>导入失败：配置文件为空！</source>
        <translation>Import fehlgeschlagen: Die Konfigurationsdatei ist leer!</translation>
    </message>
    <message>
        <source>导入失败：无法备份 %1，未做任何更改！</source>
        <translation>Import fehlgeschlagen: %1 konnte nicht gesichert werden, nichts wurde geändert!</translation>
    </message>
    <message>
        <source>
旧配置已备份到：%1</source>
        <translation>
Die alte Konfiguration wurde gesichert in: %1</translation>
    </message>
    <message>
        <source>成功导入 %1 个图层配置，界面已刷新！</source>
        <translation>%1 Ebenenkonfigurationen importiert, die Ansicht wurde aktualisiert!</translation>
    </message>
    <message>
        <source>
其中覆盖本地同名图层 %1 个，旧配置已自动备份到 LayerConfig_Backup_xxx 目录。</source>
        <translation>
Davon wurden %1 lokale Ebenen gleichen Namens überschrieben; die alte Konfiguration wurde im Ordner LayerConfig_Backup_xxx gesichert.</translation>
    </message>
    <message>
        <source>请先在图层列表中选中一个目标图层！</source>
        <translation>Wählen Sie zuerst eine Zielebene in der Ebenenliste!</translation>
    </message>
    <message>
        <source>图层名称 &quot;%1&quot; 及 &quot;%1_1&quot; 至 &quot;%1_%2&quot; 均已存在，请先整理图层！</source>
        <translation>Die Ebenennamen „%1“ und „%1_1“ bis „%1_%2“ existieren bereits, bitte zuerst die Ebenen aufräumen!</translation>
    </message>
    <message>
        <source>重命名图层文件失败！</source>
        <translation>Verschieben der Ebenendatei fehlgeschlagen!</translation>
    </message>
    <message>
        <source>图层 &quot;%1&quot; 已重命名为 &quot;%2&quot; 并更新参数！</source>
        <translation>Ebene „%1“ heißt jetzt „%2“, Parameter aktualisiert!</translation>
    </message>
    <message>
        <source>已创建新图层 &quot;%1&quot; 并分配参数！</source>
        <translation>Neue Ebene „%1“ erstellt und Parameter zugewiesen!</translation>
    </message>
</context>
<context>
    <name>MergeDepotWidget</name>
    <message>
        <source>Material Library (*.cot)</source>
        <translation>Materialbibliothek (*.cot)</translation>
    </message>
    <message>
        <source>合并库</source>
        <translation>Bibliotheken zusammenführen</translation>
    </message>
    <message>
        <source>结果:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>如果是相同的名称：</source>
        <translation>Bei gleichem Namen:</translation>
    </message>
    <message>
        <source>将我的设置替换为新设置</source>
        <translation>Meine Einstellungen durch die neuen ersetzen</translation>
    </message>
    <message>
        <source>保留原位置</source>
        <translation>Aktuelle behalten</translation>
    </message>
    <message>
        <source>重命名新位置</source>
        <translation>Neue umbenennen</translation>
    </message>
    <message>
        <source>重命名原位置</source>
        <translation>Aktuelle umbenennen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>保存合并后的库</source>
        <translation>Zusammengeführte Bibliothek speichern</translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation>Die Datei konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>ModifyColorsParameters</name>
    <message>
        <source>单向填充</source>
        <translation>Unidirektionale Füllung</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Bidirektionale Füllung</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Bogenfüllung</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Optimierte bidirektionale Füllung</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Optimierte Bogenfüllung</translation>
    </message>
    <message>
        <source>标刻参数</source>
        <translation>Markierparameter</translation>
    </message>
    <message>
        <source>频率：</source>
        <translation>Frequenz:</translation>
    </message>
    <message>
        <source>功率：</source>
        <translation>Leistung:</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>脉宽：</source>
        <translation>Pulsbreite:</translation>
    </message>
    <message>
        <source>加工次数：</source>
        <translation>Durchgänge:</translation>
    </message>
    <message>
        <source>填充参数</source>
        <translation>Füllparameter</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Füllung aktivieren</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Linienfüllung</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Einzug</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Füllmodus</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>修改标刻参数</source>
        <translation>Markierparameter bearbeiten</translation>
    </message>
    <message>
        <source>修改填充参数</source>
        <translation>Füllparameter bearbeiten</translation>
    </message>
</context>
<context>
    <name>MotorAxisPage</name>
    <message>
        <source>电机默认速度</source>
        <translation>Motor-Standardgeschwindigkeit</translation>
    </message>
    <message>
        <source>电机最大速度</source>
        <translation>Motor-Höchstgeschwindigkeit</translation>
    </message>
    <message>
        <source>电机加速度</source>
        <translation>Motorbeschleunigung</translation>
    </message>
    <message>
        <source>振镜默认速度</source>
        <translation>Galvo-Standardgeschwindigkeit</translation>
    </message>
    <message>
        <source>振镜最大速度</source>
        <translation>Galvo-Höchstgeschwindigkeit</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>横着放</source>
        <translation>Liegend</translation>
    </message>
    <message>
        <source>竖着放</source>
        <translation>Stehend</translation>
    </message>
    <message>
        <source>每转脉冲数</source>
        <translation>Pulse pro Umdrehung</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Steigung</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Untersetzung</translation>
    </message>
    <message>
        <source>电机启动速度</source>
        <translation>Motor-Startgeschwindigkeit</translation>
    </message>
    <message>
        <source>振镜加速度</source>
        <translation>Galvo-Beschleunigung</translation>
    </message>
    <message>
        <source>最小坐标</source>
        <translation>Minimale Koordinate</translation>
    </message>
    <message>
        <source>运行电流</source>
        <translation>Betriebsstrom</translation>
    </message>
    <message>
        <source>最大坐标</source>
        <translation>Maximale Koordinate</translation>
    </message>
    <message>
        <source>电机运行延时</source>
        <translation>Motor-Laufverzögerung</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Laufrichtung</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Motorausrichtung</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Bewegen</translation>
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
        <translation>Objekte</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Project File (*.pty)</source>
        <translation>Projektdatei (*.pty)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>无法创建目标目录。</source>
        <translation>Der Zielordner kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>无法写入文件：
%1

原因：%2</source>
        <translation>Datei kann nicht geschrieben werden:
%1

Grund: %2</translation>
    </message>
    <message>
        <source>保存工程</source>
        <translation>Projekt speichern</translation>
    </message>
</context>
<context>
    <name>ObjPrivatePropertyBar</name>
    <message>
        <source>对象属性</source>
        <translation>Objekteigenschaften</translation>
    </message>
    <message>
        <source>文本属性</source>
        <translation>Texteigenschaften</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>单线</source>
        <translation>Einlinig</translation>
    </message>
    <message>
        <source>双线</source>
        <translation>Doppellinig</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Größe</translation>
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
        <translation>Stil</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>行距</source>
        <translation>Zeilenabstand</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>向左对齐</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>向右对齐</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>等宽</source>
        <translation>Feste Breite</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>弧形文字</source>
        <translation>Bogentext</translation>
    </message>
    <message>
        <source>文字逆向</source>
        <translation>Text umkehren</translation>
    </message>
    <message>
        <source>圆弧版本</source>
        <translation>Bogenversion</translation>
    </message>
    <message>
        <source>V1</source>
        <translation>V1</translation>
    </message>
    <message>
        <source>圆弧半径(mm)</source>
        <translation>Bogenradius (mm)</translation>
    </message>
    <message>
        <source>起始角度</source>
        <translation>Startwinkel</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>角度范围</source>
        <translation>Winkelbereich</translation>
    </message>
    <message>
        <source>360</source>
        <translation>360</translation>
    </message>
    <message>
        <source>文字内容</source>
        <translation>Textinhalt</translation>
    </message>
    <message>
        <source>使能变量文本</source>
        <translation>Variabler Text</translation>
    </message>
    <message>
        <source>圆角矩形属性</source>
        <translation>Abgerundetes Rechteck</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>图片属性</source>
        <translation>Bildeigenschaften</translation>
    </message>
    <message>
        <source>图像处理</source>
        <translation>Bildbearbeitung</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>网点(jarvis)</source>
        <translation>Raster (Jarvis)</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>网点(Floyd)</source>
        <translation>Raster (Floyd)</translation>
    </message>
    <message>
        <source>网点(Stucki)</source>
        <translation>Raster (Stucki)</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Füllmodus</translation>
    </message>
    <message>
        <source>平面浮雕</source>
        <translation>Flachrelief</translation>
    </message>
    <message>
        <source>分层</source>
        <translation>Schichtung</translation>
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
        <translation>Schritttiefe (mm)</translation>
    </message>
    <message>
        <source>步进填充角度</source>
        <translation>Schritt-Füllwinkel</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>Durchgänge pro Schicht</translation>
    </message>
    <message>
        <source>二维码属性</source>
        <translation>2D-Code-Eigenschaften</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Stufe</translation>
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
        <translation>Schwarzweiß invertieren</translation>
    </message>
    <message>
        <source>两端留白(mm)</source>
        <translation>Ruhezone (mm)</translation>
    </message>
    <message>
        <source>左右边框(mm)</source>
        <translation>Rand links/rechts (mm)</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>上下边框(mm)</source>
        <translation>Rand oben/unten (mm)</translation>
    </message>
    <message>
        <source>显示文本</source>
        <translation>Text anzeigen</translation>
    </message>
    <message>
        <source>字体类型</source>
        <translation>Schrifttyp</translation>
    </message>
    <message>
        <source>字高(mm)</source>
        <translation>Höhe (mm)</translation>
    </message>
    <message>
        <source>6.00</source>
        <translation>6.00</translation>
    </message>
    <message>
        <source>字宽系数(mm)</source>
        <translation>Breitenfaktor (mm)</translation>
    </message>
    <message>
        <source>1.00</source>
        <translation>1.00</translation>
    </message>
    <message>
        <source>间距(mm)</source>
        <translation>Abstand (mm)</translation>
    </message>
    <message>
        <source>X方向偏移</source>
        <translation>X-Versatz</translation>
    </message>
    <message>
        <source>Y方向偏移</source>
        <translation>Y-Versatz</translation>
    </message>
    <message>
        <source>二维码内容</source>
        <translation>2D-Code-Inhalt</translation>
    </message>
    <message>
        <source>GS1编码</source>
        <translation>GS1-Eingabe</translation>
    </message>
    <message>
        <source>延时器属性</source>
        <translation>Verzögerungseigenschaften</translation>
    </message>
    <message>
        <source>等待时间</source>
        <translation>Wartezeit</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>彩图属性</source>
        <translation>Farbbildeigenschaften</translation>
    </message>
    <message>
        <source>颜色合并程度</source>
        <translation>Farbverschmelzungsgrad</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>根据颜色相似度合并轮廓,值越大，合并程度越高</source>
        <translation>Konturen ähnlicher Farben werden zusammengeführt; ein größerer Wert führt mehr zusammen</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>条形码属性</source>
        <translation>Barcode-Eigenschaften</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>条形码内容</source>
        <translation>Barcode-Inhalt</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Unidirektionale Füllung</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Bidirektionale Füllung</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Bogenfüllung</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Optimierte bidirektionale Füllung</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Optimierte Bogenfüllung</translation>
    </message>
    <message>
        <source>滚轴标刻</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>夹爪标刻</source>
        <translation>Spannfutter</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Breitformat</translation>
    </message>
    <message>
        <source>网点(Atkinson)</source>
        <translation>Raster (Atkinson)</translation>
    </message>
    <message>
        <source>图像反色</source>
        <translation>Bild invertieren</translation>
    </message>
    <message>
        <source>PNG透明区域不处理</source>
        <translation>PNG-Transparenz behalten</translation>
    </message>
    <message>
        <source>竖向扫描</source>
        <translation>Vertikaler Scan</translation>
    </message>
    <message>
        <source>横向扫描</source>
        <translation>Horizontaler Scan</translation>
    </message>
    <message>
        <source>分层数</source>
        <translation>Schichtanzahl</translation>
    </message>
    <message>
        <source>图片转矢量图</source>
        <translation>Bild zu Vektor</translation>
    </message>
    <message>
        <source>圆角程度</source>
        <translation>Eckenrundung</translation>
    </message>
</context>
<context>
    <name>ObjectPropertyWidget</name>
    <message>
        <source>X位置</source>
        <translation>X-Position</translation>
    </message>
    <message>
        <source>Y位置</source>
        <translation>Y-Position</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>步进深度：</source>
        <translation>Schritttiefe:</translation>
    </message>
</context>
<context>
    <name>OtherDevInfomation</name>
    <message>
        <source>其他设备</source>
        <translation>Weitere Geräte</translation>
    </message>
    <message>
        <source>安全门</source>
        <translation>Schutztür</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>蜂鸣器</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>风扇</source>
        <translation>Lüfter</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Zusatzlicht</translation>
    </message>
    <message>
        <source>测试灯光</source>
        <translation>Testlicht</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Ein</translation>
    </message>
</context>
<context>
    <name>OutlineParamWidget</name>
    <message>
        <source>方角</source>
        <translation>Eckige Ecken</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Eckenrundung</translation>
    </message>
    <message>
        <source>直角</source>
        <translation>Rechter Winkel</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Nach innen</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Nach außen</translation>
    </message>
    <message>
        <source>外双</source>
        <translation>Doppelt außen</translation>
    </message>
    <message>
        <source>内双</source>
        <translation>Doppelt innen</translation>
    </message>
    <message>
        <source>边框偏移大小</source>
        <translation>Rahmenversatz</translation>
    </message>
    <message>
        <source>内外框距离</source>
        <translation>Abstand Innen- zu Außenrahmen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PluseFreqSetDialog</name>
    <message>
        <source>序号</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Pulsbreite (ns)</translation>
    </message>
    <message>
        <source>降功率频率/kHz</source>
        <translation>Frequenz reduzierte Leistung/kHz</translation>
    </message>
    <message>
        <source>最大频率/kHz</source>
        <translation>Maximalfrequenz/kHz</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>修改参数</source>
        <translation>Parameter ändern</translation>
    </message>
    <message>
        <source>添加参数</source>
        <translation>Parameter hinzufügen</translation>
    </message>
    <message>
        <source>请输入脉宽值</source>
        <translation>Pulsbreite eingeben</translation>
    </message>
    <message>
        <source>脉宽不能为0</source>
        <translation>Die Pulsbreite darf nicht 0 sein</translation>
    </message>
    <message>
        <source>请输入降功率频率</source>
        <translation>Frequenz für reduzierte Leistung eingeben</translation>
    </message>
    <message>
        <source>请输入最大频率</source>
        <translation>Maximalfrequenz eingeben</translation>
    </message>
    <message>
        <source>降功率频率不能大于最大频率</source>
        <translation>Die Frequenz für reduzierte Leistung darf nicht größer als die Maximalfrequenz sein</translation>
    </message>
    <message>
        <source>脉宽不能大于%1</source>
        <translation>Die Pulsbreite darf nicht größer als %1 sein</translation>
    </message>
    <message>
        <source>降功率频率不能大于%1</source>
        <translation>Die Frequenz für reduzierte Leistung darf nicht größer als %1 sein</translation>
    </message>
    <message>
        <source>最大频率不能大于%1</source>
        <translation>Die Maximalfrequenz darf nicht größer als %1 sein</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>PluseFrequencyMap</name>
    <message>
        <source>脉宽频率参数表</source>
        <translation>Pulsbreiten-Frequenztabelle</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Pulsbreite (ns)</translation>
    </message>
    <message>
        <source>降功率频率/kHz</source>
        <translation>Frequenz reduzierte Leistung/kHz</translation>
    </message>
    <message>
        <source>最大频率/kHz</source>
        <translation>Maximalfrequenz/kHz</translation>
    </message>
    <message>
        <source>连续模式</source>
        <translation>Dauerbetrieb</translation>
    </message>
    <message>
        <source>最多只有30组参数</source>
        <translation>Höchstens 30 Parametersätze</translation>
    </message>
    <message>
        <source>请先选中要修改的行</source>
        <translation>Zuerst die zu ändernde Zeile auswählen</translation>
    </message>
</context>
<context>
    <name>PortWidget</name>
    <message>
        <source>无</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>开始加工</source>
        <translation>Markierung starten</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>开始+停止</source>
        <translation>Start + Stopp</translation>
    </message>
    <message>
        <source>走边框</source>
        <translation>Rahmenfahrt</translation>
    </message>
    <message>
        <source>走边框+开始加工</source>
        <translation>Rahmenfahrt + Markierung starten</translation>
    </message>
    <message>
        <source>WiFi功能切换</source>
        <translation>WLAN umschalten</translation>
    </message>
    <message>
        <source>上升</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>下降</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>安全门</source>
        <translation>Schutztür</translation>
    </message>
    <message>
        <source>场镜检测0</source>
        <translation>Objektivprüfung 0</translation>
    </message>
    <message>
        <source>场镜检测1</source>
        <translation>Objektivprüfung 1</translation>
    </message>
    <message>
        <source>安全门自复位</source>
        <translation>Schutztür-Selbstrückstellung</translation>
    </message>
    <message>
        <source>软件就绪</source>
        <translation>Software bereit</translation>
    </message>
    <message>
        <source>加工状态</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>故障状态</source>
        <translation>Störung</translation>
    </message>
    <message>
        <source>安全门屏蔽</source>
        <translation>Schutztür überbrückt</translation>
    </message>
    <message>
        <source>安全门互锁信号</source>
        <translation>Schutztür-Verriegelung</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Anschlüsse</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>输入信号</source>
        <translation>Eingänge</translation>
    </message>
    <message>
        <source>输出信号</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>IO信号</source>
        <translation>E/A-Signale</translation>
    </message>
    <message>
        <source>灯光</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>闪烁间隔（ms）</source>
        <translation>Blinkintervall (ms)</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <source>空闲</source>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <source>数据解析</source>
        <translation>Daten werden analysiert</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>加工</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>休眠</source>
        <translation>Ruhezustand</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Störung</translation>
    </message>
    <message>
        <source>状态灯</source>
        <translation>Statusleuchten</translation>
    </message>
</context>
<context>
    <name>PowerMapping</name>
    <message>
        <source>功率映射</source>
        <translation>Leistungszuordnung</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Leistung (%)</translation>
    </message>
    <message>
        <source>实际比例(%)</source>
        <translation>Tatsächliches Verhältnis (%)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>输入无效</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>比例必须在0~100之间！</source>
        <translation>Das Verhältnis muss zwischen 0 und 100 liegen!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>填充</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>图层名称不能包含 \ / : * ? &quot; &lt; &gt; | 等字符！</source>
        <translation>Ein Ebenenname darf keine Zeichen wie \ / : * ? &quot; &lt; &gt; | enthalten!</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>图像分辨率</source>
        <translation>Bildauflösung</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>相机曝光</source>
        <translation>Kamerabelichtung</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Zusatzlicht</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>测试灯光</source>
        <translation>Testlicht</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>权限受限</source>
        <translation>Zugriff eingeschränkt</translation>
    </message>
    <message>
        <source>当前设备受限制，无法访问摄像头。请联系管理员。</source>
        <translation>Dieses Gerät ist eingeschränkt und kann die Kamera nicht verwenden. Bitte wenden Sie sich an den Administrator.</translation>
    </message>
    <message>
        <source>需要摄像头权限</source>
        <translation>Kamerazugriff erforderlich</translation>
    </message>
    <message>
        <source>您之前拒绝了摄像头访问权限。

请前往「系统设置」&gt;「隐私与安全性」&gt;「摄像头」中开启 %1 的权限，然后重新打开相机。</source>
        <translation>Sie haben den Kamerazugriff zuvor abgelehnt.

Erlauben Sie %1 unter Systemeinstellungen &gt; Datenschutz &amp; Sicherheit &gt; Kamera und öffnen Sie dann die Kamera erneut.</translation>
    </message>
    <message>
        <source>前往设置</source>
        <translation>Zu den Einstellungen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>未获得摄像头权限，您可以在系统设置中随时开启。</source>
        <translation>Kamerazugriff wurde nicht gewährt; Sie können ihn jederzeit in den Systemeinstellungen erlauben.</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>轮廓</source>
        <translation>Kontur</translation>
    </message>
</context>
<context>
    <name>Quick3DOperationBar</name>
    <message>
        <source>保存当前项目</source>
        <translation>Aktuelles Projekt speichern</translation>
    </message>
    <message>
        <source>将当前项目另存为新文件</source>
        <translation>Aktuelles Projekt als neue Datei speichern</translation>
    </message>
    <message>
        <source>切换到正常渲染模式</source>
        <translation>Zur normalen Darstellung wechseln</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>仅显示模型外框</source>
        <translation>Nur den Rahmen des Modells anzeigen</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>切换到点云显示模式</source>
        <translation>Zur Punktwolkenanzeige wechseln</translation>
    </message>
    <message>
        <source>点云</source>
        <translation>Punktwolke</translation>
    </message>
    <message>
        <source>切换到后视图</source>
        <translation>Rückansicht</translation>
    </message>
    <message>
        <source>切换到前视图</source>
        <translation>Vorderansicht</translation>
    </message>
    <message>
        <source>切换到左视图</source>
        <translation>Linke Ansicht</translation>
    </message>
    <message>
        <source>切换到右视图</source>
        <translation>Rechte Ansicht</translation>
    </message>
    <message>
        <source>切换到上视图</source>
        <translation>Draufsicht</translation>
    </message>
    <message>
        <source>切换到底视图</source>
        <translation>Untersicht</translation>
    </message>
    <message>
        <source>显示/隐藏网格</source>
        <translation>Raster ein/aus</translation>
    </message>
    <message>
        <source>进入移动模式</source>
        <translation>Verschiebemodus</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Bewegen</translation>
    </message>
    <message>
        <source>步距</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Winkel</translation>
    </message>
</context>
<context>
    <name>Relief3D</name>
    <message>
        <source>3D浮雕</source>
        <translation>3D-Relief</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Unidirektionale Füllung</translation>
    </message>
    <message>
        <source>图片文件 (*.jpg *.jpeg *.png *.bmp *.tiff *.dxf *.cad *.svg *.plt)</source>
        <translation>Bilddateien (*.jpg *.jpeg *.png *.bmp *.tiff *.dxf *.cad *.svg *.plt)</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.obj *.glb *.ply)</source>
        <translation>3D-Modelldateien (*.stl *.obj *.glb *.ply)</translation>
    </message>
    <message>
        <source>打开浮雕文件</source>
        <translation>Reliefdatei öffnen</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>无法加载图片：%1</source>
        <translation>Bild kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>不支持的文件格式：%1</source>
        <translation>Nicht unterstütztes Dateiformat: %1</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>浮雕文件不存在：
%1

是否继续加载工程？（参数将保留，但无法显示模型/图片）</source>
        <translation>Reliefdatei nicht gefunden:
%1

Projekt trotzdem laden? (Die Parameter bleiben erhalten, aber Modell oder Bild können nicht angezeigt werden)</translation>
    </message>
    <message>
        <source>打开浮雕工程</source>
        <translation>Reliefprojekt öffnen</translation>
    </message>
    <message>
        <source>浮雕工程文件 (*.reliefproj)</source>
        <translation>Reliefprojektdateien (*.reliefproj)</translation>
    </message>
    <message>
        <source>另存为浮雕工程</source>
        <translation>Reliefprojekt speichern unter</translation>
    </message>
    <message>
        <source>/未命名.reliefproj</source>
        <translation>/Unbenannt.reliefproj</translation>
    </message>
    <message>
        <source>请先检查设备连接!</source>
        <translation>Bitte zuerst die Geräteverbindung prüfen!</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Laserdaten werden erzeugt</translation>
    </message>
    <message>
        <source>未识别的设备型号，无法标刻</source>
        <translation>Unbekanntes Gerätemodell: Markieren nicht möglich</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Laserdaten werden gesendet</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Senden der Daten fehlgeschlagen</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Netzwerkverbindung wird hergestellt, bitte warten...</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Erneute Netzwerkverbindung fehlgeschlagen, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>正在标刻...</source>
        <translation>Markieren...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Vorschau läuft</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>浮雕工程：</source>
        <translation>Reliefprojekt:</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>浮雕文件：</source>
        <translation>Reliefdatei:</translation>
    </message>
    <message>
        <source>纹理图像</source>
        <translation>Texturbild</translation>
    </message>
    <message>
        <source>移动z轴(mm)</source>
        <translation>Z-Achse bewegen (mm)</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>对象属性</source>
        <translation>Objekteigenschaften</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Lichtquelle</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>层数</source>
        <translation>Schichten</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Füllmethode</translation>
    </message>
    <message>
        <source>图像宽度(mm)</source>
        <translation>Bildbreite (mm)</translation>
    </message>
    <message>
        <source>图像高度(mm)</source>
        <translation>Bildhöhe (mm)</translation>
    </message>
    <message>
        <source>步进深度(mm)</source>
        <translation>Schritttiefe (mm)</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>Durchgänge pro Schicht</translation>
    </message>
    <message>
        <source>步进填充角度</source>
        <translation>Schritt-Füllwinkel</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>上下边距(mm)</source>
        <translation>Rand oben/unten (mm)</translation>
    </message>
    <message>
        <source>左右边距(mm)</source>
        <translation>Rand links/rechts (mm)</translation>
    </message>
    <message>
        <source>标刻参数</source>
        <translation>Markierparameter</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenz (kHz)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Leistung (%)</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Geschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Pulsbreite</translation>
    </message>
    <message>
        <source>模型缩放倍数</source>
        <translation>Modellskalierung</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>标刻</source>
        <translation>Markieren</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>对焦</source>
        <translation>Fokus</translation>
    </message>
</context>
<context>
    <name>ReliefAccountPanel</name>
    <message>
        <source>未登录</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>用户登录</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>请输入登录账号</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>请输入登录密码</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>账号</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>记住我</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Passwort vergessen</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>用户注册</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>请输入注册账号（唯一）</source>
        <translation>Konto (eindeutig)</translation>
    </message>
    <message>
        <source>请输入注册密码</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>请确认注册密码</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>请输入昵称（可选）</source>
        <translation>Spitzname (optional)</translation>
    </message>
    <message>
        <source>请输入手机号（可选）</source>
        <translation>Telefonnummer (optional)</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>完成注册</source>
        <translation>Konto anlegen</translation>
    </message>
    <message>
        <source>已有账号，登录</source>
        <translation>Ich habe ein Konto, anmelden</translation>
    </message>
    <message>
        <source>接口调用日志</source>
        <translation>Dienstaufruf-Protokoll</translation>
    </message>
    <message>
        <source>账号、密码不能为空!</source>
        <translation>Konto und Passwort dürfen nicht leer sein!</translation>
    </message>
    <message>
        <source>发起请求：登录，账号：%1</source>
        <translation>Anfrage: Anmelden, Konto: %1</translation>
    </message>
    <message>
        <source>两次输入的密码不一致!</source>
        <translation>Die beiden Passwörter stimmen nicht überein!</translation>
    </message>
    <message>
        <source>发起请求：注册，账号：%1</source>
        <translation>Anfrage: Registrieren, Konto: %1</translation>
    </message>
    <message>
        <source>接口 [%1] 调用失败：%2</source>
        <translation>Aufruf [%1] fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>=== 登录成功 ===</source>
        <translation>=== Angemeldet ===</translation>
    </message>
    <message>
        <source>登录成功!</source>
        <translation>Angemeldet!</translation>
    </message>
    <message>
        <source>=== 登出成功 ===</source>
        <translation>=== Abgemeldet ===</translation>
    </message>
    <message>
        <source>登出成功!</source>
        <translation>Abgemeldet!</translation>
    </message>
    <message>
        <source>=== 注册成功!可使用新账号登录 ===</source>
        <translation>=== Registriert! Sie können sich mit dem neuen Konto anmelden ===</translation>
    </message>
    <message>
        <source>注册成功!请使用新账号登录~</source>
        <translation>Registriert! Bitte mit dem neuen Konto anmelden.</translation>
    </message>
    <message>
        <source>警告：浮雕服务的连接未加密（http），应用密钥和访问令牌以明文传输</source>
        <translation>Warnung: Die Verbindung zum Reliefdienst ist unverschlüsselt (http); Anwendungsschlüssel und Zugriffstoken werden im Klartext übertragen</translation>
    </message>
</context>
<context>
    <name>ReliefJob</name>
    <message>
        <source>工程文件格式错误</source>
        <translation>Formatfehler in der Projektdatei</translation>
    </message>
    <message>
        <source>无法打开工程文件：%1</source>
        <translation>Projektdatei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>不是文件</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>无法保存工程文件：%1</source>
        <translation>Projektdatei kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Faser</translation>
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
        <translation>Blaulicht</translation>
    </message>
    <message>
        <source>CO2(二氧化碳)</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>光源5</source>
        <translation>Quelle 5</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>边框大小无效</source>
        <translation>Ungültige Randgröße</translation>
    </message>
    <message>
        <source>图像尺寸过大：%1 x %2</source>
        <translation>Bild zu groß: %1 x %2</translation>
    </message>
    <message>
        <source>无法加载图片:%1</source>
        <translation>Bild kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>无法保存图片:%1</source>
        <translation>Bild kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>标刻数据不完整</source>
        <translation>Unvollständige Markierdaten</translation>
    </message>
    <message>
        <source>标刻数据过大，无法发送</source>
        <translation>Markierdaten zu groß zum Senden</translation>
    </message>
    <message>
        <source>核心库不可用</source>
        <translation>Kernbibliothek nicht verfügbar</translation>
    </message>
    <message>
        <source>无法创建浮雕对象</source>
        <translation>Reliefobjekt kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>模型截图失败</source>
        <translation>Modell-Schnappschuss fehlgeschlagen</translation>
    </message>
    <message>
        <source>模型缩放倍数无效</source>
        <translation>Ungültige Modellskalierung</translation>
    </message>
    <message>
        <source>模型尺寸无效</source>
        <translation>Ungültige Modellgröße</translation>
    </message>
</context>
<context>
    <name>ReliefOrderPanel</name>
    <message>
        <source>订单操作</source>
        <translation>Aufträge</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>创建订单</source>
        <translation>Auftrag erstellen</translation>
    </message>
    <message>
        <source>获取订单列表</source>
        <translation>Auftragsliste</translation>
    </message>
    <message>
        <source>上传进度：</source>
        <translation>Upload:</translation>
    </message>
    <message>
        <source>支付二维码+文件下载</source>
        <translation>Zahlungscode und Downloads</translation>
    </message>
    <message>
        <source>创建订单后自动填充，或手动输入已有订单ID</source>
        <translation>Wird beim Erstellen eines Auftrags ausgefüllt, oder eine vorhandene Auftrags-ID eingeben</translation>
    </message>
    <message>
        <source>获取微信支付二维码</source>
        <translation>WeChat-Zahlungscode abrufen</translation>
    </message>
    <message>
        <source>二维码区域</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>当前订单ID：</source>
        <translation>Auftrags-ID:</translation>
    </message>
    <message>
        <source>订单列表</source>
        <translation>Aufträge</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Abfragen</translation>
    </message>
    <message>
        <source>页码:</source>
        <translation>Seite:</translation>
    </message>
    <message>
        <source>每页条数:</source>
        <translation>Pro Seite:</translation>
    </message>
    <message>
        <source>开始时间:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>结束时间:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>订单ID</source>
        <translation>Auftrags-ID</translation>
    </message>
    <message>
        <source>订单编号</source>
        <translation>Auftragsnummer</translation>
    </message>
    <message>
        <source>支付金额（元）</source>
        <translation>Betrag (CNY)</translation>
    </message>
    <message>
        <source>用户ID</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>更新时间</source>
        <translation>Aktualisiert</translation>
    </message>
    <message>
        <source>第 %1 页 / %2 条</source>
        <translation>Seite %1 / %2 Zeilen</translation>
    </message>
    <message>
        <source>图片文件 (%1)</source>
        <translation>Bilddateien (%1)</translation>
    </message>
    <message>
        <source>选择的文件不是真实图片，请重新选择!</source>
        <translation>Die gewählte Datei ist kein echtes Bild, bitte eine andere wählen!</translation>
    </message>
    <message>
        <source>已选择图片：%1</source>
        <translation>Bild gewählt: %1</translation>
    </message>
    <message>
        <source>发起请求：创建订单，支付金额：%1</source>
        <translation>Anfrage: Auftrag erstellen, Betrag: %1</translation>
    </message>
    <message>
        <source>订单ID不能为空!</source>
        <translation>Die Auftrags-ID darf nicht leer sein!</translation>
    </message>
    <message>
        <source>发起请求：获取微信支付二维码，订单ID：%1</source>
        <translation>Anfrage: WeChat-Zahlungscode, Auftrags-ID: %1</translation>
    </message>
    <message>
        <source>弹窗查询：页码=%1 每页=%2 开始=%3 结束=%4</source>
        <translation>Listenabfrage: Seite=%1 pro Seite=%2 von=%3 bis=%4</translation>
    </message>
    <message>
        <source>=== 订单列表为空 ===</source>
        <translation>=== Die Auftragsliste ist leer ===</translation>
    </message>
    <message>
        <source>=== 订单列表获取成功，共%1条订单 ===</source>
        <translation>=== Auftragsliste empfangen, %1 Aufträge ===</translation>
    </message>
    <message>
        <source>=== 订单创建成功，订单ID：%1 ===</source>
        <translation>=== Auftrag erstellt, Auftrags-ID: %1 ===</translation>
    </message>
    <message>
        <source>订单创建完成!</source>
        <translation>Auftrag erstellt!</translation>
    </message>
    <message>
        <source>=== 微信支付二维码生成成功 ===</source>
        <translation>=== WeChat-Zahlungscode bereit ===</translation>
    </message>
    <message>
        <source>=== 订单详情获取成功 ===</source>
        <translation>=== Auftragsdetails empfangen ===</translation>
    </message>
    <message>
        <source>订单详情</source>
        <translation>Auftragsdetails</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>支付用户</source>
        <translation>Bezahlt von</translation>
    </message>
    <message>
        <source>支付状态</source>
        <translation>Zahlungsstatus</translation>
    </message>
    <message>
        <source>支付方式</source>
        <translation>Zahlungsart</translation>
    </message>
    <message>
        <source>已上传%1张图片</source>
        <translation>%1 Bilder hochgeladen</translation>
    </message>
    <message>
        <source>已生成%1张图片</source>
        <translation>%1 Bilder erzeugt</translation>
    </message>
    <message>
        <source>待支付</source>
        <translation>Zahlung ausstehend</translation>
    </message>
    <message>
        <source>已支付</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>微信支付</source>
        <translation>WeChat Pay</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>下载当前选中图片</source>
        <translation>Gewähltes Bild speichern</translation>
    </message>
    <message>
        <source>组%1 → 文件%2 : %3</source>
        <translation>Gruppe %1 → Datei %2 : %3</translation>
    </message>
    <message>
        <source>无上传图片</source>
        <translation>Kein hochgeladenes Bild</translation>
    </message>
    <message>
        <source>无生成图片</source>
        <translation>Kein erzeugtes Bild</translation>
    </message>
    <message>
        <source>没有可下载的生成图片！</source>
        <translation>Kein erzeugtes Bild zum Speichern!</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.bmp)</source>
        <translation>Bilder (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>保存图片失败！</source>
        <translation>Speichern des Bildes fehlgeschlagen!</translation>
    </message>
    <message>
        <source>图片已保存至: %1</source>
        <translation>Bild gespeichert unter: %1</translation>
    </message>
    <message>
        <source>下载生成图片成功: %1</source>
        <translation>Erzeugtes Bild gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>RollerAxis</name>
    <message>
        <source>滚轴</source>
        <translation>Rolle</translation>
    </message>
</context>
<context>
    <name>ShortcutToolbar</name>
    <message>
        <source>正在打开工程</source>
        <translation>Projekt wird geöffnet</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>解散</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Kombinieren</translation>
    </message>
    <message>
        <source>分离</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>垂直分布</source>
        <translation>Vertikal verteilen</translation>
    </message>
    <message>
        <source>水平分布</source>
        <translation>Horizontal verteilen</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>手动更新</source>
        <translation>Manuelle Aktualisierung</translation>
    </message>
    <message>
        <source>裁剪图像</source>
        <translation>Bild zuschneiden</translation>
    </message>
    <message>
        <source>原始</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <source>水平中心对齐</source>
        <translation>Horizontal mittig ausrichten</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <source>垂直中心对齐</source>
        <translation>Vertikal mittig ausrichten</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>Unten ausrichten</translation>
    </message>
    <message>
        <source>垂直间距分布</source>
        <translation>Vertikale Abstände verteilen</translation>
    </message>
    <message>
        <source>垂直中心分布</source>
        <translation>Vertikale Mitten verteilen</translation>
    </message>
    <message>
        <source>水平间距分布</source>
        <translation>Horizontale Abstände verteilen</translation>
    </message>
    <message>
        <source>水平中心分布</source>
        <translation>Horizontale Mitten verteilen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>当前工程已修改，是否保存？</source>
        <translation>Das Projekt wurde geändert. Speichern?</translation>
    </message>
    <message>
        <source>打开工程</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Project File (*.pty)</source>
        <translation>Projektdatei (*.pty)</translation>
    </message>
    <message>
        <source>无法打开工程</source>
        <translation>Projekt kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>文件不存在。</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>无法读取文件：
%1

原因：%2</source>
        <translation>Datei kann nicht gelesen werden:
%1

Grund: %2</translation>
    </message>
    <message>
        <source>工程打开失败</source>
        <translation>Öffnen des Projekts fehlgeschlagen</translation>
    </message>
    <message>
        <source>工程文件格式错误或内容损坏。

请确保这是一个有效的 .pty 工程文件。</source>
        <translation>Die Projektdatei hat ein falsches Format oder ist beschädigt.

Stellen Sie sicher, dass es eine gültige .pty-Projektdatei ist.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>工程已成功打开</source>
        <translation>Das Projekt wurde geöffnet</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>无法打开工程文件</source>
        <translation>Projektdatei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>未命名工程</source>
        <translation>Unbenanntes Projekt</translation>
    </message>
    <message>
        <source>工程“%1”已修改，是否保存？</source>
        <translation>Das Projekt „%1“ wurde geändert. Speichern?</translation>
    </message>
    <message>
        <source>工程无法打开：

%1</source>
        <translation>Das Projekt kann nicht geöffnet werden:

%1</translation>
    </message>
</context>
<context>
    <name>StelvinWidget</name>
    <message>
        <source>流水线移动...</source>
        <translation>Förderband fährt...</translation>
    </message>
    <message>
        <source>StelvinWidget</source>
        <translation>StelvinWidget</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>添加对象</source>
        <translation>Objekt hinzufügen</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>分离群组</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>组合对象</source>
        <translation>Objekte kombinieren</translation>
    </message>
    <message>
        <source>分离对象</source>
        <translation>Objekt trennen</translation>
    </message>
    <message>
        <source>矩阵</source>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polylinie</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Abgerundetes Rechteck</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Fester Text</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>矢量图</source>
        <translation>Vektorgrafik</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>2D-Code</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>原始大小</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>显示标尺</source>
        <translation>Lineale anzeigen</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Raster anzeigen</translation>
    </message>
    <message>
        <source>显示辅助线</source>
        <translation>Hilfslinien anzeigen</translation>
    </message>
    <message>
        <source>矫正</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>激光器</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Anschlüsse</translation>
    </message>
    <message>
        <source>网络通讯</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>串口通信</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>喷码参数</source>
        <translation>Codierparameter</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Systemeinstellungen</translation>
    </message>
    <message>
        <source>升级固件</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>设备配置</source>
        <translation>Gerätekonfiguration</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>材料测试</source>
        <translation>Materialtest</translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation>Protokolle exportieren</translation>
    </message>
    <message>
        <source>矫正偏移</source>
        <translation>Versatz korrigieren</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>葡萄牙</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>西班牙</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>标刻设置</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>对象列表</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>材料库</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>发送预览数据</source>
        <translation>Vorschau senden</translation>
    </message>
    <message>
        <source>预览(F1)</source>
        <translation>Vorschau (F1)</translation>
    </message>
    <message>
        <source>生成加工数据</source>
        <translation>Auftrag erzeugen</translation>
    </message>
    <message>
        <source>开始加工(F2)</source>
        <translation>Markieren (F2)</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>没有对象被选取</source>
        <translation>Kein Objekt ausgewählt</translation>
    </message>
    <message>
        <source>坐标</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>网格:关</source>
        <translation>Raster: aus</translation>
    </message>
    <message>
        <source>辅助线:关</source>
        <translation>Hilfslinien: aus</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>对象被选取</source>
        <translation>Objekt ausgewählt</translation>
    </message>
    <message>
        <source>坐标: (%1, %2)</source>
        <translation>Position: (%1, %2)</translation>
    </message>
    <message>
        <source>网格: 开</source>
        <translation>Raster: an</translation>
    </message>
    <message>
        <source>网格: 关</source>
        <translation>Raster: aus</translation>
    </message>
    <message>
        <source>辅助线: 开</source>
        <translation>Hilfslinien: an</translation>
    </message>
    <message>
        <source>辅助线: 关</source>
        <translation>Hilfslinien: aus</translation>
    </message>
    <message>
        <source>矫正偏移设置</source>
        <translation>Versatzkorrektur</translation>
    </message>
    <message>
        <source>毫米 (mm)</source>
        <translation>Millimeter (mm)</translation>
    </message>
    <message>
        <source>像素 (px)</source>
        <translation>Pixel (px)</translation>
    </message>
    <message>
        <source>X 方向偏移:</source>
        <translation>X-Versatz:</translation>
    </message>
    <message>
        <source>Y 方向偏移:</source>
        <translation>Y-Versatz:</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>语言切换</source>
        <translation>Sprache wechseln</translation>
    </message>
    <message>
        <source>确定要切换到 %1 吗？
应用将在重启后使用新语言。</source>
        <translation>Zu %1 wechseln?
Das Programm verwendet die neue Sprache nach einem Neustart.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>重启应用</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>语言设置已保存。请重启应用使更改生效。</source>
        <translation>Sprache gespeichert. Starten Sie das Programm neu, damit die Änderung wirksam wird.</translation>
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
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>无法读取工程</source>
        <translation>Projekt kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>平面标刻</source>
        <translation>Flach</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>Der Laser ist nicht verbunden; prüfen und erneut versuchen!</translation>
    </message>
</context>
<context>
    <name>SystemSettingWidget</name>
    <message>
        <source>系统设置</source>
        <translation>Systemeinstellungen</translation>
    </message>
    <message>
        <source>打码完成后自动更新数据</source>
        <translation>Daten nach dem Markieren automatisch aktualisieren</translation>
    </message>
    <message>
        <source>自动发送数据</source>
        <translation>Daten automatisch senden</translation>
    </message>
    <message>
        <source>发送数据后不自动打标</source>
        <translation>Nach dem Senden nicht automatisch markieren</translation>
    </message>
    <message>
        <source>红光连续模式</source>
        <translation>Rotlicht-Dauermodus</translation>
    </message>
    <message>
        <source>旋转轴预览单线模式</source>
        <translation>Einlinige Vorschau auf der Drehachse</translation>
    </message>
    <message>
        <source>显示轮廓</source>
        <translation>Kontur anzeigen</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Raster anzeigen</translation>
    </message>
    <message>
        <source>显示辅助线</source>
        <translation>Hilfslinien anzeigen</translation>
    </message>
    <message>
        <source>关闭自动弹出对象属性框</source>
        <translation>Eigenschaftenfenster nicht automatisch öffnen</translation>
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
        <translation>Typ</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Fester Text</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>网络通讯</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hello</source>
        <translation>Hello</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>分隔符</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>现有格式列表</source>
        <translation>Vorhandene Formate</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>年-偏移</source>
        <translation>Jahresversatz</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>小时-偏移</source>
        <translation>Stundenversatz</translation>
    </message>
    <message>
        <source>月-偏移</source>
        <translation>Monatsversatz</translation>
    </message>
    <message>
        <source>分钟-偏移</source>
        <translation>Minutenversatz</translation>
    </message>
    <message>
        <source>日-偏移</source>
        <translation>Tagesversatz</translation>
    </message>
    <message>
        <source>秒-偏移</source>
        <translation>Sekundenversatz</translation>
    </message>
    <message>
        <source>自定义日期</source>
        <translation>Eigenes Datum</translation>
    </message>
    <message>
        <source>使用自定义映射表</source>
        <translation>Eigene Zuordnungstabelle verwenden</translation>
    </message>
    <message>
        <source>设置自定义对应映射表</source>
        <translation>Eigene Zuordnungstabelle einrichten</translation>
    </message>
    <message>
        <source>以生产当天日期(可变)</source>
        <translation>Datum des Produktionstags (veränderlich)</translation>
    </message>
    <message>
        <source>以设置当前日期(不变)</source>
        <translation>Jetzt eingestelltes Datum (fest)</translation>
    </message>
    <message>
        <source>文件路径:</source>
        <translation>Dateipfad:</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>启用循环</source>
        <translation>Schleife aktivieren</translation>
    </message>
    <message>
        <source>当前行</source>
        <translation>Aktuelle Zeile</translation>
    </message>
    <message>
        <source>从第0行开始</source>
        <translation>Zeilen ab 0 gezählt</translation>
    </message>
    <message>
        <source>当前列</source>
        <translation>Aktuelle Spalte</translation>
    </message>
    <message>
        <source>从第0列开始</source>
        <translation>Spalten ab 0 gezählt</translation>
    </message>
    <message>
        <source>重复次数</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>当前重复</source>
        <translation>Aktuelle Wiederholung</translation>
    </message>
    <message>
        <source>开始打码重置</source>
        <translation>Bei Markierstart zurücksetzen</translation>
    </message>
    <message>
        <source>内容：</source>
        <translation>Inhalt:</translation>
    </message>
    <message>
        <source>最小序号</source>
        <translation>Kleinste Nummer</translation>
    </message>
    <message>
        <source>最大序号</source>
        <translation>Größte Nummer</translation>
    </message>
    <message>
        <source>9999</source>
        <translation>9999</translation>
    </message>
    <message>
        <source>当前序号</source>
        <translation>Aktuelle Nummer</translation>
    </message>
    <message>
        <source>序号打印次数</source>
        <translation>Drucke pro Nummer</translation>
    </message>
    <message>
        <source>当前流水号数</source>
        <translation>Drucke der aktuellen Nummer</translation>
    </message>
    <message>
        <source>开始打码重置流水号数</source>
        <translation>Druckzähler bei Markierstart zurücksetzen</translation>
    </message>
    <message>
        <source>序号步进</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>序号位数</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>补位序号</source>
        <translation>Füllziffer</translation>
    </message>
    <message>
        <source>序号转化为进制</source>
        <translation>Zahlenbasis</translation>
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
        <translation>Führende Nullen entfernen (0043-&gt;43)</translation>
    </message>
    <message>
        <source>达到最小或最大后自动循环</source>
        <translation>Bei kleinster oder größter Nummer umlaufen</translation>
    </message>
    <message>
        <source>开启切刀信号输出(打标完成后将启动输出，信号输出时长和延时输出时间可在IO页面配置)</source>
        <translation>Schneidsignal-Ausgang (nach dem Markieren; Dauer und Verzögerung werden auf der IO-Seite eingestellt)</translation>
    </message>
    <message>
        <source>每隔几个输出一次</source>
        <translation>Ausgabe alle N</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>提前输出几个</source>
        <translation>N früher ausgeben</translation>
    </message>
    <message>
        <source>延后输出几个</source>
        <translation>N später ausgeben</translation>
    </message>
    <message>
        <source>结束系列号提前：</source>
        <translation>Serie vorzeitig beenden um:</translation>
    </message>
    <message>
        <source>比如：隔5提前一个，将在第4,9,14...输出信号；隔5延后 1个，将在第6,11,16...输出信号</source>
        <translation>Beispiel: alle 5, eins früher, Ausgabe bei 4, 9, 14...; alle 5, eins später, Ausgabe bei 6, 11, 16...</translation>
    </message>
    <message>
        <source>目前行</source>
        <translation>Aktuelle Zeile</translation>
    </message>
    <message>
        <source>索引</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>确定(O)</source>
        <translation>OK(O)</translation>
    </message>
    <message>
        <source>取消(C)</source>
        <translation>Abbrechen(C)</translation>
    </message>
    <message>
        <source>变量文本</source>
        <translation>Variabler Text</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>读取失败：%1</source>
        <translation>Nicht gelesen: %1</translation>
    </message>
    <message>
        <source>固定文本:</source>
        <translation>Fester Text:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>日期:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>文件读取:</source>
        <translation>Datei lesen:</translation>
    </message>
</context>
<context>
    <name>TopPropertyBar</name>
    <message>
        <source>填充</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>阵列</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>轮廓</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>视觉对焦</source>
        <translation>Vision-Fokus</translation>
    </message>
    <message>
        <source>检测失败</source>
        <translation>Erkennung fehlgeschlagen</translation>
    </message>
    <message>
        <source>未能检测到红蓝光点</source>
        <translation>Der rote und der blaue Punkt wurden nicht gefunden</translation>
    </message>
    <message>
        <source>红蓝光点检测结果</source>
        <translation>Ergebnis der Rot-/Blaupunkterkennung</translation>
    </message>
    <message>
        <source>注：图像已缩放以适应屏幕显示</source>
        <translation>Hinweis: Das Bild ist an den Bildschirm angepasst</translation>
    </message>
    <message>
        <source>红蓝点间距: %1 像素</source>
        <translation>Abstand Rot- zu Blaupunkt: %1 px</translation>
    </message>
</context>
<context>
    <name>UserInfoPopup</name>
    <message>
        <source>账户：</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>昵称：</source>
        <translation>Spitzname:</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>账户：%1</source>
        <translation>Konto: %1</translation>
    </message>
    <message>
        <source>昵称：%1</source>
        <translation>Spitzname: %1</translation>
    </message>
    <message>
        <source>邮箱：%1</source>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Nicht festgelegt</translation>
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
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>前移</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>后移</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>换行</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>阵列</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>固定文本:</source>
        <translation>Fester Text:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>日期:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>文件读取:</source>
        <translation>Datei lesen:</translation>
    </message>
    <message>
        <source>随机码:</source>
        <translation>Zufallscode:</translation>
    </message>
    <message>
        <source>时间:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>控制台:</source>
        <translation>Konsole:</translation>
    </message>
    <message>
        <source>扫码:</source>
        <translation>Gescannter Code:</translation>
    </message>
    <message>
        <source>网络Tcp:</source>
        <translation>Netzwerk-TCP:</translation>
    </message>
    <message>
        <source>自定义文件:</source>
        <translation>Eigene Datei:</translation>
    </message>
    <message>
        <source>网址:</source>
        <translation>Webadresse:</translation>
    </message>
    <message>
        <source>系统变量:</source>
        <translation>Systemvariable:</translation>
    </message>
    <message>
        <source>跳变:</source>
        <translation>Zeitsprung:</translation>
    </message>
    <message>
        <source>网络变量:</source>
        <translation>Netzwerkvariable:</translation>
    </message>
    <message>
        <source>扫描码:</source>
        <translation>Scancode:</translation>
    </message>
    <message>
        <source>TCP变量:</source>
        <translation>TCP-Variable:</translation>
    </message>
    <message>
        <source>自定义输入:</source>
        <translation>Eigene Eingabe:</translation>
    </message>
    <message>
        <source>HTTP变量:</source>
        <translation>HTTP-Variable:</translation>
    </message>
    <message>
        <source>未知类型:</source>
        <translation>Unbekannte Art:</translation>
    </message>
</context>
<context>
    <name>VisionConfig</name>
    <message>
        <source>视觉配置</source>
        <translation>Vision-Konfiguration</translation>
    </message>
    <message>
        <source>无可用相机设备</source>
        <translation>Keine Kamera verfügbar</translation>
    </message>
</context>
<context>
    <name>VisualAutoFocus</name>
    <message>
        <source>红点检测调试窗口</source>
        <translation>Rotpunkterkennung (Debug)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>WifiConfig</name>
    <message>
        <source>WIFI配置</source>
        <translation>WLAN-Konfiguration</translation>
    </message>
    <message>
        <source>AP模式</source>
        <translation>AP-Modus</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>SSID和密码不能包含控制字符</source>
        <translation>SSID und Passwort dürfen keine Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>SSID不能包含&quot;:&quot;</source>
        <translation>Die SSID darf kein „:“ enthalten</translation>
    </message>
    <message>
        <source>SSID不能为空</source>
        <translation>Die SSID darf nicht leer sein</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>ZAxisWidget</name>
    <message>
        <source>Z轴</source>
        <translation>Z-Achse</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>待机使能</source>
        <translation>Standby aktiviert</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Laufrichtung</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Steigung</translation>
    </message>
    <message>
        <source>最小坐标</source>
        <translation>Minimale Koordinate</translation>
    </message>
    <message>
        <source>最大坐标</source>
        <translation>Maximale Koordinate</translation>
    </message>
    <message>
        <source>启动速度</source>
        <translation>Startgeschwindigkeit</translation>
    </message>
    <message>
        <source>加速度</source>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Untersetzung</translation>
    </message>
    <message>
        <source>自动调节位置速度</source>
        <translation>Automatische Positioniergeschwindigkeit</translation>
    </message>
    <message>
        <source>手动调节位置速度</source>
        <translation>Manuelle Positioniergeschwindigkeit</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>位置偏移</source>
        <translation>Positionsversatz</translation>
    </message>
    <message>
        <source>每转脉冲数</source>
        <translation>Pulse pro Umdrehung</translation>
    </message>
    <message>
        <source>运行电流</source>
        <translation>Betriebsstrom</translation>
    </message>
    <message>
        <source>回零使能</source>
        <translation>Referenzfahrt aktiviert</translation>
    </message>
    <message>
        <source>激光测距</source>
        <translation>Laser-Abstandsmessung</translation>
    </message>
    <message>
        <source>回零反转</source>
        <translation>Referenzfahrt umgekehrt</translation>
    </message>
    <message>
        <source>回零速度</source>
        <translation>Referenzfahrt-Geschwindigkeit</translation>
    </message>
    <message>
        <source>回零启动速度</source>
        <translation>Referenzfahrt-Startgeschwindigkeit</translation>
    </message>
    <message>
        <source>回零加速度</source>
        <translation>Referenzfahrt-Beschleunigung</translation>
    </message>
    <message>
        <source>回零超时</source>
        <translation>Referenzfahrt-Zeitlimit</translation>
    </message>
    <message>
        <source>次原点（零点偏移）</source>
        <translation>Sekundärer Ursprung (Nullpunktversatz)</translation>
    </message>
</context>
<context>
    <name>stl3DModelWidget</name>
    <message>
        <source>光纤</source>
        <translation>Faser</translation>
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
        <translation>Blaulicht</translation>
    </message>
    <message>
        <source>CO2(二氧化碳)</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>光源5</source>
        <translation>Quelle 5</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>3D内雕</source>
        <translation>3D-Innengravur</translation>
    </message>
    <message>
        <source>正在提取轮廓</source>
        <translation>Konturen werden extrahiert</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>无纹理模型稠密度
范围: %1 ~ %2
默认值: %3</source>
        <translation>Dichte untexturierter Modelle
Bereich: %1 ~ %2
Standard: %3</translation>
    </message>
    <message>
        <source>有纹理模型稠密度
范围: %1 ~ %2
默认值: %3</source>
        <translation>Dichte texturierter Modelle
Bereich: %1 ~ %2
Standard: %3</translation>
    </message>
    <message>
        <source>有纹理模型稀疏度
范围: %1 ~ %2
默认值: %3</source>
        <translation>Ausdünnung texturierter Modelle
Bereich: %1 ~ %2
Standard: %3</translation>
    </message>
    <message>
        <source>打开3D文件</source>
        <translation>3D-Datei öffnen</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.obj *.glb *.ply);;所有文件 (*)</source>
        <translation>3D-Modelldateien (*.stl *.obj *.glb *.ply);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>正在标刻...</source>
        <translation>Markieren...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Vorschau läuft</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>内雕文件：</source>
        <translation>Gravurdatei:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Laserquelle</translation>
    </message>
    <message>
        <source>纹理图像</source>
        <translation>Texturbild</translation>
    </message>
    <message>
        <source>移动z轴(mm)</source>
        <translation>Z bewegen (mm)</translation>
    </message>
    <message>
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>图像转换</source>
        <translation>Bildkonvertierung</translation>
    </message>
    <message>
        <source>图片转2.5D图</source>
        <translation>Bild zu 2.5D</translation>
    </message>
    <message>
        <source>标刻完成恢复轴位置</source>
        <translation>Achse nach dem Markieren zurücksetzen</translation>
    </message>
    <message>
        <source>旋转XYZ(°)</source>
        <translation>Drehung XYZ (°)</translation>
    </message>
    <message>
        <source>位移XYZ(mm)</source>
        <translation>Versatz XYZ (mm)</translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation>Proportional skalieren</translation>
    </message>
    <message>
        <source>模型尺寸(mm)</source>
        <translation>Modellgröße (mm)</translation>
    </message>
    <message>
        <source>点云</source>
        <translation>Punktwolke</translation>
    </message>
    <message>
        <source>XY间距(mm)</source>
        <translation>XY-Abstand (mm)</translation>
    </message>
    <message>
        <source>XY最大间距(mm)</source>
        <translation>Größter XY-Abstand (mm)</translation>
    </message>
    <message>
        <source>Z间距(mm)</source>
        <translation>Z-Abstand (mm)</translation>
    </message>
    <message>
        <source>层数</source>
        <translation>Schichten</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Markieranzahl</translation>
    </message>
    <message>
        <source>层间距：</source>
        <translation>Schichtabstand:</translation>
    </message>
    <message>
        <source>0.1~0.0001</source>
        <translation>0.1~0.0001</translation>
    </message>
    <message>
        <source>抖动系数：</source>
        <translation>Dither-Koeffizient:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5，可增强平行于切片面片的，采样效果，仅作用于obj,glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5; verbessert die Abtastung von Flächen parallel zu den Schichten; nur texturierte Modelle (obj, glb, ...)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>折射率：</source>
        <translation>Brechungsindex:</translation>
    </message>
    <message>
        <source>合层并系数：</source>
        <translation>Schichtzusammenfassungs-Koeffizient:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01，合并相邻稀疏层减少标刻层数，仅作用于obj,glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01; fasst benachbarte dünne Schichten zusammen und verringert so die Zahl der markierten Schichten; nur texturierte Modelle (obj, glb, ...)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>模型稠密度:</source>
        <translation>Modelldichte:</translation>
    </message>
    <message>
        <source>加厚层数:</source>
        <translation>Verdickungsschichten:</translation>
    </message>
    <message>
        <source>模型稀疏度:</source>
        <translation>Modellausdünnung:</translation>
    </message>
    <message>
        <source>水晶</source>
        <translation>Kristall</translation>
    </message>
    <message>
        <source>尺寸XYZ(mm)</source>
        <translation>Größe XYZ (mm)</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>隐藏水晶显示</source>
        <translation>Kristall ausblenden</translation>
    </message>
    <message>
        <source>标刻</source>
        <translation>Markieren</translation>
    </message>
    <message>
        <source>轴深度(mm)</source>
        <translation>Achstiefe (mm)</translation>
    </message>
    <message>
        <source>校正深度(mm)</source>
        <translation>Korrekturtiefe (mm)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequenz (kHz)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Leistung (%)</translation>
    </message>
    <message>
        <source>打点延时</source>
        <translation>Punktverzögerung</translation>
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
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>对焦</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>图片转2.5D图像</source>
        <translation>Bild zu 2.5D-Bild</translation>
    </message>
    <message>
        <source>用户登录</source>
        <translation>Benutzeranmeldung</translation>
    </message>
    <message>
        <source>账号：</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>请输入登录账号</source>
        <translation>Konto eingeben</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>请输入登录密码</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>记住我</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Passwort vergessen</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>用户注册</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>注册账号：</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>请输入注册账号（唯一）</source>
        <translation>Konto eingeben (eindeutig)</translation>
    </message>
    <message>
        <source>注册密码：</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>请输入注册密码</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Passwort bestätigen:</translation>
    </message>
    <message>
        <source>请确认注册密码</source>
        <translation>Passwort wiederholen</translation>
    </message>
    <message>
        <source>用户昵称：</source>
        <translation>Spitzname:</translation>
    </message>
    <message>
        <source>请输入昵称（可选）</source>
        <translation>Spitzname (optional)</translation>
    </message>
    <message>
        <source>手机号码：</source>
        <translation>Mobilnummer:</translation>
    </message>
    <message>
        <source>请输入手机号（可选）</source>
        <translation>Mobilnummer (optional)</translation>
    </message>
    <message>
        <source>完成注册</source>
        <translation>Registrierung abschließen</translation>
    </message>
    <message>
        <source>已有账号，登录</source>
        <translation>Schon ein Konto? Anmelden</translation>
    </message>
    <message>
        <source>订单操作</source>
        <translation>Aufträge</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Bilder wählen</translation>
    </message>
    <message>
        <source>创建订单</source>
        <translation>Auftrag erstellen</translation>
    </message>
    <message>
        <source>获取订单列表</source>
        <translation>Auftragsliste abrufen</translation>
    </message>
    <message>
        <source>上传进度：</source>
        <translation>Upload-Fortschritt:</translation>
    </message>
    <message>
        <source>支付二维码+文件下载</source>
        <translation>Zahlungs-QR-Code und Download</translation>
    </message>
    <message>
        <source>当前订单ID：</source>
        <translation>Aktuelle Auftrags-ID:</translation>
    </message>
    <message>
        <source>创建订单后自动填充，或手动输入已有订单ID</source>
        <translation>Wird nach dem Erstellen eines Auftrags ausgefüllt, oder eine vorhandene Auftrags-ID eingeben</translation>
    </message>
    <message>
        <source>获取微信支付二维码</source>
        <translation>WeChat-Pay-QR-Code abrufen</translation>
    </message>
    <message>
        <source>二维码区域</source>
        <translation>QR-Code-Bereich</translation>
    </message>
    <message>
        <source>接口调用日志</source>
        <translation>Dienstaufruf-Protokoll</translation>
    </message>
    <message>
        <source>3D内雕打标入口</source>
        <translation>3D-Innengravur-Markierung</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>程序已在运行，请使用已打开的窗口。</source>
        <translation>Das Programm läuft bereits. Bitte verwenden Sie das geöffnete Fenster.</translation>
    </message>
    <message>
        <source>无法写入数据文件夹“%1”，程序无法启动。请检查该文件夹的权限和剩余空间。</source>
        <translation>In den Datenordner „%1“ kann nicht geschrieben werden; das Programm kann nicht starten. Prüfen Sie die Rechte des Ordners und den freien Speicherplatz.</translation>
    </message>
</context>
<context>
    <name>ExtractOutlineFromColor</name>
    <message>
        <source>轮廓提取验证</source>
        <translation>Konturerkennung prüfen</translation>
    </message>
    <message>
        <source>K-Means轮廓提取验证</source>
        <translation>K-Means-Konturerkennung prüfen</translation>
    </message>
    <message>
        <source>检测到 %1 个颜色聚类，共 %2 个轮廓，%3 个轮廓点</source>
        <translation>%1 Farbcluster erkannt, %2 Konturen, %3 Konturpunkte</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ProjectProgressWindow</name>
    <message>
        <source>正在打开工程</source>
        <translation>Projekt wird geöffnet</translation>
    </message>
    <message>
        <source>正在取消打开工程</source>
        <translation>Öffnen wird abgebrochen</translation>
    </message>
    <message>
        <source>即将完成，无法取消</source>
        <translation>Fast fertig, nicht mehr abbrechbar</translation>
    </message>
    <message>
        <source>正在保存工程</source>
        <translation>Projekt wird gespeichert</translation>
    </message>
</context>
</TS>
