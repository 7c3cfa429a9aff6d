#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>

#include <vector>

#include <opencv2/core.hpp>

#include "Circle.h"
#include "Widget.h"
#include "calibration/CalibrationGlobals.h"

class ConfigSettings;

// Camera correction from laser-marked circle grids: finds the marks, orders them row-major, and turns
// them into the homography, region of interest and millimetre scales kept in group "VisionCorrection"
// of "VisionSeting.ini". One engine per process; it assumes no particular thread except that the
// prompts and debug pictures it raises are shown on the GUI thread. One caller at a time.
class NinePointsCorrection : public QObject
{
    Q_OBJECT
public:
    NinePointsCorrection();

    void SetSearchMat(cv::Mat image);
    void SetFieldMirrorSize(double size);
    void SetPhysicalLength(double length);

    bool ReadCorrectResult();
    // True when the result reached the file.
    bool saveCorrectResult();
    cv::Mat getRotatedMat();
    cv::Rect2d getRect();
    void applyOffset(double offsetX, double offsetY, double pixelsPerMm);
    void RestartCorrection();

    static QString matToQString(const cv::Mat &matrix);
    static cv::Mat qStringToMat(const QString &text);
    static QString rectToQString(const cv::Rect2d &rect);
    static cv::Rect2d qStringToRect(const QString &text);
    cv::Mat cropToROI(const cv::Mat &image);
    static cv::Mat resizeForDisplay(const cv::Mat &image, int maxWidth, int maxHeight);
    // Always owns its pixels.
    static QImage cvMatToQImage(const cv::Mat &image);

    // Grid ordering: row-major from the top-left.
    void sort3x3GridCircles(std::vector<Circle> &circles);
    QList<QPointF> sort3x3GridCircles(const QList<QPointF> &points);
    void sortNxNGridCircles(std::vector<Circle> &circles, int n);
    void sortNxNGrid(QList<QPointF> &points, int n);
    std::vector<Circle> convertPointsToCircles(const QList<QPointF> &points, float radius);
    QList<QPointF> convertCirclesToQVector(const std::vector<Circle> &circles);
    static bool compareGridCircles(const Circle &a, const Circle &b);

    // Nine-point calibrations; light selector non-zero = red.
    bool calibration(cv::Mat image, int light, QList<QPointF> points);
    bool autoCalibration(cv::Mat image, int light);
    QList<QPointF> autoCalibrationCircles(cv::Mat image, int n);
    void PerspectiveCorrection();
    bool refineHomographyWithPoints(QList<QPointF> points);
    void normalizePoints(const std::vector<cv::Point2f> &points, std::vector<cv::Point2f> &normalized, cv::Mat &T);
    cv::Point2f applyHomography(const cv::Point2f &point, const cv::Mat &H);

    // Plate (5×5) and n×n calibrations; the plate's light selector 1 = red.
    bool plateCalibration(cv::Mat image, int light, QList<QPointF> points);
    bool PrespectiveMoreCorrection(QList<QPointF> points, double n);
    double estimateGridSpacing(const std::vector<cv::Point2f> &points, int n);
    cv::Point2f computePointsCenter(const std::vector<cv::Point2f> &points);
    std::vector<cv::Point2f> generateIdealGrid(int n, double spacing, cv::Point2f center);

    // Quality reports (log only).
    void generateErrorReport(const QList<QPointF> &raw, const QList<QPointF> &corrected, int n);
    void analyzeGridUniformity(const QList<QPointF> &points, int n);
    double calculateLinearityError(const QList<QPointF> &points, bool measureY);

    // Circle searches of the working images.
    bool FastFindCircle();
    bool FastFind81Circle();
    bool FastFindMoreCircles(int n);
    bool MeasureCalibrateScale(cv::Mat image, double unused);
    void RestartFindCircle();
    void measureCenterDistance();
    void drawMinAreaRect();
    void RectifyingImages();

    cv::Mat m_searchMat;
    cv::RotatedRect m_minAreaRect {cv::Point2f(0, 0), cv::Size2f(0, 0), 0};
    cv::Mat m_correctedMat;
    cv::Mat rotationMatrix;
    cv::Mat m_lastHomography;
    cv::Rect2d m_roiRect {0, 0, 0, 0};
    std::vector<cv::Point2f> m_roiCorners;
    std::vector<Circle> m_circles;
    std::vector<Circle> m_rotatedCircles;
    double MirrorSize = 110;
    double PhysicalLength = 55;
    double PixelLength = -1;
    double scale = 0;
    ConfigSettings *m_settings = nullptr;
    Widget m_detector;
    std::vector<cv::Point2f> objPoints;

private:
    // Warps m_searchMat and maps `source` through rotationMatrix; false (logged) on any failure.
    bool warpAndCheck(const std::vector<cv::Point2f> &source, std::vector<cv::Point2f> &corrected);
    QString settingsName() const;
};
