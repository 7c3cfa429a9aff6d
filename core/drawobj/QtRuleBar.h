#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

class QGraphicsView;

// Ruler along the top or left edge of the canvas view: 1-2-5 ticks that follow the zoom, labels in
// millimetres from the scene centre, and a marker at the mouse position.
class QtRuleBar : public QWidget
{
    Q_OBJECT
public:
    QtRuleBar(Qt::Orientation direction, QGraphicsView *view, QWidget *parent = nullptr);

    void setRange(double lower, double upper, double maxSize);
    void updatePosition(const QPoint &pos);

    double lower() const { return m_lower; }
    double upper() const { return m_upper; }
    double maxSize() const { return m_maxsize; }

    // Scene units between labelled ticks for a zoom of `increment` pixels per unit, given the room
    // `needed` that a label takes; 0 when no scale fits.
    static double labelScale(double increment, double needed);
    // Label text of a tick at scene value v: millimetres counted from the scene centre.
    static QString labelText(double v);

protected:
    void paintEvent(QPaintEvent *event) override;
    void drawTicker(QPainter *painter);

private:
    Qt::Orientation m_direction;
    QPoint m_lastPos;
    QColor m_faceColor = Qt::white;
    QGraphicsView *m_view;
    double m_lower = 0;
    double m_upper = 0;
    double m_maxsize = 0;
};
