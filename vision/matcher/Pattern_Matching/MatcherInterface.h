#pragma once

#include <vector>

#include <opencv2/core.hpp>

#include "MatchTypes.h"

namespace template_matching {

// The matcher interface. The order of the virtual operations is a binary interface: an outside
// matcher library hands out objects with exactly this table. The destructor comes after the eleven
// operations so that their slots stay where they are.
class Matcher
{
public:
    virtual int match(const cv::Mat &image, std::vector<MatchResult> &results) = 0;
    virtual int setTemplate(const cv::Mat &templ) = 0;
    virtual int setTemplate(const cv::Mat &templ, const cv::Mat &mask) = 0;
    virtual void drawResult(const cv::Mat &image, std::vector<MatchResult> results) = 0;
    virtual void setMetricsTime(const bool &on) = 0;
    virtual bool getMetricsTime() = 0;
    virtual void setMatcherParam(const MatcherParam &param) = 0;
    virtual MatcherParam getMatcherParam() = 0;
    virtual void setMaxDefectRatio(double ratio) = 0;
    virtual int matchFusion(const cv::Mat &image, std::vector<MatchResult> &results) = 0;
    virtual int matchByContour(const cv::Mat &image, std::vector<MatchResult> &results) = 0;
    virtual ~Matcher() = default;
};

// State and operations shared by matchers that need no knowledge of the search.
class BaseMatcher : public Matcher
{
public:
    BaseMatcher();
    ~BaseMatcher() override;

    bool initMatcher(const MatcherParam &param);
    bool isInited() const { return inited; }

    void drawResult(const cv::Mat &image, std::vector<MatchResult> results) override;
    void setMetricsTime(const bool &on) override;
    bool getMetricsTime() override;
    void setMatcherParam(const MatcherParam &param) override;
    MatcherParam getMatcherParam() override;

protected:
    bool inited = false;
    MatcherParam matcherParam;
    cv::Mat templateImage;
    bool metricsTime = false;
};

} // namespace template_matching
