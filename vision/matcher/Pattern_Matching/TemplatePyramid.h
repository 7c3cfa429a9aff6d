#pragma once

#include <memory>
#include <vector>

#include <opencv2/core.hpp>

namespace template_matching {

// A template learned once: its pyramid and the per-level statistics the normalised correlation needs.
struct s_TemplData
{
    std::vector<cv::Mat> pyramid;          // level 0 (full size) to top, 8-bit, one channel
    std::vector<cv::Scalar> meanPerLevel;
    std::vector<double> normPerLevel;      // sqrt(sum of squared deviations)
    std::vector<double> invAreaPerLevel;   // 1 / (rows * cols)
    std::vector<bool> uniformPerLevel;     // no variation: the correlation reports 1 everywhere
    bool learned = false;
    int topLevel = 0;                      // the top level learned
    // A faint template's top level less a band along its border (see LearnPattern), and the band's
    // width; null when the whole top level is searched.
    std::shared_ptr<s_TemplData> innerTop;
    int innerTopBand = 0;
    int borderColor = 0;                   // fill of rotated search images at the top level

    void clear();
    void resize(int n);
};

// Number of pyramid reductions that bring the template's area to at most minDstLength^2.
int GetTopLayer(cv::Mat *templ, int minDstLength);
// Throws cv::Exception when a non-empty mask is not one channel of the template's size.
void LearnPattern(s_TemplData &templData, cv::Mat &templ, double &minArea, cv::Mat mask);
// Turns pt counter-clockwise (as seen on screen) by angle radians about center.
cv::Point2f ptRotatePt2f(cv::Point2f pt, cv::Point2f center, double angle);
// Size of the turned source image in which a whole template can still appear.
cv::Size GetBestRotationSize(cv::Size sizeSrc, cv::Size sizeDst, double angle);
// The forward transform of GetRotatedROI's window.
cv::Matx23d rotatedWindowTransform(cv::Size srcSize, cv::Point2f ptLT, double angle, int margin);
// cv::warpAffine(src, dst, forward, dst.size(), INTER_LINEAR, BORDER_CONSTANT, border) of one 8-bit
// channel, pixel for pixel, into dst as allocated (a view of a wider buffer too), without the toolkit's
// set-up, which outweighs the pixels of the search's small windows.
void warpAffineLinear8u(const cv::Mat &src, const cv::Matx23d &forward, cv::Mat &dst, uchar border = 0);
// Window of (templ + 2 * margin) pixels around a candidate corner, turned by angle degrees; the corner
// at (margin, margin).
void GetRotatedROI(cv::Mat &src, cv::Size size, cv::Point2f ptLT, double angle, cv::Mat &roi, int margin = 3);
// Rotated rectangle through three consecutive corners (no perpendicularity check).
cv::RotatedRect RotatedRect2(const cv::Point2f &p1, const cv::Point2f &p2, const cv::Point2f &p3);

// topLevelMinArea as the search uses it: at least 1, and small enough for the level arithmetic.
double usableMinArea(double topLevelMinArea);

} // namespace template_matching
