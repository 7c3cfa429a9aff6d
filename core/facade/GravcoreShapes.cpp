#include "Gravcore.h"
#include "vector/VectorFileReader.h"

#include "commands/AddShapeCommand.h"
#include "drawobj/GraphicsItemGroup.h"
#include "drawscene/DrawScene.h"
#include "drawtool/DelayTool.h"
#include "drawtool/DrawTool.h"
#include "drawtool/PLTTool.h"
#include "drawtool/PolygonTool.h"
#include "drawview/DrawView.h"
#include "facade/GravcorePrivate.h"
#include "vector/GraphicsPLTShape.h"

#include <QEventLoop>
#include <QGraphicsSceneMouseEvent>
#include <QtMath>

namespace {
bool isEmptyPath(const QPainterPath &path)
{
    return path.elementCount() == 0 || (path.elementCount() == 1 && path.elementAt(0).isMoveTo());
}
} // namespace

// Places a shape of the kind the way a user would: a press and a release of the kind's tool at the
// centre of the work area, with the view disabled meanwhile.
void Gravcore::placeWithTool(int kind)
{
    DrawTool *tool = DrawTool::findTool(DrawShape(kind));
    if (!d->scene || !tool)
        return;
    const QPointF centre = d->workAreaCentre();
    const bool enabled = d->view && d->view->isEnabled();
    if (d->view)
        d->view->setEnabled(false);
    DrawTool::c_drawShape = DrawShape(kind);
    // The placed shape becomes the selection on its own, as a click on the canvas would make it.
    d->scene->clearSelection();
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::LeftButton);
    press.setButtons(Qt::LeftButton);
    press.setScenePos(centre);
    tool->mousePressEvent(&press, d->scene);
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setButton(Qt::LeftButton);
    release.setScenePos(centre);
    tool->mouseReleaseEvent(&release, d->scene);
    DrawTool::c_drawShape = DrawShape::select;
    if (d->view)
        d->view->setEnabled(enabled);
    // The tools are driven here without the scene's release signal, so the panels hear of it here.
    emit itemSelected();
}

QGraphicsItem *Gravcore::addScenePathItem(const QPainterPath &path, bool select)
{
    return addScenePathItemAt(path, d->workAreaCentre(), select);
}

QGraphicsItem *Gravcore::addScenePathItemAt(const QPainterPath &path, const QPointF &centre, bool select)
{
    if (isEmptyPath(path))
        return nullptr;
    auto *shape = new GraphicsPLTShape(QString(), true, path, nullptr);
    shape->setPos(centre);
    if (select && d->scene) {
        d->scene->clearSelection();
        shape->setSelected(true);
        emit d->scene->itemAdded(shape);
    }
    return shape;
}

void Gravcore::addLineToScene()
{
    DrawTool::endDraw();
    QPainterPath line;
    line.moveTo(-1000, 0);
    line.lineTo(1000, 0);
    // Without a canvas nothing takes the shape.
    QGraphicsItem *item = addScenePathItem(line, true);
    if (item && !item->scene())
        delete item;
    emit itemSelected();
}

void Gravcore::addPolygonToScene(bool interactive, int corners)
{
    DrawTool::endDraw();
    auto *tool = static_cast<PolygonTool *>(DrawTool::findTool(DrawShape::polygon));
    if (!d->scene || !tool)
        return;
    if (interactive) {
        tool->setPresetPoints({});
        d->scene->clearSelection();
        DrawTool::c_drawShape = DrawShape::polygon;
        return;
    }
    if (corners < 3)
        return;
    QList<QPointF> points;
    for (int i = 0; i < corners; ++i) {
        const double a = qDegreesToRadians(i * 360.0 / corners + 180.0 / corners + 90.0);
        points.append(QPointF(800 * qCos(a), 800 * qSin(a)));
    }
    tool->setPresetPoints(points);
    placeWithTool(int(DrawShape::polygon));
    tool->setPresetPoints({});
}

namespace {
void armDrawingTool(DrawScene *scene, DrawShape kind, bool snap)
{
    DrawTool::endDraw();
    if (!scene)
        return;
    scene->clearSelection();
    if (auto *tool = static_cast<PolygonTool *>(DrawTool::findTool(kind)))
        tool->setSnapToGrid(snap);
    DrawTool::c_drawShape = kind;
}
} // namespace

void Gravcore::addPLineToScene(bool snap)
{
    armDrawingTool(d->scene, DrawShape::polyline, snap);
}

void Gravcore::addBezierToScene(bool snap)
{
    armDrawingTool(d->scene, DrawShape::bezier, snap);
}

void Gravcore::addRectRoundToScene()
{
    DrawTool::endDraw();
    if (!d->scene)
        return;
    d->scene->clearSelection();
    DrawTool::c_drawShape = DrawShape::rectRound;
}

void Gravcore::addEllipseToScene()
{
    DrawTool::endDraw();
    if (!d->scene)
        return;
    d->scene->clearSelection();
    DrawTool::c_drawShape = DrawShape::ellipse;
}

void Gravcore::addDelayToScene(unsigned int time)
{
    DrawTool::endDraw();
    auto *tool = static_cast<DelayTool *>(DrawTool::findTool(DrawShape::delay));
    if (!tool)
        return;
    tool->setDelayTime(int(time));
    tool->setType(0);
    placeWithTool(int(DrawShape::delay));
}

void Gravcore::addShapeToScene(const QString &path)
{
    DrawTool::endDraw();
    d->importError.clear();
    if (VectorFileReader::isVectorFile(path)) {
        // SVG and AI files can take seconds to read: the pool reads them while the GUI thread goes
        // on with its events, and this returns once the shape is placed or refused.
        QEventLoop loop;
        bool done = false;
        const QMetaObject::Connection finished = connect(this, &Gravcore::importFinished, &loop, [&] {
            done = true;
            loop.quit();
        });
        if (importVectorFile(path) && !done)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        disconnect(finished);
        return;
    }
    auto *tool = static_cast<PLTTool *>(DrawTool::findTool(DrawShape::plt));
    if (!tool)
        return;
    tool->setParam(path.toUtf8());
    placeWithTool(int(DrawShape::plt));
    d->importError = tool->lastError();
}

void Gravcore::onSceneItemAdded(QGraphicsItem *item)
{
    if (!item || !d->scene)
        return;
    if (item->type() != GraphicsItem::Type && item->type() != GraphicsItemGroup::Type)
        return;
    if (d->undoStack)
        d->undoStack->push(new AddShapeCommand(item, d->scene));
    else if (item->scene() != d->scene)
        d->scene->addItem(item);
    emit itemAdded(item);
}
