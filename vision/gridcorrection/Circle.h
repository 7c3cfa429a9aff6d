#pragma once

#include <opencv2/core/types.hpp>

// A circle found in an image, in pixels of that image.
struct Circle
{
    float radius = 0.0f;
    cv::Point2f center;
};
