/*
 * Derives model-wide measures from triangles (area-weighted centroid, principal axis) and moves
 * geometry away from an axis and back. The axis runs parallel to Y through axisPoint, so the moves
 * leave heights alone. job1 pushes triangle corners outward and returns them with a sorted edge
 * list; job2 takes contour vertices that still hold both side points, pulls those points inward
 * and sets the vertex between them. Both depend on radialGain and the same 1e-5 cutoff near the
 * axis, so changing either for one direction only would stop the pull from undoing the push.
 */
#include "Voxtra.h"

#include <algorithm>
#include <cmath>

namespace {

// Length with the largest component scaled to the normal range first.
float safeLength(const QVector3D &v)
{
    // Squaring raw components can overflow a float: for (3e30, 4e30, 0) the squares become
    // infinite, while the scaled (0.75, 1, 0) gives 1.25 * 4e30 = 5e30.
    const float m = std::max({std::abs(v.x()), std::abs(v.y()), std::abs(v.z())});
    if (m == 0.0f || !std::isfinite(m))
        return m == 0.0f ? 0.0f : std::hypot(v.x(), std::hypot(v.y(), v.z()));
    const QVector3D s = v / m;
    return m * std::sqrt(s.x() * s.x() + s.y() * s.y() + s.z() * s.z());
}

// A length of 1e-5 or less gives the zero vector, so a degenerate normal adds 0 to a dot product
// instead of being divided by almost nothing.
QVector3D normalizedOrZero(const QVector3D &v)
{
    const float l = safeLength(v);
    if (std::abs(l - 1.0f) <= 1e-5f)
        return v;
    if (l <= 1e-5f)
        return QVector3D();
    return v / l;
}

float luminance(const QVector4D &c)
{
    return 0.299f * c.x() + 0.587f * c.y() + 0.114f * c.z();
}

float radialGain(const QVector4D &color, const QVector3D &normal, const QVector3D &direction)
{
    // The absolute value makes a normal and its opposite count alike. With color components in
    // 0..1 the exponent lies in 0..2: black and perpendicular gives exp(0) - 1 = 0, white and
    // parallel gives exp(2) - 1, about 6.39.
    const float facing = std::abs(QVector3D::dotProduct(normalizedOrZero(normal), normalizedOrZero(direction)));
    return std::exp(luminance(color) + facing) - 1.0f;
}

QVector3D radial(const QVector3D &p, const QVector3D &axisPoint)
{
    return QVector3D(p.x() - axisPoint.x(), 0.0f, p.z() - axisPoint.z());
}

} // namespace

QVector3D ModelAttributesCalculator::calModelCentroid(const QList<Triangle> &triangles)
{
    QVector3D sum;
    float weight = 0;
    for (const Triangle &t : triangles) {
        const QVector3D m = (t.p0 + t.p1 + t.p2) / 3.0f;
        const float w = 0.5f * safeLength(QVector3D::crossProduct(t.p1 - t.p0, t.p2 - t.p0));
        sum += w * m;
        weight += w;
    }
    // Triangles without area add nothing; an empty list, or one of only such triangles, ends with
    // weight 0 and yields the origin.
    return weight > 0 ? sum / weight : QVector3D();
}

// Builds the covariance matrix of the corners and returns the eigenvector of its largest
// eigenvalue, the direction of greatest spread. A corner shared by several triangles counts once
// for each.
QVector3D ModelAttributesCalculator::calModelInitPhaseNorm(const QList<Triangle> &triangles)
{
    if (triangles.isEmpty())
        return QVector3D(0, 0, 1);
    const float n = float(triangles.size() * 3);
    QVector3D mean;
    for (const Triangle &t : triangles)
        mean += t.p0 + t.p1 + t.p2;
    mean /= n;
    float A[3][3] = {};
    for (const Triangle &t : triangles)
        for (const QVector3D &p : {t.p0, t.p1, t.p2}) {
            const QVector3D q = p - mean;
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    A[i][j] += q[i] * q[j];
        }
    for (auto &row : A)
        for (float &v : row)
            v /= n;
    float values[3];
    float V[3][3];
    jacobiEigenDecomposition(A, values, V);
    int k = 0;
    if (values[2] > std::max(values[0], values[1]))
        k = 2;
    else if (values[1] > values[0])
        k = 1;
    return QVector3D(V[0][k], V[1][k], V[2][k]);
}

double ModelAttributesCalculator::ComputeTriangleArea3D(const QVector3D &a, const QVector3D &b, const QVector3D &c)
{
    return double(safeLength(QVector3D::crossProduct(b - a, c - a))) * 0.5;
}

float ModelAttributesCalculator::dist2(const QVector3D &a, const QVector3D &b)
{
    const QVector3D d = a - b;
    return d.x() * d.x() + d.y() * d.y() + d.z() * d.z();
}

// Each round rotates away the largest off-diagonal entry, until that is below 1e-6 or 100 rounds
// have run. A must be symmetric and is overwritten; column k of V ends as the eigenvector for
// eigenvalues[k], in no sorted order.
void jacobiEigenDecomposition(float A[3][3], float eigenvalues[3], float V[3][3])
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            V[i][j] = i == j ? 1.0f : 0.0f;
    for (int iter = 0; iter < 100; ++iter) {
        const float a01 = std::abs(A[0][1]), a02 = std::abs(A[0][2]), a12 = std::abs(A[1][2]);
        const float m = std::max({a01, a02, a12});
        if (!(m >= 1e-6f))
            break;
        int p, q;
        if (a12 > std::max(a01, a02)) {
            p = 1;
            q = 2;
        } else if (a02 > a01) {
            p = 0;
            q = 2;
        } else {
            p = 0;
            q = 1;
        }
        const int r = 3 - p - q;
        const float app = A[p][p], aqq = A[q][q], apq = A[p][q], arp = A[r][p], arq = A[r][q];
        // This angle makes the new A[p][q] zero. For app = aqq = 2 and apq = 1 it is pi/4, and the
        // diagonal becomes 1 and 3.
        const float theta = 0.5f * std::atan2(2.0f * apq, aqq - app);
        const float c = std::cos(theta), s = std::sin(theta);
        A[p][p] = c * c * app - 2.0f * s * c * apq + s * s * aqq;
        A[q][q] = s * s * app + 2.0f * s * c * apq + c * c * aqq;
        A[p][q] = A[q][p] = (c * c - s * s) * apq + s * c * (app - aqq);
        A[r][p] = A[p][r] = c * arp - s * arq;
        A[r][q] = A[q][r] = s * arp + c * arq;
        for (int i = 0; i < 3; ++i) {
            const float vip = V[i][p], viq = V[i][q];
            V[i][p] = c * vip - s * viq;
            V[i][q] = s * vip + c * viq;
        }
    }
    for (int i = 0; i < 3; ++i)
        eigenvalues[i] = A[i][i];
}

QVector3D projectVertexToCylinder(const QVector3D &position, const QVector4D &color, const QVector3D &axisPoint,
                                  const QVector3D &direction, float displacement, const QVector3D &normal)
{
    const QVector3D r = radial(position, axisPoint);
    if (safeLength(r) < 1e-5f)
        return position;
    const float k = radialGain(color, normal, direction);
    return position + displacement * k * normalizedOrZero(r);
}

// Fraction of the way from sideEnd (0) to sideStart (1) where the vertex projects onto that
// segment: with ends at x = 0 and x = 4 and the vertex at x = 1 it is 0.25. A missing end or a
// segment shorter than 1e-5 gives 0.5.
float job0(const Vertex &vertex)
{
    if (!vertex.sideEnd || !vertex.sideStart)
        return 0.5f;
    const QVector3D A = vertex.sideEnd->position;
    const QVector3D B = vertex.sideStart->position;
    const QVector3D AB = B - A;
    const float l2 = QVector3D::dotProduct(AB, AB);
    if (!(l2 >= 1e-10f))
        return 0.5f;
    const float t = QVector3D::dotProduct(vertex.position - A, AB) / l2;
    return std::clamp(t, 0.0f, 1.0f);
}

// The edge list passed in is ignored: edges are rebuilt from the moved corners, three per
// triangle, and keep the triangle's original normal.
std::pair<QList<Triangle>, QList<Edge>> job1(const QList<Triangle> &triangles, const QList<Edge> &,
                                             const QVector3D &axisPoint, const QVector3D &direction,
                                             float displacement, float)
{
    QList<Triangle> pushed;
    pushed.reserve(triangles.size());
    QList<Edge> edges;
    edges.reserve(triangles.size() * 3);
    for (const Triangle &t : triangles) {
        Triangle r = t;
        r.p0 = projectVertexToCylinder(t.p0, t.c0, axisPoint, direction, displacement, t.normal);
        r.p1 = projectVertexToCylinder(t.p1, t.c1, axisPoint, direction, displacement, t.normal);
        r.p2 = projectVertexToCylinder(t.p2, t.c2, axisPoint, direction, displacement, t.normal);
        pushed.append(r);
        const QVector3D p[3] = {r.p0, r.p1, r.p2};
        const QVector4D c[3] = {r.c0, r.c1, r.c2};
        for (int k = 0; k < 3; ++k) {
            Edge e;
            e.first.position = p[k];
            e.first.normal = t.normal;
            e.first.color = c[k];
            e.second.position = p[(k + 1) % 3];
            e.second.normal = t.normal;
            e.second.color = c[(k + 1) % 3];
            e.planeNormal = t.normal;
            edges.append(std::move(e));
        }
    }
    // The ULP tolerance makes the directed order intransitive for chains of near-equal values; a
    // merge sort never runs past the range on such an order, unlike std::sort's unguarded passes.
    std::stable_sort(edges.begin(), edges.end(), [](const Edge &a, const Edge &b) { return a < b; });
    QList<Edge> unique;
    unique.reserve(edges.size());
    for (const Edge &e : edges)
        if (unique.isEmpty() || !(unique.constLast() == e))
            unique.append(e);
    return {pushed, unique};
}

void job2(Layers &layers, const QVector3D &axisPoint, const QVector3D &direction, float displacement, float)
{
    auto pulled = [&](const Vertex &x) {
        const QVector3D r = radial(x.position, axisPoint);
        if (safeLength(r) < 1e-5f)
            return x.position;
        return x.position - displacement * radialGain(x.color, x.normal, direction) * normalizedOrZero(r);
    };
    for (auto &layer : layers)
        for (auto &contour : layer)
            for (Vertex &v : contour) {
                if (!v.sideEnd || !v.sideStart)
                    continue;
                // The fraction is measured between the side points as they stand, then applied to
                // the pulled ones, so it must be taken before v.position changes and the side
                // points are released.
                const float t = job0(v);
                const QVector3D a = pulled(*v.sideEnd);
                const QVector3D b = pulled(*v.sideStart);
                v.position = a + t * (b - a);
                // Without side points a vertex is skipped above, so a second pass leaves it where
                // it is.
                v.sideEnd.reset();
                v.sideStart.reset();
            }
}
