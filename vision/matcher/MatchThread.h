#pragma once

#include <QMutex>
#include <QObject>
#include <QSize>

#include <atomic>
#include <functional>
#include <vector>

#include <opencv2/core.hpp>

#include "OkulonExport.h"
#include "Pattern_Matching/MatchTypes.h"

class EdgeTemplateMatcher;
class QReadWriteLock;
namespace template_matching {
class PatternMatcher;
}

// The conveyor matching worker. Lives on a thread of its own and receives camera frames through
// Match(); acts only after the motor reported MotorIdle: lets ten frames pass, corrects the
// eleventh, locates the parts, drops those already reported one belt step earlier and reports the
// new ones. Control calls come from the GUI thread while Match() runs: flags, status, counters and
// the generation are atomic; the hit lists and the matching settings share one mutex.
class OKULON_EXPORT MatchThread : public QObject
{
    Q_OBJECT
public:
    explicit MatchThread(QObject *parent = nullptr);
    ~MatchThread() override;

    void Start();
    void Stop();
    void UpdatePipelineStatus(PipelineStatus status);
    void ResetState();

    void SetModelLearn();
    void SetModelNLearn();
    void SetGraySymbol(bool symbol);
    void SetDistanceStep(double distance);
    void SetChannel(int channel);
    void SetGrayValue(int value);
    void SetMatchMethod(int method);
    void SetEdgeMatcher(EdgeTemplateMatcher *matcher);
    void SetEdgeTemplateSize(const QSize &size);
    void SetMatchParams(double minScore, int maxCount, double iouThreshold, double maxDefectRatio);
    void SetpipelineDirection(bool direction);
    void SetMatcher();
    // The locks the owner of the shared matchers hands out (shared for the pyramid matcher's
    // match, exclusive for the edge matcher); null: no locking.
    void SetMatcherLocks(QReadWriteLock *patternLock, QMutex *edgeLock);

    // Frame correction, run on the worker thread; by default the registered capture thread's
    // calibraionImage, looked up at construction on the GUI thread.
    using Corrector = std::function<cv::Mat(const cv::Mat &)>;
    void SetCorrector(Corrector corrector);
    // The frame as a handled frame is corrected before matching (on the calling thread).
    cv::Mat correctFrame(const cv::Mat &frame) const;

    bool CheckForAbsence(cv::Mat frame);
    void DetectOneMat(cv::Mat frame);
    void DuplicateRemove();
    cv::Mat GetCorresChannelMat(cv::Mat frame);
    void drawAndEmitResult(const cv::Mat &frame, const std::vector<template_matching::MatchResult> &hits);

    // State, for the window and tests.
    PipelineStatus pipelineStatus() const { return m_pipelineStatus.load(); }
    bool isRunning() const { return m_running.load(); }
    int idleFrameCount() const { return m_idleFrameCount.load(); }
    std::vector<template_matching::MatchResult> results() const;
    std::vector<template_matching::MatchResult> lastResults() const;
    std::vector<int> duplicateIndexes() const;
    void setResults(const std::vector<template_matching::MatchResult> &current,
                    const std::vector<template_matching::MatchResult> &previous);

    // Drawing sizes for a frame of this many rows and columns.
    struct DrawSizes
    {
        int polygonWidth;
        int textWidth;
        int dotRadius;
        int pointRadius;
        double indexScale;
        double scoreScale;
    };
    static DrawSizes drawSizes(int rows, int cols);

    static constexpr double POSITION_ERROR_MARGIN = 7.0;

signals:
    void showMatchMat(cv::Mat resultMat);
    void sendResult(std::vector<template_matching::MatchResult> matchresult);
    void sendStartUpPipeline();

public slots:
    void Match(cv::Mat search);

private:
    struct Settings
    {
        bool graySymbol = true;
        bool direction = false;
        int channel = -1;
        double grayValue = 0.0;
        double distanceStep = 0.0;
        int matchMethod = 0;
        EdgeTemplateMatcher *edgeMatcher = nullptr;
        QSize edgeTemplateSize{-1, -1};
        double minScore = 0.85;
        int maxCount = 20;
        double iouThreshold = 0.2;
        double maxDefectRatio = 0.05;
    };
    Settings settings() const;
    std::vector<template_matching::MatchResult> findHits(const cv::Mat &frame, const Settings &s, bool *ran);
    // The plane of the frame the settings match on, written into plane.
    static void channelPlane(const cv::Mat &frame, const Settings &s, cv::Mat &plane);

    std::vector<int> m_duplicateIndexes;
    std::vector<template_matching::MatchResult> m_lastResults;
    std::vector<template_matching::MatchResult> m_results;
    Settings m_settings;
    mutable QMutex m_lock; // the three lists and m_settings

    std::atomic<bool> m_running{false};
    std::atomic<PipelineStatus> m_pipelineStatus{MotorDisconnected};
    std::atomic<bool> m_modelLearned{false};
    std::atomic<int> m_resetGeneration{0};
    std::atomic<int> m_idleFrameCount{0};
    std::atomic<template_matching::PatternMatcher *> m_patternMatcher{nullptr};

    QReadWriteLock *m_patternLock = nullptr;
    QMutex *m_edgeLock = nullptr;
    Corrector m_corrector;

    // The hits CheckForAbsence found on the frame DetectOneMat is about to match again.
    std::vector<template_matching::MatchResult> m_presenceHits;
    bool m_presenceValid = false;
    // Match() is handling a frame (worker thread only).
    bool m_handling = false;
};
