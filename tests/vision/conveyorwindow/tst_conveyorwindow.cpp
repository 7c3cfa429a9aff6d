/*
 * Drives one MainWindow through conveyor marking without a camera: the tests emit the video
 * thread's frames by hand, report motor states through UpdatePipeline and watch the window's
 * signals. A frame passes when a motor status has opened the gate, goes to the match thread, and
 * comes back as hits or as a request to move the motor. The window, its trained template and the
 * global scale live across tests, so init() resets the simple values and tests that open the gate
 * finish with stopMotor(). The slot order counts, because the untrained case must run before
 * anything trains.
 */
#include <QtTest>

#include <QThread>

#include <atomic>

#include <opencv2/imgproc.hpp>

#include "MatchSceneFixture.h"
#include "MatchThread.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"
#include "calibration/CalibrationGlobals.h"
#include "capture/VideoThread.h"
#include "widgets/VisionPrompt.h"
#include "window/MainWindow.h"

// The vision window's side of conveyor marking: start refusals, the frame gate, results to the
// application, the source flags.
class tst_ConveyorWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase() { delete w; }

    void startIsRefused_data();
    void startIsRefused();
    void framesPassOnlyAfterAMotorStatusAndOneAtATime();
    void forwardedFramesAreCopiesOfTheirOwn();
    void emptyWorkerResultAsksForTheMotor();
    void sourceFlags_data();
    void sourceFlags();
    void idleMotorLeadsToHitsInMillimetres();
    void gateStaysShutWhileAFrameIsHandled();

private:
    void train();
    // Looked up at each call in the service registry, which stores untyped pointers; the cast
    // relies on the name belonging to a VideoThread.
    VideoThread *video() const { return static_cast<VideoThread *>(ServiceManage::Get("VideoThread")); }

    MainWindow *w = nullptr;
    QStringList m_prompts;
    bool m_cameraOpen = true;
    cv::Mat m_scene;
    std::vector<matchscene::Placement> m_parts;
};

void tst_ConveyorWindow::initTestCase()
{
    TestEnvironment::prepare();
    const cv::Mat templ = matchscene::texturedTemplate(cv::Size(60, 44));
    m_parts = {{{150.0, 160.0}, 0.0}, {{420.0, 200.0}, 30.0}};
    cv::cvtColor(matchscene::scene(cv::Size(640, 400), templ, m_parts, 2.0), m_scene, cv::COLOR_GRAY2BGR);
    // The handlers and the camera check are in place before the window is made, so its constructor
    // already meets the replacements. Prompts are collected in m_prompts, and the camera state
    // follows m_cameraOpen.
    VisionPrompt::setHandler([this](const QString &t) { m_prompts << t; });
    MainWindow::setMessageHandler([](int, const QString &, const QString &) {});
    MainWindow::setCameraOpenCheck([this] { return m_cameraOpen; });
    w = new MainWindow;
    w->updateCameraExposure(0);
}

void tst_ConveyorWindow::init()
{
    // QtTest calls this before each data row as well, so a row that closes the camera or sets the
    // scale to 0 does not affect the next.
    m_prompts.clear();
    m_cameraOpen = true;
    RedMesure_Scale = 2.0;
    SceneSize = 110;
}

void tst_ConveyorWindow::train()
{
    // Training persists in the shared window, so later callers return here.
    if (w->isTrained())
        return;
    w->setSourceImage(m_scene);
    // The rectangle is 60 by 44 around (150, 160), which is exactly the unrotated first part in
    // the scene.
    w->regionView()->addROI({0, QRectF(150 - 30, 160 - 22, 60, 44)});
    QMetaObject::invokeMethod(w, "on_trainModel_clicked");
    // Runs the event loop while it waits, so training may finish later than the call that started
    // it.
    QTRY_VERIFY(w->isTrained());
}

void tst_ConveyorWindow::startIsRefused_data()
{
    QTest::addColumn<int>("why");
    QTest::addColumn<QString>("prompt");
    // This row has to stay first: the rows below train the window, and there is no step back.
    QTest::newRow("no template") << 1 << QStringLiteral("还未训练模版");
    QTest::newRow("camera not open") << 0 << QStringLiteral("相机打开失败，请检查相机连接或电源");
    QTest::newRow("no scale") << 2 << QStringLiteral("相机比例参数无效，请先完成相机标定");
}

void tst_ConveyorWindow::startIsRefused()
{
    QFETCH(int, why);
    QFETCH(QString, prompt);
    if (why != 1)
        train();
    else
        QVERIFY(!w->isTrained());
    // Drops whatever was prompted during training, so that the list compared below holds the
    // refusal alone.
    m_prompts.clear();
    m_cameraOpen = why != 0;
    if (why == 2)
        RedMesure_Scale = 0.0;
    QSignalSpy hidden(w, &MainWindow::windowHidden);
    QVERIFY(!w->startMarkingProcess());
    // A refused start still reports the window as hidden, exactly once.
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(m_prompts, QStringList{prompt});
    QVERIFY(!w->matchThread()->isRunning());
}

void tst_ConveyorWindow::framesPassOnlyAfterAMotorStatusAndOneAtATime()
{
    QSignalSpy forwarded(w, &MainWindow::SendSearchMat);
    const cv::Mat frame(20, 20, CV_8UC3, cv::Scalar::all(9));
    // No motor status has arrived yet, so this frame must not be forwarded.
    emit video()->frameSingle(frame);
    QCOMPARE(forwarded.count(), 0);
    w->UpdatePipeline(MotorMoving);
    QVERIFY(w->frameForwarding());
    // The worker's thread is not running yet: the first frame waits, the next ones are dropped.
    emit video()->frameSingle(frame);
    emit video()->frameSingle(frame);
    QCOMPARE(forwarded.count(), 1);
    // A new start drops the waiting frame and opens the gate again.
    w->stopMotor();
    emit video()->frameSingle(frame);
    QCOMPARE(forwarded.count(), 2);
    // Leaves no waiting frame behind for the next test.
    w->stopMotor();
}

void tst_ConveyorWindow::forwardedFramesAreCopiesOfTheirOwn()
{
    // The window reuses its copy's memory: a forwarded frame still held is never written over.
    QSignalSpy forwarded(w, &MainWindow::SendSearchMat);
    const cv::Mat first(20, 20, CV_8UC3, cv::Scalar::all(9));
    const cv::Mat second(20, 20, CV_8UC3, cv::Scalar::all(5));
    w->UpdatePipeline(MotorMoving);
    emit video()->frameSingle(first);
    w->stopMotor();
    emit video()->frameSingle(second);
    QCOMPARE(forwarded.count(), 2);
    // The spy holds the first frame all along, and a cv::Mat header shares its pixels. If the
    // window wrote the second frame into the same memory, the values 9 would turn into 5 here.
    const cv::Mat a = forwarded.at(0).at(0).value<cv::Mat>();
    const cv::Mat b = forwarded.at(1).at(0).value<cv::Mat>();
    QVERIFY(a.data != first.data && b.data != second.data && a.data != b.data);
    // The infinity norm is the largest difference of any element, so 0 means equal in every pixel
    // and channel.
    QCOMPARE(cv::norm(a, first, cv::NORM_INF), 0.0);
    QCOMPARE(cv::norm(b, second, cv::NORM_INF), 0.0);
    w->stopMotor();
}

void tst_ConveyorWindow::emptyWorkerResultAsksForTheMotor()
{
    QSignalSpy motor(w, &MainWindow::SendOpenMotorSignal);
    QSignalSpy hits(w, &MainWindow::SendMatchResult);
    // Both ways of asking for the motor are tried, an empty result and the worker's own request.
    // The gate is opened before each, so finding it shut afterwards means something.
    w->UpdatePipeline(MotorIdle);
    w->onReceiveMatchResult({});
    QCOMPARE(motor.count(), 1);
    QCOMPARE(hits.count(), 0);
    QVERIFY(!w->frameForwarding());
    w->UpdatePipeline(MotorIdle);
    w->onReceiveOpenMotor();
    QCOMPARE(motor.count(), 2);
    QVERIFY(!w->frameForwarding());
}

void tst_ConveyorWindow::sourceFlags_data()
{
    QTest::addColumn<QList<int>>("sources");
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::newRow("1, 6, -1") << QList<int>{1, 6, -1} << true << false;
    QTest::newRow("3") << QList<int>{3} << false << true;
    QTest::newRow("none") << QList<int>{} << false << false;
    QTest::newRow("4 and 5") << QList<int>{4, 5} << true << true;
}

void tst_ConveyorWindow::sourceFlags()
{
    QFETCH(QList<int>, sources);
    // An earlier list is applied first, so a flag that survived from it would fail the rows that
    // expect false.
    w->InitSource({1, 0});
    w->InitSource(sources);
    // QTEST compares with the named column of the current row.
    QTEST(w->sourceFlags(0), "first");
    QTEST(w->sourceFlags(1), "second");
}

void tst_ConveyorWindow::idleMotorLeadsToHitsInMillimetres()
{
    train();
    QSignalSpy hits(w, &MainWindow::SendMatchResult);
    QVERIFY(w->startMarkingProcess());
    QVERIFY(w->matchThread()->isRunning());
    w->UpdatePipeline(MotorIdle);
    // The expression is evaluated again at every poll: it offers a fresh copy of the scene while
    // the gate is open and ends once hits arrive. Polling also runs the event loop that delivers
    // the worker's signals.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            if (w->frameForwarding())
                emit video()->frameSingle(m_scene.clone());
            return hits.count() > 0;
        }(),
        20000);
    QVERIFY(!w->frameForwarding());
    const auto results = hits.at(0).at(0).value<std::vector<MatchResult>>();
    QCOMPARE(results.size(), m_parts.size());
    // Field millimetres: origin at the field's middle, RedMesure_Scale pixels per millimetre.
    for (const MatchResult &r : results)
        QVERIFY(std::isfinite(r.center_x) && std::isfinite(r.center_y));
    w->stopMotor();
    QCOMPARE(w->matchThread()->pipelineStatus(), MotorPaused);
}

void tst_ConveyorWindow::gateStaysShutWhileAFrameIsHandled()
{
    // During a slow correction every camera frame was copied and forwarded, only to be dropped.
    train();
    // Atomic because the corrector counts on the worker's side while the test reads the number.
    std::atomic<int> corrections{0};
    VideoThread *thread = video();
    w->matchThread()->SetCorrector([&](const cv::Mat &f) {
        ++corrections;
        QThread::msleep(300);
        return thread->calibraionImage(f);
    });
    QSignalSpy forwarded(w, &MainWindow::SendSearchMat);
    QSignalSpy hits(w, &MainWindow::SendMatchResult);
    QVERIFY(w->startMarkingProcess());
    w->UpdatePipeline(MotorIdle);
    QElapsedTimer clock;
    clock.start();
    // Frames are offered about every 10 ms, so the 300 ms correction alone spans some thirty of
    // them. With an open gate the forwarded count would go far beyond 12.
    while (hits.isEmpty() && clock.elapsed() < 20000) {
        emit thread->frameSingle(m_scene);
        QTest::qWait(10);
    }
    QCOMPARE(hits.count(), 1);
    QCOMPARE(corrections.load(), 1);
    // Ten counted frames and the handled one; none while it was corrected and matched.
    QVERIFY2(forwarded.count() <= 12, qPrintable(QString::number(forwarded.count())));
    w->stopMotor();
    // The counting corrector refers to locals of this test and must be replaced before they go out
    // of scope. This one captures the pointer by value, so it can outlive the function.
    w->matchThread()->SetCorrector([thread](const cv::Mat &f) { return thread->calibraionImage(f); });
}

QTEST_MAIN(tst_ConveyorWindow)
#include "tst_conveyorwindow.moc"
