#pragma once

#include "IResizable.h"

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QToolBar>

class QHBoxLayout;

#include <functional>

class CustMenu;
class Gravcore;
class QAction;
class QGraphicsItem;
class QShowEvent;
class QToolButton;
class QUndoStack;

// The tool bar above the canvas: project, clipboard, undo, grouping, alignment, distribution,
// mirror, variable refresh and crop commands. It edits the canvas only through the facade and keeps
// the grouping, distribution and crop buttons in step with the selection.
class ShortcutToolbar : public QToolBar, public IResizable
{
    Q_OBJECT
public:
    explicit ShortcutToolbar(QWidget *parent = nullptr);
    ~ShortcutToolbar() override;

    void applyScale(double factor) override;

    // Asks for the project to open; an empty path means cancelled. A native or offscreen file
    // dialog by default; tests put their own chooser in.
    using ProjectChooser = std::function<QString(QWidget *parent, const QString &caption, const QString &folder,
                                                 const QString &filter)>;
    void setProjectChooser(ProjectChooser chooser);
    // The question for unsaved work before it is closed or replaced, naming the project's file
    // (or the untitled project): Save, Discard or Cancel.
    static QMessageBox::StandardButton askToSaveProject(QWidget *parent, const QString &projectFile);

    QToolButton *NewBtn = nullptr;
    QToolButton *OpenBtn = nullptr;
    QToolButton *SaveBtn = nullptr;
    QToolButton *SaveAsBtn = nullptr;
    QToolButton *UndoBtn = nullptr;
    QToolButton *RedoBtn = nullptr;
    QToolButton *CopyBtn = nullptr;
    QToolButton *PasteBtn = nullptr;
    QToolButton *DeleteBtn = nullptr;
    QToolButton *CenterBtn = nullptr;
    QToolButton *GroupBtn = nullptr;
    QToolButton *DisGroupBtn = nullptr;
    QToolButton *CombineBtn = nullptr;
    QToolButton *DisCombineBtn = nullptr;
    QToolButton *AlignBtn = nullptr;
    QToolButton *VDistributeBtn = nullptr;
    QToolButton *HDistributeBtn = nullptr;
    QToolButton *MirrorBtn = nullptr;
    QToolButton *ManualUpdateBtn = nullptr;
    QToolButton *CropImgBtn = nullptr;
    QToolButton *OriginBtn = nullptr;
    QToolButton *EnlargeBtn = nullptr;
    QToolButton *DownsizeBtn = nullptr;

    QAction *LeftAliAction = nullptr;
    QAction *HorizonAliAction = nullptr;
    QAction *RightAliAction = nullptr;
    QAction *TopAliAction = nullptr;
    QAction *VerticalAliAction = nullptr;
    QAction *BottomAliAction = nullptr;
    QAction *VIntervalAction = nullptr;
    QAction *VCenterAction = nullptr;
    QAction *HIntervalAction = nullptr;
    QAction *HCenterAction = nullptr;
    QAction *HMirrorAction = nullptr;
    QAction *VMirrorAction = nullptr;

public slots:
    void newPro();
    void openPro();
    void savePro();
    void saveAs();
    void undo();
    void redo();
    void copy();
    void paste();
    void deleteObj();
    void center();
    void Group();
    void disGroup();
    void combine();
    void disCombine();
    void HMirror();
    void VMirror();
    void origin();
    void enlarge();
    void downsize();
    void manuallyUpdating();
    void cropImg();

    void topAlignment();
    void bottomAlignment();
    void leftAlignment();
    void rightAlignment();
    void horizonAlignment();
    void verticalAlignment();
    void HorizontalIntervalDistribute();
    void VerticalIntervalDistribute();
    void HorizontalCenterDistribute();
    void VerticalCenteDistribute();

    void InitCombineBtn();
    void EnableCombineBtn();
    void DisableCombineBtn();
    void OnlyGroupBtn();
    void OnlyCombineBtn();
    void updateBtnEnabled();

    void performOpenProject(const QString &path);
    // A modal progress window for the open under way; it goes when the project is open.
    void showOpenProgress(Gravcore *lib);
    void handleProjectOpened(bool success);
    void newAction();

signals:
    void sendCopyItem(int count);
    void sendDeleteItem(QGraphicsItem *item);
    void sendnewProject();
    void sendopenProject();
    void sendsaveProject();
    void sendfsaveProject(const QString &name);
    void sendGroup(QList<QGraphicsItem *> items);
    void senddipGroup(QGraphicsItem *item);
    void sendCombine(QList<QGraphicsItem *> items);
    void sendDisCombine();
    void sendUndoSignal();
    void sendRedoSignal();
    void sendVariableList();
    void pasteSignal();
    void sendCropImg();
    void sendDeleteUpdateWidget();
    void sendoPrjName(const QString &name);
    void openProjectRequested(const QString &path);
    void sendCopySiganl(QGraphicsItem *item);

protected:
    void showEvent(QShowEvent *event) override;

private:
    ProjectChooser m_projectChooser;
    void InitWidget();
    void InitButtonStyle();
    void initVerticalDistributionMenu();
    void initHorizontalDistributionMenu();
    CustMenu *buildMenu(QToolButton *owner, const QList<QAction *> &actions, const QList<QToolButton *> &targets);
    void setGroupingSet(bool group, bool ungroup, bool combine, bool split);
    void setDistributionActions(bool on);
    void align(int code);
    // Fits the button row into room pixels, the labels whole.
    void fitButtonRow(int room);
    void onSelectionChanged();
    void onCanUndoChanged(bool can);
    void onCanRedoChanged(bool can);
    // Unsaved work is saved, kept or the command is cancelled; true when the command may go on.
    bool settleUnsavedWork();
    bool copyGroupAlive() const;

    Gravcore *m_lib = nullptr;
    QUndoStack *m_undoStack = nullptr;
    double m_scale = 1.0;
    int m_copyKind = -1;
    QGraphicsItem *m_copyGroup = nullptr;
    bool m_pasteReady = false;
    QString m_baseSheet; // the bar's own style sheet, before any narrow-screen rule
    QHBoxLayout *m_buttonRow = nullptr;
};
