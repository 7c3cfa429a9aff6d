#pragma once

#include <QList>
#include <QString>
#include <QTimer>
#include <QWidget>

class ComNetwork;
class ConfigSettings;
class Gravcore;
class QTimer;

// Connection panel: method, device search and connect.
// Stand-in until the real one lands: it keeps the constructor, registrations, signals and
// operations that the main window and the other panels rely on.
class ConnectDevicesWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ConnectDevicesWidget(QWidget *parent = nullptr);

    int m_pendingRequest = 0;

signals:
    void sendSource(QList<int> s_List);
    void sendUpdateMarkSettingWidget();
    void sendUpdateDrawToolBar();
    void updateCameraParams();
    void updateStepDistance(double StepDistance);
    void updateDirection(bool symbol);
    void sendeFocusMode();
    void sendupdatethcikness();
    void updateMirrorCorrectWidget();
    void updatePortParams();
    void sendProgressDialogSignal(const QString &str);
    void sendMDataTip();
    void sendMPreviewTip();
    void sendMWorkInterrupt();
    void sendMPreviewInterrupt();

public slots:
    void onResetTimingTime();
    void checkAndReconnect();
    void onUpdateFirmWare();

private:
    Gravcore *m_gravcore = nullptr;
    ConfigSettings *m_configSettings = nullptr;
    ComNetwork *m_comNetwork = nullptr;
    QTimer *m_clockTimer = nullptr;
};
