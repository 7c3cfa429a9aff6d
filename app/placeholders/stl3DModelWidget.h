#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class ComNetwork;
class ConfigSettings;
class Gravcore;
class MarkTipDialog;

// 3D inner-engraving page.
// Stand-in until the real one lands: it keeps the constructor, registrations, signals and
// operations that the main window and the other panels rely on.
class stl3DModelWidget : public QWidget
{
    Q_OBJECT
public:
    explicit stl3DModelWidget(QWidget *parent = nullptr);

    void initLaserSource();

signals:
    void SendResetTimeSignal();

private:
    Gravcore *m_gravcore = nullptr;
    ComNetwork *m_comNetwork = nullptr;
    ConfigSettings *m_configSettings = nullptr;
    MarkTipDialog *m_markTipDialog = nullptr;
};
