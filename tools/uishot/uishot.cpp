// uishot [--size WxH] [--lang N] [--board] NAME OUT.png | --list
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

#include <QStackedWidget>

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
#include <QTemporaryDir>
#include <QTextStream>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QBuffer>
#include <QSpinBox>
#include <QTreeView>
#include <QRadioButton>

#include <cstdio>

namespace {
const QStringList kNames{QStringLiteral("main"),  QStringLiteral("tip"),        QStringLiteral("about"),
                         QStringLiteral("message"), QStringLiteral("title"),    QStringLiteral("input"),
                         QStringLiteral("disclaimer"), QStringLiteral("rangeslider"), QStringLiteral("connect"),
                         QStringLiteral("visionmessage"),
                         QStringLiteral("objlist"), QStringLiteral("domain"),
                         QStringLiteral("viscoradvanceparam"), QStringLiteral("layers"), QStringLiteral("topbar"),
                         QStringLiteral("toppropertybar"), QStringLiteral("zoom"), QStringLiteral("fill"),
                         QStringLiteral("itemarray"), QStringLiteral("cuttingsettings"), QStringLiteral("cuttinglayer"),
                         QStringLiteral("markpanel"), QStringLiteral("drawtoolbar"), QStringLiteral("imagelibrary"),
                         QStringLiteral("systemsettings"), QStringLiteral("usbcamera"),
                         QStringLiteral("modelrts"), QStringLiteral("slicingsettings"),
                         QStringLiteral("snapshotsettings"), QStringLiteral("colorpalette"),
                         QStringLiteral("previewselector"), QStringLiteral("propbar"), QStringLiteral("propbarcode"), QStringLiteral("propbarbarcode"), QStringLiteral("propbarcolour"), QStringLiteral("propbardelay"), QStringLiteral("propbarround"), QStringLiteral("datemapping"),
                         QStringLiteral("propbarimage"), QStringLiteral("devicehub"), QStringLiteral("gripper"),
                         QStringLiteral("amplify"), QStringLiteral("lasersources"), QStringLiteral("roller"),
                         QStringLiteral("otherdevices"), QStringLiteral("zaxis"), QStringLiteral("markparams"),
                         QStringLiteral("markcolours"), QStringLiteral("materiallibrary"), QStringLiteral("librarymerge"),
                         QStringLiteral("viscorrection"), QStringLiteral("viscorrection-picks"),
                         QStringLiteral("viscorrection-pure"), QStringLiteral("viscorrection-detect"),
                         QStringLiteral("mirrorparam"), QStringLiteral("inner3d"), QStringLiteral("materialtest"), QStringLiteral("matrixpreview"), QStringLiteral("cameramirrorcorrection"), QStringLiteral("varlist"), QStringLiteral("textelements"), QStringLiteral("textelementsserial"), QStringLiteral("textelementsdate"), QStringLiteral("textelementsfile"), QStringLiteral("reliefaccount"), QStringLiteral("reliefregister"), QStringLiteral("relieforders"), QStringLiteral("relieforderlist"), QStringLiteral("reliefdetail"), QStringLiteral("vision"), QStringLiteral("ports"), QStringLiteral("colourtable"), QStringLiteral("colourparams"), QStringLiteral("colourmarking"), QStringLiteral("relief3d"), QStringLiteral("relief3d-image"), QStringLiteral("markcamera"), QStringLiteral("visionconfig"), QStringLiteral("powermap"), QStringLiteral("pulsemap"), QStringLiteral("wifi"), QStringLiteral("fieldcorrection"), QStringLiteral("inner3d-service"), QStringLiteral("fontcanvas"), QStringLiteral("textfonts"), QStringLiteral("textshxfonts")};

// The 3D viewer's tool windows: the window's slot that shows each and the tool's object name.
const QHash<QString, QPair<const char *, const char *>> kViewerTools{
    {QStringLiteral("modelrts"), {"on_actionModelScaling_triggered", "ModelRTSTranformationDialog"}},
    {QStringLiteral("slicingsettings"), {"on_actionContoursExtraction_triggered", "SlicingSettingsDialog"}},
    {QStringLiteral("snapshotsettings"), {"on_actionSaveAs_triggered", "SnapShotSettingDialog"}},
    {QStringLiteral("colorpalette"), {"on_actionPureColorSetting_triggered", "QColorDialog"}},
    {QStringLiteral("previewselector"), {"on_actionPreview_triggered", "PreviewDirectionSelector"}}};

void settle(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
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
    QElapsedTimer clock;
    clock.start();
    while (!net->isConnectedTelnet() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!net->isConnectedTelnet())
        return false;
    QString reply;
    // Other replies (the window's own dump requests) may come first: wait for the identity.
    const auto connection = QObject::connect(net, &ComNetwork::readTelnet, [&reply](const QString &t) {
        const qsizetype open = t.indexOf(QLatin1Char('{'));
        const qsizetype close = t.lastIndexOf(QLatin1Char('}'));
        if (open >= 0 && close > open && t.contains(QLatin1String("\"ID\"")))
            reply = t.mid(open, close - open + 1) + QStringLiteral("\nok\r\n");
    });
    net->sendTelnet("$AI\n");
    clock.restart();
    while (reply.isEmpty() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QObject::disconnect(connection);
    reply.chop(QStringLiteral("\nok\r\n").size());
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

QString withSuffix(const QString &path, const QString &suffix)
{
    const QFileInfo file(path);
    return file.dir().filePath(file.completeBaseName() + suffix + QLatin1Char('.') + file.suffix());
}

QPixmap grabShown(QWidget *widget)
{
    widget->show();
    widget->raise();
    settle(300);
    return widget->grab();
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
    parser.addHelpOption();
    parser.addOption({QStringLiteral("size"), QStringLiteral("Window size."), QStringLiteral("WxH")});
    parser.addOption({QStringLiteral("lang"), QStringLiteral("Language index 0..7."), QStringLiteral("N")});
    parser.addOption({QStringLiteral("list"), QStringLiteral("List the window names.")});
    parser.addOption({QStringLiteral("board"), QStringLiteral("about: connect a simulated board on loopback.")});
    parser.addPositionalArgument(QStringLiteral("name"), QStringLiteral("Window to take."));
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("PNG file to write."));
    parser.process(app);

    if (parser.isSet(QStringLiteral("list"))) {
        QTextStream(stdout) << kNames.join(QLatin1Char('\n')) << '\n';
        return 0;
    }
    const QStringList args = parser.positionalArguments();
    if (args.size() != 2 || !kNames.contains(args.at(0))) {
        fprintf(stderr, "usage: uishot [--size WxH] [--lang N] {%s} OUT.png\n", qPrintable(kNames.join('|')));
        return 2;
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
    if (parser.isSet(QStringLiteral("lang"))) {
        ConfigSettings settings(systemSettingsPath());
        settings.Set(QStringLiteral("System"), QStringLiteral("currentLanguage"),
                     parser.value(QStringLiteral("lang")).toInt());
        settings.sync();
    }

    applyTranslation(&app);
    applyApplicationStyle(&app);
    StelvinWidget window;
    app.setWidget(&window);
    if (size.isValid()) {
        window.resize(size);
        window.show();
    } else {
        showFillingScreen(&window);
    }
    settle(400);

    QPixmap shot;
    if (args.at(0) == QLatin1String("main")) {
        shot = window.grab();
    } else if (args.at(0) == QLatin1String("domain") || kViewerTools.contains(args.at(0))) {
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
        if (args.at(0) == QLatin1String("domain")) {
            shot = viewer.grab();
        } else {
            const auto tool = kViewerTools.value(args.at(0));
            QMetaObject::invokeMethod(&viewer, tool.first);
            settle(300);
            QWidget *shown = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && (w->objectName() == QLatin1String(tool.second) || w->inherits(tool.second)))
                    shown = w;
            if (!shown) {
                fprintf(stderr, "uishot: the viewer showed no %s\n", tool.second);
                return 1;
            }
            shot = grabShown(shown);
        }
    } else if (args.at(0) == QLatin1String("lasersources")) {
        // The laser-source page as its menu action opens it, over a connected simulated board.
        BoardSimulator board;
        if (!connectSimulatedBoard(board)) {
            fprintf(stderr, "uishot: the simulated board did not answer\n");
            return 1;
        }
        settle(300);
        const QMap<QString, QString> dump = board.parameters();
        for (auto it = dump.cbegin(); it != dump.cend(); ++it)
            CommonApi::GlobaDevParam.insert(it.key(), it.value());
        CommonApi::GlobaDevParam[QStringLiteral("$LATY")] = QStringLiteral("258");
        window.findChild<QAction *>(QStringLiteral("actionLaser"))->trigger();
        settle(200);
        auto *page = window.findChild<LaserSources *>();
        if (!page) {
            fprintf(stderr, "uishot: the laser action opened no page\n");
            return 1;
        }
        shot = grabShown(page);
    } else if (args.at(0) == QLatin1String("devicehub") || args.at(0) == QLatin1String("gripper")
               || args.at(0) == QLatin1String("amplify") || args.at(0) == QLatin1String("roller")
               || args.at(0) == QLatin1String("otherdevices") || args.at(0) == QLatin1String("zaxis")) {
        // The configuration hub as its menu action opens it, or its gripper page, on a connected
        // simulated board whose dump fills the device map (roller and gripper fitted).
        BoardSimulator board;
        if (!connectSimulatedBoard(board)) {
            fprintf(stderr, "uishot: the simulated board did not answer\n");
            return 1;
        }
        settle(300);  // the window's own dump requests land first
        const QMap<QString, QString> dump = board.parameters();
        for (auto it = dump.cbegin(); it != dump.cend(); ++it)
            CommonApi::GlobaDevParam.insert(it.key(), it.value());
        CommonApi::GlobaDevParam[QStringLiteral("$FUN2")] = QStringLiteral("14");
        CommonApi::GlobaDevParam[QStringLiteral("$M401")] = QStringLiteral("3");
        CommonApi::GlobaDevParam[QStringLiteral("$FUN3")] = QStringLiteral("2");
        CommonApi::GlobaDevParam[QStringLiteral("$M301")] = QStringLiteral("1");
        CommonApi::GlobaDevParam[QStringLiteral("$FUN1")] = QStringLiteral("1");
        CommonApi::GlobaDevParam[QStringLiteral("$M220")] = QStringLiteral("1");
        window.findChild<QAction *>(QStringLiteral("actionDeviceInformation"))->trigger();
        settle(200);
        auto *hub = window.findChild<DeviceInformationWidget *>();
        if (!hub) {
            fprintf(stderr, "uishot: the device configuration action opened no hub\n");
            return 1;
        }
        if (args.at(0) == QLatin1String("devicehub")) {
            shot = grabShown(hub);
        } else if (args.at(0) == QLatin1String("zaxis")) {
            hub->findChild<QPushButton *>(QStringLiteral("btnZAxisSettings"))->click();
            auto *page = hub->findChild<ZAxisWidget *>();
            if (!page) {
                fprintf(stderr, "uishot: the hub opened no Z axis page\n");
                return 1;
            }
            shot = grabShown(page);
        } else if (args.at(0) == QLatin1String("otherdevices")) {
            hub->findChild<QPushButton *>(QStringLiteral("btnDevOtherSettings"))->click();
            auto *page = hub->findChild<OtherDevInfomation *>();
            if (!page) {
                fprintf(stderr, "uishot: the hub opened no page of other devices\n");
                return 1;
            }
            shot = grabShown(page);
        } else if (args.at(0) == QLatin1String("roller")) {
            hub->findChild<QPushButton *>(QStringLiteral("btnRollerSettings"))->click();
            auto *page = hub->findChild<RollerAxis *>();
            if (!page) {
                fprintf(stderr, "uishot: the hub opened no roller page\n");
                return 1;
            }
            shot = grabShown(page);
        } else if (args.at(0) == QLatin1String("amplify")) {
            hub->findChild<QPushButton *>(QStringLiteral("btnAmplifySettings"))->click();
            auto *page = hub->findChild<AmplifyWidget *>();
            if (!page) {
                fprintf(stderr, "uishot: the hub opened no width-extension page\n");
                return 1;
            }
            shot = grabShown(page);
        } else {
            hub->findChild<QPushButton *>(QStringLiteral("btnGrabSettings"))->click();
            auto *page = hub->findChild<GrabPlateWidget *>();
            if (!page) {
                fprintf(stderr, "uishot: the hub opened no gripper page\n");
                return 1;
            }
            shot = grabShown(page);
        }
    } else if (args.at(0) == QLatin1String("about")) {
        BoardSimulator board([] {
            BoardSimConfig config;
            config.address = QHostAddress(QHostAddress::LocalHost);
            config.discoveryPort = config.dataPort = config.telnetPort = 0;
            return config;
        }());
        if (parser.isSet(QStringLiteral("board")) && !connectSimulatedBoard(board)) {
            fprintf(stderr, "uishot: the simulated board did not answer\n");
            return 1;
        }
        window.findChild<QAction *>(QStringLiteral("actionabout"))->trigger();
        settle(300);
        auto *about = window.findChild<HelpWidget *>();
        if (!about) {
            fprintf(stderr, "uishot: the about entry opened no window\n");
            return 1;
        }
        shot = grabShown(about);
        auto *sn = about->findChild<QLabel *>(QStringLiteral("SNLabel"));
        const QPoint centre = sn->rect().center();
        QMouseEvent click(QEvent::MouseButtonDblClick, centre, sn->mapToGlobal(centre), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(sn, &click);
        settle(300);
        if (QWidget *barcode = about->barcodeWindow()) {
            if (!barcode->grab().save(withSuffix(args.at(1), QStringLiteral("-sn")), "PNG"))
                fprintf(stderr, "uishot: cannot write the barcode window\n");
        } else {
            fprintf(stderr, "uishot: no barcode window for this serial number\n");
        }
    } else if (args.at(0) == QLatin1String("message")) {
        MessageboxDialog box(&window, MSG_CONFIRM_CANCEL, MSG_TIP_WARNING);
        box.setTips(MessageboxDialog::tr("是否删除当前图层？"));
        shot = grabShown(&box);
    } else if (args.at(0) == QLatin1String("reliefaccount") || args.at(0) == QLatin1String("reliefregister")) {
        // The service page's account side, signed out, with a few calls in its log; no service configured.
        EmbosaWrapper facade{EmbosaSettings()};
        ReliefAccountPanel panel(&facade, std::make_unique<MemoryCredentialStore>());
        panel.resize(420, 560);
        panel.findChild<QLineEdit *>(QStringLiteral("m_accountEdit"))->setText(QStringLiteral("wang.li"));
        panel.findChild<QLineEdit *>(QStringLiteral("m_pwdEdit"))->setText(QStringLiteral("secret"));
        panel.appendLog(QStringLiteral("发起请求：登录，账号：wang.li"));
        panel.appendLog(QStringLiteral("接口 [login] 调用失败：鉴权模块未初始化或正在初始化中"), true);
        if (args.at(0) == QLatin1String("reliefregister"))
            panel.findChild<QPushButton *>(QStringLiteral("userRegistrationBtn"))->click();
        shot = grabShown(&panel);
    } else if (args.at(0) == QLatin1String("relieforders") || args.at(0) == QLatin1String("relieforderlist")
               || args.at(0) == QLatin1String("reliefdetail")) {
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
        if (args.at(0) == QLatin1String("relieforders")) {
            panel.resize(440, panel.sizeHint().height());
            shot = grabShown(&panel);
        } else if (args.at(0) == QLatin1String("relieforderlist")) {
            ApiResult list;
            list.success = true;
            list.apiName = QStringLiteral("getOrder");
            list.data = std::optional<QList<OrderInfo>>(orders);
            panel.orderListDialog()->findChild<QSpinBox *>(QStringLiteral("m_pageSizeSpinBox"))->setValue(20);
            panel.onOrderResult(list);
            shot = grabShown(panel.orderListDialog());
        } else {
            QDialog *detail = nullptr;
            panel.dialogRunner = [&detail](QDialog *dialog) { detail = dialog; };
            panel.showOrderDetailDialog(orders.first());
            shot = grabShown(detail);
        }
    } else if (args.at(0) == QLatin1String("visionconfig")) {
        // The vision setup page as the device page opens it, with the cameras the environment declares.
        auto *page = new VisionConfig(&window);
        page->setAttribute(Qt::WA_DeleteOnClose);
        shot = grabShown(page);
    } else if (args.at(0) == QLatin1String("ports")) {
        // The I/O port page of a "KQ-D" board with both links up, filled from the board's I/O dump.
        BoardSimulator board;
        if (!connectSimulatedBoard(board)) {
            fprintf(stderr, "uishot: the simulated board did not answer\n");
            return 1;
        }
        auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
        net->connectDevice(QHostAddress(QHostAddress::LocalHost));
        settle(300);
        const QMap<QString, QString> dump = board.portParameters();
        for (auto it = dump.cbegin(); it != dump.cend(); ++it)
            CommonApi::GlobaDevParam.insert(it.key(), it.value());
        CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-D");
        window.findChild<QAction *>(QStringLiteral("actionport"))->trigger();
        settle(200);
        auto *page = window.findChild<PortWidget *>();
        if (!page) {
            fprintf(stderr, "uishot: the port action opened no page\n");
            return 1;
        }
        shot = grabShown(page);
    } else if (args.at(0) == QLatin1String("powermap")) {
        // The main window's power table dialog on the blue light, values as a board keeps them.
        auto *power = static_cast<PowerMapping *>(ServiceManage::Get(QStringLiteral("PowerMapping")));
        for (int i = 0; i <= 10; ++i)
            CommonApi::GlobaDevParam[QStringLiteral("$PM%1").arg(20 + i)] = QString::number(i * 9.5, 'g', 6);
        power->readAllSourceMap();
        power->prepare(PowerMapping::BlueLight);
        shot = grabShown(power);
    } else if (args.at(0) == QLatin1String("wifi")) {
        // The Wi-Fi window of a board in station mode, a network typed in.
        CommonApi::GlobalDevInfo.wifi = QStringLiteral("STA");
        WifiConfig wifi(&window);
        wifi.findChild<QLineEdit *>(QStringLiteral("lineEdit_wifiSSID"))->setText(QStringLiteral("workshop-2G"));
        wifi.findChild<QLineEdit *>(QStringLiteral("lineEdit_wifiPassword"))->setText(QStringLiteral("12345678"));
        shot = grabShown(&wifi);
    } else if (args.at(0) == QLatin1String("fieldcorrection")) {
        // A two-lens board with the camera option, MOPA and blue light, lens 1 corrected by camera.
        const QMap<QString, QString> values{{"$LATY", "258"}, {"$FUN0", "72"}, {"$CF00", "2"}, {"$3", "1"},
                                            {"$FM01", "110"}, {"$FM11", "175"}, {"$CF01", "0.0125"},
                                            {"$CF07", "1.00629"}, {"$CF08", "0.99874"}, {"$OF06", "160"}};
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            CommonApi::GlobaDevParam[it.key()] = it.value();
        CommonApi::GlobaDevStatus[QStringLiteral("fm")] = 0;
        static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")))->setGlobaDevParam(CommonApi::GlobaDevParam);
        AreaMirrorCorrect page(0, &window);
        shot = grabShown(&page);
    } else if (args.at(0) == QLatin1String("pulsemap")) {
        // The main window's pulse-width table holding the built-in rows, the first selected.
        auto *pulse = static_cast<PluseFrequencyMap *>(ServiceManage::Get(QStringLiteral("PluseFrequencyMap")));
        pulse->setRows(PluseFrequencyMap::defaultRows());
        shot = grabShown(pulse);
    } else if (args.at(0) == QLatin1String("viscorrection")) {
        VisualCorrection correction(&window);
        shot = grabShown(&correction);
    } else if (args.at(0).startsWith(QLatin1String("viscorrection-"))) {
        // The window as each opening and method shows it, with a still of a marked 3×3 pattern.
        VisualCorrection correction(&window);
        correction.PureMirrorCorrection(args.at(0) == QLatin1String("viscorrection-pure"));
        if (args.at(0) == QLatin1String("viscorrection-detect"))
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
        if (args.at(0) == QLatin1String("viscorrection-picks"))
            for (int i = 0; i < 4; ++i) {
                const QPointF at = correction.imageViewer()->imageToWindow(QPointF(400 + 400 * (i % 3), 200 + 400 * (i / 3)));
                QMouseEvent click(QEvent::MouseButtonDblClick, at, correction.imageViewer()->mapToGlobal(at),
                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(correction.imageViewer(), &click);
            }
        shot = grabShown(&correction);
    } else if (args.at(0) == QLatin1String("mirrorparam")) {
        MirrorParamWidget dialog(&window);
        dialog.show();
        settle(100);
        dialog.setDisplayImg();
        shot = grabShown(&dialog);
    } else if (args.at(0) == QLatin1String("cameramirrorcorrection")) {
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
        shot = grabShown(&wizard);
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
            if (!wizard.grab().save(withSuffix(args.at(1), QStringLiteral("-page%1").arg(page)), "PNG"))
                fprintf(stderr, "uishot: cannot write page %d\n", page);
        }
        wizard.close();
    } else if (args.at(0) == QLatin1String("viscoradvanceparam")) {
        VisCorAdvanceParamWidget dialog(&window);
        shot = grabShown(&dialog);
    } else if (args.at(0) == QLatin1String("vision")) {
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
        shot = grabShown(&vision);
    } else if (args.at(0) == QLatin1String("visionmessage")) {
        MessageDialog box(&window, true, QStringLiteral("Template saved: /home/user/templates/part.lmt"));
        shot = grabShown(&box);
    } else if (args.at(0) == QLatin1String("title")) {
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
        dialog.setWindowTitle(QDialog::tr("高级设置"));
        dialog.resize(420, 120);
        GeneralTitleWidget plain(&window);
        plain.setWindowFlags(Qt::Window);
        plain.resize(420, 35);
        const QPixmap top = grabShown(&plain);
        const QPixmap below = grabShown(&dialog);
        QPixmap both(qMax(top.width(), below.width()), top.height() + 10 + below.height());
        both.fill(Qt::lightGray);
        QPainter painter(&both);
        painter.drawPixmap(0, 0, top);
        painter.drawPixmap(0, top.height() + 10, below);
        painter.end();
        shot = both;
    } else if (args.at(0) == QLatin1String("input")) {
        GeneralSettingWidget input(GeneralSettingWidget::tr("重命名"), GeneralSettingWidget::tr("对象名称："), &window);
        input.SetLineEditContent(QStringLiteral("Text_1"));
        shot = grabShown(&input);
    } else if (args.at(0) == QLatin1String("disclaimer")) {
        DisclaimerDialog disclaimer(&window);
        shot = grabShown(&disclaimer);
    } else if (args.at(0) == QLatin1String("rangeslider")) {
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
        shot = grabShown(&panel);
    } else if (args.at(0) == QLatin1String("materiallibrary")) {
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
        shot = grabShown(&depot);
    } else if (args.at(0) == QLatin1String("librarymerge")) {
        // The merge dialog with entries of both libraries and a renamed conflict.
        MergeDepotWidget dialog(&window);
        dialog.setData({MergeItem::make(QStringLiteral("Wood"), QStringLiteral("3.00 mm"), QStringLiteral("Cut"), {}),
                        MergeItem::make(QStringLiteral("Steel"), QStringLiteral("1.00 mm"), QStringLiteral("Mark"), {})},
                       {MergeItem::make(QStringLiteral("Wood"), QStringLiteral("3.00 mm"), QStringLiteral("Cut"), {}),
                        MergeItem::make(QStringLiteral("Glass"), QStringLiteral("Title"), QStringLiteral("Frost"), {})});
        dialog.radioButton_RenameNew->setChecked(true);
        shot = grabShown(&dialog);
    } else if (args.at(0) == QLatin1String("materialtest")) {
        // The material test window with a built-in preset chosen, labels and edge on.
        MaterialMatrixProcessWidget test(&window);
        auto *presets = test.findChild<QComboBox *>(QStringLiteral("comboBox_preinstall"));
        presets->setCurrentIndex(presets->findText(QStringLiteral("Diode - Engrave test")));
        test.findChild<QLineEdit *>(QStringLiteral("lineEdit_headLine"))->setText(QStringLiteral("Oak 3 mm"));
        test.findChild<QCheckBox *>(QStringLiteral("checkBox_EnableText"))->setChecked(true);
        test.findChild<QCheckBox *>(QStringLiteral("checkBox_EnableEdge"))->setChecked(true);
        shot = grabShown(&test);
    } else if (args.at(0) == QLatin1String("matrixpreview")) {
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
        shot = grabShown(&preview);
    } else if (args.at(0) == QLatin1String("cuttingsettings")) {
        // The cutting settings editor on a MOPA device's material set in fill mode.
        window.gravcore()->setGlobaDevParam({{QStringLiteral("$LATY"), 0x103}});
        CuttingSettingsWidget editor(&window);
        editor.setWindowType(0);
        editor.setFillMode(0, 0.04, 0, 1, 2);
        editor.findChild<QComboBox *>(QStringLiteral("comboBox_MaterialSource"))->setCurrentIndex(1);
        shot = grabShown(&editor);
    } else if (args.at(0) == QLatin1String("cuttinglayer")) {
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
        shot = grabShown(&panel);
    } else if (args.at(0) == QLatin1String("drawtoolbar")) {
        // The left toolbar as the main window shows it, with the 3D and colour buttons of a capable board.
        auto *bar = window.findChild<DrawToolBar *>();
        if (!bar)
            return 1;
        CommonApi::GlobaDevParam.insert(QStringLiteral("$FUN0"), 6);
        bar->DetermineIsHave3DMark();
        bar->DetermineIsHaveColours();
        settle(300);
        shot = bar->grab();
    } else if (args.at(0) == QLatin1String("imagelibrary")) {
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
        shot = grabShown(&library);
    } else if (args.at(0) == QLatin1String("systemsettings")) {
        SystemSettingWidget page;
        shot = grabShown(&page);
    } else if (args.at(0) == QLatin1String("topbar")) {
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
        shot = window.grab(area);
    } else if (args.at(0) == QLatin1String("toppropertybar") || args.at(0) == QLatin1String("fill")
               || args.at(0) == QLatin1String("itemarray")) {
        // One square selected: the property bar enabled, its fill dialog and a 3 x 2 array.
        Gravcore *lib = window.gravcore();
        QPainterPath a;
        a.addRect(-300, -300, 600, 600);
        QGraphicsItem *square = lib->addScenePathItem(a, true);
        lib->setSelected(nullptr, false);
        square->setSelected(true);
        emit lib->itemSelected();
        settle(300);
        if (args.at(0) == QLatin1String("toppropertybar")) {
            auto *bar = window.findChild<TopPropertyBar *>();
            QWidget *holder = bar && bar->parentWidget() ? bar->parentWidget() : &window;
            const QRect area(0, 0, window.width(), holder->mapTo(&window, QPoint(0, holder->height())).y() + 20);
            shot = window.grab(area);
        } else if (args.at(0) == QLatin1String("fill")) {
            auto *fill = static_cast<FillWidget *>(ServiceManage::Get(QStringLiteral("FillWidget")));
            fill->updateComboBox();
            fill->updateFillParam();
            shot = grabShown(fill);
        } else {
            s_arrayParam p = lib->getItemArrayParam(square);
            p.cols = 3;
            p.rows = 2;
            p.colMargin = p.rowMargin = 16;
            lib->setItemArrayParam(square, p);
            ItemArrayDialog dialog(square, lib->CreateItemArray(square), &window);
            shot = grabShown(&dialog);
        }
    } else if (args.at(0) == QLatin1String("varlist") || args.at(0).startsWith(QLatin1String("textelements"))
               || args.at(0) == QLatin1String("datemapping")) {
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
        if (args.at(0) == QLatin1String("varlist")) {
            bar->show();
            bar->raise();
            settle(300);
            shot = bar->grab();
        } else {
            TextElementsWidget *dialog = bar->textVariableList()->elementsWidget();
            dialog->InitWidgetValue();
            const QString which = args.at(0).mid(12);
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
            shot = dialog->grab();
            if (args.at(0) == QLatin1String("datemapping")) {
                // The custom date-part names, opened from the date page's button.
                dialog->findChild<QRadioButton *>(QStringLiteral("DateRBtn"))->click();
                dialog->findChild<QPushButton *>(QStringLiteral("CustomMapBtn"))->click();
                DateMappingTableWidget *names = dialog->dateMappingWidget();
                settle(400);
                shot = names->grab();
                names->hide();
            }
            dialog->hide();
        }
    } else if (args.at(0).startsWith(QLatin1String("propbar"))) {
        // The object property bar with a text, a QR code, a barcode or a bitmap selected.
        Gravcore *lib = window.gravcore();
        QGraphicsItem *item = nullptr;
        const auto link = QObject::connect(lib, &Gravcore::itemAdded, [&item](QGraphicsItem *added) { item = added; });
        int kind = 9;
        if (args.at(0) == QLatin1String("propbar")) {
            lib->addTextToScene(QStringLiteral("Varnex"));
        } else if (args.at(0) == QLatin1String("propbarcode")) {
            kind = 10;
            lib->addQRToScene(QStringLiteral("https://example.org"));
        } else if (args.at(0) == QLatin1String("propbarbarcode")) {
            kind = 11;
            lib->addBCToScene(QStringLiteral("123456789012"));
        } else if (args.at(0) == QLatin1String("propbardelay")) {
            kind = 15;
            lib->addDelayToScene(2000);
        } else if (args.at(0) == QLatin1String("propbarround")) {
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
        } else if (args.at(0) == QLatin1String("propbarcolour")) {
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
        shot = bar->grab();
    } else if (args.at(0) == QLatin1String("fontcanvas") || args.at(0).startsWith(QLatin1String("text"))) {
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
        if (args.at(0) != QLatin1String("textfonts")) {
            select(text, 9);
            bar->findChild<QComboBox *>(QStringLiteral("FontTypeComboBox"))->setCurrentIndex(0);
        }
        if (args.at(0) == QLatin1String("fontcanvas")) {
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
            shot = window.grab();
        } else {
            select(text, 9);
            bar->show();
            bar->raise();
            auto *box = bar->findChild<QComboBox *>(args.at(0) == QLatin1String("textfonts") ? QStringLiteral("FontComboBox")
                                                                                                 : QStringLiteral("Shx1ComboBox"));
            box->showPopup();
            settle(300);
            // The bar with the open list drawn below its box.
            QPixmap page = bar->grab();
            const QPixmap list = box->view()->window()->grab();
            shot = QPixmap(page.width() + list.width() + 10, std::max(page.height(), list.height()));
            shot.fill(Qt::white);
            QPainter painter(&shot);
            painter.drawPixmap(0, 0, page);
            painter.drawPixmap(page.width() + 10, 0, list);
        }
        QObject::disconnect(link);
    } else if (args.at(0) == QLatin1String("zoom")) {
        ZoomInAndOutWidget *zoom = window.zoomWidget();
        zoom->raise();
        settle(200);
        shot = zoom->grab();
    } else if (args.at(0) == QLatin1String("objlist")) {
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
        shot = window.grab();
    } else if (args.at(0) == QLatin1String("layers")) {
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
        shot = grabShown(layers);
    } else if (args.at(0) == QLatin1String("markpanel")) {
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
        const QPixmap idle = mark->grab();
        QPainterPath square;
        square.addRect(-600, -600, 1200, 1200);
        QGraphicsItem *shape = lib->addScenePathItem(square, true);
        lib->setSelected(nullptr, false);
        lib->setSelected(shape, true);
        mark->form()->comboBox->setCurrentIndex(mark->form()->comboBox->findText(MarkSettingsWidget::tr("夹爪标刻")));
        settle(300);
        const QPixmap busy = mark->grab();
        shot = QPixmap(idle.width() + busy.width() + 10, std::max(idle.height(), busy.height()));
        shot.fill(Qt::darkGray);
        QPainter painter(&shot);
        painter.drawPixmap(0, 0, idle);
        painter.drawPixmap(idle.width() + 10, 0, busy);
    } else if (args.at(0) == QLatin1String("markparams")) {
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
        shot = mark->grab();
    } else if (args.at(0) == QLatin1String("usbcamera")) {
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
        shot = grabShown(&panel);
        settle(400);
        shot = panel.grab();
        panel.hide();
        delete thread;
    } else if (args.at(0) == QLatin1String("markcolours") || args.at(0) == QLatin1String("colourmarking")) {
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
        shot = dialog->grab();
        dialog->hide();
    } else if (args.at(0) == QLatin1String("relief3d") || args.at(0) == QLatin1String("relief3d-image")) {
        // The relief page as the drawing toolbar opens it: a notched block in the 3D view, or a picture.
        auto *page = static_cast<Relief3D *>(ServiceManage::Get(QStringLiteral("Relief3D")));
        page->setWindowModality(Qt::NonModal);
        page->resize(size.isValid() ? size : QSize(1600, 900));
        page->show();
        page->updateSource();
        settle(300);
        if (args.at(0) == QLatin1String("relief3d")) {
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
        shot = page->grab();
    } else if (args.at(0) == QLatin1String("inner3d") || args.at(0) == QLatin1String("inner3d-service")) {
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
        if (args.at(0) == QLatin1String("inner3d-service"))
            if (auto *toService = page->findChild<QPushButton *>(QStringLiteral("ImgToRefileBtn")))
                toService->click();
        settle(1200);
        shot = page->grab();
    } else if (args.at(0) == QLatin1String("colourtable")) {
        // The colour-number table editor as the dialog's advanced button opens it, on the default table.
        auto *dialog = static_cast<MarkColoursWidget *>(ServiceManage::Get(QStringLiteral("MarkColoursWidget")));
        QMetaObject::invokeMethod(dialog, "on_AdvanceBtn_clicked");
        settle(200);
        auto *editor = dialog->findChild<MarkColoursAdvanceWidget *>();
        if (!editor) {
            fprintf(stderr, "uishot: the advanced button opened no table editor\n");
            return 1;
        }
        shot = grabShown(editor);
    } else if (args.at(0) == QLatin1String("colourparams")) {
        // The entry parameter dialog on its fill page, as the table editor opens it.
        ModifyColorsParameters dialog(&window);
        MARK_PARAM mark;
        fillParam fill = fillParam::newShapeDefault();
        fill.enableFill = true;
        fill.dist = 0.04f;
        fill.indent = 0.04;
        fill.index = 2;
        dialog.DisplayRelativeParameters(1, 0, mark, fill);
        shot = grabShown(&dialog);
    } else if (args.at(0) == QLatin1String("connect")) {
        // The connection panel after Search and Connect against an in-process board: OUT shows it
        // connected, OUT-nodevice a search nobody answered, OUT-failed the command port refused.
        ConnectDevicesWidget *panel = window.connectDevicesWidget();
        auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
        BoardSimConfig config;
        config.model = QStringLiteral("KQ-L");
        BoardSimulator board(config);
        quint16 closedUdp = 0, closedTcp = 0;  // loopback ports nobody serves: a board's, once it is gone
        {
            BoardSimulator gone;
            if (gone.start()) {
                closedUdp = gone.discoveryPort();
                closedTcp = gone.telnetPort();
            }
        }
        if (!board.start() || closedTcp == 0) {
            fprintf(stderr, "uishot: cannot start the simulated board\n");
            return 1;
        }
        // Waits bound only a board that never answers.
        const auto waitFor = [](auto &&done) {
            QElapsedTimer clock;
            clock.start();
            while (!done() && clock.elapsed() < 60000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            settle(200);
        };
        net->setDataPort(board.dataPort());
        net->setDiscoveryTarget(QHostAddress(QHostAddress::LocalHost), closedUdp);
        panel->methodCombo()->setCurrentIndex(1);  // searches
        waitFor([&] { return !panel->searchTimer()->isActive(); });
        const QPixmap noDevice = panel->grab();
        net->setDiscoveryTarget(QHostAddress(QHostAddress::LocalHost), board.discoveryPort());
        net->setTelnetPort(closedTcp);
        panel->searchButton()->click();
        waitFor([&] { return panel->deviceCombo()->count() > 0; });
        panel->connectButton()->click();
        const QString refused = ConnectDevicesWidget::tr("指令通道连接失败（端口%1）").arg(closedTcp);
        waitFor([&] { return panel->connectionLine()->text() == refused; });
        const QPixmap failed = panel->grab();
        net->setTelnetPort(board.telnetPort());
        panel->connectButton()->click();
        waitFor([&] { return net->isConnectedTelnet() && !panel->stateLine()->text().isEmpty(); });
        shot = panel->grab();
        if (!noDevice.save(withSuffix(args.at(1), QStringLiteral("-nodevice")), "PNG")
            || !failed.save(withSuffix(args.at(1), QStringLiteral("-failed")), "PNG")) {
            fprintf(stderr, "uishot: cannot write the connection states\n");
            return 1;
        }
    } else if (args.at(0) == QLatin1String("markcamera")) {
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
        QElapsedTimer clock;
        clock.start();
        while (mark->form()->openCameraBtn->isEnabled() && clock.elapsed() < 5000)
            settle(50);
        settle(300);
        mark->form()->CaputrueBtn->click();
        settle(1200);
        shot = window.grab();
        vision->CloseCamera();
        settle(300);
    } else {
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
        shot = tip->grab();
    }
    if (!shot.save(args.at(1), "PNG")) {
        fprintf(stderr, "uishot: cannot write %s\n", qPrintable(args.at(1)));
        return 1;
    }
    return 0;
}
