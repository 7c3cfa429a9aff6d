#pragma once

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QWidget>

class QListWidget;
class QPushButton;

// Lists presets with check boxes and moves the checked ones: export mode writes preset files of the
// preset folder into a new ".otmt" file, import mode writes presets of an ".otmt" file as preset files.
class ExportMaterialTestingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ExportMaterialTestingWidget(QWidget *parent = nullptr);

    void loadPresetFilesToCheckableList();
    void setImportMode();
    void setImportPresets(const QJsonArray &presets);
    void setStartFolder(const QString &folder) { m_startFolder = folder; }
    // Export without the file dialog (the target the operator chose); false when it cannot be written.
    bool exportTo(QString path);
    // Import of the checked entries into the preset folder.
    void importChecked();

    QListWidget *list() const { return m_list; }
    QPushButton *actionButton() const { return m_exportBtn; }

signals:
    void importFinished(const QList<QString> &presetNames);

public slots:
    void updateExportButtonState();

private slots:
    void on_CheckAllBtn_clicked();
    void on_SelectNothingBtn_clicked();
    void on_InvertSelectionBtn_clicked();
    void on_ExportBtn_clicked();
    void on_CancleBtn_clicked();

private:
    void setAllChecks(int how); // 0 uncheck, 1 check, 2 invert

    QListWidget *m_list = nullptr;
    QPushButton *m_exportBtn = nullptr;
    bool m_importMode = false;
    QJsonArray m_presets;
    QString m_startFolder;
};
