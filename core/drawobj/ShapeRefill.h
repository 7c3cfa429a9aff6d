#pragma once

#include <QList>
#include <QPointer>

#include <atomic>
#include <functional>

class GraphicsBaseShape;
class QDeadlineTimer;
class QGraphicsItem;
class QGraphicsScene;
struct ShapeRefillLists;

// An edit and a refill of every shape among items (of one scene), with the scene told on this
// thread. The edit is made at once for all; the refill may be spread over several calls, each
// until a deadline: meanwhile every shape has its edited values, and a shape either its old fill
// or its new one. With many, the kinds that may be made off the GUI thread are edited and made
// on this thread and the free pool threads: edit must then touch the shape's own data only.
class ShapeRefill
{
public:
    using Edit = std::function<void(GraphicsBaseShape *)>;
    // pooled: many shapes are shared with the pool even when it has no thread free now (the
    // refill may then stop at a deadline).
    ShapeRefill(const QList<QGraphicsItem *> &items, const Edit &edit, bool pooled);
    ~ShapeRefill();
    ShapeRefill(const ShapeRefill &) = delete;
    ShapeRefill &operator=(const ShapeRefill &) = delete;

    // Refills shapes until the deadline; true once every shape is done and the scene told. A batch
    // of few shapes, of an indexed scene or with items outside the scene is done whole.
    bool runUntil(const QDeadlineTimer &deadline);
    // Leaves out the shapes no longer in the scene (deleted without notice since the last call).
    void leaveOutGone();
    // The thread making shapes for a refill tells the scene nothing meanwhile.
    static bool holdsSceneCalls();

private:
    void editAll(const Edit &edit);
    void prefetchForEdit(qsizetype i, qsizetype to) const;
    void refillPart(qsizetype from, qsizetype to);

    QList<QGraphicsItem *> m_items;
    QPointer<QGraphicsScene> m_scene;
    Edit m_alone; // the edit of a batch too small for the pool, made with the refill
    ShapeRefillLists *m_lists = nullptr;
    bool m_ownLists = false;
    bool m_pooled = false;
    bool m_toldBefore = false;
    bool m_whole = false;      // not to stop at a deadline
    std::atomic<qsizetype> m_next{0}; // shapes taken for the refill
    qsizetype m_told = 0;      // shapes whose scene was told
    qsizetype m_leftNext = 0;  // next shape of the kinds made on this thread alone
    bool m_repaint = false;
};
