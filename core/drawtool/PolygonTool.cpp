/*
 * Builds a shape over several mouse events. The first left press puts a preview item into the
 * scene, further presses add points, and moves drag the newest point through the shared selectMode
 * and nDragHandle. A double click copies the outline into a new GraphicsPLTShape and deletes the
 * preview, while a line is finished by its release and stays the same item. With preset points the
 * press prepares an item outside the scene and the release makes the shape.
 */
#include "drawtool/PolygonTool.h"

#include "drawLineObj/GraphicsBezier.h"
#include "drawLineObj/GraphicsLineItem.h"
#include "drawLineObj/GraphicsPolygonItem.h"
#include "drawscene/DrawScene.h"
#include "vector/GraphicsPLTShape.h"

#include <QGraphicsSceneMouseEvent>

#include <climits>
#include <cmath>

namespace {
constexpr int PreviewKey = 10000;

// A new vector-path shape that takes over the finished drawing.
GraphicsPLTShape *finishedShape(GraphicsPolygonItem *item, const QPainterPath &path)
{
    // The position travels separately from the path, so it has to be copied while the preview
    // still exists.
    auto *shape = new GraphicsPLTShape(QString(), true, path, nullptr);
    shape->setKind(item->kind());
    shape->setIndexlayer(item->getIndexlayer());
    shape->setPos(item->pos());
    return shape;
}
} // namespace

PolygonTool::PolygonTool(DrawShape shape)
    : DrawTool(shape)
{
}

QPointF PolygonTool::snapped(const QPointF &pos, DrawScene *scene) const
{
    if (!m_snapToGrid || !scene)
        return pos;
    const double cell = std::round(scene->GridSize().width());
    // Clamped before the cast, and n must be positive to divide by. The grid width serves both
    // axes: with 250, (380, 120) snaps to (500, 0). A width of 0.4 rounds to 0 and leaves the
    // point as it is.
    const int n = cell >= double(INT_MAX) ? INT_MAX : cell <= double(INT_MIN) ? INT_MIN : int(cell);
    if (n <= 0)
        return pos;
    return QPointF(std::round(pos.x() / n) * n, std::round(pos.y() / n) * n);
}

void PolygonTool::dropPreview()
{
    if (m_item) {
        // removeItem gives the item back to the caller, so the delete has to follow. A preset item
        // has no scene and is just deleted.
        if (QGraphicsScene *owner = m_item->scene())
            owner->removeItem(m_item);
        delete m_item.data();
    }
    m_item.clear();
}

void PolygonTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    c_down = snapped(event->scenePos(), scene);
    c_last = c_down;
    m_scene = scene;
    if (event->button() != Qt::LeftButton)
        return;

    if (!m_presetPoints.isEmpty()) {
        dropPreview();
        // This item is not added to the scene; it carries the kind and position until the release.
        auto *item = new GraphicsPolygonItem(nullptr);
        item->setKind(int(DrawShape::polygon));
        item->setPos(event->scenePos());
        m_presetPath = QPainterPath();
        m_presetPath.moveTo(m_presetPoints.first());
        for (qsizetype i = 1; i < m_presetPoints.size(); ++i)
            m_presetPath.lineTo(m_presetPoints.at(i));
        m_presetPath.closeSubpath();
        m_item = item;
        return;
    }

    // A preview that was deleted with the scene's contents, or taken out of the scene, is replaced
    // by a new drawing.
    if (!m_item || !m_item->scene()) {
        dropPreview();
        m_finished = false;
        GraphicsPolygonItem *item = nullptr;
        switch (m_drawShape) {
        case DrawShape::line: item = new GraphicsLineItem(nullptr); break;
        case DrawShape::bezier: item = new GraphicsBezier(true, nullptr); break;
        case DrawShape::polyline: item = new GraphicsBezier(false, nullptr); break;
        default: item = new GraphicsPolygonItem(nullptr); break;
        }
        item->setKind(int(m_drawShape));
        item->setData(PreviewKey, PreviewKey);
        item->setPos(event->scenePos());
        scene->addItem(item);
        // The first press adds two points, this one and the moving one below; each later press
        // adds one, so presses at A, B and C make four points.
        item->addPoint(c_down);
        item->setSelected(true);
        m_item = item;
    }
    // The new last point follows the pointer until the next press.
    m_item->addPoint(c_down + QPointF(1, 0));
    selectMode = SelectSize;
    // Counted after the new point is added; mouseMoveEvent drags this handle and takes 0 as none.
    nDragHandle = m_item->handleCount();
}

void PolygonTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    c_last = snapped(event->scenePos(), scene);
    if (m_item && nDragHandle != 0 && selectMode == SelectSize)
        m_item->control(nDragHandle, c_last);
}

void PolygonTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    // The preview can vanish during a gesture, for example when the scene is cleared; the tool
    // then gives way to select.
    if (!m_item) {
        selectMode = SelectNone;
        nDragHandle = 0;
        c_drawShape = DrawShape::select;
        return;
    }
    c_down = event->scenePos();
    c_last = event->scenePos();

    if (m_drawShape == DrawShape::line) {
        GraphicsPolygonItem *line = m_item;
        line->endPoint(event->scenePos());
        line->updateCoordinate(false);
        line->setSelected(true);
        m_item.clear(); // the line itself is the finished shape
        selectMode = SelectNone;
        nDragHandle = 0;
        c_drawShape = DrawShape::select;
        emit scene->itemAdded(line);
        return;
    }

    // For point-by-point drawing of other kinds the release changes neither selectMode nor
    // c_drawShape, so the drawing goes on with the next press.
    if (!m_presetPoints.isEmpty()) {
        GraphicsPLTShape *shape = finishedShape(m_item, m_presetPath);
        dropPreview();
        selectMode = SelectNone;
        c_drawShape = DrawShape::select;
        emit scene->itemAdded(shape);
        shape->setSelected(true);
    }
}

void PolygonTool::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    if (!m_item)
        return;
    const QPointF p = snapped(event->scenePos(), scene);
    m_item->endPoint(p);
    m_item->updateCoordinate(false);

    QPainterPath path;
    const QList<QPointF> points = m_item->points();
    if (!points.isEmpty()) {
        path.moveTo(points.first());
        for (qsizetype i = 1; i < points.size(); ++i)
            path.lineTo(points.at(i));
    }
    // A polyline is a GraphicsBezier too, so the kind decides, not the type; the curve then
    // replaces the straight path.
    if (m_item->kind() == int(DrawShape::bezier)) {
        if (auto *bezier = dynamic_cast<GraphicsBezier *>(m_item.data()))
            path = bezier->getBezierPath();
    }
    // Has to come before dropPreview, which deletes the item read here.
    GraphicsPLTShape *shape = finishedShape(m_item, path);
    dropPreview();
    selectMode = SelectNone;
    c_drawShape = DrawShape::select;
    m_finished = true;
    emit scene->itemAdded(shape);
}

void PolygonTool::endDraw()
{
    abandonDrawing();
}

void PolygonTool::abandonDrawing()
{
    // c_drawShape is left alone, so an armed tool stays armed and its next left press begins a new
    // drawing.
    if (!m_finished && m_scene && m_item)
        dropPreview();
}
