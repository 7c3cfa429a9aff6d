#pragma once

#include "DeviceInfo/DeviceParamPage.h"

class QSlider;

// "其他设备": safety door and beeper ("$FUN3"), fan ("$FAN00"), and the hidden fill-light and
// test-light rows ("$LT00", "$LT01", "$VL").
class OtherDevInfomation : public DeviceParamPage
{
    Q_OBJECT
public:
    explicit OtherDevInfomation(QWidget *parent = nullptr);
    ~OtherDevInfomation() override;

private slots:
    void on_cbsSafedoor_clicked(bool checked);
    void on_cbbeep_clicked(bool checked);
    void on_cbsSafefan_clicked(bool checked);
    void on_cblighting_clicked(bool checked);
    void on_cblightopen_clicked(bool checked);
    void on_horizontalSlider_sliderReleased();

private:
    void buildForm();
    void fillControls();
    void bitClicked(const char *box, const QString &key, int bit, bool checked);
    void wholeValue(const QString &key, qlonglong value);

    QSlider *m_slider = nullptr;
};
