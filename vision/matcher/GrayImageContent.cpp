/*
 * Reduces a picture file or a cv::Mat to one 8-bit grey plane at construction, so the later
 * methods can index and warp it without checking type or emptiness. The transforms read that plane
 * and write to a fresh cv::Mat, leaving the stored one as it was.
 */
#include "GrayImageContent.h"
#include "PictureFileCheck.h"

#include <cmath>
#include <stdexcept>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

GrayImageContent::GrayImageContent(const QString &filePath)
{
    if (PictureFileCheck::problem(filePath).isEmpty())
        m_image = cv::imread(filePath.toUtf8().toStdString(), cv::IMREAD_GRAYSCALE);
    // Catches both a path the check refused and a file OpenCV could not decode, since imread
    // reports failure by an empty image.
    if (m_image.empty())
        throw std::invalid_argument("Failed to load image from the given file path");
}

GrayImageContent::GrayImageContent(const cv::Mat &image)
{
    if (image.empty())
        throw std::invalid_argument("Input image is empty");
    cv::Mat eight;
    // convertTo gets no scale factor, so values are clamped, not stretched: a 16-bit 1000 becomes
    // 255.
    if (image.depth() != CV_8U)
        image.convertTo(eight, CV_8U);
    else
        eight = image;
    if (eight.channels() == 4)
        cv::cvtColor(eight, m_image, cv::COLOR_BGRA2GRAY);
    else if (eight.channels() == 3)
        cv::cvtColor(eight, m_image, cv::COLOR_BGR2GRAY);
    else if (eight.channels() == 1)
        m_image = eight.clone();
    else
        throw std::invalid_argument("Input image has an unsupported channel count");
}

int GrayImageContent::grayValueAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_image.cols || y >= m_image.rows)
        throw std::out_of_range("Coordinates out of image bounds");
    // at() takes the row first, hence (y, x).
    return m_image.at<uchar>(y, x);
}

cv::Mat GrayImageContent::scaled(float fx, float fy) const
{
    // Written as a negated > so that NaN is refused too.
    if (!(fx > 0) || !(fy > 0))
        throw std::invalid_argument("Scale ratio must be positive");
    cv::Mat out;
    cv::resize(m_image, out, cv::Size(), fx, fy, cv::INTER_LINEAR);
    return out;
}

cv::Mat GrayImageContent::scaled(float factor) const
{
    return scaled(factor, factor);
}

cv::Mat GrayImageContent::translated(float tx, float ty) const
{
    // Maps (x, y) to (x + tx, y + ty); the size stays, so what moves past an edge is lost and the
    // gap is black.
    const cv::Mat shift = (cv::Mat_<double>(2, 3) << 1, 0, tx, 0, 1, ty);
    cv::Mat out;
    cv::warpAffine(m_image, out, shift, m_image.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(0));
    return out;
}

cv::Mat GrayImageContent::rotated(float cx, float cy, float angle) const
{
    cv::Mat rotation = cv::getRotationMatrix2D(cv::Point2f(cx, cy), angle, 1.0);
    const cv::Rect2f box =
        cv::RotatedRect(cv::Point2f(cx, cy), cv::Size2f(static_cast<float>(m_image.cols), static_cast<float>(m_image.rows)),
                        angle)
            .boundingRect2f();
    // Moves the pivot to the output's middle. A 100 x 50 image turned 90 degrees about (50, 25)
    // has a 50 x 100 box, so the offsets change by 25 - 50 = -25 and 50 - 25 = 25.
    rotation.at<double>(0, 2) += box.width / 2.0 - cx;
    rotation.at<double>(1, 2) += box.height / 2.0 - cy;
    cv::Mat out;
    cv::warpAffine(m_image, out, rotation,
                   cv::Size(static_cast<int>(std::lround(box.width)), static_cast<int>(std::lround(box.height))),
                   cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(0));
    return out;
}

cv::Mat GrayImageContent::getImage() const
{
    // The returned header shares its pixels with m_image; clone it before writing.
    return m_image;
}
