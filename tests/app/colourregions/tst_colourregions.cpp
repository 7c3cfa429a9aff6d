#include "TopCommonWindows/ColourRegions.h"
#include "TestEnvironment.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <map>
#include <numeric>

using namespace ColourRegions;

Q_DECLARE_METATYPE(ColourRegions::Groups)

namespace {

Group square(double x, double y, double side)
{
    return {{{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}, {x, y}}};
}

QImage flatImage(int w, int h, const QList<QPair<QRect, QColor>> &blocks)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    for (const auto &b : blocks)
        p.fillRect(b.first, b.second);
    return img;
}

Group reversed(Group g)
{
    for (Polygon &poly : g)
        std::reverse(poly.begin(), poly.end());
    return g;
}

// A square ring: outer boundary, then its square hole.
Group ring(double x, double y, double side, double wall)
{
    Group g = square(x, y, side);
    g.push_back(square(x + wall, y + wall, side - 2 * wall).front());
    return g;
}

// Painted independently of any polygon clipping: each group filled by the even-odd rule.
QImage coverage(const Groups &groups, QSize size)
{
    QImage img(size, QImage::Format_Grayscale8);
    img.fill(0);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (const Group &g : groups)
        p.drawPath(contourDataToPath(g));
    return img;
}

} // namespace

class TestColourRegions : public QObject
{
    Q_OBJECT
private slots:
    void distanceMatchesPinnedValues_data();
    void distanceMatchesPinnedValues();
    void chromaAgreesWithOpenCvLab_data();
    void chromaAgreesWithOpenCvLab();
    void mainColourIsTheModeOfAMaskedHistogram();
    void mainColourOfContourOutsideImageIsInvalid();
    void samplingStepFollowsTheArea_data();
    void samplingStepFollowsTheArea();
    void readingOrderOnExamples_data();
    void readingOrderOnExamples();
    void readingOrderStaysARowPartitionOnNearRowChains();
    void thresholdEqualPairStaysTwoClusters();
    void mergedAreaIsTheUnionOfItsMembers();
    void unitedRegionIsWhatTheMembersCover_data();
    void unitedRegionIsWhatTheMembersCover();
    void rotatedFilterKeepsGroupsInsideTheSafeArea();
    void closestKeyPrefersNearestValidSwatch();
};

void TestColourRegions::distanceMatchesPinnedValues_data()
{
    QTest::addColumn<QColor>("main");
    QTest::addColumn<QColor>("preset");
    QTest::addColumn<double>("distance");
    QTest::newRow("near reds") << QColor(200, 40, 40) << QColor(230, 30, 30) << 5.30;
    QTest::newRow("greens") << QColor(40, 160, 60) << QColor(60, 200, 90) << 3.75;
    QTest::newRow("greys") << QColor(128, 128, 128) << QColor(120, 120, 120) << 0.28;
    QTest::newRow("red vs blue") << QColor(255, 0, 0) << QColor(0, 0, 255) << 999.0;
    QTest::newRow("identical") << QColor(12, 200, 99) << QColor(12, 200, 99) << 0.0;
}

void TestColourRegions::distanceMatchesPinnedValues()
{
    QFETCH(QColor, main);
    QFETCH(QColor, preset);
    QFETCH(double, distance);
    QVERIFY2(std::abs(calculateColorDistance(main, preset) - distance) < 0.005,
             qPrintable(QString::number(calculateColorDistance(main, preset))));
}

void TestColourRegions::chromaAgreesWithOpenCvLab_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::newRow("red/green") << QColor(255, 0, 0) << QColor(0, 255, 0);
    QTest::newRow("dark/light blue") << QColor(10, 20, 90) << QColor(120, 160, 250);
    QTest::newRow("near greys") << QColor(128, 128, 128) << QColor(131, 126, 129);
    QTest::newRow("orange/purple") << QColor(250, 150, 20) << QColor(120, 30, 160);
}

void TestColourRegions::chromaAgreesWithOpenCvLab()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    cv::Mat rgb(1, 2, CV_32FC3);
    rgb.at<cv::Vec3f>(0, 0) = cv::Vec3f(first.redF(), first.greenF(), first.blueF());
    rgb.at<cv::Vec3f>(0, 1) = cv::Vec3f(second.redF(), second.greenF(), second.blueF());
    cv::Mat lab;
    cv::cvtColor(rgb, lab, cv::COLOR_RGB2Lab);
    const cv::Vec3f l1 = lab.at<cv::Vec3f>(0, 0), l2 = lab.at<cv::Vec3f>(0, 1);
    const double expected = std::hypot(l1[1] - l2[1], l1[2] - l2[2]);
    QVERIFY2(std::abs(chromaDifference(first, second) - expected) <= 0.01 * expected + 0.05,
             qPrintable(QStringLiteral("%1 vs %2").arg(chromaDifference(first, second)).arg(expected)));
}

void TestColourRegions::mainColourIsTheModeOfAMaskedHistogram()
{
    // Noise of three colours in unequal shares; the region is a triangle in a 30 x 30 box (step 1).
    QRandomGenerator rng(7);
    QImage img(40, 40, QImage::Format_ARGB32);
    const QRgb palette[3] = {qRgb(201, 41, 42), qRgb(10, 200, 30), qRgb(90, 90, 250)};
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const int r = int(rng.bounded(100));
            img.setPixel(x, y, palette[r < 50 ? 0 : (r < 80 ? 1 : 2)]);
        }
    const Group tri{{{5, 5}, {34, 5}, {5, 34}}};
    const QColor got = extractMainColor(img, contourDataToPath(tri));

    cv::Mat mask = cv::Mat::zeros(40, 40, CV_8U);
    std::vector<cv::Point> pts{{5, 5}, {34, 5}, {5, 34}};
    cv::fillPoly(mask, std::vector<std::vector<cv::Point>>{pts}, 255);
    std::map<uint, int> hist;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (mask.at<uchar>(y, x))
                ++hist[quantizeColor(img.pixel(x, y))];
    auto best = std::max_element(hist.begin(), hist.end(), [](auto a, auto b) { return a.second < b.second; });
    QCOMPARE(got.rgb(), QColor::fromRgb(best->first).rgb());
}

void TestColourRegions::mainColourOfContourOutsideImageIsInvalid()
{
    const QImage img = flatImage(50, 50, {});
    QVERIFY(!extractMainColor(img, contourDataToPath(square(100, 100, 20))).isValid());
    QImage clear(50, 50, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    QVERIFY(!extractMainColor(clear, contourDataToPath(square(10, 10, 20))).isValid());
    QVERIFY(!extractMainColor(QImage(), contourDataToPath(square(10, 10, 20))).isValid());
}

void TestColourRegions::samplingStepFollowsTheArea_data()
{
    QTest::addColumn<qint64>("area");
    QTest::addColumn<int>("step");
    QTest::newRow("1000") << qint64(1000) << 1;
    QTest::newRow("1001") << qint64(1001) << 2;
    QTest::newRow("5001") << qint64(5001) << 3;
    QTest::newRow("20000") << qint64(20000) << 4;
    QTest::newRow("50000") << qint64(50000) << 6;
    QTest::newRow("50001") << qint64(50001) << 8;
}

void TestColourRegions::samplingStepFollowsTheArea()
{
    QFETCH(qint64, area);
    QTEST(samplingStep(area), "step");
}

void TestColourRegions::readingOrderOnExamples_data()
{
    QTest::addColumn<QList<QPointF>>("centres");
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("10 px apart is one row") << QList<QPointF>{{100, 0}, {0, 10}} << QList<int>{1, 0};
    QTest::newRow("10.5 px apart is two rows") << QList<QPointF>{{100, 0}, {0, 10.5}} << QList<int>{0, 1};
    QTest::newRow("grid 2x2") << QList<QPointF>{{50, 52}, {10, 48}, {48, 3}, {12, 0}} << QList<int>{3, 2, 1, 0};
    QTest::newRow("empty") << QList<QPointF>{} << QList<int>{};
}

void TestColourRegions::readingOrderOnExamples()
{
    QFETCH(QList<QPointF>, centres);
    const std::vector<int> got = readingOrder(std::vector<QPointF>(centres.cbegin(), centres.cend()));
    QTEST(QList<int>(got.cbegin(), got.cend()), "order");
}

void TestColourRegions::readingOrderStaysARowPartitionOnNearRowChains()
{
    // Chains of centres each a few pixels below the last defeat a pairwise "same row" comparator.
    QRandomGenerator rng(11);
    for (int round = 0; round < 50; ++round) {
        std::vector<QPointF> c;
        double y = 0;
        for (int i = 0; i < 200; ++i) {
            y += rng.bounded(7.0);
            c.emplace_back(rng.bounded(1000.0), y);
        }
        std::shuffle(c.begin(), c.end(), std::mt19937(round));
        const std::vector<int> order = readingOrder(c);
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < int(sorted.size()); ++i)
            QCOMPARE(sorted[i], i);
        // Rows: a new row starts exactly where the next y leaves the band of the row's first y;
        // x rises within a row.
        double rowY = -1e9;
        double lastX = -1e9;
        double maxY = -1e9;
        for (int idx : order) {
            const QPointF p = c[idx];
            if (p.y() - rowY > 10 || p.x() < lastX) {
                QVERIFY(p.y() >= maxY); // a new row never starts above a finished one
                rowY = p.y();
            } else {
                QVERIFY(p.y() - rowY <= 10);
            }
            lastX = p.x();
            maxY = std::max(maxY, p.y());
        }
    }
}

void TestColourRegions::thresholdEqualPairStaysTwoClusters()
{
    const QColor a(200, 40, 40), b(230, 30, 30);
    const QImage img = flatImage(200, 100, {{QRect(10, 10, 60, 60), a}, {QRect(110, 10, 60, 60), b}});
    const Groups groups{square(10, 10, 59), square(110, 10, 59)};
    const double d = calculateColorDistance(QColor(quantizeColor(a.rgb())), QColor(quantizeColor(b.rgb())));
    QCOMPARE(int(mergeContoursByColor(img, groups, d).size()), 2);
    QCOMPARE(int(mergeContoursByColor(img, groups, d + 1e-9).size()), 1);
    QCOMPARE(int(mergeContoursByColor(img, {}, 4).size()), 0);
}

void TestColourRegions::mergedAreaIsTheUnionOfItsMembers()
{
    // Two overlapping squares of one colour and a separate third: the union is 2 * 400 - 100.
    const QColor c(40, 160, 60);
    const QImage img = flatImage(200, 200, {{QRect(10, 10, 30, 30), c}, {QRect(100, 100, 20, 20), c}});
    const Groups groups{square(10, 10, 20), square(20, 20, 20), square(100, 100, 20)};
    const Groups merged = mergeContoursByColor(img, groups, 4.0);
    QCOMPARE(int(merged.size()), 1);
    QCOMPARE(calculateContourArea(merged.front()), 2 * 400.0 - 100.0 + 400.0);
}

void TestColourRegions::unitedRegionIsWhatTheMembersCover_data()
{
    QTest::addColumn<Groups>("members");
    QTest::newRow("overlapping rings") << Groups{ring(10, 10, 60, 12), ring(40, 30, 60, 12)};
    QTest::newRow("island in a hole") << Groups{ring(10, 10, 100, 10), square(40, 40, 30)};
    QTest::newRow("member fills a hole") << Groups{ring(10, 10, 80, 20), square(25, 25, 50)};
    QTest::newRow("clockwise outer, turned hole") << Groups{reversed(ring(10, 10, 60, 12)), square(50, 50, 40)};
    QTest::newRow("disjoint and touching") << Groups{square(5, 5, 20), square(25, 5, 20), square(80, 80, 30)};
}

void TestColourRegions::unitedRegionIsWhatTheMembersCover()
{
    QFETCH(Groups, members);
    std::vector<int> all(members.size());
    std::iota(all.begin(), all.end(), 0);
    const Group united = uniteGroups(members, all);
    QVERIFY(!united.empty());
    const QImage expected = coverage(members, QSize(130, 130));
    const QImage got = coverage({united}, QSize(130, 130));
    int differing = 0;
    for (int y = 0; y < 130; ++y)
        for (int x = 0; x < 130; ++x)
            differing += expected.pixelColor(x, y) != got.pixelColor(x, y);
    QCOMPARE(differing, 0);
    for (const Polygon &poly : united)
        QCOMPARE(poly.front(), poly.back());
}

void TestColourRegions::rotatedFilterKeepsGroupsInsideTheSafeArea()
{
    const QRectF e = calculateEffectiveArea(45, QSize(100, 100));
    QVERIFY(std::abs(e.x() + 20.7107) < 1e-3 && std::abs(e.width() - 141.4214) < 1e-3);
    // Centres (2.5, 50) inside, (-14.5, 50) outside; areas 64 and 49 about the limit 50.
    const Groups in{square(-1.5, 46, 8), square(-18.5, 46, 8), square(50, 50, 7)};
    const Groups out = filterRotatedContours(in, 45, QSize(100, 100));
    QCOMPARE(int(out.size()), 1);
    QCOMPARE(out.front().front().front(), QPointF(-1.5, 46));
    const Group fourPoints{{{40, 40}, {60, 40}, {60, 60}, {40, 60}}};
    QVERIFY(filterRotatedContours({fourPoints}, 45, QSize(100, 100)).empty());
}

void TestColourRegions::closestKeyPrefersNearestValidSwatch()
{
    ColourTableMap table;
    table[3].color = QColor(0, 0, 255);
    table[7].color = QColor(230, 30, 30);
    table[1]; // invalid swatch: never chosen while a valid one exists
    QCOMPARE(matchClosestKey(table, QColor(200, 40, 40)), 7);
    // Every entry at 999: still one is assigned.
    QVERIFY(matchClosestKey(table, QColor(0, 255, 0)) >= 0);
    QCOMPARE(matchClosestKey(table, QColor()), -1);
    ColourTableMap none;
    none[5];
    none[2];
    QCOMPARE(matchClosestKey(none, QColor(1, 2, 3)), 2);
}

VARNEX_TEST_MAIN(TestColourRegions)
#include "tst_colourregions.moc"
