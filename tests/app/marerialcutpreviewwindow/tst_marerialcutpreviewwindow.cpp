/*
 * Feeds layouts to MarerialCutPreviewWindow and reads the result back from the scene items: their
 * positions, bounding boxes, layers and fills. init() gives each test a fresh window and empty
 * device tables; a test then alters a copy of tenByTen() and passes it to setData(). Layer and
 * fill are asked of the Gravcore registered in initTestCase(), not of the item itself. Layout
 * lengths are in millimetres and become 50 scene units each, placed around the scene point (25000,
 * 25000). The last test looks at painted pixels instead of items.
 */
#include "CommonApi.h"
#include "Globals.h"
#include "Gravcore.h"
#include "LaserTool/MaterialTest/MarerialCutPreviewWindow.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"

#include <QCheckBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QtTest>

#include <memory>

namespace {
// Base layout that the tests copy and alter. Rows, columns, cell size and gaps stay at the
// struct's defaults, and the position checks rely on these being 10 x 10 cells of 5 mm with gaps
// of 1.5 mm.
MatrixLayoutData tenByTen()
{
    MatrixLayoutData d;
    d.vCaption = QStringLiteral("速度 (毫米/秒)");
    d.vMin = 600;
    d.vMax = 3000;
    d.hCaption = QStringLiteral("功率 (%)");
    d.hMin = 10;
    d.hMax = 100;
    d.passes = 1;
    d.speed = 1000;
    d.power = 25;
    d.frequency = 30;
    d.pulse = 200;
    return d;
}

// Uniting QRectF values passes over a null one, so an empty list gives a null rectangle that
// leaves whatever it is united with unchanged. The "text off" row depends on that.
QRectF unite(const QList<QGraphicsItem *> &items)
{
    QRectF r;
    for (QGraphicsItem *item : items)
        r |= item->sceneBoundingRect();
    return r;
}

// Share of non-white pixels in a small square around a point of the picture.
double inkAround(const QImage &image, QPoint p, int half = 3)
{
    // Points outside the picture still count in the total but not as ink, so a square hanging over
    // the edge lowers the share. The default half of 3 samples 7 x 7 = 49 pixels, a half of 1
    // samples 9.
    int ink = 0, all = 0;
    for (int y = p.y() - half; y <= p.y() + half; ++y)
        for (int x = p.x() - half; x <= p.x() + half; ++x, ++all)
            if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 200)
                ++ink;
    return double(ink) / all;
}
} // namespace

class TestMarerialCutPreviewWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cellsAreLaidOutRowZeroLowest_data();
    void cellsAreLaidOutRowZeroLowest();
    void labelFontsAreHeldBetween40And800();
    void lensSquareFollowsTheActiveFieldKey_data();
    void lensSquareFollowsTheActiveFieldKey();
    void intervalAxisGivesEachRowItsSpacing();
    void textItemsFollowTheAxesAndTheEdgeEnclosesThem_data();
    void textItemsFollowTheAxesAndTheEdgeEnclosesThem();
    void reversalTurnsTheBackgroundAndLayers();
    void grabShowsCellsApartFromTheGaps();

private:
    // A child of the test object, while the window is a member: members go before QObject deletes
    // its children, so the window is destroyed while the core still exists.
    Gravcore *m_core = nullptr;
    std::unique_ptr<MarerialCutPreviewWindow> m_window;
};

void TestMarerialCutPreviewWindow::initTestCase()
{
    m_core = new Gravcore(this);
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
}

void TestMarerialCutPreviewWindow::init()
{
    // These are globals shared by the tests. A lens key left from an earlier row would change the
    // next lens square, and the reversal flag has to be set before the window is built, because
    // its check box starts from it.
    MaterialPreviewReversed = false;
    CommonApi::GlobaDevParam.clear();
    CommonApi::GlobaDevStatus.clear();
    m_window = std::make_unique<MarerialCutPreviewWindow>();
}

void TestMarerialCutPreviewWindow::cellsAreLaidOutRowZeroLowest_data()
{
    QTest::addColumn<double>("xCentre");
    QTest::addColumn<double>("yCentre");
    QTest::newRow("centred") << 0.0 << 0.0;
    QTest::newRow("offset") << 10.0 << -5.0;
}

void TestMarerialCutPreviewWindow::cellsAreLaidOutRowZeroLowest()
{
    QFETCH(double, xCentre);
    QFETCH(double, yCentre);
    MatrixLayoutData d = tenByTen();
    d.xCentre = xCentre;
    d.yCentre = yCentre;
    d.textOn = true;
    m_window->setData(d);
    // The centre is given in millimetres: the "offset" row shifts by (500, -250), which takes cell
    // 0 to (24037.5, 26212.5).
    const QPointF shift(50 * xCentre, 50 * yCentre);
    QCOMPARE(m_window->m_cellItems.size(), 100);
    // Grid 3175 wide and high, left and top edges at 23412.5.
    QCOMPARE(m_window->m_cellItems.at(0)->pos(), QPointF(23537.5, 26462.5) + shift);
    // Cells are stored row by row, so 9 ends row zero and 90 starts the top row. Nine pitches of
    // 325 lead from 23537.5 to 26462.5; scene y grows downwards, so the larger y is the lower row.
    QCOMPARE(m_window->m_cellItems.at(9)->pos(), QPointF(26462.5, 26462.5) + shift);
    QCOMPARE(m_window->m_cellItems.at(90)->pos(), QPointF(23537.5, 23537.5) + shift);
    // The shift is taken out again so that one expected rectangle serves both data rows.
    const QRectF grid = unite(m_window->m_cellItems).translated(-shift);
    // Shapes report a margin beyond their outline; a cell's outline is 250 wide.
    const double margin = (m_window->m_cellItems.at(0)->boundingRect().width() - 250) / 2;
    // 10 cells of 250 and 9 gaps of 75 make 3175; half of that, 1587.5, taken from 25000 gives the
    // edge at 23412.5.
    QCOMPARE(grid.adjusted(margin, margin, -margin, -margin), QRectF(23412.5, 23412.5, 3175, 3175));
    // The cross and the lens square stay on the centre of the scene area.
    QCOMPARE(m_window->crossItem()->pos(), QPointF(25000, 25000));
    QCOMPARE(m_window->lensRangeItem()->pos(), QPointF(25000, 25000));
    QCOMPARE(m_core->getItemPropety(m_window->crossItem()).layer, QStringLiteral("258"));
    // Every label is outside the grid: row labels left of it, column labels below it.
    for (QGraphicsItem *text : std::as_const(m_window->m_textItems))
        QVERIFY(!text->sceneBoundingRect().intersects(grid.translated(shift)));
}

// The font size shows only through the title's height, so heights are compared with each other and
// not with fixed numbers, which would depend on the installed font. The size is 32 times the cell
// width within limits: 1.2 mm gives 38.4 and is raised to 40, 5 mm gives 160, 30 mm gives 960 and
// is cut to 800.
void TestMarerialCutPreviewWindow::labelFontsAreHeldBetween40And800()
{
    // Heights of the horizontal title (in the column-label font) at several cell widths.
    auto titleHeight = [this](double width) {
        MatrixLayoutData d = tenByTen();
        d.rows = d.columns = 2;
        d.cellWidth = width;
        d.textOn = true;
        m_window->setData(d);
        // Two column labels, then the title; less the margin shapes report beyond their outline.
        const double margin = (m_window->m_cellItems.at(0)->boundingRect().width() - 50 * width) / 2;
        return m_window->m_textItems.at(2)->boundingRect().height() - 2 * margin;
    };
    const double h1 = titleHeight(1), h1b = titleHeight(1.2), h5 = titleHeight(5);
    const double h25 = titleHeight(25), h30 = titleHeight(30);
    QVERIFY2(qAbs(h1 - h1b) < 0.5, "32 x 1.2 mm is held at 40");
    QVERIFY2(qAbs(h25 - h30) < 0.5, "32 x 30 mm is held at 800");
    QVERIFY(qAbs(h5 / h25 - 0.2) < 0.02); // 160 against 800
    QVERIFY(qAbs(h1 / h5 - 0.25) < 0.03); // 40 against 160
}

void TestMarerialCutPreviewWindow::lensSquareFollowsTheActiveFieldKey_data()
{
    QTest::addColumn<int>("fm");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("side");
    // The side is the field in millimetres times 50, so 110 gives 5500. Without a value for the
    // active lens it is 7500, the same as for 150 mm; the last row shows that lens 2 does not fall
    // back on the key of lens 1.
    QTest::newRow("lens 1, 110 mm") << 0 << "$FM01" << "110" << 5500.0;
    QTest::newRow("lens 1 missing") << 0 << "" << "" << 7500.0;
    QTest::newRow("lens 2, 200.7 mm") << 1 << "$FM11" << "200.7" << 10000.0;
    QTest::newRow("lens 2 asked, lens 1 given") << 1 << "$FM01" << "110" << 7500.0;
}

void TestMarerialCutPreviewWindow::lensSquareFollowsTheActiveFieldKey()
{
    QFETCH(int, fm);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(double, side);
    CommonApi::GlobaDevStatus[QStringLiteral("fm")] = fm;
    if (!key.isEmpty())
        CommonApi::GlobaDevParam[key] = value;
    m_window->setData(tenByTen());
    const QGraphicsItem *lens = m_window->lensRangeItem();
    QVERIFY(lens);
    // The 1 percent allowance, 55 units on a side of 5500, takes in the margin that the shape
    // reports beyond its outline.
    QVERIFY2(qAbs(lens->sceneBoundingRect().width() - side) < side * 0.01,
             qPrintable(QString::number(lens->sceneBoundingRect().width())));
    QCOMPARE(lens->sceneBoundingRect().center(), QPointF(25000, 25000));
    QCOMPARE(m_core->getItemPropety(const_cast<QGraphicsItem *>(lens)).layer, QStringLiteral("261"));
}

// With an interval on the vertical axis the row decides the line distance of its cells, and the
// rest of the material fill still applies.
void TestMarerialCutPreviewWindow::intervalAxisGivesEachRowItsSpacing()
{
    MatrixLayoutData d = tenByTen();
    d.rows = 4;
    d.columns = 3;
    d.vCaption = QStringLiteral("间隔 (毫米)");
    d.vMin = 0.05;
    d.vMax = 0.2;
    d.materialFill = true;
    myFillParams fill;
    // On its own this would give a distance of 25 scene units. The rows replace it, while the
    // angle below reaches the cells unchanged.
    fill.fillSpace = 0.5;
    fill.fillAngle = 45;
    m_window->setMaterialsFill(fill);
    m_window->setData(d);
    for (int k = 0; k < 12; ++k) {
        const fillParam f = m_core->getItemPropety(m_window->m_cellItems.at(k)).fill;
        // k / 3 is an integer division that yields the row. The step is (0.2 - 0.05) / 3 = 0.05
        // mm, so the four rows get 2.5, 5, 7.5 and 10 units.
        QCOMPARE(f.dist, float((0.05 + (k / 3) * 0.05) * 50));
        QCOMPARE(f.angle, 45.0);
        QVERIFY(f.enableFill);
    }
}

void TestMarerialCutPreviewWindow::textItemsFollowTheAxesAndTheEdgeEnclosesThem_data()
{
    QTest::addColumn<QString>("vCaption");
    QTest::addColumn<int>("passes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("textOn");
    QTest::addColumn<int>("texts");
    // Labels 3 + 2, two axis titles, the fixed-value lines of the parameters on neither axis, the title.
    QTest::newRow("speed x power") << "速度 (毫米/秒)" << 1 << "Oak" << true << 5 + 2 + 3 + 1;
    // With speed and power on the axes, the fixed lines are passes, frequency and pulse; a passes
    // value of 0 drops its line and leaves two.
    QTest::newRow("no passes line at 0") << "速度 (毫米/秒)" << 0 << "" << true << 5 + 2 + 2;
    // Here speed is on neither axis and joins frequency and pulse, so there are three fixed lines
    // again.
    QTest::newRow("passes on an axis") << "通过次数" << 3 << "" << true << 5 + 2 + 3;
    // The title counts as text too: "Oak" is given, yet no item is made. The edge must still
    // appear, around the cells alone.
    QTest::newRow("text off") << "速度 (毫米/秒)" << 1 << "Oak" << false << 0;
}

void TestMarerialCutPreviewWindow::textItemsFollowTheAxesAndTheEdgeEnclosesThem()
{
    QFETCH(QString, vCaption);
    QFETCH(int, passes);
    QFETCH(QString, title);
    QFETCH(bool, textOn);
    QFETCH(int, texts);
    MatrixLayoutData d = tenByTen();
    d.rows = 2;
    d.columns = 3;
    d.vCaption = vCaption;
    d.passes = passes;
    d.title = title;
    d.textOn = textOn;
    d.edgeOn = true;
    m_window->setData(d);
    QCOMPARE(m_window->m_textItems.size(), texts);
    QVERIFY(m_window->m_edgeItem);
    QRectF inside = unite(m_window->m_cellItems) | unite(m_window->m_textItems);
    const QRectF edge = m_window->m_edgeItem->sceneBoundingRect();
    QVERIFY(edge.contains(inside));
    const double margin = (m_window->m_cellItems.at(0)->boundingRect().width() - 250) / 2;
    // The edge is drawn 200 outside the rectangles the items report, and its own reported
    // rectangle adds one more margin, hence 200 + margin on each side.
    inside.adjust(-200 - margin, -200 - margin, 200 + margin, 200 + margin);
    QVERIFY2(qAbs(edge.width() - inside.width()) < 1 && qAbs(edge.height() - inside.height()) < 1,
             "grown by 200 on every side");
    QCOMPARE(m_window->m_edgeItem->zValue(), -1.0);
}

void TestMarerialCutPreviewWindow::reversalTurnsTheBackgroundAndLayers()
{
    MaterialPreviewReversed = true;
    // The window from init() was built with the flag off, so a new one is needed for the box to
    // start checked.
    m_window = std::make_unique<MarerialCutPreviewWindow>();
    QVERIFY(m_window->reversalBox()->isChecked());
    MatrixLayoutData d = tenByTen();
    d.edgeOn = true;
    m_window->setData(d);
    QCOMPARE(m_window->scene()->backgroundBrush().color(), QColor(Qt::black));
    QCOMPARE(m_core->getItemPropety(m_window->m_cellItems.first()).layer, QStringLiteral("260"));
    QCOMPARE(m_window->m_edgeItem->zValue(), 10.0);
    // Unchecking writes the global flag back and updates the background and the layer of the
    // existing cells, without another setData().
    m_window->reversalBox()->setChecked(false);
    QVERIFY(!MaterialPreviewReversed);
    QCOMPARE(m_window->scene()->backgroundBrush().color(), QColor(Qt::white));
    QCOMPARE(m_core->getItemPropety(m_window->m_cellItems.first()).layer, QStringLiteral("261"));
    QCOMPARE(m_core->getItemPropety(m_window->lensRangeItem()).layer, QStringLiteral("261"));
}

void TestMarerialCutPreviewWindow::grabShowsCellsApartFromTheGaps()
{
    MatrixLayoutData d = tenByTen();
    d.rows = d.columns = 3;
    d.materialFill = true;
    myFillParams fill;
    fill.fillSpace = 0.05;
    m_window->setMaterialsFill(fill);
    m_window->resize(996, 676);
    m_window->show();
    // mapFromScene() depends on the size of the view, so the window is shown at its final size
    // before the layout is set and the picture taken.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->setData(d);
    QCoreApplication::processEvents();
    const QImage image = m_window->view()->viewport()->grab().toImage();
    // The distance between neighbouring cell centres, 325. The gap runs from 125 to 200 right of a
    // centre, so half a pitch, 162.5, hits its middle.
    const double pitch = 50 * (5 + 1.5);
    for (int k = 0; k < 9; ++k) {
        const QPointF centre = m_window->m_cellItems.at(k)->pos();
        const double cellInk = inkAround(image, m_window->view()->mapFromScene(centre));
        // More than half of 49 pixels means at least 25 dark ones, which leaves room for light
        // pixels between the fill lines.
        QVERIFY2(cellInk > 0.5, qPrintable(QString::number(cellInk)));
        // The last column has no neighbour to its right, so 6 of the 9 cells are checked for a
        // gap.
        if (k % 3 < 2) {
            // Halfway to the next column lies the gap.
            const QPoint gap = m_window->view()->mapFromScene(centre + QPointF(pitch / 2, 0));
            // Of the 9 pixels at most one may be dark: 1/9 is 0.11, 2/9 is already 0.22.
            QVERIFY2(inkAround(image, gap, 1) < 0.2, qPrintable(QString::number(inkAround(image, gap, 1))));
        }
    }
}

VARNEX_TEST_MAIN(TestMarerialCutPreviewWindow)
#include "tst_marerialcutpreviewwindow.moc"
