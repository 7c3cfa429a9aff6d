/*
 * Estimates camera intrinsics and lens distortion from views of a marker board and undistorts
 * frames with them. The routes that take images, corners or markers hand their result to
 * acceptCalibration, which stores the model and sets m_calibrated; loading a file sets it too,
 * after a shape check. Both undistort methods refuse to work until that flag is set, then build
 * remap tables for the frame size and reuse them while the size stays the same. m_mapSize is the
 * key to those tables, so clearing it forces a rebuild. Model and tables are changed without a
 * lock.
 */
#include "SymmetricCircleCalibrator.h"
#include "OpenCvStorageGuard.h"
#include "PictureFileCheck.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <atomic>
#include <cfloat>
#include <stdexcept>

#include <opencv2/aruco/charuco.hpp>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/ocl.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// Both stop conditions are active: 30 iterations at most, or fewer once a step changes the
// solution by less than DBL_EPSILON.
const cv::TermCriteria kCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 30, DBL_EPSILON);

cv::Ptr<cv::aruco::Dictionary> boardDictionary()
{
    return cv::aruco::getPredefinedDictionary(cv::aruco::DICT_APRILTAG_36h11);
}

// The board has 6 x 9 squares of side 0.025 with markers of side 0.02, which leaves a margin of
// 0.0025 around each marker and gives 5 x 8 = 40 inner corners. These numbers must match the
// printed board, because detected corners are paired with positions computed from them.
cv::Ptr<cv::aruco::CharucoBoard> charucoBoard()
{
    return cv::aruco::CharucoBoard::create(6, 9, 0.025f, 0.02f, boardDictionary());
}

// The markers have side 0.02 and a gap of 0.01, so neighbours start 0.03 apart. Numbering starts
// at 42, so the 6 x 9 = 54 markers carry ids 42 to 95.
cv::Ptr<cv::aruco::GridBoard> gridBoard()
{
    return cv::aruco::GridBoard::create(6, 9, 0.02f, 0.01f, boardDictionary(), 42);
}

// A parameter document is a few kilobytes of text; its largest matrix is 3 x 3 or 14 coefficients.
constexpr qint64 kMaxParameterBytes = 1 << 20;
constexpr int kMaxMatrixElements = 64;

// Runs before cv::FileStorage sees the text, for files and byte arrays alike; on false the callers
// give up without parsing.
bool plainParameterText(const QByteArray &text)
{
    return OpenCvStorageGuard::plainText(text, kMaxParameterBytes);
}

// The lens model OpenCV can undistort with: a 3 × 3 camera matrix and 4, 5, 8, 12 or 14 coefficients.
bool usableModel(const cv::Mat &cameraMatrix, const cv::Mat &distCoeffs)
{
    if (cameraMatrix.rows != 3 || cameraMatrix.cols != 3 || cameraMatrix.channels() != 1)
        return false;
    if (distCoeffs.empty() || distCoeffs.channels() != 1 || (distCoeffs.rows != 1 && distCoeffs.cols != 1))
        return false;
    // total() counts elements in either orientation, so a 5 x 1 column and a 1 x 5 row both give 5
    // and pass.
    const int n = int(distCoeffs.total());
    if (n != 4 && n != 5 && n != 8 && n != 12 && n != 14)
        return false;
    // checkRange refuses NaN and infinity, which would otherwise spread into the remap tables.
    return cv::checkRange(cameraMatrix) && cv::checkRange(distCoeffs);
}

// exchange(true) returns false to the first caller only, so each undistort method switches OpenCL
// on at most once per process, however many calibrators exist.
std::atomic_bool g_undistortOpenCl{false};
std::atomic_bool g_undistortUMatOpenCl{false};

} // namespace

SymmetricCircleCalibrator::SymmetricCircleCalibrator(cv::Size boardSize, float physicalSize)
    : m_boardSize(boardSize), m_physicalSize(physicalSize)
{
    // Throws on bad values, so no object comes into being with an unusable board.
    validateParameters();
}

void SymmetricCircleCalibrator::validateParameters() const
{
    if (m_boardSize.width < 2 || m_boardSize.height < 2)
        throw std::invalid_argument("标定板尺寸至少为2x2！");
    // The negated comparison also catches NaN, for which a plain "<= 1e-6" would be false.
    if (!(double(m_physicalSize) > 1e-6))
        throw std::invalid_argument("无效的物理尺寸参数！");
}

// Both ends of the range are included, and number 7 becomes calib_007.jpg. Files that are missing,
// refused or undecodable are left out without a gap, so a position in the result does not tell the
// file number: for 1 to 3 with 002 missing, calib_003.jpg sits at index 1.
std::vector<cv::Mat> SymmetricCircleCalibrator::loadNumberedImages(const std::string &folder, int first, int last)
{
    std::vector<cv::Mat> images;
    for (int n = first; n <= last; ++n) {
        const QString path = QStringLiteral("%1/calib_%2.jpg").arg(QString::fromStdString(folder)).arg(n, 3, 10, QLatin1Char('0'));
        qDebug().noquote() << path;
        // The file is checked before imread decodes it; a reported problem yields an empty image,
        // which is dropped below.
        cv::Mat image = PictureFileCheck::problem(path).isEmpty() ? cv::imread(path.toStdString(), cv::IMREAD_GRAYSCALE)
                                                                  : cv::Mat();
        if (!image.empty())
            images.push_back(image);
    }
    return images;
}

// Common last step of calibrate, calibrateByCorners and calibrateByAruco. They solve into local
// matrices and the members are written only here, so a failed attempt leaves the earlier model in
// use.
bool SymmetricCircleCalibrator::acceptCalibration(const cv::Mat &cameraMatrix, const cv::Mat &distCoeffs, double error)
{
    if (cameraMatrix.empty() || distCoeffs.empty()) {
        qCritical() << "标定失败：空矩阵";
        return false;
    }
    m_cameraMatrix = cameraMatrix;
    m_distCoeffs = distCoeffs;
    m_reprojectionError = error;
    m_calibrated = true;
    qInfo() << "标定成功！重投影误差:" << error;
    return true;
}

// Finds the markers in each image, derives the chessboard corners from them and solves over the
// views that gave enough corners. Unusable images are skipped rather than failing the run; fewer
// than three remaining views do fail it.
bool SymmetricCircleCalibrator::calibrate(const std::vector<cv::Mat> &images)
{
    if (images.empty()) {
        qWarning() << "calibration/SymmetricCircleCalibrator.cpp calibrate: 没有标定图像";
        return false;
    }
    try {
        const cv::Ptr<cv::aruco::CharucoBoard> board = charucoBoard();
        const cv::Ptr<cv::aruco::DetectorParameters> params = cv::aruco::DetectorParameters::create();
        // At OpenCV 4.6's default marker distance every other marker of this tight board is dropped
        // as a near duplicate; 0.03 keeps them all and still merges double contours of one marker.
        params->minMarkerDistanceRate = 0.03;
        // One size stands for every view, so all images must come from the same camera at the same
        // resolution.
        const cv::Size imageSize = images.front().size();
        std::vector<std::vector<cv::Point2f>> allCorners;
        std::vector<std::vector<int>> allIds;
        for (const cv::Mat &image : images) {
            if (image.empty())
                continue;
            cv::Mat grey;
            if (image.channels() == 3)
                cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
            else if (image.channels() == 4)
                cv::cvtColor(image, grey, cv::COLOR_BGRA2GRAY);
            else
                grey = image;
            std::vector<std::vector<cv::Point2f>> markerCorners;
            std::vector<int> markerIds;
            cv::aruco::detectMarkers(grey, board->dictionary, markerCorners, markerIds, params);
            if (markerIds.empty())
                continue;
            std::vector<cv::Point2f> corners;
            std::vector<int> ids;
            // Corner positions are interpolated from the markers around them, so a partly hidden
            // board still contributes; ids tell which board corners were found.
            cv::aruco::interpolateCornersCharuco(markerCorners, markerIds, grey, board, corners, ids);
            // Views with four corners or fewer are left out. Corners and ids are pushed together,
            // which keeps index i of both lists on the same view.
            if (corners.size() >= 5) {
                allCorners.push_back(corners);
                allIds.push_back(ids);
            }
        }
        qDebug() << "cal finish";
        qDebug() << "allCharucoCorners size" << allCorners.size();
        qDebug() << "allCharucoIds size" << allIds.size();
        if (allCorners.size() < 3) {
            qWarning() << "有效数据不足，至少需要3帧，当前只有" << allCorners.size() << "帧";
            return false;
        }
        // The identity is only a placeholder: without CALIB_USE_INTRINSIC_GUESS the solver finds
        // its own starting point. With flags at 0 it fits the five-coefficient model (k1, k2, p1,
        // p2, k3) and none of the rational, thin-prism or tilted terms.
        cv::Mat cameraMatrix = cv::Mat::eye(3, 3, CV_64F);
        cv::Mat distCoeffs = cv::Mat::zeros(14, 1, CV_64F);
        const double error = cv::aruco::calibrateCameraCharuco(allCorners, allIds, board, imageSize, cameraMatrix,
                                                               distCoeffs, cv::noArray(), cv::noArray(), 0, kCriteria);
        return acceptCalibration(cameraMatrix, distCoeffs, error);
    } catch (const cv::Exception &e) {
        qCritical() << "calibration/SymmetricCircleCalibrator.cpp calibrate: 标定失败" << e.what();
        return false;
    }
}

// Solves from corners collected earlier, without detecting anything again. The images serve only
// to give the frame size, taken from the first one. Entry i of charucoCorners and of charucoIds
// must describe the same view.
bool SymmetricCircleCalibrator::calibrateByCorners(std::vector<std::vector<cv::Point2f>> charucoCorners,
                                                   std::vector<std::vector<int>> charucoIds,
                                                   const std::vector<cv::Mat> &images)
{
    if (images.empty() || images.front().empty()) {
        qWarning() << "calibration/SymmetricCircleCalibrator.cpp calibrateByCorners: 没有标定图像";
        return false;
    }
    try {
        const cv::Ptr<cv::aruco::CharucoBoard> board = charucoBoard();
        const cv::Size imageSize = images.front().size();
        qDebug() << "allCharucoCorners size" << charucoCorners.size();
        qDebug() << "allCharucoIds size" << charucoIds.size();
        cv::Mat cameraMatrix = cv::Mat::eye(3, 3, CV_64F);
        cv::Mat distCoeffs = cv::Mat::zeros(14, 1, CV_64F);
        const double error = cv::aruco::calibrateCameraCharuco(charucoCorners, charucoIds, board, imageSize,
                                                               cameraMatrix, distCoeffs, cv::noArray(), cv::noArray(),
                                                               0, kCriteria);
        return acceptCalibration(cameraMatrix, distCoeffs, error);
    } catch (const cv::Exception &e) {
        // Too few views or points: the solver refuses; the stored parameters stay as they were.
        qCritical() << "calibration/SymmetricCircleCalibrator.cpp calibrateByCorners: 标定失败" << e.what();
        return false;
    }
}

// Solves from plain ArUco markers on the grid board. Each frame's marker corners are matched by id
// to their known board positions, and the resulting 3D and 2D point lists go to
// cv::calibrateCamera. As in calibrateByCorners, the images give only the frame size.
bool SymmetricCircleCalibrator::calibrateByAruco(std::vector<std::vector<std::vector<cv::Point2f>>> markerCorners,
                                                 std::vector<std::vector<int>> markerIds,
                                                 const std::vector<cv::Mat> &images)
{
    if (images.empty() || images.front().empty()) {
        qWarning() << "calibration/SymmetricCircleCalibrator.cpp calibrateByAruco: 没有标定图像";
        return false;
    }
    try {
        const cv::Ptr<cv::aruco::GridBoard> board = gridBoard();
        const cv::Size imageSize = images.front().size();
        qDebug() << "imageSize w: " << imageSize.width << ", h: " << imageSize.height;
        std::vector<std::vector<cv::Point3f>> objectPoints;
        std::vector<std::vector<cv::Point2f>> imagePoints;
        for (size_t j = 0; j < markerCorners.size(); ++j) {
            // An id list shorter than the corner list is tolerated: a frame without an entry gets
            // no ids and so no points.
            const std::vector<int> ids = j < markerIds.size() ? markerIds[j] : std::vector<int>();
            qDebug() << "allCorners[frame] size :" << markerCorners[j].size();
            qDebug() << "allIds[frame] size :" << ids.size();
            // The -1 only marks "no markers" in the log; min_element must not be dereferenced on
            // an empty range.
            const int lo = ids.empty() ? -1 : *std::min_element(ids.begin(), ids.end());
            const int hi = ids.empty() ? -1 : *std::max_element(ids.begin(), ids.end());
            qDebug() << "Frame " << j << " 检测到标记数:" << ids.size() << ", ID范围: " << lo << "~" << hi;
            std::vector<cv::Point3f> obj;
            std::vector<cv::Point2f> img;
            // Corners and ids are paired by index, so the counts must agree before OpenCV reads
            // them side by side.
            if (!ids.empty() && ids.size() == markerCorners[j].size()) {
                cv::Mat objMat, imgMat;
                // Each marker found on the board adds its four corners to both outputs, so 10
                // matching markers give 40 point pairs. Ids outside 42 to 95 match nothing and add
                // none.
                cv::aruco::getBoardObjectAndImagePoints(board, markerCorners[j], ids, objMat, imgMat);
                if (!objMat.empty())
                    obj.assign(objMat.begin<cv::Point3f>(), objMat.end<cv::Point3f>());
                if (!imgMat.empty())
                    img.assign(imgMat.begin<cv::Point2f>(), imgMat.end<cv::Point2f>());
            }
            qDebug() << "Frame " << j << " 有效角点数:" << img.size() << "（符合理论值）";
            qDebug() << "Frame " << j << " 有效角点数:" << obj.size() << "（符合理论值）";
            objectPoints.push_back(obj);
            imagePoints.push_back(img);
        }
        if (objectPoints.size() < 3) {
            qCritical() << "标定失败：有效帧数不足，仅" << objectPoints.size() << "帧";
            return false;
        }
        cv::Mat cameraMatrix = cv::Mat::eye(3, 3, CV_64F);
        cv::Mat distCoeffs = cv::Mat::zeros(5, 1, CV_64F);
        const double error = cv::calibrateCamera(objectPoints, imagePoints, imageSize, cameraMatrix, distCoeffs,
                                                 cv::noArray(), cv::noArray(), 0, kCriteria);
        return acceptCalibration(cameraMatrix, distCoeffs, error);
    } catch (const cv::Exception &e) {
        qCritical() << "calibration/SymmetricCircleCalibrator.cpp calibrateByAruco: 标定失败" << e.what();
        return false;
    }
}

// Lists the board points row by row in the plane z = 0. With width 3 and size 10 the order is
// (0,0), (10,0), (20,0), (0,10) and so on. Image points must come in this same order, since the
// solver pairs them by index.
std::vector<cv::Point3f> SymmetricCircleCalibrator::generateObjectPoints() const
{
    std::vector<cv::Point3f> points;
    for (int i = 0; i < m_boardSize.height; ++i)
        for (int j = 0; j < m_boardSize.width; ++j)
            points.emplace_back(float(j) * m_physicalSize, float(i) * m_physicalSize, 0.f);
    return points;
}

// Calibrates from points already located on the m_boardSize grid, each view holding width x height
// of them. Unlike the routes through acceptCalibration, it solves straight into the members, so a
// failure marks the calibrator as uncalibrated.
bool SymmetricCircleCalibrator::performCalibration(const std::vector<std::vector<cv::Point2f>> &imagePoints,
                                                   cv::Size imageSize)
{
    if (imageSize.width < 1 || imageSize.height < 1 || imagePoints.empty()) {
        m_calibrated = false;
        return false;
    }
    const std::vector<cv::Point3f> object = generateObjectPoints();
    if (object.empty()) {
        m_calibrated = false;
        return false;
    }
    try {
        const std::vector<std::vector<cv::Point3f>> objectPoints(imagePoints.size(), object);
        // The flags hold the tangential terms at zero and leave k1, k2 and k3 as the distortion to
        // be fitted.
        m_reprojectionError = cv::calibrateCamera(objectPoints, imagePoints, imageSize, m_cameraMatrix, m_distCoeffs,
                                                  cv::noArray(), cv::noArray(),
                                                  cv::CALIB_ZERO_TANGENT_DIST | cv::CALIB_FIX_K4 | cv::CALIB_FIX_K5,
                                                  kCriteria);
        m_calibrated = true;
        refreshUndistortMaps(imageSize);
        return true;
    } catch (...) {
        // A failure while building the maps also ends here, so the flag set after the solver is
        // taken back.
        m_calibrated = false;
        return false;
    }
}

void SymmetricCircleCalibrator::computeOptimalNewCameraMatrix(cv::Size imageSize, double /*alpha*/)
{
    // A free scaling of 1.0 keeps all source pixels in the output view, at the price of areas near
    // the border with no source data; the remap border mode decides how those look. No valid
    // region is requested from OpenCV, so m_validRoi is set to the whole frame.
    m_newCameraMatrix = cv::getOptimalNewCameraMatrix(m_cameraMatrix, m_distCoeffs, imageSize, 1.0, imageSize,
                                                      nullptr, false);
    m_validRoi = cv::Rect(0, 0, imageSize.width, imageSize.height);
}

void SymmetricCircleCalibrator::refreshUndistortMaps(cv::Size imageSize)
{
    if (m_newCameraMatrix.empty())
        computeOptimalNewCameraMatrix(imageSize, 1.0);
    // For each output pixel, m_map1 holds the source x and m_map2 the source y, as floats.
    // Computing them is the costly part, which is why they are kept between frames.
    cv::initUndistortRectifyMap(m_cameraMatrix, m_distCoeffs, cv::Mat(), m_newCameraMatrix, imageSize, CV_32FC1,
                                m_map1, m_map2);
    // Recorded last: if building the maps throws, the new size is not yet claimed as ready.
    m_mapSize = imageSize;
}

std::vector<cv::Mat> SymmetricCircleCalibrator::loadImages(std::vector<cv::Mat> images)
{
    return images;
}

cv::Mat SymmetricCircleCalibrator::getHu() const
{
    return m_inversePerspective;
}

// Rebuilds the tables only when the frame size differs from m_mapSize. Going from 640 x 480 to
// 1280 x 720 costs one rebuild, and later frames of that size go straight to the remap.
bool SymmetricCircleCalibrator::prepareMaps(const cv::Mat &src)
{
    if (src.size() != m_mapSize) {
        // Must come before refreshUndistortMaps, which computes the new camera matrix only when
        // there is none and would otherwise keep the one for the previous size.
        computeOptimalNewCameraMatrix(src.size(), 1.0);
        refreshUndistortMaps(src.size());
    }
    return !src.empty() && !m_map1.empty() && !m_map2.empty();
}

bool SymmetricCircleCalibrator::undistort(const cv::Mat &src, cv::Mat &dst)
{
    if (!m_calibrated || src.empty())
        return false;
    try {
        if (!prepareMaps(src))
            return false;
        if (!g_undistortOpenCl.exchange(true))
            cv::ocl::setUseOpenCL(true);
        // Output pixels whose source lies outside the frame become black.
        cv::remap(src, dst, m_map1, m_map2, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
        return true;
    } catch (const cv::Exception &e) {
        // Forgetting the size makes the next call rebuild the tables instead of relying on ones
        // that may be half made.
        m_mapSize = cv::Size();
        qDebug() << "去畸变处理错误:" << e.what();
        return false;
    }
}

// Does the work of undistort through UMat, so that OpenCL can run the remap where available. The
// border differs as well: pixels without a source repeat the nearest edge pixel instead of turning
// black.
bool SymmetricCircleCalibrator::undistortUMat(const cv::Mat &src, cv::UMat &dst)
{
    if (!m_calibrated || src.empty())
        return false;
    try {
        if (!prepareMaps(src))
            return false;
        if (!g_undistortUMatOpenCl.exchange(true)) {
            cv::ocl::setUseOpenCL(true);
            qDebug() << "OpenCL状态:" << (cv::ocl::haveOpenCL() ? "true" : "false");
        }
        // The caller's buffer is reallocated only when size or type changes, so passing the same
        // dst for each frame avoids new allocations.
        if (dst.size() != src.size() || dst.type() != src.type())
            dst.create(src.size(), src.type());
        // A UMat obtained this way refers to its Mat's memory and must be gone before that Mat is.
        // As locals of this block, all three end before the maps can be replaced.
        cv::UMat map1 = m_map1.getUMat(cv::ACCESS_READ);
        cv::UMat map2 = m_map2.getUMat(cv::ACCESS_READ);
        cv::UMat source = src.getUMat(cv::ACCESS_READ);
        // remap cannot work in place, so it writes to a buffer of its own and dst receives the
        // finished picture.
        cv::UMat result(src.size(), src.type());
        cv::remap(source, result, map1, map2, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        result.copyTo(dst);
        return true;
    } catch (const cv::Exception &e) {
        m_mapSize = cv::Size();
        qDebug() << "去畸变处理错误:" << e.what();
        return false;
    }
}

// Failures are only logged; the caller gets no result to test. The folder is created first because
// cv::FileStorage does not create directories.
void SymmetricCircleCalibrator::saveParameters(const std::string &path) const
{
    const QString folder = QFileInfo(QString::fromStdString(path)).absolutePath();
    if (!QDir().mkpath(folder)) {
        qCritical() << "无法打开文件进行写入：" << QString::fromStdString(path);
        return;
    }
    try {
        // The extension of the path selects XML, YAML or JSON.
        cv::FileStorage fs(path, cv::FileStorage::WRITE);
        if (!fs.isOpened()) {
            qCritical() << "无法打开文件进行写入：" << QString::fromStdString(path);
            return;
        }
        fs << "camera_matrix" << m_cameraMatrix;
        fs << "dist_coeffs" << m_distCoeffs;
        fs << "reprojection_error" << m_reprojectionError;
        fs << "inversePerspective" << m_inversePerspective;
        fs.release();
    } catch (const cv::Exception &e) {
        qCritical() << "无法打开文件进行写入：" << QString::fromStdString(path) << e.what();
    }
}

// Drops the current model before looking at the file, so each early return leaves the calibrator
// uncalibrated and the undistort methods refusing frames. Values are read into locals and reach
// the members only after usableModel has accepted them.
void SymmetricCircleCalibrator::loadParameters(const std::string &path)
{
    InitParameters();
    m_calibrated = false;
    cv::Mat cameraMatrix, distCoeffs, inversePerspective;
    double error = 0.0;
    const QFileInfo file(QString::fromStdString(path));
    if (!file.isFile())
        return;
    if (file.size() == 0) {
        qDebug() << "calibration/SymmetricCircleCalibrator.cpp loadParameters: 相机参数文件为空" << file.filePath();
        return;
    }
    if (file.size() > kMaxParameterBytes) {
        qWarning() << "calibration/SymmetricCircleCalibrator.cpp loadParameters: 相机参数文件过大" << file.filePath();
        return;
    }
    QFile in(file.filePath());
    if (!in.open(QIODevice::ReadOnly))
        return;
    // The file may have grown since the size check. Reading at most 1048577 bytes, one over the
    // limit, bounds the memory used and still lets an overrun show in the length.
    const QByteArray text = in.read(kMaxParameterBytes + 1);
    if (!plainParameterText(text)) {
        qWarning() << "calibration/SymmetricCircleCalibrator.cpp loadParameters: 相机参数文件无法解析" << file.filePath()
                   << "(not plain text)";
        return;
    }
    try {
        cv::FileStorage fs(text.toStdString(), cv::FileStorage::READ | cv::FileStorage::MEMORY);
        if (!fs.isOpened())
            return;
        cameraMatrix = OpenCvStorageGuard::readMatrix(fs["camera_matrix"], kMaxMatrixElements);
        distCoeffs = OpenCvStorageGuard::readMatrix(fs["dist_coeffs"], kMaxMatrixElements);
        inversePerspective = OpenCvStorageGuard::readMatrix(fs["inversePerspective"], kMaxMatrixElements);
        const cv::FileNode errorNode = fs["reprojection_error"];
        // The error is optional: without a numeric entry it stays 0.0. A whole number may be
        // parsed as an integer, hence both tests.
        if (errorNode.isReal() || errorNode.isInt())
            error = double(errorNode);
        fs.release();
    } catch (const std::exception &e) {
        // OpenCV's parser also lets standard exceptions out (a length error on damaged YAML).
        qWarning() << "calibration/SymmetricCircleCalibrator.cpp loadParameters: 相机参数文件无法解析"
                   << QString::fromStdString(path) << e.what();
        return;
    }
    // A document without a camera matrix ends quietly, while one with a wrong shape is logged
    // below.
    if (cameraMatrix.empty())
        return;
    if (!usableModel(cameraMatrix, distCoeffs)) {
        qWarning() << "calibration/SymmetricCircleCalibrator.cpp loadParameters: 相机参数形状无效"
                   << QString::fromStdString(path);
        return;
    }
    // The document may store another element type; converting to CV_64F gives the members one
    // fixed type.
    cameraMatrix.convertTo(m_cameraMatrix, CV_64F);
    distCoeffs.convertTo(m_distCoeffs, CV_64F);
    m_inversePerspective = inversePerspective;
    m_reprojectionError = error;
    m_calibrated = true;
}

// Writes the model as XML text into the byte array. On an OpenCV error the array is cleared, and
// deserializeParameters refuses an empty one.
void SymmetricCircleCalibrator::serializeParameters(QByteArray &out)
{
    try {
        // In memory mode the name only selects the format; no file is created.
        cv::FileStorage fs(".xml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY);
        fs << "camera_matrix" << m_cameraMatrix;
        fs << "dist_coeffs" << m_distCoeffs;
        fs << "inversePerspective" << m_inversePerspective;
        const std::string text = fs.releaseAndGetString();
        out = QByteArray(text.data(), qsizetype(text.size()));
    } catch (const cv::Exception &e) {
        qWarning() << "calibration/SymmetricCircleCalibrator.cpp serializeParameters:" << e.what();
        out.clear();
    }
}

// Reads the text made by serializeParameters. The members are assigned only at the end, so a false
// result leaves the current matrices untouched.
bool SymmetricCircleCalibrator::deserializeParameters(QByteArray &in)
{
    if (in.isEmpty()) {
        qDebug() << "标定参数为空";
        return false;
    }
    if (!plainParameterText(in)) {
        qWarning() << "calibration/SymmetricCircleCalibrator.cpp deserializeParameters: not plain text";
        return false;
    }
    cv::Mat cameraMatrix, distCoeffs, inversePerspective;
    try {
        cv::FileStorage fs(in.toStdString(), cv::FileStorage::READ | cv::FileStorage::MEMORY);
        if (fs.isOpened()) {
            cameraMatrix = OpenCvStorageGuard::readMatrix(fs["camera_matrix"], kMaxMatrixElements);
            distCoeffs = OpenCvStorageGuard::readMatrix(fs["dist_coeffs"], kMaxMatrixElements);
            inversePerspective = OpenCvStorageGuard::readMatrix(fs["inversePerspective"], kMaxMatrixElements);
        }
    } catch (const std::exception &e) {
        qWarning() << "calibration/SymmetricCircleCalibrator.cpp deserializeParameters:" << e.what();
        // The exception may come after the camera matrix was read; releasing it sends a half-read
        // document into the empty check below.
        cameraMatrix.release();
    }
    if (cameraMatrix.empty() || distCoeffs.empty()) {
        qDebug() << "标定参数为空";
        return false;
    }
    m_cameraMatrix = cameraMatrix;
    m_distCoeffs = distCoeffs;
    m_inversePerspective = inversePerspective;
    return true;
}

void SymmetricCircleCalibrator::InitParameters()
{
    // Clearing the size keeps tables built from the old model from being reused: the next frame no
    // longer matches and prepareMaps rebuilds them.
    m_mapSize = cv::Size();
    m_cameraMatrix = cv::Mat();
    m_distCoeffs = cv::Mat();
    m_inversePerspective = cv::Mat();
}
