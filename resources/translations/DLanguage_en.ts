<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AiPathLoader</name>
    <message>
        <source>文件不存在: %1</source>
        <translation>The file does not exist: %1</translation>
    </message>
    <message>
        <source>无法打开文件: %1</source>
        <translation>Cannot open the file: %1</translation>
    </message>
    <message>
        <source>未能从文件中提取到矢量路径</source>
        <translation>No vector paths could be read from the file</translation>
    </message>
</context>
<context>
    <name>AiPsParser</name>
    <message>
        <source>路径过多: 超过 %1 条路径或 %2 个点</source>
        <translation>Too many paths: more than %1 paths or %2 points</translation>
    </message>
</context>
<context>
    <name>ApiConsts</name>
    <message>
        <source>登录成功</source>
        <translation>Login successful</translation>
    </message>
    <message>
        <source>注册成功</source>
        <translation>Registration successful</translation>
    </message>
    <message>
        <source>Token为空</source>
        <translation>Token is empty</translation>
    </message>
    <message>
        <source>RSA公钥参数缺失</source>
        <translation>RSA public key parameters missing</translation>
    </message>
    <message>
        <source>查无记录</source>
        <translation>No record found</translation>
    </message>
    <message>
        <source>订单创建失败，未返回订单ID</source>
        <translation>Order creation failed: no order ID returned</translation>
    </message>
    <message>
        <source>支付二维码链接无效</source>
        <translation>Invalid payment QR code link</translation>
    </message>
    <message>
        <source>token验证失败</source>
        <translation>Token verification failed</translation>
    </message>
    <message>
        <source>RSA公钥未初始化</source>
        <translation>RSA public key not initialised</translation>
    </message>
    <message>
        <source>RSA公钥验证失败</source>
        <translation>RSA public key verification failed</translation>
    </message>
    <message>
        <source>参数缺失</source>
        <translation>Parameter missing</translation>
    </message>
    <message>
        <source>订单ID缺失</source>
        <translation>Order ID missing</translation>
    </message>
    <message>
        <source>分页参数不合法</source>
        <translation>Invalid paging parameters</translation>
    </message>
    <message>
        <source>时间格式错误</source>
        <translation>Wrong time format</translation>
    </message>
    <message>
        <source>支付金额格式非法</source>
        <translation>Invalid payment amount format</translation>
    </message>
    <message>
        <source>未上传图片</source>
        <translation>No image uploaded</translation>
    </message>
    <message>
        <source>文件数据为空</source>
        <translation>File data is empty</translation>
    </message>
    <message>
        <source>未找到接口处理器</source>
        <translation>No handler found for the interface</translation>
    </message>
</context>
<context>
    <name>BarCode</name>
    <message>
        <source>Zint library not found</source>
        <translation>Zint library not found</translation>
    </message>
</context>
<context>
    <name>CodeCaption</name>
    <message>
        <source>The caption font %1 cannot be loaded: DejaVu Sans is used</source>
        <translation>The caption font %1 cannot be loaded: DejaVu Sans is used</translation>
    </message>
    <message>
        <source>The caption SHX font %1 cannot be read: no caption</source>
        <translation>The caption SHX font %1 cannot be read: no caption</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>The caption dot-matrix font %1 cannot be read: no caption</source>
        <translation>The caption dot-matrix font %1 cannot be read: no caption</translation>
    </message>
</context>
<context>
    <name>DataGeneration</name>
    <message>
        <source>有一点映射到的设备坐标不是有限的数值，请检查场校正参数</source>
        <translation>A point maps to a device coordinate that is not a finite number; check the field correction values</translation>
    </message>
    <message>
        <source>坐标不是有限的数值</source>
        <translation>a coordinate is not a finite number</translation>
    </message>
    <message>
        <source>位图分层的步进深度为负数（%1 脉冲），Z轴无法执行，请重新设置步进深度</source>
        <translation>The layering step depth of the bitmap is negative (%1 pulses); the Z axis cannot run it. Set the step depth again</translation>
    </message>
    <message>
        <source>电机加速度（%1）为 %2 mm/s²，加减速距离 %3 mm 超出板卡坐标范围，无法加工</source>
        <translation>The motor acceleration (%1) is %2 mm/s²; the ramp distance of %3 mm is beyond the board&apos;s coordinate range, the job cannot be run</translation>
    </message>
    <message>
        <source>位图分层的Z轴移动共 %1 脉冲，超出板卡可执行的范围，请减小步进深度或每层雕刻次数</source>
        <translation>The Z moves of the bitmap layers add up to %1 pulses, more than the board can run. Reduce the step depth or the passes per layer</translation>
    </message>
    <message>
        <source>位图分层的Z轴移动共 %1 脉冲，超出Z轴行程 %2 脉冲，请减小步进深度或每层雕刻次数</source>
        <translation>The Z moves of the bitmap layers add up to %1 pulses, beyond the Z-axis travel of %2 pulses. Reduce the step depth or the passes per layer</translation>
    </message>
    <message>
        <source>生成加工数据时内存不足，加工已取消</source>
        <translation>Memory ran out while generating the job data; the job was cancelled</translation>
    </message>
    <message>
        <source>生成加工数据失败：%1</source>
        <translation>Generating the job data failed: %1</translation>
    </message>
    <message>
        <source>生成加工数据失败</source>
        <translation>Generating the job data failed</translation>
    </message>
    <message>
        <source>%1的分辨率(DPI)为 %2：点阵将有 %3 x %4 点，生成需要约 %5 MB内存，超出上限 %6 MB，无法加工，请降低分辨率或缩小图片</source>
        <translation>%1: Resolution (DPI) is %2: the dot grid would have %3 x %4 dots and need about %5 MB of memory, more than the limit of %6 MB; the job cannot be run. Lower the resolution or make the picture smaller</translation>
    </message>
    <message>
        <source>%1的图片未能生成加工数据，无法加工</source>
        <translation>%1: no job data could be made from the picture; the job cannot be run</translation>
    </message>
    <message>
        <source>%1在分辨率 %2 DPI 下的点阵未能生成，无法加工</source>
        <translation>%1: the dot grid could not be made at a resolution of %2 DPI; the job cannot be run</translation>
    </message>
</context>
<context>
    <name>DeviceLimits</name>
    <message>
        <source>闲置电流(%)</source>
        <translation>Idle current (%)</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1为 %2，须大于 %3 且不超过 %4</source>
        <translation>%1 is %2 (it must be above %3 and at most %4)</translation>
    </message>
    <message>
        <source>%1为 %2，超出允许范围 %3 至 %4</source>
        <translation>%1 is %2, outside the allowed range %3 to %4</translation>
    </message>
    <message>
        <source>%1为“%2”，不是数值</source>
        <translation>%1 is “%2”, which is not a number</translation>
    </message>
    <message>
        <source>喷码速度(mm/s)</source>
        <translation>Coding speed (mm/s)</translation>
    </message>
    <message>
        <source>跳转速度(mm/s)</source>
        <translation>Jump speed (mm/s)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Power (%)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequency (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Pulse width (ns)</translation>
    </message>
    <message>
        <source>跳转延时(μs)</source>
        <translation>Jump delay (μs)</translation>
    </message>
    <message>
        <source>打点延时(μs)</source>
        <translation>Dot delay (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Corner delay (μs)</translation>
    </message>
    <message>
        <source>开光延时(μs)</source>
        <translation>Laser-on delay (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Laser-off delay (μs)</translation>
    </message>
    <message>
        <source>每转脉冲数</source>
        <translation>Pulses per revolution</translation>
    </message>
    <message>
        <source>导程(mm)</source>
        <translation>Lead (mm)</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Reduction ratio</translation>
    </message>
    <message>
        <source>最小坐标(mm)</source>
        <translation>Minimum coordinate (mm)</translation>
    </message>
    <message>
        <source>最大坐标(mm)</source>
        <translation>Maximum coordinate (mm)</translation>
    </message>
    <message>
        <source>电机启动速度(mm/s)</source>
        <translation>Motor start speed (mm/s)</translation>
    </message>
    <message>
        <source>电机默认速度(mm/s)</source>
        <translation>Motor default speed (mm/s)</translation>
    </message>
    <message>
        <source>电机最大速度(mm/s)</source>
        <translation>Motor maximum speed (mm/s)</translation>
    </message>
    <message>
        <source>电机加速度(mm/s²)</source>
        <translation>Motor acceleration (mm/s²)</translation>
    </message>
    <message>
        <source>振镜默认速度(mm/s)</source>
        <translation>Galvo default speed (mm/s)</translation>
    </message>
    <message>
        <source>振镜最大速度(mm/s)</source>
        <translation>Galvo maximum speed (mm/s)</translation>
    </message>
    <message>
        <source>振镜加速度(mm/s²)</source>
        <translation>Galvo acceleration (mm/s²)</translation>
    </message>
    <message>
        <source>运行电流(%)</source>
        <translation>Run current (%)</translation>
    </message>
    <message>
        <source>电机运行延时(μs)</source>
        <translation>Motor run delay (μs)</translation>
    </message>
    <message>
        <source>次原点（零点偏移）(mm)</source>
        <translation>Secondary origin (zero offset) (mm)</translation>
    </message>
    <message>
        <source>回零速度(mm/s)</source>
        <translation>Homing speed (mm/s)</translation>
    </message>
    <message>
        <source>自动调节位置速度(mm/s)</source>
        <translation>Automatic positioning speed (mm/s)</translation>
    </message>
    <message>
        <source>手动调节位置速度(mm/s)</source>
        <translation>Manual positioning speed (mm/s)</translation>
    </message>
    <message>
        <source>位置(mm)</source>
        <translation>Position (mm)</translation>
    </message>
    <message>
        <source>启动速度(mm/s)</source>
        <translation>Start speed (mm/s)</translation>
    </message>
    <message>
        <source>加速度(mm/s²)</source>
        <translation>Acceleration (mm/s²)</translation>
    </message>
    <message>
        <source>回零启动速度(mm/s)</source>
        <translation>Homing start speed (mm/s)</translation>
    </message>
    <message>
        <source>回零加速度(mm/s²)</source>
        <translation>Homing acceleration (mm/s²)</translation>
    </message>
    <message>
        <source>回零超时(s)</source>
        <translation>Homing timeout (s)</translation>
    </message>
    <message>
        <source>位置偏移(mm)</source>
        <translation>Position offset (mm)</translation>
    </message>
    <message>
        <source>Mo延时时间(ms)</source>
        <translation>MO delay (ms)</translation>
    </message>
    <message>
        <source>功率锁存延时时间(μs)</source>
        <translation>Power latch delay (μs)</translation>
    </message>
    <message>
        <source>预电离频率</source>
        <translation>Pre-ionisation frequency</translation>
    </message>
    <message>
        <source>预电离功率</source>
        <translation>Pre-ionisation power</translation>
    </message>
    <message>
        <source>工作范围(mm)</source>
        <translation>Working range (mm)</translation>
    </message>
    <message>
        <source>夹具直径(mm)</source>
        <translation>Chuck diameter (mm)</translation>
    </message>
    <message>
        <source>厚度(mm)</source>
        <translation>Thickness (mm)</translation>
    </message>
    <message>
        <source>Z轴移动(mm)</source>
        <translation>Z axis move (mm)</translation>
    </message>
</context>
<context>
    <name>Domain</name>
    <message>
        <source>当前文件：</source>
        <translation>Current file:</translation>
    </message>
    <message>
        <source>当前文件: %1</source>
        <translation>Current file: %1</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>读取模型文件时发生错误: %1</source>
        <translation>Error reading the model file: %1</translation>
    </message>
    <message>
        <source>打开3D模型文件</source>
        <translation>Open 3D model file</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;所有文件 (*.*)</source>
        <translation>3D model files (*.stl *.STL *.glb *.gltf *.GLB *.obj *.OBJ);;All files (*.*)</translation>
    </message>
    <message>
        <source>隐藏水晶框</source>
        <translation>Hide crystal box</translation>
    </message>
    <message>
        <source>显示水晶框</source>
        <translation>Show crystal box</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>视窗匹配</source>
        <translation>Fit to view</translation>
    </message>
    <message>
        <source>视窗填充</source>
        <translation>Fill view</translation>
    </message>
    <message>
        <source> 保存为</source>
        <translation> Save as</translation>
    </message>
    <message>
        <source>雕刻对象生成</source>
        <translation>Generate engraving object</translation>
    </message>
    <message>
        <source>径向灰度转换</source>
        <translation>Radial grayscale conversion</translation>
    </message>
    <message>
        <source>全局灰度转换</source>
        <translation>Global grayscale conversion</translation>
    </message>
    <message>
        <source>灰度转换取消</source>
        <translation>Cancel grayscale conversion</translation>
    </message>
    <message>
        <source>纯色设置</source>
        <translation>Set solid colour</translation>
    </message>
    <message>
        <source>取消纯色</source>
        <translation>Remove solid colour</translation>
    </message>
    <message>
        <source>定向预览</source>
        <translation>Directional preview</translation>
    </message>
    <message>
        <source>模型缩放</source>
        <translation>Model scaling</translation>
    </message>
    <message>
        <source>水晶框可视化</source>
        <translation>Crystal box display</translation>
    </message>
    <message>
        <source>浮雕数据生成</source>
        <translation>Generate relief data</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>灰度转换</source>
        <translation>Grayscale conversion</translation>
    </message>
    <message>
        <source>颜色设置</source>
        <translation>Colour settings</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Operations</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
</context>
<context>
    <name>DrawSceneModule</name>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Combine</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Uncombine</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>拆分</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>水平镜像</source>
        <translation>Mirror horizontally</translation>
    </message>
    <message>
        <source>垂直镜像</source>
        <translation>Mirror vertically</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Crop</translation>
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
        <translation>Save As</translation>
    </message>
    <message>
        <source>MDI</source>
        <translation>MDI</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has been modified.
Do you want to save your changes?</source>
        <translation>&apos;%1&apos; has been modified.
Do you want to save your changes?</translation>
    </message>
    <message>
        <source>The project was opened, but some of its files could not be read:
%1</source>
        <translation>The project was opened, but some of its files could not be read:
%1</translation>
    </message>
    <message>
        <source>组内的“%1”元素：%2 个</source>
        <translation>“%1” elements in a group: %2</translation>
    </message>
    <message>
        <source>“%1”元素：%2 个</source>
        <translation>“%1” elements: %2</translation>
    </message>
    <message>
        <source>工程已打开，以下无法载入的内容已跳过：
%1</source>
        <translation>The project was opened; what could not be loaded was left out:
%1</translation>
    </message>
    <message>
        <source>其他元素：%1 个</source>
        <translation>Other elements: %1</translation>
    </message>
    <message>
        <source>The project was saved without these files, which it did not hold when it was opened; their objects are kept as they were read:
%1</source>
        <translation>The project was saved without these files, which it did not hold when it was opened; their objects are kept as they were read:
%1</translation>
    </message>
</context>
<context>
    <name>Embosa</name>
    <message>
        <source>文件不存在：%1</source>
        <translation>File does not exist: %1</translation>
    </message>
    <message>
        <source>上传图片格式不支持：%1（仅支持 %2）</source>
        <translation>Unsupported image format for upload: %1 (supported: %2)</translation>
    </message>
    <message>
        <source>文件打开失败：%1，原因：%2</source>
        <translation>Cannot open file: %1, reason: %2</translation>
    </message>
    <message>
        <source>服务配置无效</source>
        <translation>Invalid service configuration</translation>
    </message>
    <message>
        <source>响应超过大小上限</source>
        <translation>Response exceeds the size limit</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Request timed out</translation>
    </message>
    <message>
        <source>token失效，请重新登录</source>
        <translation>Token expired, please log in again</translation>
    </message>
    <message>
        <source>网络错误：</source>
        <translation>Network error: </translation>
    </message>
    <message>
        <source>JSON解析失败: </source>
        <translation>JSON parsing failed: </translation>
    </message>
    <message>
        <source>响应不是JSON对象</source>
        <translation>Response is not a JSON object</translation>
    </message>
    <message>
        <source>服务端未返回错误信息，原始响应：</source>
        <translation>The server returned no error message; raw response: </translation>
    </message>
    <message>
        <source>网络错误: </source>
        <translation>Network error: </translation>
    </message>
</context>
<context>
    <name>EmbosaWrapper</name>
    <message>
        <source>鉴权模块未初始化或正在初始化中</source>
        <translation>The authentication module is not initialised or is still initialising</translation>
    </message>
    <message>
        <source>订单批量下载中断：%1</source>
        <translation>Batch order download interrupted: %1</translation>
    </message>
    <message>
        <source>内部解析错误，请检查服务端响应内容解析器</source>
        <translation>Internal parsing error; check the parser for the server&apos;s response</translation>
    </message>
    <message>
        <source>批量下载完成</source>
        <translation>Batch download complete</translation>
    </message>
</context>
<context>
    <name>GraphicsBarcode</name>
    <message>
        <source>The barcode has no content</source>
        <translation>The barcode has no content</translation>
    </message>
    <message>
        <source>The barcode cannot encode &quot;%1&quot; (%2): %3</source>
        <translation>The barcode cannot encode &quot;%1&quot; (%2): %3</translation>
    </message>
    <message>
        <source>no bars</source>
        <translation>no bars</translation>
    </message>
    <message>
        <source>The barcode has no bars</source>
        <translation>The barcode has no bars</translation>
    </message>
</context>
<context>
    <name>GraphicsBaseShape</name>
    <message>
        <source>填充%1（间距 %2）无法生成填充线：所需线数超过一次加工可容纳的数量，或有点不是数值</source>
        <translation>fill %1 (spacing %2) cannot be hatched: it needs more lines than a job can hold, or a point is not a number</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its array asks for %2 x %3 copies, more than %4.</source>
        <translation>The %1 element cannot be loaded: its array asks for %2 x %3 copies, more than %4.</translation>
    </message>
    <message>
        <source>lays %1 columns out past %2</source>
        <translation>lays %1 columns out past %2</translation>
    </message>
    <message>
        <source>lays %1 rows out past %2</source>
        <translation>lays %1 rows out past %2</translation>
    </message>
    <message>
        <source>is %1, outside %2 to %3</source>
        <translation>is %1, outside %2 to %3</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not a finite number</source>
        <translation>is &quot;%1&quot;, not a finite number</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its frame transform maps the outline to coordinates that are not finite.</source>
        <translation>The %1 element cannot be loaded: its frame transform maps the outline to coordinates that are not finite.</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its array of %2 x %3 copies of %4 points would hold %5 points, more than the %6 one element may hold (setting maxArrayPoints).</source>
        <translation>The %1 element cannot be loaded: its array of %2 x %3 copies of %4 points would hold %5 points, more than the %6 one element may hold (setting maxArrayPoints).</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: its array of %2 x %3 copies of %4 points needs more than the %5 points this open has left.</source>
        <translation>The %1 element cannot be loaded: its array of %2 x %3 copies of %4 points needs more than the %5 points this open has left.</translation>
    </message>
</context>
<context>
    <name>GraphicsBezier</name>
    <message>
        <source>bezier</source>
        <translation>bezier</translation>
    </message>
</context>
<context>
    <name>GraphicsColorImgShape</name>
    <message>
        <source>colorNum 数值解析错误</source>
        <translation>colorNum: cannot parse the value</translation>
    </message>
</context>
<context>
    <name>GraphicsImgShape</name>
    <message>
        <source>文件不存在</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <source>不是支持的图片格式</source>
        <translation>Not a supported picture format</translation>
    </message>
    <message>
        <source>过大: %1 x %2 像素</source>
        <translation>Too large: %1 x %2 pixels</translation>
    </message>
    <message>
        <source>损坏: %1</source>
        <translation>Damaged: %1</translation>
    </message>
    <message>
        <source>未载入: 本次打开的图片像素合计已达上限</source>
        <translation>Not loaded: this open has reached its limit of picture pixels</translation>
    </message>
</context>
<context>
    <name>GraphicsItem</name>
    <message>
        <source>The %1 element cannot be loaded: its attribute %2 %3.</source>
        <translation>The %1 element cannot be loaded: its attribute %2 %3.</translation>
    </message>
    <message>
        <source>The %1 element cannot be loaded: attribute %2 of its %3 block %4.</source>
        <translation>The %1 element cannot be loaded: attribute %2 of its %3 block %4.</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not a finite number</source>
        <translation>is &quot;%1&quot;, not a finite number</translation>
    </message>
    <message>
        <source>is %1, outside %2 to %3</source>
        <translation>is %1, outside %2 to %3</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not a layer from 0 to %2</source>
        <translation>is &quot;%1&quot;, not a layer from 0 to %2</translation>
    </message>
</context>
<context>
    <name>GraphicsItemGroup</name>
    <message>
        <source>group</source>
        <translation>group</translation>
    </message>
</context>
<context>
    <name>GraphicsLineItem</name>
    <message>
        <source>line</source>
        <translation>line</translation>
    </message>
</context>
<context>
    <name>GraphicsPLTShape</name>
    <message>
        <source>文件中没有可绘制的图形: %1</source>
        <translation>The file holds nothing that can be drawn: %1</translation>
    </message>
    <message>
        <source>Cannot read the plot file %1: %2</source>
        <translation>Cannot read the plot file %1: %2</translation>
    </message>
    <message>
        <source>The plot file %1 draws nothing</source>
        <translation>The plot file %1 draws nothing</translation>
    </message>
    <message>
        <source>Unknown vector file type: %1</source>
        <translation>Unknown vector file type: %1</translation>
    </message>
    <message>
        <source>The vector file %1 is missing from the project</source>
        <translation>The vector file %1 is missing from the project</translation>
    </message>
    <message>
        <source>The vector file %1 does not exist</source>
        <translation>The vector file %1 does not exist</translation>
    </message>
    <message>
        <source>Cannot read the vector file %1: %2</source>
        <translation>Cannot read the vector file %1: %2</translation>
    </message>
</context>
<context>
    <name>GraphicsPolygonItem</name>
    <message>
        <source>polygon</source>
        <translation>polygon</translation>
    </message>
</context>
<context>
    <name>GraphicsQRcode</name>
    <message>
        <source>The code has no content</source>
        <translation>The code has no content</translation>
    </message>
    <message>
        <source>The code has no modules to draw</source>
        <translation>The code has no modules to draw</translation>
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
        <translation>The SHX font %1 cannot be read: the text draws nothing</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>The dot-matrix font %1 names no known kind (HZK, ASC, 57DOT): the text draws nothing</source>
        <translation>The dot-matrix font %1 names no known kind (HZK, ASC, 57DOT): the text draws nothing</translation>
    </message>
    <message>
        <source>The dot-matrix font %1 cannot be read: the text draws nothing</source>
        <translation>The dot-matrix font %1 cannot be read: the text draws nothing</translation>
    </message>
    <message>
        <source>The TrueType font %1 cannot be read: the default family is used</source>
        <translation>The TrueType font %1 cannot be read: the default family is used</translation>
    </message>
    <message>
        <source>The text needs more strokes than a text may hold in this font: the characters past the limit are not drawn</source>
        <translation>The text needs more strokes than a text may hold in this font: the characters past the limit are not drawn</translation>
    </message>
    <message>
        <source>The text is longer than %1 characters: only its first %1 are drawn</source>
        <translation>The text is longer than %1 characters: only its first %1 are drawn</translation>
    </message>
    <message>
        <source>本次打开的 SHX 笔画数已达上限：此文字只绘出了一部分</source>
        <translation>This open has reached its limit of SHX strokes: only part of this text is drawn</translation>
    </message>
    <message>
        <source>本次打开的文字轮廓点数已达上限：此文字已保留，但未绘出</source>
        <translation>This open has reached its limit of text outline points: this text is kept but not drawn</translation>
    </message>
</context>
<context>
    <name>Gravcore</name>
    <message>
        <source>不支持的图纸文件类型: %1</source>
        <translation>Unsupported drawing file type: %1</translation>
    </message>
    <message>
        <source>图纸文件不存在: %1</source>
        <translation>The drawing file does not exist: %1</translation>
    </message>
    <message>
        <source>另一个图纸正在导入</source>
        <translation>Another drawing is being imported</translation>
    </message>
    <message>
        <source>工程正在打开，打开完成后才能生成加工数据</source>
        <translation>A project is being opened; job data can be generated once it has opened</translation>
    </message>
    <message>
        <source>工程正在打开，打开完成后才能导入文件</source>
        <translation>A project is being opened; files can be imported once it has opened</translation>
    </message>
    <message>
        <source>文件正在导入，导入完成后才能打开工程</source>
        <translation>A file is being imported; projects can be opened once the import has finished</translation>
    </message>
</context>
<context>
    <name>HpglReader</name>
    <message>
        <source>Command %1 of the plot file (&quot;%2&quot;) reaches beyond %3 plotter units.</source>
        <translation>Command %1 of the plot file (&quot;%2&quot;) reaches beyond %3 plotter units.</translation>
    </message>
</context>
<context>
    <name>ImageElementXml</name>
    <message>
        <source>点坐标解析错误</source>
        <translation>Cannot parse the point coordinates</translation>
    </message>
</context>
<context>
    <name>JobGate</name>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rounded rectangle</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polyline</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR code</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>彩色图片</source>
        <translation>Colour image</translation>
    </message>
    <message>
        <source>3D模型</source>
        <translation>3D model</translation>
    </message>
    <message>
        <source>DXF图形</source>
        <translation>DXF drawing</translation>
    </message>
    <message>
        <source>矢量路径</source>
        <translation>Vector path</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>%1的%2为%3，超出允许范围 %4 至 %5，无法加工</source>
        <translation>%1: %2 is %3, outside the allowed range %4 to %5; the job cannot be run</translation>
    </message>
    <message>
        <source>%1的%2为%3，须大于 0 且不超过 %4，无法加工</source>
        <translation>%1: %2 is %3; it must be above 0 and at most %4; the job cannot be run</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>speed (mm/s)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>frequency (kHz)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>pulse width (ns)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>power (%)</translation>
    </message>
    <message>
        <source>最小功率(%)</source>
        <translation>minimum power (%)</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>maximum power (%)</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>number of passes</translation>
    </message>
    <message>
        <source>打点延时(μs)</source>
        <translation>dot delay (μs)</translation>
    </message>
    <message>
        <source>电机速度(mm/s)</source>
        <translation>motor speed (mm/s)</translation>
    </message>
    <message>
        <source>填充%1的%2</source>
        <translation>%2 of fill %1</translation>
    </message>
    <message>
        <source>分辨率(DPI)</source>
        <translation>resolution (DPI)</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>passes per layer</translation>
    </message>
    <message>
        <source>步进深度(脉冲)</source>
        <translation>step depth (pulses)</translation>
    </message>
    <message>
        <source>%1的Z轴步进为 %2 脉冲，超出板卡可执行的范围（0 至 %3 脉冲），无法加工</source>
        <translation>%1: a Z step of %2 pulses is outside what the board can run (0 to %3 pulses); the job cannot be run</translation>
    </message>
    <message>
        <source>%1的Z轴移动共 %2 脉冲，超出板卡可执行的范围（0 至 %3 脉冲），无法加工</source>
        <translation>%1: the Z moves total %2 pulses, outside what the board can run (0 to %3 pulses); the job cannot be run</translation>
    </message>
    <message>
        <source>%1的Z轴移动共 %2 脉冲，超出Z轴行程 %3 脉冲，无法加工</source>
        <translation>%1: the Z moves total %2 pulses, more than the Z axis travel of %3 pulses; the job cannot be run</translation>
    </message>
    <message>
        <source>%1，位于 %2, %3 mm</source>
        <translation>%1 at %2, %3 mm</translation>
    </message>
    <message>
        <source>对象（%1）</source>
        <translation>Object (%1)</translation>
    </message>
    <message>
        <source>第%1个对象（%2）</source>
        <translation>Object %1 (%2)</translation>
    </message>
    <message>
        <source>加工盘数为 %1，超出允许范围 1 至 %2，无法加工</source>
        <translation>The plate count is %1, outside the allowed range 1 to %2; the job cannot be run</translation>
    </message>
    <message>
        <source>夹具直径为 %1 mm，不是有效的直径，无法加工</source>
        <translation>The chuck diameter of %1 mm is not a valid diameter; the job cannot be run</translation>
    </message>
    <message>
        <source>标刻次数为 %1，超出允许范围 0 至 %2，无法加工</source>
        <translation>The mark count is %1, outside the allowed range 0 to %2; the job cannot be run</translation>
    </message>
    <message>
        <source>%1生成的数据共 %2 字节，超出板卡一次可接收的 %3 字节，请减少每层雕刻次数或图片尺寸</source>
        <translation>%1 makes %2 bytes of data, more than the %3 bytes the board takes at once; reduce the passes per layer or the picture size</translation>
    </message>
    <message>
        <source>%1为%2，超出允许范围 %3 至 %4</source>
        <translation>%1 is %2, outside the allowed range %3 to %4</translation>
    </message>
    <message>
        <source>%1为%2，须大于 0 且不超过 %3</source>
        <translation>%1 is %2 (it must be above 0 and at most %3)</translation>
    </message>
    <message>
        <source>%1为%2，按设备参数$CF07=%3编码后超出允许范围（须大于 0 且不超过 %4）</source>
        <translation>%1 is %2, which encoded with the device parameter $CF07=%3 is out of range (above 0 and at most %4)</translation>
    </message>
    <message>
        <source>%1的%2，无法加工</source>
        <translation>%1: %2; the job cannot be run</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>Z轴步进为 %1 脉冲，超出板卡可执行的范围（0 至 %2 脉冲）</source>
        <translation>a Z step of %1 pulses is outside what the board can run (0 to %2 pulses)</translation>
    </message>
    <message>
        <source>Z轴移动共 %1 脉冲，超出板卡可执行的范围（0 至 %2 脉冲）</source>
        <translation>the Z moves total %1 pulses, outside what the board can run (0 to %2 pulses)</translation>
    </message>
    <message>
        <source>Z轴移动共 %1 脉冲，超出Z轴行程 %2 脉冲</source>
        <translation>the Z moves total %1 pulses, more than the Z axis travel of %2 pulses</translation>
    </message>
    <message>
        <source>设备参数%1，无法加工</source>
        <translation>Board parameter %1; the job cannot be run</translation>
    </message>
    <message>
        <source>另有 %1 个对象的数值也超出允许范围</source>
        <translation>%1 more objects have values outside their ranges too</translation>
    </message>
    <message>
        <source>延时(ms)</source>
        <translation>Delay (ms)</translation>
    </message>
</context>
<context>
    <name>LoadBudget</name>
    <message>
        <source>%1 个文字未绘出：文字轮廓点数合计超过 %2</source>
        <translation>%1 texts not drawn: text outline points over %2 in all</translation>
    </message>
    <message>
        <source>%1 个 SHX 文字未绘出或只绘出一部分：笔画合计超过 %2</source>
        <translation>%1 SHX texts not drawn or drawn only in part: strokes over %2 in all</translation>
    </message>
    <message>
        <source>%1 张图片未载入：图片像素合计超过 %2</source>
        <translation>%1 pictures not loaded: pixels over %2 in all</translation>
    </message>
    <message>
        <source>%1 个图形未载入轮廓：图纸、矢量文件、阵列和轮廓的点数合计超过 %2</source>
        <translation>%1 shapes loaded without their outline: points of drawings, vector files, arrays and contours over %2 in all</translation>
    </message>
    <message>
        <source>以下内容超出了一次打开或导入的上限，已保留设置但未载入内容：
%1</source>
        <translation>The following went past the limits of one open or import; their settings are kept, their content is not loaded:
%1</translation>
    </message>
</context>
<context>
    <name>ModelAlgoManager</name>
    <message>
        <source>点云模型不支持轮廓提取</source>
        <translation>Point cloud models do not support contour extraction</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>采样点数超出上限</source>
        <translation>Number of sample points exceeds the limit</translation>
    </message>
    <message>
        <source>开始提取: 1 / 4</source>
        <translation>Extraction started: 1 / 4</translation>
    </message>
    <message>
        <source>提取进度: 2 / 4</source>
        <translation>Extraction progress: 2 / 4</translation>
    </message>
    <message>
        <source>提取进度: 3 / 4</source>
        <translation>Extraction progress: 3 / 4</translation>
    </message>
    <message>
        <source>提取进度: 4 / 4</source>
        <translation>Extraction progress: 4 / 4</translation>
    </message>
    <message>
        <source>任务已取消</source>
        <translation>Task cancelled</translation>
    </message>
    <message>
        <source>分析模型色彩主成分...</source>
        <translation>Analysing the model&apos;s principal colours...</translation>
    </message>
    <message>
        <source>自适应采样...</source>
        <translation>Adaptive sampling...</translation>
    </message>
    <message>
        <source>提取进度</source>
        <translation>Extraction progress</translation>
    </message>
    <message>
        <source>路径生成进度</source>
        <translation>Path generation progress</translation>
    </message>
</context>
<context>
    <name>ModelColorPalette</name>
    <message>
        <source>模型调色板</source>
        <translation>Model palette</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ModelFileLoader</name>
    <message>
        <source>Assimp加载失败: %1</source>
        <translation>Assimp loading failed: %1</translation>
    </message>
    <message>
        <source>Assimp加载失败: model too large (more than %1 vertices or %2 indices)</source>
        <translation>Assimp loading failed: model too large (more than %1 vertices or %2 indices)</translation>
    </message>
</context>
<context>
    <name>ModelRTSTranformationDialog</name>
    <message>
        <source>模型刚体变换</source>
        <translation>Model rigid transform</translation>
    </message>
    <message>
        <source>缩放X</source>
        <translation>Scale X</translation>
    </message>
    <message>
        <source>缩放Y</source>
        <translation>Scale Y</translation>
    </message>
    <message>
        <source>缩放Z</source>
        <translation>Scale Z</translation>
    </message>
    <message>
        <source>平移X</source>
        <translation>Move X</translation>
    </message>
    <message>
        <source>平移Y</source>
        <translation>Move Y</translation>
    </message>
    <message>
        <source>平移Z</source>
        <translation>Move Z</translation>
    </message>
    <message>
        <source>旋转X</source>
        <translation>Rotate X</translation>
    </message>
    <message>
        <source>旋转Y</source>
        <translation>Rotate Y</translation>
    </message>
    <message>
        <source>旋转Z</source>
        <translation>Rotate Z</translation>
    </message>
    <message>
        <source>尺寸X</source>
        <translation>Size X</translation>
    </message>
    <message>
        <source>尺寸Y</source>
        <translation>Size Y</translation>
    </message>
    <message>
        <source>尺寸Z</source>
        <translation>Size Z</translation>
    </message>
</context>
<context>
    <name>MoveShapeCommand</name>
    <message>
        <source>移动</source>
        <translation>Move</translation>
    </message>
</context>
<context>
    <name>PictureFileCheck</name>
    <message>
        <source>损坏: 数据块 %1 超出文件末尾</source>
        <translation>Damaged: chunk %1 runs past the end of the file</translation>
    </message>
    <message>
        <source>过大: 附加数据块 %1 有 %2 字节</source>
        <translation>Too large: ancillary chunk %1 holds %2 bytes</translation>
    </message>
    <message>
        <source>过大: 附加数据块 %1 解压后超过 %2 字节</source>
        <translation>Too large: ancillary chunk %1 inflates to more than %2 bytes</translation>
    </message>
    <message>
        <source>损坏: 数据块过多</source>
        <translation>Damaged: too many chunks</translation>
    </message>
    <message>
        <source>过大: 附加数据块合计超过 %1 字节</source>
        <translation>Too large: the ancillary chunks together exceed %1 bytes</translation>
    </message>
    <message>
        <source>过大: 附加数据块合计解压后超过 %1 字节</source>
        <translation>Too large: the ancillary chunks together inflate to more than %1 bytes</translation>
    </message>
</context>
<context>
    <name>PreviewDirectionSelector</name>
    <message>
        <source>定向90°旋转预览</source>
        <translation>Preview in 90° steps</translation>
    </message>
    <message>
        <source>记录当前为最近</source>
        <translation>Save current as last</translation>
    </message>
    <message>
        <source>恢复到原始</source>
        <translation>Restore original</translation>
    </message>
    <message>
        <source>恢复到最近</source>
        <translation>Restore last</translation>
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
        <translation>Crop</translation>
    </message>
    <message>
        <source>Error-correction level %1 does not exist</source>
        <translation>Error-correction level %1 does not exist</translation>
    </message>
    <message>
        <source>QR version %1 does not exist</source>
        <translation>QR version %1 does not exist</translation>
    </message>
    <message>
        <source>The data does not fit a %1 code at level %2</source>
        <translation>The data does not fit a %1 code at level %2</translation>
    </message>
    <message>
        <source>GS1 data must be written as (AI)value: &quot;%1&quot;</source>
        <translation>GS1 data must be written as (AI)value: &quot;%1&quot;</translation>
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
        <translation>Task cancelled</translation>
    </message>
    <message>
        <source>路径生成进度</source>
        <translation>Path generation progress</translation>
    </message>
    <message>
        <source>生成完毕</source>
        <translation>Generation complete</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Out of memory</translation>
    </message>
</context>
<context>
    <name>SVGModel</name>
    <message>
        <source>点数过多: 超过 %1 个点</source>
        <translation>Too many points: more than %1 points</translation>
    </message>
</context>
<context>
    <name>SetItemArrayParamCommand</name>
    <message>
        <source>设置阵列参数</source>
        <translation>Set array parameters</translation>
    </message>
</context>
<context>
    <name>SlicingSettingsDialog</name>
    <message>
        <source>轮廓提取参数设置</source>
        <translation>Contour extraction settings</translation>
    </message>
    <message>
        <source>切片法向量X</source>
        <translation>Slice normal X</translation>
    </message>
    <message>
        <source>切片法向量Y</source>
        <translation>Slice normal Y</translation>
    </message>
    <message>
        <source>切片法向量Z</source>
        <translation>Slice normal Z</translation>
    </message>
    <message>
        <source>层间距</source>
        <translation>Layer spacing</translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation>Uniform scale</translation>
    </message>
    <message>
        <source>抖动系数</source>
        <translation>Dither coefficient</translation>
    </message>
    <message>
        <source>层合并阈值</source>
        <translation>Layer merge threshold</translation>
    </message>
    <message>
        <source>0.1~0.0001</source>
        <translation>0.1~0.0001</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5，可增强平行于切片面片的采样效果，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5; improves sampling of faces parallel to the slices; textured models (obj, glb, ...) only&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01，合并相邻稀疏层，减少标刻层数，仅作用于obj, glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01; merges adjacent sparse layers to reduce the number of marked layers; textured models (obj, glb, ...) only&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>File name</translation>
    </message>
    <message>
        <source>分辨率(宽×高)</source>
        <translation>Resolution (W×H)</translation>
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
        <translation>DWG files are not supported; save the drawing as DXF</translation>
    </message>
    <message>
        <source>不支持的图纸文件类型: %1</source>
        <translation>Unsupported drawing file type: %1</translation>
    </message>
    <message>
        <source>无法读取DXF文件 %1: %2</source>
        <translation>Cannot read the DXF file %1: %2</translation>
    </message>
    <message>
        <source>DXF文件不存在: %1</source>
        <translation>The DXF file does not exist: %1</translation>
    </message>
    <message>
        <source>DXF文件为空: %1</source>
        <translation>The DXF file is empty: %1</translation>
    </message>
    <message>
        <source>二进制DXF文件已损坏（第%1字节）</source>
        <translation>The binary DXF file is damaged (at byte %1)</translation>
    </message>
    <message>
        <source>无法读取DXF文件 %1</source>
        <translation>Cannot read the DXF file %1</translation>
    </message>
    <message>
        <source>DXF文件为空</source>
        <translation>The DXF file is empty</translation>
    </message>
    <message>
        <source>无法读取DXF数据</source>
        <translation>Cannot read the DXF data</translation>
    </message>
    <message>
        <source>图纸超过%1个点，其余部分未绘制</source>
        <translation>The drawing has more than %1 points; the rest was not drawn</translation>
    </message>
    <message>
        <source>%1个图元的数据无效，未绘制</source>
        <translation>%1 entities hold invalid data and were not drawn</translation>
    </message>
    <message>
        <source>%1个端点过于密集，未连接</source>
        <translation>%1 end points lie too close together and were not joined</translation>
    </message>
    <message>
        <source>图纸中没有可绘制的图形: %1</source>
        <translation>The drawing holds nothing that can be drawn: %1</translation>
    </message>
</context>
</TS>
