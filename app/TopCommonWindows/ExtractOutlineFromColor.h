#pragma once

#include <QImage>
#include <QPointF>

#include <opencv2/core.hpp>

#include <vector>

class QColor;
class QMainWindow;

// The application's colour-outline utilities. The core library has a class of the same name (the
// colour extraction itself, reached through the facade); this one lives in the folder's namespace
// so the two never meet, and shares the core's border whitening rather than repeating it. Besides
// the crop it holds two viewers for looking at contour groups by eye and placeholders that nothing
// calls.
namespace TopCommonWindows {

class ExtractOutlineFromColor
{
public:
    using Polygon = std::vector<QPointF>;
    using Group = std::vector<Polygon>;
    using Groups = std::vector<Group>;

    ExtractOutlineFromColor() = default;

    void setAngle(double angle) { m_angle = angle; }
    double angle() const { return m_angle; }

    // The picture (8-bit, 1 or 3 channels) reduced to its main region on white, same size and
    // type; an empty matrix and a warning for any other picture. The rectangle is not touched.
    cv::Mat cropImageWithoutBlackBorder(const cv::Mat &picture, cv::Rect &region) const;

    // Placeholders: the extraction itself is the core library's.
    Groups extractColorContours(const QImage &image) const;
    Groups extractColorContoursWithKMeans(const QImage &image, int clusters, double minArea) const;
    void watershedAlgorithm(const QImage &image) const;
    void calculateOptimalClusterCount(const cv::Mat &samples) const;
    bool isWhiteCluster(const cv::Mat &centre, const cv::Mat &samples) const;
    cv::Vec3f rgbToHsv(int r, int g, int b) const;
    void augmentHSV(const cv::Mat &image, float hue, float saturation, float value) const;

    // A window of 800 x 600 with a copy of the image on which each group is drawn in its own colour,
    // a line below it and a close button; it deletes itself when closed. validateContours leaves it
    // hidden, validateKMeansContours shows it with the counts of groups, polygons and points.
    [[nodiscard]] QMainWindow *validateContours(const QImage &image, const Groups &groups) const;
    QMainWindow *validateKMeansContours(const QImage &image, const Groups &groups) const;

private:
    static QMainWindow *buildViewer(const QString &title, const QImage &image, const Groups &groups,
                                    const std::vector<QColor> &colours, const QString &summary);

    double m_angle = 0.0;
};

} // namespace TopCommonWindows
