// Layout, job buttons, status bar, menus and their actions of the main window.
#include "StelvinWidget.h"
#include "DecimalInput.h"
#include "PanelPage.h"

#include "CommonApi.h"
#include "ConfigSettings.h"
#include "Globals.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "StelvinWidgetForm.h"
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "TopCommonWindows/DrawToolBar.h"
#include "TopCommonWindows/ImgRCLibrary.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "GeneralWidget/MaterialDepot/MaterialDepotWidget.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "TopCommonWindows/ObjectPropertyWidget.h"
#include "TopCommonWindows/ShortcutToolbar.h"
#include "TopCommonWindows/SystemSettingWidget.h"
#include "TopCommonWindows/TopPropertyBar.h"
#include "GeneralWidget/ZoomInAndOutWidget.h"
#include "TopCommonWindows/HelpWidget.h"

#include <QAction>
#include <QComboBox>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSlider>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The outline and filled looks do more than decorate: onPauseText swaps them on the pause button,
// so a change here also changes how the pause and resume states look.
const char *const kOutlineButton =
    "QPushButton{background-color:white;color:black;border:1px solid #158cc5;border-radius:3px;}"
    "QPushButton:hover{background-color:#158cc5;color:white;border:none;}"
    "QPushButton:pressed{background-color:#106c96;color:white;}";
const char *const kFilledButton =
    "QPushButton{background-color:#158cc5;color:white;border:none;border-radius:3px;}"
    "QPushButton:hover{background-color:#02b5ec;}"
    "QPushButton:pressed{background-color:#106c96;}";
} // namespace

// Builds the panel tabs and the job buttons below them. The mark settings and object list widgets
// must exist already, since they are wrapped in tabs and connected here. The result stays outside
// any layout until InitWidgetStyle puts it into the centre splitter, and onUpdateBtn needs the
// grid made here, so this has to run before InitMunuBar.
void StelvinWidget::InitRightCommonPropertyBar()
{
    m_rightCommonBar = new QWidget(this);
    m_rightCommonBar->setObjectName(QStringLiteral("RightCommonPropertyBar"));
    m_rightCommonBar->setMinimumWidth(50);
    auto *barLayout = new QVBoxLayout(m_rightCommonBar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(6);

    auto *scroll = new QScrollArea(m_rightCommonBar);
    // Lets the scroll area stretch the container to its viewport. Without it the container would
    // keep its own size, and the splitter inside would not follow the bar's width.
    scroll->setWidgetResizable(true);
    scroll->setMinimumWidth(50);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *container = new QWidget(scroll);
    auto *containerLayout = new QVBoxLayout(container);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    containerLayout->setSpacing(0);

    m_rightSplitter = new QSplitter(Qt::Vertical, container);
    m_rightSplitter->setObjectName(QStringLiteral("RightSplitter"));
    m_rightSplitter->setHandleWidth(10);
    m_rightSplitter->setStyleSheet(QStringLiteral(
        "QSplitter {    background: transparent;}QSplitter::handle:vertical {    image: url(:/image/drop1.png);"
        "    background-repeat: no-repeat;    background-position: center;}"));

    m_panelTabs = new QTabWidget(m_rightSplitter);
    m_panelTabs->setObjectName(QStringLiteral("PanelTabWidget"));
    m_panelTabs->setTabPosition(QTabWidget::South);
    // Each panel scrolls within its tab: a panel taller than the room (the mark panel in batch
    // marking on a short window) would otherwise push the tab bar out of the scroll area's view.
    m_panelTabs->addTab(new PanelPage(m_markSettingsWidget), tr("标刻设置"));
    m_panelTabs->addTab(new PanelPage(m_objListWidget), tr("对象列表"));
    // The material library is optional. When it is null its tab is left out, so tab positions are
    // not a reliable way to find a panel; showPanel searches by widget instead.
    if (m_materialDepotWidget)
        m_panelTabs->addTab(new PanelPage(m_materialDepotWidget), tr("材料库"));
    m_rightSplitter->addWidget(m_panelTabs);
    containerLayout->addWidget(m_rightSplitter);
    scroll->setWidget(container);
    // Stretch 1 here against 0 for the button block gives all spare height to the panels. The job
    // buttons sit outside the scroll area, so they stay in view however far a panel is scrolled.
    barLayout->addWidget(scroll, 1);

    auto makeButton = [this](const char *name, const QString &text, const char *look) {
        auto *b = new QPushButton(text, m_rightCommonBar);
        b->setObjectName(QLatin1String(name));
        b->setFixedHeight(31);
        b->setStyleSheet(QLatin1String(look));
        // Without focus, a click leaves the keyboard where it was, so a later Space press cannot
        // trigger a job button by accident while the user is editing a value.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    m_previewBtn = makeButton("PreviewBtn", tr("发送预览数据"), kOutlineButton);
    m_sendPreviewBtn = makeButton("SendPreviewBtn", tr("预览(F1)"), kFilledButton);
    m_startWorkBtn = makeButton("StartWorkBtn", tr("生成加工数据"), kOutlineButton);
    m_sendLaserDateBtn = makeButton("SendLaserDateBtn", tr("开始加工(F2)"), kFilledButton);
    m_pauseBtn = makeButton("PauseBtn", tr("暂停"), kOutlineButton);
    m_stopBtn = makeButton("StopBtn", tr("停止"), kOutlineButton);

    auto *buttons = new QWidget(m_rightCommonBar);
    buttons->setObjectName(QStringLiteral("JobButtons"));
    // The grid has four columns. The first row holds one button in each, while pause covers
    // columns 0 and 1 and stop covers columns 2 and 3. onUpdateBtn rearranges just the first row
    // and relies on this column count.
    m_buttonGrid = new QGridLayout(buttons);
    m_buttonGrid->setContentsMargins(6, 0, 6, 6);
    m_buttonGrid->addWidget(m_previewBtn, 0, 0);
    m_buttonGrid->addWidget(m_sendPreviewBtn, 0, 1);
    m_buttonGrid->addWidget(m_startWorkBtn, 0, 2);
    m_buttonGrid->addWidget(m_sendLaserDateBtn, 0, 3);
    m_buttonGrid->addWidget(m_pauseBtn, 1, 0, 1, 2);
    m_buttonGrid->addWidget(m_stopBtn, 1, 2, 1, 2);
    barLayout->addWidget(buttons, 0);

    MarkSettingsWidget *mark = m_markSettingsWidget;
    connect(m_previewBtn, &QPushButton::clicked, mark, &MarkSettingsWidget::genPreviewData);
    connect(m_sendPreviewBtn, &QPushButton::clicked, mark, &MarkSettingsWidget::SendPreviewDate);
    connect(m_startWorkBtn, &QPushButton::clicked, mark, &MarkSettingsWidget::genWorkData);
    connect(m_sendLaserDateBtn, &QPushButton::clicked, mark, &MarkSettingsWidget::SendLaserDate);
    connect(m_pauseBtn, &QPushButton::clicked, mark, &MarkSettingsWidget::pauseWork);
    connect(m_stopBtn, &QPushButton::clicked, mark, &MarkSettingsWidget::stopWork);

    // The keys press the buttons rather than calling the mark panel directly. QPushButton::click
    // does nothing on a disabled button, so disabling a button also switches off its key, and both
    // routes end in the same clicked connection.
    new QShortcut(QKeySequence(Qt::Key_F1), this, m_sendPreviewBtn, &QPushButton::click, Qt::WindowShortcut);
    new QShortcut(QKeySequence(Qt::Key_F2), this, m_sendLaserDateBtn, &QPushButton::click, Qt::WindowShortcut);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, m_stopBtn, &QPushButton::click, Qt::WindowShortcut);

    // The mark panel is the context object, so the connection ends with the panel even though the
    // lambda works on this window.
    connect(mark, &MarkSettingsWidget::sendpauseStr, mark, [this](const QString &text) { onPauseText(text); });
}

// Switches the pause button between its two states. The captions are compared in
// MarkSettingsWidget's translation context, because the same source text could be translated
// differently in this class's context. The pause caption brings the outline look and the resume
// caption the filled one; any other text leaves the button untouched.
void StelvinWidget::onPauseText(const QString &text)
{
    // The mark panel sends its own translations of the two captions.
    if (text == MarkSettingsWidget::tr("暂停")) {
        m_pauseBtn->setStyleSheet(QLatin1String(kOutlineButton));
        m_pauseBtn->setText(text);
    } else if (text == MarkSettingsWidget::tr("恢复")) {
        m_pauseBtn->setStyleSheet(QLatin1String(kFilledButton));
        m_pauseBtn->setText(text);
    }
}

// Brings the tab that holds the given panel to the front. Tabs contain PanelPage wrappers, not the
// panels themselves, so the comparison is with the wrapped widget. A panel without a tab, such as
// a missing material library, leaves the current tab as it is.
void StelvinWidget::showPanel(QWidget *panel)
{
    for (int i = 0; i < m_panelTabs->count(); ++i)
        if (auto *page = qobject_cast<PanelPage *>(m_panelTabs->widget(i)); page && page->widget() == panel)
            m_panelTabs->setCurrentIndex(i);
}

// Creates the contents of the three tool bars. They are made without a parent, and
// QToolBar::addWidget takes them over. The undo stack has to exist by now, and InitMunuBar
// connects menu entries to the shortcut and property bars made here, so it must come later.
void StelvinWidget::InitTopCommonPropertyBar()
{
    m_shortcutToolbar = new ShortcutToolbar;
    m_objectPropertyWidget = new ObjectPropertyWidget;
    m_objectPropertyWidget->followUndoStack(m_undoStack);
    m_topPropertyBar = new TopPropertyBar;
    ui->toolBar->addWidget(m_shortcutToolbar);
    ui->topToolBar->addWidget(m_objectPropertyWidget);
    ui->topToolBar_2->addWidget(m_topPropertyBar);
    for (QToolBar *t : {ui->toolBar, ui->topToolBar, ui->topToolBar_2})
        t->setMovable(false);
}

void StelvinWidget::InitStatusBar()
{
    auto *bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("statusbar"));
    // The main window disposes of a status bar it held before, so the form's pointer is moved to
    // the new bar on the next line; otherwise it would refer to a widget on its way to deletion.
    setStatusBar(bar);
    ui->statusbar = bar;
    m_selectionLabel = new QLabel(tr("没有对象被选取"), bar);
    m_coordinateLabel = new QLabel(tr("坐标"), bar);
    m_gridLabel = new QLabel(tr("网格:关"), bar);
    m_guideLabel = new QLabel(tr("辅助线:关"), bar);
    m_selectionLabel->setObjectName(QStringLiteral("selectionStatus"));
    m_coordinateLabel->setObjectName(QStringLiteral("coordinateStatus"));
    m_gridLabel->setObjectName(QStringLiteral("gridStatus"));
    m_guideLabel->setObjectName(QStringLiteral("guideStatus"));
    // A normal status bar widget sits on the left and is covered by temporary messages, while the
    // permanent ones stay visible on the right. That is why UpdateSelectionStatus also clears the
    // message.
    bar->addWidget(m_selectionLabel);
    bar->addPermanentWidget(m_coordinateLabel);
    bar->addPermanentWidget(m_gridLabel);
    bar->addPermanentWidget(m_guideLabel);
    // Replaces the two "off" placeholder texts with the state held in the globals Grid and
    // CrossLine, so a grid that is already switched on is shown as on from the start.
    UpdateGridStatus(Grid);
    UpdateGuideStatus(CrossLine);
}

void StelvinWidget::InitSideBar()
{
    // Must exist before InitMunuBar connects the drawing entries to it and before InitWidgetStyle
    // places it to the left of the view.
    m_drawToolBar = new DrawToolBar(this);
}

// Prepares the property bar that floats over the view, and the narrow handle for dragging its
// width. Both are children of the view but belong to no layout, so their position and size have to
// be set by hand.
void StelvinWidget::InitPrivateWidget()
{
    m_dragHandle = new QWidget(m_view);
    m_dragHandle->setObjectName(QStringLiteral("m_dragHandle"));
    ServiceManage::Register(m_dragHandle, QStringLiteral("m_dragHandle"));
    m_objPrivatePropertyBar = new ObjPrivatePropertyBar(m_view);
    m_objPrivatePropertyBar->setAutoFillBackground(true);
    // Parks the bar beyond the right edge: with a window 1920 wide, x becomes 2220. It is hidden
    // as well, so code that shows it must also move it into view.
    m_objPrivatePropertyBar->move(width() + 300, -10);
    m_objPrivatePropertyBar->hide();
    // The bar widens itself to its page: its handle follows it (see eventFilter).
    m_objPrivatePropertyBar->installEventFilter(this);
    m_dragHandle->setFixedWidth(5);
    // Copies the bar's height as it is at this moment. Later changes reach the handle only through
    // the event filter installed on the bar above.
    m_dragHandle->setFixedHeight(m_objPrivatePropertyBar->height());
    m_dragHandle->setCursor(Qt::SizeHorCursor);
    m_dragHandle->setAttribute(Qt::WA_StyledBackground);
    m_dragHandle->setStyleSheet(QStringLiteral("background: rgb(240,240,240);"));
    // This window filters the handle's events too, so eventFilter receives events from both
    // widgets and has to tell them apart by the watched object.
    m_dragHandle->installEventFilter(this);
    m_dragHandle->hide();

    ui->toolBar->setStyleSheet(QStringLiteral("QToolBar {   border-Top: 1px solid rgb(255, 255, 255);   "
                                              "border-bottom: 1px solid rgb(255, 255, 255);}"));
    const QString topStyle = QStringLiteral("QToolBar {   border-bottom: 1px solid rgb(240, 240, 240);}");
    ui->topToolBar->setStyleSheet(topStyle);
    ui->topToolBar_2->setStyleSheet(topStyle);
}

// Sets shortcuts and initial states and connects the menu entries to the bars and panels that do
// the work. It runs after the right bar, the top bars and the draw bar have been created, because
// it dereferences or connects to all of them. Menu entries reuse the tool bars' own slots, so
// behaviour is changed there rather than here.
void StelvinWidget::InitMunuBar()
{
    Ui::StelvinWidget &f = *ui;
    f.CopyAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    f.PasteAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    f.NewAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    f.OpenAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    f.SaveAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    f.SaveAsAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    // Delete goes straight to the tool bar's slot without a menu action between, so disabling a
    // menu entry does not switch the key off.
    new QShortcut(QKeySequence(Qt::Key_Delete), this, m_shortcutToolbar, &ShortcutToolbar::deleteObj,
                  Qt::WindowShortcut);
    // A disabled action emits no triggered signal, so grouping, ungrouping, combining and
    // splitting cannot start from the menu until other code enables them.
    for (QAction *a : {f.GroupAction, f.SeparateGAction, f.ComposObjAction, f.SeparateAction})
        a->setEnabled(false);
    f.DisplayRulerAction->setVisible(false);
    f.actionVectormap->setVisible(false);
    // By default Qt guesses a role from an action's text and on macOS may move entries such as
    // settings or about into the application menu. NoRole keeps them where the form put them.
    for (QAction *a : {f.actionSystemSettings, f.actionDeviceInformation, f.actionabout})
        a->setMenuRole(QAction::NoRole);

    ShortcutToolbar *bar = m_shortcutToolbar;
    connect(f.NewAction, &QAction::triggered, bar, &ShortcutToolbar::newPro);
    connect(f.OpenAction, &QAction::triggered, bar, &ShortcutToolbar::openPro);
    connect(f.SaveAction, &QAction::triggered, bar, &ShortcutToolbar::savePro);
    connect(f.SaveAsAction, &QAction::triggered, bar, &ShortcutToolbar::saveAs);
    connect(f.CopyAction, &QAction::triggered, bar, &ShortcutToolbar::copy);
    connect(f.PasteAction, &QAction::triggered, bar, &ShortcutToolbar::paste);
    connect(f.UndoAction, &QAction::triggered, bar, &ShortcutToolbar::undo);
    connect(f.redoAction, &QAction::triggered, bar, &ShortcutToolbar::redo);
    connect(f.GroupAction, &QAction::triggered, bar, &ShortcutToolbar::Group);
    connect(f.SeparateGAction, &QAction::triggered, bar, &ShortcutToolbar::disGroup);
    connect(f.ComposObjAction, &QAction::triggered, bar, &ShortcutToolbar::combine);
    connect(f.SeparateAction, &QAction::triggered, bar, &ShortcutToolbar::disCombine);
    connect(f.Arrayaction, &QAction::triggered, m_topPropertyBar, &TopPropertyBar::setArray);
    connect(f.FillAction, &QAction::triggered, m_topPropertyBar, &TopPropertyBar::setFill);
    DrawToolBar *tools = m_drawToolBar;
    connect(f.actionline, &QAction::triggered, tools, &DrawToolBar::printLine);
    connect(f.actionFoldLine, &QAction::triggered, tools, &DrawToolBar::printfoldLine);
    connect(f.actionCurve, &QAction::triggered, tools, &DrawToolBar::printbezierCurve);
    connect(f.actionRectAngle, &QAction::triggered, tools, &DrawToolBar::printrectangleAct);
    connect(f.actionCircle, &QAction::triggered, tools, &DrawToolBar::printCircle);
    connect(f.actionRoundRectangle, &QAction::triggered, tools, &DrawToolBar::printroundRectang);
    connect(f.actionPolygon, &QAction::triggered, tools, &DrawToolBar::printPentagon);
    connect(f.actionFixText, &QAction::triggered, tools, &DrawToolBar::printText);
    connect(f.actionBitmap, &QAction::triggered, tools, &DrawToolBar::printBitmap);
    connect(f.actionBarcode, &QAction::triggered, tools, &DrawToolBar::printBarCode);
    connect(f.actionTdCode, &QAction::triggered, tools, &DrawToolBar::printTdCode);
    connect(f.EnlargeAction, &QAction::triggered, bar, &ShortcutToolbar::enlarge);
    connect(f.DownsizingAction, &QAction::triggered, bar, &ShortcutToolbar::downsize);
    connect(f.OriginalSizeAction, &QAction::triggered, bar, &ShortcutToolbar::origin);

    // Flips the window's own flag and copies it to the global, the canvas, the settings file and
    // the status label. From off, one click makes m_gridShown and Grid true and the label reads
    // "网格: 开". Code that changes Grid elsewhere has to call onUpdateStatusBar; otherwise the flag
    // is stale and the next click merely sets Grid to the value it already has.
    connect(f.DisplayGridAction, &QAction::triggered, this, [this] {
        m_gridShown = !m_gridShown;
        Grid = m_gridShown;
        m_lib->setGrid(Grid);
        m_settings->Set(QStringLiteral("System"), QStringLiteral("Grid"), Grid);
        m_settings->sync();
        UpdateGridStatus(Grid);
    });
    // The guide line follows the same pattern as the grid, with m_guideShown and CrossLine as the
    // pair that must stay equal.
    connect(f.DisplayAuxiliaryLine, &QAction::triggered, this, [this] {
        m_guideShown = !m_guideShown;
        CrossLine = m_guideShown;
        m_lib->setCrosshair(CrossLine);
        m_settings->Set(QStringLiteral("System"), QStringLiteral("CrossLine"), CrossLine);
        m_settings->sync();
        UpdateGuideStatus(CrossLine);
    });
    connect(f.actionSystemSettings, &QAction::triggered, this, [this] {
        // The model is read on each opening, not once at startup, so a device that reports its
        // model later is still taken into account. A name with neither marker leaves the widget in
        // its previous mode, and one with both would end with HideMode(true), as that test comes
        // last.
        const QString model = CommonApi::GlobalDevInfo.devModel;
        if (model.contains(QStringLiteral("KQ-L")))
            m_systemSettingWidget->HideMode(false);
        if (model.contains(QStringLiteral("KQ-D")))
            m_systemSettingWidget->HideMode(true);
        // One widget is reused for every opening. If it is already open behind another window,
        // show alone would change nothing, so it is also raised and activated.
        m_systemSettingWidget->show();
        m_systemSettingWidget->raise();
        m_systemSettingWidget->activateWindow();
    });
    connect(f.updateFirmware, &QAction::triggered, m_connectDevicesWidget, &ConnectDevicesWidget::onUpdateFirmWare);
    connect(f.actionabout, &QAction::triggered, this, [this] {
        auto *about = new HelpWidget(this);
        about->setAttribute(Qt::WA_DeleteOnClose);
        about->show();
    });

    // Puts the job buttons into the arrangement for the current autoSend value; until this call
    // all four buttons of the first row are present.
    onUpdateBtn(autoSend);
}

void StelvinWidget::InitActions()
{
    m_exitAction = new QAction(tr("退出"), this);
    m_exitAction->setObjectName(QStringLiteral("exitAction"));
    m_exitAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    // Leaving goes through close(), so the window's close handling runs and can still refuse, as
    // it does for the title bar button.
    connect(m_exitAction, &QAction::triggered, this, &QWidget::close);
    // Creates six empty, hidden slots for recent projects. They share one handler, which therefore
    // has to find out from the sender which entry was picked. InitMenus adds them to the menu, so
    // this function runs first.
    for (int i = 0; i < 6; ++i) {
        auto *a = new QAction(this);
        a->setVisible(false);
        connect(a, &QAction::triggered, this, &StelvinWidget::onRecentProjectTriggered);
        m_recentFileActions.append(a);
    }
}

// Appends to the file menu, after the entries already in it: a separator, the six recent slots,
// another separator and the exit entry. The recent list is refreshed last, once the separator and
// the slots are in place.
void StelvinWidget::InitMenus()
{
    m_recentFileSeparator = ui->file_menu->addSeparator();
    ui->file_menu->addActions(m_recentFileActions);
    ui->file_menu->addSeparator();
    ui->file_menu->addAction(m_exitAction);
    updateRecentFileActions();
}

void StelvinWidget::InitZoomWidget()
{
    m_zoomWidget = new ZoomInAndOutWidget(m_view, this);
    // Setting window flags hides a widget that was visible, and nothing here shows it again, so
    // showing the zoom box is left to other code.
    m_zoomWidget->setWindowFlags(m_zoomWidget->windowFlags() | Qt::WindowStaysOnTopHint);
    m_zoomWidget->setFixedSize(200, 32);
    m_zoomWidget->setAutoFillBackground(true);
    UpdateZoomWidgetPosition();
}

// Assembles the finished parts into the central widget: the menu bar and tool bars on top, and
// below them the draw bar, the view and the right panels. Every part must have been created
// before, so this comes after the other functions that build bars.
void StelvinWidget::InitWidgetStyle()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("CentralWidget"));
    auto *rows = new QVBoxLayout(central);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    auto *top = new QWidget(central);
    top->setObjectName(QStringLiteral("TopArea"));
    auto *topRows = new QVBoxLayout(top);
    topRows->setContentsMargins(0, 0, 0, 0);
    topRows->setSpacing(0);
    // The tool bars live in the top area's rows instead of the main window's tool-bar areas.
    for (QToolBar *t : {ui->toolBar, ui->topToolBar, ui->topToolBar_2})
        removeToolBar(t);
    topRows->addWidget(ui->menubar);
    topRows->addWidget(ui->toolBar);
    // This row has no parent yet. Its widgets get theirs when addLayout joins it to the top area,
    // so that call must not be dropped.
    auto *barsRow = new QHBoxLayout;
    barsRow->setContentsMargins(0, 0, 0, 0);
    barsRow->setSpacing(0);
    barsRow->addWidget(ui->topToolBar);
    barsRow->addWidget(ui->topToolBar_2);
    barsRow->addWidget(m_connectDevicesWidget, 1);
    topRows->addLayout(barsRow);
    // removeToolBar also hides the bars, and adding them to a layout does not reverse an explicit
    // hide. Without this loop they would stay invisible.
    for (QToolBar *t : {ui->toolBar, ui->topToolBar, ui->topToolBar_2})
        t->show();

    auto *work = new QWidget(central);
    work->setObjectName(QStringLiteral("WorkArea"));
    auto *workRow = new QHBoxLayout(work);
    workRow->setContentsMargins(0, 0, 0, 0);
    workRow->setSpacing(0);
    workRow->addWidget(m_drawToolBar);
    m_centerSplitter = new QSplitter(Qt::Horizontal, work);
    m_centerSplitter->setObjectName(QStringLiteral("CenterSplitter"));
    m_centerSplitter->addWidget(m_view);
    m_centerSplitter->addWidget(m_rightCommonBar);
    // Stops the user from dragging either side down to nothing; the right bar stops at its minimum
    // width of 50.
    m_centerSplitter->setChildrenCollapsible(false);
    m_centerSplitter->setHandleWidth(1);
    m_centerSplitter->setStyleSheet(QStringLiteral(
        "QSplitter::handle { background-color: transparent;}QSplitter::handle:horizontal {image: url(:/image/drop.png);}"));
    // When the window is resized, the view takes the change and the panels keep their width.
    m_centerSplitter->setStretchFactor(0, 1);
    m_centerSplitter->setStretchFactor(1, 0);
    // A first layout without saved state: about a fifth of the width for the panels.
    m_centerSplitter->setSizes({1520, 400});
    workRow->addWidget(m_centerSplitter, 1);

    rows->addWidget(top, 0);
    rows->addWidget(work, 1);
    setCentralWidget(central);
    ui->centralwidget = central;

    setWindowTitle(QStringLiteral("PellixMark"));
    // Has to follow the sizes set above, so that a stored layout replaces them and they remain
    // only as the fallback.
    loadSplitterState();
    setWindowIcon(QIcon(QStringLiteral(":/CampanyLogo.ico")));
    ui->menubar->setProperty("theme", QStringLiteral("white"));
}

// Returns quietly while the zoom box or the view does not exist yet, so it can be called at any
// stage of construction.
void StelvinWidget::UpdateZoomWidgetPosition()
{
    if (!m_zoomWidget || !m_view)
        return;
    m_zoomWidget->move(zoomWidgetPosition(size(), m_zoomWidget->size()));
    m_zoomWidget->raise();
    m_zoomWidget->activateWindow();
}

// Places the box 130 from the left and 80 above the bottom edge, and never at a negative position.
// A 1920 by 1080 window with a 200 by 32 box gives (130, 968). At a width of 300 the left offset
// shrinks to 100 so the box still fits, and at 150 it stops at 0.
QPoint StelvinWidget::zoomWidgetPosition(const QSize &window, const QSize &zoom)
{
    return QPoint(std::max(0, std::min(window.width() - zoom.width(), 130)),
                  std::max(0, window.height() - zoom.height() - 80));
}

void StelvinWidget::UpdateSelectionStatus(bool selected)
{
    m_selectionLabel->setText(selected ? tr("对象被选取") : tr("没有对象被选取"));
    statusBar()->clearMessage();
}

void StelvinWidget::UpdateCoordinate(const QPointF &point)
{
    // Chained arg calls fill the lowest remaining placeholder, so x has to come first. Both values
    // are shown with two decimals.
    m_coordinateLabel->setText(tr("坐标: (%1, %2)").arg(DecimalInput::display(point.x(), 2)).arg(DecimalInput::display(point.y(), 2)));
}

// Changes the label alone. Grid and m_gridShown are left to the caller, which must have set them
// already.
void StelvinWidget::UpdateGridStatus(bool on)
{
    m_gridLabel->setText(on ? tr("网格: 开") : tr("网格: 关"));
}

void StelvinWidget::UpdateGuideStatus(bool on)
{
    m_guideLabel->setText(on ? tr("辅助线: 开") : tr("辅助线: 关"));
}
