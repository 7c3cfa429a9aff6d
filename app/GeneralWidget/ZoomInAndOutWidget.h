#pragma once

#include "IResizable.h"

#include <QSize>
#include <QWidget>

class QGraphicsView;
class QGridLayout;
class QPushButton;
class QShowEvent;
class UpwardComboBox;

// The zoom control floating over the canvas: zoom out, zoom in, default view, and a (hidden)
// percentage display of the zoom this control has applied.
class ZoomInAndOutWidget : public QWidget, public IResizable
{
    Q_OBJECT
public:
    ZoomInAndOutWidget(QGraphicsView *view, QWidget *parent);
    ~ZoomInAndOutWidget() override;

    void updateZoomScaleDisplay();
    void updateFromView();
    void InitComboBoxMenuStyle();
    void applyScale(double factor) override;

    double zoomScale() const { return m_zoomScale; }
    QSize baseSize() const { return m_baseSize; }

public slots:
    void on_ZoomInBtn_clicked();
    void on_ZoomOutBtn_clicked();
    void on_RestoreBtn_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showPercent(double factor);

    QGraphicsView *m_view = nullptr;
    QWidget *m_frame = nullptr;
    QGridLayout *m_grid = nullptr;
    UpwardComboBox *m_combo = nullptr;
    QPushButton *m_zoomInBtn = nullptr;
    QPushButton *m_zoomOutBtn = nullptr;
    QPushButton *m_restoreBtn = nullptr;
    QSize m_baseSize{-1, -1};
    double m_zoomScale = 1.0;
    double m_scale = 1.0;
};
