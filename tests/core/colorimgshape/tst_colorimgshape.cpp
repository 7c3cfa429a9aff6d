/*
 * Checks a picture shape from loading to saving: the bitmap it keeps, the colour regions traced
 * from it, the transform applied to those regions, and the XML element that stores them.
 * initTestCase paints small pictures into a temporary folder, and the later tests build their
 * shapes from those files, so it has to run first. Region tests call allContours(true) to extract
 * and allContours(false) to fetch what is already held. XML tests go through save and loadXml,
 * which turn a shape into text and back.
 */
#include "TestEnvironment.h"

#include "drawImgObj/GraphicsColorImgShape.h"
#include "project/ProjectLoader.h"
#include "services/CommonApi.h"

#include <QDir>
#include <QPainter>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtConcurrent/QtConcurrentRun>
#include <QtTest>

#include <cmath>
#include <memory>

// The colour-image shape: its picture, its colour regions and its project element.
class TestColorImgShape : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row, so
    // both names must change together.
    void pictureIsNormalised_data();
    void pictureIsNormalised();
    void regionsAreKeptInPicturePixelsAndHandedOutTransformed();
    void regionsExtractedOnAWorkerReachTheShape();
    void mirroredPictureFollowsWithoutRegeneration();
    void writeReadWriteGivesSameXml();
    void malformedElementIsRefused_data();
    void malformedElementIsRefused();
    void elementReadsPinnedValues();
    void missingPictureKeepsRegionsAndSize();
    void duplicateCarriesRegionsAndFirstFillOnly();

private:
    QString m_folder;
};

namespace {

// No document start is written, so the result is a bare element. That lets loadXml wrap it in a
// parent and lets two saves be compared as plain strings.
QString save(GraphicsItem *item)
{
    QString out;
    QXmlStreamWriter w(&out);
    item->saveToXml(&w);
    return out;
}

// Returns null both when the shape refuses its element and when it leaves the reader in the wrong
// place. Only a refusal fills error, so a caller can tell the two apart.
std::unique_ptr<GraphicsColorImgShape> loadXml(const QString &xml, const QString &folder, QString *error = nullptr)
{
    auto shape = std::make_unique<GraphicsColorImgShape>(QString(), false);
    // The folder has to be known before loading, because the picture path in the element is looked
    // up there.
    shape->setSourceFolder(folder);
    QXmlStreamReader r(QStringLiteral("<canvas>") + xml + QStringLiteral("<after/></canvas>"));
    // The first call enters canvas, the second stops on the shape's own start tag, which is where
    // loadFromXml expects the reader.
    r.readNextStartElement();
    r.readNextStartElement();
    if (!shape->loadFromXml(&r)) {
        if (error)
            *error = r.errorString();
        return nullptr;
    }
    // The loader must stop exactly on its own end tag. Reading too little or too much would break
    // the next item on a canvas, so the after element has to be the very next one found.
    if (!r.isEndElement() || r.name() != QLatin1String("ColorImg") || !r.readNextStartElement()
        || r.name() != QLatin1String("after"))
        return nullptr;
    return shape;
}

// White, with a red square on the left and a blue one on the right.
QImage twoSquares()
{
    // The squares cover columns 30 to 109 and 190 to 269. Mirroring sends column x to 299 - x, so
    // 30..109 becomes 190..269 and the two colours swap places exactly.
    QImage img(300, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.fillRect(30, 50, 80, 80, Qt::red);
    p.fillRect(190, 50, 80, 80, Qt::blue);
    return img;
}

// Mean of the outline's points, which for a square falls well inside it, away from edge pixels.
// The contour must not be empty, since its size is the divisor.
QPointF centroid(const std::vector<QPointF> &contour)
{
    QPointF sum;
    for (const QPointF &p : contour)
        sum += p;
    return sum / double(contour.size());
}

} // namespace

void TestColorImgShape::initTestCase()
{
    // This is global state, so the four colours stay in place for the tests that follow.
    CommonApi::GlobalItemColor = {Qt::black, Qt::red, Qt::green, Qt::blue};
    m_folder = TestEnvironment::root() + QStringLiteral("/unpacked");
    QDir().mkpath(m_folder);
    QVERIFY(twoSquares().save(m_folder + QStringLiteral("/squares.png")));
    QImage alpha(300, 200, QImage::Format_ARGB32);
    // Fully transparent blue: dropping the alpha channel alone would leave blue pixels, so white
    // can only come from blending onto a white ground.
    alpha.fill(QColor(0, 0, 255, 0));
    QVERIFY(alpha.save(m_folder + QStringLiteral("/alpha.png")));
    QVERIFY(twoSquares().convertToFormat(QImage::Format_Indexed8).save(m_folder + QStringLiteral("/indexed.png")));
}

void TestColorImgShape::pictureIsNormalised_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QRgb>("corner");
    QTest::newRow("rgb") << "squares.png" << qRgb(255, 255, 255);
    QTest::newRow("transparent on white") << "alpha.png" << qRgb(255, 255, 255);
    QTest::newRow("indexed as rgb") << "indexed.png" << qRgb(255, 255, 255);
}

void TestColorImgShape::pictureIsNormalised()
{
    QFETCH(QString, file);
    QFETCH(QRgb, corner);
    GraphicsColorImgShape shape(m_folder + QLatin1Char('/') + file, true);
    QCOMPARE(shape.kind(), 20);
    QVERIFY(!shape.image().hasAlphaChannel());
    QVERIFY(shape.image().format() != QImage::Format_Indexed8);
    QCOMPARE(shape.image().pixel(0, 0), corner);
    QCOMPARE(shape.width(), 300.0);
    QCOMPARE(shape.height(), 200.0);
    // The outline is centred on the item's origin, so a 300 by 200 picture starts at (-150, -100).
    QCOMPARE(shape.outlinePath().boundingRect(), QRectF(-150, -100, 300, 200));
    QCOMPARE(shape.getFilePath(), m_folder + QLatin1Char('/') + file);
}

void TestColorImgShape::regionsAreKeptInPicturePixelsAndHandedOutTransformed()
{
    GraphicsColorImgShape shape(m_folder + QStringLiteral("/squares.png"), true);
    // Passing false never starts an extraction, so a new shape has nothing to hand out until true
    // is passed.
    QVERIFY(shape.allContours(false).empty());
    const GraphicsColorImgShape::Groups groups = shape.allContours(true);
    // At least the red and the blue area must be found; further groups are allowed.
    QVERIFY(groups.size() >= 2);
    QCOMPARE(shape.contourGroups(), groups); // identity transform: handed out as stored

    // Half size: the stored regions stay, the handed-out ones land on the same colours of the
    // picture the shape shows.
    shape.setWidthHeght(150, 100);
    QCOMPARE(shape.contourGroups(), groups);
    const GraphicsColorImgShape::Groups mapped = shape.allContours(false);
    const QImage shown = shape.getScaleImg();
    QCOMPARE(shown.size(), QSize(150, 100));
    QCOMPARE(mapped.size(), groups.size());
    // Groups keep their index through the transform, so they can be compared pairwise. The red
    // square's centre, near (70, 90) in the picture, should land near (35, 45) in the half-size
    // one.
    for (size_t g = 0; g < groups.size(); ++g) {
        const QPoint source = centroid(groups[g].front()).toPoint();
        const QPoint target = centroid(mapped[g].front()).toPoint();
        QCOMPARE(shown.pixelColor(target), twoSquares().pixelColor(source));
    }
}

void TestColorImgShape::regionsExtractedOnAWorkerReachTheShape()
{
    GraphicsColorImgShape shape(m_folder + QStringLiteral("/squares.png"), true);
    // A second shape extracts on this thread, giving a reference that the worker cannot have
    // influenced.
    const GraphicsColorImgShape::Groups expected = GraphicsColorImgShape(m_folder + QStringLiteral("/squares.png"), true).allContours(true);
    // The lambda holds the shape by reference, so the shape must outlive the work. The loop below
    // guarantees that by not ending before the future has finished.
    QFuture<GraphicsColorImgShape::Groups> work = QtConcurrent::run([&shape] {
        shape.simulateImageProcess();
        return shape.allContours(true);
    });
    // The GUI thread keeps painting meanwhile.
    QImage canvas(400, 300, QImage::Format_RGB32);
    // Painting overlaps the extraction on purpose. The canvas content is never compared; the loop
    // only exercises both threads on one shape.
    while (!work.isFinished()) {
        QPainter p(&canvas);
        p.translate(200, 150);
        shape.paint(&p, nullptr, nullptr);
        QCoreApplication::processEvents();
    }
    QCOMPARE(work.result(), expected);
    // The returned value alone would not show that the regions were stored, so the shape itself is
    // asked as well.
    QCOMPARE(shape.contourGroups(), expected);
}

void TestColorImgShape::mirroredPictureFollowsWithoutRegeneration()
{
    GraphicsColorImgShape shape(m_folder + QStringLiteral("/squares.png"), true);
    // Column 50 lies in the red square. Once mirrored it shows source column 299 - 50 = 249, which
    // lies in the blue one.
    QCOMPARE(shape.showImage().pixelColor(50, 90), QColor(Qt::red));
    shape.setHMirror(true);
    QCOMPARE(shape.showImage().pixelColor(50, 90), QColor(Qt::blue));
    // The regions follow the mirror: the red square's outline is now on the right.
    shape.allContours(true);
    // Extraction ran once, while mirrored. Switching the flag and passing false gives both views
    // of that single stored set, so equal indexes mean the same region.
    shape.setHMirror(false);
    const GraphicsColorImgShape::Groups plain = shape.allContours(false);
    shape.setHMirror(true);
    const GraphicsColorImgShape::Groups mirrored = shape.allContours(false);
    const QImage shown = shape.getScaleImg();
    for (size_t g = 0; g < plain.size(); ++g)
        QCOMPARE(shown.pixelColor(centroid(mirrored[g].front()).toPoint()),
                 twoSquares().pixelColor(centroid(plain[g].front()).toPoint()));
}

void TestColorImgShape::writeReadWriteGivesSameXml()
{
    GraphicsColorImgShape shape(m_folder + QStringLiteral("/squares.png"), true);
    // The first group ends with an empty contour, which has to survive the round trip. 1234.5678
    // has more digits than the six that are written.
    GraphicsColorImgShape::Groups groups = {
        {{{1234.5678, 2}, {10, 2}, {10, 20}}, {}},
        {{{0, 0}, {5, 0}, {5, 5}}},
    };
    shape.setContourGroups(groups);
    shape.setColorNumbers({3, -1, -2});
    MARK_PARAM m = shape.getBaseParam();
    m.dpi = 254;
    m.light = 2;
    m.power = 77; // not stored
    shape.setBaseParam(m);
    shape.setIndexlayer(QStringLiteral("4"));
    shape.setWidthHeght(150, 100);
    shape.setRotate(30);
    shape.setPos(12.5, -40);

    const QString first = save(&shape);
    QVERIFY(first.contains(QLatin1String("x=\"1234.57\"")));
    auto loaded = loadXml(first, m_folder);
    QVERIFY(loaded);
    // Only this coordinate loses digits in the text, so the expectation is adjusted here and the
    // remaining points must match exactly.
    groups[0][0][0].setX(1234.57);
    QCOMPARE(loaded->contourGroups(), groups);
    QCOMPARE(loaded->colorNumbers(), QList<int>({3, -1, -2}));
    QCOMPARE(loaded->getBaseParam().dpi, 254.0);
    QCOMPARE(loaded->getBaseParam().power, 50.0);
    QCOMPARE(loaded->getIndexlayer(), QStringLiteral("4"));
    QCOMPARE(loaded->pos(), QPointF(12.5, -40));
    QCOMPARE(loaded->image(), shape.image());
    // The transform comes back to six digits: the regions are handed out where they were.
    const QPointF was = shape.allContours(false)[0][0][1], is = loaded->allContours(false)[0][0][1];
    // The point compared is (10, 2), which the text holds exactly, so a difference can only stem
    // from the rounded transform.
    QVERIFY2(QLineF(was, is).length() < 1e-3, qPrintable(QStringLiteral("%1,%2").arg(is.x()).arg(is.y())));
    QVERIFY(std::abs(loaded->width() - shape.width()) < 1e-3);
    MARK_PARAM stored = m;
    stored.power = 50;
    shape.setBaseParam(stored);
    // Values already cut to six digits print the same way again, so a second save must match the
    // first character for character.
    QCOMPARE(save(loaded.get()), first);
}

void TestColorImgShape::malformedElementIsRefused_data()
{
    QTest::addColumn<QString>("param");
    QTest::addColumn<QString>("error");
    const QString point = QStringLiteral("<contourGroups><contourGroup><contour>%1</contour></contourGroup></contourGroups>");
    QTest::newRow("letters for x") << point.arg("<point x=\"abc\" y=\"1\"/>") << QStringLiteral("点坐标解析错误");
    QTest::newRow("no y") << point.arg("<point x=\"1\"/>") << QStringLiteral("点坐标解析错误");
    // The first number is valid, so this row shows that one bad entry further on refuses the whole
    // element.
    QTest::newRow("fractional colour number")
        << QStringLiteral("<colorNumbers><colorNum value=\"1\"/><colorNum value=\"1.5\"/></colorNumbers>")
        << QStringLiteral("colorNum 数值解析错误");
    // 4294967296 is 2 to the power of 32. Cut to 32 bits it would become 0 and pass as a valid
    // number.
    QTest::newRow("colour number past 32 bits")
        << QStringLiteral("<colorNumbers><colorNum value=\"4294967296\"/></colorNumbers>") << QStringLiteral("colorNum 数值解析错误");
}

void TestColorImgShape::malformedElementIsRefused()
{
    QFETCH(QString, param);
    QFETCH(QString, error);
    QString why;
    // Must be registered before the load. It also makes the test fail if the warning never
    // appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refuseLoad")));
    auto shape = loadXml(QStringLiteral("<ColorImg><param imgPath=\"squares.png\">%1</param></ColorImg>").arg(param),
                         m_folder, &why);
    QVERIFY(!shape);
    QCOMPARE(why, error);
}

void TestColorImgShape::elementReadsPinnedValues()
{
    // The path names a folder that does not belong to this machine's test data; only its file name
    // is used, searched in the source folder. The layer "0" comes back as "1", and a speed of nan
    // does not refuse the element.
    const QString xml = QStringLiteral(
        "<ColorImg x=\"3\" y=\"4\" SPEED=\"nan\"><property m_indexlayer=\"0\"/>"
        "<param imgPath=\"C:/elsewhere/squares.png\"><contourGroups/><colorNumbers/></param>"
        "<fill dist=\"3\" type=\"1\" enableFill=\"1\" useCustom=\"1\"/></ColorImg>");
    auto shape = loadXml(xml, m_folder);
    QVERIFY(shape);
    QCOMPARE(shape->getBaseParam().power, 50.0);
    QCOMPARE(shape->getBaseParam().dpi, 0.0); // missing: 0, not the record's default
    QCOMPARE(shape->getIndexlayer(), QStringLiteral("1"));
    QCOMPARE(shape->getFilePath(), m_folder + QStringLiteral("/squares.png"));
    QCOMPARE(shape->width(), 300.0); // the picture's size, not the missing attribute's 0
    QVERIFY(shape->contourGroups().empty());
    // One fill element still yields three entries. Its dist of 3 also reaches the third, while the
    // enable flag stays with the first.
    const QList<fillParam> fills = shape->getFillParams();
    QCOMPARE(fills.size(), 3);
    QCOMPARE(fills.at(0).dist, 3.0f);
    QVERIFY(fills.at(0).enableFill && fills.at(0).useCustom);
    QCOMPARE(fills.at(2).dist, 3.0f);
    QVERIFY(!fills.at(1).enableFill && !fills.at(2).enableFill);
}

// With no bitmap to measure, the size comes from the stored attributes, 120 by 80. Regions and
// colour numbers are kept as read, and the file name is written again so that saving does not lose
// the reference.
void TestColorImgShape::missingPictureKeepsRegionsAndSize()
{
    const QString xml = QStringLiteral(
        "<ColorImg><param width=\"120\" height=\"80\" imgPath=\"/gone/away.png\"><contourGroups><contourGroup><contour>"
        "<point x=\"1\" y=\"2\"/></contour></contourGroup></contourGroups>"
        "<colorNumbers><colorNum value=\"7\"/></colorNumbers></param></ColorImg>");
    auto shape = loadXml(xml, m_folder);
    QVERIFY(shape);
    QVERIFY(shape->image().isNull());
    QCOMPARE(shape->width(), 120.0);
    QCOMPARE(shape->height(), 80.0);
    QCOMPARE(shape->contourGroups().size(), size_t(1));
    QCOMPARE(shape->colorNumbers(), QList<int>{7});
    QVERIFY(save(shape.get()).contains(QLatin1String("away.png")));
}

void TestColorImgShape::duplicateCarriesRegionsAndFirstFillOnly()
{
    GraphicsColorImgShape shape(m_folder + QStringLiteral("/squares.png"), true);
    shape.allContours(true);
    shape.setColorNumbers({1, 2});
    shape.setWidthHeght(600, 400);
    QList<fillParam> fills = shape.getFillParams();
    // Changed in the second fill only, so the default value found in the copy proves that this
    // entry was not carried over.
    fills[1].dist = 9;
    shape.setFillParams(fills);
    // duplicate hands back a raw pointer that the caller owns; the smart pointer frees it even
    // when a check below returns early.
    std::unique_ptr<QGraphicsItem> item(shape.duplicate());
    auto *copy = dynamic_cast<GraphicsColorImgShape *>(item.get());
    QVERIFY(copy);
    QCOMPARE(copy->contourGroups(), shape.contourGroups());
    QCOMPARE(copy->colorNumbers(), shape.colorNumbers());
    QCOMPARE(copy->image(), shape.image());
    QCOMPARE(copy->frameTransform(), shape.frameTransform());
    QCOMPARE(copy->width(), 600.0);
    QCOMPARE(copy->allContours(false), shape.allContours(false));
    QCOMPARE(copy->getFillParams().at(1).dist, fillParam::newShapeDefault().dist);
    // Clearing the copy's list must leave the source's untouched, which shows the two do not share
    // it.
    copy->setColorNumbers({});
    QCOMPARE(shape.colorNumbers(), QList<int>({1, 2}));
}

// The moc output is included after this because the Q_OBJECT class is defined in this source file,
// and the generated code needs to see that definition.
VARNEX_TEST_MAIN(TestColorImgShape)
#include "tst_colorimgshape.moc"
