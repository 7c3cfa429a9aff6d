<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>MarkSettingsWidget</name>
    <message>
        <source>暂停</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>再開</translation>
    </message>
</context>
<context>
    <name>MarkTipDialog</name>
    <message>
        <source>提示</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>打标</source>
        <translation>マーキング</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>预估时间：</source>
        <translation>予想時間：</translation>
    </message>
    <message>
        <source>计时时间：</source>
        <translation>経過時間：</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>一括マーキング</translation>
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
        <translation>コンベア移動中...</translation>
    </message>
    <message>
        <source>StelvinWidget</source>
        <translation>StelvinWidget</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>添加对象</source>
        <translation>オブジェクト追加</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>グループ化</translation>
    </message>
    <message>
        <source>分离群组</source>
        <translation>グループ解除</translation>
    </message>
    <message>
        <source>组合对象</source>
        <translation>オブジェクト結合</translation>
    </message>
    <message>
        <source>分离对象</source>
        <translation>オブジェクト分離</translation>
    </message>
    <message>
        <source>矩阵</source>
        <translation>配列</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation>整列</translation>
    </message>
    <message>
        <source>线</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>折れ線</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>曲線</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>円</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>角丸矩形</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>多角形</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>固定テキスト</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>ビットマップ</translation>
    </message>
    <message>
        <source>矢量图</source>
        <translation>ベクター画像</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>2次元コード</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>原始大小</source>
        <translation>原寸</translation>
    </message>
    <message>
        <source>显示标尺</source>
        <translation>定規を表示</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>グリッドを表示</translation>
    </message>
    <message>
        <source>显示辅助线</source>
        <translation>補助線を表示</translation>
    </message>
    <message>
        <source>矫正</source>
        <translation>補正</translation>
    </message>
    <message>
        <source>激光器</source>
        <translation>レーザー</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>网络通讯</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>串口通信</source>
        <translation>シリアルポート</translation>
    </message>
    <message>
        <source>喷码参数</source>
        <translation>コーディングパラメータ</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>システム設定</translation>
    </message>
    <message>
        <source>升级固件</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>设备配置</source>
        <translation>デバイス構成</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>工場出荷時設定</translation>
    </message>
    <message>
        <source>材料测试</source>
        <translation>材料テスト</translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation>ログのエクスポート</translation>
    </message>
    <message>
        <source>矫正偏移</source>
        <translation>オフセット補正</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中国語</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>葡萄牙</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>西班牙</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>标刻设置</source>
        <translation>マーキング</translation>
    </message>
    <message>
        <source>对象列表</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>材料库</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>发送预览数据</source>
        <translation>プレビュー送信</translation>
    </message>
    <message>
        <source>预览(F1)</source>
        <translation>プレビュー(F1)</translation>
    </message>
    <message>
        <source>生成加工数据</source>
        <translation>加工データ生成</translation>
    </message>
    <message>
        <source>开始加工(F2)</source>
        <translation>加工開始(F2)</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>没有对象被选取</source>
        <translation>オブジェクト未選択</translation>
    </message>
    <message>
        <source>坐标</source>
        <translation>座標</translation>
    </message>
    <message>
        <source>网格:关</source>
        <translation>グリッド: オフ</translation>
    </message>
    <message>
        <source>辅助线:关</source>
        <translation>補助線: オフ</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>对象被选取</source>
        <translation>オブジェクト選択中</translation>
    </message>
    <message>
        <source>坐标: (%1, %2)</source>
        <translation>座標: (%1, %2)</translation>
    </message>
    <message>
        <source>网格: 开</source>
        <translation>グリッド: オン</translation>
    </message>
    <message>
        <source>网格: 关</source>
        <translation>グリッド: オフ</translation>
    </message>
    <message>
        <source>辅助线: 开</source>
        <translation>補助線: オン</translation>
    </message>
    <message>
        <source>辅助线: 关</source>
        <translation>補助線: オフ</translation>
    </message>
    <message>
        <source>矫正偏移设置</source>
        <translation>オフセット補正設定</translation>
    </message>
    <message>
        <source>毫米 (mm)</source>
        <translation>ミリ (mm)</translation>
    </message>
    <message>
        <source>像素 (px)</source>
        <translation>ピクセル (px)</translation>
    </message>
    <message>
        <source>X 方向偏移:</source>
        <translation>X方向オフセット:</translation>
    </message>
    <message>
        <source>Y 方向偏移:</source>
        <translation>Y方向オフセット:</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>単位:</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>语言切换</source>
        <translation>言語切替</translation>
    </message>
    <message>
        <source>确定要切换到 %1 吗？
应用将在重启后使用新语言。</source>
        <translation>%1 に切り替えますか？
再起動後に新しい言語が使用されます。</translation>
    </message>
    <message>
        <source>是</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>否</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>重启应用</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>语言设置已保存。请重启应用使更改生效。</source>
        <translation>言語を保存しました。変更を反映するには再起動してください。</translation>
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
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>无法读取工程</source>
        <translation>プロジェクトを読み込めません</translation>
    </message>
</context>
<context>
    <name>MaterialDepotWidget</name>
    <message>
        <source>材料库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消加载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>管理库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从层
新建</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对象参数导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材料名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>厚度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无厚度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>毫米</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>描述</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加载库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将库另存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>合并库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存更改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前有未保存的更改，是否保存为库文件？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库加载失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库加载失败: %1
是否取消链接该库？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消链接库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>默认项无法重命名！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件缺失，无法重命名！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称不能为空！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不能使用该名称！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称已存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该名称已存在，是否覆盖其内容？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>否</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作失败！请检查文件是否被占用。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件重命名失败！请检查文件是否被占用。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前未选中任何库！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认移除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消加载的库不再由任何设备使用。
您要将其从列表中移除吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择的文件不存在！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保存到库文件：
%1

可能原因：文件被占用或无写入权限。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未命名库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前库中有未保存的内容，是否先保存？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先加载一个有效的库作为基准！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择要合并的库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库合并成功，并已自动加载！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先选择一个描述项！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请补全内容：材料名称不能为空！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请补全内容：标题不能为空！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请补全内容：描述不能为空！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该配置已存在，无需重复添加！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行删除！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定要删除该描述项吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择具体的描述项进行导入！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该配置项没有可分配的参数！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先选中视图中的一个对象！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先选择材料库中的一个描述项！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行参数导入！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对象参数已成功导入到当前选中项！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库文件过大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库文件无法读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不是材料库文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>库文件条目数量异常</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MergeDepotWidget</name>
    <message>
        <source>合并库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>如果是相同的名称：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将我的设置替换为新设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保留原位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名新位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重命名原位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存合并后的库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>