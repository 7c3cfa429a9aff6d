/*
 * Checks the about window, HelpWidget, against a BoardSimulator reached over loopback. The
 * simulator is started once and shared, as is one ComNetwork connection, which stays open from one
 * test to the next until a test closes it. The window takes its texts from the shared record
 * CommonApi::GlobalDevInfo, so a test fills that record first and builds the window afterwards.
 * The barcode test then reads the picture on screen back into text and compares it with the
 * serial.
 */
#include "EventWait.h"
#include "BoardSimulator.h"
#include "CodeDecoding.h"
#include "CommonApi.h"
#include "Device/ComNetwork.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"
#include "TopCommonWindows/HelpWidget.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// A label that cannot be found yields a non-empty marker instead of an empty text, so a renamed
// label also fails the checks that expect an empty one.
QString labelText(const HelpWidget &about, const char *name)
{
    const auto *label = about.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

void doubleClickSerial(HelpWidget &about)
{
    auto *sn = about.findChild<QLabel *>(QStringLiteral("SNLabel"));
    QTest::mouseDClick(sn, Qt::LeftButton);
}
} // namespace

class TestHelpWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void disconnectedShowsOnlyTheVersion();
    void connectedShowsTheBoardsDeviceInformation();
    void okButtonCloses();
    void serialBarcodeDecodesToTheSerial_data();
    void serialBarcodeDecodesToTheSerial();

private:
    bool connectBoard();
    QJsonObject askDeviceInformation();

    std::unique_ptr<BoardSimulator> m_board;
    ComNetwork *m_net = nullptr;
    Gravcore *m_lib = nullptr;
};

void TestHelpWidget::initTestCase()
{
    BoardSimConfig config;
    config.address = QHostAddress(QHostAddress::LocalHost);
    // Port 0 lets the system pick free ports, so parallel runs do not collide. The real numbers
    // exist only after start(), which is why they are read back from the board below.
    config.discoveryPort = config.dataPort = config.telnetPort = 0;
    m_board = std::make_unique<BoardSimulator>(config);
    QVERIFY(m_board->start());
    m_net = new ComNetwork;
    m_net->setDataPort(m_board->dataPort());
    m_net->setTelnetPort(m_board->telnetPort());
    m_net->setDiscoveryTarget(QHostAddress(QHostAddress::LocalHost), m_board->discoveryPort());
    ServiceManage::Register(m_net, QStringLiteral("ComNetwork"));
    m_lib = new Gravcore;
    ServiceManage::Register(m_lib, QStringLiteral("Gravcore"));
}

void TestHelpWidget::init()
{
    // Runs before each test function and each data row, so a serial or model set by one test
    // cannot leak into the next. The telnet connection is not reset here.
    CommonApi::GlobalDevInfo = dev_info();
}

void TestHelpWidget::cleanupTestCase()
{
    // The network object goes first; the simulator lives on until the test object itself is
    // destroyed.
    delete m_net;
    delete m_lib;
}

bool TestHelpWidget::connectBoard()
{
    // An earlier test may have left the connection open. Reusing it lets each test ask for a
    // connection, whether it runs alone or after others.
    if (m_net->isConnectedTelnet())
        return true;
    m_net->connectTelnet(QHostAddress(QHostAddress::LocalHost));
    return waitUntil([&] { return m_net->isConnectedTelnet(); }, 5000);
}

// The board's own answer to "$AI", as the connection panel receives it.
QJsonObject TestHelpWidget::askDeviceInformation()
{
    // The spy must exist before the command is sent, or a quick reply could be missed.
    QSignalSpy replies(m_net, &ComNetwork::readTelnet);
    m_net->sendTelnet("$AI\n");
    // A timeout gives an empty object, as does text that is not a JSON object, so callers only
    // need to test isEmpty().
    if (!waitUntil([&] { return !replies.isEmpty(); }, 5000))
        return {};
    QString text = replies.at(0).at(0).toString();
    // The JSON is followed by the five characters of "\nok\r\n", which would make the parser
    // reject the text. Only the first signal is read, so the whole reply has to arrive in it.
    text.chop(QStringLiteral("\nok\r\n").size());
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

void TestHelpWidget::disconnectedShowsOnlyTheVersion()
{
    if (m_net->isConnectedTelnet())
        m_net->DestroyTelnet();
    // The record is filled on purpose while no board is connected: the labels must stay empty
    // because of the missing connection, not because there is nothing to show.
    CommonApi::GlobalDevInfo.sn = QStringLiteral("SN-LEFT-OVER");
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-D");
    HelpWidget about;
    QCOMPARE(about.windowTitle(), QStringLiteral("关于"));
    QCOMPARE(about.windowModality(), Qt::ApplicationModal);
    QCOMPARE(labelText(about, "SoftwareLabel"), QStringLiteral("1.1.0.202610131731"));
    for (const char *name : {"ModelNumLabel", "ID_label", "SNLabel", "IpLabel", "MacLabel", "hardwareLabel",
                             "KernelLabel", "BoradCarSWLabel", "FirmwareLabel"})
        QVERIFY2(labelText(about, name).isEmpty(), name);
    about.show();
    doubleClickSerial(about);
    QVERIFY(!about.barcodeWindow());
}

void TestHelpWidget::connectedShowsTheBoardsDeviceInformation()
{
    QVERIFY(connectBoard());
    const QJsonObject reply = askDeviceInformation();
    QVERIFY(!reply.isEmpty());
    dev_info &info = CommonApi::GlobalDevInfo;
    info.id = reply.value("ID").toString();
    // A decoy: ModelNumLabel has to show devModel, so this text turning up there means the wrong
    // field was used.
    info.model = QStringLiteral("model text, not shown");
    info.devModel = reply.value("DevModel").toString();
    info.ip = QHostAddress(reply.value("IP").toString());
    info.mac = reply.value("MAC").toString();
    info.sn = reply.value("SN").toString();
    info.hwVer = reply.value("HW Ver").toString();
    info.swVer = reply.value("SW Ver").toString();
    info.kernel = reply.value("Kernel").toString();
    info.firmware = reply.value("Firmware").toString();

    HelpWidget about;
    QCOMPARE(labelText(about, "ModelNumLabel"), reply.value("DevModel").toString());
    // ID, serial and MAC are compared with the simulator's configuration rather than its reply,
    // which also checks the way through the telnet answer.
    QCOMPARE(labelText(about, "ID_label"), m_board->config().id);
    QCOMPARE(labelText(about, "SNLabel"), m_board->config().sn);
    QCOMPARE(labelText(about, "IpLabel"), QStringLiteral("127.0.0.1"));
    QCOMPARE(labelText(about, "MacLabel"), m_board->config().mac);
    QCOMPARE(labelText(about, "hardwareLabel"), reply.value("HW Ver").toString());
    QCOMPARE(labelText(about, "KernelLabel"), reply.value("Kernel").toString());
    QCOMPARE(labelText(about, "BoradCarSWLabel"), reply.value("SW Ver").toString());
    QCOMPARE(labelText(about, "FirmwareLabel"), reply.value("Firmware").toString());
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("SNLabel"))->toolTip(), QStringLiteral("双击显示SN条形码"));

    // Read once: a later change of the shared record does not reach an open window.
    info.sn = QStringLiteral("CHANGED");
    QCOMPARE(labelText(about, "SNLabel"), m_board->config().sn);
}

void TestHelpWidget::okButtonCloses()
{
    HelpWidget about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTest::mouseClick(about.findChild<QPushButton *>(QStringLiteral("pushButton")), Qt::LeftButton);
    QVERIFY(!about.isVisible());
}

void TestHelpWidget::serialBarcodeDecodesToTheSerial_data()
{
    QTest::addColumn<QString>("sn");
    QTest::addColumn<bool>("opens");
    QTest::newRow("board serial") << QStringLiteral("SIM20240001") << true;
    QTest::newRow("only spaces") << QStringLiteral("   ") << false;
    QTest::newRow("not code 128") << QStringLiteral("序列号") << false;
    QTest::newRow("very long") << QString(4000, QLatin1Char('7')) << false;
}

void TestHelpWidget::serialBarcodeDecodesToTheSerial()
{
    QFETCH(QString, sn);
    QFETCH(bool, opens);
    // Each double click on an unencodable serial logs one warning, and this test makes two. An
    // expected message that never comes fails the test, so the row of spaces, which is refused
    // without a warning, must not announce any.
    if (!opens && !sn.trimmed().isEmpty())
        for (int i = 0; i < 2; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("getBarcodeImage"));
    QVERIFY(connectBoard());
    CommonApi::GlobalDevInfo.sn = sn;
    // The parent on the stack owns the window and deletes it on each way out, including the early
    // return and a failed check.
    QWidget parent;
    auto *about = new HelpWidget(&parent);
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    // Baseline for the refused serials: a barcode window created and then forgotten would raise
    // this count.
    const int children = about->findChildren<QWidget *>().size();
    doubleClickSerial(*about);
    QCOMPARE(about->barcodeWindow() != nullptr, opens);
    if (!opens) {
        // Asking again still opens nothing, leaves nothing behind and keeps the serial shown.
        doubleClickSerial(*about);
        QVERIFY(!about->barcodeWindow());
        QCOMPARE(about->findChildren<QWidget *>().size(), children);
        QCOMPARE(labelText(*about, "SNLabel"), sn);
        return;
    }
    const auto *picture = about->barcodeWindow()->findChild<QLabel *>(QStringLiteral("barcodeImage"));
    QVERIFY(picture);
    // Decoded independently from what the window shows, with a quiet zone around it.
    QImage shown = picture->pixmap().toImage().convertToFormat(QImage::Format_Grayscale8);
    // The 80 extra pixels are 40 on each side: a 300 x 100 picture becomes 380 x 180 and is drawn
    // at (40, 40).
    QImage framed(shown.width() + 80, shown.height() + 80, QImage::Format_Grayscale8);
    framed.fill(Qt::white);
    // The temporary painter is destroyed at the end of this statement, so painting has ended
    // before the image is decoded.
    QPainter(&framed).drawImage(40, 40, shown);
    const auto decoded = CodeDecoding::decode(framed);
    QVERIFY(decoded.valid);
    QCOMPARE(decoded.text, sn);
    QCOMPARE(decoded.format, QStringLiteral("Code128"));
    // The double click is a toggle: a second one closes the barcode window.
    doubleClickSerial(*about);
    QVERIFY(!about->barcodeWindow());
}

VARNEX_TEST_MAIN(TestHelpWidget)
#include "tst_helpwidget.moc"
