/*
 * Draws a rounded rectangle whose path has one fixed size around the origin, while the visible
 * size comes from m_frameTransform. Construction and each rebuild follow the same steps: create
 * the template item, map the base frame, refresh, store the single copy, then lay out the array.
 * Loading gathers all values first and builds the geometry once at the end.
 */
#include "drawRectObj/GraphicsBaseRectShape.h"

#include "services/CommonApi.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
constexpr double kTemplateSide = 400;
}

// With withGeometry false no path is built, which leaves the geometry to a later loadFromXml or
// genItemByParam.
GraphicsBaseRectShape::GraphicsBaseRectShape(bool withGeometry, QGraphicsItem *parent)
    : GraphicsBaseShape(parent)
{
    m_kind = 3;
    if (withGeometry) {
        m_width = CommonApi::metricToDraw(30);
        m_height = m_width;
        // Built from the rebuild template, scaled by the frame, so that a later rebuild keeps
        // the size instead of falling back to the template's.
        createItem(templatePath(kTemplateSide));
        // The scale is the wanted side over the template side: a width of 1200 gives 3, which
        // takes the template's left edge from -200 to -600.
        m_curFrame = QTransform::fromScale(m_width / kTemplateSide, m_height / kTemplateSide).map(m_baseFrame);
        m_frameTransform = QTransform::fromScale(m_width / kTemplateSide, m_height / kTemplateSide);
        refreshItem();
        // Stored before genArray runs, so these lists hold one copy and not the whole array.
        m_singlePolygons = m_listPolygon;
        m_singlePoints = m_listPoints;
        m_singlePointsMap = m_pointsMap;
        if (m_array_cols > 1 || m_array_rows > 1)
            genArray();
    }
    updatehandles();
}

QPainterPath GraphicsBaseRectShape::templatePath(double side) const
{
    QPainterPath path;
    // With Qt::RelativeSize the radius is a percentage of half the side: m_round 25 on a side of
    // 400 gives 50, and 100 gives a circle. The frame then scales the corners too, so unequal
    // width and height turn them into elliptical arcs.
    path.addRoundedRect(QRectF(-side / 2, -side / 2, side, side), m_round, m_round, Qt::RelativeSize);
    return path;
}

void GraphicsBaseRectShape::genItemByParam()
{
    createItem(templatePath(kTemplateSide));
    m_curFrame = m_frameTransform.map(m_baseFrame);
    refreshItem();
    m_singlePolygons = m_listPolygon;
    m_singlePoints = m_listPoints;
    m_singlePointsMap = m_pointsMap;
    if (m_array_cols > 1 || m_array_rows > 1)
        genArray();
}

void GraphicsBaseRectShape::setFilePTextParam()
{
    genItemByParam();
}

QGraphicsItem *GraphicsBaseRectShape::duplicate() const
{
    auto *copy = new GraphicsBaseRectShape(true);
    copyShapeStateTo(copy);
    copy->setPos(pos());
    copy->genItemByParam();
    return copy;
}

void GraphicsBaseRectShape::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget);
    // A pen of width 0 is cosmetic: the outline stays one pixel wide at any zoom.
    painter->setPen(QPen(QBrush(layerColor(m_indexlayer)), 0, Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath((m_array_cols > 1 || m_array_rows > 1) ? m_arrayPath : m_path);

    const QList<QColor> colors = CommonApi::GlobalItemColor;
    const QColor last = colors.isEmpty() ? QColor(Qt::magenta) : colors.last();
    if (m_isResizing) {
        painter->save();
        painter->setPen(QPen(QBrush(last), 0));
        painter->drawRect(m_localRect);
        painter->restore();
    }
    if (m_bRotating) {
        painter->save();
        painter->setPen(QPen(QBrush(last), 0));
        painter->drawPath(m_rotatePreviewPath);
        painter->restore();
    }
    if (option && (option->state & QStyle::State_Selected) && !m_isResizing && !m_bRotating)
        graphicsItem_highlightSelected(this, painter, option);
}

void GraphicsBaseRectShape::writeBaseAttributes(QXmlStreamWriter *xml)
{
    writePlacementAttributes(xml);
}

void GraphicsBaseRectShape::readBaseAttributes(QXmlStreamReader *xml)
{
    readPlacementAttributes(xml);
}

bool GraphicsBaseRectShape::saveToXml(QXmlStreamWriter *xml)
{
    // The stream writer takes attributes only straight after a start element, so placement and
    // transform must be written before the first child element opens.
    xml->writeStartElement(QStringLiteral("rect"));
    writeBaseAttributes(xml);
    saveTransAttributes(xml);
    xml->writeStartElement(QStringLiteral("property"));
    writePropertyAttributes(xml, false);
    xml->writeEndElement();
    xml->writeStartElement(QStringLiteral("param"));
    xml->writeAttribute(QStringLiteral("width"), xmlReal(m_width));
    xml->writeAttribute(QStringLiteral("height"), xmlReal(m_height));
    xml->writeEndElement();
    writeArrayBlock(xml);
    writeFillBlock(xml, FillForm::Short);
    xml->writeEndElement();
    return true;
}

bool GraphicsBaseRectShape::loadFromXml(QXmlStreamReader *xml)
{
    beginLoad(xml);
    readBaseAttributes(xml);
    loadTransAttributes(xml);
    // The callback reads the size and then skips to the end of its element, so that the reader
    // stands on the end tag when the block loop goes on.
    readChildBlocks(
        xml,
        [&] {
            m_width = readReal(xml, QStringLiteral("width"), 0, kMaxFileCoordinate);
            m_height = readReal(xml, QStringLiteral("height"), 0, kMaxFileCoordinate);
            xml->skipCurrentElement();
            return true;
        },
        FillForm::Short, false);
    // Built only after every block is read, because the geometry depends on size, transform and
    // array together. The handles follow once it exists.
    if (!buildLoadedGeometry([this] { setFilePTextParam(); }))
        return false;
    updatehandles();
    return true;
}
