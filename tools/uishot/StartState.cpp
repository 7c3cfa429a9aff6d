/*
 * Records the global device records, the chosen tab and method, the window's geometry and the
 * visible top-level windows on construction; restore() puts them back. In between, a connection to
 * itemAdded collects the shapes put on the canvas, so that restore() removes those and leaves the
 * others. The snapshot is not used up, so restore() can run after each of several pages.
 */
#include "StartState.h"

#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "Gravcore.h"
#include "PageRun.h"
#include "ServiceManage.h"
#include "StelvinWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>

StartState::StartState(StelvinWidget &w) : window(w)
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

// The connection's lambda captures this and has no receiver object to end it, so it must be cut
// before the members go.
StartState::~StartState()
{
    QObject::disconnect(link);
}

void StartState::restore()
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
    bool removed = false;
    // A page may have deleted a shape it added: the collected pointer is compared with the
    // canvas's present objects before it is used.
    for (QGraphicsItem *item : std::as_const(added))
        if (items.contains(item)) {
            lib->removeSceneItem(item);
            removed = true;
        }
    added.clear();
    // The shapes go behind the object list's back: its rows are made again from the canvas, so
    // none is left of a shape taken away.
    if (removed)
        if (auto *list = static_cast<ObjListWidget *>(ServiceManage::Get(QStringLiteral("ObjListWidget"))))
            list->onOpenProject();
    CommonApi::GlobaDevParam = param;
    CommonApi::GlobaDevStatus = status;
    CommonApi::GlobalDevInfo = info;
    lib->setGlobaDevParam(param);
    window.panelTabs()->setCurrentIndex(tab);
    window.connectDevicesWidget()->methodCombo()->setCurrentIndex(method); // USB or network bars
    window.setGeometry(geometry);
    PageRun::settle(100);
}
