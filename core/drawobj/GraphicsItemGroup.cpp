#include "drawobj/GraphicsItemGroup.h"
#include "drawobj/ItemName.h"

#include "drawobj/SceneStructure.h"

#include "drawobj/GraphicsBaseShape.h"
#include "services/PoolWork.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsTransform>
#include <QMatrix4x4>
#include <QMutex>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QThread>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace {
constexpr int kShapeType = QGraphicsItem::UserType + 1;
constexpr int kGroupType = QGraphicsItem::UserType + 2;
// Far beyond any work area; a larger placement is damage, and would overflow once mapped.
constexpr double kMaxPlacement = 1e9;

// After a change of parent, sets the item's own transform so that its placement in the new parent
// is `mapped` again, given its position, rotation, scale and extra transformations (as Qt's
// group add and remove do).
void keepMappedTransform(QGraphicsItem *item, QTransform mapped)
{
    if (!item->pos().isNull())
        mapped *= QTransform::fromTranslate(-item->x(), -item->y());
    const QPointF origin = item->transformOriginPoint();
    QMatrix4x4 m;
    const QList<QGraphicsTransform *> transformList = item->transformations();
    for (QGraphicsTransform *t : transformList)
        t->applyTo(&m);
    mapped *= m.toTransform().inverted();
    mapped.translate(origin.x(), origin.y());
    mapped.rotate(-item->rotation());
    mapped.scale(1 / item->scale(), 1 / item->scale());
    mapped.translate(-origin.x(), -origin.y());
    item->setTransform(mapped);
}

// An item whose own placement is its position alone.
bool positionOnly(const QGraphicsItem *item)
{
    return item->rotation() == 0 && item->scale() == 1 && item->transform().isIdentity()
           && item->transformations().isEmpty();
}

// Absent reads as 0, as it did before groups were placed; present, it must be a usable number.
bool placementValue(const QXmlStreamAttributes &attributes, const char *name, double &value)
{
    value = 0;
    if (!attributes.hasAttribute(QLatin1String(name)))
        return true;
    bool ok = false;
    value = attributes.value(QLatin1String(name)).trimmed().toDouble(&ok);
    return ok && std::isfinite(value) && std::fabs(value) <= kMaxPlacement;
}

// Shortest text that reads back to the same double: a saved group lands exactly where it was.
QString exactReal(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}
}

GraphicsItemGroup::GraphicsItemGroup(QGraphicsItem *parent)
    : QObject(nullptr), AbstractShapeType<QGraphicsItemGroup>(parent), m_stackedAt(SceneStructure::departures())
{
    setFlag(QGraphicsItem::ItemIsMovable, true);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setAcceptHoverEvents(true);
    if (QCoreApplication *app = QCoreApplication::instance()) {
        if (QThread::currentThread() != app->thread())
            moveToThread(app->thread());
    }
}

GraphicsItemGroup::~GraphicsItemGroup()
{
    SceneStructure::itemDied(scene() || parentItem());
    // As a shape's end: a group deleted inside a scene may leave its parent group untold. Its own
    // members die in the base destructor, when this object is no longer a group for them to tell.
    if (QGraphicsItem *parent = parentItem(); parent && parent->type() == kGroupType)
        static_cast<GraphicsItemGroup *>(parent)->invalidateBox();
}

void GraphicsItemGroup::initHandles()
{
    // Handles are child items; the old ones go with their parent only, so delete them here.
    dropHandles();
    m_handlesMade = true;
    for (int i = 1; i <= 9; ++i) {
        auto *h = new SizeHandleRect(this, i, 0);
        if (i == 8)
            h->setHandleOff();
        m_handles.append(h);
    }
}

void GraphicsItemGroup::ensureHandles() const
{
    if (m_handlesMade)
        return;
    auto *self = const_cast<GraphicsItemGroup *>(this);
    self->initHandles();
    if (isSelected() && !dynamic_cast<QGraphicsItemGroup *>(parentItem())) {
        for (SizeHandleRect *h : std::as_const(m_handles))
            h->setState(SelectionHandleActive);
    }
    self->updatehandles();
}

int GraphicsItemGroup::handleCount() const
{
    return int(m_handles.size()) + (m_handlesMade ? 0 : 9);
}

QPointF GraphicsItemGroup::handlePos(int handle) const
{
    ensureHandles();
    return AbstractShapeType::handlePos(handle);
}

bool GraphicsItemGroup::restacksChild(GraphicsItemChange change, const QVariant &value)
{
    return change == ItemZValueHasChanged
           || (change == ItemFlagsHaveChanged && (value.toUInt() & QGraphicsItem::ItemStacksBehindParent));
}

void GraphicsItemGroup::childRestacked(QGraphicsItem *child)
{
    if (QGraphicsItem *parent = child ? child->parentItem() : nullptr; parent && parent->type() == kGroupType)
        static_cast<GraphicsItemGroup *>(parent)->m_stackedKnown = false;
}

void GraphicsItemGroup::childJoined(QGraphicsItem *child)
{
    if (!m_stackedKnown || !child)
        return;
    // Qt stacks a child that joins last above its siblings of the same Z value.
    const bool onTop = !(child->flags() & QGraphicsItem::ItemStacksBehindParent)
                       && (m_stacked.isEmpty() || child->zValue() >= m_stacked.constLast()->zValue());
    if (onTop)
        m_stacked.append(child);
    else
        m_stackedKnown = false;
}

void GraphicsItemGroup::childLeft(QGraphicsItem *child)
{
    if (!m_stackedKnown)
        return;
    // Members leaving in their order leave from either end.
    if (!m_stacked.isEmpty() && m_stacked.constFirst() == child)
        m_stacked.removeFirst();
    else if (!m_stacked.isEmpty() && m_stacked.constLast() == child)
        m_stacked.removeLast();
    else
        m_stackedKnown = false;
}

QList<QGraphicsItem *> GraphicsItemGroup::stackedChildren() const
{
    if (!m_stackedKnown || m_stackedAt != SceneStructure::departures()) {
        m_stacked = childItems();
        m_stackedKnown = true;
        m_stackedAt = SceneStructure::departures();
    }
    return m_stacked;
}

void GraphicsItemGroup::keepStackedOrder()
{
    m_stackedAt = SceneStructure::departures();
}

QList<QGraphicsItem *> GraphicsItemGroup::membersAndNested() const
{
    QList<QGraphicsItem *> out = stackedChildren();
    if (m_handles.isEmpty())
        return out;
    const QList<QGraphicsItem *> handles(m_handles.cbegin(), m_handles.cend());
    out.removeIf([&handles](QGraphicsItem *child) { return handles.contains(child); });
    return out;
}

QList<QGraphicsItem *> GraphicsItemGroup::childrenOf(const QGraphicsItem *item)
{
    if (!item)
        return {};
    if (item->type() == kGroupType)
        return static_cast<const GraphicsItemGroup *>(item)->stackedChildren();
    return item->childItems();
}

QPointF GraphicsItemGroup::temporaryOffset(const QGraphicsItem *parent)
{
    if (!parent || parent->type() != kGroupType)
        return {};
    const auto *group = static_cast<const GraphicsItemGroup *>(parent);
    return group->movedOnly() ? group->pos() : QPointF();
}

bool GraphicsItemGroup::movedOnly() const
{
    return !m_keep && positionOnly(this);
}

void GraphicsItemGroup::addMemberBoxes(const QGraphicsItem *group, QPainterPath &path) const
{
    const QList<QGraphicsItem *> children = GraphicsItemGroup::childrenOf(group);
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
            } else if (GraphicsBaseShape *base = shape->baseShape()) {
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

void GraphicsItemGroup::Extent::include(const QRectF &r)
{
    if (!any) {
        left = r.left();
        top = r.top();
        right = r.right();
        bottom = r.bottom();
        any = true;
        return;
    }
    left = std::min(left, r.left());
    top = std::min(top, r.top());
    right = std::max(right, r.right());
    bottom = std::max(bottom, r.bottom());
}

void GraphicsItemGroup::Extent::include(const Extent &other)
{
    if (other.any)
        include(QRectF(QPointF(other.left, other.top), QPointF(other.right, other.bottom)));
}

QRectF GraphicsItemGroup::Extent::rect() const
{
    return any ? QRectF(QPointF(left, top), QPointF(right, bottom)) : QRectF();
}

void GraphicsItemGroup::includeMember(Extent &extent, QGraphicsItem *item)
{
    if (item->type() == kShapeType) {
        auto *shape = static_cast<GraphicsItem *>(item);
        double w, h;
        if (GraphicsBaseShape *base = shape->baseShape()) {
            w = base->realBoundRect().width();
            h = base->realBoundRect().height();
        } else {
            w = shape->width();
            h = shape->height();
        }
        const QPointF c = shape->pos();
        extent.include(QRectF(c.x() - w / 2, c.y() - h / 2, w, h));
    } else if (item->type() == kGroupType) {
        // A nested group's box is kept in its own coordinates; only the mapping is done here.
        auto *group = static_cast<GraphicsItemGroup *>(item);
        const QRectF box = group->boundingRect();
        if (group->m_boxHasMembers)
            extent.include(group->mapRectToParent(box));
    }
}

GraphicsItemGroup::Extent GraphicsItemGroup::measured(const QList<QGraphicsItem *> &children, qsizetype from, qsizetype to)
{
    Extent extent;
    for (qsizetype i = from; i < to; ++i) {
        GraphicsItem::prefetchAhead(children, i);
        includeMember(extent, children.at(i));
    }
    return extent;
}

void GraphicsItemGroup::readMember(MemberReading &reading, QGraphicsItem *item)
{
    if (reading.anyDue)
        return;
    reading.anyDue = item->type() == kGroupType
                     || (item->type() == kShapeType && !static_cast<const GraphicsItem *>(item)->updatesNothingAsMember());
    if (reading.anyDue)
        return;
    Extent extent{reading.left, reading.top, reading.right, reading.bottom, reading.any};
    includeMember(extent, item);
    reading.left = extent.left;
    reading.top = extent.top;
    reading.right = extent.right;
    reading.bottom = extent.bottom;
    reading.any = extent.any;
}

void GraphicsItemGroup::include(MemberReading &into, const MemberReading &part)
{
    into.anyDue = into.anyDue || part.anyDue;
    Extent all{into.left, into.top, into.right, into.bottom, into.any};
    all.include(Extent{part.left, part.top, part.right, part.bottom, part.any});
    into.left = all.left;
    into.top = all.top;
    into.right = all.right;
    into.bottom = all.bottom;
    into.any = all.any;
}

void GraphicsItemGroup::presetReading(const MemberReading &reading)
{
    if (reading.anyDue || !placedAsScene())
        return;
    m_presetBox = Extent{reading.left, reading.top, reading.right, reading.bottom, reading.any}.rect();
    m_presetAny = reading.any;
    m_preset = true;
}

QRectF GraphicsItemGroup::measureBox() const
{
    // Only reads (a nested group fills its own kept box): the pool shares them.
    const QList<QGraphicsItem *> children = stackedChildren();
    Extent all;
    QMutex lock;
    PoolWork::forChunks(children.size(), PoolWork::kItemReadChunk, [&](qsizetype from, qsizetype to) {
        const Extent part = measured(children, from, to);
        const QMutexLocker hold(&lock);
        all.include(part);
    });
    m_boxHasMembers = all.any;
    return all.rect();
}

QRectF GraphicsItemGroup::boundingRect() const
{
    // While a handle is dragged the members show stretched outlines that are not kept anywhere.
    if (m_isResizing) {
        QPainterPath path;
        addMemberBoxes(this, path);
        return path.boundingRect();
    }
    if (!m_boxValid) {
        m_box = measureBox();
        m_boxValid = true;
    }
    return m_box;
}

void GraphicsItemGroup::invalidateBox()
{
    m_preset = false; // a reading before the change no longer holds
    // An invalid box has invalid boxes above it, so the walk up stops at the first one.
    for (QGraphicsItem *item = this; item && item->type() == kGroupType; item = item->parentItem()) {
        auto *group = static_cast<GraphicsItemGroup *>(item);
        if (!group->m_boxValid)
            break;
        group->prepareGeometryChange();
        group->m_boxValid = false;
    }
}

bool GraphicsItemGroup::placedAsScene() const
{
    return !parentItem() && pos().isNull() && positionOnly(this);
}

namespace {
// A top-level item whose own placement is its position alone.
bool placedByPosition(const QGraphicsItem *item)
{
    return !item->parentItem() && positionOnly(item);
}
} // namespace

bool GraphicsItemGroup::leaveByPosition(QGraphicsItem *item)
{
    QGraphicsItem *parent = item ? item->parentItem() : nullptr;
    if (!parent || parent->type() != kGroupType || !placedByPosition(parent) || !positionOnly(item))
        return false;
    // Qt's own leaving (and a carrier group's) sets the item's transform, which gives every
    // item a record of its own for it, read on every later pass.
    const QPointF at = parent->pos() + item->pos();
    item->setParentItem(nullptr);
    if (item->pos() != at)
        item->setPos(at);
    return true;
}

void GraphicsItemGroup::addMembers(const QList<QGraphicsItem *> &items, bool deselect)
{
    const bool asScene = placedAsScene();
    for (qsizetype i = 0; i < items.size(); ++i) {
        GraphicsItem::prefetchAhead(items, i);
        QGraphicsItem *item = items.at(i);
        if (!item || item == this)
            continue;
        if (deselect && item->isSelected())
            item->setSelected(false);
        if (asScene && placedByPosition(item))
            item->setParentItem(this); // as addMember does
        else
            addMember(item);
    }
    invalidateBox();
    update();
}

void GraphicsItemGroup::addMember(QGraphicsItem *item)
{
    if (!item || item == this)
        return;
    // Mapped into a group placed as the scene, a top-level item's own untransformed placement
    // comes out unchanged: only its parent changes.
    if (placedByPosition(item) && placedAsScene()) {
        item->setParentItem(this);
        invalidateBox();
        update();
        return;
    }
    // As QGraphicsItemGroup::addToGroup, without its measuring of the member's whole subtree.
    bool ok = false;
    const QTransform itemTransform = item->itemTransform(this, &ok);
    if (!ok) {
        qWarning() << "drawobj.cpp/GraphicsItemGroup.cpp GraphicsItemGroup::addMember: member cannot be mapped into the group";
        return;
    }
    item->setPos(mapFromItem(item, 0, 0));
    item->setParentItem(this);
    keepMappedTransform(item, itemTransform);
    invalidateBox();
    update();
}

void GraphicsItemGroup::removeMember(QGraphicsItem *item)
{
    if (!item || item->parentItem() != this)
        return;
    QGraphicsItem *newParent = parentItem();
    bool ok = true;
    const QTransform itemTransform = newParent ? item->itemTransform(newParent, &ok) : item->sceneTransform();
    if (!ok) {
        qWarning() << "drawobj.cpp/GraphicsItemGroup.cpp GraphicsItemGroup::removeMember: member cannot be mapped out of the group";
        return;
    }
    const QPointF oldPos = item->mapToItem(newParent, 0, 0);
    item->setParentItem(newParent);
    item->setPos(oldPos);
    keepMappedTransform(item, itemTransform);
    invalidateBox();
}

void GraphicsItemGroup::setKeep(bool on)
{
    if (on == m_keep)
        return;
    SceneStructure::beforeChange();
    m_keep = on;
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
    double x, y, angle;
    if (!placementValue(attributes, "x", x) || !placementValue(attributes, "y", y)
        || !placementValue(attributes, "rotate", angle))
        return false;
    // Members arrive in the group's own coordinates; the box centre is the pivot a rotation
    // used when the file was written.
    setTransformOriginPoint(boundingRect().center());
    setRotation(angle);
    setPos(x, y);
    setKeep(attributes.value(QLatin1String("keep")).toInt() != 0);
    ItemName::read(this, attributes);
    return true;
}

void GraphicsItemGroup::saveStartToXml(QXmlStreamWriter *xml)
{
    // The element holds a position and an angle only, and the pivot is implied to be the box centre:
    // the position written is the one that turns about that centre to where the group is shown.
    const QPointF centre = boundingRect().center();
    // A temporary group is written where it was gathered, its moves in its members.
    const QPointF placed = mapToParent(centre) - centre + temporaryOffset(parentItem()) - temporaryOffset(this);
    const QTransform toParent = parentItem() ? itemTransform(parentItem()) : sceneTransform();
    const QTransform turn = QTransform().rotate(rotation());
    const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-9; };
    if (!near(toParent.m11(), turn.m11()) || !near(toParent.m12(), turn.m12()) || !near(toParent.m21(), turn.m21())
        || !near(toParent.m22(), turn.m22()) || toParent.type() == QTransform::TxProject)
        qWarning() << "drawobj.cpp/GraphicsItemGroup.cpp GraphicsItemGroup::saveToXml: a group's scale or mirror is not saved";
    xml->writeStartElement(QStringLiteral("group"));
    xml->writeAttribute(QStringLiteral("x"), exactReal(placed.x()));
    xml->writeAttribute(QStringLiteral("y"), exactReal(placed.y()));
    xml->writeAttribute(QStringLiteral("rotate"), exactReal(rotation()));
    xml->writeAttribute(QStringLiteral("keep"), m_keep ? QStringLiteral("1") : QStringLiteral("0"));
    ItemName::write(xml, this);
}

bool GraphicsItemGroup::saveToXml(QXmlStreamWriter *xml)
{
    saveStartToXml(xml);
    const QList<QGraphicsItem *> children = stackedChildren();
    for (QGraphicsItem *item : children)
        saveMemberToXml(item, xml);
    xml->writeEndElement();
    return true;
}

void GraphicsItemGroup::saveMemberToXml(QGraphicsItem *item, QXmlStreamWriter *xml)
{
    if (item->type() == kShapeType)
        static_cast<GraphicsItem *>(item)->saveToXml(xml);
    else if (item->type() == kGroupType)
        static_cast<GraphicsItemGroup *>(item)->saveToXml(xml);
}

QList<QGraphicsItem *> GraphicsItemGroup::duplicateItems() const
{
    QList<QGraphicsItem *> copies;
    const QList<QGraphicsItem *> children = stackedChildren();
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
    group->setKeep(m_keep);
    return group;
}

void GraphicsItemGroup::dropHandles()
{
    qDeleteAll(m_handles);
    m_handles.clear();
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
        group->addMember(item);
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
    // Before the members: a nested group then finds this box stale and stops its walk up here.
    invalidateBox();
    m_isResizing = true;
    if (handle == 2 || handle == 6)
        sx = 1;
    else if (handle == 4 || handle == 9)
        sy = 1;
    const QList<QGraphicsItem *> children = stackedChildren();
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
    if (!force && std::exchange(m_preset, false)) {
        // Read as the members joined (presetReading): none has anything to do.
        invalidateBox();
        m_box = m_presetBox;
        m_boxHasMembers = m_presetAny;
        m_boxValid = true;
        prepareGeometryChange();
        updatehandles();
        return;
    }
    m_preset = false;
    invalidateBox();
    const QList<QGraphicsItem *> children = stackedChildren();
    // Unforced, most members have nothing to do: one pass on the pool finds those that have,
    // and measures the box, which stands when none has.
    std::vector<char> due(size_t(children.size()), char(force));
    if (!force) {
        std::atomic<bool> anyDue{false};
        Extent all;
        QMutex lock;
        PoolWork::forChunks(children.size(), PoolWork::kItemReadChunk, [&](qsizetype from, qsizetype to) {
            bool partDue = false;
            for (qsizetype i = from; i < to; ++i) {
                GraphicsItem::prefetchAhead(children, i);
                const QGraphicsItem *item = children.at(i);
                due[size_t(i)] = item->type() == kGroupType
                                 || (item->type() == kShapeType
                                     && !static_cast<const GraphicsItem *>(item)->updatesNothingAsMember());
                partDue = partDue || due[size_t(i)];
            }
            if (partDue) {
                anyDue = true;
                return;
            }
            const Extent part = measured(children, from, to);
            const QMutexLocker hold(&lock);
            all.include(part);
        });
        if (!anyDue) {
            m_box = all.rect();
            m_boxHasMembers = all.any;
            m_boxValid = true;
        }
    }
    for (qsizetype i = 0; i < children.size(); ++i) {
        if (!due[size_t(i)])
            continue;
        QGraphicsItem *item = children.at(i);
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
    SceneStructure::beforeItemChange(change);
    if (change == QGraphicsItem::ItemSceneHasChanged)
        SceneStructure::itemChangedScene(value.value<QGraphicsScene *>() == nullptr);
    if (change == QGraphicsItem::ItemParentHasChanged || change == QGraphicsItem::ItemZValueHasChanged)
        SceneStructure::itemRestacked();
    if (restacksChild(change, value))
        childRestacked(this);
    if (movesMember(change) && parentItem() && parentItem()->type() == kGroupType)
        static_cast<GraphicsItemGroup *>(parentItem())->invalidateBox();
    if (change == QGraphicsItem::ItemChildAddedChange)
        childJoined(value.value<QGraphicsItem *>());
    else if (change == QGraphicsItem::ItemChildRemovedChange)
        childLeft(value.value<QGraphicsItem *>());
    if (change == QGraphicsItem::ItemChildAddedChange || change == QGraphicsItem::ItemChildRemovedChange) {
        // Also for children still being built, whose type cannot be told yet (a group made inside
        // a group): the box above must not stay valid while theirs is not.
        // A member deleted inside a scene may leave without this notice: its own destructor tells.
        invalidateBox();
    }
    if (change == QGraphicsItem::ItemSelectedHasChanged) {
        if (dynamic_cast<QGraphicsItemGroup *>(parentItem())) {
            setSelected(false);
            return false;
        }
        const SelectionHandleState st = value.toBool() ? SelectionHandleActive : SelectionHandleOff;
        if (value.toBool())
            ensureHandles();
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
