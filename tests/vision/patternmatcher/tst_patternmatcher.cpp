/*
 * Tests the pattern matcher and the free functions it is built from on pictures whose right answer
 * is known beforehand: flat fills, drawn shapes, and scenes with parts placed at given poses. The
 * usual path is to build a matcher from windowParam, teach it with setTemplate, call match, and
 * compare the returned count or negative code and the list of hits with the placements. Teaching
 * has to come first, as match without a template answers -5. Random pictures use fixed seeds and
 * so repeat from run to run. Tests that change process-wide state, such as OpenCV's thread count,
 * the current folder or the field scale, put it back at their end.
 */
#include <QtTest>

#include <cstring>
#include <limits>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <opencv2/imgcodecs.hpp>

#include <cmath>

#include <opencv2/imgproc.hpp>

#include "MatchSceneFixture.h"
#include "MatchTruthFixture.h"
#include "WindowMatcherParam.h"
#include "PatternMatcher.h"
#include "TestEnvironment.h"
#include "calibration/CalibrationGlobals.h"
#include "matcher/MatchConversion.h"

using template_matching::FilterWithRotatedRect;
using template_matching::GetBestRotationSize;
using template_matching::GetNextMaxLoc;
using template_matching::LearnPattern;
using template_matching::MatcherParam;
using template_matching::PatternMatcher;
using template_matching::ptRotatePt2f;
using template_matching::reportedAngle;
using template_matching::s_MatchParameter;
using template_matching::s_TemplData;
using template_matching::searchAngles;
using Hit = template_matching::MatchResult;

// Test columns carry their values as metatypes, so types used in addColumn and QFETCH are declared
// here.
Q_DECLARE_METATYPE(std::vector<matchscene::Placement>)
Q_DECLARE_METATYPE(template_matching::MatcherParam)

namespace {

// The parameters the vision window trains with.
MatcherParam windowParam()
{
    return windowMatcherParam();
}

std::vector<cv::Point2f> corners(const Hit &r)
{
    return {cv::Point2f(r.topLeft), cv::Point2f(r.topRight), cv::Point2f(r.bottomRight), cv::Point2f(r.bottomLeft)};
}

// Sets the rectangle and the score only; the other fields keep what the default constructor gives
// them.
s_MatchParameter candidateAt(cv::RotatedRect rect, double score)
{
    s_MatchParameter c;
    c.rect = rect;
    c.score = score;
    return c;
}

} // namespace

// Holds no fields: each test builds the matcher and pictures it needs, so rows do not inherit a
// learned template from one another.
class TestPatternMatcher : public QObject
{
    Q_OBJECT

private slots:
    void pinnedValues_data();
    void pinnedValues();
    void refusalsComeInOrder_data();
    void refusalsComeInOrder();
    void faintTopLevelLeavesItsBorderOut_data();
    void faintTopLevelLeavesItsBorderOut();
    void setTemplateRefusesWhatItCannotLearn_data();
    void setTemplateRefusesWhatItCannotLearn();
    void maskCutsTheTemplateToItsBoundingBox();
    void resultCornersFollowTheAngle_data();
    void resultCornersFollowTheAngle();
    void everyPlacedPartIsFoundAtItsPose_data();
    void everyPlacedPartIsFoundAtItsPose();
    void resultsDoNotDependOnTheThreadCount();
    void blottedPartIsRemovedByTheDefectCheck_data();
    void blottedPartIsRemovedByTheDefectCheck();
    void blottedPartIsRemovedAtEveryCount_data();
    void blottedPartIsRemovedAtEveryCount();
    void cleanCopiesPassTheDefectCheck_data();
    void cleanCopiesPassTheDefectCheck();
    void partAtTheFrameCornerIsRemoved();
    void maxCountLimitsTheRecords();
    void overlapFilterKeepsTheStronger_data();
    void overlapFilterKeepsTheStronger();
    void contourMatchFindsFilledBlobs_data();
    void contourMatchFindsFilledBlobs();
    void hitsConvertToFieldMillimetres();
    void recordsCrossThreadsInQueuedSignals();
    void diagnosticPicturesAreWrittenWithoutADisplay();
    void oddPicturesGiveCodesNotExceptions_data();
    void oddPicturesGiveCodesNotExceptions();
    void uncheckedParametersStayBounded_data();
    void uncheckedParametersStayBounded();
};

// Values that other parts of the system (and stored templates) are tuned to.
void TestPatternMatcher::pinnedValues_data()
{
    QTest::addColumn<double>("actual");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    // An area of 10000 is quartered to 2500, 625 and 156, the first value not above 256: three
    // reductions, so the top level is 3. The side shrinks from 100 to 50, 25 and 13, rounding up.
    cv::Mat templ100(100, 100, CV_8UC1, cv::Scalar(0));
    s_TemplData data;
    double area = 256;
    LearnPattern(data, templ100, area, cv::Mat());
    QTest::newRow("100x100: top level 3") << double(data.pyramid.size() - 1) << 3.0 << 0.0;
    QTest::newRow("100x100: top template 13 px") << double(data.pyramid.back().cols) << 13.0 << 0.0;

    // The step is atan(2 / 13), or 8.746 degrees, for a top template 13 pixels long. The list
    // starts at 0 and runs to 21 steps on either side, hence 1 + 2 * 21 = 43 angles. Twenty steps
    // reach only 174.9, so the 21st, at 183.67, is needed to cover 180.
    const std::vector<double> angles = searchAngles(data.pyramid.back().size(), 180.0);
    QTest::newRow("43 angles") << double(angles.size()) << 43.0 << 0.0;
    QTest::newRow("angle step 8.746") << angles[1] << 8.746 << 0.001;
    QTest::newRow("largest angle 183.67") << *std::max_element(angles.begin(), angles.end()) << 183.67 << 0.01;
    QTest::newRow("smallest angle -183.67") << *std::min_element(angles.begin(), angles.end()) << -183.67 << 0.01;
    QTest::newRow("tolerance 0: one angle") << double(searchAngles(cv::Size(13, 13), 0.0).size()) << 1.0 << 0.0;
    QTest::newRow("tolerance beyond 180 is taken as 180")
        << double(searchAngles(cv::Size(13, 13), 1e9).size()) << 43.0 << 0.0;
    double threshold = 0.85;
    const double expectedThresholds[] = {0.85, 0.765, 0.6885, 0.61965};
    for (int k = 0; k < 4; ++k) {
        QTest::newRow(qPrintable(QString("threshold level %1").arg(k))) << threshold << expectedThresholds[k] << 1e-12;
        threshold *= 0.9;
    }

    cv::Mat map(60, 80, CV_32F, cv::Scalar(0));
    // Around (100, 100) the box to blank would cover rows 76 to 123, and this map has only 60. The
    // call has nothing to write and must simply return.
    GetNextMaxLoc(map, cv::Point(100, 100), cv::Size(40, 30), threshold, 0.2);
    cv::Mat big(300, 300, CV_32F, cv::Scalar(0));
    double value = 0;
    // With an allowed overlap of 0.2 the box reaches 80 % of the template's size to each side: 40
    // * 0.8 = 32 gives x = 68 and width 64, 30 * 0.8 = 24 gives y = 76 and height 48.
    GetNextMaxLoc(big, cv::Point(100, 100), cv::Size(40, 30), value, 0.2);
    cv::Rect box;
    {
        // The map was all 0 and blanked places are set to -1, so the bounding box of the -1 pixels
        // is exactly what the call wrote.
        cv::Mat suppressed = big == -1;
        box = cv::boundingRect(suppressed);
    }
    QTest::newRow("suppression box x") << double(box.x) << 68.0 << 0.0;
    QTest::newRow("suppression box y") << double(box.y) << 76.0 << 0.0;
    QTest::newRow("suppression box width") << double(box.width) << 64.0 << 0.0;
    QTest::newRow("suppression box height") << double(box.height) << 48.0 << 0.0;

    // The reported angle is the search angle with its sign turned, then brought back within -180
    // to 180 by a full turn: 183.67 becomes -183.67 and, plus 360, 176.33.
    QTest::newRow("180 reported as -180") << reportedAngle(180) << -180.0 << 0.0;
    QTest::newRow("-180 reported as 180") << reportedAngle(-180) << 180.0 << 0.0;
    QTest::newRow("183.67 reported as 176.33") << reportedAngle(183.67) << 176.33 << 1e-9;
    QTest::newRow("-183.67 reported as -176.33") << reportedAngle(-183.67) << -176.33 << 1e-9;

    // At quarter turns the sides are swapped exactly and at half turns kept, with no pixel added
    // by rounding. Negative angles must give the same sizes as positive ones.
    const cv::Size src(640, 480), tpl(100, 80);
    QTest::newRow("best size 90 w") << double(GetBestRotationSize(src, tpl, 90).width) << 480.0 << 0.0;
    QTest::newRow("best size 270 w") << double(GetBestRotationSize(src, tpl, 270).width) << 480.0 << 0.0;
    QTest::newRow("best size -90 h") << double(GetBestRotationSize(src, tpl, -90).height) << 640.0 << 0.0;
    QTest::newRow("best size 180 w") << double(GetBestRotationSize(src, tpl, 180).width) << 640.0 << 0.0;
    QTest::newRow("best size -180 h") << double(GetBestRotationSize(src, tpl, -180).height) << 480.0 << 0.0;

    // The image's y axis points down, so y = -1 lies above the centre: a positive angle turns
    // counter-clockwise as seen on the screen.
    const cv::Point2f turned = ptRotatePt2f(cv::Point2f(1, 0), cv::Point2f(0, 0), CV_PI / 2);
    QTest::newRow("a point right of the centre turns above it (x)") << double(turned.x) << 0.0 << 1e-6;
    QTest::newRow("a point right of the centre turns above it (y)") << double(turned.y) << -1.0 << 1e-6;
}

// The values are computed while the table is built; only the comparison happens here. A tolerance
// of 0 asks for equality, and a NaN fails in every row because its comparison is false.
void TestPatternMatcher::pinnedValues()
{
    QFETCH(double, actual);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    QVERIFY2(std::fabs(actual - expected) <= tolerance,
             qPrintable(QString("actual %1, expected %2").arg(actual, 0, 'g', 10).arg(expected, 0, 'g', 10)));
}

void TestPatternMatcher::refusalsComeInOrder_data()
{
    QTest::addColumn<int>("frameWidth");
    QTest::addColumn<int>("frameHeight");
    QTest::addColumn<int>("frameType");
    QTest::addColumn<int>("templWidth");
    QTest::addColumn<int>("templHeight");
    QTest::addColumn<bool>("setTemplate");
    QTest::addColumn<int>("code");

    // Two faults at once, a missing frame and a missing template: the frame is reported, so its
    // check comes first.
    QTest::newRow("empty frame, no template") << 0 << 0 << CV_8UC1 << 0 << 0 << false << -1;
    QTest::newRow("colour frame") << 200 << 200 << CV_8UC3 << 50 << 50 << true << -1;
    QTest::newRow("16-bit frame") << 200 << 200 << CV_16UC1 << 50 << 50 << true << -1;
    QTest::newRow("no template") << 200 << 200 << CV_8UC1 << 0 << 0 << false << -5;
    // The area, 18000, is below the frame's 20000, so it is the crossed shape, one side shorter
    // and the other longer, that gives -2.
    QTest::newRow("template narrower and taller") << 200 << 100 << CV_8UC1 << 150 << 120 << true << -2;
    // Wider than the frame but not shorter, so the shapes do not count as crossed; the area, 12000
    // against 10000, gives -3.
    QTest::newRow("template larger in area") << 100 << 100 << CV_8UC1 << 120 << 100 << true << -3;
    QTest::newRow("fits: no hit in a flat frame") << 200 << 200 << CV_8UC1 << 50 << 50 << true << 0;
}

void TestPatternMatcher::refusalsComeInOrder()
{
    QFETCH(int, frameWidth);
    QFETCH(int, frameHeight);
    QFETCH(int, frameType);
    QFETCH(int, templWidth);
    QFETCH(int, templHeight);
    QFETCH(bool, setTemplate);
    QFETCH(int, code);

    PatternMatcher matcher(windowParam());
    if (setTemplate)
        QCOMPARE(matcher.setTemplate(matchscene::texturedTemplate(cv::Size(templWidth, templHeight))), 0);
    const cv::Mat frame = frameWidth ? cv::Mat(frameHeight, frameWidth, frameType, cv::Scalar::all(100)) : cv::Mat();
    // Starts with three stale records. A refusal has to empty the list too, or a caller could take
    // old hits for new ones.
    std::vector<Hit> results(3);
    QCOMPARE(matcher.match(frame, results), code);
    QVERIFY(results.empty());
}

// The search starts on the highest level the area allows; a faint print, whose top level there
// varies too little, is searched there without the border band that the reduction blends with its
// surroundings; contrasted templates and flat or noisy patches are searched whole.
void TestPatternMatcher::faintTopLevelLeavesItsBorderOut_data()
{
    // The expected top levels follow from quartering the area until it is no longer above minArea:
    // 33 x 17 = 561 drops to 140 after one step, while 240 x 160 = 38400 needs four steps to reach
    // 150.
    QTest::addColumn<cv::Mat>("templ");
    QTest::addColumn<double>("minArea");
    QTest::addColumn<int>("expectedTop");
    QTest::addColumn<bool>("faintTop"); // searched without its border band

    using K = matchtruth::Kind;
    auto part = [](K kind, cv::Size size, unsigned seed) { return matchtruth::makeScene(kind, size, 1, seed).trainingTemplate; };
    QTest::newRow("label 160x100") << part(K::Label, {160, 100}, 104) << 256.0 << 3 << false;
    QTest::newRow("label 33x17") << part(K::Label, {33, 17}, 102) << 256.0 << 1 << false;
    QTest::newRow("machined 200x150") << part(K::Machined, {200, 150}, 108) << 256.0 << 4 << false;
    QTest::newRow("low-contrast 120x80") << part(K::LowContrast, {120, 80}, 109) << 256.0 << 3 << true;
    QTest::newRow("low-contrast 240x160") << part(K::LowContrast, {240, 160}, 110) << 256.0 << 4 << true;
    // The same picture as the row above, stopped at level 1 by the larger minimum area. There its
    // print still varies enough, so the faint treatment depends on the level and not on the
    // picture alone.
    QTest::newRow("low-contrast 240x160, area 20000") << part(K::LowContrast, {240, 160}, 110) << 20000.0 << 1 << false;
    // A flat patch varies least of all and yet gets no inner template.
    QTest::newRow("flat 100x100") << cv::Mat(100, 100, CV_8UC1, cv::Scalar(90)) << 256.0 << 3 << false;
    cv::Mat noise(150, 200, CV_8UC1);
    cv::RNG(7).fill(noise, cv::RNG::NORMAL, 120, 5);
    QTest::newRow("noise 200x150") << noise << 256.0 << 4 << false;
}

void TestPatternMatcher::faintTopLevelLeavesItsBorderOut()
{
    QFETCH(cv::Mat, templ);
    QFETCH(double, minArea);
    QFETCH(int, expectedTop);
    QFETCH(bool, faintTop);
    s_TemplData data;
    // The fetched Mat shares its pixels with the data row; the clone keeps the row unchanged
    // whatever LearnPattern does to its argument.
    cv::Mat t = templ.clone();
    double area = minArea;
    LearnPattern(data, t, area, cv::Mat());
    QCOMPARE(data.topLevel, expectedTop);
    // The inner pyramid exists only for a faint top level; a null pointer means that the whole
    // template is searched.
    QCOMPARE(data.inner != nullptr, faintTop);
    if (faintTop) {
        // Every level above 0 loses innerBand pixels on each of its four sides, hence twice the
        // band per dimension, while level 0 keeps its full size. For 120 x 80 the top level is 15
        // x 10, and the inner one is smaller by 2 * innerBand both ways.
        QVERIFY(data.innerBand > 0);
        const cv::Size band(2 * data.innerBand, 2 * data.innerBand);
        QCOMPARE(data.inner->pyramid.size(), data.pyramid.size());
        QCOMPARE(data.inner->pyramid.front().size(), data.pyramid.front().size());
        for (size_t k = 1; k < data.pyramid.size(); ++k)
            QCOMPARE(data.inner->pyramid[k].size(), data.pyramid[k].size() - band);
    }
}

void TestPatternMatcher::setTemplateRefusesWhatItCannotLearn_data()
{
    QTest::addColumn<cv::Mat>("templ");
    QTest::addColumn<cv::Mat>("mask");
    // Selects the overload to call: an empty mask passed to the two-argument form is a different
    // case from no mask at all, though both learn the whole template.
    QTest::addColumn<bool>("withMask");
    QTest::addColumn<int>("code");

    const cv::Mat good = matchscene::texturedTemplate(cv::Size(100, 100));
    // The codes tell the faults apart: -1 for no picture, -2 for one that is not 8-bit grey, -3
    // for a mask that selects nothing, -4 for a mask of the wrong size or type. The rows with a
    // bad picture and an empty mask show that the picture is judged in both forms.
    QTest::newRow("empty") << cv::Mat() << cv::Mat() << false << -1;
    QTest::newRow("empty, with mask") << cv::Mat() << cv::Mat() << true << -1;
    QTest::newRow("three channels") << cv::Mat(50, 50, CV_8UC3, cv::Scalar::all(9)) << cv::Mat() << false << -2;
    QTest::newRow("three channels, with mask") << cv::Mat(50, 50, CV_8UC3, cv::Scalar::all(9)) << cv::Mat() << true << -2;
    QTest::newRow("16-bit") << cv::Mat(50, 50, CV_16UC1, cv::Scalar(9)) << cv::Mat() << false << -2;
    QTest::newRow("float, with mask") << cv::Mat(50, 50, CV_32FC1, cv::Scalar(9)) << cv::Mat() << true << -2;
    QTest::newRow("mask all zero") << good << cv::Mat(100, 100, CV_8UC1, cv::Scalar(0)) << true << -3;
    QTest::newRow("mask of another size") << good << cv::Mat(99, 100, CV_8UC1, cv::Scalar(255)) << true << -4;
    QTest::newRow("three-channel mask") << good << cv::Mat(100, 100, CV_8UC3, cv::Scalar::all(255)) << true << -4;
    QTest::newRow("16-bit mask") << good << cv::Mat(100, 100, CV_16UC1, cv::Scalar(255)) << true << -4;
    QTest::newRow("empty mask learns all") << good << cv::Mat() << true << 0;
    QTest::newRow("no mask") << good << cv::Mat() << false << 0;
}

// A refused template leaves the previous one learned and in place.
void TestPatternMatcher::setTemplateRefusesWhatItCannotLearn()
{
    QFETCH(cv::Mat, templ);
    QFETCH(cv::Mat, mask);
    QFETCH(bool, withMask);
    QFETCH(int, code);

    PatternMatcher matcher(windowParam());
    // At 64 x 48 it differs in size from every template in the table, so the size alone tells
    // afterwards which one the matcher holds.
    const cv::Mat earlier = matchscene::texturedTemplate(cv::Size(64, 48), 3);
    QCOMPARE(matcher.setTemplate(earlier), 0);
    const int rc = withMask ? matcher.setTemplate(templ, mask) : matcher.setTemplate(templ);
    QCOMPARE(rc, code);
    // An empty mask region is found only after the template was marked for learning.
    QCOMPARE(matcher.templateData().learned, code != -3);
    // The picture is replaced only on success. After -3 the earlier picture is still there
    // although the matcher no longer counts as learned, so a caller has to teach it again before
    // matching.
    if (code == 0)
        QCOMPARE(matcher.currentTemplate().size(), templ.size());
    else
        QCOMPARE(matcher.currentTemplate().size(), earlier.size());
}

// Only the bounding box of the mask's nonzero pixels is kept. Here the mask is itself a 40 x 40
// rectangle at (10, 20), so the learned template must equal that part of the picture pixel for
// pixel.
void TestPatternMatcher::maskCutsTheTemplateToItsBoundingBox()
{
    PatternMatcher matcher(windowParam());
    const cv::Mat templ = matchscene::texturedTemplate(cv::Size(100, 100));
    cv::Mat mask(100, 100, CV_8UC1, cv::Scalar(0));
    mask(cv::Rect(10, 20, 40, 40)).setTo(255);
    QCOMPARE(matcher.setTemplate(templ, mask), 0);
    QCOMPARE(matcher.currentTemplate().size(), cv::Size(40, 40));
    QCOMPARE(cv::norm(matcher.currentTemplate(), templ(cv::Rect(10, 20, 40, 40)), cv::NORM_INF), 0.0);
    QVERIFY(matcher.templateData().learned);
}

void TestPatternMatcher::resultCornersFollowTheAngle_data()
{
    QTest::addColumn<double>("angle");
    QTest::newRow("0 degrees") << 0.0;
    QTest::newRow("10 degrees counter-clockwise") << 10.0;
    QTest::newRow("-35 degrees") << -35.0;
}

// The corners describe the template's outline where it lies: the corner (W, 0) follows the angle.
void TestPatternMatcher::resultCornersFollowTheAngle()
{
    QFETCH(double, angle);
    const cv::Mat templ = matchscene::texturedTemplate(cv::Size(120, 90));
    const matchscene::Placement placement {cv::Point2d(320.4, 240.7), angle};
    const cv::Mat frame = matchscene::scene(cv::Size(640, 480), templ, {placement});
    PatternMatcher matcher(windowParam());
    QCOMPARE(matcher.setTemplate(templ), 0);
    std::vector<Hit> results;
    QCOMPARE(matcher.match(frame, results), 1);
    const Hit &r = results.front();
    // The corners are first checked against the record's own angle, almost exactly, and only later
    // against the placement. An error in the geometry and an error in the search thus show up in
    // different checks.
    const double phi = r.angle * CV_PI / 180.0;
    // With y pointing down, the width runs along (cos, -sin) and the height along (sin, cos). At
    // 10 degrees the right corner lies 118.2 pixels to the right of the left one and 20.8 above
    // it.
    const cv::Point2d expectedRight = r.topLeft + cv::Point2d(120 * std::cos(phi), -120 * std::sin(phi));
    const cv::Point2d expectedBottom = r.topLeft + cv::Point2d(90 * std::sin(phi), 90 * std::cos(phi));
    QVERIFY(cv::norm(r.topRight - expectedRight) < 1e-6);
    QVERIFY(cv::norm(r.bottomLeft - expectedBottom) < 1e-6);
    QVERIFY(cv::norm(r.center - (r.topLeft + r.topRight + r.bottomLeft + r.bottomRight) * 0.25) < 1e-9);
    if (angle > 0)
        QVERIFY(r.topRight.y < r.topLeft.y); // turned counter-clockwise: the right corner rises

    // The oracle: the placement's own corners.
    const cv::Mat m = matchscene::placementMatrix(templ.size(), placement);
    // The third column of the placement matrix is where the template's origin (0, 0) lands, which
    // is its top-left corner.
    const cv::Point2d topLeft(m.at<double>(0, 2), m.at<double>(1, 2));
    QVERIFY2(cv::norm(r.topLeft - topLeft) < 1.5,
             qPrintable(QString("top-left (%1, %2), placed (%3, %4)").arg(r.topLeft.x).arg(r.topLeft.y).arg(topLeft.x).arg(topLeft.y)));
}

void TestPatternMatcher::everyPlacedPartIsFoundAtItsPose_data()
{
    QTest::addColumn<cv::Size>("frameSize");
    QTest::addColumn<cv::Size>("templSize");
    QTest::addColumn<std::vector<matchscene::Placement>>("placements");

    using P = matchscene::Placement;
    // One angle from each quadrant, with centres at fractions of a pixel and changed lighting, so
    // a sign error or a whole-pixel answer has somewhere to show.
    QTest::newRow("all quadrants") << cv::Size(640, 480) << cv::Size(100, 80)
                                   << std::vector<P> {{{150.3, 130.6}, 37.3, 1.0, 0},
                                                      {{478.8, 128.2}, 128.6, 0.8, 25},
                                                      {{160.5, 352.1}, -52.4, 1.2, -15},
                                                      {{482.2, 350.9}, -141.2, 0.9, 10}};
    // Both angles lie beside the seam at 180 degrees, where a result may come back with the other
    // sign and still be right.
    QTest::newRow("near +-180") << cv::Size(640, 480) << cv::Size(100, 80)
                                << std::vector<P> {{{180.7, 240.2}, 179.6, 0.7, 30},
                                                   {{450.1, 235.5}, -179.3, 1.3, -20}};
    QTest::newRow("many parts, large frame") << cv::Size(1280, 960) << cv::Size(120, 90)
                                             << std::vector<P> {{{200.5, 180.25}, 3.7, 1, 0},
                                                                {{640.2, 170.8}, 91.2, 1, 0},
                                                                {{1080.6, 200.4}, -95.5, 1, 0},
                                                                {{210.1, 700.3}, 170.2, 1.1, -10},
                                                                {{650.9, 760.6}, -12.4, 0.9, 10},
                                                                {{1070.3, 720.7}, 60.1, 1, 0}};
    // Two levels, and one: the search ended on the top level, at its grids, and a two-level
    // template's positions were the top level's doubled.
    QTest::newRow("30x20 template") << cv::Size(400, 300) << cv::Size(30, 20)
                                    << std::vector<P> {{{80.3, 70.6}, 23.3, 1, 0},
                                                       {{300.6, 80.2}, -117.7, 0.9, 10},
                                                       {{90.2, 220.7}, 151.4, 1.1, -5},
                                                       {{310.8, 230.4}, -64.1, 1, 0}};
    QTest::newRow("20x12 template") << cv::Size(320, 240) << cv::Size(20, 12)
                                    << std::vector<P> {{{70.3, 60.6}, 33.3, 1, 0},
                                                       {{240.6, 70.2}, -97.7, 1, 0},
                                                       {{80.2, 180.7}, 131.4, 1, 0}};
}

void TestPatternMatcher::everyPlacedPartIsFoundAtItsPose()
{
    QFETCH(cv::Size, frameSize);
    QFETCH(cv::Size, templSize);
    QFETCH(std::vector<matchscene::Placement>, placements);

    const cv::Mat templ = matchscene::texturedTemplate(templSize);
    const cv::Mat frame = matchscene::scene(frameSize, templ, placements);
    PatternMatcher matcher(windowParam());
    QCOMPARE(matcher.setTemplate(templ), 0);
    std::vector<Hit> results;
    const int count = matcher.match(frame, results);
    // Equality, not a minimum: an extra hit beside a part or in the background fails the test as
    // much as a missed part.
    QCOMPARE(count, int(placements.size()));

    // Half the angle step of the level where the search ends: level 1, or level 0 for a template of
    // one or two levels.
    const s_TemplData &data = matcher.templateData();
    const cv::Mat &last = data.pyramid[data.pyramid.size() > 2 ? 1 : 0];
    // The angle step at a level is atan(2 / longer side), and the best answer can be half a step
    // off. A longest side of 50 pixels gives 2.29 degrees and allows 1.15; a one-level 20 x 12
    // template gives 5.71 and allows 2.86.
    const double halfStep = 0.5 * std::atan(2.0 / std::max(last.rows, last.cols)) * 180.0 / CV_PI;
    for (const matchscene::Placement &p : placements) {
        // The wide radius of 10 pixels only pairs a hit with its part. The strict limits follow,
        // so a poor position is reported with its numbers and not as a missing hit.
        const auto hit = std::find_if(results.begin(), results.end(), [&](const Hit &r) {
            return cv::norm(r.center - p.center) < 10;
        });
        QVERIFY2(hit != results.end(), qPrintable(QString("no hit near (%1, %2)").arg(p.center.x).arg(p.center.y)));
        const double offCentre = cv::norm(hit->center - p.center);
        // A plain difference would call 179.6 and -179.9 almost a full turn apart; angleDistance
        // has to measure across the seam.
        const double offAngle = matchscene::angleDistance(hit->angle, p.angle);
        QVERIFY2(offCentre <= 1.0 && offAngle <= halfStep,
                 qPrintable(QString("placed (%1, %2) at %3, found (%4, %5) at %6 (score %7)")
                                .arg(p.center.x).arg(p.center.y).arg(p.angle)
                                .arg(hit->center.x).arg(hit->center.y).arg(hit->angle).arg(hit->score)));
        // The small allowance above 1 is for rounding in the normalised score.
        QVERIFY(hit->score >= 0.85 && hit->score <= 1.0 + 1e-6);
    }
}

void TestPatternMatcher::resultsDoNotDependOnTheThreadCount()
{
    const cv::Mat templ = matchscene::texturedTemplate(cv::Size(100, 80));
    const cv::Mat frame = matchscene::scene(cv::Size(640, 480), templ,
                                            {{{150.3, 130.6}, 37.3}, {{478.8, 128.2}, 128.6}, {{300.5, 350.1}, -90.2}});
    PatternMatcher matcher(windowParam());
    QCOMPARE(matcher.setTemplate(templ), 0);
    const int threads = cv::getNumThreads();
    std::vector<Hit> parallel, serial;
    matcher.match(frame, parallel);
    cv::setNumThreads(1);
    matcher.match(frame, serial);
    // Restored before the comparisons, because a failing QCOMPARE leaves the function at once and
    // later tests would then run on one thread.
    cv::setNumThreads(threads);
    QCOMPARE(serial.size(), parallel.size());
    // The records are compared byte for byte, so their order and the last bit of each number must
    // agree. Work split over threads may not change the order in which values are summed or
    // candidates ranked.
    QCOMPARE(std::memcmp(serial.data(), parallel.data(), serial.size() * sizeof(Hit)), 0);
}

void TestPatternMatcher::blottedPartIsRemovedByTheDefectCheck_data()
{
    QTest::addColumn<double>("blottedShare");
    QTest::addColumn<int>("kept");
    QTest::newRow("6% blotted is a defect") << 0.06 << 0;
    QTest::newRow("4% blotted passes") << 0.04 << 1;
}

// The part's white areas are blotted black over a given share of the template's pixels.
void TestPatternMatcher::blottedPartIsRemovedByTheDefectCheck()
{
    QFETCH(double, blottedShare);
    QFETCH(int, kept);

    // A two-level template: clean Otsu halves, so the blot is the only difference.
    cv::Mat templ(80, 100, CV_8UC1, cv::Scalar(40));
    cv::rectangle(templ, cv::Rect(10, 10, 60, 50), cv::Scalar(210), cv::FILLED);
    cv::circle(templ, cv::Point(82, 60), 12, cv::Scalar(210), cv::FILLED);
    cv::Mat part = templ.clone();
    // The template has 8000 pixels. For 6 % that is 480, a side of 22 and, rounded up, a height of
    // 22: 484 pixels, or 6.05 %. For 4 % it is 320, giving 18 x 18 = 324, or 4.05 %. Both blots
    // lie wholly inside the white rectangle, so each of their pixels really changes.
    const int blotPixels = static_cast<int>(std::lround(blottedShare * templ.total()));
    const int side = static_cast<int>(std::lround(std::sqrt(blotPixels)));
    cv::Rect blot(20, 20, side, (blotPixels + side - 1) / side);
    part(blot).setTo(40);

    cv::Mat frame(300, 400, CV_8UC1, cv::Scalar(40));
    // Pasted upright at a whole-pixel position on a ground of the template's own dark grey, so
    // neither resampling nor an outline adds to the blot.
    part.copyTo(frame(cv::Rect(150, 110, 100, 80)));
    PatternMatcher matcher(windowParam());
    QCOMPARE(matcher.setTemplate(templ), 0);
    std::vector<Hit> results;
    QCOMPARE(matcher.match(frame, results), kept);
}

void TestPatternMatcher::blottedPartIsRemovedAtEveryCount_data()
{
    QTest::addColumn<int>("maxCount");
    // With two copies in the frame, a limit of 10 leaves room, 2 is just filled and 0 sets no
    // limit. If the limit of 2 were applied in a way that let the blotted copy push out the clean
    // one, the second row would fail.
    QTest::newRow("more than there are") << 10;
    QTest::newRow("both copies") << 2;
    QTest::newRow("no limit") << 0;
}

// A copy blotted over 6 % that scores above a clean noisy copy: among the records whatever
// their count, it is never returned, and the clean one always is.
void TestPatternMatcher::blottedPartIsRemovedAtEveryCount()
{
    QFETCH(int, maxCount);
    cv::Mat templ(80, 100, CV_8UC1, cv::Scalar(40));
    cv::rectangle(templ, cv::Rect(10, 10, 60, 50), cv::Scalar(210), cv::FILLED);
    cv::circle(templ, cv::Point(82, 60), 12, cv::Scalar(210), cv::FILLED);
    cv::Mat blotted = templ.clone();
    // 22 x 22 = 484 of 8000 pixels, again 6.05 %.
    blotted(cv::Rect(20, 20, 22, 22)).setTo(40);
    // Noise coarse enough to lower the score on every level the search looks at.
    cv::Mat noise(templ.size(), CV_32F);
    cv::RNG(3).fill(noise, cv::RNG::NORMAL, 0, 1);
    cv::GaussianBlur(noise, noise, cv::Size(0, 0), 3);
    cv::Mat noisy;
    cv::Mat shapes;
    templ.convertTo(shapes, CV_32F);
    // Dividing by the L2 norm and multiplying by the root of the pixel count brings the blurred
    // noise to a root mean square of 1, so the factor 55 is its strength in grey levels whatever
    // the blur took away. The conversion to 8 bits clips at 0 and 255.
    cv::Mat(shapes + noise * (55 / cv::norm(noise, cv::NORM_L2) * std::sqrt(double(noise.total())))).convertTo(noisy, CV_8U);

    cv::Mat frame(300, 500, CV_8UC1, cv::Scalar(40));
    // The centres come to (100, 150) for the noisy copy and (350, 150) for the blotted one; the
    // checks below tell the two apart by them.
    noisy.copyTo(frame(cv::Rect(50, 110, 100, 80)));
    blotted.copyTo(frame(cv::Rect(300, 110, 100, 80)));
    MatcherParam param = windowParam();
    param.maxCount = maxCount;
    PatternMatcher matcher(param);
    QCOMPARE(matcher.setTemplate(templ), 0);
    std::vector<Hit> results;
    // Unchecked, both are found and the blotted copy is the stronger.
    matcher.setMaxDefectRatio(1.0);
    QCOMPARE(matcher.match(frame, results), 2);
    // Hits are sorted by falling score, so the first one being on the right shows that the blotted
    // copy is the stronger. Without this the next step would prove little.
    QVERIFY(results[0].center.x > 250);

    // The ratio can be changed between matches without teaching the template again. At 0.05 the
    // blot's 6.05 % is too much, while the strong but even noise of the other copy must still
    // pass.
    matcher.setMaxDefectRatio(0.05);
    QCOMPARE(matcher.match(frame, results), 1);
    QVERIFY2(cv::norm(results[0].center - cv::Point2d(100, 150)) < 1.5, "the clean copy is returned");
}

// Two corners within 5 pixels of the frame's edge: the part counts as cut off.
void TestPatternMatcher::cleanCopiesPassTheDefectCheck_data()
{
    QTest::addColumn<int>("kind"); // 0 shapes on a ramp, 1 three greys, 2 fine texture
    QTest::addColumn<cv::Size>("templSize");
    QTest::addColumn<double>("gain");
    QTest::newRow("shapes 120x90 darker") << 0 << cv::Size(120, 90) << 0.8;
    QTest::newRow("shapes 200x150 brighter") << 0 << cv::Size(200, 150) << 1.2;
    QTest::newRow("three greys 120x90 darker") << 1 << cv::Size(120, 90) << 0.8;
    QTest::newRow("three greys 120x90 brighter") << 1 << cv::Size(120, 90) << 1.2;
    QTest::newRow("fine texture 120x90") << 2 << cv::Size(120, 90) << 1.0;
    QTest::newRow("fine texture 160x120 brighter") << 2 << cv::Size(160, 120) << 1.15;
    QTest::newRow("grain 120x90") << 3 << cv::Size(120, 90) << 1.0;
    QTest::newRow("grain 200x150") << 3 << cv::Size(200, 150) << 1.0;
}

// Turned clean copies under other lighting, and copies whose texture the turn resamples, are no
// defects: the check must not count lighting, resampling or the border band.
void TestPatternMatcher::cleanCopiesPassTheDefectCheck()
{
    QFETCH(int, kind); // 3: grain alone
    QFETCH(cv::Size, templSize);
    QFETCH(double, gain);
    cv::Mat templ = matchscene::texturedTemplate(templSize);
    // The drawn shapes have fixed coordinates and reach to x = 110 and y = 80, so this kind needs
    // a template of at least that size.
    if (kind == 1) {
        templ.setTo(128);
        cv::rectangle(templ, cv::Rect(8, 8, 40, 30), cv::Scalar(40), cv::FILLED);
        cv::rectangle(templ, cv::Rect(60, 50, 50, 30), cv::Scalar(215), cv::FILLED);
        cv::circle(templ, cv::Point(90, 20), 12, cv::Scalar(40), cv::FILLED);
        cv::circle(templ, cv::Point(25, 65), 14, cv::Scalar(215), cv::FILLED);
        cv::GaussianBlur(templ, templ, cv::Size(3, 3), 0.8);
    } else if (kind >= 2) {
        cv::Mat grain(templSize, CV_32F);
        // Blurring weakens the noise, more so with the wider kernel, so kind 3 starts from
        // stronger noise to keep its coarser grain visible.
        cv::RNG(5).fill(grain, cv::RNG::NORMAL, 0, kind == 2 ? 40 : 120);
        cv::GaussianBlur(grain, grain, cv::Size(0, 0), kind == 2 ? 1.2 : 2.5);
        cv::Mat shapes;
        templ.convertTo(shapes, CV_32F);
        // Kind 2 lays fine grain over weakened shapes; kind 3 has grain around mid-grey and no
        // shapes at all. Values outside 0 to 255 are clipped.
        cv::Mat(kind == 2 ? shapes * 0.6 + grain * 1.5 + 50.0 : grain * 2.0 + 128.0).convertTo(templ, CV_8U);
    }
    // The diagonal plus 30 lets a part lie at any angle inside its cell with about 15 pixels to
    // spare, clear of its neighbours and of the frame's edge. For 120 x 90 that is 150 + 30 = 180,
    // a frame of 540 x 360.
    const int cell = int(std::hypot(templSize.width, templSize.height)) + 30;
    const double angles[6] = {12.5, -47.3, 100.2, 171.7, -133.4, 64.9};
    std::vector<matchscene::Placement> placements;
    // Three cells per row, two rows. With cells of 180 the first part is centred at (90.3, 90.6)
    // and the fifth at (270.3, 270.6); the fractions force the copies to be resampled.
    for (int i = 0; i < 6; ++i)
        placements.push_back({{cell * (i % 3 + 0.5) + 0.3, cell * (i / 3 + 0.5) + 0.6}, angles[i], gain, 0.0});
    const cv::Mat frame = matchscene::scene(cv::Size(cell * 3, cell * 2), templ, placements, 3.0);
    PatternMatcher matcher(windowParam());
    QCOMPARE(matcher.setTemplate(templ), 0);
    std::vector<template_matching::MatchResult> hits;
    // The count is left unchecked: only a clean copy that was dropped counts as a failure here.
    matcher.match(frame, hits);
    for (const matchscene::Placement &p : placements)
        QVERIFY2(std::any_of(hits.begin(), hits.end(), [&](const template_matching::MatchResult &h) { return cv::norm(h.center - p.center) < 1.5; }),
                 qPrintable(QString("clean copy at %1 degrees dropped").arg(p.angle)));
}

// The same unturned part is placed twice with one matcher. Near the edge it must vanish, although
// all of it is in the picture; 20 pixels in, it must be found, which shows that the position and
// not the score removed it.
void TestPatternMatcher::partAtTheFrameCornerIsRemoved()
{
    const cv::Mat templ = matchscene::texturedTemplate(cv::Size(100, 80));
    PatternMatcher matcher(windowParam());
    QCOMPARE(matcher.setTemplate(templ), 0);

    cv::Mat frame(300, 400, CV_8UC1, cv::Scalar(110));
    templ.copyTo(frame(cv::Rect(3, 150, 100, 80))); // both left corners 3 px from the edge
    std::vector<Hit> results;
    QCOMPARE(matcher.match(frame, results), 0);

    frame.setTo(110);
    templ.copyTo(frame(cv::Rect(20, 150, 100, 80)));
    QCOMPARE(matcher.match(frame, results), 1);
}

void TestPatternMatcher::maxCountLimitsTheRecords()
{
    const cv::Mat templ = matchscene::texturedTemplate(cv::Size(60, 50));
    std::vector<matchscene::Placement> placements;
    for (int i = 0; i < 5; ++i)
        placements.push_back({cv::Point2d(70.0 + 120 * i, 120.0), 20.0 * i});
    const cv::Mat frame = matchscene::scene(cv::Size(680, 240), templ, placements);
    MatcherParam param = windowParam();
    // A positive limit cuts the list, while 0 and negative values mean no limit and return all
    // five parts.
    for (int maxCount : {3, 0, -1, 1}) {
        param.maxCount = maxCount;
        PatternMatcher matcher(param);
        QCOMPARE(matcher.setTemplate(templ), 0);
        std::vector<Hit> results;
        const int expected = maxCount > 0 ? maxCount : 5;
        QCOMPARE(matcher.match(frame, results), expected);
        // Strongest first, which is also what lets a limit keep the best records.
        for (size_t i = 1; i < results.size(); ++i)
            QVERIFY(results[i - 1].score >= results[i].score);
    }
}

void TestPatternMatcher::overlapFilterKeepsTheStronger_data()
{
    QTest::addColumn<cv::RotatedRect>("first");
    QTest::addColumn<double>("firstScore");
    QTest::addColumn<cv::RotatedRect>("second");
    QTest::addColumn<double>("secondScore");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<int>("survivors");
    QTest::addColumn<double>("survivorScore");

    // Covers x from 30 to 70 and y from 40 to 60, an area of 800; the other rectangles are placed
    // relative to it.
    const cv::RotatedRect base(cv::Point2f(50, 50), cv::Size2f(40, 20), 0);
    // Shifted by 10 the two share 30 x 20 = 600 of 800, far above 0.2. With equal scores the order
    // in the list decides.
    QTest::newRow("equal scores: the later goes") << base << 0.9 << cv::RotatedRect(cv::Point2f(60, 50), cv::Size2f(40, 20), 0)
                                                  << 0.9 << 0.2 << 1 << 0.9;
    QTest::newRow("later stronger: the earlier goes") << base << 0.8 << cv::RotatedRect(cv::Point2f(60, 52), cv::Size2f(40, 20), 0)
                                                      << 0.95 << 0.2 << 1 << 0.95;
    // The small one covers only 60 of 800, which no overlap share of 0.99 would catch; a rectangle
    // lying wholly inside another is handled without regard to the threshold.
    QTest::newRow("inside: weaker goes at any threshold") << base << 0.9 << cv::RotatedRect(cv::Point2f(50, 50), cv::Size2f(10, 6), 30)
                                                          << 0.7 << 0.99 << 1 << 0.9;
    // Starting at x = 65, it shares 5 x 20 = 100 of 800, or 0.125, which is below 0.2.
    QTest::newRow("small overlap stays") << base << 0.9 << cv::RotatedRect(cv::Point2f(85, 50), cv::Size2f(40, 20), 0)
                                         << 0.8 << 0.2 << 2 << 0.9;
    // The shared edge at x = 70 has no area. Even with a threshold of 0 both stay, so an overlap
    // has to exceed the threshold and not just equal it.
    QTest::newRow("touching edge stays") << base << 0.9 << cv::RotatedRect(cv::Point2f(90, 50), cv::Size2f(40, 20), 0)
                                         << 0.8 << 0.0 << 2 << 0.9;
    QTest::newRow("apart") << base << 0.9 << cv::RotatedRect(cv::Point2f(200, 50), cv::Size2f(40, 20), 45)
                           << 0.8 << 0.2 << 2 << 0.9;
}

void TestPatternMatcher::overlapFilterKeepsTheStronger()
{
    QFETCH(cv::RotatedRect, first);
    QFETCH(double, firstScore);
    QFETCH(cv::RotatedRect, second);
    QFETCH(double, secondScore);
    QFETCH(double, threshold);
    QFETCH(int, survivors);
    QFETCH(double, survivorScore);

    std::vector<s_MatchParameter> list {candidateAt(first, firstScore), candidateAt(second, secondScore)};
    // Under method 5 the higher score wins. The filter shortens the list it is given, and the
    // survivors move to the front.
    FilterWithRotatedRect(&list, 5, threshold);
    QCOMPARE(int(list.size()), survivors);
    QCOMPARE(list.front().score, survivorScore);

    // Method 0 reads lower scores as better.
    std::vector<s_MatchParameter> squared {candidateAt(first, 0.1), candidateAt(second, 0.5)};
    FilterWithRotatedRect(&squared, 0, threshold);
    if (survivors == 1)
        QCOMPARE(squared.size(), size_t(1));
}

void TestPatternMatcher::contourMatchFindsFilledBlobs_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("found");
    // A filled w x h rectangle keeps its outline through the closing; the opening cuts its four corner
    // pixels: the contour polygon's area is (w - 1)(h - 1) - 2.
    QTest::newRow("area 999 is too small") << 12 << 92 << 0;
    // By that formula 12 x 92 gives 11 * 91 - 2 = 999 and 7 x 168 gives 6 * 167 - 2 = 1000, so the
    // two rows sit on either side of the limit and 1000 itself is accepted.
    QTest::newRow("area 1000 counts") << 7 << 168 << 1;
    QTest::newRow("large blob") << 150 << 90 << 1;
}

// Yellow blobs on a blue background.
void TestPatternMatcher::contourMatchFindsFilledBlobs()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, found);

    // Colours are in B, G, R order: the ground is mostly blue, the blob strong in green and red.
    cv::Mat image(400, 400, CV_8UC3, cv::Scalar(200, 60, 40));
    cv::rectangle(image, cv::Rect(100, 150, width, height), cv::Scalar(40, 220, 230), cv::FILLED);

    PatternMatcher matcher(windowParam());
    std::vector<Hit> results;
    // No template has been taught: the contour search works from colour and shape alone.
    QCOMPARE(matcher.matchByContour(image, results), found);
    if (found) {
        QVERIFY(std::fabs(results.front().angle) < 1e-6);
        QVERIFY(results.front().score > 0.95);
        // The outline runs through pixel centres, from 100 to 100 + width - 1, so the middle of
        // the 150 x 90 blob is (174.5, 194.5) and not (175, 195).
        QVERIFY(cv::norm(results.front().center - cv::Point2d(100 + (width - 1) / 2.0, 150 + (height - 1) / 2.0)) < 1.0);
    }
    cv::Mat grey;
    cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    // This call needs colour, so a grey picture is refused with -2, the reverse of match, which
    // refuses colour frames with -1. Either refusal leaves no hits behind from the earlier
    // success.
    QCOMPARE(matcher.matchByContour(grey, results), -2);
    QCOMPARE(matcher.matchByContour(cv::Mat(), results), -1);
    QVERIFY(results.empty());
}

void TestPatternMatcher::hitsConvertToFieldMillimetres()
{
    // Both are process-wide settings, saved here and put back at the end so that later tests see
    // their own values.
    const double scale = RedMesure_Scale;
    const int scene = SceneSize;
    Hit hit;
    hit.center = cv::Point2d(2750, 2750);
    hit.angle = 12.5;
    RedMesure_Scale = 25;
    // 2750 pixels at 25 per millimetre are 110, and taking away half the scene, 55, leaves 55. The
    // expected result is the same for 111, so the half is a whole-number division: 111 / 2 is also
    // 55.
    for (int size : {110, 111}) {
        SceneSize = size;
        const ::MatchResult field = toFieldResult(hit);
        QCOMPARE(field.center_x, 55.0);
        QCOMPARE(field.center_y, 55.0);
        QCOMPARE(field.angle, 12.5);
    }
    RedMesure_Scale = scale;
    SceneSize = scene;
}

// The match worker hands frames and hit lists to the window through queued signals, which look
// their argument types up by name.
void TestPatternMatcher::recordsCrossThreadsInQueuedSignals()
{
    const PatternMatcher matcher(windowParam());
    for (const char *name : {"cv::Mat", "std::vector<template_matching::MatchResult>", "std::vector<MatchResult>",
                             "PipelineStatus"}) {
        // fromName gives an invalid type for a name not registered by now. A queued connection
        // with such an argument cannot be delivered, and it would show only as a warning at run
        // time.
        const QMetaType type = QMetaType::fromName(name);
        QVERIFY2(type.isValid(), name);
        QVERIFY(type.sizeOf() > 0);
    }
    std::vector<Hit> hits(2);
    hits[1].score = 0.9;
    // A queued signal copies its arguments in much the same way, so the list must come out of the
    // variant with its contents whole.
    const QVariant carried = QVariant::fromValue(hits);
    QCOMPARE(carried.value<std::vector<Hit>>()[1].score, 0.9);
}

// Offscreen there is no window to wait in: the picture is written and the call returns.
void TestPatternMatcher::diagnosticPicturesAreWrittenWithoutADisplay()
{
    const QString previous = QDir::currentPath();
    QTemporaryDir folder;
    // The pictures are written as demo.png in the current folder, so the test moves to a temporary
    // one. It moves back at the end, before the folder is removed.
    QDir::setCurrent(folder.path());
    PatternMatcher matcher(windowParam());
    Hit hit;
    hit.topLeft = {10, 10};
    hit.topRight = {50, 10};
    hit.bottomRight = {50, 40};
    hit.bottomLeft = {10, 40};
    // An empty picture is passed over without leaving a file.
    matcher.drawResult(cv::Mat(), {hit});
    QVERIFY(!QFile::exists("demo.png"));
    matcher.drawResult(cv::Mat(60, 80, CV_8UC1, cv::Scalar(0)), {hit});
    // PNG keeps pixels exactly, so the drawing can be compared by value. The input was grey and
    // the outline comes back green, so it is drawn on a colour copy.
    const cv::Mat drawn = cv::imread("demo.png", cv::IMREAD_COLOR);
    QCOMPARE(drawn.size(), cv::Size(80, 60));
    QCOMPARE(drawn.at<cv::Vec3b>(10, 30), cv::Vec3b(0, 255, 0)); // on the top edge, green
    // Row 25, column 30 is inside the outline: the rectangle is drawn as lines and not filled.
    QCOMPARE(drawn.at<cv::Vec3b>(25, 30), cv::Vec3b(0, 0, 0));
    // showIm writes to the same name; without the removal the check below could read the previous
    // picture.
    QFile::remove("demo.png");
    matcher.showIm(cv::Mat(20, 30, CV_8UC1, cv::Scalar(77)));
    QCOMPARE(cv::imread("demo.png", cv::IMREAD_GRAYSCALE).at<uchar>(5, 5), uchar(77));
    QDir::setCurrent(previous);
}

void TestPatternMatcher::oddPicturesGiveCodesNotExceptions_data()
{
    QTest::addColumn<cv::Size>("templSize");
    QTest::addColumn<cv::Size>("frameSize");
    QTest::newRow("1x1 in 1x1") << cv::Size(1, 1) << cv::Size(1, 1);
    QTest::newRow("1x1 in 40x30") << cv::Size(1, 1) << cv::Size(40, 30);
    // One-pixel sides cannot be halved in a useful way, and a turned line does not fit a frame one
    // pixel high.
    QTest::newRow("line in a line") << cv::Size(50, 1) << cv::Size(300, 1);
    QTest::newRow("column in a wide frame") << cv::Size(1, 60) << cv::Size(400, 60);
    QTest::newRow("same size") << cv::Size(64, 48) << cv::Size(64, 48);
    // The template almost fills the frame's height, so it fits upright but not when turned by a
    // quarter.
    QTest::newRow("tall template, wide frame") << cv::Size(10, 200) << cv::Size(400, 201);
    QTest::newRow("template as wide as a thin frame") << cv::Size(300, 20) << cv::Size(300, 400);
    QTest::newRow("huge template area") << cv::Size(1500, 1000) << cv::Size(1600, 1100);
}

// Whatever the shapes, a public call answers with a code or a list, never an exception.
void TestPatternMatcher::oddPicturesGiveCodesNotExceptions()
{
    QFETCH(cv::Size, templSize);
    QFETCH(cv::Size, frameSize);
    cv::Mat templ(templSize, CV_8UC1), frame(frameSize, CV_8UC1);
    // Different seeds make template and frame unrelated, so no count of hits is expected; the test
    // asks only for a valid answer.
    cv::RNG(4).fill(templ, cv::RNG::UNIFORM, 0, 256);
    cv::RNG(5).fill(frame, cv::RNG::UNIFORM, 0, 256);
    PatternMatcher matcher(windowParam());
    std::vector<Hit> results;
    try {
        QCOMPARE(matcher.setTemplate(templ), 0);
        // -5 is the lowest refusal code of match, so anything from there up is a documented
        // answer: a code or a count.
        QVERIFY(matcher.match(frame, results) >= -5);
        // A mask of 255 everywhere has the whole picture as its bounding box, so this takes the
        // masked path without changing the template.
        QCOMPARE(matcher.setTemplate(templ, cv::Mat(templSize, CV_8UC1, cv::Scalar(255))), 0);
        QVERIFY(matcher.match(frame, results) >= -5);
        cv::Mat colour;
        cv::cvtColor(frame, colour, cv::COLOR_GRAY2BGR);
        QVERIFY(matcher.matchByContour(colour, results) >= 0);
    } catch (const std::exception &error) {
        // OpenCV's own exception derives from std::exception, so its message ends up in the
        // failure text.
        QFAIL(error.what());
    }
}

void TestPatternMatcher::uncheckedParametersStayBounded_data()
{
    QTest::addColumn<MatcherParam>("param");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each row starts from the window's parameters and changes only what it names, so a failure
    // points to that value.
    auto with = [](auto change) {
        MatcherParam p = windowParam();
        change(p);
        return p;
    };
    // An overlap of 1 shrinks the blanked box to 2 * width * (1 - 1) = 0, so the same peak could
    // be found again and again. With a limit of about a billion records, the count alone would not
    // end the search in reasonable time.
    QTest::newRow("overlap 1 blanks nothing") << with([](MatcherParam &p) { p.iouThreshold = 1.0; p.maxCount = 1 << 30; });
    // Beyond 1 the size of the blanked box would even turn negative.
    QTest::newRow("overlap 3") << with([](MatcherParam &p) { p.iouThreshold = 3.0; });
    QTest::newRow("largest count") << with([](MatcherParam &p) { p.maxCount = std::numeric_limits<int32_t>::max(); });
    QTest::newRow("negative count") << with([](MatcherParam &p) { p.maxCount = -7; });
    QTest::newRow("score 0") << with([](MatcherParam &p) { p.minScore = 0; });
    // Every ordered comparison with NaN is false, so a limit tested the wrong way round would let
    // everything through or never stop a loop.
    QTest::newRow("score NaN") << with([nan](MatcherParam &p) { p.minScore = nan; });
    QTest::newRow("tolerance 1e9") << with([](MatcherParam &p) { p.toleranceAngle = 1e9; });
    QTest::newRow("tolerance NaN") << with([nan](MatcherParam &p) { p.toleranceAngle = nan; });
    QTest::newRow("tolerance negative") << with([](MatcherParam &p) { p.toleranceAngle = -5; });
    // A minimum area of 0 puts no floor under the reduction, and 1e300 lies above any picture's
    // area and so allows no reduction at all.
    QTest::newRow("area 0") << with([](MatcherParam &p) { p.topLevelMinArea = 0; });
    QTest::newRow("area NaN") << with([nan](MatcherParam &p) { p.topLevelMinArea = nan; });
    QTest::newRow("area 1e300") << with([](MatcherParam &p) { p.topLevelMinArea = 1e300; });
}

// Records reach the matcher unchecked through the C interface: each call still ends, in bounded time.
void TestPatternMatcher::uncheckedParametersStayBounded()
{
    QFETCH(MatcherParam, param);
    const cv::Mat templ = matchscene::texturedTemplate(cv::Size(40, 30));
    const cv::Mat frame = matchscene::scene(cv::Size(200, 150), templ, {{{100, 75}, 20}});
    PatternMatcher matcher(param);
    // Odd parameters do not make the template invalid: it is still learned and the call reports
    // success.
    QCOMPARE(matcher.setTemplate(templ), 0);
    std::vector<Hit> results;
    // An unbounded search would not return within the test's own time limit.
    const int rc = matcher.match(frame, results);
    // Frame and template are valid, so a negative code would be wrong here. How many hits there
    // are depends on the row; that the count equals the list's length does not.
    QVERIFY(rc >= 0);
    QCOMPARE(size_t(rc), results.size());
}

VARNEX_TEST_MAIN(TestPatternMatcher)
#include "tst_patternmatcher.moc"
