#include "VisualCorrection.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDoubleValidator>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

#include "CircleDetector.h"
#include "CorrectionMath.h"
#include "PointImport.h"
#include "ServiceManage.h"
#include "VisCorAdvanceParamWidget.h"
#include "calibration/CalibrationGlobals.h"
#include "capture/VideoThread.h"
#include "gridcorrection/NinePointsCorrection.h"
#include "widgets/VisionPrompt.h"

namespace {

VisualCorrection::FileDialog &fileDialog()
{
    static VisualCorrection::FileDialog dialog;
    return dialog;
}

const char *const kStyle =
    "QWidget{background-color:white;font-size:13px;}"
    "QPushButton{background-color:#158cc5;color:white;border-radius:3px;padding:0 8px;}"
    "QPushButton:hover{background-color:#02b5ec;}"
    "QPushButton:pressed{background-color:#106c96;}"
    "QPushButton:disabled{background-color:rgb(145,145,145);}"
    "QLineEdit,QComboBox{border:1px solid rgb(190,190,190);border-radius:3px;padding-left:10px;}"
    "QComboBox::down-arrow{image:url(:/image/downArrow.png);}"
    "QCheckBox::indicator:checked{image:url(:/image/Click.png);}";

// The numbering of the nine marks, drawn when the packaged picture is not there.
QPixmap ninePointsPicture()
{
    QPixmap pixmap(150, 150);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor("#158cc5"), 1.5));
    painter.drawRect(QRectF(25, 25, 100, 100));
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    for (int i = 0; i < 9; ++i) {
        const QPointF c(25 + 50 * (i % 3), 25 + 50 * (i / 3));
        painter.setBrush(QColor("#158cc5"));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(c, 4, 4);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(c.x() + 4, c.y() + 2, 16, 16), Qt::AlignLeft | Qt::AlignTop, QString::number(i + 1));
    }
    return pixmap;
}

} // namespace

void VisualCorrection::setFileDialog(FileDialog dialog)
{
    fileDialog() = std::move(dialog);
}

VisualCorrection::VisualCorrection(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog);
    setWindowTitle(tr("视觉矫正"));

    m_videoThread = static_cast<VideoThread *>(ServiceManage::Get("VideoThread"));
    if (m_videoThread) {
        connect(m_videoThread, &VideoThread::frameReady, this, [this](const cv::Mat &frame) {
            m_currentImage = frame;
        });
        connect(m_videoThread, &VideoThread::frameSingle, this,
                [this](const cv::Mat &frame) { m_currentImage = frame; });
    } else {
        qWarning() << "VisualCorrection.cpp/VisualCorrection 未注册VideoThread";
    }
    m_configSettings = static_cast<ConfigSettings *>(ServiceManage::Get("ConfigSettings"));
    m_ninePointsCorrection = static_cast<NinePointsCorrection *>(ServiceManage::Get("NinePointsCorrection"));

    m_circleDetector = new CircleDetector(this);
    m_advanceParamWidget = new VisCorAdvanceParamWidget(this);
    m_advanceParamWidget->setWindowFlags(Qt::Dialog);
    m_advanceParamWidget->setWindowModality(Qt::ApplicationModal);
    m_advanceParamWidget->hide();
    connect(m_advanceParamWidget, &VisCorAdvanceParamWidget::sendParam, m_circleDetector,
            &CircleDetector::onAdvancedParamReceived);

    m_displayLabel = findChild<QLabel *>("label_25");
    findChild<QLineEdit *>("lineEdit_FieldOfView")->setText("100");
    if (m_ninePointsCorrection)
        m_ninePointsCorrection->SetFieldMirrorSize(150);

    // Validators after the initial text, so that setting it signals nothing to the engine.
    auto *numbers = new QDoubleValidator(this);
    for (int i = 1; i <= 9; ++i)
        for (const QString &name : {QString("lineEdit_X%1").arg(i), QString("lineEdit_Y%1").arg(i)})
            if (QLineEdit *edit = findChild<QLineEdit *>(name))
                edit->setValidator(numbers);
    findChild<QLineEdit *>("lineEdit_FieldOfView")
        ->setValidator(new QRegularExpressionValidator(QRegularExpression("^[1-9]\\d*$|^0$"), this));

    QMetaObject::connectSlotsByName(this);
}

VisualCorrection::~VisualCorrection() = default;

void VisualCorrection::buildForm()
{
    setObjectName("VisualCorrection");
    resize(1202, 884);
    setStyleSheet(kStyle);
    auto named = [](QWidget *w, const char *name) {
        w->setObjectName(name);
        return w;
    };
    auto button = [&](const char *name, const char *text) {
        auto *b = new QPushButton(tr(text), this);
        b->setObjectName(name);
        b->setMinimumHeight(31);
        return b;
    };
    auto label = [&](const char *name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };

    auto *top = new QGridLayout(this);
    top->setObjectName("gridLayout_10");

    auto *stacked = static_cast<QStackedWidget *>(named(new QStackedWidget(this), "stackedWidget"));
    stacked->setMinimumSize(600, 600);
    auto *page = named(new QWidget, "page");
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto *live = label("label_25", QString());
    live->setAlignment(Qt::AlignCenter);
    live->setStyleSheet("background-color:rgb(40,40,40);");
    pageLayout->addWidget(live);
    auto *page2 = named(new QWidget, "page_2");
    auto *page2Layout = new QVBoxLayout(page2);
    auto *view = label("imageView", QString());
    view->setMinimumWidth(600);
    view->setAlignment(Qt::AlignCenter);
    view->setStyleSheet("background-color:rgb(40,40,40);");
    view->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    page2Layout->addWidget(view);
    auto *undoRow = new QHBoxLayout;
    undoRow->addStretch();
    undoRow->addWidget(button("RevokeBtn", "撤销"));
    undoRow->addWidget(button("restoreBtn", "恢复"));
    page2Layout->addLayout(undoRow);
    stacked->addWidget(page);
    stacked->addWidget(page2);
    top->addWidget(stacked, 0, 0);

    auto *column = new QGridLayout;
    column->setObjectName("gridLayout_7");
    top->addLayout(column, 0, 1);

    auto *fieldGrid = new QGridLayout;
    fieldGrid->setObjectName("gridLayout");
    fieldGrid->addWidget(label("label", tr("校正范围：")), 0, 0);
    fieldGrid->addWidget(named(new QLineEdit(this), "lineEdit_FieldOfView"), 0, 1);
    fieldGrid->addWidget(label("label_12", tr("点数：")), 1, 0);
    auto *count = static_cast<QComboBox *>(named(new QComboBox(this), "comboBox_pointCount"));
    count->addItems({"3x3", "5x5", "7x7", "9x9"});
    fieldGrid->addWidget(count, 1, 1);
    fieldGrid->addWidget(button("CheckCorrectResultBtn", "自动对焦"), 6, 0);
    fieldGrid->addWidget(button("SetParametersMirrorBtn", "设置振镜参数"), 6, 1);
    fieldGrid->addWidget(button("RefreshImgBtn", "刷新图像"), 8, 0);
    fieldGrid->addWidget(button("WorkAreaCorBtn", "工作区校正"), 8, 1);
    fieldGrid->addWidget(button("RepeatCorrectBtn", "多点矫正"), 10, 0);
    fieldGrid->addWidget(button("MarkNineTestRectangleBtn", "标刻校正后的矩形"), 10, 1);
    findChild<QPushButton *>("CheckCorrectResultBtn")->setMinimumWidth(101);
    column->addLayout(fieldGrid, 0, 0);

    auto *method = static_cast<QGroupBox *>(named(new QGroupBox(tr("校正方式"), this), "groupBox"));
    auto *methodGrid = new QGridLayout(method);
    auto radio = [&](const char *name, const char *text) {
        auto *r = new QRadioButton(tr(text), method);
        r->setObjectName(name);
        return r;
    };
    methodGrid->addWidget(radio("ManuallyClickRBtn", "手动点击"), 0, 0);
    methodGrid->addWidget(radio("manualMeasureRBtn", "手动测量"), 0, 1);
    methodGrid->addWidget(radio("visDetectRBtn", "视觉识别"), 0, 2);
    methodGrid->addWidget(radio("radioButton_rotate", "图像旋转"), 0, 3);
    auto *reset = button("ResetBtn", "重置");
    reset->setMinimumWidth(45);
    methodGrid->addWidget(reset, 0, 4);
    column->addWidget(method, 1, 0);

    auto *detect = static_cast<QGroupBox *>(named(new QGroupBox(tr("自动识别"), this), "groupBox_3"));
    auto *detectGrid = new QGridLayout(detect);
    detectGrid->addWidget(label("label_26", tr("圆标记尺寸")), 0, 0);
    auto *radius = named(new QLineEdit("4", this), "lineEdit_circleRadius");
    radius->setMaximumWidth(61);
    detectGrid->addWidget(radius, 0, 1);
    detectGrid->addWidget(label("label_27", "mm"), 0, 2);
    auto *advance = button("advanceBtn", "高级");
    advance->setMinimumWidth(45);
    detectGrid->addWidget(advance, 0, 3);
    detectGrid->setColumnStretch(4, 1);
    auto *circles = button("GenerateCirclesArrayBtn", "标刻测试图案（圆形）");
    circles->setMinimumWidth(151);
    detectGrid->addWidget(circles, 0, 5);
    column->addWidget(detect, 2, 0);

    auto *frame = static_cast<QFrame *>(named(new QFrame(this), "frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto *frameGrid = new QGridLayout(frame);
    frameGrid->addWidget(button("VisionMesureBtn", "视觉测量"), 0, 0);
    auto *afterCircles = button("CorAfterCirclesBtn", "标刻校正后的圆");
    afterCircles->setMinimumWidth(151);
    frameGrid->addWidget(afterCircles, 0, 1);
    column->addWidget(frame, 3, 0);

    auto *entry = static_cast<QGroupBox *>(named(new QGroupBox(this), "groupBox_2"));
    auto *entryLayout = new QVBoxLayout(entry);
    auto *stacked2 = static_cast<QStackedWidget *>(named(new QStackedWidget(entry), "stackedWidget_2"));
    entryLayout->addWidget(stacked2);
    static const char *const rowLabels[9] = {"label_4", "label_5", "label_7", "label_6", "label_9",
                                             "label_8", "label_11", "label_10", "label_13"};
    auto entryPage = [&](const char *pageName, const char *hx, const char *tx, const char *hy,
                         const char *ty, const QString &suffix, int firstRowLabel, const char *help,
                         const QList<QPair<const char *, const char *>> &buttons) {
        auto *p = named(new QWidget, pageName);
        auto *grid = new QGridLayout(p);
        auto *lx = label(hx, tx);
        auto *ly = label(hy, ty);
        lx->setAlignment(Qt::AlignCenter);
        ly->setAlignment(Qt::AlignCenter);
        lx->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        ly->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        grid->addWidget(lx, 0, 1);
        grid->addWidget(ly, 0, 2);
        for (int i = 1; i <= 9; ++i) {
            const QString rowName = firstRowLabel < 0 ? QString(rowLabels[i - 1])
                                                      : QString("label_%1").arg(firstRowLabel + i - 1);
            grid->setRowStretch(i, 1);
            auto *row = new QLabel(QString::number(i), p);
            row->setObjectName(rowName);
            grid->addWidget(row, i, 0);
            for (int c = 0; c < 2; ++c) {
                auto *edit = new QLineEdit(p);
                edit->setObjectName(QString("lineEdit_%1%2%3").arg(c ? "Y" : "X").arg(i).arg(suffix));
                edit->setMinimumHeight(25);
                edit->setMaximumHeight(40);
                edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
                grid->addWidget(edit, i, 1 + c);
            }
        }
        auto *side = new QVBoxLayout;
        auto *helpLabel = label(help, QString());
        helpLabel->setMinimumSize(150, 150);
        helpLabel->setAlignment(Qt::AlignCenter);
        side->addWidget(helpLabel);
        for (const auto &b : buttons)
            side->addWidget(button(b.first, b.second));
        side->addStretch();
        grid->addLayout(side, 1, 3, 9, 1);
        stacked2->addWidget(p);
    };
    entryPage("page_3", "label_2", "X", "label_3", "Y", QString(), -1, "label_Help",
              {{"MarkTestRectBtn", "标刻测试矩形"}, {"pushButton_Check", "查看"}, {"pushButton_Add", "添加"},
               {"saveImgBtn", "保存一张图像"}, {"xTestBtn", "切换到手动设置"}, {"pushButton_rotate", "旋转图像"}});
    entryPage("page_4", "label_23", "b_X", "label_24", "b_Y", "_2", 14, "label_Help_2",
              {{"pushButton_Add_2", "设置参数"}, {"xTestBtn_2", "切换回正常模式"}, {"showParamBtn", "显示当前设置的参数"}});
    column->addWidget(entry, 6, 0);

    auto *bottom = new QGridLayout;
    bottom->setObjectName("gridLayout_2");
    bottom->addWidget(button("ImportNinePointsBtn", "导入九点数据"), 3, 0);
    bottom->addWidget(button("ImportMulPointsBtn", "导入多点数据"), 3, 1);
    bottom->addWidget(button("pushButton_OpenParams", "打开指定参数文件"), 4, 0);
    bottom->addWidget(button("pushButton_SaveParams", "保存参数到文件"), 4, 1);
    bottom->addWidget(button("CancleBtn", "返回"), 6, 0);
    bottom->addWidget(button("FinishBtn", "完成"), 6, 1);
    column->addLayout(bottom, 7, 0);
    column->setRowStretch(6, 1);

    stacked->setCurrentIndex(0);
    stacked2->setCurrentIndex(0);

    QPixmap help(":/image/icon_sources/NinePoints.png");
    if (help.isNull())
        help = ninePointsPicture();
    for (const char *name : {"label_Help", "label_Help_2"})
        findChild<QLabel *>(name)->setPixmap(help.scaled(150, 150, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    findChild<QRadioButton *>("ManuallyClickRBtn")->setChecked(true);
    findChild<QPushButton *>("pushButton_Check")->setText(tr("添加"));
    for (const char *name : {"groupBox_3", "frame", "pushButton_Add", "pushButton_rotate", "radioButton_rotate",
                             "pushButton_OpenParams", "pushButton_SaveParams", "xTestBtn", "saveImgBtn"})
        findChild<QWidget *>(name)->hide();
    findChild<QPushButton *>("restoreBtn")->setEnabled(false);
}

void VisualCorrection::prompt(const char *text)
{
    VisionPrompt::show(tr(text));
}

bool VisualCorrection::fieldSize(int &size)
{
    bool ok = false;
    const int value = findChild<QLineEdit *>("lineEdit_FieldOfView")->text().toInt(&ok, 10);
    // 0 passes the validator but would make the galvo factor infinite.
    if (!ok || value <= 0) {
        prompt("场镜大小格式有误");
        return false;
    }
    size = value;
    return true;
}

void VisualCorrection::setNormalMode()
{
    if (!m_videoThread) {
        qWarning() << "VisualCorrection.cpp/setNormalMode 未注册VideoThread";
    } else {
        m_videoThread->setCalibrationMode(false);
        m_videoThread->ReceiveCalibraion();
        m_videoThread->setCorrectedOutput(true);
        if (!m_videoThread->isRunning())
            m_videoThread->start();
    }
    findChild<QStackedWidget *>("stackedWidget")->setCurrentIndex(1);
}

void VisualCorrection::setCorrectMode()
{
    if (m_ninePointsCorrection)
        m_ninePointsCorrection->RestartCorrection();
    if (!m_videoThread) {
        qWarning() << "VisualCorrection.cpp/setCorrectMode 未注册VideoThread";
    } else {
        m_videoThread->setCalibrationMode(true);
        m_videoThread->setCorrectedOutput(false);
        m_videoThread->ReceiveCalibraion();
        m_videoThread->setCorrectedOutput(true);
        if (!m_videoThread->isRunning())
            m_videoThread->start();
    }
    findChild<QStackedWidget *>("stackedWidget")->setCurrentIndex(0);
}

void VisualCorrection::setFieldSize()
{
    findChild<QLineEdit *>("lineEdit_FieldOfView")->setText(QString::number(SceneSize));
    if (m_ninePointsCorrection)
        m_ninePointsCorrection->SetFieldMirrorSize(double(SceneSize));
}

void VisualCorrection::PureMirrorCorrection(bool pure)
{
    for (const char *name : {"RefreshImgBtn", "WorkAreaCorBtn", "visDetectRBtn", "ManuallyClickRBtn", "RevokeBtn",
                             "restoreBtn"})
        findChild<QWidget *>(name)->setVisible(!pure);
    findChild<QWidget *>("radioButton_rotate")->hide();
    if (pure) {
        findChild<QRadioButton *>("manualMeasureRBtn")->setChecked(true);
        on_manualMeasureRBtn_clicked();
    }
    adjustSize();
    m_pureMirrorMode = pure;
}

void VisualCorrection::SetHandCorrectScale(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y) || x <= 0 || y <= 0) {
        qWarning() << "VisualCorrection.cpp/SetHandCorrectScale 缩放系数无效，保留原值:" << x << y;
        return;
    }
    m_handScaleX = x;
    m_handScaleY = y;
}

void VisualCorrection::on_comboBox_pointCount_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    m_gridSize = index >= 3 ? 9 : 2 * index + 3;
}

void VisualCorrection::refillPointCounts()
{
    auto *count = findChild<QComboBox *>("comboBox_pointCount");
    count->clear();
    count->addItems({"3x3", "5x5", "7x7", "9x9"});
    m_gridSize = 3;
}

void VisualCorrection::showMethodControls(bool manualMeasure)
{
    for (const char *name : {"MarkTestRectBtn", "pushButton_Check", "MarkNineTestRectangleBtn", "RepeatCorrectBtn",
                             "ImportNinePointsBtn", "ImportMulPointsBtn"})
        findChild<QWidget *>(name)->show();
    findChild<QWidget *>("pushButton_Add")->setVisible(manualMeasure);
    for (const char *name : {"pushButton_rotate", "groupBox_3", "frame"})
        findChild<QWidget *>(name)->hide();
}

void VisualCorrection::on_ManuallyClickRBtn_clicked()
{
    qDebug() << "手动点击当前模式：" << m_measureMode;
    if (m_measureMode == 0)
        return;
    findChild<QPushButton *>("pushButton_Check")->setText(tr("添加"));
    showMethodControls(false);
    refillPointCounts();
    m_measureMode = 0;
    adjustSize();
}

void VisualCorrection::on_manualMeasureRBtn_clicked()
{
    if (m_measureMode == 1)
        return;
    findChild<QPushButton *>("pushButton_Check")->setText(tr("查看"));
    showMethodControls(true);
    refillPointCounts();
    m_measureMode = 1;
    adjustSize();
}

void VisualCorrection::on_visDetectRBtn_clicked()
{
    m_measureMode = 2;
    for (const char *name : {"MarkTestRectBtn", "pushButton_Check", "pushButton_Add", "pushButton_rotate",
                             "MarkNineTestRectangleBtn", "RepeatCorrectBtn", "ImportNinePointsBtn",
                             "ImportMulPointsBtn"})
        findChild<QWidget *>(name)->hide();
    findChild<QWidget *>("groupBox_3")->show();
    findChild<QWidget *>("frame")->show();
}

void VisualCorrection::on_lineEdit_FieldOfView_textChanged(const QString &text)
{
    bool ok = false;
    const double size = text.toDouble(&ok);
    if (ok && m_ninePointsCorrection)
        m_ninePointsCorrection->SetFieldMirrorSize(size);
}

void VisualCorrection::on_CheckCorrectResultBtn_clicked()
{
    emit sendFocus();
}

void VisualCorrection::on_advanceBtn_clicked()
{
    m_advanceParamWidget->show();
}

void VisualCorrection::on_ResetBtn_clicked()
{
    emit calCorrectionParam(true);
    emit sendClearParams();
    b_x1.clear();
    b_y1.clear();
    b_x2.clear();
    b_y2.clear();
}

void VisualCorrection::on_CancleBtn_clicked()
{
    if (m_pureMirrorMode)
        emit m_close();
    else
        emit m_back();
}

void VisualCorrection::on_FinishBtn_clicked()
{
    emit m_close();
}

void VisualCorrection::closeEvent(QCloseEvent *event)
{
    if (m_pureMirrorMode)
        emit m_close();
    event->accept();
}

bool VisualCorrection::CorrectionExecution(int F, std::vector<cv::Point2f> theoreticalPoints,
                                           std::vector<cv::Point2f> actualPoints, std::vector<double> &b_x,
                                           std::vector<double> &b_y)
{
    return CorrectionMath::CorrectionExecution(CorrectionMath::galvoFactor(F, m_handScaleX),
                                               std::move(theoreticalPoints), std::move(actualPoints), b_x, b_y);
}

bool VisualCorrection::s_CorrectionExecution_WithResidualModel(std::vector<cv::Point2f> theoreticalPoints,
                                                               std::vector<cv::Point2f> actualPoints,
                                                               std::vector<double> &b_x, std::vector<double> &b_y)
{
    int size = 0;
    if (!fieldSize(size))
        return false;
    if (b_x1.empty() || b_y1.empty()) {
        prompt("还未进行初次校正");
        return false;
    }
    CorrectionMath::ResidualResult result;
    if (!CorrectionMath::residualCorrection(CorrectionMath::galvoFactor(size, m_handScaleX), theoreticalPoints,
                                            actualPoints, b_x1, b_y1, result))
        return false;
    b_x = result.b_x;
    b_y = result.b_y;
    m_secondCommands = result.commands;
    second_actualPoints = actualPoints;
    return true;
}

std::vector<cv::Point2f> VisualCorrection::getTheoreticalPoints()
{
    int size = 0;
    if (!fieldSize(size))
        return {};
    return CorrectionMath::theoreticalPoints(size);
}

std::vector<cv::Point2f> VisualCorrection::getTheoreticalMovePoints(int a)
{
    int size = 0;
    if (!fieldSize(size))
        return {};
    return CorrectionMath::theoreticalMovePoints(size, a);
}

std::pair<int, int> VisualCorrection::getOriginalSigns(int index)
{
    return CorrectionMath::originalSigns(index);
}

void VisualCorrection::applyMirrorDirection(std::vector<cv::Point2f> &points)
{
    // The galvo parameter dialog is not part of this window; without it the field is taken as is.
    QObject *mirror = static_cast<QObject *>(ServiceManage::Get("MirrorParamWidget"));
    float dx = 1.0f, dy = 1.0f;
    bool swap = false;
    if (!mirror) {
        qWarning() << "VisualCorrection.cpp/applyMirrorDirection 未注册MirrorParamWidget，使用(+1, +1)";
    } else {
        dx = mirror->property("directionX").isValid() ? mirror->property("directionX").toFloat() : 1.0f;
        dy = mirror->property("directionY").isValid() ? mirror->property("directionY").toFloat() : 1.0f;
        swap = mirror->property("swapXY").toBool();
    }
    qDebug().noquote() << QStringLiteral("应用振镜方向系数: (X: %1, Y: %2)").arg(dx).arg(dy);
    for (cv::Point2f &p : points) {
        const float x = p.x * dx, y = p.y * dy;
        p = swap ? cv::Point2f(y, x) : cv::Point2f(x, y);
    }
}

void VisualCorrection::firstPassFit(std::vector<cv::Point2f> measured)
{
    int size = 0;
    if (!fieldSize(size))
        return;
    std::vector<cv::Point2f> ideal = CorrectionMath::theoreticalPoints(size);
    qDebug() << "实际点(actualPoints)坐标:";
    for (size_t i = 0; i < measured.size(); ++i)
        qDebug().noquote() << QStringLiteral("  点%1: (%2, %3)").arg(i).arg(measured[i].x, 0, 'f', 6).arg(measured[i].y, 0, 'f', 6);
    applyMirrorDirection(ideal);
    applyMirrorDirection(measured);
    const double k = CorrectionMath::galvoFactor(size, m_handScaleX);
    std::vector<double> bx, by;
    if (!CorrectionExecution(size, ideal, measured, bx, by)) {
        prompt("九点校验失败");
        return;
    }
    std::vector<cv::Point2f> idealK, measuredK;
    for (size_t i = 0; i < ideal.size(); ++i) {
        idealK.emplace_back(float(ideal[i].x * k), float(ideal[i].y * k));
        measuredK.emplace_back(float(measured[i].x * k), float(measured[i].y * k));
    }
    first_actualPoints = measured;
    m_distortionParams = CorrectionMath::fitPositiveModel(idealK, measuredK, 2);
    b_x1 = bx;
    b_y1 = by;
    sendBx1By1Params();
    emit calCorrectionParam(true);
    prompt("九点校验成功");
}

std::vector<cv::Point2f> VisualCorrection::typedNinePoints()
{
    std::vector<cv::Point2f> points;
    for (int k = 1; k <= 9; ++k) {
        QLineEdit *ex = findChild<QLineEdit *>(QString("lineEdit_X%1").arg(k));
        QLineEdit *ey = findChild<QLineEdit *>(QString("lineEdit_Y%1").arg(k));
        if (!ex || !ey)
            continue;
        bool okX = false, okY = false;
        const float x = ex->text().toFloat(&okX);
        const float y = ey->text().toFloat(&okY);
        if (!okX || !okY || !std::isfinite(x) || !std::isfinite(y)) {
            VisionPrompt::show(tr("点%1坐标格式错误，请输入有效数字").arg(k));
            return {};
        }
        points.emplace_back(x, y);
        qDebug().noquote() << QStringLiteral("从lineEdit获取点%1: (X=%2, Y=%3)").arg(k).arg(x, 0, 'f', 4).arg(y, 0, 'f', 4);
    }
    if (points.size() != 9) {
        prompt("手动测量不足九个点");
        return {};
    }
    const cv::Point2f centre = points[4];
    for (cv::Point2f &p : points)
        p = cv::Point2f(float(double(p.x) - centre.x), float(double(p.y) - centre.y));
    return points;
}

void VisualCorrection::on_pushButton_Add_clicked()
{
    int size = 0;
    if (!fieldSize(size))
        return;
    if (m_gridSize != 3) {
        prompt("点数请先选择为3x3");
        return;
    }
    const std::vector<cv::Point2f> points = typedNinePoints();
    if (!points.empty())
        firstPassFit(points);
}

void VisualCorrection::on_pushButton_Add_2_clicked()
{
    std::vector<double> bx, by;
    for (int k = 1; k <= 9; ++k) {
        QLineEdit *ex = findChild<QLineEdit *>(QString("lineEdit_X%1_2").arg(k));
        QLineEdit *ey = findChild<QLineEdit *>(QString("lineEdit_Y%1_2").arg(k));
        if (!ex || !ey)
            continue;
        bool okX = false, okY = false;
        const double x = ex->text().toDouble(&okX);
        const double y = ey->text().toDouble(&okY);
        if (!okX || !okY || !std::isfinite(x) || !std::isfinite(y)) {
            qWarning().noquote() << QStringLiteral("点%1坐标格式错误").arg(k);
            return;
        }
        bx.push_back(x);
        by.push_back(y);
    }
    emit sendParams(bx, by);
}

void VisualCorrection::sendBx1By1Params()
{
    if (b_x1.empty() || b_y1.empty()) {
        prompt("还未进行初次校正");
        return;
    }
    if (!CorrectionMath::allFinite(b_x1) || !CorrectionMath::allFinite(b_y1)) {
        qWarning() << "VisualCorrection.cpp/sendBx1By1Params 参数含无效数值，不发送";
        return;
    }
    for (size_t i = 0; i < b_y1.size(); ++i)
        qDebug().noquote() << QStringLiteral("交换前b_y1：%1: %2").arg(i).arg(b_y1[i]);
    const std::vector<double> y = CorrectionMath::exchangeYOrder(b_y1);
    for (size_t i = 0; i < y.size(); ++i)
        qDebug().noquote() << QStringLiteral("交换后b_y：%1: %2").arg(i).arg(y[i]);
    emit sendDirectionCoefficient(b_x1, y);
}

void VisualCorrection::sendBx2By2Params()
{
    if (b_x2.empty() || b_y2.empty()) {
        prompt("还未进行二次校正");
        return;
    }
    if (!CorrectionMath::allFinite(b_x2) || !CorrectionMath::allFinite(b_y2)) {
        qWarning() << "VisualCorrection.cpp/sendBx2By2Params 参数含无效数值，不发送";
        return;
    }
    for (size_t i = 0; i < b_y2.size(); ++i)
        qDebug().noquote() << QStringLiteral("交换前b_y2：%1: %2").arg(i).arg(b_y2[i]);
    const std::vector<double> y = CorrectionMath::exchangeYOrder(b_y2);
    for (size_t i = 0; i < y.size(); ++i)
        qDebug().noquote() << QStringLiteral("交换后b_y2：%1: %2").arg(i).arg(y[i]);
    emit sendDirectionCoefficient(b_x2, y);
}

void VisualCorrection::on_showParamBtn_clicked()
{
    if (b_x2.empty() || b_y2.empty()) {
        prompt("还未进行多次校正");
        return;
    }
    const std::vector<double> y = CorrectionMath::exchangeYOrder(b_y2);
    for (int i = 1; i <= 9; ++i) {
        QLineEdit *ex = findChild<QLineEdit *>(QString("lineEdit_X%1_2").arg(i));
        QLineEdit *ey = findChild<QLineEdit *>(QString("lineEdit_Y%1_2").arg(i));
        if (ex && ey && size_t(i) <= b_x2.size() && size_t(i) <= y.size()) {
            ex->setText(QString::number(b_x2[i - 1], 'f', 17));
            ey->setText(QString::number(y[i - 1], 'f', 17));
        }
    }
}

CorrectionParamState VisualCorrection::state() const
{
    CorrectionParamState s;
    s.b_x1 = b_x1;
    s.b_y1 = b_y1;
    s.b_x2 = b_x2;
    s.b_y2 = b_y2;
    s.first_actualPoints = first_actualPoints;
    s.second_actualPoints = second_actualPoints;
    s.m_distortionParams = m_distortionParams;
    return s;
}

void VisualCorrection::setState(const CorrectionParamState &s)
{
    b_x1 = s.b_x1;
    b_y1 = s.b_y1;
    b_x2 = s.b_x2;
    b_y2 = s.b_y2;
    first_actualPoints = s.first_actualPoints;
    second_actualPoints = s.second_actualPoints;
    m_distortionParams = s.m_distortionParams;
}

bool VisualCorrection::saveBxByToFile(const QString &fileName)
{
    return CorrectionParamFile::saveBxByToFile(fileName, state());
}

bool VisualCorrection::loadBxByFromFile(const QString &fileName)
{
    CorrectionParamState s = state();
    if (!CorrectionParamFile::loadBxByFromFile(fileName, s))
        return false;
    setState(s);
    return true;
}

QString VisualCorrection::paramFolder() const
{
    const QString folder = QDir::currentPath() + "/correction_params";
    QDir().mkpath(folder);
    return folder;
}

void VisualCorrection::saveBxByWithDialog()
{
    if (b_x1.empty() || b_y1.empty()) {
        prompt("还未进行初次校正");
        return;
    }
    const QString proposed = paramFolder() + "/correction_"
                             + QDateTime::currentDateTime().toString("yyyyMMdd_hhmmss") + ".txt";
    const QString title = tr("保存校正参数"), filter = tr("文本文件 (*.txt)");
    const QString name = fileDialog() ? fileDialog()(true, title, proposed, filter)
                                      : QFileDialog::getSaveFileName(this, title, proposed, filter);
    if (name.isEmpty())
        return;
    if (saveBxByToFile(name))
        VisionPrompt::show(tr("参数保存成功！\n文件: ") + name);
    else
        prompt("参数保存失败！");
}

bool VisualCorrection::loadBxByWithDialogAndSend()
{
    const QString title = tr("选择校正参数文件"), filter = tr("文本文件 (*.txt)");
    const QString folder = paramFolder();
    const QString name = fileDialog() ? fileDialog()(false, title, folder, filter)
                                      : QFileDialog::getOpenFileName(this, title, folder, filter);
    if (name.isEmpty())
        return false;
    if (!loadBxByFromFile(name)) {
        prompt("参数加载失败！");
        return false;
    }
    return true;
}

void VisualCorrection::on_pushButton_SaveParams_clicked()
{
    saveBxByWithDialog();
}

void VisualCorrection::on_pushButton_OpenParams_clicked()
{
    // Only a file that loaded now with both repeat sets is sent; the prompt says which it was.
    if (!loadBxByWithDialogAndSend())
        return;
    if (!b_x2.empty() && !b_y2.empty()) {
        sendBx2By2Params();
        emit calCorrectionParam(true);
        prompt("参数加载并发送成功！");
    } else {
        qDebug() << "多次校正参数无效";
        prompt("参数已加载，没有可发送的多次校正参数");
    }
}

void VisualCorrection::on_MarkTestRectBtn_clicked()
{
    int size = 0;
    if (!fieldSize(size))
        return;
    if (m_gridSize == 3)
        emit TestRectangle(size, true);
}

void VisualCorrection::on_MarkNineTestRectangleBtn_clicked()
{
    int size = 0;
    if (!fieldSize(size))
        return;
    if (m_gridSize == 3)
        emit TestRectangle(size, true);
    else if (m_gridSize == 5 || m_gridSize == 7 || m_gridSize == 9)
        emit TestGrid(size, (m_gridSize - 3) / 2);
}

void VisualCorrection::on_GenerateCirclesArrayBtn_clicked()
{
    // A bad field size must not clear the controller's correction first.
    int size = 0;
    if (!fieldSize(size))
        return;
    emit sendClearParams();
    std::vector<cv::Point2f> points = m_gridSize == 3 ? CorrectionMath::theoreticalPoints(size)
                                                      : CorrectionMath::theoreticalMovePoints(
                                                            size, m_gridSize == 5 ? 1 : m_gridSize == 7 ? 2 : 3);
    for (cv::Point2f &p : points) {
        p = cv::Point2f(float(p.x * 0.9090909090909091), float(p.y * 0.9090909090909091));
        qDebug() << "理论点坐标：" << p.x << "," << p.y;
    }
    emit StandardRectangle(generateCirclesPainterPath(points, m_circleRadius, ConcentricRings, 3.0));
}

void VisualCorrection::on_lineEdit_circleRadius_textChanged(const QString &text)
{
    bool ok = false;
    const double radius = text.toDouble(&ok);
    m_circleRadius = ok && std::isfinite(radius) ? radius : 0.0;
}

QPainterPath VisualCorrection::generateCirclesPainterPath(const std::vector<cv::Point2f> &centres, double radius,
                                                          CircleFill fill, double spacing)
{
    QPainterPath path;
    if (centres.empty()) {
        qWarning() << "理论点集为空，无法生成圆路径";
        return path;
    }
    qDebug() << "直接生成QPainterPath圆阵列 - 理论点数:" << centres.size() << ", 半径:" << radius << "mm"
             << ", 填充模式:" << int(fill);
    const double r = radius * 50.0;
    // A spacing that is not positive would make the ring and line counts unbounded.
    const bool usable = spacing > 0 && std::isfinite(spacing) && std::isfinite(r);
    const long a = usable ? long(r / spacing) : 0;
    const long b = usable ? long(2 * r / spacing) : 0;
    for (const cv::Point2f &centre : centres) {
        const QPointF c(centre.x * 50.0, centre.y * 50.0);
        qDebug() << "理论点：" << c.x() << "," << c.y();
        if (fill == Outline) {
            path.addEllipse(c, r, r);
        } else if (fill == HorizontalLines && b >= 1) {
            for (long j = 0; j <= b; ++j) {
                const double d = -r + j * spacing;
                const double h = std::sqrt(std::max(r * r - d * d, 0.0));
                if (h > 0) {
                    path.moveTo(c.x() - h, c.y() + d);
                    path.lineTo(c.x() + h, c.y() + d);
                }
            }
        } else if (fill == ConcentricRings && a >= 1) {
            for (long j = 1; j <= a; ++j)
                path.addEllipse(c, j * spacing, j * spacing);
        }
    }
    const QRectF box = path.boundingRect();
    qDebug() << "生成的QPainterPath包含子路径数:" << path.elementCount();
    qDebug() << "路径边界框:" << "  左=" << box.left() << "mm" << "  上=" << box.top() << "mm"
             << "  宽=" << box.width() << "mm" << "  高=" << box.height() << "mm";
    return path;
}

void VisualCorrection::on_ImportNinePointsBtn_clicked()
{
    const QString title = tr("选择九点坐标文件"), filter = tr("文本文件 (*.txt)");
    const QString name = fileDialog() ? fileDialog()(false, title, QString(), filter)
                                      : QFileDialog::getOpenFileName(this, title, QString(), filter);
    if (name.isEmpty())
        return;
    const QString text = PointImport::readText(name);
    if (text.isNull())
        return;
    const QMap<int, QPointF> points = PointImport::parseNinePoints(text);
    if (points.size() != 9) {
        VisionPrompt::show(tr("导入失败！文件中有效点数为 %1，需要正好9个点。").arg(points.size()));
        return;
    }
    for (int i = 1; i <= 9; ++i) {
        QLineEdit *ex = findChild<QLineEdit *>(QString("lineEdit_X%1").arg(i));
        QLineEdit *ey = findChild<QLineEdit *>(QString("lineEdit_Y%1").arg(i));
        if (ex && ey) {
            ex->setText(QString::number(points.value(i).x(), 'f', 10));
            ey->setText(QString::number(points.value(i).y(), 'f', 10));
        }
    }
    prompt("导入九点数据文件成功");
    qDebug() << "TXT解析并赋值完成，共处理" << points.size() << "个有效坐标";
}

void VisualCorrection::on_ImportMulPointsBtn_clicked()
{
    const QString title = tr("选择多点坐标文件"), filter = tr("文本文件 (*.txt);;所有文件 (*.*)");
    const QString name = fileDialog() ? fileDialog()(false, title, QString(), filter)
                                      : QFileDialog::getOpenFileName(this, title, QString(), filter);
    if (name.isEmpty())
        return;
    const QString text = PointImport::readText(name);
    if (text.isNull())
        return;
    m_importedPoints = PointImport::parseMultiPoints(text);
    const qsizetype n = m_importedPoints.size();
    if (n == 25 || n == 49 || n == 81)
        prompt("导入多点数据文件成功");
    else
        VisionPrompt::show(tr("导入完成，但点数为 %1，非标准的25/49/81，请确认文件是否正确").arg(n));
}

void VisualCorrection::on_RepeatCorrectBtn_clicked()
{
    if (b_x1.empty() || b_y1.empty()) {
        prompt("还未进行九点校正");
        return;
    }
    int size = 0;
    if (!fieldSize(size))
        return;
    const bool clicking = findChild<QRadioButton *>("ManuallyClickRBtn")->isChecked();
    if (m_gridSize == 3) {
        // Picking marks in a still needs the point viewer; without picks the typed pairs are used.
        if (clicking) {
            prompt("手动点击不足九个点");
            return;
        }
        std::vector<cv::Point2f> measured = typedNinePoints();
        if (measured.empty())
            return;
        std::vector<cv::Point2f> ideal = CorrectionMath::theoreticalPoints(size);
        applyMirrorDirection(ideal);
        applyMirrorDirection(measured);
        if (!s_CorrectionExecution_WithResidualModel(ideal, measured, b_x2, b_y2))
            return;
        sendBx2By2Params();
        emit calCorrectionParam(true);
        b_x1 = b_x2;
        b_y1 = b_y2;
        prompt("二次九点校验成功");
        return;
    }
    const int n = m_gridSize;
    std::vector<cv::Point2f> points;
    if (m_measureMode == 1)
        for (const QPointF &p : m_importedPoints)
            points.emplace_back(float(p.x()), float(p.y()));
    if (int(points.size()) != n * n) {
        VisionPrompt::show(tr("标记点不足%1个点").arg(n * n));
        return;
    }
    const cv::Point2f centre = points[(n * n - 1) / 2];
    for (cv::Point2f &p : points)
        p = cv::Point2f(float(double(p.x) - centre.x), float(double(p.y) - centre.y));
    std::vector<cv::Point2f> ideal = CorrectionMath::theoreticalMovePoints(size, (n - 3) / 2);
    applyMirrorDirection(ideal);
    applyMirrorDirection(points);
    if (!s_CorrectionExecution_WithResidualModel(ideal, points, b_x2, b_y2))
        return;
    sendBx2By2Params();
    prompt("多点校验成功");
    b_x1 = b_x2;
    b_y1 = b_y2;
}
