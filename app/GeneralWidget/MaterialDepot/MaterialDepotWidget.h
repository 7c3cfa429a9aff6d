#pragma once

#include "GeneralWidget/MaterialDepot/MaterialLibrary.h"

#include <QItemSelection>
#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

#include <functional>
#include <optional>

class Gravcore;
class MaterialParWidget;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpacerItem;
class QStackedWidget;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

// The material library window: one ".cot" library as a tree of material, thickness (or title) and
// description, the library selector and menu, and the operations on single descriptions. Every change
// is saved at once to the current library file (written off the GUI thread); without one the tree is
// marked dirty.
class MaterialDepotWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MaterialDepotWidget(QWidget *parent = nullptr);
    ~MaterialDepotWidget() override;

    void setImportVisible(bool visible);
    void setObjectParameterImportVisible(bool visible);
    void initComboBox();
    void sortComboBoxLibraries();

    bool loadTreeFromFile(const QString &path);
    bool saveTreeToFile(const QString &path);
    static CuttingParams getParamsFromItem(const QStandardItem *item) { return MaterialLibrary::paramsOf(item); }
    static void setParamsToItem(QStandardItem *item, const CuttingParams &params) { MaterialLibrary::setParams(item, params); }
    static void updateItemIconByParams(QStandardItem *item, const CuttingParams &params)
    {
        MaterialLibrary::updateIcon(item, params);
    }
    QStandardItem *findRootItem(const QString &name) const;
    static QStandardItem *findChildItem(QStandardItem *parent, const QString &name);
    static QString getGlobalConfigPath() { return MaterialLibrary::historyPath(); }
    static QStringList loadLibraryListFromConfig() { return MaterialLibrary::readLibraryList(); }
    static void saveLibraryListToConfig(const QStringList &paths) { MaterialLibrary::writeLibraryList(paths); }
    void showMessageBox(const QString &text);

    // Automatic saves run on a writer thread; this returns once every one asked for so far has
    // been written and its result (message, other windows reloaded) handled.
    void waitForSaves();

    // Before the program quits: a tree made with no library open is saved as a new library or
    // dropped, as the operator answers. False when they cancel or the save failed.
    bool maybeSave();

    QString currentLibraryPath() const { return m_currentLibraryPath; }
    bool isDirty() const { return m_isDirty; }
    QStandardItemModel *treeModel() const { return model; }
    // The library file a selector text stands for (first listed path of that base name), or empty.
    static QString resolveLibraryPath(const QString &selectorText);

    enum class FileDialog { Open, Save };
    // Tests replace the modal boxes and file dialogs with their own sinks.
    std::function<void(const QString &)> messageSink;
    // Answers a question box with the index of the chosen button (the last one is the escape answer).
    std::function<int(const QString &title, const QString &text, const QStringList &buttons)> questionSink;
    std::function<QString(FileDialog kind, const QString &title, const QString &proposed)> fileChooser;

signals:
    void allocateParams(const QVariantMap &params, const QString &sourceMaterialName);

public slots:
    void loadLastSelectedLibrary();
    void loadLibrary();
    void saveLibrary();
    void saveLibraryAs();
    void newLibrary();
    void mergeLibrary();
    void onTreeSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void editCuttingParamsForIndex(const QModelIndex &index);
    void onDataModified();

    void on_comboBox_depot_currentIndexChanged(int index);
    void on_renameBtn_clicked();
    void on_reloadBtn_clicked();
    void on_ManageLibraryBtn_clicked();
    void on_CreateFromLayerBtn_clicked();
    void on_editSpecificationBtn_clicked();
    void on_checkBox_NoThickness_stateChanged(int state);
    void on_OKBtn_clicked();
    void on_cancleBtn_clicked();
    void on_editCutBtn_clicked();
    void on_repeatBtn_clicked();
    void on_deleteBtn_clicked();
    void on_ImportBtn_clicked();
    void on_ObjectParameterImportBtn_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();
    void initSpinBoxStyle();
    void initControl();
    void initLibraryMenu();
    void initTreeView();
    void initComboBoxStyle();
    void saveLastSelectedLibrary();
    void updateDoubleSpinBoxBtnIcon(QDoubleSpinBox *box);

    void setEntryButtonsEnabled(bool enabled);
    void unbind();
    // Asks for a new library file, writes the unbound tree into it and binds the window to it;
    // false when no file was chosen or it could not be written (the operator is told).
    bool saveUnboundTree();
    void selectEntryText(const QString &text);
    void addEntryText(const QString &text);
    void listPath(const QString &path);
    void rememberFolder(const QString &path);
    QString startFolder() const;
    QString chooseFile(FileDialog kind, const QString &title, const QString &proposed);
    int ask(const QString &title, const QString &text, const QStringList &buttons);
    void warn(const QString &title, const QString &text);
    QStandardItem *currentLeaf() const;
    QStandardItem *itemAt(const QModelIndex &index) const;
    void selectItem(QStandardItem *item);
    void removeLeafAndEmptyParents(QStandardItem *leaf);
    void endRename();
    void autoSave();
    void onSaveFinished(QObject *requester, const QString &path, bool ok, const MaterialLibrary::Tree &written);
    // After a save: every other window bound to the same file takes the written tree over.
    void notifyOtherWindows(const MaterialLibrary::Tree &written);
    // Another window wrote this window's file: the tree is shown now when the window is visible,
    // else at its next show (rebuilding a large library in hidden windows only stalls the GUI thread).
    void followSavedFile(const MaterialLibrary::Tree &written);
    void showTreeKeepingSelection(const MaterialLibrary::Tree &written);

    QStandardItemModel *model = nullptr;
    QString m_currentLibraryPath;
    bool m_isDirty = false;
    bool m_isRenaming = false;
    QString m_renameOldName;
    bool m_isEditing = false;
    // The library whose last automatic save failed: its file lacks what the tree holds.
    QString m_failedSavePath;
    // Fields of the entry page that still hold the last entry's text: the first click selects it.
    QList<QObject *> m_freshFields;
    QPersistentModelIndex m_editIndex;
    bool m_isRestoringSelection = false;
    std::optional<MaterialLibrary::Tree> m_treeOnShow; // written by another window while this one was hidden
    QMenu *m_libraryMenu = nullptr;
    Gravcore *m_gravcore = nullptr;
    MaterialParWidget *m_materialParWidget = nullptr;

public:
    // Form controls, named as the handlers expect.
    QComboBox *comboBox_depot = nullptr;
    QPushButton *renameBtn = nullptr;
    QPushButton *reloadBtn = nullptr;
    QTreeView *treeView = nullptr;
    QPushButton *ManageLibraryBtn = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QPushButton *ImportBtn = nullptr;
    QSpacerItem *importSpacer = nullptr;
    QPushButton *CreateFromLayerBtn = nullptr;
    QPushButton *editCutBtn = nullptr;
    QPushButton *editSpecificationBtn = nullptr;
    QPushButton *ObjectParameterImportBtn = nullptr;
    QPushButton *repeatBtn = nullptr;
    QPushButton *deleteBtn = nullptr;
    QLineEdit *lineEdit_MaterialName = nullptr;
    QCheckBox *checkBox_NoThickness = nullptr;
    QDoubleSpinBox *doubleSpinBox_Thickness = nullptr;
    QLabel *label_6 = nullptr;
    QLineEdit *lineEdit_Title = nullptr;
    QLineEdit *lineEdit_Describe = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *cancleBtn = nullptr;
};
