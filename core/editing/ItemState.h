#pragma once

#include <QGraphicsItem>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QGraphicsScene>
#include <QTransform>
#include <QVariant>

#include <memory>
#include <utility>
#include <vector>

class QDeadlineTimer;
class QGraphicsScene;
struct ShapeEditState;

// Where a shape or group sits and what it looks like at one moment: scene membership, parent,
// placement, stacking and (for shapes) every edited field. Objects are held through guards; a state
// whose object was deleted elsewhere restores nothing.
// A temporary selection group is never recorded as a parent: members of one keep whatever parent
// they have when the state is restored. A temporary group is only ever moved, so a member's
// position is recorded with the group's own added (GraphicsItemGroup::filedPos): where it is in the
// scene, whether it stays in the group or leaves it.
class ItemState
{
public:
    ItemState() = default;
    // With scene null the state says "out of every scene" (an item a command adds or removes).
    static ItemState capture(QGraphicsItem *item);
    static ItemState outOfScene(QGraphicsItem *item);

    QGraphicsItem *item() const { return alive() ? m_item : nullptr; }
    bool alive() const { return m_item && !m_guard.isNull(); }
    bool inScene() const { return !m_scene.isNull(); }
    QGraphicsScene *scene() const { return m_scene; }
    QPointF pos() const { return m_pos; }
    // Place among its siblings, bottom first, when the stacking was recorded; -1 otherwise.
    qsizetype stackRank() const { return m_rank; }
    // The recorded sibling above, while it lives and is a sibling of the item in the same scene:
    // what restoreStacking places the item below.
    QGraphicsItem *aboveIfPlaced() const;
    // Same scene, parent, placement and geometry.
    bool sameAs(const ItemState &other) const;

    // Whether a state notes its place in the stacking order: only edits that take items out of
    // the scene or out of their parent need it, and finding it costs a pass over the scene.
    enum class Stacking { Skip, Record };
    // States of the items and every member of the groups among them (handles left out).
    static QList<ItemState> captureTree(const QList<QGraphicsItem *> &items, Stacking stacking = Stacking::Skip);
    // The same states with the stacking recorded but without placement and the shapes' edited
    // fields, for restoreStacking only (never for restore): what a temporary selection group keeps
    // of its members, where copying every shape's geometry would cost more than the gathering
    // itself. topLevel, when given, is the scene's topLevelStacking (saves a pass over the scene);
    // ranks, when given, receives the stackRank of each of the items (-1 for the others).
    static QList<ItemState> captureStacking(const QList<QGraphicsItem *> &items,
                                            const QList<QGraphicsItem *> *topLevel = nullptr,
                                            QList<qsizetype> *ranks = nullptr);
    // captureTree over several calls: the tree is walked at once, its states read a share at a
    // time (captureTree is one such call without a deadline).
    class Capture
    {
    public:
        Capture(const QList<QGraphicsItem *> &items, Stacking stacking, bool edits = true,
                const QList<QGraphicsItem *> *topLevel = nullptr);
        // Items outside every scene and parent that are to join scene's top level on top of
        // firstRank shapes and groups, in this order, and to be shown: their states as
        // captureTree with the stacking recorded would find them there, and their places as
        // captureStacking would.
        Capture(const QList<QGraphicsItem *> &items, QGraphicsScene *scene, qsizetype firstRank);
        // Goes on until the deadline, at least a part; true once every state is read.
        bool step(const QDeadlineTimer &deadline);
        // The stackRank of each of the items (-1 for those that are not shapes or groups).
        QList<qsizetype> rootRanks() const;
        QList<ItemState> take() { return std::move(m_out); }
        QList<ItemState> takePlaces() { return std::move(m_places); }

    private:
        void walk(const QList<QGraphicsItem *> &items);
        void addList(const QList<QGraphicsItem *> &ordered);
        void placeLists();

        bool m_edits = true;
        QGraphicsScene *m_joining = nullptr;
        qsizetype m_firstRank = 0;
        QList<QGraphicsItem *> m_all;   // the items and their groups' members, each after its group
        QList<qsizetype> m_roots;       // where each of the items is in m_all, -1 when not captured
        std::vector<QList<QGraphicsItem *>> m_lists;
        QHash<QGraphicsItem *, std::pair<qsizetype, qsizetype>> m_place; // list and rank in it
        int m_direction = 0; // the items are the one list, in its order (1) or the other way (-1)
        std::vector<qsizetype> m_nextRoot;  // joining: the item joining right above, in m_all
        std::vector<qsizetype> m_rootIndex; // joining: the item's place among those joining
        QList<ItemState> m_out;
        QList<ItemState> m_places;
        qsizetype m_at = 0;
    };

    // What restore puts back: everything recorded, or where the items are (scene, parent,
    // placement, stacking) without the shapes' edited fields, for edits that only moved them.
    enum class Restore { Whole, Placement };
    // Puts the items back into these states; members join groups in list order.
    static void restore(const QList<ItemState> &states, Restore what = Restore::Whole);
    // restore over several calls, each doing a share until its deadline, in the order restore
    // does it all (restore is one such call without a deadline). Between the calls the items
    // stand part way: the caller keeps everything else from meeting them so.
    class Restoration
    {
    public:
        Restoration(QList<ItemState> states, Restore what);
        ~Restoration();
        // Goes on until the deadline, at least a few items; true once every state is restored.
        bool step(const QDeadlineTimer &deadline);
        const QList<ItemState> &states() const { return m_states; }

    private:
        enum class Phase { Joining, Parents, Placing, Stacking, Leaving, Handles, Done };
        QList<ItemState> m_states;
        Restore m_what;
        Phase m_phase = Phase::Joining;
        qsizetype m_at = 0; // the next state of the phase
        bool m_orderFound = false; // the top-level order was found for the items joining it
        bool m_levelFound = false; // the scene of the states was looked for
        QPointer<QGraphicsScene> m_levelScene;
        enum class Leaving { Unplanned, TopFirst, InOrder, Carried };
        Leaving m_leaving = Leaving::Unplanned;
        // The whole top level leaving by way of carriers (see leaveCarried).
        struct Departure;
        std::unique_ptr<Departure> m_departure;
        bool planCarried(QGraphicsScene *scene);
        bool leaveCarried(const QDeadlineTimer &deadline);
    };
    // Many states are restored over several turns of the event loop (ItemStateCommand), slices of
    // at most this long; fewer in one go.
    static inline int restoreSliceMs = 10;
    static inline qsizetype slicedRestoreFrom = 8000;
    // Puts the items back at their recorded places in the stacking order only.
    static void restoreStacking(const QList<ItemState> &states);

    // Every item of the scene in stacking order, bottom first (parents before their children).
    static QList<QGraphicsItem *> stackingOrder(QGraphicsScene *scene);
    // The top-level items of the scene only, in stacking order, bottom first.
    static QList<QGraphicsItem *> topLevelStacking(QGraphicsScene *scene);
    static bool isTemporaryGroup(const QGraphicsItem *item);
    static bool isShapeOrGroup(const QGraphicsItem *item);
    // Takes the items out of their groups onto the top level of their scene, keeping where they
    // are. Qt's own removal from a group measures the whole group again for every member; this
    // does not.
    static void leaveGroups(const QList<QGraphicsItem *> &items);
    // Shapes and groups among the children of a group, in child order.
    static QList<QGraphicsItem *> members(const QGraphicsItem *group);

private:
    friend struct ItemStateAccess;
    QGraphicsItem *m_item = nullptr;
    QPointer<QObject> m_guard;
    QPointer<QGraphicsScene> m_scene;
    QGraphicsItem *m_parent = nullptr;
    QPointer<QObject> m_parentGuard;
    bool m_followParent = false; // the parent was a temporary group
    QGraphicsItem *m_above = nullptr; // next sibling up the stacking order
    QPointer<QObject> m_aboveGuard;
    qsizetype m_rank = -1;
    QPointF m_pos;
    double m_z = 0;
    double m_rotation = 0;
    QTransform m_transform;
    QVariant m_keep;
    std::shared_ptr<const ShapeEditState> m_shape;
};
