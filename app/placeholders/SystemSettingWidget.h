#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class ConfigSettings;
class Gravcore;

// System options window.
// Stand-in until the real one lands: it keeps the constructor, registrations, signals and
// operations that the main window and the other panels rely on.
class SystemSettingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SystemSettingWidget(QWidget *parent = nullptr);

    void HideMode(bool shown);

signals:
    void sendGridGuideSignal();
    void sendUpdateSignal(bool autoSend);

private:
    Gravcore *m_gravcore = nullptr;
    ConfigSettings *m_configSettings = nullptr;
};
