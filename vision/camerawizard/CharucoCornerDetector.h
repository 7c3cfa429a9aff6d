#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <utility>
#include <vector>

#include <opencv2/core.hpp>

class NinePointsCorrection;

// One ChArUco detection: the markers found and the board corners interpolated from them.
struct CharucoDetection
{
    std::vector<std::vector<cv::Point2f>> markerCorners;
    std::vector<int> markerIds;
    std::vector<cv::Point2f> charucoCorners;
    std::vector<int> charucoIds;
};

// The board corners of the work-area step, numbered row-major, levelled and cut to a 5 × 5 block.
struct CharucoWorkAreaPoints
{
    bool ok = false;
    std::vector<cv::Point2f> corners; // row-major, as found (not levelled)
    std::vector<int> rowSizes;
    double theta = 0.0;               // top edge against the horizontal, degrees
    double angle = 0.0;               // rotation applied, degrees (0 when not levelled)
    cv::Mat rotation;                 // 2 × 3, identity when not levelled
    QList<QPointF> points;            // ids 0 … 24 after the rotation
    double worstFit = 0.0;            // largest distance from one board homography, pixels
};

// Detection and ordering of the calibration board (6 × 9 squares of 25 mm, 20 mm AprilTag 36h11
// markers, 5 × 8 inner corners). Stateless and safe to call from several threads at once.
class CharucoCornerDetector
{
public:
    static constexpr int kGridWidth = 5;
    static constexpr int kGridHeight = 8;
    static constexpr int kCornerCount = kGridWidth * kGridHeight;
    // A whole board must fit one homography this closely; interpolation errors on small squares
    // would otherwise go unnoticed into the plate scale.
    static constexpr double kMaxBoardFit = 3.0;

    using IdPoint = std::pair<int, cv::Point2f>;

    // Grey, contrast-equalised (CLAHE 2.0, 8 × 8 tiles) copy of a frame.
    static cv::Mat prepare(const cv::Mat &image);
    // True when the whole board (40 corners) was found. Throws cv::Exception on OpenCV errors.
    static bool detectCorners(const cv::Mat &image, CharucoDetection &out);

    // Rows by y gaps (band regrouping when the row count is off), each row by x; ids become
    // 0 … N−1. rowSizes, when given, receives the size of each row.
    static void reorderCharucoCorners(const std::vector<cv::Point2f> &corners, const std::vector<int> &ids,
                                      std::vector<cv::Point2f> &outCorners, std::vector<int> &outIds,
                                      int gridWidth, int gridHeight, std::vector<int> *rowSizes = nullptr);
    static std::vector<std::vector<IdPoint>> regroupRows(std::vector<IdPoint> pairs, int rowCount);

    // The levelling angle of a row-major corner list: θ from the top edge (ids 0 … 4) and the
    // signed rotation φ that levels it; false when the edge is unusable.
    static bool levellingAngle(const std::vector<cv::Point2f> &rowMajor, double &theta, double &angle);

    // Ordering, whole-board check, levelling and the 25 points of a complete detection.
    static CharucoWorkAreaPoints workAreaPoints(const CharucoDetection &detection);
};

// What one work-area correction came to.
struct CharucoWorkAreaOutcome
{
    enum Result { NoFrame, OpenCvError, NotDetected, NotWholeBoard, EngineFailed, Done };
    Result result = NoFrame;
    QString error;
    CharucoDetection detection;  // as detected; the ChArUco lists reordered once ordering ran
    CharucoWorkAreaPoints points;
};

// The work-area correction of one undistorted frame: detection, ordering, levelling and the
// engine's plate calibration (red light). The engine stores nothing unless the result is Done.
CharucoWorkAreaOutcome correctWorkArea(const cv::Mat &frame, NinePointsCorrection *engine);
