/*
 * Runs contour extraction through real ModelAlgoManager objects and checks what comes back over
 * two signals: progress as a text with a number, and the layers with their spacing. Most tests
 * build the parameters with request, start a run, block in waitForRuns and then read what was
 * recorded on the worker threads. Cancelling is tried in three ways: stopRuns for one manager, the
 * shared g_stop_signal flag for the runs in progress, and deleting the manager.
 */
#include "MeshFixtures.h"
#include "TestEnvironment.h"

#include "Voxtra.h"

#include <QApplication>
#include <QMutex>
#include <QtTest>

#include <cmath>

using namespace MeshFixtures;

namespace {

// Records a manager's signals as they are emitted (on the worker threads).
struct Recorder
{
    // Slots run on the emitting thread, so appends need the lock. The tests read the lists without
    // it, which is why they read only after waitForRuns has returned.
    QMutex mutex;
    QStringList progress;
    QList<Stacks> results;
    QList<float> strides;
    QList<QList<float>> spaces;

    // The slots capture this, so the recorder must outlive the runs. Being declared after its
    // manager it is destroyed first, and without waitForRuns a worker could still write into it.
    // stopAt is matched against the text without its number; empty means never stop.
    explicit Recorder(ModelAlgoManager &m, const QString &stopAt = QString())
    {
        // A direct connection makes the stop take effect inside the worker at the moment the stage
        // is announced. A queued slot would wait for the manager's thread to handle events, at no
        // fixed stage.
        QObject::connect(
            &m, &ModelAlgoManager::sendAlgoProgress, &m,
            [this, manager = &m, stopAt](const QString &text, int value) {
                {
                    QMutexLocker lock(&mutex);
                    progress << QStringLiteral("%1 %2").arg(text).arg(value);
                }
                // The inner block has already released the mutex. QMutex is not recursive, so a
                // signal emitted by stopRuns on this thread would otherwise block forever.
                if (!stopAt.isEmpty() && text == stopAt)
                    manager->stopRuns();
            },
            Qt::DirectConnection);
        QObject::connect(
            &m, &ModelAlgoManager::sendAllContours, &m,
            [this](const Stacks &s, float stride, const QList<float> &sp) {
                // The three lists grow together under one lock, so the same index in each belongs
                // to the same run.
                QMutexLocker lock(&mutex);
                results << s;
                strides << stride;
                spaces << sp;
            },
            Qt::DirectConnection);
    }
};

// Looking along z with x to the right and y up, projected contour points keep the model's own x
// and y, which lets the tests check them directly.
extractionParams request(const QList<Triangle> &triangles, bool textured = false)
{
    extractionParams p;
    p.triangles = triangles;
    p.textured = textured;
    p.viewDirection = QVector3D(0, 0, 1);
    p.rightAxis = QVector3D(1, 0, 0);
    p.upAxis = QVector3D(0, 1, 0);
    return p;
}

// Each triangle gets one flat grey from a cycle of seven: index 0 is black, 3 is 0.5, 6 is white
// and 7 is black again. The list is taken by value, so the caller's triangles keep their colours.
QList<Triangle> coloured(QList<Triangle> ts)
{
    for (qsizetype i = 0; i < ts.size(); ++i) {
        const float g = float(i % 7) / 6.0f;
        ts[i].c0 = ts[i].c1 = ts[i].c2 = QVector4D(g, g, g, 1);
    }
    return ts;
}

// Entries have the form the recorder builds, the text followed by a space and the number: the
// first is the text "开始提取: 1 / 4" with the value 5.
const QStringList kUntextured = {"开始提取: 1 / 4 5", "提取进度: 2 / 4 40", "提取进度: 3 / 4 80",
                                 "提取进度: 4 / 4 90"};

} // namespace

class TestModelAlgoManager : public QObject
{
    Q_OBJECT

private slots:
    void untexturedRunReportsStagesAndOneResult();
    void texturedRunReportsStagesAndOneResult();
    void texturedProgressEveryThousandTriangles();
    void stopAtEachStage_data();
    void stopAtEachStage();
    void runsThatCannotLayerStillAnswer_data();
    void runsThatCannotLayerStillAnswer();
    void stoppingOneManagerLeavesTheOther();
    void flagStopsEveryRunThenResets();
    void stopJustBeforeNewRequestIsNotLost();
    void destroyingManagerStopsAndWaits();
};

void TestModelAlgoManager::untexturedRunReportsStagesAndOneResult()
{
    ModelAlgoManager m;
    Recorder r(m);
    m.extractModelContours(request(unitCube()));
    m.waitForRuns();
    QCOMPARE(r.progress, kUntextured + QStringList{"完成 100"});
    QCOMPARE(r.results.size(), 1);
    const Stacks &layers = r.results[0];
    QVERIFY(layers.size() > 2);
    // Spacings lie between neighbouring layers, so there is one fewer than there are layers.
    QCOMPARE(r.spaces[0].size(), layers.size() - 1);
    double mean = 0;
    for (float s : r.spaces[0])
        mean += s;
    mean /= r.spaces[0].size();
    QVERIFY(std::abs(r.strides[0] - mean) < 1e-6); // a real layer spacing, not 0
    qsizetype total = 0;
    for (const auto &layer : layers) {
        QCOMPARE(layer.size(), 1);
        total += layer[0].size();
    }
    // The expected total is about 19432 points, and the allowed error is four times its square
    // root, about 558. Sampling may therefore vary from run to run without failing the test.
    QVERIFY(std::abs(total - 6 * 3238.67) < 4 * std::sqrt(6 * 3238.67));
    // Projected onto the view plane: x and y of a unit cube.
    for (const QPointF &p : layers[0][0])
        QVERIFY(p.x() > -0.01 && p.x() < 1.01 && p.y() > -0.01 && p.y() < 1.01);
}

void TestModelAlgoManager::texturedRunReportsStagesAndOneResult()
{
    ModelAlgoManager m;
    Recorder r(m);
    m.extractModelContours(request(coloured(unitCube()), true));
    m.waitForRuns();
    QCOMPARE(r.progress, (QStringList{"分析模型色彩主成分... 0", "自适应采样... 5", "路径生成进度 86", "完成 100"}));
    QCOMPARE(r.results.size(), 1);
    QVERIFY(!r.results[0].isEmpty());
}

void TestModelAlgoManager::texturedProgressEveryThousandTriangles()
{
    // Right triangles with legs of 0.01, one unit apart: 2000 of them cover only 0.1 square units,
    // so the triangle count grows while the sampled area stays small.
    QList<Triangle> ts;
    for (int i = 0; i < 2000; ++i)
        ts << triangle({float(i), 0, 0}, {float(i) + 0.01f, 0, 0}, {float(i), 0.01f, 0});
    ModelAlgoManager m;
    Recorder r(m);
    m.extractModelContours(request(coloured(ts), true));
    m.waitForRuns();
    // Entries 0 and 1 are the two opening stages, so these are the reports after 1000 and 2000
    // triangles. The values fit 5 + 35 * done / total cut to an integer: 22.5 gives 22, and the
    // end gives 40.
    QCOMPARE(r.progress.mid(2, 2), (QStringList{"提取进度 22", "提取进度 40"}));
    ModelAlgoManager few;
    Recorder rf(few);
    // With 999 triangles the first thousand is never reached, so no such report may appear.
    few.extractModelContours(request(coloured(ts.mid(0, 999)), true));
    few.waitForRuns();
    QVERIFY(!rf.progress.join(',').contains("提取进度"));
}

void TestModelAlgoManager::stopAtEachStage_data()
{
    QTest::addColumn<bool>("textured");
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QStringList>("expected");
    for (int i = 0; i < 4; ++i) {
        // Drops the last space-separated field, the number, because the recorder compares stopAt
        // with the bare text. Wherever an untextured run is stopped, the remaining stage lines
        // still come out before the cancel message.
        const QString stage = kUntextured[i].section(' ', 0, -2);
        QTest::newRow(qPrintable(stage)) << false << stage << kUntextured + QStringList{"任务已取消 100"};
    }
    // Textured runs end differently: stopped during analysis or sampling they fall silent at once,
    // and only a stop at the path stage yields a cancel message, with 0 instead of 100.
    QTest::newRow("colour analysis") << true << "分析模型色彩主成分..." << QStringList{"分析模型色彩主成分... 0"};
    QTest::newRow("sampling") << true << "自适应采样..." << QStringList{"分析模型色彩主成分... 0", "自适应采样... 5"};
    QTest::newRow("sampling progress") << true << "提取进度"
                                       << QStringList{"分析模型色彩主成分... 0", "自适应采样... 5", "提取进度 32"};
    QTest::newRow("path") << true << "路径生成进度"
                          << QStringList{"分析模型色彩主成分... 0", "自适应采样... 5", "提取进度 32", "路径生成进度 86",
                                         "任务已取消 0"};
}

void TestModelAlgoManager::stopAtEachStage()
{
    QFETCH(bool, textured);
    QFETCH(QString, stage);
    QFETCH(QStringList, expected);
    ModelAlgoManager m;
    Recorder r(m, stage);
    m.extractModelContours(request(textured ? coloured(icosphere(3)) : icosphere(3), textured));
    m.waitForRuns();
    QVERIFY2(r.progress == expected, qPrintable(r.progress.join(" | ") + " stop at " + stage));
    // A cancelled run sends no contours at all, not even an empty set.
    QCOMPARE(r.results.size(), 0);
}

void TestModelAlgoManager::runsThatCannotLayerStillAnswer_data()
{
    QTest::addColumn<extractionParams>("params");
    QTest::addColumn<double>("limit");
    QTest::addColumn<QString>("reason");
    extractionParams cloud = request(unitCube());
    cloud.modelType = PointCloudModel;
    QTest::newRow("point cloud") << cloud << 3e7 << "点云模型不支持轮廓提取";
    // The unit cube needs about 19432 samples, far over a limit of 1000.
    QTest::newRow("untextured over the limit") << request(unitCube()) << 1000.0 << "采样点数超出上限";
    QTest::newRow("textured over the limit") << request(unitCube(), true) << 1000.0 << "采样点数超出上限";
    extractionParams huge = request(unitCube());
    // Scaling lengths by 1000 scales area by a million, giving about 1.9e10 samples against 3e7.
    // Growth by 1000 alone would stay below the limit, so this row also shows that area counts.
    huge.uniformScaleCoefficient = 1000;
    QTest::newRow("scaled past the default limit") << huge << 3e7 << "采样点数超出上限";
}

void TestModelAlgoManager::runsThatCannotLayerStillAnswer()
{
    QFETCH(extractionParams, params);
    QFETCH(double, limit);
    QFETCH(QString, reason);
    ModelAlgoManager m;
    m.setSampleLimit(limit);
    QSignalSpy progress(&m, &ModelAlgoManager::sendAlgoProgress);
    QSignalSpy contours(&m, &ModelAlgoManager::sendAllContours);
    // An ignored message that never arrives fails the test, so it is announced only for the rows
    // that log one.
    if (reason != "点云模型不支持轮廓提取")
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("samples expected"));
    m.extractModelContours(params);
    m.waitForRuns();
    // A refused run announces no stage: the reason is its only progress entry, with 100, and one
    // empty result follows so that a waiting receiver still gets an answer.
    QCOMPARE(progress.size(), 1);
    QCOMPARE(progress[0][0].toString(), reason);
    QCOMPARE(progress[0][1].toInt(), 100);
    QCOMPARE(contours.size(), 1);
    QVERIFY(contours[0][0].value<Stacks>().isEmpty());
}

void TestModelAlgoManager::stoppingOneManagerLeavesTheOther()
{
    ModelAlgoManager a, b;
    Recorder ra(a), rb(b);
    a.extractModelContours(request(icosphere(4)));
    b.extractModelContours(request(icosphere(4)));
    a.stopRuns();
    a.waitForRuns();
    b.waitForRuns();
    QCOMPARE(ra.progress.constLast(), QStringLiteral("任务已取消 100"));
    QCOMPARE(ra.results.size(), 0);
    QCOMPARE(rb.progress.constLast(), QStringLiteral("完成 100"));
    QCOMPARE(rb.results.size(), 1);
}

void TestModelAlgoManager::flagStopsEveryRunThenResets()
{
    ModelAlgoManager a, b;
    Recorder ra(a), rb(b);
    a.extractModelContours(request(icosphere(4)));
    b.extractModelContours(request(coloured(icosphere(4)), true));
    g_stop_signal = true;
    a.waitForRuns();
    b.waitForRuns();
    QCOMPARE(ra.results.size() + rb.results.size(), 0);
    // The flag must be down again once the stopped runs are over, or it would cancel the next
    // request too.
    QVERIFY(!g_stop_signal.load());
}

void TestModelAlgoManager::stopJustBeforeNewRequestIsNotLost()
{
    // The second request cleared the flag, so a stop aimed at the first run went unseen.
    ModelAlgoManager m;
    Recorder r(m);
    m.extractModelContours(request(icosphere(4)));
    g_stop_signal = true;
    m.extractModelContours(request(unitCube()));
    m.waitForRuns();
    // One cancel and one finish: the stop hits the run that was going when the flag was raised,
    // and the later request runs to its end.
    QCOMPARE(r.progress.count("任务已取消 100"), 1);
    QCOMPARE(r.progress.count("完成 100"), 1);
    QCOMPARE(r.results.size(), 1);
}

void TestModelAlgoManager::destroyingManagerStopsAndWaits()
{
    auto *m = new ModelAlgoManager;
    int finished = 0;
    // Delivery has to be direct, since a queued call to an object being deleted is dropped. The
    // comparison adds 1 for each cancel message.
    QObject::connect(m, &ModelAlgoManager::sendAlgoProgress, m,
                     [&finished](const QString &text, int) { finished += text == "任务已取消"; },
                     Qt::DirectConnection);
    m->extractModelContours(request(icosphere(5)));
    delete m; // stops the run and waits for its worker
    QCOMPARE(finished, 1);
}

// The moc output is included below because the Q_OBJECT class is defined in this source file.
VARNEX_TEST_MAIN(TestModelAlgoManager)
#include "tst_modelalgomanager.moc"
