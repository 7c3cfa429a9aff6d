#pragma once

#include <QImage>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

// Synthetic camera frames of the visual focusing: a dark, slightly textured work piece with a red
// and a blue laser dot drawn by OpenCV at known centres. A negative radius leaves that dot out.
namespace LaserDotFrames {

inline cv::Mat bgrFrame(cv::Size size, cv::Point2f red, int redRadius, cv::Point2f blue, int blueRadius)
{
    cv::Mat frame(size, CV_8UC3, cv::Scalar(40, 45, 50));
    cv::randn(frame, cv::Scalar(45, 45, 45), cv::Scalar(6, 6, 6));
    if (blueRadius > 0)
        cv::circle(frame, blue, blueRadius, cv::Scalar(255, 60, 20), cv::FILLED, cv::LINE_8);
    if (redRadius > 0)
        cv::circle(frame, red, redRadius, cv::Scalar(30, 30, 240), cv::FILLED, cv::LINE_8);
    return frame;
}

inline QImage toImage(const cv::Mat &bgr)
{
    return QImage(bgr.data, bgr.cols, bgr.rows, int(bgr.step), QImage::Format_RGB888).rgbSwapped();
}

inline QImage frame(cv::Size size, cv::Point2f red, int redRadius, cv::Point2f blue, int blueRadius)
{
    return toImage(bgrFrame(size, red, redRadius, blue, blueRadius));
}

} // namespace LaserDotFrames
