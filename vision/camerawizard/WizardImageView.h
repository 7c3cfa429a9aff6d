#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QWidget>

// The wizard's still and hint picture, with double-click picking of up to nine points in image
// pixels. The calls are those of the correction window's point-picking viewer, so the wizard can
// take that viewer in its place.
class WizardImageView : public QWidget
{
    Q_OBJECT
public:
    enum ViewMode { PickNine = 0, ViewOnly = 1 };

    explicit WizardImageView(QWidget *parent = nullptr);

    void setImage(const QImage &image);
    void fitToWindow();
    void clearPoints();
    QList<QPointF> getSelectedPoints() const { return m_points; }
    void setMode(ViewMode mode);
    ViewMode mode() const { return m_mode; }
    QImage image() const { return m_image; }
    // Picks as a double-click at this image position would.
    bool pick(const QPointF &imagePoint);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QImage m_image;
    QList<QPointF> m_points;
    double m_scale = 1.0;
    QPointF m_offset;
    ViewMode m_mode = ViewOnly;
};
