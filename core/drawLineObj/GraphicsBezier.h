/*
 * Declares an open path that is a curve or a polyline, chosen by a single flag that also decides
 * the name of its XML element.
 */
#pragma once

#include "drawLineObj/GraphicsPolygonItem.h"

// Open path of cubic segments (control, control, end) or, with the flag off, a polyline.
class GraphicsBezier : public GraphicsPolygonItem
{
    Q_OBJECT
public:
    explicit GraphicsBezier(bool bezier, QGraphicsItem *parent = nullptr);

    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;
    QPainterPath shape() const override;
    QGraphicsItem *duplicate() const override;
    QString displayName() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QPainterPath getBezierPath() const;
    bool isBezier() const { return m_bBezier; }

protected:
    QPainterPath hitPath() const override;
    QString elementName() const override;

private:
    // Set by the constructor, but loadFromXml overwrites it from the element name, so it can
    // change during the item's life.
    bool m_bBezier;
};
