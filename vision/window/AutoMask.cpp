/*
 * Makes a mask of 0 and 255 from a picture by Otsu thresholding and contour filling. autoMask
 * sends pictures of one or two channels to adaptiveMaskFromGray; for colour it binarises seven
 * planes, keeps the one that candidateScore rates highest and fills its largest contour.
 * closedAutoMask closes small gaps in that result, and showImageOnLabel displays a picture or
 * mask. The functions share no state and leave the pixels of their input unchanged.
 */
#include "AutoMask.h"

#include <QDebug>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <vector>

#include <opencv2/imgproc.hpp>

namespace AutoMask {

namespace {

// An 8-bit picture comes back sharing its pixels, not as a copy. 16-bit values are divided by 257,
// so 65535 becomes 255 and 257 becomes 1; other depths are only rounded and clamped to 0 to 255.
cv::Mat to8Bit(const cv::Mat &image)
{
    if (image.depth() == CV_8U)
        return image;
    cv::Mat out;
    image.convertTo(out, CV_8U, image.depth() == CV_16U ? 1.0 / 257.0 : 1.0);
    return out;
}

} // namespace

cv::Mat adaptiveMaskFromGray(const cv::Mat &grayIn)
{
    const cv::Mat gray = to8Bit(grayIn);
    cv::Mat binary;
    cv::threshold(gray, binary, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(3, 3));
    cv::morphologyEx(binary, binary, cv::MORPH_CLOSE, kernel);

    std::vector<std::vector<cv::Point>> contours;
    std::vector<cv::Vec4i> hierarchy;
    cv::findContours(binary, contours, hierarchy, cv::RETR_TREE, cv::CHAIN_APPROX_SIMPLE);
    std::vector<std::pair<int, double>> kept;
    for (size_t i = 0; i < contours.size(); ++i) {
        // Only contours without a parent are kept. They are later filled without the hierarchy,
        // which also covers their holes.
        if (hierarchy[i][3] >= 0)
            continue;
        const double area = cv::contourArea(contours[i]);
        if (area > 0)
            kept.emplace_back(int(i), area);
    }
    cv::Mat mask = cv::Mat::zeros(gray.size(), CV_8UC1);
    if (kept.empty())
        return mask;
    std::vector<double> areas;
    for (const auto &k : kept)
        areas.push_back(k.second);
    std::sort(areas.begin(), areas.end());
    // For an even count this is the upper of the two middle areas. Areas 10, 100, 200 and 300 give
    // 200, so the limit is 40 and the speck of 10 is dropped.
    const double median = areas[areas.size() / 2];
    for (const auto &k : kept) {
        if (k.second >= 0.2 * median)
            cv::drawContours(mask, contours, k.first, cv::Scalar(255), cv::FILLED, cv::LINE_8);
    }
    return mask;
}

double candidateScore(const cv::Mat &binary)
{
    std::vector<std::vector<cv::Point>> contours;
    std::vector<cv::Vec4i> hierarchy;
    cv::findContours(binary.clone(), contours, hierarchy, cv::RETR_TREE, cv::CHAIN_APPROX_SIMPLE);
    double sum = 0.0;
    for (const auto &c : contours)
        sum += cv::contourArea(c);
    const double share = sum / (double(binary.rows) * binary.cols);
    if (share < 0.05 || share > 0.95)
        return -1.0;
    // A share of 0.3 gives 1 - 0.4 = 0.6, or 0.48 with more than five contours. Nested contours
    // add to both the area and the count.
    double score = 1.0 - 2.0 * std::abs(share - 0.5);
    if (contours.size() > 5)
        score *= 0.8;
    return score;
}

cv::Mat autoMask(const cv::Mat &imageIn)
{
    if (imageIn.empty())
        return {};
    const cv::Mat image = to8Bit(imageIn);
    if (image.channels() == 1)
        return adaptiveMaskFromGray(image.clone());
    if (image.channels() == 2) {
        cv::Mat first;
        cv::extractChannel(image, first, 0);
        return adaptiveMaskFromGray(first);
    }
    if (image.channels() != 3 && image.channels() != 4)
        return cv::Mat::zeros(image.size(), CV_8UC1);

    cv::Mat bgr;
    if (image.channels() == 4)
        cv::cvtColor(image, bgr, cv::COLOR_BGRA2BGR);
    else
        bgr = image;
    std::vector<cv::Mat> planes, hsvPlanes;
    cv::split(bgr, planes);
    cv::Mat gray, hsv;
    cv::cvtColor(bgr, gray, cv::COLOR_BGR2GRAY);
    cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);
    cv::split(hsv, hsvPlanes);
    const std::vector<cv::Mat> candidates = {planes[2], planes[1], planes[0], gray,
                                             hsvPlanes[0], hsvPlanes[1], hsvPlanes[2]};
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(3, 3));

    // Starting at 0 keeps out rejected candidates, which score -1; on a tie the earlier plane in
    // the list stays.
    double best = 0.0;
    cv::Mat bestMask;
    for (const cv::Mat &candidate : candidates) {
        cv::Mat binary;
        cv::threshold(candidate, binary, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
        cv::morphologyEx(binary, binary, cv::MORPH_OPEN, kernel);
        const double score = candidateScore(binary);
        if (score > best) {
            best = score;
            bestMask = binary.clone();
        }
    }
    if (bestMask.empty()) {
        return adaptiveMaskFromGray(gray);
    }
    std::vector<std::vector<cv::Point>> contours;
    std::vector<cv::Vec4i> hierarchy;
    cv::findContours(bestMask, contours, hierarchy, cv::RETR_TREE, cv::CHAIN_APPROX_SIMPLE);
    cv::Mat mask = cv::Mat::zeros(image.size(), CV_8UC1);
    int largest = -1;
    double largestArea = 0.0;
    for (size_t i = 0; i < contours.size(); ++i) {
        const double area = cv::contourArea(contours[i]);
        if (area > largestArea) {
            largestArea = area;
            largest = int(i);
        }
    }
    // With the hierarchy passed, the nested contours are filled together with the largest one, so
    // holes in the part stay 0, unlike in the grey method.
    if (largest >= 0)
        cv::drawContours(mask, contours, largest, cv::Scalar(255), cv::FILLED, cv::LINE_8, hierarchy, INT_MAX);
    return mask;
}

cv::Mat closedAutoMask(const cv::Mat &image)
{
    cv::Mat mask = autoMask(image);
    if (mask.empty())
        return mask;
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(5, 5));
    cv::morphologyEx(mask, mask, cv::MORPH_CLOSE, kernel);
    return mask;
}

void showImageOnLabel(const cv::Mat &image, QLabel *label)
{
    if (!label || image.empty() || image.depth() != CV_8U)
        return;
    cv::Mat rgb;
    if (image.channels() == 1)
        cv::cvtColor(image, rgb, cv::COLOR_GRAY2BGR);
    else if (image.channels() == 3)
        cv::cvtColor(image, rgb, cv::COLOR_BGR2RGB);
    else
        return;
    // The image only wraps the pixels of rgb, so the pixmap must be made while rgb is still in
    // scope.
    const QImage q(rgb.data, rgb.cols, rgb.rows, int(rgb.step), QImage::Format_RGB888);
    label->setPixmap(QPixmap::fromImage(q).scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace AutoMask
