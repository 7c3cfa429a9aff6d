/*
 * Runs the QImageAPI functions on small pictures and checks the results pixel by pixel: conversion
 * to and from cv::Mat, colour filters, smoothing, edges, two-level images, borders, crops and
 * saving. Expected values come from numbers worked out by hand, from OpenCV, or from the slow
 * recipes in the anonymous namespace. Random pictures use fixed seeds, so a failure can be
 * repeated. Data rows can carry a whole function as a Filter, which lets one test body cover many
 * operations. The tests share no state and can run in any order.
 */
#include "TestEnvironment.h"

#include "image/QImageAPI.h"

#include <QtTest>

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Fills an ARGB32 picture first and converts it last, so one seed gives the same source pixels for
// each target format. With randomAlpha the generator is drawn from four times per pixel instead of
// three, which changes the colours too.
QImage randomImage(int w, int h, QImage::Format format, quint32 seed, bool randomAlpha = false)
{
    QRandomGenerator rng(seed);
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgba(rng.bounded(256), rng.bounded(256), rng.bounded(256),
                                       randomAlpha ? rng.bounded(256) : 255));
    return image.convertToFormat(format);
}

QImage filled(int w, int h, QColor colour, QImage::Format format = QImage::Format_RGB888)
{
    QImage image(w, h, format);
    image.fill(colour);
    return image;
}

// Every pixel of the image has the colour (compared as opaque RGB).
bool everyPixelIs(const QImage &image, QRgb colour, QString *where)
{
    // Stops at the first pixel that differs and fills in where only then. Alpha is forced to
    // opaque on both sides, so transparency is not compared. A picture without pixels passes, so a
    // test that could get one has to check the size itself.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xFF000000u) != (colour | 0xFF000000u)) {
                *where = QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(QColor(image.pixel(x, y)).name());
                return false;
            }
    return true;
}

// A BGR(A) matrix built pixel by pixel from QImage::pixel, independent of the conversion.
cv::Mat referenceMat(const QImage &image, bool alpha)
{
    // OpenCV takes rows before columns, so height comes first here and y comes first in at(), the
    // reverse of QImage::pixel(x, y).
    cv::Mat mat(image.height(), image.width(), alpha ? CV_8UC4 : CV_8UC3);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // pixel() hides row padding and storage format, so the reference does not depend on
            // the memory layout the conversion has to deal with.
            const QRgb p = image.pixel(x, y);
            if (alpha)
                mat.at<cv::Vec4b>(y, x) = cv::Vec4b(uchar(qBlue(p)), uchar(qGreen(p)), uchar(qRed(p)), uchar(qAlpha(p)));
            else
                mat.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(qBlue(p)), uchar(qGreen(p)), uchar(qRed(p)));
        }
    return mat;
}

int maxDifference(const cv::Mat &a, const cv::Mat &b)
{
    // 9999 is beyond any difference two bytes can have, so pictures of different size or type can
    // never pass as close. It also keeps absdiff from being called on matrices that do not fit.
    if (a.size() != b.size() || a.type() != b.type())
        return 9999;
    cv::Mat diff;
    cv::absdiff(a, b, diff);
    double mx = 0;
    // reshape(1) views the channels as neighbouring columns of a single-channel matrix, so the
    // maximum is taken over every channel.
    cv::minMaxLoc(diff.reshape(1), nullptr, &mx);
    return int(mx);
}

using Filter = std::function<QImage(const QImage &)>;

// The filters' recipes written out plainly, pixel by pixel, as references for the row-parallel and
// vectorised forms in the library.
QImage recipeGreyScale(const QImage &image)
{
    QImage out(image.size(), QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // The weights add up to 1000 and the 500 rounds to the nearest level. Pure blue gives
            // 114 * 255 = 29070, plus 500 and divided by 1000 is 29; pure green gives 150.
            const int v = (299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p) + 500) / 1000;
            out.setPixel(x, y, qRgb(v, v, v));
        }
    return out;
}

// The 3 by 3 window has the output pixel as its top-left corner, not its centre. Its columns are
// added from right to left, and the result is scaled by the largest sum met anywhere in the
// picture, so every output pixel depends on the whole input.
QImage recipeSobel(const QImage &image)
{
    const QImage grey = recipeGreyScale(image);
    const int w = grey.width(), h = grey.height();
    // Offsets only go right and down, so only those two sides need a test. Beyond them the picture
    // counts as 0, which produces edges along the right and bottom rims even on a flat picture.
    const auto p = [&](int x, int y) { return x < w && y < h ? double(qRed(grey.pixel(x, y))) : 0.0; };
    std::vector<double> m(size_t(w) * h);
    double largest = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double gx = p(x + 2, y) + 2 * p(x + 2, y + 1) + p(x + 2, y + 2);
            double gy = p(x + 2, y) - p(x + 2, y + 2);
            // Unfinished sums count towards the maximum as well. On a flat picture of grey 40 an
            // inner pixel stands at 4 * 40 = 160 here and ends at 0. Taking the maximum of the
            // finished sums alone could change the scale.
            largest = std::max(largest, std::fabs(gx) + std::fabs(gy));
            gy += 2 * p(x + 1, y) - 2 * p(x + 1, y + 2);
            largest = std::max(largest, std::fabs(gx) + std::fabs(gy));
            gx -= p(x, y) + 2 * p(x, y + 1) + p(x, y + 2);
            gy += p(x, y) - p(x, y + 2);
            m[size_t(y) * w + x] = std::fabs(gx) + std::fabs(gy);
            largest = std::max(largest, m[size_t(y) * w + x]);
        }
    QImage out(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Strong edges come out dark: a sum of 160 with a maximum of 240 gives 255 - 170 = 85.
            // An all-black picture has the maximum 0 and turns white without a division by zero.
            const int v = largest > 0 ? 255 - int(m[size_t(y) * w + x] * 255.0 / largest) : 255;
            out.setPixel(x, y, qRgb(v, v, v));
        }
    return out;
}

// One row or column of the smoother: forward and backward recursions, then the combination.
void recipeRecursion(std::vector<double> &x, const double *W, double lambda, bool tableOffset)
{
    // The line is changed in place and must hold at least one sample, since the first and last are
    // read without a test.
    const size_t n = x.size();
    std::vector<double> p(n), r(n);
    // The difference is cut to a whole number and capped at 255, so it always lies inside the
    // table of 256 entries.
    const auto weight = [W](double d) { return W[std::min(255, int(std::fabs(d)))]; };
    p[0] = x[0];
    // Each value blends the result before it with the new sample. The weight shrinks as the two
    // differ more, so small noise is averaged away while a large step is followed almost at once.
    for (size_t j = 1; j < n; ++j)
        p[j] = weight(x[j] - p[j - 1]) * p[j - 1] + (1.0 - weight(x[j] - p[j - 1])) * x[j];
    r[n - 1] = x[n - 1];
    // Runs from n - 2 down to 0. The test comes before the decrement takes effect, so the unsigned
    // index never goes below zero in the body, and a single sample skips the loop.
    for (size_t j = n - 1; j-- > 0;)
        r[j] = weight(x[j] - r[j + 1]) * r[j + 1] + (1.0 - weight(x[j] - r[j + 1])) * x[j];
    // Takes out the share of the sample that both recursions contain. On a flat line of value v
    // this gives (2v - lambda * v) / (2 - lambda) = v, so flat areas keep their level.
    const double mu = lambda / (2.0 - lambda);
    for (size_t j = 0; j < n; ++j)
        x[j] = (p[j] + r[j]) / (2.0 - lambda) - (tableOffset ? mu * int(x[j]) : mu * x[j]);
}

// Smooths each colour channel on its own, first along the rows and then along the columns of that
// result. The order matters because the weights depend on the values the first pass leaves behind.
QImage recipeSmoother(const QImage &image, double lambda, double sigma)
{
    QImage out = image.convertToFormat(QImage::Format_RGB888);
    double W[256];
    // The largest weight is 1 - lambda, for equal neighbours, and it falls as a Gaussian of the
    // difference. With lambda 0.5 and sigma 20 the table holds 0.5 at 0 and about 0.303 at 20.
    for (int i = 0; i < 256; ++i)
        W[i] = (1.0 - lambda) * std::exp(-double(i) * i / (2.0 * sigma * sigma));
    const int w = out.width(), h = out.height();
    for (int c = 0; c < 3; ++c) {
        // Held as doubles so that the fractions from the row pass reach the column pass. Rounding
        // to bytes in between would change the result.
        std::vector<std::vector<double>> plane(h, std::vector<double>(w));
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x)
                plane[y][x] = out.constScanLine(y)[3 * x + c];
            recipeRecursion(plane[y], W, lambda, true);
        }
        for (int x = 0; x < w; ++x) {
            std::vector<double> column(h);
            for (int y = 0; y < h; ++y)
                column[y] = plane[y][x];
            recipeRecursion(column, W, lambda, false);
            // The value is cut, not rounded, before it is limited to a byte. A flat 100 that comes
            // out a hair below 100 is therefore stored as 99.
            for (int y = 0; y < h; ++y)
                out.scanLine(y)[3 * x + c] = uchar(std::clamp(int(column[y]), 0, 255));
        }
    }
    return out;
}

} // namespace

// Makes the function type storable in a QVariant, which addColumn and QFETCH need. It has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Filter)

class TestImageApi : public QObject
{
    Q_OBJECT

private slots:
    // The channel count follows the route taken: 8-bit grey stays at one, 32-bit formats keep
    // four, and formats without a matching matrix type go through RGB888 and end with three.
    void imageToMatKeepsPixelsAndOwnsThem_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("channels");
        QTest::newRow("grey8") << int(QImage::Format_Grayscale8) << 1;
        QTest::newRow("rgb32") << int(QImage::Format_RGB32) << 4;
        QTest::newRow("argb32") << int(QImage::Format_ARGB32) << 4;
        QTest::newRow("rgb888 odd width") << int(QImage::Format_RGB888) << 3;
        QTest::newRow("mono through rgb888") << int(QImage::Format_Mono) << 3;
        QTest::newRow("rgb16 through rgb888") << int(QImage::Format_RGB16) << 3;
    }

    void imageToMatKeepsPixelsAndOwnsThem()
    {
        QFETCH(int, format);
        QFETCH(int, channels);
        // Declared outside the block so that it outlives the picture it was made from.
        cv::Mat mat;
        QImage reference;
        {
            // Seven RGB888 pixels take 21 bytes, but a row is padded to 24. A conversion that took
            // the rows as packed would skew every row after the first.
            const QImage image = randomImage(7, 5, QImage::Format(format), 17, format == QImage::Format_ARGB32);
            // A deep copy, so a change made through the picture's own pixel memory would show in
            // the comparison below.
            const QImage untouched = image.copy();
            mat = QImageAPI::QImageToMat(image);
            QCOMPARE(image, untouched);
            reference = image.convertToFormat(QImage::Format_ARGB32);
        } // the image is gone: the matrix owns its pixels
        QCOMPARE(mat.channels(), channels);
        QCOMPARE(mat.depth(), CV_8U);
        // referenceMat builds only three and four channels, so grey is compared directly; red,
        // green and blue are equal there and one is enough.
        if (channels == 1) {
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 7; ++x)
                    QCOMPARE(int(mat.at<uchar>(y, x)), qRed(reference.pixel(x, y)));
        } else {
            QCOMPARE(maxDifference(mat, referenceMat(reference, channels == 4)), 0);
        }
    }

    // A picture sent to a matrix and back must return pixel for pixel. Grey comes back as Indexed8
    // with a table in which entry i is the grey i, so it is converted before the comparison.
    void matToImageRoundTrips()
    {
        const QImage grey = randomImage(9, 4, QImage::Format_Grayscale8, 3);
        const QImage indexed = QImageAPI::Mat2QImage(QImageAPI::QImageToMat(grey));
        QCOMPARE(indexed.format(), QImage::Format_Indexed8);
        QCOMPARE(indexed.colorCount(), 256);
        QCOMPARE(indexed.color(77), qRgb(77, 77, 77));
        QCOMPARE(indexed.convertToFormat(QImage::Format_Grayscale8), grey);

        const QImage rgb = randomImage(9, 4, QImage::Format_RGB888, 4);
        QCOMPARE(QImageAPI::Mat2QImage(QImageAPI::QImageToMat(rgb)), rgb);
        const QImage argb = randomImage(9, 4, QImage::Format_ARGB32, 5, true);
        QCOMPARE(QImageAPI::Mat2QImage(QImageAPI::QImageToMat(argb)), argb);
        // Four channels do not tell whether the last one was meaningful, so RGB32 comes back as
        // ARGB32.
        QCOMPARE(QImageAPI::Mat2QImage(QImageAPI::QImageToMat(randomImage(3, 3, QImage::Format_RGB32, 6))).format(),
                 QImage::Format_ARGB32);

        // Sixteen-bit, two-channel and empty matrices have no picture format here and give a null
        // image instead of wrong pixels. The line for the null picture checks the opposite
        // direction.
        QVERIFY(QImageAPI::Mat2QImage(cv::Mat(4, 4, CV_16UC1, cv::Scalar(1))).isNull());
        QVERIFY(QImageAPI::Mat2QImage(cv::Mat(4, 4, CV_8UC2, cv::Scalar(1, 2))).isNull());
        QVERIFY(QImageAPI::Mat2QImage(cv::Mat()).isNull());
        QVERIFY(QImageAPI::QImageToMat(QImage()).empty());
    }

    // Every bitmap preview and job image goes through this: alpha must survive any gain.
    void brightnessContrastScalesColourAndKeepsAlpha_data()
    {
        QTest::addColumn<double>("gain");
        QTest::addColumn<int>("offset");
        QTest::newRow("identity") << 1.0 << 0;
        QTest::newRow("half contrast") << 0.5 << 0;
        QTest::newRow("darker") << 1.3 << -200;
        QTest::newRow("brighter") << 2.0 << 30;
    }

    // OpenCV's convertTo supplies the expected colours: value times gain plus offset, rounded and
    // limited to 0 to 255. With 1.3 and -200 a level of 100 gives -70 and becomes 0, while 250
    // becomes 125.
    void brightnessContrastScalesColourAndKeepsAlpha()
    {
        QFETCH(double, gain);
        QFETCH(int, offset);
        const QImage input = randomImage(11, 6, QImage::Format_ARGB32, 8, true);
        const QImage result = QImageAPI::AdjustBrightnessContrast(input, gain, offset);
        QCOMPARE(result.format(), QImage::Format_ARGB32);
        cv::Mat expected;
        referenceMat(input, true).convertTo(expected, CV_8UC4, gain, offset);
        const cv::Mat got = referenceMat(result, true);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 11; ++x) {
                const cv::Vec4b e = expected.at<cv::Vec4b>(y, x), g = got.at<cv::Vec4b>(y, x);
                // Alpha is left out of this comparison because convertTo scaled it along with the
                // colours; the next line compares it with the input instead.
                QCOMPARE(QList<int>({g[0], g[1], g[2]}), QList<int>({e[0], e[1], e[2]}));
                QCOMPARE(int(g[3]), qAlpha(input.pixel(x, y)));
            }
        // An opaque picture stays opaque.
        const QImage opaque = QImageAPI::AdjustBrightnessContrast(filled(3, 3, Qt::red, QImage::Format_RGB32), gain, offset);
        // An RGB32 picture counts as fully opaque, and a gain of 0.5 applied to alpha would make
        // it half transparent.
        QCOMPARE(qAlpha(opaque.pixel(2, 2)), 255);
        QVERIFY(QImageAPI::AdjustBrightnessContrast(QImage(), gain, offset).isNull());
    }

    void inversionComplementsColourOnly()
    {
        QImage image(3, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgba(10, 20, 30, 40));
        image.setPixel(1, 0, qRgba(255, 0, 128, 255));
        // For a fully transparent pixel only alpha is checked below; its colour cannot be seen and
        // is left open.
        image.setPixel(2, 0, qRgba(0, 0, 0, 0));
        const QImage result = QImageAPI::InverseColorImage(image);
        QCOMPARE(result.pixel(0, 0), qRgba(245, 235, 225, 40));
        QCOMPARE(result.pixel(1, 0), qRgba(0, 255, 127, 255));
        QCOMPARE(qAlpha(result.pixel(2, 0)), 0);
        QCOMPARE(QImageAPI::InverseColorImage(filled(5, 3, QColor(1, 2, 3))).pixel(4, 2), qRgb(254, 253, 252));
        // Has to be set before the call, and the test fails if the warning never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QImageToMat failed"));
        QVERIFY(QImageAPI::InverseColorImage(QImage()).isNull());
    }

    // One colour in, one colour out, on every pixel of a picture whose rows are padded.
    void perPixelFiltersChangeEveryPixel_data()
    {
        QTest::addColumn<Filter>("filter");
        QTest::addColumn<QColor>("input");
        QTest::addColumn<QColor>("expected");
        using A = QImageAPI;
        // The amount goes to red and green and each is limited on its own: 250 + 10 stops at 255,
        // 100 + 10 is 110, and blue stays as it is.
        QTest::newRow("warm") << Filter([](const QImage &i) { return A::warnImage(i, 10); })
                              << QColor(250, 100, 50) << QColor(255, 110, 50);
        // Limited at the lower end too: 50 - 60 stops at 0 instead of wrapping to a high byte.
        QTest::newRow("warm negative") << Filter([](const QImage &i) { return A::warnImage(i, -60); })
                                       << QColor(50, 100, 50) << QColor(0, 40, 50);
        QTest::newRow("cool") << Filter([](const QImage &i) { return A::coolImage(i, 30); })
                              << QColor(10, 20, 240) << QColor(10, 20, 255);
        // Two different greys are told apart by pure blue: the plain mean gives 255 / 3 = 85, the
        // weighted one 29.
        QTest::newRow("mean grey of blue") << Filter(A::GrayScaleImage) << QColor(0, 0, 255) << QColor(85, 85, 85);
        QTest::newRow("weighted grey of blue") << Filter(A::GreyScale) << QColor(0, 0, 255) << QColor(29, 29, 29);
        QTest::newRow("weighted grey of white") << Filter(A::GreyScale) << QColor(255, 255, 255) << QColor(255, 255, 255);
        QTest::newRow("weighted grey of green") << Filter(A::GreyScale) << QColor(0, 255, 0) << QColor(150, 150, 150);
        QTest::newRow("light contrast neutral")
            << Filter([](const QImage &i) { return A::lightContrastImage(i, 100, 150); }) << QColor(12, 130, 250)
            << QColor(12, 130, 250);
        // The offset is larger than a byte can hold, so the sum must be limited before it is
        // stored.
        QTest::newRow("brightness -300") << Filter([](const QImage &i) { return A::Brightness(-300, i); })
                                         << QColor(255, 200, 100) << QColor(0, 0, 0);
        QTest::newRow("sepia of white") << Filter(A::oldImage) << QColor(255, 255, 255) << QColor(255, 255, 238);
        // The alpha of 100 in the new colour has no part in the check, since colours are compared
        // as opaque.
        QTest::newRow("point colour")
            << Filter([](const QImage &i) { return A::changePointColor(i, QColor(1, 2, 3), QColor(9, 8, 7, 100)); })
            << QColor(1, 2, 3) << QColor(9, 8, 7);
        // The grey is the middle of the largest and smallest channel, (200 + 50) / 2 = 125. The
        // green of 100 has no influence.
        QTest::newRow("saturation -100 greys") << Filter([](const QImage &i) { return A::StaurationImg(i, -100); })
                                               << QColor(200, 100, 50) << QColor(125, 125, 125);
        QTest::newRow("saturation keeps grey") << Filter([](const QImage &i) { return A::StaurationImg(i, 60); })
                                               << QColor(77, 77, 77) << QColor(77, 77, 77);
        // Saturation of 100 % and more on a nearly grey pixel has no defined step: left as it is.
        QTest::newRow("saturation zero divisor") << Filter([](const QImage &i) { return A::StaurationImg(i, 150); })
                                                 << QColor(101, 100, 100) << QColor(101, 100, 100);
        QTest::newRow("contrast 1") << Filter([](const QImage &i) { return A::ContrastImg(i, 1.0); })
                                    << QColor(3, 140, 250) << QColor(3, 140, 250);
        // Contrast stretches about 128: 100 gives 128 - 56 = 72, 140 gives 128 + 24 = 152, and 250
        // would reach 372 and stops at 255.
        QTest::newRow("contrast 2") << Filter([](const QImage &i) { return A::ContrastImg(i, 2.0); })
                                    << QColor(100, 140, 250) << QColor(72, 152, 255);
    }

    void perPixelFiltersChangeEveryPixel()
    {
        QFETCH(Filter, filter);
        QFETCH(QColor, input);
        QFETCH(QColor, expected);
        // Five RGB888 pixels take 15 bytes in a row of 16, so a filter that runs over the bytes
        // without regard to rows goes out of step.
        const QImage image = filled(5, 3, input);
        const QImage copy = image.copy();
        const QImage result = filter(image);
        QCOMPARE(result.size(), image.size());
        QString where;
        QVERIFY2(everyPixelIs(result, expected.rgb(), &where), qPrintable(where));
        // The filters take a const picture but could still reach shared pixel memory, so the input
        // is compared with a deep copy.
        QCOMPARE(image, copy);
        QVERIFY(filter(QImage()).isNull());
    }

    // The weighted grey agrees with OpenCV's own RGB to grey (fixed point) within one level.
    void greyScaleAgreesWithOpenCv()
    {
        const QImage image = randomImage(13, 7, QImage::Format_RGB888, 21);
        const QImage grey = QImageAPI::GreyScale(image);
        cv::Mat expected;
        // referenceMat stores blue first, hence the BGR conversion; with RGB the red and blue
        // weights would be swapped.
        cv::cvtColor(referenceMat(image, false), expected, cv::COLOR_BGR2GRAY);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 13; ++x)
                QVERIFY(qAbs(qRed(grey.pixel(x, y)) - expected.at<uchar>(y, x)) <= 1);
    }

    void transparencyMirrorsAndMetal()
    {
        const QImage image = randomImage(5, 3, QImage::Format_RGB32, 2);
        // The value is reduced to a byte by wrapping, not limited: 300 - 256 = 44. The colours
        // must come through without being multiplied by that alpha.
        const QImage t = QImageAPI::transparencyImg(300, image);
        QCOMPARE(t.format(), QImage::Format_ARGB32);
        QCOMPARE(qAlpha(t.pixel(4, 2)), 44);
        QCOMPARE(qRgb(qRed(t.pixel(4, 2)), qGreen(t.pixel(4, 2)), qBlue(t.pixel(4, 2))), image.pixel(4, 2));
        // The picture is 5 by 3, so column 0 takes its pixels from column 4 and row 0 from row 2.
        QCOMPARE(QImageAPI::Horizontal(image).pixel(0, 1), image.pixel(4, 1));
        QCOMPARE(QImageAPI::Vertical(image).pixel(1, 0), image.pixel(1, 2));
        QCOMPARE(QImageAPI::Horizontal(image).format(), image.format());
        const QImage metal = QImageAPI::Metal(filled(4, 4, Qt::white, QImage::Format_RGB32));
        QCOMPARE(metal.format(), QImage::Format_RGB32);
        QVERIFY(qAbs(qRed(metal.pixel(3, 3)) - 205) <= 1); // half of white, half of 155
        QVERIFY(!QImageAPI::Metal(randomImage(4, 4, QImage::Format_Indexed8, 1)).isNull());
    }

    void contrastAdjustsAnIndexedPaletteOnce()
    {
        // All 36 pixels share entry 0, so the table may be adjusted only once. Going pixel by
        // pixel would stretch 140 to 152, then to 176, and on to white.
        QImage image(6, 6, QImage::Format_Indexed8);
        image.setColorTable({qRgb(140, 140, 140), qRgb(10, 10, 10)});
        image.fill(0);
        const QImage result = QImageAPI::ContrastImg(image, 2.0);
        QCOMPARE(result.format(), QImage::Format_Indexed8);
        QCOMPARE(result.color(0), qRgb(152, 152, 152));
        QCOMPARE(result.color(1), qRgb(10, 10, 10)); // unused entry untouched
        QCOMPARE(result.pixelIndex(5, 5), 0);
    }

    // Checks the smallest block, a block size of 0, and a block that reaches beyond the picture.
    // Each block is filled with the grey of its mean colour.
    void mosaicAveragesBlocks()
    {
        const QImage image = randomImage(7, 5, QImage::Format_RGB32, 9);
        // Block size 1: every pixel its own grey level (qGray).
        const QImage single = QImageAPI::applyMosaic(image, 1);
        QCOMPARE(single.format(), QImage::Format_Grayscale8);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                QCOMPARE(int(single.constScanLine(y)[x]), qGray(image.pixel(x, y)));
        // A block size of 0 is treated as 1; taken literally it would never advance or would
        // divide by zero.
        QCOMPARE(QImageAPI::applyMosaic(image, 0), single);
        // One block larger than the picture: the last row and column repeat into the mean.
        const QImage one = QImageAPI::applyMosaic(image, 8);
        // An 8 by 8 block on a 7 by 5 picture always averages 64 samples. Column 7 reads column 6
        // again, and rows 5 to 7 read row 4.
        long sr = 0, sg = 0, sb = 0;
        for (int dy = 0; dy < 8; ++dy)
            for (int dx = 0; dx < 8; ++dx) {
                const QRgb p = image.pixel(qMin(dx, 6), qMin(dy, 4));
                sr += qRed(p);
                sg += qGreen(p);
                sb += qBlue(p);
            }
        // The order of rounding matters: each channel's mean is cut to a whole number first, and
        // the grey is taken from the three means.
        const int grey = qGray(int(sr / 64), int(sg / 64), int(sb / 64));
        QString where;
        QVERIFY2(everyPixelIs(one, qRgb(grey, grey, grey), &where), qPrintable(where));
    }

    // One row has padded lines, and the other two leave a direction with a single sample, where
    // the recursions have no step to take.
    void smootherKeepsFlatPicturesAndChannels_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::newRow("uniform odd width") << filled(7, 5, QColor(100, 150, 200));
        QTest::newRow("one pixel") << filled(1, 1, QColor(10, 250, 3));
        QTest::newRow("one column") << filled(1, 6, QColor(90, 0, 255));
    }

    void smootherKeepsFlatPicturesAndChannels()
    {
        QFETCH(QImage, image);
        const QImage result = QImageAPI::QImageD_RunBEEPSHorizontalVertical(image, 0.5, 20.0);
        QCOMPARE(result.format(), QImage::Format_RGB888);
        const QRgb in = image.pixel(0, 0);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb out = result.pixel(x, y);
                // The result is cut to a byte, so a flat level may come out one lower but never
                // higher.
                QVERIFY(qRed(in) - qRed(out) == 0 || qRed(in) - qRed(out) == 1);
                QVERIFY(qGreen(in) - qGreen(out) == 0 || qGreen(in) - qGreen(out) == 1);
                QVERIFY(qBlue(in) - qBlue(out) == 0 || qBlue(in) - qBlue(out) == 1);
            }
    }

    void smootherSmoothsNoiseAndRefusesBadParameters()
    {
        const QImage noise = randomImage(21, 9, QImage::Format_RGB888, 12);
        // A sigma of 200 hardly tells small steps from large ones: the weight falls only from 0.7
        // for equal neighbours to about 0.31 for a step of 255, so even strong noise is evened
        // out.
        const QImage smooth = QImageAPI::QImageD_RunBEEPSHorizontalVertical(noise, 0.3, 200.0);
        // Adds up the standard deviations of the three channels, so one number stands for the
        // noise of a picture.
        const auto spread = [](const QImage &i) {
            cv::Scalar mean, dev;
            cv::meanStdDev(referenceMat(i, false), mean, dev);
            return dev[0] + dev[1] + dev[2];
        };
        QVERIFY(spread(smooth) < spread(noise) * 0.8);
        // Lambda must lie strictly between 0 and 1 and sigma above 0, as sigma is squared into a
        // divisor of the weight table. Outside these limits the picture comes back unchanged with
        // a warning.
        for (const auto &bad : {std::pair{0.0, 10.0}, std::pair{1.0, 10.0}, std::pair{0.5, 0.0}, std::pair{-1.0, 5.0}}) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("out of range"));
            QCOMPARE(QImageAPI::QImageD_RunBEEPSHorizontalVertical(noise, bad.first, bad.second), noise);
        }
    }

    // The column pass is the row pass turned by a quarter: a picture that varies only along x
    // and its transpose come out as transposes of each other (within the write-back truncation).
    void smootherTreatsRowsAndColumnsAlike()
    {
        // The two sides differ, so a pass that mixed up width and height would fail. Each sample
        // of the signal is repeated across the other direction, where the smoother finds a flat
        // line and changes nothing.
        QRandomGenerator rng(64);
        const int n = 301, m = 67;
        QList<QRgb> signal;
        for (int i = 0; i < n; ++i)
            signal << qRgb(rng.bounded(256), rng.bounded(256), rng.bounded(256));
        QImage alongX(n, m, QImage::Format_RGB888), alongY(m, n, QImage::Format_RGB888);
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < m; ++k) {
                alongX.setPixel(i, k, signal[i]);
                alongY.setPixel(k, i, signal[i]);
            }
        const QImage a = QImageAPI::QImageD_RunBEEPSHorizontalVertical(alongX, 0.4, 30.0);
        const QImage b = QImageAPI::QImageD_RunBEEPSHorizontalVertical(alongY, 0.4, 30.0);
        int changed = 0;
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < m; ++k) {
                const QRgb pa = a.pixel(i, k), pb = b.pixel(k, i);
                QVERIFY(qAbs(qRed(pa) - qRed(pb)) <= 1 && qAbs(qGreen(pa) - qGreen(pb)) <= 1
                        && qAbs(qBlue(pa) - qBlue(pb)) <= 1);
                // A smoother that returned its input would pass the comparison above, so the
                // pixels whose red moved by more than 2 are counted as well.
                changed += qAbs(qRed(pa) - qRed(signal[i])) > 2;
            }
        QVERIFY(changed > n * m / 4); // and it did smooth
    }

    // Inner pixels follow OpenCV's filter2D with the sharpening kernel and zeros beyond the edges.
    void laplaceSharpenMatchesFilter2D()
    {
        const QImage image = randomImage(15, 8, QImage::Format_RGB888, 31);
        const QImage result = QImageAPI::LaplaceSharpen(image);
        // Five times the pixel minus its four direct neighbours. The weights add up to 1, so flat
        // inner areas keep their level.
        const cv::Mat kernel = (cv::Mat_<float>(3, 3) << 0, -1, 0, -1, 5, -1, 0, -1, 0);
        cv::Mat expected;
        cv::filter2D(referenceMat(image, false), expected, -1, kernel, cv::Point(-1, -1), 0, cv::BORDER_CONSTANT);
        const cv::Mat got = referenceMat(result, false);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 15; ++x) {
                // The first row and the first column are expected unfiltered, while the last row
                // and column are filtered with zeros beyond the rim. The rims are therefore not
                // treated alike.
                const cv::Vec3b want = (x == 0 || y == 0) ? referenceMat(image, false).at<cv::Vec3b>(y, x)
                                                          : expected.at<cv::Vec3b>(y, x);
                QCOMPARE(got.at<cv::Vec3b>(y, x), want);
            }
    }

    void sobelEdgesOfFlatPictures()
    {
        const QImage result = QImageAPI::SobelEdge(filled(6, 5, QColor(40, 40, 40)));
        QCOMPARE(result.format(), QImage::Format_RGB888);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x) {
                // With grey 40 the largest sum is 240. Inner pixels sum to 0 and stay white. Pixel
                // (4, 3) reaches 240 and gives 0, the last pixel reaches 80 and gives 255 - 85 =
                // 170, and the rest of the right and bottom rims reach 160 and give 85.
                int expected = 255;
                if (x == 4 && y == 3)
                    expected = 0;
                else if (x == 5 && y == 4)
                    expected = 170;
                else if (x >= 4 || y >= 3)
                    expected = 85;
                QCOMPARE(qRed(result.pixel(x, y)), expected);
            }
        QString where;
        // Black beyond the rim meets black inside, so every sum is 0 and this exercises the case
        // without a maximum to divide by.
        QVERIFY2(everyPixelIs(QImageAPI::SobelEdge(filled(4, 4, Qt::black)), qRgb(255, 255, 255), &where),
                 qPrintable(where));
    }

    // The fast forms of the filters give, pixel for pixel, what their plain recipes give: widths
    // that leave partial vectors and row bands, padded rows, input that needs converting.
    void filtersMatchTheirRecipes_data()
    {
        QTest::addColumn<Filter>("filter");
        QTest::addColumn<Filter>("recipe");
        QTest::addColumn<QImage>("image");
        using A = QImageAPI;
        const Filter smoother = [](const QImage &i) { return A::QImageD_RunBEEPSHorizontalVertical(i, 0.4, 25.0); };
        const Filter smootherRecipe = [](const QImage &i) { return recipeSmoother(i, 0.4, 25.0); };
        // A second pair of parameters with slower fading weights, run on 32-bit input so that the
        // conversion to RGB888 is covered too.
        const Filter wide = [](const QImage &i) { return A::QImageD_RunBEEPSHorizontalVertical(i, 0.7, 90.0); };
        const Filter wideRecipe = [](const QImage &i) { return recipeSmoother(i, 0.7, 90.0); };
        // Includes a single column and a single row, where the Sobel window lies largely outside
        // the picture and one smoothing direction has only one sample. Seeds derive from the size,
        // so each row is the same in every run.
        for (const QSize size : {QSize(203, 9), QSize(37, 70), QSize(1, 5), QSize(17, 1), QSize(1100, 3)}) {
            const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
            const QImage rgb = randomImage(size.width(), size.height(), QImage::Format_RGB888, 7 + size.width());
            const QImage argb = randomImage(size.width(), size.height(), QImage::Format_ARGB32, 9 + size.height());
            QTest::addRow("grey %s", qPrintable(tag)) << Filter(A::GreyScale) << Filter(recipeGreyScale) << rgb;
            QTest::addRow("grey of 32-bit %s", qPrintable(tag)) << Filter(A::GreyScale) << Filter(recipeGreyScale) << argb;
            QTest::addRow("sobel %s", qPrintable(tag)) << Filter(A::SobelEdge) << Filter(recipeSobel) << rgb;
            QTest::addRow("smoother %s", qPrintable(tag)) << smoother << smootherRecipe << rgb;
            QTest::addRow("smoother wide %s", qPrintable(tag)) << wide << wideRecipe << argb;
        }
    }

    // Compares exactly, without a tolerance, so a faster form must round, cut and sum as the
    // recipe does. The first pixel that differs ends the test with its position and both colours.
    void filtersMatchTheirRecipes()
    {
        QFETCH(Filter, filter);
        QFETCH(Filter, recipe);
        QFETCH(QImage, image);
        const QImage got = filter(image);
        const QImage want = recipe(image);
        QCOMPARE(got.format(), QImage::Format_RGB888);
        QCOMPARE(got.size(), want.size());
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x)
                if (got.pixel(x, y) != want.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3, recipe %4")
                                         .arg(x).arg(y).arg(QColor(got.pixel(x, y)).name(), QColor(want.pixel(x, y)).name())));
    }

    // Results of picture size get a buffer of their own kind; they still share, detach and convert
    // as any image does.
    void largeResultsBehaveAsImages()
    {
        // Filled through scanLine instead of setPixel, as there are three million pixels. The
        // pattern changes with column and row, so displaced rows would show.
        QImage image(2000, 1500, QImage::Format_RGB888); // 9 MB of result
        for (int y = 0; y < image.height(); ++y) {
            uchar *line = image.scanLine(y);
            for (int x = 0; x < 3 * image.width(); ++x)
                line[x] = uchar(x * 7 + y * 13);
        }
        QImage grey = QImageAPI::GreyScale(image);
        // The grey of a pixel depends on that pixel alone, so the recipe on a 300 by 40 corner is
        // enough. This would not hold for the Sobel filter, which scales by the whole picture.
        const QImage recipe = recipeGreyScale(image.copy(0, 0, 300, 40));
        QCOMPARE(grey.copy(0, 0, 300, 40), recipe);
        // Both share one buffer until setPixel makes grey take its own copy, so the old first
        // pixel must still be found in shared.
        const QImage shared = grey;
        grey.setPixel(0, 0, qRgb(1, 2, 3));
        QCOMPARE(shared.pixel(0, 0), recipe.pixel(0, 0));
        // Goes from three to four bytes per pixel, which the old buffer cannot hold, so the
        // conversion has to replace a buffer of this special kind.
        grey.convertTo(QImage::Format_RGB32);
        QCOMPARE(grey.pixel(299, 39), recipe.pixel(299, 39));
        QCOMPARE(QImageAPI::SobelEdge(image).copy(0, 0, 50, 50).size(), QSize(50, 50));
    }

    void smallIntegerFunctions()
    {
        QCOMPARE(QImageAPI::RgbMax(3, 9, -1), 9);
        QCOMPARE(QImageAPI::RgbMin(3, 9, -1), -1);
        // The value to be limited is the middle argument, between the lower and the upper bound.
        QCOMPARE(QImageAPI::Bound(0, 300, 255), 255);
        QCOMPARE(QImageAPI::Bound(0, -3, 255), 0);
        QCOMPARE(QImageAPI::Bound(0, 17, 255), 17);
        // The fourth field goes in as 0 and is filled by the call: 50 for pure red, while red
        // itself is halved from 255 to 127.
        RGBL red{255, 0, 0, 0};
        adjustBrightness(red, -50);
        QCOMPARE(int(red.l), 50);
        QCOMPARE(QList<int>({red.r, red.g, red.b}), QList<int>({127, 0, 0}));
        RGBL black{0, 0, 0, 0};
        adjustBrightness(black, -20);
        // Black reports 1 and not 0, even when it is made darker.
        QCOMPARE(int(black.l), 1);
    }

    // The two-level image at 128 against OpenCV's threshold on the same grey.
    void binarisationAt128MatchesThreshold()
    {
        QImage image = randomImage(17, 9, QImage::Format_ARGB32, 40, true);
        image.setPixel(0, 0, qRgba(0, 0, 0, 0));    // transparent black counts white
        image.setPixel(1, 0, qRgba(20, 20, 20, 60)); // half-transparent dark stays dark
        image.setPixel(2, 0, qRgba(128, 128, 128, 255));
        image.setPixel(3, 0, qRgba(129, 129, 129, 255));
        const QImage result = QImageAPI::Binaryzation(image);
        QCOMPARE(result.format(), QImage::Format_Indexed8);
        cv::Mat bgra = referenceMat(image, true), grey, expected;
        // OpenCV's grey conversion ignores alpha, so fully transparent pixels are painted white
        // beforehand to follow the rule under test. Partly transparent ones keep their colour.
        for (int y = 0; y < bgra.rows; ++y)
            for (int x = 0; x < bgra.cols; ++x)
                if (bgra.at<cv::Vec4b>(y, x)[3] == 0)
                    bgra.at<cv::Vec4b>(y, x) = cv::Vec4b(255, 255, 255, 0);
        cv::cvtColor(bgra, grey, cv::COLOR_BGRA2GRAY);
        // THRESH_BINARY is strict: 128 itself becomes 0 and 129 becomes 255, which the pixels set
        // at (2, 0) and (3, 0) pin down.
        cv::threshold(grey, expected, 128, 255, cv::THRESH_BINARY);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 17; ++x)
                QCOMPARE(result.pixelIndex(x, y), int(expected.at<uchar>(y, x)));
        QCOMPARE(result.pixelIndex(0, 0), 255);
        QCOMPARE(result.pixelIndex(1, 0), 0);
        QCOMPARE(result.pixelIndex(2, 0), 0);
        QCOMPARE(result.pixelIndex(3, 0), 255);
        QCOMPARE(QImageAPI::Binaryzation(filled(3, 3, QColor(200, 200, 200), QImage::Format_Grayscale8)).format(),
                 QImage::Format_Indexed8);
        QVERIFY(QImageAPI::Binaryzation(QImage()).isNull());
    }

    // The grey is the plain mean: (10 + 20 + 60) / 3 = 30, where a weighted grey would give 22.
    // Above the upper bound it turns white, below the lower one black, and in between, bounds
    // included, it is kept. With crossed bounds 150 is both above 100 and below 200, and the upper
    // test wins.
    void binarisationBetweenBounds_data()
    {
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<QColor>("input");
        QTest::addColumn<int>("expected");
        QTest::newRow("full range keeps mean") << 0 << 255 << QColor(10, 20, 60) << 30;
        QTest::newRow("100..100 above") << 100 << 100 << QColor(101, 101, 101) << 255;
        QTest::newRow("100..100 below") << 100 << 100 << QColor(99, 99, 99) << 0;
        QTest::newRow("100..100 equal") << 100 << 100 << QColor(100, 100, 100) << 100;
        QTest::newRow("crossed bounds, upper first") << 200 << 100 << QColor(150, 150, 150) << 255;
    }

    void binarisationBetweenBounds()
    {
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(QColor, input);
        QFETCH(int, expected);
        const QImage result = QImageAPI::Binaryzation(filled(7, 3, input), lower, upper);
        QCOMPARE(result.format(), QImage::Format_RGB888);
        QString where;
        QVERIFY2(everyPixelIs(result, qRgb(expected, expected, expected), &where), qPrintable(where));
    }

    void contourExtractionShowsRims()
    {
        // QPainter draws without antialiasing by default, so the disc has only pure black and
        // white pixels and a sharp rim.
        QImage disc = filled(40, 40, Qt::white, QImage::Format_RGB32);
        {
            QPainter p(&disc);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawEllipse(QRect(8, 8, 24, 24));
        }
        const QImage rim = QImageAPI::ContourExtraction(disc);
        QCOMPARE(rim.pixel(20, 20), qRgb(255, 255, 255)); // inside
        QCOMPARE(rim.pixel(2, 2), qRgb(255, 255, 255));   // outside
        int black = 0;
        // Row 20 runs through the middle of the disc, which spans 8 to 32. A filled disc would
        // give 24 black pixels, a rim one pixel thick gives 2.
        for (int x = 0; x < 40; ++x)
            if (rim.pixel(x, 20) == qRgb(0, 0, 0))
                ++black;
        QCOMPARE(black, 2); // the rim crossed once on each side
        QString where;
        // An all-black picture has no white neighbour anywhere, and the edge of the picture must
        // not count as a rim.
        QVERIFY2(everyPixelIs(QImageAPI::ContourExtraction(filled(9, 9, Qt::black)), qRgb(255, 255, 255), &where),
                 qPrintable(where));
    }

    void atkinsonImagePassesFiveEighths()
    {
        // A column of 128, 255, 140: 128 turns white and passes -127 / 8 = -15 one row down only;
        // two rows down gets nothing from it, so 140 - 1 (from 240's error) stays white.
        QImage column(1, 3, QImage::Format_RGB32);
        column.setPixel(0, 0, qRgb(128, 128, 128));
        column.setPixel(0, 1, qRgb(255, 255, 255));
        column.setPixel(0, 2, qRgb(140, 140, 140));
        // If the -15 also went two rows down, the last pixel would be 140 - 15 - 1 = 124 and turn
        // black. The division cuts towards zero, so -127 / 8 is -15 and not -16.
        const QImage result = QImageAPI::AtkinsonDither(column);
        QCOMPARE(result.format(), QImage::Format_RGB32);
        for (int y = 0; y < 3; ++y)
            QCOMPARE(result.pixel(0, y), qRgb(255, 255, 255));
        // One row of 128, 140, 140: the second gets -15 (125, black) and hands +15 to the third.
        QImage row(3, 1, QImage::Format_RGB32);
        row.fill(qRgb(140, 140, 140));
        row.setPixel(0, 0, qRgb(128, 128, 128));
        const QImage r = QImageAPI::AtkinsonDither(row);
        QCOMPARE(QList<QRgb>({r.pixel(0, 0), r.pixel(1, 0), r.pixel(2, 0)}),
                 QList<QRgb>({qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 255, 255)}));
        QVERIFY(QImageAPI::AtkinsonDither(QImage()).isNull());
    }

    void rectangularBorderSurroundsTheImage()
    {
        const QImage image = filled(10, 10, QColor(0, 200, 0), QImage::Format_RGB32);
        // The first width goes to the left and right, the second to the top and bottom: 10 + 2 * 3
        // = 16 by 10 + 2 * 2 = 14. The picture then covers columns 3 to 12 and rows 2 to 11, and
        // the checks look just inside and just outside.
        const QImage framed = QImageAPI::addRectBorder(image, 3, 2, Qt::black);
        QCOMPARE(framed.size(), QSize(16, 14));
        QCOMPARE(framed.pixel(3, 2), qRgb(0, 200, 0));
        QCOMPARE(framed.pixel(12, 11), qRgb(0, 200, 0));
        QCOMPARE(framed.pixel(2, 5), qRgb(0, 0, 0));
        QCOMPARE(framed.pixel(13, 5), qRgb(0, 0, 0));
        QCOMPARE(framed.pixel(8, 1), qRgb(0, 0, 0));
        QCOMPARE(framed.pixel(8, 12), qRgb(0, 0, 0));
        QCOMPARE(QImageAPI::addRectBorder(randomImage(4, 4, QImage::Format_Indexed8, 3), 1, 1, Qt::black).format(),
                 QImage::Format_RGB32);
        QVERIFY(QImageAPI::addRectBorder(QImage(), 3, 3, Qt::black).isNull());
    }

    void circularBorderCentresTheImage()
    {
        const QImage image = filled(10, 6, QColor(0, 0, 200), QImage::Format_RGB32);
        // The square is the longer side plus both borders, 10 + 2 * 2 = 14. The picture is
        // centred, so its left is 2 and its top is (14 - 6) / 2 = 4, and it ends at (11, 9).
        const QImage framed = QImageAPI::addCircleBorder(image, 2, 2);
        QCOMPARE(framed.size(), QSize(14, 14));
        QCOMPARE(framed.pixel(2, 4), qRgb(0, 0, 200));
        QCOMPARE(framed.pixel(11, 9), qRgb(0, 0, 200));
        QCOMPARE(framed.pixel(7, 1), qRgb(0, 0, 0));   // disc above the image
        QCOMPARE(framed.pixel(0, 0), qRgb(255, 255, 255)); // corner outside the circle
        // Odd side: the disc's square is one smaller, its last row and column stay white.
        const QImage odd = QImageAPI::addCircleBorder(filled(11, 11, Qt::black, QImage::Format_RGB32), 2, 2);
        QCOMPARE(odd.size(), QSize(15, 15));
        QVERIFY(qRed(odd.pixel(7, 14)) > 127); // at most the outline's antialiased edge
        QCOMPARE(odd.pixel(14, 14), qRgb(255, 255, 255));
        // Row 13 is still inside the disc, whereas row 14 checked above is already past it.
        QVERIFY(qRed(odd.pixel(7, 13)) < 64);
        QVERIFY(QImageAPI::addCircleBorder(QImage(), 1, 1).isNull());
    }

    void rectangleCropKeepsThePartInside_data()
    {
        // The second column is the part of the rectangle that lies inside a 100 by 100 picture.
        // Columns -5 to 14 keep 0 to 14, hence a width of 15; a start at 100 is already one past
        // the last column.
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QRect>("expected"); // null: no image
        QTest::newRow("inside") << QRect(10, 20, 30, 40) << QRect(10, 20, 30, 40);
        QTest::newRow("starts left") << QRect(-5, 0, 20, 10) << QRect(0, 0, 15, 10);
        QTest::newRow("starts above") << QRect(3, -8, 10, 10) << QRect(3, 0, 10, 2);
        QTest::newRow("past right and bottom") << QRect(90, 95, 20, 20) << QRect(90, 95, 10, 5);
        QTest::newRow("wholly right") << QRect(100, 0, 10, 10) << QRect();
        QTest::newRow("wholly below") << QRect(0, 120, 10, 10) << QRect();
        QTest::newRow("wholly left") << QRect(-30, 0, 10, 10) << QRect();
        QTest::newRow("wholly above") << QRect(0, -30, 10, 10) << QRect();
    }

    void rectangleCropKeepsThePartInside()
    {
        QFETCH(QRect, rect);
        QFETCH(QRect, expected);
        QImage image(100, 100, QImage::Format_RGB32);
        // Each pixel stores its own x in red and y in green, so any pixel of the crop tells where
        // it came from. Both stay below 100 and fit in a byte.
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                image.setPixel(x, y, qRgb(x, y, 0));
        const QImage crop = QImageAPI::cropToRectangle(image, rect);
        if (expected.isNull()) {
            QVERIFY(crop.isNull());
            return;
        }
        QCOMPARE(crop.size(), expected.size());
        QCOMPARE(crop.pixel(0, 0), qRgb(expected.left(), expected.top(), 0));
        // QRect::right and bottom name the last column and row inside the rectangle, so they match
        // the crop's last pixel without a correction.
        QCOMPARE(crop.pixel(crop.width() - 1, crop.height() - 1), qRgb(expected.right(), expected.bottom(), 0));
    }

    void pathCropClipsToTheShape()
    {
        const QImage image = filled(100, 80, QColor(200, 10, 10), QImage::Format_RGB32);
        // Starts as true so that the first refusal must really write false.
        bool ok = true;
        QCOMPARE(QImageAPI::cropToCustomShape(image, QPainterPath(), ok), image);
        QVERIFY(!ok);
        QPainterPath outside;
        // The path lies wholly beyond the 100 by 80 picture. As with the empty path, the picture
        // comes back whole and only ok tells that nothing was cut.
        outside.addEllipse(QRectF(200, 200, 10, 10));
        QCOMPARE(QImageAPI::cropToCustomShape(image, outside, ok), image);
        QVERIFY(!ok);
        QPainterPath circle;
        circle.addEllipse(QRectF(20, 10, 40, 40));
        // The result is the path's bounding box, 40 by 40, with an alpha channel for the parts
        // outside the circle.
        const QImage cut = QImageAPI::cropToCustomShape(image, circle, ok);
        QVERIFY(ok);
        QCOMPARE(cut.format(), QImage::Format_ARGB32);
        QCOMPARE(cut.size(), QSize(40, 40));
        QCOMPARE(qAlpha(cut.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(cut.pixel(39, 39)), 0);
        // This is (40, 30) in the source, the circle's centre. qRgb includes an alpha of 255, so
        // the comparison also shows that the inside is opaque.
        QCOMPARE(cut.pixel(20, 20), qRgb(200, 10, 10));
    }

    // Null and one-pixel-thin pictures run through every operation: null in, null out; thin
    // pictures keep their size.
    void nullAndThinPicturesPassThrough_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::newRow("null") << QImage();
        QTest::newRow("1 x 1") << randomImage(1, 1, QImage::Format_RGB32, 1);
        QTest::newRow("1 x 5") << randomImage(1, 5, QImage::Format_ARGB32, 2, true);
        QTest::newRow("5 x 1 grey") << randomImage(5, 1, QImage::Format_Grayscale8, 3);
        QTest::newRow("2 x 2 indexed") << randomImage(2, 2, QImage::Format_Indexed8, 4);
    }

    void nullAndThinPicturesPassThrough()
    {
        QFETCH(QImage, image);
        using A = QImageAPI;
        // Operations that keep the size and accept a null picture silently can be added to this
        // list; those that warn or change the size are handled below it.
        const QList<Filter> filters{
            [](const QImage &i) { return A::AdjustBrightnessContrast(i, 1.2, 5); },
            A::GreyScale, A::GrayScaleImage, A::oldImage, A::Horizontal, A::Vertical, A::Metal,
            [](const QImage &i) { return A::StaurationImg(i, 50); },
            [](const QImage &i) { return A::ContrastImg(i, 1.5); },
            [](const QImage &i) { return A::applyMosaic(i, 3); },
            [](const QImage &i) { return A::QImageD_RunBEEPSHorizontalVertical(i, 0.5, 10); },
            A::LaplaceSharpen, A::SobelEdge,
            [](const QImage &i) { return A::Binaryzation(i); },
            [](const QImage &i) { return A::Binaryzation(i, 20, 200); },
            A::ContourExtraction, A::AtkinsonDither,
            [](const QImage &i) { return A::transparencyImg(7, i); },
        };
        for (const Filter &f : filters) {
            const QImage out = f(image);
            QCOMPARE(out.isNull(), image.isNull());
            if (!image.isNull())
                QCOMPARE(out.size(), image.size());
        }
        // Inversion stands apart because it warns on a null picture, and the warning has to be
        // announced before the call.
        if (image.isNull()) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QImageToMat failed"));
            QVERIFY(A::InverseColorImage(image).isNull());
        } else {
            QCOMPARE(A::InverseColorImage(image).size(), image.size());
        }
        bool ok = true;
        QPainterPath path;
        // One pixel in size, so it fits even the smallest picture and the crop always has
        // something to keep.
        path.addRect(0, 0, 1, 1);
        QCOMPARE(A::cropToCustomShape(image, path, ok).isNull(), image.isNull());
        QCOMPARE(A::addRectBorder(image, 1, 1, Qt::black).isNull(), image.isNull());
        QCOMPARE(A::addCircleBorder(image, 1, 1).isNull(), image.isNull());
        QCOMPARE(A::cropToRectangle(image, QRect(0, 0, 1, 1)).isNull(), image.isNull());
    }

    void savingWritesOnlyTheGivenFile()
    {
        QTemporaryDir dir;
        const QImage image = randomImage(32, 24, QImage::Format_RGB32, 77);
        // The capital letters check that the format is recognised from the suffix whatever its
        // case.
        const QString jpeg = dir.filePath(QStringLiteral("shot.JPEG"));
        QVERIFY(QImageAPI::saveImage(image, jpeg, 90));
        // The quality is read back with an outside tool, as QImage does not report the one a file
        // was written with. Without the tool this part is skipped with a warning.
        const QString identify = QStandardPaths::findExecutable(QStringLiteral("identify"));
        if (!identify.isEmpty()) {
            QProcess p;
            p.start(identify, {QStringLiteral("-format"), QStringLiteral("%Q"), jpeg});
            QVERIFY(p.waitForFinished(30000));
            QCOMPARE(p.readAllStandardOutput().trimmed(), QByteArray("90"));
            const QString clamped = dir.filePath(QStringLiteral("over.jpg"));
            // A quality of 150 is limited to 100 and the save goes ahead.
            QVERIFY(QImageAPI::saveImage(image, clamped, 150));
            p.start(identify, {QStringLiteral("-format"), QStringLiteral("%Q"), clamped});
            QVERIFY(p.waitForFinished(30000));
            QCOMPARE(p.readAllStandardOutput().trimmed(), QByteArray("100"));
        } else {
            qWarning("identify (imagemagick) missing: JPEG quality not read back");
        }
        QVERIFY(QImageAPI::saveImage(image, dir.filePath(QStringLiteral("a.png")), 5));
        // PNG loses nothing, so the pixels must match exactly even at a quality of 5. The
        // conversion only brings both pictures to the same format.
        QCOMPARE(QImage(dir.filePath(QStringLiteral("a.png"))).convertToFormat(QImage::Format_RGB32), image);
        QVERIFY(QImageAPI::saveImage(image, dir.filePath(QStringLiteral("a.bmp")), 5));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("不支持的格式 gif"));
        QVERIFY(!QImageAPI::saveImage(image, dir.filePath(QStringLiteral("a.gif")), 90));
        // A name without a suffix is refused as an unknown format; no default format is chosen.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("不支持的格式"));
        QVERIFY(!QImageAPI::saveImage(image, dir.filePath(QStringLiteral("noext")), 90));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("路径或权限问题"));
        QVERIFY(!QImageAPI::saveImage(image, dir.filePath(QStringLiteral("missing/sub/a.png")), 90));
        // A save into a missing folder must fail without creating that folder.
        QVERIFY(!QDir(dir.filePath(QStringLiteral("missing"))).exists());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("图像为空"));
        QVERIFY(!QImageAPI::saveImage(QImage(), dir.filePath(QStringLiteral("b.png")), 90));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 4);
    }
};

VARNEX_TEST_MAIN(TestImageApi)
#include "tst_imageapi.moc"
