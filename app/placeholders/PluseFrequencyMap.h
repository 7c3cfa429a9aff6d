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

private:
    ConfigSettings *m_settings = nullptr;
};
