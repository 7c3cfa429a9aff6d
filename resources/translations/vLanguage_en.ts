<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
    <name>NinePointsCorrection</name>
    <message>
        <source>还未加载标定图像</source>
        <translation>No calibration image loaded yet</translation>
    </message>
    <message>
        <source>不是9个圆</source>
        <translation>Not 9 circles</translation>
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
</TS>
