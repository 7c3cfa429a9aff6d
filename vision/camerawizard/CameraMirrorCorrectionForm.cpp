/*
 * Builds the widget tree of the wizard window: a step strip, camera and laser parameter controls,
 * two image areas, and a bottom strip with a hint beside six stacked pages. setupUi creates and
 * names the controls, lets retranslateUi fill in the captions and, as its last step, connects
 * slots by object name. The widgets belong to their Qt parents while the form class keeps plain
 * pointers to them, so the pointers are valid only as long as the wizard lives. Object names, page
 * order and the order of the closing steps affect behaviour; the rest is layout.
 */
#include "CameraMirrorCorrection.h"
#include "OkulonResources.h"

#include <algorithm>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "viscorrection/ImageViewer.h"
#include "WholeSpinBox.h"

namespace {

// The spin box arrows hang on the dynamic properties upIcon and downIcon: until one holds "normal"
// or "disabled", no picture rule matches. Qt evaluates such property selectors when a widget is
// polished, so after changing the property the box has to be unpolished and polished again before
// the new arrow shows. The sheet is set on the wizard and cascades to its children.
const char *const kStyle =
    "QWidget{background-color:#ffffff;font-size:13px;}\n"
    "QPushButton{background-color:#158cc5;color:#ffffff;border:none;border-radius:3px;padding:0 10px;}\n"
    "QPushButton:hover{background-color:#02b5ec;}\n"
    "QPushButton:pressed{background-color:#106c96;}\n"
    "QPushButton:disabled{background-color:#9cc9df;}\n"
    "QSpinBox{border:1px solid #158cc5;border-radius:3px;padding-right:16px;}\n"
    "QSpinBox::up-button{subcontrol-origin:border;subcontrol-position:top right;width:16px;border:none;}\n"
    "QSpinBox::down-button{subcontrol-origin:border;subcontrol-position:bottom right;width:16px;border:none;}\n"
    "QSpinBox[upIcon=\"normal\"]::up-arrow{image:url(:/image/upArrow_black.png);}\n"
    "QSpinBox[upIcon=\"disabled\"]::up-arrow{image:url(:/image/upArrow_gray.png);}\n"
    "QSpinBox[downIcon=\"normal\"]::down-arrow{image:url(:/image/downArrow_black.png);}\n"
    "QSpinBox[downIcon=\"disabled\"]::down-arrow{image:url(:/image/downArrow_gray.png);}\n"
    "QCheckBox::indicator:checked{image:url(:/image/Click.png);}\n";

// The object name matters beyond debugging: connectSlotsByName at the end of setupUi finds the
// button by it, so "FocusBtn" pairs with on_FocusBtn_clicked. The caption stays empty until
// retranslateUi runs.
QPushButton *button(QWidget *parent, const char *name, int minHeight = 34)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    b->setMinimumHeight(minHeight);
    return b;
}

// Inside setupUi the member called label hides this function, which is why the calls there are
// written ::label.
QLabel *label(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

// The stack takes ownership of the page and appends it, so the order of the calls fixes the index:
// page0 is 0 and page5 is 5. A page inserted in between would shift the index of each later one.
QWidget *page(QStackedWidget *stack, const char *name)
{
    auto *p = new QWidget();
    p->setObjectName(name);
    stack->addWidget(p);
    return p;
}

// The leading stretch takes the spare width, so the controls sit against the right edge in list
// order. Call it once per page, because Qt refuses a second layout on the same widget.
void fillPage(QWidget *p, const QList<QWidget *> &controls)
{
    auto *row = new QHBoxLayout(p);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    for (QWidget *w : controls) {
        // Has no effect on a control created on this page; one created elsewhere would move here
        // and be owned by the page.
        w->setParent(p);
        row->addWidget(w);
    }
}

} // namespace

// Meant to run once per wizard: it installs the top-level layout and sets the member pointers,
// which retranslateUi then dereferences without a check.
void Ui_CameraMirrorCorrection::setupUi(QWidget *wizard)
{
    // Comes before the style sheet and the arrow labels, since both refer to pictures under
    // :/image.
    initOkulonResources();
    // A name already given by the caller is kept; the default only fills an empty one.
    if (wizard->objectName().isEmpty())
        wizard->setObjectName("CameraMirrorCorrection");
    wizard->resize(1056, 693);
    wizard->setStyleSheet(kStyle);
    auto *outer = new QVBoxLayout(wizard);

    // Step strip.
    auto *strip = new QHBoxLayout();
    cameraCorrectionBtn = button(wizard, "cameraCorrectionBtn");
    label = ::label(wizard, "label");
    label_3 = ::label(wizard, "label_3");
    for (QLabel *arrow : {label, label_3}) {
        arrow->setStyleSheet("image: url(:/image/icon_sources/right.png);");
        arrow->setMinimumWidth(30);
    }
    redLightBtn = button(wizard, "redLightBtn");
    frameCorrectionBtn = button(wizard, "frameCorrectionBtn");
    strip->addStretch(1);
    strip->addWidget(cameraCorrectionBtn);
    strip->addWidget(label);
    strip->addWidget(redLightBtn);
    strip->addWidget(label_3);
    strip->addWidget(frameCorrectionBtn);
    strip->addStretch(1);
    outer->addLayout(strip);

    // Camera and parameter grids with stretches 1, 5, 2, 4, 1.
    auto *grids = new QHBoxLayout();
    auto *camera = new QGridLayout();
    label_5 = ::label(wizard, "label_5");
    ExposureSlider = new QSlider(Qt::Horizontal, wizard);
    ExposureSlider->setObjectName("ExposureSlider");
    // The range has to precede the value. With Qt's default range of 0 to 99, setValue(-3) would
    // be clamped to 0, and the later range would then pull it to -1 instead of -3.
    ExposureSlider->setRange(-13, -1);
    // Qt's default page step of 10 would cross most of the 12 steps between -13 and -1 in one
    // click on the groove.
    ExposureSlider->setPageStep(1);
    ExposureSlider->setValue(-3);
    ExposureSlider->setMinimumWidth(100);
    lineEdit_Exposure = new QLineEdit(wizard);
    lineEdit_Exposure->setObjectName("lineEdit_Exposure");
    lineEdit_Exposure->setMaximumWidth(50);
    // Keeps an input method from composing text in this field, so key presses arrive directly as
    // characters.
    lineEdit_Exposure->setAttribute(Qt::WA_InputMethodEnabled, false);
    label_6 = ::label(wizard, "label_6");
    // No range is set here, so the slider starts with Qt's default of 0 to 99.
    FillLightSlider = new QSlider(Qt::Horizontal, wizard);
    FillLightSlider->setObjectName("FillLightSlider");
    FillLightSlider->setMinimumWidth(100);
    checkBox_Enable = new QCheckBox(wizard);
    checkBox_Enable->setObjectName("checkBox_Enable");
    checkBox_Open = new QCheckBox(wizard);
    checkBox_Open->setObjectName("checkBox_Open");
    FocusBtn = button(wizard, "FocusBtn", 31);
    FocusBtn->setMinimumWidth(95);
    camera->addWidget(label_5, 0, 0);
    camera->addWidget(ExposureSlider, 0, 1);
    camera->addWidget(lineEdit_Exposure, 0, 2);
    camera->addWidget(label_6, 1, 0);
    camera->addWidget(FillLightSlider, 1, 1);
    camera->addWidget(checkBox_Enable, 1, 2);
    camera->addWidget(checkBox_Open, 1, 3);
    camera->addWidget(FocusBtn, 0, 4, 2, 1);

    auto *params = new QGridLayout();
    label_10 = ::label(wizard, "label_10");
    spinBox_power = new WholeSpinBox(wizard);
    spinBox_power->setObjectName("spinBox_power");
    spinBox_power->setRange(0, 100);
    spinBox_power->setValue(90);
    spinBox_power->setMinimumHeight(25);
    label_11 = ::label(wizard, "label_11");
    label_9 = ::label(wizard, "label_9");
    spinBox_speed = new WholeSpinBox(wizard);
    spinBox_speed->setObjectName("spinBox_speed");
    // Set before the value for the same reason as the exposure range: the default maximum of 99
    // would cut 1000 down to 99.
    spinBox_speed->setRange(1, 10000);
    spinBox_speed->setSingleStep(500);
    spinBox_speed->setValue(1000);
    spinBox_speed->setMinimumHeight(25);
    label_12 = ::label(wizard, "label_12");
    params->addWidget(label_10, 0, 0);
    params->addWidget(spinBox_power, 0, 1);
    params->addWidget(label_11, 0, 2);
    params->addWidget(label_9, 1, 0);
    params->addWidget(spinBox_speed, 1, 1);
    params->addWidget(label_12, 1, 2);

    grids->addStretch(1);
    grids->addLayout(camera, 5);
    grids->addStretch(2);
    grids->addLayout(params, 4);
    grids->addStretch(1);
    outer->addLayout(grids);

    // The two image areas.
    frame = new QFrame(wizard);
    frame->setObjectName("frame");
    frame->setFrameShape(QFrame::Box);
    // The image widgets ask for at least 400 in height, so the frame can only vary between that
    // plus its margins and this cap, although it holds the stretch of the outer layout.
    frame->setMaximumHeight(450);
    // The selector names this one frame. A plain QFrame rule would also match the QLabel inside,
    // because QLabel derives from QFrame, and draw a second border around it.
    frame->setStyleSheet("QWidget#frame{\n\tborder: 1px solid #dcdcdc;\n}");
    auto *images = new QHBoxLayout(frame);
    label_4 = ::label(frame, "label_4");
    label_4->setMinimumSize(500, 400);
    label_4->setAlignment(Qt::AlignCenter);
    imageView = new ImageViewer(frame);
    imageView->setObjectName("imageView");
    imageView->setMinimumSize(500, 400);
    images->addWidget(label_4);
    images->addWidget(imageView);
    outer->addWidget(frame, 1);

    line = new QFrame(wizard);
    line->setObjectName("line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line);

    // Bottom strip: hint at the left, the pages at the right.
    auto *bottomWidget = new QWidget(wizard);
    bottomWidget->setMaximumHeight(80);
    auto *bottom = new QHBoxLayout(bottomWidget);
    bottom->setContentsMargins(0, 0, 0, 0);
    labelHint = ::label(bottomWidget, "labelHint");
    labelHint->setWordWrap(true);
    stackedWidget = new QStackedWidget(bottomWidget);
    stackedWidget->setObjectName("stackedWidget");
    // Equal stretches share the strip between hint and pages; word wrap lets a long hint grow
    // downwards instead of squeezing the buttons.
    bottom->addWidget(labelHint, 1);
    bottom->addWidget(stackedWidget, 1);
    outer->addWidget(bottomWidget);

    page0 = page(stackedWidget, "page0");
    correctCameraBtn = button(page0, "correctCameraBtn");
    ManualCorBtn = button(page0, "ManualCorBtn");
    VisualCorBtn = button(page0, "VisualCorBtn");
    fillPage(page0, {correctCameraBtn, ManualCorBtn, VisualCorBtn});

    page1 = page(stackedWidget, "page1");
    PreviousPageBtn = button(page1, "PreviousPageBtn");
    // Starts disabled, as there is no earlier picture to go back to when the form opens.
    PreviousPageBtn->setEnabled(false);
    calibrationCameraBtn = button(page1, "calibrationCameraBtn");
    fillPage(page1, {PreviousPageBtn, calibrationCameraBtn});

    page2 = page(stackedWidget, "page2");
    label_7 = ::label(page2, "label_7");
    lineEdit = new QLineEdit(page2);
    lineEdit->setObjectName("lineEdit");
    lineEdit->setMaximumWidth(40);
    label_8 = ::label(page2, "label_8");
    sendNineCircle = button(page2, "sendNineCircle");
    grab4Dot = button(page2, "grab4Dot");
    correct9CirrcesBtn = button(page2, "correct9CirrcesBtn");
    AutoCorrectionBtn = button(page2, "AutoCorrectionBtn");
    fillPage(page2, {label_7, lineEdit, label_8, sendNineCircle, grab4Dot, correct9CirrcesBtn, AutoCorrectionBtn});

    page3 = page(stackedWidget, "page3");
    CorrectFinishBtn = button(page3, "CorrectFinishBtn");
    fillPage(page3, {CorrectFinishBtn});

    page4 = page(stackedWidget, "page4");
    PerspectiveTransformationBtn = button(page4, "PerspectiveTransformationBtn");
    fillPage(page4, {PerspectiveTransformationBtn});

    page5 = page(stackedWidget, "page5");
    skipCameraBtn = button(page5, "skipCameraBtn");
    visionCorrectionBtn = button(page5, "visionCorrectionBtn");
    fillPage(page5, {skipCameraBtn, visionCorrectionBtn});

    // Must precede the width calculation for FocusBtn, which measures the translated caption;
    // before this call the text is empty and the minimum would always come out as 95. A caption 80
    // pixels wide gives max(95, 80 + 24) = 104.
    retranslateUi(wizard);
    // The design width, wider where the translated caption needs it (the sheet pads 10 a side).
    FocusBtn->setMinimumWidth(std::max(95, FocusBtn->fontMetrics().horizontalAdvance(FocusBtn->text()) + 24));
    stackedWidget->setCurrentIndex(0);
    // Connects slots of the wizard called on_<object name>_<signal> to the matching children. It
    // searches by name, so it has to follow the creation, naming and parenting of the controls.
    // Renaming an object or a slot still compiles, but the connection is lost and Qt only prints a
    // warning at run time.
    QMetaObject::connectSlotsByName(wizard);
}

// Without a matching translation, translate returns the source text, so the Chinese literals
// double as lookup keys: editing one detaches it from its translation entry. Running this again
// changes the captions but does not recompute the width of FocusBtn, which setupUi does once.
void Ui_CameraMirrorCorrection::retranslateUi(QWidget *wizard)
{
    wizard->setWindowTitle(QCoreApplication::translate("CameraMirrorCorrection", "相机矫正"));
    cameraCorrectionBtn->setText(QCoreApplication::translate("CameraMirrorCorrection", "相机校正"));
    redLightBtn->setText(QCoreApplication::translate("CameraMirrorCorrection", "红光"));
    frameCorrectionBtn->setText(QCoreApplication::translate("CameraMirrorCorrection", "幅面校正"));
    label_5->setText(QCoreApplication::translate("CameraMirrorCorrection", "曝光"));
    label_6->setText(QCoreApplication::translate("CameraMirrorCorrection", "补光灯"));
    checkBox_Enable->setText(QCoreApplication::translate("CameraMirrorCorrection", "使能补光灯"));
    checkBox_Open->setText(QCoreApplication::translate("CameraMirrorCorrection", "开启补光灯"));
    FocusBtn->setText(QCoreApplication::translate("CameraMirrorCorrection", "自动对焦"));
    label_10->setText(QCoreApplication::translate("CameraMirrorCorrection", "加工功率"));
    label_11->setText(QCoreApplication::translate("CameraMirrorCorrection", "  %"));
    label_9->setText(QCoreApplication::translate("CameraMirrorCorrection", "加工速度"));
    label_12->setText(QCoreApplication::translate("CameraMirrorCorrection", "（mm/s）"));
    correctCameraBtn->setText(QCoreApplication::translate("CameraMirrorCorrection", "重新矫正相机"));
    ManualCorBtn->setText(QCoreApplication::translate("CameraMirrorCorrection", "手动矫正"));
    VisualCorBtn->setText(QCoreApplication::translate("CameraMirrorCorrection", "视觉矫正"));
    PreviousPageBtn->setText(QCoreApplication::translate("CameraMirrorCorrection", "上一张"));
    calibrationCameraBtn->setText(QCoreApplication::translate("CameraMirrorCorrection", "预览"));
    label_7->setText(QCoreApplication::translate("CameraMirrorCorrection", "范围"));
    // This is the starting value of an input field, not a caption: another call to retranslateUi
    // replaces whatever the user has typed with 80.
    lineEdit->setText(QCoreApplication::translate("CameraMirrorCorrection", "80"));
    label_8->setText(QCoreApplication::translate("CameraMirrorCorrection", "%"));
    sendNineCircle->setText(QCoreApplication::translate("CameraMirrorCorrection", "发送九个圆"));
    grab4Dot->setText(QCoreApplication::translate("CameraMirrorCorrection", "抓取图像"));
    // Shares its source text with ManualCorBtn. Context and text together form the key, so both
    // buttons receive the same translation; different wording would need different source texts or
    // a disambiguation.
    correct9CirrcesBtn->setText(QCoreApplication::translate("CameraMirrorCorrection", "手动矫正"));
    AutoCorrectionBtn->setText(QCoreApplication::translate("CameraMirrorCorrection", "自动矫正"));
    CorrectFinishBtn->setText(QCoreApplication::translate("CameraMirrorCorrection", "完成"));
    PerspectiveTransformationBtn->setText(QCoreApplication::translate("CameraMirrorCorrection", "幅面校正"));
    skipCameraBtn->setText(QCoreApplication::translate("CameraMirrorCorrection", "幅面校正"));
    visionCorrectionBtn->setText(QCoreApplication::translate("CameraMirrorCorrection", "进行振镜校正"));
}
