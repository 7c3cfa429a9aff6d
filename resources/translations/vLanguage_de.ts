<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AdvancedWidget</name>
    <message>
        <source>通道</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>R（红色）</source>
        <translation>R (Rot)</translation>
    </message>
    <message>
        <source>G（绿色）</source>
        <translation>G (Grün)</translation>
    </message>
    <message>
        <source>B（蓝色）</source>
        <translation>B (Blau)</translation>
    </message>
    <message>
        <source>H（色调）</source>
        <translation>H (Farbton)</translation>
    </message>
    <message>
        <source>S（饱和度）</source>
        <translation>S (Sättigung)</translation>
    </message>
    <message>
        <source>V（明度）</source>
        <translation>V (Hellwert)</translation>
    </message>
    <message>
        <source>二值化阈值</source>
        <translation>Binarisierungsschwelle</translation>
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
        <translation>[Kanäle]
1. R-Kanal (Rot): Rotanteil von RGB (0-255), trennt rote Teile vom Hintergrund;
2. G-Kanal (Grün): Grünanteil von RGB (0-255), trennt grüne Teile vom Hintergrund;
3. B-Kanal (Blau): Blauanteil von RGB (0-255), trennt blaue Teile vom Hintergrund;
4. H-Kanal (Farbton): Farbton von HSV, die Art der Farbe (0-179), unabhängig von der Helligkeit, für genaue Farbabgleiche;
5. S-Kanal (Sättigung): Sättigung von HSV (0-255), wie kräftig eine Farbe ist;
6. V-Kanal (Hellwert): Hellwert von HSV (0-255), wie hell eine Farbe ist.
[Binarisierungsschwelle]
Bereich 0-255: Pixel des gewählten Kanals über der Schwelle werden 255 (weiß), die übrigen 0 (schwarz).
[Vision]
1. Weniger Rauschen; 2. Mehr Kontrast zwischen Teil und Hintergrund; 3. Weniger Rechenaufwand; 4. Kanal und Schwelle passend zu Licht und Hintergrund wählen.</translation>
    </message>
    <message>
        <source>请选择一个通道</source>
        <translation>Bitte einen Kanal wählen</translation>
    </message>
    <message>
        <source>还未截取模版图像</source>
        <translation>Es wurde noch kein Vorlagenbild ausgeschnitten</translation>
    </message>
</context>
<context>
    <name>CameraMirrorCorrection</name>
    <message>
        <source>相机矫正</source>
        <translation>Kamerakorrektur</translation>
    </message>
    <message>
        <source>采集图像为空</source>
        <translation>Kein Bild aufgenommen</translation>
    </message>
    <message>
        <source>操作提示：</source>
        <translation>Tipp: </translation>
    </message>
    <message>
        <source>相机标定成功，根据实际需要选择手动矫正或视觉矫正</source>
        <translation>Kamera kalibriert. Wählen Sie je nach Bedarf manuelle oder visuelle Korrektur</translation>
    </message>
    <message>
        <source>相机矫正失败，请重新矫正</source>
        <translation>Kamerakorrektur fehlgeschlagen, bitte erneut korrigieren</translation>
    </message>
    <message>
        <source>按预览按钮进行采集图像，当前采集进度: %1 / %2</source>
        <translation>Vorschau drücken, um Bilder aufzunehmen; Fortschritt: %1 / %2</translation>
    </message>
    <message>
        <source>正在计算矫正参数，请稍等</source>
        <translation>Korrekturparameter werden berechnet, bitte warten</translation>
    </message>
    <message>
        <source>相机矫正参数完成</source>
        <translation>Kamera-Korrekturparameter fertig</translation>
    </message>
    <message>
        <source>标定文件中未找到reprojection_error字段</source>
        <translation>Die Kalibrierdatei enthält kein Feld reprojection_error</translation>
    </message>
    <message>
        <source>读取标定文件异常</source>
        <translation>Fehler beim Lesen der Kalibrierdatei</translation>
    </message>
    <message>
        <source>当前重投影误差为: %1 像素</source>
        <translation>Aktueller Reprojektionsfehler: %1 Pixel</translation>
    </message>
    <message>
        <source>第%1张</source>
        <translation>Aufnahme %1</translation>
    </message>
    <message>
        <source>标定成功，准备好一张纸，在纸上绘制九个圆</source>
        <translation>Kalibriert. Legen Sie ein Blatt Papier bereit und markieren Sie neun Kreise darauf</translation>
    </message>
    <message>
        <source>提示：</source>
        <translation>Hinweis: </translation>
    </message>
    <message>
        <source>相机标定成功，接下来进行幅面校正。如果进行过幅面校正，可跳过该步骤</source>
        <translation>Kamera kalibriert. Als Nächstes folgt die Arbeitsbereichskorrektur; überspringen, falls bereits erfolgt</translation>
    </message>
    <message>
        <source>标定成功，再对标定板采集一张图像，进行幅面矫正</source>
        <translation>Kalibriert. Nehmen Sie ein weiteres Bild der Platte für die Arbeitsbereichskorrektur auf</translation>
    </message>
    <message>
        <source>未检测到角点</source>
        <translation>Keine Plattenecken gefunden</translation>
    </message>
    <message>
        <source>矫正失败，注意光线影响，可重新执行</source>
        <translation>Korrektur fehlgeschlagen. Auf die Beleuchtung achten und erneut versuchen</translation>
    </message>
    <message>
        <source>注：</source>
        <translation>Hinweis: </translation>
    </message>
    <message>
        <source>矫正失败</source>
        <translation>Korrektur fehlgeschlagen</translation>
    </message>
    <message>
        <source>矫正完成</source>
        <translation>Korrektur abgeschlossen</translation>
    </message>
    <message>
        <source>幅面矫正成功，准备好一张纸，进行振镜矫正</source>
        <translation>Arbeitsbereich korrigiert. Legen Sie ein Blatt Papier für die Galvo-Korrektur bereit</translation>
    </message>
    <message>
        <source>矫正完成,注意图像是否正常，可以关闭此页面</source>
        <translation>Korrektur abgeschlossen. Prüfen Sie, ob das Bild stimmt; diese Seite kann geschlossen werden</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>Keine Kamera gefunden</translation>
    </message>
    <message>
        <source>相机校正</source>
        <translation>Kamerakalibrierung</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Rotlicht</translation>
    </message>
    <message>
        <source>幅面校正</source>
        <translation>Arbeitsbereichskorrektur</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Zusatzlicht</translation>
    </message>
    <message>
        <source>使能补光灯</source>
        <translation>Zusatzlicht aktivieren</translation>
    </message>
    <message>
        <source>开启补光灯</source>
        <translation>Zusatzlicht ein</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>加工功率</source>
        <translation>Markierleistung</translation>
    </message>
    <message>
        <source>  %</source>
        <translation>  %</translation>
    </message>
    <message>
        <source>加工速度</source>
        <translation>Markiergeschwindigkeit</translation>
    </message>
    <message>
        <source>（mm/s）</source>
        <translation>(mm/s)</translation>
    </message>
    <message>
        <source>重新矫正相机</source>
        <translation>Kamera neu kalibrieren</translation>
    </message>
    <message>
        <source>手动矫正</source>
        <translation>Manuelle Korrektur</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Visuelle Korrektur</translation>
    </message>
    <message>
        <source>上一张</source>
        <translation>Vorherige Aufnahme</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Bereich</translation>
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
        <translation>Neun Kreise senden</translation>
    </message>
    <message>
        <source>抓取图像</source>
        <translation>Bild aufnehmen</translation>
    </message>
    <message>
        <source>自动矫正</source>
        <translation>Automatische Korrektur</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>进行振镜校正</source>
        <translation>Galvo-Korrektur</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Source Image Size</source>
        <translation>Größe Quellbild</translation>
    </message>
    <message>
        <source>单次识别最大匹配个数阈值，规则：
- 单张图片触发一次识别流程时，系统最多识别并输出该数量的目标
- 当识别到的目标数量达到该阈值后，立即停止识别剩余目标（即使图片中还有未识别的目标）
- 参数范围：1~∞</source>
        <translation>Höchstzahl gefundener Teile pro Suche:
- eine Suche in einem Bild meldet höchstens so viele Teile
- die Suche endet, sobald so viele gefunden wurden (auch wenn das Bild weitere enthält)
- Bereich: 1~∞</translation>
    </message>
    <message>
        <source>最低匹配分数，规则：
- 识别分数 ≥ 此值 → 判定为有效识别（保留结果）
- 识别分数 ＜ 此值 → 判定为无效识别（过滤/无法识别）
- 参数范围：0~99</source>
        <translation>Mindest-Übereinstimmungswert:
- Wert ≥ diesem Wert → akzeptiert
- Wert &lt; diesem Wert → verworfen
- Bereich: 0~99</translation>
    </message>
    <message>
        <source>匹配结果重叠比率阈值（IOU阈值），规则：
- 重叠面积占单个匹配框面积的比例，过滤模板匹配中的重复/重叠匹配结果，避免同一目标被多次识别
- 参数范围：（0% ~ 100%），推荐取值（1%~20%）</source>
        <translation>Überlappungsverhältnis der Ergebnisse (IoU-Schwelle):
- Anteil der überlappenden Fläche; entfernt wiederholte oder überlappende Treffer, sodass ein Teil nur einmal gemeldet wird
- Bereich: (0% ~ 100%), empfohlen (1%~20%)</translation>
    </message>
    <message>
        <source>模板匹配缺陷容忍差异比率，规则：
- 待检测区域与模板的像素差异面积占比 ≤ 此值 → 即使样品有缺角等小缺陷，仍判定为合格
- 差异面积占比 ＞ 此值 → 判定为缺陷（不合格），无法通过模板识别筛选
- 参数范围：（0% ~ 100%），推荐取值（1%~10%）</source>
        <translation>Tolerierter Fehleranteil:
- Anteil abweichender Pixel ≤ diesem Wert → ein Teil mit kleinen Fehlern besteht trotzdem
- Anteil über diesem Wert → das Teil gilt als fehlerhaft und wird nicht gemeldet
- Bereich: (0% ~ 100%), empfohlen (1%~10%)</translation>
    </message>
    <message>
        <source>视觉定位</source>
        <translation>Vision-Positionierung</translation>
    </message>
    <message>
        <source>坐标：-1,-1</source>
        <translation>Position: -1,-1</translation>
    </message>
    <message>
        <source>灰度值：-</source>
        <translation>Grauwert: -</translation>
    </message>
    <message>
        <source>坐标：%1,%2</source>
        <translation>Position: %1,%2</translation>
    </message>
    <message>
        <source>灰度值：%1</source>
        <translation>Grauwert: %1</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>坐标:</source>
        <translation>Koordinaten:</translation>
    </message>
    <message>
        <source>灰度值:</source>
        <translation>Grauwert:</translation>
    </message>
    <message>
        <source>Source Image Size：%1 x %2</source>
        <translation>Größe Quellbild: %1 x %2</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>Keine Kamera gefunden</translation>
    </message>
    <message>
        <source>正在打开相机，请稍等</source>
        <translation>Kamera wird geöffnet, bitte warten</translation>
    </message>
    <message>
        <source>请选择一个通道</source>
        <translation>Bitte einen Kanal wählen</translation>
    </message>
    <message>
        <source>还未训练模版</source>
        <translation>Es wurde noch keine Vorlage trainiert</translation>
    </message>
    <message>
        <source>相机未标定，请先完成相机标定</source>
        <translation>Die Kamera ist nicht kalibriert; bitte zuerst kalibrieren</translation>
    </message>
    <message>
        <source>未获取到匹配图像</source>
        <translation>Kein Bild zum Abgleichen erhalten</translation>
    </message>
    <message>
        <source>未检测到有效样品</source>
        <translation>Kein gültiges Teil gefunden</translation>
    </message>
    <message>
        <source>位置%1: (%2, %3), 角度: %4°, 分数: %5</source>
        <translation>Position %1: (%2, %3), Winkel: %4°, Wert: %5</translation>
    </message>
    <message>
        <source>相机打开失败，请检查相机连接或电源</source>
        <translation>Die Kamera konnte nicht geöffnet werden; Anschluss und Stromversorgung prüfen</translation>
    </message>
    <message>
        <source>相机比例参数无效，请先完成相机标定</source>
        <translation>Der Kameramaßstab ist ungültig; zuerst die Kamera kalibrieren</translation>
    </message>
    <message>
        <source>请先点击自动生成掩码</source>
        <translation>Bitte zuerst automatisch eine Maske erzeugen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>还未截取模版图像!</source>
        <translation>Es wurde noch kein Vorlagenbild ausgeschnitten!</translation>
    </message>
    <message>
        <source>创建保存目录失败，请检查桌面权限</source>
        <translation>Ordner kann nicht erstellt werden; bitte Berechtigungen des Desktops prüfen</translation>
    </message>
    <message>
        <source>源图像为空，请先取图或加载图像</source>
        <translation>Das Quellbild ist leer; zuerst ein Bild aufnehmen oder laden</translation>
    </message>
    <message>
        <source>模板图像为空，请先截取ROI模板</source>
        <translation>Das Vorlagenbild ist leer; zuerst einen Vorlagenbereich ausschneiden</translation>
    </message>
    <message>
        <source>保存成功！
文件已保存到：%1</source>
        <translation>Gespeichert!
Dateien gespeichert unter: %1</translation>
    </message>
    <message>
        <source>源图像保存失败
</source>
        <translation>Das Quellbild konnte nicht gespeichert werden
</translation>
    </message>
    <message>
        <source>模板图像保存失败
</source>
        <translation>Das Vorlagenbild konnte nicht gespeichert werden
</translation>
    </message>
    <message>
        <source>还未截取模版图像</source>
        <translation>Es wurde noch kein Vorlagenbild ausgeschnitten</translation>
    </message>
    <message>
        <source>模板图像转换失败</source>
        <translation>Das Vorlagenbild konnte nicht konvertiert werden</translation>
    </message>
    <message>
        <source>边缘模板训练失败</source>
        <translation>Training der Kantenvorlage fehlgeschlagen</translation>
    </message>
    <message>
        <source>边缘模板训练成功</source>
        <translation>Kantenvorlage trainiert</translation>
    </message>
    <message>
        <source>训练模版失败</source>
        <translation>Vorlagentraining fehlgeschlagen</translation>
    </message>
    <message>
        <source>训练模版成功</source>
        <translation>Vorlage trainiert</translation>
    </message>
    <message>
        <source>尚未成功训练模版，无法保存！
请先截取ROI并点击【训练模版】。</source>
        <translation>Es wurde keine Vorlage trainiert, nichts zu speichern!
Zuerst einen Bereich ausschneiden und [Vorlage trainieren] drücken.</translation>
    </message>
    <message>
        <source>保存模板文件</source>
        <translation>Vorlagendatei speichern</translation>
    </message>
    <message>
        <source>模板文件 (*.lmt)</source>
        <translation>Vorlagendateien (*.lmt)</translation>
    </message>
    <message>
        <source>从训练快照裁剪模版失败，请重新训练。</source>
        <translation>Die Vorlage konnte nicht aus dem Trainingsbild ausgeschnitten werden; bitte erneut trainieren.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>无法打开文件进行写入!</source>
        <translation>Datei kann nicht zum Schreiben geöffnet werden!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>图像编码失败，保存不完整！</source>
        <translation>Ein Bild konnte nicht kodiert werden; die Datei wurde nicht gespeichert!</translation>
    </message>
    <message>
        <source>模板保存成功（含训练时原图+ROI）</source>
        <translation>Vorlage gespeichert (mit Trainingsbild und Bereich)</translation>
    </message>
    <message>
        <source>选择模板文件</source>
        <translation>Vorlagendatei wählen</translation>
    </message>
    <message>
        <source>无法打开模版文件!</source>
        <translation>Vorlagendatei kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>不是有效的模版文件：%1</source>
        <translation>Keine gültige Vorlagendatei: %1</translation>
    </message>
    <message>
        <source>该模板未保存原图，无法精确还原ROI位置，请重新取图并框选ROI。</source>
        <translation>Diese Vorlage enthält kein Quellbild, daher kann ihr Bereich nicht wiederhergestellt werden; Bild aufnehmen und Bereich neu ziehen.</translation>
    </message>
    <message>
        <source>模板加载成功，请检查ROI和预览图，确认无误后点击【训练模板】。</source>
        <translation>Vorlage geladen. Bereich und Vorschau prüfen, dann [Vorlage trainieren] drücken.</translation>
    </message>
    <message>
        <source>还未添加源图像</source>
        <translation>Noch kein Quellbild</translation>
    </message>
    <message>
        <source>图像转换失败</source>
        <translation>Bildkonvertierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>未识别到内容</source>
        <translation>Nichts erkannt</translation>
    </message>
    <message>
        <source>源图像不存在：%1</source>
        <translation>Quellbild fehlt: %1</translation>
    </message>
    <message>
        <source>模板图像不存在：%1</source>
        <translation>Vorlagenbild fehlt: %1</translation>
    </message>
    <message>
        <source>模板图像加载失败</source>
        <translation>Das Vorlagenbild konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>源图像加载失败</source>
        <translation>Das Quellbild konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>边缘匹配未识别到内容</source>
        <translation>Kantenabgleich hat nichts gefunden</translation>
    </message>
    <message>
        <source>NCC未识别到内容</source>
        <translation>NCC-Abgleich hat nichts gefunden</translation>
    </message>
    <message>
        <source>边缘模版匹配结果:</source>
        <translation>Ergebnisse Kantenabgleich:</translation>
    </message>
    <message>
        <source>NCC模版匹配结果:</source>
        <translation>Ergebnisse NCC-Abgleich:</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>相机</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>匹配分数：</source>
        <translation>Übereinstimmungswert:</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>自动掩码</source>
        <translation>Automatische Maske</translation>
    </message>
    <message>
        <source>差异比率:</source>
        <translation>Fehleranteil:</translation>
    </message>
    <message>
        <source>重叠比率：</source>
        <translation>Überlappungsverhältnis:</translation>
    </message>
    <message>
        <source>手动修正掩码</source>
        <translation>Maske korrigieren</translation>
    </message>
    <message>
        <source>匹配个数：</source>
        <translation>Trefferanzahl:</translation>
    </message>
    <message>
        <source>匹配方法</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>NCC模版匹配</source>
        <translation>NCC-Vorlagenabgleich</translation>
    </message>
    <message>
        <source>边缘特征模版匹配</source>
        <translation>Kantenmerkmal-Abgleich</translation>
    </message>
    <message>
        <source>灰度图</source>
        <translation>Graustufenbild</translation>
    </message>
    <message>
        <source>保存模版</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>取图</source>
        <translation>Bild aufnehmen</translation>
    </message>
    <message>
        <source>读取模版</source>
        <translation>Vorlage laden</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>训练模版</source>
        <translation>Vorlage trainieren</translation>
    </message>
    <message>
        <source>截取模版</source>
        <translation>Vorlage ausschneiden</translation>
    </message>
    <message>
        <source>保存源图像和模版图像</source>
        <translation>Quell- und Vorlagenbild speichern</translation>
    </message>
    <message>
        <source>测试边缘模版匹配算法</source>
        <translation>Kantenabgleich testen</translation>
    </message>
    <message>
        <source>查看最佳边缘点集</source>
        <translation>Beste Kantenpunkte anzeigen</translation>
    </message>
    <message>
        <source>金字塔模板匹配</source>
        <translation>Pyramiden-Vorlagenabgleich</translation>
    </message>
    <message>
        <source>ORB 特征点匹配</source>
        <translation>ORB-Merkmalsabgleich</translation>
    </message>
    <message>
        <source>特征点模式融合匹配</source>
        <translation>Kombinierter Merkmalsabgleich</translation>
    </message>
    <message>
        <source>轮廓检测</source>
        <translation>Konturerkennung</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>清空日志</source>
        <translation>Protokoll leeren</translation>
    </message>
    <message>
        <source>截取类型</source>
        <translation>Bereichsart</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>MaskEditorDialog</name>
    <message>
        <source>手动修正掩码（左键拖拽添加（白色）- 右键拖拽擦除（黑色））</source>
        <translation>Maske manuell korrigieren (Linksziehen fügt Weiß hinzu, Rechtsziehen radiert Schwarz)</translation>
    </message>
    <message>
        <source>左键拖拽添加（白色）
右键拖拽擦除（黑色）</source>
        <translation>Linksziehen fügt hinzu (weiß)
Rechtsziehen radiert (schwarz)</translation>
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
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MirrorParamWidget</name>
    <message>
        <source>标刻测试图形3*3</source>
        <translation>3×3-Testmuster</translation>
    </message>
    <message>
        <source>设置振镜参数</source>
        <translation>Galvo-Parameter einstellen</translation>
    </message>
    <message>
        <source>XY交换</source>
        <translation>XY tauschen</translation>
    </message>
    <message>
        <source>X反向</source>
        <translation>X umkehren</translation>
    </message>
    <message>
        <source>Y反向</source>
        <translation>Y umkehren</translation>
    </message>
    <message>
        <source>标刻图形大小</source>
        <translation>Mustergröße</translation>
    </message>
    <message>
        <source>标刻测试图形</source>
        <translation>Testmuster markieren</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>场镜大小格式有误</source>
        <translation>Die Objektivfeldgröße hat ein falsches Format</translation>
    </message>
</context>
<context>
    <name>MyLabel</name>
    <message>
        <source>Source Image Size：</source>
        <translation>Größe Quellbild: </translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>无法加载图像文件</source>
        <translation>Bilddatei kann nicht geladen werden</translation>
    </message>
    <message>
        <source>还未添加源图像</source>
        <translation>Noch kein Quellbild</translation>
    </message>
    <message>
        <source>坐标：</source>
        <translation>Position: </translation>
    </message>
    <message>
        <source>灰度值：%1</source>
        <translation>Grauwert: %1</translation>
    </message>
</context>
<context>
    <name>NinePointsCorrection</name>
    <message>
        <source>还未加载标定图像</source>
        <translation>Noch kein Kalibrierbild geladen</translation>
    </message>
    <message>
        <source>识别不足81个圆</source>
        <translation>Weniger als 81 Kreise erkannt</translation>
    </message>
    <message>
        <source>识别不足%1个圆</source>
        <translation>Weniger als %1 Kreise erkannt</translation>
    </message>
    <message>
        <source>不是9个圆</source>
        <translation>Nicht 9 Kreise</translation>
    </message>
</context>
<context>
    <name>USBCameraWidget</name>
    <message>
        <source>USB相机</source>
        <translation>USB-Kamera</translation>
    </message>
    <message>
        <source>当前状态：</source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>操作提示：</source>
        <translation>Tipp: </translation>
    </message>
    <message>
        <source>开启相机</source>
        <translation>Kamera starten</translation>
    </message>
    <message>
        <source>停止相机</source>
        <translation>Kamera stoppen</translation>
    </message>
    <message>
        <source>采集一帧图像</source>
        <translation>Einzelbild aufnehmen</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>翻转角度</source>
        <translation>Spiegelwinkel</translation>
    </message>
    <message>
        <source>相机就绪</source>
        <translation>Kamera bereit</translation>
    </message>
    <message>
        <source>标定完毕，请启动相机</source>
        <translation>Kalibriert, Kamera starten</translation>
    </message>
    <message>
        <source>相机不可用</source>
        <translation>Kamera nicht verfügbar</translation>
    </message>
    <message>
        <source>请先完成标定后启动相机</source>
        <translation>Zuerst kalibrieren, dann die Kamera starten</translation>
    </message>
    <message>
        <source>相机挂起</source>
        <translation>Kamera angehalten</translation>
    </message>
    <message>
        <source>ROI编辑完毕后相机重连</source>
        <translation>Die Kamera verbindet sich nach dem Bearbeiten der ROI neu</translation>
    </message>
    <message>
        <source>相机断开</source>
        <translation>Kamera getrennt</translation>
    </message>
    <message>
        <source>点击相机启动可使相机</source>
        <translation>Kamera starten klicken, um die Kamera zu verwenden</translation>
    </message>
    <message>
        <source>相机运行中</source>
        <translation>Kamera läuft</translation>
    </message>
    <message>
        <source>可以截图，可以停止</source>
        <translation>Sie können Bilder aufnehmen oder stoppen</translation>
    </message>
    <message>
        <source>当前图像为空</source>
        <translation>Noch kein Bild</translation>
    </message>
    <message>
        <source>图像目录创建失败</source>
        <translation>Bildordner kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>图像保存失败：</source>
        <translation>Bild kann nicht gespeichert werden: </translation>
    </message>
</context>
<context>
    <name>VisCorAdvanceParamWidget</name>
    <message>
        <source>高斯模糊：</source>
        <translation>Gaußscher Weichzeichner:</translation>
    </message>
    <message>
        <source>自适应阈值：</source>
        <translation>Adaptive Schwelle:</translation>
    </message>
    <message>
        <source>开运算：</source>
        <translation>Öffnen:</translation>
    </message>
    <message>
        <source>闭运算：</source>
        <translation>Schließen:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>高级参数设置</source>
        <translation>Erweiterte Parameter</translation>
    </message>
</context>
<context>
    <name>VisualCorrection</name>
    <message>
        <source>视觉矫正</source>
        <translation>Visuelle Korrektur</translation>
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
        <source>校正范围：</source>
        <translation>Korrekturbereich:</translation>
    </message>
    <message>
        <source>点数：</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>设置振镜参数</source>
        <translation>Galvo-Parameter einstellen</translation>
    </message>
    <message>
        <source>刷新图像</source>
        <translation>Bild aktualisieren</translation>
    </message>
    <message>
        <source>工作区校正</source>
        <translation>Arbeitsbereichskorrektur</translation>
    </message>
    <message>
        <source>多点矫正</source>
        <translation>Mehrpunktkorrektur</translation>
    </message>
    <message>
        <source>标刻校正后的矩形</source>
        <translation>Korrigiertes Rechteck markieren</translation>
    </message>
    <message>
        <source>校正方式</source>
        <translation>Korrekturmethode</translation>
    </message>
    <message>
        <source>手动点击</source>
        <translation>Manuelles Klicken</translation>
    </message>
    <message>
        <source>手动测量</source>
        <translation>Manuelle Messung</translation>
    </message>
    <message>
        <source>视觉识别</source>
        <translation>Visuelle Erkennung</translation>
    </message>
    <message>
        <source>图像旋转</source>
        <translation>Bilddrehung</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Automatische Erkennung</translation>
    </message>
    <message>
        <source>圆标记尺寸</source>
        <translation>Kreismarkengröße</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>标刻测试图案（圆形）</source>
        <translation>Testmuster markieren (Kreise)</translation>
    </message>
    <message>
        <source>视觉测量</source>
        <translation>Vision-Messung</translation>
    </message>
    <message>
        <source>标刻校正后的圆</source>
        <translation>Korrigierte Kreise markieren</translation>
    </message>
    <message>
        <source>标刻测试矩形</source>
        <translation>Testrechteck markieren</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>保存一张图像</source>
        <translation>Ein Bild speichern</translation>
    </message>
    <message>
        <source>切换到手动设置</source>
        <translation>Zur manuellen Einstellung wechseln</translation>
    </message>
    <message>
        <source>旋转图像</source>
        <translation>Bild drehen</translation>
    </message>
    <message>
        <source>设置参数</source>
        <translation>Parameter einstellen</translation>
    </message>
    <message>
        <source>切换回正常模式</source>
        <translation>Zurück zum Normalmodus</translation>
    </message>
    <message>
        <source>显示当前设置的参数</source>
        <translation>Aktuelle Parameter anzeigen</translation>
    </message>
    <message>
        <source>导入九点数据</source>
        <translation>Neunpunktdaten importieren</translation>
    </message>
    <message>
        <source>导入多点数据</source>
        <translation>Mehrpunktdaten importieren</translation>
    </message>
    <message>
        <source>打开指定参数文件</source>
        <translation>Parameterdatei öffnen</translation>
    </message>
    <message>
        <source>保存参数到文件</source>
        <translation>Parameter in Datei speichern</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>场镜大小格式有误</source>
        <translation>Die Objektivfeldgröße ist ungültig</translation>
    </message>
    <message>
        <source>还未进行初次校正</source>
        <translation>Noch keine Erstkorrektur</translation>
    </message>
    <message>
        <source>九点校验成功</source>
        <translation>Neunpunktkorrektur erfolgreich</translation>
    </message>
    <message>
        <source>九点校验失败</source>
        <translation>Neunpunktkorrektur fehlgeschlagen</translation>
    </message>
    <message>
        <source>点%1坐标格式错误，请输入有效数字</source>
        <translation>Die Koordinaten von Punkt %1 sind ungültig; bitte eine Zahl eingeben</translation>
    </message>
    <message>
        <source>手动测量不足九个点</source>
        <translation>Weniger als neun gemessene Punkte</translation>
    </message>
    <message>
        <source>点数请先选择为3x3</source>
        <translation>Zuerst die Punktanzahl auf 3x3 setzen</translation>
    </message>
    <message>
        <source>还未进行二次校正</source>
        <translation>Noch keine Zweitkorrektur</translation>
    </message>
    <message>
        <source>还未进行多次校正</source>
        <translation>Noch keine Mehrfachkorrektur</translation>
    </message>
    <message>
        <source>保存校正参数</source>
        <translation>Korrekturparameter speichern</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>参数保存成功！
文件: </source>
        <translation>Parameter gespeichert.
Datei: </translation>
    </message>
    <message>
        <source>参数保存失败！</source>
        <translation>Speichern der Parameter fehlgeschlagen.</translation>
    </message>
    <message>
        <source>选择校正参数文件</source>
        <translation>Korrekturparameterdatei wählen</translation>
    </message>
    <message>
        <source>参数加载失败！</source>
        <translation>Laden der Parameter fehlgeschlagen.</translation>
    </message>
    <message>
        <source>参数加载并发送成功！</source>
        <translation>Parameter geladen und gesendet.</translation>
    </message>
    <message>
        <source>参数已加载，没有可发送的多次校正参数</source>
        <translation>Parameter geladen; keine Mehrfachkorrektur zum Senden.</translation>
    </message>
    <message>
        <source>选择九点坐标文件</source>
        <translation>Neunpunkt-Koordinatendatei wählen</translation>
    </message>
    <message>
        <source>导入失败！文件中有效点数为 %1，需要正好9个点。</source>
        <translation>Import fehlgeschlagen: Die Datei enthält %1 gültige Punkte, genau 9 sind erforderlich.</translation>
    </message>
    <message>
        <source>导入九点数据文件成功</source>
        <translation>Neunpunkt-Datendatei importiert</translation>
    </message>
    <message>
        <source>选择多点坐标文件</source>
        <translation>Mehrpunkt-Koordinatendatei wählen</translation>
    </message>
    <message>
        <source>文本文件 (*.txt);;所有文件 (*.*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>导入多点数据文件成功</source>
        <translation>Mehrpunkt-Datendatei importiert</translation>
    </message>
    <message>
        <source>导入完成，但点数为 %1，非标准的25/49/81，请确认文件是否正确</source>
        <translation>Importiert, aber die Punktanzahl %1 ist nicht 25, 49 oder 81; bitte die Datei prüfen</translation>
    </message>
    <message>
        <source>还未进行九点校正</source>
        <translation>Noch keine Neunpunktkorrektur</translation>
    </message>
    <message>
        <source>手动点击不足九个点</source>
        <translation>Weniger als neun geklickte Punkte</translation>
    </message>
    <message>
        <source>二次九点校验成功</source>
        <translation>Zweite Neunpunktkorrektur erfolgreich</translation>
    </message>
    <message>
        <source>标记点不足%1个点</source>
        <translation>Weniger als %1 markierte Punkte</translation>
    </message>
    <message>
        <source>多点校验成功</source>
        <translation>Mehrpunktkorrektur erfolgreich</translation>
    </message>
    <message>
        <source>幅面矫正参数无效，请先进行幅面矫正！</source>
        <translation>Die Parameter der Arbeitsbereichskorrektur sind ungültig, bitte zuerst die Arbeitsbereichskorrektur durchführen!</translation>
    </message>
    <message>
        <source>手动点击不足81个点</source>
        <translation>Weniger als 81 Punkte geklickt</translation>
    </message>
    <message>
        <source>手动点击不足49个点</source>
        <translation>Weniger als 49 Punkte geklickt</translation>
    </message>
    <message>
        <source>手动点击不足25个点</source>
        <translation>Weniger als 25 Punkte geklickt</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>Keine Kamera gefunden</translation>
    </message>
    <message>
        <source>正在打开相机，请稍等</source>
        <translation>Die Kamera wird geöffnet, bitte warten</translation>
    </message>
    <message>
        <source>识别不足九个点</source>
        <translation>Weniger als neun Punkte erkannt</translation>
    </message>
    <message>
        <source>识别不足81个圆</source>
        <translation>Weniger als 81 Kreise erkannt</translation>
    </message>
    <message>
        <source>识别不足49个圆</source>
        <translation>Weniger als 49 Kreise erkannt</translation>
    </message>
    <message>
        <source>识别不足25个圆</source>
        <translation>Weniger als 25 Kreise erkannt</translation>
    </message>
    <message>
        <source>9点视觉测量成功</source>
        <translation>Neunpunkt-Vision-Messung erfolgreich</translation>
    </message>
    <message>
        <source>81点视觉测量成功</source>
        <translation>81-Punkt-Vision-Messung erfolgreich</translation>
    </message>
    <message>
        <source>49点视觉测量成功</source>
        <translation>49-Punkt-Vision-Messung erfolgreich</translation>
    </message>
    <message>
        <source>25点视觉测量成功</source>
        <translation>25-Punkt-Vision-Messung erfolgreich</translation>
    </message>
    <message>
        <source>请先选择两个点</source>
        <translation>Zuerst zwei Punkte auswählen</translation>
    </message>
    <message>
        <source>没有可旋转的图像</source>
        <translation>Kein Bild zum Drehen</translation>
    </message>
    <message>
        <source>选择旋转方式</source>
        <translation>Drehart wählen</translation>
    </message>
    <message>
        <source>请选择旋转方式：</source>
        <translation>Drehart wählen:</translation>
    </message>
    <message>
        <source>使两点连线水平</source>
        <translation>Verbindungslinie der beiden Punkte waagerecht ausrichten</translation>
    </message>
    <message>
        <source>使两点连线垂直</source>
        <translation>Verbindungslinie der beiden Punkte senkrecht ausrichten</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>工作区域校正成功</source>
        <translation>Arbeitsbereichskorrektur erfolgreich</translation>
    </message>
    <message>
        <source>工作区域校正失败，请重新矫正</source>
        <translation>Arbeitsbereichskorrektur fehlgeschlagen, bitte erneut korrigieren</translation>
    </message>
    <message>
        <source>当前没有图像可保存</source>
        <translation>Kein Bild zum Speichern vorhanden</translation>
    </message>
    <message>
        <source>无法创建文件夹: </source>
        <translation>Ordner kann nicht erstellt werden: </translation>
    </message>
    <message>
        <source>原图保存失败; </source>
        <translation>Rohbild nicht gespeichert; </translation>
    </message>
    <message>
        <source>无法获取视频处理线程; </source>
        <translation>Videoverarbeitungs-Thread nicht verfügbar; </translation>
    </message>
    <message>
        <source>校正后图像为空; </source>
        <translation>Korrigiertes Bild leer; </translation>
    </message>
    <message>
        <source>校正图保存失败; </source>
        <translation>Korrigiertes Bild nicht gespeichert; </translation>
    </message>
    <message>
        <source>图像保存成功！
路径: %1</source>
        <translation>Bilder gespeichert!
Pfad: %1</translation>
    </message>
    <message>
        <source>保存过程出错: </source>
        <translation>Fehler beim Speichern: </translation>
    </message>
</context>
</TS>
