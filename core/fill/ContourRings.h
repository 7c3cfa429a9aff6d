#pragma once

#include <QList>
#include <QPolygonF>

// Concentric inward rings of an outline on a grid of one scene unit, computed with Clipper.
class ContourRings
{
public:
    // Whether rings can be computed: a positive finite spacing and coordinates that fit the grid.
    static bool usable(const QList<QPolygonF> &outline, float spacing);

    // Ring r is the even-odd simplified outline offset inward by r * spacing (r = 0 is the outline
    // itself), for r below maxRings and up to the first empty ring. One closed polygon per ring
    // path, widest bounding box first.
    static QList<QPolygonF> build(const QList<QPolygonF> &outline, float spacing, int maxRings);
};
