<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AiPathLoader</name>
    <message>
        <source>文件不存在: %1</source>
        <translation>Die Datei existiert nicht: %1</translation>
    </message>
    <message>
        <source>无法打开文件: %1</source>
        <translation>Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>未能从文件中提取到矢量路径</source>
        <translation>Aus der Datei konnten keine Vektorpfade gelesen werden</translation>
    </message>
</context>
<context>
    <name>AiPsParser</name>
    <message>
        <source>路径过多: 超过 %1 条路径或 %2 个点</source>
        <translation>Zu viele Pfade: mehr als %1 Pfade oder %2 Punkte</translation>
    </message>
</context>
<context>
    <name>ApiConsts</name>
    <message>
        <source>登录成功</source>
        <translation>Anmeldung erfolgreich</translation>
    </message>
    <message>
        <source>注册成功</source>
        <translation>Registrierung erfolgreich</translation>
    </message>
    <message>
        <source>Token为空</source>
        <translation>Token ist leer</translation>
    </message>
    <message>
        <source>RSA公钥参数缺失</source>
        <translation>Parameter des öffentlichen RSA-Schlüssels fehlen</translation>
    </message>
    <message>
        <source>查无记录</source>
        <translation>Kein Eintrag gefunden</translation>
    </message>
    <message>
        <source>订单创建失败，未返回订单ID</source>
        <translation>Auftragserstellung fehlgeschlagen: keine Auftrags-ID zurückgegeben</translation>
    </message>
    <message>
        <source>支付二维码链接无效</source>
        <translation>Ungültiger Zahlungs-QR-Code-Link</translation>
    </message>
    <message>
        <source>token验证失败</source>
        <translation>Token-Prüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>RSA公钥未初始化</source>
        <translation>Öffentlicher RSA-Schlüssel nicht initialisiert</translation>
    </message>
    <message>
        <source>RSA公钥验证失败</source>
        <translation>Prüfung des öffentlichen RSA-Schlüssels fehlgeschlagen</translation>
    </message>
    <message>
        <source>参数缺失</source>
        <translation>Parameter fehlt</translation>
    </message>
    <message>
        <source>订单ID缺失</source>
        <translation>Auftrags-ID fehlt</translation>
    </message>
    <message>
        <source>分页参数不合法</source>
        <translation>Ungültige Seitenparameter</translation>
    </message>
    <message>
        <source>时间格式错误</source>
        <translation>Falsches Zeitformat</translation>
    </message>
    <message>
        <source>支付金额格式非法</source>
        <translation>Ungültiges Format des Zahlungsbetrags</translation>
    </message>
    <message>
        <source>未上传图片</source>
        <translation>Kein Bild hochgeladen</translation>
    </message>
    <message>
        <source>文件数据为空</source>
        <translation>Dateidaten sind leer</translation>
    </message>
    <message>
        <source>未找到接口处理器</source>
        <translation>Kein Handler für die Schnittstelle gefunden</translation>
    </message>
</context>
<context>
    <name>BarCode</name>
    <message>
        <source>Zint library not found</source>
        <translation>Zint-Bibliothek nicht gefunden</translation>
    </message>
</context>
<context>
    <name>CodeCaption</name>
    <message>
        <source>The caption font %1 cannot be loaded: DejaVu Sans is used</source>
        <translation>Die Beschriftungsschrift %1 kann nicht geladen werden: DejaVu Sans wird verwendet</translation>
    </message>
    <message>
        <source>The caption SHX font %1 cannot be read: no caption</source>
        <translation>Die SHX-Beschriftungsschrift %1 kann nicht gelesen werden: keine Beschriftung</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>The caption dot-matrix font %1 cannot be read: no caption</source>
        <translation>Die Punktmatrix-Beschriftungsschrift %1 kann nicht gelesen werden: keine Beschriftung</translation>
    </message>
</context>
<context>
    <name>DataGeneration</name>
    <message>
        <source>有一点映射到的设备坐标不是有限的数值，请检查场校正参数</source>
        <translation>Ein Punkt ergibt eine Gerätekoordinate, die keine endliche Zahl ist; prüfen Sie die Feldkorrekturwerte</translation>
    </message>
    <message>
        <source>坐标不是有限的数值</source>
        <translation>eine Koordinate ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>位图分层的步进深度为负数（%1 脉冲），Z轴无法执行，请重新设置步进深度</source>
        <translation>Die Schritttiefe der Bitmap-Schichten ist negativ (%1 Impulse); die Z-Achse kann sie nicht ausführen. Stellen Sie die Schritttiefe neu ein</translation>
    </message>
    <message>
        <source>电机加速度（%1）为 %2 mm/s²，加减速距离 %3 mm 超出板卡坐标范围，无法加工</source>
        <translation>Die Motorbeschleunigung (%1) ist %2 mm/s²; die Beschleunigungsstrecke von %3 mm liegt außerhalb des Koordinatenbereichs der Karte, der Auftrag kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>位图分层的Z轴移动共 %1 脉冲，超出板卡可执行的范围，请减小步进深度或每层雕刻次数</source>
        <translation>Die Z-Bewegungen der Bitmap-Schichten ergeben zusammen %1 Impulse, mehr als die Karte ausführen kann. Verringern Sie die Schritttiefe oder die Durchgänge pro Schicht</translation>
    </message>
    <message>
        <source>位图分层的Z轴移动共 %1 脉冲，超出Z轴行程 %2 脉冲，请减小步进深度或每层雕刻次数</source>
        <translation>Die Z-Bewegungen der Bitmap-Schichten ergeben zusammen %1 Impulse, mehr als der Z-Achsen-Hub von %2 Impulsen. Verringern Sie die Schritttiefe oder die Durchgänge pro Schicht</translation>
    </message>
    <message>
        <source>生成加工数据时内存不足，加工已取消</source>
        <translation>Beim Erzeugen der Auftragsdaten ging der Speicher aus; der Auftrag wurde abgebrochen</translation>
    </message>
    <message>
        <source>生成加工数据失败：%1</source>
        <translation>Das Erzeugen der Auftragsdaten ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>生成加工数据失败</source>
        <translation>Das Erzeugen der Auftragsdaten ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1的分辨率(DPI)为 %2：点阵将有 %3 x %4 点，生成需要约 %5 MB内存，超出上限 %6 MB，无法加工，请降低分辨率或缩小图片</source>
        <translation>%1: Auflösung (DPI) ist %2: das Punktraster hätte %3 x %4 Punkte und bräuchte etwa %5 MB Speicher, mehr als die Grenze von %6 MB; der Auftrag kann nicht ausgeführt werden. Verringern Sie die Auflösung oder verkleinern Sie das Bild</translation>
    </message>
    <message>
        <source>%1的图片未能生成加工数据，无法加工</source>
        <translation>%1: aus dem Bild konnten keine Auftragsdaten erzeugt werden; der Auftrag kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>%1在分辨率 %2 DPI 下的点阵未能生成，无法加工</source>
        <translation>%1: das Punktraster konnte bei einer Auflösung von %2 DPI nicht erzeugt werden; der Auftrag kann nicht ausgeführt werden</translation>
    </message>
</context>
<context>
    <name>DeviceLimits</name>
    <message>
        <source>闲置电流(%)</source>
        <translation>Ruhestrom (%)</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1为 %2，须大于 %3 且不超过 %4</source>
        <translation>%1 ist %2 (der Wert muss größer als %3 und höchstens %4 sein)</translation>
    </message>
    <message>
        <source>%1为 %2，超出允许范围 %3 至 %4</source>
        <translation>%1 ist %2, außerhalb des zulässigen Bereichs %3 bis %4</translation>
    </message>
    <message>
        <source>%1为“%2”，不是数值</source>
        <translation>%1 ist „%2“, keine Zahl</translation>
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
        <source>每转脉冲数</source>
        <translation>Pulse pro Umdrehung</translation>
    </message>
    <message>
        <source>导程(mm)</source>
        <translation>Steigung (mm)</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Untersetzung</translation>
    </message>
    <message>
        <source>最小坐标(mm)</source>
        <translation>Minimale Koordinate (mm)</translation>
    </message>
    <message>
        <source>最大坐标(mm)</source>
        <translation>Maximale Koordinate (mm)</translation>
    </message>
    <message>
        <source>电机启动速度(mm/s)</source>
        <translation>Motor-Startgeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>电机默认速度(mm/s)</source>
        <translation>Motor-Standardgeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>电机最大速度(mm/s)</source>
        <translation>Motor-Höchstgeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>电机加速度(mm/s²)</source>
        <translation>Motorbeschleunigung (mm/s²)</translation>
    </message>
    <message>
        <source>振镜默认速度(mm/s)</source>
        <translation>Galvo-Standardgeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>振镜最大速度(mm/s)</source>
        <translation>Galvo-Höchstgeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>振镜加速度(mm/s²)</source>
        <translation>Galvo-Beschleunigung (mm/s²)</translation>
    </message>
    <message>
        <source>运行电流(%)</source>
        <translation>Betriebsstrom (%)</translation>
    </message>
    <message>
        <source>电机运行延时(μs)</source>
        <translation>Motor-Laufverzögerung (μs)</translation>
    </message>
    <message>
        <source>次原点（零点偏移）(mm)</source>
        <translation>Sekundärer Ursprung (Nullpunktversatz) (mm)</translation>
    </message>
    <message>
        <source>回零速度(mm/s)</source>
        <translation>Referenzfahrt-Geschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>自动调节位置速度(mm/s)</source>
        <translation>Automatische Positioniergeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>手动调节位置速度(mm/s)</source>
        <translation>Manuelle Positioniergeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>位置(mm)</source>
        <translation>Position (mm)</translation>
    </message>
    <message>
        <source>启动速度(mm/s)</source>
        <translation>Startgeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>加速度(mm/s²)</source>
        <translation>Beschleunigung (mm/s²)</translation>
    </message>
    <message>
        <source>回零启动速度(mm/s)</source>
        <translation>Referenzfahrt-Startgeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>回零加速度(mm/s²)</source>
        <translation>Referenzfahrt-Beschleunigung (mm/s²)</translation>
    </message>
    <message>
        <source>回零超时(s)</source>
        <translation>Referenzfahrt-Zeitlimit (s)</translation>
    </message>
    <message>
        <source>位置偏移(mm)</source>
        <translation>Positionsversatz (mm)</translation>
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
        <source>预电离频率</source>
        <translation>Vorionisierungsfrequenz</translation>
    </message>
    <message>
        <source>预电离功率</source>
        <translation>Vorionisierungsleistung</translation>
    </message>
    <message>
        <source>工作范围(mm)</source>
        <translation>Arbeitsbereich (mm)</translation>
    </message>
    <message>
        <source>夹具直径(mm)</source>
        <translation>Spannfutterdurchmesser (mm)</translation>
    </message>
    <message>
        <source>厚度(mm)</source>
        <translation>Dicke (mm)</translation>
    </message>
    <message>
        <source>Z轴移动(mm)</source>
        <translation>Z-Achsen-Bewegung (mm)</translation>
    </message>
</context>
<context>
    <name>Domain</name>
    <message>
        <source>当前文件：</source>
        <translation>Aktuelle Datei:</translation>
    </message>
    <message>
        <source>当前文件: %1</source>
        <translation>Aktuelle Datei: %1</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>读取模型文件时发生错误: %1</source>
        <translation>Fehler beim Lesen der Modelldatei: %1</translation>
    </message>
    <message>
        <source>打开3D模型文件</source>
        <translation>3D-Modelldatei öffnen</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;所有文件 (*.*)</source>
        <translation>3D-Modelldateien (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>隐藏水晶框</source>
        <translation>Kristallrahmen ausblenden</translation>
    </message>
    <message>
        <source>显示水晶框</source>
        <translation>Kristallrahmen anzeigen</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>视窗匹配</source>
        <translation>An Ansicht anpassen</translation>
    </message>
    <message>
        <source>视窗填充</source>
        <translation>Ansicht füllen</translation>
    </message>
    <message>
        <source> 保存为</source>
        <translation> Speichern als</translation>
    </message>
    <message>
        <source>雕刻对象生成</source>
        <translation>Gravurobjekt erzeugen</translation>
    </message>
    <message>
        <source>径向灰度转换</source>
        <translation>Radiale Graustufenumwandlung</translation>
    </message>
    <message>
        <source>全局灰度转换</source>
        <translation>Globale Graustufenumwandlung</translation>
    </message>
    <message>
        <source>灰度转换取消</source>
        <translation>Graustufenumwandlung abbrechen</translation>
    </message>
    <message>
        <source>纯色设置</source>
        <translation>Volltonfarbe festlegen</translation>
    </message>
    <message>
        <source>取消纯色</source>
        <translation>Volltonfarbe entfernen</translation>
    </message>
    <message>
        <source>定向预览</source>
        <translation>Richtungsvorschau</translation>
    </message>
    <message>
        <source>模型缩放</source>
        <translation>Modellskalierung</translation>
    </message>
    <message>
        <source>水晶框可视化</source>
        <translation>Kristallrahmen-Anzeige</translation>
    </message>
    <message>
        <source>浮雕数据生成</source>
        <translation>Reliefdaten erzeugen</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>灰度转换</source>
        <translation>Graustufenumwandlung</translation>
    </message>
    <message>
        <source>颜色设置</source>
        <translation>Farbeinstellungen</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Operationen</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Anzeige</translation>
    </message>
</context>
<context>
    <name>DrawSceneModule</name>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Kombinieren</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Kombination aufheben</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>拆分</source>
        <translation>Aufteilen</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>水平镜像</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>垂直镜像</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Zuschneiden</translation>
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
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>MDI</source>
        <translation>MDI</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has been modified.
Do you want to save your changes?</source>
        <translation>„%1“ wurde geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>The project was opened, but some of its files could not be read:
%1</source>
        <translation>Das Projekt wurde geöffnet, aber einige seiner Dateien konnten nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <source>组内的“%1”元素：%2 个</source>
        <translation>„%1“-Elemente in einer Gruppe: %2</translation>
    </message>
    <message>
        <source>“%1”元素：%2 个</source>
        <translation>„%1“-Elemente: %2</translation>
    </message>
    <message>
        <source>工程已打开，以下无法载入的内容已跳过：
%1</source>
        <translation>Das Projekt wurde geöffnet; was nicht geladen werden konnte, wurde übersprungen:
%1</translation>
    </message>
    <message>
        <source>其他元素：%1 个</source>
        <translation>Weitere Elemente: %1</translation>
    </message>
    <message>
        <source>The project was saved without these files, which it did not hold when it was opened; their objects are kept as they were read:
%1</source>
        <translation>Das Projekt wurde ohne diese Dateien gespeichert, die es beim Öffnen nicht enthielt; ihre Objekte bleiben, wie sie gelesen wurden:
%1</translation>
    </message>
</context>
<context>
    <name>Embosa</name>
    <message>
        <source>文件不存在：%1</source>
        <translation>Datei existiert nicht: %1</translation>
    </message>
    <message>
        <source>上传图片格式不支持：%1（仅支持 %2）</source>
        <translation>Nicht unterstütztes Bildformat für den Upload: %1 (unterstützt: %2)</translation>
    </message>
    <message>
        <source>文件打开失败：%1，原因：%2</source>
        <translation>Datei kann nicht geöffnet werden: %1, Grund: %2</translation>
    </message>
    <message>
        <source>服务配置无效</source>
        <translation>Ungültige Dienstkonfiguration</translation>
    </message>
    <message>
        <source>响应超过大小上限</source>
        <translation>Antwort überschreitet die Größengrenze</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Zeitüberschreitung der Anfrage</translation>
    </message>
    <message>
        <source>token失效，请重新登录</source>
        <translation>Token abgelaufen, bitte erneut anmelden</translation>
    </message>
    <message>
        <source>网络错误：</source>
        <translation>Netzwerkfehler: </translation>
    </message>
    <message>
        <source>JSON解析失败: </source>
        <translation>JSON-Analyse fehlgeschlagen: </translation>
    </message>
    <message>
        <source>响应不是JSON对象</source>
        <translation>Antwort ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>服务端未返回错误信息，原始响应：</source>
        <translation>Der Server hat keine Fehlermeldung geliefert; Rohantwort: </translation>
    </message>
    <message>
        <source>网络错误: </source>
        <translation>Netzwerkfehler: </translation>
    </message>
</context>
<context>
    <name>EmbosaWrapper</name>
    <message>
        <source>鉴权模块未初始化或正在初始化中</source>
        <translation>Das Authentifizierungsmodul ist nicht initialisiert oder wird noch initialisiert</translation>
    </message>
    <message>
        <source>订单批量下载中断：%1</source>
        <translation>Sammeldownload der Aufträge unterbrochen: %1</translation>
    </message>
    <message>
        <source>内部解析错误，请检查服务端响应内容解析器</source>
        <translation>Interner Analysefehler; den Parser für die Serverantwort prüfen</translation>
    </message>
    <message>
        <source>批量下载完成</source>
        <translation>Sammeldownload abgeschlossen</translation>
    </message>
</context>
<context>
    <name>GraphicsBarcode</name>
    <message>
        <source>The barcode has no content</source>
        <translation>Der Barcode hat keinen Inhalt</translation>
    </message>
    <message>
        <source>The barcode cannot encode &quot;%1&quot; (%2): %3</source>
        <translation>Der Barcode kann „%1“ nicht kodieren (%2): %3</translation>
    </message>
    <message>
        <source>no bars</source>
        <translation>keine Striche</translation>
    </message>
    <message>
        <source>The barcode has no bars</source>
        <translation>Der Barcode hat keine Striche</translation>
    </message>
</context>
<context>
    <name>GraphicsBaseShape</name>
    <message>
        <source>填充%1（间距 %2）无法生成填充线：所需线数超过一次加工可容纳的数量，或有点不是数值</source>
        <translation>Füllung %1 (Abstand %2) kann nicht schraffiert werden: Sie braucht mehr Linien, als ein Auftrag fassen kann, oder ein Punkt ist keine Zahl</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its array asks for %2 x %3 copies, more than %4.</source>
        <translation>Das Element %1 kann nicht geladen werden: Sein Array verlangt %2 x %3 Kopien, mehr als %4.</translation>
    </message>
    <message>
        <source>lays %1 columns out past %2</source>
        <translation>legt %1 Spalten über %2 hinaus an</translation>
    </message>
    <message>
        <source>lays %1 rows out past %2</source>
        <translation>legt %1 Zeilen über %2 hinaus an</translation>
    </message>
    <message>
        <source>is %1, outside %2 to %3</source>
        <translation>ist %1, außerhalb von %2 bis %3</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not a finite number</source>
        <translation>ist „%1“, keine endliche Zahl</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its frame transform maps the outline to coordinates that are not finite.</source>
        <translation>Das Element %1 kann nicht geladen werden: Seine Rahmentransformation bildet die Kontur auf nicht endliche Koordinaten ab.</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its array of %2 x %3 copies of %4 points would hold %5 points, more than the %6 one element may hold (setting maxArrayPoints).</source>
        <translation>Das Element %1 kann nicht geladen werden: Sein Array aus %2 x %3 Kopien von %4 Punkten hätte %5 Punkte, mehr als die %6, die ein Element haben darf (Einstellung maxArrayPoints).</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its array of %2 x %3 copies of %4 points needs more than the %5 points this open has left.</source>
        <translation>Das Element %1 kann nicht geladen werden: sein Array aus %2 x %3 Kopien zu %4 Punkten braucht mehr als die %5 Punkte, die diesem Öffnen bleiben.</translation>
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
        <translation>colorNum: Wert kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>GraphicsImgShape</name>
    <message>
        <source>文件不存在</source>
        <translation>Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>不是支持的图片格式</source>
        <translation>Kein unterstütztes Bildformat</translation>
    </message>
    <message>
        <source>过大: %1 x %2 像素</source>
        <translation>Zu groß: %1 x %2 Pixel</translation>
    </message>
    <message>
        <source>损坏: %1</source>
        <translation>Beschädigt: %1</translation>
    </message>
    <message>
        <source>未载入: 本次打开的图片像素合计已达上限</source>
        <translation>Nicht geladen: dieses Öffnen hat seine Grenze an Bildpixeln erreicht</translation>
    </message>
</context>
<context>
    <name>GraphicsItem</name>
    <message>
        <source>The %1 element cannot be loaded: its attribute %2 %3.</source>
        <translation>Das Element %1 kann nicht geladen werden: Sein Attribut %2 %3.</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: attribute %2 of its %3 block %4.</source>
        <translation>Das Element %1 kann nicht geladen werden: Attribut %2 seines Blocks %3 %4.</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not a finite number</source>
        <translation>ist „%1“, keine endliche Zahl</translation>
    </message>
    <message>
        <source>is %1, outside %2 to %3</source>
        <translation>ist %1, außerhalb von %2 bis %3</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not a layer from 0 to %2</source>
        <translation>ist „%1“, keine Ebene von 0 bis %2</translation>
    </message>
</context>
<context>
    <name>GraphicsItemGroup</name>
    <message>
        <source>group</source>
        <translation>Gruppe</translation>
    </message>
</context>
<context>
    <name>GraphicsLineItem</name>
    <message>
        <source>line</source>
        <translation>Linie</translation>
    </message>
</context>
<context>
    <name>GraphicsPLTShape</name>
    <message>
        <source>文件中没有可绘制的图形: %1</source>
        <translation>Die Datei enthält nichts Zeichenbares: %1</translation>
    </message>
    <message>
        <source>Cannot read the plot file %1: %2</source>
        <translation>Plotdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The plot file %1 draws nothing</source>
        <translation>Die Plotdatei %1 zeichnet nichts</translation>
    </message>
    <message>
        <source>Unknown vector file type: %1</source>
        <translation>Unbekannter Vektordateityp: %1</translation>
    </message>
    <message>
        <source>The vector file %1 is missing from the project</source>
        <translation>Die Vektordatei %1 fehlt im Projekt</translation>
    </message>
    <message>
        <source>The vector file %1 does not exist</source>
        <translation>Die Vektordatei %1 existiert nicht</translation>
    </message>
    <message>
        <source>Cannot read the vector file %1: %2</source>
        <translation>Vektordatei %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>GraphicsPolygonItem</name>
    <message>
        <source>polygon</source>
        <translation>Polygon</translation>
    </message>
</context>
<context>
    <name>GraphicsQRcode</name>
    <message>
        <source>The code has no content</source>
        <translation>Der Code hat keinen Inhalt</translation>
    </message>
    <message>
        <source>The code has no modules to draw</source>
        <translation>Der Code hat keine Module zum Zeichnen</translation>
    </message>
</context>
<context>
    <name>GraphicsRectItem</name>
    <message>
        <source>rectangle</source>
        <translation>Rechteck</translation>
    </message>
</context>
<context>
    <name>GraphicsShapeEllipseItem</name>
    <message>
        <source>ellipse</source>
        <translation>Ellipse</translation>
    </message>
</context>
<context>
    <name>GraphicsShapeRectItem</name>
    <message>
        <source>rectangle</source>
        <translation>Rechteck</translation>
    </message>
</context>
<context>
    <name>GraphicsTextItem</name>
    <message>
        <source>The SHX font %1 cannot be read: the text draws nothing</source>
        <translation>Die SHX-Schrift %1 kann nicht gelesen werden: Der Text zeichnet nichts</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>The dot-matrix font %1 names no known kind (HZK, ASC, 57DOT): the text draws nothing</source>
        <translation>Die Punktmatrix-Schrift %1 nennt keine bekannte Art (HZK, ASC, 57DOT): Der Text zeichnet nichts</translation>
    </message>
    <message>
        <source>The dot-matrix font %1 cannot be read: the text draws nothing</source>
        <translation>Die Punktmatrix-Schrift %1 kann nicht gelesen werden: Der Text zeichnet nichts</translation>
    </message>
    <message>
        <source>The TrueType font %1 cannot be read: the default family is used</source>
        <translation>Die TrueType-Schrift %1 kann nicht gelesen werden: Die Standardschriftfamilie wird verwendet</translation>
    </message>
    <message>
        <source>The text needs more strokes than a text may hold in this font: the characters past the limit are not drawn</source>
        <translation>Der Text braucht in dieser Schrift mehr Striche, als ein Text enthalten darf: Die Zeichen über der Grenze werden nicht gezeichnet</translation>
    </message>
    <message>
        <source>The text is longer than %1 characters: only its first %1 are drawn</source>
        <translation>Der Text ist länger als %1 Zeichen: Nur seine ersten %1 werden gezeichnet</translation>
    </message>
    <message>
        <source>本次打开的 SHX 笔画数已达上限：此文字只绘出了一部分</source>
        <translation>Dieses Öffnen hat seine Grenze an SHX-Strichen erreicht: nur ein Teil dieses Textes wird gezeichnet</translation>
    </message>
    <message>
        <source>本次打开的文字轮廓点数已达上限：此文字已保留，但未绘出</source>
        <translation>Dieses Öffnen hat seine Grenze an Umrisspunkten für Texte erreicht: dieser Text bleibt erhalten, wird aber nicht gezeichnet</translation>
    </message>
</context>
<context>
    <name>Gravcore</name>
    <message>
        <source>不支持的图纸文件类型: %1</source>
        <translation>Nicht unterstützter Zeichnungsdateityp: %1</translation>
    </message>
    <message>
        <source>图纸文件不存在: %1</source>
        <translation>Die Zeichnungsdatei existiert nicht: %1</translation>
    </message>
    <message>
        <source>另一个图纸正在导入</source>
        <translation>Eine andere Zeichnung wird gerade importiert</translation>
    </message>
    <message>
        <source>工程正在打开，打开完成后才能生成加工数据</source>
        <translation>Ein Projekt wird geöffnet; Bearbeitungsdaten können erst danach erzeugt werden</translation>
    </message>
    <message>
        <source>工程正在打开，打开完成后才能导入文件</source>
        <translation>Ein Projekt wird geöffnet; Dateien können erst danach importiert werden</translation>
    </message>
    <message>
        <source>文件正在导入，导入完成后才能打开工程</source>
        <translation>Eine Datei wird importiert; Projekte können erst nach dem Import geöffnet werden</translation>
    </message>
</context>
<context>
    <name>HpglReader</name>
    <message>
        <source>Command %1 of the plot file (&quot;%2&quot;) reaches beyond %3 plotter units.</source>
        <translation>Befehl %1 der Plotdatei („%2“) reicht über %3 Plottereinheiten hinaus.</translation>
    </message>
</context>
<context>
    <name>ImageElementXml</name>
    <message>
        <source>点坐标解析错误</source>
        <translation>Punktkoordinaten können nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>JobGate</name>
    <message>
        <source>直线</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Abgerundetes Rechteck</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polylinie</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Strichcode</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>彩色图片</source>
        <translation>Farbbild</translation>
    </message>
    <message>
        <source>3D模型</source>
        <translation>3D-Modell</translation>
    </message>
    <message>
        <source>DXF图形</source>
        <translation>DXF-Zeichnung</translation>
    </message>
    <message>
        <source>矢量路径</source>
        <translation>Vektorpfad</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>%1的%2为%3，超出允许范围 %4 至 %5，无法加工</source>
        <translation>%1: %2 ist %3, außerhalb des zulässigen Bereichs %4 bis %5; der Auftrag kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>%1的%2为%3，须大于 0 且不超过 %4，无法加工</source>
        <translation>%1: %2 ist %3; der Wert muss größer als 0 und höchstens %4 sein; der Auftrag kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Geschwindigkeit (mm/s)</translation>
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
        <source>功率(%)</source>
        <translation>Leistung (%)</translation>
    </message>
    <message>
        <source>最小功率(%)</source>
        <translation>Mindestleistung (%)</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>Höchstleistung (%)</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Anzahl der Durchgänge</translation>
    </message>
    <message>
        <source>打点延时(μs)</source>
        <translation>Punktverzögerung (μs)</translation>
    </message>
    <message>
        <source>电机速度(mm/s)</source>
        <translation>Motorgeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>填充%1的%2</source>
        <translation>%2 der Füllung %1</translation>
    </message>
    <message>
        <source>分辨率(DPI)</source>
        <translation>Auflösung (DPI)</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>Durchgänge pro Schicht</translation>
    </message>
    <message>
        <source>步进深度(脉冲)</source>
        <translation>Schritttiefe (Impulse)</translation>
    </message>
    <message>
        <source>%1的Z轴步进为 %2 脉冲，超出板卡可执行的范围（0 至 %3 脉冲），无法加工</source>
        <translation>%1: ein Z-Schritt von %2 Impulsen liegt außerhalb dessen, was die Karte ausführen kann (0 bis %3 Impulse); der Auftrag kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>%1的Z轴移动共 %2 脉冲，超出板卡可执行的范围（0 至 %3 脉冲），无法加工</source>
        <translation>%1: die Z-Bewegungen ergeben zusammen %2 Impulse, außerhalb dessen, was die Karte ausführen kann (0 bis %3 Impulse); der Auftrag kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>%1的Z轴移动共 %2 脉冲，超出Z轴行程 %3 脉冲，无法加工</source>
        <translation>%1: die Z-Bewegungen ergeben zusammen %2 Impulse, mehr als der Z-Achsen-Hub von %3 Impulsen; der Auftrag kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>%1，位于 %2, %3 mm</source>
        <translation>%1 bei %2, %3 mm</translation>
    </message>
    <message>
        <source>对象（%1）</source>
        <translation>Objekt (%1)</translation>
    </message>
    <message>
        <source>第%1个对象（%2）</source>
        <translation>Objekt %1 (%2)</translation>
    </message>
    <message>
        <source>加工盘数为 %1，超出允许范围 1 至 %2，无法加工</source>
        <translation>Die Plattenanzahl ist %1, außerhalb des zulässigen Bereichs 1 bis %2; der Auftrag kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>夹具直径为 %1 mm，不是有效的直径，无法加工</source>
        <translation>Der Spannfutterdurchmesser von %1 mm ist kein gültiger Durchmesser; der Auftrag kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>标刻次数为 %1，超出允许范围 0 至 %2，无法加工</source>
        <translation>Die Markieranzahl ist %1, außerhalb des zulässigen Bereichs 0 bis %2; der Auftrag kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>%1生成的数据共 %2 字节，超出板卡一次可接收的 %3 字节，请减少每层雕刻次数或图片尺寸</source>
        <translation>%1 erzeugt %2 Byte Daten, mehr als die %3 Byte, die die Karte auf einmal annimmt; verringern Sie die Durchgänge pro Schicht oder die Bildgröße</translation>
    </message>
    <message>
        <source>%1为%2，超出允许范围 %3 至 %4</source>
        <translation>%1 ist %2, außerhalb des zulässigen Bereichs %3 bis %4</translation>
    </message>
    <message>
        <source>%1为%2，须大于 0 且不超过 %3</source>
        <translation>%1 ist %2 (der Wert muss größer als 0 und höchstens %3 sein)</translation>
    </message>
    <message>
        <source>%1为%2，按设备参数$CF07=%3编码后超出允许范围（须大于 0 且不超过 %4）</source>
        <translation>%1 ist %2, mit dem Geräteparameter $CF07=%3 kodiert außerhalb des zulässigen Bereichs (größer als 0 und höchstens %4)</translation>
    </message>
    <message>
        <source>%1的%2，无法加工</source>
        <translation>%1: %2; der Auftrag kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>Z轴步进为 %1 脉冲，超出板卡可执行的范围（0 至 %2 脉冲）</source>
        <translation>ein Z-Schritt von %1 Impulsen liegt außerhalb dessen, was die Karte ausführen kann (0 bis %2 Impulse)</translation>
    </message>
    <message>
        <source>Z轴移动共 %1 脉冲，超出板卡可执行的范围（0 至 %2 脉冲）</source>
        <translation>die Z-Bewegungen ergeben zusammen %1 Impulse, außerhalb dessen, was die Karte ausführen kann (0 bis %2 Impulse)</translation>
    </message>
    <message>
        <source>Z轴移动共 %1 脉冲，超出Z轴行程 %2 脉冲</source>
        <translation>die Z-Bewegungen ergeben zusammen %1 Impulse, mehr als der Z-Achsen-Hub von %2 Impulsen</translation>
    </message>
    <message>
        <source>设备参数%1，无法加工</source>
        <translation>Kartenparameter %1; der Auftrag kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>另有 %1 个对象的数值也超出允许范围</source>
        <translation>%1 weitere Objekte haben ebenfalls Werte außerhalb ihres Bereichs</translation>
    </message>
    <message>
        <source>延时(ms)</source>
        <translation>Verzögerung (ms)</translation>
    </message>
</context>
<context>
    <name>LoadBudget</name>
    <message>
        <source>%1 个文字未绘出：文字轮廓点数合计超过 %2</source>
        <translation>%1 Texte nicht gezeichnet: insgesamt mehr als %2 Umrisspunkte</translation>
    </message>
    <message>
        <source>%1 个 SHX 文字未绘出或只绘出一部分：笔画合计超过 %2</source>
        <translation>%1 SHX-Texte nicht oder nur teilweise gezeichnet: insgesamt mehr als %2 Striche</translation>
    </message>
    <message>
        <source>%1 张图片未载入：图片像素合计超过 %2</source>
        <translation>%1 Bilder nicht geladen: insgesamt mehr als %2 Pixel</translation>
    </message>
    <message>
        <source>%1 个图形未载入轮廓：图纸、矢量文件、阵列和轮廓的点数合计超过 %2</source>
        <translation>%1 Formen ohne Umriss geladen: Punkte von Zeichnungen, Vektordateien, Feldern und Konturen insgesamt mehr als %2</translation>
    </message>
    <message>
        <source>以下内容超出了一次打开或导入的上限，已保留设置但未载入内容：
%1</source>
        <translation>Folgendes überschreitet die Grenzen eines Öffnens oder Imports; die Einstellungen bleiben erhalten, der Inhalt wird nicht geladen:
%1</translation>
    </message>
</context>
<context>
    <name>ModelAlgoManager</name>
    <message>
        <source>点云模型不支持轮廓提取</source>
        <translation>Punktwolkenmodelle unterstützen keine Konturextraktion</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>采样点数超出上限</source>
        <translation>Anzahl der Abtastpunkte überschreitet die Grenze</translation>
    </message>
    <message>
        <source>开始提取: 1 / 4</source>
        <translation>Extraktion gestartet: 1 / 4</translation>
    </message>
    <message>
        <source>提取进度: 2 / 4</source>
        <translation>Extraktionsfortschritt: 2 / 4</translation>
    </message>
    <message>
        <source>提取进度: 3 / 4</source>
        <translation>Extraktionsfortschritt: 3 / 4</translation>
    </message>
    <message>
        <source>提取进度: 4 / 4</source>
        <translation>Extraktionsfortschritt: 4 / 4</translation>
    </message>
    <message>
        <source>任务已取消</source>
        <translation>Aufgabe abgebrochen</translation>
    </message>
    <message>
        <source>分析模型色彩主成分...</source>
        <translation>Hauptfarben des Modells werden analysiert...</translation>
    </message>
    <message>
        <source>自适应采样...</source>
        <translation>Adaptive Abtastung...</translation>
    </message>
    <message>
        <source>提取进度</source>
        <translation>Extraktionsfortschritt</translation>
    </message>
    <message>
        <source>路径生成进度</source>
        <translation>Fortschritt der Pfaderzeugung</translation>
    </message>
</context>
<context>
    <name>ModelColorPalette</name>
    <message>
        <source>模型调色板</source>
        <translation>Modellpalette</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ModelFileLoader</name>
    <message>
        <source>Assimp加载失败: %1</source>
        <translation>Assimp-Laden fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Assimp加载失败: model too large (more than %1 vertices or %2 indices)</source>
        <translation>Assimp-Laden fehlgeschlagen: Modell zu groß (mehr als %1 Eckpunkte oder %2 Indizes)</translation>
    </message>
</context>
<context>
    <name>ModelRTSTranformationDialog</name>
    <message>
        <source>模型刚体变换</source>
        <translation>Starre Modelltransformation</translation>
    </message>
    <message>
        <source>缩放X</source>
        <translation>Skalieren X</translation>
    </message>
    <message>
        <source>缩放Y</source>
        <translation>Skalieren Y</translation>
    </message>
    <message>
        <source>缩放Z</source>
        <translation>Skalieren Z</translation>
    </message>
    <message>
        <source>平移X</source>
        <translation>Verschieben X</translation>
    </message>
    <message>
        <source>平移Y</source>
        <translation>Verschieben Y</translation>
    </message>
    <message>
        <source>平移Z</source>
        <translation>Verschieben Z</translation>
    </message>
    <message>
        <source>旋转X</source>
        <translation>Drehen X</translation>
    </message>
    <message>
        <source>旋转Y</source>
        <translation>Drehen Y</translation>
    </message>
    <message>
        <source>旋转Z</source>
        <translation>Drehen Z</translation>
    </message>
    <message>
        <source>尺寸X</source>
        <translation>Größe X</translation>
    </message>
    <message>
        <source>尺寸Y</source>
        <translation>Größe Y</translation>
    </message>
    <message>
        <source>尺寸Z</source>
        <translation>Größe Z</translation>
    </message>
</context>
<context>
    <name>MoveShapeCommand</name>
    <message>
        <source>移动</source>
        <translation>Bewegen</translation>
    </message>
</context>
<context>
    <name>PictureFileCheck</name>
    <message>
        <source>损坏: 数据块 %1 超出文件末尾</source>
        <translation>Beschädigt: Block %1 reicht über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>过大: 附加数据块 %1 有 %2 字节</source>
        <translation>Zu groß: Zusatzblock %1 enthält %2 Bytes</translation>
    </message>
    <message>
        <source>过大: 附加数据块 %1 解压后超过 %2 字节</source>
        <translation>Zu groß: Zusatzblock %1 entpackt sich zu mehr als %2 Bytes</translation>
    </message>
    <message>
        <source>损坏: 数据块过多</source>
        <translation>Beschädigt: zu viele Blöcke</translation>
    </message>
    <message>
        <source>过大: 附加数据块合计超过 %1 字节</source>
        <translation>Zu groß: Die Zusatzblöcke überschreiten zusammen %1 Bytes</translation>
    </message>
    <message>
        <source>过大: 附加数据块合计解压后超过 %1 字节</source>
        <translation>Zu groß: Die Zusatzblöcke ergeben entpackt zusammen mehr als %1 Bytes</translation>
    </message>
</context>
<context>
    <name>PreviewDirectionSelector</name>
    <message>
        <source>定向90°旋转预览</source>
        <translation>Vorschau in 90°-Schritten</translation>
    </message>
    <message>
        <source>记录当前为最近</source>
        <translation>Aktuellen Stand als letzten speichern</translation>
    </message>
    <message>
        <source>恢复到原始</source>
        <translation>Original wiederherstellen</translation>
    </message>
    <message>
        <source>恢复到最近</source>
        <translation>Letzten Stand wiederherstellen</translation>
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
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Error-correction level %1 does not exist</source>
        <translation>Fehlerkorrekturstufe %1 existiert nicht</translation>
    </message>
    <message>
        <source>QR version %1 does not exist</source>
        <translation>QR-Version %1 existiert nicht</translation>
    </message>
    <message>
        <source>The data does not fit a %1 code at level %2</source>
        <translation>Die Daten passen nicht in einen %1-Code der Stufe %2</translation>
    </message>
    <message>
        <source>GS1 data must be written as (AI)value: &quot;%1&quot;</source>
        <translation>GS1-Daten müssen als (AI)Wert geschrieben werden: „%1“</translation>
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
        <translation>Aufgabe abgebrochen</translation>
    </message>
    <message>
        <source>路径生成进度</source>
        <translation>Fortschritt der Pfaderzeugung</translation>
    </message>
    <message>
        <source>生成完毕</source>
        <translation>Erzeugung abgeschlossen</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
</context>
<context>
    <name>SVGModel</name>
    <message>
        <source>点数过多: 超过 %1 个点</source>
        <translation>Zu viele Punkte: mehr als %1 Punkte</translation>
    </message>
</context>
<context>
    <name>SetItemArrayParamCommand</name>
    <message>
        <source>设置阵列参数</source>
        <translation>Array-Parameter einstellen</translation>
    </message>
</context>
<context>
    <name>SlicingSettingsDialog</name>
    <message>
        <source>轮廓提取参数设置</source>
        <translation>Einstellungen der Konturextraktion</translation>
    </message>
    <message>
        <source>切片法向量X</source>
        <translation>Schnittnormale X</translation>
    </message>
    <message>
        <source>切片法向量Y</source>
        <translation>Schnittnormale Y</translation>
    </message>
    <message>
        <source>切片法向量Z</source>
        <translation>Schnittnormale Z</translation>
    </message>
    <message>
        <source>层间距</source>
        <translation>Schichtabstand</translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation>Proportional skalieren</translation>
    </message>
    <message>
        <source>抖动系数</source>
        <translation>Dither-Koeffizient</translation>
    </message>
    <message>
        <source>层合并阈值</source>
        <translation>Zusammenfassungsschwelle</translation>
    </message>
    <message>
        <source>0.1~0.0001</source>
        <translation>0.1~0.0001</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5，可增强平行于切片面片的采样效果，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5; verbessert die Abtastung von Flächen parallel zu den Schichten; nur texturierte Modelle (obj, glb, ...)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01，合并相邻稀疏层，减少标刻层数，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01; fasst benachbarte dünne Schichten zusammen und verringert so die Zahl der markierten Schichten; nur texturierte Modelle (obj, glb, ...)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>分辨率(宽×高)</source>
        <translation>Auflösung (B×H)</translation>
    </message>
    <message>
        <source> ×</source>
        <translation> ×</translation>
    </message>
    <message>
        <source>     保存格式</source>
        <translation>     Format</translation>
    </message>
</context>
<context>
    <name>dx_iface</name>
    <message>
        <source>不支持DWG文件，请另存为DXF</source>
        <translation>DWG-Dateien werden nicht unterstützt; Zeichnung als DXF speichern</translation>
    </message>
    <message>
        <source>不支持的图纸文件类型: %1</source>
        <translation>Nicht unterstützter Zeichnungsdateityp: %1</translation>
    </message>
    <message>
        <source>无法读取DXF文件 %1: %2</source>
        <translation>DXF-Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>DXF文件不存在: %1</source>
        <translation>Die DXF-Datei existiert nicht: %1</translation>
    </message>
    <message>
        <source>DXF文件为空: %1</source>
        <translation>Die DXF-Datei ist leer: %1</translation>
    </message>
    <message>
        <source>二进制DXF文件已损坏（第%1字节）</source>
        <translation>Die binäre DXF-Datei ist beschädigt (bei Byte %1)</translation>
    </message>
    <message>
        <source>无法读取DXF文件 %1</source>
        <translation>DXF-Datei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>DXF文件为空</source>
        <translation>Die DXF-Datei ist leer</translation>
    </message>
    <message>
        <source>无法读取DXF数据</source>
        <translation>DXF-Daten können nicht gelesen werden</translation>
    </message>
    <message>
        <source>图纸超过%1个点，其余部分未绘制</source>
        <translation>Die Zeichnung hat mehr als %1 Punkte; der Rest wurde nicht gezeichnet</translation>
    </message>
    <message>
        <source>%1个图元的数据无效，未绘制</source>
        <translation>%1 Elemente enthalten ungültige Daten und wurden nicht gezeichnet</translation>
    </message>
    <message>
        <source>%1个端点过于密集，未连接</source>
        <translation>%1 Endpunkte liegen zu dicht beieinander und wurden nicht verbunden</translation>
    </message>
    <message>
        <source>图纸中没有可绘制的图形: %1</source>
        <translation>Die Zeichnung enthält nichts Zeichenbares: %1</translation>
    </message>
</context>
</TS>
