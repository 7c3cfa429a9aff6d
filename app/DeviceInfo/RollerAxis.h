#pragma once

#include "DeviceInfo/MotorAxisPage.h"

// "滚轴": parameters "$M301"–"$M316" of the roller (rotary) axis and its test run.
class RollerAxis : public MotorAxisPage
{
    Q_OBJECT
public:
    explicit RollerAxis(QWidget *parent = nullptr);
    ~RollerAxis() override;

protected:
    QString testRunArgument() const override { return QStringLiteral("0"); }
};
