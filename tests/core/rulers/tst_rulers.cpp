#include "TestEnvironment.h"

#include "drawobj/GraphicsRectItem.h"
#include "drawobj/QtCornerBox.h"
#include "drawobj/QtRuleBar.h"
#include "drawobj/SizeHandleRect.h"
#include "services/CommonApi.h"

#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

namespace {
// Paints a handle through a painter at the given zoom and returns the ink's bounding box in pixels.
QRect paintedHandleBox(SizeHandleRect &handle, double zoom)
{
    QImage img(200, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.translate(100, 100);
    p.scale(zoom, zoom);
    QStyleOptionGraphicsItem option;
    handle.paint(&p, &option, nullptr);
    p.end();
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

// A small view with the rulers placed as the canvas view places them.
class RulerView : public QGraphicsView
{
public:
    explicit RulerView(QGraphicsScene *scene) : QGraphicsView(scene)
    {
        hRuler = new QtRuleBar(Qt::Horizontal, this, this);
        vRuler = new QtRuleBar(Qt::Vertical, this, this);
        corner = new QtCornerBox(this);
        setViewportMargins(29, 29, 0, 0);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    void layoutRulers()
    {
        hRuler->setGeometry(30, 0, width() - 31, 30);
        vRuler->setGeometry(0, 30, 30, height() - 31);
        corner->setGeometry(0, 0, 30, 30);
        const QPoint o = mapFromScene(sceneRect().topLeft());
        const double s = 1.0 / transform().m11();
        hRuler->setRange((0 - o.x()) * s, ((width() - 30) - o.x()) * s, ((width() - 30) - o.x()) * s - (0 - o.x()) * s);
        vRuler->setRange((0 - o.y()) * s, ((height() - 30) - o.y()) * s, ((height() - 30) - o.y()) * s - (0 - o.y()) * s);
    }
    QtRuleBar *hRuler;
    QtRuleBar *vRuler;
    QtCornerBox *corner;
};
}

class TestRulers : public QObject
{
    Q_OBJECT
private slots:
    void handleKeepsScreenSize_data();
    void handleKeepsScreenSize();
    void handleStates();
    void hoverColours();
    void labelScaleFollowsZoom_data();
    void labelScaleFollowsZoom();
    void labelsCountMillimetresFromCentre_data();
    void labelsCountMillimetresFromCentre();
    void emptyRangeDrawsNoTicks();
    void labelsAreWholeOrLeftOut_data();
    void labelsAreWholeOrLeftOut();
    void viewWithRulersRenders();
};

void TestRulers::handleKeepsScreenSize_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("0.25") << 0.25;
    QTest::newRow("1") << 1.0;
    QTest::newRow("4") << 4.0;
    QTest::newRow("16") << 16.0;
}

void TestRulers::handleKeepsScreenSize()
{
    QFETCH(double, zoom);
    GraphicsRectItem owner(QRect(0, 0, 10, 10));
    SizeHandleRect square(&owner, 3, 0);
    const QRect box = paintedHandleBox(square, zoom);
    QVERIFY2(qAbs(box.width() - 11) <= 1 && qAbs(box.height() - 11) <= 1,
             qPrintable(QStringLiteral("%1x%2").arg(box.width()).arg(box.height())));
    const QRectF br = square.boundingRect();
    QCOMPARE(br, QRectF(-5 / zoom, -5 / zoom, 10 / zoom, 10 / zoom));

    SizeHandleRect point(&owner, 12, 1);
    const QRect circle = paintedHandleBox(point, zoom);
    QVERIFY2(qAbs(circle.width() - 9) <= 1, qPrintable(QString::number(circle.width())));

    // Under a view that zooms, the item-unit rectangle shrinks with the zoom.
    QGraphicsScene scene;
    auto *item = new GraphicsRectItem(QRect(0, 0, 100, 100));
    scene.addItem(item);
    item->setSelected(true);
    QGraphicsView view(&scene);
    view.resize(300, 300);
    view.setTransform(QTransform::fromScale(zoom, zoom));
    view.centerOn(0, 0);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_COMPARE(item->handles().first()->boundingRect().width(), 10 / zoom);
}

void TestRulers::handleStates()
{
    GraphicsRectItem owner(QRect(0, 0, 10, 10));
    SizeHandleRect h(&owner, 1, 0);
    QVERIFY(!h.isVisible());
    h.setState(SelectionHandleActive);
    QVERIFY(h.isVisible());
    h.setState(SelectionHandleOff);
    QVERIFY(!h.isVisible());
    h.setHandleOff();
    h.setState(SelectionHandleActive);
    QVERIFY(!h.isVisible());
}

void TestRulers::hoverColours()
{
    QGraphicsScene scene;
    auto *owner = new GraphicsRectItem(QRect(0, 0, 10, 10));
    scene.addItem(owner);
    owner->setSelected(true);
    SizeHandleRect *corner = owner->handles().at(2);
    SizeHandleRect *rotate = owner->handles().at(7);
    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
    scene.sendEvent(corner, &enter);
    QCOMPARE(corner->fillColor(), QColor(Qt::blue));
    scene.sendEvent(rotate, &enter);
    QCOMPARE(rotate->fillColor(), QColor(Qt::lightGray));
    scene.sendEvent(corner, &leave);
    QCOMPARE(corner->fillColor(), QColor(Qt::white));
    // Setting the state it already has changes nothing, not even the colour.
    scene.sendEvent(corner, &enter);
    corner->setState(corner->state());
    QCOMPARE(corner->fillColor(), QColor(Qt::blue));
}

void TestRulers::labelScaleFollowsZoom_data()
{
    QTest::addColumn<double>("increment");
    QTest::addColumn<double>("needed");
    QTest::addColumn<double>("scale");
    QTest::newRow("zoomed out takes the first scale wider than a label") << 0.1 << 162.0 << 2500.0;
    QTest::newRow("1:1") << 1.0 << 162.0 << 250.0;
    QTest::newRow("zoomed in") << 100.0 << 162.0 << 2.0;
    QTest::newRow("far in") << 200.0 << 162.0 << 1.0;
    QTest::newRow("negative increment") << -0.1 << 162.0 << 2500.0;
    QTest::newRow("too far out") << 0.0001 << 162.0 << 0.0;
}

void TestRulers::labelScaleFollowsZoom()
{
    QFETCH(double, increment);
    QFETCH(double, needed);
    QFETCH(double, scale);
    QCOMPARE(QtRuleBar::labelScale(increment, needed), scale);
}

void TestRulers::labelsCountMillimetresFromCentre_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    QTest::newRow("centre") << 25000.0 << "0";
    QTest::newRow("20000") << 20000.0 << "-100";
    QTest::newRow("30000") << 30000.0 << "100";
    QTest::newRow("cut toward zero") << 24990.0 << "0";
    QTest::newRow("24900") << 24900.0 << "-2";
}

void TestRulers::labelsCountMillimetresFromCentre()
{
    QFETCH(double, value);
    QFETCH(QString, label);
    QCOMPARE(CommonApi::max_scene_area_width, 50000);
    QCOMPARE(QtRuleBar::labelText(value), label);
}

void TestRulers::emptyRangeDrawsNoTicks()
{
    QtRuleBar ruler(Qt::Horizontal, nullptr);
    ruler.resize(200, 30);
    ruler.setRange(100, 100, 0);
    ruler.updatePosition(QPoint(50, 10));
    const QImage img = ruler.grab().toImage();
    // Only the background, the edge line at the bottom and the mouse marker at x = 50.
    for (int x = 0; x < 200; ++x) {
        for (int y = 0; y < 29; ++y) {
            const bool ink = img.pixel(x, y) != qRgb(255, 255, 255);
            QCOMPARE(ink, x == 50);
        }
    }
    QVERIFY(img.pixel(10, 29) != qRgb(255, 255, 255));
}

void TestRulers::labelsAreWholeOrLeftOut_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("top ruler") << true;
    QTest::newRow("left ruler") << false;
}

// 1000 pixels over 10000 units from 20100: the labelled ticks -100 and 100 fall 10 pixels before
// the start and 10 before the end, where their labels cannot be shown whole; -50 stands clear.
void TestRulers::labelsAreWholeOrLeftOut()
{
    QFETCH(bool, horizontal);
    QtRuleBar ruler(horizontal ? Qt::Horizontal : Qt::Vertical, nullptr);
    ruler.resize(horizontal ? QSize(1000, 30) : QSize(30, 1000));
    ruler.setRange(20100, 30100, 10000);
    ruler.updatePosition(QPoint(-5, -5));
    const QImage img = ruler.grab().toImage();
    // The labels' band across the ruler, clear of the fine ticks at its inner edge.
    const auto band = [horizontal](int from, int length) {
        return horizontal ? QRect(from, 0, length, 14) : QRect(0, from, 14, length);
    };
    const auto ink = [&img](const QRect &area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += qGray(img.pixel(x, y)) < 160;
        return n;
    };
    QCOMPARE(ink(band(0, 200)), 0);  // no tail of "-100"
    QCOMPARE(ink(band(991, 9)), 0);  // no head of "100"
    QVERIFY(ink(band(241, 40)) > 0); // "-50" whole
}

void TestRulers::viewWithRulersRenders()
{
    QGraphicsScene scene(0, 0, 50000, 50000);
    RulerView view(&scene);
    view.resize(1030, 400);
    view.setTransform(QTransform::fromScale(0.1, 0.1));
    view.centerOn(25000, 25000);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.layoutRulers();
    view.hRuler->updatePosition(QPoint(333, 5));
    const QImage shot = view.grab().toImage();

    const double lower = view.hRuler->lower();
    // The ruler is one pixel shorter than the range it shows, as in the canvas view.
    const double inc = view.hRuler->width() / (view.hRuler->upper() - lower);
    // The longest tick of the labelled value 25000 (label "0") reaches the ruler's edge line.
    const int p = int(std::round((25000 - lower) * inc)) - 1;
    QVERIFY(shot.pixel(30 + p, 27) != qRgb(255, 255, 255));
    // So does the one of 22500 (label "-50"), 250 pixels to the left.
    const int q = int(std::round((22500 - lower) * inc)) - 1;
    QVERIFY(shot.pixel(30 + q, 27) != qRgb(255, 255, 255));
    QVERIFY(shot.pixel(30 + q, 3) != qRgb(255, 255, 255));
    // Between two fine ticks the ruler stays white at the bottom edge.
    QCOMPARE(shot.pixel(30 + p + 3, 27), qRgb(255, 255, 255));
    // The mouse marker crosses the whole horizontal ruler.
    QVERIFY(shot.pixel(30 + 333, 2) != qRgb(255, 255, 255));
    // Corner box: white with dashed middle lines; its right edge line is drawn.
    QCOMPARE(shot.pixel(5, 5), qRgb(255, 255, 255));
    QVERIFY(shot.pixel(29, 5) != qRgb(255, 255, 255) || shot.pixel(29, 6) != qRgb(255, 255, 255));
    // Vertical ruler: edge line at its right side.
    QVERIFY(shot.pixel(29, 200) != qRgb(255, 255, 255));
    QCOMPARE(shot.pixel(2, 33), qRgb(255, 255, 255));
}

VARNEX_TEST_MAIN(TestRulers)
#include "tst_rulers.moc"
