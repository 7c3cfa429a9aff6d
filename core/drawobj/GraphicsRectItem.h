/*
 * Declares a rectangle item whose state falls into three groups: the current box and size, the
 * baseline and origin of a stretch, and the corner flag with its ratios. Subclasses can reach the
 * protected fields directly, so a change in their meaning affects them too.
 */
#pragma once

#include "drawobj/GraphicsItem.h"

#include <QRect>

class QStyleOptionGraphicsItem;

// Rectangle with optionally rounded corners and the rectangle-based stretch, move, copy and file form.
class GraphicsRectItem : public GraphicsItem
{
    Q_OBJECT
public:
    GraphicsRectItem(const QRect &rect, bool isRound = false, QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    // Holds here because boundingRect() just returns m_localRect.
    bool boxReadsFieldsOnly() const override { return true; }
    QPainterPath shape() const override;
    void control(int dir, const QPointF &delta) override;
    void stretch(int handle, double sx, double sy, const QPointF &origin) override;
    QRectF rect() const override { return m_localRect; }
    void updateCoordinate(bool force = false) override;
    void move(const QPointF &point) override;
    QGraphicsItem *duplicate() const override;
    QString displayName() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;

    bool isRound() const { return m_isRound; }
    double xRatio() const { return m_fRatioX; }
    double yRatio() const { return m_fRatioY; }
    void setRatios(double x, double y)
    {
        // Called before the assignments, so whatever it does still finds the old ratios.
        SceneStructure::beforeChange();
        m_fRatioX = x;
        m_fRatioY = y;
    }
    QPointF stretchOrigin() const { return m_originPoint; }

    // Selection frame of the rectangle-style items: the bounding rectangle grown by 10.
    static void qt_graphicsItem_highlightSelected(QGraphicsItem *item, QPainter *painter,
                                                  const QStyleOptionGraphicsItem *option);

protected:
    QPainterPath roundedPath(const QRectF &rect) const;

    bool m_isRound;
    // Shares of height and width, not lengths; roundedPath() turns them into radii.
    double m_fRatioY = 1.0 / 3.0;
    double m_fRatioX = 1.0 / 3.0;
    // The rectangle stretch() scales from, renewed by updateCoordinate().
    QRectF m_initialRect;
    // In item coordinates: the fixed point of the last stretch, where paint() draws its cross.
    QPointF m_originPoint;
};
