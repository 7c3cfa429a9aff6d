/*
 * Shows one colour plane of a picture as a black and white preview and reports the chosen plane
 * and threshold. The constructor converts the picture to 8-bit colour once. After that a radio
 * click, a slider move or a typed number updates the stored channel or threshold and leads to
 * refreshBinaryImage, which extracts the plane, thresholds it and emits ReturnShowMat. Slider and
 * text field write to each other, and the exchange ends because neither signals when its content
 * stays the same.
 */
#include "AdvancedWidget.h"

#include "DecimalInput.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "widgets/GeneralStyleSetting.h"
#include "widgets/VisionPrompt.h"

namespace {
const char kLog[] = "roi/AdvancedWidget.cpp";
}

// The controls are direct children of form, which therefore deletes them; as siblings, the radio
// buttons also exclude one another.
void Ui_AdvancedWidget::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("AdvancedWidget"));
    form->resize(310, 272);
    auto *layout = new QVBoxLayout(form);
    label = new QLabel(form);
    label->setObjectName(QStringLiteral("label"));
    layout->addWidget(label);
    auto *grid = new QGridLayout;
    auto make = [form](const char *name) {
        auto *b = new QRadioButton(form);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    RedRBtn = make("RedRBtn");
    GreenRBtn = make("GreenRBtn");
    BlueRBtn = make("BlueRBtn");
    HueRBtn = make("HueRBtn");
    SaturationRBtn = make("SaturationRBtn");
    ValueRBtn = make("ValueRBtn");
    grid->addWidget(RedRBtn, 0, 0);
    grid->addWidget(HueRBtn, 0, 1);
    grid->addWidget(GreenRBtn, 1, 0);
    grid->addWidget(SaturationRBtn, 1, 1);
    grid->addWidget(BlueRBtn, 2, 0);
    grid->addWidget(ValueRBtn, 2, 1);
    // GetCorresChannelMat needs one checked button, and an unknown index given to SetCannel does
    // not provide one.
    RedRBtn->setChecked(true);
    layout->addLayout(grid);
    label_6 = new QLabel(form);
    label_6->setObjectName(QStringLiteral("label_6"));
    layout->addWidget(label_6);
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    graySlider = new QSlider(Qt::Horizontal, form);
    graySlider->setObjectName(QStringLiteral("graySlider"));
    graySlider->setRange(0, 255);
    // No slot is connected yet, so slider and text get the same 128 by hand, equal to the initial
    // m_threshold.
    graySlider->setValue(128);
    lineEdit_gray = new QLineEdit(form);
    lineEdit_gray->setObjectName(QStringLiteral("lineEdit_gray"));
    lineEdit_gray->setText(QStringLiteral("128"));
    lineEdit_gray->setMinimumHeight(25);
    lineEdit_gray->setMaximumWidth(55);
    label_BinaryThreshold = new QLabel(form);
    label_BinaryThreshold->setObjectName(QStringLiteral("label_BinaryThreshold"));
    label_BinaryThreshold->setMaximumSize(18, 18);
    label_BinaryThreshold->setMinimumSize(18, 18);
    label_BinaryThreshold->setAlignment(Qt::AlignCenter);
    label_BinaryThreshold->setText(QStringLiteral("?"));
    label_BinaryThreshold->setStyleSheet(QStringLiteral(
        "QLabel{border:1px solid #158cc5;border-radius:9px;color:#158cc5;font-weight:bold;}"
        "QLabel:hover{background-color:#158cc5;color:#ffffff;}"));
    row->addWidget(graySlider);
    row->addWidget(lineEdit_gray);
    row->addWidget(label_BinaryThreshold);
    layout->addLayout(row);
    layout->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OKBtn = new QPushButton(form);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setMinimumSize(80, 31);
    OKBtn->setStyleSheet(g_generalActionButtonStyle);
    CancleBtn = new QPushButton(form);
    CancleBtn->setObjectName(QStringLiteral("CancleBtn"));
    CancleBtn->setMinimumSize(80, 31);
    CancleBtn->setStyleSheet(g_generalCancelButtonStyle);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancleBtn);
    layout->addLayout(buttons);
    form->setStyleSheet(g_generalSliderStyle
                        + QStringLiteral("QLineEdit{border:1px solid gray;border-radius:3px;padding-left:10px;}"
                                         "QWidget{background-color:#ffffff;}"));
    retranslateUi(form);
    // Comes after the controls exist and have names: graySlider and its valueChanged signal, for
    // example, are matched to on_graySlider_valueChanged. A control created later would stay
    // unconnected.
    QMetaObject::connectSlotsByName(form);
}

void Ui_AdvancedWidget::retranslateUi(QWidget *form)
{
    form->setWindowTitle(QStringLiteral("Form"));
    label->setText(AdvancedWidget::tr("通道"));
    RedRBtn->setText(AdvancedWidget::tr("R（红色）"));
    GreenRBtn->setText(AdvancedWidget::tr("G（绿色）"));
    BlueRBtn->setText(AdvancedWidget::tr("B（蓝色）"));
    HueRBtn->setText(AdvancedWidget::tr("H（色调）"));
    SaturationRBtn->setText(AdvancedWidget::tr("S（饱和度）"));
    ValueRBtn->setText(AdvancedWidget::tr("V（明度）"));
    label_6->setText(AdvancedWidget::tr("二值化阈值"));
    OKBtn->setText(AdvancedWidget::tr("确定"));
    CancleBtn->setText(AdvancedWidget::tr("取消"));
}

AdvancedWidget::AdvancedWidget(QWidget *parent, cv::Mat image, int channel, int thresholdValue)
    : QWidget(parent)
    , ui(new Ui_AdvancedWidget)
{
    ui->setupUi(this);
    // Makes the widget a window of its own even when it has a parent; the modality below acts on
    // windows.
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    // The HSV split needs colour: grey pictures are expanded, other depths scaled to 8 bits.
    if (!image.empty()) {
        // m shares the caller's pixels, but each conversion below changes depth or channel count
        // and so allocates new ones. For 16 bits, 65535 / 257 = 255; other depths are not scaled,
        // only limited to 0..255.
        cv::Mat m = image;
        if (m.depth() != CV_8U)
            m.convertTo(m, CV_8U, m.depth() == CV_16U ? 1.0 / 257.0 : 1.0);
        if (m.channels() == 1)
            cv::cvtColor(m, m, cv::COLOR_GRAY2BGR);
        else if (m.channels() == 2) {
            cv::extractChannel(m, m, 0);
            cv::cvtColor(m, m, cv::COLOR_GRAY2BGR);
        }
        // Without a conversion m is still the caller's buffer, so the dialog takes its own copy.
        m_image = m.clone();
    }
    // The picture and the channel come before the threshold, because moving the slider away from
    // 128 already runs refreshBinaryImage, which reads both.
    SetCannel(channel);
    SetThresholdValue(thresholdValue);
    setWindowTitle(tr("高级"));
    // The upper bound is not 255: larger numbers may be typed, and the slider's range and
    // on_lineEdit_gray_editingFinished bring them down.
    ui->lineEdit_gray->setValidator(DecimalInput::wholeValidator(0, std::numeric_limits<int>::max(), this));
    ui->label_BinaryThreshold->setToolTip(tr(
        "【通道选择说明】\n"
        "1. R通道（红色）：RGB颜色空间的红色分量（0-255），适合红色目标与背景区分；\n"
        "2. G通道（绿色）：RGB颜色空间的绿色分量（0-255），适合绿色目标与背景区分；\n"
        "3. B通道（蓝色）：RGB颜色空间的蓝色分量（0-255），适合蓝色目标与背景区分；\n"
        "4. H通道（色调）：HSV颜色空间的色调分量，代表颜色种类（0-179），不受亮度影响，适合颜色精准匹配；\n"
        "5. S通道（饱和度）：HSV颜色空间的饱和度分量（0-255），代表颜色鲜艳程度；\n"
        "6. V通道（明度）：HSV颜色空间的明度分量（0-255），代表颜色明暗程度。\n"
        "【二值化阈值作用】\n"
        "阈值范围0-255：所选通道中大于阈值的像素变为255（白色），其余变为0（黑色）。\n"
        "【视觉识别】\n"
        "1. 减少噪声干扰；2. 增强目标与背景的对比度；3. 减少计算量；4. 根据光照和背景选择合适的通道和阈值。"));
}

AdvancedWidget::~AdvancedWidget()
{
    // Frees only the struct of pointers; the controls go with their parent widget.
    delete ui;
}

// This numbering is shared with m_channel, ReturnResult and the letters and cases in
// GetCorresChannelMat, so all must change together.
QRadioButton *AdvancedWidget::button(int index) const
{
    switch (index) {
    case 0: return ui->RedRBtn;
    case 1: return ui->GreenRBtn;
    case 2: return ui->BlueRBtn;
    case 3: return ui->HueRBtn;
    case 4: return ui->SaturationRBtn;
    case 5: return ui->ValueRBtn;
    default: return nullptr;
    }
}

void AdvancedWidget::SetCannel(int index)
{
    qDebug() << kLog << "index" << index;
    m_channel = index;
    // setChecked does not emit clicked, so choosing a channel from code refreshes no preview.
    if (QRadioButton *b = button(index))
        b->setChecked(true);
    else
        qWarning() << kLog << "无效的通道索引：" << index;
}

void AdvancedWidget::SetThresholdValue(int value)
{
    // Stored directly because the slider stays silent when it already stands at value.
    m_threshold = value;
    ui->graySlider->setValue(value);
}

// Takes the channel from the checked button, not from m_channel, and records its letter for the
// log. The result is empty unless image is 8-bit with three or four channels.
cv::Mat AdvancedWidget::GetCorresChannelMat(cv::Mat image)
{
    if (image.empty() || image.depth() != CV_8U || (image.channels() != 3 && image.channels() != 4))
        return {};
    cv::Mat bgr = image;
    if (image.channels() == 4)
        cv::cvtColor(image, bgr, cv::COLOR_BGRA2BGR);
    cv::Mat hsv;
    cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);
    std::vector<cv::Mat> planes, hsvPlanes;
    cv::split(image, planes);
    cv::split(hsv, hsvPlanes);
    static const char *letters[] = {"R", "G", "B", "H", "S", "V"};
    for (int i = 0; i < 6; ++i) {
        if (!button(i)->isChecked())
            continue;
        m_channelLetter = QString::fromLatin1(letters[i]);
        switch (i) {
        // OpenCV keeps colour as B, G, R, so red is plane 2. The HSV planes start at index 3:
        // saturation, i = 4, is hsvPlanes[1].
        case 0: return planes[2];
        case 1: return planes[1];
        case 2: return planes[0];
        default: return hsvPlanes[i - 3];
        }
    }
    VisionPrompt::show(tr("请选择一个通道"));
    return {};
}

void AdvancedWidget::refreshBinaryImage()
{
    if (m_image.empty())
        return;
    const cv::Mat plane = GetCorresChannelMat(m_image);
    if (plane.empty())
        return;
    cv::Mat binary;
    // Strictly greater: at threshold 128 a pixel of 128 becomes 0 and one of 129 becomes 255; at
    // 255 the whole preview is black.
    cv::threshold(plane, binary, m_threshold, 255, cv::THRESH_BINARY);
    emit ReturnShowMat(binary);
    qDebug() << kLog << QStringLiteral("通道: %1, 阈值: %2").arg(m_channelLetter).arg(m_threshold);
}

void AdvancedWidget::channelClicked(int index)
{
    // Set before the image check, so OK reports the clicked channel even without a picture.
    m_channel = index;
    if (m_image.empty()) {
        VisionPrompt::show(tr("还未截取模版图像"));
        return;
    }
    refreshBinaryImage();
}

void AdvancedWidget::on_RedRBtn_clicked()
{
    qDebug() << kLog << "通道个数" << m_image.channels();
    channelClicked(0);
}
void AdvancedWidget::on_GreenRBtn_clicked() { channelClicked(1); }
void AdvancedWidget::on_BlueRBtn_clicked() { channelClicked(2); }
void AdvancedWidget::on_HueRBtn_clicked() { channelClicked(3); }
void AdvancedWidget::on_SaturationRBtn_clicked() { channelClicked(4); }
void AdvancedWidget::on_ValueRBtn_clicked() { channelClicked(5); }

void AdvancedWidget::on_graySlider_valueChanged(int value)
{
    ui->lineEdit_gray->setText(QString::number(value));
    // While the handle is dragged only the text follows; the threshold and the preview wait for
    // sliderReleased. Keys, the wheel and setValue pass on at once.
    if (ui->graySlider->isSliderDown())
        return;
    m_threshold = value;
    refreshBinaryImage();
}

void AdvancedWidget::on_graySlider_sliderReleased()
{
    m_threshold = ui->graySlider->value();
    ui->lineEdit_gray->setText(QString::number(m_threshold));
    refreshBinaryImage();
}

// Runs on each keystroke and also when the slider slot writes the text. Refused text is replaced
// by the current threshold, which enters this slot once more with a number.
void AdvancedWidget::on_lineEdit_gray_textChanged(const QString &text)
{
    int v = 0;
    if (DecimalInput::parseWhole(text, v))
        ui->graySlider->setValue(v);
    else
        ui->lineEdit_gray->setText(QString::number(m_threshold));
}

// Settles what typing left open. With the slider at 255 and 2555 typed, the slider does not move
// and the text stays; here, once parsed, it is clamped to 255 and written back.
void AdvancedWidget::on_lineEdit_gray_editingFinished()
{
    int v = 0;
    if (!DecimalInput::parseWhole(ui->lineEdit_gray->text(), v)) {
        ui->lineEdit_gray->setText(QString::number(m_threshold));
        return;
    }
    m_threshold = std::clamp(v, 0, 255);
    ui->graySlider->setValue(m_threshold);
    ui->lineEdit_gray->setText(QString::number(m_threshold));
    refreshBinaryImage();
}

void AdvancedWidget::on_OKBtn_clicked()
{
    emit ReturnResult(true, m_channel, m_threshold);
    close();
}

// The zeros are no selection: receivers must test symbol first. Closing the window by its frame
// emits no ReturnResult at all.
void AdvancedWidget::on_CancleBtn_clicked()
{
    emit ReturnResult(false, 0, 0);
    close();
}
