#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QTransform>

#include <cmath>
#include <vector>

// The copies of nested block inserts, drawn straight into the coordinates of the path the outermost
// insert goes to. Each copy behaves as the QPainterPath of its block's own coordinates would
// (where a subpath starts, which points are dropped as repeats, how a closed subpath ends, how a
// finished copy is added to the one around it), while every point is mapped once, through the
// composed transform. A copy with a point beyond the bound is taken out whole when it ends.
class dx_placedPath
{
public:
    enum class Ending { Kept, Empty, Outside };

    explicit dx_placedPath(double bound) : m_bound(bound) {}

    // Starts a copy inside the current one (or the outermost one): toParent maps its coordinates
    // into those of the copy around it, toTarget into the target path's.
    void begin(const QTransform &toParent, const QTransform &toTarget);
    // Ends the current copy. A kept copy is added to the one around it; the outermost one waits
    // for appendTo. With asTemplate, a kept copy is also kept aside for repeat (the outermost one
    // only for templateInside).
    Ending end(bool asTemplate = false);
    // Draws the template again, moved by offset in the target's coordinates, as a copy inside the
    // current one (the other copies of an array, which differ from the first only by where they lie).
    Ending repeat(const QTransform &toParent, const QPointF &offset);
    // Adds the kept outermost copy to target as target.addPath would, and forgets it.
    void appendTo(QPainterPath &target);
    // Whether the box of the points of the last copy kept as a template, moved by offset, stays
    // inside the bound.
    bool templateInside(const QPointF &offset) const;

    // Gives back the memory the copies took (kept from copy to copy otherwise).
    void release() { std::vector<Element>().swap(m_elements); }

    int depth() const { return int(m_levels.size()); }
    const QTransform &toTarget() const { return m_levels.back().toTarget; }
    // The current copy already has a point beyond the bound: the rest of it is not worth drawing.
    bool outside() const { return m_levels.back().outside; }

    // The QPainterPath calls the converters make, in the current copy's coordinates.
    void moveTo(const QPointF &p);
    void lineTo(const QPointF &p);
    void closeSubpath();
    void addPath(const QPainterPath &path);
    bool hasElements() const { return m_levels.back().size > 0; }
    QPointF currentPosition() const { return hasElements() ? m_levels.back().last : QPointF(); }
    // Where the current subpath starts (its last move).
    QPointF subpathStart() const { return m_levels.back().start; }

private:
    struct Element
    {
        double x;
        double y;
        int type; // QPainterPath::ElementType, or kRemoved
    };
    static constexpr int kRemoved = -1;
    struct Level
    {
        QTransform toParent;
        QTransform toTarget;
        size_t mark = 0;   // its first element
        qint64 size = 0;   // elements of the path it stands for; 0 before the first call
        int lastType = QPainterPath::MoveToElement;
        QPointF last;      // its last element, in its own coordinates and the target's
        QPointF lastTarget;
        QPointF start;     // its last move
        QPointF startTarget;
        bool requireMoveTo = false; // a closed subpath: the next line starts a new one
        bool outside = false;
        // The box of the points checked so far, in the target's coordinates.
        double left = 0, top = 0, right = -1, bottom = -1;
    };
    void ensureElements(Level &l);
    void append(Level &l, int type, const QPointF &local, const QPointF &target);
    void check(Level &l, const QPointF &p);
    bool inside(double x, double y) const { return std::abs(x) <= m_bound && std::abs(y) <= m_bound; }

    double m_bound;
    std::vector<Element> m_elements;
    std::vector<Level> m_levels;
    Level m_template; // its state when it ended
    size_t m_templateEnd = 0;
    int m_templateLastType = 0;
};
