#pragma once

#include <QPainterPath>
#include <QPointF>

#include <vector>

// What a converter drew for one entity, in its own order: the points charged against the drawing's
// budget, entities left out, and the path calls. Replayed wherever the entity is placed, so the
// entities of a block are worked out once however often the block is inserted.
struct dx_recording
{
    enum Kind : quint8 { Charge, Drop, MoveTo, LineTo, Close, AddPath };
    struct Op
    {
        double x; // the points of a charge; the path of an AddPath
        double y;
        Kind kind;
    };
    std::vector<Op> ops;
    std::vector<QPainterPath> paths;
    qint64 charged = 0; // the points of all charges


    void charge(qint64 points)
    {
        ops.push_back({double(points), 0, Charge});
        charged += points;
    }
    void drop() { ops.push_back({0, 0, Drop}); }
    void moveTo(const QPointF &p) { ops.push_back({p.x(), p.y(), MoveTo}); }
    void lineTo(const QPointF &p) { ops.push_back({p.x(), p.y(), LineTo}); }
    void closeSubpath() { ops.push_back({0, 0, Close}); }
    void addPath(const QPainterPath &p)
    {
        ops.push_back({double(paths.size()), 0, AddPath});
        paths.push_back(p);
    }
    void clear()
    {
        ops.clear();
        paths.clear();
        charged = 0;
    }
};
