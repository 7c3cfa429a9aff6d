#pragma once

#include <QList>
#include <QStandardPaths>
#include <QString>
#include <QWidget>

class ConfigSettings;

// Pulse-width and frequency table with its own settings file.
// Stand-in until the real one lands: it keeps the constructor, registrations, signals and
// operations that the main window and the other panels rely on.
class PluseFrequencyMap : public QWidget
{
    Q_OBJECT
public:
    explicit PluseFrequencyMap(QWidget *parent = nullptr);

    void readAllSourceMap();
    // Exact lookup of a pulse width; the stand-in holds no table yet.
    bool getFrequencyByPulseWidth(int pulseWidth, QString &frequency, QString &second) const;

private:
    ConfigSettings *m_settings = nullptr;
};
