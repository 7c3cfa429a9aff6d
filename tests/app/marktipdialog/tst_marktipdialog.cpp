/*
 * Exercises a marking progress dialog end to end, from status text arriving on the network object
 * to the dialog's buttons, visibility and signals, and back to a simulated board over a local
 * connection. One network object and one dialog are shared by the tests, so init() puts them and
 * the global status, device info, mode and preview flags back to a known state before each test or
 * data row. Some tests emit the network signals by hand and check the dialog at once; others call
 * connectBoard() and wait for the simulator's state to change. The time formatting and busy
 * indicator checks need no board.
 */
#include "BoardSimulator.h"
#include "CommonApi.h"
#include "Device/ComNetwork.h"
#include "Device/FileTransfer.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "GeneralWidget/NqProcessBar.h"
#include "Globals.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestMarkTipDialog : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the tests, while init() runs before each test function and
    // again before each row of a _data() table.
    void initTestCase();
    void init();
    void formatTime_data();
    void formatTime();
    void statusParser_data();
    void statusParser();
    void holdWhileHiddenShowsPaused();
    void runAfterHoldResumesTheClock();
    void closeDialog_data();
    void closeDialog();
    void idleBoardWaitsForItsJobToSettle_data();
    void idleBoardWaitsForItsJobToSettle();
    void pauseAndResumeReachTheBoard();
    void stopSendsTheStopByteForEveryModel_data();
    void stopSendsTheStopByteForEveryModel();
    void markButtonDuringBatchPreviewWaits();
    void busyIndicatorTurnsOnceIn72Ticks();

private:
    // The QVERIFY and QTRY macros inside these helpers return only from the helper on failure, so
    // the calling test still runs on to its next statement.
    void connectBoard(const QString &model);
    void disconnectBoard();

    ComNetwork *m_net = nullptr;
    MarkTipDialog *m_dialog = nullptr;
    // Null when no board is connected; closeDialog() uses that to skip the board checks in its
    // link-down rows.
    std::unique_ptr<BoardSimulator> m_board;
};

void TestMarkTipDialog::initTestCase()
{
    m_net = new ComNetwork(this);
    // The dialog is handed no pointer to m_net, yet the tests rely on it reacting to m_net's
    // signals, so the object is registered before the dialog is built.
    ServiceManage::Register(m_net, QStringLiteral("ComNetwork"));
    m_dialog = new MarkTipDialog(nullptr, true, QStringLiteral("流水线移动..."));
}

void TestMarkTipDialog::init()
{
    // The link goes down first because waiting for it runs the event loop, and a late report from
    // the previous board could otherwise refill the status map cleared below.
    disconnectBoard();
    m_dialog->HardCloseDialog();
    m_dialog->setPauseStyle();
    CommonApi::GlobaDevStatus.clear();
    CommonApi::GlobalDevInfo = dev_info();
    staticPreview = PreviewBatchMark = StartWorkBatchMark = false;
    mode = QStringLiteral("平面标刻");
}

void TestMarkTipDialog::connectBoard(const QString &model)
{
    BoardSimConfig config;
    config.model = model;
    config.address = QHostAddress(QHostAddress::LocalHost);
    config.requireLogin = false;
    m_board = std::make_unique<BoardSimulator>(config);
    QVERIFY(m_board->start());
    // The port is read from the running simulator, so start() has to come before this.
    m_net->setTelnetPort(m_board->telnetPort());
    m_net->connectTelnet(QHostAddress(QHostAddress::LocalHost));
    // Connecting completes through the event loop, hence the polling check instead of a plain one.
    QTRY_VERIFY(m_net->isConnectedTelnet());
    // init() replaced the whole device info with a default one, so the model has to be set again
    // for each connection.
    CommonApi::GlobalDevInfo.devModel = model;
}

void TestMarkTipDialog::disconnectBoard()
{
    m_net->DestroyTelnet();
    // The simulator is destroyed only once the client side reports the link down. With no board
    // connected, the reset below does nothing.
    QTRY_VERIFY(!m_net->isConnectedTelnet());
    m_board.reset();
}

void TestMarkTipDialog::formatTime_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    // Zero and negative times give an empty text, not "0s".
    QTest::newRow("zero") << 0.0 << "";
    QTest::newRow("negative") << -3.0 << "";
    // Below one second the text keeps three decimals; the longer times in this table are shown in
    // whole seconds.
    QTest::newRow("half a second") << 0.5 << "0.500s";
    QTest::newRow("59.4 rounds down") << 59.4 << "59s";
    // Rounding comes before the split into units: 59.5 becomes 60, which is 1 minute and 0
    // seconds, never "60s".
    QTest::newRow("59.5 rounds up into minutes") << 59.5 << "1min0s";
    QTest::newRow("one hour") << 3600.0 << "1h0min0s";
    // 3725 = 1 * 3600 + 2 * 60 + 5. Smaller units are kept even when zero, as the one hour row
    // shows.
    QTest::newRow("hours, minutes, seconds") << 3725.0 << "1h2min5s";
    QTest::newRow("last second of a day") << 86399.0 << "23h59min59s";
}

void TestMarkTipDialog::formatTime()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(MarkTipDialog::formatTime(seconds), text);
    m_dialog->setEstimateTime(seconds);
    QCOMPARE(m_dialog->estimatedText(), text);
}

void TestMarkTipDialog::statusParser_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");
    QTest::newRow("status line, CR LF") << "<Run|WPos:0.000,0.000,1.500|FM:0|Er:0>\r\n" << "Run";
    QTest::newRow("answer to ?") << "<Hold|WPos:0.000,0.000,0.000|FM:0|Er:0>\nok\r\n" << "Hold";
    QTest::newRow("last line wins") << "<Run|FM:0>\r\n<Finish|FM:0>\r\n" << "Finish";
    // "before" is the value statusParser() stores in advance, so expecting it means the text was
    // ignored: a status line counts only with a line end and at least one field bar.
    QTest::newRow("no line end") << "<Hold|FM:0>" << "before";
    QTest::newRow("no field bar") << "<Hold>\r\n" << "before";
    // Text ahead of the opening bracket is skipped, and blanks around the word are removed.
    QTest::newRow("word trimmed") << "junk< Alarm |Er:3>\r\n" << "Alarm";
}

void TestMarkTipDialog::statusParser()
{
    QFETCH(QString, text);
    QFETCH(QString, status);
    CommonApi::GlobaDevStatus["status"] = QStringLiteral("before");
    MarkTipDialog::updateLaserStatus(text);
    QCOMPARE(CommonApi::GlobaDevStatus.value("status").toString(), status);
}

void TestMarkTipDialog::holdWhileHiddenShowsPaused()
{
    QSignalSpy timing(m_dialog, &MarkTipDialog::pauseTiming);
    QVERIFY(m_dialog->isHidden());
    // Emitting the signal directly stands in for a board reply. The checks follow without waiting,
    // so the dialog has to handle it synchronously.
    emit m_net->readTelnet(QStringLiteral("<Hold|WPos:0.000,0.000,0.000|FM:0|Er:0>\nok\r\n"));
    QCOMPARE(m_dialog->pauseButton()->text(), QStringLiteral("恢复"));
    QVERIFY(MarkTipDialog::isPaused());
    QCOMPARE(timing.size(), 1);
    // The argument is true when the clock is to stop and false when it is to go on.
    QCOMPARE(timing.first().first().toBool(), true);
    // A text without a status line changes nothing.
    emit m_net->readTelnet(QStringLiteral("ok\r\n"));
    QCOMPARE(m_dialog->pauseButton()->text(), QStringLiteral("恢复"));
}

void TestMarkTipDialog::runAfterHoldResumesTheClock()
{
    m_dialog->show();
    QSignalSpy timing(m_dialog, &MarkTipDialog::pauseTiming);
    emit m_net->readTelnet(QStringLiteral("<Hold|FM:0|Er:0>\r\n"));
    emit m_net->readTelnet(QStringLiteral("<Run|FM:0|Er:0>\r\n"));
    QCOMPARE(m_dialog->pauseButton()->text(), QStringLiteral("暂停"));
    QVERIFY(!MarkTipDialog::isPaused());
    // One signal for Hold and one for Run; the repeated Run further down must not add a third.
    QCOMPARE(timing.size(), 2);
    QCOMPARE(timing.last().first().toBool(), false);
    // Running on: the clock was already told.
    emit m_net->readTelnet(QStringLiteral("<Run|FM:0|Er:0>\r\n"));
    QCOMPARE(timing.size(), 2);
}

void TestMarkTipDialog::closeDialog_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("board");    // empty: link down
    QTest::addColumn<bool>("closed");      // the dialog is hidden afterwards
    QTest::addColumn<int>("confirms");
    QTest::addColumn<bool>("stopByte");    // the board was stopped

    QTest::newRow("idle, shown") << "Idle" << true << "KQ-D" << true << 1 << false;
    QTest::newRow("running") << "Run" << true << "KQ-D" << false << 0 << false;
    // The same state ends differently by model: KQ-L is sent a stop when the dialog closes, KQ-Dx
    // is not.
    QTest::newRow("finish on a static board") << "Finish" << true << "KQ-L" << true << 1 << true;
    QTest::newRow("finish on a DIY board") << "Finish" << true << "KQ-Dx" << true << 1 << false;
    // With the link up, closing a dialog that is already hidden confirms nothing. With the link
    // down, as in the next row, it still confirms once.
    QTest::newRow("idle, already hidden") << "Idle" << false << "KQ-L" << true << 0 << false;
    QTest::newRow("link down, hidden") << "Run" << false << "" << true << 1 << false;
    QTest::newRow("link down, shown") << "Run" << true << "" << true << 1 << false;
    QTest::newRow("alarm") << "Alarm" << true << "KQ-L" << true << 1 << true;
}

void TestMarkTipDialog::closeDialog()
{
    QFETCH(QString, state);
    QFETCH(bool, shown);
    QFETCH(QString, board);
    QFETCH(bool, closed);
    QFETCH(int, confirms);
    QFETCH(bool, stopByte);
    if (!board.isEmpty()) {
        connectBoard(board);
        // The simulator really runs whatever state the row names, so a stop shows up as its change
        // from Run to Idle.
        m_board->setState(QStringLiteral("Run"));
        // The board's own report reaches the dialog first; the row's state replaces it.
        QTRY_COMPARE(CommonApi::GlobaDevStatus.value("status").toString(), QStringLiteral("Run"));
    }
    CommonApi::GlobaDevStatus["status"] = state;
    if (shown)
        m_dialog->show();
    QSignalSpy confirm(m_dialog, &MarkTipDialog::confirmBtnClicked);
    QSignalSpy mark(m_dialog, &MarkTipDialog::markSignal);
    m_dialog->CloseDialog();
    QCOMPARE(m_dialog->isHidden(), closed);
    QCOMPARE(confirm.size(), confirms);
    // init() cleared the batch flags, so closing must not start another marking job.
    QCOMPARE(mark.size(), 0);
    if (m_board) {
        if (stopByte)
            QTRY_COMPARE(m_board->state(), QStringLiteral("Idle"));
        else {
            // That no stop arrives cannot be polled for, so an unwanted one gets 50 ms to reach
            // the board before the state is checked.
            QTest::qWait(50);
            QCOMPARE(m_board->state(), QStringLiteral("Run"));
        }
    }
}

// A static board's job was stopped by any reply during its transfer: the stored "Idle" was the
// state from before the job.
void TestMarkTipDialog::idleBoardWaitsForItsJobToSettle_data()
{
    QTest::addColumn<QString>("after");  // what happened to the transfer before the reply
    QTest::addColumn<bool>("closed");
    QTest::newRow("transfer running") << "running" << false;
    QTest::newRow("transfer ended, no status line since") << "ended" << false;
    QTest::newRow("transfer ended, board still idle") << "ended, idle line" << true;
    QTest::newRow("transfer given up") << "aborted" << true;
}

void TestMarkTipDialog::idleBoardWaitsForItsJobToSettle()
{
    QFETCH(QString, after);
    QFETCH(bool, closed);
    connectBoard(QStringLiteral("KQ-L"));
    QSignalSpy stops(m_board.get(), &BoardSimulator::realtimeReceived);
    QVERIFY(m_net->transfer()->SendFile(FilePacketType::MarkStatic, QByteArray(100, 'j')));
    // Except in the "running" row, the real transfer is halted here and its outcome is then played
    // by hand through the signals below.
    if (after != QLatin1String("running"))
        m_net->StopSendData();
    // The prefix matches both "ended" and "ended, idle line"; only the latter also gets a fresh
    // status line, which is what lets the dialog close.
    if (after.startsWith(QLatin1String("ended")))
        emit m_net->sendFinish(int(FilePacketType::MarkStatic));
    else if (after == QLatin1String("aborted"))
        emit m_net->sendAbort(QStringLiteral("no answer"));
    if (after.endsWith(QLatin1String("idle line")))
        emit m_net->readTelnet(QStringLiteral("<Idle|WPos:0.000,0.000,0.000|FM:0|Er:0>\r\n"));
    // The stored word is the same in all rows, so the result can depend only on what happened to
    // the transfer and whether a status line followed it.
    CommonApi::GlobaDevStatus["status"] = QStringLiteral("Idle");
    m_dialog->show();
    QSignalSpy confirm(m_dialog, &MarkTipDialog::confirmBtnClicked);

    emit m_net->readTelnet(QStringLiteral("ok\r\n"));  // a late answer to an earlier command
    m_dialog->CloseDialog();
    QCOMPARE(m_dialog->isHidden(), closed);
    // The count covers the late reply and the CloseDialog() call together, so the two must not
    // confirm twice.
    QCOMPARE(confirm.size(), closed ? 1 : 0);
    QCOMPARE(m_net->transfer()->isIdle(), after != QLatin1String("running"));
    m_net->StopSendData();
    if (closed) {
        QTRY_VERIFY(!stops.isEmpty());
        // The stop is recognised by the byte itself, 0x18, being the first realtime byte the board
        // received.
        QCOMPARE(stops.first().first().value<char>(), '\x18');
    }
}

void TestMarkTipDialog::pauseAndResumeReachTheBoard()
{
    connectBoard(QStringLiteral("KQ-D"));
    // One minute of job time keeps the simulated job from finishing during the test; it is set
    // before the job starts.
    m_board->config().jobDurationMs = 60000;
    m_board->setState(QStringLiteral("Run"));
    m_dialog->show();
    QSignalSpy timing(m_dialog, &MarkTipDialog::pauseTiming);

    m_dialog->pauseButton()->click();
    QTRY_COMPARE(m_board->state(), QStringLiteral("Hold"));
    // Two waits are needed: the board changes state first, and its report then has to travel back
    // before the button text can be checked.
    QTRY_COMPARE(CommonApi::GlobaDevStatus.value("status").toString(), QStringLiteral("Hold"));
    QCOMPARE(m_dialog->pauseButton()->text(), QStringLiteral("恢复"));
    QVERIFY(timing.first().first().toBool());

    m_dialog->pauseButton()->click();
    QTRY_COMPARE(m_board->state(), QStringLiteral("Run"));
    QTRY_COMPARE(CommonApi::GlobaDevStatus.value("status").toString(), QStringLiteral("Run"));
    QCOMPARE(m_dialog->pauseButton()->text(), QStringLiteral("暂停"));
    QCOMPARE(timing.last().first().toBool(), false);
    QVERIFY(m_dialog->pauseButton()->isEnabled());
}

void TestMarkTipDialog::stopSendsTheStopByteForEveryModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("static board") << "KQ-L";
    QTest::newRow("DIY board") << "KQ-D";
}

void TestMarkTipDialog::stopSendsTheStopByteForEveryModel()
{
    QFETCH(QString, model);
    connectBoard(model);
    m_board->setState(QStringLiteral("Run"));
    // Set so that the last check can show that stopping also clears the preview flag.
    staticPreview = true;
    m_dialog->show();
    QSignalSpy confirm(m_dialog, &MarkTipDialog::confirmBtnClicked);
    m_dialog->stopButton()->click();
    QTRY_COMPARE(m_board->state(), QStringLiteral("Idle"));
    QCOMPARE(confirm.size(), 1);
    QVERIFY(m_dialog->isHidden());
    QVERIFY(!staticPreview);
}

void TestMarkTipDialog::markButtonDuringBatchPreviewWaits()
{
    connectBoard(QStringLiteral("KQ-D"));
    QSignalSpy mark(m_dialog, &MarkTipDialog::markSignal);
    m_dialog->show();
    m_dialog->markButton()->click();
    QCOMPARE(mark.size(), 1);

    mode = MarkTipDialog::tr("批量打标");
    PreviewBatchMark = true;
    m_dialog->markButton()->click();
    // During a batch preview the click emits no second signal; it is remembered in
    // StartWorkBatchMark until the preview ends.
    QCOMPARE(mark.size(), 1);
    QVERIFY(StartWorkBatchMark);

    // The end of the batch preview starts the batch job and keeps the dialog open for it.
    CommonApi::GlobaDevStatus["status"] = QStringLiteral("Idle");
    m_dialog->CloseDialog();
    // CloseDialog() emits the postponed signal, raising the count from 1 to 2, and uses up both
    // flags so that the batch job starts only once.
    QCOMPARE(mark.size(), 2);
    QVERIFY(!m_dialog->isHidden());
    QVERIFY(!PreviewBatchMark);
    QVERIFY(!StartWorkBatchMark);
}

void TestMarkTipDialog::busyIndicatorTurnsOnceIn72Ticks()
{
    NqProcessBar busy;
    QList<double> angles;
    for (int i = 0; i < 72; ++i) {
        busy.updaterRotation();
        angles.append(busy.angle());
    }
    // Each tick adds 5 degrees, so index i holds 5 * (i + 1): index 70 gives 355, and index 71
    // reaches 360 and wraps to exactly 0.
    QCOMPARE(angles.at(0), 5.0);
    QCOMPARE(angles.at(70), 355.0);
    QCOMPARE(angles.at(71), 0.0);
    QCOMPARE(busy.size(), QSize(100, 100));
}

// The Q_OBJECT class is declared in this source file, so its generated moc code has to be included
// after it.
VARNEX_TEST_MAIN(TestMarkTipDialog)
#include "tst_marktipdialog.moc"
