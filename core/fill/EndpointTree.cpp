/*
 * Answers nearest-point queries over a fixed set of points that can be removed one at a time. The
 * constructor splits the points into nested bounding boxes and reorders them so that each box owns
 * one contiguous range of positions. Removal clears a flag and lowers the alive count of every box
 * on the way down to the leaf; boxes are not shrunk, so their distances stay valid lower bounds.
 * Queries skip boxes with no alive points or with a bound beyond the best distance so far.
 */
#include "fill/EndpointTree.h"

#include <algorithm>
#include <limits>

namespace {
constexpr int kLeafSize = 8;

double boxDistance2(double px, double py, double minX, double minY, double maxX, double maxY)
{
    // Rounding is monotonic, so this never exceeds the distance to any point inside the box.
    const double dx = px < minX ? minX - px : (px > maxX ? px - maxX : 0.0);
    const double dy = py < minY ? minY - py : (py > maxY ? py - maxY : 0.0);
    return dx * dx + dy * dy;
}
} // namespace

EndpointTree::EndpointTree(const QVector<QPointF> &points)
    : m_position(points.size()), m_alive(points.size(), 1)
{
    m_items.reserve(points.size());
    for (int i = 0; i < points.size(); ++i)
        m_items.append({points[i].x(), points[i].y(), i});
    if (!m_items.isEmpty()) {
        // Ranges of 9 or more are halved, so a split leaves at least 4 points per leaf (9 gives 4
        // and 5), and the node count stays within this reserve.
        m_nodes.reserve(4 * (m_items.size() / kLeafSize + 1));
        build(0, int(m_items.size()));
    }
    // Must follow build(), which reorders the items. Alive flags go by position, not by id.
    for (int i = 0; i < m_items.size(); ++i)
        m_position[m_items[i].id] = i;
}

int EndpointTree::build(int lo, int hi)
{
    Node node{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
              std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(),
              lo, hi, -1, -1, hi - lo};
    for (int i = lo; i < hi; ++i) {
        const Item &p = m_items[i];
        node.minX = std::min(node.minX, p.x);
        node.minY = std::min(node.minY, p.y);
        node.maxX = std::max(node.maxX, p.x);
        node.maxY = std::max(node.maxY, p.y);
    }
    const int index = int(m_nodes.size());
    m_nodes.append(node);
    if (hi - lo <= kLeafSize)
        return index;

    const bool splitX = (node.maxX - node.minX) >= (node.maxY - node.minY);
    const int mid = lo + (hi - lo) / 2;
    // Halving by position ends the recursion even when all points coincide; equal coordinates may
    // fall on both sides.
    std::nth_element(m_items.begin() + lo, m_items.begin() + mid, m_items.begin() + hi,
                     [splitX](const Item &a, const Item &b) { return splitX ? a.x < b.x : a.y < b.y; });
    const int left = build(lo, mid);
    const int right = build(mid, hi);
    // Written through the index, as the recursive appends may have reallocated the nodes.
    m_nodes[index].left = left;
    m_nodes[index].right = right;
    return index;
}

int EndpointTree::aliveCount() const
{
    return m_nodes.isEmpty() ? 0 : m_nodes.first().alive;
}

void EndpointTree::remove(int id)
{
    if (id < 0 || id >= m_position.size())
        return;
    const int pos = m_position[id];
    // A repeated removal must stop here, or the counts would drop twice.
    if (!m_alive[pos])
        return;
    m_alive[pos] = 0;
    int node = 0;
    while (node >= 0) {
        Node &n = m_nodes[node];
        --n.alive;
        if (n.left < 0)
            break;
        // The left child ends where the right begins: with 20 points the root splits at 10, so
        // position 12 goes right.
        node = pos < m_nodes[n.left].hi ? n.left : n.right;
    }
}

int EndpointTree::nearest(const QPointF &p) const
{
    if (aliveCount() == 0)
        return -1;
    double bestD2 = std::numeric_limits<double>::infinity();
    int bestId = -1;
    search(0, p.x(), p.y(), bestD2, bestId);
    return bestId;
}

void EndpointTree::search(int index, double px, double py, double &bestD2, int &bestId) const
{
    const Node &n = m_nodes[index];
    if (n.alive == 0)
        return;
    // An equally distant box may still hold a lower id, so only strictly farther boxes are pruned.
    if (boxDistance2(px, py, n.minX, n.minY, n.maxX, n.maxY) > bestD2)
        return;
    if (n.left < 0) {
        for (int i = n.lo; i < n.hi; ++i) {
            if (!m_alive[i])
                continue;
            const Item &item = m_items[i];
            const double dx = item.x - px;
            const double dy = item.y - py;
            const double d2 = dx * dx + dy * dy;
            if (d2 < bestD2 || (d2 == bestD2 && item.id < bestId)) {
                bestD2 = d2;
                bestId = item.id;
            }
        }
        return;
    }
    const Node &l = m_nodes[n.left];
    const Node &r = m_nodes[n.right];
    const double dl = boxDistance2(px, py, l.minX, l.minY, l.maxX, l.maxY);
    const double dr = boxDistance2(px, py, r.minX, r.minY, r.maxX, r.maxY);
    // Visiting the nearer box first tightens the bound sooner; the order doesn't change the
    // result.
    if (dl <= dr) {
        search(n.left, px, py, bestD2, bestId);
        search(n.right, px, py, bestD2, bestId);
    } else {
        search(n.right, px, py, bestD2, bestId);
        search(n.left, px, py, bestD2, bestId);
    }
}
