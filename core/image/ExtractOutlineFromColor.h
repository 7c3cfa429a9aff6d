#pragma once

#include "GravcoreExport.h"

#include <QImage>
#include <QPointF>

#include <opencv2/core.hpp>

#include <vector>

// Splits a colour picture into regions of similar colour (k-means in Lab) and returns every
// region as a group: its outer boundary followed by its holes, in pixel coordinates. Groups of
// cluster 0 come first, then cluster 1 and so on. The clustering is seeded afresh on every call,
// so the same picture always gives the same groups in the same order.
class GRAVCORE_EXPORT ExtractOutlineFromColor
{
public:
    using Polygon = std::vector<QPointF>;
    using Group = std::vector<Polygon>;
    using Groups = std::vector<Group>;

    ExtractOutlineFromColor() = default;

    // Degrees; a source angle that is not a multiple of 90 whitens the corner border first.
    void setAngle(double angle) { m_angle = angle; }

    // Nine clusters, regions and holes below 100 square pixels dropped.
    Groups extractColorContours(const QImage &picture);
    Groups extractColorContoursWithKMeans(const QImage &picture, int clusterCount, double minArea);

    bool isWhiteCluster(const cv::Mat &picture, const cv::Mat &mask) const;
    cv::Mat cropImageWithoutBlackBorder(const cv::Mat &picture) const;

    int calculateOptimalClusterCount(const cv::Mat &picture) const;
    cv::Mat augmentHSV(const cv::Mat &picture, float hueRange, float saturationRange, float valueRange);
    cv::Vec3b rgbToHsv(int red, int green, int blue) const;
    // Demonstration of marker-based watershed on "123.jpg" in the working folder; shows its
    // windows only when there is a display.
    void watershedAlgorithm(const QImage &unused);

private:
    double m_angle = 0.0;
};
