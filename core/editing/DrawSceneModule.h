#pragma once

#include <functional>

#include "records/fillParam.h"
#include "records/s_arrayParam.h"

#include "drawobj/GraphicsItemGroup.h"
#include "drawscene/DrawScene.h"
#include "commands/ItemStateCommand.h"
#include "editing/ItemState.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QUndoStack>

#include <memory>
#include <utility>
#include <vector>

class ArrayEditor;
class QClipboard;
class QPainterPath;
class QTimer;
class ShapeMimeData;
class QDeadlineTimer;
class SlicedWork;
class GraphicsBaseShape;
class QGraphicsItem;
class QGraphicsView;
class QUndoCommand;
class QUndoStack;

// Every edit of the canvas as one undoable step: the selection edits the panels ask for, the
// scene's own gestures (drags, handle drags, arrow-key runs), copy and paste, contour offsets and
// item arrays. Lengths that cross this class are millimetres, positions measured from the centre
// of the work area; inside it they are scene units.
//
// A temporary group (a group whose "keep" is false) only wraps a multiple selection. It is never
// recorded by a command, and it is only ever moved: a drag or a key run leaves it where it went.
// Commands record its members where they are in the scene, so that an edit made through it stays
// undoable once it is dissolved.
class DrawSceneModule : public QObject
{
    Q_OBJECT
public:
    explicit DrawSceneModule(DrawScene *scene, QObject *parent = nullptr);
    ~DrawSceneModule() override;

    // Once each undo or redo has ended (over turns for many items), a selection group it emptied
    // leaves the canvas and the selection is told: what is shown is then what the scene holds.
    void setUndoStack(QUndoStack *stack);
    QUndoStack *undoStack() const { return m_stack; }
    DrawScene *scene() const { return m_scene; }

    // Selection edits.
    void deleteSelected();
    void groupSelected(bool keep);
    // As selecting the items, then groupSelected(false), without selecting each item on the way.
    void selectAndGather(const QList<QGraphicsItem *> &items);
    // What a rubber band let go over the canvas selects: the top-level shapes and groups that
    // meet the scene area as mode says, gathered as selectAndGather gathers them (none is selected
    // on its own on the way), added to the selection or in its place. The cost is the same as
    // selecting those items from the object list.
    void selectInArea(const QPainterPath &area, Qt::ItemSelectionMode mode, bool add);
    void ungroupSelected();
    // A dissolve of groups still under way (dissolveUnselected) ends first.
    void dissolveTemporaryGroups();
    void dissolveSelectedTemporaryGroups();
    // The temporary groups no longer selected dissolve: their handles go now, a large one's members
    // leave it over turns (an Ungroups work, input queued meanwhile), where they are drawn.
    void dissolveUnselected();
    void settleDissolving();
    void combineSelected();
    void splitSelected();
    void alignSelected(int code);
    void mirrorSelected(bool horizontal);
    void centreSelected();
    void setSelectedXY(double x, double y, bool useX, bool useY);
    void setSelectedWH(double width, double height);
    void setSelectedRotate(double angle);
    // The position bar's fields apply every keystroke: edits of one field in one typing session
    // are one undo step, until this ends the session.
    void finishFieldEdit() { ++m_fieldSession; }
    void copySelected();
    // Crops the bitmap by the cutter's outline and takes the cutter out of the scene, as one
    // undoable step. False, with nothing changed, when the crop cannot be made.
    bool cropImage(QGraphicsItem *image, QGraphicsItem *cutter);
    void paste(QGraphicsItem *group);

    // Single items; items outside every scene belong to their caller and change directly.
    void setItemXY(QGraphicsItem *item, double x, double y, bool useX, bool useY, double angle);
    void setItemWH(QGraphicsItem *item, double width, double height);
    QGraphicsItem *duplicate(QGraphicsItem *item) const;
    QGraphicsItem *offsetItem(QGraphicsItem *item, QGraphicsItem *previous, double distance, int corner,
                              int direction, double spacing);
    void setFillParams(QGraphicsItem *item, QList<fillParam> params);
    // change edits the shape's own record and regenerates it: one undoable step.
    void editShape(QGraphicsItem *item, const std::function<void()> &change);

    // Item arrays.
    s_arrayParam arrayParam(QGraphicsItem *item) const;
    void setArrayParam(QGraphicsItem *item, const s_arrayParam &param);
    QGraphicsView *createArrayEditor(QGraphicsItem *item);
    void deleteArrayEditor(QGraphicsItem *item);
    QList<QList<QGraphicsItem *>> arrayItems(QGraphicsItem *item);
    void setArrayCols(QGraphicsItem *item, int n);
    void setArrayRows(QGraphicsItem *item, int n);
    void setArrayColMargin(QGraphicsItem *item, double spacing);
    void setArrayRowMargin(QGraphicsItem *item, double spacing);
    void setArrayColOffset(QGraphicsItem *item, double offset);
    void setArrayRowOffset(QGraphicsItem *item, double offset);

    // A selection of many items joins its group over several turns of the event loop, slices of
    // at most this long; an edit, a key, a click, a job, a save or a read of the selection or the
    // top level meanwhile lets it finish first. Until then the group is not selected.
    static inline int gatherSliceMs = 10;
    static inline qsizetype slicedGatherFrom = 8000; // fewer are read and join in one go
    bool isGathering() const { return m_gathering != nullptr; }
    void settleGathering();

    // Shapes and user groups a selection edit works on: temporary groups opened.
    QList<QGraphicsItem *> selectionTargets() const;
    // Outline box of a shape or the member box of a group, in scene coordinates.
    static QRectF itemBox(const QGraphicsItem *item);
    // The box typed sizes refer to: itemBox, with all copies of a shape's array.
    static QRectF sizeBox(const QGraphicsItem *item);

signals:
    void selectionChanged();
    void arrayItemSelectd(QList<std::pair<int, int>> cells);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template<typename Change>
    void edit(const QString &text, const QList<QGraphicsItem *> &items, Change change, bool onlyMoves = false);
    void push(QUndoCommand *command);
    void pushStates(const QString &text, QList<ItemState> before, QList<ItemState> after, bool onlyMoves = false);
    // Pushes a command whose first redo (the push) makes it from steps, over turns when sliced;
    // when made, the scene is repainted (repaint) and the selection told.
    void pushMaking(ItemStateCommand *command, std::vector<ItemStateCommand::Step> steps, bool sliced, bool repaint);
    bool ownItem(const QGraphicsItem *item) const;
    void dissolve(QGraphicsItem *group);
    // dissolve in steps, for a caller that takes them over several turns; staying, when given,
    // tells the members still in the group between them, in their stacking order.
    std::vector<ItemStateCommand::Step> dissolving(QGraphicsItem *group, SceneStructure::Staying *staying = nullptr);
    void release(QGraphicsItem *group, const QList<QGraphicsItem *> &members);
    // What gathering reads of each item, read by the caller in one pass with its own checks:
    // the items' ranks in their order, and what selecting the group reads of them.
    struct GatherReading
    {
        std::vector<DrawScene::MemberRank> ranks;
        GraphicsItemGroup::MemberReading members;
    };
    struct Gathering;
    // later, when given: the members of a gathering of the whole level that can join over
    // several turns are left for them (later's group, members and reading are set).
    QGraphicsItem *gatherTemporary(const QList<QGraphicsItem *> &items, const GatherReading *read = nullptr,
                                   Gathering *later = nullptr);
    // selectAndGather in the general way, given what is selected.
    void gatherSelected(QList<QGraphicsItem *> selected, const QList<QGraphicsItem *> &items);
    // Reads the gathering's items until the deadline: true once all are read, or one is a
    // temporary group.
    static bool readWholeLevel(Gathering &g, const QDeadlineTimer &deadline);
    // The items to gather and their reading, as read: false when it is not the whole level after all.
    static bool pickWholeLevel(Gathering &g, QList<QGraphicsItem *> &picked, GatherReading &read);
    // Joins the gathering's next members until the deadline: true once all have joined.
    bool gatherSlice(const QDeadlineTimer &deadline);
    // One turn of the gathering: true once nothing is left but finishGathering (or nothing at all).
    bool gatherTurn(const QDeadlineTimer &deadline);
    // Selects the whole group and says so, unless the gathering ended in its last turn.
    void finishGathering();
    void endGathering();
    // selectAndGather of the whole top level, given what is selected: false when it is not that.
    bool gatherWholeLevel(const QList<QGraphicsItem *> &selected, const QList<QGraphicsItem *> &items);
    void pasteInTurns(const QList<QGraphicsItem *> &items, QGraphicsItem *group);
    struct Copying;
    void copyInTurns(const QList<QGraphicsItem *> &targets);
    bool copyTurn(const QDeadlineTimer &deadline);
    void settleCopying();
    void toClipboard(QClipboard *clipboard, ShapeMimeData *data);
    QPointF workCentre() const;
    void moveBy(const QList<QGraphicsItem *> &items, const QPointF &delta);
    void resizeAbout(const QList<QGraphicsItem *> &items, const QRectF &box, double sx, double sy);
    ArrayEditor *editorFor(QGraphicsItem *item, bool create);
    static void copyState(QGraphicsItem *from, QGraphicsItem *to);
    static void copyNames(QGraphicsItem *from, QGraphicsItem *to);

    void onItemMoved(QGraphicsItem *item, const QPointF &delta);
    void groupItems(const QList<QGraphicsItem *> &selected, bool keep);
    void onItemRotate(QGraphicsItem *item, double angle);
    void onMouseRelease();
    // Dissolves the selected temporary groups that hold no member any more; true when any was.
    bool dropEmptiedGroups();

    DrawScene *m_scene;
    QPointer<QUndoStack> m_stack;
    bool m_busy = false;          // our own changes: the scene's signals are not gestures
    int m_field = 0;              // the position bar field an edit comes from; 0 for none
    quint64 m_fieldSession = 0;
    QList<ItemState> *m_pressStates = nullptr;
    bool m_gestureDone = false;   // a gesture's command went in already
    bool m_keyRun = false;
    bool m_lastKeyReleaseAuto = false;
    const QObject *m_lastPasteData = nullptr;
    int m_pasteCount = 0;
    QHash<QGraphicsItem *, ArrayEditor *> m_editors;
    // Where the members of each temporary group stood in the stack before it gathered them: a
    // selection must not change the stacking (and marking) order.
    QHash<QGraphicsItem *, QList<ItemState>> m_gathered;
    // A temporary group that took the whole top level needs no more than its order, bottom first.
    QHash<QGraphicsItem *, QList<QGraphicsItem *>> m_gatheredLevel;
    std::unique_ptr<Gathering> m_gathering; // members still to join their group
    SlicedWork *m_gatherWork = nullptr; // its turns, fenced
    QList<ItemStateCommand *> m_making;  // edits made on their push, still under way
    std::unique_ptr<Copying> m_copying;  // a copy still being made
    SlicedWork *m_copyWork = nullptr;
    std::vector<ItemStateCommand::Step> m_dissolving; // a dissolve over turns, from m_dissolvedTo
    size_t m_dissolvedTo = 0;
    QList<QGraphicsItem *> m_dissolvingGroups;
    SlicedWork *m_dissolveWork = nullptr;
    QList<QGraphicsItem *> m_disposal; // copies the clipboard held, deleted over turns
    QTimer *m_disposeTimer = nullptr;
};
