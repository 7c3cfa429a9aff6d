// The 3D view on a 10⁶-triangle binary STL (a latitude-longitude sphere), run under Xvfb:
//   open to first frame   against  the import library's ReadFile alone with the same flags
//   a colour-mode switch  against  one plain upload of the same 108-byte vertices
// plus the frame time of a still redraw and a 2000 × 2000 snapshot. Best of N for each.
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench_viewer3d [repeats, default 3] [stacks, default 500: 2 x stacks x 2 x stacks triangles]
#include "MeshFixtures.h"

#include "viewer/ModelDisplayer.h"
#include "viewer/ModelFileLoader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QTemporaryDir>
#include <QTimer>

#include <assimp/Importer.hpp>

#include <cstdio>
#include <cstdlib>

namespace {

// Writes a generated sphere as a binary STL file, then in each repeat loads and shows it in a new
// ModelDisplayer. A repeat times Assimp alone, the opening up to the first presented frame, still
// redraws, a grayscale switch, a raw buffer upload and a large snapshot. These steps share one
// view and their order matters: the upload borrows the view's OpenGL context and takes its size
// from the vertex count of the loaded model. The smallest time of each case is kept, and the
// ratios divide our best by the reference's best.
QByteArray binaryStl(const QList<Triangle> &triangles)
{
    // The layout is an 80-byte header, a 32-bit count and 50 bytes per triangle: 12 floats (48
    // bytes) and a 2-byte attribute. A million triangles make 50,000,084 bytes. Numbers are copied
    // in host byte order, which has to be little-endian to match the format.
    QByteArray bytes(80, ' ');
    const quint32 count = quint32(triangles.size());
    bytes.append(reinterpret_cast<const char *>(&count), 4);
    bytes.reserve(bytes.size() + qsizetype(count) * 50);
    for (const Triangle &t : triangles) {
        const float v[12] = {t.normal.x(), t.normal.y(), t.normal.z(), t.p0.x(), t.p0.y(), t.p0.z(),
                             t.p1.x(),     t.p1.y(),     t.p1.z(),     t.p2.x(), t.p2.y(), t.p2.z()};
        bytes.append(reinterpret_cast<const char *>(v), 48);
        bytes.append(2, '\0');
    }
    return bytes;
}

// Waits for the view's next presented frame.
void waitFrame(ModelDisplayer &view)
{
    // The signal is connected before the repaint is requested, so the frame cannot be missed. The
    // 120 s timer also ends the wait, so a view that presents nothing does not hang the program.
    QEventLoop loop;
    QObject::connect(&view, &QOpenGLWidget::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    view.update();
    loop.exec();
}

double seconds(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sphere.stl"));
    // Values below 10 are raised to 10. The second count is twice the first, so doubling the
    // argument makes the mesh about four times as large.
    const int stacks = argc > 2 ? std::max(10, std::atoi(argv[2])) : 500;
    const QList<Triangle> triangles = MeshFixtures::uvSphere(stacks, 2 * stacks, 10.0f);
    {
        // The enclosing block closes the file, so its buffered bytes are written out before the
        // first read.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(binaryStl(triangles)) < 0) {
            fprintf(stderr, "bench_viewer3d: cannot write the model\n");
            return 1;
        }
    }

    double bestRead = 1e30, bestOpen = 1e30, bestSwitch = 1e30, bestUpload = 1e30, bestFrame = 1e30,
           bestSnapshot = 1e30;
    qint64 vertexCount = 0;
    for (int r = 0; r < repeats; ++r) {
        {
            QElapsedTimer t;
            t.start();
            Assimp::Importer importer;
            const bool ok = importer.ReadFile(path.toUtf8().constData(), ModelFileLoader::kImportFlags) != nullptr;
            // Read while the importer still exists, so freeing the imported scene is not counted.
            bestRead = std::min(bestRead, seconds(t));
            if (!ok)
                return 1;
        }
        // Starts before the loader is made, so the time covers the file load, the view's set-up
        // and its first frame.
        QElapsedTimer t;
        t.start();
        auto loader = std::make_shared<ModelFileLoader>();
        if (!loader->load(path)) {
            fprintf(stderr, "bench_viewer3d: %s\n", qPrintable(loader->lastError()));
            return 1;
        }
        auto camera = std::make_shared<ViewCamera>();
        ModelDisplayer view(loader, camera);
        view.resize(1024, 768);
        view.show();
        waitFrame(view);
        bestOpen = std::min(bestOpen, seconds(t));
        // Reset in each repeat, so that the count describes one model and not the sum over
        // repeats.
        vertexCount = 0;
        for (const auto &mesh : loader->getVertices())
            vertexCount += mesh.size();

        for (int k = 0; k < 3; ++k) {
            QElapsedTimer f;
            f.start();
            waitFrame(view);
            bestFrame = std::min(bestFrame, seconds(f));
        }

        QElapsedTimer s;
        s.start();
        view.applyGlobalGrayscaleValues(GrayScale16Bit);
        // The switch ends only when a frame with it has been presented, so the redraw is part of
        // the time.
        waitFrame(view);
        bestSwitch = std::min(bestSwitch, seconds(s));
        // Undone and redrawn outside the clock, so this work does not fall into the upload or
        // snapshot times.
        view.cancelGrayscaleConvertion();
        waitFrame(view);

        // Reference: the same number of 108-byte vertices sent once, in the view's own context.
        view.makeCurrent();
        QOpenGLExtraFunctions *gl = QOpenGLContext::currentContext()->extraFunctions();
        // 3,000,000 vertices, for example, make a block of 324,000,000 bytes. It is filled before
        // the clock starts.
        const QByteArray bytes(qsizetype(vertexCount) * 108, '\1');
        GLuint buffer = 0;
        gl->glGenBuffers(1, &buffer);
        gl->glBindBuffer(GL_ARRAY_BUFFER, buffer);
        QElapsedTimer u;
        u.start();
        gl->glBufferData(GL_ARRAY_BUFFER, bytes.size(), bytes.constData(), GL_STATIC_DRAW);
        // glBufferData may return before the driver has finished; glFinish waits, so the time
        // covers the whole upload.
        gl->glFinish();
        bestUpload = std::min(bestUpload, seconds(u));
        gl->glDeleteBuffers(1, &buffer);
        view.doneCurrent();

        QElapsedTimer shot;
        shot.start();
        const bool saved = view.saveFramebufferToImage(dir.filePath(QStringLiteral("shot.png")), QStringLiteral("PNG"),
                                                       2000, 2000);
        bestSnapshot = std::min(bestSnapshot, seconds(shot));
        if (!saved) {
            fprintf(stderr, "bench_viewer3d: snapshot failed\n");
            return 1;
        }
    }
    printf("triangles %lld, vertices %lld, best of %d\n", qlonglong(triangles.size()), qlonglong(vertexCount),
           repeats);
    printf("%-28s %10s %10s %8s\n", "case", "ours s", "ref s", "ratio");
    // A ratio above 1 means slower than the reference: 1.2 s against 0.8 s prints 1.50.
    printf("%-28s %10.3f %10.3f %8.2f\n", "open to first frame", bestOpen, bestRead, bestOpen / bestRead);
    printf("%-28s %10.3f %10.3f %8.2f\n", "colour-mode switch", bestSwitch, bestUpload, bestSwitch / bestUpload);
    printf("%-28s %10.3f\n", "still frame", bestFrame);
    printf("%-28s %10.3f\n", "snapshot 2000 x 2000", bestSnapshot);
    return 0;
}
