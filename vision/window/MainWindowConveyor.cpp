/*
 * Runs the belt-marking side of the window by feeding camera frames to a match worker on its own
 * thread and taking its results back. UpdatePipeline switches forwarding on, forwardFrame passes
 * one frame at a time through an atomic gate, and either a match result or a motor request
 * switches forwarding off again. initConveyorWorker has to run before the other worker calls,
 * which use its objects directly. The worker borrows the window's matchers and locks, so
 * finishConveyorWorker ends it while those still exist.
 */
#include "MainWindow.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSettings>
#include <QThread>

#include "EdgeTemplateMatcher.h"
#include "MatchThread.h"
#include "ServiceManage.h"
#include "calibration/CalibrationGlobals.h"
#include "camera/USBCameraWidget.h"
#include "capture/VideoThread.h"
#include "widgets/VisionPrompt.h"

namespace {

const char kLog[] = "window/MainWindowConveyor.cpp";
std::function<bool()> g_cameraOpenCheck;

} // namespace

void MainWindow::setCameraOpenCheck(std::function<bool()> check)
{
    g_cameraOpenCheck = std::move(check);
}

void MainWindow::initConveyorWorker()
{
    m_workerThread = new QThread;
    m_matchThread = new MatchThread;
    ServiceManage::Register(m_matchThread, QStringLiteral("MatchThread"));
    // Works only because the worker was created without a parent: Qt refuses to move an object
    // that has one.
    m_matchThread->moveToThread(m_workerThread);
    m_matchThread->SetMatcherLocks(&m_matcherLock, &m_edgeLock);

    QSettings system(m_systemIniPath, QSettings::IniFormat);
    m_matchThread->SetpipelineDirection(system.value(QStringLiteral("System/ConveyorBeltRunningDirection"), false).toBool());
    syncWorkerSettings();

    m_framePending = std::make_shared<std::atomic<bool>>(false);
    connect(m_workerThread, &QThread::finished, m_workerThread, &QObject::deleteLater);
    // The worker lives in the thread that is ending, and Qt still carries out its deferred deletes
    // after finished is emitted.
    connect(m_workerThread, &QThread::finished, m_matchThread, &QObject::deleteLater);
    connect(m_matchThread, &MatchThread::sendResult, this, &MainWindow::onReceiveMatchResult);
    connect(m_matchThread, &MatchThread::sendStartUpPipeline, this, &MainWindow::onReceiveOpenMotor);
    connect(m_matchThread, &MatchThread::showMatchMat, this, &MainWindow::onReceiveThreadResult);
    // The gate opens again once the worker is done with the frame: a frame it handles holds the
    // gate through its correction and match, so no frame is copied only to be dropped meanwhile.
    MatchThread *worker = m_matchThread;
    std::shared_ptr<std::atomic<bool>> pending = m_framePending;
    // The worker as context object makes the lambda run in the worker's thread. The captured
    // shared pointer keeps the flag alive independently of the window.
    connect(this, &MainWindow::SendSearchMat, worker, [worker, pending](cv::Mat mat) {
        worker->Match(mat);
        pending->store(false);
    });
    if (VideoThread *thread = videoThread())
        connect(thread, &VideoThread::frameSingle, this, &MainWindow::forwardFrame);
}

void MainWindow::forwardFrame(const cv::Mat &frame)
{
    if (!m_frameForwarding || !m_matchThread)
        return;
    // exchange returns the old value: the first frame reads false and passes, while a second one
    // arriving before the worker is done reads true and is dropped.
    if (m_framePending->exchange(true))
        return;
    // The copy goes into the last one's memory once nobody holds that any more (the worker is
    // done with a frame before the gate opens); one still held elsewhere is left to its holders.
    if (m_forwarded.u && m_forwarded.u->refcount > 1)
        m_forwarded.release();
    frame.copyTo(m_forwarded);
    // The queued call carries a Mat header sharing these pixels, which raises the reference count
    // tested above.
    emit SendSearchMat(m_forwarded);
}

void MainWindow::syncWorkerSettings()
{
    MatchThread *w = m_matchThread;
    w->SetMatchMethod(m_matchMethod);
    // The window keeps ownership through its unique_ptr, so a replaced matcher has to be handed
    // over again.
    w->SetEdgeMatcher(m_edgeMatcher.get());
    w->SetEdgeTemplateSize(m_edgeTemplateSize);
    w->SetMatchParams(m_matchScore, m_matchNumber, m_iouThreshold, m_maxDefectRatio);
    w->SetGraySymbol(m_graySymbol);
    w->SetChannel(m_channel);
    w->SetGrayValue(m_thresholdValue);
    if (m_trained)
        w->SetModelLearn();
    else
        w->SetModelNLearn();
}

// Each failed check prompts, emits windowHidden and returns false before the worker is started; by
// then the queues and the worker state are already reset.
bool MainWindow::startMarkingProcess()
{
    QCoreApplication::removePostedEvents(m_matchThread);
    // Only queued calls: results and frames of an earlier run, not the window's own paint events.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    // A discarded queued frame takes with it the call that would reopen the gate. Without this
    // reset, later frames would all be dropped.
    m_framePending->store(false);
    m_matchThread->ResetState();

    bool open = false;
    if (g_cameraOpenCheck) {
        open = g_cameraOpenCheck();
    } else {
        m_cameraWidget->OpenCamera();
        // Blocks the calling thread for 100 ms between the open request and the question whether
        // the camera is open.
        QThread::msleep(100);
        open = m_cameraWidget->isCameraOpened();
    }
    if (!open) {
        prompt(tr("相机打开失败，请检查相机连接或电源"));
        emit windowHidden();
        return false;
    }
    if (!m_trained) {
        prompt(tr("还未训练模版"));
        emit windowHidden();
        return false;
    }
    // Without a scale no belt step converts to pixels and no hit to millimetres.
    if (!(RedMesure_Scale > 0)) {
        prompt(tr("相机比例参数无效，请先完成相机标定"));
        emit windowHidden();
        return false;
    }
    qDebug() << "===================视觉识别参数=======================";
    qDebug() << "视觉识别匹配方法：" << (m_matchMethod != 0 ? "边缘特征模板匹配" : "NCC模板金字塔模板匹配");
    qDebug() << "识别个数：" << m_matchNumber;
    qDebug() << "识别分数：" << m_matchScore;
    qDebug() << "重叠比率：" << m_iouThreshold;
    qDebug() << "差异比率：" << m_maxDefectRatio;
    qDebug() << "是否使用灰度图：" << (m_graySymbol ? "true" : "false");
    qDebug() << "色彩通道：" << m_channel;
    qDebug() << "色彩通道阈值：" << m_thresholdValue;
    qDebug() << "===================相机矫正参数=======================";
    qDebug() << "当前场镜大小-SceneSize：" << SceneSize;
    qDebug() << "像素转物理比例x-Redcorrect_scale：" << Redcorrect_scale;
    qDebug() << "像素转物理比例y-Redcorrect_scaleY：" << Redcorrect_scaleY;
    qDebug() << "计算比例-RedMesure_Scale：" << RedMesure_Scale;
    qDebug() << "当前使用的图像分辨率：" << QStringLiteral("%1,%2").arg(ImageWidth).arg(ImageHeight);
    qDebug() << "开启视觉识别子线程";
    syncWorkerSettings();
    m_matchThread->Start();
    // stopMotor leaves the thread running, so a second run finds it alive and only needs the Start
    // call above.
    if (!m_workerThread->isRunning())
        m_workerThread->start();
    return true;
}

void MainWindow::stopMotor()
{
    QCoreApplication::removePostedEvents(m_matchThread);
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    m_framePending->store(false);
    m_matchThread->Stop();
    m_matchThread->ResetState();
}

void MainWindow::UpdatePipeline(PipelineStatus status)
{
    m_frameForwarding = true;
    m_matchThread->UpdatePipelineStatus(status);
}

void MainWindow::SetMotorStep(double distance)
{
    m_matchThread->SetDistanceStep(distance);
}

void MainWindow::SetpipelineMoveSymbol(bool direction)
{
    m_matchThread->SetpipelineDirection(direction);
}

// Replaces the previous choice: {1, 3} sets both flags, {4} only the first, and an empty list or
// unlisted numbers set none.
void MainWindow::InitSource(QList<int> sources)
{
    m_sourceFirst = false;
    m_sourceSecond = false;
    for (int s : sources) {
        if (s == 1 || s == 2 || s == 4)
            m_sourceFirst = true;
        else if (s == 0 || s == 3 || s == 5)
            m_sourceSecond = true;
    }
}

void MainWindow::onReceiveMatchResult(std::vector<template_matching::MatchResult> matchResult)
{
    qDebug() << kLog << "从识别子线程接收到匹配坐标角度后，立刻重置标志位，不再去传递视频帧去识别";
    m_frameForwarding = false;
    // No hits means nothing to mark, so the belt is asked to move on at once.
    if (matchResult.empty()) {
        emit SendOpenMotorSignal();
        return;
    }
    ProcessPoints(matchResult);
    emit SendMatchResult(m_processResults);
}

void MainWindow::onReceiveOpenMotor()
{
    m_frameForwarding = false;
    emit SendOpenMotorSignal();
}

void MainWindow::finishConveyorWorker()
{
    // The worker uses this window's matchers and locks: it ends with the window.
    if (!m_matchThread)
        return;
    m_matchThread->Stop();
    disconnect(m_matchThread, nullptr, this, nullptr);
    if (m_workerThread->isRunning()) {
        m_workerThread->quit();
        // Blocks until the worker has finished the frame in hand; after that the match object has
        // been deleted by its own thread.
        m_workerThread->wait();
    } else {
        // A thread that never ran never emits finished, so the deleteLater connections cannot fire
        // and both objects are deleted here.
        delete m_matchThread;
        delete m_workerThread;
    }
    // Compares addresses only, since the object may already be gone, and leaves an entry
    // registered by someone else in place.
    if (ServiceManage::Get(QStringLiteral("MatchThread")) == m_matchThread)
        ServiceManage::Delete(QStringLiteral("MatchThread"));
    m_matchThread = nullptr;
    m_workerThread = nullptr;
}

void MainWindow::setPromptHandler(std::function<void(const QString &text)> handler)
{
    VisionPrompt::setHandler(std::move(handler));
}
