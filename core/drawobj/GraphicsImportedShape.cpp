#include "drawobj/GraphicsImportedShape.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

GraphicsImportedShape::GraphicsImportedShape(int kind, QGraphicsItem *parent)
    : GraphicsBaseShape(parent, QRect(-200, -200, 400, 400))
{
    m_kind = kind;
}

void GraphicsImportedShape::setOutlineFromYUp(const QPainterPath &path)
{
    const QRectF r = path.boundingRect();
    m_width = r.width();
    m_height = r.height();
    createItem(QTransform::fromScale(1, -1).map(path));
    refreshItem();
    updateArrayList();
}

void GraphicsImportedShape::refreshItem()
{
    GraphicsBaseShape::refreshItem();
    m_hatchRuns.invalidate();
}

void GraphicsImportedShape::updateArrayList()
{
    m_singlePolygons = m_listPolygon;
    m_singlePoints = m_listPoints;
    m_singlePointsMap = m_pointsMap;
    if (m_array_cols > 1 || m_array_rows > 1)
        genArray();
    m_hatchRuns.invalidate();
    updatehandles();
}

void GraphicsImportedShape::genItemByParam()
{
    refreshItem();
    updateArrayList();
}

void GraphicsImportedShape::copyImportedStateTo(GraphicsImportedShape *copy) const
{
    // A copy marks like its source when it does not follow the layer's parameters.
    copyImportedGeometryTo(copy);
    copy->m_fillParams = m_fillParams;
    copy->m_pointsMap = m_pointsMap;
    copy->m_singlePointsMap = m_singlePointsMap;
    copy->m_filePath = m_filePath;
    copy->m_statusText = m_statusText;
}

QGraphicsItem *GraphicsImportedShape::finishDuplicate(GraphicsImportedShape *copy) const
{
    copy->genItemByParam();
    copy->setPos(pos());
    return copy;
}

void GraphicsImportedShape::paintHatchRuns(QPainter *painter, QPen &pen) const
{
    for (const HatchRunCache::Run &run : m_hatchRuns.runs()) {
        pen.setColor(layerColor(run.layer));
        painter->setPen(pen);
        drawHatchLines(painter, m_hatchRuns.lines(run), run.count);
    }
}

void GraphicsImportedShape::paintPreview(QPainter *painter, const QStyleOptionGraphicsItem *option)
{
    if (m_isResizing || m_bRotating) {
        painter->save();
        painter->setPen(QPen(QBrush(QColor(255, 0, 255)), 0));
        painter->drawPath(m_isResizing ? m_displayPath : m_rotatePreviewPath);
        painter->restore();
    } else if (option && (option->state & QStyle::State_Selected)) {
        graphicsItem_highlightSelected(this, painter, option);
    }
}

bool GraphicsImportedShape::saveToXml(QXmlStreamWriter *xml)
{
    xml->writeStartElement(elementName());
    writeOwnAttributes(xml);
    writePlacementAttributes(xml);
    writeMarkAttributes(xml, pulseBeforeFreq());
    saveTransAttributes(xml);
    writeChildBlocks(xml, [&] { writeParam(xml); });
    xml->writeEndElement();
    return true;
}

bool GraphicsImportedShape::loadFromXml(QXmlStreamReader *xml)
{
    beginLoad(xml);
    readOwnAttributes(xml);
    readMarkAttributes(xml);
    readPlacementAttributes(xml);
    loadTransAttributes(xml);
    readChildBlocks(xml, [&] {
        readParam(xml);
        return true;
    });
    if (!buildLoadedGeometry([this] { setFilePTextParam(); }))
        return false;
    updatehandles();
    return true;
}
