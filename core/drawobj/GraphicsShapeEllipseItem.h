/*
 * Adds two angles to the rectangle frame and overrides what depends on the outline. The angles are
 * the two ends of the pie, so the second one is not a length, whatever its name suggests.
 */
#pragma once

#include "drawobj/GraphicsShapeRectItem.h"

// Live frame of the ellipse tool.
class GraphicsShapeEllipseItem : public GraphicsShapeRectItem
{
    Q_OBJECT
public:
    explicit GraphicsShapeEllipseItem(const QRect &rect, QGraphicsItem *parent = nullptr);

    void updatehandles() override;
    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void control(int dir, const QPointF &delta) override;
    QGraphicsItem *duplicate() const override;
    QString displayName() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void refreshItem() override;

    int startAngle() const { return m_startAngle; }
    int spanAngle() const { return m_spanAngle; }
    void setAngles(int start, int span)
    {
        // Comes before the assignments, so the old angles are still in place during the call.
        SceneStructure::beforeChange();
        m_startAngle = start;
        m_spanAngle = span;
    }

private:
    // Start and sweep of the pie, or nothing when the figure is the whole ellipse.
    bool pieAngles(int &lo, int &sweep) const;

    // 40 and 400 lie a full turn apart, so a new item is a whole ellipse.
    int m_startAngle = 40;
    int m_spanAngle = 400;
};
