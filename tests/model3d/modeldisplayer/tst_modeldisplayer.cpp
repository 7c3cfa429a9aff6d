/*
 * Draws small generated models in a real OpenGL window and judges the result by reading pixels
 * back. Each test gets its window from show, which loads a file, waits for exposure and forces a
 * first frame; without a usable context the whole set is skipped. When started on the offscreen
 * platform, main first restarts the program under a virtual X server, since these tests need a
 * display.
 */
#include "GlDriverPin.h"
#include "ModelFileFixtures.h"
#include "TestEnvironment.h"

#include "viewer/ModelDisplayer.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace ModelFileFixtures;

namespace {

// The tolerance of 0.03 is about 7 of 255 steps, enough for rounding in the frame buffer.
bool near(const QColor &c, float r, float g, float b, float eps = 0.03f)
{
    return qAbs(c.redF() - r) < eps && qAbs(c.greenF() - g) < eps && qAbs(c.blueF() - b) < eps;
}

} // namespace

class TestModelDisplayer : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Replaced by each call to show, so it describes the model shown last.
    std::shared_ptr<ModelFileLoader> m_loader;

    // Returns null when loading fails or the window is never exposed, so callers test the pointer
    // before use.
    std::unique_ptr<ModelDisplayer> show(const QString &file)
    {
        m_loader = std::make_shared<ModelFileLoader>();
        if (!m_loader->load(m_dir.filePath(file)))
            return nullptr;
        auto view = std::make_unique<ModelDisplayer>(m_loader, std::make_shared<ViewCamera>());
        view->resize(400, 300);
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get()))
            return nullptr;
        // The first grab makes the widget draw once, so that its GL set-up has run before a test
        // looks at it.
        view->grabFramebuffer();
        return view;
    }

private slots:
    void initTestCase()
    {
        TestEnvironment::prepare();
        QVERIFY(writeFile(m_dir.filePath("cube.stl"), binaryStl(boxTriangles({-10, -10, -10}, {10, 10, 10}))));
        QVERIFY(writeFile(m_dir.filePath("l.stl"), binaryStl(lShape())));
        auto probe = show("cube.stl");
        // A skip in initTestCase skips the remaining tests of the class as well.
        if (!probe || !probe->isReady())
            QSKIP("no OpenGL 4.1 core context on this display");
    }

    void crystalFrameIsDrawnInOrange()
    {
        auto view = show("cube.stl");
        QVERIFY(view && view->isReady());
        // The model is 20 units wide, so a frame of 80 stands clear of it and its lines are not
        // hidden by faces.
        view->setObbSize(80, 80, 80); // frame well outside the model
        const QImage shot = view->grabFramebuffer();
        int orange = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                orange += near(shot.pixelColor(x, y), 0.973f, 0.486f, 0.149f) ? 1 : 0;
        QVERIFY2(orange > 100, qPrintable(QString::number(orange)));
        view->setObbVisible(false);
        const QImage hidden = view->grabFramebuffer();
        int left = 0;
        for (int y = 0; y < hidden.height(); ++y)
            for (int x = 0; x < hidden.width(); ++x)
                left += near(hidden.pixelColor(x, y), 0.973f, 0.486f, 0.149f) ? 1 : 0;
        QCOMPARE(left, 0);
    }

    void radialGreyIsWhiteNearBlackFarAndCancels()
    {
        auto view = show("cube.stl");
        QVERIFY(view);
        // With the frame hidden, its orange lines cannot cross the sampled pixels.
        view->setObbVisible(false);
        view->rotateModel(30, 40, 0); // show three faces at different depths
        view->applyRadialGrayscaleValues(GrayScale16Bit);
        QImage shot = view->grabFramebuffer();
        // The pixel near the corner shows background: black while the grey conversion is on, and
        // the usual 0.8 grey again after it is cancelled.
        QCOMPARE(shot.pixelColor(2, 2), QColor(Qt::black));
        const QColor centre = shot.pixelColor(shot.width() / 2, shot.height() / 2);
        QVERIFY2(centre.redF() > 0.5f, qPrintable(centre.name()));
        QCOMPARE(centre.red(), centre.green());
        view->cancelGrayscaleConvertion();
        shot = view->grabFramebuffer();
        QVERIFY(near(shot.pixelColor(2, 2), 0.8f, 0.8f, 0.8f));
    }

    void snapshotIsUprightOnBlackAtTheAskedSize()
    {
        auto view = show("l.stl");
        QVERIFY(view);
        const QMatrix4x4 before = std::make_shared<ViewCamera>()->getProjectionMatrix();
        const QString file = m_dir.filePath("shot.png");
        QVERIFY(view->saveFramebufferToImage(file, "PNG", 300, 300));
        const QImage image(file);
        QCOMPARE(image.size(), QSize(300, 300));
        // The L stands upright: the bar fills the top-left, the top-right stays background.
        QCOMPARE(image.pixelColor(5, 5).rgb() == QColor(Qt::black).rgb(), false);
        // The empty corner tells the orientation: flipped top to bottom it would be at (295, 295),
        // mirrored sideways at (5, 5).
        QCOMPARE(image.pixelColor(295, 5), QColor(Qt::black));
        QVERIFY(image.pixelColor(295, 295) != QColor(Qt::black));
        Q_UNUSED(before);
    }

    void snapshotRefusesImpossibleSizes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("negative") << -1 << 100;
        QTest::newRow("zero") << 0 << 100;
        // At four bytes per pixel this is 1.6e9 bytes, about 1526 MiB.
        QTest::newRow("beyond 512 MiB") << 20000 << 20000;
        // Only 4 MB in total, so the byte limit does not catch it; the width alone has to be
        // refused.
        QTest::newRow("beyond the renderbuffer") << 100000 << 10;
    }
    void snapshotRefusesImpossibleSizes()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        auto view = show("cube.stl");
        QVERIFY(view);
        const QString file = m_dir.filePath("refused.png");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("saveFramebufferToImage"));
        QVERIFY(!view->saveFramebufferToImage(file, "PNG", width, height));
        QVERIFY(!QFile::exists(file));
    }

    // Parts bound to nodes beyond the shader's 100 bone matrices used to collapse to the origin.
    void manyPartsDrawLikeOneMesh()
    {
        // Builds 120 unit squares, 12 across and 10 up, either as one object each or as a single
        // object. The geometry is the same, so only the number of nodes differs.
        auto grid = [](bool split) {
            QByteArray obj;
            int base = 1;
            for (int i = 0; i < 120; ++i) {
                const int x = i % 12, y = i / 12;
                if (split || i == 0)
                    obj += QStringLiteral("o part%1\n").arg(i).toUtf8();
                obj += QStringLiteral("v %1 %2 0\nv %3 %2 0\nv %3 %4 0\nv %1 %4 0\nf %5 %6 %7\nf %5 %7 %8\n")
                           .arg(x).arg(y).arg(x + 1).arg(y + 1).arg(base).arg(base + 1).arg(base + 2).arg(base + 3)
                           .toUtf8();
                // OBJ indices start at 1 and run on through the whole file, also across objects,
                // so each square begins four further on.
                base += 4;
            }
            return obj;
        };
        QVERIFY(writeFile(m_dir.filePath("parts.obj"), grid(true)));
        QVERIFY(writeFile(m_dir.filePath("whole.obj"), grid(false)));
        auto parts = show("parts.obj");
        QVERIFY(parts);
        // Makes sure the case is really met: with fewer nodes the picture would prove nothing
        // about ids past the palette.
        QVERIFY(m_loader->getBoneCounter() > 100);
        parts->setObbVisible(false);
        const QImage split = parts->grabFramebuffer();
        parts.reset();
        auto whole = show("whole.obj");
        QVERIFY(whole);
        whole->setObbVisible(false);
        const QImage one = whole->grabFramebuffer();
        QCOMPARE(split.size(), one.size());
        int differ = 0, background = 0;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x) {
                differ += split.pixel(x, y) != one.pixel(x, y) ? 1 : 0;
                background += near(one.pixelColor(x, y), 0.8f, 0.8f, 0.8f) ? 1 : 0;
            }
        // Two blank pictures would also match, so at least a twentieth of the window must be
        // covered.
        QVERIFY2(background < one.width() * one.height() * 0.95, "the grid is on screen");
        // A few edge pixels may differ between the two drawings.
        QVERIFY2(differ < 50, qPrintable(QString::number(differ)));
    }

    // Sizes used to creep a little on every read.
    void readingTheSizeChangesNothing()
    {
        auto view = show("cube.stl");
        QVERIFY(view);
        // Exact comparison on repeated reads, so that even a tiny growth per call shows up.
        for (int i = 0; i < 12; ++i)
            QCOMPARE(view->getModelSize(1, 1, 1), QVector3D(20, 20, 20));
        QCOMPARE(view->getModelSize(2, 1, 0.5f), QVector3D(40, 20, 10));
        // One bad side refuses the whole size: the two fives are not taken over either, and the
        // box keeps its size of 20.
        view->setObbSize(-1, 5, 5);
        QCOMPARE(view->getObbSize(), QVector3D(20, 20, 20));
        view->setObbSize(0, 0, 0);
        QCOMPARE(view->getObbSize(), QVector3D(20, 20, 20));
    }
};

// GL needs a display: without one, run again under a virtual X server with software GL.
int main(int argc, char **argv)
{
    // The marker variable stops an endless chain of restarts: the child process sees it set and
    // goes straight to the tests.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && qEnvironmentVariableIsEmpty("VARNEX_UNDER_XVFB")
        && access("/usr/bin/xvfb-run", X_OK) == 0) {
        setenv("VARNEX_UNDER_XVFB", "1", 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        std::vector<char *> args{const_cast<char *>("xvfb-run"), const_cast<char *>("-a"), const_cast<char *>("-s"),
                                 const_cast<char *>("-screen 0 1920x1080x24")};
        // The program's own path and arguments follow the options, so xvfb-run starts this same
        // test again. The list must end in a null pointer for execv.
        for (int i = 0; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        // On success execv does not return; the lines below run in the restarted process, or here
        // if it fails.
        execv("/usr/bin/xvfb-run", args.data());
    }
    pinGlDriver();
    QApplication app(argc, argv);
    TestModelDisplayer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_modeldisplayer.moc"
