#pragma once

#include "DeviceInfo/DeviceParamPage.h"

class QComboBox;

// "滚轴": parameters "$M301"–"$M316" of the roller (rotary) axis and its test run.
class RollerAxis : public DeviceParamPage
{
    Q_OBJECT
public:
    explicit RollerAxis(QWidget *parent = nullptr);
    ~RollerAxis() override;

private slots:
    void on_direction_M301_clicked(bool checked);
    void on_cboxTowards_currentIndexChanged(int index);

protected:
    QString testRunArgument() const override { return QStringLiteral("0"); }

private:
    void buildForm();

    QCheckBox *m_direction = nullptr;
    QComboBox *m_towards = nullptr;
    QList<QWidget *> m_pulsesRow;
};
