#pragma once

// Camera frames of laser-marked circle grids with known truth: dark discs drawn as anti-aliased
// sub-pixel polygons, seen through a known plane-to-image homography and an optional radial lens
// distortion, then blurred and noised. Returns the true projected centres. OpenCV drawing only;
// header-only so that only the tests that use it link OpenCV.

#include <cmath>
#include <random>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace gridtarget {

struct Target
{
    cv::Size size {1280, 960};
    cv::Mat homography = cv::Mat::eye(3, 3, CV_64F); // plane → image
    std::vector<cv::Point2d> planeCentres;
    double radius = 30;       // in plane units
    double k1 = 0;            // radial distortion about the image centre, radius normalised to the half-diagonal
    double blurSigma = 0;
    double noiseSigma = 0;
    int background = 215;
    int ink = 35;
    int channels = 1;
    unsigned seed = 11;
};

struct Frame
{
    cv::Mat image;
    std::vector<cv::Point2d> centres; // image positions of the plane centres, in the order given
};

inline cv::Point2d mapPoint(const Target &t, cv::Point2d p)
{
    const cv::Mat_<double> H = t.homography;
    const double w = H(2, 0) * p.x + H(2, 1) * p.y + H(2, 2);
    cv::Point2d q((H(0, 0) * p.x + H(0, 1) * p.y + H(0, 2)) / w, (H(1, 0) * p.x + H(1, 1) * p.y + H(1, 2)) / w);
    if (t.k1 != 0) {
        const cv::Point2d c((t.size.width - 1) * 0.5, (t.size.height - 1) * 0.5);
        const double norm = std::hypot(c.x, c.y);
        const cv::Point2d d = q - c;
        const double r2 = (d.x * d.x + d.y * d.y) / (norm * norm);
        q = c + d * (1 + t.k1 * r2);
    }
    return q;
}

inline Frame render(const Target &t)
{
    const int shift = 8;
    const double unit = 1 << shift;
    cv::Mat grey(t.size, CV_8UC1, cv::Scalar(t.background));
    Frame frame;
    for (const cv::Point2d &centre : t.planeCentres) {
        std::vector<cv::Point> outline;
        for (int k = 0; k < 720; ++k) {
            const double a = k * CV_PI / 360.0;
            const cv::Point2d q = mapPoint(t, centre + cv::Point2d(t.radius * std::cos(a), t.radius * std::sin(a)));
            outline.emplace_back(cvRound(q.x * unit), cvRound(q.y * unit));
        }
        cv::fillPoly(grey, std::vector<std::vector<cv::Point>> {outline}, cv::Scalar(t.ink), cv::LINE_AA, shift);
        frame.centres.push_back(mapPoint(t, centre));
    }
    if (t.blurSigma > 0)
        cv::GaussianBlur(grey, grey, cv::Size(), t.blurSigma);
    if (t.noiseSigma > 0) {
        cv::Mat noise(t.size, CV_16SC1);
        cv::theRNG().state = t.seed;
        cv::randn(noise, 0, t.noiseSigma);
        cv::Mat sum;
        grey.convertTo(sum, CV_16SC1);
        sum += noise;
        sum.convertTo(grey, CV_8UC1);
    }
    if (t.channels == 3)
        cv::cvtColor(grey, frame.image, cv::COLOR_GRAY2BGR);
    else if (t.channels == 4)
        cv::cvtColor(grey, frame.image, cv::COLOR_GRAY2BGRA);
    else
        frame.image = grey;
    return frame;
}

// n×n plane centres, row-major, pitch apart, the first at `origin`.
inline std::vector<cv::Point2d> gridCentres(int n, double pitch, cv::Point2d origin)
{
    std::vector<cv::Point2d> centres;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            centres.emplace_back(origin.x + c * pitch, origin.y + r * pitch);
    return centres;
}

// A mild perspective view: a small rotation, a scale and a little keystone.
inline cv::Mat mildPerspective(double angleDeg, double scale, cv::Point2d shift, double keystone)
{
    const double a = angleDeg * CV_PI / 180.0;
    return (cv::Mat_<double>(3, 3) << scale * std::cos(a), -scale * std::sin(a), shift.x, scale * std::sin(a),
            scale * std::cos(a), shift.y, keystone, keystone * 0.5, 1.0);
}

// Root mean square distance from each expected point to the nearest found one.
template<typename Found>
double rmsToNearest(const std::vector<cv::Point2d> &expected, const Found &found)
{
    if (expected.empty() || found.empty())
        return 1e9;
    double sum = 0;
    for (const cv::Point2d &e : expected) {
        double best = 1e18;
        for (const auto &f : found)
            best = std::min(best, std::hypot(f.x - e.x, f.y - e.y));
        sum += best * best;
    }
    return std::sqrt(sum / expected.size());
}

} // namespace gridtarget
