#pragma once

#include <QList>
#include <QSet>

#include <atomic>
#include <functional>
#include <utility>

class QGraphicsItem;
class QGraphicsScene;
class QObject;

// Counts changes of which canvas items exist and how they are stacked (an item dies, joins or
// leaves a scene or a parent, or moves in the stacking order), so that work spread over several
// turns of the event loop can tell whether the items it listed are still there and in that order.
class SceneStructure
{
public:
    // Bumped when a canvas item is deleted.
    static quint64 deaths();
    // Bumped on every change counted here, deaths included.
    static quint64 changes();
    // Bumped when a canvas item is deleted or leaves its scene: Qt may then take it off its
    // parent without telling the parent.
    static quint64 departures();
    // An item is deleted; `placed` when it was in a scene or had a parent. One in neither (a
    // dissolved selection's group, say) changes no scene's structure.
    static void itemDied(bool placed);
    static void itemRestacked();
    // An item joined a scene, or left it when `left`.
    static void itemChangedScene(bool left);

    // The scene's top-level items, bottom first. Finding the order walks every item with its box;
    // the last answer is kept while nothing counted here happened. Only the canvas's own item
    // types are counted (shapes, groups, their handles): a scene with other items at its top
    // level must not be asked.
    static QList<QGraphicsItem *> topLevelItems(QGraphicsScene *scene);
    // Items that joined an empty scene as its top level, in the order they joined: their
    // stacking order is known without the walk (Z values first, then that order).
    static void joinedInOrder(QGraphicsScene *scene, const QList<QGraphicsItem *> &items);
    // Whether two lists hold the same items in the same order or the other way round.
    static bool sameItems(const QList<QGraphicsItem *> &a, const QList<QGraphicsItem *> &b);
    // Whether the scene's top-level order is known without the walk.
    static bool isKept(QGraphicsScene *scene);
    // Whether `order` is the scene's known top-level order (the same list, either way round) and
    // is known to hold every top-level item, hidden ones too, all with one Z value: then it is
    // also the order of Qt's own top-level list, and none of them needs reading to tell.
    static bool isWholeLevelOfOneZ(QGraphicsScene *scene, const QList<QGraphicsItem *> &order);
    // The known order `before` (topLevelItems while isKept) once `left` have left the top level
    // and `joined` have joined it, in that order: Z values first, then the order of joining.
    static void replacedInOrder(QGraphicsScene *scene, const QList<QGraphicsItem *> &before,
                                const QList<QGraphicsItem *> &left, const QList<QGraphicsItem *> &joined);
    // Every item of the scene now (none without a scene): what items listed before a death are
    // checked against, as one of them may be gone.
    static QSet<QGraphicsItem *> presentIn(const QGraphicsScene *scene);
    // How many of the scene's items have no parent (hidden ones too): a pass over every item.
    static qsizetype topLevelCount(QGraphicsScene *scene);

    // Work that reads canvas items over several turns of the event loop and must find them as they
    // stood when it began (a save taking its document) registers here, and beforeChange runs each
    // such work to its end before an item is moved, restacked, regrouped, edited or taken away.
    // GUI thread only; with none registered, beforeChange costs one load.
    static void addReader(const void *owner, std::function<void()> finish);
    // Work that changes canvas items over several turns (the refill of many shapes) Writes:
    // beforeChange runs it to its end as it runs a reader, and so does beforeRead, which what reads
    // the items for a file or a job calls first. Work that Regroups the items (a selection gathered
    // over turns) is a writer that beforeSelectionRead runs to its end too, and only it. Work that
    // Ungroups them (a group no longer selected dissolved over turns) is one that beforeSelectionRead
    // and every read of the top level run to their end, but a read of which items are selected
    // (beforeSelectedRead) does not: nothing selected is in its group.
    enum class Work { Reads, Writes, Regroups, Ungroups };
    static void addWork(const void *owner, std::function<void()> finish, Work work);
    // Takes a reader or a writer off its list.
    static void removeReader(const void *owner);
    static void beforeChange()
    {
        const int pending = s_readers.load(std::memory_order_relaxed);
        if (pending > 0 && pending > s_inOwnWork.load(std::memory_order_relaxed))
            finishReaders();
    }
    // While one lives, a registered work runs a slice of its own: its finish would return at once,
    // so the changes it makes meanwhile run no finish while no other work is registered (a large
    // edit's every shape would call it several times). GUI thread only.
    class InOwnWork
    {
    public:
        explicit InOwnWork(const void *owner);
        ~InOwnWork();
        InOwnWork(const InOwnWork &) = delete;
        InOwnWork &operator=(const InOwnWork &) = delete;

    private:
        const void *m_owner;
        bool m_counted = false;
    };
    // Whether a writer still has work to finish.
    static bool writing() { return s_writers.load(std::memory_order_relaxed) > 0; }
    // Whether one that does not only Ungroup has.
    static bool writingBesidesUngroups()
    {
        return s_writers.load(std::memory_order_relaxed) > s_ungroupers.load(std::memory_order_relaxed);
    }
    // Groups an Ungroups work is dissolving, unselected and without handles, each with the members
    // still in it, in their stacking order (without Qt's sort of a large group's children): a
    // painter walking the items over turns reads those once, as they stand when its walk begins,
    // and the top level as it stands (topLevelItemsMidway), and so meets each member once. An
    // empty staying takes the group off.
    using Staying = std::function<QList<QGraphicsItem *>()>;
    static void setDissolving(QGraphicsItem *group, Staying staying);
    static const QList<std::pair<QGraphicsItem *, Staying>> &dissolving();
    // topLevelItems as it stands while a group dissolves over turns, some members left and others not.
    static QList<QGraphicsItem *> topLevelItemsMidway(QGraphicsScene *scene);
    // Calls then once no writer has work left: at once when none has, else when the last one's
    // work ends (its own end included: the edit's selection told), while context lives. A panel
    // that shows what an edit made waits so rather than reading the items, which would finish
    // the edit in one go. GUI thread only.
    static void afterWriters(const QObject *context, std::function<void()> then);
    // A writer's work has ended, finished or left where it was: what waits for the writers runs
    // once none is left.
    static void writerEnded();
    // Whether any work, a reader's too, is still to finish.
    static bool working() { return s_readers.load(std::memory_order_relaxed) > 0; }
    static void beforeRead()
    {
        if (s_writers.load(std::memory_order_relaxed) > 0)
            finishWriters(Finish::Writers);
    }
    // What reads the selection, the groups or the top level, not the shapes' fills, calls this.
    static void beforeSelectionRead()
    {
        if (s_regroupers.load(std::memory_order_relaxed) > 0 || s_ungroupers.load(std::memory_order_relaxed) > 0)
            finishWriters(Finish::Selection);
    }
    // What reads only which items are selected (or clears that), not their groups, members or places.
    static void beforeSelectedRead()
    {
        if (s_regroupers.load(std::memory_order_relaxed) > 0)
            finishWriters(Finish::Selected);
    }
    // The known order `order` (topLevelItems while isKept) holds still after changes that moved
    // no top-level item (children of them died, say).
    static void keptThrough(QGraphicsScene *scene, const QList<QGraphicsItem *> &order);
    // The kept top-level order (isKept before the change) once `item` has joined the top level
    // last, or once the `count` bottom-most items have left it: no item there is read.
    static void joinedOnTop(QGraphicsScene *scene, QGraphicsItem *item);
    static void leftFromBottom(QGraphicsScene *scene, qsizetype count);
    // From an item's itemChange: beforeChange when the change is one Qt announces before making
    // it and one that changes what a file or a job holds. With the shapes' own setters, which
    // call beforeChange first, this is where the fence stands: whoever changes an item through
    // them or through Qt's item and scene calls (a join, a removal, a new parent, a Z value)
    // finishes the work first. Qt's stackBefore is not announced: its callers call beforeChange.
    static void beforeItemChange(int change)
    {
        const int pending = s_readers.load(std::memory_order_relaxed);
        if (pending > 0 && pending > s_inOwnWork.load(std::memory_order_relaxed) && changesAhead(change))
            finishReaders();
    }

private:
    static bool changesAhead(int change);
    static void finishReaders();
    enum class Finish { Writers, Selection, Selected, TopLevel };
    static void finishWriters(Finish which);
    static inline std::atomic<int> s_readers{0}; // readers and writers
    static inline std::atomic<int> s_writers{0}; // regroupers and ungroupers too
    static inline std::atomic<int> s_regroupers{0};
    static inline std::atomic<int> s_ungroupers{0};
    static inline std::atomic<int> s_inOwnWork{0}; // registered works running a slice of their own
};
