#include "ModePages.h"

#include "BoardSimulator.h"
#include "CommonApi.h"
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "Device/ComNetwork.h"
#include "Gravcore.h"
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "ServiceManage.h"
#include "StelvinWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

namespace {
// markbatch
bool markBatch(PageRun &run)
{
    // Connected over the network, as an operator connects, to a board that offers batch marking and
    // nothing else of the camera console: the main window, maximised on a desktop with a panel, in
    // batch marking (OUT), then back in flat marking (OUT-flat).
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
    run.window.showPanel(mark);
    // Maximised on a desktop whose panel takes 30 pixels of the screen's height.
    const QSize screen = run.window.size();
    run.window.resize(screen.width(), screen.height() - 30);
    modes->setCurrentIndex(modes->findData(4));
    PageRun::settle(300);
    run.shot = run.grab(&run.window);
    modes->setCurrentIndex(modes->findData(0));
    PageRun::settle(300);
    run.save(run.grab(&run.window), QStringLiteral("-flat"));
    panel->methodCombo()->setCurrentIndex(0); // the link ends with the board
    run.window.resize(screen);
    return true;
}

// propbarcodetext
bool codeWithText(PageRun &run)
{
    // A barcode selected with its human-readable text switched on: the code page with its text
    // rows (font kind, font, sizes and offsets).
    Gravcore *lib = run.window.gravcore();
    QGraphicsItem *item = nullptr;
    const auto link = QObject::connect(lib, &Gravcore::itemAdded, [&item](QGraphicsItem *added) { item = added; });
    lib->addBCToScene(QStringLiteral("123456789012"));
    QObject::disconnect(link);
    if (!item)
        return run.fail(QStringLiteral("no barcode was placed"));
    lib->setSelected(nullptr, false);
    item->setSelected(true);
    emit lib->itemSelected();
    ObjPrivatePropertyBar *bar = run.window.privatePropertyBar();
    bar->getObjTypeToShow(11);
    auto *shown = bar->findChild<QCheckBox *>(QStringLiteral("ShowTextCB"));
    if (!shown)
        return run.fail(QStringLiteral("the code page has no text switch"));
    shown->setChecked(true);
    PageRun::settle(300);
    run.shot = run.take(bar);
    return true;
}
} // namespace

QList<PageEntry> ModePages::pages()
{
    return {{QStringLiteral("markbatch"), markBatch}, {QStringLiteral("propbarcodetext"), codeWithText}};
}
