/*
 * Drives a correction wizard on the GUI thread: board shots feed a lens calibration, then the work
 * area or nine circles are corrected, and the results go out as signals. Frames enter through
 * updateFrame(), where m_isCalibrating decides between plain display and corner detection on a
 * worker task. Accepted shots collect in the capturer until it wants no more, and dealCalibrator()
 * then starts the calculation, whose end returns through onCalibrationDone(). Slow work either
 * reports back through a QFutureWatcher or runs inside runAndWait(), which keeps events flowing
 * with the window disabled. Members are touched on the GUI thread only, so tasks receive copies or
 * shared handles of what they need.
 */
#include "CameraMirrorCorrection.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

#include "CameraDevices.h"
#include "ConfigSettings.h"
#include "DecimalInput.h"
#include "OpenCvStorageGuard.h"
#include "ServiceManage.h"
#include "calibration/CalibrationImageCapturer.h"
#include "calibration/SymmetricCircleCalibrator.h"
#include "viscorrection/ImageViewer.h"
#include "capture/VideoThread.h"
#include "gridcorrection/NinePointsCorrection.h"
#include "viscorrection/VisualCorrection.h"
#include "widgets/MessageDialog.h"
#include "widgets/VisionPrompt.h"

namespace {

const char *const kSource = "camerawizard/CameraMirrorCorrection.cpp";

// Where the board outline is drawn in the 200x200 hint picture: the origin in pixels and the
// clockwise rotation in degrees.
struct HintPosition
{
    int x, y, angle;
};

// Indexes outside the table, negative ones included, get one fixed upright position, so the caller
// needs no range check. Index 8 gives (60, 60) turned by 45 degrees; index 12 already falls
// through to (15, 40).
HintPosition hintPosition(int index)
{
    static const HintPosition table[] = {{25, 60, 0},   {25, 100, 0},  {25, 160, 0},  {90, 160, 0},
                                         {155, 160, 0}, {155, 100, 0}, {155, 60, 0},  {90, 60, 0},
                                         {60, 60, 45},  {140, 70, -45}, {50, 140, 45}, {140, 150, -45}};
    if (index >= 0 && index < int(std::size(table)))
        return table[index];
    return {15, 40, 0};
}

} // namespace

CameraMirrorCorrection::CameraMirrorCorrection(const QString &calibFilePath, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_CameraMirrorCorrection)
    , m_calibFilePath(calibFilePath)
    , m_capturer(std::make_shared<CalibrationImageCapturer>(0, 15))
    , m_calibrator(std::make_shared<SymmetricCircleCalibrator>(cv::Size(8, 8), 25.0f))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    CreateCalibrateDir();
    ui->lineEdit->hide();
    ui->label_7->hide();
    ui->label_8->hide();
    ui->checkBox_Open->hide();
    ui->checkBox_Enable->show();

    m_videoThread = static_cast<VideoThread *>(ServiceManage::Get("VideoThread"));
    // Frames arrive here for both live view and calibration; updateFrame() tells the two apart.
    if (m_videoThread)
        connect(m_videoThread, &VideoThread::frameReady, this, &CameraMirrorCorrection::updateFrame);
    else
        qWarning() << kSource << "CameraMirrorCorrection" << "未注册VideoThread";

    // Boxes without an object name are numbered in the order findChildren() returns them,
    // spinBox_0 first; named boxes do not use up a number.
    int unnamed = 0;
    for (QSpinBox *box : findChildren<QSpinBox *>()) {
        if (box->objectName().isEmpty())
            box->setObjectName(QString("spinBox_%1").arg(unnamed++));
        updateSpinBoxBtnIcon(box);
        connect(box, &QSpinBox::valueChanged, this, [this, box] { updateSpinBoxBtnIcon(box); });
    }

    // These three signals are also the window's own steps. Emitter and receiver share the GUI
    // thread, so each slot has finished before the statement after the emit runs, and code below
    // an emit may rely on its effect.
    connect(this, &CameraMirrorCorrection::updateTextHint, this, &CameraMirrorCorrection::showProgressHint);
    connect(this, &CameraMirrorCorrection::calCorrectionParam, this, &CameraMirrorCorrection::showWaitPrompt);
    connect(this, &CameraMirrorCorrection::calCorrectionFinish, this, &CameraMirrorCorrection::showCalibrationResult);

    m_settings = static_cast<ConfigSettings *>(ServiceManage::Get("ConfigSettings"));
    // Stays null when the service is not registered; the methods that use it test for that or pass
    // the pointer on.
    m_nineCorrection = static_cast<NinePointsCorrection *>(ServiceManage::Get("NinePointsCorrection"));
    if (!m_nineCorrection)
        qWarning() << kSource << "CameraMirrorCorrection" << "未注册NinePointsCorrection";

    ui->imageView->hide();
    ui->imageView->setMode(PickNine);
    resize(800, 600);
    m_labelHint = ui->labelHint;
    setWindowTitle(tr("相机矫正"));

    m_visualCorrection = new VisualCorrection(this);
    // Registered under a fixed name so that others can look it up; the destructor takes the entry
    // out again.
    ServiceManage::Register(m_visualCorrection, "VisualCorrection");

    {
        ConfigSettings system(systemSettingsPath());
        m_exposure = system.Get("System", "CameraExposure").toInt();
    }
    {
        // Loading the stored value is no user change: the blocked signal keeps it from being
        // written back to the settings or sent to the camera.
        const QSignalBlocker block(ui->ExposureSlider);
        ui->ExposureSlider->setValue(m_exposure);
    }
    // Decimals may be typed; only a whole number takes effect.
    ui->lineEdit_Exposure->setValidator(DecimalInput::validator(true, 1, ui->lineEdit_Exposure));
    ui->lineEdit_Exposure->setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(ui->ExposureSlider, &QSlider::valueChanged, this, [this](int value) {
        // The slider's move is copied into the edit silently, otherwise the edit's change would
        // come back as a new slider value.
        const QSignalBlocker block(ui->lineEdit_Exposure);
        ui->lineEdit_Exposure->setText(QString::number(value));
    });
    {
        const QSignalBlocker block(ui->lineEdit_Exposure);
        ui->lineEdit_Exposure->setText(QString::number(m_exposure));
    }
    ui->PreviousPageBtn->setEnabled(false);
    // The marking parameters belong to the nine-circle page only, from the first showing on.
    updateParamControlerVisible();
    connectRelays();
    // Connected to valueChanged, so keyboard, wheel and setValue() apply the exposure as well, not
    // just the release of the handle. It comes after the initial value has been set.
    connect(ui->ExposureSlider, &QSlider::valueChanged, this, &CameraMirrorCorrection::on_ExposureSlider_sliderReleased);
    connect(ui->lineEdit_Exposure, &QLineEdit::editingFinished, this,
            &CameraMirrorCorrection::on_lineEdit_Exposure_finished);
}

// The registry entry is removed only while it still points to this window's object, since another
// instance may have registered its own under the same name.
CameraMirrorCorrection::~CameraMirrorCorrection()
{
    // The registry would otherwise hand out the dead window.
    if (ServiceManage::Get("VisualCorrection") == m_visualCorrection)
        ServiceManage::Delete("VisualCorrection");
    delete ui;
}

QString CameraMirrorCorrection::systemSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/MarkConfig/SystemSeting.ini");
}

// Passes the visual correction window's signals on as this window's own, so a listener needs to
// connect only to the wizard. Lambdas stand where arguments are repacked or more than one action
// follows.
void CameraMirrorCorrection::connectRelays()
{
    VisualCorrection *v = m_visualCorrection;
    // Going back closes the inner window and shows the wizard again, which
    // on_visionCorrectionBtn_clicked() had hidden.
    connect(v, &VisualCorrection::m_back, this, [this] {
        m_visualCorrection->close();
        showNormal();
    });
    // Closing ends both windows; the wizard's own close() runs closeEvent() and so asks the
    // capture thread to stop.
    connect(v, &VisualCorrection::m_close, this, [this] {
        m_visualCorrection->close();
        close();
    });
    connect(v, &VisualCorrection::TestRectangle, this, &CameraMirrorCorrection::sendTestRectAngle);
    connect(v, &VisualCorrection::TestGrid, this, &CameraMirrorCorrection::TestGrid);
    connect(v, &VisualCorrection::StandardRectangle, this,
            [this](const QPainterPath &path) { emit sendStandardRectAngle(path); });
    // The inner window's calCorrectionParam leads to sendFinishVisCor. It is a different signal
    // from this class's calCorrectionParam, which opens the wait dialog; joining the two would
    // show that dialog at the wrong time.
    connect(v, &VisualCorrection::calCorrectionParam, this, &CameraMirrorCorrection::sendFinishVisCor);
    connect(v, &VisualCorrection::sendDirectionCoefficient, this,
            [this](std::vector<double> x, std::vector<double> y) { emit sendDirectionCoefficient(x, y); });
    connect(v, &VisualCorrection::sendClearParams, this, &CameraMirrorCorrection::sendClearParams);
    connect(v, &VisualCorrection::sendParams, this,
            [this](std::vector<double> x, std::vector<double> y) { emit sendParams(x, y); });
    connect(v, &VisualCorrection::sendROI, this, &CameraMirrorCorrection::sendFinishSignal);
    connect(v, &VisualCorrection::sendFocus, this, &CameraMirrorCorrection::sendFocus);
}

// ---- public operations ----

void CameraMirrorCorrection::InitCamera()
{
    ui->stackedWidget->setCurrentWidget(ui->page0);
    m_labelHint->clear();
    ui->imageView->hide();
    updateParamControlerVisible();
}

void CameraMirrorCorrection::setFieldSize(int size)
{
    if (m_nineCorrection)
        m_nineCorrection->SetFieldMirrorSize(double(size));
}

void CameraMirrorCorrection::SetPhysicalLength(double length)
{
    if (m_nineCorrection)
        m_nineCorrection->SetPhysicalLength(length);
}

void CameraMirrorCorrection::updateExposurevalue()
{
    ConfigSettings system(systemSettingsPath());
    // Blocked for the same reason as in the constructor: rereading the stored exposure must not
    // save it again or restart the camera.
    const QSignalBlocker block(ui->ExposureSlider);
    ui->ExposureSlider->setValue(system.Get("System", "CameraExposure").toInt());
}

void CameraMirrorCorrection::setLightStatus(bool enable, bool open)
{
    ui->checkBox_Enable->setChecked(enable);
    ui->checkBox_Open->setChecked(open);
}

// Returns the path even when the folder could not be created; the failure is only logged, so a
// caller that writes there has to handle its own errors.
QString CameraMirrorCorrection::getDebugImageSaveDir() const
{
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + QStringLiteral("/CameraCalibrationImages");
    if (!QDir(path).exists() && !QDir().mkpath(path))
        qWarning() << "[调试图像] 创建目录失败:" << path;
    return path;
}

void CameraMirrorCorrection::CreateCalibrateDir()
{
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/USB_camera_info");
    if (!QDir(path).exists() && !QDir().mkpath(path))
        qWarning() << "目录创建失败：" << path;
}

bool CameraMirrorCorrection::ReadCorrectResult()
{
    if (!m_nineCorrection)
        return false;
    // Both members are overwritten before the check, so after a false result the earlier matrix is
    // gone and m_workAreaMatrix is empty.
    m_workAreaMatrix = m_nineCorrection->getRotatedMat();
    m_workAreaRect = m_nineCorrection->getRect();
    if (m_workAreaMatrix.empty()) {
        qDebug() << "获取到的透视变换矩阵为空";
        return false;
    }
    return true;
}

void CameraMirrorCorrection::setCameraReadyStaus()
{
    if (!m_videoThread)
        return;
    m_videoThread->ReceiveCalibraion();
    m_videoThread->setCorrectedOutput(true);
    if (!m_videoThread->isRunning())
        m_videoThread->start();
}

void CameraMirrorCorrection::InitWidget()
{
    ui->imageView->hide();
    ui->imageView->setMode(PickNine);
    resize(800, 600);
    m_labelHint = ui->labelHint;
}

void CameraMirrorCorrection::updateParamControlerVisible()
{
    // Page 2 is the nine-circle page that on_ManualCorBtn_clicked() opens. Visibility is computed
    // from the current index, so this has to run after a page switch, not before it.
    const bool visible = ui->stackedWidget->currentIndex() == 2;
    for (QWidget *w : std::initializer_list<QWidget *>{ui->label_10, ui->spinBox_power, ui->label_11, ui->label_9,
                                                        ui->spinBox_speed, ui->label_12})
        w->setVisible(visible);
}

CharucoDetection CameraMirrorCorrection::lastDetection() const
{
    return {m_markerCorners, m_markerIds, m_charucoCorners, m_charucoIds};
}

// Switches the page first and then refreshes the marking parameters, which depend on the new
// index.
void CameraMirrorCorrection::showPage(int index)
{
    ui->stackedWidget->setCurrentIndex(index);
    updateParamControlerVisible();
}

// Both parts are translated here, one by one. Callers therefore pass plain literals wrapped in
// QT_TR_NOOP, which marks them for the translation tools without translating them on the spot.
void CameraMirrorCorrection::setHint(const char *prefix, const char *message)
{
    m_labelHint->setText(tr(prefix) + tr(message));
}

// Publishes the state of the two arrows as dynamic properties for the style. A box from 0 to 100
// standing at 100 gets upIcon "disabled" and downIcon "normal".
void CameraMirrorCorrection::updateSpinBoxBtnIcon(QSpinBox *box)
{
    const QString up = box->value() < box->maximum() ? "normal" : "disabled";
    const QString down = box->minimum() < box->value() ? "normal" : "disabled";
    bool changed = false;
    if (box->property("upIcon").toString() != up) {
        box->setProperty("upIcon", up);
        changed = true;
    }
    if (box->property("downIcon").toString() != down) {
        box->setProperty("downIcon", down);
        changed = true;
    }
    // A style sheet does not evaluate property selectors again when a property changes, hence
    // unpolish and polish. Doing so only after a real change spares the repolish on most steps
    // through the range.
    if (changed) {
        box->style()->unpolish(box);
        box->style()->polish(box);
        box->update();
    }
}

// Runs the work on the thread pool and returns its result while a local event loop keeps the
// window painting. Frames and timers are still handled during the wait, so members can change
// before it returns; callers copy what the work needs beforehand. T cannot be void, as the result
// is stored.
template <typename T> T CameraMirrorCorrection::runAndWait(std::function<T()> work)
{
    // Disabled so that no click can start a second operation from within the nested loop.
    setEnabled(false);
    QFutureWatcher<T> watcher;
    QEventLoop loop;
    // Connected before setFuture(), or an early finish could be missed. Work that ends before
    // exec() is no problem either: the watcher's notice waits in the event queue until the loop
    // runs.
    connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(std::move(work)));
    loop.exec();
    setEnabled(true);
    const T result = watcher.result();
    emit backgroundWorkFinished();
    return result;
}

// ---- live view ----

void CameraMirrorCorrection::updateFrame(const cv::Mat &frame)
{
    if (frame.empty())
        return;
    // Outside calibration a frame is simply shown; during it, each frame that arrives becomes a
    // shot for the detector.
    if (!m_isCalibrating.load()) {
        dealFrame(frame);
        return;
    }
    // A frame's pixels are never written after it arrived, so the task reads it without a copy, and
    // everything done to a 5 MP shot (detection, labelling, the view's picture) runs there.
    const cv::Mat shot = frame;
    // Read here because widgets may be used only on the GUI thread; the task gets the plain size.
    const QSize box = ui->label_4->size();
    auto *watcher = new QFutureWatcher<ShotResult>(this);
    // Runs back on the GUI thread. The watcher is a child of this window, so if the window is
    // destroyed first, the callback never runs on a dead object.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        ShotResult result = watcher->result();
        watcher->deleteLater();
        --m_pendingDetections;
        onShotDetected(std::move(result));
        emit backgroundWorkFinished();
    });
    ++m_pendingDetections;
    // Captures values only, not this, so the task stays valid even if the window goes away while
    // it runs.
    watcher->setFuture(QtConcurrent::run([shot, box] {
        ShotResult result;
        result.raw = shot;
        try {
            result.found = CharucoCornerDetector::detectCorners(shot, result.detection);
        } catch (const cv::Exception &e) {
            // An OpenCV error counts as a shot without a board: the user sees the failed label and
            // can take another one.
            qWarning() << kSource << "updateFrame" << "OpenCV exception:" << e.what();
            result.found = false;
        }
        // The label is drawn on a clone because result.raw shares the shot's pixels and goes to
        // the calibration, which must not see text across the board.
        result.labelled = shot.clone();
        // The colours are BGR triples, so frames with another channel count are shown without a
        // label.
        if (result.labelled.channels() == 3)
            cv::putText(result.labelled, result.found ? "Detected" : "Detection Failed", cv::Point(40, 120),
                        cv::FONT_HERSHEY_SIMPLEX, 8.0,
                        result.found ? cv::Scalar(0, 255, 0) : cv::Scalar(0, 0, 255), 5, cv::LINE_8);
        result.view = liveImage(result.labelled, box);
        return result;
    }));
}

QImage CameraMirrorCorrection::liveImage(const cv::Mat &frame, QSize box)
{
    if (frame.empty())
        return {};
    // The smaller ratio keeps the whole frame inside the box with its proportions. A 2000x1000
    // frame in a 500x500 box has the ratios 0.25 and 0.5, so it becomes 500x250.
    const double s = std::min(double(box.width()) / frame.cols, double(box.height()) / frame.rows);
    const cv::Size size(int(frame.cols * s), int(frame.rows * s));
    // A tiny box or a very long frame can round a side down to 0, which cv::resize() rejects with
    // an exception.
    if (size.width < 1 || size.height < 1)
        return {};
    cv::Mat scaled, rgb;
    cv::resize(frame, scaled, size, 0, 0, cv::INTER_LINEAR);
    if (scaled.channels() == 1)
        cv::cvtColor(scaled, rgb, cv::COLOR_GRAY2RGB);
    else if (scaled.channels() == 4)
        cv::cvtColor(scaled, rgb, cv::COLOR_BGRA2RGB);
    else
        cv::cvtColor(scaled, rgb, cv::COLOR_BGR2RGB);
    // The QImage only borrows the buffer of rgb, which is freed on return, so copy() is needed.
    // The step is passed because OpenCV's rows need not be padded to the 4 bytes QImage assumes by
    // default.
    return QImage(rgb.data, rgb.cols, rgb.rows, int(rgb.step), QImage::Format_RGB888).copy();
}

void CameraMirrorCorrection::showLiveImage(const QImage &image)
{
    // A null picture leaves the last one on the label instead of blanking it.
    if (image.isNull())
        return;
    ui->label_4->setPixmap(QPixmap::fromImage(image));
    ui->label_4->setAlignment(Qt::AlignCenter);
}

void CameraMirrorCorrection::dealFrame(cv::Mat frame)
{
    if (frame.empty())
        return;
    // Kept at full size, sharing the pixels, since the nine-circle steps later work on this frame
    // and not on the scaled picture.
    m_frame = frame;
    showLiveImage(liveImage(frame, ui->label_4->size()));
}

// Leaves calibration and returns to the corrected stream, discarding the engine's previous
// correction by a restart first.
void CameraMirrorCorrection::correctedLiveView()
{
    if (m_nineCorrection)
        m_nineCorrection->RestartCorrection();
    m_isCalibrating = false;
    if (!m_videoThread)
        return;
    m_videoThread->setCalibrationMode(true);
    // Corrected output is off while ReceiveCalibraion() runs and is switched on again after it;
    // keep this order.
    m_videoThread->setCorrectedOutput(false);
    m_videoThread->ReceiveCalibraion();
    m_videoThread->setCorrectedOutput(true);
    if (!m_videoThread->isRunning())
        m_videoThread->start();
}

// ---- camera calibration ----

void CameraMirrorCorrection::requestShot()
{
    // Set before the frame is requested, so that the frame finds the flag when it arrives and goes
    // to detection instead of plain display.
    m_isCalibrating = true;
    if (!m_videoThread)
        return;
    m_videoThread->setCalibrationMode(true);
    m_videoThread->setCorrectedOutput(false);
    m_videoThread->requestSingleFrame();
    if (!m_videoThread->isRunning())
        m_videoThread->start();
}

// Starts a calibration from zero shots; used by the button and again after a failed calculation.
void CameraMirrorCorrection::startCalibrationStep()
{
    ui->PreviousPageBtn->setEnabled(false);
    requestShot();
    showPage(1);
    ui->imageView->hide();
    // The shot requested above cannot be lost to this reset: its detection result is delivered
    // through the event loop, after this method has returned. The reset must precede
    // updateTextHint, which reads the count.
    m_capturer->resetCapture();
    emit updateTextHint();
    ui->imageView->clearPoints();
    ui->imageView->show();
    ui->imageView->setMode(ViewOnly);
}

void CameraMirrorCorrection::on_correctCameraBtn_clicked()
{
    startCalibrationStep();
}

void CameraMirrorCorrection::on_calibrationCameraBtn_clicked()
{
    requestShot();
}

void CameraMirrorCorrection::on_PreviousPageBtn_clicked()
{
    // Steps the count back by one; the hint then shows that position again and disables the button
    // once the count is 0.
    m_capturer->decrementCapture();
    emit updateTextHint();
}

void CameraMirrorCorrection::onShotDetected(ShotResult result)
{
    m_markerCorners = result.detection.markerCorners;
    m_markerIds = result.detection.markerIds;
    m_charucoCorners = result.detection.charucoCorners;
    m_charucoIds = result.detection.charucoIds;
    // A detection can finish late: after the window was closed, which clears m_isCalibrating, or
    // while a calculation is under way. Such a shot is still shown but no longer joins the set.
    if (result.found && m_isCalibrating.load() && !m_calibrationRunning)
        dealCalibrator(result);
    // The view's picture was made on the task, for the label's size at the time.
    m_frame = result.labelled;
    // boundedTo() changes the size only if the picture exceeds the label. A 500x250 picture on a
    // label shrunk to 400x400 is bounded to 400x250, differs, and is scaled anew; on a larger
    // label it is used as it is.
    if (result.view.isNull() || result.view.size().boundedTo(ui->label_4->size()) != result.view.size())
        dealFrame(result.labelled);
    else
        showLiveImage(result.view);
}

// Stores one detected shot and, once the capturer asks for no more, starts the calculation on a
// worker task.
void CameraMirrorCorrection::dealCalibrator(const ShotResult &shot)
{
    // The count taken before is the only sign used below for whether runCapture() really stored
    // the shot.
    const int before = m_capturer->getCurrentCapCount();
    cv::Mat raw = shot.raw; // the shot's own pixels, never written afterwards
    const bool more = m_capturer->runCapture(raw);
    // A shot beyond the target is not stored, so neither are its corners.
    if (m_capturer->getCurrentCapCount() == before)
        return;
    // Corners are added only together with a stored image, so that both lists describe the same
    // shots.
    m_capturer->addCharucoConnersIds(shot.detection.charucoCorners, shot.detection.charucoIds);
    emit updateTextHint();
    if (more)
        return;
    // Opens the wait dialog before the work starts; it does not block, so the code below runs on
    // at once.
    emit calCorrectionParam();

    const int count = m_capturer->getCurrentCapCount();
    std::vector<cv::Mat> images = m_capturer->getMatList();
    // The list may hold more entries than the current count: 15 entries with a count of 12 are cut
    // to 12. Taking the minimum keeps resize() from growing the list with empty matrices.
    images.resize(size_t(std::min<int>(count, int(images.size()))));
    images.erase(std::remove_if(images.begin(), images.end(), [](const cv::Mat &m) { return m.empty(); }),
                 images.end());
    if (images.empty()) {
        m_isCalibrating = false;
        if (m_waitDialog) {
            m_waitDialog->accept();
            m_waitDialog->deleteLater();
            m_waitDialog = nullptr;
        }
        VisionPrompt::show(tr("采集图像为空"));
        return;
    }
    // Set before the task starts; until onCalibrationDone() clears it, further shots cannot alter
    // the set or start a second calculation.
    m_calibrationRunning = true;
    // The shared pointer keeps the calibrator alive for the task even if the window is destroyed
    // meanwhile.
    const std::shared_ptr<ICalibrator> calibrator = m_calibrator;
    const auto corners = m_capturer->getAllCharucoCorners();
    const auto ids = m_capturer->getAllCharucoIds();
    const std::string path = m_calibFilePath.toStdString();
    auto *watcher = new QFutureWatcher<CalibrationResult>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        const CalibrationResult result = watcher->result();
        watcher->deleteLater();
        onCalibrationDone(result);
        emit backgroundWorkFinished();
    });
    watcher->setFuture(QtConcurrent::run([calibrator, corners, ids, images, path] {
        CalibrationResult result;
        try {
            // Parameters are written only after a successful calculation, so a failed one leaves
            // an existing file alone. An exception while saving also turns the result into a
            // failure; cv::Exception derives from std::exception and is caught too.
            result.ok = calibrator->calibrateByCorners(corners, ids, images);
            if (result.ok)
                calibrator->saveParameters(path);
        } catch (const std::exception &e) {
            qWarning() << kSource << "dealCalibrator" << "标定异常:" << e.what();
            result.ok = false;
        }
        return result;
    }));
}

void CameraMirrorCorrection::onCalibrationDone(CalibrationResult result)
{
    m_calibrationRunning = false;
    if (result.ok) {
        ui->imageView->hide();
        ui->imageView->setMode(PickNine);
        // Cleared before the signal and the live view, so that frames arriving from now on are
        // displayed and not examined for a board.
        m_isCalibrating = false;
        qDebug() << "相机标定参数已写入：" << m_calibFilePath;
        // Runs showCalibrationResult(), which closes the wait dialog and reports the error stored
        // in the file just written.
        emit calCorrectionFinish();
        // A wizard closed meanwhile keeps its camera stopped.
        if (isVisible())
            correctedLiveView();
        showPage(0);
        setHint(QT_TR_NOOP("操作提示："), QT_TR_NOOP("相机标定成功，根据实际需要选择手动矫正或视觉矫正"));
        return;
    }
    qWarning() << "相机标定失败，请按照标准标定动作重试";
    if (m_waitDialog) {
        // deleteLater() rather than delete, as the dialog may still have events in progress; the
        // pointer is cleared at once so that no other path uses it.
        m_waitDialog->accept();
        m_waitDialog->deleteLater();
        m_waitDialog = nullptr;
    }
    m_isCalibrating = false;
    // All shots are dropped and the first position is shown again; requestShot() inside it sets
    // m_isCalibrating once more.
    startCalibrationStep();
    VisionPrompt::show(tr("相机矫正失败，请重新矫正"));
}

// The count of stored shots is also the index of the next position: with 3 stored, the picture
// shows the fourth one and the text says 3 of the target.
void CameraMirrorCorrection::showProgressHint()
{
    const int n = m_capturer->getCurrentCapCount();
    const int target = m_capturer->getTargetCapCount();
    ui->imageView->setImage(generatePositionHint(n));
    m_labelHint->setText(tr("按预览按钮进行采集图像，当前采集进度: %1 / %2").arg(n).arg(target));
    ui->PreviousPageBtn->setEnabled(n > 0);
}

void CameraMirrorCorrection::showWaitPrompt()
{
    if (m_waitDialog)
        m_waitDialog->deleteLater();
    m_waitDialog = new MessageDialog(this, false, tr("正在计算矫正参数，请稍等"));
    // Not exec(): the GUI thread keeps running frames and the calibration's end arrives as usual.
    m_waitDialog->open();
}

// Writes error only for ErrorRead::Read; in the other cases the caller's value stays.
// exceptionText may be null and is filled only for ErrorRead::Failed.
CameraMirrorCorrection::ErrorRead CameraMirrorCorrection::readReprojectionError(const QString &path, double &error,
                                                                                QString *exceptionText)
{
    // OpenCV reports a missing file on the standard error stream; ours goes to the log.
    if (!QFileInfo(path).isFile())
        return ErrorRead::Unopened;
    // OpenCV's reader crashes or spins on control bytes: only plain text of a parameter file's
    // size is handed to it.
    constexpr qint64 kMaxBytes = 1 << 20;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ErrorRead::Unopened;
    // One byte more than the limit is read, so a file that is too long shows as 1048577 bytes
    // instead of passing as one cut to exactly 1 MiB.
    const QByteArray text = file.read(kMaxBytes + 1);
    if (!OpenCvStorageGuard::plainText(text, kMaxBytes)) {
        if (exceptionText)
            *exceptionText = QStringLiteral("not a plain text parameter file of at most 1 MiB");
        return ErrorRead::Failed;
    }
    try {
        // Parses the bytes already checked, not the file again, so what was tested is what OpenCV
        // gets.
        cv::FileStorage fs(text.toStdString(), cv::FileStorage::READ | cv::FileStorage::MEMORY);
        if (!fs.isOpened())
            return ErrorRead::Unopened;
        const cv::FileNode node = fs["reprojection_error"];
        // A reprojection error is a distance: a negative or non-finite one is no error value.
        const double value = node.isReal() ? double(node) : -1.0;
        const bool real = std::isfinite(value) && value >= 0;
        if (real)
            error = value;
        fs.release();
        return real ? ErrorRead::Read : ErrorRead::Missing;
    } catch (const std::exception &e) {
        // OpenCV's parser also lets standard exceptions out (a length error on damaged YAML).
        if (exceptionText)
            *exceptionText = QString::fromStdString(e.what());
        return ErrorRead::Failed;
    }
}

void CameraMirrorCorrection::showCalibrationResult()
{
    if (m_waitDialog) {
        m_waitDialog->accept();
        m_waitDialog->deleteLater();
        m_waitDialog = nullptr;
    }
    double error = -1.0;
    VisionPrompt::show(tr("相机矫正参数完成"));
    QString text;
    switch (readReprojectionError(m_calibFilePath, error, &text)) {
    case ErrorRead::Read:
        qDebug() << "从文件中读取重投影误差:" << error << "像素";
        break;
    case ErrorRead::Missing:
        qWarning() << "标定文件中未找到reprojection_error字段";
        VisionPrompt::show(tr("标定文件中未找到reprojection_error字段"));
        break;
    case ErrorRead::Unopened:
        qWarning() << "无法打开标定文件" << m_calibFilePath;
        // Without a readable file there is no error to report, so the closing message is skipped.
        return;
    case ErrorRead::Failed:
        VisionPrompt::show(tr("读取标定文件异常"));
        qWarning() << "读取标定文件异常:" << text;
        break;
    }
    VisionPrompt::show(tr("当前重投影误差为: %1 像素").arg(DecimalInput::display(error, 3)));
}

QImage CameraMirrorCorrection::generatePositionHint(int index)
{
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::lightGray);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(20, 20, 160, 160);
    const HintPosition p = hintPosition(index);
    painter.save();
    // The origin moves first and the rotation follows, so the outline turns about its own
    // position; the other way round it would swing around the picture's corner.
    painter.translate(p.x, p.y);
    painter.rotate(p.angle);
    // Alpha 0 leaves the inside clear, so only the blue outline shows.
    painter.setBrush(QColor(150, 160, 230, 0));
    painter.setPen(QPen(Qt::blue, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // QRect counts both corner points as inside: from -15 to 34 is 50 wide, from -50 to 39 is 90
    // high. At index 0, with the origin at (25, 60), the outline starts at (10, 10).
    painter.drawRect(QRect(QPoint(-15, -50), QPoint(34, 39)));
    // Brings back the untransformed coordinates, or the caption would be shifted and turned with
    // the outline.
    painter.restore();
    painter.setPen(Qt::white);
    QFont font("Arial", 12);
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.drawText(QPoint(10, 190), tr("第%1张").arg(index + 1));
    return image;
}

// ---- page moves ----

void CameraMirrorCorrection::on_ManualCorBtn_clicked()
{
    correctedLiveView();
    ui->imageView->setMode(PickNine);
    showPage(2);
    setHint(QT_TR_NOOP("操作提示："), QT_TR_NOOP("标定成功，准备好一张纸，在纸上绘制九个圆"));
    emit sendFinishVisCor(false);
}

void CameraMirrorCorrection::on_VisualCorBtn_clicked()
{
    showPage(5);
    setHint(QT_TR_NOOP("提示："), QT_TR_NOOP("相机标定成功，接下来进行幅面校正。如果进行过幅面校正，可跳过该步骤"));
}

void CameraMirrorCorrection::on_skipCameraBtn_clicked()
{
    correctedLiveView();
    ui->stackedWidget->setCurrentIndex(4);
    setHint(QT_TR_NOOP("操作提示："), QT_TR_NOOP("标定成功，再对标定板采集一张图像，进行幅面矫正"));
    emit sendFinishVisCor(false);
}

// The wizard is hidden, not closed, because closeEvent() would ask the capture thread to stop. The
// m_back relay shows it again.
void CameraMirrorCorrection::on_visionCorrectionBtn_clicked()
{
    hide();
    m_visualCorrection->setNormalMode();
    m_visualCorrection->setFieldSize();
    m_visualCorrection->PureMirrorCorrection(false);
    m_visualCorrection->show();
}

void CameraMirrorCorrection::on_CorrectFinishBtn_clicked()
{
    emit sendFinishSignal();
    showPage(0);
}

// ---- work-area correction ----

void CameraMirrorCorrection::on_PerspectiveTransformationBtn_clicked()
{
    cv::Mat frame;
    // A frame provider, when set, takes precedence over the capture thread's current frame.
    if (m_frameProvider)
        frame = m_frameProvider();
    else if (m_videoThread)
        frame = m_videoThread->currentFrame();
    if (frame.empty()) {
        qDebug() << "当前图像为空";
        return;
    }
    // Emptied up front, so that the early return below leaves no corners of an earlier picture for
    // lastDetection().
    m_markerCorners.clear();
    m_charucoCorners.clear();
    NinePointsCorrection *engine = m_nineCorrection;
    const CharucoWorkAreaOutcome outcome =
        runAndWait<CharucoWorkAreaOutcome>([frame, engine] { return correctWorkArea(frame, engine); });
    // These two outcomes end without a message and before the detection is taken over. Every other
    // outcome, failures included, stores what was detected.
    if (outcome.result == CharucoWorkAreaOutcome::OpenCvError || outcome.result == CharucoWorkAreaOutcome::NoFrame)
        return;
    m_markerCorners = outcome.detection.markerCorners;
    m_markerIds = outcome.detection.markerIds;
    m_charucoCorners = outcome.detection.charucoCorners;
    m_charucoIds = outcome.detection.charucoIds;
    // Tested before the general failure so that a missing board gets its own message instead of
    // the one about lighting.
    if (outcome.result == CharucoWorkAreaOutcome::NotDetected) {
        VisionPrompt::show(tr("未检测到角点"));
        return;
    }
    if (outcome.result != CharucoWorkAreaOutcome::Done) {
        VisionPrompt::show(tr("矫正失败，注意光线影响，可重新执行"));
        setHint(QT_TR_NOOP("注："), QT_TR_NOOP("矫正失败"));
        return;
    }
    if (m_videoThread) {
        m_videoThread->ReceiveCalibraion();
        m_videoThread->setCorrectedOutput(true);
        if (!m_videoThread->isRunning())
            m_videoThread->start();
    }
    VisionPrompt::show(tr("矫正完成"));
    emit sendFinishSignal();
    emit sendFinishVisCor(true);
    setHint(QT_TR_NOOP("操作提示："), QT_TR_NOOP("幅面矫正成功，准备好一张纸，进行振镜矫正"));
    showPage(5);
}

// ---- nine-circle correction ----

void CameraMirrorCorrection::on_sendNineCircle_clicked()
{
    emit sendRNinePointSignal(1, ui->spinBox_power->value(), ui->spinBox_speed->value());
}

void CameraMirrorCorrection::on_grab4Dot_clicked()
{
    // Points picked earlier belong to the previous picture and would be wrong on the new one.
    ui->imageView->clearPoints();
    ui->imageView->show();
    // Converting a 5 MP frame and the viewer's copies of it take longer than a GUI turn may.
    const cv::Mat frame = m_frame;
    // The local copy holds the frame's pixels, so the task is unaffected when updateFrame()
    // replaces m_frame during the wait.
    ui->imageView->setLevels(runAndWait<std::vector<QImage>>(
        [frame] { return ImageViewer::levelsOf(NinePointsCorrection::cvMatToQImage(frame)); }));
    ui->imageView->fitToWindow();
}

void CameraMirrorCorrection::on_correct9CirrcesBtn_clicked()
{
    // Points and frame are both taken before the wait, so they belong together although new frames
    // keep arriving.
    const QList<QPointF> points = ui->imageView->getSelectedPoints();
    const cv::Mat frame = m_frame.clone();
    NinePointsCorrection *engine = m_nineCorrection;
    // A missing engine yields false here and ends in the ordinary failure message.
    const bool ok = runAndWait<bool>([engine, frame, points] { return engine && engine->calibration(frame, 1, points); });
    if (ok)
        nineCircleSucceeded(true);
    else
        nineCircleFailed();
}

// Works like the manual variant but lets the engine find the circles itself, so no picked points
// are passed.
void CameraMirrorCorrection::on_AutoCorrectionBtn_clicked()
{
    const cv::Mat frame = m_frame.clone();
    NinePointsCorrection *engine = m_nineCorrection;
    const bool ok = runAndWait<bool>([engine, frame] { return engine && engine->autoCalibration(frame, 1); });
    if (ok)
        nineCircleSucceeded(false);
    else
        nineCircleFailed();
}

// manual tells the two callers apart: only with picked points is the viewer refreshed with the
// corrected frame and sendFinishSignal emitted.
void CameraMirrorCorrection::nineCircleSucceeded(bool manual)
{
    if (m_videoThread) {
        m_videoThread->ReceiveCalibraion();
        m_videoThread->setCorrectedOutput(true);
        if (!m_videoThread->isRunning())
            m_videoThread->start();
        if (manual) {
            // Undistorting and warping a full frame takes longer than a GUI turn may.
            VideoThread *thread = m_videoThread;
            const cv::Mat frame = m_frame;
            // The thread object and the frame are passed as locals, so the task does not reach
            // into this window's members.
            ui->imageView->setLevels(runAndWait<std::vector<QImage>>([thread, frame] {
                return ImageViewer::levelsOf(NinePointsCorrection::cvMatToQImage(thread->calibraionImage(frame)));
            }));
        }
    }
    VisionPrompt::show(tr("矫正完成"));
    setHint(QT_TR_NOOP("注："), QT_TR_NOOP("矫正完成,注意图像是否正常，可以关闭此页面"));
    showPage(3);
    if (manual)
        emit sendFinishSignal();
}

void CameraMirrorCorrection::nineCircleFailed()
{
    VisionPrompt::show(tr("矫正失败，注意光线影响，可重新执行"));
    setHint(QT_TR_NOOP("注："), QT_TR_NOOP("矫正失败"));
}

// ---- exposure, light, focus ----

void CameraMirrorCorrection::on_ExposureSlider_sliderReleased()
{
    // The value is saved even without a camera. The capture thread is started only when at least
    // one device is listed and it is not already running.
    const int value = ui->ExposureSlider->value();
    if (m_videoThread)
        m_videoThread->setExposureTime(value);
    {
        ConfigSettings system(systemSettingsPath());
        system.Set("System", "CameraExposure", value);
        // Written out at once, so that another settings object opened on the same file finds the
        // new value.
        system.sync();
    }
    if (enumAllCameras().isEmpty()) {
        qDebug() << "未识别到相机设备";
        VisionPrompt::show(tr("未识别到相机设备"));
    } else if (m_videoThread && !m_videoThread->isRunning()) {
        m_videoThread->start();
    }
}

// Limits typed exposures to -13..-1: "-20" becomes -13, "5" and "0" become -1. Text that is not a
// whole number, such as a lone "-", is ignored here so that typing can go on.
void CameraMirrorCorrection::on_lineEdit_Exposure_textChanged(const QString &text)
{
    bool ok = false;
    int value = text.toInt(&ok, 10);
    if (text.isEmpty() || !ok)
        return;
    if (value < -13) {
        ui->lineEdit_Exposure->setText("-13");
        value = -13;
    } else if (value >= 0) {
        ui->lineEdit_Exposure->setText("-1");
        value = -1;
    }
    m_exposure = value;
    // Once slider and text agree, nothing more is done, which ends the exchange between the two
    // controls. setText() above emits textChanged itself, so the slider may already stand at the
    // limited value here.
    if (value != ui->ExposureSlider->value()) {
        ui->ExposureSlider->setValue(value);
        on_ExposureSlider_sliderReleased();
    }
}

// An edit left empty or with a bare minus sign returns to m_exposure, the last whole number taken
// from the edit or the value loaded at the start.
void CameraMirrorCorrection::on_lineEdit_Exposure_finished()
{
    const QString text = ui->lineEdit_Exposure->text().trimmed();
    if (text.isEmpty() || text == "-") {
        ui->lineEdit_Exposure->setText(QString::number(m_exposure));
        ui->ExposureSlider->setValue(m_exposure);
    }
    qDebug() << "编辑框设置曝光";
}

void CameraMirrorCorrection::on_FillLightSlider_sliderReleased()
{
    emit sendFilpLightValue(ui->FillLightSlider->value());
}

void CameraMirrorCorrection::on_checkBox_Enable_stateChanged(int state)
{
    // A partially checked box counts as off, since only Qt::Checked gives true.
    emit sendLightEnable(state == Qt::Checked);
}

void CameraMirrorCorrection::on_checkBox_Open_stateChanged(int state)
{
    emit sendLightOpen(state == Qt::Checked);
}

void CameraMirrorCorrection::on_FocusBtn_clicked()
{
    emit sendFocus();
}

void CameraMirrorCorrection::closeEvent(QCloseEvent *event)
{
    // Detections still running then end without adding a shot. A calculation under way continues,
    // and onCalibrationDone() sees that the window is not visible and leaves the camera stopped.
    m_isCalibrating = false;
    if (m_videoThread) {
        m_videoThread->setCorrectedOutput(false);
        m_videoThread->requestStop();
    }
    QWidget::closeEvent(event);
}
