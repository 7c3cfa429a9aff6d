#pragma once

#include "GeneralWidget/MaterialDepot/MaterialLibrary.h"

#include <QDialog>
#include <QList>
#include <QPair>

#include <functional>

class QListView;
class QPushButton;
class QRadioButton;
class QStandardItemModel;

// Merges the current library with another one: the result for the checked same-name policy as a
// coloured list, written as a new library file on Save.
class MergeDepotWidget : public QDialog
{
    Q_OBJECT
public:
    explicit MergeDepotWidget(QWidget *parent = nullptr);

    void setData(const QList<MergeItem> &current, const QList<MergeItem> &other);
    void processMerge();
    void refreshListView();
    QList<MergeItem> getMergedData() const { return m_merged; }
    QString getSavedFilePath() const { return m_savedFilePath; }
    MaterialLibrary::Policy policy() const;

    // Tests replace the save dialog (the chosen path, empty when cancelled) and the message box.
    std::function<QString(const QString &title, const QString &proposed)> fileChooser;
    std::function<void(const QString &)> messageSink;

public slots:
    void onRadioButtonToggled();
    void on_saveBtn_clicked();
    void on_cancelBtn_clicked();

private:
    QString m_savedFilePath;
    QList<MergeItem> m_current;
    QList<MergeItem> m_other;
    QList<MergeItem> m_merged;
    QStandardItemModel *m_model = nullptr;

public:
    QListView *listView = nullptr;
    QRadioButton *radioButton_UseNew = nullptr;
    QRadioButton *radioButton_UseCurrent = nullptr;
    QRadioButton *radioButton_RenameNew = nullptr;
    QRadioButton *radioButton_RenameCurrent = nullptr;
    QPushButton *saveBtn = nullptr;
    QPushButton *cancelBtn = nullptr;
};
