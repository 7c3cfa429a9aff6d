#include "TemplatePyramid.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <limits>

#include <opencv2/imgproc.hpp>

namespace template_matching {

namespace {

// A top level whose grey levels vary less than this (standard deviation) is faint: the reduction
// blends the part's surroundings into its border pixels, and on a faint print that clutter outweighs
// the part's own structure there, so its top level is searched without that band.
constexpr double kFaintTopContrast = 8.0;
// A template with less variation at full size is a flat or noisy patch, not a faint print.
constexpr double kMinContrast = 5.5;
constexpr int kInnerTopBand = 2;

} // namespace

void s_TemplData::clear()
{
    pyramid.clear();
    meanPerLevel.clear();
    normPerLevel.clear();
    invAreaPerLevel.clear();
    uniformPerLevel.clear();
}

void s_TemplData::resize(int n)
{
    const size_t count = static_cast<size_t>(std::max(0, n));
    meanPerLevel.resize(count, cv::Scalar::all(0));
    normPerLevel.resize(count, 0.0);
    invAreaPerLevel.resize(count, 1.0);
    uniformPerLevel.resize(count, false);
}

double usableMinArea(double topLevelMinArea)
{
    // Below 1 the level count is undefined; above 2^31 the side length overflows an int.
    if (!(topLevelMinArea >= 1.0))
        return 1.0;
    return std::min(topLevelMinArea, 2147395600.0);
}

int GetTopLayer(cv::Mat *templ, int minDstLength)
{
    int area = templ->rows * templ->cols;
    const long long limit = static_cast<long long>(minDstLength) * minDstLength;
    int topLayer = 0;
    while (area > limit) {
        area /= 4;
        ++topLayer;
    }
    return topLayer;
}

void LearnPattern(s_TemplData &templData, cv::Mat &templ, double &minArea, cv::Mat mask)
{
    templData.clear();
    const cv::Mat &m_matDst = templ;
    if (mask.empty()) {
        qDebug() << "掩码为空";
        mask = cv::Mat(templ.size(), CV_8UC1, cv::Scalar(255));
    } else {
        qDebug() << "掩码不为空";
        CV_Assert(mask.size() == m_matDst.size() && mask.channels() == 1);
    }

    const int top = GetTopLayer(&templ, static_cast<int>(std::sqrt(usableMinArea(minArea))));
    cv::buildPyramid(templ, templData.pyramid, top);
    templData.borderColor = cv::mean(templ)[0] < 128 ? 255 : 0;
    templData.resize(top + 1);
    std::vector<double> deviations(static_cast<size_t>(top) + 1, 0.0);

    for (int i = 0; i <= top; ++i) {
        const cv::Mat &level = templData.pyramid[static_cast<size_t>(i)];
        const double area = static_cast<double>(level.rows) * level.cols;
        cv::Scalar mean, sdv;
        cv::meanStdDev(level, mean, sdv);
        const double sum = sdv[0] * sdv[0] + sdv[1] * sdv[1] + sdv[2] * sdv[2] + sdv[3] * sdv[3];
        if (sum < 2.220446049250313e-16)
            templData.uniformPerLevel[static_cast<size_t>(i)] = true;
        templData.invAreaPerLevel[static_cast<size_t>(i)] = 1.0 / area;
        templData.meanPerLevel[static_cast<size_t>(i)] = mean;
        templData.normPerLevel[static_cast<size_t>(i)] = std::sqrt(sum) / std::sqrt(1.0 / area);
        deviations[static_cast<size_t>(i)] = sdv[0];
    }
    templData.topLevel = top;
    templData.innerTop.reset();
    templData.innerTopBand = 0;
    const cv::Mat &topImage = templData.pyramid.back();
    const int band = std::min(kInnerTopBand, (std::min(topImage.rows, topImage.cols) - 3) / 2);
    if (top > 0 && band > 0 && deviations.front() >= kMinContrast && deviations.back() < kFaintTopContrast) {
        auto inner = std::make_shared<s_TemplData>();
        cv::Mat innerImage = topImage(cv::Rect(band, band, topImage.cols - 2 * band, topImage.rows - 2 * band)).clone();
        double oneLevel = std::numeric_limits<double>::max();
        LearnPattern(*inner, innerImage, oneLevel, cv::Mat());
        templData.innerTop = std::move(inner);
        templData.innerTopBand = band;
    }
    templData.learned = true;
}

cv::Point2f ptRotatePt2f(cv::Point2f pt, cv::Point2f center, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double dx = static_cast<double>(pt.x) - center.x;
    const double dy = static_cast<double>(center.y) - pt.y; // measured upwards
    return cv::Point2f(static_cast<float>(center.x + dx * c - dy * s),
                       static_cast<float>(center.y - (dx * s + dy * c)));
}

cv::Size GetBestRotationSize(cv::Size sizeSrc, cv::Size sizeDst, double angle)
{
    const double radian = angle * CV_PI / 180.0;
    const cv::Point2f center((sizeSrc.width - 1) / 2.0f, (sizeSrc.height - 1) / 2.0f);
    const cv::Point2f corners[4] = {
        ptRotatePt2f(cv::Point2f(0, 0), center, radian),
        ptRotatePt2f(cv::Point2f(0, static_cast<float>(sizeSrc.height - 1)), center, radian),
        ptRotatePt2f(cv::Point2f(static_cast<float>(sizeSrc.width - 1), static_cast<float>(sizeSrc.height - 1)),
                     center, radian),
        ptRotatePt2f(cv::Point2f(static_cast<float>(sizeSrc.width - 1), 0), center, radian)};
    float maxX = corners[0].x, minX = corners[0].x, maxY = corners[0].y, minY = corners[0].y;
    for (const cv::Point2f &p : corners) {
        maxX = std::max(maxX, p.x);
        minX = std::min(minX, p.x);
        maxY = std::max(maxY, p.y);
        minY = std::min(minY, p.y);
    }

    if (angle > 360)
        angle -= 360;
    else if (angle < 0)
        angle += 360;

    if (std::fabs(angle - 90) < 1e-7 || std::fabs(angle - 270) < 1e-7)
        return cv::Size(sizeSrc.height, sizeSrc.width);
    if (std::fabs(angle) < 1e-7 || std::fabs(angle - 180) < 1e-7)
        return sizeSrc;

    double reduced = angle;
    if (reduced > 0 && reduced < 90) {
    } else if (reduced > 90 && reduced < 180) {
        reduced -= 90;
    } else if (reduced > 180 && reduced < 270) {
        reduced -= 180;
    } else if (reduced > 270 && reduced < 360) {
        reduced -= 270;
    } else {
        qDebug() << "Unkown";
    }

    const double r = reduced * CV_PI / 180.0;
    const double k = std::sin(r) * std::cos(r);
    const float kTh = static_cast<float>(k * sizeDst.height);
    const float kTw = static_cast<float>(k * sizeDst.width);
    const float halfW = (sizeSrc.width - 1) / 2.0f;
    const float halfH = (sizeSrc.height - 1) / 2.0f;
    const int width = 2 * static_cast<int>(std::ceil(maxX - halfW - kTh));
    const int height = 2 * static_cast<int>(std::ceil(maxY - halfH - kTw));

    const long long templArea = static_cast<long long>(sizeDst.width) * sizeDst.height;
    const bool unusable = (width > sizeDst.width && height < sizeDst.height)
                          || (width < sizeDst.width && height > sizeDst.height)
                          || templArea > static_cast<long long>(width) * height;
    if (unusable)
        return cv::Size(static_cast<int>(maxX - minX + 0.5), static_cast<int>(maxY - minY + 0.5));
    return cv::Size(width, height);
}

void GetRotatedROI(cv::Mat &src, cv::Size size, cv::Point2f ptLT, double angle, cv::Mat &roi, int margin)
{
    const double radian = angle * CV_PI / 180.0;
    const cv::Point2f center((src.cols - 1) / 2.0f, (src.rows - 1) / 2.0f);
    cv::Mat rotation = cv::getRotationMatrix2D(center, angle, 1.0);
    const cv::Point2f turned = ptRotatePt2f(ptLT, center, radian);
    const float m = static_cast<float>(margin);
    rotation.at<double>(0, 2) -= static_cast<double>(turned.x - m);
    rotation.at<double>(1, 2) -= static_cast<double>(turned.y - m);
    cv::warpAffine(src, roi, rotation, cv::Size(size.width + 2 * margin, size.height + 2 * margin), cv::INTER_LINEAR,
                   cv::BORDER_CONSTANT, cv::Scalar(0));
}

cv::RotatedRect RotatedRect2(const cv::Point2f &p1, const cv::Point2f &p2, const cv::Point2f &p3)
{
    const cv::Point2f center = (p1 + p3) * 0.5f;
    const cv::Point2f d1 = p1 - p2;
    const cv::Point2f d2 = p2 - p3;
    cv::Point2f w = d1, h = d2;
    if (std::fabs(d2.x) > std::fabs(d2.y)) {
        w = d2;
        h = d1;
    }
    const float angle = std::atan(w.y / w.x) * 180.0f / 3.1415927f;
    return cv::RotatedRect(center, cv::Size2f(std::hypot(w.x, w.y), std::hypot(h.x, h.y)), angle);
}

} // namespace template_matching
