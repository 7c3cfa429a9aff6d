#pragma once

#include "DeviceInfo/DeviceParamPage.h"

class QComboBox;

// "夹爪": parameters "$M401"–"$M416" of the gripper axis and its test run.
class GrabPlateWidget : public DeviceParamPage
{
    Q_OBJECT
public:
    explicit GrabPlateWidget(QWidget *parent = nullptr);
    ~GrabPlateWidget() override;

private slots:
    void on_direction_M401_clicked(bool checked);
    void on_cboxTowards_currentIndexChanged(int index);

protected:
    QString testRunArgument() const override;

private:
    void buildForm();

    QCheckBox *m_direction = nullptr;
    QComboBox *m_towards = nullptr;
    QLineEdit *m_diameter = nullptr;
};
