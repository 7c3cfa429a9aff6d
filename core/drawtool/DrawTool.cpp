/*
 * Routes the scene's mouse events to the tool object registered for the current drawing kind. Each
 * tool adds itself to c_tools while the statics are built, and a startup function later hands
 * dispatchToTool to the scene. The base handlers record the press and last positions in shared
 * statics, which the tools read and change during a gesture. The remaining functions search the
 * registry, drop unfinished drawings and apply simple transforms to an item.
 */
#include "drawtool/DrawTool.h"

#include "drawscene/DrawScene.h"
#include "drawtool/DelayTool.h"
#include "drawtool/PLTTool.h"
#include "drawtool/CImgTool.h"
#include "drawtool/ImgTool.h"
#include "drawtool/Model3DTool.h"
#include "drawtool/PolygonTool.h"
#include "drawtool/RectTool.h"
#include "drawtool/SelectTool.h"
#include "drawtool/TextTool.h"
#include "dxf/DXFTool.h"
#include "drawtool/BarCodeTool.h"
#include "drawtool/QRcodeTool.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>
#include <QTransform>

int selectMode = SelectNone;
int nDragHandle = 0;

// The registry must exist before the tool objects below append themselves to it.
QList<DrawTool *> DrawTool::c_tools;
DrawShape DrawTool::c_drawShape = DrawShape::select;
QPointF DrawTool::c_down;
QPointF DrawTool::c_last;

namespace {
// Construction order is the search order of findTool. Kinds whose shapes come with the text,
// code, image, vector-file and 3D modules register their tools there.
SelectTool selectTool;
PolygonTool polygonTool(DrawShape::polygon);
PolygonTool bezierTool(DrawShape::bezier);
PolygonTool polylineTool(DrawShape::polyline);
PolygonTool lineTool(DrawShape::line);
RectTool rectTool(DrawShape::rect);
RectTool rectRoundTool(DrawShape::rectRound);
RectTool ellipseTool(DrawShape::ellipse);
PLTTool pltTool(DrawShape::plt);
ImgTool imgTool(DrawShape::img);
TextTool textTool(DrawShape::text);
TextTool textMTool(DrawShape::textM);
DXFTool dxfTool(DrawShape::dxf);
QRcodeTool qrcodeTool;
BarCodeTool barcodeTool;
DelayTool delayTool(DrawShape::delay);
Model3DTool model3DTool(DrawShape::model3D);
CImgTool cimgTool(DrawShape::cimg);

void dispatchToTool(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    // The lookup runs per event, not per gesture: a tool that sets c_drawShape to select in its
    // release sends the next press to selectTool. A kind without a tool drops the event.
    DrawTool *tool = DrawTool::findTool(DrawTool::c_drawShape);
    if (!tool)
        return;
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress: tool->mousePressEvent(event, scene); break;
    case QEvent::GraphicsSceneMouseMove: tool->mouseMoveEvent(event, scene); break;
    case QEvent::GraphicsSceneMouseRelease: tool->mouseReleaseEvent(event, scene); break;
    case QEvent::GraphicsSceneMouseDoubleClick: tool->mouseDoubleClickEvent(event, scene); break;
    default: break;
    }
}

// Installed once the application object exists, after every static of the library is built:
// the scene's hook lives in another source whose initialisation order is not ours to choose.
void installToolDispatch()
{
    DrawScene::setToolDispatch(dispatchToTool);
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(installToolDispatch)

DrawTool::DrawTool(DrawShape shape)
    : m_drawShape(shape)
{
    // Just the address is stored, since the derived part of the tool is not built yet at this
    // point.
    c_tools.append(this);
}

void DrawTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    Q_UNUSED(scene);
    c_down = event->scenePos();
    c_last = event->scenePos();
}

void DrawTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    if (scene->bCanMoved())
        c_last = event->scenePos();
}

void DrawTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    Q_UNUSED(scene);
    // A click without a drag disarms the tool, while after a drag the kind stays armed. Tools that
    // override this handler decide for themselves.
    if (event->scenePos() == c_down)
        c_drawShape = DrawShape::select;
}

void DrawTool::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    Q_UNUSED(event);
    Q_UNUSED(scene);
}

void DrawTool::setParam(QByteArray param)
{
    Q_UNUSED(param);
}

void DrawTool::setNetCounts(int counts)
{
    Q_UNUSED(counts);
}

DrawTool *DrawTool::findTool(DrawShape drawShape)
{
    // as_const keeps the loop from detaching the list. The first match wins, so a second tool of
    // the same kind would not be found.
    for (DrawTool *tool : std::as_const(c_tools)) {
        if (tool->m_drawShape == drawShape)
            return tool;
    }
    return nullptr;
}

void DrawTool::endDraw()
{
    for (DrawTool *tool : std::as_const(c_tools)) {
        // Line and polygon tools share a class with these two but are passed over, so this call
        // leaves their previews in place.
        if (tool->m_drawShape == DrawShape::polyline || tool->m_drawShape == DrawShape::bezier)
            tool->abandonDrawing();
    }
}

void DrawTool::transform(QGraphicsItem *item, TransformFlagT flag, double value)
{
    if (!item)
        return;
    const QRectF box = item->boundingRect();
    switch (flag) {
    case transScale:
        // The origin is the centre of the box: for a box at (10, 20) sized 100 by 40 it is (60,
        // 40). setScale and setRotation replace the old value, so repeated calls do not add up.
        item->setTransformOriginPoint(box.topLeft() + QPointF(box.width() / 2, box.height() / 2));
        item->setScale(value);
        break;
    case transRotate:
        item->setTransformOriginPoint(box.topLeft() + QPointF(box.width() / 2, box.height() / 2));
        item->setRotation(value);
        break;
    case transMirrorH: {
        QTransform t = item->transform();
        // The translation acts on a point before the half turn, so x becomes width - x: with a box
        // from 0 to 100, 30 goes to 70 and the box covers itself. The step builds on the item's
        // present transform, so with an unchanged box a second call undoes the first. The value
        // argument plays no part.
        t.rotate(180, Qt::YAxis);
        t.translate(-box.width(), 0);
        item->setTransform(t);
        break;
    }
    case transMirrorV: {
        QTransform t = item->transform();
        t.rotate(180, Qt::XAxis);
        t.translate(0, -box.height());
        item->setTransform(t);
        break;
    }
    }
}
