#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>
#include <memory>
#include <vector>

#include <opencv2/core.hpp>

// One edge point of a template level, relative to the level's centre.
struct EdgeFeature
{
    float x = 0.0f;
    float y = 0.0f;
    float dx = 0.0f; // unit gradient direction
    float dy = 0.0f;
    float magnitude = 0.0f;
};

struct TemplateLevel
{
    QList<EdgeFeature> features; // best score first
    int width = 0;
    int height = 0;
};

// A candidate or hit: template centre, angle in degrees (a feature at (fx, fy) lies at
// (x + fx c - fy s, y + fx s + fy c)), similarity 0..1.
struct eMatchResult
{
    float x = 0.0f;
    float y = 0.0f;
    float angle = 0.0f;
    float score = 0.0f;
};

// Shape matcher over gradient directions at sparse template edge points, on an image pyramid and at
// any angle. createTemplate and match both change the matcher: calls must not overlap.
class EdgeTemplateMatcher
{
public:
    struct SearchLevel
    {
        QList<float> gx;
        QList<float> gy;
        QList<float> magnitude;
        int width = 0;
        int height = 0;

        SearchLevel() = default;
        SearchLevel(SearchLevel &&) = default;
        SearchLevel &operator=(SearchLevel &&other) noexcept;
        SearchLevel(const SearchLevel &) = delete;
        SearchLevel &operator=(const SearchLevel &) = delete;
    };

    // Gradient maps of one search level, kept from one match to the next.
    struct MapStorage
    {
        std::unique_ptr<float[]> values;
        size_t capacity = 0;
    };

    // The coarse scan's set-up of a template level, kept from one match to the next.
    struct CoarsePlan;

    EdgeTemplateMatcher();
    ~EdgeTemplateMatcher();

    // Every matcher's kernels: the vector ones (AVX2) where the processor has them, or each one's
    // scalar twin; both give the same hits. False when the vector kernels are asked for and the
    // processor lacks them. Set between matches, never during one.
    static bool setVectorKernels(bool on);
    static bool vectorKernels();

    void setSourcePath(QString path);
    bool createTemplate(const QImage &templateImage, float gamma);
    QList<eMatchResult> match(const QImage &image, float minScore, int maxCount, float iouThreshold,
                              float maxDefectRatio);

    void computeGradients(const QImage &image, QList<float> &gx, QList<float> &gy, QList<float> &magnitude);
    QList<EdgeFeature> selectBestFeatures(const QList<float> &gx, const QList<float> &gy,
                                          const QList<float> &magnitude, int width, int height, float gamma,
                                          const QPointF &center, int level, float maxMagnitude);
    QImage buildPyramid(const QImage &image, int level);
    QImage visualizeFeatures(const QImage &image);
    std::vector<cv::Point2f> getTemplatePoints() const;
    void showImageScaled(const QString &title, const cv::Mat &image, int maxWidth, int maxHeight);

    float calculateSimilarity(const SearchLevel &searchLevel, const TemplateLevel &templateLevel, float x, float y,
                              float angle, float earlyStopScore, int level, int topLevel);
    void preScreening(QList<eMatchResult> &candidates, float minDistance, int width, int height);
    void refineSubpixel(const SearchLevel &searchLevel, const TemplateLevel &templateLevel, eMatchResult &candidate);
    float calculateSimilaritySubpixel(const SearchLevel &searchLevel, const TemplateLevel &templateLevel, float x,
                                      float y, float angle);

    void resolveAngleAmbiguity(const SearchLevel &searchLevel, const TemplateLevel &templateLevel,
                               QList<eMatchResult> &results);
    float computeGraynessConsistency(float x, float y, float angle);

    // Share of strongly differing pixels between a patch and the template image (both 8-bit, the
    // template's size), and the share allowed for it with its brightness difference.
    static void compareWithTemplate(const cv::Mat &patch8, const cv::Mat &templ8, float maxDefectRatio, double &ratio,
                                    double &allowed);
    // The template's side of that comparison, worked out once for the template.
    struct DefectReference;
    static void compareWithReference(const cv::Mat &patch8, const DefectReference &reference, float maxDefectRatio,
                                     double &ratio, double &allowed);

    // Read access for the window, the worker and tests.
    const QList<TemplateLevel> &levels() const { return templatePyramid; }
    int levelCount() const { return numLevels; }
    const cv::Mat &templateGrayImage() const { return templateGray; }
    // Search level 0 of an image, as match builds it.
    SearchLevel searchLevelOf(const QImage &image);

private:
    // One match's search: the frame's levels, where the search starts and what it was asked. Its
    // stages, in their order:
    struct Search;
    QList<eMatchResult> scanCoarsest(Search &search);
    QList<eMatchResult> searchBelow(Search &search, int level, const QList<eMatchResult> &handedDown);
    QList<eMatchResult> refineCandidates(Search &search, const QList<eMatchResult> &handedDown,
                                         std::vector<size_t> &refinedFrom);
    QList<eMatchResult> keepHits(Search &search, const QList<eMatchResult> &refinedPoses,
                                 const std::vector<size_t> &from);

    // The defect share of a hit and the share allowed for it (compareWithTemplate on the hit's patch).
    // soft: a hit placed by the template out of focus, compared with the template as blurred as it is.
    void measureDefect(const eMatchResult &hit, float maxDefectRatio, double &ratio, double &allowed,
                       bool soft = false) const;
    // A hit's patch as the defect references hold the template.
    cv::Mat defectPatch(const eMatchResult &hit) const;
    // How much nearer than the sharp template a blurred one must lie to a copy to be its reference.
    static constexpr double kSoftNearer = 0.5;
    // nearer: how much nearer than the sharp template a blurred one must lie to the patch.
    const DefectReference &referenceFor(const cv::Mat &patch, double nearer = kSoftNearer) const;
    // Whether a hit's patch lies that much nearer a blurred template than the sharp one.
    bool outOfFocus(const eMatchResult &hit, double nearer = kSoftNearer) const;
    void prepareSoftReferences();
    // The hits whose share is within the allowed one, in their order; the others are logged.
    static QList<eMatchResult> keepWhole(const QList<eMatchResult> &hits, const std::vector<double> &ratios,
                                         const std::vector<double> &allowances, float maxDefectRatio);

    QList<TemplateLevel> templatePyramid;
    int numLevels = 0;
    QPointF templateCenter;
    QString sourcePath;
    cv::Mat templateGray;     // last template level examined (normally the coarsest)
    cv::Mat templateFullGray; // full-resolution template, for the grey comparison of a pose
    cv::Mat searchGray;       // grey search image of the latest match
    std::vector<MapStorage> levelMaps;
    std::unique_ptr<CoarsePlan> coarsePlan;
    std::unique_ptr<DefectReference> defectReference; // of templateGray
    // The grey fits of a small template's poses, set up on its first match.
    struct GreyFits;
    std::unique_ptr<GreyFits> greyFits;
    // Each level's features turned to whole degrees, kept from one match to the next.
    struct TurnedLevels;
    std::unique_ptr<TurnedLevels> turnedLevels;
    // The full size's features of the template out of focus, one list per blur; worked out on the
    // first match that asks for them.
    std::vector<QList<EdgeFeature>> softFeatures;
    const std::vector<QList<EdgeFeature>> &outOfFocusFeatures();
    // selectBestFeatures without its log; cap: the most it would pick.
    static QList<EdgeFeature> pickFeatures(const QList<float> &gx, const QList<float> &gy, const QList<float> &magnitude,
                                           int width, int height, float gamma, const QPointF &center, int level,
                                           float maxMagnitude, int *cap = nullptr);
    float templateGamma = 0.4f;
    // The defect reference of the template out of focus, one per blur; worked out on the first hit
    // that needs them.
    std::vector<std::unique_ptr<DefectReference>> softReferences;
};
