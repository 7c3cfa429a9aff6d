/*
 * Exercises the device connection panel against a simulated board reached through loopback sockets
 * or two serial port names. One Gravcore, ComNetwork, ConfigSettings and MarkTipDialog serve the
 * whole run, while init builds a fresh panel for each test. A test brings up a link through the
 * panel, then injects reply text or puts a job buffer into Gravcore and emits its finish signal,
 * and compares what the board received with what the panel shows. Parameters, live status and
 * marking options are process-wide globals, so init has to reset them before the panel is built.
 */
#include "BoardSimulator.h"
#include "CommonApi.h"
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "Device/FileTransfer.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "Globals.h"
#include "Gravcore.h"
#include "PowerEventMonitor.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"
#include "DeviceWordDecoder.h"
#include "TopCommonWindows/SystemSettingWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QUdpSocket>
#include <QtTest>

#include <memory>

namespace {
// The header's tool tip of a refusal: the whole text, as rich text so that it wraps.
QString tipOf(const QString &refusal)
{
    // Escaping keeps a refusal that contains characters such as an ampersand or an angle bracket
    // readable as plain text; unescaped, the rich text tool tip would take them as markup. Tests
    // compare the label's whole tool tip with this result, so the panel has to build it in exactly
    // this form.
    return QStringLiteral("<p>%1</p>").arg(refusal.toHtmlEscaped());
}

// Bound on waits for the board's answers over loopback: the wait ends with the event, the bound only
// catches a board that never answers, so it leaves room for a loaded machine.
constexpr int EventTimeoutMs = 60000;

// A loopback port nobody listens on.
quint16 closedPort()
{
    // Listening on port 0 lets the system pick a free port. Closing the server again leaves a
    // number that was free a moment ago, so a connection attempt to it is refused at once instead
    // of running into a time-out.
    QTcpServer server;
    // Zero tells the caller that no port could be had; connectedOnlyOnceBothChannelsAreUp checks
    // for it before using the number.
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

// A job buffer as the facade hands it over: a body of device words and an 8-byte tail.
QByteArray jobBuffer(int size, char seed = 1)
{
    // The bytes climb by 7 from the seed and wrap at 256: seed 1 gives 1, 8, 15 and so on, and
    // index 37 gives 260, stored as 4. As 7 is odd the pattern repeats only after 256 bytes, so a
    // shifted, cut or swapped piece shows up in a comparison. Another seed gives a buffer that
    // differs in its every byte.
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char(seed + i * 7);
    return data;
}

// Builds a reply in the form of a parameter dump: numbered keys, one per line, closed by the ok
// line. With withPort the first key becomes "$IPF00", the mark of a port dump, without changing
// the number of keys: dumpText(2, true) holds "$IPF00=0" and "$K1=1".
QString dumpText(int keys, bool withPort, const QString &prefix = QStringLiteral("$K"))
{
    QString text;
    for (int i = 0; i < keys; ++i)
        text += (withPort && i == 0 ? QStringLiteral("$IPF00") : prefix + QString::number(i)) + QStringLiteral("=")
                + QString::number(i) + QStringLiteral("\n");
    return text + QStringLiteral("ok\r\n");
}
}

// The test class is also the owner of the shared state. Its helpers bring a board and a panel to a
// known point, so that a test body holds only what is particular to it.
class TestConnectDevicesWidget : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs initTestCase once, and init and cleanup around each test function and each of
    // its data rows. A slot whose name ends in _data is not a test of its own: it supplies the
    // rows for the slot of the same name without that ending.
    void initTestCase();
    void init();
    void cleanup();

    void firstStartWritesDefaultsAndSelectsUsb();
    void storedSettingsReachTheFacade();
    void deviceItemTextEndsWithMacTail_data();
    void deviceItemTextEndsWithMacTail();
    void connectSequenceRunsInOrderOverTheNetwork();
    void connectCheckGivesUpThenLateLinkStillConnects();
    void connectedOnlyOnceBothChannelsAreUp_data();
    void connectedOnlyOnceBothChannelsAreUp();
    void linkDropEndsTheRunningState();
    void changingTheMethodEndsTheLink_data();
    void changingTheMethodEndsTheLink();
    void failedUsbConnectIsForgottenOnAMethodChange();
    void settingsPageFollowsTheBoardCode();
    void searchTellsWhenNoBoardAnswers_data();
    void searchTellsWhenNoBoardAnswers();
    void autoConnectNeedsAddressAndMac();
    void savedBoardIsConnectedAtStart();
    void wakeReconnectRunsOnceAndOnlyWhileDataLinkIsDown();
    void dumpClasses_data();
    void dumpClasses();
    void dumpLinesKeepOnlySingleEquals();
    void deviceInformationIsTakenTolerantly_data();
    void deviceInformationIsTakenTolerantly();
    void usbDumpNamesTheBoardInTheDeviceCombo();
    void refusedLoginIsNotAnsweredWithAnotherLogin();
    void statusLinesUpdateTheLiveState_data();
    void statusLinesUpdateTheLiveState();
    void boardKeysRequestJobs_data();
    void boardKeysRequestJobs();
    void stateLineFollowsTheBoard_data();
    void stateLineFollowsTheBoard();
    void sceneSizeFollowsTheActiveLens_data();
    void sceneSizeFollowsTheActiveLens();
    void styleValuesFollowTheScreen_data();
    void styleValuesFollowTheScreen();
    void jobClockAddsPeriodsAcrossPauses();
    void pollAsksForStatusOnlyWhenAllowed();
    void markConcatenationRepeatsTheBody_data();
    void markConcatenationRepeatsTheBody();
    void previewConcatenationGrowsSmallBuffers_data();
    void previewConcatenationGrowsSmallBuffers();
    void networkJobsGoOutAsGenerated_data();
    void networkJobsGoOutAsGenerated();
    void refusedJobSendsNoFrame();
    void staticUsbJobIsRepeatedForThePasses_data();
    void staticUsbJobIsRepeatedForThePasses();
    void oversizedUsbJobSaysWhyItIsNotSent_data();
    void oversizedUsbJobSaysWhyItIsNotSent();
    void staticUsbJobOutlivesRepliesDuringItsTransfer_data();
    void staticUsbJobOutlivesRepliesDuringItsTransfer();
    void staticBoardDropsThePreemptedFinish();
    void finishClosesTheTipDialogOneSecondLater();
    void busyTransferIsNotALostLink();
    void linkLossWhileRunningShowsOneBox();
    void markRetrySendsWhenTheLinkReturns();
    void markRetryGivesUpOnTheFourthTick();
    void firmwareImageArrivesByteIdentical();
    void foreignFirmwareAsksFirst_data();
    void foreignFirmwareAsksFirst();
    void generatedSquareIsMarkedOncePerPass();
    void refusedJobSaysWhyOnTheStatusLine();
    void refusalTakesOneLineUntilTheNextJob_data();
    void refusalTakesOneLineUntilTheNextJob();
    void estimateOfTheBoardsDefaultsIsSeconds();
    void garbageStoredSettingsGiveDefaults();

private:
    // Starts a board and points the network object at it, but opens no link; connectNetwork or
    // connectUsb does that afterwards. The usb flag has to match the helper that follows, because
    // only the ports of the chosen kind are set.
    void startBoard(const QString &model, bool usb = false, bool requireLogin = true);
    void connectNetwork();
    void connectUsb();
    void newPanel();
    // Feeds text to the panel as if it had come from the command channel. The call is direct, so
    // its effects can be checked on the next line without waiting.
    void reply(const QString &text) { m_panel->onReadTelnet(text); }

    // These four live for the whole run and carry state from one test to the next unless init
    // resets it.
    Gravcore *m_core = nullptr;
    ComNetwork *m_net = nullptr;
    ConfigSettings *m_settings = nullptr;
    MarkTipDialog *m_dialog = nullptr;
    // Board and panel belong to a single test. The panel has to go first, because a board that
    // disappears under a living panel is reported as a lost link.
    std::unique_ptr<BoardSimulator> m_board;
    std::unique_ptr<ConnectDevicesWidget> m_panel;
    // Command lines the board has received since the last clear, in order of arrival. Only boards
    // connected to it in startBoard or in refusedLoginIsNotAnsweredWithAnotherLogin add to it;
    // tests that create their board differently leave it empty.
    QList<QByteArray> m_commands;
};

// The panel's constructor gets no arguments, so the objects it works with are registered by name
// here, before init builds the first panel. The settings go to a file under the test's own root
// directory.
void TestConnectDevicesWidget::initTestCase()
{
    m_core = new Gravcore(this);
    m_core->CreateGraphicsView();
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
    m_net = new ComNetwork;
    ServiceManage::Register(m_net, QStringLiteral("ComNetwork"));
    m_settings = new ConfigSettings(TestEnvironment::root() + QStringLiteral("/SystemSeting.ini"), this);
    ServiceManage::Register(m_settings, QStringLiteral("ConfigSettings"));
    m_dialog = new MarkTipDialog(nullptr, true, QStringLiteral("标刻中"));
    ServiceManage::Register(m_dialog, QStringLiteral("MarkTipDialog"));
}

// Undoes whatever the previous test left in the shared objects and globals, then builds a panel.
// The order matters at both ends: the old panel goes before its links are torn down, and the new
// one comes last because its constructor already reads the settings.
void TestConnectDevicesWidget::init()
{
    // With the old panel gone, the disconnects below have no receiver there that could show a box
    // or write settings.
    m_panel.reset();
    m_net->DestroyConnection();
    m_net->DestroyTelnet();
    m_net->disconnectSerialPorts();
    m_net->setSerialPortNames(QString(), QString());
    m_net->setMode(ComNetwork::MODE_NETWORK);
    // Connecting a "KQ-L" board turns the transfer time-outs off on the shared network object, so
    // they are turned on again for the next test.
    m_net->useTimeOut(true);
    m_board.reset();
    m_commands.clear();
    CommonApi::GlobaDevParam.clear();
    CommonApi::GlobaDevStatus.clear();
    CommonApi::GlobalDevInfo = dev_info();
    stl3DMode = stlRelief = staticPreview = PreviewBatchMark = StartWorkBatchMark = false;
    continuousMarking = autoUpdate = false;
    MarkTimes = 1;
    connectMode = 0;
    mode = QStringLiteral("平面标刻");
    // Without the group and without the file of the last connected board, the new panel behaves as
    // on a first start: default values, USB chosen and no board to connect to by itself.
    m_settings->removeGroup(QStringLiteral("System"));
    m_settings->sync();
    QFile::remove(ConnectDevicesWidget::deviceConnectPath());
    m_dialog->HardCloseDialog();
    newPanel();
}

// Runs after failed tests too. A check that fails returns from the test at once, so a message box
// may still be open here; it is closed before the panel and then the board are destroyed.
void TestConnectDevicesWidget::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(w))
            box->done(0);
    m_panel.reset();
    m_board.reset();
}

// The old panel is destroyed before the new one is constructed. Assigning directly would build the
// second panel while the first still listens to the same shared objects, and both would answer one
// signal.
void TestConnectDevicesWidget::newPanel()
{
    m_panel.reset();
    m_panel = std::make_unique<ConnectDevicesWidget>();
}

// The board's job time is cut to 150 ms, so a test can wait for the real end of a job. Tests that
// need another key, model name or acknowledge behaviour fill in their own BoardSimConfig instead
// of calling this. A failed check here returns only from this helper, as with the connect helpers
// below.
void TestConnectDevicesWidget::startBoard(const QString &model, bool usb, bool requireLogin)
{
    BoardSimConfig config;
    config.model = model;
    config.requireLogin = requireLogin;
    config.jobDurationMs = 150;
    m_board = std::make_unique<BoardSimulator>(config);
    // The test object is the context of the connection and the list is a member, so recording ends
    // with the board and never writes to a list that is gone.
    connect(m_board.get(), &BoardSimulator::commandReceived, this, [this](const QByteArray &line) { m_commands << line; });
    if (usb) {
        QVERIFY(m_board->startSerial());
        m_net->setSerialPortNames(m_board->commandPtyName(), m_board->dataPtyName());
    } else {
        QVERIFY(m_board->start());
        // The board picks its ports when it starts, so they can be read only now. Discovery has a
        // target of its own: it points at loopback, so the search asks the simulated board alone.
        m_net->setDataPort(m_board->dataPort());
        m_net->setTelnetPort(m_board->telnetPort());
        m_net->setDiscoveryTarget(QHostAddress(QHostAddress::LocalHost), m_board->discoveryPort());
    }
}

// Goes the way of an operator: choose the network, wait for the board in the list, press Connect.
// It expects startBoard to have run and the combo to stand at USB, as init leaves it, because an
// unchanged index emits no signal and the search would not start.
void TestConnectDevicesWidget::connectNetwork()
{
    // Changing the method to network starts the search by itself; the search button is not needed.
    m_panel->methodCombo()->setCurrentIndex(1);
    QTRY_COMPARE_WITH_TIMEOUT(m_panel->deviceCombo()->count(), 1, EventTimeoutMs);
    m_panel->connectButton()->click();
    // Data and command channel connect independently of each other, so both are awaited.
    QTRY_VERIFY_WITH_TIMEOUT(m_net->isConnected() && m_net->isConnectedTelnet(), EventTimeoutMs);
    // Identity, complete dump and port dump have all arrived once the port keys are merged.
    QTRY_VERIFY_WITH_TIMEOUT(CommonApi::GlobaDevParam.contains(QStringLiteral("$SIL03")), EventTimeoutMs);
}

// There is no search over USB. The serial ports open within the click, which is why the link is
// checked without waiting; the parameters still arrive later, and the last of them ends this
// helper.
void TestConnectDevicesWidget::connectUsb()
{
    m_panel->methodCombo()->setCurrentIndex(0);
    m_panel->connectButton()->click();
    QVERIFY(m_net->isConnected());
    QTRY_VERIFY_WITH_TIMEOUT(CommonApi::GlobaDevParam.contains(QStringLiteral("$SIL03")), EventTimeoutMs);
}

// ---- settings and connection control -------------------------------------------------------------------

void TestConnectDevicesWidget::firstStartWritesDefaultsAndSelectsUsb()
{
    // An absent key would also read as an empty map, so the presence of the key is what proves
    // that the panel wrote its defaults.
    QVERIFY(m_settings->hasKey(QStringLiteral("System/GlobalParam")));
    QVERIFY(m_settings->Get(QStringLiteral("System"), QStringLiteral("GlobalParam")).toMap().isEmpty());
    QCOMPARE(m_settings->Get(QStringLiteral("System"), QStringLiteral("SceneSize")).toInt(), -1);
    QCOMPARE(m_settings->Get(QStringLiteral("System"), QStringLiteral("connectMode")).toInt(), 0);
    QCOMPARE(m_panel->methodCombo()->currentIndex(), 0);
    QVERIFY(m_panel->searchButton()->isHidden());
    QCOMPARE(m_panel->connectionLine()->text(), QStringLiteral("未连接设备"));
}

// Stored settings are applied by the constructor, so they are written and synced first and the
// panel is rebuilt afterwards.
void TestConnectDevicesWidget::storedSettingsReachTheFacade()
{
    QMap<QString, QVariant> stored{{QStringLiteral("$130"), QStringLiteral("300")}};
    m_settings->Set(QStringLiteral("System"), QStringLiteral("GlobalParam"), stored);
    m_settings->Set(QStringLiteral("System"), QStringLiteral("SceneSize"), -1);
    m_settings->Set(QStringLiteral("System"), QStringLiteral("connectMode"), 1);
    m_settings->sync();
    // The facade is given a field of 50 first. The 300 seen below can then come only from the
    // stored "$130" that the new panel hands over.
    m_core->setSceneSize(50);
    newPanel();
    // The facade works with the stored map: a square larger than the field is cut to its 300 mm.
    QVERIFY(m_core->genGRBLRect(1, 1000, 10, 10, 20, 1).contains("X300.000Y0.000"));
    QCOMPARE(connectMode, 1);
    QCOMPARE(m_panel->methodCombo()->currentIndex(), 1);
    QVERIFY(!m_panel->searchButton()->isHidden());
}

// The tail is the last six characters of the address without its colons: "AA:BB:CC:DD:EE:FF" gives
// "DDEEFF". A shorter address is used whole, "AB:C" becoming "ABC", and without one the name keeps
// its underscore.
void TestConnectDevicesWidget::deviceItemTextEndsWithMacTail_data()
{
    QTest::addColumn<QString>("mac");
    QTest::addColumn<QString>("text");
    QTest::newRow("full mac") << "AA:BB:CC:DD:EE:FF" << "KQ-L_DDEEFF";
    QTest::newRow("short mac") << "AB:C" << "KQ-L_ABC";
    QTest::newRow("no mac") << "" << "KQ-L_";
}

void TestConnectDevicesWidget::deviceItemTextEndsWithMacTail()
{
    QFETCH(QString, mac);
    QFETCH(QString, text);
    QCOMPARE(ConnectDevicesWidget::deviceItemText(QStringLiteral("KQ-L"), mac), text);
}

// Follows one whole connect: the commands in their order, the signals they lead to, and what ends
// up in the globals, the settings and the file of the last board.
void TestConnectDevicesWidget::connectSequenceRunsInOrderOverTheNetwork()
{
    startBoard(QStringLiteral("KQ-L"));
    // The spies have to exist before connecting, since their signals are emitted while
    // connectNetwork is still waiting.
    QSignalSpy login(m_board.get(), &BoardSimulator::loginChecked);
    QSignalSpy ports(m_panel.get(), &ConnectDevicesWidget::updatePortParams);
    QSignalSpy sources(m_panel.get(), &ConnectDevicesWidget::sendSource);
    connectNetwork();

    // "$AI" → JSON → "$$A" → dump → "$LI=" → "?" → "$$H"
    QCOMPARE(m_commands.value(0), QByteArray("$AI"));
    QCOMPARE(m_commands.value(1), QByteArray("$$A"));
    QVERIFY(m_commands.value(2).startsWith("$LI="));
    // Four characters of "$LI=" and forty of login text make 44. The text itself is judged by the
    // board, which reports its verdict through loginChecked.
    QCOMPARE(m_commands.value(2).size(), 4 + 40);
    QCOMPARE(m_commands.value(3), QByteArray("?"));
    QCOMPARE(m_commands.value(4), QByteArray("$$H"));
    QTRY_VERIFY_WITH_TIMEOUT(!login.isEmpty(), EventTimeoutMs);
    QVERIFY(login.first().first().toBool());
    QCOMPARE(ports.size(), 1);
    QCOMPARE(sources.size(), 1);

    QCOMPARE(CommonApi::GlobalDevInfo.devModel, QStringLiteral("KQ-L"));
    QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$FM11")).toString(), QStringLiteral("175.000"));
    QVERIFY(CommonApi::GlobaDevParam.contains(QStringLiteral("$IPF00")));
    // The complete dump replaces the stored map, while the port keys are added only to the live
    // one. "$IPF00" is therefore found in the global map and not in the settings.
    const auto stored = m_settings->Get(QStringLiteral("System"), QStringLiteral("GlobalParam")).toMap();
    QCOMPARE(stored.value(QStringLiteral("$FM01")).toString(), QStringLiteral("110.000"));
    QVERIFY(!stored.contains(QStringLiteral("$IPF00")));  // port dumps are merged, not stored
    // The scene follows the lens in use: "$FM01" is 110.000, so 110 is both stored and handed out,
    // and not the 175 of "$FM11".
    QCOMPARE(m_settings->Get(QStringLiteral("System"), QStringLiteral("SceneSize")).toInt(), 110);
    QCOMPARE(m_panel->GetSceneSize(), 110);
    QVERIFY(!m_net->transfer()->timeOutUsed());  // "KQ-L" boards run without transfer time-outs

    QCOMPARE(m_panel->connectionLine()->text(), QStringLiteral("设备已连接:KQ-L_ABCDEF"));
    // This file is what a later start uses to find the same board again, so address, MAC and name
    // are all checked. The last six digits of the MAC, ABCDEF, also end the name shown above.
    QSettings saved(ConnectDevicesWidget::deviceConnectPath(), QSettings::IniFormat);
    QCOMPARE(saved.value(QStringLiteral("NetWork/Ip")).toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(saved.value(QStringLiteral("NetWork/mac")).toString(), QStringLiteral("02:4B:51:AB:CD:EF"));
    QCOMPARE(saved.value(QStringLiteral("NetWork/Name")).toString(), QStringLiteral("KQ-L"));
}

// Giving up is a matter of the status text only. A link that comes up afterwards, even one not
// started from the panel, must still be shown as connected and remembered.
void TestConnectDevicesWidget::connectCheckGivesUpThenLateLinkStillConnects()
{
    startBoard(QStringLiteral("KQ-D"));
    m_panel->methodCombo()->setCurrentIndex(1);
    QTRY_COMPARE_WITH_TIMEOUT(m_panel->deviceCombo()->count(), 1, EventTimeoutMs);
    // A device at an address nobody serves: the check gives up after its fourth tick.
    m_panel->connectToDevice(QHostAddress(QStringLiteral("127.0.0.2")));
    // Attempts that use the port from here on go to port 1 and not to the simulated board.
    m_net->setDataPort(1);
    QCOMPARE(m_panel->connectionLine()->text(), QStringLiteral("正在连接网络，请稍等..."));
    QTRY_COMPARE_WITH_TIMEOUT(m_panel->connectionLine()->text(), QStringLiteral("网络重连失败，请重试"), EventTimeoutMs);
    m_net->setDataPort(m_board->dataPort());
    // Both channels are opened directly on the network object, past the panel, to play the part of
    // a link that comes up after the check has ended.
    m_net->connectTelnet(QHostAddress(QHostAddress::LocalHost));
    m_net->connectDevice(QHostAddress(QHostAddress::LocalHost));
    QTRY_VERIFY_WITH_TIMEOUT(m_panel->connectionLine()->text().startsWith(QStringLiteral("设备已连接:")),
                             EventTimeoutMs);
    // init removed this file, so its existence shows that the late link was recorded as a
    // successful connect.
    QVERIFY(QFile::exists(ConnectDevicesWidget::deviceConnectPath()));
}

// A search that found nothing said nothing.
void TestConnectDevicesWidget::searchTellsWhenNoBoardAnswers_data()
{
    QTest::addColumn<QString>("target");  // where the probe goes
    QTest::addColumn<QString>("line");
    QTest::newRow("a board answers") << "board" << "未连接设备";
    QTest::newRow("nobody answers") << "closed port" << "未找到设备";
    QTest::newRow("the probe cannot be sent") << "port 0" << "未找到设备";
}

// The discovery target has to be set before the method is changed, because that change sends the
// probe.
void TestConnectDevicesWidget::searchTellsWhenNoBoardAnswers()
{
    QFETCH(QString, target);
    QFETCH(QString, line);
    startBoard(QStringLiteral("KQ-D"));
    if (target == QLatin1String("closed port")) {
        // Binding to port 0 yields a free UDP port, and closing the socket leaves it without a
        // listener.
        QUdpSocket probe;  // a port just freed: nobody listens there
        QVERIFY(probe.bind(QHostAddress::LocalHost, 0));
        const quint16 port = probe.localPort();
        probe.close();
        m_net->setDiscoveryTarget(QHostAddress(QHostAddress::LocalHost), port);
    } else if (target == QLatin1String("port 0")) {
        m_net->setDiscoveryTarget(QHostAddress(QHostAddress::LocalHost), 0);
    }
    m_panel->methodCombo()->setCurrentIndex(1);
    // The end of the search is awaited on its timer and not on the text, since in the row where a
    // board answers the text stays as it was from the start.
    QTRY_VERIFY_WITH_TIMEOUT(!m_panel->searchTimer()->isActive(), EventTimeoutMs);
    QCOMPARE(m_panel->connectionLine()->text(), line);
    QCOMPARE(m_panel->deviceCombo()->count(), target == QLatin1String("board") ? 1 : 0);
}

// "Device connected" was shown as soon as the data channel was up, with the command port refused.
void TestConnectDevicesWidget::connectedOnlyOnceBothChannelsAreUp_data()
{
    QTest::addColumn<bool>("commandRefused");
    QTest::newRow("command port refused") << true;
    QTest::newRow("data port refused") << false;
}

// Discovery is left working, so the board is found and only one of its two channels is refused.
// The line must then name that channel and its port and must not report a connection.
void TestConnectDevicesWidget::connectedOnlyOnceBothChannelsAreUp()
{
    QFETCH(bool, commandRefused);
    startBoard(QStringLiteral("KQ-D"));
    const quint16 port = closedPort();
    // closedPort returns 0 when it got no port, and the test would then run with a port number
    // that means something else.
    QVERIFY(port != 0);
    if (commandRefused)
        m_net->setTelnetPort(port);
    else
        m_net->setDataPort(port);
    m_panel->methodCombo()->setCurrentIndex(1);
    QTRY_COMPARE_WITH_TIMEOUT(m_panel->deviceCombo()->count(), 1, EventTimeoutMs);
    QSignalSpy refused(m_net, &ComNetwork::linkFailed);
    m_panel->connectButton()->click();
    // Reads the state of the channel that is not refused. Waiting for both the refusal and this
    // link makes the check below independent of which of the two comes first.
    const auto otherState = [this, commandRefused] {
        return commandRefused ? m_net->dataLinkState() : m_net->commandLinkState();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!refused.isEmpty() && otherState() == ComNetwork::LinkState::Up, EventTimeoutMs);
    const QString expected = commandRefused ? QStringLiteral("指令通道连接失败（端口%1）").arg(port)
                                            : QStringLiteral("数据通道连接失败（端口%1）").arg(port);
    QCOMPARE(m_panel->connectionLine()->text(), expected);
}

// After the link dropped mid-job the state line kept "working" and Start warned of a running board.
void TestConnectDevicesWidget::linkDropEndsTheRunningState()
{
    startBoard(QStringLiteral("KQ-D"));
    connectNetwork();
    // Ten minutes for the job, so the board is certain to be still marking when it is taken away.
    m_board->config().jobDurationMs = 600000;
    m_dialog->show();
    // The usual way to send a job in these tests: the buffer goes into markResult first, then the
    // finish signal is emitted by hand. The panel reads the buffer when the signal arrives, so the
    // order cannot be turned round.
    m_core->markResult = jobBuffer(500);
    emit m_core->genMDataFinish();
    QTRY_COMPARE_WITH_TIMEOUT(m_panel->stateLine()->text(), QStringLiteral("状态：加工中"), EventTimeoutMs);

    // Destroying the board closes its sockets, which the panel sees as a link lost in the middle
    // of a job. The status must leave "Run", or the next start would be taken for one on a busy
    // board.
    m_board.reset();  // the board goes away mid-job
    QTRY_COMPARE_WITH_TIMEOUT(m_panel->stateLine()->text(), QStringLiteral("状态：未连接"), EventTimeoutMs);
    QVERIFY(CommonApi::GlobaDevStatus.value(QStringLiteral("status")).toString() != QLatin1String("Run"));
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_panel->findChildren<QMessageBox *>().size(), 1);  // told once, while it ran
    m_panel->findChild<QMessageBox *>()->done(0);
    // The box is deleted from the event loop after it has been closed, so its disappearance has to
    // be awaited. Otherwise it would still be counted in the check after the second start.
    QTRY_COMPARE_WITH_TIMEOUT(m_panel->findChildren<QMessageBox *>().size(), 0, EventTimeoutMs);

    // Start again: the refused reconnect says the link is down, not that a job is running.
    QSignalSpy lost(m_net, &ComNetwork::tcpError);
    emit m_core->genMDataFinish();
    QVERIFY(lost.wait(EventTimeoutMs));
    QCOMPARE(m_panel->findChildren<QMessageBox *>().size(), 0);
    QCOMPARE(m_panel->connectionLine()->text(), QStringLiteral("网络重连失败，请重试"));
}

void TestConnectDevicesWidget::changingTheMethodEndsTheLink_data()
{
    QTest::addColumn<bool>("usb");
    QTest::newRow("network, then USB chosen") << false;
    QTest::newRow("USB, then network chosen") << true;
}

// A link of the method left behind is closed, and the two lines say so; a board that then goes
// away changes nothing of that.
void TestConnectDevicesWidget::changingTheMethodEndsTheLink()
{
    QFETCH(bool, usb);
    startBoard(QStringLiteral("KQ-D"), usb);
    if (usb)
        connectUsb();
    else
        connectNetwork();
    // Makes sure the board's state is on display first; otherwise the later check for the
    // unconnected text would not show a change.
    QTRY_VERIFY_WITH_TIMEOUT(!m_panel->stateLine()->text().isEmpty(), EventTimeoutMs);
    QVERIFY(m_panel->stateLine()->text() != QStringLiteral("状态：未连接"));

    m_panel->methodCombo()->setCurrentIndex(usb ? 1 : 0);
    QVERIFY(!m_net->isConnected());
    QVERIFY(!m_net->isConnectedTelnet());
    QCOMPARE(m_net->dataLinkState(), ComNetwork::LinkState::Down);
    QCOMPARE(m_net->commandLinkState(), ComNetwork::LinkState::Down);
    QVERIFY(!m_net->GetSPortStatus());
    QVERIFY(!m_panel->connectionLine()->text().startsWith(QStringLiteral("设备已连接")));
    QCOMPARE(m_panel->stateLine()->text(), QStringLiteral("状态：未连接"));

    // The poll asks nobody.
    m_commands.clear();
    // At 20 ms a tick, three ticks show quickly that the poll timer keeps running but sends no
    // "?". Counting ticks rather than time gives the check its meaning even on a slow machine.
    m_panel->pollTimer()->setInterval(20);
    QSignalSpy polled(m_panel->pollTimer(), &QTimer::timeout);
    QTRY_VERIFY_WITH_TIMEOUT(polled.size() >= 3, EventTimeoutMs);
    QVERIFY(!m_commands.contains("?"));

    // Now the board goes as well. After three more ticks both lines must read as before, because
    // the panel has no link to it that could be lost.
    m_board.reset();
    QTRY_VERIFY_WITH_TIMEOUT(polled.size() >= 6, EventTimeoutMs);
    QVERIFY(!m_panel->connectionLine()->text().startsWith(QStringLiteral("设备已连接")));
    QCOMPARE(m_panel->stateLine()->text(), QStringLiteral("状态：未连接"));
}

// The line kept "USB连接失败" after a switch to the network until Connect was pressed.
void TestConnectDevicesWidget::failedUsbConnectIsForgottenOnAMethodChange()
{
    startBoard(QStringLiteral("KQ-D"));
    const QString missing = TestEnvironment::root() + QStringLiteral("/no-such-port");
    m_net->setSerialPortNames(missing, missing);
    m_panel->methodCombo()->setCurrentIndex(0);
    m_panel->connectButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_panel->connectionLine()->text(), QStringLiteral("USB连接失败"), EventTimeoutMs);

    m_panel->methodCombo()->setCurrentIndex(1);
    // The old failure has to be gone with the method change itself, before the search brings any
    // result.
    QCOMPARE(m_panel->connectionLine()->text(), QStringLiteral("未连接设备"));
    QTRY_COMPARE_WITH_TIMEOUT(m_panel->deviceCombo()->count(), 1, EventTimeoutMs);
    QVERIFY(!m_panel->connectionLine()->text().contains(QStringLiteral("USB")));
    m_panel->connectButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(m_panel->connectionLine()->text().startsWith(QStringLiteral("设备已连接")), EventTimeoutMs);
}

// The settings page is adapted by the board's code ("DevModel"), whatever its "Model" text says.
void TestConnectDevicesWidget::settingsPageFollowsTheBoardCode()
{
    // The page is a local object registered by name, so that the panel can find it while
    // connecting.
    SystemSettingWidget page;
    ServiceManage::Register(&page, QStringLiteral("SystemSettingWidget"));
    // Starting from false, the true found at the end can only come from adapting the page to a
    // static board.
    autoSend = false;
    BoardSimConfig config;
    config.model = QStringLiteral("KQ-L");
    config.modelName = QStringLiteral("KQ-D");
    m_board = std::make_unique<BoardSimulator>(config);
    QVERIFY(m_board->start());
    m_net->setDataPort(m_board->dataPort());
    m_net->setTelnetPort(m_board->telnetPort());
    m_net->setDiscoveryTarget(QHostAddress(QHostAddress::LocalHost), m_board->discoveryPort());
    connectNetwork();
    // The page must leave the registry before it goes out of scope, since later tests connect
    // boards too and would reach a destroyed object. It is still alive here and is examined below.
    ServiceManage::Delete(QStringLiteral("SystemSettingWidget"));
    QCOMPARE(CommonApi::GlobalDevInfo.model, QStringLiteral("KQ-D"));
    QCOMPARE(CommonApi::GlobalDevInfo.devModel, QStringLiteral("KQ-L"));
    QVERIFY(autoSend);  // a static board sends automatically
    QVERIFY(page.findChild<QCheckBox *>(QStringLiteral("autoSendCB"))->isChecked());
}

// The saved board is recognised by address and MAC together. With only the address stored, the
// board in the list is not taken, although it is the same one; adding the MAC makes the same call
// connect.
void TestConnectDevicesWidget::autoConnectNeedsAddressAndMac()
{
    startBoard(QStringLiteral("KQ-D"));
    {
        // The inner block ends the life of the settings object before the panel reads the same
        // file again.
        QSettings saved(ConnectDevicesWidget::deviceConnectPath(), QSettings::IniFormat);
        saved.setValue(QStringLiteral("NetWork/Ip"), QStringLiteral("127.0.0.1"));
        saved.sync();
    }
    // The panel keeps the saved values in memory, so each change of the file needs this call
    // before AutoConnecting can see it.
    m_panel->ReadSuccessedIp();
    m_panel->methodCombo()->setCurrentIndex(1);
    // AutoConnecting chooses from the boards already found, so the search has to have delivered
    // its result first.
    QTRY_COMPARE_WITH_TIMEOUT(m_panel->deviceCombo()->count(), 1, EventTimeoutMs);
    m_panel->AutoConnecting();  // the address alone is not the saved board
    QCOMPARE(m_panel->connectionLine()->text(), QStringLiteral("找不到上一次连接的设备，请检查设备是否在线"));
    QVERIFY(!m_net->isConnected());

    {
        QSettings saved(ConnectDevicesWidget::deviceConnectPath(), QSettings::IniFormat);
        // This is the MAC the simulator reports, the same one
        // connectSequenceRunsInOrderOverTheNetwork finds in the file after a normal connect.
        saved.setValue(QStringLiteral("NetWork/mac"), QStringLiteral("02:4B:51:AB:CD:EF"));
        saved.sync();
    }
    m_panel->ReadSuccessedIp();
    m_panel->AutoConnecting();
    QTRY_VERIFY_WITH_TIMEOUT(m_net->isConnected(), EventTimeoutMs);
}

// Mode and saved board are written first and the panel is rebuilt afterwards. From the constructor
// on it has to search, recognise the board and connect without a single click.
void TestConnectDevicesWidget::savedBoardIsConnectedAtStart()
{
    startBoard(QStringLiteral("KQ-D"));
    m_settings->Set(QStringLiteral("System"), QStringLiteral("connectMode"), 1);
    m_settings->sync();
    {
        // The directory may not exist yet, as nothing in this test has connected before.
        QDir().mkpath(QFileInfo(ConnectDevicesWidget::deviceConnectPath()).absolutePath());
        QSettings saved(ConnectDevicesWidget::deviceConnectPath(), QSettings::IniFormat);
        saved.setValue(QStringLiteral("NetWork/Ip"), QStringLiteral("127.0.0.1"));
        saved.setValue(QStringLiteral("NetWork/mac"), QStringLiteral("02:4B:51:AB:CD:EF"));
    }
    newPanel();
    QTRY_VERIFY_WITH_TIMEOUT(m_net->isConnected(), EventTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_panel->connectionLine()->text(), QStringLiteral("设备已连接:KQ-D_ABCDEF"), EventTimeoutMs);
}

// A display that turns on may report it more than once. With the link up the signal must do
// nothing, and with the link down two signals must lead to one new connection.
void TestConnectDevicesWidget::wakeReconnectRunsOnceAndOnlyWhileDataLinkIsDown()
{
    startBoard(QStringLiteral("KQ-D"));
    connectNetwork();
    // The identity request "$AI" opens each connect sequence, so its count tells whether a new
    // connection was begun.
    const int before = m_commands.count(QByteArray("$AI"));
    emit PowerEventMonitor::instance()->displayTurnedOn();
    m_panel->checkAndReconnect();  // link up: nothing happens
    QCOMPARE(m_commands.count(QByteArray("$AI")), before);

    m_net->DestroyConnection();
    m_net->DestroyTelnet();
    QTRY_VERIFY_WITH_TIMEOUT(!m_net->isConnected(), EventTimeoutMs);
    // Created after the links are down, the spy counts only connections made by the two signals
    // that follow.
    QSignalSpy reconnected(m_net, &ComNetwork::dataLinkUp);
    emit PowerEventMonitor::instance()->displayTurnedOn();
    emit PowerEventMonitor::instance()->displayTurnedOn();
    QTRY_VERIFY_WITH_TIMEOUT(m_net->isConnected(), EventTimeoutMs);
    // Gives a second reconnect time to show itself; without this pause the count of one would be
    // checked too early to mean anything.
    QTest::qWait(300);
    QCOMPARE(reconnected.size(), 1);
}

// ---- replies --------------------------------------------------------------------------------------------

void TestConnectDevicesWidget::dumpClasses_data()
{
    QTest::addColumn<QString>("dump");
    QTest::addColumn<int>("mapSize");
    QTest::addColumn<bool>("merged");
    QTest::addColumn<bool>("stored");
    QTest::newRow("9 keys: not a dump") << dumpText(9, false) << 1 << false << false;
    QTest::newRow("12 with $IPF: merged") << dumpText(12, true) << 13 << true << false;
    QTest::newRow("12 without $IPF: replaces") << dumpText(12, false) << 12 << false << true;
    QTest::newRow("70 with $IPF: replaces") << dumpText(70, true) << 70 << false << true;
    QTest::newRow("80 keys: replaces") << dumpText(80, false) << 80 << false << true;
    QTest::newRow("over 10000 keys: refused") << dumpText(10002, false) << 1 << false << false;
}

void TestConnectDevicesWidget::dumpClasses()
{
    QFETCH(QString, dump);
    QFETCH(int, mapSize);
    QFETCH(bool, merged);
    QFETCH(bool, stored);
    // The key that shows the difference between merging and replacing.
    CommonApi::GlobaDevParam.insert(QStringLiteral("$OLD"), QStringLiteral("kept"));
    QSignalSpy ports(m_panel.get(), &ConnectDevicesWidget::updatePortParams);
    QSignalSpy toolbar(m_panel.get(), &ConnectDevicesWidget::sendUpdateDrawToolBar);
    QElapsedTimer clock;
    clock.start();
    reply(dump);
    QCOMPARE(CommonApi::GlobaDevParam.size(), mapSize);
    // A merge and a replacement are announced through different signals, and only a replacement
    // reaches the stored settings.
    QCOMPARE(ports.size(), merged ? 1 : 0);
    QCOMPARE(toolbar.size(), stored ? 1 : 0);
    QCOMPARE(m_settings->Get(QStringLiteral("System"), QStringLiteral("GlobalParam")).toMap().size(),
             stored ? mapSize : 0);
}

// A line counts only with exactly one equals sign, so "$A=1=2" and "noequals" are dropped. An
// empty value and an empty key are both kept, and of two lines with the same key the later one
// wins. That leaves three entries: "$B", the empty key and "$C" with 4.
void TestConnectDevicesWidget::dumpLinesKeepOnlySingleEquals()
{
    const auto params = ConnectDevicesWidget::parseDump(QStringLiteral("$A=1=2\n$B=\n=5\nnoequals\n$C=3\n$C=4"));
    QCOMPARE(params.size(), 3);
    QVERIFY(!params.contains(QStringLiteral("$A")));
    QCOMPARE(params.value(QStringLiteral("$B")).toString(), QString());
    QCOMPARE(params.value(QString()).toString(), QStringLiteral("5"));
    QCOMPARE(params.value(QStringLiteral("$C")).toString(), QStringLiteral("4"));
}

// The identity object is accepted inside other text or an array as well, but only a reply that is
// the plain object goes on to request the dump. The broken row must change nothing.
void TestConnectDevicesWidget::deviceInformationIsTakenTolerantly_data()
{
    const QString object = QStringLiteral(
        R"({"Model":"X","DevModel":"KQ-D","MAC":"AA:BB:CC:DD:EE:FF","SN":"123","ID":7})");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("asksForDump");
    QTest::newRow("object") << object + "\nok\r\n" << true << true;
    QTest::newRow("text around") << "hello " + object + "\nok\r\n" << true << false;
    QTest::newRow("array") << "[" + object + "]\nok\r\n" << true << false;
    QTest::newRow("broken") << QStringLiteral("{\"DevModel\":}\nok\r\n") << false << false;
}

void TestConnectDevicesWidget::deviceInformationIsTakenTolerantly()
{
    QFETCH(QString, text);
    QFETCH(bool, taken);
    QFETCH(bool, asksForDump);
    startBoard(QStringLiteral("KQ-D"));
    m_net->connectTelnet(QHostAddress(QHostAddress::LocalHost));
    QTRY_VERIFY_WITH_TIMEOUT(m_net->isConnectedTelnet(), EventTimeoutMs);
    // The real board answers too. Its whole sequence up to "$$H" has to be over and the list
    // cleared, or its own "$$A" would be taken for an answer to the injected text.
    QTRY_VERIFY_WITH_TIMEOUT(m_commands.contains("$AI"), EventTimeoutMs);
    // The real board's own sequence settles first.
    QTRY_VERIFY_WITH_TIMEOUT(m_commands.contains("$$H"), EventTimeoutMs);
    m_commands.clear();
    reply(text);
    // The board's own model is "KQ-D" and the injected one is "X", so the value shows which of the
    // two replies was applied last.
    QCOMPARE(CommonApi::GlobalDevInfo.model, taken ? QStringLiteral("X") : QStringLiteral("KQ-D"));
    if (taken) {
        QCOMPARE(CommonApi::GlobalDevInfo.devModel, QStringLiteral("KQ-D"));
        QCOMPARE(CommonApi::GlobalDevInfo.mac, QStringLiteral("AA:BB:CC:DD:EE:FF"));
        QVERIFY(CommonApi::GlobalDevInfo.ip.isNull());
        QVERIFY(CommonApi::GlobalDevInfo.id.isEmpty());  // a number is not an identity text
    }
    // The request travels over the socket, so it needs a moment to reach the board. The same pause
    // is what makes its absence in the other rows count.
    QTest::qWait(100);
    QCOMPARE(m_commands.contains("$$A"), asksForDump);
}

// No search fills the list over USB, so the entry is built from what the board tells about itself,
// in the form of deviceItemText.
void TestConnectDevicesWidget::usbDumpNamesTheBoardInTheDeviceCombo()
{
    startBoard(QStringLiteral("KQ-D"), true);
    connectUsb();
    QCOMPARE(m_panel->connectionLine()->text(), QStringLiteral("USB连接成功"));
    QCOMPARE(m_panel->deviceCombo()->count(), 1);
    QCOMPARE(m_panel->deviceCombo()->itemText(0), QStringLiteral("KQ-D_ABCDEF"));
}

// A board that rejects the login keeps answering, and each answer could set off the next login.
// The test lets the sequence settle, then checks that the number of logins stands still.
void TestConnectDevicesWidget::refusedLoginIsNotAnsweredWithAnotherLogin()
{
    BoardSimConfig config;
    config.handshakeKey = QByteArray(30, 'x');  // a key the application does not know
    m_board = std::make_unique<BoardSimulator>(config);
    connect(m_board.get(), &BoardSimulator::commandReceived, this, [this](const QByteArray &line) { m_commands << line; });
    QVERIFY(m_board->start());
    m_net->setDataPort(m_board->dataPort());
    m_net->setTelnetPort(m_board->telnetPort());
    m_net->setDiscoveryTarget(QHostAddress(QHostAddress::LocalHost), m_board->discoveryPort());
    connectNetwork();
    // Counts the login lines received so far. The lambda reads the member list anew at each call,
    // so it can be used before and after the pause.
    const auto logins = [this] {
        return std::count_if(m_commands.cbegin(), m_commands.cend(), [](const QByteArray &c) { return c.startsWith("$LI="); });
    };
    QTest::qWait(300);
    const auto settled = logins();
    QVERIFY(settled >= 1 && settled <= 3);  // at most one per reply of the connect sequence
    QTest::qWait(700);
    QCOMPARE(logins(), settled);
}

// Three coordinates give a height and fewer or unreadable ones give none. The lens decides the
// field in "$130": starting from 110, lens 1 on a "KQ-D" switches to the 175 of "$FM11", while a
// "KQ-L" keeps 110. "FM: 0" with a blank is not the text "0" and therefore counts as the other
// lens.
void TestConnectDevicesWidget::statusLinesUpdateTheLiveState_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QVariant>("thickness");
    QTest::addColumn<QString>("errorCode");
    QTest::addColumn<QString>("field");  // "$130" afterwards
    QTest::newRow("run with height") << "KQ-D" << "<Run|WPos:1,2,3.5|Er:12>\nok\r\n" << "Run" << QVariant(3.5)
                                     << "12" << "110";
    QTest::newRow("two coordinates") << "KQ-D" << "<Idle|WPos:1,2>\r\n" << "Idle" << QVariant() << "" << "110";
    QTest::newRow("garbage height") << "KQ-D" << "<Idle|WPos:1,2,abc>\r\n" << "Idle" << QVariant() << "" << "110";
    QTest::newRow("lens 1 on KQ-D") << "KQ-D" << "<Idle|FM:1>\r\n" << "Idle" << QVariant() << "" << "175";
    QTest::newRow("FM: 0 is not 0") << "KQ-D" << "<Idle|FM: 0>\r\n" << "Idle" << QVariant() << "" << "175";
    QTest::newRow("lens 1 on KQ-L") << "KQ-L" << "<Idle|FM:1>\r\n" << "Idle" << QVariant() << "" << "110";
    QTest::newRow("bracketed ok end") << "KQ-D" << "<Hold|WPos:0,0,1>\r\nok\r\n" << "Hold" << QVariant(1.0) << ""
                                      << "110";
    QTest::newRow("interrupt line") << "KQ-D" << "<irq:2>\r\n" << "" << QVariant() << "" << "110";
}

void TestConnectDevicesWidget::statusLinesUpdateTheLiveState()
{
    QFETCH(QString, model);
    QFETCH(QString, text);
    QFETCH(QString, status);
    QFETCH(QVariant, thickness);
    QFETCH(QString, errorCode);
    QFETCH(QString, field);
    startBoard(model);
    m_net->connectTelnet(QHostAddress(QHostAddress::LocalHost));
    QTRY_VERIFY_WITH_TIMEOUT(m_net->isConnectedTelnet(), EventTimeoutMs);
    // Model and lens values are preset by hand and the text is processed directly. The test does
    // not wait again after this point, so the board's own replies are not handled in between.
    CommonApi::GlobalDevInfo.devModel = model;
    CommonApi::GlobaDevParam[QStringLiteral("$130")] = QStringLiteral("110");
    CommonApi::GlobaDevParam[QStringLiteral("$FM01")] = QStringLiteral("110");
    CommonApi::GlobaDevParam[QStringLiteral("$FM11")] = QStringLiteral("175");
    QSignalSpy work(m_panel.get(), &ConnectDevicesWidget::sendMWorkInterrupt);
    m_panel->processTelnetString(text);
    QCOMPARE(CommonApi::GlobaDevStatus.value(QStringLiteral("status")).toString(), status);
    QCOMPARE(CommonApi::GlobaDevStatus.value(QStringLiteral("thickness")), thickness);
    if (thickness.isValid())
        QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$M206")).toDouble(), thickness.toDouble());
    QCOMPARE(CommonApi::GlobaDevStatus.value(QStringLiteral("errorCode")).toString(), errorCode);
    QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$130")).toString(), field);
    // None of these lines asks for a job, not even the lower case interrupt line, because the key
    // is matched with its case.
    QCOMPARE(work.size(), 0);
}

// A pending value of 2 is a mark request and 1 a preview request. With both keys in one reply both
// signals go out, but the preview is what stays pending. A board that is running or framing
// ignores its keys, and "IRQ:1" in the same reply suppresses the start key.
void TestConnectDevicesWidget::boardKeysRequestJobs_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("work");
    QTest::addColumn<int>("preview");
    QTest::addColumn<int>("pending");
    QTest::addColumn<bool>("stopByte");
    QTest::newRow("start key, static, idle") << "KQ-L" << "Idle" << "<IRQ:2>\r\n" << 1 << 0 << 2 << true;
    QTest::newRow("start key, DIY") << "KQ-D" << "Idle" << "<IRQ:2>\r\n" << 1 << 0 << 2 << false;
    QTest::newRow("start key while running") << "KQ-L" << "Run" << "<IRQ:2>\r\n" << 0 << 0 << 0 << false;
    QTest::newRow("preview key while framing") << "KQ-L" << "Frame" << "<IRQ:4>\r\n" << 0 << 0 << 0 << false;
    QTest::newRow("both keys: preview wins") << "KQ-D" << "Idle" << "<IRQ:2>\r\n<IRQ:4>\r\n" << 1 << 1 << 1 << false;
    QTest::newRow("batch motor stop") << "KQ-L" << "Idle" << "IRQ:1\r\n<IRQ:2>\r\n" << 0 << 0 << 0 << false;
    QTest::newRow("lower case key") << "KQ-L" << "Idle" << "<irq:2>\r\n" << 0 << 0 << 0 << false;
}

// Runs one reply with key presses through the panel, with board state and model given by the row.
// Login is switched off, as it plays no part here.
void TestConnectDevicesWidget::boardKeysRequestJobs()
{
    QFETCH(QString, model);
    QFETCH(QString, status);
    QFETCH(QString, text);
    QFETCH(int, work);
    QFETCH(int, preview);
    QFETCH(int, pending);
    QFETCH(bool, stopByte);
    startBoard(model, false, false);
    m_net->connectTelnet(QHostAddress(QHostAddress::LocalHost));
    QTRY_VERIFY_WITH_TIMEOUT(m_net->isConnectedTelnet(), EventTimeoutMs);
    // Waiting for the last command of the connect sequence keeps later replies of that sequence
    // from changing the state set below.
    QTRY_VERIFY_WITH_TIMEOUT(m_commands.contains("$$H"), EventTimeoutMs);
    CommonApi::GlobalDevInfo.devModel = model;
    CommonApi::GlobaDevStatus[QStringLiteral("status")] = status;
    m_panel->m_pendingRequest = 0;
    QSignalSpy workSpy(m_panel.get(), &ConnectDevicesWidget::sendMWorkInterrupt);
    QSignalSpy previewSpy(m_panel.get(), &ConnectDevicesWidget::sendMPreviewInterrupt);
    m_board->setState(status);  // the board keeps reporting the same state
    QTRY_COMPARE_WITH_TIMEOUT(CommonApi::GlobaDevStatus.value(QStringLiteral("status")).toString(), status,
                              EventTimeoutMs);
    m_board->setState(status);
    m_panel->processTelnetString(text);
    // The job starts run from the event loop, not inside the reply's handler.
    QCOMPARE(workSpy.size() + previewSpy.size(), 0);
    QCoreApplication::processEvents();
    QTRY_COMPARE_WITH_TIMEOUT(workSpy.size(), work, EventTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(previewSpy.size(), preview, EventTimeoutMs);
    QCOMPARE(m_panel->m_pendingRequest, pending);
    // Only a static board is locked while a key's request is open; the lock is lifted when the
    // generated data arrives.
    QCOMPARE(m_panel->irqLock(), model == QLatin1String("KQ-L") && pending != 0);
    // For rows without a stop both sides are false and the check passes at once. In the one row
    // with a stop the board itself has to be found in "Idle".
    QTRY_COMPARE_WITH_TIMEOUT(m_board->state() == QLatin1String("Idle") && stopByte, stopByte, EventTimeoutMs);
}

// The shown text depends on the exact state word. "<alarm>" in lower case is not recognised, so
// the line keeps the text of the state before it, which the test sets to "Run".
void TestConnectDevicesWidget::stateLineFollowsTheBoard_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ready") << "<Ready>" << "状态：就绪";
    QTest::newRow("idle") << "<Idle>" << "状态：空闲";
    QTest::newRow("frame") << "<Frame>" << "状态：走边框";
    QTest::newRow("run") << "<Run>" << "状态：加工中";
    QTest::newRow("hold") << "<Hold>" << "状态：暂停";
    QTest::newRow("alarm with code") << "<Alarm|Er:3>" << "状态：报警（E3）";
    QTest::newRow("alarm without code") << "<Alarm>" << "状态：报警";
    QTest::newRow("finish") << "<Finish>" << "状态：加工完成";
    QTest::newRow("lower case alarm") << "<alarm>" << "状态：加工中";
}

void TestConnectDevicesWidget::stateLineFollowsTheBoard()
{
    QFETCH(QString, line);
    QFETCH(QString, shown);
    startBoard(QStringLiteral("KQ-D"), false, false);
    m_net->connectTelnet(QHostAddress(QHostAddress::LocalHost));
    QTRY_VERIFY_WITH_TIMEOUT(m_net->isConnectedTelnet(), EventTimeoutMs);
    // Puts a known state on the line first, so a state word that is ignored can be told from one
    // that is shown.
    m_panel->processTelnetString(QStringLiteral("<Run>\r\n"));
    // An error code left in the live status would otherwise be added to the alarm that came
    // without one.
    CommonApi::GlobaDevStatus.remove(QStringLiteral("errorCode"));
    m_panel->processTelnetString(line + QStringLiteral("\r\n"));
    QCOMPARE(m_panel->stateLine()->text(), shown);
}

// The lens picks the parameter and the value is cut to whole millimetres: lens 1 takes "$FM11", so
// 300.7 becomes 300, and lens 0 takes "$FM01", so 110.9 becomes 110. With no value, or with one
// like 1e300 that no int can hold, the size is 150.
void TestConnectDevicesWidget::sceneSizeFollowsTheActiveLens_data()
{
    QTest::addColumn<QVariant>("fm");
    QTest::addColumn<QString>("fm01");
    QTest::addColumn<QString>("fm11");
    QTest::addColumn<int>("size");
    QTest::newRow("lens 1") << QVariant(1) << "110" << "300.7" << 300;
    QTest::newRow("lens 0") << QVariant(0) << "110.9" << "300" << 110;
    QTest::newRow("nothing known") << QVariant() << "" << "" << 150;
    QTest::newRow("garbage") << QVariant(0) << "1e300" << "" << 150;
}

// Values are entered only where the row has them, so an empty cell means an absent key and not an
// empty text.
void TestConnectDevicesWidget::sceneSizeFollowsTheActiveLens()
{
    QFETCH(QVariant, fm);
    QFETCH(QString, fm01);
    QFETCH(QString, fm11);
    QFETCH(int, size);
    if (fm.isValid())
        CommonApi::GlobaDevStatus[QStringLiteral("fm")] = fm;
    if (!fm01.isEmpty())
        CommonApi::GlobaDevParam[QStringLiteral("$FM01")] = fm01;
    if (!fm11.isEmpty())
        CommonApi::GlobaDevParam[QStringLiteral("$FM11")] = fm11;
    m_panel->SaveSceneSize();
    QCOMPARE(m_panel->GetSceneSize(), size);
    QCOMPARE(m_settings->Get(QStringLiteral("System"), QStringLiteral("SceneSize")).toInt(), size);
}

// The factor is the screen's size relative to 1920 by 1080. The arrow height shows the scaling: 20
// times 2560/1920 is 26.7 and gives 27. The font does not shrink with it on the small screen: 13
// times 0.71 would be about 9, yet it stays at 13.
void TestConnectDevicesWidget::styleValuesFollowTheScreen_data()
{
    QTest::addColumn<double>("s");
    QTest::addColumn<QList<int>>("values");  // B F R P group comboPad drop arrowW arrowH comboH
    QTest::newRow("1920x1080") << 1.0 << QList<int>{1, 13, 3, 6, 22, 10, 25, 18, 20, 26};
    QTest::newRow("2560x1440") << 2560.0 / 1920 << QList<int>{1, 17, 4, 8, 26, 13, 33, 24, 27, 34};
    QTest::newRow("3840x2160") << 2.0 << QList<int>{2, 26, 6, 12, 35, 20, 50, 36, 40, 52};
    QTest::newRow("1366x768") << 768.0 / 1080 << QList<int>{1, 13, 2, 4, 22, 7, 18, 13, 14, 19};
}

void TestConnectDevicesWidget::styleValuesFollowTheScreen()
{
    QFETCH(double, s);
    QFETCH(QList<int>, values);
    const auto v = ConnectDevicesWidget::styleValues(s);
    QCOMPARE((QList<int>{v.border, v.font, v.radius, v.padding, v.groupFont, v.comboPadding, v.dropDown,
                         v.arrowWidth, v.arrowHeight, v.comboHeight}),
             values);
    // The device combo keeps its width on small screens; heights scale.
    const int comboWidth = m_panel->deviceCombo()->minimumWidth();
    QVERIFY(comboWidth >= 121);
    m_panel->applyScale(0.75);
    QCOMPARE(m_panel->deviceCombo()->minimumWidth(), comboWidth);
    // The height does follow the factor in both directions, 21 at 0.75 and 35 at 1.25, which is 28
    // at factor 1.
    QCOMPARE(m_panel->deviceCombo()->minimumHeight(), 21);
    QCOMPARE(m_panel->connectionLine()->maximumWidth(), 16677215);
    m_panel->applyScale(1.25);
    QCOMPARE(m_panel->deviceCombo()->minimumHeight(), 35);
    QVERIFY(m_panel->deviceCombo()->maximumWidth() >= comboWidth);
}

// ---- clock and poll --------------------------------------------------------------------------------------

void TestConnectDevicesWidget::jobClockAddsPeriodsAcrossPauses()
{
    m_panel->onResetTimingTime();
    QTest::qWait(300);
    emit m_dialog->pauseTiming(true);
    const double first = m_panel->elapsedSeconds();
    QTest::qWait(200);
    QCOMPARE(m_panel->elapsedSeconds(), first);  // paused time does not count
    emit m_dialog->pauseTiming(false);
    QTest::qWait(200);
    emit m_dialog->pauseTiming(true);
    QVERIFY(m_panel->elapsedSeconds() >= 0.5);
    QVERIFY(m_panel->elapsedSeconds() < 0.5 + 0.4);
    m_panel->onResetTimingTime();
    // The reset comes while the clock is paused. It has to clear the sum and also set the clock
    // running again.
    QVERIFY(m_panel->elapsedSeconds() < 0.1);
    QVERIFY(m_panel->isTiming());
}

void TestConnectDevicesWidget::pollAsksForStatusOnlyWhenAllowed()
{
    QCOMPARE(m_panel->pollTimer()->interval(), 60000);
    QVERIFY(m_panel->pollTimer()->isActive());
    startBoard(QStringLiteral("KQ-D"), false, false);
    m_net->connectTelnet(QHostAddress(QHostAddress::LocalHost));
    QTRY_VERIFY_WITH_TIMEOUT(m_commands.contains("$$H"), EventTimeoutMs);
    // The normal interval of a minute is checked above and then shortened, so that several polls
    // fit into the test.
    m_panel->pollTimer()->setInterval(50);
    QTRY_VERIFY_WITH_TIMEOUT(m_commands.count("?") >= 3, EventTimeoutMs);

    stlRelief = true;
    // Requests already on their way may still arrive after the flag is set, so the count is taken
    // only after a short pause.
    QTest::qWait(100);
    const int polled = m_commands.count("?");
    QTest::qWait(200);
    QCOMPARE(m_commands.count("?"), polled);
    stlRelief = false;
    // With the flag cleared again, only the closed command channel is left to keep the poll
    // silent.
    m_net->DestroyTelnet();
    QTest::qWait(200);
    QCOMPARE(m_commands.count("?"), polled);
}

// ---- job buffers -----------------------------------------------------------------------------------------

void TestConnectDevicesWidget::markConcatenationRepeatsTheBody_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("times");
    QTest::addColumn<bool>("continuous");
    QTest::addColumn<int>("copies");
    QTest::newRow("three passes") << 100 << 3 << false << 3;
    QTest::newRow("continuous") << 100 << 3 << true << 999;
    QTest::newRow("no passes") << 100 << 0 << false << 0;
    QTest::newRow("negative passes") << 100 << -2 << false << 0;
    QTest::newRow("tail only buffer") << 8 << 3 << false << -1;
}

void TestConnectDevicesWidget::markConcatenationRepeatsTheBody()
{
    QFETCH(int, size);
    QFETCH(int, times);
    QFETCH(bool, continuous);
    QFETCH(int, copies);
    MarkTimes = times;
    continuousMarking = continuous;
    const QByteArray data = jobBuffer(size);
    m_panel->setMarkData(data);
    const QByteArray result = m_panel->MarkDataByteConcate();
    if (copies < 0) {
        QCOMPARE(result, data);
        return;
    }
    QCOMPARE(result, data.left(size - 8).repeated(copies) + data.right(8));
}

// Previews below 0xF000 bytes are repeated until their bodies fill at least 0xA00001 bytes. A
// buffer of exactly 0xF000 is large enough and stays as it is, and so does one of 8 bytes, which
// has no body to repeat.
void TestConnectDevicesWidget::previewConcatenationGrowsSmallBuffers_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("grows");
    QTest::newRow("100 bytes") << 100 << true;
    QTest::newRow("0xEFFF bytes") << 0xEFFF << true;
    QTest::newRow("0xF000 bytes") << 0xF000 << false;
    QTest::newRow("8 bytes") << 8 << false;
}

void TestConnectDevicesWidget::previewConcatenationGrowsSmallBuffers()
{
    QFETCH(int, size);
    QFETCH(bool, grows);
    const QByteArray data = jobBuffer(size);
    m_panel->setPreviewData(data);
    const QByteArray result = m_panel->PreviewDataByteConcate();
    if (!grows) {
        QCOMPARE(result, data);
        return;
    }
    const qsizetype body = size - 8;
    // Division rounded up. For 100 bytes the body is 92, and 10485761 / 92 gives 113976 copies, or
    // 10485792 bytes plus the tail. One copy less would fall short of the limit, which the check
    // below confirms from both sides.
    const qsizetype copies = (0xA00001 + body - 1) / body;
    QCOMPARE(result.size(), copies * body + 8);
    QVERIFY(copies * body >= 0xA00001 && (copies - 1) * body < 0xA00001);
    QCOMPARE(result.right(8), data.right(8));
    QCOMPARE(result.left(body), data.left(body));
}

// ---- sending jobs to the simulated board -----------------------------------------------------------------

void TestConnectDevicesWidget::networkJobsGoOutAsGenerated_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<uint>("markType");
    QTest::addColumn<uint>("previewType");
    QTest::newRow("DIY board") << "KQ-D" << 2u << 7u;
    QTest::newRow("static board") << "KQ-L" << 0u << 1u;
}

// Sends a mark job and then a preview over one network link. The pass count is set to 3 to show
// that over the network the mark buffer is not multiplied, unlike a static board's USB job.
void TestConnectDevicesWidget::networkJobsGoOutAsGenerated()
{
    QFETCH(QString, model);
    QFETCH(uint, markType);
    QFETCH(uint, previewType);
    startBoard(model);
    connectNetwork();
    MarkTimes = 3;
    QSignalSpy progress(m_panel.get(), &ConnectDevicesWidget::sendProgressDialogSignal);
    const QByteArray head = QByteArrayLiteral("{\"job\":1}");
    m_core->markResult = head + jobBuffer(70000);
    // A static board sends data only if it matches the open request, 2 for a mark and 1 for a
    // preview.
    m_panel->m_pendingRequest = 2;
    emit m_core->genMDataFinish();
    QTRY_COMPARE_WITH_TIMEOUT(m_board->transfersReceived(), 1, EventTimeoutMs);
    QCOMPARE(m_board->lastTransferType(), markType);
    QCOMPARE(m_board->lastTransfer(), m_core->markResult);  // head kept, passes not repeated
    QCOMPARE(progress.value(0).value(0).toString(), QStringLiteral("发送激光数据"));
    // Only static boards match finishes against the request.
    QCOMPARE(m_panel->m_pendingRequest, model == QLatin1String("KQ-L") ? 0 : 2);

    // The board has to finish the mark before the preview is sent, or the second job would meet a
    // busy board.
    QTRY_COMPARE_WITH_TIMEOUT(CommonApi::GlobaDevStatus.value(QStringLiteral("status")).toString(),
                              QStringLiteral("Finish"), EventTimeoutMs);
    m_core->previewResult = jobBuffer(100, 3);
    m_panel->m_pendingRequest = 1;
    emit m_core->genPDataFinish();
    QTRY_COMPARE_WITH_TIMEOUT(m_board->transfersReceived(), 2, EventTimeoutMs);
    QCOMPARE(m_board->lastTransferType(), previewType);
    if (model == QLatin1String("KQ-L")) {
        // A static board gets the enlarged preview. The expected buffer is computed by the panel's
        // own routine, whose result previewConcatenationGrowsSmallBuffers checks separately.
        m_panel->setPreviewData(m_core->previewResult);
        QCOMPARE(m_board->lastTransfer(), m_panel->PreviewDataByteConcate());
    } else {
        QCOMPARE(m_board->lastTransfer(), m_core->previewResult);
    }
}

// On a pointer board a job goes as its frame first (transfer type 7): a job the gate refused still
// sent it and left the board tracing the frame until Stop.
void TestConnectDevicesWidget::refusedJobSendsNoFrame()
{
    startBoard(QStringLiteral("KQ-D"));
    connectNetwork();
    QPainterPath square;
    square.addRect(0, 0, 500, 500);
    // The scene is shared by all tests. The smart pointer deletes the item, and with it its place
    // in the scene, even when a check returns early.
    std::unique_ptr<QGraphicsItem> item(m_core->addScenePathItem(square, true));
    MARK_PARAM p = m_core->getBaseParam(item.get());
    const double repeat = p.repeat;
    // A repeat count far outside its bounds makes the generation refuse the job; the old value is
    // kept for the second half.
    p.repeat = 1e9;
    m_core->setBaseParam(item.get(), p);
    QSignalSpy failed(m_core, &Gravcore::genPDataFailed);
    QSignalSpy done(m_core, &Gravcore::genPDataFinish);
    m_panel->m_pendingRequest = 1;
    m_core->genPreviewProject(s_genDataParam(), {item.get()}, false);
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, EventTimeoutMs);

    // The same shape within its bounds: its frame is the one transfer the board gets.
    p.repeat = repeat;
    m_core->setBaseParam(item.get(), p);
    m_panel->m_pendingRequest = 1;
    m_core->genPreviewProject(s_genDataParam(), {item.get()}, false);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, EventTimeoutMs);
    // One transfer in total after two requests proves that the refused one sent nothing.
    QTRY_COMPARE_WITH_TIMEOUT(m_board->transfersReceived(), 1, EventTimeoutMs);
    QCOMPARE(m_board->lastTransferType(), 7u);
    QCOMPARE(m_board->lastTransfer(), m_core->previewResult);
}

void TestConnectDevicesWidget::staticUsbJobIsRepeatedForThePasses_data()
{
    QTest::addColumn<int>("times");
    QTest::addColumn<bool>("continuous");
    QTest::newRow("three passes") << 3 << false;
    QTest::newRow("continuous") << 3 << true;
}

// Over USB a static board gets the passes written out in the data: three passes of 1000 bytes are
// 3 * 992 + 8 = 2984 bytes, and continuous marking gives 999 * 992 + 8 = 991016.
void TestConnectDevicesWidget::staticUsbJobIsRepeatedForThePasses()
{
    QFETCH(int, times);
    QFETCH(bool, continuous);
    startBoard(QStringLiteral("KQ-L"), true);
    connectUsb();
    MarkTimes = times;
    continuousMarking = continuous;
    QSignalSpy tip(m_panel.get(), &ConnectDevicesWidget::sendMDataTip);
    m_core->markResult = jobBuffer(1000);
    m_panel->m_pendingRequest = 2;
    emit m_core->genMDataFinish();
    QTRY_VERIFY_WITH_TIMEOUT(m_board->transfersReceived() == 1, EventTimeoutMs);
    QCOMPARE(m_board->lastTransferType(), 0u);
    QCOMPARE(m_board->lastTransfer(), m_panel->MarkDataByteConcate());
    QCOMPARE(tip.size(), 1);
}

// A continuous USB job over the 32-bit frame total ended on "USB连接失败", hiding the real reason.
void TestConnectDevicesWidget::oversizedUsbJobSaysWhyItIsNotSent_data()
{
    QTest::addColumn<bool>("continuous");
    QTest::addColumn<int>("passes");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("why");
    QTest::newRow("999 passes of 5 MB: about 5 GB") << true << 1 << 5'000'000 << "数据过大，请减少标刻次数";
    // Sent two million times over: the count is beyond what the mark-count editors offer.
    QTest::newRow("two million passes of 1 KB")
        << false << 2'000'000 << 1000 << "标刻次数为 2000000，超出允许范围 0 至 1000000，无法加工";
}

void TestConnectDevicesWidget::oversizedUsbJobSaysWhyItIsNotSent()
{
    QFETCH(bool, continuous);
    QFETCH(int, passes);
    QFETCH(int, bytes);
    QFETCH(QString, why);
    startBoard(QStringLiteral("KQ-L"), true);
    connectUsb();
    continuousMarking = continuous;
    MarkTimes = passes;
    QSignalSpy lost(m_net, &ComNetwork::sendOpenFail);
    QSignalSpy progress(m_panel.get(), &ConnectDevicesWidget::sendProgressDialogSignal);
    m_core->markResult = jobBuffer(bytes);
    m_panel->m_pendingRequest = 2;
    emit m_core->genMDataFinish();
    // Nothing is awaited here: the refusal has to come from within the signal's handler, before a
    // single byte is sent. The reason appears in the header and in the progress dialog, and the
    // USB link is not reported as lost.
    QCOMPARE(m_panel->refusalShown(), why);
    QCOMPARE(m_panel->connectionLine()->toolTip(), tipOf(why));
    QCOMPARE(lost.size(), 0);
    QCOMPARE(progress.size(), 1);
    QCOMPARE(progress.first().first().toString(), why);
    QCOMPARE(m_board->transfersReceived(), 0);
    QVERIFY(m_net->transfer()->isIdle());
}

// A static board's USB job was stopped by any reply arriving during its transfer.
void TestConnectDevicesWidget::staticUsbJobOutlivesRepliesDuringItsTransfer_data()
{
    QTest::addColumn<QString>("late");
    QTest::newRow("answers to earlier commands") << "ok\r\nok\r\n";
    QTest::newRow("status line from before the job") << "<Idle|WPos:0.000,0.000,0.000|FM:0|Er:0>\nok\r\n";
}

// The transfer is still going when the late reply is handed to the panel. Neither the dialog nor
// the transfer may react to it, and the job must then run to its real end.
void TestConnectDevicesWidget::staticUsbJobOutlivesRepliesDuringItsTransfer()
{
    QFETCH(QString, late);
    startBoard(QStringLiteral("KQ-L"), true);
    connectUsb();
    QCOMPARE(CommonApi::GlobaDevStatus.value(QStringLiteral("status")).toString(), QStringLiteral("Idle"));
    // Opens the dialog with the job, as the marking page would. The dialog outlives this test, so
    // the connection is taken back at the end.
    connect(m_panel.get(), &ConnectDevicesWidget::sendMDataTip, m_dialog, &QWidget::show);
    // Records what the board really sends; the injected text goes directly to the panel and does
    // not appear here.
    QSignalSpy replies(m_net, &ComNetwork::readTelnet);
    MarkTimes = 3;
    m_core->markResult = jobBuffer(70000);  // two chunks
    m_panel->m_pendingRequest = 2;
    emit m_core->genMDataFinish();
    QVERIFY(m_dialog->isVisible());
    QVERIFY(!m_net->transfer()->isIdle());
    reply(late);
    QVERIFY(m_dialog->isVisible());
    QVERIFY(!m_net->transfer()->isIdle());

    // Looks through all recorded replies, because "Finish" need not be in the last one.
    const auto finished = [&] {
        for (const QList<QVariant> &r : std::as_const(replies))
            if (r.first().toString().contains(QLatin1String("Finish")))
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(finished(), EventTimeoutMs);  // a stopped board never finishes
    QCOMPARE(m_board->lastTransfer(), m_panel->MarkDataByteConcate());
    QTRY_VERIFY_WITH_TIMEOUT(m_dialog->isHidden(), EventTimeoutMs);  // closed by the job's end
    disconnect(m_panel.get(), &ConnectDevicesWidget::sendMDataTip, m_dialog, &QWidget::show);
}

// The preview key locks the panel and opens a preview request. When a mark request replaces it
// before the preview data is ready, the late data is dropped: nothing is sent, the lock is lifted
// and the mark request stays open.
void TestConnectDevicesWidget::staticBoardDropsThePreemptedFinish()
{
    startBoard(QStringLiteral("KQ-L"));
    connectNetwork();
    m_core->previewResult = jobBuffer(100);
    m_panel->processTelnetString(QStringLiteral("<IRQ:4>\r\n"));
    QVERIFY(m_panel->irqLock());
    m_panel->m_pendingRequest = 2;  // a mark request came in meanwhile
    emit m_core->genPDataFinish();
    QVERIFY(!m_panel->irqLock());
    QCOMPARE(m_panel->m_pendingRequest, 2);
    QTest::qWait(200);
    QCOMPARE(m_board->transfersReceived(), 0);

    // Here the request does match the data, and the 3D mode alone holds the job back. The request
    // stays open for the page that sends its own data.
    stl3DMode = true;  // the 3D pages send their own mark data
    m_core->markResult = jobBuffer(100);
    emit m_core->genMDataFinish();
    QCOMPARE(m_panel->m_pendingRequest, 2);
    QTest::qWait(200);
    QCOMPARE(m_board->transfersReceived(), 0);
}

// The finish line stops the job clock at once, while the dialog stays open until closeTipTimer
// fires.
void TestConnectDevicesWidget::finishClosesTheTipDialogOneSecondLater()
{
    startBoard(QStringLiteral("KQ-D"));
    connectNetwork();
    m_dialog->show();
    m_panel->onResetTimingTime();
    m_core->markResult = jobBuffer(500);
    emit m_core->genMDataFinish();
    QTRY_COMPARE_WITH_TIMEOUT(CommonApi::GlobaDevStatus.value(QStringLiteral("status")).toString(),
                              QStringLiteral("Run"), EventTimeoutMs);
    // The timer running is the sign that the finish was handled, so the time read next is the
    // job's final time.
    QTRY_VERIFY_WITH_TIMEOUT(m_panel->closeTipTimer()->isActive(), EventTimeoutMs);  // "Finish" arrived
    const double jobTime = m_panel->elapsedSeconds();
    QTest::qWait(150);
    QCOMPARE(m_panel->elapsedSeconds(), jobTime);  // the clock stopped with the job
    QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->isVisible(), EventTimeoutMs);

    // Tracing the frame keeps the dialog open.
    m_dialog->show();
    m_board->setState(QStringLiteral("Frame"));
    QTRY_COMPARE_WITH_TIMEOUT(CommonApi::GlobaDevStatus.value(QStringLiteral("status")).toString(),
                              QStringLiteral("Frame"), EventTimeoutMs);
    // The timer is started by hand with a short interval, to see what its handler does while the
    // board is tracing a frame.
    m_panel->closeTipTimer()->start(10);
    QTest::qWait(100);
    QVERIFY(m_dialog->isVisible());
    m_dialog->HardCloseDialog();
}

// Asking for a job while another is still being sent must give its own message. Taking it for a
// lost link would start a reconnect under a running transfer.
void TestConnectDevicesWidget::busyTransferIsNotALostLink()
{
    BoardSimConfig config;
    config.model = QStringLiteral("KQ-D");
    config.dropAcks = -1;  // the first transfer never ends
    m_board = std::make_unique<BoardSimulator>(config);
    QVERIFY(m_board->start());
    m_net->setDataPort(m_board->dataPort());
    m_net->setTelnetPort(m_board->telnetPort());
    m_net->setDiscoveryTarget(QHostAddress(QHostAddress::LocalHost), m_board->discoveryPort());
    connectNetwork();
    QSignalSpy lost(m_net, &ComNetwork::tcpError);
    m_core->markResult = jobBuffer(500);
    emit m_core->genMDataFinish();
    QVERIFY(!m_net->transfer()->isIdle());
    emit m_core->genMDataFinish();
    QCOMPARE(lost.size(), 0);
    QCOMPARE(m_panel->connectionLine()->text(), QStringLiteral("上一次数据仍在发送，请稍后再试"));
    // The first transfer would wait for its acknowledgement for ever; it is ended here so that the
    // shared network object is idle again.
    m_net->StopSendData();
}

// One loss reaches the panel through several signals, here two errors and the disconnect, but the
// operator is told once. After the box is closed and the board runs again, the next loss has to be
// reported anew.
void TestConnectDevicesWidget::linkLossWhileRunningShowsOneBox()
{
    startBoard(QStringLiteral("KQ-D"));
    connectNetwork();
    m_dialog->show();
    CommonApi::GlobaDevStatus[QStringLiteral("status")] = QStringLiteral("Run");
    // As a lost socket reports it: the error first, then the disconnect.
    emit m_net->tcpError();
    emit m_net->tcpError();
    m_net->DestroyConnection();
    QCOMPARE(m_panel->connectionLine()->text(), QStringLiteral("网络已断开，请重新连接"));
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_panel->findChildren<QMessageBox *>().size(), 1);
    m_panel->findChild<QMessageBox *>()->done(0);
    QTRY_COMPARE_WITH_TIMEOUT(m_panel->findChildren<QMessageBox *>().size(), 0, EventTimeoutMs);
    CommonApi::GlobaDevStatus[QStringLiteral("status")] = QStringLiteral("Run");  // running again
    emit m_net->tcpError();
    QCOMPARE(m_panel->findChildren<QMessageBox *>().size(), 1);
}

// A job asked for without a link is kept while the panel tries to reconnect, and goes out when the
// link is back. The waiting text has a blank where the text of the connect check has a comma, so
// the two waits can be told apart.
void TestConnectDevicesWidget::markRetrySendsWhenTheLinkReturns()
{
    startBoard(QStringLiteral("KQ-D"));
    connectNetwork();
    m_net->DestroyConnection();
    QTRY_VERIFY_WITH_TIMEOUT(!m_net->isConnected(), EventTimeoutMs);
    m_net->setDataPort(1);  // the reconnect of the first tick fails
    m_core->markResult = jobBuffer(300);
    emit m_core->genMDataFinish();
    QCOMPARE(m_panel->connectionLine()->text(), QStringLiteral("正在连接网络 请稍等..."));
    // Long enough for the first attempt to have been made and to have failed, so the job is being
    // held and not merely delayed.
    QTest::qWait(1200);
    QCOMPARE(m_board->transfersReceived(), 0);
    m_net->setDataPort(m_board->dataPort());
    m_net->reconnect();
    QTRY_VERIFY_WITH_TIMEOUT(m_board->transfersReceived() == 1, EventTimeoutMs);
    QCOMPARE(m_board->lastTransfer(), m_core->markResult);
}

// Port 1 stays set here, so no attempt succeeds. The panel gives the job up with a text of its
// own, which differs from the one shown after a failed connect.
void TestConnectDevicesWidget::markRetryGivesUpOnTheFourthTick()
{
    startBoard(QStringLiteral("KQ-D"));
    connectNetwork();
    m_net->DestroyConnection();
    m_net->setDataPort(1);
    m_core->markResult = jobBuffer(300);
    emit m_core->genMDataFinish();
    QTRY_COMPARE_WITH_TIMEOUT(m_panel->connectionLine()->text(), QStringLiteral("网络重连，请重试"), EventTimeoutMs);
    QCOMPARE(m_board->transfersReceived(), 0);
}

void TestConnectDevicesWidget::firmwareImageArrivesByteIdentical()
{
    startBoard(QStringLiteral("KQ-D"));
    connectNetwork();
    // The file name begins with the connected board's model, so no question is asked;
    // foreignFirmwareAsksFirst covers the other case.
    const QString path = TestEnvironment::root() + QStringLiteral("/KQ-Dx_1.zz");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray image = jobBuffer(200000, 9);
    file.write(image);
    // Closing writes the buffered bytes to disk before the panel opens the same file.
    file.close();
    QVERIFY(m_panel->sendFirmwareFile(path));
    QTRY_COMPARE_WITH_TIMEOUT(m_board->transfersReceived(), 1, EventTimeoutMs);
    QCOMPARE(m_board->lastTransferType(), 5u);
    QCOMPARE(m_board->lastTransfer(), image);

    // A file that cannot be opened is reported through the return value, and the transfer count
    // stays at the one from before.
    QVERIFY(!m_panel->sendFirmwareFile(TestEnvironment::root() + QStringLiteral("/KQ-Dx_missing.zz")));
    QCOMPARE(m_board->transfersReceived(), 1);
}

void TestConnectDevicesWidget::foreignFirmwareAsksFirst_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<int>("transfers");
    QTest::newRow("operator agrees") << QMessageBox::Yes << 1;
    QTest::newRow("operator declines") << QMessageBox::No << 0;
}

// The file name belongs to another model than the connected "KQ-D", so the operator is asked, and
// only Yes lets the image go out.
void TestConnectDevicesWidget::foreignFirmwareAsksFirst()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(int, transfers);
    startBoard(QStringLiteral("KQ-D"));
    connectNetwork();
    const QString path = TestEnvironment::root() + QStringLiteral("/KQ-LM_3.zz");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(jobBuffer(1000));
    file.close();
    int asked = 0;
    // sendFirmwareFile does not return while its modal question is open. The answer therefore
    // comes from a timer, which still fires inside the box's own event loop.
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, this, [&] {
        // The cast yields null as long as no message box is open, and the tick is then ignored.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++asked;
            box->button(answer)->click();
        }
    });
    answerer.start(10);
    m_panel->sendFirmwareFile(path);
    answerer.stop();
    QCOMPARE(asked, 1);
    // Leaves time for an image to arrive that should not have been sent in the row where the
    // operator declines.
    QTest::qWait(300);
    QCOMPARE(m_board->transfersReceived(), transfers);
}

// Checks the repetition by its meaning and not only by its bytes: the sent data is decoded back
// into strokes, and three passes of a square must give the same four edges three times.
void TestConnectDevicesWidget::generatedSquareIsMarkedOncePerPass()
{
    startBoard(QStringLiteral("KQ-L"), true);
    connectUsb();
    QPainterPath square;
    square.addRect(0, 0, 500, 500);
    QGraphicsItem *shape = m_core->addScenePathItem(square, false);
    QVERIFY(shape);
    MarkTimes = 3;
    m_panel->m_pendingRequest = 2;
    m_core->genMarkProject(s_genDataParam(), {shape}, true);
    QTRY_VERIFY_WITH_TIMEOUT(m_board->transfersReceived() == 1, EventTimeoutMs);
    delete shape;
    const QByteArray single = m_core->markResult;
    QCOMPARE(m_board->lastTransfer(), m_panel->MarkDataByteConcate());

    // Reads the buffer as 8-byte little-endian words, stopping before an incomplete one, and
    // decodes them into strokes. Strokes that end where they start draw no line and are dropped,
    // so only the edges are counted.
    const auto marks = [](const QByteArray &buffer) {
        QList<quint64> words;
        for (qsizetype at = 0; at + 8 <= buffer.size(); at += 8)
            words << qFromLittleEndian<quint64>(buffer.constData() + at);
        QList<DeviceWordDecoder::Stroke> strokes = DeviceWordDecoder::strokes(DeviceWordDecoder::decode(words));
        strokes.erase(std::remove_if(strokes.begin(), strokes.end(), [](const auto &s) { return s.from == s.to; }),
                      strokes.end());
        return strokes;
    };
    const auto once = marks(single);
    QCOMPARE(once.size(), 4);  // the square's four edges
    const auto sent = marks(m_board->lastTransfer());
    QCOMPARE(sent.size(), 3 * once.size());
    // Stroke i of the sent data is compared with edge i % 4 of the single pass, so stroke 5 has to
    // equal edge 1. The order of the edges matters as well as their number.
    for (int i = 0; i < sent.size(); ++i) {
        QCOMPARE(sent.at(i).from, once.at(i % once.size()).from);
        QCOMPARE(sent.at(i).to, once.at(i % once.size()).to);
    }
}

// A job refused by the generation (as the board's start key or a calibration mark asks for one)
// was only logged: nothing went out and nothing said why.
void TestConnectDevicesWidget::refusedJobSaysWhyOnTheStatusLine()
{
    startBoard(QStringLiteral("KQ-L"), true);
    connectUsb();
    QPainterPath square;
    square.addRect(0, 0, 500, 500);
    QGraphicsItem *shape = m_core->addScenePathItem(square, false);
    QVERIFY(shape);
    MARK_PARAM p = m_core->getBaseParam(shape);
    // A minimum power of 900 percent is outside its range, so the generation refuses the job and
    // names this parameter in its reason.
    p.powerMin = 900;
    m_core->setBaseParam(shape, p);
    QSignalSpy failed(m_core, &Gravcore::genMDataFailed);
    m_panel->m_pendingRequest = 2;
    m_core->genMarkProject(s_genDataParam(), {shape}, true);
    QVERIFY(failed.wait(EventTimeoutMs));
    delete shape;
    QCOMPARE(m_panel->refusalShown(), failed.first().first().toString());
    QCOMPARE(m_panel->connectionLine()->toolTip(), tipOf(m_panel->refusalShown()));
    QVERIFY(m_panel->refusalShown().contains(QStringLiteral("最小功率(%)")));
    QCOMPARE(m_board->transfersReceived(), 0);
}

// A refusal stayed in the header for ever, through later jobs, New and Open, and wrapped onto five
// lines that pushed the position bar and the canvas down.
void TestConnectDevicesWidget::refusalTakesOneLineUntilTheNextJob_data()
{
    QTest::addColumn<QString>("then");
    QTest::newRow("the next job is asked for") << "job";
    QTest::newRow("a job begins on the board") << "run";
    QTest::newRow("a project is opened") << "open";
}

// Shows a refusal longer than the header line can hold, checks that the header keeps its height,
// then ends the refusal in the way given by the row.
void TestConnectDevicesWidget::refusalTakesOneLineUntilTheNextJob()
{
    QFETCH(QString, then);
    startBoard(QStringLiteral("KQ-D"));
    connectNetwork();
    // Width and visibility matter: the text is shortened to the label's real width, which is known
    // only after the window has been laid out.
    m_panel->resize(566, m_panel->sizeHint().height());
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    m_panel->processTelnetString(QStringLiteral("<Idle>\r\n"));
    // Text and height are taken before the refusal, to be compared once it is shown and again when
    // it is gone.
    const QString line = m_panel->connectionLine()->text();
    const int height = m_panel->sizeHint().height();
    QPainterPath square;
    square.addRect(0, 0, 500, 500);
    QGraphicsItem *shape = m_core->addScenePathItem(square, false);
    // Deletes the shape on each way out of the test, including a check that fails halfway, so that
    // it does not stay in the shared scene.
    const auto drop = qScopeGuard([shape] { delete shape; });
    MARK_PARAM p = m_core->getBaseParam(shape);
    const MARK_PARAM good = p;
    p.powerMin = 900;
    p.speed = 0;
    m_core->setBaseParam(shape, p);
    QSignalSpy failed(m_core, &Gravcore::genMDataFailed);
    m_core->genMarkData(s_genDataParam(), {shape}, true);
    QVERIFY(failed.wait(EventTimeoutMs));
    const QString reason = failed.first().first().toString() + QLatin1Char(' ') + failed.first().first().toString();
    emit m_core->genMDataFailed(reason); // twice as long: more than the line holds
    QCOMPARE(m_panel->refusalShown(), reason);
    QCOMPARE(m_panel->connectionLine()->toolTip(), tipOf(reason));
    // The label shows only as much as fits on one line; the complete reason is kept in
    // refusalShown and in the tool tip.
    const QLabel *label = m_panel->connectionLine();
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
    QCOMPARE(m_panel->sizeHint().height(), height);

    if (then == QLatin1String("job")) {
        m_core->setBaseParam(shape, good);
        QSignalSpy done(m_core, &Gravcore::genMDataFinish);
        m_core->genMarkData(s_genDataParam(), {shape}, true);
        QVERIFY(m_panel->refusalShown().isEmpty()); // as soon as it is asked for
        QVERIFY(done.wait(EventTimeoutMs));
    } else if (then == QLatin1String("run")) {
        m_panel->processTelnetString(QStringLiteral("<Run>\r\n"));
    } else {
        const QString file = TestEnvironment::root() + QStringLiteral("/refusal.pty");
        QSignalSpy saved(m_core, &Gravcore::projectSaved);
        QVERIFY(m_core->saveProject(file, {}));
        // Saving and opening both report their end through signals, so the file is complete before
        // it is opened.
        QVERIFY(saved.wait(EventTimeoutMs));
        QSignalSpy opened(m_core, &Gravcore::projectOpened);
        QVERIFY(m_core->openProject(file));
        QVERIFY(opened.wait(EventTimeoutMs));
        QVERIFY(opened.first().first().toBool());
    }
    QVERIFY(m_panel->refusalShown().isEmpty());
    QVERIFY(label->toolTip().isEmpty());
    // Only the rows that generate no new job expect the connection text from before the refusal to
    // come back unchanged.
    if (then != QLatin1String("job"))
        QCOMPARE(label->text(), line);
}

// The simulated board served a jump speed of 20 mm/s, so a small square was estimated at seconds.
void TestConnectDevicesWidget::estimateOfTheBoardsDefaultsIsSeconds()
{
    startBoard(QStringLiteral("KQ-D"));
    connectNetwork();
    QPainterPath square;
    square.addRect(0, 0, 500, 500);  // 10 mm, away from the field's centre where a job starts
    QGraphicsItem *shape = m_core->addScenePathItem(square, false);
    QVERIFY(shape);
    QSignalSpy done(m_core, &Gravcore::genMDataFinish);
    m_core->genMarkData(s_genDataParam(), {shape}, true);
    QVERIFY(done.wait(EventTimeoutMs));
    delete shape;
    // The estimate belongs to the last generated job, so it is read only after the finish signal.
    const double seconds = m_core->getMarkEVTime();
    QVERIFY2(seconds > 0 && seconds < 0.5, qPrintable(QString::number(seconds)));
}

// Unusable stored values must not stop the panel from starting. A text in place of the map, a word
// in place of a number and a method index of 7 are replaced by defaults, so USB is chosen.
void TestConnectDevicesWidget::garbageStoredSettingsGiveDefaults()
{
    m_settings->Set(QStringLiteral("System"), QStringLiteral("GlobalParam"), QStringLiteral("not a map"));
    m_settings->Set(QStringLiteral("System"), QStringLiteral("SceneSize"), QStringLiteral("huge"));
    m_settings->Set(QStringLiteral("System"), QStringLiteral("connectMode"), 7);
    m_settings->sync();
    {
        QDir().mkpath(QFileInfo(ConnectDevicesWidget::deviceConnectPath()).absolutePath());
        // Written as raw bytes, since the file is meant to hold an address with an impossible
        // first part and a MAC of control characters. The address does not parse and stays null,
        // so there is no saved board to look for.
        QFile ini(ConnectDevicesWidget::deviceConnectPath());
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[NetWork]\nIp=999.1.1.1\nmac=\x01\x02\n");
    }
    newPanel();
    QCOMPARE(connectMode, 0);
    QCOMPARE(m_panel->methodCombo()->currentIndex(), 0);
    QVERIFY(m_panel->lastIp().isNull());
    QVERIFY(!m_panel->findDevice());
}

// The class uses Q_OBJECT inside a source file, so the code that moc generates for it has to be
// included after the class definition, as the last line does.
VARNEX_TEST_MAIN(TestConnectDevicesWidget)
#include "tst_connectdeviceswidget.moc"
