#include "dxf/dx_placedPath.h"

#include <cmath>

namespace {
// QPainterPath ignores calls with coordinates it cannot hold.
bool validPoint(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::abs(p.x()) < 1e128 && std::abs(p.y()) < 1e128;
}

bool samePosition(const QPointF &a, const QPointF &b)
{
    return a.x() == b.x() && a.y() == b.y();
}

// A point QPainterPath cannot take for a repeat of p (or of a point fuzzily equal to it).
QPointF apart(const QPointF &p)
{
    return QPointF(p.x() + 1 + std::abs(p.x()), p.y());
}
} // namespace

void dx_placedPath::begin(const QTransform &toParent, const QTransform &toTarget)
{
    Level l;
    l.toParent = toParent;
    l.toTarget = toTarget;
    l.mark = m_elements.size();
    m_levels.push_back(l);
}

dx_placedPath::Ending dx_placedPath::end(bool asTemplate)
{
    Level l = m_levels.back();
    m_levels.pop_back();
    if (l.size <= 1) {
        m_elements.resize(l.mark);
        return Ending::Empty;
    }
    if (l.lastType == QPainterPath::MoveToElement)
        check(l, l.lastTarget);
    if (l.outside) {
        m_elements.resize(l.mark);
        return Ending::Outside;
    }
    if (asTemplate) {
        // Its elements stay where they are until the copy around it ends.
        m_template = l;
        m_templateEnd = m_elements.size();
        m_templateLastType = m_elements.back().type;
    }
    if (m_levels.empty())
        return Ending::Kept;
    // As QPainterPath::addPath: the move the path around ends with gives way to the copy's first.
    Level &p = m_levels.back();
    if (p.size == 0) {
        p.size = l.size;
    } else if (p.lastType == QPainterPath::MoveToElement) {
        m_elements[l.mark - 1].type = kRemoved;
        p.size += l.size - 1;
    } else {
        p.size += l.size;
    }
    p.lastType = l.lastType;
    p.last = l.toParent.map(l.last);
    p.lastTarget = l.lastTarget;
    p.start = l.toParent.map(l.start);
    p.startTarget = l.startTarget;
    p.requireMoveTo = samePosition(l.start, l.last);
    if (p.right < p.left) {
        p.left = l.left;
        p.top = l.top;
        p.right = l.right;
        p.bottom = l.bottom;
    } else if (l.right >= l.left) {
        p.left = std::min(p.left, l.left);
        p.top = std::min(p.top, l.top);
        p.right = std::max(p.right, l.right);
        p.bottom = std::max(p.bottom, l.bottom);
    }
    return Ending::Kept;
}

bool dx_placedPath::templateInside(const QPointF &offset) const
{
    const Level &t = m_template;
    return t.right < t.left
           || (inside(t.left + offset.x(), t.top + offset.y()) && inside(t.right + offset.x(), t.bottom + offset.y()));
}

dx_placedPath::Ending dx_placedPath::repeat(const QTransform &toParent, const QPointF &offset)
{
    Level l = m_template;
    l.toParent = toParent;
    l.toTarget = QTransform(); // draws nothing more of its own
    l.mark = m_elements.size();
    l.lastTarget += offset;
    l.startTarget += offset;
    if (!templateInside(offset))
        l.outside = true;
    l.left += offset.x();
    l.right += offset.x();
    l.top += offset.y();
    l.bottom += offset.y();
    if (!l.outside) {
        const size_t from = m_template.mark;
        const size_t to = m_templateEnd;
        const size_t needed = m_elements.size() + (to - from);
        if (needed > m_elements.capacity())
            m_elements.reserve(std::max(needed, 2 * m_elements.capacity()));
        for (size_t i = from; i < to; ++i) {
            const Element &e = m_elements[i];
            // Its last move may have given way to the next copy's first since.
            const int type = i + 1 == to ? m_templateLastType : e.type;
            if (type != kRemoved)
                m_elements.push_back({e.x + offset.x(), e.y + offset.y(), type});
        }
    }
    m_levels.push_back(l);
    return end();
}

void dx_placedPath::appendTo(QPainterPath &target)
{
    // The elements go in one by one; where QPainterPath would merge or drop one (a repeated point,
    // a second move), it is made to take it as the copy holds it.
    // Room is made only in an empty path: reserving in a growing one would copy it every time.
    if (target.elementCount() == 0)
        target.reserve(int(std::min<size_t>(m_elements.size(), size_t(1) << 30)));
    bool first = true;
    QPointF move, last;
    for (size_t i = 0; i < m_elements.size(); ++i) {
        const Element &e = m_elements[i];
        const QPointF p(e.x, e.y);
        const int n = target.elementCount();
        switch (e.type) {
        case kRemoved:
            continue;
        case QPainterPath::MoveToElement:
            if (!first && n > 0 && target.elementAt(n - 1).isMoveTo()) {
                // A move after a move comes from a line after a closed subpath: it is made the same way.
                target.closeSubpath();
                target.lineTo(QPointF(target.elementAt(n - 1)));
                if (target.elementCount() == n + 1)
                    target.setElementPositionAt(n, p.x(), p.y());
                else
                    target.moveTo(p);
            } else {
                target.moveTo(p);
            }
            first = false;
            move = p;
            last = p;
            break;
        case QPainterPath::LineToElement:
            target.lineTo(p);
            if (target.elementCount() == n) {
                target.lineTo(apart(p));
                target.setElementPositionAt(n, p.x(), p.y());
            }
            last = p;
            break;
        case QPainterPath::CurveToElement: {
            if (i + 2 >= m_elements.size())
                break;
            const QPointF c2(m_elements[i + 1].x, m_elements[i + 1].y);
            const QPointF to(m_elements[i + 2].x, m_elements[i + 2].y);
            target.cubicTo(p, c2, to);
            if (target.elementCount() == n) {
                target.cubicTo(p, c2, apart(to));
                target.setElementPositionAt(n + 2, to.x(), to.y());
            }
            last = to;
            i += 2;
            break;
        }
        default:
            break;
        }
    }
    // A copy that ends where its last subpath starts leaves the path expecting a new subpath.
    if (!first && samePosition(move, last))
        target.closeSubpath();
    m_elements.clear();
}

void dx_placedPath::check(Level &l, const QPointF &p)
{
    if (!inside(p.x(), p.y())) {
        l.outside = true;
        return;
    }
    if (l.right < l.left) {
        l.left = l.right = p.x();
        l.top = l.bottom = p.y();
        return;
    }
    l.left = std::min(l.left, p.x());
    l.right = std::max(l.right, p.x());
    l.top = std::min(l.top, p.y());
    l.bottom = std::max(l.bottom, p.y());
}

void dx_placedPath::append(Level &l, int type, const QPointF &local, const QPointF &target)
{
    // A move is only checked once something follows it: a later move may still take its place.
    if (l.size > 0 && l.lastType == QPainterPath::MoveToElement)
        check(l, l.lastTarget);
    m_elements.push_back({target.x(), target.y(), type});
    if (type != QPainterPath::MoveToElement)
        check(l, target);
    ++l.size;
    l.lastType = type;
    l.last = local;
    l.lastTarget = target;
    if (type == QPainterPath::MoveToElement) {
        l.start = local;
        l.startTarget = target;
    }
}

void dx_placedPath::ensureElements(Level &l)
{
    // A path's first call that is no move starts it at the origin.
    if (l.size == 0)
        append(l, QPainterPath::MoveToElement, QPointF(0, 0), l.toTarget.map(QPointF(0, 0)));
}

void dx_placedPath::moveTo(const QPointF &p)
{
    if (!validPoint(p))
        return;
    Level &l = m_levels.back();
    l.requireMoveTo = false;
    const QPointF t = l.toTarget.map(p);
    if (l.size > 0 && l.lastType == QPainterPath::MoveToElement) {
        m_elements.back().x = t.x();
        m_elements.back().y = t.y();
        l.last = l.start = p;
        l.lastTarget = l.startTarget = t;
        return;
    }
    append(l, QPainterPath::MoveToElement, p, t);
}

void dx_placedPath::lineTo(const QPointF &p)
{
    if (!validPoint(p))
        return;
    Level &l = m_levels.back();
    ensureElements(l);
    if (l.requireMoveTo) {
        append(l, QPainterPath::MoveToElement, l.start, l.startTarget);
        l.requireMoveTo = false;
    }
    if (p == l.last)
        return;
    append(l, QPainterPath::LineToElement, p, l.toTarget.map(p));
}

void dx_placedPath::closeSubpath()
{
    Level &l = m_levels.back();
    if (l.size <= 1)
        return;
    l.requireMoveTo = true;
    if (samePosition(l.start, l.last))
        return;
    if (qFuzzyCompare(l.start.x(), l.last.x()) && qFuzzyCompare(l.start.y(), l.last.y())) {
        m_elements.back().x = l.startTarget.x();
        m_elements.back().y = l.startTarget.y();
        l.last = l.start;
        l.lastTarget = l.startTarget;
        return;
    }
    append(l, QPainterPath::LineToElement, l.start, l.startTarget);
}

void dx_placedPath::addPath(const QPainterPath &path)
{
    if (path.isEmpty())
        return;
    Level &l = m_levels.back();
    if (l.size > 0 && l.lastType == QPainterPath::MoveToElement) {
        m_elements.pop_back();
        --l.size;
        // What is left before it was checked when the move came.
        l.lastType = QPainterPath::LineToElement;
    }
    const int n = path.elementCount();
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF p(e.x, e.y);
        append(l, e.type, p, l.toTarget.map(p));
    }
    l.requireMoveTo = samePosition(l.start, l.last);
}
