#pragma once

// Camera views of the calibrator's ChArUco board (6 × 9 squares, side 0.025, markers 0.02, AprilTag
// 36h11) through a known camera matrix and lens distortion: every view pixel is undistorted with
// OpenCV, carried back onto the board plane through the view's pose and sampled from the drawn
// board. Header-only so that only the tests that use it link OpenCV's aruco module.

#include <cmath>
#include <mutex>
#include <vector>

#include <opencv2/aruco/charuco.hpp>
#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

namespace charucoview {

struct Camera
{
    cv::Size size{1280, 960};
    cv::Matx33d K{1100, 0, 640, 0, 1100, 480, 0, 0, 1};
    cv::Vec<double, 5> dist{-0.18, 0.06, 0, 0, 0};
};

inline cv::Ptr<cv::aruco::CharucoBoard> board()
{
    return cv::aruco::CharucoBoard::create(6, 9, 0.025f, 0.02f,
                                           cv::aruco::getPredefinedDictionary(cv::aruco::DICT_APRILTAG_36h11));
}

// Every pixel of the camera undistorted to normalised coordinates. The same for all views of a
// camera and most of a view's cost, so kept for the last camera asked for.
inline const std::vector<cv::Point2f> &undistortedPixels(const Camera &camera)
{
    static std::mutex mutex;
    static Camera last;
    static std::vector<cv::Point2f> normalised;
    const std::lock_guard<std::mutex> lock(mutex);
    if (!normalised.empty() && last.size == camera.size && last.K == camera.K && last.dist == camera.dist)
        return normalised;
    std::vector<cv::Point2f> pixels;
    pixels.reserve(size_t(camera.size.area()));
    for (int y = 0; y < camera.size.height; ++y)
        for (int x = 0; x < camera.size.width; ++x)
            pixels.emplace_back(float(x), float(y));
    normalised.clear();
    cv::undistortPoints(pixels, normalised, camera.K, camera.dist, cv::noArray(), cv::noArray(),
                        cv::TermCriteria(cv::TermCriteria::COUNT, 20, 0));
    last = camera;
    return normalised;
}

// One B, G, R view of the board turned by rx, ry, rz (radians) about its centre at distance z.
inline cv::Mat render(const Camera &camera, double rx, double ry, double rz, double z, double shiftX = 0,
                      double shiftY = 0)
{
    const double pixelsPerUnit = 8000; // 0.15 × 0.225 board drawn at 1200 × 1800
    cv::Mat drawn;
    board()->draw(cv::Size(1200, 1800), drawn, 0, 1);

    cv::Mat R;
    cv::Rodrigues(cv::Vec3d(rx, ry, rz), R);
    const cv::Vec3d centre(0.075, 0.1125, 0);
    const cv::Mat Rc = R * cv::Mat(centre);
    const cv::Vec3d t(shiftX - Rc.at<double>(0), shiftY - Rc.at<double>(1), z - Rc.at<double>(2));
    // Board plane (u, v, 1) → normalised image coordinates: [r1 r2 t].
    cv::Matx33d H(R.at<double>(0, 0), R.at<double>(0, 1), t[0], R.at<double>(1, 0), R.at<double>(1, 1), t[1],
                  R.at<double>(2, 0), R.at<double>(2, 1), t[2]);
    const cv::Matx33d Hinv = H.inv();

    const std::vector<cv::Point2f> &normalised = undistortedPixels(camera);
    cv::Mat mapX(camera.size, CV_32F), mapY(camera.size, CV_32F);
    for (int i = 0; i < int(normalised.size()); ++i) {
        const cv::Vec3d p = Hinv * cv::Vec3d(normalised[size_t(i)].x, normalised[size_t(i)].y, 1.0);
        mapX.at<float>(i) = float(p[0] / p[2] * pixelsPerUnit);
        mapY.at<float>(i) = float(p[1] / p[2] * pixelsPerUnit);
    }
    cv::Mat grey;
    cv::remap(drawn, grey, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(255));
    cv::Mat view;
    cv::cvtColor(grey, view, cv::COLOR_GRAY2BGR);
    return view;
}

// Twelve varied views.
inline std::vector<cv::Mat> views(const Camera &camera)
{
    std::vector<cv::Mat> out;
    const double d = M_PI / 180.0;
    const double poses[][6] = {{0, 0, 0, 0.36, 0, 0},          {20 * d, 0, 0, 0.38, 0, 0},
                               {-20 * d, 0, 0, 0.38, 0, 0},   {0, 22 * d, 0, 0.38, 0, 0},
                               {0, -22 * d, 0, 0.38, 0, 0},   {15 * d, 15 * d, 10 * d, 0.39, 0.01, 0},
                               {-15 * d, 15 * d, -10 * d, 0.39, -0.01, 0}, {15 * d, -15 * d, 5 * d, 0.39, 0, 0.01},
                               {-15 * d, -15 * d, -5 * d, 0.39, 0, -0.01}, {10 * d, 0, 25 * d, 0.42, 0.02, 0},
                               {0, 10 * d, -25 * d, 0.42, -0.02, 0},        {25 * d, 10 * d, 0, 0.4, 0, 0}};
    for (const auto &p : poses)
        out.push_back(render(camera, p[0], p[1], p[2], p[3], p[4], p[5]));
    return out;
}

// The ChArUco corners and ids found in a view, as the correction wizard finds them.
inline bool detect(const cv::Mat &view, std::vector<cv::Point2f> &corners, std::vector<int> &ids)
{
    const cv::Ptr<cv::aruco::CharucoBoard> b = board();
    cv::Mat grey;
    cv::cvtColor(view, grey, cv::COLOR_BGR2GRAY);
    std::vector<std::vector<cv::Point2f>> markerCorners;
    std::vector<int> markerIds;
    const cv::Ptr<cv::aruco::DetectorParameters> params = cv::aruco::DetectorParameters::create();
    params->minMarkerDistanceRate = 0.03; // OpenCV 4.6's default drops every other marker of the board
    cv::aruco::detectMarkers(grey, b->dictionary, markerCorners, markerIds, params);
    if (markerIds.empty())
        return false;
    cv::aruco::interpolateCornersCharuco(markerCorners, markerIds, grey, b, corners, ids);
    return !ids.empty();
}

} // namespace charucoview
