#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QStack>
#include <QWidget>

#include <vector>

#include "OkulonExport.h"

enum ViewMode { PickNine = 0, ViewOnly = 1, PickTwo = 2, Pick25 = 3, Pick49 = 4, Pick81 = 5 };

// Shows one still, zooms with the wheel, pans by dragging and collects double-clicked points in
// image pixels (so they survive zoom and pan), with an undo and redo history of the point list.
class OKULON_EXPORT ImageViewer : public QWidget
{
    Q_OBJECT
public:
    explicit ImageViewer(QWidget *parent = nullptr);

    void setImage(const QImage &image);
    // The image followed by its halved copies, as the viewer draws from them. Needs no widget, so a
    // large still can be prepared on a worker thread and handed over with setLevels.
    static std::vector<QImage> levelsOf(const QImage &image);
    // Shows levels[0] with the prepared copies; an empty list empties the viewer.
    void setLevels(std::vector<QImage> levels);
    QImage image() const { return m_image; }
    void fitToWindow();
    void clearPoints();
    QList<QPointF> getSelectedPoints() const { return m_points; }
    void setMode(ViewMode mode);
    ViewMode mode() const { return m_mode; }
    bool canUndo() const { return !m_undoStack.isEmpty(); }
    bool canRedo() const { return !m_redoStack.isEmpty(); }
    double scale() const { return m_scale; }
    QPointF offset() const { return m_offset; }

    QPointF imageToWindow(const QPointF &point) const;
    QPointF windowToImage(const QPoint &point) const;
    // Points the mode allows; 0 in ViewOnly.
    static int targetCount(ViewMode mode);

public slots:
    void undo();
    void redo();

signals:
    void pointsCompleted(const QList<QPointF> &points);
    void updateUndoRedoStatus();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void calculateFitToWindow();
    void boundOffset();
    void saveSnapshot();
    // The part of the scaled image that the widget shows, drawn from a cached pixmap that is rebuilt
    // only when the scale changes or panning leaves the cached area. After a zoom step it is first
    // rebuilt without smoothing and, once the zooming pauses, smoothly.
    void drawImage(class QPainter &painter);

    QStack<QList<QPointF>> m_undoStack;
    QStack<QList<QPointF>> m_redoStack;
    QImage m_image;
    QList<QPointF> m_points;
    double m_scale = 1.0;
    QPointF m_offset;
    QPoint m_lastMousePos;
    bool m_dragging = false;
    ViewMode m_mode = ViewOnly;

    // Halved copies of the image (level i is 2^-i of it), so a rescale reads about the target's size.
    std::vector<QImage> m_levels;
    QImage m_cache;
    QRect m_cacheRect; // in scaled-image pixels
    double m_cacheScale = 0.0;
    // A zoom step draws at once without smoothing; the smooth picture follows when the wheel rests.
    bool m_cacheSmooth = false;
    bool m_refineNow = false;
    class QTimer *m_refine = nullptr;
};
