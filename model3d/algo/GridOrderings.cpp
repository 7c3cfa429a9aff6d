/*
 * Puts the points of a slice into a visiting order, working on their projections onto two axes.
 * rowOrdering bins points into rows along v and sorts each by u, which serves both the
 * single-direction and the zigzag variant. gridNearestNeighborOrdering instead steps greedily from
 * point to point through a cell grid. adaptiveNearestNeighbor lets analyzeSliceDistribution
 * measure how much of the bounding box is occupied, then picks zigzag rows for dense slices and
 * the k-d tree ordering for the rest.
 */
#include "Voxtra.h"

#include "RunControl.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>

namespace {

enum class RowWalk { Forward, Backward, ZigZag };

// Row index from a quotient: non-finite or out-of-range values land in the nearest valid row.
int rowOf(float q)
{
    // NaN fails the comparison too and so joins the lowest row instead of reaching the cast.
    if (!(q > -2147483648.0f))
        return std::numeric_limits<int>::min();
    // As a float this limit rounds up to 2^31, so whatever passes the strict comparison fits an
    // int.
    if (!(q < 2147483647.0f))
        return std::numeric_limits<int>::max();
    return int(q);
}

// Returns the points row by row in ascending v, possibly reversed as a whole at the end to begin
// nearer startPoint. An empty result means either no input or a stop request.
QList<Vertex> rowOrdering(const QList<Vertex> &points, const QVector3D &uAxis, const QVector3D &vAxis,
                          const QVector3D &startPoint, RowWalk walk)
{
    const qsizetype n = points.size();
    if (n == 0)
        return {};
    struct ProjectedPoint
    {
        float u;
        float v;
        // Points into the caller's list, which stays unchanged during the call, so sorting moves
        // small records rather than whole vertices.
        const Vertex *vertex;
    };
    std::vector<ProjectedPoint> projected;
    projected.reserve(n);
    float minU = FLT_MAX, maxU = -FLT_MAX, minV = FLT_MAX, maxV = -FLT_MAX;
    for (const Vertex &p : points) {
        const float u = QVector3D::dotProduct(p.position, uAxis);
        const float v = QVector3D::dotProduct(p.position, vAxis);
        projected.push_back({u, v, &p});
        // With the new value as second argument, std::min and std::max ignore a NaN, so one bad
        // point does not spoil the bounds.
        minU = std::min(minU, u);
        maxU = std::max(maxU, u);
        minV = std::min(minV, v);
        maxV = std::max(maxV, v);
    }
    float eu = maxU - minU, ev = maxV - minV;
    // A flat or unusable extent is replaced by 1 so that the area below does not collapse to zero,
    // for example when all points lie on one line.
    if (!(eu >= 1e-6f))
        eu = 1.0f;
    if (!(ev >= 1e-6f))
        ev = 1.0f;
    // Estimates the mean spacing as the root of the area per point. For 100 points over 10 by 10
    // it is 1, the row height becomes 1.5 and the rows run from 0 to 6.
    const float g = std::sqrt(eu * ev / float(n));
    const float h = !(g >= 1e-5f) ? 0.0015f : 1.5f * g;
    std::map<int, std::vector<ProjectedPoint>> rows;
    for (const ProjectedPoint &p : projected)
        rows[rowOf((p.v - minV) / h)].push_back(p);
    QList<Vertex> result;
    result.reserve(n);
    // Backward reverses the direction inside each row only; the rows themselves are still visited
    // in ascending v.
    bool ascending = walk != RowWalk::Backward;
    for (auto &[row, list] : rows) {
        // Drops the partial order, so a stopped run never passes for a complete one.
        if (stopRequested())
            return {};
        // NaN u values sort last so the comparison stays a strict weak order.
        std::sort(list.begin(), list.end(), [](const ProjectedPoint &a, const ProjectedPoint &b) {
            if (std::isnan(a.u))
                return false;
            if (std::isnan(b.u))
                return true;
            return a.u < b.u;
        });
        if (ascending)
            for (const ProjectedPoint &p : list)
                result.append(*p.vertex);
        else
            for (auto it = list.rbegin(); it != list.rend(); ++it)
                result.append(*it->vertex);
        // Empty rows have no map entry, so the direction alternates between rows that hold points,
        // even across a gap.
        if (walk == RowWalk::ZigZag)
            ascending = !ascending;
    }
    // The origin serves as "no start point given", so it cannot be requested as an actual start.
    const bool noPreference = startPoint.x() == 0.0f && startPoint.y() == 0.0f && startPoint.z() == 0.0f;
    if (!result.isEmpty() && !noPreference) {
        const QVector3D f = result.constFirst().position - startPoint;
        const QVector3D l = result.constLast().position - startPoint;
        // Reversing the whole list keeps neighbours adjacent, but it also turns round the
        // direction within the rows, even for a forward walk.
        if (QVector3D::dotProduct(f, f) > QVector3D::dotProduct(l, l))
            std::reverse(result.begin(), result.end());
    }
    return result;
}

// Returns the highest cell index, which is why callers add 1 to get the number of cells. A zero or
// non-finite size leads to 0, meaning a single cell.
int cellCount2(float extent, float size)
{
    const float q = extent / size;
    if (!(q >= 0 && q < 2147483647.0f))
        return 0;
    return int(q);
}

// Clamps to 0..maxIndex, with NaN going to 0. The upper edge needs this: 10 / 1.5 is 6.67, and
// with maxIndex 6 it stays in cell 6.
int cellIndex2(float value, float min, float size, int maxIndex)
{
    const float q = (value - min) / size;
    if (!(q > 0))
        return 0;
    if (!(q < float(maxIndex)))
        return maxIndex;
    return std::min(int(q), maxIndex);
}

} // namespace

QList<Vertex> gridSingleDirectionOrdering(const QList<Vertex> &points, const QVector3D &uAxis,
                                          const QVector3D &vAxis, const QVector3D &startPoint, bool forward)
{
    return rowOrdering(points, uAxis, vAxis, startPoint, forward ? RowWalk::Forward : RowWalk::Backward);
}

QList<Vertex> gridZigZagOrdering(const QList<Vertex> &points, const QVector3D &uAxis, const QVector3D &vAxis,
                                 const QVector3D &startPoint)
{
    return rowOrdering(points, uAxis, vAxis, startPoint, RowWalk::ZigZag);
}

// Greedy walk: each step goes to the nearest unvisited point in the 3 by 3 cells around the
// current one, measured in the projection. Up to two points are returned as they came, regardless
// of startPoint.
QList<Vertex> gridNearestNeighborOrdering(const QList<Vertex> &points, const QVector3D &uAxis,
                                          const QVector3D &vAxis, const QVector3D &startPoint)
{
    const qsizetype n = points.size();
    if (int(n) <= 2)
        return points;
    struct P2
    {
        float u, v;
    };
    std::vector<P2> projected(n);
    float minU = 1e9f, maxU = -1e9f, minV = 1e9f, maxV = -1e9f;
    for (qsizetype i = 0; i < n; ++i) {
        projected[i] = {QVector3D::dotProduct(points[i].position, uAxis),
                        QVector3D::dotProduct(points[i].position, vAxis)};
        minU = std::min(minU, projected[i].u);
        maxU = std::max(maxU, projected[i].u);
        minV = std::min(minV, projected[i].v);
        maxV = std::max(maxV, projected[i].v);
    }
    const float eu = maxU - minU, ev = maxV - minV;
    float c = std::sqrt(eu * ev / float(n)) * 1.5f;
    // If all points coincide or lie along one axis, c can be 0; both counts are then 0 and the
    // loop below ends at once.
    int cu = cellCount2(eu, c), cv = cellCount2(ev, c);
    // Keep the grid within 4n + 1 cells: enlarge the cells when the extents are very unequal.
    while ((qint64(cu) + 1) * (qint64(cv) + 1) > 4 * qint64(n) + 1) {
        // Extents of 1000 and 0.1 with 100 points give c = 1.5 and 667 cells, above the limit of
        // 401. One doubling brings that down to 334.
        c *= 2.0f;
        cu = cellCount2(eu, c);
        cv = cellCount2(ev, c);
    }
    const int nu = cu + 1, nv = cv + 1;
    struct GridCell
    {
        QList<int> indices;
    };
    std::vector<GridCell> grid(size_t(nu) * nv);
    std::vector<int> cellU(n), cellV(n);
    for (qsizetype i = 0; i < n; ++i) {
        cellU[i] = cellIndex2(projected[i].u, minU, c, cu);
        cellV[i] = cellIndex2(projected[i].v, minV, c, cv);
        // Cells are stored row by row, x + y * nu; the search below relies on the same formula.
        grid[size_t(cellU[i]) + size_t(cellV[i]) * nu].indices.append(int(i));
    }
    QList<Vertex> result;
    result.reserve(n);
    std::vector<char> visited(n, 0);
    qsizetype first = -1;
    float best = 1e30f;
    for (qsizetype i = 0; i < n; ++i) {
        // The start is chosen by full 3D distance, unlike the later steps, because startPoint is
        // never projected.
        const QVector3D d = points[i].position - startPoint;
        const float d2 = QVector3D::dotProduct(d, d);
        if (d2 < best) {
            best = d2;
            first = i;
        }
    }
    if (first < 0)
        first = 0; // nothing within reach of the start point (non-finite values): start at the first
    qsizetype current = first;
    qsizetype lowestUnvisited = 0;
    result.append(points[current]);
    visited[current] = 1;
    for (qsizetype step = 1; step < n; ++step) {
        // The strict comparison keeps the first of equally near points, and a NaN distance never
        // wins. Such points are picked up by the fallback below.
        float bestD = 1e30f;
        qsizetype candidate = -1;
        for (int dv = -1; dv <= 1; ++dv)
            for (int du = -1; du <= 1; ++du) {
                const int x = cellU[current] + du, y = cellV[current] + dv;
                if (x < 0 || y < 0 || x >= nu || y >= nv)
                    continue;
                for (int j : grid[size_t(x) + size_t(y) * nu].indices) {
                    if (visited[j])
                        continue;
                    const float a = projected[j].u - projected[current].u;
                    const float b = projected[j].v - projected[current].v;
                    const float d = a * a + b * b;
                    if (d < bestD) {
                        bestD = d;
                        candidate = j;
                    }
                }
            }
        if (candidate < 0) {
            // The neighbourhood is exhausted, so the walk jumps to the first unvisited point in
            // input order. The cursor never moves back, which keeps all these scans together
            // linear in n. Since fewer than n points are placed at this stage, one is always
            // found.
            while (lowestUnvisited < n && visited[lowestUnvisited])
                ++lowestUnvisited;
            candidate = lowestUnvisited;
        }
        result.append(points[candidate]);
        visited[candidate] = 1;
        current = candidate;
    }
    return result;
}

// Lays a grid over the projected bounding box and reports the share of cells that hold a point.
// Too few points return the default result.
SliceDistribution analyzeSliceDistribution(const QList<Vertex> &points, const QVector3D &uAxis,
                                           const QVector3D &vAxis, const AnalysisConfig &config)
{
    SliceDistribution result;
    const int n = int(std::min<qsizetype>(points.size(), std::numeric_limits<int>::max()));
    // The separate zero test protects the divisions by n when minPoints is 0 or negative.
    if (n < config.minPoints || n == 0)
        return result;
    float minU = FLT_MAX, maxU = -FLT_MAX, minV = FLT_MAX, maxV = -FLT_MAX;
    QVector3D sum;
    std::vector<std::pair<float, float>> uv;
    uv.reserve(n);
    for (const Vertex &p : points) {
        const float u = QVector3D::dotProduct(p.position, uAxis);
        const float v = QVector3D::dotProduct(p.position, vAxis);
        uv.push_back({u, v});
        minU = std::min(minU, u);
        maxU = std::max(maxU, u);
        minV = std::min(minV, v);
        maxV = std::max(maxV, v);
        sum += p.position;
    }
    result.centroid = sum / float(n);
    float eu = maxU - minU, ev = maxV - minV;
    // A minimum extent keeps the aspect ratio and the cell sizes from dividing by zero.
    if (!(eu >= 1e-5f))
        eu = 0.001f;
    if (!(ev >= 1e-5f))
        ev = 0.001f;
    result.aspectRatio = eu / ev;
    int nu, nv;
    // Limits the grid to 5..256 cells per axis, with NaN giving 5, which also bounds the memory
    // for occupied.
    auto clampCells = [](float q) {
        if (!(q >= 5.0f))
            return 5;
        if (q >= 256.0f)
            return 256;
        return std::clamp(int(q), 5, 256);
    };
    if (config.adaptiveGrid) {
        // With cellScale 1 a cell covers the average area per point: 100 points over 10 by 10 give
        // 10 by 10 cells.
        float c = std::sqrt(eu * ev / float(n)) * config.cellScale;
        if (!(c >= 1e-5f))
            c = 0.001f;
        nu = clampCells(eu / c);
        nv = clampCells(ev / c);
    } else {
        nu = std::clamp(config.fixedGridSize, 5, 256);
        nv = nu;
    }
    std::vector<char> occupied(size_t(nu) * nv, 0);
    int count = 0;
    const float su = eu / float(nu), sv = ev / float(nv);
    for (const auto &[u, v] : uv) {
        const float qu = (u - minU) / su, qv = (v - minV) / sv;
        // A point on the upper edge has qu equal to nu and belongs in the last cell, nu - 1.
        int iu = qu >= float(nu) ? nu - 1 : (!(qu > 0) ? 0 : int(qu));
        int iv = qv >= float(nv) ? nv - 1 : (!(qv > 0) ? 0 : int(qv));
        iu = std::clamp(iu, 0, nu - 1);
        iv = std::clamp(iv, 0, nv - 1);
        char &cell = occupied[size_t(iu) + size_t(iv) * nu];
        // Counts a cell once however many points it holds, so clustered points lower the ratio:
        // 100 points in 30 of 100 cells give 0.3.
        if (!cell) {
            cell = 1;
            ++count;
        }
    }
    result.fillRatio = float(count) / float(nu * nv);
    result.isDense = result.fillRatio > config.occupancyThreshold;
    return result;
}

QList<Vertex> adaptiveNearestNeighbor(const QList<Vertex> &points, const QVector3D &startPoint,
                                      const QVector3D &axis1, const QVector3D &axis2)
{
    const AnalysisConfig config;
    const SliceDistribution d = analyzeSliceDistribution(points, axis1, axis2, config);
    // The axes are passed in swapped order, so the rows run along axis2 and are stacked along
    // axis1. The k-d tree branch uses neither axis.
    if (d.isDense)
        return gridZigZagOrdering(points, axis2, axis1, startPoint);
    return kdTreeNearestNeighborOrdering(points, startPoint);
}
