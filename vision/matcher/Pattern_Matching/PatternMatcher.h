#pragma once

#include <vector>

#include "Correlation.h"
#include "MatcherInterface.h"
#include "TemplatePyramid.h"

namespace template_matching {

// The library's matcher: rotation-invariant pyramid normalised correlation, then overlap and
// defect filtering. match() only reads the matcher and may overlap another match(); setting a
// template, the parameters or the defect ratio must not overlap a match().
class PatternMatcher : public BaseMatcher
{
public:
    explicit PatternMatcher(const MatcherParam &param);
    ~PatternMatcher() override;

    int match(const cv::Mat &image, std::vector<MatchResult> &results) override;
    int setTemplate(const cv::Mat &templ) override;
    int setTemplate(const cv::Mat &templ, const cv::Mat &mask) override;
    void setMaxDefectRatio(double ratio) override;
    int matchFusion(const cv::Mat &image, std::vector<MatchResult> &results) override;
    int matchByContour(const cv::Mat &image, std::vector<MatchResult> &results) override;
    virtual void showIm(const cv::Mat &image);

    const s_TemplData &templateData() const { return templData; }
    const cv::Mat &currentTemplate() const { return templateImage; }
    double defectRatio() const { return maxDefectRatio; }

private:
    void checkDefects(const cv::Mat &frame, std::vector<MatchResult> &results) const;

    s_TemplData templData;
    double maxDefectRatio = 0.05;
};

// Sorts by score (highest first) and cuts from the first candidate below the threshold.
void FilterWithScore(std::vector<s_MatchParameter> *candidates, double score);
// Removes the weaker of two overlapping candidates; method 0: lower scores are better.
void FilterWithRotatedRect(std::vector<s_MatchParameter> *candidates, int method, double maxOverlap);
// Top-level search angles for a template level of the given size.
std::vector<double> searchAngles(const cv::Size &topTemplateSize, double toleranceAngle);
// Reported angle (counter-clockwise positive, -180..180) of a search angle.
double reportedAngle(double searchAngle);

} // namespace template_matching
