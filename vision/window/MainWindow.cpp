/*
 * Runs the vision window: it creates the matchers, the camera thread and the correction helpers,
 * relays signals between them and the application, and finds the trained template in a camera
 * frame. Shared helpers are published through ServiceManage and looked up there by name when
 * needed. A one-shot match starts in BulkPadding on the GUI thread, goes to a pool thread for
 * correction, matching and drawing, and returns to finishBulk, which converts the hits and emits
 * the results. m_currentFrame is the common input: onSendCorrectionImg fills it, and closing or
 * losing the camera empties it. The destructor waits for a running match before it releases the
 * matchers.
 */
#include "MainWindow.h"
#include "DecimalInput.h"
#include "PercentText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>

#include <opencv2/imgproc.hpp>

#include <limits>

#include "AutoMask.h"
#include "ConfigSettings.h"
#include "EdgeTemplateMatcher.h"
#include "MainWindowForm.h"
#include "MainWindowPool.h"
#include "MatchConversion.h"
#include "OkulonResources.h"
#include "Pattern_Matching/PatternMatcher.h"
#include "ServiceManage.h"
#include "TemplateFile.h"
#include "calibration/CalibrationGlobals.h"
#include "camera/USBCameraWidget.h"
#include "capture/VideoThread.h"
#include "config/ConfigParameter.h"
#include "gridcorrection/NinePointsCorrection.h"
#include "roi/AdvancedWidget.h"
#include "roi/MaskEditorDialog.h"
#include "viscorrection/VisualCorrection.h"
#include "viscorrection/MirrorParamWidget.h"
#include "camerawizard/CameraMirrorCorrection.h"
#include "widgets/VisionPrompt.h"

#include "CameraDevices.h"

namespace {

const char kLog[] = "window/MainWindow.cpp";

// Both handlers belong to the process, not to one window. While a message handler is set,
// message() calls it and opens no box.
MainWindow::MessageHandler g_messageHandler;
MainWindow::FileHandler g_fileHandler;

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

// "Score: " and the first four characters of the score x 100 written with six decimals.
std::string scoreText(double score)
{
    // The text is cut, not rounded: 0.8567 becomes "85.670000" and then "85.6", and 0.05 becomes
    // "5.00".
    return "Score: " + std::to_string(score * 100.0).substr(0, 4);
}

// The result has its own pixels even when the picture is BGR already, so drawing on it leaves the
// source as it was.
cv::Mat toBgr(const cv::Mat &image)
{
    cv::Mat out;
    if (image.channels() == 1)
        cv::cvtColor(image, out, cv::COLOR_GRAY2BGR);
    else if (image.channels() == 4)
        cv::cvtColor(image, out, cv::COLOR_BGRA2BGR);
    else
        out = image.clone();
    return out;
}

cv::Point roundedPoint(const cv::Point2d &p)
{
    return cv::Point(int(std::lround(p.x)), int(std::lround(p.y)));
}

// The one-shot's two pictures of the corrected frame in one pass over it: the view's picture in the
// pixmap's own layout (as ROIGraphicsView::displayImage makes it) and the drawing canvas, a deep copy
// with grey made BGR. A BGR canvas gets rows of a multiple of four bytes, so that the application's
// picture can share its pixels.
void bulkPictures(const cv::Mat &corrected, QImage &shown, cv::Mat &canvas)
{
    // The single pass below handles only 8-bit grey and BGR. Other pictures take this slower way,
    // in which the two results are made one after the other.
    if (corrected.depth() != CV_8U || (corrected.channels() != 1 && corrected.channels() != 3)) {
        shown = ROIGraphicsView::displayImage(corrected);
        canvas = corrected.channels() == 1 ? toBgr(corrected) : corrected.clone();
        return;
    }
    const bool grey = corrected.channels() == 1;
    shown = QImage(corrected.cols, corrected.rows, QImage::Format_RGB32);
    // A matrix header laid over the image's own memory, so the conversion below writes straight
    // into the image. If the image could not be allocated, the header is empty and only the canvas
    // is filled.
    const cv::Mat view = shown.isNull() ? cv::Mat()
                                        : cv::Mat(shown.height(), shown.width(), CV_8UC4, shown.bits(),
                                                  size_t(shown.bytesPerLine()));
    // Five columns are padded to 8, giving rows of 24 bytes instead of 15. colRange then hides the
    // padding, so the canvas still reports 5 columns but keeps the wider step.
    const int padded = (corrected.cols + 3) / 4 * 4;
    canvas = cv::Mat(corrected.rows, padded, CV_8UC3).colRange(0, corrected.cols);
    // Each stripe writes only its own rows of both pictures, so no lock is needed. The
    // destinations already have the right size and type, so OpenCV fills them in place and does
    // not allocate new ones.
    cv::parallel_for_(cv::Range(0, corrected.rows), [&](const cv::Range &rows) {
        const cv::Mat from = corrected.rowRange(rows);
        if (!view.empty()) {
            cv::Mat to = view.rowRange(rows);
            cv::cvtColor(from, to, grey ? cv::COLOR_GRAY2BGRA : cv::COLOR_BGR2BGRA);
        }
        cv::Mat to = canvas.rowRange(rows);
        if (grey)
            cv::cvtColor(from, to, cv::COLOR_GRAY2BGR);
        else
            from.copyTo(to);
    }, 16);
}

// A BGR canvas as an image keeping the canvas's pixels alive, not a copy of them. The image is
// read-only (any write detaches it), so the canvas cannot be changed through it.
QImage sharedBgrImage(const cv::Mat &canvas)
{
    // A null image tells the caller that the canvas cannot be shared; BulkPadding then copies it
    // through resultImage.
    if (canvas.type() != CV_8UC3 || canvas.step % 4 != 0)
        return {};
    qDebug() << kLog << "CV_8UC3";
    // This extra header holds a reference to the pixels. The cleanup function deletes it when the
    // last copy of the image goes, so the canvas itself may go out of scope earlier.
    auto *keep = new cv::Mat(canvas);
    return QImage(
        static_cast<const uchar *>(canvas.data), canvas.cols, canvas.rows, qsizetype(canvas.step), QImage::Format_BGR888,
        [](void *info) { delete static_cast<cv::Mat *>(info); }, keep);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_MainWindow)
{
    registerMatchTypes();
    initOkulonResources();
    ui->setupUi(this);
    QFile qss(QStringLiteral(":/qss/qss_sources/MainWindow.qss"));
    if (qss.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(qss.readAll()));
    else
        setStyleSheet(QStringLiteral("QMainWindow{background-color:#ffffff;}QMenuBar{background-color:#158cc5;"
                                     "color:#ffffff;}QMenuBar::item:selected{background-color:#0e6a9f;}"));
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(windowFlags() | Qt::Dialog);

    m_visionIniPath = dataFolder() + QStringLiteral("/MarkConfig") + QStringLiteral("/") + QStringLiteral("VisionSeting")
                      + QStringLiteral(".ini");
    m_systemIniPath = dataFolder() + QStringLiteral("/MarkConfig/SystemSeting.ini");
    m_config = new ConfigSettings(m_visionIniPath, this);
    // m_config is read again from the registry later and may then point to another object. This
    // second pointer remembers the one made here, which is the one the destructor unregisters.
    m_ownConfig = m_config;
    ServiceManage::Register(m_config, QStringLiteral("ConfigSettings"));

    for (QWidget *w : {static_cast<QWidget *>(ui->label_7), static_cast<QWidget *>(ui->comboROIType),
                       static_cast<QWidget *>(ui->clearRoiBtn), static_cast<QWidget *>(ui->groupBox_2),
                       static_cast<QWidget *>(ui->saveSourceAndMode), static_cast<QWidget *>(ui->EdgeMatchBtn),
                       static_cast<QWidget *>(ui->ViewBestEdgePointsBtn)})
        w->hide();

    // The settings must be registered before this call, because InitConfigSetting, which it runs,
    // fetches them from the registry. It also creates m_cameraWidget, which the connections
    // further down use.
    initWidget();
    initMatcher();
    InitThread();

    ui->label_matchNum->setToolTip(tr("单次识别最大匹配个数阈值，规则：\n- 单张图片触发一次识别流程时，系统最多识别并输出该数量的目标\n- 当识别到的目标数量达到该阈值后，立即停止识别剩余目标（即使图片中还有未识别的目标）\n- 参数范围：1~∞"));
    ui->label_matchScore->setToolTip(tr("最低匹配分数，规则：\n- 识别分数 ≥ 此值 → 判定为有效识别（保留结果）\n- 识别分数 ＜ 此值 → 判定为无效识别（过滤/无法识别）\n- 参数范围：0~99"));
    ui->label_OverlapRatio->setToolTip(tr("匹配结果重叠比率阈值（IOU阈值），规则：\n- 重叠面积占单个匹配框面积的比例，过滤模板匹配中的重复/重叠匹配结果，避免同一目标被多次识别\n- 参数范围：（0% ~ 100%），推荐取值（1%~20%）"));
    ui->label_DifferenceRatio->setToolTip(tr("模板匹配缺陷容忍差异比率，规则：\n- 待检测区域与模板的像素差异面积占比 ≤ 此值 → 即使样品有缺角等小缺陷，仍判定为合格\n- 差异面积占比 ＞ 此值 → 判定为缺陷（不合格），无法通过模板识别筛选\n- 参数范围：（0% ~ 100%），推荐取值（1%~10%）"));

    ui->lineEdit_Num->setValidator(DecimalInput::wholeValidator(0, std::numeric_limits<int>::max(), this));
    ui->lineEdit_iouThreshold->setPlaceholderText(QStringLiteral("0% - 100%"));
    ui->lineEdit_iouThreshold->setText(percentText(m_iouThreshold));
    m_iouValidator = DecimalInput::validator(false, 2, this, QStringLiteral("%"));
    m_defectValidator = DecimalInput::validator(false, 2, this, QStringLiteral("%"));
    ui->lineEdit_iouThreshold->setValidator(m_iouValidator);
    ui->lineEdit_defectRatio->setValidator(m_defectValidator);
    ui->lineEdit_defectRatio->setText(percentText(m_maxDefectRatio));

    QSettings system(m_systemIniPath, QSettings::IniFormat);
    m_lastSavePath = system.value(QStringLiteral("TemplatePath/LastSavePath"), QString()).toString();
    m_lastReadPath = system.value(QStringLiteral("TemplatePath/LastReadPath"), QString()).toString();

    connect(this, &MainWindow::SendCorrectSuccess, m_cameraWidget, &USBCameraWidget::ReceiveCalibraionSuccess);
    connect(m_cameraWidget, &USBCameraWidget::sendImgSignal, this, &MainWindow::onSendCorrectionImg);
    // The window is both sender and receiver. On the GUI thread the slot therefore runs inside the
    // emit, and finishBulk depends on that.
    connect(this, &MainWindow::SendResultMat, this, &MainWindow::onReceiveThreadResult);

    setWindowTitle(tr("视觉定位"));
}

MainWindow::~MainWindow()
{
    // The entry is removed only if it is still the attached dialog and that dialog is a child of
    // this window. One that was attached from elsewhere stays registered.
    if (m_mirrorParamWidget && ServiceManage::Get(QStringLiteral("MirrorParamWidget")) == m_mirrorParamWidget
        && m_mirrorParamWidget->parent() == this)
        ServiceManage::Delete(QStringLiteral("MirrorParamWidget"));
    // A one-shot match still on the pool uses this window's matchers.
    if (m_bulkWatcher)
        m_bulkWatcher->waitForFinished();
    finishConveyorWorker();
    {
        // runMatch tests and uses the edge matcher under this lock, so the matcher cannot
        // disappear in the middle of a match.
        QMutexLocker lock(&m_edgeLock);
        m_edgeMatcher.reset();
    }
    // The helpers this window shares through the registry leave the registry with the window.
    ServiceManage::Delete(QStringLiteral("VideoThread"), m_videoThread);
    ServiceManage::Delete(QStringLiteral("ConfigSettings"), m_ownConfig);
    ServiceManage::Delete(QStringLiteral("template_matching"), m_matcher.get());
    // The matcher is freed only after its registry entry is removed, so a lookup by name cannot
    // return a dangling pointer. The same order is kept for m_ninePoints below.
    m_matcher.reset();
    ServiceManage::Delete(QStringLiteral("NinePointsCorrection"), m_ninePoints.get());
    m_ninePoints.reset();
    if (m_ownVisualCorrection)
        ServiceManage::Delete(QStringLiteral("VisualCorrection"), m_ownVisualCorrection);
    delete ui;
    ui = nullptr;
}

// Builds the parts in order of need: the status bar labels come before the mouse handler that
// writes to them, and the stored settings are loaded before the camera thread and the correction
// windows are made.
void MainWindow::initWidget()
{
    QDir().mkpath(dataFolder());
    m_cameraParamsPath = dataFolder() + QStringLiteral("/USB_camera_info/camera_params.yml");
    const QString folder = QFileInfo(m_cameraParamsPath).absolutePath();
    if (!QDir(folder).exists()) {
        if (QDir().mkpath(folder))
            qDebug() << kLog << "已创建目录：" << folder;
        else
            qWarning() << kLog << "无法创建目录：" << folder;
    }
    QDir().mkpath(folder);

    InitStatusBar();
    connect(ui->graphicsView, &ROIGraphicsView::mouseMoved, this, [this](QPointF pos, int grey) {
        // A negative grey level means there is no pixel to report, so both labels go back to their
        // starting texts. Otherwise the position is cut to whole pixels: 12.9 is shown as 12.
        if (grey < 0) {
            m_coordinateLabel->setText(tr("坐标：-1,-1"));
            m_grayLabel->setText(tr("灰度值：-"));
        } else {
            m_coordinateLabel->setText(tr("坐标：%1,%2").arg(int(pos.x())).arg(int(pos.y())));
            m_grayLabel->setText(tr("灰度值：%1").arg(grey));
        }
    });
    connect(ui->graphicsView, &ROIGraphicsView::templateChanged, this, &MainWindow::onTemplateChanged);

    m_configParameter = new ConfigParameter(this);
    m_ninePoints = std::make_unique<NinePointsCorrection>();
    ServiceManage::Register(m_ninePoints.get(), QStringLiteral("NinePointsCorrection"));
    InitConfigSetting();

    m_videoThread = new VideoThread(m_cameraParamsPath, this);
    ServiceManage::Register(m_videoThread, QStringLiteral("VideoThread"));
    connect(m_videoThread, &VideoThread::cameraStatusChanged, this, [this](bool available) {
        emit SendCameraConnectedStatus(available);
        if (!available) {
            // A loss is reported by a run as it ends, and arrives queued: once a newer run has
            // started, the report is stale and must not stop that run.
            if (!m_videoThread->isRunning())
                CloseCamera();
            // The frame is dropped on every loss report, even when a newer run is active; that
            // run's next picture fills it again.
            m_currentFrame = cv::Mat();
            qDebug() << kLog << "[主线程] 收到相机断开信号，已调用 CloseCamera()";
        }
    });
    m_cameraWidget = new USBCameraWidget(m_cameraParamsPath);

    // The correction wizard makes and registers the visual correction window; the galvo switches
    // are shared through the registry, where the correction runs read them.
    auto *wizard = new CameraMirrorCorrection(m_cameraParamsPath, this);
    wizard->setWindowFlags(Qt::Window);
    attachCorrectionWizard(wizard);
    auto *mirror = new MirrorParamWidget(this);
    mirror->setWindowFlags(Qt::Window);
    ServiceManage::Register(mirror, QStringLiteral("MirrorParamWidget"));
    attachMirrorParamWidget(mirror);
    // Used only when nothing has registered a visual correction window yet. m_ownVisualCorrection
    // is set just in this case, so the destructor does not unregister a window that someone else
    // made.
    if (!ServiceManage::Get(QStringLiteral("VisualCorrection"))) {
        auto *visual = new VisualCorrection(this);
        visual->setWindowFlags(Qt::Window);
        ServiceManage::Register(visual, QStringLiteral("VisualCorrection"));
        m_ownVisualCorrection = visual;
    }

    ui->comboROIType->addItem(tr("矩形"), 0);
    ui->comboROIType->addItem(tr("圆形"), 1);
    ui->comboROIType->addItem(tr("椭圆"), 2);
    ui->comboROIType->setCurrentIndex(0);
    // Set by hand because the index handler is connected only afterwards and so misses the initial
    // selection. From then on m_roiType follows the item data, not the row number.
    m_roiType = 0;
    connect(ui->comboROIType, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_roiType = ui->comboROIType->itemData(index).toInt(); });
    connect(ui->clearRoiBtn, &QPushButton::clicked, ui->graphicsView, &ROIGraphicsView::clearROIs);
}

// The permanent labels sit at the right end of the bar and are not covered by temporary messages;
// the size label is an ordinary one on the left.
void MainWindow::InitStatusBar()
{
    auto *bar = new QStatusBar(this);
    setStatusBar(bar);
    m_coordinateLabel = new QLabel(tr("坐标:"), this);
    m_grayLabel = new QLabel(tr("灰度值:"), this);
    m_sizeLabel = new QLabel(tr("Source Image Size"), this);
    bar->addPermanentWidget(m_coordinateLabel);
    bar->addPermanentWidget(m_grayLabel);
    bar->addWidget(m_sizeLabel);
    m_coordinateLabel->setText(tr("坐标：-1,-1"));
    m_grayLabel->setText(tr("灰度值：-"));
}

void MainWindow::InitConfigSetting()
{
    m_config = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));
    const QString g = QStringLiteral("VisionCorrection");
    // One key stands for the whole group. If it is missing, all seven globals are written to the
    // settings first, so the reads below return the same defaults; if it is present, the stored
    // values replace the globals.
    if (!m_config->hasKey(g, QStringLiteral("Redcorrect_scale"))) {
        m_config->Set(g, QStringLiteral("Redcorrect_scale"), Redcorrect_scale);
        m_config->Set(g, QStringLiteral("Redcorrect_scaleY"), Redcorrect_scaleY);
        m_config->Set(g, QStringLiteral("Bluecorrect_scale"), Bluecorrect_scale);
        m_config->Set(g, QStringLiteral("RedMesure_Scale"), RedMesure_Scale);
        m_config->Set(g, QStringLiteral("BlueMesure_Scale"), BlueMesure_Scale);
        m_config->Set(g, QStringLiteral("ImageWidth"), ImageWidth);
        m_config->Set(g, QStringLiteral("ImageHeight"), ImageHeight);
    }
    qDebug() << kLog << "Redcorrect_scale红光比例x:" << Redcorrect_scale;
    qDebug() << kLog << "Redcorrect_scaleY红光比例Y:" << Redcorrect_scaleY;
    Redcorrect_scale = m_config->Get(g, QStringLiteral("Redcorrect_scale")).toDouble();
    Redcorrect_scaleY = m_config->Get(g, QStringLiteral("Redcorrect_scaleY")).toDouble();
    Bluecorrect_scale = m_config->Get(g, QStringLiteral("Bluecorrect_scale")).toDouble();
    RedMesure_Scale = m_config->Get(g, QStringLiteral("RedMesure_Scale")).toDouble();
    BlueMesure_Scale = m_config->Get(g, QStringLiteral("BlueMesure_Scale")).toDouble();
    ImageWidth = m_config->Get(g, QStringLiteral("ImageWidth")).toInt();
    ImageHeight = m_config->Get(g, QStringLiteral("ImageHeight")).toInt();
}

// The parameters must be complete before the matcher is built from them. The registry gets a plain
// pointer, and m_matcher stays the owner.
void MainWindow::initMatcher()
{
    m_matcherParam.reserved = 0;
    m_matcherParam.maxCount = 20;
    m_matcherParam.minScore = 0.85;
    m_matcherParam.iouThreshold = 0.2;
    m_matcherParam.toleranceAngle = 180.0;
    m_matcherParam.topLevelMinArea = 256.0;
    qDebug() << kLog << "initiating...";
    m_matcher = std::make_unique<template_matching::PatternMatcher>(m_matcherParam);
    ServiceManage::Register(m_matcher.get(), QStringLiteral("template_matching"));
    qDebug() << kLog << "initialized.";
}

// The edge matcher is created before the conveyor worker is set up, and the destructor takes them
// down in the opposite order.
void MainWindow::InitThread()
{
    m_edgeMatcher = std::make_unique<EdgeTemplateMatcher>();
    initConveyorWorker();
}

// ---------------------------------------------------------------------------------------------
// Helpers

ROIGraphicsView *MainWindow::regionView() const
{
    return ui->graphicsView;
}

void MainWindow::setMessageHandler(MessageHandler handler)
{
    g_messageHandler = std::move(handler);
}

void MainWindow::setFileHandler(FileHandler handler)
{
    g_fileHandler = std::move(handler);
}

MainWindow::FileHandler MainWindow::fileHandler()
{
    return g_fileHandler;
}

void MainWindow::prompt(const QString &text)
{
    VisionPrompt::show(text);
}

// The icon is a QMessageBox::Icon value passed as a number. The box is created right here and
// blocks until it is closed, so this must be called on the GUI thread; prompt() has no such limit.
void MainWindow::message(int icon, const QString &title, const QString &text)
{
    if (g_messageHandler) {
        g_messageHandler(icon, title, text);
        return;
    }
    QMessageBox box(QMessageBox::Icon(icon), title, text, QMessageBox::Ok, this);
    box.exec();
}

void MainWindow::setBusy(bool busy)
{
    // A counter lets busy sections nest: after two calls with true, one with false leaves 1 and
    // the buttons stay disabled. Calls must come in pairs, since a surplus false gives -1, which
    // also disables them.
    m_busy += busy ? 1 : -1;
    const bool enabled = m_busy == 0;
    // The search covers push buttons at every depth below the window, and the last release enables
    // them all, whatever state they had before.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setEnabled(enabled);
}

// Looked up again at each call instead of using m_videoThread. Callers must be ready for null.
VideoThread *MainWindow::videoThread() const
{
    return static_cast<VideoThread *>(ServiceManage::Get(QStringLiteral("VideoThread")));
}

cv::Mat MainWindow::correctedFrame(const cv::Mat &frame, bool crop)
{
    VideoThread *thread = videoThread();
    if (!thread || frame.empty())
        return {};
    // The pool task gets its own copy of the pixels, so nothing done to the caller's frame
    // meanwhile can reach the correction. With crop false it uses calibraionImageFull instead of
    // calibraionImage.
    const cv::Mat copy = frame.clone();
    return awaitPool<cv::Mat>([thread, copy, crop] {
        return crop ? thread->calibraionImage(copy) : thread->calibraionImageFull(copy);
    });
}

// Keeps a separate copy in m_sourceImage, so later changes to the caller's picture do not reach
// it. An empty picture still goes to the view, but the size label keeps its last text.
void MainWindow::setSourceImage(const cv::Mat &image)
{
    m_sourceImage = image.clone();
    ui->graphicsView->setImage(image);
    ui->graphicsView->setROIsVisible(true);
    if (!image.empty())
        m_sizeLabel->setText(tr("Source Image Size：%1 x %2").arg(image.cols).arg(image.rows));
}

void MainWindow::onTemplateChanged()
{
    // Any change of the region invalidates the mask made from the old one.
    m_mask = cv::Mat();
    m_maskSource = cv::Mat();
    const cv::Mat templ = ui->graphicsView->getTemplateImage();
    // With no template picture the method ends here: the old mask is gone, but the training state
    // and the template path stay as they were.
    if (templ.empty())
        return;
    // The template is shown first; when the automatic mask is on, updateAutoMaskPreview replaces
    // it in the same label with the new mask.
    showImageOnLabel(templ, ui->ModelLabel);
    if (m_autoMaskEnabled)
        updateAutoMaskPreview();
    // The matchers were trained on the old region, so BulkPadding refuses to run until m_trained
    // is set again.
    m_trained = false;
    m_templatePath.clear();
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::gray, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // A one-pixel outline reaches one pixel beyond the given width and height. Subtracting 1 keeps
    // it inside: at a width of 800 the right edge falls on column 799.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

// BulkPadding and ReturnOneImg emit the same signal when they finish, so a receiver cannot take it
// as proof that the window was visible before.
void MainWindow::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    emit windowHidden();
}

// ---------------------------------------------------------------------------------------------
// Interface to the application

void MainWindow::attachCorrectionWizard(QObject *wizard)
{
    if (m_cameraCorrection)
        disconnect(m_cameraCorrection, nullptr, this, nullptr); // relays run once per signal
    m_cameraCorrection = wizard;
    // Null only detaches: the relays of the previous wizard are already cut at this point.
    if (!wizard)
        return;
    // The wizard is known only as a QObject, so the connections go by signature text. A signature
    // that does not match exactly still compiles; it gives a warning at run time and the relay
    // stays dead.
    connect(wizard, SIGNAL(sendRNinePointSignal(int, int, int)), this, SLOT(onRedCorrection(int, int, int)));
    connect(wizard, SIGNAL(sendComplateSignal()), this, SLOT(onCalibrateSuccess()));
    connect(wizard, SIGNAL(sendFinishSignal()), this, SLOT(ReceiveWriteCameraParams()));
    connect(wizard, SIGNAL(sendFilpLightValue(int)), this, SLOT(ReceiveFlipLightValue(int)));
    connect(wizard, SIGNAL(sendRectSignal(int, double)), this, SLOT(onRectSignal(int, double)));
    connect(wizard, SIGNAL(sendLightEnable(bool)), this, SIGNAL(SendEnableLight(bool)));
    connect(wizard, SIGNAL(sendLightOpen(bool)), this, SIGNAL(SendOpenLight(bool)));
    connect(wizard, SIGNAL(sendFocus()), this, SIGNAL(SendFocusSignal()));
    connect(wizard, SIGNAL(sendTestRectAngle(int, bool)), this, SIGNAL(SendTestRect(int, bool)));
    connect(wizard, SIGNAL(TestGrid(int, int)), this, SIGNAL(TestGrid(int, int)));
    connect(wizard, SIGNAL(sendStandardRectAngle(QPainterPath)), this, SIGNAL(SendStandardRect(QPainterPath)));
    connect(wizard, SIGNAL(sendFinishVisCor(bool)), this, SIGNAL(sendFinishVisCor(bool)));
    connect(wizard, SIGNAL(sendClearParams()), this, SIGNAL(sendClearParams()));
    connect(wizard, SIGNAL(sendDirectionCoefficient(std::vector<double>, std::vector<double>)), this,
            SIGNAL(sendDirectionCoefficient(std::vector<double>, std::vector<double>)));
    connect(wizard, SIGNAL(sendParams(std::vector<double>, std::vector<double>)), this,
            SIGNAL(sendParams(std::vector<double>, std::vector<double>)));
}

void MainWindow::attachMirrorParamWidget(QObject *dialog)
{
    // The old dialog is disconnected first. Attaching the same dialog twice would otherwise send
    // every switch change on twice.
    if (m_mirrorParamWidget)
        disconnect(m_mirrorParamWidget, nullptr, this, nullptr);
    m_mirrorParamWidget = dialog;
    if (!dialog)
        return;
    connect(dialog, SIGNAL(sendMarkTestImg(int)), this, SLOT(onMarkTestImg(int)));
    connect(dialog, SIGNAL(sendXY(bool)), this, SIGNAL(SendMirrorXY(bool)));
    connect(dialog, SIGNAL(sendX(bool)), this, SIGNAL(SendMirrorX(bool)));
    connect(dialog, SIGNAL(sendY(bool)), this, SIGNAL(SendMirrorY(bool)));
}

// The first argument is not passed on: the outgoing signal carries 1 in its place.
void MainWindow::onRedCorrection(int source, int power, int speed)
{
    Q_UNUSED(source);
    emit SendRNinePoints(1, power, speed);
}

void MainWindow::onRectSignal(int source, double range)
{
    // The range is cut to a whole number, so 59.9 is sent as 59.
    emit SendRect(source, int(range));
}

void MainWindow::onCalibrateSuccess()
{
    emit SendCorrectSuccess();
}

void MainWindow::ReceiveWriteCameraParams()
{
    emit SendWriteCPSignal();
}

void MainWindow::ReceiveFlipLightValue(int value)
{
    emit SendFlipLight(value);
}

void MainWindow::onMarkTestImg(int size)
{
    emit SendTestRect(size, false);
}

void MainWindow::onSendCorrectionImg(cv::Mat image)
{
    // This copies the header only, so the pixels stay shared with the sender. Readers must clone
    // the frame or leave it unwritten.
    m_currentFrame = image;
}

void MainWindow::SetFieldMirrorSize(int size)
{
    // The slot is called by name, and invokeMethod returns false if the wizard has none that fits.
    // SceneSize is updated in either case, even with no wizard attached.
    if (m_cameraCorrection && !QMetaObject::invokeMethod(m_cameraCorrection, "setFieldSize", Q_ARG(int, size)))
        qWarning() << kLog << "SetFieldMirrorSize" << "校正向导不可用";
    SceneSize = size;
}

void MainWindow::SetPhysicalLength(double length)
{
    if (m_cameraCorrection && !QMetaObject::invokeMethod(m_cameraCorrection, "SetPhysicalLength", Q_ARG(double, length)))
        qWarning() << kLog << "SetPhysicalLength" << "校正向导不可用";
}

void MainWindow::SetLightStatus(bool enable, bool open)
{
    if (m_cameraCorrection)
        QMetaObject::invokeMethod(m_cameraCorrection, "setLightStatus", Q_ARG(bool, enable), Q_ARG(bool, open));
}

void MainWindow::setMirrorParams(bool xy, bool x, bool y)
{
    if (m_mirrorParamWidget)
        QMetaObject::invokeMethod(m_mirrorParamWidget, "setMirrorParams", Q_ARG(bool, xy), Q_ARG(bool, x), Q_ARG(bool, y));
}

void MainWindow::setXYScale(double x, double y)
{
    if (auto *visual = static_cast<VisualCorrection *>(ServiceManage::Get(QStringLiteral("VisualCorrection"))))
        visual->SetHandCorrectScale(x, y);
}

// The offset is applied first, then the thread is told to take the calibration, and only then is a
// frame requested. SendWriteCPSignal goes out even when there is no camera thread.
void MainWindow::applyViewOffset(double dx, double dy, double scale)
{
    if (m_ninePoints)
        m_ninePoints->applyOffset(dx, dy, scale);
    if (VideoThread *thread = videoThread()) {
        thread->ReceiveCalibraion();
        thread->requestSingleFrame();
    }
    emit SendWriteCPSignal();
}

void MainWindow::OpenCorrectionWidget()
{
    // The cast gives null both when no wizard is attached and when the attached object is not a
    // widget.
    auto *wizard = qobject_cast<QWidget *>(m_cameraCorrection);
    if (!wizard) {
        qWarning() << kLog << "OpenCorrectionWidget" << "校正向导不可用";
        return;
    }
    if (wizard->isMinimized()) {
        qDebug() << kLog << "最小化";
        wizard->showNormal();
    }
    // The exposure value is refreshed before the wizard appears, while InitCamera is called only
    // after show().
    QMetaObject::invokeMethod(wizard, "updateExposurevalue");
    wizard->show();
    QMetaObject::invokeMethod(wizard, "InitCamera");
}

void MainWindow::OpenMirrorCorrectionWidget()
{
    auto *visual = static_cast<VisualCorrection *>(ServiceManage::Get(QStringLiteral("VisualCorrection")));
    if (!visual)
        return;
    visual->setNormalMode();
    visual->setFieldSize();
    visual->PureMirrorCorrection(true);
    visual->show();
}

void MainWindow::OpenCamera()
{
    VideoThread *thread = videoThread();
    if (enumAllCameras().isEmpty()) {
        prompt(tr("未识别到相机设备"));
        qDebug() << kLog << "未识别到相机设备";
        return;
    }
    if (!thread)
        return;
    // A running thread without a frame is still opening the camera, so the operator is asked to
    // wait. With a frame the camera is already working, and the connected status is sent again for
    // a caller that waits for it.
    if (thread->isRunning()) {
        if (m_currentFrame.empty())
            prompt(tr("正在打开相机，请稍等"));
        else
            emit SendCameraConnectedStatus(true);
        return;
    }
    thread->start();
}

// Dropping the frame makes SetTemplateMat and the ReturnOne methods report no picture, so an old
// one is not used after closing. The thread is only asked to stop.
void MainWindow::CloseCamera()
{
    m_currentFrame = cv::Mat();
    if (VideoThread *thread = videoThread())
        thread->requestStop();
}

void MainWindow::setTargetUniqueId(QString id)
{
    VideoThread *thread = videoThread();
    if (!thread)
        return;
    // The running capture is asked to stop before the id changes. Without a camera thread the
    // whole call has no effect.
    thread->requestStop();
    thread->setTargetUniqueId(id);
    qDebug() << kLog << "相机当前索引id" << id;
    if (!thread->isRunning())
        thread->start();
}

void MainWindow::updateCameraParams()
{
    qDebug() << kLog << "更新相机参数";
    if (VideoThread *thread = videoThread()) {
        thread->requestStop();
        thread->ReceiveCalibraion();
    }
    // The registry's current settings object is used from here on. Five of the values
    // InitConfigSetting loads are read again; the two blue scales keep what they had.
    m_config = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));
    if (!m_config)
        return;
    const QString g = QStringLiteral("VisionCorrection");
    Redcorrect_scale = m_config->Get(g, QStringLiteral("Redcorrect_scale")).toDouble();
    Redcorrect_scaleY = m_config->Get(g, QStringLiteral("Redcorrect_scaleY")).toDouble();
    RedMesure_Scale = m_config->Get(g, QStringLiteral("RedMesure_Scale")).toDouble();
    ImageWidth = m_config->Get(g, QStringLiteral("ImageWidth")).toInt();
    ImageHeight = m_config->Get(g, QStringLiteral("ImageHeight")).toInt();
}

void MainWindow::updateCameraExposure(int value)
{
    if (VideoThread *thread = videoThread())
        thread->setExposureTime(value);
}

void MainWindow::updateCameraImageSize(int width, int height)
{
    if (VideoThread *thread = videoThread())
        thread->setImageSize(width, height);
}

// Asks the camera widget for a frame before testing m_currentFrame, because that widget's signal
// is what fills it. False means there is nothing to match.
bool MainWindow::SetTemplateMat()
{
    if (m_cameraWidget)
        m_cameraWidget->getInstantFrame();
    if (m_currentFrame.empty()) {
        qDebug() << kLog << "源图像为空";
        return false;
    }
    return true;
}

QImage MainWindow::ReturnOneImg()
{
    if (m_currentFrame.empty()) {
        emit SendEnabledSignal();
        return QImage();
    }
    VideoThread *thread = videoThread();
    // The correction runs directly on the calling thread here, whereas ReturnOneFullImg hands it
    // to the pool. The clone protects the shared frame.
    const cv::Mat corrected = thread ? thread->calibraionImage(m_currentFrame.clone()) : cv::Mat();
    const QImage image = USBCameraWidget::cvMatToQImage(corrected);
    // SendEnabledSignal is emitted on the empty path too, so a caller that disabled its controls
    // gets them back in every case.
    emit SendEnabledSignal();
    emit windowHidden();
    return image;
}

// Returns the picture without cropping. Unlike ReturnOneImg it does not emit windowHidden.
QImage MainWindow::ReturnOneFullImg()
{
    if (m_currentFrame.empty()) {
        emit SendEnabledSignal();
        return QImage();
    }
    const QImage image = USBCameraWidget::cvMatToQImage(correctedFrame(m_currentFrame, false));
    emit SendEnabledSignal();
    return image;
}

// ---------------------------------------------------------------------------------------------
// One-shot matching

cv::Mat MainWindow::channelPlane(const cv::Mat &image, bool grey, int channel, QString *name)
{
    if (image.empty())
        return image;
    // The grey setting wins over the channel number. The result has its own pixels, and name is
    // left alone, so a caller sees an empty name for grey.
    if (grey) {
        cv::Mat out;
        if (image.channels() == 4)
            cv::cvtColor(image, out, cv::COLOR_BGRA2GRAY);
        else if (image.channels() == 3)
            cv::cvtColor(image, out, cv::COLOR_BGR2GRAY);
        else
            out = image.clone();
        return out;
    }
    // Channels 0 to 2 are R, G, B and 3 to 5 are H, S, V. Any other number returns the given
    // picture itself, still sharing its pixels.
    if (channel < 0 || channel > 5)
        return image;
    // A grey picture has its grey level in every colour plane.
    cv::Mat bgr = image;
    if (image.channels() == 1) {
        cv::cvtColor(image, bgr, cv::COLOR_GRAY2BGR);
    } else if (image.channels() == 2) {
        cv::Mat first;
        cv::extractChannel(image, first, 0);
        cv::cvtColor(first, bgr, cv::COLOR_GRAY2BGR);
    } else if (image.channels() == 4) {
        cv::cvtColor(image, bgr, cv::COLOR_BGRA2BGR);
    }
    static const char *letters[] = {"R", "G", "B", "H", "S", "V"};
    if (name)
        *name = QString::fromLatin1(letters[channel]);
    if (channel < 3) {
        cv::Mat plane;
        // OpenCV stores the planes as B, G, R, so the index is reversed: channel 0 (R) reads plane
        // 2, and channel 2 (B) reads plane 0.
        cv::extractChannel(bgr, plane, 2 - channel);
        return plane;
    }
    cv::Mat hsv, plane;
    cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);
    // Channel 4 reads plane 1, the saturation. In 8-bit pictures OpenCV stores hue as half the
    // angle, so that plane runs from 0 to 179, not to 255.
    cv::extractChannel(hsv, plane, channel - 3);
    return plane;
}

cv::Mat MainWindow::GetCorresChannelMat(cv::Mat image)
{
    if (image.empty())
        return image;
    // channelPlane says nothing about a channel out of range, so the operator is told here and the
    // picture goes back unchanged.
    if (!m_graySymbol && (m_channel < 0 || m_channel > 5)) {
        prompt(tr("请选择一个通道"));
        return image;
    }
    return channelPlane(image, m_graySymbol, m_channel, &m_channelName);
}

MainWindow::MatchSettings MainWindow::matchSettings() const
{
    // Filled by position: the order must follow the fields of MatchSettings. The copy is taken on
    // the GUI thread, so edits made during a match affect only the next one.
    return {m_matchMethod,   m_graySymbol, m_thresholdValue, m_matchScore, m_matchNumber,
            m_iouThreshold, m_maxDefectRatio, m_edgeTemplateSize};
}

// Method 1 uses the edge matcher and method 0 the pattern matcher; any other number gives no hits.
// Nothing is shown or prompted here.
std::vector<template_matching::MatchResult> MainWindow::runMatch(const cv::Mat &picture, const MatchSettings &m)
{
    // Runs on a pool thread: only the settings copied at the call, and the matchers under their locks.
    std::vector<template_matching::MatchResult> hits;
    if (m.method == 1) {
        const QImage image = MatToQImageCopy(picture);
        if (image.isNull())
            return hits;
        // The edge matcher is used by one thread at a time. The pointer is tested only once the
        // lock is held, because the destructor resets it under the same lock.
        QMutexLocker lock(&m_edgeLock);
        if (!m_edgeMatcher)
            return hits;
        const QList<eMatchResult> found =
            m_edgeMatcher->match(image, float(m.score), m.count, float(m.iou), float(m.defect));
        hits = ConvertEdgeToStandard(found, m.edgeTemplate.width(), m.edgeTemplate.height());
    } else if (m.method == 0) {
        // Into a new picture: the one given may be the caller's frame itself.
        cv::Mat search = picture;
        if (!m.grey) {
            cv::Mat binary;
            // Only values above the threshold become 255: with a threshold of 128, 128 turns to 0
            // and 129 to 255.
            cv::threshold(picture, binary, m.threshold, 255, cv::THRESH_BINARY);
            search = binary;
        }
        // A read lock lets several pattern matches run side by side but keeps out anyone who takes
        // the lock for writing.
        QReadLocker lock(&m_matcherLock);
        // A negative return means failure, so whatever was already in the list is thrown away.
        if (m_matcher->match(search, hits) < 0)
            hits.clear();
    }
    return hits;
}

void MainWindow::BulkPadding()
{
    // One run at a time. The flag is cleared in finishEarly or finishBulk, so a request that comes
    // in while a prompt of the current run is open is also ignored.
    if (m_bulkRunning) {
        qWarning() << kLog << "BulkPadding" << "上一次匹配尚未结束，忽略本次请求";
        return;
    }
    m_bulkRunning = true;
    // Every early exit goes through here, so that the flag never stays set and a caller waiting
    // for windowHidden is always released.
    auto finishEarly = [this] {
        m_bulkRunning = false;
        emit windowHidden();
    };
    m_matchResults.clear();
    if (!SetTemplateMat()) {
        finishEarly();
        return;
    }
    if (!m_trained) {
        prompt(tr("还未训练模版"));
        finishEarly();
        return;
    }
    // Written as "not greater than 0" so that NaN is caught as well; infinity needs the second
    // test.
    if (!(RedMesure_Scale > 0) || !std::isfinite(RedMesure_Scale)) {
        prompt(tr("相机未标定，请先完成相机标定"));
        finishEarly();
        return;
    }
    // Only the pattern method works on a single plane, and channelPlane on the pool gives no
    // message of its own, so the channel is checked here.
    if (m_matchMethod == 0 && !m_graySymbol && (m_channel < 0 || m_channel > 5))
        prompt(tr("请选择一个通道"));

    // Correction, the view's picture, search picture, match, drawing and the application's picture
    // on the pool; the GUI thread only swaps the pixmap and sends the results.
    struct Outcome
    {
        cv::Mat corrected;
        QImage shown;
        std::vector<template_matching::MatchResult> hits;
        cv::Mat canvas;
        QImage image;
        QString channelName;
    };
    VideoThread *thread = videoThread();
    // The correction reads its input and writes a new picture, so the frame is shared, not copied.
    const cv::Mat frame = m_currentFrame;
    const MatchSettings settings = matchSettings();
    const int channel = m_channel;
    auto *watcher = new QFutureWatcher<Outcome>(this);
    // Kept in a member so that the destructor can wait for the task, which uses this window and
    // its matchers.
    m_bulkWatcher = watcher;
    // Connected before setFuture, so that even a task that ends at once is not missed. The handler
    // runs on the GUI thread, where the view and the members may be changed.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, finishEarly]() {
        // Takes the result out of the future instead of copying it, which leaves this handler as
        // its only holder.
        Outcome out = watcher->future().takeResult();
        watcher->deleteLater();
        m_bulkWatcher = nullptr;
        // Nothing else holds the corrected picture: the view keeps it without a copy.
        const bool empty = out.corrected.empty();
        // The emptiness was read before this line because the move takes the pixels away. An empty
        // result is also passed on, so the view does not keep an older picture.
        ui->graphicsView->setImage(std::move(out.corrected), std::move(out.shown));
        if (empty) {
            qDebug() << kLog << "未获取到匹配图像";
            prompt(tr("未获取到匹配图像"));
            finishEarly();
            return;
        }
        m_matchResults = std::move(out.hits);
        // The name travels in the result, since m_channelName may be written only on the GUI
        // thread. For grey or the edge method it is empty and the last name stays.
        if (!out.channelName.isEmpty())
            m_channelName = out.channelName;
        finishBulk(out.canvas, out.image);
    });
    watcher->setFuture(QtConcurrent::run([this, thread, frame, settings, channel] {
        Outcome out;
        // A missing camera thread and a failed correction both end as an empty picture, which the
        // finished handler reports to the operator.
        out.corrected = thread ? thread->calibraionImage(frame) : cv::Mat();
        if (out.corrected.empty())
            return out;
        // The edge method gets the whole corrected picture; the pattern method gets grey or the
        // chosen plane.
        const cv::Mat search = settings.method == 1
                                   ? out.corrected
                                   : channelPlane(out.corrected, settings.grey, channel, &out.channelName);
        std::vector<template_matching::MatchResult> hits = runMatch(search, settings);
        // After the match, not beside it: OpenCV runs a parallel loop serially while another
        // thread's loop runs, so pictures made beside the match would take its workers away.
        bulkPictures(out.corrected, out.shown, out.canvas);
        out.hits = std::move(hits);
        drawBulkHits(out.canvas, out.hits, settings.method);
        out.image = sharedBgrImage(out.canvas);
        if (out.image.isNull())
            out.image = resultImage(out.canvas);
        return out;
    }));
}

void MainWindow::drawBulkHits(cv::Mat &canvas, const std::vector<template_matching::MatchResult> &hits, int method)
{
    // Sizes follow the shorter side: 1080 pixels give 1, 540 give 0.5, and the limits hold from
    // 432 pixels down (0.4) and from 2160 up (2).
    const double s = std::clamp(std::min(canvas.rows, canvas.cols) / 1080.0, 0.4, 2.0);
    auto r = [](double v) { return int(std::lround(v)); };
    // Widths never fall below 1. At a scale of 1 the outline is 2, the text 3 (2.5 rounded up) and
    // the points have radius 2; at 0.5 all three are 1.
    const int line = r(2 * s) < 2 ? 1 : r(2 * s);
    const int text = r(2.5 * s) < 2 ? 1 : r(2.5 * s);
    const int point = r(1.5 * s) < 2 ? 1 : r(1.5 * s);
    const double indexScale = std::max(0.8 * s, 0.4);
    const double scoreScale = std::max(0.4 * s, 0.3);
    std::vector<cv::Point2f> templatePoints;
    // The points are fetched once under the lock and drawn after it is released, so the drawing
    // does not hold up another edge match.
    if (method == 1) {
        QMutexLocker lock(&m_edgeLock);
        if (m_edgeMatcher)
            templatePoints = m_edgeMatcher->getTemplatePoints();
    }
    for (size_t i = 0; i < hits.size(); ++i) {
        const auto &hit = hits[i];
        const std::vector<cv::Point> outline = {roundedPoint(hit.topLeft), roundedPoint(hit.topRight), roundedPoint(hit.bottomRight),
                                                roundedPoint(hit.bottomLeft)};
        cv::polylines(canvas, outline, true, cv::Scalar(0, 255, 0), line, cv::LINE_AA);
        cv::putText(canvas, std::to_string(i + 1), cv::Point(int(hit.center.x), int(hit.center.y)),
                    cv::FONT_HERSHEY_SIMPLEX, indexScale, cv::Scalar(255, 255, 0), text, cv::LINE_AA);
        cv::putText(canvas, scoreText(hit.score), cv::Point(int(hit.topLeft.x), int(hit.topLeft.y)),
                    cv::FONT_HERSHEY_SIMPLEX, scoreScale, cv::Scalar(0, 255, 0), text, cv::LINE_AA);
        // The sign is turned because y grows downwards in the picture. At an angle of 90 the
        // template point (10, 0) lands 10 pixels above the centre, a counter-clockwise turn on the
        // screen.
        const float phi = float(hit.angle) * float(CV_PI) / -180.0f;
        for (const cv::Point2f &p : templatePoints) {
            const double x = p.x * std::cos(phi) - p.y * std::sin(phi) + hit.center.x;
            const double y = p.x * std::sin(phi) + p.y * std::cos(phi) + hit.center.y;
            cv::circle(canvas, cv::Point(int(std::nearbyint(x)), int(std::nearbyint(y))), point,
                       cv::Scalar(255, 0, 255), cv::FILLED, cv::LINE_8);
        }
    }
}

// Ends a run on the GUI thread in a fixed order: convert and send the hits, allow the next run,
// announce windowHidden, then send the picture. The picture is sent even when nothing was found.
void MainWindow::finishBulk(const cv::Mat &canvas, const QImage &image)
{
    ProcessPoints(m_matchResults);
    qDebug() << kLog << "process_result大小" << m_processResults.size();
    if (m_processResults.empty()) {
        qDebug() << kLog << "未检测到有效样品！！！";
        prompt(tr("未检测到有效样品"));
    } else {
        emit SendMatchResult(m_processResults);
    }
    // Cleared before the signal, so a receiver of windowHidden may start the next run straight
    // away.
    m_bulkRunning = false;
    emit windowHidden();
    // The application's picture was made with the drawing; the window's own conversion is not repeated.
    m_preparedResult = image;
    // Valid only during the emit below: onReceiveThreadResult runs inside it and takes
    // m_preparedResult. Resetting both afterwards makes any later SendResultMat convert its own
    // picture.
    m_hasPreparedResult = true;
    emit SendResultMat(canvas);
    m_hasPreparedResult = false;
    m_preparedResult = QImage();
}

void MainWindow::ProcessPoints(std::vector<template_matching::MatchResult> hits)
{
    // Cleared before the test, so a run without hits leaves an empty list and finishBulk reports
    // that nothing was found. SendVisionStartSignal is emitted only when there are hits.
    m_processResults.clear();
    if (hits.empty()) {
        qDebug() << kLog << "未识别到内容";
        return;
    }
    emit SendVisionStartSignal();
    ui->LogTextEdit->setReadOnly(true);
    // One append for the whole list and its closing empty line: the log lays out its text once.
    QString lines;
    for (size_t i = 0; i < hits.size(); ++i) {
        const MatchResult r = toFieldResult(hits[i]);
        m_processResults.push_back(r);
        // The log counts from 0 while the drawing counts from 1, so position 0 here is the hit
        // marked 1 in the picture. The score is taken from the raw hit, the other values from the
        // converted one.
        const QString line = tr("位置%1: (%2, %3), 角度: %4°, 分数: %5")
                                 .arg(i)
                                 .arg(DecimalInput::display(r.center_x, 2))
                                 .arg(DecimalInput::display(r.center_y, 2))
                                 .arg(DecimalInput::display(r.angle, 2))
                                 .arg(DecimalInput::display(hits[i].score * 100.0, 3));
        lines += line;
        lines += QLatin1Char('\n');
        qDebug() << kLog << "识别到的视图坐标" << line;
    }
    ui->LogTextEdit->appendPlainText(lines);
    qDebug() << kLog << "计算比例：" << RedMesure_Scale << "场镜大小：" << SceneSize;
}

MatchResult MainWindow::GetModelPos()
{
    const QPointF c = ui->graphicsView->getTemplateCenter();
    qDebug() << kLog << "模版中心坐标Xcenterx" << c.x();
    qDebug() << kLog << "模版中心坐标Ycentery" << c.y();
    qDebug() << kLog << "计算比例RedMesure_Scale" << RedMesure_Scale;
    qDebug() << kLog << "场镜大小SceneSize" << SceneSize;
    // The template centre is wrapped in a hit so that it goes through the same conversion as real
    // matches and can be compared with them. The angle is then set to 0, whatever the conversion
    // gave.
    template_matching::MatchResult hit;
    hit.center = cv::Point2d(c.x(), c.y());
    MatchResult result = toFieldResult(hit);
    result.angle = 0;
    qDebug() << kLog << "场镜大小SceneSize" << SceneSize << "计算后的模版中心坐标X：result.center_x" << result.center_x
             << "计算后的模版中心坐标Y：result.center_y" << result.center_y;
    return result;
}

// Handles the four types listed; any other type gives a null image.
QImage MainWindow::resultImage(const cv::Mat &resultMat)
{
    QImage image;
    switch (resultMat.type()) {
    case CV_8UC1:
        qDebug() << kLog << "CV_8UC1";
        // The image made from the data pointer only borrows the matrix's memory. copy() gives it
        // pixels of its own, so it outlives the matrix.
        image = QImage(resultMat.data, resultMat.cols, resultMat.rows, int(resultMat.step), QImage::Format_Grayscale8)
                    .copy();
        break;
    case CV_8UC3:
        qDebug() << kLog << "CV_8UC3";
        // Red and blue exchanged by the format itself: one copy of the pixels.
        image = QImage(resultMat.data, resultMat.cols, resultMat.rows, int(resultMat.step), QImage::Format_BGR888)
                    .copy();
        break;
    case CV_8UC4:
        qDebug() << kLog << "CV_8UC4";
        // On a little-endian machine this format lies in memory as B, G, R, A, the same order as
        // the matrix, so no exchange is needed.
        image = QImage(resultMat.data, resultMat.cols, resultMat.rows, int(resultMat.step), QImage::Format_ARGB32)
                    .copy();
        break;
    case CV_16UC4:
        qDebug() << kLog << "CV_16UC4";
        // This format expects red first while the matrix starts with blue, hence the swap.
        image = QImage(resultMat.data, resultMat.cols, resultMat.rows, int(resultMat.step), QImage::Format_RGBA64)
                    .rgbSwapped();
        break;
    default:
        break;
    }
    return image;
}

void MainWindow::onReceiveThreadResult(cv::Mat resultMat)
{
    // The prepared image exists only while finishBulk is sending; for any other sender the matrix
    // is converted here.
    const QImage image = m_hasPreparedResult ? m_preparedResult : resultImage(resultMat);
    qDebug() << kLog << "显示匹配结果图";
    emit SendResultImg(image);
}

// ---------------------------------------------------------------------------------------------
// Automatic mask

cv::Mat MainWindow::autoMask(const cv::Mat &image)
{
    return AutoMask::autoMask(image);
}

cv::Mat MainWindow::adaptiveMaskFromGray(const cv::Mat &gray)
{
    return AutoMask::adaptiveMaskFromGray(gray);
}

void MainWindow::updateAutoMaskPreview()
{
    const cv::Mat templ = ui->graphicsView->getTemplateImage();
    if (templ.empty())
        return;
    // Kept together with the mask as the exact picture it was made from. onTemplateChanged clears
    // both, so the two always belong to the same region.
    m_maskSource = templ.clone();
    m_mask = AutoMask::closedAutoMask(templ);
    showImageOnLabel(m_mask, ui->ModelLabel);
    qDebug() << kLog << "生成最新的掩码";
}

void MainWindow::showImageOnLabel(const cv::Mat &image, QLabel *label)
{
    AutoMask::showImageOnLabel(image, label);
}

// Compiled here, after the record declarations, rather than beside mocs that use cv::Mat undeclared.
#include "moc_MainWindow.cpp"
