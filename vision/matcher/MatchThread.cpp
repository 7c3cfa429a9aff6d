/*
 * Takes a camera frame from arrival to reported hits. Match() gates and corrects the frame,
 * CheckForAbsence runs the matcher, DetectOneMat stores the hits it found, DuplicateRemove splits
 * them into new and already seen, and the signals carry out the new hits and then the drawn
 * picture. When nothing is found, the belt is asked to move instead. Settings are copied out under
 * m_lock so that no match runs while holding it, and a generation counter lets a reset cancel a
 * frame between steps.
 */
#include "MatchThread.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QReadWriteLock>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

#include "EdgeTemplateMatcher.h"
#include "MatchConversion.h"
#include "Pattern_Matching/PatternMatcher.h"
#include "ServiceManage.h"
#include "calibration/CalibrationGlobals.h"
#include "capture/VideoThread.h"

using Hit = template_matching::MatchResult;
using Hits = std::vector<template_matching::MatchResult>;

namespace {

const char *statusText(int status)
{
    switch (status) {
    case MotorAvailable: return "电机状态: 电机可用（已连接）";
    case MotorMoving: return "电机状态: 电机运动";
    case MotorIdle: return "电机状态: 电机空闲（电机停止运动）";
    case MotorSuspended: return "电机状态: 电机挂起 (电机等待主窗口回复)";
    case MotorPaused: return "电机状态: 电机暂停";
    case MotorDisconnected: return "电机状态: 电机断开（未连接）";
    default: return "电机状态: 未知状态";
    }
}

// Halves go away from zero, so 4.5 gives 5 where round-half-to-even would give 4.
int roundAway(double v)
{
    return static_cast<int>(std::round(v));
}

} // namespace

MatchThread::MatchThread(QObject *parent)
    : QObject(parent)
{
    registerMatchTypes();
    m_patternMatcher = static_cast<template_matching::PatternMatcher *>(
        ServiceManage::Get(QStringLiteral("template_matching")));
    // The registry is read on the constructing (GUI) thread only; the pool task gets the pointer.
    if (auto *video = static_cast<VideoThread *>(ServiceManage::Get(QStringLiteral("VideoThread"))))
        m_corrector = [video](const cv::Mat &frame) { return video->calibraionImage(frame); };
}

MatchThread::~MatchThread() = default;

// Only opens the gate: Match() still ignores frames until the status becomes MotorIdle.
void MatchThread::Start()
{
    m_running = true;
    UpdatePipelineStatus(MotorMoving);
}

// Later frames are turned away by the status test. One already being handled is not cancelled,
// because the generation is left unchanged; ResetState does that.
void MatchThread::Stop()
{
    m_running = false;
    UpdatePipelineStatus(MotorDisconnected);
}

void MatchThread::UpdatePipelineStatus(PipelineStatus status)
{
    qDebug() << statusText(status);
    // The count is cleared before the status is published; the other way round, the worker could
    // see MotorIdle with an old count and take a frame too early.
    if (status == MotorIdle)
        m_idleFrameCount = 0;
    m_pipelineStatus = status;
}

void MatchThread::ResetState()
{
    qDebug() << "彻底清理所有运行时状态";
    m_running = false;
    UpdatePipelineStatus(MotorPaused);
    {
        QMutexLocker lock(&m_lock);
        m_results.clear();
        m_lastResults.clear();
        m_duplicateIndexes.clear();
    }
    m_idleFrameCount = 0;
    // Match() compares this number with the one it noted at the start, so a frame begun before the
    // reset stops at its next check instead of reporting hits.
    ++m_resetGeneration;
}

void MatchThread::SetModelLearn() { m_modelLearned = true; }
void MatchThread::SetModelNLearn() { m_modelLearned = false; }

void MatchThread::SetGraySymbol(bool symbol)
{
    QMutexLocker lock(&m_lock);
    m_settings.graySymbol = symbol;
}

void MatchThread::SetDistanceStep(double distance)
{
    QMutexLocker lock(&m_lock);
    m_settings.distanceStep = distance;
}

void MatchThread::SetChannel(int channel)
{
    QMutexLocker lock(&m_lock);
    m_settings.channel = channel;
}

void MatchThread::SetGrayValue(int value)
{
    QMutexLocker lock(&m_lock);
    m_settings.grayValue = value;
}

void MatchThread::SetMatchMethod(int method)
{
    QMutexLocker lock(&m_lock);
    m_settings.matchMethod = method;
}

void MatchThread::SetEdgeMatcher(EdgeTemplateMatcher *matcher)
{
    QMutexLocker lock(&m_lock);
    m_settings.edgeMatcher = matcher;
}

void MatchThread::SetEdgeTemplateSize(const QSize &size)
{
    QMutexLocker lock(&m_lock);
    m_settings.edgeTemplateSize = size;
}

void MatchThread::SetMatchParams(double minScore, int maxCount, double iouThreshold, double maxDefectRatio)
{
    QMutexLocker lock(&m_lock);
    m_settings.minScore = minScore;
    m_settings.maxCount = maxCount;
    m_settings.iouThreshold = iouThreshold;
    m_settings.maxDefectRatio = maxDefectRatio;
}

void MatchThread::SetpipelineDirection(bool direction)
{
    {
        QMutexLocker lock(&m_lock);
        m_settings.direction = direction;
    }
    qDebug() << "direction" << direction;
}

// Looks the matcher up again, for one registered or replaced since construction. The pointer is
// atomic, and a running match keeps the one it loaded.
void MatchThread::SetMatcher()
{
    m_patternMatcher = static_cast<template_matching::PatternMatcher *>(
        ServiceManage::Get(QStringLiteral("template_matching")));
}

// The two pointers are neither atomic nor under m_lock although the worker reads them, so set them
// before frames arrive.
void MatchThread::SetMatcherLocks(QReadWriteLock *patternLock, QMutex *edgeLock)
{
    m_patternLock = patternLock;
    m_edgeLock = edgeLock;
}

// Read by the worker without a lock, so it too must be set before frames arrive.
void MatchThread::SetCorrector(Corrector corrector)
{
    m_corrector = std::move(corrector);
}

cv::Mat MatchThread::correctFrame(const cv::Mat &frame) const
{
    // With no corrector the result shares its pixels with the input, so code further down must not
    // draw on it.
    return m_corrector ? m_corrector(frame) : frame;
}

// Returns a copy, giving the caller one consistent set of values even if the GUI changes a setting
// during the match.
MatchThread::Settings MatchThread::settings() const
{
    QMutexLocker lock(&m_lock);
    return m_settings;
}

Hits MatchThread::results() const
{
    QMutexLocker lock(&m_lock);
    return m_results;
}

Hits MatchThread::lastResults() const
{
    QMutexLocker lock(&m_lock);
    return m_lastResults;
}

std::vector<int> MatchThread::duplicateIndexes() const
{
    QMutexLocker lock(&m_lock);
    return m_duplicateIndexes;
}

// Replaces both lists under one lock, so no reader sees a new current list beside an old previous
// one. m_duplicateIndexes is not touched and still refers to the earlier list.
void MatchThread::setResults(const Hits &current, const Hits &previous)
{
    QMutexLocker lock(&m_lock);
    m_results = current;
    m_lastResults = previous;
}

// ---------------------------------------------------------------------------------------------

void MatchThread::Match(cv::Mat search)
{
    if (m_pipelineStatus.load() != MotorIdle)
        return;
    // A frame arriving while another is handled (a corrector that runs an event loop) is dropped:
    // handling it too would stack one frame per ten on a slow correction.
    if (m_handling)
        return;
    // Starting from 0, the first ten idle frames raise the count to 10 and return; the eleventh
    // finds 10 and goes on.
    if (m_idleFrameCount.load() != 10) {
        ++m_idleFrameCount;
        return;
    }
    // Cleared before the remaining checks, so a frame dropped by them, stopped or empty, costs
    // another ten frames of waiting.
    m_idleFrameCount = 0;
    if (!m_running.load())
        return;
    if (search.empty()) {
        emit showMatchMat(search);
        return;
    }
    // Noted before the slow correction, so that a reset during any later step shows as a
    // difference.
    const int generation = m_resetGeneration.load();
    m_handling = true;
    // Clears the flag on every way out, exceptions included; left set, it would make Match() drop
    // all later frames.
    const auto handled = qScopeGuard([this] { m_handling = false; });

    // Corrected here on the worker thread: the window's gate forwards no frame while this one is
    // handled, so a pool task awaited in a local event loop would only add two thread hand-offs.
    const cv::Mat frame = correctFrame(search);

    if (m_resetGeneration.load() != generation) {
        qDebug() << "[MatchThread] 校准期间发生了停止/重新开始，丢弃旧帧结果";
        return;
    }
    const bool present = CheckForAbsence(frame);
    if (!present) {
        // A reset during the match must not start the motor, so the status change and the signal
        // are skipped when the generation has moved on.
        if (m_resetGeneration.load() == generation) {
            qDebug() << "没有识别到有样品，发送启动电机的信号";
            UpdatePipelineStatus(MotorPaused);
            emit sendStartUpPipeline();
        }
        return;
    }
    DetectOneMat(frame);
    if (m_resetGeneration.load() != generation) {
        qDebug() << "[MatchThread] 识别完成后发现已重置，丢弃结果";
        return;
    }
    Hits all;
    {
        QMutexLocker lock(&m_lock);
        // Copied before DuplicateRemove shrinks m_results: the picture shows duplicates too, and
        // their indexes count positions in this full list.
        all = m_results;
    }
    DuplicateRemove();
    if (m_resetGeneration.load() != generation) {
        qDebug() << "[MatchThread] 去重完成后发现已重置，丢弃结果";
        return;
    }
    // Paused before the hits leave: the window may answer them with the next stop's MotorIdle
    // before this thread gets further, and that status must not be overwritten.
    UpdatePipelineStatus(MotorPaused);
    // The hits go before the picture: the application places and marks while the picture is
    // drawn, and the window does not convert the drawn picture before it sees them.
    emit sendResult(results());
    drawAndEmitResult(frame, all);
}

// Runs the matcher chosen by matchMethod, 0 for the pattern matcher and 1 for the edge matcher.
// *ran tells a match that found nothing (true, empty list) from one that could not take place
// (false), which callers need in order to know whether the empty list counts.
Hits MatchThread::findHits(const cv::Mat &frame, const Settings &s, bool *ran)
{
    *ran = false;
    Hits hits;
    if (s.matchMethod == 0) {
        // Loaded once, so that a SetMatcher call in between cannot change the pointer between the
        // null test and the match.
        auto *matcher = m_patternMatcher.load();
        if (!matcher)
            return hits;
        // The plane and its binary picture live with the thread and are rewritten frame after
        // frame; neither outlives the match.
        thread_local cv::Mat planeBuffer, binaryBuffer;
        cv::Mat &plane = planeBuffer;
        channelPlane(frame, settings(), plane);
        const auto dropShared = qScopeGuard([&plane, &frame] {
            if (plane.data == frame.data)
                plane.release(); // the frame itself: not pinned until the next one
        });
        cv::Mat picture = plane;
        if (!s.graySymbol) {
            // If something still holds the last binary picture, it keeps that buffer and a new one
            // is made, so its pixels do not change underneath it.
            if (binaryBuffer.u && binaryBuffer.u->refcount > 1)
                binaryBuffer.release();
            // threshold throws on an empty input; the matcher is handed an empty picture instead.
            if (plane.empty())
                binaryBuffer.release();
            else
                cv::threshold(plane, binaryBuffer, s.grayValue, 255, cv::THRESH_BINARY);
            picture = binaryBuffer;
        }
        // A read lock lets several matches run side by side and keeps out whoever takes the lock
        // for writing.
        if (m_patternLock)
            m_patternLock->lockForRead();
        matcher->match(picture, hits);
        if (m_patternLock)
            m_patternLock->unlock();
        *ran = true;
    } else if (s.matchMethod == 1) {
        if (!s.edgeMatcher)
            return hits;
        const QImage image = MatToQImageCopy(frame);
        if (image.isNull())
            return hits;
        QList<eMatchResult> edgeHits;
        {
            if (m_edgeLock)
                m_edgeLock->lock();
            edgeHits = s.edgeMatcher->match(image, float(s.minScore), s.maxCount, float(s.iouThreshold),
                                            float(s.maxDefectRatio));
            if (m_edgeLock)
                m_edgeLock->unlock();
        }
        // Edge hits carry only a centre and an angle, so the corners are rebuilt from the template
        // size in the settings.
        hits = ConvertEdgeToStandard(edgeHits, s.edgeTemplateSize.width(), s.edgeTemplateSize.height());
        *ran = true;
    }
    // Hits with a NaN or infinite position or angle are dropped here: a NaN distance would never
    // pass the duplicate test, and rounding such values to pixels has no useful result.
    hits.erase(std::remove_if(hits.begin(), hits.end(),
                              [](const Hit &h) {
                                  return !std::isfinite(h.center.x) || !std::isfinite(h.center.y)
                                         || !std::isfinite(h.angle);
                              }),
               hits.end());
    return hits;
}

// Returns true when a part is present, despite the name. An untrained model or an unknown method
// counts as nothing present.
bool MatchThread::CheckForAbsence(cv::Mat frame)
{
    // Dropped first, so that an early return cannot leave the previous frame's hits marked as
    // usable.
    m_presenceValid = false;
    if (!m_modelLearned.load()) {
        qDebug() << "还未训练模板，自动判定为无有效样品";
        return false;
    }
    const Settings s = settings();
    if (s.matchMethod != 0 && s.matchMethod != 1)
        return false;
    bool ran = false;
    Hits hits = findHits(frame, s, &ran);
    // DetectOneMat on the same frame takes these hits instead of matching a second time.
    m_presenceHits = hits;
    // False when no match took place; DetectOneMat then tries for itself rather than trusting an
    // empty list.
    m_presenceValid = ran;
    return !hits.empty();
}

// Puts the frame's hits in m_results. It must be given the frame last passed to CheckForAbsence,
// because the stored hits are taken without comparing pictures.
void MatchThread::DetectOneMat(cv::Mat frame)
{
    if (!m_patternMatcher.load()) {
        m_presenceValid = false;
        return;
    }
    QElapsedTimer clock;
    clock.start();
    if (m_modelLearned.load()) {
        const Settings s = settings();
        bool ran = m_presenceValid;
        Hits hits = m_presenceValid ? m_presenceHits : findHits(frame, s, &ran);
        // m_results is replaced only after a real match, so a true "nothing found" empties it
        // while a match that did not run leaves it alone.
        if (ran && (s.matchMethod == 0 || s.matchMethod == 1)) {
            QMutexLocker lock(&m_lock);
            m_results = std::move(hits);
        }
    }
    // The stored hits serve one call; another call without a new CheckForAbsence matches afresh.
    m_presenceValid = false;
    m_presenceHits.clear();
    qDebug().noquote() << QStringLiteral("MatchTime:%1ms").arg(clock.elapsed());
}

// Sorts out hits that are last frame's parts moved on by one belt step. Takes m_results and
// m_lastResults as input, and leaves the new hits in the first, the whole frame in the second and
// the positions of the duplicates in m_duplicateIndexes.
void MatchThread::DuplicateRemove()
{
    const Settings s = settings();
    QMutexLocker lock(&m_lock);
    m_duplicateIndexes.clear();
    // Step and margin are turned into pixels, the unit of the hit centres.
    const double d = s.distanceStep * RedMesure_Scale;
    const double m = POSITION_ERROR_MARGIN * RedMesure_Scale;
    qDebug() << "===== 开始去重 =====";
    qDebug() << "步进距离 (distance):" << d;
    qDebug() << "误差范围 (POSITION_ERROR_MARGIN * RedMesure_Scale):" << m;
    qDebug() << (s.direction ? "当前电机移动方向：向左走" : "当前电机移动方向：向右走");
    // Image x falls when the belt direction flag is true and rises otherwise.
    const double shift = s.direction ? -d : d;

    Hits kept;
    for (size_t k = 0; k < m_results.size(); ++k) {
        const Hit &hit = m_results[k];
        bool duplicate = false;
        for (const Hit &previous : m_lastResults) {
            // Distance from where the earlier part should be now. With a step of 50, a scale of 2
            // and direction true, a part at x = 300 is expected at 200; a hit at 205 and 3 pixels
            // off in y is about 5.8 away, within the margin of 7 * 2 = 14, so it is a duplicate.
            const double dx = hit.center.x - previous.center.x - shift;
            const double dy = hit.center.y - previous.center.y;
            const double distance = std::sqrt(dx * dx + dy * dy);
            if (distance <= m) {
                qDebug() << "判定为重复点！第" << int(k + 1) << "个结果被去重";
                qDebug() << "当前点: (" << hit.center.x << "," << hit.center.y << ")";
                qDebug() << "匹配的上一次点: (" << previous.center.x << "," << previous.center.y << ")";
                qDebug() << "理论位置: (" << previous.center.x + shift << "," << previous.center.y << ")";
                qDebug() << "实际距离差:" << distance;
                qDebug() << "允许的最大误差:" << m;
                qDebug() << "";
                duplicate = true;
                break;
            }
        }
        if (duplicate)
            m_duplicateIndexes.push_back(int(k));
        else
            kept.push_back(hit);
    }
    // Every hit of the frame is remembered, duplicates included: a part seen on three steps must
    // still be recognised on the third.
    m_lastResults = m_results;
    m_results = std::move(kept);
}

// Builds the plane in a new cv::Mat instead of the worker's buffer. If the channel setting does
// not fit the frame, the result shares the frame's pixels.
cv::Mat MatchThread::GetCorresChannelMat(cv::Mat frame)
{
    cv::Mat plane;
    channelPlane(frame, settings(), plane);
    return plane;
}

// Chooses what the pattern matcher sees: a grey picture when graySymbol is set, otherwise one
// colour channel. Reuses the memory of plane where it can.
void MatchThread::channelPlane(const cv::Mat &frame, const Settings &s, cv::Mat &plane)
{
    // A plane still shared with someone (the frame itself, given back last time) is never
    // written into: it is let go of and made anew.
    if (plane.u && plane.u->refcount > 1)
        plane.release();
    if (s.graySymbol) {
        if (frame.channels() == 4) {
            qDebug() << "当前是四通道，转换为灰度图";
            cv::cvtColor(frame, plane, cv::COLOR_BGRA2GRAY);
        } else if (frame.channels() == 3) {
            qDebug() << "当前是三通道，转换为灰度图";
            cv::cvtColor(frame, plane, cv::COLOR_BGR2GRAY);
        } else {
            qDebug() << "当前已经是单通道，直接返回";
            // Copied rather than assigned, so the plane owns its pixels and its buffer can be used
            // again for the next frame.
            frame.copyTo(plane);
        }
        return;
    }
    if (s.channel < 0 || s.channel > 5) {
        qWarning() << "无效的通道索引：" << s.channel;
        // Shares the frame's pixels, a case the caller has to detect by comparing data pointers.
        plane = frame;
        return;
    }
    if (frame.channels() != 3 || frame.depth() != CV_8U) {
        // Only a B, G, R picture has these channels; anything else is matched as it is.
        qWarning() << "无效的通道索引：" << s.channel;
        plane = frame;
        return;
    }
    if (s.channel < 3) {
        // Frames are stored B, G, R, so the index is mirrored: channel 0 (red) reads plane 2 and
        // channel 2 (blue) reads plane 0.
        cv::extractChannel(frame, plane, 2 - s.channel); // red, green, blue
        return;
    }
    // Kept per thread to spare an allocation for each frame; the plane is extracted from it as a
    // copy.
    thread_local cv::Mat hsvBuffer;
    cv::cvtColor(frame, hsvBuffer, cv::COLOR_BGR2HSV);
    // Channels 3, 4 and 5 are hue, saturation and value, planes 0, 1 and 2 of the HSV picture.
    cv::extractChannel(hsvBuffer, plane, s.channel - 3);
}

// Scales strokes and text with the shorter side, taking 720 as factor 1 and holding the factor
// within 0.4 to 2. A 1920 x 1080 frame has factor 1.5: line and text width 3, dot radius 5, point
// radius 2, text scales 1.2 and 0.6.
MatchThread::DrawSizes MatchThread::drawSizes(int rows, int cols)
{
    const double f = std::clamp(std::min(rows, cols) / 720.0, 0.4, 2.0);
    DrawSizes sizes{};
    int t = roundAway(2 * f);
    if (t < 2)
        t = 1;
    // Setting the lowest bit makes the outline width odd, so 2 becomes 3 and 4 becomes 5; the text
    // keeps the even value.
    sizes.polygonWidth = t | 1;
    sizes.textWidth = t;
    sizes.dotRadius = roundAway(3 * f);
    if (sizes.dotRadius < 3)
        sizes.dotRadius = 2;
    sizes.pointRadius = roundAway(1.5 * f);
    if (sizes.pointRadius < 2)
        sizes.pointRadius = 1;
    sizes.indexScale = std::max(0.8 * f, 0.4);
    sizes.scoreScale = std::max(0.4 * f, 0.3);
    return sizes;
}

// Draws the hits on a copy and emits it. hits must be the full list from before DuplicateRemove,
// since the duplicate indexes count positions in it.
void MatchThread::drawAndEmitResult(const cv::Mat &frame, const Hits &hits)
{
    // The frame may share pixels with the camera picture, so it is cloned before drawing.
    cv::Mat canvas = frame.clone();
    // A grey canvas would show only the first component of each colour.
    if (canvas.channels() == 1)
        cv::cvtColor(canvas, canvas, cv::COLOR_GRAY2BGR);
    const DrawSizes z = drawSizes(canvas.rows, canvas.cols);
    const Settings s = settings();
    const std::vector<int> duplicates = duplicateIndexes();
    std::vector<cv::Point2f> points;
    if (s.matchMethod == 1 && s.edgeMatcher) {
        // Held only while the points are fetched, so drawing does not hold up other users of the
        // edge matcher.
        if (m_edgeLock)
            m_edgeLock->lock();
        points = s.edgeMatcher->getTemplatePoints();
        if (m_edgeLock)
            m_edgeLock->unlock();
    }
    for (size_t i = 0; i < hits.size(); ++i) {
        const Hit &h = hits[i];
        if (!std::isfinite(h.center.x) || !std::isfinite(h.center.y))
            continue;
        const bool duplicate = std::find(duplicates.begin(), duplicates.end(), int(i)) != duplicates.end();
        // Colours are in B, G, R order: blue for a duplicate, green for a new hit.
        const cv::Scalar colour = duplicate ? cv::Scalar(255, 0, 0) : cv::Scalar(0, 255, 0);
        std::vector<cv::Point> polygon{
            cv::Point(cvRound(h.topLeft.x), cvRound(h.topLeft.y)),
            cv::Point(cvRound(h.topRight.x), cvRound(h.topRight.y)),
            cv::Point(cvRound(h.bottomRight.x), cvRound(h.bottomRight.y)),
            cv::Point(cvRound(h.bottomLeft.x), cvRound(h.bottomLeft.y))};
        cv::polylines(canvas, polygon, true, colour, z.polygonWidth, cv::LINE_AA);
        cv::putText(canvas, std::to_string(i + 1), cv::Point(int(h.center.x), int(h.center.y)),
                    cv::FONT_HERSHEY_SIMPLEX, z.indexScale, cv::Scalar(255, 255, 0), z.textWidth, cv::LINE_AA);
        // to_string writes six decimals; the first four characters leave two, cut and not rounded:
        // 0.879 shows as 0.87.
        const std::string score = "Score: " + std::to_string(h.score).substr(0, 4);
        cv::putText(canvas, score, cv::Point(int(h.topLeft.x), int(h.topLeft.y)), cv::FONT_HERSHEY_SIMPLEX,
                    z.scoreScale, colour, z.textWidth, cv::LINE_AA);
        cv::circle(canvas, cv::Point(cvRound(h.center.x), cvRound(h.center.y)), z.dotRadius,
                   cv::Scalar(0, 0, 255), cv::FILLED, cv::LINE_AA);
        if (!points.empty()) {
            // The minus sign turns the record's angle back into the clockwise one of the edge
            // matcher, matching the corners from ConvertEdgeToStandard.
            const float phi = float(float(h.angle) * M_PI / -180.0);
            const float cx = float(h.center.x), cy = float(h.center.y);
            for (const cv::Point2f &p : points) {
                // Template points are offsets from the centre. At a record angle of -90, phi is a
                // quarter turn, so the point (10, 0) is drawn 10 pixels below the centre.
                const float x = p.x * std::cos(phi) - p.y * std::sin(phi) + cx;
                const float y = p.x * std::sin(phi) + p.y * std::cos(phi) + cy;
                cv::circle(canvas, cv::Point(int(std::nearbyint(x)), int(std::nearbyint(y))), z.pointRadius,
                           cv::Scalar(255, 0, 255), cv::FILLED, cv::LINE_8);
            }
        }
    }
    emit showMatchMat(canvas);
}

#include "moc_MatchThread.cpp"
