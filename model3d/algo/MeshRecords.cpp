/*
 * Vertices and edges are compared, hashed and deduplicated by position, and triangles are cut by a
 * plane into edges that are then linked into contours. The usual path is h1, which discards
 * triangles clear of the plane and cuts the rest through cutTriangle, followed by h2, which chains
 * the edges by matching their ends. Position matching rests on IsEqual with a shared step count,
 * so changing that count affects vertex equality, edge lookup and chaining together. A plane is
 * given as a normal n and an offset d, with d * n as its reference point, so d is a true distance
 * only when n has unit length.
 */
#include "Voxtra.h"

#include "MeshInternal.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>

namespace {

constexpr int kUlps = 84;

// Maps a float to an integer that rises with its value, so neighbouring floats differ by 1.
// Negative values have their sign bit replaced by a negation, which also sends both zeros to 0.
// The result is 64 bits wide because the difference of two such values can exceed 32 bits.
qint64 ordered(float a)
{
    qint32 bits;
    std::memcpy(&bits, &a, sizeof bits);
    if (bits < 0)
        return -qint64(bits & 0x7fffffff);
    return bits;
}

bool samePosition(const QVector3D &a, const QVector3D &b)
{
    return IsEqual(a.x(), b.x(), kUlps) && IsEqual(a.y(), b.y(), kUlps) && IsEqual(a.z(), b.z(), kUlps);
}

// Qt's integer hash with seed 0, written out so the edge hash is the same on every Qt build.
quint32 intHash(qint32 k)
{
    quint64 u = quint64(qint64(k));
    u ^= u >> 32;
    // Unsigned 64-bit multiplication wraps by definition, which the mixing relies on.
    u *= 0xd6e8feb86659fd93ULL;
    u ^= u >> 32;
    u *= 0xd6e8feb86659fd93ULL;
    u ^= u >> 32;
    return quint32(u);
}

// Keeps five decimals and truncates toward zero, so 1.234567 becomes 123456.
qint32 quantiseCoordinate(float c)
{
    const float scaled = c * 100000.0f;
    // Converting a float outside the integer's range is undefined, so such values share one fixed
    // result; the negated form sends NaN there too.
    if (!(scaled >= -2147483648.0f && scaled < 2147483648.0f))
        return std::numeric_limits<qint32>::min();
    return qint32(scaled);
}

// Mixing h into each step makes the result depend on coordinate order, so swapping x and y
// normally gives a different hash.
quint32 endHash(const QVector3D &p)
{
    quint32 h = intHash(quantiseCoordinate(p.x()));
    h ^= intHash(quantiseCoordinate(p.y())) + 0x9e3779b9u + (h << 6) + (h >> 2);
    h ^= intHash(quantiseCoordinate(p.z())) + 0x9e3779b9u + (h << 6) + (h >> 2);
    return h;
}

} // namespace

// Counts representable floats between the two values, so the tolerance grows with magnitude. With
// 84, up to 83 steps count as equal: about 0.00001 near 1, but about 0.0006 near 100. Next to zero
// the steps are minute, so 0 and 0.000001 are different.
bool IsEqual(float a, float b, int maxUlps)
{
    const qint64 diff = ordered(a) - ordered(b);
    return (diff < 0 ? -diff : diff) < qint64(maxUlps);
}

// Only the position counts; vertices with different normals or colours are still equal.
bool Vertex::operator==(const Vertex &other) const
{
    return samePosition(position, other.position);
}

bool Vertex::operator<(const Vertex &other) const
{
    // A coordinate decides the order only when it differs by more than the tolerance; z, the last
    // one, is compared exactly.
    if (!IsEqual(position.x(), other.position.x(), kUlps))
        return position.x() < other.position.x();
    if (!IsEqual(position.y(), other.position.y(), kUlps))
        return position.y() < other.position.y();
    return position.z() < other.position.z();
}

// Direction is ignored, so an edge equals its reverse.
bool Edge::operator==(const Edge &other) const
{
    return (first == other.first && second == other.second) || (first == other.second && second == other.first);
}

bool Edge::operator<(const Edge &other) const
{
    const float a[6] = {first.position.x(), first.position.y(), first.position.z(),
                        second.position.x(), second.position.y(), second.position.z()};
    const float b[6] = {other.first.position.x(), other.first.position.y(), other.first.position.z(),
                        other.second.position.x(), other.second.position.y(), other.second.position.z()};
    for (int i = 0; i < 5; ++i)
        if (!IsEqual(a[i], b[i], kUlps))
            return a[i] < b[i];
    return a[5] < b[5];
}

// XOR does not depend on the order of the ends, so an edge and its reverse hash alike, as their
// equality requires.
quint32 Edge::hash() const
{
    return endHash(first.position) ^ endHash(second.position);
}

size_t qHash(const Edge &edge, size_t seed)
{
    return size_t(edge.hash()) ^ seed;
}

// Keeps the first point of each close cluster and preserves the input order. Points are compared
// with kept ones only: with tolerance 1 and x values 0, 0.8 and 1.6, the second is dropped and the
// third stays, because it is 1.6 from the first.
void removeDuplicates(QList<QVector3D> &points, float tolerance)
{
    const float t2 = tolerance * tolerance;
    // Catches zero, NaN and a tolerance so small that its square underflows; the list is then left
    // as it is.
    if (!(t2 > 0) || points.size() < 2)
        return;
    QList<QVector3D> kept;
    kept.reserve(points.size());
    auto close = [t2](const QVector3D &a, const QVector3D &b) {
        const QVector3D d = a - b;
        return d.x() * d.x() + d.y() * d.y() + d.z() * d.z() < t2;
    };
    // Cells of the tolerance's size: a close pair lies in neighbouring cells. A point with a
    // coordinate that is not finite is never close to anything (its distances are NaN or
    // infinite), so it is kept without a cell.
    const double cell = std::sqrt(double(t2)) * (1 + 1e-5); // a hair wider than rounding in close()
    if (!std::isfinite(cell)) {
        // An infinite tolerance: only points at overflowing distances from every kept one stay.
        for (const QVector3D &p : points) {
            if (std::none_of(kept.cbegin(), kept.cend(), [&](const QVector3D &k) { return close(k, p); }))
                kept.append(p);
        }
        points = kept;
        return;
    }
    auto cellOf = [cell](float v) {
        const double q = std::floor(double(v) / cell);
        // The clamp keeps the conversion to qint64 defined and leaves room for the offsets of one
        // in the neighbour search. Distant points may then share a cell, which costs time only,
        // because close() still decides.
        return qint64(std::clamp(q, -4.0e18, 4.0e18));
    };
    struct Key
    {
        qint64 x, y, z;
        bool operator==(const Key &o) const { return x == o.x && y == o.y && z == o.z; }
    };
    struct KeyHash
    {
        // The products are unsigned so that they wrap; different cells with the same hash are told
        // apart by Key's operator==.
        size_t operator()(const Key &k) const
        {
            return std::hash<quint64>()(quint64(k.x) * 73856093ULL ^ quint64(k.y) * 19349663ULL
                                        ^ quint64(k.z) * 83492791ULL);
        }
    };
    std::unordered_map<Key, std::vector<int>, KeyHash> grid;
    for (const QVector3D &p : points) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !std::isfinite(p.z())) {
            kept.append(p);
            continue;
        }
        const Key key{cellOf(p.x()), cellOf(p.y()), cellOf(p.z())};
        bool duplicate = false;
        // Searches the 27 cells around and including the point's own, since a close neighbour may
        // lie just across a cell border.
        for (int dz = -1; dz <= 1 && !duplicate; ++dz)
            for (int dy = -1; dy <= 1 && !duplicate; ++dy)
                for (int dx = -1; dx <= 1 && !duplicate; ++dx) {
                    auto it = grid.find(Key{key.x + dx, key.y + dy, key.z + dz});
                    if (it == grid.end())
                        continue;
                    for (int i : it->second)
                        if (close(kept[i], p)) {
                            duplicate = true;
                            break;
                        }
                }
        if (!duplicate) {
            // The size before the append is the index p is about to get, so this must come first.
            // The grid indexes into kept, which also holds the points that are not finite.
            grid[key].push_back(int(kept.size()));
            kept.append(p);
        }
    }
    points = kept;
}

// Collects possible segment ends, first corners lying on the plane and then crossings along the
// three sides, and succeeds only when exactly two were found. Positions and colours are
// interpolated, while the normal is the triangle's own.
bool cutTriangle(const Triangle &triangle, const QVector3D &n, float d, Edge &edge)
{
    const QVector3D P = d * n;
    const QVector3D p[3] = {triangle.p0, triangle.p1, triangle.p2};
    const QVector4D c[3] = {triangle.c0, triangle.c1, triangle.c2};

    struct Cand
    {
        QVector3D position;
        QVector3D normal;
        QVector4D color;
        std::shared_ptr<Vertex> sideEnd, sideStart;
    };
    Cand cands[6];
    int count = 0;
    for (int k = 0; k < 3; ++k) {
        if (std::abs(QVector3D::dotProduct(p[k] - P, n)) < 1e-6f) {
            // A lone corner end keeps the corner's own attributes.
            cands[count++] = Cand{p[k], triangle.normal, c[k], {}, {}};
        }
    }
    std::shared_ptr<Vertex> corner[3];
    // Creates each corner vertex on first use and then shares it, so two crossings on sides that
    // meet at a corner point to the same object.
    auto cornerVertex = [&](int k) {
        if (!corner[k]) {
            corner[k] = std::make_shared<Vertex>();
            corner[k]->position = p[k];
            corner[k]->normal = triangle.normal;
            corner[k]->color = c[k];
        }
        return corner[k];
    };
    for (int k = 0; k < 3; ++k) {
        const QVector3D &S = p[k];
        const QVector3D &E = p[(k + 1) % 3];
        const float den = QVector3D::dotProduct(E - S, n);
        // A side nearly parallel to the plane has no usable crossing, and dividing by its tiny
        // denominator would blow up t.
        if (std::abs(den) <= 1.1920929e-7f)
            continue;
        // The fraction of the way from S to E. With S one unit below the plane and E three above,
        // t = 1 / 4, so position and colour are taken a quarter of the way along.
        const float t = QVector3D::dotProduct(P - S, n) / den;
        // Written as a negation so that a NaN t is rejected as well.
        if (!(t >= 0.0f && t <= 1.0f))
            continue;
        if (count < 6) {
            const QVector4D &cs = c[k];
            const QVector4D &ce = c[(k + 1) % 3];
            cands[count] = Cand{S + t * (E - S), triangle.normal, cs + t * (ce - cs), cornerVertex((k + 1) % 3),
                                cornerVertex(k)};
        }
        ++count;
    }
    // Zeroed positions and plane normal mark the failure for callers that see only the edge, as
    // g0's do; its other fields keep what they held.
    if (count != 2) {
        edge.first.position = QVector3D();
        edge.second.position = QVector3D();
        edge.planeNormal = QVector3D();
        return false;
    }
    Vertex *ends[2] = {&edge.first, &edge.second};
    for (int i = 0; i < 2; ++i) {
        ends[i]->position = cands[i].position;
        ends[i]->normal = cands[i].normal;
        ends[i]->color = cands[i].color;
        ends[i]->sideEnd = cands[i].sideEnd;
        ends[i]->sideStart = cands[i].sideStart;
    }
    edge.planeNormal = n;
    return true;
}

void g0(const Triangle &triangle, const QVector3D &n, float d, Edge &edge)
{
    cutTriangle(triangle, n, d, edge);
}

// Keeps a triangle when two corners lie on opposite sides or one lies on the plane, since some
// product of signed distances is then zero or negative. Distances 2, 3 and -1 give 6, -2 and -3,
// so that triangle is kept.
QList<Triangle> h0(const QList<Triangle> &triangles, const QVector3D &n, float d)
{
    const QVector3D P = d * n;
    QList<Triangle> result;
    for (const Triangle &t : triangles) {
        const float s0 = QVector3D::dotProduct(t.p0 - P, n);
        const float s1 = QVector3D::dotProduct(t.p1 - P, n);
        const float s2 = QVector3D::dotProduct(t.p2 - P, n);
        if (s0 * s1 <= 0 || s0 * s2 <= 0 || s1 * s2 <= 0)
            result.append(t);
    }
    return result;
}

bool triangleMissesPlane(const Triangle &t, const QVector3D &n, const QVector3D &P)
{
    const float s0 = QVector3D::dotProduct(t.p0 - P, n);
    const float s1 = QVector3D::dotProduct(t.p1 - P, n);
    const float s2 = QVector3D::dotProduct(t.p2 - P, n);
    // A margin relative to the values keeps rounding in the cut's own side test from
    // finding a crossing this test ruled out.
    const float m = std::max({std::abs(s0), std::abs(s1), std::abs(s2)});
    // With distances 100, 50 and 0.0005, tau is about 0.001, so the triangle is not ruled out and
    // goes on to the full cut. NaN distances fail both tests and go there too.
    const float tau = 1e-6f + 1e-5f * m;
    return (s0 > tau && s1 > tau && s2 > tau) || (s0 < -tau && s1 < -tau && s2 < -tau);
}

void h1(const QList<Triangle> &triangles, const QVector3D &n, float d, QList<Edge> &edges)
{
    edges.clear();
    const QVector3D P = d * n;
    for (const Triangle &t : triangles) {
        if (triangleMissesPlane(t, n, P))
            continue;
        Edge edge;
        if (cutTriangle(t, n, d, edge))
            edges.append(std::move(edge));
    }
}

namespace {

// Returns the index of the matching contour vertex, or -1. The second pass accepts the nearest
// vertex within 0.00001, which helps close to zero, where a step count is far too strict: 0 and
// 0.000005 are hundreds of millions of steps apart.
int search(const QList<Vertex> &contour, const Vertex &v)
{
    for (int i = 0; i < contour.size(); ++i)
        if (samePosition(contour[i].position, v.position))
            return i;
    int best = -1;
    float bestD = 0;
    for (int i = 0; i < contour.size(); ++i) {
        const QVector3D d = contour[i].position - v.position;
        const float d2 = d.x() * d.x() + d.y() * d.y() + d.z() * d.z();
        if (best < 0 || d2 < bestD) {
            best = i;
            bestD = d2;
        }
    }
    return (best >= 0 && bestD <= 1e-10f) ? best : -1;
}

} // namespace

// Grows a chain from each unused edge by adding vertices at its front or back, breadth first. For
// a square AB, BC, CD, DA the seed gives [A, B], BC appends C, DA prepends D, and CD joins the two
// ends and adds nothing, so a closed contour does not repeat its first vertex. Results are added
// to whatever contours already holds, and the final sort covers those too.
void h2(const QList<Edge> &edges, QList<QList<Vertex>> &contours)
{
    QSet<Edge> visited;
    for (int seedIndex = 0; seedIndex < edges.size(); ++seedIndex) {
        const Edge &seed = edges[seedIndex];
        if (visited.contains(seed))
            continue;
        std::deque<int> queue;
        QList<int> returned; // edges that extended nothing: back to the pool once this contour ends
        // The seed is consumed for good and never returned, so each contour uses up at least one
        // edge and the outer loop ends.
        visited.insert(seed);
        QList<Vertex> contour{seed.first, seed.second};
        queue.push_back(seedIndex);
        while (!queue.empty()) {
            const int index = queue.front();
            queue.pop_front();
            const Edge &e = edges[index];
            const int i1 = search(contour, e.first);
            const int i2 = search(contour, e.second);
            const int last = int(contour.size()) - 1;
            // An edge extends the chain only if one end matches the chain's end and the other is
            // new. If two queued edges touch the same end, the first extends it and the second may
            // then meet an interior vertex and go back to the pool.
            if (i1 == 0 && i2 < 0)
                contour.prepend(e.second);
            else if (i1 == last && i2 < 0)
                contour.append(e.second);
            else if (i1 < 0 && i2 == 0)
                contour.prepend(e.first);
            else if (i1 < 0 && i2 == last)
                contour.append(e.first);
            else if (index != seedIndex) {
                // Closing the chain or repeating one of its links consumes the edge.
                const bool closes = (i1 == 0 && i2 == last) || (i1 == last && i2 == 0);
                const bool repeats = i1 >= 0 && i2 >= 0 && std::abs(i1 - i2) == 1;
                if (!closes && !repeats)
                    returned.append(index);
            }
            // Taken afresh on each pass, because the step above may have changed the ends or moved
            // the list's storage.
            const Vertex &front = contour.constFirst();
            const Vertex &back = contour.constLast();
            for (int j = 0; j < edges.size(); ++j) {
                const Edge &candidate = edges[j];
                if (visited.contains(candidate))
                    continue;
                if (samePosition(candidate.first.position, front.position)
                    || samePosition(candidate.first.position, back.position)
                    || samePosition(candidate.second.position, front.position)
                    || samePosition(candidate.second.position, back.position)) {
                    queue.push_back(j);
                    // Marking on queueing, not on processing, keeps an edge from entering the
                    // queue twice.
                    visited.insert(candidate);
                }
            }
        }
        contours.append(contour);
        int restart = seedIndex;
        for (int r : returned) {
            visited.remove(edges[r]);
            // The loop's own increment follows, so r - 1 makes the scan resume at r.
            restart = std::min(restart, r - 1);
        }
        seedIndex = restart;
    }
    // Longest contours come first; the stable sort leaves those of equal length in the order they
    // were found.
    std::stable_sort(contours.begin(), contours.end(),
                     [](const QList<Vertex> &a, const QList<Vertex> &b) { return a.size() > b.size(); });
}
