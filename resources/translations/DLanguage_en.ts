<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
        <source>'%1' has been modified.
Do you want to save your changes?</source>
        <translation>'%1' has been modified.
Do you want to save your changes?</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Cannot read file %1:
%2.</translation>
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
        <source>Cannot read the plot file %1: %2</source>
        <translation>Cannot read the plot file %1: %2</translation>
    </message>
    <message>
        <source>The plot file %1 draws nothing</source>
        <translation>The plot file %1 draws nothing</translation>
    </message>
    <message>
        <source>Reading %1 files is not supported yet: %2</source>
        <translation>Reading %1 files is not supported yet: %2</translation>
    </message>
    <message>
        <source>The vector file %1 does not exist</source>
        <translation>The vector file %1 does not exist</translation>
    </message>
    <message>
        <source>Unknown vector file type: %1</source>
        <translation>Unknown vector file type: %1</translation>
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
    <name>QObject</name>
    <message>
        <source>Qt Drawing</source>
        <translation>Qt Drawing</translation>
    </message>
</context>
</TS>