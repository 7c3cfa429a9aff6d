/*
 * Loads a vector file at a left press and either places its shape or keeps an error text;
 * SelectTool handles move and release.
 */
#include "drawtool/PLTTool.h"

#include "drawscene/DrawScene.h"
#include "drawtool/SelectTool.h"
#include "vector/GraphicsPLTShape.h"

#include <QGraphicsSceneMouseEvent>

PLTTool::PLTTool(DrawShape shape)
    : DrawTool(shape)
{
}

void PLTTool::setParam(QByteArray param)
{
    m_param = param;
}

void PLTTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    if (event->button() != Qt::LeftButton)
        return;
    scene->clearSelection();
    c_down = event->scenePos();
    c_last = event->scenePos();
    // The path is taken at the press, so filePath() names the file last tried, not one set since
    // by setParam.
    m_filePath = QString::fromUtf8(m_param);
    m_lastError.clear();
    auto *shape = new GraphicsPLTShape(m_filePath, true, QPainterPath(), nullptr);
    if (shape->sourceStatus() != GraphicsPLTShape::SourceStatus::Ok) {
        m_lastError = shape->sourceError();
        // Keeps lastError() from being empty after a failure: for a.plt without a message it reads
        // "not a vector file: a.plt".
        if (m_lastError.isEmpty())
            m_lastError = QStringLiteral("not a vector file: %1").arg(m_filePath);
        // The shape has not been announced yet, so it is deleted here. The old selection is
        // already gone by then.
        delete shape;
        return;
    }
    m_item = shape;
    shape->setPos(event->scenePos());
    shape->setSelected(true);
    emit scene->itemAdded(shape);
}

void PLTTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    SelectTool::instance()->mouseMoveEvent(event, scene);
}

void PLTTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    SelectTool::instance()->mouseReleaseEvent(event, scene);
    m_item.clear();
    selectMode = SelectNone;
    c_drawShape = DrawShape::select;
}
