/*
 * Follows a bitmap shape from picture file through parameters, preview and crop to its project
 * element and back. Two small pictures written once at the start serve as sources, and the cases
 * reach them through a shape's constructor, through a single element parsed by loadXml, or through
 * a whole document given to ProjectLoader. Attribute values, fallbacks and reasons for refusal are
 * pinned literally, because saved projects and messages depend on them. Cases that lower the
 * shared decode limit restore it before their first assertion, since a failing check leaves the
 * function at once.
 */
#include "ImageBytes.h"
#include "TestEnvironment.h"

#include "drawImgObj/GraphicsImgShape.h"
#include "image/ImageDecodeLimit.h"
#include "project/ProjectLoader.h"
#include "services/CommonApi.h"

#include <QDir>
#include <QPainter>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

#include <memory>

// The bitmap shape: its picture chain and its project element.
class TestImgShape : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before the other cases, which rely on the folder and the pictures it
    // creates.
    void initTestCase();

    void transparencyIsKeptOrCompositedOnWhite_data();
    void transparencyIsKeptOrCompositedOnWhite();
    void borderWaitsForATransparencyChange();
    void previewThresholdsOnlyInBlackAndWhiteMode();
    void writeReadWriteGivesSameXml();
    void elementReadsPinnedValues();
    void oldFillFormIsKnownByMissingNumberedSpacing();
    void missingPictureKeepsSavedSize();
    void pathWithoutFileNameReadsNoFile_data();
    void pathWithoutFileNameReadsNoFile();
    void announcedCountsSizeNothing();
    void projectLoaderBuildsImageShapes();
    void cropIsUndoneByRestore();
    void cropOfJpegIsTransparentPng();
    void largePreviewArrivesLaterNewestWins();
    void pictureBeyondDecodeLimitIsRefused();
    void refusedPictureSaysWhy_data();
    void refusedPictureSaysWhy();
    void picturesShareTheOpensPixelBudget_data();
    void picturesShareTheOpensPixelBudget();

private:
    // Set by initTestCase. It serves as the folder for picture files and as the source folder in
    // which picture names of an element are looked up.
    QString m_folder;
};

namespace {

// Writes the bare element without a document header, so the text can be placed inside another
// element and parsed again.
QString save(GraphicsItem *item)
{
    QString out;
    QXmlStreamWriter w(&out);
    item->saveToXml(&w);
    return out;
}

std::unique_ptr<GraphicsImgShape> loadXml(const QString &xml, const QString &folder)
{
    auto shape = std::make_unique<GraphicsImgShape>(QString(), false);
    // Set before the element is read, because the picture name inside it is resolved against this
    // folder.
    shape->setSourceFolder(folder);
    // The sibling after the element makes it visible when loading consumes too much or too little
    // of the stream.
    QXmlStreamReader r(QStringLiteral("<canvas>") + xml + QStringLiteral("<after/></canvas>"));
    // The first call enters the wrapping element and the second stops on the start of img, where
    // loadFromXml takes over.
    r.readNextStartElement();
    r.readNextStartElement();
    if (!shape->loadFromXml(&r))
        return nullptr;
    // The reader stays on the element's end: the next sibling is still there.
    if (!r.isEndElement() || r.name() != QLatin1String("img") || !r.readNextStartElement()
        || r.name() != QLatin1String("after"))
        return nullptr;
    return shape;
}

QImage picture(int w, int h, bool alpha)
{
    QImage img(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // The transparent background is blue underneath. Blue with alpha 0 in the result means
    // transparency was kept, and opaque white means it was composited.
    img.fill(alpha ? QColor(0, 0, 255, 0) : QColor(Qt::white));
    QPainter p(&img);
    // For 40 x 30 the dark block starts at (10, 7), so the corner pixel that the tests read is
    // background.
    p.fillRect(w / 4, h / 4, w / 2, h / 2, QColor(20, 20, 20));
    return img;
}

} // namespace

void TestImgShape::initTestCase()
{
    CommonApi::GlobalItemColor = {Qt::black, Qt::red, Qt::green, Qt::blue};
    m_folder = TestEnvironment::root() + QStringLiteral("/unpacked");
    QDir().mkpath(m_folder);
    QVERIFY(picture(40, 30, false).save(m_folder + QStringLiteral("/plain.png")));
    QVERIFY(picture(40, 30, true).save(m_folder + QStringLiteral("/alpha.png")));
}

void TestImgShape::transparencyIsKeptOrCompositedOnWhite_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<bool>("hasAlpha");
    QTest::addColumn<QRgb>("corner");
    // The colour under zero alpha is compared too, so it has to survive the file and the loading
    // unchanged.
    QTest::newRow("alpha kept") << "alpha.png" << true << true << qRgba(0, 0, 255, 0);
    QTest::newRow("alpha on white") << "alpha.png" << false << false << qRgb(255, 255, 255);
    // Asking to keep transparency does not add an alpha channel to a picture that has none.
    QTest::newRow("no alpha, keep") << "plain.png" << true << false << qRgb(255, 255, 255);
    QTest::newRow("no alpha, on white") << "plain.png" << false << false << qRgb(255, 255, 255);
}

void TestImgShape::transparencyIsKeptOrCompositedOnWhite()
{
    QFETCH(QString, file);
    QFETCH(bool, keep);
    QFETCH(bool, hasAlpha);
    QFETCH(QRgb, corner);
    GraphicsImgShape shape(m_folder + QLatin1Char('/') + file, true);
    // Starting from the shape's own parameters means that just the field under test changes.
    s_imageParam p = shape.getImgParam();
    p.bKeepTransparency = keep;
    shape.setImgParam(p);
    QCOMPARE(shape.image().hasAlphaChannel(), hasAlpha);
    QCOMPARE(shape.image().pixel(0, 0), corner);
    QCOMPARE(shape.image().size(), QSize(40, 30));
    QCOMPARE(shape.width(), 40.0);
}

void TestImgShape::borderWaitsForATransparencyChange()
{
    GraphicsImgShape shape(m_folder + QStringLiteral("/plain.png"), true);
    s_imageParam p = shape.getImgParam();
    p.bBorder = true;
    p.borderSize = 5;
    shape.setImgParam(p);
    // Turning on the border alone leaves the picture as it was; the change of bKeepTransparency
    // below makes it take effect, even for a picture without alpha.
    QCOMPARE(shape.image().size(), QSize(40, 30));
    p.bKeepTransparency = false;
    shape.setImgParam(p);
    // The border is added on both sides: 40 + 2 * 5 = 50 and 30 + 2 * 5 = 40. The width of the
    // shape follows the picture.
    QCOMPARE(shape.image().size(), QSize(50, 40));
    QCOMPARE(shape.width(), 50.0);
}

void TestImgShape::previewThresholdsOnlyInBlackAndWhiteMode()
{
    QImage grey(4, 1, QImage::Format_RGB32);
    for (int x = 0; x < 4; ++x)
        grey.setPixel(x, 0, qRgb(127 + x, 127 + x, 127 + x)); // 127, 128, 129, 130
    s_imageParam p;
    p.imgMode = 2;
    // The result is converted before reading, so the test does not depend on the pixel format of
    // the preview. Just the outer values 127 and 130 are checked in this mode; what happens to 128
    // and 129 is left open.
    const QImage bw = GraphicsImgShape::previewImage(grey, p).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(qGray(bw.pixel(0, 0)), 0);
    QCOMPARE(qGray(bw.pixel(3, 0)), 255);
    p.imgMode = 0;
    const QImage g = GraphicsImgShape::previewImage(grey, p).convertToFormat(QImage::Format_RGB32);
    // Mode 0 keeps the grey level: pixel 1 holds 128 before and after.
    QCOMPARE(qGray(g.pixel(1, 0)), 128);
}

void TestImgShape::writeReadWriteGivesSameXml()
{
    GraphicsImgShape shape(m_folder + QStringLiteral("/plain.png"), true);
    s_imageParam p = shape.getImgParam();
    p.bReversal = true;
    p.brightness = -12;
    p.constrast = 1.25;
    p.grayMin = 10;
    p.grayMax = 240;
    p.imgMode = 0;
    p.bPartition = true;
    p.partitionSize = 123.5;
    p.bLamination = true;
    p.laminationSize = 64;
    p.stepDeep = 7;
    p.stepAngle = 15;
    p.laminationTimes = 3;
    shape.setImgParam(p);
    MARK_PARAM m = shape.getBaseParam();
    // A fraction and a zero show that a value is neither rounded to a whole number nor replaced by
    // a default when it is falsy.
    m.dpi = 299.9;
    m.light = 0;
    m.freq = 45;
    shape.setBaseParam(m);
    shape.setPos(123.456789, -50);
    bool ok = false;
    QPainterPath crop;
    crop.addEllipse(QPointF(0, 0), 10, 8);
    // After this call the saved element still names plain.png, as the path check below shows. The
    // crops further down pass false and end up with a picture file of their own.
    shape.cropImage(crop, ok, true);
    shape.setIndexlayer(QStringLiteral("3"));

    const QString first = save(&shape);
    // The position is written with six significant digits, so 123.456789 becomes 123.457.
    QVERIFY(first.contains(QLatin1String("x=\"123.457\"")));
    auto loaded = loadXml(first, m_folder);
    QVERIFY(loaded);
    QCOMPARE(loaded->getImgParam(), p);
    QCOMPARE(loaded->getBaseParam().dpi, 299.9);
    QCOMPARE(loaded->getBaseParam().light, 0);
    QVERIFY(!loaded->image().isNull());
    QCOMPARE(loaded->getFilePath(), m_folder + QStringLiteral("/plain.png"));
    // Comparing the two texts also covers attributes that have no check of their own. The first
    // text is the reference, not the values set above, because writing has already rounded some of
    // them.
    QCOMPARE(save(loaded.get()), first);
}

void TestImgShape::elementReadsPinnedValues()
{
    // Each odd value tests one reading rule. Qt's number parsing accepts inf and nan as successful
    // conversions, so they must be caught by a test for finite values and not by the success flag.
    // The spelling of the attribute names is part of the format.
    const QString xml = QStringLiteral(
        "<img x=\"1\" y=\"2\" LAMINATION_SIZE=\"-1\" BPARTION=\"2\" POWER_MIN=\"inf\" SPEED=\"nan\">"
        "<property m_indexlayer=\"0\"/>"
        "<param width=\"1234.57\" height=\"10\" imgPath=\"nothere.png\"/>"
        "</img>");
    auto shape = loadXml(xml, m_folder);
    QVERIFY(shape);
    const MARK_PARAM m = shape->getBaseParam();
    // POWER is absent and gives 50, while the absent DPI gives 0: the fallback differs from field
    // to field.
    QCOMPARE(m.power, 50.0);
    QCOMPARE(m.dpi, 0.0);             // missing: 0, not the record's 300
    QCOMPARE(m.powerMin, 0.0);        // not finite: 0
    QCOMPARE(m.speed, 0.0);
    // The stored layer 0 is raised to 1.
    QCOMPARE(shape->getIndexlayer(), QStringLiteral("1"));
    const s_imageParam p = shape->getImgParam();
    // A negative size becomes 0, and any non-zero number such as 2 for BPARTION reads as true.
    QCOMPARE(p.laminationSize, 0);
    QVERIFY(p.bPartition);
    QVERIFY(p.bKeepTransparency);     // missing: kept
    QCOMPARE(p.laminationTimes, 0);
    QCOMPARE(shape->pos(), QPointF(1, 2));
}

void TestImgShape::oldFillFormIsKnownByMissingNumberedSpacing()
{
    const QString old = QStringLiteral(
        "<img><param imgPath=\"plain.png\"/><fill dist=\"0.5\" type=\"1\" enableFill=\"1\"/></img>");
    auto shape = loadXml(old, m_folder);
    QVERIFY(shape);
    const QList<fillParam> fills = shape->getFillParams();
    // The old form describes one fill, yet three records come out and the spacing 0.5 goes to each
    // of them.
    QCOMPARE(fills.size(), 3);
    for (const fillParam &f : fills)
        QCOMPARE(f.dist, 0.5f);
    // The enabling flag is not spread like the spacing: the second fill stays off although the
    // element says 1.
    QVERIFY(!fills.at(1).enableFill);
    // A numbered spacing of 0 is the new form all the same: the unnumbered values are ignored.
    const QString zero = QStringLiteral(
        "<img><param imgPath=\"plain.png\"/><fill dist0=\"0\" dist1=\"0\" dist2=\"0\" dist=\"0.5\"/></img>");
    auto shape0 = loadXml(zero, m_folder);
    QVERIFY(shape0);
    QCOMPARE(shape0->getFillParams().at(0).dist, 0.0f);
}

void TestImgShape::missingPictureKeepsSavedSize()
{
    // The missing picture does not fail the load. The size from the element stands in for the size
    // of the pixels.
    auto shape = loadXml(QStringLiteral("<img><param width=\"1234.57\" height=\"20\" imgPath=\"/x/gone.png\"/></img>"),
                         m_folder);
    QVERIFY(shape);
    QVERIFY(shape->image().isNull());
    QCOMPARE(shape->width(), 1234.57);
    QCOMPARE(shape->height(), 20.0);
    // Saved again, the element still names the file.
    QVERIFY(save(shape.get()).contains(QLatin1String("gone.png")));
}

void TestImgShape::pathWithoutFileNameReadsNoFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << "";
    QTest::newRow("dot") << ".";
    QTest::newRow("dot dot") << "..";
    // The trailing slash leaves an empty file name, so this row ends up like the empty path.
    QTest::newRow("folder only") << "/some/folder/";
}

void TestImgShape::pathWithoutFileNameReadsNoFile()
{
    QFETCH(QString, path);
    // A picture of the folder's own name must not be what "." or ".." reads.
    auto shape = loadXml(QStringLiteral("<img><param imgPath=\"%1\"/></img>").arg(path), m_folder);
    // The element itself still loads; it just has no picture.
    QVERIFY(shape);
    QVERIFY(shape->image().isNull());
}

void TestImgShape::announcedCountsSizeNothing()
{
    // The announced counts are far above what the element holds. Reserving 2000000000 points of
    // two doubles would take 32 GB, so the lists have to grow with the points actually read.
    const QString xml = QStringLiteral(
        "<img><param imgPath=\"plain.png\"><data len=\"2000000000\"><data0 len=\"2000000000\" x0=\"1\" y0=\"2\"/></data></param>"
        "<cropPainterPath subPaths=\"2000000000\"><SubPath pointCount=\"2000000000\"><Point x=\"1\" y=\"1\"/>"
        "<Point x=\"5\" y=\"1\"/><Point x=\"5\" y=\"5\"/></SubPath></cropPainterPath></img>");
    auto shape = loadXml(xml, m_folder);
    QVERIFY(shape);
    QCOMPARE(shape->polygons().size(), 1);
    // The single data0 element carries one coordinate pair, so one point results.
    QCOMPARE(shape->polygons().first().size(), 1);
    // Three points make one move and two lines; no closing element is added.
    QCOMPARE(shape->cropPath().elementCount(), 3);
}

void TestImgShape::projectLoaderBuildsImageShapes()
{
    const QByteArray doc = QByteArrayLiteral(
        "<?xml version=\"1.0\"?><!DOCTYPE Laser><canvas>"
        "<img x=\"10\" y=\"20\" DPI=\"300\"><param imgPath=\"C:/old/place/plain.png\"/></img>"
        "<img x=\"0\" y=\"0\"><param imgPath=\"missing.png\"/></img>"
        "</canvas>");
    ProjectLoader::Options options;
    options.sourceFolder = m_folder;
    options.parallel = false;
    ProjectLoader loader(options);
    ProjectLoader::Result result = loader.load(doc);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.nodes.size(), 2);
    auto *first = dynamic_cast<GraphicsImgShape *>(result.nodes.at(0).shape);
    QVERIFY(first);
    QCOMPARE(first->image().size(), QSize(40, 30));
    QCOMPARE(first->getFilePath(), m_folder + QStringLiteral("/plain.png"));
    // The missing picture still yields a node, so later saving keeps the element; the problem is
    // told as a warning and the load as a whole succeeds.
    auto *second = dynamic_cast<GraphicsImgShape *>(result.nodes.at(1).shape);
    QVERIFY(second);
    QVERIFY(second->image().isNull());
    QCOMPARE(result.warnings.size(), 1);
    QVERIFY(result.warnings.first().contains(QLatin1String("missing.png")));
    // Called last, because the shape pointers above come from this result.
    result.discard();
}

void TestImgShape::cropIsUndoneByRestore()
{
    GraphicsImgShape shape(m_folder + QStringLiteral("/plain.png"), true);
    // The four pictures and the path are taken before the crop, since together they are the state
    // handed to restoreImages.
    const QImage before = shape.image();
    const QImage noBorder = shape.noBorderImage();
    const QImage shown = shape.showImage();
    const QImage loaded = shape.loadedImage();
    const QString path = shape.getFilePath();
    QPainterPath cutter;
    cutter.addRect(5, 5, 20, 10);
    bool ok = false;
    QVERIFY(shape.cropImage(cutter, ok, false));
    QVERIFY(ok);
    // The result is trimmed to the bounds of the cutter, 20 x 10, instead of staying 40 x 30 with
    // the rest cleared.
    QCOMPARE(shape.image().size(), QSize(20, 10));
    QVERIFY(!shape.cropPath().isEmpty());
    // The cut picture is a PNG of its own in the working folder, stamped before the old name.
    const QFileInfo written(shape.getFilePath());
    QVERIFY(written.exists());
    // Fourteen digits, the old base name and, optionally, further digits before the suffix.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{14}plain(\\d+)?\\.png$")).match(written.fileName()).hasMatch());
    QCOMPARE(QImage(written.filePath()).size(), QSize(20, 10));
    // The first four arguments are all images, so the compiler cannot notice a swapped pair:
    // picture without border, current picture, shown preview, loaded picture. The empty path
    // clears the crop.
    shape.restoreImages(noBorder, before, shown, loaded, path, QPainterPath(), QTransform());
    QCOMPARE(shape.image(), before);
    QCOMPARE(shape.getFilePath(), path);
    QCOMPARE(shape.width(), 40.0);
    QVERIFY(shape.cropPath().isEmpty());
}

void TestImgShape::cropOfJpegIsTransparentPng()
{
    // A JPEG crop was written as JPEG, turning the cut-away area black.
    const QString jpeg = m_folder + QStringLiteral("/photo.jpg");
    QVERIFY(picture(40, 30, false).save(jpeg, "JPG", 95));
    GraphicsImgShape shape(jpeg, true);
    QPainterPath triangle;
    // The triangle covers the upper left half. The lower right corner is therefore cut away and
    // must have alpha 0, while (2, 2) lies inside and stays opaque. JPEG cannot store alpha, hence
    // the change to a PNG name.
    triangle.addPolygon(QPolygonF({{0, 0}, {40, 0}, {0, 30}}));
    bool ok = false;
    QVERIFY(shape.cropImage(triangle, ok, false));
    QVERIFY(shape.getFilePath().endsWith(QLatin1String("photo.png")));
    const QImage written(shape.getFilePath());
    QVERIFY(written.hasAlphaChannel());
    QCOMPARE(qAlpha(written.pixel(written.width() - 1, written.height() - 1)), 0);
    QCOMPARE(qAlpha(written.pixel(2, 2)), 255);
}

void TestImgShape::largePreviewArrivesLaterNewestWins()
{
    const QString path = m_folder + QStringLiteral("/large.png");
    // Three million pixels are enough for the preview to be delivered later through previewReady
    // instead of at once.
    QImage big(2000, 1500, QImage::Format_RGB32);
    big.fill(qRgb(90, 90, 90));
    QVERIFY(big.save(path));
    GraphicsImgShape shape(path, true);
    // The spy exists before the parameters change, so the signal for the new preview cannot be
    // missed.
    QSignalSpy ready(&shape, &GraphicsImgShape::previewReady);
    s_imageParam p = shape.getImgParam();
    p.imgMode = 0;
    shape.setImgParam(p);
    QVERIFY(ready.wait(10000));
    QCOMPARE(qGray(shape.showImage().pixel(5, 5)), 90);
    // Clearing the spy makes the count below cover just the two requests that follow.
    ready.clear();

    p.bReversal = true;
    // Reversal gives 255 - 90 = 165. The next request gives 255 - (90 + 20) = 145, so the final
    // value shows which of the two was shown.
    shape.setImgParam(p); // inverted: 165
    p.brightness = 20;
    shape.setImgParam(p); // newest: 90 + 20, inverted: 145
    // The old preview stays until the new one is ready.
    QCOMPARE(qGray(shape.showImage().pixel(5, 5)), 90);
    QVERIFY(ready.wait(10000));
    QTest::qWait(200); // the outdated request must not land after the newest
    QCOMPARE(ready.size(), 1);
    QCOMPARE(qGray(shape.showImage().pixel(5, 5)), 145);
}

void TestImgShape::pictureBeyondDecodeLimitIsRefused()
{
    const QString path = m_folder + QStringLiteral("/limit.png");
    QImage img(1024, 1024, QImage::Format_RGB32); // 4 MiB decoded
    img.fill(Qt::gray);
    QVERIFY(img.save(path));
    // 3 MiB is 3145728 bytes, below the 1024 * 1024 * 4 = 4194304 bytes of one decoded copy.
    ImageDecodeLimit::setBytes(qint64(3) << 20);
    GraphicsImgShape refused(path, true);
    ImageDecodeLimit::setBytes(0);
    QVERIFY(refused.image().isNull());
    // A shape constructed from a refused picture keeps no path, unlike a shape read from an
    // element, which still names its missing file when saved.
    QVERIFY(refused.getFilePath().isEmpty());
    // The same file reads once the default limit is back, so the refusal came from the limit and
    // not from the file.
    GraphicsImgShape read(path, true);
    QCOMPARE(read.image().size(), QSize(1024, 1024));
}

void TestImgShape::refusedPictureSaysWhy_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QString>("why"); // start of the reason; empty: the picture reads
    QImage img(64, 64, QImage::Format_RGB32);
    img.fill(Qt::gray);
    const QByteArray png = imageBytes(img);
    // A chunk announcing more than the file holds, before the end chunk.
    const QByteArray pastEnd = png.left(png.size() - 12) + QByteArray("\x66\x00\x00\x25tEXtabc", 11) + png.right(12);
    QTest::newRow("readable") << png << qint64(0) << QString();
    QTest::newRow("missing") << QByteArray() << qint64(0) << QStringLiteral("文件不存在");
    QTest::newRow("chunk past the end") << pastEnd << qint64(0) << QStringLiteral("损坏");
    // One decoded copy takes 64 * 64 * 4 = 16384 bytes, so the limit here is one byte too small. A
    // limit of 0 in the other rows stands for the default.
    QTest::newRow("beyond the decode limit") << png << qint64(64 * 64 * 4 - 1) << QStringLiteral("过大: 64 x 64");
    // One decoded copy fits, the copies a bitmap shape and its job hold do not.
    QTest::newRow("working copies beyond the limit") << png << qint64(64 * 64 * 4 * 2) << QStringLiteral("过大: 64 x 64");
    QTest::newRow("not a picture") << QByteArray("plain words, no picture") << qint64(0)
                                   << QStringLiteral("不是支持的图片格式");
    // The start and the end chunk are intact while the second half of the data is gone, so the
    // damage shows when the pixels are decoded and not when the header is read.
    QTest::newRow("damaged pixels") << png.left(png.size() / 2) + png.right(12) << qint64(0)
                                    << QStringLiteral("损坏");
}

void TestImgShape::refusedPictureSaysWhy()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, limit);
    QFETCH(QString, why);
    // The replacement applies to the file name and not to the folder, because the member calls
    // bind before the plus sign.
    const QString path = m_folder + QStringLiteral("/why-%1.png").arg(QTest::currentDataTag()).replace(' ', '-');
    // An earlier run may have left this file behind, and the row with no bytes needs it to be
    // absent.
    QFile::remove(path);
    if (!bytes.isEmpty()) {
        // The file closes at the end of this block, which flushes the bytes before they are read
        // below.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    ImageDecodeLimit::setBytes(limit);
    // Both questions are asked under the same limit and the answers stored, so that the limit is
    // restored before anything can fail.
    const QString problem = GraphicsImgShape::pictureProblem(path);
    const bool read = !GraphicsImgShape::readPicture(path).isNull();
    ImageDecodeLimit::setBytes(0);
    QVERIFY2(why.isEmpty() ? problem.isEmpty() : problem.startsWith(why), qPrintable(problem));
    // The two functions must agree: a picture reads exactly when there is no reason against it.
    QCOMPARE(read, why.isEmpty());
}

void TestImgShape::picturesShareTheOpensPixelBudget_data()
{
    QTest::addColumn<bool>("parallel");
    QTest::newRow("one pass") << false;
    QTest::newRow("stretches") << true;
}

// 200 elements naming one 8192 x 8192 picture each decoded it (33 s, 7.2 GB), and 185 were then
// told damaged: the pictures of an open share one budget, those past it are kept without pixels and
// said to be past it, in document order.
void TestImgShape::picturesShareTheOpensPixelBudget()
{
    QFETCH(bool, parallel);
    QByteArray doc = "<?xml version=\"1.0\"?><!DOCTYPE Laser><canvas>";
    constexpr int kPictures = 300; // enough to be read in stretches
    for (int i = 0; i < kPictures; ++i)
        doc += "<img x=\"" + QByteArray::number(i) + "\"><param imgPath=\"plain.png\"/></img>";
    doc += "</canvas>";
    ProjectLoader::Options options;
    options.sourceFolder = m_folder;
    options.parallel = parallel;
    constexpr int kFit = 5;
    // The budget is 40 * 30 * 5 + 1 = 6001 pixels. Five pictures use 6000, and the one pixel left
    // cannot hold a sixth picture of 1200.
    options.budget[LoadBudget::Pixels] = qint64(40) * 30 * kFit + 1;
    ProjectLoader loader(options);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("past the pixels left"));
    ProjectLoader::Result result = loader.load(doc);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.nodes.size(), kPictures);
    for (int i = 0; i < kPictures; ++i) {
        const auto *shape = dynamic_cast<GraphicsImgShape *>(result.nodes.at(i).shape);
        QVERIFY(shape);
        // Elements 0 to 4 have pixels and the rest have none, in document order, even when the
        // document is read in parallel stretches.
        QCOMPARE(shape->image().isNull(), i >= kFit);
        QCOMPARE(shape->getFilePath(), m_folder + QStringLiteral("/plain.png")); // kept for saving
    }
    // Each of the 300 - 5 = 295 pictures without pixels has its own warning, and the note of the
    // result states the same number. A warning must say that the picture was not loaded, not that
    // it is damaged.
    QCOMPARE(result.warnings.size(), kPictures - kFit);
    for (const QString &warning : std::as_const(result.warnings))
        QVERIFY2(warning.contains(QStringLiteral("未载入")) && !warning.contains(QStringLiteral("损坏")), qPrintable(warning));
    QVERIFY2(result.budgetNote.contains(QStringLiteral("%1 张图片").arg(kPictures - kFit)), qPrintable(result.budgetNote));
    result.discard();
}

VARNEX_TEST_MAIN(TestImgShape)
#include "tst_imgshape.moc"
