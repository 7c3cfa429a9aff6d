/*
 * Creates the main window's actions, menus and status bar and wires the window's slots to them.
 * setupUi makes the actions first, then the menus, then places the actions in the menus; texts and
 * shortcuts follow from retranslateUi, and connect-by-name closes the sequence. The objects are
 * children of the window or of one of its menus, so Qt frees them and this class just keeps
 * pointers. The object names given here are the link to the slots, so they are part of the
 * contract with the window class.
 */
#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QWidget>

// The window's form: actions, menus and status bar, named for connect-by-name.
class Ui_Domain
{
public:
    // Valid only after setupUi has run; until then these pointers are uninitialised.
    QAction *actionOpenFile, *actionViewPortMatched, *actionViewPortFilled, *actionSaveAs, *actionContoursExtraction,
        *actionRadialGrayScaleConvertion, *actionGlobalGrayScaleConvertion, *actionGrayScaleConvertionCancel,
        *actionPureColorSetting, *actionCancelPureColor, *actionPreview, *actionModelScaling, *actionShowOBBFrame,
        *actionReliefGeneration;
    QWidget *centralwidget;
    QMenuBar *menubar;
    QMenu *menu, *menu_2, *grayScaleSettingMenu, *colorSettingMenu, *menu_3, *menu_4;
    QStatusBar *statusbar;

    void setupUi(QMainWindow *Domain)
    {
        // A name chosen by the caller is kept, since style sheets or lookups may already rely on
        // it.
        if (Domain->objectName().isEmpty())
            Domain->setObjectName("Domain");
        Domain->resize(800, 600);
        // The object name is set here for all actions because connectSlotsByName matches on it,
        // not on the C++ member name. Parenting to the window puts the action within reach of that
        // search.
        auto action = [&](const char *name, const char *icon) {
            auto *a = new QAction(Domain);
            a->setObjectName(name);
            // A null icon name skips the theme lookup and leaves a text-only action. For a given
            // name, fromTheme yields an empty icon when the desktop theme lacks it, so the text
            // has to be enough on its own.
            if (icon)
                a->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
            return a;
        };
        actionOpenFile = action("actionOpenFile", "document-open");
        actionViewPortMatched = action("actionViewPortMatched", "zoom-fit-best");
        actionViewPortFilled = action("actionViewPortFilled", "view-fullscreen");
        actionSaveAs = action("actionSaveAs", "document-save-as");
        actionContoursExtraction = action("actionContoursExtraction", nullptr);
        actionRadialGrayScaleConvertion = action("actionRadialGrayScaleConvertion", nullptr);
        actionGlobalGrayScaleConvertion = action("actionGlobalGrayScaleConvertion", nullptr);
        actionGrayScaleConvertionCancel = action("actionGrayScaleConvertionCancel", nullptr);
        actionPureColorSetting = action("actionPureColorSetting", nullptr);
        actionCancelPureColor = action("actionCancelPureColor", nullptr);
        actionPreview = action("actionPreview", "edit-find");
        actionModelScaling = action("actionModelScaling", "zoom-in");
        actionShowOBBFrame = action("actionShowOBBFrame", nullptr);
        actionReliefGeneration = action("actionReliefGeneration", nullptr);
        centralwidget = new QWidget(Domain);
        centralwidget->setObjectName("centralwidget");
        // The window takes ownership of the widget; replacing it later with another
        // setCentralWidget call deletes this one.
        Domain->setCentralWidget(centralwidget);
        menubar = new QMenuBar(Domain);
        menubar->setObjectName("menubar");
        menubar->setGeometry(QRect(0, 0, 800, 24));
        // The parent decides ownership, not position: a menu becomes visible only once its
        // menuAction is added somewhere below.
        auto menuOf = [&](QWidget *parent, const char *name) {
            auto *m = new QMenu(parent);
            m->setObjectName(name);
            return m;
        };
        menu = menuOf(menubar, "menu");
        menu_2 = menuOf(menubar, "menu_2");
        // The two submenus take menu_2 as parent, so menu_2 has to be created before them.
        grayScaleSettingMenu = menuOf(menu_2, "grayScaleSettingMenu");
        colorSettingMenu = menuOf(menu_2, "colorSettingMenu");
        menu_3 = menuOf(menubar, "menu_3");
        menu_4 = menuOf(menubar, "menu_4");
        Domain->setMenuBar(menubar);
        statusbar = new QStatusBar(Domain);
        statusbar->setObjectName("statusbar");
        Domain->setStatusBar(statusbar);

        // The order of these calls is the order on the bar, and it does not follow the numbering
        // of the names: menu, menu_3, menu_2, menu_4, shown as 文件, 操作, 设置, 显示.
        menubar->addAction(menu->menuAction());
        menubar->addAction(menu_3->menuAction());
        menubar->addAction(menu_2->menuAction());
        menubar->addAction(menu_4->menuAction());
        // Placing an action in a menu does more than show it: Qt ignores the shortcut of an action
        // that is attached to no widget, so an action taken out of its menu also loses its key.
        menu->addAction(actionOpenFile);
        menu->addAction(actionSaveAs);
        menu_3->addAction(actionContoursExtraction);
        menu_3->addAction(actionPreview);
        menu_3->addAction(actionModelScaling);
        // Submenus are inserted through their menuAction like ordinary entries, which puts both
        // above the viewport actions.
        menu_2->addAction(colorSettingMenu->menuAction());
        menu_2->addAction(grayScaleSettingMenu->menuAction());
        menu_2->addAction(actionViewPortMatched);
        menu_2->addAction(actionViewPortFilled);
        menu_2->addAction(actionReliefGeneration);
        grayScaleSettingMenu->addAction(actionRadialGrayScaleConvertion);
        grayScaleSettingMenu->addAction(actionGlobalGrayScaleConvertion);
        grayScaleSettingMenu->addAction(actionGrayScaleConvertionCancel);
        colorSettingMenu->addAction(actionPureColorSetting);
        colorSettingMenu->addAction(actionCancelPureColor);
        menu_4->addAction(actionShowOBBFrame);
        // Writes to the actions and menus made above, so it cannot move further up.
        retranslateUi(Domain);
        // Has to come last: it searches the children that exist now and connects slots named after
        // them. A slot on_actionOpenFile_triggered, for example, is joined to the triggered signal
        // of the object named "actionOpenFile". Objects created or renamed later are not picked
        // up, and calling it twice would connect the slots twice.
        QMetaObject::connectSlotsByName(Domain);
    }

    // Can be called again after a language change, as it sets properties and creates nothing. The
    // context "Domain" is part of the lookup key for each text.
    void retranslateUi(QMainWindow *Domain)
    {
        Domain->setWindowTitle(QCoreApplication::translate("Domain", "Domain"));
        actionOpenFile->setText(QCoreApplication::translate("Domain", "打开"));
        actionOpenFile->setToolTip(QCoreApplication::translate("Domain", "打开文件"));
        // Key sequences stay outside translate, so they are the same in all languages. They are
        // set here rather than in setupUi, so a key changed at run time is put back by the next
        // call.
        actionOpenFile->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
        actionViewPortMatched->setText(QCoreApplication::translate("Domain", "视窗匹配"));
        actionViewPortMatched->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+M")));
        actionViewPortFilled->setText(QCoreApplication::translate("Domain", "视窗填充"));
        actionViewPortFilled->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+F")));
        actionSaveAs->setText(QCoreApplication::translate("Domain", " 保存为"));
        actionSaveAs->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+S")));
        actionContoursExtraction->setText(QCoreApplication::translate("Domain", "雕刻对象生成"));
        actionContoursExtraction->setShortcut(QKeySequence(QStringLiteral("Shift+C")));
        actionRadialGrayScaleConvertion->setText(QCoreApplication::translate("Domain", "径向灰度转换"));
        actionGlobalGrayScaleConvertion->setText(QCoreApplication::translate("Domain", "全局灰度转换"));
        actionGrayScaleConvertionCancel->setText(QCoreApplication::translate("Domain", "灰度转换取消"));
        actionPureColorSetting->setText(QCoreApplication::translate("Domain", "纯色设置"));
        actionCancelPureColor->setText(QCoreApplication::translate("Domain", "取消纯色"));
        actionPreview->setText(QCoreApplication::translate("Domain", "定向预览"));
        actionPreview->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+D")));
        actionModelScaling->setText(QCoreApplication::translate("Domain", "模型缩放"));
        actionShowOBBFrame->setText(QCoreApplication::translate("Domain", "隐藏水晶框"));
        // Overrides the short text that Qt would otherwise derive from the action's text. Menus
        // show the text, tool buttons the icon text, so the two places read differently for this
        // action.
        actionShowOBBFrame->setIconText(QCoreApplication::translate("Domain", "水晶框可视化"));
        actionReliefGeneration->setText(QCoreApplication::translate("Domain", "浮雕数据生成"));
        menu->setTitle(QCoreApplication::translate("Domain", "文件"));
        menu_2->setTitle(QCoreApplication::translate("Domain", "设置"));
        grayScaleSettingMenu->setTitle(QCoreApplication::translate("Domain", "灰度转换"));
        colorSettingMenu->setTitle(QCoreApplication::translate("Domain", "颜色设置"));
        menu_3->setTitle(QCoreApplication::translate("Domain", "操作"));
        menu_4->setTitle(QCoreApplication::translate("Domain", "显示"));
    }
};
