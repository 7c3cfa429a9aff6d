/*
 * Carries data across the borders of the matching code: OpenCV pictures into QImage for the edge
 * matcher, edge hits into the standard hit record, and standard hits into field coordinates. The
 * functions keep no state, but the last one reads the calibration globals on each call.
 */
#include "MatchConversion.h"

#include <cmath>

#include <opencv2/imgproc.hpp>

#include "calibration/CalibrationGlobals.h"

QImage MatToQImageCopy(const cv::Mat &image)
{
    // The conversions below assume 8-bit samples, so other depths give a null image.
    if (image.empty() || image.depth() != CV_8U)
        return QImage();
    int code;
    QImage::Format format;
    switch (image.channels()) {
    case 3:
        code = cv::COLOR_BGR2RGB;
        format = QImage::Format_RGB888;
        break;
    case 4:
        code = cv::COLOR_BGRA2RGBA;
        format = QImage::Format_RGBA8888;
        break;
    case 1:
        code = cv::COLOR_GRAY2RGB;
        format = QImage::Format_RGB888;
        break;
    default:
        return QImage();
    }
    // Converted straight into the image's own rows: one pass over the pixels, not two.
    QImage out(image.cols, image.rows, format);
    if (out.isNull())
        return QImage();
    // Wraps the QImage's rows without copying. Size and type must equal what cvtColor produces, or
    // it would allocate a buffer of its own and leave out unfilled. The stride is passed because
    // rows are padded: 5 RGB pixels take 15 bytes in a 16-byte row.
    cv::Mat target(out.height(), out.width(), format == QImage::Format_RGBA8888 ? CV_8UC4 : CV_8UC3, out.bits(),
                   static_cast<size_t>(out.bytesPerLine()));
    cv::cvtColor(image, target, code);
    return out;
}

std::vector<template_matching::MatchResult> ConvertEdgeToStandard(const QList<eMatchResult> &hits, int width,
                                                                  int height)
{
    std::vector<template_matching::MatchResult> out;
    out.reserve(static_cast<size_t>(hits.size()));
    const float hw = width * 0.5f;
    const float hh = height * 0.5f;
    for (const eMatchResult &hit : hits) {
        const float theta = static_cast<float>(hit.angle * 3.141592653589793 / 180.0);
        // u points along the template's width and v along its height, both turned clockwise on
        // screen because y grows downwards.
        const float ux = std::cos(theta), uy = std::sin(theta);
        const float vx = -std::sin(theta), vy = std::cos(theta);
        // a and b pick the side, -1 or 1. For a 40 x 20 template at (100, 50) turned 90 degrees,
        // the top left corner lands at (100 + 10, 50 - 20) = (110, 30).
        auto corner = [&](float a, float b) {
            const double x = static_cast<double>(hit.x) + static_cast<double>(a * hw * ux) + static_cast<double>(b * hh * vx);
            const double y = static_cast<double>(hit.y) + static_cast<double>(a * hw * uy) + static_cast<double>(b * hh * vy);
            return cv::Point2d(static_cast<float>(x), static_cast<float>(y));
        };
        template_matching::MatchResult r;
        r.topLeft = corner(-1, -1);
        r.topRight = corner(1, -1);
        r.bottomRight = corner(1, 1);
        r.bottomLeft = corner(-1, 1);
        r.center = cv::Point2d(hit.x, hit.y);
        // Standard records count angles the other way round; drawAndEmitResult negates again when
        // it turns the template points.
        r.angle = -static_cast<double>(hit.angle);
        r.score = hit.score;
        out.push_back(r);
    }
    return out;
}

MatchResult toFieldResult(const template_matching::MatchResult &hit)
{
    const double half = SceneSize / 2; // integer division, as the field's middle is defined
    MatchResult result;
    result.angle = hit.angle;
    // Pixels to field units, then the origin moves to the middle: with a scale of 2 and a half of
    // 150, x = 400 gives 200 - 150 = 50.
    result.center_x = hit.center.x / RedMesure_Scale - half;
    result.center_y = hit.center.y / RedMesure_Scale - half;
    return result;
}
