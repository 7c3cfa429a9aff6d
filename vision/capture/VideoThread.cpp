/*
 * Runs the capture loop on its own thread and corrects frames for display or for callers. Each run
 * resolves the target camera's unique ID to an index, opens it, picks a resolution, then reads,
 * brightens, optionally undistorts and warps, and posts frames to the thread this object lives in.
 * The mode flags, target ID and current frame are shared under m_frameMutex, the calibration under
 * m_calibMutex and the exposure under m_exposureMutex. Where two are needed, m_frameMutex is taken
 * before m_calibMutex, and new code must keep that order to avoid a deadlock. When the loop ends,
 * the target may move to another connected camera, which the next run then uses.
 */
#include "VideoThread.h"

#include <QDebug>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

#include <opencv2/core/ocl.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include "ConfigSettings.h"
#include "FrameSource.h"
#include "ServiceManage.h"
#include "calibration/CalibrationGlobals.h"
#include "calibration/SymmetricCircleCalibrator.h"
#include "gridcorrection/NinePointsCorrection.h"

VideoThread::VideoThread(QString cameraParamsPath, QObject *parent)
    : QThread(parent), m_calibrator(std::make_shared<SymmetricCircleCalibrator>(cv::Size(8, 8), 25.0f)),
      m_cameraParamsPath(std::move(cameraParamsPath))
{
    // Registration lets cv::Mat travel as a signal argument over queued connections between
    // threads.
    qRegisterMetaType<cv::Mat>("cv::Mat");
    ConfigSettings settings(systemSettingsPath());
    // The default exposure is written only when the key is absent, so a stored value survives.
    if (!settings.hasKey(QStringLiteral("System/CameraExposure"))) {
        settings.Set(QStringLiteral("System"), QStringLiteral("CameraExposure"), -3);
        settings.sync();
    }
    m_exposure = settings.Get(QStringLiteral("System"), QStringLiteral("CameraExposure")).toInt();
    qDebug() << "上一次设置的曝光值" << m_exposure;
    ReceiveCalibraion();
    m_targetUniqueId = settings.Get(QStringLiteral("System"), QStringLiteral("CameraUniqueID")).toString();
    qDebug() << "[VideoThread] 目标相机唯一ID：" << m_targetUniqueId;
}

VideoThread::~VideoThread()
{
    requestStop();
    // A QThread must not be destroyed while it runs, so this blocks until the loop has noticed the
    // stop request and finished its cleanup.
    wait();
}

QString VideoThread::systemSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/MarkConfig") +
           QStringLiteral("/") + QStringLiteral("SystemSeting") + QStringLiteral(".ini");
}

void VideoThread::requestStop()
{
    // Kept from start() on, even before the run begins, and cleared by the next start(); a stop
    // while nothing runs is ignored.
    requestInterruption();
}

void VideoThread::setCalibrationMode(bool on)
{
    QMutexLocker locker(&m_frameMutex);
    m_calibrationMode = on;
}

void VideoThread::requestSingleFrame()
{
    // The request is one-shot: the loop clears the flag once it has posted a frame. While
    // corrected output is on the flag is not looked at, so the request stays pending.
    QMutexLocker locker(&m_frameMutex);
    m_singleFrame = true;
}

void VideoThread::setCorrectedOutput(bool on)
{
    QMutexLocker locker(&m_frameMutex);
    m_correctedOutput = on;
}

void VideoThread::setTargetUniqueId(const QString &uniqueId)
{
    QMutexLocker locker(&m_frameMutex);
    m_targetUniqueId = uniqueId;
}

QString VideoThread::targetUniqueId() const
{
    QMutexLocker locker(&m_frameMutex);
    return m_targetUniqueId;
}

cv::Mat VideoThread::currentFrame() const
{
    QMutexLocker locker(&m_frameMutex);
    // The deep copy gives the caller pixels of its own, whatever the loop does with the frame
    // afterwards.
    return m_currentFrame.clone();
}

double VideoThread::exposureTime() const
{
    QMutexLocker locker(&m_exposureMutex);
    return m_exposure;
}

cv::Mat VideoThread::rotationMatrix() const
{
    QMutexLocker locker(&m_calibMutex);
    return m_rotationMatrix.clone();
}

cv::Rect2d VideoThread::roiRect() const
{
    QMutexLocker locker(&m_calibMutex);
    return cv::Rect2d(m_roiX, m_roiY, m_roiWidth, m_roiHeight);
}

// Returns the position in the list sorted by ID, which is the index FrameSource::open expects. An
// empty ID selects index 0 without checking that a camera is there; an unknown ID gives −1.
int VideoThread::findIndexByUniqueId(const QString &uniqueId)
{
    if (uniqueId.isEmpty())
        return 0;
    QList<CameraDeviceInfo> cameras = enumAllCameras();
    std::stable_sort(cameras.begin(), cameras.end(), [](const CameraDeviceInfo &a, const CameraDeviceInfo &b) {
        return QString::compare(a.uniqueId, b.uniqueId, Qt::CaseSensitive) < 0;
    });
    for (int i = 0; i < cameras.size(); ++i) {
        if (cameras.at(i).uniqueId == uniqueId) {
            qDebug() << "[索引映射] 唯一ID:" << uniqueId << "，排序后固定索引:" << i;
            return i;
        }
    }
    qDebug() << "[索引映射] 未找到唯一ID:" << uniqueId;
    return -1;
}

cv::Mat VideoThread::applySoftwareExposure(const cv::Mat &frame)
{
    const double exposure = exposureTime();
    if (frame.empty() || exposure >= 0)
        return frame.clone();
    // Two exposure steps double the brightness and −8 is neutral: −8 gives 2^0 = 1, −3 gives 2^2.5
    // ≈ 5.66 and −10 gives 2^−1 = 0.5. Values of 0 or more never reach this line and leave the
    // frame unchanged.
    const double gain = std::pow(2.0, exposure / 2.0 + 4.0);
    if (std::abs(gain - 1.0) < 1e-6)
        return frame.clone();
    cv::Mat result;
    frame.convertTo(result, frame.depth(), gain, 0.0);
    // Deeper images saturate at their own maximum; the cut keeps them within the 8-bit range.
    if (result.depth() != CV_8U)
        cv::threshold(result, result, 255, 255, cv::THRESH_TRUNC);
    return result;
}

// Returns false only when no camera is connected. If the target is still listed it is kept;
// otherwise the first enumerated camera becomes the target and is saved to the settings, so it is
// also chosen after a restart.
bool VideoThread::switchToAlternateCamera()
{
    QMutexLocker locker(&m_frameMutex);
    const QList<CameraDeviceInfo> cameras = enumAllCameras();
    if (cameras.isEmpty()) {
        qDebug() << "[备用切换] 无任何可用相机设备";
        return false;
    }
    for (const CameraDeviceInfo &camera : cameras) {
        if (camera.uniqueId == m_targetUniqueId) {
            qDebug() << "[备用切换] 当前相机仍可用，不切换";
            return true;
        }
    }
    m_targetUniqueId = cameras.first().uniqueId;
    qDebug() << "[备用切换] 当前相机已断开，自动切换到：" << cameras.first().name << "，唯一ID：" << m_targetUniqueId;
    ConfigSettings settings(systemSettingsPath());
    settings.Set(QStringLiteral("System"), QStringLiteral("CameraUniqueID"), m_targetUniqueId);
    settings.sync();
    return true;
}

// Hands over the newest frame through a one-slot mailbox, so a slow receiver skips frames instead
// of building up a queue. If three frames are posted before the receiver runs, the first two are
// replaced and counted, and only the third is delivered. The queued call keeps the single flag of
// the post that scheduled it, so each box must be used with one value of single.
void VideoThread::post(Mailbox &box, const cv::Mat &frame, bool single)
{
    QMutexLocker locker(&box.lock);
    if (box.scheduled)
        m_framesReplaced.fetch_add(1);
    box.pending = frame;
    if (box.scheduled)
        return;
    box.scheduled = true;
    // With this object as context, the call runs in the thread the VideoThread object belongs to,
    // not in the capture thread.
    QMetaObject::invokeMethod(
        this,
        [this, &box, single] {
            cv::Mat frame;
            {
                // The frame is taken and scheduled is cleared under one lock, so a frame posted
                // afterwards schedules a new call and is not lost. The signals are emitted after
                // the lock is released, which keeps slow slots from blocking post.
                QMutexLocker locker(&box.lock);
                frame = box.pending;
                box.pending.release();
                box.scheduled = false;
            }
            if (frame.empty())
                return;
            if (single)
                emit frameSingle(frame);
            else
                emit frameReady(frame);
        },
        Qt::QueuedConnection);
}

bool VideoThread::openWithRetries(const QString &id, std::unique_ptr<FrameSource> &source)
{
    source = FrameSource::open(m_cameraIndex);
    qDebug() << "[采集线程] 尝试打开相机，唯一ID：" << id << "，当前对应索引：" << m_cameraIndex;
    for (int retry = 1; retry <= 2 && !source->isOpened(); ++retry) {
        QThread::msleep(300);
        source->release();
        // The index is looked up again because the list may have changed: with A, B and C sorted,
        // removing A moves C from 2 to 1. If the camera is gone, the released source stays in
        // place, so the caller still has a non-null object to release.
        const int index = findIndexByUniqueId(id);
        if (index < 0)
            break;
        m_cameraIndex = index;
        source = FrameSource::open(index);
        qDebug() << "[采集线程] 第" + QString::number(retry) + "次重试打开，结果：" +
                        (source->isOpened() ? "true" : "false");
    }
    return source->isOpened();
}

void VideoThread::chooseResolution(FrameSource &source, const QString &id)
{
    const int maxW = ImageWidth;
    const int maxH = ImageHeight;
    const QList<ResolutionInfo> list = getSupportedResolutions(m_cameraIndex, id);
    ResolutionInfo best;
    qint64 bestPixels = 0;
    for (const ResolutionInfo &r : list) {
        const qint64 pixels = qint64(r.width) * r.height;
        // Takes the largest size that fits both limits: with 1920 × 1080 allowed, 2592 × 1944 is
        // passed over and 1920 × 1080 beats 1280 × 720. If nothing fits, the limits themselves are
        // requested below and the driver decides.
        if (r.width <= maxW && r.height <= maxH && pixels > bestPixels) {
            best = r;
            bestPixels = pixels;
        }
    }
    if (best.width >= 1) {
        qDebug() << "[分辨率匹配] 目标" << maxW << "x" << maxH << "，实际选用" << best.width << "x" << best.height;
        source.set(cv::CAP_PROP_FRAME_WIDTH, best.width);
        source.set(cv::CAP_PROP_FRAME_HEIGHT, best.height);
        qDebug() << "[分辨率验证] 驱动实际生效：" << source.get(cv::CAP_PROP_FRAME_WIDTH) << "x"
                 << source.get(cv::CAP_PROP_FRAME_HEIGHT);
    } else {
        qWarning() << "[分辨率匹配] 未找到≤" << maxW << "x" << maxH << "的分辨率，使用驱动默认回退";
        source.set(cv::CAP_PROP_FRAME_WIDTH, maxW);
        source.set(cv::CAP_PROP_FRAME_HEIGHT, maxH);
    }
}

void VideoThread::run()
{
    QString id;
    {
        QMutexLocker locker(&m_frameMutex);
        id = m_targetUniqueId;
    }
    const int index = findIndexByUniqueId(id);
    if (index < 0) {
        qDebug() << "[采集线程] 未找到目标相机，唯一ID：" << id;
        emit cameraStatusChanged(false);
        return;
    }
    m_cameraIndex = index;
    std::unique_ptr<FrameSource> source;
    const bool opened = openWithRetries(id, source);
    emit cameraStatusChanged(opened);
    if (!opened) {
        qDebug() << "[采集线程] 打开相机失败，唯一ID：" << id;
        source->release();
        return;
    }
    qDebug() << "[采集线程] 相机打开成功，索引：" << m_cameraIndex;
    chooseResolution(*source, id);
    m_emptyReads = 0;

    cv::Mat frame;
    cv::Mat undistorted; // kept across frames; posted frames are the warped ones or copies
    while (!isInterruptionRequested()) {
        source->read(frame);
        if (frame.empty()) {
            // Only ten empty reads in a row count as a disconnect; a single good frame resets the
            // count, so brief dropouts are ridden out.
            if (++m_emptyReads >= 10) {
                qDebug() << "[采集线程] 连续读取帧失败，判定相机断开";
                emit cameraStatusChanged(false);
                break;
            }
            continue;
        }
        m_emptyReads = 0;
        m_framesRead.fetch_add(1);
        // The source may reuse its buffer for the next read: the working image owns its pixels.
        const cv::Mat image = applySoftwareExposure(frame);
        if (image.empty())
            continue;

        // Held from reading the mode flags until the frame is posted, so the setters take effect
        // between frames. Each continue releases it through the destructor, and the normal path
        // unlocks before sleeping so other threads can get in.
        QMutexLocker locker(&m_frameMutex);
        // With calibration mode off, every frame goes out uncorrected through frameSingle, and the
        // loop reads on without the 30 ms pause.
        if (!m_calibrationMode) {
            post(m_singleBox, image, true);
            continue;
        }
        if (m_correctedOutput) {
            cv::Mat corrected;
            {
                QMutexLocker calibLocker(&m_calibMutex);
                try {
                    // Without a rotation matrix the posted frame is this very buffer, also held by
                    // m_currentFrame, and writing into it would change a picture already handed
                    // out. With a matrix the warp has its own output, so the buffer is normally
                    // reused.
                    if (undistorted.u && undistorted.u->refcount > 1)
                        undistorted.release(); // posted last time: the receivers own it now
                    if (m_calibrator->undistort(image, undistorted))
                        corrected = undistorted;
                    else
                        corrected = image; // already the loop's own copy of the frame
                    if (!m_rotationMatrix.empty()) {
                        cv::Mat warped;
                        if (cv::ocl::useOpenCL()) {
                            cv::UMat source = corrected.getUMat(cv::ACCESS_READ), result;
                            cv::warpPerspective(source, result, m_rotationMatrix, corrected.size(), cv::INTER_LINEAR,
                                                cv::BORDER_CONSTANT, cv::Scalar::all(0));
                            result.copyTo(warped);
                        } else {
                            cv::warpPerspective(corrected, warped, m_rotationMatrix, corrected.size(),
                                                cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
                        }
                        corrected = warped;
                    }
                } catch (const cv::Exception &e) {
                    qWarning() << "[采集线程] 图像矫正失败" << e.what();
                    corrected.release();
                }
            }
            if (!corrected.empty()) {
                m_currentFrame = corrected;
                post(m_readyBox, corrected, false);
            }
        } else if (m_singleFrame) {
            m_currentFrame = image;
            post(m_readyBox, image, false);
            m_singleFrame = false;
        }
        locker.unlock();
        QThread::msleep(30);
    }

    source->release();
    {
        // This scope must end before switchToAlternateCamera, which locks the same mutex itself.
        QMutexLocker locker(&m_frameMutex);
        m_calibrationMode = false;
    }
    if (!switchToAlternateCamera())
        QThread::msleep(1000);
    emit cameraStatusChanged(false);
}

// Reloads the plate rectangle, rotation matrix and lens parameters under m_calibMutex, so a
// correction in progress finishes with the old set. If the correction service is not registered,
// the previous rectangle and matrix stay in use. Exceptions from loading the lens parameters are
// logged and go no further, which matters because the constructor calls this too.
void VideoThread::ReceiveCalibraion()
{
    QMutexLocker locker(&m_calibMutex);
    m_settings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));
    m_correction = static_cast<NinePointsCorrection *>(ServiceManage::Get(QStringLiteral("NinePointsCorrection")));
    if (!m_correction) {
        qDebug() << "cal_obj" << "还没初始化";
    } else {
        m_correction->ReadCorrectResult();
        const cv::Rect2d rect = m_correction->getRect();
        m_roiX = rect.x;
        m_roiY = rect.y;
        m_roiWidth = rect.width;
        m_roiHeight = rect.height;
        m_rotationMatrix = m_correction->getRotatedMat();
    }
    if (!QFileInfo::exists(m_cameraParamsPath))
        qDebug() << "相机配置文件不存在: " << m_cameraParamsPath;
    try {
        m_calibrator->loadParameters(m_cameraParamsPath.toStdString());
    } catch (const cv::Exception &e) {
        qDebug() << "加载相机参数时发生OpenCV异常: " << e.what();
    } catch (...) {
        qDebug() << "加载相机参数时发生未知异常";
    }
}

// The caller must hold m_calibMutex, since the calibrator, the matrix and both kept buffers are
// used here. The frame is undistorted, then blurred and warped if there is a matrix, then cropped
// on request. Bad input or an OpenCV exception gives an empty Mat.
cv::Mat VideoThread::correctLocked(const cv::Mat &frame, bool crop, bool logMissingMatrix)
{
    if (frame.empty())
        return cv::Mat();
    if (frame.dims > 2) {
        qWarning() << "capture/VideoThread.cpp calibraionImage: 无法矫正的图像，维数" << frame.dims;
        return cv::Mat();
    }
    try {
        // The stages write into buffers kept from frame to frame; one still held by a caller
        // (an uncropped result handed out before) is let go of rather than overwritten.
        for (cv::Mat *kept : {&m_undistorted, &m_warped})
            if (kept->u && kept->u->refcount > 1)
                kept->release();
        cv::Mat result;
        if (!m_calibrator->undistort(frame, m_undistorted))
            frame.copyTo(m_undistorted);
        result = m_undistorted;
        if (!m_rotationMatrix.empty()) {
            // Through UMat only when OpenCL may serve it; on the CPU the hops are plain copies.
            if (cv::ocl::useOpenCL()) {
                cv::UMat image;
                result.copyTo(image);
                cv::GaussianBlur(image, image, cv::Size(13, 13), 1.5, 0, cv::BORDER_REFLECT_101);
                cv::UMat warped;
                cv::warpPerspective(image, warped, m_rotationMatrix, image.size(), cv::INTER_AREA, cv::BORDER_CONSTANT,
                                    cv::Scalar::all(0));
                cv::Mat out;
                warped.copyTo(out);
                result = out;
            } else {
                cv::GaussianBlur(result, result, cv::Size(13, 13), 1.5, 0, cv::BORDER_REFLECT_101);
                cv::warpPerspective(result, m_warped, m_rotationMatrix, result.size(), cv::INTER_AREA,
                                    cv::BORDER_CONSTANT, cv::Scalar::all(0));
                result = m_warped;
            }
        } else if (logMissingMatrix) {
            qDebug() << "旋转矩阵为空";
        }
        // An uncropped result still refers to m_undistorted or m_warped; the reference count check
        // at the next call is what keeps it intact.
        return crop ? cropToROI(result) : result;
    } catch (const cv::Exception &e) {
        qWarning() << "capture/VideoThread.cpp calibraionImage: 图像矫正失败" << e.what();
        return cv::Mat();
    }
}

cv::Mat VideoThread::calibraionImage(cv::Mat frame)
{
    QMutexLocker locker(&m_calibMutex);
    return correctLocked(frame, true, false);
}

cv::Mat VideoThread::calibraionImageFull(cv::Mat frame)
{
    QMutexLocker locker(&m_calibMutex);
    return correctLocked(frame, false, true);
}

cv::Mat VideoThread::cropToROI(const cv::Mat &image)
{
    // Written as negated comparisons so that a NaN size is also treated as no rectangle, which
    // returns the image whole.
    if (!(m_roiWidth > 0) || !(m_roiHeight > 0) || image.empty())
        return image;
    // Cuts the rectangle to the image: x = −10 with width 100 becomes x = 0 with width 90. A
    // rectangle wholly outside leaves no area, and the full image is returned.
    const cv::Rect2d cut = cv::Rect2d(m_roiX, m_roiY, m_roiWidth, m_roiHeight) & cv::Rect2d(0, 0, image.cols, image.rows);
    qDebug() << "输入图像input宽度：" << image.cols;
    qDebug() << "输入图像input高度：" << image.rows;
    qDebug() << "打印validROI的范围";
    qDebug() << "截取的图像左上角顶点x：" << cut.x;
    qDebug() << "截取的图像左上角顶点y：" << cut.y;
    qDebug() << "ROI宽度：" << cut.width;
    qDebug() << "ROI高度：" << cut.height;
    if (!(cut.width * cut.height > 0))
        return image;
    cv::Rect region(cvRound(cut.x), cvRound(cut.y), cvRound(cut.width), cvRound(cut.height));
    // Rounding up a fractional edge may reach one pixel past the image.
    region &= cv::Rect(0, 0, image.cols, image.rows);
    if (region.empty())
        return image;
    // The copy holds only the cropped pixels, so the large buffer is not kept referenced and can
    // be reused for the next frame.
    return image(region).clone();
}

void VideoThread::setExposureTime(double value)
{
    QMutexLocker locker(&m_exposureMutex);
    // The loop reads this value for each frame, so a change shows from the next one on. It is not
    // written to the settings here.
    m_exposure = value;
    qDebug() << "曝光时间：" << value;
}

void VideoThread::setImageSize(int width, int height)
{
    // These limits are read when a run chooses its resolution; a run already past that step keeps
    // its size.
    ImageWidth = width;
    ImageHeight = height;
    qDebug() << QStringLiteral("设置图像分辨率：(%1,%2)").arg(width).arg(height);
}
