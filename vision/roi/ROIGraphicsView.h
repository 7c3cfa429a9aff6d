#pragma once

#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QList>
#include <QPointF>
#include <QImage>
#include <QRectF>

#include <opencv2/core.hpp>

class QGraphicsPixmapItem;
class QGraphicsScene;

// One of the eight square handles around the selected region (a scene item of its own).
class HandleItem : public QGraphicsRectItem
{
public:
    enum HandleType {
        HandleTopLeft = 0,
        HandleTop,
        HandleTopRight,
        HandleLeft,
        HandleRight,
        HandleBottomLeft,
        HandleBottom,
        HandleBottomRight,
    };

    explicit HandleItem(int type, QGraphicsItem *parent = nullptr);
    ~HandleItem() override;

    int handleType() const { return m_type; }
    void updateSize(double s);

private:
    int m_type;
};

// The vision window's image area: shows the source picture, lets the operator draw, move, resize
// one template region and cuts the template, its mask and its centre for training. Scene units are
// source-image pixels.
class ROIGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    enum ToolType {
        ToolRect = 0,
        ToolCircle = 1,
        ToolEllipse = 2,
        ToolNone = 4,
    };

    struct ROIDef
    {
        int type = ToolNone;
        QRectF rect;
    };

    explicit ROIGraphicsView(QWidget *parent = nullptr);
    ~ROIGraphicsView() override;

    void setImage(const cv::Mat &image);
    // The same with the shown picture made beforehand (on any thread) by displayImage.
    void setImage(const cv::Mat &image, const QImage &shown);
    // The same keeping the pixels handed over: for a picture no one else writes to.
    void setImage(cv::Mat &&image, QImage &&shown);
    // The RGB picture setImage shows for an image: null for channel counts other than 1 and 3.
    static QImage displayImage(const cv::Mat &image);
    cv::Mat getSourceImage() const;
    cv::Mat getTemplateImage() const;
    cv::Mat getTemplateMask() const;
    QPointF getTemplateCenter() const;

    void setTool(ToolType tool);
    ToolType tool() const { return m_tool; }
    void clearROIs();
    void removeHandles();
    void setROIsVisible(bool visible);
    void setHandleRadius(double r);
    void updateHandleRadius();
    double handleRadius() const { return m_handleRadius; }
    void updateHandlesPosition();

    void addROI(const ROIDef &def);
    ROIDef getROIDef() const;

    int handleAtPoint(const QPointF &scenePos) const;
    int grayValueAt(QPointF scenePos) const;
    QRectF itemSceneRect(QGraphicsItem *item) const;
    void finalizeItem(QGraphicsItem *item);
    void createHandlesForItem(QGraphicsItem *item);

    // For the window and tests.
    const QList<HandleItem *> &handles() const { return m_handles; }
    QGraphicsItem *handleOwner() const { return m_handleOwner; }
    QList<QGraphicsItem *> regionItems() const;

public slots:
    void onSelectionChanged();

signals:
    void templateChanged();
    void mouseMoved(QPointF scenePos, int grayValue);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // The first region item whose clipped template rectangle is at least one pixel in each direction.
    QGraphicsItem *firstUsableItem(cv::Rect &cut) const;
    QPen regionPen() const;

    QGraphicsScene *m_scene = nullptr;
    QGraphicsPixmapItem *m_pixmapItem = nullptr;
    cv::Mat m_sourceImage;
    double m_handleRadius = 3.0;

    QGraphicsItem *m_handleOwner = nullptr;
    QList<HandleItem *> m_handles;
    int m_activeHandle = -1;
    QPointF m_handlePressPoint;
    QRectF m_pressRect;
    bool m_pressRectWasCircle = false;

    ToolType m_tool = ToolNone;
    bool m_drawing = false;
    QPointF m_drawStart;
    QGraphicsItem *m_drawingItem = nullptr;

    bool m_pressedOnItem = false;
    bool m_moved = false;
    QPointF m_movePressPoint;

    bool m_panning = false;
    QPoint m_lastPanPoint;
};

Q_DECLARE_METATYPE(ROIGraphicsView::ROIDef)
