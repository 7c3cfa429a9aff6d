#pragma once

#include <QList>
#include <QMap>
#include <QStandardPaths>
#include <QString>
#include <QWidget>

class ConfigSettings;

// One row of the pulse-width table: the reduced-power frequency (used as the row's minimum) and
// the maximum frequency, both kHz texts as the board's packed row decodes them.
struct PulseFreqData
{
    int index = 0;
    int pulseWidth = 0;
    QString currentFreq;
    QString maxFreq;
};

// Pulse-width and frequency table of a MOPA source. This holds the table core the mark panel
// relies on (rows from the board's parameters, lookups); the page that views and edits the
// table extends it.
class PluseFrequencyMap : public QWidget
{
    Q_OBJECT
public:
    explicit PluseFrequencyMap(QWidget *parent = nullptr);

    // Rows from "$MP00" and "$MP01".. of the device parameter map; absent row keys are skipped.
    void readAllSourceMap();
    // Replaces all rows (later rows win on equal widths) and tells the listeners.
    void setRows(const QList<PulseFreqData> &rows);
    QList<PulseFreqData> rows() const { return m_dataList; }

    static PulseFreqData decodeRow(quint32 packed, int index);
    static quint32 encodeRow(const PulseFreqData &row);

    // Nearest table width, a tie going to the larger; 0 for an empty table.
    int findClosestPulseWidth(int pulseWidth) const;
    bool getFrequencyByPulseWidth(int pulseWidth, QString &frequency, QString &second) const;
    void getPulseWidthRange(int &min, int &max) const;

signals:
    void sendupdatePluse();

private:
    void updatePulseWidthMap();

    ConfigSettings *m_settings = nullptr;
    QList<PulseFreqData> m_dataList;
    QMap<int, PulseFreqData> m_pulseWidthMap;
};
