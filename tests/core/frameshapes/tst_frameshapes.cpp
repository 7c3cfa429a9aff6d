/*
 * Checks rectangle and ellipse frames through their public calls: recentring, stretching, outline
 * paths, duplication, XML storage and hatch painting. Geometry tests build a frame, optionally
 * call updateCoordinate to commit its current rectangle, then stretch it and compare the result
 * with worked numbers. Functions ending in _data supply the rows for the slot of the same name.
 * The tests share no frames, but the hatch test replaces the global item colour list while it
 * paints.
 */
#include "TestEnvironment.h"

#include "drawobj/GraphicsShapeEllipseItem.h"
#include "drawobj/GraphicsShapeRectItem.h"
#include "services/CommonApi.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

namespace {
// Exposes the fill state so the hatch drawing can be driven directly.
class HatchFrame : public GraphicsShapeRectItem
{
public:
    using GraphicsShapeRectItem::GraphicsShapeRectItem;
    // Writes the inherited fill state directly, so paint draws exactly these points. They are read
    // in pairs, two end points per hatch line. The outline is switched off so that it cannot add
    // coloured pixels to the ones being counted.
    void setHatch(const QList<QPointF> &points, int pattern, float dist)
    {
        m_listPoints = points;
        m_fill.index = pattern;
        m_fill.dist = dist;
        m_fill.enableOutline = false;
    }
};

// Pixels tinted red (antialiased lines blend with the white background).
int countReddish(const QImage &img, const QRect &area)
{
    // White fails the green and blue limits, while a half-covered red pixel, about (255, 128,
    // 128), passes. QRect's bottom() and right() are the last row and column inside the area,
    // hence the inclusive loops. The area must lie within the image.
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = img.pixel(x, y);
            n += (qRed(c) > 200 && qGreen(c) < 230 && qBlue(c) < 230) ? 1 : 0;
        }
    }
    return n;
}
}

class TestFrameShapes : public QObject
{
    Q_OBJECT
private slots:
    void coordinateUpdateRecentresFrame();
    void stretchFromInitialRectangle_data();
    void stretchFromInitialRectangle();
    void flatFrameScalesOneWay();
    void roundedFrameRadii();
    void ellipseArcRule_data();
    void ellipseArcRule();
    void copyKeepsSizeAndSitsAbove();
    void fileFormRoundTrip();
    void zigzagJoinsOnlyForLinkingPatterns();
};

void TestFrameShapes::coordinateUpdateRecentresFrame()
{
    QGraphicsScene scene;
    // A QRect built from two corner points includes both, so 0..9 by 0..4 is 10 wide and 5 high.
    // The scene owns the item once it is added.
    auto *frame = new GraphicsShapeRectItem(QRect(QPoint(0, 0), QPoint(9, 4)));
    scene.addItem(frame);
    QCOMPARE(frame->width(), 10.0);
    QCOMPARE(frame->height(), 5.0);
    QCOMPARE(frame->kind(), 3);
    QVERIFY(!frame->lockWH());
    QCOMPARE(frame->property("round").toDouble(), 0.2);
    frame->updateCoordinate(false);
    // The rectangle is now centred on the item's origin and the position has taken up the old
    // centre, (5, 2.5), so the frame stays where it was in the scene.
    QCOMPARE(frame->rect(), QRectF(-5, -2.5, 10, 5));
    QCOMPARE(frame->pos(), QPointF(5, 2.5));
    QCOMPARE(frame->getListPolygon().size(), 1);
}

void TestFrameShapes::stretchFromInitialRectangle_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<bool>("lock");
    QTest::addColumn<QRectF>("result");
    // All rows start from 10 x 5 with factors 2 and 3. The free corner gives 20 x 15; with the
    // lock the x factor drives both sides, giving 20 x 10. Handles 6 and 9 each scale a single
    // side.
    QTest::newRow("corner") << 5 << false << QRectF(-5, -2.5, 20, 15);
    QTest::newRow("corner locked") << 5 << true << QRectF(-5, -2.5, 20, 10);
    QTest::newRow("bottom ignores x") << 6 << false << QRectF(-5, -2.5, 10, 15);
    QTest::newRow("left ignores y") << 9 << false << QRectF(-5, -2.5, 20, 5);
}

void TestFrameShapes::stretchFromInitialRectangle()
{
    QFETCH(int, handle);
    QFETCH(bool, lock);
    QFETCH(QRectF, result);
    GraphicsShapeRectItem frame(QRect(QPoint(0, 0), QPoint(9, 4)));
    frame.updateCoordinate(false);
    frame.setLockWH(lock);
    // The anchor is the top left corner of the recentred rectangle, so that corner stays put in
    // every row.
    frame.stretch(handle, 2, 3, QPointF(-5, -2.5));
    QCOMPARE(frame.rect(), result);
    QCOMPARE(frame.width(), result.width());
    QCOMPARE(frame.displayPath().boundingRect(), result);
    // A second move of the same drag starts again from the initial rectangle.
    frame.stretch(handle, 2, 3, QPointF(-5, -2.5));
    QCOMPARE(frame.rect(), result);
}

void TestFrameShapes::flatFrameScalesOneWay()
{
    GraphicsShapeRectItem tall(QRect(0, 0, 1, 10));
    tall.setLockWH(false);
    tall.stretch(5, 0, 4, QPointF(0, 0));
    QCOMPARE(tall.rect().size(), QSizeF(0, 40)); // width 0 after the first stretch
    // Commits 0 x 40 as the new starting rectangle. The next stretch then gives 40 * 2 = 80 in
    // height, while the zero width stays zero whatever the factor.
    tall.updateCoordinate(false);
    tall.stretch(5, 3, 2, QPointF(0, 0));
    QCOMPARE(tall.rect().size(), QSizeF(0, 80));
}

void TestFrameShapes::roundedFrameRadii()
{
    GraphicsShapeRectItem frame(QRect(0, 0, 100, 50), true);
    QPainterPath want;
    // The radii match the default ratio of 0.2 applied to each side plus a half: 100 * 0.2 + 0.5 =
    // 20.5 and 50 * 0.2 + 0.5 = 10.5.
    want.addRoundedRect(QRectF(0, 0, 100, 50), 20.5, 10.5);
    QCOMPARE(frame.shape(), want);
}

void TestFrameShapes::ellipseArcRule_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("whole");
    // The second number acts as an end angle, not a sweep: 40 to 400 is a full turn, and 90/0 must
    // give the same quarter as 0/90.
    QTest::newRow("initial 40/400") << 40 << 400 << true;
    QTest::newRow("0/90") << 0 << 90 << false;
    QTest::newRow("90/0") << 90 << 0 << false;
    QTest::newRow("0/720") << 0 << 720 << true;
}

void TestFrameShapes::ellipseArcRule()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, whole);
    GraphicsShapeEllipseItem frame(QRect(0, 0, 100, 100));
    QCOMPARE(frame.kind(), 5);
    frame.setAngles(a, b);
    const QPainterPath path = frame.shape();
    QPainterPath ellipse;
    ellipse.addEllipse(QRectF(0, 0, 100, 100));
    if (whole) {
        QCOMPARE(path, ellipse);
    } else {
        // A quarter pie from 0 to 90 degrees (counter-clockwise): the upper right quadrant.
        QVERIFY(path.contains(QPointF(75, 25)));
        QVERIFY(!path.contains(QPointF(25, 25)));
        QVERIFY(!path.contains(QPointF(75, 75)));
    }
    // A rectangle without area must give an empty path, not a degenerate ellipse.
    GraphicsShapeEllipseItem empty(QRect(0, 0, 0, 0));
    QVERIFY(empty.shape().isEmpty());
}

void TestFrameShapes::copyKeepsSizeAndSitsAbove()
{
    GraphicsShapeRectItem frame(QRect(0, 0, 40, 20), true);
    frame.setPos(7, 8);
    frame.setZValue(2);
    // Doubles the frame to 80 x 40 and commits it, so the size checks fail if the copy takes the
    // constructor's 40 x 20.
    frame.stretch(5, 2, 2, QPointF(0, 0));
    frame.updateCoordinate(false);
    // The copy belongs to no scene, so the caller has to delete it.
    std::unique_ptr<QGraphicsItem> copy(frame.duplicate());
    auto *c = static_cast<GraphicsShapeRectItem *>(copy.get());
    QCOMPARE(c->width(), frame.width());
    QCOMPARE(c->height(), frame.height());
    QCOMPARE(c->zValue(), 2.1);
    QCOMPARE(c->isRound(), true);

    GraphicsShapeEllipseItem ellipse(QRect(0, 0, 30, 30));
    ellipse.setAngles(0, 90);
    std::unique_ptr<QGraphicsItem> ecopy(ellipse.duplicate());
    QCOMPARE(static_cast<GraphicsShapeEllipseItem *>(ecopy.get())->spanAngle(), 90);
}

void TestFrameShapes::fileFormRoundTrip()
{
    GraphicsShapeRectItem round(QRect(0, 0, 40, 20), true);
    round.setRatios(0.125, 0.3);
    GraphicsShapeEllipseItem ellipse(QRect(0, 0, 30, 30));
    ellipse.setAngles(10, 200);
    QString text;
    QXmlStreamWriter w(&text);
    // The two frames are siblings, and well-formed XML needs a single root around them.
    w.writeStartElement("canvas");
    round.saveToXml(&w);
    ellipse.saveToXml(&w);
    w.writeEndElement();

    QXmlStreamReader r(text);
    r.readNextStartElement();
    // The first call enters the root, the second reaches the first frame.
    r.readNextStartElement();
    QCOMPARE(r.name().toString(), QStringLiteral("roundrect"));
    // Starts as a plain 1 x 1 frame, so the roundness, ratio and width checked below can only come
    // from the XML.
    GraphicsShapeRectItem loaded(QRect(0, 0, 1, 1));
    QVERIFY(loaded.loadFromXml(&r));
    QVERIFY(loaded.isRound());
    QCOMPARE(loaded.xRatio(), 0.125);
    QCOMPARE(loaded.width(), 40.0);
    // Finds the ellipse only if loadFromXml has consumed the previous element up to its end tag;
    // otherwise this call would stop at that tag.
    r.readNextStartElement();
    QCOMPARE(r.name().toString(), QStringLiteral("ellipse"));
    // Attributes have to be read before loadFromXml moves the reader on.
    QCOMPARE(r.attributes().value("startAngle").toString(), QStringLiteral("10"));
    GraphicsShapeEllipseItem eloaded(QRect(0, 0, 1, 1));
    QVERIFY(eloaded.loadFromXml(&r));
    QCOMPARE(eloaded.startAngle(), 10);
    QCOMPARE(eloaded.spanAngle(), 200);
    // The loaded rectangle is centred on the origin: 30 x 30 starts at -15.
    QCOMPARE(eloaded.rect(), QRectF(-15, -15, 30, 30));
}

void TestFrameShapes::zigzagJoinsOnlyForLinkingPatterns()
{
    const QList<QColor> saved = CommonApi::GlobalItemColor;
    CommonApi::GlobalItemColor = {QColor(Qt::red)};
    // Two horizontal hatch lines 10 apart; even k joins the second points at x = 80.
    const QList<QPointF> hatch{{20, 20}, {80, 20}, {20, 30}, {80, 30}};
    for (int pattern : {0, 2}) {
        HatchFrame frame(QRect(0, 0, 100, 100));
        frame.setHatch(hatch, pattern, 10.0f);
        QImage img(100, 100, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        QStyleOptionGraphicsItem option;
        frame.paint(&p, &option, nullptr);
        p.end();
        // Both areas cover rows 23 to 27, between the hatch lines at y = 20 and y = 30, so only a
        // joining stroke can colour them. This one straddles x = 80, where the join is expected;
        // the other straddles x = 20, which must stay white for both patterns.
        const int joinPixels = countReddish(img, QRect(78, 23, 5, 5));
        const int farPixels = countReddish(img, QRect(18, 23, 5, 5));
        QCOMPARE(farPixels, 0);
        if (pattern == 2)
            QVERIFY(joinPixels > 0);
        else
            QCOMPARE(joinPixels, 0);
    }
    CommonApi::GlobalItemColor = saved;
}

VARNEX_TEST_MAIN(TestFrameShapes)
#include "tst_frameshapes.moc"
