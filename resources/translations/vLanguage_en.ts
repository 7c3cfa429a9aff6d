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
</TS>
