/*
 * Drives shape editing the way a user does, through calls on the Gravcore facade and through mouse
 * and key events, and checks that edits can be undone and redone without loss. Before each test
 * row init() builds a fresh core, undo stack and fixture of five named items, and cleanup() takes
 * them down again. A typical test selects items, runs an edit, counts the commands on m_stack and
 * compares the written document or the scene positions before the edit, after it, and after undo
 * and redo. Selecting several items gathers them into a temporary group, so document() looks
 * through such groups and settledDocument() dissolves them first. The drawing tool in DrawTool and
 * the refill slice in GravcorePrivate are static state shared between tests, so tests that change
 * them put them back.
 */
#include "EventWait.h"
#include "TestEnvironment.h"

#include "Gravcore.h"
#include "drawEllipseObj/GraphicsBaseEllipseShape.h"
#include "drawLineObj/GraphicsLineItem.h"
#include "drawRectObj/GraphicsBaseRectShape.h"
#include "drawobj/GraphicsItemGroup.h"
#include "drawobj/SizeHandleRect.h"
#include "drawscene/DrawScene.h"
#include "drawtool/DrawTool.h"
#include "drawobj/SceneStructure.h"
#include "editing/ItemState.h"
#include "facade/GravcorePrivate.h"
#include "services/PoolWork.h"
#include "project/ProjectDocument.h"
#include "vector/GraphicsPLTShape.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QKeyEvent>
#include <QUndoStack>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

QPainterPath rectPath(const QRectF &r)
{
    QPainterPath p;
    p.addRect(r);
    return p;
}

// The new shape is in no scene yet, so it belongs to the caller until addItem() hands it to one.
// The path is in the shape's own coordinates and pos places that origin, which lets a path centred
// on (0,0) have its position as its centre.
GraphicsPLTShape *pathShape(int kind, const QPainterPath &path, const QPointF &pos)
{
    auto *shape = new GraphicsPLTShape(QString(), true, path);
    shape->setKind(kind);
    shape->setPos(pos);
    return shape;
}

// Switches on the first fill of a shape with the given line distance. The shape must already have
// one fill entry, as fills[0] is written without a check.
void hatch(GraphicsBaseShape *shape, float dist)
{
    // The list is a local copy, so the changed entry has to be handed back with setFillParams()
    // before genItemByParam() works from it.
    QList<fillParam> fills = shape->getFillParams();
    fills[0].enableFill = true;
    fills[0].dist = dist;
    shape->setFillParams(fills);
    shape->genItemByParam();
}

} // namespace

// Qt Test runs the private slots as tests and feeds each one from the slot of the same name ending
// in _data, where there is one. init() and cleanup() run around every row, not once per function,
// so no row sees the edits of the row before it.
class TestEditing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void undoRestoresTheWrittenDocument_data();
    void undoRestoresTheWrittenDocument();
    void editThroughAMovedSelectionUndoes_data();
    void editThroughAMovedSelectionUndoes();
    void tenMixedEditsUndoToTheStart();
    void alignMovesBoxesByTheReference_data();
    void alignMovesBoxesByTheReference();
    void dragIsOneStep();
    void handleResizeIsOneStep();
    void rotationHandleTurnsTheShapeInOneStep();
    void heldArrowKeyIsOneStep();
    void pointDragIsOneStep();
    void moveThroughTemporaryGroupUndoesAfterItIsGone();
    void userGroupSurvivesThePanelsGroupCall();
    void selectObjectsEndsAsSelectingAndGrouping_data();
    void selectObjectsEndsAsSelectingAndGrouping();
    void shownHandleIsSizedBeforeItsFirstPaint();
    void badInputMakesNoCommand_data();
    void badInputMakesNoCommand();
    void wrongSizedArrayTablesAreFitted();
    void arrayIsPlacedAndSizedAsAWhole_data();
    void arrayIsPlacedAndSizedAsAWhole();
    void itemOutsideTheSceneChangesWithoutCommand();
    void commandOfDeletedShapeBecomesObsolete();
    void writtenOrderFollowsStackingAfterDeletes();
    void fieldSizeIsClamped_data();
    void fieldSizeIsClamped();
    void everythingSelectedMovesByOneStep_data();
    void everythingSelectedMovesByOneStep();
    void undoOfAMoveKeepsTheLayerSetAfterIt_data();
    void undoOfAMoveKeepsTheLayerSetAfterIt();
    void rubberBandSelectsWhatItMeetsOnceLetGo_data();
    void rubberBandSelectsWhatItMeetsOnceLetGo();

private:
    // The writer's document of the scene as saved: temporary groups seen through.
    QByteArray document() const;
    // Not const like document(), because it clears the selection and dissolves temporary groups.
    // Calling it in the middle of a test therefore changes what the next edit would act on.
    QByteArray settledDocument();
    void select(const QList<QGraphicsItem *> &items);
    // The fixture's items a row names by letter: r, e, p, g and c.
    QList<QGraphicsItem *> named(const QString &letters) const;
    // Sends a left-button mouse event to the scene itself, passing by the view, so positions are
    // scene coordinates with no rounding to pixels.
    void send(QEvent::Type type, const QPointF &pos);
    void drag(const QPointF &from, const QPointF &to);
    // A rubber band dragged over the view from one scene point to another, as a hand drags it.
    void band(const QPointF &from, const QPointF &to, Qt::KeyboardModifiers modifiers);
    // Scene position of the centre of the handle with direction code dir, or a NaN point when the
    // item has no such handle.
    QPointF handleAt(QGraphicsItem *item, int dir) const;
    // Takes the fixture's shapes out of the scene and deletes them.
    void dropFixture();

    Gravcore *m_core = nullptr;
    QGraphicsView *m_view = nullptr;
    DrawScene *m_scene = nullptr;
    QUndoStack *m_stack = nullptr;
    // The fixture, set in init() and named by letter in named(). These are plain pointers that do
    // not notice a deletion: dropFixture() sets them to null, and a test that deletes an item some
    // other way must not use its pointer again.
    GraphicsBaseRectShape *m_rect = nullptr;
    GraphicsBaseEllipseShape *m_ellipse = nullptr;
    GraphicsPLTShape *m_polygon = nullptr;
    GraphicsItemGroup *m_group = nullptr;
    GraphicsPLTShape *m_combined = nullptr;
};

// Builds the state each row starts from: five top-level items spread around the work area's
// centre, nothing selected and no command on the stack.
void TestEditing::init()
{
    m_core = new Gravcore;
    // The stack is made here and only lent to the core, so the tests can count its commands and
    // cleanup() can choose when it dies.
    m_stack = new QUndoStack;
    m_core->setUndoStack(m_stack);
    m_view = m_core->CreateGraphicsView();
    m_scene = static_cast<DrawScene *>(m_view->scene());
    // The tool is static and outlives a core, so it is set again here in case an earlier test
    // stopped while another tool was active.
    DrawTool::c_drawShape = DrawShape::select;

    const QPointF c = m_scene->workAreaRect().center();
    m_rect = new GraphicsBaseRectShape(true);
    m_rect->setPos(c + QPointF(-4000, -3000));
    hatch(m_rect, 40);
    m_ellipse = new GraphicsBaseEllipseShape(true);
    m_ellipse->setPos(c + QPointF(3000, -2500));
    // The last point repeats the first, which closes the outline.
    QPainterPath triangle;
    triangle.addPolygon(QPolygonF({{0, 0}, {1200, 100}, {600, 900}, {0, 0}}));
    m_polygon = pathShape(7, triangle, c + QPointF(-3500, 2500));
    hatch(m_polygon, 60);
    auto *a = pathShape(14, rectPath({-300, -200, 600, 400}), c + QPointF(2000, 2000));
    auto *b = pathShape(14, rectPath({-150, -150, 300, 300}), c + QPointF(3000, 3200));
    // Two nested rectangles in one path give the item two separate outlines. That is what the
    // "split" row takes apart, whereas a single outline such as m_rect must refuse the split.
    QPainterPath ring = rectPath({-800, -800, 1600, 1600});
    ring.addRect(-300, -300, 600, 600);
    m_combined = pathShape(14, ring, c + QPointF(0, 4500));
    hatch(m_combined, 50);
    for (QGraphicsItem *item : QList<QGraphicsItem *>{m_rect, m_ellipse, m_polygon, a, b, m_combined})
        m_scene->addItem(item);
    // The group is made after the six shapes were added, so it stands last in the stacking order.
    // writtenOrderFollowsStackingAfterDeletes() relies on this when it expects m_group after
    // m_combined.
    m_group = m_scene->createGroup({a, b});
    // Marks this as a group the user made, in contrast to the temporary ones that gather a
    // selection. userGroupSurvivesThePanelsGroupCall() reads the mark back.
    m_group->setProperty("keep", true);
    // Tests count on starting with an empty selection, whatever making the group left selected.
    m_scene->clearSelection();
}

void TestEditing::cleanup()
{
    delete m_stack; // commands own the shapes they took out
    m_stack = nullptr;
    // Goes after the stack, so the commands are destroyed while the core they worked for still
    // exists.
    delete m_core;
    m_core = nullptr;
}

// Writes the scene without changing it, so a test can call it while a selection is up. With m_rect
// and m_ellipse in a temporary group, the group itself is skipped and the two are written as
// top-level items; m_group is written once and its members are left to it.
QByteArray TestEditing::document() const
{
    QList<QGraphicsItem *> items;
    // The order of the items is part of the document, so a test comparing two documents also
    // notices a change in stacking.
    const QList<QGraphicsItem *> all = ItemState::stackingOrder(m_scene);
    for (QGraphicsItem *item : all) {
        if (!ItemState::isShapeOrGroup(item) || ItemState::isTemporaryGroup(item))
            continue;
        // A shape counts as top level when it has no parent or when its parent is merely
        // temporary. A member of a user group fails both tests and is not listed a second time
        // beside its group.
        if (!item->parentItem() || ItemState::isTemporaryGroup(item->parentItem()))
            items.append(item);
    }
    ProjectDocument::Canvas canvas;
    canvas.sceneRect = m_scene->sceneRect();
    return ProjectDocument::write(items, canvas);
}

// Brings the scene to a comparable state, then writes it. Edits differ in whether they leave a
// temporary group behind, and gathering can affect what is written, so two documents are compared
// on equal terms only once such groups are gone.
QByteArray TestEditing::settledDocument()
{
    // Nothing selected: the panels' grouping call dissolves every temporary group.
    m_core->setSelected(nullptr, false);
    m_core->sceneItemToGroup(false);
    return document();
}

// Turns letters into items in the order the letters stand, so "rep" gives rectangle, ellipse,
// polygon. An empty string gives an empty list and an unknown letter gives a null entry. The data
// rows use letters because the items do not exist yet when the rows are built.
QList<QGraphicsItem *> TestEditing::named(const QString &letters) const
{
    const QHash<QChar, QGraphicsItem *> items{{'r', m_rect}, {'e', m_ellipse}, {'p', m_polygon},
                                              {'g', m_group}, {'c', m_combined}};
    QList<QGraphicsItem *> out;
    for (QChar ch : letters)
        out.append(items.value(ch));
    return out;
}

// Selects the items and, from two upwards, gathers them into a temporary group as the panels do,
// so that the next edit goes through that group. A single item stays selected on its own. The
// fixture tests call this between edits as well, and it must add no command of its own.
void TestEditing::select(const QList<QGraphicsItem *> &items)
{
    // value(0) gives null for an empty list, where first() would be out of range.
    m_core->setSelected(items.value(0), true);
    for (QGraphicsItem *item : items)
        item->setSelected(true);
    if (items.size() > 1)
        m_core->sceneItemToGroup(false);
}

void TestEditing::send(QEvent::Type type, const QPointF &pos)
{
    QGraphicsSceneMouseEvent event(type);
    // Qt's convention for mouse events: button() names the button that caused the event, so a move
    // has none, while buttons() tells what is held afterwards, so it is the release that has none.
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    event.setScenePos(pos);
    event.setScreenPos(pos.toPoint());
    // The press position is taken from the drawing tool's own static record, not from an argument,
    // so moves and the release agree with the press the scene handled last.
    event.setButtonDownScenePos(Qt::LeftButton, DrawTool::c_down);
    QCoreApplication::sendEvent(m_scene, &event);
}

// A full drag in scene coordinates: hover, press, four equal moves, release. For a way of
// (700,-300) the moves come at (175,-75), (350,-150), (525,-225) and (700,-300), so the last one
// has reached the goal before the release. Several moves matter, since the tests ask that they end
// as one undo step.
void TestEditing::drag(const QPointF &from, const QPointF &to)
{
    send(QEvent::GraphicsSceneMouseMove, from); // the pointer rests on the spot first, as a hand's does
    send(QEvent::GraphicsSceneMousePress, from);
    for (int i = 1; i <= 4; ++i)
        send(QEvent::GraphicsSceneMouseMove, from + (to - from) * i / 4.0);
    send(QEvent::GraphicsSceneMouseRelease, to);
}

// Unlike drag(), this goes through the viewport in pixels, because the rubber band belongs to the
// view and not to the scene. With from equal to to, all four moves stay on the spot and the result
// is a click.
void TestEditing::band(const QPointF &from, const QPointF &to, Qt::KeyboardModifiers modifiers)
{
    QWidget *port = m_view->viewport();
    // mapFromScene() rounds to whole pixels, so callers leave a margin around the items they want
    // to meet.
    const QPoint a = m_view->mapFromScene(from), b = m_view->mapFromScene(to);
    QTest::mousePress(port, Qt::LeftButton, modifiers, a);
    for (int i = 1; i <= 4; ++i) {
        const QPoint at = a + (b - a) * i / 4;
        // Built by hand because QTest::mouseMove() takes neither a held button nor modifiers, and
        // a band needs both to go on during the move.
        QMouseEvent move(QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(port, &move);
    }
    QTest::mouseRelease(port, Qt::LeftButton, modifiers, b);
}

// The item must be a GraphicsItem, since the result of the cast is used unchecked. The centre is
// mapped to the scene, so it holds for turned items and for members of a group too.
QPointF TestEditing::handleAt(QGraphicsItem *item, int dir) const
{
    auto *shape = dynamic_cast<GraphicsItem *>(item);
    for (SizeHandleRect *h : shape->handles()) {
        if (h->dir() == dir)
            return h->mapToScene(h->boundingRect().center());
    }
    // NaN instead of (0,0), as the origin is a valid scene point and a drag from there would hide
    // that the handle was missing.
    return QPointF(qQNaN(), qQNaN());
}

// Meant to be called before any edit, as commands on the stack would otherwise still refer to the
// deleted shapes. Each item is taken out of the scene before it is deleted.
void TestEditing::dropFixture()
{
    const QList<QGraphicsItem *> fixture{m_rect, m_ellipse, m_polygon, m_combined, m_group};
    for (QGraphicsItem *item : fixture) {
        m_scene->removeItem(item);
        delete item;
    }
    // With the pointers at null, a later named() gives null entries and not dangling ones.
    m_rect = nullptr;
    m_ellipse = nullptr;
    m_polygon = nullptr;
    m_combined = nullptr;
    m_group = nullptr;
}

using Edit = std::function<void(TestEditing *, Gravcore *)>;
// The ways undoOfAMoveKeepsTheLayerSetAfterIt() moves its selection. The rows carry them as int,
// so no metatype is needed for the enum.
enum Move { MoveByKey, MoveByDrag, MoveByFields, MoveToCentre };
// Lets an edit be stored in a QVariant, which is how QTest::addColumn() and QFETCH carry the cells
// of a row.
Q_DECLARE_METATYPE(Edit)

void TestEditing::undoRestoresTheWrittenDocument_data()
{
    // The rows must each make exactly one command and change the written document. An empty
    // selection means the edit is handed its item directly.
    QTest::addColumn<QString>("selection");
    QTest::addColumn<Edit>("edit");
    // Wraps an edit that needs nothing but the core. The others take the test object as well,
    // because Qt Test builds the rows before init() has run for them: a fixture pointer captured
    // here would be null or stale, while t->m_rect is read when the edit runs.
    const auto call = [](std::function<void(Gravcore *)> f) { return Edit([f](TestEditing *, Gravcore *c) { f(c); }); };
    QTest::newRow("delete one shape") << "r" << call([](Gravcore *c) { c->sceneItemDel(); });
    QTest::newRow("delete a multiple selection") << "reg" << call([](Gravcore *c) { c->sceneItemDel(); });
    QTest::newRow("group") << "rep" << call([](Gravcore *c) { c->sceneItemToGroup(true); });
    QTest::newRow("ungroup") << "g" << call([](Gravcore *c) { c->sceneItemUnGroup(); });
    QTest::newRow("combine") << "rpc" << call([](Gravcore *c) { c->sceneItemToComile(); });
    QTest::newRow("split") << "c" << call([](Gravcore *c) { c->sceneItemUnCombile(); });
    QTest::newRow("align top") << "rep" << call([](Gravcore *c) { c->setItemAlign(0); });
    QTest::newRow("distribute gaps") << "rep" << call([](Gravcore *c) { c->setItemAlign(7); });
    QTest::newRow("distribute centres") << "repc" << call([](Gravcore *c) { c->setItemAlign(10); });
    QTest::newRow("mirror one") << "p" << call([](Gravcore *c) { c->setHMirror(true); });
    QTest::newRow("mirror several") << "pgc" << call([](Gravcore *c) { c->setVMirror(true); });
    QTest::newRow("centre") << "eg" << call([](Gravcore *c) { c->setItemCenter(); });
    QTest::newRow("typed position") << "e" << call([](Gravcore *c) { c->setItemXY(12.5, -3, true, false); });
    QTest::newRow("typed position of a group") << "g" << call([](Gravcore *c) { c->setItemXY(0, 7, false, true); });
    // A side given as -1 keeps its size; arrayIsPlacedAndSizedAsAWhole() checks that the height
    // stays when only the width is given.
    QTest::newRow("typed size") << "r" << call([](Gravcore *c) { c->setItemWH(50, -1); });
    QTest::newRow("typed size of a selection") << "pgc" << call([](Gravcore *c) { c->setItemWH(80, 60); });
    QTest::newRow("typed angle") << "p" << call([](Gravcore *c) { c->setItemRotate(30); });
    QTest::newRow("item placed and turned") << "" << Edit([](TestEditing *t, Gravcore *c) {
        c->setItemXY(t->m_polygon, -20, 10, true, true, 45);
    });
    QTest::newRow("item resized") << "" << Edit([](TestEditing *t, Gravcore *c) { c->setItemWH(t->m_combined, 10, 20); });
    QTest::newRow("fill") << "" << Edit([](TestEditing *t, Gravcore *c) {
        fillParam f = fillParam::newShapeDefault();
        f.enableFill = true;
        f.dist = 25;
        f.angle = 45;
        c->setFillParams(t->m_ellipse, {f});
    });
    QTest::newRow("array") << "" << Edit([](TestEditing *t, Gravcore *c) {
        s_arrayParam p;
        p.cols = 3;
        p.rows = 2;
        p.colMargin = 30;
        p.rowMargin = 25;
        // The outer list has one entry per column and the inner one per row, here three columns of
        // two.
        p.xOffset = {{0, 1}, {0, 0}, {2, 0}};
        c->setItemArrayParam(t->m_rect, p);
    });
    // Copying must add no command, as the row allows one for both calls together. With two items
    // chosen, the first selected entry handed to the paste is their temporary group.
    QTest::newRow("paste") << "pg" << call([](Gravcore *c) {
        c->itemCopy();
        c->itemPaste(c->selectedItems().firstKey());
    });
}

// Runs one row through edit, undo, redo and undo, and compares the whole document at each stop.
// Comparing bytes covers whatever the writer records, such as places, fills, arrays, groups and
// order, without a check for each.
void TestEditing::undoRestoresTheWrittenDocument()
{
    QFETCH(QString, selection);
    QFETCH(Edit, edit);
    const QList<QGraphicsItem *> chosen = named(selection);
    // Documents are compared with the selection dissolved, as the edits leave temporary groups
    // behind or take them away.
    const QByteArray before = settledDocument();
    if (!chosen.isEmpty())
        select(chosen);
    // Counted after selecting, so that the comparison below is about the edit alone.
    const int count = m_stack->count();
    edit(this, m_core);
    QCOMPARE(m_stack->count(), count + 1);
    const QByteArray after = settledDocument();
    // Without this, an edit that did nothing would pass, since undoing nothing also restores the
    // document.
    QVERIFY(after != before);

    m_stack->undo();
    QCOMPARE(settledDocument(), before);
    m_stack->redo();
    QCOMPARE(settledDocument(), after);
    // The second undo shows that redo left the command with what it needs to go back once more.
    m_stack->undo();
    QCOMPARE(settledDocument(), before);
}

// The same edits with the same rule of one command each, run this time through a group that has
// moved.
void TestEditing::editThroughAMovedSelectionUndoes_data()
{
    undoRestoresTheWrittenDocument_data();
}

void TestEditing::editThroughAMovedSelectionUndoes()
{
    // A key run leaves the selection's group where it went. An edit through it must come undone
    // and redone to the same places in the scene, with the group still there or dissolved.
    QFETCH(QString, selection);
    QFETCH(Edit, edit);
    const QList<QGraphicsItem *> chosen = named(selection);
    // Each shape's place in the scene, its kept group and its own record in a file.
    using Placement = std::tuple<QTransform, QGraphicsItem *, QByteArray>;
    // Taken without dissolving the selection, which settledDocument() would do. The hash is keyed
    // by item pointer, so an undone deletion has to bring back the same object and not an equal
    // one.
    const auto placements = [this] {
        QHash<QGraphicsItem *, Placement> out;
        for (QGraphicsItem *item : ItemState::stackingOrder(m_scene)) {
            // Keeps the shapes and leaves out groups, handles and helper items. Groups show up as
            // the parent of their members instead.
            if (item->type() != GraphicsItem::Type)
                continue;
            QGraphicsItem *parent = item->parentItem();
            // A temporary parent counts as none, so the snapshots are equal whether the
            // selection's group is still there or has been dissolved. The scene transform still
            // shows a shape that was left in the wrong place when its group went.
            out.insert(item, {item->sceneTransform(), ItemState::isTemporaryGroup(parent) ? nullptr : parent,
                              ProjectDocument::write({item}, ProjectDocument::Canvas())});
        }
        return out;
    };
    if (!chosen.isEmpty())
        select(chosen);
    // One tap moves the selected group by a step, so the group's own position is no longer where
    // it was made. An edit that mixed up group and scene coordinates would show from here on.
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(m_scene, &key);
    }
    const QHash<QGraphicsItem *, Placement> before = placements();
    // Read after the tap, which may have put a command of its own on the stack.
    const int count = m_stack->count();
    edit(this, m_core);
    QCOMPARE(m_stack->count(), count + 1);
    const QHash<QGraphicsItem *, Placement> after = placements();
    QVERIFY(after != before);

    m_stack->undo();
    QCOMPARE(placements(), before);
    m_stack->redo();
    QCOMPARE(placements(), after);
    // Called for its side effect: it dissolves the temporary group. The shapes must stay where
    // they are, and the undo below must work without the group the edit was made through.
    settledDocument();
    QCOMPARE(placements(), after);
    m_stack->undo();
    QCOMPARE(placements(), before);
}

// Chains edits whose results feed the next one and runs the whole history back and forth. This
// catches a command that restores its own change but leaves the scene in a state the command below
// it cannot undo.
void TestEditing::tenMixedEditsUndoToTheStart()
{
    const QByteArray start = settledDocument();
    select({m_rect, m_ellipse});
    m_core->setItemAlign(2);
    m_core->setHMirror(true);
    m_core->sceneItemToGroup(true);
    m_core->setItemXY(-30, 0, true, false);
    select({m_polygon});
    m_core->setItemRotate(90);
    m_core->setItemWH(40, -1);
    select({m_group});
    m_core->sceneItemUnGroup();
    // No select() in between: deleting counts as a step only if ungrouping leaves the former
    // members selected. Centring after the split below relies on the same.
    m_core->sceneItemDel();
    select({m_combined});
    m_core->sceneItemUnCombile();
    m_core->setItemCenter();
    // Align, mirror, group, position, turn, size, ungroup, delete, split and centre. The select()
    // calls between them must not count.
    QCOMPARE(m_stack->count(), 10);
    const QByteArray end = settledDocument();
    while (m_stack->canUndo())
        m_stack->undo();
    QCOMPARE(settledDocument(), start);
    while (m_stack->canRedo())
        m_stack->redo();
    QCOMPARE(settledDocument(), end);
}

void TestEditing::alignMovesBoxesByTheReference_data()
{
    // A 400x400 at (1000,1000) is the largest, so the gathered group lists it first: the reference.
    // B 200x600 at (3000,2000), C 800x100 at (6000,1300). Expected centres of A, B, C.
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<QPointF>>("centres");
    // The reference's top edge is 1000 - 200 = 800. B is 600 high, so its centre goes to 800 + 300
    // = 1100, and C, 100 high, goes to 800 + 50 = 850. The x coordinates stay.
    QTest::newRow("top") << 0 << QList<QPointF>{{1000, 1000}, {3000, 1100}, {6000, 850}};
    // Bottom edge at 1200: B's centre goes to 1200 - 300 = 900 and C's to 1200 - 50 = 1150.
    QTest::newRow("bottom") << 1 << QList<QPointF>{{1000, 1000}, {3000, 900}, {6000, 1150}};
    QTest::newRow("left") << 2 << QList<QPointF>{{1000, 1000}, {900, 2000}, {1200, 1300}};
    QTest::newRow("right") << 3 << QList<QPointF>{{1000, 1000}, {1100, 2000}, {800, 1300}};
    QTest::newRow("horizontal centre") << 5 << QList<QPointF>{{1000, 1000}, {3000, 1000}, {6000, 1000}};
    QTest::newRow("vertical centre") << 6 << QList<QPointF>{{1000, 1000}, {1000, 2000}, {1000, 1300}};
    // The span 800..6400 holds 1400 of widths: two gaps of 2100.
    QTest::newRow("horizontal gaps") << 7 << QList<QPointF>{{1000, 1000}, {3400, 2000}, {6000, 1300}};
    // By centre A, C, B; the span 800..2300 holds 1100 of heights: gaps of 200.
    QTest::newRow("vertical gaps") << 8 << QList<QPointF>{{1000, 1000}, {3000, 2000}, {6000, 1450}};
    // Here the centres are spaced evenly and the sizes play no part: B goes halfway between 1000
    // and 6000, to 3500.
    QTest::newRow("horizontal centres") << 9 << QList<QPointF>{{1000, 1000}, {3500, 2000}, {6000, 1300}};
    // By height the order is A 1000, C 1300, B 2000. The outer two stay and C goes to the middle,
    // 1500.
    QTest::newRow("vertical centres") << 10 << QList<QPointF>{{1000, 1000}, {3000, 2000}, {6000, 1500}};
}

void TestEditing::alignMovesBoxesByTheReference()
{
    QFETCH(int, code);
    QFETCH(QList<QPointF>, centres);
    // Added to the positions and to the expected centres alike, so the table can keep small
    // numbers.
    const QPointF o(10000, 10000);
    // The rectangles are centred on their own origin, so scenePos() is the centre of the box and
    // can be compared with the table directly.
    const QList<QGraphicsItem *> shapes{pathShape(14, rectPath({-200, -200, 400, 400}), o + QPointF(1000, 1000)),
                                        pathShape(14, rectPath({-100, -300, 200, 600}), o + QPointF(3000, 2000)),
                                        pathShape(14, rectPath({-400, -50, 800, 100}), o + QPointF(6000, 1300))};
    for (QGraphicsItem *s : shapes)
        m_scene->addItem(s);
    select(shapes);
    QList<QPointF> start;
    for (QGraphicsItem *s : shapes)
        start.append(s->scenePos());
    const int count = m_stack->count();
    m_core->setItemAlign(code);
    QCOMPARE(m_stack->count(), count + 1);
    // Scene positions are read because the shapes are members of the temporary group at this
    // point, where pos() would be relative to the group.
    for (int i = 0; i < shapes.size(); ++i)
        QCOMPARE(shapes.at(i)->scenePos(), o + centres.at(i));
    m_stack->undo();
    for (int i = 0; i < shapes.size(); ++i)
        QCOMPARE(shapes.at(i)->scenePos(), start.at(i));
}

// The drag carries four moves that change the position, yet must leave a single command that goes
// back to the start and not to the move before the last.
void TestEditing::dragIsOneStep()
{
    select({m_ellipse});
    // document() and not settledDocument(), which would drop the selection the drag needs.
    const QByteArray before = document();
    const QPointF start = m_ellipse->scenePos();
    drag(start, start + QPointF(700, -300));
    QCOMPARE(m_stack->count(), 1);
    QCOMPARE(m_ellipse->scenePos(), start + QPointF(700, -300));
    m_stack->undo();
    QCOMPARE(document(), before);
}

// Resizes by the corner handle. The handle's place is asked from the shape, as it depends on the
// shape's box and the handle's own size.
void TestEditing::handleResizeIsOneStep()
{
    select({m_polygon});
    const QByteArray before = document();
    const double width = m_polygon->width();
    const QPointF at = handleAt(m_polygon, 5); // bottom right corner
    drag(at, at + QPointF(300, 200));
    QCOMPARE(m_stack->count(), 1);
    // A lower bound is enough here: the pointer went 300 to the right, and the test is about the
    // step count and the exact undo, not about how the handle translates the way into a width.
    QVERIFY(m_polygon->width() > width + 100);
    const QByteArray after = document();
    m_stack->undo();
    QCOMPARE(document(), before);
    m_stack->redo();
    QCOMPARE(document(), after);
}

void TestEditing::rotationHandleTurnsTheShapeInOneStep()
{
    select({m_rect});
    const QByteArray before = document();
    const QPointF centre = m_rect->scenePos();
    const QPointF at = handleAt(m_rect, 8);
    // Stops here when the shape has no rotation handle, before NaN coordinates reach the drag.
    QVERIFY(!qIsNaN(at.x()));
    // Ending at the handle's own distance from the centre makes the drag a turn on its circle. The
    // scene's y axis points down, so from the right of the centre to straight below it is +90
    // degrees.
    const double r = QLineF(centre, at).length();
    drag(at, centre + QPointF(0, r)); // a quarter turn
    QCOMPARE(m_stack->count(), 1);
    // A tolerance of one degree, as the angle comes from pointer positions. After the undo the
    // angle has to be exactly 0 again.
    QVERIFY2(qAbs(m_rect->getRotate() - 90) < 1, qPrintable(QString::number(m_rect->getRotate())));
    m_stack->undo();
    QCOMPARE(m_rect->getRotate(), 0.0);
    QCOMPARE(document(), before);
}

// Keyboards report a held key as pairs of release and press flagged as auto-repeat. The scene has
// to tell these from a real release, or the run would break into one step per repeat.
void TestEditing::heldArrowKeyIsOneStep()
{
    select({m_rect, m_polygon});
    const QByteArray before = document();
    const QPointF start = m_rect->scenePos();
    // Sent straight to the scene, so the test needs no focused window.
    const auto key = [this](QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, Qt::Key_Right, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(m_scene, &event);
    };
    // Held: a first press, then repeated release/press pairs, then the real release.
    key(QEvent::KeyPress, false);
    for (int i = 0; i < 4; ++i) {
        key(QEvent::KeyRelease, true);
        key(QEvent::KeyPress, true);
    }
    key(QEvent::KeyRelease, false);
    QCOMPARE(m_stack->count(), 1);
    // The first press and four repeats move by one unit each, which makes 5.
    QCOMPARE(m_rect->scenePos(), start + QPointF(5, 0));
    // A second tap is a step of its own.
    key(QEvent::KeyPress, false);
    key(QEvent::KeyRelease, false);
    QCOMPARE(m_stack->count(), 2);
    // One undo for the second tap, one for the held run.
    m_stack->undo();
    m_stack->undo();
    QCOMPARE(document(), before);
}

// Draws a line with the line tool, then drags its last point with the select tool. The point's
// move must be one command, apart from drawing the line.
void TestEditing::pointDragIsOneStep()
{
    // Made before the drawing starts, so the signal is not missed; it also delivers the new item,
    // which the test has no other pointer to.
    QSignalSpy added(m_core, &Gravcore::itemAdded);
    const QPointF c = m_scene->workAreaRect().center();
    DrawTool::c_drawShape = DrawShape::line;
    send(QEvent::GraphicsSceneMousePress, c);
    send(QEvent::GraphicsSceneMouseMove, c + QPointF(400, 0));
    send(QEvent::GraphicsSceneMouseRelease, c + QPointF(400, 0));
    // Back to selecting before the drag, which would otherwise draw a second line.
    DrawTool::c_drawShape = DrawShape::select;
    QCOMPARE(added.count(), 1);
    auto *line = dynamic_cast<GraphicsLineItem *>(added.first().first().value<QGraphicsItem *>());
    // The new line has to be selected already, since nothing here selects it before its point is
    // dragged.
    QVERIFY(line && line->isSelected());
    // Counted after the drawing, so a command for adding the line does not matter.
    const int count = m_stack->count();
    const QByteArray before = document();
    // points() are in the line's own coordinates and are mapped to the scene for both the drag and
    // the comparisons.
    const QPointF at = line->mapToScene(line->points().last());
    drag(at, c + QPointF(400, 300));
    QCOMPARE(m_stack->count(), count + 1);
    QCOMPARE(line->mapToScene(line->points().last()), c + QPointF(400, 300));
    const QByteArray after = document();
    m_stack->undo();
    QCOMPARE(line->mapToScene(line->points().last()), c + QPointF(400, 0));
    QCOMPARE(document(), before);
    m_stack->redo();
    QCOMPARE(document(), after);
}

// The drag is made through a temporary group, and its undo and redo have to work twice: with the
// group still there and after it has been dissolved. The command therefore cannot depend on the
// group being alive.
void TestEditing::moveThroughTemporaryGroupUndoesAfterItIsGone()
{
    select({m_rect, m_ellipse});
    // After selecting two items the first selected entry is the group that gathers them. The
    // pointer is good until selectedUnGroup() below, and the lambda using it is not called after
    // that.
    QGraphicsItem *temporary = m_core->selectedItems().firstKey();
    const QPointF rect = m_rect->scenePos();
    drag(m_rect->scenePos(), m_rect->scenePos() + QPointF(500, 500));
    QCOMPARE(m_stack->count(), 1);
    QCOMPARE(m_rect->scenePos(), rect + QPointF(500, 500));
    // The handles sit on the group's box wherever the members went.
    const auto handlesOnBox = [temporary] {
        auto *group = static_cast<GraphicsItemGroup *>(temporary);
        const QRectF box = group->boundingRect();
        for (SizeHandleRect *h : group->handles()) {
            // Codes 1 and 5 are the top left and bottom right corners. Two opposite corners fix
            // the box, and handle positions are in the group's coordinates, as its box is.
            if (h->dir() == 1 && h->pos() != box.topLeft())
                return false;
            if (h->dir() == 5 && h->pos() != box.bottomRight())
                return false;
        }
        return true;
    };
    QVERIFY(handlesOnBox());
    m_stack->undo();
    QVERIFY(handlesOnBox());
    m_stack->redo();
    QVERIFY(handlesOnBox());
    m_core->selectedUnGroup();
    // Shows that the group is really gone, so the undo that follows tests the harder case.
    QVERIFY(!m_rect->parentItem());
    m_stack->undo();
    QCOMPARE(m_rect->scenePos(), rect);
    m_stack->redo();
    QCOMPARE(m_rect->scenePos(), rect + QPointF(500, 500));
}

// The panels call sceneItemToGroup(false) after every selection change: it dissolved user groups.
void TestEditing::userGroupSurvivesThePanelsGroupCall()
{
    // m_group is the sole selected item here, so the call has nothing to gather and must leave the
    // group, its mark and the stack as they are.
    select({m_group});
    m_core->sceneItemToGroup(false);
    QCOMPARE(m_group->property("keep").toBool(), true);
    QCOMPARE(m_group->scene(), m_scene);
    QCOMPARE(m_stack->count(), 0);
    // Nothing selected: temporary groups go, user groups stay.
    select({m_rect, m_ellipse});
    // Clears the selection flags but leaves the temporary group standing; the call after it is
    // what dissolves it.
    m_scene->clearSelection();
    m_core->sceneItemToGroup(false);
    QVERIFY(!m_rect->parentItem());
    QCOMPARE(m_group->scene(), m_scene);
}

void TestEditing::selectObjectsEndsAsSelectingAndGrouping_data()
{
    // The group column is the argument handed to selectObjects(); the last row checks that two
    // shapes stay selected singly when it is false.
    QTest::addColumn<QString>("picked");
    QTest::addColumn<bool>("group");
    QTest::newRow("one shape") << "r" << false;
    QTest::newRow("two shapes") << "re" << true;
    QTest::newRow("shapes and a user group") << "repg" << true;
    QTest::newRow("two shapes, no grouping asked") << "re" << false;
}

// The object list's Ctrl+A: the facade's one call must leave the selection, the temporary group
// and the reports as selecting every object and grouping the selection do, but make no handles
// for shapes that end inside the group.
void TestEditing::selectObjectsEndsAsSelectingAndGrouping()
{
    QFETCH(QString, picked);
    QFETCH(bool, group);
    const QHash<QChar, QGraphicsItem *> byLetter{
        {'r', m_rect}, {'e', m_ellipse}, {'p', m_polygon}, {'g', m_group}};
    QList<QGraphicsItem *> items;
    for (QChar c : picked)
        items << byLetter.value(c);

    // What is compared between the two ways of selecting. It holds values and shape pointers, not
    // the temporary group's pointer, because the first group is dissolved before the second one is
    // made.
    struct Outcome
    {
        QSet<QGraphicsItem *> selectedShapes;  // temporary groups seen through
        int temporaryGroups = 0;
        int reports = 0;
        QRectF groupBox;
        QList<QPointF> handles;
    };
    // Takes the report count as an argument, so the snapshot keeps the number at that moment while
    // the counter runs on.
    const auto outcome = [this](int reports) {
        Outcome o;
        o.reports = reports;
        for (QGraphicsItem *item : m_scene->selectedItems()) {
            if (ItemState::isTemporaryGroup(item)) {
                ++o.temporaryGroups;
                o.groupBox = item->sceneBoundingRect();
                // Handles are children of the item they belong to, so the group's own are found
                // among its child items.
                for (QGraphicsItem *h : item->childItems())
                    if (dynamic_cast<SizeHandleRect *>(h))
                        o.handles << h->scenePos();
                for (QGraphicsItem *m : ItemState::members(item))
                    o.selectedShapes.insert(m);
            } else {
                o.selectedShapes.insert(item);
            }
        }
        return o;
    };
    // Handles of shapes and user groups; the fixture's shapes were never selected, so none of
    // theirs are made yet.
    const auto handleItems = [this] {
        // Counts the handles that exist, shown or hidden, except those of temporary groups. A
        // growing count means that a shape was selected on its own at some point, even if it no
        // longer is.
        int n = 0;
        for (QGraphicsItem *item : m_scene->items())
            if (dynamic_cast<SizeHandleRect *>(item) && !ItemState::isTemporaryGroup(item->parentItem()))
                ++n;
        return n;
    };
    int reports = 0;
    connect(m_core, &Gravcore::itemSelected, this, [&reports] { ++reports; });

    // Has to be read before selecting, as making handles is what the check below looks for.
    const int handlesBefore = handleItems();
    m_core->selectObjects(items, group);
    const Outcome got = outcome(reports);
    if (got.temporaryGroups == 0) {
        // A shape left selected on its own shows its handles.
        for (QGraphicsItem *item : m_scene->selectedItems())
            if (auto *shape = dynamic_cast<GraphicsItem *>(item))
                QVERIFY(shape->handles().first()->isVisible());
    } else {
        // Shapes that end inside the group must have got no handles on the way.
        QCOMPARE(handleItems(), handlesBefore);
    }

    // The reference road: each object selected, then the selection grouped.
    settledDocument();
    // Takes the first result apart so that the second way starts from nothing selected.
    m_scene->clearSelection();
    // Reset after the clean-up, whose own selection changes may be reported too.
    reports = 0;
    for (QGraphicsItem *item : std::as_const(items))
        item->setSelected(true);
    if (group)
        m_core->sceneItemToGroup(false);
    const Outcome expected = outcome(reports);
    QCOMPARE(got.temporaryGroups, expected.temporaryGroups);
    QCOMPARE(got.reports, expected.reports);
    QVERIFY(got.selectedShapes == expected.selectedShapes);
    // Guards against both ways being wrong alike: each letter picked must be there, with a user
    // group counting as one item.
    QCOMPARE(got.selectedShapes.size(), picked.size());
    QCOMPARE(got.groupBox, expected.groupBox);
    QCOMPARE(got.handles, expected.handles);
}

// Handles keep their size on screen, so their scale factor is the inverse of the view's zoom: at
// 0.25 it is 1 / 0.25 = 4. The view is never shown here, so the factor must have been set on
// selecting and not while painting.
void TestEditing::shownHandleIsSizedBeforeItsFirstPaint()
{
    m_view->resize(400, 300);
    m_view->setTransform(QTransform::fromScale(0.25, 0.25));
    auto *fresh = new GraphicsBaseRectShape(true);
    m_scene->addItem(fresh);
    fresh->setSelected(true);
    // Sized for the view's zoom already: a size change during the paint would repaint around it.
    const QList<SizeHandleRect *> &handles = fresh->handles();
    QVERIFY(handles.first()->isVisible());
    QCOMPARE(handles.first()->scaleFactor(), 4.0);
}

// Each row is a call the editing code must turn down: no command, no change to the document, and
// no crash on null or foreign items.
void TestEditing::badInputMakesNoCommand_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<Edit>("edit");
    const auto call = [](std::function<void(Gravcore *)> f) { return Edit([f](TestEditing *, Gravcore *c) { f(c); }); };
    const double nan = qQNaN();
    const double inf = qInf();
    QTest::newRow("delete, nothing selected") << "" << call([](Gravcore *c) { c->sceneItemDel(); });
    // The codes that align are 0 to 3 and 5 to 10, as the alignment table lists them. 4 is a hole
    // in that range, 11 and -1 lie just outside it.
    QTest::newRow("align code 4") << "rep" << call([](Gravcore *c) { c->setItemAlign(4); });
    QTest::newRow("align code 11") << "rep" << call([](Gravcore *c) { c->setItemAlign(11); });
    QTest::newRow("align code -1") << "rep" << call([](Gravcore *c) { c->setItemAlign(-1); });
    // A lone item is its own reference, so there is nothing to move.
    QTest::newRow("align one item") << "r" << call([](Gravcore *c) { c->setItemAlign(0); });
    QTest::newRow("mirror false") << "r" << call([](Gravcore *c) { c->setHMirror(false); });
    QTest::newRow("size NaN") << "r" << call([nan](Gravcore *c) { c->setItemWH(nan, 10); });
    QTest::newRow("size infinite") << "r" << call([inf](Gravcore *c) { c->setItemWH(10, inf); });
    QTest::newRow("size zero") << "r" << call([](Gravcore *c) { c->setItemWH(0, 10); });
    QTest::newRow("size negative") << "r" << call([](Gravcore *c) { c->setItemWH(-5, 10); });
    QTest::newRow("size kept both") << "r" << call([](Gravcore *c) { c->setItemWH(-1, -1); });
    QTest::newRow("position NaN") << "r" << call([nan](Gravcore *c) { c->setItemXY(nan, 0, true, false); });
    QTest::newRow("angle NaN") << "r" << call([nan](Gravcore *c) { c->setItemRotate(nan); });
    QTest::newRow("ungroup a shape") << "r" << call([](Gravcore *c) { c->sceneItemUnGroup(); });
    QTest::newRow("combine one shape") << "r" << call([](Gravcore *c) { c->sceneItemToComile(); });
    QTest::newRow("split a single outline") << "r" << call([](Gravcore *c) { c->sceneItemUnCombile(); });
    QTest::newRow("null item placed") << "" << call([](Gravcore *c) { c->setItemXY(nullptr, 1, 1, true, true, 0); });
    // A plain Qt item that is not one of the program's shapes; it lives on the stack and the core
    // must not keep it.
    QTest::newRow("foreign item sized") << "" << call([](Gravcore *c) {
        QGraphicsRectItem other(0, 0, 10, 10);
        c->setItemWH(&other, 5, 5);
    });
    QTest::newRow("item of another scene") << "" << call([](Gravcore *c) {
        // This scene owns the shape and deletes it when the lambda ends, so the core must not hold
        // on to the pointer.
        QGraphicsScene other;
        auto *shape = pathShape(14, rectPath({0, 0, 100, 100}), {});
        other.addItem(shape);
        c->setItemXY(shape, 1, 1, true, true, 0);
        QCOMPARE(shape->pos(), QPointF());
    });
    QTest::newRow("array of too many copies") << "" << Edit([](TestEditing *t, Gravcore *c) {
        s_arrayParam p;
        // 100000 x 100000 is 10^10 copies, more than a 32-bit int can hold, so a check on the
        // plain int product could overflow. The refused table must leave the shape with its single
        // column.
        p.cols = 100000;
        p.rows = 100000;
        c->setItemArrayParam(t->m_rect, p);
        QCOMPARE(t->m_rect->arrayCols(), 1);
    });
    QTest::newRow("array spacing NaN") << "" << Edit([nan](TestEditing *t, Gravcore *c) {
        s_arrayParam p;
        p.cols = 2;
        p.rows = 2;
        p.colMargin = nan;
        c->setItemArrayParam(t->m_rect, p);
    });
    QTest::newRow("paste of foreign data") << "" << call([](Gravcore *c) {
        auto *data = new QMimeData;
        data->setText(QStringLiteral("not shapes"));
        // The clipboard takes ownership of the data object.
        QGuiApplication::clipboard()->setMimeData(data);
        c->itemPaste(nullptr);
    });
    // Pasting has to go by what the clipboard holds now, not by a copy remembered from itemCopy().
    QTest::newRow("paste after the clipboard was emptied") << "r" << call([](Gravcore *c) {
        c->itemCopy();
        QGuiApplication::clipboard()->clear();
        c->itemPaste(nullptr);
    });
}

void TestEditing::badInputMakesNoCommand()
{
    QFETCH(QString, selection);
    QFETCH(Edit, edit);
    const QList<QGraphicsItem *> chosen = named(selection);
    if (!chosen.isEmpty())
        select(chosen);
    // Taken with the selection in place, since settledDocument() would dissolve the selection the
    // edit is meant to be tried on.
    const QByteArray before = document();
    edit(this, m_core);
    // Compared with 0 and not with an earlier count: selecting must not have made a command
    // either.
    QCOMPARE(m_stack->count(), 0);
    QCOMPARE(document(), before);
}

// Offset tables that do not match the array are cut or filled with zeros to one list per column
// and one number per row, and the edit still goes through.
void TestEditing::wrongSizedArrayTablesAreFitted()
{
    s_arrayParam p;
    p.cols = 2;
    p.rows = 2;
    p.colMargin = 20;
    // For 2 x 2, {1, 2, 3} loses its third number, {4} gets a 0 behind it and the third list is
    // dropped. yOffset is left empty and comes back as zeros.
    p.xOffset = {{1, 2, 3}, {4}, {5, 6}};
    // Announced before the call, as Qt Test matches messages while they arrive. It also makes the
    // message required: the test fails if it never comes.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("offset tables fitted to 2 x 2")));
    m_core->setItemArrayParam(m_rect, p);
    const s_arrayParam got = m_core->getItemArrayParam(m_rect);
    QCOMPARE(got.xOffset, (QList<QList<double>>{{1, 2}, {4, 0}}));
    QCOMPARE(got.yOffset, (QList<QList<double>>{{0, 0}, {0, 0}}));
}

void TestEditing::arrayIsPlacedAndSizedAsAWhole_data()
{
    // Empty offset tables stand for a plain grid. The second row pushes copies to the left of and
    // above the first one, so the box of the whole array no longer starts at the first copy.
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<QList<double>>>("xOffset");
    QTest::addColumn<QList<QList<double>>>("yOffset");
    QTest::newRow("rectangle, plain grid") << "r" << 0 << QList<QList<double>>() << QList<QList<double>>();
    QTest::newRow("triangle, copies offset before the first, right to left")
        << "p" << 1 << QList<QList<double>>{{-30, 0}, {0, 0}, {0, 4}} << QList<QList<double>>{{0, -12}, {0, 0}, {0, 0}};
}

// Position and size typed for an array mean the box around its copies, not the first copy. Each
// edit is checked against the drawn copies and against what getItemPropety() reports.
void TestEditing::arrayIsPlacedAndSizedAsAWhole()
{
    QFETCH(QString, shape);
    QFETCH(int, mode);
    QFETCH(QList<QList<double>>, xOffset);
    QFETCH(QList<QList<double>>, yOffset);
    // Holds for the letters used in the rows, r and p, which are shapes; a group must not be named
    // here.
    auto *item = static_cast<GraphicsBaseShape *>(named(shape).first());
    s_arrayParam p;
    p.cols = 3;
    p.rows = 2;
    p.colMargin = 40;
    p.rowMargin = 30;
    p.mode = mode;
    p.xOffset = xOffset;
    p.yOffset = yOffset;
    m_core->setItemArrayParam(item, p);
    // Drops the command that made the array, so the count of 3 below covers the edits alone and
    // undoing ends at the array, not at the single shape.
    m_stack->clear();
    // The copies as drawn, in millimetres from the work area's centre.
    const QPointF centre = m_scene->workAreaRect().center();
    // Measures the copies as drawn, in the unit the fields use. The scene has 50 units to the
    // millimetre, as the 150 mm field giving 7500 in fieldSizeIsClamped_data() shows.
    const auto drawn = [&] {
        const QRectF box = item->mapRectToScene(item->arrayPath().boundingRect());
        return QRectF((box.topLeft() - centre) / 50, box.size() / 50);
    };
    // x and y are compared with the centre of the box. The tolerance of 0.02 mm is one scene unit.
    const auto shows = [&](const QRectF &box) {
        const s_itemPropety r = m_core->getItemPropety(item);
        return qAbs(r.x - box.center().x()) < 0.02 && qAbs(r.y - box.center().y()) < 0.02
            && qAbs(r.width - box.width()) < 0.02 && qAbs(r.height - box.height()) < 0.02;
    };
    const QRectF start = drawn();
    // Three columns have two pitches of 40 between them and two rows have one of 30, so the box
    // must be larger than 80 by 30. This fails if the measured path held just one copy.
    QVERIFY2(start.width() > 80 && start.height() > 30, "the copies spread over the pitches");
    QVERIFY(shows(start));

    m_core->setItemWH(item, 2 * start.width(), -1);
    QRectF now = drawn();
    QVERIFY(qAbs(now.width() - 2 * start.width()) < 0.02);
    QVERIFY(qAbs(now.height() - start.height()) < 0.02);
    QVERIFY(qAbs(now.center().x() - start.center().x()) < 0.02);
    QVERIFY(shows(now));
    // The width was doubled, so the column pitch goes from 40 to 80.
    QCOMPARE(m_core->getItemArrayParam(item).colMargin, 80.0); // the pitch grew with the copies

    m_core->setItemXY(item, 10, -5, true, true, item->getRotate());
    QVERIFY(qAbs(drawn().center().x() - 10) < 0.02 && qAbs(drawn().center().y() + 5) < 0.02);
    m_core->setItemXY(item, -20, 15, true, true, 90); // turned, then placed: the copies turn with it
    now = drawn();
    QVERIFY(qAbs(now.center().x() + 20) < 0.02 && qAbs(now.center().y() - 15) < 0.02);
    QVERIFY(qAbs(m_core->getItemPropety(item).x + 20) < 0.02 && qAbs(m_core->getItemPropety(item).y - 15) < 0.02);

    // One command each for the size, the position and the position with the turn.
    QCOMPARE(m_stack->count(), 3);
    while (m_stack->canUndo())
        m_stack->undo();
    QVERIFY(qAbs(drawn().left() - start.left()) < 0.02 && qAbs(drawn().width() - start.width()) < 0.02);
    QVERIFY(shows(start));
}

// Shapes the core builds without a scene can be edited through the same calls. They change
// directly, and no command is made, since the stack covers the scene.
void TestEditing::itemOutsideTheSceneChangesWithoutCommand()
{
    QGraphicsItem *own = m_core->addScenePathItem(rectPath({0, 0, 500, 500}), false);
    // Without a scene nothing else owns the item, so the test deletes it and its copy at the end.
    QVERIFY(own && !own->scene());
    m_core->setItemXY(own, 10, -10, true, true, 30);
    const QPointF centre = m_scene->workAreaRect().center();
    // 10 mm at 50 units each is 500, counted from the work area's centre even though the item is
    // not in the scene.
    QCOMPARE(own->pos(), centre + QPointF(500, -500));
    m_core->setItemWH(own, 20, 20);
    // 20 mm is 1000 units. The width is unaffected by the 30 degrees the item was turned by
    // before, and rounding absorbs the arithmetic of scaling.
    QCOMPARE(qRound(static_cast<GraphicsItem *>(own)->width()), 1000);
    QCOMPARE(m_stack->count(), 0);
    QGraphicsItem *copy = m_core->itemCopy(own);
    QVERIFY(copy && copy != own && !copy->scene());
    QCOMPARE(copy->pos(), own->pos());
    delete copy;
    delete own;
}

void TestEditing::commandOfDeletedShapeBecomesObsolete()
{
    select({m_ellipse});
    m_core->setItemXY(5, 5, true, true);
    QCOMPARE(m_stack->count(), 1);
    // Deleted while its command is still on the stack. m_ellipse dangles from here on and must not
    // be used.
    delete m_ellipse; // as a project load would
    m_stack->undo();   // must not touch the deleted shape
    // QUndoStack drops a command that marks itself obsolete during undo, so the stack ends empty
    // and not merely at index 0.
    QCOMPARE(m_stack->count(), 0);
}

// Once an item had left the unindexed scene, projects were written in memory-address order.
void TestEditing::writtenOrderFollowsStackingAfterDeletes()
{
    // Deleting and undoing takes the ellipse out of the scene and puts it back, and it must return
    // to its old place between rectangle and polygon, not to the top.
    select({m_ellipse});
    m_core->sceneItemDel();
    m_stack->undo();
    const QList<QGraphicsItem *> written = ProjectDocument::itemsToWrite(m_scene, {});
    // The order the items were added in init(), with the group last as it was made last.
    const QList<QGraphicsItem *> expected{m_rect, m_ellipse, m_polygon, m_combined, m_group};
    QCOMPARE(written, expected);
    QList<QGraphicsItem *> listed;
    // The object list must show the same order as the file. Each entry is a map holding one item,
    // read by its first key.
    for (const auto &entry : m_core->allGraphicsItems())
        listed.append(entry.firstKey());
    QCOMPARE(listed, expected);
}

void TestEditing::fieldSizeIsClamped_data()
{
    QTest::addColumn<QVariant>("field");
    QTest::addColumn<int>("width"); // scene units
    QTest::addColumn<bool>("logged");
    // The field is in millimetres and the result in scene units, 50 to one: 150 x 50 = 7500, and
    // the limit of 1000 mm gives 50000. The fallback of 5500 is 110 mm.
    QTest::newRow("ordinary") << QVariant(150.0) << 7500 << false;
    QTest::newRow("a stored 1e9") << QVariant(1e9) << 50000 << true;
    QTest::newRow("just over") << QVariant(1000.5) << 50000 << true;
    QTest::newRow("zero means the default") << QVariant(0) << 5500 << false;
    QTest::newRow("not a number") << QVariant(QStringLiteral("x")) << 5500 << false;
}

// A board or stored "$130" of 1e9 overflowed the work-area width.
void TestEditing::fieldSizeIsClamped()
{
    QFETCH(QVariant, field);
    QFETCH(int, width);
    QFETCH(bool, logged);
    // Announced for the clamped rows only, because an expected message that does not arrive fails
    // the test.
    if (logged)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("held to 1000 mm")));
    m_core->setGlobaDevParam({{QStringLiteral("$130"), field}});
    QCOMPARE(m_scene->workAreaRect().width(), double(width));
    // The work area must not begin left of the scene's origin, whatever its width.
    QVERIFY(m_scene->workAreaRect().left() >= 0);
}

void TestEditing::everythingSelectedMovesByOneStep_data()
{
    // The step is in scene units: one tap of an arrow key moves by 1.
    QTest::addColumn<int>("key");
    QTest::addColumn<QPointF>("step");
    QTest::addColumn<bool>("onlySquares"); // all of one size: the group keeps the document's order
    QTest::addColumn<bool>("cleared");     // as an opened project leaves it: no helper item below the shapes
    QTest::addColumn<int>("turnEvery");    // every n-th square turned (0: none)
    QTest::addColumn<bool>("topFirst");    // the rows handed over top first, as the list shows them
    QTest::addColumn<bool>("many");        // enough for the pool to share the reads of the squares
    QTest::newRow("right, squares and the fixture") << int(Qt::Key_Right) << QPointF(1, 0) << false << false << 0 << true << false;
    QTest::newRow("left, squares only") << int(Qt::Key_Left) << QPointF(-1, 0) << true << false << 0 << true << false;
    QTest::newRow("up, squares and the fixture") << int(Qt::Key_Up) << QPointF(0, -1) << false << false << 0 << true << false;
    QTest::newRow("down, squares only") << int(Qt::Key_Down) << QPointF(0, 1) << true << false << 0 << true << false;
    QTest::newRow("right, squares only, opened") << int(Qt::Key_Right) << QPointF(1, 0) << true << true << 0 << true << false;
    QTest::newRow("down, squares and the fixture, opened") << int(Qt::Key_Down) << QPointF(0, 1) << false << true << 0 << true << false;
    QTest::newRow("left, some squares turned, opened") << int(Qt::Key_Left) << QPointF(-1, 0) << true << true << 7 << true << false;
    QTest::newRow("up, squares only, opened, bottom first") << int(Qt::Key_Up) << QPointF(0, -1) << true << true << 0 << false << false;
    QTest::newRow("right, squares and the fixture, bottom first") << int(Qt::Key_Right) << QPointF(1, 0) << false << false << 0 << false << false;
    QTest::newRow("right, many squares only, opened") << int(Qt::Key_Right) << QPointF(1, 0) << true << true << 0 << true << true;
    QTest::newRow("left, many squares and the fixture, some turned") << int(Qt::Key_Left) << QPointF(-1, 0) << false << false << 7 << true << true;
}

// Ctrl+A in the object list on a large drawing, then an arrow key: every shape moves by exactly
// one step as one undo step, and the drawing keeps its order throughout (a save while everything
// was selected wrote shapes of one size in a scrambled order).
void TestEditing::everythingSelectedMovesByOneStep()
{
    QFETCH(int, key);
    QFETCH(QPointF, step);
    QFETCH(bool, onlySquares);
    QFETCH(bool, cleared);
    QFETCH(int, turnEvery);
    QFETCH(bool, topFirst);
    QFETCH(bool, many);
    // The fixture is taken out before clear(), which deletes whatever is still in the scene, and
    // then added again in its stacking order.
    if (cleared) {
        // Opening a project empties the canvas, its own helper items included; the fixture
        // comes back on top of nothing.
        const QList<QGraphicsItem *> fixture{m_rect, m_ellipse, m_polygon, m_combined, m_group};
        for (QGraphicsItem *item : fixture)
            m_scene->removeItem(item);
        m_scene->clear();
        for (QGraphicsItem *item : fixture)
            m_scene->addItem(item);
    }
    if (onlySquares)
        dropFixture();
    // Overlapping squares, enough to be gathered the way large selections are.
    const int count = many ? int(PoolWork::kItemReadChunk) * 3 + 7 : int(DrawScene::kBulkGather) * 3;
    const QPointF origin = m_scene->workAreaRect().center();
    for (int i = 0; i < count; ++i) {
        // Rows of 60 at a pitch of 30, so squares 100 wide overlap their neighbours and their
        // stacking matters. Square 61, for example, lies at (30,30).
        auto *square = pathShape(14, rectPath({0, 0, 100, 100}), origin + QPointF(i % 60 * 30, i / 60 * 30));
        hatch(square, 10);
        if (turnEvery && i % turnEvery == 0)
            square->setRotation(30);
        m_scene->addItem(square);
    }
    const QList<QGraphicsItem *> all = ProjectDocument::itemsToWrite(m_scene, {});
    QHash<QGraphicsItem *, QPointF> start;
    for (QGraphicsItem *item : all)
        start.insert(item, item->scenePos());
    const QByteArray before = document();
    // Compares each top-level item with its own start, so one item left behind or moved twice
    // fails the check, which the group's box alone might not show.
    const auto movedBy = [&](const QPointF &d) {
        for (QGraphicsItem *item : all)
            if (item->scenePos() != start.value(item) + d)
                return false;
        return true;
    };

    // The list hands over its rows in its own order, not necessarily the drawing's.
    QList<QGraphicsItem *> rows = all;
    // The same items from the top down. The group must come out right for either order of the
    // rows.
    if (topFirst)
        std::reverse(rows.begin(), rows.end());
    m_core->selectObjects(rows, true);
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    QCOMPARE(selected.size(), 1);
    QVERIFY(ItemState::isTemporaryGroup(selected.first()));
    // Nothing was lost or taken twice while gathering: the group has as many members as the file
    // has top-level items.
    QCOMPARE(ItemState::members(selected.first()).size(), all.size());
    // The panels' listings of the members, in the group's order.
    QCOMPARE(m_core->getGroupItems(selected.first()), ItemState::members(selected.first()));
    QList<int> leafKinds;
    // Goes down into user groups, so the kinds are listed per shape in the group's order. It is a
    // std::function because a plain lambda cannot call itself by name.
    const std::function<void(QGraphicsItem *)> walk = [&](QGraphicsItem *item) {
        if (item->type() == GraphicsItemGroup::Type) {
            for (QGraphicsItem *member : ItemState::members(item))
                walk(member);
        } else if (auto *shape = dynamic_cast<GraphicsBaseShape *>(item)) {
            leafKinds << shape->kind();
        }
    };
    walk(selected.first());
    QCOMPARE(m_core->getGroupSingleKinds(selected.first()), leafKinds);
    // Gathering alone must not move a shape, although each one gets a new parent.
    QVERIFY(movedBy(QPointF()));
    // Checked for squares only: with the fixture's larger shapes in the selection, the group
    // orders its members by size and the document may differ until it is dissolved.
    if (onlySquares)
        QCOMPARE(document(), before); // what a save while everything is selected writes

    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(m_scene, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(m_scene, &release);
    QCOMPARE(m_stack->count(), 1);
    QVERIFY(movedBy(step));
    const QRectF box = m_scene->selectedItems().first()->sceneBoundingRect();
    QVERIFY(box.isValid());
    // The box the group kept through the move is the one its members give.
    auto *group = static_cast<GraphicsItemGroup *>(m_scene->selectedItems().first());
    // The move shifts the stored box instead of measuring the members again. Invalidating it
    // forces a new measurement, and the two must agree.
    const QRectF kept = group->boundingRect();
    group->invalidateBox();
    QCOMPARE(kept, group->boundingRect());
    {
        // And the one measured on this thread alone.
        QThreadPool *pool = QThreadPool::globalInstance();
        const int threads = pool->maxThreadCount();
        // One thread rules out the shared reading, so the parallel measurement is compared with
        // the plain one. The pool is the application's global one, so the old count is put back.
        pool->setMaxThreadCount(1);
        group->invalidateBox();
        QCOMPARE(group->boundingRect(), kept);
        pool->setMaxThreadCount(threads);
    }

    m_stack->undo();
    QVERIFY(movedBy(QPointF()));
    m_stack->redo();
    QVERIFY(movedBy(step));
    m_stack->undo();
    // settledDocument() dissolves the group, so the checks and the redo below run with the shapes
    // as top-level items again.
    QCOMPARE(settledDocument(), before);
    QVERIFY(movedBy(QPointF()));
    m_stack->redo();
    QVERIFY(movedBy(step));
}

void TestEditing::undoOfAMoveKeepsTheLayerSetAfterIt_data()
{
    QTest::addColumn<int>("move");    // how the selection is moved
    QTest::addColumn<bool>("sliced"); // the refill over turns of the event loop, or at once
    QTest::newRow("arrow key, refill at once") << int(MoveByKey) << false;
    QTest::newRow("arrow key, refill over turns") << int(MoveByKey) << true;
    QTest::newRow("drag, refill at once") << int(MoveByDrag) << false;
    QTest::newRow("drag, refill over turns") << int(MoveByDrag) << true;
    QTest::newRow("position fields, refill at once") << int(MoveByFields) << false;
    QTest::newRow("position fields, refill over turns") << int(MoveByFields) << true;
    // There is no row with the refill over turns for centring.
    QTest::newRow("centred, refill at once") << int(MoveToCentre) << false;
}

// A large selection moved, then a layer set on it (speed and fill), then the move undone: every
// shape goes back where it stood and keeps its new speed and fill.
void TestEditing::undoOfAMoveKeepsTheLayerSetAfterIt()
{
    QFETCH(int, move);
    QFETCH(bool, sliced);
    // The slice is static and read by the core: at 0 ms the refill gives way to the event loop
    // after each piece of work, at 1000000 ms it finishes in one go.
    const int sliceMs = std::exchange(GravcorePrivate::refillSliceMs, sliced ? 0 : 1000000);
    // Put back by a guard, because a failing check returns from the middle of the test and the
    // next row would inherit the slice.
    const auto restore = qScopeGuard([sliceMs] { GravcorePrivate::refillSliceMs = sliceMs; });
    QThreadPool *pool = QThreadPool::globalInstance();
    // Gives the pool at least four threads even on a small machine, so that work is shared there
    // too.
    pool->setMaxThreadCount(std::max(4, pool->maxThreadCount()));
    dropFixture();
    const QPointF origin = m_scene->workAreaRect().center();
    QList<GraphicsBaseShape *> all;
    const int perRow = 80;
    for (int i = 0; i < 6400; ++i) {
        // 80 rows of 80 around the centre: the first square is at -40 x 31.7 = -1268 on both axes.
        // The pitch is not a whole number, so positions have fractions to restore.
        auto *square = pathShape(14, rectPath({0, 0, 100, 100}), origin + QPointF((i % perRow - perRow / 2) * 31.7, (i / perRow - perRow / 2) * 31.7));
        hatch(square, 10);
        m_scene->addItem(square);
        all.append(square);
    }
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("squares.pty"));
        // Saving and opening finish later and report by signal. Each spy is made before its call,
        // so a signal that comes quickly is not missed.
        QSignalSpy saved(m_core, &Gravcore::projectSaved);
        QVERIFY(m_core->saveProject(path, {}));
        QVERIFY(saved.wait(60000));
        QSignalSpy opened(m_core, &Gravcore::projectOpened);
        QVERIFY(m_core->openProject(path));
        QVERIFY(opened.wait(60000));
        QVERIFY(opened.first().first().toBool());
        // Opening replaced the shapes, so the old pointers must go; the list is filled again from
        // the scene in the order of the file.
        all.clear();
        for (QGraphicsItem *item : ProjectDocument::itemsToWrite(m_scene, {}))
            all.append(dynamic_cast<GraphicsBaseShape *>(item));
        QCOMPARE(all.size(), 6400);
    }
    // Squares 2000 to 4999, so unselected shapes lie both below and above the selection in the
    // stacking order.
    QList<GraphicsBaseShape *> squares = all.mid(2000, 3000);
    fillParam dense = fillParam::newShapeDefault();
    dense.enableFill = true;
    dense.dist = 5;
    dense.angle = 45;
    // Six rounds on the same shapes, each with its own speed (500 to 505) and fill distance (4 to
    // 5.25). A value left from the round before is therefore recognised as wrong.
    for (int round = 0; round < 6; ++round) {
        const double speed = 500 + round;
        m_core->selectObjects(QList<QGraphicsItem *>(squares.cbegin(), squares.cend()), true);
        QCOMPARE(m_scene->selectedItems().size(), 1);
        QGraphicsItem *group = m_scene->selectedItems().first();
        QHash<QGraphicsItem *, QPointF> start;
        for (GraphicsBaseShape *square : std::as_const(squares))
            start.insert(square, square->scenePos());
        if (move == MoveByKey) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            QCoreApplication::sendEvent(m_scene, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
            QCoreApplication::sendEvent(m_scene, &release);
        } else if (move == MoveByDrag) {
            // Grabs the selection on one of its members, away from the group's handles.
            const QPointF at = squares.at(61)->sceneBoundingRect().center();
            drag(at, at + QPointF(40, 30));
        } else if (move == MoveByFields) {
            m_core->setItemXY(-3 - round, 2 + round, true, true);
            // Ends the run of field edits, so the typed position stands as a finished step before
            // the layer is set.
            m_core->finishFieldEdit();
        } else {
            m_core->setItemCenter();
        }
        // Each round ends with its move undone, so the next move is the first command again and
        // cuts off the old one.
        QCOMPARE(m_stack->index(), 1);
        QVERIFY(squares.first()->scenePos() != start.value(squares.first()));
        dense.dist = 4 + round * 0.25;
        // Sets speed and fill on the members without adding a command; the undo that follows must
        // take back the move and not this.
        m_core->setLayerOf(m_core->getGroupItems(group), [speed](MARK_PARAM &p) { p.speed = speed; }, dense, 1);
        // In the sliced rows the refill is still under way here, so the undo arrives in the middle
        // of it. Otherwise it has already finished.
        QCOMPARE(SceneStructure::writing(), sliced);
        m_stack->undo();
        QStringList wrong;
        // Faults are collected instead of stopping at the first, so the message shows a sample of
        // up to five and the round they came from.
        for (qsizetype i = 0; i < squares.size(); ++i) {
            GraphicsBaseShape *square = squares.at(i);
            if (square->scenePos() != start.value(square))
                wrong << QStringLiteral("%1 not back").arg(i);
            if (square->getBaseParam().speed != speed || square->getFillParams().first().dist != dense.dist)
                wrong << QStringLiteral("%1 speed %2 fill %3").arg(i).arg(square->getBaseParam().speed)
                             .arg(square->getFillParams().first().dist);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("round %1: ").arg(round) + wrong.mid(0, 5).join(", ")));
        m_core->setSelected(nullptr, false);
        m_core->sceneItemToGroup(false);
    }
}

VARNEX_TEST_MAIN(TestEditing)
// A rubber band selects what it meets once it is let go, as the object list selects: several
// items gathered into one selection group, none of them selected on its own (no handles made for
// them); a band that meets nothing or a click leaves nothing selected.
void TestEditing::rubberBandSelectsWhatItMeetsOnceLetGo_data()
{
    // Letters as in named(); "-" in the first column stands for a click, and an empty string for a
    // band over an empty spot.
    QTest::addColumn<QString>("met");      // the items the band is drawn around
    QTest::addColumn<QString>("before");   // selected before the band
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QString>("selected"); // what ends selected
    QTest::newRow("everything") << "repgc" << "" << false << "repgc";
    QTest::newRow("one shape") << "r" << "" << false << "r";
    QTest::newRow("a user group") << "g" << "" << false << "g";
    QTest::newRow("two, replacing the selection") << "rp" << "e" << false << "rp";
    QTest::newRow("Ctrl, nothing selected") << "rp" << "" << true << "rp";
    QTest::newRow("nothing met") << "" << "e" << false << "";
    QTest::newRow("a click") << "-" << "e" << false << "";
}

void TestEditing::rubberBandSelectsWhatItMeetsOnceLetGo()
{
    QFETCH(QString, met);
    QFETCH(QString, before);
    QFETCH(bool, ctrl);
    QFETCH(QString, selected);
    m_view->resize(900, 700);
    if (!before.isEmpty())
        select(named(before));
    // Counts handles of shapes and groups alike, shown or hidden.
    const auto handles = [this] {
        const QList<QGraphicsItem *> all = m_scene->items();
        return std::count_if(all.cbegin(), all.cend(), [](QGraphicsItem *i) { return i->type() == SizeHandleRect::Type; });
    };
    // The selection made beforehand may have handles of its own, so the limit below is relative to
    // this count.
    const qsizetype handlesBefore = handles();
    QRectF box;
    // The click's "-" is no item's letter and would give a null entry, so it is turned into an
    // empty list.
    for (QGraphicsItem *item : named(met == QLatin1String("-") ? QString() : met))
        box |= item->sceneBoundingRect();
    const QPointF corner = m_scene->workAreaRect().center() + QPointF(-7000, -7000); // no item there
    if (met == QLatin1String("-"))
        band(corner, corner, Qt::NoModifier);
    else if (met.isEmpty())
        band(corner, corner + QPointF(500, 500), Qt::NoModifier);
    else
        band(box.topLeft() - QPointF(20, 20), box.bottomRight() + QPointF(20, 20), ctrl ? Qt::ControlModifier : Qt::NoModifier);
    // Large selections may be gathered over several turns of the event loop, so the result is read
    // once no such work is left.
    QVERIFY(waitUntil([] { return !SceneStructure::working(); }, 30000));

    const QList<QGraphicsItem *> now = m_scene->selectedItems();
    const QList<QGraphicsItem *> expected = named(selected);
    // No item or a single one is selected as it is; a group is made from two upwards.
    if (expected.size() < 2) {
        QCOMPARE(now, expected);
    } else {
        QCOMPARE(now.size(), 1);
        QVERIFY(ItemState::isTemporaryGroup(now.first()));
        const QList<QGraphicsItem *> members = ItemState::members(now.first());
        // Compared as sets, because the group orders its members in its own way.
        QCOMPARE(QSet<QGraphicsItem *>(members.cbegin(), members.cend()),
                 QSet<QGraphicsItem *>(expected.cbegin(), expected.cend()));
        // The group's handles only: no member was selected on its own on the way.
        QVERIFY2(handles() <= handlesBefore + 9, qPrintable(QString::number(handles())));
    }
    QCOMPARE(m_stack->count(), 0); // selecting is no edit
}

#include "tst_editing.moc"
