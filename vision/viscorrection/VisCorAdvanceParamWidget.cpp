/*
 * Builds a dialog for four filter sizes, each shown by a slider and a text field, and keeps every
 * adjusted value odd and within its range. A slider move or a finished edit passes through
 * ensureOdd, which corrects both controls, and the result is stored in a member. Signals are
 * blocked during these corrections so that the handlers do not set each other off. The members
 * leave the dialog together through sendParam when OK is clicked.
 */
#include "VisCorAdvanceParamWidget.h"

#include "DecimalInput.h"

#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

QSlider *makeSlider(QWidget *parent, const char *name)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    return slider;
}

QLineEdit *makeEdit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // The field starts disabled, so it shows the value while the slider takes the input.
    edit->setEnabled(false);
    edit->setMinimumHeight(28);
    return edit;
}

} // namespace

void Ui_VisCorAdvanceParamWidget::setupUi(QWidget *widget)
{
    widget->setObjectName("VisCorAdvanceParamWidget");
    widget->resize(331, 251);
    gridLayout_3 = new QGridLayout(widget);
    gridLayout_3->setObjectName("gridLayout_3");
    gridLayout_2 = new QGridLayout;
    gridLayout_2->setObjectName("gridLayout_2");
    verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setSpacing(10);
    label_2 = new QLabel(widget);
    label_2->setObjectName("label_2");
    label = new QLabel(widget);
    label->setObjectName("label");
    label_3 = new QLabel(widget);
    label_3->setObjectName("label_3");
    label_4 = new QLabel(widget);
    label_4->setObjectName("label_4");
    // The captions sit in a layout separate from the sliders, so their order here must match the
    // grid rows below: blur, block, open, close.
    for (QLabel *caption : {label_2, label, label_3, label_4})
        verticalLayout->addWidget(caption);
    gridLayout = new QGridLayout;
    gridLayout->setObjectName("gridLayout");
    gridLayout->setSpacing(16);
    BlurSize_Slider = makeSlider(widget, "BlurSize_Slider");
    lineEdit_BlurSize = makeEdit(widget, "lineEdit_BlurSize");
    BlockSize_Slider = makeSlider(widget, "BlockSize_Slider");
    lineEdit_BlockSize = makeEdit(widget, "lineEdit_BlockSize");
    morph_open_Slider = makeSlider(widget, "morph_open_Slider");
    lineEdit_morph_open = makeEdit(widget, "lineEdit_morph_open");
    morph_close_Slider = makeSlider(widget, "morph_close_Slider");
    lineEdit_morph_close = makeEdit(widget, "lineEdit_morph_close");
    gridLayout->addWidget(BlurSize_Slider, 0, 0);
    gridLayout->addWidget(lineEdit_BlurSize, 0, 1);
    gridLayout->addWidget(BlockSize_Slider, 1, 0);
    gridLayout->addWidget(lineEdit_BlockSize, 1, 1);
    gridLayout->addWidget(morph_open_Slider, 2, 0);
    gridLayout->addWidget(lineEdit_morph_open, 2, 1);
    gridLayout->addWidget(morph_close_Slider, 3, 0);
    gridLayout->addWidget(lineEdit_morph_close, 3, 1);
    gridLayout->setColumnStretch(0, 3);
    gridLayout->setColumnStretch(1, 1);
    gridLayout_2->addLayout(verticalLayout, 0, 0);
    gridLayout_2->addLayout(gridLayout, 0, 1);
    gridLayout_3->addLayout(gridLayout_2, 0, 0, 1, 2);
    horizontalSpacer = new QSpacerItem(219, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_3->addItem(horizontalSpacer, 1, 0);
    OKBtn = new QPushButton(widget);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setMinimumSize(85, 35);
    gridLayout_3->addWidget(OKBtn, 1, 1);
    retranslateUi(widget);
    // Connects OKBtn to on_OKBtn_clicked by object name, so it has to run after the button exists
    // and is named. The slider and field handlers do not follow that naming and are connected in
    // initConnections.
    QMetaObject::connectSlotsByName(widget);
}

// Sets the captions apart from building the controls, so it can run again after a language change.
// The window title is not covered; the constructor sets it.
void Ui_VisCorAdvanceParamWidget::retranslateUi(QWidget *)
{
    label_2->setText(VisCorAdvanceParamWidget::tr("高斯模糊："));
    label->setText(VisCorAdvanceParamWidget::tr("自适应阈值："));
    label_3->setText(VisCorAdvanceParamWidget::tr("开运算："));
    label_4->setText(VisCorAdvanceParamWidget::tr("闭运算："));
    OKBtn->setText(VisCorAdvanceParamWidget::tr("确定"));
}

VisCorAdvanceParamWidget::VisCorAdvanceParamWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_VisCorAdvanceParamWidget)
{
    ui->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("高级参数设置"));
    // The order matters: initUI sets the sliders before initConnections, so the starting values do
    // not run the change handlers.
    initUI();
    initConnections();
}

VisCorAdvanceParamWidget::~VisCorAdvanceParamWidget()
{
    // Only the struct of pointers is freed here; the controls are children of this widget and go
    // with it.
    delete ui;
}

// Clamps first, then moves an even value to an odd neighbour inside the range. For 3 to 21, 10
// becomes 9, 40 becomes 21 and 1 becomes 3.
int VisCorAdvanceParamWidget::ensureOdd(int value, int min, int max)
{
    const int c = std::min(std::max(value, min), max);
    if (c % 2 != 0)
        return c;
    // Stepping down could leave the range only when the value equals an even minimum, and then it
    // steps up: with minimum 4, 4 becomes 5.
    const int result = c > min ? c - 1 : min + 1;
    qDebug() << "调整为奇数:" << result;
    return result;
}

void VisCorAdvanceParamWidget::initUI()
{
    struct Row
    {
        QSlider *slider;
        QLineEdit *edit;
        int max;
        int value;
        int tick;
    };
    // The maximums 21, 51, 31 and 11 appear again in the slider handlers and the text handlers
    // below. Change them together, or a control will allow values that its handler cuts off.
    const Row rows[] = {{ui->BlurSize_Slider, ui->lineEdit_BlurSize, 21, m_blurSize, 2},
                        {ui->BlockSize_Slider, ui->lineEdit_BlockSize, 51, m_blockSize, 4},
                        {ui->morph_open_Slider, ui->lineEdit_morph_open, 31, m_openSize, 4},
                        {ui->morph_close_Slider, ui->lineEdit_morph_close, 11, m_closeSize, 1}};
    for (const Row &row : rows) {
        // The range comes before the value, because a slider clamps setValue to the range it has
        // at that moment.
        row.slider->setMinimum(3);
        row.slider->setMaximum(row.max);
        row.slider->setValue(row.value);
        row.slider->setTickPosition(QSlider::TicksBelow);
        // Ticks are only marks; they do not restrict where the slider can stop.
        row.slider->setTickInterval(row.tick);
        // The starting value is written as it is, without ensureOdd, so the member defaults must
        // already be odd and in range for slider and field to agree.
        updateLineEditFromSlider(row.edit, row.value);
        row.edit->setValidator(DecimalInput::wholeValidator(3, row.max, row.edit));
    }
}

void VisCorAdvanceParamWidget::initConnections()
{
    connect(ui->BlockSize_Slider, &QSlider::valueChanged, this, &VisCorAdvanceParamWidget::onBlockSizeSliderChanged);
    connect(ui->BlurSize_Slider, &QSlider::valueChanged, this, &VisCorAdvanceParamWidget::onBlurSizeSliderChanged);
    connect(ui->morph_open_Slider, &QSlider::valueChanged, this, &VisCorAdvanceParamWidget::onMorphOpenSliderChanged);
    connect(ui->morph_close_Slider, &QSlider::valueChanged, this,
            &VisCorAdvanceParamWidget::onMorphCloseSliderChanged);
    connect(ui->lineEdit_BlockSize, &QLineEdit::editingFinished, this, &VisCorAdvanceParamWidget::onBlockSizeTextEdited);
    connect(ui->lineEdit_BlurSize, &QLineEdit::editingFinished, this, &VisCorAdvanceParamWidget::onBlurSizeTextEdited);
    connect(ui->lineEdit_morph_open, &QLineEdit::editingFinished, this, &VisCorAdvanceParamWidget::onMorphOpenTextEdited);
    connect(ui->lineEdit_morph_close, &QLineEdit::editingFinished, this,
            &VisCorAdvanceParamWidget::onMorphCloseTextEdited);
}

// Corrects one slider and field pair and returns the value to store. If the blur slider is dragged
// to 20, the slider is put back to 19, the field shows 19 and the caller keeps 19.
int VisCorAdvanceParamWidget::sliderChanged(QSlider *slider, QLineEdit *edit, int value, int max)
{
    const int odd = ensureOdd(value, 3, max);
    if (odd != slider->value()) {
        // Without the blocker, setValue would emit valueChanged and enter the same handler again.
        const QSignalBlocker block(slider);
        slider->setValue(odd);
    }
    updateLineEditFromSlider(edit, odd);
    return odd;
}

void VisCorAdvanceParamWidget::onBlockSizeSliderChanged(int value)
{
    m_blockSize = sliderChanged(ui->BlockSize_Slider, ui->lineEdit_BlockSize, value, 51);
}

void VisCorAdvanceParamWidget::onBlurSizeSliderChanged(int value)
{
    m_blurSize = sliderChanged(ui->BlurSize_Slider, ui->lineEdit_BlurSize, value, 21);
}

void VisCorAdvanceParamWidget::onMorphOpenSliderChanged(int value)
{
    m_openSize = sliderChanged(ui->morph_open_Slider, ui->lineEdit_morph_open, value, 31);
}

void VisCorAdvanceParamWidget::onMorphCloseSliderChanged(int value)
{
    m_closeSize = sliderChanged(ui->morph_close_Slider, ui->lineEdit_morph_close, value, 11);
}

// The way back from field to slider. With the limits of the open size, "40" becomes 31 and "8"
// becomes 7, and the corrected number is written into both controls.
void VisCorAdvanceParamWidget::updateSliderFromLineEdit(QSlider *slider, QLineEdit *edit, int min, int max)
{
    int number = 0;
    if (DecimalInput::parseWhole(edit->text(), number)) {
        const int odd = ensureOdd(number, min, max);
        // The blocked signal means the slider's handler does not store the value, so each caller
        // reads the slider afterwards and updates its member.
        const QSignalBlocker block(slider);
        slider->setValue(odd);
        updateLineEditFromSlider(edit, odd);
    } else {
        // Text that is not a whole number is replaced by the slider's value, which leaves the
        // setting unchanged.
        updateLineEditFromSlider(edit, slider->value());
    }
}

void VisCorAdvanceParamWidget::updateLineEditFromSlider(QLineEdit *edit, int value)
{
    edit->setText(QString::number(value));
}

void VisCorAdvanceParamWidget::onBlockSizeTextEdited()
{
    updateSliderFromLineEdit(ui->BlockSize_Slider, ui->lineEdit_BlockSize, 3, 51);
    // Reading the slider rather than the text gives the corrected value, whether or not the text
    // could be parsed.
    m_blockSize = ui->BlockSize_Slider->value();
}

void VisCorAdvanceParamWidget::onBlurSizeTextEdited()
{
    updateSliderFromLineEdit(ui->BlurSize_Slider, ui->lineEdit_BlurSize, 3, 21);
    m_blurSize = ui->BlurSize_Slider->value();
}

void VisCorAdvanceParamWidget::onMorphOpenTextEdited()
{
    updateSliderFromLineEdit(ui->morph_open_Slider, ui->lineEdit_morph_open, 3, 31);
    m_openSize = ui->morph_open_Slider->value();
}

void VisCorAdvanceParamWidget::onMorphCloseTextEdited()
{
    updateSliderFromLineEdit(ui->morph_close_Slider, ui->lineEdit_morph_close, 3, 11);
    m_closeSize = ui->morph_close_Slider->value();
}

void VisCorAdvanceParamWidget::on_OKBtn_clicked()
{
    qDebug() << "BlockSize" << m_blockSize;
    qDebug() << "BlurSize" << m_blurSize;
    qDebug() << "morph_open" << m_openSize;
    qDebug() << "morph_close" << m_closeSize;
    // The order is block, blur, open, close, unlike the rows on screen, where blur comes first.
    // All four are plain ints, so the compiler would not notice a swap. Closing the window another
    // way sends nothing, yet the members keep the adjusted values for the next OK.
    emit sendParam(m_blockSize, m_blurSize, m_openSize, m_closeSize);
    close();
}
