#include "drawscene/CanvasHitTest.h"

#include "drawobj/GraphicsItem.h"
#include "drawobj/SizeHandleRect.h"
#include "services/PoolWork.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMutex>

#include <atomic>
#include <cmath>

namespace {

enum class Reach { Misses, Meets, ReadHere };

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
    if (item->isPanel())
        return Reach::Meets; // panels have presses of their own: Qt's to handle
    if (anywhere && !CanvasHitTest::boxReadableAnywhere(item))
        return Reach::ReadHere;
    QTransform toScene;
    if (!CanvasHitTest::toScene(item, toScene))
        return Reach::Meets;
    const QRectF box = widened(toScene.mapRect(item->boundingRect()));
    return box.intersects(area) || !std::isfinite(box.width()) || !std::isfinite(box.height()) ? Reach::Meets
                                                                                             : Reach::Misses;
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
    // Every item, children too, in no particular order: a copy of the unindexed scene's list.
    const QList<QGraphicsItem *> items = scene->items(Qt::AscendingOrder);
    std::atomic<bool> met{false};
    QMutex lock;
    QList<QGraphicsItem *> here; // boxes this thread reads once the others are done
    PoolWork::forChunks(items.size(), PoolWork::kItemReadChunk, [&](qsizetype from, qsizetype to) {
        QList<QGraphicsItem *> mine;
        for (qsizetype i = from; i < to && !met.load(std::memory_order_relaxed); ++i) {
            GraphicsItem::prefetchAhead(items, i);
            switch (reach(items.at(i), area, true)) {
            case Reach::Misses: break;
            case Reach::Meets: met.store(true, std::memory_order_relaxed); break;
            case Reach::ReadHere: mine.append(items.at(i)); break;
            }
        }
        if (!mine.isEmpty()) {
            const QMutexLocker locked(&lock);
            here += mine;
        }
    });
    if (met.load())
        return false;
    for (const QGraphicsItem *item : std::as_const(here)) {
        if (reach(item, area, false) != Reach::Misses)
            return false;
    }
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
