/*
 * Drives the Domain window through its public calls and checks what it shows, records and signals.
 * One box file, written once into a shared temporary folder, serves the tests that need a model,
 * and each test builds its own window. Opening a file finishes after the call returns, so those
 * tests go through modelShown before they ask for sizes or views. buildExtractionParams doubles as
 * a probe: its record exposes the camera direction and the parameters an extraction would get.
 */
#include "ModelFileFixtures.h"
#include "ModelOpenWait.h"
#include "TestEnvironment.h"

#include "Voxtra.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

using namespace ModelFileFixtures;

class TestDomain : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        TestEnvironment::prepare();
        QThreadPool::globalInstance()->setMaxThreadCount(4); // reads and extractions on the pool
        // The three different sides let a swapped axis show up in the size check. Two triangles on
        // each of six faces give the 12 expected later.
        QVERIFY(writeFile(m_dir.filePath("cube.stl"), binaryStl(boxTriangles({0, 0, 0}, {10, 20, 30}))));
    }

    void fileLabelElidesLongNames_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("shown");
        const QString thirty = QString(26, 'a') + ".stl";
        QTest::newRow("30 whole") << 30 << thirty;
        const QString name31 = QString(27, 'b') + ".stl";
        // 27 letters and the extension make 31 characters, one over the limit. The label keeps the
        // first 15 and the last 12 around three dots, so the extension stays readable.
        QTest::newRow("31 elided") << 31 << name31.left(15) + "..." + name31.right(12);
    }
    void fileLabelElidesLongNames()
    {
        QFETCH(int, length);
        QFETCH(QString, shown);
        const QString name = length == 30 ? QString(26, 'a') + ".stl" : QString(27, 'b') + ".stl";
        Domain window;
        window.updateCurrentFileLabel("/some/folder/" + name);
        bool found = false;
        // The label is found by its text, so the test does not depend on its object name or its
        // place in the window.
        for (QLabel *label : window.findChildren<QLabel *>())
            found |= label->text() == QStringLiteral("当前文件: %1").arg(shown);
        QVERIFY(found);
        // The title carries the whole name even where the label shortens it; both drop the folder.
        QCOMPARE(window.windowTitle(), name + " - 3D Viewer");
    }

    void operationsBeforeAnOpenDoNothing()
    {
        Domain window;
        window.rotateXYZ(10, 20, 30);
        window.setCrystalSize(5, 5, 5);
        window.setFront();
        window.emboss();
        window.engrave(engraveParams());
        window.snapShot(m_dir.filePath("none.png"), 10, 10);
        window.stopExecutingAlgo();
        // Without a model both sizes are the zero vector, and the snapshot call above must leave
        // no file behind.
        QCOMPARE(window.getModelSize(2.0f), QVector3D());
        QCOMPARE(window.getCrystalSize(), QVector3D());
        QVERIFY(!QFile::exists(m_dir.filePath("none.png")));
    }

    void engraveRecordFollowsTheViewAndTheParameters_data()
    {
        QTest::addColumn<float>("threshold");
        QTest::addColumn<int>("expected");
        QTest::newRow("19.45") << 19.45f << 19;
        // The fraction is cut off, not rounded: 19.99 gives 19, and -0.5 gives 0.
        QTest::newRow("19.99") << 19.99f << 19;
        QTest::newRow("-0.5") << -0.5f << 0;
        // Converting NaN to an integer is undefined in C++, so it needs its own path to reach 0.
        QTest::newRow("nan") << float(NAN) << 0;
    }
    void engraveRecordFollowsTheViewAndTheParameters()
    {
        QFETCH(float, threshold);
        QFETCH(int, expected);
        Domain window;
        QVERIFY(modelShown(&window, [&] { window.open3DFile(m_dir.filePath("cube.stl")); }));
        QCOMPARE(window.getModelSize(1), QVector3D(10, 20, 30));
        engraveParams p;
        p.uniformScaleCoefficient = 2.5f;
        p.untexturedThickeningLayers = 3;
        p.densityThreshold = threshold;
        const extractionParams record = window.buildExtractionParams(p);
        QCOMPARE(int(record.densityThreshold), expected);
        QCOMPARE(record.uniformScaleCoefficient, 2.5f);
        QCOMPARE(record.untexturedThickeningLayers, 3);
        QCOMPARE(record.triangles.size(), 12);
        QCOMPARE(record.modelType, MeshModel);
        // A newly opened model is seen along +Z, with X to the right and Y up.
        QCOMPARE(record.viewDirection, QVector3D(0, 0, 1));
        QCOMPARE(record.rightAxis, QVector3D(1, 0, 0));
        QCOMPARE(record.upAxis, QVector3D(0, 1, 0));
    }

    // The read runs on the pool: the call returns without turning the event loop, and the window
    // closed before the read ends is never called back.
    void openRunsNoEventLoopAndOutlivesNoWindow()
    {
        // Held by pointer so that the window can be destroyed while its read may still be running.
        auto window = std::make_unique<Domain>();
        bool turned = false;
        // A zero timer fires on the next pass of the event loop, so a flag still false after the
        // call shows that opening did not run the loop itself.
        QTimer::singleShot(0, this, [&] { turned = true; });
        QVERIFY(window->open3DFile(m_dir.filePath("cube.stl")));
        QVERIFY(!turned);
        QVERIFY(!window->open3DFile(m_dir.filePath("cube.stl"))); // one read at a time
        QSignalSpy opened(window.get(), &Domain::modelOpened);
        window.reset();
        // Order matters: the pool has to finish first, then the loop turns until the timer has
        // fired. A result queued for the destroyed window would have had its chance to arrive
        // before the checks below.
        QThreadPool::globalInstance()->waitForDone();
        QTRY_VERIFY(turned);
        QCOMPARE(opened.size(), 0);
        // Destroying the window in the middle of a read must not leave an override cursor set for
        // the application.
        QVERIFY(!QApplication::overrideCursor());
    }

    void secondOpenGivesAFreshCamera()
    {
        Domain window;
        QVERIFY(modelShown(&window, [&] { window.open3DFile(m_dir.filePath("cube.stl")); }));
        window.setFront();
        // Shows that the view really moved; otherwise the check after the second open would pass
        // without any reset.
        QVERIFY(window.buildExtractionParams(engraveParams()).viewDirection != QVector3D(0, 0, 1));
        QVERIFY(modelShown(&window, [&] { window.open3DFile(m_dir.filePath("cube.stl")); }));
        QCOMPARE(window.buildExtractionParams(engraveParams()).viewDirection, QVector3D(0, 0, 1));
    }

    void exportedTurnsAndTransformsGoThroughTheTools()
    {
        Domain window;
        QVERIFY(modelShown(&window, [&] { window.open3DFile(m_dir.filePath("cube.stl")); }));
        window.setFront();
        window.setTop();
        // The top view is the starting direction, and it must be reached from the front view, not
        // only from a fresh camera.
        QCOMPARE(window.buildExtractionParams(engraveParams()).viewDirection, QVector3D(0, 0, 1));
        window.positiveXRotation();
        window.negativeXRotation();
        // The two turns cancel, but rotation in floats leaves small errors, hence a tolerance
        // instead of equality.
        QVERIFY((window.buildExtractionParams(engraveParams()).viewDirection - QVector3D(0, 0, 1)).length() < 1e-4f);

        window.rotateXYZ(30, 0, 0);
        window.uniformScale(2);
        // Calls made from code must also reach the tool panel, so its boxes show the same values
        // as if the user had typed them.
        QCOMPARE(window.findChild<QDoubleSpinBox *>("x_rotate_dsb")->value(), 30.0);
        QCOMPARE(window.findChild<QDoubleSpinBox *>("z_scale_dsb")->value(), 2.0);
        // The size read-out follows each scale change through the window.
        QCOMPARE(window.findChild<QLineEdit *>("x_size_le")->text(),
                 QString::number(window.getModelSize(2).x(), 'f', 3));
    }

    void confirmedSlicingSettingsStartAnExtraction()
    {
        Domain window;
        QVERIFY(modelShown(&window, [&] { window.open3DFile(m_dir.filePath("cube.stl")); }));
        QSignalSpy progress(&window, &Domain::sendAlgoProgress);
        // Invoked by name through the meta-object system, which follows the same path as the menu
        // action and works whatever the slot's access level.
        QMetaObject::invokeMethod(&window, "on_actionContoursExtraction_triggered");
        auto *normalZ = window.findChild<QLineEdit *>("sliceNormZ");
        // The slicing normal is prefilled from the untouched view, whose direction is +Z.
        QCOMPARE(normalZ->text(), QStringLiteral("1.00"));
        auto *box = window.findChild<QDialogButtonBox *>("settingConfirmed");
        box->button(QDialogButtonBox::Ok)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), 60000);
        // One progress signal proves the start, so the extraction is stopped before the window
        // goes away.
        window.stopExecutingAlgo();
    }

    void resultsArriveOnTheGuiThread()
    {
        Domain window;
        QVERIFY(modelShown(&window, [&] { window.open3DFile(m_dir.filePath("cube.stl")); }));
        // Null also means that no result has come yet, so the wait below ends with the first
        // delivery.
        QThread *seen = nullptr;
        connect(&window, &Domain::sendAllContours, this, [&](const Stacks &, float, const QList<float> &) {
            seen = QThread::currentThread();
        });
        engraveParams p;
        p.untexturedDensity = 0.5f;
        window.engrave(p);
        QTRY_VERIFY_WITH_TIMEOUT(seen != nullptr, 60000);
        QCOMPARE(seen, qApp->thread());
    }
};

QTEST_MAIN(TestDomain)
#include "tst_domain.moc"
