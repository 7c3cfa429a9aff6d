#include "drawscene/CanvasHitTest.h"

#include "drawobj/GraphicsItem.h"
#include "drawobj/SceneStructure.h"
#include "drawobj/SizeHandleRect.h"
#include "services/PoolWork.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMutex>
#include <QPainterPath>
#include <QSet>

#include <algorithm>
#include <functional>

#include <atomic>
#include <cmath>

namespace {

enum class Reach { Misses, Meets, ReadHere, Unknown };

// Qt widens a box without width or height before it compares it; so does this, more.
QRectF widened(QRectF box)
{
    constexpr double kSlack = 1e-3;
    return box.adjusted(-kSlack, -kSlack, kSlack, kSlack);
}

Reach reach(const QGraphicsItem *item, const QRectF &area, bool anywhere)
{
    if (!item->isVisible())
        return Reach::Misses; // Qt's hit test leaves hidden items and their children out
    if (item->isPanel() || item->isWidget())
        return Reach::Unknown; // panels and widgets have presses and windows of their own: Qt's to handle
    if (anywhere && !CanvasHitTest::boxReadableAnywhere(item))
        return Reach::ReadHere;
    QTransform toScene;
    if (!CanvasHitTest::toScene(item, toScene))
        return Reach::Unknown;
    const QRectF box = widened(toScene.mapRect(item->boundingRect()));
    if (!std::isfinite(box.width()) || !std::isfinite(box.height()))
        return Reach::Unknown;
    return box.intersects(area) ? Reach::Meets : Reach::Misses;
}

// Every item whose box meets area, in no particular order; false when one is not read here.
// stopAtFirst ends the search at the first one met.
bool gather(const QGraphicsScene *scene, const QRectF &area, bool stopAtFirst, QList<QGraphicsItem *> &met)
{
    const QList<QGraphicsItem *> items = scene->items(Qt::AscendingOrder);
    std::atomic<bool> unknown{false};
    std::atomic<bool> stop{false};
    QMutex lock;
    QList<QGraphicsItem *> here; // boxes this thread reads once the others are done
    PoolWork::forChunks(items.size(), PoolWork::kItemReadChunk, [&](qsizetype from, qsizetype to) {
        QList<QGraphicsItem *> mine;
        QList<QGraphicsItem *> meets;
        for (qsizetype i = from; i < to && !stop.load(std::memory_order_relaxed); ++i) {
            GraphicsItem::prefetchAhead(items, i);
            switch (reach(items.at(i), area, true)) {
            case Reach::Misses: break;
            case Reach::Meets:
                meets.append(items.at(i));
                if (stopAtFirst)
                    stop.store(true, std::memory_order_relaxed);
                break;
            case Reach::Unknown:
                unknown.store(true, std::memory_order_relaxed);
                stop.store(true, std::memory_order_relaxed);
                break;
            case Reach::ReadHere: mine.append(items.at(i)); break;
            }
        }
        if (!mine.isEmpty() || !meets.isEmpty()) {
            const QMutexLocker locked(&lock);
            here += mine;
            met += meets;
        }
    });
    if (unknown.load())
        return false;
    if (stopAtFirst && !met.isEmpty())
        return true;
    for (QGraphicsItem *item : std::as_const(here)) {
        switch (reach(item, area, false)) {
        case Reach::Misses: break;
        case Reach::Meets:
            met.append(item);
            if (stopAtFirst)
                return true;
            break;
        default: return false;
        }
    }
    return true;
}

// Whether the item meets rect (scene units) as Qt's hit test of a rectangle by shape tells it:
// its box in the scene first, then its shape against the rectangle brought into its coordinates.
bool meetsShape(const QGraphicsItem *item, const QRectF &rect)
{
    QRectF box = item->boundingRect();
    if (box.width() == 0)
        box.adjust(-0.00001, 0, 0.00001, 0);
    if (box.height() == 0)
        box.adjust(0, -0.00001, 0, 0.00001);
    const QTransform t = item->sceneTransform();
    const bool shifted = t.type() <= QTransform::TxTranslate;
    if (!rect.intersects(shifted ? box.translated(t.dx(), t.dy()) : t.mapRect(box)))
        return false;
    QPainterPath path;
    path.addRect(rect);
    if (shifted)
        path.translate(-t.dx(), -t.dy());
    else
        path = t.inverted().map(path);
    return item->collidesWithPath(path, Qt::IntersectsItemShape);
}

} // namespace

QRectF CanvasHitTest::pressArea(const QGraphicsSceneMouseEvent *event)
{
    QWidget *port = event->widget();
    auto *view = port ? qobject_cast<QGraphicsView *>(port->parentWidget()) : nullptr;
    if (!view) {
        const QPointF p = event->scenePos();
        return QRectF(p, p).adjusted(-1e-3, -1e-3, 1e-3, 1e-3);
    }
    // The pixel Qt looks at, and one more around it.
    const QPointF at = QPointF(port->mapFromGlobal(event->screenPos()));
    const QRectF pixels(at - QPointF(1, 1), QSizeF(3, 3));
    return view->viewportTransform().inverted().mapRect(pixels);
}

bool CanvasHitTest::boxReadableAnywhere(const QGraphicsItem *item)
{
    if (item->type() == GraphicsItem::Type)
        return static_cast<const GraphicsItem *>(item)->boxReadsFieldsOnly();
    return dynamic_cast<const SizeHandleRect *>(item) != nullptr;
}

bool CanvasHitTest::toScene(const QGraphicsItem *item, QTransform &out)
{
    QTransform t;
    for (const QGraphicsItem *p = item; p; p = p->parentItem()) {
        if ((p->flags() & QGraphicsItem::ItemIgnoresTransformations) || !p->transformations().isEmpty())
            return false;
        QTransform local = p->transform();
        const qreal turn = p->rotation();
        const qreal scale = p->scale();
        if (turn != 0 || scale != 1) {
            const QPointF o = p->transformOriginPoint();
            local.translate(o.x(), o.y());
            local.rotate(turn);
            local.scale(scale, scale);
            local.translate(-o.x(), -o.y());
        }
        const QPointF at = p->pos();
        if (at.x() != 0 || at.y() != 0)
            local *= QTransform::fromTranslate(at.x(), at.y());
        t *= local;
    }
    out = t;
    return true;
}

bool CanvasHitTest::nothingIn(const QGraphicsScene *scene, const QRectF &area)
{
    if (!scene || !area.isValid())
        return false;
    QList<QGraphicsItem *> met;
    return gather(scene, area, true, met) && met.isEmpty();
}

bool CanvasHitTest::itemsAt(QGraphicsScene *scene, const QGraphicsSceneMouseEvent *event, QList<QGraphicsItem *> &out)
{
    out.clear();
    QWidget *port = event->widget();
    auto *view = port ? qobject_cast<QGraphicsView *>(port->parentWidget()) : nullptr;
    if (!scene || !view || view->viewportTransform().type() > QTransform::TxScale)
        return false;
    QList<QGraphicsItem *> met;
    if (!gather(scene, pressArea(event), false, met))
        return false;
    // The pixel Qt's hit test looks at, in the scene.
    const QRectF pixel(QPointF(port->mapFromGlobal(event->screenPos())), QSizeF(1, 1));
    const QRectF rect = view->isTransformed() ? view->viewportTransform().inverted().mapRect(pixel) : pixel;
    QSet<QGraphicsItem *> hit;
    QSet<QGraphicsItem *> onTheWay; // what was hit and every parent of it
    for (QGraphicsItem *item : std::as_const(met)) {
        for (const QGraphicsItem *p = item->parentItem(); p; p = p->parentItem()) {
            if (p->flags() & (QGraphicsItem::ItemClipsChildrenToShape | QGraphicsItem::ItemContainsChildrenInShape)
                || p->isWidget())
                return false; // a clipping parent, or a window to activate: Qt's to handle
        }
        if (item->effectiveOpacity() < 0.001 || !meetsShape(item, rect))
            continue;
        hit.insert(item);
        for (QGraphicsItem *p = item; p; p = p->parentItem())
            onTheWay.insert(p);
    }
    if (hit.isEmpty())
        return true;
    // In Qt's stacking order, bottom first: the top level by z, equal z by the order they came in,
    // then each item's children that stack behind it, the item, its other children.
    QList<QGraphicsItem *> roots;
    for (QGraphicsItem *item : std::as_const(onTheWay)) {
        if (!item->parentItem())
            roots.append(item);
    }
    const auto byZ = [](const QGraphicsItem *a, const QGraphicsItem *b) { return a->zValue() < b->zValue(); };
    std::sort(roots.begin(), roots.end(), byZ);
    const auto sameZ = [](const QGraphicsItem *a, const QGraphicsItem *b) { return a->zValue() == b->zValue(); };
    if (std::adjacent_find(roots.cbegin(), roots.cend(), sameZ) != roots.cend()) {
        const QList<QGraphicsItem *> level = SceneStructure::topLevelItems(scene);
        QHash<const QGraphicsItem *, qsizetype> came;
        for (const QGraphicsItem *r : std::as_const(roots)) {
            const qsizetype at = level.indexOf(r);
            if (at < 0)
                return false;
            came.insert(r, at);
        }
        std::sort(roots.begin(), roots.end(), [&](const QGraphicsItem *a, const QGraphicsItem *b) {
            return a->zValue() != b->zValue() ? a->zValue() < b->zValue() : came.value(a) < came.value(b);
        });
    }
    QList<QGraphicsItem *> ascending;
    // How many children of each item are on the way: one alone needs no order among its
    // siblings, and Qt's list of a large group's children is sorted when it is asked for.
    QHash<const QGraphicsItem *, QGraphicsItem *> onlyChild;
    QSet<const QGraphicsItem *> severalChildren;
    for (QGraphicsItem *item : std::as_const(onTheWay)) {
        if (const QGraphicsItem *parent = item->parentItem(); parent && !severalChildren.contains(parent)) {
            if (onlyChild.contains(parent)) {
                onlyChild.remove(parent);
                severalChildren.insert(parent);
            } else {
                onlyChild.insert(parent, item);
            }
        }
    }
    const std::function<void(QGraphicsItem *)> walk = [&](QGraphicsItem *item) {
        if (!severalChildren.contains(item)) {
            QGraphicsItem *child = onlyChild.value(item);
            const bool behind = child && (child->flags() & QGraphicsItem::ItemStacksBehindParent);
            if (behind)
                walk(child);
            if (hit.contains(item))
                ascending.append(item);
            if (child && !behind)
                walk(child);
            return;
        }
        const QList<QGraphicsItem *> children = item->childItems(); // in stacking order
        qsizetype i = 0;
        for (; i < children.size() && (children.at(i)->flags() & QGraphicsItem::ItemStacksBehindParent); ++i) {
            if (onTheWay.contains(children.at(i)))
                walk(children.at(i));
        }
        if (hit.contains(item))
            ascending.append(item);
        for (; i < children.size(); ++i) {
            if (onTheWay.contains(children.at(i)))
                walk(children.at(i));
        }
    };
    for (QGraphicsItem *r : std::as_const(roots))
        walk(r);
    out = QList<QGraphicsItem *>(ascending.crbegin(), ascending.crend());
    return true;
}

bool CanvasHitTest::anyToolTip(const QGraphicsScene *scene)
{
    if (!scene)
        return false;
    const QList<QGraphicsItem *> items = scene->items(Qt::AscendingOrder);
    std::atomic<bool> any{false};
    PoolWork::forChunks(items.size(), PoolWork::kItemReadChunk, [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to && !any.load(std::memory_order_relaxed); ++i) {
            GraphicsItem::prefetchAhead(items, i);
            const QGraphicsItem *item = items.at(i);
            if (item->isWidget() || !item->toolTip().isEmpty())
                any.store(true, std::memory_order_relaxed);
        }
    });
    return any.load();
}
