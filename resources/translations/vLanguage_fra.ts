<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AdvancedWidget</name>
    <message>
        <source>通道</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>R（红色）</source>
        <translation>R (rouge)</translation>
    </message>
    <message>
        <source>G（绿色）</source>
        <translation>G (vert)</translation>
    </message>
    <message>
        <source>B（蓝色）</source>
        <translation>B (bleu)</translation>
    </message>
    <message>
        <source>H（色调）</source>
        <translation>H (teinte)</translation>
    </message>
    <message>
        <source>S（饱和度）</source>
        <translation>S (saturation)</translation>
    </message>
    <message>
        <source>V（明度）</source>
        <translation>V (valeur)</translation>
    </message>
    <message>
        <source>二值化阈值</source>
        <translation>Seuil de binarisation</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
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
        <translation>[Canaux]
1. Canal R (rouge) : composante rouge du RVB (0-255), sépare les pièces rouges du fond ;
2. Canal G (vert) : composante verte du RVB (0-255), sépare les pièces vertes du fond ;
3. Canal B (bleu) : composante bleue du RVB (0-255), sépare les pièces bleues du fond ;
4. Canal H (teinte) : teinte du HSV, le type de couleur (0-179), indépendant de la luminosité, pour une correspondance précise des couleurs ;
5. Canal S (saturation) : saturation du HSV (0-255), vivacité d&apos;une couleur ;
6. Canal V (valeur) : valeur du HSV (0-255), clarté d&apos;une couleur.
[Seuil de binarisation]
Plage 0-255 : les pixels du canal choisi au-dessus du seuil deviennent 255 (blanc), les autres 0 (noir).
[Vision]
1. Moins de bruit ; 2. Plus de contraste entre pièce et fond ; 3. Moins de calcul ; 4. Canal et seuil adaptés à l&apos;éclairage et au fond.</translation>
    </message>
    <message>
        <source>请选择一个通道</source>
        <translation>Choisissez un canal</translation>
    </message>
    <message>
        <source>还未截取模版图像</source>
        <translation>Aucune image de modèle n&apos;a encore été découpée</translation>
    </message>
</context>
<context>
    <name>CameraMirrorCorrection</name>
    <message>
        <source>相机矫正</source>
        <translation>Correction caméra</translation>
    </message>
    <message>
        <source>采集图像为空</source>
        <translation>Aucune image capturée</translation>
    </message>
    <message>
        <source>操作提示：</source>
        <translation>Astuce : </translation>
    </message>
    <message>
        <source>相机标定成功，根据实际需要选择手动矫正或视觉矫正</source>
        <translation>Caméra étalonnée. Choisissez la correction manuelle ou visuelle selon le besoin</translation>
    </message>
    <message>
        <source>相机矫正失败，请重新矫正</source>
        <translation>Échec de la correction caméra, recommencez la correction</translation>
    </message>
    <message>
        <source>按预览按钮进行采集图像，当前采集进度: %1 / %2</source>
        <translation>Appuyez sur Aperçu pour prendre des images ; progression : %1 / %2</translation>
    </message>
    <message>
        <source>正在计算矫正参数，请稍等</source>
        <translation>Calcul des paramètres de correction, veuillez patienter</translation>
    </message>
    <message>
        <source>相机矫正参数完成</source>
        <translation>Paramètres de correction caméra terminés</translation>
    </message>
    <message>
        <source>标定文件中未找到reprojection_error字段</source>
        <translation>Le fichier d&apos;étalonnage n&apos;a pas de champ reprojection_error</translation>
    </message>
    <message>
        <source>读取标定文件异常</source>
        <translation>Erreur de lecture du fichier d&apos;étalonnage</translation>
    </message>
    <message>
        <source>当前重投影误差为: %1 像素</source>
        <translation>Erreur de reprojection actuelle : %1 pixels</translation>
    </message>
    <message>
        <source>第%1张</source>
        <translation>Prise %1</translation>
    </message>
    <message>
        <source>标定成功，准备好一张纸，在纸上绘制九个圆</source>
        <translation>Étalonné. Préparez une feuille de papier et marquez-y neuf cercles</translation>
    </message>
    <message>
        <source>提示：</source>
        <translation>Remarque : </translation>
    </message>
    <message>
        <source>相机标定成功，接下来进行幅面校正。如果进行过幅面校正，可跳过该步骤</source>
        <translation>Caméra étalonnée. Vient ensuite la correction de la zone de travail ; ignorez-la si elle a déjà été faite</translation>
    </message>
    <message>
        <source>标定成功，再对标定板采集一张图像，进行幅面矫正</source>
        <translation>Étalonné. Prenez une image de plus de la mire pour la correction de la zone de travail</translation>
    </message>
    <message>
        <source>未检测到角点</source>
        <translation>Aucun coin de mire trouvé</translation>
    </message>
    <message>
        <source>矫正失败，注意光线影响，可重新执行</source>
        <translation>Échec de la correction. Attention à l&apos;éclairage, puis réessayez</translation>
    </message>
    <message>
        <source>注：</source>
        <translation>Remarque : </translation>
    </message>
    <message>
        <source>矫正失败</source>
        <translation>Échec de la correction</translation>
    </message>
    <message>
        <source>矫正完成</source>
        <translation>Correction terminée</translation>
    </message>
    <message>
        <source>幅面矫正成功，准备好一张纸，进行振镜矫正</source>
        <translation>Zone de travail corrigée. Préparez une feuille de papier pour la correction galvo</translation>
    </message>
    <message>
        <source>矫正完成,注意图像是否正常，可以关闭此页面</source>
        <translation>Correction terminée. Vérifiez que l&apos;image est correcte ; cette page peut être fermée</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>Aucune caméra trouvée</translation>
    </message>
    <message>
        <source>相机校正</source>
        <translation>Étalonnage de la caméra</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Laser rouge</translation>
    </message>
    <message>
        <source>幅面校正</source>
        <translation>Correction de la zone de travail</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Éclairage d&apos;appoint</translation>
    </message>
    <message>
        <source>使能补光灯</source>
        <translation>Activer l&apos;éclairage d&apos;appoint</translation>
    </message>
    <message>
        <source>开启补光灯</source>
        <translation>Éclairage d&apos;appoint allumé</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>加工功率</source>
        <translation>Puissance de marquage</translation>
    </message>
    <message>
        <source>  %</source>
        <translation>  %</translation>
    </message>
    <message>
        <source>加工速度</source>
        <translation>Vitesse de marquage</translation>
    </message>
    <message>
        <source>（mm/s）</source>
        <translation>(mm/s)</translation>
    </message>
    <message>
        <source>重新矫正相机</source>
        <translation>Réétalonner la caméra</translation>
    </message>
    <message>
        <source>手动矫正</source>
        <translation>Correction manuelle</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Correction visuelle</translation>
    </message>
    <message>
        <source>上一张</source>
        <translation>Prise précédente</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Plage</translation>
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
        <translation>Envoyer neuf cercles</translation>
    </message>
    <message>
        <source>抓取图像</source>
        <translation>Capturer l&apos;image</translation>
    </message>
    <message>
        <source>自动矫正</source>
        <translation>Correction automatique</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>进行振镜校正</source>
        <translation>Correction galvo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Source Image Size</source>
        <translation>Taille de l&apos;image source</translation>
    </message>
    <message>
        <source>单次识别最大匹配个数阈值，规则：
- 单张图片触发一次识别流程时，系统最多识别并输出该数量的目标
- 当识别到的目标数量达到该阈值后，立即停止识别剩余目标（即使图片中还有未识别的目标）
- 参数范围：1~∞</source>
        <translation>Nombre max. de pièces par recherche :
- une recherche dans une image signale au plus ce nombre de pièces
- la recherche s&apos;arrête dès que ce nombre est atteint (même si l&apos;image en contient d&apos;autres)
- plage : 1~∞</translation>
    </message>
    <message>
        <source>最低匹配分数，规则：
- 识别分数 ≥ 此值 → 判定为有效识别（保留结果）
- 识别分数 ＜ 此值 → 判定为无效识别（过滤/无法识别）
- 参数范围：0~99</source>
        <translation>Score de correspondance minimal :
- score ≥ cette valeur → accepté
- score &lt; cette valeur → rejeté
- plage : 0~99</translation>
    </message>
    <message>
        <source>匹配结果重叠比率阈值（IOU阈值），规则：
- 重叠面积占单个匹配框面积的比例，过滤模板匹配中的重复/重叠匹配结果，避免同一目标被多次识别
- 参数范围：（0% ~ 100%），推荐取值（1%~20%）</source>
        <translation>Taux de chevauchement des résultats (seuil IoU) :
- part de la surface qui se chevauche ; supprime les résultats répétés ou superposés pour qu&apos;une pièce ne soit signalée qu&apos;une fois
- plage : (0% ~ 100%), recommandé (1%~20%)</translation>
    </message>
    <message>
        <source>模板匹配缺陷容忍差异比率，规则：
- 待检测区域与模板的像素差异面积占比 ≤ 此值 → 即使样品有缺角等小缺陷，仍判定为合格
- 差异面积占比 ＞ 此值 → 判定为缺陷（不合格），无法通过模板识别筛选
- 参数范围：（0% ~ 100%），推荐取值（1%~10%）</source>
        <translation>Taux de défaut toléré :
- part de pixels différents ≤ cette valeur → une pièce avec de petits défauts est acceptée
- part au-dessus de cette valeur → la pièce est jugée défectueuse et n&apos;est pas signalée
- plage : (0% ~ 100%), recommandé (1%~10%)</translation>
    </message>
    <message>
        <source>视觉定位</source>
        <translation>Positionnement par vision</translation>
    </message>
    <message>
        <source>坐标：-1,-1</source>
        <translation>Position : -1,-1</translation>
    </message>
    <message>
        <source>灰度值：-</source>
        <translation>Niveau de gris : -</translation>
    </message>
    <message>
        <source>坐标：%1,%2</source>
        <translation>Position : %1,%2</translation>
    </message>
    <message>
        <source>灰度值：%1</source>
        <translation>Niveau de gris : %1</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>坐标:</source>
        <translation>Coordonnées :</translation>
    </message>
    <message>
        <source>灰度值:</source>
        <translation>Niveau de gris :</translation>
    </message>
    <message>
        <source>Source Image Size：%1 x %2</source>
        <translation>Taille de l&apos;image source : %1 x %2</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>Aucune caméra trouvée</translation>
    </message>
    <message>
        <source>正在打开相机，请稍等</source>
        <translation>Ouverture de la caméra, veuillez patienter</translation>
    </message>
    <message>
        <source>请选择一个通道</source>
        <translation>Choisissez un canal</translation>
    </message>
    <message>
        <source>还未训练模版</source>
        <translation>Aucun modèle n&apos;a encore été entraîné</translation>
    </message>
    <message>
        <source>相机未标定，请先完成相机标定</source>
        <translation>La caméra n&apos;est pas étalonnée ; étalonnez-la d&apos;abord</translation>
    </message>
    <message>
        <source>未获取到匹配图像</source>
        <translation>Aucune image à comparer n&apos;a été obtenue</translation>
    </message>
    <message>
        <source>未检测到有效样品</source>
        <translation>Aucune pièce valide trouvée</translation>
    </message>
    <message>
        <source>位置%1: (%2, %3), 角度: %4°, 分数: %5</source>
        <translation>Position %1 : (%2, %3), angle : %4°, score : %5</translation>
    </message>
    <message>
        <source>相机打开失败，请检查相机连接或电源</source>
        <translation>Impossible d&apos;ouvrir la caméra ; vérifiez sa connexion et son alimentation</translation>
    </message>
    <message>
        <source>相机比例参数无效，请先完成相机标定</source>
        <translation>L&apos;échelle de la caméra n&apos;est pas valide ; étalonnez d&apos;abord la caméra</translation>
    </message>
    <message>
        <source>请先点击自动生成掩码</source>
        <translation>Générez d&apos;abord un masque automatiquement</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>还未截取模版图像!</source>
        <translation>Aucune image de modèle n&apos;a encore été découpée !</translation>
    </message>
    <message>
        <source>创建保存目录失败，请检查桌面权限</source>
        <translation>Impossible de créer le dossier ; vérifiez les droits du bureau</translation>
    </message>
    <message>
        <source>源图像为空，请先取图或加载图像</source>
        <translation>L&apos;image source est vide ; prenez ou chargez d&apos;abord une image</translation>
    </message>
    <message>
        <source>模板图像为空，请先截取ROI模板</source>
        <translation>L&apos;image modèle est vide ; découpez d&apos;abord une zone de modèle</translation>
    </message>
    <message>
        <source>保存成功！
文件已保存到：%1</source>
        <translation>Enregistré !
Fichiers enregistrés dans : %1</translation>
    </message>
    <message>
        <source>源图像保存失败
</source>
        <translation>Impossible d&apos;enregistrer l&apos;image source
</translation>
    </message>
    <message>
        <source>模板图像保存失败
</source>
        <translation>Impossible d&apos;enregistrer l&apos;image modèle
</translation>
    </message>
    <message>
        <source>还未截取模版图像</source>
        <translation>Aucune image de modèle n&apos;a encore été découpée</translation>
    </message>
    <message>
        <source>模板图像转换失败</source>
        <translation>Impossible de convertir l&apos;image modèle</translation>
    </message>
    <message>
        <source>边缘模板训练失败</source>
        <translation>Échec de l&apos;entraînement du modèle de contours</translation>
    </message>
    <message>
        <source>边缘模板训练成功</source>
        <translation>Modèle de contours entraîné</translation>
    </message>
    <message>
        <source>训练模版失败</source>
        <translation>Échec de l&apos;entraînement du modèle</translation>
    </message>
    <message>
        <source>训练模版成功</source>
        <translation>Modèle entraîné</translation>
    </message>
    <message>
        <source>尚未成功训练模版，无法保存！
请先截取ROI并点击【训练模版】。</source>
        <translation>Aucun modèle n&apos;a été entraîné, rien à enregistrer !
Découpez d&apos;abord une zone et appuyez sur [Entraîner le modèle].</translation>
    </message>
    <message>
        <source>保存模板文件</source>
        <translation>Enregistrer le fichier modèle</translation>
    </message>
    <message>
        <source>模板文件 (*.lmt)</source>
        <translation>Fichiers modèle (*.lmt)</translation>
    </message>
    <message>
        <source>从训练快照裁剪模版失败，请重新训练。</source>
        <translation>Impossible de découper le modèle dans l&apos;image d&apos;entraînement ; entraînez à nouveau.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>无法打开文件进行写入!</source>
        <translation>Impossible d&apos;ouvrir le fichier en écriture !</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>图像编码失败，保存不完整！</source>
        <translation>Une image n&apos;a pas pu être encodée ; le fichier n&apos;a pas été enregistré !</translation>
    </message>
    <message>
        <source>模板保存成功（含训练时原图+ROI）</source>
        <translation>Modèle enregistré (avec l&apos;image d&apos;entraînement et la zone)</translation>
    </message>
    <message>
        <source>选择模板文件</source>
        <translation>Choisir un fichier modèle</translation>
    </message>
    <message>
        <source>无法打开模版文件!</source>
        <translation>Impossible d&apos;ouvrir le fichier modèle !</translation>
    </message>
    <message>
        <source>不是有效的模版文件：%1</source>
        <translation>Fichier modèle non valide : %1</translation>
    </message>
    <message>
        <source>该模板未保存原图，无法精确还原ROI位置，请重新取图并框选ROI。</source>
        <translation>Ce modèle n&apos;a pas d&apos;image source, sa zone ne peut donc pas être restaurée ; prenez une image et tracez à nouveau la zone.</translation>
    </message>
    <message>
        <source>模板加载成功，请检查ROI和预览图，确认无误后点击【训练模板】。</source>
        <translation>Modèle chargé. Vérifiez la zone et l&apos;aperçu, puis appuyez sur [Entraîner le modèle].</translation>
    </message>
    <message>
        <source>还未添加源图像</source>
        <translation>Pas encore d&apos;image source</translation>
    </message>
    <message>
        <source>图像转换失败</source>
        <translation>Échec de la conversion de l&apos;image</translation>
    </message>
    <message>
        <source>未识别到内容</source>
        <translation>Rien n&apos;a été reconnu</translation>
    </message>
    <message>
        <source>源图像不存在：%1</source>
        <translation>Image source manquante : %1</translation>
    </message>
    <message>
        <source>模板图像不存在：%1</source>
        <translation>Image modèle manquante : %1</translation>
    </message>
    <message>
        <source>模板图像加载失败</source>
        <translation>Impossible de charger l&apos;image modèle</translation>
    </message>
    <message>
        <source>源图像加载失败</source>
        <translation>Impossible de charger l&apos;image source</translation>
    </message>
    <message>
        <source>边缘匹配未识别到内容</source>
        <translation>La correspondance de contours n&apos;a rien trouvé</translation>
    </message>
    <message>
        <source>NCC未识别到内容</source>
        <translation>La correspondance NCC n&apos;a rien trouvé</translation>
    </message>
    <message>
        <source>边缘模版匹配结果:</source>
        <translation>Résultats de correspondance de contours :</translation>
    </message>
    <message>
        <source>NCC模版匹配结果:</source>
        <translation>Résultats de correspondance NCC :</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>相机</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>匹配分数：</source>
        <translation>Score de correspondance :</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>自动掩码</source>
        <translation>Masque automatique</translation>
    </message>
    <message>
        <source>差异比率:</source>
        <translation>Taux de défaut :</translation>
    </message>
    <message>
        <source>重叠比率：</source>
        <translation>Taux de chevauchement :</translation>
    </message>
    <message>
        <source>手动修正掩码</source>
        <translation>Corriger le masque</translation>
    </message>
    <message>
        <source>匹配个数：</source>
        <translation>Nombre de correspondances :</translation>
    </message>
    <message>
        <source>匹配方法</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>NCC模版匹配</source>
        <translation>Correspondance de modèle NCC</translation>
    </message>
    <message>
        <source>边缘特征模版匹配</source>
        <translation>Correspondance par contours</translation>
    </message>
    <message>
        <source>灰度图</source>
        <translation>Image en niveaux de gris</translation>
    </message>
    <message>
        <source>保存模版</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>取图</source>
        <translation>Prendre une image</translation>
    </message>
    <message>
        <source>读取模版</source>
        <translation>Charger un modèle</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>训练模版</source>
        <translation>Entraîner le modèle</translation>
    </message>
    <message>
        <source>截取模版</source>
        <translation>Découper le modèle</translation>
    </message>
    <message>
        <source>保存源图像和模版图像</source>
        <translation>Enregistrer les images source et modèle</translation>
    </message>
    <message>
        <source>测试边缘模版匹配算法</source>
        <translation>Tester la correspondance de contours</translation>
    </message>
    <message>
        <source>查看最佳边缘点集</source>
        <translation>Voir les meilleurs points de contour</translation>
    </message>
    <message>
        <source>金字塔模板匹配</source>
        <translation>Correspondance de modèle pyramidale</translation>
    </message>
    <message>
        <source>ORB 特征点匹配</source>
        <translation>Correspondance de points ORB</translation>
    </message>
    <message>
        <source>特征点模式融合匹配</source>
        <translation>Correspondance de points combinée</translation>
    </message>
    <message>
        <source>轮廓检测</source>
        <translation>Détection de contours</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>清空日志</source>
        <translation>Vider le journal</translation>
    </message>
    <message>
        <source>截取类型</source>
        <translation>Type de zone</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>MaskEditorDialog</name>
    <message>
        <source>手动修正掩码（左键拖拽添加（白色）- 右键拖拽擦除（黑色））</source>
        <translation>Corriger le masque à la main (glisser gauche ajoute du blanc, glisser droit efface en noir)</translation>
    </message>
    <message>
        <source>左键拖拽添加（白色）
右键拖拽擦除（黑色）</source>
        <translation>Glisser gauche : ajoute (blanc)
Glisser droit : efface (noir)</translation>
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
        <translation>Information</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MirrorParamWidget</name>
    <message>
        <source>标刻测试图形3*3</source>
        <translation>Motif de test 3×3</translation>
    </message>
    <message>
        <source>设置振镜参数</source>
        <translation>Régler les paramètres galvo</translation>
    </message>
    <message>
        <source>XY交换</source>
        <translation>Permuter XY</translation>
    </message>
    <message>
        <source>X反向</source>
        <translation>Inverser X</translation>
    </message>
    <message>
        <source>Y反向</source>
        <translation>Inverser Y</translation>
    </message>
    <message>
        <source>标刻图形大小</source>
        <translation>Taille du motif</translation>
    </message>
    <message>
        <source>标刻测试图形</source>
        <translation>Marquer le motif de test</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>场镜大小格式有误</source>
        <translation>Le format de la taille de lentille est incorrect</translation>
    </message>
</context>
<context>
    <name>MyLabel</name>
    <message>
        <source>Source Image Size：</source>
        <translation>Taille de l&apos;image source : </translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>无法加载图像文件</source>
        <translation>Impossible de charger le fichier image</translation>
    </message>
    <message>
        <source>还未添加源图像</source>
        <translation>Pas encore d&apos;image source</translation>
    </message>
    <message>
        <source>坐标：</source>
        <translation>Position : </translation>
    </message>
    <message>
        <source>灰度值：%1</source>
        <translation>Niveau de gris : %1</translation>
    </message>
</context>
<context>
    <name>NinePointsCorrection</name>
    <message>
        <source>还未加载标定图像</source>
        <translation>Aucune image d&apos;étalonnage chargée</translation>
    </message>
    <message>
        <source>识别不足81个圆</source>
        <translation>Moins de 81 cercles reconnus</translation>
    </message>
    <message>
        <source>识别不足%1个圆</source>
        <translation>Moins de %1 cercles reconnus</translation>
    </message>
    <message>
        <source>不是9个圆</source>
        <translation>Pas 9 cercles</translation>
    </message>
</context>
<context>
    <name>USBCameraWidget</name>
    <message>
        <source>USB相机</source>
        <translation>Caméra USB</translation>
    </message>
    <message>
        <source>当前状态：</source>
        <translation>État : </translation>
    </message>
    <message>
        <source>操作提示：</source>
        <translation>Astuce : </translation>
    </message>
    <message>
        <source>开启相机</source>
        <translation>Démarrer la caméra</translation>
    </message>
    <message>
        <source>停止相机</source>
        <translation>Arrêter la caméra</translation>
    </message>
    <message>
        <source>采集一帧图像</source>
        <translation>Capturer une image</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <source>翻转角度</source>
        <translation>Angle de retournement</translation>
    </message>
    <message>
        <source>相机就绪</source>
        <translation>Caméra prête</translation>
    </message>
    <message>
        <source>标定完毕，请启动相机</source>
        <translation>Étalonné, démarrez la caméra</translation>
    </message>
    <message>
        <source>相机不可用</source>
        <translation>Caméra indisponible</translation>
    </message>
    <message>
        <source>请先完成标定后启动相机</source>
        <translation>Étalonnez d&apos;abord, puis démarrez la caméra</translation>
    </message>
    <message>
        <source>相机挂起</source>
        <translation>Caméra suspendue</translation>
    </message>
    <message>
        <source>ROI编辑完毕后相机重连</source>
        <translation>La caméra se reconnecte après la modification de la ROI</translation>
    </message>
    <message>
        <source>相机断开</source>
        <translation>Caméra déconnectée</translation>
    </message>
    <message>
        <source>点击相机启动可使相机</source>
        <translation>Cliquez sur Démarrer la caméra pour l&apos;utiliser</translation>
    </message>
    <message>
        <source>相机运行中</source>
        <translation>Caméra en marche</translation>
    </message>
    <message>
        <source>可以截图，可以停止</source>
        <translation>Vous pouvez capturer des images ou arrêter</translation>
    </message>
    <message>
        <source>当前图像为空</source>
        <translation>Pas encore d&apos;image</translation>
    </message>
    <message>
        <source>图像目录创建失败</source>
        <translation>Impossible de créer le dossier d&apos;images</translation>
    </message>
    <message>
        <source>图像保存失败：</source>
        <translation>Impossible d&apos;enregistrer l&apos;image : </translation>
    </message>
</context>
<context>
    <name>VisCorAdvanceParamWidget</name>
    <message>
        <source>高斯模糊：</source>
        <translation>Flou gaussien :</translation>
    </message>
    <message>
        <source>自适应阈值：</source>
        <translation>Seuil adaptatif :</translation>
    </message>
    <message>
        <source>开运算：</source>
        <translation>Ouverture :</translation>
    </message>
    <message>
        <source>闭运算：</source>
        <translation>Fermeture :</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>高级参数设置</source>
        <translation>Paramètres avancés</translation>
    </message>
</context>
<context>
    <name>VisualCorrection</name>
    <message>
        <source>视觉矫正</source>
        <translation>Correction visuelle</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>校正范围：</source>
        <translation>Plage de correction :</translation>
    </message>
    <message>
        <source>点数：</source>
        <translation>Points :</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>设置振镜参数</source>
        <translation>Régler les paramètres galvo</translation>
    </message>
    <message>
        <source>刷新图像</source>
        <translation>Actualiser l&apos;image</translation>
    </message>
    <message>
        <source>工作区校正</source>
        <translation>Correction de la zone de travail</translation>
    </message>
    <message>
        <source>多点矫正</source>
        <translation>Correction multipoint</translation>
    </message>
    <message>
        <source>标刻校正后的矩形</source>
        <translation>Marquer le rectangle corrigé</translation>
    </message>
    <message>
        <source>校正方式</source>
        <translation>Méthode de correction</translation>
    </message>
    <message>
        <source>手动点击</source>
        <translation>Clic manuel</translation>
    </message>
    <message>
        <source>手动测量</source>
        <translation>Mesure manuelle</translation>
    </message>
    <message>
        <source>视觉识别</source>
        <translation>Reconnaissance visuelle</translation>
    </message>
    <message>
        <source>图像旋转</source>
        <translation>Rotation de l&apos;image</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Reconnaissance automatique</translation>
    </message>
    <message>
        <source>圆标记尺寸</source>
        <translation>Taille des repères circulaires</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>标刻测试图案（圆形）</source>
        <translation>Marquer le motif de test (cercles)</translation>
    </message>
    <message>
        <source>视觉测量</source>
        <translation>Mesure par vision</translation>
    </message>
    <message>
        <source>标刻校正后的圆</source>
        <translation>Marquer les cercles corrigés</translation>
    </message>
    <message>
        <source>标刻测试矩形</source>
        <translation>Marquer le rectangle de test</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>保存一张图像</source>
        <translation>Enregistrer une image</translation>
    </message>
    <message>
        <source>切换到手动设置</source>
        <translation>Passer au réglage manuel</translation>
    </message>
    <message>
        <source>旋转图像</source>
        <translation>Faire pivoter l&apos;image</translation>
    </message>
    <message>
        <source>设置参数</source>
        <translation>Régler les paramètres</translation>
    </message>
    <message>
        <source>切换回正常模式</source>
        <translation>Revenir au mode normal</translation>
    </message>
    <message>
        <source>显示当前设置的参数</source>
        <translation>Afficher les paramètres actuels</translation>
    </message>
    <message>
        <source>导入九点数据</source>
        <translation>Importer les données neuf points</translation>
    </message>
    <message>
        <source>导入多点数据</source>
        <translation>Importer les données multipoints</translation>
    </message>
    <message>
        <source>打开指定参数文件</source>
        <translation>Ouvrir un fichier de paramètres</translation>
    </message>
    <message>
        <source>保存参数到文件</source>
        <translation>Enregistrer les paramètres dans un fichier</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>场镜大小格式有误</source>
        <translation>La taille de lentille n&apos;est pas valide</translation>
    </message>
    <message>
        <source>还未进行初次校正</source>
        <translation>Pas encore de première correction</translation>
    </message>
    <message>
        <source>九点校验成功</source>
        <translation>Correction neuf points réussie</translation>
    </message>
    <message>
        <source>九点校验失败</source>
        <translation>Échec de la correction neuf points</translation>
    </message>
    <message>
        <source>点%1坐标格式错误，请输入有效数字</source>
        <translation>Les coordonnées du point %1 ne sont pas valides ; saisissez un nombre</translation>
    </message>
    <message>
        <source>手动测量不足九个点</source>
        <translation>Moins de neuf points mesurés</translation>
    </message>
    <message>
        <source>点数请先选择为3x3</source>
        <translation>Réglez d&apos;abord le nombre de points sur 3x3</translation>
    </message>
    <message>
        <source>还未进行二次校正</source>
        <translation>Pas encore de deuxième correction</translation>
    </message>
    <message>
        <source>还未进行多次校正</source>
        <translation>Pas encore de correction répétée</translation>
    </message>
    <message>
        <source>保存校正参数</source>
        <translation>Enregistrer les paramètres de correction</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>参数保存成功！
文件: </source>
        <translation>Paramètres enregistrés.
Fichier : </translation>
    </message>
    <message>
        <source>参数保存失败！</source>
        <translation>Échec de l&apos;enregistrement des paramètres.</translation>
    </message>
    <message>
        <source>选择校正参数文件</source>
        <translation>Choisir un fichier de paramètres de correction</translation>
    </message>
    <message>
        <source>参数加载失败！</source>
        <translation>Échec du chargement des paramètres.</translation>
    </message>
    <message>
        <source>参数加载并发送成功！</source>
        <translation>Paramètres chargés et envoyés.</translation>
    </message>
    <message>
        <source>参数已加载，没有可发送的多次校正参数</source>
        <translation>Paramètres chargés ; aucune correction répétée à envoyer.</translation>
    </message>
    <message>
        <source>选择九点坐标文件</source>
        <translation>Choisir le fichier de coordonnées neuf points</translation>
    </message>
    <message>
        <source>导入失败！文件中有效点数为 %1，需要正好9个点。</source>
        <translation>Échec de l&apos;import : le fichier contient %1 points valides, il en faut exactement 9.</translation>
    </message>
    <message>
        <source>导入九点数据文件成功</source>
        <translation>Fichier de données neuf points importé</translation>
    </message>
    <message>
        <source>选择多点坐标文件</source>
        <translation>Choisir le fichier de coordonnées multipoints</translation>
    </message>
    <message>
        <source>文本文件 (*.txt);;所有文件 (*.*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>导入多点数据文件成功</source>
        <translation>Fichier de données multipoints importé</translation>
    </message>
    <message>
        <source>导入完成，但点数为 %1，非标准的25/49/81，请确认文件是否正确</source>
        <translation>Importé, mais le nombre de points %1 n&apos;est pas 25, 49 ou 81 ; vérifiez le fichier</translation>
    </message>
    <message>
        <source>还未进行九点校正</source>
        <translation>Pas encore de correction neuf points</translation>
    </message>
    <message>
        <source>手动点击不足九个点</source>
        <translation>Moins de neuf points cliqués</translation>
    </message>
    <message>
        <source>二次九点校验成功</source>
        <translation>Deuxième correction neuf points réussie</translation>
    </message>
    <message>
        <source>标记点不足%1个点</source>
        <translation>Moins de %1 points marqués</translation>
    </message>
    <message>
        <source>多点校验成功</source>
        <translation>Correction multipoint réussie</translation>
    </message>
    <message>
        <source>幅面矫正参数无效，请先进行幅面矫正！</source>
        <translation>Les paramètres de correction de la zone de travail ne sont pas valides, effectuez d&apos;abord la correction de la zone de travail !</translation>
    </message>
    <message>
        <source>手动点击不足81个点</source>
        <translation>Moins de 81 points cliqués</translation>
    </message>
    <message>
        <source>手动点击不足49个点</source>
        <translation>Moins de 49 points cliqués</translation>
    </message>
    <message>
        <source>手动点击不足25个点</source>
        <translation>Moins de 25 points cliqués</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>Aucune caméra trouvée</translation>
    </message>
    <message>
        <source>正在打开相机，请稍等</source>
        <translation>Ouverture de la caméra, veuillez patienter</translation>
    </message>
    <message>
        <source>识别不足九个点</source>
        <translation>Moins de neuf points reconnus</translation>
    </message>
    <message>
        <source>识别不足81个圆</source>
        <translation>Moins de 81 cercles reconnus</translation>
    </message>
    <message>
        <source>识别不足49个圆</source>
        <translation>Moins de 49 cercles reconnus</translation>
    </message>
    <message>
        <source>识别不足25个圆</source>
        <translation>Moins de 25 cercles reconnus</translation>
    </message>
    <message>
        <source>9点视觉测量成功</source>
        <translation>Mesure par vision à neuf points réussie</translation>
    </message>
    <message>
        <source>81点视觉测量成功</source>
        <translation>Mesure par vision à 81 points réussie</translation>
    </message>
    <message>
        <source>49点视觉测量成功</source>
        <translation>Mesure par vision à 49 points réussie</translation>
    </message>
    <message>
        <source>25点视觉测量成功</source>
        <translation>Mesure par vision à 25 points réussie</translation>
    </message>
    <message>
        <source>请先选择两个点</source>
        <translation>Sélectionnez d&apos;abord deux points</translation>
    </message>
    <message>
        <source>没有可旋转的图像</source>
        <translation>Aucune image à faire pivoter</translation>
    </message>
    <message>
        <source>选择旋转方式</source>
        <translation>Choisir la rotation</translation>
    </message>
    <message>
        <source>请选择旋转方式：</source>
        <translation>Choisissez le mode de rotation :</translation>
    </message>
    <message>
        <source>使两点连线水平</source>
        <translation>Rendre horizontale la ligne entre les deux points</translation>
    </message>
    <message>
        <source>使两点连线垂直</source>
        <translation>Rendre verticale la ligne entre les deux points</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>工作区域校正成功</source>
        <translation>Correction de la zone de travail réussie</translation>
    </message>
    <message>
        <source>工作区域校正失败，请重新矫正</source>
        <translation>Échec de la correction de la zone de travail, recommencez la correction</translation>
    </message>
    <message>
        <source>当前没有图像可保存</source>
        <translation>Aucune image à enregistrer</translation>
    </message>
    <message>
        <source>无法创建文件夹: </source>
        <translation>Impossible de créer le dossier : </translation>
    </message>
    <message>
        <source>原图保存失败; </source>
        <translation>Image brute non enregistrée ; </translation>
    </message>
    <message>
        <source>无法获取视频处理线程; </source>
        <translation>Impossible d&apos;obtenir le thread de traitement vidéo ; </translation>
    </message>
    <message>
        <source>校正后图像为空; </source>
        <translation>Image corrigée vide ; </translation>
    </message>
    <message>
        <source>校正图保存失败; </source>
        <translation>Image corrigée non enregistrée ; </translation>
    </message>
    <message>
        <source>图像保存成功！
路径: %1</source>
        <translation>Images enregistrées !
Chemin : %1</translation>
    </message>
    <message>
        <source>保存过程出错: </source>
        <translation>Erreur lors de l&apos;enregistrement : </translation>
    </message>
</context>
</TS>
