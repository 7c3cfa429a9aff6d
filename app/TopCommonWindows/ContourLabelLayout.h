#pragma once

#include <QMap>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

#include <vector>

// Places the number labels of the colour-marking dialog inside their contours, apart from each other.
namespace ContourLabelLayout {

constexpr double kRepulsionRange = 75.0;
constexpr int kRepulsionPasses = 25;

// Label centre per contour index, for the contours listed (indices into paths). Candidates inside
// the contour, chosen largest contour first by distance to the labels placed and a bonus for the
// upper half, then pushed apart by a short-range repulsion that never leaves the contour.
QMap<int, QPointF> layout(const std::vector<QPainterPath> &paths, const QList<int> &contours);

// The repulsion step alone on positions in placement order; exposed for the tests.
void repel(const std::vector<QPainterPath> &paths, const QList<int> &order, std::vector<QPointF> &positions,
           int passes = kRepulsionPasses);

// Point size of the labels for the visible scene area; 0 when the area is empty.
int fontSize(const QSizeF &visible);

} // namespace ContourLabelLayout
