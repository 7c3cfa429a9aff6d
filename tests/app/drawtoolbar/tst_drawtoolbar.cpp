/*
 * Exercises DrawToolBar and GCodeReader end to end: text or files go in, and the checks look at
 * the resulting painter path, the items in the Gravcore scene, the emitted signals, the stored
 * settings or the bar's layout. One Gravcore and one ConfigSettings live for the whole run and are
 * reached through ServiceManage, while a fresh toolbar is built before each test row and destroyed
 * after it. Global device parameters, the marking mode and the tools folder outlive a toolbar, so
 * init() resets them before building the next one. Slots ending in _data supply the rows for the
 * slot of the same name. Tests that need Ghostscript or pdf2svg at a fixed place skip themselves
 * when it is absent.
 */
#include "CommonApi.h"
#include "ConfigSettings.h"
#include "Gravcore.h"
#include "MessageboxDialog.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"
#include "TopCommonWindows/DrawToolBar.h"
#include "TopCommonWindows/GCodeReader.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {
// "M10,20 L30,40 Z" style listing of a path's elements (curves as C with their three points).
QString describe(const QPainterPath &path)
{
    // Comparing paths as text makes element order, implicit moves and control points visible in a
    // failed QCOMPARE.
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // arg() prints a double with six significant digits, so 10/3 reads 3.33333 and differences
        // below that precision do not show.
        const QString xy = QStringLiteral("%1,%2").arg(e.x).arg(e.y);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            parts << QStringLiteral("M") + xy;
            break;
        case QPainterPath::LineToElement:
            parts << QStringLiteral("L") + xy;
            break;
        case QPainterPath::CurveToElement:
            parts << QStringLiteral("C") + xy;
            break;
        case QPainterPath::CurveToDataElement:
            // Qt stores a cubic as one CurveTo element followed by two data elements. The data
            // points join the last part, which therefore has to be the C entry already added.
            parts.last() += QLatin1Char(' ') + xy;
            break;
        }
    }
    return parts.join(QLatin1Char(' '));
}

// Reduces a picture to filled (white) or not filled (black) by alpha alone, with the limit at half
// coverage. Colour plays no part, and a smoothed edge becomes comparable with a hard one.
QImage mask(const QImage &image)
{
    QImage out(image.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.setPixel(x, y, qAlpha(image.pixel(x, y)) > 127 ? 0xffffffff : 0xff000000);
    return out;
}

// True only when the file opened and the full length was accepted. QFile closes on return, so the
// bytes are flushed before a test hands the path on.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Snapshot of everything below the system temp folder, hidden entries included. Conversion tests
// compare one taken before with one taken after to prove that no intermediate file stays behind.
// The sort is needed because QDirIterator promises no order.
QStringList tempEntries()
{
    QStringList names;
    for (QDirIterator it(QDir::tempPath(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        names << it.next();
    names.sort();
    return names;
}

// A PostScript drawing: an open 1 x 2 inch rectangle outline with its lower left corner at (1, 1) inch.
const QByteArray kRectanglePs = "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 300 300\n"
                                "newpath 72 72 moveto 144 72 lineto 144 216 lineto 72 216 lineto closepath\n"
                                "1 setlinewidth stroke showpage\n";
// Stands in for the relief page: records that the toolbar refreshed its source.
class ReliefStub : public QWidget
{
    Q_OBJECT
public:
    // Q_INVOKABLE lets a caller reach the method by name through the meta-object, without knowing
    // this class.
    Q_INVOKABLE void updateSource() { ++updates; }
    int updates = 0;
};
} // namespace

// QtTest runs the private slots in declaration order and calls init() and cleanup() around every
// data row. Rows therefore share m_core, m_settings and m_dir but not m_bar, and a test must not
// rely on items or toolbar state from an earlier one.
class TestDrawToolBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void svgPathDataFollowsItsGrammar_data();
    void svgPathDataFollowsItsGrammar();
    void svgPathDataCoversWhatSvgRendererDraws_data();
    void svgPathDataCoversWhatSvgRendererDraws();
    void svgArcsFollowTheirEllipse_data();
    void svgArcsFollowTheirEllipse();
    void polylinePoints_data();
    void polylinePoints();

    void gcodeArrivesInMillimetres_data();
    void gcodeArrivesInMillimetres();

    void fileImportReportsWhetherAnItemCame_data();
    void fileImportReportsWhetherAnItemCame();
    void menuStylesGoWithTheirMenus();
    void dialogsOfTheBarKeepTheirOwnButtons();

    void newItemsGetLightLayerAndMotorSpeed_data();
    void newItemsGetLightLayerAndMotorSpeed();
    void newItemFinishingLeavesOtherSelectedItemsAlone();
    void textAndCodesGetTheOutlineFont();
    void temporaryGroupIsAnnouncedAsTemporaryOnly();

    void scaleSetsWidth_data();
    void scaleSetsWidth();
    void firstShowKeepsTheScaledWidthAndWholeTexts_data();
    void firstShowKeepsTheScaledWidthAndWholeTexts();
    void overflowKeepsBarOrderAndHiddenFeatures_data();
    void overflowKeepsBarOrderAndHiddenFeatures();
    void capabilitiesShowOptionalButtons_data();
    void capabilitiesShowOptionalButtons();
    void sourceCodesSetTheLightValue_data();
    void sourceCodesSetTheLightValue();
    void drawButtonPressOpensItsMenu();
    void guardedButtonsDoNothingWithoutTheirWindows();
    void reliefImageOpensTheRegisteredReliefPage();
    void colourImageArrivesOnlyFromAReadablePicture_data();
    void colourImageArrivesOnlyFromAReadablePicture();

    void aiConversionKeepsPhysicalSize();
    void aiConversionOnWorkerAddsThePath();
    void aiConversionFailuresLeaveNothingBehind_data();
    void aiConversionFailuresLeaveNothingBehind();
    void rasterisingAddsAnImageOrReportsFailure();
    void pathOperatorFileIsRead();

private:
    // Null both for an empty scene and for more than one item. Use itemCount() to tell these
    // apart.
    QGraphicsItem *onlyItem() const;
    int itemCount() const;

    // Created once in initTestCase() and owned by the test object through its QObject parent. The
    // same holds for m_settings.
    Gravcore *m_core = nullptr;
    ConfigSettings *m_settings = nullptr;
    // Owned here alone. A test that parents the bar to a local host widget has to take it out
    // again before that host is destroyed.
    std::unique_ptr<DrawToolBar> m_bar;
    // Kept for the whole run and shared by several tests, so each test uses its own file names in
    // it.
    QTemporaryDir m_dir;
};

// Both services are registered before init() builds the first toolbar. If the check at the end
// fails, QtTest runs none of the tests.
void TestDrawToolBar::initTestCase()
{
    m_core = new Gravcore(this);
    m_core->CreateGraphicsView();
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
    m_settings = new ConfigSettings(TestEnvironment::root() + QStringLiteral("/SystemSeting.ini"), this);
    ServiceManage::Register(m_settings, QStringLiteral("ConfigSettings"));
    QVERIFY(m_dir.isValid());
}

void TestDrawToolBar::init()
{
    // Item counts in the tests start from zero because the project is replaced here; the scene
    // itself is shared.
    m_core->newProject();
    // Device parameters are held in two places, the core and CommonApi. Both are cleared, or a row
    // that sets $LATY or $FUN0 would influence the rows after it.
    m_core->setGlobaDevParam({});
    CommonApi::GlobaDevParam.clear();
    mode.clear();
    // The folder is static, so this undoes what the "noprogram" row of the failure test sets.
    DrawToolBar::setToolsDirectory(QString());
    m_bar = std::make_unique<DrawToolBar>();
}

void TestDrawToolBar::cleanup()
{
    // QtTest calls cleanup() after a failed test too, so menus, dialogs and other children of the
    // bar go before the next row starts.
    m_bar.reset();
}

int TestDrawToolBar::itemCount() const
{
    return int(m_core->getGraphicsItems().size());
}

QGraphicsItem *TestDrawToolBar::onlyItem() const
{
    const QList<QGraphicsItem *> items = m_core->getGraphicsItems();
    return items.size() == 1 ? items.front() : nullptr;
}

// ---- path data of converted documents -------------------------------------------------------------

void TestDrawToolBar::svgPathDataFollowsItsGrammar_data()
{
    // Each row pairs path text with the listing describe() must give for it. A closing Z shows up
    // as a line back to the start of the subpath.
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("expected");
    QTest::newRow("move and line") << "M 10 20 L 30 40" << "M10,20 L30,40";
    QTest::newRow("commas, no spaces") << "M10,20L30,40" << "M10,20 L30,40";
    // The first relative pair counts from the origin and gives 10,20. The pair after it is an
    // implicit relative line: 10+20, 20+0 is 30,20.
    QTest::newRow("relative m repeats as line") << "m 10 20 20 0" << "M10,20 L30,20";
    QTest::newRow("H takes its first number only") << "M 0 0 H 10 20" << "M0,0 L10,0";
    QTest::newRow("V relative") << "M 5 5 v 10" << "M5,5 L5,15";
    QTest::newRow("arc of a zero radius is a straight line") << "M 0 0 A 0 5 0 0 1 10 10" << "M0,0 L10,10";
    // The arc leaves no element at all, so the following L starts directly from 3,3.
    QTest::newRow("arc to its own start draws nothing") << "M 3 3 A 5 5 0 0 1 3 3 L 4 4" << "M3,3 L4,4";
    // Z moves the current point back to 0,0, so the relative line ends at 5,5. QPainterPath opens
    // the new subpath with its own move, which is the second M0,0.
    QTest::newRow("Z then relative line") << "M 0 0 L 10 0 L 10 10 Z l 5 5"
                                          << "M0,0 L10,0 L10,10 L0,0 M0,0 L5,5";
    // No second M appears here: Qt adds that move only when something is drawn after the close.
    QTest::newRow("numbers after Z ignored") << "M 0 0 L 10 0 Z 5 5" << "M0,0 L10,0 L0,0";
    // The text is read as if it began with M: the first pair moves, the next pair is a line.
    QTest::newRow("numbers before any letter") << "10 20 30 40" << "M10,20 L30,40";
    // Broke: S and T drew nothing.
    QTest::newRow("S without a curve before starts at the point") << "M 0 0 S 1 2 3 4" << "M0,0 C0,0 1,2 3,4";
    // The first control is the last one mirrored at the current point: 2*5-3 = 7 and 2*6-4 = 8.
    QTest::newRow("S mirrors the last control") << "M 0 0 C 1 2 3 4 5 6 S 9 8 10 10" << "M0,0 C1,2 3,4 5,6 C7,8 9,8 10,10";
    QTest::newRow("relative s") << "M 0 0 c 1 2 3 4 5 6 s 4 2 5 4" << "M0,0 C1,2 3,4 5,6 C7,8 9,8 10,10";
    // A quadratic is stored as a cubic whose controls lie two thirds of the way to the quadratic
    // one: from 0,0 with control 3,3 to 6,0 gives 2,2 and 4,2. The S that follows must not mirror
    // that 4,2, so it starts at the point 6,0.
    QTest::newRow("S after a quadratic does not mirror") << "M 0 0 Q 3 3 6 0 S 9 3 12 0"
                                                         << "M0,0 C2,2 4,2 6,0 C6,0 9,3 12,0";
    // T mirrors the quadratic control, not the cubic one: 3,3 mirrored at 6,0 is 9,-3. Raised to a
    // cubic ending at 12,0 this gives 8,-2 and 10,-2.
    QTest::newRow("T mirrors the last control") << "M 0 0 Q 3 3 6 0 T 12 0" << "M0,0 C2,2 4,2 6,0 C8,-2 10,-2 12,0";
    // The mirrored control has to be carried from one t to the next: 9,-3 mirrored at 12,0 is
    // 15,3, which gives 14,2 and 16,2.
    QTest::newRow("relative t after t") << "M 0 0 q 3 3 6 0 t 6 0 t 6 0"
                                        << "M0,0 C2,2 4,2 6,0 C8,-2 10,-2 12,0 C14,2 16,2 18,0";
    // With no quadratic before it, the control is the current point 6,0. The cubic controls become
    // 6,0 and 8,0, a straight line in curve form.
    QTest::newRow("T after a line starts at the point") << "M 0 0 L 6 0 T 12 0" << "M0,0 L6,0 C6,0 8,0 12,0";
    // The letter e ends the number, so L is left with a lone 1 and draws nothing, and the 3 and 5
    // after e draw nothing either. Exponents are not part of the accepted grammar.
    QTest::newRow("1e3 splits the number") << "M 0 0 L 1e3 5" << "M0,0";
    QTest::newRow("seventh curve number ignored") << "M 0 0 C 1 2 3 4 5 6 7" << "M0,0 C1,2 3,4 5,6";
    QTest::newRow("relative curve offsets every point") << "M 10 10 c 1 0 2 0 3 3" << "M10,10 C11,10 12,10 13,13";
    QTest::newRow("quadratic") << "M 0 0 Q 5 5 10 0" << "M0,0 C3.33333,3.33333 6.66667,3.33333 10,0";
    QTest::newRow("empty text") << "" << "";
    // Walking stalled on tokens that are neither letters nor numbers (joined signs, double points).
    QTest::newRow("junk tokens are skipped") << "M 0 0 L 10-5 # 1.2.3 - L 7 8" << "M0,0 L7,8";
    // The accented letter has to count as a command that swallows 4 4. Were it skipped as junk,
    // the pair would continue the M and draw a line to 4,4.
    QTest::newRow("unicode lower-case letter draws nothing") << "M 1 1 \u00e9 4 4 L 2 2" << "M1,1 L2,2";
}

void TestDrawToolBar::svgPathDataFollowsItsGrammar()
{
    QFETCH(QString, d);
    QFETCH(QString, expected);
    QCOMPARE(describe(DrawToolBar::parseSvgPathData(d)), expected);
}

void TestDrawToolBar::svgPathDataCoversWhatSvgRendererDraws_data()
{
    // Shapes on a 100 x 100 canvas, each enclosing a clear area, because the test compares filled
    // pixels rather than outlines.
    QTest::addColumn<QString>("d");
    QTest::newRow("square absolute") << "M 10 10 L 90 10 L 90 90 L 10 90 Z";
    QTest::newRow("H and V relative") << "M 20 20 h 60 v 50 h -60 z";
    QTest::newRow("cubic") << "M 10 80 C 40 10 65 10 95 80 Z";
    QTest::newRow("quadratic relative") << "M 10 50 q 40 -45 80 0 l 0 40 l -80 0 z";
    QTest::newRow("two subpaths") << "M 5 5 L 45 5 L 45 45 Z M 55 55 L 95 55 L 95 95 Z";
    // The chord is 40 and the radius 25, so two different arcs fit. The flags pick the larger one,
    // and a mistaken flag changes the filled area strongly.
    QTest::newRow("arc, large and sweeping") << "M 30 50 A 25 25 0 1 1 70 50 Z";
    QTest::newRow("arc, small against the sweep") << "M 10 50 A 40 40 0 0 0 90 50 Z";
    QTest::newRow("arc relative, rotated ellipse") << "M 20 60 a 40 20 -30 0 1 60 -20 l 0 30 z";
    // A radius of 5 cannot span a chord of 80. The radii grow to 40, which makes the arc a half
    // circle.
    QTest::newRow("arc radii scaled up") << "M 10 50 A 5 5 0 0 1 90 50 Z";
    QTest::newRow("two arcs in one command") << "M 50 10 A 40 40 0 0 1 50 90 A 20 40 0 0 1 50 10 Z";
    QTest::newRow("smooth cubic relative") << "M 10 50 C 20 10 40 10 50 50 s 30 40 40 0 z";
    QTest::newRow("smooth quadratic") << "M 10 50 Q 30 10 50 50 T 90 50 L 90 95 L 10 95 Z";
    QTest::newRow("smooth quadratic relative, repeated") << "M 10 60 q 10 -40 20 0 t 20 0 t 20 0 t 20 0 l 0 30 l -80 0 z";
}

void TestDrawToolBar::svgPathDataCoversWhatSvgRendererDraws()
{
    QFETCH(QString, d);
    const QSize size(100, 100);
    QImage ours(size, QImage::Format_ARGB32);
    // A new QImage has undefined contents, and mask() would take leftover alpha for filled pixels.
    ours.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is read. The reference picture below
        // is handled the same way.
        QPainter p(&ours);
        QPainterPath path = DrawToolBar::parseSvgPathData(d);
        // SVG fills by the nonzero rule unless told otherwise, while QPainterPath starts with
        // odd-even. Without this line, overlapping parts could differ even though the outlines
        // agree.
        path.setFillRule(Qt::WindingFill);
        p.fillPath(path, Qt::black);
    }
    QSvgRenderer renderer(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" "
                                         "viewBox=\"0 0 100 100\"><path d=\"%1\" fill=\"black\"/></svg>")
                              .arg(d)
                              .toUtf8());
    // An invalid document would render nothing and leave no reference to compare with.
    QVERIFY(renderer.isValid());
    QImage theirs(size, QImage::Format_ARGB32);
    theirs.fill(Qt::transparent);
    {
        QPainter p(&theirs);
        p.setRenderHint(QPainter::Antialiasing, false);
        renderer.render(&p);
    }
    const QImage a = mask(ours);
    const QImage b = mask(theirs);
    int differing = 0;
    int filled = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            differing += a.pixel(x, y) != b.pixel(x, y);
            filled += b.pixel(x, y) != 0xff000000;
        }
    // More than 500 of the 10000 pixels must be filled, so that the reference is a real shape and
    // the 5 % allowance below means something. The square from 10 to 90 fills about 6400, which
    // lets fewer than 320 differ.
    QVERIFY(filled > 500);
    // Only edge pixels may differ (antialiasing versus aliased fill).
    QVERIFY2(differing < filled / 20, qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(filled)));
}

void TestDrawToolBar::svgArcsFollowTheirEllipse_data()
{
    // The expected ellipse is given independently of the parser. SVG's y axis points down, so a
    // sweeping arc from 0,0 to 10,0 passes above the chord, through 5,-5.
    QTest::addColumn<QString>("d");
    QTest::addColumn<QPointF>("center");
    QTest::addColumn<QSizeF>("radii");
    QTest::addColumn<double>("rotation"); // degrees
    QTest::addColumn<QPointF>("middle");  // halfway along the arc
    QTest::newRow("half circle, sweeping") << "M 0 0 A 5 5 0 0 1 10 0" << QPointF(5, 0) << QSizeF(5, 5) << 0.0 << QPointF(5, -5);
    QTest::newRow("half circle, against the sweep") << "M 0 0 A 5 5 0 0 0 10 0" << QPointF(5, 0) << QSizeF(5, 5) << 0.0
                                                    << QPointF(5, 5);
    QTest::newRow("radii scaled up") << "M 0 0 A 1 1 0 0 1 10 0" << QPointF(5, 0) << QSizeF(5, 5) << 0.0 << QPointF(5, -5);
    // Chord 10 and radius 10 put the centre sqrt(100-25), about 8.66, from the chord. The short
    // way round is 60 degrees, the large arc 300, and its middle lies one radius beyond the centre
    // at y about -18.66.
    QTest::newRow("large arc, 300 degrees") << "M 0 0 A 10 10 0 1 1 10 0" << QPointF(5, -std::sqrt(75.0)) << QSizeF(10, 10)
                                            << 0.0 << QPointF(5, -std::sqrt(75.0) - 10);
    // The start is the end of the long axis, 6 at 30 degrees: -5.196,-3. The offset leads to the
    // opposite end, so the centre is 0,0 and the middle is the end of the short axis, 3*sin 30 =
    // 1.5 and -3*cos 30, about -2.598.
    QTest::newRow("relative, rotated ellipse") << "M -5.196152422706632 -3 a 6 3 30 0 1 10.392304845413264 6" << QPointF(0, 0)
                                               << QSizeF(6, 3) << 30.0 << QPointF(1.5, -1.5 * std::sqrt(3.0));
}

// The arc against its ellipse worked out by hand: every point on it, its middle where it belongs.
void TestDrawToolBar::svgArcsFollowTheirEllipse()
{
    QFETCH(QString, d);
    QFETCH(QPointF, center);
    QFETCH(QSizeF, radii);
    QFETCH(double, rotation);
    QFETCH(QPointF, middle);
    const QPainterPath path = DrawToolBar::parseSvgPathData(d);
    // A move and one cubic make four elements. More than four means the arc consists of more than
    // a single curve.
    QVERIFY(path.elementCount() > 4);
    QTransform toUnit;
    // QTransform applies the last call first: a point is moved to the centre, turned back by the
    // rotation, then divided by the radii. A point on the ellipse lands on the unit circle.
    toUnit.scale(1 / radii.width(), 1 / radii.height()).rotate(-rotation).translate(-center.x(), -center.y());
    for (int i = 0; i <= 100; ++i) {
        const QPointF p = toUnit.map(path.pointAtPercent(i / 100.0));
        // The deviation is measured in radii, so 1e-3 is 0.01 units for a radius of 10.
        QVERIFY2(std::abs(std::hypot(p.x(), p.y()) - 1) < 1e-3, qPrintable(QStringLiteral("at %1 %").arg(i)));
    }
    // Half of the path length is the geometric middle because every arc in the table is symmetric
    // about it. This catches an arc that runs along the wrong side of its ellipse, which the
    // distance test alone would accept.
    const QPointF m = path.pointAtPercent(0.5);
    QVERIFY2(QLineF(m, middle).length() < 0.02, qPrintable(QStringLiteral("middle %1,%2").arg(m.x()).arg(m.y())));
}

void TestDrawToolBar::polylinePoints_data()
{
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("expected");
    // Coordinates count in pairs; the 5 has no partner and is dropped.
    QTest::newRow("odd last part ignored") << "1,2 3,4 5" << "M1,2 L3,4";
    // Without a complete pair not even a move is made, so the path is empty.
    QTest::newRow("one number") << "7" << "";
    QTest::newRow("mixed separators") << " 0 0,10 0\n10,10 " << "M0,0 L10,0 L10,10";
}

void TestDrawToolBar::polylinePoints()
{
    QFETCH(QString, points);
    QFETCH(QString, expected);
    QCOMPARE(describe(DrawToolBar::parsePolylinePoints(points)), expected);
}

// ---- G-code -------------------------------------------------------------------------------------

void TestDrawToolBar::gcodeArrivesInMillimetres_data()
{
    // Each program is checked twice: first the points the reader returns, then the size of the
    // shape placed from a file with the same text.
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QString>("points"); // millimetres
    QTest::addColumn<double>("widthMm"); // of the placed shape; 0: nothing placed
    QTest::addColumn<double>("heightMm");
    // An axis that is not named keeps its value: X20 leaves Y at 10, and the following Y20 leaves
    // X at 20.
    QTest::newRow("each word sets its own axis") << QByteArray("G0 X10 Y10\nG1 X20\nG1 Y20\n")
                                                 << "M10,10 L20,10 L20,20" << 10.0 << 10.0;
    // An axis not set so far counts as 0, so the first point is 5,0.
    QTest::newRow("first move without Y starts at y 0") << QByteArray("G1 X5\nG1 X5 Y8\nG1 X9 Y8\n")
                                                        << "M5,0 L5,8 L9,8" << 4.0 << 8.0;
    QTest::newRow("lower case") << QByteArray("g1 x3 y4\ng1 x13 y4\ng1 x13 y14\n") << "M3,4 L13,4 L13,14" << 10.0
                                << 10.0;
    // The line without a G word adds no point but still updates the position. The next G1 X10
    // therefore lands at 10,5, not 10,0.
    QTest::newRow("modal line moves without a point") << QByteArray("G0 X0 Y0\nX5 Y5\nG1 X10\nG1 Y10\n")
                                                      << "M0,0 L10,5 L10,10" << 10.0 << 10.0;
    // G02 is taken as one straight move to its end point. It names both axes, so nothing of the
    // 50,50 from the ignored line can show in the result.
    QTest::newRow("G2 without zero adds nothing, G02 does")
        << QByteArray("G0 X0 Y0\nG2 X50 Y50\nG02 X10 Y0\nG1 Y10\n") << "M0,0 L10,0 L10,10" << 10.0 << 10.0;
    // X1 in inches becomes 25.4 mm. After G21 the X25.4 is already in millimetres and gives the
    // same place, so only Y moves.
    QTest::newRow("inches after G20, back to mm after G21")
        << QByteArray("G20\nG0 X0 Y0\nG1 X1 Y0\nG21\nG1 X25.4 Y10\n") << "M0,0 L25.4,0 L25.4,10" << 25.4 << 10.0;
    // The reader does return the single point, but one point has no extent, so the toolbar places
    // nothing.
    QTest::newRow("one move line adds nothing") << QByteArray("G1 X3 Y4\n") << "M3,4" << 0.0 << 0.0;
    QTest::newRow("no move lines") << QByteArray("X3 Y4\nM5\n") << "" << 0.0 << 0.0;
    // X+5, X.5 and an X apart from its number are not read, so X stays 0 and only Y2 counts. X5E3
    // is read up to the E and gives 5.
    QTest::newRow("unreadable numbers skipped") << QByteArray("G0 X0 Y0\nG1 X+5 X.5 X 5 Y2\nG1 X5E3\n")
                                                << "M0,0 L0,2 L5,2" << 5.0 << 2.0;
}

void TestDrawToolBar::gcodeArrivesInMillimetres()
{
    QFETCH(QByteArray, program);
    QFETCH(QString, points);
    QFETCH(double, widthMm);
    QFETCH(double, heightMm);
    QBuffer buffer(&program);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const QList<QPointF> read = GCodeReader::readPoints(buffer);
    QPainterPath expectedPath;
    // The points are turned into a path only so that describe() can print them like the expected
    // text.
    if (!read.isEmpty())
        expectedPath.moveTo(read.front());
    for (qsizetype i = 1; i < read.size(); ++i)
        expectedPath.lineTo(read.at(i));
    QCOMPARE(describe(expectedPath), points);

    // The row name becomes the file name, which keeps the rows apart in the shared folder.
    const QString file = m_dir.filePath(QStringLiteral("%1.nc").arg(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(writeFile(file, program));
    m_bar->addNcG(file);
    QGraphicsItem *item = onlyItem();
    // onlyItem() would also be null with two items, so an empty scene is proved by the count.
    if (widthMm == 0) {
        QCOMPARE(itemCount(), 0);
        return;
    }
    QVERIFY(item);
    const s_itemPropety record = m_core->getItemPropety(item);
    // The placed size is compared with a tolerance of 0.05 mm.
    QVERIFY2(std::abs(record.width - widthMm) < 0.05, qPrintable(QString::number(record.width)));
    QVERIFY2(std::abs(record.height - heightMm) < 0.05, qPrintable(QString::number(record.height)));
}

// ---- file import ---------------------------------------------------------------------------------

void TestDrawToolBar::fileImportReportsWhetherAnItemCame_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // "png" writes a real picture
    QTest::addColumn<bool>("added");
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20mm\" height=\"20mm\" "
                           "viewBox=\"0 0 20 20\"><path d=\"M2 2 L18 2 L18 18 Z\" stroke=\"black\"/></svg>";
    // The test writes PNG data under this name, so the row covers the upper-case suffix and
    // content that does not match it.
    QTest::newRow("upper-case picture suffix") << "PHOTO.JPG" << QByteArray("png") << true;
    QTest::newRow("svg") << "shape.svg" << svg << true;
    QTest::newRow("G-code") << "path.nc" << QByteArray("G0 X0 Y0\nG1 X10 Y0\nG1 X10 Y5\n") << true;
    QTest::newRow("dxf") << "line.dxf"
                         << QByteArray("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n5\n"
                                       "0\nENDSEC\n0\nEOF\n")
                         << true;
    // Placed, with a warning for the entity it left out: a success.
    QTest::newRow("dxf with an unusable entity")
        << "part.dxf"
        << QByteArray("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n5\n"
                      "0\nLINE\n8\n0\n10\n1e300\n20\n0\n11\n1\n21\n0\n0\nENDSEC\n0\nEOF\n")
        << true;
    QTest::newRow("illustrator") << "drawing.ai" << kRectanglePs << true;
    QTest::newRow("double suffix") << "archive.tar.gz" << QByteArray("x") << false;
    QTest::newRow("cad is offered but not readable") << "drawing.cad" << QByteArray("0\nEOF\n") << false;
    QTest::newRow("broken picture") << "broken.png" << QByteArray("not a picture") << false;
    QTest::newRow("broken svg") << "broken.svg" << QByteArray("<svg><path d=") << false;
    QTest::newRow("G-code of one move") << "lone.nc" << QByteArray("G1 X3 Y4\n") << false;
    // The file breaks off inside its LINE entity. The call still returns true because it only
    // starts the import; the failure arrives with importFinished.
    QTest::newRow("truncated dxf") << "cut.dxf" << QByteArray("0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n") << false;
}

void TestDrawToolBar::fileImportReportsWhetherAnItemCame()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, added);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    if (content == "png") {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::black);
        QVERIFY(image.save(path, "PNG"));
    } else {
        QVERIFY(writeFile(path, content));
    }
    const QString before = QStringLiteral("/nowhere/before");
    // A folder that no import can produce, so the check below can tell "left alone" from "written
    // again".
    m_settings->Set(QStringLiteral("System"), QStringLiteral("ImgDirectory"), before);
    // A drawing is taken when its import starts; its shape and folder follow when it finishes.
    const bool drawing = QFileInfo(path).suffix() == QLatin1String("dxf");
    // The spy is connected before the import starts, so the signal cannot be missed.
    QSignalSpy imported(m_core, &Gravcore::importFinished);
    QCOMPARE(m_bar->addFileToScene(path), added || drawing);
    if (drawing) {
        // wait() runs the event loop, which the import needs in order to finish, for up to 60
        // seconds.
        QVERIFY(imported.wait(60000));
        QCOMPARE(imported.first().first().toBool(), added);
    }
    QCOMPARE(itemCount(), added ? 1 : 0);
    const QString stored = m_settings->Get(QStringLiteral("System"), QStringLiteral("ImgDirectory")).toString();
    // The import folder is remembered only after a success. A failed import must leave the
    // previous one in place.
    QCOMPARE(stored, added ? QFileInfo(path).absolutePath() : before);
    // The warning is shown to the operator, without holding up the event loop.
    const QList<MessageboxDialog *> boxes = m_bar->findChildren<MessageboxDialog *>();
    QCOMPARE(boxes.size(), QByteArray(QTest::currentDataTag()) == "dxf with an unusable entity" ? 1 : 0);
    qDeleteAll(boxes);
}

// Each menu's own style was never freed: a toolbar left three styles behind.
// The bar's button style reached the file dialogs it opens: their back, up and new-folder buttons
// were squeezed to dots by the bar's padding.
void TestDrawToolBar::dialogsOfTheBarKeepTheirOwnButtons()
{
    m_bar->show();
    // A dialog without a parent is the reference. The second one has the bar as parent and would
    // inherit a style sheet set there without limits.
    QFileDialog plain;
    QFileDialog child(m_bar.get());
    for (QFileDialog *dialog : {&plain, &child}) {
        // Set before show(): a native dialog has no Qt buttons that could be found by name.
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->show();
    }
    for (const char *name : {"backButton", "toParentButton", "newFolderButton"}) {
        auto *own = plain.findChild<QToolButton *>(QLatin1String(name));
        auto *inBar = child.findChild<QToolButton *>(QLatin1String(name));
        QVERIFY2(own && inBar, name);
        QCOMPARE(inBar->sizeHint(), own->sizeHint());
        // The contents rectangle is compared as well, since padding can shrink the room for the
        // icon while the outer size stays the same.
        QCOMPARE(inBar->contentsRect().size(), own->contentsRect().size());
    }
}

void TestDrawToolBar::menuStylesGoWithTheirMenus()
{
    // A QPointer turns null when its object is destroyed, so the styles can be examined after the
    // toolbar is gone.
    QList<QPointer<QStyle>> styles;
    {
        DrawToolBar bar;
        for (QMenu *menu : bar.findChildren<QMenu *>()) {
            for (QStyle *style : menu->findChildren<QStyle *>(Qt::FindDirectChildrenOnly))
                styles.append(style);
        }
        // Also guards the loop below, which would pass without checking anything if no style had
        // been found.
        QCOMPARE(styles.size(), 3); // the overflow, drawing and relief menus
    }
    for (const QPointer<QStyle> &style : std::as_const(styles))
        QVERIFY(!style);
}

// ---- finishing new items --------------------------------------------------------------------------

void TestDrawToolBar::newItemsGetLightLayerAndMotorSpeed_data()
{
    // The columns from light onwards describe the new rectangle: its light value, its layer, the
    // third argument of addObjSignal and its motor speed.
    QTest::addColumn<QVariantMap>("params"); // device parameters; empty: none at all
    QTest::addColumn<QString>("markMode");
    QTest::addColumn<QList<int>>("boardSources"); // given to updateSourceLight first
    QTest::addColumn<int>("light");
    QTest::addColumn<QString>("layer");
    QTest::addColumn<int>("announced");
    QTest::addColumn<double>("motorSpeed");
    const QString roller = QStringLiteral("滚轴标刻");
    QTest::newRow("no device: dual classes keep the item's light")
        << QVariantMap{} << QString() << QList<int>{} << 1 << "258" << 1 << 10.0;
    // Source code 3 sets the toolbar's light value to 0. The item would otherwise have 1, as the
    // first row shows, so a 0 here must come from the toolbar.
    QTest::newRow("red only takes the toolbar's light value")
        << QVariantMap{{"$LATY", 0x1}} << QString() << QList<int>{3} << 0 << "258" << 1 << 10.0;
    QTest::newRow("blue only goes to the blue layer")
        << QVariantMap{{"$LATY", 0x100}} << QString() << QList<int>{} << 0 << "259" << 0 << 10.0;
    QTest::newRow("neither class") << QVariantMap{{"$LATY", 0}} << QString() << QList<int>{} << 1 << "258" << 1
                                   << 10.0;
    QTest::newRow("roller speed from $M308") << QVariantMap{{"$M308", 35}} << roller << QList<int>{} << 1 << "258"
                                             << 1 << 35.0;
    // The parameter is present but 0, and the item gets 10 instead, the same speed as without any
    // parameter.
    QTest::newRow("roller speed 0 gives 10") << QVariantMap{{"$M308", 0}} << roller << QList<int>{} << 1 << "258"
                                             << 1 << 10.0;
    QTest::newRow("gripper speed from $M408") << QVariantMap{{"$M408", 12}} << QStringLiteral("夹爪标刻")
                                              << QList<int>{} << 1 << "258" << 1 << 12.0;
    // The speed parameter is set as in the roller row, so only the marking mode can explain why
    // the item keeps 10.
    QTest::newRow("flat marking ignores axis speeds") << QVariantMap{{"$M308", 35}} << QStringLiteral("平面标刻")
                                                      << QList<int>{} << 1 << "258" << 1 << 10.0;
}

void TestDrawToolBar::newItemsGetLightLayerAndMotorSpeed()
{
    QFETCH(QVariantMap, params);
    QFETCH(QString, markMode);
    QFETCH(QList<int>, boardSources);
    QFETCH(int, light);
    QFETCH(QString, layer);
    QFETCH(int, announced);
    QFETCH(double, motorSpeed);
    // The same values go to the core and to CommonApi, the two places that init() clears.
    const QMap<QString, QVariant> map = params;
    m_core->setGlobaDevParam(map);
    CommonApi::GlobaDevParam = map;
    mode = markMode;
    // Has to come before drawing, because the light value is taken when the item is finished. An
    // empty list leaves it unchanged.
    m_bar->updateSourceLight(boardSources);
    QSignalSpy spy(m_bar.get(), &DrawToolBar::addObjSignal);
    m_bar->printrectangleAct();
    QCOMPARE(spy.size(), 1);
    // The fourth signal argument is the new item itself. Reading it there avoids searching the
    // scene.
    auto *item = spy.front().at(3).value<QGraphicsItem *>();
    QVERIFY(item);
    QCOMPARE(spy.front().at(1).toString(), QString());
    QCOMPARE(spy.front().at(2).toInt(), announced);
    const s_itemPropety record = m_core->getItemPropety(item);
    QCOMPARE(record.layer, layer);
    QCOMPARE(m_core->getBaseParam(item).light, light);
    QCOMPARE(m_core->getBaseParam(item).mspeed, motorSpeed);
}

void TestDrawToolBar::newItemFinishingLeavesOtherSelectedItemsAlone()
{
    // The item-less parameter setter used to overwrite every selected object's motor speed.
    QSignalSpy spy(m_bar.get(), &DrawToolBar::addObjSignal);
    m_bar->printrectangleAct();
    QGraphicsItem *first = spy.front().at(3).value<QGraphicsItem *>();
    MARK_PARAM own = m_core->getBaseParam(first);
    // 77 differs from the default of 10, so an overwrite by the second item would be noticed.
    own.mspeed = 77;
    m_core->setBaseParam(first, own);
    // The first item must still be selected while the pentagon is finished, since the selection is
    // the way its speed could be changed.
    m_core->setSelected(first, true);
    m_bar->printPentagon();
    QCOMPARE(spy.size(), 2);
    QCOMPARE(m_core->getBaseParam(first).mspeed, 77.0);
}

void TestDrawToolBar::textAndCodesGetTheOutlineFont()
{
    QSignalSpy spy(m_bar.get(), &DrawToolBar::addObjSignal);
    m_bar->printText();
    m_bar->printBarCode();
    m_bar->printTdCode();
    QCOMPARE(spy.size(), 3);
    // The first signal argument tells the kind of object: 9 for text, 11 for the bar code and 10
    // for the third one.
    QCOMPARE(spy.at(0).at(0).toInt(), 9);
    // The text shape resolves the key to its font file.
    QCOMPARE(QFileInfo(m_core->getTextParam(spy.at(0).at(3).value<QGraphicsItem *>()).fontpath).fileName(),
             DrawToolBar::kDefaultOutlineFont);
    QCOMPARE(spy.at(1).at(0).toInt(), 11);
    // Codes keep the font of their caption in a nested text parameter, not directly in their own
    // record.
    QCOMPARE(QFileInfo(m_core->getBCParam(spy.at(1).at(3).value<QGraphicsItem *>()).textParam.fontpath).fileName(),
             DrawToolBar::kDefaultOutlineFont);
    QCOMPARE(spy.at(2).at(0).toInt(), 10);
    QCOMPARE(QFileInfo(m_core->getQRParam(spy.at(2).at(3).value<QGraphicsItem *>()).textParam.fontpath).fileName(),
             DrawToolBar::kDefaultOutlineFont);
}

void TestDrawToolBar::temporaryGroupIsAnnouncedAsTemporaryOnly()
{
    m_bar->printrectangleAct();
    m_bar->printPentagon();
    const QList<QGraphicsItem *> items = m_core->getGraphicsItems();
    QCOMPARE(items.size(), 2);
    // The spies are created after both shapes were drawn, so those announcements do not count.
    QSignalSpy objects(m_bar.get(), &DrawToolBar::addObjSignal);
    QSignalSpy temporary(m_bar.get(), &DrawToolBar::addTemporaray);
    m_core->setSelected(nullptr, false);
    for (QGraphicsItem *item : items)
        item->setSelected(true);
    m_core->sceneItemToGroup(false);
    QGraphicsItem *group = nullptr;
    const auto selection = m_core->selectedItems();
    // Iterators are used because the item is the key and its properties are the value. The group
    // sought has type 18 and is not marked to be kept.
    for (auto it = selection.begin(); it != selection.end(); ++it)
        if (it.value().objType == 18 && !it.value().keep)
            group = it.key();
    QVERIFY(group);
    // The canvas does not announce its selection groups; the toolbar is handed one as any new item.
    m_bar->onAddDrawSingleItem(group);
    QCOMPARE(temporary.size(), 1);
    // Announcing the group as an ordinary object too would make listeners of addObjSignal count it
    // as a new drawing.
    QCOMPARE(objects.size(), 0);
}

// ---- layout ---------------------------------------------------------------------------------------

void TestDrawToolBar::scaleSetsWidth_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("width");
    // 80 * 0.5 is 40, which the lower limit raises to 55. At 0.7 the result is 56, just above the
    // limit.
    QTest::newRow("half is below the floor") << 0.5 << 55;
    QTest::newRow("one") << 1.0 << 80;
    QTest::newRow("just at 0.7") << 0.7 << 56;
    QTest::newRow("one and a half") << 1.5 << 120;
}

void TestDrawToolBar::scaleSetsWidth()
{
    QFETCH(double, scale);
    QFETCH(int, width);
    m_bar->applyScale(scale);
    // The scaled design width, or more where a button's text needs it.
    QVERIFY(m_bar->minimumWidth() >= width);
    // Text may widen the bar to about 100 pixels per unit of scale: at 1.0 anything from 80 to 101
    // passes, while at 0.5 the range closes to exactly 55.
    QVERIFY(m_bar->minimumWidth() <= std::max(width, 1 + int(100 * scale)));
    // Equal limits mean the width is fixed, so a surrounding layout cannot stretch the bar.
    QCOMPARE(m_bar->maximumWidth(), m_bar->minimumWidth());
}

void TestDrawToolBar::firstShowKeepsTheScaledWidthAndWholeTexts_data()
{
    QTest::addColumn<double>("scale");
    // About 0.711, which scales the design width of 80 down to 56.
    QTest::newRow("1366 wide") << 1366.0 / 1920.0;
    QTest::newRow("1920 wide") << 1.0;
}

// The first show scaled the width a second time: 56 at 1366 wide became 50, and "Picture", "条形码"
// were cut to "Pi…re".
void TestDrawToolBar::firstShowKeepsTheScaledWidthAndWholeTexts()
{
    QFETCH(double, scale);
    QWidget host;
    host.resize(200, 1400);
    m_bar->setParent(&host);
    // The host would delete the bar as its child although m_bar owns it. The guard is declared
    // after the host, so it runs first, and it also runs when a failed check returns early.
    const auto unparent = qScopeGuard([this] { m_bar->setParent(nullptr); });
    m_bar->applyScale(scale);
    const int scaled = m_bar->width();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCoreApplication::processEvents(); // the first show's deferred width
    QVERIFY(m_bar->width() >= scaled);
    for (QToolButton *b : m_bar->findChildren<QToolButton *>())
        if (b->isVisibleTo(m_bar.get()) && !b->text().isEmpty())
            QVERIFY2(b->sizeHint().width() - 11 <= m_bar->width(), qPrintable(b->text())); // the hint holds ~10 px of unused frame
}

void TestDrawToolBar::overflowKeepsBarOrderAndHiddenFeatures_data()
{
    // Heights from one with room for every button down to one with room for hardly any.
    QTest::addColumn<int>("height");
    QTest::newRow("tall") << 2000;
    QTest::newRow("medium") << 420;
    QTest::newRow("short") << 200;
    QTest::newRow("tiny") << 40;
}

void TestDrawToolBar::overflowKeepsBarOrderAndHiddenFeatures()
{
    QFETCH(int, height);
    // Hosted as in the main window: a top-level toolbar could not shrink below its layout's minimum.
    QWidget host;
    host.resize(100, 2100);
    m_bar->setParent(&host);
    const auto unparent = qScopeGuard([this] { m_bar->setParent(nullptr); });
    m_bar->applyScale(1.0);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Resized after showing, so the test covers the bar's reaction to a new height and not just
    // its first layout.
    m_bar->resize(80, height);
    QCOMPARE(m_bar->height(), height);
    const QList<QWidget *> bar = m_bar->barWidgets();
    QStringList shown;
    QStringList candidates;
    int shownHeight = 0;
    for (QWidget *w : bar) {
        // A feature that is switched off must stay out of the bar and out of the menu, so it is no
        // candidate for either.
        if (m_bar->isFeatureHidden(w)) {
            QVERIFY(w->isHidden());
            continue;
        }
        // Separators have no text. Both lists write them as "|", so their places are compared too.
        const QString name = qobject_cast<QToolButton *>(w) ? static_cast<QToolButton *>(w)->text()
                                                            : QStringLiteral("|");
        candidates << name;
        if (!w->isHidden()) {
            shown << name;
            // A widget without a usable height hint is counted as 30 pixels.
            shownHeight += w->sizeHint().height() > 0 ? w->sizeHint().height() : 30;
        }
    }
    QStringList moved;
    for (QAction *a : m_bar->overflowMenu()->actions())
        moved << (a->isSeparator() ? QStringLiteral("|") : a->text());
    // Every candidate appears exactly once: a prefix in the bar, the rest in the menu, in bar order.
    QCOMPARE(shown + moved, candidates);
    // The button exists for the menu alone: it shows exactly when something has moved there.
    QCOMPARE(m_bar->overflowButton()->isHidden(), moved.isEmpty());
    // What stays visible must fit together with the overflow button; 15 pixels of tolerance are
    // allowed.
    if (!moved.isEmpty())
        QVERIFY(shownHeight + m_bar->overflowButton()->sizeHint().height() - 15 <= height);
    if (height == 2000)
        QVERIFY(moved.isEmpty());
    if (height <= 200)
        QVERIFY(moved.size() > candidates.size() / 2);
}

void TestDrawToolBar::capabilitiesShowOptionalButtons_data()
{
    // Value 2 in $FUN0 stands for the 3D button and 4 for the colour button, so 6 shows both. An
    // invalid QVariant means that the key is absent.
    QTest::addColumn<QVariant>("fun0");
    QTest::addColumn<bool>("threeD");
    QTest::addColumn<bool>("colour");
    QTest::newRow("6: both") << QVariant(6) << true << true;
    QTest::newRow("2: 3D only") << QVariant(2) << true << false;
    QTest::newRow("4: colour only") << QVariant(4) << false << true;
    QTest::newRow("0: neither") << QVariant(0) << false << false;
    QTest::newRow("missing: neither") << QVariant() << false << false;
}

void TestDrawToolBar::capabilitiesShowOptionalButtons()
{
    QFETCH(QVariant, fun0);
    QFETCH(bool, threeD);
    QFETCH(bool, colour);
    // Start from the opposite state so that both directions are exercised.
    CommonApi::GlobaDevParam = {{QStringLiteral("$FUN0"), 6 - (fun0.toInt() & 6)}};
    m_bar->DetermineIsHave3DMark();
    m_bar->DetermineIsHaveColours();
    if (fun0.isValid())
        CommonApi::GlobaDevParam = {{QStringLiteral("$FUN0"), fun0}};
    else
        CommonApi::GlobaDevParam.clear();
    m_bar->DetermineIsHave3DMark();
    m_bar->DetermineIsHaveColours();
    m_bar->DetermineIsHaveDelay();
    auto button = [this](const QString &text) -> QWidget * {
        for (QWidget *w : m_bar->barWidgets())
            if (auto *b = qobject_cast<QToolButton *>(w); b && b->text() == text)
                return b;
        return nullptr;
    };
    QCOMPARE(!m_bar->isFeatureHidden(button(QStringLiteral("3DMark"))), threeD);
    QCOMPARE(!m_bar->isFeatureHidden(button(QStringLiteral("打彩"))), colour);
    // These two buttons stay hidden in every row, whatever $FUN0 says.
    QVERIFY(m_bar->isFeatureHidden(button(QStringLiteral("延时器"))));
    QVERIFY(m_bar->isFeatureHidden(button(QStringLiteral("素材"))));
}

void TestDrawToolBar::sourceCodesSetTheLightValue_data()
{
    // The first list brings the light to a known value and the second must change it or leave it.
    // Codes 0 and 3 give 0, code 2 gives 1, and in the list {0, 1} the 1 wins.
    QTest::addColumn<QList<int>>("first");
    QTest::addColumn<QList<int>>("second");
    QTest::addColumn<int>("light");
    QTest::newRow("red wins over blue") << QList<int>{3} << QList<int>{0, 1} << 1;
    QTest::newRow("blue only") << QList<int>{1} << QList<int>{3, 7} << 0;
    QTest::newRow("6 and 9 change nothing") << QList<int>{3} << QList<int>{6, 9} << 0;
    QTest::newRow("empty list changes nothing") << QList<int>{2} << QList<int>{} << 1;
    QTest::newRow("negative ignored") << QList<int>{0} << QList<int>{-1} << 0;
}

void TestDrawToolBar::sourceCodesSetTheLightValue()
{
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, second);
    QFETCH(int, light);
    m_bar->updateSourceLight(first);
    m_bar->updateSourceLight(second);
    QCOMPARE(m_bar->lightValue(), light);
}

void TestDrawToolBar::drawButtonPressOpensItsMenu()
{
    m_bar->resize(80, 900);
    m_bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_bar.get()));
    QToolButton *draw = nullptr;
    QToolButton *library = nullptr;
    QToolButton *text = nullptr;
    for (QToolButton *b : m_bar->findChildren<QToolButton *>()) {
        if (b->text() == QStringLiteral("绘画"))
            draw = b;
        else if (b->objectName() == QStringLiteral("ResLibraryBtn"))
            library = b;
        else if (b->text() == QStringLiteral("文本"))
            text = b;
    }
    QVERIFY(draw && library && text);
    QSignalSpy hide(m_bar.get(), &DrawToolBar::hideResLibrary);
    QSignalSpy show(m_bar.get(), &DrawToolBar::showResLibrary);
    // A press without a release: the menu has to open on the press already, not on a full click.
    QTest::mousePress(draw, Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(m_bar->drawMenu()->isVisible());
    // The menu's corner belongs at the button's right edge, at the height of the press.
    const QPoint expected = draw->mapToGlobal(QPoint(draw->width(), 5));
    QCOMPARE(m_bar->drawMenu()->pos(), expected);
    QCOMPARE(hide.size(), 0);
    QCOMPARE(m_bar->drawMenu()->actions().size(), 8);
    // Closed here so that the check in drag mode can only fail through a newly opened menu.
    m_bar->drawMenu()->hide();

    m_bar->dragdropMode();
    QVERIFY(!draw->isEnabled());
    QTest::mousePress(draw, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!m_bar->drawMenu()->isVisible());
    // click() does nothing on a disabled button, so drag mode is left before the next buttons are
    // used.
    m_bar->selectionMode();

    library->click();
    QCOMPARE(show.size(), 1);
    QCOMPARE(hide.size(), 0);
    // Using another tool closes the library: the hide signal comes from this click, not from the
    // library button.
    text->click();
    QCOMPARE(hide.size(), 1);
}

void TestDrawToolBar::guardedButtonsDoNothingWithoutTheirWindows()
{
    // The precondition of the test: a page left registered by another test would lead the button
    // down its other path.
    QVERIFY(!ServiceManage::Get(QStringLiteral("Relief3D")));
    // ignoreMessage() also demands the message: the test fails if the warning does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Relief3D is not registered")));
    m_bar->print3DRefile();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("colour-image marking is not available")));
    m_bar->openColourImgWidget();
    QCOMPARE(itemCount(), 0);
}

void TestDrawToolBar::reliefImageOpensTheRegisteredReliefPage()
{
    ReliefStub relief;
    ServiceManage::Register(&relief, QStringLiteral("Relief3D"));
    // The registry must not keep a pointer to the local stub. The guard runs before the stub is
    // destroyed, even after a failed check.
    const auto unregister = qScopeGuard([] { ServiceManage::Delete(QStringLiteral("Relief3D")); });
    // value() gives null for a missing index, where operator[] would assert.
    QAction *threeD = m_bar->reliefMenu()->actions().value(1);
    QVERIFY(threeD);
    QCOMPARE(threeD->text(), QStringLiteral("3D图"));
    threeD->trigger();
    QCOMPARE(relief.updates, 1);
    QVERIFY(relief.isVisible());
    QVERIFY(relief.windowState() & Qt::WindowMaximized);
}

void TestDrawToolBar::colourImageArrivesOnlyFromAReadablePicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readable");
    QTest::newRow("picture") << "colours.png" << true;
    QTest::newRow("broken picture") << "broken.png" << false;
}

// The button placed nothing even with the colour-marking window registered.
void TestDrawToolBar::colourImageArrivesOnlyFromAReadablePicture()
{
    QFETCH(QString, name);
    QFETCH(bool, readable);
    // A bare QObject is enough, as only its registration under this name matters here.
    QObject colourWindow;
    ServiceManage::Register(&colourWindow, QStringLiteral("MarkColoursWidget"));
    const auto unregister = qScopeGuard([] { ServiceManage::Delete(QStringLiteral("MarkColoursWidget")); });
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    if (readable) {
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        // The temporary painter ends with the statement, so the picture is complete before it is
        // saved.
        QPainter(&image).fillRect(5, 5, 10, 10, Qt::red);
        QVERIFY(image.save(path, "PNG"));
    } else {
        QVERIFY(writeFile(path, "not a picture"));
        // Two warnings are expected. The pattern "." accepts any text for the first, and the
        // second has to report that there is no colour image.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no colour image")));
    }
    const QString before = QStringLiteral("/nowhere/before");
    m_settings->Set(QStringLiteral("System"), QStringLiteral("ImgDirectory"), before);
    QCOMPARE(m_bar->addColourImageToScene(path), readable);
    QCOMPARE(itemCount(), readable ? 1 : 0);
    if (readable)
        QCOMPARE(m_core->getCQImage(onlyItem()).size(), QSize(30, 20));
    const QString stored = m_settings->Get(QStringLiteral("System"), QStringLiteral("ImgDirectory")).toString();
    QCOMPARE(stored, readable ? QFileInfo(path).absolutePath() : before);
}

// ---- converted documents --------------------------------------------------------------------------

void TestDrawToolBar::aiConversionKeepsPhysicalSize()
{
    if (!QFileInfo(QStringLiteral("/usr/bin/gs")).isExecutable()
        || !QFileInfo(QStringLiteral("/usr/bin/pdf2svg")).isExecutable())
        QSKIP("ghostscript or pdf2svg missing");
    QVERIFY(QFileInfo(DrawToolBar::toolsDirectory() + QStringLiteral("/gs")).isExecutable());
    const QString file = m_dir.filePath(QStringLiteral("rectangle.ai"));
    QVERIFY(writeFile(file, kRectanglePs));
    // Taken after the input was written, because m_dir itself lies below the temp folder and the
    // new file would count as a difference.
    const QStringList before = tempEntries();
    QString error;
    QVERIFY2(m_bar->convertAiToSvgSync(file, &error), qPrintable(error));
    QGraphicsItem *item = onlyItem();
    QVERIFY(item);
    const s_itemPropety record = m_core->getItemPropety(item);
    // 1 x 2 inch: 25.4 x 50.8 mm, within the stroke's half width.
    QVERIFY2(std::abs(record.width - 25.4) < 0.6, qPrintable(QString::number(record.width)));
    QVERIFY2(std::abs(record.height - 50.8) < 0.6, qPrintable(QString::number(record.height)));
    // The intermediate files of the conversion must be gone by the time the call returns.
    QCOMPARE(tempEntries(), before);
}

void TestDrawToolBar::aiConversionOnWorkerAddsThePath()
{
    if (!QFileInfo(QStringLiteral("/usr/bin/gs")).isExecutable())
        QSKIP("ghostscript missing");
    const QString file = m_dir.filePath(QStringLiteral("worker.ai"));
    QVERIFY(writeFile(file, kRectanglePs));
    QSignalSpy done(m_bar.get(), &DrawToolBar::conversionFinished);
    m_bar->convertAiToSvg(file);
    // The call returns before the result exists, and placing the item needs the event loop, which
    // first runs in wait() below.
    QCOMPARE(itemCount(), 0); // nothing placed before the worker is done
    QVERIFY(done.wait(60000));
    QCOMPARE(done.front().at(0).toBool(), true);
    QCOMPARE(itemCount(), 1);
}

void TestDrawToolBar::aiConversionFailuresLeaveNothingBehind_data()
{
    QTest::addColumn<QString>("kind");
    // The start of the expected message; the path or the program's own output may follow it.
    QTest::addColumn<QString>("message");
    QTest::newRow("missing input") << "missing" << QStringLiteral("输入文件不存在: ");
    QTest::newRow("no ghostscript") << "noprogram" << QStringLiteral("找不到 Ghostscript: ");
    QTest::newRow("broken file") << "broken" << QStringLiteral("Ghostscript 转换失败: ");
    QTest::newRow("empty page") << "empty" << QStringLiteral("SVG 中没有找到路径数据");
}

void TestDrawToolBar::aiConversionFailuresLeaveNothingBehind()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    // An empty folder without any program in it. It is created for every row and before the
    // snapshot, so it does not disturb the comparison.
    QTemporaryDir noTools(m_dir.filePath(QStringLiteral("tools-XXXXXX")));
    QString file = m_dir.filePath(kind + QStringLiteral(".ai"));
    if (kind == QLatin1String("missing"))
        file = m_dir.filePath(QStringLiteral("does-not-exist.ai"));
    else if (kind == QLatin1String("noprogram"))
        DrawToolBar::setToolsDirectory(noTools.path());
    // An unknown operator and unclosed braces make Ghostscript fail, while the file for "empty" is
    // valid and just has nothing on its page.
    if (kind == QLatin1String("broken"))
        QVERIFY(writeFile(file, "%!PS\n1 2 3 undefinedoperator moveto {{{ \n"));
    else if (kind == QLatin1String("empty"))
        QVERIFY(writeFile(file, "%!PS\nshowpage\n"));
    else if (kind == QLatin1String("noprogram"))
        QVERIFY(writeFile(file, kRectanglePs));
    const QStringList before = tempEntries();
    QString error;
    // The text is escaped because it has to match literally, not as a pattern.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(message)));
    QVERIFY(!m_bar->convertAiToSvgSync(file, &error));
    QVERIFY2(error.startsWith(message), qPrintable(error));
    QCOMPARE(itemCount(), 0);
    QCOMPARE(tempEntries(), before);
    // A null error pointer still logs the failure.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(message)));
    QVERIFY(!m_bar->convertAiToSvgSync(file, nullptr));
}

void TestDrawToolBar::rasterisingAddsAnImageOrReportsFailure()
{
    if (!QFileInfo(QStringLiteral("/usr/bin/gs")).isExecutable())
        QSKIP("ghostscript missing");
    const QString file = m_dir.filePath(QStringLiteral("raster.ai"));
    QVERIFY(writeFile(file, kRectanglePs));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("输入文件不存在:")));
    // The missing file is tried first, so the count of 1 below also shows that this attempt placed
    // nothing.
    QVERIFY(!m_bar->convertAiToPng(m_dir.filePath(QStringLiteral("none.ai")), 72));
    QVERIFY(m_bar->convertAiToPng(file, 72));
    QCOMPARE(itemCount(), 1);
    const QString broken = m_dir.filePath(QStringLiteral("broken-raster.ai"));
    QVERIFY(writeFile(broken, "%!PS\n1 2 3 undefinedoperator moveto {{{ \n"));
    // A failed run logs two warnings, one with the exit code and one with the error output, and
    // both must appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("退出码:")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("错误输出:")));
    QVERIFY(!m_bar->convertAiToPng(broken, 72));
    // Still the item from the successful run; the broken file added none.
    QCOMPARE(itemCount(), 1);
}

void TestDrawToolBar::pathOperatorFileIsRead()
{
    const QString file = m_dir.filePath(QStringLiteral("ops.txt"));
    // Operands come before their operator and % starts a comment. h closes back to 10,20, and re
    // takes x, y, width and height, so 0 0 5 6 becomes a closed rectangle of five points.
    QVERIFY(writeFile(file, "30 40 l % before any move: nothing\n10 20 m 30 40 l h\n0 0 5 6 re\n"));
    QCOMPARE(describe(m_bar->parse(file)), QStringLiteral("M10,20 L30,40 L10,20 M0,0 L5,0 L5,6 L0,6 L0,0"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("无法打开文件:")));
    // A file that cannot be opened gives an empty path and a warning.
    QVERIFY(m_bar->parse(m_dir.filePath(QStringLiteral("absent.txt"))).isEmpty());
}

// The .moc include that follows supplies the meta-object code for the Q_OBJECT classes defined in
// this .cpp; without it the test slots could not be found and linking would fail.
VARNEX_TEST_MAIN(TestDrawToolBar)
#include "tst_drawtoolbar.moc"
