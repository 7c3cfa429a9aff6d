// uishot [--size WxH] [--lang N] [--board] NAME OUT.png | --texts NAME | --check NAME[,NAME...] | --check-all | --list
// Builds one of the program's windows the way the program does, in a throw-away profile, and
// writes its image. Run it under Xvfb for real fonts and screen sizes.
#include "widgets/MessageDialog.h"
#include "camera/USBCameraWidget.h"
#include "capture/VideoThread.h"
#include "viscorrection/VisCorAdvanceParamWidget.h"
#include "viscorrection/MirrorParamWidget.h"
#include "EmbosaSettings.h"
#include "EmbosaWrapper.h"
#include "stl3D/ReliefAccountPanel.h"
#include "stl3D/ReliefOrderPanel.h"
#include "viscorrection/VisualCorrection.h"
#include "camerawizard/CameraMirrorCorrection.h"

#include "TextInspector.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QProcess>
#include <QThread>
#include <QStackedWidget>

#include <algorithm>
#include <functional>

#include <opencv2/aruco/charuco.hpp>
#include <opencv2/imgproc.hpp>
#include "AppStyle.h"
#include "BoardSimulator.h"
#include "CommonApi.h"
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "CommonPropertyBar/CustomListWidget.h"
#include "CommonPropertyBar/ObjListRows.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "DeviceInfo/PortWidget.h"
#include "DeviceInfo/VisionConfig.h"
#include "DisclaimerDialog.h"
#include "GeneralSettingWidget.h"
#include "GeneralTitleWidget.h"
#include "GeneralWidget/RangeSlider.h"
#include "Gravcore.h"
#include "TopCommonWindows/MarkColoursAdvanceWidget.h"
#include "TopCommonWindows/MarkColoursWidget.h"
#include "TopCommonWindows/ModifyColorsParameters.h"
#include "MessageboxDialog.h"
#include "ServiceManage.h"
#include "TopCommonWindows/HelpWidget.h"
#include "GeneralWidget/ZoomInAndOutWidget.h"
#include "TopCommonWindows/FillWidget.h"
#include "TopCommonWindows/ItemArrayDialog.h"
#include "TopCommonWindows/ShortcutToolbar.h"
#include "TopCommonWindows/TopPropertyBar.h"
#include "TopCommonWindows/DrawToolBar.h"
#include "TopCommonWindows/ImageLibModel.h"
#include "TopCommonWindows/ImgRCLibrary.h"
#include "TopCommonWindows/SystemSettingWidget.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "LaserApplication.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "CommonPropertyBar/LayerFile.h"
#include "CommonPropertyBar/MaterialParWidget.h"
#include "GeneralWidget/CuttingLayerWidget.h"
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"
#include "LaserTool/MaterialTest/MarerialCutPreviewWindow.h"
#include "LaserTool/MaterialTest/MaterialMatrixProcessWidget.h"
#include "GeneralWidget/MaterialDepot/MaterialDepotWidget.h"
#include "GeneralWidget/MaterialDepot/MergeDepotWidget.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "StelvinWidget.h"
#include "stl3D/stl3DModelWidget.h"
#include "stl3D/Relief3D.h"
#include "window/MainWindow.h"

#include <opencv2/imgproc.hpp>
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "PrivateProertyBar/DateMappingTableWidget.h"
#include "PrivateProertyBar/TextElementsWidget.h"
#include "PrivateProertyBar/VariableTextWidget.h"
#include "Translations.h"
#include "Voxtra.h"
#include "DeviceInfo/DeviceInformationWidget.h"
#include "DeviceInfo/GrabPlateWidget.h"
#include "DeviceInfo/AmplifyWidget.h"
#include "DeviceInfo/LaserSources.h"
#include "DeviceInfo/RollerAxis.h"
#include "DeviceInfo/OtherDevInfomation.h"
#include "DeviceInfo/ZAxisWidget.h"
#include "DeviceInfo/PowerMapping.h"
#include "DeviceInfo/PluseFrequencyMap.h"
#include "DeviceInfo/WifiConfig.h"
#include "DeviceInfo/AreaMirrorCorrect.h"
#include <QPushButton>

#include <QFile>
#include <QStatusBar>
#include <QTableWidget>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QStackedWidget>
#include <QSlider>
#include <QPixmap>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QBuffer>
#include <QSpinBox>
#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QTreeView>
#include <QRadioButton>

#include <cstdio>

namespace {
// The 3D viewer's tool windows: the window's slot that shows each and the tool's object name.
const QHash<QString, QPair<const char *, const char *>> kViewerTools{
    {QStringLiteral("modelrts"), {"on_actionModelScaling_triggered", "ModelRTSTranformationDialog"}},
    {QStringLiteral("slicingsettings"), {"on_actionContoursExtraction_triggered", "SlicingSettingsDialog"}},
    {QStringLiteral("snapshotsettings"), {"on_actionSaveAs_triggered", "SnapShotSettingDialog"}},
    {QStringLiteral("colorpalette"), {"on_actionPureColorSetting_triggered", "QColorDialog"}},
    {QStringLiteral("previewselector"), {"on_actionPreview_triggered", "PreviewDirectionSelector"}}};

// Lets the windows lay out and paint; pictures only, never a verdict.
// Sleeps in the event loop rather than spinning on it: several of these run side by side.
void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until done() holds or the link reports an error. The guard only turns a hang
// into a message on a stalled machine; the verdict is the event itself.
bool waitFor(const std::function<bool()> &done, ComNetwork *net = nullptr)
{
    bool failed = false;
    QMetaObject::Connection link;
    if (net)
        link = QObject::connect(net, &ComNetwork::tcpError, [&failed] { failed = true; });
    QDeadlineTimer guard(std::chrono::minutes(5));
    // The tick wakes the wait for conditions that change without an event of their own.
    QTimer tick;
    tick.start(20);
    while (!done() && !failed && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(link);
    return done();
}

void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type >= QtWarningMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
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
    if (!waitFor([net] { return net->isConnectedTelnet(); }, net))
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
    waitFor([&reply, net] { return !reply.isEmpty() || !net->isConnectedTelnet(); });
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
    settle(300); // the window's own dump requests land first
    const QMap<QString, QString> dump = board.parameters();
    for (auto it = dump.cbegin(); it != dump.cend(); ++it)
        CommonApi::GlobaDevParam.insert(it.key(), it.value());
    for (auto it = over.cbegin(); it != over.cend(); ++it)
        CommonApi::GlobaDevParam[it.key()] = it.value();
    return true;
}

QString withSuffix(const QString &path, const QString &suffix)
{
    const QFileInfo file(path);
    return file.dir().filePath(file.completeBaseName() + suffix + QLatin1Char('.') + file.suffix());
}

// One window being built: what it is built in, and what was seen of it.
struct Run
{
    Run(StelvinWidget &w, QTemporaryDir &p) : window(w), profile(p) {}
    StelvinWidget &window;
    QTemporaryDir &profile;
    QSize size;
    QString name;
    QString out; // empty when only texts are wanted
    bool board = false;
    TextInspector::Leftovers leftovers;
    QPixmap shot;
    QStringList texts;
    QList<TextInspector::Finding> findings;
    QString failure;

    // Shows the widget, lets it lay out and paint, reads its texts and takes its picture.
    QPixmap take(QWidget *widget)
    {
        widget->show();
        widget->raise();
        settle(300);
        return grab(widget);
    }
    // Reads the texts and takes the picture of a widget as it stands (no picture when none is written).
    QPixmap grab(QWidget *widget)
    {
        inspect(widget);
        return out.isEmpty() ? QPixmap() : widget->grab();
    }
    void inspect(QWidget *widget)
    {
        for (const QString &line : TextInspector::texts(widget))
            if (!texts.contains(line))
                texts << line;
        for (const TextInspector::Finding &f : TextInspector::inspect(widget, leftovers))
            if (std::none_of(findings.cbegin(), findings.cend(),
                             [&f](const TextInspector::Finding &g) { return g.describe() == f.describe(); }))
                findings << f;
    }
    // A further picture, written beside the main one.
    void save(const QPixmap &picture, const QString &suffix)
    {
        if (!out.isEmpty() && !picture.save(withSuffix(out, suffix), "PNG"))
            fprintf(stderr, "uishot: cannot write %s\n", qPrintable(withSuffix(out, suffix)));
    }
    bool fail(const QString &why)
    {
        failure = why;
        return false;
    }
};

// Triggers the main window's menu action and finds the page it opened.
template <class Page>
Page *openByAction(Run &run, const char *action)
{
    auto *entry = run.window.findChild<QAction *>(QLatin1String(action));
    if (!entry)
        return nullptr;
    entry->trigger();
    settle(200);
    return run.window.findChild<Page *>();
}

// main
bool mainWindow(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    shot = run.grab(&window);
    return true;
}

// modelrts, slicingsettings, snapshotsettings, colorpalette, previewselector, domain
bool viewer(Run &run)
{
    QTemporaryDir &profile = run.profile;
    const QSize size = run.size;
    QPixmap &shot = run.shot;
    // The 3D viewer with an L-shaped prism written here, status bar shown as in stand-alone use.
    const QString model = profile.filePath(QStringLiteral("fixture.stl"));
    QFile file(model);
    file.open(QIODevice::WriteOnly);
    QByteArray bytes(80, ' ');
    const float boxes[2][6] = {{0, 0, 0, 10, 30, 10}, {10, 0, 0, 30, 10, 10}};
    QByteArray body;
    quint32 count = 0;
    for (const auto &b : boxes) {
        const float v[8][3] = {{b[0], b[1], b[2]}, {b[3], b[1], b[2]}, {b[3], b[4], b[2]}, {b[0], b[4], b[2]},
                               {b[0], b[1], b[5]}, {b[3], b[1], b[5]}, {b[3], b[4], b[5]}, {b[0], b[4], b[5]}};
        const int f[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                              {2, 3, 7}, {2, 7, 6}, {1, 2, 6}, {1, 6, 5}, {0, 4, 7}, {0, 7, 3}};
        for (const auto &t : f) {
            const QVector3D n = QVector3D::crossProduct(
                QVector3D(v[t[1]][0] - v[t[0]][0], v[t[1]][1] - v[t[0]][1], v[t[1]][2] - v[t[0]][2]),
                QVector3D(v[t[2]][0] - v[t[0]][0], v[t[2]][1] - v[t[0]][1], v[t[2]][2] - v[t[0]][2]))
                                    .normalized();
            const float normal[3] = {n.x(), n.y(), n.z()};
            body.append(reinterpret_cast<const char *>(normal), 12);
            for (int k : t)
                body.append(reinterpret_cast<const char *>(v[k]), 12);
            body.append(2, '\0');
            ++count;
        }
    }
    bytes.append(reinterpret_cast<const char *>(&count), 4);
    file.write(bytes + body);
    file.close();
    Domain viewer;
    viewer.resize(size.isValid() ? size : QSize(800, 600));
    viewer.open3DFile(model);
    viewer.updateCurrentFileLabel(model);
    viewer.statusBar()->show();
    viewer.rotateXYZ(20, 30, 0);
    viewer.setCrystalSize(40, 40, 20);
    viewer.show();
    settle(800);
    if (run.name == QLatin1String("domain")) {
        shot = run.grab(&viewer);
    } else {
        const auto tool = kViewerTools.value(run.name);
        QMetaObject::invokeMethod(&viewer, tool.first);
        settle(300);
        QWidget *shown = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && (w->objectName() == QLatin1String(tool.second) || w->inherits(tool.second)))
                shown = w;
        if (!shown) {
            return run.fail(QStringLiteral("the viewer showed no %s").replace("%s", QLatin1String(tool.second)));
        }
        shot = run.take(shown);
    }
    return true;
}

// The laser-source page as its menu action opens it, over a connected simulated board.
bool laserSources(Run &run)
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

// The configuration hub as its menu action opens it, or one of its pages, on a connected
// simulated board whose dump fills the device map (roller and gripper fitted).
bool deviceHub(Run &run)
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
bool about(Run &run)
{
    QPixmap &shot = run.shot;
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
    shot = run.take(about);
    auto *sn = about->findChild<QLabel *>(QStringLiteral("SNLabel"));
    const QPoint centre = sn->rect().center();
    QMouseEvent click(QEvent::MouseButtonDblClick, centre, sn->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(sn, &click);
    settle(300);
    if (QWidget *barcode = about->barcodeWindow()) {
        run.save(run.grab(barcode), QStringLiteral("-sn"));
    } else {
        fprintf(stderr, "uishot: no barcode window for this serial number\n");
    }
    return true;
}

// message
bool messageBox(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    MessageboxDialog box(&window, MSG_CONFIRM_CANCEL, MSG_TIP_WARNING);
    // A question the program asks (the tool's own texts are not in the translations).
    box.setTips(QCoreApplication::translate("MaterialDepotWidget", "确定要删除该描述项吗？"));
    shot = run.take(&box);
    return true;
}

// projectskipped
bool projectSkipped(Run &run)
{
    StelvinWidget &window = run.window;
    // A project holding an element of an unknown kind and a delay inside a group, opened as the
    // open button does: the note on what was left out.
    const QByteArray document = "<?xml version=\"1.0\"?>\n<!DOCTYPE Laser>\n<canvas width=\"5000\" height=\"5000\">"
                                "<rect/><mystery/><mystery/><group><rect/><delay/></group></canvas>";
    const auto be32 = [](qint32 v) {
        const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(b, 4);
    };
    const QString path = run.profile.filePath(QStringLiteral("skipped.pty"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return run.fail(QStringLiteral("cannot write %1").arg(path));
    file.write(be32(1) + be32(11) + "skipped.prj" + be32(qint32(document.size())) + document);
    file.close();
    Gravcore *lib = window.gravcore();
    QEventLoop loop;
    const auto link = QObject::connect(lib, &Gravcore::projectOpened, &loop, &QEventLoop::quit);
    if (lib->openProject(path))
        loop.exec();
    QObject::disconnect(link);
    const QString note = lib->lastProjectSkippedNote();
    if (note.isEmpty())
        return run.fail(QStringLiteral("the project left nothing out"));
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("ShortcutToolbar", "打开工程"), note, QMessageBox::Ok,
                    &window);
    // Laid out first, then placed over the window's middle as the program's modal run places it.
    box.show();
    settle(300);
    box.move(window.mapToGlobal(window.rect().center()) - box.rect().center());
    run.shot = run.take(&box);
    return true;
}

// reliefaccount, reliefregister
bool reliefAccount(Run &run)
{
    QPixmap &shot = run.shot;
    // The service page's account side, signed out, with a few calls in its log; no service configured.
    EmbosaWrapper facade{EmbosaSettings()};
    ReliefAccountPanel panel(&facade, std::make_unique<MemoryCredentialStore>());
    panel.resize(420, 560);
    panel.findChild<QLineEdit *>(QStringLiteral("m_accountEdit"))->setText(QStringLiteral("wang.li"));
    panel.findChild<QLineEdit *>(QStringLiteral("m_pwdEdit"))->setText(QStringLiteral("secret"));
    // Signed in as an operator does it: the log gets the request and, with no service set up, its refusal.
    auto *log = panel.findChild<QTextEdit *>(QStringLiteral("m_logTextEdit"));
    panel.findChild<QPushButton *>(QStringLiteral("m_loginBtn"))->click();
    if (!waitFor([log] { return log->document()->blockCount() >= 2; }))
        return run.fail(QStringLiteral("the sign-in was never refused"));
    if (run.name == QLatin1String("reliefregister"))
        panel.findChild<QPushButton *>(QStringLiteral("userRegistrationBtn"))->click();
    shot = run.take(&panel);
    return true;
}

// relieforders, relieforderlist, reliefdetail
bool reliefOrders(Run &run)
{
    QPixmap &shot = run.shot;
    // The order side with a payment code, the order list with a page of orders, and an order's detail.
    EmbosaWrapper facade{EmbosaSettings()};
    ReliefOrderPanel panel(&facade);
    panel.findChild<QLineEdit *>(QStringLiteral("lineEdit_imgPath"))->setText(QStringLiteral("/home/user/Pictures/vase.png"));
    panel.findChild<QLineEdit *>(QStringLiteral("m_orderIdEdit"))->setText(QStringLiteral("1024"));
    panel.logSink = [](const QString &, bool) {};
    ApiResult code;
    code.success = true;
    code.apiName = QStringLiteral("getWechatPayCodeUrl");
    code.data = EmbosaWrapper::generateQRCode(QStringLiteral("weixin://wxpay/bizpayurl?pr=1024"), 180);
    panel.onOrderResult(code);
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(QColor(90, 140, 200));
    QByteArray pictureBytes;
    QBuffer pictureBuffer(&pictureBytes);
    pictureBuffer.open(QIODevice::WriteOnly);
    picture.save(&pictureBuffer, "PNG");
    QList<OrderInfo> orders;
    for (int i = 0; i < 6; ++i) {
        OrderInfo order;
        order.id = QString::number(1024 - i);
        order.code = QStringLiteral("RO%1").arg(1024 - i);
        order.payment = i == 0 ? 0.01 : 9.9 * i;
        order.clientName = QStringLiteral("wang.li");
        order.startTime = QStringLiteral("2026-12-1%1 10:2%1:00").arg(i);
        order.statusName = QStringLiteral("待支付");
        order.payWayName = QStringLiteral("微信支付");
        order.uploadedImages = {ImageFileInfo{QStringLiteral("u%1").arg(i), QStringLiteral("vase.png"), {}, pictureBytes}};
        order.generatedImages = {{ImageFileInfo{QStringLiteral("g%1").arg(i), QStringLiteral("relief_vase.png"), {}, pictureBytes}}};
        orders << order;
    }
    if (run.name == QLatin1String("relieforders")) {
        panel.resize(440, panel.sizeHint().height());
        shot = run.take(&panel);
    } else if (run.name == QLatin1String("relieforderlist")) {
        ApiResult list;
        list.success = true;
        list.apiName = QStringLiteral("getOrder");
        list.data = std::optional<QList<OrderInfo>>(orders);
        panel.orderListDialog()->findChild<QSpinBox *>(QStringLiteral("m_pageSizeSpinBox"))->setValue(20);
        panel.onOrderResult(list);
        shot = run.take(panel.orderListDialog());
    } else {
        QDialog *detail = nullptr;
        panel.dialogRunner = [&detail](QDialog *dialog) { detail = dialog; };
        panel.showOrderDetailDialog(orders.first());
        shot = run.take(detail);
    }
    return true;
}

// visionconfig
bool visionConfig(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    // The vision setup page as the device page opens it, with the cameras the environment declares.
    auto *page = new VisionConfig(&window);
    page->setAttribute(Qt::WA_DeleteOnClose);
    shot = run.take(page);
    return true;
}

// ports
bool ports(Run &run)
{
    QPixmap &shot = run.shot;
    // The I/O port page of a "KQ-D" board with both links up, filled from the board's I/O dump.
    BoardSimulator board;
    if (!connectSimulatedBoard(board)) {
        return run.fail("the simulated board did not answer");
    }
    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    net->connectDevice(QHostAddress(QHostAddress::LocalHost));
    if (!waitFor([net] { return net->isConnected(); }, net))
        return run.fail("the simulated board refused the data link");
    settle(300);
    const QMap<QString, QString> dump = board.portParameters();
    for (auto it = dump.cbegin(); it != dump.cend(); ++it)
        CommonApi::GlobaDevParam.insert(it.key(), it.value());
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-D");
    auto *page = openByAction<PortWidget>(run, "actionport");
    if (!page) {
        return run.fail("the port action opened no page");
    }
    shot = run.take(page);
    return true;
}

// powermap
bool powerMap(Run &run)
{
    QPixmap &shot = run.shot;
    // The main window's power table dialog on the blue light, values as a board keeps them.
    auto *power = static_cast<PowerMapping *>(ServiceManage::Get(QStringLiteral("PowerMapping")));
    for (int i = 0; i <= 10; ++i)
        CommonApi::GlobaDevParam[QStringLiteral("$PM%1").arg(20 + i)] = QString::number(i * 9.5, 'g', 6);
    power->readAllSourceMap();
    power->prepare(PowerMapping::BlueLight);
    shot = run.take(power);
    return true;
}

// wifi
bool wifi(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    // The Wi-Fi window of a board in station mode, a network typed in.
    CommonApi::GlobalDevInfo.wifi = QStringLiteral("STA");
    WifiConfig wifi(&window);
    wifi.findChild<QLineEdit *>(QStringLiteral("lineEdit_wifiSSID"))->setText(QStringLiteral("workshop-2G"));
    wifi.findChild<QLineEdit *>(QStringLiteral("lineEdit_wifiPassword"))->setText(QStringLiteral("12345678"));
    shot = run.take(&wifi);
    return true;
}

// fieldcorrection
bool fieldCorrection(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    // A two-lens board with the camera option, MOPA and blue light, lens 1 corrected by camera.
    const QMap<QString, QString> values{{"$LATY", "258"}, {"$FUN0", "72"}, {"$CF00", "2"}, {"$3", "1"},
                                        {"$FM01", "110"}, {"$FM11", "175"}, {"$CF01", "0.0125"},
                                        {"$CF07", "1.00629"}, {"$CF08", "0.99874"}, {"$OF06", "160"}};
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        CommonApi::GlobaDevParam[it.key()] = it.value();
    CommonApi::GlobaDevStatus[QStringLiteral("fm")] = 0;
    static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")))->setGlobaDevParam(CommonApi::GlobaDevParam);
    AreaMirrorCorrect page(0, &window);
    shot = run.take(&page);
    return true;
}

// pulsemap
bool pulseMap(Run &run)
{
    QPixmap &shot = run.shot;
    // The main window's pulse-width table holding the built-in rows, the first selected.
    auto *pulse = static_cast<PluseFrequencyMap *>(ServiceManage::Get(QStringLiteral("PluseFrequencyMap")));
    pulse->setRows(PluseFrequencyMap::defaultRows());
    shot = run.take(pulse);
    return true;
}

// viscorrection
bool visualCorrection(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    VisualCorrection correction(&window);
    shot = run.take(&correction);
    return true;
}

// viscorrection-picks, viscorrection-pure, viscorrection-detect
bool visualCorrectionModes(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    // The window as each opening and method shows it, with a still of a marked 3×3 pattern.
    VisualCorrection correction(&window);
    correction.PureMirrorCorrection(run.name == QLatin1String("viscorrection-pure"));
    if (run.name == QLatin1String("viscorrection-detect"))
        correction.findChild<QRadioButton *>(QStringLiteral("visDetectRBtn"))->click();
    correction.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->setCurrentIndex(1);
    QImage still(1600, 1200, QImage::Format_RGB32);
    still.fill(QColor(205, 205, 200));
    {
        QPainter painter(&still);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 40, 40));
        for (int i = 0; i < 9; ++i)
            painter.drawEllipse(QPointF(400 + 400 * (i % 3), 200 + 400 * (i / 3)), 30, 30);
    }
    correction.show();
    settle(100);
    correction.imageViewer()->setImage(still);
    if (run.name == QLatin1String("viscorrection-picks"))
        for (int i = 0; i < 4; ++i) {
            const QPointF at = correction.imageViewer()->imageToWindow(QPointF(400 + 400 * (i % 3), 200 + 400 * (i / 3)));
            QMouseEvent click(QEvent::MouseButtonDblClick, at, correction.imageViewer()->mapToGlobal(at),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(correction.imageViewer(), &click);
        }
    shot = run.take(&correction);
    return true;
}

// mirrorparam
bool mirrorParam(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    MirrorParamWidget dialog(&window);
    dialog.show();
    settle(100);
    dialog.setDisplayImg();
    shot = run.take(&dialog);
    return true;
}

// cameramirrorcorrection
bool cameraWizard(Run &run)
{
    StelvinWidget &window = run.window;
    const QSize size = run.size;
    QPixmap &shot = run.shot;
    // The wizard on each of its six pages, a ChArUco board in the live view; page 0 is the
    // main picture, the others are written beside it with the suffix "-pageN".
    cv::Mat drawn, frame;
    cv::aruco::CharucoBoard::create(6, 9, 0.025f, 0.02f,
                                    cv::aruco::getPredefinedDictionary(cv::aruco::DICT_APRILTAG_36h11))
        ->draw(cv::Size(600, 900), drawn, 0, 1);
    cv::Mat canvas(1080, 1440, CV_8UC1, cv::Scalar(235));
    drawn.copyTo(canvas(cv::Rect(420, 90, 600, 900)));
    cv::cvtColor(canvas, frame, cv::COLOR_GRAY2BGR);
    CameraMirrorCorrection wizard(QString(), &window);
    wizard.resize(size.isValid() ? size : QSize(1056, 693));
    wizard.show();
    settle(200);
    wizard.dealFrame(frame);
    wizard.form()->labelHint->setText(CameraMirrorCorrection::tr("操作提示：")
                                      + CameraMirrorCorrection::tr("相机标定成功，根据实际需要选择手动矫正或视觉矫正"));
    shot = run.take(&wizard);
    for (int page = 1; page <= 5; ++page) {
        switch (page) {
        case 1: wizard.on_correctCameraBtn_clicked(); break;
        case 2:
            wizard.on_ManualCorBtn_clicked();
            wizard.on_grab4Dot_clicked();
            break;
        case 3:
            wizard.form()->stackedWidget->setCurrentIndex(3);
            wizard.updateParamControlerVisible();
            break;
        case 4: wizard.on_skipCameraBtn_clicked(); break;
        default: wizard.on_VisualCorBtn_clicked(); break;
        }
        wizard.dealFrame(frame);
        settle(200);
        run.save(run.grab(&wizard), QStringLiteral("-page%1").arg(page));
    }
    wizard.close();
    return true;
}

// viscoradvanceparam
bool visCorAdvanceParam(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    VisCorAdvanceParamWidget dialog(&window);
    shot = run.take(&dialog);
    return true;
}

// vision
bool visionTraining(Run &run)
{
    QPixmap &shot = run.shot;
    // The template-training window with a picture of parts and a drawn region.
    MainWindow vision;
    vision.setWindowModality(Qt::NonModal);
    cv::Mat picture(540, 720, CV_8UC3, cv::Scalar(70, 60, 50));
    for (int i = 0; i < 3; ++i) {
        const cv::Point c(150 + 220 * i, 170 + 120 * (i % 2));
        cv::rectangle(picture, cv::Rect(c.x - 60, c.y - 40, 120, 80), cv::Scalar(200, 200, 210), cv::FILLED);
        cv::circle(picture, c + cv::Point(25, -10), 14, cv::Scalar(40, 40, 160), cv::FILLED);
        cv::putText(picture, "F", c + cv::Point(-45, 25), cv::FONT_HERSHEY_SIMPLEX, 1.2, cv::Scalar(30, 30, 30), 3);
    }
    vision.setSourceImage(picture);
    vision.regionView()->addROI({0, QRectF(80, 120, 140, 100)});
    vision.regionView()->regionItems().first()->setSelected(true);
    emit vision.regionView()->templateChanged();
    shot = run.take(&vision);
    return true;
}

// visionmessage
bool visionMessage(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    MessageDialog box(&window, true, QStringLiteral("Template saved: /home/user/templates/part.lmt"));
    shot = run.take(&box);
    return true;
}

// title
bool titleBar(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    // A frameless dialog decorated the way the parameter dialogs do it.
    QDialog dialog(&window, Qt::Dialog | Qt::FramelessWindowHint);
    auto *bar = new GeneralTitleWidget(&dialog);
    bar->clearIcon(true);
    bar->clearMinButton(true);
    bar->clearMaxButton(true);
    dialog.installEventFilter(bar);
    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(bar);
    layout->addWidget(new QLabel(QStringLiteral("    "), &dialog));
    dialog.setWindowTitle(QCoreApplication::translate("MarkColoursAdvanceWidget", "高级"));
    dialog.resize(420, 120);
    GeneralTitleWidget plain(&window);
    plain.setWindowFlags(Qt::Window);
    plain.resize(420, 35);
    const QPixmap top = run.take(&plain);
    const QPixmap below = run.take(&dialog);
    QPixmap both(qMax(top.width(), below.width()), top.height() + 10 + below.height());
    both.fill(Qt::lightGray);
    QPainter painter(&both);
    painter.drawPixmap(0, 0, top);
    painter.drawPixmap(0, top.height() + 10, below);
    painter.end();
    shot = both;
    return true;
}

// input
bool inputDialog(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    GeneralSettingWidget input(QCoreApplication::translate("CustomListWidget", "设置对象名称"),
                               QCoreApplication::translate("CustomListWidget", "对象名称"), &window);
    input.SetLineEditContent(QStringLiteral("Text_1"));
    shot = run.take(&input);
    return true;
}

// disclaimer
bool disclaimer(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    DisclaimerDialog disclaimer(&window);
    shot = run.take(&disclaimer);
    return true;
}

// rangeslider
bool rangeSlider(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    // The power slider as the mark panel sets it up: one handle, then both.
    QWidget panel(&window, Qt::Window);
    panel.setStyleSheet(QStringLiteral("background: white;"));
    auto *column = new QVBoxLayout(&panel);
    for (const RangeSlider::Options options : {RangeSlider::Options(RangeSlider::HandleLower),
                                               RangeSlider::Options(RangeSlider::HandleBoth)}) {
        auto *edit = new QLineEdit(&panel);
        edit->setFixedSize(71, 28);
        auto *slider = new RangeSlider(Qt::Horizontal, options, &panel, false, edit, nullptr);
        slider->setObjectName(QStringLiteral("powerSlider"));
        slider->SetRange(0, 100);
        slider->setScSliderBarHeight(6);
        slider->setScHandleSideLength(12);
        slider->setFixedSize(240, 20);
        slider->setLowerValue(30);
        slider->setUpperValue(80);
        auto *row = new QHBoxLayout;
        row->addWidget(slider);
        row->addWidget(edit);
        column->addLayout(row);
    }
    panel.resize(360, 100);
    shot = run.take(&panel);
    return true;
}

// materiallibrary
bool materialLibrary(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    // The layer table's library window on a small library, a fill description selected.
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/Workshop.cot");
    const CuttingParams fill({{QStringLiteral("Mode"), 1}, {QStringLiteral("Speed"), 800}});
    MaterialLibrary::write(path, {{QStringLiteral("Plywood"),
                                   {{QStringLiteral("3.00 mm"), {{QStringLiteral("Cut"), fill},
                                                                 {QStringLiteral("Engrave"), {}}}},
                                    {QStringLiteral("Sign"), {{QStringLiteral("Outline"), {}}}}}},
                                  {QStringLiteral("Anodised aluminium"),
                                   {{QStringLiteral("1.50 mm"), {{QStringLiteral("Deep mark"), fill}}}}}});
    MaterialLibrary::writeLibraryList({path});
    MaterialDepotWidget depot(&window);
    depot.initComboBox();
    depot.comboBox_depot->setCurrentIndex(1);
    depot.setImportVisible(true);
    depot.setObjectParameterImportVisible(true);
    depot.treeView->expandAll();
    depot.treeView->setCurrentIndex(depot.treeModel()->index(0, 0, depot.treeModel()->index(0, 0, depot.treeModel()->index(0, 0))));
    shot = run.take(&depot);
    return true;
}

// quitmaterials
bool quitMaterials(Run &run)
{
    StelvinWidget &window = run.window;
    // The question on quitting with a material made in the materials tab and no library open.
    auto *depot = static_cast<MaterialDepotWidget *>(ServiceManage::Get(QStringLiteral("MaterialDepotWidget")));
    if (!depot)
        return run.fail(QStringLiteral("no materials tab"));
    depot->CreateFromLayerBtn->click();
    depot->lineEdit_MaterialName->setText(QStringLiteral("Brass"));
    depot->checkBox_NoThickness->setChecked(false);
    depot->doubleSpinBox_Thickness->setValue(1.5);
    depot->lineEdit_Describe->setText(QStringLiteral("Mark"));
    depot->OKBtn->click();
    window.show();
    settle(300);
    bool asked = false;
    QTimer::singleShot(300, &window, [&run, &asked] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        asked = true;
        settle(300);
        run.shot = run.grab(box); // no picture when only the texts are checked
        box->reject(); // the quit stops
    });
    window.close();
    return asked || run.fail(QStringLiteral("closing asked nothing"));
}

// librarymerge
bool libraryMerge(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    // The merge dialog with entries of both libraries and a renamed conflict.
    MergeDepotWidget dialog(&window);
    dialog.setData({MergeItem::make(QStringLiteral("Wood"), QStringLiteral("3.00 mm"), QStringLiteral("Cut"), {}),
                    MergeItem::make(QStringLiteral("Steel"), QStringLiteral("1.00 mm"), QStringLiteral("Mark"), {})},
                   {MergeItem::make(QStringLiteral("Wood"), QStringLiteral("3.00 mm"), QStringLiteral("Cut"), {}),
                    MergeItem::make(QStringLiteral("Glass"), QStringLiteral("Title"), QStringLiteral("Frost"), {})});
    dialog.radioButton_RenameNew->setChecked(true);
    shot = run.take(&dialog);
    return true;
}

// materialtest
bool materialTest(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    // The material test window with a built-in preset chosen, labels and edge on.
    MaterialMatrixProcessWidget test(&window);
    auto *presets = test.findChild<QComboBox *>(QStringLiteral("comboBox_preinstall"));
    presets->setCurrentIndex(presets->findText(QStringLiteral("Diode - Engrave test")));
    test.findChild<QLineEdit *>(QStringLiteral("lineEdit_headLine"))->setText(QStringLiteral("Oak 3 mm"));
    test.findChild<QCheckBox *>(QStringLiteral("checkBox_EnableText"))->setChecked(true);
    test.findChild<QCheckBox *>(QStringLiteral("checkBox_EnableEdge"))->setChecked(true);
    shot = run.take(&test);
    return true;
}

// matrixpreview
bool matrixPreview(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    // The preview of a 10 x 10 speed-by-power matrix with labels, title, edge and filled cells.
    MarerialCutPreviewWindow preview(&window);
    myFillParams fill;
    fill.fillSpace = 0.1;
    preview.setMaterialsFill(fill);
    preview.resize(996, 676);
    preview.show();
    settle(100);
    MatrixLayoutData d;
    d.vCaption = QStringLiteral("速度 (毫米/秒)");
    d.vMin = 600;
    d.vMax = 3000;
    d.hCaption = QStringLiteral("功率 (%)");
    d.hMin = 10;
    d.hMax = 100;
    d.speed = 1000;
    d.power = 25;
    d.frequency = 30;
    d.pulse = 200;
    d.title = QStringLiteral("Oak 3 mm");
    d.textOn = d.edgeOn = d.materialFill = true;
    preview.setData(d);
    shot = run.take(&preview);
    return true;
}

// cuttingsettings
bool cuttingSettings(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    // The cutting settings editor on a MOPA device's material set in fill mode.
    window.gravcore()->setGlobaDevParam({{QStringLiteral("$LATY"), 0x103}});
    CuttingSettingsWidget editor(&window);
    editor.setWindowType(0);
    editor.setFillMode(0, 0.04, 0, 1, 2);
    editor.findChild<QComboBox *>(QStringLiteral("comboBox_MaterialSource"))->setCurrentIndex(1);
    shot = run.take(&editor);
    return true;
}

// cuttinglayer
bool cuttingLayer(Run &run)
{
    QPixmap &shot = run.shot;
    // The layer cutting table over three layer files, a fill layer selected.
    LayerFile::ensureFolder();
    LayerFile::write(QStringLiteral("Steel deep"), {{QStringLiteral("SerialNumber"), 3},
                                                    {QStringLiteral("CodingSpeed"), 3600},
                                                    {QStringLiteral("PowerSpeed"), 85.5},
                                                    {QStringLiteral("NumberMachining"), 4},
                                                    {QStringLiteral("Type"), 1},
                                                    {QStringLiteral("Source"), 2},
                                                    {QStringLiteral("PulseWidth"), 200},
                                                    {QStringLiteral("Color"), QStringLiteral("#ff00ff00")}});
    LayerFile::write(QStringLiteral("Oak"), {{QStringLiteral("SerialNumber"), 5},
                                             {QStringLiteral("CodingSpeed"), 1200},
                                             {QStringLiteral("PowerSpeed"), 40},
                                             {QStringLiteral("Source"), 3},
                                             {QStringLiteral("Color"), QStringLiteral("#ff0000ff")}});
    LayerFile::write(QStringLiteral("Anodised"), {{QStringLiteral("SerialNumber"), 1},
                                                  {QStringLiteral("CodingSpeed"), 12000},
                                                  {QStringLiteral("PowerSpeed"), 25},
                                                  {QStringLiteral("Source"), 1},
                                                  {QStringLiteral("Color"), QStringLiteral("#ffffff00")}});
    CuttingLayerWidget panel;
    panel.resize(560, 487);
    panel.findChild<QTableWidget *>(QStringLiteral("tableWidget"))->selectRow(1);
    shot = run.take(&panel);
    return true;
}

// drawtoolbar
bool drawToolBar(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    // The left toolbar as the main window shows it, with the 3D and colour buttons of a capable board.
    auto *bar = window.findChild<DrawToolBar *>();
    if (!bar)
        return run.fail("the window has no drawing toolbar");
    CommonApi::GlobaDevParam.insert(QStringLiteral("$FUN0"), 6);
    bar->DetermineIsHave3DMark();
    bar->DetermineIsHaveColours();
    settle(300);
    shot = run.grab(bar);
    return true;
}

// imagelibrary
bool imageLibrary(Run &run)
{
    const QSize size = run.size;
    QPixmap &shot = run.shot;
    // The library over a folder of mixed artwork, thumbnails built, one entry selected.
    QTemporaryDir folder;
    const auto write = [&folder](const char *name, const QByteArray &bytes) {
        QFile f(folder.filePath(QLatin1String(name)));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    };
    write("badge.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\"><circle cx=\"50\" "
                       "cy=\"50\" r=\"40\" fill=\"#e04040\"/><rect x=\"30\" y=\"30\" width=\"40\" "
                       "height=\"40\" fill=\"#2060d0\"/></svg>");
    write("outline.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 60\"><path d=\"M5 55 "
                         "L50 5 L95 55 Z M30 40 h40\" stroke=\"black\" fill=\"none\"/></svg>");
    write("flange.dxf", "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n10\n0\n20\n0\n40\n50\n0\nCIRCLE\n10\n0\n20\n"
                        "0\n40\n20\n0\nLINE\n10\n-60\n20\n0\n11\n60\n21\n0\n0\nENDSEC\n0\nEOF\n");
    write("toolpath.nc", "G0 X0 Y0\nG1 X40 Y0\nG1 X40 Y20\nG1 X10 Y20\nG1 X10 Y35\nG1 X45 Y35\n");
    write("logo.ai", "%!PS-Adobe-3.0\n%AI5_BeginLayer\n0 0 m 100 0 l 50 80 l h S 30 20 m 70 20 l S\n");
    write("cut.plt", "IN;PU0,0;PD100,100;");
    write("part.cad", "x");
    QImage photo(120, 80, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient gradient(0, 0, 120, 80);
    gradient.setColorAt(0, QColor(250, 200, 60));
    gradient.setColorAt(1, QColor(40, 120, 200));
    painter.fillRect(photo.rect(), gradient);
    painter.end();
    photo.save(folder.filePath(QStringLiteral("photo.png")));
    auto *settings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));
    if (settings)
        settings->Set(QStringLiteral("System"), QStringLiteral("ImageLibraryPath"), folder.path());
    ImgRCLibrary library;
    library.resize(size.isValid() ? size : QSize(334, 420));
    library.show();
    settle(300);
    for (int r = 0; r < library.model()->rowCount(); ++r)
        library.model()->index(r).data(Qt::DecorationRole);
    settle(800);
    library.listView()->setCurrentIndex(library.model()->index(1, 0));
    shot = run.take(&library);
    return true;
}

// systemsettings
bool systemSettings(Run &run)
{
    QPixmap &shot = run.shot;
    SystemSettingWidget page;
    shot = run.take(&page);
    return true;
}

// topbar
bool topBar(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    // The bars above the canvas with two shapes selected together, so the grouping set shows.
    Gravcore *lib = window.gravcore();
    QPainterPath a;
    a.addRect(-900, -300, 600, 600);
    QPainterPath b;
    b.addEllipse(QPointF(600, 0), 300, 300);
    QGraphicsItem *first = lib->addScenePathItem(a, true);
    QGraphicsItem *second = lib->addScenePathItem(b, true);
    lib->setSelected(nullptr, false);
    first->setSelected(true);
    second->setSelected(true);
    lib->sceneItemToGroup(false);
    settle(300);
    auto *bar = window.findChild<ShortcutToolbar *>();
    QWidget *top = bar && bar->parentWidget() ? bar->parentWidget() : &window;
    const QRect area(0, 0, window.width(), top->mapTo(&window, QPoint(0, top->height())).y() + 140);
    run.inspect(top);
    shot = window.grab(area);
    return true;
}

// toppropertybar, fill, itemarray
bool propertyBarDialogs(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    // One square selected: the property bar enabled, its fill dialog and a 3 x 2 array.
    Gravcore *lib = window.gravcore();
    QPainterPath a;
    a.addRect(-300, -300, 600, 600);
    QGraphicsItem *square = lib->addScenePathItem(a, true);
    lib->setSelected(nullptr, false);
    square->setSelected(true);
    emit lib->itemSelected();
    settle(300);
    if (run.name == QLatin1String("toppropertybar")) {
        auto *bar = window.findChild<TopPropertyBar *>();
        QWidget *holder = bar && bar->parentWidget() ? bar->parentWidget() : &window;
        const QRect area(0, 0, window.width(), holder->mapTo(&window, QPoint(0, holder->height())).y() + 20);
        run.inspect(holder);
        shot = window.grab(area);
    } else if (run.name == QLatin1String("fill")) {
        auto *fill = static_cast<FillWidget *>(ServiceManage::Get(QStringLiteral("FillWidget")));
        fill->updateComboBox();
        fill->updateFillParam();
        shot = run.take(fill);
    } else {
        s_arrayParam p = lib->getItemArrayParam(square);
        p.cols = 3;
        p.rows = 2;
        p.colMargin = p.rowMargin = 16;
        lib->setItemArrayParam(square, p);
        ItemArrayDialog dialog(square, lib->CreateItemArray(square), &window);
        shot = run.take(&dialog);
    }
    return true;
}

// varlist, textelements, textelementsserial, textelementsdate, textelementsfile, datemapping
bool variableText(Run &run)
{
    StelvinWidget &window = run.window;
    QTemporaryDir &profile = run.profile;
    QPixmap &shot = run.shot;
    // The text page with a composed text (fixed text, serial, line break, date), or its element
    // dialog on one kind.
    Gravcore *lib = window.gravcore();
    QGraphicsItem *item = nullptr;
    const auto link = QObject::connect(lib, &Gravcore::itemAdded, [&item](QGraphicsItem *added) { item = added; });
    lib->addTextToScene(QStringLiteral("LOT-"));
    QObject::disconnect(link);
    if (item) {
        lib->setVarText(item, true);
        s_textParam *p = lib->getTextParam(item);
        p->rules.textList = {{{0, QStringLiteral("LOT-")}}, {{1, QStringLiteral("0042")}}, {{0, QStringLiteral("\n")}},
                             {{2, QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"))}}};
        s_serialNumber serial;
        serial.current = 42;
        serial.bits = 4;
        serial.end = 9999;
        serial.step = 1;
        p->rules.serialList.insert(1, serial);
        s_datetime date;
        date.value = QStringLiteral("yyyy/MM/dd");
        p->rules.dateList.insert(3, date);
        lib->setTextParam(item, p);
        lib->setSelected(nullptr, false);
        item->setSelected(true);
    }
    emit lib->itemSelected();
    settle(300);
    ObjPrivatePropertyBar *bar = window.privatePropertyBar();
    bar->getObjTypeToShow(9);
    if (run.name == QLatin1String("varlist")) {
        bar->show();
        bar->raise();
        settle(300);
        shot = run.grab(bar);
    } else {
        TextElementsWidget *dialog = bar->textVariableList()->elementsWidget();
        dialog->InitWidgetValue();
        const QString which = run.name.mid(12);
        if (which == QLatin1String("serial")) {
            dialog->findChild<QRadioButton *>(QStringLiteral("SerialNumberRBtn"))->click();
        } else if (which == QLatin1String("date")) {
            dialog->findChild<QRadioButton *>(QStringLiteral("DateRBtn"))->click();
        } else if (which == QLatin1String("file")) {
            const QString csv = profile.filePath(QStringLiteral("parts.txt"));
            QFile f(csv);
            if (f.open(QIODevice::WriteOnly))
                f.write("SN-0001\nSN-0002\nSN-0003\n");
            f.close();
            dialog->findChild<QRadioButton *>(QStringLiteral("FileRBtn"))->click();
            dialog->openElementFile(csv);
        }
        dialog->show();
        dialog->raise();
        settle(400);
        shot = run.grab(dialog);
        if (run.name == QLatin1String("datemapping")) {
            // The custom date-part names, opened from the date page's button.
            dialog->findChild<QRadioButton *>(QStringLiteral("DateRBtn"))->click();
            dialog->findChild<QPushButton *>(QStringLiteral("CustomMapBtn"))->click();
            // The button opens it only for a date already using custom names: show it as it opens.
            DateMappingTableWidget *names = dialog->dateMappingWidget();
            shot = run.take(names);
            names->hide();
        }
        dialog->hide();
    }
    return true;
}

// propbarcode, propbarbarcode, propbarbarcodebad, propbarcolour, propbardelay, propbarround, propbarimage, propbar
bool propertyBar(Run &run)
{
    StelvinWidget &window = run.window;
    QTemporaryDir &profile = run.profile;
    QPixmap &shot = run.shot;
    // The object property bar with a text, a QR code, a barcode or a bitmap selected.
    Gravcore *lib = window.gravcore();
    QGraphicsItem *item = nullptr;
    const auto link = QObject::connect(lib, &Gravcore::itemAdded, [&item](QGraphicsItem *added) { item = added; });
    int kind = 9;
    if (run.name == QLatin1String("propbar")) {
        lib->addTextToScene(QStringLiteral("Varnex"));
    } else if (run.name == QLatin1String("propbarcode")) {
        kind = 10;
        lib->addQRToScene(QStringLiteral("https://example.org"));
    } else if (run.name == QLatin1String("propbarbarcode")) {
        kind = 11;
        lib->addBCToScene(QStringLiteral("123456789012"));
    } else if (run.name == QLatin1String("propbarbarcodebad")) {
        // Content that the chosen symbology cannot encode: the page says why.
        kind = 11;
        lib->addBCToScene(QStringLiteral("ABC-42"));
        if (item) {
            s_barCodeParam p = *lib->getBCParam(item);
            p.bartype = 13; // EAN-8/EAN-13
            p.type = 1;
            lib->setBCParam(item, &p);
        }
    } else if (run.name == QLatin1String("propbardelay")) {
        kind = 15;
        lib->addDelayToScene(2000);
    } else if (run.name == QLatin1String("propbarround")) {
        // A rounded rectangle is drawn with the mouse: arm the tool and drag on the canvas.
        kind = 4;
        lib->addRectRoundToScene();
        QWidget *viewport = window.view()->viewport();
        const QPoint from = viewport->rect().center() - QPoint(120, 80);
        const QPoint to = viewport->rect().center() + QPoint(120, 80);
        QMouseEvent press(QEvent::MouseButtonPress, from, viewport->mapToGlobal(from), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &press);
        QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, viewport->mapToGlobal(to), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &release);
    } else if (run.name == QLatin1String("propbarcolour")) {
        kind = 20;
        QImage picture(240, 160, QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), Qt::white);
        painter.fillRect(20, 20, 90, 120, QColor(210, 40, 40));
        painter.fillRect(130, 40, 90, 90, QColor(40, 90, 200));
        painter.end();
        const QString file = profile.filePath(QStringLiteral("colours.png"));
        picture.save(file);
        lib->addCImgToScene(file);
    } else {
        kind = 12;
        QImage picture(240, 160, QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), QLinearGradient(0, 0, 240, 0));
        painter.fillRect(picture.rect(), Qt::darkCyan);
        painter.end();
        const QString file = QDir::temp().filePath(QStringLiteral("uishot-propbar.png"));
        picture.save(file);
        lib->addImgToScene(file);
    }
    QObject::disconnect(link);
    lib->setSelected(nullptr, false);
    if (item)
        item->setSelected(true);
    emit lib->itemSelected();
    settle(300);
    ObjPrivatePropertyBar *bar = window.privatePropertyBar();
    bar->getObjTypeToShow(kind);
    bar->show();
    bar->raise();
    settle(300);
    shot = run.grab(bar);
    run.save(run.grab(&window), QStringLiteral("-window")); // the bar beside the canvas
    return true;
}

// zoom
bool zoom(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    ZoomInAndOutWidget *zoom = window.zoomWidget();
    zoom->raise();
    settle(200);
    shot = run.grab(zoom);
    return true;
}

// objlist
bool objectList(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    // The object list tab over a small job: shapes of several kinds and lights, a group, a delay;
    // one row named, one selected.
    Gravcore *lib = window.gravcore();
    auto *list = static_cast<ObjListWidget *>(ServiceManage::Get(QStringLiteral("ObjListWidget")));
    const auto lit = [lib](QGraphicsItem *item, int light) {
        MARK_PARAM p = lib->getBaseParam(item);
        p.light = light;
        lib->setBaseParam(item, p);
        return item;
    };
    QPainterPath square;
    square.addRect(-600, -600, 1200, 1200);
    QGraphicsItem *vector = lit(lib->addScenePathItem(square, true), 1);
    lib->addPolygonToScene(false, 6);
    for (const auto &entry : lib->allGraphicsItems())
        if (entry.first().objType == 7)
            lit(entry.firstKey(), 0);
    QPainterPath wave;
    wave.moveTo(-1500, 0);
    wave.cubicTo(-500, -1200, 500, 1200, 1500, 0);
    QGraphicsItem *a = lit(lib->addScenePathItem(wave, true), 0);
    QPainterPath ring;
    ring.addEllipse(QPointF(900, 900), 500, 500);
    QGraphicsItem *b = lit(lib->addScenePathItem(ring, true), 1);
    lib->setSelected(a, true);
    b->setSelected(true);
    lib->sceneItemToGroup(true);
    lib->addDelayToScene(200);
    lib->setSelected(nullptr, false);
    list->onOpenProject();
    CustomListWidget *rows = list->listWidget();
    rows->item(0)->setData(ObjListRows::NameRole, ObjListWidget::tr("外框"));
    rows->item(rows->count() - 2)->setData(ObjListRows::NameRole, ObjListWidget::tr("图标与文字标识"));
    window.panelTabs()->setCurrentWidget(list);
    lib->setSelected(vector, true);
    settle(300);
    shot = run.grab(&window);
    return true;
}

// layers
bool layers(Run &run)
{
    QPixmap &shot = run.shot;
    // The layer table with two saved layers, a fill layer selected.
    auto *layers = static_cast<MaterialParWidget *>(ServiceManage::Get(QStringLiteral("MaterialParWidget")));
    LayerFile::ensureFolder();
    LayerFile::write(QStringLiteral("Steel deep"), {{QStringLiteral("SerialNumber"), 3},
                                                    {QStringLiteral("PowerSpeed"), 85.5},
                                                    {QStringLiteral("NumberMachining"), 4},
                                                    {QStringLiteral("Type"), 1},
                                                    {QStringLiteral("Source"), 2},
                                                    {QStringLiteral("Color"), QStringLiteral("#ff00ff00")}});
    LayerFile::write(QStringLiteral("Oak"), {{QStringLiteral("SerialNumber"), 5},
                                             {QStringLiteral("PowerSpeed"), 40},
                                             {QStringLiteral("Source"), 3},
                                             {QStringLiteral("Color"), QStringLiteral("#ffffff00")}});
    layers->InitTablePenName();
    layers->updateDisplay();
    layers->showSelectedLaser(QStringLiteral("Steel deep"));
    shot = run.take(layers);
    return true;
}

// markpanel
bool markPanel(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    // The mark panel tab with one shape selected on a board that offers every mode, in gripper
    // marking; beside it the same panel with nothing selected.
    Gravcore *lib = window.gravcore();
    MarkSettingsWidget *mark = window.markSettingsWidget();
    CommonApi::GlobaDevParam[QStringLiteral("$FUN0")] = 0x38;
    CommonApi::GlobaDevParam[QStringLiteral("$FUN2")] = 0x0E;
    CommonApi::GlobaDevParam[QStringLiteral("$M409")] = 50;
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-D");
    mark->updateWidget();
    window.panelTabs()->setCurrentWidget(mark);
    settle(200);
    const QPixmap idle = run.grab(mark);
    QPainterPath square;
    square.addRect(-600, -600, 1200, 1200);
    QGraphicsItem *shape = lib->addScenePathItem(square, true);
    lib->setSelected(nullptr, false);
    lib->setSelected(shape, true);
    mark->form()->comboBox->setCurrentIndex(mark->form()->comboBox->findText(MarkSettingsWidget::tr("夹爪标刻")));
    settle(300);
    const QPixmap busy = run.grab(mark);
    shot = QPixmap(idle.width() + busy.width() + 10, std::max(idle.height(), busy.height()));
    shot.fill(Qt::darkGray);
    QPainter painter(&shot);
    painter.drawPixmap(0, 0, idle);
    painter.drawPixmap(idle.width() + 10, 0, busy);
    return true;
}

// markparams
bool markParams(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    // The mark panel's parameter rows on a fibre and MOPA board with a focus axis in height mode,
    // one shape selected.
    Gravcore *lib = window.gravcore();
    MarkSettingsWidget *mark = window.markSettingsWidget();
    CommonApi::GlobaDevParam[QStringLiteral("$LATY")] = 0x103;
    CommonApi::GlobaDevParam[QStringLiteral("$FUN1")] = 3;
    CommonApi::GlobaDevParam[QStringLiteral("$M220")] = 0;
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-D");
    lib->setGlobaDevParam(CommonApi::GlobaDevParam);
    mark->updateWidget();
    mark->updateLaserSource();
    window.panelTabs()->setCurrentWidget(mark);
    QPainterPath square;
    square.addRect(-600, -600, 1200, 1200);
    QGraphicsItem *shape = lib->addScenePathItem(square, true);
    lib->setSelected(nullptr, false);
    lib->setSelected(shape, true);
    settle(300);
    mark->update();
    settle(300);
    shot = run.grab(mark);
    return true;
}

// usbcamera
bool usbCamera(Run &run)
{
    QTemporaryDir &profile = run.profile;
    QPixmap &shot = run.shot;
    // The camera panel running on a synthetic camera, frames arriving.
    QImage picture(1280, 960, QImage::Format_RGB888);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 1280, 960);
    gradient.setColorAt(0, QColor(40, 60, 90));
    gradient.setColorAt(1, QColor(180, 190, 200));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(QPen(Qt::white, 6));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            painter.drawEllipse(QPointF(340 + 300 * i, 180 + 300 * j), 60, 60);
    painter.end();
    const QString source = profile.filePath(QStringLiteral("camera.png"));
    picture.save(source);
    qputenv("VARNEX_TEST_CAMERAS", "uishot|Synthetic camera|" + source.toUtf8() + "|30");
    auto *thread = new VideoThread(profile.filePath(QStringLiteral("camera_params.yml")));
    thread->setTargetUniqueId(QStringLiteral("uishot"));
    thread->setExposureTime(0);
    ServiceManage::Register(thread, QStringLiteral("VideoThread"));
    USBCameraWidget panel{profile.filePath(QStringLiteral("camera_params.yml"))};
    panel.OpenCamera();
    panel.form()->SliderExposure->setValue(-200);
    shot = run.take(&panel);
    settle(400);
    shot = run.grab(&panel);
    panel.hide();
    delete thread;
    return true;
}

// markcolours, colourmarking
bool colourMarking(Run &run)
{
    StelvinWidget &window = run.window;
    QTemporaryDir &profile = run.profile;
    QPixmap &shot = run.shot;
    // The colour-marking dialog on a colour image of flat blobs, regions matched, one selected.
    QImage picture(480, 360, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.fillRect(60, 40, 140, 110, QColor(220, 60, 130));
    painter.fillRect(270, 50, 120, 120, QColor(40, 160, 60));
    painter.setBrush(QColor(30, 70, 200));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(130, 260), 70, 55);
    painter.setBrush(QColor(250, 220, 40));
    painter.drawEllipse(QPointF(330, 265), 60, 60);
    painter.end();
    const QString source = profile.filePath(QStringLiteral("colours.png"));
    picture.save(source);
    Gravcore *lib = window.gravcore();
    QGraphicsItem *image = lib->addCImgToScene(source);
    auto *dialog = static_cast<MarkColoursWidget *>(ServiceManage::Get(QStringLiteral("MarkColoursWidget")));
    QEventLoop wait;
    QObject::connect(dialog, &MarkColoursWidget::colouringFinished, &wait, &QEventLoop::quit);
    QTimer::singleShot(30000, &wait, &QEventLoop::quit);
    dialog->setOriginalItem(image);
    dialog->setBlendingDegree(4.0);
    dialog->showOriginalImage(lib->getCQImage(image));
    wait.exec();
    settle(300);
    shot = run.grab(dialog);
    dialog->hide();
    return true;
}

// relief3d, relief3d-image
bool relief3d(Run &run)
{
    QTemporaryDir &profile = run.profile;
    const QSize size = run.size;
    QPixmap &shot = run.shot;
    // The relief page as the drawing toolbar opens it: a notched block in the 3D view, or a picture.
    auto *page = static_cast<Relief3D *>(ServiceManage::Get(QStringLiteral("Relief3D")));
    page->setWindowModality(Qt::NonModal);
    page->resize(size.isValid() ? size : page->screen()->availableGeometry().size()); // shown maximised
    page->show();
    page->updateSource();
    settle(300);
    if (run.name == QLatin1String("relief3d")) {
        const QString model = profile.filePath(QStringLiteral("relief.stl"));
        QFile file(model);
        file.open(QIODevice::WriteOnly | QIODevice::Text);
        QTextStream out(&file);
        out << "solid block\n";
        // Two boxes side by side, the second lower: a notched block.
        const float boxes[2][6] = {{0, 0, 0, 20, 12, 6}, {20, 0, 0, 30, 12, 3}};
        for (const auto &b : boxes) {
            const float x[2] = {b[0], b[3]}, y[2] = {b[1], b[4]}, z[2] = {b[2], b[5]};
            auto v = [&](int i) { return QVector3D(x[i & 1], y[(i >> 1) & 1], z[(i >> 2) & 1]); };
            const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                      {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
            for (const auto &f : faces) {
                out << "facet normal 0 0 0\nouter loop\n";
                for (int k : f)
                    out << "vertex " << v(k).x() << ' ' << v(k).y() << ' ' << v(k).z() << '\n';
                out << "endloop\nendfacet\n";
            }
        }
        out << "endsolid block\n";
        file.close();
        page->openSourceFile(model);
    } else {
        const QString picture = profile.filePath(QStringLiteral("relief.png"));
        QImage image(600, 400, QImage::Format_RGB32);
        QLinearGradient ramp(0, 0, 600, 400);
        ramp.setColorAt(0, Qt::black);
        ramp.setColorAt(1, Qt::white);
        QPainter(&image).fillRect(image.rect(), ramp);
        image.save(picture);
        page->openSourceFile(picture);
    }
    settle(1200);
    shot = run.grab(page);
    return true;
}

// inner3d, inner3d-service
bool inner3d(Run &run)
{
    QTemporaryDir &profile = run.profile;
    const QSize size = run.size;
    QPixmap &shot = run.shot;
    // The inner-engraving page as the drawing toolbar opens it, with a stepped block loaded; or
    // on its relief-service page, signed out (no service configured).
    const QString model = profile.filePath(QStringLiteral("inner3d.stl"));
    QFile file(model);
    file.open(QIODevice::WriteOnly);
    QByteArray body;
    quint32 count = 0;
    const float boxes[2][6] = {{0, 0, 0, 30, 20, 10}, {0, 0, 10, 15, 20, 20}};
    for (const auto &b : boxes) {
        const float v[8][3] = {{b[0], b[1], b[2]}, {b[3], b[1], b[2]}, {b[3], b[4], b[2]}, {b[0], b[4], b[2]},
                               {b[0], b[1], b[5]}, {b[3], b[1], b[5]}, {b[3], b[4], b[5]}, {b[0], b[4], b[5]}};
        const int f[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                              {2, 3, 7}, {2, 7, 6}, {1, 2, 6}, {1, 6, 5}, {0, 4, 7}, {0, 7, 3}};
        for (const auto &t : f) {
            const QVector3D n = QVector3D::crossProduct(
                QVector3D(v[t[1]][0] - v[t[0]][0], v[t[1]][1] - v[t[0]][1], v[t[1]][2] - v[t[0]][2]),
                QVector3D(v[t[2]][0] - v[t[0]][0], v[t[2]][1] - v[t[0]][1], v[t[2]][2] - v[t[0]][2]))
                                    .normalized();
            const float normal[3] = {n.x(), n.y(), n.z()};
            body.append(reinterpret_cast<const char *>(normal), 12);
            for (int k : t)
                body.append(reinterpret_cast<const char *>(v[k]), 12);
            body.append(2, '\0');
            ++count;
        }
    }
    file.write(QByteArray(80, ' ') + QByteArray(reinterpret_cast<const char *>(&count), 4) + body);
    file.close();
    auto *page = static_cast<stl3DModelWidget *>(ServiceManage::Get(QStringLiteral("Stl3dModel")));
    page->setWindowModality(Qt::NonModal);
    page->resize(size.isValid() ? size : QSize(1600, 900));
    page->show();
    page->initLaserSource();
    page->openModelFile(model);
    if (run.name == QLatin1String("inner3d-service"))
        if (auto *toService = page->findChild<QPushButton *>(QStringLiteral("ImgToRefileBtn")))
            toService->click();
    settle(1200);
    shot = run.grab(page);
    return true;
}

// colourtable
bool colourTable(Run &run)
{
    QPixmap &shot = run.shot;
    // The colour-number table editor as the dialog's advanced button opens it, on the default table.
    auto *dialog = static_cast<MarkColoursWidget *>(ServiceManage::Get(QStringLiteral("MarkColoursWidget")));
    QMetaObject::invokeMethod(dialog, "on_AdvanceBtn_clicked");
    settle(200);
    auto *editor = dialog->findChild<MarkColoursAdvanceWidget *>();
    if (!editor) {
        return run.fail("the advanced button opened no table editor");
    }
    shot = run.take(editor);
    return true;
}

// colourparams
bool colourParams(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    // The entry parameter dialog on its fill page, as the table editor opens it.
    ModifyColorsParameters dialog(&window);
    MARK_PARAM mark;
    fillParam fill = fillParam::newShapeDefault();
    fill.enableFill = true;
    fill.dist = 0.04f;
    fill.indent = 0.04;
    fill.index = 2;
    dialog.DisplayRelativeParameters(1, 0, mark, fill);
    shot = run.take(&dialog);
    return true;
}

// connect
bool connectPanel(Run &run)
{
    StelvinWidget &window = run.window;
    // The connection panel after Search and Connect against an in-process board: OUT shows it
    // connected, OUT-nodevice a search nobody answered, OUT-failed the command port refused.
    ConnectDevicesWidget *panel = window.connectDevicesWidget();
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
    waitFor([&] { return !panel->searchTimer()->isActive(); });
    settle(200);
    run.save(run.grab(panel), QStringLiteral("-nodevice"));
    net->setDiscoveryTarget(QHostAddress(QHostAddress::LocalHost), board.discoveryPort());
    net->setTelnetPort(closedTcp);
    panel->searchButton()->click();
    waitFor([&] { return panel->deviceCombo()->count() > 0; });
    panel->connectButton()->click();
    const QString refused = ConnectDevicesWidget::tr("指令通道连接失败（端口%1）").arg(closedTcp);
    waitFor([&] { return panel->connectionLine()->text() == refused; });
    settle(200);
    run.save(run.grab(panel), QStringLiteral("-failed"));
    net->setTelnetPort(board.telnetPort());
    panel->connectButton()->click();
    waitFor([&] { return net->isConnectedTelnet() && !panel->stateLine()->text().isEmpty(); });
    settle(200);
    run.shot = run.grab(panel);
    run.save(run.grab(&window), QStringLiteral("-window")); // the bars of a network link
    return true;
}

// fontcanvas, textfonts, textshxfonts
bool fontPages(Run &run)
{
    StelvinWidget &window = run.window;
    // A single-line text, a barcode and a QR code with their captions shown, made as an
    // operator makes them: placed from the toolbar, then set on the property bar.
    Gravcore *lib = window.gravcore();
    ObjPrivatePropertyBar *bar = window.privatePropertyBar();
    QGraphicsItem *item = nullptr;
    const auto link = QObject::connect(lib, &Gravcore::itemAdded, [&item](QGraphicsItem *added) { item = added; });
    const auto select = [&](QGraphicsItem *it, int kind) {
        lib->setSelected(nullptr, false);
        it->setSelected(true);
        emit lib->itemSelected();
        bar->getObjTypeToShow(kind);
        settle(100);
    };
    lib->addTextToScene(QStringLiteral("Varnex 单线 2026"));
    QGraphicsItem *text = item;
    if (run.name != QLatin1String("textfonts")) {
        select(text, 9);
        bar->findChild<QComboBox *>(QStringLiteral("FontTypeComboBox"))->setCurrentIndex(0);
    }
    if (run.name == QLatin1String("fontcanvas")) {
        s_textParam *t = lib->getTextParam(text);
        t->size = 400;
        lib->setTextParam(text, t);
        text->moveBy(0, -1500);
        lib->addBCToScene(QStringLiteral("123456789012"));
        QGraphicsItem *barcode = item;
        select(barcode, 11);
        bar->findChild<QCheckBox *>(QStringLiteral("ShowTextCB"))->setChecked(true);
        barcode->moveBy(-2500, 500);
        lib->addQRToScene(QStringLiteral("https://example.org"));
        QGraphicsItem *qr = item;
        select(qr, 10);
        bar->findChild<QCheckBox *>(QStringLiteral("ShowTextCB"))->setChecked(true);
        qr->moveBy(1500, 500);
        lib->setSelected(nullptr, false);
        emit lib->itemSelected();
        settle(300);
        run.shot = run.grab(&window);
    } else {
        select(text, 9);
        bar->show();
        bar->raise();
        auto *box = bar->findChild<QComboBox *>(run.name == QLatin1String("textfonts") ? QStringLiteral("FontComboBox")
                                                                                          : QStringLiteral("Shx1ComboBox"));
        box->showPopup();
        settle(300);
        // The bar with the open list drawn below its box.
        const QPixmap page = run.grab(bar);
        const QPixmap list = box->view()->window()->grab();
        run.shot = QPixmap(page.width() + list.width() + 10, std::max(page.height(), list.height()));
        run.shot.fill(Qt::white);
        QPainter painter(&run.shot);
        painter.drawPixmap(0, 0, page);
        painter.drawPixmap(page.width() + 10, 0, list);
    }
    QObject::disconnect(link);
    return true;
}

// markcamera
bool markCamera(Run &run)
{
    StelvinWidget &window = run.window;
    QTemporaryDir &profile = run.profile;
    QPixmap &shot = run.shot;
    // The main window on a board with a camera: the mark panel's camera console with the camera
    // open and one frame of parts laid under the canvas by its refresh button.
    QImage picture(1280, 960, QImage::Format_RGB888);
    picture.fill(QColor(58, 62, 70));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            const QRectF part(170 + 340 * i, 210 + 340 * j, 260, 200);
            painter.setPen(QPen(QColor(120, 120, 128), 4));
            painter.setBrush(QColor(196, 198, 204));
            painter.drawRoundedRect(part, 18, 18);
            painter.setBrush(QColor(70, 72, 80));
            painter.drawEllipse(part.center() + QPointF(70, 0), 28, 28);
        }
    painter.end();
    const QString source = profile.filePath(QStringLiteral("parts.png"));
    picture.save(source);
    qputenv("VARNEX_TEST_CAMERAS", "uishot|Synthetic camera|" + source.toUtf8() + "|30");
    MarkSettingsWidget *mark = window.markSettingsWidget();
    CommonApi::GlobaDevParam[QStringLiteral("$FUN0")] = 0x38;
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-D");
    mark->updateWidget();
    window.panelTabs()->setCurrentWidget(mark);
    auto *vision = static_cast<MainWindow *>(ServiceManage::Get(QStringLiteral("MainWindow")));
    vision->updateCameraExposure(0);
    mark->form()->openCameraBtn->click();
    if (!waitFor([mark] { return !mark->form()->openCameraBtn->isEnabled(); }))
        return run.fail("the camera never opened");
    settle(300);
    mark->form()->CaputrueBtn->click();
    settle(1200);
    shot = run.grab(&window);
    vision->CloseCamera();
    settle(300);
    return true;
}

// tip
bool tipDialog(Run &run)
{
    StelvinWidget &window = run.window;
    QPixmap &shot = run.shot;
    // The dialog as the main window made it, with both times of a running job.
    MarkTipDialog *tip = window.markTipDialog();
    tip->setEstimateTime(95.4);
    tip->setTimingTime(12.6);
    tip->setMarkBtnVisible(false);
    tip->setEstimatedTimeVisble(true);
    tip->setAllTimeVisble(true);
    tip->setCloseBtnVisible(true);
    tip->show();
    tip->raise();
    settle(300);
    shot = run.grab(tip);
    return true;
}
using Builder = bool (*)(Run &);
struct Page
{
    QString name;
    Builder build;
};
// Every window the tool builds, in the order --list gives them.
const QList<Page> kPages{
    {QStringLiteral("main"), mainWindow},
    {QStringLiteral("tip"), tipDialog},
    {QStringLiteral("about"), about},
    {QStringLiteral("message"), messageBox},
    {QStringLiteral("projectskipped"), projectSkipped},
    {QStringLiteral("title"), titleBar},
    {QStringLiteral("input"), inputDialog},
    {QStringLiteral("disclaimer"), disclaimer},
    {QStringLiteral("rangeslider"), rangeSlider},
    {QStringLiteral("connect"), connectPanel},
    {QStringLiteral("visionmessage"), visionMessage},
    {QStringLiteral("objlist"), objectList},
    {QStringLiteral("domain"), viewer},
    {QStringLiteral("viscoradvanceparam"), visCorAdvanceParam},
    {QStringLiteral("layers"), layers},
    {QStringLiteral("topbar"), topBar},
    {QStringLiteral("toppropertybar"), propertyBarDialogs},
    {QStringLiteral("zoom"), zoom},
    {QStringLiteral("fill"), propertyBarDialogs},
    {QStringLiteral("itemarray"), propertyBarDialogs},
    {QStringLiteral("cuttingsettings"), cuttingSettings},
    {QStringLiteral("cuttinglayer"), cuttingLayer},
    {QStringLiteral("markpanel"), markPanel},
    {QStringLiteral("drawtoolbar"), drawToolBar},
    {QStringLiteral("imagelibrary"), imageLibrary},
    {QStringLiteral("systemsettings"), systemSettings},
    {QStringLiteral("usbcamera"), usbCamera},
    {QStringLiteral("modelrts"), viewer},
    {QStringLiteral("slicingsettings"), viewer},
    {QStringLiteral("snapshotsettings"), viewer},
    {QStringLiteral("colorpalette"), viewer},
    {QStringLiteral("previewselector"), viewer},
    {QStringLiteral("propbar"), propertyBar},
    {QStringLiteral("propbarcode"), propertyBar},
    {QStringLiteral("propbarbarcode"), propertyBar},
    {QStringLiteral("propbarbarcodebad"), propertyBar},
    {QStringLiteral("propbarcolour"), propertyBar},
    {QStringLiteral("propbardelay"), propertyBar},
    {QStringLiteral("propbarround"), propertyBar},
    {QStringLiteral("datemapping"), variableText},
    {QStringLiteral("propbarimage"), propertyBar},
    {QStringLiteral("devicehub"), deviceHub},
    {QStringLiteral("gripper"), deviceHub},
    {QStringLiteral("amplify"), deviceHub},
    {QStringLiteral("lasersources"), laserSources},
    {QStringLiteral("roller"), deviceHub},
    {QStringLiteral("otherdevices"), deviceHub},
    {QStringLiteral("zaxis"), deviceHub},
    {QStringLiteral("markparams"), markParams},
    {QStringLiteral("markcolours"), colourMarking},
    {QStringLiteral("materiallibrary"), materialLibrary},
    {QStringLiteral("librarymerge"), libraryMerge},
    {QStringLiteral("quitmaterials"), quitMaterials},
    {QStringLiteral("viscorrection"), visualCorrection},
    {QStringLiteral("viscorrection-picks"), visualCorrectionModes},
    {QStringLiteral("viscorrection-pure"), visualCorrectionModes},
    {QStringLiteral("viscorrection-detect"), visualCorrectionModes},
    {QStringLiteral("mirrorparam"), mirrorParam},
    {QStringLiteral("inner3d"), inner3d},
    {QStringLiteral("materialtest"), materialTest},
    {QStringLiteral("matrixpreview"), matrixPreview},
    {QStringLiteral("cameramirrorcorrection"), cameraWizard},
    {QStringLiteral("varlist"), variableText},
    {QStringLiteral("textelements"), variableText},
    {QStringLiteral("textelementsserial"), variableText},
    {QStringLiteral("textelementsdate"), variableText},
    {QStringLiteral("textelementsfile"), variableText},
    {QStringLiteral("reliefaccount"), reliefAccount},
    {QStringLiteral("reliefregister"), reliefAccount},
    {QStringLiteral("relieforders"), reliefOrders},
    {QStringLiteral("relieforderlist"), reliefOrders},
    {QStringLiteral("reliefdetail"), reliefOrders},
    {QStringLiteral("vision"), visionTraining},
    {QStringLiteral("ports"), ports},
    {QStringLiteral("colourtable"), colourTable},
    {QStringLiteral("colourparams"), colourParams},
    {QStringLiteral("colourmarking"), colourMarking},
    {QStringLiteral("relief3d"), relief3d},
    {QStringLiteral("relief3d-image"), relief3d},
    {QStringLiteral("markcamera"), markCamera},
    {QStringLiteral("visionconfig"), visionConfig},
    {QStringLiteral("powermap"), powerMap},
    {QStringLiteral("pulsemap"), pulseMap},
    {QStringLiteral("wifi"), wifi},
    {QStringLiteral("fieldcorrection"), fieldCorrection},
    {QStringLiteral("inner3d-service"), inner3d},
    {QStringLiteral("fontcanvas"), fontPages},
    {QStringLiteral("textfonts"), fontPages},
    {QStringLiteral("textshxfonts"), fontPages}
};

const Page *findPage(const QString &name)
{
    const auto it = std::find_if(kPages.cbegin(), kPages.cend(), [&name](const Page &p) { return p.name == name; });
    return it == kPages.cend() ? nullptr : &*it;
}

QStringList pageNames()
{
    QStringList names;
    for (const Page &p : kPages)
        names << p.name;
    return names;
}


// Windows that open the synthetic camera, from the environment each sets: the camera stays listed
// for the rest of the process.
const QStringList kCameraPages{QStringLiteral("usbcamera"), QStringLiteral("markcamera")};

const char *const kLanguageCodes[] = {"zh", "en", "pt", "es", "fr", "jp", "de", "it"};

// Findings the check knows and has not had mended yet: reported as known and not failing, and
// failing once gone, so that each entry is removed with its fault. An entry names the widget (its
// object name as the finding gives it after '#', or the whole place for an unnamed one), the
// windows and the languages (code, "@WxH" on a screen other than 1366x768) it is cut in: each
// window in each language must show it.
struct KnownFinding
{
    const char *object;
    const char *pages;
    const char *languages;
};
const QList<KnownFinding> kKnownFindings{
};

QString objectOf(const TextInspector::Finding &f)
{
    const qsizetype hash = f.where.indexOf(QLatin1Char('#'));
    return hash < 0 ? f.where : f.where.mid(hash + 1).section(QLatin1Char(' '), 0, 0);
}

bool covers(const KnownFinding &k, const QString &page, const QString &language)
{
    return QString::fromLatin1(k.pages).split(QLatin1Char(' ')).contains(page)
        && QString::fromLatin1(k.languages).split(QLatin1Char(' ')).contains(language);
}

bool isKnown(const KnownFinding &k, const QString &page, const QString &language, const TextInspector::Finding &f)
{
    return covers(k, page, language) && objectOf(f) == QLatin1String(k.object);
}

// Puts the process back as a fresh start left it, between two windows checked in it: the windows
// a page opened are hidden, the shapes it added removed, the device records restored.
struct StartState
{
    explicit StartState(StelvinWidget &w) : window(w)
    {
        param = CommonApi::GlobaDevParam;
        status = CommonApi::GlobaDevStatus;
        info = CommonApi::GlobalDevInfo;
        tab = window.panelTabs()->currentIndex();
        method = window.connectDevicesWidget()->methodCombo()->currentIndex();
        geometry = window.geometry();
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible())
                shown << top;
        link = QObject::connect(window.gravcore(), &Gravcore::itemAdded, [this](QGraphicsItem *item) { added << item; });
    }
    ~StartState() { QObject::disconnect(link); }

    void restore()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && !shown.contains(top))
                top->hide();
        Gravcore *lib = window.gravcore();
        lib->setSelected(nullptr, false);
        emit lib->itemSelected();
        const QList<QGraphicsItem *> items = lib->topLevelObjects();
        for (QGraphicsItem *item : std::as_const(added))
            if (items.contains(item))
                lib->removeSceneItem(item);
        added.clear();
        CommonApi::GlobaDevParam = param;
        CommonApi::GlobaDevStatus = status;
        CommonApi::GlobalDevInfo = info;
        lib->setGlobaDevParam(param);
        window.panelTabs()->setCurrentIndex(tab);
        window.connectDevicesWidget()->methodCombo()->setCurrentIndex(method); // USB or network bars
        window.setGeometry(geometry);
        settle(100);
    }

    StelvinWidget &window;
    QMap<QString, QVariant> param, status;
    dev_info info;
    int tab = 0;
    int method = 0;
    QRect geometry;
    QList<QWidget *> shown;
    QList<QGraphicsItem *> added;
    QMetaObject::Connection link;
};

// Checks every window, a few processes at a time, each process checking several windows in turn.
// Each process prints "WINDOW: finding" lines and "WINDOW: passed" or "WINDOW: failed" once its
// check of that window is done; a window a process never reported on failed with it.
int checkAll(const QStringList &forwarded)
{
    // The windows mostly wait for their layouts to settle: more processes than cores run side by
    // side, each checking one run of windows of about equal length, one camera window at most.
    const int jobs = std::clamp(2 * QThread::idealThreadCount(), 4, 8);
    const QStringList names = pageNames();
    QList<QStringList> waiting(jobs);
    for (qsizetype i = 0; i < names.size(); ++i)
        waiting[i * jobs / names.size()] << names[i];
    // A camera window ends its run: the camera it opened stays listed for the rest of the process.
    QList<QStringList> alone;
    for (const QString &camera : kCameraPages)
        for (QStringList &run : waiting)
            if (run.removeOne(camera)) {
                if (std::any_of(run.cbegin(), run.cend(), [](const QString &n) { return kCameraPages.contains(n); }))
                    alone.append({camera});
                else
                    run.append(camera);
            }
    // The quit question closes the main window, and needs the materials tab as a fresh start has
    // it (no library opened by an earlier window): it has a process of its own.
    for (QStringList &run : waiting)
        if (run.removeOne(QStringLiteral("quitmaterials")))
            alone.append({QStringLiteral("quitmaterials")});
    waiting.removeIf([](const QStringList &run) { return run.isEmpty(); });
    waiting += alone;
    int running = 0;
    QMap<QString, QString> reports;
    QStringList failed;
    QEventLoop loop;
    const auto startMore = [&] {
        while (running < jobs && !waiting.isEmpty()) {
            const QStringList names = waiting.takeFirst();
            auto *child = new QProcess;
            child->setProcessChannelMode(QProcess::SeparateChannels);
            const auto finish = [&, names, child](const QString &why) {
                const QString all = QString::fromUtf8(child->readAllStandardOutput());
                const QString errors = QString::fromUtf8(child->readAllStandardError()).trimmed().section(QLatin1Char('\n'), -3);
                for (const QString &line : all.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                    const QString name = line.section(QStringLiteral(": "), 0, 0);
                    const QString rest = line.section(QStringLiteral(": "), 1);
                    if (rest == QLatin1String("failed"))
                        failed << name;
                    if (rest != QLatin1String("passed") && rest != QLatin1String("failed"))
                        reports[name] += rest + QLatin1Char('\n');
                    if (rest == QLatin1String("passed") || rest == QLatin1String("failed"))
                        reports[name] += QString(); // reported
                }
                for (const QString &name : names)
                    if (!reports.contains(name)) {
                        failed << name;
                        reports[name] = QStringLiteral("uishot: %1 %2: %3\n").arg(name, why, errors);
                    }
                --running;
                child->deleteLater();
                loop.quit();
            };
            QObject::connect(child, &QProcess::finished, &loop, [finish](int code, QProcess::ExitStatus status) {
                finish(status == QProcess::NormalExit ? QStringLiteral("ended with %1").arg(code) : QStringLiteral("ended with a crash"));
            });
            // A child that cannot start never finishes: its windows count as failed.
            QObject::connect(child, &QProcess::errorOccurred, &loop, [finish, child](QProcess::ProcessError error) {
                if (error == QProcess::FailedToStart)
                    finish(QStringLiteral("did not start (%1)").arg(child->errorString()));
            });
            // Only a hang guard: a window that needs more than this on a stalled machine is a hang.
            QTimer::singleShot(std::chrono::minutes(2) * names.size(), child, [child] { child->kill(); });
            ++running;
            child->start(QCoreApplication::applicationFilePath(),
                         forwarded + QStringList{QStringLiteral("--check"), names.join(QLatin1Char(','))});
        }
    };
    startMore();
    while (running > 0) {
        loop.exec();
        startMore();
    }
    QTextStream out(stdout);
    for (const QString &name : pageNames())
        for (const QString &line : reports.value(name).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            out << name << ": " << line << '\n';
    failed.removeDuplicates();
    out << kPages.size() << " windows checked, " << failed.size() << " failed"
        << (failed.isEmpty() ? QString() : QStringLiteral(": ") + failed.join(QLatin1Char(' '))) << '\n';
    return failed.isEmpty() ? 0 : 1;
}

// The findings of one window's check, printed as "WINDOW: line"; true if the window passes.
bool report(const Run &run, const QString &language, bool cjkFails, QTextStream &out)
{
    bool passed = true;
    QList<const KnownFinding *> seen;
    for (const TextInspector::Finding &f : run.findings) {
        const auto known = std::find_if(kKnownFindings.cbegin(), kKnownFindings.cend(),
                                        [&](const KnownFinding &k) { return isKnown(k, run.name, language, f); });
        if (known != kKnownFindings.cend()) {
            seen << &*known;
            out << run.name << ": known " << f.describe() << '\n';
            continue;
        }
        out << run.name << ": " << f.describe() << '\n';
        if (f.kind != TextInspector::Finding::Cjk || cjkFails) // a misplaced dialog fails too
            passed = false;
    }
    for (const KnownFinding &k : kKnownFindings)
        if (covers(k, run.name, language) && !seen.contains(&k)) {
            out << run.name << ": known finding gone (remove it from the list): " << k.object << '\n';
            passed = false;
        }
    return passed;
}
} // namespace

int main(int argc, char *argv[])
{
    // A fresh profile: the tool never reads or writes the operator's settings.
    QTemporaryDir profile;
    qputenv("XDG_DATA_HOME", profile.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", profile.path().toLocal8Bit());
    qInstallMessageHandler(quietMessages);

    LaserApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Builds one of the program's windows as the program does and writes its picture (NAME OUT.png),\n"
        "prints its visible texts (--texts NAME) or checks them (--check NAME[,NAME...], --check-all): a\n"
        "label, button, check box, tab, header section, group title, line edit's text or combo box item\n"
        "(current and listed) wider than its room fails the run; Chinese left untranslated in another\n"
        "language is reported, and fails the run with --no-cjk. Several windows given to --check are\n"
        "checked one after the other in this process, which is put back as it started between them."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("size"), QStringLiteral("Window size."), QStringLiteral("WxH")});
    parser.addOption({QStringLiteral("lang"), QStringLiteral("Language index 0..7."), QStringLiteral("N")});
    parser.addOption({QStringLiteral("list"), QStringLiteral("List the window names.")});
    parser.addOption({QStringLiteral("board"), QStringLiteral("about: connect a simulated board on loopback.")});
    parser.addOption({QStringLiteral("texts"), QStringLiteral("Print every visible text of a window."), QStringLiteral("NAME")});
    parser.addOption({QStringLiteral("check"), QStringLiteral("Check the texts of windows."), QStringLiteral("NAME[,NAME...]")});
    parser.addOption({QStringLiteral("check-all"), QStringLiteral("Check every window, several processes at a time.")});
    parser.addOption({QStringLiteral("no-cjk"), QStringLiteral("Chinese left untranslated fails the check.")});
    parser.addPositionalArgument(QStringLiteral("name"), QStringLiteral("Window to take."));
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("PNG file to write."));
    parser.process(app);

    if (parser.isSet(QStringLiteral("list"))) {
        QTextStream(stdout) << pageNames().join(QLatin1Char('\n')) << '\n';
        return 0;
    }
    QSize size;
    if (parser.isSet(QStringLiteral("size"))) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(parser.value(QStringLiteral("size")));
        if (!m.hasMatch()) {
            fprintf(stderr, "uishot: --size takes WxH\n");
            return 2;
        }
        size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    }
    if (parser.isSet(QStringLiteral("check-all"))) {
        QStringList forwarded;
        for (const char *option : {"size", "lang"})
            if (parser.isSet(QLatin1String(option)))
                forwarded << QStringLiteral("--%1").arg(QLatin1String(option)) << parser.value(QLatin1String(option));
        if (parser.isSet(QStringLiteral("no-cjk")))
            forwarded << QStringLiteral("--no-cjk");
        return checkAll(forwarded);
    }

    const bool texts = parser.isSet(QStringLiteral("texts"));
    const bool check = parser.isSet(QStringLiteral("check"));
    QStringList args = parser.positionalArguments();
    QList<const Page *> pages;
    if (check)
        for (const QString &name : parser.value(QStringLiteral("check")).split(QLatin1Char(',')))
            pages << findPage(name);
    else if (texts || !args.isEmpty())
        pages << findPage(texts ? parser.value(QStringLiteral("texts")) : args.takeFirst());
    const bool usage = pages.isEmpty() || pages.contains(nullptr) || args.size() > 1
        || (!texts && !check && args.isEmpty()) || (pages.size() > 1 && !args.isEmpty());
    if (usage) {
        fprintf(stderr, "usage: uishot [--size WxH] [--lang N] {NAME OUT.png | --texts NAME | --check NAME[,NAME...] [OUT.png] | "
                        "--check-all} [--no-cjk]\n       names: %s\n",
                qPrintable(pageNames().join('|')));
        return 2;
    }
    if (parser.isSet(QStringLiteral("lang"))) {
        ConfigSettings settings(systemSettingsPath());
        settings.Set(QStringLiteral("System"), QStringLiteral("currentLanguage"),
                     parser.value(QStringLiteral("lang")).toInt());
        settings.sync();
    }

    applyTranslation(&app);
    applyApplicationStyle(&app);
    const int language = ConfigSettings(systemSettingsPath()).Get(QStringLiteral("System"), QStringLiteral("currentLanguage")).toInt();
    QString languageCode = QLatin1String(kLanguageCodes[std::clamp(language, 0, 7)]);
    if (const QSize screen = QGuiApplication::primaryScreen()->size(); screen != QSize(1366, 768))
        languageCode += QStringLiteral("@%1x%2").arg(screen.width()).arg(screen.height());
    TextInspector::Leftovers leftovers;
    if (check && language == 5) {
        leftovers.mode = TextInspector::Leftovers::Japanese;
        const QDir sources(QStringLiteral(UISHOT_TRANSLATIONS_DIR));
        if (!leftovers.readTranslations({sources.filePath(QStringLiteral("Language_jp.ts")),
                                         sources.filePath(QStringLiteral("vLanguage_jp.ts")),
                                         sources.filePath(QStringLiteral("DLanguage_jp.ts"))})
            || !leftovers.readCatalog(qtbaseTranslationFilePath(language))) {
            fprintf(stderr, "uishot: cannot read the Japanese translations in %s or Qt's catalog\n", UISHOT_TRANSLATIONS_DIR);
            return 2;
        }
    } else if (check && language != 0) {
        leftovers.mode = TextInspector::Leftovers::AnyCjk;
    }
    StelvinWidget window;
    app.setWidget(&window);
    if (size.isValid()) {
        window.resize(size);
        window.show();
    } else {
        showFillingScreen(&window);
    }
    settle(400);

    StartState start(window);
    QTextStream out(stdout);
    int result = 0;
    for (const Page *page : std::as_const(pages)) {
        if (page != pages.first())
            start.restore();
        Run run{window, profile};
        run.size = size;
        run.name = page->name;
        run.out = args.value(0);
        run.board = parser.isSet(QStringLiteral("board"));
        run.leftovers = leftovers;
        if (!page->build(run)) {
            fprintf(stderr, "uishot: %s: %s\n", qPrintable(run.name), qPrintable(run.failure));
            if (check)
                out << run.name << ": " << run.failure << '\n' << run.name << ": failed\n";
            out.flush();
            result = 1;
            continue;
        }
        if (texts)
            for (const QString &line : std::as_const(run.texts))
                out << line << '\n';
        if (check) {
            const bool passed = report(run, languageCode, parser.isSet(QStringLiteral("no-cjk")), out);
            out << run.name << (passed ? ": passed\n" : ": failed\n");
            if (!passed)
                result = 1;
        }
        out.flush();
        if (!run.out.isEmpty() && !run.shot.save(run.out, "PNG")) {
            fprintf(stderr, "uishot: cannot write %s\n", qPrintable(run.out));
            return 1;
        }
    }
    return result;
}
