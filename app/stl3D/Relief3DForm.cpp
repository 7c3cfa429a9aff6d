/*
 * Builds a Qt form by hand: plain helpers create, name and size the widgets, setupUi places them
 * in nested layouts, and retranslateUi fills in the visible captions. setupUi has to run first,
 * since retranslateUi dereferences the pointers it stores and sets the text of combo entries it
 * added. Ownership follows the Qt parent tree, so nothing here is deleted by hand; pages made
 * without a parent get one when a stacked widget or scroll area takes them in. The style sheets
 * and the helpers' object names belong together, because the page style selects two widgets by
 * name.
 */
#include "stl3D/Relief3DForm.h"

#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpacerItem>
#include <QStackedWidget>

namespace {

// Both selectors match object names set in setupUi, so renaming either widget silently drops its
// rule. The hash selectors keep the white background on the page itself and do not pass it on to
// child widgets.
const char *const kPageStyle = "QWidget#Relief3D{background-color: rgb(255, 255, 255);}\n"
                               "QWidget#scrollAreaWidgetContents_2{background: transparent;}\n";

// Set on the scroll area, so it reaches the widgets inside that column and leaves the views on the
// left with their default look. Rules are by widget class, so a button or line edit added to the
// column later picks them up without further code.
const char *const kPanelStyle =
    "QScrollArea{background-color: rgb(255, 255, 255);}\n"
    "QScrollArea::viewport{background: white;}\n"
    "QScrollBar:vertical{background: #f5f5f5; width: 12px; margin: 0px;}\n"
    "QScrollBar::handle:vertical{background: #dedede; min-height: 20px;}\n"
    "QScrollBar::handle:vertical:hover{background: #a0a0a0;}\n"
    "QScrollBar::sub-line:vertical{border: none; background: none; height: 12px; subcontrol-position: top; "
    "subcontrol-origin: margin;}\n"
    "QPushButton{border: 0px solid gray; border-radius: 3px; background-color: #158cc5; color: #ffffff; "
    "padding: 0px 6px;}\n"
    "QPushButton:hover{background-color: #02b5ec;}\n"
    "QPushButton:pressed{background-color: #106c96;}\n"
    "QSlider::groove:horizontal{border: 1px solid #999999; height: 8px; background: #fcfcfc; margin: 2px 0; "
    "border-radius: 3px;}\n"
    "QSlider::handle:horizontal{background: #ffffff; border: 3px solid #158cc5; width: 8px; margin: -3px -1; "
    "border-radius: 7px 6px;}\n"
    "QSlider::sub-page:horizontal{background: #158cc5; border-radius: 4px;}\n"
    "QLineEdit{border: 1px solid gray; border-radius: 3px; padding-left: 10px;}\n"
    "QLineEdit::placeholder{color: gray;}\n"
    "QCheckBox::indicator{width: 16px; height: 16px; border: 1px solid gray;}\n"
    "QCheckBox::indicator:checked{background: #158cc5; image: url(:/image/Click.png);}\n"
    "QComboBox{border: 1px solid gray; border-radius: 3px; padding-left: 10px;}\n"
    "QComboBox::drop-down{width: 25px; background: #ffffff;}\n"
    "QComboBox::down-arrow{image: url(:/image/downArrow.png); width: 18px; height: 20px;}\n"
    "QComboBox QAbstractItemView{border: 1px solid rgb(230, 230, 230); border-radius: 3px; "
    "background: rgb(255, 255, 255); outline: none;}\n"
    "QComboBox QAbstractItemView::item{color: rgb(0, 0, 0); height: 15px; width: 100px; font-size: 10pt; "
    "margin-right: 10px;}\n"
    "QComboBox QAbstractItemView::item:selected{background: #158cc5; color: #ffffff; "
    "border-bottom: 2px solid #ffffff;}\n"
    "QSpinBox::up-button{image: url(:/image/upArrow_gray.png);}\n"
    "QSpinBox::up-button:hover{image: url(:/image/upArrow_black.png);}\n"
    "QSpinBox::down-button{image: url(:/image/downArrow_gray.png);}\n"
    "QSpinBox::down-button:hover{image: url(:/image/downArrow_black.png);}\n";

// Works for a widget class whose constructor can be called with just a parent. A null parent is
// meant for pages that a container adopts soon after; until then nothing owns the widget. The name
// is read as Latin-1, so it has to stay plain ASCII.
template <typename T>
T *make(QWidget *parent, const char *name, int minWidth = 0, int minHeight = 0)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    // A minimum of 0 sets no limit of its own, and the layout then falls back on the widget's
    // minimum size hint. The call make(c, "openProjBtn", 0, 28) therefore fixes a least height of
    // 28 and lets the caption decide the width.
    w->setMinimumSize(minWidth, minHeight);
    return w;
}

// The starting text is converted as Latin-1, which suits the numbers and empty strings passed
// here; Chinese text would come out garbled and has to go through translate, as in retranslateUi.
QLineEdit *edit(QWidget *parent, const char *name, const char *text, int minWidth = 0, int minHeight = 28)
{
    auto *e = make<QLineEdit>(parent, name, minWidth, minHeight);
    e->setText(QLatin1String(text));
    return e;
}

// Values are whole numbers within lo to hi, both ends included. The slider has no link to the line
// edit shown beside it: setupUi gives the two their starting values separately.
QSlider *slider(QWidget *parent, const char *name, int lo, int hi, int value)
{
    auto *s = make<QSlider>(parent, name);
    // A slider made with just a parent starts out vertical.
    s->setOrientation(Qt::Horizontal);
    // The range has to come before the value. A new slider runs from 0 to 99, so setting 1000
    // first would clamp it to 99, and widening the range to 5000 afterwards would leave it at 99.
    s->setRange(lo, hi);
    s->setValue(value);
    return s;
}

} // namespace

// Call it once for a given widget: a second run would build a second set of children, and Qt
// refuses a second top-level layout on the same widget. Construction goes from the outside in, and
// the captions and current pages are set last, when the widgets they concern exist.
void Ui_Relief3D::setupUi(QWidget *top)
{
    // The page style below selects this name.
    top->setObjectName(QStringLiteral("Relief3D"));
    top->resize(1244, 804);
    top->setStyleSheet(QLatin1String(kPageStyle));

    gridLayout_7 = new QGridLayout(top);
    gridLayout_7->setObjectName(QStringLiteral("gridLayout_7"));
    stackedWidget = make<QStackedWidget>(top, "stackedWidget");
    // The two pages start without a parent; addWidget on the stacked widget takes them over. The
    // order of those two calls gives page index 0 and page_2 index 1, which the setCurrentIndex
    // call at the end relies on.
    page = make<QWidget>(nullptr, "page");
    // This layout receives no widget here. It is kept as a member, unlike imageLayout, so that a
    // view can be inserted into page through it.
    viewLayout_2 = new QHBoxLayout(page);
    viewLayout_2->setObjectName(QStringLiteral("viewLayout_2"));
    page_2 = make<QWidget>(nullptr, "page_2");
    auto *imageLayout = new QHBoxLayout(page_2);
    // Without the default margins the graphics view reaches the edges of its page.
    imageLayout->setContentsMargins(0, 0, 0, 0);
    graphicsView = make<QGraphicsView>(page_2, "graphicsView");
    imageLayout->addWidget(graphicsView);
    stackedWidget->addWidget(page);
    stackedWidget->addWidget(page_2);
    gridLayout_7->addWidget(stackedWidget, 0, 0);

    scrollArea = make<QScrollArea>(top, "scrollArea");
    // The limit makes extra window width go to the views: in a window 1244 wide the column takes
    // at most 520, and the rest, less margins and spacing, is left to the stacked widget.
    scrollArea->setMaximumWidth(520);
    // The area resizes its content widget to the viewport, so the column's fields stretch with it,
    // and scrolling starts only when the content's minimum size no longer fits.
    scrollArea->setWidgetResizable(true);
    scrollArea->setStyleSheet(QLatin1String(kPanelStyle));
    scrollAreaWidgetContents_2 = make<QWidget>(nullptr, "scrollAreaWidgetContents_2");
    // A starting size only; once the widget sits in the resizable scroll area, the area decides
    // its geometry.
    scrollAreaWidgetContents_2->setGeometry(0, 0, 518, 784);
    auto *gridLayout_9 = new QGridLayout(scrollAreaWidgetContents_2);
    gridLayout_9->setObjectName(QStringLiteral("gridLayout_9"));
    // Short name for the parent of the widgets placed directly in the column. The later groups use
    // page_3 or a group box as parent instead.
    QWidget *c = scrollAreaWidgetContents_2;

    // Project and source rows.
    auto *gridLayout_2 = new QGridLayout;
    // This grid has no parent yet. Its widgets already belong to the content widget, and the grid
    // itself is adopted when it is added to gridLayout_9 further down.
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    label_14 = make<QLabel>(c, "label_14");
    lineEdit_RefileProj = edit(c, "lineEdit_RefileProj", "");
    openProjBtn = make<QPushButton>(c, "openProjBtn", 0, 28);
    saveProjBtn = make<QPushButton>(c, "saveProjBtn", 0, 28);
    SaveAsProjBtn = make<QPushButton>(c, "SaveAsProjBtn", 0, 28);
    gridLayout_2->addWidget(label_14, 0, 0);
    gridLayout_2->addWidget(lineEdit_RefileProj, 0, 1);
    gridLayout_2->addWidget(openProjBtn, 0, 2);
    gridLayout_2->addWidget(saveProjBtn, 0, 3);
    gridLayout_2->addWidget(SaveAsProjBtn, 0, 4);
    label_36 = make<QLabel>(c, "label_36");
    lineEdit_ReliefFile_2 = edit(c, "lineEdit_ReliefFile_2", "");
    // Set by the open button and a loaded project: a path longer than the field shows its end,
    // the file's name; the tool tip holds all of it.
    lineEdit_ReliefFile_2->setReadOnly(true);
    // textChanged also fires for setText from code, which a read-only field depends on, whereas
    // textEdited would stay silent. Moving the cursor to the end is what scrolls the view there.
    // The edit is also the receiver, so the connection ends with it and the captured pointer
    // cannot outlive its widget.
    QObject::connect(lineEdit_ReliefFile_2, &QLineEdit::textChanged, lineEdit_ReliefFile_2,
                     [e = lineEdit_ReliefFile_2](const QString &path) {
                         e->setToolTip(path);
                         e->setCursorPosition(int(path.size()));
                     });
    openReliefFileBtn_2 = make<QPushButton>(c, "openReliefFileBtn_2", 41, 28);
    gridLayout_2->addWidget(label_36, 1, 0);
    // The path spans columns 1 to 3, under the project name and the first two buttons, which
    // leaves column 4 for the button that picks a file.
    gridLayout_2->addWidget(lineEdit_ReliefFile_2, 1, 1, 1, 3);
    gridLayout_2->addWidget(openReliefFileBtn_2, 1, 4);
    checkBox_textureImage_2 = make<QCheckBox>(c, "checkBox_textureImage_2");
    checkBox_textureImage_2->setChecked(true);
    lineEdit_textureImage_2 = edit(c, "lineEdit_textureImage_2", "");
    gridLayout_2->addWidget(checkBox_textureImage_2, 2, 0);
    gridLayout_2->addWidget(lineEdit_textureImage_2, 2, 1, 1, 4);
    label_37 = make<QLabel>(c, "label_37");
    lineEdit_ZaxisHeight_2 = edit(c, "lineEdit_ZaxisHeight_2", "1.0");
    upwardBtn_2 = make<QPushButton>(c, "upwardBtn_2", 61, 28);
    downwardBtn_2 = make<QPushButton>(c, "downwardBtn_2", 61, 28);
    gridLayout_2->addWidget(label_37, 3, 0);
    // Two columns wide, so the two move buttons line up with columns 3 and 4 of the rows above.
    gridLayout_2->addWidget(lineEdit_ZaxisHeight_2, 3, 1, 1, 2);
    gridLayout_2->addWidget(upwardBtn_2, 3, 3);
    gridLayout_2->addWidget(downwardBtn_2, 3, 4);
    // One factor for each of the five columns. They add up to 17, so the column with the text
    // fields gets about 10/17 of the width, as far as the minimum sizes allow. A sixth column
    // needs a new entry and a new loop bound.
    const int stretches[] = {1, 10, 2, 2, 2};
    for (int i = 0; i < 5; ++i)
        gridLayout_2->setColumnStretch(i, stretches[i]);
    gridLayout_9->addLayout(gridLayout_2, 0, 0);

    // The minimum height of 100 is a lower bound only; the content of page_3 asks for more through
    // its own layout.
    stackedWidget_2 = make<QStackedWidget>(c, "stackedWidget_2", 0, 100);
    page_3 = make<QWidget>(nullptr, "page_3");
    page_4 = make<QWidget>(nullptr, "page_4");
    stackedWidget_2->addWidget(page_3);
    stackedWidget_2->addWidget(page_4);
    // Row 1 of this grid stays empty and takes no height, so the stack follows directly below the
    // rows added at row 0.
    gridLayout_9->addWidget(stackedWidget_2, 2, 0);

    auto *gridLayout_8 = new QGridLayout(page_3);
    gridLayout_8->setObjectName(QStringLiteral("gridLayout_8"));
    gridLayout_8->setContentsMargins(0, 0, 0, 0);

    // Object properties.
    groupBox = make<QGroupBox>(page_3, "groupBox");
    auto *gridLayout_11 = new QGridLayout(groupBox);
    auto *gridLayout_10 = new QGridLayout;
    label_4 = make<QLabel>(groupBox, "label_4");
    // Starts without entries, whereas the other three combo boxes of this group get theirs right
    // here.
    comboBox_LayserSource = make<QComboBox>(groupBox, "comboBox_LayserSource", 0, 28);
    label_16 = make<QLabel>(groupBox, "label_16");
    ImgModeComboBox = make<QComboBox>(groupBox, "ImgModeComboBox", 0, 28);
    // An empty entry holds index 0; retranslateUi gives it its text by that index. Without it,
    // setItemText(0, ...) would do nothing and the box would stay empty. comboBox_fill below works
    // the same way.
    ImgModeComboBox->addItem(QString());
    label_3 = make<QLabel>(groupBox, "label_3");
    comboBox_layeringCount = make<QComboBox>(groupBox, "comboBox_layeringCount", 0, 28);
    // Plain numbers need no translation, so they are final here. The first entry added to an empty
    // box becomes the current one, so the form starts at 256.
    for (const char *n : {"256", "128", "64", "32"})
        comboBox_layeringCount->addItem(QLatin1String(n));
    label_8 = make<QLabel>(groupBox, "label_8");
    comboBox_fill = make<QComboBox>(groupBox, "comboBox_fill", 0, 28);
    comboBox_fill->addItem(QString());
    // The two arrays are read in parallel, so a caption and its box must stand at the same
    // position: index 2 pairs label_3 with comboBox_layeringCount in row 2. A new pair also needs
    // the loop bound raised.
    QLabel *captions[] = {label_4, label_16, label_3, label_8};
    QComboBox *combos[] = {comboBox_LayserSource, ImgModeComboBox, comboBox_layeringCount, comboBox_fill};
    for (int r = 0; r < 4; ++r) {
        gridLayout_10->addWidget(captions[r], r, 0);
        gridLayout_10->addWidget(combos[r], r, 1);
    }
    gridLayout_10->setColumnStretch(0, 1);
    gridLayout_10->setColumnStretch(1, 4);
    gridLayout_11->addLayout(gridLayout_10, 0, 0);
    auto *gridLayout = new QGridLayout;
    gridLayout->setHorizontalSpacing(30);
    label_12 = make<QLabel>(groupBox, "label_12");
    // 61 is the floor for both size fields, and the loop below raises it when the font needs more.
    // A sample text 52 pixels wide gives 52 + 20 = 72, while one 38 wide gives 58 and the field
    // stays at 61.
    lineEdit_width = edit(groupBox, "lineEdit_width", "0", 61);
    label_13 = make<QLabel>(groupBox, "label_13");
    lineEdit_height = edit(groupBox, "lineEdit_height", "0", 61);
    // The size fields hold millimetres with two decimals whole (the style pads 10 a side).
    for (QLineEdit *size : {lineEdit_width, lineEdit_height})
        size->setMinimumWidth(std::max(61, size->fontMetrics().horizontalAdvance(QStringLiteral("0000.00")) + 20));
    label_5 = make<QLabel>(groupBox, "label_5");
    lineEdit_StepNumber = edit(groupBox, "lineEdit_StepNumber", "0", 61);
    label_6 = make<QLabel>(groupBox, "label_6");
    lineEdit_LaMination_Times = edit(groupBox, "lineEdit_LaMination_Times", "1", 61);
    label_7 = make<QLabel>(groupBox, "label_7");
    lineEdit_StepAngle = edit(groupBox, "lineEdit_StepAngle", "0", 61);
    gridLayout->addWidget(label_12, 0, 0);
    gridLayout->addWidget(lineEdit_width, 0, 1);
    gridLayout->addWidget(label_13, 0, 2);
    gridLayout->addWidget(lineEdit_height, 0, 3);
    gridLayout->addWidget(label_5, 1, 0);
    gridLayout->addWidget(lineEdit_StepNumber, 1, 1);
    gridLayout->addWidget(label_6, 1, 2);
    gridLayout->addWidget(lineEdit_LaMination_Times, 1, 3);
    gridLayout->addWidget(label_7, 2, 0);
    gridLayout->addWidget(lineEdit_StepAngle, 2, 1);
    gridLayout_11->addLayout(gridLayout, 1, 0);
    // Groups in gridLayout_8 span both of its columns; the split into two is needed further down,
    // where captions and sliders stand side by side.
    gridLayout_8->addWidget(groupBox, 1, 0, 1, 2);

    // Border.
    groupBox_2 = make<QGroupBox>(page_3, "groupBox_2");
    auto *gridLayout_5 = new QGridLayout(groupBox_2);
    label_9 = make<QLabel>(groupBox_2, "label_9");
    lineEdit_TopBottomMargins = edit(groupBox_2, "lineEdit_TopBottomMargins", "0", 0, 25);
    lineEdit_TopBottomMargins->setMaximumWidth(101);
    label_10 = make<QLabel>(groupBox_2, "label_10");
    lineEdit_LeftRightMargins = edit(groupBox_2, "lineEdit_LeftRightMargins", "0", 0, 25);
    lineEdit_LeftRightMargins->setMaximumWidth(101);
    gridLayout_5->addWidget(label_9, 0, 0);
    gridLayout_5->addWidget(lineEdit_TopBottomMargins, 0, 1);
    gridLayout_5->addWidget(label_10, 0, 2);
    gridLayout_5->addWidget(lineEdit_LeftRightMargins, 0, 3);
    gridLayout_8->addWidget(groupBox_2, 2, 0, 1, 2);

    // Marking parameters.
    auto *horizontalLayout_14 = new QHBoxLayout;
    horizontalLayout_14->setSpacing(0);
    label_34 = make<QLabel>(page_3, "label_34");
    line_7 = make<QFrame>(page_3, "line_7");
    line_7->setFrameShape(QFrame::HLine);
    line_7->setFrameShadow(QFrame::Sunken);
    horizontalLayout_14->addWidget(label_34);
    horizontalLayout_14->addWidget(line_7);
    // Heading and rule share the width 1 to 7, so the line fills the rest of the row after the
    // text.
    horizontalLayout_14->setStretch(0, 1);
    horizontalLayout_14->setStretch(1, 7);
    gridLayout_8->addLayout(horizontalLayout_14, 3, 0, 1, 2);

    // The parameter rows are split over two grids: this one holds the captions, gridLayout_12 the
    // sliders and editors. Separate grids do not align their rows with each other, so both have to
    // end up with equal row heights.
    auto *gridLayout_15 = new QGridLayout;
    auto *gridLayout_12 = new QGridLayout;
    gridLayout_12->setHorizontalSpacing(6);
    label_55 = make<QLabel>(page_3, "label_55");
    label_53 = make<QLabel>(page_3, "label_53");
    label_54 = make<QLabel>(page_3, "label_54");
    label_11 = make<QLabel>(page_3, "label_11");
    label_2 = make<QLabel>(page_3, "label_2");
    label = make<QLabel>(page_3, "label");
    // The lower bound of 1 keeps this slider from ever standing at 0, unlike the five below it.
    frequency_Slider_2 = slider(page_3, "frequency_Slider_2", 1, 2000, 30);
    power_Slider_2 = slider(page_3, "power_Slider_2", 0, 100, 60);
    speed_Slider_2 = slider(page_3, "speed_Slider_2", 0, 5000, 1000);
    pulse_Slider_2 = slider(page_3, "pulse_Slider_2", 0, 10000, 0);
    DPI_Slider_2 = slider(page_3, "DPI_Slider_2", 0, 1270, 300);
    ModelSize_Slider_2 = slider(page_3, "ModelSize_Slider_2", 0, 100, 1);
    // An arrow key moves this slider by 2, so from its start at 1 it goes to 3, 5 and so on;
    // dragging still reaches the values in between.
    ModelSize_Slider_2->setSingleStep(2);
    for (QSlider *s : {frequency_Slider_2, power_Slider_2, speed_Slider_2})
        s->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    lineEdit_frequency_2 = edit(page_3, "lineEdit_frequency_2", "30");
    lineEdit_power_2 = edit(page_3, "lineEdit_power_2", "60");
    lineEdit_speed_2 = edit(page_3, "lineEdit_speed_2", "1000");
    lineEdit_pulse_2 = edit(page_3, "lineEdit_pulse_2", "200");
    lineEdit_DPI = edit(page_3, "lineEdit_DPI", "300");
    lineEdit_ModelSize = edit(page_3, "lineEdit_ModelSize", "1.00");
    // Three parallel arrays, one entry per row: index 3 puts label_11, pulse_Slider_2 and
    // lineEdit_pulse_2 together in row 3. Reorder them together, or a caption ends up beside the
    // wrong control.
    QLabel *rowCaptions[] = {label_55, label_53, label_54, label_11, label_2, label};
    QSlider *sliders[] = {frequency_Slider_2, power_Slider_2, speed_Slider_2, pulse_Slider_2, DPI_Slider_2,
                          ModelSize_Slider_2};
    QLineEdit *editors[] = {lineEdit_frequency_2, lineEdit_power_2, lineEdit_speed_2, lineEdit_pulse_2,
                            lineEdit_DPI, lineEdit_ModelSize};
    for (int r = 0; r < 6; ++r) {
        // 28 is also the minimum height that edit gives the editors, which keeps the caption rows
        // level with the rows of the other grid.
        rowCaptions[r]->setMinimumHeight(28);
        gridLayout_15->addWidget(rowCaptions[r], r, 0);
        editors[r]->setMaximumWidth(101);
        gridLayout_12->addWidget(sliders[r], r, 0);
        gridLayout_12->addWidget(editors[r], r, 1);
    }
    gridLayout_12->setColumnStretch(0, 2);
    gridLayout_12->setColumnStretch(1, 1);
    gridLayout_8->addLayout(gridLayout_15, 4, 0);
    gridLayout_8->addLayout(gridLayout_12, 4, 1);

    auto *horizontalLayout_17 = new QHBoxLayout;
    previewBtn_2 = make<QPushButton>(page_3, "previewBtn_2", 0, 25);
    markBtn_2 = make<QPushButton>(page_3, "markBtn_2", 0, 25);
    stopBtn_2 = make<QPushButton>(page_3, "stopBtn_2", 0, 25);
    focusBtn_2 = make<QPushButton>(page_3, "focusBtn_2", 0, 25);
    // The order in this list is the order of the buttons from left to right.
    for (QPushButton *b : {previewBtn_2, markBtn_2, stopBtn_2, focusBtn_2})
        horizontalLayout_17->addWidget(b);
    gridLayout_8->addLayout(horizontalLayout_17, 5, 0, 1, 2);
    // The expanding spacer in the last row takes up spare height, so the groups stay packed at the
    // top when the column is taller than its content.
    gridLayout_8->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 6, 0, 1, 2);

    // The scroll area becomes the owner of the content widget here, after its layout has been
    // filled.
    scrollArea->setWidget(scrollAreaWidgetContents_2);
    gridLayout_7->addWidget(scrollArea, 0, 1);

    // Comes after the widgets and the placeholder combo entries exist, because it writes to both.
    retranslateUi(top);
    // A stacked widget shows the first page it was given, so this call is what makes the form open
    // on page_2 with the graphics view.
    stackedWidget->setCurrentIndex(1);
    stackedWidget_2->setCurrentIndex(0);
}

// Can be called again after a change of language: it rewrites captions, titles, placeholder
// entries and the placeholder text, but leaves typed values, slider positions and combo selections
// alone. The literals are the lookup keys in the context "Relief3D" and are read as UTF-8; when no
// translation is found, translate returns the literal itself. Editing a Chinese literal therefore
// also detaches it from its existing translations.
void Ui_Relief3D::retranslateUi(QWidget *top)
{
    top->setWindowTitle(QCoreApplication::translate("Relief3D", "Form"));
    label_14->setText(QCoreApplication::translate("Relief3D", "浮雕工程："));
    openProjBtn->setText(QCoreApplication::translate("Relief3D", "打开"));
    saveProjBtn->setText(QCoreApplication::translate("Relief3D", "保存"));
    SaveAsProjBtn->setText(QCoreApplication::translate("Relief3D", "另存为"));
    label_36->setText(QCoreApplication::translate("Relief3D", "浮雕文件："));
    openReliefFileBtn_2->setText(QStringLiteral("..."));
    checkBox_textureImage_2->setText(QCoreApplication::translate("Relief3D", "纹理图像"));
    label_37->setText(QCoreApplication::translate("Relief3D", "移动z轴(mm)"));
    upwardBtn_2->setText(QCoreApplication::translate("Relief3D", "上移"));
    downwardBtn_2->setText(QCoreApplication::translate("Relief3D", "下移"));
    groupBox->setTitle(QCoreApplication::translate("Relief3D", "对象属性"));
    label_4->setText(QCoreApplication::translate("Relief3D", "光源"));
    label_16->setText(QCoreApplication::translate("Relief3D", "模式"));
    // Replaces the text of the entry in place, so the current index does not change.
    ImgModeComboBox->setItemText(0, QCoreApplication::translate("Relief3D", "灰度"));
    label_3->setText(QCoreApplication::translate("Relief3D", "层数"));
    label_8->setText(QCoreApplication::translate("Relief3D", "填充方式"));
    comboBox_fill->setItemText(0, QCoreApplication::translate("Relief3D", "单向填充"));
    label_12->setText(QCoreApplication::translate("Relief3D", "图像宽度(mm)"));
    label_13->setText(QCoreApplication::translate("Relief3D", "图像高度(mm)"));
    label_5->setText(QCoreApplication::translate("Relief3D", "步进深度(mm)"));
    label_6->setText(QCoreApplication::translate("Relief3D", "每层雕刻次数"));
    label_7->setText(QCoreApplication::translate("Relief3D", "步进填充角度"));
    groupBox_2->setTitle(QCoreApplication::translate("Relief3D", "边框"));
    label_9->setText(QCoreApplication::translate("Relief3D", "上下边距(mm)"));
    label_10->setText(QCoreApplication::translate("Relief3D", "左右边距(mm)"));
    label_34->setText(QCoreApplication::translate("Relief3D", "标刻参数"));
    label_55->setText(QCoreApplication::translate("Relief3D", "频率(kHz)"));
    label_53->setText(QCoreApplication::translate("Relief3D", "功率(%)"));
    label_54->setText(QCoreApplication::translate("Relief3D", "速度(mm/s)"));
    label_11->setText(QCoreApplication::translate("Relief3D", "脉宽"));
    // Not passed through translate, so it reads the same in every language.
    label_2->setText(QStringLiteral("DPI"));
    label->setText(QCoreApplication::translate("Relief3D", "模型缩放倍数"));
    lineEdit_frequency_2->setPlaceholderText(QStringLiteral("KHz"));
    previewBtn_2->setText(QCoreApplication::translate("Relief3D", "预览"));
    markBtn_2->setText(QCoreApplication::translate("Relief3D", "标刻"));
    stopBtn_2->setText(QCoreApplication::translate("Relief3D", "停止"));
    focusBtn_2->setText(QCoreApplication::translate("Relief3D", "对焦"));
}
