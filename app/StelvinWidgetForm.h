/*
 * Holds pointers to the main window's actions, menus, tool bars, status bar and central widget, so
 * that the window's code can connect, restyle and move them after setupUi has run. Each named
 * pointer starts null, and the window's Init functions dereference many of them without a check,
 * so the form has to be built first. Two pointers change later: InitStatusBar redirects statusbar
 * to a new bar, and InitWidgetStyle sets centralwidget to the widget it assembles.
 */
#pragma once

#include <QMap>
#include <QString>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolBar;
class QWidget;

namespace Ui {

// The main window's form: its 74 actions, the menu bar with its menus, three tool bars and the
// status bar. Built in code; the window's on_<action>_triggered slots are connected by name.
class StelvinWidget
{
public:
    void setupUi(QMainWindow *window);
    void retranslateUi(QMainWindow *window);

    // Every action by object name, in order of creation.
    QList<QAction *> actions;
    // Looks the name up in m_byName. An unknown name gives a null pointer, because QMap::value
    // returns a default-constructed value for a missing key, and the map gains no entry. Callers
    // must check the result before using it.
    QAction *action(const QString &objectName) const { return m_byName.value(objectName); }

    QAction *NewAction = nullptr, *OpenAction = nullptr, *SaveAction = nullptr, *SaveAsAction = nullptr;
    QAction *CopyAction = nullptr, *PasteAction = nullptr, *UndoAction = nullptr, *redoAction = nullptr;
    QAction *SeparateAction = nullptr, *GroupAction = nullptr, *SeparateGAction = nullptr;
    QAction *ComposObjAction = nullptr, *Arrayaction = nullptr, *FillAction = nullptr, *AlignmentAction = nullptr;
    QAction *EnlargeAction = nullptr, *DownsizingAction = nullptr, *OriginalSizeAction = nullptr;
    QAction *DisplayRulerAction = nullptr, *DisplayGridAction = nullptr, *DisplayAuxiliaryLine = nullptr;
    QAction *actionline = nullptr, *actionFoldLine = nullptr, *actionCurve = nullptr, *actionRectAngle = nullptr;
    QAction *actionCircle = nullptr, *actionRoundRectangle = nullptr, *actionPolygon = nullptr;
    QAction *actionFixText = nullptr, *actionBitmap = nullptr, *actionVectormap = nullptr;
    QAction *actionBarcode = nullptr, *actionTdCode = nullptr;
    QAction *actionNetworkCommunication = nullptr, *actionSerialCommunication = nullptr;
    QAction *actionSprayCodeParameter = nullptr, *actionSystemSettings = nullptr, *actionFactoryDataReset = nullptr;
    QAction *actionPowerMapping = nullptr, *actionCO2Preionization = nullptr, *actionYAGPWMReversed = nullptr;
    QAction *actionPinConfiguration = nullptr;
    QAction *actionChinese = nullptr, *actionEnglise = nullptr, *actionPortugal = nullptr, *actionSpain = nullptr;
    QAction *actionFrench = nullptr, *actionJapanese = nullptr, *actionGerman = nullptr, *actionItalian = nullptr;
    QAction *updateFirmware = nullptr, *actionabout = nullptr, *actionAdvancedSettings = nullptr;
    QAction *actionDeviceInformation = nullptr, *actioncorrection = nullptr, *actionLaser = nullptr;
    QAction *actionport = nullptr, *MaterialTestingAction = nullptr, *actionExport_logs = nullptr;
    QAction *actionCorrectingDeviations = nullptr;

    QWidget *centralwidget = nullptr;
    QMenuBar *menubar = nullptr;
    QMenu *file_menu = nullptr, *menuview = nullptr, *menuEdit = nullptr, *menuaddObj = nullptr;
    QMenu *menuSettings = nullptr, *menu = nullptr, *menu_4 = nullptr, *Helpmenu = nullptr;
    QToolBar *toolBar = nullptr, *topToolBar_2 = nullptr, *topToolBar = nullptr;
    QStatusBar *statusbar = nullptr;

private:
    // Index behind action(). It holds plain pointers, so an action deleted elsewhere would leave a
    // dangling entry here.
    QMap<QString, QAction *> m_byName;
};

} // namespace Ui
