<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AiPathLoader</name>
    <message>
        <source>文件不存在: %1</source>
        <translation>Le fichier n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>无法打开文件: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier : %1</translation>
    </message>
    <message>
        <source>未能从文件中提取到矢量路径</source>
        <translation>Aucun tracé vectoriel n&apos;a pu être lu dans le fichier</translation>
    </message>
</context>
<context>
    <name>AiPsParser</name>
    <message>
        <source>路径过多: 超过 %1 条路径或 %2 个点</source>
        <translation>Trop de tracés : plus de %1 tracés ou %2 points</translation>
    </message>
</context>
<context>
    <name>ApiConsts</name>
    <message>
        <source>登录成功</source>
        <translation>Connexion réussie</translation>
    </message>
    <message>
        <source>注册成功</source>
        <translation>Inscription réussie</translation>
    </message>
    <message>
        <source>Token为空</source>
        <translation>Le jeton est vide</translation>
    </message>
    <message>
        <source>RSA公钥参数缺失</source>
        <translation>Paramètres de clé publique RSA manquants</translation>
    </message>
    <message>
        <source>查无记录</source>
        <translation>Aucun enregistrement trouvé</translation>
    </message>
    <message>
        <source>订单创建失败，未返回订单ID</source>
        <translation>Échec de la création de la commande : aucun ID de commande renvoyé</translation>
    </message>
    <message>
        <source>支付二维码链接无效</source>
        <translation>Lien du code QR de paiement invalide</translation>
    </message>
    <message>
        <source>token验证失败</source>
        <translation>Échec de la vérification du jeton</translation>
    </message>
    <message>
        <source>RSA公钥未初始化</source>
        <translation>Clé publique RSA non initialisée</translation>
    </message>
    <message>
        <source>RSA公钥验证失败</source>
        <translation>Échec de la vérification de la clé publique RSA</translation>
    </message>
    <message>
        <source>参数缺失</source>
        <translation>Paramètre manquant</translation>
    </message>
    <message>
        <source>订单ID缺失</source>
        <translation>ID de commande manquant</translation>
    </message>
    <message>
        <source>分页参数不合法</source>
        <translation>Paramètres de pagination invalides</translation>
    </message>
    <message>
        <source>时间格式错误</source>
        <translation>Format d&apos;heure incorrect</translation>
    </message>
    <message>
        <source>支付金额格式非法</source>
        <translation>Format du montant de paiement invalide</translation>
    </message>
    <message>
        <source>未上传图片</source>
        <translation>Aucune image envoyée</translation>
    </message>
    <message>
        <source>文件数据为空</source>
        <translation>Les données du fichier sont vides</translation>
    </message>
    <message>
        <source>未找到接口处理器</source>
        <translation>Aucun gestionnaire trouvé pour l&apos;interface</translation>
    </message>
</context>
<context>
    <name>BarCode</name>
    <message>
        <source>Zint library not found</source>
        <translation>Bibliothèque Zint introuvable</translation>
    </message>
</context>
<context>
    <name>CodeCaption</name>
    <message>
        <source>The caption font %1 cannot be loaded: DejaVu Sans is used</source>
        <translation>Impossible de charger la police de légende %1 : DejaVu Sans est utilisée</translation>
    </message>
    <message>
        <source>The caption SHX font %1 cannot be read: no caption</source>
        <translation>Impossible de lire la police de légende SHX %1 : pas de légende</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>The caption dot-matrix font %1 cannot be read: no caption</source>
        <translation>Impossible de lire la police de légende matricielle %1 : pas de légende</translation>
    </message>
</context>
<context>
    <name>DataGeneration</name>
    <message>
        <source>有一点映射到的设备坐标不是有限的数值，请检查场校正参数</source>
        <translation>Un point donne une coordonnée de l’appareil qui n’est pas un nombre fini ; vérifiez les valeurs de correction du champ</translation>
    </message>
    <message>
        <source>坐标不是有限的数值</source>
        <translation>une coordonnée n’est pas un nombre fini</translation>
    </message>
    <message>
        <source>位图分层的步进深度为负数（%1 脉冲），Z轴无法执行，请重新设置步进深度</source>
        <translation>La profondeur de pas des couches du bitmap est négative (%1 impulsions) ; l&apos;axe Z ne peut pas l&apos;exécuter. Réglez de nouveau la profondeur de pas</translation>
    </message>
    <message>
        <source>电机加速度（%1）为 %2 mm/s²，加减速距离 %3 mm 超出板卡坐标范围，无法加工</source>
        <translation>L&apos;accélération du moteur (%1) vaut %2 mm/s² ; la distance de rampe de %3 mm dépasse la plage de coordonnées de la carte, la tâche ne peut pas être exécutée</translation>
    </message>
    <message>
        <source>位图分层的Z轴移动共 %1 脉冲，超出板卡可执行的范围，请减小步进深度或每层雕刻次数</source>
        <translation>Les déplacements Z des couches du bitmap totalisent %1 impulsions, plus que la carte ne peut exécuter. Réduisez la profondeur de pas ou le nombre de passes par couche</translation>
    </message>
    <message>
        <source>位图分层的Z轴移动共 %1 脉冲，超出Z轴行程 %2 脉冲，请减小步进深度或每层雕刻次数</source>
        <translation>Les déplacements Z des couches du bitmap totalisent %1 impulsions, au-delà de la course de l&apos;axe Z de %2 impulsions. Réduisez la profondeur de pas ou le nombre de passes par couche</translation>
    </message>
    <message>
        <source>生成加工数据时内存不足，加工已取消</source>
        <translation>La mémoire s'est épuisée pendant la génération des données de la tâche ; la tâche a été annulée</translation>
    </message>
    <message>
        <source>生成加工数据失败：%1</source>
        <translation>Échec de la génération des données de la tâche : %1</translation>
    </message>
    <message>
        <source>生成加工数据失败</source>
        <translation>Échec de la génération des données de la tâche</translation>
    </message>
    <message>
        <source>%1的分辨率(DPI)为 %2：点阵将有 %3 x %4 点，生成需要约 %5 MB内存，超出上限 %6 MB，无法加工，请降低分辨率或缩小图片</source>
        <translation>%1 : Résolution (DPI) vaut %2 : la grille de points aurait %3 x %4 points et demanderait environ %5 Mo de mémoire, plus que la limite de %6 Mo ; la tâche ne peut pas être exécutée. Réduisez la résolution ou la taille de l&apos;image</translation>
    </message>
    <message>
        <source>%1的图片未能生成加工数据，无法加工</source>
        <translation>%1 : aucune donnée de tâche n&apos;a pu être produite à partir de l&apos;image ; la tâche ne peut pas être exécutée</translation>
    </message>
    <message>
        <source>%1在分辨率 %2 DPI 下的点阵未能生成，无法加工</source>
        <translation>%1 : la grille de points n&apos;a pas pu être produite à une résolution de %2 DPI ; la tâche ne peut pas être exécutée</translation>
    </message>
</context>
<context>
    <name>DeviceLimits</name>
    <message>
        <source>闲置电流(%)</source>
        <translation>Courant au repos (%)</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1为 %2，须大于 %3 且不超过 %4</source>
        <translation>%1 vaut %2 (la valeur doit être supérieure à %3 et au plus %4)</translation>
    </message>
    <message>
        <source>%1为 %2，超出允许范围 %3 至 %4</source>
        <translation>%1 vaut %2, hors de la plage autorisée de %3 à %4</translation>
    </message>
    <message>
        <source>%1为“%2”，不是数值</source>
        <translation>%1 vaut « %2 », ce qui n’est pas un nombre</translation>
    </message>
    <message>
        <source>喷码速度(mm/s)</source>
        <translation>Vitesse de codage (mm/s)</translation>
    </message>
    <message>
        <source>跳转速度(mm/s)</source>
        <translation>Vitesse de saut (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Puissance (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Fréquence (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Largeur d'impulsion (ns)</translation>
    </message>
    <message>
        <source>跳转延时(μs)</source>
        <translation>Délai de saut (μs)</translation>
    </message>
    <message>
        <source>打点延时(μs)</source>
        <translation>Délai de point (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Délai d'angle (μs)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Délai d'allumage laser (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Délai d'extinction laser (μs)</translation>
    </message>
    <message>
        <source>每转脉冲数</source>
        <translation>Impulsions par tour</translation>
    </message>
    <message>
        <source>导程(mm)</source>
        <translation>Pas (mm)</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Rapport de réduction</translation>
    </message>
    <message>
        <source>最小坐标(mm)</source>
        <translation>Coordonnée minimale (mm)</translation>
    </message>
    <message>
        <source>最大坐标(mm)</source>
        <translation>Coordonnée maximale (mm)</translation>
    </message>
    <message>
        <source>电机启动速度(mm/s)</source>
        <translation>Vitesse de démarrage moteur (mm/s)</translation>
    </message>
    <message>
        <source>电机默认速度(mm/s)</source>
        <translation>Vitesse moteur par défaut (mm/s)</translation>
    </message>
    <message>
        <source>电机最大速度(mm/s)</source>
        <translation>Vitesse moteur maximale (mm/s)</translation>
    </message>
    <message>
        <source>电机加速度(mm/s²)</source>
        <translation>Accélération moteur (mm/s²)</translation>
    </message>
    <message>
        <source>振镜默认速度(mm/s)</source>
        <translation>Vitesse galvo par défaut (mm/s)</translation>
    </message>
    <message>
        <source>振镜最大速度(mm/s)</source>
        <translation>Vitesse galvo maximale (mm/s)</translation>
    </message>
    <message>
        <source>振镜加速度(mm/s²)</source>
        <translation>Accélération galvo (mm/s²)</translation>
    </message>
    <message>
        <source>运行电流(%)</source>
        <translation>Courant de marche (%)</translation>
    </message>
    <message>
        <source>电机运行延时(μs)</source>
        <translation>Délai de marche moteur (μs)</translation>
    </message>
    <message>
        <source>次原点（零点偏移）(mm)</source>
        <translation>Origine secondaire (décalage du zéro) (mm)</translation>
    </message>
    <message>
        <source>回零速度(mm/s)</source>
        <translation>Vitesse de prise d'origine (mm/s)</translation>
    </message>
    <message>
        <source>自动调节位置速度(mm/s)</source>
        <translation>Vitesse de positionnement automatique (mm/s)</translation>
    </message>
    <message>
        <source>手动调节位置速度(mm/s)</source>
        <translation>Vitesse de positionnement manuel (mm/s)</translation>
    </message>
    <message>
        <source>位置(mm)</source>
        <translation>Position (mm)</translation>
    </message>
    <message>
        <source>启动速度(mm/s)</source>
        <translation>Vitesse de démarrage (mm/s)</translation>
    </message>
    <message>
        <source>加速度(mm/s²)</source>
        <translation>Accélération (mm/s²)</translation>
    </message>
    <message>
        <source>回零启动速度(mm/s)</source>
        <translation>Vitesse de départ de prise d'origine (mm/s)</translation>
    </message>
    <message>
        <source>回零加速度(mm/s²)</source>
        <translation>Accélération de prise d'origine (mm/s²)</translation>
    </message>
    <message>
        <source>回零超时(s)</source>
        <translation>Délai max. de prise d'origine (s)</translation>
    </message>
    <message>
        <source>位置偏移(mm)</source>
        <translation>Décalage de position (mm)</translation>
    </message>
    <message>
        <source>Mo延时时间(ms)</source>
        <translation>Délai MO (ms)</translation>
    </message>
    <message>
        <source>功率锁存延时时间(μs)</source>
        <translation>Délai de verrouillage de puissance (μs)</translation>
    </message>
    <message>
        <source>预电离频率</source>
        <translation>Fréquence de pré-ionisation</translation>
    </message>
    <message>
        <source>预电离功率</source>
        <translation>Puissance de pré-ionisation</translation>
    </message>
    <message>
        <source>工作范围(mm)</source>
        <translation>Zone de travail (mm)</translation>
    </message>
    <message>
        <source>夹具直径(mm)</source>
        <translation>Diamètre du mandrin (mm)</translation>
    </message>
    <message>
        <source>厚度(mm)</source>
        <translation>Épaisseur (mm)</translation>
    </message>
    <message>
        <source>Z轴移动(mm)</source>
        <translation>Déplacement de l'axe Z (mm)</translation>
    </message>
</context>
<context>
    <name>Domain</name>
    <message>
        <source>当前文件：</source>
        <translation>Fichier actuel :</translation>
    </message>
    <message>
        <source>当前文件: %1</source>
        <translation>Fichier actuel : %1</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>读取模型文件时发生错误: %1</source>
        <translation>Erreur de lecture du fichier de modèle : %1</translation>
    </message>
    <message>
        <source>打开3D模型文件</source>
        <translation>Ouvrir un fichier de modèle 3D</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;所有文件 (*.*)</source>
        <translation>Fichiers de modèle 3D (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>隐藏水晶框</source>
        <translation>Masquer le cadre du cristal</translation>
    </message>
    <message>
        <source>显示水晶框</source>
        <translation>Afficher le cadre du cristal</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>视窗匹配</source>
        <translation>Ajuster à la vue</translation>
    </message>
    <message>
        <source>视窗填充</source>
        <translation>Remplir la vue</translation>
    </message>
    <message>
        <source> 保存为</source>
        <translation> Enregistrer sous</translation>
    </message>
    <message>
        <source>雕刻对象生成</source>
        <translation>Générer l&apos;objet de gravure</translation>
    </message>
    <message>
        <source>径向灰度转换</source>
        <translation>Conversion radiale en niveaux de gris</translation>
    </message>
    <message>
        <source>全局灰度转换</source>
        <translation>Conversion globale en niveaux de gris</translation>
    </message>
    <message>
        <source>灰度转换取消</source>
        <translation>Annuler la conversion en niveaux de gris</translation>
    </message>
    <message>
        <source>纯色设置</source>
        <translation>Définir une couleur unie</translation>
    </message>
    <message>
        <source>取消纯色</source>
        <translation>Retirer la couleur unie</translation>
    </message>
    <message>
        <source>定向预览</source>
        <translation>Aperçu orienté</translation>
    </message>
    <message>
        <source>模型缩放</source>
        <translation>Mise à l&apos;échelle du modèle</translation>
    </message>
    <message>
        <source>水晶框可视化</source>
        <translation>Affichage du cadre du cristal</translation>
    </message>
    <message>
        <source>浮雕数据生成</source>
        <translation>Générer les données de relief</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>灰度转换</source>
        <translation>Conversion en niveaux de gris</translation>
    </message>
    <message>
        <source>颜色设置</source>
        <translation>Réglages de couleur</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Affichage</translation>
    </message>
</context>
<context>
    <name>DrawSceneModule</name>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Combiner</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>拆分</source>
        <translation>Scinder</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>水平镜像</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>垂直镜像</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Rogner</translation>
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
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>MDI</source>
        <translation>MDI</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has been modified.
Do you want to save your changes?</source>
        <translation>« %1 » a été modifié.
Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>The project was opened, but some of its files could not be read:
%1</source>
        <translation>Le projet a été ouvert, mais certains de ses fichiers n&apos;ont pas pu être lus :
%1</translation>
    </message>
    <message>
        <source>组内的“%1”元素：%2 个</source>
        <translation>Éléments « %1 » dans un groupe : %2</translation>
    </message>
    <message>
        <source>“%1”元素：%2 个</source>
        <translation>Éléments « %1 » : %2</translation>
    </message>
    <message>
        <source>工程已打开，以下无法载入的内容已跳过：
%1</source>
        <translation>Le projet a été ouvert ; ce qui n&apos;a pas pu être chargé a été ignoré :
%1</translation>
    </message>
    <message>
        <source>其他元素：%1 个</source>
        <translation>Autres éléments : %1</translation>
    </message>
    <message>
        <source>The project was saved without these files, which it did not hold when it was opened; their objects are kept as they were read:
%1</source>
        <translation>Le projet a été enregistré sans ces fichiers, qu'il ne contenait pas à son ouverture ; leurs objets sont conservés tels qu'ils ont été lus :
%1</translation>
    </message>
</context>
<context>
    <name>Embosa</name>
    <message>
        <source>文件不存在：%1</source>
        <translation>Le fichier n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>上传图片格式不支持：%1（仅支持 %2）</source>
        <translation>Format d&apos;image non pris en charge pour l&apos;envoi : %1 (pris en charge : %2)</translation>
    </message>
    <message>
        <source>文件打开失败：%1，原因：%2</source>
        <translation>Impossible d&apos;ouvrir le fichier : %1, raison : %2</translation>
    </message>
    <message>
        <source>服务配置无效</source>
        <translation>Configuration du service invalide</translation>
    </message>
    <message>
        <source>响应超过大小上限</source>
        <translation>La réponse dépasse la taille limite</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Délai de la requête dépassé</translation>
    </message>
    <message>
        <source>token失效，请重新登录</source>
        <translation>Jeton expiré, reconnectez-vous</translation>
    </message>
    <message>
        <source>网络错误：</source>
        <translation>Erreur réseau : </translation>
    </message>
    <message>
        <source>JSON解析失败: </source>
        <translation>Échec de l&apos;analyse JSON : </translation>
    </message>
    <message>
        <source>响应不是JSON对象</source>
        <translation>La réponse n&apos;est pas un objet JSON</translation>
    </message>
    <message>
        <source>服务端未返回错误信息，原始响应：</source>
        <translation>Le serveur n&apos;a renvoyé aucun message d&apos;erreur ; réponse brute : </translation>
    </message>
    <message>
        <source>网络错误: </source>
        <translation>Erreur réseau : </translation>
    </message>
</context>
<context>
    <name>EmbosaWrapper</name>
    <message>
        <source>鉴权模块未初始化或正在初始化中</source>
        <translation>Le module d&apos;authentification n&apos;est pas initialisé ou est en cours d&apos;initialisation</translation>
    </message>
    <message>
        <source>订单批量下载中断：%1</source>
        <translation>Téléchargement groupé des commandes interrompu : %1</translation>
    </message>
    <message>
        <source>内部解析错误，请检查服务端响应内容解析器</source>
        <translation>Erreur d&apos;analyse interne ; vérifiez l&apos;analyseur de la réponse du serveur</translation>
    </message>
    <message>
        <source>批量下载完成</source>
        <translation>Téléchargement groupé terminé</translation>
    </message>
</context>
<context>
    <name>GraphicsBarcode</name>
    <message>
        <source>The barcode has no content</source>
        <translation>Le code-barres n&apos;a pas de contenu</translation>
    </message>
    <message>
        <source>The barcode cannot encode &quot;%1&quot; (%2): %3</source>
        <translation>Le code-barres ne peut pas encoder « %1 » (%2) : %3</translation>
    </message>
    <message>
        <source>no bars</source>
        <translation>aucune barre</translation>
    </message>
    <message>
        <source>The barcode has no bars</source>
        <translation>Le code-barres n&apos;a aucune barre</translation>
    </message>
</context>
<context>
    <name>GraphicsBaseShape</name>
    <message>
        <source>填充%1（间距 %2）无法生成填充线：所需线数超过一次加工可容纳的数量，或有点不是数值</source>
        <translation>le remplissage %1 (espacement %2) ne peut pas être hachuré : il lui faut plus de lignes qu’un travail ne peut en contenir, ou un point n’est pas un nombre</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its array asks for %2 x %3 copies, more than %4.</source>
        <translation>Impossible de charger l&apos;élément %1 : sa matrice demande %2 x %3 copies, plus de %4.</translation>
    </message>
    <message>
        <source>lays %1 columns out past %2</source>
        <translation>place %1 colonnes au-delà de %2</translation>
    </message>
    <message>
        <source>lays %1 rows out past %2</source>
        <translation>place %1 lignes au-delà de %2</translation>
    </message>
    <message>
        <source>is %1, outside %2 to %3</source>
        <translation>vaut %1, hors de %2 à %3</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not a finite number</source>
        <translation>vaut « %1 », pas un nombre fini</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its frame transform maps the outline to coordinates that are not finite.</source>
        <translation>Impossible de charger l&apos;élément %1 : la transformation de son cadre envoie le contour vers des coordonnées non finies.</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its array of %2 x %3 copies of %4 points would hold %5 points, more than the %6 one element may hold (setting maxArrayPoints).</source>
        <translation>Impossible de charger l&apos;élément %1 : sa matrice de %2 x %3 copies de %4 points contiendrait %5 points, plus que les %6 autorisés par élément (réglage maxArrayPoints).</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its array of %2 x %3 copies of %4 points needs more than the %5 points this open has left.</source>
        <translation>L&apos;élément %1 ne peut pas être chargé : son réseau de %2 x %3 copies de %4 points demande plus que les %5 points qui restent à cette ouverture.</translation>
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
        <translation>colorNum : impossible de lire la valeur</translation>
    </message>
</context>
<context>
    <name>GraphicsImgShape</name>
    <message>
        <source>文件不存在</source>
        <translation>Le fichier n’existe pas</translation>
    </message>
    <message>
        <source>不是支持的图片格式</source>
        <translation>Format d’image non pris en charge</translation>
    </message>
    <message>
        <source>过大: %1 x %2 像素</source>
        <translation>Trop grande : %1 x %2 pixels</translation>
    </message>
    <message>
        <source>损坏: %1</source>
        <translation>Endommagé : %1</translation>
    </message>
    <message>
        <source>未载入: 本次打开的图片像素合计已达上限</source>
        <translation>Non chargée : cette ouverture a atteint sa limite de pixels d&apos;image</translation>
    </message>
</context>
<context>
    <name>GraphicsItem</name>
    <message>
        <source>The %1 element cannot be loaded: its attribute %2 %3.</source>
        <translation>Impossible de charger l&apos;élément %1 : son attribut %2 %3.</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: attribute %2 of its %3 block %4.</source>
        <translation>Impossible de charger l&apos;élément %1 : attribut %2 de son bloc %3 %4.</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not a finite number</source>
        <translation>vaut « %1 », pas un nombre fini</translation>
    </message>
    <message>
        <source>is %1, outside %2 to %3</source>
        <translation>vaut %1, hors de %2 à %3</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not a layer from 0 to %2</source>
        <translation>vaut « %1 », pas un calque de 0 à %2</translation>
    </message>
</context>
<context>
    <name>GraphicsItemGroup</name>
    <message>
        <source>group</source>
        <translation>groupe</translation>
    </message>
</context>
<context>
    <name>GraphicsLineItem</name>
    <message>
        <source>line</source>
        <translation>ligne</translation>
    </message>
</context>
<context>
    <name>GraphicsPLTShape</name>
    <message>
        <source>文件中没有可绘制的图形: %1</source>
        <translation>Le fichier ne contient rien de dessinable : %1</translation>
    </message>
    <message>
        <source>Cannot read the plot file %1: %2</source>
        <translation>Impossible de lire le fichier de tracé %1 : %2</translation>
    </message>
    <message>
        <source>The plot file %1 draws nothing</source>
        <translation>Le fichier de tracé %1 ne dessine rien</translation>
    </message>
    <message>
        <source>Unknown vector file type: %1</source>
        <translation>Type de fichier vectoriel inconnu : %1</translation>
    </message>
    <message>
        <source>The vector file %1 is missing from the project</source>
        <translation>Le fichier vectoriel %1 manque dans le projet</translation>
    </message>
    <message>
        <source>The vector file %1 does not exist</source>
        <translation>Le fichier vectoriel %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>Cannot read the vector file %1: %2</source>
        <translation>Impossible de lire le fichier vectoriel %1 : %2</translation>
    </message>
</context>
<context>
    <name>GraphicsPolygonItem</name>
    <message>
        <source>polygon</source>
        <translation>polygone</translation>
    </message>
</context>
<context>
    <name>GraphicsQRcode</name>
    <message>
        <source>The code has no content</source>
        <translation>Le code n&apos;a pas de contenu</translation>
    </message>
    <message>
        <source>The code has no modules to draw</source>
        <translation>Le code n&apos;a aucun module à dessiner</translation>
    </message>
</context>
<context>
    <name>GraphicsRectItem</name>
    <message>
        <source>rectangle</source>
        <translation>rectangle</translation>
    </message>
</context>
<context>
    <name>GraphicsShapeEllipseItem</name>
    <message>
        <source>ellipse</source>
        <translation>ellipse</translation>
    </message>
</context>
<context>
    <name>GraphicsShapeRectItem</name>
    <message>
        <source>rectangle</source>
        <translation>rectangle</translation>
    </message>
</context>
<context>
    <name>GraphicsTextItem</name>
    <message>
        <source>The SHX font %1 cannot be read: the text draws nothing</source>
        <translation>Impossible de lire la police SHX %1 : le texte ne dessine rien</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>The dot-matrix font %1 names no known kind (HZK, ASC, 57DOT): the text draws nothing</source>
        <translation>La police matricielle %1 n&apos;indique aucun type connu (HZK, ASC, 57DOT) : le texte ne dessine rien</translation>
    </message>
    <message>
        <source>The dot-matrix font %1 cannot be read: the text draws nothing</source>
        <translation>Impossible de lire la police matricielle %1 : le texte ne dessine rien</translation>
    </message>
    <message>
        <source>The TrueType font %1 cannot be read: the default family is used</source>
        <translation>Impossible de lire la police TrueType %1 : la famille par défaut est utilisée</translation>
    </message>
    <message>
        <source>The text needs more strokes than a text may hold in this font: the characters past the limit are not drawn</source>
        <translation>Le texte demande plus de traits qu&apos;un texte ne peut en contenir dans cette police : les caractères au-delà de la limite ne sont pas dessinés</translation>
    </message>
    <message>
        <source>The text is longer than %1 characters: only its first %1 are drawn</source>
        <translation>Le texte dépasse %1 caractères : seuls ses %1 premiers sont dessinés</translation>
    </message>
    <message>
        <source>本次打开的 SHX 笔画数已达上限：此文字只绘出了一部分</source>
        <translation>Cette ouverture a atteint sa limite de traits SHX : seule une partie de ce texte est dessinée</translation>
    </message>
    <message>
        <source>本次打开的文字轮廓点数已达上限：此文字已保留，但未绘出</source>
        <translation>Cette ouverture a atteint sa limite de points de contour de texte : ce texte est conservé mais pas dessiné</translation>
    </message>
</context>
<context>
    <name>Gravcore</name>
    <message>
        <source>不支持的图纸文件类型: %1</source>
        <translation>Type de fichier de dessin non pris en charge : %1</translation>
    </message>
    <message>
        <source>图纸文件不存在: %1</source>
        <translation>Le fichier de dessin n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>另一个图纸正在导入</source>
        <translation>Un autre dessin est en cours d&apos;importation</translation>
    </message>
    <message>
        <source>工程正在打开，打开完成后才能生成加工数据</source>
        <translation>Un projet est en cours d&apos;ouverture ; les données de marquage pourront être générées une fois qu&apos;il sera ouvert</translation>
    </message>
    <message>
        <source>工程正在打开，打开完成后才能导入文件</source>
        <translation>Un projet est en cours d&apos;ouverture ; les fichiers pourront être importés une fois qu&apos;il sera ouvert</translation>
    </message>
    <message>
        <source>文件正在导入，导入完成后才能打开工程</source>
        <translation>Un fichier est en cours d&apos;importation ; les projets pourront être ouverts une fois l&apos;importation terminée</translation>
    </message>
</context>
<context>
    <name>HpglReader</name>
    <message>
        <source>Command %1 of the plot file (&quot;%2&quot;) reaches beyond %3 plotter units.</source>
        <translation>La commande %1 du fichier de tracé (« %2 ») dépasse %3 unités traceur.</translation>
    </message>
</context>
<context>
    <name>ImageElementXml</name>
    <message>
        <source>点坐标解析错误</source>
        <translation>Impossible de lire les coordonnées des points</translation>
    </message>
</context>
<context>
    <name>JobGate</name>
    <message>
        <source>直线</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polyligne</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>Image matricielle</translation>
    </message>
    <message>
        <source>彩色图片</source>
        <translation>Image couleur</translation>
    </message>
    <message>
        <source>3D模型</source>
        <translation>Modèle 3D</translation>
    </message>
    <message>
        <source>DXF图形</source>
        <translation>Dessin DXF</translation>
    </message>
    <message>
        <source>矢量路径</source>
        <translation>Tracé vectoriel</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>Temporisation</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>%1的%2为%3，超出允许范围 %4 至 %5，无法加工</source>
        <translation>%1 : %2 vaut %3, hors de la plage autorisée de %4 à %5 ; la tâche ne peut pas être exécutée</translation>
    </message>
    <message>
        <source>%1的%2为%3，须大于 0 且不超过 %4，无法加工</source>
        <translation>%1 : %2 vaut %3 ; la valeur doit être supérieure à 0 et au plus %4 ; la tâche ne peut pas être exécutée</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>vitesse (mm/s)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>fréquence (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>largeur d'impulsion (ns)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>puissance (%)</translation>
    </message>
    <message>
        <source>最小功率(%)</source>
        <translation>puissance minimale (%)</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>puissance maximale (%)</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>nombre de passes</translation>
    </message>
    <message>
        <source>打点延时(μs)</source>
        <translation>temporisation de point (μs)</translation>
    </message>
    <message>
        <source>电机速度(mm/s)</source>
        <translation>vitesse du moteur (mm/s)</translation>
    </message>
    <message>
        <source>填充%1的%2</source>
        <translation>%2 du remplissage %1</translation>
    </message>
    <message>
        <source>分辨率(DPI)</source>
        <translation>résolution (DPI)</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>passes par couche</translation>
    </message>
    <message>
        <source>步进深度(脉冲)</source>
        <translation>profondeur de pas (impulsions)</translation>
    </message>
    <message>
        <source>%1的Z轴步进为 %2 脉冲，超出板卡可执行的范围（0 至 %3 脉冲），无法加工</source>
        <translation>%1 : un pas Z de %2 impulsions dépasse ce que la carte peut exécuter (0 à %3 impulsions) ; la tâche ne peut pas être exécutée</translation>
    </message>
    <message>
        <source>%1的Z轴移动共 %2 脉冲，超出板卡可执行的范围（0 至 %3 脉冲），无法加工</source>
        <translation>%1 : les déplacements Z totalisent %2 impulsions, hors de ce que la carte peut exécuter (0 à %3 impulsions) ; la tâche ne peut pas être exécutée</translation>
    </message>
    <message>
        <source>%1的Z轴移动共 %2 脉冲，超出Z轴行程 %3 脉冲，无法加工</source>
        <translation>%1 : les déplacements Z totalisent %2 impulsions, plus que la course de l'axe Z de %3 impulsions ; la tâche ne peut pas être exécutée</translation>
    </message>
    <message>
        <source>%1，位于 %2, %3 mm</source>
        <translation>%1 à %2, %3 mm</translation>
    </message>
    <message>
        <source>对象（%1）</source>
        <translation>Objet (%1)</translation>
    </message>
    <message>
        <source>第%1个对象（%2）</source>
        <translation>Objet %1 (%2)</translation>
    </message>
    <message>
        <source>加工盘数为 %1，超出允许范围 1 至 %2，无法加工</source>
        <translation>Le nombre de plateaux vaut %1, hors de la plage autorisée de 1 à %2 ; la tâche ne peut pas être exécutée</translation>
    </message>
    <message>
        <source>夹具直径为 %1 mm，不是有效的直径，无法加工</source>
        <translation>Le diamètre du mandrin de %1 mm n'est pas un diamètre valide ; la tâche ne peut pas être exécutée</translation>
    </message>
    <message>
        <source>标刻次数为 %1，超出允许范围 0 至 %2，无法加工</source>
        <translation>Le nombre de marquages vaut %1, hors de la plage autorisée de 0 à %2 ; la tâche ne peut pas être exécutée</translation>
    </message>
    <message>
        <source>%1生成的数据共 %2 字节，超出板卡一次可接收的 %3 字节，请减少每层雕刻次数或图片尺寸</source>
        <translation>%1 produit %2 octets de données, plus que les %3 octets que la carte accepte en une fois ; réduisez les passes par couche ou la taille de l'image</translation>
    </message>
    <message>
        <source>%1为%2，超出允许范围 %3 至 %4</source>
        <translation>%1 vaut %2, hors de la plage autorisée de %3 à %4</translation>
    </message>
    <message>
        <source>%1为%2，须大于 0 且不超过 %3</source>
        <translation>%1 vaut %2 (la valeur doit être supérieure à 0 et au plus %3)</translation>
    </message>
    <message>
        <source>%1为%2，按设备参数$CF07=%3编码后超出允许范围（须大于 0 且不超过 %4）</source>
        <translation>%1 vaut %2 ; codé avec le paramètre de l&apos;appareil $CF07=%3, il sort de la plage autorisée (supérieur à 0 et au plus %4)</translation>
    </message>
    <message>
        <source>%1的%2，无法加工</source>
        <translation>%1 : %2 ; la tâche ne peut pas être exécutée</translation>
    </message>
    <message>
        <source>；</source>
        <translation> ; </translation>
    </message>
    <message>
        <source>Z轴步进为 %1 脉冲，超出板卡可执行的范围（0 至 %2 脉冲）</source>
        <translation>un pas Z de %1 impulsions dépasse ce que la carte peut exécuter (0 à %2 impulsions)</translation>
    </message>
    <message>
        <source>Z轴移动共 %1 脉冲，超出板卡可执行的范围（0 至 %2 脉冲）</source>
        <translation>les déplacements Z totalisent %1 impulsions, hors de ce que la carte peut exécuter (0 à %2 impulsions)</translation>
    </message>
    <message>
        <source>Z轴移动共 %1 脉冲，超出Z轴行程 %2 脉冲</source>
        <translation>les déplacements Z totalisent %1 impulsions, plus que la course de l'axe Z de %2 impulsions</translation>
    </message>
    <message>
        <source>设备参数%1，无法加工</source>
        <translation>Paramètre de la carte %1 ; la tâche ne peut pas être exécutée</translation>
    </message>
    <message>
        <source>另有 %1 个对象的数值也超出允许范围</source>
        <translation>%1 autres objets ont aussi des valeurs hors de leur plage</translation>
    </message>
    <message>
        <source>延时(ms)</source>
        <translation>Délai (ms)</translation>
    </message>
</context>
<context>
    <name>LoadBudget</name>
    <message>
        <source>%1 个文字未绘出：文字轮廓点数合计超过 %2</source>
        <translation>%1 textes non dessinés : plus de %2 points de contour au total</translation>
    </message>
    <message>
        <source>%1 个 SHX 文字未绘出或只绘出一部分：笔画合计超过 %2</source>
        <translation>%1 textes SHX non dessinés ou dessinés en partie : plus de %2 traits au total</translation>
    </message>
    <message>
        <source>%1 张图片未载入：图片像素合计超过 %2</source>
        <translation>%1 images non chargées : plus de %2 pixels au total</translation>
    </message>
    <message>
        <source>%1 个图形未载入轮廓：图纸、矢量文件、阵列和轮廓的点数合计超过 %2</source>
        <translation>%1 formes chargées sans contour : points des dessins, fichiers vectoriels, réseaux et contours au-delà de %2 au total</translation>
    </message>
    <message>
        <source>以下内容超出了一次打开或导入的上限，已保留设置但未载入内容：
%1</source>
        <translation>Les éléments suivants dépassent les limites d&apos;une ouverture ou importation ; leurs réglages sont conservés, leur contenu n&apos;est pas chargé :
%1</translation>
    </message>
</context>
<context>
    <name>ModelAlgoManager</name>
    <message>
        <source>点云模型不支持轮廓提取</source>
        <translation>Les modèles en nuage de points ne permettent pas l&apos;extraction de contours</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>采样点数超出上限</source>
        <translation>Le nombre de points d&apos;échantillonnage dépasse la limite</translation>
    </message>
    <message>
        <source>开始提取: 1 / 4</source>
        <translation>Extraction démarrée : 1 / 4</translation>
    </message>
    <message>
        <source>提取进度: 2 / 4</source>
        <translation>Progression de l&apos;extraction : 2 / 4</translation>
    </message>
    <message>
        <source>提取进度: 3 / 4</source>
        <translation>Progression de l&apos;extraction : 3 / 4</translation>
    </message>
    <message>
        <source>提取进度: 4 / 4</source>
        <translation>Progression de l&apos;extraction : 4 / 4</translation>
    </message>
    <message>
        <source>任务已取消</source>
        <translation>Tâche annulée</translation>
    </message>
    <message>
        <source>分析模型色彩主成分...</source>
        <translation>Analyse des couleurs principales du modèle...</translation>
    </message>
    <message>
        <source>自适应采样...</source>
        <translation>Échantillonnage adaptatif...</translation>
    </message>
    <message>
        <source>提取进度</source>
        <translation>Progression de l&apos;extraction</translation>
    </message>
    <message>
        <source>路径生成进度</source>
        <translation>Progression de la génération des trajectoires</translation>
    </message>
</context>
<context>
    <name>ModelColorPalette</name>
    <message>
        <source>模型调色板</source>
        <translation>Palette du modèle</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ModelFileLoader</name>
    <message>
        <source>Assimp加载失败: %1</source>
        <translation>Échec du chargement Assimp : %1</translation>
    </message>
    <message>
        <source>Assimp加载失败: model too large (more than %1 vertices or %2 indices)</source>
        <translation>Échec du chargement Assimp : modèle trop grand (plus de %1 sommets ou %2 indices)</translation>
    </message>
</context>
<context>
    <name>ModelRTSTranformationDialog</name>
    <message>
        <source>模型刚体变换</source>
        <translation>Transformation rigide du modèle</translation>
    </message>
    <message>
        <source>缩放X</source>
        <translation>Échelle X</translation>
    </message>
    <message>
        <source>缩放Y</source>
        <translation>Échelle Y</translation>
    </message>
    <message>
        <source>缩放Z</source>
        <translation>Échelle Z</translation>
    </message>
    <message>
        <source>平移X</source>
        <translation>Déplacer X</translation>
    </message>
    <message>
        <source>平移Y</source>
        <translation>Déplacer Y</translation>
    </message>
    <message>
        <source>平移Z</source>
        <translation>Déplacer Z</translation>
    </message>
    <message>
        <source>旋转X</source>
        <translation>Rotation X</translation>
    </message>
    <message>
        <source>旋转Y</source>
        <translation>Rotation Y</translation>
    </message>
    <message>
        <source>旋转Z</source>
        <translation>Rotation Z</translation>
    </message>
    <message>
        <source>尺寸X</source>
        <translation>Taille X</translation>
    </message>
    <message>
        <source>尺寸Y</source>
        <translation>Taille Y</translation>
    </message>
    <message>
        <source>尺寸Z</source>
        <translation>Taille Z</translation>
    </message>
</context>
<context>
    <name>MoveShapeCommand</name>
    <message>
        <source>移动</source>
        <translation>Déplacer</translation>
    </message>
</context>
<context>
    <name>PictureFileCheck</name>
    <message>
        <source>损坏: 数据块 %1 超出文件末尾</source>
        <translation>Endommagé : le bloc %1 dépasse la fin du fichier</translation>
    </message>
    <message>
        <source>过大: 附加数据块 %1 有 %2 字节</source>
        <translation>Trop grand : le bloc annexe %1 contient %2 octets</translation>
    </message>
    <message>
        <source>过大: 附加数据块 %1 解压后超过 %2 字节</source>
        <translation>Trop grand : le bloc annexe %1 décompressé dépasse %2 octets</translation>
    </message>
    <message>
        <source>损坏: 数据块过多</source>
        <translation>Endommagé : trop de blocs</translation>
    </message>
    <message>
        <source>过大: 附加数据块合计超过 %1 字节</source>
        <translation>Trop grand : les blocs annexes dépassent ensemble %1 octets</translation>
    </message>
    <message>
        <source>过大: 附加数据块合计解压后超过 %1 字节</source>
        <translation>Trop grand : les blocs annexes décompressés dépassent ensemble %1 octets</translation>
    </message>
</context>
<context>
    <name>PreviewDirectionSelector</name>
    <message>
        <source>定向90°旋转预览</source>
        <translation>Aperçu par pas de 90°</translation>
    </message>
    <message>
        <source>记录当前为最近</source>
        <translation>Mémoriser l&apos;état actuel comme dernier</translation>
    </message>
    <message>
        <source>恢复到原始</source>
        <translation>Rétablir l&apos;original</translation>
    </message>
    <message>
        <source>恢复到最近</source>
        <translation>Rétablir le dernier</translation>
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
        <translation>Rogner</translation>
    </message>
    <message>
        <source>Error-correction level %1 does not exist</source>
        <translation>Le niveau de correction d&apos;erreur %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>QR version %1 does not exist</source>
        <translation>La version QR %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>The data does not fit a %1 code at level %2</source>
        <translation>Les données ne tiennent pas dans un code %1 au niveau %2</translation>
    </message>
    <message>
        <source>GS1 data must be written as (AI)value: &quot;%1&quot;</source>
        <translation>Les données GS1 doivent s&apos;écrire sous la forme (AI)valeur : « %1 »</translation>
    </message>
    <message>
        <source>Data Matrix: %1</source>
        <translation>Data Matrix : %1</translation>
    </message>
</context>
<context>
    <name>ReliefReconstructPipeline</name>
    <message>
        <source>任务已取消</source>
        <translation>Tâche annulée</translation>
    </message>
    <message>
        <source>路径生成进度</source>
        <translation>Progression de la génération des trajectoires</translation>
    </message>
    <message>
        <source>生成完毕</source>
        <translation>Génération terminée</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>SVGModel</name>
    <message>
        <source>点数过多: 超过 %1 个点</source>
        <translation>Trop de points : plus de %1 points</translation>
    </message>
</context>
<context>
    <name>SetItemArrayParamCommand</name>
    <message>
        <source>设置阵列参数</source>
        <translation>Paramètres de la matrice</translation>
    </message>
</context>
<context>
    <name>SlicingSettingsDialog</name>
    <message>
        <source>轮廓提取参数设置</source>
        <translation>Réglages d&apos;extraction des contours</translation>
    </message>
    <message>
        <source>切片法向量X</source>
        <translation>Normale de tranche X</translation>
    </message>
    <message>
        <source>切片法向量Y</source>
        <translation>Normale de tranche Y</translation>
    </message>
    <message>
        <source>切片法向量Z</source>
        <translation>Normale de tranche Z</translation>
    </message>
    <message>
        <source>层间距</source>
        <translation>Espacement des couches</translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation>Échelle uniforme</translation>
    </message>
    <message>
        <source>抖动系数</source>
        <translation>Coefficient de tramage</translation>
    </message>
    <message>
        <source>层合并阈值</source>
        <translation>Seuil de fusion des couches</translation>
    </message>
    <message>
        <source>0.1~0.0001</source>
        <translation>0.1~0.0001</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5，可增强平行于切片面片的采样效果，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5 ; améliore l&apos;échantillonnage des faces parallèles aux tranches ; modèles texturés (obj, glb, ...) uniquement&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01，合并相邻稀疏层，减少标刻层数，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01 ; fusionne les couches clairsemées voisines pour réduire le nombre de couches marquées ; modèles texturés (obj, glb, ...) uniquement&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>分辨率(宽×高)</source>
        <translation>Résolution (L×H)</translation>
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
        <translation>Les fichiers DWG ne sont pas pris en charge ; enregistrez le dessin en DXF</translation>
    </message>
    <message>
        <source>不支持的图纸文件类型: %1</source>
        <translation>Type de fichier de dessin non pris en charge : %1</translation>
    </message>
    <message>
        <source>无法读取DXF文件 %1: %2</source>
        <translation>Impossible de lire le fichier DXF %1 : %2</translation>
    </message>
    <message>
        <source>DXF文件不存在: %1</source>
        <translation>Le fichier DXF n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>DXF文件为空: %1</source>
        <translation>Le fichier DXF est vide : %1</translation>
    </message>
    <message>
        <source>二进制DXF文件已损坏（第%1字节）</source>
        <translation>Le fichier DXF binaire est endommagé (à l&apos;octet %1)</translation>
    </message>
    <message>
        <source>无法读取DXF文件 %1</source>
        <translation>Impossible de lire le fichier DXF %1</translation>
    </message>
    <message>
        <source>DXF文件为空</source>
        <translation>Le fichier DXF est vide</translation>
    </message>
    <message>
        <source>无法读取DXF数据</source>
        <translation>Impossible de lire les données DXF</translation>
    </message>
    <message>
        <source>图纸超过%1个点，其余部分未绘制</source>
        <translation>Le dessin compte plus de %1 points ; le reste n&apos;a pas été dessiné</translation>
    </message>
    <message>
        <source>%1个图元的数据无效，未绘制</source>
        <translation>%1 entités contiennent des données invalides et n&apos;ont pas été dessinées</translation>
    </message>
    <message>
        <source>%1个端点过于密集，未连接</source>
        <translation>%1 extrémités sont trop rapprochées et n&apos;ont pas été reliées</translation>
    </message>
    <message>
        <source>图纸中没有可绘制的图形: %1</source>
        <translation>Le dessin ne contient rien de dessinable : %1</translation>
    </message>
</context>
</TS>
