#pragma once

#include <QObject>

#include <string>
#include <vector>

#include <opencv2/core.hpp>


struct CircleInfo
{
    cv::Point2f center;
    float radius = 0.0f;
    float confidence = 0.0f; // fill ratio × circularity for contour circles, 1 for Hough circles
    cv::Rect boundingRect;
};

// Finds the marks of a marked test pattern; the correction window sets the limits before each run
// and the preprocessing sizes through onAdvancedParamReceived.
class CircleDetector : public QObject
{
    Q_OBJECT
public:
    explicit CircleDetector(QObject *parent = nullptr);

    // Best confidence first. gridSize is only logged.
    std::vector<CircleInfo> detectCircles(const cv::Mat &image, int gridSize);
    // Hough variant: `size` is the pattern's extent in pixels, gridSize 3, 5, 7 or 9.
    std::vector<CircleInfo> detectCirclesEnhanced(const cv::Mat &image, int size, int gridSize);
    std::vector<CircleInfo> filterByDistanceClustering(std::vector<CircleInfo> circles, float distance);

    cv::Mat preprocessImage(const cv::Mat &image);
    std::vector<std::vector<cv::Point>> findContours(const cv::Mat &mask);
    std::vector<CircleInfo> validateCircles(const std::vector<std::vector<cv::Point>> &contours);
    float calculateCircularity(const std::vector<cv::Point> &contour);
    void showResult(const std::string &windowName, cv::Mat image);

    int m_fieldSize = 110;
    int m_minRadius = 3;
    int m_maxRadius = 100;
    int m_minArea = 50;
    int m_maxArea = 10000;
    float m_minCircularity = 0.7f;
    int m_blockSize = 19;
    int m_blurSize = 11;
    int m_openSize = 21;
    int m_closeSize = 3;
    cv::Mat m_thresholdImage;
    cv::Mat m_resultImage;

public slots:
    void onAdvancedParamReceived(int blockSize, int blurSize, int openSize, int closeSize);

signals:
    void detectionCompleted(const std::vector<CircleInfo> &circles);

private:
    void annotate(cv::Mat &image, const std::vector<CircleInfo> &circles);
};
