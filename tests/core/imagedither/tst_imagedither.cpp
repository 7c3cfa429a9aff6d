/*
 * Checks the dithering routines, the Dither engine and the dot-grid builder in two ways: against
 * pictures computed by a Python reference script, and against small results worked out by hand.
 * Before the tests run, the seeded sample pictures are written to a temporary directory and the
 * script is run once over all of them, leaving its result files beside them. The reference tests
 * then rebuild a sample from its seed, dither it in place, flatten it to a plain byte vector and
 * compare it with the matching file. Picture, routine and settings are encoded in the file names,
 * so the names built here and those written by the script have to agree.
 */
#include "TestEnvironment.h"

#include "image/Dither.h"
#include "image/QImageAPI.h"

#include <QtTest>

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

namespace {

// Random grey pictures whose widths are not multiples of 4.
const struct
{
    // Serves as lookup key for sample(), as base of the file names and as part of the row names,
    // so each stem has to be unique.
    const char *stem;
    int width;
    int height;
    // A fixed seed lets the picture be generated again wherever it is needed, identical to the one
    // given to the script.
    quint32 seed;
} kSamples[] = {{"wide37x23", 37, 23, 7}, {"narrow5x9", 5, 9, 11}, {"tall3x17", 3, 17, 23}};

// Values are drawn row by row from the seeded generator, so changing the loop order would change
// the pictures. QImage pads scan lines to 4 bytes (37 pixels take 40), hence the access through
// scanLine() instead of one running index.
QImage randomGrey(int w, int h, quint32 seed)
{
    QRandomGenerator rng(seed);
    QImage image(w, h, QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.scanLine(y)[x] = uchar(rng.bounded(256));
    return image;
}

// Writes a binary PGM and expects Format_Grayscale8, one byte per pixel. A false return means that
// the file could not be opened.
bool writePgm(const QString &path, const QImage &grey)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QStringLiteral("P5\n%1 %2\n255\n").arg(grey.width()).arg(grey.height()).toLatin1());
    // Just width() bytes per row go out, because PGM has no row padding; writing whole scan lines
    // of the 37-pixel picture would add 3 stray bytes to each row.
    for (int y = 0; y < grey.height(); ++y)
        f.write(reinterpret_cast<const char *>(grey.constScanLine(y)), grey.width());
    return true;
}

// Plane of grey bytes of an 8-bit grey image, or of the grey levels of an opaque grey 32-bit one.
std::vector<uchar> bytesOf(const QImage &image)
{
    // For other formats the red channel stands for the grey level, which holds as long as red,
    // green and blue are equal. Padding is left out, so pixel (x, y) sits at y × width + x. A null
    // image gives an empty vector.
    std::vector<uchar> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.push_back(image.format() == QImage::Format_Grayscale8 ? image.constScanLine(y)[x]
                                                                      : uchar(qRed(image.pixel(x, y))));
    return out;
}

// An empty string means equal. Otherwise the first differing index is turned back into
// coordinates: with width 37, index 40 is pixel (3, 1).
QString firstDifference(const std::vector<uchar> &got, const std::vector<uchar> &want, int width)
{
    // Comparing sizes first keeps the loop inside both vectors. It also catches a reference file
    // that did not load: its empty vector is reported as "size 851 vs 0" for the 37 × 23 sample.
    if (got.size() != want.size())
        return QStringLiteral("size %1 vs %2").arg(got.size()).arg(want.size());
    for (size_t i = 0; i < got.size(); ++i)
        if (got[i] != want[i])
            return QStringLiteral("pixel (%1, %2): %3, reference %4")
                .arg(int(i) % width)
                .arg(int(i) / width)
                .arg(got[i])
                .arg(want[i]);
    return QString();
}

// Tries the system interpreter first, then whatever python3 the PATH offers, and returns the first
// that can import numpy. An empty string means that neither could.
QString pythonWithNumpy()
{
    for (const QString &candidate : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess p;
        p.start(candidate, {QStringLiteral("-c"), QStringLiteral("import numpy")});
        // An interpreter that cannot be started makes waitForFinished() return false. The exit
        // status is tested before the exit code because the code means something only after a
        // normal exit.
        if (p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            return candidate;
    }
    return QString();
}

// One dot and a pitch that no grid in these tests produces. A test that passes this in can tell
// whether the call replaced, cleared or kept the caller's data.
DotData sentinelDots()
{
    DotRows rows{DotRow{{QPointF(1, 2), 255.0f}}};
    return DotData(rows, DotPitch(3.0f, 4.0f));
}

} // namespace

// Qt Test runs the private slots in order of declaration, with initTestCase() first; a slot whose
// name ends in _data supplies the rows for the slot without that ending.
class TestImageDither : public QObject
{
    Q_OBJECT

private:
    // Holds the sample pictures and the script's results; QTemporaryDir deletes the directory when
    // the test object is destroyed.
    QTemporaryDir m_dir;
    bool m_haveReference = false;

    // Rebuilds the picture from its seed, so each call returns pixels that share no memory with an
    // earlier result. An unknown stem gives a null image.
    QImage sample(const QString &stem) const
    {
        for (const auto &s : kSamples)
            if (stem == QLatin1String(s.stem))
                return randomGrey(s.width, s.height, s.seed);
        return QImage();
    }

    // Loads the file <stem>.<name>.pgm, for example wide37x23.floyd.128.pgm. A file that is
    // missing or unreadable yields an empty vector, which firstDifference() reports as a size
    // mismatch.
    std::vector<uchar> reference(const QString &stem, const QString &name) const
    {
        QImage ref(m_dir.filePath(stem + QLatin1Char('.') + name + QStringLiteral(".pgm")));
        return bytesOf(ref.convertToFormat(QImage::Format_Grayscale8));
    }

private slots:
    // When this slot skips or fails, Qt Test runs none of the other slots, including those with
    // hand-computed values that read no reference file.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString python = pythonWithNumpy();
        if (python.isEmpty())
            QSKIP("python3 with numpy is needed for the reference (scripts/install-deps)");
        // The script receives the output directory first and then every sample path, so a single
        // run produces all references.
        QStringList args{TestEnvironment::sourcePath(QStringLiteral("core/imagedither/dither_reference.py")),
                         m_dir.path()};
        for (const auto &s : kSamples) {
            const QString path = m_dir.filePath(QLatin1String(s.stem) + QStringLiteral(".pgm"));
            QVERIFY(writePgm(path, randomGrey(s.width, s.height, s.seed)));
            args << path;
        }
        QProcess p;
        p.start(python, args);
        // The references are complete only once the process has ended, hence the wait of up to two
        // minutes. On a non-zero exit code the script's error output becomes the failure message.
        QVERIFY(p.waitForFinished(120000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        m_haveReference = true;
    }

    // Column names and types must match the QFETCH lines of the test. The loops give 3 samples × 4
    // routines × 2 thresholds × 2 formats = 48 rows.
    void errorDiffusionMatchesReference_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("routine");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("asRgb32");
        for (const auto &s : kSamples)
            for (const char *routine : {"floyd", "atkinson", "stucki", "jarvis"})
                for (int threshold : {128, 230})
                    for (bool rgb : {false, true})
                        QTest::addRow("%s %s %d %s", s.stem, routine, threshold, rgb ? "rgb32" : "grey8")
                            << QString::fromLatin1(s.stem) << QString::fromLatin1(routine) << threshold << rgb;
    }

    // The grey and the RGB32 row of a case are compared with the same reference file, so both
    // formats have to give identical levels.
    void errorDiffusionMatchesReference()
    {
        QFETCH(QString, stem);
        QFETCH(QString, routine);
        QFETCH(int, threshold);
        QFETCH(bool, asRgb32);
        QImage image = sample(stem);
        if (asRgb32)
            image = image.convertToFormat(QImage::Format_RGB32);
        // QImage copies share their pixels until one is written to. This copy therefore shows
        // whether the routine detaches before writing; it is compared at the end with a picture
        // freshly built from the seed, not with the shared data.
        const QImage before = image;
        const QImage::Format format = image.format();
        if (routine == QLatin1String("floyd"))
            floydSteinbergDithering(image, threshold);
        else if (routine == QLatin1String("atkinson"))
            QImageAPI::atkinsonDithering(image, threshold);
        else if (routine == QLatin1String("stucki"))
            stuckiDithering(image, threshold);
        else
            QImageAPI::jarvisDithering(image, threshold);
        QCOMPARE(image.format(), format);
        const QString diff = firstDifference(bytesOf(image),
                                             reference(stem, routine + QLatin1Char('.') + QString::number(threshold)),
                                             image.width());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        // A copy handed in beforehand keeps its pixels.
        QCOMPARE(before, asRgb32 ? sample(stem).convertToFormat(QImage::Format_RGB32) : sample(stem));
    }

    // Colour pixels are diffused on their HSV value, the largest channel.
    void colourPixelsAreDiffusedOnTheirValue()
    {
        // The same floats of chance feed two pictures: a colour one and a grey one holding max(r,
        // g, b) of each pixel. A pixel (10, 200, 30) is stored as 200 in the grey one, and both
        // must dither to the same result.
        QRandomGenerator rng(99);
        QImage colour(29, 13, QImage::Format_ARGB32);
        QImage value(29, 13, QImage::Format_Grayscale8);
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 29; ++x) {
                const int r = rng.bounded(256), g = rng.bounded(256), b = rng.bounded(256);
                colour.setPixel(x, y, qRgba(r, g, b, rng.bounded(256)));
                value.scanLine(y)[x] = uchar(std::max({r, g, b}));
            }
        QImage a = colour, b = value;
        floydSteinbergDithering(a, 128);
        floydSteinbergDithering(b, 128);
        QCOMPARE(bytesOf(a), bytesOf(b));
        // The input alpha was random, so 255 in every pixel has to come from the routine itself.
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 29; ++x)
                QCOMPARE(qAlpha(a.pixel(x, y)), 255);
    }

    // Ordered dithering takes no threshold; its reference files carry the fixed name ordered.0.
    void orderedDitheringMatchesReference()
    {
        for (const auto &s : kSamples) {
            QImage image = sample(QLatin1String(s.stem));
            orderedDithering(image);
            const QString diff = firstDifference(bytesOf(image), reference(QLatin1String(s.stem), QStringLiteral("ordered.0")),
                                                 image.width());
            QVERIFY2(diff.isEmpty(), qPrintable(QLatin1String(s.stem) + QStringLiteral(": ") + diff));
        }
        // Even full white is not all white afterwards: the pattern repeats every 4 pixels and has
        // one black cell, so (0, 3), (4, 3), (0, 7) and (4, 7) turn black in this 8 × 8 picture.
        QImage white(8, 8, QImage::Format_Grayscale8);
        white.fill(255);
        orderedDithering(white);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                QCOMPARE(int(white.constScanLine(y)[x]), (x % 4 == 0 && y % 4 == 3) ? 0 : 255);
    }

    // Covers kernels 0 to 8 and 1 to 7 bits, the neighbours of which (0 bits, 8 bits, kernel 9)
    // are refused in engineRefusesWithoutTouchingTheBuffer(). With 3 samples and both polarities
    // this makes 378 rows.
    void engineDiffusionMatchesReference_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<int>("kernel");
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("invert");
        for (const auto &s : kSamples)
            for (int k = 0; k < 9; ++k)
                for (int bits = 1; bits <= 7; ++bits)
                    for (bool invert : {false, true})
                        QTest::addRow("%s k%d b%d%s", s.stem, k, bits, invert ? " inverted" : "")
                            << QString::fromLatin1(s.stem) << k << bits << invert;
    }

    void engineDiffusionMatchesReference()
    {
        QFETCH(QString, stem);
        QFETCH(int, kernel);
        QFETCH(int, bits);
        QFETCH(bool, invert);
        const QImage image = sample(stem);
        // The engine works in place on a packed buffer of width × height bytes, unlike the QImage
        // routines, which deal with padded scan lines.
        std::vector<uchar> buffer = bytesOf(image);
        Dither engine(uint16_t(image.width()), uint16_t(image.height()), invert);
        QCOMPARE(int(engine._GPEDDither(buffer.data(), uint8_t(bits), uint8_t(kernel))), 0);
        // Kernel 3 with 2 bits is looked up as gped3.2, and as gped3.2i when inverted.
        const QString name = QStringLiteral("gped%1.%2%3").arg(kernel).arg(bits).arg(invert ? QStringLiteral("i") : QString());
        const QString diff = firstDifference(buffer, reference(stem, name), image.width());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void engineFastDiffusionMatchesReference()
    {
        for (const auto &s : kSamples)
            for (bool invert : {false, true}) {
                const QImage image = sample(QLatin1String(s.stem));
                std::vector<uchar> buffer = bytesOf(image);
                Dither engine(uint16_t(image.width()), uint16_t(image.height()), invert);
                engine.fastEDDither(buffer.data());
                const QString diff = firstDifference(
                    buffer, reference(QLatin1String(s.stem), invert ? QStringLiteral("fasted.0i") : QStringLiteral("fasted.0")),
                    image.width());
                QVERIFY2(diff.isEmpty(), qPrintable(QLatin1String(s.stem) + QStringLiteral(": ") + diff));
            }
    }

    // Hand-computed shares on tiny pictures: where the error goes and how it is rounded.
    void sharesLandWhereTheKernelSays_data()
    {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("grey");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<int>("expected");
        // Floyd-Steinberg: one column sends 5/16 down (100 × 5 / 16 = 31.25 → 31; 131 is white).
        QTest::newRow("floyd column down") << "floyd" << 128 << QSize(1, 2) << 100 << QPoint(0, 1) << 255;
        // One row: 7/16 right only; 7 × 8 / 16 = 3.5 rounds to 4, so 8 + 4 reaches the threshold 12.
        QTest::newRow("floyd half rounds away") << "floyd" << 12 << QSize(2, 1) << 8 << QPoint(1, 0) << 255;
        // Threshold 230: a uniform 229 starts black and hands its 229 on.
        QTest::newRow("threshold 230 first black") << "floyd" << 230 << QSize(3, 1) << 229 << QPoint(0, 0) << 0;
        // The first pixel is black with error 229, of which 229 × 7 ÷ 16 = 100.19 → 100 goes
        // right; 229 + 100 = 329 reaches 230.
        QTest::newRow("threshold 230 second white") << "floyd" << 230 << QSize(3, 1) << 229 << QPoint(1, 0) << 255;
        // Pure black and pure white leave no error, so these rows look at a corner and an inner
        // pixel, where a stray share would show.
        QTest::newRow("black stays black") << "jarvis" << 128 << QSize(7, 5) << 0 << QPoint(6, 4) << 0;
        QTest::newRow("white stays white") << "stucki" << 128 << QSize(7, 5) << 255 << QPoint(3, 2) << 255;
    }

    void sharesLandWhereTheKernelSays()
    {
        QFETCH(QString, routine);
        QFETCH(int, threshold);
        QFETCH(QSize, size);
        QFETCH(int, grey);
        QFETCH(QPoint, probe);
        QFETCH(int, expected);
        QImage image(size, QImage::Format_Grayscale8);
        // The whole picture has one grey level, so whatever differs at the probe comes from
        // diffused error.
        image.fill(uint(grey));
        if (routine == QLatin1String("floyd"))
            floydSteinbergDithering(image, threshold);
        else if (routine == QLatin1String("stucki"))
            stuckiDithering(image, threshold);
        else
            QImageAPI::jarvisDithering(image, threshold);
        QCOMPARE(int(image.constScanLine(probe.y())[probe.x()]), expected);
    }

    // Atkinson's one share: error × 0.125 + 0.5 truncated, so -4 gives 0 and -12 gives -1.
    void atkinsonShareRoundsNegativeErrorsTowardZero()
    {
        // 132 → white, error -123: share int(-15.375 + 0.5) = -14; a 142 right of it becomes 128.
        QImage image(2, 1, QImage::Format_Grayscale8);
        image.scanLine(0)[0] = 132;
        image.scanLine(0)[1] = 142;
        QImageAPI::atkinsonDithering(image, 129);
        QCOMPARE(int(image.constScanLine(0)[1]), 0); // 142 - 14 = 128 < 129
        // The previous call overwrote both pixels, so they are set again. The two cases together
        // pin the share to -14: with -13 the 142 would reach 129 and turn white, with -15 the 143
        // would fall to 128 and turn black.
        image.scanLine(0)[0] = 132;
        image.scanLine(0)[1] = 143;
        QImageAPI::atkinsonDithering(image, 129);
        QCOMPARE(int(image.constScanLine(0)[1]), 255); // 143 - 14 = 129
    }

    // The expected grids equal size × dpi ÷ 1270 with the fraction dropped: 100 × 1000 ÷ 1270 =
    // 78.7 → 78. The pitch is the picture size divided by that whole number, 100 ÷ 78, so the dots
    // still span the full picture.
    void dotGridMatchesResolution_data()
    {
        QTest::addColumn<QSize>("job");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("grid");
        QTest::addColumn<float>("pitchX");
        QTest::addColumn<float>("pitchY");
        QTest::newRow("254 dpi") << QSize(1270, 635) << 254 << 3 << QSize(254, 127) << 5.0f << 5.0f;
        QTest::newRow("1000 dpi") << QSize(100, 100) << 1000 << 1 << QSize(78, 78) << float(100.0f / 78.0f)
                                  << float(100.0f / 78.0f);
        QTest::newRow("mode 7 undithered") << QSize(1270, 635) << 254 << 7 << QSize(254, 127) << 5.0f << 5.0f;
        QTest::newRow("mode -1 undithered") << QSize(127, 254) << 100 << -1 << QSize(10, 20) << 12.7f << 12.7f;
    }

    void dotGridMatchesResolution()
    {
        QFETCH(QSize, job);
        QFETCH(int, dpi);
        QFETCH(int, mode);
        QFETCH(QSize, grid);
        QFETCH(float, pitchX);
        QFETCH(float, pitchY);
        QImage image(job, QImage::Format_ARGB32);
        image.fill(QColor(90, 90, 90));
        // Starting from a filled structure proves that old dots are replaced rather than appended
        // to.
        DotData data = sentinelDots();
        const QImage returned = QImageAPI::createMosaicDPI(image, dpi, mode, false, data, 128);
        // The picture comes back unchanged in these modes; the result is delivered through data.
        QCOMPARE(returned, image);
        // Dots are stored by row and then by column, so the outer size is the grid height. Both
        // sizes are checked before the loop below indexes into them.
        QCOMPARE(data.first.size(), grid.height());
        for (const DotRow &row : data.first)
            QCOMPARE(row.size(), grid.width());
        QCOMPARE(data.second.first, pitchX);
        QCOMPARE(data.second.second, pitchY);
        for (int k = 0; k < grid.height(); k += 7)
            for (int j = 0; j < grid.width(); j += 5) {
                // Positions are floats: equal to a float's precision, whichever way the compiler rounds.
                const QPointF p = data.first[k][j].first;
                const QPointF want(float(j * double(pitchX)), float(k * double(pitchY)));
                QVERIFY2(qAbs(p.x() - want.x()) <= 1e-6 * qMax(1.0, want.x())
                             && qAbs(p.y() - want.y()) <= 1e-6 * qMax(1.0, want.y()),
                         qPrintable(QStringLiteral("dot (%1, %2) at %3, %4 instead of %5, %6")
                                        .arg(j).arg(k).arg(p.x(), 0, 'g', 17).arg(p.y(), 0, 'g', 17)
                                        .arg(want.x(), 0, 'g', 17).arg(want.y(), 0, 'g', 17)));
                // Dots are two-level in the undithered modes too, even though the picture is a
                // uniform grey of 90.
                const float g = data.first[k][j].second;
                QVERIFY(g == 0.0f || g == 255.0f);
            }
        // Column 3, row 2 at pitch 5 must lie at (15, 10): x follows the column, y the row, and a
        // dot sits at the corner of its cell, not in its middle.
        if (job == QSize(1270, 635))
            QCOMPARE(data.first[2][3].first, QPointF(15, 10));
    }

    // Grid greys of 128 and below are dark dots, 129 and above light (dither off: mode 7).
    void dotGreyIsLightFrom129()
    {
        // At 1270 dpi the grid has one cell per pixel, 254 × 127, so scaling cannot blend the 128
        // and 129 halves.
        QImage image(254, 127, QImage::Format_Grayscale8);
        for (int y = 0; y < 127; ++y)
            for (int x = 0; x < 254; ++x)
                image.scanLine(y)[x] = x < 127 ? 128 : 129;
        DotData data;
        QImageAPI::createMosaicDPI(image, 1270, 7, false, data, 128);
        QCOMPARE(data.first.size(), 127);
        QCOMPARE(data.first[5][10].second, 0.0f);
        QCOMPARE(data.first[5][200].second, 255.0f);
        // Called directly, the conversion places dots one unit apart, and the two pixels on either
        // side of the border, columns 126 and 127, fall on different sides of the limit.
        const DotRows direct = imageToFloatData(image);
        QCOMPARE(direct[0][126].second, 0.0f);
        QCOMPARE(direct[0][127].second, 255.0f);
        QCOMPARE(direct[0][127].first, QPointF(127, 0));
    }

    // Each mode runs with filled and with empty data, so both clearing existing dots and adding
    // new ones would be noticed.
    void greyAndBlackWhiteModesKeepDotData_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("empty");
        QTest::newRow("mode 0") << 0 << false;
        QTest::newRow("mode 2") << 2 << false;
        QTest::newRow("mode 0, empty") << 0 << true;
        QTest::newRow("mode 2, empty") << 2 << true;
    }

    void greyAndBlackWhiteModesKeepDotData()
    {
        QFETCH(int, mode);
        QFETCH(bool, empty);
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(Qt::gray);
        const DotData before = empty ? DotData() : sentinelDots();
        DotData data = before;
        QCOMPARE(QImageAPI::createMosaicDPI(image, 254, mode, false, data, 128), image);
        QCOMPARE(data, before);
    }

    // Each row leads to a grid that cannot be built. The 4 × 4 picture gives 4 × 254 ÷ 1270 = 0.8,
    // so zero cells; the last row would need about 157 million cells per side, and its product 100
    // × 2000000000 does not fit in 32 bits.
    void unusableGridLeavesNoDots_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<int>("dpi");
        QImage job(100, 100, QImage::Format_RGB32);
        job.fill(Qt::black);
        QTest::newRow("dpi 0") << job << 0;
        QTest::newRow("negative dpi") << job << -300;
        QTest::newRow("image below one cell") << job.copy(0, 0, 4, 4) << 254;
        QTest::newRow("null image") << QImage() << 254;
        QTest::newRow("grid beyond the decode bound") << job << 2000000000;
    }

    void unusableGridLeavesNoDots()
    {
        QFETCH(QImage, image);
        QFETCH(int, dpi);
        DotData data = sentinelDots();
        // Has to come before the call. Qt Test also fails the test if the announced warning does
        // not appear, so this line checks the message as well as silencing it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("createMosaicDPI: no dot grid"));
        QCOMPARE(QImageAPI::createMosaicDPI(image, dpi, 3, false, data, 128), image);
        // Unlike modes 0 and 2, a failed grid clears the caller's dots and sets the pitch to zero,
        // so stale dots cannot be taken for a result.
        QVERIFY(data.first.isEmpty());
        QCOMPARE(data.second, DotPitch(0.0f, 0.0f));
    }

    // The row above is already set: the routine leaves a two-level picture.
    void jjnDitheringIsTwoLevel()
    {
        QImage image = randomGrey(37, 23, 5).convertToFormat(QImage::Format_RGB32);
        applyJJNDithering(image);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                QVERIFY(qRed(p) == 0 || qRed(p) == 255);
                QCOMPARE(qGreen(p), qRed(p));
            }
        // One row: only the right neighbour gets 5 × error ÷ 16 (100 → 31; 100 + 31 = 131 → white).
        QImage row(2, 1, QImage::Format_RGB32);
        row.fill(qRgb(100, 100, 100));
        applyJJNDithering(row);
        QCOMPARE(qRed(row.pixel(1, 0)), 255);
    }

    void blockMosaicPaintsWholeBlocks()
    {
        QImage image(95, 40, QImage::Format_RGB32);
        image.fill(Qt::black);
        const QImage canvas = QImageAPI::createMosaic(image, 10, 2, false);
        QCOMPARE(canvas.size(), QSize(95, 40));
        QCOMPARE(canvas.format(), QImage::Format_Grayscale8);
        // The source is entirely black, so the white in columns 93 and 94 can only be canvas that
        // no block has painted.
        QCOMPARE(int(canvas.constScanLine(0)[92]), 0);
        QCOMPARE(int(canvas.constScanLine(0)[93]), 255);
        QCOMPARE(int(canvas.constScanLine(39)[94]), 255);
        QCOMPARE(int(canvas.constScanLine(39)[0]), 0);
        // In mode 0 the last argument decides: false returns the picture as it is, true returns a
        // white one.
        QCOMPARE(QImageAPI::createMosaic(image, 10, 0, false), image);
        const QImage blank = QImageAPI::createMosaic(image, 10, 0, true);
        QCOMPARE(blank.pixel(50, 20), qRgb(255, 255, 255));
        // A block count of 0 is taken as one block, not a division by zero.
        QCOMPARE(QImageAPI::createMosaic(image, 0, 2, false).size(), QSize(95, 40));
    }

    void nullPicturesAreLeftAlone()
    {
        QImage image;
        floydSteinbergDithering(image, 128);
        QImageAPI::atkinsonDithering(image, 128);
        stuckiDithering(image, 128);
        QImageAPI::jarvisDithering(image, 128);
        orderedDithering(image);
        applyJJNDithering(image);
        QVERIFY(image.isNull());
        QVERIFY(imageToFloatData(QImage()).isEmpty());
        QVERIFY(QImageAPI::createMosaic(QImage(), 4, 2, false).isNull());
        QVERIFY(QImageAPI::createMosaic(QImage(), 4, 0, true).isNull());
        // With no rows there is nothing to derive a pitch from, and the result is an empty list
        // with pitch 0 instead of a division by zero.
        const DotData none = mapToOriginalSize(DotRows(), 10, 10, 0, 0);
        QVERIFY(none.first.isEmpty());
        QCOMPARE(none.second, DotPitch(0.0f, 0.0f));
    }

    void smallPixelFunctions()
    {
        // The result is the exponent of the largest power of two not above the argument: 1023
        // gives 9, 1024 gives 10. Zero has no such power and yields 0.
        QCOMPARE(int(_twos_power(0)), 0);
        QCOMPARE(int(_twos_power(1)), 0);
        QCOMPARE(int(_twos_power(2)), 1);
        QCOMPARE(int(_twos_power(1023)), 9);
        QCOMPARE(int(_twos_power(1024)), 10);
        QCOMPARE(int(_clamp(-5, 10, 20)), 10);
        QCOMPARE(int(_clamp(300, 10, 20)), 20);
        QCOMPARE(int(_clamp(15, 10, 20)), 15);

        // Two bits leave four levels, 85 apart, chosen by the top two bits of the value: 102 >> 6
        // = 1 gives 85 and 153 >> 6 = 2 gives 170.
        const int levels2[] = {0, 85, 170, 255};
        for (int v = 0; v < 256; v += 17) {
            unsigned char r = uchar(v), g = uchar(255 - v), b = uchar(v / 2);
            quantize(2, r, g, b);
            QCOMPARE(int(r), levels2[v >> 6]);
            QCOMPARE(int(g), levels2[(255 - v) >> 6]);
        }
        unsigned char r = 255, g = 255, b = 255;
        quantize(3, r, g, b);
        // With three bits the step is 255 ÷ 7 = 36 in whole numbers, so the top level is 7 × 36 =
        // 252 and not 255.
        QCOMPARE(int(r), 252);
        // Bit counts of 0 and 9 leave the three channels as they were.
        for (unsigned char bits : {0, 9}) {
            unsigned char r2 = 77, g2 = 88, b2 = 99;
            quantize(bits, r2, g2, b2);
            QCOMPARE(QList<int>({r2, g2, b2}), QList<int>({77, 88, 99}));
        }

        QImage image(8, 8, QImage::Format_Grayscale8);
        // Each value encodes its position, so a mean reveals which pixels were read; the largest,
        // 77, fits in a byte.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                image.scanLine(y)[x] = uchar(10 * x + y);
        QRect cell;
        // Cell (1, 0) of size 4: left 4, top 0; mean of 10x + y over x 4..7, y 0..3 = 55 + 1.5.
        QCOMPARE(index(1, 0, 8, image, 4, cell), 56);
        QCOMPARE(cell, QRect(4, 0, 4, 4));
        // A cell reaching past the image counts the missing pixels as 0: left 6, columns 6, 7, (8).
        QCOMPARE(index(2, 0, 8, image, 3, cell), (60 + 61 + 62 + 70 + 71 + 72) / 9);
        // The cell keeps its full 3 × 3 size although its last column lies outside the picture;
        // accordingly the sum 396 is divided by 9, giving 44, and not by the 6 pixels present.
        QCOMPARE(cell, QRect(6, 0, 3, 3));
        QCOMPARE(index(0, 0, 8, QImage(), 4, cell), 0);
        QCOMPARE(index(0, 0, 8, image, 0, cell), 0);
    }

    void engineRefusesWithoutTouchingTheBuffer()
    {
        std::vector<uchar> buffer = bytesOf(randomGrey(9, 4, 3));
        const std::vector<uchar> before = buffer;
        Dither engine(9, 4, false);
        QCOMPARE(int(engine._GPEDDither(buffer.data(), 0, 0)), -1);
        QCOMPARE(int(engine._GPEDDither(buffer.data(), 8, 0)), -1);
        QCOMPARE(int(engine._GPEDDither(buffer.data(), 1, 9)), -1);
        // This engine has no pattern yet; the same call succeeds in
        // enginePatternsRandomAndThreshold() once a pattern has been built.
        QCOMPARE(int(engine.patternDither(buffer.data(), 0)), -1);
        QCOMPARE(int(engine.randomDither(buffer.data(), true, 0)), -1);
        QCOMPARE(buffer, before);
        // A picture of height 0 is not an error: the call returns 0 and writes nothing.
        Dither none(9, 0, false);
        QCOMPARE(int(none.FSDither(buffer.data(), 1)), 0);
        QCOMPARE(buffer, before);
    }

    // Without an error nothing moves: column 0, a one-row buffer and the last rows only quantise.
    void engineQuantisesWhereNothingDiffuses()
    {
        std::vector<uchar> row{100, 200, 100, 200, 100};
        Dither engine(5, 1, false);
        QCOMPARE(int(engine.JJNDither(row.data(), 1)), 0);
        QCOMPARE(row, std::vector<uchar>({0, 255, 0, 255, 0}));
        // Parentheses matter here: they make eight bytes of 170, while braces would make a vector
        // of the two values 8 and 170.
        std::vector<uchar> two(4 * 2, 170);
        Dither levels(4, 2, false);
        levels.Sierra2Dither(two.data(), 2);
        for (uchar v : two)
            QVERIFY(v == 0 || v == 85 || v == 170 || v == 255);
    }

    void enginePatternsRandomAndThreshold()
    {
        Dither engine(2, 2, false);
        std::vector<uchar> buffer{64, 190, 252, 127};
        // A pattern has to be built before patternDither() is called. Pixels are judged by their
        // place in it, which is why 64 turns white here while 252 turns black.
        engine.buildBayerPattern();
        QCOMPARE(int(engine.patternDither(buffer.data(), 0)), 0);
        QCOMPARE(buffer, std::vector<uchar>({255, 255, 0, 255}));
        buffer = {63, 127, 250, 190};
        engine.buildClusteredPattern();
        QCOMPARE(int(engine.patternDither(buffer.data(), -2)), 0);
        QCOMPARE(buffer, std::vector<uchar>({255, 255, 0, 255}));
        buffer = {9, 10, 15, 16};
        QCOMPARE(int(engine.randomDither(buffer.data(), false, 5)), 0);
        QCOMPARE(buffer, std::vector<uchar>({0, 0, 255, 255}));
        Dither inverted(2, 2, true);
        // The limit itself counts as light: 100 ends up with 101 and 255, and since the engine
        // inverts, these become 0 and 99 becomes 255.
        buffer = {99, 100, 101, 255};
        inverted.thresholding(buffer.data(), 100);
        QCOMPARE(buffer, std::vector<uchar>({255, 0, 0, 0}));
        // The offset is y × width + x = 1 × 2 + 1 = 3; the third argument multiplies it, 3 × 3 =
        // 9, as for three bytes per pixel.
        QCOMPARE(inverted.index(1, 1), 3);
        QCOMPARE(inverted.index(1, 1, 3), 9);
    }

    void engineColourConversions()
    {
        uint8_t r, g, b;
        Dither::color565To888(0xFFFF, r, g, b);
        QCOMPARE(QList<int>({r, g, b}), QList<int>({255, 255, 255}));
        Dither::color565To888(0x8410, r, g, b);
        QCOMPARE(QList<int>({r, g, b}), QList<int>({128, 128, 128}));
        // The fields are 30, 62 and 30, simply shifted up to 240, 248 and 240. A full field is
        // different: 31 becomes 255 in the 0xFFFF case above, not 248.
        Dither::color565To888(0xF7DE, r, g, b);
        QCOMPARE(QList<int>({r, g, b}), QList<int>({240, 248, 240}));
        // 0x92 splits into 4, 4 and 2: red and green go in steps of 36 (4 × 36 = 144), blue in
        // steps of 85 (2 × 85 = 170).
        Dither::color332To888(0x92, r, g, b);
        QCOMPARE(QList<int>({r, g, b}), QList<int>({144, 144, 170}));
        // Fractions are dropped: the mean 254.67 gives 254, and in the next check 127.67 stays
        // below the limit of 128.
        QCOMPARE(int(Dither::color888ToGray256(255, 255, 254)), 254);
        QCOMPARE(Dither::color888ToBool(128, 128, 127), false);
        QCOMPARE(Dither::color888ToBool(128, 128, 128), true);
        QCOMPARE(Dither::colorGray256ToBool(127), false);
        QCOMPARE(Dither::colorGray256ToBool(128), true);
        QCOMPARE(int(Dither::color888To565(0xFF, 0x80, 0x10)), 0xF800 | (0x80 << 3) | 0x02);
        QCOMPARE(int(Dither::color888To332(0xFF, 0xFF, 0xFF)), 0xFF);
        // Round trips through the packed forms keep the packed value.
        for (int v = 0; v < 256; ++v) {
            Dither::color332To888(uint8_t(v), r, g, b);
            QCOMPARE(int(Dither::color888To332(r, g, b)), v);
        }
        // The step of 97 is odd, so the samples vary the low bits of all three fields without
        // running through all 65536 values.
        for (int v = 0; v < 65536; v += 97) {
            Dither::color565To888(uint16_t(v), r, g, b);
            QCOMPARE(int(Dither::color888To565(r, g, b)), v);
        }
        for (int v = 0; v < 256; ++v) {
            Dither::colorGray256To888(uint8_t(v), r, g, b);
            QCOMPARE(int(Dither::color888ToGray256(r, g, b)), v);
        }
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its generated meta-object code has to be
// included here, after the class definition.
VARNEX_TEST_MAIN(TestImageDither)
#include "tst_imagedither.moc"
