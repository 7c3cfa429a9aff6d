#pragma once

#include <QImage>
#include <QList>
#include <vector>

#include <opencv2/core.hpp>

#include "EdgeTemplateMatcher.h"
#include "Pattern_Matching/MatchTypes.h"

// An image that owns its pixels (RGB888 or RGBA8888); null for an empty picture or an unsupported
// channel count.
QImage MatToQImageCopy(const cv::Mat &image);
// Edge hits (centre, clockwise angle) as standard records with corners of a width x height template.
std::vector<template_matching::MatchResult> ConvertEdgeToStandard(const QList<eMatchResult> &hits, int width,
                                                                  int height);
// A hit in field millimetres, with the calibration globals as they are now.
MatchResult toFieldResult(const template_matching::MatchResult &hit);
