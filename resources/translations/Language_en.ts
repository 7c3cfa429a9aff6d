<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AmplifyWidget</name>
    <message>
        <source>扩幅</source>
        <translation>Wide format</translation>
    </message>
    <message>
        <source>传输带当前向右走</source>
        <translation>Belt runs to the right</translation>
    </message>
    <message>
        <source>传输带当前向左走</source>
        <translation>Belt runs to the left</translation>
    </message>
    <message>
        <source>不旋转</source>
        <translation>No rotation</translation>
    </message>
    <message>
        <source>旋转90°</source>
        <translation>Rotate 90°</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Run direction</translation>
    </message>
    <message>
        <source>每转脉冲数</source>
        <translation>Pulses per revolution</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Lead</translation>
    </message>
    <message>
        <source>导程校正计算</source>
        <translation>Lead correction</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Reduction ratio</translation>
    </message>
    <message>
        <source>电机启动速度</source>
        <translation>Motor start speed</translation>
    </message>
    <message>
        <source>振镜加速度</source>
        <translation>Galvo acceleration</translation>
    </message>
    <message>
        <source>步进距离(mm)</source>
        <translation>Step distance (mm)</translation>
    </message>
    <message>
        <source>视觉批量打标，每次识别定位打标完成后,传输带要移动的距离</source>
        <translation>Vision batch marking: the distance the belt moves after each recognise, position and mark cycle</translation>
    </message>
    <message>
        <source>防重码</source>
        <translation>Anti-duplicate</translation>
    </message>
    <message>
        <source>1、该参数作用于传输带批量打标防重码功能,不用于改变传输带实际运行方向
2、需判断传输带当前运动走向，设置好导程参数并选择与传输带当前运动方向一致的选项</source>
        <translation>1. Used by the anti-duplicate function of belt batch marking; it does not change the belt&apos;s real direction
2. Check which way the belt runs, set the lead and choose the option that matches it</translation>
    </message>
    <message>
        <source>最小坐标</source>
        <translation>Minimum coordinate</translation>
    </message>
    <message>
        <source>最大坐标</source>
        <translation>Maximum coordinate</translation>
    </message>
    <message>
        <source>闲置电流</source>
        <translation>Idle current</translation>
    </message>
    <message>
        <source>运行电流</source>
        <translation>Run current</translation>
    </message>
    <message>
        <source>电机运行延时</source>
        <translation>Motor run delay</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Motor orientation</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>AreaMirrorCorrect</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>参数%1未被设备确认：%2</source>
        <translation>Parameter %1 was not confirmed by the device: %2</translation>
    </message>
    <message>
        <source>设备连接已断开，矫正参数保存失败，确认设备已连接再进行矫正!</source>
        <translation>The device is disconnected and the correction parameters were not saved. Connect the device and correct again!</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>The laser is not connected, please check and try again!</translation>
    </message>
    <message>
        <source>以下数值不合要求，未导入：
%1</source>
        <translation>These values are not valid and were not imported:
%1</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fiber</translation>
    </message>
    <message>
        <source>全局参数已导入!</source>
        <translation>Global parameters imported!</translation>
    </message>
    <message>
        <source>全局参数已导出到：
%1</source>
        <translation>Global parameters exported to:
%1</translation>
    </message>
    <message>
        <source>内雕场镜</source>
        <translation>Inner-engraving lens</translation>
    </message>
    <message>
        <source>出光时间</source>
        <translation>Emission time</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>场镜切换</source>
        <translation>Lens switch</translation>
    </message>
    <message>
        <source>场镜矫正参数设置导入失败!</source>
        <translation>Importing the lens correction settings failed!</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>导入设置</source>
        <translation>Import settings</translation>
    </message>
    <message>
        <source>导出设置</source>
        <translation>Export settings</translation>
    </message>
    <message>
        <source>将向设备写入%1个参数，设备中其余参数保持不变。是否继续？</source>
        <translation>%1 parameters will be written to the device; its other parameters stay as they are. Continue?</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>Working range</translation>
    </message>
    <message>
        <source>平面场镜</source>
        <translation>Flat-field lens</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>指引光光横向校正比例</source>
        <translation>Guide light horizontal correction ratio</translation>
    </message>
    <message>
        <source>指引光横向方向校正比例</source>
        <translation>Guide light horizontal direction correction ratio</translation>
    </message>
    <message>
        <source>指引光纵向方向校正比例</source>
        <translation>Guide light vertical direction correction ratio</translation>
    </message>
    <message>
        <source>指引光纵向校正比例</source>
        <translation>Guide light vertical correction ratio</translation>
    </message>
    <message>
        <source>振镜工作焦距</source>
        <translation>Galvo focal distance</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>无法写入文件：
%1

原因：%2</source>
        <translation>Cannot write the file:
%1

Reason: %2</translation>
    </message>
    <message>
        <source>无法打开场镜文件进行写入!</source>
        <translation>Cannot open the lens file for writing!</translation>
    </message>
    <message>
        <source>无法打开文件：
%1

原因：%2</source>
        <translation>Cannot open the file:
%1

Reason: %2</translation>
    </message>
    <message>
        <source>未使能</source>
        <translation>Not enabled</translation>
    </message>
    <message>
        <source>枕型</source>
        <translation>Pincushion</translation>
    </message>
    <message>
        <source>校正文件</source>
        <translation>Correction file</translation>
    </message>
    <message>
        <source>校正文件已成功导入!</source>
        <translation>The correction file was imported!</translation>
    </message>
    <message>
        <source>梯形</source>
        <translation>Trapezoid</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>确定要切换到 %1 吗？</source>
        <translation>Switch to %1?</translation>
    </message>
    <message>
        <source>红光横向方向校正比例</source>
        <translation>Red light horizontal direction correction ratio</translation>
    </message>
    <message>
        <source>红光横向校正比例</source>
        <translation>Red light horizontal correction ratio</translation>
    </message>
    <message>
        <source>红光纵向方向校正比例</source>
        <translation>Red light vertical direction correction ratio</translation>
    </message>
    <message>
        <source>红光纵向校正比例</source>
        <translation>Red light vertical correction ratio</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Pulse width</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Blue light</translation>
    </message>
    <message>
        <source>蓝光横向方向校正比例</source>
        <translation>Blue light horizontal direction correction ratio</translation>
    </message>
    <message>
        <source>蓝光横向校正比例</source>
        <translation>Blue light horizontal correction ratio</translation>
    </message>
    <message>
        <source>蓝光纵向方向校正比例</source>
        <translation>Blue light vertical direction correction ratio</translation>
    </message>
    <message>
        <source>蓝光纵向校正比例</source>
        <translation>Blue light vertical correction ratio</translation>
    </message>
    <message>
        <source>设置成功，切换到场镜1参数</source>
        <translation>Done, switched to the lens 1 parameters</translation>
    </message>
    <message>
        <source>设置成功，切换到场镜2参数</source>
        <translation>Done, switched to the lens 2 parameters</translation>
    </message>
    <message>
        <source>请先连接设备!</source>
        <translation>Connect the device first!</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>配置文件 (*.cfg)</source>
        <translation>Configuration files (*.cfg)</translation>
    </message>
    <message>
        <source>配置文件 (*.ini)</source>
        <translation>Configuration files (*.ini)</translation>
    </message>
    <message>
        <source>错切</source>
        <translation>Shear</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>无法打开场镜文件进行读取!</source>
        <translation>Cannot open the field lens file for reading!</translation>
    </message>
    <message>
        <source>标定文件导出成功</source>
        <translation>Calibration file exported</translation>
    </message>
    <message>
        <source>区域矫正</source>
        <translation>Area correction</translation>
    </message>
    <message>
        <source> 区域</source>
        <translation> Area</translation>
    </message>
    <message>
        <source>场镜1</source>
        <translation>Lens 1</translation>
    </message>
    <message>
        <source>场镜2</source>
        <translation>Lens 2</translation>
    </message>
    <message>
        <source>使用校正文件</source>
        <translation>Use correction file</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Visual correction</translation>
    </message>
    <message>
        <source>XY交换</source>
        <translation>XY swap</translation>
    </message>
    <message>
        <source>X反向</source>
        <translation>X reversed</translation>
    </message>
    <message>
        <source>Y反向</source>
        <translation>Y reversed</translation>
    </message>
    <message>
        <source>指引光</source>
        <translation>Guide light</translation>
    </message>
    <message>
        <source> 测试</source>
        <translation> Test</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>连续打圆</source>
        <translation>Continuous circles</translation>
    </message>
    <message>
        <source>光点</source>
        <translation>Light dot</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>振镜矫正</source>
        <translation>Galvo correction</translation>
    </message>
    <message>
        <source>相机</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>相机矫正</source>
        <translation>Camera correction</translation>
    </message>
    <message>
        <source>导入相机数据</source>
        <translation>Import camera data</translation>
    </message>
    <message>
        <source>导出相机数据</source>
        <translation>Export camera data</translation>
    </message>
    <message>
        <source>全局参数</source>
        <translation>Global parameters</translation>
    </message>
</context>
<context>
    <name>CalMirrorRotia</name>
    <message>
        <source>理论值</source>
        <translation>Theory value</translation>
    </message>
    <message>
        <source>实际值</source>
        <translation>Actual value</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ComNetwork</name>
    <message>
        <source>USB连接已经断开</source>
        <translation>USB connection lost</translation>
    </message>
    <message>
        <source>网络已断开</source>
        <translation>Network disconnected</translation>
    </message>
</context>
<context>
    <name>ConfirmedCommandQueue</name>
    <message>
        <source>设备无应答</source>
        <translation>The device did not answer</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>The device is not connected</translation>
    </message>
    <message>
        <source>设备连接已断开</source>
        <translation>The device connection was lost</translation>
    </message>
</context>
<context>
    <name>ConnectDevicesWidget</name>
    <message>
        <source>USB连接失败</source>
        <translation>USB connection failed</translation>
    </message>
    <message>
        <source>未连接设备</source>
        <translation>No device connected</translation>
    </message>
    <message>
        <source>设备连接方式：</source>
        <translation>Connection:</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>设备号：</source>
        <translation>Device:</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>连接设备</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>正在连接网络，请稍等...</source>
        <translation>Connecting to the network, please wait...</translation>
    </message>
    <message>
        <source>网络重连失败，请重试</source>
        <translation>Network reconnection failed, please retry</translation>
    </message>
    <message>
        <source>设备已连接</source>
        <translation>Device connected</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Connecting to the network, please wait...</translation>
    </message>
    <message>
        <source>找不到上一次连接的设备，请检查设备是否在线</source>
        <translation>The last device was not found; check that it is online</translation>
    </message>
    <message>
        <source>升级固件</source>
        <translation>Update firmware</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>所选固件与当前设备型号（%1）不匹配，确定要升级吗？</source>
        <translation>The chosen firmware does not match this device (%1). Update anyway?</translation>
    </message>
    <message>
        <source>固件文件过大</source>
        <translation>The firmware file is too large</translation>
    </message>
    <message>
        <source>上一次数据仍在发送，请稍后再试</source>
        <translation>The previous data is still being sent; please try again shortly</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Data send failed</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Sending laser data</translation>
    </message>
    <message>
        <source>数据过大，请减少标刻次数</source>
        <translation>The job is too large; reduce the number of passes</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Network reconnect failed, please try again</translation>
    </message>
    <message>
        <source>网络已断开，请重新连接</source>
        <translation>Network disconnected, please reconnect</translation>
    </message>
    <message>
        <source>USB连接已断开，请重新连接</source>
        <translation>USB disconnected, please reconnect</translation>
    </message>
    <message>
        <source>设备连接已断开，如需停止加工请按急停键</source>
        <translation>The device is disconnected; to stop processing press the emergency-stop key</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>USB连接成功</source>
        <translation>USB connected</translation>
    </message>
    <message>
        <source>数据通道连接失败（端口%1）</source>
        <translation>Data channel connection failed (port %1)</translation>
    </message>
    <message>
        <source>指令通道连接失败（端口%1）</source>
        <translation>Command channel connection failed (port %1)</translation>
    </message>
    <message>
        <source>未找到设备</source>
        <translation>No device found</translation>
    </message>
    <message>
        <source>状态：未连接</source>
        <translation>Status: not connected</translation>
    </message>
    <message>
        <source>状态：就绪</source>
        <translation>Status: ready</translation>
    </message>
    <message>
        <source>状态：空闲</source>
        <translation>Status: idle</translation>
    </message>
    <message>
        <source>状态：走边框</source>
        <translation>Status: framing</translation>
    </message>
    <message>
        <source>状态：加工中</source>
        <translation>Status: working</translation>
    </message>
    <message>
        <source>状态：暂停</source>
        <translation>Status: paused</translation>
    </message>
    <message>
        <source>状态：报警</source>
        <translation>Status: alarm</translation>
    </message>
    <message>
        <source>状态：报警（E%1）</source>
        <translation>Status: alarm (E%1)</translation>
    </message>
    <message>
        <source>状态：加工完成</source>
        <translation>Status: finished</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>任务被拒绝：%1</source>
        <translation>Job refused: %1</translation>
    </message>
</context>
<context>
    <name>CorrectionFiles</name>
    <message>
        <source>配置文件有错误!</source>
        <translation>The configuration file has errors!</translation>
    </message>
    <message>
        <source>配置文件格式错误!</source>
        <translation>Configuration file format error!</translation>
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
        <translation>Content</translation>
    </message>
</context>
<context>
    <name>CustomListWidget</name>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>向上移动</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>移动到第一个</source>
        <translation>Move to top</translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>移动到最后一个</source>
        <translation>Move to bottom</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>设置对象名称</source>
        <translation>Object name</translation>
    </message>
    <message>
        <source>对象名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>The name was too long and was shortened to its first 1024 characters.</source>
        <translation>The name was too long and was shortened to its first 1024 characters.</translation>
    </message>
</context>
<context>
    <name>CuttingLayerWidget</name>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>层</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>速度/功率</source>
        <translation>Speed/Power</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>红外调Q</source>
        <translation>IR Q-switched</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Speed (mm/s)</translation>
    </message>
    <message>
        <source>通过计数</source>
        <translation>Pass count</translation>
    </message>
    <message>
        <source>Q脉冲宽度(ns)</source>
        <translation>Q pulse width (ns)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请先在图层列表中选中一个目标图层！</source>
        <translation>Please select a target layer in the layer list first!</translation>
    </message>
    <message>
        <source>图层文件不存在！</source>
        <translation>The layer file does not exist!</translation>
    </message>
    <message>
        <source>参数已成功分配到图层：%1</source>
        <translation>Parameters assigned to layer: %1</translation>
    </message>
    <message>
        <source>参数写入图层文件失败：%1</source>
        <translation>Could not write the parameters to the layer file: %1</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Light source</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequency (kHz)</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>Max power (%)</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Blue light</translation>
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
        <source>切割设置编辑器</source>
        <translation>Cutting settings editor</translation>
    </message>
    <message>
        <source>速度(毫米/秒)</source>
        <translation>Speed (mm/s)</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Pulse width (ns)</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>General</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>切口偏移（毫米）</source>
        <translation>Kerf offset (mm)</translation>
    </message>
    <message>
        <source>（关）</source>
        <translation>(off)</translation>
    </message>
    <message>
        <source>(关)</source>
        <translation>(off)</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Outward</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Inward</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Enable fill</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Indent</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Fill pattern</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Line fill</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>One-way hatch</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Two-way hatch</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Bow hatch</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Optimised two-way hatch</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Optimised bow hatch</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>Fibre</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Blue light</translation>
    </message>
    <message>
        <source>CO₂(二氧化碳)</source>
        <translation>CO₂</translation>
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
        <source>线条</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Light source</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequency (kHz)</translation>
    </message>
    <message>
        <source>最大功率(%)</source>
        <translation>Max power (%)</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
</context>
<context>
    <name>DateMappingTableWidget</name>
    <message>
        <source>自定义对应映射表</source>
        <translation>Custom date names</translation>
    </message>
    <message>
        <source>年-自定义</source>
        <translation>Year - custom</translation>
    </message>
    <message>
        <source>月-自定义</source>
        <translation>Month - custom</translation>
    </message>
    <message>
        <source>日-自定义</source>
        <translation>Day - custom</translation>
    </message>
    <message>
        <source>小时-自定义</source>
        <translation>Hour - custom</translation>
    </message>
    <message>
        <source>分钟-自定义</source>
        <translation>Minute - custom</translation>
    </message>
    <message>
        <source>秒-自定义</source>
        <translation>Second - custom</translation>
    </message>
    <message>
        <source>星期(x)-自定义</source>
        <translation>Weekday - custom</translation>
    </message>
    <message>
        <source>修改对应值</source>
        <translation>Change the name</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>周一</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>周二</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>周三</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>周四</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>周五</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>周六</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>周日</source>
        <translation>Sun</translation>
    </message>
</context>
<context>
    <name>DeviceInformationWidget</name>
    <message>
        <source>设备配置</source>
        <translation>Device configuration</translation>
    </message>
    <message>
        <source>Z轴</source>
        <translation>Z axis</translation>
    </message>
    <message>
        <source>滚轴</source>
        <translation>Roller</translation>
    </message>
    <message>
        <source>夹爪</source>
        <translation>Chuck</translation>
    </message>
    <message>
        <source>扩幅</source>
        <translation>Wide format</translation>
    </message>
    <message>
        <source>视觉</source>
        <translation>Vision</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>设备未连接，设置未发送</source>
        <translation>Device not connected; the setting was not sent</translation>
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
        <translation>Notice</translation>
    </message>
    <message>
        <source>设备未连接，设置未发送</source>
        <translation>Device not connected; the setting was not sent</translation>
    </message>
    <message>
        <source>设备未连接，无法停止</source>
        <translation>Device not connected; the stop could not be sent</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DeviceValueRefusal</name>
    <message>
        <source>%1，未发送到设备</source>
        <translation>%1; not sent to the board</translation>
    </message>
    <message>
        <source>输入无效</source>
        <translation>Invalid input</translation>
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
        <translation>Disclaimer</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Decline</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>Agree</translation>
    </message>
    <message>
        <source>&lt;p&gt;1&lt;/p&gt;</source>
        <translation>&lt;p&gt;1&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>DrawToolBar</name>
    <message>
        <source>选择</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>抓取</source>
        <translation>Grab</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>绘画</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>浮雕</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR</translation>
    </message>
    <message>
        <source>素材</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>延时器</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>3DMark</source>
        <translation>3D Mark</translation>
    </message>
    <message>
        <source>打彩</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polyline</translation>
    </message>
    <message>
        <source>贝塞尔曲线</source>
        <translation>Bézier curve</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rounded rectangle</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>五边形</source>
        <translation>Pentagon</translation>
    </message>
    <message>
        <source>六边形</source>
        <translation>Hexagon</translation>
    </message>
    <message>
        <source>灰度图</source>
        <translation>Grey-scale image</translation>
    </message>
    <message>
        <source>3D图</source>
        <translation>3D image</translation>
    </message>
    <message>
        <source>打开图片</source>
        <translation>Open picture</translation>
    </message>
    <message>
        <source>正在转换...</source>
        <translation>Converting...</translation>
    </message>
    <message>
        <source>另一个转换正在进行</source>
        <translation>Another conversion is running</translation>
    </message>
    <message>
        <source>输入文件不存在: %1</source>
        <translation>Input file does not exist: %1</translation>
    </message>
    <message>
        <source>找不到 Ghostscript: %1</source>
        <translation>Cannot find Ghostscript: %1</translation>
    </message>
    <message>
        <source>找不到 pdf2svg: %1</source>
        <translation>Cannot find pdf2svg: %1</translation>
    </message>
    <message>
        <source>无法创建临时 PDF 文件</source>
        <translation>Cannot create the temporary PDF file</translation>
    </message>
    <message>
        <source>无法打开源文件: %1 (错误: %2)</source>
        <translation>Cannot open the source file: %1 (error: %2)</translation>
    </message>
    <message>
        <source>无法创建目标文件: %1 (错误: %2)</source>
        <translation>Cannot create the target file: %1 (error: %2)</translation>
    </message>
    <message>
        <source>Ghostscript 转换失败: %1</source>
        <translation>Ghostscript conversion failed: %1</translation>
    </message>
    <message>
        <source>pdf2svg 转换失败: %1</source>
        <translation>pdf2svg conversion failed: %1</translation>
    </message>
    <message>
        <source>生成的 SVG 文件无效或为空</source>
        <translation>The generated SVG file is invalid or empty</translation>
    </message>
    <message>
        <source>无法打开 SVG 文件: %1</source>
        <translation>Cannot open the SVG file: %1</translation>
    </message>
    <message>
        <source>SVG 中没有找到路径数据</source>
        <translation>No path data found in the SVG</translation>
    </message>
    <message>
        <source>*.jpg *.png *.bmp</source>
        <translation>*.jpg *.png *.bmp</translation>
    </message>
    <message>
        <source>滚轴标刻</source>
        <translation>Roller</translation>
    </message>
    <message>
        <source>夹爪标刻</source>
        <translation>Chuck</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Wide format</translation>
    </message>
</context>
<context>
    <name>ElementFileReader</name>
    <message>
        <source>文件大于64 MiB，未读取</source>
        <translation>The file is larger than 64 MiB and was not read</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>The file cannot be opened</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>The file cannot be read</translation>
    </message>
    <message>
        <source>不支持的编码：GBK</source>
        <translation>Unsupported encoding: GBK</translation>
    </message>
    <message>
        <source>文件超过一百万个单元格，未读取</source>
        <translation>The file holds more than one million cells and was not read</translation>
    </message>
    <message>
        <source>无法读取表格：%1</source>
        <translation>The workbook cannot be read: %1</translation>
    </message>
</context>
<context>
    <name>Engrave3DJob</name>
    <message>
        <source>未连接设备</source>
        <translation>No device connected</translation>
    </message>
    <message>
        <source>模型尺寸为0，无法预览</source>
        <translation>The model has no size; nothing to preview</translation>
    </message>
    <message>
        <source>正在提取轮廓</source>
        <translation>Extracting contours</translation>
    </message>
    <message>
        <source>模型切片没有得到任何层，无法生成激光数据</source>
        <translation>Slicing the model gave no layers; no laser data can be generated</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Generating laser data</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Sending laser data</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Sending the data failed</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Connecting to the network, please wait...</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Network reconnect failed, please try again</translation>
    </message>
    <message>
        <source>3D模型已放到画布上：中心在 X %1、Y %2 mm（内雕偏移），位于其他对象之上并被选中。</source>
        <translation>The 3D model is on the canvas: centred at X %1, Y %2 mm (the engraving offset), above the other objects and selected.</translation>
    </message>
    <message>
        <source>模型（%1 × %2 × %3 mm）超出水晶（%4 × %5 × %6 mm），超出的部分会刻在水晶之外。仍要标刻吗？</source>
        <translation>The model (%1 × %2 × %3 mm) is larger than the crystal (%4 × %5 × %6 mm): what stands past it would be engraved outside the crystal. Mark anyway?</translation>
    </message>
</context>
<context>
    <name>ExportMaterialTestingWidget</name>
    <message>
        <source>OTMT 文件 (*.otmt)</source>
        <translation>OTMT files (*.otmt)</translation>
    </message>
    <message>
        <source>以下预设无法写入：%1</source>
        <translation>These presets could not be written: %1</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>Select none</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>导入材料测试预设</source>
        <translation>Import material test presets</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>导出材料测试预设</source>
        <translation>Export material test presets</translation>
    </message>
    <message>
        <source>导出预设文件</source>
        <translation>Export preset file</translation>
    </message>
    <message>
        <source>无法写入文件：%1</source>
        <translation>The file cannot be written: %1</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>FillWidget</name>
    <message>
        <source>单向填充</source>
        <translation>One-way hatch</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Two-way hatch</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Bow hatch</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Optimised two-way hatch</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Optimised bow hatch</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Enable fill</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Line fill</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Indent</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Hatch pattern</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Wide format</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>填充线间距不能为 0 或负数！</source>
        <translation>The hatch line spacing cannot be 0 or negative!</translation>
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
        <translation>Name:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>GeneralTitleWidget</name>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restore Down</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximize</translation>
    </message>
</context>
<context>
    <name>GrabPlateWidget</name>
    <message>
        <source>夹爪</source>
        <translation>Chuck</translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>软件信息</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>硬件版本</source>
        <translation>Hardware version</translation>
    </message>
    <message>
        <source>内核版本</source>
        <translation>Kernel version</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Software version</translation>
    </message>
    <message>
        <source>固件版本</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>双击显示SN条形码</source>
        <translation>Double-click to show the SN barcode</translation>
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
</context>
<context>
    <name>ImagePreviewWindow</name>
    <message>
        <source>图像预览</source>
        <translation>Image Preview</translation>
    </message>
    <message>
        <source>打开相机</source>
        <translation>Open Camera</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>ImgRCLibrary</name>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>选择素材文件</source>
        <translation>Choose a library file</translation>
    </message>
    <message>
        <source>支持文件(*.jpg *.jpeg *.png *.bmp *.gif *.dxf *.cad *.svg *.plt *.ai *.nc)</source>
        <translation>Supported files(*.jpg *.jpeg *.png *.bmp *.gif *.dxf *.cad *.svg *.plt *.ai *.nc)</translation>
    </message>
    <message>
        <source>选择图片库文件夹</source>
        <translation>Choose the library folder</translation>
    </message>
    <message>
        <source>从列表移除</source>
        <translation>Remove from the list</translation>
    </message>
</context>
<context>
    <name>ItemArrayDialog</name>
    <message>
        <source>阵列</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>操作精度(mm)</source>
        <translation>Step precision (mm)</translation>
    </message>
    <message>
        <source>列数</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>中心列距(mm)</source>
        <translation>Column pitch (mm)</translation>
    </message>
    <message>
        <source>中心行距(mm)</source>
        <translation>Row pitch (mm)</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>偏移X(mm)</source>
        <translation>Offset X (mm)</translation>
    </message>
    <message>
        <source>偏移Y(mm)</source>
        <translation>Offset Y (mm)</translation>
    </message>
    <message>
        <source>红光指引</source>
        <translation>Red light guide</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>阵列数量不能超过 %1 个！</source>
        <translation>An array cannot hold more than %1 copies!</translation>
    </message>
</context>
<context>
    <name>LaserProgressDialog</name>
    <message>
        <source>正在处理中...</source>
        <translation>Processing...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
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
        <translation>Guide speed (mm/s)</translation>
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
        <source>光源5</source>
        <translation>Source 5</translation>
    </message>
    <message>
        <source>激光参数默认</source>
        <translation>Default laser parameters</translation>
    </message>
    <message>
        <source>功率映射</source>
        <translation>Power mapping</translation>
    </message>
    <message>
        <source>预电离</source>
        <translation>Pre-ionisation</translation>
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
        <source>红光控制输出</source>
        <translation>Red-light outputs</translation>
    </message>
    <message>
        <source>指引红光(RL1)常出光</source>
        <translation>Guide red light (RL1) always on</translation>
    </message>
    <message>
        <source>对焦红光(RL2)常出光</source>
        <translation>Focus red light (RL2) always on</translation>
    </message>
    <message>
        <source>UV参数</source>
        <translation>UV parameters</translation>
    </message>
    <message>
        <source>PWM反相</source>
        <translation>PWM inverted</translation>
    </message>
    <message>
        <source>GATE反相</source>
        <translation>GATE inverted</translation>
    </message>
    <message>
        <source>MOPA参数</source>
        <translation>MOPA parameters</translation>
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
        <source>脉宽频率参数表</source>
        <translation>Pulse width and frequency table</translation>
    </message>
    <message>
        <source>激光器状态输入</source>
        <translation>Laser state input</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>S1反相</source>
        <translation>S1 inverted</translation>
    </message>
    <message>
        <source>S2反相</source>
        <translation>S2 inverted</translation>
    </message>
    <message>
        <source>激光光源0</source>
        <translation>Laser source 0</translation>
    </message>
    <message>
        <source>激光光源1</source>
        <translation>Laser source 1</translation>
    </message>
    <message>
        <source>指引光</source>
        <translation>Guide light</translation>
    </message>
</context>
<context>
    <name>ListItemDelegate</name>
    <message>
        <source>蓝光</source>
        <translation>Blue light</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Red light</translation>
    </message>
    <message>
        <source>红光/蓝光</source>
        <translation>Red/blue light</translation>
    </message>
</context>
<context>
    <name>LogHandlerPrivate</name>
    <message>
        <source>导出当天日志</source>
        <translation>Export today&apos;s log</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>日志导出失败：%1</source>
        <translation>Exporting the log failed: %1</translation>
    </message>
    <message>
        <source>当天日志文件不存在：%1</source>
        <translation>Today&apos;s log file does not exist: %1</translation>
    </message>
    <message>
        <source>无法读取源日志 %1：%2</source>
        <translation>Cannot read the source log %1: %2</translation>
    </message>
    <message>
        <source>目标不是普通文件：%1</source>
        <translation>The target is not a regular file: %1</translation>
    </message>
    <message>
        <source>无法创建目标文件 %1：%2</source>
        <translation>Cannot create the target file %1: %2</translation>
    </message>
    <message>
        <source>写入目标文件 %1 失败（%2/%3 字节）：%4</source>
        <translation>Writing the target file %1 failed (%2/%3 bytes): %4</translation>
    </message>
    <message>
        <source>无法保存目标文件 %1：%2</source>
        <translation>Cannot save the target file %1: %2</translation>
    </message>
</context>
<context>
    <name>MacBookmark</name>
    <message>
        <source>选择工程文件夹</source>
        <translation>Choose the project folder</translation>
    </message>
    <message>
        <source>请选择用来存放工程文件的文件夹（只需一次）</source>
        <translation>Choose the folder that holds your project files (only once)</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Select</translation>
    </message>
</context>
<context>
    <name>MarerialCutPreviewWindow</name>
    <message>
        <source>Frequency: %1 kHz</source>
        <translation>Frequency: %1 kHz</translation>
    </message>
    <message>
        <source>Pulse: %1 ns</source>
        <translation>Pulse: %1 ns</translation>
    </message>
    <message>
        <source>Q脉冲宽度</source>
        <translation>Q pulse width</translation>
    </message>
    <message>
        <source>Speed: %1 毫米/秒</source>
        <translation>Speed: %1 mm/s</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>间隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequency</translation>
    </message>
</context>
<context>
    <name>MarkColoursAdvanceWidget</name>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>颜色色号：</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>修改颜色色号</source>
        <translation>Change Colour</translation>
    </message>
    <message>
        <source>修改色号名称</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>修改标刻参数</source>
        <translation>Marking Parameters</translation>
    </message>
    <message>
        <source>修改填充参数</source>
        <translation>Fill Parameters</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>导入配置文件</source>
        <translation>Import Table</translation>
    </message>
    <message>
        <source>导出配置文件</source>
        <translation>Export Table</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>新颜色%1</source>
        <translation>New Colour %1</translation>
    </message>
    <message>
        <source>请先选择一个颜色项</source>
        <translation>Please select a colour first</translation>
    </message>
    <message>
        <source>选中的项无效</source>
        <translation>The selected item is not valid</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Choose Colour</translation>
    </message>
    <message>
        <source>设置颜色名称</source>
        <translation>Colour Name</translation>
    </message>
    <message>
        <source>颜色名称</source>
        <translation>Colour name</translation>
    </message>
    <message>
        <source>请先选择要删除的颜色项</source>
        <translation>Please select the colours to delete first</translation>
    </message>
    <message>
        <source>确定要删除颜色&quot;%1&quot;吗？此操作不可撤销。</source>
        <translation>Delete the colour &quot;%1&quot;? This cannot be undone.</translation>
    </message>
    <message>
        <source>确定要删除当前选中的颜色吗？此操作不可撤销。</source>
        <translation>Delete the selected colour? This cannot be undone.</translation>
    </message>
    <message>
        <source>确定要删除选中的 %1 个颜色吗？此操作不可撤销。</source>
        <translation>Delete the %1 selected colours? This cannot be undone.</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirm Deletion</translation>
    </message>
    <message>
        <source>导入色号配置</source>
        <translation>Import Colour Table</translation>
    </message>
    <message>
        <source>配置文件 (*.ini)</source>
        <translation>Settings files (*.ini)</translation>
    </message>
    <message>
        <source>确认导入</source>
        <translation>Confirm Import</translation>
    </message>
    <message>
        <source>导入新配置将覆盖当前所有色号设置。
此操作不可撤销，确定继续吗？</source>
        <translation>Importing replaces every current colour setting.
This cannot be undone. Continue?</translation>
    </message>
    <message>
        <source>确定导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>选中的文件无效。</source>
        <translation>The chosen file is not valid.</translation>
    </message>
    <message>
        <source>无法创建配置目录。</source>
        <translation>The settings folder could not be created.</translation>
    </message>
    <message>
        <source>无法读取源文件：%1</source>
        <translation>The file could not be read: %1</translation>
    </message>
    <message>
        <source>导入文件过大（超过16 MiB），已拒绝导入。</source>
        <translation>The file is larger than 16 MiB and was not imported.</translation>
    </message>
    <message>
        <source>无法写入配置文件：%1</source>
        <translation>The colour table could not be written: %1</translation>
    </message>
    <message>
        <source>配置文件导入成功！界面已刷新。</source>
        <translation>The colour table was imported.</translation>
    </message>
    <message>
        <source>导出色号配置</source>
        <translation>Export Colour Table</translation>
    </message>
    <message>
        <source>未找到当前配置文件，无法导出。</source>
        <translation>There is no colour table to export.</translation>
    </message>
    <message>
        <source>导出失败，请检查目标路径是否有权限。</source>
        <translation>The export failed. Please check the target folder&apos;s permissions.</translation>
    </message>
    <message>
        <source>配置文件已成功导出！</source>
        <translation>The colour table was exported.</translation>
    </message>
    <message>
        <source>文件过大（超过16 MiB）</source>
        <translation>The file is larger than 16 MiB</translation>
    </message>
</context>
<context>
    <name>MarkColoursWidget</name>
    <message>
        <source>粉色</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>青蓝色</source>
        <translation>Cyan-Blue</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>浅黄绿色</source>
        <translation>Light Yellowish Green</translation>
    </message>
    <message>
        <source>渐变粉</source>
        <translation>Gradient Pink</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>粉褐色</source>
        <translation>Pink Brown</translation>
    </message>
    <message>
        <source>橙白色</source>
        <translation>Orange White</translation>
    </message>
    <message>
        <source>打彩图预览</source>
        <translation>Preview Color Images</translation>
    </message>
    <message>
        <source>提取轮廓</source>
        <translation>Extract Contour</translation>
    </message>
    <message>
        <source>正在处理中...</source>
        <translation>Processing...</translation>
    </message>
    <message>
        <source>自动配色</source>
        <translation>Automatic colouring</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>图像为空，无法显示</source>
        <translation>The Image Is Empty And Cannot Be Displayed</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>正在提取轮廓，请等待完成后再关闭窗口!</source>
        <translation>Extracting Contours, Please Wait For Completion Before Closing The Window!</translation>
    </message>
    <message>
        <source>轮廓%1</source>
        <translation>Outline%1</translation>
    </message>
    <message>
        <source>无对应色组名</source>
        <translation>No Corresponding Color Group Name</translation>
    </message>
    <message>
        <source>当前没有可重新配色的轮廓</source>
        <translation>There Are No Contours To Recolor</translation>
    </message>
    <message>
        <source>重新自动配色</source>
        <translation>Re-Auto Color Matching</translation>
    </message>
    <message>
        <source>这将重置所有轮廓的色号配置，并根据图像颜色重新自动分配。
确定要继续吗？</source>
        <translation>This resets the colour numbers of all contours and assigns them again from the image colours.
Do you want to continue?</translation>
    </message>
    <message>
        <source>确定重新配色</source>
        <translation>Recolor</translation>
    </message>
    <message>
        <source>设置色号</source>
        <translation>Set Color Code</translation>
    </message>
    <message>
        <source>显示所有轮廓号</source>
        <translation>Show All Contour Numbers</translation>
    </message>
    <message>
        <source>删除轮廓</source>
        <translation>Delete Contour</translation>
    </message>
    <message>
        <source>未检测到轮廓</source>
        <translation>No Contours Found</translation>
    </message>
    <message>
        <source>融合度已改变，原色号不再适用，已重新自动配色</source>
        <translation>The blending degree has changed: the stored colour numbers no longer apply and the contours were coloured again</translation>
    </message>
    <message>
        <source>只显示选中轮廓号</source>
        <translation>Show Only Selected Contour Number</translation>
    </message>
    <message>
        <source>专注模式</source>
        <translation>Focus Mode</translation>
    </message>
    <message>
        <source>设置编号颜色</source>
        <translation>Set Number Color</translation>
    </message>
    <message>
        <source>设置高亮轮廓颜色</source>
        <translation>Set Highlight Contour Color</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirm deletion</translation>
    </message>
    <message>
        <source>确定要删除当前选中的轮廓吗？此操作不可撤销。</source>
        <translation>Delete the selected contours? This cannot be undone.</translation>
    </message>
    <message>
        <source>选择笔号颜色</source>
        <translation>Choose pen colour</translation>
    </message>
    <message>
        <source>选择高亮颜色</source>
        <translation>Choose the highlight colour</translation>
    </message>
    <message>
        <source>轮廓号：</source>
        <translation>Outline Number:</translation>
    </message>
    <message>
        <source>当前色组名：</source>
        <translation>Current Color Group Name:</translation>
    </message>
    <message>
        <source>色组号:</source>
        <translation>Color Group Number:</translation>
    </message>
    <message>
        <source>色组号：</source>
        <translation>Color Group Number:</translation>
    </message>
    <message>
        <source>色组名：</source>
        <translation>Color Group Name:</translation>
    </message>
    <message>
        <source>清除当前色号</source>
        <translation>Clear The Current Color Code</translation>
    </message>
    <message>
        <source>设置高亮轮廓粗细</source>
        <translation>Set Highlight Contour Thickness</translation>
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
        <translation>Resume</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>标刻设置</source>
        <translation>Marking</translation>
    </message>
    <message>
        <source>标刻模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>平面标刻</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>滚轴标刻</source>
        <translation>Roller</translation>
    </message>
    <message>
        <source>夹爪标刻</source>
        <translation>Chuck</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Wide format</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>直径：</source>
        <translation>Diameter:</translation>
    </message>
    <message>
        <source>图层</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Not in use</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>In use</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>是否加工</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Initialise</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Auto focus</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Pulse width</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequency (kHz)</translation>
    </message>
    <message>
        <source>功率%</source>
        <translation>Power %</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Speed (mm/s)</translation>
    </message>
    <message>
        <source>电机速度</source>
        <translation>Motor speed</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>当前进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>选择加工</source>
        <translation>Selection only</translation>
    </message>
    <message>
        <source>连续加工</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>关闭背景图</source>
        <translation>Hide image</translation>
    </message>
    <message>
        <source>指示轮廓</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>自动对焦：</source>
        <translation>Auto focus:</translation>
    </message>
    <message>
        <source>批量填充:</source>
        <translation>Batch fill:</translation>
    </message>
    <message>
        <source>打开相机</source>
        <translation>Open camera</translation>
    </message>
    <message>
        <source>设置模版</source>
        <translation>Set template</translation>
    </message>
    <message>
        <source>关闭相机</source>
        <translation>Close camera</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>批量填充</source>
        <translation>Batch fill</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>当前激光器处于报警状态</source>
        <translation>The laser is in alarm state</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Generating laser data</translation>
    </message>
    <message>
        <source>当前发送进度</source>
        <translation>Sending</translation>
    </message>
    <message>
        <source>当前生成进度</source>
        <translation>Generating</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>沒有对象可以进行预览</source>
        <translation>There is nothing to preview</translation>
    </message>
    <message>
        <source>沒有对象进行加工</source>
        <translation>There is nothing to mark</translation>
    </message>
    <message>
        <source>正在标刻中...</source>
        <translation>Marking...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Previewing</translation>
    </message>
    <message>
        <source>打标数据已发送</source>
        <translation>Mark data sent</translation>
    </message>
    <message>
        <source>红光数据已发送</source>
        <translation>Preview data sent</translation>
    </message>
    <message>
        <source>没有生成加工数据</source>
        <translation>No job data was generated</translation>
    </message>
    <message>
        <source>彩图轮廓生成失败，无法生成加工数据</source>
        <translation>The colour image&apos;s contours could not be made: no job data was generated</translation>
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
        <translation>Thickness:</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>The laser is not connected. Please check it and try again!</translation>
    </message>
</context>
<context>
    <name>MarkTipDialog</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>打标</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>预估时间：</source>
        <translation>Estimated time:</translation>
    </message>
    <message>
        <source>计时时间：</source>
        <translation>Elapsed time:</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>Batch</translation>
    </message>
</context>
<context>
    <name>MatchManage</name>
    <message>
        <source>流水线移动中...</source>
        <translation>Conveyor moving...</translation>
    </message>
    <message>
        <source>视觉定位中...</source>
        <translation>Visual positioning...</translation>
    </message>
    <message>
        <source>激光标刻中...</source>
        <translation>Laser marking...</translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>平面标刻</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法打开文件进行追加写入!</source>
        <translation>Cannot open the file for appending!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>模版的对象参数与画布对象不一致，请重新训练或保存模版</source>
        <translation>The template&apos;s object records do not match the canvas objects; train or save the template again</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>The laser is not connected, please check and retry!</translation>
    </message>
</context>
<context>
    <name>MaterialDepotWidget</name>
    <message>
        <source>Material Library (*.cot)</source>
        <translation>Material Library (*.cot)</translation>
    </message>
    <message>
        <source>材料库</source>
        <translation>Material library</translation>
    </message>
    <message>
        <source>选择库</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>取消加载</source>
        <translation>Unload</translation>
    </message>
    <message>
        <source>管理库</source>
        <translation>Manage library</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>从层
新建</source>
        <translation>New from
layer</translation>
    </message>
    <message>
        <source>编辑参数</source>
        <translation>Edit parameters</translation>
    </message>
    <message>
        <source>编辑描述</source>
        <translation>Edit description</translation>
    </message>
    <message>
        <source>对象参数导入</source>
        <translation>Take object parameters</translation>
    </message>
    <message>
        <source>重复</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>材料名称</source>
        <translation>Material name</translation>
    </message>
    <message>
        <source>厚度</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>无厚度</source>
        <translation>No thickness</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Title</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>加载库</source>
        <translation>Load library</translation>
    </message>
    <message>
        <source>保存库</source>
        <translation>Save library</translation>
    </message>
    <message>
        <source>将库另存为</source>
        <translation>Save library as</translation>
    </message>
    <message>
        <source>新建库</source>
        <translation>New library</translation>
    </message>
    <message>
        <source>合并库</source>
        <translation>Merge libraries</translation>
    </message>
    <message>
        <source>保存更改</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>当前有未保存的更改，是否保存为库文件？</source>
        <translation>There are unsaved changes. Save them as a library file?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation>The file could not be saved!</translation>
    </message>
    <message>
        <source>库加载失败</source>
        <translation>Library load failed</translation>
    </message>
    <message>
        <source>库加载失败: %1
是否取消链接该库？</source>
        <translation>Library load failed: %1
Unlink this library?</translation>
    </message>
    <message>
        <source>取消链接库</source>
        <translation>Unlink library</translation>
    </message>
    <message>
        <source>默认项无法重命名！</source>
        <translation>The default entry cannot be renamed!</translation>
    </message>
    <message>
        <source>文件缺失，无法重命名！</source>
        <translation>The file is missing and cannot be renamed!</translation>
    </message>
    <message>
        <source>名称不能为空！</source>
        <translation>The name cannot be empty!</translation>
    </message>
    <message>
        <source>不能使用该名称！</source>
        <translation>This name cannot be used!</translation>
    </message>
    <message>
        <source>名称已存在</source>
        <translation>Name exists</translation>
    </message>
    <message>
        <source>该名称已存在，是否覆盖其内容？</source>
        <translation>This name already exists. Overwrite its content?</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>操作失败！请检查文件是否被占用。</source>
        <translation>The operation failed! Check whether the file is in use.</translation>
    </message>
    <message>
        <source>文件重命名失败！请检查文件是否被占用。</source>
        <translation>The file could not be renamed! Check whether the file is in use.</translation>
    </message>
    <message>
        <source>当前未选中任何库！</source>
        <translation>No library is selected!</translation>
    </message>
    <message>
        <source>确认移除</source>
        <translation>Confirm removal</translation>
    </message>
    <message>
        <source>取消加载的库不再由任何设备使用。
您要将其从列表中移除吗？</source>
        <translation>An unloaded library is no longer used by any device.
Remove it from the list?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>选择的文件不存在！</source>
        <translation>The chosen file does not exist!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>无法保存到库文件：
%1

可能原因：文件被占用或无写入权限。</source>
        <translation>Could not save to the library file:
%1

Possible cause: the file is in use or not writable.</translation>
    </message>
    <message>
        <source>未命名库</source>
        <translation>Untitled library</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Saved!</translation>
    </message>
    <message>
        <source>当前库中有未保存的内容，是否先保存？</source>
        <translation>The current library has unsaved content. Save it first?</translation>
    </message>
    <message>
        <source>请先加载一个有效的库作为基准！</source>
        <translation>Load a valid library as the base first!</translation>
    </message>
    <message>
        <source>选择要合并的库</source>
        <translation>Choose the library to merge</translation>
    </message>
    <message>
        <source>库合并成功，并已自动加载！</source>
        <translation>Libraries merged and loaded!</translation>
    </message>
    <message>
        <source>请先选择一个描述项！</source>
        <translation>Select a description first!</translation>
    </message>
    <message>
        <source>请补全内容：材料名称不能为空！</source>
        <translation>Incomplete: the material name cannot be empty!</translation>
    </message>
    <message>
        <source>请补全内容：标题不能为空！</source>
        <translation>Incomplete: the title cannot be empty!</translation>
    </message>
    <message>
        <source>请补全内容：描述不能为空！</source>
        <translation>Incomplete: the description cannot be empty!</translation>
    </message>
    <message>
        <source>该配置已存在，无需重复添加！</source>
        <translation>This entry already exists; it is not added again!</translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行删除！</source>
        <translation>Select a description (second-level child) to delete!</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirm deletion</translation>
    </message>
    <message>
        <source>确定要删除该描述项吗？</source>
        <translation>Delete this description?</translation>
    </message>
    <message>
        <source>请选择具体的描述项进行导入！</source>
        <translation>Select a description to import!</translation>
    </message>
    <message>
        <source>该配置项没有可分配的参数！</source>
        <translation>This entry has no parameters to assign!</translation>
    </message>
    <message>
        <source>请先选中视图中的一个对象！</source>
        <translation>Select an object in the view first!</translation>
    </message>
    <message>
        <source>请先选择材料库中的一个描述项！</source>
        <translation>Select a description of the material library first!</translation>
    </message>
    <message>
        <source>请选择具体的描述项（第二层子项）进行参数导入！</source>
        <translation>Select a description (second-level child) to take the parameters into!</translation>
    </message>
    <message>
        <source>对象参数已成功导入到当前选中项！</source>
        <translation>The object&apos;s parameters were taken into the selected entry!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>库文件过大</source>
        <translation>The library file is too large</translation>
    </message>
    <message>
        <source>库文件无法读取</source>
        <translation>The library file cannot be read</translation>
    </message>
    <message>
        <source>不是材料库文件</source>
        <translation>Not a material library file</translation>
    </message>
    <message>
        <source>库文件条目数量异常</source>
        <translation>The library file announces an implausible number of entries</translation>
    </message>
    <message>
        <source>&lt;无库&gt;</source>
        <translation>&lt;No library&gt;</translation>
    </message>
    <message>
        <source>(文件缺失)</source>
        <translation>(file missing)</translation>
    </message>
</context>
<context>
    <name>MaterialMatrixProcessWidget</name>
    <message>
        <source>Q脉冲宽度</source>
        <translation>Q pulse width</translation>
    </message>
    <message>
        <source>X中心：</source>
        <translation>X centre:</translation>
    </message>
    <message>
        <source>Y中心：</source>
        <translation>Y centre:</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>删除当前所选的预设</source>
        <translation>Delete the chosen preset</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>参数：</source>
        <translation>Parameter:</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Sending laser data</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>启用文本</source>
        <translation>Enable text</translation>
    </message>
    <message>
        <source>启用边缘</source>
        <translation>Enable edge</translation>
    </message>
    <message>
        <source>垂直/行</source>
        <translation>Vertical/rows</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>导入预设</source>
        <translation>Import presets</translation>
    </message>
    <message>
        <source>导出预设</source>
        <translation>Export presets</translation>
    </message>
    <message>
        <source>将当前值保存为预设</source>
        <translation>Save the current values as a preset</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>数量：</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>最大：</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>最小：</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>材料测试</source>
        <translation>Material test</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>正在处理中...</source>
        <translation>Processing...</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>毫米/秒</source>
        <translation>mm/s</translation>
    </message>
    <message>
        <source>水平/列</source>
        <translation>Horizontal/columns</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>编辑文本设置</source>
        <translation>Edit text settings</translation>
    </message>
    <message>
        <source>编辑材料设置</source>
        <translation>Edit material settings</translation>
    </message>
    <message>
        <source>编辑边缘设置</source>
        <translation>Edit edge settings</translation>
    </message>
    <message>
        <source>输出尺寸：</source>
        <translation>Output size:</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>通过次数</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>间隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>(副本)</source>
        <translation> (copy)</translation>
    </message>
    <message>
        <source>-----内置预设-----</source>
        <translation>-----Built-in presets-----</translation>
    </message>
    <message>
        <source>-----用户预设-----</source>
        <translation>-----User presets-----</translation>
    </message>
    <message>
        <source>OTMT 文件 (*.otmt)</source>
        <translation>OTMT files (*.otmt)</translation>
    </message>
    <message>
        <source>删除材料测试预设</source>
        <translation>Delete material test preset</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>您确定要删除预设 %1 吗？</source>
        <translation>Do you really want to delete the preset %1?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>选择导入文件</source>
        <translation>Choose the file to import</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>预设保存失败：%1</source>
        <translation>The preset could not be saved: %1</translation>
    </message>
    <message>
        <source>预设名称</source>
        <translation>Preset name</translation>
    </message>
    <message>
        <source>不支持的设备型号：%1</source>
        <translation>Unsupported device model: %1</translation>
    </message>
    <message>
        <source>开始失败</source>
        <translation>Start failed</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>正在生成数据</source>
        <translation>Generating data</translation>
    </message>
    <message>
        <source>请先连接设备</source>
        <translation>Please connect the device first</translation>
    </message>
    <message>
        <source>走边框失败</source>
        <translation>Framing failed</translation>
    </message>
    <message>
        <source>文件格式不正确</source>
        <translation>The file format is not correct</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>The file cannot be opened</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Unnamed</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>MaterialParWidget</name>
    <message>
        <source>图层参数设置</source>
        <translation>Layer Parameter Settings</translation>
    </message>
    <message>
        <source>笔号</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>图层名称</source>
        <translation>Layer name</translation>
    </message>
    <message>
        <source>导入材料参数</source>
        <translation>Import material parameters</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>General</translation>
    </message>
    <message>
        <source>返回标刻参数界面</source>
        <translation>Back to marking parameters</translation>
    </message>
    <message>
        <source>导出图层参数</source>
        <translation>Export layer parameters</translation>
    </message>
    <message>
        <source>导入图层参数</source>
        <translation>Import layer parameters</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>选择笔号颜色</source>
        <translation>Choose pen colour</translation>
    </message>
    <message>
        <source>设置材质名称</source>
        <translation>Set material name</translation>
    </message>
    <message>
        <source>材质名称</source>
        <translation>Material name</translation>
    </message>
    <message>
        <source>图层名称不能为空！</source>
        <translation>The layer name must not be empty!</translation>
    </message>
    <message>
        <source>图层名称 &quot;%1&quot; 已存在，请更换名称！</source>
        <translation>The layer name &quot;%1&quot; exists already, please choose another name!</translation>
    </message>
    <message>
        <source>图层文件写入失败：%1</source>
        <translation>The layer file could not be written: %1</translation>
    </message>
    <message>
        <source>图层重命名失败，文件可能被占用：%1</source>
        <translation>The layer could not be renamed, the file may be in use: %1</translation>
    </message>
    <message>
        <source>导出图层配置</source>
        <translation>Export layer configuration</translation>
    </message>
    <message>
        <source>导入图层配置</source>
        <translation>Import layer configuration</translation>
    </message>
    <message>
        <source>图层配置文件 (*.json);;所有文件 (*)</source>
        <translation>Layer configuration files (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>当前没有可导出的图层配置！</source>
        <translation>There is no layer configuration to export!</translation>
    </message>
    <message>
        <source>导出失败：无法创建文件，请检查路径权限！</source>
        <translation>Export failed: the file cannot be created, check the permissions of the path!</translation>
    </message>
    <message>
        <source>成功导出 %1 个图层配置到：
%2</source>
        <translation>Exported %1 layer configurations to:
%2</translation>
    </message>
    <message>
        <source>导入失败：无法打开文件！</source>
        <translation>Import failed: the file cannot be opened!</translation>
    </message>
    <message>
        <source>导入失败：文件格式错误或已损坏！</source>
        <translation>Import failed: wrong format or damaged file!</translation>
    </message>
    <message>
        <source>导入失败：配置文件为空！</source>
        <translation>Import failed: the configuration file is empty!</translation>
    </message>
    <message>
        <source>导入失败：无法备份 %1，未做任何更改！</source>
        <translation>Import failed: %1 could not be backed up, nothing was changed!</translation>
    </message>
    <message>
        <source>
旧配置已备份到：%1</source>
        <translation>
The old configuration was backed up to: %1</translation>
    </message>
    <message>
        <source>成功导入 %1 个图层配置，界面已刷新！</source>
        <translation>Imported %1 layer configurations, the view has been refreshed!</translation>
    </message>
    <message>
        <source>
其中覆盖本地同名图层 %1 个，旧配置已自动备份到 LayerConfig_Backup_xxx 目录。</source>
        <translation>
Of these, %1 local layers of the same name were overwritten; the old configuration was backed up in the folder LayerConfig_Backup_xxx.</translation>
    </message>
    <message>
        <source>请先在图层列表中选中一个目标图层！</source>
        <translation>Select a target layer in the layer list first!</translation>
    </message>
    <message>
        <source>图层名称 &quot;%1&quot; 及 &quot;%1_1&quot; 至 &quot;%1_%2&quot; 均已存在，请先整理图层！</source>
        <translation>The layer names &quot;%1&quot; and &quot;%1_1&quot; to &quot;%1_%2&quot; all exist already, please tidy up the layers first!</translation>
    </message>
    <message>
        <source>重命名图层文件失败！</source>
        <translation>Moving the layer file failed!</translation>
    </message>
    <message>
        <source>图层 &quot;%1&quot; 已重命名为 &quot;%2&quot; 并更新参数！</source>
        <translation>Layer &quot;%1&quot; is now called &quot;%2&quot;, parameters updated!</translation>
    </message>
    <message>
        <source>已创建新图层 &quot;%1&quot; 并分配参数！</source>
        <translation>New layer &quot;%1&quot; created and parameters assigned!</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>打标速度(mm/s)</source>
        <translation>Marking speed (mm/s)</translation>
    </message>
    <message>
        <source>轴速度(mm/s)</source>
        <translation>Axis speed (mm/s)</translation>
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
        <source>开光延时(μs)</source>
        <translation>Laser-on delay (μs)</translation>
    </message>
    <message>
        <source>关光延时(μs)</source>
        <translation>Laser-off delay (μs)</translation>
    </message>
    <message>
        <source>喷码延时(μs)</source>
        <translation>Coding delay (μs)</translation>
    </message>
    <message>
        <source>拐点延时(μs)</source>
        <translation>Corner delay (μs)</translation>
    </message>
    <message>
        <source>切口偏移(毫米)</source>
        <translation>Kerf offset (mm)</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Enable fill</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Line fill</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Indent</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Hatch pattern</translation>
    </message>
    <message>
        <source>红外调Q</source>
        <translation>Q-switch</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>One-way hatch</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Two-way hatch</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Bow hatch</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Optimised two-way hatch</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Optimised bow hatch</translation>
    </message>
    <message>
        <source>(关)</source>
        <translation>(off)</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Outward</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Inward</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>蓝光</source>
        <translation>Blue light</translation>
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
</context>
<context>
    <name>MergeDepotWidget</name>
    <message>
        <source>Material Library (*.cot)</source>
        <translation>Material Library (*.cot)</translation>
    </message>
    <message>
        <source>合并库</source>
        <translation>Merge libraries</translation>
    </message>
    <message>
        <source>结果:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>如果是相同的名称：</source>
        <translation>For the same name:</translation>
    </message>
    <message>
        <source>将我的设置替换为新设置</source>
        <translation>Replace my settings with the new ones</translation>
    </message>
    <message>
        <source>保留原位置</source>
        <translation>Keep the current ones</translation>
    </message>
    <message>
        <source>重命名新位置</source>
        <translation>Rename the new ones</translation>
    </message>
    <message>
        <source>重命名原位置</source>
        <translation>Rename the current ones</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存合并后的库</source>
        <translation>Save the merged library</translation>
    </message>
    <message>
        <source>保存文件失败！</source>
        <translation>The file could not be saved!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>ModifyColorsParameters</name>
    <message>
        <source>标刻参数</source>
        <translation>Marking Parameters</translation>
    </message>
    <message>
        <source>填充参数</source>
        <translation>Fill Parameters</translation>
    </message>
    <message>
        <source>频率：</source>
        <translation>Frequency:</translation>
    </message>
    <message>
        <source>功率：</source>
        <translation>Power:</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>脉宽：</source>
        <translation>Pulse width:</translation>
    </message>
    <message>
        <source>加工次数：</source>
        <translation>Passes:</translation>
    </message>
    <message>
        <source>使能填充</source>
        <translation>Enable fill</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>线填充</source>
        <translation>Line fill</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>缩进</source>
        <translation>Indent</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Fill mode</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>One-Way Padding</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Bidirectional Filling</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Arc-Shaped Fill</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Optimized Bidirectional Fill</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Optimized Arc-Shaped Fill</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>修改标刻参数</source>
        <translation>Edit Marking Parameters</translation>
    </message>
    <message>
        <source>修改填充参数</source>
        <translation>Edit Fill Parameters</translation>
    </message>
</context>
<context>
    <name>MotorAxisPage</name>
    <message>
        <source>电机默认速度</source>
        <translation>Motor default speed</translation>
    </message>
    <message>
        <source>电机最大速度</source>
        <translation>Motor maximum speed</translation>
    </message>
    <message>
        <source>电机加速度</source>
        <translation>Motor acceleration</translation>
    </message>
    <message>
        <source>振镜默认速度</source>
        <translation>Galvo default speed</translation>
    </message>
    <message>
        <source>振镜最大速度</source>
        <translation>Galvo maximum speed</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>横着放</source>
        <translation>Lying</translation>
    </message>
    <message>
        <source>竖着放</source>
        <translation>Standing</translation>
    </message>
    <message>
        <source>每转脉冲数</source>
        <translation>Pulses per revolution</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Lead</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Reduction ratio</translation>
    </message>
    <message>
        <source>电机启动速度</source>
        <translation>Motor start speed</translation>
    </message>
    <message>
        <source>振镜加速度</source>
        <translation>Galvo acceleration</translation>
    </message>
    <message>
        <source>最小坐标</source>
        <translation>Minimum coordinate</translation>
    </message>
    <message>
        <source>运行电流</source>
        <translation>Run current</translation>
    </message>
    <message>
        <source>最大坐标</source>
        <translation>Maximum coordinate</translation>
    </message>
    <message>
        <source>电机运行延时</source>
        <translation>Motor run delay</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Run direction</translation>
    </message>
    <message>
        <source>电机摆向</source>
        <translation>Motor orientation</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Move</translation>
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
        <translation>Objects</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Project File (*.pty)</source>
        <translation>Project File (*.pty)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>无法创建目标目录。</source>
        <translation>Cannot create the target folder.</translation>
    </message>
    <message>
        <source>无法写入文件：
%1

原因：%2</source>
        <translation>Cannot write the file:
%1

Reason: %2</translation>
    </message>
    <message>
        <source>保存工程</source>
        <translation>Save project</translation>
    </message>
</context>
<context>
    <name>ObjPrivatePropertyBar</name>
    <message>
        <source>对象属性</source>
        <translation>Object properties</translation>
    </message>
    <message>
        <source>文本属性</source>
        <translation>Text properties</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>单线</source>
        <translation>Single-line</translation>
    </message>
    <message>
        <source>双线</source>
        <translation>Double-line</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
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
        <translation>Italic</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>行距</source>
        <translation>Line spacing</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>向左对齐</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>向右对齐</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>等宽</source>
        <translation>Fixed width</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>弧形文字</source>
        <translation>Arc text</translation>
    </message>
    <message>
        <source>文字逆向</source>
        <translation>Reverse text</translation>
    </message>
    <message>
        <source>圆弧版本</source>
        <translation>Arc version</translation>
    </message>
    <message>
        <source>圆弧半径(mm)</source>
        <translation>Arc radius (mm)</translation>
    </message>
    <message>
        <source>起始角度</source>
        <translation>Start angle</translation>
    </message>
    <message>
        <source>角度范围</source>
        <translation>Angle range</translation>
    </message>
    <message>
        <source>文字内容</source>
        <translation>Text content</translation>
    </message>
    <message>
        <source>使能变量文本</source>
        <translation>Variable text</translation>
    </message>
    <message>
        <source>圆角矩形属性</source>
        <translation>Rounded rectangle</translation>
    </message>
    <message>
        <source>图片属性</source>
        <translation>Picture properties</translation>
    </message>
    <message>
        <source>图像处理</source>
        <translation>Image processing</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>网点(jarvis)</source>
        <translation>Dots (Jarvis)</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>网点(Floyd)</source>
        <translation>Dots (Floyd)</translation>
    </message>
    <message>
        <source>网点(Stucki)</source>
        <translation>Dots (Stucki)</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Fill mode</translation>
    </message>
    <message>
        <source>平面浮雕</source>
        <translation>Flat relief</translation>
    </message>
    <message>
        <source>分层</source>
        <translation>Layering</translation>
    </message>
    <message>
        <source>步进深度(mm)</source>
        <translation>Step depth (mm)</translation>
    </message>
    <message>
        <source>步进填充角度</source>
        <translation>Step fill angle</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>Passes per layer</translation>
    </message>
    <message>
        <source>二维码属性</source>
        <translation>2-D code properties</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>图像黑白反转</source>
        <translation>Invert black and white</translation>
    </message>
    <message>
        <source>两端留白(mm)</source>
        <translation>Quiet zone (mm)</translation>
    </message>
    <message>
        <source>左右边框(mm)</source>
        <translation>Left/right border (mm)</translation>
    </message>
    <message>
        <source>上下边框(mm)</source>
        <translation>Top/bottom border (mm)</translation>
    </message>
    <message>
        <source>显示文本</source>
        <translation>Show text</translation>
    </message>
    <message>
        <source>字体类型</source>
        <translation>Font type</translation>
    </message>
    <message>
        <source>字高(mm)</source>
        <translation>Height (mm)</translation>
    </message>
    <message>
        <source>字宽系数(mm)</source>
        <translation>Width factor (mm)</translation>
    </message>
    <message>
        <source>间距(mm)</source>
        <translation>Gap (mm)</translation>
    </message>
    <message>
        <source>X方向偏移</source>
        <translation>X offset</translation>
    </message>
    <message>
        <source>Y方向偏移</source>
        <translation>Y offset</translation>
    </message>
    <message>
        <source>二维码内容</source>
        <translation>2-D code content</translation>
    </message>
    <message>
        <source>GS1编码</source>
        <translation>GS1 input</translation>
    </message>
    <message>
        <source>延时器属性</source>
        <translation>Delay properties</translation>
    </message>
    <message>
        <source>等待时间</source>
        <translation>Waiting time</translation>
    </message>
    <message>
        <source>彩图属性</source>
        <translation>Colour image properties</translation>
    </message>
    <message>
        <source>颜色合并程度</source>
        <translation>Colour merge degree</translation>
    </message>
    <message>
        <source>根据颜色相似度合并轮廓,值越大，合并程度越高</source>
        <translation>Contours of similar colours are merged; a larger value merges more</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Configure</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Plain</translation>
    </message>
    <message>
        <source>条形码属性</source>
        <translation>Barcode properties</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>On</translation>
    </message>
    <message>
        <source>条形码内容</source>
        <translation>Barcode content</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>Unidirectional fill</translation>
    </message>
    <message>
        <source>双向填充</source>
        <translation>Bidirectional fill</translation>
    </message>
    <message>
        <source>弓形填充</source>
        <translation>Bow fill</translation>
    </message>
    <message>
        <source>优化双向填充</source>
        <translation>Optimised bidirectional fill</translation>
    </message>
    <message>
        <source>优化弓形填充</source>
        <translation>Optimised bow fill</translation>
    </message>
    <message>
        <source>滚轴标刻</source>
        <translation>Roller</translation>
    </message>
    <message>
        <source>夹爪标刻</source>
        <translation>Chuck</translation>
    </message>
    <message>
        <source>扩幅标刻</source>
        <translation>Wide format</translation>
    </message>
    <message>
        <source>网点(Atkinson)</source>
        <translation>Dots (Atkinson)</translation>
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
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>V1</source>
        <translation>V1</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>360</source>
        <translation>360</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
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
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>6.00</source>
        <translation>6.00</translation>
    </message>
    <message>
        <source>1.00</source>
        <translation>1.00</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>图像反色</source>
        <translation>Invert the image</translation>
    </message>
    <message>
        <source>PNG透明区域不处理</source>
        <translation>Keep PNG transparency</translation>
    </message>
    <message>
        <source>竖向扫描</source>
        <translation>Vertical scan</translation>
    </message>
    <message>
        <source>横向扫描</source>
        <translation>Horizontal scan</translation>
    </message>
    <message>
        <source>分层数</source>
        <translation>Layer count</translation>
    </message>
    <message>
        <source>图片转矢量图</source>
        <translation>Picture to vector</translation>
    </message>
    <message>
        <source>圆角程度</source>
        <translation>Corner roundness</translation>
    </message>
</context>
<context>
    <name>ObjectPropertyWidget</name>
    <message>
        <source>X位置</source>
        <translation>X position</translation>
    </message>
    <message>
        <source>Y位置</source>
        <translation>Y position</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>步进深度：</source>
        <translation>Step depth:</translation>
    </message>
</context>
<context>
    <name>OtherDevInfomation</name>
    <message>
        <source>其他设备</source>
        <translation>Other devices</translation>
    </message>
    <message>
        <source>安全门</source>
        <translation>Safety door</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>蜂鸣器</source>
        <translation>Beeper</translation>
    </message>
    <message>
        <source>风扇</source>
        <translation>Fan</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Fill light</translation>
    </message>
    <message>
        <source>测试灯光</source>
        <translation>Test light</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
</context>
<context>
    <name>OutlineParamWidget</name>
    <message>
        <source>方角</source>
        <translation>Square corners</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Corner roundness</translation>
    </message>
    <message>
        <source>直角</source>
        <translation>Right angle</translation>
    </message>
    <message>
        <source>向内</source>
        <translation>Inward</translation>
    </message>
    <message>
        <source>向外</source>
        <translation>Outward</translation>
    </message>
    <message>
        <source>外双</source>
        <translation>Double outside</translation>
    </message>
    <message>
        <source>内双</source>
        <translation>Double inside</translation>
    </message>
    <message>
        <source>边框偏移大小</source>
        <translation>Frame offset</translation>
    </message>
    <message>
        <source>内外框距离</source>
        <translation>Inner to outer frame distance</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PluseFreqSetDialog</name>
    <message>
        <source>修改参数</source>
        <translation>Modify parameters</translation>
    </message>
    <message>
        <source>添加参数</source>
        <translation>Add parameters</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Pulse width (ns)</translation>
    </message>
    <message>
        <source>降功率频率/kHz</source>
        <translation>Reduced-power frequency/kHz</translation>
    </message>
    <message>
        <source>最大频率/kHz</source>
        <translation>Maximum frequency/kHz</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>请输入脉宽值</source>
        <translation>Enter the pulse width</translation>
    </message>
    <message>
        <source>脉宽不能为0</source>
        <translation>The pulse width cannot be 0</translation>
    </message>
    <message>
        <source>请输入降功率频率</source>
        <translation>Enter the reduced-power frequency</translation>
    </message>
    <message>
        <source>请输入最大频率</source>
        <translation>Enter the maximum frequency</translation>
    </message>
    <message>
        <source>降功率频率不能大于最大频率</source>
        <translation>The reduced-power frequency cannot be greater than the maximum frequency</translation>
    </message>
    <message>
        <source>脉宽不能大于%1</source>
        <translation>The pulse width cannot be greater than %1</translation>
    </message>
    <message>
        <source>降功率频率不能大于%1</source>
        <translation>The reduced-power frequency cannot be greater than %1</translation>
    </message>
    <message>
        <source>最大频率不能大于%1</source>
        <translation>The maximum frequency cannot be greater than %1</translation>
    </message>
</context>
<context>
    <name>PluseFrequencyMap</name>
    <message>
        <source>脉宽频率参数表</source>
        <translation>Pulse width frequency table</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>脉宽(ns)</source>
        <translation>Pulse width (ns)</translation>
    </message>
    <message>
        <source>降功率频率/kHz</source>
        <translation>Reduced-power frequency/kHz</translation>
    </message>
    <message>
        <source>最大频率/kHz</source>
        <translation>Maximum frequency/kHz</translation>
    </message>
    <message>
        <source>连续模式</source>
        <translation>Continuous mode</translation>
    </message>
    <message>
        <source>最多只有30组参数</source>
        <translation>At most 30 parameter sets</translation>
    </message>
    <message>
        <source>请先选中要修改的行</source>
        <translation>Select the row to modify first</translation>
    </message>
</context>
<context>
    <name>PortWidget</name>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>IO信号</source>
        <translation>I/O signals</translation>
    </message>
    <message>
        <source>状态灯</source>
        <translation>Status lights</translation>
    </message>
    <message>
        <source>输入信号</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>输出信号</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>灯光</source>
        <translation>Lights</translation>
    </message>
    <message>
        <source>闪烁间隔（ms）</source>
        <translation>Blink interval (ms)</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Initialising</translation>
    </message>
    <message>
        <source>空闲</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>数据解析</source>
        <translation>Parsing data</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>走边框</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>加工</source>
        <translation>Marking</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>休眠</source>
        <translation>Sleeping</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Updating</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>开始加工</source>
        <translation>Start marking</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>开始+停止</source>
        <translation>Start + stop</translation>
    </message>
    <message>
        <source>走边框+开始加工</source>
        <translation>Frame + start marking</translation>
    </message>
    <message>
        <source>WiFi功能切换</source>
        <translation>Switch WiFi</translation>
    </message>
    <message>
        <source>上升</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下降</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Auto focus</translation>
    </message>
    <message>
        <source>安全门</source>
        <translation>Safety door</translation>
    </message>
    <message>
        <source>场镜检测0</source>
        <translation>Lens check 0</translation>
    </message>
    <message>
        <source>场镜检测1</source>
        <translation>Lens check 1</translation>
    </message>
    <message>
        <source>安全门自复位</source>
        <translation>Safety door self-reset</translation>
    </message>
    <message>
        <source>软件就绪</source>
        <translation>Software ready</translation>
    </message>
    <message>
        <source>加工状态</source>
        <translation>Marking</translation>
    </message>
    <message>
        <source>故障状态</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>安全门屏蔽</source>
        <translation>Safety door masked</translation>
    </message>
    <message>
        <source>安全门互锁信号</source>
        <translation>Safety door interlock</translation>
    </message>
</context>
<context>
    <name>PowerMapping</name>
    <message>
        <source>功率映射</source>
        <translation>Power mapping</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Power (%)</translation>
    </message>
    <message>
        <source>实际比例(%)</source>
        <translation>Actual ratio (%)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>输入无效</source>
        <translation>Invalid input</translation>
    </message>
    <message>
        <source>比例必须在0~100之间！</source>
        <translation>The ratio must be between 0 and 100!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>摄像头</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>图像分辨率</source>
        <translation>Image Resolution</translation>
    </message>
    <message>
        <source>相机曝光</source>
        <translation>Camera Exposure</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Fill Light</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>测试灯光</source>
        <translation>Test Light</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>权限受限</source>
        <translation>Permission Restricted</translation>
    </message>
    <message>
        <source>当前设备受限制，无法访问摄像头。请联系管理员。</source>
        <translation>This device is restricted and cannot use the camera. Please contact the administrator.</translation>
    </message>
    <message>
        <source>需要摄像头权限</source>
        <translation>Camera Permission Needed</translation>
    </message>
    <message>
        <source>您之前拒绝了摄像头访问权限。

请前往「系统设置」&gt;「隐私与安全性」&gt;「摄像头」中开启 %1 的权限，然后重新打开相机。</source>
        <translation>You refused camera access earlier.

Allow %1 in System Settings &gt; Privacy &amp; Security &gt; Camera, then open the camera again.</translation>
    </message>
    <message>
        <source>前往设置</source>
        <translation>Go to Settings</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>未获得摄像头权限，您可以在系统设置中随时开启。</source>
        <translation>Camera access was not granted; you can allow it in the system settings at any time.</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>图层名称不能包含 \ / : * ? &quot; &lt; &gt; | 等字符！</source>
        <translation>A layer name cannot contain \ / : * ? &quot; &lt; &gt; | or similar characters!</translation>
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
        <translation>Save the current project</translation>
    </message>
    <message>
        <source>将当前项目另存为新文件</source>
        <translation>Save the current project as a new file</translation>
    </message>
    <message>
        <source>切换到正常渲染模式</source>
        <translation>Switch to normal rendering</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>仅显示模型外框</source>
        <translation>Show only the model&apos;s frame</translation>
    </message>
    <message>
        <source>外框</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>切换到点云显示模式</source>
        <translation>Switch to point-cloud display</translation>
    </message>
    <message>
        <source>点云</source>
        <translation>Point cloud</translation>
    </message>
    <message>
        <source>切换到后视图</source>
        <translation>Back view</translation>
    </message>
    <message>
        <source>切换到前视图</source>
        <translation>Front view</translation>
    </message>
    <message>
        <source>切换到左视图</source>
        <translation>Left view</translation>
    </message>
    <message>
        <source>切换到右视图</source>
        <translation>Right view</translation>
    </message>
    <message>
        <source>切换到上视图</source>
        <translation>Top view</translation>
    </message>
    <message>
        <source>切换到底视图</source>
        <translation>Bottom view</translation>
    </message>
    <message>
        <source>显示/隐藏网格</source>
        <translation>Show/hide grid</translation>
    </message>
    <message>
        <source>进入移动模式</source>
        <translation>Enter move mode</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>步距</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotate</translation>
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
        <translation>3D Relief</translation>
    </message>
    <message>
        <source>浮雕工程：</source>
        <translation>Relief project:</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>浮雕文件：</source>
        <translation>Relief file:</translation>
    </message>
    <message>
        <source>纹理图像</source>
        <translation>Texture image</translation>
    </message>
    <message>
        <source>移动z轴(mm)</source>
        <translation>Move Z axis (mm)</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>对象属性</source>
        <translation>Object Properties</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Light source</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Greyscale</translation>
    </message>
    <message>
        <source>层数</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>填充方式</source>
        <translation>Fill method</translation>
    </message>
    <message>
        <source>单向填充</source>
        <translation>One-way fill</translation>
    </message>
    <message>
        <source>图像宽度(mm)</source>
        <translation>Image width (mm)</translation>
    </message>
    <message>
        <source>图像高度(mm)</source>
        <translation>Image height (mm)</translation>
    </message>
    <message>
        <source>步进深度(mm)</source>
        <translation>Step depth (mm)</translation>
    </message>
    <message>
        <source>每层雕刻次数</source>
        <translation>Passes per layer</translation>
    </message>
    <message>
        <source>步进填充角度</source>
        <translation>Step fill angle</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>上下边距(mm)</source>
        <translation>Top/bottom margin (mm)</translation>
    </message>
    <message>
        <source>左右边距(mm)</source>
        <translation>Left/right margin (mm)</translation>
    </message>
    <message>
        <source>标刻参数</source>
        <translation>Marking Parameters</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequency (kHz)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Power (%)</translation>
    </message>
    <message>
        <source>速度(mm/s)</source>
        <translation>Speed (mm/s)</translation>
    </message>
    <message>
        <source>脉宽</source>
        <translation>Pulse width</translation>
    </message>
    <message>
        <source>模型缩放倍数</source>
        <translation>Model scale</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>标刻</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>对焦</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>图片文件 (*.jpg *.jpeg *.png *.bmp *.tiff *.dxf *.cad *.svg *.plt)</source>
        <translation>Image files (*.jpg *.jpeg *.png *.bmp *.tiff *.dxf *.cad *.svg *.plt)</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.obj *.glb *.ply)</source>
        <translation>3D model files (*.stl *.obj *.glb *.ply)</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>打开浮雕文件</source>
        <translation>Open Relief File</translation>
    </message>
    <message>
        <source>无法加载图片：%1</source>
        <translation>Cannot load the picture: %1</translation>
    </message>
    <message>
        <source>不支持的文件格式：%1</source>
        <translation>Unsupported file format: %1</translation>
    </message>
    <message>
        <source>浮雕文件不存在：
%1

是否继续加载工程？（参数将保留，但无法显示模型/图片）</source>
        <translation>Relief file not found:
%1

Continue loading the project? (The parameters are kept, but the model or picture cannot be shown)</translation>
    </message>
    <message>
        <source>打开浮雕工程</source>
        <translation>Open Relief Project</translation>
    </message>
    <message>
        <source>浮雕工程文件 (*.reliefproj)</source>
        <translation>Relief project files (*.reliefproj)</translation>
    </message>
    <message>
        <source>另存为浮雕工程</source>
        <translation>Save Relief Project As</translation>
    </message>
    <message>
        <source>/未命名.reliefproj</source>
        <translation>/Untitled.reliefproj</translation>
    </message>
    <message>
        <source>请先检查设备连接!</source>
        <translation>Please check the device connection first!</translation>
    </message>
    <message>
        <source>未识别的设备型号，无法标刻</source>
        <translation>Unknown device model: cannot mark</translation>
    </message>
    <message>
        <source>生成激光数据</source>
        <translation>Generating laser data</translation>
    </message>
    <message>
        <source>发送激光数据</source>
        <translation>Sending laser data</translation>
    </message>
    <message>
        <source>数据发送失败</source>
        <translation>Data sending failed</translation>
    </message>
    <message>
        <source>正在连接网络 请稍等...</source>
        <translation>Connecting to the network, please wait...</translation>
    </message>
    <message>
        <source>网络重连，请重试</source>
        <translation>Network reconnect failed, please try again</translation>
    </message>
    <message>
        <source>正在标刻...</source>
        <translation>Marking...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Previewing</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ReliefAccountPanel</name>
    <message>
        <source>=== 注册成功!可使用新账号登录 ===</source>
        <translation>=== Registered! You can sign in with the new account ===</translation>
    </message>
    <message>
        <source>=== 登出成功 ===</source>
        <translation>=== Signed out ===</translation>
    </message>
    <message>
        <source>=== 登录成功 ===</source>
        <translation>=== Signed in ===</translation>
    </message>
    <message>
        <source>两次输入的密码不一致!</source>
        <translation>The two passwords differ!</translation>
    </message>
    <message>
        <source>发起请求：登录，账号：%1</source>
        <translation>Request: sign in, account: %1</translation>
    </message>
    <message>
        <source>完成注册</source>
        <translation>Finish registration</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>已有账号，登录</source>
        <translation>I have an account, sign in</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Forgot password</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>接口 [%1] 调用失败：%2</source>
        <translation>Call [%1] failed: %2</translation>
    </message>
    <message>
        <source>接口调用日志</source>
        <translation>Service call log</translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>注册成功!请使用新账号登录~</source>
        <translation>Registered! Please sign in with the new account.</translation>
    </message>
    <message>
        <source>用户注册</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>用户登录</source>
        <translation>User login</translation>
    </message>
    <message>
        <source>登出成功!</source>
        <translation>Signed out!</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>登录成功!</source>
        <translation>Signed in!</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>记住我</source>
        <translation>Remember me</translation>
    </message>
    <message>
        <source>请确认注册密码</source>
        <translation>Confirm the password</translation>
    </message>
    <message>
        <source>请输入手机号（可选）</source>
        <translation>Phone number (optional)</translation>
    </message>
    <message>
        <source>请输入昵称（可选）</source>
        <translation>Nickname (optional)</translation>
    </message>
    <message>
        <source>请输入注册密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>请输入注册账号（唯一）</source>
        <translation>Account (unique)</translation>
    </message>
    <message>
        <source>请输入登录密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>请输入登录账号</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>账号</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>账号、密码不能为空!</source>
        <translation>Account and password must not be empty!</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>未登录</source>
        <translation>Not logged in</translation>
    </message>
    <message>
        <source>发起请求：注册，账号：%1</source>
        <translation>Request: register, account: %1</translation>
    </message>
    <message>
        <source>警告：浮雕服务的连接未加密（http），应用密钥和访问令牌以明文传输</source>
        <translation>Warning: the connection to the relief service is not encrypted (http); the application key and the access token travel in the clear</translation>
    </message>
</context>
<context>
    <name>ReliefJob</name>
    <message>
        <source>工程文件格式错误</source>
        <translation>Project file format error</translation>
    </message>
    <message>
        <source>无法打开工程文件：%1</source>
        <translation>Cannot open the project file: %1</translation>
    </message>
    <message>
        <source>不是文件</source>
        <translation>not a file</translation>
    </message>
    <message>
        <source>无法保存工程文件：%1</source>
        <translation>Cannot save the project file: %1</translation>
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
        <translation>Blue light</translation>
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
        <translation>Invalid border size</translation>
    </message>
    <message>
        <source>图像尺寸过大：%1 x %2</source>
        <translation>Image too large: %1 x %2</translation>
    </message>
    <message>
        <source>无法加载图片:%1</source>
        <translation>Cannot load the picture: %1</translation>
    </message>
    <message>
        <source>无法保存图片:%1</source>
        <translation>Cannot save the picture: %1</translation>
    </message>
    <message>
        <source>标刻数据不完整</source>
        <translation>Incomplete mark data</translation>
    </message>
    <message>
        <source>标刻数据过大，无法发送</source>
        <translation>Mark data too large to send</translation>
    </message>
    <message>
        <source>核心库不可用</source>
        <translation>Core library unavailable</translation>
    </message>
    <message>
        <source>无法创建浮雕对象</source>
        <translation>Cannot create the relief shape</translation>
    </message>
    <message>
        <source>模型缩放倍数无效</source>
        <translation>Invalid model scale</translation>
    </message>
    <message>
        <source>模型尺寸无效</source>
        <translation>Invalid model size</translation>
    </message>
    <message>
        <source>模型截图失败</source>
        <translation>Model snapshot failed</translation>
    </message>
</context>
<context>
    <name>ReliefOrderPanel</name>
    <message>
        <source>=== 微信支付二维码生成成功 ===</source>
        <translation>=== WeChat payment code ready ===</translation>
    </message>
    <message>
        <source>=== 订单列表为空 ===</source>
        <translation>=== The order list is empty ===</translation>
    </message>
    <message>
        <source>=== 订单列表获取成功，共%1条订单 ===</source>
        <translation>=== Order list received, %1 orders ===</translation>
    </message>
    <message>
        <source>=== 订单创建成功，订单ID：%1 ===</source>
        <translation>=== Order created, order ID: %1 ===</translation>
    </message>
    <message>
        <source>=== 订单详情获取成功 ===</source>
        <translation>=== Order details received ===</translation>
    </message>
    <message>
        <source>上传进度：</source>
        <translation>Upload:</translation>
    </message>
    <message>
        <source>下载当前选中图片</source>
        <translation>Save selected image</translation>
    </message>
    <message>
        <source>下载生成图片成功: %1</source>
        <translation>Generated image saved: %1</translation>
    </message>
    <message>
        <source>二维码区域</source>
        <translation>QR code</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>保存图片失败！</source>
        <translation>Saving the image failed!</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>创建订单</source>
        <translation>Create order</translation>
    </message>
    <message>
        <source>创建订单后自动填充，或手动输入已有订单ID</source>
        <translation>Filled in when an order is created, or type an existing order ID</translation>
    </message>
    <message>
        <source>发起请求：获取微信支付二维码，订单ID：%1</source>
        <translation>Request: WeChat payment code, order ID: %1</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.bmp)</source>
        <translation>Images (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>图片已保存至: %1</source>
        <translation>Image saved to: %1</translation>
    </message>
    <message>
        <source>图片文件 (%1)</source>
        <translation>Image files (%1)</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>已上传%1张图片</source>
        <translation>%1 images uploaded</translation>
    </message>
    <message>
        <source>已生成%1张图片</source>
        <translation>%1 images generated</translation>
    </message>
    <message>
        <source>已选择图片：%1</source>
        <translation>Image chosen: %1</translation>
    </message>
    <message>
        <source>开始时间:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>弹窗查询：页码=%1 每页=%2 开始=%3 结束=%4</source>
        <translation>List query: page=%1 per page=%2 from=%3 to=%4</translation>
    </message>
    <message>
        <source>当前订单ID：</source>
        <translation>Order ID:</translation>
    </message>
    <message>
        <source>支付二维码+文件下载</source>
        <translation>Payment code and downloads</translation>
    </message>
    <message>
        <source>支付方式</source>
        <translation>Payment method</translation>
    </message>
    <message>
        <source>支付状态</source>
        <translation>Payment status</translation>
    </message>
    <message>
        <source>支付用户</source>
        <translation>Paid by</translation>
    </message>
    <message>
        <source>支付金额（元）</source>
        <translation>Amount (CNY)</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>无上传图片</source>
        <translation>No uploaded image</translation>
    </message>
    <message>
        <source>无生成图片</source>
        <translation>No generated image</translation>
    </message>
    <message>
        <source>更新时间</source>
        <translation>Updated</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>每页条数:</source>
        <translation>Per page:</translation>
    </message>
    <message>
        <source>没有可下载的生成图片！</source>
        <translation>No generated image to save!</translation>
    </message>
    <message>
        <source>用户ID</source>
        <translation>User</translation>
    </message>
    <message>
        <source>第 %1 页 / %2 条</source>
        <translation>Page %1 / %2 rows</translation>
    </message>
    <message>
        <source>组%1 → 文件%2 : %3</source>
        <translation>Group %1 → file %2 : %3</translation>
    </message>
    <message>
        <source>结束时间:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>获取微信支付二维码</source>
        <translation>Get WeChat payment code</translation>
    </message>
    <message>
        <source>获取订单列表</source>
        <translation>Order list</translation>
    </message>
    <message>
        <source>订单ID</source>
        <translation>Order ID</translation>
    </message>
    <message>
        <source>订单ID不能为空!</source>
        <translation>The order ID must not be empty!</translation>
    </message>
    <message>
        <source>订单列表</source>
        <translation>Orders</translation>
    </message>
    <message>
        <source>订单创建完成!</source>
        <translation>Order created!</translation>
    </message>
    <message>
        <source>订单操作</source>
        <translation>Orders</translation>
    </message>
    <message>
        <source>订单编号</source>
        <translation>Order number</translation>
    </message>
    <message>
        <source>订单详情</source>
        <translation>Order details</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Choose image</translation>
    </message>
    <message>
        <source>选择的文件不是真实图片，请重新选择!</source>
        <translation>The chosen file is not a real image, please choose another!</translation>
    </message>
    <message>
        <source>页码:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>发起请求：创建订单，支付金额：%1</source>
        <translation>Request: create order, amount: %1</translation>
    </message>
    <message>
        <source>待支付</source>
        <translation>Awaiting payment</translation>
    </message>
    <message>
        <source>已支付</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>微信支付</source>
        <translation>WeChat Pay</translation>
    </message>
</context>
<context>
    <name>RollerAxis</name>
    <message>
        <source>滚轴</source>
        <translation>Roller</translation>
    </message>
</context>
<context>
    <name>ShortcutToolbar</name>
    <message>
        <source>正在打开工程</source>
        <translation>Opening the project</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>解散</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Combine</translation>
    </message>
    <message>
        <source>分离</source>
        <translation>Separate</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>垂直分布</source>
        <translation>Distribute V</translation>
    </message>
    <message>
        <source>水平分布</source>
        <translation>Distribute H</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>手动更新</source>
        <translation>Manual update</translation>
    </message>
    <message>
        <source>裁剪图像</source>
        <translation>Crop image</translation>
    </message>
    <message>
        <source>原始</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>水平中心对齐</source>
        <translation>Align horizontal centres</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>Align top</translation>
    </message>
    <message>
        <source>垂直中心对齐</source>
        <translation>Align vertical centres</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>Align bottom</translation>
    </message>
    <message>
        <source>垂直间距分布</source>
        <translation>Distribute vertical gaps</translation>
    </message>
    <message>
        <source>垂直中心分布</source>
        <translation>Distribute vertical centres</translation>
    </message>
    <message>
        <source>水平间距分布</source>
        <translation>Distribute horizontal gaps</translation>
    </message>
    <message>
        <source>水平中心分布</source>
        <translation>Distribute horizontal centres</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>当前工程已修改，是否保存？</source>
        <translation>The project has been modified. Save it?</translation>
    </message>
    <message>
        <source>打开工程</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>Project File (*.pty)</source>
        <translation>Project File (*.pty)</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>工程已成功打开</source>
        <translation>The project was opened</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法打开工程文件</source>
        <translation>Cannot open the project file</translation>
    </message>
    <message>
        <source>无法打开工程</source>
        <translation>Cannot open the project</translation>
    </message>
    <message>
        <source>文件不存在。</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>无法读取文件：
%1

原因：%2</source>
        <translation>Cannot read the file:
%1

Reason: %2</translation>
    </message>
    <message>
        <source>工程打开失败</source>
        <translation>Opening the project failed</translation>
    </message>
    <message>
        <source>工程文件格式错误或内容损坏。

请确保这是一个有效的 .pty 工程文件。</source>
        <translation>The project file has a wrong format or is damaged.

Make sure it is a valid .pty project file.</translation>
    </message>
    <message>
        <source>未命名工程</source>
        <translation>Untitled project</translation>
    </message>
    <message>
        <source>工程“%1”已修改，是否保存？</source>
        <translation>The project “%1” has been modified. Save it?</translation>
    </message>
    <message>
        <source>工程无法打开：

%1</source>
        <translation>The project cannot be opened:

%1</translation>
    </message>
</context>
<context>
    <name>StelvinWidget</name>
    <message>
        <source>流水线移动...</source>
        <translation>Conveyor moving...</translation>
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
        <translation>View</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>添加对象</source>
        <translation>Add object</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>群组</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>分离群组</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>组合对象</source>
        <translation>Combine objects</translation>
    </message>
    <message>
        <source>分离对象</source>
        <translation>Split object</translation>
    </message>
    <message>
        <source>矩阵</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polyline</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rounded rectangle</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Fixed text</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>矢量图</source>
        <translation>Vector graphic</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>2D code</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>原始大小</source>
        <translation>Natural size</translation>
    </message>
    <message>
        <source>显示标尺</source>
        <translation>Show rulers</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Show grid</translation>
    </message>
    <message>
        <source>显示辅助线</source>
        <translation>Show guide lines</translation>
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
        <translation>Network</translation>
    </message>
    <message>
        <source>串口通信</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>喷码参数</source>
        <translation>Coding parameters</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>升级固件</source>
        <translation>Update firmware</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>设备配置</source>
        <translation>Device configuration</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>材料测试</source>
        <translation>Material test</translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation>Export logs</translation>
    </message>
    <message>
        <source>矫正偏移</source>
        <translation>Correct offset</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>English</translation>
    </message>
    <message>
        <source>葡萄牙</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>西班牙</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>French</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>German</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>标刻设置</source>
        <translation>Marking</translation>
    </message>
    <message>
        <source>对象列表</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>材料库</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>发送预览数据</source>
        <translation>Send preview</translation>
    </message>
    <message>
        <source>预览(F1)</source>
        <translation>Preview (F1)</translation>
    </message>
    <message>
        <source>生成加工数据</source>
        <translation>Generate job</translation>
    </message>
    <message>
        <source>开始加工(F2)</source>
        <translation>Start marking (F2)</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>没有对象被选取</source>
        <translation>No object selected</translation>
    </message>
    <message>
        <source>坐标</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>网格:关</source>
        <translation>Grid: off</translation>
    </message>
    <message>
        <source>辅助线:关</source>
        <translation>Guides: off</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>对象被选取</source>
        <translation>Object selected</translation>
    </message>
    <message>
        <source>坐标: (%1, %2)</source>
        <translation>Position: (%1, %2)</translation>
    </message>
    <message>
        <source>网格: 开</source>
        <translation>Grid: on</translation>
    </message>
    <message>
        <source>网格: 关</source>
        <translation>Grid: off</translation>
    </message>
    <message>
        <source>辅助线: 开</source>
        <translation>Guides: on</translation>
    </message>
    <message>
        <source>辅助线: 关</source>
        <translation>Guides: off</translation>
    </message>
    <message>
        <source>矫正偏移设置</source>
        <translation>Offset correction</translation>
    </message>
    <message>
        <source>毫米 (mm)</source>
        <translation>Millimetres (mm)</translation>
    </message>
    <message>
        <source>像素 (px)</source>
        <translation>Pixels (px)</translation>
    </message>
    <message>
        <source>X 方向偏移:</source>
        <translation>X offset:</translation>
    </message>
    <message>
        <source>Y 方向偏移:</source>
        <translation>Y offset:</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>English</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>语言切换</source>
        <translation>Change language</translation>
    </message>
    <message>
        <source>确定要切换到 %1 吗？
应用将在重启后使用新语言。</source>
        <translation>Switch to %1?
The program uses the new language after a restart.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>重启应用</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>语言设置已保存。请重启应用使更改生效。</source>
        <translation>Language saved. Restart the program for the change to take effect.</translation>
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
        <translation>Notice</translation>
    </message>
    <message>
        <source>无法读取工程</source>
        <translation>Cannot read the project</translation>
    </message>
    <message>
        <source>平面标刻</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>激光器未连接，请检查后重试!</source>
        <translation>The laser is not connected; check and try again!</translation>
    </message>
</context>
<context>
    <name>SystemSettingWidget</name>
    <message>
        <source>系统设置</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>打码完成后自动更新数据</source>
        <translation>Update the data automatically after marking</translation>
    </message>
    <message>
        <source>自动发送数据</source>
        <translation>Send the data automatically</translation>
    </message>
    <message>
        <source>发送数据后不自动打标</source>
        <translation>Do not start marking after sending</translation>
    </message>
    <message>
        <source>红光连续模式</source>
        <translation>Continuous red-light mode</translation>
    </message>
    <message>
        <source>旋转轴预览单线模式</source>
        <translation>Single-line preview on the rotary axis</translation>
    </message>
    <message>
        <source>显示轮廓</source>
        <translation>Show the outline</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Show the grid</translation>
    </message>
    <message>
        <source>显示辅助线</source>
        <translation>Show the guide lines</translation>
    </message>
    <message>
        <source>关闭自动弹出对象属性框</source>
        <translation>No automatic pop-up of the object property box</translation>
    </message>
</context>
<context>
    <name>TextElementsWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>变量文本</source>
        <translation>Variable text</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Fixed text</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>网络通讯</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>确定(O)</source>
        <translation>OK(O)</translation>
    </message>
    <message>
        <source>取消(C)</source>
        <translation>Cancel(C)</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>分隔符</source>
        <translation>Delimiter</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>现有格式列表</source>
        <translation>Existing formats</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>年-偏移</source>
        <translation>Year offset</translation>
    </message>
    <message>
        <source>月-偏移</source>
        <translation>Month offset</translation>
    </message>
    <message>
        <source>日-偏移</source>
        <translation>Day offset</translation>
    </message>
    <message>
        <source>小时-偏移</source>
        <translation>Hour offset</translation>
    </message>
    <message>
        <source>分钟-偏移</source>
        <translation>Minute offset</translation>
    </message>
    <message>
        <source>秒-偏移</source>
        <translation>Second offset</translation>
    </message>
    <message>
        <source>自定义日期</source>
        <translation>Custom date</translation>
    </message>
    <message>
        <source>使用自定义映射表</source>
        <translation>Use the custom mapping table</translation>
    </message>
    <message>
        <source>设置自定义对应映射表</source>
        <translation>Set up the custom mapping table</translation>
    </message>
    <message>
        <source>以生产当天日期(可变)</source>
        <translation>Date of the production day (changing)</translation>
    </message>
    <message>
        <source>以设置当前日期(不变)</source>
        <translation>Date as set now (fixed)</translation>
    </message>
    <message>
        <source>文件路径:</source>
        <translation>File path:</translation>
    </message>
    <message>
        <source>启用循环</source>
        <translation>Enable loop</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>当前行</source>
        <translation>Current row</translation>
    </message>
    <message>
        <source>从第0行开始</source>
        <translation>Rows count from 0</translation>
    </message>
    <message>
        <source>当前列</source>
        <translation>Current column</translation>
    </message>
    <message>
        <source>从第0列开始</source>
        <translation>Columns count from 0</translation>
    </message>
    <message>
        <source>重复次数</source>
        <translation>Repeat count</translation>
    </message>
    <message>
        <source>当前重复</source>
        <translation>Current repeat</translation>
    </message>
    <message>
        <source>开始打码重置</source>
        <translation>Reset when marking starts</translation>
    </message>
    <message>
        <source>内容：</source>
        <translation>Content:</translation>
    </message>
    <message>
        <source>最小序号</source>
        <translation>Lowest number</translation>
    </message>
    <message>
        <source>最大序号</source>
        <translation>Highest number</translation>
    </message>
    <message>
        <source>当前序号</source>
        <translation>Current number</translation>
    </message>
    <message>
        <source>序号打印次数</source>
        <translation>Prints of each number</translation>
    </message>
    <message>
        <source>当前流水号数</source>
        <translation>Prints of the current number</translation>
    </message>
    <message>
        <source>开始打码重置流水号数</source>
        <translation>Reset the print count when marking starts</translation>
    </message>
    <message>
        <source>序号步进</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>序号位数</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>补位序号</source>
        <translation>Fill digit</translation>
    </message>
    <message>
        <source>序号转化为进制</source>
        <translation>Number base</translation>
    </message>
    <message>
        <source>将前置0去除(0043-&gt;43)</source>
        <translation>Drop leading zeros (0043-&gt;43)</translation>
    </message>
    <message>
        <source>达到最小或最大后自动循环</source>
        <translation>Wrap around at the lowest or highest number</translation>
    </message>
    <message>
        <source>开启切刀信号输出(打标完成后将启动输出，信号输出时长和延时输出时间可在IO页面配置)</source>
        <translation>Cutter signal output (after marking; duration and delay are set on the IO page)</translation>
    </message>
    <message>
        <source>每隔几个输出一次</source>
        <translation>Output once every N</translation>
    </message>
    <message>
        <source>提前输出几个</source>
        <translation>Output N earlier</translation>
    </message>
    <message>
        <source>延后输出几个</source>
        <translation>Output N later</translation>
    </message>
    <message>
        <source>结束系列号提前：</source>
        <translation>End the series early by:</translation>
    </message>
    <message>
        <source>比如：隔5提前一个，将在第4,9,14...输出信号；隔5延后 1个，将在第6,11,16...输出信号</source>
        <translation>Example: every 5, one earlier, outputs at 4, 9, 14...; every 5, one later, outputs at 6, 11, 16...</translation>
    </message>
    <message>
        <source>目前行</source>
        <translation>Current row</translation>
    </message>
    <message>
        <source>索引</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>读取失败：%1</source>
        <translation>Not read: %1</translation>
    </message>
    <message>
        <source>固定文本:</source>
        <translation>Fixed text:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Serial number:</translation>
    </message>
    <message>
        <source>日期:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>文件读取:</source>
        <translation>File read:</translation>
    </message>
    <message>
        <source>Hello</source>
        <translation>Hello</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>9999</source>
        <translation>9999</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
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
        <source>5</source>
        <translation>5</translation>
    </message>
</context>
<context>
    <name>TopPropertyBar</name>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>阵列</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>轮廓</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>视觉对焦</source>
        <translation>Vision focus</translation>
    </message>
    <message>
        <source>检测失败</source>
        <translation>Detection failed</translation>
    </message>
    <message>
        <source>未能检测到红蓝光点</source>
        <translation>The red and blue dots were not found</translation>
    </message>
    <message>
        <source>红蓝光点检测结果</source>
        <translation>Red and blue dot detection result</translation>
    </message>
    <message>
        <source>注：图像已缩放以适应屏幕显示</source>
        <translation>Note: the image is scaled to fit the screen</translation>
    </message>
    <message>
        <source>红蓝点间距: %1 像素</source>
        <translation>Red to blue dot distance: %1 px</translation>
    </message>
</context>
<context>
    <name>UserInfoPopup</name>
    <message>
        <source>账户：</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>昵称：</source>
        <translation>Nickname:</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>账户：%1</source>
        <translation>Account: %1</translation>
    </message>
    <message>
        <source>昵称：%1</source>
        <translation>Nickname: %1</translation>
    </message>
    <message>
        <source>邮箱：%1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Not set</translation>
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
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>前移</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>后移</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>换行</source>
        <translation>Line break</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>阵列</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>固定文本:</source>
        <translation>Fixed text:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Serial number:</translation>
    </message>
    <message>
        <source>日期:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>文件读取:</source>
        <translation>File read:</translation>
    </message>
    <message>
        <source>随机码:</source>
        <translation>Random code:</translation>
    </message>
    <message>
        <source>时间:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>控制台:</source>
        <translation>Console:</translation>
    </message>
    <message>
        <source>扫码:</source>
        <translation>Scanned code:</translation>
    </message>
    <message>
        <source>网络Tcp:</source>
        <translation>Network TCP:</translation>
    </message>
    <message>
        <source>自定义文件:</source>
        <translation>Custom file:</translation>
    </message>
    <message>
        <source>网址:</source>
        <translation>Web address:</translation>
    </message>
    <message>
        <source>系统变量:</source>
        <translation>System variable:</translation>
    </message>
    <message>
        <source>跳变:</source>
        <translation>Time hop:</translation>
    </message>
    <message>
        <source>网络变量:</source>
        <translation>Network variable:</translation>
    </message>
    <message>
        <source>扫描码:</source>
        <translation>Scan code:</translation>
    </message>
    <message>
        <source>TCP变量:</source>
        <translation>TCP variable:</translation>
    </message>
    <message>
        <source>自定义输入:</source>
        <translation>Custom input:</translation>
    </message>
    <message>
        <source>HTTP变量:</source>
        <translation>HTTP variable:</translation>
    </message>
    <message>
        <source>未知类型:</source>
        <translation>Unknown kind:</translation>
    </message>
</context>
<context>
    <name>VisionConfig</name>
    <message>
        <source>视觉配置</source>
        <translation>Vision Configuration</translation>
    </message>
    <message>
        <source>无可用相机设备</source>
        <translation>No camera device available</translation>
    </message>
</context>
<context>
    <name>VisualAutoFocus</name>
    <message>
        <source>红点检测调试窗口</source>
        <translation>Red dot detection (debug)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WifiConfig</name>
    <message>
        <source>WIFI配置</source>
        <translation>Wi-Fi configuration</translation>
    </message>
    <message>
        <source>AP模式</source>
        <translation>AP mode</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>SSID和密码不能包含控制字符</source>
        <translation>The SSID and password cannot contain control characters</translation>
    </message>
    <message>
        <source>SSID不能包含&quot;:&quot;</source>
        <translation>The SSID cannot contain &quot;:&quot;</translation>
    </message>
    <message>
        <source>SSID不能为空</source>
        <translation>The SSID cannot be empty</translation>
    </message>
</context>
<context>
    <name>ZAxisWidget</name>
    <message>
        <source>Z轴</source>
        <translation>Z axis</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>待机使能</source>
        <translation>Standby enabled</translation>
    </message>
    <message>
        <source>运行方向</source>
        <translation>Run direction</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Lead</translation>
    </message>
    <message>
        <source>最小坐标</source>
        <translation>Minimum coordinate</translation>
    </message>
    <message>
        <source>最大坐标</source>
        <translation>Maximum coordinate</translation>
    </message>
    <message>
        <source>启动速度</source>
        <translation>Start speed</translation>
    </message>
    <message>
        <source>加速度</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Reduction ratio</translation>
    </message>
    <message>
        <source>自动调节位置速度</source>
        <translation>Automatic positioning speed</translation>
    </message>
    <message>
        <source>手动调节位置速度</source>
        <translation>Manual positioning speed</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>位置偏移</source>
        <translation>Position offset</translation>
    </message>
    <message>
        <source>每转脉冲数</source>
        <translation>Pulses per revolution</translation>
    </message>
    <message>
        <source>运行电流</source>
        <translation>Run current</translation>
    </message>
    <message>
        <source>回零使能</source>
        <translation>Homing enabled</translation>
    </message>
    <message>
        <source>激光测距</source>
        <translation>Laser distance measuring</translation>
    </message>
    <message>
        <source>回零反转</source>
        <translation>Homing reversed</translation>
    </message>
    <message>
        <source>回零速度</source>
        <translation>Homing speed</translation>
    </message>
    <message>
        <source>回零启动速度</source>
        <translation>Homing start speed</translation>
    </message>
    <message>
        <source>回零加速度</source>
        <translation>Homing acceleration</translation>
    </message>
    <message>
        <source>回零超时</source>
        <translation>Homing timeout</translation>
    </message>
    <message>
        <source>次原点（零点偏移）</source>
        <translation>Secondary origin (zero offset)</translation>
    </message>
</context>
<context>
    <name>stl3DModelWidget</name>
    <message>
        <source>3D内雕</source>
        <translation>3D inner engraving</translation>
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
        <translation>Blue light</translation>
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
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>打开3D文件</source>
        <translation>Open 3D file</translation>
    </message>
    <message>
        <source>3D模型文件 (*.stl *.obj *.glb *.ply);;所有文件 (*)</source>
        <translation>3D model files (*.stl *.obj *.glb *.ply);;All files (*)</translation>
    </message>
    <message>
        <source>正在提取轮廓</source>
        <translation>Extracting contours</translation>
    </message>
    <message>
        <source>正在标刻...</source>
        <translation>Marking...</translation>
    </message>
    <message>
        <source>预览中</source>
        <translation>Previewing</translation>
    </message>
    <message>
        <source>无纹理模型稠密度
范围: %1 ~ %2
默认值: %3</source>
        <translation>Density of untextured models
Range: %1 ~ %2
Default: %3</translation>
    </message>
    <message>
        <source>有纹理模型稠密度
范围: %1 ~ %2
默认值: %3</source>
        <translation>Density of textured models
Range: %1 ~ %2
Default: %3</translation>
    </message>
    <message>
        <source>有纹理模型稀疏度
范围: %1 ~ %2
默认值: %3</source>
        <translation>Sparseness of textured models
Range: %1 ~ %2
Default: %3</translation>
    </message>
    <message>
        <source>内雕文件：</source>
        <translation>Engraving file:</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Laser source</translation>
    </message>
    <message>
        <source>纹理图像</source>
        <translation>Texture image</translation>
    </message>
    <message>
        <source>移动z轴(mm)</source>
        <translation>Move Z (mm)</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>图像转换</source>
        <translation>Image conversion</translation>
    </message>
    <message>
        <source>图片转2.5D图</source>
        <translation>Image to 2.5D</translation>
    </message>
    <message>
        <source>标刻完成恢复轴位置</source>
        <translation>Restore the axis after marking</translation>
    </message>
    <message>
        <source>旋转XYZ(°)</source>
        <translation>Rotation XYZ (°)</translation>
    </message>
    <message>
        <source>位移XYZ(mm)</source>
        <translation>Offset XYZ (mm)</translation>
    </message>
    <message>
        <source>等比缩放</source>
        <translation>Uniform scale</translation>
    </message>
    <message>
        <source>模型尺寸(mm)</source>
        <translation>Model size (mm)</translation>
    </message>
    <message>
        <source>XY间距(mm)</source>
        <translation>XY spacing (mm)</translation>
    </message>
    <message>
        <source>XY最大间距(mm)</source>
        <translation>Largest XY spacing (mm)</translation>
    </message>
    <message>
        <source>Z间距(mm)</source>
        <translation>Z spacing (mm)</translation>
    </message>
    <message>
        <source>层数</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>标刻次数</source>
        <translation>Mark count</translation>
    </message>
    <message>
        <source>层间距：</source>
        <translation>Layer spacing:</translation>
    </message>
    <message>
        <source>抖动系数：</source>
        <translation>Dither coefficient:</translation>
    </message>
    <message>
        <source>折射率：</source>
        <translation>Refractive index:</translation>
    </message>
    <message>
        <source>合层并系数：</source>
        <translation>Layer merge coefficient:</translation>
    </message>
    <message>
        <source>模型稠密度:</source>
        <translation>Model density:</translation>
    </message>
    <message>
        <source>加厚层数:</source>
        <translation>Thickening layers:</translation>
    </message>
    <message>
        <source>模型稀疏度:</source>
        <translation>Model sparseness:</translation>
    </message>
    <message>
        <source>水晶</source>
        <translation>Crystal</translation>
    </message>
    <message>
        <source>尺寸XYZ(mm)</source>
        <translation>Size XYZ (mm)</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>隐藏水晶显示</source>
        <translation>Hide the crystal</translation>
    </message>
    <message>
        <source>标刻</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>轴深度(mm)</source>
        <translation>Axis depth (mm)</translation>
    </message>
    <message>
        <source>校正深度(mm)</source>
        <translation>Correction depth (mm)</translation>
    </message>
    <message>
        <source>频率(kHz)</source>
        <translation>Frequency (kHz)</translation>
    </message>
    <message>
        <source>功率(%)</source>
        <translation>Power (%)</translation>
    </message>
    <message>
        <source>打点延时</source>
        <translation>Dot delay</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>对焦</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>图片转2.5D图像</source>
        <translation>Image to 2.5D image</translation>
    </message>
    <message>
        <source>用户登录</source>
        <translation>User login</translation>
    </message>
    <message>
        <source>账号：</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>请输入登录账号</source>
        <translation>Enter the account</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>请输入登录密码</source>
        <translation>Enter the password</translation>
    </message>
    <message>
        <source>记住我</source>
        <translation>Remember me</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Forgot password</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>用户注册</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>注册账号：</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>请输入注册账号（唯一）</source>
        <translation>Enter an account (unique)</translation>
    </message>
    <message>
        <source>注册密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>请输入注册密码</source>
        <translation>Enter a password</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Confirm password:</translation>
    </message>
    <message>
        <source>请确认注册密码</source>
        <translation>Repeat the password</translation>
    </message>
    <message>
        <source>用户昵称：</source>
        <translation>Nickname:</translation>
    </message>
    <message>
        <source>请输入昵称（可选）</source>
        <translation>Nickname (optional)</translation>
    </message>
    <message>
        <source>手机号码：</source>
        <translation>Mobile number:</translation>
    </message>
    <message>
        <source>请输入手机号（可选）</source>
        <translation>Mobile number (optional)</translation>
    </message>
    <message>
        <source>完成注册</source>
        <translation>Finish registration</translation>
    </message>
    <message>
        <source>已有账号，登录</source>
        <translation>Have an account? Log in</translation>
    </message>
    <message>
        <source>订单操作</source>
        <translation>Orders</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Choose images</translation>
    </message>
    <message>
        <source>创建订单</source>
        <translation>Create order</translation>
    </message>
    <message>
        <source>获取订单列表</source>
        <translation>Get order list</translation>
    </message>
    <message>
        <source>上传进度：</source>
        <translation>Upload progress:</translation>
    </message>
    <message>
        <source>支付二维码+文件下载</source>
        <translation>Payment QR code and download</translation>
    </message>
    <message>
        <source>当前订单ID：</source>
        <translation>Current order ID:</translation>
    </message>
    <message>
        <source>创建订单后自动填充，或手动输入已有订单ID</source>
        <translation>Filled in after an order is created, or type an existing order ID</translation>
    </message>
    <message>
        <source>获取微信支付二维码</source>
        <translation>Get the WeChat Pay QR code</translation>
    </message>
    <message>
        <source>二维码区域</source>
        <translation>QR code area</translation>
    </message>
    <message>
        <source>接口调用日志</source>
        <translation>Service call log</translation>
    </message>
    <message>
        <source>3D内雕打标入口</source>
        <translation>3D inner-engraving marking</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <source>点云</source>
        <translation>Point cloud</translation>
    </message>
    <message>
        <source>0.1~0.0001</source>
        <translation>0.1~0.0001</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5，可增强平行于切片面片的，采样效果，仅作用于obj,glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.0001~5; improves sampling of faces parallel to the slices; textured models (obj, glb, ...) only&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01，合并相邻稀疏层减少标刻层数，仅作用于obj,glb等纹理模型&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0.000001~0.01; merges adjacent sparse layers to reduce the number of marked layers; textured models (obj, glb, ...) only&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>程序已在运行，请使用已打开的窗口。</source>
        <translation>The program is already running. Please use the window that is open.</translation>
    </message>
    <message>
        <source>无法写入数据文件夹“%1”，程序无法启动。请检查该文件夹的权限和剩余空间。</source>
        <translation>The data folder “%1” cannot be written, so the program cannot start. Check the folder&apos;s permissions and free space.</translation>
    </message>
</context>
<context>
    <name>ExtractOutlineFromColor</name>
    <message>
        <source>轮廓提取验证</source>
        <translation>Contour Extraction Check</translation>
    </message>
    <message>
        <source>K-Means轮廓提取验证</source>
        <translation>K-Means Contour Extraction Check</translation>
    </message>
    <message>
        <source>检测到 %1 个颜色聚类，共 %2 个轮廓，%3 个轮廓点</source>
        <translation>%1 colour clusters found, %2 contours, %3 contour points</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ProjectProgressWindow</name>
    <message>
        <source>正在打开工程</source>
        <translation>Opening the project</translation>
    </message>
    <message>
        <source>正在取消打开工程</source>
        <translation>Cancelling the opening</translation>
    </message>
    <message>
        <source>即将完成，无法取消</source>
        <translation>Almost done, it can no longer be cancelled</translation>
    </message>
    <message>
        <source>正在保存工程</source>
        <translation>Saving the project</translation>
    </message>
</context>
</TS>
