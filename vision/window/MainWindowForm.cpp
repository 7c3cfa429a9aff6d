/*
 * Builds the widget tree of the vision window in plain code: the picture pages on the left, and
 * the preview, parameter, command and log areas to their right in one five-row grid. setupUi
 * creates the widgets, with small helpers for the repeated kinds, then has retranslateUi write the
 * texts and default values, and connects the window's slots by object name last. That order
 * matters: combo items and edits must exist before they get texts, and the defaults are in place
 * before a slot can react to them. The widgets belong to their Qt parents; the form object just
 * keeps pointers to them.
 */
#include "MainWindowForm.h"

#include "DecimalInput.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

#include "roi/MyLabel.h"
#include "roi/ROIGraphicsView.h"

namespace {

// Filled style for the smaller helper buttons. The border is set along with the colour because Qt
// may keep the native button face when a style sheet gives a background colour alone.
const char kBlueButton[] =
    "QPushButton{border:none;border-radius:3px;background-color:#158cc5;color:#ffffff;padding:0px 6px;}"
    "QPushButton:hover{background-color:#02b5ec;}QPushButton:pressed{background-color:#106c96;}"
    "QPushButton:disabled{background-color:#9fc9de;}";
// Outlined style for the three-by-three block of command buttons, with the colours of the filled
// style swapped round.
const char kWhiteButton[] =
    "QPushButton{border:1px solid #158cc5;border-radius:3px;background-color:#ffffff;color:#158cc5;padding:0px 6px;}"
    "QPushButton:hover{background-color:#e8f4fa;}QPushButton:pressed{background-color:#cfe7f3;}"
    "QPushButton:disabled{color:#9fc9de;border-color:#9fc9de;}";
// Drawn tip marks: the library carries no icon files.
const char kTipIcon[] = "QLabel{border:1px solid #158cc5;border-radius:9px;color:#158cc5;font-weight:bold;}"
                        "QLabel:hover{background-color:#158cc5;color:#ffffff;}";
const char kCheckBox[] = "QCheckBox::indicator{width:12px;height:12px;}";

// The object name is the link to the window's code: a button named drawRoi is connected to
// on_drawRoi_clicked, so renaming one without the other breaks the connection without a compile
// error. A minHeight of 0 leaves the height to the layout and the style.
QPushButton *button(QWidget *parent, const char *name, const char *style, int minHeight)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFlat(true);
    b->setStyleSheet(QString::fromLatin1(style));
    if (minHeight > 0)
        b->setMinimumHeight(minHeight);
    return b;
}

// Equal minimum and maximum sizes pin the mark at 18 by 18 pixels, so the 9 pixel radius in
// kTipIcon is exactly half a side and the border becomes a circle. Changing the size means
// changing the radius too.
QLabel *tipIcon(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setMaximumSize(18, 18);
    l->setMinimumSize(18, 18);
    l->setStyleSheet(QString::fromLatin1(kTipIcon));
    l->setText(QStringLiteral("?"));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Number edits are capped at 60 pixels in width, which keeps the parameter column narrow; the 25
// pixel height matches the combo boxes beside them.
QLineEdit *edit(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMinimumHeight(25);
    e->setMaximumWidth(60);
    return e;
}

// The label stays empty until retranslateUi gives it a text.
QLabel *makeLabel(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

// Must run once, before other code uses the form's pointers, because they are null until then.
// Objects are created parent first, since each child takes its parent in its constructor or is
// handed over by addWidget or addLayout.
void Ui_MainWindow::setupUi(QMainWindow *window)
{
    // A name the caller has already given the window is kept.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MainWindow"));
    window->resize(1182, 740);
    // The actions get their object names here so that connectSlotsByName can find them, as it does
    // for actionCamera and on_actionCamera_triggered.
    actionCamera = new QAction(window);
    actionCamera->setObjectName(QStringLiteral("actionCamera"));
    actioncalibration = new QAction(window);
    actioncalibration->setObjectName(QStringLiteral("actioncalibration"));
    actionLoad = new QAction(window);
    actionLoad->setObjectName(QStringLiteral("actionLoad"));

    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    gridLayout_3 = new QGridLayout(centralwidget);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));

    stackedWidget = new QStackedWidget(centralwidget);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    // Created without a parent: addWidget below makes the stacked widget its owner.
    page = new QWidget();
    page->setObjectName(QStringLiteral("page"));
    this->label = new MyLabel(page);
    this->label->setObjectName(QStringLiteral("label"));
    // This page has no layout, so the label keeps a fixed 640 by 640 square at the page's top left
    // corner, whatever the size of the window.
    this->label->setFixedSize(640, 640);
    this->label->setStyleSheet(QStringLiteral("QLabel {\nbackground-color: rgb(95, 95, 95);\n}"));
    stackedWidget->addWidget(page);
    page_2 = new QWidget();
    page_2->setObjectName(QStringLiteral("page_2"));
    // Unlike the first page, this one has a layout, so the view grows with the window; zero
    // margins let it reach the page's edges.
    auto *pageLayout = new QVBoxLayout(page_2);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    graphicsView = new ROIGraphicsView(page_2);
    graphicsView->setObjectName(QStringLiteral("graphicsView"));
    graphicsView->setMinimumSize(480, 400);
    graphicsView->setStyleSheet(QStringLiteral("QGraphicsView{background-color: rgb(95, 95, 95);}"));
    pageLayout->addWidget(graphicsView);
    stackedWidget->addWidget(page_2);
    // The page with the graphics view is the one shown at start, and the region and picture calls
    // of the window go to that view.
    stackedWidget->setCurrentWidget(page_2);
    // Spans rows 0 to 4 of column 0, the full height of the grid. The right-hand side fills the
    // same five rows in columns 1 and 2, so a new row there needs a larger span here.
    gridLayout_3->addWidget(stackedWidget, 0, 0, 5, 1);

    // Preview area for the cut template or its mask. It covers rows 0 and 1, beside the region
    // type row and the parameter box.
    ModelLabel = new QLabel(centralwidget);
    ModelLabel->setObjectName(QStringLiteral("ModelLabel"));
    ModelLabel->setMinimumSize(212, 189);
    ModelLabel->setAlignment(Qt::AlignCenter);
    ModelLabel->setStyleSheet(QStringLiteral("background-color: rgb(95, 95, 95);"));
    gridLayout_3->addWidget(ModelLabel, 0, 1, 2, 1);

    // Created without a parent; addLayout hands it to the outer grid, while the widgets in it stay
    // children of centralwidget.
    gridLayout_2 = new QGridLayout();
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    label_7 = makeLabel(centralwidget, "label_7");
    comboROIType = new QComboBox(centralwidget);
    comboROIType->setObjectName(QStringLiteral("comboROIType"));
    comboROIType->setMinimumHeight(25);
    clearRoiBtn = button(centralwidget, "clearRoiBtn", kBlueButton, 25);
    gridLayout_2->addWidget(label_7, 0, 0);
    gridLayout_2->addWidget(comboROIType, 0, 1);
    gridLayout_2->addWidget(clearRoiBtn, 0, 2);
    gridLayout_3->addLayout(gridLayout_2, 0, 2, 1, 1);

    groupBox = new QGroupBox(centralwidget);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setMinimumWidth(230);
    gridLayout_6 = new QGridLayout(groupBox);
    gridLayout_6->setObjectName(QStringLiteral("gridLayout_6"));
    label_3 = makeLabel(groupBox, "label_3");
    lineEdit_Num = edit(groupBox, "lineEdit_Num");
    label_matchNum = tipIcon(groupBox, "label_matchNum");
    label_4 = makeLabel(groupBox, "label_4");
    lineEdit_Score = edit(groupBox, "lineEdit_Score");
    label_matchScore = tipIcon(groupBox, "label_matchScore");
    label_5 = makeLabel(groupBox, "label_5");
    lineEdit_iouThreshold = edit(groupBox, "lineEdit_iouThreshold");
    label_OverlapRatio = tipIcon(groupBox, "label_OverlapRatio");
    label_6 = makeLabel(groupBox, "label_6");
    lineEdit_defectRatio = edit(groupBox, "lineEdit_defectRatio");
    label_DifferenceRatio = tipIcon(groupBox, "label_DifferenceRatio");
    // One parameter per row: name in column 0, edit in column 1, tip mark in column 2.
    gridLayout_6->addWidget(label_3, 0, 0);
    gridLayout_6->addWidget(lineEdit_Num, 0, 1);
    gridLayout_6->addWidget(label_matchNum, 0, 2);
    gridLayout_6->addWidget(label_4, 1, 0);
    gridLayout_6->addWidget(lineEdit_Score, 1, 1);
    gridLayout_6->addWidget(label_matchScore, 1, 2);
    gridLayout_6->addWidget(label_5, 2, 0);
    gridLayout_6->addWidget(lineEdit_iouThreshold, 2, 1);
    gridLayout_6->addWidget(label_OverlapRatio, 2, 2);
    gridLayout_6->addWidget(label_6, 3, 0);
    gridLayout_6->addWidget(lineEdit_defectRatio, 3, 1);
    gridLayout_6->addWidget(label_DifferenceRatio, 3, 2);
    label_9 = makeLabel(groupBox, "label_9");
    comboBox_matchingMethod = new QComboBox(groupBox);
    comboBox_matchingMethod->setObjectName(QStringLiteral("comboBox_matchingMethod"));
    // The two items are added empty because setItemText in retranslateUi changes existing items
    // and does nothing for an index that is not there. Their order counts, since the window stores
    // the index as its match method.
    comboBox_matchingMethod->addItem(QString());
    comboBox_matchingMethod->addItem(QString());
    comboBox_matchingMethod->setMinimumHeight(25);
    // The method names are long in some languages and alike at their start (Italian): the box has
    // a row of its own under its name, the parameter group's whole width, without widening the group.
    comboBox_matchingMethod->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // With this size policy the width hint comes from 12 characters and not from the longest item,
    // so a long translation cannot push the group wider; the expanding policy then fills the row.
    comboBox_matchingMethod->setMinimumContentsLength(12);
    comboBox_matchingMethod->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (QLabel *name : {label_3, label_4, label_5, label_6})
        name->setWordWrap(true);
    // Column span 3 covers name, edit and tip columns together.
    gridLayout_6->addWidget(label_9, 4, 0, 1, 3);
    gridLayout_6->addWidget(comboBox_matchingMethod, 5, 0, 1, 3);
    checkBox = new QCheckBox(groupBox);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    // Set before the slots are connected, so on_checkBox_stateChanged does not run for it and the
    // window's own flag is not changed from here.
    checkBox->setChecked(true);
    checkBox->setStyleSheet(QString::fromLatin1(kCheckBox));
    // Spans rows 6 and 7, while the button beside it sits in row 7, columns 1 and 2.
    gridLayout_6->addWidget(checkBox, 6, 0, 2, 1);
    AdvancedBtn = button(groupBox, "AdvancedBtn", kBlueButton, 31);
    gridLayout_6->addWidget(AdvancedBtn, 7, 1, 1, 2);
    checkBox_AutomaticMasking = new QCheckBox(groupBox);
    checkBox_AutomaticMasking->setObjectName(QStringLiteral("checkBox_AutomaticMasking"));
    checkBox_AutomaticMasking->setStyleSheet(QString::fromLatin1(kCheckBox));
    ManualCorMaskBtn = button(groupBox, "ManualCorMaskBtn", kBlueButton, 31);
    gridLayout_6->addWidget(checkBox_AutomaticMasking, 8, 0);
    gridLayout_6->addWidget(ManualCorMaskBtn, 8, 1, 1, 2);
    gridLayout_3->addWidget(groupBox, 1, 2, 1, 1);

    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    getImageBtn = button(centralwidget, "getImageBtn", kWhiteButton, 41);
    drawRoi = button(centralwidget, "drawRoi", kWhiteButton, 41);
    SaveModel = button(centralwidget, "SaveModel", kWhiteButton, 41);
    ReadModelBtn = button(centralwidget, "ReadModelBtn", kWhiteButton, 41);
    trainModel = button(centralwidget, "trainModel", kWhiteButton, 41);
    Execute = button(centralwidget, "Execute", kWhiteButton, 41);
    // Height 0 here and for the next two buttons: they keep their natural height, lower than the
    // 41 pixels of the main commands above.
    saveSourceAndMode = button(centralwidget, "saveSourceAndMode", kWhiteButton, 0);
    EdgeMatchBtn = button(centralwidget, "EdgeMatchBtn", kWhiteButton, 0);
    ViewBestEdgePointsBtn = button(centralwidget, "ViewBestEdgePointsBtn", kWhiteButton, 0);
    gridLayout->addWidget(getImageBtn, 0, 0);
    gridLayout->addWidget(drawRoi, 0, 1);
    gridLayout->addWidget(SaveModel, 0, 2);
    // Rows 1, 3 and 4 of this grid hold nothing; the buttons stand in rows 0, 2 and 5.
    gridLayout->addWidget(ReadModelBtn, 2, 0);
    gridLayout->addWidget(trainModel, 2, 1);
    gridLayout->addWidget(Execute, 2, 2);
    gridLayout->addWidget(saveSourceAndMode, 5, 0);
    gridLayout->addWidget(EdgeMatchBtn, 5, 1);
    gridLayout->addWidget(ViewBestEdgePointsBtn, 5, 2);
    gridLayout_3->addLayout(gridLayout, 2, 1, 1, 2);

    groupBox_2 = new QGroupBox(centralwidget);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    groupBox_2->setMinimumHeight(60);
    auto *methodRow = new QGridLayout(groupBox_2);
    label_8 = makeLabel(groupBox_2, "label_8");
    matchingMethodCB = new QComboBox(groupBox_2);
    matchingMethodCB->setObjectName(QStringLiteral("matchingMethodCB"));
    // Four empty items for the four texts retranslateUi sets at index 0 to 3; both places have to
    // change together.
    for (int i = 0; i < 4; ++i)
        matchingMethodCB->addItem(QString());
    methodRow->addWidget(label_8, 0, 0);
    methodRow->addWidget(matchingMethodCB, 0, 1);
    gridLayout_3->addWidget(groupBox_2, 3, 1, 1, 2);

    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // Label, stretching spacer, button: the expanding spacer takes up the free width, so the title
    // stays left and the clear button right.
    auto *logRow = new QHBoxLayout();
    label_2 = makeLabel(centralwidget, "label_2");
    label_2->setMaximumHeight(21);
    pushButton = button(centralwidget, "pushButton", kBlueButton, 31);
    pushButton->setMinimumWidth(101);
    logRow->addWidget(label_2);
    logRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    logRow->addWidget(pushButton);
    verticalLayout->addLayout(logRow);
    LogTextEdit = new QPlainTextEdit(centralwidget);
    LogTextEdit->setObjectName(QStringLiteral("LogTextEdit"));
    verticalLayout->addWidget(LogTextEdit);
    // The log closes the right-hand side in row 4, the last row the picture area spans.
    gridLayout_3->addLayout(verticalLayout, 4, 1, 1, 2);
    // Column 0 is the one column with a stretch factor, so extra window width goes to the picture
    // while the controls keep their size.
    gridLayout_3->setColumnStretch(0, 1);

    // The main window takes ownership of the central widget here, as it does of the menu bar and
    // status bar below.
    window->setCentralWidget(centralwidget);
    menubar = new QMenuBar(window);
    menubar->setObjectName(QStringLiteral("menubar"));
    window->setMenuBar(menubar);
    statusbar = new QStatusBar(window);
    statusbar->setObjectName(QStringLiteral("statusbar"));
    window->setStatusBar(statusbar);

    // Comes before the slots are connected: setting the texts 85 and 20 would otherwise already
    // call the textChanged slots while the window is still being built.
    retranslateUi(window);
    // Connects by the pattern on, object name, signal name, looking through the window's children.
    // It has to be last, since an object created or named after it would not be connected.
    QMetaObject::connectSlotsByName(window);
}

// Looks texts up under the context MainWindow, with the Chinese source string as the key, so
// editing a source string here loses its translations until the translation files follow. The
// method also writes default values into four edits; calling it again later puts them back, and
// the textChanged slots, by then connected, take over a changed number or score.
void Ui_MainWindow::retranslateUi(QMainWindow *window)
{
    window->setWindowTitle(QCoreApplication::translate("MainWindow", "MainWindow"));
    actionCamera->setText(QCoreApplication::translate("MainWindow", "相机"));
    actioncalibration->setText(QCoreApplication::translate("MainWindow", "标定"));
    actionLoad->setText(QStringLiteral("Load"));
    groupBox->setTitle(QCoreApplication::translate("MainWindow", "参数设置"));
    label_4->setText(QCoreApplication::translate("MainWindow", "匹配分数："));
    // In percent: on_lineEdit_Score_textChanged divides by 100, so 85 stands for a minimum score
    // of 0.85.
    lineEdit_Score->setText(QStringLiteral("85"));
    AdvancedBtn->setText(QCoreApplication::translate("MainWindow", "高级"));
    checkBox_AutomaticMasking->setText(QCoreApplication::translate("MainWindow", "自动掩码"));
    label_6->setText(QCoreApplication::translate("MainWindow", "差异比率:"));
    lineEdit_defectRatio->setText(DecimalInput::fromPlain(QStringLiteral("0.05")));
    label_5->setText(QCoreApplication::translate("MainWindow", "重叠比率："));
    lineEdit_iouThreshold->setText(DecimalInput::fromPlain(QStringLiteral("0.2")));
    ManualCorMaskBtn->setText(QCoreApplication::translate("MainWindow", "手动修正掩码"));
    label_3->setText(QCoreApplication::translate("MainWindow", "匹配个数："));
    lineEdit_Num->setText(QStringLiteral("20"));
    label_9->setText(QCoreApplication::translate("MainWindow", "匹配方法"));
    // Index 0 must stay NCC and index 1 the edge method, because training and the test run choose
    // their branch by these numbers.
    comboBox_matchingMethod->setItemText(0, QCoreApplication::translate("MainWindow", "NCC模版匹配"));
    comboBox_matchingMethod->setItemText(1, QCoreApplication::translate("MainWindow", "边缘特征模版匹配"));
    checkBox->setText(QCoreApplication::translate("MainWindow", "灰度图"));
    SaveModel->setText(QCoreApplication::translate("MainWindow", "保存模版"));
    getImageBtn->setText(QCoreApplication::translate("MainWindow", "取图"));
    ReadModelBtn->setText(QCoreApplication::translate("MainWindow", "读取模版"));
    Execute->setText(QCoreApplication::translate("MainWindow", "执行"));
    trainModel->setText(QCoreApplication::translate("MainWindow", "训练模版"));
    drawRoi->setText(QCoreApplication::translate("MainWindow", "截取模版"));
    saveSourceAndMode->setText(QCoreApplication::translate("MainWindow", "保存源图像和模版图像"));
    EdgeMatchBtn->setText(QCoreApplication::translate("MainWindow", "测试边缘模版匹配算法"));
    ViewBestEdgePointsBtn->setText(QCoreApplication::translate("MainWindow", "查看最佳边缘点集"));
    // The box has no title; label_8 inside it names the combo.
    groupBox_2->setTitle(QString());
    label_8->setText(QCoreApplication::translate("MainWindow", "匹配方法"));
    matchingMethodCB->setItemText(0, QCoreApplication::translate("MainWindow", "金字塔模板匹配"));
    matchingMethodCB->setItemText(1, QCoreApplication::translate("MainWindow", "ORB 特征点匹配"));
    matchingMethodCB->setItemText(2, QCoreApplication::translate("MainWindow", "特征点模式融合匹配"));
    matchingMethodCB->setItemText(3, QCoreApplication::translate("MainWindow", "轮廓检测"));
    label_2->setText(QCoreApplication::translate("MainWindow", "日志"));
    pushButton->setText(QCoreApplication::translate("MainWindow", "清空日志"));
    label_7->setText(QCoreApplication::translate("MainWindow", "截取类型"));
    clearRoiBtn->setText(QCoreApplication::translate("MainWindow", "清除"));
}
