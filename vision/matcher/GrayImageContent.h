#pragma once

#include <QString>

#include <opencv2/core.hpp>

// One 8-bit grey image with a value lookup and geometric transforms that return new images.
// Never empty: the constructors throw std::invalid_argument instead.
class GrayImageContent
{
public:
    explicit GrayImageContent(const QString &filePath);
    explicit GrayImageContent(const cv::Mat &image);

    // Throws std::out_of_range outside the image.
    int grayValueAt(int x, int y) const;
    // Throw std::invalid_argument for a factor <= 0.
    cv::Mat scaled(float fx, float fy) const;
    cv::Mat scaled(float factor) const;
    cv::Mat translated(float tx, float ty) const;
    // Turned by angle degrees (OpenCV's sense) about (cx, cy), which lands in the middle of an
    // output just large enough for the whole turned image.
    cv::Mat rotated(float cx, float cy, float angle) const;
    cv::Mat getImage() const;

private:
    cv::Mat m_image;
};
