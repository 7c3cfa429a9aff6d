/*
 * Tests charuco corner detection by comparing its results with corners whose true positions are
 * known. boardShot draws a board and pushes both the picture and its ideal corners through one
 * homography, so image and truth cannot drift apart; other tests feed synthetic corner lists
 * straight to the ordering and levelling code. The work area tests call correctWorkArea, which
 * reports through its outcome, through the NinePointsCorrection engine and through the globals
 * Redcorrect_scale and Redcorrect_scaleY. Because those globals outlive a test, init clears them
 * before each run. The last test feeds detected corners into camera calibration and compares the
 * result with the camera that rendered the views.
 */
#include <QtTest>

#include <cmath>

#include <opencv2/aruco/charuco.hpp>
#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include "CharucoViewRenderer.h"
#include "ConfigSettings.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"
#include "calibration/CalibrationGlobals.h"
#include "calibration/SymmetricCircleCalibrator.h"
#include "camerawizard/CharucoCornerDetector.h"
#include "gridcorrection/NinePointsCorrection.h"

// Lets QTest::addColumn and QFETCH carry a cv::Mat through QVariant in the unusable frame table.
Q_DECLARE_METATYPE(cv::Mat)

namespace {

// The board drawn by OpenCV at 100 px per square, placed on a sheet through a known homography.
struct BoardShot
{
    cv::Mat image;
    std::vector<cv::Point2f> truth; // inner corners, row-major as seen in the image
    double topEdgeAngle = 0;        // degrees, positive when the edge descends to the right
    double pitch = 0;               // pixels per square along the top edge
};

// Larger boards must still fit the canvas: at 150 px per square and 7 degrees the board spans
// about 1058 by 1450 px, just inside the default 1400 by 1500. Keep this in mind when adding rows,
// since a clipped board would fail for the wrong reason.
BoardShot boardShot(double squarePixels, double angleDegrees, double tilt = 0,
                    cv::Size canvas = cv::Size(1400, 1500), int dictionary = cv::aruco::DICT_APRILTAG_36h11)
{
    const double s0 = 100;
    const cv::Ptr<cv::aruco::CharucoBoard> board = cv::aruco::CharucoBoard::create(
        6, 9, 0.025f, 0.02f, cv::aruco::getPredefinedDictionary(dictionary));
    cv::Mat drawn;
    board->draw(cv::Size(600, 900), drawn, 0, 1);

    // k turns the 100 px drawing into the requested square size, e.g. 130 px gives k = 1.3.
    const double k = squarePixels / s0, a = angleDegrees * M_PI / 180.0;
    // Moves the centre of the 600 by 900 drawing to the origin, so that turning, scaling and
    // tilting all happen about the middle of the board.
    const cv::Matx33d toCentre(1, 0, -300, 0, 1, -450, 0, 0, 1);
    // With y pointing down, a positive angle lowers the right end of the top edge, which is the
    // sign topEdgeAngle uses.
    const cv::Matx33d similarity(k * std::cos(a), -k * std::sin(a), 0, k * std::sin(a), k * std::cos(a), 0, 0, 0, 1);
    // The divisor becomes tilt * x + 1, so a positive tilt shrinks the right side and enlarges the
    // left; zero leaves a pure similarity.
    const cv::Matx33d perspective(1, 0, 0, 0, 1, 0, tilt, 0, 1);
    const cv::Matx33d place(1, 0, canvas.width / 2.0, 0, 1, canvas.height / 2.0, 0, 0, 1);
    // Read from right to left: centre, scale and turn, tilt, then move to the middle of the
    // canvas. Another order would turn or tilt the board about a sheet corner.
    const cv::Matx33d H = place * perspective * similarity * toCentre;

    BoardShot shot;
    cv::Mat grey;
    // The white border value continues the sheet around the board; the default black would touch
    // the outer squares and hide their edges.
    cv::warpPerspective(drawn, grey, cv::Mat(H), canvas, cv::INTER_AREA, cv::BORDER_CONSTANT, cv::Scalar(255));
    cv::cvtColor(grey, shot.image, cv::COLOR_GRAY2BGR);
    // Six by nine squares have 5 by 8 inner corners, so r and c start at 1 and skip the outer
    // border. The loop order gives index (r - 1) * 5 + (c - 1), which the tests rely on.
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 5; ++c) {
            const cv::Vec3d p = H * cv::Vec3d(c * s0, r * s0, 1);
            shot.truth.emplace_back(float(p[0] / p[2]), float(p[1] / p[2]));
        }
    // Measured on the projected corners instead of taken from angleDegrees, because tilt changes
    // the edge: at 130 px, 3 degrees and tilt 0.00004 the top edge really lies at about 4.0
    // degrees.
    const cv::Point2f edge = shot.truth[4] - shot.truth[0];
    shot.topEdgeAngle = std::atan2(edge.y, edge.x) * 180.0 / M_PI;
    // The first and fifth corner of a row are four squares apart.
    shot.pitch = std::hypot(edge.x, edge.y) / 4.0;
    return shot;
}

// Compares by index, so both lists must share one order and b must be at least as long as a. An
// empty a yields 0, which would pass any limit; callers check the counts first.
double worstDistance(const std::vector<cv::Point2f> &a, const std::vector<cv::Point2f> &b)
{
    double worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, double(cv::norm(a[i] - b[i])));
    return worst;
}

std::vector<cv::Point2f> points(std::initializer_list<std::pair<float, float>> list)
{
    std::vector<cv::Point2f> out;
    for (const auto &p : list)
        out.emplace_back(p.first, p.second);
    return out;
}

} // namespace

class tst_CharucoCornerDetector : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void wholeBoardIsNumberedAndLevelled_data();
    void wholeBoardIsNumberedAndLevelled();
    void workAreaGivesPlateScaleAndHomography_data();
    void workAreaGivesPlateScaleAndHomography();
    void hiddenCornerStoresNothing();
    void smallSquaresAreRefusedOrAccurate();
    void unusableFramesFindNoBoard_data();
    void unusableFramesFindNoBoard();
    void orderingOfUnusualCornerLists();
    void inconsistentBoardsAreRefused_data();
    void inconsistentBoardsAreRefused();
    void levellingThresholdAndSign_data();
    void levellingThresholdAndSign();
    void twelveViewsCalibrateTheCamera();

private:
    ConfigSettings *m_settings = nullptr;
};

void tst_CharucoCornerDetector::initTestCase()
{
    // The parent makes this test object the owner, so the settings live as long as all the tests
    // that use the registered service.
    m_settings = new ConfigSettings(TestEnvironment::root() + "/MarkConfig/VisionSeting.ini", this);
    ServiceManage::Register(m_settings, "ConfigSettings");
}

void tst_CharucoCornerDetector::init()
{
    // Runs before each data row, not just each test function, so a scale left by an earlier row
    // cannot satisfy a later check.
    Redcorrect_scale = Redcorrect_scaleY = 0;
}

void tst_CharucoCornerDetector::wholeBoardIsNumberedAndLevelled_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("tilt");
    QTest::newRow("level") << 0.0 << 0.0;
    // Turned, but by less than the 0.1 degree levelling threshold, so the reported angle must
    // still be zero.
    QTest::newRow("below threshold") << 0.05 << 0.0;
    QTest::newRow("rises to the right") << -6.0 << 0.0;
    QTest::newRow("descends to the right") << 9.0 << 0.0;
    QTest::newRow("slight perspective") << 3.0 << 0.00004;
}

void tst_CharucoCornerDetector::wholeBoardIsNumberedAndLevelled()
{
    QFETCH(double, angle);
    QFETCH(double, tilt);
    const BoardShot shot = boardShot(130, angle, tilt);

    CharucoDetection detection;
    QVERIFY(CharucoCornerDetector::detectCorners(shot.image, detection));
    QCOMPARE(int(detection.charucoIds.size()), 40);

    const CharucoWorkAreaPoints area = CharucoCornerDetector::workAreaPoints(detection);
    QVERIFY(area.ok);
    QCOMPARE(int(area.corners.size()), 40);
    // area.corners stays in image coordinates even for a turned board, so it can be held against
    // the truth directly; only area.points is levelled.
    QVERIFY2(worstDistance(area.corners, shot.truth) < 0.6, qPrintable(QString::number(worstDistance(area.corners, shot.truth))));

    // At 130 px per square, 0.1 degree is a drop of about 0.9 px over the 520 px top edge. Below
    // that the angle must be exactly 0, as QCOMPARE's relative tolerance vanishes when compared
    // with zero.
    if (std::fabs(shot.topEdgeAngle) <= 0.1) {
        QCOMPARE(area.angle, 0.0);
    } else {
        QVERIFY2(std::fabs(area.angle - shot.topEdgeAngle) < 0.3,
                 qPrintable(QString("%1 vs %2").arg(area.angle).arg(shot.topEdgeAngle)));
    }
    // The points are the first five rows of five corners. The first five form the top row, whose
    // spread in y shows whether levelling turned the right way: a wrong sign would double the
    // slope instead of removing it.
    QCOMPARE(area.points.size(), 25);
    double minY = 1e9, maxY = -1e9;
    for (int i = 0; i < 5; ++i) {
        minY = std::min(minY, area.points[i].y());
        maxY = std::max(maxY, area.points[i].y());
    }
    QVERIFY2(maxY - minY < 1.0, qPrintable(QString::number(maxY - minY)));
}

void tst_CharucoCornerDetector::workAreaGivesPlateScaleAndHomography_data()
{
    QTest::addColumn<double>("square");
    QTest::addColumn<double>("angle");
    QTest::newRow("level 120 px") << 120.0 << 0.0;
    QTest::newRow("turned 150 px") << 150.0 << 7.0;
    QTest::newRow("turned back 110 px") << 110.0 << -4.0;
}

void tst_CharucoCornerDetector::workAreaGivesPlateScaleAndHomography()
{
    QFETCH(double, square);
    QFETCH(double, angle);
    const BoardShot shot = boardShot(square, angle);
    NinePointsCorrection engine;
    engine.SetFieldMirrorSize(110);

    const CharucoWorkAreaOutcome outcome = correctWorkArea(shot.image, &engine);
    QCOMPARE(int(outcome.result), int(CharucoWorkAreaOutcome::Done));
    // The wizard's lists hold the reordered corners with ids 0 … 39.
    QCOMPARE(int(outcome.detection.charucoIds.size()), 40);
    QCOMPARE(outcome.detection.charucoIds.back(), 39);

    // The scale is length per pixel with 25 units per square: 120 px squares must give about
    // 0.2083, within 1.5 percent. Multiplying by the pitch makes the same limit fit all rows.
    QVERIFY2(std::fabs(Redcorrect_scale * shot.pitch / 25.0 - 1.0) < 0.015, qPrintable(QString::number(Redcorrect_scale)));
    QVERIFY2(std::fabs(Redcorrect_scaleY * shot.pitch / 25.0 - 1.0) < 0.015, qPrintable(QString::number(Redcorrect_scaleY)));

    const cv::Mat H = engine.getRotatedMat();
    QVERIFY(!H.empty());
    std::vector<cv::Point2f> mapped, grid;
    // The matrix is judged by its effect on the true corners, not by its elements, so the test
    // does not prescribe where the corrected board lies or how large it is.
    cv::perspectiveTransform(shot.truth, mapped, H);
    for (int i = 0; i < 40; ++i)
        grid.emplace_back(float(i % 5), float(i / 5));
    // A partial affine allows only rotation, uniform scale and shift, so a good fit means that the
    // mapped corners form a square grid. LMEDS may ignore outliers while fitting, but
    // worstDistance below still checks all 40 corners.
    const cv::Mat S = cv::estimateAffinePartial2D(grid, mapped, cv::noArray(), cv::LMEDS);
    QVERIFY(!S.empty());
    std::vector<cv::Point2f> similar;
    cv::transform(grid, similar, S);
    QVERIFY2(worstDistance(similar, mapped) < 0.6, qPrintable(QString::number(worstDistance(similar, mapped))));
    QVERIFY(m_settings->Get("VisionCorrection", "rotationMatrix").toString().size() > 0);
}

void tst_CharucoCornerDetector::hiddenCornerStoresNothing()
{
    BoardShot shot = boardShot(120, 2.0);
    // Cover the neighbourhood of the middle corner of row 3 so that no marker reveals it.
    const cv::Point2f c = shot.truth[12];
    cv::circle(shot.image, c, 75, cv::Scalar(255, 255, 255), cv::FILLED);
    NinePointsCorrection engine;
    engine.RestartCorrection();
    // Taken before the call to show that a failed detection leaves the global scale as it was, and
    // the engine without a matrix.
    const double before = Redcorrect_scale;

    const CharucoWorkAreaOutcome outcome = correctWorkArea(shot.image, &engine);
    QCOMPARE(int(outcome.result), int(CharucoWorkAreaOutcome::NotDetected));
    QVERIFY(outcome.detection.charucoIds.size() < 40);
    QVERIFY(engine.getRotatedMat().empty());
    QCOMPARE(Redcorrect_scale, before);
}

void tst_CharucoCornerDetector::smallSquaresAreRefusedOrAccurate()
{
    // For these sizes a refusal is as acceptable as a result; what must not happen is a Done with
    // a wrong scale. At 85 px, Done requires about 0.294.
    for (double square : {78.0, 85.0, 92.0}) {
        const BoardShot shot = boardShot(square, 3.0);
        NinePointsCorrection engine;
        engine.RestartCorrection();
        // init does not run between passes of this loop, so the scale is cleared here; otherwise
        // the refusal branch would see the value of the previous size.
        Redcorrect_scale = 0;
        const CharucoWorkAreaOutcome outcome = correctWorkArea(shot.image, &engine);
        if (outcome.result == CharucoWorkAreaOutcome::Done) {
            QVERIFY2(std::fabs(Redcorrect_scale * shot.pitch / 25.0 - 1.0) < 0.015,
                     qPrintable(QString("%1 px: scale %2").arg(square).arg(Redcorrect_scale)));
        } else {
            QVERIFY(engine.getRotatedMat().empty());
            QCOMPARE(Redcorrect_scale, 0.0);
        }
    }
}

void tst_CharucoCornerDetector::unusableFramesFindNoBoard_data()
{
    QTest::addColumn<cv::Mat>("frame");
    QTest::newRow("empty") << cv::Mat();
    QTest::newRow("grey") << cv::Mat(480, 640, CV_8UC3, cv::Scalar(128, 128, 128));
    QTest::newRow("odd size") << cv::Mat(7, 5, CV_8UC1, cv::Scalar(30));
    QTest::newRow("one column") << cv::Mat(300, 1, CV_8UC3, cv::Scalar(0, 0, 0));
    // Same layout and size as a good board, so only the marker dictionary can be the reason for
    // refusal.
    QTest::newRow("other dictionary") << boardShot(120, 0, 0, cv::Size(1400, 1500), cv::aruco::DICT_4X4_50).image;
    cv::Mat half = boardShot(120, 0).image.clone();
    // rowRange is a view, so setTo paints into half itself. The board centre lies at y = 750,
    // where the white begins; corner rows four and five are at 690 and 810, leaving at most 20 of
    // 40 corners.
    half.rowRange(half.rows / 2, half.rows).setTo(cv::Scalar(255, 255, 255));
    QTest::newRow("partial board") << half;
}

void tst_CharucoCornerDetector::unusableFramesFindNoBoard()
{
    QFETCH(cv::Mat, frame);
    NinePointsCorrection engine;
    engine.RestartCorrection();
    const CharucoWorkAreaOutcome outcome = correctWorkArea(frame, &engine);
    QVERIFY(outcome.result != CharucoWorkAreaOutcome::Done);
    // A bad frame has to end as an ordinary refusal, not as an OpenCV failure.
    QVERIFY(outcome.result != CharucoWorkAreaOutcome::OpenCvError);
    QVERIFY(engine.getRotatedMat().empty());
}

void tst_CharucoCornerDetector::orderingOfUnusualCornerLists()
{
    using D = CharucoCornerDetector;
    std::vector<cv::Point2f> outCorners;
    std::vector<int> outIds;

    // Lists of different lengths pass through unchanged.
    const std::vector<cv::Point2f> three = points({{5, 1}, {1, 1}, {3, 9}});
    D::reorderCharucoCorners(three, {7, 8}, outCorners, outIds, 5, 8);
    QCOMPARE(outCorners, three);
    QCOMPARE(outIds, std::vector<int>({7, 8}));

    // A 2 × 2 grid whose rows come out as three by gaps is regrouped into two bands.
    std::vector<int> rowSizes;
    // The y values 0, 1, 6, 10 split at the middle of their range into {0, 1} and {6, 10}. Ids are
    // renumbered by position: had they travelled with their corners, the result would be 2, 3, 1,
    // 0.
    D::reorderCharucoCorners(points({{10, 0}, {0, 1}, {0, 6}, {10, 10}}), {3, 2, 1, 0}, outCorners, outIds, 2, 2,
                             &rowSizes);
    QCOMPARE(rowSizes, std::vector<int>({2, 2}));
    QCOMPARE(outCorners, points({{0, 1}, {10, 0}, {0, 6}, {10, 10}}));
    QCOMPARE(outIds, std::vector<int>({0, 1, 2, 3}));

    // Points on one line all land in the first band, sorted by x; every band is returned.
    const auto rows = D::regroupRows({{0, {3, 5}}, {1, {1, 5}}, {2, {2, 5}}}, 3);
    QCOMPARE(int(rows.size()), 3);
    QCOMPARE(int(rows[0].size()), 3);
    QCOMPARE(rows[0][0].first, 1);
    QVERIFY(rows[1].empty() && rows[2].empty());
    QVERIFY(D::regroupRows({}, 3).empty());
    QVERIFY(D::regroupRows({{0, {1, 1}}}, 0).empty());
}

void tst_CharucoCornerDetector::inconsistentBoardsAreRefused_data()
{
    QTest::addColumn<int>("moved");
    QTest::addColumn<float>("dx");
    QTest::addColumn<float>("dy");
    QTest::addColumn<bool>("ok");
    QTest::newRow("exact") << 0 << 0.f << 0.f << true;
    // Corner 17 is ideally at (400, 400). This row and the next enclose the tolerance: a 2 px
    // error is accepted, 5 px is not.
    QTest::newRow("2 px off") << 17 << 2.f << 0.f << true;
    QTest::newRow("5 px off") << 17 << 5.f << 0.f << false;
    // Corner 10 moves up into the second row: rows of 6 and 4.
    QTest::newRow("rows of six and four") << 10 << 30.f << -100.f << false;
}

void tst_CharucoCornerDetector::inconsistentBoardsAreRefused()
{
    QFETCH(int, moved);
    QFETCH(float, dx);
    QFETCH(float, dy);
    QFETCH(bool, ok);
    CharucoDetection detection;
    for (int i = 0; i < 40; ++i) {
        detection.charucoCorners.emplace_back(200.f + 100.f * float(i % 5), 100.f + 100.f * float(i / 5));
        detection.charucoIds.push_back(i);
    }
    detection.charucoCorners[size_t(moved)] += cv::Point2f(dx, dy);
    const CharucoWorkAreaPoints area = CharucoCornerDetector::workAreaPoints(detection);
    QCOMPARE(area.ok, ok);
    // A refused board must hand over no points, so a caller cannot work with a half-valid set.
    QCOMPARE(area.points.isEmpty(), !ok);
}

void tst_CharucoCornerDetector::levellingThresholdAndSign_data()
{
    QTest::addColumn<double>("edgeDegrees");
    QTest::addColumn<bool>("levelled");
    // Over the 400 px top edge, 0.095 and 0.11 degree differ by only about 0.1 px in drop. Exact
    // coordinates are used because detection noise in a picture could cross the threshold.
    QTest::newRow("0.095 degree is kept") << 0.095 << false;
    QTest::newRow("0.11 degree is levelled") << 0.11 << true;
    QTest::newRow("descending") << 5.0 << true;
    QTest::newRow("rising") << -5.0 << true;
}

void tst_CharucoCornerDetector::levellingThresholdAndSign()
{
    QFETCH(double, edgeDegrees);
    QFETCH(bool, levelled);
    // An exact synthetic grid of 100 px turned by the edge angle about (500, 500).
    const double a = edgeDegrees * M_PI / 180.0;
    CharucoDetection detection;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 5; ++c) {
            // Offsets from the middle column and from between rows four and five, which makes
            // (500, 500) the grid centre.
            const double x = (c - 2) * 100.0, y = (r - 3.5) * 100.0;
            detection.charucoCorners.emplace_back(float(500 + x * std::cos(a) - y * std::sin(a)),
                                                  float(500 + x * std::sin(a) + y * std::cos(a)));
            // Ids run against the positions, so the result is right only if the order comes from
            // the coordinates.
            detection.charucoIds.push_back(39 - (r * 5 + c));
        }
    const CharucoWorkAreaPoints area = CharucoCornerDetector::workAreaPoints(detection);
    QVERIFY(area.ok);
    if (levelled) {
        QVERIFY(std::fabs(area.angle - edgeDegrees) < 1e-3);
        // Unlevelled, a 5 degree edge would drop about 35 px here, so this fails if the points are
        // left alone or turned the wrong way.
        QVERIFY(std::fabs(area.points[4].y() - area.points[0].y()) < 1e-2);
    } else {
        QCOMPARE(area.angle, 0.0);
        // Below the threshold the points must be the corners themselves, not a copy turned by a
        // tiny angle.
        for (int i = 0; i < 25; ++i)
            QCOMPARE(area.points[i], QPointF(area.corners[size_t(i)].x, area.corners[size_t(i)].y));
    }
}

void tst_CharucoCornerDetector::twelveViewsCalibrateTheCamera()
{
    // A fixed 9 px marker refinement window moved corners of 70 px squares by 8-10 px (error 2 px).
    const charucoview::Camera camera;
    std::vector<std::vector<cv::Point2f>> corners;
    std::vector<std::vector<int>> ids;
    std::vector<cv::Mat> images;
    for (const cv::Mat &view : charucoview::views(camera)) {
        CharucoDetection detection;
        // All three lists grow together, so index i means the same view in each. A view that fails
        // is skipped here and then caught by the count of 12.
        if (CharucoCornerDetector::detectCorners(view, detection)) {
            corners.push_back(detection.charucoCorners);
            ids.push_back(detection.charucoIds);
            images.push_back(view);
        }
    }
    QCOMPARE(int(images.size()), 12);
    SymmetricCircleCalibrator calibrator(cv::Size(8, 8), 25.0f);
    QVERIFY(calibrator.calibrateByCorners(corners, ids, images));
    const cv::Mat K = calibrator.cameraMatrix();
    // Compared with the rendering camera because a low reprojection error alone proves little:
    // focal length, distortion and pose can compensate for one another. Focal lengths may be off
    // by 1 percent, the principal point by 8 px.
    QVERIFY(std::fabs(K.at<double>(0, 0) / camera.K(0, 0) - 1) < 0.01);
    QVERIFY(std::fabs(K.at<double>(1, 1) / camera.K(1, 1) - 1) < 0.01);
    QVERIFY(std::hypot(K.at<double>(0, 2) - camera.K(0, 2), K.at<double>(1, 2) - camera.K(1, 2)) < 8);
    QVERIFY(calibrator.reprojectionError() < 1.0);
}

VARNEX_TEST_MAIN(tst_CharucoCornerDetector)
#include "tst_charucocornerdetector.moc"
