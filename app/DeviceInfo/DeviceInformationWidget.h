#pragma once

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QPushButton;
class DeviceParamPage;
class OtherDevInfomation;

// "设备配置": switches for the optional axes (feature words "$FUN1" and "$FUN2") and a settings
// button per axis and per further device; relays the pages' signals to the mark panel and vision.
class DeviceInformationWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DeviceInformationWidget(QWidget *parent = nullptr);
    ~DeviceInformationWidget() override;

    void updataStatus();
    int offlineNotices() const { return m_offlineNotices; }

signals:
    void sendStepDistance(double distance);
    void sendDirection(bool forward);
    void sendupdateMarkModeSignal();
    void sendExposureSignal(int value);
    void sendAutoFocus();

public slots:
    void onReceiveStep(double distance);
    void onReceiveDirection(bool forward);

private slots:
    void on_cbZAxisSettings_clicked(bool checked);
    void on_cbRollerSettings_clicked(bool checked);
    void on_cbGrabSettings_clicked(bool checked);
    void on_cbAmplifySettings_clicked(bool checked);
    void on_btnZAxisSettings_clicked();
    void on_btnRollerSettings_clicked(bool checked);
    void on_btnGrabSettings_clicked(bool checked);
    void on_btnAmplifySettings_clicked(bool checked);
    void on_btnDevOtherSettings_clicked(bool checked);
    void on_btnVisionSettings_clicked(bool checked);
    void on_btnWIFISettings_clicked(bool checked);

private:
    void buildForm();
    void switchFeature(QCheckBox *box, const QString &key, int bit, bool checked);
    void connectMaxSpeed(DeviceParamPage *page);

    QCheckBox *m_switches[4] = {};
    QPushButton *m_axisButtons[4] = {};
    int m_offlineNotices = 0;
    QPointer<OtherDevInfomation> m_otherPage;  // kept while the hub lives
};
