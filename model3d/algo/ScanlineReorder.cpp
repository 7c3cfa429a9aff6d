/*
 * Reorders the points of a contour in place so that a path through them runs row by row. The three
 * reorder functions share one scheme: measure the extents, group the points into rows or cells,
 * sort inside each group, then replace the contour with the newly built list. Contours of fewer
 * than three points keep their order. The optimise functions use the zigzag variant, and the
 * colour one then paints the resulting order onto the points.
 */
#include "Voxtra.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>

namespace {

// The limits start inverted, so the first real number on an axis replaces both, and an axis
// holding only NaN keeps min above max.
struct Extents
{
    float minX = FLT_MAX, maxX = -FLT_MAX, minY = FLT_MAX, maxY = -FLT_MAX, minZ = FLT_MAX, maxZ = -FLT_MAX;
};

Extents extentsOf(const QList<Vertex> &contour)
{
    Extents e;
    for (const Vertex &v : contour) {
        // The running limit has to stay the first argument: std::min and std::max return it when a
        // comparison with NaN is false, so NaN coordinates are skipped.
        e.minX = std::min(e.minX, v.position.x());
        e.maxX = std::max(e.maxX, v.position.x());
        e.minY = std::min(e.minY, v.position.y());
        e.maxY = std::max(e.maxY, v.position.y());
        e.minZ = std::min(e.minZ, v.position.z());
        e.maxZ = std::max(e.maxZ, v.position.z());
    }
    return e;
}

// NaN values order last, so every comparison below is a strict weak order.
bool lessNum(float a, float b)
{
    if (std::isnan(a))
        return false;
    if (std::isnan(b))
        return true;
    return a < b;
}

} // namespace

void reorderPointsScanline(QList<Vertex> &contour)
{
    if (contour.size() < 3)
        return;
    const Extents e = extentsOf(contour);
    const float rx = e.maxX - e.minX, ry = e.maxY - e.minY, rz = e.maxZ - e.minZ;
    // Points run along the longest axis, with ties going to x. Ranges 10, 4, 2 scan along x with
    // rows by y; ranges 10, 4, 30 scan along z with rows by x.
    int scan = ry > rx ? 1 : 0;
    if (rz > std::max(rx, ry))
        scan = 2;
    const int rowAxis = scan == 0 ? 1 : 0;
    // Rows: keys within 1e-5 of their predecessor in sorted order join its row. Grouping first
    // and sorting each row after gives the pairwise rule's order whenever rows are unambiguous
    // and a strict weak order always.
    std::vector<int> order(contour.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return lessNum(contour[a].position[rowAxis], contour[b].position[rowAxis]);
    });
    std::vector<int> rowOf(contour.size());
    int row = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0) {
            const float prev = contour[order[i - 1]].position[rowAxis];
            const float cur = contour[order[i]].position[rowAxis];
            // The negated test makes a NaN key open a new row. Keys chain: 0, 0.000008 and
            // 0.000016 share one row although the ends differ by more than 1e-5.
            if (!(std::abs(cur - prev) <= 1e-5f))
                ++row;
        }
        rowOf[order[i]] = row;
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (rowOf[a] != rowOf[b])
            return rowOf[a] < rowOf[b];
        return lessNum(contour[a].position[scan], contour[b].position[scan]);
    });
    QList<Vertex> result;
    result.reserve(contour.size());
    // Moving out is possible because order is a permutation, so each point is taken once.
    for (int i : order)
        result.append(std::move(contour[i]));
    contour = std::move(result);
}

void reorderPointsBidirectionalScanline(QList<Vertex> &contour)
{
    if (contour.size() < 3)
        return;
    const Extents e = extentsOf(contour);
    // A row is as tall as 1% of the y range: 50 units give 0.5. With no range t is 0, and equal y
    // values still meet through the same map key.
    const float t = (e.maxY - e.minY) * 0.01f;
    std::map<float, QList<Vertex>> rows;
    QList<Vertex> unkeyed; // points without a usable y (NaN) go to a last row of their own
    for (Vertex &v : contour) {
        const float y = v.position.y();
        if (std::isnan(y)) {
            unkeyed.append(std::move(v));
            continue;
        }
        // Rows whose key lies within t of y sit in (y - t, y + t); the first of them qualifies.
        auto it = rows.upper_bound(y - t);
        // A row's key is the y of its first point and never shifts, so the grouping depends on
        // input order.
        if (it != rows.end() && t > std::abs(y - it->first)) {
            it->second.append(std::move(v));
            continue;
        }
        rows[y].append(std::move(v));
    }
    QList<Vertex> result;
    result.reserve(contour.size());
    int index = 0;
    auto emitRow = [&](QList<Vertex> &list) {
        std::stable_sort(list.begin(), list.end(),
                         [](const Vertex &a, const Vertex &b) { return lessNum(a.position.x(), b.position.x()); });
        // Odd rows run backwards: two rows with x 1, 2, 3 come out as 1, 2, 3, 3, 2, 1.
        if (index % 2 == 1)
            std::reverse(list.begin(), list.end());
        result.append(list);
        ++index;
    };
    for (auto &[key, list] : rows)
        emitRow(list);
    if (!unkeyed.isEmpty())
        emitRow(unkeyed);
    contour = std::move(result);
}

void reorderPointsGridScan(QList<Vertex> &contour)
{
    if (contour.size() < 3)
        return;
    const Extents e = extentsOf(contour);
    const float w = (e.maxX - e.minX) / 20.0f;
    const float h = (e.maxY - e.minY) / 20.0f;
    auto index = [](float q) {
        // Range checks come before the cast, since converting NaN or a huge float to int is
        // undefined. The maximum edge gives q = 20 and lands in cell 19.
        if (!(q > 0))
            return 0;
        if (!(q < 19.0f))
            return 19;
        return std::clamp(int(q), 0, 19);
    };
    std::vector<QList<Vertex>> cells(400);
    for (Vertex &v : contour) {
        const int column = w > 0 ? index((v.position.x() - e.minX) / w) : 0;
        const int row = h > 0 ? index((v.position.y() - e.minY) / h) : 0;
        cells[size_t(row) * 20 + column].append(std::move(v));
    }
    QList<Vertex> result;
    result.reserve(contour.size());
    for (int row = 0; row < 20; ++row) {
        // Odd rows visit columns from 19 down to 0 and sort each cell by falling x, which keeps
        // the path a zigzag.
        const bool even = row % 2 == 0;
        for (int k = 0; k < 20; ++k) {
            QList<Vertex> &cell = cells[size_t(row) * 20 + (even ? k : 19 - k)];
            std::stable_sort(cell.begin(), cell.end(), [even](const Vertex &a, const Vertex &b) {
                return even ? lessNum(a.position.x(), b.position.x()) : lessNum(b.position.x(), a.position.x());
            });
            result.append(cell);
        }
    }
    contour = std::move(result);
}

void optimizeContourOrder(QList<Vertex> &contour)
{
    if (contour.size() >= 3)
        reorderPointsBidirectionalScanline(contour);
}

void optimizeContourOrderWithColor(QList<Vertex> &contour)
{
    if (contour.isEmpty())
        return;
    optimizeContourOrder(contour);
    const qsizetype n = contour.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Grey rises from 0.3 to 1.0 along the path; three points get 0.3, 0.65 and 1.0. A single
        // point skips the division by zero.
        const float g = n > 1 ? float(i) / float(n - 1) * 0.7f + 0.3f : 0.3f;
        contour[i].color = QVector4D(g, g, g, 1.0f);
    }
    // The ends are marked after the ramp, start red and end yellow; a single point ends up yellow.
    contour.first().color = QVector4D(1, 0, 0, 1);
    contour.last().color = QVector4D(1, 1, 0, 1);
}
