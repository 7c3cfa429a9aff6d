#pragma once

#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

#include <opencv2/core.hpp>

#include "CameraDevices.h"
#include "CameraResolutions.h"
#include "calibration/ICalibrator.h"

class ConfigSettings;
class FrameSource;
class NinePointsCorrection;

// The vision library's owner of the camera: opens the camera chosen by its unique ID, picks its
// resolution, applies the software exposure and emits raw frames (frameSingle) or, in processing
// mode, corrected or requested frames (frameReady). It also holds the camera calibration and the
// work-area correction, and corrects single frames for any thread.
//
// Locks, taken in this order when nested: the frame lock (stop request, mode flags, camera ID,
// current frame, each frame's delivery), then the calibration lock (calibrator, perspective matrix,
// work-area rectangle). The exposure lock is never held with another.
//
// Frames reach receivers in the thread that created this object. A frame that is still waiting
// there is replaced by a newer one, so a busy receiver sees the latest frame, never a backlog.
class VideoThread : public QThread
{
    Q_OBJECT
public:
    explicit VideoThread(QString cameraParamsPath, QObject *parent = nullptr);
    ~VideoThread() override;

    int findIndexByUniqueId(const QString &uniqueId);
    cv::Mat applySoftwareExposure(const cv::Mat &frame);
    bool switchToAlternateCamera();

    void ReceiveCalibraion();
    // Empty for an empty frame and on any OpenCV error (logged).
    cv::Mat calibraionImage(cv::Mat frame);
    cv::Mat calibraionImageFull(cv::Mat frame);
    cv::Mat cropToROI(const cv::Mat &image);
    void setExposureTime(double value);
    void setImageSize(int width, int height);

    // The flags the vision window and the correction windows write; each takes the frame lock.
    void requestStop();
    void setCalibrationMode(bool on);
    void requestSingleFrame();
    void setCorrectedOutput(bool on);
    void setTargetUniqueId(const QString &uniqueId);
    QString targetUniqueId() const;
    // Deep copy of the last frame stored in processing mode.
    cv::Mat currentFrame() const;

    double exposureTime() const;
    cv::Mat rotationMatrix() const;
    cv::Rect2d roiRect() const;
    std::shared_ptr<ICalibrator> calibrator() const { return m_calibrator; }

    // Frames read from the camera, and frames replaced before their receiver took them.
    quint64 framesRead() const { return m_framesRead.load(); }
    quint64 framesReplaced() const { return m_framesReplaced.load(); }

signals:
    void frameReady(const cv::Mat &frame);
    void frameSingle(const cv::Mat &frame);
    void cameraStatusChanged(bool available);

protected:
    void run() override;

private:
    struct Mailbox
    {
        QMutex lock;
        cv::Mat pending;
        bool scheduled = false;
    };
    void post(Mailbox &box, const cv::Mat &frame, bool single);
    bool openWithRetries(const QString &id, std::unique_ptr<FrameSource> &source);
    void chooseResolution(FrameSource &source, const QString &id);
    cv::Mat correctLocked(const cv::Mat &frame, bool crop, bool logMissingMatrix);
    static QString systemSettingsPath();

    mutable QMutex m_frameMutex;
    mutable QMutex m_exposureMutex;
    mutable QMutex m_calibMutex;
    bool m_calibrationMode = false;
    bool m_singleFrame = false;
    bool m_correctedOutput = false;
    double m_exposure = -3.0;
    NinePointsCorrection *m_correction = nullptr;
    ConfigSettings *m_settings = nullptr;
    std::shared_ptr<ICalibrator> m_calibrator;
    cv::Mat m_rotationMatrix;
    cv::Mat m_undistorted, m_warped; // correction buffers, guarded by m_calibMutex
    double m_roiX = 0, m_roiY = 0, m_roiWidth = 0, m_roiHeight = 0;
    QString m_cameraParamsPath;
    int m_cameraIndex = 0;
    int m_emptyReads = 0;
    QString m_targetUniqueId;
    cv::Mat m_currentFrame;

    Mailbox m_singleBox;
    Mailbox m_readyBox;
    std::atomic<quint64> m_framesRead{0};
    std::atomic<quint64> m_framesReplaced{0};
};
