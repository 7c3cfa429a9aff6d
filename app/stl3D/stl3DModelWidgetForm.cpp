/*
 * Builds the widget tree of the 3D engraving page in code and fills it with text. Small templates
 * and helpers create named widgets, number boxes and section headings; setupUi strings them into
 * nested layouts, and retranslateUi then sets the captions, so it can only run once the tree
 * exists. The object names given at creation are shared state of a kind: the one style sheet put
 * on the top widget picks out many widgets by them. The right-hand panel is a scroll area around a
 * stack of two pages, engraving controls first and relief service second, and the second holds a
 * smaller stack for login and registration. No signals are connected here, so related controls
 * such as a slider and its edit field start in step only because their initial values match.
 */
#include "stl3D/stl3DModelWidgetForm.h"

#include "DecimalInput.h"
#include "DecimalSpinBox.h"
#include "WholeSpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextEdit>

namespace {

// One sheet for the whole page, inherited by the descendants of the widget it is set on. Selectors
// with # match object names, so renaming a widget in setupUi silently drops its rule. An id
// selector outranks a plain type selector: m_loginBtn takes the #FF6347 background over the
// general QPushButton blue, also while hovered. The text is read as Latin-1, so it has to stay
// plain ASCII. The url(:/image/...) entries are Qt resource paths, and the images show only if
// those resources are built into the program.
const char *const kStyle =
    "QScrollArea#scrollArea{background-color: rgb(255, 255, 255);}\n"
    "QScrollArea::viewport{background: white;}\n"
    "QScrollBar:vertical{background: #f5f5f5; width: 12px; margin: 0px;}\n"
    "QScrollBar::handle:vertical{background: #dedede; min-height: 20px;}\n"
    "QScrollBar::handle:vertical:hover{background: #a0a0a0;}\n"
    "QScrollBar::sub-line:vertical{border: none; background: none; height: 12px; subcontrol-position: top; "
    "subcontrol-origin: margin;}\n"
    "QWidget#scrollAreaWidgetContents{background: transparent;}\n"
    "QPushButton{border: 0px solid gray; border-radius: 3px; background-color: #158cc5; color: #ffffff;}\n"
    "QPushButton:hover{border: 0px solid gray; border-radius: 3px; background-color: #02b5ec; color: #ffffff;}\n"
    "QPushButton:pressed{border: 0px solid gray; border-radius: 3px; background-color: #106c96; color: #ffffff;}\n"
    "QSlider::groove:horizontal{border: 1px solid #999999; height: 8px; background: #fcfcfc; margin: 2px 0; "
    "border-radius: 3px;}\n"
    "QSlider::handle:horizontal{background: #ffffff; border: 3px solid #158cc5; width: 8px; margin: -3px -1; "
    "border-radius: 7px 6px;}\n"
    "QSlider::sub-page:horizontal{background: #158cc5; border-radius: 4px; margin: 2px 0;}\n"
    "QLineEdit{border: 1px solid gray; border-radius: 3px; padding-left: 10px;}\n"
    "QLineEdit::placeholder{color: gray; padding-right: 25px;}\n"
    "QSpinBox, QDoubleSpinBox{border: 1px solid #c6c6c6; border-radius: 2px;}\n"
    "QSpinBox::up-button, QDoubleSpinBox::up-button{padding-top: 2px; width: 15px; height: 9px; "
    "image: url(:/image/upArrow_gray.png);}\n"
    "QSpinBox::up-button:hover, QDoubleSpinBox::up-button:hover{image: url(:/image/upArrow_black.png);}\n"
    "QSpinBox::down-button, QDoubleSpinBox::down-button{padding-bottom: 2px; width: 15px; height: 11px; "
    "image: url(:/image/downArrow_gray.png);}\n"
    "QSpinBox::down-button:hover, QDoubleSpinBox::down-button:hover{image: url(:/image/downArrow_black.png);}\n"
    "QCheckBox::indicator{width: 16px; height: 16px; border: 1px solid gray; border-radius: 2px;}\n"
    "QCheckBox::indicator:checked{background: #158cc5; image: url(:/image/Click.png);}\n"
    "QWidget#stl3DModelWidget{background-color: rgb(255, 255, 255);}\n"
    "QStackedWidget#stackedWidget{background: #ffffff;}\n"
    "QPushButton#userInfoBtn{background: transparent; font-size: 14px; color: rgb(0, 0, 0);}\n"
    "QPushButton#m_getOrderListBtn, QPushButton#userRegistrationBtn, QPushButton#m_selectImgBtn{padding: 6px 20px; "
    "font-size: 14px;}\n"
    "QPushButton#m_loginBtn, QPushButton#m_createOrderBtn, QPushButton#m_getWechatPayCodeBtn{padding: 6px 20px; "
    "font-size: 14px; background: #FF6347; color: white; border: none;}\n"
    "QCheckBox#checkBox_rememberPassWord{color: rgb(148, 148, 148);}\n"
    "QPushButton#ForgetPasswordBtn{border: none; border-radius: 3px; background: transparent; "
    "color: rgb(148, 148, 148);}\n"
    "QLabel#m_qrCodeLabel{border: 1px solid #cccccc; background: white;}\n"
    "QTextEdit{background: #F8F8F8; border: 1px solid #E0E0E0;}\n"
    "QComboBox{border: 1px solid gray; border-radius: 3px; padding-left: 10px;}\n"
    "QComboBox::drop-down{width: 25px; background: #ffffff;}\n"
    "QComboBox::down-arrow{image: url(:/image/downArrow.png); width: 18px; height: 20px;}\n"
    "QComboBox QAbstractItemView{height: 20px; border: 1px solid rgb(230, 230, 230); border-radius: 3px; "
    "background: rgb(255, 255, 255); outline: none;}\n"
    "QComboBox QAbstractItemView::item{color: rgb(0, 0, 0); height: 15px; width: 100px; font-size: 10pt; "
    "margin-right: 10px;}\n"
    "QComboBox QAbstractItemView::item:selected{background: #158cc5; color: #ffffff; "
    "border-bottom: 2px solid #ffffff;}\n";

// T needs a constructor that takes just a QWidget parent. The parent owns the new widget; with
// nullptr nobody owns it until a container such as a QStackedWidget or QScrollArea adopts it,
// which setupUi does for each page and for the scroll contents.
template <typename T>
T *make(QWidget *parent, const char *name, int minHeight = 0)
{
    auto *w = new T(parent);
    // The name is what the # selectors in kStyle match. It is converted as Latin-1, so names must
    // be ASCII.
    w->setObjectName(QLatin1String(name));
    // The default 0 means no explicit minimum, which leaves the height to the widget's own size
    // hint and the layout.
    if (minHeight > 0)
        w->setMinimumHeight(minHeight);
    return w;
}

QDoubleSpinBox *spin(QWidget *parent, const char *name, double lo, double hi, int decimals = 2)
{
    auto *s = make<DecimalSpinBox>(parent, name, 28);
    s->setDecimals(decimals);
    s->setRange(lo, hi);
    return s;
}

// A caption and a sunken line, stretched 1 : 12.
QHBoxLayout *header(QWidget *parent, QLabel *&label, const char *labelName, QFrame *&line, const char *lineName,
                    bool captionStretch = true)
{
    // The box has no parent yet; the caller's addLayout takes it over. The label and the line
    // belong to the given parent widget from the start, and they are handed back through the
    // reference arguments, which is how the form's own fields get filled.
    auto *box = new QHBoxLayout;
    box->setSpacing(0);
    label = make<QLabel>(parent, labelName);
    // A dynamic property that a style sheet can select on, as in [sectionHeader="true"]. kStyle
    // has no rule for it.
    label->setProperty("sectionHeader", true);
    line = make<QFrame>(parent, lineName);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    box->addWidget(label);
    box->addWidget(line);
    // Stretch is set by item index, 0 for the caption and 1 for the line, so both must already be
    // in the box. Without the caption's stretch the caption keeps its natural width and the line
    // takes all the rest; with it, the spare width is shared out 1 : 12.
    if (captionStretch)
        box->setStretch(0, 1);
    box->setStretch(1, 12);
    return box;
}

} // namespace

// Expects a top widget that has no layout yet, and is meant to run once per form: a second run
// would build a second tree and overwrite the pointers to the first. All widgets end up below top,
// which deletes them, so the form's pointers are valid only as long as top lives.
void Ui_stl3DModelWidget::setupUi(QWidget *top)
{
    // Matches the QWidget#stl3DModelWidget rule in kStyle, which paints the page white.
    top->setObjectName(QStringLiteral("stl3DModelWidget"));
    top->resize(1248, 833);
    top->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Set on the top widget only. Children created later pick it up through their parent, and
    // pages made without a parent get it when they are adopted.
    top->setStyleSheet(QLatin1String(kStyle));

    gridLayout_9 = new QGridLayout(top);
    gridLayout_9->setObjectName(QStringLiteral("gridLayout_9"));
    // Stays empty in this function. It only reserves the left cell of the page grid, next to the
    // control panel.
    viewLayout = new QHBoxLayout;
    viewLayout->setObjectName(QStringLiteral("viewLayout"));
    scrollArea = make<QScrollArea>(top, "scrollArea");
    scrollArea->setMinimumSize(0, 0);
    // Caps the control panel, so any width beyond that goes to the left cell when the page grows.
    scrollArea->setMaximumWidth(500);
    // The contents follow the viewport's width instead of staying at a fixed size, so the 495 x
    // 918 geometry below is no more than a starting size.
    scrollArea->setWidgetResizable(true);
    // Created without a parent because scrollArea->setWidget at the end of this function takes
    // ownership.
    scrollAreaWidgetContents = make<QWidget>(nullptr, "scrollAreaWidgetContents");
    scrollAreaWidgetContents->setGeometry(0, 0, 495, 918);
    auto *gridLayout_5 = new QGridLayout(scrollAreaWidgetContents);
    gridLayout_5->setObjectName(QStringLiteral("gridLayout_5"));
    // The right margin is 0 because the pages bring their own 9 pixels on that side. The bottom
    // margin is read back and passed on, which keeps the style's default.
    gridLayout_5->setContentsMargins(9, 9, 0, gridLayout_5->contentsMargins().bottom());
    stackedWidget = make<QStackedWidget>(scrollAreaWidgetContents, "stackedWidget");
    gridLayout_5->addWidget(stackedWidget, 1, 0);

    // ---- page 0: the 3D controls ----
    page = make<QWidget>(nullptr, "page");
    // The main grid of the page, two columns wide. Most rows span both columns; row 12 uses them
    // separately, for the laser captions and the laser sliders. A new section needs a free row
    // number, and the rows below it have to be renumbered.
    auto *gridLayout_19 = new QGridLayout(page);
    gridLayout_19->setObjectName(QStringLiteral("gridLayout_19"));
    gridLayout_19->setContentsMargins(0, 0, 9, 0);

    // Nested layouts are created without a parent: a widget can have only one top-level layout,
    // and page already has gridLayout_19. The later addLayout call makes this one its child.
    // Widgets added to it still have page as their parent.
    auto *gridLayout_4 = new QGridLayout;
    gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
    label = make<QLabel>(page, "label");
    label->setMinimumWidth(100);
    gridLayout_4->addWidget(label, 0, 0);
    auto *horizontalLayout_2 = new QHBoxLayout;
    lineEdit_ReliefFile = make<QLineEdit>(page, "lineEdit_ReliefFile", 28);
    openReliefFileBtn = make<QPushButton>(page, "openReliefFileBtn");
    openReliefFileBtn->setMinimumSize(41, 28);
    openReliefFileBtn->setMaximumWidth(30);
    horizontalLayout_2->addWidget(lineEdit_ReliefFile);
    horizontalLayout_2->addWidget(openReliefFileBtn);
    // The last two arguments are row span and column span: the field with its button covers
    // columns 1 to 3, which the Z axis row further down fills with an edit field and two buttons.
    gridLayout_4->addLayout(horizontalLayout_2, 0, 1, 1, 3);
    label_37 = make<QLabel>(page, "label_37");
    gridLayout_4->addWidget(label_37, 1, 0);
    comboBox_LayserSource = make<QComboBox>(page, "comboBox_LayserSource", 25);
    gridLayout_4->addWidget(comboBox_LayserSource, 1, 1, 1, 3);
    checkBox_textureImage = make<QCheckBox>(page, "checkBox_textureImage");
    checkBox_textureImage->setChecked(true);
    gridLayout_4->addWidget(checkBox_textureImage, 2, 0);
    lineEdit_textureImage = make<QLineEdit>(page, "lineEdit_textureImage", 28);
    gridLayout_4->addWidget(lineEdit_textureImage, 2, 1, 1, 3);
    label_2 = make<QLabel>(page, "label_2");
    label_2->setMinimumWidth(100);
    gridLayout_4->addWidget(label_2, 3, 0);
    lineEdit_ZaxisHeight = make<QLineEdit>(page, "lineEdit_ZaxisHeight", 28);
    gridLayout_4->addWidget(lineEdit_ZaxisHeight, 3, 1);
    upwardBtn = make<QPushButton>(page, "upwardBtn");
    upwardBtn->setMinimumSize(61, 28);
    gridLayout_4->addWidget(upwardBtn, 3, 2);
    downwardBtn = make<QPushButton>(page, "downwardBtn");
    downwardBtn->setMinimumSize(61, 28);
    gridLayout_4->addWidget(downwardBtn, 3, 3);
    label_44 = make<QLabel>(page, "label_44");
    gridLayout_4->addWidget(label_44, 4, 0);
    ImgToRefileBtn = make<QPushButton>(page, "ImgToRefileBtn", 28);
    gridLayout_4->addWidget(ImgToRefileBtn, 4, 1, 1, 3);
    gridLayout_19->addLayout(gridLayout_4, 0, 0, 1, 2);

    checkBox_ReturnOldPos = make<QCheckBox>(page, "checkBox_ReturnOldPos");
    checkBox_ReturnOldPos->setCheckable(true);
    checkBox_ReturnOldPos->setChecked(true);
    gridLayout_19->addWidget(checkBox_ReturnOldPos, 1, 0, 1, 2);

    auto *gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    label_18 = make<QLabel>(page, "label_18");
    gridLayout->addWidget(label_18, 0, 0);
    // The rotation caption gives degrees, so the range is ten full turns each way (3600 / 360).
    // Values beyond one turn are kept as they are, not wrapped to 0..360.
    doubleSpinBox_spinX = spin(page, "doubleSpinBox_spinX", -3600, 3600);
    doubleSpinBox_spinY = spin(page, "doubleSpinBox_spinY", -3600, 3600);
    doubleSpinBox_spinZ = spin(page, "doubleSpinBox_spinZ", -3600, 3600);
    gridLayout->addWidget(doubleSpinBox_spinX, 0, 1);
    gridLayout->addWidget(doubleSpinBox_spinY, 0, 2);
    gridLayout->addWidget(doubleSpinBox_spinZ, 0, 3);
    label_19 = make<QLabel>(page, "label_19");
    gridLayout->addWidget(label_19, 1, 0);
    // Offsets in millimetres, negative ones included. The 500 limit equals the largest crystal
    // edge that can be entered further down.
    doubleSpinBox_skewX = spin(page, "doubleSpinBox_skewX", -500, 500);
    doubleSpinBox_skewY = spin(page, "doubleSpinBox_skewY", -500, 500);
    doubleSpinBox_skewZ = spin(page, "doubleSpinBox_skewZ", -500, 500);
    gridLayout->addWidget(doubleSpinBox_skewX, 1, 1);
    gridLayout->addWidget(doubleSpinBox_skewY, 1, 2);
    gridLayout->addWidget(doubleSpinBox_skewZ, 1, 3);
    label_20 = make<QLabel>(page, "label_20");
    gridLayout->addWidget(label_20, 2, 0);
    // A factor, not a percentage: 1 leaves the size unchanged. Three decimals give steps as fine
    // as 0.001. The lower bound is 0, so 0 is a value this box can deliver.
    doubleSpinBox_ScaleModel = spin(page, "doubleSpinBox_ScaleModel", 0, 500, 3);
    doubleSpinBox_ScaleModel->setValue(1);
    gridLayout->addWidget(doubleSpinBox_ScaleModel, 2, 1);
    // Fills columns 2 and 3, so the single scale box stays as wide as the X boxes above and below
    // it instead of stretching across the row.
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 2, 1, 2);
    label_21 = make<QLabel>(page, "label_21");
    gridLayout->addWidget(label_21, 3, 0);
    // A spin box clamps what it is given: a model edge of 320 mm written here by setValue would
    // show and read back as 300. The crystal boxes allow 500, so the two limits differ.
    doubleSpinBox_ModelXSize = spin(page, "doubleSpinBox_ModelXSize", 0, 300, 3);
    doubleSpinBox_ModelYSize = spin(page, "doubleSpinBox_ModelYSize", 0, 300, 3);
    doubleSpinBox_ModelZSize = spin(page, "doubleSpinBox_ModelZSize", 0, 300, 3);
    gridLayout->addWidget(doubleSpinBox_ModelXSize, 3, 1);
    gridLayout->addWidget(doubleSpinBox_ModelYSize, 3, 2);
    gridLayout->addWidget(doubleSpinBox_ModelZSize, 3, 3);
    gridLayout_19->addLayout(gridLayout, 2, 0, 1, 2);

    // header() creates label_12 and line_4 through its reference arguments. Until this call the
    // two fields point to nothing usable, and retranslateUi later sets the caption on label_12.
    gridLayout_19->addLayout(header(page, label_12, "label_12", line_4, "line_4"), 3, 0, 1, 2);

    auto *gridLayout_2 = new QGridLayout;
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    label_13 = make<QLabel>(page, "label_13");
    // The three spacings have two decimals, so 0.01 mm is the finest spacing besides 0; a value of
    // 0.004 would be rounded to 0.
    doubleSpinBox_XYSpacing = spin(page, "doubleSpinBox_XYSpacing", 0, 99.99);
    label_14 = make<QLabel>(page, "label_14");
    doubleSpinBox_XYMaxSpacing = spin(page, "doubleSpinBox_XYMaxSpacing", 0, 99.99);
    label_15 = make<QLabel>(page, "label_15");
    doubleSpinBox_ZSpacing = spin(page, "doubleSpinBox_ZSpacing", 0, 99.99);
    label_16 = make<QLabel>(page, "label_16");
    // No range is set here for this box or for spinBox_markNumber; both keep the one their
    // WholeSpinBox constructor leaves.
    spinBox_plieNumber = make<WholeSpinBox>(page, "spinBox_plieNumber", 28);
    label_17 = make<QLabel>(page, "label_17");
    spinBox_markNumber = make<WholeSpinBox>(page, "spinBox_markNumber", 28);
    spinBox_markNumber->setValue(1);
    gridLayout_2->addWidget(label_13, 0, 0);
    gridLayout_2->addWidget(doubleSpinBox_XYSpacing, 0, 1);
    gridLayout_2->addWidget(label_14, 0, 2);
    gridLayout_2->addWidget(doubleSpinBox_XYMaxSpacing, 0, 3);
    gridLayout_2->addWidget(label_15, 1, 0);
    gridLayout_2->addWidget(doubleSpinBox_ZSpacing, 1, 1);
    gridLayout_2->addWidget(label_16, 2, 0);
    gridLayout_2->addWidget(spinBox_plieNumber, 2, 1);
    gridLayout_2->addWidget(label_17, 2, 2);
    gridLayout_2->addWidget(spinBox_markNumber, 2, 3);
    gridLayout_19->addLayout(gridLayout_2, 4, 0, 1, 2);

    auto *gridLayout_8 = new QGridLayout;
    gridLayout_8->setObjectName(QStringLiteral("gridLayout_8"));
    gridLayout_8->setSizeConstraint(QLayout::SetMinAndMaxSize);
    label_10 = make<QLabel>(page, "label_10");
    // Needs four decimals to hold its lower bound. The single step is larger than that bound: one
    // step down from the start value 0.001 would give 0, which the range stops at 0.0001. The
    // tooltip in retranslateUi repeats these bounds and has to be changed with them.
    doubleSpinBox_stride = spin(page, "doubleSpinBox_stride", 0.0001, 0.1, 4);
    doubleSpinBox_stride->setSingleStep(0.001);
    doubleSpinBox_stride->setValue(0.001);
    label_24 = make<QLabel>(page, "label_24");
    // The step equals the smallest allowed value, so from 0.01 one click up gives 0.0101. The
    // bounds are quoted in this box's tooltip as well.
    doubleSpinBox_ditherCoefficient = spin(page, "doubleSpinBox_ditherCoefficient", 0.0001, 5, 4);
    doubleSpinBox_ditherCoefficient->setSingleStep(0.0001);
    doubleSpinBox_ditherCoefficient->setValue(0.01);
    label_23 = make<QLabel>(page, "label_23");
    // Holds values from 0 to 1 only: an index given as 1.5 would be clamped to 1.00. Code that
    // reads this box has to work with the 0..1 form, of which 0.65 is the start value.
    doubleSpinBox_refractiveIndex = spin(page, "doubleSpinBox_refractiveIndex", 0, 1);
    doubleSpinBox_refractiveIndex->setSingleStep(0.01);
    doubleSpinBox_refractiveIndex->setValue(0.65);
    doubleSpinBox_refractiveIndex->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label_25 = make<QLabel>(page, "label_25");
    // Six decimals are required by the lower bound; with the four used for the neighbouring boxes,
    // 0.000001 would be rounded to 0. The step is a hundred times that bound, so the finest values
    // have to be typed.
    doubleSpinBox_mergeCoefficient = spin(page, "doubleSpinBox_mergeCoefficient", 0.000001, 5, 6);
    doubleSpinBox_mergeCoefficient->setSingleStep(0.0001);
    doubleSpinBox_mergeCoefficient->setValue(0.006);
    label_26 = make<QLabel>(page, "label_26");
    // Made with make() instead of spin(), so neither decimals nor range is set here. The same
    // holds for the two obj boxes below. Any limits other than the constructor's have to be set
    // before values are written, or the values are clamped to the old ones.
    doubleSpinBox_stlDensity = make<DecimalSpinBox>(page, "doubleSpinBox_stlDensity", 28);
    label_27 = make<QLabel>(page, "label_27");
    spinBox_stlLayer = make<WholeSpinBox>(page, "spinBox_stlLayer", 28);
    // Raising the minimum to 1 also lifts a current value of 0 to 1, so the box starts inside its
    // range without a setValue.
    spinBox_stlLayer->setRange(1, 3);
    label_28 = make<QLabel>(page, "label_28");
    doubleSpinBox_objDensity = make<DecimalSpinBox>(page, "doubleSpinBox_objDensity", 28);
    label_29 = make<QLabel>(page, "label_29");
    doubleSpinBox_objSparse = make<DecimalSpinBox>(page, "doubleSpinBox_objSparse", 28);
    // Columns 0 and 3 stay empty; captions sit in columns 1 and 4, and boxes in columns 2 and 5.
    gridLayout_8->addWidget(label_10, 0, 1);
    gridLayout_8->addWidget(doubleSpinBox_stride, 0, 2);
    gridLayout_8->addWidget(label_24, 0, 4);
    gridLayout_8->addWidget(doubleSpinBox_ditherCoefficient, 0, 5);
    gridLayout_8->addWidget(label_23, 1, 1);
    gridLayout_8->addWidget(doubleSpinBox_refractiveIndex, 1, 2);
    gridLayout_8->addWidget(label_25, 1, 4);
    gridLayout_8->addWidget(doubleSpinBox_mergeCoefficient, 1, 5);
    gridLayout_8->addWidget(label_26, 2, 1);
    gridLayout_8->addWidget(doubleSpinBox_stlDensity, 2, 2);
    gridLayout_8->addWidget(label_27, 2, 4);
    gridLayout_8->addWidget(spinBox_stlLayer, 2, 5);
    gridLayout_8->addWidget(label_28, 3, 1);
    gridLayout_8->addWidget(doubleSpinBox_objDensity, 3, 2);
    gridLayout_8->addWidget(label_29, 3, 4);
    gridLayout_8->addWidget(doubleSpinBox_objSparse, 3, 5);
    gridLayout_19->addLayout(gridLayout_8, 5, 0, 1, 2);

    gridLayout_19->addLayout(header(page, label_7, "label_7", line_3, "line_3"), 6, 0, 1, 2);
    auto *gridLayout_3 = new QGridLayout;
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    label_11 = make<QLabel>(page, "label_11");
    // All three edges may be 0, which is also where they start, since no value is set in this
    // function.
    doubleSpinBox_CrystalXSize = spin(page, "doubleSpinBox_CrystalXSize", 0, 500, 3);
    doubleSpinBox_CrystalYSize = spin(page, "doubleSpinBox_CrystalYSize", 0, 500, 3);
    doubleSpinBox_CrystalZSize = spin(page, "doubleSpinBox_CrystalZSize", 0, 500, 3);
    gridLayout_3->addWidget(label_11, 0, 0);
    gridLayout_3->addWidget(doubleSpinBox_CrystalXSize, 0, 1);
    gridLayout_3->addWidget(doubleSpinBox_CrystalYSize, 0, 2);
    gridLayout_3->addWidget(doubleSpinBox_CrystalZSize, 0, 3);
    gridLayout_19->addLayout(gridLayout_3, 7, 0, 1, 2);
    gridLayout_19->addLayout(header(page, label_6, "label_6", line_2, "line_2"), 8, 0, 1, 2);
    checkBox_hideCrystal = make<QCheckBox>(page, "checkBox_hideCrystal");
    gridLayout_19->addWidget(checkBox_hideCrystal, 9, 0);
    // The one heading made without caption stretch, so its line starts right after the text.
    gridLayout_19->addLayout(header(page, label_5, "label_5", line, "line", false), 10, 0, 1, 2);

    auto *horizontalLayout_7 = new QHBoxLayout;
    label_3 = make<QLabel>(page, "label_3");
    doubleSpinBox_axisDepth = spin(page, "doubleSpinBox_axisDepth", 0, 99.99);
    label_4 = make<QLabel>(page, "label_4");
    doubleSpinBox_correctDepth = spin(page, "doubleSpinBox_correctDepth", 0, 99.99);
    horizontalLayout_7->addWidget(label_3);
    horizontalLayout_7->addWidget(doubleSpinBox_axisDepth);
    horizontalLayout_7->addWidget(label_4);
    horizontalLayout_7->addWidget(doubleSpinBox_correctDepth);
    gridLayout_19->addLayout(horizontalLayout_7, 11, 0, 1, 2);

    // Captions for the three laser settings, in the order frequency, power, dot delay. They are in
    // a grid of their own beside the sliders' grid, so nothing but the row order ties a caption to
    // its slider: reordering one grid means reordering the other.
    auto *gridLayout_6 = new QGridLayout;
    label_9 = make<QLabel>(page, "label_9");
    label_8 = make<QLabel>(page, "label_8");
    label_22 = make<QLabel>(page, "label_22");
    gridLayout_6->addWidget(label_9, 0, 0);
    gridLayout_6->addWidget(label_8, 1, 0);
    gridLayout_6->addWidget(label_22, 2, 0);
    gridLayout_19->addLayout(gridLayout_6, 12, 0);
    auto *gridLayout_7 = new QGridLayout;
    gridLayout_7->setHorizontalSpacing(6);
    // The range has to come before the value. A new QSlider runs from 0 to 99, so the dot delay's
    // 120 would be cut to 99 if it were set first, and widening the range afterwards would not
    // bring it back.
    auto slider = [&](const char *name, int lo, int hi, int value) {
        auto *s = make<QSlider>(page, name);
        s->setOrientation(Qt::Horizontal);
        s->setRange(lo, hi);
        s->setValue(value);
        s->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return s;
    };
    // The width cap leaves the spare width to the slider in the same row. The text is not set here
    // but in retranslateUi.
    auto edit = [&](const char *name) {
        auto *e = make<QLineEdit>(page, name, 28);
        e->setMaximumWidth(101);
        return e;
    };
    // The start values 30, 60 and 120 of the three sliders are written a second time, as text, in
    // retranslateUi. Changing one without the other makes the page open with a slider and a field
    // that disagree.
    frequency_Slider = slider("frequency_Slider", 1, 2000, 30);
    lineEdit_frequency = edit("lineEdit_frequency");
    power_Slider = slider("power_Slider", 0, 100, 60);
    lineEdit_power = edit("lineEdit_power");
    dotDelay_Slider = slider("dotDelay_Slider", 0, 2000, 120);
    lineEdit_dotDelay = edit("lineEdit_dotDelay");
    gridLayout_7->addWidget(frequency_Slider, 0, 0);
    gridLayout_7->addWidget(lineEdit_frequency, 0, 1);
    gridLayout_7->addWidget(power_Slider, 1, 0);
    gridLayout_7->addWidget(lineEdit_power, 1, 1);
    gridLayout_7->addWidget(dotDelay_Slider, 2, 0);
    gridLayout_7->addWidget(lineEdit_dotDelay, 2, 1);
    gridLayout_19->addLayout(gridLayout_7, 12, 1);

    auto *horizontalLayout = new QHBoxLayout;
    previewBtn = make<QPushButton>(page, "previewBtn", 25);
    markBtn = make<QPushButton>(page, "markBtn", 25);
    stopBtn = make<QPushButton>(page, "stopBtn", 25);
    focusBtn = make<QPushButton>(page, "focusBtn", 25);
    for (QPushButton *b : {previewBtn, markBtn, stopBtn, focusBtn})
        horizontalLayout->addWidget(b);
    gridLayout_19->addLayout(horizontalLayout, 13, 0, 1, 2);
    // Takes up the spare height below the last row, so the sections stay packed at the top when
    // the panel is taller than its contents.
    gridLayout_19->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 14, 1);
    // Ownership passes to the stack here. The order of the two addWidget calls gives the indexes:
    // this page is 0 and the relief service is 1, and code that switches pages by number relies on
    // that.
    stackedWidget->addWidget(page);

    // ---- page 1: the relief service ----
    page_2 = make<QWidget>(nullptr, "page_2");
    // Rows 3 and 6 of this grid are unused and take no height.
    auto *gridLayout_15 = new QGridLayout(page_2);
    gridLayout_15->setContentsMargins(0, 0, 9, 0);
    widget = make<QWidget>(page_2, "widget", 50);
    auto *gridLayout_11 = new QGridLayout(widget);
    label_45 = make<QLabel>(widget, "label_45");
    userInfoBtn = make<QPushButton>(widget, "userInfoBtn", 36);
    userInfoBtn->setIconSize(QSize(24, 16));
    gridLayout_11->addWidget(label_45, 0, 0);
    // Pushes the title to the left edge and the user button to the right.
    gridLayout_11->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    gridLayout_11->addWidget(userInfoBtn, 0, 2);
    gridLayout_15->addWidget(widget, 0, 0);

    groupBox_loginGroup = make<QGroupBox>(page_2, "groupBox_loginGroup");
    auto *gridLayout_10 = new QGridLayout(groupBox_loginGroup);
    gridLayout_10->setHorizontalSpacing(6);
    gridLayout_10->setVerticalSpacing(10);
    gridLayout_10->setContentsMargins(0, 0, 0, 9);
    stackedWidget_2 = make<QStackedWidget>(groupBox_loginGroup, "stackedWidget_2");
    gridLayout_10->addWidget(stackedWidget_2, 1, 0);
    // The login form, index 0 of the inner stack. The registration form added after it gets index
    // 1.
    page_3 = make<QWidget>(nullptr, "page_3");
    auto *gridLayout_17 = new QGridLayout(page_3);
    label_30 = make<QLabel>(page_3, "label_30");
    m_accountEdit = make<QLineEdit>(page_3, "m_accountEdit", 25);
    label_31 = make<QLabel>(page_3, "label_31");
    m_pwdEdit = make<QLineEdit>(page_3, "m_pwdEdit", 25);
    checkBox_rememberPassWord = make<QCheckBox>(page_3, "checkBox_rememberPassWord");
    ForgetPasswordBtn = make<QPushButton>(page_3, "ForgetPasswordBtn", 28);
    // Set on the button itself, because a widget's own sheet wins over an inherited one whatever
    // the selectors. Put into kStyle as a plain QPushButton:disabled rule it would lose to the
    // #m_loginBtn rule, and a disabled login button would keep its red. Only the login and
    // registration buttons get it.
    const QString disabledGrey = QStringLiteral("QPushButton:disabled{\n\tbackground-color: rgb(145, 145, 145);\n}");
    m_loginBtn = make<QPushButton>(page_3, "m_loginBtn", 25);
    m_loginBtn->setStyleSheet(disabledGrey);
    m_logoutBtn = make<QPushButton>(page_3, "m_logoutBtn", 25);
    userRegistrationBtn = make<QPushButton>(page_3, "userRegistrationBtn", 25);
    userRegistrationBtn->setStyleSheet(disabledGrey);
    gridLayout_17->addWidget(label_30, 0, 0);
    gridLayout_17->addWidget(m_accountEdit, 0, 1, 1, 2);
    gridLayout_17->addWidget(label_31, 1, 0);
    gridLayout_17->addWidget(m_pwdEdit, 1, 1, 1, 2);
    gridLayout_17->addWidget(checkBox_rememberPassWord, 2, 0);
    gridLayout_17->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 1);
    gridLayout_17->addWidget(ForgetPasswordBtn, 2, 2);
    gridLayout_17->addWidget(m_loginBtn, 3, 1);
    gridLayout_17->addWidget(m_logoutBtn, 4, 1);
    gridLayout_17->addWidget(userRegistrationBtn, 6, 1);
    stackedWidget_2->addWidget(page_3);
    page_4 = make<QWidget>(nullptr, "page_4");
    auto *gridLayout_18 = new QGridLayout(page_4);
    // Tables of addresses of the form's own pointer fields, so that the loop below can fill them.
    // The four arrays run in parallel: the same index must stand for the same input in each, and
    // the loop count of 5 must match their length.
    QLabel **regLabels[] = {&label_32, &label_33, &label_34, &label_35, &label_36};
    const char *regLabelNames[] = {"label_32", "label_33", "label_34", "label_35", "label_36"};
    QLineEdit **regEdits[] = {&m_regAccountEdit, &m_regPwdEdit, &m_regConfirmPwdEdit, &m_regNicknameEdit,
                              &m_regPhoneEdit};
    const char *regEditNames[] = {"m_regAccountEdit", "m_regPwdEdit", "m_regConfirmPwdEdit", "m_regNicknameEdit",
                                  "m_regPhoneEdit"};
    for (int i = 0; i < 5; ++i) {
        *regLabels[i] = make<QLabel>(page_4, regLabelNames[i]);
        *regEdits[i] = make<QLineEdit>(page_4, regEditNames[i], 25);
        // With i = 1, for example, this puts label_33 and m_regPwdEdit into row 1, the caption in
        // column 0 and the field in column 1.
        gridLayout_18->addWidget(*regLabels[i], i, 0);
        gridLayout_18->addWidget(*regEdits[i], i, 1);
    }
    m_regBtn = make<QPushButton>(page_4, "m_regBtn", 25);
    BackToLoginBtn = make<QPushButton>(page_4, "BackToLoginBtn", 25);
    // The rows follow directly on the five inputs in rows 0 to 4. A sixth input would land on this
    // button's row, so both button rows would have to move down.
    gridLayout_18->addWidget(m_regBtn, 5, 1);
    gridLayout_18->addWidget(BackToLoginBtn, 6, 1);
    stackedWidget_2->addWidget(page_4);
    gridLayout_15->addWidget(groupBox_loginGroup, 1, 0);

    orderGroup = make<QGroupBox>(page_2, "orderGroup");
    auto *gridLayout_12 = new QGridLayout(orderGroup);
    auto *horizontalLayout_9 = new QHBoxLayout;
    lineEdit_imgPath = make<QLineEdit>(orderGroup, "lineEdit_imgPath", 28);
    m_selectImgBtn = make<QPushButton>(orderGroup, "m_selectImgBtn", 31);
    // Starts disabled, and nothing in this function enables it; that is left to the code that uses
    // the form.
    m_selectImgBtn->setEnabled(false);
    horizontalLayout_9->addWidget(lineEdit_imgPath);
    horizontalLayout_9->addWidget(m_selectImgBtn);
    gridLayout_12->addLayout(horizontalLayout_9, 0, 0, 1, 2);
    m_createOrderBtn = make<QPushButton>(orderGroup, "m_createOrderBtn", 31);
    m_getOrderListBtn = make<QPushButton>(orderGroup, "m_getOrderListBtn", 31);
    gridLayout_12->addWidget(m_createOrderBtn, 1, 0);
    gridLayout_12->addWidget(m_getOrderListBtn, 1, 1);
    auto *horizontalLayout_8 = new QHBoxLayout;
    m_progressLabel = make<QLabel>(orderGroup, "m_progressLabel");
    m_uploadProgressBar = make<QProgressBar>(orderGroup, "m_uploadProgressBar");
    // A new QProgressBar stands one below its minimum, which it treats as not started and shows
    // without a percentage. Setting 0 makes it show 0% from the beginning.
    m_uploadProgressBar->setValue(0);
    horizontalLayout_8->addWidget(m_progressLabel);
    horizontalLayout_8->addWidget(m_uploadProgressBar);
    gridLayout_12->addLayout(horizontalLayout_8, 2, 0, 1, 2);
    gridLayout_15->addWidget(orderGroup, 2, 0);

    payDownloadGroup = make<QGroupBox>(page_2, "payDownloadGroup");
    auto *gridLayout_14 = new QGridLayout(payDownloadGroup);
    // Top and right margins are removed, while left and bottom are read back and so keep the
    // style's defaults.
    gridLayout_14->setContentsMargins(gridLayout_14->contentsMargins().left(), 0, 0,
                                      gridLayout_14->contentsMargins().bottom());
    label_42 = make<QLabel>(payDownloadGroup, "label_42");
    m_orderIdEdit = make<QLineEdit>(payDownloadGroup, "m_orderIdEdit", 25);
    gridLayout_14->addWidget(label_42, 0, 0);
    gridLayout_14->addWidget(m_orderIdEdit, 0, 1, 1, 3);
    auto *gridLayout_13 = new QGridLayout;
    gridLayout_13->setHorizontalSpacing(30);
    m_getWechatPayCodeBtn = make<QPushButton>(payDownloadGroup, "m_getWechatPayCodeBtn", 25);
    gridLayout_13->addWidget(m_getWechatPayCodeBtn, 0, 0);
    gridLayout_14->addLayout(gridLayout_13, 1, 0, 1, 4);
    m_qrCodeLabel = make<QLabel>(payDownloadGroup, "m_qrCodeLabel");
    // A fixed policy holds the label at its size hint, but never below the 180 x 180 minimum. A
    // picture larger than that enlarges the label instead of being cropped by the layout. The
    // expanding spacers on both sides take the remaining width.
    m_qrCodeLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_qrCodeLabel->setMinimumSize(180, 180);
    m_qrCodeLabel->setAlignment(Qt::AlignCenter);
    gridLayout_14->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 0, 1, 2);
    gridLayout_14->addWidget(m_qrCodeLabel, 2, 2);
    gridLayout_14->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 3);
    gridLayout_15->addWidget(payDownloadGroup, 4, 0);

    logGroup = make<QGroupBox>(page_2, "logGroup");
    // A changed copy of the group's font is set back on it, since font() gives no way to modify it
    // in place. Child widgets inherit the 9 points unless they set a font of their own, as the log
    // text does below.
    QFont logFont = logGroup->font();
    logFont.setPointSize(9);
    logGroup->setFont(logFont);
    auto *gridLayout_16 = new QGridLayout(logGroup);
    m_logTextEdit = make<QTextEdit>(logGroup, "m_logTextEdit");
    QFont mono(QStringLiteral("monospace"), 10);
    // If the system has no family called "monospace", the hint makes Qt look for another
    // fixed-width font, so columns in the log still line up.
    mono.setStyleHint(QFont::Monospace);
    m_logTextEdit->setFont(mono);
    gridLayout_16->addWidget(m_logTextEdit, 0, 0);
    gridLayout_15->addWidget(logGroup, 5, 0);
    Engraving3DBtn = make<QPushButton>(page_2, "Engraving3DBtn", 31);
    gridLayout_15->addWidget(Engraving3DBtn, 7, 0);
    gridLayout_15->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 8, 0);
    // Index 1 of the outer stack.
    stackedWidget->addWidget(page_2);

    // Done only now that the contents have their layout: QScrollArea requires the layout to be
    // there first, or the contents may not show. The scroll area owns the contents from here on.
    scrollArea->setWidget(scrollAreaWidgetContents);
    gridLayout_9->addLayout(viewLayout, 0, 0);
    gridLayout_9->addWidget(scrollArea, 0, 1);

    // Has to come after all the creation code, because it dereferences nearly every widget pointer
    // of the form without checking.
    retranslateUi(top);
    // Opens on the 3D controls, with the login form ready on the other page, whatever was added
    // last.
    stackedWidget->setCurrentIndex(0);
    stackedWidget_2->setCurrentIndex(0);
}

// Can be called again after a language change, but it also resets the editable fields it fills:
// the Z step returns to 1.0 and the laser fields to 30, 60 and 120, while the sliders keep their
// positions. The context string "stl3DModelWidget" and the Chinese source text together form the
// lookup key, so editing either one drops existing translations; without a match the source text
// itself is shown. The file has to be stored as UTF-8, which is how translate() reads the
// literals.
void Ui_stl3DModelWidget::retranslateUi(QWidget *top)
{
    top->setWindowTitle(QCoreApplication::translate("stl3DModelWidget", "Form"));
    label->setText(QCoreApplication::translate("stl3DModelWidget", "内雕文件："));
    openReliefFileBtn->setText(QCoreApplication::translate("stl3DModelWidget", "..."));
    label_37->setText(QCoreApplication::translate("stl3DModelWidget", "光源"));
    checkBox_textureImage->setText(QCoreApplication::translate("stl3DModelWidget", "纹理图像"));
    label_2->setText(QCoreApplication::translate("stl3DModelWidget", "移动z轴(mm)"));
    // A number, not a phrase, so it bypasses the translator and goes through DecimalInput instead.
    // Other text put into this field should take the same route.
    lineEdit_ZaxisHeight->setText(DecimalInput::fromPlain(QStringLiteral("1.0")));
    upwardBtn->setText(QCoreApplication::translate("stl3DModelWidget", "上移"));
    downwardBtn->setText(QCoreApplication::translate("stl3DModelWidget", "下移"));
    label_44->setText(QCoreApplication::translate("stl3DModelWidget", "图像转换"));
    ImgToRefileBtn->setText(QCoreApplication::translate("stl3DModelWidget", "图片转2.5D图"));
    checkBox_ReturnOldPos->setText(QCoreApplication::translate("stl3DModelWidget", "标刻完成恢复轴位置"));
    label_18->setText(QCoreApplication::translate("stl3DModelWidget", "旋转XYZ(°)"));
    label_19->setText(QCoreApplication::translate("stl3DModelWidget", "位移XYZ(mm)"));
    label_20->setText(QCoreApplication::translate("stl3DModelWidget", "等比缩放"));
    label_21->setText(QCoreApplication::translate("stl3DModelWidget", "模型尺寸(mm)"));
    label_12->setText(QCoreApplication::translate("stl3DModelWidget", "点云"));
    label_13->setText(QCoreApplication::translate("stl3DModelWidget", "XY间距(mm)"));
    label_14->setText(QCoreApplication::translate("stl3DModelWidget", "XY最大间距(mm)"));
    label_15->setText(QCoreApplication::translate("stl3DModelWidget", "Z间距(mm)"));
    label_16->setText(QCoreApplication::translate("stl3DModelWidget", "层数"));
    label_17->setText(QCoreApplication::translate("stl3DModelWidget", "标刻次数"));
    label_10->setText(QCoreApplication::translate("stl3DModelWidget", "层间距："));
    doubleSpinBox_stride->setToolTip(QCoreApplication::translate("stl3DModelWidget", "0.1~0.0001"));
    label_24->setText(QCoreApplication::translate("stl3DModelWidget", "抖动系数："));
    // The markup is part of the lookup key, so a change to the tags needs a new translation just
    // as a change to the words does. The bounds quoted here come from the range set in setupUi.
    doubleSpinBox_ditherCoefficient->setToolTip(
        QCoreApplication::translate("stl3DModelWidget", "<html><head/><body><p>0.0001~5，可增强平行于切片面片的，采样效果，仅作用于obj,glb等纹理模型</p></body></html>"));
    label_23->setText(QCoreApplication::translate("stl3DModelWidget", "折射率："));
    label_25->setText(QCoreApplication::translate("stl3DModelWidget", "合层并系数："));
    doubleSpinBox_mergeCoefficient->setToolTip(
        QCoreApplication::translate("stl3DModelWidget", "<html><head/><body><p>0.000001~0.01，合并相邻稀疏层减少标刻层数，仅作用于obj,glb等纹理模型</p></body></html>"));
    // label_28 below uses the same source text in the same context, so one translation entry
    // serves both; they cannot be translated differently without a disambiguation argument.
    label_26->setText(QCoreApplication::translate("stl3DModelWidget", "模型稠密度:"));
    label_27->setText(QCoreApplication::translate("stl3DModelWidget", "加厚层数:"));
    label_28->setText(QCoreApplication::translate("stl3DModelWidget", "模型稠密度:"));
    label_29->setText(QCoreApplication::translate("stl3DModelWidget", "模型稀疏度:"));
    label_7->setText(QCoreApplication::translate("stl3DModelWidget", "水晶"));
    label_11->setText(QCoreApplication::translate("stl3DModelWidget", "尺寸XYZ(mm)"));
    label_6->setText(QCoreApplication::translate("stl3DModelWidget", "显示"));
    checkBox_hideCrystal->setText(QCoreApplication::translate("stl3DModelWidget", "隐藏水晶显示"));
    label_5->setText(QCoreApplication::translate("stl3DModelWidget", "标刻"));
    label_3->setText(QCoreApplication::translate("stl3DModelWidget", "轴深度(mm)"));
    label_4->setText(QCoreApplication::translate("stl3DModelWidget", "校正深度(mm)"));
    label_9->setText(QCoreApplication::translate("stl3DModelWidget", "频率(kHz)"));
    label_8->setText(QCoreApplication::translate("stl3DModelWidget", "功率(%)"));
    label_22->setText(QCoreApplication::translate("stl3DModelWidget", "打点延时"));
    lineEdit_frequency->setToolTip(QString());
    lineEdit_frequency->setStatusTip(QString());
    // These three texts repeat the sliders' start values from setupUi. They pass through the
    // translator like captions, so a translation file must leave the digits unchanged.
    lineEdit_frequency->setText(QCoreApplication::translate("stl3DModelWidget", "30"));
    lineEdit_power->setText(QCoreApplication::translate("stl3DModelWidget", "60"));
    lineEdit_dotDelay->setText(QCoreApplication::translate("stl3DModelWidget", "120"));
    previewBtn->setText(QCoreApplication::translate("stl3DModelWidget", "预览"));
    markBtn->setText(QCoreApplication::translate("stl3DModelWidget", "标刻"));
    stopBtn->setText(QCoreApplication::translate("stl3DModelWidget", "停止"));
    focusBtn->setText(QCoreApplication::translate("stl3DModelWidget", "对焦"));

    label_45->setText(QCoreApplication::translate("stl3DModelWidget", "图片转2.5D图像"));
    // The button has no caption after this call; any name shown on it has to be set again after a
    // later retranslation.
    userInfoBtn->setText(QString());
    groupBox_loginGroup->setTitle(QCoreApplication::translate("stl3DModelWidget", "用户登录"));
    label_30->setText(QCoreApplication::translate("stl3DModelWidget", "账号："));
    m_accountEdit->setPlaceholderText(QCoreApplication::translate("stl3DModelWidget", "请输入登录账号"));
    label_31->setText(QCoreApplication::translate("stl3DModelWidget", "密码："));
    m_pwdEdit->setPlaceholderText(QCoreApplication::translate("stl3DModelWidget", "请输入登录密码"));
    checkBox_rememberPassWord->setText(QCoreApplication::translate("stl3DModelWidget", "记住我"));
    ForgetPasswordBtn->setText(QCoreApplication::translate("stl3DModelWidget", "忘记密码"));
    m_loginBtn->setText(QCoreApplication::translate("stl3DModelWidget", "登录"));
    m_logoutBtn->setText(QCoreApplication::translate("stl3DModelWidget", "退出登录"));
    userRegistrationBtn->setText(QCoreApplication::translate("stl3DModelWidget", "用户注册"));
    label_32->setText(QCoreApplication::translate("stl3DModelWidget", "注册账号："));
    m_regAccountEdit->setPlaceholderText(QCoreApplication::translate("stl3DModelWidget", "请输入注册账号（唯一）"));
    label_33->setText(QCoreApplication::translate("stl3DModelWidget", "注册密码："));
    m_regPwdEdit->setPlaceholderText(QCoreApplication::translate("stl3DModelWidget", "请输入注册密码"));
    label_34->setText(QCoreApplication::translate("stl3DModelWidget", "确认密码："));
    m_regConfirmPwdEdit->setPlaceholderText(QCoreApplication::translate("stl3DModelWidget", "请确认注册密码"));
    label_35->setText(QCoreApplication::translate("stl3DModelWidget", "用户昵称："));
    m_regNicknameEdit->setPlaceholderText(QCoreApplication::translate("stl3DModelWidget", "请输入昵称（可选）"));
    label_36->setText(QCoreApplication::translate("stl3DModelWidget", "手机号码："));
    m_regPhoneEdit->setPlaceholderText(QCoreApplication::translate("stl3DModelWidget", "请输入手机号（可选）"));
    m_regBtn->setText(QCoreApplication::translate("stl3DModelWidget", "完成注册"));
    BackToLoginBtn->setText(QCoreApplication::translate("stl3DModelWidget", "已有账号，登录"));
    orderGroup->setTitle(QCoreApplication::translate("stl3DModelWidget", "订单操作"));
    m_selectImgBtn->setText(QCoreApplication::translate("stl3DModelWidget", "选择图片"));
    m_createOrderBtn->setText(QCoreApplication::translate("stl3DModelWidget", "创建订单"));
    m_getOrderListBtn->setText(QCoreApplication::translate("stl3DModelWidget", "获取订单列表"));
    m_progressLabel->setText(QCoreApplication::translate("stl3DModelWidget", "上传进度："));
    payDownloadGroup->setTitle(QCoreApplication::translate("stl3DModelWidget", "支付二维码+文件下载"));
    label_42->setText(QCoreApplication::translate("stl3DModelWidget", "当前订单ID："));
    m_orderIdEdit->setPlaceholderText(QCoreApplication::translate("stl3DModelWidget", "创建订单后自动填充，或手动输入已有订单ID"));
    m_getWechatPayCodeBtn->setText(QCoreApplication::translate("stl3DModelWidget", "获取微信支付二维码"));
    // A QLabel shows either text or a picture. This placeholder gives way when a picture is set,
    // and calling retranslateUi again would replace a payment code on display with the text.
    m_qrCodeLabel->setText(QCoreApplication::translate("stl3DModelWidget", "二维码区域"));
    logGroup->setTitle(QCoreApplication::translate("stl3DModelWidget", "接口调用日志"));
    Engraving3DBtn->setText(QCoreApplication::translate("stl3DModelWidget", "3D内雕打标入口"));
}
