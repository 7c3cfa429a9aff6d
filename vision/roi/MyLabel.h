/*
 * Declares a picture label that takes mouse, wheel and resize events by overriding Qt's handlers
 * and holds one polymorphic outline object. Pictures come in and go out as cv::Mat, whose plain
 * copies share one pixel buffer, so assigning one does not isolate its holders from each other.
 * Three such pictures, the outline, a drawing flag and the display scale and rectangle make up the
 * state kept between events.
 */
#pragma once

#include <QImage>
#include <QLabel>
#include <QPointF>
#include <QRectF>

#include <memory>

#include <opencv2/core.hpp>

class ROIDrawer;

// A picture shown scaled in a label, with one region outline drawn on it by mouse; the region's
// pixels become the template, previewed in a second label and saved or read as a picture file.
class MyLabel : public QLabel
{
    Q_OBJECT
public:
    explicit MyLabel(QWidget *parent = nullptr);
    // Declared here and defined elsewhere because ROIDrawer is only forward declared, and
    // std::unique_ptr needs the complete type to delete it.
    ~MyLabel() override;

    void initLabel();
    void getPixelShowObj(QLabel *position, QLabel *grey);
    void getModelLabel(QLabel *model);
    void getSrcSizeLabel(QLabel *size);

    void loadImage(const QString &path);
    void setSourceImage(cv::Mat image);
    void updateImage(cv::Mat image, bool clearReset);
    static QImage convertCvMatToQImage(const cv::Mat &image);
    void calculateImageDisplayParams();
    bool isInsideImage(const QPoint &p) const;
    bool isMouseInImage(const QPoint &p) const { return isInsideImage(p); }
    QPointF mapToImageCoordinates(const QPoint &p) const;
    void setROIType(int kind);
    void startDraw();
    void clearROI();
    void initCurrentShape();
    void drawTempROI();
    void drawROI();
    void updateMouseInfo(const QPoint &p);
    void showRoi(cv::Mat templ);
    int grayValueAt(int x, int y) const;
    void showResult(cv::Mat image);
    void SetTemplate(cv::Mat templ);
    cv::Mat GetSourceMat() const;
    cv::Mat GetTemplateMat() const;
    // The centre is kept in int fields, so these doubles carry whole pixels.
    double GetRoiCenterX() const { return m_centerX; }
    double GetRoiCenterY() const { return m_centerY; }
    bool SaveTemplate(const QString &path);
    bool ReadTemplate(const QString &path);

    double scaleFactor() const { return m_scale; }
    QRectF displayRect() const { return m_displayRect; }
    bool isDrawing() const { return m_drawing; }

signals:
    void SendNewModelSignal();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyPoint(const QPoint &widgetPoint);

    cv::Mat m_source;
    cv::Mat m_working;
    cv::Mat m_template;
    int m_kind = 0;
    // Owns the outline, so assigning another one deletes the former; null until a shape is
    // assigned.
    std::unique_ptr<ROIDrawer> m_shape;
    cv::Point m_start;
    bool m_drawing = false;
    bool m_reset = true;
    int m_centerX = 0;
    int m_centerY = 0;
    double m_scale = 1.0;
    QRectF m_displayRect;
    // -1 cannot be a real width or height, so at the start it differs from the size of any
    // picture.
    int m_srcWidth = -1;
    int m_srcHeight = -1;
    QLabel *m_modelLabel = nullptr;
    QLabel *m_positionLabel = nullptr;
    QLabel *m_greyLabel = nullptr;
    QLabel *m_sizeLabel = nullptr;
};
