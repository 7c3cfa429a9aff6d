/*
 * Checks the edge template matcher from training to its finished hits: pyramid levels, gradients,
 * pose search, duplicate screening, defect filtering, half-turn correction and the conversion of
 * results. The typical path draws a synthetic template and a frame with parts at known poses,
 * wraps both as QImage, trains with createTemplate, calls match and compares the list with the
 * placements. Angles carry two signs: the matcher's own turn clockwise on screen, while placements
 * and standard records count the other way. Tests build their own matchers, so the one state they
 * share is the static switch between vector and scalar kernels, which has to be put back after
 * use.
 */
#include <QtTest>

#include <opencv2/imgproc.hpp>

#include "EdgeTemplateMatcher.h"
#include "MatchConversion.h"
#include "MatchSceneFixture.h"
#include "MatchTruthFixture.h"
#include "TestEnvironment.h"

// Registers placement lists with Qt's meta-type system, which stores the cells of a test's data
// table and checks the type named in QFETCH against the column's.
Q_DECLARE_METATYPE(std::vector<matchscene::Placement>)

namespace {

// Expects a single-channel 8-bit Mat, since one byte is read per pixel.
QImage toQImage(const cv::Mat &grey)
{
    // The step is passed because QImage would otherwise assume rows padded to four bytes: a Mat 33
    // pixels wide may have a step of 33 where QImage would count 36, and the picture would shear.
    // The wrapper only borrows the Mat's memory, so copy() is what lets the result outlive a
    // temporary Mat, as in toQImage(matchscene::scene(...)) stored in a variable.
    return QImage(grey.data, grey.cols, grey.rows, static_cast<qsizetype>(grey.step), QImage::Format_Grayscale8).copy();
}

// Black and white cells, four across: strong edges survive every halving.
cv::Mat checker(cv::Size size)
{
    // The Mat starts uninitialised; the loops below write every pixel.
    cv::Mat image(size, CV_8UC1);
    // The floor of 1 keeps sides under four pixels from dividing by zero. Sides that are no
    // multiple of four leave a sliver of a fifth cell: at width 33 the cell is 8 wide, and column
    // 32 falls into cell 4.
    const int cw = std::max(1, size.width / 4), ch = std::max(1, size.height / 4);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            image.at<uchar>(y, x) = ((x / cw + y / ch) % 2) ? 220 : 30;
    return image;
}

} // namespace

// QTest finds the private slots through the meta-object and runs them in the order of declaration.
// A slot named like another plus "_data" runs first and fills the table, and the test then runs
// once for each row, so the two names have to change together.
class TestEdgeMatcher : public QObject
{
    Q_OBJECT

private slots:
    void levelCountFollowsTheTemplateArea_data();
    void levelCountFollowsTheTemplateArea();
    void uniformTemplateHasOneLevelWithoutFeatures();
    void sparsityFactorBoundsTheFeatures();
    void gradientsAreSobelWithAZeroBorder();
    void untrainedMatcherFindsNothing();
    void everyPlacedPartIsFoundAtItsPose_data();
    void everyPlacedPartIsFoundAtItsPose();
    void scalarKernelsGiveTheSameHits_data();
    void scalarKernelsGiveTheSameHits();
    void scalarKernelsGiveTheSameTruthHits_data();
    void scalarKernelsGiveTheSameTruthHits();
    void countLimitAndNearbyDuplicates();
    void countBeyondTheDeeperLevelsCaps();
    void preScreeningKeepsTheBestOfEachNeighbourhood_data();
    void preScreeningKeepsTheBestOfEachNeighbourhood();
    void defectComparison_data();
    void defectComparison();
    void blottedPartIsFilteredOnlyWhenAsked();
    void cleanCopiesPassTheDefaultDefectShare_data();
    void cleanCopiesPassTheDefaultDefectShare();
    void halfTurnIsResolved_data();
    void halfTurnIsResolved();
    void noEvidenceKeepsTheAngle();
    void edgeHitsBecomeStandardRecords();
    void imagesAreCopiedOut_data();
    void imagesAreCopiedOut();
    void oddPicturesAndScoresEnd_data();
    void oddPicturesAndScoresEnd();
};

void TestEdgeMatcher::levelCountFollowsTheTemplateArea_data()
{
    QTest::addColumn<cv::Size>("size");
    QTest::addColumn<int>("levels");
    // Distinguishes the size of the stored grey image from the level count, as the two need not
    // end at the same level: 33x17 keeps 2 levels, yet its grey image is 8 wide, two halvings down
    // (33, 16, 8).
    QTest::addColumn<int>("grayWidth"); // of templateGray: the last level examined
    // The 8 x 8 level of a 32 x 32 template holds too few features to be searched first and is
    // dropped; the 8 x 4 of a 33 x 17 one holds none and ends the pyramid.
    QTest::newRow("32x32") << cv::Size(32, 32) << 2 << 16;
    QTest::newRow("33x17") << cv::Size(33, 17) << 2 << 8;
    QTest::newRow("64x64") << cv::Size(64, 64) << 3 << 16;
    QTest::newRow("128x128") << cv::Size(128, 128) << 3 << 32;
    // One column more than the row before takes the area past 128 x 128 and adds a level. Widths
    // halve with truncation: 129, 64, 32, 16.
    QTest::newRow("129x128") << cv::Size(129, 128) << 4 << 16;
    // The longest chain of the table: 1000, 500, 250, 125, 62, 31 makes six levels, the odd 125
    // being rounded down.
    QTest::newRow("1000x1000") << cv::Size(1000, 1000) << 6 << 31;
}

// Trains on the checker pattern and reads the pyramid back. levelCount() and the size of levels()
// are checked separately because callers may use either, and level 0 has to keep the full template
// width.
void TestEdgeMatcher::levelCountFollowsTheTemplateArea()
{
    QFETCH(cv::Size, size);
    QFETCH(int, levels);
    QFETCH(int, grayWidth);
    EdgeTemplateMatcher matcher;
    QVERIFY(matcher.createTemplate(toQImage(checker(size)), 0.4f));
    QCOMPARE(matcher.levelCount(), levels);
    QCOMPARE(int(matcher.levels().size()), levels);
    QCOMPARE(matcher.levels().first().width, size.width);
    // Starts at 1: level 0 exists even without features, as the uniform template shows, but a
    // coarser level is of use only if it has some.
    for (int i = 1; i < levels; ++i)
        QVERIFY(!matcher.levels()[i].features.isEmpty());
    // The coarsest level is searched first and needs enough features to tell poses apart. A
    // template with a single level is exempt.
    if (levels > 1)
        QVERIFY(matcher.levels().last().features.size() >= 12);
    QCOMPARE(matcher.templateGrayImage().cols, grayWidth);
}

// A flat grey picture has zero gradient everywhere. Training still succeeds and keeps level 0, so
// callers have to judge the template by its features and not by the return value.
void TestEdgeMatcher::uniformTemplateHasOneLevelWithoutFeatures()
{
    EdgeTemplateMatcher matcher;
    QVERIFY(matcher.createTemplate(toQImage(cv::Mat(80, 80, CV_8UC1, cv::Scalar(120))), 0.4f));
    QCOMPARE(matcher.levelCount(), 1);
    QCOMPARE(matcher.levels().size(), qsizetype(1));
    QVERIFY(matcher.levels().first().features.isEmpty());
    QVERIFY(matcher.getTemplatePoints().empty());
}

void TestEdgeMatcher::sparsityFactorBoundsTheFeatures()
{
    cv::Mat noise(400, 400, CV_8UC1);
    cv::RNG(3).fill(noise, cv::RNG::UNIFORM, 0, 256);
    EdgeTemplateMatcher matcher;
    matcher.createTemplate(toQImage(noise), 1.0f);
    QCOMPARE(matcher.levelCount(), 1);
    QVERIFY(matcher.levels().first().features.isEmpty());

    matcher.createTemplate(toQImage(noise), 0.0f);
    QVERIFY(matcher.levelCount() >= 3);
    // The caps of the first three levels, reached exactly because noise offers far more candidates
    // than they allow.
    QCOMPARE(matcher.levels()[0].features.size(), qsizetype(1500));
    QCOMPARE(matcher.levels()[1].features.size(), qsizetype(800));
    QCOMPARE(matcher.levels()[2].features.size(), qsizetype(400));
    // Selected features are never neighbours.
    const QList<EdgeFeature> &features = matcher.levels()[0].features;
    // Compares each pair once, about 1.1 million for 1500 features. The distance is the larger of
    // the two axis offsets, so (10, 10) and (11, 11) are 1 apart and fail, while (10, 10) and (12,
    // 10) are 2 apart and pass.
    for (qsizetype i = 0; i < features.size(); ++i)
        for (qsizetype k = i + 1; k < features.size(); ++k)
            QVERIFY(std::max(std::fabs(features[i].x - features[k].x), std::fabs(features[i].y - features[k].y)) >= 2);
    // The template points come from level 0 alone: 1500, not the sum over the levels.
    QCOMPARE(matcher.getTemplatePoints().size(), size_t(1500));
}

// Uses OpenCV's 3 x 3 Sobel as the reference for the matcher's own gradients. The picture is 53
// wide and 37 high, so swapped rows and columns would show.
void TestEdgeMatcher::gradientsAreSobelWithAZeroBorder()
{
    cv::Mat image(37, 53, CV_8UC1);
    cv::RNG(5).fill(image, cv::RNG::UNIFORM, 0, 256);
    EdgeTemplateMatcher matcher;
    QList<float> gx, gy, magnitude;
    matcher.computeGradients(toQImage(image), gx, gy, magnitude);
    cv::Mat ox, oy;
    cv::Sobel(image, ox, CV_32F, 1, 0, 3);
    cv::Sobel(image, oy, CV_32F, 0, 1, 3);
    for (int y = 0; y < image.rows; ++y)
        for (int x = 0; x < image.cols; ++x) {
            const int i = y * image.cols + x;
            // OpenCV extrapolates past the border and usually returns values there, whereas the
            // matcher leaves the outermost pixels at zero. The reference is therefore used for
            // inner pixels only.
            const bool border = x == 0 || y == 0 || x == image.cols - 1 || y == image.rows - 1;
            QCOMPARE(gx[i], border ? 0.0f : ox.at<float>(y, x));
            QCOMPARE(gy[i], border ? 0.0f : oy.at<float>(y, x));
            QCOMPARE(magnitude[i], std::sqrt(gx[i] * gx[i] + gy[i] * gy[i]));
        }
    // With two rows each pixel lies on the border, so all 80 values are zero. The lists still hold
    // the 37 x 53 = 1961 values of the first call, which also proves that they are resized and
    // cleared.
    matcher.computeGradients(toQImage(cv::Mat(2, 40, CV_8UC1, cv::Scalar(9))), gx, gy, magnitude);
    QCOMPARE(gx.size(), qsizetype(80));
    QCOMPARE(std::count(gx.begin(), gx.end(), 0.0f), 80);
}

// Three inputs that cannot be searched have to give an empty list: a matcher without a template, a
// frame of 3 x 5 pixels against a 64 x 64 template, and a null image.
void TestEdgeMatcher::untrainedMatcherFindsNothing()
{
    EdgeTemplateMatcher matcher;
    QVERIFY(matcher.match(toQImage(checker(cv::Size(100, 100))), 0.5f, 10, 0.2f, 0.05f).isEmpty());
    // A frame smaller than the pyramid needs gives nothing either.
    QVERIFY(matcher.createTemplate(toQImage(checker(cv::Size(64, 64))), 0.4f));
    QVERIFY(matcher.match(toQImage(cv::Mat(5, 3, CV_8UC1, cv::Scalar(0))), 0.5f, 10, 0.2f, 0.05f).isEmpty());
    QVERIFY(matcher.match(QImage(), 0.5f, 10, 0.2f, 0.05f).isEmpty());
}

// The table also serves scalarKernelsGiveTheSameHits, so a row added here runs in both tests and
// the column names have to suit both. Centres lie between pixels and angles between whole degrees,
// which makes the refinement after the coarse scan matter.
void TestEdgeMatcher::everyPlacedPartIsFoundAtItsPose_data()
{
    QTest::addColumn<cv::Size>("frameSize");
    QTest::addColumn<cv::Size>("templSize");
    QTest::addColumn<std::vector<matchscene::Placement>>("placements");

    using P = matchscene::Placement;
    QTest::newRow("all quadrants") << cv::Size(640, 480) << cv::Size(100, 80)
                                   << std::vector<P> {{{150.3, 130.6}, 37.3, 1.0, 0},
                                                      {{478.8, 128.2}, 128.6, 0.8, 25},
                                                      {{160.5, 352.1}, -52.4, 1.2, -15},
                                                      {{482.2, 350.9}, -141.2, 0.9, 10}};
    // The angles lie on both sides of the wrap. A part at 179.6 reported as -179.9 is only 0.5
    // degrees off around the circle, though plain subtraction gives 359.5.
    QTest::newRow("near +-180") << cv::Size(640, 480) << cv::Size(100, 80)
                                << std::vector<P> {{{180.7, 240.2}, 179.6, 0.7, 30},
                                                   {{450.1, 235.5}, -179.3, 1.3, -20}};
    // Parts by every edge: the coarse scan's poses reach past them.
    QTest::newRow("small, at the edges") << cv::Size(320, 240) << cv::Size(28, 20)
                                         << std::vector<P> {{{21.4, 15.7}, 0.0, 1.0, 0},
                                                            {{300.2, 20.6}, 90.0, 0.9, 10},
                                                            {{22.8, 224.3}, -179.6, 1.1, -10},
                                                            {{296.5, 218.1}, 44.6, 1.0, 0},
                                                            {{160.3, 120.8}, -118.2, 1.0, 0}};
    // Close-ups, a frame of a few template sizes: the search starts below the template's coarsest
    // level, on its half size and on its full size.
    QTest::newRow("close-up, half size") << cv::Size(200, 100) << cv::Size(64, 64)
                                         << std::vector<P> {{{50.6, 50.3}, 57.4, 1.0, 0},
                                                            {{149.2, 49.7}, -122.6, 0.9, 10}};
    // A template of between a half and all of the grey fit's samples: its hits finished on every
    // other pixel.
    QTest::newRow("close-up, checkered grey fit") << cv::Size(152, 76) << cv::Size(40, 40)
                                                  << std::vector<P> {{{38.4, 37.7}, 33.3, 1.0, 0},
                                                                     {{112.6, 38.2}, -71.8, 0.9, 10}};
    QTest::newRow("close-up, full size") << cv::Size(92, 46) << cv::Size(24, 24)
                                         << std::vector<P> {{{23.3, 23.6}, 12.8, 1.0, 0},
                                                            {{68.7, 22.4}, -97.1, 1.1, -10}};
    QTest::newRow("large frame") << cv::Size(1280, 960) << cv::Size(160, 120)
                                 << std::vector<P> {{{250.5, 200.25}, 3.7, 1, 0},
                                                    {{700.2, 230.8}, 91.2, 1, 0},
                                                    {{1050.6, 650.4}, -95.5, 1, 0},
                                                    {{300.1, 700.3}, 170.2, 1.1, -10}};
}

// The fifth argument of match is 0, which turns the defect filter off, so this test concerns the
// search alone. The limit of 20 lies above the number of parts in each row, so surplus hits would
// show in the count.
void TestEdgeMatcher::everyPlacedPartIsFoundAtItsPose()
{
    QFETCH(cv::Size, frameSize);
    QFETCH(cv::Size, templSize);
    QFETCH(std::vector<matchscene::Placement>, placements);

    const cv::Mat templ = matchscene::texturedTemplate(templSize);
    const cv::Mat frame = matchscene::scene(frameSize, templ, placements);
    EdgeTemplateMatcher matcher;
    QVERIFY(matcher.createTemplate(toQImage(templ), 0.4f));
    const QList<eMatchResult> hits = matcher.match(toQImage(frame), 0.7f, 20, 0.2f, 0.0f);
    QCOMPARE(hits.size(), qsizetype(placements.size()));
    // The conversion negates the angle, which brings the hits into the sense of the placements;
    // the raw hits would have the wrong sign.
    const std::vector<template_matching::MatchResult> standard = ConvertEdgeToStandard(hits, templSize.width, templSize.height);
    for (const matchscene::Placement &p : placements) {
        // Looks up the hit within a loose 10 pixels first and applies the tight limits afterwards,
        // so that a failure tells a missed part from an inaccurate one. As the counts agree and
        // the parts are much farther apart than 20 pixels, each part gets a hit of its own.
        const auto hit = std::find_if(standard.begin(), standard.end(),
                                      [&](const template_matching::MatchResult &r) { return cv::norm(r.center - p.center) < 10; });
        QVERIFY2(hit != standard.end(), qPrintable(QString("no hit near (%1, %2)").arg(p.center.x).arg(p.center.y)));
        QVERIFY2(cv::norm(hit->center - p.center) <= 0.5 && matchscene::angleDistance(hit->angle, p.angle) <= 0.5,
                 qPrintable(QString("placed (%1, %2) at %3, found (%4, %5) at %6 (score %7)")
                                .arg(p.center.x).arg(p.center.y).arg(p.angle)
                                .arg(hit->center.x).arg(hit->center.y).arg(hit->angle).arg(hit->score)));
    }
    // The list has to be ordered by falling score; equal neighbours are allowed.
    for (qsizetype i = 1; i < hits.size(); ++i)
        QVERIFY(hits[i - 1].score >= hits[i].score);
}

namespace {

// The hits of one match with the vector kernels and with their scalar twins (a new matcher each).
std::pair<QList<eMatchResult>, QList<eMatchResult>> onBothPaths(const std::function<QList<eMatchResult>(EdgeTemplateMatcher &)> &run)
{
    std::pair<QList<eMatchResult>, QList<eMatchResult>> hits;
    // The switch is static and acts on all matchers. The earlier setting is kept and restored
    // below, so later tests run on the path they would have had anyway.
    const bool vector = EdgeTemplateMatcher::vectorKernels();
    {
        EdgeTemplateMatcher matcher;
        hits.first = run(matcher);
    }
    EdgeTemplateMatcher::setVectorKernels(false);
    {
        EdgeTemplateMatcher matcher;
        hits.second = run(matcher);
    }
    EdgeTemplateMatcher::setVectorKernels(vector);
    return hits;
}

// Compares with plain != and no tolerance, position by position, so a different order counts as a
// difference. A NaN in either list also fails, as it is unequal even to itself.
bool sameHits(const QList<eMatchResult> &a, const QList<eMatchResult> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].angle != b[i].angle || a[i].score != b[i].score)
            return false;
    }
    return true;
}

QString listed(const QList<eMatchResult> &hits)
{
    QStringList parts;
    // Nine significant digits tell any two different floats apart, so a mismatch in the last bit
    // is visible in the message.
    for (const eMatchResult &h : hits)
        parts << QString("(%1, %2) %3 deg %4").arg(h.x, 0, 'g', 9).arg(h.y, 0, 'g', 9).arg(h.angle, 0, 'g', 9).arg(h.score, 0, 'g', 9);
    return parts.join("; ");
}

} // namespace

void TestEdgeMatcher::scalarKernelsGiveTheSameHits_data()
{
    everyPlacedPartIsFoundAtItsPose_data();
}

// Every row of the placed parts on both paths: the same hits, bit for bit.
void TestEdgeMatcher::scalarKernelsGiveTheSameHits()
{
    QFETCH(cv::Size, frameSize);
    QFETCH(cv::Size, templSize);
    QFETCH(std::vector<matchscene::Placement>, placements);
    // Without vector kernels both passes would run the same code and agree trivially.
    if (!EdgeTemplateMatcher::vectorKernels())
        QSKIP("the processor has no vector kernels: the scalar path is the only one");
    const cv::Mat templ = matchscene::texturedTemplate(templSize);
    const QImage frame = toQImage(matchscene::scene(frameSize, templ, placements));
    const auto [vector, scalar] = onBothPaths([&](EdgeTemplateMatcher &m) {
        m.createTemplate(toQImage(templ), 0.4f);
        return m.match(frame, 0.7f, 20, 0.2f, 0.0f);
    });
    // Agreement alone would also hold for two empty lists, so the vector pass has to find the
    // placed parts as well.
    QCOMPARE(vector.size(), qsizetype(placements.size()));
    QVERIFY2(sameHits(vector, scalar), qPrintable("vector " + listed(vector) + "\nscalar " + listed(scalar)));
}

void TestEdgeMatcher::scalarKernelsGiveTheSameTruthHits_data()
{
    // The enums travel as int and are cast back in the test, so they need no registration as
    // meta-types.
    QTest::addColumn<int>("kind");
    QTest::addColumn<cv::Size>("templSize");
    QTest::addColumn<int>("clean");
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("print");
    using K = matchtruth::Kind;
    using P = matchtruth::Print;
    QTest::newRow("label 24x16") << int(K::Label) << cv::Size(24, 16) << 12 << 101 << int(P::Even);
    QTest::newRow("label 160x100") << int(K::Label) << cv::Size(160, 100) << 10 << 104 << int(P::Even);
    QTest::newRow("machined 64x64") << int(K::Machined) << cv::Size(64, 64) << 12 << 107 << int(P::Even);
    QTest::newRow("label 100x60, lighter column") << int(K::Label) << cv::Size(100, 60) << 16 << 113 << int(P::LighterColumn);
    QTest::newRow("low-contrast 160x100, fewer edges") << int(K::LowContrast) << cv::Size(160, 100) << 12 << 119
                                                       << int(P::FewerEdges);
    QTest::newRow("machined 24x24 pair") << int(K::Machined) << cv::Size(24, 24) << 2 << 125 << int(P::Alone);
    QTest::newRow("label 160x100, blurred column") << int(K::Label) << cv::Size(160, 100) << 16 << 127
                                                   << int(P::BlurredColumn);
}

// Ground-truth scenes at the window's defaults (defect check and grey fits included) on both paths.
void TestEdgeMatcher::scalarKernelsGiveTheSameTruthHits()
{
    QFETCH(int, kind);
    QFETCH(cv::Size, templSize);
    QFETCH(int, clean);
    QFETCH(int, seed);
    QFETCH(int, print);
    if (!EdgeTemplateMatcher::vectorKernels())
        QSKIP("the processor has no vector kernels: the scalar path is the only one");
    const matchtruth::Scene truth =
        matchtruth::makeScene(matchtruth::Kind(kind), templSize, clean, unsigned(seed), 4.0, matchtruth::Print(print));
    const QImage frame = toQImage(truth.frame);
    const auto [vector, scalar] = onBothPaths([&](EdgeTemplateMatcher &m) {
        m.createTemplate(toQImage(truth.trainingTemplate), 0.4f);
        // The limit of 20 also bounds the table: no row asks for more than 16 clean parts, and one
        // with more than 20 could not meet the check on the number of hits.
        return m.match(frame, 0.85f, 20, 0.2f, 0.05f);
    });
    // A lower bound that keeps two short or empty lists from passing as equal.
    QVERIFY(vector.size() >= clean);
    QVERIFY2(sameHits(vector, scalar), qPrintable("vector " + listed(vector) + "\nscalar " + listed(scalar)));
}

void TestEdgeMatcher::countLimitAndNearbyDuplicates()
{
    const cv::Mat templ = matchscene::texturedTemplate(cv::Size(100, 80));
    // Two parts 170 px apart (farther than the duplicate distance of 50 px) and a third beside them.
    const cv::Mat frame = matchscene::scene(cv::Size(640, 300), templ,
                                            {{{120, 150}, 10}, {{290, 150}, -20}, {{500, 150}, 75}});
    EdgeTemplateMatcher matcher;
    matcher.createTemplate(toQImage(templ), 0.4f);
    // A count of zero or below means no limit, so both calls return all three parts.
    QCOMPARE(matcher.match(toQImage(frame), 0.7f, 0, 0.2f, 0.0f).size(), qsizetype(3));
    QCOMPARE(matcher.match(toQImage(frame), 0.7f, -1, 0.9f, 0.0f).size(), qsizetype(3));
    const QList<eMatchResult> best = matcher.match(toQImage(frame), 0.7f, 1, 0.2f, 0.0f);
    QCOMPARE(best.size(), qsizetype(1));
    const QList<eMatchResult> all = matcher.match(toQImage(frame), 0.7f, 0, 0.2f, 0.0f);
    // With a limit of 1 the best hit has to survive, not just the first one found, so its score is
    // compared with the top of the unlimited list.
    QCOMPARE(best.first().score, all.first().score);
}

// A template of five levels handed at most 25 candidates down to the full size: asked for 40 of 30
// parts, 25 came back.
void TestEdgeMatcher::countBeyondTheDeeperLevelsCaps()
{
    const cv::Size size(330, 200); // five levels
    const cv::Mat templ = matchscene::texturedTemplate(size);
    std::vector<matchscene::Placement> placements;
    // Fills a grid of six columns and five rows; i / 6 is an integer division and gives the row.
    // For i = 7 the centre is (525.3, 330.6) and the angle 2 * 0.8 - 1.6 = 0. Angles stay within
    // 1.6 degrees, where a turned part covers about 336 x 210 pixels and so fits its cell of 350 x
    // 220.
    for (int i = 0; i < 30; ++i)
        placements.push_back({{(i % 6) * 350.0 + 175.3, (i / 6) * 220.0 + 110.6}, (i % 5) * 0.8 - 1.6});
    const cv::Mat frame = matchscene::scene(cv::Size(6 * 350, 5 * 220), templ, placements, 3.0);
    EdgeTemplateMatcher matcher;
    matcher.createTemplate(toQImage(templ), 0.4f);
    // The scene exercises the deeper levels only if the pyramid really has five, so this is
    // checked before the search.
    QCOMPARE(matcher.levelCount(), 5);
    const QList<eMatchResult> hits = matcher.match(toQImage(frame), 0.85f, 40, 0.2f, 0.0f);
    QCOMPARE(hits.size(), qsizetype(30));
    // Thirty hits and one within a pixel of each part: together the checks rule out a duplicate
    // standing in for a missed part.
    for (const matchscene::Placement &p : placements)
        QVERIFY2(std::any_of(hits.begin(), hits.end(),
                             [&](const eMatchResult &h) { return std::hypot(h.x - p.center.x, h.y - p.center.y) < 1.0; }),
                 qPrintable(QString("part at (%1, %2)").arg(p.center.x).arg(p.center.y)));
}

void TestEdgeMatcher::preScreeningKeepsTheBestOfEachNeighbourhood_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<float>("minDistance");
    QTest::addColumn<float>("angleSpread");
    QTest::addColumn<int>("count");
    // The scales are a tenth of the level, here 16 and 12. Candidates 8 px, 3 px and 6 degrees
    // apart are at 8/16 + 3/12 + 6/30 = 0.95, below 1, so the weaker one goes.
    QTest::newRow("coarse level") << 160 << 120 << 1.0f << 180.0f << 3000;
    QTest::newRow("finer level") << 640 << 480 << 0.5f << 180.0f << 3000;
    // Angles carried past +-180 fold to negative differences, which widen the neighbourhood.
    QTest::newRow("angles past a half turn") << 320 << 240 << 1.0f << 200.0f << 3000;
    // A tenth of 6 or 5 is 0 in integer division; the scale is then held at 1 so that no offset is
    // divided by zero.
    QTest::newRow("level under 10 pixels") << 6 << 5 << 1.0f << 180.0f << 3000;
    // Fewer candidates than the cells they span.
    QTest::newRow("few candidates") << 640 << 480 << 0.5f << 180.0f << 12;
}

// Against every pair compared in turn, as the pre-screening is defined.
void TestEdgeMatcher::preScreeningKeepsTheBestOfEachNeighbourhood()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(float, minDistance);
    QFETCH(float, angleSpread);
    QFETCH(int, count);
    // The fixed seed makes each run draw the same candidates. Braced initialisers are evaluated
    // left to right, so the order of the draws is fixed too.
    cv::RNG rng(17);
    QList<eMatchResult> candidates;
    for (int i = 0; i < count; ++i)
        candidates.append({rng.uniform(0.0f, float(width)), rng.uniform(0.0f, float(height)),
                           rng.uniform(-angleSpread, angleSpread), float(rng.uniform(0, 1000)) / 1000.0f});
    QList<eMatchResult> sorted = candidates;
    // Scores take only 1000 different values, so 3000 candidates are sure to contain ties. The
    // stable sort leaves tied candidates in their input order, and preScreening has to settle ties
    // the same way to match.
    std::stable_sort(sorted.begin(), sorted.end(), [](const eMatchResult &a, const eMatchResult &b) { return a.score > b.score; });
    const float scaleX = float(std::max(1, width / 10)), scaleY = float(std::max(1, height / 10));
    QList<eMatchResult> expected;
    // Greedy selection from the best score down: a candidate is compared only with those already
    // kept, so one that was dropped suppresses nobody.
    for (const eMatchResult &p : std::as_const(sorted)) {
        const bool near = std::any_of(expected.begin(), expected.end(), [&](const eMatchResult &q) {
            float a = std::fabs(p.angle - q.angle);
            // A difference of 300 folds to 60. Angles up to 200 either way can differ by as much
            // as 400, and 390 folds to -30, which takes 1 off the distance instead of adding to
            // it. The loop ends, since one step brings any value above 180 below it.
            while (a > 180.0f)
                a = 360.0f - a;
            return std::fabs(p.x - q.x) / scaleX + std::fabs(p.y - q.y) / scaleY + a / 30.0f < minDistance;
        });
        if (!near)
            expected.append(p);
    }
    EdgeTemplateMatcher matcher;
    // Works in place: the list comes back reduced and in the order of falling score, which the
    // comparison by index relies on.
    matcher.preScreening(candidates, minDistance, width, height);
    QCOMPARE(candidates.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(candidates[i].x, expected[i].x);
        QCOMPARE(candidates[i].y, expected[i].y);
        QCOMPARE(candidates[i].angle, expected[i].angle);
    }
}

void TestEdgeMatcher::defectComparison_data()
{
    QTest::addColumn<int>("brightening");
    QTest::addColumn<int>("blankColumns"); // left columns set to the template's mean grey
    QTest::addColumn<bool>("kept");
    QTest::newRow("identical") << 0 << 0 << true;
    QTest::newRow("brighter by 51") << 51 << 0 << true;
    // About 7 % of the pixels differ: too many at 0.05, allowed with 0.05 more for 51 grey levels.
    QTest::newRow("26 columns blank") << 0 << 26 << false;
    QTest::newRow("26 columns blank, brighter by 51") << 51 << 26 << true;
    // 45 of 90 columns are blank; the wider allowance of 0.10 must not be enough for that much
    // damage.
    QTest::newRow("half blank, brighter by 51") << 51 << 45 << false;
}

// Compares the altered copy twice, before and after brightening, so that the effect of the offset
// can be told from that of the blank columns.
void TestEdgeMatcher::defectComparison()
{
    QFETCH(int, brightening);
    QFETCH(int, blankColumns);
    QFETCH(bool, kept);
    // Darkened so that 51 more grey levels never clip: the copy is brighter everywhere by exactly that.
    cv::Mat templ;
    // Scaling by 0.7 brings the greatest possible grey to about 178, so adding 51 ends near 229.
    // Clipped pixels would lose contrast and change the ratio by themselves.
    matchscene::texturedTemplate(cv::Size(90, 70)).convertTo(templ, -1, 0.7, 0);
    QCOMPARE(cv::countNonZero(templ > 255 - 51), 0);
    cv::Mat patch = templ.clone();
    if (blankColumns > 0)
        patch(cv::Rect(0, 0, blankColumns, templ.rows)).setTo(cv::mean(templ)[0]);
    // Starts at -1, a value no share can have, so an output left unwritten cannot pass for a ratio
    // of 0.
    double darkRatio = -1, darkAllowed = -1;
    EdgeTemplateMatcher::compareWithTemplate(patch, templ, 0.05f, darkRatio, darkAllowed);
    // Brightens the blank columns along with the rest, so the offset is uniform over the patch.
    patch += brightening;
    double ratio = -1, allowed = -1;
    EdgeTemplateMatcher::compareWithTemplate(patch, templ, 0.05f, ratio, allowed);
    // A uniform offset changes neither local contrast nor edges, only the allowance.
    QCOMPARE(ratio, darkRatio);
    if (blankColumns == 0) {
        QCOMPARE(ratio, 0.0);
        // The allowance grows by a quarter of the mean brightness difference: 51 levels give 0.05
        // + 0.25 * 51 / 255 = 0.10. The tolerance is explicit because the 0.05 passed as a float
        // differs from the double by more than QCOMPARE's relative margin.
        QVERIFY2(std::fabs(allowed - (0.05 + 0.25 * brightening / 255.0)) < 1e-6, qPrintable(QString::number(allowed)));
    }
    QVERIFY2((ratio <= allowed) == kept, qPrintable(QString("ratio %1, allowed %2").arg(ratio).arg(allowed)));
}

// Filtering is on only with a positive ratio.
void TestEdgeMatcher::blottedPartIsFilteredOnlyWhenAsked()
{
    const cv::Mat templ = matchscene::texturedTemplate(cv::Size(120, 90));
    cv::Mat frame = matchscene::scene(cv::Size(500, 300), templ, {{{130, 150}, 0.0}, {{360, 150}, 0.0}}, 0.0);
    // Blot a third of the right part with its background grey.
    frame(cv::Rect(370, 105, 40, 90)).setTo(110);
    EdgeTemplateMatcher matcher;
    matcher.createTemplate(toQImage(templ), 0.4f);
    // The score threshold is low enough for the blotted part to be found. The two calls differ
    // only in the last argument, so the filter alone explains the missing hit.
    const QList<eMatchResult> loose = matcher.match(toQImage(frame), 0.6f, 0, 0.2f, 0.0f);
    const QList<eMatchResult> strict = matcher.match(toQImage(frame), 0.6f, 0, 0.2f, 0.05f);
    QCOMPARE(loose.size(), qsizetype(2));
    QCOMPARE(strict.size(), qsizetype(1));
    QVERIFY(std::fabs(strict.first().x - 130) < 1);
}

void TestEdgeMatcher::cleanCopiesPassTheDefaultDefectShare_data()
{
    QTest::addColumn<cv::Size>("templSize");
    QTest::addColumn<QList<double>>("cleanAngles");
    // Each row needs exactly four angles: with the two damaged copies they fill the six cells, and
    // a seventh part would land in a third row, below the frame.
    QTest::newRow("90x70") << cv::Size(90, 70) << QList<double> {0.0, 7.3, -60.0, 133.7};
    QTest::newRow("90x70 other turns") << cv::Size(90, 70) << QList<double> {45.0, 90.0, -179.5, 12.25};
    QTest::newRow("120x90") << cv::Size(120, 90) << QList<double> {0.0, 7.3, -60.0, 133.7};
    QTest::newRow("120x90 other turns") << cv::Size(120, 90) << QList<double> {45.0, 90.0, -179.5, 12.25};
    QTest::newRow("200x150") << cv::Size(200, 150) << QList<double> {0.0, 30.0, -95.5, 170.2};
}

// Clean copies scored about 0.07 differing pixels against the default 0.05 and were all dropped.
void TestEdgeMatcher::cleanCopiesPassTheDefaultDefectShare()
{
    QFETCH(cv::Size, templSize);
    QFETCH(QList<double>, cleanAngles);
    const cv::Mat templ = matchscene::texturedTemplate(templSize);
    // Six cells of a 3 x 2 grid: the clean copies, then a copy without its bright block and one with a
    // blank third.
    const int cell = int(std::hypot(templSize.width, templSize.height)) + 20;
    // These Mats share the pixels of templ, as copying a Mat copies only its header; they must not
    // be written to.
    std::vector<cv::Mat> parts(cleanAngles.size(), templ);
    parts.push_back(matchscene::damagedCopy(templ, 0));
    parts.push_back(matchscene::damagedCopy(templ, 1));
    std::vector<matchscene::Placement> placements;
    const double damagedAngles[2] = {-25.0, 64.0};
    for (int i = 0; i < int(parts.size()); ++i) {
        // The clean angles come first, then the two for the damaged copies. For 90 x 70, part 4
        // takes -25 degrees and lands in column 1, row 1, at (201.3, 201.6).
        const double angle = i < cleanAngles.size() ? cleanAngles[i] : damagedAngles[i - cleanAngles.size()];
        placements.push_back({{cell * (i % 3 + 0.5) + 0.3, cell * (i / 3 + 0.5) + 0.6}, angle});
    }
    const cv::Mat frame = matchscene::scene(cv::Size(cell * 3, cell * 2), parts, placements, 3.0);
    EdgeTemplateMatcher matcher;
    QVERIFY(matcher.createTemplate(toQImage(templ), 0.4f));
    // Without the filter the damaged copies are found as well: the filter is what drops them.
    QCOMPARE(matcher.match(toQImage(frame), 0.7f, 20, 0.2f, 0.0f).size(), qsizetype(parts.size()));
    const QList<eMatchResult> hits = matcher.match(toQImage(frame), 0.7f, 20, 0.2f, 0.05f);
    // As many hits as clean copies, and each clean copy found below: what was dropped can only be
    // the damaged ones.
    QCOMPARE(hits.size(), cleanAngles.size());
    for (int i = 0; i < cleanAngles.size(); ++i) {
        const cv::Point2d c = placements[size_t(i)].center;
        QVERIFY2(std::any_of(hits.begin(), hits.end(), [&](const eMatchResult &h) { return std::hypot(h.x - c.x, h.y - c.y) < 1.0; }),
                 qPrintable(QString("clean copy at %1 degrees dropped").arg(cleanAngles[i])));
    }
}

void TestEdgeMatcher::halfTurnIsResolved_data()
{
    QTest::addColumn<double>("reported");
    QTest::addColumn<double>("expected");
    // The wrong reports are a half turn off. The correction has to return 170 - 180 = -10 and -90
    // + 180 = 90, so the result stays within a half turn either way; the last row has to come
    // through unchanged.
    QTest::newRow("170 -> -10") << 170.0 << -10.0;
    QTest::newRow("180 -> 0") << 180.0 << 0.0;
    QTest::newRow("-90 -> 90") << -90.0 << 90.0;
    QTest::newRow("true angle kept") << 25.0 << 25.0;
}

// The frame holds the part at `expected` (edge-matcher sense); a result claims `reported`.
void TestEdgeMatcher::halfTurnIsResolved()
{
    QFETCH(double, reported);
    QFETCH(double, expected);
    const cv::Mat templ = matchscene::texturedTemplate(cv::Size(100, 80));
    // The edge matcher's angle turns clockwise on screen: the placement takes the opposite sign.
    const cv::Mat frame = matchscene::scene(cv::Size(300, 300), templ, {{{150, 150}, -expected}});
    EdgeTemplateMatcher matcher;
    matcher.createTemplate(toQImage(templ), 0.4f);
    matcher.match(toQImage(frame), 0.7f, 1, 0.2f, 0.0f); // fills the grey search image
    // The search level is built from the frame at full size and is therefore paired with level 0
    // of the template below; a coarser template level would not fit its coordinates.
    const EdgeTemplateMatcher::SearchLevel level = matcher.searchLevelOf(toQImage(frame));
    // A hand-made result at the exact centre, so only the angle is in question. Its score of 0.5
    // is a starting value that the check below expects to be raised.
    QList<eMatchResult> results {{150.0f, 150.0f, float(reported), 0.5f}};
    matcher.resolveAngleAmbiguity(level, matcher.levels().first(), results);
    QCOMPARE(results.size(), qsizetype(1));
    QCOMPARE(double(results.first().angle), expected);
    QVERIFY(results.first().score > 0.5f);
    // The grey comparison agrees: the true pose looks like the part, the turned one less so.
    const float truePose = matcher.computeGraynessConsistency(150, 150, float(expected));
    // The turned angle goes in unfolded: for an expected 90 it is 270, so the grey comparison has
    // to take angles beyond 180.
    const float turned = matcher.computeGraynessConsistency(150, 150, float(expected + 180));
    QVERIFY2(truePose > 0.8f && truePose > turned, qPrintable(QString("%1 %2").arg(truePose).arg(turned)));
}

// On a flat frame neither direction has any edge support. The angle then has to stay as reported
// instead of flipping at random, while the score falls to 0 to show that nothing backs the pose.
void TestEdgeMatcher::noEvidenceKeepsTheAngle()
{
    const cv::Mat templ = matchscene::texturedTemplate(cv::Size(100, 80));
    const cv::Mat flat(300, 300, CV_8UC1, cv::Scalar(90));
    EdgeTemplateMatcher matcher;
    matcher.createTemplate(toQImage(templ), 0.4f);
    // The returned hits do not matter here; the call leaves the flat frame as the grey image that
    // computeGraynessConsistency reads.
    matcher.match(toQImage(flat), 0.7f, 1, 0.2f, 0.0f);
    // The second result sits at (5, 5), so most of a 100 x 80 template would lie outside the
    // frame. It tests that edge points beyond the picture are handled and leave the angle alone.
    QList<eMatchResult> results {{150.0f, 150.0f, 40.0f, 0.8f}, {5.0f, 5.0f, -30.0f, 0.8f}};
    matcher.resolveAngleAmbiguity(matcher.searchLevelOf(toQImage(flat)), matcher.levels().first(), results);
    QCOMPARE(results[0].angle, 40.0f);
    QCOMPARE(results[0].score, 0.0f);
    QCOMPARE(results[1].angle, -30.0f);
    QCOMPARE(matcher.computeGraynessConsistency(5, 5, 0), 0.0f); // the window leaves the image
    // An empty list has to pass through as well.
    QList<eMatchResult> none;
    matcher.resolveAngleAmbiguity(matcher.searchLevelOf(toQImage(flat)), matcher.levels().first(), none);
    QVERIFY(none.isEmpty());
}

// The corners of a standard record are the template's outline turned about the hit's centre.
void TestEdgeMatcher::edgeHitsBecomeStandardRecords()
{
    const QList<eMatchResult> hits {{100.0f, 50.0f, 0.0f, 0.9f}, {200.0f, 120.0f, 30.0f, 0.8f}};
    const std::vector<template_matching::MatchResult> records = ConvertEdgeToStandard(hits, 40, 20);
    QCOMPARE(records.size(), size_t(2));
    QCOMPARE(records[0].topLeft, cv::Point2d(80, 40));
    QCOMPARE(records[0].bottomRight, cv::Point2d(120, 60));
    // The sign is flipped, so 0 becomes -0.0. Both zeros compare equal, and either would pass.
    QCOMPARE(records[0].angle, -0.0);
    QCOMPARE(records[1].angle, -30.0);
    // The float score is widened to double, about 0.800000012; comparing with the literal 0.8
    // would exceed QCOMPARE's margin for doubles.
    QCOMPARE(records[1].score, double(0.8f));
    // Oracle: OpenCV's rotated rectangle (its angle turns clockwise on screen, as the edge matcher's).
    cv::Point2f points[4];
    cv::RotatedRect(cv::Point2f(200, 120), cv::Size2f(40, 20), 30).points(points);
    // Listed in the order in which RotatedRect::points fills its array: bottom left, top left, top
    // right, bottom right, as named before the turn. The first one here is about (177.68, 118.66).
    // Another order would compare different corners.
    const cv::Point2d corners[4] = {records[1].bottomLeft, records[1].topLeft, records[1].topRight, records[1].bottomRight};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(cv::norm(corners[i] - cv::Point2d(points[i])) < 1e-3,
                 qPrintable(QString("corner %1: (%2, %3) vs (%4, %5)").arg(i).arg(corners[i].x).arg(corners[i].y).arg(points[i].x).arg(points[i].y)));
    QCOMPARE(records[1].center, cv::Point2d(200, 120));
}

void TestEdgeMatcher::imagesAreCopiedOut_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("format");
    // A single grey channel is spread over three, so callers receive RGB888 for grey and BGR
    // alike. Two channels and 16-bit depths are refused with a null image.
    QTest::newRow("grey") << CV_8UC1 << int(QImage::Format_RGB888);
    QTest::newRow("BGR") << CV_8UC3 << int(QImage::Format_RGB888);
    QTest::newRow("BGRA") << CV_8UC4 << int(QImage::Format_RGBA8888);
    QTest::newRow("two channels") << CV_8UC2 << int(QImage::Format_Invalid);
    QTest::newRow("16-bit") << CV_16UC3 << int(QImage::Format_Invalid);
}

void TestEdgeMatcher::imagesAreCopiedOut()
{
    QFETCH(int, type);
    QFETCH(int, format);
    // Seven rows and nine columns: Mat takes the height first and QSize the width, so swapped
    // sides would show in the size check.
    cv::Mat image(7, 9, type, cv::Scalar(10, 20, 30, 40));
    const QImage out = MatToQImageCopy(image);
    if (format == QImage::Format_Invalid) {
        // A refused type ends the test here, as a null image has no pixels to read.
        QVERIFY(out.isNull());
        return;
    }
    QCOMPARE(int(out.format()), format);
    QCOMPARE(out.size(), QSize(9, 7));
    const QColor pixel = out.pixelColor(4, 3);
    if (image.channels() == 1)
        QCOMPARE(pixel, QColor(10, 10, 10));
    else
        QCOMPARE(pixel.rgb(), QColor(30, 20, 10).rgb()); // B, G, R order turned into R, G, B
    // Overwrites the source after the conversion; an image that still pointed into the Mat would
    // now read 200.
    image.setTo(cv::Scalar::all(200));
    QCOMPARE(out.pixelColor(4, 3), pixel); // owns its pixels
    QVERIFY(MatToQImageCopy(cv::Mat()).isNull());
}

void TestEdgeMatcher::oddPicturesAndScoresEnd_data()
{
    QTest::addColumn<cv::Size>("templSize");
    QTest::addColumn<cv::Size>("frameSize");
    QTest::addColumn<float>("minScore");
    QTest::newRow("1x1 template") << cv::Size(1, 1) << cv::Size(50, 40) << 0.7f;
    QTest::newRow("3x3 template") << cv::Size(3, 3) << cv::Size(50, 40) << 0.7f;
    // Two columns wide, so each pixel lies on the border, where the gradient is zero, and no
    // features can arise.
    QTest::newRow("thin template") << cv::Size(2, 100) << cv::Size(60, 120) << 0.7f;
    QTest::newRow("1x1 frame") << cv::Size(40, 30) << cv::Size(1, 1) << 0.7f;
    // Long enough for the template but only two rows high, so the frame is too small in one
    // direction alone.
    QTest::newRow("thin frame") << cv::Size(40, 30) << cv::Size(3000, 2) << 0.7f;
    // Nearly every pose passes a zero threshold.
    QTest::newRow("score 0") << cv::Size(40, 30) << cv::Size(320, 240) << 0.0f;
    // A threshold below zero must not upset the search or the limit on the count.
    QTest::newRow("negative score") << cv::Size(40, 30) << cv::Size(320, 240) << -1.0f;
}

// Template and frame are noise from different seeds, so no true part exists and the hits
// themselves are not judged. Training has to succeed even for a single pixel.
void TestEdgeMatcher::oddPicturesAndScoresEnd()
{
    QFETCH(cv::Size, templSize);
    QFETCH(cv::Size, frameSize);
    QFETCH(float, minScore);
    cv::Mat templ(templSize, CV_8UC1), frame(frameSize, CV_8UC1);
    cv::RNG(6).fill(templ, cv::RNG::UNIFORM, 0, 256);
    cv::RNG(7).fill(frame, cv::RNG::UNIFORM, 0, 256);
    EdgeTemplateMatcher matcher;
    QVERIFY(matcher.createTemplate(toQImage(templ), 0.4f));
    // The search ends (a hang meets the test's timeout) within the count limit.
    const QList<eMatchResult> hits = matcher.match(toQImage(frame), minScore, 20, 0.2f, 0.05f);
    QVERIFY(hits.size() <= 20);
}

// The Q_OBJECT class is defined in a source file, so moc's output has to be included after it;
// without that the meta-object code would be missing at link time.
VARNEX_TEST_MAIN(TestEdgeMatcher)
#include "tst_edgematcher.moc"
