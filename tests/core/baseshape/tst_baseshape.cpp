/*
 * Checks how a base shape keeps its outline, frame, position and handles consistent while it is
 * edited, painted, saved and loaded. Frame edits such as rotation, shear, mirror and resize are
 * compared with an outline computed here from the source polygon and a plain QTransform. A stretch
 * runs in two stages: it changes the displayed path first, and updateCoordinate then carries it
 * into the outline. Further tests cover hatch labels, array bounds, layer colours, building on a
 * worker thread and the handles of a rectangle item. The tests make their own shapes, and the one
 * that changes the global colour list puts it back at its end.
 */
#include "TestEnvironment.h"
#include "TestShapeFixture.h"

#include "drawobj/GraphicsRectItem.h"
#include "drawobj/ShapeEditState.h"
#include "services/CommonApi.h"

#include <QGraphicsItemGroup>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QThread>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtConcurrent>
#include <QtTest>

namespace {
// An asymmetric outline, so that centring after an edit is exercised too.
QPolygonF triangle()
{
    // The box is 120 x 80 with its centre at (60, 40), which are the sizes the later tests start
    // from.
    return QPolygonF({QPointF(0, 0), QPointF(120, 0), QPointF(30, 80), QPointF(0, 0)});
}

// The outline the shape must show: the centred source through t, re-centred on its box.
QPolygonF expectedOutline(const QPolygonF &source, const QTransform &t)
{
    // With a scale of (2, 3), the corner (30, 80) becomes (-30, 40) after centring and (-60, 120)
    // after scaling. The second centring matters for rotation and shear, where the box of the
    // mapped triangle is no longer centred on the origin.
    const QPointF c0 = source.boundingRect().center();
    QPolygonF p = t.map(source.translated(-c0));
    return p.translated(-p.boundingRect().center());
}

// Compares corner by corner in order, so the same outline started at another corner counts as
// different. The tolerance is a distance, not a limit per coordinate.
bool samePolygon(const QPolygonF &a, const QPolygonF &b, double tol = 1e-6)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (QLineF(a[i], b[i]).length() > tol)
            return false;
    }
    return true;
}
}

// The class is declared in a source file, so the moc output has to be included at the end of it.
// It keeps no members: what a test needs is built inside it.
class TestBaseShape : public QObject
{
    Q_OBJECT
private slots:
    void outlineFollowsFrameEdits_data();
    void outlineFollowsFrameEdits();
    void rotationTurnsPositionAboutCentre();
    void mirrorTwiceRestoresGeometry();
    void stretchPreviewKeepsAspectWhenLocked_data();
    void stretchPreviewKeepsAspectWhenLocked();
    void commitAppliesStretchToOutline();
    void lineShapeHasFlatFrame();
    void singlePointOutlineHasNoSize();
    void resizeOfEmptyDirectionIsRefused();
    void regenerationPathDependsOnKind_data();
    void regenerationPathDependsOnKind();
    void rotationHandleFollowsDrag();
    void transformAttributesRoundTrip();
    void boundsSwitchToArrayExtent();
    void boundsPadFollowsTheFrameThroughUndo();
    void highlightIsOneDevicePixelAtAnyZoom();
    void paintSurvivesMissingLayerColours();
    void shapeBuiltOnWorkerStaysWithItsBuilderUntilHandedOver();
    void oppositeAndHandleHits();
    void groupMemberCannotBeSelected();
    void handlesAreMadeWhenFirstNeeded();
    void rectItemSizeAndFileForm();
    void newLayerRelabelsTheShapesOwnHatchRuns();
};

// A layer set without a new fill labels the hatch runs as a new fill would: the shape's own runs
// take the layer, a custom fill layer's run keeps its code, in every array copy.
void TestBaseShape::newLayerRelabelsTheShapesOwnHatchRuns()
{
    TestShape shape(polygonPath(QPolygonF({QPointF(0, 0), QPointF(200, 0), QPointF(200, 100), QPointF(0, 100), QPointF(0, 0)})));
    QList<fillParam> fills = shape.getFillParams();
    // Ensures entries 0 and 1 exist before they are changed, whatever number of fills a new shape
    // starts with.
    while (fills.size() < 3)
        fills.append(fillParam::newShapeDefault());
    // Both fills are switched on, at 0 and 90 degrees. Fill 1 alone is made custom afterwards,
    // which is what separates the two labels below.
    for (int i = 0; i < 2; ++i) {
        fills[i].enableFill = true;
        fills[i].dist = 10;
        fills[i].angle = 90 * i;
    }
    fills[1].useCustom = true;
    shape.setFillParams(fills);
    shape.setArrayGrid(2, 1, 50, 0, 0);
    shape.rebuild();
    // Each fill gives one run per copy and the array has two copies, so both labels are expected
    // twice.
    const QList<QString> before = shape.getPointsMap().values();
    QCOMPARE(before.count(QStringLiteral("1")), 2);
    QCOMPARE(before.count(QStringLiteral("100010")), 2);

    // No rebuild follows at once: the labels must be right from the layer change alone. The
    // rebuild further down then has to produce an identical map.
    shape.setIndexlayer(QStringLiteral("3"));
    const QMap<int, QString> relabelled = shape.getPointsMap();
    QCOMPARE(relabelled.values().count(QStringLiteral("3")), 2);
    QCOMPARE(relabelled.values().count(QStringLiteral("100010")), 2);
    shape.rebuild();
    QCOMPARE(relabelled, shape.getPointsMap());
}

// The expected transforms multiply left to right, so the leftmost factor acts on the points first;
// this matches the order of the calls in op 5. The resize to 240 x 240 from 120 x 80 is a scale of
// 2 by 3.
void TestBaseShape::outlineFollowsFrameEdits_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QTransform>("expected");
    QTest::newRow("rotate 30") << 0 << QTransform().rotate(30);
    QTest::newRow("shear 0.5") << 1 << QTransform().shear(0.5, 0);
    QTest::newRow("resize to 240x240") << 2 << QTransform::fromScale(2, 3);
    QTest::newRow("mirror h") << 3 << QTransform::fromScale(-1, 1);
    QTest::newRow("mirror v") << 4 << QTransform::fromScale(1, -1);
    QTest::newRow("rotate, shear, mirror") << 5
                                           << QTransform().rotate(30) * QTransform().shear(0.2, 0) * QTransform::fromScale(-1, 1);
}

void TestBaseShape::outlineFollowsFrameEdits()
{
    QFETCH(int, op);
    QFETCH(QTransform, expected);
    TestShape shape(polygonPath(triangle()));
    QCOMPARE(shape.width(), 120.0);
    QCOMPARE(shape.height(), 80.0);
    switch (op) {
    case 0: shape.setRotate(30); break;
    case 1: shape.setShear(0.5); break;
    case 2: shape.setWidthHeght(240, 240); break;
    case 3: shape.setHMirror(true); break;
    case 4: shape.setVMirror(true); break;
    case 5:
        shape.setRotate(30);
        shape.setShear(0.2);
        shape.setHMirror(true);
        break;
    }
    const QList<QPolygonF> polys = shape.getListPolygon();
    QCOMPARE(polys.size(), 1);
    const QPolygonF want = expectedOutline(triangle(), expected);
    QVERIFY2(samePolygon(polys.first(), want), qPrintable(QStringLiteral("outline differs")));
    // The frame's rectangle must also be the box of the new outline, not a turned or sheared
    // version of the old one.
    QCOMPARE(shape.rect(), want.boundingRect());
}

void TestBaseShape::rotationTurnsPositionAboutCentre()
{
    QGraphicsScene scene;
    auto *shape = new TestShape(polygonPath(triangle()));
    scene.addItem(shape);
    const QList<QPolygonF> before = shape->getTransformedPolygons();
    shape->setRotate(90, 10, 0);
    // The centre (10, 0) is given relative to the item, which stands at (0, 0). Seen from the
    // centre the item lies at (-10, 0); a turn by 90 degrees with y pointing down makes that (0,
    // -10), so the item lands on (10, -10).
    QCOMPARE(shape->pos(), QPointF(10, -10));
    QCOMPARE(shape->getRotate(), 90.0);

    // The scene outline turned by 90 degrees about the point (10, 0) away from the item.
    QTransform about;
    // Each QTransform call is applied to points before the earlier ones, so a point is first moved
    // by -10, then turned, then moved back.
    about.translate(10, 0);
    about.rotate(90);
    about.translate(-10, 0);
    QVERIFY(samePolygon(shape->getTransformedPolygons().first(), about.map(before.first()), 1e-6));

    // A second call turns only by the difference.
    shape->setRotate(90, 10, 0);
    // The requested angle is already reached, so the difference is zero and the position must not
    // move again.
    QCOMPARE(shape->pos(), QPointF(10, -10));
}

void TestBaseShape::mirrorTwiceRestoresGeometry()
{
    TestShape shape(polygonPath(triangle()));
    const QPolygonF start = shape.getListPolygon().first();
    shape.setHMirror(true, 5, 0);
    QVERIFY(!samePolygon(shape.getListPolygon().first(), start));
    shape.setHMirror(true, 5, 0);
    QVERIFY(samePolygon(shape.getListPolygon().first(), start));
    // The flag keeps the last argument and does not toggle, although the geometry is back at its
    // start.
    QVERIFY(shape.getHMirror());
    QCOMPARE(shape.pos(), QPointF(20, 0));
    QVERIFY(shape.frameTransform().isIdentity());

    shape.setVMirror(false, 0, 4);
    shape.setVMirror(false, 0, 4);
    QVERIFY(samePolygon(shape.getListPolygon().first(), start));
    QCOMPARE(shape.pos(), QPointF(20, 16));
}

// Sizes start from 120 x 80. A locked corner uses the x factor for both directions, 240 x 160,
// while handle -1 ignores the lock and gives 240 x 240. An edge handle scales across its own edge
// alone, and a locked top handle changes nothing.
void TestBaseShape::stretchPreviewKeepsAspectWhenLocked_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<double>("sx");
    QTest::addColumn<double>("sy");
    QTest::addColumn<bool>("lock");
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("corner, locked") << 3 << 2.0 << 3.0 << true << QSizeF(240, 160);
    QTest::newRow("free handle -1") << -1 << 2.0 << 3.0 << true << QSizeF(240, 240);
    QTest::newRow("top, unlocked") << 2 << 5.0 << 2.0 << false << QSizeF(120, 160);
    QTest::newRow("top, locked") << 2 << 5.0 << 2.0 << true << QSizeF(120, 80);
    QTest::newRow("right ignores y") << 4 << 1.5 << 9.0 << false << QSizeF(180, 80);
}

void TestBaseShape::stretchPreviewKeepsAspectWhenLocked()
{
    QFETCH(int, handle);
    QFETCH(double, sx);
    QFETCH(double, sy);
    QFETCH(bool, lock);
    QFETCH(QSizeF, size);
    TestShape shape(polygonPath(triangle()));
    shape.setLockWH(lock);
    // Kept from before the stretch, to show that the preview leaves the outline untouched.
    const QList<QPolygonF> outline = shape.getListPolygon();
    shape.stretch(handle, sx, sy, shape.opposite(handle));
    QVERIFY(shape.isResizing());
    QCOMPARE(shape.displayPath().boundingRect().size(), size);
    QCOMPARE(shape.rect().size(), size);
    QCOMPARE(shape.getListPolygon(), outline); // the outline waits for the commit
}

void TestBaseShape::commitAppliesStretchToOutline()
{
    QGraphicsScene scene;
    auto *shape = new TestShape(polygonPath(triangle()));
    scene.addItem(shape);
    shape->setPos(100, 50);
    // The fixed point is taken before the stretch, since the stretch changes the rectangle it is
    // derived from.
    const QPointF fixed = shape->opposite(-1);
    shape->stretch(-1, 2, 3, fixed);
    // The preview's place in the scene has to be noted before the commit. The committed outline is
    // centred on the item again, so the item's position must take over the centre of this box.
    const QRectF previewScene = shape->mapToScene(shape->displayPath()).boundingRect();
    shape->updateCoordinate(false);
    QCOMPARE(shape->width(), 240.0);
    QCOMPARE(shape->height(), 240.0);
    QCOMPARE(shape->pos(), previewScene.center());
    const QPolygonF want = expectedOutline(triangle(), QTransform::fromScale(2, 3));
    QVERIFY(samePolygon(shape->getListPolygon().first(), want));
}

void TestBaseShape::lineShapeHasFlatFrame()
{
    QPainterPath line;
    line.moveTo(0, 0);
    line.lineTo(100, 0);
    TestShape shape(line, 2);
    // A straight line has no area, so its base frame is a segment of two points instead of a
    // polygon with corners.
    QCOMPARE(shape.baseFrame().size(), 2);
    QCOMPARE(shape.height(), 0.0);
    // A flat frame maps through the segment form; two-point frames give a pure translation.
    const QTransform t = GraphicsBaseShape::transformFromLine(QPolygonF({QPointF(0, 0), QPointF(5, 0)}),
                                                              QPolygonF({QPointF(3, 4), QPointF(30, 40)}));
    // The translation comes from the first points, (0, 0) to (3, 4), so (1, 1) goes to (4, 5). The
    // differing second points have no influence: no turn or scale is derived from them.
    QCOMPARE(t.map(QPointF(1, 1)), QPointF(4, 5));
    // Resizing a flat shape along its length scales the line uniformly.
    shape.setWidth(300);
    QCOMPARE(shape.getListPolygon().first().boundingRect().width(), 100.0);
}

void TestBaseShape::singlePointOutlineHasNoSize()
{
    QPainterPath point;
    point.moveTo(5, 5);
    // The two points differ by a millionth in each direction, an extent that must read as zero
    // size.
    point.lineTo(5.000001, 5.000001);
    TestShape shape(point);
    QCOMPARE(shape.width(), 0.0);
    QCOMPARE(shape.height(), 0.0);
}

void TestBaseShape::resizeOfEmptyDirectionIsRefused()
{
    QPainterPath line;
    line.moveTo(0, 0);
    line.lineTo(100, 0);
    TestShape shape(line);
    const QTransform before = shape.frameTransform();
    // Reaching a height of 50 from 0 would need a division by zero. The call must leave the frame
    // transform as it was, and the last check would catch an infinite or NaN coordinate in the
    // outline.
    shape.setHeght(50);
    QCOMPARE(shape.frameTransform(), before);
    QCOMPARE(shape.height(), 0.0);
    QVERIFY(qIsFinite(shape.getListPolygon().first().first().x()));
}

// Six kinds with four operations give 24 rows. Kinds 9, 10, 11 and 16 regenerate on all four
// operations, kind 12 on rotate and mirror but not on shear or tilt, and kind 3 on none.
void TestBaseShape::regenerationPathDependsOnKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("op");
    QTest::addColumn<bool>("regenerates");
    const int kinds[] = {3, 9, 10, 11, 12, 16};
    for (int kind : kinds) {
        const bool setA = kind == 9 || kind == 10 || kind == 11 || kind == 16;
        const bool setB = setA || kind == 12;
        QTest::addRow("kind %d rotate", kind) << kind << 0 << setB;
        QTest::addRow("kind %d mirror", kind) << kind << 1 << setB;
        QTest::addRow("kind %d shear", kind) << kind << 2 << setA;
        QTest::addRow("kind %d tilt", kind) << kind << 3 << setA;
    }
}

void TestBaseShape::regenerationPathDependsOnKind()
{
    QFETCH(int, kind);
    QFETCH(int, op);
    QFETCH(bool, regenerates);
    TestShape shape(polygonPath(triangle()), kind);
    switch (op) {
    case 0: shape.setRotate(45); break;
    case 1: shape.setVMirror(true); break;
    case 2: shape.setShear(0.3); break;
    case 3: shape.setTilt(0.3); break;
    }
    // The two counters are complementary: one edit takes exactly one of the two paths, once. A
    // count of 2 would mean the work was done twice.
    QCOMPARE(shape.genCalls, regenerates ? 1 : 0);
    QCOMPARE(shape.arrayListCalls, regenerates ? 0 : 1);
}

void TestBaseShape::rotationHandleFollowsDrag()
{
    QGraphicsScene scene;
    auto *shape = new TestShape(polygonPath(triangle()));
    scene.addItem(shape);
    QPainterPath preview;
    preview.moveTo(0, 0);
    preview.lineTo(10, 0);
    shape->setRotatePreview(preview);
    // The drag point (0, 50) lies straight below the shape's centre, which is 90 degrees because y
    // points down.
    shape->control(8, QPointF(0, 50));
    QVERIFY(shape->rotating());
    QCOMPARE(shape->handleAngle(), 90.0);
    QCOMPARE(shape->handlePos(8), QPointF(0, 260)); // (w/2 + 200, 0) turned by 90 degrees
    // Checked against an absolute limit, since a relative comparison of doubles is of no use next
    // to zero. The preview's end (10, 0) turns to (0, 10).
    QVERIFY(qAbs(shape->rotatePreview().elementAt(1).x) < 1e-9);
    QCOMPARE(shape->rotatePreview().elementAt(1).y, 10.0);
    // Using another handle ends the rotation, so the angle returns to 0.
    shape->control(4, QPointF(0, 50));
    QCOMPARE(shape->handleAngle(), 0.0);
}

void TestBaseShape::transformAttributesRoundTrip()
{
    TestShape shape(polygonPath(triangle()));
    shape.setShear(0.25);
    shape.setRotate(12.5);
    shape.setProperty("useLayer", 1);
    QString text;
    QXmlStreamWriter w(&text);
    w.writeStartElement(QStringLiteral("t"));
    shape.saveTransAttributes(&w);
    w.writeEndElement();

    QXmlStreamReader r(text);
    // The reader has to stay on this start element: the names are read from it here and
    // loadTransAttributes reads the same attributes later.
    r.readNextStartElement();
    const QStringList names = {"m_m11", "m_m12", "m_m13", "m_m21", "m_m22", "m_m23", "m_m31", "m_m32", "m_m33", "bVarText", "useLayer"};
    QStringList written;
    for (const QXmlStreamAttribute &a : r.attributes())
        written << a.name().toString();
    // The list comparison fixes the order of the attributes in the file as well as their names.
    QCOMPARE(written, names);

    TestShape other(polygonPath(triangle()));
    other.loadTransAttributes(&r);
    const QTransform a = shape.frameTransform();
    const QTransform b = other.frameTransform();
    // The values pass through text and lose digits, hence the tolerance of 1e-5.
    QVERIFY(qAbs(a.m11() - b.m11()) < 1e-5 && qAbs(a.m12() - b.m12()) < 1e-5);
    QVERIFY(qAbs(a.m21() - b.m21()) < 1e-5 && qAbs(a.m22() - b.m22()) < 1e-5);
    QVERIFY(other.property("useLayer").toBool());
}

// The bounds' pad depends on whether the base frame spans an area; the answer is kept with the
// frame, so each road that replaces the frame must renew it: here an undo to the other kind.
void TestBaseShape::boundsPadFollowsTheFrameThroughUndo()
{
    QPainterPath line;
    line.moveTo(0, 0);
    line.lineTo(100, 0);
    TestShape flat(line, 2);
    TestShape area(polygonPath(triangle()));
    // A flat frame gets a margin of 100 on each side and a frame with area gets 10, so a stale
    // answer shows up as a wrong rectangle.
    QCOMPARE(flat.boundingRect(), flat.rect().adjusted(-100, -100, 100, 100));
    QCOMPARE(area.boundingRect(), area.rect().adjusted(-10, -10, 10, 10));

    // Both states are saved before either is restored. Each shape then takes the other's state,
    // which tests the change in both directions.
    ShapeEditState flatState, areaState;
    flat.saveEditState(flatState);
    area.saveEditState(areaState);
    flat.restoreEditState(areaState);
    area.restoreEditState(flatState);
    QCOMPARE(flat.baseFrame(), areaState.baseFrame);
    QVERIFY(flat.baseFrameHasArea());
    QCOMPARE(flat.boundingRect(), flat.rect().adjusted(-10, -10, 10, 10));
    QVERIFY(!area.baseFrameHasArea());
    QCOMPARE(area.boundingRect(), area.rect().adjusted(-100, -100, 100, 100));
}

void TestBaseShape::boundsSwitchToArrayExtent()
{
    TestShape shape(polygonPath(triangle()));
    QCOMPARE(shape.boundingRect(), shape.rect().adjusted(-10, -10, 10, 10));
    shape.setArrayGrid(3, 2, 200, 100, 0);
    shape.rebuild();
    const QRectF extent = shape.arrayPath().boundingRect();
    // The grid values are distances from copy to copy, not gaps: three columns 200 apart span 2 *
    // 200 + 120 = 520, and two rows 100 apart span 100 + 80 = 180.
    QCOMPARE(extent.size(), QSizeF(520, 180));
    // With an array the bounds are the bare extent without the margin of 10, while the shape used
    // for hits is 30 larger on each side.
    QCOMPARE(shape.boundingRect(), extent);
    QCOMPARE(shape.shape().boundingRect(), extent.adjusted(-30, -30, 30, 30));
}

void TestBaseShape::highlightIsOneDevicePixelAtAnyZoom()
{
    TestShape shape(polygonPath(QPolygonF(QRectF(-10, -10, 20, 20))));
    QImage img(200, 200, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    // Translating before scaling puts the item's origin on pixel (100, 100), with four pixels per
    // unit.
    p.translate(100, 100);
    p.scale(4, 4);
    QStyleOptionGraphicsItem option;
    GraphicsBaseShape::graphicsItem_highlightSelected(&shape, &p, &option);
    QCOMPARE(p.pen().color(), QColor::fromString("lightskyblue"));
    QCOMPARE(p.brush().style(), Qt::NoBrush);
    p.end();
    // Bounding rect (-20, -20, 40, 40) at zoom 4: the edge lies at x = 20, one pixel wide.
    const QColor blue = QColor::fromString("lightskyblue");
    int lit = 0;
    // The scan from 10 to 39 crosses the left edge alone, at 100 - 4 * 20 = 20. A pen that grew
    // with the zoom would light several pixels, and a filled box would light all those from the
    // edge inward.
    for (int x = 10; x < 40; ++x)
        lit += QColor(img.pixel(x, 100)) == blue ? 1 : 0;
    QCOMPARE(lit, 1);
    QCOMPARE(QColor(img.pixel(100, 100)), QColor(Qt::white));
}

void TestBaseShape::paintSurvivesMissingLayerColours()
{
    // The colour list is shared by the whole program, so it is saved here and put back at the end
    // of the test.
    const QList<QColor> saved = CommonApi::GlobalItemColor;
    CommonApi::GlobalItemColor.clear();
    TestShape shape(polygonPath(triangle()));
    shape.setIndexlayer(QStringLiteral("7"));
    QImage img(300, 300, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.translate(150, 150);
    QStyleOptionGraphicsItem option;
    // The selected state makes paint run its selection branch as well while the colour list is
    // empty.
    option.state |= QStyle::State_Selected;
    shape.paint(&p, &option, nullptr);
    p.end();
    QCOMPARE(GraphicsItem::layerColor(QStringLiteral("7")), QColor(Qt::black));
    // Layers count from 1: "2" reads the second entry. "3" lies past the end and "x" is no number,
    // and both fall back to black.
    CommonApi::GlobalItemColor = {Qt::red, Qt::green};
    QCOMPARE(GraphicsItem::layerColor(QStringLiteral("2")), QColor(Qt::green));
    QCOMPARE(GraphicsItem::layerColor(QStringLiteral("3")), QColor(Qt::black));
    QCOMPARE(GraphicsItem::layerColor(QStringLiteral("x")), QColor(Qt::black));
    CommonApi::GlobalItemColor = saved;
}

// A shape built on a worker used to move itself to the GUI thread at once, so the worker went on
// writing to an object of another thread; it now stays with its builder until handed over.
void TestBaseShape::shapeBuiltOnWorkerStaysWithItsBuilderUntilHandedOver()
{
    QThread *gui = QThread::currentThread();
    // Waiting on the result makes sure the worker is finished before the shape is used here. The
    // thread check is made on the worker and carried over in a property; the move has to be made
    // there too, as an object can be pushed to another thread only from its own.
    TestShape *shape = QtConcurrent::run([gui] {
                           auto *built = new TestShape(polygonPath(triangle()));
                           const bool own = built->thread() == QThread::currentThread();
                           built->setProperty("useLayer", own);
                           built->moveToThread(gui);
                           return built;
                       }).result();
    QCOMPARE(shape->thread(), gui);
    QVERIFY(shape->property("useLayer").toBool());
    QGraphicsScene scene;
    scene.addItem(shape);
    QCOMPARE(shape->scene(), &scene);
}

void TestBaseShape::oppositeAndHandleHits()
{
    QGraphicsScene scene;
    auto *item = new GraphicsRectItem(QRect(0, 0, 100, 50));
    scene.addItem(item);
    // Handles 8 and 0 have no opposite and give a null point. Handle -1 gives the middle between
    // handles 9 and 4, so a free stretch keeps the centre fixed.
    QCOMPARE(item->opposite(8), QPointF());
    QCOMPARE(item->opposite(0), QPointF());
    QCOMPARE(item->opposite(4), item->handlePos(9));
    QCOMPARE(item->opposite(-1), (item->handlePos(9) + item->handlePos(4)) / 2);
    item->setSelected(true);
    // (100, 25) is the middle of the right edge and hits handle 4; the centre hits none and gives
    // 0. Hits need the item to be selected, as the last check of this test shows.
    QCOMPARE(item->collidesWithHandle(QPointF(100, 25)), 4);
    QCOMPARE(item->collidesWithHandle(QPointF(50, 25)), 0);
    // Overlapping visible handles: the later one in the list wins.
    item->handles().at(0)->move(100, 25);
    QCOMPARE(item->collidesWithHandle(QPointF(100, 25)), 4);
    // The list starts with handle 1, so index 8 is handle 9. It comes after handle 4 and takes the
    // hit, while handle 1, moved to the same spot before, did not.
    item->handles().at(8)->move(100, 25);
    QCOMPARE(item->collidesWithHandle(QPointF(100, 25)), 9);
    item->setSelected(false);
    QCOMPARE(item->collidesWithHandle(QPointF(100, 25)), 0);
}

void TestBaseShape::groupMemberCannotBeSelected()
{
    QGraphicsScene scene;
    auto *group = new QGraphicsItemGroup;
    scene.addItem(group);
    auto *item = new GraphicsRectItem(QRect(0, 0, 10, 10));
    // Qt passes the selection of a grouped item on to its group, and this group is not selectable,
    // so the request has no effect and the handles stay hidden.
    group->addToGroup(item);
    item->setSelected(true);
    QVERIFY(!item->isSelected());
    QVERIFY(!item->handles().first()->isVisible());
}

void TestBaseShape::handlesAreMadeWhenFirstNeeded()
{
    QGraphicsScene scene;
    auto *item = new GraphicsRectItem(QRect(0, 0, 100, 50));
    scene.addItem(item);
    // Before selection the scene holds the item alone; selecting it adds nine handles, which makes
    // 10.
    QCOMPARE(scene.items().size(), 1);
    QCOMPARE(item->handleCount(), 9);
    item->setSelected(true);
    QCOMPARE(scene.items().size(), 10);
    QCOMPARE(item->handles().size(), 9);
    for (SizeHandleRect *h : item->handles())
        QVERIFY(h->isVisible());
    QCOMPARE(item->handlePos(5), item->boundingRect().bottomRight());

    // Asked for before any selection, they sit where a selection would put them, hidden.
    auto *other = new GraphicsRectItem(QRect(0, 0, 100, 50));
    scene.addItem(other);
    // Asking for a position is enough to create and place the handles; showing them is left to the
    // selection.
    QCOMPARE(other->handlePos(1), other->boundingRect().topLeft());
    QVERIFY(!other->handles().first()->isVisible());
    QCOMPARE(other->handleCount(), 9);
}

void TestBaseShape::rectItemSizeAndFileForm()
{
    // QRect counts its corner points as inside, so 0 to 99 and 0 to 49 mean 100 x 50.
    GraphicsRectItem item(QRect(QPoint(0, 0), QPoint(99, 49)));
    QCOMPARE(item.width(), 100.0);
    QCOMPARE(item.height(), 50.0);

    GraphicsRectItem round(QRect(0, 0, 100, 50), true);
    // Zero ratios must give a plain rectangle. Equal boxes would not prove that, since rounded
    // corners keep the box, so the number of path elements is compared too.
    round.setRatios(0, 0);
    QPainterPath plain;
    plain.addRect(QRectF(0, 0, 100, 50));
    QCOMPARE(round.shape().boundingRect(), plain.boundingRect());
    QCOMPARE(round.shape().elementCount(), plain.elementCount());

    QString text;
    QXmlStreamWriter w(&text);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("canvas"));
    // The y value has more digits than the file keeps: six significant digits turn 1234.5678 into
    // 1234.57, as checked below.
    item.setPos(12.5, 1234.5678);
    item.saveToXml(&w);
    round.setRatios(0.25, 0.5);
    round.saveToXml(&w);
    w.writeEndElement();
    w.writeEndDocument();

    QXmlStreamReader r(text);
    // The first call enters the canvas element, the second the first item in it. Skipping the rest
    // of that item later is what lets the next call find the round rectangle.
    r.readNextStartElement();
    r.readNextStartElement();
    QCOMPARE(r.name().toString(), QStringLiteral("rect"));
    QStringList names;
    for (const QXmlStreamAttribute &a : r.attributes())
        names << a.name().toString();
    QCOMPARE(names, QStringList({"rotate", "x", "y", "z", "width", "height"}));
    QCOMPARE(r.attributes().value("y").toString(), QStringLiteral("1234.57"));
    r.skipCurrentElement();
    r.readNextStartElement();
    QCOMPARE(r.name().toString(), QStringLiteral("roundrect"));
    QCOMPARE(r.attributes().first().name().toString(), QStringLiteral("rx"));
    // Starts as a plain 1 x 1 rectangle, so roundness, ratios and size can come from the file
    // alone. After loading, the rectangle is centred on the item's origin, from (-50, -25).
    GraphicsRectItem loaded(QRect(0, 0, 1, 1));
    QVERIFY(loaded.loadFromXml(&r));
    QVERIFY(loaded.isRound());
    QCOMPARE(loaded.xRatio(), 0.25);
    QCOMPARE(loaded.yRatio(), 0.5);
    QCOMPARE(loaded.width(), 100.0);
    QCOMPARE(loaded.rect(), QRectF(-50, -25, 100, 50));
}

VARNEX_TEST_MAIN(TestBaseShape)
#include "tst_baseshape.moc"
