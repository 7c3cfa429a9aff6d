#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include <vector>

#include "TopCommonWindows/ColourTable.h"

// Contour and colour work of colour-image marking. Everything here is pure and thread-safe: the
// dialog runs it on worker threads with its own copies of the image and the table.
namespace ColourRegions {

using Polygon = std::vector<QPointF>;
using Group = std::vector<Polygon>;
using Groups = std::vector<Group>;

// Each point counts as a 1 x 1 pixel, so the box reaches one pixel past the extreme points.
QRectF pointsBoundingBox(const Group &group);
QPainterPath contourDataToPath(const Group &group);
Group pathToContourData(const QPainterPath &path);

// Bounding box of the image rotated about its centre, in image coordinates.
QRectF calculateEffectiveArea(double angleDegrees, const QSize &imageSize);
double calculateContourArea(const Group &group);
// Drops groups of a rotated image that lie near its borders, are tiny or have too few points.
Groups filterRotatedContours(const Groups &groups, double angleDegrees, const QSize &imageSize);

inline uint quantizeColor(uint rgb) { return (rgb & 0xFCFCFCu) | 0xFF000000u; }
int samplingStep(qint64 area);
// Most frequent quantised colour inside the contour (image pixels); invalid when nothing sampled.
QColor extractMainColor(const QImage &image, const QPainterPath &contour);
// Perceptual distance from a region's main colour to a swatch; 999.0 when the hues lie too far apart.
double calculateColorDistance(const QColor &mainColour, const QColor &presetColour);
// The a*b* part of that distance: Euclidean distance of the two colours' CIE a* and b* (D65).
double chromaDifference(const QColor &first, const QColor &second);

// Indices of the groups of each colour cluster, in order of first member; colours closer than
// threshold join a cluster, whose colour becomes the mean of its colour and the newcomer's.
std::vector<std::vector<int>> clusterContoursByColor(const QImage &image, const Groups &groups, double threshold);
// The region covered by the member groups (each its outer boundary followed by its holes): outer
// boundaries each followed by their holes, every polygon closed by repeating its first point.
Group uniteGroups(const Groups &groups, const std::vector<int> &members);
// One group per colour cluster, its members united.
Groups mergeContoursByColor(const QImage &image, const Groups &groups, double threshold);
// Indices of the centres in reading order: rows top to bottom (a new row when y exceeds the row's
// first y by more than 10 px), left to right within a row.
std::vector<int> readingOrder(const std::vector<QPointF> &centres);

// The entry closest to the main colour; -1 for an invalid colour or an empty table. Without any
// valid swatch the smallest key wins.
int matchClosestKey(const ColourTableMap &table, const QColor &mainColour);

} // namespace ColourRegions
