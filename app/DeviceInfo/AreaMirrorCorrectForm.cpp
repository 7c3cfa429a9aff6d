#include "DeviceInfo/AreaMirrorCorrectForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("AreaMirrorCorrect", text); }

template <typename T>
T *named(QWidget *parent, const QString &name)
{
    auto *w = new T(parent);
    w->setObjectName(name);
    return w;
}

QLineEdit *field(QWidget *parent, const QString &key)
{
    auto *edit = named<QLineEdit>(parent, QStringLiteral("line_") + key);
    edit->setMinimumWidth(90);
    return edit;
}

QString key(int number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); }

// One laser tab of a lens: ratio X and Y with their "<<" buttons, then offset X and Y.
QWidget *laserTab(QWidget *parent, int ratioKey, int offsetKey, int button)
{
    auto *tab = new QWidget(parent);
    tab->setObjectName(QStringLiteral("tab_%1").arg(button));
    auto *grid = new QGridLayout(tab);
    grid->setVerticalSpacing(14);
    grid->setContentsMargins(10, 16, 10, 16);
    auto *ratio = named<QLabel>(tab, QStringLiteral("label_ratio%1").arg(button));
    ratio->setProperty("caption", QT_TRANSLATE_NOOP("AreaMirrorCorrect", "比例"));
    grid->addWidget(ratio, 0, 0);
    grid->addWidget(field(tab, QStringLiteral("CF") + key(ratioKey)), 0, 1);
    grid->addWidget(named<QPushButton>(tab, QStringLiteral("btnRotiaX%1").arg(button)), 0, 2);
    grid->addWidget(field(tab, QStringLiteral("CF") + key(ratioKey + 1)), 0, 3);
    grid->addWidget(named<QPushButton>(tab, QStringLiteral("btnRotiaY%1").arg(button)), 0, 4);
    auto *offset = named<QLabel>(tab, QStringLiteral("label_offset%1").arg(button));
    offset->setProperty("caption", QT_TRANSLATE_NOOP("AreaMirrorCorrect", "偏移"));
    grid->addWidget(offset, 1, 0);
    grid->addWidget(field(tab, QStringLiteral("OF") + key(offsetKey)), 1, 1);
    grid->addWidget(field(tab, QStringLiteral("OF") + key(offsetKey + 1)), 1, 3);
    for (auto *b : tab->findChildren<QPushButton *>()) {
        b->setFixedWidth(36);
        b->setText(QStringLiteral("<<"));
    }
    return tab;
}

// A lens page: keys of lens 2 are those of lens 1 plus 20 (plus 10 for the working range).
QWidget *lensPage(QWidget *parent, const QString &name, int lens, QTabWidget *&tabs)
{
    auto *page = named<QWidget>(parent, name);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(14);
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(14);
    const int cf = lens == 0 ? 0 : 20;
    struct Row { const char *caption; QString a; QString b; };
    const Row rows[] = {
        {QT_TRANSLATE_NOOP("AreaMirrorCorrect", "工作范围"), QStringLiteral("FM%1").arg(lens == 0 ? "01" : "11"), QString()},
        {QT_TRANSLATE_NOOP("AreaMirrorCorrect", "枕型"), QStringLiteral("CF") + key(cf + 1), QStringLiteral("CF") + key(cf + 2)},
        {QT_TRANSLATE_NOOP("AreaMirrorCorrect", "梯形"), QStringLiteral("CF") + key(cf + 5), QStringLiteral("CF") + key(cf + 6)},
        {QT_TRANSLATE_NOOP("AreaMirrorCorrect", "错切"), QStringLiteral("CF") + key(cf + 3), QStringLiteral("CF") + key(cf + 4)},
    };
    int r = 0;
    for (const Row &row : rows) {
        auto *label = named<QLabel>(page, QStringLiteral("label_row%1_%2").arg(lens).arg(r));
        label->setProperty("caption", row.caption);
        grid->addWidget(label, r, 0);
        grid->addWidget(field(page, row.a), r, 1);
        if (!row.b.isEmpty())
            grid->addWidget(field(page, row.b), r, 2);
        ++r;
    }
    layout->addLayout(grid);
    tabs = named<QTabWidget>(page, lens == 0 ? QStringLiteral("tabWidget") : QStringLiteral("tabWidget_3"));
    const int button = lens == 0 ? 0 : 3;
    tabs->addTab(laserTab(tabs, cf + 7, cf + 0, button), QString());
    tabs->addTab(laserTab(tabs, cf + 9, cf + 2, button + 1), QString());
    tabs->addTab(laserTab(tabs, cf + 11, cf + 4, button + 2), QString());
    tabs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    layout->addWidget(tabs);
    auto *focal = new QHBoxLayout;
    auto *focalLabel = named<QLabel>(page, QStringLiteral("label_focal%1").arg(lens));
    focalLabel->setProperty("caption", QT_TRANSLATE_NOOP("AreaMirrorCorrect", "振镜工作焦距"));
    focal->addWidget(focalLabel);
    focal->addWidget(field(page, QStringLiteral("OF") + key(cf + 6)));
    layout->addLayout(focal);
    layout->addStretch();
    return page;
}

QLabel *heading(QWidget *parent, const QString &name)
{
    auto *label = named<QLabel>(parent, name);
    label->setProperty("heading", true);
    return label;
}

} // namespace

void Ui_AreaMirrorCorrect::setupUi(QWidget *page)
{
    auto *columns = new QHBoxLayout(page);

    // Left column: the lens fields.
    auto *left = new QVBoxLayout;
    label_15 = heading(page, QStringLiteral("label_15"));
    left->addWidget(label_15);
    groupBox_2 = named<QGroupBox>(page, QStringLiteral("groupBox_2"));
    auto *area = new QVBoxLayout(groupBox_2);
    area->setSpacing(12);

    auto *lensRow = new QHBoxLayout;
    rdScanMirror0 = named<QRadioButton>(groupBox_2, QStringLiteral("rdScanMirror0"));
    rdScanMirror1 = named<QRadioButton>(groupBox_2, QStringLiteral("rdScanMirror1"));
    auto *lensGroup = new QButtonGroup(groupBox_2);
    lensGroup->addButton(rdScanMirror0);
    lensGroup->addButton(rdScanMirror1);
    for (int i = 0; i < 3; ++i)
        lensSpacers << new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum);
    lensRow->addSpacerItem(lensSpacers.at(0));
    lensRow->addWidget(rdScanMirror0);
    lensRow->addSpacerItem(lensSpacers.at(1));
    lensRow->addWidget(rdScanMirror1);
    lensRow->addSpacerItem(lensSpacers.at(2));
    area->addLayout(lensRow);

    auto *fileRow = new QHBoxLayout;
    useFileCheckBox = named<QCheckBox>(groupBox_2, QStringLiteral("useFileCheckBox"));
    filePathLD = named<QLineEdit>(groupBox_2, QStringLiteral("filePathLD"));
    filePathLD->setEnabled(false);
    filePathLD->setMaximumWidth(440);
    filePathLD->setMinimumWidth(120);
    useFileBtn1 = named<QPushButton>(groupBox_2, QStringLiteral("useFileBtn1"));
    useFileBtn2 = named<QPushButton>(groupBox_2, QStringLiteral("useFileBtn2"));
    useFileBtn1->setEnabled(false);
    useFileBtn2->setEnabled(false);
    fileRow->addWidget(useFileCheckBox);
    fileRow->addWidget(filePathLD, 1);
    fileRow->addWidget(useFileBtn1);
    fileRow->addWidget(useFileBtn2);
    area->addLayout(fileRow);

    auto *visualRow = new QHBoxLayout;
    label_20 = named<QLabel>(groupBox_2, QStringLiteral("label_20"));
    checkBox_VisualCorrection = named<QCheckBox>(groupBox_2, QStringLiteral("checkBox_VisualCorrection"));
    label_VisualCorTip = named<QLabel>(groupBox_2, QStringLiteral("label_VisualCorTip"));
    visualRow->addWidget(label_20);
    visualRow->addWidget(checkBox_VisualCorrection);
    visualRow->addWidget(label_VisualCorTip);
    visualRow->addStretch();
    area->addLayout(visualRow);

    auto *axisRow = new QHBoxLayout;
    cb_CF00 = named<QCheckBox>(groupBox_2, QStringLiteral("cb_CF00"));
    cb_XReverse = named<QCheckBox>(groupBox_2, QStringLiteral("cb_XReverse"));
    cb_YReverse = named<QCheckBox>(groupBox_2, QStringLiteral("cb_YReverse"));
    axisRow->addWidget(cb_CF00);
    axisRow->addWidget(cb_XReverse);
    axisRow->addWidget(cb_YReverse);
    axisRow->addStretch();
    area->addLayout(axisRow);

    stackedWidget = named<QStackedWidget>(groupBox_2, QStringLiteral("stackedWidget"));
    stackedWidget->addWidget(lensPage(stackedWidget, QStringLiteral("page_3"), 0, tabWidget));
    stackedWidget->addWidget(lensPage(stackedWidget, QStringLiteral("page_4"), 1, tabWidget_3));
    stackedWidget->setCurrentIndex(1);
    area->addWidget(stackedWidget, 1);
    left->addWidget(groupBox_2, 1);
    columns->addLayout(left, 3);

    // Right column: test settings and figures, camera, global parameters.
    auto *right = new QVBoxLayout;
    label_5 = heading(page, QStringLiteral("label_5"));
    right->addWidget(label_5);
    auto *testBox = named<QGroupBox>(page, QStringLiteral("groupBox"));
    auto *testLayout = new QVBoxLayout(testBox);
    scrollArea = named<QScrollArea>(testBox, QStringLiteral("scrollArea"));
    scrollArea->setWidgetResizable(true);
    auto *inner = named<QWidget>(scrollArea, QStringLiteral("scrollAreaWidgetContents"));
    auto *innerLayout = new QVBoxLayout(inner);
    auto *grid = new QGridLayout;
    struct TestRow { const char *label; const char *edit; const char *text; const char *unitName; };
    const TestRow testRows[] = {
        {"label_22", "line_pluse", "200", "label_34"},      {"label_33", "line_frequence", "30", "label_35"},
        {"label_7", "line_power", "50", "label_36"},        {"label_12", "line_speed", "1000", "label_37"},
        {"label_19", "line_size", "80", "label_38"},        {"label_21", "lineEdit_ExposureTime", "1000", "label_39"},
    };
    int r = 0;
    for (const TestRow &row : testRows) {
        auto *edit = named<QLineEdit>(inner, QString::fromLatin1(row.edit));
        edit->setText(QString::fromLatin1(row.text));
        edit->setAlignment(Qt::AlignCenter);
        // Room for a five-digit value beside the longer translated names.
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
        grid->addWidget(named<QLabel>(inner, QString::fromLatin1(row.label)), r, 0);
        grid->addWidget(edit, r, 1);
        grid->addWidget(named<QLabel>(inner, QString::fromLatin1(row.unitName)), r, 2);
        ++r;
    }
    innerLayout->addLayout(grid);
    label_22 = inner->findChild<QLabel *>(QStringLiteral("label_22"));
    label_34 = inner->findChild<QLabel *>(QStringLiteral("label_34"));
    label_33 = inner->findChild<QLabel *>(QStringLiteral("label_33"));
    label_35 = inner->findChild<QLabel *>(QStringLiteral("label_35"));
    line_pluse = inner->findChild<QLineEdit *>(QStringLiteral("line_pluse"));
    line_frequence = inner->findChild<QLineEdit *>(QStringLiteral("line_frequence"));
    line_power = inner->findChild<QLineEdit *>(QStringLiteral("line_power"));
    line_speed = inner->findChild<QLineEdit *>(QStringLiteral("line_speed"));
    line_size = inner->findChild<QLineEdit *>(QStringLiteral("line_size"));
    lineEdit_ExposureTime = inner->findChild<QLineEdit *>(QStringLiteral("lineEdit_ExposureTime"));

    btnSend0Text = named<QPushButton>(inner, QStringLiteral("btnSend0Text"));
    btnSend0Rect = named<QPushButton>(inner, QStringLiteral("btnSend0Rect"));
    CircleBtn = named<QPushButton>(inner, QStringLiteral("CircleBtn"));
    btnSend0Dot = named<QPushButton>(inner, QStringLiteral("btnSend0Dot"));
    btnStop = named<QPushButton>(inner, QStringLiteral("btnStop"));
    MirrorCorrectionBtn = named<QPushButton>(inner, QStringLiteral("MirrorCorrectionBtn"));
    // Two per row: the column then matches the lens column's height.
    auto *figures = new QGridLayout;
    int i = 0;
    for (QPushButton *b : {btnSend0Text, btnSend0Rect, CircleBtn, btnSend0Dot, btnStop, MirrorCorrectionBtn}) {
        b->setMinimumHeight(32);
        figures->addWidget(b, i / 2, i % 2);
        ++i;
    }
    innerLayout->addLayout(figures);

    label_17 = named<QLabel>(inner, QStringLiteral("label_17"));
    label_17->setProperty("subheading", true);
    innerLayout->addWidget(label_17);
    groupBox_3 = named<QGroupBox>(inner, QStringLiteral("groupBox_3"));
    auto *camera = new QVBoxLayout(groupBox_3);
    NinePointsBtn = named<QPushButton>(groupBox_3, QStringLiteral("NinePointsBtn"));
    WriteCameraParamBtn = named<QPushButton>(groupBox_3, QStringLiteral("WriteCameraParamBtn"));
    ReadCameraParamBtn = named<QPushButton>(groupBox_3, QStringLiteral("ReadCameraParamBtn"));
    for (QPushButton *b : {NinePointsBtn, WriteCameraParamBtn, ReadCameraParamBtn}) {
        b->setMinimumHeight(32);
        camera->addWidget(b);
    }
    innerLayout->addWidget(groupBox_3);

    label_18 = named<QLabel>(inner, QStringLiteral("label_18"));
    label_18->setProperty("subheading", true);
    innerLayout->addWidget(label_18);
    groupBox_4 = named<QGroupBox>(inner, QStringLiteral("groupBox_4"));
    auto *global = new QVBoxLayout(groupBox_4);
    exportGlobalBtn = named<QPushButton>(groupBox_4, QStringLiteral("exportGlobalBtn"));
    importGlobalBtn = named<QPushButton>(groupBox_4, QStringLiteral("importGlobalBtn"));
    for (QPushButton *b : {exportGlobalBtn, importGlobalBtn}) {
        b->setMinimumHeight(32);
        global->addWidget(b);
    }
    innerLayout->addWidget(groupBox_4);
    innerLayout->addStretch();
    scrollArea->setWidget(inner);
    testLayout->addWidget(scrollArea);
    right->addWidget(testBox, 1);
    columns->addLayout(right, 2);

    retranslateUi(page);
    // Wide enough for the longest caption of the language, tall enough for the whole test column;
    // smaller screens scroll it vertically.
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setMinimumWidth(inner->sizeHint().width() + scrollArea->verticalScrollBar()->sizeHint().width());
    scrollArea->setMinimumHeight(qMin(inner->sizeHint().height() + 4, 720));
    page->resize(qMax(736, page->sizeHint().width()), page->sizeHint().height());
    scrollArea->setMinimumHeight(200);
}

void Ui_AreaMirrorCorrect::retranslateUi(QWidget *page)
{
    page->setWindowTitle(QCoreApplication::translate("AreaMirrorCorrect", "区域矫正"));
    label_15->setText(QCoreApplication::translate("AreaMirrorCorrect", " 区域"));
    rdScanMirror0->setText(QCoreApplication::translate("AreaMirrorCorrect", "场镜1"));
    rdScanMirror1->setText(QCoreApplication::translate("AreaMirrorCorrect", "场镜2"));
    useFileCheckBox->setText(QCoreApplication::translate("AreaMirrorCorrect", "使用校正文件"));
    useFileBtn1->setText(QCoreApplication::translate("AreaMirrorCorrect", "导入"));
    useFileBtn2->setText(QCoreApplication::translate("AreaMirrorCorrect", "导出"));
    label_20->setText(QCoreApplication::translate("AreaMirrorCorrect", "视觉矫正"));
    label_VisualCorTip->setText(QCoreApplication::translate("AreaMirrorCorrect", "未使能"));
    cb_CF00->setText(QCoreApplication::translate("AreaMirrorCorrect", "XY交换"));
    cb_XReverse->setText(QCoreApplication::translate("AreaMirrorCorrect", "X反向"));
    cb_YReverse->setText(QCoreApplication::translate("AreaMirrorCorrect", "Y反向"));
    for (QLabel *label : stackedWidget->findChildren<QLabel *>()) {
        const QByteArray caption = label->property("caption").toByteArray();
        if (!caption.isEmpty())
            label->setText(tr(caption.constData()));
    }
    for (QTabWidget *tabs : {tabWidget, tabWidget_3}) {
        tabs->setTabText(0, QCoreApplication::translate("AreaMirrorCorrect", "光纤"));
        tabs->setTabText(1, QCoreApplication::translate("AreaMirrorCorrect", "蓝光"));
        tabs->setTabText(2, QCoreApplication::translate("AreaMirrorCorrect", "指引光"));
    }
    label_5->setText(QCoreApplication::translate("AreaMirrorCorrect", " 测试"));
    const QList<QPair<const char *, const char *>> labels{
        {"label_22", QT_TRANSLATE_NOOP("AreaMirrorCorrect", "脉宽")}, {"label_34", "(ns)"}, {"label_33", QT_TRANSLATE_NOOP("AreaMirrorCorrect", "频率")}, {"label_35", "(kHz)"},
        {"label_7", QT_TRANSLATE_NOOP("AreaMirrorCorrect", "功率")},  {"label_36", "%"},    {"label_12", QT_TRANSLATE_NOOP("AreaMirrorCorrect", "速度")}, {"label_37", "mm/s"},
        {"label_19", QT_TRANSLATE_NOOP("AreaMirrorCorrect", "大小")}, {"label_38", "mm"},   {"label_21", QT_TRANSLATE_NOOP("AreaMirrorCorrect", "出光时间")}, {"label_39", "ms"}};
    for (const auto &[name, text] : labels) {
        if (auto *label = scrollArea->widget()->findChild<QLabel *>(QString::fromLatin1(name)))
            label->setText(tr(text));
    }
    btnSend0Text->setText(QCoreApplication::translate("AreaMirrorCorrect", "文字"));
    btnSend0Rect->setText(QCoreApplication::translate("AreaMirrorCorrect", "矩形"));
    CircleBtn->setText(QCoreApplication::translate("AreaMirrorCorrect", "连续打圆"));
    btnSend0Dot->setText(QCoreApplication::translate("AreaMirrorCorrect", "光点"));
    btnStop->setText(QCoreApplication::translate("AreaMirrorCorrect", "停止"));
    MirrorCorrectionBtn->setText(QCoreApplication::translate("AreaMirrorCorrect", "振镜矫正"));
    label_17->setText(QCoreApplication::translate("AreaMirrorCorrect", "相机"));
    NinePointsBtn->setText(QCoreApplication::translate("AreaMirrorCorrect", "相机矫正"));
    WriteCameraParamBtn->setText(QCoreApplication::translate("AreaMirrorCorrect", "导入相机数据"));
    ReadCameraParamBtn->setText(QCoreApplication::translate("AreaMirrorCorrect", "导出相机数据"));
    label_18->setText(QCoreApplication::translate("AreaMirrorCorrect", "全局参数"));
    exportGlobalBtn->setText(QCoreApplication::translate("AreaMirrorCorrect", "导出"));
    importGlobalBtn->setText(QCoreApplication::translate("AreaMirrorCorrect", "导入"));
}
