#include "Gravcore.h"

#include "drawdelayobj/GraphicsDelayShape.h"
#include "drawobj/GraphicsBaseShape.h"
#include "drawobj/GraphicsItem.h"
#include "drawobj/GraphicsItemGroup.h"
#include "drawobj/ItemName.h"
#include "drawobj/SceneStructure.h"
#include "drawview/WorkFence.h"
#include "drawobj/ShapeRefill.h"
#include "drawscene/DrawScene.h"
#include "drawview/DrawView.h"
#include "drawview/SlicedWork.h"
#include "editing/DrawSceneModule.h"
#include "editing/ItemState.h"
#include "facade/GravcorePrivate.h"
#include "services/CommonApi.h"
#include "services/PoolWork.h"
#include "vector/GraphicsPLTShape.h"

#include <QDebug>
#include <QGraphicsRectItem>
#include <QSignalBlocker>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace {
const char *kSource = "core.cpp/Gravcore.cpp";

// Millimetres with 6 significant digits at single precision, as the records carry them.
// Records carry millimetres to six significant digits (rounded half away from zero), as a float.
double slowRecordValue(double mm)
{
    return QString::number(mm, 'g', 6).toFloat();
}

// Same result as slowRecordValue, about three times faster (called per shape on every selection
// and job): the digits come from one exact conversion, and only values that sit on a half-way
// point at the seventh digit take the slow way.
double recordValue(double sceneUnits)
{
    const double mm = CommonApi::drawToMetric(sceneUnits);
    if (!std::isfinite(mm) || mm == 0)
        return slowRecordValue(mm);
    char digits[64];  // "d.<24 digits>e-XXX"
    const char *end = std::to_chars(digits, digits + sizeof digits, std::fabs(mm), std::chars_format::scientific, 24).ptr;
    bool tailZero = true, tailNine = true;
    for (int i = 8; i <= 25; ++i) {
        tailZero = tailZero && digits[i] == '0';
        tailNine = tailNine && digits[i] == '9';
    }
    if ((digits[7] == '5' && tailZero) || (digits[7] == '4' && tailNine))
        return slowRecordValue(mm);
    long long mantissa = digits[0] - '0';
    for (int i = 2; i <= 6; ++i)
        mantissa = mantissa * 10 + (digits[i] - '0');
    if (digits[7] >= '5')
        ++mantissa;
    const char *e = static_cast<const char *>(std::memchr(digits, 'e', size_t(end - digits))) + 1;
    if (*e == '+')
        ++e;
    int exponent = 0;
    std::from_chars(e, end, exponent);
    char text[32];
    char *p = std::to_chars(text, text + 24, mm < 0 ? -mantissa : mantissa).ptr;
    *p++ = 'e';
    p = std::to_chars(p, text + sizeof text, exponent - 5).ptr;
    double rounded = 0;
    std::from_chars(text, p, rounded);
    // QString::toFloat's narrowing: overflow to infinity, underflow to zero
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    if (std::fabs(rounded) > kFloatMax)
        return rounded < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return float(rounded) == 0 ? 0.0 : double(float(rounded));
}
} // namespace

namespace {
// An item whose type is GraphicsItem's: only GraphicsItem reports that type, and it tells a shape
// from a bare rectangle itself (a parameter edit asks this for every leaf of a group).
GraphicsBaseShape *shapeOfGraphicsItem(QGraphicsItem *item)
{
    return static_cast<GraphicsItem *>(item)->baseShape();
}
} // namespace

GraphicsBaseShape *GravcorePrivate::shapeOf(QGraphicsItem *item)
{
    if (!item || item->type() != GraphicsItem::Type)
        return nullptr;
    return shapeOfGraphicsItem(item);
}

bool GravcorePrivate::isGroup(const QGraphicsItem *item)
{
    return item && item->type() == GraphicsItemGroup::Type;
}

template<typename Visit>
void GravcorePrivate::forEachLeafShape(const QList<QGraphicsItem *> &items, Visit &&visit)
{
    // A parameter edit walks every leaf of a large group: each type is asked once.
    const qsizetype count = items.size();
    for (qsizetype i = 0; i < count; ++i) {
        GraphicsItem::prefetchAhead(items, i);
        QGraphicsItem *item = items.at(i);
        if (!item)
            continue;
        const int type = item->type();
        if (type == GraphicsItemGroup::Type) {
            forEachLeafShape(GraphicsItemGroup::childrenOf(item), visit);
        } else if (type == GraphicsItem::Type) {
            if (GraphicsBaseShape *shape = shapeOfGraphicsItem(item))
                visit(item, shape);
        }
    }
}

QList<QGraphicsItem *> GravcorePrivate::leafShapes(const QList<QGraphicsItem *> &items)
{
    QList<QGraphicsItem *> out;
    out.reserve(items.size());
    forEachLeafShape(items, [&out](QGraphicsItem *item, GraphicsBaseShape *) { out.append(item); });
    return out;
}

GraphicsBaseShape *GravcorePrivate::firstLeafShape(const QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *item : items) {
        if (!item)
            continue;
        if (isGroup(item)) {
            if (GraphicsBaseShape *shape = firstLeafShape(GraphicsItemGroup::childrenOf(item)))
                return shape;
        } else if (GraphicsBaseShape *shape = shapeOf(item)) {
            return shape;
        }
    }
    return nullptr;
}

QList<QGraphicsItem *> GravcorePrivate::topLevelItems() const
{
    SceneStructure::beforeSelectionRead();
    QList<QGraphicsItem *> out;
    if (!scene)
        return out;
    for (QGraphicsItem *item : SceneStructure::topLevelItems(scene)) {
        if (item->type() == GraphicsItem::Type || item->type() == GraphicsItemGroup::Type)
            out.append(item);
    }
    return out;
}

QPointF GravcorePrivate::workAreaCentre() const
{
    return DrawScene::workAreaCentre(scene);
}

s_itemPropety Gravcore::getItemPropety(QGraphicsItem *item) const
{
    SceneStructure::beforeSelectionRead();
    s_itemPropety p;
    if (!item)
        return p;
    const QPointF centre = d->workAreaCentre();
    if (GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item)) {
        // An array is placed and sized as a whole, as it is selected on the canvas.
        const QPointF pos = shape->copiesScenePos() - centre;
        const QSizeF size = shape->copiesSize();
        p.objType = shape->kind();
        p.layer = shape->getIndexlayer();
        p.x = recordValue(pos.x());
        p.y = recordValue(pos.y());
        p.width = recordValue(size.width());
        p.height = recordValue(size.height());
        p.rotate = shape->getRotate();
        p.lock = shape->lockWH();
        p.bPrint = shape->isPrint();
        p.useLayer = shape->useLayer();
        p.bVarText = shape->isVarText();
        p.fill = shape->getFillParams().value(0, fillParam::newShapeDefault());
        p.markParam = shape->getBaseParam();
        return p;
    }
    if (auto *group = GravcorePrivate::isGroup(item) ? dynamic_cast<GraphicsItemGroup *>(item) : nullptr) {
        const QRectF box = group->sceneBoundingRect();
        p.objType = 18;
        p.keep = group->property("keep").toBool();
        p.x = recordValue(box.center().x() - centre.x());
        p.y = recordValue(box.center().y() - centre.y());
        p.width = recordValue(box.width());
        p.height = recordValue(box.height());
        // The first leaf's values stand for the group; a large group is not walked for them.
        if (GraphicsBaseShape *first = GravcorePrivate::firstLeafShape(GraphicsItemGroup::childrenOf(item))) {
            p.layer = first->getIndexlayer();
            p.lock = first->lockWH();
            p.fill = first->getFillParams().value(0, fillParam::newShapeDefault());
            p.markParam = first->getBaseParam();
        }
    }
    return p;
}

int Gravcore::itemKind(QGraphicsItem *item) const
{
    if (!item)
        return s_itemPropety().objType;
    if (GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item))
        return shape->kind();
    if (GravcorePrivate::isGroup(item) && dynamic_cast<GraphicsItemGroup *>(item))
        return 18;
    return s_itemPropety().objType;
}

QString Gravcore::itemName(const QGraphicsItem *item)
{
    return ItemName::of(item);
}

bool Gravcore::setItemName(QGraphicsItem *item, const QString &name)
{
    d->edited(item);
    return ItemName::set(item, name);
}

QMap<QGraphicsItem *, s_itemPropety> Gravcore::selectedItems() const
{
    // What is selected is read as it stands; the properties read below wait for what regroups it.
    SceneStructure::beforeSelectedRead();
    QMap<QGraphicsItem *, s_itemPropety> out;
    if (!d->scene)
        return out;
    const QList<QGraphicsItem *> selected = d->scene->selectedItems();
    if (selected.isEmpty())
        return out;
    QGraphicsItem *first = selected.first();
    const bool topShape = GravcorePrivate::shapeOf(first) && !GravcorePrivate::isGroup(first->parentItem());
    if (topShape || GravcorePrivate::isGroup(first))
        out.insert(first, getItemPropety(first));
    return out;
}

QList<QGraphicsItem *> Gravcore::temporaryGroups() const
{
    SceneStructure::beforeSelectedRead();
    QList<QGraphicsItem *> out;
    if (!d->scene)
        return out;
    const QList<QGraphicsItem *> selected = d->scene->selectedItems();
    std::copy_if(selected.cbegin(), selected.cend(), std::back_inserter(out), ItemState::isTemporaryGroup);
    return out;
}

QList<QMap<QGraphicsItem *, s_itemPropety>> Gravcore::allGraphicsItems() const
{
    QList<QMap<QGraphicsItem *, s_itemPropety>> out;
    const QList<QGraphicsItem *> items = d->topLevelItems();
    for (QGraphicsItem *item : items) {
        QMap<QGraphicsItem *, s_itemPropety> entry;
        entry.insert(item, getItemPropety(item));
        out.append(entry);
    }
    return out;
}

QList<QGraphicsItem *> Gravcore::topLevelObjects() const
{
    return d->topLevelItems();
}

bool Gravcore::hasGraphicsItems() const
{
    // The walk passes through groups: a group dissolving meanwhile gives the same answer.
    SceneStructure::beforeSelectedRead();
    if (!d->scene)
        return false;
    // A shape counts when it is top-level or every item above it is a group, as getGraphicsItems walks.
    const QList<QGraphicsItem *> items = d->scene->items(Qt::SortOrder(-1));
    for (QGraphicsItem *item : items) {
        if (item->type() != GraphicsItem::Type || !shapeOfGraphicsItem(item))
            continue;
        const QGraphicsItem *above = item->parentItem();
        while (above && GravcorePrivate::isGroup(above))
            above = above->parentItem();
        if (!above)
            return true;
    }
    return false;
}

QList<QGraphicsItem *> Gravcore::getGraphicsItems() const
{
    return GravcorePrivate::leafShapes(d->topLevelItems());
}

QList<QGraphicsItem *> Gravcore::getGroupItems(QGraphicsItem *item) const
{
    SceneStructure::beforeSelectionRead();
    QList<QGraphicsItem *> out;
    if (!GravcorePrivate::isGroup(item))
        return out;
    const quint64 now = SceneStructure::changes();
    if (item == d->listedGroup && now == d->listedAt)
        return d->listedMembers;
    // The group's only children of another kind are its handles.
    out = static_cast<GraphicsItemGroup *>(item)->membersAndNested();
    d->listedGroup = item;
    d->listedAt = now;
    d->listedMembers = out;
    return out;
}

QList<QGraphicsItem *> Gravcore::getGroupSingleItems(QGraphicsItem *item) const
{
    SceneStructure::beforeSelectionRead();
    if (!GravcorePrivate::isGroup(item))
        return {};
    return GravcorePrivate::leafShapes(GraphicsItemGroup::childrenOf(item));
}

QList<int> Gravcore::getGroupSingleKinds(QGraphicsItem *item) const
{
    SceneStructure::beforeSelectionRead();
    if (!GravcorePrivate::isGroup(item))
        return {};
    // Only reads: the pool shares a large group's.
    const QList<QGraphicsItem *> children = GraphicsItemGroup::childrenOf(item);
    return PoolWork::collect<int>(children.size(), PoolWork::kItemReadChunk,
                                  [&](qsizetype from, qsizetype to, QList<int> &kinds) {
                                      GravcorePrivate::forEachLeafShape(children.mid(from, to - from),
                                                                        [&kinds](QGraphicsItem *, GraphicsBaseShape *shape) {
                                                                            kinds.append(shape->kind());
                                                                        });
                                  });
}

void Gravcore::editBaseParams(const QList<QGraphicsItem *> &items, const std::function<void(MARK_PARAM &)> &edit)
{
    d->edited(items);
    // The shapes change on the pool, where the fence cannot run: work reading them over turns
    // finishes here first.
    SceneStructure::beforeChange();
    if (!edit)
        return;
    // Values of the shapes' own records only: a large list is shared with the free pool threads.
    constexpr qsizetype kChunk = 256;
    PoolWork::forChunks(items.size(), kChunk, [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i) {
            GraphicsItem::prefetchAhead(items, i);
            if (GraphicsBaseShape *shape = GravcorePrivate::shapeOf(items.at(i))) {
                MARK_PARAM p = shape->getBaseParam();
                edit(p);
                shape->setBaseParam(p);
            }
        }
    });
}

void Gravcore::editGroupBaseParams(QGraphicsItem *item, const std::function<void(MARK_PARAM &)> &edit)
{
    d->edited(item);
    if (!GravcorePrivate::isGroup(item) || !edit)
        return;
    GravcorePrivate::forEachLeafShape(GraphicsItemGroup::childrenOf(item), [&edit](QGraphicsItem *, GraphicsBaseShape *shape) {
        MARK_PARAM p = shape->getBaseParam();
        edit(p);
        shape->setBaseParam(p);
    });
}

void Gravcore::setSelected(QGraphicsItem *item, bool selected)
{
    SceneStructure::beforeSelectionRead();
    if (d->scene) {
        const QList<QGraphicsItem *> current = d->scene->selectedItems();
        for (QGraphicsItem *other : current)
            other->setSelected(false);
    }
    if (item)
        item->setSelected(selected);
    emit itemSelected();
}

void Gravcore::selectObjects(const QList<QGraphicsItem *> &items, bool group)
{
    // The selection a large edit or a gathering still makes over turns is whole first.
    SceneStructure::beforeSelectionRead();
    const GraphicsItem::HandleBatch batch;
    if (group && d->editing) {
        d->editing->selectAndGather(items);
        return;
    }
    {
        const QSignalBlocker quiet(this);
        for (QGraphicsItem *item : items)
            item->setSelected(true);
    }
    if (group)
        sceneItemToGroup(false);
}

void Gravcore::addSceneReader(const void *owner, std::function<void()> finish)
{
    SceneStructure::addReader(owner, std::move(finish));
}

void Gravcore::removeSceneReader(const void *owner)
{
    SceneStructure::removeReader(owner);
}

bool Gravcore::workUnderWay()
{
    return SceneStructure::working() || WorkFence::inputWaits();
}

void Gravcore::afterEdits(const QObject *context, std::function<void()> then)
{
    SceneStructure::afterWriters(context, std::move(then));
}

void Gravcore::removeSceneItem(QGraphicsItem *item)
{
    if (!item || !d->scene || item->scene() != d->scene)
        return;
    d->scene->removeItem(item);
    d->scene->update();
}

MARK_PARAM Gravcore::getBaseParam(QGraphicsItem *item) const
{
    if (!item)
        return MARK_PARAM();
    if (GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item))
        return shape->getBaseParam();
    qDebug() << kSource << "getBaseParam error";
    return MARK_PARAM();
}

void Gravcore::setBaseParam(QGraphicsItem *item, MARK_PARAM param)
{
    d->edited(item);
    if (!item)
        return;
    if (GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item))
        shape->setBaseParam(param);
    else
        qDebug() << kSource << "setBaseParam error";
}

void Gravcore::setBaseParam(MARK_PARAM param)
{
    SceneStructure::beforeSelectionRead();
    d->edited(d->selection());
    if (!d->scene)
        return;
    const QList<QGraphicsItem *> selected = d->scene->selectedItems();
    for (QGraphicsItem *item : selected)
        setBaseParam(item, param);
}

QList<fillParam> Gravcore::getFillParam() const
{
    if (!d->scene)
        return {};
    const QList<QGraphicsItem *> selected = d->scene->selectedItems();
    for (QGraphicsItem *item : selected) {
        if (GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item))
            return shape->getFillParams();
    }
    return {};
}

void Gravcore::setFillParam(QGraphicsItem *item, fillParam param, bool refresh, int layer)
{
    d->edited(item);
    GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item);
    if (!shape)
        return;
    if (layer >= 1 && layer <= 3) {
        QList<fillParam> fills = shape->getFillParams();
        while (fills.size() < 3)
            fills.append(fillParam::newShapeDefault());
        fills[layer - 1] = shape->panelFill(layer - 1, param);
        shape->setFillParams(fills);
    }
    if (refresh)
        shape->genItemByParam();
    shape->update();
}

namespace {
// The entry of one refill (numbered by batch) as this thread hands it to shapes, with a layer name
// of its own: threads sharing one name would all count its references on one cache line.
const fillParam &threadEntry(const fillParam &entry, quint64 batch)
{
    thread_local quint64 t_batch = 0;
    thread_local fillParam t_copy;
    if (t_batch != batch) {
        t_copy = entry;
        if (!entry.fillLayer.isEmpty())
            t_copy.fillLayer = QString(entry.fillLayer.constData(), entry.fillLayer.size());
        t_batch = batch;
    }
    return t_copy;
}

// Fill entry layer of every shape among items becomes param, after alsoEach (when given) has edited
// the shape; then the shapes' geometry is made again together (GravcorePrivate::refill).
void refillShapes(GravcorePrivate &d, const QList<QGraphicsItem *> &items, const fillParam &param, int layer,
                  const std::function<void(GraphicsBaseShape *)> &alsoEach)
{
    static std::atomic<quint64> batches{0};
    const quint64 batch = ++batches;
    d.refill(items, [&param, layer, &alsoEach, batch](GraphicsBaseShape *shape) {
        if (alsoEach)
            alsoEach(shape);
        if (layer >= 1 && layer <= 3)
            shape->setFillEntry(layer - 1, shape->panelFill(layer - 1, threadEntry(param, batch)));
    });
}
} // namespace

void GravcorePrivate::refill(const QList<QGraphicsItem *> &items, const std::function<void(GraphicsBaseShape *)> &edit)
{
    if (!refillWork) {
        refillWork = new SlicedWork(
            SlicedWork::Kind::Writes, [this](const QDeadlineTimer &deadline) { return refillSlice(deadline); },
            [this] { refilling.reset(); }, q);
    }
    refillWork->settle();
    // The edit of every shape comes out of this turn's share.
    const QDeadlineTimer turn(refillSliceMs);
    refilling = std::make_unique<ShapeRefill>(items, edit, true);
    refillDeaths = SceneStructure::deaths();
    refillWork->start(refillSliceMs, turn);
}

bool GravcorePrivate::refillSlice(const QDeadlineTimer &deadline)
{
    if (SceneStructure::deaths() != refillDeaths) {
        refillDeaths = SceneStructure::deaths();
        refilling->leaveOutGone();
    }
    return refilling->runUntil(deadline);
}

void Gravcore::setFillParam(const QList<QGraphicsItem *> &items, const fillParam &param, int layer)
{
    d->edited(items);
    refillShapes(*d, items, param, layer, {});
}

void Gravcore::setLayerOf(const QList<QGraphicsItem *> &items, const std::function<void(MARK_PARAM &)> &editParam,
                          const fillParam &param, int layer)
{
    d->edited(items);
    refillShapes(*d, items, param, layer, [&editParam](GraphicsBaseShape *shape) {
        shape->setUseLayer(true);
        MARK_PARAM p = shape->getBaseParam();
        editParam(p);
        shape->setBaseParam(p);
    });
}

void Gravcore::setIndexLayer(QGraphicsItem *item, int layer)
{
    d->edited(item);
    if (GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item))
        shape->setIndexlayer(QString::number(layer));
}

void Gravcore::setIndexLayer(int layer)
{
    SceneStructure::beforeSelectionRead();
    d->edited(d->selection());
    if (!d->scene)
        return;
    const QList<QGraphicsItem *> selected = d->scene->selectedItems();
    for (QGraphicsItem *item : selected)
        setIndexLayer(item, layer);
}

void Gravcore::setUseLayer(QGraphicsItem *item, bool on)
{
    d->edited(item);
    if (GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item))
        shape->setUseLayer(on);
}

void Gravcore::setPrint(QGraphicsItem *item, bool on)
{
    d->edited(item);
    if (GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item)) {
        shape->setPrint(on);
        shape->update();
    }
}

void Gravcore::setItemWHLock(QGraphicsItem *item, bool on)
{
    d->edited(item);
    if (GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item))
        shape->setLockWH(on);
}

double Gravcore::getRectRoundRatio(QGraphicsItem *item) const
{
    if (GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item))
        return shape->property("round").toDouble();
    return 0;
}

void Gravcore::setRectRoundRatio(QGraphicsItem *item, double ratio)
{
    d->edited(item);
    GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item);
    if (!shape)
        return;
    shape->setProperty("round", ratio);
    auto *plt = dynamic_cast<GraphicsPLTShape *>(shape);
    if (!plt)
        return;
    // The new outline keeps the source rectangle, so the shape's frame (size, turn, mirror) stays.
    QRectF source;
    for (const QPolygonF &poly : plt->polygonList())
        source |= poly.boundingRect();
    if (source.isEmpty()) {
        qDebug() << kSource << "setRectRoundRatio: the shape has no outline";
        return;
    }
    const double radius = qBound(0.0, ratio, 1.0) * qMin(source.width(), source.height()) / 2;
    QPainterPath yUp;
    if (radius > 0)
        yUp.addRoundedRect(source, radius, radius);
    else
        yUp.addRect(source);
    plt->setPolygonList(yUp.toSubpathPolygons());
    plt->createItem(QTransform::fromScale(1, -1).map(yUp));
    plt->genItemByParam();
    plt->update();
}

quint32 Gravcore::getDelay(QGraphicsItem *item) const
{
    if (auto *delay = dynamic_cast<GraphicsDelayShape *>(GravcorePrivate::shapeOf(item)))
        return quint32(delay->delayTime());
    return 0;
}

void Gravcore::setDelay(QGraphicsItem *item, unsigned int milliseconds)
{
    d->edited(item);
    if (auto *delay = dynamic_cast<GraphicsDelayShape *>(GravcorePrivate::shapeOf(item)))
        delay->setDelayTime(int(milliseconds));
}

void Gravcore::genItemByParam(QGraphicsItem *item)
{
    if (GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item)) {
        shape->genItemByParam();
        shape->update();
    }
}

namespace {
template<typename F>
void forEachShape(const QList<QGraphicsItem *> &items, F f)
{
    for (QGraphicsItem *item : items) {
        if (GraphicsBaseShape *shape = GravcorePrivate::shapeOf(item))
            f(shape);
    }
}

void refreshGroups(DrawScene *scene, QGraphicsView *view)
{
    if (!scene)
        return;
    const QList<QGraphicsItem *> items = scene->items();
    for (QGraphicsItem *item : items) {
        if (auto *group = dynamic_cast<GraphicsItemGroup *>(item))
            group->updateCoordinate(true);
    }
    scene->update();
    if (view)
        view->viewport()->update();
}
} // namespace

void Gravcore::updateAllItems()
{
    forEachShape(getGraphicsItems(), [](GraphicsBaseShape *shape) { shape->updateText(); });
    refreshGroups(d->scene, d->view);
}

void Gravcore::updateTimeItems()
{
    forEachShape(getGraphicsItems(), [](GraphicsBaseShape *shape) { shape->updateTimeOnly(); });
    refreshGroups(d->scene, d->view);
}
