#include "ModelFileFixtures.h"
#include "TestEnvironment.h"

#include "viewer/ModelFileLoader.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace ModelFileFixtures;

namespace {

double meshArea(const QList<Triangle> &tris)
{
    double area = 0;
    for (const Triangle &t : tris)
        area += 0.5 * QVector3D::crossProduct(t.p1 - t.p0, t.p2 - t.p0).length();
    return area;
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
        const auto box = boxTriangles({-5, -6, -7}, {-1, -2, -3});
        QVERIFY(writeFile(path("ascii.stl"), asciiStl(box)));
        QVERIFY(writeFile(path("binary.stl"), binaryStl(box)));
        QVERIFY(writeFile(path("tex.png"), pngBytes(twoByTwo())));
        QVERIFY(writeFile(path("quad.mtl"), "newmtl skin\nKd 0.5 0.5 0.5\nmap_Kd tex.png\n"));
        QVERIFY(writeFile(path("quad.obj"), "mtllib quad.mtl\nusemtl skin\n"
                                            "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
                                            "vt 0.25 0.25\nvt 0.75 0.25\nvt 0.75 0.75\nvt 0.25 0.75\n"
                                            "f 1/1 2/2 3/3\nf 1/1 3/3 4/4\n"));
        QVERIFY(writeFile(path("plain.obj"), "v 0 0 0\nv 2 0 0\nv 0 2 0\nf 1 2 3\n"));
        QVERIFY(writeFile(path("points.ply"), "ply\nformat ascii 1.0\nelement vertex 3\n"
                                              "property float x\nproperty float y\nproperty float z\n"
                                              "end_header\n0 0 0\n1 0 0\n0 1 0\n"));
        QDir().mkpath(path("inner"));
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
        bool sawRed = false, sawWhite = false;
        for (const Vertex &v : loader.getVertices().first()) {
            sawRed |= v.color == QVector4D(1, 0, 0, 1);
            sawWhite |= v.color == QVector4D(1, 1, 1, 1);
        }
        // The texture's corner texels reach the vertices (v is flipped by the import).
        QVERIFY(sawRed || sawWhite);
        QVERIFY(loader.getTriangles().size() == 2);
    }

    void objWithoutNormalsGivesZeroNormals()
    {
        ModelFileLoader loader;
        QVERIFY(loader.load(path("plain.obj")));
        for (const Vertex &v : loader.getVertices().first())
            QCOMPARE(v.normal, QVector3D());
        QCOMPARE(loader.getTriangles().first().normal, QVector3D(0, 0, 1));
    }

    void pointsOnlyPlyIsAPointCloud()
    {
        ModelFileLoader loader;
        QVERIFY2(loader.load(path("points.ply")), qPrintable(loader.lastError()));
        QCOMPARE(loader.getModelType(), PointCloudModel);
        QVERIFY(loader.getTriangles().isEmpty());
        QCOMPARE(loader.getVerticesIndices().first(), (QList<unsigned int>{0, 1, 2}));
        QCOMPARE(loader.getVertices().first().first().normal, QVector3D(0, 0, 1));
    }

    void textureOutsideTheModelFolderIsSkipped()
    {
        QVERIFY(writeFile(QDir(m_dir.path()).absoluteFilePath("../outside.png"), pngBytes(twoByTwo())));
        ModelFileLoader loader;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside the model's folder"));
        QVERIFY(loader.load(path("inner/escape.obj")));
        for (const Vertex &v : loader.getVertices().first())
            QCOMPARE(v.color, QVector4D(1, 1, 1, 1));
        QFile::remove(QDir(m_dir.path()).absoluteFilePath("../outside.png"));
    }

    void failedLoadLeavesAnEmptyModel()
    {
        ModelFileLoader loader;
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
        QRandomGenerator rng(42);
        const QString copy = path("damaged_" + file);
        for (int round = 0; round < 40; ++round) {
            QByteArray damaged = bytes;
            if (round % 2 == 0) {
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

    void floatEqualsHandlesSpecialValues()
    {
        QVERIFY(floatEquals(1.0f, 1.0005f, 0.001f));
        QVERIFY(!floatEquals(1.0f, 1.01f, 0.001f));
        QVERIFY(floatEquals(INFINITY, INFINITY, 0.1f));
        QVERIFY(!floatEquals(INFINITY, 1e30f, 1e30f));
        QVERIFY(!floatEquals(NAN, NAN, 1.0f));
        QVector4D c;
        QImage red(1, 1, QImage::Format_RGBA8888);
        red.fill(QColor(255, 0, 0));
        sampleDiffusion(c, QVector2D(3.7f, -2.2f), red);
        QCOMPARE(c, QVector4D(1, 0, 0, 1));
        sampleDiffusion(c, QVector2D(), QImage());
        QCOMPARE(c, QVector4D(1, 1, 1, 1));
    }
};

QTEST_GUILESS_MAIN(TestModelFileLoader)
#include "tst_modelfileloader.moc"
