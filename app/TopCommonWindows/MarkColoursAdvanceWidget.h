#pragma once

#include <QModelIndex>
#include <QWidget>

#include "TopCommonWindows/ColourTable.h"

class QLabel;
class QListView;
class QPushButton;
class QStringListModel;

// The colour-number table editor ("高级"): lists the entries by name and adds, renames, recolours,
// edits, deletes, imports and exports them. Every change goes to the table file at once. Keys are
// never renumbered: projects store them. Closing the window emits updateColorsCombobox.
class MarkColoursAdvanceWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MarkColoursAdvanceWidget(QWidget *parent = nullptr);
    ~MarkColoursAdvanceWidget() override;

    void showParamsList();
    void updateListView();
    void updateButtonStates();

    // The file operations; a failed write is reported to the operator and gives false.
    bool saveMarkParamToConfig(int key, const MARK_PARAM &param);
    bool saveFillParamToConfig(int key, const fillParam &param);
    bool saveColorToConfig(int key, const QColor &color);
    bool saveColorNameToConfig(int key, const QString &name);
    bool deleteFromConfig(int key);
    void translateColorName();

    // The import and export behind their file dialogs.
    bool importFrom(const QString &file);
    bool exportTo(const QString &target);

    const ColourTableMap &colourTable() const { return m_colourTable; }
    QString configFilePath() const { return m_configFilePath; }
    // The key of a list row; -1 when the row has no entry.
    int keyOfRow(int row) const;

signals:
    void updateColorsCombobox();

public slots:
    void onListViewItemClicked(const QModelIndex &index);
    void on_addBtn_clicked();
    void on_ModifyColorBtn_clicked();
    void on_ModifyColorNameBtn_clicked();
    void on_ModifyMarkBtn_clicked();
    void on_ModifyFillParam_clicked();
    void on_deleteBtn_clicked();
    void on_ImportBtn_clicked();
    void on_ExportBtn_clicked();
    void on_okBtn_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    void showCustomMessage(const QString &text);
    bool confirm(const QString &title, const QString &text, const QString &yesText, bool warning);
    void showSwatch(const QColor &color);
    void clearSwatch();
    // The key of the current row for the modify actions; -1 (with a message) when there is none.
    int currentKey();
    void selectKey(int key);
    bool reportWrite(bool ok);

    QString m_configFilePath;
    ColourTableMap m_colourTable;

    QListView *listView = nullptr;
    QStringListModel *m_model = nullptr;
    QLabel *label = nullptr;
    QPushButton *colorBtn = nullptr;
    QPushButton *addBtn = nullptr;
    QPushButton *ModifyColorBtn = nullptr;
    QPushButton *ModifyColorNameBtn = nullptr;
    QPushButton *ModifyMarkBtn = nullptr;
    QPushButton *ModifyFillParam = nullptr;
    QPushButton *deleteBtn = nullptr;
    QPushButton *ImportBtn = nullptr;
    QPushButton *ExportBtn = nullptr;
    QPushButton *okBtn = nullptr;
};
