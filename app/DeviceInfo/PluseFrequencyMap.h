#pragma once

#include "DeviceInfo/PulseFreqData.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class ConfigSettings;
class ConfirmedCommandQueue;
class QStandardItemModel;
class QTableView;

// Pulse-width and frequency table of a MOPA source: rows from the board's packed "$MP" parameters,
// edited in this window, written back to the board (one confirmed row at a time) and mirrored in
// FreqMap.ini; answers pulse-width queries of the other pages. Registered as "PluseFrequencyMap".
class PluseFrequencyMap : public QWidget
{
    Q_OBJECT
public:
    // Most rows the table (and the two-digit row keys) hold.
    static constexpr int MaxRows = 30;
    static constexpr int MaxDeviceRows = 99;

    explicit PluseFrequencyMap(QWidget *parent = nullptr);
    // Settings file other than the application's (tests).
    PluseFrequencyMap(const QString &settingsPath, QWidget *parent);
    ~PluseFrequencyMap() override;

    // Invoked by name from the laser-source page before it shows this window.
    Q_INVOKABLE void InitTableViewData();
    // Rows from "$MP00" and "$MP01".. of the device parameter map; absent row keys are skipped.
    void readAllSourceMap();
    // Replaces all rows (later rows win on equal widths) and tells the listeners.
    void setRows(const QList<PulseFreqData> &rows);
    QList<PulseFreqData> rows() const { return m_dataList; }
    bool isModified() const { return m_isModified; }

    static PulseFreqData decodeRow(quint32 packed, int index);
    static quint32 encodeRow(const PulseFreqData &row);
    // "$MP00=count\n" then one "$MPnn=packed\n" per row in list order.
    static QStringList commandLines(const QList<PulseFreqData> &rows);
    static QList<PulseFreqData> defaultRows();

    // Nearest table width, a tie going to the larger; 0 for an empty table.
    int findClosestPulseWidth(int pulseWidth) const;
    bool getFrequencyByPulseWidth(int pulseWidth, QString &frequency, QString &second) const;
    void getPulseWidthRange(int &min, int &max) const;

    // Rows handed over as the row dialog would (tests and the dialog slots share these).
    void addRow(const PulseFreqData &row);
    void modifyRow(int position, const PulseFreqData &row);
    void deleteRow(int position);  // 1-based
    void saveToIni();
    void writeMapParams();

signals:
    void sendupdatePluse();

public slots:
    void on_btn_add_clicked();
    void on_ModifyBtn_clicked();
    void on_deleteBtn_clicked();
    void on_ResetBtn_clicked();
    void on_btn_ok_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void InitTableView();
    void readMapParams();
    void populateTable();
    void updatePulseWidthMap();
    void renumber();
    void selectRow(int row);

    QList<PulseFreqData> m_dataList;
    QMap<int, PulseFreqData> m_pulseWidthMap;
    ConfigSettings *m_settings = nullptr;
    QStandardItemModel *m_model = nullptr;
    QTableView *m_view = nullptr;
    bool m_isModified = false;
    ConfirmedCommandQueue *m_queue = nullptr;
};
