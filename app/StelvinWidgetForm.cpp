/*
 * Builds the main window's actions, menus, toolbars and status bar in code and gives them their
 * visible texts. setupUi creates the actions from a table of object names, binds most of them to
 * members through a name lookup, then hangs them into the menus. It ends by calling retranslateUi,
 * which fills in titles and labels, and by connecting slots by object name. Because both final
 * steps rely on the objects and names made earlier, the order inside setupUi matters.
 * retranslateUi creates nothing, so it can run again after a language change, but not before
 * setupUi.
 */
#include "StelvinWidgetForm.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

// Must run before other code uses the member pointers, as they are assigned here. The widgets and
// actions get the window, or a child of it, as parent, so Qt deletes them along with the window.
void Ui::StelvinWidget::setupUi(QMainWindow *window)
{
    // A name set beforehand by the caller is kept, so style rules or lookups that use it go on
    // working.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("StelvinWidget"));
    window->resize(1920, 1020);
    window->setStyleSheet(QString());

    // Each entry becomes the object name of one action and its key in m_byName. A name bound by
    // the macro below has to appear here with exactly the same spelling, including case. Entries
    // without a member of their own can still be found through the map or the object name.
    static const char *const names[] = {
        "paddingAction", "SystemParAction", "OOrCObjListAction", "sortAction", "WinResizeAction",
        "translationAction", "shrinkAction", "NewAction", "OpenAction", "SaveAction", "SaveAsAction",
        "CopyAction", "PasteAction", "UndoAction", "redoAction", "SeparateAction", "GroupAction",
        "SeparateGAction", "ExitAction", "EnlargeAction", "DownsizingAction", "OriginalSizeAction",
        "DisplayRulerAction", "DisplayGridAction", "actionline", "actionFoldLine", "actionCurve",
        "actionRectAngle", "actionCircle", "actionRoundRectangle", "actionPolygon", "actionFixText",
        "actionBitmap", "actionVectormap", "actionBarcode", "actionTdCode", "ComposObjAction", "Arrayaction",
        "AlignmentAction", "actionNetworkCommunication", "actionSerialCommunication",
        "actionSprayCodeParameter", "actionSystemSettings", "actionFactoryDataReset", "actionPowerMapping",
        "actionCO2Preionization", "actionYAGPWMReversed", "actionPinConfiguration", "actionChinese",
        "actionEnglise", "actionPortugal", "actionSpain", "actionFrench", "actionJapanese", "actionGerman",
        "FillAction", "actionsda", "DisplayAuxiliaryLine", "PrjAction", "updateFirmware", "actionabout",
        "actionAdvancedSettings", "actionDeviceInformation", "actioncorrection", "actionLaser", "actionport",
        "action_materialTest", "actionCut", "action_MaterialDepot1", "actionaction_MaterialDepot",
        "MaterialTestingAction", "actionItalian", "actionExport_logs", "actionCorrectingDeviations"};
    // The actions list keeps the order of the table, while the map serves the lookups that follow.
    // Were a name listed twice, the map would hold just the later action.
    for (const char *name : names) {
        auto *a = new QAction(window);
        a->setObjectName(QLatin1String(name));
        actions.append(a);
        m_byName.insert(a->objectName(), a);
    }
// The macro uses one token both as member and as lookup key, so the two cannot drift apart:
// VARNEX_ACTION(NewAction) becomes NewAction = m_byName.value("NewAction"). A name absent from the
// table compiles as long as the member exists, but yields a null pointer that fails at its first
// use, for instance at setText in retranslateUi.
#define VARNEX_ACTION(n) n = m_byName.value(QStringLiteral(#n))
    // These bindings have to follow the loop that fills the map and come before the menus, which
    // take the member pointers.
    VARNEX_ACTION(NewAction); VARNEX_ACTION(OpenAction); VARNEX_ACTION(SaveAction); VARNEX_ACTION(SaveAsAction);
    VARNEX_ACTION(CopyAction); VARNEX_ACTION(PasteAction); VARNEX_ACTION(UndoAction); VARNEX_ACTION(redoAction);
    VARNEX_ACTION(SeparateAction); VARNEX_ACTION(GroupAction); VARNEX_ACTION(SeparateGAction);
    VARNEX_ACTION(ComposObjAction); VARNEX_ACTION(Arrayaction); VARNEX_ACTION(FillAction);
    VARNEX_ACTION(AlignmentAction); VARNEX_ACTION(EnlargeAction); VARNEX_ACTION(DownsizingAction);
    VARNEX_ACTION(OriginalSizeAction); VARNEX_ACTION(DisplayRulerAction); VARNEX_ACTION(DisplayGridAction);
    VARNEX_ACTION(DisplayAuxiliaryLine); VARNEX_ACTION(actionline); VARNEX_ACTION(actionFoldLine);
    VARNEX_ACTION(actionCurve); VARNEX_ACTION(actionRectAngle); VARNEX_ACTION(actionCircle);
    VARNEX_ACTION(actionRoundRectangle); VARNEX_ACTION(actionPolygon); VARNEX_ACTION(actionFixText);
    VARNEX_ACTION(actionBitmap); VARNEX_ACTION(actionVectormap); VARNEX_ACTION(actionBarcode);
    VARNEX_ACTION(actionTdCode); VARNEX_ACTION(actionNetworkCommunication);
    VARNEX_ACTION(actionSerialCommunication); VARNEX_ACTION(actionSprayCodeParameter);
    VARNEX_ACTION(actionSystemSettings); VARNEX_ACTION(actionFactoryDataReset); VARNEX_ACTION(actionPowerMapping);
    VARNEX_ACTION(actionCO2Preionization); VARNEX_ACTION(actionYAGPWMReversed);
    VARNEX_ACTION(actionPinConfiguration); VARNEX_ACTION(actionChinese); VARNEX_ACTION(actionEnglise);
    VARNEX_ACTION(actionPortugal); VARNEX_ACTION(actionSpain); VARNEX_ACTION(actionFrench);
    VARNEX_ACTION(actionJapanese); VARNEX_ACTION(actionGerman); VARNEX_ACTION(actionItalian);
    VARNEX_ACTION(updateFirmware); VARNEX_ACTION(actionabout); VARNEX_ACTION(actionAdvancedSettings);
    VARNEX_ACTION(actionDeviceInformation); VARNEX_ACTION(actioncorrection); VARNEX_ACTION(actionLaser);
    VARNEX_ACTION(actionport); VARNEX_ACTION(MaterialTestingAction); VARNEX_ACTION(actionExport_logs);
    VARNEX_ACTION(actionCorrectingDeviations);
#undef VARNEX_ACTION
    // Both actions are still put into their menus further down, but a hidden action takes no space
    // there. Making one visible again is enough to bring its entry back.
    AlignmentAction->setVisible(false);
    actionFactoryDataReset->setVisible(false);

    // The style has no selector, so the border also applies to child widgets placed inside, unless
    // they override it.
    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    centralwidget->setStyleSheet(QStringLiteral("border:1px solid grey;"));
    // The main window takes ownership of the central widget and would delete a previous one.
    window->setCentralWidget(centralwidget);

    // The menu bar lives in the window's top area (placed by the layout code), not in the
    // main window's own menu-bar slot.
    menubar = new QMenuBar(window);
    menubar->setObjectName(QStringLiteral("menubar"));
    // Just a starting position and size; a layout that takes in the bar replaces them.
    menubar->setGeometry(0, 0, 1920, 21);
    // At least 21 pixels; the application font is taller than that, and a bar fixed at 21 would hide
    // every menu of the in-window bar.
    menubar->setMinimumHeight(21);
    // Keeps the bar inside the window on platforms that would otherwise move it to a global menu
    // bar, such as macOS.
    menubar->setNativeMenuBar(false);
    // Creates a menu with a parent and an object name but no title; retranslateUi supplies the
    // title, so a new menu needs a line there too.
    auto makeMenu = [&](const char *name, QWidget *parent) {
        auto *m = new QMenu(parent);
        m->setObjectName(QLatin1String(name));
        return m;
    };
    file_menu = makeMenu("file_menu", menubar);
    menuview = makeMenu("menuview", menubar);
    menuEdit = makeMenu("menuEdit", menubar);
    // Parented to the Edit menu because it is a submenu. It is left out of the loop that fills the
    // bar and is attached through its menuAction instead.
    menuaddObj = makeMenu("menuaddObj", menuEdit);
    menuSettings = makeMenu("menuSettings", menubar);
    menu = makeMenu("menu", menubar);
    menu_4 = makeMenu("menu_4", menubar);
    Helpmenu = makeMenu("Helpmenu", menubar);
    // The order of this list is the order of the menus in the bar, from left to right.
    for (QMenu *m : {file_menu, menuview, menuEdit, menuSettings, menu, menu_4, Helpmenu})
        menubar->addAction(m->menuAction());

    // Adding an action to a menu does not transfer ownership, and the entries appear in the order
    // given. The same action may therefore also be put on a toolbar, and its text, visibility and
    // enabled state stay in step in both places.
    file_menu->addActions({NewAction, OpenAction, SaveAction, SaveAsAction});
    menuview->addActions({EnlargeAction, DownsizingAction, OriginalSizeAction, DisplayRulerAction,
                          DisplayGridAction, DisplayAuxiliaryLine});
    // The submenu for adding objects comes first, followed by the clipboard, structure and layout
    // groups, which are divided by separators.
    menuEdit->addAction(menuaddObj->menuAction());
    menuEdit->addActions({CopyAction, PasteAction});
    menuEdit->addSeparator();
    menuEdit->addActions({UndoAction, redoAction, GroupAction, SeparateGAction, ComposObjAction, SeparateAction});
    menuEdit->addSeparator();
    menuEdit->addActions({Arrayaction, FillAction, AlignmentAction});
    menuaddObj->addActions({actionline, actionFoldLine, actionCurve, actionRectAngle, actionCircle,
                            actionRoundRectangle, actionPolygon, actionFixText, actionBitmap, actionVectormap,
                            actionBarcode, actionTdCode});
    menuSettings->addActions({actioncorrection, actionLaser, actionport});
    menuSettings->addSeparator();
    menuSettings->addActions({actionNetworkCommunication, actionSerialCommunication});
    menuSettings->addSeparator();
    menuSettings->addActions({actionSprayCodeParameter, actionSystemSettings, updateFirmware});
    menuSettings->addSeparator();
    // The last entry of this group is the factory reset action hidden above, so users see two
    // entries here.
    menuSettings->addActions({actionAdvancedSettings, actionDeviceInformation, actionFactoryDataReset});
    menu->addActions({MaterialTestingAction, actionExport_logs, actionCorrectingDeviations});
    // One action per interface language; adding a language needs an entry in the name table, a
    // binding, a place in this list and a text in retranslateUi.
    menu_4->addActions({actionChinese, actionEnglise, actionPortugal, actionSpain, actionFrench, actionJapanese,
                        actionGerman, actionItalian});
    Helpmenu->addAction(actionabout);

    toolBar = new QToolBar(window);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The bar stretches with the window's width while its height stays at the size hint.
    toolBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    window->addToolBar(Qt::TopToolBarArea, toolBar);
    statusbar = new QStatusBar(window);
    statusbar->setObjectName(QStringLiteral("statusbar"));
    window->setStatusBar(statusbar);
    // The break ends the first toolbar row. It has to stand between the calls that add the bars:
    // topToolBar_2 and topToolBar, added afterwards, share the second row in that order, whereas
    // without it all three would be placed in one row.
    window->addToolBarBreak(Qt::TopToolBarArea);
    topToolBar_2 = new QToolBar(window);
    topToolBar_2->setObjectName(QStringLiteral("topToolBar_2"));
    topToolBar_2->setMovable(false);
    window->addToolBar(Qt::TopToolBarArea, topToolBar_2);
    topToolBar = new QToolBar(window);
    topToolBar->setObjectName(QStringLiteral("topToolBar"));
    topToolBar->setMovable(false);
    window->addToolBar(Qt::TopToolBarArea, topToolBar);

    // Comes after the creation of all menus and the binding of the actions, since it uses those
    // pointers without checking them for null.
    retranslateUi(window);
    // Connects slots of the window named on_<objectName>_<signal> to its children with that object
    // name. It must therefore run after the children exist and are named. Renaming an entry in the
    // table without renaming such a slot leaves the slot unconnected, and the compiler does not
    // notice.
    QMetaObject::connectSlotsByName(window);
}

// Sets nothing but texts, a tooltip and shortcuts, so repeating it is harmless. Each text is
// looked up by the context "StelvinWidget" plus the source string; with no matching translation
// the Chinese source text itself is shown. Changing a source string thus also cuts it off from its
// existing translations.
void Ui::StelvinWidget::retranslateUi(QMainWindow *window)
{
    window->setWindowTitle(QCoreApplication::translate("StelvinWidget", "StelvinWidget"));
    file_menu->setTitle(QCoreApplication::translate("StelvinWidget", "文件"));
    menuview->setTitle(QCoreApplication::translate("StelvinWidget", "视图"));
    menuEdit->setTitle(QCoreApplication::translate("StelvinWidget", "编辑"));
    menuaddObj->setTitle(QCoreApplication::translate("StelvinWidget", "添加对象"));
    menuSettings->setTitle(QCoreApplication::translate("StelvinWidget", "设置"));
    menu->setTitle(QCoreApplication::translate("StelvinWidget", "工具"));
    menu_4->setTitle(QCoreApplication::translate("StelvinWidget", "语言"));
    Helpmenu->setTitle(QCoreApplication::translate("StelvinWidget", "帮助"));

    NewAction->setText(QCoreApplication::translate("StelvinWidget", "新建"));
    OpenAction->setText(QCoreApplication::translate("StelvinWidget", "打开"));
    SaveAction->setText(QCoreApplication::translate("StelvinWidget", "保存"));
    SaveAsAction->setText(QCoreApplication::translate("StelvinWidget", "另存为"));
    CopyAction->setText(QCoreApplication::translate("StelvinWidget", "复制"));
    PasteAction->setText(QCoreApplication::translate("StelvinWidget", "粘贴"));
    UndoAction->setText(QCoreApplication::translate("StelvinWidget", "撤销"));
    redoAction->setText(QCoreApplication::translate("StelvinWidget", "恢复"));
    GroupAction->setText(QCoreApplication::translate("StelvinWidget", "群组"));
    SeparateGAction->setText(QCoreApplication::translate("StelvinWidget", "分离群组"));
    ComposObjAction->setText(QCoreApplication::translate("StelvinWidget", "组合对象"));
    SeparateAction->setText(QCoreApplication::translate("StelvinWidget", "分离对象"));
    Arrayaction->setText(QCoreApplication::translate("StelvinWidget", "矩阵"));
    FillAction->setText(QCoreApplication::translate("StelvinWidget", "填充"));
    AlignmentAction->setText(QCoreApplication::translate("StelvinWidget", "对齐方式"));
    actionline->setText(QCoreApplication::translate("StelvinWidget", "线"));
    actionFoldLine->setText(QCoreApplication::translate("StelvinWidget", "折线"));
    actionCurve->setText(QCoreApplication::translate("StelvinWidget", "曲线"));
    actionRectAngle->setText(QCoreApplication::translate("StelvinWidget", "矩形"));
    actionCircle->setText(QCoreApplication::translate("StelvinWidget", "圆"));
    actionRoundRectangle->setText(QCoreApplication::translate("StelvinWidget", "圆角矩形"));
    actionPolygon->setText(QCoreApplication::translate("StelvinWidget", "多边形"));
    actionFixText->setText(QCoreApplication::translate("StelvinWidget", "固定文本"));
    actionBitmap->setText(QCoreApplication::translate("StelvinWidget", "位图"));
    actionVectormap->setText(QCoreApplication::translate("StelvinWidget", "矢量图"));
    actionBarcode->setText(QCoreApplication::translate("StelvinWidget", "条形码"));
    // Qt derives a tooltip from the action's text as long as none is set. This one is set
    // explicitly, so it no longer follows the text and has to be translated here as well.
    actionBarcode->setToolTip(QCoreApplication::translate("StelvinWidget", "条形码"));
    actionTdCode->setText(QCoreApplication::translate("StelvinWidget", "二维码"));
    EnlargeAction->setText(QCoreApplication::translate("StelvinWidget", "放大"));
    DownsizingAction->setText(QCoreApplication::translate("StelvinWidget", "缩小"));
    OriginalSizeAction->setText(QCoreApplication::translate("StelvinWidget", "原始大小"));
    DisplayRulerAction->setText(QCoreApplication::translate("StelvinWidget", "显示标尺"));
    DisplayGridAction->setText(QCoreApplication::translate("StelvinWidget", "显示网格"));
    DisplayAuxiliaryLine->setText(QCoreApplication::translate("StelvinWidget", "显示辅助线"));
    actioncorrection->setText(QCoreApplication::translate("StelvinWidget", "矫正"));
    actionLaser->setText(QCoreApplication::translate("StelvinWidget", "激光器"));
    actionport->setText(QCoreApplication::translate("StelvinWidget", "端口"));
    actionNetworkCommunication->setText(QCoreApplication::translate("StelvinWidget", "网络通讯"));
    actionSerialCommunication->setText(QCoreApplication::translate("StelvinWidget", "串口通信"));
    actionSprayCodeParameter->setText(QCoreApplication::translate("StelvinWidget", "喷码参数"));
    actionSystemSettings->setText(QCoreApplication::translate("StelvinWidget", "系统设置"));
    updateFirmware->setText(QCoreApplication::translate("StelvinWidget", "升级固件"));
    actionAdvancedSettings->setText(QCoreApplication::translate("StelvinWidget", "高级"));
    actionDeviceInformation->setText(QCoreApplication::translate("StelvinWidget", "设备配置"));
    actionFactoryDataReset->setText(QCoreApplication::translate("StelvinWidget", "恢复出厂设置"));
    MaterialTestingAction->setText(QCoreApplication::translate("StelvinWidget", "材料测试"));
    actionExport_logs->setText(QCoreApplication::translate("StelvinWidget", "导出日志"));
    actionCorrectingDeviations->setText(QCoreApplication::translate("StelvinWidget", "矫正偏移"));
    // The language names go through translation like other labels, so they appear in the current
    // interface language and not each in its own.
    actionChinese->setText(QCoreApplication::translate("StelvinWidget", "中文"));
    actionEnglise->setText(QCoreApplication::translate("StelvinWidget", "英文"));
    actionPortugal->setText(QCoreApplication::translate("StelvinWidget", "葡萄牙"));
    actionSpain->setText(QCoreApplication::translate("StelvinWidget", "西班牙"));
    actionFrench->setText(QCoreApplication::translate("StelvinWidget", "法语"));
    actionJapanese->setText(QCoreApplication::translate("StelvinWidget", "日语"));
    actionGerman->setText(QCoreApplication::translate("StelvinWidget", "德语"));
    actionItalian->setText(QCoreApplication::translate("StelvinWidget", "意大利语"));
    actionabout->setText(QCoreApplication::translate("StelvinWidget", "关于"));
    // The shortcuts are not passed through translate and so stay the same in each language. Qt
    // maps Ctrl in such a sequence to the Command key on macOS.
    CopyAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    PasteAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
}
