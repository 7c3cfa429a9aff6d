#include "fill/EndpointTree.h"

#include <algorithm>
#include <limits>
#include <numeric>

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
    : m_points(points), m_order(points.size()), m_position(points.size()), m_alive(points.size(), true)
{
    std::iota(m_order.begin(), m_order.end(), 0);
    if (!m_points.isEmpty()) {
        m_nodes.reserve(2 * (m_points.size() / kLeafSize + 1));
        build(0, int(m_points.size()));
    }
    for (int i = 0; i < m_order.size(); ++i)
        m_position[m_order[i]] = i;
}

int EndpointTree::build(int lo, int hi)
{
    Node node{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
              std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(),
              lo, hi, -1, -1, hi - lo};
    for (int i = lo; i < hi; ++i) {
        const QPointF &p = m_points[m_order[i]];
        node.minX = std::min(node.minX, p.x());
        node.minY = std::min(node.minY, p.y());
        node.maxX = std::max(node.maxX, p.x());
        node.maxY = std::max(node.maxY, p.y());
    }
    const int index = int(m_nodes.size());
    m_nodes.append(node);
    if (hi - lo <= kLeafSize)
        return index;

    const bool splitX = (node.maxX - node.minX) >= (node.maxY - node.minY);
    const int mid = lo + (hi - lo) / 2;
    std::nth_element(m_order.begin() + lo, m_order.begin() + mid, m_order.begin() + hi,
                     [this, splitX](int a, int b) {
                         return splitX ? m_points[a].x() < m_points[b].x()
                                       : m_points[a].y() < m_points[b].y();
                     });
    const int left = build(lo, mid);
    const int right = build(mid, hi);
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
    if (id < 0 || id >= m_alive.size() || !m_alive[id])
        return;
    m_alive[id] = false;
    const int pos = m_position[id];
    int node = 0;
    while (node >= 0) {
        Node &n = m_nodes[node];
        --n.alive;
        if (n.left < 0)
            break;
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
            const int id = m_order[i];
            if (!m_alive[id])
                continue;
            const double dx = m_points[id].x() - px;
            const double dy = m_points[id].y() - py;
            const double d2 = dx * dx + dy * dy;
            if (d2 < bestD2 || (d2 == bestD2 && id < bestId)) {
                bestD2 = d2;
                bestId = id;
            }
        }
        return;
    }
    const Node &l = m_nodes[n.left];
    const Node &r = m_nodes[n.right];
    const double dl = boxDistance2(px, py, l.minX, l.minY, l.maxX, l.maxY);
    const double dr = boxDistance2(px, py, r.minX, r.minY, r.maxX, r.maxY);
    if (dl <= dr) {
        search(n.left, px, py, bestD2, bestId);
        search(n.right, px, py, bestD2, bestId);
    } else {
        search(n.right, px, py, bestD2, bestId);
        search(n.left, px, py, bestD2, bestId);
    }
}
