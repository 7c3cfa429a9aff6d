// Times the connection panel's handling of single replies (a complete 93-key parameter dump, a port
// dump, a status line), median and best of many runs, with no board attached: the handler's own work
// (parsing, the map, the facade's copy, the stored copy, the pages' refresh) is what is measured.
#include "CommonApi.h"
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "Gravcore.h"
#include "ServiceManage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {
// Drops all log messages, so that printing them does not enter the times.
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// Builds one line per key with three times its index as the value, then the closing ok: dump(2,
// "$P") gives $P0=0.000, $P1=3.000 and ok.
QString dump(int keys, const char *prefix)
{
    QString text;
    for (int i = 0; i < keys; ++i)
        text += QStringLiteral("%1%2=%3.000\n").arg(QLatin1String(prefix)).arg(i).arg(i * 3);
    return text + QStringLiteral("ok\r\n");
}
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir profile;
    // Set before the application object exists, so that standard paths lead into the temporary
    // folder, which is removed at the end, and not into the user's profile.
    qputenv("XDG_DATA_HOME", profile.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", profile.path().toLocal8Bit());
    QApplication app(argc, argv);
    qInstallMessageHandler(quiet);

    Gravcore core;
    core.CreateGraphicsView();
    // The services are registered before the panel is built, so they can be found by name from its
    // constructor on.
    ServiceManage::Register(&core, QStringLiteral("Gravcore"));
    ComNetwork net;
    ServiceManage::Register(&net, QStringLiteral("ComNetwork"));
    ConfigSettings settings(profile.filePath(QStringLiteral("SystemSeting.ini")));
    ServiceManage::Register(&settings, QStringLiteral("ConfigSettings"));
    MarkTipDialog dialog(nullptr, true, QStringLiteral("tip"));
    ServiceManage::Register(&dialog, QStringLiteral("MarkTipDialog"));
    ConnectDevicesWidget panel;
    CommonApi::GlobalDevInfo.id = QStringLiteral("5A17B0A4D0C3");
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-D");

    struct Case
    {
        const char *name;
        QString reply;
    };
    QString complete = dump(90, "$P");
    // Three more keys make 93. They go in front, so the ok stays last.
    complete.prepend(QStringLiteral("$FM01=110.000\n$FM11=175.000\n$HW05=0\n"));
    const Case cases[] = {
        {"complete dump, 93 keys", complete},
        {"port dump, 16 keys", dump(15, "$SIL") + QString()},
        {"status line", QStringLiteral("<Idle|WPos:0.000,0.000,12.500|FM:0|Er:0>\nok\r\n")},
    };
    const int runs = 200;
    std::printf("%-26s %10s %10s\n", "reply", "median ms", "best ms");
    for (const Case &c : cases) {
        QString reply = c.reply;
        // The port case gets its sixteenth key here, ahead of the fifteen from dump().
        if (QLatin1String(c.name).startsWith(QLatin1String("port")))
            reply.prepend(QStringLiteral("$IPF0=1\n"));
        std::vector<double> times;
        for (int i = 0; i < runs + 10; ++i) {
            QElapsedTimer clock;
            clock.start();
            // A direct call, so the clock covers what the handler does before it returns and
            // nothing it leaves to the event loop. The first ten calls are not recorded.
            panel.onReadTelnet(reply);
            if (i >= 10)  // warm-up
                times.push_back(clock.nsecsElapsed() / 1e6);
        }
        // With 200 sorted samples, index 100 is the upper of the two middle ones and the front is
        // the best.
        std::sort(times.begin(), times.end());
        std::printf("%-26s %10.3f %10.3f\n", c.name, times[times.size() / 2], times.front());
    }
    return 0;
}
