/*
 * Finds the largest region not connected to the picture's corners and copies it onto a white
 * picture of the same size. Flood fills from the corners mark the border in a mask; the unmarked
 * rest is cleaned by an opening, and its largest outline becomes the stencil for the copy.
 */
#include "BlackBorderCrop.h"

#include <QDebug>

#include <opencv2/imgproc.hpp>

namespace ColourOutline {

cv::Mat cropImageWithoutBlackBorder(const cv::Mat &picture)
try {
    if (picture.empty())
        return cv::Mat();
    if (picture.depth() != CV_8U || (picture.channels() != 1 && picture.channels() != 3)) {
        qWarning() << "image/BlackBorderCrop.cpp cropImageWithoutBlackBorder: needs an 8-bit picture of 1 or 3 channels, got"
                   << picture.channels() << "channels of depth" << picture.depth();
        return cv::Mat();
    }
    // The fill paints what it reaches, so it works on a copy and the caller's pixels stay intact.
    cv::Mat filled = picture.clone();
    // floodFill requires a mask one pixel larger on each side. Sharing it between the corners
    // keeps a later fill out of what an earlier one marked.
    cv::Mat fillMask = cv::Mat::zeros(picture.rows + 2, picture.cols + 2, CV_8UC1);
    const cv::Point corners[] = {{0, 0}, {picture.cols - 1, 0}, {0, picture.rows - 1},
                                 {picture.cols - 1, picture.rows - 1}};
    for (const cv::Point &corner : corners)
        cv::floodFill(filled, fillMask, corner, cv::Scalar(0, 0, 255), nullptr, cv::Scalar(5, 5, 5),
                      cv::Scalar(5, 5, 5), 4);
    cv::Mat region = fillMask(cv::Rect(1, 1, picture.cols, picture.rows)) == 0;
    cv::morphologyEx(region, region, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(9, 9)));
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(region, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    if (contours.empty()) {
        qWarning() << "image/BlackBorderCrop.cpp cropImageWithoutBlackBorder: No valid contour found after removing black borders";
        return picture;
    }
    // Strictly larger wins: the first of equal areas, and never an area of 0.
    int best = -1;
    double bestArea = 0.0;
    for (int i = 0; i < int(contours.size()); ++i) {
        const double area = cv::contourArea(contours[i]);
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    if (best < 0)
        return picture;
    // Filling the outline also keeps any holes the opening left inside it.
    cv::Mat keep = cv::Mat::zeros(picture.size(), CV_8UC1);
    cv::drawContours(keep, contours, best, cv::Scalar(255), cv::FILLED, cv::LINE_8);
    cv::Mat result(picture.size(), picture.type(), cv::Scalar::all(255));
    picture.copyTo(result, keep);
    return result;
} catch (const std::exception &e) {
    qWarning() << "image/BlackBorderCrop.cpp cropImageWithoutBlackBorder:" << e.what();
    return cv::Mat();
}

} // namespace ColourOutline
