/*
 * Generates an ellipse or arc from a template square, hatches it, draws it and stores it as XML.
 * Geometry is made in rebuild(): templatePath() turns m_angle into a path, the base class makes
 * polygons and hatch lines from it, and the results are saved as the single copy before an array
 * is laid out. Changing the angle, duplicating and loading all go through it. paint() draws the
 * finished lists and adds only the connectors between hatch lines.
 */
#include "drawEllipseObj/GraphicsBaseEllipseShape.h"

#include "services/CommonApi.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>
#include <limits>

GraphicsBaseEllipseShape::GraphicsBaseEllipseShape(bool withGeometry, QGraphicsItem *parent)
    : GraphicsBaseShape(parent)
{
    m_kind = 5;
    if (withGeometry) {
        m_width = 400;
        m_height = 400;
        rebuild(false);
    }
}

QPainterPath GraphicsBaseEllipseShape::templatePath()
{
    const double s = CommonApi::metricToDraw(10);
    m_templateRect = QRectF(0, 0, s, s);
    // Starts at the 3 o'clock point, where addEllipse() and an arc from 0 degrees begin too, so
    // the turns and the rest meet there.
    QPainterPath path(QPointF(s, s / 2));
    // Division truncates toward zero. 450 gives one full turn and a rest of 90, swept clockwise
    // because of the minus sign below; -90 gives no turn and a rest of -90, swept
    // counter-clockwise.
    const int turns = m_angle / 360;
    for (int i = 0; i < turns; ++i)
        path.addEllipse(m_templateRect);
    const int rest = m_angle - 360 * turns;
    if (rest != 0)
        path.arcTo(m_templateRect, 0, -rest);
    return path;
}

void GraphicsBaseEllipseShape::rebuild(bool fillFirstTurnOnly)
{
    createItem(templatePath());
    refreshItem();
    if (fillFirstTurnOnly && m_angle > 360 && m_listPolygon.size() >= 2) {
        // Later turns overlap the first; hatching them too would mark the area several times.
        const QList<QPolygonF> all = m_listPolygon;
        // fillPolygon() takes no arguments and hatches the member list, so that list is cut to its
        // first polygon for the call and then put back; without the restore the later turns would
        // be missing from outline and array.
        m_listPolygon = {all.first()};
        fillPolygon();
        m_listPolygon = all;
    }
    m_singlePolygons = m_listPolygon;
    m_singlePoints = m_listPoints;
    m_singlePointsMap = m_pointsMap;
    if (m_array_cols > 1 || m_array_rows > 1)
        genArray();
}

void GraphicsBaseEllipseShape::genItemByParam()
{
    rebuild(true);
}

void GraphicsBaseEllipseShape::setFilePTextParam()
{
    rebuild(true);
}

void GraphicsBaseEllipseShape::setAngle(int angle)
{
    SceneStructure::beforeChange();
    m_angle = angle;
    genItemByParam();
}

QGraphicsItem *GraphicsBaseEllipseShape::duplicate() const
{
    auto *copy = new GraphicsBaseEllipseShape(true);
    copyShapeStateTo(copy);
    copy->m_angle = m_angle;
    copy->setPos(pos());
    copy->genItemByParam();
    return copy;
}

// Walks the points in pairs, start at 2k and end at 2k+1; an odd last point is left out. With
// joined fills, connectors swap sides: three lines A, B, C on different supporting lines yield end
// A to end B, A, start B to start C, B, C.
QList<QLineF> GraphicsBaseEllipseShape::hatchPaintLines() const
{
    QList<QLineF> lines;
    const qsizetype pairs = m_listPoints.size() / 2;
    const bool joined = m_fill.index == 2 || m_fill.index == 4 || m_fill.index == 5;
    // Intercept of the supporting line with the vertical axis; vertical lines have none, so they
    // are compared by their x instead.
    auto intercept = [](const QPointF &a, const QPointF &b) {
        if (a.x() == b.x())
            return std::numeric_limits<double>::infinity();
        // For (1,2) to (3,6) this is 2 - 4 * 1 / 2 = 0.
        return a.y() - (b.y() - a.y()) * a.x() / (b.x() - a.x());
    };
    auto sameLine = [&](const QPointF &a0, const QPointF &a1, const QPointF &b0, const QPointF &b1) {
        const double i0 = intercept(a0, a1);
        const double i1 = intercept(b0, b1);
        if (std::isinf(i0) || std::isinf(i1))
            return std::isinf(i0) && std::isinf(i1) && std::abs(a0.x() - b0.x()) <= 1e-12;
        // Comparing intercepts alone is enough for parallel lines. Two pieces of one hatch line,
        // split by a gap, match and get no connector across it.
        return std::abs(i0 - i1) <= 1e-12;
    };
    int counter = 0;
    for (qsizetype k = 0; k < pairs; ++k) {
        const QPointF &s0 = m_listPoints.at(2 * k);
        const QPointF &e0 = m_listPoints.at(2 * k + 1);
        if (joined && k + 1 < pairs) {
            const QPointF &s1 = m_listPoints.at(2 * k + 2);
            const QPointF &e1 = m_listPoints.at(2 * k + 3);
            if (!sameLine(s0, e0, s1, e1))
                lines.append(counter % 2 == 0 ? QLineF(e0, e1) : QLineF(s0, s1));
            // Counts skipped connectors too, and restarts at m_paintCycleLimit: with a limit of 3
            // the joined sides run end, start, end, end, start.
            ++counter;
            if (counter == m_paintCycleLimit)
                counter = 0;
        }
        lines.append(QLineF(s0, e0));
    }
    return lines;
}

void GraphicsBaseEllipseShape::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QPen pen(QBrush(layerColor(m_indexlayer)), 0, Qt::SolidLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    if (m_fill.enableOutline) {
        for (const QPolygonF &poly : std::as_const(m_listPolygon))
            painter->drawPolyline(poly);
    }
    painter->setPen(pen);
    const QList<QLineF> lines = hatchPaintLines();
    if (!lines.isEmpty())
        drawHatchLines(painter, lines.constData(), lines.size());
    if (option && (option->state & QStyle::State_Selected))
        graphicsItem_highlightSelected(this, painter, option);
}

void GraphicsBaseEllipseShape::writeBaseAttributes(QXmlStreamWriter *xml)
{
    writePlacementAttributes(xml);
}

void GraphicsBaseEllipseShape::readBaseAttributes(QXmlStreamReader *xml)
{
    readPlacementAttributes(xml);
}

bool GraphicsBaseEllipseShape::saveToXml(QXmlStreamWriter *xml)
{
    xml->writeStartElement(QStringLiteral("ellipse"));
    writeBaseAttributes(xml);
    xml->writeStartElement(QStringLiteral("property"));
    writePropertyAttributes(xml, true);
    xml->writeAttribute(QStringLiteral("m_angle"), QString::number(m_angle));
    xml->writeEndElement();
    writeArrayBlock(xml);
    xml->writeStartElement(QStringLiteral("param"));
    xml->writeAttribute(QStringLiteral("width"), xmlReal(m_width));
    xml->writeAttribute(QStringLiteral("height"), xmlReal(m_height));
    xml->writeEndElement();
    writeFillBlock(xml, FillForm::Single);
    xml->writeEndElement();
    return true;
}

bool GraphicsBaseEllipseShape::loadFromXml(QXmlStreamReader *xml)
{
    beginLoad(xml);
    readBaseAttributes(xml);
    double width = 0, height = 0;
    while (xml->readNextStartElement()) {
        const QStringView name = xml->name();
        if (name == QLatin1String("property")) {
            readPropertyAttributes(xml, true);
            m_angle = readInt(xml, QStringLiteral("m_angle"), -int(kMaxFileAngle), int(kMaxFileAngle));
            // Moves to the element's end so the loop finds the next sibling; readArrayBlock() and
            // readFillBlock() have to do this themselves.
            xml->skipCurrentElement();
        } else if (name == QLatin1String("param")) {
            width = readReal(xml, QStringLiteral("width"), 0, kMaxFileCoordinate);
            height = readReal(xml, QStringLiteral("height"), 0, kMaxFileCoordinate);
            xml->skipCurrentElement();
        } else if (name == QLatin1String("array")) {
            readArrayBlock(xml);
        } else if (name == QLatin1String("fill")) {
            readFillBlock(xml, FillForm::Short);
        } else {
            xml->skipCurrentElement();
        }
    }
    // The element has no transform: the stored size is put back through the frame, otherwise
    // every reloaded ellipse would come back at the template's size.
    m_frameTransform.reset();
    return buildLoadedGeometry([this, width, height] {
        setFilePTextParam();
        // The first pass gives the template's size, the second scales to the stored one: 250 x 50
        // over a 100 x 100 result means factors 2.5 and 0.5. A missing or zero size skips it,
        // which also keeps the division clear of zero.
        if (width > 0 && height > 0 && m_width > 0 && m_height > 0
            && (qAbs(width - m_width) > 1e-9 || qAbs(height - m_height) > 1e-9)) {
            m_frameTransform = QTransform::fromScale(width / m_width, height / m_height);
            setFilePTextParam();
        }
    });
}
