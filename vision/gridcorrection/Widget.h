#pragma once

#include <QLoggingCategory>

#include <string>
#include <vector>

#include <opencv2/core.hpp>

#include "Circle.h"

// Per-contour measurements of the n×n detector: too many for the daily log, off unless enabled.
Q_DECLARE_LOGGING_CATEGORY(lcGridContours)

// Contour detectors of laser-marked calibration circles. Stateless except for the window counter of
// detectMoreCircles; results come in detection order.
class Widget
{
public:
    // 3×3 and 9×9 grids: candidates closer than groupDistance merge; all results share one radius.
    std::vector<Circle> detectCircles(const cv::Mat &image, float groupDistance, float minRadius,
                                      float minCircularity);
    std::vector<Circle> detectMoreCircles(const cv::Mat &image, float unused, float expectedRadius,
                                          float minCircularity, int gridSide);
    // Keeps circles with at least two neighbours 80 to 140 px away; `distance` is only logged.
    std::vector<Circle> filterByDistanceClustering(const std::vector<Circle> &circles, float distance);
    void drawCircles(cv::Mat image, const std::vector<Circle> &circles, const std::string &windowName);
    // Smallest rectangle around the circle outlines with one side along a hull edge. An empty list
    // gives the zero rectangle.
    cv::RotatedRect minBoundingRectangle(const std::vector<Circle> &circles, float angleFactor, float step);

    // 8-bit grey copy of an 8-bit image of 1, 3 (BGR) or 4 (BGRA) channels; empty for anything else.
    static cv::Mat greyImage(const cv::Mat &image, const char *caller);
};
