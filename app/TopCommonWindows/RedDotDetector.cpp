/*
 * Finds one red and one blue laser dot in a camera frame and reports their distance in pixels and
 * their relative direction. detectRedBlueLaserDots() copies the frame into an RGB picture,
 * converts it to HSV, builds a mask per colour, picks a round blob from each and draws marks on
 * the picture. The two centres stay in the object, and the position getters read them, so a
 * detection has to come first. Buffers and centres are shared between calls, so one object must
 * not be used from several threads at once.
 */
#include "TopCommonWindows/RedDotDetector.h"

#include "TopCommonWindows/VisualAutoFocus.h"

#include <QDebug>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

// The pixels of a picture seen as a matrix of the given type, without a copy.
cv::Mat viewOf(const QImage &image, int type)
{
    // constBits() avoids the deep copy that bits() may trigger. The matrix borrows the pixels, so
    // it must not outlive the image or be written to.
    return cv::Mat(image.height(), image.width(), type, const_cast<uchar *>(image.constBits()),
                   size_t(image.bytesPerLine()));
}


const char kSource[] = "TopCommonWindows/RedDotDetector.cpp";
// Areas are in square pixels. Circularity is 1 for a perfect circle and falls as the shape gets
// longer or more ragged.
constexpr double kMinDotArea = 80;
constexpr double kMaxDotArea = 2000;
constexpr double kMinCircularity = 0.6;
constexpr float kCoincident = 5.0f;

// Image y grows downwards, so angles run clockwise: 90 is below, and straight up comes from atan2
// as -90 and becomes 270.
double angleOf(const cv::Point2f &from, const cv::Point2f &to)
{
    double a = std::atan2(double(to.y - from.y), double(to.x - from.x)) * 180.0 / CV_PI;
    if (a < 0)
        a += 360.0;
    return a;
}

// Centres are preset to (-1, -1), and a dot inside the picture has no negative coordinate.
bool found(const cv::Point2f &p)
{
    return p.x >= 0 && p.y >= 0;
}

} // namespace

RedDotDetector::RedDotDetector() = default;

RedDotDetector::~RedDotDetector()
{
    // deleteLater() leaves the deletion to the event loop, so the window may still finish events
    // in progress.
    if (m_debugWindow)
        m_debugWindow->deleteLater();
}

VisualAutoFocus *RedDotDetector::debugWindow()
{
    // Made on first use: a measurement without debugging needs no window (nor a GUI).
    if (!m_debugWindow)
        m_debugWindow = new VisualAutoFocus;
    return m_debugWindow;
}

// The result is in BGR order and owns its pixels, since cvtColor() allocates them. An image that
// cannot be converted, such as a null one, gives an empty matrix.
cv::Mat RedDotDetector::qImageToMat(const QImage &image)
{
    cv::Mat bgr;
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: {
        cv::cvtColor(viewOf(image, CV_8UC4), bgr, cv::COLOR_BGRA2BGR);
        break;
    }
    case QImage::Format_RGB888: {
        cv::cvtColor(viewOf(image, CV_8UC3), bgr, cv::COLOR_RGB2BGR);
        break;
    }
    default: {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
        if (rgb.isNull())
            return {};
        cv::cvtColor(viewOf(rgb, CV_8UC3), bgr, cv::COLOR_RGB2BGR);
        break;
    }
    }
    return bgr;
}

bool RedDotDetector::toShownRgb(const QImage &image)
{
    // The result picture is written in place when nobody holds the last one; one still held
    // elsewhere is left as it is and a new picture is made (no copy of the old pixels).
    if (m_shown.size() != image.size() || m_shown.format() != QImage::Format_RGB888 || !m_shown.isDetached())
        m_shown = QImage(image.size(), QImage::Format_RGB888);
    if (m_shown.isNull()) {
        // Drops the view of the earlier picture, whose pixels may already be gone.
        m_rgb.release();
        return false;
    }
    // m_rgb is a view of m_shown's pixels, so drawing on it draws on the picture. Size and type
    // already match, so the conversions below write in place instead of allocating. The row stride
    // is passed because QImage pads rows to 4 bytes: 5 pixels take 15 bytes but occupy 16.
    m_rgb = cv::Mat(m_shown.height(), m_shown.width(), CV_8UC3, m_shown.bits(), size_t(m_shown.bytesPerLine()));
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: {
        cv::cvtColor(viewOf(image, CV_8UC4), m_rgb, cv::COLOR_BGRA2RGB);
        break;
    }
    case QImage::Format_RGB888:
        viewOf(image, CV_8UC3).copyTo(m_rgb);
        break;
    default: {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
        if (rgb.isNull())
            return false;
        viewOf(rgb, CV_8UC3).copyTo(m_rgb);
        break;
    }
    }
    return true;
}

QImage RedDotDetector::matToQImage(const cv::Mat &mat)
{
    switch (mat.type()) {
    case CV_8UC1:
        // The image borrows the matrix memory, so a caller that keeps it must copy() it before the
        // matrix is reused.
        return QImage(mat.data, mat.cols, mat.rows, int(mat.step), QImage::Format_Grayscale8);
    case CV_8UC4:
        return QImage(mat.data, mat.cols, mat.rows, int(mat.step), QImage::Format_ARGB32);
    case CV_8UC3:
        return QImage(mat.data, mat.cols, mat.rows, int(mat.step), QImage::Format_RGB888).rgbSwapped();
    default:
        return {};
    }
}

// Expects 8-bit HSV as OpenCV makes it, with hue from 0 to 180. The returned mask is a fresh one,
// but m_low and m_high are overwritten.
cv::Mat RedDotDetector::detectRedColor(const cv::Mat &hsv)
{
    cv::Mat mask;
    redMask(hsv, mask);
    return mask;
}

cv::Mat RedDotDetector::detectBlueColor(const cv::Mat &hsv)
{
    cv::Mat mask;
    blueMask(hsv, mask);
    return mask;
}

void RedDotDetector::redMask(const cv::Mat &hsv, cv::Mat &mask)
{
    // Hue is stored as half degrees and red lies around the wrap at 0, so it takes two ranges: 20
    // degrees is 10 and falls in the first, 350 degrees is 175 and falls in the second.
    cv::inRange(hsv, cv::Scalar(0, 43, 46), cv::Scalar(10, 255, 255), m_low);
    cv::inRange(hsv, cv::Scalar(156, 43, 46), cv::Scalar(180, 255, 255), m_high);
    cv::bitwise_or(m_low, m_high, mask);
    if (m_kernel5.empty())
        m_kernel5 = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(5, 5));
    // Opening removes specks smaller than the kernel; closing afterwards fills small gaps in what
    // is left.
    cv::morphologyEx(mask, mask, cv::MORPH_OPEN, m_kernel5);
    cv::morphologyEx(mask, mask, cv::MORPH_CLOSE, m_kernel5);
}

void RedDotDetector::blueMask(const cv::Mat &hsv, cv::Mat &mask)
{
    // inRange() includes both ends, so hue 100 is in both ranges, which the OR merges.
    cv::inRange(hsv, cv::Scalar(100, 80, 80), cv::Scalar(124, 255, 255), m_low);
    cv::inRange(hsv, cv::Scalar(90, 80, 80), cv::Scalar(100, 255, 255), m_high);
    cv::bitwise_or(m_low, m_high, mask);
    // Both kernels are made together, so testing one is enough.
    if (m_kernel3.empty()) {
        m_kernel3 = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(3, 3));
        m_kernel7 = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(7, 7));
    }
    cv::morphologyEx(mask, mask, cv::MORPH_OPEN, m_kernel3);
    cv::morphologyEx(mask, mask, cv::MORPH_CLOSE, m_kernel7);
}

// Returns true whenever the mask has a contour, even if none qualifies. In that case centre and
// radius keep the caller's values, so the caller presets the centre and tests that instead.
bool RedDotDetector::findStrongestDot(const cv::Mat &mask, const cv::Mat &, cv::Point2f &centre, double &radius)
{
    std::vector<std::vector<cv::Point>> &contours = m_contours;
    cv::findContours(mask, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    if (contours.empty())
        return false;
    std::vector<std::pair<double, size_t>> &byArea = m_byArea;
    byArea.clear();
    for (size_t i = 0; i < contours.size(); ++i)
        byArea.emplace_back(cv::contourArea(contours[i]), i);
    // Largest first, so the loop stops at the biggest blob that passes both the area and the
    // roundness test.
    std::sort(byArea.begin(), byArea.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &[area, i] : byArea) {
        if (area < kMinDotArea || area > kMaxDotArea)
            continue;
        cv::Point2f c;
        float r = 0;
        cv::minEnclosingCircle(contours[i], c, r);
        const double perimeter = cv::arcLength(contours[i], true);
        // A 20 by 20 square gives 4 * pi * 400 / 6400, about 0.79, and passes; a 10 by 40 bar
        // gives about 0.50 and is rejected.
        const double circularity = perimeter > 0 ? 4 * CV_PI * area / (perimeter * perimeter) : 0;
        qDebug() << kSource << "圆形度：" << circularity;
        if (circularity >= kMinCircularity) {
            centre = c;
            radius = r;
            break;
        }
    }
    return true;
}

bool RedDotDetector::findEnhancedDot(const cv::Mat &, const cv::Mat &, cv::Point2f &, double &, bool)
{
    return false;
}

bool RedDotDetector::detectRedBlueLaserDots(const QImage &image, QImage &result, double &distance)
{
    // Every buffer is the detector's own and kept from frame to frame: a focusing run measures
    // many frames of one size, and fresh pages for each would cost more than the work on them.
    // The frame is converted once, straight into the result picture's RGB pixels.
    if (!toShownRgb(image)) {
        qWarning() << kSource << "detectRedBlueLaserDots: unreadable frame";
        return false;
    }
    cv::cvtColor(m_rgb, m_hsv, cv::COLOR_RGB2HSV);
    redMask(m_hsv, m_red);
    blueMask(m_hsv, m_blue);
    // Clears the previous frame's centres, which would otherwise pass as found when this frame
    // shows no dot.
    m_redCenter = cv::Point2f(-1, -1);
    m_blueCenter = cv::Point2f(-1, -1);
    double redRadius = 0;
    double blueRadius = 0;
    findStrongestDot(m_red, m_rgb, m_redCenter, redRadius);
    findStrongestDot(m_blue, m_rgb, m_blueCenter, blueRadius);
    if (m_debug) {
        debugWindow()->clearWindows();
        // The masks are reused for the next frame, hence the copies.
        debugWindow()->addDebugImage(matToQImage(m_red).copy(), QStringLiteral("red"));
        debugWindow()->addDebugImage(matToQImage(m_blue).copy(), QStringLiteral("blue"));
    }
    const bool haveRed = found(m_redCenter);
    const bool haveBlue = found(m_blueCenter);
    if (!haveRed || !haveBlue) {
        // Exactly one dot gives -2; with none, distance keeps the caller's value.
        if (haveRed || haveBlue)
            distance = -2;
        return false;
    }
    distance = cv::norm(m_redCenter - m_blueCenter);
    // Marks in R, G, B order: yellow around the red dot, cyan around the blue one, a green line.
    cv::Mat &shown = m_rgb;
    // At least 2 pixels, growing with the picture: 1920 columns give 2, 4000 give 5. Adding it to
    // the radius keeps the ring outside the dot.
    const int thickness = std::max(2, shown.cols / 800);
    cv::circle(shown, m_redCenter, int(std::lround(redRadius)) + thickness, cv::Scalar(255, 255, 0), thickness);
    cv::circle(shown, m_blueCenter, int(std::lround(blueRadius)) + thickness, cv::Scalar(0, 255, 255), thickness);
    cv::line(shown, m_redCenter, m_blueCenter, cv::Scalar(0, 255, 0), thickness);
    // Shares the pixels without copying. While the caller holds this picture, toShownRgb() makes a
    // new one for the next frame.
    result = m_shown;
    return true;
}

// Needs the blue dot as well: red alone returns false.
bool RedDotDetector::detectRedDots(const QImage &image, QImage &result, double &distance)
{
    return detectRedBlueLaserDots(image, result, distance);
}

QString RedDotDetector::getRedBlueRelativePosition() const
{
    if (!found(m_redCenter) || !found(m_blueCenter))
        return QStringLiteral("点未检测到");
    // Tested per axis: an offset of (4, 4) counts as coincident, (5, 0) does not.
    if (std::abs(m_redCenter.x - m_blueCenter.x) < kCoincident && std::abs(m_redCenter.y - m_blueCenter.y) < kCoincident)
        return QStringLiteral("重合");
    // Measured from blue to red, so the text says where red lies. Red at (130, 80) and blue at
    // (100, 40) give about 53 degrees, the sector below.
    const double a = angleOf(m_blueCenter, m_redCenter);
    if (a >= 315 || a < 45)
        return QStringLiteral("右方");
    if (a < 135)
        return QStringLiteral("下方");
    if (a < 225)
        return QStringLiteral("左方");
    return QStringLiteral("上方");
}

void RedDotDetector::getRedBlueDetailedPosition(double &angle, double &distance, QString &text) const
{
    if (!found(m_redCenter) || !found(m_blueCenter)) {
        angle = 0;
        distance = 0;
        text = QStringLiteral("点未检测到");
        return;
    }
    distance = cv::norm(m_redCenter - m_blueCenter);
    angle = angleOf(m_blueCenter, m_redCenter);
    static const char *const sectors[] = {"正右方", "右下方", "正下方", "左下方", "正左方", "左上方", "正上方", "右上方"};
    // Adding 22.5 centres each 45-degree sector on its direction: 53 becomes 75.5, index 1, while
    // 350 wraps to 12.5, index 0.
    const int sector = int(std::fmod(angle + 22.5, 360.0) / 45.0) % 8;
    text = QString::fromUtf8(sectors[sector]);
}

double RedDotDetector::calculateAngle(const cv::Point2f &a, const cv::Point2f &b) const
{
    return angleOf(a, b);
}

void RedDotDetector::detectRedCircles(cv::Mat &, std::vector<cv::Mat> &)
{
}

void RedDotDetector::createDebugImages(const cv::Mat &, const cv::Mat &, const cv::Mat &, const cv::Mat &,
                                       const std::vector<cv::Vec3f> &, std::vector<cv::Mat> &)
{
}

void RedDotDetector::showDebugImages(const QImage &image)
{
    // Must be set before the detection, which fills the debug window only then. It is not cleared
    // afterwards.
    m_debug = true;
    QImage result;
    double distance = -1;
    detectRedBlueLaserDots(image, result, distance);
    debugWindow()->showDebugImages();
}
