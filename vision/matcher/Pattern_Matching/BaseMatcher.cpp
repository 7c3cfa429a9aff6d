/*
 * Holds the match settings and a timing flag, and draws found results for inspection. The
 * constructor fills in defaults, which initMatcher and setMatcherParam replace as a whole.
 * drawResult paints on a copy, so the caller's image stays as it was, and it reads neither the
 * settings nor the flag.
 */
#include "MatcherInterface.h"

#include <cmath>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "debugview/PictureWindow.h"

namespace template_matching {

BaseMatcher::BaseMatcher()
{
    matcherParam.reserved = 0;
    matcherParam.maxCount = 200;
    matcherParam.minScore = 0.5;
    matcherParam.iouThreshold = 0.2;
    matcherParam.toleranceAngle = 0.0;
    matcherParam.topLevelMinArea = 256.0;
}

BaseMatcher::~BaseMatcher() = default;

bool BaseMatcher::initMatcher(const MatcherParam &param)
{
    matcherParam = param;
    return true;
}

void BaseMatcher::setMetricsTime(const bool &on)
{
    metricsTime = on;
}

bool BaseMatcher::getMetricsTime()
{
    return metricsTime;
}

void BaseMatcher::setMatcherParam(const MatcherParam &param)
{
    matcherParam = param;
}

MatcherParam BaseMatcher::getMatcherParam()
{
    return matcherParam;
}

void BaseMatcher::drawResult(const cv::Mat &image, std::vector<MatchResult> results)
{
    if (image.empty())
        return;
    cv::Mat canvas = image.clone();
    // The outlines are green, so a single-channel copy is first expanded to three channels.
    if (canvas.channels() == 1)
        cv::cvtColor(canvas, canvas, cv::COLOR_GRAY2BGR);
    for (const MatchResult &r : results) {
        // The corners follow the outline round; with the last two swapped, polylines would draw a
        // crossed figure.
        const cv::Point2d corners[4] = {r.topLeft, r.topRight, r.bottomRight, r.bottomLeft};
        std::vector<cv::Point> polygon;
        for (const cv::Point2d &p : corners)
            polygon.emplace_back(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
        cv::polylines(canvas, polygon, true, cv::Scalar(0, 255, 0), 1, cv::LINE_8);
    }
    cv::imwrite("demo.png", canvas);
    PictureWindow::showAndWait(QStringLiteral("demo"), canvas);
}

} // namespace template_matching
