<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
</context>
</TS>