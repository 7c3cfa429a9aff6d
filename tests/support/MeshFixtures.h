/*
 * Builds triangle lists and turns such a list into coloured edges. The mesh builders pass their
 * corners through one helper that derives the normal from the corner order, so the winding of the
 * index tables and loops decides which side is outside. The side list works on a finished mesh and
 * matches corners by their exact float bytes, so builders have to compute a shared corner the same
 * way in each triangle. Nothing is kept between calls.
 */
#pragma once

// Triangle meshes for the 3D library's tests and benchmarks: a unit cube, an icosphere and a
// latitude-longitude sphere, with outward face normals, plus the list of their sides.

#include "Voxtra.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <cmath>
#include <tuple>

namespace MeshFixtures {

// Corners run counter-clockwise seen from outside (right-hand rule). Coinciding corners give a
// null normal, because normalized() returns a null vector for zero length.
inline Triangle triangle(const QVector3D &a, const QVector3D &b, const QVector3D &c)
{
    Triangle t;
    t.p0 = a;
    t.p1 = b;
    t.p2 = c;
    t.normal = QVector3D::crossProduct(b - a, c - a).normalized();
    return t;
}

// [0,1]^3 as twelve triangles.
inline QList<Triangle> unitCube()
{
    const QVector3D v[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    // Each quad is split along its q[0]-q[2] diagonal, so both halves keep its winding: {0, 3, 2,
    // 1} gives (0,1,0) × (1,1,0) = (0,0,-1), out of the z = 0 face.
    const int quads[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {2, 3, 7, 6}, {1, 2, 6, 5}, {0, 4, 7, 3}};
    QList<Triangle> t;
    for (const auto &q : quads) {
        t << triangle(v[q[0]], v[q[1]], v[q[2]]);
        t << triangle(v[q[0]], v[q[2]], v[q[3]]);
    }
    return t;
}

// Unit icosphere: 20 · 4^level triangles, corners on the unit sphere.
inline QList<Triangle> icosphere(int level, float radius = 1.0f)
{
    const float p = (1.0f + std::sqrt(5.0f)) / 2.0f;
    QList<QVector3D> v = {{-1, p, 0}, {1, p, 0}, {-1, -p, 0}, {1, -p, 0}, {0, -1, p}, {0, 1, p},
                          {0, -1, -p}, {0, 1, -p}, {p, 0, -1}, {p, 0, 1}, {-p, 0, -1}, {-p, 0, 1}};
    for (QVector3D &x : v)
        x.normalize();
    QList<std::tuple<QVector3D, QVector3D, QVector3D>> faces;
    const int f[20][3] = {{0, 11, 5}, {0, 5, 1}, {0, 1, 7}, {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                          {11, 10, 2}, {10, 7, 6}, {7, 1, 8}, {3, 9, 4}, {3, 4, 2}, {3, 2, 6}, {3, 6, 8},
                          {3, 8, 9}, {4, 9, 5}, {2, 4, 11}, {6, 2, 10}, {8, 6, 7}, {9, 8, 1}};
    for (const auto &i : f)
        faces.append({v[i[0]], v[i[1]], v[i[2]]});
    for (int l = 0; l < level; ++l) {
        QList<std::tuple<QVector3D, QVector3D, QVector3D>> next;
        for (const auto &[a, b, c] : faces) {
            // A midpoint lies inside the sphere and is pushed back out to length 1, which is why
            // radius is applied only after the last level. Both faces on a side get the same
            // midpoint bit for bit, since a + b equals b + a, so sides() can still match them.
            const QVector3D ab = ((a + b) / 2).normalized(), bc = ((b + c) / 2).normalized(),
                            ca = ((c + a) / 2).normalized();
            next.append({a, ab, ca});
            next.append({b, bc, ab});
            next.append({c, ca, bc});
            next.append({ab, bc, ca});
        }
        faces = next;
    }
    QList<Triangle> t;
    for (const auto &[a, b, c] : faces)
        t << triangle(a * radius, b * radius, c * radius);
    return t;
}

// Latitude-longitude sphere of 2 · stacks · slices triangles (the poles' slivers included).
inline QList<Triangle> uvSphere(int stacks, int slices, float radius)
{
    auto at = [&](int i, int j) {
        // Multiplying by M_PI first keeps the division in double; i / stacks alone would be an
        // integer division. Row 0 is the +z pole, row stacks the -z pole.
        const double th = M_PI * i / stacks, ph = 2 * M_PI * j / slices;
        return QVector3D(float(radius * std::sin(th) * std::cos(ph)), float(radius * std::sin(th) * std::sin(ph)),
                         float(radius * std::cos(th)));
    };
    QList<Triangle> t;
    t.reserve(2 * stacks * slices);
    for (int i = 0; i < stacks; ++i)
        for (int j = 0; j < slices; ++j) {
            t << triangle(at(i, j), at(i + 1, j), at(i + 1, j + 1));
            t << triangle(at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
    return t;
}

// Every side once, with the face normal as its plane normal.
inline QList<Edge> sides(const QList<Triangle> &triangles)
{
    QList<Edge> edges;
    QSet<QByteArray> seen;
    // The lexicographically smaller corner goes first, so (1,0,0)-(0,0,0) and its reverse share
    // one key.
    auto key = [](const QVector3D &a, const QVector3D &b) {
        QVector3D lo = a, hi = b;
        if (std::make_tuple(b.x(), b.y(), b.z()) < std::make_tuple(a.x(), a.y(), a.z()))
            std::swap(lo, hi);
        return QByteArray(reinterpret_cast<const char *>(&lo), sizeof lo)
            + QByteArray(reinterpret_cast<const char *>(&hi), sizeof hi);
    };
    for (const Triangle &t : triangles) {
        const QVector3D p[3] = {t.p0, t.p1, t.p2};
        for (int k = 0; k < 3; ++k) {
            const QVector3D &a = p[k], &b = p[(k + 1) % 3];
            // The first triangle to reach a side sets its direction and plane normal. Diagonals
            // count too: unitCube() gives 12 borders and 6 diagonals, 18 sides.
            if (a == b || seen.contains(key(a, b)))
                continue;
            seen.insert(key(a, b));
            Edge e;
            e.first.position = a;
            e.second.position = b;
            e.first.color = e.second.color = QVector4D(1, 1, 1, 1);
            e.planeNormal = t.normal;
            edges << e;
        }
    }
    return edges;
}

inline Vertex vertexAt(float x, float y, float z = 0)
{
    Vertex v;
    v.position = QVector3D(x, y, z);
    return v;
}

} // namespace MeshFixtures
