/*
 * Finds round marks in an image along two separate paths and reports each as a centre, radius,
 * confidence and bounding box. The contour path runs in a fixed order: threshold mask, innermost
 * outlines, then limits on area, roundness and radius. The Hough path searches the blurred grey
 * image directly and skips the mask and those shape tests. Both paths read the limit members at
 * call time, so these must be set before a run. Both leave an annotated picture in m_resultImage
 * and hand it to the debug view.
 */
#include "CircleDetector.h"

#include <QDebug>
#include <QString>

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

#include "debugview/DebugView.h"
#include "gridcorrection/Widget.h"

CircleDetector::CircleDetector(QObject *parent)
    : QObject(parent)
{
}

// The values are stored unchecked and take effect at the next preprocessImage call. OpenCV
// requires an odd block size above 1, and a positive blur size must be odd.
void CircleDetector::onAdvancedParamReceived(int blockSize, int blurSize, int openSize, int closeSize)
{
    m_blockSize = blockSize;
    m_blurSize = blurSize;
    m_openSize = openSize;
    m_closeSize = closeSize;
}

// Returns a black and white mask, or an empty Mat when no grey image could be made; findContours
// turns an empty mask into an empty list.
cv::Mat CircleDetector::preprocessImage(const cv::Mat &image)
{
    cv::Mat grey = Widget::greyImage(image, "CircleDetector::preprocessImage");
    if (grey.empty())
        return cv::Mat();
    cv::equalizeHist(grey, grey);
    cv::GaussianBlur(grey, grey, cv::Size(m_blurSize, m_blurSize), 2.0, 0);
    cv::Mat mask;
    // The threshold is local: a pixel turns white when it is brighter than the Gaussian-weighted
    // mean of its block minus 2. Slow brightness changes across the picture therefore matter less
    // than with one global threshold.
    cv::adaptiveThreshold(grey, mask, 255, cv::ADAPTIVE_THRESH_GAUSSIAN_C, cv::THRESH_BINARY, m_blockSize, 2.0);
    // Opening comes first and removes white areas too small to hold the kernel; the closing after
    // it fills small dark gaps. Swapping them could join specks into areas that the opening would
    // then keep.
    cv::morphologyEx(mask, mask, cv::MORPH_OPEN,
                     cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(m_openSize, m_openSize)));
    cv::morphologyEx(mask, mask, cv::MORPH_CLOSE,
                     cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(m_closeSize, m_closeSize)));
    // Nothing writes the mask afterwards, so the member can share it.
    m_thresholdImage = mask;
    return mask;
}

std::vector<std::vector<cv::Point>> CircleDetector::findContours(const cv::Mat &mask)
{
    std::vector<std::vector<cv::Point>> contours, kept;
    if (mask.empty())
        return kept;
    std::vector<cv::Vec4i> hierarchy;
    cv::findContours(mask, contours, hierarchy, cv::RETR_TREE, cv::CHAIN_APPROX_SIMPLE);
    // hierarchy[i][2] is the index of the first child contour, negative when nothing is nested
    // inside. A ring thus loses its outer outline and keeps the inner one. The area limit of 50
    // here applies in addition to m_minArea.
    for (size_t i = 0; i < contours.size(); ++i)
        if (hierarchy[i][2] < 0 && cv::contourArea(contours[i]) > 50)
            kept.push_back(contours[i]);
    return kept;
}

// Computes 4πA/P², which is 1 for an ideal circle and smaller for other shapes. A square of side
// 10 gives 4π·100/1600, about 0.785. Fewer than five points or a zero perimeter count as not round
// at all.
float CircleDetector::calculateCircularity(const std::vector<cv::Point> &contour)
{
    if (contour.size() < 5)
        return 0.0f;
    const double area = cv::contourArea(contour);
    const double perimeter = cv::arcLength(contour, true);
    if (perimeter <= 0)
        return 0.0f;
    return static_cast<float>(4 * CV_PI * area / (perimeter * perimeter));
}

// The area, circularity and radius limits are inclusive.
std::vector<CircleInfo> CircleDetector::validateCircles(const std::vector<std::vector<cv::Point>> &contours)
{
    std::vector<CircleInfo> circles;
    for (const auto &contour : contours) {
        const double area = cv::contourArea(contour);
        if (area < m_minArea || area > m_maxArea)
            continue;
        const float circularity = calculateCircularity(contour);
        if (circularity < m_minCircularity)
            continue;
        cv::Point2f center;
        float radius = 0;
        cv::minEnclosingCircle(contour, center, radius);
        if (radius < m_minRadius || radius > m_maxRadius)
            continue;
        qDebug() << "轮廓面积：" << area;
        CircleInfo info;
        info.center = center;
        info.radius = radius;
        // The fill ratio compares the contour's area with that of its enclosing circle. For a
        // square of side 10 the radius is about 7.07, the ratio about 0.64, and times the
        // circularity 0.785 the confidence is about 0.5.
        info.confidence = static_cast<float>(area / (CV_PI * radius * radius)) * circularity;
        info.boundingRect = cv::boundingRect(contour);
        circles.push_back(info);
        qDebug() << "圆" << circles.size() << ": 圆心(" << center.x << "," << center.y << "), 半径" << radius
                 << ", 圆形度" << circularity << ", 置信度" << info.confidence;
    }
    std::sort(circles.begin(), circles.end(),
              [](const CircleInfo &a, const CircleInfo &b) { return a.confidence > b.confidence; });
    return circles;
}

// Draws straight into the given image. Labels start at 1 and follow list order, so label 1 is
// circles[0].
void CircleDetector::annotate(cv::Mat &image, const std::vector<CircleInfo> &circles)
{
    for (size_t i = 0; i < circles.size(); ++i) {
        const cv::Point2f c = circles[i].center;
        cv::circle(image, cv::Point(cvRound(c.x), cvRound(c.y)), 3, cv::Scalar(0, 255, 0), cv::FILLED, cv::LINE_8);
        cv::circle(image, cv::Point(cvRound(c.x), cvRound(c.y)), int(circles[i].radius), cv::Scalar(0, 0, 255), 2,
                   cv::LINE_8);
        cv::putText(image, std::to_string(i + 1), cv::Point(cvRound(c.x + 5), cvRound(c.y + 5)),
                    cv::FONT_HERSHEY_SIMPLEX, 0.5, cv::Scalar(255, 0, 0), 1, cv::LINE_8);
    }
}

// Rejected input returns an empty list without emitting detectionCompleted. A run that gets past
// the checks emits it even when no circle was found.
std::vector<CircleInfo> CircleDetector::detectCircles(const cv::Mat &image, int gridSize)
{
    if (image.empty()) {
        qWarning() << "输入图像为空";
        return {};
    }
    if (image.depth() != CV_8U || (image.channels() != 1 && image.channels() != 3 && image.channels() != 4)) {
        qWarning() << "viscorrection/CircleDetector.cpp" << "detectCircles" << "不支持的图像类型" << image.type();
        return {};
    }
    qDebug() << "开始检测圆，图像尺寸:" << image.cols << "x" << image.rows;
    const cv::Mat mask = preprocessImage(image);
    const auto contours = findContours(mask);
    qDebug() << "找到轮廓数量:" << contours.size();
    qDebug() << "最小面积：" << m_minArea;
    qDebug() << "最大面积：" << m_maxArea;
    std::vector<CircleInfo> circles = validateCircles(contours);
    qDebug() << "gridSize:" << gridSize;
    m_resultImage.release(); // a fresh buffer: the debug view may still hold the last one
    // The result picture is brought to three BGR channels so that the coloured marks show on grey
    // input too.
    if (image.channels() == 1)
        cv::cvtColor(image, m_resultImage, cv::COLOR_GRAY2BGR);
    else if (image.channels() == 4)
        cv::cvtColor(image, m_resultImage, cv::COLOR_BGRA2BGR);
    else
        m_resultImage = image.clone();
    annotate(m_resultImage, circles);
    qDebug() << "检测到圆的数量:" << circles.size();
    showResult("result", m_resultImage);
    emit detectionCompleted(circles);
    return circles;
}

std::vector<CircleInfo> CircleDetector::detectCirclesEnhanced(const cv::Mat &image, int size, int gridSize)
{
    if (image.empty())
        return {};
    if (gridSize != 3 && gridSize != 5 && gridSize != 7 && gridSize != 9) {
        qWarning() << "viscorrection/CircleDetector.cpp" << "detectCirclesEnhanced" << "不支持的网格大小" << gridSize;
        return {};
    }
    // The spacing of gridSize marks across the extent: 400 pixels with 5 marks give 100. The check
    // above keeps the divisor at 2 or more.
    const int minDistance = int(double(size) / (gridSize - 1));
    if (minDistance < 1) {
        qWarning() << "viscorrection/CircleDetector.cpp" << "detectCirclesEnhanced" << "圆间距过小" << size;
        return {};
    }
    cv::Mat grey = Widget::greyImage(image, "CircleDetector::detectCirclesEnhanced");
    if (grey.empty())
        return {};
    m_resultImage = image.clone();
    cv::GaussianBlur(grey, grey, cv::Size(5, 5), 1.0, 1.0);
    std::vector<cv::Vec3f> found;
    // minDistance is the least distance between accepted centres, 190 the upper Canny threshold
    // and 25 the accumulator votes a centre needs.
    cv::HoughCircles(grey, found, cv::HOUGH_GRADIENT, 1.0, minDistance, 190, 25, m_minRadius, m_maxRadius);
    qDebug() << "霍夫变换检测到圆的数量:" << found.size();
    std::vector<CircleInfo> circles;
    for (const cv::Vec3f &c : found) {
        CircleInfo info;
        info.center = cv::Point2f(c[0], c[1]);
        info.radius = c[2];
        info.confidence = 1.0f;
        info.boundingRect = cv::Rect(int(c[0] - c[2]), int(c[1] - c[2]), int(2 * c[2]), int(2 * c[2]));
        circles.push_back(info);
    }
    annotate(m_resultImage, circles);
    qDebug() << "检测到圆的数量:" << circles.size();
    showResult("result", m_resultImage);
    qDebug() << "合并后总圆数:" << circles.size();
    return circles;
}

// Keeps a circle when at least two others lie between 0.7 and 1.4 times the distance from it;
// input order is preserved. For 100 the band is 70 to 140, so diagonal neighbours at 141 don't
// count, yet a grid corner still has its two direct neighbours.
std::vector<CircleInfo> CircleDetector::filterByDistanceClustering(std::vector<CircleInfo> circles, float distance)
{
    if (circles.empty())
        return {};
    qDebug() << "开始距离聚类过滤，圆心之间的距离：" << distance;
    const double lower = 0.7 * distance, upper = 1.4 * distance;
    std::vector<CircleInfo> kept;
    for (size_t i = 0; i < circles.size(); ++i) {
        int neighbours = 0;
        for (size_t j = 0; j < circles.size(); ++j) {
            if (i == j)
                continue;
            const double d = std::hypot(double(circles[i].center.x) - circles[j].center.x,
                                        double(circles[i].center.y) - circles[j].center.y);
            if (d >= lower && d <= upper)
                ++neighbours;
        }
        if (neighbours >= 2) {
            qDebug() << "圆[" << i << "] 是候选好圆" << QPointF(circles[i].center.x, circles[i].center.y) << "，有"
                     << neighbours << "个合理距离邻居";
            kept.push_back(circles[i]);
        }
    }
    qDebug() << "过滤后保留" << kept.size() << "个圆";
    return kept;
}

void CircleDetector::showResult(const std::string &windowName, cv::Mat image)
{
    if (image.empty()) {
        qDebug() << "错误：要显示的图像为空！";
        return;
    }
    // The smaller ratio fits the picture into 2000 by 1000 with its proportions kept. Small
    // pictures are enlarged: 500 by 500 gives min(2, 4) = 2, so 1000 by 1000.
    const double s = std::min(1000.0 / image.rows, 2000.0 / image.cols);
    const cv::Size size(int(image.cols * s), int(image.rows * s));
    // The lambda holds a Mat header that shares the pixels, so the buffer must not be drawn on
    // after this call. Resizing happens only when the lambda runs.
    DebugView::show(
        QString::fromStdString(windowName),
        [image, size] {
            cv::Mat shown;
            cv::resize(image, shown, size, 0, 0, cv::INTER_LINEAR);
            return shown;
        },
        QSize(size.width, size.height));
}
