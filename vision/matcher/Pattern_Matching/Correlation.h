#pragma once

#include <vector>

#include <opencv2/core.hpp>

#include "TemplatePyramid.h"

namespace template_matching {

// One working candidate of the pyramid search.
struct s_MatchParameter
{
    cv::Point2d position; // template corner (0, 0) in the unrotated image of its level
    double score = 0.0;
    double angle = 0.0;   // degrees, getRotationMatrix2D's sense
    cv::RotatedRect rect;
    bool removed = false;
};

// Block-wise maxima of a score map, so that a further peak re-scans only the blocks a
// suppression touched.
struct s_BlockMax
{
    struct Block
    {
        cv::Rect rect;
        double maxValue = 0.0;
        cv::Point maxLoc;
    };
    std::vector<Block> blocks;
    cv::Mat scoreMap; // shares the map's pixels

    s_BlockMax() = default;
    s_BlockMax(cv::Mat scoreMap, cv::Size templateSize);
    void UpdateMax(cv::Rect rect);
    // Largest stored maximum, a later block winning a tie; false when there are no blocks.
    bool GetMaxValueLoc(double &value, cv::Point &loc) const;
};

// Normalised correlation coefficient map of level `layer`'s template over src (8-bit, one channel).
// directCorrelation: the raw correlation is computed here; otherwise by OpenCV's TM_CCORR.
void MatchTemplate(cv::Mat &src, s_TemplData *templData, cv::Mat &result, int layer, bool directCorrelation);
// GetRotatedROI's window around a corner at an angle, scored by MatchTemplate for level `layer`: the
// same map, element for element, without the intermediate images for small windows.
void MatchRotatedWindow(const cv::Mat &frame, s_TemplData *templData, int layer, cv::Point2f corner, double angle,
                        int margin, cv::Mat &result);
// Turns the raw correlation in `result` into correlation coefficients.
void CCOEFF_Denominator(cv::Mat &src, s_TemplData *templData, cv::Mat &result, int layer);
// Raw cross-correlation (sum of products) of an 8-bit template over an 8-bit image.
void crossCorrelate8u(const cv::Mat &src, const cv::Mat &templ, cv::Mat &result);

cv::Point GetNextMaxLoc(cv::Mat &result, cv::Point maxLoc, cv::Size templateSize, double &maxValue,
                        double maxOverlap);
cv::Point GetNextMaxLoc(cv::Mat &result, cv::Point maxLoc, cv::Size templateSize, double &maxValue,
                        double maxOverlap, s_BlockMax &blockMax);

// Row maxima of a score map: a further peak re-scans only the rows its suppression touched. The
// peaks are those of GetNextMaxLoc without blocks (the first maximum in row order).
struct RowMaxima
{
    explicit RowMaxima(cv::Mat scores);
    cv::Point peak(double &maxValue) const;
    cv::Point next(cv::Point maxLoc, cv::Size templateSize, double &maxValue, double maxOverlap);

private:
    void rescan(int y);
    cv::Mat map;
    std::vector<float> value;
    std::vector<int> column;
};

// Fills the surroundings of a peak with -1; returns the (unclipped) rectangle.
cv::Rect suppressAround(cv::Mat &result, cv::Point maxLoc, cv::Size templateSize, double maxOverlap);

bool compareScoreBig2Small(const s_MatchParameter &lhs, const s_MatchParameter &rhs);

} // namespace template_matching
