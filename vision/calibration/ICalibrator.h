/*
 * Declares the operations for obtaining a lens model, keeping it and undistorting frames with it.
 * A model comes from whole images, from ChArUco corners or ArUco markers collected beforehand, or
 * from parameters in a file or byte array. The undistort calls then apply it, writing to a cv::Mat
 * or a cv::UMat. In the corner and marker lists, the outer index is the board view.
 */
#pragma once

#include <QByteArray>

#include <string>
#include <vector>

#include <opencv2/core.hpp>

// Camera intrinsics and lens undistortion, held by its owners as a shared pointer.
class ICalibrator
{
public:
    virtual ~ICalibrator() = default;

    virtual std::vector<cv::Mat> loadNumberedImages(const std::string &folder, int first, int last) = 0;
    virtual bool calibrate(const std::vector<cv::Mat> &images) = 0;
    virtual bool undistort(const cv::Mat &src, cv::Mat &dst) = 0;
    virtual bool calibrateByCorners(std::vector<std::vector<cv::Point2f>> charucoCorners,
                                    std::vector<std::vector<int>> charucoIds, const std::vector<cv::Mat> &images) = 0;
    virtual bool calibrateByAruco(std::vector<std::vector<std::vector<cv::Point2f>>> markerCorners,
                                  std::vector<std::vector<int>> markerIds, const std::vector<cv::Mat> &images) = 0;
    virtual bool undistortUMat(const cv::Mat &src, cv::UMat &dst) = 0;
    virtual void saveParameters(const std::string &path) const = 0;
    virtual void loadParameters(const std::string &path) = 0;
    virtual void serializeParameters(QByteArray &out) = 0;
    virtual bool deserializeParameters(QByteArray &in) = 0;
    virtual void InitParameters() = 0;
};
