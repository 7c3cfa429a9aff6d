/*
 * Makes box geometry and small images in memory and encodes them as STL or PNG bytes, which can
 * then be put on disk. Triangles travel as plain corner triples without normals, so both STL
 * writers derive the facet normal from the corner order and the same list can be compared across
 * the two formats.
 */
#pragma once

// Small model files written by the tests themselves (never by the importer under test).

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QString>
#include <QVector3D>

namespace ModelFileFixtures {

// Replaces an existing file; the folder must already exist. A short write counts as failure, and
// empty bytes give an empty file and true.
inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Twelve triangles of an axis-aligned box from lo to hi, outward facing.
inline QList<std::array<QVector3D, 3>> boxTriangles(const QVector3D &lo, const QVector3D &hi)
{
    // Corners 0-3 lie at lo.z and 4-7 at hi.z, in the same order around. lo must not exceed hi on
    // any axis: swapping one axis mirrors the box and turns its normals inward.
    const QVector3D v[8] = {{lo.x(), lo.y(), lo.z()}, {hi.x(), lo.y(), lo.z()}, {hi.x(), hi.y(), lo.z()},
                            {lo.x(), hi.y(), lo.z()}, {lo.x(), lo.y(), hi.z()}, {hi.x(), lo.y(), hi.z()},
                            {hi.x(), hi.y(), hi.z()}, {lo.x(), hi.y(), hi.z()}};
    const int f[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                          {2, 3, 7}, {2, 7, 6}, {1, 2, 6}, {1, 6, 5}, {0, 4, 7}, {0, 7, 3}};
    QList<std::array<QVector3D, 3>> out;
    for (const auto &t : f)
        out.append({v[t[0]], v[t[1]], v[t[2]]});
    return out;
}

inline QByteArray asciiStl(const QList<std::array<QVector3D, 3>> &tris)
{
    QByteArray s = "solid fixture\n";
    for (const auto &t : tris) {
        const QVector3D n = QVector3D::crossProduct(t[1] - t[0], t[2] - t[0]).normalized();
        s += QStringLiteral(" facet normal %1 %2 %3\n  outer loop\n").arg(n.x()).arg(n.y()).arg(n.z()).toUtf8();
        for (const auto &p : t)
            s += QStringLiteral("   vertex %1 %2 %3\n").arg(p.x()).arg(p.y()).arg(p.z()).toUtf8();
        s += "  endloop\n endfacet\n";
    }
    return s + "endsolid fixture\n";
}

inline QByteArray binaryStl(const QList<std::array<QVector3D, 3>> &tris)
{
    // The 80-byte header is blank, so it does not start with "solid", the word that opens an ASCII
    // file. Append mode makes the stream continue behind it.
    QByteArray bytes(80, ' ');
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::Append);
    QDataStream out(&buffer);
    out.setByteOrder(QDataStream::LittleEndian);
    // Without this QDataStream widens each float to 8 bytes. A facet must take 12 × 4 + 2 = 50
    // bytes, so a box of 12 triangles gives 84 + 600 = 684.
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    out << quint32(tris.size());
    for (const auto &t : tris) {
        const QVector3D n = QVector3D::crossProduct(t[1] - t[0], t[2] - t[0]).normalized();
        out << n.x() << n.y() << n.z();
        for (const auto &p : t)
            out << p.x() << p.y() << p.z();
        out << quint16(0);
    }
    return bytes;
}

// An L-shaped prism, taller than wide: a 10 × 30 upright bar with a 20 × 10 foot at the bottom right.
inline QList<std::array<QVector3D, 3>> lShape()
{
    // The boxes touch at x = 10 and each keeps its own wall there, so the list has 24 triangles,
    // two pairs of them inside the solid.
    QList<std::array<QVector3D, 3>> tris = boxTriangles({0, 0, 0}, {10, 30, 10});
    tris += boxTriangles({10, 0, 0}, {30, 10, 10});
    return tris;
}

inline QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A quad textured with a 2 × 2 image: red, green / blue, white.
inline QImage twoByTwo()
{
    // Row 0 is the top. Four different colours make a flip, a transposition or a red-blue swap
    // visible.
    QImage image(2, 2, QImage::Format_RGBA8888);
    image.setPixelColor(0, 0, QColor(255, 0, 0));
    image.setPixelColor(1, 0, QColor(0, 255, 0));
    image.setPixelColor(0, 1, QColor(0, 0, 255));
    image.setPixelColor(1, 1, QColor(255, 255, 255));
    return image;
}

} // namespace ModelFileFixtures
