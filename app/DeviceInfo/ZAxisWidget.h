#pragma once

#include "DeviceInfo/DeviceParamPage.h"

// "Z轴": parameters of the Z (height) axis, its homing, laser distance measuring and the current
// Z position read from the board's status replies.
class ZAxisWidget : public DeviceParamPage
{
    Q_OBJECT
public:
    explicit ZAxisWidget(QWidget *parent = nullptr);
    ~ZAxisWidget() override;

    // The third "WPos:" value of the last status reply in the text; empty when there is none.
    static QString statusHeight(const QString &text);

signals:
    void sendAutoFocusSignal();

private slots:
    void on_return0_M220_clicked(bool checked);
    void on_returnZMeasure_clicked(bool checked);
    void on_return1_M220_clicked(bool checked);
    void on_direction_M208_clicked(bool checked);
    void on_StandbyEnable_M208_clicked(bool checked);
    void on_refreshBtn_clicked();
    void onStatusText(const QString &text);

private:
    void buildForm();
    void fillSwitches();
    void switchHomingOrMeasuring(bool homing, bool homingClicked);
};
