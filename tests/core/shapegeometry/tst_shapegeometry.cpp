/*
 * Exercises the geometry helpers behind the shapes with inputs small enough to check by hand. The
 * static GraphicsBaseShape functions and the free functions are called directly, while fill point
 * ordering runs on a TestShape built around a square path. The slots share no state, and the
 * straightness test takes its inputs from its _data slot. Points whose image depends on rotation
 * and scale are compared by a distance below 1e-9, because exact equality would fail on rounding.
 */
#include "TestEnvironment.h"
#include "TestShapeFixture.h"

#include "drawobj/ShapeGeometryUtils.h"

#include <QPainterPath>
#include <QtTest>

class TestShapeGeometry : public QObject
{
    Q_OBJECT
private slots:
    void pointsOnOneLineReadAsStraight_data();
    void pointsOnOneLineReadAsStraight();
    void segmentTransformMapsEnds();
    void frameTransformUsesFirstLongestEdge();
    void frameWithoutKeyEdgeTranslates();
    void collinearFillSegmentsMerge();
    void shortFillListIsKept();
    void bezierSamplesBernstein();
    void bezierWithNonPositiveStepEnds();
    void subpathPolygonsAreQtsAtTheirOwnSize();
};

void TestShapeGeometry::pointsOnOneLineReadAsStraight_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<bool>("straight");
    // An error of a millionth still passes as straight, while the thousandth in the last row must
    // not.
    QTest::newRow("almost on diagonal") << QList<QPointF>{{0, 0}, {1, 1}, {2, 2.000001}} << true;
    QTest::newRow("corner") << QList<QPointF>{{0, 0}, {1, 0}, {1, 1}} << false;
    QTest::newRow("two points") << QList<QPointF>{{0, 0}, {5, 3}} << true;
    QTest::newRow("empty") << QList<QPointF>{} << true;
    // The first three points are in line, so a check that stops before the last point would give
    // the wrong answer.
    QTest::newRow("last one off") << QList<QPointF>{{0, 0}, {1, 0}, {2, 0}, {3, 0.001}} << false;
}

void TestShapeGeometry::pointsOnOneLineReadAsStraight()
{
    QFETCH(QList<QPointF>, points);
    QFETCH(bool, straight);
    // Comparing with a copy afterwards shows that checkStraightLine leaves the caller's list
    // unchanged.
    const QList<QPointF> copy = points;
    QCOMPARE(checkStraightLine(points), straight);
    QCOMPARE(points, copy);
}

void TestShapeGeometry::segmentTransformMapsEnds()
{
    // The source has length 1 along x and the target length 2 along y, which takes a quarter turn,
    // a scale of 2 and a move to (5, 5).
    const QTransform t = GraphicsBaseShape::transformFromLine(QPointF(0, 0), QPointF(1, 0), QPointF(5, 5), QPointF(5, 7));
    QCOMPARE(t.map(QPointF(0, 0)), QPointF(5, 5));
    const QPointF end = t.map(QPointF(1, 0));
    QVERIFY(QLineF(end, QPointF(5, 7)).length() < 1e-9);
    // A zero-length source keeps scale 1.
    const QTransform z = GraphicsBaseShape::transformFromLine(QPointF(2, 2), QPointF(2, 2), QPointF(0, 0), QPointF(3, 0));
    QCOMPARE(z.map(QPointF(2, 2)), QPointF(0, 0));
}

void TestShapeGeometry::frameTransformUsesFirstLongestEdge()
{
    // The 4-long edge from (0, 0) to (4, 0) goes to the 8-long edge from (0, 0) to (0, 8). That is
    // a scale of 2 and a quarter turn, so (4, 1) lands on (-2, 8).
    const QPolygonF from({QPointF(0, 0), QPointF(4, 0), QPointF(4, 1), QPointF(0, 1)});
    const QPolygonF to({QPointF(0, 0), QPointF(0, 8), QPointF(-2, 8), QPointF(-2, 0)});
    const QTransform t = GraphicsBaseShape::transformFromLine(from, to);
    QVERIFY(QLineF(t.map(QPointF(4, 0)), QPointF(0, 8)).length() < 1e-9);
    QVERIFY(QLineF(t.map(QPointF(4, 1)), QPointF(-2, 8)).length() < 1e-9);
}

void TestShapeGeometry::frameWithoutKeyEdgeTranslates()
{
    // With all corners equal, no edge gives a direction or a length. Whichever side is degenerate,
    // the first corner must still land on the other frame's first corner.
    const QPolygonF point({QPointF(1, 1), QPointF(1, 1), QPointF(1, 1), QPointF(1, 1)});
    const QPolygonF frame({QPointF(3, 0), QPointF(9, 0), QPointF(9, 2), QPointF(3, 2)});
    QCOMPARE(GraphicsBaseShape::transformFromLine(frame, point).map(QPointF(3, 0)), QPointF(1, 1));
    QCOMPARE(GraphicsBaseShape::transformFromLine(point, frame).map(QPointF(1, 1)), QPointF(3, 0));
}

void TestShapeGeometry::collinearFillSegmentsMerge()
{
    TestShape shape(polygonPath(QPolygonF(QRectF(0, 0, 10, 10))));
    // Two segments on y = 0, then one on y = 2, then one more on y = 2.
    shape.setFillPoints({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 2}, {1, 2}, {2, 2}, {3, 2}});
    shape.optimizationPoints();
    // Points count in pairs as segments. The first run ends at (3, 0), so reversing the second
    // makes the jump 2 long instead of about 3.6.
    const QList<QPointF> want{{0, 0}, {1, 0}, {2, 0}, {3, 0}, // first run, in order
                              {3, 2}, {2, 2}, {1, 2}, {0, 2}}; // second run, reversed
    QCOMPARE(shape.fillPoints(), want);
}

void TestShapeGeometry::shortFillListIsKept()
{
    TestShape shape(polygonPath(QPolygonF(QRectF(0, 0, 10, 10))));
    // Three points make one segment and a leftover, and the list must come back in the same order
    // and length.
    const QList<QPointF> three{{0, 0}, {5, 5}, {1, 0}};
    shape.setFillPoints(three);
    shape.optimizationPoints();
    QCOMPARE(shape.fillPoints(), three);
}

void TestShapeGeometry::bezierSamplesBernstein()
{
    QList<QPointF> out{{99, 99}};
    GraphicsBaseShape::createNBezierCurve({{0, 0}, {1, 1}}, out, 0.25);
    // The old point (99, 99) is gone, so the output is replaced and not appended to. A step of
    // 0.25 samples t = 0, 0.25, 0.5 and 0.75, without the end point at t = 1.
    QCOMPARE(out, (QList<QPointF>{{0, 0}, {0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}}));

    // Cubic against the closed form.
    const QList<QPointF> c{{0, 0}, {10, 30}, {40, 30}, {50, 0}};
    GraphicsBaseShape::createNBezierCurve(c, out, 0.1);
    QVERIFY(out.size() >= 10); // t grows by repeated addition, so 0.1 steps may reach 0.9999...
    const double t = 0.3;
    const double u = 1 - t;
    const QPointF want = u * u * u * c[0] + 3 * u * u * t * c[1] + 3 * u * t * t * c[2] + t * t * t * c[3];
    // Index 3 is t = 0.3 reached by three additions of 0.1, hence a tolerance.
    QVERIFY(QLineF(out[3], want).length() < 1e-9);
}

void TestShapeGeometry::bezierWithNonPositiveStepEnds()
{
    QList<QPointF> out{{1, 1}};
    // A step of 0 would never move t forward, so the call has to return with a cleared list
    // instead of looping.
    GraphicsBaseShape::createNBezierCurve({{0, 0}, {1, 1}}, out, 0);
    QVERIFY(out.isEmpty());
    GraphicsBaseShape::createNBezierCurve({}, out, 0.5);
    QVERIFY(out.isEmpty());
}

void TestShapeGeometry::subpathPolygonsAreQtsAtTheirOwnSize()
{
    // A long subpath, then many short ones, a move alone, a closed one and a curve.
    QPainterPath path;
    path.moveTo(0, 0);
    for (int i = 1; i < 5000; ++i)
        path.lineTo(i, i % 7);
    for (int i = 0; i < 200; ++i) {
        path.moveTo(i, -10);
        path.lineTo(i + 0.5, -11);
    }
    path.moveTo(3, 3);
    path.addRect(0, -40, 5, 5);
    path.moveTo(0, 50);
    path.cubicTo(10, 60, 20, 40, 30, 50);
    path.lineTo(40, 50);
    // Rotation plus a negative y scale makes sure that points are mapped and not just copied.
    const QTransform t = QTransform().rotate(30).scale(2, -1);
    const QList<QPolygonF> ours = subpathPolygons(path, t);
    // Equality covers points and order but not memory, which the loop below limits: a polygon of
    // two points may reserve at most 2 * 2 + 16 = 20.
    QCOMPARE(ours, path.toSubpathPolygons(t));
    // Broke: Qt's own gave each short polygon the capacity of the long one before it (memory of
    // gigabytes for a drawing of many small contours).
    for (const QPolygonF &p : ours)
        QVERIFY2(p.capacity() <= 2 * p.size() + 16, qPrintable(QStringLiteral("%1 of %2").arg(p.capacity()).arg(p.size())));
}

VARNEX_TEST_MAIN(TestShapeGeometry)
#include "tst_shapegeometry.moc"
