/*
 * Runs SymmetricCircleCalibrator on rendered ChArUco views whose camera is known, so the results
 * can be checked against the truth as well as against OpenCV. Qt Test calls initTestCase first; it
 * fills the views, corners and ids that the later slots share, while each slot builds its own
 * calibrator. From there the slots cover construction, calibration from corners and from images,
 * refused input, the YAML file and the XML byte form, and finally undistortion. A refused
 * calibration has to answer false and leave the object uncalibrated, whereas a bad board is
 * reported by an exception.
 */
#include <QtTest>

#include <QDir>
#include <QTemporaryDir>

#include <stdexcept>

#include <opencv2/aruco/charuco.hpp>
#include <opencv2/imgproc.hpp>

#include "CharucoViewRenderer.h"
#include "TestEnvironment.h"
#include "calibration/SymmetricCircleCalibrator.h"

// Lets QVariant carry a cv::Size, which the addColumn and QFETCH calls on the board column need.
Q_DECLARE_METATYPE(cv::Size)

namespace {

// The file is closed when it goes out of scope, so all bytes are on disk before a calibrator loads
// it. QVERIFY returns from this helper only: a failed open marks the test as failed, but the
// caller runs on.
void writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Largest absolute difference between two elements. cv::norm throws when sizes or types differ, so
// a result of 0.0 also proves that both matrices have the same shape and type.
double maxAbsDiff(const cv::Mat &a, const cv::Mat &b)
{
    return cv::norm(a, b, cv::NORM_INF);
}

} // namespace

class TestSymmetricCircleCalibrator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void constructionChecksTheBoard_data();
    void constructionChecksTheBoard();
    void cornersRecoverTheCameraAsOpenCvDoes();
    void imagesNeedThreeUsableViews();
    void emptyImageListsAreRefused();
    void parameterFileIsReadByAnyYamlReader();
    void byteFormRoundTrips();
    void badParameterFilesLeaveItUncalibrated_data();
    void badParameterFilesLeaveItUncalibrated();
    void undistortionBlacksOutsideAndRebuildsPerSize();

private:
    // Its K supplies the true focal lengths and centre that the calibration results are held
    // against.
    charucoview::Camera m_camera;
    std::vector<cv::Mat> m_views;
    // m_corners[i] and m_ids[i] belong to m_views[i]; the three must keep the same order and
    // length.
    std::vector<std::vector<cv::Point2f>> m_corners;
    std::vector<std::vector<int>> m_ids;
    // Removes itself with everything in it when the test object is destroyed.
    QTemporaryDir m_dir;
};

// When a check fails here, Qt Test skips the other slots, so they may rely on full lists.
void TestSymmetricCircleCalibrator::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_views = charucoview::views(m_camera);
    for (const cv::Mat &view : m_views) {
        std::vector<cv::Point2f> corners;
        std::vector<int> ids;
        QVERIFY(charucoview::detect(view, corners, ids));
        // The wizard takes a view only when every inner corner was found.
        QVERIFY2(ids.size() == 40, qPrintable(QStringLiteral("view %1: %2 corners").arg(m_corners.size()).arg(ids.size())));
        m_corners.push_back(corners);
        m_ids.push_back(ids);
    }
}

// An empty error text means that construction must succeed. 1x5 and 5x1 test the two sides
// separately, and 1e-6 shows that a spacing can be positive and still be too small.
void TestSymmetricCircleCalibrator::constructionChecksTheBoard_data()
{
    QTest::addColumn<cv::Size>("board");
    QTest::addColumn<float>("spacing");
    QTest::addColumn<QString>("error");
    QTest::newRow("8x8 spacing 25") << cv::Size(8, 8) << 25.0f << QString();
    QTest::newRow("1x5") << cv::Size(1, 5) << 25.0f << QStringLiteral("标定板尺寸至少为2x2！");
    QTest::newRow("5x1") << cv::Size(5, 1) << 25.0f << QStringLiteral("标定板尺寸至少为2x2！");
    QTest::newRow("spacing 0") << cv::Size(8, 8) << 0.0f << QStringLiteral("无效的物理尺寸参数！");
    QTest::newRow("spacing 1e-6") << cv::Size(8, 8) << 1e-6f << QStringLiteral("无效的物理尺寸参数！");
}

// A valid row that throws fails too, because the message is then compared with an empty string. An
// exception of another type is not caught here and fails the test.
void TestSymmetricCircleCalibrator::constructionChecksTheBoard()
{
    QFETCH(cv::Size, board);
    QFETCH(float, spacing);
    QFETCH(QString, error);
    try {
        SymmetricCircleCalibrator calibrator(board, spacing);
        QVERIFY2(error.isEmpty(), "construction should have thrown");
        QVERIFY(!calibrator.isCalibrated());
    } catch (const std::invalid_argument &e) {
        QCOMPARE(QString::fromUtf8(e.what()), error);
    }
}

// Checks the result twice: loosely against the true camera, then exactly against a direct call of
// OpenCV's solver.
void TestSymmetricCircleCalibrator::cornersRecoverTheCameraAsOpenCvDoes()
{
    SymmetricCircleCalibrator calibrator(cv::Size(8, 8), 25.0f);
    QVERIFY(calibrator.calibrateByCorners(m_corners, m_ids, m_views));
    QVERIFY(calibrator.isCalibrated());
    const cv::Mat K = calibrator.cameraMatrix();
    QCOMPARE(K.size(), cv::Size(3, 3));
    // Both arrays hold fx, fy, cx, cy in this order. The 2 % tolerance is relative: a true value
    // of 700 would allow an error of 14 pixels.
    const double truth[4] = {m_camera.K(0, 0), m_camera.K(1, 1), m_camera.K(0, 2), m_camera.K(1, 2)};
    const double found[4] = {K.at<double>(0, 0), K.at<double>(1, 1), K.at<double>(0, 2), K.at<double>(1, 2)};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(std::abs(found[i] - truth[i]) <= 0.02 * truth[i],
                 qPrintable(QStringLiteral("parameter %1: %2 against %3").arg(i).arg(found[i]).arg(truth[i])));

    // The same solver called directly with the same start and settings.
    cv::Mat directK = cv::Mat::eye(3, 3, CV_64F), directD = cv::Mat::zeros(14, 1, CV_64F);
    // The solver is iterative, so start values, flags and stop criteria have to equal the
    // calibrator's own; a change on one side only can break the exact comparisons below.
    const double directError = cv::aruco::calibrateCameraCharuco(
        m_corners, m_ids, charucoview::board(), m_views.front().size(), directK, directD, cv::noArray(),
        cv::noArray(), 0, cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 30, DBL_EPSILON));
    // QCOMPARE on doubles is relative, so against 0.0 it accepts no difference at all. The
    // reprojection error below gets the usual tiny relative tolerance.
    QCOMPARE(maxAbsDiff(K, directK), 0.0);
    QCOMPARE(maxAbsDiff(calibrator.distCoeffs(), directD), 0.0);
    QCOMPARE(calibrator.reprojectionError(), directError);
    QVERIFY(directError < 1.0);
}

// Here the calibrator finds the corners itself. The first list has four entries but only two
// usable ones, and the failed attempt must not stop the same object from calibrating with all
// views afterwards.
void TestSymmetricCircleCalibrator::imagesNeedThreeUsableViews()
{
    SymmetricCircleCalibrator calibrator(cv::Size(8, 8), 25.0f);
    // Two board views and blank frames (no corners, skipped) are not enough.
    const cv::Mat blank(m_views.front().size(), CV_8UC3, cv::Scalar::all(255));
    QVERIFY(!calibrator.calibrate({m_views[0], blank, cv::Mat(), m_views[1]}));
    QVERIFY(!calibrator.isCalibrated());
    QVERIFY(calibrator.calibrate(m_views));
    const cv::Mat K = calibrator.cameraMatrix();
    QVERIFY(std::abs(K.at<double>(0, 0) - m_camera.K(0, 0)) <= 0.02 * m_camera.K(0, 0));
}

void TestSymmetricCircleCalibrator::emptyImageListsAreRefused()
{
    SymmetricCircleCalibrator calibrator(cv::Size(8, 8), 25.0f);
    QVERIFY(!calibrator.calibrate({}));
    // Complete corners and ids are not enough when the image list is empty.
    QVERIFY(!calibrator.calibrateByCorners(m_corners, m_ids, {}));
    QVERIFY(!calibrator.calibrateByAruco({}, {}, {}));
    // Too few points for the solver: refused, not thrown.
    QVERIFY(!calibrator.calibrateByCorners({{cv::Point2f(1, 1)}}, {{0}}, m_views));
    QVERIFY(!calibrator.isCalibrated());
}

// Reads the saved file with plain cv::FileStorage first, so that an error shared by the class's
// writer and reader can't go unnoticed.
void TestSymmetricCircleCalibrator::parameterFileIsReadByAnyYamlReader()
{
    SymmetricCircleCalibrator calibrator(cv::Size(8, 8), 25.0f);
    QVERIFY(calibrator.calibrateByCorners(m_corners, m_ids, m_views));
    // Neither folder exists in the fresh temporary directory, so saveParameters has to create
    // them.
    const QString path = m_dir.filePath(QStringLiteral("new/USB_camera_info/camera_params.yml"));
    calibrator.saveParameters(path.toStdString());

    cv::FileStorage fs(path.toStdString(), cv::FileStorage::READ);
    QVERIFY(fs.isOpened());
    cv::Mat K, D, inverse;
    fs["camera_matrix"] >> K;
    fs["dist_coeffs"] >> D;
    fs["inversePerspective"] >> inverse;
    QCOMPARE(maxAbsDiff(K, calibrator.cameraMatrix()), 0.0);
    QCOMPARE(maxAbsDiff(D, calibrator.distCoeffs()), 0.0);
    QCOMPARE(double(fs["reprojection_error"]), calibrator.reprojectionError());
    // The key is written although its matrix is empty; the key list below counts on that.
    QVERIFY(inverse.empty());
    std::vector<std::string> keys = fs.root().keys();
    // Comparing vectors also fixes the order of the keys.
    QCOMPARE(keys, (std::vector<std::string>{"camera_matrix", "dist_coeffs", "reprojection_error", "inversePerspective"}));

    SymmetricCircleCalibrator reader(cv::Size(8, 8), 25.0f);
    reader.loadParameters(path.toStdString());
    QVERIFY(reader.isCalibrated());
    QCOMPARE(maxAbsDiff(reader.cameraMatrix(), K), 0.0);
    QCOMPARE(reader.reprojectionError(), calibrator.reprojectionError());
}

// The byte form is XML, unlike the YAML file. Values must survive it without any loss, and empty
// or meaningless bytes must give false.
void TestSymmetricCircleCalibrator::byteFormRoundTrips()
{
    SymmetricCircleCalibrator calibrator(cv::Size(8, 8), 25.0f);
    QVERIFY(calibrator.calibrateByCorners(m_corners, m_ids, m_views));
    QByteArray bytes;
    calibrator.serializeParameters(bytes);
    QVERIFY(bytes.startsWith("<?xml"));
    SymmetricCircleCalibrator other(cv::Size(8, 8), 25.0f);
    QVERIFY(other.deserializeParameters(bytes));
    QCOMPARE(maxAbsDiff(other.cameraMatrix(), calibrator.cameraMatrix()), 0.0);
    QCOMPARE(maxAbsDiff(other.distCoeffs(), calibrator.distCoeffs()), 0.0);
    QByteArray empty;
    QVERIFY(!other.deserializeParameters(empty));
    QByteArray garbage("not a storage at all");
    QVERIFY(!other.deserializeParameters(garbage));
}

// Each row is a whole file and says whether loading it leaves the calibrator calibrated.
void TestSymmetricCircleCalibrator::badParameterFilesLeaveItUncalibrated_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("calibrated");
    const QByteArray K = "camera_matrix: !!opencv-matrix\n   rows: 3\n   cols: 3\n   dt: d\n"
                         "   data: [ 700., 0., 400., 0., 700., 300., 0., 0., 1. ]\n";
    // Builds a 1 x n matrix with 0.01 in each place; dist(2) would give the data [ 0.01, 0.01 ].
    const auto dist = [](int n) {
        QByteArray data;
        for (int i = 0; i < n; ++i)
            data += (i ? ", " : "") + QByteArray("0.01");
        return "dist_coeffs: !!opencv-matrix\n   rows: 1\n   cols: " + QByteArray::number(n) +
               "\n   dt: d\n   data: [ " + data + " ]\n";
    };
    const QByteArray head = "%YAML:1.0\n---\n";
    QTest::newRow("valid, 5 coefficients") << head + K + dist(5) << true;
    QTest::newRow("valid, 14 coefficients") << head + K + dist(14) << true;
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("not yaml") << QByteArray("\x01\x02{[ not: yaml: at all") << false;
    // The first 60 bytes end right after "dt: ", so the element type and the data are missing.
    QTest::newRow("truncated yaml") << head + K.left(60) << false;
    // No distortion model of OpenCV has 6 coefficients; 5 and 14 above are lengths it does use.
    QTest::newRow("6 coefficients") << head + K + dist(6) << false;
    QTest::newRow("no distortion") << head + K << false;
    // Well-formed YAML, so only the shape of the matrix can give it away.
    QTest::newRow("2x3 camera matrix")
        << head + "camera_matrix: !!opencv-matrix\n   rows: 2\n   cols: 3\n   dt: d\n   data: [ 1., 0., 0., 0., 1., 0. ]\n" +
               dist(5)
        << false;
    QTest::newRow("text instead of matrix") << head + "camera_matrix: \"fx\"\n" + dist(5) << false;
    // A NUL inside a line held OpenCV's reader for over a minute.
    QTest::newRow("NUL inside a line") << head + K + QByteArray("dist_coeffs: [ 0.01,") + '\0' + " 3\n" + dist(5)
                                         << false;
    // A valid file followed by 1048576 spaces, so its length is what sets it apart from the first
    // row.
    QTest::newRow("larger than any parameter file") << head + K + dist(5) + QByteArray(1 << 20, ' ') << false;
}

void TestSymmetricCircleCalibrator::badParameterFilesLeaveItUncalibrated()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, calibrated);
    const QString path = m_dir.filePath(QStringLiteral("camera_params.yml"));
    // Every row reuses this path; opening with WriteOnly truncates what the row before left.
    writeText(path, content);
    SymmetricCircleCalibrator calibrator(cv::Size(8, 8), 25.0f);
    // Calibrated first: a bad file must not leave it calibrated over cleared matrices.
    QVERIFY(calibrator.calibrateByCorners(m_corners, m_ids, m_views));
    calibrator.loadParameters(path.toStdString());
    QCOMPARE(calibrator.isCalibrated(), calibrated);
    const cv::Mat frame(480, 640, CV_8UC3, cv::Scalar(10, 20, 30));
    cv::Mat out;
    // The return value has to follow the calibrated state, and a refused call must leave the
    // output empty.
    QCOMPARE(calibrator.undistort(frame, out), calibrated);
    if (!calibrated) {
        QVERIFY(calibrator.cameraMatrix().empty());
        QVERIFY(calibrator.distCoeffs().empty());
        QVERIFY(out.empty());
    }
}

// Follows one calibrator through frames of different sizes; mapSize() shows which size its maps
// were last built for.
void TestSymmetricCircleCalibrator::undistortionBlacksOutsideAndRebuildsPerSize()
{
    SymmetricCircleCalibrator calibrator(cv::Size(8, 8), 25.0f);
    cv::Mat out;
    QVERIFY(!calibrator.undistort(m_views.front(), out));
    QVERIFY(out.empty());
    QVERIFY(calibrator.calibrateByCorners(m_corners, m_ids, m_views));

    // On an all-white frame, a black pixel in the result can only come from outside the source.
    const cv::Mat white(960, 1280, CV_8UC3, cv::Scalar::all(255));
    QVERIFY(calibrator.undistort(white, out));
    QCOMPARE(out.size(), white.size());
    QCOMPARE(calibrator.mapSize(), cv::Size(1280, 960));
    // Barrel distortion removed with every source pixel kept in view: the corners map outside the frame.
    QCOMPARE(out.at<cv::Vec3b>(0, 0), cv::Vec3b(0, 0, 0));
    QCOMPARE(out.at<cv::Vec3b>(480, 640), cv::Vec3b(255, 255, 255));
    // Against OpenCV's own undistortion with the same new camera matrix.
    const cv::Mat newK = cv::getOptimalNewCameraMatrix(calibrator.cameraMatrix(), calibrator.distCoeffs(),
                                                       white.size(), 1.0, white.size());
    cv::Mat expected;
    cv::Mat m1, m2;
    cv::initUndistortRectifyMap(calibrator.cameraMatrix(), calibrator.distCoeffs(), cv::Mat(), newK, white.size(),
                                CV_32FC1, m1, m2);
    // These maps are built for 1280x960, so the comparison holds only while the rendered views
    // have that size too. Index 3 needs at least four views.
    cv::remap(m_views[3], expected, m1, m2, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
    QVERIFY(calibrator.undistort(m_views[3], out));
    QCOMPARE(cv::norm(out, expected, cv::NORM_INF), 0.0);

    // Changes both size and channel count, so maps kept from the larger frame would show up in
    // out.size() and mapSize().
    const cv::Mat small(240, 320, CV_8UC1, cv::Scalar(128));
    QVERIFY(calibrator.undistort(small, out));
    QCOMPARE(out.size(), small.size());
    QCOMPARE(calibrator.mapSize(), cv::Size(320, 240));
    cv::UMat umat;
    QVERIFY(calibrator.undistortUMat(small, umat));
    // The OpenCL-capable path repeats the edge instead of blacking it.
    QCOMPARE(umat.getMat(cv::ACCESS_READ).at<uchar>(0, 0), uchar(128));
    // An empty frame is refused even by a calibrated object.
    QVERIFY(!calibrator.undistort(cv::Mat(), out));
}

// The class is declared in a .cpp file, so moc's output has to be included after it.
VARNEX_TEST_MAIN(TestSymmetricCircleCalibrator)
#include "tst_symmetriccirclecalibrator.moc"
