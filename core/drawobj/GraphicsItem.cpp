#include "drawobj/GraphicsItem.h"

#include "services/CommonApi.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
QString realText(double v)
{
    return QString::number(v, 'g', 6);
}
}

GraphicsItem::GraphicsItem(QGraphicsItem *parent) : QObject(nullptr), AbstractShapeType<QGraphicsItem>(parent)
{
    m_fill = fillParam::newShapeDefault();
    m_fillParams = {m_fill, m_fill, m_fill};
    resetArrayOffsets();

    for (int i = 1; i <= 9; ++i)
        m_handles.append(new SizeHandleRect(this, i, 0));

    setFlag(QGraphicsItem::ItemIsMovable, true);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setAcceptHoverEvents(true);
}

GraphicsItem::~GraphicsItem() = default;

void GraphicsItem::resetArrayOffsets()
{
    const int cols = qMax(0, m_array_cols);
    const int rows = qMax(0, m_array_rows);
    m_array_x_offset = QList<QList<double>>(cols, QList<double>(rows, 0.0));
    m_array_y_offset = m_array_x_offset;
}

void GraphicsItem::setArrayGrid(int cols, int rows, double colMargin, double rowMargin, int mode)
{
    m_array_cols = qMax(1, cols);
    m_array_rows = qMax(1, rows);
    m_array_col_margin = colMargin;
    m_array_row_margin = rowMargin;
    m_array_mode = mode;
    resetArrayOffsets();
}

void GraphicsItem::setArrayOffset(int col, int row, double dx, double dy)
{
    if (col < 0 || col >= m_array_x_offset.size() || row < 0 || row >= m_array_x_offset[col].size())
        return;
    m_array_x_offset[col][row] = dx;
    m_array_y_offset[col][row] = dy;
}

void GraphicsItem::setSingleCopy(const QList<QPolygonF> &polygons, const QList<QPointF> &points,
                                 const QMap<int, QString> &texts)
{
    m_singlePolygons = polygons;
    m_singlePoints = points;
    m_singlePointsMap = texts;
}

QColor GraphicsItem::layerColor(const QString &layer)
{
    bool ok = false;
    const int n = layer.toInt(&ok);
    const QList<QColor> colors = CommonApi::GlobalItemColor;
    if (!ok || n < 1 || n > colors.size())
        return QColor(Qt::black);
    return colors.at(n - 1);
}

QPixmap GraphicsItem::image()
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    m_pen = QPen(Qt::black);
    m_brush = QBrush(Qt::white);
    QStyleOptionGraphicsItem option;
    paint(&painter, &option, nullptr);
    painter.end();
    return pixmap;
}

QVariant GraphicsItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == QGraphicsItem::ItemSelectedHasChanged) {
        QGraphicsItem *parent = parentItem();
        if (parent && dynamic_cast<QGraphicsItemGroup *>(parent)) {
            setSelected(false);
            return false;
        }
        const SelectionHandleState st = value.toBool() ? SelectionHandleActive : SelectionHandleOff;
        for (SizeHandleRect *h : std::as_const(m_handles))
            h->setState(st);
    } else if (change == QGraphicsItem::ItemSceneChange) {
        QGraphicsScene *target = value.value<QGraphicsScene *>();
        if (target && target->thread() != thread())
            qWarning() << "drawobj.cpp/GraphicsItem.cpp GraphicsItem::itemChange: shape joins a scene of another thread";
    }
    return QGraphicsItem::itemChange(change, value);
}

void GraphicsItem::updatehandles()
{
    SizeHandleRect::placeOnRect(m_handles, boundingRect());
    for (SizeHandleRect *hr : std::as_const(m_handles))
        hr->update();
}

void GraphicsItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    Q_UNUSED(event);
}

int GraphicsItem::collidesWithHandle(const QPointF &point, QGraphicsView *view) const
{
    Q_UNUSED(view);
    for (auto it = m_handles.crbegin(); it != m_handles.crend(); ++it) {
        const QPointF pt = (*it)->mapFromScene(point);
        if ((*it)->isVisible() && (*it)->boundingRect().contains(pt))
            return (*it)->dir();
    }
    return 0;
}

bool GraphicsItem::loadFromXml(QXmlStreamReader *xml)
{
    Q_UNUSED(xml);
    return true;
}

bool GraphicsItem::saveToXml(QXmlStreamWriter *xml)
{
    Q_UNUSED(xml);
    return true;
}

bool GraphicsItem::writeBaseAttributes(QXmlStreamWriter *xml)
{
    xml->writeAttribute(QStringLiteral("rotate"), realText(rotation()));
    xml->writeAttribute(QStringLiteral("x"), realText(pos().x()));
    xml->writeAttribute(QStringLiteral("y"), realText(pos().y()));
    xml->writeAttribute(QStringLiteral("z"), realText(zValue()));
    xml->writeAttribute(QStringLiteral("width"), realText(m_width));
    xml->writeAttribute(QStringLiteral("height"), realText(m_height));
    return true;
}

bool GraphicsItem::readBaseAttributes(QXmlStreamReader *xml)
{
    const QXmlStreamAttributes a = xml->attributes();
    const double x = a.value(QLatin1String("x")).toDouble();
    const double y = a.value(QLatin1String("y")).toDouble();
    m_width = a.value(QLatin1String("width")).toDouble();
    m_height = a.value(QLatin1String("height")).toDouble();
    setZValue(a.value(QLatin1String("z")).toDouble());
    setRotation(a.value(QLatin1String("rotate")).toDouble());
    setPos(x, y);
    return true;
}
