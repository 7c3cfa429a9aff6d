<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DrawView</name>
    <message>
        <source>drawing%1.xml</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>MDI</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>'%1' has been modified.
Do you want to save your changes?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>GraphicsBezier</name>
    <message>
        <source>bezier</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>GraphicsItemGroup</name>
    <message>
        <source>group</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>GraphicsLineItem</name>
    <message>
        <source>line</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>GraphicsPLTShape</name>
    <message>
        <source>Cannot read the plot file %1: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The plot file %1 draws nothing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reading %1 files is not supported yet: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The vector file %1 does not exist</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unknown vector file type: %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>GraphicsPolygonItem</name>
    <message>
        <source>polygon</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>GraphicsRectItem</name>
    <message>
        <source>rectangle</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>GraphicsShapeEllipseItem</name>
    <message>
        <source>ellipse</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>GraphicsShapeRectItem</name>
    <message>
        <source>rectangle</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Qt Drawing</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>