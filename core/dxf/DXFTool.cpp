/*
 * Places a drawing shape on a left press and leaves the move and release to the select tool. The
 * press takes the shape from setPrepared or reads the file named by setParam, so both must be set
 * before it.
 */
#include "dxf/DXFTool.h"

#include "drawscene/DrawScene.h"
#include "drawtool/SelectTool.h"
#include "dxf/GraphicsDXFShape.h"

#include <QGraphicsSceneMouseEvent>

DXFTool::DXFTool(DrawShape shape)
    : DrawTool(shape)
{
}

void DXFTool::setPrepared(GraphicsDXFShape *shape)
{
    m_prepared.reset(shape);
}

void DXFTool::setParam(QByteArray param)
{
    m_param = param;
}

void DXFTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    if (event->button() != Qt::LeftButton)
        return;
    scene->clearSelection();
    c_down = event->scenePos();
    c_last = event->scenePos();
    m_filePath = QString::fromUtf8(m_param);
    GraphicsDXFShape *shape = nullptr;
    // A shape prepared for another path is not used and stays with the tool.
    if (m_prepared && m_prepared->getFilePath() == m_filePath)
        shape = m_prepared.release();
    else
        shape = new GraphicsDXFShape(m_filePath, true, nullptr);
    // An unreadable or empty drawing would be an invisible shape: none is added.
    m_warning.clear();
    if (!shape->isRead()) {
        m_error = shape->sourceError();
        delete shape;
        return;
    }
    m_error.clear();
    m_warning = shape->sourceError();
    // Only a QPointer: the tool does not own the placed shape, and the pointer turns null if the
    // shape is deleted.
    m_item = shape;
    shape->setPos(event->scenePos());
    shape->setSelected(true);
    emit scene->itemAdded(shape);
}

void DXFTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    SelectTool::instance()->mouseMoveEvent(event, scene);
}

void DXFTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    SelectTool::instance()->mouseReleaseEvent(event, scene);
    m_item.clear();
    selectMode = SelectNone;
    // One placement per choice of the tool: the release goes back to selecting, also when the
    // press added no shape.
    c_drawShape = DrawShape::select;
}
