#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>

// Hatches the even-odd region of a set of closed polygons with parallel scan lines and appends the
// segments to a point list as consecutive start and end points.
class ScanLineHatcher
{
public:
    struct Settings
    {
        double spacing = 0;       // distance between lines; no hatch unless positive and finite
        int angle = 0;            // hatch direction in degrees
        int pattern = 0;          // 0 one way, 1 and 5 alternating, 2 bow, 3 nearest, 4 nearest bow
        double firstOffset = 0.001; // first line this far above the lowest point
        double lastOffset = 0;    // last line at least this far below the highest point
        bool keepMinLength = true; // keep segments exactly minLength long
        double minLength = 1e-12;
        double farLimit = 0;      // segments with an end beyond this coordinate are dropped; 0: none
    };

    // Largest number of scan lines one call lays; beyond it the hatch is refused.
    static constexpr qint64 kMaxLines = 20000000;

    // False when the hatch is refused (more than kMaxLines lines, or a non-finite coordinate):
    // nothing is appended then. An empty region or an unusable spacing is no refusal.
    static bool hatch(const QList<QPolygonF> &polygons, const Settings &settings, QList<QPointF> &out);

    // Unit direction of the hatch lines in scene coordinates.
    static QPointF direction(int angle);
};
