<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AiPathLoader</name>
    <message>
        <source>文件不存在: %1</source>
        <translation>ファイルが存在しません：%1</translation>
    </message>
    <message>
        <source>无法打开文件: %1</source>
        <translation>ファイルを開けません：%1</translation>
    </message>
    <message>
        <source>未能从文件中提取到矢量路径</source>
        <translation>ファイルからベクターパスを読み取れませんでした</translation>
    </message>
</context>
<context>
    <name>AiPsParser</name>
    <message>
        <source>路径过多: 超过 %1 条路径或 %2 个点</source>
        <translation>パスが多すぎます: %1 本または %2 点を超えています</translation>
    </message>
</context>
<context>
    <name>ApiConsts</name>
    <message>
        <source>登录成功</source>
        <translation>ログインに成功しました</translation>
    </message>
    <message>
        <source>注册成功</source>
        <translation>登録に成功しました</translation>
    </message>
    <message>
        <source>Token为空</source>
        <translation>トークンが空です</translation>
    </message>
    <message>
        <source>RSA公钥参数缺失</source>
        <translation>RSA公開鍵のパラメータがありません</translation>
    </message>
    <message>
        <source>查无记录</source>
        <translation>該当する記録がありません</translation>
    </message>
    <message>
        <source>订单创建失败，未返回订单ID</source>
        <translation>注文の作成に失敗しました：注文IDが返されませんでした</translation>
    </message>
    <message>
        <source>支付二维码链接无效</source>
        <translation>支払いQRコードのリンクが無効です</translation>
    </message>
    <message>
        <source>token验证失败</source>
        <translation>トークンの検証に失敗しました</translation>
    </message>
    <message>
        <source>RSA公钥未初始化</source>
        <translation>RSA公開鍵が初期化されていません</translation>
    </message>
    <message>
        <source>RSA公钥验证失败</source>
        <translation>RSA公開鍵の検証に失敗しました</translation>
    </message>
    <message>
        <source>参数缺失</source>
        <translation>パラメータがありません</translation>
    </message>
    <message>
        <source>订单ID缺失</source>
        <translation>注文IDがありません</translation>
    </message>
    <message>
        <source>分页参数不合法</source>
        <translation>ページングパラメータが無効です</translation>
    </message>
    <message>
        <source>时间格式错误</source>
        <translation>時刻の形式が正しくありません</translation>
    </message>
    <message>
        <source>支付金额格式非法</source>
        <translation>支払い金額の形式が無効です</translation>
    </message>
    <message>
        <source>未上传图片</source>
        <translation>画像がアップロードされていません</translation>
    </message>
    <message>
        <source>文件数据为空</source>
        <translation>ファイルデータが空です</translation>
    </message>
    <message>
        <source>未找到接口处理器</source>
        <translation>インターフェースのハンドラーが見つかりません</translation>
    </message>
</context>
<context>
    <name>BarCode</name>
    <message>
        <source>Zint library not found</source>
        <translation>Zintライブラリが見つかりません</translation>
    </message>
</context>
<context>
    <name>CodeCaption</name>
    <message>
        <source>The caption font %1 cannot be loaded: DejaVu Sans is used</source>
        <translation>キャプションフォント%1を読み込めません：DejaVu Sansを使用します</translation>
    </message>
    <message>
        <source>The caption SHX font %1 cannot be read: no caption</source>
        <translation>キャプションのSHXフォント%1を読み込めません：キャプションなし</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>The caption dot-matrix font %1 cannot be read: no caption</source>
        <translation>キャプションのドットマトリクスフォント%1を読み込めません：キャプションなし</translation>
    </message>
</context>
<context>
    <name>DataGeneration</name>
    <message>
        <source>有一点映射到的设备坐标不是有限的数值，请检查场校正参数</source>
        <translation>ある点がデバイス座標に変換されると有限の数値になりません。フィールド補正値を確認してください</translation>
    </message>
    <message>
        <source>坐标不是有限的数值</source>
        <translation>座標が有限の数値ではありません</translation>
    </message>
    <message>
        <source>位图分层的步进深度为负数（%1 脉冲），Z轴无法执行，请重新设置步进深度</source>
        <translation>ビットマップのレイヤーのステップ深さが負の値です（%1 パルス）。Z軸では実行できません。ステップ深さを設定し直してください</translation>
    </message>
    <message>
        <source>电机加速度（%1）为 %2 mm/s²，加减速距离 %3 mm 超出板卡坐标范围，无法加工</source>
        <translation>モーター加速度（%1）が %2 mm/s² です。加減速距離 %3 mm がボードの座標範囲を超えるため加工できません</translation>
    </message>
    <message>
        <source>位图分层的Z轴移动共 %1 脉冲，超出板卡可执行的范围，请减小步进深度或每层雕刻次数</source>
        <translation>ビットマップのレイヤーのZ軸移動が合計 %1 パルスで、ボードが実行できる範囲を超えています。ステップ深さまたはレイヤーごとの彫刻回数を減らしてください</translation>
    </message>
    <message>
        <source>位图分层的Z轴移动共 %1 脉冲，超出Z轴行程 %2 脉冲，请减小步进深度或每层雕刻次数</source>
        <translation>ビットマップのレイヤーのZ軸移動が合計 %1 パルスで、Z軸のストローク %2 パルスを超えています。ステップ深さまたはレイヤーごとの彫刻回数を減らしてください</translation>
    </message>
    <message>
        <source>生成加工数据时内存不足，加工已取消</source>
        <translation>加工データの生成中にメモリが不足したため、加工を中止しました</translation>
    </message>
    <message>
        <source>生成加工数据失败：%1</source>
        <translation>加工データの生成に失敗しました: %1</translation>
    </message>
    <message>
        <source>生成加工数据失败</source>
        <translation>加工データの生成に失敗しました</translation>
    </message>
    <message>
        <source>%1的分辨率(DPI)为 %2：点阵将有 %3 x %4 点，生成需要约 %5 MB内存，超出上限 %6 MB，无法加工，请降低分辨率或缩小图片</source>
        <translation>%1: 解像度（DPI）が %2 です。ドットグリッドは %3 x %4 ドットとなり、約 %5 MB のメモリが必要で上限 %6 MB を超えるため加工できません。解像度を下げるか画像を小さくしてください</translation>
    </message>
    <message>
        <source>%1的图片未能生成加工数据，无法加工</source>
        <translation>%1: 画像から加工データを生成できなかったため加工できません</translation>
    </message>
    <message>
        <source>%1在分辨率 %2 DPI 下的点阵未能生成，无法加工</source>
        <translation>%1: 解像度 %2 DPI ではドットグリッドを生成できなかったため加工できません</translation>
    </message>
</context>
<context>
    <name>DeviceLimits</name>
    <message>
        <source>闲置电流(%)</source>
        <translation>待機電流 (%)</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1为 %2，须大于 %3 且不超过 %4</source>
        <translation>%1 が %2 です（%3 より大きく %4 以下である必要があります）</translation>
    </message>
    <message>
        <source>%1为 %2，超出允许范围 %3 至 %4</source>
        <translation>%1 が %2 です（許容範囲 %3 から %4 の外）</translation>
    </message>
    <message>
        <source>%1为“%2”，不是数值</source>
        <translation>%1 が「%2」で、数値ではありません</translation>
    </message>
    <message>
        <source>喷码速度(mm/s)</source>
        <translation>コーディング速度(mm/s)</translation>
    </message>
    <message>
        <source>跳转速度(mm/s)</source>
        <translation>ジャンプ速度(mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>パワー(%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>周波数(kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>パルス幅(ns)</translation>
    </message>
    <message>
        <source>跳转延时(μs)</source>
        <translation>ジャンプ遅延(μs)</translation>
    </message>
    <message>
        <source>打点延时(μs)</source>
        <translation>ドット遅延(μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>コーナー遅延(μs)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>レーザーオン遅延(μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>レーザーオフ遅延(μs)</translation>
    </message>
    <message>
        <source>每转脉冲数</source>
        <translation>1回転あたりのパルス数</translation>
    </message>
    <message>
        <source>导程(mm)</source>
        <translation>リード (mm)</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>減速比</translation>
    </message>
    <message>
        <source>最小坐标(mm)</source>
        <translation>最小座標 (mm)</translation>
    </message>
    <message>
        <source>最大坐标(mm)</source>
        <translation>最大座標 (mm)</translation>
    </message>
    <message>
        <source>电机启动速度(mm/s)</source>
        <translation>モーター起動速度 (mm/s)</translation>
    </message>
    <message>
        <source>电机默认速度(mm/s)</source>
        <translation>モーター既定速度 (mm/s)</translation>
    </message>
    <message>
        <source>电机最大速度(mm/s)</source>
        <translation>モーター最大速度 (mm/s)</translation>
    </message>
    <message>
        <source>电机加速度(mm/s²)</source>
        <translation>モーター加速度 (mm/s²)</translation>
    </message>
    <message>
        <source>振镜默认速度(mm/s)</source>
        <translation>ガルバノ既定速度 (mm/s)</translation>
    </message>
    <message>
        <source>振镜最大速度(mm/s)</source>
        <translation>ガルバノ最大速度 (mm/s)</translation>
    </message>
    <message>
        <source>振镜加速度(mm/s²)</source>
        <translation>ガルバノ加速度 (mm/s²)</translation>
    </message>
    <message>
        <source>运行电流(%)</source>
        <translation>運転電流 (%)</translation>
    </message>
    <message>
        <source>电机运行延时(μs)</source>
        <translation>モーター運転遅延 (μs)</translation>
    </message>
    <message>
        <source>次原点（零点偏移）(mm)</source>
        <translation>第2原点（ゼロ点オフセット） (mm)</translation>
    </message>
    <message>
        <source>回零速度(mm/s)</source>
        <translation>原点復帰速度 (mm/s)</translation>
    </message>
    <message>
        <source>自动调节位置速度(mm/s)</source>
        <translation>自動位置調整速度 (mm/s)</translation>
    </message>
    <message>
        <source>手动调节位置速度(mm/s)</source>
        <translation>手動位置調整速度 (mm/s)</translation>
    </message>
    <message>
        <source>位置(mm)</source>
        <translation>位置 (mm)</translation>
    </message>
    <message>
        <source>启动速度(mm/s)</source>
        <translation>起動速度 (mm/s)</translation>
    </message>
    <message>
        <source>加速度(mm/s²)</source>
        <translation>加速度 (mm/s²)</translation>
    </message>
    <message>
        <source>回零启动速度(mm/s)</source>
        <translation>原点復帰起動速度 (mm/s)</translation>
    </message>
    <message>
        <source>回零加速度(mm/s²)</source>
        <translation>原点復帰加速度 (mm/s²)</translation>
    </message>
    <message>
        <source>回零超时(s)</source>
        <translation>原点復帰タイムアウト (s)</translation>
    </message>
    <message>
        <source>位置偏移(mm)</source>
        <translation>位置オフセット (mm)</translation>
    </message>
    <message>
        <source>Mo延时时间(ms)</source>
        <translation>MO遅延(ms)</translation>
    </message>
    <message>
        <source>功率锁存延时时间(μs)</source>
        <translation>パワーラッチ遅延(μs)</translation>
    </message>
    <message>
        <source>预电离频率</source>
        <translation>プレイオン化周波数</translation>
    </message>
    <message>
        <source>预电离功率</source>
        <translation>プレイオン化パワー</translation>
    </message>
    <message>
        <source>工作范围(mm)</source>
        <translation>作業範囲 (mm)</translation>
    </message>
    <message>
        <source>夹具直径(mm)</source>
        <translation>チャック径(mm)</translation>
    </message>
    <message>
        <source>厚度(mm)</source>
        <translation>厚さ (mm)</translation>
    </message>
    <message>
        <source>Z轴移动(mm)</source>
        <translation>Z軸の移動 (mm)</translation>
    </message>
</context>
<context>
    <name>Domain</name>
    <message>
        <source>当前文件：</source>
        <translation>現在のファイル：</translation>
    </message>
    <message>
        <source>当前文件: %1</source>
        <translation>現在のファイル：%1</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>读取模型文件时发生错误: %1</source>
        <translation>モデルファイルの読み込み中にエラーが発生しました：%1</translation>
    </message>
    <message>
        <source>打开3D模型文件</source>
        <translation>3Dモデルファイルを開く</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;所有文件 (*.*)</source>
        <translation>3Dモデルファイル (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>隐藏水晶框</source>
        <translation>クリスタル枠を非表示</translation>
    </message>
    <message>
        <source>显示水晶框</source>
        <translation>クリスタル枠を表示</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>ドメイン</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>视窗匹配</source>
        <translation>ビューに合わせる</translation>
    </message>
    <message>
        <source>视窗填充</source>
        <translation>ビューを満たす</translation>
    </message>
    <message>
        <source> 保存为</source>
        <translation> 名前を付けて保存</translation>
    </message>
    <message>
        <source>雕刻对象生成</source>
        <translation>彫刻オブジェクトを生成</translation>
    </message>
    <message>
        <source>径向灰度转换</source>
        <translation>放射状グレースケール変換</translation>
    </message>
    <message>
        <source>全局灰度转换</source>
        <translation>全体グレースケール変換</translation>
    </message>
    <message>
        <source>灰度转换取消</source>
        <translation>グレースケール変換を取り消し</translation>
    </message>
    <message>
        <source>纯色设置</source>
        <translation>単色を設定</translation>
    </message>
    <message>
        <source>取消纯色</source>
        <translation>単色を解除</translation>
    </message>
    <message>
        <source>定向预览</source>
        <translation>方向プレビュー</translation>
    </message>
    <message>
        <source>模型缩放</source>
        <translation>モデルのスケール</translation>
    </message>
    <message>
        <source>水晶框可视化</source>
        <translation>クリスタル枠の表示</translation>
    </message>
    <message>
        <source>浮雕数据生成</source>
        <translation>レリーフデータを生成</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>灰度转换</source>
        <translation>グレースケール変換</translation>
    </message>
    <message>
        <source>颜色设置</source>
        <translation>色設定</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>表示</translation>
    </message>
</context>
<context>
    <name>DrawSceneModule</name>
    <message>
        <source>删除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>結合</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>結合解除</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>統合</translation>
    </message>
    <message>
        <source>拆分</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>水平镜像</source>
        <translation>左右ミラー</translation>
    </message>
    <message>
        <source>垂直镜像</source>
        <translation>上下ミラー</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>トリミング</translation>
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
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>MDI</source>
        <translation>MDI</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has been modified.
Do you want to save your changes?</source>
        <translation>&apos;%1&apos;は変更されています。
変更を保存しますか？</translation>
    </message>
    <message>
        <source>The project was opened, but some of its files could not be read:
%1</source>
        <translation>プロジェクトを開きましたが、一部のファイルを読み込めませんでした：
%1</translation>
    </message>
    <message>
        <source>组内的“%1”元素：%2 个</source>
        <translation>グループ内の「%1」要素：%2 個</translation>
    </message>
    <message>
        <source>“%1”元素：%2 个</source>
        <translation>「%1」要素：%2 個</translation>
    </message>
    <message>
        <source>工程已打开，以下无法载入的内容已跳过：
%1</source>
        <translation>プロジェクトを開きました。読み込めなかった内容はスキップしました：
%1</translation>
    </message>
    <message>
        <source>其他元素：%1 个</source>
        <translation>その他の要素：%1 個</translation>
    </message>
    <message>
        <source>The project was saved without these files, which it did not hold when it was opened; their objects are kept as they were read:
%1</source>
        <translation>開いたときにプロジェクトに含まれていなかった次のファイルを除いて保存しました。これらのオブジェクトは読み込んだときのまま残ります:
%1</translation>
    </message>
</context>
<context>
    <name>Embosa</name>
    <message>
        <source>文件不存在：%1</source>
        <translation>ファイルが存在しません：%1</translation>
    </message>
    <message>
        <source>上传图片格式不支持：%1（仅支持 %2）</source>
        <translation>アップロードできない画像形式です：%1（対応形式：%2）</translation>
    </message>
    <message>
        <source>文件打开失败：%1，原因：%2</source>
        <translation>ファイルを開けません：%1、理由：%2</translation>
    </message>
    <message>
        <source>服务配置无效</source>
        <translation>サービス設定が無効です</translation>
    </message>
    <message>
        <source>响应超过大小上限</source>
        <translation>応答がサイズ上限を超えています</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>リクエストがタイムアウトしました</translation>
    </message>
    <message>
        <source>token失效，请重新登录</source>
        <translation>トークンの有効期限が切れました。再度ログインしてください</translation>
    </message>
    <message>
        <source>网络错误：</source>
        <translation>ネットワークエラー: </translation>
    </message>
    <message>
        <source>JSON解析失败: </source>
        <translation>JSONの解析に失敗しました: </translation>
    </message>
    <message>
        <source>响应不是JSON对象</source>
        <translation>応答がJSONオブジェクトではありません</translation>
    </message>
    <message>
        <source>服务端未返回错误信息，原始响应：</source>
        <translation>サーバーからエラーメッセージが返されませんでした。元の応答: </translation>
    </message>
    <message>
        <source>网络错误: </source>
        <translation>ネットワークエラー: </translation>
    </message>
</context>
<context>
    <name>EmbosaWrapper</name>
    <message>
        <source>鉴权模块未初始化或正在初始化中</source>
        <translation>認証モジュールが初期化されていないか、初期化中です</translation>
    </message>
    <message>
        <source>订单批量下载中断：%1</source>
        <translation>注文の一括ダウンロードが中断されました：%1</translation>
    </message>
    <message>
        <source>内部解析错误，请检查服务端响应内容解析器</source>
        <translation>内部解析エラー。サーバー応答のパーサーを確認してください</translation>
    </message>
    <message>
        <source>批量下载完成</source>
        <translation>一括ダウンロードが完了しました</translation>
    </message>
</context>
<context>
    <name>GraphicsBarcode</name>
    <message>
        <source>The barcode has no content</source>
        <translation>バーコードに内容がありません</translation>
    </message>
    <message>
        <source>The barcode cannot encode &quot;%1&quot; (%2): %3</source>
        <translation>バーコードで「%1」をエンコードできません（%2）：%3</translation>
    </message>
    <message>
        <source>no bars</source>
        <translation>バーなし</translation>
    </message>
    <message>
        <source>The barcode has no bars</source>
        <translation>バーコードにバーがありません</translation>
    </message>
</context>
<context>
    <name>GraphicsBaseShape</name>
    <message>
        <source>填充%1（间距 %2）无法生成填充线：所需线数超过一次加工可容纳的数量，或有点不是数值</source>
        <translation>塗りつぶし%1 (間隔 %2) のハッチングを生成できません: 必要な線の数が1回の加工に収まらないか、点が数値ではありません</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its array asks for %2 x %3 copies, more than %4.</source>
        <translation>%1要素を読み込めません：配列が%2 x %3個のコピーを要求しており、%4個を超えています。</translation>
    </message>
    <message>
        <source>lays %1 columns out past %2</source>
        <translation>%1列が%2を超えて配置されます</translation>
    </message>
    <message>
        <source>lays %1 rows out past %2</source>
        <translation>%1行が%2を超えて配置されます</translation>
    </message>
    <message>
        <source>is %1, outside %2 to %3</source>
        <translation>が%1で、%2～%3の範囲外です</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not a finite number</source>
        <translation>が「%1」で、有限の数値ではありません</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its frame transform maps the outline to coordinates that are not finite.</source>
        <translation>%1要素を読み込めません：枠の変換により輪郭が有限でない座標になります。</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its array of %2 x %3 copies of %4 points would hold %5 points, more than the %6 one element may hold (setting maxArrayPoints).</source>
        <translation>%1要素を読み込めません：%4点を%2 x %3個コピーする配列は%5点となり、1要素の上限%6点を超えます（設定 maxArrayPoints）。</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its array of %2 x %3 copies of %4 points needs more than the %5 points this open has left.</source>
        <translation>要素 %1 を読み込めません：%4 点の %2 x %3 個のコピーの配列は、この読み込みに残っている %5 点を超えます。</translation>
    </message>
</context>
<context>
    <name>GraphicsBezier</name>
    <message>
        <source>bezier</source>
        <translation>ベジェ</translation>
    </message>
</context>
<context>
    <name>GraphicsColorImgShape</name>
    <message>
        <source>colorNum 数值解析错误</source>
        <translation>colorNum：値を解析できません</translation>
    </message>
</context>
<context>
    <name>GraphicsImgShape</name>
    <message>
        <source>文件不存在</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>不是支持的图片格式</source>
        <translation>対応していない画像形式です</translation>
    </message>
    <message>
        <source>过大: %1 x %2 像素</source>
        <translation>大きすぎます: %1 x %2 ピクセル</translation>
    </message>
    <message>
        <source>损坏: %1</source>
        <translation>破損しています: %1</translation>
    </message>
    <message>
        <source>未载入: 本次打开的图片像素合计已达上限</source>
        <translation>未読み込み：この読み込みは画像ピクセルの上限に達しました</translation>
    </message>
</context>
<context>
    <name>GraphicsItem</name>
    <message>
        <source>The %1 element cannot be loaded: its attribute %2 %3.</source>
        <translation>%1要素を読み込めません：属性%2%3。</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: attribute %2 of its %3 block %4.</source>
        <translation>%1要素を読み込めません：%3ブロック%4の属性%2。</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not a finite number</source>
        <translation>が「%1」で、有限の数値ではありません</translation>
    </message>
    <message>
        <source>is %1, outside %2 to %3</source>
        <translation>が%1で、%2～%3の範囲外です</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not a layer from 0 to %2</source>
        <translation>が「%1」で、0～%2のレイヤーではありません</translation>
    </message>
</context>
<context>
    <name>GraphicsItemGroup</name>
    <message>
        <source>group</source>
        <translation>グループ</translation>
    </message>
</context>
<context>
    <name>GraphicsLineItem</name>
    <message>
        <source>line</source>
        <translation>線</translation>
    </message>
</context>
<context>
    <name>GraphicsPLTShape</name>
    <message>
        <source>文件中没有可绘制的图形: %1</source>
        <translation>ファイルに描画できる図形がありません: %1</translation>
    </message>
    <message>
        <source>Cannot read the plot file %1: %2</source>
        <translation>プロットファイル%1を読み込めません：%2</translation>
    </message>
    <message>
        <source>The plot file %1 draws nothing</source>
        <translation>プロットファイル%1には描画内容がありません</translation>
    </message>
    <message>
        <source>Unknown vector file type: %1</source>
        <translation>不明なベクターファイルの種類：%1</translation>
    </message>
    <message>
        <source>The vector file %1 is missing from the project</source>
        <translation>ベクターファイル%1がプロジェクトにありません</translation>
    </message>
    <message>
        <source>The vector file %1 does not exist</source>
        <translation>ベクターファイル%1が存在しません</translation>
    </message>
    <message>
        <source>Cannot read the vector file %1: %2</source>
        <translation>ベクターファイル%1を読み込めません：%2</translation>
    </message>
</context>
<context>
    <name>GraphicsPolygonItem</name>
    <message>
        <source>polygon</source>
        <translation>多角形</translation>
    </message>
</context>
<context>
    <name>GraphicsQRcode</name>
    <message>
        <source>The code has no content</source>
        <translation>コードに内容がありません</translation>
    </message>
    <message>
        <source>The code has no modules to draw</source>
        <translation>コードに描画するモジュールがありません</translation>
    </message>
</context>
<context>
    <name>GraphicsRectItem</name>
    <message>
        <source>rectangle</source>
        <translation>矩形</translation>
    </message>
</context>
<context>
    <name>GraphicsShapeEllipseItem</name>
    <message>
        <source>ellipse</source>
        <translation>楕円</translation>
    </message>
</context>
<context>
    <name>GraphicsShapeRectItem</name>
    <message>
        <source>rectangle</source>
        <translation>矩形</translation>
    </message>
</context>
<context>
    <name>GraphicsTextItem</name>
    <message>
        <source>The SHX font %1 cannot be read: the text draws nothing</source>
        <translation>SHXフォント%1を読み込めません：テキストは描画されません</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>The dot-matrix font %1 names no known kind (HZK, ASC, 57DOT): the text draws nothing</source>
        <translation>ドットマトリクスフォント%1は既知の種類（HZK、ASC、57DOT）を示していません：テキストは描画されません</translation>
    </message>
    <message>
        <source>The dot-matrix font %1 cannot be read: the text draws nothing</source>
        <translation>ドットマトリクスフォント%1を読み込めません：テキストは描画されません</translation>
    </message>
    <message>
        <source>The TrueType font %1 cannot be read: the default family is used</source>
        <translation>TrueTypeフォント%1を読み込めません：既定のフォントファミリーを使用します</translation>
    </message>
    <message>
        <source>The text needs more strokes than a text may hold in this font: the characters past the limit are not drawn</source>
        <translation>このフォントでは文字列のストロークが上限を超えています：上限を超えた文字は描画されません</translation>
    </message>
    <message>
        <source>The text is longer than %1 characters: only its first %1 are drawn</source>
        <translation>テキストが%1文字を超えています：最初の%1文字のみ描画されます</translation>
    </message>
    <message>
        <source>本次打开的 SHX 笔画数已达上限：此文字只绘出了一部分</source>
        <translation>この読み込みは SHX ストロークの上限に達しました：このテキストは一部だけ描画されます</translation>
    </message>
    <message>
        <source>本次打开的文字轮廓点数已达上限：此文字已保留，但未绘出</source>
        <translation>この読み込みは文字の輪郭点の上限に達しました：このテキストは保持されますが、描画されません</translation>
    </message>
</context>
<context>
    <name>Gravcore</name>
    <message>
        <source>不支持的图纸文件类型: %1</source>
        <translation>未対応の図面ファイル形式：%1</translation>
    </message>
    <message>
        <source>图纸文件不存在: %1</source>
        <translation>図面ファイルが存在しません：%1</translation>
    </message>
    <message>
        <source>另一个图纸正在导入</source>
        <translation>別の図面をインポート中です</translation>
    </message>
    <message>
        <source>工程正在打开，打开完成后才能生成加工数据</source>
        <translation>プロジェクトを開いています。開き終わってから加工データを生成できます</translation>
    </message>
    <message>
        <source>工程正在打开，打开完成后才能导入文件</source>
        <translation>プロジェクトを開いています。開き終わってからファイルをインポートできます</translation>
    </message>
    <message>
        <source>文件正在导入，导入完成后才能打开工程</source>
        <translation>ファイルをインポート中です。インポートが終わってからプロジェクトを開けます</translation>
    </message>
</context>
<context>
    <name>HpglReader</name>
    <message>
        <source>Command %1 of the plot file (&quot;%2&quot;) reaches beyond %3 plotter units.</source>
        <translation>プロットファイルのコマンド%1（&quot;%2&quot;）が%3プロッター単位を超えています。</translation>
    </message>
</context>
<context>
    <name>ImageElementXml</name>
    <message>
        <source>点坐标解析错误</source>
        <translation>点の座標を解析できません</translation>
    </message>
</context>
<context>
    <name>JobGate</name>
    <message>
        <source>直线</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>長方形</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>角丸長方形</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>曲線</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>多角形</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>ポリライン</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QRコード</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>ビットマップ</translation>
    </message>
    <message>
        <source>彩色图片</source>
        <translation>カラー画像</translation>
    </message>
    <message>
        <source>3D模型</source>
        <translation>3Dモデル</translation>
    </message>
    <message>
        <source>DXF图形</source>
        <translation>DXF図形</translation>
    </message>
    <message>
        <source>矢量路径</source>
        <translation>ベクターパス</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>%1的%2为%3，超出允许范围 %4 至 %5，无法加工</source>
        <translation>%1: %2 が %3 です。許容範囲（%4 から %5）外のため加工できません</translation>
    </message>
    <message>
        <source>%1的%2为%3，须大于 0 且不超过 %4，无法加工</source>
        <translation>%1: %2 が %3 です。0 より大きく %4 以下である必要があるため加工できません</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>速度(mm/s)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>周波数(kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>パルス幅(ns)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>出力(%)</translation>
    </message>
    <message>
        <source>最小功率(%)</source>
        <translation>最小出力(%)</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>最大出力(%)</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>加工回数</translation>
    </message>
    <message>
        <source>打点延时(μs)</source>
        <translation>ドット遅延(μs)</translation>
    </message>
    <message>
        <source>电机速度(mm/s)</source>
        <translation>モーター速度(mm/s)</translation>
    </message>
    <message>
        <source>填充%1的%2</source>
        <translation>塗りつぶし%1の%2</translation>
    </message>
    <message>
        <source>分辨率(DPI)</source>
        <translation>解像度(DPI)</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>層ごとの彫刻回数</translation>
    </message>
    <message>
        <source>步进深度(脉冲)</source>
        <translation>ステップ深さ(パルス)</translation>
    </message>
    <message>
        <source>%1的Z轴步进为 %2 脉冲，超出板卡可执行的范围（0 至 %3 脉冲），无法加工</source>
        <translation>%1: Z軸のステップ %2 パルスはボードが実行できる範囲（0 から %3 パルス）外のため加工できません</translation>
    </message>
    <message>
        <source>%1的Z轴移动共 %2 脉冲，超出板卡可执行的范围（0 至 %3 脉冲），无法加工</source>
        <translation>%1: Z軸の移動は合計 %2 パルスで、ボードが実行できる範囲（0 から %3 パルス）外のため加工できません</translation>
    </message>
    <message>
        <source>%1的Z轴移动共 %2 脉冲，超出Z轴行程 %3 脉冲，无法加工</source>
        <translation>%1: Z軸の移動は合計 %2 パルスで、Z軸のストローク %3 パルスを超えるため加工できません</translation>
    </message>
    <message>
        <source>%1，位于 %2, %3 mm</source>
        <translation>%1、位置 %2, %3 mm</translation>
    </message>
    <message>
        <source>对象（%1）</source>
        <translation>オブジェクト（%1）</translation>
    </message>
    <message>
        <source>第%1个对象（%2）</source>
        <translation>%1 番目のオブジェクト（%2）</translation>
    </message>
    <message>
        <source>加工盘数为 %1，超出允许范围 1 至 %2，无法加工</source>
        <translation>プレート数 %1 は許容範囲（1 から %2）外のため加工できません</translation>
    </message>
    <message>
        <source>夹具直径为 %1 mm，不是有效的直径，无法加工</source>
        <translation>チャック径 %1 mm は有効な直径ではないため加工できません</translation>
    </message>
    <message>
        <source>标刻次数为 %1，超出允许范围 0 至 %2，无法加工</source>
        <translation>マーキング回数 %1 は許容範囲（0 から %2）外のため加工できません</translation>
    </message>
    <message>
        <source>%1生成的数据共 %2 字节，超出板卡一次可接收的 %3 字节，请减少每层雕刻次数或图片尺寸</source>
        <translation>%1 のデータは %2 バイトで、ボードが一度に受け取れる %3 バイトを超えています。層ごとの彫刻回数または画像サイズを減らしてください</translation>
    </message>
    <message>
        <source>%1为%2，超出允许范围 %3 至 %4</source>
        <translation>%1 が %2 です（許容範囲 %3 から %4 の外）</translation>
    </message>
    <message>
        <source>%1为%2，须大于 0 且不超过 %3</source>
        <translation>%1 が %2 です（0 より大きく %3 以下である必要があります）</translation>
    </message>
    <message>
        <source>%1为%2，按设备参数$CF07=%3编码后超出允许范围（须大于 0 且不超过 %4）</source>
        <translation>%1 が %2 です。デバイスパラメータ $CF07=%3 で符号化すると許容範囲外になります（0 より大きく %4 以下）</translation>
    </message>
    <message>
        <source>%1的%2，无法加工</source>
        <translation>%1: %2。加工できません</translation>
    </message>
    <message>
        <source>；</source>
        <translation>、</translation>
    </message>
    <message>
        <source>Z轴步进为 %1 脉冲，超出板卡可执行的范围（0 至 %2 脉冲）</source>
        <translation>Z軸のステップ %1 パルスはボードが実行できる範囲（0 から %2 パルス）外です</translation>
    </message>
    <message>
        <source>Z轴移动共 %1 脉冲，超出板卡可执行的范围（0 至 %2 脉冲）</source>
        <translation>Z軸の移動は合計 %1 パルスで、ボードが実行できる範囲（0 から %2 パルス）外です</translation>
    </message>
    <message>
        <source>Z轴移动共 %1 脉冲，超出Z轴行程 %2 脉冲</source>
        <translation>Z軸の移動は合計 %1 パルスで、Z軸のストローク %2 パルスを超えています</translation>
    </message>
    <message>
        <source>设备参数%1，无法加工</source>
        <translation>ボードのパラメータ %1。加工できません</translation>
    </message>
    <message>
        <source>另有 %1 个对象的数值也超出允许范围</source>
        <translation>ほかに %1 個のオブジェクトにも範囲外の値があります</translation>
    </message>
    <message>
        <source>延时(ms)</source>
        <translation>遅延 (ms)</translation>
    </message>
</context>
<context>
    <name>LoadBudget</name>
    <message>
        <source>%1 个文字未绘出：文字轮廓点数合计超过 %2</source>
        <translation>%1 個のテキストが未描画：輪郭点が合計 %2 を超えました</translation>
    </message>
    <message>
        <source>%1 个 SHX 文字未绘出或只绘出一部分：笔画合计超过 %2</source>
        <translation>%1 個の SHX テキストが未描画または一部のみ描画：ストロークが合計 %2 を超えました</translation>
    </message>
    <message>
        <source>%1 张图片未载入：图片像素合计超过 %2</source>
        <translation>%1 枚の画像が未読み込み：ピクセルが合計 %2 を超えました</translation>
    </message>
    <message>
        <source>%1 个图形未载入轮廓：图纸、矢量文件、阵列和轮廓的点数合计超过 %2</source>
        <translation>%1 個の図形を輪郭なしで読み込みました：図面・ベクターファイル・配列・輪郭の点数が合計 %2 を超えています</translation>
    </message>
    <message>
        <source>以下内容超出了一次打开或导入的上限，已保留设置但未载入内容：
%1</source>
        <translation>以下は 1 回の読み込みまたはインポートの上限を超えました。設定は保持されますが、内容は読み込まれません：
%1</translation>
    </message>
</context>
<context>
    <name>ModelAlgoManager</name>
    <message>
        <source>点云模型不支持轮廓提取</source>
        <translation>点群モデルは輪郭抽出に対応していません</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>メモリ不足</translation>
    </message>
    <message>
        <source>采样点数超出上限</source>
        <translation>サンプリング点数が上限を超えています</translation>
    </message>
    <message>
        <source>开始提取: 1 / 4</source>
        <translation>抽出開始: 1 / 4</translation>
    </message>
    <message>
        <source>提取进度: 2 / 4</source>
        <translation>抽出進捗: 2 / 4</translation>
    </message>
    <message>
        <source>提取进度: 3 / 4</source>
        <translation>抽出進捗: 3 / 4</translation>
    </message>
    <message>
        <source>提取进度: 4 / 4</source>
        <translation>抽出進捗: 4 / 4</translation>
    </message>
    <message>
        <source>任务已取消</source>
        <translation>タスクがキャンセルされました</translation>
    </message>
    <message>
        <source>分析模型色彩主成分...</source>
        <translation>モデルの主要色を分析中...</translation>
    </message>
    <message>
        <source>自适应采样...</source>
        <translation>適応サンプリング中...</translation>
    </message>
    <message>
        <source>提取进度</source>
        <translation>抽出進捗</translation>
    </message>
    <message>
        <source>路径生成进度</source>
        <translation>パス生成進捗</translation>
    </message>
</context>
<context>
    <name>ModelColorPalette</name>
    <message>
        <source>模型调色板</source>
        <translation>モデルパレット</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ModelFileLoader</name>
    <message>
        <source>Assimp加载失败: %1</source>
        <translation>Assimpの読み込みに失敗しました：%1</translation>
    </message>
    <message>
        <source>Assimp加载失败: model too large (more than %1 vertices or %2 indices)</source>
        <translation>Assimpの読み込みに失敗しました：モデルが大きすぎます（頂点%1個またはインデックス%2個を超えています）</translation>
    </message>
</context>
<context>
    <name>ModelRTSTranformationDialog</name>
    <message>
        <source>模型刚体变换</source>
        <translation>モデルの剛体変換</translation>
    </message>
    <message>
        <source>缩放X</source>
        <translation>スケールX</translation>
    </message>
    <message>
        <source>缩放Y</source>
        <translation>スケールY</translation>
    </message>
    <message>
        <source>缩放Z</source>
        <translation>スケールZ</translation>
    </message>
    <message>
        <source>平移X</source>
        <translation>移動X</translation>
    </message>
    <message>
        <source>平移Y</source>
        <translation>移動Y</translation>
    </message>
    <message>
        <source>平移Z</source>
        <translation>移動Z</translation>
    </message>
    <message>
        <source>旋转X</source>
        <translation>回転X</translation>
    </message>
    <message>
        <source>旋转Y</source>
        <translation>回転Y</translation>
    </message>
    <message>
        <source>旋转Z</source>
        <translation>回転Z</translation>
    </message>
    <message>
        <source>尺寸X</source>
        <translation>サイズX</translation>
    </message>
    <message>
        <source>尺寸Y</source>
        <translation>サイズY</translation>
    </message>
    <message>
        <source>尺寸Z</source>
        <translation>サイズZ</translation>
    </message>
</context>
<context>
    <name>MoveShapeCommand</name>
    <message>
        <source>移动</source>
        <translation>移動</translation>
    </message>
</context>
<context>
    <name>PictureFileCheck</name>
    <message>
        <source>损坏: 数据块 %1 超出文件末尾</source>
        <translation>破損しています: チャンク %1 がファイルの終端を越えています</translation>
    </message>
    <message>
        <source>过大: 附加数据块 %1 有 %2 字节</source>
        <translation>大きすぎます: 補助チャンク %1 は %2 バイトあります</translation>
    </message>
    <message>
        <source>过大: 附加数据块 %1 解压后超过 %2 字节</source>
        <translation>大きすぎます: 補助チャンク %1 は展開すると %2 バイトを超えます</translation>
    </message>
    <message>
        <source>损坏: 数据块过多</source>
        <translation>破損しています: チャンクが多すぎます</translation>
    </message>
    <message>
        <source>过大: 附加数据块合计超过 %1 字节</source>
        <translation>大きすぎます：補助チャンクの合計が %1 バイトを超えています</translation>
    </message>
    <message>
        <source>过大: 附加数据块合计解压后超过 %1 字节</source>
        <translation>大きすぎます：補助チャンクの展開後の合計が %1 バイトを超えています</translation>
    </message>
</context>
<context>
    <name>PreviewDirectionSelector</name>
    <message>
        <source>定向90°旋转预览</source>
        <translation>90°単位でプレビュー</translation>
    </message>
    <message>
        <source>记录当前为最近</source>
        <translation>現在の状態を直近として記録</translation>
    </message>
    <message>
        <source>恢复到原始</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>恢复到最近</source>
        <translation>直近に戻す</translation>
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
        <translation>トリミング</translation>
    </message>
    <message>
        <source>Error-correction level %1 does not exist</source>
        <translation>誤り訂正レベル%1は存在しません</translation>
    </message>
    <message>
        <source>QR version %1 does not exist</source>
        <translation>QRバージョン%1は存在しません</translation>
    </message>
    <message>
        <source>The data does not fit a %1 code at level %2</source>
        <translation>データがレベル%2の%1コードに収まりません</translation>
    </message>
    <message>
        <source>GS1 data must be written as (AI)value: &quot;%1&quot;</source>
        <translation>GS1データは(AI)値の形式で記述してください：「%1」</translation>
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
        <translation>タスクがキャンセルされました</translation>
    </message>
    <message>
        <source>路径生成进度</source>
        <translation>パス生成進捗</translation>
    </message>
    <message>
        <source>生成完毕</source>
        <translation>生成完了</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>メモリ不足</translation>
    </message>
</context>
<context>
    <name>SVGModel</name>
    <message>
        <source>点数过多: 超过 %1 个点</source>
        <translation>点が多すぎます: %1 点を超えています</translation>
    </message>
</context>
<context>
    <name>SetItemArrayParamCommand</name>
    <message>
        <source>设置阵列参数</source>
        <translation>配列パラメータの設定</translation>
    </message>
</context>
<context>
    <name>SlicingSettingsDialog</name>
    <message>
        <source>轮廓提取参数设置</source>
        <translation>輪郭抽出の設定</translation>
    </message>
    <message>
        <source>切片法向量X</source>
        <translation>スライス法線X</translation>
    </message>
    <message>
        <source>切片法向量Y</source>
        <translation>スライス法線Y</translation>
    </message>
    <message>
        <source>切片法向量Z</source>
        <translation>スライス法線Z</translation>
    </message>
    <message>
        <source>层间距</source>
        <translation>レイヤー間隔</translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation>等比スケール</translation>
    </message>
    <message>
        <source>抖动系数</source>
        <translation>ディザ係数</translation>
    </message>
    <message>
        <source>层合并阈值</source>
        <translation>レイヤー統合しきい値</translation>
    </message>
    <message>
        <source>0.1~0.0001</source>
        <translation>0.1~0.0001</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5，可增强平行于切片面片的采样效果，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5。スライスに平行な面のサンプリングを改善します。テクスチャ付きモデル（obj、glbなど）のみ&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01，合并相邻稀疏层，减少标刻层数，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01。隣接する疎なレイヤーを統合し、マーキングするレイヤー数を減らします。テクスチャ付きモデル（obj、glbなど）のみ&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SnapShotSettingDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>分辨率(宽×高)</source>
        <translation>解像度（幅×高さ）</translation>
    </message>
    <message>
        <source> ×</source>
        <translation> ×</translation>
    </message>
    <message>
        <source>     保存格式</source>
        <translation>     形式</translation>
    </message>
</context>
<context>
    <name>dx_iface</name>
    <message>
        <source>不支持DWG文件，请另存为DXF</source>
        <translation>DWGファイルには対応していません。図面をDXFとして保存してください</translation>
    </message>
    <message>
        <source>不支持的图纸文件类型: %1</source>
        <translation>未対応の図面ファイル形式：%1</translation>
    </message>
    <message>
        <source>无法读取DXF文件 %1: %2</source>
        <translation>DXFファイル%1を読み込めません：%2</translation>
    </message>
    <message>
        <source>DXF文件不存在: %1</source>
        <translation>DXFファイルが存在しません：%1</translation>
    </message>
    <message>
        <source>DXF文件为空: %1</source>
        <translation>DXFファイルが空です：%1</translation>
    </message>
    <message>
        <source>二进制DXF文件已损坏（第%1字节）</source>
        <translation>バイナリDXFファイルが破損しています（%1バイト目）</translation>
    </message>
    <message>
        <source>无法读取DXF文件 %1</source>
        <translation>DXFファイル%1を読み込めません</translation>
    </message>
    <message>
        <source>DXF文件为空</source>
        <translation>DXFファイルが空です</translation>
    </message>
    <message>
        <source>无法读取DXF数据</source>
        <translation>DXFデータを読み込めません</translation>
    </message>
    <message>
        <source>图纸超过%1个点，其余部分未绘制</source>
        <translation>図面の点数が%1を超えるため、残りは描画されませんでした</translation>
    </message>
    <message>
        <source>%1个图元的数据无效，未绘制</source>
        <translation>%1個のエンティティのデータが無効なため、描画されませんでした</translation>
    </message>
    <message>
        <source>%1个端点过于密集，未连接</source>
        <translation>%1個の端点が近すぎるため、接続されませんでした</translation>
    </message>
    <message>
        <source>图纸中没有可绘制的图形: %1</source>
        <translation>図面に描画できる内容がありません：%1</translation>
    </message>
</context>
</TS>
