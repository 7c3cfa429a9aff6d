#include "ModePages.h"

#include "BoardSimulator.h"
#include "CommonApi.h"
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "CommonPropertyBar/LaserProgressDialog.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "CommonPropertyBar/ProjectProgressWindow.h"
#include "Device/ComNetwork.h"
#include "Gravcore.h"
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "ServiceManage.h"
#include "StelvinWidget.h"
#include "TopCommonWindows/ShortcutToolbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {
// Connects the main window over the network to the started board as an operator does: the
// search finds it, Connect links it.
void connectAsOperator(PageRun &run, const BoardSimulator &board)
{
    ConnectDevicesWidget *panel = run.window.connectDevicesWidget();
    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    net->setDataPort(board.dataPort());
    net->setTelnetPort(board.telnetPort());
    net->setDiscoveryTarget(QHostAddress(QHostAddress::LocalHost), board.discoveryPort());
    panel->methodCombo()->setCurrentIndex(1); // searches
    PageRun::waitFor([&] { return panel->deviceCombo()->count() > 0; });
    panel->connectButton()->click();
}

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
    connectAsOperator(run, board);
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

// refusedheader
bool refusedHeader(PageRun &run)
{
    // The main window connected to a simulated board after the mark panel's start was refused (a
    // square whose minimum power reads 900 %): the header with the refusal on one line; OUT-after
    // the same header once the next start, of a square that can be marked, has gone to the board.
    ConnectDevicesWidget *panel = run.window.connectDevicesWidget();
    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    BoardSimConfig config;
    config.model = QStringLiteral("KQ-L"); // a static board: the start generates the job at once
    BoardSimulator board(config);
    if (!board.start())
        return run.fail(QStringLiteral("cannot start the simulated board"));
    connectAsOperator(run, board);
    PageRun::waitFor([&] { return net->isConnectedTelnet() && !panel->stateLine()->text().isEmpty(); });
    Gravcore *lib = run.window.gravcore();
    QGraphicsItem *shape = PageRun::selectSquare(lib);
    MARK_PARAM p = lib->getBaseParam(shape);
    const MARK_PARAM good = p;
    p.powerMin = 900;
    lib->setBaseParam(shape, p);
    run.window.show();
    PageRun::settle(300);
    // The mark panel answers with a message box as well: it is read and closed.
    QTimer answer;
    answer.setInterval(50);
    QObject::connect(&answer, &QTimer::timeout, &run.window, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->accept();
    });
    answer.start();
    run.window.markSettingsWidget()->genWorkData();
    PageRun::waitFor([&] { return !panel->refusalShown().isEmpty(); });
    PageRun::settle(400);
    if (panel->refusalShown().isEmpty())
        return run.fail(QStringLiteral("the job was not refused"));
    run.shot = run.grab(&run.window);
    lib->setBaseParam(shape, good);
    const int before = board.transfersReceived();
    run.window.markSettingsWidget()->genWorkData();
    if (!PageRun::waitFor([&] { return board.transfersReceived() > before; }))
        return run.fail(QStringLiteral("the job after the refused one never reached the board"));
    PageRun::settle(400);
    run.save(run.grab(&run.window), QStringLiteral("-after"));
    panel->methodCombo()->setCurrentIndex(0); // the link ends with the board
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

// saveas, openproject
bool projectDialog(PageRun &run)
{
    // The file dialog of Save As (the object list's) or of Open (the shortcut bar's) as it opens:
    // in the documents folder, or home when there is none, no name offered.
    QString failure;
    bool asked = false;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        // Work of earlier windows left unsaved: thrown away, as the question offers.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); box && box->button(QMessageBox::Discard)) {
            box->button(QMessageBox::Discard)->click();
            return;
        }
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || asked)
            return;
        asked = true;
        PageRun::settle(300);
        const auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!dialog->directory().exists())
            failure = QStringLiteral("opens in %1, which does not exist").arg(dialog->directory().path());
        else if (name && !name->text().isEmpty())
            failure = QStringLiteral("offers \"%1\" as the file name").arg(name->text());
        // Qt's own dialog: its picture is taken, its texts are Qt's to lay out.
        if (!run.out.isEmpty())
            run.shot = dialog->grab();
        dialog->reject();
    });
    answer.start();
    // A home of the page's own: with a documents folder for Save As, without one for Open.
    const QByteArray home = qgetenv("HOME");
    const QString own = run.profile.filePath(run.name);
    QDir().mkpath(run.name == QLatin1String("saveas") ? own + QStringLiteral("/Documents") : own);
    qputenv("HOME", own.toLocal8Bit());
    if (run.name == QLatin1String("saveas")) {
        auto *list = static_cast<ObjListWidget *>(ServiceManage::Get(QStringLiteral("ObjListWidget")));
        list->onSaveProject();
    } else if (auto *bar = run.window.findChild<ShortcutToolbar *>()) {
        bar->openPro();
    }
    qputenv("HOME", home);
    if (!asked)
        return run.fail(QStringLiteral("no file dialog opened"));
    return failure.isEmpty() || run.fail(failure);
}

// openprogress, saveprogress
bool projectProgress(PageRun &run)
{
    // The window of a project's open (with Cancel) or save, its bar at 42 percent.
    auto *lib = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    if (!lib)
        return run.fail(QStringLiteral("no facade"));
    LaserProgressDialog *progress = run.name == QLatin1String("openprogress") ? ProjectProgressWindow::showForOpen(lib, &run.window)
                                                                              : ProjectProgressWindow::showForSave(lib, &run.window);
    emit lib->projectProgress(42);
    run.shot = run.take(progress);
    if (run.name == QLatin1String("openprogress")) {
        // Cancel asked once the canvas is being replaced (here no open runs): refused, and said so.
        emit progress->cancelRequested();
        PageRun::settle(300);
        run.save(run.grab(progress), QStringLiteral("-late"));
    }
    delete progress;
    return true;
}
} // namespace

QList<PageEntry> ModePages::pages()
{
    return {{QStringLiteral("markbatch"), markBatch},
            {QStringLiteral("propbarcodetext"), codeWithText},
            {QStringLiteral("saveas"), projectDialog},
            {QStringLiteral("openproject"), projectDialog},
            {QStringLiteral("openprogress"), projectProgress},
            {QStringLiteral("saveprogress"), projectProgress},
            {QStringLiteral("refusedheader"), refusedHeader}};
}
