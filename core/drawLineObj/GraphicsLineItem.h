/*
 * Declares an open, two-point variant of the polygon family: it overrides how points are added,
 * how handles are laid out, how the shape is hit, and how it is stretched, loaded and saved.
 */
#pragma once

#include "drawLineObj/GraphicsBezier.h"

// Straight line between its first two points; it owns only its point handles.
class GraphicsLineItem : public GraphicsBezier
{
    Q_OBJECT
public:
    explicit GraphicsLineItem(QGraphicsItem *parent = nullptr);

    void updatehandles() override;
    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;
    QPainterPath shape() const override;
    void stretch(int handle, double sx, double sy, const QPointF &origin) override;
    QGraphicsItem *duplicate() const override;
    QString displayName() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void addPoint(const QPointF &point) override;
    void endPoint(const QPointF &point) override;
    QPointF opposite(int handle) const override;
    // The list holds no frame handles here, so nine is added for them: two point handles give 2 +
    // 9 = 11.
    int handleCount() const override { return int(m_handles.size()) + 9; }

protected:
    QPainterPath hitPath() const override;
    QString elementName() const override;
    void appendPointHandle(bool drawing) override;
};
