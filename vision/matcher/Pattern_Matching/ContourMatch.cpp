/*
 * Finds objects by colour contrast, without a template: one Lab channel is thresholded and cleaned
 * up, and each outer contour of fitting size becomes a rotated box, scored by how much of the box
 * it fills. Boxes that overlap a better one too much are dropped, then the list is cut to
 * maxCount. The overlap test works on upright boxes rebuilt from the stored corners, so it is
 * coarser for turned objects.
 */
#include <QDebug>
#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

#include "PatternMatcher.h"

namespace template_matching {

namespace {

// Upright overlap ratio of two results, each rebuilt as a rotated rectangle from its corners.
cv::Rect uprightBox(const MatchResult &r)
{
    const cv::Point2f tl(r.topLeft), tr(r.topRight), br(r.bottomRight);
    const cv::Point2f center = (tl + br) * 0.5f;
    const cv::Point2f e1 = tl - tr;
    const cv::Point2f e2 = tr - br;
    cv::Point2f w = e1, h = e2;
    // The side running more across than down becomes the width, which keeps the angle of a proper
    // rectangle within about 45 degrees.
    if (std::fabs(e2.x) > std::fabs(e2.y)) {
        w = e2;
        h = e1;
    }
    const float angle = std::atan(w.y / w.x) * 180.0f / 3.14159274f;
    const cv::RotatedRect rect(center, cv::Size2f(std::hypot(w.x, w.y), std::hypot(h.x, h.y)), angle);
    return rect.boundingRect();
}

double overlapRatio(const MatchResult &a, const MatchResult &b)
{
    const cv::Rect ra = uprightBox(a);
    const cv::Rect rb = uprightBox(b);
    if (ra.width < 1 || ra.height < 1 || rb.width < 1 || rb.height < 1)
        return 0.0;
    const double inter = (ra & rb).area();
    if (inter <= 0)
        return 0.0;
    // Intersection over union: two 10 by 10 boxes shifted by 5 columns give 50 / (100 + 100 - 50)
    // = 0.33.
    return inter / (static_cast<double>(ra.area()) + rb.area() - inter);
}

} // namespace

// Returns the number of results, -1 for an empty image, or -2 for input other than 8-bit with
// three channels. results is cleared first, so a failure leaves it empty.
int PatternMatcher::matchByContour(const cv::Mat &image, std::vector<MatchResult> &results)
{
    results.clear();
    if (image.empty())
        return -1;
    if (image.channels() != 3 || image.depth() != CV_8U)
        return -2;

    cv::Mat lab;
    cv::cvtColor(image, lab, cv::COLOR_BGR2Lab);
    std::vector<cv::Mat> channels;
    cv::split(lab, channels);
    cv::Mat binary;
    // Otsu's method picks the threshold from the histogram, so the 0 passed here is ignored.
    cv::threshold(channels[2], binary, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    cv::morphologyEx(binary, binary, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(7, 7)));
    cv::morphologyEx(binary, binary, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(3, 3)));
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(binary, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);

    std::vector<MatchResult> found;
    for (const auto &contour : contours) {
        const double area = cv::contourArea(contour);
        if (area < 1000 || area > 1000000)
            continue;
        const cv::RotatedRect box = cv::minAreaRect(contour);
        cv::Point2f corners[4];
        box.points(corners);
        std::vector<cv::Point2f> sorted(corners, corners + 4);
        // Corners are named by position, not by the order points() gives: the two smallest y form
        // the top pair, then each pair is ordered by x.
        std::sort(sorted.begin(), sorted.end(), [](const cv::Point2f &a, const cv::Point2f &b) { return a.y < b.y; });
        auto byX = [](const cv::Point2f &a, const cv::Point2f &b) { return a.x < b.x; };
        std::sort(sorted.begin(), sorted.begin() + 2, byX);
        std::sort(sorted.begin() + 2, sorted.end(), byX);
        const cv::Point2f topLeft = sorted[0], topRight = sorted[1], bottomLeft = sorted[2], bottomRight = sorted[3];
        MatchResult r;
        r.topLeft = topLeft;
        r.topRight = topRight;
        r.bottomLeft = bottomLeft;
        r.bottomRight = bottomRight;
        r.center = box.center;
        // Image y grows downwards, so the sign is flipped: a top edge from (0, 10) to (100, 0)
        // gives about +5.7 degrees.
        r.angle = std::atan2(topRight.y - topLeft.y, topRight.x - topLeft.x) * -180.0f / 3.141592653589793;
        const double boxArea = static_cast<double>(box.size.width) * box.size.height;
        r.score = boxArea > 0 ? area / boxArea : 0.0;
        found.push_back(r);
    }

    if (found.size() >= 2) {
        std::stable_sort(found.begin(), found.end(), [](const MatchResult &a, const MatchResult &b) { return a.score > b.score; });
        std::vector<bool> suppressed(found.size(), false);
        std::vector<MatchResult> kept;
        for (size_t i = 0; i < found.size(); ++i) {
            if (suppressed[i])
                continue;
            kept.push_back(found[i]);
            for (size_t k = i + 1; k < found.size(); ++k)
                if (!suppressed[k] && overlapRatio(found[i], found[k]) > matcherParam.iouThreshold)
                    suppressed[k] = true;
        }
        found = kept;
    }
    // Cut after suppression, so overlapping duplicates take up no places; a negative maxCount
    // means no limit.
    if (matcherParam.maxCount >= 0 && found.size() > static_cast<size_t>(matcherParam.maxCount))
        found.resize(static_cast<size_t>(matcherParam.maxCount));
    results = found;
    qDebug() << "[轮廓检测] 识别目标数:" << results.size();
    return static_cast<int>(results.size());
}

} // namespace template_matching
