/*
 * Exercises the relief shape end to end: how it derives height and outline from layered contours,
 * how it paints them as dots, and how it survives copying, saving and loading. Shapes are mostly
 * built from layers(), while save() and loadXml() form the round trip used by the storage checks.
 * QtTest runs initTestCase() first, and the colour table set there is shared state that the
 * painting checks depend on. A slot whose name ends in _data supplies rows, and the slot of the
 * same name without that ending runs once per row. Contour helpers such as processRing() and
 * isPointInContour() are called directly, without a shape.
 */
#include "TestEnvironment.h"

#include "draw3DObj/Graphics3DShape.h"
#include "drawImgObj/GraphicsColorImgShape.h"
#include "drawImgObj/ImageElementXml.h"
#include "project/ProjectLoader.h"
#include "services/CommonApi.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using Points = QList<QPointF>;
using Groups = Graphics3DShape::Groups;

// The 3D-relief shape, its contour helpers and its project element.
class TestReliefShape : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void heightIsLayersTimesSpacing_data();
    void heightIsLayersTimesSpacing();
    void shapeBuiltWithoutGenerationIsEmpty();
    void resizeIsUndoneByGeneration();
    void outlineIsTheContoursBoundingRectangleAndDotsArePainted();
    void dotsMatchDrawnPointsAtAnyScale_data();
    void dotsMatchDrawnPointsAtAnyScale();
    void dotsLandOnTheShapeInAViewInsideAWindow();
    void duplicateIsIndependent();
    void parametersHoldUntilNextGeneration();
    void processRingLimitsEdgeLength_data();
    void processRingLimitsEdgeLength();
    void pointInContourUsesEvenOddRule_data();
    void pointInContourUsesEvenOddRule();
    void gridPointsInsideSquare();
    void gridRefusesUnusableSteps_data();
    void gridRefusesUnusableSteps();
    void writeReadWriteGivesSameXml();
    void elementReadsPinnedValues();
    void malformedPointRefusesElement_data();
    void malformedPointRefusesElement();
    void largeLayersAreStoredPackedAndReadBack();
    void damagedPackedLayerRefusesElement_data();
    void damagedPackedLayerRefusesElement();
    void projectLoaderBuildsBothKinds();

private:
    static Groups layers(int count);
};

namespace {

// The writer gets no document header here, so the returned text can be pasted between other
// elements, as loadXml() does. Being plain text, two saves can be compared character by character.
QString save(GraphicsItem *item)
{
    QString out;
    QXmlStreamWriter w(&out);
    item->saveToXml(&w);
    return out;
}

// Returns null both when the element is refused and when it loads but leaves the reader in the
// wrong place. The error text is filled in just for the first case, so a null result with an empty
// error points to a positioning problem.
std::unique_ptr<Graphics3DShape> loadXml(const QString &xml, QString *error = nullptr)
{
    // Starts from a shape with no contours and generation turned off, so the values checked
    // afterwards come from the XML or from the loader's defaults.
    auto shape = std::make_unique<Graphics3DShape>(Groups(), 0, 0.0f, false, nullptr, QList<double>());
    // The element is wrapped in a parent and followed by a sibling because a loader that reads too
    // little or too much would go unnoticed on a lone element.
    QXmlStreamReader r(QStringLiteral("<canvas>") + xml + QStringLiteral("<after/></canvas>"));
    // The first call enters canvas and the second stops on the shape's own start tag, which is
    // where loadFromXml() is expected to begin.
    r.readNextStartElement();
    r.readNextStartElement();
    if (!shape->loadFromXml(&r)) {
        if (error)
            *error = r.errorString();
        return nullptr;
    }
    // A successful load must stop exactly on the model3D end tag, with the sibling as the next
    // start tag. Otherwise the elements after a relief in a project would be skipped or misread.
    if (!r.isEndElement() || r.name() != QLatin1String("model3D") || !r.readNextStartElement()
        || r.name() != QLatin1String("after"))
        return nullptr;
    return shape;
}

} // namespace

// Builds count layers, each with a four-point outline and a separate single point. The first
// corner moves right by one per layer, so layers differ and a mixed-up order shows. The fourth
// corner stays at x = -50, which keeps the overall box at 100 by 40 for one or more layers.
Groups TestReliefShape::layers(int count)
{
    Groups groups;
    for (int i = 0; i < count; ++i)
        groups.append({Points{{-50.0 + i, -20}, {50, -20}, {50, 20}, {-50, 20}}, Points{{0, 0}}});
    return groups;
}

void TestReliefShape::initTestCase()
{
    // The table is global, so it has to be filled before a shape is painted. A layer index counts
    // from one here: index "2" selects the second entry, red, which the pixel checks look for.
    CommonApi::GlobalItemColor = {Qt::black, Qt::red, Qt::green, Qt::blue};
}

void TestReliefShape::heightIsLayersTimesSpacing_data()
{
    QTest::addColumn<float>("spacing");
    QTest::addColumn<double>("height");
    // Ten layers at 0.5 give 10 * 0.5 = 5.
    QTest::newRow("0.5") << 0.5f << 5.0;
    // The float spacing widened: slightly above 1, not 1.
    QTest::newRow("0.1") << 0.1f << 10 * double(0.1f);
}

void TestReliefShape::heightIsLayersTimesSpacing()
{
    QFETCH(float, spacing);
    QFETCH(double, height);
    Graphics3DShape shape(layers(10), 3, spacing, true, nullptr, {1, 2});
    QCOMPARE(shape.kind(), 19);
    const s_image3DParam p = shape.getM_3DParam();
    QCOMPARE(p.zheight, height);
    QCOMPARE(p.scale3D, 1.0);
    QCOMPARE(p.step_deep, 3);
    QCOMPARE(p.refractive, 0.65);
    // Generation hands the contours over as given: the edges of length 100 are not split the way
    // processRing() would split them.
    QCOMPARE(shape.done_contours(), layers(10));
    QCOMPARE(shape.spaces(), QList<double>({1, 2}));
}

void TestReliefShape::shapeBuiltWithoutGenerationIsEmpty()
{
    // With the fourth argument false the constructor only stores its input. The height stays 0 and
    // done_contours() stays empty until genItemByParam() runs, after which four layers at 0.5 give
    // 2.
    Graphics3DShape shape(layers(4), 1, 0.5f, false);
    QCOMPARE(shape.getM_3DParam().zheight, 0.0);
    QVERIFY(shape.done_contours().isEmpty());
    shape.genItemByParam();
    QCOMPARE(shape.getM_3DParam().zheight, 2.0);
}

void TestReliefShape::resizeIsUndoneByGeneration()
{
    Graphics3DShape shape(layers(2), 1, 1.0f, true);
    QCOMPARE(shape.width(), 100.0);
    // Asks for three times the natural size of 100 by 40. The size must fall back to the contours'
    // own, with no scale left in the frame transform or in scale3D, because the dots are taken
    // from the unscaled layers.
    shape.setWidthHeght(300, 120);
    QCOMPARE(shape.width(), 100.0);
    QCOMPARE(shape.height(), 40.0);
    QVERIFY(shape.frameTransform().isIdentity());
    QCOMPARE(shape.getM_3DParam().scale3D, 1.0);
    // A turn would leave the dots behind their outline: the outline keeps the layers' box.
    shape.setRotate(45);
    QCOMPARE(shape.outlinePath().boundingRect(), QRectF(-50, -20, 100, 40));
    QCOMPARE(shape.done_contours(), layers(2));
}

void TestReliefShape::outlineIsTheContoursBoundingRectangleAndDotsArePainted()
{
    // Two layers of different make-up: the first has two far corners, the second a centre point
    // and an empty contour. The outline must span from (-30, -10) to (30, 10), so the empty
    // contour must not disturb the box.
    const Groups dots = {{Points{{-30, -10}, {30, 10}}}, {Points{{0, 0}}, Points{}}};
    Graphics3DShape shape(dots, 1, 1.0f, true);
    shape.setIndexlayer(QStringLiteral("2"));
    QCOMPARE(shape.outlinePath().boundingRect(), QRectF(-30, -10, 60, 20));
    QImage canvas(100, 40, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    // Moves the shape's origin to the middle of the image, so contour point (-30, -10) lands on
    // pixel (20, 10), (30, 10) on (80, 30) and (0, 0) on (50, 20).
    p.translate(50, 20);
    QStyleOptionGraphicsItem option;
    shape.paint(&p, &option, nullptr);
    p.end();
    // Dots at the contour points in the layer's colour; nothing between them.
    for (const QPoint &at : {QPoint(20, 10), QPoint(80, 30), QPoint(50, 20)})
        QCOMPARE(QColor(canvas.pixel(at)).red() > 200 && QColor(canvas.pixel(at)).green() < 100, true);
    // This pixel is shape position (-15, -5), halfway along the line from (-30, -10) to (0, 0). It
    // would be coloured if the points were joined instead of drawn as separate dots.
    QCOMPARE(canvas.pixel(35, 15), qRgb(255, 255, 255));
}

// The offsets are mostly fractional, so rounding to whole pixels comes into play, and the rows
// cover shrinking, enlarging, a negative x scale and a rotation.
void TestReliefShape::dotsMatchDrawnPointsAtAnyScale_data()
{
    QTest::addColumn<QTransform>("view");
    QTest::newRow("field view") << QTransform::fromTranslate(150.4, 90.7).scale(0.14, 0.14);
    QTest::newRow("zoomed in") << QTransform::fromTranslate(40.2, 30.9).scale(1.7, 1.7);
    QTest::newRow("mirrored") << QTransform::fromTranslate(250.5, 60.5).scale(-0.9, 0.9);
    QTest::newRow("turned") << QTransform::fromTranslate(150, 100).rotate(30).scale(0.5, 0.5);
}

// A repaint drew every one of millions of dots: the canvas under a closing window stayed white
// for a second. The dots now come from a picture at the view's scale; they must land where the
// points would have been drawn.
void TestReliefShape::dotsMatchDrawnPointsAtAnyScale()
{
    QFETCH(QTransform, view);
    Groups groups;
    QList<Points> layer;
    Points ring;
    for (int i = 0; i < 3000; ++i)
        ring << QPointF(120 * std::cos(i * 0.021) + 0.37 * (i % 17), 80 * std::sin(i * 0.013) - 0.29 * (i % 11));
    layer << ring;
    groups << layer;
    Graphics3DShape shape(groups, 1, 1.0f, true);
    // Draws the same layer on a fresh white canvas in one of two ways: straight from the points as
    // the reference, or through the shape's paint(). It captures view by reference, so the later
    // change to view affects the next call.
    const auto render = [&](bool points) {
        QImage canvas(300, 200, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        painter.setTransform(view);
        if (points) {
            // Width 0 makes the pen cosmetic: a point covers one pixel whatever the view's scale,
            // which keeps the reference comparable across the rows.
            painter.setPen(QPen(Qt::black, 0));
            for (const Points &contour : layer)
                painter.drawPoints(contour.constData(), int(contour.size()));
        } else {
            QStyleOptionGraphicsItem option;
            shape.paint(&painter, &option, nullptr);
        }
        // The painter has to finish before the image it draws on is handed back.
        painter.end();
        return canvas;
    };
    const QImage dots = render(false), points = render(true);
    // True when a pixel in the 3 by 3 block around the position is not white. The bounds test
    // comes first so that pixel() is not asked for a position outside the image. Colour is ignored
    // beyond that, so the layer's colour does not matter here.
    const auto near = [](const QImage &image, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.rect().contains(x + dx, y + dy) && image.pixel(x + dx, y + dy) != qRgb(255, 255, 255))
                    return true;
        return false;
    };
    int lit = 0;
    // A dot may sit a pixel off its point, so the canvas's edge pixels are left out.
    for (int y = 1; y + 1 < dots.height(); ++y)
        for (int x = 1; x + 1 < dots.width(); ++x) {
            if (dots.pixel(x, y) != qRgb(255, 255, 255)) {
                ++lit;
                // The comparison runs in both directions. This half catches stray dots, and the
                // one below catches points that were dropped; either alone would pass with the
                // other kind of error.
                QVERIFY2(near(points, x, y), qPrintable(QStringLiteral("dot at %1,%2 with no point near").arg(x).arg(y)));
            }
            if (points.pixel(x, y) != qRgb(255, 255, 255))
                QVERIFY2(near(dots, x, y), qPrintable(QStringLiteral("point at %1,%2 with no dot near").arg(x).arg(y)));
        }
    // Two blank canvases would satisfy both loops, so a minimum number of painted pixels is
    // required.
    QVERIFY(lit > 50);
    // A second paint at the same scale, shifted by whole pixels, lands shifted with it.
    view = view * QTransform::fromTranslate(3, 2);
    const QImage again = render(false);
    // This time pixels must match exactly, with no neighbour tolerance. The limits keep the
    // shifted position off the edge as well: on a 300 by 200 canvas x stops at 295 and y at 196,
    // so the furthest pixel read is (298, 198).
    for (int y = 1; y + 3 < dots.height(); ++y)
        for (int x = 1; x + 4 < dots.width(); ++x)
            QCOMPARE(again.pixel(x + 3, y + 2), dots.pixel(x, y));
}

// In a view placed inside its window the picture went down right and down by the view's place in
// the window, over the other shapes, and the shape's own box stayed empty.
void TestReliefShape::dotsLandOnTheShapeInAViewInsideAWindow()
{
    QWidget window;
    window.resize(420, 320);
    window.setStyleSheet(QStringLiteral("background: white;"));
    QGraphicsScene scene(-200, -150, 400, 300);
    auto *view = new QGraphicsView(&scene, &window);
    // Without a frame or scroll bars the viewport fills the view, so viewport and view coordinates
    // agree and adding the view's position is enough to reach window coordinates.
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The offset inside the window is the point of this check: with the view at (0, 0), a picture
    // drawn in window coordinates would land in the right place anyway.
    view->setGeometry(110, 70, 300, 240);
    // A dense block of 31 by 21 points, two units apart, so the painted area is filled closely
    // enough to measure its extent.
    Points block;
    for (int y = -20; y <= 20; y += 2)
        for (int x = -30; x <= 30; x += 2)
            block << QPointF(x, y);
    // The scene takes ownership of the shape in addItem(), so it is not deleted here.
    auto *shape = new Graphics3DShape(Groups{{block}}, 1, 1.0f, true);
    shape->setIndexlayer(QStringLiteral("2"));
    scene.addItem(shape);
    const QImage shot = window.grab().toImage();
    // Where the view shows the shape, in the window's pixels.
    const QRect place = view->mapFromScene(shape->sceneBoundingRect()).boundingRect().translated(view->pos());
    QRect inked;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Matches the red of layer index "2" and rejects the white background, whose green and
            // blue are high. Uniting single pixels gives the smallest rectangle around the painted
            // dots.
            if (c.red() > 200 && c.green() < 100 && c.blue() < 100)
                inked |= QRect(x, y, 1, 1);
        }
    QVERIFY2(!inked.isEmpty(), "no dot was painted");
    QVERIFY2(place.adjusted(-2, -2, 2, 2).contains(inked),
             qPrintable(QStringLiteral("dots over %1,%2 %3x%4 outside the shape's %5,%6 %7x%8")
                            .arg(inked.x()).arg(inked.y()).arg(inked.width()).arg(inked.height())
                            .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())));
    // Lying inside the expected place is not enough, since a mostly clipped picture would also
    // pass. The dots must cover more than half of it in both directions.
    QVERIFY(inked.width() > place.width() / 2 && inked.height() > place.height() / 2);
}

// Sets non-default values in several separate places, so a field forgotten by duplicate() shows up
// as a difference. The copy belongs to the caller, as it is in no scene, and the smart pointer
// frees it even if a check returns early.
void TestReliefShape::duplicateIsIndependent()
{
    Graphics3DShape shape(layers(3), 2, 0.25f, true, nullptr, {5});
    shape.setIndexlayer(QStringLiteral("3"));
    shape.setPos(11, 22);
    MARK_PARAM m = shape.getBaseParam();
    m.speed = 1234;
    shape.setBaseParam(m);
    s_image3DParam p = shape.getM_3DParam();
    p.refractive = 1.5;
    shape.setM_3DParam(p);
    std::unique_ptr<QGraphicsItem> item(shape.duplicate());
    auto *copy = dynamic_cast<Graphics3DShape *>(item.get());
    QVERIFY(copy);
    QCOMPARE(copy->kind(), 19);
    QCOMPARE(copy->contourGroups(), shape.contourGroups());
    QCOMPARE(copy->done_contours(), shape.done_contours());
    QCOMPARE(copy->getM_3DParam(), shape.getM_3DParam());
    QCOMPARE(copy->spaces(), shape.spaces());
    QCOMPARE(copy->getBaseParam().speed, 1234.0);
    QCOMPARE(copy->getIndexlayer(), QStringLiteral("3"));
    QCOMPARE(copy->pos(), QPointF(11, 22));
    // Changes the copy after the comparison and looks at the source: parameters shared between the
    // two would turn its 1.5 into 2.
    p.refractive = 2;
    copy->setM_3DParam(p);
    QCOMPARE(shape.getM_3DParam().refractive, 1.5);
}

// A height set by hand is kept only until generation recomputes it from the layers, here 2 * 1.0 =
// 2. The estimated time is not derived from the layers, so it must come through generation
// unchanged.
void TestReliefShape::parametersHoldUntilNextGeneration()
{
    Graphics3DShape shape(layers(2), 1, 1.0f, true);
    s_image3DParam p = shape.getM_3DParam();
    p.zheight = 5;
    p.estimate_time = 9;
    shape.setM_3DParam(p);
    QCOMPARE(shape.getM_3DParam().zheight, 5.0);
    shape.genItemByParam();
    QCOMPARE(shape.getM_3DParam().zheight, 2.0);
    QCOMPARE(shape.getM_3DParam().estimate_time, 9.0);
}

// Edges longer than 2.5 are cut into equal pieces, using the fewest that fit the limit. An edge of
// 10 becomes four pieces of 2.5, and an edge of 3 becomes two of 1.5 rather than 2.5 and 0.5.
void TestReliefShape::processRingLimitsEdgeLength_data()
{
    QTest::addColumn<Points>("contour");
    QTest::addColumn<Points>("ring");
    QTest::newRow("closed: unchanged order")
        << Points{{0, 0}, {10, 0}, {0, 0}}
        << Points{{0, 0}, {2.5, 0}, {5, 0}, {7.5, 0}, {10, 0}, {7.5, 0}, {5, 0}, {2.5, 0}, {0, 0}};
    // The closing edge of an open contour comes after its last point.
    QTest::newRow("open: closing edge last")
        << Points{{0, 0}, {10, 0}} << Points{{0, 0}, {2.5, 0}, {5, 0}, {7.5, 0}, {10, 0}, {7.5, 0}, {5, 0}, {2.5, 0}};
    // The limit is inclusive: an edge of exactly 2.5 gets no extra point.
    QTest::newRow("edge of 2.5: nothing") << Points{{0, 0}, {2.5, 0}, {0, 0}} << Points{{0, 0}, {2.5, 0}, {0, 0}};
    QTest::newRow("edge of 3: its middle") << Points{{0, 0}, {3, 0}, {0, 0}} << Points{{0, 0}, {1.5, 0}, {3, 0}, {1.5, 0}, {0, 0}};
    QTest::newRow("one point") << Points{{4, 4}} << Points{{4, 4}};
    QTest::newRow("empty") << Points{} << Points{};
}

void TestReliefShape::processRingLimitsEdgeLength()
{
    QFETCH(Points, contour);
    QFETCH(Points, ring);
    const Points out = processRing(contour);
    QCOMPARE(out, ring);
    // The remainder wraps the last point to the first, so the closing edge is held to the limit
    // too. An empty ring skips the loop, which also avoids a remainder by zero, and a single point
    // is measured against itself. The small margin allows for rounding.
    for (qsizetype i = 0; i < out.size(); ++i)
        QVERIFY(calculateDistance(out.at(i), out.at((i + 1) % out.size())) <= 2.5 + 1e-12);
    // The nested form must keep its shape: an empty group stays in its place instead of being
    // dropped, so group positions still match the layers.
    QCOMPARE(processContours({{contour}, {}}), Groups({{ring}, {}}));
}

// Boundaries are half open: left and top edges count as inside, right and bottom edges as outside.
// Squares placed side by side therefore do not both claim a point on their common edge.
void TestReliefShape::pointInContourUsesEvenOddRule_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("inside");
    QTest::newRow("centre") << QPointF(5, 5) << true;
    QTest::newRow("left edge") << QPointF(0, 5) << true;
    QTest::newRow("top edge") << QPointF(5, 0) << true;
    QTest::newRow("corner") << QPointF(0, 0) << true;
    QTest::newRow("right edge") << QPointF(10, 5) << false;
    QTest::newRow("bottom edge") << QPointF(5, 10) << false;
    QTest::newRow("far corner") << QPointF(10, 10) << false;
    QTest::newRow("in the hole") << QPointF(25, 25) << false;
}

void TestReliefShape::pointInContourUsesEvenOddRule()
{
    QFETCH(QPointF, point);
    QFETCH(bool, inside);
    const Points square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // The row's point doubles as the switch to the other polygon, because (25, 25) is used by the
    // hole row alone.
    if (point == QPointF(25, 25)) {
        // A square ring as one polygon: the inner square is a hole by the even-odd rule.
        const Points ring{{0, 0}, {50, 0}, {50, 50}, {0, 50}, {0, 0}, {20, 20}, {20, 30}, {30, 30}, {30, 20}, {20, 20}};
        QCOMPARE(isPointInContour(point, ring), inside);
        // This point lies on the diagonal link between the two squares. The link is passed twice,
        // so its crossings cancel out and the point still counts as inside.
        QCOMPARE(isPointInContour(QPointF(10, 10), ring), true);
        return;
    }
    QCOMPARE(isPointInContour(point, square), inside);
    QVERIFY(!isPointInContour(point, Points{}));
}

void TestReliefShape::gridPointsInsideSquare()
{
    const Points square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // A step of 5 offers 0, 5 and 10 on both axes, nine candidates. Those at 10 lie on the right
    // or bottom edge and are dropped, leaving four. The order is fixed as well: x advances first,
    // then y.
    QCOMPARE(generatePointsInContour(square, 5, 5), Points({{0, 0}, {5, 0}, {0, 5}, {5, 5}}));
    QVERIFY(generatePointsInContour(Points{}, 1, 1).isEmpty());
}

// A zero or negative step would not move a scan towards the far edge. NaN needs its own row
// because comparisons such as step <= 0 are false for it, so a plain sign test lets it through.
// The square itself is valid, so an empty result comes from the step.
void TestReliefShape::gridRefusesUnusableSteps_data()
{
    QTest::addColumn<double>("stepX");
    QTest::addColumn<double>("stepY");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("zero x") << 0.0 << 1.0;
    QTest::newRow("negative y") << 1.0 << -1.0;
    QTest::newRow("nan") << nan << 1.0;
    QTest::newRow("infinite") << 1.0 << inf;
}

void TestReliefShape::gridRefusesUnusableSteps()
{
    QFETCH(double, stepX);
    QFETCH(double, stepY);
    QVERIFY(generatePointsInContour(Points{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, stepX, stepY).isEmpty());
}

void TestReliefShape::writeReadWriteGivesSameXml()
{
    Groups groups = layers(3);
    // Has more digits than the element keeps: the coordinate is written with six significant
    // digits, as 1234.57. The expected groups are adjusted to that before they are compared with
    // the loaded ones.
    groups[1][0][0] = QPointF(1234.5678, -3);
    groups.append({Points{}}); // an empty contour stays
    Graphics3DShape shape(groups, 7, 0.5f, true, nullptr, {100, 200});
    s_image3DParam p = shape.getM_3DParam();
    p.refractive = 1.33;
    p.estimate_time = 42;
    shape.setM_3DParam(p);
    shape.setIndexlayer(QStringLiteral("2"));
    shape.setPos(5, 6);
    shape.setArrayGrid(2, 3, 150, 80, 0);
    shape.setArrayOffset(1, 2, 4.5, -1);
    // Recomputes the height for the current layers: three from layers() plus the appended one make
    // 4 * 0.5 = 2.
    shape.genItemByParam();

    const QString first = save(&shape);
    QVERIFY(first.contains(QLatin1String("x=\"1234.57\"")));
    // The estimated time of 42 is not stored, so the loaded shape reports 0 for it. The spaces
    // given to the constructor are likewise missing after loading.
    QVERIFY(!first.contains(QLatin1String("42")));
    auto loaded = loadXml(first);
    QVERIFY(loaded);
    groups[1][0][0].setX(1234.57);
    QCOMPARE(loaded->contourGroups(), groups);
    const s_image3DParam q = loaded->getM_3DParam();
    QCOMPARE(q.refractive, 1.33);
    QCOMPARE(q.step_deep, 7);
    QCOMPARE(q.slice_space, 0.5);
    QCOMPARE(q.zheight, 2.0);
    QCOMPARE(q.estimate_time, 0.0);
    QVERIFY(loaded->spaces().isEmpty());
    QCOMPARE(loaded->arrayCols(), 2);
    QCOMPARE(loaded->arrayCopyOffset(1, 2), shape.arrayCopyOffset(1, 2));
    // The first save has already rounded the coordinates, so a second one has nothing left to
    // round and must repeat the text exactly. Repeated saving therefore does not make a project
    // drift.
    QCOMPARE(save(loaded.get()), first);
}

// Feeds attributes that the shape must override as well as ones it must keep. Position and fill
// distance are taken over, while rotation, z, the matrix scale and the fill switch are reset. An
// empty layer index becomes "1", and a refractive value that is not finite becomes 0.
void TestReliefShape::elementReadsPinnedValues()
{
    const QString xml = QStringLiteral(
        "<model3D x=\"1\" y=\"2\" rotate=\"30\" z=\"5\" slice_space=\"0.5\" zheight=\"99\" refractive=\"inf\" "
        "m_m11=\"2\" m_m22=\"2\" m_m33=\"1\">"
        "<property m_indexlayer=\"\"/><param width=\"7\" height=\"8\"><contourGroups>"
        "<contourGroup><contour><point x=\"-5\" y=\"-5\"/><point x=\"5\" y=\"5\"/></contour></contourGroup>"
        "<contourGroup/></contourGroups></param>"
        "<fill dist=\"2\" enableFill=\"1\"/></model3D>");
    auto shape = loadXml(xml);
    QVERIFY(shape);
    QCOMPARE(shape->getBaseParam().power, 50.0);
    QCOMPARE(shape->getIndexlayer(), QStringLiteral("1"));
    QCOMPARE(shape->pos(), QPointF(1, 2));
    QCOMPARE(shape->rotation(), 0.0);
    QCOMPARE(shape->zValue(), 0.0);
    QVERIFY(shape->frameTransform().isIdentity());
    const s_image3DParam p = shape->getM_3DParam();
    // The stored 99 is ignored in favour of 2 * 0.5 = 1, so an empty group still counts as a
    // layer.
    QCOMPARE(p.zheight, 1.0); // two layers, one of them empty
    QCOMPARE(p.scale3D, 1.0);
    QCOMPARE(p.refractive, 0.0);
    // Comes from the points, which run from -5 to 5, and not from the stored width of 7.
    QCOMPARE(shape->width(), 10.0);
    QCOMPARE(shape->getFillParams().at(1).dist, 2.0f);
    QVERIFY(!shape->getFillParams().at(1).enableFill);
}

void TestReliefShape::malformedPointRefusesElement_data()
{
    QTest::addColumn<QString>("point");
    QTest::newRow("letters") << QStringLiteral("<point x=\"abc\" y=\"1\"/>");
    QTest::newRow("no y") << QStringLiteral("<point x=\"1\"/>");
}

void TestReliefShape::malformedPointRefusesElement()
{
    QFETCH(QString, point);
    QString why;
    // Has to be registered before the load, since it applies to messages that arrive later. It is
    // also a check in itself: QtTest fails the case if the warning does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refuseLoad")));
    auto shape = loadXml(QStringLiteral("<model3D><param><contourGroups><contourGroup><contour>%1"
                                        "</contour></contourGroup></contourGroups></param></model3D>")
                             .arg(point),
                         &why);
    QVERIFY(!shape);
    // The reason must reach the caller through the XML reader's error string, which loadXml()
    // copies out when the load is refused.
    QCOMPARE(why, QStringLiteral("点坐标解析错误"));
}

// Every dot of a sliced model was written as an element of its own: a 20 x 20 x 12 mm block made
// a project of about 400 MB that took 20 s to open.
void TestReliefShape::largeLayersAreStoredPackedAndReadBack()
{
    Groups groups;
    Points ring;
    for (int i = 0; i < 20000; ++i) {
        const double a = i * 0.0031;
        // The growing term keeps the points from repeating, so the size check is not helped by
        // identical data. The large y offset matters for precision: six significant digits would
        // round -123456.789 to a whole number, far outside the tolerance used below.
        ring << QPointF(1000 * std::cos(a) + 0.0004 * i, -750 * std::sin(a) - 123456.789);
    }
    Points small{{0, 0}, {1.5, -2.25}};
    groups << QList<Points>{ring, small} << QList<Points>{Points{}};
    Graphics3DShape shape(groups, 3, 0.1f, true, nullptr, {});
    const QString xml = save(&shape);
    // Well under ten bytes a point, where an element a point takes about seventy.
    QVERIFY2(xml.size() < 10 * 20000, qPrintable(QString::number(xml.size())));
    // One contour is packed, the long ring. The two-point contour is written as plain point
    // elements and the empty one stays empty, so both forms occur side by side in one shape.
    QCOMPARE(xml.count(QLatin1String("packed=\"qz1\"")), 1);
    QCOMPARE(xml.count(QLatin1String("<point ")), 2); // short contours stay as they were
    auto loaded = loadXml(xml);
    QVERIFY(loaded);
    const Groups back = loaded->contourGroups();
    QCOMPARE(back.size(), 2);
    QCOMPARE(back[0].size(), 2);
    QCOMPARE(back[0][0].size(), ring.size());
    for (qsizetype i = 0; i < ring.size(); ++i) {
        // The tolerance is half of 0.001, the error expected from rounding to three decimals.
        QVERIFY(std::fabs(back[0][0][i].x() - ring[i].x()) <= 0.0005);
        QVERIFY(std::fabs(back[0][0][i].y() - ring[i].y()) <= 0.0005);
    }
    QCOMPARE(back[0][1], small);
    QVERIFY(back[1][0].isEmpty());
    // The rounded coordinates must pack to the same text again, so saving a loaded project changes
    // nothing.
    QCOMPARE(save(loaded.get()), xml);
}

void TestReliefShape::damagedPackedLayerRefusesElement_data()
{
    QTest::addColumn<QString>("contour");
    // Holds three points, so a count of 3 would be correct. The rows built on it mostly alter one
    // thing at a time: the count, the packing name or the length of the data.
    const QByteArray good = ImageElementXml::packPoints(Points{{1, 2}, {3, 4}, {5, 6}}).toBase64();
    // 8 << 20 is 8,388,608 zero bytes, roughly two for each of the 4,000,000 points that the last
    // row declares.
    QByteArray bomb = qCompress(QByteArray(8 << 20, '\0'), 9);
    QTest::newRow("count too high") << QStringLiteral("<contour count=\"4\" packed=\"qz1\">%1</contour>").arg(QString::fromLatin1(good));
    QTest::newRow("count too low") << QStringLiteral("<contour count=\"2\" packed=\"qz1\">%1</contour>").arg(QString::fromLatin1(good));
    QTest::newRow("no count") << QStringLiteral("<contour packed=\"qz1\">%1</contour>").arg(QString::fromLatin1(good));
    QTest::newRow("unknown packing") << QStringLiteral("<contour count=\"3\" packed=\"qz9\">%1</contour>").arg(QString::fromLatin1(good));
    // None of these characters belongs to the base64 alphabet. A lenient decoder skips them and
    // returns empty data, so the load must still fail.
    QTest::newRow("not base64") << QStringLiteral("<contour count=\"3\" packed=\"qz1\">@@@@</contour>");
    // Twelve base64 characters are three whole groups and decode cleanly to nine bytes, so the
    // damage has to be noticed while unpacking rather than while decoding.
    QTest::newRow("truncated") << QStringLiteral("<contour count=\"3\" packed=\"qz1\">%1</contour>").arg(QString::fromLatin1(good.left(12)));
    // A few hundred bytes that would unpack to megabytes of zeros: refused before unpacking.
    QTest::newRow("expands far beyond its size") << QStringLiteral("<contour count=\"4000000\" packed=\"qz1\">%1</contour>").arg(QString::fromLatin1(bomb.toBase64()));
}

void TestReliefShape::damagedPackedLayerRefusesElement()
{
    QFETCH(QString, contour);
    QString why;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refuseLoad")));
    auto shape = loadXml(QStringLiteral("<model3D><param><contourGroups><contourGroup>%1"
                                        "</contourGroup></contourGroups></param></model3D>")
                             .arg(contour),
                         &why);
    QVERIFY(!shape);
    // Packed data fails with the same text as a malformed point element, so callers see one reason
    // for unreadable coordinates in either form.
    QCOMPARE(why, QStringLiteral("点坐标解析错误"));
}

// Loads a relief and a colour picture from one document, so each element name must lead to its own
// class and the order of the nodes must follow the document.
void TestReliefShape::projectLoaderBuildsBothKinds()
{
    const QByteArray doc = QByteArrayLiteral(
        "<?xml version=\"1.0\"?><!DOCTYPE Laser><canvas>"
        "<model3D x=\"10\" y=\"20\" slice_space=\"1\"><param><contourGroups><contourGroup><contour>"
        "<point x=\"0\" y=\"0\"/><point x=\"4\" y=\"0\"/></contour></contourGroup></contourGroups></param></model3D>"
        "<ColorImg x=\"0\" y=\"0\"><param imgPath=\"missing.png\"><colorNumbers><colorNum value=\"2\"/></colorNumbers>"
        "</param></ColorImg>"
        "</canvas>");
    ProjectLoader::Options options;
    options.sourceFolder = TestEnvironment::root();
    // Keeps the load from running in parallel.
    options.parallel = false;
    ProjectLoader loader(options);
    ProjectLoader::Result result = loader.load(doc);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.nodes.size(), 2);
    auto *relief = dynamic_cast<Graphics3DShape *>(result.nodes.at(0).shape);
    QVERIFY(relief);
    QCOMPARE(relief->done_contours().size(), 1);
    QCOMPARE(relief->getM_3DParam().zheight, 1.0);
    auto *colour = dynamic_cast<GraphicsColorImgShape *>(result.nodes.at(1).shape);
    QVERIFY(colour);
    QCOMPARE(colour->colorNumbers(), QList<int>{2});
    // The picture file does not exist under the source folder. That must cost one warning naming
    // the file, while the load still succeeds and the node keeps its colour numbers.
    QCOMPARE(result.warnings.size(), 1);
    QVERIFY(result.warnings.first().contains(QLatin1String("missing.png")));
    // relief and colour are plain pointers taken from the result's nodes, so this call comes after
    // the last check that uses them.
    result.discard();
}

// The class with Q_OBJECT is declared in a .cpp file, so its generated meta-object code has to be
// included at the end, as done below.
VARNEX_TEST_MAIN(TestReliefShape)
#include "tst_reliefshape.moc"
