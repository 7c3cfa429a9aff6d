// The mark panel's form: widget tree, captions and the style of its controls.
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "DecimalInput.h"
#include "GeneralWidget/ComboWidth.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Set on the group box and inherited by the controls inside it; a button's own sheet wins over it.
// The first rule matches by object name, so it is lost if groupBox is renamed. The radio indicator
// keeps one outer size in both states: 14 + 2 x 1 = 16 px unchecked and 8 + 2 x 4 = 16 px checked,
// so the caption does not shift, and the radius of 8 makes it a circle.
const char kGroupStyle[] =
    "QGroupBox#groupBox { background-color: rgb(255, 255, 255); border: none; border-radius: 3px; }"
    "QComboBox { border: 1px solid gray; border-radius: 3px; padding-left: 10px; }"
    "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top right; width: 25px;"
    " border: none; background-color: white; }"
    "QComboBox::down-arrow { image: url(:/image/downArrow.png); width: 18px; height: 20px; }"
    "QComboBox QAbstractItemView { background-color: white; border: 1px solid rgb(230, 230, 230); outline: none; }"
    "QComboBox QAbstractItemView::item { height: 15px; color: black; font-size: 10pt; }"
    "QComboBox QAbstractItemView::item:selected { color: white; background-color: #158cc5;"
    " border-bottom: 2px solid white; }"
    "QComboBox QScrollBar:vertical { background: rgb(250, 250, 250); width: 12px; }"
    "QComboBox QScrollBar::handle:vertical { background: rgb(220, 220, 220); min-height: 18px; }"
    "QComboBox QScrollBar::handle:vertical:hover { background: rgb(180, 180, 180); }"
    "QComboBox QScrollBar::sub-line:vertical { background: white; height: 15px; width: 21px;"
    " image: url(:/image/upArrow_gray.png); }"
    "QComboBox QScrollBar::add-line:vertical { background: white; height: 15px; width: 21px;"
    " image: url(:/image/downArrow_gray.png); }"
    "QComboBox QScrollBar::sub-line:vertical:hover { image: url(:/image/upArrow_black.png); }"
    "QComboBox QScrollBar::add-line:vertical:hover { image: url(:/image/downArrow_black.png); }"
    "QLineEdit { border: 1px solid gray; border-radius: 3px; padding-left: 10px; }"
    "QCheckBox { spacing: 10px; }"
    "QCheckBox::indicator:unchecked { width: 15px; height: 15px; border: 1px solid rgb(240, 240, 240);"
    " border-radius: 3px; }"
    "QCheckBox::indicator:checked { width: 18px; height: 18px; background-color: #158cc5;"
    " image: url(:/image/Click.png); border-radius: 3px; }"
    "QRadioButton { spacing: 10px; }"
    "QRadioButton::indicator:unchecked { width: 14px; height: 14px; border-radius: 8px;"
    " border: 1px solid rgb(240, 240, 240); }"
    "QRadioButton::indicator:checked { width: 8px; height: 8px; border-radius: 8px; background-color: white;"
    " border: 4px solid #158cc5; }";

// The order of the rules matters. A pressed button is normally hovered too, and between rules of
// equal weight the later one wins, so the pressed rule must stay below the hover rule.
const char kFilledButton[] =
    "QPushButton { border: none; border-radius: 3px; color: white; background-color: #158cc5; }"
    "QPushButton:hover { background-color: #02b5ec; }"
    "QPushButton:pressed { background-color: #106c96; }"
    "QPushButton:disabled { background-color: rgb(145, 145, 145); }";

// The side padding counts in the size hint, so buttons made with a minimum width of 0 still keep 8
// px between caption and border. The rule order follows kFilledButton for the same reason.
const char kOutlinedButton[] =
    "QPushButton { color: black; background-color: white; border: 1px solid #158cc5; border-radius: 3px;"
    " padding-left: 8px; padding-right: 8px; }"
    "QPushButton:hover { color: white; background-color: #158cc5; }"
    "QPushButton:pressed { color: white; background-color: #106c96; }"
    "QPushButton:disabled { color: white; background-color: rgb(145, 145, 145); }";

// The parent owns the widget, so nothing here is deleted by hand. The object name must equal the
// member's name: style sheet selectors use it, and Qt's by-name connection matches slots of the
// form on_name_signal against it.
template <typename T>
T *make(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// The layout is created without a parent. It has to be handed to another layout with addLayout,
// which takes ownership; one that is never added would leak, and its widgets would not be
// arranged.
template <typename L>
L *makeLayout(const char *name)
{
    auto *l = new L;
    l->setObjectName(QLatin1String(name));
    return l;
}

// A QSlider built from a parent alone is vertical, hence the explicit orientation. No range is set
// here, so Qt's default of 0 to 99 holds until other code sets one.
QSlider *makeSlider(QWidget *parent, const char *name)
{
    auto *s = make<QSlider>(parent, name);
    s->setOrientation(Qt::Horizontal);
    return s;
}

// Equal minimum and maximum pin the height at 28. A maxWidth of 0 means no limit, so the edit may
// grow with its row.
QLineEdit *makeValueEdit(QWidget *parent, const char *name, int maxWidth = 71)
{
    auto *e = make<QLineEdit>(parent, name);
    e->setMinimumHeight(28);
    e->setMaximumHeight(28);
    if (maxWidth > 0)
        e->setMaximumWidth(maxWidth);
    return e;
}

// A minWidth of 0 leaves the lower bound to the caption's own size hint, which follows the
// language. The height is only a minimum: with the Fixed policy the button takes its size hint or
// this height, whichever is larger, so callers that need an exact height also set a maximum.
QPushButton *makeButton(QWidget *parent, const char *name, int minWidth, int height, const char *look)
{
    auto *b = make<QPushButton>(parent, name);
    b->setMinimumSize(minWidth, height);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    b->setStyleSheet(QLatin1String(look));
    return b;
}

} // namespace

// Runs once for a panel, before any member is used, since all of them are null until then. The
// rows of gridLayout_7 are numbered by hand: nothing is placed in row 12, which takes no height
// while empty, and row 17 is kept for the stretch. A new row must not reuse a taken number, or its
// widgets would overlap those already there.
void Ui::MarkSettingsWidget::setupUi(QWidget *panel)
{
    panel->setObjectName(QStringLiteral("MarkSettingsWidget"));
    panel->resize(430, 761);
    // The panel itself stays transparent; the white area with rounded corners is painted by the
    // group box through kGroupStyle.
    panel->setAttribute(Qt::WA_TranslucentBackground, true);

    // Passing the widget to the constructor installs the layout on it, which is why this one and
    // gridLayout_7 do not go through makeLayout.
    gridLayout = new QGridLayout(panel);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    // The property bar is narrow: the group box's own margins are the panel's only ones.
    gridLayout->setContentsMargins(0, 0, 0, 0);
    groupBox = make<QGroupBox>(panel, "groupBox");
    groupBox->setStyleSheet(QLatin1String(kGroupStyle));
    gridLayout->addWidget(groupBox, 0, 0);
    gridLayout_7 = new QGridLayout(groupBox);
    gridLayout_7->setObjectName(QStringLiteral("gridLayout_7"));
    gridLayout_7->setContentsMargins(6, 6, 6, 6);
    // The controls below become children of the group box rather than of the panel, and so inherit
    // its style sheet.
    QWidget *g = groupBox;

    // Row 0: title.
    horizontalLayout_20 = makeLayout<QHBoxLayout>("horizontalLayout_20");
    label = make<QLabel>(g, "label");
    // font() gives a read-only reference, so a copy is changed and set back.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setMaximumHeight(20);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    horizontalLayout_20->addWidget(label);
    // The expanding spacer takes the free width and keeps the title at the left edge.
    horizontalLayout_20->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout_7->addLayout(horizontalLayout_20, 0, 0, 1, 2);

    // Row 1: mode and layer.
    gridLayout_6 = makeLayout<QGridLayout>("gridLayout_6");
    label_2 = make<QLabel>(g, "label_2");
    horizontalLayout_15 = makeLayout<QHBoxLayout>("horizontalLayout_15");
    comboBox = make<QComboBox>(g, "comboBox");
    comboBox->setMinimumHeight(27);
    comboBox->setMaximumHeight(27);
    // The entries start without text and carry their index, 0 to 4, as item data. retranslateUi
    // names them by position, so this count and its list of captions must change together. Setting
    // a caption leaves the data alone, so the data identifies an entry in any language.
    for (int i = 0; i < 5; ++i)
        comboBox->addItem(QString(), i);
    horizontalLayout_3 = makeLayout<QHBoxLayout>("horizontalLayout_3");
    label_12 = make<QLabel>(g, "label_12");
    lineEdit = make<QLineEdit>(g, "lineEdit");
    lineEdit->setMinimumSize(50, 25);
    horizontalLayout_3->addWidget(label_12);
    horizontalLayout_3->addWidget(lineEdit);
    horizontalLayout_15->addWidget(comboBox);
    horizontalLayout_15->addLayout(horizontalLayout_3);
    gridLayout_6->addWidget(label_2, 0, 0);
    gridLayout_6->addLayout(horizontalLayout_15, 0, 1);
    label_3 = make<QLabel>(g, "label_3");
    horizontalLayout = makeLayout<QHBoxLayout>("horizontalLayout");
    horizontalLayout->setSpacing(6);
    comboBox_2 = make<QComboBox>(g, "comboBox_2");
    comboBox_2->setMinimumHeight(27);
    comboBox_2->setMaximumHeight(27);
    // This one entry stands for the default layer. retranslateUi writes its name to item 0, so the
    // entry has to exist before that call and other layers belong after it.
    comboBox_2->addItem(QString());
    checkBox_isUseLayers = make<QCheckBox>(g, "checkBox_isUseLayers");
    AdvancedBtn = make<QPushButton>(g, "AdvancedBtn");
    AdvancedBtn->setMinimumSize(51, 28);
    AdvancedBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    AdvancedBtn->setIcon(QIcon(QStringLiteral(":/image/other/setting-white.png")));
    AdvancedBtn->setStyleSheet(QStringLiteral(
        "QPushButton#AdvancedBtn { border: none; border-radius: 3px; color: white; background-color: #158cc5; }"
        "QPushButton#AdvancedBtn:hover { background-color: #02b5ec; }"
        "QPushButton#AdvancedBtn:pressed { background-color: #106c96; }"));
    // Equal shares: the button's caption and icon keep their room in the longer languages.
    horizontalLayout->addWidget(comboBox_2, 1);
    horizontalLayout->addWidget(checkBox_isUseLayers, 1);
    horizontalLayout->addWidget(AdvancedBtn, 1);
    gridLayout_6->addWidget(label_3, 1, 0);
    gridLayout_6->addLayout(horizontalLayout, 1, 1);
    // Column 0 has no stretch and keeps the width of its labels; the remaining width goes to the
    // controls in column 1.
    gridLayout_6->setColumnStretch(1, 3);
    gridLayout_7->addLayout(gridLayout_6, 1, 0, 1, 2);

    // Radio buttons with the same parent exclude each other by default. The four made here all
    // have the group box as parent, so the light pair and the process pair act as one set until
    // each pair gets its own button group.
    auto radio = [g](const char *name) {
        auto *r = make<QRadioButton>(g, name);
        r->setMinimumHeight(25);
        r->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        return r;
    };
    // Row 2: light source.
    gridLayout_3 = makeLayout<QGridLayout>("gridLayout_3");
    label_6 = make<QLabel>(g, "label_6");
    redLightBtn = radio("redLightBtn");
    blueLightBtn = radio("blueLightBtn");
    gridLayout_3->addWidget(label_6, 0, 0);
    gridLayout_3->addWidget(redLightBtn, 0, 1);
    gridLayout_3->addWidget(blueLightBtn, 0, 2);
    // Rows 2 and 3 use the same shares of 1, 2 and 4, so their buttons line up. With 350 px to
    // share and no size limit in the way, the columns get about 50, 100 and 200 px. Change both
    // rows together.
    gridLayout_3->setColumnStretch(0, 1);
    gridLayout_3->setColumnStretch(1, 2);
    gridLayout_3->setColumnStretch(2, 4);
    gridLayout_7->addLayout(gridLayout_3, 2, 0, 1, 2);

    // Row 3: process or not.
    gridLayout_2 = makeLayout<QGridLayout>("gridLayout_2");
    label_5 = make<QLabel>(g, "label_5");
    YesWorkRBtn = radio("YesWorkRBtn");
    // Processing is on from the start. Neither light button is checked here, so the form by itself
    // states no choice of light source.
    YesWorkRBtn->setChecked(true);
    NoWorkRBtn = radio("NoWorkRBtn");
    gridLayout_2->addWidget(label_5, 0, 0);
    gridLayout_2->addWidget(YesWorkRBtn, 0, 1);
    gridLayout_2->addWidget(NoWorkRBtn, 0, 2);
    gridLayout_2->setColumnStretch(0, 1);
    gridLayout_2->setColumnStretch(1, 2);
    gridLayout_2->setColumnStretch(2, 4);
    gridLayout_7->addLayout(gridLayout_2, 3, 0, 1, 2);

    // Row 4: height.
    gridLayout_4 = makeLayout<QGridLayout>("gridLayout_4");
    thickNessLabel = make<QLabel>(g, "thickNessLabel");
    horizontalLayout_16 = makeLayout<QHBoxLayout>("horizontalLayout_16");
    horizontalLayout_16->setSpacing(4);
    InitThickBtn = makeButton(g, "InitThickBtn", 71, 28, kFilledButton);
    AutoFocusBtn = makeButton(g, "AutoFocusBtn", 0, 28, kOutlinedButton);
    thicklessLineEdit = make<QLineEdit>(g, "thicklessLineEdit");
    thicklessLineEdit->setMinimumSize(81, 28);
    thicklessLineEdit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    upBtn = makeButton(g, "upBtn", 0, 28, kOutlinedButton);
    // makeButton sets Preferred, which may grow. Maximum stops the button at its size hint, so
    // spare width goes to the other controls in the row; downBtn is treated alike.
    upBtn->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    downBtn = makeButton(g, "downBtn", 0, 28, kOutlinedButton);
    downBtn->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // The casts give the list a single element type; with a mix of button and edit pointers the
    // type of the braced list could not be deduced. The order in the list is the order on screen,
    // from left to right.
    for (QWidget *w : {static_cast<QWidget *>(InitThickBtn), static_cast<QWidget *>(AutoFocusBtn),
                       static_cast<QWidget *>(thicklessLineEdit), static_cast<QWidget *>(upBtn),
                       static_cast<QWidget *>(downBtn)})
        horizontalLayout_16->addWidget(w);
    gridLayout_4->addWidget(thickNessLabel, 0, 0);
    gridLayout_4->addLayout(horizontalLayout_16, 0, 1);
    gridLayout_4->setColumnStretch(0, 1);
    gridLayout_4->setColumnStretch(1, 7);
    gridLayout_7->addLayout(gridLayout_4, 4, 0, 1, 2);

    // Row 5: separator.
    line = make<QFrame>(g, "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    gridLayout_7->addWidget(line, 5, 0, 1, 2);

    // Builds one parameter row: label in column 0, slider and edit side by side in column 1. The
    // pointers come in by reference because the lambda assigns the form's members, which are still
    // null at the call. It adds to gridLayout_7 directly, so that layout must exist first. Slider
    // and edit are not connected to each other here; keeping them in step is the panel's work.
    auto sliderRow = [this, g](int row, QLabel *&lbl, const char *labelName, QHBoxLayout *&lay, const char *layName,
                               QSlider *&slider, const char *sliderName, QLineEdit *&edit, const char *editName,
                               int maxWidth) {
        lbl = make<QLabel>(g, labelName);
        lay = makeLayout<QHBoxLayout>(layName);
        lay->setSpacing(22);
        slider = makeSlider(g, sliderName);
        edit = makeValueEdit(g, editName, maxWidth);
        lay->addWidget(slider);
        lay->addWidget(edit);
        gridLayout_7->addWidget(lbl, row, 0);
        gridLayout_7->addLayout(lay, row, 1);
    };
    sliderRow(6, label_11, "label_11", horizontalLayout_14, "horizontalLayout_14", pluseSlider, "pluseSlider",
              pluseLineEdit, "pluseLineEdit", 71);
    sliderRow(7, label_7, "label_7", horizontalLayout_4, "horizontalLayout_4", frequencySlider, "frequencySlider",
              frequencyLineEdit, "frequencyLineEdit", 71);
    // Row 8 gets only its label and an empty PowerLayout: the form has no member for a power
    // slider or edit, and the panel class holds those itself. The minimum height of 30 keeps the
    // row open while the layout is empty.
    label_8 = make<QLabel>(g, "label_8");
    label_8->setMinimumHeight(30);
    PowerLayout = makeLayout<QHBoxLayout>("PowerLayout");
    PowerLayout->setSpacing(24);
    gridLayout_7->addWidget(label_8, 8, 0);
    gridLayout_7->addLayout(PowerLayout, 8, 1);
    sliderRow(9, label_9, "label_9", horizontalLayout_12, "horizontalLayout_12", SpeedSlider, "SpeedSlider", SpeedEdit,
              "SpeedEdit", 71);
    sliderRow(10, label_13, "label_13", horizontalLayout_17, "horizontalLayout_17", MotorSpeedSlider,
              "MotorSpeedSlider", MotorSpeedLineEdit, "MotorSpeedLineEdit", 71);
    // The last argument, 0, lifts the width limit of 71 that the other rows have, so this edit can
    // share the row's width with its slider.
    sliderRow(11, label_10, "label_10", horizontalLayout_6, "horizontalLayout_6", MarkNumberSlider, "MarkNumberSlider",
              MarkNumberLineEdit, "MarkNumberLineEdit", 0);
    // Only the slider is disabled; the count can still be typed into the edit.
    MarkNumberSlider->setEnabled(false);

    // Row 13: progress.
    gridLayout_8 = makeLayout<QGridLayout>("gridLayout_8");
    ProgressLabel = make<QLabel>(g, "ProgressLabel");
    progressBar = make<QProgressBar>(g, "progressBar");
    progressBar->setValue(0);
    progressBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout_8->addWidget(ProgressLabel, 0, 0);
    gridLayout_8->addWidget(progressBar, 0, 1);
    gridLayout_8->setColumnStretch(0, 1);
    gridLayout_8->setColumnStretch(1, 5);
    gridLayout_7->addLayout(gridLayout_8, 13, 0, 1, 2);

    // Row 14: job options.
    gridLayout_5 = makeLayout<QGridLayout>("gridLayout_5");
    checkBox = make<QCheckBox>(g, "checkBox");
    checkBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    checkBox_MulMark = make<QCheckBox>(g, "checkBox_MulMark");
    checkBox_CancelBackgroundImage = make<QCheckBox>(g, "checkBox_CancelBackgroundImage");
    checkBox_CancelBackgroundImage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    outLineCheckBox = make<QCheckBox>(g, "outLineCheckBox");
    gridLayout_5->addWidget(checkBox, 0, 0);
    gridLayout_5->addWidget(checkBox_MulMark, 0, 1);
    gridLayout_5->addWidget(checkBox_CancelBackgroundImage, 0, 2);
    gridLayout_5->addWidget(outLineCheckBox, 0, 3);
    gridLayout_7->addLayout(gridLayout_5, 14, 0, 1, 2);

    // Rows 15 and 16: camera and template.
    horizontalLayout_9 = makeLayout<QHBoxLayout>("horizontalLayout_9");
    verticalLayout_12 = makeLayout<QVBoxLayout>("verticalLayout_12");
    autoFocusLabel = make<QLabel>(g, "autoFocusLabel");
    BulkPaddingLabel = make<QLabel>(g, "BulkPaddingLabel");
    BulkPaddingLabel->setMaximumHeight(28);
    openCameraBtn = makeButton(g, "openCameraBtn", 0, 31, kFilledButton);
    // Together with the minimum from makeButton this fixes the height at exactly 31, whatever the
    // caption's font asks for. closeCameraBtn gets the same limit, so the pair stays equal.
    openCameraBtn->setMaximumHeight(31);
    verticalLayout_12->addWidget(autoFocusLabel);
    verticalLayout_12->addWidget(BulkPaddingLabel);
    verticalLayout_12->addWidget(openCameraBtn);
    verticalLayout_14 = makeLayout<QVBoxLayout>("verticalLayout_14");
    EditModelBtn = makeButton(g, "EditModelBtn", 0, 31, kFilledButton);
    closeCameraBtn = makeButton(g, "closeCameraBtn", 0, 31, kFilledButton);
    closeCameraBtn->setMaximumHeight(31);
    // The starting state is that of a camera not connected: open enabled, close disabled.
    // updateCameraStatus switches the two afterwards, and the refresh button reads the enabled
    // state of openCameraBtn as its sign of a connection, so the form must not disable that button
    // for another reason.
    closeCameraBtn->setEnabled(false);
    verticalLayout_14->addWidget(EditModelBtn);
    verticalLayout_14->addWidget(closeCameraBtn);
    // The left column holds two captions above the open button, the right one the template button
    // above the close button. The columns are separate vertical layouts, so hiding a caption
    // closes its gap without touching the other column.
    horizontalLayout_9->addLayout(verticalLayout_12);
    horizontalLayout_9->addLayout(verticalLayout_14);
    gridLayout_7->addLayout(horizontalLayout_9, 15, 0, 1, 2);
    verticalLayout_11 = makeLayout<QVBoxLayout>("verticalLayout_11");
    horizontalLayout_13 = makeLayout<QHBoxLayout>("horizontalLayout_13");
    CaputrueBtn = makeButton(g, "CaputrueBtn", 0, 31, kOutlinedButton);
    BulkPaddingBtn = makeButton(g, "BulkPaddingBtn", 0, 31, kFilledButton);
    horizontalLayout_13->addWidget(CaputrueBtn);
    horizontalLayout_13->addWidget(BulkPaddingBtn);
    verticalLayout_11->addLayout(horizontalLayout_13);
    gridLayout_7->addLayout(verticalLayout_11, 16, 0, 1, 2);
    // Spare height goes below the controls, not into the rows.
    gridLayout_7->setRowStretch(17, 1);

    // Must come last: the captions are written through the member pointers and into the combo
    // entries created above.
    retranslateUi(panel);
}

// Can run again after a language change. Besides the captions it writes the starting values of the
// edits, 10.00 for the height and 1 for the others, so a call on a panel in use replaces what was
// typed there. The first argument of translate is the context and must match the one in the
// translation files, or the source text is shown unchanged.
void Ui::MarkSettingsWidget::retranslateUi(QWidget *panel)
{
    panel->setWindowTitle(QCoreApplication::translate("MarkSettingsWidget", "Form"));
    // The group box has no title of its own; the bold label in row 0 serves as the heading.
    groupBox->setTitle(QString());
    label->setText(QCoreApplication::translate("MarkSettingsWidget", "标刻设置"));
    label_2->setText(QCoreApplication::translate("MarkSettingsWidget", "标刻模式"));
    // The position decides which mode gets which caption. setItemText does nothing for an index
    // that does not exist, so an entry missing from setupUi would go unnoticed here.
    comboBox->setItemText(0, QCoreApplication::translate("MarkSettingsWidget", "平面标刻"));
    comboBox->setItemText(1, QCoreApplication::translate("MarkSettingsWidget", "滚轴标刻"));
    comboBox->setItemText(2, QCoreApplication::translate("MarkSettingsWidget", "夹爪标刻"));
    comboBox->setItemText(3, QCoreApplication::translate("MarkSettingsWidget", "扩幅标刻"));
    comboBox->setItemText(4, QCoreApplication::translate("MarkSettingsWidget", "批量打标"));
    label_12->setText(QCoreApplication::translate("MarkSettingsWidget", "直径："));
    label_3->setText(QCoreApplication::translate("MarkSettingsWidget", "图层"));
    // Item 0 must still be the default layer when this runs, otherwise another layer's shown name
    // is overwritten.
    comboBox_2->setItemText(0, QCoreApplication::translate("MarkSettingsWidget", "默认"));
    // The default layer's name reads whole; the operator's layer names are theirs.
    comboBox_2->setMinimumWidth(ComboWidth::forText(comboBox_2, comboBox_2->itemText(0)));
    checkBox_isUseLayers->setText(QCoreApplication::translate("MarkSettingsWidget", "不使用"));
    AdvancedBtn->setText(QCoreApplication::translate("MarkSettingsWidget", "设置"));
    label_6->setText(QCoreApplication::translate("MarkSettingsWidget", "光源"));
    redLightBtn->setText(QCoreApplication::translate("MarkSettingsWidget", "红光"));
    blueLightBtn->setText(QCoreApplication::translate("MarkSettingsWidget", "蓝光"));
    // The source each button stands for, until the board names its own.
    blueLightBtn->setProperty("sourceCode", 0);
    label_5->setText(QCoreApplication::translate("MarkSettingsWidget", "是否加工"));
    YesWorkRBtn->setText(QCoreApplication::translate("MarkSettingsWidget", "是"));
    NoWorkRBtn->setText(QCoreApplication::translate("MarkSettingsWidget", "否"));
    thickNessLabel->setText(QCoreApplication::translate("MarkSettingsWidget", "高度："));
    InitThickBtn->setText(QCoreApplication::translate("MarkSettingsWidget", "初始化"));
    AutoFocusBtn->setText(QCoreApplication::translate("MarkSettingsWidget", "自动对焦"));
    // The same height that m_heightValue starts with, 10.0; change the two together. setText emits
    // textChanged but not editingFinished, so the editingFinished slots of the panel do not run
    // for the starting values set in this method.
    thicklessLineEdit->setText(DecimalInput::fromPlain(QStringLiteral("10.00")));
    upBtn->setText(QCoreApplication::translate("MarkSettingsWidget", "上"));
    downBtn->setText(QCoreApplication::translate("MarkSettingsWidget", "下"));
    label_11->setText(QCoreApplication::translate("MarkSettingsWidget", "脉宽"));
    pluseLineEdit->setText(QStringLiteral("1"));
    label_7->setText(QCoreApplication::translate("MarkSettingsWidget", "频率(kHz)"));
    frequencyLineEdit->setText(QStringLiteral("1"));
    label_8->setText(QCoreApplication::translate("MarkSettingsWidget", "功率%"));
    label_9->setText(QCoreApplication::translate("MarkSettingsWidget", "速度(mm/s)"));
    SpeedEdit->setText(QStringLiteral("1"));
    label_13->setText(QCoreApplication::translate("MarkSettingsWidget", "电机速度"));
    MotorSpeedLineEdit->setText(QStringLiteral("1"));
    label_10->setText(QCoreApplication::translate("MarkSettingsWidget", "标刻次数"));
    MarkNumberLineEdit->setText(QStringLiteral("1"));
    ProgressLabel->setText(QCoreApplication::translate("MarkSettingsWidget", "当前进度"));
    checkBox->setText(QCoreApplication::translate("MarkSettingsWidget", "选择加工"));
    checkBox_MulMark->setText(QCoreApplication::translate("MarkSettingsWidget", "连续加工"));
    checkBox_CancelBackgroundImage->setText(QCoreApplication::translate("MarkSettingsWidget", "关闭背景图"));
    outLineCheckBox->setText(QCoreApplication::translate("MarkSettingsWidget", "指示轮廓"));
    autoFocusLabel->setText(QCoreApplication::translate("MarkSettingsWidget", "自动对焦："));
    BulkPaddingLabel->setText(QCoreApplication::translate("MarkSettingsWidget", "批量填充:"));
    openCameraBtn->setText(QCoreApplication::translate("MarkSettingsWidget", "打开相机"));
    EditModelBtn->setText(QCoreApplication::translate("MarkSettingsWidget", "设置模版"));
    closeCameraBtn->setText(QCoreApplication::translate("MarkSettingsWidget", "关闭相机"));
    CaputrueBtn->setText(QCoreApplication::translate("MarkSettingsWidget", "刷新"));
    BulkPaddingBtn->setText(QCoreApplication::translate("MarkSettingsWidget", "批量填充"));
}
