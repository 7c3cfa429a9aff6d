/*
 * Finds circles in calibration images by adaptive thresholding, contour extraction and a test of
 * how round each contour is. Both detectors first reduce the image to 8-bit grey and return an
 * empty list when that fails. One then merges contours with nearly the same centre and evens out
 * the radii; the other keeps contours near an expected size, filters them twice by the spacing of
 * their neighbours and shows its stages in debug windows. The resulting circles can be passed on
 * to the rectangle fit, which works on their outlines and needs no image. The only state kept
 * between calls is a counter that picks window titles.
 */
#include "Widget.h"

#include <QDebug>
#include <QString>

#include <atomic>
#include <cmath>
#include <limits>

#include <opencv2/imgproc.hpp>

#include "debugview/DebugView.h"

Q_LOGGING_CATEGORY(lcGridContours, "okulon.gridcorrection.contours", QtInfoMsg)

namespace {

// Shared by all instances and atomic, so detections on several threads each draw their own number.
std::atomic<int> g_moreCirclesCalls {0};

float distanceOf(cv::Point2f a, cv::Point2f b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return static_cast<float>(std::sqrt(double(dx) * dx + double(dy) * dy));
}

} // namespace

// The caller's name serves the warning alone.
cv::Mat Widget::greyImage(const cv::Mat &image, const char *caller)
{
    if (image.depth() != CV_8U || (image.channels() != 1 && image.channels() != 3 && image.channels() != 4)) {
        qWarning() << "gridcorrection/Widget.cpp" << caller << "不支持的图像类型" << image.type();
        return cv::Mat();
    }
    cv::Mat grey;
    // The single-channel case must clone: the detectors blur and equalize the result in place,
    // which would otherwise overwrite the caller's pixels.
    if (image.channels() == 3)
        cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    else if (image.channels() == 4)
        cv::cvtColor(image, grey, cv::COLOR_BGRA2GRAY);
    else
        grey = image.clone();
    return grey;
}

std::vector<Circle> Widget::detectCircles(const cv::Mat &image, float groupDistance, float minRadius,
                                          float minCircularity)
{
    if (image.empty())
        return {};
    cv::Mat grey = greyImage(image, "detectCircles");
    if (grey.empty())
        return {};
    cv::GaussianBlur(grey, grey, cv::Size(7, 7), 1.0);
    cv::Mat binary;
    // Marks pixels at least 2 levels darker than the weighted mean of their 7×7 surroundings, so
    // it responds to edges and thin strokes rather than to the inside of large even areas.
    cv::adaptiveThreshold(grey, binary, 255, cv::ADAPTIVE_THRESH_GAUSSIAN_C, cv::THRESH_BINARY_INV, 7, 2);
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(19, 19));
    // Closing bridges gaps narrower than the 19 px kernel, so a broken outline becomes one
    // connected ring.
    cv::morphologyEx(binary, binary, cv::MORPH_CLOSE, kernel);
    std::vector<std::vector<cv::Point>> contours;
    // RETR_LIST returns outer and inner borders alike, so one ring can yield two contours with
    // almost the same centre. The grouping below joins them.
    cv::findContours(binary, contours, cv::RETR_LIST, cv::CHAIN_APPROX_NONE);

    struct DetectedCircle
    {
        cv::Point2f center;
        float radius;
    };
    std::vector<DetectedCircle> candidates;
    for (const auto &contour : contours) {
        const double area = cv::contourArea(contour);
        const double perimeter = cv::arcLength(contour, true);
        // The perimeter test also protects the division below. An area of 2000 px implies an
        // enclosing radius of at least about 25 px, so a smaller minRadius rejects nothing
        // further.
        if (perimeter <= 0 || area < 2000)
            continue;
        // 1 for a perfect circle and less for other shapes: a square gives pi/4, about 0.785,
        // which passes a limit of 0.7 but not one of 0.8.
        const float circularity = static_cast<float>(4 * CV_PI * area / (perimeter * perimeter));
        if (circularity < minCircularity)
            continue;
        cv::Point2f center;
        float radius = 0;
        cv::minEnclosingCircle(contour, center, radius);
        if (radius < minRadius)
            continue;
        candidates.push_back({center, radius});
    }

    std::vector<Circle> result;
    std::vector<bool> grouped(candidates.size(), false);
    double radiusSum = 0;
    // Each ungrouped candidate starts a group and takes in later ones near its own centre, not
    // near the running mean. With a distance of 20 and centres at x = 0, 15 and 30, the first two
    // merge at 7.5 and the third stays alone.
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (grouped[i])
            continue;
        grouped[i] = true;
        cv::Point2f sum = candidates[i].center;
        float radii = candidates[i].radius;
        int members = 1;
        for (size_t j = i + 1; j < candidates.size(); ++j) {
            if (!grouped[j] && distanceOf(candidates[i].center, candidates[j].center) < groupDistance) {
                grouped[j] = true;
                sum += candidates[j].center;
                radii += candidates[j].radius;
                ++members;
            }
        }
        result.push_back({radii / members, sum / float(members)});
        radiusSum += radii / members;
    }
    if (!result.empty()) {
        // Each group weighs the same whatever its number of contours: groups of radius 30 and 34
        // both end up with 32.
        const float common = static_cast<float>(radiusSum / result.size());
        for (Circle &circle : result)
            circle.radius = common;
    }
    return result;
}

std::vector<Circle> Widget::detectMoreCircles(const cv::Mat &image, float, float expectedRadius,
                                              float minCircularity, int gridSide)
{
    // Counted before the image is checked, so a call with an empty image advances the number too.
    // Successive calls alternate between titles ending in 1 and 0, which keeps the previous call's
    // windows apart from the current ones.
    const int call = g_moreCirclesCalls.fetch_add(1);
    const QString suffix = call % 2 == 0 ? "1" : "0";
    if (image.empty())
        return {};
    cv::Mat grey = greyImage(image, "detectMoreCircles");
    if (grey.empty())
        return {};
    cv::equalizeHist(grey, grey);
    // After this inversion the inverse threshold below selects what was brighter than its
    // surroundings in the source image.
    cv::bitwise_not(grey, grey);
    cv::GaussianBlur(grey, grey, cv::Size(7, 7), 1.0);
    cv::Mat binary;
    cv::adaptiveThreshold(grey, binary, 255, cv::ADAPTIVE_THRESH_GAUSSIAN_C, cv::THRESH_BINARY_INV, 29, 5);
    cv::morphologyEx(binary, binary, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(5, 5)));
    DebugView::show("binary" + suffix, binary, QSize(640, 480));

    std::vector<std::vector<cv::Point>> contours;
    std::vector<cv::Vec4i> hierarchy;
    cv::findContours(binary, contours, hierarchy, cv::RETR_TREE, cv::CHAIN_APPROX_SIMPLE);
    qDebug() << "找到轮廓数量：" << contours.size();

    // With a radius of 10 the expected area is about 314, so contours between roughly 188 and 565
    // px pass the ratio test. The expected perimeter is used for logging alone.
    const float expectedArea = static_cast<float>(CV_PI * double(expectedRadius) * expectedRadius);
    const float expectedPerimeter = static_cast<float>(2 * CV_PI * double(expectedRadius));
    std::vector<Circle> accepted;
    for (const auto &contour : contours) {
        const double area = cv::contourArea(contour);
        const double perimeter = cv::arcLength(contour, true);
        // A one-point contour has perimeter 0 and gives NaN here; the check after the log lines
        // drops it.
        const float circularity = static_cast<float>(4 * CV_PI * area / (perimeter * perimeter));
        qCDebug(lcGridContours) << "面积：" << area << "周长:" << perimeter << "圆形度：" << circularity;
        qCDebug(lcGridContours) << "期望面积：" << expectedArea << "期望周长：" << expectedPerimeter;
        if (!(perimeter > 0) || !std::isfinite(circularity))
            continue;
        const float ratio = static_cast<float>(area / expectedArea);
        if (circularity >= minCircularity && ratio > 0.6f && ratio < 1.8f) {
            Circle circle;
            cv::minEnclosingCircle(contour, circle.center, circle.radius);
            accepted.push_back(circle);
        }
    }
    qDebug() << "过滤后圆形数量：" << accepted.size();

    std::vector<Circle> result;
    // The second pass removes circles whose neighbours fell in the first. Of four in a row 100 px
    // apart, the first pass keeps the middle two, and the second drops both because each has one
    // neighbour left.
    if (!accepted.empty())
        result = filterByDistanceClustering(filterByDistanceClustering(accepted, 150), 150);
    drawCircles(image, result, ("Final Detected Circles " + suffix).toStdString());
    for (size_t i = 0; i < result.size(); ++i)
        qDebug() << "圆[" << i << "] - 圆心: (" << result[i].center.x << ", " << result[i].center.y
                 << "), 半径: " << result[i].radius;
    qDebug() << "总共检测到" << result.size() << "个圆";
    // The cast keeps the subtraction signed, so 11 circles on a 3×3 grid log -2 rather than a huge
    // unsigned number.
    qDebug() << "还需要找到" << gridSide * gridSide - static_cast<int>(result.size())
             << QString("个圆才能达到%1x%1网格").arg(gridSide);
    qDebug() << "距离聚类后圆形数量：" << result.size();
    return result;
}

std::vector<Circle> Widget::filterByDistanceClustering(const std::vector<Circle> &circles, float distance)
{
    if (circles.empty())
        return {};
    qDebug() << "开始距离聚类过滤，最大允许距离：" << distance;
    std::vector<Circle> kept;
    for (size_t i = 0; i < circles.size(); ++i) {
        int neighbours = 0;
        for (size_t j = 0; j < circles.size(); ++j) {
            if (i == j)
                continue;
            const float dx = circles[i].center.x - circles[j].center.x;
            const float dy = circles[i].center.y - circles[j].center.y;
            const double d = std::sqrt(double(dx) * dx + double(dy) * dy);
            // At a pitch of 100 px a corner circle just qualifies: two neighbours lie at 100,
            // while the diagonal one at 141.4 is out of range. Near-duplicates of a circle do not
            // count either.
            if (d >= 80 && d <= 140)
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

void Widget::drawCircles(cv::Mat image, const std::vector<Circle> &circles, const std::string &windowName)
{
    if (image.empty()) {
        qDebug() << "图像为空，无法绘制圆";
        return;
    }
    if (circles.empty())
        qDebug() << "没有检测到圆";
    else
        qDebug() << "绘制" << circles.size() << "个圆";
    if (image.depth() != CV_8U)
        return;
    // The lambda owns a copy of the circles, but its cv::Mat shares the pixel buffer with the
    // caller's image. That keeps the buffer alive, yet later writes to those pixels would show up
    // in the drawing.
    DebugView::show(
        QString::fromStdString(windowName),
        [image, circles] {
            cv::Mat display;
            if (image.channels() == 1)
                cv::cvtColor(image, display, cv::COLOR_GRAY2BGR);
            else
                display = image.clone();
            const cv::Scalar red(0, 0, 255), green(0, 255, 0), white(255, 255, 255);
            if (circles.empty()) {
                cv::putText(display, "No circles detected", cv::Point(20, 40), cv::FONT_HERSHEY_SIMPLEX, 1.0, red, 2,
                            cv::LINE_8);
                return display;
            }
            // The number above each centre is the list index, matching the one detectMoreCircles
            // logs; the one below is the radius cut to whole pixels.
            for (size_t i = 0; i < circles.size(); ++i) {
                const cv::Point2f c = circles[i].center;
                const cv::Point at(cvRound(c.x), cvRound(c.y));
                cv::circle(display, at, 15, green, 4, cv::LINE_AA);
                cv::circle(display, at, 3, red, cv::FILLED, cv::LINE_AA);
                cv::putText(display, std::to_string(i), cv::Point(int(c.x - 5), int(c.y - 10)),
                            cv::FONT_HERSHEY_SIMPLEX, 0.4, white, 1, cv::LINE_8);
                cv::putText(display, std::to_string(int(circles[i].radius)), cv::Point(int(c.x - 10), int(c.y + 20)),
                            cv::FONT_HERSHEY_SIMPLEX, 0.4, white, 1, cv::LINE_8);
            }
            cv::putText(display, "Circles detected: " + std::to_string(circles.size()), cv::Point(20, 40),
                        cv::FONT_HERSHEY_SIMPLEX, 1.0, green, 2, cv::LINE_8);
            return display;
        },
        QSize(1280, 960));
}

// Samples every outline, takes the convex hull and tries a rectangle along each hull edge. The
// smallest enclosing rectangle always shares a side with the hull, so no other directions need
// testing.
cv::RotatedRect Widget::minBoundingRectangle(const std::vector<Circle> &circles, float angleFactor, float step)
{
    // A step of zero or below would keep the sampling loop from ending; written this way, the test
    // also catches NaN.
    if (circles.empty() || !(step > 0))
        return cv::RotatedRect();
    std::vector<cv::Point2f> samples;
    for (const Circle &circle : circles) {
        // The samples lie on the circle, so the polygon cuts slightly inside it: at 5 degrees and
        // radius 30 a side can fall short by about 0.03 px.
        for (float theta = 0; theta < 360; theta += step) {
            const double radians = theta * CV_PI / 180.0;
            samples.emplace_back(circle.center.x + circle.radius * std::cos(float(radians)),
                                 circle.center.y + circle.radius * std::sin(float(radians)));
        }
    }
    std::vector<cv::Point2f> hull;
    cv::convexHull(samples, hull);
    cv::RotatedRect best(cv::Point2f(0, 0), cv::Size2f(0, 0), 0);
    float bestArea = std::numeric_limits<float>::max();
    for (size_t k = 0; k < hull.size(); ++k) {
        // The modulo closes the hull, joining the last point to the first.
        const cv::Point2f edge = hull[(k + 1) % hull.size()] - hull[k];
        const float phi = std::atan2(edge.y, edge.x);
        const float c = std::cos(phi), s = std::sin(phi);
        float minX = std::numeric_limits<float>::max(), maxX = -minX, minY = minX, maxY = -minX;
        for (const cv::Point2f &p : hull) {
            // Turns the points by -phi so that the edge runs along x; the extents are then plain
            // minima and maxima.
            const float x = p.x * c + p.y * s;
            const float y = -p.x * s + p.y * c;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        const float width = maxX - minX, height = maxY - minY, area = width * height;
        // The strict comparison keeps the first of several equal rectangles, so a tie is settled
        // by hull order.
        if (area < bestArea) {
            bestArea = area;
            // The centre is found in the turned frame and must be rotated back by phi. Width runs
            // along the edge, and angleFactor scales the angle in degrees: an edge pointing along
            // +y gives 90 with factor 1 and -90 with factor -1.
            const float cx = 0.5f * (minX + maxX), cy = 0.5f * (minY + maxY);
            best = cv::RotatedRect(cv::Point2f(cx * c - cy * s, cx * s + cy * c), cv::Size2f(width, height),
                                   float(phi * 180.0 / CV_PI) * angleFactor);
        }
    }
    return best;
}
