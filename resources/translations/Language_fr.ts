<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
    <name>NqProcessBar</name>
    <message>
        <source>NqProcessBar</source>
        <translation>NqProcessBar</translation>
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
        <translation>Séparer l'objet</translation>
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
        <translation>Taille d'origine</translation>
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
        <translation>Configuration de l'appareil</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Réinitialisation d'usine</translation>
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
        <translation>Envoyer l'aperçu</translation>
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
</context>
</TS>