/*
 * Holds the behaviour shapes have in common on a Qt graphics scene: size handles made on demand,
 * array offsets, cheap painting of dense hatches and tiny shapes, and checked reading of XML
 * attributes. Selection reaches itemChange, which makes the handles at once or, while a
 * HandleBatch is open, queues the shape in a shared list that the last batch works through. A load
 * starts with beginLoad; the read functions then record the first bad field through refuseField
 * and refuseLoad, and the caller asks loadRefused before using the values. The setters of array
 * data call SceneStructure::beforeChange before they write.
 */
#include "drawobj/GraphicsItem.h"
#include "drawobj/ItemName.h"
#include "drawobj/SceneStructure.h"
#include "drawobj/GraphicsItemGroup.h"

#include "services/CommonApi.h"
#include "services/LoadBudget.h"
#include "services/PoolWork.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamReader>
#include <QVarLengthArray>
#include <QXmlStreamWriter>
#include <algorithm>

#include <cmath>
#include <limits>
#include <utility>

namespace {
// Six significant digits, with an exponent when that is shorter: 1234567 becomes "1.23457e+06",
// and the limit 1e8 shows as "1e+08" in a message.
QString realText(double v)
{
    return QString::number(v, 'g', 6);
}

// A value as it may be quoted in a message: short, whatever the file holds.
QString quoted(QStringView text)
{
    return text.size() <= 24 ? text.toString() : text.left(24).toString() + QStringLiteral("...");
}

// Open handle batches and the shapes selected in them without handles (GUI thread only).
int g_handleBatches = 0;
// QPointer turns null when its shape is deleted, so a shape that dies while a batch is open leaves
// no dangling entry.
QList<QPointer<GraphicsItem>> g_batchSelected;
}

GraphicsItem::HandleBatch::HandleBatch()
{
    ++g_handleBatches;
}

GraphicsItem::HandleBatch::~HandleBatch()
{
    // Batches nest: with two open, the end of the first only lowers the count to 1 and the queue
    // waits for the second.
    if (--g_handleBatches > 0)
        return;
    // The queue is emptied before any handle is made, so the loop walks a list that nothing else
    // can change.
    const QList<QPointer<GraphicsItem>> selected = std::exchange(g_batchSelected, {});
    for (const QPointer<GraphicsItem> &shape : selected) {
        // A shape selected, deselected and selected again in one batch is queued twice;
        // m_handlesMade skips its second entry.
        if (!shape || !shape->isSelected() || shape->m_handlesMade)
            continue;
        // Made as a selection outside a batch makes them (active unless inside a group).
        shape->ensureHandles();
    }
}

GraphicsItem::GraphicsItem(QGraphicsItem *parent) : QObject(nullptr), AbstractShapeType<QGraphicsItem>(parent)
{
    m_fill = fillParam::newShapeDefault();
    // The three fill entries start as copies of m_fill, so the list is not empty before a fill is
    // set.
    m_fillParams = {m_fill, m_fill, m_fill};
    resetArrayOffsets();

    setFlag(QGraphicsItem::ItemIsMovable, true);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    // Without this flag Qt does not report position and transform changes to itemChange, and a
    // group would not hear from there that a member moved.
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setAcceptHoverEvents(true);
}

// This body runs before ~QGraphicsItem unlinks the item, so scene() and parentItem() still give
// their answers here.
GraphicsItem::~GraphicsItem()
{
    SceneStructure::itemDied(scene() || parentItem());
    // Deleted inside a scene, a member may leave its group without the group being told. The
    // group's box is still the kept one here, so marking it stale measures nothing yet.
    if (QGraphicsItem *parent = parentItem(); parent && parent->type() == GraphicsItemGroup::Type)
        static_cast<GraphicsItemGroup *>(parent)->invalidateBox();
}

void GraphicsItem::ensureHandles() const
{
    if (m_handlesMade)
        return;
    auto *self = const_cast<GraphicsItem *>(this);
    // Set before the handles are built: a handle query made during the work below then returns
    // early instead of building a second set.
    self->m_handlesMade = true;
    QList<SizeHandleRect *> nine;
    for (int i = 1; i <= 9; ++i)
        nine.append(new SizeHandleRect(self, i, 0));
    if (isSelected() && !dynamic_cast<QGraphicsItemGroup *>(parentItem())) {
        for (SizeHandleRect *h : std::as_const(nine))
            h->setState(SelectionHandleActive);
    }
    // The nine go in front of handles a subclass has already added. handleCount() counted them as
    // 9 while they were unmade, so the count does not change here.
    self->m_handles = nine + m_handles;
    self->updatehandles();
}

// Leaving m_handlesMade true is what keeps ensureHandles from making the nine later and stops
// handleCount from adding 9. Handles a subclass has already put in m_handles are deleted too, so
// its own must be added after this call.
void GraphicsItem::dropSizeHandles()
{
    m_handlesMade = true;
    qDeleteAll(m_handles);
    m_handles.clear();
}

// Sizes both tables as [column][row] zeros. The copied lists share their data until one is
// written, when Qt detaches it, so x and y stay independent.
void GraphicsItem::resetArrayOffsets()
{
    const int cols = qMax(0, m_array_cols);
    const int rows = qMax(0, m_array_rows);
    m_array_x_offset = QList<QList<double>>(cols, QList<double>(rows, 0.0));
    m_array_y_offset = m_array_x_offset;
}

// Counts below 1 become 1, so a grid has at least one copy. Offsets set earlier are lost, so
// setArrayOffset has to come after this call.
void GraphicsItem::setArrayGrid(int cols, int rows, double colMargin, double rowMargin, int mode)
{
    SceneStructure::beforeChange();
    m_array_cols = qMax(1, cols);
    m_array_rows = qMax(1, rows);
    m_array_col_margin = colMargin;
    m_array_row_margin = rowMargin;
    m_array_mode = mode;
    resetArrayOffsets();
}

void GraphicsItem::setArrayOffset(int col, int row, double dx, double dy)
{
    // Checking the x table is enough, as resetArrayOffsets gives both tables the same shape. An
    // index outside the grid is ignored before beforeChange is called.
    if (col < 0 || col >= m_array_x_offset.size() || row < 0 || row >= m_array_x_offset[col].size())
        return;
    SceneStructure::beforeChange();
    m_array_x_offset[col][row] = dx;
    m_array_y_offset[col][row] = dy;
}

// Horizontal values take sx and vertical ones sy: a column margin of 400 with sx 1.5 becomes 600.
// The factors multiply the current values, so repeated calls add up.
void GraphicsItem::scaleArrayLayout(double sx, double sy)
{
    SceneStructure::beforeChange();
    m_array_col_margin *= sx;
    m_array_row_margin *= sy;
    for (QList<double> &column : m_array_x_offset)
        for (double &v : column)
            v *= sx;
    for (QList<double> &column : m_array_y_offset)
        for (double &v : column)
            v *= sy;
}

void GraphicsItem::setSingleCopy(const QList<QPolygonF> &polygons, const QList<QPointF> &points,
                                 const QMap<int, QString> &texts)
{
    SceneStructure::beforeChange();
    m_singlePolygons = polygons;
    m_singlePoints = points;
    m_singlePointsMap = texts;
}

// Layer numbers count from 1 and the list from 0: "3" gives entry 2. Text that is not an integer,
// such as "" or "abc", gives black as well.
QColor GraphicsItem::layerColor(const QString &layer)
{
    bool ok = false;
    const int n = layer.toInt(&ok);
    const QList<QColor> colors = CommonApi::GlobalItemColor;
    if (!ok || n < 1 || n > colors.size())
        return QColor(Qt::black);
    return colors.at(n - 1);
}

bool GraphicsItem::paintTiny(QPainter *painter, const QRectF &box, const QColor &color)
{
    // A box without area is a line: drawn as one, it keeps its pixel.
    if (box.isEmpty())
        return false;
    const QRectF device = painter->worldTransform().mapRect(box);
    // Both sides must be small: 2 by 3 pixels is filled, 1 by 10 is not. The negated form also
    // sends a NaN size to the normal drawing, since a comparison with NaN is false.
    if (!(device.width() <= kTinyPixels && device.height() <= kTinyPixels))
        return false;
    paintSolid(painter, QPolygonF(box), color, color);
    return true;
}

void GraphicsItem::paintSolid(QPainter *painter, const QPolygonF &outline, const QColor &color, const QColor &outlinePen)
{
    const QRectF box = outline.boundingRect();
    // Four points, or five with the last closing the outline, may form an upright rectangle; the
    // loop then requires each point to lie on a corner of the bounding box. Whatever fails the
    // test is drawn as a polygon.
    bool axisRect = outline.size() == 4 || (outline.size() == 5 && outline.first() == outline.last());
    for (qsizetype i = 0; axisRect && i < outline.size(); ++i) {
        const QPointF &p = outline.at(i);
        axisRect = (p.x() == box.left() || p.x() == box.right()) && (p.y() == box.top() || p.y() == box.bottom());
    }
    const QTransform &toDevice = painter->worldTransform();
    const bool onePen = !outlinePen.isValid() || outlinePen == color;
    // The short way holds only without rotation or shear, where the box stays upright on the
    // device. The tests for zero protect the divisions below.
    if (axisRect && onePen && toDevice.type() <= QTransform::TxScale && toDevice.m11() != 0 && toDevice.m22() != 0) {
        // A cosmetic pen reaches half a pixel beyond the lines: so does the filled box. Filling
        // costs a fraction of stroking the box's edge.
        const double dx = 0.5 / std::abs(toDevice.m11()), dy = 0.5 / std::abs(toDevice.m22());
        // At a scale of 2 the margin is 0.5 / 2 = 0.25 units a side, so a box 10 units wide fills
        // 10.5 units, or 21 device pixels.
        painter->fillRect(box.adjusted(-dx, -dy, dx, dy), color);
        return;
    }
    // The pen is the lines' own cosmetic pen, so the edge pixels are the ones the lines reach.
    painter->setPen(QPen(QBrush(onePen ? color : outlinePen), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(color);
    if (axisRect)
        painter->drawRect(box);
    else
        painter->drawPolygon(outline);
    // This path leaves the painter with the pen set above and no brush, while the fillRect path
    // changes neither. A caller that draws on must set its own pen.
    painter->setBrush(Qt::NoBrush);
}

void GraphicsItem::drawHatchLines(QPainter *painter, const QLineF *lines, qsizetype count)
{
    constexpr qsizetype kMinLinesToThin = 64;
    constexpr double kLinesPerPixel = 3;
    if (count < kMinLinesToThin) {
        painter->drawLines(lines, int(count));
        return;
    }
    // Reading lines[0] relies on the early return above, which has already dealt with an empty
    // array.
    double left = lines[0].x1(), right = left, top = lines[0].y1(), bottom = top;
    for (qsizetype i = 0; i < count; ++i) {
        const QLineF &l = lines[i];
        left = std::min({left, l.x1(), l.x2()});
        right = std::max({right, l.x1(), l.x2()});
        top = std::min({top, l.y1(), l.y2()});
        bottom = std::max({bottom, l.y1(), l.y2()});
    }
    const QRectF device = painter->worldTransform().mapRect(QRectF(left, top, right - left, bottom - top));
    const double extent = std::max(device.width(), device.height());
    // The added 1 keeps the divisor below above zero even when all lines fall on one device point.
    const qsizetype wanted = qsizetype(std::ceil(kLinesPerPixel * extent)) + 1;
    // Rounding up keeps the sample within the wanted number: 6400 lines over 100 pixels want 301,
    // the stride is 6700 / 301 = 22, and 291 lines are drawn.
    const qsizetype stride = std::isfinite(extent) && wanted < count ? (count + wanted - 1) / wanted : 1;
    if (stride <= 1) {
        painter->drawLines(lines, int(count));
        return;
    }
    QVarLengthArray<QLineF, 256> sample;
    sample.reserve(count / stride + 1);
    for (qsizetype i = 0; i < count; i += stride)
        sample.append(lines[i]);
    painter->drawLines(sample.constData(), int(sample.size()));
}

QPixmap GraphicsItem::image()
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    m_pen = QPen(Qt::black);
    m_brush = QBrush(Qt::white);
    QStyleOptionGraphicsItem option;
    // The widget is null here, so the paint of a subclass must not rely on having one.
    paint(&painter, &option, nullptr);
    painter.end();
    return pixmap;
}

void GraphicsItem::changedMany(QGraphicsScene *scene, qsizetype count)
{
    // With 1999 items nothing happens and each item's own update applies; with 2000 the whole
    // scene is marked. A null scene is accepted.
    if (scene && count >= kRepaintWholeFrom)
        scene->update();
}

QList<QGraphicsItem *> GraphicsItem::itemsWhere(const QList<QGraphicsItem *> &items,
                                                const std::function<bool(QGraphicsItem *)> &keep)
{
    // keep may run on several threads at once, so it must not write to shared state or to the
    // items.
    return PoolWork::collect<QGraphicsItem *>(items.size(), PoolWork::kItemReadChunk,
                                              [&](qsizetype from, qsizetype to, QList<QGraphicsItem *> &part) {
                                                  part.reserve(to - from);
                                                  for (qsizetype i = from; i < to; ++i) {
                                                      // At i = 0 this asks for the object of item 32 and
                                                      // the inner data of item 16, whose object was asked
                                                      // for 16 steps earlier. Near the end of a stretch it
                                                      // reaches into the next one, but not past the list.
                                                      prefetchAhead(items, i);
                                                      if (keep(items.at(i)))
                                                          part.append(items.at(i));
                                                  }
                                              });
}

void GraphicsItem::prefetch(const QGraphicsItem *item)
{
    // The cast below is valid only for items whose type() is Type, so others are left alone.
    if (!item || item->type() != Type)
        return;
    const auto *shape = static_cast<const GraphicsItem *>(item);
    const char *d = reinterpret_cast<const char *>(shape->QGraphicsItem::d_ptr.data());
    // Five steps of 64 bytes cover the first 320 bytes of Qt's private data of the item.
    for (int line = 0; line < 5; ++line)
        __builtin_prefetch(d + 64 * line);
    // What its box is made of.
    __builtin_prefetch(&shape->m_kind);
    __builtin_prefetch(&shape->m_localRect);
}

QVariant GraphicsItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Comes first so that SceneStructure hears of the change before any of the reactions below.
    SceneStructure::beforeItemChange(change);
    if (change == QGraphicsItem::ItemSceneHasChanged)
        SceneStructure::itemChangedScene(value.value<QGraphicsScene *>() == nullptr);
    // Parent and z value decide the stacking order, so either change is reported.
    if (change == QGraphicsItem::ItemParentHasChanged || change == QGraphicsItem::ItemZValueHasChanged)
        SceneStructure::itemRestacked();
    if (GraphicsItemGroup::restacksChild(change, value))
        GraphicsItemGroup::childRestacked(this);
    if (change == QGraphicsItem::ItemSelectedHasChanged) {
        QGraphicsItem *parent = parentItem();
        // A member of a group gives up its selection and returns before the handle code, so
        // selecting it makes no handles. Qt ignores the value returned for this notification.
        if (parent && dynamic_cast<QGraphicsItemGroup *>(parent)) {
            setSelected(false);
            return false;
        }
        const SelectionHandleState st = value.toBool() ? SelectionHandleActive : SelectionHandleOff;
        // Only a first selection inside a batch is queued. Deselecting makes no handles, and the
        // loop below still sets the state of those that exist, such as a subclass's own.
        if (st == SelectionHandleActive && !m_handlesMade && g_handleBatches > 0)
            g_batchSelected.append(this);
        else if (st == SelectionHandleActive)
            ensureHandles();
        for (SizeHandleRect *h : std::as_const(m_handles))
            h->setState(st);
    } else if (change == QGraphicsItem::ItemSceneChange) {
        QGraphicsScene *target = value.value<QGraphicsScene *>();
        // This only warns; the change goes on to the base class with the scene unaltered.
        if (target && target->thread() != thread())
            qWarning() << "drawobj.cpp/GraphicsItem.cpp GraphicsItem::itemChange: shape joins a scene of another thread";
    } else if (GraphicsItemGroup::movesMember(change) && parentItem() && parentItem()->type() == GraphicsItemGroup::Type) {
        // The group's kept box was made with the member's former place, so it has to be measured
        // again.
        static_cast<GraphicsItemGroup *>(parentItem())->invalidateBox();
    }
    return QGraphicsItem::itemChange(change, value);
}

// Places the handles from the current boundingRect(), so it must run after the geometry has
// changed. It makes none: with an empty list it does nothing visible.
void GraphicsItem::updatehandles()
{
    SizeHandleRect::placeOnRect(m_handles, boundingRect());
    for (SizeHandleRect *hr : std::as_const(m_handles))
        hr->update();
}

// Not ignoring the event keeps it accepted, so it does not pass on to items beneath as it would
// with Qt's default handler.
void GraphicsItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    Q_UNUSED(event);
}

// Searches from the last handle back, so one added by a subclass wins over the nine where they
// overlap. It does not make handles: a shape that has none yet gives 0, which means no hit.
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

// The base reads nothing and leaves the reader where it is; true only means that nothing was
// refused.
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

// Must run after the element's start tag is written and before any content, the only time
// QXmlStreamWriter takes attributes. The position comes from filedPos, not pos(), and the names
// must match those in readBaseAttributes.
bool GraphicsItem::writeBaseAttributes(QXmlStreamWriter *xml)
{
    xml->writeAttribute(QStringLiteral("rotate"), realText(rotation()));
    const QPointF at = GraphicsItemGroup::filedPos(this);
    xml->writeAttribute(QStringLiteral("x"), realText(at.x()));
    xml->writeAttribute(QStringLiteral("y"), realText(at.y()));
    xml->writeAttribute(QStringLiteral("z"), realText(zValue()));
    xml->writeAttribute(QStringLiteral("width"), realText(m_width));
    xml->writeAttribute(QStringLiteral("height"), realText(m_height));
    ItemName::write(xml, this);
    return true;
}

bool GraphicsItem::readBaseAttributes(QXmlStreamReader *xml)
{
    const double c = kMaxFileCoordinate;
    const double x = readReal(xml, QStringLiteral("x"), -c, c);
    const double y = readReal(xml, QStringLiteral("y"), -c, c);
    const double z = readReal(xml, QStringLiteral("z"), -c, c);
    const double rotate = readReal(xml, QStringLiteral("rotate"), -kMaxFileAngle, kMaxFileAngle);
    const double width = readReal(xml, QStringLiteral("width"), 0, c);
    const double height = readReal(xml, QStringLiteral("height"), 0, c);
    // All six fields are read before anything is set, so a refused element leaves the shape
    // untouched: x="2e8" exceeds 1e8 and even a good width is not taken. A refusal recorded
    // earlier in the same load ends here too.
    if (loadRefused())
        return false;
    m_width = width;
    m_height = height;
    setZValue(z);
    setRotation(rotate);
    setPos(x, y);
    return true;
}

// Call this at the start of a load, with the reader on the shape's own element. An old reason left
// in m_loadError would make loadRefused true and fail the new load.
void GraphicsItem::beginLoad(const QXmlStreamReader *xml)
{
    m_loadElement = xml->name().toString();
    m_loadError.clear();
    m_budgetAsksAtLoad = LoadBudget::asksOnThisThread();
}

void GraphicsItem::refuseLoad(const QString &reason)
{
    // The first reason is kept, so the message names the field where the trouble began and the log
    // gets one line for each load.
    if (!m_loadError.isEmpty())
        return;
    m_loadError = reason;
    qWarning() << "drawobj.cpp/GraphicsItem.cpp GraphicsItem::refuseLoad:" << reason;
}

void GraphicsItem::refuseField(const QXmlStreamReader *xml, const QString &field, const QString &problem)
{
    if (loadRefused())
        return;
    const QString block = xml->name().toString();
    // Once the reader has moved into a nested block, its name differs from the one kept by
    // beginLoad, and the message names both. Without beginLoad the current name serves as the
    // element.
    const QString element = m_loadElement.isEmpty() ? block : m_loadElement;
    if (block.isEmpty() || block == element)
        refuseLoad(tr("The %1 element cannot be loaded: its attribute %2 %3.").arg(element, field, problem));
    else
        refuseLoad(tr("The %1 element cannot be loaded: attribute %2 of its %3 block %4.").arg(element, field, block, problem));
}

// The 0 given for missing or refused values is not held to [lo, hi], so a caller with lo above 0
// must check for it. Only loadRefused tells a refusal from a real 0.
double GraphicsItem::readReal(const QXmlStreamReader *xml, const QString &field, double lo, double hi)
{
    // Keeps the attributes alive: value() returns a view into them, which would dangle if taken
    // from a temporary.
    const QXmlStreamAttributes a = xml->attributes();
    const QStringView text = a.value(field);
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok)
        return 0.0;
    // Must come before the range test, because NaN is neither below lo nor above hi and would pass
    // it.
    if (!std::isfinite(v)) {
        refuseField(xml, field, tr("is \"%1\", not a finite number").arg(quoted(text)));
        return 0.0;
    }
    if (v < lo || v > hi) {
        refuseField(xml, field, tr("is %1, outside %2 to %3").arg(quoted(text), realText(lo), realText(hi)));
        return 0.0;
    }
    return v;
}

int GraphicsItem::readInt(const QXmlStreamReader *xml, const QString &field, int lo, int hi)
{
    const QXmlStreamAttributes a = xml->attributes();
    const QStringView text = a.value(field);
    bool ok = false;
    const int v = text.toInt(&ok);
    if (ok) {
        if (v < lo || v > hi) {
            refuseField(xml, field, tr("is %1, outside %2 to %3").arg(quoted(text)).arg(lo).arg(hi));
            return 0;
        }
        return v;
    }
    // Not an int: a number past the int range, "nan" or "inf" is refused; other text reads as 0.
    const double d = text.toDouble(&ok);
    // With the full int range as bounds, "3000000000" fails toInt but reads as a double above hi,
    // so it is refused. A fraction within the range, such as "2.5" for 0 to 10, gives 0 without a
    // refusal.
    if (ok && !std::isfinite(d))
        refuseField(xml, field, tr("is \"%1\", not a finite number").arg(quoted(text)));
    else if (ok && (d < lo || d > hi))
        refuseField(xml, field, tr("is %1, outside %2 to %3").arg(quoted(text)).arg(lo).arg(hi));
    return 0;
}

double GraphicsItem::readLenientReal(const QXmlStreamReader *xml, const QString &field, double lo, double hi)
{
    bool ok = false;
    const double v = xml->attributes().value(field).toDouble(&ok);
    // "nan" and "inf" are turned into 0 here, before readReal could refuse them; a finite number
    // goes through its range test.
    return ok && std::isfinite(v) ? readReal(xml, field, lo, hi) : 0.0;
}

int GraphicsItem::readLenientInt(const QXmlStreamReader *xml, const QString &field, int lo, int hi)
{
    bool ok = false;
    xml->attributes().value(field).toInt(&ok);
    // Text that is no int never reaches readInt, so "3000000000" gives 0 here, while "500" with hi
    // 100 is still refused.
    return ok ? readInt(xml, field, lo, hi) : 0;
}

bool GraphicsItem::readFlag(const QXmlStreamReader *xml, const QString &field)
{
    // Any integer but 0 counts as set, so "2" and "-1" are true, while the word "true" is not a
    // number and reads as false.
    return readInt(xml, field, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()) != 0;
}

QString GraphicsItem::readLayer(const QXmlStreamReader *xml, const QString &field)
{
    const QString text = xml->attributes().value(field).toString();
    bool ok = false;
    const double n = text.toDouble(&ok);
    if (ok && (!std::isfinite(n) || n < 0 || n > kMaxFileLayer)) {
        refuseField(xml, field, tr("is \"%1\", not a layer from 0 to %2").arg(quoted(text)).arg(kMaxFileLayer));
        return QString();
    }
    return text;
}
