/*
 * Finds the ChArUco board in a camera frame and turns its corners into 25 levelled points for the
 * work-area calibration. correctWorkArea drives the sequence: detectCorners equalises the frame,
 * detects markers and interpolates the chessboard corners, workAreaPoints orders and checks them
 * and rotates them level, and the engine receives the result. Each stage can end the run with its
 * own outcome, and what was detected up to then stays in the returned object, except after an
 * OpenCV exception in detection. The board description is the only state kept between calls.
 */
#include "CharucoCornerDetector.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <map>

#include <opencv2/aruco/charuco.hpp>
#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include "gridcorrection/NinePointsCorrection.h"

namespace {

const char *const kSource = "camerawizard/CharucoCornerDetector.cpp";
constexpr int kRefineWindow = 9;

// The board has 6 by 9 squares and therefore 5 by 8 inner corners, 40 at most. The static is built
// on first use, which C++ makes thread-safe, and later calls share it. Sizes are 0.025 per square
// and 0.02 per marker; only their ratio matters for finding corners in the image.
const cv::Ptr<cv::aruco::CharucoBoard> &calibrationBoard()
{
    static const cv::Ptr<cv::aruco::CharucoBoard> board = cv::aruco::CharucoBoard::create(
        6, 9, 0.025f, 0.02f, cv::aruco::getPredefinedDictionary(cv::aruco::DICT_APRILTAG_36h11));
    return board;
}

cv::Ptr<cv::aruco::DetectorParameters> markerParameters()
{
    cv::Ptr<cv::aruco::DetectorParameters> p = cv::aruco::DetectorParameters::create();
    // A finer step than the library default of 10 tries more threshold windows: from 3 to 23 that
    // makes 3, 7, 11, 15, 19 and 23 instead of 3, 13 and 23. It costs time but finds markers under
    // uneven light.
    p->adaptiveThreshWinSizeStep = 4;
    p->polygonalApproxAccuracyRate = 0.05;
    p->minMarkerDistanceRate = 0.02;
    // Sub-pixel refinement (window 9, 50 iterations) runs in refineMarkerCorners.
    p->cornerRefinementMethod = cv::aruco::CORNER_REFINE_NONE;
    p->aprilTagQuadDecimate = 2.0f;
    p->aprilTagQuadSigma = 0.5f;
    return p;
}

// Compares image positions and ignores the ids. Image y grows downwards, so ascending order runs
// from the top of the picture to the bottom.
bool byY(const CharucoCornerDetector::IdPoint &a, const CharucoCornerDetector::IdPoint &b)
{
    return a.second.y < b.second.y;
}

bool byX(const CharucoCornerDetector::IdPoint &a, const CharucoCornerDetector::IdPoint &b)
{
    return a.second.x < b.second.x;
}

// Largest distance of the row-major corners from the best homography of the ideal board grid.
double boardFit(const std::vector<cv::Point2f> &rowMajor, int width)
{
    // Ideal positions in units of one square: with a width of 5, index 7 becomes (2, 1). The unit
    // is free, because the homography absorbs scale, rotation and perspective.
    std::vector<cv::Point2f> grid;
    grid.reserve(rowMajor.size());
    for (size_t i = 0; i < rowMajor.size(); ++i)
        grid.emplace_back(float(int(i) % width), float(int(i) / width));
    // Method 0 is a least-squares fit over all points without outlier rejection, so a misplaced
    // corner shows up as a large residual instead of being dropped.
    const cv::Mat H = cv::findHomography(grid, rowMajor, 0);
    if (H.empty())
        return std::numeric_limits<double>::infinity();
    std::vector<cv::Point2f> mapped;
    cv::perspectiveTransform(grid, mapped, H);
    double worst = 0;
    for (size_t i = 0; i < mapped.size(); ++i)
        worst = std::max(worst, double(cv::norm(mapped[i] - rowMajor[i])));
    return worst;
}

// Sub-pixel refinement of each marker's corners with a window of 0.3 marker modules, at most
// kRefineWindow: a fixed 9 px window reaches the neighbouring chessboard corner on small squares
// and drags the marker corners (and every ChArUco corner interpolated from them) by several pixels.
void refineMarkerCorners(const cv::Mat &grey, std::vector<std::vector<cv::Point2f>> &markers)
{
    const int modules = 6 + 2; // AprilTag 36h11 bits and one border bit each side
    for (auto &quad : markers) {
        const double side = cv::arcLength(quad, true) / 4.0;
        // Example: a side of 80 pixels gives 0.3 * 80 / 8 = 3, a side of 20 gives 0.75 and rounds
        // to 1, and a side of 400 gives 15 and is capped at 9. cornerSubPix takes half the window
        // size, so 3 means a search area of 7 by 7 pixels. The corners are updated in place.
        const int window = std::clamp(cvRound(0.3 * side / modules), 1, kRefineWindow);
        cv::cornerSubPix(grey, quad, cv::Size(window, window), cv::Size(-1, -1),
                         cv::TermCriteria(cv::TermCriteria::MAX_ITER | cv::TermCriteria::EPS, 50, 0.1));
    }
}
} // namespace

// Returns an equalised 8-bit grey image. A single-channel input is shared rather than copied at
// first, but CLAHE writes to a separate matrix, so the caller's pixels stay unchanged. Contrast is
// equalised per tile of an 8 by 8 grid, which evens out shadows across the board.
cv::Mat CharucoCornerDetector::prepare(const cv::Mat &image)
{
    cv::Mat grey;
    if (image.channels() == 3)
        cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    else if (image.channels() == 4)
        cv::cvtColor(image, grey, cv::COLOR_BGRA2GRAY);
    else
        grey = image;
    if (grey.depth() != CV_8U) {
        cv::Mat eight;
        grey.convertTo(eight, CV_8U);
        grey = eight;
    }
    cv::Mat equalised;
    cv::createCLAHE(2.0, cv::Size(8, 8))->apply(grey, equalised);
    return equalised;
}

bool CharucoCornerDetector::detectCorners(const cv::Mat &image, CharucoDetection &out)
{
    // Clears results of an earlier call, so an empty image leaves empty lists and not stale
    // corners.
    out = CharucoDetection();
    if (image.empty())
        return false;
    const cv::Mat clahe = prepare(image);
    const cv::Ptr<cv::aruco::CharucoBoard> &board = calibrationBoard();
    cv::aruco::detectMarkers(clahe, board->dictionary, out.markerCorners, out.markerIds, markerParameters());
    // If the tuned parameters find no marker at all, a second pass uses the library defaults.
    // Markers from that pass go to the interpolation without refineMarkerCorners.
    if (out.markerIds.empty())
        cv::aruco::detectMarkers(clahe, board->dictionary, out.markerCorners, out.markerIds);
    else
        refineMarkerCorners(clahe, out.markerCorners);
    // The final 2 keeps a chessboard corner only if both markers next to it were found, so a
    // covered marker costs its neighbouring corners. Without camera matrix and distortion, the
    // corners are interpolated through local homographies.
    if (!out.markerIds.empty())
        cv::aruco::interpolateCornersCharuco(out.markerCorners, out.markerIds, clahe, board, out.charucoCorners,
                                             out.charucoIds, cv::noArray(), cv::noArray(), 2);
    qDebug() << "识别到的角点个数：" << out.charucoIds.size();
    // False does not mean empty: a partly seen board leaves its markers and corners in out, and
    // the caller can still show them.
    return int(out.charucoIds.size()) >= kCornerCount;
}

// Splits the height into rowCount equal bands. Three rows at y 0, 30 and 60 give h = 20 and raw
// indices 0, 1 and 3; the clamp puts the last one into row 2. Bands without points stay as empty
// rows, so the result has rowCount entries unless the input is empty or rowCount is not positive.
std::vector<std::vector<CharucoCornerDetector::IdPoint>>
CharucoCornerDetector::regroupRows(std::vector<IdPoint> pairs, int rowCount)
{
    std::vector<std::vector<IdPoint>> rows;
    if (pairs.empty() || rowCount <= 0)
        return rows;
    std::sort(pairs.begin(), pairs.end(), byY);
    const float yMin = pairs.front().second.y;
    const float yMax = pairs.back().second.y;
    const float h = (yMax - yMin) / float(rowCount);
    rows.resize(size_t(rowCount));
    for (const IdPoint &p : pairs) {
        // All points on one line (h = 0) belong to the first row.
        int index = h > 0 ? int((p.second.y - yMin) / h) : 0;
        index = std::clamp(index, 0, rowCount - 1);
        rows[size_t(index)].push_back(p);
    }
    for (auto &row : rows)
        std::sort(row.begin(), row.end(), byX);
    return rows;
}

// Sorts corners into rows from top to bottom and left to right, then numbers them from 0 by
// position; the detector's own ids are dropped. With empty or unequal input the lists are passed
// on unchanged and rowSizes stays empty, which lets the caller recognise the case.
void CharucoCornerDetector::reorderCharucoCorners(const std::vector<cv::Point2f> &corners,
                                                  const std::vector<int> &ids, std::vector<cv::Point2f> &outCorners,
                                                  std::vector<int> &outIds, int gridWidth, int gridHeight,
                                                  std::vector<int> *rowSizes)
{
    if (rowSizes)
        rowSizes->clear();
    if (corners.empty() || corners.size() != ids.size()) {
        qDebug() << "角点和ID数量不匹配或为空";
        outCorners = corners;
        outIds = ids;
        return;
    }
    std::vector<IdPoint> pairs;
    pairs.reserve(corners.size());
    for (size_t i = 0; i < corners.size(); ++i)
        pairs.emplace_back(ids[i], corners[i]);
    std::sort(pairs.begin(), pairs.end(), byY);

    std::vector<float> gaps;
    for (size_t i = 0; i + 1 < pairs.size(); ++i)
        gaps.push_back(std::fabs(pairs[i + 1].second.y - pairs[i].second.y));
    std::sort(gaps.begin(), gaps.end());
    // The median gap between neighbours in y order sets the row break. For y values 10, 10, 10,
    // 50, 50, 50 the sorted gaps are 0, 0, 0, 0, 40, so the threshold is 0 and each point opens a
    // row. Six rows do not match a height of 2, and regroupRows then makes the split into 10s and
    // 50s.
    const float threshold = gaps.empty() ? 0.0f : 0.7f * gaps[gaps.size() / 2];

    std::vector<std::vector<IdPoint>> rows;
    std::vector<IdPoint> row{pairs.front()};
    for (size_t i = 1; i < pairs.size(); ++i) {
        if (std::fabs(pairs[i].second.y - row.back().second.y) >= threshold) {
            std::sort(row.begin(), row.end(), byX);
            rows.push_back(row);
            row.clear();
        }
        row.push_back(pairs[i]);
    }
    // The loop stores a row only when the next one begins, so the last row has to be closed here.
    std::sort(row.begin(), row.end(), byX);
    rows.push_back(row);

    if (int(rows.size()) != gridHeight) {
        qDebug() << "警告：检测到的行数(" << rows.size() << ")与期望的网格高度(" << gridHeight << ")不匹配";
        rows = regroupRows(pairs, gridHeight);
    }
    // A wrong row width is only logged; rejecting the board is left to the caller, which reads
    // rowSizes.
    for (size_t r = 0; r < rows.size(); ++r)
        if (int(rows[r].size()) != gridWidth)
            qDebug() << "警告：第" << r << "行的点数(" << rows[r].size() << ")与期望的网格宽度(" << gridWidth
                     << ")不匹配";

    outCorners.clear();
    outIds.clear();
    for (const auto &r : rows) {
        if (rowSizes)
            rowSizes->push_back(int(r.size()));
        for (const IdPoint &p : r) {
            outIds.push_back(int(outCorners.size()));
            outCorners.push_back(p.second);
        }
    }
    qDebug() << "ChArUco角点重新排序完成:";
    qDebug() << "  原始点数:" << corners.size();
    qDebug() << "  排序后点数:" << outCorners.size();
    qDebug() << "  检测到行数:" << rows.size();
    qDebug() << "  期望网格: " << gridWidth << "x" << gridHeight;
}

// Measures the tilt of the top row from its leftmost to its rightmost corner. theta is the
// unsigned angle in degrees, angle the signed rotation that levels the row. Fewer than two points
// or a nearly zero length return false with both at 0.
bool CharucoCornerDetector::levellingAngle(const std::vector<cv::Point2f> &rowMajor, double &theta, double &angle)
{
    theta = 0;
    angle = 0;
    std::vector<cv::Point2f> top(rowMajor.begin(), rowMajor.begin() + std::min<size_t>(rowMajor.size(), kGridWidth));
    std::sort(top.begin(), top.end(), [](const cv::Point2f &a, const cv::Point2f &b) { return a.x < b.x; });
    if (top.size() < 2)
        return false;
    const cv::Point2f d = top.back() - top.front();
    qDebug() << "上边缘方向向量: (" << d.x << ", " << d.y << ")";
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= 1e-5f)
        return false;
    // Rounding can push the quotient slightly past 1, where acos would return NaN; the clamp
    // prevents that.
    const double cosine = std::clamp(1000.0 * d.x / (1000.0 * length), -1.0, 1.0);
    theta = std::acos(cosine) * 180.0 / M_PI;
    const double sign = -1000.0 * d.y;
    // With y pointing down, d = (100, 10) means the right end hangs lower: theta is about 5.7 and
    // angle +5.7, which getRotationMatrix2D treats as counter-clockwise and so lifts that end. For
    // d = (100, -10) the angle is -5.7.
    angle = sign > 0 ? -theta : theta;
    qDebug() << "与水平线的夹角: " << theta << "度";
    qDebug() << "叉积符号: " << (sign > 0 ? "正" : "负");
    qDebug() << "旋转角度: " << angle << "度";
    return true;
}

// On failure ok is not set, but the corners gathered so far are still returned and correctWorkArea
// passes them on.
CharucoWorkAreaPoints CharucoCornerDetector::workAreaPoints(const CharucoDetection &detection)
{
    CharucoWorkAreaPoints result;
    std::vector<int> ids;
    reorderCharucoCorners(detection.charucoCorners, detection.charucoIds, result.corners, ids, kGridWidth,
                          kGridHeight, &result.rowSizes);
    // Only a whole, consistent board gives a trustworthy plate scale.
    const bool whole = int(result.rowSizes.size()) == kGridHeight
        && std::all_of(result.rowSizes.begin(), result.rowSizes.end(), [](int n) { return n == kGridWidth; });
    if (!whole) {
        qWarning() << kSource << "workAreaPoints" << "标定板角点不完整，行数" << result.rowSizes.size();
        return result;
    }
    result.worstFit = boardFit(result.corners, kGridWidth);
    // Written as a negated comparison so that NaN is rejected too; infinity from a failed
    // homography fails it as well.
    if (!(result.worstFit <= kMaxBoardFit)) {
        qWarning() << kSource << "workAreaPoints" << "角点与标定板网格偏差过大:" << result.worstFit << "像素";
        return result;
    }
    qDebug() << "重新排序后，ID0对应的坐标: (" << result.corners[0].x << ", " << result.corners[0].y << ")";

    double theta = 0, angle = 0;
    const bool usable = levellingAngle(result.corners, theta, angle);
    result.theta = theta;
    // Tilts up to 0.1 degrees are left alone. theta is reported either way, while angle is set
    // only when a rotation is applied.
    if (usable && theta > 0.1) {
        float sx = 0, sy = 0;
        for (const cv::Point2f &p : result.corners) {
            sx += p.x;
            sy += p.y;
        }
        // Turning about the mean of the corners keeps the middle of the board in place, so
        // levelling does not shift the pattern as a whole.
        const cv::Point2f centre(sx / float(result.corners.size()), sy / float(result.corners.size()));
        qDebug() << "标定板中心点: (" << centre.x << ", " << centre.y << ")";
        result.rotation = cv::getRotationMatrix2D(centre, angle, 1.0);
        result.angle = angle;
        qDebug() << "已计算修正矩阵，围绕标定板中心旋转 " << angle << " 度";
    } else {
        qDebug() << "旋转角度无效或过小，不进行修正";
        // An identity matrix of the same shape and type lets the transform below run the same way
        // in both cases.
        result.rotation = cv::Mat::eye(2, 3, CV_64F);
    }
    std::vector<cv::Point2f> levelled;
    cv::transform(result.corners, levelled, result.rotation);
    qDebug() << "已应用修正矩阵到" << levelled.size() << "个角点";

    result.points.reserve(25);
    // Takes the first 25 corners in row order, counted from the top left. The indexing relies on
    // the whole-board check above and on a grid of at least 25 corners.
    for (int id = 0; id < 25; ++id)
        result.points.append(QPointF(levelled[size_t(id)].x, levelled[size_t(id)].y));
    qDebug() << "使用修正后的角点构建的25个点坐标：";
    for (int i = 0; i < result.points.size(); ++i)
        qDebug() << "点" << i << ": (" << result.points[i].x() << ", " << result.points[i].y() << ")";
    result.ok = true;
    return result;
}

CharucoWorkAreaOutcome correctWorkArea(const cv::Mat &frame, NinePointsCorrection *engine)
{
    CharucoWorkAreaOutcome out;
    if (frame.empty()) {
        qDebug() << "当前图像为空";
        return out;
    }
    try {
        if (!CharucoCornerDetector::detectCorners(frame, out.detection)) {
            out.result = CharucoWorkAreaOutcome::NotDetected;
            return out;
        }
    } catch (const cv::Exception &e) {
        qCritical() << "OpenCV exception:" << e.what();
        // The exception may have interrupted detection halfway, so partly filled lists are
        // discarded.
        out.detection = CharucoDetection();
        out.result = CharucoWorkAreaOutcome::OpenCvError;
        out.error = QString::fromStdString(e.what());
        return out;
    }
    qDebug() << "第一次检测 - ArUco标记个数：" << out.detection.markerIds.size();
    qDebug() << "第一次检测 - Charuco角点个数：" << out.detection.charucoIds.size();

    out.points = CharucoCornerDetector::workAreaPoints(out.detection);
    // Replaces the raw detection with the ordered corners and matching ids before the ok check, so
    // an incomplete board is also returned in the new order. Resizing first keeps both lists
    // equally long.
    out.detection.charucoCorners = out.points.corners;
    out.detection.charucoIds.resize(out.points.corners.size());
    for (size_t i = 0; i < out.detection.charucoIds.size(); ++i)
        out.detection.charucoIds[i] = int(i);
    if (!out.points.ok) {
        out.result = CharucoWorkAreaOutcome::NotWholeBoard;
        return out;
    }
    // A null engine short-circuits to EngineFailed. The clone gives the engine its own pixels, so
    // nothing it does to the image reaches the caller's frame.
    const bool ok = engine && engine->plateCalibration(frame.clone(), 1, out.points.points);
    out.result = ok ? CharucoWorkAreaOutcome::Done : CharucoWorkAreaOutcome::EngineFailed;
    return out;
}
