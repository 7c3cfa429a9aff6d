/*
 * Generates laser jobs from pictures and checks them by decoding the device words back into marks,
 * jumps and Z steps. Helpers draw a known picture, save it, load it into a shape at a fixed place
 * and run either the image generator alone or the whole job path. The decoded strokes are turned
 * into millimetres and compared with the pixels of the source picture, so expected values mostly
 * come from the picture and not from the generator. The relief tests also read the Z steps, which
 * both separate the layers and add up to the return move. Device parameters are global state and
 * are reset before each test.
 */
#include "GenerationFixtures.h"
#include "TestEnvironment.h"

#include "drawImgObj/GraphicsImgShape.h"
#include "generation/DataGeneration.h"
#include "generation/DeviceWords.h"
#include "generation/JobGate.h"
#include "records/DrawShape.h"
#include "services/CommonApi.h"

#include <QGraphicsItemGroup>
#include <QPainter>
#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <memory>

using Dec = DeviceWordDecoder;

// Bitmap jobs read back through the independent word decoder.
class TestImageJob : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::threadedPool(); }
    // Runs before each data row too; the Z axis test writes global device parameters that must not
    // reach the next row.
    void init() { GenFixtures::resetDevice(); }

    void blackAndWhiteMarksMatchThresholdedPicture_data();
    void blackAndWhiteMarksMatchThresholdedPicture();
    void bitmapInTurnedGroupIsMarkedWhereShown_data();
    void bitmapInTurnedGroupIsMarkedWhereShown();
    void dotModeMarksOneRunPerDarkRunOfDots();
    void cropCircleKeepsMarksInside();
    void cropMaskAgreesWithPathContains();
    void transparencyBlanksBelowHalfAlpha();
    void tilesGiveOneSegmentEach_data();
    void tilesGiveOneSegmentEach();
    void powerFieldCarriesPrescaledDuty();
    void lastDarkPixelOfLineIsMarked();
    void zeroResolutionRefusesJob();
    void dotGridIsBoundedBeforeItIsBuilt_data();
    void dotGridIsBoundedBeforeItIsBuilt();
    void markJobCarriesImageAfterItsParameters();
    void reliefReturnMoveSumsLayerSteps();
    void reliefOfOneGreyLevelIsOneJump();
    void reliefZMovesStayWithinTheAxis_data();
    void reliefZMovesStayWithinTheAxis();
    void reliefIsTheSameWithAnyThreadCount();
    void reliefLayersLieInsideTheirThreshold();
};

namespace {

// Centre of the test pictures on the work area, in millimetres on both axes. imageShape, pixelMm
// and the expected points all build on it, so they must change together.
constexpr double kPosMm = 500;

// Two dark areas (grey 40 and 100) and a light one (200) on white, all sized as fractions of the
// picture. QPainter does not antialias by default, so no in-between greys blur the thresholds.
QImage testPicture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(w / 8, h / 5, w / 3, h / 2);
    p.setBrush(QColor(100, 100, 100));
    p.drawEllipse(QPoint(w * 3 / 4, h * 3 / 4), w / 7, h / 7);
    p.setBrush(QColor(200, 200, 200)); // light: never marked in black and white
    p.drawRect(w * 5 / 8, h / 10, w / 4, h / 5);
    return img;
}

// Returns an empty path if saving fails. A picture saved under a name already used replaces the
// earlier file.
QString savePicture(const QImage &img, const QString &name)
{
    const QString path = TestEnvironment::root() + QLatin1Char('/') + name;
    if (!img.save(path))
        return QString();
    return path;
}

// Goes through a real file, as a user's picture would. Each record is read, changed and written
// back, so all other settings keep the shape's defaults.
std::unique_ptr<GraphicsImgShape> imageShape(const QImage &img, int mode, double dpi, const QString &name = "pic.png")
{
    auto shape = std::make_unique<GraphicsImgShape>(savePicture(img, name), true);
    s_imageParam ip = shape->getImgParam();
    ip.imgMode = mode;
    shape->setImgParam(ip);
    MARK_PARAM mp = shape->getBaseParam();
    mp.dpi = dpi;
    mp.powerMin = 50;
    mp.powerMax = 100;
    shape->setBaseParam(mp);
    // The position is the picture's centre, not its corner, which is why pixelMm subtracts half
    // the size.
    shape->setPos(GenFixtures::sceneAt(kPosMm, kPosMm));
    return shape;
}

// The scan direction lives in the first fill record: angle 90 gives rows and 0 columns, index 0
// runs one way and 1 alternates.
void setScan(GraphicsImgShape &shape, double angle, int index)
{
    fillParam f = shape.getFill();
    f.angle = angle;
    f.index = index;
    QList<fillParam> fills = shape.getFillParams();
    // Pads the list to three records, which also makes sure that fills[0] exists.
    while (fills.size() < 3)
        fills.append(fillParam::newShapeDefault());
    fills[0] = f;
    // Filling stays off; the record is here only for its angle and index.
    fills[0].enableFill = false;
    shape.setFillParams(fills);
}

// Result of one run: the raw words, the segment list that divides them, the same words decoded,
// and the generator's verdict with its error text.
struct ImageJob
{
    QList<quint64> words;
    QJsonArray segments;
    QList<Dec::Entry> entries;
    QString error;
    bool ok = true;
};

// The picture alone, as the mark job hands it over.
ImageJob generateImage(const GraphicsImgShape &shape, int threads = 0)
{
    ImageJob job;
    // A generator per call, so no state carries over between two runs that are compared.
    DataGeneration gen;
    gen.setMaxAreaMetric(100);
    gen.setImageThreads(threads);
    gen.loadCorrectionPair(shape.getBaseParam().light);
    // The generator reads a snapshot, so changes to the shape after this point do not affect the
    // job.
    ShapeSnapshot s = ShapeSnapshot::fromItem(&shape);
    // Half of the 65535 passed below, so the head starts in the middle of the field.
    QPointF head(32767.5, 32767.5);
    double time = 0;
    job.ok = gen.genImageData(s, job.words, job.segments, head, 65535, 100, true, false, false, time);
    job.error = gen.error();
    job.entries = Dec::decode(job.words);
    return job;
}

// Scene millimetres of picture pixel (x, y) of a shape at kPosMm.
QPointF pixelMm(double x, double y, int w, int h)
{
    // 50 pixels make a millimetre and y is not flipped. The halves are integer divisions: with w =
    // 11, pixel 10 lies at 500 + (10 - 5) / 50 = 500.1 mm.
    return QPointF(kPosMm + (x - w / 2) / 50.0, kPosMm + (y - h / 2) / 50.0);
}

// Tells whether any stroke passes within tolMm of the point. Strokes are in device units and are
// converted first, so the tolerance is a true distance in millimetres.
bool covered(const QList<Dec::Stroke> &strokes, const QPointF &mm, double tolMm)
{
    for (const Dec::Stroke &s : strokes) {
        const QPointF a = Dec::toMillimetres(s.from, GenFixtures::geometry());
        const QPointF b = Dec::toMillimetres(s.to, GenFixtures::geometry());
        const QLineF l(a, b);
        // Distance from the point to the segment.
        const QPointF d = b - a;
        const double len2 = d.x() * d.x() + d.y() * d.y();
        // Position of the nearest point along the stroke, as a fraction. A stroke of zero length
        // would divide by zero and is treated as its start point.
        double t = len2 > 0 ? ((mm.x() - a.x()) * d.x() + (mm.y() - a.y()) * d.y()) / len2 : 0;
        // Without the clamp the stroke would count as an endless line: from (0, 0) to (4, 0), the
        // point (6, 0) gives t = 1.5 and distance 0, while clamped to 1 it gives 2.
        t = qBound(0.0, t, 1.0);
        const QPointF q = a + t * d;
        if (QLineF(q, mm).length() <= tolMm)
            return true;
    }
    return false;
}

} // namespace

void TestImageJob::blackAndWhiteMarksMatchThresholdedPicture_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("index");
    QTest::newRow("rows one way") << 90.0 << 0;
    QTest::newRow("rows alternating") << 90.0 << 1;
    QTest::newRow("columns one way") << 0.0 << 0;
    QTest::newRow("columns alternating") << 0.0 << 1;
}

void TestImageJob::blackAndWhiteMarksMatchThresholdedPicture()
{
    QFETCH(double, angle);
    QFETCH(int, index);
    const QImage pic = testPicture(400, 400);
    // 25.4 mm / 254 dpi = 0.1 mm between lines, which is 5 pixels at 50 per millimetre.
    auto shape = imageShape(pic, 2, 254); // line step 5 pixels
    setScan(*shape, angle, index);
    const ImageJob job = generateImage(*shape);
    QVERIFY(job.ok);
    // The decoder answers with an empty string when it has no complaint about how the segments
    // cover the words.
    QCOMPARE(Dec::checkCoverage(job.segments, int(job.words.size())), QString());
    const QList<Dec::Stroke> strokes = Dec::strokes(job.entries);
    QVERIFY(!strokes.isEmpty());

    const QImage grey = pic.convertToFormat(QImage::Format_Grayscale8);
    int agree = 0, total = 0;
    // Samples at multiples of 5, in step with the scan lines; between two lines a dark pixel could
    // be uncovered for good reason.
    for (int y = 0; y < 400; y += 5) {
        for (int x = 0; x < 400; x += 5) {
            const bool dark = qGray(pic.pixel(x, y)) <= 128;
            // 0.02 mm is one pixel, well under the line step, so a neighbouring line cannot stand
            // in for a missing one.
            const bool marked = covered(strokes, pixelMm(x, y, 400, 400), 0.02);
            agree += dark == marked;
            ++total;
        }
    }
    // One percent may differ, which leaves room for samples on the edges of the areas. Of 80 * 80
    // = 6400 samples, 6336 must agree.
    QVERIFY2(agree >= total * 99 / 100, qPrintable(QStringLiteral("%1 of %2 agree").arg(agree).arg(total)));
}

void TestImageJob::bitmapInTurnedGroupIsMarkedWhereShown_data()
{
    QTest::addColumn<double>("angle");
    QTest::newRow("quarter turn") << 90.0;
    QTest::newRow("30 degrees") << 30.0;
}

void TestImageJob::bitmapInTurnedGroupIsMarkedWhereShown()
{
    // A bitmap in a turned group was marked unturned, cut by its turned frame.
    QFETCH(double, angle);
    const QImage pic = testPicture(400, 300);
    // Declared before the shape on purpose: the shape is destroyed first and leaves the group. The
    // other way round the group would delete its child and the unique_ptr would delete it again.
    QGraphicsItemGroup group;
    group.setPos(GenFixtures::sceneAt(kPosMm, kPosMm));
    group.setRotation(angle);
    auto shape = imageShape(pic, 2, 254);
    shape->setParentItem(&group);
    // Set after the parent, because the position is then relative to the group. At (0, 0) the
    // picture turns about its own centre, which stays at kPosMm.
    shape->setPos(0, 0);
    setScan(*shape, 90, 0);
    const ImageJob job = generateImage(*shape);
    QVERIFY(job.ok);
    const QList<Dec::Stroke> strokes = Dec::strokes(job.entries);
    QVERIFY(!strokes.isEmpty());
    const QTransform turn = QTransform().rotate(angle);
    int agree = 0, total = 0;
    // Inner pixels only: the scan lines of a turned picture cross its edges anywhere in a step.
    for (int y = 10; y < 290; y += 5) {
        for (int x = 10; x < 390; x += 5) {
            const bool dark = qGray(pic.pixel(x, y)) <= 128;
            // The pixel's offset from the centre is turned and then scaled. At 90 degrees pixel
            // (210, 150) has offset (10, 0), which turns to (0, 10) and is shown at (500, 500.2)
            // mm.
            const QPointF shown = turn.map(QPointF(x - 200, y - 150)) / 50.0 + QPointF(kPosMm, kPosMm);
            // Lines lie 0.1 mm apart, so a dark sample can be 0.05 mm from the nearest one; 0.07
            // covers that with a little to spare.
            agree += dark == covered(strokes, shown, 0.07);
            ++total;
        }
    }
    QVERIFY2(agree >= total * 97 / 100, qPrintable(QStringLiteral("%1 of %2 agree").arg(agree).arg(total)));
}

// The expected number of marks is counted from the shape's own dot rows, so this checks how dots
// become marks and not the dithering itself.
void TestImageJob::dotModeMarksOneRunPerDarkRunOfDots()
{
    const QImage pic = testPicture(300, 200);
    auto shape = imageShape(pic, 1, 254);
    setScan(*shape, 90, 0);
    shape->ImageProcess();
    const DotRows rows = shape->getData().first;
    QVERIFY(!rows.isEmpty());
    int darkRuns = 0;
    for (const DotRow &row : rows) {
        bool inRun = false;
        for (const auto &dot : row) {
            const bool dark = int(dot.second) <= 127;
            // Counts a run at its first dark dot only: dark, dark, light, dark makes 2. inRun
            // starts afresh for each row, so runs do not join across rows.
            darkRuns += dark && !inRun;
            inRun = dark;
        }
    }
    // Guards against passing on a picture that yields next to no runs.
    QVERIFY(darkRuns > 10);
    const ImageJob job = generateImage(*shape);
    QVERIFY(job.ok);
    QCOMPARE(Dec::ofKind(job.entries, Dec::Kind::Mark).size(), darkRuns);
}

void TestImageJob::cropCircleKeepsMarksInside()
{
    QImage black(200, 200, QImage::Format_RGB32);
    black.fill(Qt::black);
    auto shape = imageShape(black, 2, 254);
    QPainterPath circle;
    // The centre of the 200 by 200 picture, so the circle ends up centred on kPosMm.
    circle.addEllipse(QPointF(100, 100), 60, 60); // in the picture's pixels
    bool ok = false;
    // With false as the last argument the path is in pixels counted from the corner; the mask test
    // below passes true for a path around the picture's centre.
    QVERIFY(shape->cropImage(circle, ok, false));
    QVERIFY(ok);
    const ImageJob job = generateImage(*shape);
    QVERIFY(job.ok);
    const QList<Dec::Stroke> strokes = Dec::strokes(job.entries);
    QVERIFY(strokes.size() > 10);
    const QPointF centre(kPosMm, kPosMm);
    const double radiusMm = 60 / 50.0, stepMm = 5 / 50.0;
    double farthest = 0;
    for (const Dec::Stroke &s : strokes) {
        for (const QPointF &end : {s.from, s.to})
            farthest = qMax(farthest, QLineF(Dec::toMillimetres(end, GenFixtures::geometry()), centre).length());
    }
    // Marks may reach at most one line step beyond the radius: 1.2 + 0.1 = 1.3 mm.
    QVERIFY2(farthest <= radiusMm + stepMm, qPrintable(QString::number(farthest)));
    // The lower bound of 1.0 mm catches a crop that cuts away too much, which the upper bound
    // alone would let through.
    QVERIFY(farthest >= radiusMm - 2 * stepMm);
}

void TestImageJob::cropMaskAgreesWithPathContains()
{
    // Boundary points (vertices, edges, horizontal edges) follow QPainterPath::contains exactly.
    QImage black(40, 40, QImage::Format_RGB32);
    black.fill(Qt::black);
    auto shape = imageShape(black, 2, 1270); // every pixel is a sample
    QPolygonF poly;
    // Axis-parallel and 45-degree edges put many samples exactly on the outline.
    poly << QPointF(-10, -10) << QPointF(10, -10) << QPointF(10, 0) << QPointF(0, 10) << QPointF(-10, 10)
         << QPointF(-15, 0);
    QPainterPath crop;
    crop.addPolygon(poly);
    // Set the crop the way a loaded project does: in the picture's own frame.
    bool ok = false;
    shape->cropImage(crop, ok, true);
    const ImageJob job = generateImage(*shape);
    QVERIFY(job.ok);
    const QPainterPath path = shape->frameTransform().map(crop);
    // A mark word ends a run of marked samples, so its end must be inside; every inside sample is
    // covered by some mark.
    for (const Dec::Entry &m : Dec::ofKind(job.entries, Dec::Kind::Mark)) {
        const QPointF mm = Dec::toMillimetres(QPointF(m.x, m.y), GenFixtures::geometry());
        // Undoes pixelMm to get the offset from the centre in pixels. Rounding removes the small
        // error of the device grid, which could otherwise push a point on the outline to the wrong
        // side.
        const QPointF u(std::round((mm.x() - kPosMm) * 50), std::round((mm.y() - kPosMm) * 50));
        QVERIFY2(path.contains(u), qPrintable(QStringLiteral("(%1, %2)").arg(u.x()).arg(u.y())));
    }
    const QList<Dec::Stroke> strokes = Dec::strokes(job.entries);
    int mismatches = 0;
    int boundary = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const QPointF u(x - 20, y - 20);
            const bool in = path.contains(u);
            const QPointF e(0.01, 0.01);
            // A sample lies on the outline if a nudge of 0.01 along the diagonal, either way,
            // changes the answer of contains.
            boundary += in != path.contains(u + e) || in != path.contains(u - e);
            // The tolerance is a quarter of a pixel, so a mark on the neighbouring pixel does not
            // count. Samples outside the path are covered by the check of mark ends above.
            if (in && !covered(strokes, pixelMm(x, y, 40, 40), 0.005))
                ++mismatches;
        }
    }
    QVERIFY(boundary > 10); // the fixture does put samples on the outline
    QCOMPARE(mismatches, 0);
}

void TestImageJob::transparencyBlanksBelowHalfAlpha()
{
    QImage pic(100, 40, QImage::Format_ARGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x)
            pic.setPixel(x, y, qRgba(0, 0, 0, x < 50 ? 127 : 128));
    auto shape = imageShape(pic, 2, 1270);
    // The test rests on this being the default, since nothing here switches it on.
    QVERIFY(shape->getImgParam().bKeepTransparency);
    const ImageJob job = generateImage(*shape);
    QVERIFY(job.ok);
    const QList<Dec::Stroke> strokes = Dec::strokes(job.entries);
    QVERIFY(!strokes.isEmpty());
    for (const Dec::Stroke &s : strokes) {
        // Each row's mark runs from the jump at the last blank pixel (49) to the row's end.
        const double fromX = Dec::toMillimetres(s.from, GenFixtures::geometry()).x();
        QVERIFY2(fromX >= pixelMm(49, 0, 100, 40).x() - 0.005, qPrintable(QString::number(fromX)));
    }
    QVERIFY(!covered(strokes, pixelMm(20, 20, 100, 40), 0.005));
    QVERIFY(covered(strokes, pixelMm(80, 20, 100, 40), 0.005));
}

void TestImageJob::tilesGiveOneSegmentEach_data()
{
    QTest::addColumn<bool>("partition");
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("segments");
    // Tiles are counted per axis and rounded up: 250 / 100 gives 3 and 100 / 100 gives 1.
    QTest::newRow("250 x 100 at 100") << true << 100.0 << 3;
    QTest::newRow("no partition") << false << 100.0 << 1;
    QTest::newRow("size below 1 is one tile") << true << 0.0 << 1;
    // 250 / 60 gives 5 and 100 / 60 gives 2, so 10 tiles.
    QTest::newRow("size 60") << true << 60.0 << 10;
}

void TestImageJob::tilesGiveOneSegmentEach()
{
    QFETCH(bool, partition);
    QFETCH(double, size);
    QFETCH(int, segments);
    auto shape = imageShape(testPicture(250, 100), 0, 254);
    s_imageParam ip = shape->getImgParam();
    ip.bPartition = partition;
    ip.partitionSize = size;
    shape->setImgParam(ip);
    const ImageJob job = generateImage(*shape);
    QVERIFY(job.ok);
    QCOMPARE(job.segments.size(), segments);
    QCOMPARE(Dec::checkCoverage(job.segments, int(job.words.size())), QString());
}

void TestImageJob::powerFieldCarriesPrescaledDuty()
{
    QImage black(20, 5, QImage::Format_RGB32);
    black.fill(Qt::black);
    auto shape = imageShape(black, 2, 1270);
    MARK_PARAM mp = shape->getBaseParam();
    mp.light = 0;
    mp.freq = 20; // period 5000, shifted by 3 to 625
    mp.powerMin = 50;
    shape->setBaseParam(mp);
    const ImageJob job = generateImage(*shape);
    const QList<Dec::Entry> marks = Dec::ofKind(job.entries, Dec::Kind::Mark);
    // At 1270 dpi the line step is one pixel, so the 5 black rows give one mark each.
    QCOMPARE(marks.size(), 5);
    for (const Dec::Entry &m : marks)
        QCOMPARE(m.power, (3 << 10) | (50 * 625 / 100));
}

void TestImageJob::lastDarkPixelOfLineIsMarked()
{
    // The dark run that began at a line's last sample was dropped, losing that pixel.
    QImage pic(11, 1, QImage::Format_RGB32);
    pic.fill(Qt::white);
    pic.setPixel(10, 0, qRgb(0, 0, 0));
    auto shape = imageShape(pic, 2, 254); // samples at 0, 5, 10
    setScan(*shape, 90, 0);
    const ImageJob job = generateImage(*shape);
    const QList<Dec::Entry> marks = Dec::ofKind(job.entries, Dec::Kind::Mark);
    // Only the sample at 10 is dark, so the job has a single run that starts and ends on the last
    // sample.
    QCOMPARE(marks.size(), 1);
    const QPointF end = Dec::toMillimetres(QPointF(marks.first().x, marks.first().y), GenFixtures::geometry());
    QVERIFY(std::fabs(end.x() - pixelMm(10, 0, 11, 1).x()) < 0.005);
}

// Runs the whole job path through genLaserDate; the refusal must give no words and name the field
// in its message.
void TestImageJob::zeroResolutionRefusesJob()
{
    auto shape = imageShape(testPicture(50, 50), 2, 0);
    DataGeneration gen;
    QJsonArray segments;
    const QList<quint64> words = gen.genLaserDate({shape.get()}, segments, 1);
    QVERIFY(words.isEmpty());
    QVERIFY2(gen.error().contains(QLatin1String("(DPI)")), qPrintable(gen.error()));
}

void TestImageJob::dotGridIsBoundedBeforeItIsBuilt_data()
{
    QTest::addColumn<double>("sizeMm");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QString>("refusal"); // empty: the job is made
    const QString tooLarge = QStringLiteral("MB");
    // 1000 x 1000 pixels: over 20 mm at 15000 dpi the grid (11811 x 11811 dots) lay within a byte a
    // dot of the decode limit and took gigabytes; over 100 mm, or at 100000 dpi, none was made and
    // the job came out empty, as at 1 dpi, where the grid has no dot at all.
    QTest::newRow("100 mm at 15000 dpi") << 100.0 << 15000.0 << tooLarge;
    QTest::newRow("100 mm at 100000 dpi") << 100.0 << 100000.0 << tooLarge;
    QTest::newRow("20 mm at 15000 dpi") << 20.0 << 15000.0 << tooLarge;
    // At 1 dpi the dots are 25.4 mm apart, more than the 20 mm side, so the grid would be empty.
    QTest::newRow("20 mm at 1 dpi: no dot") << 20.0 << 1.0 << QStringLiteral("1 DPI");
    QTest::newRow("20 mm at 254 dpi") << 20.0 << 254.0 << QString();
}

void TestImageJob::dotGridIsBoundedBeforeItIsBuilt()
{
    QFETCH(double, sizeMm);
    QFETCH(double, dpi);
    QFETCH(QString, refusal);
    auto shape = imageShape(testPicture(1000, 1000), 1, dpi);
    // The size is given in millimetres but the shape takes scene units. The picture keeps its 1000
    // by 1000 pixels, so only size and resolution decide the grid.
    const double side = CommonApi::metricToDraw(sizeMm);
    shape->setWidthHeght(side, side);
    shape->setPos(GenFixtures::sceneAt(kPosMm, kPosMm));
    DataGeneration gen;
    gen.setMaxAreaMetric(300);
    QJsonArray segments;
    const QList<quint64> words = gen.genLaserDate({shape.get()}, segments, 1);
    // The row that is accepted must really produce marks; an empty job without an error would be
    // no success.
    if (refusal.isEmpty()) {
        QVERIFY2(!Dec::ofKind(Dec::decode(words), Dec::Kind::Mark).isEmpty(), qPrintable(gen.error()));
        return;
    }
    QVERIFY(words.isEmpty());
    // The refusal names the shape, the field and its value, and what the grid would take.
    QVERIFY2(gen.error().contains(JobGate::shapeName(-1, ShapeSnapshot::fromItem(shape.get()))), qPrintable(gen.error()));
    QVERIFY2(gen.error().contains(QLatin1String("DPI")), qPrintable(gen.error()));
    // QString::number writes six significant digits, so 100000 appears in full; a value of 1000000
    // would be looked for as 1e+06.
    QVERIFY2(gen.error().contains(QString::number(dpi)), qPrintable(gen.error()));
    QVERIFY2(gen.error().contains(refusal), qPrintable(gen.error()));
}

void TestImageJob::markJobCarriesImageAfterItsParameters()
{
    auto shape = imageShape(testPicture(100, 60), 2, 254);
    // 5 mm wide around (520, 520), so its left edge runs through (517.5, 520), the point looked up
    // at the end.
    auto square = GenFixtures::pathShape(GenFixtures::squarePath(5));
    square->setPos(GenFixtures::sceneAt(520, 520));
    DataGeneration gen;
    gen.setMaxAreaMetric(100);
    QJsonArray segments;
    const QList<quint64> words = gen.genLaserDate({shape.get(), square.get()}, segments, 1);
    QVERIFY2(!words.isEmpty(), qPrintable(gen.error()));
    QCOMPARE(Dec::checkCoverage(segments, int(words.size())), QString());
    const QList<Dec::Entry> entries = Dec::decode(words);
    // The picture's words follow its parameter block, which ends with the corner delay twice.
    int firstMark = -1;
    // Finds the first mark; everything before it is the preamble in which the corner delays are
    // counted.
    for (const Dec::Entry &e : entries) {
        if (e.kind == Dec::Kind::Mark) {
            firstMark = e.index;
            break;
        }
    }
    QVERIFY(firstMark > 3);
    int corners = 0;
    for (int i = 0; i < firstMark; ++i)
        corners += entries.at(i).kind == Dec::Kind::CornerDelay;
    QCOMPARE(corners, 2);
    // The picture marks its dark areas, the square after it its outline: both reach the words.
    const QList<Dec::Stroke> strokes = Dec::strokes(entries);
    // Pixel (40, 30) of the 100 by 60 picture lies in the dark rectangle, which spans x 12 to 45
    // and y 12 to 42.
    QVERIFY(covered(strokes, pixelMm(40, 30, 100, 60), 0.02));
    QVERIFY(covered(strokes, QPointF(517.5, 520), 0.02));
    QCOMPARE(entries.last().kind, Dec::Kind::End);
}

namespace {

// Vertical bands of equal width from black on the left to white on the right. With w = 256 and 4
// levels the bands are 64 wide with grey 0, 85, 170 and 255.
QImage gradient(int w, int h, int levels)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // One level gives a flat 128, which also avoids dividing by levels - 1 = 0.
            const int g = levels <= 1 ? 128 : (x * levels / w) * 255 / (levels - 1);
            img.setPixel(x, y, qRgb(g, g, g));
        }
    return img;
}

// Starts from imageShape in mode 0 and turns on layering. times is the number of passes per layer,
// and the layers turn by 30 degrees unless a test resets stepAngle.
std::unique_ptr<GraphicsImgShape> reliefShape(const QImage &img, int layers, int stepDeep, int times)
{
    auto shape = imageShape(img, 0, 254, QStringLiteral("relief.png"));
    s_imageParam ip = shape->getImgParam();
    ip.bLamination = true;
    ip.laminationSize = layers;
    ip.stepDeep = stepDeep;
    ip.laminationTimes = times;
    ip.stepAngle = 30;
    shape->setImgParam(ip);
    return shape;
}

} // namespace

void TestImageJob::reliefReturnMoveSumsLayerSteps()
{
    auto shape = reliefShape(gradient(256, 40, 256), 16, 100, 2);
    const ImageJob job = generateImage(*shape);
    QVERIFY(job.ok);
    const QList<Dec::Entry> z = Dec::ofKind(job.entries, Dec::Kind::ZStep);
    QVERIFY(!z.isEmpty());
    // The low 32 bits carry the pulses. 15 steps * 100 * 2 passes = 3000, so the axis comes back
    // by exactly what it went down.
    QCOMPARE(z.last().payload & 0xFFFFFFFFu, quint64(3000));
    // Fifteen steps between the sixteen layers, each pass of a layer repeated: thirty down steps.
    QCOMPARE(z.size() - 1, 30);
    // The same word that makes up the whole job in reliefOfOneGreyLevelIsOneJump.
    QCOMPARE(job.words.at(job.words.size() - 2), quint64(0x0800003FFF807FFFULL));
}

void TestImageJob::reliefZMovesStayWithinTheAxis_data()
{
    QTest::addColumn<int>("stepDeep");
    QTest::addColumn<int>("times");
    QTest::addColumn<double>("maxMm"); // "$M211"; 0: the board gives no travel
    QTest::addColumn<bool>("accepted");
    // 16 layers: 15 steps down per pass; 5 mm lead at 3200 pulses, so 10 mm is 6400 pulses.
    QTest::newRow("within the travel") << 400 << 1 << 10.0 << true;
    // 1,500,000 pulses pass because no travel is known and the sum still fits in 31 bits.
    QTest::newRow("travel unknown") << 100000 << 1 << 0.0 << true;
    QTest::newRow("negative step") << -640 << 1 << 0.0 << false;
    QTest::newRow("negative step, travel known") << -640 << 1 << 10.0 << false;
    // 15 * 500 = 7500 pulses, more than 6400.
    QTest::newRow("beyond the travel") << 500 << 1 << 10.0 << false;
    // The step of the first row fits for one pass, but two passes add up to 12000, so the check
    // has to include the repeats.
    QTest::newRow("passes beyond the travel") << 400 << 2 << 10.0 << false;
    // 214748364 * 15 is about 3.2 billion, past the 2147483647 that fit below the direction bit.
    QTest::newRow("return past 31 bits") << 0x7FFFFFFF / 10 << 1 << 0.0 << false;
    QTest::newRow("negative passes") << 400 << -3 << 10.0 << false;
}

// A step depth of -1 mm went out as a step of 0xFFFFFD80 per layer and a return of two billion
// pulses; the record can come from a project file whatever the page allows.
void TestImageJob::reliefZMovesStayWithinTheAxis()
{
    QFETCH(int, stepDeep);
    QFETCH(int, times);
    QFETCH(double, maxMm);
    QFETCH(bool, accepted);
    // A reference to the global parameters, so the changes last until init resets the device for
    // the next row.
    auto &p = CommonApi::GlobaDevParam;
    p["$M201"] = 5.0;
    p["$M207"] = 3200.0;
    p["$M210"] = 0.0;
    p["$M211"] = maxMm;
    auto shape = reliefShape(gradient(256, 40, 256), 16, stepDeep, times);
    const ImageJob job = generateImage(*shape);
    QCOMPARE(job.ok, accepted);
    if (!accepted) {
        // A refusal must not leave a partial job behind, and it must say why.
        QVERIFY(job.words.isEmpty());
        QVERIFY(!job.error.isEmpty());
        return;
    }
    const QList<Dec::Entry> z = Dec::ofKind(job.entries, Dec::Kind::ZStep);
    QCOMPARE(z.size(), 15 * times + 1);
    for (qsizetype i = 0; i + 1 < z.size(); ++i)
        QCOMPARE(z.at(i).payload & 0xFFFFFFFFu, quint64(stepDeep) | 0x80000000u);
    // The return move has the direction bit clear and the sum of all steps down: 15 * 400 * 1 =
    // 6000 in the first row.
    QCOMPARE(z.last().payload & 0xFFFFFFFFu, quint64(stepDeep) * 15 * quint64(times));
}

void TestImageJob::reliefOfOneGreyLevelIsOneJump()
{
    auto shape = reliefShape(gradient(60, 60, 1), 16, 100, 1);
    const ImageJob job = generateImage(*shape);
    QVERIFY(job.ok);
    // With a single grey level there is nothing to cut in layers, so the job shrinks to one word
    // and contains neither marks nor Z steps.
    QCOMPARE(job.words, (QList<quint64>{0x0800003FFF807FFFULL}));
    QCOMPARE(job.segments.size(), 1);
    // The length counts bytes: one 64-bit word is 8.
    QCOMPARE(job.segments.at(0).toObject().value(QStringLiteral("len")).toInteger(), 8);
}

void TestImageJob::reliefIsTheSameWithAnyThreadCount()
{
    auto shape = reliefShape(testPicture(160, 120), 64, 50, 1);
    const ImageJob one = generateImage(*shape, 1);
    const ImageJob eight = generateImage(*shape, 8);
    // Two empty jobs would be equal as well, so the comparison needs a job of some size.
    QVERIFY(one.words.size() > 100);
    // Compared word for word, so the order of layers must not depend on which thread finishes
    // first.
    QCOMPARE(one.words, eight.words);
}

void TestImageJob::reliefLayersLieInsideTheirThreshold()
{
    const QImage pic = testPicture(160, 120);
    auto shape = reliefShape(pic, 4, 1, 1); // a Z step opens every layer after the first
    s_imageParam ip = shape->getImgParam();
    // No turning between layers keeps the scan lines along the picture's axes.
    ip.stepAngle = 0;
    shape->setImgParam(ip);
    const ImageJob job = generateImage(*shape);
    QVERIFY(job.ok);
    // Built straight from the source picture, so the expected masks do not depend on the shape's
    // own processing.
    cv::Mat grey(pic.height(), pic.width(), CV_8UC1);
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            grey.at<uchar>(y, x) = uchar(qGray(pic.pixel(x, y)));
    // Grey levels up to 255 in 4 layers: interval 64, layer K marks grey <= 255 - (1 + 64 K).
    QList<QList<Dec::Entry>> layers{{}};
    for (const Dec::Entry &e : job.entries) {
        // Only steps down open a layer. The return move at the end has bit 31 clear and stays in
        // the last one, so three steps make four layers.
        if (e.kind == Dec::Kind::ZStep && (e.payload & 0x80000000u))
            layers.append(QList<Dec::Entry>());
        layers.last().append(e);
    }
    QCOMPARE(layers.size(), 4);
    for (int K = 0; K < layers.size(); ++K) {
        cv::Mat mask;
        // The limits for K = 0 to 3 are 254, 190, 126 and 62. Grey 200 is thus expected in the
        // first layer only, 100 in the first three and 40 in all four, while white is in none.
        cv::threshold(grey, mask, 255 - (1 + 64 * K), 255, cv::THRESH_BINARY_INV);
        const QList<Dec::Stroke> strokes = Dec::strokes(layers.at(K));
        // A layer may be without strokes only if its mask is empty too.
        QVERIFY(!strokes.isEmpty() || cv::countNonZero(mask) == 0);
        for (const Dec::Stroke &s : strokes) {
            // The middle of a stroke is tested because its ends can lie on the edge of the area.
            const QPointF mid = Dec::toMillimetres((s.from + s.to) / 2, GenFixtures::geometry());
            const int x = int(std::lround((mid.x() - kPosMm) * 50 + pic.width() / 2));
            const int y = int(std::lround((mid.y() - kPosMm) * 50 + pic.height() / 2));
            bool inside = false;
            // Accepts a hit in the 3 by 3 pixels around the point, since rounding can shift it by
            // one pixel.
            for (int dy = -1; dy <= 1 && !inside; ++dy)
                for (int dx = -1; dx <= 1 && !inside; ++dx) {
                    // Clamped so that strokes along the border do not read outside the mask.
                    const int xx = qBound(0, x + dx, pic.width() - 1), yy = qBound(0, y + dy, pic.height() - 1);
                    inside = mask.at<uchar>(yy, xx) != 0;
                }
            QVERIFY2(inside, qPrintable(QStringLiteral("layer %1 (%2, %3)").arg(K).arg(x).arg(y)));
        }
    }
}

VARNEX_TEST_MAIN(TestImageJob)
#include "tst_imagejob.moc"
