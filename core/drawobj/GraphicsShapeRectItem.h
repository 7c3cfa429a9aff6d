#pragma once

#include "drawobj/GraphicsBaseShape.h"

// Live frame of the rectangle, rounded-rectangle and ellipse tools while a rectangle is dragged out.
// It reuses the round flag, radius ratios, initial rectangle and stretch origin of GraphicsRectItem.
class GraphicsShapeRectItem : public GraphicsBaseShape
{
    Q_OBJECT
public:
    GraphicsShapeRectItem(const QRect &rect, bool isRound = false, QGraphicsItem *parent = nullptr);

    void updatehandles() override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void control(int dir, const QPointF &delta) override;
    void stretch(int handle, double sx, double sy, const QPointF &origin) override;
    QRectF rect() const override { return m_localRect; }
    void updateCoordinate(bool force = false) override;
    bool updatesNothingAsMember() const override { return false; }
    void move(const QPointF &point) override;
    QGraphicsItem *duplicate() const override;
    QString displayName() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void refreshItem() override;

protected:
    void copyFrameStateTo(GraphicsShapeRectItem *copy) const;
    void paintStretchPreview(QPainter *painter) const;
    // Hatch segments, linking consecutive lines into a zig-zag for the patterns that ask for it.
    void paintHatch(QPainter *painter) const;
};
