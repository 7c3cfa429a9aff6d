#pragma once

#include <QMetaType>
#include <cstdint>
#include <vector>

#include <opencv2/core.hpp>

namespace template_matching {

// Settings of a matcher. Handed to an outside matcher library by address: field order and widths
// are fixed.
struct MatcherParam
{
    int32_t reserved = 0;
    int32_t maxCount = 200;      // most hits returned; <= 0: no limit
    double minScore = 0.5;       // lowest accepted score; minScore * 0.9^k at pyramid level k
    double iouThreshold = 0.2;   // overlap share for peak suppression and duplicate removal
    double toleranceAngle = 0.0; // degrees searched on each side of 0
    double topLevelMinArea = 256.0;
};

// One hit in pixels of the searched frame. Corners in the order top-left, bottom-left, top-right,
// bottom-right (not along the outline). Twelve doubles, copied byte for byte across the C interface.
struct MatchResult
{
    cv::Point2d topLeft;
    cv::Point2d bottomLeft;
    cv::Point2d topRight;
    cv::Point2d bottomRight;
    cv::Point2d center;
    double angle = 0.0; // degrees, counter-clockwise as seen in the image positive, -180..180
    double score = 0.0;
};
static_assert(sizeof(MatchResult) == 12 * sizeof(double), "MatchResult is twelve doubles");

} // namespace template_matching

// A hit, or the template's own position, in millimetres of the marking field (origin at the middle
// of the field, image axes). The application relies on this exact layout.
struct MatchResult
{
    double angle = 0.0;
    double center_x = 0.0;
    double center_y = 0.0;
};

// State of the conveyor motor, sent by the application.
enum PipelineStatus : int {
    MotorAvailable = 0,
    MotorMoving = 1,
    MotorIdle = 2,
    MotorSuspended = 3,
    MotorPaused = 4,
    MotorDisconnected = 5,
};

// Registers the records for queued signals (also done when the library loads); idempotent.
void registerMatchTypes();

Q_DECLARE_METATYPE(cv::Mat)
Q_DECLARE_METATYPE(template_matching::MatchResult)
Q_DECLARE_METATYPE(std::vector<template_matching::MatchResult>)
Q_DECLARE_METATYPE(MatchResult)
Q_DECLARE_METATYPE(std::vector<MatchResult>)
Q_DECLARE_METATYPE(PipelineStatus)
