/*
 * Tests the SVG reader in two ways. Fixture files go through SVGModel to contours, which are
 * rasterised and compared pixel by pixel with a picture from Qt's SVG renderer or from librsvg.
 * Short inline documents go through svgParse or SVGModel, and the resulting shapes, points,
 * colours and flags are checked against numbers worked out by hand. The raster helpers share one
 * scale, so pictures from different renderers line up pixel for pixel.
 */
#include "TestEnvironment.h"

#include "vector/SVGModel.h"
#include "vector/SvgParser.h"

#include <QApplication>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Lets a unique_ptr release the parser's image through svgImageFree rather than delete. The
// pointers that shapesOf and pathsOf hand out are borrowed from the image's lists, so the Image
// must outlive them.
struct ImageDeleter
{
    void operator()(SvgImage *image) const { svgImageFree(image); }
};
using Image = std::unique_ptr<SvgImage, ImageDeleter>;

// The reader is given a writable buffer, so the text is copied first and the caller's bytes stay
// as they were. The copy dies on return, so an image may keep no pointer into the text. Lengths
// are converted at 96 dots per inch: 25.4mm is 96 units.
Image parse(const QByteArray &text, const char *units = "px")
{
    QByteArray copy = text;
    return Image(svgParse(copy.data(), units, 96.0f));
}

// Follows the next links from the image's first shape, which gives the shapes in document order.
// The image must not be null; an image without shapes gives an empty list.
QList<const SvgShape *> shapesOf(const SvgImage *image)
{
    QList<const SvgShape *> out;
    for (const SvgShape *s = image->shapes; s; s = s->next)
        out.append(s);
    return out;
}

// The parser links the paths of one shape newest first, and this keeps that order, so the last
// subpath written comes out at index 0.
QList<const SvgPath *> pathsOf(const SvgShape *shape)
{
    QList<const SvgPath *> out;
    for (const SvgPath *p = shape->paths; p; p = p->next)
        out.append(p);
    return out;
}

// Text that fails to load and text that draws nothing both give an empty list, so a test that
// means to tell them apart has to use SVGModel itself.
QList<QPolygonF> contours(const QByteArray &text)
{
    SVGModel model;
    if (!model.loadText(text))
        return {};
    return model.extractContours();
}

QString fixture(const QString &name)
{
    return TestEnvironment::sourcePath(QStringLiteral("core/svgreader/fixtures/") + name);
}

// Pixels per SVG unit in the compared pictures: a 200 x 100 drawing becomes 800 x 400 pixels, and
// one square unit covers 16 pixels.
constexpr double kRasterScale = 4.0;

// Sizes are rounded up so that a fractional canvas loses no edge: 377.95 units wide gives 1511.8,
// hence 1512 pixels. The fill is needed because a new QImage holds undefined pixels, and the
// comparison reads the alpha of each one.
QImage blank(const QSizeF &size)
{
    QImage img(qCeil(size.width() * kRasterScale), qCeil(size.height() * kRasterScale),
               QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// The independent renderer's picture of the file, its view box drawn into target.
QImage renderWithQt(const QString &file, const QSizeF &size, const QRectF &target)
{
    QSvgRenderer renderer(file);
    QImage img = blank(size);
    QPainter p(&img);
    // Without antialiasing a pixel is either painted or not, so edges do not blur into
    // half-covered pixels that two renderers would round differently.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.scale(kRasterScale, kRasterScale);
    renderer.render(&p, target);
    return img;
}

// Draws the reader's contours in one of two ways. A strokeWidth above 0 traces each contour as an
// open line of that width in SVG units; 0 fills them all together.
QImage renderContours(const QList<QPolygonF> &polygons, const QSizeF &size, double strokeWidth)
{
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.scale(kRasterScale, kRasterScale);
    if (strokeWidth > 0) {
        // Flat caps and miter joins are the SVG defaults for strokes. The width is scaled with the
        // painter, so 2 units are drawn 8 pixels wide.
        p.setPen(QPen(Qt::black, strokeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        for (const QPolygonF &poly : polygons)
            p.drawPolyline(poly);
    } else {
        // All contours go into one path so that the odd-even rule works across them: a contour
        // inside another cuts a hole. Filled one at a time, the inner one would paint the hole
        // over.
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        for (const QPolygonF &poly : polygons)
            path.addPolygon(poly);
        p.fillPath(path, Qt::black);
    }
    return img;
}

// librsvg's picture of the file at the raster scale (rsvg-convert, in the C locale); null when
// it is not installed or fails.
QImage renderWithLibrsvg(const QString &file, const QSizeF &size)
{
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (rsvg.isEmpty())
        return {};
    QProcess p;
    // LC_ALL overrides LANG and the other LC_ variables, but LANGUAGE is a separate list of
    // preferred languages, so it is taken out as well. Otherwise a choice made by language, as a
    // switch element can make, could vary with the machine.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.remove(QStringLiteral("LANGUAGE"));
    p.setProcessEnvironment(env);
    // Width and height are rounded up as in blank(), so the result has the pixel size of our own
    // picture. With no output file named, the PNG comes on standard output.
    p.start(rsvg, {QStringLiteral("-w"), QString::number(qCeil(size.width() * kRasterScale)), QStringLiteral("-h"),
                   QString::number(qCeil(size.height() * kRasterScale)), file});
    // waitForFinished also returns false when the program could not be started, so that case ends
    // here too.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QImage::fromData(p.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Compares coverage only: a pixel counts as painted when its alpha is above 127, whatever its
// colour. With 95 pixels painted in both and 100 in at least one, the result is 0.95. Two blank
// pictures give 1.0, so callers must check unionPixels as well. The loops run over a's size, so b
// must be at least as large.
double intersectionOverUnion(const QImage &a, const QImage &b, qint64 *unionPixels)
{
    qint64 both = 0, either = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *ra = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *rb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const bool ia = qAlpha(ra[x]) > 127, ib = qAlpha(rb[x]) > 127;
            both += ia && ib;
            either += ia || ib;
        }
    }
    *unionPixels = either;
    return either ? double(both) / double(either) : 1.0;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot of the same name without the ending, which then runs once per row and reads the row
// with QFETCH.
class TestSvgReader : public QObject
{
    Q_OBJECT
private slots:
    // An empty oracleFile means that Qt renders the tested file itself. The target is where Qt
    // puts the view box on the canvas, and a strokeWidth of 0 compares filled areas.
    void outlinesMatchAnIndependentRenderer_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("oracleFile");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QRectF>("target");
        QTest::addColumn<double>("strokeWidth");
        // 100 mm in units at 96 dots per inch, about 377.95.
        const double mm100 = 100 / 25.4 * 96;
        QTest::newRow("nested group transforms") << "groups.svg" << "" << QSizeF(200, 150) << QRectF(0, 0, 200, 150) << 0.0;
        QTest::newRow("path commands, repeats, arc flags")
            << "pathcommands.svg" << "" << QSizeF(300, 200) << QRectF(0, 0, 300, 200) << 0.0;
        QTest::newRow("rounded rects") << "roundrects.svg" << "" << QSizeF(200, 100) << QRectF(0, 0, 200, 100) << 0.0;
        QTest::newRow("style, classes, display") << "styles.svg" << "" << QSizeF(200, 100) << QRectF(0, 0, 200, 100) << 0.0;
        // The view box placed by hand: centred at scale 1, sliced at scale 2, stretched.
        QTest::newRow("viewBox meet") << "viewbox-meet.svg" << "" << QSizeF(200, 100) << QRectF(50, 0, 100, 100) << 0.0;
        // The target is twice as high as the canvas, so the picture's edge cuts off the lower
        // half, as slicing does.
        QTest::newRow("viewBox slice") << "viewbox-slice.svg" << "" << QSizeF(200, 100) << QRectF(0, 0, 200, 200) << 0.0;
        QTest::newRow("viewBox none") << "viewbox-none.svg" << "" << QSizeF(200, 100) << QRectF(0, 0, 200, 100) << 0.0;
        // Nested svg elements against the same drawing written with scaled groups.
        QTest::newRow("nested svg") << "nested.svg" << "nested-flat.svg" << QSizeF(200, 200) << QRectF(0, 0, 200, 200) << 0.0;
        // A square view box: the other renderer takes every percentage of its width; physical
        // units stay on the outer size, since it converts them at 90 dots per inch.
        QTest::newRow("mm, in and % units") << "units.svg" << "" << QSizeF(mm100, 384) << QRectF(0, 0, mm100, 384) << 0.0;
        QTest::newRow("strokes as outlines") << "strokes.svg" << "" << QSizeF(200, 100) << QRectF(0, 0, 200, 100) << 2.0;
    }

    void outlinesMatchAnIndependentRenderer()
    {
        QFETCH(QString, file);
        QFETCH(QString, oracleFile);
        QFETCH(QSizeF, size);
        QFETCH(QRectF, target);
        QFETCH(double, strokeWidth);
        SVGModel model;
        QVERIFY(model.loadFile4Rendering(fixture(file)));
        const QList<QPolygonF> polygons = model.extractContours();
        QVERIFY(!polygons.isEmpty());
        const QImage ours = renderContours(polygons, size, strokeWidth);
        const QImage theirs = renderWithQt(fixture(oracleFile.isEmpty() ? file : oracleFile), size, target);
        qint64 area = 0;
        const double iou = intersectionOverUnion(ours, theirs, &area);
        const QString keep = qEnvironmentVariable("VARNEX_TEST_ARTIFACTS");
        // Both pictures are written out for a look by eye, only on a mismatch and only when the
        // variable names a directory. This has to come before the checks, since a failing QVERIFY
        // leaves the function at once.
        if (iou < 0.98 && !keep.isEmpty()) {
            ours.save(QDir(keep).filePath(file + QStringLiteral("-ours.png")));
            theirs.save(QDir(keep).filePath(file + QStringLiteral("-qt.png")));
        }
        // Guards against an empty match: two blank pictures would score 1.0. At 16 pixels a unit,
        // 1000 pixels are 62.5 square units.
        QVERIFY(area > 1000);
        QVERIFY2(iou >= 0.98, qPrintable(QStringLiteral("IoU %1").arg(iou)));
    }

    void symbolsAndSwitchesMatchLibrsvg_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("contours"); // what the unitless reading drew as well
        // Broke: unused 1000 x 1000 symbol rectangles covered the canvas; a switch drew every child.
        QTest::newRow("unused symbol, clip and marker") << "symbols.svg" << 6;
        QTest::newRow("switch draws its first child that holds") << "switch.svg" << 6;
    }
    // Checks two readings of one file: the normal one must look like librsvg's picture, while the
    // unitless one must still yield the number of paths given in the row.
    void symbolsAndSwitchesMatchLibrsvg()
    {
        QFETCH(QString, file);
        QFETCH(int, contours);
        const QSizeF size(200, 100);
        SVGModel model;
        QVERIFY(model.loadFile4Rendering(fixture(file)));
        const QList<QPolygonF> polygons = model.extractContours();
        QVERIFY(!polygons.isEmpty());
        const QImage theirs = renderWithLibrsvg(fixture(file), size);
        if (theirs.isNull())
            QSKIP("rsvg-convert is not installed");
        const QImage ours = renderContours(polygons, size, 0);
        QCOMPARE(theirs.size(), ours.size());
        qint64 area = 0;
        const double iou = intersectionOverUnion(ours, theirs, &area);
        qInfo("%s: IoU with librsvg %.4f", qPrintable(file), iou);
        QVERIFY(area > 1000);
        QVERIFY2(iou >= 0.98, qPrintable(QStringLiteral("IoU %1").arg(iou)));

        // A stored shape of the unitless reading keeps what it drew: every symbol and switch child.
        QFile f(fixture(file));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray text = f.readAll();
        // The last argument asks for the unitless reading. The text is a local buffer of its own
        // because the call takes writable bytes.
        Image unitless(svgParseContent(text.data(), "px", 96.0f, true));
        QVERIFY(unitless);
        // Counts paths rather than shapes, since one shape can hold several.
        int paths = 0;
        for (const SvgShape *shape : shapesOf(unitless.get()))
            paths += int(pathsOf(shape).size());
        QCOMPARE(paths, contours);
    }

    // 120 steps plus the repeated first point make 121. The svg has no size, so the drawing is
    // shifted to its bounds: the circle spans 10 to 30 on both axes and ends up at 0 to 20.
    void circleIsSampledTo121PointsTouchingTheOrigin()
    {
        const QList<QPolygonF> polys = contours("<svg><circle cx=\"20\" cy=\"20\" r=\"10\"/></svg>");
        QCOMPARE(polys.size(), 1);
        const QPolygonF &c = polys.first();
        QCOMPARE(c.size(), 121);
        QCOMPARE(c.first(), c.last());
        const QRectF box = c.boundingRect();
        QVERIFY(qAbs(box.left()) < 1e-4 && qAbs(box.top()) < 1e-4);
        QVERIFY(qAbs(box.width() - 20) < 1e-3);
    }

    // Four sides of 30 steps plus the repeated start make 121 points, so the first step along the
    // side of length 10 is 10/30.
    void rectSidesAreSampledEvenly()
    {
        const QList<QPolygonF> polys = contours("<svg><rect width=\"10\" height=\"5\"/></svg>");
        QCOMPARE(polys.size(), 1);
        const QPolygonF &r = polys.first();
        QCOMPARE(r.size(), 121);
        QCOMPARE(r.first(), r.last());
        QVERIFY(qAbs(r.at(1).x() - 10.0 / 30) < 1e-5);
    }

    void pathPointCounts_data()
    {
        QTest::addColumn<QByteArray>("d");
        QTest::addColumn<QList<int>>("counts"); // points of each path, newest first
        QTest::addColumn<QList<int>>("closed");
        // Each segment, a straight one too, is stored as a cubic curve and adds three points to
        // the starting one. Here two lines and the closing side make 3 * 3 + 1 = 10.
        QTest::newRow("closing side") << QByteArray("M0,0 L10,0 L10,10 Z") << QList<int>{10} << QList<int>{1};
        // Closing adds a side even when the path is already back at its start: 4 segments, 3 * 4 +
        // 1 = 13 points.
        QTest::newRow("degenerate close") << QByteArray("M0,0 L10,0 L10,10 L0,0 Z") << QList<int>{13} << QList<int>{1};
        QTest::newRow("implicit line-to") << QByteArray("M0 0 10 0 10 10") << QList<int>{7} << QList<int>{0};
        // The open second subpath comes first in both lists: one line gives 4 points, then the
        // closed triangle gives 10.
        QTest::newRow("two subpaths") << QByteArray("M0 0 L5 0 L5 5 Z M10 10 l5 0") << QList<int>{4, 10} << QList<int>{0, 1};
        // Without a starting point there is nothing to draw from, so no path is stored and both
        // lists stay empty.
        QTest::newRow("line before move draws nothing") << QByteArray("L10 10 20 20") << QList<int>{} << QList<int>{};
        QTest::newRow("half circle: 3 segments") << QByteArray("M0 0 A10 10 0 0 1 20 0") << QList<int>{10} << QList<int>{0};
        QTest::newRow("quarter circle: 2 segments") << QByteArray("M0 0 A10 10 0 0 1 10 10") << QList<int>{7} << QList<int>{0};
        QTest::newRow("zero radius arc is a line") << QByteArray("M0 0 A0 10 0 0 1 10 10") << QList<int>{4} << QList<int>{0};
        // Had 7 7 been read as another line, the count would be more than 10.
        QTest::newRow("numbers after close dropped") << QByteArray("M0 0 L5 0 L5 5 Z 7 7") << QList<int>{10} << QList<int>{1};
    }

    void pathPointCounts()
    {
        QFETCH(QByteArray, d);
        QFETCH(QList<int>, counts);
        QFETCH(QList<int>, closed);
        const Image img = parse("<svg width=\"100\" height=\"100\"><path d=\"" + d + "\"/></svg>");
        QVERIFY(img);
        QList<int> got, gotClosed;
        for (const SvgShape *s : shapesOf(img.get())) {
            for (const SvgPath *p : pathsOf(s)) {
                got.append(p->npts);
                gotClosed.append(p->closed);
            }
        }
        QCOMPARE(got, counts);
        QCOMPARE(gotClosed, closed);
    }

    void numbersAndArcFlagsNeedNoSeparators_data()
    {
        QTest::addColumn<QByteArray>("d");
        QTest::addColumn<QPointF>("end");
        QTest::newRow("sign separates") << QByteArray("M10-20 L0 0") << QPointF(0, 0);
        QTest::newRow("second point starts a number") << QByteArray("M0.5.5 L1 1") << QPointF(1, 1);
        // The flags are single digits, so 1050 reads as flag 1, flag 0 and the number 50. The
        // relative arc starts at the origin and so ends at (50, 50).
        QTest::newRow("packed arc flags") << QByteArray("M0 0 a25 25 0 1050 50") << QPointF(50, 50);
        QTest::newRow("exponent") << QByteArray("M0 0 L1e1 2E+1") << QPointF(10, 20);
    }

    void numbersAndArcFlagsNeedNoSeparators()
    {
        QFETCH(QByteArray, d);
        QFETCH(QPointF, end);
        // Size and view box agree, so points keep their written coordinates. Without them the
        // drawing would be shifted to its bounds.
        const Image img = parse("<svg width=\"100\" height=\"100\" viewBox=\"0 0 100 100\"><path d=\"" + d + "\"/></svg>");
        const SvgPath *p = img->shapes->paths;
        QVERIFY(p);
        // Points are stored as x, y pairs, so point n sits at 2n and 2n + 1.
        const QPointF last(p->pts[(p->npts - 1) * 2], p->pts[(p->npts - 1) * 2 + 1]);
        QVERIFY2(QLineF(last, end).length() < 1e-3, qPrintable(QStringLiteral("%1,%2").arg(last.x()).arg(last.y())));
        if (d.startsWith("M10-20"))
            QCOMPARE(QPointF(p->pts[0], p->pts[1]), QPointF(10, -20));
        if (d.startsWith("M0.5.5"))
            QCOMPARE(QPointF(p->pts[0], p->pts[1]), QPointF(0.5, 0.5));
    }

    void transformsCompose_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QPointF>("mapped"); // the path point (1, 1)
        // The inner transform applies first: scale(2) takes (1, 1) to (2, 2), then the group moves
        // it to (12, 2). In the next row the rightmost function of the list plays that inner part.
        QTest::newRow("group then path")
            << QByteArray("<g transform=\"translate(10,0)\"><path transform=\"scale(2)\" d=\"M1 1 L3 3\"/></g>") << QPointF(12, 2);
        QTest::newRow("one list") << QByteArray("<path transform=\"translate(10,0) scale(2)\" d=\"M1 1 L3 3\"/>") << QPointF(12, 2);
        // Seen from the centre (1, 0) the point is (0, 1); a quarter turn takes it to (-1, 0),
        // which is (0, 0) on the canvas.
        QTest::newRow("rotate about a centre")
            << QByteArray("<path transform=\"rotate(90 1 0)\" d=\"M1 1 L3 3\"/>") << QPointF(0, 0);
        // Incomplete functions are ignored; what follows them still applies.
        QTest::newRow("no parenthesis") << QByteArray("<path transform=\"translate 5 5\" d=\"M1 1 L3 3\"/>") << QPointF(1, 1);
        QTest::newRow("unclosed") << QByteArray("<path transform=\"translate(5,5\" d=\"M1 1 L3 3\"/>") << QPointF(1, 1);
        // The two-number rotate is dropped whole, and the translate alone gives (2, 1).
        QTest::newRow("rotate with two") << QByteArray("<path transform=\"rotate(90 5) translate(1,0)\" d=\"M1 1 L3 3\"/>") << QPointF(2, 1);
        QTest::newRow("matrix with five")
            << QByteArray("<path transform=\"matrix(2 0 0 2 5) translate(0,1)\" d=\"M1 1 L3 3\"/>") << QPointF(1, 2);
        QTest::newRow("empty scale") << QByteArray("<path transform=\"scale() translate(3)\" d=\"M1 1 L3 3\"/>") << QPointF(4, 1);
        QTest::newRow("too many numbers") << QByteArray("<path transform=\"translate(1 2 3)\" d=\"M1 1 L3 3\"/>") << QPointF(1, 1);
    }

    void transformsCompose()
    {
        QFETCH(QByteArray, body);
        QFETCH(QPointF, mapped);
        const Image img = parse("<svg width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">" + body + "</svg>");
        QVERIFY(img && img->shapes);
        const float *pts = img->shapes->paths->pts;
        QVERIFY(qAbs(pts[0] - mapped.x()) < 1e-4 && qAbs(pts[1] - mapped.y()) < 1e-4);
    }

    void sizeAndViewBoxPlaceTheDrawing_data()
    {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<QPointF>("mapped"); // the point (10, 10)
        // 100 mm are 377.95 units over a view box of 100, a scale of 3.7795, so 10 lands at
        // 37.795.
        QTest::newRow("mm with view box") << QByteArray("width=\"100mm\" height=\"50mm\" viewBox=\"0 0 100 50\"")
                                          << QPointF(37.795277, 37.795277);
        // With no preserveAspectRatio the axes scale apart, 200/100 and 100/100. The SVG default
        // would be a centred meet, so this row pins down the reader's own rule.
        QTest::newRow("stretch without aspect rule") << QByteArray("width=\"200\" height=\"100\" viewBox=\"0 0 100 100\"")
                                                     << QPointF(20, 10);
        // Meet takes the smaller scale, 1, and centres the rest: (200 - 100) / 2 = 50, so x is 60.
        QTest::newRow("meet centres") << QByteArray("width=\"200\" height=\"100\" viewBox=\"0 0 100 100\" preserveAspectRatio=\"xMidYMid meet\"")
                                      << QPointF(60, 10);
        // Slice takes the larger scale, 2, making the drawing 200 high on a canvas of 100. YMax
        // aligns the bottoms, which shifts it by -100: 10 * 2 - 100 = -80.
        QTest::newRow("slice") << QByteArray("width=\"200\" height=\"100\" viewBox=\"0 0 100 100\" preserveAspectRatio=\"xMinYMax slice\"")
                               << QPointF(20, -80);
        QTest::newRow("no size: shifted to its bounds") << QByteArray("") << QPointF(0, 0);
    }

    void sizeAndViewBoxPlaceTheDrawing()
    {
        QFETCH(QByteArray, svg);
        QFETCH(QPointF, mapped);
        const Image img = parse("<svg " + svg + "><path d=\"M10 10 L20 20\"/></svg>");
        const float *pts = img->shapes->paths->pts;
        QVERIFY2(qAbs(pts[0] - mapped.x()) < 1e-3 && qAbs(pts[1] - mapped.y()) < 1e-3,
                 qPrintable(QStringLiteral("%1,%2").arg(pts[0]).arg(pts[1])));
    }

    // The first point lies at 1 in the view box, so its x is the scale itself, 96 / 25.4, and the
    // width is a hundred times that.
    void mmScaleIsTheFloatOfNinetySixOverTwentyFivePointFour()
    {
        const Image img = parse("<svg width=\"100mm\" height=\"50mm\" viewBox=\"0 0 100 50\"><path d=\"M1 1 L2 2\"/></svg>");
        QCOMPARE(img->shapes->paths->pts[0], 3.7795277f);
        QCOMPARE(img->width, 377.95277f);
    }

    void coloursReadTheSameWhateverTheirForm_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<quint32>("color");
        // Colours are packed with alpha in the top byte, then blue, green and red, so red is the
        // lowest byte. Values that cannot be read become mid grey, not black.
        const quint32 red = 0xFF0000FF, grey = 0xFF808080;
        QTest::newRow("#f00") << QByteArray("#f00") << red;
        QTest::newRow("#ff0000") << QByteArray("#ff0000") << red;
        QTest::newRow("rgb ints") << QByteArray("rgb(255, 0, 0)") << red;
        QTest::newRow("rgb percent") << QByteArray("rgb(100%, 0%, 0%)") << red;
        QTest::newRow("name") << QByteArray("red") << red;
        QTest::newRow("negative percent") << QByteArray("rgb(-10%, 0%, 0%)") << grey;
        QTest::newRow("unknown name") << QByteArray("tomato") << grey;
        QTest::newRow("non-hex digits") << QByteArray("#ff00zz") << grey;
    }

    void coloursReadTheSameWhateverTheirForm()
    {
        QFETCH(QByteArray, value);
        QFETCH(quint32, color);
        const Image img = parse("<svg><rect width=\"1\" height=\"1\" fill=\"" + value + "\"/></svg>");
        // QCOMPARE wants both sides of one type, hence the cast.
        QCOMPARE(img->shapes->fill.type, int8_t(1));
        QCOMPARE(img->shapes->fill.color, color);
    }

    void styleAttributeAndClassOrder_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<quint32>("fill");
        QTest::addColumn<bool>("visible");
        const quint32 red = 0xFF0000FF, blue = 0xFFFF0000, green = 0xFF008000;
        // Attributes are applied in the order they are written, and style is treated as one of
        // them. In CSS a style attribute would win wherever it stood, so these first two rows fix
        // the reader's own order.
        QTest::newRow("attribute after style wins") << QByteArray("<rect width=\"1\" height=\"1\" style=\"fill:red\" fill=\"blue\"/>") << blue << true;
        QTest::newRow("style after attribute wins") << QByteArray("<rect width=\"1\" height=\"1\" fill=\"blue\" style=\"fill:red\"/>") << red << true;
        QTest::newRow("first rule of a class wins")
            << QByteArray("<style>.a{fill:red} .a{fill:blue}</style><rect class=\"a\" width=\"1\" height=\"1\"/>") << red << true;
        QTest::newRow("later class wins")
            << QByteArray("<style>.a{fill:red}.b{fill:green}</style><rect class=\"a b\" width=\"1\" height=\"1\"/>") << green << true;
        // The hidden shape stays in the list with its default black fill; only its visible flag is
        // cleared.
        QTest::newRow("hidden by a class rule")
            << QByteArray("<style>.a{display:none}</style><rect class=\"a\" width=\"1\" height=\"1\"/>") << 0xFF000000u << false;
        // Rules are looked up when the element is read, so one that follows it comes too late.
        QTest::newRow("rule after the element does not apply")
            << QByteArray("<rect class=\"a\" width=\"1\" height=\"1\"/><style>.a{display:none}</style>") << 0xFF000000u << true;
        // A rule naming "class" again is applied once, not without end.
        QTest::newRow("class inside a rule")
            << QByteArray("<style>.a{class:a; fill:red}</style><rect class=\"a\" width=\"1\" height=\"1\"/>") << red << true;
        QTest::newRow("two rules naming each other")
            << QByteArray("<style>.a{class:b;fill:red}.b{class:a}</style><rect class=\"a\" width=\"1\" height=\"1\"/>") << red << true;
    }

    void styleAttributeAndClassOrder()
    {
        QFETCH(QByteArray, body);
        QFETCH(quint32, fill);
        QFETCH(bool, visible);
        const Image img = parse("<svg>" + body + "</svg>");
        QVERIFY(img && img->shapes);
        QCOMPARE(img->shapes->fill.color, fill);
        QCOMPARE(bool(img->shapes->flags & SvgVisible), visible);
    }

    // One contour must remain: neither the hidden group's rectangle nor anything from defs may be
    // drawn, and their state must end with their closing tags so that the last rectangle is still
    // shown.
    void hiddenGroupAndDefsDoNotLeak()
    {
        const QList<QPolygonF> polys = contours(
            "<svg><g style=\"display:none\"><rect width=\"5\" height=\"5\"/></g>"
            "<defs><g transform=\"translate(100,0)\"></g></defs>"
            "<rect x=\"10\" width=\"5\" height=\"5\" fill=\"none\" stroke=\"none\"/></svg>");
        QCOMPARE(polys.size(), 1); // a shape painted with nothing still yields its outline
    }

    void deepNestingKeepsTheOuterState()
    {
        // Pushes past the last slot popped states they never pushed, dropping the outer transform.
        QByteArray text = "<svg width=\"1000\" height=\"1000\" viewBox=\"0 0 1000 1000\"><g transform=\"translate(100,0)\">";
        for (int i = 0; i < 10000; ++i)
            text += "<g>";
        text += "<rect width=\"1\" height=\"1\"/>";
        // Every opened group is closed again, so the second rectangle stands directly in the
        // translated group and must start at x = 100, while the third, outside it, must start at
        // 0.
        for (int i = 0; i < 10000; ++i)
            text += "</g>";
        text += "<rect width=\"2\" height=\"2\"/></g><rect y=\"50\" width=\"3\" height=\"3\"/></svg>";
        const Image img = parse(text);
        const QList<const SvgShape *> shapes = shapesOf(img.get());
        QCOMPARE(shapes.size(), 3);
        QCOMPARE(shapes.at(0)->paths->pts[0], 100.0f);
        QCOMPARE(shapes.at(1)->paths->pts[0], 100.0f);
        QCOMPARE(shapes.at(2)->paths->pts[0], 0.0f);
    }

    void dashListsAndAttributeCount()
    {
        // A dash list of zeros counts as no dashes, and a longer list is cut to its first 8
        // values, so the ninth is lost.
        Image img = parse("<svg><path stroke-dasharray=\"0 0\" d=\"M0 0 L1 1\"/>"
                          "<path stroke-dasharray=\"1 2 3 4 5 6 7 8 9\" d=\"M0 0 L1 1\"/></svg>");
        QCOMPARE(int(img->shapes->strokeDashCount), 0);
        QCOMPARE(int(img->shapes->next->strokeDashCount), 8);
        QCOMPARE(img->shapes->next->strokeDashArray[7], 8.0f);

        QByteArray tag = "<svg><rect";
        // The order of the attributes after the filler matters: width and height must be among the
        // first 127 for the rectangle to be drawn at all, and fill must be the 128th, the one that
        // is dropped.
        for (int i = 0; i < 124; ++i)
            tag += " a" + QByteArray::number(i) + "=\"0\"";
        tag += " width=\"4\" height=\"4\" x=\"7\" fill=\"red\"/></svg>"; // attributes 125 to 128
        img = parse(tag);
        QVERIFY(img->shapes);
        QCOMPARE(img->shapes->fill.color, 0xFF000000u); // black: "fill" was the 128th
    }

    void nestedSvgBecomesAScaledGroup_data()
    {
        QTest::addColumn<QString>("nested");
        QTest::addColumn<QString>("transform");
        QTest::newRow("view box") << "<svg width=\"50\" height=\"50\" viewBox=\"0 0 100 100\">" << "scale(0.5,0.5)";
        QTest::newRow("no view box") << "<svg width=\"50\" height=\"50\">" << "scale(1,1)";
        // A view box written with commas is not read here, so the scale stays 1.
        QTest::newRow("commas in view box") << "<svg width=\"50\" height=\"50\" viewBox=\"0,0,100,100\">" << "scale(1,1)";
        // 25.4mm and 1in are both 96 units, over a view box of 96 x 48: scales 1 and 2.
        QTest::newRow("mm") << "<svg width=\"25.4mm\" height=\"1in\" viewBox=\"0 0 96 48\">" << "scale(1,2)";
        // Percentages refer to the outer view box of 200: 50% is 100 units over 100, and 100% is
        // 200 over 100.
        QTest::newRow("percent of the outer view box") << "<svg width=\"50%\" height=\"100%\" viewBox=\"0 0 100 100\">"
                                                       << "scale(1,2)";
    }

    void nestedSvgBecomesAScaledGroup()
    {
        QFETCH(QString, nested);
        QFETCH(QString, transform);
        const QString text = QStringLiteral("<svg viewBox=\"0 0 200 200\">") + nested
                             + QStringLiteral("<rect width=\"1\" height=\"1\"/></svg></svg>");
        const QString flat = SVGModel::flattenNestedSVGs(text);
        QVERIFY2(flat.contains(QStringLiteral("<g transform=\"%1\"").arg(transform)), qPrintable(flat));
        // The outer view box is 200 wide, so this search cannot match it by mistake.
        QVERIFY(!flat.contains(QLatin1String("viewBox=\"0 0 100"))); // the nested view box is consumed
    }

    void unreadableOrEmptyInput()
    {
        SVGModel model;
        // Has to be set before the call that logs, and the test fails if the message never comes.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Failed to open SVG file:"));
        QVERIFY(!model.loadFile4Rendering(QStringLiteral("/nonexistent/none.svg")));
        QVERIFY(model.extractContours().isEmpty());
        // Loading reports success for text with no drawing in it, so success alone does not mean
        // there are contours.
        QVERIFY(model.loadText("this is no svg"));
        QVERIFY(model.extractContours().isEmpty());
        // A truncated document keeps the shapes before the damage, read directly or rewritten.
        QCOMPARE(contours("<svg><rect width=\"5\" height=\"5\"/><circle cx=\"1\" cy").size(), 1);
        // The nested svg sends the text through the rewriting step, which warns about the damage;
        // the plain document above it does not need that step.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("flattenNestedSVGs XML error:"));
        QCOMPARE(contours("<svg><rect width=\"5\" height=\"5\"/><svg><circle cx=\"1\" cy").size(), 1);
    }

    // Covers a number too large for a double, the word NaN, and a transform whose product, 1e38 *
    // 1e38, overflows a float. The final check matters because the loop would pass on an empty
    // list; the plain rectangle should survive.
    void hugeOrNanNumbersGiveNoInfiniteOutline()
    {
        const QList<QPolygonF> polys = contours("<svg width=\"10\" height=\"10\" viewBox=\"0 0 10 10\">"
                                                "<path d=\"M0 0 L1e400 5 L3 NaN Z\"/><rect width=\"2\" height=\"2\"/>"
                                                "<path transform=\"scale(1e38)\" d=\"M0 0 L1e38 1e38\"/></svg>");
        for (const QPolygonF &p : polys) {
            for (const QPointF &pt : p)
                QVERIFY(std::isfinite(pt.x()) && std::isfinite(pt.y()));
        }
        QVERIFY(!polys.isEmpty());
    }

    void commentsAndCdataHideNothingAndShowNothing()
    {
        // Markup in a comment is no drawing, also after a '>' inside it; rules in CDATA still apply.
        const Image img = parse("<svg><!-- a > b <rect width=\"9\" height=\"9\"/> --><rect width=\"1\" height=\"1\"/></svg>");
        QCOMPARE(shapesOf(img.get()).size(), 1);
        // The rule inside CDATA hides the first rectangle, so only the one at x = 5 is left.
        const QList<QPolygonF> hidden = contours("<svg><style><![CDATA[ .a { display: none } ]]></style>"
                                                 "<rect class=\"a\" width=\"1\" height=\"1\"/><rect x=\"5\" width=\"1\" height=\"1\"/></svg>");
        QCOMPARE(hidden.size(), 1);
    }

    // A line that ends where it starts is neither dropped nor given as repeated points: it leaves
    // one contour of a single point.
    void lineOfZeroLengthGivesOnePoint()
    {
        const QList<QPolygonF> polys = contours("<svg width=\"10\" height=\"10\"><line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"0\"/></svg>");
        QCOMPARE(polys.size(), 1);
        QCOMPARE(polys.first().size(), 1);
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included below.
VARNEX_TEST_MAIN(TestSvgReader)
#include "tst_svgreader.moc"
