#include "MatchTypes.h"

#include <QtGlobal>

// The records travel through queued signals between the match worker and the window.
static void registerMatchTypes()
{
    qRegisterMetaType<cv::Mat>("cv::Mat");
    qRegisterMetaType<template_matching::MatchResult>("template_matching::MatchResult");
    qRegisterMetaType<std::vector<template_matching::MatchResult>>("std::vector<template_matching::MatchResult>");
    qRegisterMetaType<MatchResult>("MatchResult");
    qRegisterMetaType<std::vector<MatchResult>>("std::vector<MatchResult>");
    qRegisterMetaType<PipelineStatus>("PipelineStatus");
}
Q_CONSTRUCTOR_FUNCTION(registerMatchTypes)
