/*
 * Copies and pastes shapes through Gravcore and checks what arrives in the scene: field values,
 * positions, grouping, undo steps and ownership. Most tests place shapes with addShape, select
 * them, call itemCopy and then itemPaste, in that order, because the paste takes what the copy
 * left behind. Results are read back through topLevelShapes, whose stacking order puts the
 * originals first and the pasted shapes after them, so tests find copies by index.
 */
#include "TestEnvironment.h"

#include "Gravcore.h"
#include "drawobj/GraphicsItemGroup.h"
#include "drawscene/DrawScene.h"
#include "editing/ItemState.h"
#include "vector/GraphicsPLTShape.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QUndoStack>
#include <QKeyEvent>
#include <QtTest>

namespace {
QPainterPath rectPath(const QRectF &r)
{
    QPainterPath p;
    p.addRect(r);
    return p;
}

// Members of a temporary group count as top-level and the group itself is left out, so selecting
// shapes together does not change the result. Two shapes in a temporary group give two entries;
// members of a lasting group are skipped and only that group is listed.
QList<QGraphicsItem *> topLevelShapes(QGraphicsScene *scene)
{
    QList<QGraphicsItem *> out;
    for (QGraphicsItem *item : ItemState::stackingOrder(scene)) {
        if (ItemState::isShapeOrGroup(item) && !ItemState::isTemporaryGroup(item)
            && (!item->parentItem() || ItemState::isTemporaryGroup(item->parentItem())))
            out.append(item);
    }
    return out;
}
} // namespace

// Qt Test runs init and cleanup around each test function, and around each data row too, so no
// scene or undo history carries over. Q_OBJECT in a .cpp file is why the .moc is included at the
// end.
class TestEditClipboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyFieldSurvivesCopyAndPaste();
    void pastesStepRightAndNeverStack_data();
    void pastesStepRightAndNeverStack();
    void pasteWithGroupMakesSelectedTemporaryGroup();
    void copiedItemBelongsToCaller();

private:
    GraphicsPLTShape *addShape(const QRectF &rect, const QPointF &pos);

    Gravcore *m_core = nullptr;
    QUndoStack *m_stack = nullptr;
    DrawScene *m_scene = nullptr;
};

void TestEditClipboard::init()
{
    m_core = new Gravcore;
    m_stack = new QUndoStack;
    m_core->setUndoStack(m_stack);
    m_scene = static_cast<DrawScene *>(m_core->CreateGraphicsView()->scene());
    // The clipboard belongs to the application, not to the core, so its content would outlive one
    // test and reach the next.
    QGuiApplication::clipboard()->clear();
}

void TestEditClipboard::cleanup()
{
    QGuiApplication::clipboard()->clear();
    // Deleting the stack destroys its commands, which happens here while the core still exists.
    delete m_stack;
    delete m_core;
}

// The rectangle is in the shape's own coordinates and pos places it in the scene: {-500, -250,
// 1000, 500} at (20000, 20000) spans x 19500..20500. The scene takes ownership. Adding directly to
// the scene pushes nothing on the undo stack.
GraphicsPLTShape *TestEditClipboard::addShape(const QRectF &rect, const QPointF &pos)
{
    auto *shape = new GraphicsPLTShape(QString(), true, rectPath(rect));
    shape->setPos(pos);
    m_scene->addItem(shape);
    return shape;
}

// Shapes' own duplicates left the print flag and the further fill entries behind.
void TestEditClipboard::everyFieldSurvivesCopyAndPaste()
{
    GraphicsPLTShape *shape = addShape({-500, -250, 1000, 500}, {20000, 20000});
    MARK_PARAM mark = shape->getBaseParam();
    mark.speed = 777;
    mark.power = 33;
    m_core->setBaseParam(shape, mark);
    m_core->setIndexLayer(shape, 7);
    m_core->setPrint(shape, false);
    m_core->setUseLayer(shape, true);
    fillParam first = fillParam::newShapeDefault();
    first.enableFill = true;
    first.dist = 30;
    first.angle = 30;
    fillParam third = first;
    third.angle = 120;
    third.dist = 45;
    m_core->setFillParam(shape, first, true, 1);
    // Fill positions count from 1 here but from 0 in getFillParams. Setting 1 and 3 must yield
    // three entries, with this one read back as fills.at(2).
    m_core->setFillParam(shape, third, true, 3);
    s_arrayParam array;
    array.cols = 2;
    array.rows = 3;
    array.colMargin = 25;
    array.rowMargin = 15;
    m_core->setItemArrayParam(shape, array);

    m_core->setSelected(shape, true);
    m_core->itemCopy();
    m_core->itemPaste(nullptr);
    const QList<QGraphicsItem *> items = topLevelShapes(m_scene);
    QCOMPARE(items.size(), 2);
    auto *copy = static_cast<GraphicsPLTShape *>(items.at(1));
    QVERIFY(copy != shape);

    const s_itemPropety a = m_core->getItemPropety(shape);
    const s_itemPropety b = m_core->getItemPropety(copy);
    QCOMPARE(b.markParam.speed, 777.0);
    QCOMPARE(b.markParam.power, 33.0);
    QCOMPARE(b.layer, QStringLiteral("7"));
    QCOMPARE(b.bPrint, false);
    QCOMPARE(b.useLayer, true);
    QCOMPARE(b.width, a.width);
    QCOMPARE(b.height, a.height);
    const QList<fillParam> fills = copy->getFillParams();
    QCOMPARE(fills.size(), 3);
    QCOMPARE(fills.at(0).angle, 30.0);
    QCOMPARE(fills.at(2).angle, 120.0);
    QCOMPARE(fills.at(2).dist, 45.0f);
    QCOMPARE(copy->fillPoints(), shape->fillPoints());
    const s_arrayParam pasted = m_core->getItemArrayParam(copy);
    QCOMPARE(pasted.cols, 2);
    QCOMPARE(pasted.rows, 3);
    QCOMPARE(pasted.colMargin, 25.0);
    QCOMPARE(pasted.rowMargin, 15.0);
}

void TestEditClipboard::pastesStepRightAndNeverStack_data()
{
    QTest::addColumn<int>("keySteps");
    QTest::newRow("where they were drawn") << 0;
    // The selection's group stays where the keys moved it: copies are made where its members are.
    QTest::newRow("after a key move") << 3;
}

void TestEditClipboard::pastesStepRightAndNeverStack()
{
    QFETCH(int, keySteps);
    GraphicsPLTShape *a = addShape({-500, -250, 1000, 500}, {20000, 20000});
    GraphicsPLTShape *b = addShape({-100, -100, 200, 200}, {21000, 22000});
    m_core->setSelected(a, true);
    b->setSelected(true);
    m_core->sceneItemToGroup(false);
    for (int i = 0; i < keySteps; ++i) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_Up, Qt::NoModifier);
            QCoreApplication::sendEvent(m_scene, &key);
        }
    }
    // Each key press moves the selection up by one unit, so three presses give y 19997. scenePos
    // is compared because a shape inside a group has a pos relative to that group.
    QCOMPARE(a->scenePos(), QPointF(20000, 20000 - keySteps));
    // Key moves may have pushed commands already, so pastes are counted from here. One paste adds
    // two shapes but must be a single undo step.
    const int moves = m_stack->count();
    m_core->itemCopy();
    // Common box: x 19500..21100, 1600 wide; each paste goes 1620 further.
    const double step = 1600 + 20;
    for (int n = 1; n <= 3; ++n) {
        m_core->itemPaste(nullptr);
        QCOMPARE(m_stack->count(), moves + n);
        const QList<QGraphicsItem *> items = topLevelShapes(m_scene);
        QCOMPARE(items.size(), 2 + 2 * n);
        // Paste n occupies indexes 2n and 2n + 1, in the order of the originals: the second paste
        // is at 4 and 5, moved 3240 to the right.
        QCOMPARE(items.at(2 * n)->scenePos(), a->scenePos() + QPointF(step * n, 0));
        QCOMPARE(items.at(2 * n + 1)->scenePos(), b->scenePos() + QPointF(step * n, 0));
    }
    // One undo removes the whole third pair, taking eight shapes back to six.
    m_stack->undo();
    QCOMPARE(topLevelShapes(m_scene).size(), 6);
    // A new copy starts again one step from its own items.
    m_core->setSelected(b, true);
    m_core->itemCopy();
    m_core->itemPaste(nullptr);
    // Only b is copied now, 200 wide, so the copy lands at x 21220. The earlier step of 1620 and
    // the count of pastes must not carry over.
    QCOMPARE(topLevelShapes(m_scene).last()->scenePos(), b->scenePos() + QPointF(200 + 20, 0));
}

void TestEditClipboard::pasteWithGroupMakesSelectedTemporaryGroup()
{
    GraphicsPLTShape *a = addShape({-500, -250, 1000, 500}, {20000, 20000});
    GraphicsPLTShape *b = addShape({-100, -100, 200, 200}, {21000, 22000});
    m_core->setSelected(a, true);
    b->setSelected(true);
    m_core->sceneItemToGroup(false);
    // Grouping leaves the temporary group as the selected item. Its pointer is kept to pass to
    // itemPaste and to tell the new group from it.
    QGraphicsItem *copied = m_core->selectedItems().firstKey();
    m_core->itemCopy();
    m_core->itemPaste(copied);
    const QMap<QGraphicsItem *, s_itemPropety> selected = m_core->selectedItems();
    QCOMPARE(selected.size(), 1);
    QGraphicsItem *group = selected.firstKey();
    QVERIFY(group != copied);
    QCOMPARE(selected.first().objType, 18);
    QCOMPARE(selected.first().keep, false);
    const QList<QGraphicsItem *> members = m_core->getGroupItems(group);
    QCOMPARE(members.size(), 2);
    QVERIFY(!members.contains(a) && !members.contains(b));
    // The paste must also dissolve the old temporary group, leaving the originals in the scene
    // without a parent.
    QVERIFY(!a->parentItem() && !b->parentItem());
}

void TestEditClipboard::copiedItemBelongsToCaller()
{
    GraphicsPLTShape *a = addShape({-500, -250, 1000, 500}, {20000, 20000});
    m_core->setIndexLayer(a, 4);
    QGraphicsItem *copy = m_core->itemCopy(a);
    // This overload returns an item that is in no scene, so no scene will delete it and the caller
    // has to.
    QVERIFY(copy && !copy->scene());
    QCOMPARE(m_core->getItemPropety(copy).layer, QStringLiteral("4"));
    QCOMPARE(m_stack->count(), 0);
    delete copy;
}

VARNEX_TEST_MAIN(TestEditClipboard)
#include "tst_editclipboard.moc"
