// bench_devicepages [runs]
// Times (best and median of runs) building, laying out and deleting each device parameter page with
// the device map filled from the simulated board's full dump, next to a plain QWidget holding as many
// labelled line edits. Prints one table; the ratio column is case/reference. The goal is under
// 100 ms per page (150 ms for the field correction page). Uses the offscreen platform unless QT_QPA_PLATFORM is set.
#include "BoardSimulator.h"
#include "CommonApi.h"
#include "Device/ComNetwork.h"
#include "DeviceInfo/AmplifyWidget.h"
#include "DeviceInfo/AreaMirrorCorrect.h"
#include "DeviceInfo/DeviceInformationWidget.h"
#include "DeviceInfo/GrabPlateWidget.h"
#include "DeviceInfo/LaserSources.h"
#include "DeviceInfo/OtherDevInfomation.h"
#include "DeviceInfo/RollerAxis.h"
#include "DeviceInfo/ZAxisWidget.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "BenchTiming.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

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
    QApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    Gravcore core;
    ServiceManage::Register(&core, QStringLiteral("Gravcore"));
    ComNetwork net;
    ServiceManage::Register(&net, QStringLiteral("ComNetwork"));
    BoardSimulator board;
    const QMap<QString, QString> dump = board.parameters();
    for (auto it = dump.cbegin(); it != dump.cend(); ++it)
        CommonApi::GlobaDevParam.insert(it.key(), it.value());
    CommonApi::GlobalDevInfo.id = board.config().id;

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
    return 0;
}
