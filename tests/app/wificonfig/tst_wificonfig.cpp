/*
 * Checks the Wi-Fi page from its widgets down to the lines a simulated board receives. Tests that
 * need the board connect the shared link themselves, set the reported mode, build a page and let
 * the traffic settle before looking at the recorded lines or the board's state; cleanup
 * disconnects after each test. A message handler installed at the start keeps every log message,
 * so that a test can show the password never appears there.
 */
#include "BoxAnswerer.h"
#include "CommonApi.h"
#include "DeviceInfo/WifiConfig.h"
#include "SimulatedBoardLink.h"
#include "TestEnvironment.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// Kept at file scope because a Qt message handler is a plain function and cannot carry state of
// its own.
QStringList g_log;
QtMessageHandler g_previous = nullptr;

void keepLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The file name can be null when no source context is compiled in, hence the empty
    // replacement.
    g_log << QString::fromLatin1(context.file ? context.file : "") + QLatin1Char(' ') + message;
    // Debug messages are recorded but not passed on. The null test covers a message that arrives
    // before the earlier handler has been stored.
    if (g_previous && type != QtDebugMsg)
        g_previous(type, context, message);
}
} // namespace

class TestWifiConfig : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void opensInTheBoardsMode_data();
    void opensInTheBoardsMode();
    void switchSendsModeThenInformation();
    void stationLineRefusesWhatTheBoardWouldMisread_data();
    void stationLineRefusesWhatTheBoardWouldMisread();
    void passwordReachesTheBoardButNoLog();
    void emptyNetworkNameKeepsTheBoardOnItsNetwork();

private:
    SimulatedBoardLink m_link;
};

void TestWifiConfig::initTestCase()
{
    m_link.registerServices(this);
    g_previous = qInstallMessageHandler(keepLog);
}

// Also runs after a failed test and after the row that never connected.
void TestWifiConfig::cleanup() { m_link.disconnect(); }

void TestWifiConfig::opensInTheBoardsMode_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("ap");
    // Hotspot mode needs both a live link and the exact text AP; the rows below break one
    // condition at a time.
    QTest::newRow("AP") << true << "AP" << true;
    QTest::newRow("STA") << true << "STA" << false;
    QTest::newRow("lower case") << true << "ap" << false;
    QTest::newRow("empty") << true << "" << false;
    QTest::newRow("AP, link down") << false << "AP" << false;
}

void TestWifiConfig::opensInTheBoardsMode()
{
    QFETCH(bool, up);
    QFETCH(QString, mode);
    QFETCH(bool, ap);
    if (up)
        QVERIFY(m_link.connect());
    CommonApi::GlobalDevInfo.wifi = mode;
    WifiConfig page;
    QCOMPARE(page.findChild<QCheckBox *>("checkBox_HotspotMode")->isChecked(), ap);
    QCOMPARE(page.findChild<QLineEdit *>("lineEdit_wifiSSID")->isEnabled(), !ap);
    QCOMPARE(page.findChild<QPushButton *>("connetBtn")->isEnabled(), !ap);
    if (up) {
        QVERIFY(m_link.settle());
        // Setting the switch to the board's mode while opening must not count as the operator
        // toggling it, which would send a mode command back.
        QVERIFY(m_link.received("$W").isEmpty());
        QVERIFY(m_link.received("$AI").isEmpty());
    }
}

void TestWifiConfig::switchSendsModeThenInformation()
{
    QVERIFY(m_link.connect());
    WifiConfig page;
    auto *sw = page.findChild<QCheckBox *>("checkBox_HotspotMode");
    sw->setChecked(true);
    QVERIFY(!page.findChild<QLineEdit *>("lineEdit_wifiPassword")->isEnabled());
    sw->setChecked(false);
    QVERIFY(m_link.settle());
    // Starts at the first $WA, leaving out the traffic of connecting and opening. Each toggle must
    // send its mode and then ask for the information again.
    const QList<QByteArray> sent = m_link.lines.mid(m_link.lines.indexOf("$WA"));
    QCOMPARE(sent.mid(0, 4), (QList<QByteArray>{"$WA", "$AI", "$WC", "$AI"}));
    QCOMPARE(m_link.board->wifiMode(), QStringLiteral("STA"));
}

void TestWifiConfig::stationLineRefusesWhatTheBoardWouldMisread_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("password");
    // An empty line means the input is refused, and then an error text is required as well.
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("plain") << "shop" << "pa ss" << QByteArray("$WC=shop:pa ss\n");
    QTest::newRow("empty password") << "shop" << "" << QByteArray("$WC=shop:\n");
    // Typed text that looks like a placeholder must pass through literally and not be filled in
    // while the command is put together.
    QTest::newRow("percent sequence") << "net%1" << "x%2" << QByteArray("$WC=net%1:x%2\n");
    // The first colon ends the name, so further colons belong to the password.
    QTest::newRow("colon in password") << "shop" << "a:b" << QByteArray("$WC=shop:a:b\n");
    QTest::newRow("empty SSID") << "" << "pw" << QByteArray();
    QTest::newRow("empty SSID and password") << "" << "" << QByteArray();
    // a:b:pw would be read as network a with password b:pw.
    QTest::newRow("colon in SSID") << "a:b" << "pw" << QByteArray();
    // The line feed would end the command early and turn the rest of the password into a command
    // of its own.
    QTest::newRow("line feed in password") << "shop" << "pw\n$FUN0=255" << QByteArray();
    QTest::newRow("stop byte in SSID") << "sh\x18op" << "pw" << QByteArray();
}

void TestWifiConfig::stationLineRefusesWhatTheBoardWouldMisread()
{
    QFETCH(QString, ssid);
    QFETCH(QString, password);
    QFETCH(QByteArray, line);
    QString error;
    QCOMPARE(WifiConfig::stationCommand(ssid, password, &error), line);
    QCOMPARE(error.isEmpty(), !line.isEmpty());
}

void TestWifiConfig::passwordReachesTheBoardButNoLog()
{
    QVERIFY(m_link.connect());
    CommonApi::GlobalDevInfo.wifi = "STA";
    WifiConfig page;
    page.findChild<QLineEdit *>("lineEdit_wifiSSID")->setText("workshop");
    auto *password = page.findChild<QLineEdit *>("lineEdit_wifiPassword");
    password->setText("s3cret-Pw");
    // The page showed the typed password in the clear to anyone beside the machine.
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QVERIFY(!password->displayText().contains("s3cret"));
    // Only messages caused by the click below are to be searched.
    g_log.clear();
    page.findChild<QPushButton *>("connetBtn")->click();
    QVERIFY(m_link.settle());
    QCOMPARE(m_link.board->wifiSsid(), QStringLiteral("workshop"));
    QCOMPARE(m_link.board->wifiPassword(), QStringLiteral("s3cret-Pw"));
    QVERIFY(!m_link.board->parameters().contains("$WC"));
    // Finding the network name proves that the click was logged at all; without it the password
    // check could pass on an empty log.
    QVERIFY(g_log.join('\n').contains("workshop"));
    QVERIFY(!g_log.join('\n').contains("s3cret"));
}

void TestWifiConfig::emptyNetworkNameKeepsTheBoardOnItsNetwork()
{
    QVERIFY(m_link.connect());
    CommonApi::GlobalDevInfo.wifi = "STA";
    WifiConfig page;
    auto *ssid = page.findChild<QLineEdit *>("lineEdit_wifiSSID");
    auto *connect = page.findChild<QPushButton *>("connetBtn");
    ssid->setText("workshop");
    connect->click();
    QVERIFY(m_link.settle());
    QCOMPARE(m_link.board->wifiSsid(), QStringLiteral("workshop"));

    // Connect with the name cleared sent "$WC=:" and the board left the workshop network.
    ssid->clear();
    // Must exist before the second click, which opens a message box that somebody has to answer.
    BoxAnswerer answerer;
    connect->click();
    QVERIFY(m_link.settle());
    // The one line is from the first click, so the refused click sent nothing.
    QCOMPARE(m_link.received("$WC=").size(), 1);
    QCOMPARE(m_link.board->wifiSsid(), QStringLiteral("workshop"));
    QCOMPARE(answerer.texts, QStringList{WifiConfig::tr("SSID不能为空")});
}

VARNEX_TEST_MAIN(TestWifiConfig)
#include "tst_wificonfig.moc"
