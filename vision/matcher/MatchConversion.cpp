#include "MatchConversion.h"

#include <cmath>

#include <opencv2/imgproc.hpp>

#include "calibration/CalibrationGlobals.h"

QImage MatToQImageCopy(const cv::Mat &image)
{
    if (image.empty() || image.depth() != CV_8U)
        return QImage();
    cv::Mat converted;
    QImage::Format format;
    switch (image.channels()) {
    case 3:
        cv::cvtColor(image, converted, cv::COLOR_BGR2RGB);
        format = QImage::Format_RGB888;
        break;
    case 4:
        cv::cvtColor(image, converted, cv::COLOR_BGRA2RGBA);
        format = QImage::Format_RGBA8888;
        break;
    case 1:
        cv::cvtColor(image, converted, cv::COLOR_GRAY2RGB);
        format = QImage::Format_RGB888;
        break;
    default:
        return QImage();
    }
    return QImage(converted.data, converted.cols, converted.rows, static_cast<qsizetype>(converted.step), format)
        .copy();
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
        const float ux = std::cos(theta), uy = std::sin(theta);
        const float vx = -std::sin(theta), vy = std::cos(theta);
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
    result.center_x = hit.center.x / RedMesure_Scale - half;
    result.center_y = hit.center.y / RedMesure_Scale - half;
    return result;
}
