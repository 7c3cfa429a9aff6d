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
</TS>
