#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>

// Scan-line hatch filler of closed polygons (even-odd rule, scene units), and the joining of
// axis-parallel rectangle corners into union outlines. A filler serves one call.
class FillPolygonDry
{
public:
    FillPolygonDry();
    explicit FillPolygonDry(double indent);

    // Hatches polygons (inset by the filler's indent when it is at least 0.005, the inset outlines
    // then returned in offsetOutlines) and appends the segments to points as start/end pairs.
    // pattern: 0 one way, 1 and 5 alternating, 2 bow, 3 nearest alternating, 4 nearest bow.
    // outline: the first line starts one spacing further in. Angle in degrees. False when the
    // hatch is refused (see ScanLineHatcher::hatch).
    bool listScanLineGetPoints(QList<QPolygonF> polygons, QList<QPointF> &points,
                               QList<QPolygonF> &offsetOutlines, float spacing, int angle,
                               int pattern, bool outline);
    // The same hatch without indent, appended to out.
    void listScanLineGetPointsQR(QList<QPolygonF> polygons, QList<QPointF> &out, float spacing,
                                 int angle, int manner, bool outline);
    // Hatch of image layers: lines from 0.001 above the lowest to 0.001 below the highest point,
    // odd lines reversed when bidirectional is non-zero.
    void ImageScanLineGetPoints(QList<QPolygonF> polygons, QList<QPointF> &points, float spacing,
                                int angle, int unused, int bidirectional);

    // Each inner list: the corners of one axis-parallel rectangle. Adds the closed outlines of the
    // union of rectangles that meet edge to edge to out.
    void mergeMorePolygon(QList<QList<QPointF>> rectangles, QPainterPath &out);
    // vertices: the corners of a rectilinear outline, each once. Adds its closed polygons to out.
    void mergeMorePolygon(QList<QPointF> vertices, QPainterPath &out);
    // As above, one path per closed polygon, appended to paths, which are then sorted by the top of
    // their bounding rectangles.
    void mergeMorePolygon(QList<QPointF> vertices, QList<QPainterPath> &paths, bool ascending);

private:
    double m_indent = 0;
};
