// Nine-point, plate and n×n calibrations of the grid correction engine, and their quality reports.
#include "NinePointsCorrection.h"

#include <QDebug>
#include <QPoint>

#include <cmath>
#include <limits>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// Turns circle centres, picked by hand or found in the image, into a homography that moves them
// onto an ideal square or rectangular grid. Centres must be row-major before they are paired with
// ideal points, since the pairing is by index alone. The calibrations share one path: check the
// points, build the target grid, estimate and test the matrix, warp m_searchMat into
// m_correctedMat, then derive the millimetre scales and region of interest and save them. The
// steps communicate through rotationMatrix, PixelLength, PhysicalLength and the red and blue
// scales. MirrorSize has to be set beforehand, because the region of interest is computed from it.
const char *const kSource = "gridcorrection/NinePointsCorrectionCalibration.cpp";

// Rejects NaN and infinity in either coordinate. An empty list passes, so callers that need a
// certain number of points test the size separately.
bool allFinite(const std::vector<cv::Point2f> &points)
{
    for (const cv::Point2f &p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
    return true;
}

// Shape and type are tested first, because the determinant is defined only for a square matrix and
// other code reads the entries as double. checkRange rejects NaN and infinity. The determinant
// bound is absolute and rules out matrices that cannot be inverted.
bool isUsableHomography(const cv::Mat &H)
{
    return H.rows == 3 && H.cols == 3 && H.type() == CV_64F && cv::checkRange(H)
           && std::abs(cv::determinant(H)) > 1e-12;
}

// Homography from src to dst, or an empty matrix (logged) for degenerate input: non-finite,
// coincident or collinear points make the estimators fail or return garbage.
cv::Mat estimateHomography(const std::vector<cv::Point2f> &src, const std::vector<cv::Point2f> &dst, int method,
                           const char *caller)
{
    // A homography has eight degrees of freedom and each pair of points supplies two equations, so
    // four pairs are the minimum. src[i] and dst[i] must be the same mark.
    if (src.size() < 4 || src.size() != dst.size() || !allFinite(src) || !allFinite(dst)) {
        qWarning() << kSource << caller << "单应性矩阵的输入点无效";
        return cv::Mat();
    }
    try {
        // The threshold 3.0 is measured in the units of dst: pixels when raw points are passed,
        // standard deviations of the grid when the caller has normalised them.
        cv::Mat H = cv::findHomography(src, dst, method, 3.0, cv::noArray(), 2000, 0.995);
        if (!isUsableHomography(H)) {
            qWarning() << kSource << caller << "单应性矩阵为空或退化";
            return cv::Mat();
        }
        // Exceptions and unusable results both end as an empty matrix, so a caller needs only one
        // empty() test.
        return H;
    } catch (const cv::Exception &e) {
        qWarning() << kSource << caller << "OpenCV异常：" << e.what();
        return cv::Mat();
    }
}

// Keeps the order, so a row-major list stays row-major and indexes such as S[4] for the centre
// mark remain valid. Coordinates are narrowed from double to float.
std::vector<cv::Point2f> toPoints(const QList<QPointF> &points)
{
    std::vector<cv::Point2f> out;
    out.reserve(points.size());
    for (const QPointF &p : points)
        out.emplace_back(float(p.x()), float(p.y()));
    return out;
}

// Builds the target in the same row-major order as the sorted marks. With centre (100, 100) and
// spacing 50, index 0 is (50, 50), index 4 is the centre and index 8 is (150, 150).
std::vector<cv::Point2f> idealNineGrid(cv::Point2f centre, double spacing)
{
    std::vector<cv::Point2f> grid;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            grid.emplace_back(float(centre.x + (c - 1) * spacing), float(centre.y + (r - 1) * spacing));
    return grid;
}

// The factors are widened to double before multiplying, so the squares do not lose precision in
// float.
double distance(cv::Point2f a, cv::Point2f b)
{
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(double(dx) * dx + double(dy) * dy);
}

// cv::boundingRect works in whole pixels and counts the last one, so corners at 0 and 100 give a
// width of 101. A region made here is therefore integral, unlike the fractional one that
// calibration() builds directly.
cv::Rect2d boundingOf(const std::vector<cv::Point2f> &corners)
{
    const cv::Rect r = cv::boundingRect(corners);
    return cv::Rect2d(r.x, r.y, r.width, r.height);
}

// Corners run top-left, top-right, bottom-right, bottom-left in image coordinates, where y grows
// downwards.
std::vector<cv::Point2f> squareAround(cv::Point2f c, double side)
{
    const float h = float(side * 0.5);
    return {{c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x + h, c.y + h}, {c.x - h, c.y + h}};
}

} // namespace

// Shifts the points to zero mean and scales each axis to unit standard deviation, which keeps the
// homography estimate numerically well conditioned. T is the same mapping as a matrix, so callers
// can return to pixels with T2.inv * Hn * T1. For x values 0, 10, 20 the mean is 10 and the
// deviation 8.16, giving about -1.22, 0, 1.22. `points` and `normalized` must be different
// vectors, since the output is cleared first.
void NinePointsCorrection::normalizePoints(const std::vector<cv::Point2f> &points,
                                           std::vector<cv::Point2f> &normalized, cv::Mat &T)
{
    normalized.clear();
    if (points.empty()) {
        T = cv::Mat::eye(3, 3, CV_64F);
        return;
    }
    cv::Scalar mean, stddev;
    // Two channels make meanStdDev report x and y separately, x in element 0 and y in element 1.
    cv::meanStdDev(cv::Mat(points).reshape(2), mean, stddev);
    const float mx = float(mean[0]), my = float(mean[1]);
    double sx = stddev[0], sy = stddev[1];
    // An axis without spread keeps scale 1 instead of dividing by nearly zero; its coordinates
    // then become about 0.
    if (sx < 1e-8)
        sx = 1;
    if (sy < 1e-8)
        sy = 1;
    // These entries must stay in step with the loop below: 1/s scales and -mean/s shifts, which
    // equals (p - mean)/s. If the two differed, undoing the normalisation would yield a wrong
    // homography.
    T = cv::Mat::eye(3, 3, CV_64F);
    T.at<double>(0, 0) = 1 / sx;
    T.at<double>(1, 1) = 1 / sy;
    T.at<double>(0, 2) = -mx / sx;
    T.at<double>(1, 2) = -my / sy;
    for (const cv::Point2f &p : points)
        normalized.emplace_back(float((p.x - mx) / sx), float((p.y - my) / sy));
}

// Multiplies in homogeneous coordinates and divides by the third component. H must be a 3×3 CV_64F
// matrix, as isUsableHomography demands; a point whose w is 0 comes out non-finite.
cv::Point2f NinePointsCorrection::applyHomography(const cv::Point2f &point, const cv::Mat &H)
{
    const cv::Mat column = (cv::Mat_<double>(3, 1) << point.x, point.y, 1.0);
    const cv::Mat m = H * column;
    const double w = m.at<double>(2);
    return cv::Point2f(float(m.at<double>(0) / w), float(m.at<double>(1) / w));
}

// rotationMatrix must already hold the candidate matrix. The warp goes into a local image, and
// m_correctedMat is replaced only after both transforms succeeded and the mapped points are
// finite, so a failure leaves the earlier corrected picture in place. `corrected` may have been
// written even when the result is false.
bool NinePointsCorrection::warpAndCheck(const std::vector<cv::Point2f> &source, std::vector<cv::Point2f> &corrected)
{
    cv::Mat warped;
    try {
        cv::warpPerspective(m_searchMat, warped, rotationMatrix, m_searchMat.size(), cv::INTER_LINEAR,
                            cv::BORDER_CONSTANT);
        cv::perspectiveTransform(source, corrected, rotationMatrix);
    } catch (const cv::Exception &e) {
        qWarning() << "透视变换失败: " << e.what();
        return false;
    }
    if (corrected.size() != source.size() || !allFinite(corrected))
        return false;
    m_correctedMat = warped;
    return true;
}

// Calibrates from nine picked points, which may come in any order because they are sorted here.
// True means that the correction was computed and also saved.
bool NinePointsCorrection::calibration(cv::Mat image, int light, QList<QPointF> points)
{
    m_searchMat = image.clone();
    if (points.size() != 9)
        return false;
    // The points are wrapped as circles only to use the circle sort; the radius of 1 plays no part
    // in the correction.
    std::vector<Circle> circles = convertPointsToCircles(points, 1.0f);
    sort3x3GridCircles(circles);
    points = convertCirclesToQVector(circles);
    // The count is tested again after the conversions, because S[0] to S[8] are indexed below
    // without further checks.
    if (points.size() != 9) {
        qWarning() << kSource << "calibration" << "标定点包含无效坐标";
        return false;
    }
    qDebug() << "QVector<QPointF>坐标点：";
    for (const QPointF &p : std::as_const(points))
        qDebug() << "(" << p.x() << ", " << p.y() << ")";

    const std::vector<cv::Point2f> S = toPoints(points);
    // Millimetres between neighbouring marks: the grid leaves 20 % of the field free on each side,
    // and its remaining 60 % spans two gaps. For MirrorSize 110 this is (110 - 44) * 0.5 = 33.
    PhysicalLength = (MirrorSize - 2 * 0.2 * MirrorSize) * 0.5;
    // Each of the three rows spans two gaps, hence the division by 6. Row widths of 200, 202 and
    // 198 pixels give 600 / 6 = 100 pixels per gap.
    const double pixelLength = ((S[2].x - S[0].x) + (S[5].x - S[3].x) + (S[8].x - S[6].x)) / 6.0;
    const double pixelLengthY = ((S[6].y - S[0].y) + (S[7].y - S[1].y) + (S[8].y - S[2].y)) / 6.0;
    // Writing !(x > 0) instead of x <= 0 also catches NaN. The vertical spacing matters only for
    // red, the one light that stores a separate Y scale here.
    if (!(pixelLength > 0) || !std::isfinite(pixelLength) || (light != 0 && !(pixelLengthY > 0))) {
        qWarning() << kSource << "calibration" << "标定点间距无效" << pixelLength << pixelLengthY;
        return false;
    }
    PixelLength = pixelLength;
    double scaleX;
    if (light != 0) {
        // Millimetres per pixel: 33 mm over 100 pixels gives 0.33.
        Redcorrect_scale = PhysicalLength / PixelLength;
        Redcorrect_scaleY = PhysicalLength / pixelLengthY;
        scaleX = Redcorrect_scale;
    } else {
        Bluecorrect_scale = PhysicalLength / PixelLength;
        scaleX = Bluecorrect_scale;
    }
    // Side of the full field in pixels; 110 mm at 0.33 mm per pixel is about 333.3.
    const double roiWidth = MirrorSize / scaleX;
    qDebug() << "物理长度PhysicalLength：" << PhysicalLength << "像素长度PixelLength：" << PixelLength;
    qDebug() << "Redcorrect_scaleX：" << Redcorrect_scale << "Redcorrect_scaleY: " << Redcorrect_scaleY;
    qDebug() << "场镜大小MirrorSize：" << MirrorSize << "ROIWidth：" << roiWidth;

    // The horizontal spacing is used for both axes, so the corrected grid is square. The centre
    // mark is its own target, which keeps the picture from drifting.
    const std::vector<cv::Point2f> D = idealNineGrid(S[4], PixelLength);
    std::vector<cv::Point2f> Sn, Dn;
    cv::Mat T1, T2;
    normalizePoints(S, Sn, T1);
    normalizePoints(D, Dn, T2);
    const cv::Mat Hn = estimateHomography(Sn, Dn, cv::USAC_ACCURATE, "calibration");
    if (Hn.empty())
        return false;
    const cv::Mat previous = rotationMatrix;
    // Read from right to left: T1 normalises the source, Hn maps it onto the normalised target,
    // and the inverse of T2 returns to pixels. Another order would mix the coordinate systems.
    rotationMatrix = T2.inv(cv::DECOMP_LU) * Hn * T1;
    std::vector<cv::Point2f> C;
    if (!isUsableHomography(rotationMatrix) || !warpAndCheck(S, C)) {
        rotationMatrix = previous;
        return false;
    }
    qDebug() << "correntedPoints";
    for (const cv::Point2f &p : C)
        qDebug() << QPointF(p.x, p.y);

    m_minAreaRect.center = S[4];
    // The region is centred on the uncorrected centre mark yet applied to the corrected image;
    // this works because the homography aims to leave that mark where it is.
    m_roiRect = cv::Rect2d(S[4].x - roiWidth / 2, S[4].y - roiWidth / 2, roiWidth, roiWidth);
    const cv::Mat cropped = cropToROI(m_correctedMat.clone());
    qDebug() << "截取图像宽度:" << cropped.cols << "截取图像高度:" << cropped.rows;
    // Pixels per millimetre, the opposite direction to scaleX: a width of 333.3 over 110 mm gives
    // about 3.03.
    scale = m_roiRect.width / MirrorSize;
    (light != 0 ? RedMesure_Scale : BlueMesure_Scale) = scale;
    qDebug() << "计算换算比例scale" << scale;
    return saveCorrectResult();
}

// Same geometry as calibration(), but the marks come from FastFindCircle. It estimates directly in
// pixels without normalising, stores only one correction scale for the chosen light, and uses a
// region rounded to whole pixels.
bool NinePointsCorrection::autoCalibration(cv::Mat image, int light)
{
    m_searchMat = image.clone();
    if (!FastFindCircle() || m_circles.size() != 9)
        return false;
    qDebug() << "QVector<QPointF>坐标点：";
    for (const Circle &c : m_circles)
        qDebug() << "(" << c.center.x << ", " << c.center.y << ")";
    // The sort must come before any indexing: S[0] and S[2] have to be the two ends of the first
    // row for the spacing to mean anything.
    sort3x3GridCircles(m_circles);
    const QList<QPointF> points = convertCirclesToQVector(m_circles);
    if (points.size() != 9)
        return false;
    qDebug() << "QVector<QPointF>坐标点：";
    for (const QPointF &p : points)
        qDebug() << "(" << p.x() << ", " << p.y() << ")";

    const std::vector<cv::Point2f> S = toPoints(points);
    // Mean spacing of the three rows, as the picked-point calibration measures it, so both roads give
    // the same correction for the same marks.
    const double pixelLength = ((S[2].x - S[0].x) + (S[5].x - S[3].x) + (S[8].x - S[6].x)) / 6.0;
    if (!(pixelLength > 0) || !std::isfinite(pixelLength)) {
        qWarning() << kSource << "autoCalibration" << "标定点间距无效" << pixelLength;
        return false;
    }
    PixelLength = pixelLength;
    PhysicalLength = (MirrorSize - 2 * 0.2 * MirrorSize) * 0.5;
    const double scaleX = PhysicalLength / PixelLength;
    (light != 0 ? Redcorrect_scale : Bluecorrect_scale) = scaleX;
    const double roiWidth = MirrorSize / scaleX;
    qDebug() << "物理长度" << PhysicalLength << "场镜大小" << MirrorSize << "ROIWidth" << roiWidth;
    qDebug() << "PixelLength " << PixelLength << "Redcorrect_scale " << Redcorrect_scale;

    const std::vector<cv::Point2f> D = idealNineGrid(S[4], PixelLength);
    const cv::Mat H = estimateHomography(S, D, cv::USAC_ACCURATE, "autoCalibration");
    if (H.empty())
        return false;
    // Assigning H swaps the matrix header, so `previous` still refers to the old data and can be
    // put back when the warp fails.
    const cv::Mat previous = rotationMatrix;
    rotationMatrix = H;
    std::vector<cv::Point2f> C;
    if (!warpAndCheck(S, C)) {
        rotationMatrix = previous;
        return false;
    }
    qDebug() << "correntedPoints";
    for (const cv::Point2f &p : C)
        qDebug() << QPointF(p.x, p.y);

    m_minAreaRect.center = S[4];
    m_roiCorners = squareAround(S[4], roiWidth);
    m_roiRect = boundingOf(m_roiCorners);
    const cv::Mat cropped = cropToROI(m_correctedMat.clone());
    // Pixels per millimetre taken from the width the crop really has, not from the requested
    // region.
    scale = cropped.cols / MirrorSize;
    (light != 0 ? RedMesure_Scale : BlueMesure_Scale) = scale;
    qDebug() << "计算换算比例scale" << scale;
    return saveCorrectResult();
}

// Searches for n×n circles and returns their centres in the order m_circles holds them, with no
// sorting here. An empty list means that the search failed or the count was not exactly n². The
// image stays in m_searchMat, where PrespectiveMoreCorrection picks it up.
QList<QPointF> NinePointsCorrection::autoCalibrationCircles(cv::Mat image, int n)
{
    m_searchMat = image.clone();
    if (!FastFindMoreCircles(n))
        return {};
    // The product is formed in 64 bits, since n * n overflows a 32-bit int from n = 46341 on.
    if (qint64(m_circles.size()) != qint64(n) * n) {
        qDebug() << QString("识别到的圆不等于%1个").arg(qint64(n) * n);
        return {};
    }
    qDebug() << "QVector<QPointF>坐标点：";
    QList<QPointF> points;
    for (const Circle &c : m_circles) {
        qDebug() << "(" << c.center.x << ", " << c.center.y << ")";
        points.append(QPointF(c.center.x, c.center.y));
    }
    return points;
}

// Works on the circles and image left by an earlier search, so m_circles and m_searchMat must
// belong together. It sets no scales or region and saves nothing; failures are only logged.
void NinePointsCorrection::PerspectiveCorrection()
{
    if (m_circles.size() != 9) {
        qWarning() << kSource << "PerspectiveCorrection" << "需要9个圆，实际" << m_circles.size();
        return;
    }
    sort3x3GridCircles(m_circles);
    std::vector<cv::Point2f> image;
    for (const Circle &c : m_circles)
        image.push_back(c.center);
    if (!allFinite(image)) {
        qWarning() << kSource << "PerspectiveCorrection" << "圆心包含无效坐标";
        return;
    }
    // The first two marks of the top row set the spacing for the whole target grid, on both axes.
    const float d = image[1].x - image[0].x;
    objPoints.clear();
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            objPoints.emplace_back(image[0].x + k * d, image[0].y + r * d);
    // Moves the target so that its middle point lies on the measured centre mark. If the ideal
    // centre is (100, 100) and the measured one (103, 98), every target moves by (3, -2).
    const cv::Point2f shift = image[4] - objPoints[4];
    for (cv::Point2f &p : objPoints)
        p += shift;
    qDebug() << "Sorted objPoints:";
    qDebug() << "Sorted imgPoints:";
    // Only the outer corners enter the estimate, and four pairs determine the homography exactly.
    // Of the other marks, image[1] acts through the spacing and image[4] through the shift.
    const std::vector<cv::Point2f> src {image[0], image[2], image[6], image[8]};
    const std::vector<cv::Point2f> dst {objPoints[0], objPoints[2], objPoints[6], objPoints[8]};
    const cv::Mat H = estimateHomography(src, dst, cv::USAC_ACCURATE, "PerspectiveCorrection");
    if (H.empty()) {
        qWarning() << "Error: 计算单应性矩阵失败";
        return;
    }
    cv::Mat warped;
    try {
        cv::warpPerspective(m_searchMat, warped, H, m_searchMat.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT);
    } catch (const cv::Exception &e) {
        qWarning() << "透视变换失败: " << e.what();
        return;
    }
    // Matrix and picture are stored together after the warp succeeded, so they always describe the
    // same correction at this point.
    rotationMatrix = H;
    m_correctedMat = warped;
}

// Second pass on top of an existing correction: the points must be measured in the already
// corrected image, because the new matrix is applied after the old one. Neither warps nor saves,
// so the caller has to do both when needed.
bool NinePointsCorrection::refineHomographyWithPoints(QList<QPointF> points)
{
    if (points.size() != 9) {
        qWarning() << "精矫正需要9个点，当前输入点数：" << points.size();
        return false;
    }
    const QList<QPointF> ordered = sort3x3GridCircles(points);
    const std::vector<cv::Point2f> S = toPoints(ordered);
    if (S.size() != 9 || !allFinite(S)) {
        qCritical() << "计算精矫正单应性矩阵失败！";
        return false;
    }
    const cv::Point2f c = S[4];
    const cv::Rect r = cv::boundingRect(S);
    // The box around nine marks spans two gaps. One 0.5 averages width and height, the other
    // halves the result to a single gap: a 201 × 201 box gives 100.5 pixels.
    const float l = float((r.width + r.height) * 0.5 * 0.5);
    std::vector<cv::Point2f> ideal;
    for (int m = -1; m <= 1; ++m) {
        ideal.emplace_back(c.x - l, c.y + m * l);
        ideal.emplace_back(c.x, c.y + m * l);
        ideal.emplace_back(c.x + l, c.y + m * l);
    }
    const cv::Mat Hf = estimateHomography(S, ideal, cv::RANSAC, "refineHomographyWithPoints");
    if (Hf.empty()) {
        qCritical() << "计算精矫正单应性矩阵失败！";
        return false;
    }
    if (rotationMatrix.empty()) {
        rotationMatrix = Hf.clone();
        qDebug() << "直接应用精矫正矩阵 (无初始矩阵)";
    } else {
        // With column vectors the right-hand matrix acts first, so the earlier correction runs
        // before the refinement. Swapping the factors would apply Hf to uncorrected coordinates.
        rotationMatrix = Hf * rotationMatrix;
        qDebug() << "精矫正矩阵已级联到原有矩阵";
    }
    std::vector<cv::Point2f> C;
    cv::perspectiveTransform(S, C, Hf);
    if (C.size() >= 9) {
        // Marks 7 and 8 are neighbours in the bottom row, so d is one gap. PhysicalLength must
        // therefore hold the millimetres of one gap, as the nine-point calibrations set it; 33 mm
        // over 100.5 pixels gives about 0.328.
        const double d = distance(C[7], C[8]);
        qDebug() << "精矫正前更新比例 Redcorrect_scale:" << Redcorrect_scale;
        if (d > 0) {
            Redcorrect_scale = PhysicalLength / d;
            qDebug() << "精矫正后更新比例 Redcorrect_scale:" << Redcorrect_scale;
        }
    }
    return true;
}

// Takes the median distance between horizontal and vertical neighbours, so a few misplaced marks
// hardly affect it. The points must be row-major. Returns -1 for a wrong count or when no usable
// gap exists, as with n = 1.
double NinePointsCorrection::estimateGridSpacing(const std::vector<cv::Point2f> &points, int n)
{
    if (n < 0 || qint64(points.size()) != qint64(n) * n)
        return -1;
    std::vector<double> distances;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c + 1 < n; ++c) {
            const double d = distance(points[r * n + c], points[r * n + c + 1]);
            // Drops coincident neighbours, which would pull the median down, and also NaN, which
            // would break the ordering that std::sort relies on.
            if (d > 0.001)
                distances.push_back(d);
        }
    for (int c = 0; c < n; ++c)
        for (int r = 0; r + 1 < n; ++r) {
            const double d = distance(points[r * n + c], points[(r + 1) * n + c]);
            if (d > 0.001)
                distances.push_back(d);
        }
    if (distances.empty())
        return -1;
    std::sort(distances.begin(), distances.end());
    // For an even count this is the upper of the two middle values: a 5×5 grid has 20 + 20 = 40
    // gaps, and index 20 is chosen.
    return distances[distances.size() / 2];
}

// Mean of all points; an empty list yields (0, 0) rather than a division by zero.
cv::Point2f NinePointsCorrection::computePointsCenter(const std::vector<cv::Point2f> &points)
{
    if (points.empty())
        return cv::Point2f(0, 0);
    cv::Point2f sum(0, 0);
    for (const cv::Point2f &p : points)
        sum += p;
    return sum / float(points.size());
}

// Row-major square grid whose middle is `center`. For n = 5 and spacing 50, d is 100 and offsets
// run from -100 to 100. For even n the centre falls between points: n = 4 gives offsets -75, -25,
// 25, 75.
std::vector<cv::Point2f> NinePointsCorrection::generateIdealGrid(int n, double spacing, cv::Point2f center)
{
    std::vector<cv::Point2f> grid;
    if (n <= 0)
        return grid;
    const double d = (n - 1) * spacing * 0.5;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            grid.emplace_back(float(center.x - d + j * spacing), float(center.y - d + i * spacing));
    return grid;
}

// Calibrates from a 5×5 plate whose 25 points may come in any order. The new matrix stays local
// until the estimate, the corrected spacing and the warp have all succeeded, so those failures
// leave rotationMatrix unchanged.
bool NinePointsCorrection::plateCalibration(cv::Mat image, int light, QList<QPointF> points)
{
    if (image.empty() || points.size() != 25)
        return false;
    try {
        m_searchMat = image.clone();
        sortNxNGrid(points, 5);
        const std::vector<cv::Point2f> P = toPoints(points);
        if (!allFinite(P)) {
            qWarning() << kSource << "plateCalibration" << "标定点包含无效坐标";
            return false;
        }
        const double spacing = estimateGridSpacing(P, 5);
        if (spacing <= 0) {
            qWarning() << "无法估计像素间距，标定失败";
            return false;
        }
        // The target is centred on the mean of all marks, so one badly placed centre mark cannot
        // shift the whole grid.
        const cv::Point2f c = computePointsCenter(P);
        const std::vector<cv::Point2f> Q = generateIdealGrid(5, spacing, c);
        std::vector<cv::Point2f> Pn, Qn;
        cv::Mat T1, T2;
        normalizePoints(P, Pn, T1);
        normalizePoints(Q, Qn, T2);
        const cv::Mat Hn = estimateHomography(Pn, Qn, cv::RANSAC, "plateCalibration");
        if (Hn.empty()) {
            qWarning() << "单应性矩阵计算失败";
            return false;
        }
        const cv::Mat H = T2.inv(cv::DECOMP_LU) * Hn * T1;
        if (!isUsableHomography(H)) {
            qWarning() << "单应性矩阵计算失败";
            return false;
        }
        std::vector<cv::Point2f> C;
        cv::perspectiveTransform(P, C, H);
        const double spacingAfter = estimateGridSpacing(C, 5);
        // In row-major order 0, 4 and 20 are the top-left, top-right and bottom-left corners. Four
        // gaps lie between them, hence the factor 0.25.
        const float gx = (C[4].x - C[0].x) * 0.25f;
        const float gy = (C[20].y - C[0].y) * 0.25f;
        qDebug() << "校正后网格间距 X:" << gx << " Y:" << gy << " 平均:" << spacingAfter;
        // Besides zero and NaN, this refuses a negative step, which would mean a mirrored grid.
        if (!(gx > 0) || !(gy > 0)) {
            qWarning() << kSource << "plateCalibration" << "校正后网格间距无效";
            return false;
        }
        cv::Mat warped;
        cv::warpPerspective(m_searchMat, warped, H, m_searchMat.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT);

        rotationMatrix = H;
        PhysicalLength = 100;
        // The plate spans 100 mm over four gaps, 25 mm each. With gx = 50 pixels the scale is 100
        // / 200 = 0.5 mm per pixel, and a 110 mm field becomes a region 220 pixels wide.
        const double scaleX = 100.0 / (gx * 4.0);
        const double scaleY = 100.0 / (gy * 4.0);
        // Only the value 1 selects red here: a selector of 2 writes the blue scale, although
        // calibration() would treat it as red.
        if (light == 1) {
            Redcorrect_scale = scaleX;
            Redcorrect_scaleY = scaleY;
        } else {
            Bluecorrect_scale = scaleX;
        }
        qDebug() << "物理长度" << PhysicalLength << "场镜大小" << MirrorSize;
        qDebug() << "PixelLength " << gx * 4 << "Redcorrect_scale " << Redcorrect_scale << "Redcorrect_scaleY"
                 << Redcorrect_scaleY;
        const double w = MirrorSize / scaleX;
        m_roiCorners = squareAround(c, w);
        m_roiRect = boundingOf(m_roiCorners);
        std::vector<cv::Point2f> again;
        cv::perspectiveTransform(P, again, rotationMatrix);
        double sum = 0, worst = 0;
        for (size_t i = 0; i < again.size(); ++i) {
            // again[i] and Q[i] are the same mark, so e is what remains after the correction. The
            // figures are logged and do not affect the result.
            const double e = distance(again[i], Q[i]);
            sum += e;
            worst = std::max(worst, e);
        }
        qDebug() << "透视变换重投影误差 - 平均:" << sum / again.size() << " 像素, 最大:" << worst << " 像素";
        const bool saved = saveCorrectResult();
        m_correctedMat = warped;
        qDebug() << "标定完成 - 比例 X:" << scaleX << " Y:" << scaleY << " ROI 尺寸:" << w << " 像素";
        return saved;
    } catch (const cv::Exception &e) {
        qWarning() << kSource << "plateCalibration" << "OpenCV异常：" << e.what();
        return false;
    }
}

// Corrects an n×n grid in two passes: it straightens m_searchMat using `points`, then finds the
// circles again in the result and takes the scales from them. The points must be row-major and
// belong to the current m_searchMat. It has no light selector and writes the red scales.
bool NinePointsCorrection::PrespectiveMoreCorrection(QList<QPointF> points, double n)
{
    const int side = int(n);
    const qint64 count = qint64(n * n);
    // At least two marks per side are required, since the spacings below divide by n - 1.
    if (side < 2 || points.size() != count) {
        qDebug() << "错误：需要得到64个点，实际得到" << points.size();
        return false;
    }
    const std::vector<cv::Point2f> P = toPoints(points);
    if (!allFinite(P)) {
        qWarning() << kSource << "PrespectiveMoreCorrection" << "标定点包含无效坐标";
        return false;
    }
    // Spacing of the first row and the first column of the grid actually given.
    qDebug() << "计算得到的像素间距 - 水平:" << (P[side - 1].x - P[0].x) / (side - 1)
             << "垂直:" << (P[side * (side - 1)].y - P[0].y) / (side - 1);

    float minX = P[0].x, maxX = P[0].x, minY = P[0].y, maxY = P[0].y;
    for (const cv::Point2f &p : P) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // The target fills the extent of the measured points, with separate steps for each axis, so it
    // may be rectangular. For x from 100 to 800 and n = 8 the step is 700 / 7 = 100.
    const float stepX = float((double(maxX) - minX) / (n - 1));
    const float stepY = float((double(maxY) - minY) / (n - 1));
    std::vector<cv::Point2f> T;
    for (int j = 0; j < side; ++j)
        for (int k = 0; k < side; ++k)
            T.emplace_back(k * stepX + minX, j * stepY + minY);
    qDebug() << "修正目标点集构造:";
    qDebug() << "  原始点范围: X[" << minX << "," << maxX << "] Y[" << minY << "," << maxY << "]";
    qDebug() << "  目标点范围: X[" << T.front().x << "," << T.back().x << "] Y[" << T.front().y << ","
             << T.back().y << "]";
    qDebug() << "  计算间距: 水平=" << stepX << "像素, 垂直=" << stepY << "像素";
    const cv::Point2f c = computePointsCenter(P);
    const cv::Point2f t = computePointsCenter(T);
    qDebug() << "图像网格中心：" << QPoint(int(c.x), int(c.y));
    qDebug() << "目标网格中心：" << QPoint(int(t.x), int(t.y));
    // Aligns the mean of the target with the mean of the measured points. This is why c can later
    // serve as the centre of the region in the corrected image.
    for (cv::Point2f &p : T)
        p += c - t;

    cv::Mat H;
    try {
        std::vector<cv::Point2f> Pn, Tn;
        cv::Mat T1, T2;
        normalizePoints(P, Pn, T1);
        normalizePoints(T, Tn, T2);
        const cv::Mat Hn = estimateHomography(Pn, Tn, cv::RANSAC, "PrespectiveMoreCorrection");
        if (Hn.empty()) {
            qDebug() << "findHomography 失败，返回空/无效矩阵";
            return false;
        }
        H = T2.inv(cv::DECOMP_LU) * Hn * T1;
        if (!isUsableHomography(H)) {
            qDebug() << "错误：单应性矩阵计算失败";
            return false;
        }
        qDebug() << "单应性矩阵计算成功";
        qDebug() << "----计算单应性矩阵的重投影误差----";
        double sum = 0, squares = 0, worst = 0;
        int worstIndex = 0;
        for (size_t i = 0; i < P.size(); ++i) {
            const cv::Point2f mapped = applyHomography(P[i], H);
            // Reprojection error of one mark, for the log only; a large error does not stop the
            // calibration.
            const double e = distance(mapped, T[i]);
            sum += e;
            squares += e * e;
            if (e > worst) {
                worst = e;
                worstIndex = int(i);
            }
            // Details are logged for the first ten points, while the statistics cover the whole
            // grid.
            if (i < 10)
                qDebug() << QString("点 %1: 原始(%2,%3) -> 变换(%4,%5) -> 目标(%6,%7), 误差: %8")
                                .arg(i)
                                .arg(P[i].x, 0, 'g', 6)
                                .arg(P[i].y, 0, 'g', 6)
                                .arg(mapped.x, 0, 'g', 6)
                                .arg(mapped.y, 0, 'g', 6)
                                .arg(T[i].x, 0, 'g', 6)
                                .arg(T[i].y, 0, 'g', 6)
                                .arg(e, 0, 'g', 6);
        }
        qDebug() << "重投影误差统计:";
        qDebug() << "  平均误差: " << sum / P.size() << " 像素";
        qDebug() << "  最大误差: " << worst << " 像素 (点 " << worstIndex << ")";
        qDebug() << "  总误差: " << sum << " 像素";
        qDebug() << "  均方根误差 (RMSE): " << std::sqrt(squares / P.size()) << " 像素";
    } catch (const cv::Exception &e) {
        qDebug() << "OpenCV异常：" << e.what();
        return false;
    }
    // From here on members change step by step, so a false return further down leaves the new
    // matrix in place.
    rotationMatrix = H;

    try {
        cv::Mat warped;
        cv::warpPerspective(m_searchMat, warped, rotationMatrix, m_searchMat.size(), cv::INTER_LINEAR,
                            cv::BORDER_CONSTANT);
        m_correctedMat = warped;
    } catch (const cv::Exception &e) {
        qDebug() << "透视变换异常：" << e.what();
        return false;
    }
    m_lastHomography = rotationMatrix;
    qDebug() << "透视变换完成";
    qDebug() << "原始图像尺寸:" << m_searchMat.cols << "x" << m_searchMat.rows;
    qDebug() << "校正图像尺寸:" << m_correctedMat.cols << "x" << m_correctedMat.rows;
    // The circle search reads the working image, so the corrected picture has to replace it before
    // the second search. The clone keeps the two members from sharing pixels.
    m_searchMat = m_correctedMat.clone();

    if (!FastFindMoreCircles(side)) {
        qDebug() << "二次找圆失败";
        return false;
    }
    // Sorting gives the new circles the order of `points`, so the report compares equal marks and
    // F[side] is the start of the second row.
    sortNxNGridCircles(m_circles, side);
    const QList<QPointF> F = convertCirclesToQVector(m_circles);
    if (F.size() != count) {
        qDebug() << "二次找圆失败";
        return false;
    }
    generateErrorReport(points, F, side);
    analyzeGridUniformity(F, side);

    // F[1] and F[2] are neighbours in the first row when side is at least 3; the row pitch uses
    // the first marks of rows one and two.
    const double pixelLength = F[2].x() - F[1].x();
    const double rowPitch = F[side].y() - F[0].y();
    if (!(pixelLength > 0) || !(rowPitch > 0)) {
        qWarning() << kSource << "PrespectiveMoreCorrection" << "二次找圆的间距无效";
        return false;
    }
    PixelLength = pixelLength;
    PhysicalLength = 15;
    // One gap counts as 15 mm. At 50 pixels per gap this gives 0.3 mm per pixel, and a 110 mm
    // field is about 366.7 pixels wide.
    Redcorrect_scale = 15 / PixelLength;
    Redcorrect_scaleY = 15 / rowPitch;
    const double w = MirrorSize / Redcorrect_scale;
    qDebug() << "物理长度" << PhysicalLength << "场镜大小" << MirrorSize << "ROIWidth" << w;
    qDebug() << "PixelLength " << PixelLength << "Redcorrect_scale " << Redcorrect_scale << "Redcorrect_scaleY"
             << Redcorrect_scaleY;
    m_minAreaRect.center = c;
    m_roiCorners = squareAround(c, w);
    m_roiRect = boundingOf(m_roiCorners);
    const cv::Mat cropped = cropToROI(m_correctedMat.clone());
    qDebug() << "截取图像宽度:" << cropped.cols << "截取图像高度:" << cropped.rows;
    scale = cropped.cols / MirrorSize;
    RedMesure_Scale = scale;
    qDebug() << "计算换算比例scale" << scale;
    const bool saved = saveCorrectResult();
    // Shrinking comes last because the region and scales refer to full-size pixels. Afterwards
    // both members hold display copies, to which those scales no longer apply.
    m_searchMat = resizeForDisplay(m_searchMat, 800, 600);
    m_correctedMat = resizeForDisplay(m_correctedMat, 800, 600);
    return saved;
}

// Compares raw and corrected positions index by index, so both lists need the same order. The
// displacement shows how far the correction moved each mark, not how far it still is from the
// ideal grid.
void NinePointsCorrection::generateErrorReport(const QList<QPointF> &raw, const QList<QPointF> &corrected, int n)
{
    const QString frame(40, '=');
    qDebug().noquote() << frame;
    qDebug().noquote() << "           标定误差分析报告";
    qDebug().noquote() << frame;
    qDebug() << "网格类型: " << n << "x" << n << " (" << n * n << "个点)";
    qDebug() << "原始点数量: " << raw.size();
    qDebug() << "校正后点数量: " << corrected.size();
    if (qint64(n) * n != raw.size() || raw.size() != corrected.size()) {
        qDebug() << "错误: 点数量不匹配，无法生成完整报告";
        return;
    }
    double sum = 0, worst = 0;
    int worstIndex = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const double d = std::hypot(raw[i].x() - corrected[i].x(), raw[i].y() - corrected[i].y());
        qDebug() << QString("点 %1: 原始(%2,%3) -> 校正(%4,%5), 位移: %6")
                        .arg(i)
                        .arg(raw[i].x())
                        .arg(raw[i].y())
                        .arg(corrected[i].x())
                        .arg(corrected[i].y())
                        .arg(d);
        sum += d;
        if (d > worst) {
            worst = d;
            worstIndex = int(i);
        }
    }
    const double mean = sum / raw.size();
    qDebug() << "位移统计:";
    qDebug() << "  平均位移: " << mean << " 像素";
    qDebug() << "  最大位移: " << worst << " 像素 (点 " << worstIndex << ")";
    qDebug() << "质量指标:";
    // Maps a displacement to (0, 1], with 1 for no movement: a mean of 1 pixel scores 0.5 and 3
    // pixels 0.25.
    qDebug() << "  均匀性得分: " << 1 / (mean + 1) << " (0-1, 越高越好)";
    qDebug() << "  一致性得分: " << 1 / (worst + 1) << " (0-1, 越高越好)";
    QString grade = "需要重新标定";
    // The limits are exclusive, so a mean of exactly 1 pixel already falls into the second grade.
    if (mean < 1)
        grade = "优秀";
    else if (mean < 3)
        grade = "良好";
    else if (mean < 5)
        grade = "合格";
    qDebug() << "标定等级: " << grade;
    qDebug().noquote() << frame;
}

// Splits the row-major list into rows and columns and logs, for each line, how much its gaps vary
// and how far it strays from horizontal or vertical.
void NinePointsCorrection::analyzeGridUniformity(const QList<QPointF> &points, int n)
{
    qDebug() << "=== 网格均匀性分析 ===";
    if (n < 0)
        n = 0;
    // A short list reports only the rows and columns it holds completely.
    const int rows = int(std::min<qint64>(n, points.size() / std::max(n, 1)));
    // Has no bounds check; the row count above and the test on each column's last index keep it
    // inside the list.
    auto at = [&](int r, int c) { return points[r * n + c]; };
    // Returns the mean absolute deviation of the gaps and hands back their mean. Positions 0, 10,
    // 22 have gaps 10 and 12, so the mean is 11 and the deviation 1. The line needs at least two
    // points.
    auto spacing = [](const QList<QPointF> &line, double &meanGap) {
        QList<double> gaps;
        for (qsizetype k = 0; k + 1 < line.size(); ++k)
            gaps.append(std::hypot(line[k + 1].x() - line[k].x(), line[k + 1].y() - line[k].y()));
        double sum = 0;
        for (double g : gaps)
            sum += g;
        meanGap = sum / gaps.size();
        double err = 0;
        for (double g : gaps)
            err += std::abs(g - meanGap);
        return err / gaps.size();
    };
    QList<QList<QPointF>> rowLines, columnLines;
    for (int r = 0; r < rows; ++r) {
        QList<QPointF> line;
        for (int c = 0; c < n; ++c)
            line.append(at(r, c));
        rowLines.append(line);
    }
    for (int c = 0; c < n; ++c) {
        // Tests the bottom mark of column c; if it is absent, so are those to its right. With n =
        // 3 and 8 points, indexes 6 and 7 exist but 8 does not, leaving two columns.
        if (qint64(n - 1) * n + c >= points.size())
            break;
        QList<QPointF> line;
        for (int r = 0; r < n; ++r)
            line.append(at(r, c));
        columnLines.append(line);
    }
    double total = 0;
    for (int r = 0; r < rowLines.size(); ++r) {
        double meanGap = 0;
        const double err = spacing(rowLines[r], meanGap);
        qDebug() << QString("第 %1 行: 平均间距 = %2, 平均误差 = %3").arg(r).arg(meanGap).arg(err);
        total += err;
    }
    qDebug() << "水平方向平均间距误差: " << total / n;
    total = 0;
    for (int c = 0; c < columnLines.size(); ++c) {
        double meanGap = 0;
        const double err = spacing(columnLines[c], meanGap);
        qDebug() << QString("第 %1 列: 平均间距 = %2, 平均误差 = %3").arg(c).arg(meanGap).arg(err);
        total += err;
    }
    qDebug() << "垂直方向平均间距误差: " << total / n;
    double straightness = 0;
    for (int r = 0; r < rowLines.size(); ++r) {
        // A row should be constant in y and a column constant in x, hence the differing flag.
        const double e = calculateLinearityError(rowLines[r], true);
        qDebug() << QString("第 %1 行直线度误差: %2").arg(r).arg(e);
        straightness += e;
    }
    for (int c = 0; c < columnLines.size(); ++c) {
        const double e = calculateLinearityError(columnLines[c], false);
        qDebug() << QString("第 %1 列直线度误差: %2").arg(c).arg(e);
        straightness += e;
    }
    qDebug() << "平均直线度误差: " << straightness / (2 * n);
    qDebug() << "=== 网格均匀性分析结束 ===";
}

// Mean absolute deviation from the average coordinate, not from a fitted line, so a straight but
// tilted row also counts as error: y values 0, 1, 2 give 2/3. Fewer than two points return 0.
double NinePointsCorrection::calculateLinearityError(const QList<QPointF> &points, bool measureY)
{
    if (points.size() < 2)
        return 0;
    double sum = 0;
    for (const QPointF &p : points)
        sum += measureY ? p.y() : p.x();
    const double mean = sum / points.size();
    double dev = 0;
    for (const QPointF &p : points)
        dev += std::abs((measureY ? p.y() : p.x()) - mean);
    return dev / points.size();
}
