// bench_devicepages [runs]
// Times (best and median of runs) building, laying out and deleting each device parameter page with
// the device map filled from the simulated board's full dump (its I/O dump too), next to a plain
// QWidget holding as many labelled line edits. The I/O port page is built with the data link up, as
// the board fills it (it also mirrors the board into its settings file, under a scratch home).
// Prints one table; the ratio column is case/reference. The goal is under 100 ms per page (150 ms
// for the field correction page).
// A second table times one operator change on each page (GUI thread, from the click to the return)
// while the board delays every reply by 300 ms, against one command's round trip to that board: a
// change that waited for its reply would take at least that long.
// Uses the offscreen platform unless QT_QPA_PLATFORM is set.
#include "BoardSimulator.h"
#include "CommonApi.h"
#include "Device/ComNetwork.h"
#include "DeviceInfo/AmplifyWidget.h"
#include "DeviceInfo/AreaMirrorCorrect.h"
#include "DeviceInfo/DeviceInformationWidget.h"
#include "DeviceInfo/GrabPlateWidget.h"
#include "DeviceInfo/LaserSources.h"
#include "DeviceInfo/OtherDevInfomation.h"
#include "DeviceInfo/PortWidget.h"
#include "DeviceInfo/RollerAxis.h"
#include "DeviceInfo/ZAxisWidget.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "BenchTiming.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
template<typename Page>
int editsOf()
{
    Page page;
    return int(page.template findChildren<QLineEdit *>().size());
}

void plain(int edits)
{
    QWidget w;
    auto *form = new QFormLayout(&w);
    for (int i = 0; i < edits; ++i)
        form->addRow(QStringLiteral("label %1").arg(i), new QLineEdit(QString::number(i), &w));
    w.ensurePolished();
    w.layout()->activate();
}

template<typename Page>
void build()
{
    Page page;
    page.ensurePolished();
    page.layout()->activate();
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    QApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    Gravcore core;
    ServiceManage::Register(&core, QStringLiteral("Gravcore"));
    ComNetwork net;
    ServiceManage::Register(&net, QStringLiteral("ComNetwork"));
    constexpr int replyDelayMs = 300;
    BoardSimulator board([] {
        BoardSimConfig config;
        config.replyDelayMs = replyDelayMs;
        return config;
    }());
    for (const QMap<QString, QString> &dump : {board.parameters(), board.portParameters()}) {
        for (auto it = dump.cbegin(); it != dump.cend(); ++it)
            CommonApi::GlobaDevParam.insert(it.key(), it.value());
    }
    CommonApi::GlobalDevInfo.id = board.config().id;
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-D");  // the longer function lists
    // The port page reads the board's values only with the data link up.
    if (board.start()) {
        net.setDataPort(board.dataPort());
        net.connectDevice(QHostAddress(QHostAddress::LocalHost));
        QElapsedTimer wait;
        wait.start();
        while (!net.isConnected() && wait.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    if (!net.isConnected())
        fprintf(stderr, "data link to the simulated board not up: the port page reads its file\n");
    const auto waitFor = [](const std::function<bool()> &done, int ms) {
        QElapsedTimer wait;
        wait.start();
        while (!done() && wait.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return done();
    };
    net.setTelnetPort(board.telnetPort());
    net.connectTelnet(QHostAddress(QHostAddress::LocalHost));
    if (!waitFor([&net] { return net.isConnectedTelnet(); }, 5000))
        fprintf(stderr, "command link to the simulated board not up: changes are refused, not sent\n");
    net.sendTelnet(core.grblLogin(CommonApi::GlobalDevInfo.id));

    struct Case
    {
        const char *name;
        std::function<void()> page;
        int edits;
    };
    const std::vector<Case> cases{
        {"hub", build<DeviceInformationWidget>, 0},
        {"gripper", build<GrabPlateWidget>, editsOf<GrabPlateWidget>()},
        {"roller", build<RollerAxis>, editsOf<RollerAxis>()},
        {"width extension", build<AmplifyWidget>, editsOf<AmplifyWidget>()},
        {"Z axis", build<ZAxisWidget>, editsOf<ZAxisWidget>()},
        {"other devices", build<OtherDevInfomation>, 0},
        {"laser sources", build<LaserSources>, editsOf<LaserSources>()},
        {"I/O ports", build<PortWidget>, editsOf<PortWidget>()},
        {"field correction",
         [] {
             AreaMirrorCorrect page(0, nullptr);
             page.ensurePolished();
             page.layout()->activate();
         },
         int(AreaMirrorCorrect(0, nullptr).findChildren<QLineEdit *>().size())},
    };
    printf("%-16s %6s %10s %10s %10s %10s %7s\n", "case", "edits", "best ms", "median ms", "ref best", "ref med",
           "ratio");
    for (const Case &c : cases) {
        const Timing page = measure(runs, c.page);
        const int edits = std::max(c.edits, 7);
        const Timing ref = measure(runs, [edits] { plain(edits); });
        printf("%-16s %6d %10.2f %10.2f %10.2f %10.2f %7.1f\n", c.name, c.edits, page.best, page.median, ref.best,
               ref.median, page.median / std::max(ref.median, 1e-6));
    }

    // One command's round trip to the slow board: what a change waiting for its reply would cost.
    int replies = 0;
    QObject::connect(&net, &ComNetwork::readTelnet, &app, [&replies](const QString &text) {
        if (text.contains(QLatin1Char('<')))
            ++replies;
    });
    // Replies still owed to the pages built above (the Z page asks for the status) come in first.
    for (int seen = -1; seen != replies;) {
        seen = replies;
        waitFor([] { return false; }, replyDelayMs + 100);
    }
    const Timing roundTrip = measure(std::min(runs, 5), [&] {
        const int before = replies;
        net.sendTelnet("?\n");
        waitFor([&] { return replies > before; }, 5000);
    });

    int received = 0;
    QObject::connect(&board, &BoardSimulator::commandReceived, &app, [&received] { ++received; });
    DeviceInformationWidget hub;
    auto *gripperSwitch = hub.findChild<QCheckBox *>(QStringLiteral("cbGrabSettings"));
    GrabPlateWidget gripper;
    auto *ratio = gripper.findChild<QLineEdit *>(QStringLiteral("reductionRatio_M404"));
    int typed = 0;
    ZAxisWidget zAxis;
    auto *homing = zAxis.findChild<QCheckBox *>(QStringLiteral("return0_M220"));
    LaserSources laser;
    QRadioButton *kinds[2] = {laser.findChild<QRadioButton *>(QStringLiteral("source0UV")),
                              laser.findChild<QRadioButton *>(QStringLiteral("source0Fiber"))};
    int kind = 0;
    PortWidget ports;
    auto *input = ports.findChild<QComboBox *>(QStringLiteral("comboBox_IN4"));
    const std::vector<std::pair<const char *, std::function<void()>>> changes{
        {"hub switch", [gripperSwitch] { gripperSwitch->click(); }},
        {"gripper field",
         [ratio, &typed] {
             ratio->setText(QString::number(++typed % 50 + 1));
             emit ratio->editingFinished();
         }},
        {"Z homing", [homing] { homing->click(); }},
        {"laser kind", [&kinds, &kind] { kinds[kind++ % 2]->click(); }},
        {"input function", [input] { input->setCurrentIndex(input->currentIndex() == 3 ? 0 : 3); }},
    };
    printf("\n%-16s %10s %10s %10s %10s %7s   (reference: one reply from a board answering after %d ms)\n",
           "change", "best ms", "median ms", "ref best", "ref med", "ratio", replyDelayMs);
    for (const auto &[name, change] : changes) {
        const Timing t = measure(runs, change);
        printf("%-16s %10.3f %10.3f %10.2f %10.2f %7.4f\n", name, t.best, t.median, roundTrip.best, roundTrip.median,
               t.median / std::max(roundTrip.median, 1e-6));
    }
    // The changes did go out: the board logs every line it gets.
    waitFor([] { return false; }, 500);
    printf("board received %d command lines during the changes\n", received);
    return 0;
}
