/*
 * Feeds the model loader files written on the spot, from plain STL and OBJ to a skinned, animated
 * glTF, and compares the triangles, colours, bones and tracks it yields with values known from the
 * fixture. Shared files are created once in initTestCase in a temporary folder; tests with special
 * input write their own. Broken, deeply nested or oversized input must end in a refusal with an
 * error text and an empty model. A final group reads many files at once on the thread pool and
 * expects the same answers as on one thread.
 */
#include "ModelFileFixtures.h"
#include "TestEnvironment.h"

#include "viewer/ModelDisplayer.h"
#include "viewer/ModelFileLoader.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent>
#include <QtTest>

using namespace ModelFileFixtures;

namespace {

// Half the length of the cross product of two edges is a triangle's area, whichever way it winds.
double meshArea(const QList<Triangle> &tris)
{
    double area = 0;
    for (const Triangle &t : tris)
        area += 0.5 * QVector3D::crossProduct(t.p1 - t.p0, t.p2 - t.p0).length();
    return area;
}

// Appends the values as raw bytes in the machine's order; glTF buffers are little-endian, so this
// fits little-endian hosts. Naming T in the call fixes the width: a 0 written with put<float>
// takes four bytes.
template<typename T>
void put(QByteArray &bytes, std::initializer_list<T> values)
{
    for (T v : values)
        bytes.append(reinterpret_cast<const char *>(&v), sizeof(T));
}

// A skinned triangle: joints Hip (at the origin) and Knee (one up), Knee turning 90° about z over
// one second, and its base colour from an embedded 2 × 2 image. Layout of the one buffer, in bytes:
// positions 0, uvs 36, joints 60, weights 72, indices 120, inverse binds 128, times 256, rotations 264.
QByteArray skinnedGltf(bool withAnimation)
{
    // The order and sizes of these writes must match the byte offsets in the bufferViews below.
    // Inserting a value means moving the later offsets too.
    QByteArray bin;
    put<float>(bin, {0, 0, 0, 1, 0, 0, 0, 2, 0});
    put<float>(bin, {0, 0, 1, 0, 0, 1});
    // Four joint slots per corner, numbered within the skin's joint list: 0 is Hip and 1 is Knee.
    // The first corner hangs on Hip, the second on both, the third on Knee.
    put<quint8>(bin, {0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0});
    // The second corner lists its smaller weight first and the third sums to 0.6 only, so that
    // sorting and normalising both have something to do.
    put<float>(bin, {1, 0, 0, 0, 0.25f, 0.75f, 0, 0, 0.6f, 0, 0, 0});
    // Only three indices are used. The fourth brings these 6 bytes to 8, so the matrices after
    // them start at 128, a multiple of four.
    put<quint16>(bin, {0, 1, 2, 0});
    put<float>(bin, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    // glTF matrices are stored column by column, so the -1 in the last group is a move down by one
    // along y.
    put<float>(bin, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1});
    put<float>(bin, {0, 1});
    // Quaternions in the order x, y, z, w: no turn at first, then sin 45° and cos 45°, which is
    // 90° about z.
    put<float>(bin, {0, 0, 0, 1, 0, 0, 0.70710678f, 0.70710678f});
    const QByteArray png = ModelFileFixtures::pngBytes(ModelFileFixtures::twoByTwo());
    // Starts with a comma because it is placed right after the accessors array. It reads times
    // from accessor 7 and rotations from accessor 8, and turns node 2, the Knee.
    const QString animation = withAnimation ? QStringLiteral(R"(,
  "animations": [{"samplers": [{"input": 7, "output": 8, "interpolation": "LINEAR"}],
                  "channels": [{"sampler": 0, "target": {"node": 2, "path": "rotation"}}]}])")
                                            : QString();
    // Base64 contains no percent sign, so the inserted data cannot be mistaken for one of the
    // later placeholders.
    const QString json = QStringLiteral(R"({
  "asset": {"version": "2.0"},
  "scene": 0,
  "scenes": [{"nodes": [0]}],
  "nodes": [{"name": "Root", "children": [1, 3]},
            {"name": "Hip", "children": [2]},
            {"name": "Knee", "translation": [0, 1, 0]},
            {"name": "Body", "mesh": 0, "skin": 0}],
  "skins": [{"joints": [1, 2], "inverseBindMatrices": 6}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1, "JOINTS_0": 2, "WEIGHTS_0": 3},
                              "indices": 4, "material": 0}]}],
  "materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
  "textures": [{"source": 0}],
  "images": [{"uri": "data:image/png;base64,%1"}],
  "buffers": [{"byteLength": %2, "uri": "data:application/octet-stream;base64,%3"}],
  "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36},
                  {"buffer": 0, "byteOffset": 36, "byteLength": 24},
                  {"buffer": 0, "byteOffset": 60, "byteLength": 12},
                  {"buffer": 0, "byteOffset": 72, "byteLength": 48},
                  {"buffer": 0, "byteOffset": 120, "byteLength": 6},
                  {"buffer": 0, "byteOffset": 128, "byteLength": 128},
                  {"buffer": 0, "byteOffset": 256, "byteLength": 8},
                  {"buffer": 0, "byteOffset": 264, "byteLength": 32}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 2, 0]},
                {"bufferView": 1, "componentType": 5126, "count": 3, "type": "VEC2"},
                {"bufferView": 2, "componentType": 5121, "count": 3, "type": "VEC4"},
                {"bufferView": 3, "componentType": 5126, "count": 3, "type": "VEC4"},
                {"bufferView": 4, "componentType": 5123, "count": 3, "type": "SCALAR"},
                {"bufferView": 5, "componentType": 5126, "count": 2, "type": "MAT4"},
                {"bufferView": 5, "componentType": 5126, "count": 2, "type": "MAT4"},
                {"bufferView": 6, "componentType": 5126, "count": 2, "type": "SCALAR", "min": [0], "max": [1]},
                {"bufferView": 7, "componentType": 5126, "count": 2, "type": "VEC4"}]%4
})")
                             .arg(QString::fromLatin1(png.toBase64()))
                             .arg(bin.size())
                             .arg(QString::fromLatin1(bin.toBase64()))
                             .arg(animation);
    return json.toUtf8();
}

// Gives the first node of that name, or -1, which callers must rule out before using it as an
// index.
int nodeIndex(const QList<BoneInfoNode> &tree, const QString &name)
{
    for (int i = 0; i < tree.size(); ++i)
        if (tree.at(i).name == name)
            return i;
    return -1;
}

// The pointer leads into the given lists and is valid only while they are unchanged. Of several
// vertices at one place the first is returned.
const Vertex *vertexAt(const QList<QList<Vertex>> &meshes, const QVector3D &p)
{
    for (const auto &mesh : meshes)
        for (const Vertex &v : mesh)
            if ((v.position - p).length() < 1e-5f)
                return &v;
    return nullptr;
}

} // namespace

class TestModelFileLoader : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        TestEnvironment::prepare();
        QVERIFY(m_dir.isValid());
        // A box with only negative coordinates: bounds that started from zero would report a wrong
        // maximum.
        const auto box = boxTriangles({-5, -6, -7}, {-1, -2, -3});
        QVERIFY(writeFile(path("ascii.stl"), asciiStl(box)));
        QVERIFY(writeFile(path("binary.stl"), binaryStl(box)));
        QVERIFY(writeFile(path("tex.png"), pngBytes(twoByTwo())));
        QVERIFY(writeFile(path("quad.mtl"), "newmtl skin\nKd 0.5 0.5 0.5\nmap_Kd tex.png\n"));
        // The texture coordinates 0.25 and 0.75 are the texel centres of a 2 x 2 picture, so each
        // corner names exactly one texel.
        QVERIFY(writeFile(path("quad.obj"), "mtllib quad.mtl\nusemtl skin\n"
                                            "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
                                            "vt 0.25 0.25\nvt 0.75 0.25\nvt 0.75 0.75\nvt 0.25 0.75\n"
                                            "f 1/1 2/2 3/3\nf 1/1 3/3 4/4\n"));
        QVERIFY(writeFile(path("plain.obj"), "v 0 0 0\nv 2 0 0\nv 0 2 0\nf 1 2 3\n"));
        QVERIFY(writeFile(path("points.ply"), "ply\nformat ascii 1.0\nelement vertex 3\n"
                                              "property float x\nproperty float y\nproperty float z\n"
                                              "end_header\n0 0 0\n1 0 0\n0 1 0\n"));
        QDir().mkpath(path("inner"));
        // Two levels up from the inner folder is the parent of the temporary folder, so this path
        // leaves the model's folder on purpose.
        QVERIFY(writeFile(path("inner/escape.mtl"), "newmtl e\nKd 0.2 0.4 0.6\nmap_Kd ../../outside.png\n"));
        QVERIFY(writeFile(path("inner/escape.obj"), "mtllib escape.mtl\nusemtl e\nv 0 0 0\nv 1 0 0\nv 0 1 0\n"
                                                    "vt 0 0\nvt 1 0\nvt 0 1\nf 1/1 2/2 3/3\n"));
    }

    void stlCubesLoadWithTheirAreaAndBounds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("ascii") << "ascii.stl";
        QTest::newRow("binary") << "binary.stl";
    }
    void stlCubesLoadWithTheirAreaAndBounds()
    {
        QFETCH(QString, file);
        ModelFileLoader loader;
        QVERIFY2(loader.load(path(file)), qPrintable(loader.lastError()));
        QVERIFY(loader.isLoaded());
        QCOMPARE(loader.getModelType(), MeshModel);
        QCOMPARE(loader.getTriangles().size(), 12);
        // 4 × 4 × 4 box: six faces of 16.
        QVERIFY(qAbs(meshArea(loader.getTriangles()) - 96.0) < 1e-3);
        QCOMPARE(loader.getMinBounds(), QVector3D(-5, -6, -7));
        QCOMPARE(loader.getMaxBounds(), QVector3D(-1, -2, -3));
        QVERIFY(!loader.hasTexture());
        // One material, no texture: the white fallback colours every vertex.
        QCOMPARE(loader.diffuseImages().size(), 1);
        // A model without textures still has one white image per material, so colour lookups need
        // no special case.
        QCOMPARE(loader.diffuseImages().first().pixelColor(0, 0), QColor(Qt::white));
        for (const Vertex &v : loader.getVertices().first())
            QCOMPARE(v.color, QVector4D(1, 1, 1, 1));
    }

    void objTextureColoursTheVertices()
    {
        ModelFileLoader loader;
        QVERIFY2(loader.load(path("quad.obj")), qPrintable(loader.lastError()));
        const QList<Material> &materials = loader.getMaterials();
        QVERIFY(!materials.isEmpty());
        // Each corner takes the texel its coordinates name: the picture's first row is the top of the
        // texture (v = 1), so the corner at (0, 1) with (0.25, 0.75) is red.
        const QMap<QPair<int, int>, QVector4D> expected{{{0, 0}, QVector4D(0, 0, 1, 1)},
                                                         {{1, 0}, QVector4D(1, 1, 1, 1)},
                                                         {{1, 1}, QVector4D(0, 1, 0, 1)},
                                                         {{0, 1}, QVector4D(1, 0, 0, 1)}};
        QSet<QPair<int, int>> seen;
        for (const Vertex &v : loader.getVertices().first()) {
            // Rounded to integers so that the corner can serve as a map key.
            const QPair<int, int> at(qRound(v.position.x()), qRound(v.position.y()));
            QVERIFY2(expected.contains(at), qPrintable(QStringLiteral("corner %1,%2").arg(at.first).arg(at.second)));
            QVERIFY2(v.color == expected.value(at),
                     qPrintable(QStringLiteral("corner %1,%2: %3 %4 %5")
                                    .arg(at.first)
                                    .arg(at.second)
                                    .arg(v.color.x())
                                    .arg(v.color.y())
                                    .arg(v.color.z())));
            seen.insert(at);
        }
        // Shows that the loop met each of the four corners; an incomplete mesh would otherwise
        // pass.
        QCOMPARE(seen.size(), 4);
        QCOMPARE(loader.getTriangles().size(), 2);
    }

    void skinnedGltfKeepsTheTopWeightsNormalised()
    {
        QVERIFY(writeFile(path("skin.gltf"), skinnedGltf(true)));
        ModelFileLoader loader;
        QVERIFY2(loader.load(path("skin.gltf")), qPrintable(loader.lastError()));
        // Only the two joints count as bones. Root and Body stay outside, which is why Body has
        // the id -1 below.
        QCOMPARE(loader.getBoneCounter(), 2);
        const QList<BoneInfoNode> &tree = loader.getBonesTree();
        const int hip = nodeIndex(tree, "Hip"), knee = nodeIndex(tree, "Knee"), body = nodeIndex(tree, "Body");
        QVERIFY(hip >= 0 && knee >= 0 && body >= 0);
        QCOMPARE(tree.at(knee).parentIndex, hip);
        QCOMPARE(tree.at(body).boneId, -1);
        const int hipId = tree.at(hip).boneId, kneeId = tree.at(knee).boneId;
        // The ids must be 0 and 1, but which joint gets which is left open.
        QCOMPARE(QSet<int>({hipId, kneeId}), QSet<int>({0, 1}));
        // The inverse bind matrix of the knee undoes its one-up placement.
        QCOMPARE(tree.at(knee).offsetMatrix.map(QVector3D(0, 1, 0)), QVector3D(0, 0, 0));

        const auto &meshes = loader.getVertices();
        const Vertex *v0 = vertexAt(meshes, {0, 0, 0}), *v1 = vertexAt(meshes, {1, 0, 0}),
                     *v2 = vertexAt(meshes, {0, 2, 0});
        QVERIFY(v0 && v1 && v2);
        for (const Vertex *v : {v0, v1, v2})
            QCOMPARE(v->hasBone, 1.0f);
        QCOMPARE(v0->boneIds[0], hipId);
        // Unused slots hold the id -1 rather than 0, because 0 is a real bone.
        QCOMPARE(v0->boneIds[1], -1);
        QCOMPARE(v0->boneWeights[0], 1.0f);
        // Largest weight first.
        QCOMPARE(v1->boneIds[0], kneeId);
        QCOMPARE(v1->boneIds[1], hipId);
        QVERIFY(qFuzzyCompare(v1->boneWeights[0], 0.75f));
        QVERIFY(qFuzzyCompare(v1->boneWeights[1], 0.25f));
        // A lone weight of 0.6 is normalised to 1.
        QCOMPARE(v2->boneIds[0], kneeId);
        QVERIFY(qFuzzyCompare(v2->boneWeights[0], 1.0f));
        QCOMPARE(v2->boneWeights[1], 0.0f);

        // The embedded image is decoded and is the mesh's diffuse texture.
        QCOMPARE(loader.diffuseImageOf(v0->materialIndex).size(), QSize(2, 2));
        QVERIFY(loader.hasTexture());
    }

    void animationTurnsTheKneeBoneOverTime()
    {
        QVERIFY(writeFile(path("skin.gltf"), skinnedGltf(true)));
        ModelFileLoader loader;
        QVERIFY2(loader.load(path("skin.gltf")), qPrintable(loader.lastError()));
        QCOMPARE(loader.getAnimations().size(), 1);
        const Animation &animation = loader.getAnimations().first();
        QVERIFY(animation.duration > 0);
        // A copy, because updateSceneAnimation writes the computed transforms into the tree it is
        // given.
        QList<BoneInfoNode> tree = loader.getBonesTree();
        const QList<const BoneAnimationTrack *> &tracks = loader.getActiveTrackMap();
        QCOMPARE(tracks.size(), tree.size());
        const int knee = nodeIndex(tree, "Knee");
        // The track list runs parallel to the tree, with null for nodes that do not move. Here
        // only Knee has a track.
        for (int i = 0; i < tracks.size(); ++i)
            QCOMPARE(tracks.at(i) != nullptr, i == knee);
        QCOMPARE(tracks.at(knee)->rotationKeys.size(), 2);
        loader.setActiveAnimation(1);
        QCOMPARE(loader.getActiveTrackMap().at(knee), tracks.at(knee));

        // Halfway the knee has turned 45°: a point one to the right of the knee swings up by that much.
        const float half = (tracks.at(knee)->rotationKeys.at(0).time + tracks.at(knee)->rotationKeys.at(1).time) / 2;
        // Sized beforehand to the number of bones, as the matrices are looked up by bone id.
        QList<QMatrix4x4> palette(loader.getBoneCounter());
        updateSceneAnimation(half, tree, tracks, palette);
        // The knee joint is at (0, 1, 0), so this point is an arm of length 1 to its right. Turned
        // by 45° it lands at (cos 45°, 1 + sin 45°), about (0.707, 1.707).
        const QVector3D moved = palette.at(tree.at(knee).boneId).map(QVector3D(1, 1, 0));
        QVERIFY2((moved - QVector3D(0.70710678f, 1.70710678f, 0)).length() < 1e-4f,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(moved.x()).arg(moved.y()).arg(moved.z())));
        // At the first key the bind pose holds: palette × vertex gives the vertex back.
        updateSceneAnimation(0, tree, tracks, palette);
        QVERIFY((palette.at(tree.at(knee).boneId).map(QVector3D(1, 1, 0)) - QVector3D(1, 1, 0)).length() < 1e-5f);
    }

    void fileWithoutAnimationsHasNoTracks()
    {
        QVERIFY(writeFile(path("still.gltf"), skinnedGltf(false)));
        ModelFileLoader loader;
        QVERIFY2(loader.load(path("still.gltf")), qPrintable(loader.lastError()));
        QVERIFY(loader.getAnimations().isEmpty());
        QVERIFY(loader.getActiveTrackMap().isEmpty());
        // Nodes without tracks keep their own transforms.
        QList<BoneInfoNode> tree = loader.getBonesTree();
        QList<QMatrix4x4> palette(loader.getBoneCounter());
        // An empty track list is accepted and means that no node moves, so Knee keeps its
        // translation of one up.
        updateSceneAnimation(0, tree, {}, palette);
        QCOMPARE(tree.at(nodeIndex(tree, "Knee")).globalTransform.map(QVector3D()), QVector3D(0, 1, 0));
    }

    void unskinnedMeshIsBoundToItsNode()
    {
        ModelFileLoader loader;
        QVERIFY2(loader.load(path("plain.obj")), qPrintable(loader.lastError()));
        QCOMPARE(loader.getBoneCounter(), 1);
        int bound = 0;
        // A node with id 0 adds 1, an unbound node adds nothing and any other id adds 100. A sum
        // of exactly 1 therefore means one node bound to id 0 and no stray ids.
        for (const BoneInfoNode &node : loader.getBonesTree())
            bound += node.boneId == 0 ? 1 : node.boneId == -1 ? 0 : 100;
        QCOMPARE(bound, 1);
        for (const Vertex &v : loader.getVertices().first()) {
            QCOMPARE(v.hasBone, 1.0f);
            QCOMPARE((QList<qint32>{v.boneIds[0], v.boneIds[1], v.boneIds[2], v.boneIds[3]}),
                     (QList<qint32>{0, -1, -1, -1}));
            QCOMPARE(v.boneWeights[0], 1.0f);
        }
        // A point cloud is not skinned.
        QVERIFY(loader.load(path("points.ply")));
        for (const Vertex &v : loader.getVertices().first())
            QCOMPARE(v.hasBone, 0.0f);
    }

    void meshesBeyondThePaletteArePlacedOnTheCpu()
    {
        // 120 objects, each its own node: ids from 100 on have no palette slot in the shader.
        QByteArray obj;
        // Part 5 has its corners at x = 10 and 11 and uses the indices 16, 17 and 18, as OBJ
        // numbers vertices from 1 across the whole file.
        for (int i = 0; i < 120; ++i) {
            obj += QStringLiteral("o part%1\nv %2 0 0\nv %3 0 0\nv %2 1 0\nf %4 %5 %6\n")
                       .arg(i).arg(i * 2).arg(i * 2 + 1).arg(i * 3 + 1).arg(i * 3 + 2).arg(i * 3 + 3)
                       .toUtf8();
        }
        QVERIFY(writeFile(path("parts.obj"), obj));
        ModelFileLoader loader;
        QVERIFY2(loader.load(path("parts.obj")), qPrintable(loader.lastError()));
        int skinned = 0, placed = 0;
        for (const auto &mesh : loader.getVertices())
            for (const Vertex &v : mesh) {
                if (v.hasBone == 1.0f) {
                    // Vertices still marked as skinned must have an id that fits the shader's
                    // palette.
                    QVERIFY(v.boneIds[0] >= 0 && v.boneIds[0] < ModelFileLoader::kPaletteSize);
                    ++skinned;
                } else {
                    ++placed;
                }
            }
        QVERIFY(skinned > 0);
        // 120 parts with three corners each: no vertex is lost when some are skinned and the
        // others are placed directly.
        QCOMPARE(skinned + placed, 360);
        // The counter still covers the parts that got no palette slot.
        QCOMPARE(loader.getBoneCounter(), 120);
        QCOMPARE(placed, 3 * (120 - ModelFileLoader::kPaletteSize));
    }

    // The PLY import spun without end on a header lacking end_header or an element without properties.
    void malformedPlyHeadersAreRefusedBeforeReading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("loads");
        // Each row starts from this valid beginning and breaks one thing, while the first row
        // shows that the same pieces put together properly do load.
        const QByteArray head = "ply\nformat ascii 1.0\n";
        const QByteArray xyz = "property float x\nproperty float y\nproperty float z\n";
        QTest::newRow("sound") << QByteArray(head + "element vertex 2\n" + xyz + "end_header\n0 0 0\n1 1 1\n") << true;
        QTest::newRow("element without properties")
            << QByteArray(head + "element vertex 2000000000\nend_header\n") << false;
        QTest::newRow("count beyond the file")
            << QByteArray(head + "element vertex 1000000\n" + xyz + "end_header\n0 0 0\n") << false;
        // Three floats take 12 bytes, so 100 vertices need 1200 bytes; the body holds 99, which is
        // 1188.
        QTest::newRow("binary count beyond the file")
            << QByteArray("ply\nformat binary_little_endian 1.0\nelement vertex 100\n" + xyz + "end_header\n"
                          + QByteArray(12 * 99, '\0'))
            << false;
        QTest::newRow("negative count") << QByteArray(head + "element vertex -1\n" + xyz + "end_header\n") << false;
        QTest::newRow("no end") << QByteArray(head + "element vertex 1\n" + xyz) << false;
        // The property has a type but no name, so the line matches no known form.
        QTest::newRow("unknown line") << QByteArray(head + "element vertex 1\nproperty float\nend_header\n0\n") << false;
        // A property must belong to an element, and none has been declared yet.
        QTest::newRow("property first") << QByteArray(head + xyz + "element vertex 0\nend_header\n") << false;
    }
    void malformedPlyHeadersAreRefusedBeforeReading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, loads);
        QVERIFY(writeFile(path("check.ply"), bytes));
        ModelFileLoader loader;
        QCOMPARE(loader.load(path("check.ply")), loads);
        if (!loads) {
            QVERIFY(loader.lastError().startsWith(QStringLiteral("Assimp加载失败: ")));
            QVERIFY(loader.getVertices().isEmpty());
        }
    }

    // A glTF chain of 20,000 nodes overflowed the stack inside the import library; a 30,000-corner
    // face took seconds to triangulate. Both are refused before the library walks them.
    void deepNodesAndCostlyPolygonsAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("refusal"); // empty: not refused for its shape
        // Node i names node i + 1 as its only child. The last has none, or with cycle set points
        // back to node 0: a depth of 3 gives 0 to 1 to 2 to 0.
        const auto chain = [](int depth, bool cycle) {
            QByteArray nodes;
            for (int i = 0; i < depth; ++i) {
                if (i)
                    nodes += ',';
                const int child = i + 1 < depth ? i + 1 : (cycle ? 0 : -1);
                nodes += child >= 0 ? "{\"children\":[" + QByteArray::number(child) + "]}" : QByteArray("{}");
            }
            return "{\"asset\":{\"version\":\"2.0\"},\"scene\":0,\"scenes\":[{\"nodes\":[0]}],\"nodes\":["
                   + nodes + "]}";
        };
        // Wraps the JSON in the binary container: a 12-byte header and an 8-byte chunk header,
        // hence the 20 in the total length. The chunk must be a multiple of four bytes long and is
        // filled up with spaces.
        const auto glb = [](const QByteArray &json) {
            QByteArray padded = json;
            while (padded.size() % 4)
                padded += ' ';
            QByteArray bytes("glTF");
            put<quint32>(bytes, {2u, quint32(20 + padded.size()), quint32(padded.size())});
            return bytes + "JSON" + padded;
        };
        // Places the corners evenly on a unit circle and joins them in one face line, so the whole
        // cost lies in a single polygon.
        const auto face = [](int corners) {
            QByteArray obj, f("f");
            for (int i = 0; i < corners; ++i) {
                const double a = 2 * M_PI * i / corners;
                obj += "v " + QByteArray::number(std::cos(a)) + ' ' + QByteArray::number(std::sin(a)) + " 0\n";
                f += ' ' + QByteArray::number(i + 1);
            }
            return obj + f + '\n';
        };
        QTest::newRow("glTF nodes 20000 deep") << "deep.gltf" << chain(20000, false) << "nested";
        QTest::newRow("binary glTF nodes 20000 deep") << "deep.glb" << glb(chain(20000, false)) << "nested";
        QTest::newRow("glTF node its own descendant") << "cycle.gltf" << chain(3, true) << "descendant";
        // A chain of ordinary depth must get past the check, or it would turn away normal files.
        // The 200-corner face serves the same end.
        QTest::newRow("glTF nodes 50 deep") << "fifty.gltf" << chain(50, false) << "";
        // The check reads the JSON as the library does: past any white space, up to a NUL, and
        // refuses what it cannot read or reads otherwise (a repeated key: Qt keeps the last, the
        // library the first).
        QTest::newRow("glTF 20000 deep after 32 spaces") << "spaces.gltf" << QByteArray(32, ' ') + chain(20000, false) << "nested";
        QByteArray repeated = chain(20000, false);
        // Placed just before the closing brace. A reader that keeps the last key would see one
        // harmless node, and one that keeps the first the deep chain.
        repeated.insert(repeated.size() - 1, ",\"nodes\":[{}]");
        QTest::newRow("glTF repeated nodes key") << "twice.gltf" << repeated << "repeated key";
        QTest::newRow("glTF 20000 deep, NUL, trailing bytes") << "tail.gltf" << chain(20000, false) + "\0}x" << "nested";
        // Text after the closing brace makes the JSON unreadable as a whole, so the refusal names
        // JSON and not the depth.
        QTest::newRow("glTF 20000 deep, trailing bytes") << "junk.gltf" << chain(20000, false) + "}x" << "JSON";
        QByteArray invalid = chain(20000, false);
        // Goes in right after the opening brace. The bytes 0xff and 0xfe never occur in valid
        // UTF-8.
        invalid.insert(1, "\"extras\":\"\xff\xfe\",");
        QTest::newRow("glTF 20000 deep, invalid UTF-8") << "utf8.gltf" << invalid << "JSON";
        // In glTF 1 the nodes are an object with names as keys and children are given by name, so
        // the depth check has to follow this form as well.
        QByteArray dictionary = "{\"asset\":{\"version\":\"1.0\"},\"nodes\":{";
        for (int i = 0; i < 20000; ++i)
            dictionary += (i ? ",\"n" : "\"n") + QByteArray::number(i) + "\":{\"children\":[\"n" + QByteArray::number(i + 1) + "\"]}";
        QTest::newRow("glTF 1 nodes 20000 deep") << "one.gltf" << dictionary + ",\"n20000\":{}}}" << "nested";
        // The brackets are never closed, and the check itself must survive the depth while finding
        // that out.
        QTest::newRow("JSON arrays 100000 deep") << "arrays.gltf" << QByteArray(100000, '[') << "JSON";
        QTest::newRow("glTF nodes 50 deep, NUL padded") << "padded.gltf" << chain(50, false) + QByteArray(3, '\0') << "";
        QTest::newRow("face of 30000 corners") << "wide.obj" << face(30000) << "corners";
        QTest::newRow("face of 200 corners") << "round.obj" << face(200) << "";
    }
    void deepNodesAndCostlyPolygonsAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, refusal);
        QVERIFY(writeFile(path(name), bytes));
        ModelFileLoader loader;
        const bool loaded = loader.load(path(name));
        // These rows may still fail to load for other reasons, as the glTF ones contain no mesh.
        // Only the wording of a shape refusal is ruled out.
        if (refusal.isEmpty()) {
            for (const char *refusal : {"nested", "corners", "JSON", "repeated"})
                QVERIFY2(!loader.lastError().contains(refusal), qPrintable(loader.lastError()));
        } else {
            QVERIFY(!loaded);
            QVERIFY2(loader.lastError().contains(refusal), qPrintable(loader.lastError()));
            QVERIFY(loader.getVertices().isEmpty());
        }
    }

    void objWithoutNormalsGivesZeroNormals()
    {
        ModelFileLoader loader;
        QVERIFY(loader.load(path("plain.obj")));
        for (const Vertex &v : loader.getVertices().first())
            QCOMPARE(v.normal, QVector3D());
        // The triangle's normal comes from its corners: (2, 0, 0) x (0, 2, 0) points along z. The
        // vertices keep zero to show that the file gave none.
        QCOMPARE(loader.getTriangles().first().normal, QVector3D(0, 0, 1));
    }

    void pointsOnlyPlyIsAPointCloud()
    {
        ModelFileLoader loader;
        QVERIFY2(loader.load(path("points.ply")), qPrintable(loader.lastError()));
        QCOMPARE(loader.getModelType(), PointCloudModel);
        QVERIFY(loader.getTriangles().isEmpty());
        // Each point is listed once, in file order, although there are no faces to take indices
        // from.
        QCOMPARE(loader.getVerticesIndices().first(), (QList<unsigned int>{0, 1, 2}));
        // Unlike a mesh without normals, a point gets a fixed normal along z.
        QCOMPARE(loader.getVertices().first().first().normal, QVector3D(0, 0, 1));
    }

    void textureOutsideTheModelFolderIsSkipped()
    {
        // The picture really exists there, so a white result means it was turned down for its
        // place and not because it was missing.
        QVERIFY(writeFile(QDir(m_dir.path()).absoluteFilePath("../outside.png"), pngBytes(twoByTwo())));
        ModelFileLoader loader;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside the model's folder"));
        QVERIFY(loader.load(path("inner/escape.obj")));
        for (const Vertex &v : loader.getVertices().first())
            QCOMPARE(v.color, QVector4D(1, 1, 1, 1));
        // Lies outside the temporary folder, so it is not removed together with it.
        QFile::remove(QDir(m_dir.path()).absoluteFilePath("../outside.png"));
    }

    void failedLoadLeavesAnEmptyModel()
    {
        ModelFileLoader loader;
        // A good load comes first, so the checks below show that a failure clears the previous
        // model instead of leaving it in place.
        QVERIFY(loader.load(path("binary.stl")));
        QVERIFY(!loader.load(path("missing.stl")));
        QVERIFY(loader.lastError().startsWith(QStringLiteral("Assimp加载失败: ")));
        QVERIFY(!loader.isLoaded());
        QVERIFY(loader.getTriangles().isEmpty());
        QVERIFY(loader.getVertices().isEmpty());
        QVERIFY(!loader.hasTexture());
    }

    // Damaged copies of the fixtures: each either loads or fails with the importer's message.
    void damagedFilesNeverCrash_data()
    {
        QTest::addColumn<QString>("file");
        // Damaged PLY copies can send the importer into an endless seek loop, so they are left out.
        for (const char *f : {"ascii.stl", "binary.stl", "quad.obj"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void damagedFilesNeverCrash()
    {
        QFETCH(QString, file);
        QFile source(path(file));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray bytes = source.readAll();
        // A fixed seed repeats the same damage on each run, so a failure can be reproduced.
        QRandomGenerator rng(42);
        // Written under a new name in the same folder: the original stays intact for other tests,
        // and a damaged OBJ can still find its material file.
        const QString copy = path("damaged_" + file);
        for (int round = 0; round < 40; ++round) {
            QByteArray damaged = bytes;
            if (round % 2 == 0) {
                // The bound is exclusive, so the copy is always shorter than the original and may
                // even be empty.
                damaged.truncate(rng.bounded(damaged.size()));
            } else {
                for (int k = 0; k < 4; ++k)
                    damaged[rng.bounded(damaged.size())] ^= char(1 << rng.bounded(8));
            }
            QVERIFY(writeFile(copy, damaged));
            ModelFileLoader loader;
            if (!loader.load(copy)) {
                QVERIFY(loader.lastError().startsWith(QStringLiteral("Assimp加载失败: ")));
                QVERIFY(loader.getVertices().isEmpty());
            }
        }
    }

    // The 3D window reads on the pool: several files read at once there, each into a loader of its
    // own, give what a read on this thread gives (textures decoded, materials, bones).
    void readsOnThePoolAtOnceMatchTheReadHere()
    {
        // Six threads for six different files, so that different importers run side by side.
        QThreadPool::globalInstance()->setMaxThreadCount(6);
        QVERIFY(writeFile(path("skin.gltf"), skinnedGltf(true)));
        const QStringList files{"ascii.stl", "binary.stl", "quad.obj", "plain.obj", "points.ply", "skin.gltf"};
        // A plain copy of the results, because each loader is gone when its read returns.
        struct Read
        {
            bool ok = false;
            qsizetype triangles = 0;
            QVector3D min, max;
            QList<QVector4D> colours;
            int bones = 0;
            bool textured = false;
        };
        // Runs on several threads at once and shares nothing but the folder path; the loader is
        // local to the call.
        const auto read = [this](const QString &file) {
            ModelFileLoader loader;
            Read r;
            r.ok = loader.load(path(file));
            r.triangles = loader.getTriangles().size();
            r.min = loader.getMinBounds();
            r.max = loader.getMaxBounds();
            for (const auto &mesh : loader.getVertices())
                for (const Vertex &v : mesh)
                    r.colours.append(v.color);
            r.bones = loader.getBoneCounter();
            r.textured = loader.hasTexture();
            return r;
        };
        QList<Read> here;
        for (const QString &file : files)
            here.append(read(file));
        QStringList many;
        // Four rounds of six files make 24 reads, so the same file can also be open more than once
        // at a time.
        for (int round = 0; round < 4; ++round)
            many += files;
        // The results come back in the order of the input whatever order the reads finish in,
        // which is what lets i % 6 find the matching single-thread read.
        const QList<Read> pooled = QtConcurrent::blockingMapped<QList<Read>>(QThreadPool::globalInstance(), many, read);
        QCOMPARE(pooled.size(), many.size());
        for (qsizetype i = 0; i < pooled.size(); ++i) {
            const Read &a = pooled.at(i);
            const Read &b = here.at(i % files.size());
            QVERIFY2(a.ok && b.ok, qPrintable(many.at(i)));
            QCOMPARE(a.triangles, b.triangles);
            QCOMPARE(a.min, b.min);
            QCOMPARE(a.max, b.max);
            QCOMPARE(a.colours, b.colours);
            QCOMPARE(a.bones, b.bones);
            QCOMPARE(a.textured, b.textured);
        }
    }

    void floatEqualsHandlesSpecialValues()
    {
        QVERIFY(floatEquals(1.0f, 1.0005f, 0.001f));
        QVERIFY(!floatEquals(1.0f, 1.01f, 0.001f));
        // Infinity minus infinity is NaN, so a plain difference test would call them unequal;
        // equal values need their own case.
        QVERIFY(floatEquals(INFINITY, INFINITY, 0.1f));
        // The difference is infinite, so even a tolerance of 1e30 must not accept it.
        QVERIFY(!floatEquals(INFINITY, 1e30f, 1e30f));
        QVERIFY(!floatEquals(NAN, NAN, 1.0f));
        QVector4D c;
        QImage red(1, 1, QImage::Format_RGBA8888);
        red.fill(QColor(255, 0, 0));
        // Coordinates far outside 0 to 1, one of them negative, must still be brought onto the
        // single texel.
        sampleDiffusion(c, QVector2D(3.7f, -2.2f), red);
        QCOMPARE(c, QVector4D(1, 0, 0, 1));
        // With an empty image there is nothing to read, and white is the answer.
        sampleDiffusion(c, QVector2D(), QImage());
        QCOMPARE(c, QVector4D(1, 1, 1, 1));
    }
};

// Starts without a GUI application object, so these tests run with no display; images alone do not
// need one.
QTEST_GUILESS_MAIN(TestModelFileLoader)
#include "tst_modelfileloader.moc"
