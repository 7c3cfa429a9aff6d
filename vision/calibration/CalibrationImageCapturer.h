#pragma once

#include <vector>

#include <opencv2/core.hpp>

// Collects the frames of one camera calibration (12 of them, in 20 slots) with each board view's
// corners and ids. No lock: one caller at a time.
class CalibrationImageCapturer
{
public:
    // Both arguments are kept for callers' sake; the target is always 12.
    CalibrationImageCapturer(int camera, int count);

    bool runCapture(cv::Mat &frame);
    // Refuses a frame when every slot is taken.
    void saveImage(const cv::Mat &frame);
    void resetCapture();
    int getCurrentCapCount() const { return m_currentCapCount; }
    int getTargetCapCount() const { return m_targetCapCount; }
    std::vector<cv::Mat> getMatList() const { return m_frames; }
    // Also withdraws the corners and ids of the view given back.
    int decrementCapture();

    void addCharucoConnersIds(std::vector<cv::Point2f> corners, std::vector<int> ids);
    std::vector<std::vector<cv::Point2f>> getAllCharucoCorners() const { return m_allCharucoCorners; }
    std::vector<std::vector<int>> getAllCharucoIds() const { return m_allCharucoIds; }
    void addArucoConnersIds(std::vector<std::vector<cv::Point2f>> corners, std::vector<int> ids);
    std::vector<std::vector<std::vector<cv::Point2f>>> getAllArucoCorners() const { return m_allArucoCorners; }

private:
    static constexpr int kSlots = 20;
    int m_targetCapCount = 12;
    int m_currentCapCount = 0;
    std::vector<cv::Mat> m_frames;
    std::vector<std::vector<cv::Point2f>> m_allCharucoCorners;
    std::vector<std::vector<int>> m_allCharucoIds;
    std::vector<std::vector<std::vector<cv::Point2f>>> m_allArucoCorners;
};
