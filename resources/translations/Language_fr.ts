<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AmplifyWidget</name>
    <message>
        <source>扩幅</source>
        <translation>Grand format</translation>
    </message>
    <message>
        <source>传输带当前向右走</source>
        <translation>Le convoyeur va vers la droite</translation>
    </message>
    <message>
        <source>传输带当前向左走</source>
        <translation>Le convoyeur va vers la gauche</translation>
    </message>
    <message>
        <source>不旋转</source>
        <translation>Sans rotation</translation>
    </message>
    <message>
        <source>旋转90°</source>
        <translation>Rotation 90°</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Sens de marche</translation>
    </message>
    <message>
        <source>每转脉冲数</source>
        <translation>Impulsions par tour</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Rapport de réduction</translation>
    </message>
    <message>
        <source>电机启动速度</source>
        <translation>Vitesse de démarrage moteur</translation>
    </message>
    <message>
        <source>振镜加速度</source>
        <translation>Accélération galvo</translation>
    </message>
    <message>
        <source>步进距离(mm)</source>
        <translation>Distance de pas (mm)</translation>
    </message>
    <message>
        <source>视觉批量打标，每次识别定位打标完成后,传输带要移动的距离</source>
        <translation>Marquage en série par vision : distance parcourue par le convoyeur après chaque cycle reconnaissance, positionnement et marquage</translation>
    </message>
    <message>
        <source>防重码</source>
        <translation>Anti-doublon</translation>
    </message>
    <message>
        <source>1、该参数作用于传输带批量打标防重码功能,不用于改变传输带实际运行方向
2、需判断传输带当前运动走向，设置好导程参数并选择与传输带当前运动方向一致的选项</source>
        <translation>1. Utilisé par la fonction anti-doublon du marquage en série sur convoyeur ; ne change pas le sens réel du convoyeur
2. Vérifiez le sens de marche du convoyeur, réglez le pas et choisissez l&apos;option correspondante</translation>
    </message>
    <message>
        <source>最小坐标</source>
        <translation>Coordonnée minimale</translation>
    </message>
    <message>
        <source>最大坐标</source>
        <translation>Coordonnée maximale</translation>
    </message>
    <message>
        <source>闲置电流</source>
        <translation>Courant au repos</translation>
    </message>
    <message>
        <source>运行电流</source>
        <translation>Courant de marche</translation>
    </message>
    <message>
        <source>电机运行延时</source>
        <translation>Délai de marche moteur</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Orientation moteur</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>导程校正计算</source>
        <translation>Correction du pas</translation>
    </message>
</context>
<context>
    <name>AreaMirrorCorrect</name>
    <message>
        <source>蓝光</source>
        <translation>Lumière bleue</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fibre</translation>
    </message>
    <message>
        <source>平面场镜</source>
        <translation>Lentille F-thêta</translation>
    </message>
    <message>
        <source>内雕场镜</source>
        <translation>Lentille de gravure interne</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>未使能</source>
        <translation>Non activé</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>设备连接已断开，矫正参数保存失败，确认设备已连接再进行矫正!</source>
        <translation>L&apos;appareil est déconnecté et les paramètres de correction n&apos;ont pas été enregistrés. Connectez l&apos;appareil et recommencez la correction !</translation>
    </message>
    <message>
        <source>参数%1未被设备确认：%2</source>
        <translation>Le paramètre %1 n&apos;a pas été confirmé par l&apos;appareil : %2</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>Le laser n&apos;est pas connecté, vérifiez et réessayez !</translation>
    </message>
    <message>
        <source>场镜切换</source>
        <translation>Changement de lentille</translation>
    </message>
    <message>
        <source>确定要切换到 %1 吗？</source>
        <translation>Passer à %1 ?</translation>
    </message>
    <message>
        <source>设置成功，切换到场镜1参数</source>
        <translation>Terminé, paramètres de la lentille 1 activés</translation>
    </message>
    <message>
        <source>设置成功，切换到场镜2参数</source>
        <translation>Terminé, paramètres de la lentille 2 activés</translation>
    </message>
    <message>
        <source>无法打开场镜文件进行读取!</source>
        <translation>Impossible d&apos;ouvrir le fichier de lentille en lecture !</translation>
    </message>
    <message>
        <source>以下数值不合要求，未导入：
%1</source>
        <translation>Ces valeurs ne sont pas valides et n&apos;ont pas été importées :
%1</translation>
    </message>
    <message>
        <source>导入设置</source>
        <translation>Importer les réglages</translation>
    </message>
    <message>
        <source>配置文件 (*.ini)</source>
        <translation>Fichiers de configuration (*.ini)</translation>
    </message>
    <message>
        <source>场镜矫正参数设置导入失败!</source>
        <translation>L&apos;importation des réglages de correction de la lentille a échoué !</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>校正文件已成功导入!</source>
        <translation>Le fichier de correction a été importé !</translation>
    </message>
    <message>
        <source>导出设置</source>
        <translation>Exporter les réglages</translation>
    </message>
    <message>
        <source>校正文件</source>
        <translation>Fichier de correction</translation>
    </message>
    <message>
        <source>标定文件导出成功</source>
        <translation>Fichier d&apos;étalonnage exporté</translation>
    </message>
    <message>
        <source>无法打开场镜文件进行写入!</source>
        <translation>Impossible d&apos;ouvrir le fichier de lentille en écriture !</translation>
    </message>
    <message>
        <source>无法写入文件：
%1

原因：%2</source>
        <translation>Impossible d&apos;écrire le fichier :
%1

Raison : %2</translation>
    </message>
    <message>
        <source>请先连接设备!</source>
        <translation>Connectez d&apos;abord l&apos;appareil !</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>配置文件 (*.cfg)</source>
        <translation>Fichiers de configuration (*.cfg)</translation>
    </message>
    <message>
        <source>全局参数已导出到：
%1</source>
        <translation>Paramètres globaux exportés vers :
%1</translation>
    </message>
    <message>
        <source>无法打开文件：
%1

原因：%2</source>
        <translation>Impossible d&apos;ouvrir le fichier :
%1

Raison : %2</translation>
    </message>
    <message>
        <source>将向设备写入%1个参数，设备中其余参数保持不变。是否继续？</source>
        <translation>%1 paramètres seront écrits dans l&apos;appareil ; ses autres paramètres restent inchangés. Continuer ?</translation>
    </message>
    <message>
        <source>全局参数已导入!</source>
        <translation>Paramètres globaux importés !</translation>
    </message>
    <message>
        <source>红光横向方向校正比例</source>
        <translation>Facteur de correction du sens horizontal du laser rouge</translation>
    </message>
    <message>
        <source>红光纵向方向校正比例</source>
        <translation>Facteur de correction du sens vertical du laser rouge</translation>
    </message>
    <message>
        <source>蓝光横向方向校正比例</source>
        <translation>Facteur de correction du sens horizontal de la lumière bleue</translation>
    </message>
    <message>
        <source>蓝光纵向方向校正比例</source>
        <translation>Facteur de correction du sens vertical de la lumière bleue</translation>
    </message>
    <message>
        <source>指引光横向方向校正比例</source>
        <translation>Facteur de correction du sens horizontal de la lumière guide</translation>
    </message>
    <message>
        <source>指引光纵向方向校正比例</source>
        <translation>Facteur de correction du sens vertical de la lumière guide</translation>
    </message>
    <message>
        <source>红光横向校正比例</source>
        <translation>Facteur de correction horizontale du laser rouge</translation>
    </message>
    <message>
        <source>红光纵向校正比例</source>
        <translation>Facteur de correction verticale du laser rouge</translation>
    </message>
    <message>
        <source>蓝光横向校正比例</source>
        <translation>Facteur de correction horizontale de la lumière bleue</translation>
    </message>
    <message>
        <source>蓝光纵向校正比例</source>
        <translation>Facteur de correction verticale de la lumière bleue</translation>
    </message>
    <message>
        <source>指引光光横向校正比例</source>
        <translation>Facteur de correction horizontale de la lumière guide</translation>
    </message>
    <message>
        <source>指引光纵向校正比例</source>
        <translation>Facteur de correction verticale de la lumière guide</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>Zone de travail</translation>
    </message>
    <message>
        <source>枕型</source>
        <translation>Coussinet</translation>
    </message>
    <message>
        <source>梯形</source>
        <translation>Trapèze</translation>
    </message>
    <message>
        <source>错切</source>
        <translation>Cisaillement</translation>
    </message>
    <message>
        <source>振镜工作焦距</source>
        <translation>Distance focale galvo</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Largeur d&apos;impulsion</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>出光时间</source>
        <translation>Durée d&apos;émission</translation>
    </message>
    <message>
        <source>区域矫正</source>
        <translation>Correction de zone</translation>
    </message>
    <message>
        <source> 区域</source>
        <translation> Zone</translation>
    </message>
    <message>
        <source>场镜1</source>
        <translation>Lentille 1</translation>
    </message>
    <message>
        <source>场镜2</source>
        <translation>Lentille 2</translation>
    </message>
    <message>
        <source>使用校正文件</source>
        <translation>Utiliser le fichier de correction</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Correction visuelle</translation>
    </message>
    <message>
        <source>XY交换</source>
        <translation>Permuter XY</translation>
    </message>
    <message>
        <source>X反向</source>
        <translation>X inversé</translation>
    </message>
    <message>
        <source>Y反向</source>
        <translation>Y inversé</translation>
    </message>
    <message>
        <source>指引光</source>
        <translation>Lumière guide</translation>
    </message>
    <message>
        <source> 测试</source>
        <translation> Test</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>连续打圆</source>
        <translation>Cercles continus</translation>
    </message>
    <message>
        <source>光点</source>
        <translation>Point lumineux</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>振镜矫正</source>
        <translation>Correction galvo</translation>
    </message>
    <message>
        <source>相机</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>相机矫正</source>
        <translation>Correction caméra</translation>
    </message>
    <message>
        <source>导入相机数据</source>
        <translation>Importer les données caméra</translation>
    </message>
    <message>
        <source>导出相机数据</source>
        <translation>Exporter les données caméra</translation>
    </message>
    <message>
        <source>全局参数</source>
        <translation>Paramètres globaux</translation>
    </message>
</context>
<context>
    <name>CalMirrorRotia</name>
    <message>
        <source>理论值</source>
        <translation>Valeur théorique</translation>
    </message>
    <message>
        <source>实际值</source>
        <translation>Valeur réelle</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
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
        <translation>Connexion USB perdue</translation>
    </message>
    <message>
        <source>网络已断开</source>
        <translation>Réseau déconnecté</translation>
    </message>
</context>
<context>
    <name>ConfirmedCommandQueue</name>
    <message>
        <source>设备未连接</source>
        <translation>L&apos;appareil n&apos;est pas connecté</translation>
    </message>
    <message>
        <source>设备连接已断开</source>
        <translation>La connexion à l&apos;appareil a été perdue</translation>
    </message>
    <message>
        <source>设备无应答</source>
        <translation>L&apos;appareil ne répond pas</translation>
    </message>
</context>
<context>
    <name>ConnectDevicesWidget</name>
    <message>
        <source>USB连接失败</source>
        <translation>Échec de la connexion USB</translation>
    </message>
    <message>
        <source>未连接设备</source>
        <translation>Aucun appareil connecté</translation>
    </message>
    <message>
        <source>设备连接方式：</source>
        <translation>Connexion :</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>设备号：</source>
        <translation>Appareil :</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>连接设备</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>正在连接网络，请稍等...</source>
        <translation>Connexion au réseau, veuillez patienter...</translation>
    </message>
    <message>
        <source>网络重连失败，请重试</source>
        <translation>Échec de la reconnexion réseau, réessayez</translation>
    </message>
    <message>
        <source>设备已连接</source>
        <translation>Appareil connecté</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Connexion au réseau, veuillez patienter...</translation>
    </message>
    <message>
        <source>找不到上一次连接的设备，请检查设备是否在线</source>
        <translation>Le dernier appareil est introuvable ; vérifiez qu&apos;il est en ligne</translation>
    </message>
    <message>
        <source>升级固件</source>
        <translation>Mettre à jour le firmware</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>所选固件与当前设备型号（%1）不匹配，确定要升级吗？</source>
        <translation>Le firmware choisi ne correspond pas à cet appareil (%1). Mettre à jour quand même ?</translation>
    </message>
    <message>
        <source>固件文件过大</source>
        <translation>Le fichier firmware est trop volumineux</translation>
    </message>
    <message>
        <source>上一次数据仍在发送，请稍后再试</source>
        <translation>Les données précédentes sont encore en cours d&apos;envoi ; réessayez dans un instant</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Échec de l&apos;envoi des données</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Envoi des données laser</translation>
    </message>
    <message>
        <source>数据过大，请减少标刻次数</source>
        <translation>Le travail est trop volumineux ; réduisez le nombre de passes</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Reconnexion réseau, réessayez</translation>
    </message>
    <message>
        <source>网络已断开，请重新连接</source>
        <translation>Réseau déconnecté, reconnectez-vous</translation>
    </message>
    <message>
        <source>USB连接已断开，请重新连接</source>
        <translation>USB déconnecté, reconnectez-vous</translation>
    </message>
    <message>
        <source>设备连接已断开，如需停止加工请按急停键</source>
        <translation>L&apos;appareil est déconnecté ; pour arrêter le travail, appuyez sur l&apos;arrêt d&apos;urgence</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>USB连接成功</source>
        <translation>USB connecté</translation>
    </message>
    <message>
        <source>状态：就绪</source>
        <translation>État : prêt</translation>
    </message>
    <message>
        <source>状态：空闲</source>
        <translation>État : inactif</translation>
    </message>
    <message>
        <source>状态：走边框</source>
        <translation>État : cadrage</translation>
    </message>
    <message>
        <source>状态：加工中</source>
        <translation>État : en cours</translation>
    </message>
    <message>
        <source>状态：暂停</source>
        <translation>État : en pause</translation>
    </message>
    <message>
        <source>状态：报警</source>
        <translation>État : alarme</translation>
    </message>
    <message>
        <source>状态：报警（E%1）</source>
        <translation>État : alarme (E%1)</translation>
    </message>
    <message>
        <source>状态：加工完成</source>
        <translation>État : terminé</translation>
    </message>
    <message>
        <source>未找到设备</source>
        <translation>Aucun appareil trouvé</translation>
    </message>
    <message>
        <source>数据通道连接失败（端口%1）</source>
        <translation>Échec de connexion du canal de données (port %1)</translation>
    </message>
    <message>
        <source>指令通道连接失败（端口%1）</source>
        <translation>Échec de connexion du canal de commande (port %1)</translation>
    </message>
    <message>
        <source>状态：未连接</source>
        <translation>État : non connecté</translation>
    </message>
    <message>
        <source>任务被拒绝：%1</source>
        <translation>Tâche refusée : %1</translation>
    </message>
</context>
<context>
    <name>CorrectionFiles</name>
    <message>
        <source>配置文件格式错误!</source>
        <translation>Erreur de format du fichier de configuration !</translation>
    </message>
    <message>
        <source>配置文件有错误!</source>
        <translation>Le fichier de configuration contient des erreurs !</translation>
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
        <translation>Contenu</translation>
    </message>
</context>
<context>
    <name>CustomListWidget</name>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>向上移动</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>移动到第一个</source>
        <translation>Placer en premier</translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>移动到最后一个</source>
        <translation>Placer en dernier</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>设置对象名称</source>
        <translation>Nom de l&apos;objet</translation>
    </message>
    <message>
        <source>对象名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>The name was too long and was shortened to its first 1024 characters.</source>
        <translation>Le nom était trop long et a été raccourci à ses 1024 premiers caractères.</translation>
    </message>
</context>
<context>
    <name>CuttingLayerWidget</name>
    <message>
        <source>填充</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Source laser</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Vitesse (mm/s)</translation>
    </message>
    <message>
        <source>通过计数</source>
        <translation>Compteur de passes</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>Puissance max. (%)</translation>
    </message>
    <message>
        <source>Q脉冲宽度(ns)</source>
        <translation>Largeur d&apos;impulsion Q (ns)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Fréquence (kHz)</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>层</source>
        <translation>Calque</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>速度/功率</source>
        <translation>Vitesse/Puissance</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>红外调Q</source>
        <translation>IR Q-switch</translation>
    </message>
    <message>
        <source>请先在图层列表中选中一个目标图层！</source>
        <translation>Sélectionnez d&apos;abord un calque cible dans la liste des calques !</translation>
    </message>
    <message>
        <source>图层文件不存在！</source>
        <translation>Le fichier de calque n&apos;existe pas !</translation>
    </message>
    <message>
        <source>参数写入图层文件失败：%1</source>
        <translation>Impossible d&apos;écrire les paramètres dans le fichier de calque : %1</translation>
    </message>
    <message>
        <source>参数已成功分配到图层：%1</source>
        <translation>Paramètres attribués au calque : %1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Lumière bleue</translation>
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
        <translation>Source 5</translation>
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
        <translation>Lumière bleue</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fibre</translation>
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
        <translation>Source 5</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>切割设置编辑器</source>
        <translation>Éditeur des réglages de découpe</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Hachurage unidirectionnel</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Hachurage bidirectionnel</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Hachurage en arc</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Hachurage bidirectionnel optimisé</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Hachurage en arc optimisé</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>(关)</source>
        <translation>(désactivé)</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Vers l&apos;extérieur</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Vers l&apos;intérieur</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Source laser</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Fréquence (kHz)</translation>
    </message>
    <message>
        <source>速度(毫米/秒)</source>
        <translation>Vitesse (mm/s)</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>Puissance max. (%)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Largeur d&apos;impulsion (ns)</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>切口偏移（毫米）</source>
        <translation>Décalage de saignée (mm)</translation>
    </message>
    <message>
        <source>（关）</source>
        <translation>(désactivé)</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Activer le remplissage</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Retrait</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Motif de remplissage</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Remplissage par lignes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DateMappingTableWidget</name>
    <message>
        <source>自定义对应映射表</source>
        <translation>Noms de date personnalisés</translation>
    </message>
    <message>
        <source>年-自定义</source>
        <translation>Année - personnalisé</translation>
    </message>
    <message>
        <source>月-自定义</source>
        <translation>Mois - personnalisé</translation>
    </message>
    <message>
        <source>日-自定义</source>
        <translation>Jour - personnalisé</translation>
    </message>
    <message>
        <source>小时-自定义</source>
        <translation>Heure - personnalisé</translation>
    </message>
    <message>
        <source>分钟-自定义</source>
        <translation>Minute - personnalisé</translation>
    </message>
    <message>
        <source>秒-自定义</source>
        <translation>Seconde - personnalisé</translation>
    </message>
    <message>
        <source>星期(x)-自定义</source>
        <translation>Jour de semaine - personnalisé</translation>
    </message>
    <message>
        <source>修改对应值</source>
        <translation>Modifier le nom</translation>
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
        <source>名称</source>
        <translation>Nom</translation>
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
        <translation>Jeu</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>Dim</translation>
    </message>
</context>
<context>
    <name>DeviceInformationWidget</name>
    <message>
        <source>设备配置</source>
        <translation>Configuration de l&apos;appareil</translation>
    </message>
    <message>
        <source>Z轴</source>
        <translation>Axe Z</translation>
    </message>
    <message>
        <source>滚轴</source>
        <translation>Rouleau</translation>
    </message>
    <message>
        <source>夹爪</source>
        <translation>Mandrin</translation>
    </message>
    <message>
        <source>扩幅</source>
        <translation>Grand format</translation>
    </message>
    <message>
        <source>视觉</source>
        <translation>Vision</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>设备未连接，设置未发送</source>
        <translation>Appareil non connecté ; le réglage n&apos;a pas été envoyé</translation>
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
        <translation>Information</translation>
    </message>
    <message>
        <source>设备未连接，设置未发送</source>
        <translation>Appareil non connecté ; le réglage n&apos;a pas été envoyé</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设备未连接，无法停止</source>
        <translation>Appareil non connecté ; l&apos;arrêt n&apos;a pas pu être envoyé</translation>
    </message>
</context>
<context>
    <name>DeviceValueRefusal</name>
    <message>
        <source>%1，未发送到设备</source>
        <translation>%1 ; non envoyé à la carte</translation>
    </message>
    <message>
        <source>输入无效</source>
        <translation>Saisie invalide</translation>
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
        <translation>Clause de non-responsabilité</translation>
    </message>
    <message>
        <source>&lt;p&gt;1&lt;/p&gt;</source>
        <translation>&lt;p&gt;1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>Accepter</translation>
    </message>
</context>
<context>
    <name>DrawToolBar</name>
    <message>
        <source>选择</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>抓取</source>
        <translation>Saisir</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>绘画</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>浮雕</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR</translation>
    </message>
    <message>
        <source>素材</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>延时器</source>
        <translation>Temporisation</translation>
    </message>
    <message>
        <source>3DMark</source>
        <translation>Marquage 3D</translation>
    </message>
    <message>
        <source>打彩</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polyligne</translation>
    </message>
    <message>
        <source>贝塞尔曲线</source>
        <translation>Courbe de Bézier</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>五边形</source>
        <translation>Pentagone</translation>
    </message>
    <message>
        <source>六边形</source>
        <translation>Hexagone</translation>
    </message>
    <message>
        <source>灰度图</source>
        <translation>Image en niveaux de gris</translation>
    </message>
    <message>
        <source>3D图</source>
        <translation>Image 3D</translation>
    </message>
    <message>
        <source>打开图片</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>*.jpg *.png *.bmp</source>
        <translation>*.jpg *.png *.bmp</translation>
    </message>
    <message>
        <source>滚轴标刻</source>
        <translation>Rouleau</translation>
    </message>
    <message>
        <source>夹爪标刻</source>
        <translation>Mandrin</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Grand format</translation>
    </message>
    <message>
        <source>输入文件不存在: %1</source>
        <translation>Le fichier d&apos;entrée n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>找不到 Ghostscript: %1</source>
        <translation>Ghostscript introuvable : %1</translation>
    </message>
    <message>
        <source>找不到 pdf2svg: %1</source>
        <translation>pdf2svg introuvable : %1</translation>
    </message>
    <message>
        <source>无法创建临时 PDF 文件</source>
        <translation>Impossible de créer le fichier PDF temporaire</translation>
    </message>
    <message>
        <source>无法打开源文件: %1 (错误: %2)</source>
        <translation>Impossible d&apos;ouvrir le fichier source : %1 (erreur : %2)</translation>
    </message>
    <message>
        <source>无法创建目标文件: %1 (错误: %2)</source>
        <translation>Impossible de créer le fichier cible : %1 (erreur : %2)</translation>
    </message>
    <message>
        <source>Ghostscript 转换失败: %1</source>
        <translation>Échec de la conversion Ghostscript : %1</translation>
    </message>
    <message>
        <source>pdf2svg 转换失败: %1</source>
        <translation>Échec de la conversion pdf2svg : %1</translation>
    </message>
    <message>
        <source>生成的 SVG 文件无效或为空</source>
        <translation>Le fichier SVG généré est invalide ou vide</translation>
    </message>
    <message>
        <source>无法打开 SVG 文件: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier SVG : %1</translation>
    </message>
    <message>
        <source>SVG 中没有找到路径数据</source>
        <translation>Aucune donnée de tracé dans le SVG</translation>
    </message>
    <message>
        <source>另一个转换正在进行</source>
        <translation>Une autre conversion est en cours</translation>
    </message>
    <message>
        <source>正在转换...</source>
        <translation>Conversion...</translation>
    </message>
</context>
<context>
    <name>ElementFileReader</name>
    <message>
        <source>文件大于64 MiB，未读取</source>
        <translation>Le fichier dépasse 64 Mio et n&apos;a pas été lu</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message>
        <source>不支持的编码：GBK</source>
        <translation>Encodage non pris en charge : GBK</translation>
    </message>
    <message>
        <source>文件超过一百万个单元格，未读取</source>
        <translation>Le fichier contient plus d&apos;un million de cellules et n&apos;a pas été lu</translation>
    </message>
    <message>
        <source>无法读取表格：%1</source>
        <translation>Impossible de lire le classeur : %1</translation>
    </message>
</context>
<context>
    <name>Engrave3DJob</name>
    <message>
        <source>未连接设备</source>
        <translation>Aucun appareil connecté</translation>
    </message>
    <message>
        <source>模型尺寸为0，无法预览</source>
        <translation>Le modèle n&apos;a pas de taille ; rien à prévisualiser</translation>
    </message>
    <message>
        <source>正在提取轮廓</source>
        <translation>Extraction des contours</translation>
    </message>
    <message>
        <source>模型切片没有得到任何层，无法生成激光数据</source>
        <translation>Le découpage du modèle n&apos;a donné aucune couche ; impossible de générer les données laser</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Génération des données laser</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Envoi des données laser</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Échec de l&apos;envoi des données</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Connexion au réseau, veuillez patienter...</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Échec de la reconnexion réseau, réessayez</translation>
    </message>
    <message>
        <source>3D模型已放到画布上：中心在 X %1、Y %2 mm（内雕偏移），位于其他对象之上并被选中。</source>
        <translation>Le modèle 3D est sur le canevas : centré en X %1, Y %2 mm (le décalage de gravure), au-dessus des autres objets et sélectionné.</translation>
    </message>
    <message>
        <source>模型（%1 × %2 × %3 mm）超出水晶（%4 × %5 × %6 mm），超出的部分会刻在水晶之外。仍要标刻吗？</source>
        <translation>Le modèle (%1 × %2 × %3 mm) dépasse le cristal (%4 × %5 × %6 mm) : ce qui dépasse serait gravé hors du cristal. Marquer quand même ?</translation>
    </message>
</context>
<context>
    <name>ExportMaterialTestingWidget</name>
    <message>
        <source>全选</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>Inverser la sélection</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>导出材料测试预设</source>
        <translation>Exporter des préréglages de test matière</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>导入材料测试预设</source>
        <translation>Importer des préréglages de test matière</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>以下预设无法写入：%1</source>
        <translation>Ces préréglages n&apos;ont pas pu être écrits : %1</translation>
    </message>
    <message>
        <source>无法写入文件：%1</source>
        <translation>Impossible d&apos;écrire le fichier : %1</translation>
    </message>
    <message>
        <source>导出预设文件</source>
        <translation>Exporter le fichier de préréglages</translation>
    </message>
    <message>
        <source>OTMT 文件 (*.otmt)</source>
        <translation>Fichiers OTMT (*.otmt)</translation>
    </message>
</context>
<context>
    <name>FillWidget</name>
    <message>
        <source>单向填充</source>
        <translation>Hachurage unidirectionnel</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Hachurage bidirectionnel</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Hachurage en arc</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Hachurage bidirectionnel optimisé</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Hachurage en arc optimisé</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Activer le remplissage</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Remplissage par lignes</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Retrait</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Motif de hachurage</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Grand format</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>填充线间距不能为 0 或负数！</source>
        <translation>L&apos;espacement des hachures ne peut pas être nul ou négatif !</translation>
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
        <translation>Nom :</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GeneralTitleWidget</name>
    <message>
        <source>最小化</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Agrandir</translation>
    </message>
</context>
<context>
    <name>GrabPlateWidget</name>
    <message>
        <source>夹爪</source>
        <translation>Mandrin</translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>软件信息</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Modèle</translation>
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
        <translation>Version matérielle</translation>
    </message>
    <message>
        <source>内核版本</source>
        <translation>Version du noyau</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Version logicielle</translation>
    </message>
    <message>
        <source>固件版本</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>双击显示SN条形码</source>
        <translation>Double-cliquez pour afficher le code-barres SN</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWindow</name>
    <message>
        <source>图像预览</source>
        <translation>Aperçu de l&apos;image</translation>
    </message>
    <message>
        <source>打开相机</source>
        <translation>Ouvrir la caméra</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>ImgRCLibrary</name>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>选择素材文件</source>
        <translation>Choisir un fichier de bibliothèque</translation>
    </message>
    <message>
        <source>支持文件(*.jpg *.jpeg *.png *.bmp *.gif *.dxf *.cad *.svg *.plt *.ai *.nc)</source>
        <translation>Fichiers pris en charge(*.jpg *.jpeg *.png *.bmp *.gif *.dxf *.cad *.svg *.plt *.ai *.nc)</translation>
    </message>
    <message>
        <source>选择图片库文件夹</source>
        <translation>Choisir le dossier de bibliothèque</translation>
    </message>
    <message>
        <source>从列表移除</source>
        <translation>Retirer de la liste</translation>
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
        <translation>Précision de pas (mm)</translation>
    </message>
    <message>
        <source>列数</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>中心列距(mm)</source>
        <translation>Pas des colonnes (mm)</translation>
    </message>
    <message>
        <source>中心行距(mm)</source>
        <translation>Pas des lignes (mm)</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>偏移X(mm)</source>
        <translation>Décalage X (mm)</translation>
    </message>
    <message>
        <source>偏移Y(mm)</source>
        <translation>Décalage Y (mm)</translation>
    </message>
    <message>
        <source>红光指引</source>
        <translation>Guidage laser rouge</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>阵列数量不能超过 %1 个！</source>
        <translation>Une matrice ne peut pas contenir plus de %1 copies !</translation>
    </message>
</context>
<context>
    <name>LaserProgressDialog</name>
    <message>
        <source>正在处理中...</source>
        <translation>Traitement...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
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
        <translation>Source</translation>
    </message>
    <message>
        <source>指引速度(mm/s)</source>
        <translation>Vitesse de guidage (mm/s)</translation>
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
        <translation>Largeur d&apos;impulsion (ns)</translation>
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
        <translation>Délai d&apos;angle (μs)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Délai d&apos;allumage laser (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Délai d&apos;extinction laser (μs)</translation>
    </message>
    <message>
        <source>光源5</source>
        <translation>Source 5</translation>
    </message>
    <message>
        <source>激光参数默认</source>
        <translation>Paramètres laser par défaut</translation>
    </message>
    <message>
        <source>功率映射</source>
        <translation>Correspondance de puissance</translation>
    </message>
    <message>
        <source>预电离</source>
        <translation>Pré-ionisation</translation>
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
        <source>红光控制输出</source>
        <translation>Sorties laser rouge</translation>
    </message>
    <message>
        <source>指引红光(RL1)常出光</source>
        <translation>Laser rouge de guidage (RL1) toujours allumé</translation>
    </message>
    <message>
        <source>对焦红光(RL2)常出光</source>
        <translation>Laser rouge de focalisation (RL2) toujours allumé</translation>
    </message>
    <message>
        <source>UV参数</source>
        <translation>Paramètres UV</translation>
    </message>
    <message>
        <source>PWM反相</source>
        <translation>PWM inversé</translation>
    </message>
    <message>
        <source>GATE反相</source>
        <translation>GATE inversé</translation>
    </message>
    <message>
        <source>MOPA参数</source>
        <translation>Paramètres MOPA</translation>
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
        <source>脉宽频率参数表</source>
        <translation>Table largeur d&apos;impulsion et fréquence</translation>
    </message>
    <message>
        <source>激光器状态输入</source>
        <translation>Entrée d&apos;état du laser</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>S1反相</source>
        <translation>S1 inversé</translation>
    </message>
    <message>
        <source>S2反相</source>
        <translation>S2 inversé</translation>
    </message>
    <message>
        <source>激光光源0</source>
        <translation>Source laser 0</translation>
    </message>
    <message>
        <source>激光光源1</source>
        <translation>Source laser 1</translation>
    </message>
    <message>
        <source>指引光</source>
        <translation>Lumière guide</translation>
    </message>
</context>
<context>
    <name>ListItemDelegate</name>
    <message>
        <source>蓝光</source>
        <translation>Lumière bleue</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Laser rouge</translation>
    </message>
    <message>
        <source>红光/蓝光</source>
        <translation>Lumière rouge/bleue</translation>
    </message>
</context>
<context>
    <name>LogHandlerPrivate</name>
    <message>
        <source>导出当天日志</source>
        <translation>Exporter le journal du jour</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>日志导出失败：%1</source>
        <translation>Échec de l&apos;export du journal : %1</translation>
    </message>
    <message>
        <source>当天日志文件不存在：%1</source>
        <translation>Le journal du jour n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>无法读取源日志 %1：%2</source>
        <translation>Impossible de lire le journal source %1 : %2</translation>
    </message>
    <message>
        <source>目标不是普通文件：%1</source>
        <translation>La cible n&apos;est pas un fichier ordinaire : %1</translation>
    </message>
    <message>
        <source>无法创建目标文件 %1：%2</source>
        <translation>Impossible de créer le fichier cible %1 : %2</translation>
    </message>
    <message>
        <source>写入目标文件 %1 失败（%2/%3 字节）：%4</source>
        <translation>Échec de l&apos;écriture du fichier cible %1 (%2/%3 octets) : %4</translation>
    </message>
    <message>
        <source>无法保存目标文件 %1：%2</source>
        <translation>Impossible d&apos;enregistrer le fichier cible %1 : %2</translation>
    </message>
</context>
<context>
    <name>MacBookmark</name>
    <message>
        <source>选择工程文件夹</source>
        <translation>Choisir le dossier des projets</translation>
    </message>
    <message>
        <source>请选择用来存放工程文件的文件夹（只需一次）</source>
        <translation>Choisissez le dossier qui contient vos fichiers de projet (une seule fois)</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Sélection</translation>
    </message>
</context>
<context>
    <name>MarerialCutPreviewWindow</name>
    <message>
        <source>预览</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>间隔</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Q脉冲宽度</source>
        <translation>Largeur d&apos;impulsion Q</translation>
    </message>
    <message>
        <source>Speed: %1 毫米/秒</source>
        <translation>Vitesse : %1 mm/s</translation>
    </message>
    <message>
        <source>Frequency: %1 kHz</source>
        <translation>Fréquence : %1 kHz</translation>
    </message>
    <message>
        <source>Pulse: %1 ns</source>
        <translation>Impulsion : %1 ns</translation>
    </message>
</context>
<context>
    <name>MarkColoursAdvanceWidget</name>
    <message>
        <source>文件过大（超过16 MiB）</source>
        <translation>Le fichier dépasse 16 Mio</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>颜色色号：</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>修改颜色色号</source>
        <translation>Changer la couleur</translation>
    </message>
    <message>
        <source>修改色号名称</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>修改标刻参数</source>
        <translation>Paramètres de marquage</translation>
    </message>
    <message>
        <source>修改填充参数</source>
        <translation>Paramètres de remplissage</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>导入配置文件</source>
        <translation>Importer la table</translation>
    </message>
    <message>
        <source>导出配置文件</source>
        <translation>Exporter la table</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>无法写入配置文件：%1</source>
        <translation>Impossible d&apos;écrire la table des couleurs : %1</translation>
    </message>
    <message>
        <source>新颜色%1</source>
        <translation>Nouvelle couleur %1</translation>
    </message>
    <message>
        <source>请先选择一个颜色项</source>
        <translation>Sélectionnez d&apos;abord une couleur</translation>
    </message>
    <message>
        <source>选中的项无效</source>
        <translation>L&apos;élément sélectionné n&apos;est pas valide</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Choisir la couleur</translation>
    </message>
    <message>
        <source>设置颜色名称</source>
        <translation>Nom de la couleur</translation>
    </message>
    <message>
        <source>颜色名称</source>
        <translation>Nom de la couleur</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>请先选择要删除的颜色项</source>
        <translation>Sélectionnez d&apos;abord les couleurs à supprimer</translation>
    </message>
    <message>
        <source>确定要删除颜色&quot;%1&quot;吗？此操作不可撤销。</source>
        <translation>Supprimer la couleur « %1 » ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>确定要删除当前选中的颜色吗？此操作不可撤销。</source>
        <translation>Supprimer la couleur sélectionnée ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>确定要删除选中的 %1 个颜色吗？此操作不可撤销。</source>
        <translation>Supprimer les %1 couleurs sélectionnées ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>导入色号配置</source>
        <translation>Importer la table des couleurs</translation>
    </message>
    <message>
        <source>配置文件 (*.ini)</source>
        <translation>Fichiers de réglages (*.ini)</translation>
    </message>
    <message>
        <source>确认导入</source>
        <translation>Confirmer l&apos;importation</translation>
    </message>
    <message>
        <source>导入新配置将覆盖当前所有色号设置。
此操作不可撤销，确定继续吗？</source>
        <translation>L&apos;importation remplace tous les réglages de couleur actuels.
Cette action est irréversible. Continuer ?</translation>
    </message>
    <message>
        <source>确定导入</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>选中的文件无效。</source>
        <translation>Le fichier choisi n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>无法创建配置目录。</source>
        <translation>Impossible de créer le dossier des réglages.</translation>
    </message>
    <message>
        <source>无法读取源文件：%1</source>
        <translation>Impossible de lire le fichier : %1</translation>
    </message>
    <message>
        <source>导入文件过大（超过16 MiB），已拒绝导入。</source>
        <translation>Le fichier dépasse 16 Mio et n&apos;a pas été importé.</translation>
    </message>
    <message>
        <source>配置文件导入成功！界面已刷新。</source>
        <translation>La table des couleurs a été importée.</translation>
    </message>
    <message>
        <source>导出色号配置</source>
        <translation>Exporter la table des couleurs</translation>
    </message>
    <message>
        <source>未找到当前配置文件，无法导出。</source>
        <translation>Aucune table des couleurs à exporter.</translation>
    </message>
    <message>
        <source>导出失败，请检查目标路径是否有权限。</source>
        <translation>Échec de l&apos;export. Vérifiez les droits du dossier cible.</translation>
    </message>
    <message>
        <source>配置文件已成功导出！</source>
        <translation>La table des couleurs a été exportée.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>MarkColoursWidget</name>
    <message>
        <source>粉色</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>青蓝色</source>
        <translation>Bleu cyan</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>浅黄绿色</source>
        <translation>Vert jaunâtre clair</translation>
    </message>
    <message>
        <source>渐变粉</source>
        <translation>Rose dégradé</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>粉褐色</source>
        <translation>Brun rosé</translation>
    </message>
    <message>
        <source>橙白色</source>
        <translation>Blanc orangé</translation>
    </message>
    <message>
        <source>打彩图预览</source>
        <translation>Aperçu des images couleur</translation>
    </message>
    <message>
        <source>未检测到轮廓</source>
        <translation>Aucun contour trouvé</translation>
    </message>
    <message>
        <source>融合度已改变，原色号不再适用，已重新自动配色</source>
        <translation>Le degré de fusion a changé : les numéros de couleur enregistrés ne s&apos;appliquent plus et les contours ont été recolorés</translation>
    </message>
    <message>
        <source>设置色号</source>
        <translation>N° de couleur</translation>
    </message>
    <message>
        <source>显示所有轮廓号</source>
        <translation>Tous les numéros</translation>
    </message>
    <message>
        <source>只显示选中轮廓号</source>
        <translation>Numéros sélectionnés seulement</translation>
    </message>
    <message>
        <source>专注模式</source>
        <translation>Mode focus</translation>
    </message>
    <message>
        <source>设置编号颜色</source>
        <translation>Couleur des numéros</translation>
    </message>
    <message>
        <source>设置高亮轮廓颜色</source>
        <translation>Couleur de surbrillance</translation>
    </message>
    <message>
        <source>删除轮廓</source>
        <translation>Supprimer les contours</translation>
    </message>
    <message>
        <source>重新自动配色</source>
        <translation>Recolorer automatiquement</translation>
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
        <source>提取轮廓</source>
        <translation>Extraire le contour</translation>
    </message>
    <message>
        <source>正在处理中...</source>
        <translation>Traitement...</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>图像为空，无法显示</source>
        <translation>L&apos;image est vide et ne peut pas être affichée</translation>
    </message>
    <message>
        <source>轮廓%1</source>
        <translation>Contour %1</translation>
    </message>
    <message>
        <source>自动配色</source>
        <translation>Coloration automatique</translation>
    </message>
    <message>
        <source>无对应色组名</source>
        <translation>Aucun nom de groupe de couleurs correspondant</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>确定要删除当前选中的轮廓吗？此操作不可撤销。</source>
        <translation>Supprimer les contours sélectionnés ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>当前没有可重新配色的轮廓</source>
        <translation>Aucun contour à recolorer</translation>
    </message>
    <message>
        <source>这将重置所有轮廓的色号配置，并根据图像颜色重新自动分配。
确定要继续吗？</source>
        <translation>Les numéros de couleur de tous les contours seront réinitialisés puis réattribués d&apos;après les couleurs de l&apos;image.
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>确定重新配色</source>
        <translation>Recolorer</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>正在提取轮廓，请等待完成后再关闭窗口!</source>
        <translation>Extraction des contours en cours, attendez la fin avant de fermer la fenêtre !</translation>
    </message>
    <message>
        <source>选择笔号颜色</source>
        <translation>Choisir la couleur du stylo</translation>
    </message>
    <message>
        <source>选择高亮颜色</source>
        <translation>Choisir la couleur de surbrillance</translation>
    </message>
    <message>
        <source>轮廓号：</source>
        <translation>N° de contour :</translation>
    </message>
    <message>
        <source>当前色组名：</source>
        <translation>Groupe de couleur actuel :</translation>
    </message>
    <message>
        <source>色组号:</source>
        <translation>Groupe de couleur :</translation>
    </message>
    <message>
        <source>色组号：</source>
        <translation>Groupe de couleur :</translation>
    </message>
    <message>
        <source>色组名：</source>
        <translation>Nom du groupe :</translation>
    </message>
    <message>
        <source>清除当前色号</source>
        <translation>Effacer le numéro de couleur actuel</translation>
    </message>
    <message>
        <source>设置高亮轮廓粗细</source>
        <translation>Épaisseur de surbrillance</translation>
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
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>Utilisé</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Non utilisé</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>Le laser n&apos;est pas connecté. Vérifiez-le et réessayez !</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>标刻设置</source>
        <translation>Marquage</translation>
    </message>
    <message>
        <source>标刻模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>平面标刻</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>滚轴标刻</source>
        <translation>Rouleau</translation>
    </message>
    <message>
        <source>夹爪标刻</source>
        <translation>Mandrin</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Grand format</translation>
    </message>
    <message>
        <source>直径：</source>
        <translation>Diamètre :</translation>
    </message>
    <message>
        <source>图层</source>
        <translation>Calque</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>是否加工</source>
        <translation>Traiter</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Initialiser</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Largeur d&apos;impulsion</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Fréquence (kHz)</translation>
    </message>
    <message>
        <source>功率%</source>
        <translation>Puissance %</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Vitesse (mm/s)</translation>
    </message>
    <message>
        <source>电机速度</source>
        <translation>Vitesse moteur</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>当前进度</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>选择加工</source>
        <translation>Sélection seule</translation>
    </message>
    <message>
        <source>连续加工</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>关闭背景图</source>
        <translation>Masquer l&apos;image</translation>
    </message>
    <message>
        <source>指示轮廓</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>自动对焦：</source>
        <translation>Mise au point auto :</translation>
    </message>
    <message>
        <source>批量填充:</source>
        <translation>Remplissage en série :</translation>
    </message>
    <message>
        <source>打开相机</source>
        <translation>Ouvrir la caméra</translation>
    </message>
    <message>
        <source>设置模版</source>
        <translation>Définir le modèle</translation>
    </message>
    <message>
        <source>关闭相机</source>
        <translation>Fermer la caméra</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>批量填充</source>
        <translation>Remplissage en série</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>当前激光器处于报警状态</source>
        <translation>Le laser est en état d&apos;alarme</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Génération des données laser</translation>
    </message>
    <message>
        <source>当前发送进度</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>沒有对象可以进行预览</source>
        <translation>Rien à prévisualiser</translation>
    </message>
    <message>
        <source>沒有对象进行加工</source>
        <translation>Rien à marquer</translation>
    </message>
    <message>
        <source>彩图轮廓生成失败，无法生成加工数据</source>
        <translation>Impossible de créer les contours de l&apos;image couleur : aucune donnée de travail générée</translation>
    </message>
    <message>
        <source>正在标刻中...</source>
        <translation>Marquage...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Aperçu en cours</translation>
    </message>
    <message>
        <source>当前生成进度</source>
        <translation>Génération</translation>
    </message>
    <message>
        <source>没有生成加工数据</source>
        <translation>Aucune donnée de travail n&apos;a été générée</translation>
    </message>
    <message>
        <source>打标数据已发送</source>
        <translation>Données de marquage envoyées</translation>
    </message>
    <message>
        <source>红光数据已发送</source>
        <translation>Données d&apos;aperçu envoyées</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fibre</translation>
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
        <translation>Source 5</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>厚度：</source>
        <translation>Épaisseur :</translation>
    </message>
</context>
<context>
    <name>MarkTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>打标</source>
        <translation>Marquer</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>预估时间：</source>
        <translation>Temps estimé :</translation>
    </message>
    <message>
        <source>计时时间：</source>
        <translation>Temps écoulé :</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>Marquage par lots</translation>
    </message>
</context>
<context>
    <name>MatchManage</name>
    <message>
        <source>流水线移动中...</source>
        <translation>Convoyeur en mouvement...</translation>
    </message>
    <message>
        <source>视觉定位中...</source>
        <translation>Positionnement visuel...</translation>
    </message>
    <message>
        <source>激光标刻中...</source>
        <translation>Marquage laser...</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>平面标刻</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>无法打开文件进行追加写入!</source>
        <translation>Impossible d&apos;ouvrir le fichier en ajout !</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>模版的对象参数与画布对象不一致，请重新训练或保存模版</source>
        <translation>Les données d&apos;objets du modèle ne correspondent pas aux objets du canevas ; entraînez ou enregistrez à nouveau le modèle</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>Le laser n&apos;est pas connecté, vérifiez et réessayez !</translation>
    </message>
</context>
<context>
    <name>MaterialDepotWidget</name>
    <message>
        <source>Material Library (*.cot)</source>
        <translation>Bibliothèque de matériaux (*.cot)</translation>
    </message>
    <message>
        <source>材料库</source>
        <translation>Bibliothèque de matériaux</translation>
    </message>
    <message>
        <source>选择库</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>取消加载</source>
        <translation>Décharger</translation>
    </message>
    <message>
        <source>管理库</source>
        <translation>Gérer la bibliothèque</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>从层
新建</source>
        <translation>Nouveau depuis
calque</translation>
    </message>
    <message>
        <source>编辑参数</source>
        <translation>Modifier les paramètres</translation>
    </message>
    <message>
        <source>编辑描述</source>
        <translation>Modifier la description</translation>
    </message>
    <message>
        <source>对象参数导入</source>
        <translation>Reprendre les paramètres de l&apos;objet</translation>
    </message>
    <message>
        <source>重复</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>材料名称</source>
        <translation>Nom du matériau</translation>
    </message>
    <message>
        <source>厚度</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>无厚度</source>
        <translation>Sans épaisseur</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Description</translation>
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
        <source>加载库</source>
        <translation>Charger une bibliothèque</translation>
    </message>
    <message>
        <source>保存库</source>
        <translation>Enregistrer la bibliothèque</translation>
    </message>
    <message>
        <source>将库另存为</source>
        <translation>Enregistrer la bibliothèque sous</translation>
    </message>
    <message>
        <source>新建库</source>
        <translation>Nouvelle bibliothèque</translation>
    </message>
    <message>
        <source>合并库</source>
        <translation>Fusionner des bibliothèques</translation>
    </message>
    <message>
        <source>保存更改</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>当前有未保存的更改，是否保存为库文件？</source>
        <translation>Des modifications ne sont pas enregistrées. Les enregistrer dans un fichier de bibliothèque ?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation>Impossible d&apos;enregistrer le fichier !</translation>
    </message>
    <message>
        <source>库加载失败</source>
        <translation>Échec du chargement de la bibliothèque</translation>
    </message>
    <message>
        <source>库加载失败: %1
是否取消链接该库？</source>
        <translation>Échec du chargement de la bibliothèque : %1
Délier cette bibliothèque ?</translation>
    </message>
    <message>
        <source>取消链接库</source>
        <translation>Délier la bibliothèque</translation>
    </message>
    <message>
        <source>默认项无法重命名！</source>
        <translation>L&apos;entrée par défaut ne peut pas être renommée !</translation>
    </message>
    <message>
        <source>文件缺失，无法重命名！</source>
        <translation>Le fichier est manquant et ne peut pas être renommé !</translation>
    </message>
    <message>
        <source>名称不能为空！</source>
        <translation>Le nom ne peut pas être vide !</translation>
    </message>
    <message>
        <source>不能使用该名称！</source>
        <translation>Ce nom ne peut pas être utilisé !</translation>
    </message>
    <message>
        <source>名称已存在</source>
        <translation>Nom existant</translation>
    </message>
    <message>
        <source>该名称已存在，是否覆盖其内容？</source>
        <translation>Ce nom existe déjà. Écraser son contenu ?</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>操作失败！请检查文件是否被占用。</source>
        <translation>L&apos;opération a échoué ! Vérifiez si le fichier est utilisé.</translation>
    </message>
    <message>
        <source>文件重命名失败！请检查文件是否被占用。</source>
        <translation>Impossible de renommer le fichier ! Vérifiez s&apos;il est utilisé.</translation>
    </message>
    <message>
        <source>当前未选中任何库！</source>
        <translation>Aucune bibliothèque sélectionnée !</translation>
    </message>
    <message>
        <source>确认移除</source>
        <translation>Confirmer le retrait</translation>
    </message>
    <message>
        <source>取消加载的库不再由任何设备使用。
您要将其从列表中移除吗？</source>
        <translation>Une bibliothèque déchargée n&apos;est plus utilisée par aucun appareil.
La retirer de la liste ?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>选择的文件不存在！</source>
        <translation>Le fichier choisi n&apos;existe pas !</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>无法保存到库文件：
%1

可能原因：文件被占用或无写入权限。</source>
        <translation>Impossible d&apos;enregistrer dans le fichier de bibliothèque :
%1

Cause possible : le fichier est utilisé ou protégé en écriture.</translation>
    </message>
    <message>
        <source>未命名库</source>
        <translation>Bibliothèque sans titre</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Enregistré !</translation>
    </message>
    <message>
        <source>当前库中有未保存的内容，是否先保存？</source>
        <translation>La bibliothèque actuelle contient des modifications non enregistrées. L&apos;enregistrer d&apos;abord ?</translation>
    </message>
    <message>
        <source>请先加载一个有效的库作为基准！</source>
        <translation>Chargez d&apos;abord une bibliothèque valide comme base !</translation>
    </message>
    <message>
        <source>选择要合并的库</source>
        <translation>Choisir la bibliothèque à fusionner</translation>
    </message>
    <message>
        <source>库合并成功，并已自动加载！</source>
        <translation>Bibliothèques fusionnées et chargées !</translation>
    </message>
    <message>
        <source>请先选择一个描述项！</source>
        <translation>Sélectionnez d&apos;abord une description !</translation>
    </message>
    <message>
        <source>请补全内容：材料名称不能为空！</source>
        <translation>Incomplet : le nom du matériau ne peut pas être vide !</translation>
    </message>
    <message>
        <source>请补全内容：标题不能为空！</source>
        <translation>Incomplet : le titre ne peut pas être vide !</translation>
    </message>
    <message>
        <source>请补全内容：描述不能为空！</source>
        <translation>Incomplet : la description ne peut pas être vide !</translation>
    </message>
    <message>
        <source>该配置已存在，无需重复添加！</source>
        <translation>Cette entrée existe déjà ; elle n&apos;est pas ajoutée à nouveau !</translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行删除！</source>
        <translation>Sélectionnez une description (élément de deuxième niveau) à supprimer !</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>确定要删除该描述项吗？</source>
        <translation>Supprimer cette description ?</translation>
    </message>
    <message>
        <source>请选择具体的描述项进行导入！</source>
        <translation>Sélectionnez une description à importer !</translation>
    </message>
    <message>
        <source>该配置项没有可分配的参数！</source>
        <translation>Cette entrée n&apos;a aucun paramètre à attribuer !</translation>
    </message>
    <message>
        <source>请先选中视图中的一个对象！</source>
        <translation>Sélectionnez d&apos;abord un objet dans la vue !</translation>
    </message>
    <message>
        <source>请先选择材料库中的一个描述项！</source>
        <translation>Sélectionnez d&apos;abord une description de la bibliothèque de matériaux !</translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行参数导入！</source>
        <translation>Sélectionnez une description (élément de deuxième niveau) qui recevra les paramètres !</translation>
    </message>
    <message>
        <source>对象参数已成功导入到当前选中项！</source>
        <translation>Les paramètres de l&apos;objet ont été repris dans l&apos;entrée sélectionnée !</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>库文件过大</source>
        <translation>Le fichier de bibliothèque est trop volumineux</translation>
    </message>
    <message>
        <source>库文件无法读取</source>
        <translation>Impossible de lire le fichier de bibliothèque</translation>
    </message>
    <message>
        <source>不是材料库文件</source>
        <translation>Ce n&apos;est pas un fichier de bibliothèque de matériaux</translation>
    </message>
    <message>
        <source>库文件条目数量异常</source>
        <translation>Le fichier de bibliothèque annonce un nombre d&apos;entrées invraisemblable</translation>
    </message>
    <message>
        <source>&lt;无库&gt;</source>
        <translation>&lt;Aucune bibliothèque&gt;</translation>
    </message>
    <message>
        <source>(文件缺失)</source>
        <translation>(fichier manquant)</translation>
    </message>
</context>
<context>
    <name>MaterialMatrixProcessWidget</name>
    <message>
        <source>速度</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>毫米/秒</source>
        <translation>mm/s</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>间隔</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Q脉冲宽度</source>
        <translation>Largeur d&apos;impulsion Q</translation>
    </message>
    <message>
        <source>材料测试</source>
        <translation>Test matière</translation>
    </message>
    <message>
        <source>将当前值保存为预设</source>
        <translation>Enregistrer les valeurs actuelles comme préréglage</translation>
    </message>
    <message>
        <source>删除当前所选的预设</source>
        <translation>Supprimer le préréglage choisi</translation>
    </message>
    <message>
        <source>导入预设</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <source>导出预设</source>
        <translation>Exporter des préréglages</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>垂直/行</source>
        <translation>Vertical/lignes</translation>
    </message>
    <message>
        <source>水平/列</source>
        <translation>Horizontal/colonnes</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>数量：</source>
        <translation>Nombre :</translation>
    </message>
    <message>
        <source>参数：</source>
        <translation>Paramètre :</translation>
    </message>
    <message>
        <source>最小：</source>
        <translation>Min :</translation>
    </message>
    <message>
        <source>最大：</source>
        <translation>Max :</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Y中心：</source>
        <translation>Centre Y :</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>X中心：</source>
        <translation>Centre X :</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>编辑材料设置</source>
        <translation>Modifier les réglages matière</translation>
    </message>
    <message>
        <source>编辑文本设置</source>
        <translation>Modifier les réglages du texte</translation>
    </message>
    <message>
        <source>编辑边缘设置</source>
        <translation>Modifier les réglages du bord</translation>
    </message>
    <message>
        <source>启用文本</source>
        <translation>Activer le texte</translation>
    </message>
    <message>
        <source>启用边缘</source>
        <translation>Activer le bord</translation>
    </message>
    <message>
        <source>输出尺寸：</source>
        <translation>Taille de sortie :</translation>
    </message>
    <message>
        <source>正在处理中...</source>
        <translation>Traitement...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Envoi des données laser</translation>
    </message>
    <message>
        <source>-----内置预设-----</source>
        <translation>-----Préréglages intégrés-----</translation>
    </message>
    <message>
        <source>-----用户预设-----</source>
        <translation>-----Préréglages utilisateur-----</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>预设保存失败：%1</source>
        <translation>Impossible d&apos;enregistrer le préréglage : %1</translation>
    </message>
    <message>
        <source>预设名称</source>
        <translation>Nom du préréglage</translation>
    </message>
    <message>
        <source>(副本)</source>
        <translation> (copie)</translation>
    </message>
    <message>
        <source>删除材料测试预设</source>
        <translation>Supprimer le préréglage de test matière</translation>
    </message>
    <message>
        <source>您确定要删除预设 %1 吗？</source>
        <translation>Voulez-vous vraiment supprimer le préréglage %1 ?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>选择导入文件</source>
        <translation>Choisir le fichier à importer</translation>
    </message>
    <message>
        <source>OTMT 文件 (*.otmt)</source>
        <translation>Fichiers OTMT (*.otmt)</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Connectez d&apos;abord l&apos;appareil</translation>
    </message>
    <message>
        <source>不支持的设备型号：%1</source>
        <translation>Modèle d&apos;appareil non pris en charge : %1</translation>
    </message>
    <message>
        <source>走边框失败</source>
        <translation>Échec du cadrage</translation>
    </message>
    <message>
        <source>开始失败</source>
        <translation>Échec du démarrage</translation>
    </message>
    <message>
        <source>正在生成数据</source>
        <translation>Génération des données</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>文件格式不正确</source>
        <translation>Le format du fichier est incorrect</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>MaterialParWidget</name>
    <message>
        <source>蓝光</source>
        <translation>Lumière bleue</translation>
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
        <translation>Source 5</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>图层参数设置</source>
        <translation>Paramètres du calque</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>打标速度(mm/s)</source>
        <translation>Vitesse de marquage (mm/s)</translation>
    </message>
    <message>
        <source>轴速度(mm/s)</source>
        <translation>Vitesse d&apos;axe (mm/s)</translation>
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
        <translation>Largeur d&apos;impulsion (ns)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Délai d&apos;allumage laser (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Délai d&apos;extinction laser (μs)</translation>
    </message>
    <message>
        <source>喷码延时(μs)</source>
        <translation>Délai de codage (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Délai d&apos;angle (μs)</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>切口偏移(毫米)</source>
        <translation>Décalage de saignée (mm)</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Activer le remplissage</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Remplissage par lignes</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Retrait</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Motif de hachurage</translation>
    </message>
    <message>
        <source>图层名称</source>
        <translation>Nom du calque</translation>
    </message>
    <message>
        <source>导入材料参数</source>
        <translation>Importer les paramètres matière</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>导出图层参数</source>
        <translation>Exporter les paramètres du calque</translation>
    </message>
    <message>
        <source>导入图层参数</source>
        <translation>Importer les paramètres du calque</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>笔号</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Hachurage unidirectionnel</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Hachurage bidirectionnel</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Hachurage en arc</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Hachurage bidirectionnel optimisé</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Hachurage en arc optimisé</translation>
    </message>
    <message>
        <source>返回标刻参数界面</source>
        <translation>Retour aux paramètres de marquage</translation>
    </message>
    <message>
        <source>(关)</source>
        <translation>(désactivé)</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Vers l&apos;extérieur</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Vers l&apos;intérieur</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>图层名称不能为空！</source>
        <translation>Le nom du calque ne peut pas être vide !</translation>
    </message>
    <message>
        <source>图层名称 &quot;%1&quot; 已存在，请更换名称！</source>
        <translation>Le nom de calque « %1 » existe déjà, choisissez un autre nom !</translation>
    </message>
    <message>
        <source>图层文件写入失败：%1</source>
        <translation>Impossible d&apos;écrire le fichier de calque : %1</translation>
    </message>
    <message>
        <source>图层重命名失败，文件可能被占用：%1</source>
        <translation>Impossible de renommer le calque, le fichier est peut-être utilisé : %1</translation>
    </message>
    <message>
        <source>设置材质名称</source>
        <translation>Définir le nom du matériau</translation>
    </message>
    <message>
        <source>材质名称</source>
        <translation>Nom du matériau</translation>
    </message>
    <message>
        <source>选择笔号颜色</source>
        <translation>Choisir la couleur du stylo</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>图层配置文件 (*.json);;所有文件 (*)</source>
        <translation>Fichiers de configuration des calques (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>导出图层配置</source>
        <translation>Exporter la configuration des calques</translation>
    </message>
    <message>
        <source>当前没有可导出的图层配置！</source>
        <translation>Aucune configuration de calque à exporter !</translation>
    </message>
    <message>
        <source>导出失败：无法创建文件，请检查路径权限！</source>
        <translation>Échec de l&apos;export : impossible de créer le fichier, vérifiez les droits du chemin !</translation>
    </message>
    <message>
        <source>成功导出 %1 个图层配置到：
%2</source>
        <translation>%1 configurations de calques exportées vers :
%2</translation>
    </message>
    <message>
        <source>导入图层配置</source>
        <translation>Importer la configuration des calques</translation>
    </message>
    <message>
        <source>导入失败：无法打开文件！</source>
        <translation>Échec de l&apos;import : impossible d&apos;ouvrir le fichier !</translation>
    </message>
    <message>
        <source>导入失败：文件格式错误或已损坏！</source>
        <translation>Échec de l&apos;import : format incorrect ou fichier endommagé !</translation>
    </message>
    <message>
        <source>导入失败：配置文件为空！</source>
        <translation>Échec de l&apos;import : le fichier de configuration est vide !</translation>
    </message>
    <message>
        <source>导入失败：无法备份 %1，未做任何更改！</source>
        <translation>Échec de l&apos;import : impossible de sauvegarder %1, rien n&apos;a été modifié !</translation>
    </message>
    <message>
        <source>
旧配置已备份到：%1</source>
        <translation>
L&apos;ancienne configuration a été sauvegardée dans : %1</translation>
    </message>
    <message>
        <source>成功导入 %1 个图层配置，界面已刷新！</source>
        <translation>%1 configurations de calques importées, la vue a été actualisée !</translation>
    </message>
    <message>
        <source>
其中覆盖本地同名图层 %1 个，旧配置已自动备份到 LayerConfig_Backup_xxx 目录。</source>
        <translation>
Parmi elles, %1 calques locaux de même nom ont été écrasés ; l&apos;ancienne configuration a été sauvegardée dans le dossier LayerConfig_Backup_xxx.</translation>
    </message>
    <message>
        <source>请先在图层列表中选中一个目标图层！</source>
        <translation>Sélectionnez d&apos;abord un calque cible dans la liste des calques !</translation>
    </message>
    <message>
        <source>图层名称 &quot;%1&quot; 及 &quot;%1_1&quot; 至 &quot;%1_%2&quot; 均已存在，请先整理图层！</source>
        <translation>Les noms de calque « %1 » et « %1_1 » à « %1_%2 » existent tous déjà, rangez d&apos;abord les calques !</translation>
    </message>
    <message>
        <source>重命名图层文件失败！</source>
        <translation>Impossible de déplacer le fichier de calque !</translation>
    </message>
    <message>
        <source>图层 &quot;%1&quot; 已重命名为 &quot;%2&quot; 并更新参数！</source>
        <translation>Le calque « %1 » s&apos;appelle maintenant « %2 », paramètres mis à jour !</translation>
    </message>
    <message>
        <source>已创建新图层 &quot;%1&quot; 并分配参数！</source>
        <translation>Nouveau calque « %1 » créé et paramètres attribués !</translation>
    </message>
</context>
<context>
    <name>MergeDepotWidget</name>
    <message>
        <source>Material Library (*.cot)</source>
        <translation>Bibliothèque de matériaux (*.cot)</translation>
    </message>
    <message>
        <source>合并库</source>
        <translation>Fusionner des bibliothèques</translation>
    </message>
    <message>
        <source>结果:</source>
        <translation>Résultat :</translation>
    </message>
    <message>
        <source>如果是相同的名称：</source>
        <translation>Pour un même nom :</translation>
    </message>
    <message>
        <source>将我的设置替换为新设置</source>
        <translation>Remplacer mes réglages par les nouveaux</translation>
    </message>
    <message>
        <source>保留原位置</source>
        <translation>Conserver les actuels</translation>
    </message>
    <message>
        <source>重命名新位置</source>
        <translation>Renommer les nouveaux</translation>
    </message>
    <message>
        <source>重命名原位置</source>
        <translation>Renommer les actuels</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>保存合并后的库</source>
        <translation>Enregistrer la bibliothèque fusionnée</translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation>Impossible d&apos;enregistrer le fichier !</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>ModifyColorsParameters</name>
    <message>
        <source>单向填充</source>
        <translation>Remplissage unidirectionnel</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Remplissage bidirectionnel</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Remplissage en arc</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Remplissage bidirectionnel optimisé</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Remplissage en arc optimisé</translation>
    </message>
    <message>
        <source>标刻参数</source>
        <translation>Paramètres de marquage</translation>
    </message>
    <message>
        <source>频率：</source>
        <translation>Fréquence :</translation>
    </message>
    <message>
        <source>功率：</source>
        <translation>Puissance :</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>脉宽：</source>
        <translation>Largeur d&apos;impulsion :</translation>
    </message>
    <message>
        <source>加工次数：</source>
        <translation>Passes :</translation>
    </message>
    <message>
        <source>填充参数</source>
        <translation>Paramètres de remplissage</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Activer le remplissage</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Remplissage par lignes</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Retrait</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Mode de remplissage</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>修改标刻参数</source>
        <translation>Modifier les paramètres de marquage</translation>
    </message>
    <message>
        <source>修改填充参数</source>
        <translation>Modifier les paramètres de remplissage</translation>
    </message>
</context>
<context>
    <name>MotorAxisPage</name>
    <message>
        <source>电机默认速度</source>
        <translation>Vitesse moteur par défaut</translation>
    </message>
    <message>
        <source>电机最大速度</source>
        <translation>Vitesse moteur maximale</translation>
    </message>
    <message>
        <source>电机加速度</source>
        <translation>Accélération moteur</translation>
    </message>
    <message>
        <source>振镜默认速度</source>
        <translation>Vitesse galvo par défaut</translation>
    </message>
    <message>
        <source>振镜最大速度</source>
        <translation>Vitesse galvo maximale</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>横着放</source>
        <translation>Couché</translation>
    </message>
    <message>
        <source>竖着放</source>
        <translation>Debout</translation>
    </message>
    <message>
        <source>每转脉冲数</source>
        <translation>Impulsions par tour</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Rapport de réduction</translation>
    </message>
    <message>
        <source>电机启动速度</source>
        <translation>Vitesse de démarrage moteur</translation>
    </message>
    <message>
        <source>振镜加速度</source>
        <translation>Accélération galvo</translation>
    </message>
    <message>
        <source>最小坐标</source>
        <translation>Coordonnée minimale</translation>
    </message>
    <message>
        <source>运行电流</source>
        <translation>Courant de marche</translation>
    </message>
    <message>
        <source>最大坐标</source>
        <translation>Coordonnée maximale</translation>
    </message>
    <message>
        <source>电机运行延时</source>
        <translation>Délai de marche moteur</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Sens de marche</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Orientation moteur</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Déplacer</translation>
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
        <translation>Objets</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Project File (*.pty)</source>
        <translation>Fichier projet (*.pty)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>无法创建目标目录。</source>
        <translation>Impossible de créer le dossier cible.</translation>
    </message>
    <message>
        <source>无法写入文件：
%1

原因：%2</source>
        <translation>Impossible d&apos;écrire le fichier :
%1

Raison : %2</translation>
    </message>
    <message>
        <source>保存工程</source>
        <translation>Enregistrer le projet</translation>
    </message>
</context>
<context>
    <name>ObjPrivatePropertyBar</name>
    <message>
        <source>对象属性</source>
        <translation>Propriétés de l&apos;objet</translation>
    </message>
    <message>
        <source>文本属性</source>
        <translation>Propriétés du texte</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>单线</source>
        <translation>Trait simple</translation>
    </message>
    <message>
        <source>双线</source>
        <translation>Trait double</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Taille</translation>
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
        <translation>Style</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>行距</source>
        <translation>Interligne</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>向左对齐</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>向右对齐</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>等宽</source>
        <translation>Largeur fixe</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>弧形文字</source>
        <translation>Texte en arc</translation>
    </message>
    <message>
        <source>文字逆向</source>
        <translation>Inverser le texte</translation>
    </message>
    <message>
        <source>圆弧版本</source>
        <translation>Version arc</translation>
    </message>
    <message>
        <source>V1</source>
        <translation>V1</translation>
    </message>
    <message>
        <source>圆弧半径(mm)</source>
        <translation>Rayon de l&apos;arc (mm)</translation>
    </message>
    <message>
        <source>起始角度</source>
        <translation>Angle de départ</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>角度范围</source>
        <translation>Plage angulaire</translation>
    </message>
    <message>
        <source>360</source>
        <translation>360</translation>
    </message>
    <message>
        <source>文字内容</source>
        <translation>Contenu du texte</translation>
    </message>
    <message>
        <source>使能变量文本</source>
        <translation>Texte variable</translation>
    </message>
    <message>
        <source>圆角矩形属性</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>图片属性</source>
        <translation>Propriétés de l&apos;image</translation>
    </message>
    <message>
        <source>图像处理</source>
        <translation>Traitement d&apos;image</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>网点(jarvis)</source>
        <translation>Tramage (Jarvis)</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>网点(Floyd)</source>
        <translation>Tramage (Floyd)</translation>
    </message>
    <message>
        <source>网点(Stucki)</source>
        <translation>Tramage (Stucki)</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Mode de remplissage</translation>
    </message>
    <message>
        <source>平面浮雕</source>
        <translation>Relief plat</translation>
    </message>
    <message>
        <source>分层</source>
        <translation>Stratification</translation>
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
        <translation>Profondeur de pas (mm)</translation>
    </message>
    <message>
        <source>步进填充角度</source>
        <translation>Angle de remplissage par pas</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>Passes par couche</translation>
    </message>
    <message>
        <source>二维码属性</source>
        <translation>Propriétés du code 2D</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Niveau</translation>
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
        <translation>Inverser noir et blanc</translation>
    </message>
    <message>
        <source>两端留白(mm)</source>
        <translation>Zone de silence (mm)</translation>
    </message>
    <message>
        <source>左右边框(mm)</source>
        <translation>Bord gauche/droite (mm)</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>上下边框(mm)</source>
        <translation>Bord haut/bas (mm)</translation>
    </message>
    <message>
        <source>显示文本</source>
        <translation>Afficher le texte</translation>
    </message>
    <message>
        <source>字体类型</source>
        <translation>Type de police</translation>
    </message>
    <message>
        <source>字高(mm)</source>
        <translation>Hauteur (mm)</translation>
    </message>
    <message>
        <source>6.00</source>
        <translation>6.00</translation>
    </message>
    <message>
        <source>字宽系数(mm)</source>
        <translation>Facteur de largeur (mm)</translation>
    </message>
    <message>
        <source>1.00</source>
        <translation>1.00</translation>
    </message>
    <message>
        <source>间距(mm)</source>
        <translation>Écart (mm)</translation>
    </message>
    <message>
        <source>X方向偏移</source>
        <translation>Décalage X</translation>
    </message>
    <message>
        <source>Y方向偏移</source>
        <translation>Décalage Y</translation>
    </message>
    <message>
        <source>二维码内容</source>
        <translation>Contenu du code 2D</translation>
    </message>
    <message>
        <source>GS1编码</source>
        <translation>Saisie GS1</translation>
    </message>
    <message>
        <source>延时器属性</source>
        <translation>Propriétés de la temporisation</translation>
    </message>
    <message>
        <source>等待时间</source>
        <translation>Temps d&apos;attente</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>彩图属性</source>
        <translation>Propriétés de l&apos;image couleur</translation>
    </message>
    <message>
        <source>颜色合并程度</source>
        <translation>Degré de fusion des couleurs</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>根据颜色相似度合并轮廓,值越大，合并程度越高</source>
        <translation>Les contours de couleurs proches sont fusionnés ; une valeur plus grande fusionne davantage</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>条形码属性</source>
        <translation>Propriétés du code-barres</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>条形码内容</source>
        <translation>Contenu du code-barres</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Remplissage unidirectionnel</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Remplissage bidirectionnel</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Remplissage en arc</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Remplissage bidirectionnel optimisé</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Remplissage en arc optimisé</translation>
    </message>
    <message>
        <source>滚轴标刻</source>
        <translation>Rouleau</translation>
    </message>
    <message>
        <source>夹爪标刻</source>
        <translation>Mandrin</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Grand format</translation>
    </message>
    <message>
        <source>网点(Atkinson)</source>
        <translation>Tramage (Atkinson)</translation>
    </message>
    <message>
        <source>图像反色</source>
        <translation>Inverser l&apos;image</translation>
    </message>
    <message>
        <source>PNG透明区域不处理</source>
        <translation>Garder la transparence PNG</translation>
    </message>
    <message>
        <source>竖向扫描</source>
        <translation>Balayage vertical</translation>
    </message>
    <message>
        <source>横向扫描</source>
        <translation>Balayage horizontal</translation>
    </message>
    <message>
        <source>分层数</source>
        <translation>Nombre de couches</translation>
    </message>
    <message>
        <source>图片转矢量图</source>
        <translation>Image en vecteur</translation>
    </message>
    <message>
        <source>圆角程度</source>
        <translation>Arrondi des angles</translation>
    </message>
</context>
<context>
    <name>ObjectPropertyWidget</name>
    <message>
        <source>X位置</source>
        <translation>Position X</translation>
    </message>
    <message>
        <source>Y位置</source>
        <translation>Position Y</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>步进深度：</source>
        <translation>Profondeur de pas :</translation>
    </message>
</context>
<context>
    <name>OtherDevInfomation</name>
    <message>
        <source>其他设备</source>
        <translation>Autres appareils</translation>
    </message>
    <message>
        <source>安全门</source>
        <translation>Porte de sécurité</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>蜂鸣器</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>风扇</source>
        <translation>Ventilateur</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Éclairage d&apos;appoint</translation>
    </message>
    <message>
        <source>测试灯光</source>
        <translation>Test d&apos;éclairage</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Activé</translation>
    </message>
</context>
<context>
    <name>OutlineParamWidget</name>
    <message>
        <source>方角</source>
        <translation>Angles vifs</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Arrondi des angles</translation>
    </message>
    <message>
        <source>直角</source>
        <translation>Angle droit</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Vers l&apos;intérieur</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Vers l&apos;extérieur</translation>
    </message>
    <message>
        <source>外双</source>
        <translation>Double extérieur</translation>
    </message>
    <message>
        <source>内双</source>
        <translation>Double intérieur</translation>
    </message>
    <message>
        <source>边框偏移大小</source>
        <translation>Décalage du cadre</translation>
    </message>
    <message>
        <source>内外框距离</source>
        <translation>Distance cadre intérieur-extérieur</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PluseFreqSetDialog</name>
    <message>
        <source>序号</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Largeur d&apos;impulsion (ns)</translation>
    </message>
    <message>
        <source>降功率频率/kHz</source>
        <translation>Fréquence à puissance réduite/kHz</translation>
    </message>
    <message>
        <source>最大频率/kHz</source>
        <translation>Fréquence maximale/kHz</translation>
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
        <source>修改参数</source>
        <translation>Modifier les paramètres</translation>
    </message>
    <message>
        <source>添加参数</source>
        <translation>Ajouter des paramètres</translation>
    </message>
    <message>
        <source>请输入脉宽值</source>
        <translation>Saisissez la largeur d&apos;impulsion</translation>
    </message>
    <message>
        <source>脉宽不能为0</source>
        <translation>La largeur d&apos;impulsion ne peut pas être 0</translation>
    </message>
    <message>
        <source>请输入降功率频率</source>
        <translation>Saisissez la fréquence à puissance réduite</translation>
    </message>
    <message>
        <source>请输入最大频率</source>
        <translation>Saisissez la fréquence maximale</translation>
    </message>
    <message>
        <source>降功率频率不能大于最大频率</source>
        <translation>La fréquence à puissance réduite ne peut pas dépasser la fréquence maximale</translation>
    </message>
    <message>
        <source>脉宽不能大于%1</source>
        <translation>La largeur d&apos;impulsion ne peut pas dépasser %1</translation>
    </message>
    <message>
        <source>降功率频率不能大于%1</source>
        <translation>La fréquence à puissance réduite ne peut pas dépasser %1</translation>
    </message>
    <message>
        <source>最大频率不能大于%1</source>
        <translation>La fréquence maximale ne peut pas dépasser %1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>PluseFrequencyMap</name>
    <message>
        <source>脉宽频率参数表</source>
        <translation>Table largeur d&apos;impulsion-fréquence</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Largeur d&apos;impulsion (ns)</translation>
    </message>
    <message>
        <source>降功率频率/kHz</source>
        <translation>Fréquence à puissance réduite/kHz</translation>
    </message>
    <message>
        <source>最大频率/kHz</source>
        <translation>Fréquence maximale/kHz</translation>
    </message>
    <message>
        <source>连续模式</source>
        <translation>Mode continu</translation>
    </message>
    <message>
        <source>最多只有30组参数</source>
        <translation>30 jeux de paramètres au maximum</translation>
    </message>
    <message>
        <source>请先选中要修改的行</source>
        <translation>Sélectionnez d&apos;abord la ligne à modifier</translation>
    </message>
</context>
<context>
    <name>PortWidget</name>
    <message>
        <source>无</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>开始加工</source>
        <translation>Démarrer le marquage</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>开始+停止</source>
        <translation>Démarrage + arrêt</translation>
    </message>
    <message>
        <source>走边框</source>
        <translation>Cadrage</translation>
    </message>
    <message>
        <source>走边框+开始加工</source>
        <translation>Cadrage + démarrage du marquage</translation>
    </message>
    <message>
        <source>WiFi功能切换</source>
        <translation>Basculer le WiFi</translation>
    </message>
    <message>
        <source>上升</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>下降</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>安全门</source>
        <translation>Porte de sécurité</translation>
    </message>
    <message>
        <source>场镜检测0</source>
        <translation>Détection lentille 0</translation>
    </message>
    <message>
        <source>场镜检测1</source>
        <translation>Détection lentille 1</translation>
    </message>
    <message>
        <source>安全门自复位</source>
        <translation>Réarmement auto de la porte de sécurité</translation>
    </message>
    <message>
        <source>软件就绪</source>
        <translation>Logiciel prêt</translation>
    </message>
    <message>
        <source>加工状态</source>
        <translation>Marquage</translation>
    </message>
    <message>
        <source>故障状态</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <source>安全门屏蔽</source>
        <translation>Porte de sécurité shuntée</translation>
    </message>
    <message>
        <source>安全门互锁信号</source>
        <translation>Verrouillage de la porte de sécurité</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Ports</translation>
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
        <source>输入信号</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>输出信号</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>IO信号</source>
        <translation>Signaux E/S</translation>
    </message>
    <message>
        <source>灯光</source>
        <translation>Voyants</translation>
    </message>
    <message>
        <source>闪烁间隔（ms）</source>
        <translation>Intervalle de clignotement (ms)</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>空闲</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>数据解析</source>
        <translation>Analyse des données</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>加工</source>
        <translation>Marquage</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>休眠</source>
        <translation>En veille</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <source>状态灯</source>
        <translation>Voyants d&apos;état</translation>
    </message>
</context>
<context>
    <name>PowerMapping</name>
    <message>
        <source>功率映射</source>
        <translation>Correspondance de puissance</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Puissance (%)</translation>
    </message>
    <message>
        <source>实际比例(%)</source>
        <translation>Rapport réel (%)</translation>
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
        <source>输入无效</source>
        <translation>Saisie invalide</translation>
    </message>
    <message>
        <source>比例必须在0~100之间！</source>
        <translation>Le rapport doit être compris entre 0 et 100 !</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>填充</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>图层名称不能包含 \ / : * ? &quot; &lt; &gt; | 等字符！</source>
        <translation>Un nom de calque ne peut pas contenir \ / : * ? &quot; &lt; &gt; | ni caractères semblables !</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>图像分辨率</source>
        <translation>Résolution de l&apos;image</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>相机曝光</source>
        <translation>Exposition de la caméra</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Éclairage d&apos;appoint</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>测试灯光</source>
        <translation>Test d&apos;éclairage</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>权限受限</source>
        <translation>Accès restreint</translation>
    </message>
    <message>
        <source>当前设备受限制，无法访问摄像头。请联系管理员。</source>
        <translation>Cet appareil est restreint et ne peut pas utiliser la caméra. Contactez l&apos;administrateur.</translation>
    </message>
    <message>
        <source>需要摄像头权限</source>
        <translation>Accès à la caméra requis</translation>
    </message>
    <message>
        <source>您之前拒绝了摄像头访问权限。

请前往「系统设置」&gt;「隐私与安全性」&gt;「摄像头」中开启 %1 的权限，然后重新打开相机。</source>
        <translation>Vous avez refusé l&apos;accès à la caméra auparavant.

Autorisez %1 dans Réglages système &gt; Confidentialité et sécurité &gt; Caméra, puis rouvrez la caméra.</translation>
    </message>
    <message>
        <source>前往设置</source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>未获得摄像头权限，您可以在系统设置中随时开启。</source>
        <translation>L&apos;accès à la caméra n&apos;a pas été accordé ; vous pouvez l&apos;autoriser à tout moment dans les réglages système.</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>轮廓</source>
        <translation>Contour</translation>
    </message>
</context>
<context>
    <name>Quick3DOperationBar</name>
    <message>
        <source>保存当前项目</source>
        <translation>Enregistrer le projet actuel</translation>
    </message>
    <message>
        <source>将当前项目另存为新文件</source>
        <translation>Enregistrer le projet actuel dans un nouveau fichier</translation>
    </message>
    <message>
        <source>切换到正常渲染模式</source>
        <translation>Passer au rendu normal</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>仅显示模型外框</source>
        <translation>Afficher seulement le cadre du modèle</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>切换到点云显示模式</source>
        <translation>Passer à l&apos;affichage en nuage de points</translation>
    </message>
    <message>
        <source>点云</source>
        <translation>Nuage de points</translation>
    </message>
    <message>
        <source>切换到后视图</source>
        <translation>Vue arrière</translation>
    </message>
    <message>
        <source>切换到前视图</source>
        <translation>Vue avant</translation>
    </message>
    <message>
        <source>切换到左视图</source>
        <translation>Vue gauche</translation>
    </message>
    <message>
        <source>切换到右视图</source>
        <translation>Vue droite</translation>
    </message>
    <message>
        <source>切换到上视图</source>
        <translation>Vue de dessus</translation>
    </message>
    <message>
        <source>切换到底视图</source>
        <translation>Vue de dessous</translation>
    </message>
    <message>
        <source>显示/隐藏网格</source>
        <translation>Afficher/masquer la grille</translation>
    </message>
    <message>
        <source>进入移动模式</source>
        <translation>Mode déplacement</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>步距</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
</context>
<context>
    <name>Relief3D</name>
    <message>
        <source>3D浮雕</source>
        <translation>Relief 3D</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Remplissage unidirectionnel</translation>
    </message>
    <message>
        <source>图片文件 (*.jpg *.jpeg *.png *.bmp *.tiff *.dxf *.cad *.svg *.plt)</source>
        <translation>Fichiers image (*.jpg *.jpeg *.png *.bmp *.tiff *.dxf *.cad *.svg *.plt)</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.obj *.glb *.ply)</source>
        <translation>Fichiers de modèle 3D (*.stl *.obj *.glb *.ply)</translation>
    </message>
    <message>
        <source>打开浮雕文件</source>
        <translation>Ouvrir un fichier relief</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>无法加载图片：%1</source>
        <translation>Impossible de charger l&apos;image : %1</translation>
    </message>
    <message>
        <source>不支持的文件格式：%1</source>
        <translation>Format de fichier non pris en charge : %1</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>浮雕文件不存在：
%1

是否继续加载工程？（参数将保留，但无法显示模型/图片）</source>
        <translation>Fichier relief introuvable :
%1

Continuer le chargement du projet ? (Les paramètres sont conservés, mais le modèle ou l&apos;image ne peut pas être affiché)</translation>
    </message>
    <message>
        <source>打开浮雕工程</source>
        <translation>Ouvrir un projet relief</translation>
    </message>
    <message>
        <source>浮雕工程文件 (*.reliefproj)</source>
        <translation>Fichiers de projet relief (*.reliefproj)</translation>
    </message>
    <message>
        <source>另存为浮雕工程</source>
        <translation>Enregistrer le projet relief sous</translation>
    </message>
    <message>
        <source>/未命名.reliefproj</source>
        <translation>/Sans nom.reliefproj</translation>
    </message>
    <message>
        <source>请先检查设备连接!</source>
        <translation>Vérifiez d&apos;abord la connexion de l&apos;appareil !</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Génération des données laser</translation>
    </message>
    <message>
        <source>未识别的设备型号，无法标刻</source>
        <translation>Modèle d&apos;appareil inconnu : marquage impossible</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Envoi des données laser</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Échec de l&apos;envoi des données</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Connexion au réseau, veuillez patienter...</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Échec de la reconnexion réseau, réessayez</translation>
    </message>
    <message>
        <source>正在标刻...</source>
        <translation>Marquage...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Aperçu en cours</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>浮雕工程：</source>
        <translation>Projet relief :</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>浮雕文件：</source>
        <translation>Fichier relief :</translation>
    </message>
    <message>
        <source>纹理图像</source>
        <translation>Image de texture</translation>
    </message>
    <message>
        <source>移动z轴(mm)</source>
        <translation>Déplacer l&apos;axe Z (mm)</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>对象属性</source>
        <translation>Propriétés de l&apos;objet</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Source laser</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>层数</source>
        <translation>Couches</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Méthode de remplissage</translation>
    </message>
    <message>
        <source>图像宽度(mm)</source>
        <translation>Largeur de l&apos;image (mm)</translation>
    </message>
    <message>
        <source>图像高度(mm)</source>
        <translation>Hauteur de l&apos;image (mm)</translation>
    </message>
    <message>
        <source>步进深度(mm)</source>
        <translation>Profondeur de pas (mm)</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>Passes par couche</translation>
    </message>
    <message>
        <source>步进填充角度</source>
        <translation>Angle de remplissage par pas</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>上下边距(mm)</source>
        <translation>Marge haut/bas (mm)</translation>
    </message>
    <message>
        <source>左右边距(mm)</source>
        <translation>Marge gauche/droite (mm)</translation>
    </message>
    <message>
        <source>标刻参数</source>
        <translation>Paramètres de marquage</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Fréquence (kHz)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Puissance (%)</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Vitesse (mm/s)</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Largeur d&apos;impulsion</translation>
    </message>
    <message>
        <source>模型缩放倍数</source>
        <translation>Échelle du modèle</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>标刻</source>
        <translation>Marquer</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>对焦</source>
        <translation>Mise au point</translation>
    </message>
</context>
<context>
    <name>ReliefAccountPanel</name>
    <message>
        <source>未登录</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>用户登录</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>请输入登录账号</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>请输入登录密码</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>账号</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>记住我</source>
        <translation>Se souvenir de moi</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Mot de passe oublié</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>用户注册</source>
        <translation>Inscription</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>请输入注册账号（唯一）</source>
        <translation>Compte (unique)</translation>
    </message>
    <message>
        <source>请输入注册密码</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>请确认注册密码</source>
        <translation>Confirmez le mot de passe</translation>
    </message>
    <message>
        <source>请输入昵称（可选）</source>
        <translation>Pseudo (facultatif)</translation>
    </message>
    <message>
        <source>请输入手机号（可选）</source>
        <translation>Téléphone (facultatif)</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>Pseudo</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>完成注册</source>
        <translation>S&apos;inscrire</translation>
    </message>
    <message>
        <source>已有账号，登录</source>
        <translation>J&apos;ai un compte, me connecter</translation>
    </message>
    <message>
        <source>接口调用日志</source>
        <translation>Journal des appels de service</translation>
    </message>
    <message>
        <source>账号、密码不能为空!</source>
        <translation>Le compte et le mot de passe ne peuvent pas être vides !</translation>
    </message>
    <message>
        <source>发起请求：登录，账号：%1</source>
        <translation>Requête : connexion, compte : %1</translation>
    </message>
    <message>
        <source>两次输入的密码不一致!</source>
        <translation>Les deux mots de passe diffèrent !</translation>
    </message>
    <message>
        <source>发起请求：注册，账号：%1</source>
        <translation>Requête : inscription, compte : %1</translation>
    </message>
    <message>
        <source>接口 [%1] 调用失败：%2</source>
        <translation>Échec de l&apos;appel [%1] : %2</translation>
    </message>
    <message>
        <source>=== 登录成功 ===</source>
        <translation>=== Connecté ===</translation>
    </message>
    <message>
        <source>登录成功!</source>
        <translation>Connecté !</translation>
    </message>
    <message>
        <source>=== 登出成功 ===</source>
        <translation>=== Déconnecté ===</translation>
    </message>
    <message>
        <source>登出成功!</source>
        <translation>Déconnecté !</translation>
    </message>
    <message>
        <source>=== 注册成功!可使用新账号登录 ===</source>
        <translation>=== Inscription réussie ! Vous pouvez vous connecter avec le nouveau compte ===</translation>
    </message>
    <message>
        <source>注册成功!请使用新账号登录~</source>
        <translation>Inscription réussie ! Connectez-vous avec le nouveau compte.</translation>
    </message>
    <message>
        <source>警告：浮雕服务的连接未加密（http），应用密钥和访问令牌以明文传输</source>
        <translation>Avertissement : la connexion au service de relief n&apos;est pas chiffrée (http) ; la clé de l&apos;application et le jeton d&apos;accès circulent en clair</translation>
    </message>
</context>
<context>
    <name>ReliefJob</name>
    <message>
        <source>工程文件格式错误</source>
        <translation>Erreur de format du fichier projet</translation>
    </message>
    <message>
        <source>无法打开工程文件：%1</source>
        <translation>Impossible d&apos;ouvrir le fichier projet : %1</translation>
    </message>
    <message>
        <source>不是文件</source>
        <translation>pas un fichier</translation>
    </message>
    <message>
        <source>无法保存工程文件：%1</source>
        <translation>Impossible d&apos;enregistrer le fichier projet : %1</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fibre</translation>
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
        <translation>Lumière bleue</translation>
    </message>
    <message>
        <source>CO2(二氧化碳)</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>光源5</source>
        <translation>Source 5</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>边框大小无效</source>
        <translation>Taille de bordure invalide</translation>
    </message>
    <message>
        <source>图像尺寸过大：%1 x %2</source>
        <translation>Image trop grande : %1 x %2</translation>
    </message>
    <message>
        <source>无法加载图片:%1</source>
        <translation>Impossible de charger l&apos;image : %1</translation>
    </message>
    <message>
        <source>无法保存图片:%1</source>
        <translation>Impossible d&apos;enregistrer l&apos;image : %1</translation>
    </message>
    <message>
        <source>标刻数据不完整</source>
        <translation>Données de marquage incomplètes</translation>
    </message>
    <message>
        <source>标刻数据过大，无法发送</source>
        <translation>Données de marquage trop volumineuses pour l&apos;envoi</translation>
    </message>
    <message>
        <source>核心库不可用</source>
        <translation>Bibliothèque principale indisponible</translation>
    </message>
    <message>
        <source>无法创建浮雕对象</source>
        <translation>Impossible de créer l&apos;objet relief</translation>
    </message>
    <message>
        <source>模型截图失败</source>
        <translation>Échec de la capture du modèle</translation>
    </message>
    <message>
        <source>模型缩放倍数无效</source>
        <translation>Échelle du modèle invalide</translation>
    </message>
    <message>
        <source>模型尺寸无效</source>
        <translation>Taille du modèle invalide</translation>
    </message>
</context>
<context>
    <name>ReliefOrderPanel</name>
    <message>
        <source>订单操作</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>创建订单</source>
        <translation>Créer une commande</translation>
    </message>
    <message>
        <source>获取订单列表</source>
        <translation>Liste des commandes</translation>
    </message>
    <message>
        <source>上传进度：</source>
        <translation>Envoi :</translation>
    </message>
    <message>
        <source>支付二维码+文件下载</source>
        <translation>Code de paiement et téléchargements</translation>
    </message>
    <message>
        <source>创建订单后自动填充，或手动输入已有订单ID</source>
        <translation>Rempli à la création d&apos;une commande, ou saisissez l&apos;ID d&apos;une commande existante</translation>
    </message>
    <message>
        <source>获取微信支付二维码</source>
        <translation>Obtenir le code de paiement WeChat</translation>
    </message>
    <message>
        <source>二维码区域</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>当前订单ID：</source>
        <translation>ID de commande :</translation>
    </message>
    <message>
        <source>订单列表</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>页码:</source>
        <translation>Page :</translation>
    </message>
    <message>
        <source>每页条数:</source>
        <translation>Par page :</translation>
    </message>
    <message>
        <source>开始时间:</source>
        <translation>Du :</translation>
    </message>
    <message>
        <source>结束时间:</source>
        <translation>Au :</translation>
    </message>
    <message>
        <source>订单ID</source>
        <translation>ID de commande</translation>
    </message>
    <message>
        <source>订单编号</source>
        <translation>Numéro de commande</translation>
    </message>
    <message>
        <source>支付金额（元）</source>
        <translation>Montant (CNY)</translation>
    </message>
    <message>
        <source>用户ID</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>更新时间</source>
        <translation>Mis à jour</translation>
    </message>
    <message>
        <source>第 %1 页 / %2 条</source>
        <translation>Page %1 / %2 lignes</translation>
    </message>
    <message>
        <source>图片文件 (%1)</source>
        <translation>Fichiers image (%1)</translation>
    </message>
    <message>
        <source>选择的文件不是真实图片，请重新选择!</source>
        <translation>Le fichier choisi n&apos;est pas une vraie image, choisissez-en un autre !</translation>
    </message>
    <message>
        <source>已选择图片：%1</source>
        <translation>Image choisie : %1</translation>
    </message>
    <message>
        <source>发起请求：创建订单，支付金额：%1</source>
        <translation>Requête : créer une commande, montant : %1</translation>
    </message>
    <message>
        <source>订单ID不能为空!</source>
        <translation>L&apos;ID de commande ne peut pas être vide !</translation>
    </message>
    <message>
        <source>发起请求：获取微信支付二维码，订单ID：%1</source>
        <translation>Requête : code de paiement WeChat, ID de commande : %1</translation>
    </message>
    <message>
        <source>弹窗查询：页码=%1 每页=%2 开始=%3 结束=%4</source>
        <translation>Requête de liste : page=%1 par page=%2 du=%3 au=%4</translation>
    </message>
    <message>
        <source>=== 订单列表为空 ===</source>
        <translation>=== La liste des commandes est vide ===</translation>
    </message>
    <message>
        <source>=== 订单列表获取成功，共%1条订单 ===</source>
        <translation>=== Liste des commandes reçue, %1 commandes ===</translation>
    </message>
    <message>
        <source>=== 订单创建成功，订单ID：%1 ===</source>
        <translation>=== Commande créée, ID de commande : %1 ===</translation>
    </message>
    <message>
        <source>订单创建完成!</source>
        <translation>Commande créée !</translation>
    </message>
    <message>
        <source>=== 微信支付二维码生成成功 ===</source>
        <translation>=== Code de paiement WeChat prêt ===</translation>
    </message>
    <message>
        <source>=== 订单详情获取成功 ===</source>
        <translation>=== Détails de la commande reçus ===</translation>
    </message>
    <message>
        <source>订单详情</source>
        <translation>Détails de la commande</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>支付用户</source>
        <translation>Payé par</translation>
    </message>
    <message>
        <source>支付状态</source>
        <translation>État du paiement</translation>
    </message>
    <message>
        <source>支付方式</source>
        <translation>Mode de paiement</translation>
    </message>
    <message>
        <source>已上传%1张图片</source>
        <translation>%1 images envoyées</translation>
    </message>
    <message>
        <source>已生成%1张图片</source>
        <translation>%1 images générées</translation>
    </message>
    <message>
        <source>待支付</source>
        <translation>En attente de paiement</translation>
    </message>
    <message>
        <source>已支付</source>
        <translation>Payé</translation>
    </message>
    <message>
        <source>微信支付</source>
        <translation>WeChat Pay</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>下载当前选中图片</source>
        <translation>Enregistrer l&apos;image sélectionnée</translation>
    </message>
    <message>
        <source>组%1 → 文件%2 : %3</source>
        <translation>Groupe %1 → fichier %2 : %3</translation>
    </message>
    <message>
        <source>无上传图片</source>
        <translation>Aucune image envoyée</translation>
    </message>
    <message>
        <source>无生成图片</source>
        <translation>Aucune image générée</translation>
    </message>
    <message>
        <source>没有可下载的生成图片！</source>
        <translation>Aucune image générée à enregistrer !</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.bmp)</source>
        <translation>Images (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>保存图片失败！</source>
        <translation>Échec de l&apos;enregistrement de l&apos;image !</translation>
    </message>
    <message>
        <source>图片已保存至: %1</source>
        <translation>Image enregistrée dans : %1</translation>
    </message>
    <message>
        <source>下载生成图片成功: %1</source>
        <translation>Image générée enregistrée : %1</translation>
    </message>
</context>
<context>
    <name>RollerAxis</name>
    <message>
        <source>滚轴</source>
        <translation>Rouleau</translation>
    </message>
</context>
<context>
    <name>ShortcutToolbar</name>
    <message>
        <source>正在打开工程</source>
        <translation>Ouverture du projet</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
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
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>解散</source>
        <translation>Dégrouper</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Combiner</translation>
    </message>
    <message>
        <source>分离</source>
        <translation>Séparer</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>垂直分布</source>
        <translation>Répartir verticalement</translation>
    </message>
    <message>
        <source>水平分布</source>
        <translation>Répartir horizontalement</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>手动更新</source>
        <translation>Mise à jour manuelle</translation>
    </message>
    <message>
        <source>裁剪图像</source>
        <translation>Rogner l&apos;image</translation>
    </message>
    <message>
        <source>原始</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>水平中心对齐</source>
        <translation>Aligner les centres horizontalement</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <source>垂直中心对齐</source>
        <translation>Aligner les centres verticalement</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>Aligner en bas</translation>
    </message>
    <message>
        <source>垂直间距分布</source>
        <translation>Répartir les écarts verticaux</translation>
    </message>
    <message>
        <source>垂直中心分布</source>
        <translation>Répartir les centres verticalement</translation>
    </message>
    <message>
        <source>水平间距分布</source>
        <translation>Répartir les écarts horizontaux</translation>
    </message>
    <message>
        <source>水平中心分布</source>
        <translation>Répartir les centres horizontalement</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>当前工程已修改，是否保存？</source>
        <translation>Le projet a été modifié. L&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>打开工程</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>Project File (*.pty)</source>
        <translation>Fichier projet (*.pty)</translation>
    </message>
    <message>
        <source>无法打开工程</source>
        <translation>Impossible d&apos;ouvrir le projet</translation>
    </message>
    <message>
        <source>文件不存在。</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>无法读取文件：
%1

原因：%2</source>
        <translation>Impossible de lire le fichier :
%1

Raison : %2</translation>
    </message>
    <message>
        <source>工程打开失败</source>
        <translation>Échec de l&apos;ouverture du projet</translation>
    </message>
    <message>
        <source>工程文件格式错误或内容损坏。

请确保这是一个有效的 .pty 工程文件。</source>
        <translation>Le fichier projet a un format incorrect ou est endommagé.

Assurez-vous qu&apos;il s&apos;agit d&apos;un fichier projet .pty valide.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>工程已成功打开</source>
        <translation>Le projet a été ouvert</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>无法打开工程文件</source>
        <translation>Impossible d&apos;ouvrir le fichier projet</translation>
    </message>
    <message>
        <source>未命名工程</source>
        <translation>Projet sans titre</translation>
    </message>
    <message>
        <source>工程“%1”已修改，是否保存？</source>
        <translation>Le projet « %1 » a été modifié. L&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>工程无法打开：

%1</source>
        <translation>Impossible d&apos;ouvrir le projet :

%1</translation>
    </message>
</context>
<context>
    <name>StelvinWidget</name>
    <message>
        <source>流水线移动...</source>
        <translation>Convoyeur en mouvement...</translation>
    </message>
    <message>
        <source>StelvinWidget</source>
        <translation>StelvinWidget</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>添加对象</source>
        <translation>Ajouter un objet</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Coller</translation>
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
        <source>群组</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>分离群组</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>组合对象</source>
        <translation>Combiner les objets</translation>
    </message>
    <message>
        <source>分离对象</source>
        <translation>Séparer l&apos;objet</translation>
    </message>
    <message>
        <source>矩阵</source>
        <translation>Matrice</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polyligne</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Texte fixe</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>Image bitmap</translation>
    </message>
    <message>
        <source>矢量图</source>
        <translation>Image vectorielle</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Code 2D</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>原始大小</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>显示标尺</source>
        <translation>Afficher les règles</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>显示辅助线</source>
        <translation>Afficher les repères</translation>
    </message>
    <message>
        <source>矫正</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>激光器</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Ports</translation>
    </message>
    <message>
        <source>网络通讯</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>串口通信</source>
        <translation>Port série</translation>
    </message>
    <message>
        <source>喷码参数</source>
        <translation>Paramètres de codage</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Paramètres système</translation>
    </message>
    <message>
        <source>升级固件</source>
        <translation>Mettre à jour le firmware</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>设备配置</source>
        <translation>Configuration de l&apos;appareil</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Réinitialisation d&apos;usine</translation>
    </message>
    <message>
        <source>材料测试</source>
        <translation>Test de matériau</translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation>Exporter les journaux</translation>
    </message>
    <message>
        <source>矫正偏移</source>
        <translation>Corriger le décalage</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>葡萄牙</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>西班牙</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>标刻设置</source>
        <translation>Marquage</translation>
    </message>
    <message>
        <source>对象列表</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>材料库</source>
        <translation>Matériaux</translation>
    </message>
    <message>
        <source>发送预览数据</source>
        <translation>Envoyer l&apos;aperçu</translation>
    </message>
    <message>
        <source>预览(F1)</source>
        <translation>Aperçu (F1)</translation>
    </message>
    <message>
        <source>生成加工数据</source>
        <translation>Générer la tâche</translation>
    </message>
    <message>
        <source>开始加工(F2)</source>
        <translation>Marquer (F2)</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>没有对象被选取</source>
        <translation>Aucun objet sélectionné</translation>
    </message>
    <message>
        <source>坐标</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>网格:关</source>
        <translation>Grille : non</translation>
    </message>
    <message>
        <source>辅助线:关</source>
        <translation>Repères : non</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>对象被选取</source>
        <translation>Objet sélectionné</translation>
    </message>
    <message>
        <source>坐标: (%1, %2)</source>
        <translation>Position : (%1, %2)</translation>
    </message>
    <message>
        <source>网格: 开</source>
        <translation>Grille : oui</translation>
    </message>
    <message>
        <source>网格: 关</source>
        <translation>Grille : non</translation>
    </message>
    <message>
        <source>辅助线: 开</source>
        <translation>Repères : oui</translation>
    </message>
    <message>
        <source>辅助线: 关</source>
        <translation>Repères : non</translation>
    </message>
    <message>
        <source>矫正偏移设置</source>
        <translation>Correction du décalage</translation>
    </message>
    <message>
        <source>毫米 (mm)</source>
        <translation>Millimètres (mm)</translation>
    </message>
    <message>
        <source>像素 (px)</source>
        <translation>Pixels (px)</translation>
    </message>
    <message>
        <source>X 方向偏移:</source>
        <translation>Décalage X :</translation>
    </message>
    <message>
        <source>Y 方向偏移:</source>
        <translation>Décalage Y :</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Unité :</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>语言切换</source>
        <translation>Changer de langue</translation>
    </message>
    <message>
        <source>确定要切换到 %1 吗？
应用将在重启后使用新语言。</source>
        <translation>Passer à %1 ?
Le programme utilisera la nouvelle langue après un redémarrage.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>重启应用</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>语言设置已保存。请重启应用使更改生效。</source>
        <translation>Langue enregistrée. Redémarrez le programme pour appliquer le changement.</translation>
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
        <translation>Information</translation>
    </message>
    <message>
        <source>无法读取工程</source>
        <translation>Impossible de lire le projet</translation>
    </message>
    <message>
        <source>平面标刻</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>Le laser n&apos;est pas connecté ; vérifiez et réessayez !</translation>
    </message>
</context>
<context>
    <name>SystemSettingWidget</name>
    <message>
        <source>系统设置</source>
        <translation>Paramètres système</translation>
    </message>
    <message>
        <source>打码完成后自动更新数据</source>
        <translation>Mettre à jour les données automatiquement après le marquage</translation>
    </message>
    <message>
        <source>自动发送数据</source>
        <translation>Envoyer les données automatiquement</translation>
    </message>
    <message>
        <source>发送数据后不自动打标</source>
        <translation>Ne pas lancer le marquage après l&apos;envoi</translation>
    </message>
    <message>
        <source>红光连续模式</source>
        <translation>Mode laser rouge continu</translation>
    </message>
    <message>
        <source>旋转轴预览单线模式</source>
        <translation>Aperçu en trait simple sur l&apos;axe rotatif</translation>
    </message>
    <message>
        <source>显示轮廓</source>
        <translation>Afficher le contour</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>显示辅助线</source>
        <translation>Afficher les repères</translation>
    </message>
    <message>
        <source>关闭自动弹出对象属性框</source>
        <translation>Pas d&apos;ouverture automatique des propriétés de l&apos;objet</translation>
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
        <translation>Type</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Texte fixe</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>网络通讯</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Hello</source>
        <translation>Hello</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>分隔符</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>现有格式列表</source>
        <translation>Formats existants</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>年-偏移</source>
        <translation>Décalage année</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>小时-偏移</source>
        <translation>Décalage heure</translation>
    </message>
    <message>
        <source>月-偏移</source>
        <translation>Décalage mois</translation>
    </message>
    <message>
        <source>分钟-偏移</source>
        <translation>Décalage minute</translation>
    </message>
    <message>
        <source>日-偏移</source>
        <translation>Décalage jour</translation>
    </message>
    <message>
        <source>秒-偏移</source>
        <translation>Décalage seconde</translation>
    </message>
    <message>
        <source>自定义日期</source>
        <translation>Date personnalisée</translation>
    </message>
    <message>
        <source>使用自定义映射表</source>
        <translation>Utiliser la table de correspondance personnalisée</translation>
    </message>
    <message>
        <source>设置自定义对应映射表</source>
        <translation>Définir la table de correspondance personnalisée</translation>
    </message>
    <message>
        <source>以生产当天日期(可变)</source>
        <translation>Date du jour de production (variable)</translation>
    </message>
    <message>
        <source>以设置当前日期(不变)</source>
        <translation>Date fixée maintenant (fixe)</translation>
    </message>
    <message>
        <source>文件路径:</source>
        <translation>Chemin du fichier :</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>启用循环</source>
        <translation>Activer la boucle</translation>
    </message>
    <message>
        <source>当前行</source>
        <translation>Ligne actuelle</translation>
    </message>
    <message>
        <source>从第0行开始</source>
        <translation>Lignes comptées à partir de 0</translation>
    </message>
    <message>
        <source>当前列</source>
        <translation>Colonne actuelle</translation>
    </message>
    <message>
        <source>从第0列开始</source>
        <translation>Colonnes comptées à partir de 0</translation>
    </message>
    <message>
        <source>重复次数</source>
        <translation>Nombre de répétitions</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>当前重复</source>
        <translation>Répétition actuelle</translation>
    </message>
    <message>
        <source>开始打码重置</source>
        <translation>Réinitialiser au début du marquage</translation>
    </message>
    <message>
        <source>内容：</source>
        <translation>Contenu :</translation>
    </message>
    <message>
        <source>最小序号</source>
        <translation>Numéro le plus bas</translation>
    </message>
    <message>
        <source>最大序号</source>
        <translation>Numéro le plus haut</translation>
    </message>
    <message>
        <source>9999</source>
        <translation>9999</translation>
    </message>
    <message>
        <source>当前序号</source>
        <translation>Numéro actuel</translation>
    </message>
    <message>
        <source>序号打印次数</source>
        <translation>Impressions par numéro</translation>
    </message>
    <message>
        <source>当前流水号数</source>
        <translation>Impressions du numéro actuel</translation>
    </message>
    <message>
        <source>开始打码重置流水号数</source>
        <translation>Réinitialiser le compteur d&apos;impressions au début du marquage</translation>
    </message>
    <message>
        <source>序号步进</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>序号位数</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>补位序号</source>
        <translation>Chiffre de remplissage</translation>
    </message>
    <message>
        <source>序号转化为进制</source>
        <translation>Base de numération</translation>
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
        <translation>Supprimer les zéros en tête (0043-&gt;43)</translation>
    </message>
    <message>
        <source>达到最小或最大后自动循环</source>
        <translation>Reboucler au numéro le plus bas ou le plus haut</translation>
    </message>
    <message>
        <source>开启切刀信号输出(打标完成后将启动输出，信号输出时长和延时输出时间可在IO页面配置)</source>
        <translation>Sortie signal de coupe (après le marquage ; durée et délai se règlent sur la page E/S)</translation>
    </message>
    <message>
        <source>每隔几个输出一次</source>
        <translation>Sortie toutes les N</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>提前输出几个</source>
        <translation>Sortie N plus tôt</translation>
    </message>
    <message>
        <source>延后输出几个</source>
        <translation>Sortie N plus tard</translation>
    </message>
    <message>
        <source>结束系列号提前：</source>
        <translation>Terminer la série plus tôt de :</translation>
    </message>
    <message>
        <source>比如：隔5提前一个，将在第4,9,14...输出信号；隔5延后 1个，将在第6,11,16...输出信号</source>
        <translation>Exemple : tous les 5, un plus tôt, sortie à 4, 9, 14... ; tous les 5, un plus tard, sortie à 6, 11, 16...</translation>
    </message>
    <message>
        <source>目前行</source>
        <translation>Ligne actuelle</translation>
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
        <translation>Annuler(C)</translation>
    </message>
    <message>
        <source>变量文本</source>
        <translation>Texte variable</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Seconde</translation>
    </message>
    <message>
        <source>读取失败：%1</source>
        <translation>Non lu : %1</translation>
    </message>
    <message>
        <source>固定文本:</source>
        <translation>Texte fixe :</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Numéro de série :</translation>
    </message>
    <message>
        <source>日期:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>文件读取:</source>
        <translation>Lecture de fichier :</translation>
    </message>
</context>
<context>
    <name>TopPropertyBar</name>
    <message>
        <source>填充</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>阵列</source>
        <translation>Matrice</translation>
    </message>
    <message>
        <source>轮廓</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>视觉对焦</source>
        <translation>Mise au point par vision</translation>
    </message>
    <message>
        <source>检测失败</source>
        <translation>Échec de la détection</translation>
    </message>
    <message>
        <source>未能检测到红蓝光点</source>
        <translation>Les points rouge et bleu sont introuvables</translation>
    </message>
    <message>
        <source>红蓝光点检测结果</source>
        <translation>Résultat de détection des points rouge et bleu</translation>
    </message>
    <message>
        <source>注：图像已缩放以适应屏幕显示</source>
        <translation>Remarque : l&apos;image est mise à l&apos;échelle de l&apos;écran</translation>
    </message>
    <message>
        <source>红蓝点间距: %1 像素</source>
        <translation>Distance point rouge-point bleu : %1 px</translation>
    </message>
</context>
<context>
    <name>UserInfoPopup</name>
    <message>
        <source>账户：</source>
        <translation>Compte :</translation>
    </message>
    <message>
        <source>昵称：</source>
        <translation>Pseudo :</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>账户：%1</source>
        <translation>Compte : %1</translation>
    </message>
    <message>
        <source>昵称：%1</source>
        <translation>Pseudo : %1</translation>
    </message>
    <message>
        <source>邮箱：%1</source>
        <translation>E-mail : %1</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Non défini</translation>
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
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>前移</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>后移</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>换行</source>
        <translation>Saut de ligne</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>阵列</source>
        <translation>Matrice</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>固定文本:</source>
        <translation>Texte fixe :</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Numéro de série :</translation>
    </message>
    <message>
        <source>日期:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>文件读取:</source>
        <translation>Lecture de fichier :</translation>
    </message>
    <message>
        <source>随机码:</source>
        <translation>Code aléatoire :</translation>
    </message>
    <message>
        <source>时间:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>控制台:</source>
        <translation>Console :</translation>
    </message>
    <message>
        <source>扫码:</source>
        <translation>Code scanné :</translation>
    </message>
    <message>
        <source>网络Tcp:</source>
        <translation>TCP réseau :</translation>
    </message>
    <message>
        <source>自定义文件:</source>
        <translation>Fichier personnalisé :</translation>
    </message>
    <message>
        <source>网址:</source>
        <translation>Adresse web :</translation>
    </message>
    <message>
        <source>系统变量:</source>
        <translation>Variable système :</translation>
    </message>
    <message>
        <source>跳变:</source>
        <translation>Saut temporel :</translation>
    </message>
    <message>
        <source>网络变量:</source>
        <translation>Variable réseau :</translation>
    </message>
    <message>
        <source>扫描码:</source>
        <translation>Code de scan :</translation>
    </message>
    <message>
        <source>TCP变量:</source>
        <translation>Variable TCP :</translation>
    </message>
    <message>
        <source>自定义输入:</source>
        <translation>Saisie personnalisée :</translation>
    </message>
    <message>
        <source>HTTP变量:</source>
        <translation>Variable HTTP :</translation>
    </message>
    <message>
        <source>未知类型:</source>
        <translation>Type inconnu :</translation>
    </message>
</context>
<context>
    <name>VisionConfig</name>
    <message>
        <source>视觉配置</source>
        <translation>Configuration de la vision</translation>
    </message>
    <message>
        <source>无可用相机设备</source>
        <translation>Aucune caméra disponible</translation>
    </message>
</context>
<context>
    <name>VisualAutoFocus</name>
    <message>
        <source>红点检测调试窗口</source>
        <translation>Détection du point rouge (débogage)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>WifiConfig</name>
    <message>
        <source>WIFI配置</source>
        <translation>Configuration Wi-Fi</translation>
    </message>
    <message>
        <source>AP模式</source>
        <translation>Mode AP</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>SSID和密码不能包含控制字符</source>
        <translation>Le SSID et le mot de passe ne peuvent pas contenir de caractères de contrôle</translation>
    </message>
    <message>
        <source>SSID不能包含&quot;:&quot;</source>
        <translation>Le SSID ne peut pas contenir « : »</translation>
    </message>
    <message>
        <source>SSID不能为空</source>
        <translation>Le SSID ne peut pas être vide</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>ZAxisWidget</name>
    <message>
        <source>Z轴</source>
        <translation>Axe Z</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>待机使能</source>
        <translation>Veille activée</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Sens de marche</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>最小坐标</source>
        <translation>Coordonnée minimale</translation>
    </message>
    <message>
        <source>最大坐标</source>
        <translation>Coordonnée maximale</translation>
    </message>
    <message>
        <source>启动速度</source>
        <translation>Vitesse de démarrage</translation>
    </message>
    <message>
        <source>加速度</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Rapport de réduction</translation>
    </message>
    <message>
        <source>自动调节位置速度</source>
        <translation>Vitesse de positionnement automatique</translation>
    </message>
    <message>
        <source>手动调节位置速度</source>
        <translation>Vitesse de positionnement manuel</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>位置偏移</source>
        <translation>Décalage de position</translation>
    </message>
    <message>
        <source>每转脉冲数</source>
        <translation>Impulsions par tour</translation>
    </message>
    <message>
        <source>运行电流</source>
        <translation>Courant de marche</translation>
    </message>
    <message>
        <source>回零使能</source>
        <translation>Prise d&apos;origine activée</translation>
    </message>
    <message>
        <source>激光测距</source>
        <translation>Mesure de distance laser</translation>
    </message>
    <message>
        <source>回零反转</source>
        <translation>Prise d&apos;origine inversée</translation>
    </message>
    <message>
        <source>回零速度</source>
        <translation>Vitesse de prise d&apos;origine</translation>
    </message>
    <message>
        <source>回零启动速度</source>
        <translation>Vitesse de départ de prise d&apos;origine</translation>
    </message>
    <message>
        <source>回零加速度</source>
        <translation>Accélération de prise d&apos;origine</translation>
    </message>
    <message>
        <source>回零超时</source>
        <translation>Délai max. de prise d&apos;origine</translation>
    </message>
    <message>
        <source>次原点（零点偏移）</source>
        <translation>Origine secondaire (décalage du zéro)</translation>
    </message>
</context>
<context>
    <name>stl3DModelWidget</name>
    <message>
        <source>光纤</source>
        <translation>Fibre</translation>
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
        <translation>Lumière bleue</translation>
    </message>
    <message>
        <source>CO2(二氧化碳)</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>光源5</source>
        <translation>Source 5</translation>
    </message>
    <message>
        <source>UV1(紫外)</source>
        <translation>UV1</translation>
    </message>
    <message>
        <source>3D内雕</source>
        <translation>Gravure interne 3D</translation>
    </message>
    <message>
        <source>正在提取轮廓</source>
        <translation>Extraction des contours</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>无纹理模型稠密度
范围: %1 ~ %2
默认值: %3</source>
        <translation>Densité des modèles sans texture
Plage : %1 ~ %2
Par défaut : %3</translation>
    </message>
    <message>
        <source>有纹理模型稠密度
范围: %1 ~ %2
默认值: %3</source>
        <translation>Densité des modèles texturés
Plage : %1 ~ %2
Par défaut : %3</translation>
    </message>
    <message>
        <source>有纹理模型稀疏度
范围: %1 ~ %2
默认值: %3</source>
        <translation>Clairsemage des modèles texturés
Plage : %1 ~ %2
Par défaut : %3</translation>
    </message>
    <message>
        <source>打开3D文件</source>
        <translation>Ouvrir un fichier 3D</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.obj *.glb *.ply);;所有文件 (*)</source>
        <translation>Fichiers de modèle 3D (*.stl *.obj *.glb *.ply);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>正在标刻...</source>
        <translation>Marquage...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Aperçu en cours</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>内雕文件：</source>
        <translation>Fichier de gravure :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Source laser</translation>
    </message>
    <message>
        <source>纹理图像</source>
        <translation>Image de texture</translation>
    </message>
    <message>
        <source>移动z轴(mm)</source>
        <translation>Déplacer Z (mm)</translation>
    </message>
    <message>
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>图像转换</source>
        <translation>Conversion d&apos;image</translation>
    </message>
    <message>
        <source>图片转2.5D图</source>
        <translation>Image en 2.5D</translation>
    </message>
    <message>
        <source>标刻完成恢复轴位置</source>
        <translation>Rétablir l&apos;axe après le marquage</translation>
    </message>
    <message>
        <source>旋转XYZ(°)</source>
        <translation>Rotation XYZ (°)</translation>
    </message>
    <message>
        <source>位移XYZ(mm)</source>
        <translation>Décalage XYZ (mm)</translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation>Échelle uniforme</translation>
    </message>
    <message>
        <source>模型尺寸(mm)</source>
        <translation>Taille du modèle (mm)</translation>
    </message>
    <message>
        <source>点云</source>
        <translation>Nuage de points</translation>
    </message>
    <message>
        <source>XY间距(mm)</source>
        <translation>Espacement XY (mm)</translation>
    </message>
    <message>
        <source>XY最大间距(mm)</source>
        <translation>Espacement XY max. (mm)</translation>
    </message>
    <message>
        <source>Z间距(mm)</source>
        <translation>Espacement Z (mm)</translation>
    </message>
    <message>
        <source>层数</source>
        <translation>Couches</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Nombre de marquages</translation>
    </message>
    <message>
        <source>层间距：</source>
        <translation>Espacement des couches :</translation>
    </message>
    <message>
        <source>0.1~0.0001</source>
        <translation>0.1~0.0001</translation>
    </message>
    <message>
        <source>抖动系数：</source>
        <translation>Coefficient de tramage :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5，可增强平行于切片面片的，采样效果，仅作用于obj,glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5 ; améliore l&apos;échantillonnage des faces parallèles aux tranches ; modèles texturés (obj, glb, ...) uniquement&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>折射率：</source>
        <translation>Indice de réfraction :</translation>
    </message>
    <message>
        <source>合层并系数：</source>
        <translation>Coefficient de fusion des couches :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01，合并相邻稀疏层减少标刻层数，仅作用于obj,glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01 ; fusionne les couches clairsemées voisines pour réduire le nombre de couches marquées ; modèles texturés (obj, glb, ...) uniquement&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>模型稠密度:</source>
        <translation>Densité du modèle :</translation>
    </message>
    <message>
        <source>加厚层数:</source>
        <translation>Couches d&apos;épaississement :</translation>
    </message>
    <message>
        <source>模型稀疏度:</source>
        <translation>Clairsemage du modèle :</translation>
    </message>
    <message>
        <source>水晶</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>尺寸XYZ(mm)</source>
        <translation>Taille XYZ (mm)</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>隐藏水晶显示</source>
        <translation>Masquer le cristal</translation>
    </message>
    <message>
        <source>标刻</source>
        <translation>Marquer</translation>
    </message>
    <message>
        <source>轴深度(mm)</source>
        <translation>Profondeur d&apos;axe (mm)</translation>
    </message>
    <message>
        <source>校正深度(mm)</source>
        <translation>Profondeur de correction (mm)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Fréquence (kHz)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Puissance (%)</translation>
    </message>
    <message>
        <source>打点延时</source>
        <translation>Délai de point</translation>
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
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>对焦</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>图片转2.5D图像</source>
        <translation>Image en image 2.5D</translation>
    </message>
    <message>
        <source>用户登录</source>
        <translation>Connexion utilisateur</translation>
    </message>
    <message>
        <source>账号：</source>
        <translation>Compte :</translation>
    </message>
    <message>
        <source>请输入登录账号</source>
        <translation>Saisissez le compte</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>请输入登录密码</source>
        <translation>Saisissez le mot de passe</translation>
    </message>
    <message>
        <source>记住我</source>
        <translation>Se souvenir de moi</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Mot de passe oublié</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>用户注册</source>
        <translation>Inscription</translation>
    </message>
    <message>
        <source>注册账号：</source>
        <translation>Compte :</translation>
    </message>
    <message>
        <source>请输入注册账号（唯一）</source>
        <translation>Saisissez un compte (unique)</translation>
    </message>
    <message>
        <source>注册密码：</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>请输入注册密码</source>
        <translation>Saisissez un mot de passe</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>请确认注册密码</source>
        <translation>Répétez le mot de passe</translation>
    </message>
    <message>
        <source>用户昵称：</source>
        <translation>Pseudo :</translation>
    </message>
    <message>
        <source>请输入昵称（可选）</source>
        <translation>Pseudo (facultatif)</translation>
    </message>
    <message>
        <source>手机号码：</source>
        <translation>Numéro de mobile :</translation>
    </message>
    <message>
        <source>请输入手机号（可选）</source>
        <translation>Numéro de mobile (facultatif)</translation>
    </message>
    <message>
        <source>完成注册</source>
        <translation>Terminer l&apos;inscription</translation>
    </message>
    <message>
        <source>已有账号，登录</source>
        <translation>Déjà un compte ? Se connecter</translation>
    </message>
    <message>
        <source>订单操作</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Choisir des images</translation>
    </message>
    <message>
        <source>创建订单</source>
        <translation>Créer une commande</translation>
    </message>
    <message>
        <source>获取订单列表</source>
        <translation>Obtenir la liste des commandes</translation>
    </message>
    <message>
        <source>上传进度：</source>
        <translation>Progression de l&apos;envoi :</translation>
    </message>
    <message>
        <source>支付二维码+文件下载</source>
        <translation>Code QR de paiement et téléchargement</translation>
    </message>
    <message>
        <source>当前订单ID：</source>
        <translation>ID de commande actuel :</translation>
    </message>
    <message>
        <source>创建订单后自动填充，或手动输入已有订单ID</source>
        <translation>Rempli après la création d&apos;une commande, ou saisissez l&apos;ID d&apos;une commande existante</translation>
    </message>
    <message>
        <source>获取微信支付二维码</source>
        <translation>Obtenir le code QR WeChat Pay</translation>
    </message>
    <message>
        <source>二维码区域</source>
        <translation>Zone du code QR</translation>
    </message>
    <message>
        <source>接口调用日志</source>
        <translation>Journal des appels de service</translation>
    </message>
    <message>
        <source>3D内雕打标入口</source>
        <translation>Marquage par gravure interne 3D</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>程序已在运行，请使用已打开的窗口。</source>
        <translation>Le programme est déjà en cours d&apos;exécution. Utilisez la fenêtre déjà ouverte.</translation>
    </message>
    <message>
        <source>无法写入数据文件夹“%1”，程序无法启动。请检查该文件夹的权限和剩余空间。</source>
        <translation>Impossible d&apos;écrire dans le dossier de données « %1 » : le programme ne peut pas démarrer. Vérifiez les droits du dossier et l&apos;espace libre.</translation>
    </message>
</context>
<context>
    <name>ExtractOutlineFromColor</name>
    <message>
        <source>轮廓提取验证</source>
        <translation>Vérification de l&apos;extraction des contours</translation>
    </message>
    <message>
        <source>K-Means轮廓提取验证</source>
        <translation>Vérification de l&apos;extraction des contours K-Means</translation>
    </message>
    <message>
        <source>检测到 %1 个颜色聚类，共 %2 个轮廓，%3 个轮廓点</source>
        <translation>%1 groupes de couleurs détectés, %2 contours, %3 points de contour</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ProjectProgressWindow</name>
    <message>
        <source>正在打开工程</source>
        <translation>Ouverture du projet</translation>
    </message>
    <message>
        <source>正在取消打开工程</source>
        <translation>Annulation de l'ouverture</translation>
    </message>
    <message>
        <source>即将完成，无法取消</source>
        <translation>Presque terminé, plus d'annulation possible</translation>
    </message>
    <message>
        <source>正在保存工程</source>
        <translation>Enregistrement du projet</translation>
    </message>
</context>
</TS>
