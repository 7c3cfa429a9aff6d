/*
 * Tests the worker that turns camera frames into match results while a conveyor stands still. A
 * stop begins with MotorIdle; ten frames are counted, the eleventh is corrected and matched, and
 * the worker then pauses and sends either the hits or a request to start the motor. Some tests
 * call the worker directly on the test thread, others move it to a QThread and queue frames to it.
 * Duplicate removal is tested with hand-made hits, and then with rendered scenes that move by one
 * conveyor step. The pixel scale is a global shared by the tests, so it is set again before each
 * one.
 */
#include "EventWait.h"
#include <QtTest>

#include <QReadWriteLock>
#include <QThread>

#include <atomic>
#include <cmath>

#include <opencv2/imgproc.hpp>

#include "MatchSceneFixture.h"
#include "MatchThread.h"
#include "PatternMatcher.h"
#include "ServiceManage.h"
#include "WindowMatcherParam.h"
#include "TestEnvironment.h"
#include "calibration/CalibrationGlobals.h"

using Hit = template_matching::MatchResult;
using Hits = std::vector<Hit>;

namespace {

// Builds an upright 20 x 20 px box around the centre. Its left edge lies at x - 10, which the
// drawing test relies on when it picks pixels.
Hit hitAt(double x, double y)
{
    Hit h;
    h.center = cv::Point2d(x, y);
    h.topLeft = h.center + cv::Point2d(-10, -10);
    h.topRight = h.center + cv::Point2d(10, -10);
    h.bottomRight = h.center + cv::Point2d(10, 10);
    h.bottomLeft = h.center + cv::Point2d(-10, 10);
    h.score = 0.9;
    return h;
}

// Feeds the motor-stopped sequence: MotorIdle, then frames until the worker reports or asks for
// the motor.
void feedStop(MatchThread &worker, const cv::Mat &frame, int frames = 11)
{
    worker.UpdatePipelineStatus(MotorIdle);
    for (int i = 0; i < frames; ++i)
        worker.Match(frame);
}

template_matching::MatcherParam windowParam()
{
    return windowMatcherParam();
}

} // namespace

class tst_MatchThread : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Runs once before the tests. Queued Match calls carry a cv::Mat, and Qt can queue an
        // argument just if its type is known to the meta-object system.
        TestEnvironment::prepare();
        registerMatchTypes();
    }
    // QtTest calls this before each test and each data row, so the 4.0 set by the conveyor test
    // does not leak into others.
    void init() { RedMesure_Scale = 10.0; }

    void tenFramesCountAndTheEleventhIsHandled();
    void framesAreIgnoredUnlessTheMotorIsIdle();
    void resetDuringCorrectionDropsTheFrame();
    void slowCorrectionHandlesOneFramePerStop();
    void duplicateRemoval_data();
    void duplicateRemoval();
    void partSeenOnThreeStepsIsReportedOnce();
    void drawingSizesFollowTheFrame_data();
    void drawingSizesFollowTheFrame();
    void invalidChannelMatchesTheFrameItself();
    void channelPlanesAreThoseOfSplit_data();
    void channelPlanesAreThoseOfSplit();
    void conveyorStepsReportOnlyNewPartsOnTheWorkerThread();
    void nextStopAnsweredAtOnceIsKept();
};

void tst_MatchThread::tenFramesCountAndTheEleventhIsHandled()
{
    MatchThread worker;
    std::atomic<int> corrections{0};
    // The corrector runs once per handled frame, not per counted one, which makes its call count a
    // measure of how many frames were handled.
    worker.SetCorrector([&](const cv::Mat &f) {
        ++corrections;
        return f;
    });
    QSignalSpy motor(&worker, &MatchThread::sendStartUpPipeline);
    worker.Start();
    worker.UpdatePipelineStatus(MotorIdle);
    const cv::Mat frame(40, 40, CV_8UC3, cv::Scalar::all(0));
    // Ten frames fill the counter and trigger nothing yet; the next one does.
    for (int i = 0; i < 10; ++i)
        worker.Match(frame);
    QCOMPARE(corrections.load(), 0);
    QCOMPARE(worker.idleFrameCount(), 10);
    // No template trained: the handled frame counts as empty and the motor is asked for.
    worker.Match(frame);
    QCOMPARE(corrections.load(), 1);
    QCOMPARE(motor.count(), 1);
    QCOMPARE(worker.pipelineStatus(), MotorPaused);
    // The worker paused itself after the handled frame, so this one is not even counted until the
    // next MotorIdle.
    worker.Match(frame);
    QCOMPARE(worker.idleFrameCount(), 0);
    QCOMPARE(corrections.load(), 1);
}

void tst_MatchThread::framesAreIgnoredUnlessTheMotorIsIdle()
{
    MatchThread worker;
    std::atomic<int> corrections{0};
    worker.SetCorrector([&](const cv::Mat &f) {
        ++corrections;
        return f;
    });
    const cv::Mat frame(40, 40, CV_8UC1, cv::Scalar::all(0));
    worker.Start();
    for (PipelineStatus s : {MotorMoving, MotorPaused}) {
        worker.UpdatePipelineStatus(s);
        // Twelve frames would be enough for a handling if they were counted, so a counter of 0
        // shows that they were dropped on arrival.
        for (int i = 0; i < 12; ++i)
            worker.Match(frame);
        QCOMPARE(worker.idleFrameCount(), 0);
    }
    // Not running, motor idle: the frames still count and the eleventh resets the counter.
    worker.ResetState();
    // The status is idle again but Start() was not called after the reset: the counter wraps at
    // the eleventh frame and the corrector stays uncalled.
    feedStop(worker, frame);
    QCOMPARE(worker.idleFrameCount(), 0);
    QCOMPARE(corrections.load(), 0);
}

void tst_MatchThread::resetDuringCorrectionDropsTheFrame()
{
    MatchThread worker;
    worker.SetModelLearn();
    worker.SetCorrector([&](const cv::Mat &f) {
        // Resets from inside the correction, which is the moment a user's stop would reach a
        // worker that is busy with a frame.
        worker.ResetState();
        return f;
    });
    QSignalSpy motor(&worker, &MatchThread::sendStartUpPipeline);
    QSignalSpy result(&worker, &MatchThread::sendResult);
    QSignalSpy picture(&worker, &MatchThread::showMatchMat);
    worker.Start();
    // The test also fails if this message does not come, which proves that the drop path was taken
    // and not some other early return.
    QTest::ignoreMessage(QtDebugMsg, "[MatchThread] 校准期间发生了停止/重新开始，丢弃旧帧结果");
    feedStop(worker, cv::Mat(40, 40, CV_8UC1, cv::Scalar::all(0)));
    // Counts cannot be negative, so a sum of 0 means that none of the three signals was sent.
    QCOMPARE(motor.count() + result.count() + picture.count(), 0);
    QCOMPARE(worker.pipelineStatus(), MotorPaused);
}

void tst_MatchThread::slowCorrectionHandlesOneFramePerStop()
{
    // A correction slower than ten frames began a nested handling every ten frames that came
    // meanwhile, each holding its frame: memory grew without end at 5 MP and 30 fps.
    auto *worker = new MatchThread;
    std::atomic<int> corrections{0};
    worker->SetCorrector([&](const cv::Mat &f) {
        ++corrections;
        // At one frame per 10 ms, about 30 frames arrive during this sleep, enough for several
        // further rounds of ten if they were counted.
        QThread::msleep(300);
        return f;
    });
    QThread thread;
    worker->moveToThread(&thread);
    // The worker has no parent, as moveToThread requires, so its deletion is tied to the end of
    // the thread.
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start();
    QSignalSpy motor(worker, &MatchThread::sendStartUpPipeline);
    worker->Start();
    worker->UpdatePipelineStatus(MotorIdle);
    const cv::Mat frame(40, 40, CV_8UC1, cv::Scalar::all(0));
    for (int i = 0; i < 60; ++i) {
        // Match must run on the worker's thread. Naming the slot with a queued connection puts the
        // frame in that thread's event queue and returns at once.
        QMetaObject::invokeMethod(worker, "Match", Qt::QueuedConnection, Q_ARG(cv::Mat, frame));
        QThread::msleep(10);
    }
    // Usually asked for while the frames still come: a wait for a further call would run out.
    QTRY_VERIFY_WITH_TIMEOUT(!motor.isEmpty(), 30000);
    // Longer than one correction of 300 ms, so a wrongly started second handling would have shown
    // up in the counts below.
    QTest::qWait(400);
    QCOMPARE(corrections.load(), 1);
    QCOMPARE(motor.count(), 1);
    QCOMPARE(worker->pipelineStatus(), MotorPaused);
    // wait() must come before the locals go: the corrector refers to corrections, and a QThread
    // must not be destroyed while it runs.
    thread.quit();
    thread.wait();
}

void tst_MatchThread::duplicateRemoval_data()
{
    QTest::addColumn<bool>("left");
    QTest::addColumn<QPointF>("current");
    QTest::addColumn<bool>("duplicate");
    // Scale 10, step 20 mm: shift 200 px, margin 70 px; previous hit at (100, 300).
    QTest::newRow("near the expected place") << false << QPointF(350, 310) << true;
    QTest::newRow("80 px off") << false << QPointF(380, 300) << false;
    QTest::newRow("exactly the margin") << false << QPointF(370, 300) << true;
    QTest::newRow("moving left, expected at -100") << true << QPointF(350, 310) << false;
    QTest::newRow("moving left, 80 px off") << true << QPointF(380, 300) << false;
    QTest::newRow("moving left, on the spot") << true << QPointF(-100, 300) << true;
}

void tst_MatchThread::duplicateRemoval()
{
    QFETCH(bool, left);
    QFETCH(QPointF, current);
    QFETCH(bool, duplicate);
    MatchThread worker;
    worker.SetDistanceStep(20);
    worker.SetpipelineDirection(left);
    // First the hits of the current frame, then those remembered from the previous stop.
    worker.setResults({hitAt(current.x(), current.y())}, {hitAt(100, 300)});
    worker.DuplicateRemove();
    // A duplicate leaves results(), but its position in the frame's list is kept in
    // duplicateIndexes() for the drawing.
    QCOMPARE(worker.results().size(), size_t(duplicate ? 0 : 1));
    QCOMPARE(worker.duplicateIndexes(), duplicate ? std::vector<int>{0} : std::vector<int>{});
    // The frame's hits are remembered whether new or not.
    QCOMPARE(worker.lastResults().size(), size_t(1));

    // With nothing remembered, as on the first stop, no hit can be a duplicate and both stay.
    worker.setResults({hitAt(1, 1), hitAt(2, 2)}, {});
    worker.DuplicateRemove();
    QCOMPARE(worker.results().size(), size_t(2));
}

void tst_MatchThread::partSeenOnThreeStepsIsReportedOnce()
{
    // Remembering only the new hits let a part under the camera on a third step be marked again.
    MatchThread worker;
    worker.SetDistanceStep(20);
    worker.setResults({hitAt(100, 300)}, {});
    worker.DuplicateRemove();
    QCOMPARE(worker.results().size(), size_t(1));

    // The first part moved from x 100 to 300 and is dropped; the one at y 500 has no predecessor
    // and is kept.
    worker.setResults({hitAt(300, 300), hitAt(100, 500)}, worker.lastResults());
    worker.DuplicateRemove();
    QCOMPARE(worker.results().size(), size_t(1));
    QCOMPARE(worker.results()[0].center.y, 500.0);

    // Both older parts are again 200 px further on. The one at 500 is recognised just because its
    // duplicate at 300 was remembered in the step before.
    worker.setResults({hitAt(500, 300), hitAt(300, 500), hitAt(100, 700)}, worker.lastResults());
    worker.DuplicateRemove();
    QCOMPARE(worker.results().size(), size_t(1));
    QCOMPARE(worker.results()[0].center.y, 700.0);
    // The indexes refer to the frame's hits before removal, not to the shortened results().
    QCOMPARE(worker.duplicateIndexes(), (std::vector<int>{0, 1}));
}

// Column names matter here: QTEST looks up the expected value by the name given to it.
void tst_MatchThread::drawingSizesFollowTheFrame_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("polygon");
    QTest::addColumn<int>("text");
    QTest::addColumn<int>("dot");
    QTest::addColumn<int>("point");
    QTest::addColumn<double>("indexScale");
    QTest::addColumn<double>("scoreScale");
    QTest::newRow("720p") << 720 << 1280 << 3 << 2 << 3 << 2 << 0.8 << 0.4;
    QTest::newRow("small") << 200 << 200 << 1 << 1 << 2 << 1 << 0.4 << 0.3;
    QTest::newRow("large") << 3000 << 4000 << 5 << 4 << 6 << 3 << 1.6 << 0.8;
}

void tst_MatchThread::drawingSizesFollowTheFrame()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    const MatchThread::DrawSizes z = MatchThread::drawSizes(rows, cols);
    QTEST(z.polygonWidth, "polygon");
    QTEST(z.textWidth, "text");
    QTEST(z.dotRadius, "dot");
    QTEST(z.pointRadius, "point");
    QTEST(z.indexScale, "indexScale");
    QTEST(z.scoreScale, "scoreScale");

    // A duplicate is drawn blue, a new hit green.
    MatchThread worker;
    worker.SetDistanceStep(20);
    // The remembered hit at 200 is expected at 400, so the second hit becomes the duplicate with
    // index 1 and the first stays new.
    worker.setResults({hitAt(100, 100), hitAt(400, 100)}, {hitAt(200, 100)});
    worker.DuplicateRemove();
    QSignalSpy picture(&worker, &MatchThread::showMatchMat);
    // Gets the full list of hits, duplicates included, since results() no longer holds those; the
    // colour is chosen by the recorded indexes.
    worker.drawAndEmitResult(cv::Mat(rows, cols, CV_8UC1, cv::Scalar::all(0)), {hitAt(100, 100), hitAt(400, 100)});
    QCOMPARE(picture.count(), 1);
    const cv::Mat canvas = picture.at(0).at(0).value<cv::Mat>();
    // A grey frame has to become three-channel before anything can be drawn on it in colour.
    QCOMPARE(canvas.type(), CV_8UC3);
    // In the 200 px wide frame the second box, with its edge at x = 390, lies outside the picture
    // and could not be read.
    if (cols > 420) {
        // Left edge of each box, away from the texts.
        QCOMPARE(canvas.at<cv::Vec3b>(105, 90), cv::Vec3b(0, 255, 0));
        QCOMPARE(canvas.at<cv::Vec3b>(105, 390), cv::Vec3b(255, 0, 0));
    }
}

void tst_MatchThread::invalidChannelMatchesTheFrameItself()
{
    MatchThread worker;
    worker.SetGraySymbol(false);
    worker.SetChannel(7);
    const cv::Mat frame(10, 10, CV_8UC3, cv::Scalar(1, 2, 3));
    QTest::ignoreMessage(QtWarningMsg, "无效的通道索引： 7");
    const cv::Mat out = worker.GetCorresChannelMat(frame);
    // Equal data pointers mean that the same pixels are handed back, without a copy or a
    // conversion.
    QCOMPARE(out.data, frame.data);

    worker.SetChannel(0);
    QCOMPARE(int(worker.GetCorresChannelMat(frame).at<uchar>(0, 0)), 3); // R of B, G, R
}

// Channels 0 to 2 count R, G, B while OpenCV stores B, G, R, hence the planes 2, 1, 0. Channels 3
// to 5 are H, S, V in the order cvtColor gives.
void tst_MatchThread::channelPlanesAreThoseOfSplit_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("hsv");
    QTest::addColumn<int>("plane"); // index into cv::split of B, G, R or of H, S, V
    QTest::newRow("red") << 0 << false << 2;
    QTest::newRow("green") << 1 << false << 1;
    QTest::newRow("blue") << 2 << false << 0;
    QTest::newRow("hue") << 3 << true << 0;
    QTest::newRow("saturation") << 4 << true << 1;
    QTest::newRow("value") << 5 << true << 2;
}

void tst_MatchThread::channelPlanesAreThoseOfSplit()
{
    QFETCH(int, channel);
    QFETCH(bool, hsv);
    QFETCH(int, plane);
    MatchThread worker;
    worker.SetGraySymbol(false);
    worker.SetChannel(channel);
    cv::Mat frame(37, 53, CV_8UC3);
    // The upper bound is exclusive, so the values cover 0 to 255.
    cv::randu(frame, 0, 256);
    cv::Mat source;
    if (hsv)
        cv::cvtColor(frame, source, cv::COLOR_BGR2HSV);
    else
        source = frame;
    std::vector<cv::Mat> planes;
    cv::split(source, planes);
    const cv::Mat out = worker.GetCorresChannelMat(frame);
    QCOMPARE(out.type(), CV_8UC1);
    // NORM_INF is the largest difference at a single pixel; 0 means that the planes are identical.
    QCOMPARE(cv::norm(out, planes[size_t(plane)], cv::NORM_INF), 0.0);
}

void tst_MatchThread::conveyorStepsReportOnlyNewPartsOnTheWorkerThread()
{
    const cv::Mat templ = matchscene::texturedTemplate(cv::Size(60, 44));
    template_matching::PatternMatcher matcher(windowParam());
    QVERIFY(matcher.setTemplate(templ) >= 0);
    // The matcher must be registered before the worker is constructed, as the name is deleted
    // right after: the worker keeps what it found in its constructor. The matcher and the lock are
    // locals declared ahead of the thread and have to outlive it.
    ServiceManage::Register(&matcher, QStringLiteral("template_matching"));
    QReadWriteLock lock;

    RedMesure_Scale = 4.0; // 20 mm step = 80 px, margin 28 px
    auto *worker = new MatchThread;
    ServiceManage::Delete(QStringLiteral("template_matching"));
    worker->SetMatcherLocks(&lock, nullptr);
    std::atomic<int> corrections{0};
    worker->SetCorrector([&](const cv::Mat &f) {
        ++corrections;
        return f.clone();
    });
    worker->SetDistanceStep(20);
    worker->SetModelLearn();
    QThread thread;
    worker->moveToThread(&thread);
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start();

    QSignalSpy results(worker, &MatchThread::sendResult);
    QSignalSpy motor(worker, &MatchThread::sendStartUpPipeline);
    QSignalSpy pictures(worker, &MatchThread::showMatchMat);
    worker->ResetState();
    worker->Start();

    // Plays one conveyor stop: draws parts at the given x positions, reports the motor idle and
    // queues 14 frames. Ten are counted, the eleventh is handled and the last three find the
    // worker paused. It returns true once one more result or motor request has come, false after
    // 20 s.
    auto look = [&](const std::vector<double> &xs) {
        std::vector<matchscene::Placement> parts;
        for (double x : xs)
            parts.push_back({cv::Point2d(x, 100), 15.0});
        const cv::Mat grey = matchscene::scene(cv::Size(480, 200), templ, parts);
        cv::Mat frame;
        cv::cvtColor(grey, frame, cv::COLOR_GRAY2BGR);
        const int before = results.count() + motor.count();
        worker->UpdatePipelineStatus(MotorIdle);
        for (int i = 0; i < 14; ++i)
            QMetaObject::invokeMethod(worker, "Match", Qt::QueuedConnection, Q_ARG(cv::Mat, frame));
        return waitUntil([&] { return results.count() + motor.count() > before; }, 20000);
    };

    QVERIFY(look({60, 300}));
    QCOMPARE(results.count(), 1);
    QCOMPARE(results.last().at(0).value<Hits>().size(), size_t(2));
    // One step right: both parts moved by 80 px, a new one entered at the left.
    QVERIFY(look({60, 140, 380}));
    // 60 + 80 = 140 and 300 + 80 = 380 are the known parts, which leaves the one at 60 as new.
    QCOMPARE(results.count(), 2);
    Hits fresh = results.last().at(0).value<Hits>();
    QCOMPARE(fresh.size(), size_t(1));
    QVERIFY(std::abs(fresh[0].center.x - 60) < 3);
    // Another step: the part seen twice already is not reported a third time.
    QVERIFY(look({140, 220}));
    QCOMPARE(results.count(), 3);
    // Hits that are all duplicates still send a result, an empty one; the motor request is kept
    // for frames without a hit.
    QCOMPARE(results.last().at(0).value<Hits>().size(), size_t(0));
    // An empty belt asks for the motor.
    QVERIFY(look({}));
    QCOMPARE(motor.count(), 1);
    QCOMPARE(worker->pipelineStatus(), MotorPaused);
    QCOMPARE(corrections.load(), 4); // one frame handled per stop, the rest only counted
    // Three stops had hits and gave a picture; the empty belt gave none.
    QCOMPARE(pictures.count(), 3);

    thread.quit();
    thread.wait();
}

void tst_MatchThread::nextStopAnsweredAtOnceIsKept()
{
    // The window may report the next stop's MotorIdle as soon as it has the hits, before the
    // worker's thread goes on: pausing after sending the hits overwrote it and the belt stood still.
    const cv::Mat templ = matchscene::texturedTemplate(cv::Size(60, 44));
    template_matching::PatternMatcher matcher(windowParam());
    QVERIFY(matcher.setTemplate(templ) >= 0);
    ServiceManage::Register(&matcher, QStringLiteral("template_matching"));
    MatchThread worker;
    ServiceManage::Delete(QStringLiteral("template_matching"));
    worker.SetCorrector([](const cv::Mat &f) { return f; });
    worker.SetModelLearn();
    int answered = 0;
    // A direct connection runs this inside the worker's emit, which is the earliest moment an
    // answer can arrive.
    connect(&worker, &MatchThread::sendResult, &worker, [&] {
        ++answered;
        worker.UpdatePipelineStatus(MotorIdle);
    }, Qt::DirectConnection);
    const cv::Mat frame = matchscene::scene(cv::Size(320, 200), templ, {{cv::Point2d(160, 100), 0.0}});
    worker.Start();
    feedStop(worker, frame);
    QCOMPARE(answered, 1);
    QCOMPARE(worker.pipelineStatus(), MotorIdle);
    // No further MotorIdle is sent here, so a second answer proves that the one given inside the
    // signal still holds.
    for (int i = 0; i < 11; ++i)
        worker.Match(frame);
    QCOMPARE(answered, 2);
}

// A QCoreApplication is enough here: the tests use signals, timers and threads but no widgets.
QTEST_GUILESS_MAIN(tst_MatchThread)
#include "tst_matchthread.moc"
