/*
 * Builds groups of rectangles in a DrawScene, moves and turns them with sent mouse and key events
 * or with DrawTool, and checks where the generated laser job marks them. build() returns the
 * member items together with the corners they must show, worked out with separate transforms.
 * generate() turns the items into device words and decodes them into strokes, and
 * verifyMarksOnCorners() compares both sides. The save tests send the scene through the project
 * writer and loader before the same check. The scene is new for each test, but the current tool is
 * static in DrawTool, so init sets it every time.
 */
#include "GenerationFixtures.h"
#include "TestEnvironment.h"

#include "drawobj/GraphicsItemGroup.h"
#include "drawscene/DrawScene.h"
#include "drawtool/DrawTool.h"
#include "generation/DataGeneration.h"
#include "project/ProjectDocument.h"
#include "project/ProjectLoader.h"

#include <utility>
#include "records/DrawShape.h"
#include "vector/GraphicsPLTShape.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QXmlStreamWriter>
#include <QtTest>

#include <cmath>

using Dec = DeviceWordDecoder;

// Groups moved and turned on the canvas are marked where they are shown, and a saved project puts
// them back there. Expected marks come from the construction (rectangles, moves and turns known
// in advance), never from the items' own mapping.
class TestGroupPlacement : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::threadedPool(); }
    void init();
    void cleanup();
    void placedGroupIsMarkedWhereShown_data() { placements(); }
    void placedGroupIsMarkedWhereShown();
    void savedGroupLoadsWhereItWasShown_data() { placements(); }
    void savedGroupLoadsWhereItWasShown();
    void placementOfEarlierFilesIsApplied();
    void unusablePlacementIsRefused_data();
    void unusablePlacementIsRefused();

private:
    // Travels through the test data as an int and is cast back before build() switches on it.
    enum Scenario { Dragged, ArrowKeys, Turned, TurnedThenDragged, TurnedAboutCorner, DraggedThenResized, Nested, NestedTurnedInside };
    struct Built
    {
        // Not owned here: the items belong to m_scene and go with it in cleanup.
        QList<QGraphicsItem *> leaves;
        QList<QPolygonF> expected; // scene units, where each leaf must be marked
    };

    // One table serves both the marking test and the save test, so a new scenario is covered by
    // both.
    static void placements();
    Built build(Scenario scenario);
    GraphicsPLTShape *rect(const QRectF &r);
    GraphicsItemGroup *group(const QList<QGraphicsItem *> &items);
    // With a grip the start point is read from the item, so the empty point passed here is not
    // used.
    void drag(QGraphicsItem *grip, const QPointF &by) { drag(grip, QPointF(), by); }
    void drag(QGraphicsItem *grip, const QPointF &at, const QPointF &by);
    void arrows(int right, int down);
    void mouse(QEvent::Type type, const QPointF &pos);

    DrawScene *m_scene = nullptr;
};

namespace {

struct Job
{
    // Kept beside the decoded strokes so that two jobs can be compared word for word.
    QList<quint64> words;
    QList<Dec::Stroke> strokes;
};

Job generate(const QList<QGraphicsItem *> &items)
{
    Job job;
    DataGeneration gen;
    gen.setMode(0);
    gen.setMaxAreaMetric(100);
    QJsonArray segments;
    job.words = gen.genLaserDate(items, segments, 1);
    job.strokes = Dec::strokes(Dec::decode(job.words));
    return job;
}

// Descends into nested groups depth first and keeps the plain drawing items. Items of other types
// are left out, so they add no strokes.
QList<QGraphicsItem *> leavesOf(const QList<QGraphicsItem *> &items)
{
    QList<QGraphicsItem *> out;
    for (QGraphicsItem *item : items) {
        if (item->type() == GraphicsItemGroup::Type)
            out += leavesOf(item->childItems());
        else if (item->type() == GraphicsItem::Type)
            out.append(item);
    }
    return out;
}

// Four points, with the first not repeated at the end. verifyMarksOnCorners relies on this when it
// compares counts.
QPolygonF corners(const QRectF &r)
{
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

// Qt applies the left factor first: the centre goes to the origin, the turn happens there, and the
// last factor moves it back. Turning (11, 0) by 90 degrees about (10, 0) goes through (1, 0) and
// (0, 1) to (10, 1).
QTransform turnAbout(const QPointF &centre, double angle)
{
    return QTransform::fromTranslate(-centre.x(), -centre.y()) * QTransform().rotate(angle)
           * QTransform::fromTranslate(centre.x(), centre.y());
}

// Starts from a null rectangle, which QRectF ignores when uniting, so the origin does not stretch
// the box.
QRectF united(const QList<QPolygonF> &polys)
{
    QRectF r;
    for (const QPolygonF &p : polys)
        r |= p.boundingRect();
    return r;
}

// Every stroke end lies on an expected corner and every corner is reached, within about a device unit.
void verifyMarksOnCorners(const Job &job, const QList<QPolygonF> &expected)
{
    // One device step is 100 / 65535 mm, about 0.0015, so the tolerance is about 0.0023 mm: enough
    // for rounding to a step, far too little to hide a misplaced group.
    const double tol = 1.5 * 100.0 / 65535.0;
    QList<QPointF> want;
    // There are 50 scene units to a millimetre, so a corner at 24500 is expected at 490.
    for (const QPolygonF &p : expected) {
        for (const QPointF &c : p)
            want.append(c / 50.0);
    }
    // A closed outline has as many edges as corners, so two rectangles give eight strokes and
    // eight wanted points. Extra or missing strokes show up here.
    QCOMPARE(job.strokes.size(), want.size());
    QList<bool> reached(want.size(), false);
    for (const Dec::Stroke &s : job.strokes) {
        for (const QPointF &end : {s.from, s.to}) {
            const QPointF mm = Dec::toMillimetres(end, GenFixtures::geometry());
            bool on = false;
            // The search goes on after a hit, so every corner within tolerance of this end is
            // ticked off.
            for (qsizetype i = 0; i < want.size(); ++i) {
                if (std::fabs(want[i].x() - mm.x()) <= tol && std::fabs(want[i].y() - mm.y()) <= tol) {
                    reached[i] = true;
                    on = true;
                }
            }
            QVERIFY2(on, qPrintable(QStringLiteral("mark end (%1, %2) mm is on no shown corner").arg(mm.x()).arg(mm.y())));
        }
    }
    // The loop above would also accept strokes that all lie on a single rectangle; this makes sure
    // no corner was left out.
    QVERIFY(!reached.contains(false));
}

// Loads a document as a project load does (parse, then assemble for the scene); the caller owns the
// items, none of which is in the scene. Empty when the load was refused.
QList<QGraphicsItem *> loadItems(const QByteArray &document, DrawScene *scene)
{
    ProjectLoader::Result loaded = ProjectLoader().load(document);
    // assemble runs only when the parse succeeded, and either failure ends in an empty list, which
    // the callers test for.
    if (!loaded.ok || !ProjectLoader::assemble(loaded, scene)) {
        qWarning() << "load refused:" << loaded.error;
        return {};
    }
    // Takes the list out and leaves an empty one in the result, so the returned pointers are held
    // in one place only.
    return std::exchange(loaded.items, {});
}

} // namespace

// The scene rectangle matches the 50000 by 50000 canvas of the handwritten document further down.
// The select tool must be current, or the mouse events from drag() would go to another tool.
void TestGroupPlacement::init()
{
    GenFixtures::resetDevice();
    m_scene = new DrawScene;
    m_scene->setSceneRect(0, 0, 50000, 50000);
    DrawTool::c_drawShape = DrawShape::select;
}

void TestGroupPlacement::cleanup()
{
    delete m_scene;
    m_scene = nullptr;
}

// The path starts at (0, 0) while the position is the rectangle's centre, because the item shows
// its path centred on its own origin. A 1000 by 1000 rectangle placed at (25000, 25000) therefore
// covers 24500 to 25500. The scene takes ownership.
GraphicsPLTShape *TestGroupPlacement::rect(const QRectF &r)
{
    QPainterPath p;
    p.addRect(QRectF(QPointF(0, 0), r.size()));
    auto *s = new GraphicsPLTShape(QString(), true, p);
    s->setKind(int(DrawShape::rect));
    s->setPos(r.center());
    m_scene->addItem(s);
    return s;
}

GraphicsItemGroup *TestGroupPlacement::group(const QList<QGraphicsItem *> &items)
{
    return m_scene->createGroup(items, true);
}

void TestGroupPlacement::mouse(QEvent::Type type, const QPointF &pos)
{
    QGraphicsSceneMouseEvent event(type);
    // Follows Qt's convention: a move has no causing button but reports the left one as held, and
    // a release names the left button but reports none held.
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton));
    event.setScenePos(pos);
    event.setScreenPos(pos.toPoint());
    event.setButtonDownScenePos(Qt::LeftButton, DrawTool::c_down);
    // sendEvent delivers at once, so the scene has reacted by the time this returns and the caller
    // can go on without an event loop.
    QCoreApplication::sendEvent(m_scene, &event);
}

// A select-tool drag that grips the group by one of its members, or at a point.
void TestGroupPlacement::drag(QGraphicsItem *grip, const QPointF &at, const QPointF &by)
{
    // A member's own origin is the centre of its rectangle, which surely lies on the item.
    const QPointF from = grip ? grip->mapToScene(QPointF(0, 0)) : at;
    // Both moves are measured from the press point, so they do not add up: a drag by (250, -150)
    // passes (125, -75) and ends at (250, -150).
    mouse(QEvent::GraphicsSceneMousePress, from);
    mouse(QEvent::GraphicsSceneMouseMove, from + by / 2);
    mouse(QEvent::GraphicsSceneMouseMove, from + by);
    mouse(QEvent::GraphicsSceneMouseRelease, from + by);
}

// Each press and release is one step of one scene unit, so arrows(10, 5) stands for a shift by
// (10, 5).
void TestGroupPlacement::arrows(int right, int down)
{
    const auto press = [this](int key) {
        QKeyEvent p(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(m_scene, &p);
        QKeyEvent r(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(m_scene, &r);
    };
    for (int i = 0; i < right; ++i)
        press(Qt::Key_Right);
    for (int i = 0; i < down; ++i)
        press(Qt::Key_Down);
}

// The row names appear in the test output; the column holds the scenario as a number.
void TestGroupPlacement::placements()
{
    QTest::addColumn<int>("scenario");
    QTest::newRow("dragged by the select tool") << int(Dragged);
    QTest::newRow("moved by the arrow keys") << int(ArrowKeys);
    QTest::newRow("turned about its centre") << int(Turned);
    QTest::newRow("turned, then dragged") << int(TurnedThenDragged);
    QTest::newRow("turned about a corner") << int(TurnedAboutCorner);
    // Resizing a moved group put its members off by the group's move.
    QTest::newRow("dragged, then resized by a corner handle") << int(DraggedThenResized);
    QTest::newRow("nested: inner dragged, outer turned and moved by keys") << int(Nested);
    QTest::newRow("nested: inner turned, outer turned and dragged") << int(NestedTurnedInside);
}

// Three rectangles of different areas (so grouping orders them the same way every time) near the
// field centre, placed as the scenario says; expected holds their corners as they must be shown.
TestGroupPlacement::Built TestGroupPlacement::build(Scenario scenario)
{
    // The areas are 1000000, 200000 and 60000 square units, so no two are equal.
    const QRectF ra(24500, 24500, 1000, 1000);
    const QRectF rb(26500, 24750, 500, 400);
    const QRectF rc(24000, 26000, 300, 200);
    GraphicsPLTShape *a = rect(ra);
    GraphicsPLTShape *b = rect(rb);
    Built out;
    out.leaves = {a, b};
    QList<QPolygonF> shown = {corners(ra), corners(rb)};
    // Only the first count outlines are changed. With the order a, b, c a count of 2 moves the
    // inner group and a count of 3 the outer one.
    const auto apply = [](QList<QPolygonF> &polys, const QTransform &t, qsizetype count) {
        for (qsizetype i = 0; i < count; ++i)
            polys[i] = t.map(polys[i]);
    };

    // Grouping must leave the members where they are, so the expected outlines stay as they were.
    GraphicsItemGroup *g = group({a, b});
    switch (scenario) {
    case Dragged:
        drag(a, QPointF(250, -150));
        apply(shown, QTransform::fromTranslate(250, -150), 2);
        break;
    case ArrowKeys:
        // The arrow keys act on the selection, so the group has to be selected first.
        g->setSelected(true);
        arrows(10, 5);
        apply(shown, QTransform::fromTranslate(10, 5), 2);
        break;
    case Turned:
        // The two rectangles together span 24500 to 27000 by 24500 to 25500, so the pivot is
        // (25750, 25000). The pivot is worked out before apply changes the outlines.
        DrawTool::transform(g, transRotate, 90);
        apply(shown, turnAbout(united(shown).center(), 90), 2);
        break;
    case TurnedThenDragged:
        DrawTool::transform(g, transRotate, 30);
        apply(shown, turnAbout(united(shown).center(), 30), 2);
        drag(a, QPointF(-400, 120));
        apply(shown, QTransform::fromTranslate(-400, 120), 2);
        break;
    case DraggedThenResized: {
        drag(a, QPointF(250, -150));
        // Must come before the box is taken: the resize starts from the moved group, whose
        // top-left corner is (24750, 24350).
        apply(shown, QTransform::fromTranslate(250, -150), 2);
        // The bottom-right handle pulled out along the diagonal: 1.1 times about the top-left corner.
        const QRectF box = united(shown);
        // With no grip item the drag starts at this scene point. The box is 2500 by 1000, so a
        // pull of (250, 100) adds a tenth to both sides.
        const QPointF corner = g->mapToScene(g->handlePos(5));
        drag(nullptr, corner, QPointF(250, 100));
        apply(shown, QTransform::fromTranslate(-box.left(), -box.top()) * QTransform::fromScale(1.1, 1.1)
                         * QTransform::fromTranslate(box.left(), box.top()), 2);
        break;
    }
    case TurnedAboutCorner:
        // A pivot other than the box centre, which the saved element cannot name.
        g->setTransformOriginPoint(ra.topLeft());
        // The pivot above is given in the group's own coordinates. The same numbers serve as scene
        // coordinates in the expected turn because the group has not been moved.
        g->setRotation(60);
        apply(shown, turnAbout(ra.topLeft(), 60), 2);
        break;
    case Nested:
    case NestedTurnedInside: {
        // Kept apart from the outlines, as the outer pivot below needs the inner group's box under
        // the same transform.
        QTransform inner;
        if (scenario == Nested) {
            drag(a, QPointF(250, -150));
            inner = QTransform::fromTranslate(250, -150);
        } else {
            DrawTool::transform(g, transRotate, -45);
            inner = turnAbout((ra | rb).center(), -45);
        }
        apply(shown, inner, 2);
        // Created after the inner group was placed, so the inner transform does not apply to it.
        GraphicsPLTShape *c = rect(rc);
        out.leaves.append(c);
        shown.append(corners(rc));
        GraphicsItemGroup *outer = group({g, c});
        // Leaves nothing selected from the steps before, so the arrow keys further down move only
        // the outer group.
        m_scene->clearSelection();
        // A nested group adds its whole box, turned as the group is.
        const QRectF box = rc | inner.mapRect(ra | rb);
        // The pivot comes from the turned inner box and not from the members' corners. At -45
        // degrees that box is larger than the one around the members, so united(shown) would give
        // a different centre.
        DrawTool::transform(outer, transRotate, 90);
        apply(shown, turnAbout(box.center(), 90), 3);
        if (scenario == Nested) {
            outer->setSelected(true);
            arrows(7, 3);
            apply(shown, QTransform::fromTranslate(7, 3), 3);
        } else {
            drag(c, QPointF(100, 300));
            apply(shown, QTransform::fromTranslate(100, 300), 3);
        }
        break;
    }
    }
    out.expected = shown;
    return out;
}

// Members of a moved group were marked where the group was before the move.
void TestGroupPlacement::placedGroupIsMarkedWhereShown()
{
    QFETCH(int, scenario);
    const Built built = build(Scenario(scenario));
    verifyMarksOnCorners(generate(built.leaves), built.expected);
}

// A saved group loaded where it was before it was moved.
void TestGroupPlacement::savedGroupLoadsWhereItWasShown()
{
    QFETCH(int, scenario);
    const Built built = build(Scenario(scenario));
    // Generated before saving, so the loaded project can be measured against the very job the
    // canvas would have run.
    const Job before = generate(built.leaves);

    const QByteArray document = ProjectDocument::write(ProjectDocument::itemsToWrite(m_scene, {}), {});
    // A second scene, so the loaded items cannot mix with the originals, which are still in
    // m_scene.
    DrawScene other;
    const QList<QGraphicsItem *> items = loadItems(document, &other);
    QVERIFY(!items.isEmpty());
    const Job after = generate(leavesOf(items));
    // Deleting the top items also deletes their children. It must wait until the leaves have been
    // turned into a job.
    qDeleteAll(items);

    verifyMarksOnCorners(after, built.expected);
    // Stricter than the corner check: saving and loading may not shift a coordinate by even one
    // device step.
    QCOMPARE(after.words, before.words);
}

// Files written before groups were placed on load hold the group's position and angle, turned
// about its box centre as the canvas turns a group: they load as they were shown when saved.
void TestGroupPlacement::placementOfEarlierFilesIsApplied()
{
    const QRectF ra(24500, 24500, 1000, 1000);
    const QRectF rb(26500, 24750, 500, 400);
    QByteArray members;
    {
        // The scope ends the writer before its bytes are placed in the document.
        QXmlStreamWriter w(&members);
        // The rectangles made here stay in m_scene and serve only to write their elements; the
        // group to be checked comes from the loader.
        for (const QRectF &r : {ra, rb})
            rect(r)->saveToXml(&w);
    }
    // Position and angle are the only placement the element holds; no pivot is named, so the
    // loader has to take the box centre.
    const QByteArray document = "<canvas width=\"50000\" height=\"50000\"><group x=\"100\" y=\"-40\" rotate=\"90\" keep=\"1\">"
                                + members + "</group></canvas>";
    const QList<QGraphicsItem *> items = loadItems(document, m_scene);
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first()->type(), int(GraphicsItemGroup::Type));
    // An attribute that is not part of the placement must come back as a property of the group.
    QCOMPARE(static_cast<GraphicsItemGroup *>(items.first())->property("keep").toBool(), true);

    // The turn comes first and the shift second, so the box centre (25750, 25000) ends at (25850,
    // 24960).
    const QTransform placed = turnAbout((ra | rb).center(), 90) * QTransform::fromTranslate(100, -40);
    const Job job = generate(leavesOf(items));
    qDeleteAll(items);
    verifyMarksOnCorners(job, {placed.map(corners(ra)), placed.map(corners(rb))});
}

void TestGroupPlacement::unusablePlacementIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("usable");
    QTest::newRow("x nan") << "x" << "nan" << false;
    QTest::newRow("y inf") << "y" << "inf" << false;
    QTest::newRow("rotate -inf") << "rotate" << "-inf" << false;
    QTest::newRow("x overflowing") << "x" << "1e400" << false;
    QTest::newRow("y beyond any canvas") << "y" << "1e300" << false;
    QTest::newRow("rotate not a number") << "rotate" << "ninety" << false;
    QTest::newRow("x empty") << "x" << "" << false;
    QTest::newRow("x plain") << "x" << "-1234.5" << true;
    QTest::newRow("rotate plain") << "rotate" << "370" << true;
}

void TestGroupPlacement::unusablePlacementIsRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, usable);
    GraphicsItemGroup *g = group({rect(QRectF(24500, 24500, 1000, 1000))});
    QXmlStreamAttributes attributes;
    // The other two attributes hold a plain 10, so a refusal can only come from the one under
    // test.
    for (const char *n : {"x", "y", "rotate"})
        attributes.append(QLatin1String(n), name == QLatin1String(n) ? value : QStringLiteral("10"));
    QCOMPARE(g->loadPlacement(attributes), usable);
    if (usable) {
        QVERIFY(std::isfinite(g->pos().x()) && std::isfinite(g->pos().y()) && std::isfinite(g->rotation()));
        // The usable rows name x or rotate, so two cases are enough. The angle must be stored as
        // given: 370 stays 370 and is not reduced to 10.
        QCOMPARE(name == QLatin1String("x") ? g->pos().x() : g->rotation(), value.toDouble());
    }
}

VARNEX_TEST_MAIN(TestGroupPlacement)
#include "tst_groupplacement.moc"
