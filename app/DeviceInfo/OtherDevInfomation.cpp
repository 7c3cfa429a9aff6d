#include "DeviceInfo/OtherDevInfomation.h"

#include "CommonApi.h"
#include "DeviceInfo/DeviceParamCommand.h"

#include <QCheckBox>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>

#include <algorithm>

namespace {

DeviceParamPageOptions otherOptions()
{
    DeviceParamPageOptions o;
    o.title = OtherDevInfomation::tr("其他设备");
    o.logSource = QStringLiteral("DeviceInfo/OtherDevInfomation.cpp");
    o.modeOnClose = false;
    return o;
}

} // namespace

OtherDevInfomation::OtherDevInfomation(QWidget *parent)
    : DeviceParamPage(otherOptions(), parent)
{
    buildForm();
    setupPage();
    fillControls();
}

OtherDevInfomation::~OtherDevInfomation() = default;

void OtherDevInfomation::buildForm()
{
    setObjectName(QStringLiteral("OtherDevInfomation"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "QWidget#OtherDevInfomation{background-color:#ffffff;font-size:13px;}"
        "QCheckBox::indicator{width:12px;height:12px;border:1px solid #888888;background-color:#ffffff;image:none;}"
        "QCheckBox::indicator:pressed{background-color:#b0b0b0;}"
        "QCheckBox::indicator:checked{background-color:#158cc5;border-color:#158cc5;image:url(:/image/Click.png);}"
        "QSlider::groove:horizontal{height:8px;border:1px solid #999999;border-radius:3px;background:#fcfcfc;}"
        "QSlider::sub-page:horizontal{background:#158cc5;border-radius:3px;}"
        "QSlider::handle:horizontal{width:8px;background:#ffffff;border:3px solid #158cc5;margin:-4px 0;}"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(20, 20, 20, 20);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(10);
    grid->setColumnStretch(0, 1);
    struct Row
    {
        int row;
        QString label;
        QString enable;
        const char *box;
    };
    const Row rows[] = {{0, tr("安全门"), tr("使能"), "cbsSafedoor"},
                        {1, tr("蜂鸣器"), tr("使能"), "cbbeep"},
                        {4, tr("风扇"), tr("使能"), "cbsSafefan"},
                        {5, tr("补光灯"), tr("使能"), "cblighting"},
                        {6, tr("测试灯光"), tr("开启"), "cblightopen"}};
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("horizontalSlider"));
    m_slider->setRange(0, 255);
    for (const Row &r : rows) {
        auto *label = new QLabel(r.label, this);
        auto *enable = new QLabel(r.enable, this);
        auto *box = new QCheckBox(this);
        box->setObjectName(QLatin1String(r.box));
        grid->addWidget(label, r.row, 0);
        grid->addWidget(enable, r.row, 3);
        grid->addWidget(box, r.row, 4);
        if (r.row >= 5) {
            // Fill and test lights are not fitted to the machines this page serves.
            label->hide();
            enable->hide();
            box->hide();
        }
    }
    grid->addWidget(m_slider, 5, 1);
    m_slider->hide();
    resize(621, sizeHint().height());
}

void OtherDevInfomation::fillControls()
{
    auto bit = [](const QString &key, int n) {
        qlonglong word = 0;
        readWord(key, word);
        return bool(word & (qlonglong(1) << n));
    };
    auto set = [this](const char *name, bool on) {
        auto *box = findChild<QCheckBox *>(QLatin1String(name));
        const QSignalBlocker block(box);
        box->setChecked(on);
    };
    set("cblighting", bit(QStringLiteral("$LT00"), 0));
    set("cblightopen", bit(QStringLiteral("$VL"), 0));
    set("cbsSafefan", bit(QStringLiteral("$FAN00"), 0));
    set("cbbeep", bit(QStringLiteral("$FUN3"), 0));
    set("cbsSafedoor", bit(QStringLiteral("$FUN3"), 1));
    qlonglong brightness = 0;
    readWord(QStringLiteral("$LT01"), brightness);
    const QSignalBlocker block(m_slider);
    m_slider->setValue(int(std::clamp<qlonglong>(brightness, 0, 255)));
}

void OtherDevInfomation::bitClicked(const char *box, const QString &key, int bit, bool checked)
{
    if (!setBit(key, bit, checked)) {
        auto *control = findChild<QCheckBox *>(QLatin1String(box));
        const QSignalBlocker block(control);
        control->setChecked(!checked);
    }
}

void OtherDevInfomation::wholeValue(const QString &key, qlonglong value)
{
    if (!linkUp()) {
        tellOffline();
        fillControls();
        return;
    }
    const QString text = QString::number(value);
    sendLine(DeviceParamCommand::build(key, text), QStringLiteral("send cmd : "));
    storeValue(key, text);
}

void OtherDevInfomation::on_cbsSafedoor_clicked(bool checked)
{
    bitClicked("cbsSafedoor", QStringLiteral("$FUN3"), 1, checked);
}

void OtherDevInfomation::on_cbbeep_clicked(bool checked)
{
    bitClicked("cbbeep", QStringLiteral("$FUN3"), 0, checked);
}

void OtherDevInfomation::on_cbsSafefan_clicked(bool checked)
{
    bitClicked("cbsSafefan", QStringLiteral("$FAN00"), 0, checked);
}

void OtherDevInfomation::on_cblighting_clicked(bool checked)
{
    bitClicked("cblighting", QStringLiteral("$LT00"), 0, checked);
}

void OtherDevInfomation::on_cblightopen_clicked(bool checked)
{
    wholeValue(QStringLiteral("$VL"), checked ? 1 : 0);
}

void OtherDevInfomation::on_horizontalSlider_sliderReleased()
{
    wholeValue(QStringLiteral("$LT01"), m_slider->value());
}
