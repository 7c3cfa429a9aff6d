#pragma once

#include "DeviceInfo/MotorAxisPage.h"

// "夹爪": parameters "$M401"–"$M416" of the gripper axis and its test run.
class GrabPlateWidget : public MotorAxisPage
{
    Q_OBJECT
public:
    explicit GrabPlateWidget(QWidget *parent = nullptr);
    ~GrabPlateWidget() override;

protected:
    QString testRunArgument() const override;
};
