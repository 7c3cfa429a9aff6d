#include "DevicePages.h"

#include "BoardSimulator.h"
#include "CommonApi.h"
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "Device/ComNetwork.h"
#include "DeviceInfo/AmplifyWidget.h"
#include "DeviceInfo/AreaMirrorCorrect.h"
#include "DeviceInfo/DeviceInformationWidget.h"
#include "DeviceInfo/GrabPlateWidget.h"
#include "DeviceInfo/LaserSources.h"
#include "DeviceInfo/OtherDevInfomation.h"
#include "DeviceInfo/PluseFrequencyMap.h"
#include "DeviceInfo/PortWidget.h"
#include "DeviceInfo/PowerMapping.h"
#include "DeviceInfo/RollerAxis.h"
#include "DeviceInfo/VisionConfig.h"
#include "DeviceInfo/WifiConfig.h"
#include "DeviceInfo/ZAxisWidget.h"
#include "Gravcore.h"
#include "PageRun.h"
#include "ServiceManage.h"
#include "StelvinWidget.h"
#include "TopCommonWindows/HelpWidget.h"

#include <QAction>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {
template <class Page>
Page *openByAction(PageRun &run, const char *action)
{
    auto *entry = run.window.findChild<QAction *>(QLatin1String(action));
    if (!entry)
        return nullptr;
    entry->trigger();
    PageRun::settle(200);
    return run.window.findChild<Page *>();
}

// Connects the main window's device link to an in-process simulated board and fills the shared
// device information from the board's own "$AI" answer, as the connection panel does.
bool connectSimulatedBoard(BoardSimulator &board)
{
    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    if (!net || !board.start())
        return false;
    net->setDataPort(board.dataPort());
    net->setTelnetPort(board.telnetPort());
    net->setDiscoveryTarget(QHostAddress(QHostAddress::LocalHost), board.discoveryPort());
    net->connectTelnet(QHostAddress(QHostAddress::LocalHost));
    if (!PageRun::waitFor([net] { return net->isConnectedTelnet(); }, net))
        return false;
    QString reply, heard;
    // Other replies (the window's own dump requests) may come first, and a busy machine may hand
    // the identity over in pieces: gather what arrives until the whole identity is there.
    const auto connection = QObject::connect(net, &ComNetwork::readTelnet, [&reply, &heard](const QString &t) {
        heard += t;
        const qsizetype id = heard.lastIndexOf(QLatin1String("\"ID\""));
        const qsizetype open = id < 0 ? -1 : heard.lastIndexOf(QLatin1Char('{'), id);
        const qsizetype close = open < 0 ? -1 : heard.indexOf(QLatin1Char('}'), id);
        if (open >= 0 && close > open)
            reply = heard.mid(open, close - open + 1);
    });
    net->sendTelnet("$AI\n");
    // A transfer or data-channel error of the window's own requests does not end this wait; a
    // command channel that closes does.
    PageRun::waitFor([&reply, net] { return !reply.isEmpty() || !net->isConnectedTelnet(); });
    QObject::disconnect(connection);
    const QJsonObject obj = QJsonDocument::fromJson(reply.toUtf8()).object();
    if (obj.isEmpty())
        return false;
    dev_info &info = CommonApi::GlobalDevInfo;
    info.id = obj.value("ID").toString();
    info.model = obj.value("Model").toString();
    info.devModel = obj.value("DevModel").toString();
    info.ip = QHostAddress(obj.value("IP").toString());
    info.mac = obj.value("MAC").toString();
    info.sn = obj.value("SN").toString();
    info.hwVer = obj.value("HW Ver").toString();
    info.swVer = obj.value("SW Ver").toString();
    info.kernel = obj.value("Kernel").toString();
    info.firmware = obj.value("Firmware").toString();
    info.wifi = obj.value("WiFi").toString();
    return true;
}

// A connected board whose parameter dump, with these values over it, fills the device map.
bool connectWithDump(BoardSimulator &board, const QMap<QString, QString> &over)
{
    if (!connectSimulatedBoard(board))
        return false;
    PageRun::pause(300); // the window's own dump requests land first
    const QMap<QString, QString> dump = board.parameters();
    for (auto it = dump.cbegin(); it != dump.cend(); ++it)
        CommonApi::GlobaDevParam.insert(it.key(), it.value());
    for (auto it = over.cbegin(); it != over.cend(); ++it)
        CommonApi::GlobaDevParam[it.key()] = it.value();
    return true;
}

// The configuration hub's pages: the button that opens each and the page it opens.
struct HubPage
{
    const char *name;
    const char *button;
    QWidget *(*find)(QWidget *hub);
};
template <class T>
QWidget *childOf(QWidget *hub)
{
    return hub->findChild<T *>();
}
const HubPage kHubPages[] = {{"zaxis", "btnZAxisSettings", childOf<ZAxisWidget>},
                             {"otherdevices", "btnDevOtherSettings", childOf<OtherDevInfomation>},
                             {"roller", "btnRollerSettings", childOf<RollerAxis>},
                             {"amplify", "btnAmplifySettings", childOf<AmplifyWidget>},
                             {"gripper", "btnGrabSettings", childOf<GrabPlateWidget>}};
// The laser-source page as its menu action opens it, over a connected simulated board.
bool laserSources(PageRun &run)
{
    BoardSimulator board;
    if (!connectWithDump(board, {{QStringLiteral("$LATY"), QStringLiteral("258")}}))
        return run.fail("the simulated board did not answer");
    auto *page = openByAction<LaserSources>(run, "actionLaser");
    if (!page)
        return run.fail("the laser action opened no page");
    run.shot = run.take(page);
    return true;
}

// The configuration hub as its menu action opens it, or one of its pages, on a connected
// simulated board whose dump fills the device map (roller and gripper fitted).
bool deviceHub(PageRun &run)
{
    BoardSimulator board;
    if (!connectWithDump(board, {{QStringLiteral("$FUN2"), QStringLiteral("14")},
                                 {QStringLiteral("$M401"), QStringLiteral("3")},
                                 {QStringLiteral("$FUN3"), QStringLiteral("2")},
                                 {QStringLiteral("$M301"), QStringLiteral("1")},
                                 {QStringLiteral("$FUN1"), QStringLiteral("1")},
                                 {QStringLiteral("$M220"), QStringLiteral("1")}}))
        return run.fail("the simulated board did not answer");
    auto *hub = openByAction<DeviceInformationWidget>(run, "actionDeviceInformation");
    if (!hub)
        return run.fail("the device configuration action opened no hub");
    if (run.name == QLatin1String("devicehub")) {
        run.shot = run.take(hub);
        return true;
    }
    for (const HubPage &entry : kHubPages) {
        if (run.name != QLatin1String(entry.name))
            continue;
        auto *button = hub->findChild<QPushButton *>(QLatin1String(entry.button));
        if (!button)
            return run.fail(QStringLiteral("the hub has no button %1").arg(QLatin1String(entry.button)));
        button->click();
        QWidget *page = entry.find(hub);
        if (!page)
            return run.fail(QStringLiteral("%1 opened no page").arg(QLatin1String(entry.button)));
        run.shot = run.take(page);
        return true;
    }
    return run.fail(QStringLiteral("the hub has no page %1").arg(run.name));
}

// about
bool about(PageRun &run)
{
    BoardSimulator board([] {
        BoardSimConfig config;
        config.address = QHostAddress(QHostAddress::LocalHost);
        config.discoveryPort = config.dataPort = config.telnetPort = 0;
        return config;
    }());
    if (run.board && !connectSimulatedBoard(board)) {
        return run.fail("the simulated board did not answer");
    }
    auto *about = openByAction<HelpWidget>(run, "actionabout");
    if (!about) {
        return run.fail("the about entry opened no window");
    }
    run.shot = run.take(about);
    auto *sn = about->findChild<QLabel *>(QStringLiteral("SNLabel"));
    const QPoint centre = sn->rect().center();
    QMouseEvent click(QEvent::MouseButtonDblClick, centre, sn->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(sn, &click);
    PageRun::settle(300);
    if (QWidget *barcode = about->barcodeWindow()) {
        run.save(run.grab(barcode), QStringLiteral("-sn"));
    } else {
        fprintf(stderr, "uishot: no barcode window for this serial number\n");
    }
    return true;
}

// ports
bool ports(PageRun &run)
{
    // The I/O port page of a "KQ-D" board with both links up, filled from the board's I/O dump.
    BoardSimulator board;
    if (!connectSimulatedBoard(board)) {
        return run.fail("the simulated board did not answer");
    }
    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    net->connectDevice(QHostAddress(QHostAddress::LocalHost));
    if (!PageRun::waitFor([net] { return net->isConnected(); }, net))
        return run.fail("the simulated board refused the data link");
    PageRun::pause(300);
    const QMap<QString, QString> dump = board.portParameters();
    for (auto it = dump.cbegin(); it != dump.cend(); ++it)
        CommonApi::GlobaDevParam.insert(it.key(), it.value());
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-D");
    auto *page = openByAction<PortWidget>(run, "actionport");
    if (!page) {
        return run.fail("the port action opened no page");
    }
    run.shot = run.take(page);
    return true;
}

// powermap
bool powerMap(PageRun &run)
{
    // The main window's power table dialog on the blue light, values as a board keeps them.
    auto *power = static_cast<PowerMapping *>(ServiceManage::Get(QStringLiteral("PowerMapping")));
    for (int i = 0; i <= 10; ++i)
        CommonApi::GlobaDevParam[QStringLiteral("$PM%1").arg(20 + i)] = QString::number(i * 9.5, 'g', 6);
    power->readAllSourceMap();
    power->prepare(PowerMapping::BlueLight);
    run.shot = run.take(power);
    return true;
}

// wifi
bool wifi(PageRun &run)
{
    // The Wi-Fi window of a board in station mode, a network typed in.
    CommonApi::GlobalDevInfo.wifi = QStringLiteral("STA");
    WifiConfig wifi(&run.window);
    wifi.findChild<QLineEdit *>(QStringLiteral("lineEdit_wifiSSID"))->setText(QStringLiteral("workshop-2G"));
    wifi.findChild<QLineEdit *>(QStringLiteral("lineEdit_wifiPassword"))->setText(QStringLiteral("12345678"));
    run.shot = run.take(&wifi);
    return true;
}

// fieldcorrection
bool fieldCorrection(PageRun &run)
{
    // A two-lens board with the camera option, MOPA and blue light, lens 1 corrected by camera.
    const QMap<QString, QString> values{{"$LATY", "258"}, {"$FUN0", "72"}, {"$CF00", "2"}, {"$3", "1"},
                                        {"$FM01", "110"}, {"$FM11", "175"}, {"$CF01", "0.0125"},
                                        {"$CF07", "1.00629"}, {"$CF08", "0.99874"}, {"$OF06", "160"}};
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        CommonApi::GlobaDevParam[it.key()] = it.value();
    CommonApi::GlobaDevStatus[QStringLiteral("fm")] = 0;
    static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")))->setGlobaDevParam(CommonApi::GlobaDevParam);
    AreaMirrorCorrect page(0, &run.window);
    run.shot = run.take(&page);
    return true;
}

// pulsemap
bool pulseMap(PageRun &run)
{
    // The main window's pulse-width table holding the built-in rows, the first selected.
    auto *pulse = static_cast<PluseFrequencyMap *>(ServiceManage::Get(QStringLiteral("PluseFrequencyMap")));
    pulse->setRows(PluseFrequencyMap::defaultRows());
    run.shot = run.take(pulse);
    return true;
}

// connect
bool connectPanel(PageRun &run)
{
    // The connection panel after Search and Connect against an in-process board: OUT shows it
    // connected, OUT-nodevice a search nobody answered, OUT-failed the command port refused.
    ConnectDevicesWidget *panel = run.window.connectDevicesWidget();
    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    BoardSimConfig config;
    config.model = QStringLiteral("KQ-L");
    BoardSimulator board(config);
    quint16 closedUdp = 0, closedTcp = 0; // loopback ports nobody serves: a board's, once it is gone
    {
        BoardSimulator gone;
        if (gone.start()) {
            closedUdp = gone.discoveryPort();
            closedTcp = gone.telnetPort();
        }
    }
    if (!board.start() || closedTcp == 0)
        return run.fail(QStringLiteral("cannot start the simulated board"));
    net->setDataPort(board.dataPort());
    net->setDiscoveryTarget(QHostAddress(QHostAddress::LocalHost), closedUdp);
    panel->methodCombo()->setCurrentIndex(1); // searches
    PageRun::waitFor([&] { return !panel->searchTimer()->isActive(); });
    PageRun::settle(200);
    run.save(run.grab(panel), QStringLiteral("-nodevice"));
    net->setDiscoveryTarget(QHostAddress(QHostAddress::LocalHost), board.discoveryPort());
    net->setTelnetPort(closedTcp);
    panel->searchButton()->click();
    PageRun::waitFor([&] { return panel->deviceCombo()->count() > 0; });
    panel->connectButton()->click();
    const QString refused = ConnectDevicesWidget::tr("指令通道连接失败（端口%1）").arg(closedTcp);
    PageRun::waitFor([&] { return panel->connectionLine()->text() == refused; });
    PageRun::settle(200);
    run.save(run.grab(panel), QStringLiteral("-failed"));
    net->setTelnetPort(board.telnetPort());
    panel->connectButton()->click();
    PageRun::waitFor([&] { return net->isConnectedTelnet() && !panel->stateLine()->text().isEmpty(); });
    PageRun::settle(200);
    run.shot = run.grab(panel);
    run.save(run.grab(&run.window), QStringLiteral("-window")); // the bars of a network link
    return true;
}

// visionconfig
bool visionConfig(PageRun &run)
{
    // The vision setup page as the device page opens it, with the cameras the environment declares.
    auto *page = new VisionConfig(&run.window);
    page->setAttribute(Qt::WA_DeleteOnClose);
    run.shot = run.take(page);
    return true;
}
} // namespace

QList<PageEntry> DevicePages::pages()
{
    return {
        {QStringLiteral("about"), about},
        {QStringLiteral("connect"), connectPanel},
        {QStringLiteral("devicehub"), deviceHub},
        {QStringLiteral("gripper"), deviceHub},
        {QStringLiteral("amplify"), deviceHub},
        {QStringLiteral("lasersources"), laserSources},
        {QStringLiteral("roller"), deviceHub},
        {QStringLiteral("otherdevices"), deviceHub},
        {QStringLiteral("zaxis"), deviceHub},
        {QStringLiteral("ports"), ports},
        {QStringLiteral("visionconfig"), visionConfig},
        {QStringLiteral("powermap"), powerMap},
        {QStringLiteral("pulsemap"), pulseMap},
        {QStringLiteral("wifi"), wifi},
        {QStringLiteral("fieldcorrection"), fieldCorrection},
    };
}
