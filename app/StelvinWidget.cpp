/*
 * Builds the main window step by step: the form and style sheet, the drawing core with its view,
 * the undo stack and device link, then the settings, panels and layout, and last the signal
 * wiring. Many of these objects go into the ServiceManage registry under a fixed name as soon as
 * they exist, so other code can look them up. At run time, signals between the panels carry the
 * work, and a change of selection in the core decides whether the private property bar is shown.
 * Teardown depends on the order of Qt's child list, so it matters which objects get a parent and
 * when.
 */
#include "StelvinWidget.h"

#include "CommonApi.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "GeneralWidget/WheelGuard.h"
#include "Globals.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "StelvinWidgetForm.h"
#include "Translations.h"
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "TopCommonWindows/DrawToolBar.h"
#include "TopCommonWindows/ImgRCLibrary.h"
#include "window/MainWindow.h"
#include "TopCommonWindows/MarkColoursWidget.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "MatchManage.h"
#include "GeneralWidget/MaterialDepot/MaterialDepotWidget.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "TopCommonWindows/ObjectPropertyWidget.h"
#include "DeviceInfo/PluseFrequencyMap.h"
#include "DeviceInfo/PowerMapping.h"
#include "stl3D/Relief3D.h"
#include "TopCommonWindows/ShortcutToolbar.h"
#include "TopCommonWindows/SystemSettingWidget.h"
#include "TopCommonWindows/TopPropertyBar.h"
#include "GeneralWidget/ZoomInAndOutWidget.h"
#include "stl3D/stl3DModelWidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QGraphicsView>
#include <QLineEdit>
#include <QStatusBar>
#include <QUndoStack>

// The order follows from dependencies: InitCenterWidget needs m_lib, markCurrentLanguage follows
// the read of m_currentLanguage in InitSystem, and connectPanels needs the panels made here as
// well as the bars. A new panel whose signals are wired in connectPanels has to be created above
// that call.
StelvinWidget::StelvinWidget(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::StelvinWidget)
{
    // Has to come first: the actions used through ui in the rest of the constructor exist from
    // here on.
    ui->setupUi(this);
    // The window's style sheet before its panels exist: set on a built window it restyles every
    // panel once more.
    QFile qss(QStringLiteral(":/image/MainWidget.qss"));
    // If the resource cannot be opened, start-up goes on without the style sheet.
    if (qss.open(QIODevice::ReadOnly | QIODevice::Text))
        setStyleSheet(QString::fromUtf8(qss.readAll()));
    // Makes the type known to Qt by name, so a signal carrying such a list can also go through a
    // queued connection, which has to copy its arguments.
    qRegisterMetaType<QList<QPointF>>("QList<QPointF>");

    m_lib = new Gravcore(this);
    ServiceManage::Register(m_lib, QStringLiteral("Gravcore"));
    // Runs before the undo stack exists, so nothing in it may use m_undoStack.
    InitCenterWidget();

    // Stays without a parent until the destructor. A parent given here would place it among the
    // first children, and it would be deleted before the panels made below.
    m_undoStack = new QUndoStack;
    m_lib->setUndoStack(m_undoStack);
    ServiceManage::Register(m_undoStack, QStringLiteral("QUndoStack"));
    // The stack acts before the toolbar's own undo and redo refresh the object list.
    connect(ui->redoAction, &QAction::triggered, m_undoStack, &QUndoStack::redo);
    connect(ui->UndoAction, &QAction::triggered, m_undoStack, &QUndoStack::undo);

    // The same holds for this link, which onVisionWindowHidden finds again by its registered name.
    m_comNetwork = new ComNetwork;
    ServiceManage::Register(m_comNetwork, QStringLiteral("ComNetwork"));
    m_markTipDialog = new MarkTipDialog(this, true, tr("流水线移动..."));
    ServiceManage::Register(m_markTipDialog, QStringLiteral("MarkTipDialog"));
    // MainWindow is the vision window's class and registry name; the application's own main window
    // is this StelvinWidget.
    m_visionWindow = new MainWindow(this);
    ServiceManage::Register(m_visionWindow, QStringLiteral("MainWindow"));
    // Creates m_settings and fills the program-wide option variables before the panels below are
    // constructed, so their constructors can already read both.
    InitSystem();
    markCurrentLanguage();

    m_connectDevicesWidget = new ConnectDevicesWidget(this);
    ServiceManage::Register(m_connectDevicesWidget, QStringLiteral("ConnectDevicesWidget"));
    // Not entered in the registry here; connectPanels reaches it through the member.
    m_matchManage = new MatchManage(this);
    m_pluseFrequencyMap = new PluseFrequencyMap(this);
    ServiceManage::Register(m_pluseFrequencyMap, QStringLiteral("PluseFrequencyMap"));
    m_objListWidget = new ObjListWidget(this);
    ServiceManage::Register(m_objListWidget, QStringLiteral("ObjListWidget"));
    m_markSettingsWidget = new MarkSettingsWidget(this);
    ServiceManage::Register(m_markSettingsWidget, QStringLiteral("MarkSettingsWidget"));
    m_systemSettingWidget = new SystemSettingWidget(this);
    ServiceManage::Register(m_systemSettingWidget, QStringLiteral("SystemSettingWidget"));
    m_powerMapping = new PowerMapping(this);
    ServiceManage::Register(m_powerMapping, QStringLiteral("PowerMapping"));
    m_stl3DModelWidget = new stl3DModelWidget(this);
    // The key is Stl3dModel and not the class name, so a lookup has to use this spelling.
    ServiceManage::Register(m_stl3DModelWidget, QStringLiteral("Stl3dModel"));
    m_relief3D = new Relief3D(this);
    ServiceManage::Register(m_relief3D, QStringLiteral("Relief3D"));
    m_materialDepotWidget = new MaterialDepotWidget(this);
    ServiceManage::Register(m_materialDepotWidget, QStringLiteral("MaterialDepotWidget"));
    m_markColoursWidget = new MarkColoursWidget(this);
    ServiceManage::Register(m_markColoursWidget, QStringLiteral("MarkColoursWidget"));

    // These calls have to leave m_drawToolBar, m_shortcutToolbar, m_topPropertyBar,
    // m_objectPropertyWidget and m_objPrivatePropertyBar set. The members start as null, the
    // constructor assigns none of them in its own lines, and connectPanels needs them as senders
    // and receivers.
    InitRightCommonPropertyBar();
    InitTopCommonPropertyBar();
    InitStatusBar();
    InitSideBar();
    // Tool bars added to the left area after this start a new column instead of continuing the
    // current one.
    addToolBarBreak(Qt::LeftToolBarArea);
    InitPrivateWidget();
    InitMunuBar();
    InitActions();
    InitMenus();
    setWindowFilePath(QString());
    InitZoomWidget();
    InitImgRCLibrary();
    m_wheelGuard = new WheelGuard(this);
    InitWidgetStyle();
    ui->actionCorrectingDeviations->setVisible(false);

    // Connected once the bars exist, since the handler shows or hides the private bar and its
    // handle.
    connect(m_lib, &Gravcore::itemSelected, this, &StelvinWidget::onSelectionChanged);

    // Hidden actions take no room in menus or tool bars, but the objects stay, so code that refers
    // to them keeps working.
    for (QAction *a : {ui->actionNetworkCommunication, ui->actionSerialCommunication, ui->actionSprayCodeParameter,
                       ui->actionAdvancedSettings, ui->actionPowerMapping, ui->actionCO2Preionization,
                       ui->actionYAGPWMReversed, ui->actionPinConfiguration})
        a->setVisible(false);

    connectPanels();
    // Uses both the library and its handle, so it has to stay below the Init calls that set them.
    m_imgRCLibrary->setExcludeWidgets({m_libraryHandle});
    // The stack itself is the context object, so the destructor can cut this lambda by
    // disconnecting the stack from itself. Without that cut, a change signalled while the stack is
    // being destroyed would reach ui after its deletion.
    connect(m_undoStack, &QUndoStack::canUndoChanged, m_undoStack,
            [this](bool on) { ui->UndoAction->setEnabled(on); });
    connect(m_undoStack, &QUndoStack::canRedoChanged, m_undoStack,
            [this](bool on) { ui->redoAction->setEnabled(on); });
    // The two signals report changes only, so the starting state is copied once by hand; with an
    // empty stack both actions start disabled.
    ui->UndoAction->setEnabled(m_undoStack->canUndo());
    ui->redoAction->setEnabled(m_undoStack->canRedo());
    connectVisionWindow();

    centralWidget()->setAcceptDrops(true);
    setAcceptDrops(true);
    qDebug() << "InitCenterWidget: 主窗口 acceptDrops = " << (acceptDrops() ? "true" : "false");
    // From here on eventFilter gets the events of objects throughout the main thread before those
    // objects do, whereas InitCenterWidget attached it to the view and its viewport alone.
    QCoreApplication::instance()->installEventFilter(this);

    // Grid was read in InitSystem. Triggering the action runs the slots connected to it, as a
    // click would, so they have to be connected by now. When Grid is false the action is left
    // alone.
    if (Grid)
        ui->DisplayGridAction->trigger();
    // Tested separately, so the grid and the auxiliary line can start in any combination.
    if (CrossLine)
        ui->DisplayAuxiliaryLine->trigger();
}

// Runs while the child widgets still exist; Qt deletes them in child-list order after this body
// has ended. Much of what follows prepares that later deletion.
StelvinWidget::~StelvinWidget()
{
    // The application-wide filter must not reach a half-destroyed window.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
    // Children made after the vision window outlive it in the destruction below.
    if (ServiceManage::Get(QStringLiteral("MainWindow")) == m_visionWindow)
        ServiceManage::Delete(QStringLiteral("MainWindow"));
    // The undo stack, the device link and the system settings are made without a parent. The
    // window's other children use them until they are gone, so they become the window's last
    // children here and go after all others, each taking its registry entry along. Their last
    // signals must not reach this window, which is gone by then.
    disconnect(m_undoStack, nullptr, this, nullptr);
    // Cuts the two lambdas that switch the undo and redo actions. Their receiver is the stack, so
    // disconnecting it from this window does not cover them.
    disconnect(m_undoStack, nullptr, m_undoStack, nullptr);
    disconnect(m_comNetwork, nullptr, this, nullptr);
    // The array order is also the order of deletion: the undo stack, then the device link, then
    // the settings, which therefore still exist while the first two go.
    const std::pair<QObject *, QString> shared[] = {{m_undoStack, QStringLiteral("QUndoStack")},
                                                    {m_comNetwork, QStringLiteral("ComNetwork")},
                                                    {m_settings, QStringLiteral("ConfigSettings")}};
    for (const auto &[object, name] : shared) {
        // Object and name are copied into the lambda because it runs after the array has gone. It
        // names no receiver, so it does not depend on this window, which is already partly
        // destroyed when the signal comes.
        connect(object, &QObject::destroyed, [object = object, name = name] { ServiceManage::Delete(name, object); });
        // Giving a parent appends to the child list, so each object ends up behind the children
        // that already exist.
        object->setParent(this);
    }
    // From here on no slot or lambda that uses ui may run, not even one set off by a child that is
    // deleted later.
    delete ui;
}

// Finds an action by its object name, so callers need not know the form class.
QAction *StelvinWidget::formAction(const QString &objectName) const
{
    return ui->action(objectName);
}

// Makes the canvas view through the core, so m_lib must be set. The view is registered first and
// then watched on two levels, the view itself and its viewport, because Qt delivers different
// events to each.
void StelvinWidget::InitCenterWidget()
{
    m_view = m_lib->CreateGraphicsView();
    ServiceManage::Register(m_view, QStringLiteral("QGraphicsView"));
    // Catches events sent to the view itself, such as key presses while it has the focus.
    m_view->installEventFilter(this);
    m_view->setAcceptDrops(true);
    // Drops land on the viewport, the child that covers the drawing area, so the flag is set there
    // as well as on the view.
    m_view->viewport()->setAcceptDrops(true);
    // Counts only while the whole scene fits in the view; a larger scene is scrolled instead.
    m_view->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Mouse and wheel events are delivered to the viewport, so a filter on the view alone would
    // not see them first.
    m_view->viewport()->installEventFilter(this);
}

// Opens the settings, fills in missing defaults and then copies the System group into the
// program-wide variables. Since the defaults are stored before the read, a first start and a later
// one take the same path, and the variables get their values from the store in both.
void StelvinWidget::InitSystem()
{
    m_settingsPath = systemSettingsPath();
    m_settings = new ConfigSettings(m_settingsPath);
    ServiceManage::Register(m_settings, QStringLiteral("ConfigSettings"));

    const QString sys = QStringLiteral("System");
    ConfigSettings &s = *m_settings;
    // This one key stands for the whole block: if it is missing, the fifteen values are written
    // and replace any already stored. A store with cycle 3 but no redOutline ends up with cycle 1;
    // with redOutline present, cycle stays 3.
    if (!s.hasKey(QStringLiteral("System/redOutline"))) {
        // The defaults themselves, not the variables: they may have been changed before a re-read.
        s.Set(sys, QStringLiteral("redOutline"), false);
        s.Set(sys, QStringLiteral("autoUpdate"), false);
        s.Set(sys, QStringLiteral("autoSendNoMark"), false);
        s.Set(sys, QStringLiteral("RLContinuousMode"), false);
        s.Set(sys, QStringLiteral("autoPopupPrivateWidget"), true);
        s.Set(sys, QStringLiteral("autoSend"), true);
        s.Set(sys, QStringLiteral("continuousMarking"), false);
        // A stored value and not display text: it has no tr(), so it does not change with the
        // interface language, and code that compares mode has to use this exact string.
        s.Set(sys, QStringLiteral("mode"), QStringLiteral("平面标刻"));
        s.Set(sys, QStringLiteral("cycle"), 1);
        s.Set(sys, QStringLiteral("Roller_diameter"), 10.0);
        s.Set(sys, QStringLiteral("diameter"), 66.0);
        s.Set(sys, QStringLiteral("Grid"), false);
        s.Set(sys, QStringLiteral("CrossLine"), false);
        s.Set(sys, QStringLiteral("azimuth"), 5);
        s.Set(sys, QStringLiteral("MaterialPreviewReversed"), false);
    }
    // Checked alone because the block above is skipped once redOutline exists. A store with
    // redOutline but no Roller_diameter gets 10.0 here; right after the block has run, the key is
    // present and this does nothing.
    if (!s.hasKey(QStringLiteral("System/Roller_diameter")))
        s.Set(sys, QStringLiteral("Roller_diameter"), 10.0);
    // Not part of the block above, so this check supplies the default for a new store and a filled
    // one alike. Any further setting needs a check of this kind to reach stores that already hold
    // redOutline.
    if (!s.hasKey(QStringLiteral("System/preSingleLineMode")))
        s.Set(sys, QStringLiteral("preSingleLineMode"), false);
    s.sync();

    auto flag = [&](const char *key) { return s.Get(sys, QLatin1String(key)).toBool(); };
    // These variables live outside the class and are copies: a later change in the store reaches
    // them only when something reads or assigns them again.
    redOutline = flag("redOutline");
    autoUpdate = flag("autoUpdate");
    autoSendNoMark = flag("autoSendNoMark");
    RLContinuousMode = flag("RLContinuousMode");
    preSingleLineMode = flag("preSingleLineMode");
    autoPopupPrivateWidget = flag("autoPopupPrivateWidget");
    autoSend = flag("autoSend");
    continuousMarking = flag("continuousMarking");
    mode = s.Get(sys, QStringLiteral("mode")).toString();
    cycle = s.Get(sys, QStringLiteral("cycle")).toInt();
    Roller_diameter = s.Get(sys, QStringLiteral("Roller_diameter")).toDouble();
    diameter = s.Get(sys, QStringLiteral("diameter")).toDouble();
    Grid = flag("Grid");
    CrossLine = flag("CrossLine");
    azimuth = s.Get(sys, QStringLiteral("azimuth")).toInt();
    // No default is written above for this key. The number is used as a Language, where 0 is
    // Chinese, and nothing here limits it to the values of the enum.
    m_currentLanguage = s.Get(sys, QStringLiteral("currentLanguage")).toInt();
    MaterialPreviewReversed = flag("MaterialPreviewReversed");
}

// Links the panels so that they need not know one another. Slots connected directly to the same
// signal run in the order of the connect calls, so moving lines can change behaviour. It has to
// run once: a second call would make each connection again, and the slots would run twice per
// signal.
void StelvinWidget::connectPanels()
{
    ObjListWidget *list = m_objListWidget;
    ShortcutToolbar *bar = m_shortcutToolbar;
    MarkSettingsWidget *mark = m_markSettingsWidget;
    ConnectDevicesWidget *dev = m_connectDevicesWidget;

    // Ends in the same slot as the toolbar's sendDeleteItem, so both ways of deleting share one
    // piece of code.
    connect(this, &StelvinWidget::deleteObjSignal, list, &ObjListWidget::onDeleteObj);
    connect(this, &StelvinWidget::openRecentPrjSiganl, list, &ObjListWidget::onOpenProject);
    connect(this, &StelvinWidget::CutSignal, list, &ObjListWidget::onCutImg);
    connect(bar, &ShortcutToolbar::sendCopyItem, list, &ObjListWidget::onCopyObj);
    connect(bar, &ShortcutToolbar::sendDeleteItem, list, &ObjListWidget::onDeleteObj);
    connect(bar, &ShortcutToolbar::sendnewProject, list, &ObjListWidget::onNewProject);
    // The list hears of an opened project before the mark panel, which is connected to the same
    // signal further down.
    connect(bar, &ShortcutToolbar::sendopenProject, list, &ObjListWidget::onOpenProject);
    connect(bar, &ShortcutToolbar::sendsaveProject, list, &ObjListWidget::onSaveProject);
    connect(bar, &ShortcutToolbar::sendfsaveProject, list, &ObjListWidget::onFSaveProject);
    connect(bar, &ShortcutToolbar::sendGroup, list, &ObjListWidget::onGroupObj);
    connect(bar, &ShortcutToolbar::senddipGroup, list, &ObjListWidget::onDisGroupObj);
    connect(bar, &ShortcutToolbar::sendCombine, list, &ObjListWidget::onCombineObj);
    connect(bar, &ShortcutToolbar::sendDisCombine, list, &ObjListWidget::onDisCombineObj);
    connect(bar, &ShortcutToolbar::sendUndoSignal, list, &ObjListWidget::onUndo);
    connect(bar, &ShortcutToolbar::sendRedoSignal, list, &ObjListWidget::onRedo);
    connect(bar, &ShortcutToolbar::sendVariableList, m_objPrivatePropertyBar, &ObjPrivatePropertyBar::onManuaUpdateList);
    connect(bar, &ShortcutToolbar::pasteSignal, list, &ObjListWidget::onPasteObj);
    connect(bar, &ShortcutToolbar::sendCropImg, list, &ObjListWidget::onCutImg);
    // Four signals in this function lead to onHidePrivateProperty: two from the toolbar and two
    // from the list.
    connect(bar, &ShortcutToolbar::sendDeleteUpdateWidget, this, &StelvinWidget::onHidePrivateProperty);
    connect(bar, &ShortcutToolbar::sendoPrjName, this, &StelvinWidget::onSaveProject);
    connect(list, &ObjListWidget::sendDelateAll, this, &StelvinWidget::onHidePrivateProperty);
    // The toolbar and the list both report a project name to onSaveProject, so the slot has to
    // suit either sender.
    connect(list, &ObjListWidget::sendProjectName, this, &StelvinWidget::onSaveProject);
    connect(list, &ObjListWidget::sendSourceLight, mark, &MarkSettingsWidget::updateSourceDisplay);
    connect(list, &ObjListWidget::sendUpdateMarkWidget, mark, &MarkSettingsWidget::showObjMarkParam);
    connect(list, &ObjListWidget::sendEnabelToptoolBtn, bar, &ShortcutToolbar::updateBtnEnabled);
    connect(list, &ObjListWidget::sendEnabelToptoolBtn, this, &StelvinWidget::onHidePrivateProperty);
    connect(list, &ObjListWidget::sendUpdatePosition, m_objectPropertyWidget, &ObjectPropertyWidget::updateObjPostion);
    connect(m_objPrivatePropertyBar, &ObjPrivatePropertyBar::sendUpdatePosition, m_objectPropertyWidget,
            &ObjectPropertyWidget::updateObjPostion);
    // A shape resized on its page or in the size fields is kept clear of the bar, as a new one is.
    connect(m_objPrivatePropertyBar, &ObjPrivatePropertyBar::sendUpdatePosition, this,
            &StelvinWidget::keepSelectionClearOfPrivateBar, Qt::QueuedConnection);
    // The fields belong to the property panel and are found by object name. If a name does not
    // match, the pointer is null and that field stays unconnected without a message. The queued
    // call runs once control is back in the event loop, after the direct slots of editingFinished
    // are through.
    for (const char *name : {"WidthlineEdit", "HeightLineEdit"}) {
        if (auto *field = m_objectPropertyWidget->findChild<QLineEdit *>(QLatin1String(name)))
            connect(field, &QLineEdit::editingFinished, this, &StelvinWidget::keepSelectionClearOfPrivateBar,
                    Qt::QueuedConnection);
    }
    // On a new project the list's onNewProject runs first, then this slot, then clearRefusal, and
    // last onHidePrivateProperty.
    connect(bar, &ShortcutToolbar::sendnewProject, mark, &MarkSettingsWidget::onNewWidget);
    connect(bar, &ShortcutToolbar::sendnewProject, dev, &ConnectDevicesWidget::clearRefusal);
    connect(bar, &ShortcutToolbar::sendnewProject, this, &StelvinWidget::onHidePrivateProperty);
    connect(bar, &ShortcutToolbar::sendopenProject, mark, &MarkSettingsWidget::onOpenProject);
    connect(m_drawToolBar, &DrawToolBar::addObjSignal, list, &ObjListWidget::InsertCustemItem);
    connect(m_drawToolBar, &DrawToolBar::addTemporaray, list, &ObjListWidget::InsertTemporaryGroup);
    connect(m_drawToolBar, &DrawToolBar::open3DMarkWidget, this, &StelvinWidget::receiveOpen3DMarkWidget);
    connect(m_objPrivatePropertyBar, &ObjPrivatePropertyBar::sendModeChanged, mark, &MarkSettingsWidget::updatePowerSlider);
    connect(mark, &MarkSettingsWidget::sendSourceLight, list, &ObjListWidget::onSourceLight);
    // onResetTimingTime has four sources in this function: MarkSettingsWidget, stl3DModelWidget,
    // Relief3D and MatchManage.
    connect(mark, &MarkSettingsWidget::SendResetTimeSignal, dev, &ConnectDevicesWidget::onResetTimingTime);
    connect(mark, &MarkSettingsWidget::SendHideImgFrame, m_objPrivatePropertyBar, &ObjPrivatePropertyBar::onHideImgFrame);
    // Only stores the state that closeBackgroundImg() returns; nothing is redrawn here.
    connect(mark, &MarkSettingsWidget::SendCloseBackgroudImg, this, [this](bool closed) { m_closeBackgroundImg = closed; });
    connect(m_stl3DModelWidget, &stl3DModelWidget::SendResetTimeSignal, dev, &ConnectDevicesWidget::onResetTimingTime);
    // Until the operator selects something else.
    connect(m_stl3DModelWidget, &stl3DModelWidget::canvasNote, this, [this](const QString &note) { statusBar()->showMessage(note); });
    connect(m_relief3D, &Relief3D::SendResetTimeSignal, dev, &ConnectDevicesWidget::onResetTimingTime);
    connect(m_relief3D, &Relief3D::sendMDataTip, mark, &MarkSettingsWidget::showMarkTipDialog);
    connect(m_topPropertyBar, &TopPropertyBar::sendOutObj, list, &ObjListWidget::onAddOutLineObj);
    connect(dev, &ConnectDevicesWidget::sendUpdateDrawToolBar, m_drawToolBar, &DrawToolBar::DetermineIsHave3DMark);
    connect(dev, &ConnectDevicesWidget::sendUpdateDrawToolBar, m_drawToolBar, &DrawToolBar::DetermineIsHaveColours);
    connect(dev, &ConnectDevicesWidget::sendUpdateDrawToolBar, m_drawToolBar, &DrawToolBar::DetermineIsHaveDelay);
    connect(dev, &ConnectDevicesWidget::sendUpdateMarkSettingWidget, mark, &MarkSettingsWidget::updateWidget);
    connect(dev, &ConnectDevicesWidget::sendeFocusMode, mark, &MarkSettingsWidget::updateThicknessMode);
    connect(dev, &ConnectDevicesWidget::sendupdatethcikness, m_topPropertyBar, &TopPropertyBar::SecondaryAutofocus);
    // sendSource goes to three receivers: the draw toolbar, the mark panel and, further down,
    // MatchManage. Another panel that depends on the source has to be connected as well.
    connect(dev, &ConnectDevicesWidget::sendSource, m_drawToolBar, &DrawToolBar::updateSourceLight);
    connect(dev, &ConnectDevicesWidget::sendSource, mark, &MarkSettingsWidget::updateSourceLight);
    connect(m_systemSettingWidget, &SystemSettingWidget::sendGridGuideSignal, this, &StelvinWidget::onUpdateStatusBar);
    connect(m_systemSettingWidget, &SystemSettingWidget::sendUpdateSignal, this, &StelvinWidget::onUpdateBtn);
    connect(mark, &MarkSettingsWidget::SendVisionMarkSignal, m_matchManage, &MatchManage::onReceiveStartMark);
    connect(dev, &ConnectDevicesWidget::sendSource, m_matchManage, &MatchManage::onReceiveSource);
    connect(dev, &ConnectDevicesWidget::updateCameraParams, m_visionWindow, &MainWindow::updateCameraParams);
    connect(dev, &ConnectDevicesWidget::updateStepDistance, m_matchManage, &MatchManage::onReceiveStepDistance);
    connect(dev, &ConnectDevicesWidget::updateDirection, m_matchManage, &MatchManage::onReceiveDirection);
    connect(dev, &ConnectDevicesWidget::sendMDataTip, mark, &MarkSettingsWidget::showMarkTipDialog);
    connect(dev, &ConnectDevicesWidget::sendMPreviewTip, mark, &MarkSettingsWidget::showPreviewDialog);
    connect(dev, &ConnectDevicesWidget::sendMWorkInterrupt, mark, &MarkSettingsWidget::SendLaserDate);
    connect(dev, &ConnectDevicesWidget::sendMPreviewInterrupt, mark, &MarkSettingsWidget::SendPreviewDate);
    connect(m_matchManage, &MatchManage::sendRestartTiming, dev, &ConnectDevicesWidget::onResetTimingTime);
    connect(m_visionWindow, &MainWindow::SendResultImg, this, &StelvinWidget::onReceiveResultImg);
    connect(m_visionWindow, &MainWindow::SendEnabledSignal, mark, &MarkSettingsWidget::EnableFlashBtn);
    connect(m_objectPropertyWidget, &ObjectPropertyWidget::changedStrideSignal, m_drawToolBar, &DrawToolBar::receivestride);
    // A toggle that goes by m_libraryShown instead of the widget's visibility. Flag, library and
    // handle have to change together; if the flag lagged behind, the next click would repeat the
    // last action instead of reversing it.
    connect(m_drawToolBar, &DrawToolBar::showResLibrary, this, [this] {
        if (m_libraryShown) {
            m_imgRCLibrary->hide();
            m_libraryHandle->hide();
            m_libraryShown = false;
        } else {
            qDebug() << "显示素材库";
            showResLibraryWidget();
        }
    });
    connect(m_drawToolBar, &DrawToolBar::hideResLibrary, this, &StelvinWidget::hideResLibraryWidget);
    // The test drops a click reported while the library is closed.
    connect(m_imgRCLibrary, &ImgRCLibrary::clickedOutside, this, [this] {
        if (m_libraryShown)
            hideResLibraryWidget();
    });
}

// The receiver is this window in each case. Links from the vision window to the mark panel and the
// result image are made in connectPanels, so look in both places when changing one of its signals.
void StelvinWidget::connectVisionWindow()
{
    MainWindow *v = m_visionWindow;
    connect(v, &MainWindow::SendRNinePoints, this, &StelvinWidget::onDrawNineCircles);
    connect(v, &MainWindow::SendRect, this, &StelvinWidget::onDrawRectangle);
    connect(v, &MainWindow::SendR81Points, this, &StelvinWidget::onDrawEightyOneCircles);
    connect(v, &MainWindow::SendText, this, &StelvinWidget::onDrawText);
    connect(v, &MainWindow::SendCorrectImg, this, &StelvinWidget::onSetBackGoundImg);
    connect(v, &MainWindow::windowHidden, this, &StelvinWidget::onVisionWindowHidden);
    connect(v, &MainWindow::SendTestRect, this, &StelvinWidget::onDrawTestRectangle);
    connect(v, &MainWindow::TestGrid, this, &StelvinWidget::onDrawTestGrid);
    connect(v, &MainWindow::SendStandardRect, this, &StelvinWidget::onDrawStandardRectangle);
    connect(v, &MainWindow::sendFinishVisCor, this, &StelvinWidget::onUpdateVisCorSymbol);
    connect(v, &MainWindow::sendDirectionCoefficient, this, &StelvinWidget::onSaveXYCoefficient);
    connect(v, &MainWindow::sendClearParams, this, &StelvinWidget::onResetXYCoefficient);
    connect(v, &MainWindow::sendParams, this, &StelvinWidget::onSetParams);
}

// Sends one command to the device when the vision window is hidden; according to the log text, it
// moves the blue light back to the centre.
void StelvinWidget::onVisionWindowHidden()
{
    // The cast is unchecked, so the name ComNetwork must be registered for an object of that
    // class. A null result ends the method quietly.
    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    if (!net || !net->isConnectedTelnet())
        return;
    // Gives the text $VO=0 followed by a line feed.
    const QString command = QStringLiteral("$VO=") + QString::number(0) + QLatin1Char('\n');
    qDebug() << "设置模版窗口关闭，把蓝光移回中心send cmd : " << command;
    net->sendTelnet(command.toUtf8());
}

// Runs on the core's itemSelected signal and also handles a selection that has become empty.
void StelvinWidget::onSelectionChanged()
{
    const QMap<QGraphicsItem *, s_itemPropety> selection = m_lib->selectedItems();
    if (!selection.isEmpty()) {
        // The map is sorted by its key, the item's address, so with several items selected this is
        // the one with the lowest address, not the one picked first. first() needs a map that is
        // not empty, which the test above ensures.
        const int kind = selection.first().objType;
        UpdateSelectionStatus(true);
        // A kind without a page also closes a bar left open by the previous selection: going from
        // kind 9 to kind 5 hides it.
        if (kindOpensPrivatePage(kind))
            ShowPrivateProBar();
        else
            hidePrivateBarIfShown();
    } else {
        hidePrivateBarIfShown();
        UpdateSelectionStatus(false);
    }
    // Called for both outcomes, so the actions are also updated when nothing is selected.
    EnableController();
}

// Depends on the kind number alone: 12 gives true, 13 gives false. A kind that gets a page has to
// be added to the list, or selecting it closes the bar.
bool StelvinWidget::kindOpensPrivatePage(int kind)
{
    static const QList<int> withPage{4, 9, 10, 11, 12, 15, 19, 20};
    return withPage.contains(kind);
}

// Does nothing when the bar is already closed, so callers need no test of their own.
void StelvinWidget::hidePrivateBarIfShown()
{
    if (!m_privateBarShown)
        return;
    // Cleared before the widgets are hidden, because hide() delivers its events at once and code
    // run by them then already sees the bar as closed. The handle goes too, or it would be left
    // standing alone.
    m_privateBarShown = false;
    m_objPrivatePropertyBar->hide();
    m_dragHandle->hide();
}

