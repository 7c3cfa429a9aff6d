#include "ModePages.h"

#include "BoardSimulator.h"
#include "CommonApi.h"
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "Device/ComNetwork.h"
#include "ServiceManage.h"
#include "StelvinWidget.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

namespace {
// markbatch
bool markBatch(PageRun &run)
{
    // Connected over the network, as an operator connects, to a board that offers batch marking and
    // nothing else of the camera console: the main window in batch marking (OUT), then back in
    // flat marking (OUT-flat).
    ConnectDevicesWidget *panel = run.window.connectDevicesWidget();
    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    BoardSimConfig config;
    config.params.insert(QStringLiteral("$FUN0"), QStringLiteral("32"));
    BoardSimulator board(config);
    if (!board.start())
        return run.fail(QStringLiteral("cannot start the simulated board"));
    net->setDataPort(board.dataPort());
    net->setTelnetPort(board.telnetPort());
    net->setDiscoveryTarget(QHostAddress(QHostAddress::LocalHost), board.discoveryPort());
    panel->methodCombo()->setCurrentIndex(1); // searches
    PageRun::waitFor([&] { return panel->deviceCombo()->count() > 0; });
    panel->connectButton()->click();
    MarkSettingsWidget *mark = run.window.markSettingsWidget();
    QComboBox *modes = mark->form()->comboBox;
    if (!PageRun::waitFor([&] { return modes->findData(4) >= 0; }, net))
        return run.fail(QStringLiteral("the board's batch marking is never offered"));
    run.window.panelTabs()->setCurrentWidget(mark);
    modes->setCurrentIndex(modes->findData(4));
    PageRun::settle(300);
    run.shot = run.grab(&run.window);
    modes->setCurrentIndex(modes->findData(0));
    PageRun::settle(300);
    run.save(run.grab(&run.window), QStringLiteral("-flat"));
    panel->methodCombo()->setCurrentIndex(0); // the link ends with the board
    return true;
}
} // namespace

QList<PageEntry> ModePages::pages()
{
    return {{QStringLiteral("markbatch"), markBatch}};
}
