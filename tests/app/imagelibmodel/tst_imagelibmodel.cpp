/*
 * Tests the thumbnails of the image library at three levels: the readers that turn SVG, PDF and
 * PostScript text into painter paths, createThumbnail() working on whole files, and ImageLibModel
 * handing out the results. Reader tests compare paths as text through describe(), while thumbnail
 * tests probe single pixels of a 50 x 50 image. initTestCase() writes the common fixtures into one
 * temporary folder, and later tests add their own files to it. Rows whose fixture needs a tool
 * that is not installed are skipped. The model tests rely on a placeholder coming first and the
 * finished picture following through dataChanged.
 */
#include "TestEnvironment.h"
#include "TopCommonWindows/ImageLibModel.h"
#include "TopCommonWindows/LibraryThumbnails.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

using namespace LibraryThumbnails;

namespace {
// Gives a path as text such as "M0,0 L10,0". A curve is stored as one CurveTo element followed by
// two data elements, which are appended to the same part: "C0,10 10,10 10,0". Coordinates carry
// six significant digits, hence 3.33333 in an expected value.
QString describe(const QPainterPath &path)
{
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QString xy = QStringLiteral("%1,%2").arg(e.x).arg(e.y);
        if (e.type == QPainterPath::MoveToElement)
            parts << QStringLiteral("M") + xy;
        else if (e.type == QPainterPath::LineToElement)
            parts << QStringLiteral("L") + xy;
        else if (e.type == QPainterPath::CurveToElement)
            parts << QStringLiteral("C") + xy;
        else
            parts.last() += QLatin1Char(' ') + xy;
    }
    return parts.join(QLatin1Char(' '));
}

// True only if the file could be opened and all the bytes were taken.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Strongly outline-blue somewhere in the 3 x 3 pixels around (x, y).
bool blueNear(const QImage &thumb, int x, int y)
{
    // This format is not premultiplied, so a half-transparent edge pixel keeps its full colour
    // values and can still match.
    const QImage img = thumb.convertToFormat(QImage::Format_ARGB32);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            // Neighbours outside the image are passed over, so points on its border can be probed
            // as well.
            if (!img.valid(x + dx, y + dy))
                continue;
            const QColor c = QColor::fromRgba(img.pixel(x + dx, y + dy));
            // Each channel may be off by up to 24 from (21, 140, 197), and an alpha above 60 is
            // enough, because antialiasing spreads a thin line over faint pixels.
            if (c.alpha() > 60 && std::abs(c.red() - 21) < 25 && std::abs(c.green() - 140) < 25
                && std::abs(c.blue() - 197) < 25)
                return true;
        }
    return false;
}

// Stricter than blueNear(): this one pixel must be fully transparent, with no tolerance around it.
// The point has to lie inside the image.
bool clearAt(const QImage &thumb, int x, int y)
{
    return qAlpha(thumb.convertToFormat(QImage::Format_ARGB32).pixel(x, y)) == 0;
}

// Recognises the placeholder by its size, a transparent corner and one opaque pixel of its fill at
// (6, 25). It works for 50 x 50 only; at another size the answer is false whatever the picture
// shows.
bool isPlaceholder(const QImage &thumb)
{
    const QImage img = thumb.convertToFormat(QImage::Format_ARGB32);
    return img.size() == QSize(50, 50) && qAlpha(img.pixel(0, 0)) == 0
           && img.pixel(6, 25) == QColor(238, 244, 250).rgba();
}

using Probe = QList<QPoint>;
} // namespace

class TestImageLibModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void outlineThumbnailsDrawWhereTheDrawingLies_data();
    void outlineThumbnailsDrawWhereTheDrawingLies();
    void placeholderForWhatCannotBeDrawn_data();
    void placeholderForWhatCannotBeDrawn();
    void colouredSvgMatchesAnIndependentRenderer();
    void svgReaderTransformsAndFilters();
    void svgPathDataStopsWhereTheTextStopsMakingSense_data();
    void svgPathDataStopsWhereTheTextStopsMakingSense();
    void pdfContentOperators_data();
    void pdfContentOperators();
    void illustratorRouteAndLayers();
    void inflationIsBounded();
    void hostileInputEndsQuickly_data();
    void hostileInputEndsQuickly();
    void framingIgnoresFarStrayParts();

    void modelListsSupportedFilesOnly();
    void modelPassesTheModelTester();
    void thumbnailArrivesAfterThePlaceholder();
    void thumbnailsLeaveTheGlobalPoolFree();
    void delegateFrameIsCentred_data();
    void delegateFrameIsCentred();

private:
    // Only joins the path; the file need not exist.
    QString fixture(const QString &name) const { return m_dir.filePath(name); }
    // Shared by the tests and deleted with its contents when the test object goes. Files written
    // by one test stay visible to later ones.
    QTemporaryDir m_dir;
    // Stays false when the Python script fails, which skips the DXF rows of the outline test
    // instead of failing them.
    bool m_haveDxf = false;
};

void TestImageLibModel::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QProcess python;
    // The script gets the folder as its argument and writes the DXF fixtures there. A missing
    // interpreter, a timeout and a non-zero exit code are treated alike: a warning, and the run
    // goes on.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {TestEnvironment::sourcePath(QStringLiteral("app/imagelibmodel/dxf_fixtures.py")), m_dir.path()});
    m_haveDxf = python.waitForFinished(60000) && python.exitCode() == 0;
    if (!m_haveDxf)
        qWarning() << "DXF fixtures not written (python3-ezdxf missing?)" << python.readAllStandardError();

    // The rectangle spans 72 to 144 by 72 to 216, so 72 x 144 points. The longer side fills 42
    // pixels, a scale of 42 / 144, which makes the width 21. The thumbnail keeps it at the left
    // margin instead of centring it, so (40, 25) stays clear.
    const QByteArray rectPs = "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 300 300\n"
                              "newpath 72 72 moveto 144 72 lineto 144 216 lineto 72 216 lineto closepath\n"
                              "1 setlinewidth stroke showpage\n";
    QVERIFY(writeFile(fixture(QStringLiteral("rect.ps")), rectPs));
    // Without Ghostscript the file pdfwrite.ai is absent and its row is skipped. If the program is
    // there but fails, the check below stops the whole run.
    if (QFileInfo(QStringLiteral("/usr/bin/gs")).isExecutable()) {
        QProcess gs;
        gs.start(QStringLiteral("/usr/bin/gs"),
                 {QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-q"),
                  QStringLiteral("-sDEVICE=pdfwrite"),
                  QStringLiteral("-sOutputFile=%1").arg(fixture(QStringLiteral("pdfwrite.ai"))),
                  fixture(QStringLiteral("rect.ps"))});
        QVERIFY(gs.waitForFinished(60000) && gs.exitCode() == 0);
    }
    // Hand-written PostScript Illustrator file: a prolog path that must be passed over, then the layer.
    QVERIFY(writeFile(fixture(QStringLiteral("handmade.ai")),
                      "%!PS-Adobe-3.0\n%%Creator: test\n/proc { 0 0 m 500 500 l S } def\n0 0 m 500 500 l S\n"
                      "%AI5_BeginLayer\n0 0 m 100 0 L 100 100 L 0 100 L h S\n"));
    // The white rectangle stands for a page background, which must not be taken for part of the
    // drawing. The model tests use this file again.
    QVERIFY(writeFile(fixture(QStringLiteral("lines.svg")),
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">"
                      "<rect width=\"100\" height=\"100\" fill=\"#FFF\"/>"
                      "<line x1=\"0\" y1=\"0\" x2=\"100\" y2=\"100\" stroke=\"black\"/></svg>"));
    QVERIFY(writeFile(fixture(QStringLiteral("path.nc")), "G0 X0 Y0\nG1 X100 Y100\n"));
}

// ---- thumbnails ---------------------------------------------------------------------------------

void TestImageLibModel::outlineThumbnailsDrawWhereTheDrawingLies_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Probe>("blue");
    QTest::addColumn<Probe>("clear");
    // Positions follow from the 4-pixel margin and the 42-pixel drawing square.
    QTest::newRow("dxf line") << "line.dxf" << Probe{{25, 25}, {5, 45}, {45, 5}} << Probe{{10, 10}, {40, 40}};
    // The circle fills the square, radius 21 around (25, 25). The point (6, 6) lies about 27
    // pixels from the centre, so it has to be clear although it is inside the square.
    QTest::newRow("dxf circle") << "circle.dxf" << Probe{{25, 4}, {46, 25}, {4, 25}} << Probe{{25, 25}, {6, 6}};
    QTest::newRow("dxf arcs: through 0 and the upper right quarter")
        << "arcs.dxf" << Probe{{35, 25}, {37, 13}} << Probe{{15, 25}, {37, 37}, {25, 25}};
    QTest::newRow("dxf closed polyline with bulge 1") << "bulges.dxf" << Probe{{25, 46}, {46, 25}, {25, 4}, {4, 25}}
                                                      << Probe{{25, 25}};
    QTest::newRow("dxf spline through its fit points") << "spline_fit.dxf" << Probe{{25, 4}, {14, 25}}
                                                       << Probe{{25, 46}, {25, 25}};
    QTest::newRow("dxf spline through its control points") << "spline_control.dxf" << Probe{{25, 46}, {14, 25}}
                                                           << Probe{{25, 4}};
    QTest::newRow("svg black line over a white background") << "lines.svg" << Probe{{25, 25}, {5, 5}}
                                                            << Probe{{40, 10}, {10, 40}};
    // Y is not flipped for G-code: X0 Y0 lands at the top left and X100 Y100 at the bottom right.
    // A flipped path would run through (40, 10), which is why that point is probed as clear.
    QTest::newRow("G-code") << "path.nc" << Probe{{25, 25}, {5, 5}, {45, 45}} << Probe{{40, 10}};
    // 72 x 144 points framed 21 x 42 pixels from (4, 4).
    QTest::newRow("ai made by pdfwrite") << "pdfwrite.ai" << Probe{{4, 25}, {25, 25}, {14, 4}, {14, 46}}
                                         << Probe{{14, 25}, {40, 25}};
    // The diagonal in the prolog would pass through the centre, so a clear (25, 25) shows that
    // only the square after the layer marker was read.
    QTest::newRow("ai PostScript, last layer only") << "handmade.ai" << Probe{{4, 25}, {46, 25}, {25, 4}, {25, 46}}
                                                    << Probe{{25, 25}};
}

void TestImageLibModel::outlineThumbnailsDrawWhereTheDrawingLies()
{
    QFETCH(QString, file);
    QFETCH(Probe, blue);
    QFETCH(Probe, clear);
    if (file.endsWith(QLatin1String(".dxf")) && !m_haveDxf)
        QSKIP("no DXF fixtures");
    // Also covers pdfwrite.ai, which exists only where Ghostscript is installed.
    if (!QFileInfo::exists(fixture(file)))
        QSKIP("fixture not made");
    const QImage thumb = createThumbnail(fixture(file), QSize(50, 50));
    QCOMPARE(thumb.size(), QSize(50, 50));
    // Checked before the pixels, so that a file that was not drawn at all is reported as such and
    // not as a missing line.
    QVERIFY2(!isPlaceholder(thumb), "placeholder instead of the drawing");
    for (const QPoint &p : blue)
        QVERIFY2(blueNear(thumb, p.x(), p.y()), qPrintable(QStringLiteral("no outline at %1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint &p : clear)
        QVERIFY2(clearAt(thumb, p.x(), p.y()), qPrintable(QStringLiteral("drawn at %1,%2").arg(p.x()).arg(p.y())));
}

void TestImageLibModel::placeholderForWhatCannotBeDrawn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    // The content is drawable HPGL, yet a .plt file still gets the placeholder.
    QTest::newRow("plt") << "cut.plt" << QByteArray("IN;PU0,0;PD100,100;");
    QTest::newRow("cad") << "part.cad" << QByteArray("anything");
    QTest::newRow("broken png") << "broken.png" << QByteArray("\x89PNG\r\n\x1a\n broken");
    QTest::newRow("ai without signature") << "plain.ai" << QByteArray("0 0 m 10 10 l S");
    QTest::newRow("dxf without entities") << "empty.dxf" << QByteArray("0\nSECTION\n2\nENTITIES\n0\nENDSEC\n");
    // What no import draws: the layout's title block, a mesh.
    QTest::newRow("dxf paper space only")
        << "paper.dxf" << QByteArray("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n67\n1\n10\n0\n20\n0\n11\n100\n21\n100\n0\nENDSEC\n");
    // The value 64 in group 70 marks the POLYLINE as a polyface mesh. Its vertices have usable
    // coordinates, so a reader ignoring the flag would draw a line here.
    QTest::newRow("dxf polyface mesh only")
        << "mesh.dxf"
        << QByteArray("0\nSECTION\n2\nENTITIES\n0\nPOLYLINE\n8\n0\n66\n1\n70\n64\n0\nVERTEX\n8\n0\n10\n0\n20\n0\n70\n192\n"
                      "0\nVERTEX\n8\n0\n10\n100\n20\n0\n70\n192\n0\nVERTEX\n8\n0\n10\n100\n20\n100\n70\n192\n"
                      "0\nSEQEND\n8\n0\n0\nENDSEC\n");
    QTest::newRow("G-code of one point") << "one.nc" << QByteArray("G1 X5 Y5\n");
    // Two different points, but both at Y5: the path has width and no height, and that is not
    // enough for a picture.
    QTest::newRow("G-code on one line") << "flat.nc" << QByteArray("G1 X0 Y5\nG1 X9 Y5\n");
    QTest::newRow("svg the renderer refuses, nothing readable") << "bad.svg" << QByteArray("<svg><g>");
}

void TestImageLibModel::placeholderForWhatCannotBeDrawn()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QVERIFY(writeFile(fixture(name), content));
    QVERIFY(isPlaceholder(createThumbnail(fixture(name), QSize(50, 50))));
    // The same extension with a file that does not exist must end in the placeholder too.
    QVERIFY(isPlaceholder(createThumbnail(fixture(QStringLiteral("missing-") + name), QSize(50, 50))));
}

void TestImageLibModel::colouredSvgMatchesAnIndependentRenderer()
{
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (rsvg.isEmpty())
        QSKIP("rsvg-convert missing (librsvg2-bin)");
    const QString svg = fixture(QStringLiteral("colour.svg"));
    QVERIFY(writeFile(svg, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
                           "<circle cx=\"50\" cy=\"50\" r=\"30\" fill=\"#d02020\"/>"
                           "<rect x=\"5\" y=\"5\" width=\"30\" height=\"20\" fill=\"#20a040\"/></svg>"));
    const QImage ours = createThumbnail(svg, QSize(50, 50)).convertToFormat(QImage::Format_ARGB32);
    QProcess process;
    const QString png = fixture(QStringLiteral("colour-rsvg.png"));
    process.start(rsvg, {QStringLiteral("-w"), QStringLiteral("50"), QStringLiteral("-h"), QStringLiteral("50"),
                         QStringLiteral("-o"), png, svg});
    QVERIFY(process.waitForFinished(30000) && process.exitCode() == 0);
    const QImage theirs = QImage(png).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(theirs.size(), ours.size());
    int differing = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            const QColor a = QColor::fromRgba(ours.pixel(x, y));
            const QColor b = QColor::fromRgba(theirs.pixel(x, y));
            // A pixel counts as different when alpha, red or green is more than 64 apart. Two
            // renderers smooth edges differently, so up to 49 of the 2500 pixels may differ; a
            // shape in the wrong place or colour gives far more.
            if (std::abs(a.alpha() - b.alpha()) > 64 || std::abs(a.red() - b.red()) > 64
                || std::abs(a.green() - b.green()) > 64)
                ++differing;
        }
    QVERIFY2(differing < 50, qPrintable(QString::number(differing)));
}

void TestImageLibModel::svgReaderTransformsAndFilters()
{
    const QString file = fixture(QStringLiteral("transform.svg"));
    QVERIFY(writeFile(file, "<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><path d=\"M 900 900 L 901 901\"/></defs>"
                            "<g transform=\"translate(100,0)\"><path transform=\"scale(2)\" d=\"M 1 2 L 3 4\"/></g>"
                            "<rect x=\"0\" y=\"0\" width=\"9\" height=\"9\" fill=\"white\"/>"
                            "<circle cx=\"5\" cy=\"5\" r=\"0\"/><ellipse cx=\"0\" cy=\"0\" rx=\"10px\" ry=\"3\"/>"
                            "<g transform=\"matrix(1 0 0 1 10 20) rotate(90)\"><line x1=\"1\" y1=\"0\" x2=\"2\" y2=\"0\"/></g>"
                            "</svg>"));
    // Transforms apply from the inside out: (1, 2) is scaled to (2, 4), then moved to (102, 4). In
    // the second group (1, 0) is first rotated to (0, 1), then moved to (10, 21). Nothing comes
    // from the defs block, the white rectangle, the circle of radius 0 or the ellipse whose rx
    // carries a unit.
    QCOMPARE(describe(readSvgShapes(file)), QStringLiteral("M102,4 L106,8 M10,21 L10,22"));
    QVERIFY(isWhiteFill(QStringLiteral(" #FFFFFF ")));
    QVERIFY(isWhiteFill(QStringLiteral("rgb(255,255,255)")));
    // Surrounding spaces and upper case are accepted, but the rgb() form has to be written without
    // spaces after its commas.
    QVERIFY(!isWhiteFill(QStringLiteral("rgb(255, 255, 255)")));
    QVERIFY(!isWhiteFill(QString()));
}

void TestImageLibModel::svgPathDataStopsWhereTheTextStopsMakingSense_data()
{
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("expected");
    // Closing adds the line back to 0,0. The numbers after Z belong to no command and are dropped.
    QTest::newRow("numbers after Z") << "M0 0 L10 10 Z 5 5" << "M0,0 L10,10 L0,0";
    // The reader stops at the sign, and the L holding only half a coordinate pair adds nothing.
    QTest::newRow("number sign") << "M 0 0 L 10 # 5" << "M0,0";
    // A minus sign or a second decimal point starts a new number, so "1.5.5" is 1.5 and 0.5.
    QTest::newRow("joined numbers") << "M10-5L1.5.5" << "M10,-5 L1.5,0.5";
    // A leading m counts from the origin. The further pair is a relative line: 1 + 2 gives 3.
    QTest::newRow("relative m then implicit l") << "m1 1 2 2" << "M1,1 L3,3";
    // The last control point (10, 10) mirrored at the current point (10, 0) gives (10, -10), the
    // first control point of the new curve.
    QTest::newRow("S reflects the last control point")
        << "M0 0 C0 10 10 10 10 0 S20 -10 20 0" << "M0,0 C0,10 10,10 10,0 C10,-10 20,-10 20,0";
    // The control point falls on the current point (0, 0). Raised to a cubic, the second control
    // point is 10 - 2/3 * 10 = 3.33333.
    QTest::newRow("T without Q uses the current point") << "M0 0 T10 0" << "M0,0 C0,0 3.33333,0 10,0";
    // Radii and flags are read but not used; only the end point counts, here relative to 0,0.
    QTest::newRow("arc is a line") << "M0 0 a5 5 0 0 1 10 0" << "M0,0 L10,0";
    QTest::newRow("arabic-indic digits") << "M \u0661 \u0662 L 3 4" << "M1,2 L3,4";
    QTest::newRow("non-ASCII letter stops") << "M0 0 L1 1 \u00e9 2 2" << "M0,0 L1,1";
    // An exponent without digits turns the whole number into 0, not 1, and reading goes on with
    // the 5 as y.
    QTest::newRow("bare exponent reads 0") << "M1e 5" << "M0,5";
}

void TestImageLibModel::svgPathDataStopsWhereTheTextStopsMakingSense()
{
    QFETCH(QString, d);
    QFETCH(QString, expected);
    QCOMPARE(describe(svgPathFromData(d)), expected);
}

void TestImageLibModel::pdfContentOperators_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    // PDF has y pointing up, so each y comes out negated. Both subpaths must survive the single
    // fill operator.
    QTest::newRow("two triangles in one fill") << QByteArray("0 0 m 10 0 l 10 10 l h 2 2 m 8 2 l 8 8 l h f")
                                               << "M0,0 L10,0 L10,-10 L0,0 M2,-2 L8,-2 L8,-8 L2,-2";
    // An operator uses the operands nearest to it, here 7 and 8, and the rest are discarded before
    // the next operator.
    QTest::newRow("move takes the top operands") << QByteArray("1 2 3 4 5 6 7 8 m 9 10 l S") << "M7,-8 L9,-10";
    // Inside q and Q the scale of 2 turns 10 into 20. After Q the same line is 10 long again.
    QTest::newRow("cm scoped by q and Q") << QByteArray("q 2 0 0 2 0 0 cm 0 0 m 10 0 l S Q 0 0 m 10 0 l S")
                                          << "M0,0 L20,0 M0,0 L10,0";
    QTest::newRow("Q with nothing saved") << QByteArray("Q 0 0 m 1 0 l S") << "M0,0 L1,0";
    // The string holds nested and escaped brackets as well as an m, none of which may act as an
    // operator. The row ends in n, which paints nothing, yet the path is kept.
    QTest::newRow("strings, names, arrays and dictionaries skipped")
        << QByteArray("(a (nested) \\) m) Tj /Name 5 << /K 1 >> [1 2] 0 0 m <0a0b> 3 0 l n") << "M0,0 L3,0";
    QTest::newRow("line without a current point begins there") << QByteArray("4 4 l 5 5 l S") << "M4,-4 L5,-5";
    QTest::newRow("unpainted path at the end still counts") << QByteArray("0 0 m 1 1 l") << "M0,0 L1,-1";
}

void TestImageLibModel::pdfContentOperators()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    QPainterPath outline;
    // The path is handed back through the second argument.
    readPdfContent(content, outline);
    QCOMPARE(describe(outline), expected);
}

void TestImageLibModel::illustratorRouteAndLayers()
{
    // PostScript first: read as PostScript, only after the last layer marker.
    QPainterPath ps = readAiOutlineBytes("%!PS-Adobe\n%AI5_BeginLayer\n0 0 m 1 1 l S\n%AI5_BeginLayer\n2 2 m 3 3 l S\n"
                                         "%AI5_BeginLayer\n4 4 moveto 5 5 lineto stroke\n%PDF-1.4 trailing\n");
    // Only the text after the third marker counts, and the long operator names work like the short
    // ones. The %PDF line further down does not change the route, since %!PS came first.
    QCOMPARE(describe(ps), QStringLiteral("M4,-4 L5,-5"));
    // Without a layer marker the whole text is read. N drops the first path, and f closes the
    // second, which adds the line back to 10,-20. If N kept its path, the same line would appear
    // twice.
    QCOMPARE(describe(readAiOutlineBytes("%!PS\n10 20 moveto 30 40 lineto N 10 20 m 30 40 l f\n")),
             QStringLiteral("M10,-20 L30,-40 L10,-20"));
    // PDF first: read stream by stream; a broken Flate stream loses only itself.
    const QByteArray good = "0 0 m 7 0 l S";
    // Four streams: broken Flate data, plain operators, XML that must be passed over although it
    // contains operators, and real Flate data without a Length entry. qCompress() puts a four-byte
    // size before the zlib data, which mid(4) removes.
    const QByteArray pdf = "%PDF-1.4\n%!PS inside a comment\n1 0 obj\n<< /Filter /FlateDecode /Length 3 >>\nstream\n"
                           "xyz\nendstream\nendobj\n2 0 obj\n<< /Length 13 >>\nstream\n"
                           + good + "\nendstream\n3 0 obj\n<< /Length 9 >>\nstream\n<?xml 0 0 m 9 9 l S\nendstream\n"
                           + "4 0 obj\n<< /Filter /FlateDecode >>\nstream\n" + qCompress("1 1 m 2 2 l S").mid(4)
                           + "\nendstream\n";
    // The two readable streams are joined in file order.
    QCOMPARE(describe(readAiOutlineBytes(pdf)), QStringLiteral("M0,0 L7,0 M1,-1 L2,-2"));
    QVERIFY(readAiOutlineBytes("no signature 0 0 m 1 1 l S").isEmpty());
}

void TestImageLibModel::inflationIsBounded()
{
    const QByteArray zeros(4 * 1024 * 1024, '\0');
    const QByteArray packed = qCompress(zeros).mid(4);
    // The limit cuts the output at exactly 1000 bytes, although the few packed bytes stand for 4
    // MiB. With a limit above the real size, the next check gets everything.
    QCOMPARE(inflateBounded(packed, 1000).size(), 1000);
    QCOMPARE(inflateBounded(packed, 64LL * 1024 * 1024), zeros);
    // A truncated stream gives what was inflated before the cut.
    const QByteArray text = QByteArray("0 0 m 1 1 l S\n").repeated(2000);
    // The last 40 bytes, the checksum among them, are missing, so the stream never reaches its
    // end. The text is 28000 bytes long, well below the limit of 1 << 20, so only the cut can
    // shorten the result.
    const QByteArray cut = qCompress(text).mid(4).chopped(40);
    const QByteArray partial = inflateBounded(cut, 1 << 20);
    QVERIFY(!partial.isEmpty());
    QVERIFY(text.startsWith(partial));
    QVERIFY(inflateBounded("not zlib at all", 1000).isEmpty());
}

void TestImageLibModel::hostileInputEndsQuickly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("unbalanced PostScript") << "deep.ai" << QByteArray("%!PS\n") + QByteArray(200000, '(');
    QTest::newRow("PDF without endstream") << "cut.ai" << QByteArray("%PDF-1.7\n<< >>\nstream\n") + QByteArray(100000, 'x');
    QTest::newRow("PDF dictionaries never closed") << "dict.ai" << QByteArray("%PDF\nstream\n") + QByteArray(100000, '<')
                                                                       + "\nendstream\n";
    // No stream here has a dictionary. A reader searching backwards for one from each of the
    // 100000 streams would cross the same 2 MiB of spaces every time.
    QTest::newRow("PDF of many streams without dictionaries")
        << "streams.ai" << QByteArray("%PDF\n") + QByteArray(2 << 20, ' ') + QByteArray("stream\n0 0 m 1 1 l S\nendstream\n").repeated(100000);
    // Ends with a group code that has no value line, after a bulge close to the largest double.
    QTest::newRow("dxf truncated mid pair") << "cut.dxf" << QByteArray("0\nLWPOLYLINE\n70\n1\n10\n5\n20\n-5\n42\n1e308\n10");
    QTest::newRow("dxf huge bulge and radius") << "huge.dxf"
                                               << QByteArray("0\nLWPOLYLINE\n10\n0\n20\n0\n42\n1e300\n10\n1\n20\n1\n"
                                                             "0\nCIRCLE\n10\n0\n20\n0\n40\n1e308\n0\nEOF\n");
    // Two nested scales of 1e300 already overflow a double to infinity, and here 5000 groups are
    // opened and none is closed.
    QTest::newRow("svg nested groups") << "deep.svg" << QByteArray("<svg>") + QByteArray("<g transform=\"scale(1e300)\">").repeated(5000);
    QTest::newRow("svg endless path data") << "long.svg" << "<svg><path d=\"M0 0" + QByteArray(" L1 1").repeated(100000) + "\"/></svg>";
}

void TestImageLibModel::hostileInputEndsQuickly()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QVERIFY(writeFile(fixture(name), content));
    // A reader that followed the input would not return within the test's own time limit.
    const QImage thumb = createThumbnail(fixture(name), QSize(50, 50));
    // Drawing or placeholder are both accepted; what matters is that an image of the right size
    // comes back in time.
    QCOMPARE(thumb.size(), QSize(50, 50));
}

void TestImageLibModel::framingIgnoresFarStrayParts()
{
    QPainterPath path;
    path.addRect(0, 0, 100, 100);
    path.addRect(2000, 2000, 1, 1);
    path.addRect(120, 0, 20, 20); // near enough to belong to the drawing
    // The small square at 2000 is left out, while the one from 120 to 140 widens the frame to 140
    // x 100.
    QCOMPARE(robustPathBounds(path), QRectF(0, 0, 140, 100));
    QPainterPath single;
    // With a single flat part there is nothing to leave out, so the plain bounds are returned.
    // Rendering a path of zero height leaves the centre transparent.
    single.addRect(5, 5, 10, 0.0);
    QCOMPARE(robustPathBounds(single), single.boundingRect());
    QVERIFY(clearAt(renderPathToThumb(single, QSize(50, 50), kOutlineBlue), 25, 25));
}

// ---- the model ----------------------------------------------------------------------------------

void TestImageLibModel::modelListsSupportedFilesOnly()
{
    QTemporaryDir dir;
    // Covers an upper-case extension, which is accepted, and names that loading must leave out: an
    // unsupported or missing extension and a hidden file.
    for (const char *name : {"b.svg", "Photo.JPG", "archive.tar.gz", "README", "image.webp", ".hidden.png", "A.dxf",
                             "c.nc"})
        QVERIFY(writeFile(dir.filePath(QLatin1String(name)), "x"));
    // A folder named like a picture must not be listed, nor the file inside it.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub.png")));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("sub.png/inner.png")), "x"));
    ImageLibModel model;
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.loadFromDir(dir.path());
    QStringList names;
    for (int r = 0; r < model.rowCount(); ++r)
        names << QFileInfo(model.index(r).data(Qt::UserRole).toString()).fileName();
    // Sorting ignores case; a case-sensitive order would put Photo.JPG before b.svg.
    QCOMPARE(names, (QStringList{"A.dxf", "b.svg", "c.nc", "Photo.JPG"}));
    // Loading resets the model once to empty it and then announces each of the four files as its
    // own insertion.
    QCOMPARE(reset.size(), 1);
    QCOMPARE(inserted.size(), 4);
    QVERIFY(!model.index(0).data(Qt::DisplayRole).isValid());
    QVERIFY(!model.index(0).data(Qt::ToolTipRole).isValid());

    // addItem() filters neither by extension nor for duplicates: the .webp file that loading left
    // out is added twice, giving 4 + 2 = 6 rows.
    model.addItem(dir.filePath(QStringLiteral("image.webp")));
    model.addItem(dir.filePath(QStringLiteral("image.webp")));
    QCOMPARE(model.rowCount(), 6);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // Row numbers just outside both ends are ignored without a signal.
    model.removeItem(-1);
    model.removeItem(model.rowCount());
    QCOMPARE(removed.size(), 0);
    model.removeItem(0);
    QCOMPARE(removed.size(), 1);

    // A missing folder still empties the model, hence the second reset.
    model.loadFromDir(dir.filePath(QStringLiteral("no-such-folder")));
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(reset.size(), 2);
}

void TestImageLibModel::modelPassesTheModelTester()
{
    ImageLibModel model;
    // The tester follows the model's signals and reports broken rules as failures of this test, so
    // it has to be attached before the first change.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The folder also holds whatever the earlier tests wrote, including the malformed files.
    model.loadFromDir(m_dir.path());
    model.addItem(fixture(QStringLiteral("line.dxf")));
    for (int r = 0; r < model.rowCount(); ++r)
        model.index(r).data(Qt::DecorationRole);
    // Removing a row while thumbnails are still being built shifts the rows behind it. The count
    // of pending thumbnails must reach 0 all the same.
    model.removeItem(1);
    QTRY_COMPARE_WITH_TIMEOUT(model.pendingThumbnails(), 0, 30000);
    model.clearAll();
    QCOMPARE(model.rowCount(), 0);
}

void TestImageLibModel::thumbnailArrivesAfterThePlaceholder()
{
    ImageLibModel model;
    model.addItem(fixture(QStringLiteral("path.nc")));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The first request for the decoration starts the build and returns the placeholder at once.
    // The spy is already in place, so the later signal cannot be missed.
    const QPixmap first = model.index(0).data(Qt::DecorationRole).value<QPixmap>();
    QVERIFY(isPlaceholder(first.toImage()));
    QVERIFY(changed.wait(10000));
    QCOMPARE(changed.size(), 1);
    const QPixmap ready = model.index(0).data(Qt::DecorationRole).value<QPixmap>();
    QVERIFY(blueNear(ready.toImage(), 25, 25));
    // Removed while building: the late result reaches no row.
    model.addItem(fixture(QStringLiteral("lines.svg")));
    model.index(1).data(Qt::DecorationRole);
    model.removeItem(1);
    // Runs the event loop long enough for the late result to be delivered.
    QTest::qWait(200);
    QCOMPARE(model.rowCount(), 1);
}

// Painting splits large fills across the global pool and waits for the pieces: thumbnails queued
// there held up every repaint of the list while a folder scrolled (gaps of several 100 ms).
void TestImageLibModel::thumbnailsLeaveTheGlobalPoolFree()
{
    ImageLibModel model;
    // More than twice as many rows as the machine has ideal threads, so that builds have to queue
    // in a pool of that size.
    const int rows = 2 * QThread::idealThreadCount() + 4;
    for (int i = 0; i < rows; ++i)
        model.addItem(fixture(QStringLiteral("path.nc")));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    for (int i = 0; i < rows; ++i)
        model.index(i).data(Qt::DecorationRole);
    // Checked straight after the requests, while builds should still be running; had they gone to
    // the global pool, its threads would be busy now.
    QCOMPARE(QThreadPool::globalInstance()->activeThreadCount(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(model.pendingThumbnails(), 0, 30000);
    // One signal for each row, although all the rows show the same file.
    QCOMPARE(changed.size(), rows);
}

void TestImageLibModel::delegateFrameIsCentred_data()
{
    QTest::addColumn<QRect>("item");
    QTest::addColumn<QSize>("decoration");
    QTest::addColumn<QRect>("frame");
    // The frame is 56 pixels wide, 6 more than the icon, and (66 - 56) / 2 = 5 gives its offset.
    QTest::newRow("50 icon in 66 cell") << QRect(0, 0, 66, 66) << QSize(50, 50) << QRect(5, 5, 56, 56);
    // An invalid size is treated like 50 x 50: the frame is again 56 wide, (60 - 56) / 2 = 2, and
    // with the cell at (10, 20) it starts at (12, 22).
    QTest::newRow("invalid decoration size") << QRect(10, 20, 60, 60) << QSize(-1, -1) << QRect(12, 22, 56, 56);
}

void TestImageLibModel::delegateFrameIsCentred()
{
    QFETCH(QRect, item);
    QFETCH(QSize, decoration);
    QFETCH(QRect, frame);
    QCOMPARE(ThumbDelegate::frameRect(item, decoration), frame);
}

VARNEX_TEST_MAIN(TestImageLibModel)
#include "tst_imagelibmodel.moc"
