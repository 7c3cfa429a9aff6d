/*
 * Declares the window that ties the program together; much of its state is pointers to the core,
 * the shared services, the panels and parts of the layout. They start as null and are filled while
 * the constructor runs, partly by the Init methods, so the getters are of use once construction is
 * finished. Signals and public slots face the panels, while private methods do the wiring, the
 * calibration patterns and the saving of work. Flags such as m_privateBarShown and m_libraryShown
 * have to change together with the widgets they describe.
 */
#pragma once

#include "records/s_itemPropety.h"
#include "Pattern_Matching/MatchTypes.h"

#include <QGraphicsItem>
#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPainterPath>
#include <QPointF>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace Ui {
// The form class has the same name but lives in namespace Ui. Declaring it here keeps its header
// out of the files that include this one.
class StelvinWidget;
}

// A name is enough for types used through pointers, so a change in those classes does not
// recompile the users of this header. The record and match headers are included in full because
// signals pass their types inside containers.
class AreaMirrorCorrect;
class QActionGroup;
class ComNetwork;
class ConfigSettings;
class ConnectDevicesWidget;
class DrawToolBar;
class Gravcore;
class ImgRCLibrary;
class MainWindow;
class MarkColoursWidget;
class MarkSettingsWidget;
class MarkTipDialog;
class MatchManage;
class MaterialDepotWidget;
class ObjListWidget;
class ObjPrivatePropertyBar;
class ObjectPropertyWidget;
class PluseFrequencyMap;
class PowerMapping;
class QGraphicsView;
class QGridLayout;
class QLabel;
class QPushButton;
class QSplitter;
class QTabWidget;
class WheelGuard;
class QUndoStack;
class Relief3D;
class ShortcutToolbar;
class SystemSettingWidget;
class TopPropertyBar;
class ZoomInAndOutWidget;
class stl3DModelWidget;

// The main window and the program's composition root: it creates, registers and wires every
// long-lived service and panel, lays out the window, and keeps its state (splitters, recent
// projects, side panels) while the program runs.
class StelvinWidget : public QMainWindow
{
    Q_OBJECT
public:
    // Any int is a Language (languages are read back as numbers); unknown ones have no name.
    enum Language : int { Chinese = 0, English, Portuguese, Spanish, French, Japanese, German, Italian };
    // Has to stand after the enum. It gives Qt's meta-object system the names, so a value can be
    // turned into its text and back; a number outside the list gives no text.
    Q_ENUM(Language)

    explicit StelvinWidget(QWidget *parent = nullptr);
    ~StelvinWidget() override;

    // Needs m_lib, which the constructor creates shortly before the call.
    void InitCenterWidget();
    // Creates m_settings and loads the program-wide options, so it belongs before any panel that
    // reads them.
    void InitSystem();

    // Layout, menus and status bar.
    void InitRightCommonPropertyBar();
    void InitTopCommonPropertyBar();
    void InitStatusBar();
    void InitSideBar();
    void InitPrivateWidget();
    void InitMunuBar();
    void InitActions();
    void InitMenus();
    void InitZoomWidget();
    void InitImgRCLibrary();
    void InitWidgetStyle();
    void UpdateZoomWidgetPosition();
    // Where the zoom widget goes in the window: 130 pixels in, 80 above the bottom, inside the window.
    static QPoint zoomWidgetPosition(const QSize &window, const QSize &zoom);
    // Called with true or false on each selection change, before EnableController.
    void UpdateSelectionStatus(bool selected);
    void UpdateCoordinate(const QPointF &point);
    void UpdateGridStatus(bool on);
    void UpdateGuideStatus(bool on);

    // Window state and projects.
    void loadSplitterState();
    void saveSplitterState();
    void setCurrentFile(const QString &fileName);
    QString currentFile() const { return m_currentFile; }
    void updateRecentFileActions();
    QString shortenPath(const QString &path) const;
    static QString strippedName(const QString &fullFileName);
    void DoubleClickedPrj(QString path);
    bool processImageFile(const QString &path);
    void ShowPrivateProBar();
    void HidePrivateProBar();
    void updatePrivateBarSize();
    void updateResLibraryGeometry();
    void EnableController();
    // Enabled states of group, ungroup, combine, split, array and fill for the first selected item
    // (kind and keep flag; for a multi-selection the kind of its first member, else -1). An empty
    // value leaves that action as it is.
    struct EditActionStates
    {
        // Each has three states: true enables, false disables, empty keeps the present state.
        // Check that a value is there before reading it, and do not write a plain if on the
        // optional: that asks whether a value is present, not whether it is true, so a stored
        // false would count as yes.
        std::optional<bool> group, ungroup, combine, split, array, fill;
    };
    // Static, so it takes its input from the arguments and can be tried without a window. With a
    // single ungrouped shape selected, firstMemberKind is -1.
    static EditActionStates editActionStates(bool selected, int kind, bool keep, int firstMemberKind);
    // Shape kinds whose selection opens the private property pages.
    static bool kindOpensPrivatePage(int kind);
    void CreateMarkeFolder();

    QString languageName(Language language) const;
    void changeLanguage(Language language);
    // An int and not a Language, because the settings may hold a number outside the enum.
    int currentLanguage() const { return m_currentLanguage; }

    // Read-only access for tools and tests.
    Gravcore *gravcore() const { return m_lib; }
    QGraphicsView *view() const { return m_view; }
    // The window keeps ownership of what these getters return, so callers must not delete it or
    // use it after the window has gone. The undo stack and the settings have no parent before the
    // destructor, yet they too go with the window.
    QUndoStack *undoStack() const { return m_undoStack; }
    MarkTipDialog *markTipDialog() const { return m_markTipDialog; }
    // Returns the separate vision window, not this one, in spite of the class name.
    MainWindow *visionWindow() const { return m_visionWindow; }
    ConfigSettings *settings() const { return m_settings; }
    MarkSettingsWidget *markSettingsWidget() const { return m_markSettingsWidget; }
    DrawToolBar *drawToolBar() const { return m_drawToolBar; }
    ObjPrivatePropertyBar *privatePropertyBar() const { return m_objPrivatePropertyBar; }
    ImgRCLibrary *imgRCLibrary() const { return m_imgRCLibrary; }
    ZoomInAndOutWidget *zoomWidget() const { return m_zoomWidget; }
    QWidget *dragHandle() const { return m_dragHandle; }
    QWidget *libraryHandle() const { return m_libraryHandle; }
    SystemSettingWidget *systemSettingWidget() const { return m_systemSettingWidget; }
    ConnectDevicesWidget *connectDevicesWidget() const { return m_connectDevicesWidget; }
    QTabWidget *panelTabs() const { return m_panelTabs; }
    // Brings the tab of one of the panels (mark panel, object list, material library) to the front.
    void showPanel(QWidget *panel);
    QSplitter *centerSplitter() const { return m_centerSplitter; }
    QSplitter *rightSplitter() const { return m_rightSplitter; }
    QGridLayout *jobButtonGrid() const { return m_buttonGrid; }
    QList<QAction *> recentFileActions() const { return m_recentFileActions; }
    QAction *recentFileSeparator() const { return m_recentFileSeparator; }
    // Gives the window's own flag and not isVisible(). The two can differ: a widget inside a
    // hidden window is not visible, while the flag still says that the bar is open.
    bool privateBarShown() const { return m_privateBarShown; }
    bool libraryShown() const { return m_libraryShown; }
    // The last state reported by MarkSettingsWidget::SendCloseBackgroudImg; false until the first
    // report.
    bool closeBackgroundImg() const { return m_closeBackgroundImg; }
    QAction *formAction(const QString &objectName) const;

signals:
    // The map is passed by value, but its keys are bare pointers to scene items, so a receiver
    // that keeps the map can be left with items deleted since.
    void updateObjSizePosSignal(QMap<QGraphicsItem *, s_itemPropety> items);
    void deleteObjSignal(QGraphicsItem *item);
    // Carries no path. Its receiver is the list's onOpenProject, the slot that the toolbar's
    // sendopenProject also uses.
    void openRecentPrjSiganl();
    void sendBatchMarkingResult(std::vector<MatchResult> results);
    // Ends in the same slot as the toolbar's sendCropImg.
    void CutSignal();
    void updateVisCorSymbol();

public slots:
    void onHidePrivateProperty();
    void onUpdateStatusBar();
    void onSaveProject(QString fileName);
    void onUpdateBtn(bool symbol);
    void onShowNqProcess();
    // This and the other onDraw slots are connected to signals of the vision window in
    // connectVisionWindow. The compiler checks the arguments there, so a changed parameter list
    // has to be changed in MainWindow as well.
    void onDrawNineCircles(int source, int power, int speed);
    void onDrawEightyOneCircles();
    void onDrawRectangle(int source, int value);
    void onDrawTestRectangle(int size, bool on);
    void onDrawTestGrid(int fieldSize, int gridType);
    void onDrawStandardRectangle(QPainterPath path);
    void onUpdateVisCorSymbol(bool done);
    void onSaveXYCoefficient(std::vector<double> x, std::vector<double> y);
    void onResetXYCoefficient();
    void onSetParams(std::vector<double> x, std::vector<double> y);
    void onDrawText();
    void onSetBackGoundImg(QImage image);
    void onReceiveResultImg(QImage image);
    void receiveOpen3DMarkWidget();
    // Showing and hiding both have to keep m_libraryShown in step with the widgets, since the
    // toolbar's toggle goes by that flag.
    void showResLibraryWidget();
    void hideResLibraryWidget();
    void onRecentProjectTriggered();

    // The names follow Qt's on_object_signal pattern, by which connectSlotsByName links a slot to
    // the child with that object name. Under that scheme, renaming an action means renaming its
    // slot, and the compiler does not notice a mismatch.
    void on_actionDeviceInformation_triggered();
    void on_actioncorrection_triggered();
    void on_actionLaser_triggered();
    void on_actionChinese_triggered();
    void on_actionEnglise_triggered();
    void on_actionPortugal_triggered();
    void on_actionSpain_triggered();
    void on_actionFrench_triggered();
    void on_actionJapanese_triggered();
    void on_actionGerman_triggered();
    void on_actionItalian_triggered();
    void on_actionport_triggered();
    void on_MaterialTestingAction_triggered();
    void on_actionExport_logs_triggered();
    void on_actionCorrectingDeviations_triggered();

protected:
    // Serves the application, the view and the viewport at once, so watched has to be checked
    // before an event is handled. An event for the view can come here twice, first through the
    // application's filter and then through the view's own; returning true the first time stops it
    // there.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void markCurrentLanguage();
    void connectPanels();
    void connectVisionWindow();
    void onSelectionChanged();
    void hidePrivateBarIfShown();
    void placePrivateBar();
    // The canvas scrolls the selected object out from under the shown private bar.
    void keepSelectionClearOfPrivateBar();
    void fitTopPropertyBar();
    void onPauseText(const QString &text);
    void onVisionWindowHidden();
    // Calibration patterns and field-correction coefficients.
    void drawNineCircles(int source, double power, double speed);
    void drawRectangle(int source, int percent);
    void drawEightyOneCircles();
    void drawTextPattern();
    // draw arrives by reference. If it is to run after this method has returned, the function has
    // to be copied first.
    void requestGCodePattern(int kind, const std::function<void()> &draw);
    void writePatternBlock(const QByteArray &block);
    double activeFieldSize() const;
    void sendCanvasPattern(const QList<QGraphicsItem *> &shapes, double minPower);
    void sendCoefficientLines(const QStringList &lines);
    bool handleDragEnter(QDragEnterEvent *event);
    bool handleDrop(QDropEvent *event);
    // Lets the canvas ask about unsaved work (Save, Discard, Cancel); false when the user cancels.
    // True when the canvas may be replaced now; when the operator chose to save, afterSave runs
    // once the save succeeded.
    bool maybeSaveCanvas(const std::function<void()> &afterSave = {});
    void openProjectThen(const QString &path, const std::function<void()> &opened);
    static QString splitterStatePath();

    // Not a child of the window: the destructor deletes it by hand as its last step.
    Ui::StelvinWidget *ui = nullptr;
    Gravcore *m_lib = nullptr;
    QGraphicsView *m_view = nullptr;
    // Made without a parent, as are m_comNetwork and m_settings; the destructor makes the three
    // the window's last children.
    QUndoStack *m_undoStack = nullptr;
    ComNetwork *m_comNetwork = nullptr;
    MarkTipDialog *m_markTipDialog = nullptr;
    MainWindow *m_visionWindow = nullptr;
    QString m_settingsPath;
    ConfigSettings *m_settings = nullptr;
    // The number of a Language value; 0 is Chinese.
    int m_currentLanguage = 0;
    QActionGroup *m_languageGroup = nullptr;
    ConnectDevicesWidget *m_connectDevicesWidget = nullptr;
    MatchManage *m_matchManage = nullptr;
    PluseFrequencyMap *m_pluseFrequencyMap = nullptr;
    ObjListWidget *m_objListWidget = nullptr;
    MarkSettingsWidget *m_markSettingsWidget = nullptr;
    SystemSettingWidget *m_systemSettingWidget = nullptr;
    PowerMapping *m_powerMapping = nullptr;
    stl3DModelWidget *m_stl3DModelWidget = nullptr;
    Relief3D *m_relief3D = nullptr;
    MaterialDepotWidget *m_materialDepotWidget = nullptr;
    MarkColoursWidget *m_markColoursWidget = nullptr;
    DrawToolBar *m_drawToolBar = nullptr;
    ShortcutToolbar *m_shortcutToolbar = nullptr;
    ObjectPropertyWidget *m_objectPropertyWidget = nullptr;
    TopPropertyBar *m_topPropertyBar = nullptr;
    ObjPrivatePropertyBar *m_objPrivatePropertyBar = nullptr;
    QWidget *m_dragHandle = nullptr;
    // Decides whether hidePrivateBarIfShown does anything. Code that shows the bar without setting
    // it would leave the bar open at the next change of selection.
    bool m_privateBarShown = false;
    bool m_gridShown = false;
    bool m_guideShown = false;
    ZoomInAndOutWidget *m_zoomWidget = nullptr;
    ImgRCLibrary *m_imgRCLibrary = nullptr;
    QWidget *m_libraryHandle = nullptr;
    // Read by the toolbar's toggle and by the handler for clicks outside the library; while it is
    // true, the next toggle closes the library.
    bool m_libraryShown = false;
    bool m_closeBackgroundImg = false;

    // Layout (InitRightCommonPropertyBar, InitWidgetStyle).
    QWidget *m_rightCommonBar = nullptr;
    QSplitter *m_rightSplitter = nullptr;
    QSplitter *m_centerSplitter = nullptr;
    QTabWidget *m_panelTabs = nullptr;
    QGridLayout *m_buttonGrid = nullptr;
    QPushButton *m_previewBtn = nullptr;
    QPushButton *m_sendPreviewBtn = nullptr;
    QPushButton *m_startWorkBtn = nullptr;
    QPushButton *m_sendLaserDateBtn = nullptr;
    QPushButton *m_pauseBtn = nullptr;
    QPushButton *m_stopBtn = nullptr;
    QLabel *m_selectionLabel = nullptr;
    QLabel *m_coordinateLabel = nullptr;
    QLabel *m_gridLabel = nullptr;
    QLabel *m_guideLabel = nullptr;
    QAction *m_exitAction = nullptr;

    // Window state.
    QString m_currentFile;
    QList<QAction *> m_recentFileActions;
    QAction *m_recentFileSeparator = nullptr;
    bool m_privateBarDragging = false;
    int m_privateDragStartX = 0;
    int m_privateDragStartWidth = 0;
    bool m_libraryDragging = false;
    int m_libraryDragStartX = 0;
    int m_libraryDragStartWidth = 0;
    bool m_panning = false;
    QPoint m_lastPanPoint;
    // A child of the window, created after the bars and before InitWidgetStyle.
    WheelGuard *m_wheelGuard = nullptr;
};
