#pragma once

#include <QColor>
#include <QGraphicsRectItem>

enum SelectionHandleState { SelectionHandleOff = 0, SelectionHandleInactive = 1, SelectionHandleActive = 2 };

// Grab handle of a shape or group. It keeps a constant size on screen: every paint stores the
// inverse of the view's zoom and the bounding rectangle follows it, so hit tests match what is seen.
class SizeHandleRect : public QGraphicsRectItem
{
public:
    SizeHandleRect(QGraphicsItem *parent, int d, int pointHandle = 0);
    ~SizeHandleRect() override;

    int dir() const { return m_dir; }
    bool isPointHandle() const { return m_pointHandle != 0; }
    SelectionHandleState state() const { return m_state; }
    void setState(SelectionHandleState st);
    void setHandleOff();
    bool isHandleOff() const { return m_bOff; }
    void move(qreal x, qreal y);
    // Puts the eight sizing handles on the corners and edge midpoints of rect; the rotation handle
    // (8) is placed by its shape.
    static void placeOnRect(const QList<SizeHandleRect *> &handles, const QRectF &rect);
    qreal scaleFactor() const { return m_scale; }
    QColor fillColor() const { return m_fillColor; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    // Keeps the on-screen size for a device transform (the item's transform on the view).
    void followZoom(const QTransform &device);

    int m_dir;
    int m_pointHandle;
    SelectionHandleState m_state = SelectionHandleOff;
    QColor m_fillColor = Qt::white;
    qreal m_scale = 1.0;
    bool m_bOff = false;
};
