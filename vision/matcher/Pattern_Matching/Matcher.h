#pragma once

#include <opencv2/core.hpp>

#include "MatchTypes.h"
#include "MatcherInterface.h"
#include "OkulonExport.h"

// Hands matching to an optional outside matcher library ("libtemplatematching.so"), opened only from
// the folder of this library's own file and only when nobody but its owner can write it.
class Matcher
{
public:
    explicit Matcher(const template_matching::MatcherParam &param);
    virtual ~Matcher();
    Matcher(const Matcher &) = delete;
    Matcher &operator=(const Matcher &) = delete;

    // results: the caller's array of maxCount records. -3 without a matcher object.
    virtual int match(const cv::Mat &image, template_matching::MatchResult *results, int maxCount);
    // -4 without a matcher object.
    virtual int setTemplate(const cv::Mat &templ);

private:
    void *m_library = nullptr;
    void *m_factory = nullptr;
    template_matching::Matcher *m_matcher = nullptr;
};

extern "C" {
OKULON_EXPORT Matcher *matcher(int maxCount, float minScore, float iouThreshold, float toleranceAngle,
                               float topLevelMinArea);
OKULON_EXPORT int setTemplate(Matcher *handle, unsigned char *data, int width, int height, int channels);
OKULON_EXPORT int match(Matcher *handle, unsigned char *data, int width, int height, int channels,
                        template_matching::MatchResult *results, int maxCount);
}

// Path the outside library is opened from: beside the file that holds this code.
std::string outsideMatcherLibraryPath();
