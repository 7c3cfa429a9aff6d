/*
 * Runs setItemOffset on small shapes and checks the outline it returns, along with what the call
 * does to the scene and the undo stack. Expected values come from a direct run of ClipperOffset on
 * the same transformed polygons, or from simple arithmetic on the bounding box. Both sides are
 * reduced to a total area and a box, so point order and start point don't matter. Distances go in
 * as millimetres and are compared in scene units, 50 to the millimetre.
 */
#include "TestEnvironment.h"

#include "Gravcore.h"
#include "drawscene/DrawScene.h"
#include "vector/GraphicsPLTShape.h"

#include <QApplication>
#include <QUndoStack>
#include <QtTest>

#include <polyclipping/clipper.hpp>

namespace {
// The reference works at a scale of its own: 1/100 scene unit.
constexpr double kScale = 100;

// Clipper works on integers, so coordinates are scaled and rounded to the nearest hundredth:
// 21234.567 becomes 2123457.
ClipperLib::Paths toPaths(const QList<QPolygonF> &polygons)
{
    ClipperLib::Paths paths;
    for (const QPolygonF &polygon : polygons) {
        ClipperLib::Path path;
        for (const QPointF &p : polygon)
            path.emplace_back(ClipperLib::cInt(qRound64(p.x() * kScale)), ClipperLib::cInt(qRound64(p.y() * kScale)));
        paths.push_back(path);
    }
    return paths;
}

struct Measure
{
    double area = 0; // scene units squared, holes subtracted
    QRectF box;
};

// The item must be a GraphicsBaseShape, as the cast result is used directly.
Measure measureShape(QGraphicsItem *item)
{
    auto *shape = dynamic_cast<GraphicsBaseShape *>(item);
    ClipperLib::Paths paths = toPaths(shape->getTransformedPolygons());
    // Sum of outlines: every one counted by its own area, as the two lines of a double offset are.
    Measure m;
    for (const ClipperLib::Path &path : paths) {
        // Clipper's area is signed by winding direction; qAbs makes the sum independent of it.
        // Both axes were scaled, hence the division by kScale twice.
        m.area += qAbs(ClipperLib::Area(path)) / (kScale * kScale);
        // The tiny size matters: QRectF ignores a rectangle of zero width and height when uniting,
        // so bare points would never extend the box.
        for (const ClipperLib::IntPoint &p : path)
            m.box |= QRectF(QPointF(p.X / kScale, p.Y / kScale), QSizeF(1e-9, 1e-9));
    }
    return m;
}

// Delta is in scene units, and a negative one shrinks the outline.
Measure reference(const QList<QPolygonF> &outline, double delta, ClipperLib::JoinType join)
{
    // The mitre limit of 10 keeps the triangle's corners pointed: its sharpest angle, about 35
    // degrees, needs a mitre of only about 3.3 times the delta. The arc tolerance is half a scene
    // unit, scaled like the coordinates.
    ClipperLib::ClipperOffset offset(10.0, 0.5 * kScale);
    offset.AddPaths(toPaths(outline), join, ClipperLib::etClosedPolygon);
    ClipperLib::Paths solution;
    offset.Execute(solution, delta * kScale);
    Measure m;
    for (const ClipperLib::Path &path : solution) {
        m.area += qAbs(ClipperLib::Area(path)) / (kScale * kScale);
        for (const ClipperLib::IntPoint &p : path)
            m.box |= QRectF(QPointF(p.X / kScale, p.Y / kScale), QSizeF(1e-9, 1e-9));
    }
    return m;
}

// An unknown name yields an empty path. The square is 1000 units wide, which is 20 mm.
QPainterPath shapePath(const QString &name)
{
    QPainterPath p;
    if (name == QLatin1String("square"))
        p.addRect(-500, -500, 1000, 1000);
    else if (name == QLatin1String("triangle"))
        p.addPolygon(QPolygonF({{0, 0}, {1600, 200}, {300, 900}, {0, 0}}));
    else if (name == QLatin1String("ring")) {
        // Under the path's default odd-even fill the second rectangle is a hole, leaving a band
        // 500 units (10 mm) wide, so the small inward offsets used here don't close it.
        p.addRect(-800, -800, 1600, 1600);
        p.addRect(-300, -300, 600, 600);
    }
    return p;
}
} // namespace

class TestEditOffset : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void offsetMatchesClipper_data();
    void offsetMatchesClipper();
    void boundingRectangleCorner();
    void collapsedOffsetChangesNothing();
    void previousOutlineLeavesTheScene();
    void unusableValuesAreRefused_data();
    void unusableValuesAreRefused();

private:
    QGraphicsItem *addShape(const QString &name);

    Gravcore *m_core = nullptr;
    QUndoStack *m_stack = nullptr;
    DrawScene *m_scene = nullptr;
};

// Qt Test calls this before each test function and each data row, so no items or undo commands
// carry over.
void TestEditOffset::init()
{
    m_core = new Gravcore;
    m_stack = new QUndoStack;
    m_core->setUndoStack(m_stack);
    m_scene = static_cast<DrawScene *>(m_core->CreateGraphicsView()->scene());
}

void TestEditOffset::cleanup()
{
    delete m_stack;
    delete m_core;
}

QGraphicsItem *TestEditOffset::addShape(const QString &name)
{
    auto *shape = new GraphicsPLTShape(QString(), true, shapePath(name));
    // Placed far from the origin, so a result left in item coordinates would miss the expected
    // box.
    shape->setPos(21234, 19876);
    // The scene takes ownership of the shape here.
    m_scene->addItem(shape);
    return shape;
}

void TestEditOffset::offsetMatchesClipper_data()
{
    // Corner 0 is mitred and 1 round. Directions 0 and 1 are a single line inward and outward, 2
    // and 3 the same with a second line; spacing counts only for those two.
    QTest::addColumn<QString>("shape");
    QTest::addColumn<double>("distance"); // millimetres
    QTest::addColumn<int>("corner");
    QTest::addColumn<int>("direction");
    QTest::addColumn<double>("spacing");
    QTest::newRow("square outward mitred") << "square" << 2.0 << 0 << 1 << 0.0;
    QTest::newRow("square outward round") << "square" << 2.0 << 1 << 1 << 0.0;
    QTest::newRow("square inward") << "square" << 3.0 << 0 << 0 << 0.0;
    QTest::newRow("triangle outward mitred") << "triangle" << 1.5 << 0 << 1 << 0.0;
    QTest::newRow("triangle outward round") << "triangle" << 1.5 << 1 << 1 << 0.0;
    QTest::newRow("ring inward") << "ring" << 1.0 << 1 << 0 << 0.0;
    QTest::newRow("double outward") << "square" << 1.0 << 0 << 3 << 2.0;
    QTest::newRow("double inward") << "ring" << 0.5 << 1 << 2 << 1.0;
}

void TestEditOffset::offsetMatchesClipper()
{
    QFETCH(QString, shape);
    QFETCH(double, distance);
    QFETCH(int, corner);
    QFETCH(int, direction);
    QFETCH(double, spacing);
    QGraphicsItem *item = addShape(shape);
    const QList<QPolygonF> outline = dynamic_cast<GraphicsBaseShape *>(item)->getTransformedPolygons();
    QGraphicsItem *result = m_core->setItemOffset(item, nullptr, distance, corner, direction, spacing);
    QVERIFY(result);
    QCOMPARE(result->scene(), m_scene);
    QVERIFY(!result->isSelected());
    // Creating the outline must not push an undo command.
    QCOMPARE(m_stack->count(), 0);

    const double sign = direction == 0 || direction == 2 ? -1 : 1;
    const auto join = corner == 0 ? ClipperLib::jtMiter : ClipperLib::jtRound;
    // For the mitred square, 2 mm gives 100 units a side: 1200 x 1200, an area of 1440000.
    Measure expected = reference(outline, sign * distance * 50, join);
    if (direction >= 2) {
        // The second line is measured from the source shape, not from the first line. "double
        // outward" expects offsets of 50 and 150 units, so 1100² + 1300² = 2900000.
        const Measure second = reference(outline, sign * (distance + spacing) * 50, join);
        expected.area += second.area;
        expected.box |= second.box;
    }
    const Measure got = measureShape(result);
    // The area tolerance is relative, one part in a thousand, which leaves room for different arc
    // subdivision and rounding.
    QVERIFY2(qAbs(got.area - expected.area) <= expected.area * 1e-3,
             qPrintable(QStringLiteral("%1 vs %2").arg(got.area).arg(expected.area)));
    QVERIFY2(qAbs(got.box.left() - expected.box.left()) < 0.5 && qAbs(got.box.right() - expected.box.right()) < 0.5
                 && qAbs(got.box.top() - expected.box.top()) < 0.5
                 && qAbs(got.box.bottom() - expected.box.bottom()) < 0.5,
             qPrintable(QStringLiteral("box %1,%2 %3x%4").arg(got.box.x()).arg(got.box.y()).arg(got.box.width()).arg(got.box.height())));
}

// Corner 2 offsets the bounding rectangle instead of the outline, so the expected box needs no
// Clipper run.
void TestEditOffset::boundingRectangleCorner()
{
    QGraphicsItem *item = addShape(QStringLiteral("triangle"));
    QRectF box;
    for (const QPolygonF &p : dynamic_cast<GraphicsBaseShape *>(item)->getTransformedPolygons())
        box |= p.boundingRect();
    QGraphicsItem *result = m_core->setItemOffset(item, nullptr, 2, 2, 3, 1);
    QVERIFY(result);
    const QList<QPolygonF> lines = dynamic_cast<GraphicsBaseShape *>(result)->getTransformedPolygons();
    QCOMPARE(lines.size(), 2);
    QRectF outer;
    for (const QPolygonF &p : lines)
        outer |= p.boundingRect();
    // The outer line lies at 2 + 1 = 3 mm, or 150 units, beyond the box on every side.
    const QRectF want = box.adjusted(-150, -150, 150, 150);
    QVERIFY(qAbs(outer.left() - want.left()) < 1e-6 && qAbs(outer.bottom() - want.bottom()) < 1e-6);
    QVERIFY(qAbs(outer.width() - want.width()) < 1e-6 && qAbs(outer.height() - want.height()) < 1e-6);
}

void TestEditOffset::collapsedOffsetChangesNothing()
{
    QGraphicsItem *item = addShape(QStringLiteral("square"));
    QGraphicsItem *previous = m_core->setItemOffset(item, nullptr, 1, 0, 1, 0);
    QVERIFY(previous);
    // Counted with the previous outline already in place, so losing it or adding a stray item
    // would both show.
    const int before = m_scene->items().size();
    // 20 mm inward of a 20 mm square leaves nothing.
    QCOMPARE(m_core->setItemOffset(item, previous, 20, 1, 0, 0), nullptr);
    // A call that yields nothing must leave the earlier outline where it was.
    QCOMPARE(previous->scene(), m_scene);
    QCOMPARE(m_scene->items().size(), before);
}

void TestEditOffset::previousOutlineLeavesTheScene()
{
    QGraphicsItem *item = addShape(QStringLiteral("square"));
    QGraphicsItem *first = m_core->setItemOffset(item, nullptr, 1, 0, 1, 0);
    QGraphicsItem *second = m_core->setItemOffset(item, first, 2, 0, 1, 0);
    QVERIFY(second && second != first);
    // The replaced outline is taken out of the scene but not deleted, so the pointer is still
    // valid to read here.
    QVERIFY(!first->scene());
    QCOMPARE(second->scene(), m_scene);
    delete first; // the caller's
}

void TestEditOffset::unusableValuesAreRefused_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<int>("corner");
    QTest::addColumn<int>("direction");
    QTest::addColumn<double>("spacing");
    // Each row spoils one argument and keeps the others usable. The negative spacing row needs
    // direction 3, where spacing is used.
    QTest::newRow("NaN distance") << qQNaN() << 0 << 1 << 0.0;
    QTest::newRow("infinite distance") << qInf() << 0 << 1 << 0.0;
    QTest::newRow("negative distance") << -1.0 << 0 << 1 << 0.0;
    QTest::newRow("negative spacing") << 1.0 << 0 << 3 << -1.0;
    QTest::newRow("corner 3") << 1.0 << 3 << 1 << 0.0;
    QTest::newRow("direction 4") << 1.0 << 0 << 4 << 0.0;
}

void TestEditOffset::unusableValuesAreRefused()
{
    QFETCH(double, distance);
    QFETCH(int, corner);
    QFETCH(int, direction);
    QFETCH(double, spacing);
    QGraphicsItem *item = addShape(QStringLiteral("square"));
    const int before = m_scene->items().size();
    // Must be set before the call; Qt Test fails the row if no matching warning arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("setItemOffset: refused")));
    QCOMPARE(m_core->setItemOffset(item, nullptr, distance, corner, direction, spacing), nullptr);
    QCOMPARE(m_scene->items().size(), before);
    QCOMPARE(m_core->setItemOffset(nullptr, nullptr, 1, 0, 1, 0), nullptr);
}

// The moc file included below supplies the meta-object through which Qt Test finds the private
// slots.
VARNEX_TEST_MAIN(TestEditOffset)
#include "tst_editoffset.moc"
