/*
 * Reorders points into a walk that keeps stepping to a nearby unvisited point. Four routes do
 * this: a full scan, a grid that looks in the surrounding cells, the grid run on separate chunks
 * in a thread pool, and a k-d tree that counts unvisited points per subtree. If a search yields no
 * candidate, the lowest unvisited index is taken, so a finished walk is a permutation of the
 * input. The full scan and the tree walk return an empty list, not a partial one, when they see a
 * stop request.
 */
#include "Voxtra.h"

#include "RunControl.h"

#include <QDebug>
#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// Squared distance, which is enough for comparing. An overflowed or NaN result fails the d < best
// tests in the scans that start from FLT_MAX, so such a point is not chosen by distance.
inline float dist2(const QVector3D &a, const QVector3D &b)
{
    const float dx = a.x() - b.x(), dy = a.y() - b.y(), dz = a.z() - b.z();
    return dx * dx + dy * dy + dz * dz;
}

// Cell index along one axis: non-finite, negative or oversized quotients fall into the edge cells.
int cellIndex(float value, float min, float size, int cells)
{
    const float q = (value - min) / size;
    // The negated comparison also catches NaN. With min 1, size 2 and 3 cells, value 5 gives cell
    // 2; value 7 gives quotient 3 and is held to cell 2.
    if (!(q > 0))
        return 0;
    if (!(q < float(cells)))
        return cells - 1;
    return std::min(int(q), cells - 1);
}

int cellCount(float extent, float size)
{
    const float q = extent / size;
    // An extent that is negative, NaN or too large for int counts as 0; the caller adds 1, so each
    // axis has at least one cell.
    if (!(q >= 0 && q < 2147483647.0f))
        return 0;
    return int(q);
}

} // namespace

QList<Vertex> nearestNeighborOrdering(const QList<Vertex> &points)
{
    if (stopRequested())
        return {};
    const qsizetype n = points.size();
    if (n <= 1)
        return points;
    QList<Vertex> result;
    result.reserve(n);
    QList<bool> visited(n, false);
    result.append(points[0]);
    visited[0] = true;
    qsizetype current = 0;
    for (qsizetype step = 1; step < n; ++step) {
        if (stopRequested())
            return {};
        float best = FLT_MAX;
        qsizetype candidate = -1;
        const QVector3D here = points[current].position;
        for (qsizetype i = 0; i < n; ++i) {
            if (stopRequested())
                return {};
            if (visited[i])
                continue;
            const float d = dist2(points[i].position, here);
            if (d < best) {
                best = d;
                candidate = i;
            }
        }
        // No finite distance: take the lowest unvisited point so the result stays a permutation.
        if (candidate < 0)
            candidate = std::find(visited.cbegin(), visited.cend(), false) - visited.cbegin();
        result.append(points[candidate]);
        visited[candidate] = true;
        current = candidate;
    }
    return result;
}

// Approximate counterpart of the full scan: the nearest point within the 27 surrounding cells
// wins, even when a closer one lies just outside them. No stop request is checked here.
QList<Vertex> fastNearestNeighborOrdering(const QList<Vertex> &points, float cellSize)
{
    const qsizetype n = points.size();
    if (n <= 1)
        return points;
    QList<Vertex> result;
    result.reserve(n);
    QVector3D lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
    for (const Vertex &v : points)
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], v.position[a]);
            hi[a] = std::max(hi[a], v.position[a]);
        }
    // The walk needs no more cells than points: a cell size too small for the extent is
    // enlarged until the grid holds at most 4n + 1 cells.
    float size = cellSize > 0 && std::isfinite(cellSize) ? cellSize : 1.0f;
    int nc[3];
    // With 10 points the limit is 41 cells: an extent of 100 along x alone at size 2 needs 51, so
    // size doubles to 4 and 26 suffice.
    for (;;) {
        qint64 total = 1;
        for (int a = 0; a < 3; ++a) {
            nc[a] = cellCount(hi[a] - lo[a], size) + 1;
            total *= nc[a];
            if (total > 4 * qint64(n) + 1)
                break;
        }
        if (total <= 4 * qint64(n) + 1)
            break;
        size *= 2.0f;
        if (!std::isfinite(size)) {
            nc[0] = nc[1] = nc[2] = 1;
            break;
        }
    }
    const int nx = nc[0], ny = nc[1], nz = nc[2];
    std::vector<QList<int>> grid(size_t(nx) * ny * nz);
    std::vector<int> cellOf(n);
    std::vector<int> cx(n), cy(n), cz(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QVector3D &p = points[i].position;
        cx[i] = cellIndex(p.x(), lo.x(), size, nx);
        cy[i] = cellIndex(p.y(), lo.y(), size, ny);
        cz[i] = cellIndex(p.z(), lo.z(), size, nz);
        // x runs fastest, then y, then z: with nx = 3 and ny = 2, cell (1, 1, 1) is 1 + (1 + 1 *
        // 2) * 3 = 10. The lookup in the walk must use the same formula.
        cellOf[i] = cx[i] + (cy[i] + cz[i] * ny) * nx;
        grid[cellOf[i]].append(int(i));
    }
    std::vector<char> visited(n, 0);
    qsizetype current = 0;
    qsizetype lowestUnvisited = 0;
    result.append(points[0]);
    visited[0] = 1;
    while (result.size() < n) {
        const QVector3D here = points[current].position;
        float best = FLT_MAX;
        qsizetype candidate = -1;
        for (int dz = -1; dz <= 1; ++dz)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = cx[current] + dx, y = cy[current] + dy, z = cz[current] + dz;
                    if (x < 0 || y < 0 || z < 0 || x >= nx || y >= ny || z >= nz)
                        continue;
                    for (int j : grid[size_t(x) + (size_t(y) + size_t(z) * ny) * nx]) {
                        if (visited[j])
                            continue;
                        const float d = dist2(points[j].position, here);
                        if (d < best) {
                            best = d;
                            candidate = j;
                        }
                    }
                }
        // The surrounding cells are used up: compare with the first 1000 unvisited points in list
        // order, which bounds the distance work per jump but can pass over a nearer point further
        // on.
        if (candidate < 0) {
            int examined = 0;
            for (qsizetype j = 0; j < n && examined < 1000; ++j) {
                if (visited[j])
                    continue;
                ++examined;
                const float d = dist2(points[j].position, here);
                if (d < best) {
                    best = d;
                    candidate = j;
                }
            }
        }
        if (candidate < 0) {
            // Visited flags are never cleared, so this index only moves forward and its scans
            // together cost one pass over the list.
            while (lowestUnvisited < n && visited[lowestUnvisited])
                ++lowestUnvisited;
            if (lowestUnvisited >= n)
                break;
            candidate = lowestUnvisited;
        }
        result.append(points[candidate]);
        visited[candidate] = 1;
        current = candidate;
    }
    return result;
}

// Orders each run of chunkSize consecutive points on its own, starting at its first point, and
// joins the results in input order; the step from one chunk to the next is not optimized. 2500
// points with chunkSize 1000 give chunks of 1000, 1000 and 500.
QList<Vertex> chunkedParallelNN(const QList<Vertex> &points, int chunkSize)
{
    const qsizetype n = points.size();
    if (chunkSize < 1 || n <= chunkSize)
        return fastNearestNeighborOrdering(points, 2.0f);
    QList<QList<Vertex>> chunks;
    for (qsizetype start = 0; start < n; start += chunkSize)
        chunks.append(points.mid(start, std::min<qsizetype>(chunkSize, n - start)));
    qDebug() << "Split into" << chunks.size() << "chunks";
    QList<QFuture<QList<Vertex>>> futures;
    futures.reserve(chunks.size());
    // The tasks hold references into chunks, so that list must stay alive and unchanged until the
    // result() calls below have waited for each task.
    for (const QList<Vertex> &chunk : chunks)
        futures.append(QtConcurrent::run(QThreadPool::globalInstance(),
                                         [&chunk] { return fastNearestNeighborOrdering(chunk, 2.0f); }));
    QList<Vertex> result;
    result.reserve(n);
    for (QFuture<QList<Vertex>> &f : futures)
        result.append(f.result());
    return result;
}

// ---------------------------------------------------------------------------------------------

KDTree::KDTree(const QList<Vertex> &points)
    : pointList(&points)
{
    // The tree keeps a pointer to the caller's list, not a copy, so the list must outlive the tree
    // and keep its order.
    std::vector<int> indices(points.size());
    for (size_t i = 0; i < indices.size(); ++i)
        indices[i] = int(i);
    m_nodeOf.assign(points.size(), nullptr);
    root = buildTree(indices, 0);
}

KDTree::~KDTree()
{
    // Tear down iteratively: a degenerate tree may be deeper than the stack allows to recurse.
    std::vector<std::unique_ptr<KDNode>> pending;
    if (root)
        pending.push_back(std::move(root));
    while (!pending.empty()) {
        std::unique_ptr<KDNode> node = std::move(pending.back());
        pending.pop_back();
        if (node->left)
            pending.push_back(std::move(node->left));
        if (node->right)
            pending.push_back(std::move(node->right));
    }
}

std::unique_ptr<KDNode> KDTree::buildTree(std::vector<int> &indices, int depth)
{
    if (indices.empty())
        return nullptr;
    return build(indices.data(), indices.data() + indices.size(), depth, nullptr);
}

// Splits [begin, end) at the median, along x, y and z in turn by depth. Coordinates equal to the
// median's may land on either side. Five indices leave two on each side; four leave two left and
// one right.
std::unique_ptr<KDNode> KDTree::build(int *begin, int *end, int depth, KDNode *parent)
{
    if (begin == end)
        return nullptr;
    const int axis = depth % 3;
    const qsizetype m = (end - begin) / 2;
    const QList<Vertex> &pts = *pointList;
    // Only the median's place matters; NaN coordinates order as the largest.
    std::nth_element(begin, begin + m, end, [&](int a, int b) {
        const float x = pts[a].position[axis], y = pts[b].position[axis];
        if (std::isnan(x))
            return false;
        if (std::isnan(y))
            return true;
        return x < y;
    });
    auto node = std::make_unique<KDNode>();
    node->index = begin[m];
    node->axis = axis;
    node->parent = parent;
    node->unvisited = int(end - begin);
    if (size_t(node->index) < m_nodeOf.size())
        m_nodeOf[node->index] = node.get();
    node->left = build(begin, begin + m, depth + 1, node.get());
    node->right = build(begin + m + 1, end, depth + 1, node.get());
    const QVector3D &p = pts[node->index].position;
    for (int a = 0; a < 3; ++a) {
        node->boxMin[a] = node->boxMax[a] = p[a];
        for (const KDNode *child : {node->left.get(), node->right.get()})
            if (child) {
                node->boxMin[a] = std::min(node->boxMin[a], child->boxMin[a]);
                node->boxMax[a] = std::max(node->boxMax[a], child->boxMax[a]);
            }
    }
    return node;
}

// Lowers the count on the path from the point's node up to the root, so a subtree at 0 can be
// skipped whole. Call it once per point: a second call would make subtrees look used up too early.
void KDTree::markVisited(int index)
{
    if (index < 0 || size_t(index) >= m_nodeOf.size())
        return;
    for (KDNode *node = m_nodeOf[index]; node; node = node->parent)
        --node->unvisited;
}

// The queue's top is the farthest of the k best so far, and distances are squared throughout.
// visited hides single points and the unvisited counts hide whole subtrees, so the two must be
// updated together.
void KDTree::searchKNearest(const KDNode *node, const QVector3D &query, const QList<bool> &visited, int k,
                            std::priority_queue<Candidate> &queue) const
{
    if (!node || node->unvisited <= 0 || k <= 0)
        return;
    if (int(queue.size()) >= k) {
        // No point of this subtree can be strictly nearer than the farthest candidate.
        float d2 = 0;
        for (int a = 0; a < 3; ++a) {
            const float q = query[a];
            // Gap from the query to the box along this axis, 0 inside it: for a box from 2 to 5
            // and a query at 0 it is 2, which adds 4 to d2.
            const float out = q < node->boxMin[a] ? node->boxMin[a] - q : (q > node->boxMax[a] ? q - node->boxMax[a] : 0.0f);
            d2 += out * out;
        }
        if (d2 >= queue.top().distance)
            return;
    }
    const int i = node->index;
    const QVector3D &P = (*pointList)[i].position;
    if (!visited.value(i, false)) {
        const float d = dist2(P, query);
        if (int(queue.size()) < k)
            queue.push({d, i});
        else if (d < queue.top().distance) {
            queue.pop();
            queue.push({d, i});
        }
    }
    const int a = node->axis;
    const KDNode *nearChild = P[a] > query[a] ? node->left.get() : node->right.get();
    const KDNode *farChild = P[a] > query[a] ? node->right.get() : node->left.get();
    searchKNearest(nearChild, query, visited, k, queue);
    // Points across the split are at least this far away: with query 3 and split 5, the far side
    // is searched only while the queue is short or its top exceeds 4. Searching the near side
    // first lowers that top early.
    const float plane = query[a] - P[a];
    if (int(queue.size()) < k || queue.top().distance > plane * plane)
        searchKNearest(farChild, query, visited, k, queue);
}

QList<Vertex> kdTreeNearestNeighborOrdering(const QList<Vertex> &points, const QVector3D &startPoint)
{
    const qsizetype n = points.size();
    if (n <= 1)
        return points;
    QList<Vertex> result;
    result.reserve(n);
    QList<bool> visited(n, false);
    KDTree tree(points);
    qsizetype lowestUnvisited = 0;
    // The result, the visited flags and the tree's counts change together here; updating only some
    // of them would let a search return a point again or skip unvisited ones.
    auto take = [&](int index) {
        result.append(points[index]);
        visited[index] = true;
        tree.markVisited(index);
    };
    int current = 0;
    {
        std::priority_queue<Candidate> queue;
        if (tree.root)
            tree.searchKNearest(tree.root.get(), startPoint, visited, 1, queue);
        current = queue.empty() ? 0 : queue.top().index;
    }
    take(current);
    for (qsizetype step = 1; step < n; ++step) {
        if (stopRequested())
            return {};
        // Each step needs a fresh queue: with k = 1, a leftover candidate that is already taken
        // would keep farther ones out.
        std::priority_queue<Candidate> queue;
        tree.searchKNearest(tree.root.get(), points[current].position, visited, 1, queue);
        int next;
        if (!queue.empty()) {
            next = queue.top().index;
        } else {
            while (lowestUnvisited < n && visited[lowestUnvisited])
                ++lowestUnvisited;
            if (lowestUnvisited >= n)
                return result;
            next = int(lowestUnvisited);
        }
        take(next);
        current = next;
    }
    return result;
}
