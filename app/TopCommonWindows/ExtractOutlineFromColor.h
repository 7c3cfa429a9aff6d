#pragma once

#include <opencv2/core.hpp>

// The application's colour-outline utilities. The core library has a class of the same name (the
// colour extraction itself, reached through the facade); this one lives in the folder's namespace
// so the two never meet, and shares the core's border whitening rather than repeating it.
namespace TopCommonWindows {

class ExtractOutlineFromColor
{
public:
    ExtractOutlineFromColor() = default;

    void setAngle(double angle) { m_angle = angle; }
    double angle() const { return m_angle; }

    // The picture (8-bit, 1 or 3 channels) reduced to its main region on white, same size and
    // type; an empty matrix and a warning for any other picture. The rectangle is not touched.
    cv::Mat cropImageWithoutBlackBorder(const cv::Mat &picture, cv::Rect &region) const;

private:
    double m_angle = 0.0;
};

} // namespace TopCommonWindows
