/*
 * Compares the outlines that QImageAPI and ExtractOutlineFromColor derive from raster pictures
 * with results known by other means: contours taken directly from OpenCV, points mapped by
 * QTransform, or painted shapes of known geometry. Helpers in the unnamed namespace paint the
 * pictures and bring Qt paths and OpenCV contours to one form, lists of polygons without a
 * repeated end point, so that both can be compared exactly. File-based cases write into one
 * temporary directory held by the test object, so their file names must differ. Expected log
 * messages are registered before the call that emits them, and a registered message that does not
 * arrive fails the case. The decode limit is shared state, so the case that changes it restores it
 * before asserting.
 */
#include "TestEnvironment.h"

#include "image/ExtractOutlineFromColor.h"
#include "image/ImageDecodeLimit.h"
#include "image/QImageAPI.h"

#include <QtTest>

#include <QPainter>
#include <QTemporaryDir>

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace {

QImage canvas(int w, int h, QColor background = Qt::white, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(w, h, format);
    // A QImage built from a size has uninitialised pixels, so the fill must come before any
    // painting.
    image.fill(background);
    return image;
}

// Gives three contours: the square, the ring's outer edge and the ring's hole. The path keeps
// QPainterPath's default odd-even rule, which is what leaves the inner ellipse white. No
// antialiasing is switched on, so there are no grey edge pixels for a threshold to decide.
QImage withSquareAndRing()
{
    QImage image = canvas(80, 60);
    QPainter p(&image);
    p.fillRect(QRect(10, 10, 10, 10), Qt::black);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    QPainterPath ring;
    ring.addEllipse(QRectF(40, 15, 30, 30));
    ring.addEllipse(QRectF(48, 23, 14, 14));
    p.drawPath(ring);
    return image;
}

// Contours found directly with OpenCV on the inverse threshold of Qt's grey levels.
std::vector<std::vector<cv::Point>> directContours(const QImage &image, int threshold)
{
    const QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    cv::Mat bgra(grey.height(), grey.width(), CV_8UC4);
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb c = grey.pixel(x, y);
            // A fully transparent pixel counts as white. The grey conversion ignores alpha, so
            // transparent black would otherwise become grey 0 and be traced as foreground. Other
            // pixels keep their colour whatever their alpha, in OpenCV's blue, green, red order.
            bgra.at<cv::Vec4b>(y, x) = qAlpha(c) == 0 ? cv::Vec4b(255, 255, 255, 0)
                                                      : cv::Vec4b(uchar(qBlue(c)), uchar(qGreen(c)),
                                                                  uchar(qRed(c)), uchar(qAlpha(c)));
        }
    cv::Mat g, two;
    cv::cvtColor(bgra, g, cv::COLOR_BGRA2GRAY);
    // The inverse threshold turns grey values up to and including the threshold into 255 and the
    // rest into 0. With 128, a grey of 128 is foreground and 129 is background.
    cv::threshold(g, two, threshold, 255, cv::THRESH_BINARY_INV);
    std::vector<std::vector<cv::Point>> contours;
    // RETR_TREE reports holes as well as outer edges, and CHAIN_APPROX_SIMPLE keeps just the end
    // points of straight runs. Both settings affect the number and the points of the expected
    // polygons.
    cv::findContours(two, contours, cv::RETR_TREE, cv::CHAIN_APPROX_SIMPLE);
    return contours;
}

// A closed Qt subpath repeats its first point at the end, while an OpenCV contour does not.
// Dropping the repeated point makes the two overloads comparable. A polygon of a single point is
// left alone, since its first and last point are the same one.
QList<QPolygonF> polygonsOf(const QPainterPath &path)
{
    QList<QPolygonF> polygons = path.toSubpathPolygons();
    for (QPolygonF &p : polygons)
        if (p.size() > 1 && p.first() == p.last())
            p.removeLast();
    return polygons;
}

QList<QPolygonF> polygonsOf(const std::vector<std::vector<cv::Point>> &contours)
{
    QList<QPolygonF> polygons;
    for (const auto &c : contours) {
        QPolygonF p;
        for (const cv::Point &pt : c)
            p << QPointF(pt.x, pt.y);
        polygons << p;
    }
    return polygons;
}

// Each subpath starts with a move element, so counting those counts contours without building
// polygons.
int subpathCount(const QPainterPath &path)
{
    int n = 0;
    for (int i = 0; i < path.elementCount(); ++i)
        n += path.elementAt(i).isMoveTo();
    return n;
}

// boundingRect counts pixels inclusively, so x positions from 10 to 49 give a width of 40, the
// same convention as QRect(10, ...) with width 40. The truncation to int loses nothing for
// vertices on whole pixels.
QRect boundsOf(const ExtractOutlineFromColor::Polygon &polygon)
{
    std::vector<cv::Point> pts;
    for (const QPointF &p : polygon)
        pts.emplace_back(int(p.x()), int(p.y()));
    const cv::Rect r = cv::boundingRect(pts);
    return QRect(r.x, r.y, r.width, r.height);
}

// Compares the four edges rather than position and size, so each edge may be off by the tolerance
// independently.
bool near(const QRect &a, const QRect &b, int tolerance)
{
    return qAbs(a.left() - b.left()) <= tolerance && qAbs(a.top() - b.top()) <= tolerance
           && qAbs(a.right() - b.right()) <= tolerance && qAbs(a.bottom() - b.bottom()) <= tolerance;
}

// The bounding boxes of the shapes do not overlap: the ellipse ends at row 69 and the blue
// rectangle starts at row 70. Each shape can therefore be recognised by its bounds alone.
QImage threeColours()
{
    QImage image = canvas(160, 120);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.fillRect(QRect(10, 10, 40, 30), QColor(220, 20, 20));
    p.setBrush(QColor(20, 160, 40));
    p.drawEllipse(QRect(80, 20, 50, 50));
    p.fillRect(QRect(30, 70, 60, 35), QColor(30, 40, 200));
    return image;
}

} // namespace

// Qt Test runs the private slots as cases and feeds each one from the slot of the same name with
// the suffix _data, once per row. The helpers above that section are not slots and are not run as
// cases.
class TestImageVector : public QObject
{
    Q_OBJECT

private:
    // Shared by the cases of this object and removed with its contents when the object is
    // destroyed.
    QTemporaryDir m_dir;

    // The image format follows from the suffix of the name. A failed write is reported as an empty
    // path, which a caller can check before tracing.
    QString save(const QImage &image, const QString &name)
    {
        const QString path = m_dir.filePath(name);
        if (!image.save(path))
            return QString();
        return path;
    }

private slots:
    void darkPartsAreTracedAsOpenCvTracesThem_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<int>("polygons");
        QTest::newRow("square and ring") << withSquareAndRing() << 128 << 3;
        QTest::newRow("opaque black") << canvas(20, 10, Qt::black) << 128 << 1;
        QTest::newRow("grey 128 is foreground") << canvas(20, 10, QColor(128, 128, 128)) << 128 << 1;
        QTest::newRow("grey 129 is background") << canvas(20, 10, QColor(129, 129, 129)) << 128 << 0;
        // Qt::transparent is black with alpha 0, so this row would give one polygon if
        // transparency were not taken as white.
        QTest::newRow("fully transparent") << canvas(20, 10, Qt::transparent, QImage::Format_ARGB32) << 128 << 0;
        QImage halfDark = canvas(30, 30, QColor(0, 0, 0, 0), QImage::Format_ARGB32);
        // The temporary painter ends with the statement, so the drawing is finished before the
        // image is copied into the row. The pixels are black at alpha 90: their colour makes them
        // foreground despite the low alpha.
        QPainter(&halfDark).fillRect(QRect(5, 5, 8, 8), QColor(0, 0, 0, 90));
        QTest::newRow("translucent dark counts") << halfDark << 128 << 1;
    }

    void darkPartsAreTracedAsOpenCvTracesThem()
    {
        QFETCH(QImage, image);
        QFETCH(int, threshold);
        QFETCH(int, polygons);
        // The row's tag names the file, which keeps rows from overwriting each other's pictures.
        const QString path = save(image, QStringLiteral("%1.png").arg(QTest::currentDataTag()));
        QVERIFY(!path.isEmpty());
        const QPainterPath traced = QImageAPI::imageToPolygons(path, threshold);
        const QList<QPolygonF> got = polygonsOf(traced);
        QCOMPARE(got.size(), polygons);
        // List equality also covers the order of the contours, their starting points and their
        // direction, not just their shapes.
        QCOMPARE(got, polygonsOf(directContours(image, threshold)));
        // createPolygons is given no threshold. It can be compared with the traced path because
        // each row uses 128; a row with another threshold would need a different check. It also
        // shows that the trip through a PNG file changes nothing.
        QCOMPARE(QImageAPI::createPolygons(image), traced);
    }

    void squareIsItsFourCornersAndRingFillsOddEven()
    {
        QImage square = canvas(40, 40);
        QPainter(&square).fillRect(QRect(10, 12, 10, 6), Qt::black);
        const QList<QPolygonF> one = polygonsOf(QImageAPI::createPolygons(square));
        QCOMPARE(one.size(), 1);
        QPolygonF corners = one.first();
        // Sorting by x and then y makes the check independent of where the contour starts and
        // which way it runs.
        std::sort(corners.begin(), corners.end(), [](const QPointF &a, const QPointF &b) {
            return std::make_pair(a.x(), a.y()) < std::make_pair(b.x(), b.y());
        });
        // Vertices are the outermost pixels themselves, not the edges after them: columns 10 to 10
        // + 10 - 1 = 19 and rows 12 to 12 + 6 - 1 = 17.
        QCOMPARE(corners, QPolygonF({QPointF(10, 12), QPointF(10, 17), QPointF(19, 12), QPointF(19, 17)}));

        const QPainterPath path = QImageAPI::imageToPolygons(save(withSquareAndRing(), QStringLiteral("ring.png")), 128);
        QCOMPARE(path.fillRule(), Qt::OddEvenFill);
        // The ring is centred on (55, 30) with radii 15 and 7. The point (44, 30) is 11 from the
        // centre and so in the body, while the centre itself lies in the hole, which stays empty
        // under the odd-even rule.
        QVERIFY(path.contains(QPointF(44, 30)));  // ring body
        QVERIFY(!path.contains(QPointF(55, 30))); // hole
        QVERIFY(path.contains(QPointF(15, 15)));  // square
    }

    void contourCountIsLimitedTo5000_data()
    {
        QTest::addColumn<int>("dots");
        QTest::addColumn<int>("expected");
        QTest::newRow("5000 traced") << 5000 << 5000;
        // One contour above the limit empties the whole path; the result is not cut down to the
        // first 5000.
        QTest::newRow("5001 refused") << 5001 << 0;
    }

    void contourCountIsLimitedTo5000()
    {
        QFETCH(int, dots);
        QFETCH(int, expected);
        // Separate 2 x 2 blocks, each one closed four-corner contour.
        QImage image = canvas(300, 156, Qt::white, QImage::Format_Grayscale8);
        {
            QPainter p(&image);
            for (int i = 0; i < dots; ++i)
                p.fillRect(QRect(3 * (i % 100), 3 * (i / 100), 2, 2), Qt::black);
        }
        const QString path = save(image, QStringLiteral("dots%1.png").arg(dots));
        // The contour count is logged in both rows; the refusal message is expected just when the
        // limit is exceeded.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("image contours size %1").arg(dots)));
        if (expected == 0)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("image contours too big"));
        QCOMPARE(subpathCount(QImageAPI::imageToPolygons(path, 128)), expected);
    }

    void unreadableFilesGiveEmptyPaths()
    {
        const QString missing = m_dir.filePath(QStringLiteral("nothing-here.png"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("文件打开失败：.*nothing-here.png"));
        QVERIFY(QImageAPI::imageToPolygons(missing, 128).isEmpty());

        QFile junk(m_dir.filePath(QStringLiteral("junk.png")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("\x89PNG\r\n\x1a\n this is not an image");
        // Closing flushes the buffered bytes, so that the reader sees them on disk.
        junk.close();
        // Its first "chunk" announces more bytes than the file holds.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("损坏.*junk.png"));
        QVERIFY(QImageAPI::imageToPolygons(junk.fileName(), 128).isEmpty());

        QVERIFY(QImageAPI::createPolygons(QImage()).isEmpty());
    }

    // The header is read first: a picture above the library's decode limit is never decoded.
    void imagesAboveTheDecodeLimitAreRefused()
    {
        // Charged per pixel as a picture on the canvas: a 16384 x 16384 picture took 8 s and 3.4 GB.
        const QString path = save(canvas(40, 40, Qt::black), QStringLiteral("limit.png"));
        const qint64 charged = 40 * 40 * ImageDecodeLimit::kWorkingBytesPerPixel;
        // The limit is inclusive: one byte less than the charge refuses the picture, and exactly
        // the charge accepts it.
        ImageDecodeLimit::setBytes(charged - 1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("exceeds the decode limit"));
        const QPainterPath refused = QImageAPI::imageToPolygons(path, 128);
        ImageDecodeLimit::setBytes(charged);
        const QPainterPath accepted = QImageAPI::imageToPolygons(path, 128);
        // Zero brings back the default limit. This comes before the checks because a failing
        // QVERIFY returns at once and would leave the small limit in force for later cases.
        ImageDecodeLimit::setBytes(0);
        QVERIFY(refused.isEmpty());
        QVERIFY(!accepted.isEmpty());
        QCOMPARE(ImageDecodeLimit::bytes(), ImageDecodeLimit::kDefaultBytes);
    }

    void transformsMapPointsAsQtDoes_data()
    {
        QTest::addColumn<QTransform>("transform");
        QTest::newRow("identity") << QTransform();
        QTest::newRow("translation") << QTransform::fromTranslate(10, -4);
        QTest::newRow("rotate 90") << QTransform().rotate(90);
        QTest::newRow("rotate 120") << QTransform().rotate(120);
        QTest::newRow("rotate 180") << QTransform().rotate(180);
        QTest::newRow("mirror") << QTransform::fromScale(-1, 1);
        // Unequal shear factors of opposite sign reveal a matrix whose off-diagonal terms are
        // swapped.
        QTest::newRow("shear") << QTransform().shear(0.3, -0.2);
        // Qt applies the operation written last to the point first: shear, then scale, then
        // rotation, then translation.
        QTest::newRow("everything") << QTransform().translate(7, 3).rotate(33).scale(1.5, 0.5).shear(0.1, 0);
    }

    void transformsMapPointsAsQtDoes()
    {
        QFETCH(QTransform, transform);
        // Qt computes x' = m11 x + m21 y + dx and y' = m12 x + m22 y + dy. The OpenCV rows must
        // therefore be (m11, m21, dx) and (m12, m22, dy), which is not the order in which Qt
        // numbers its elements.
        const cv::Mat m = createOpenCVTransform(transform, QSize(100, 60));
        QCOMPARE(m.type(), CV_64F);
        QCOMPARE(m.rows, 2);
        QCOMPARE(m.cols, 3);
        const cv::Mat centred = qTransformToCvAffineCentered(transform, 100, 60, 140, 90);
        // Moves the mapped source centre (50, 30) onto the target centre (70, 45), which cancels
        // the transform's own translation. For the translation by (10, -4) the centre maps to (60,
        // 26) and the shift is (10, 19), so the origin ends at (20, 15), just as it does for the
        // identity.
        const QPointF shift = QPointF(70, 45) - transform.map(QPointF(50, 30));
        for (const QPointF &p : {QPointF(0, 0), QPointF(100, 0), QPointF(13, 57), QPointF(-20, 8)}) {
            std::vector<cv::Point2d> in{cv::Point2d(p.x(), p.y())}, out, outCentred;
            cv::transform(in, out, m);
            cv::transform(in, outCentred, centred);
            const QPointF q = transform.map(p);
            QVERIFY(qAbs(out[0].x - q.x()) < 1e-9 && qAbs(out[0].y - q.y()) < 1e-9);
            // The centred form: the same linear map, source centre onto target centre.
            const QPointF c = q + shift;
            QVERIFY2(qAbs(outCentred[0].x - c.x()) < 1e-9 && qAbs(outCentred[0].y - c.y()) < 1e-9,
                     qPrintable(QStringLiteral("(%1, %2) vs (%3, %4)").arg(outCentred[0].x).arg(outCentred[0].y).arg(c.x()).arg(c.y())));
        }
        // Without rotation or scale just the centre offset is left: (200 - 100) / 2 = 50 and (100
        // - 50) / 2 = 25.
        const cv::Mat identity = qTransformToCvAffineCentered(QTransform(), 100, 50, 200, 100);
        QCOMPARE(identity.at<double>(0, 2), 50.0);
        QCOMPARE(identity.at<double>(1, 2), 25.0);
    }

    void resizeWarpsAboutTheCentres()
    {
        QImage image(4, 4, QImage::Format_ARGB32);
        // Red encodes the column and green the row, so each pixel is unique and a wrong position
        // shows up as a wrong colour.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                image.setPixel(x, y, qRgba(40 * x, 40 * y, 7, 255));
        QImage same = image;
        QImageAPI::ResizeQImage(same, QTransform(), 4, 4);
        QCOMPARE(same, image);

        QImage larger = image;
        // ResizeQImage works on its argument in place, hence the copies. The translation by 100
        // must have no effect: the centre (2, 2) goes to (4, 4), so source pixel (0, 0) lands on
        // (2, 2) and (3, 3) lands on (5, 5).
        QImageAPI::ResizeQImage(larger, QTransform::fromTranslate(100, 100), 8, 8);
        QCOMPARE(larger.size(), QSize(8, 8));
        QCOMPARE(larger.pixel(0, 0), qRgba(255, 255, 255, 0)); // transparent white border
        QCOMPARE(larger.pixel(2, 2), image.pixel(0, 0));
        QCOMPARE(larger.pixel(5, 5), image.pixel(3, 3));

        // A half turn is a half turn (not dropped as "no rotation").
        QImage turned = image;
        // The turn is about (2, 2) in pixel indices, so x becomes 4 - x and y becomes 4 - y: (3,
        // 3) goes to (1, 1) and (1, 2) goes to (3, 2). Row 0 and column 0 of the result would come
        // from index 4, outside the source, so they are not checked.
        QImageAPI::ResizeQImage(turned, QTransform().rotate(180), 4, 4);
        QCOMPARE(turned.pixel(1, 1), image.pixel(3, 3));
        QCOMPARE(turned.pixel(3, 2), image.pixel(1, 2));

        // A null image stays null even though a target size is given.
        QImage null;
        QImageAPI::ResizeQImage(null, QTransform(), 10, 10);
        QVERIFY(null.isNull());
    }

    void colourRegionsAreFoundOnWhite()
    {
        const QImage image = threeColours();
        ExtractOutlineFromColor extractor;
        const auto groups = extractor.extractColorContours(image);
        // The white background forms no group of its own, so three shapes give three groups.
        QCOMPARE(groups.size(), size_t(3));
        const QList<QRect> shapes{QRect(10, 10, 40, 30), QRect(80, 20, 50, 50), QRect(30, 70, 60, 35)};
        QList<QRect> found;
        for (const auto &group : groups) {
            QCOMPARE(group.size(), size_t(1));
            found << boundsOf(group.front());
        }
        // The order of the groups is not fixed here; each shape just needs some group whose edges
        // lie within two pixels.
        for (const QRect &shape : shapes)
            QVERIFY2(std::any_of(found.begin(), found.end(), [&](const QRect &r) { return near(r, shape, 2); }),
                     qPrintable(QStringLiteral("no group around %1,%2").arg(shape.x()).arg(shape.y())));
        // Every vertex is a whole pixel position.
        for (const QPointF &p : groups.front().front())
            QCOMPARE(p, QPointF(std::floor(p.x()), std::floor(p.y())));
    }

    // Colour numbers are stored per group index: a second extraction must give the same groups.
    void secondExtractionGivesIdenticalGroups()
    {
        const QImage image = threeColours();
        const auto first = ExtractOutlineFromColor().extractColorContours(image);
        // OpenCV's k-means draws its starting centres from this generator. Advancing it between
        // the runs shows that the groups do not depend on the state a caller leaves behind.
        cv::theRNG().next(); // whatever the thread's generator did in between
        const auto second = ExtractOutlineFromColor().extractColorContours(image);
        QVERIFY(first == second);
        // Other formats are the same picture.
        QVERIFY(ExtractOutlineFromColor().extractColorContours(image.convertToFormat(QImage::Format_ARGB32)) == first);
        QVERIFY(ExtractOutlineFromColor().extractColorContours(image.convertToFormat(QImage::Format_RGB888)) == first);
    }

    void ringIsOneGroupOfTwoPolygons()
    {
        QImage image = canvas(120, 120);
        {
            QPainter p(&image);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(200, 30, 160));
            QPainterPath ring;
            ring.addEllipse(QRectF(10, 10, 100, 100));
            ring.addEllipse(QRectF(35, 35, 50, 50));
            p.drawPath(ring);
        }
        const auto groups = ExtractOutlineFromColor().extractColorContours(image);
        QCOMPARE(groups.size(), size_t(1));
        // The outer boundary comes first in a group and its hole second; the two index checks
        // below rely on that order.
        QCOMPARE(groups.front().size(), size_t(2));
        QVERIFY(near(boundsOf(groups.front()[0]), QRect(10, 10, 100, 100), 2));
        QVERIFY(near(boundsOf(groups.front()[1]), QRect(35, 35, 50, 50), 3));
        // A hole below the minimum area is dropped while its region stays.
        const auto coarse = ExtractOutlineFromColor().extractColorContoursWithKMeans(image, 2, 50.0 * 50.0);
        QCOMPARE(coarse.size(), size_t(1));
        QCOMPARE(coarse.front().size(), size_t(1));
    }

    void unusablePicturesGiveNoGroups()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Failed to convert QImage to OpenCV Mat"));
        QVERIFY(ExtractOutlineFromColor().extractColorContours(QImage()).empty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("K-Means clustering failed:"));
        // K-means needs at least as many samples as clusters, and this picture offers 8 pixels.
        // The failure is logged and gives an empty result.
        QVERIFY(ExtractOutlineFromColor().extractColorContours(canvas(2, 4, Qt::red)).empty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("K-Means clustering failed:"));
        // Here there are pixels enough, but zero clusters are asked for. Each registered message
        // covers one occurrence, so it is registered again.
        QVERIFY(ExtractOutlineFromColor().extractColorContoursWithKMeans(canvas(20, 20, Qt::red), 0, 10).empty());
    }

    void whiteClustersAreRecognised_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("white");
        QTest::newRow("white") << QColor(255, 255, 255) << true;
        QTest::newRow("light grey") << QColor(210, 225, 215) << true;
        // This row and the red one share the maximum channel 220. They differ in saturation on the
        // 0 to 255 scale: 255 * 20 / 220 is about 23 here and 255 * 190 / 220 is about 220 for
        // red.
        QTest::newRow("pale by saturation") << QColor(220, 200, 220) << true;
        QTest::newRow("red") << QColor(220, 30, 30) << false;
        // Grey has no saturation at all, so this row shows that low saturation is not enough
        // without brightness.
        QTest::newRow("mid grey") << QColor(150, 150, 150) << false;
    }

    void whiteClustersAreRecognised()
    {
        QFETCH(QColor, colour);
        QFETCH(bool, white);
        cv::Mat picture(10, 10, CV_8UC3, cv::Scalar(0, 0, 0));
        // OpenCV stores blue first, so the channels are passed in reverse. The other half stays
        // black and outside the mask; if it were averaged in, even pure white would look like mid
        // grey.
        picture(cv::Rect(0, 0, 5, 10)).setTo(cv::Scalar(colour.blue(), colour.green(), colour.red()));
        cv::Mat mask = cv::Mat::zeros(10, 10, CV_8UC1);
        mask(cv::Rect(0, 0, 5, 10)).setTo(255);
        ExtractOutlineFromColor e;
        QCOMPARE(e.isWhiteCluster(picture, mask), white);
        // A mask that selects no pixel gives false, whatever the colour.
        QCOMPARE(e.isWhiteCluster(picture, cv::Mat::zeros(10, 10, CV_8UC1)), false);
    }

    void blackBorderIsWhitenedForSlantedSources()
    {
        // A slanted picture leaves black corners; its content is a coloured square.
        cv::Mat picture(60, 60, CV_8UC3, cv::Scalar(0, 0, 0));
        picture(cv::Rect(12, 12, 36, 36)).setTo(cv::Scalar(30, 160, 90));
        ExtractOutlineFromColor e;
        const cv::Mat cleaned = e.cropImageWithoutBlackBorder(picture);
        // Despite the method's name the size is kept: the border is painted white and the content
        // stays where it was.
        QCOMPARE(cleaned.size(), picture.size());
        QCOMPARE(cleaned.at<cv::Vec3b>(0, 0), cv::Vec3b(255, 255, 255));
        QCOMPARE(cleaned.at<cv::Vec3b>(30, 30), cv::Vec3b(30, 160, 90));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No valid contour found"));
        const cv::Mat flat(20, 20, CV_8UC3, cv::Scalar(9, 9, 9));
        // A maximum difference of zero means that a picture without a usable contour comes back
        // pixel for pixel.
        QCOMPARE(cv::norm(e.cropImageWithoutBlackBorder(flat), flat, cv::NORM_INF), 0.0);
        QVERIFY(e.cropImageWithoutBlackBorder(cv::Mat()).empty());

        // Through the extraction: at 45 degrees the black frame is gone, at 90 it is a region.
        QImage image(60, 60, QImage::Format_RGB32);
        image.fill(Qt::black);
        // The same colour as the matrix above, written red first for Qt instead of blue first.
        QPainter(&image).fillRect(QRect(12, 12, 36, 36), QColor(90, 160, 30));
        ExtractOutlineFromColor slanted;
        slanted.setAngle(45);
        const auto whitened = slanted.extractColorContoursWithKMeans(image, 3, 100.0);
        ExtractOutlineFromColor square;
        // With -180 the frame is left in place, so it counts as a region beside the square and
        // gives two groups. At 45 it is whitened and then ignored like any white background. The
        // angle has to be set before the extraction that depends on it.
        square.setAngle(-180);
        const auto framed = square.extractColorContoursWithKMeans(image, 3, 100.0);
        QCOMPARE(whitened.size(), size_t(1));
        QCOMPARE(framed.size(), size_t(2));
    }

    void pureBlobsSkipSmallRegionsAndCutHoles()
    {
        cv::Mat bgr(120, 120, CV_8UC3, cv::Scalar(255, 255, 255));
        bgr(cv::Rect(20, 20, 60, 60)).setTo(cv::Scalar(20, 20, 220));
        bgr(cv::Rect(40, 40, 20, 20)).setTo(cv::Scalar(255, 255, 255));
        bgr(cv::Rect(100, 100, 6, 6)).setTo(cv::Scalar(20, 20, 220));
        // The placeholder has a single contour, so it would fail the size check below if the call
        // added to the list instead of replacing its contents.
        BlobList blobs{{{cv::Point(1, 1)}}};
        QImageAPI::extractAndShowPureBlobs(bgr, blobs);
        // Without this check an empty result would pass, since the loop would have nothing to
        // test.
        QVERIFY(!blobs.empty());
        for (const auto &blob : blobs) {
            const cv::Rect outer = cv::boundingRect(blob.front());
            QVERIFY(outer.x < 95); // the 6 x 6 spot is under 100 pixels
            QCOMPARE(blob.size(), size_t(2)); // outer boundary and the hole
        }
        BlobList untouched{{{cv::Point(1, 1)}}};
        QImageAPI::extractAndShowPureBlobs(cv::Mat(), untouched);
        // An empty matrix leaves the caller's list as it was.
        QCOMPARE(untouched.size(), size_t(1));
    }

    // OpenCV's refusals of wrong matrices stay inside: a warning and the empty result.
    void wrongMatricesAreRefusedWithoutThrowing()
    {
        const cv::Mat grey(20, 20, CV_8UC1, cv::Scalar(250));
        const cv::Mat mask(20, 20, CV_8UC1, cv::Scalar(255));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("isWhiteCluster:"));
        // The sum is a mask of 255 throughout and the grey is a bright 250, so the result false
        // comes from the refusal of the one-channel matrix and not from an empty mask or a dark
        // colour.
        QCOMPARE(ExtractOutlineFromColor().isWhiteCluster(grey, cv::Mat(20, 20, CV_8UC1, cv::Scalar(0)) + mask), false);
        BlobList blobs{{{cv::Point(1, 1)}}};
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("extractAndShowPureBlobs:"));
        QImageAPI::extractAndShowPureBlobs(cv::Mat(20, 20, CV_8UC2, cv::Scalar(1, 2)), blobs);
        // After a refusal the list still holds what the caller put in.
        QCOMPARE(blobs.size(), size_t(1));
    }

    void demonstrationsNeedNoDisplayOrFile()
    {
        ExtractOutlineFromColor e;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("123.jpg not found"));
        e.watershedAlgorithm(QImage());
        const cv::Mat picture(8, 8, CV_8UC3, cv::Scalar(10, 100, 200));
        const cv::Mat same = e.augmentHSV(picture, 0, 0, 0);
        QCOMPARE(same.size(), picture.size());
        // With all three amounts at zero just the conversion to HSV and back remains. Its rounding
        // to 8 bits can move a channel slightly, hence the small tolerance.
        QVERIFY(cv::norm(same, picture, cv::NORM_INF) <= 3.0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Input image is empty!"));
        QVERIFY(e.augmentHSV(cv::Mat(), 0.1f, 0.1f, 0.1f).empty());
        // OpenCV's 8-bit HSV gives pure red hue 0 with full saturation and value.
        QCOMPARE(e.rgbToHsv(255, 0, 0), cv::Vec3b(0, 255, 255));
        const int k = e.calculateOptimalClusterCount(picture);
        // Even a picture of a single colour must give a count within 4 to 12.
        QVERIFY(k >= 4 && k <= 12);
    }
};

// The include below is needed because a class with Q_OBJECT is defined in a .cpp file; its
// generated meta-object code has to be compiled in the same unit.
VARNEX_TEST_MAIN(TestImageVector)
#include "tst_imagevector.moc"
