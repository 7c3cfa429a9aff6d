#pragma once

#include <QImage>
#include <QString>

#include <opencv2/core.hpp>

#include <vector>

class VisualAutoFocus;

// Finds a red and a blue laser dot in a camera frame and tells how they lie to each other.
class RedDotDetector
{
public:
    RedDotDetector();
    ~RedDotDetector();
    RedDotDetector(const RedDotDetector &) = delete;
    RedDotDetector &operator=(const RedDotDetector &) = delete;

    // True when both dots were found: distance is then theirs in pixels and result shows them.
    // Otherwise distance stays as the caller set it (-1) when no dot was found, and is -2 when
    // only one was.
    bool detectRedBlueLaserDots(const QImage &image, QImage &result, double &distance);
    bool detectRedDots(const QImage &image, QImage &result, double &distance);

    cv::Mat detectRedColor(const cv::Mat &hsv);
    cv::Mat detectBlueColor(const cv::Mat &hsv);
    // True when the mask holds any contour; centre and radius are written only when one of them is
    // round enough and of a dot's size, so callers preset them.
    bool findStrongestDot(const cv::Mat &mask, const cv::Mat &image, cv::Point2f &centre, double &radius);
    bool findEnhancedDot(const cv::Mat &mask, const cv::Mat &image, cv::Point2f &centre, double &radius, bool red);

    QString getRedBlueRelativePosition() const;
    void getRedBlueDetailedPosition(double &angle, double &distance, QString &text) const;
    double calculateAngle(const cv::Point2f &a, const cv::Point2f &b) const;

    static QImage matToQImage(const cv::Mat &mat);
    // The frame as 8-bit BGR (copied when it is not already three-channel).
    static cv::Mat qImageToMat(const QImage &image);
    void detectRedCircles(cv::Mat &image, std::vector<cv::Mat> &debugImages);
    void createDebugImages(const cv::Mat &a, const cv::Mat &b, const cv::Mat &c, const cv::Mat &d,
                           const std::vector<cv::Vec3f> &circles, std::vector<cv::Mat> &out);
    void showDebugImages(const QImage &image);

    cv::Point2f m_redCenter{0, 0};
    cv::Point2f m_blueCenter{0, 0};
    bool m_debug = false;

private:
    VisualAutoFocus *debugWindow();
    // The frame as R, G, B pixels in m_shown, viewed by m_rgb; false when it cannot be read.
    bool toShownRgb(const QImage &image);
    void redMask(const cv::Mat &hsv, cv::Mat &mask);
    void blueMask(const cv::Mat &hsv, cv::Mat &mask);

    // Working buffers kept across frames.
    cv::Mat m_rgb, m_hsv, m_low, m_high, m_red, m_blue;
    cv::Mat m_kernel3, m_kernel5, m_kernel7;
    std::vector<std::vector<cv::Point>> m_contours;
    std::vector<std::pair<double, size_t>> m_byArea;
    QImage m_shown;

    VisualAutoFocus *m_debugWindow = nullptr;
};
