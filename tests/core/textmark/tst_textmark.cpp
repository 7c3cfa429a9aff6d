/*
 * Checks that text items come out of job generation as the right marks: each test builds a
 * GraphicsTextItem, places it at 50, 50 mm, and runs it through DataGeneration and the word
 * decoder to get strokes. The strokes are turned back into millimetres and compared with geometry
 * known by other means: hand-computed points, the item's own outlines, a nominal height or a
 * source bitmap. Scene sizes run at 50 units to the millimetre, and device tolerances assume 100
 * mm spread over 65535 units.
 */
#include "FontFixtures.h"
#include "GenerationFixtures.h"
#include "TestEnvironment.h"

#include "drawTextObj/GraphicsTextItem.h"
#include "generation/DataGeneration.h"

#include <QApplication>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

#include <polyclipping/clipper.hpp>

using Dec = DeviceWordDecoder;

namespace {

// Builds a new generator for each call, so no generation state carries over between items. The
// segments array only satisfies the call and is dropped; the returned words alone are decoded.
QList<Dec::Stroke> markStrokes(const QList<QGraphicsItem *> &items)
{
    DataGeneration gen;
    gen.setMode(0);
    gen.setMaxAreaMetric(100);
    QJsonArray segments;
    return Dec::strokes(Dec::decode(gen.genLaserDate(items, segments, 1)));
}

// Counts how many contours contain the point. In the ring of an O that is 1, so inside; in its
// counter it is 2, so outside. Contour direction plays no part.
bool insideEvenOdd(const QPointF &p, const QList<QPolygonF> &polys)
{
    const auto ip = [](const QPointF &q) {
        // Clipper works on integers, so millimetres are scaled to steps of 0.0001 mm. The point
        // and the contours must share this scale.
        return ClipperLib::IntPoint(ClipperLib::cInt(std::llround(q.x() * 10000)), ClipperLib::cInt(std::llround(q.y() * 10000)));
    };
    int inside = 0;
    for (const QPolygonF &poly : polys) {
        ClipperLib::Path path;
        for (const QPointF &q : poly)
            path.push_back(ip(q));
        // PointInPolygon gives 1 inside, 0 outside and -1 on the edge. Edge points are therefore
        // not counted, and callers need distanceTo() to accept them.
        inside += ClipperLib::PointInPolygon(ip(p), path) == 1;
    }
    return inside % 2 == 1;
}

// Shortest distance from the point to any contour segment. Only consecutive points are joined, so
// a contour must repeat its first point for its closing edge to count. With no segments the result
// stays at 1e300, which fails any tolerance.
double distanceTo(const QPointF &p, const QList<QPolygonF> &polys)
{
    double best = 1e300;
    for (const QPolygonF &poly : polys) {
        for (qsizetype i = 0; i + 1 < poly.size(); ++i) {
            const QPointF a = poly[i], d = poly[i + 1] - a;
            const double len2 = QPointF::dotProduct(d, d);
            // Clamping keeps the nearest point on the segment rather than on its endless line. A
            // zero-length segment is treated as its start point, which avoids dividing by zero.
            const double t = len2 > 0 ? qBound(0.0, QPointF::dotProduct(p - a, d) / len2, 1.0) : 0.0;
            const QPointF q = a + t * d - p;
            best = std::min(best, std::hypot(q.x(), q.y()));
        }
    }
    return best;
}

} // namespace

// Text marked through job generation and read back with the word decoder.
class TestTextMark : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private slots:
    // Qt Test runs this before every test function and every data row, so one case cannot inherit
    // device state from another.
    void init() { GenFixtures::resetDevice(); }

    void shxStrokesAreMarkedUprightAndToSize()
    {
        // An L of font height 4: up the stem from (0,4) to (0,0), then the foot to (2,0).
        const QString font = m_dir.filePath("l.shx");
        FontFixtures::writeFile(font, FontFixtures::shapesFile(
                                          {{'L', QByteArray("\x02\x08\x00\x04\x01\x08\x00\xfc\x08\x02\x00\x02\x08\x02\x00\x00", 16)}}, 4));
        s_textParam p;
        p.type = 0;
        p.text = QStringLiteral("L");
        p.size = 40; // 0.8 mm tall
        p.fontpath = font;
        GraphicsTextItem item(p);
        item.setPos(GenFixtures::sceneAt(50, 50));
        const QList<Dec::Stroke> strokes = markStrokes({&item});
        QCOMPARE(strokes.size(), 2);
        // One and a half device units, about 0.0023 mm, to absorb rounding to whole units.
        const double tol = 1.5 * 100.0 / 65535.0;
        const auto mm = [](const QPointF &device) { return Dec::toMillimetres(device, GenFixtures::geometry()); };
        // Four font units span 0.8 mm, so one is 0.2 mm and the foot of 2 is 0.4 mm. Centred on
        // 50, 50 this gives x from 49.8 to 50.2 and y from 49.6 to 50.4. Y grows downwards, so an
        // upright L starts at the smaller y.
        const QList<QPointF> expected = {{49.8, 49.6}, {49.8, 50.4}, {50.2, 50.4}};
        const QList<QPointF> got = {mm(strokes[0].from), mm(strokes[0].to), mm(strokes[1].to)};
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(std::abs(got[i].x() - expected[i].x()) < tol && std::abs(got[i].y() - expected[i].y()) < tol,
                     qPrintable(QStringLiteral("point %1 at (%2, %3)").arg(i).arg(got[i].x()).arg(got[i].y())));
        }
    }

    void trueTypeHatchStaysOutOfCounters()
    {
        s_textParam p;
        p.type = 1;
        p.text = QStringLiteral("O8B");
        p.size = 200;
        p.fontpath = QCoreApplication::applicationDirPath() + "/fonts/ttffont/DejaVuSans.ttf";
        GraphicsTextItem item{s_textParam()};
        fillParam f = GenFixtures::hatch(0.1, 20);
        // With the outline on, contour strokes would raise the stroke count and pass as lying on
        // an edge, hiding a missing hatch.
        f.enableOutline = false;
        fillParam off = fillParam::newShapeDefault();
        off.enableOutline = false;
        item.setFillParams({f, off, off});
        item.setPTextParam(&p);
        item.setPos(GenFixtures::sceneAt(50, 50));
        // The fill was set before the text, so this confirms that applying the text left it in
        // place.
        QVERIFY(!item.getFill().enableOutline);

        // The glyph outlines as shown, in millimetres.
        QList<QPolygonF> outlines;
        for (const QList<QPolygonF> &glyph : item.getListPolygon_text())
            for (const QPolygonF &poly : glyph)
                outlines.append(QTransform::fromScale(1.0 / 50, 1.0 / 50).map(poly.translated(item.pos())));
        const QList<Dec::Stroke> strokes = markStrokes({&item});
        // Without a minimum count, the loop below would pass on an empty job.
        QVERIFY(strokes.size() > 50);
        // Device units round the ends: a sliver at a glyph's edge may sit a unit outside.
        const double tol = 1.5 * 100.0 / 65535.0;
        for (const Dec::Stroke &s : strokes) {
            // The midpoint shows up a line that bridges a counter: a stroke straight across an O
            // from outer edge to outer edge has its middle in the hole, even though both ends look
            // right.
            const QPointF mid = (Dec::toMillimetres(s.from, GenFixtures::geometry()) + Dec::toMillimetres(s.to, GenFixtures::geometry())) / 2;
            QVERIFY2(insideEvenOdd(mid, outlines) || distanceTo(mid, outlines) < tol, qPrintable(QStringLiteral("hatch midpoint (%1, %2) outside the glyphs").arg(mid.x()).arg(mid.y())));
        }
    }

    // The fonts the build ships: a text names its font by file name, as the property bar does.
    void shippedSingleLineFontIsMarkedToSize()
    {
        s_textParam p;
        p.type = 0;
        p.text = QStringLiteral("HIT");
        p.size = 250; // 5 mm capitals
        p.fontpath = QStringLiteral("futural.shx");
        GraphicsTextItem item{s_textParam()};
        item.setPTextParam(&p);
        QCOMPARE(item.sourceError(), QString());
        item.setPos(GenFixtures::sceneAt(50, 50));
        const QList<Dec::Stroke> strokes = markStrokes({&item});
        // H: two stems and a bar; I: a stem; T: a stem and a bar.
        QCOMPARE(strokes.size(), 6);
        QRectF box;
        for (const Dec::Stroke &s : strokes) {
            const QPointF a = Dec::toMillimetres(s.from, GenFixtures::geometry());
            const QPointF b = Dec::toMillimetres(s.to, GenFixtures::geometry());
            // united() ignores a rectangle with neither width nor height, so the tiny growth keeps
            // a point-like stroke in the box. It is far below the 0.01 mm tolerance.
            box = box.united(QRectF(a, b).normalized().adjusted(0, 0, 1e-9, 1e-9));
        }
        QVERIFY2(std::abs(box.height() - 5) < 0.01, qPrintable(QString::number(box.height())));
        QVERIFY2(std::abs(box.center().y() - 50) < 0.01, qPrintable(QString::number(box.center().y())));
    }

    // Each row gives one run of the test below. The source column is the Unicode code point whose
    // bitmap is expected, which for the K row is the full-width form, not the plain letter in the
    // text.
    void shippedDotMatrixTextIsMarkedDotForDot_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("source");
        QTest::newRow("HZK16 hanzi") << "HZK16" << QStringLiteral("中") << 0x4E2Du;
        QTest::newRow("HZK16 ASCII in full width") << "HZK16" << QStringLiteral("K") << 0xFF2Bu;
        QTest::newRow("ASC16_8 letter") << "ASC16_8" << QStringLiteral("R") << 0x52u;
    }

    void shippedDotMatrixTextIsMarkedDotForDot()
    {
        QFETCH(QString, font);
        QFETCH(QString, text);
        QFETCH(uint, source);
        s_textParam p;
        p.type = 2;
        p.text = text;
        p.fontpath = font;
        GraphicsTextItem item{s_textParam()};
        item.setPTextParam(&p);
        QCOMPARE(item.sourceError(), QString());
        item.setPos(GenFixtures::sceneAt(50, 50));
        const QList<Dec::Stroke> strokes = markStrokes({&item});
        QVERIFY(!strokes.isEmpty());
        // Every marked point lies on a dot of the 0.4 mm grid; the dots are the source bitmap's.
        QList<QPointF> points;
        for (const Dec::Stroke &s : strokes)
            points << Dec::toMillimetres(s.from, GenFixtures::geometry()) << Dec::toMillimetres(s.to, GenFixtures::geometry());
        double minX = 1e300, minY = 1e300;
        for (const QPointF &q : points) {
            minX = std::min(minX, q.x());
            minY = std::min(minY, q.y());
        }
        // A set, because both ends of a short stroke fall on the same dot.
        QSet<QPoint> marked;
        for (const QPointF &q : points) {
            const QPointF grid((q.x() - minX) / 0.4, (q.y() - minY) / 0.4);
            // The 0.01 lets a point rounded just short of a dot still reach it: 1.995 becomes dot
            // 2, not 1. A point at 2.3 becomes dot 2 but fails the next check, being 0.3 of a
            // pitch away.
            const QPoint dot(int(std::floor(grid.x() + 0.01)), int(std::floor(grid.y() + 0.01)));
            QVERIFY2(grid.x() - dot.x() < 0.25 && grid.y() - dot.y() < 0.25,
                     qPrintable(QStringLiteral("(%1, %2) is off the dot grid").arg(q.x()).arg(q.y())));
            marked.insert(dot);
        }
        QSet<QPoint> expected;
        const QSet<QPoint> dots = FontFixtures::unifontDots(source);
        QVERIFY(!dots.isEmpty());
        int left = 99, top = 99;
        for (const QPoint &d : dots) {
            left = std::min(left, d.x());
            top = std::min(top, d.y());
        }
        // Both sets are shifted so that their smallest x and y are zero. The comparison covers the
        // pattern of dots, with missing and extra ones both failing, but not where the glyph sits.
        for (const QPoint &d : dots)
            expected.insert(d - QPoint(left, top));
        QCOMPARE(marked, expected);
    }
};

VARNEX_TEST_MAIN(TestTextMark)
#include "tst_textmark.moc"
