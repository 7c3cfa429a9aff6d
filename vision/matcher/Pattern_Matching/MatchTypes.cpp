/*
 * Makes the image, hit and status types usable as queued signal arguments, registering each under
 * the exact spelling a signal signature would use.
 */
#include "MatchTypes.h"

#include <QtGlobal>

// The records travel through queued signals between the match worker and the window.
void registerMatchTypes()
{
    // A function-local static is initialised once, even with concurrent callers, so repeated calls
    // register nothing again.
    static const bool once = [] {
        qRegisterMetaType<cv::Mat>("cv::Mat");
        qRegisterMetaType<template_matching::MatchResult>("template_matching::MatchResult");
        qRegisterMetaType<std::vector<template_matching::MatchResult>>("std::vector<template_matching::MatchResult>");
        qRegisterMetaType<MatchResult>("MatchResult");
        qRegisterMetaType<std::vector<MatchResult>>("std::vector<MatchResult>");
        qRegisterMetaType<PipelineStatus>("PipelineStatus");
        return true;
    }();
    Q_UNUSED(once);
}
Q_CONSTRUCTOR_FUNCTION(registerMatchTypes)
