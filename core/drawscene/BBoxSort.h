#pragma once

#include <QRectF>

class QGraphicsItem;

// One item being distributed along an axis, ordered by its centre on that axis.
struct BBoxSort
{
    QGraphicsItem *item = nullptr;
    double anchor = 0; // centre along the axis
    double start = 0;
    double end = 0;
    double size = 0;
    QRectF rect;       // scene bounding rectangle
    int align = 0;

    bool operator<(const BBoxSort &other) const { return anchor < other.anchor; }
};
