#include "drawobj/GraphicsItemGroup.h"

#include "drawobj/GraphicsBaseShape.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QThread>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
constexpr int kShapeType = QGraphicsItem::UserType + 1;
constexpr int kGroupType = QGraphicsItem::UserType + 2;
}

GraphicsItemGroup::GraphicsItemGroup(QGraphicsItem *parent)
    : QObject(nullptr), AbstractShapeType<QGraphicsItemGroup>(parent)
{
    initHandles();
    setFlag(QGraphicsItem::ItemIsMovable, true);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setAcceptHoverEvents(true);
    if (QCoreApplication *app = QCoreApplication::instance()) {
        if (QThread::currentThread() != app->thread())
            moveToThread(app->thread());
    }
}

void GraphicsItemGroup::initHandles()
{
    // Handles are child items; the old ones go with their parent only, so delete them here.
    qDeleteAll(m_handles);
    m_handles.clear();
    for (int i = 1; i <= 9; ++i) {
        auto *h = new SizeHandleRect(this, i, 0);
        if (i == 8)
            h->setHandleOff();
        m_handles.append(h);
    }
}

void GraphicsItemGroup::addMemberBoxes(const QGraphicsItem *group, QPainterPath &path) const
{
    const QList<QGraphicsItem *> children = group->childItems();
    for (QGraphicsItem *item : children) {
        if (item->type() == kShapeType) {
            auto *shape = static_cast<GraphicsItem *>(item);
            // Boxes are gathered in this group's coordinates, so a moved group keeps its box on
            // its members also while a handle is dragged.
            const QPointF centre = [&]() {
                if (m_isResizing)
                    return mapFromItem(shape, shape->rect()).boundingRect().center();
                return mapFromItem(shape->parentItem(), shape->pos());
            }();
            double w, h;
            if (m_isResizing) {
                const QRectF d = shape->displayPath().boundingRect();
                w = d.width();
                h = d.height();
            } else if (auto *base = dynamic_cast<GraphicsBaseShape *>(shape)) {
                w = base->realBoundRect().width();
                h = base->realBoundRect().height();
            } else {
                w = shape->width();
                h = shape->height();
            }
            path.addRect(QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h));
        } else if (item->type() == kGroupType) {
            addMemberBoxes(item, path);
        }
    }
}

QRectF GraphicsItemGroup::boundingRect() const
{
    QPainterPath path;
    addMemberBoxes(this, path);
    return path.boundingRect();
}

QString GraphicsItemGroup::displayName() const
{
    return tr("group");
}

bool GraphicsItemGroup::loadFromXml(QXmlStreamReader *xml)
{
    Q_UNUSED(xml);
    return true;
}

bool GraphicsItemGroup::loadPlacement(const QXmlStreamAttributes &attributes)
{
    setProperty("keep", attributes.value(QLatin1String("keep")).toInt() != 0);
    return true;
}

bool GraphicsItemGroup::saveToXml(QXmlStreamWriter *xml)
{
    xml->writeStartElement(QStringLiteral("group"));
    xml->writeAttribute(QStringLiteral("x"), QString::number(pos().x(), 'g', 6));
    xml->writeAttribute(QStringLiteral("y"), QString::number(pos().y(), 'g', 6));
    xml->writeAttribute(QStringLiteral("rotate"), QString::number(rotation(), 'g', 6));
    xml->writeAttribute(QStringLiteral("keep"), property("keep").toBool() ? QStringLiteral("1") : QStringLiteral("0"));
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *item : children) {
        if (item->type() == kShapeType)
            static_cast<GraphicsItem *>(item)->saveToXml(xml);
        else if (item->type() == kGroupType)
            static_cast<GraphicsItemGroup *>(item)->saveToXml(xml);
    }
    xml->writeEndElement();
    return true;
}

QList<QGraphicsItem *> GraphicsItemGroup::duplicateItems() const
{
    QList<QGraphicsItem *> copies;
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *item : children) {
        QGraphicsItem *copy = nullptr;
        if (item->type() == kShapeType)
            copy = static_cast<GraphicsItem *>(item)->duplicate();
        else if (item->type() == kGroupType)
            copy = static_cast<GraphicsItemGroup *>(item)->duplicate();
        if (copy)
            copies.append(copy);
    }
    return copies;
}

QGraphicsItem *GraphicsItemGroup::duplicate() const
{
    GraphicsItemGroup *group = createGroup(duplicateItems());
    group->setPos(pos());
    group->setPen(pen());
    group->setBrush(brush());
    group->setTransform(transform());
    group->setTransformOriginPoint(transformOriginPoint());
    group->setRotation(rotation());
    group->setScale(scale());
    group->setZValue(zValue() + 0.1);
    group->updateCoordinate(false);
    group->setProperty("keep", property("keep"));
    return group;
}

GraphicsItemGroup *GraphicsItemGroup::createGroup(const QList<QGraphicsItem *> &items)
{
    QGraphicsItem *common = nullptr;
    if (!items.isEmpty()) {
        QList<QGraphicsItem *> ancestors;
        for (QGraphicsItem *p = items.first()->parentItem(); p; p = p->parentItem())
            ancestors.append(p);
        if (!ancestors.isEmpty()) {
            bool found = true;
            for (qsizetype i = 1; i < items.size() && found; ++i) {
                found = false;
                for (QGraphicsItem *p = items.at(i); p; p = p->parentItem()) {
                    if (ancestors.contains(p)) {
                        common = p;
                        found = true;
                        break;
                    }
                }
            }
            if (!found || items.size() == 1)
                common = nullptr;
        }
    }

    auto *group = new GraphicsItemGroup(common);
    for (QGraphicsItem *item : items) {
        item->setSelected(false);
        if (dynamic_cast<QGraphicsItemGroup *>(item->parentItem()))
            continue;
        group->addToGroup(item);
    }
    return group;
}

void GraphicsItemGroup::control(int dir, const QPointF &delta)
{
    Q_UNUSED(delta);
    if (dir >= 9)
        updatehandles();
}

void GraphicsItemGroup::stretch(int handle, double sx, double sy, const QPointF &origin)
{
    m_isResizing = true;
    if (handle == 2 || handle == 6)
        sx = 1;
    else if (handle == 4 || handle == 9)
        sy = 1;
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *item : children) {
        if (item->type() == kShapeType) {
            auto *shape = static_cast<GraphicsItem *>(item);
            shape->stretch(handle, sx, sy, shape->mapFromParent(origin));
            shape->setResizing(false);
        } else if (item->type() == kGroupType) {
            auto *group = static_cast<GraphicsItemGroup *>(item);
            group->stretch(handle, sx, sy, group->mapFromParent(origin));
            group->setResizing(false);
        }
    }
    prepareGeometryChange();
    updatehandles();
}

void GraphicsItemGroup::updateCoordinate(bool force)
{
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *item : children) {
        if (item->type() == kShapeType)
            static_cast<GraphicsItem *>(item)->updateCoordinate(force);
        else if (item->type() == kGroupType)
            static_cast<GraphicsItemGroup *>(item)->updateCoordinate(force);
    }
    prepareGeometryChange();
    updatehandles();
}

int GraphicsItemGroup::collidesWithHandle(const QPointF &point, QGraphicsView *view) const
{
    Q_UNUSED(view);
    for (auto it = m_handles.crbegin(); it != m_handles.crend(); ++it) {
        const QPointF pt = (*it)->mapFromScene(point);
        if ((*it)->boundingRect().contains(pt) && (*it)->isVisible())
            return (*it)->dir();
    }
    return 0;
}

void GraphicsItemGroup::updatehandles()
{
    SizeHandleRect::placeOnRect(m_handles, boundingRect());
}

QVariant GraphicsItemGroup::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == QGraphicsItem::ItemSelectedHasChanged) {
        if (dynamic_cast<QGraphicsItemGroup *>(parentItem())) {
            setSelected(false);
            return false;
        }
        const SelectionHandleState st = value.toBool() ? SelectionHandleActive : SelectionHandleOff;
        for (SizeHandleRect *h : std::as_const(m_handles))
            h->setState(st);
        if (value.toBool())
            updateCoordinate(false);
    }
    return QGraphicsItemGroup::itemChange(change, value);
}

void GraphicsItemGroup::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget);
    if (!option || !(option->state & QStyle::State_Selected))
        return;
    const QRectF box = boundingRect();
    if (box.isEmpty())
        return;
    painter->setPen(QPen(Qt::blue, 0, Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(box);
}
