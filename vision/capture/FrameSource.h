#pragma once

#include <QString>

#include <chrono>
#include <memory>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include "CameraDevices.h"

// What the capture loop reads frames from: a real camera through V4L2, or a synthetic camera.
class FrameSource
{
public:
    virtual ~FrameSource() = default;
    virtual bool isOpened() const = 0;
    // False with an empty frame when nothing could be read.
    virtual bool read(cv::Mat &frame) = 0;
    virtual bool set(int property, double value) = 0;
    virtual double get(int property) const = 0;
    virtual void release() = 0;

    // Opens the camera at this capture index: the position in the camera list sorted by unique ID.
    static std::unique_ptr<FrameSource> open(int index);
};

// Plays a picture, a folder of pictures (name order) or a video file at a fixed rate. Pictures that
// are not 8-bit are converted to 8-bit B, G, R; undecodable files in a folder are skipped. Frames
// are scaled to a size set through the width and height properties when the camera declares it.
class SyntheticFrameSource : public FrameSource
{
public:
    explicit SyntheticFrameSource(const SyntheticCameraInfo &info);

    bool isOpened() const override { return m_opened; }
    bool read(cv::Mat &frame) override;
    bool set(int property, double value) override;
    double get(int property) const override;
    void release() override;

    static cv::Mat toBgr8(const cv::Mat &image);

private:
    bool nextFrame(cv::Mat &frame);

    SyntheticCameraInfo m_info;
    bool m_opened = false;
    bool m_isVideo = false;
    std::vector<cv::Mat> m_pictures;
    size_t m_next = 0;
    cv::VideoCapture m_video;
    cv::Size m_nativeSize;
    cv::Size m_wanted;
    cv::Size m_size; // set through the properties; empty = native
    std::chrono::steady_clock::time_point m_due;
    bool m_started = false;
};
