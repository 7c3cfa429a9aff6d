#pragma once

#include <QList>
#include <QString>
#include <QWidget>

// Device configuration hub.
// Stand-in until the real one lands: it keeps the constructor, registrations, signals and
// operations that the main window and the other panels rely on.
class DeviceInformationWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DeviceInformationWidget(QWidget *parent = nullptr);


signals:
    void sendStepDistance(double distance);
    void sendDirection(bool forward);
    void sendAutoFocus();
    void sendupdateMarkModeSignal();
    void sendExposureSignal(int value);
};
