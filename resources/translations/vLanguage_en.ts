<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AdvancedWidget</name>
    <message>
        <source>通道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>R（红色）</source>
        <translation>R (red)</translation>
    </message>
    <message>
        <source>G（绿色）</source>
        <translation>G (green)</translation>
    </message>
    <message>
        <source>B（蓝色）</source>
        <translation>B (blue)</translation>
    </message>
    <message>
        <source>H（色调）</source>
        <translation>H (hue)</translation>
    </message>
    <message>
        <source>S（饱和度）</source>
        <translation>S (saturation)</translation>
    </message>
    <message>
        <source>V（明度）</source>
        <translation>V (value)</translation>
    </message>
    <message>
        <source>二值化阈值</source>
        <translation>Binarisation threshold</translation>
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
        <source>高级</source>
        <translation>Advanced</translation>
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
        <translation>[Channels]
1. R channel (red): red component of RGB (0-255), separates red parts from the background;
2. G channel (green): green component of RGB (0-255), separates green parts from the background;
3. B channel (blue): blue component of RGB (0-255), separates blue parts from the background;
4. H channel (hue): hue of HSV, the kind of colour (0-179), independent of brightness, for precise colour matching;
5. S channel (saturation): saturation of HSV (0-255), how vivid a colour is;
6. V channel (value): value of HSV (0-255), how bright a colour is.
[Binarisation threshold]
Range 0-255: pixels of the chosen channel above the threshold become 255 (white), the others 0 (black).
[Vision]
1. Less noise; 2. More contrast between part and background; 3. Less computation; 4. Channel and threshold fitted to light and background.</translation>
    </message>
    <message>
        <source>请选择一个通道</source>
        <translation>Please choose a channel</translation>
    </message>
    <message>
        <source>还未截取模版图像</source>
        <translation>No template picture has been cut yet</translation>
    </message>
</context>
<context>
    <name>CameraMirrorCorrection</name>
    <message>
        <source>相机矫正</source>
        <translation>Camera correction</translation>
    </message>
    <message>
        <source>相机校正</source>
        <translation>Camera calibration</translation>
    </message>
    <message>
        <source>红光</source>
        <translation>Red light</translation>
    </message>
    <message>
        <source>幅面校正</source>
        <translation>Work-area correction</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>补光灯</source>
        <translation>Fill light</translation>
    </message>
    <message>
        <source>使能补光灯</source>
        <translation>Enable fill light</translation>
    </message>
    <message>
        <source>开启补光灯</source>
        <translation>Fill light on</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>加工功率</source>
        <translation>Marking power</translation>
    </message>
    <message>
        <source>  %</source>
        <translation>  %</translation>
    </message>
    <message>
        <source>加工速度</source>
        <translation>Marking speed</translation>
    </message>
    <message>
        <source>（mm/s）</source>
        <translation>(mm/s)</translation>
    </message>
    <message>
        <source>重新矫正相机</source>
        <translation>Recalibrate camera</translation>
    </message>
    <message>
        <source>手动矫正</source>
        <translation>Manual correction</translation>
    </message>
    <message>
        <source>视觉矫正</source>
        <translation>Visual correction</translation>
    </message>
    <message>
        <source>上一张</source>
        <translation>Previous shot</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Range</translation>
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
        <translation>Send nine circles</translation>
    </message>
    <message>
        <source>抓取图像</source>
        <translation>Grab image</translation>
    </message>
    <message>
        <source>自动矫正</source>
        <translation>Automatic correction</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>进行振镜校正</source>
        <translation>Galvo correction</translation>
    </message>
    <message>
        <source>操作提示：</source>
        <translation>Hint: </translation>
    </message>
    <message>
        <source>提示：</source>
        <translation>Note: </translation>
    </message>
    <message>
        <source>注：</source>
        <translation>Note: </translation>
    </message>
    <message>
        <source>标定成功，准备好一张纸，在纸上绘制九个圆</source>
        <translation>Calibrated. Prepare a sheet of paper and mark nine circles on it</translation>
    </message>
    <message>
        <source>相机标定成功，接下来进行幅面校正。如果进行过幅面校正，可跳过该步骤</source>
        <translation>Camera calibrated. Next comes the work-area correction; skip it if it was done before</translation>
    </message>
    <message>
        <source>标定成功，再对标定板采集一张图像，进行幅面矫正</source>
        <translation>Calibrated. Take one more image of the board for the work-area correction</translation>
    </message>
    <message>
        <source>相机标定成功，根据实际需要选择手动矫正或视觉矫正</source>
        <translation>Camera calibrated. Choose manual or visual correction as needed</translation>
    </message>
    <message>
        <source>按预览按钮进行采集图像，当前采集进度: %1 / %2</source>
        <translation>Press Preview to take images; progress: %1 / %2</translation>
    </message>
    <message>
        <source>第%1张</source>
        <translation>Shot %1</translation>
    </message>
    <message>
        <source>正在计算矫正参数，请稍等</source>
        <translation>Computing the correction parameters, please wait</translation>
    </message>
    <message>
        <source>采集图像为空</source>
        <translation>No image captured</translation>
    </message>
    <message>
        <source>相机矫正失败，请重新矫正</source>
        <translation>Camera correction failed, please correct again</translation>
    </message>
    <message>
        <source>相机矫正参数完成</source>
        <translation>Camera correction parameters done</translation>
    </message>
    <message>
        <source>标定文件中未找到reprojection_error字段</source>
        <translation>The calibration file has no reprojection_error field</translation>
    </message>
    <message>
        <source>读取标定文件异常</source>
        <translation>Error reading the calibration file</translation>
    </message>
    <message>
        <source>当前重投影误差为: %1 像素</source>
        <translation>Current reprojection error: %1 pixels</translation>
    </message>
    <message>
        <source>未检测到角点</source>
        <translation>No board corners found</translation>
    </message>
    <message>
        <source>矫正完成</source>
        <translation>Correction done</translation>
    </message>
    <message>
        <source>矫正失败，注意光线影响，可重新执行</source>
        <translation>Correction failed. Mind the lighting and try again</translation>
    </message>
    <message>
        <source>矫正失败</source>
        <translation>Correction failed</translation>
    </message>
    <message>
        <source>幅面矫正成功，准备好一张纸，进行振镜矫正</source>
        <translation>Work area corrected. Prepare a sheet of paper for the galvo correction</translation>
    </message>
    <message>
        <source>矫正完成,注意图像是否正常，可以关闭此页面</source>
        <translation>Correction done. Check that the image looks right; this page may be closed</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>No camera found</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Source Image Size</source>
        <translation>Source Image Size</translation>
    </message>
    <message>
        <source>单次识别最大匹配个数阈值，规则：
- 单张图片触发一次识别流程时，系统最多识别并输出该数量的目标
- 当识别到的目标数量达到该阈值后，立即停止识别剩余目标（即使图片中还有未识别的目标）
- 参数范围：1~∞</source>
        <translation>Most parts found in one search:
- one search of one picture reports at most this many parts
- the search stops when this many were found (even if more are in the picture)
- range: 1~∞</translation>
    </message>
    <message>
        <source>最低匹配分数，规则：
- 识别分数 ≥ 此值 → 判定为有效识别（保留结果）
- 识别分数 ＜ 此值 → 判定为无效识别（过滤/无法识别）
- 参数范围：0~99</source>
        <translation>Lowest match score:
- score ≥ this value → accepted
- score &lt; this value → rejected
- range: 0~99</translation>
    </message>
    <message>
        <source>匹配结果重叠比率阈值（IOU阈值），规则：
- 重叠面积占单个匹配框面积的比例，过滤模板匹配中的重复/重叠匹配结果，避免同一目标被多次识别
- 参数范围：（0% ~ 100%），推荐取值（1%~20%）</source>
        <translation>Overlap ratio of results (IoU threshold):
- share of overlapping area; removes repeated or overlapping hits so that one part is reported once
- range: (0% ~ 100%), recommended (1%~20%)</translation>
    </message>
    <message>
        <source>模板匹配缺陷容忍差异比率，规则：
- 待检测区域与模板的像素差异面积占比 ≤ 此值 → 即使样品有缺角等小缺陷，仍判定为合格
- 差异面积占比 ＞ 此值 → 判定为缺陷（不合格），无法通过模板识别筛选
- 参数范围：（0% ~ 100%），推荐取值（1%~10%）</source>
        <translation>Tolerated defect ratio:
- share of differing pixels ≤ this value → a part with small defects still passes
- share above this value → the part counts as defective and is not reported
- range: (0% ~ 100%), recommended (1%~10%)</translation>
    </message>
    <message>
        <source>视觉定位</source>
        <translation>Vision positioning</translation>
    </message>
    <message>
        <source>坐标：-1,-1</source>
        <translation>Position: -1,-1</translation>
    </message>
    <message>
        <source>灰度值：-</source>
        <translation>Grey value: -</translation>
    </message>
    <message>
        <source>坐标：%1,%2</source>
        <translation>Position: %1,%2</translation>
    </message>
    <message>
        <source>灰度值：%1</source>
        <translation>Grey value: %1</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Source Image Size：%1 x %2</source>
        <translation>Source Image Size: %1 x %2</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>No camera found</translation>
    </message>
    <message>
        <source>正在打开相机，请稍等</source>
        <translation>Opening the camera, please wait</translation>
    </message>
    <message>
        <source>请选择一个通道</source>
        <translation>Please choose a channel</translation>
    </message>
    <message>
        <source>还未训练模版</source>
        <translation>No template has been trained yet</translation>
    </message>
    <message>
        <source>相机未标定，请先完成相机标定</source>
        <translation>The camera is not calibrated; please calibrate it first</translation>
    </message>
    <message>
        <source>未获取到匹配图像</source>
        <translation>No picture to match was obtained</translation>
    </message>
    <message>
        <source>未检测到有效样品</source>
        <translation>No valid part was found</translation>
    </message>
    <message>
        <source>位置%1: (%2, %3), 角度: %4°, 分数: %5</source>
        <translation>Position %1: (%2, %3), angle: %4°, score: %5</translation>
    </message>
    <message>
        <source>请先点击自动生成掩码</source>
        <translation>Please generate a mask automatically first</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>还未截取模版图像!</source>
        <translation>No template picture has been cut yet!</translation>
    </message>
    <message>
        <source>创建保存目录失败，请检查桌面权限</source>
        <translation>Cannot create the folder; please check the desktop permissions</translation>
    </message>
    <message>
        <source>源图像为空，请先取图或加载图像</source>
        <translation>The source picture is empty; take or load a picture first</translation>
    </message>
    <message>
        <source>模板图像为空，请先截取ROI模板</source>
        <translation>The template picture is empty; cut a template region first</translation>
    </message>
    <message>
        <source>保存成功！
文件已保存到：%1</source>
        <translation>Saved!
Files saved to: %1</translation>
    </message>
    <message>
        <source>源图像保存失败
</source>
        <translation>The source picture could not be saved
</translation>
    </message>
    <message>
        <source>模板图像保存失败
</source>
        <translation>The template picture could not be saved
</translation>
    </message>
    <message>
        <source>还未截取模版图像</source>
        <translation>No template picture has been cut yet</translation>
    </message>
    <message>
        <source>模板图像转换失败</source>
        <translation>The template picture could not be converted</translation>
    </message>
    <message>
        <source>边缘模板训练失败</source>
        <translation>Edge template training failed</translation>
    </message>
    <message>
        <source>边缘模板训练成功</source>
        <translation>Edge template trained</translation>
    </message>
    <message>
        <source>训练模版失败</source>
        <translation>Template training failed</translation>
    </message>
    <message>
        <source>训练模版成功</source>
        <translation>Template trained</translation>
    </message>
    <message>
        <source>尚未成功训练模版，无法保存！
请先截取ROI并点击【训练模版】。</source>
        <translation>No template has been trained, nothing to save!
Cut a region and press [Train template] first.</translation>
    </message>
    <message>
        <source>保存模板文件</source>
        <translation>Save template file</translation>
    </message>
    <message>
        <source>模板文件 (*.lmt)</source>
        <translation>Template files (*.lmt)</translation>
    </message>
    <message>
        <source>从训练快照裁剪模版失败，请重新训练。</source>
        <translation>The template could not be cut from the training picture; please train again.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法打开文件进行写入!</source>
        <translation>Cannot open the file for writing!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>图像编码失败，保存不完整！</source>
        <translation>A picture could not be encoded; the file was not saved!</translation>
    </message>
    <message>
        <source>模板保存成功（含训练时原图+ROI）</source>
        <translation>Template saved (with the training picture and region)</translation>
    </message>
    <message>
        <source>选择模板文件</source>
        <translation>Choose template file</translation>
    </message>
    <message>
        <source>无法打开模版文件!</source>
        <translation>Cannot open the template file!</translation>
    </message>
    <message>
        <source>不是有效的模版文件：%1</source>
        <translation>Not a valid template file: %1</translation>
    </message>
    <message>
        <source>该模板未保存原图，无法精确还原ROI位置，请重新取图并框选ROI。</source>
        <translation>This template has no source picture, so its region cannot be restored; take a picture and draw the region again.</translation>
    </message>
    <message>
        <source>模板加载成功，请检查ROI和预览图，确认无误后点击【训练模板】。</source>
        <translation>Template loaded. Check the region and the preview, then press [Train template].</translation>
    </message>
    <message>
        <source>还未添加源图像</source>
        <translation>No source picture yet</translation>
    </message>
    <message>
        <source>图像转换失败</source>
        <translation>Picture conversion failed</translation>
    </message>
    <message>
        <source>未识别到内容</source>
        <translation>Nothing recognised</translation>
    </message>
    <message>
        <source>源图像不存在：%1</source>
        <translation>Source picture missing: %1</translation>
    </message>
    <message>
        <source>模板图像不存在：%1</source>
        <translation>Template picture missing: %1</translation>
    </message>
    <message>
        <source>模板图像加载失败</source>
        <translation>The template picture could not be loaded</translation>
    </message>
    <message>
        <source>源图像加载失败</source>
        <translation>The source picture could not be loaded</translation>
    </message>
    <message>
        <source>边缘匹配未识别到内容</source>
        <translation>Edge matching found nothing</translation>
    </message>
    <message>
        <source>NCC未识别到内容</source>
        <translation>NCC matching found nothing</translation>
    </message>
    <message>
        <source>边缘模版匹配结果:</source>
        <translation>Edge matching results:</translation>
    </message>
    <message>
        <source>NCC模版匹配结果:</source>
        <translation>NCC matching results:</translation>
    </message>
    <message>
        <source>相机比例参数无效，请先完成相机标定</source>
        <translation>The camera scale is not valid; calibrate the camera first</translation>
    </message>
    <message>
        <source>相机打开失败，请检查相机连接或电源</source>
        <translation>The camera could not be opened; check its connection and power</translation>
    </message>
    <message>
        <source>坐标:</source>
        <translation>Coordinates:</translation>
    </message>
    <message>
        <source>灰度值:</source>
        <translation>Gray value:</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>相机</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>标定</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>匹配分数：</source>
        <translation>Match score:</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>自动掩码</source>
        <translation>Automatic mask</translation>
    </message>
    <message>
        <source>差异比率:</source>
        <translation>Defect ratio:</translation>
    </message>
    <message>
        <source>重叠比率：</source>
        <translation>Overlap ratio:</translation>
    </message>
    <message>
        <source>手动修正掩码</source>
        <translation>Correct mask</translation>
    </message>
    <message>
        <source>匹配个数：</source>
        <translation>Match count:</translation>
    </message>
    <message>
        <source>匹配方法</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>NCC模版匹配</source>
        <translation>NCC template matching</translation>
    </message>
    <message>
        <source>边缘特征模版匹配</source>
        <translation>Edge feature matching</translation>
    </message>
    <message>
        <source>灰度图</source>
        <translation>Grey picture</translation>
    </message>
    <message>
        <source>保存模版</source>
        <translation>Save template</translation>
    </message>
    <message>
        <source>取图</source>
        <translation>Take picture</translation>
    </message>
    <message>
        <source>读取模版</source>
        <translation>Read template</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>训练模版</source>
        <translation>Train template</translation>
    </message>
    <message>
        <source>截取模版</source>
        <translation>Cut template</translation>
    </message>
    <message>
        <source>保存源图像和模版图像</source>
        <translation>Save source and template pictures</translation>
    </message>
    <message>
        <source>测试边缘模版匹配算法</source>
        <translation>Test edge matching</translation>
    </message>
    <message>
        <source>查看最佳边缘点集</source>
        <translation>View best edge points</translation>
    </message>
    <message>
        <source>金字塔模板匹配</source>
        <translation>Pyramid template matching</translation>
    </message>
    <message>
        <source>ORB 特征点匹配</source>
        <translation>ORB feature matching</translation>
    </message>
    <message>
        <source>特征点模式融合匹配</source>
        <translation>Fused feature matching</translation>
    </message>
    <message>
        <source>轮廓检测</source>
        <translation>Contour detection</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>清空日志</source>
        <translation>Clear log</translation>
    </message>
    <message>
        <source>截取类型</source>
        <translation>Region kind</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>MaskEditorDialog</name>
    <message>
        <source>手动修正掩码（左键拖拽添加（白色）- 右键拖拽擦除（黑色））</source>
        <translation>Correct mask by hand (left drag adds white, right drag erases black)</translation>
    </message>
    <message>
        <source>左键拖拽添加（白色）
右键拖拽擦除（黑色）</source>
        <translation>Left drag adds (white)
Right drag erases (black)</translation>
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
        <translation>Notice</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MirrorParamWidget</name>
    <message>
        <source>设置振镜参数</source>
        <translation>Set galvo parameters</translation>
    </message>
    <message>
        <source>标刻测试图形3*3</source>
        <translation>3×3 test pattern</translation>
    </message>
    <message>
        <source>XY交换</source>
        <translation>Swap XY</translation>
    </message>
    <message>
        <source>X反向</source>
        <translation>Reverse X</translation>
    </message>
    <message>
        <source>Y反向</source>
        <translation>Reverse Y</translation>
    </message>
    <message>
        <source>标刻图形大小</source>
        <translation>Pattern size</translation>
    </message>
    <message>
        <source>标刻测试图形</source>
        <translation>Mark test pattern</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>场镜大小格式有误</source>
        <translation>The field lens size has a wrong format</translation>
    </message>
</context>
<context>
    <name>MyLabel</name>
    <message>
        <source>Source Image Size：</source>
        <translation>Source Image Size: </translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法加载图像文件</source>
        <translation>Cannot load the picture file</translation>
    </message>
    <message>
        <source>还未添加源图像</source>
        <translation>No source picture yet</translation>
    </message>
    <message>
        <source>坐标：</source>
        <translation>Position: </translation>
    </message>
    <message>
        <source>灰度值：%1</source>
        <translation>Grey value: %1</translation>
    </message>
</context>
<context>
    <name>NinePointsCorrection</name>
    <message>
        <source>还未加载标定图像</source>
        <translation>No calibration image loaded yet</translation>
    </message>
    <message>
        <source>不是9个圆</source>
        <translation>Not 9 circles</translation>
    </message>
    <message>
        <source>识别不足81个圆</source>
        <translation>Fewer than 81 circles recognised</translation>
    </message>
    <message>
        <source>识别不足%1个圆</source>
        <translation>Fewer than %1 circles recognised</translation>
    </message>
</context>
<context>
    <name>USBCameraWidget</name>
    <message>
        <source>USB相机</source>
        <translation>USB Camera</translation>
    </message>
    <message>
        <source>当前状态：</source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>操作提示：</source>
        <translation>Hint: </translation>
    </message>
    <message>
        <source>开启相机</source>
        <translation>Start camera</translation>
    </message>
    <message>
        <source>停止相机</source>
        <translation>Stop camera</translation>
    </message>
    <message>
        <source>采集一帧图像</source>
        <translation>Grab frame</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>曝光</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>翻转角度</source>
        <translation>Flip angle</translation>
    </message>
    <message>
        <source>相机就绪</source>
        <translation>Camera ready</translation>
    </message>
    <message>
        <source>标定完毕，请启动相机</source>
        <translation>Calibrated, start the camera</translation>
    </message>
    <message>
        <source>相机不可用</source>
        <translation>Camera unavailable</translation>
    </message>
    <message>
        <source>请先完成标定后启动相机</source>
        <translation>Calibrate first, then start the camera</translation>
    </message>
    <message>
        <source>相机挂起</source>
        <translation>Camera suspended</translation>
    </message>
    <message>
        <source>ROI编辑完毕后相机重连</source>
        <translation>The camera reconnects after the ROI is edited</translation>
    </message>
    <message>
        <source>相机断开</source>
        <translation>Camera disconnected</translation>
    </message>
    <message>
        <source>点击相机启动可使相机</source>
        <translation>Click Start camera to use the camera</translation>
    </message>
    <message>
        <source>相机运行中</source>
        <translation>Camera running</translation>
    </message>
    <message>
        <source>可以截图，可以停止</source>
        <translation>You can grab frames or stop</translation>
    </message>
    <message>
        <source>当前图像为空</source>
        <translation>No frame yet</translation>
    </message>
    <message>
        <source>图像目录创建失败</source>
        <translation>Cannot create the image folder</translation>
    </message>
    <message>
        <source>图像保存失败：</source>
        <translation>Cannot save the frame: </translation>
    </message>
</context>
<context>
    <name>VisCorAdvanceParamWidget</name>
    <message>
        <source>高级参数设置</source>
        <translation>Advanced Parameters</translation>
    </message>
    <message>
        <source>高斯模糊：</source>
        <translation>Gaussian blur:</translation>
    </message>
    <message>
        <source>自适应阈值：</source>
        <translation>Adaptive threshold:</translation>
    </message>
    <message>
        <source>开运算：</source>
        <translation>Opening:</translation>
    </message>
    <message>
        <source>闭运算：</source>
        <translation>Closing:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>VisualCorrection</name>
    <message>
        <source>视觉矫正</source>
        <translation>Visual correction</translation>
    </message>
    <message>
        <source>校正范围：</source>
        <translation>Correction range:</translation>
    </message>
    <message>
        <source>点数：</source>
        <translation>Points:</translation>
    </message>
    <message>
        <source>自动对焦</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>设置振镜参数</source>
        <translation>Set galvo parameters</translation>
    </message>
    <message>
        <source>刷新图像</source>
        <translation>Refresh image</translation>
    </message>
    <message>
        <source>工作区校正</source>
        <translation>Work-area correction</translation>
    </message>
    <message>
        <source>多点矫正</source>
        <translation>Multi-point correction</translation>
    </message>
    <message>
        <source>标刻校正后的矩形</source>
        <translation>Mark the corrected rectangle</translation>
    </message>
    <message>
        <source>校正方式</source>
        <translation>Correction method</translation>
    </message>
    <message>
        <source>手动点击</source>
        <translation>Manual click</translation>
    </message>
    <message>
        <source>手动测量</source>
        <translation>Manual measurement</translation>
    </message>
    <message>
        <source>视觉识别</source>
        <translation>Visual recognition</translation>
    </message>
    <message>
        <source>图像旋转</source>
        <translation>Image rotation</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Automatic recognition</translation>
    </message>
    <message>
        <source>圆标记尺寸</source>
        <translation>Circle mark size</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>标刻测试图案（圆形）</source>
        <translation>Mark test pattern (circles)</translation>
    </message>
    <message>
        <source>视觉测量</source>
        <translation>Vision measurement</translation>
    </message>
    <message>
        <source>标刻校正后的圆</source>
        <translation>Mark the corrected circles</translation>
    </message>
    <message>
        <source>标刻测试矩形</source>
        <translation>Mark test rectangle</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>View</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>保存一张图像</source>
        <translation>Save one image</translation>
    </message>
    <message>
        <source>切换到手动设置</source>
        <translation>Switch to manual setting</translation>
    </message>
    <message>
        <source>旋转图像</source>
        <translation>Rotate image</translation>
    </message>
    <message>
        <source>设置参数</source>
        <translation>Set parameters</translation>
    </message>
    <message>
        <source>切换回正常模式</source>
        <translation>Switch back to normal mode</translation>
    </message>
    <message>
        <source>显示当前设置的参数</source>
        <translation>Show the current parameters</translation>
    </message>
    <message>
        <source>导入九点数据</source>
        <translation>Import nine-point data</translation>
    </message>
    <message>
        <source>导入多点数据</source>
        <translation>Import multi-point data</translation>
    </message>
    <message>
        <source>打开指定参数文件</source>
        <translation>Open a parameter file</translation>
    </message>
    <message>
        <source>保存参数到文件</source>
        <translation>Save parameters to a file</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Finish</translation>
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
        <source>场镜大小格式有误</source>
        <translation>The field lens size is not valid</translation>
    </message>
    <message>
        <source>点数请先选择为3x3</source>
        <translation>Set the point count to 3x3 first</translation>
    </message>
    <message>
        <source>点%1坐标格式错误，请输入有效数字</source>
        <translation>The coordinates of point %1 are not valid; enter a number</translation>
    </message>
    <message>
        <source>手动测量不足九个点</source>
        <translation>Fewer than nine measured points</translation>
    </message>
    <message>
        <source>九点校验成功</source>
        <translation>Nine-point correction succeeded</translation>
    </message>
    <message>
        <source>九点校验失败</source>
        <translation>Nine-point correction failed</translation>
    </message>
    <message>
        <source>还未进行初次校正</source>
        <translation>No first correction yet</translation>
    </message>
    <message>
        <source>还未进行二次校正</source>
        <translation>No second correction yet</translation>
    </message>
    <message>
        <source>还未进行多次校正</source>
        <translation>No repeated correction yet</translation>
    </message>
    <message>
        <source>保存校正参数</source>
        <translation>Save correction parameters</translation>
    </message>
    <message>
        <source>选择校正参数文件</source>
        <translation>Choose a correction parameter file</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>参数保存成功！
文件: </source>
        <translation>Parameters saved.
File: </translation>
    </message>
    <message>
        <source>参数保存失败！</source>
        <translation>Saving the parameters failed.</translation>
    </message>
    <message>
        <source>参数加载失败！</source>
        <translation>Loading the parameters failed.</translation>
    </message>
    <message>
        <source>参数加载并发送成功！</source>
        <translation>Parameters loaded and sent.</translation>
    </message>
    <message>
        <source>参数已加载，没有可发送的多次校正参数</source>
        <translation>Parameters loaded; no repeated correction to send.</translation>
    </message>
    <message>
        <source>选择九点坐标文件</source>
        <translation>Choose the nine-point coordinate file</translation>
    </message>
    <message>
        <source>选择多点坐标文件</source>
        <translation>Choose the multi-point coordinate file</translation>
    </message>
    <message>
        <source>文本文件 (*.txt);;所有文件 (*.*)</source>
        <translation>Text files (*.txt);;All files (*.*)</translation>
    </message>
    <message>
        <source>导入失败！文件中有效点数为 %1，需要正好9个点。</source>
        <translation>Import failed: the file holds %1 valid points, exactly 9 are needed.</translation>
    </message>
    <message>
        <source>导入九点数据文件成功</source>
        <translation>Nine-point data file imported</translation>
    </message>
    <message>
        <source>导入多点数据文件成功</source>
        <translation>Multi-point data file imported</translation>
    </message>
    <message>
        <source>导入完成，但点数为 %1，非标准的25/49/81，请确认文件是否正确</source>
        <translation>Imported, but the point count %1 is not 25, 49 or 81; please check the file</translation>
    </message>
    <message>
        <source>还未进行九点校正</source>
        <translation>No nine-point correction yet</translation>
    </message>
    <message>
        <source>手动点击不足九个点</source>
        <translation>Fewer than nine clicked points</translation>
    </message>
    <message>
        <source>二次九点校验成功</source>
        <translation>Second nine-point correction succeeded</translation>
    </message>
    <message>
        <source>标记点不足%1个点</source>
        <translation>Fewer than %1 marked points</translation>
    </message>
    <message>
        <source>多点校验成功</source>
        <translation>Multi-point correction succeeded</translation>
    </message>
    <message>
        <source>9点视觉测量成功</source>
        <translation>Nine-point vision measurement succeeded</translation>
    </message>
    <message>
        <source>25点视觉测量成功</source>
        <translation>25-point vision measurement succeeded</translation>
    </message>
    <message>
        <source>49点视觉测量成功</source>
        <translation>49-point vision measurement succeeded</translation>
    </message>
    <message>
        <source>81点视觉测量成功</source>
        <translation>81-point vision measurement succeeded</translation>
    </message>
    <message>
        <source>识别不足九个点</source>
        <translation>Fewer than nine points recognised</translation>
    </message>
    <message>
        <source>识别不足25个圆</source>
        <translation>Fewer than 25 circles recognised</translation>
    </message>
    <message>
        <source>识别不足49个圆</source>
        <translation>Fewer than 49 circles recognised</translation>
    </message>
    <message>
        <source>识别不足81个圆</source>
        <translation>Fewer than 81 circles recognised</translation>
    </message>
    <message>
        <source>手动点击不足25个点</source>
        <translation>Fewer than 25 points clicked</translation>
    </message>
    <message>
        <source>手动点击不足49个点</source>
        <translation>Fewer than 49 points clicked</translation>
    </message>
    <message>
        <source>手动点击不足81个点</source>
        <translation>Fewer than 81 points clicked</translation>
    </message>
    <message>
        <source>使两点连线水平</source>
        <translation>Make the line between the two points horizontal</translation>
    </message>
    <message>
        <source>使两点连线垂直</source>
        <translation>Make the line between the two points vertical</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>选择旋转方式</source>
        <translation>Choose the rotation</translation>
    </message>
    <message>
        <source>请选择旋转方式：</source>
        <translation>Choose how to rotate:</translation>
    </message>
    <message>
        <source>请先选择两个点</source>
        <translation>Select two points first</translation>
    </message>
    <message>
        <source>没有可旋转的图像</source>
        <translation>No image to rotate</translation>
    </message>
    <message>
        <source>保存过程出错: </source>
        <translation>Error while saving: </translation>
    </message>
    <message>
        <source>原图保存失败; </source>
        <translation>Raw image not saved; </translation>
    </message>
    <message>
        <source>无法获取视频处理线程; </source>
        <translation>Cannot get the video processing thread; </translation>
    </message>
    <message>
        <source>校正后图像为空; </source>
        <translation>Corrected image empty; </translation>
    </message>
    <message>
        <source>校正图保存失败; </source>
        <translation>Corrected image not saved; </translation>
    </message>
    <message>
        <source>图像保存成功！
路径: %1</source>
        <translation>Images saved!
Path: %1</translation>
    </message>
    <message>
        <source>当前没有图像可保存</source>
        <translation>There is no image to save</translation>
    </message>
    <message>
        <source>无法创建文件夹: </source>
        <translation>Cannot create the folder: </translation>
    </message>
    <message>
        <source>工作区域校正成功</source>
        <translation>Work-area correction succeeded</translation>
    </message>
    <message>
        <source>工作区域校正失败，请重新矫正</source>
        <translation>Work-area correction failed, please correct again</translation>
    </message>
    <message>
        <source>幅面矫正参数无效，请先进行幅面矫正！</source>
        <translation>The work-area correction parameters are invalid, please do the work-area correction first!</translation>
    </message>
    <message>
        <source>未识别到相机设备</source>
        <translation>No camera device found</translation>
    </message>
    <message>
        <source>正在打开相机，请稍等</source>
        <translation>The camera is being opened, please wait</translation>
    </message>
</context>
</TS>
