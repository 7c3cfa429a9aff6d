/*
 * Exercises item groups on a QGraphicsScene: how a group's box is kept, how members join and leave
 * without moving on screen, and how a group is stretched, copied, saved and stacked. Most tests
 * add squares to the scene, gather them with createGroup, add the group, change something, and
 * compare with numbers worked out by hand or with what Qt reports. The scene deletes what is still
 * in it at the end, so items left or taken outside a scene must be freed by the test.
 */
#include "TestEnvironment.h"
#include "TestShapeFixture.h"

#include "drawobj/GraphicsItemGroup.h"
#include "drawobj/ShapeMimeData.h"
#include "drawobj/SizeHandleRect.h"

#include <QGraphicsScene>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

#include <memory>

namespace {
// The shape ends up centred on its position: side 20 at (0, 0) covers -10 to 10, and the expected
// boxes below rest on this. The caller owns the item until a scene or group takes it.
TestShape *square(double side, const QPointF &pos)
{
    auto *s = new TestShape(polygonPath(QPolygonF(QRectF(0, 0, side, side))));
    s->setPos(pos);
    return s;
}
}

class TestItemGroup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::threadedPool(); }
    void boxCoversMembers();
    void emptyGroupHasEmptyBox();
    void nestedGroupHasMemberBox();
    void nestedBoxFollowsMembersJoiningMovingAndLeaving();
    void joiningKeepsWhereTheMemberIsShown_data();
    void joiningKeepsWhereTheMemberIsShown();
    void stretchOfGroupStretchesEachMember();
    void createGroupLeavesGroupedItemsAlone();
    void duplicateCopiesMembersAbove();
    void rotationHandleNeverHits();
    void nestedGroupIsNeverSelected();
    void savesGroupElement_data();
    void savesGroupElement();
    void mimeDataCopiesShapesAndGroupsOnly();
    void stackedChildrenAreQtsOrder_data();
    void stackedChildrenAreQtsOrder();
};

void TestItemGroup::boxCoversMembers()
{
    QGraphicsScene scene;
    TestShape *a = square(20, QPointF(0, 0));
    TestShape *b = square(40, QPointF(100, 50));
    scene.addItem(a);
    scene.addItem(b);
    GraphicsItemGroup *g = GraphicsItemGroup::createGroup({a, b});
    scene.addItem(g);
    // a covers -10 to 10 both ways and b covers 80 to 120 by 30 to 70, so together they reach from
    // (-10, -10) to (120, 70).
    QCOMPARE(g->boundingRect(), QRectF(-10, -10, 130, 80));
    g->setSelected(true);
    // Handle 5 is the bottom right corner of the box, handle 2 the middle of its top edge: (-10 +
    // 120) / 2 = 55.
    QCOMPARE(g->handlePos(5), QPointF(120, 70));
    QCOMPARE(g->handlePos(2), QPointF(55, -10));
}

void TestItemGroup::emptyGroupHasEmptyBox()
{
    GraphicsItemGroup g;
    QVERIFY(g.boundingRect().isEmpty());
}

void TestItemGroup::nestedGroupHasMemberBox()
{
    QGraphicsScene scene;
    TestShape *a = square(30, QPointF(5, 5));
    scene.addItem(a);
    GraphicsItemGroup *inner = GraphicsItemGroup::createGroup({a});
    scene.addItem(inner);
    GraphicsItemGroup *outer = GraphicsItemGroup::createGroup({inner});
    scene.addItem(outer);
    QCOMPARE(outer->boundingRect(), QRectF(-10, -10, 30, 30));
}

// Boxes are kept between edits: each change below must reach the outer group's box.
void TestItemGroup::nestedBoxFollowsMembersJoiningMovingAndLeaving()
{
    QGraphicsScene scene;
    TestShape *a = square(20, QPointF(0, 0));
    TestShape *b = square(10, QPointF(100, 0));
    scene.addItem(a);
    scene.addItem(b);
    GraphicsItemGroup *inner = GraphicsItemGroup::createGroup({a});
    scene.addItem(inner);
    GraphicsItemGroup *outer = GraphicsItemGroup::createGroup({inner, b});
    scene.addItem(outer);
    QCOMPARE(outer->boundingRect(), QRectF(-10, -10, 115, 20));

    TestShape *c = square(10, QPointF(0, 200));
    scene.addItem(c);
    // c joins only the inner group, yet the outer box has to grow: its lower edge goes to 205,
    // which makes the height 215.
    inner->addMember(c);
    QCOMPARE(c->scenePos(), QPointF(0, 200));
    QCOMPARE(outer->boundingRect(), QRectF(-10, -10, 115, 215));

    inner->setPos(-50, 0); // a nested group moved by its parent's edit
    // The kept box is dropped by hand after the move, and this must reach the parent too: a now
    // starts at -60 while b still ends at 105, hence the width 165.
    inner->invalidateBox();
    QCOMPARE(outer->boundingRect(), QRectF(-60, -10, 165, 215));

    // Leaving a nested group hands the member to the group around it, so a second removeMember is
    // needed to leave that one as well. The place in the scene stays what inner's move made it,
    // (-50, 200).
    inner->removeMember(c);
    QCOMPARE(c->parentItem(), outer);
    QCOMPARE(c->scenePos(), QPointF(-50, 200));
    outer->removeMember(c);
    QCOMPARE(c->parentItem(), nullptr);
    QCOMPARE(outer->boundingRect(), QRectF(-60, -10, 165, 20));

    // Deleting a member without removeMember has to update the box as well; only a is left, from
    // -60 to -40.
    delete b;
    QCOMPARE(outer->boundingRect(), QRectF(-60, -10, 20, 20));

    // A group made inside a group, then given a member.
    auto *made = new GraphicsItemGroup(outer);
    made->addMember(c);
    QCOMPARE(outer->boundingRect(), QRectF(-60, -10, 20, 215));
}

void TestItemGroup::joiningKeepsWhereTheMemberIsShown_data()
{
    QTest::addColumn<QPointF>("groupPos");
    QTest::addColumn<double>("groupTurn");
    QTest::addColumn<double>("memberTurn");
    QTest::addColumn<bool>("inScene");
    QTest::newRow("group at the origin") << QPointF() << 0.0 << 0.0 << true;
    QTest::newRow("group at the origin, off the scene") << QPointF() << 0.0 << 0.0 << false;
    QTest::newRow("group at the origin, member turned") << QPointF() << 0.0 << 30.0 << true;
    QTest::newRow("group moved") << QPointF(40, -25) << 0.0 << 0.0 << true;
    QTest::newRow("group turned") << QPointF() << 45.0 << 0.0 << true;
    QTest::newRow("group moved and turned, member turned") << QPointF(-7, 12) << -20.0 << 30.0 << false;
}

// However the group and the member are placed, a member joins where it is shown.
void TestItemGroup::joiningKeepsWhereTheMemberIsShown()
{
    QFETCH(QPointF, groupPos);
    QFETCH(double, groupTurn);
    QFETCH(double, memberTurn);
    QFETCH(bool, inScene);
    QGraphicsScene scene;
    TestShape *a = square(20, QPointF(130, 70));
    // The member turns about (5, 5) instead of its origin, so the join has to respect its origin
    // point as well as its angle.
    a->setTransformOriginPoint(5, 5);
    a->setRotation(memberTurn);
    auto *g = new GraphicsItemGroup;
    g->setPos(groupPos);
    g->setRotation(groupTurn);
    if (inScene) {
        scene.addItem(a);
        scene.addItem(g);
    }
    const QTransform shown = a->sceneTransform();
    g->addMember(a);
    QCOMPARE(a->parentItem(), g);
    const QTransform now = a->sceneTransform();
    // Three points not on one line fix an affine transform, so if these agree the whole item is
    // shown as before. The tolerance covers rounding in the rotations.
    for (const QPointF &p : {QPointF(0, 0), QPointF(20, 0), QPointF(0, 20)}) {
        const QPointF d = now.map(p) - shown.map(p);
        QVERIFY2(qAbs(d.x()) < 1e-9 && qAbs(d.y()) < 1e-9, qPrintable(QStringLiteral("corner %1,%2").arg(p.x()).arg(p.y())));
    }
    if (groupPos.isNull() && groupTurn == 0 && memberTurn == 0) {
        // Nothing to map: the member keeps its own placement as it was.
        QCOMPARE(a->pos(), QPointF(130, 70));
        QVERIFY(a->transform().isIdentity());
    }
    // Off the scene nothing owns g, and deleting it takes a along as its child; otherwise the
    // scene deletes both.
    if (!inScene)
        delete g; // and its member
}

void TestItemGroup::stretchOfGroupStretchesEachMember()
{
    QGraphicsScene scene;
    TestShape *a = square(20, QPointF(0, 0));
    TestShape *b = square(40, QPointF(100, 50));
    // The same squares outside the group: stretched one by one, they tell what the group must do
    // to its members.
    TestShape *refA = square(20, QPointF(0, 0));
    TestShape *refB = square(40, QPointF(100, 50));
    for (TestShape *s : {a, b, refA, refB}) {
        s->setLockWH(false);
        scene.addItem(s);
    }
    GraphicsItemGroup *g = GraphicsItemGroup::createGroup({a, b});
    scene.addItem(g);
    g->setPos(30, 0); // the fixed point must be mapped into each member's coordinates
    const QPointF fixed = g->opposite(2);

    // Handle 2 is on the top edge and changes only the height, so the width factor 2 has no
    // effect: the reference squares are stretched with 1, and a stays 20 wide while its height
    // goes from 20 to 60.
    g->stretch(2, 2, 3, fixed);
    QVERIFY(g->isResizing());
    QVERIFY(!a->isResizing() && !b->isResizing());
    // The group moved 30 to the right with its members while the reference squares stayed, so 30
    // comes off x to put the fixed point at the same place relative to each.
    refA->stretch(2, 1, 3, refA->mapFromScene(g->mapToScene(fixed)) - QPointF(30, 0));
    refB->stretch(2, 1, 3, refB->mapFromScene(g->mapToScene(fixed)) - QPointF(30, 0));
    QCOMPARE(a->displayPath(), refA->displayPath());
    QCOMPARE(b->displayPath(), refB->displayPath());
    QCOMPARE(a->displayPath().boundingRect().height(), 60.0);
    QCOMPARE(a->displayPath().boundingRect().width(), 20.0);

    // While resizing, the box follows the members' stretched outlines.
    const QRectF box = g->boundingRect();
    // Outlines are in each member's own coordinates and b sits 50 below a, so 50 is added to b's
    // bottom edge.
    QCOMPARE(box.height(), b->displayPath().boundingRect().bottom() + 50 - (a->displayPath().boundingRect().top()));
}

void TestItemGroup::createGroupLeavesGroupedItemsAlone()
{
    QGraphicsScene scene;
    TestShape *a = square(10, QPointF(0, 0));
    TestShape *b = square(10, QPointF(50, 0));
    TestShape *c = square(10, QPointF(90, 0));
    for (TestShape *s : {a, b, c})
        scene.addItem(s);
    GraphicsItemGroup *first = GraphicsItemGroup::createGroup({a});
    scene.addItem(first);
    a->setSelected(true);
    // a already belongs to first, so createGroup passes over it, selected or not, and takes only b
    // and c.
    GraphicsItemGroup *second = GraphicsItemGroup::createGroup({a, b, c});
    scene.addItem(second);
    QCOMPARE(a->parentItem(), first);
    QCOMPARE(b->parentItem(), second);
    QCOMPARE(c->parentItem(), second);
    QCOMPARE(b->scenePos(), QPointF(50, 0));
}

void TestItemGroup::duplicateCopiesMembersAbove()
{
    QGraphicsScene scene;
    TestShape *a = square(10, QPointF(0, 0));
    TestShape *b = square(10, QPointF(50, 0));
    scene.addItem(a);
    scene.addItem(b);
    GraphicsItemGroup *g = GraphicsItemGroup::createGroup({a, b});
    scene.addItem(g);
    g->setZValue(5);
    g->setProperty("keep", true);
    auto *copy = static_cast<GraphicsItemGroup *>(g->duplicate());
    QVERIFY(copy);
    QCOMPARE(copy->type(), int(GraphicsItemGroup::Type));
    QCOMPARE(copy->zValue(), 5.1);
    QCOMPARE(copy->property("keep").toBool(), true);
    const QList<QGraphicsItem *> members = copy->duplicateItems();
    // The member copies belong to the caller, not to the copied group: they are freed here after
    // copy itself is deleted. The guard also runs when a failing QCOMPARE returns early.
    const auto freeMembers = qScopeGuard([&members] { qDeleteAll(members); });
    QCOMPARE(members.size(), 2);
    QCOMPARE(copy->boundingRect(), g->boundingRect());
    QVERIFY(!copy->scene());
    delete copy;
}

void TestItemGroup::rotationHandleNeverHits()
{
    QGraphicsScene scene;
    TestShape *a = square(100, QPointF(0, 0));
    scene.addItem(a);
    GraphicsItemGroup *g = GraphicsItemGroup::createGroup({a});
    scene.addItem(g);
    g->setSelected(true);
    // The argument 7 is a place in the list, while collidesWithHandle returns a handle number, or
    // 0 for none. The rotation handle lies at the tested point and must still give 0; the box
    // corner (50, 50) gives 5.
    g->handles().at(7)->move(300, 300);
    QCOMPARE(g->collidesWithHandle(QPointF(300, 300)), 0);
    QCOMPARE(g->collidesWithHandle(QPointF(50, 50)), 5);
}

void TestItemGroup::nestedGroupIsNeverSelected()
{
    QGraphicsScene scene;
    TestShape *a = square(10, QPointF(0, 0));
    scene.addItem(a);
    GraphicsItemGroup *inner = GraphicsItemGroup::createGroup({a});
    scene.addItem(inner);
    GraphicsItemGroup *outer = GraphicsItemGroup::createGroup({inner});
    scene.addItem(outer);
    // inner sits in another group, so the request to select it has no effect. The outer group can
    // be selected and shows its first handle, while the rotation handle at index 7 stays hidden.
    inner->setSelected(true);
    QVERIFY(!inner->isSelected());
    outer->setSelected(true);
    QVERIFY(outer->isSelected());
    QVERIFY(outer->handles().first()->isVisible());
    QVERIFY(!outer->handles().at(7)->isVisible());
}

void TestItemGroup::savesGroupElement_data()
{
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QStringList>("attributes");
    QTest::addColumn<QString>("memberX");
    // A kept group writes its own position and the member keeps its local x of 3; in the temporary
    // row the member gets 12.5 + 3 = 15.5. The y value needs eight digits, which the default six
    // of QString::number would cut to 1234.57.
    QTest::newRow("kept") << true << QStringList({"x=12.5", "y=1234.5678", "rotate=0", "keep=1"}) << "3";
    // A selection's group is written where it was gathered; its members carry its move.
    QTest::newRow("temporary") << false << QStringList({"x=0", "y=0", "rotate=0", "keep=0"}) << "15.5";
}

void TestItemGroup::savesGroupElement()
{
    QFETCH(bool, keep);
    QFETCH(QStringList, attributes);
    QFETCH(QString, memberX);
    QGraphicsScene scene;
    TestShape *a = square(10, QPointF(3, 0));
    scene.addItem(a);
    GraphicsItemGroup *g = GraphicsItemGroup::createGroup({a});
    g->setProperty("keep", keep);
    scene.addItem(g);
    g->setPos(12.5, 1234.5678);
    QString text;
    QXmlStreamWriter w(&text);
    g->saveToXml(&w);
    QXmlStreamReader r(text);
    QVERIFY(r.readNextStartElement());
    QCOMPARE(r.name().toString(), QStringLiteral("group"));
    QStringList names;
    // The attributes are compared as a whole list in written order, so an added, missing or
    // reordered one fails.
    for (const QXmlStreamAttribute &at : r.attributes())
        names << at.name().toString() + "=" + at.value().toString();
    QCOMPARE(names, attributes);
    QVERIFY(r.readNextStartElement());
    QCOMPARE(r.name().toString(), QStringLiteral("rect")); // the member's own element inside
    QCOMPARE(r.attributes().value(QLatin1String("x")).toString(), memberX);
}

void TestItemGroup::mimeDataCopiesShapesAndGroupsOnly()
{
    QGraphicsScene scene;
    TestShape *a = square(10, QPointF(0, 0));
    TestShape *b = square(10, QPointF(50, 0));
    scene.addItem(a);
    scene.addItem(b);
    GraphicsItemGroup *g = GraphicsItemGroup::createGroup({b});
    scene.addItem(g);
    auto *handle = new SizeHandleRect(nullptr, 1);
    scene.addItem(handle);

    // QPointer turns null when its object is destroyed, so the check after the block can see that
    // the copy is gone without touching freed memory.
    QPointer<QObject> copyOfShape;
    {
        // The handle and the null entry are skipped, so four inputs give two items, in input
        // order.
        ShapeMimeData mime({a, g, handle, nullptr});
        QCOMPARE(mime.items().size(), 2);
        QVERIFY(!mime.items().contains(a));
        QCOMPARE(mime.items().at(0)->type(), int(GraphicsItem::Type));
        QCOMPARE(mime.items().at(1)->type(), int(GraphicsItemGroup::Type));
        copyOfShape = static_cast<GraphicsItem *>(mime.items().at(0));
        QVERIFY(!mime.bKeep());
    }
    QVERIFY(copyOfShape.isNull()); // deleting the mime data deleted its copies
    // Originals untouched: 2 shapes, group and handle (unselected shapes and groups make their
    // handles only when needed).
    QCOMPARE(scene.items().size(), 4);
}

// The slots defined after this macro still run: moc lists them from the class declaration,
// wherever their bodies stand.
VARNEX_TEST_MAIN(TestItemGroup)
// The kept order of a group's children must be the one Qt sorts them into, whatever happened
// to them since they joined.
void TestItemGroup::stackedChildrenAreQtsOrder_data()
{
    QTest::addColumn<QString>("change");
    // Each name is both the row title and the change the test applies, matched as text; one that
    // matches no branch, such as "none", checks the order as built.
    for (const char *change : {"none", "z raised", "z lowered", "left the scene", "deleted", "first leaves",
                               "last leaves", "middle leaves", "joins below", "joins on top", "stacks behind",
                               "handles made again", "gathered off the scene", "inner group restacked"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

void TestItemGroup::stackedChildrenAreQtsOrder()
{
    QFETCH(QString, change);
    QGraphicsScene scene;
    QList<QGraphicsItem *> members;
    for (int i = 0; i < 5; ++i) {
        members.append(square(10, QPointF(20 * i, 0)));
        if (change != QLatin1String("gathered off the scene"))
            scene.addItem(members.last());
    }
    GraphicsItemGroup *inner = nullptr;
    if (change == QLatin1String("inner group restacked")) {
        inner = GraphicsItemGroup::createGroup({members.at(3), members.at(4)});
        scene.addItem(inner);
        QCOMPARE(inner->stackedChildren(), inner->childItems());
        members = {members.at(0), members.at(1), inner, members.at(2)};
    }
    GraphicsItemGroup *group = GraphicsItemGroup::createGroup(members);
    scene.addItem(group);
    QCOMPARE(group->stackedChildren().size(), members.size()); // its handles made when needed
    group->setSelected(true); // and now, after the members
    QCOMPARE(group->stackedChildren().size(), members.size() + 9);

    // Removing an item from a scene passes ownership to the caller; this frees it when the test
    // returns, even after a failed check.
    std::unique_ptr<QGraphicsItem> leftTheScene;
    if (change == QLatin1String("z raised")) {
        members.at(1)->setZValue(5);
    } else if (change == QLatin1String("z lowered")) {
        members.last()->setZValue(-1);
    } else if (change == QLatin1String("left the scene")) {
        scene.removeItem(members.at(2)); // Qt takes it off the group without telling the group
        leftTheScene.reset(members.at(2));
        QVERIFY(!group->childItems().contains(members.at(2)));
    } else if (change == QLatin1String("deleted")) {
        delete members.at(2);
    } else if (change == QLatin1String("first leaves")) {
        group->removeMember(members.first());
    } else if (change == QLatin1String("last leaves")) {
        group->removeMember(members.last());
    } else if (change == QLatin1String("middle leaves")) {
        group->removeMember(members.at(2));
    } else if (change == QLatin1String("joins below") || change == QLatin1String("joins on top")) {
        TestShape *extra = square(10, QPointF(0, 40));
        // Among equal z values Qt stacks the later child higher, so 0 puts the newcomer above the
        // squares and -1 below them.
        extra->setZValue(change == QLatin1String("joins below") ? -1 : 0);
        scene.addItem(extra);
        group->addMember(extra);
    } else if (change == QLatin1String("stacks behind")) {
        // Qt draws such a child behind its parent and sorts it ahead of siblings without the flag,
        // whatever their z values.
        members.at(3)->setFlag(QGraphicsItem::ItemStacksBehindParent);
    } else if (change == QLatin1String("handles made again")) {
        // Handles are children too, so making them again changes the list without touching a
        // member.
        group->initHandles();
    } else if (inner) {
        // The square that came first ends above the other, and the inner order must follow; then
        // inner itself drops below its siblings in the outer group.
        inner->childItems().first()->setZValue(2);
        inner->childItems().last()->setZValue(1);
        QCOMPARE(inner->stackedChildren(), inner->childItems());
        inner->setZValue(-1);
    }
    // childItems() is Qt's own sorted list and serves as the reference: both ways of reading the
    // children must give the same items in the same order.
    QCOMPARE(group->stackedChildren(), group->childItems());
    QCOMPARE(GraphicsItemGroup::childrenOf(group), group->childItems());
}

#include "tst_itemgroup.moc"
