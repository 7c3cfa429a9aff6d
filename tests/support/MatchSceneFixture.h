#pragma once

// Synthetic matching scenes: a textured, asymmetric template placed by warpAffine at known sub-pixel
// centres and angles into noisy frames with contrast changes. Header-only so that only the tests
// that use it link OpenCV.

#include <cmath>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace matchscene {

// A pose: where the template's centre (W/2, H/2 in pixel-index coordinates) lands, and its turn in
// degrees, counter-clockwise as seen in the image. The part is drawn as gain * template + offset.
struct Placement
{
    cv::Point2d center;
    double angle = 0.0;
    double gain = 1.0;
    double offset = 0.0;
};

// Nothing in it is symmetric under a turn or a mirror: a ramp, blobs at uneven places, a letter.
inline cv::Mat texturedTemplate(cv::Size size, unsigned seed = 7)
{
    cv::Mat templ(size, CV_8UC1);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            templ.at<uchar>(y, x) = cv::saturate_cast<uchar>(60 + 80.0 * x / size.width + 30.0 * y / size.height);
    cv::RNG rng(seed);
    const int w = size.width, h = size.height;
    cv::rectangle(templ, cv::Rect(w / 10, h / 8, w / 4, h / 5), cv::Scalar(230), cv::FILLED);
    cv::circle(templ, cv::Point(w * 7 / 10, h * 3 / 10), std::max(2, std::min(w, h) / 7), cv::Scalar(20), cv::FILLED);
    cv::rectangle(templ, cv::Rect(w * 6 / 10, h * 6 / 10, w / 6, h / 4), cv::Scalar(15), cv::FILLED);
    const double scale = std::max(0.3, std::min(w, h) / 60.0);
    cv::putText(templ, "F", cv::Point(w / 6, h * 9 / 10), cv::FONT_HERSHEY_SIMPLEX, scale, cv::Scalar(250),
                std::max(1, static_cast<int>(scale * 2)));
    for (int i = 0; i < 6; ++i)
        cv::circle(templ, cv::Point(rng.uniform(0, w), rng.uniform(0, h)), std::max(1, std::min(w, h) / 20),
                   cv::Scalar(rng.uniform(0, 2) ? 200 : 40), cv::FILLED);
    cv::GaussianBlur(templ, templ, cv::Size(3, 3), 0.8);
    return templ;
}

// Damaged copies of a template: 0 = the bright block is gone, 1 = the right third is blank.
inline cv::Mat damagedCopy(const cv::Mat &templ, int kind)
{
    cv::Mat part = templ.clone();
    const int w = templ.cols, h = templ.rows;
    if (kind == 0) {
        cv::rectangle(part, cv::Rect(w / 10, h / 8, w / 4, h / 5), cv::Scalar(100), cv::FILLED);
        cv::GaussianBlur(part, part, cv::Size(3, 3), 0.8);
    } else {
        part(cv::Rect(w * 2 / 3, 0, w - w * 2 / 3, h)).setTo(110);
    }
    return part;
}

// The affine map that puts the template at a placement.
inline cv::Mat placementMatrix(const cv::Size &templSize, const Placement &p)
{
    const cv::Point2f c(templSize.width / 2.0f, templSize.height / 2.0f);
    cv::Mat m = cv::getRotationMatrix2D(c, p.angle, 1.0);
    m.at<double>(0, 2) += p.center.x - c.x;
    m.at<double>(1, 2) += p.center.y - c.y;
    return m;
}

// A frame with a low-contrast background, the placed parts (parts[i] at placements[i]) and Gaussian
// noise.
inline cv::Mat scene(cv::Size frameSize, const std::vector<cv::Mat> &parts, const std::vector<Placement> &placements,
                     double noiseSigma = 4.0, unsigned seed = 11)
{
    cv::RNG rng(seed);
    cv::Mat background(frameSize, CV_32F);
    rng.fill(background, cv::RNG::NORMAL, 0, 12);
    cv::GaussianBlur(background, background, cv::Size(0, 0), 6);
    background += 110.0;
    cv::Mat frame = background;
    for (size_t i = 0; i < placements.size() && i < parts.size(); ++i) {
        const Placement &p = placements[i];
        cv::Mat part;
        parts[i].convertTo(part, CV_32F, p.gain, p.offset);
        const cv::Mat ones(part.size(), CV_32F, cv::Scalar(1));
        const cv::Mat m = placementMatrix(part.size(), p);
        cv::Mat warped, weight;
        cv::warpAffine(part, warped, m, frameSize, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(0));
        cv::warpAffine(ones, weight, m, frameSize, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(0));
        frame = frame.mul(1.0 - weight) + warped;
    }
    cv::Mat noise(frameSize, CV_32F);
    rng.fill(noise, cv::RNG::NORMAL, 0, noiseSigma);
    frame += noise;
    cv::Mat out;
    frame.convertTo(out, CV_8U);
    return out;
}

// The same part at every placement.
inline cv::Mat scene(cv::Size frameSize, const cv::Mat &templ, const std::vector<Placement> &placements,
                     double noiseSigma = 4.0, unsigned seed = 11)
{
    return scene(frameSize, std::vector<cv::Mat>(placements.size(), templ), placements, noiseSigma, seed);
}

// Difference of two angles in degrees, folded into 0..180.
inline double angleDistance(double a, double b)
{
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

} // namespace matchscene
