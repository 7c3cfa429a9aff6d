/*
 * Scatters random points over a triangle mesh and thickens a point set by adding shifted copies of
 * its points. Thickening builds a k-d tree over the points, derives one direction per point from
 * its neighbours in parallel, and then writes the copies in list order. The computeNormal
 * functions are interchangeable ways to get such a direction, and thickening calls the weighted
 * one. Long loops poll stopRequested, and what a stopped call leaves behind differs: sampling
 * keeps the points made so far, while thickening returns an empty list.
 */
#include "Voxtra.h"

#include "PointCloud.h"
#include "RunControl.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// The result lies in 0 to 1 with 1 included, because the largest 32-bit values round up to 2^32
// when converted to float.
inline float uniformSample(std::mt19937 &gen)
{
    return float(gen()) * 2.3283064365386963e-10f; // 2^-32
}

// Vectors already of unit length within 1e-5 come back bit for bit, and so do vectors too short to
// divide by, so the result is not guaranteed to have length 1.
QVector3D keepOrNormalise(const QVector3D &v)
{
    const float l = std::sqrt(v.x() * v.x() + v.y() * v.y() + v.z() * v.z());
    if (std::abs(l - 1.0f) <= 1e-5f || l <= 1e-5f)
        return v;
    return v / l;
}

// The k nearest neighbours of the query; only the neighbours found are returned.
size_t neighbours(const PointCloudTree &tree, const QVector3D &query, int k, std::vector<size_t> &indices,
                  std::vector<float> &distances)
{
    // The buffers keep their earlier content here, so callers must go by the returned count and
    // not by the vector sizes.
    if (k <= 0)
        return 0;
    indices.resize(size_t(k));
    distances.resize(size_t(k));
    // The result set writes straight into the two buffers, which therefore need room for k entries
    // before the search; with fewer points than k, the entries past the returned count mean
    // nothing.
    nanoflann::KNNResultSet<float, size_t> result{size_t(k)};
    result.init(indices.data(), distances.data());
    const float q[3] = {query.x(), query.y(), query.z()};
    tree.findNeighbors(result, q, KnnSearchParameters(32, 0.0f, true));
    return result.size();
}

QVector3D pointAt(const PointCloud &cloud, size_t i)
{
    const PointCloud::Point &p = cloud.points[i];
    return QVector3D(p.x, p.y, p.z);
}

} // namespace

// The number of points per triangle follows from its area divided by spacing squared, with the
// fraction settled by chance, so small triangles are still represented on average. A stop request
// leaves out partly filled.
void samplePointsOnMesh(const QList<Triangle> &triangles, float spacing, QList<Vertex> &out)
{
    out.clear();
    if (triangles.isEmpty())
        return;
    // The fixed seed makes the same triangles and spacing give the same points on each run.
    std::mt19937 gen(1234567u);
    const double a = double(spacing * spacing);
    // Reserve the expected count once (bounded), instead of growing a list of large records.
    double expected = 0;
    for (const Triangle &t : triangles)
        expected += ModelAttributesCalculator::ComputeTriangleArea3D(t.p0, t.p1, t.p2) / a;
    // A spacing of 0 makes the expected count infinite or NaN, which fails this test and skips the
    // reservation.
    if (expected > 0 && expected < double(1 << 27))
        out.reserve(qsizetype(expected * 1.01) + 64);
    for (const Triangle &t : triangles) {
        if (stopRequested())
            return;
        const double area = ModelAttributesCalculator::ComputeTriangleArea3D(t.p0, t.p1, t.p2);
        // Written as a negation so that a NaN area is skipped as well. Skipped triangles draw no
        // random number.
        if (!(area > 1e-12))
            continue;
        const double n = area / a;
        // An expected count that is not a number or does not fit an int gives no sample.
        const bool fits = n >= -2147483648.0 && n < 2147483647.0;
        const int base = fits ? int(n) : 0;
        const float frac = fits ? float(n - base) : 0.0f;
        const float r = uniformSample(gen);
        // An area of 2.5 at spacing 1 gives base 2 and frac 0.5, so a third point is added in
        // about half the cases.
        const int count = fits ? base + (frac > r ? 1 : 0) : 0;
        for (int i = 0; i < count; ++i) {
            if (stopRequested())
                return;
            const float r1 = uniformSample(gen);
            const float r2 = uniformSample(gen);
            // The square root spreads the points evenly; without it they would crowd towards p0.
            // The three weights sum to 1, so the point stays in the triangle: r1 = 0.25 and r2 =
            // 0.5 give weights 0.5, 0.25 and 0.25.
            const float s = std::sqrt(r1);
            Vertex v;
            v.position = (1.0f - s) * t.p0 + s * (1.0f - r2) * t.p1 + s * r2 * t.p2;
            v.normal = t.normal;
            out.append(std::move(v));
        }
    }
}

// Replaces each point by up to three copies along its neighbour direction. Layers above 3 count as
// 3, and zero or negative layers give an empty list.
QList<Vertex> incrassationKD_noEigen(const QList<Vertex> &points, int k, int layers)
{
    if (points.isEmpty())
        return {};
    PointCloud cloud;
    cloud.points.reserve(points.size());
    QVector3D lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
    for (const Vertex &v : points) {
        cloud.points.push_back({v.position.x(), v.position.y(), v.position.z()});
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], v.position[a]);
            hi[a] = std::max(hi[a], v.position[a]);
        }
    }
    PointCloudTree tree(3, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(10));
    // The shift is a thousandth of the thinnest side of the bounding box, so a box of 100 by 50 by
    // 20 gives 0.02. A flat set has no thickness to measure and uses 1e-6.
    const float m = std::min({hi.x() - lo.x(), hi.y() - lo.y(), hi.z() - lo.z()});
    const float offset = m > 0 ? m / 1000.0f : 1e-6f;
    const int copies = layers >= 3 ? 3 : std::max(layers, 0);
    // Every point asks the tree for its neighbours, millions of times for a small model. Asked in
    // the tree's own order, neighbouring points come one after the other and find the tree's
    // nodes still in the cache; the pieces run side by side. Each point's direction depends on
    // the tree alone, so the result is the same as asking one by one in list order.
    const size_t n = cloud.points.size();
    std::vector<QVector3D> directions(n);
    const std::vector<size_t> &treeOrder = tree.vAcc;
    constexpr size_t kPiece = 16384;
    forPieces(n, kPiece, [&](size_t from, size_t to) {
        for (size_t j = from; j < to; ++j) {
            if ((j & 1023) == 0 && stopRequested())
                return;
            // The tree order is used only when it covers every point. Each j then leads to its own
            // i, so the pieces write different elements of directions and need no lock.
            const size_t i = treeOrder.size() == n ? treeOrder[j] : j;
            const PointCloud::Point &p = cloud.points[i];
            QVector3D d = computeNormal_WeightedDirection(tree, cloud, QVector3D(p.x, p.y, p.z), k);
            if (QVector3D::dotProduct(d, d) < 1e-12f)
                d = QVector3D(0, 0, 1);
            else
                d = keepOrNormalise(d);
            directions[i] = d;
        }
    });
    // A stop leaves some directions unset, so nothing is built from them.
    if (stopRequested())
        return {};
    QList<Vertex> result;
    result.reserve(points.size() * std::max(copies, 1));
    for (qsizetype i = 0; i < points.size(); ++i) {
        const Vertex &v = points.at(i);
        const QVector3D &d = directions[size_t(i)];
        // Copying the whole vertex first carries over its other fields, such as the colour; only
        // normal and position change.
        auto append = [&](const QVector3D &position) {
            Vertex &copy = result.emplaceBack(v);
            copy.normal = d;
            copy.position = position;
        };
        // With offset 0.02 and direction (0, 0, 1), a point at z = 5 becomes 5.02, 5 and 4.98 for
        // three copies, 5 and 4.98 for two, and 4.98 alone for one.
        if (copies == 3) {
            append(v.position + offset * d);
            append(v.position);
            append(v.position - offset * d);
        } else if (copies == 2) {
            append(v.position);
            append(v.position - offset * d);
        } else if (copies == 1) {
            append(v.position - offset * d);
        }
    }
    return result;
}

// Sums the offsets to the neighbours, each divided by its reported distance, so near ones weigh
// more. The query's own point adds nothing, and 1e-6 keeps its division defined. Neighbours that
// cancel out, or none at all, give (0, 0, 1).
QVector3D computeNormal_WeightedDirection(const PointCloudTree &tree, const PointCloud &cloud, const QVector3D &query,
                                          int k)
{
    // Buffers kept per thread: the thickening asks once per point.
    thread_local std::vector<size_t> idx;
    thread_local std::vector<float> dist;
    const size_t found = neighbours(tree, query, k, idx, dist);
    QVector3D v;
    for (size_t j = 0; j < found; ++j)
        v += (pointAt(cloud, idx[j]) - query) / (dist[j] + 1e-6f);
    if (QVector3D::dotProduct(v, v) < 1e-12f)
        return QVector3D(0, 0, 1);
    return keepOrNormalise(v);
}

// Points from the query to the neighbour with the largest reported distance; among equals the
// first one found wins. If that neighbour coincides with the query, the result is (0, 0, 1).
QVector3D computeNormal_FarthestDirection(const PointCloudTree &tree, const PointCloud &cloud, const QVector3D &query,
                                          int k)
{
    // Buffers kept per thread: the thickening asks once per point.
    thread_local std::vector<size_t> idx;
    thread_local std::vector<float> dist;
    const size_t found = neighbours(tree, query, k, idx, dist);
    if (found == 0)
        return QVector3D(0, 0, 1);
    size_t far = 0;
    for (size_t j = 1; j < found; ++j)
        if (dist[j] > dist[far])
            far = j;
    const QVector3D v = pointAt(cloud, idx[far]) - query;
    if (QVector3D::dotProduct(v, v) < 1e-12f)
        return QVector3D(0, 0, 1);
    return keepOrNormalise(v);
}

// Fits a plane to the neighbours and returns the direction in which they spread least. The query
// only selects the neighbours; the spread is measured around their centroid. A stop request
// returns the zero vector.
QVector3D computeNormal_PCA_noEigen(const PointCloudTree &tree, const PointCloud &cloud, const QVector3D &query,
                                    int k)
{
    // Buffers kept per thread: the thickening asks once per point.
    thread_local std::vector<size_t> idx;
    thread_local std::vector<float> dist;
    const size_t found = neighbours(tree, query, k, idx, dist);
    if (found == 0)
        return QVector3D(0, 0, 1);
    QVector3D c;
    for (size_t j = 0; j < found; ++j) {
        if (stopRequested())
            return QVector3D();
        c += pointAt(cloud, idx[j]);
    }
    c /= float(found);
    // The loop adds onto the initial content, so Mat3 has to start zeroed. The sum is not divided
    // by the count, as scaling a matrix leaves its eigenvectors unchanged.
    Mat3 m;
    for (size_t j = 0; j < found; ++j) {
        if (stopRequested())
            return QVector3D();
        const QVector3D d = pointAt(cloud, idx[j]) - c;
        for (int r = 0; r < 3; ++r)
            for (int s = 0; s < 3; ++s)
                m.m[r * 3 + s] += d[r] * d[s];
    }
    return smallestEigenVec(m);
}

// Jacobi iteration: each round rotates away the largest off-diagonal entry while V collects the
// rotations, until A is nearly diagonal. The input must be symmetric, since only the entries above
// the diagonal are searched.
QVector3D smallestEigenVec(const Mat3 &matrix)
{
    float A[3][3], V[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            A[i][j] = matrix.m[i * 3 + j];
    for (int iter = 0; iter < 30; ++iter) {
        if (stopRequested())
            return QVector3D();
        int p = 0, q = 1;
        float best = std::abs(A[0][1]);
        if (std::abs(A[0][2]) > best) {
            p = 0;
            q = 2;
            best = std::abs(A[0][2]);
        }
        if (std::abs(A[1][2]) > best) {
            p = 1;
            q = 2;
            best = std::abs(A[1][2]);
        }
        // The negation also ends the loop when best is NaN.
        if (!(best >= 1e-8f))
            break;
        const float apq = A[p][q];
        float t;
        if (std::abs(A[q][q] - A[p][p]) < 1e-12f) {
            t = apq > 0 ? 1.0f : -1.0f;
        } else {
            // Taking the smaller root keeps the rotation at 45 degrees or less. Diagonal entries 1
            // and 4 with apq = 2 give theta 0.75 and t 0.5, which turns the diagonal into 0 and 5.
            const float theta = (A[q][q] - A[p][p]) / (2.0f * apq);
            t = theta >= 0 ? 1.0f / (theta + std::sqrt(theta * theta + 1.0f))
                           : 1.0f / (theta - std::sqrt(theta * theta + 1.0f));
        }
        const float c = 1.0f / std::sqrt(t * t + 1.0f);
        const float s = t * c;
        float R[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        R[p][p] = R[q][q] = c;
        R[p][q] = s;
        R[q][p] = -s;
        float AR[3][3] = {}, RtAR[3][3] = {}, VR[3][3] = {};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int l = 0; l < 3; ++l) {
                    AR[i][j] += A[i][l] * R[l][j];
                    VR[i][j] += V[i][l] * R[l][j];
                }
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int l = 0; l < 3; ++l)
                    RtAR[i][j] += R[l][i] * AR[l][j];
        // A and V are overwritten only now because the products above still read their old values.
        std::copy(&RtAR[0][0], &RtAR[0][0] + 9, &A[0][0]);
        std::copy(&VR[0][0], &VR[0][0] + 9, &V[0][0]);
        // Clears the rounding residue, so this pair counts as exactly zero in the next search.
        A[p][q] = A[q][p] = 0.0f;
    }
    // The smallest diagonal entry names the column: (3, 1, 2) picks column 1. Ties go to the lower
    // column, so an all-zero matrix yields (1, 0, 0).
    int col = 0;
    if (A[2][2] < std::min(A[0][0], A[1][1]))
        col = 2;
    else if (A[0][0] > A[1][1])
        col = 1;
    const QVector3D v(V[0][col], V[1][col], V[2][col]);
    const float l2 = QVector3D::dotProduct(v, v);
    if (l2 < 1e-12f)
        return QVector3D(0, 0, 1);
    const float l = std::sqrt(l2);
    if (std::abs(l - 1.0f) <= 1e-5f)
        return v;
    return l > 1e-5f ? v / l : QVector3D();
}
