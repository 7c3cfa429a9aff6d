/*
 * Compares the template matcher's building blocks with OpenCV or with results worked out by hand:
 * raw and normalised correlation, the peak search by blocks, pyramid learning and rotated windows.
 * Most tests follow one path: learned() prepares template data through LearnPattern, MatchTemplate
 * turns an image and that data into a score map, and the map is compared with a reference. Random
 * input comes from fixed seeds, so a failure can be repeated. Where an exact result is expected
 * the largest difference must be 0, and tolerances are kept for references computed in another
 * way.
 */
#include <QtTest>

#include <opencv2/imgproc.hpp>

#include "Correlation.h"
#include "MatchSceneFixture.h"
#include "TemplatePyramid.h"
#include "TestEnvironment.h"

using namespace template_matching;

namespace {

// The upper bound of the fill is exclusive, so grey values run from 0 to 255. The same size and
// seed give the same image.
cv::Mat randomImage(cv::Size size, unsigned seed)
{
    cv::Mat image(size, CV_8UC1);
    cv::RNG(seed).fill(image, cv::RNG::UNIFORM, 0, 256);
    return image;
}

// The default minArea is far larger than the templates used here, which keeps the pyramid at its
// full-size level; pass a small value such as 256 to get reductions.
s_TemplData learned(cv::Mat templ, double minArea = 1e9)
{
    s_TemplData data;
    LearnPattern(data, templ, minArea, cv::Mat());
    return data;
}

} // namespace

class TestCorrelation : public QObject
{
    Q_OBJECT

private slots:
    void rawCorrelationIsOpenCvsCrossCorrelation_data();
    void rawCorrelationIsOpenCvsCrossCorrelation();
    void normalisedMapIsOpenCvsCorrelationCoefficient_data();
    void normalisedMapIsOpenCvsCorrelationCoefficient();
    void brightLowContrastStaysExact();
    void patchAndItsNegativeScorePlusAndMinusOne();
    void uniformTemplateScoresOneAndFlatWindowZero();
    void blockPeaksFollowThePlainPeakSearch();
    void blocksNeedAMapTwiceTheTemplate();
    void laterBlockWinsATie();
    void pyramidAndStatisticsMatchOpenCv_data();
    void pyramidAndStatisticsMatchOpenCv();
    void borderColourFollowsTheMeanGrey();
    void maskOfAnotherShapeFailsTheAssertion_data();
    void maskOfAnotherShapeFailsTheAssertion();
    void rotatedWindowPutsTheCornerAtThree();
    void ownWarpIsTheToolkitsWarp();
    void rotatedWindowScoresAsCutAndMatched();
    void rotatedRectFromThreeCorners();
};

void TestCorrelation::rawCorrelationIsOpenCvsCrossCorrelation_data()
{
    QTest::addColumn<cv::Size>("imageSize");
    QTest::addColumn<cv::Size>("templSize");
    QTest::newRow("top level, 16 px template") << cv::Size(256, 256) << cv::Size(16, 16);
    QTest::newRow("odd widths") << cv::Size(83, 61) << cv::Size(13, 7);
    // A correlation map has image - template + 1 elements per axis, here 71 x 55. The next row
    // shrinks the width to a single column, and the two refinement rows both give 7 x 7.
    QTest::newRow("template as wide as the image") << cv::Size(40, 30) << cv::Size(40, 5);
    QTest::newRow("refinement window 406") << cv::Size(406, 406) << cv::Size(400, 400);
    QTest::newRow("refinement window 22") << cv::Size(22, 22) << cv::Size(16, 16);
}

void TestCorrelation::rawCorrelationIsOpenCvsCrossCorrelation()
{
    QFETCH(cv::Size, imageSize);
    QFETCH(cv::Size, templSize);
    const cv::Mat image = randomImage(imageSize, 1);
    const cv::Mat templ = randomImage(templSize, 2);
    cv::Mat ours, reference;
    crossCorrelate8u(image, templ, ours);
    cv::matchTemplate(image, templ, reference, cv::TM_CCORR);
    QCOMPARE(ours.size(), reference.size());
    double largest = 0;
    cv::minMaxLoc(reference, nullptr, &largest);
    // OpenCV's map is computed through a Fourier transform in single precision; ours is exact.
    QVERIFY(cv::norm(ours, reference, cv::NORM_INF) <= largest * 1e-5);
}

void TestCorrelation::normalisedMapIsOpenCvsCorrelationCoefficient_data()
{
    QTest::addColumn<cv::Mat>("image");
    QTest::addColumn<cv::Mat>("templ");

    const cv::Mat random = randomImage(cv::Size(120, 90), 3);
    QTest::newRow("random") << random << randomImage(cv::Size(21, 17), 4);
    cv::Mat withFlat = random.clone();
    // The flat area is larger than the 16 x 16 template, so some windows have no variance at all
    // and the coefficient's denominator becomes zero. Both implementations must settle that case
    // alike.
    withFlat(cv::Rect(10, 10, 60, 50)).setTo(77);
    QTest::newRow("flat regions") << withFlat << randomImage(cv::Size(16, 16), 5);
    const cv::Mat textured = matchscene::texturedTemplate(cv::Size(200, 150));
    // Subtracting from 255 flips the sign of each deviation from the mean, so the map reaches
    // about -1 where the patch was cut and the negative end of the range is covered.
    cv::Mat negative = 255 - textured(cv::Rect(40, 30, 50, 40));
    QTest::newRow("negative patch") << textured << negative.clone();
}

void TestCorrelation::normalisedMapIsOpenCvsCorrelationCoefficient()
{
    QFETCH(cv::Mat, image);
    QFETCH(cv::Mat, templ);
    s_TemplData data = learned(templ);
    cv::Mat ours, reference;
    // The fourth argument is the pyramid level, 0 being full size; the last one chooses between
    // the own raw correlation (true) and OpenCV's (false).
    MatchTemplate(image, &data, ours, 0, true);
    cv::matchTemplate(image, templ, reference, cv::TM_CCOEFF_NORMED);
    QCOMPARE(ours.size(), reference.size());
    QVERIFY2(cv::norm(ours, reference, cv::NORM_INF) < 1e-4,
             qPrintable(QString::number(cv::norm(ours, reference, cv::NORM_INF))));
    // The OpenCV-backed raw correlation gives the same map.
    cv::Mat viaOpenCv;
    MatchTemplate(image, &data, viaOpenCv, 0, false);
    QVERIFY(cv::norm(ours, viaOpenCv, cv::NORM_INF) < 1e-4);
}

// A bright, low-contrast window: the coefficient is a small difference of large sums, where a
// correlation through a single-precision transform loses digits. The oracle sums in double precision.
void TestCorrelation::brightLowContrastStaysExact()
{
    // Grey values stay within 230 to 246 for the image and 220 to 252 for the template, so the
    // mean is large against the spread.
    cv::Mat image = randomImage(cv::Size(70, 50), 11) / 16 + 230;
    cv::Mat templ = randomImage(cv::Size(30, 20), 12) / 8 + 220;
    s_TemplData data = learned(templ);
    cv::Mat ours;
    MatchTemplate(image, &data, ours, 0, true);
    cv::Mat t;
    templ.convertTo(t, CV_64F);
    // With the mean taken out of the template once and out of each window below, plain dot
    // products give the covariance and both variances. The coefficient is then w.t / sqrt(w.w *
    // t.t), summed in double.
    t -= cv::mean(t)[0];
    double worst = 0;
    for (int y = 0; y < ours.rows; ++y)
        for (int x = 0; x < ours.cols; ++x) {
            cv::Mat w;
            image(cv::Rect(x, y, templ.cols, templ.rows)).convertTo(w, CV_64F);
            w -= cv::mean(w)[0];
            const double coefficient = w.dot(t) / std::sqrt(w.dot(w) * t.dot(t));
            // Only the worst element is kept, so the failure message shows how far off the map is.
            worst = std::max(worst, std::fabs(coefficient - ours.at<float>(y, x)));
        }
    QVERIFY2(worst < 1e-4, qPrintable(QString::number(worst)));
}

void TestCorrelation::patchAndItsNegativeScorePlusAndMinusOne()
{
    const cv::Mat image = matchscene::texturedTemplate(cv::Size(160, 120));
    const cv::Mat patch = image(cv::Rect(50, 40, 40, 30)).clone();
    cv::Mat negativeImage = 255 - image;
    s_TemplData data = learned(patch);
    cv::Mat map;
    MatchTemplate(const_cast<cv::Mat &>(image), &data, map, 0, true);
    // at() takes row then column, so the patch cut at x = 50, y = 40 is found at (40, 50).
    // Inverting the image turns its perfect score of 1 into -1 at the same place.
    QVERIFY(std::fabs(map.at<float>(40, 50) - 1.0f) < 1e-5);
    MatchTemplate(negativeImage, &data, map, 0, true);
    QVERIFY(std::fabs(map.at<float>(40, 50) + 1.0f) < 1e-5);
}

void TestCorrelation::uniformTemplateScoresOneAndFlatWindowZero()
{
    cv::Mat image = randomImage(cv::Size(60, 40), 7);
    image(cv::Rect(0, 0, 20, 20)).setTo(90);
    s_TemplData uniform = learned(cv::Mat(8, 8, CV_8UC1, cv::Scalar(42)));
    // A template without variance would lead to 0 / 0, so it is flagged per level and given the
    // fixed score 1 for each window, whatever the image shows.
    QVERIFY(uniform.uniformPerLevel[0]);
    cv::Mat map;
    MatchTemplate(image, &uniform, map, 0, true);
    // The comparison yields a mask of elements that differ from 1, so a count of 0 means that the
    // whole map is exactly 1.
    QCOMPARE(cv::countNonZero(map != 1.0f), 0);

    s_TemplData textured = learned(randomImage(cv::Size(8, 8), 8));
    MatchTemplate(image, &textured, map, 0, true);
    // The opposite case: the template has texture but the window has none. The score has to be a
    // plain 0, not a NaN that would upset later comparisons.
    QCOMPARE(map.at<float>(0, 0), 0.0f); // the window lies in the flat corner
}

// Blocks change how the next peak is found, not which one it is.
void TestCorrelation::blockPeaksFollowThePlainPeakSearch()
{
    cv::Mat map(200, 300, CV_32F);
    cv::RNG(9).fill(map, cv::RNG::UNIFORM, -1.0, 1.0);
    // Each search works on its own clone, so what one writes into its map can't influence the
    // other.
    cv::Mat plain = map.clone(), blocked = map.clone();
    const cv::Size templ(12, 10);
    s_BlockMax blocks(blocked, templ);
    // Blocks are twice the template, 24 x 20. The width of 300 holds 12 of them and leaves 12
    // columns for the right strip; the height of 200 holds exactly 10, so there is no bottom
    // strip.
    QCOMPARE(int(blocks.blocks.size()), (300 / 24) * (200 / 20) + 1); // and the right strip

    double plainValue = 0, blockValue = 0;
    cv::Point plainLoc, blockLoc;
    cv::minMaxLoc(plain, nullptr, &plainValue, nullptr, &plainLoc);
    blocks.GetMaxValueLoc(blockValue, blockLoc);
    for (int i = 0; i < 40; ++i) {
        QCOMPARE(blockLoc, plainLoc);
        QCOMPARE(blockValue, plainValue);
        // Each step starts from the location and value that the step before returned, so a single
        // different peak would make the two sequences drift apart.
        plainLoc = GetNextMaxLoc(plain, plainLoc, templ, plainValue, 0.2);
        blockLoc = GetNextMaxLoc(blocked, blockLoc, templ, blockValue, 0.2, blocks);
    }
    // Equal peaks aren't enough: both searches must also have left their maps in the same
    // condition.
    QCOMPARE(cv::norm(plain, blocked, cv::NORM_INF), 0.0);
}

void TestCorrelation::blocksNeedAMapTwiceTheTemplate()
{
    cv::Mat narrow(100, 39, CV_32F, cv::Scalar(0));
    // The map is 39 wide and two templates need 40, so no blocks are made even though the height
    // would do.
    QVERIFY(s_BlockMax(narrow, cv::Size(20, 10)).blocks.empty());
    cv::Mat remainders(45, 50, CV_32F, cv::Scalar(0));
    const s_BlockMax blocks(remainders, cv::Size(10, 10));
    // 2 x 2 blocks of 20, the right strip of 10 and the bottom strip of 5.
    QCOMPARE(int(blocks.blocks.size()), 6);
    // The right strip spans the full height of 45, while the bottom strip stops at x = 40. The
    // corner is therefore covered once, by the right strip.
    QCOMPARE(blocks.blocks[4].rect, cv::Rect(40, 0, 10, 45));
    QCOMPARE(blocks.blocks[5].rect, cv::Rect(0, 40, 40, 5));
}

void TestCorrelation::laterBlockWinsATie()
{
    cv::Mat map(40, 80, CV_32F, cv::Scalar(0));
    // The peaks lie at x = 5, y = 5 in the first 20 x 20 block and at x = 65, y = 25 in the last
    // one. Which of two equal peaks comes out affects the order of results, so the choice is
    // pinned down here.
    map.at<float>(5, 5) = 0.9f;
    map.at<float>(25, 65) = 0.9f;
    const s_BlockMax blocks(map, cv::Size(10, 10));
    double value = 0;
    cv::Point loc;
    QVERIFY(blocks.GetMaxValueLoc(value, loc));
    QCOMPARE(loc, cv::Point(65, 25));
}

void TestCorrelation::pyramidAndStatisticsMatchOpenCv_data()
{
    QTest::addColumn<cv::Size>("size");
    QTest::addColumn<int>("top");
    // Each reduction halves both sides, and reducing goes on while the area exceeds the minimum of
    // 256. From 100 x 100 the areas are about 10000, 2500, 625 and 169, which makes three
    // reductions; 16 x 16 is exactly 256 and isn't reduced.
    QTest::newRow("100x100: three reductions") << cv::Size(100, 100) << 3;
    QTest::newRow("16x16: one level") << cv::Size(16, 16) << 0;
    QTest::newRow("30x30: one reduction") << cv::Size(30, 30) << 1;
    QTest::newRow("762x521") << cv::Size(762, 521) << 6;
}

void TestCorrelation::pyramidAndStatisticsMatchOpenCv()
{
    QFETCH(cv::Size, size);
    QFETCH(int, top);
    cv::Mat templ = matchscene::texturedTemplate(size);
    s_TemplData data = learned(templ, 256);
    QVERIFY(data.learned);
    // top counts reductions, so the pyramid holds one image more, the full-size one at index 0.
    QCOMPARE(int(data.pyramid.size()), top + 1);
    std::vector<cv::Mat> reference;
    cv::buildPyramid(templ, reference, top);
    for (int i = 0; i <= top; ++i) {
        QCOMPARE(cv::norm(data.pyramid[i], reference[i], cv::NORM_INF), 0.0);
        cv::Scalar mean, sdv;
        cv::meanStdDev(reference[i], mean, sdv);
        const double area = double(reference[i].total());
        QCOMPARE(data.meanPerLevel[i][0], mean[0]);
        // The stored norm is the root of the summed squared deviations, which equals the standard
        // deviation times the root of the pixel count. The limit is relative because the norm
        // grows with the area.
        QVERIFY(std::fabs(data.normPerLevel[i] - sdv[0] * std::sqrt(area)) < 1e-9 * data.normPerLevel[i]);
        QCOMPARE(data.invAreaPerLevel[i], 1.0 / area);
        QVERIFY(!data.uniformPerLevel[i]);
    }
}

void TestCorrelation::borderColourFollowsTheMeanGrey()
{
    cv::Mat dark(10, 10, CV_8UC1, cv::Scalar(128));
    dark(cv::Rect(0, 0, 10, 1)).setTo(118); // mean 127.9
    // A template with a mean below 128 gets the white border 255, while one at exactly 128 already
    // gets black.
    QCOMPARE(learned(dark).borderColor, 255);
    QCOMPARE(learned(cv::Mat(10, 10, CV_8UC1, cv::Scalar(128))).borderColor, 0);
}

void TestCorrelation::maskOfAnotherShapeFailsTheAssertion_data()
{
    QTest::addColumn<cv::Mat>("mask");
    QTest::newRow("one row short") << cv::Mat(99, 100, CV_8UC1, cv::Scalar(255));
    QTest::newRow("three channels") << cv::Mat(100, 100, CV_8UC3, cv::Scalar::all(255));
}

void TestCorrelation::maskOfAnotherShapeFailsTheAssertion()
{
    QFETCH(cv::Mat, mask);
    cv::Mat templ = matchscene::texturedTemplate(cv::Size(100, 100));
    s_TemplData data;
    double area = 256;
    try {
        LearnPattern(data, templ, area, mask);
        // Reached only if LearnPattern accepts the mask. QFAIL then returns from the test, so the
        // check after the try block is skipped.
        QFAIL("no assertion");
    } catch (const cv::Exception &error) {
        QCOMPARE(error.code, cv::Error::StsAssert);
        // The text of the asserted expression is compared literally, so renaming a variable in
        // that assertion breaks this test.
        QCOMPARE(QString::fromStdString(error.err), QString("mask.size() == m_matDst.size() && mask.channels() == 1"));
        QCOMPARE(QString::fromStdString(error.func), QString("LearnPattern"));
    }
    // The check has to come before the data is marked as learned; otherwise a caller that catches
    // the exception would go on with a half-built template.
    QVERIFY(!data.learned);
}

void TestCorrelation::rotatedWindowPutsTheCornerAtThree()
{
    cv::Mat source = randomImage(cv::Size(80, 60), 10);
    cv::Mat window;
    GetRotatedROI(source, cv::Size(20, 10), cv::Point2f(30, 25), 0.0, window);
    // The default margin is 3 pixels on each side: 20 + 6 by 10 + 6. At angle 0 the corner (30,
    // 25) lands at (3, 3) in the window, so the window starts at (27, 22) in the source and must
    // be an unchanged copy of it.
    QCOMPARE(window.size(), cv::Size(26, 16));
    QCOMPARE(cv::norm(window, source(cv::Rect(27, 22, 26, 16)), cv::NORM_INF), 0.0);
}

// The search's own warp against cv::warpAffine, pixel for pixel: any angle, sub-pixel corners, windows
// reaching past every side of the source, sources of one or two pixels, either border fill.
void TestCorrelation::ownWarpIsTheToolkitsWarp()
{
    cv::RNG rng(77);
    // In sources one pixel wide or high, linear interpolation has no second neighbour inside the
    // image and must blend with the border colour.
    const cv::Size sources[] = {{97, 61}, {40, 300}, {2, 2}, {1, 5}, {16, 1}};
    for (const cv::Size &sourceSize : sources) {
        cv::Mat source = randomImage(sourceSize, 5);
        for (int trial = 0; trial < 400; ++trial) {
            const cv::Size templ(rng.uniform(1, 60), rng.uniform(1, 40));
            const int margin = rng.uniform(0, 4);
            const cv::Point2f corner(rng.uniform(-30.0f, sourceSize.width + 10.0f), rng.uniform(-30.0f, sourceSize.height + 10.0f));
            // Each tenth trial uses an exact multiple of 90 degrees from -180 to 180, where
            // sampling positions fall on or very near whole pixels; the others take any angle.
            const double angle = trial % 10 == 0 ? 90.0 * rng.uniform(-2, 3) : rng.uniform(-190.0, 190.0);
            const uchar border = trial % 2 ? 255 : 0;
            const cv::Matx23d forward = rotatedWindowTransform(source.size(), corner, angle, margin);
            const cv::Size windowSize(templ.width + 2 * margin, templ.height + 2 * margin);
            // The window is allocated in advance and filled with 7, which is neither border
            // colour, so a pixel that the warp leaves out can stand out.
            cv::Mat expected, ours(windowSize, CV_8UC1, cv::Scalar(7));
            // The transform maps source to window and warpAffine inverts it internally; the own
            // warp receives the same forward matrix, so it has to do its inversion with identical
            // rounding.
            cv::warpAffine(source, expected, forward, windowSize, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(border));
            warpAffineLinear8u(source, forward, ours, border);
            // Tested by hand instead of with QCOMPARE so that the message carries the random
            // parameters needed to repeat the case.
            if (cv::norm(ours, expected, cv::NORM_INF) != 0.0)
                QFAIL(qPrintable(QString("source %1x%2, corner (%3, %4), angle %5, window %6x%7")
                                     .arg(sourceSize.width).arg(sourceSize.height).arg(corner.x).arg(corner.y)
                                     .arg(angle).arg(windowSize.width).arg(windowSize.height)));
        }
    }
}

// A turned window scored in one step is the window cut by GetRotatedROI and scored by MatchTemplate,
// element for element, for the search's margins and levels of a textured template.
void TestCorrelation::rotatedWindowScoresAsCutAndMatched()
{
    cv::Mat frame = matchscene::texturedTemplate(cv::Size(300, 220));
    s_TemplData data;
    cv::Mat templ = frame(cv::Rect(90, 60, 100, 70)).clone();
    double area = 256;
    LearnPattern(data, templ, area, cv::Mat());
    std::vector<cv::Mat> pyramid;
    // Built with as many levels as the template's pyramid, so that one index selects matching
    // scales in both.
    cv::buildPyramid(frame, pyramid, static_cast<int>(data.pyramid.size()) - 1);
    cv::RNG rng(3);
    for (int trial = 0; trial < 60; ++trial) {
        const int level = trial % static_cast<int>(data.pyramid.size());
        const int margin = trial % 3 == 0 ? 1 : 3;
        cv::Mat &source = pyramid[static_cast<size_t>(level)];
        // Corners may lie outside the image or close to its far edge, so windows that are partly
        // border take part as well.
        const cv::Point2f corner(rng.uniform(-10.0f, source.cols - 5.0f), rng.uniform(-10.0f, source.rows - 5.0f));
        const double angle = rng.uniform(-180.0, 180.0);
        cv::Mat window, expected, ours;
        GetRotatedROI(source, data.pyramid[static_cast<size_t>(level)].size(), corner, angle, window, margin);
        MatchTemplate(window, &data, expected, level, true);
        MatchRotatedWindow(source, &data, level, corner, angle, margin, ours);
        // A window wider than the template by the margin on both sides allows 2 * margin + 1
        // shifts per axis: 7 x 7 scores for margin 3 and 3 x 3 for margin 1.
        QCOMPARE(ours.size(), cv::Size(2 * margin + 1, 2 * margin + 1));
        // No tolerance: the one-step version may save work but must not alter a single bit of a
        // score.
        QCOMPARE(cv::norm(ours, expected, cv::NORM_INF), 0.0);
    }
}

void TestCorrelation::rotatedRectFromThreeCorners()
{
    // The corners are given in order around the rectangle. The first edge gives width and angle,
    // the second gives the height, and the centre is halfway between the first and third corner:
    // (0, 0) and (40, 20) give (20, 10).
    const cv::RotatedRect upright = RotatedRect2(cv::Point2f(0, 0), cv::Point2f(40, 0), cv::Point2f(40, 20));
    QCOMPARE(upright.center, cv::Point2f(20, 10));
    QCOMPARE(upright.size, cv::Size2f(40, 20));
    QCOMPARE(upright.angle, 0.0f);
    const float c = std::cos(0.5f), s = std::sin(0.5f);
    // The same rectangle turned by 0.5 radians about its first corner; the third corner is (40,
    // 20) rotated. The angle comes back in degrees, about 28.65.
    const cv::RotatedRect turned = RotatedRect2(cv::Point2f(0, 0), cv::Point2f(40 * c, 40 * s),
                                                cv::Point2f(40 * c - 20 * s, 40 * s + 20 * c));
    QVERIFY(std::fabs(turned.angle - 0.5f * 180.0f / float(CV_PI)) < 1e-3f);
    QVERIFY(std::fabs(turned.size.width - 40) < 1e-3f && std::fabs(turned.size.height - 20) < 1e-3f);
}

VARNEX_TEST_MAIN(TestCorrelation)
#include "tst_correlation.moc"
