/*
 * Stores calibration frames in preallocated slots, with m_currentCapCount as the index of the next
 * one to fill. Capturing and saving advance that counter, withdrawing steps it back and resetting
 * zeroes it. The corner and id lists grow separately through push_back, so their lengths follow
 * the counter only if the caller adds one entry for each stored frame.
 */
#include "CalibrationImageCapturer.h"

#include <QDebug>

CalibrationImageCapturer::CalibrationImageCapturer(int /*camera*/, int /*count*/) : m_frames(kSlots) {}

bool CalibrationImageCapturer::runCapture(cv::Mat &frame)
{
    if (m_currentCapCount >= m_targetCapCount)
        return false;
    m_frames[size_t(m_currentCapCount)] = frame;
    ++m_currentCapCount;
    qDebug() << "成功采集 " << m_currentCapCount << " 张标定图像！";
    // The frame that reaches the target is stored although the result is false: with 11 held, the
    // call stores the 12th and 12 < 12 ends the capture.
    return m_currentCapCount < m_targetCapCount;
}

void CalibrationImageCapturer::saveImage(const cv::Mat &frame)
{
    if (m_currentCapCount >= kSlots) {
        qWarning() << "calibration/CalibrationImageCapturer.cpp saveImage: 标定图像已满" << kSlots;
        return;
    }
    m_frames[size_t(m_currentCapCount)] = frame;
    ++m_currentCapCount;
}

void CalibrationImageCapturer::resetCapture()
{
    // The slots keep their images; later frames overwrite them from index 0.
    m_currentCapCount = 0;
    m_allCharucoCorners.clear();
    m_allCharucoIds.clear();
    m_allArucoCorners.clear();
}

int CalibrationImageCapturer::decrementCapture()
{
    if (m_currentCapCount > 0) {
        --m_currentCapCount;
        // The withdrawn view's board points would otherwise still enter the calibration.
        if (m_allCharucoCorners.size() > size_t(m_currentCapCount))
            m_allCharucoCorners.resize(size_t(m_currentCapCount));
        if (m_allArucoCorners.size() > size_t(m_currentCapCount))
            m_allArucoCorners.resize(size_t(m_currentCapCount));
        if (m_allCharucoIds.size() > size_t(m_currentCapCount))
            m_allCharucoIds.resize(size_t(m_currentCapCount));
    }
    return m_currentCapCount;
}

void CalibrationImageCapturer::addCharucoConnersIds(std::vector<cv::Point2f> corners, std::vector<int> ids)
{
    m_allCharucoCorners.push_back(std::move(corners));
    m_allCharucoIds.push_back(std::move(ids));
}

void CalibrationImageCapturer::addArucoConnersIds(std::vector<std::vector<cv::Point2f>> corners, std::vector<int> ids)
{
    m_allArucoCorners.push_back(std::move(corners));
    m_allCharucoIds.push_back(std::move(ids));
}
