#pragma once

#include "ICalibrator.h"

// The camera calibrator: ChArUco (6 × 9, AprilTag 36h11), ArUco grid and symmetric circle-grid
// calibrations, "camera_params.yml" and its in-memory byte form, and undistortion through remap
// maps cached per frame size. No lock: each owner uses its instance from one context at a time.
class SymmetricCircleCalibrator : public ICalibrator
{
public:
    // Throws std::invalid_argument for a board side below 2 or a spacing not above 1e-6.
    SymmetricCircleCalibrator(cv::Size boardSize, float physicalSize);

    std::vector<cv::Mat> loadNumberedImages(const std::string &folder, int first, int last) override;
    bool calibrate(const std::vector<cv::Mat> &images) override;
    bool undistort(const cv::Mat &src, cv::Mat &dst) override;
    bool calibrateByCorners(std::vector<std::vector<cv::Point2f>> charucoCorners,
                            std::vector<std::vector<int>> charucoIds, const std::vector<cv::Mat> &images) override;
    bool calibrateByAruco(std::vector<std::vector<std::vector<cv::Point2f>>> markerCorners,
                          std::vector<std::vector<int>> markerIds, const std::vector<cv::Mat> &images) override;
    bool undistortUMat(const cv::Mat &src, cv::UMat &dst) override;
    void saveParameters(const std::string &path) const override;
    void loadParameters(const std::string &path) override;
    void serializeParameters(QByteArray &out) override;
    bool deserializeParameters(QByteArray &in) override;
    void InitParameters() override;

    void validateParameters() const;
    void computeOptimalNewCameraMatrix(cv::Size imageSize, double alpha);
    void refreshUndistortMaps(cv::Size imageSize);
    std::vector<cv::Mat> loadImages(std::vector<cv::Mat> images);
    cv::Mat getHu() const;
    std::vector<cv::Point3f> generateObjectPoints() const;
    bool performCalibration(const std::vector<std::vector<cv::Point2f>> &imagePoints, cv::Size imageSize);

    bool isCalibrated() const { return m_calibrated; }
    cv::Mat cameraMatrix() const { return m_cameraMatrix; }
    cv::Mat distCoeffs() const { return m_distCoeffs; }
    double reprojectionError() const { return m_reprojectionError; }
    cv::Size mapSize() const { return m_mapSize; }

private:
    bool prepareMaps(const cv::Mat &src);
    bool acceptCalibration(const cv::Mat &cameraMatrix, const cv::Mat &distCoeffs, double error);

    cv::Size m_boardSize;
    float m_physicalSize;
    bool m_calibrated = false;
    cv::Mat m_cameraMatrix;
    cv::Mat m_distCoeffs;
    double m_reprojectionError = 0.0;
    cv::Mat m_newCameraMatrix;
    cv::Rect m_validRoi;
    cv::Mat m_inversePerspective;
    cv::Mat m_map1, m_map2;
    cv::Size m_mapSize;
};
