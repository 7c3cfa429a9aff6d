#pragma once

#include "drawobj/GraphicsBaseShape.h"

// Closed polygon drawn click by click. Every point has its own handle, direction 10 + index.
class GraphicsPolygonItem : public GraphicsBaseShape
{
    Q_OBJECT
public:
    explicit GraphicsPolygonItem(QGraphicsItem *parent = nullptr);

    void updatehandles() override;
    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;
    QRectF boundingRect() const override;
    bool boxReadsFieldsOnly() const override { return false; }
    QPainterPath shape() const override;
    void control(int dir, const QPointF &delta) override;
    void stretch(int handle, double sx, double sy, const QPointF &origin) override;
    void updateCoordinate(bool force = false) override;
    QGraphicsItem *duplicate() const override;
    QString displayName() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void refreshItem() override;
    void saveEditState(ShapeEditState &state) const override;
    void restoreEditState(const ShapeEditState &state) override;
    virtual void addPoint(const QPointF &point);
    virtual void endPoint(const QPointF &point);

    QList<QPointF> points() const { return m_points; }

protected:
    // The hit area before it is widened by the pen.
    virtual QPainterPath hitPath() const;
    virtual QString elementName() const;
    // Handle of a new point: the polygon keeps its nine frame handles in front of the point handles.
    virtual void appendPointHandle(bool drawing);
    void copyPointsInto(GraphicsPolygonItem *copy) const;
    bool readPointElements(QXmlStreamReader *xml);
    QPainterPath shapeFromPath(const QPainterPath &path) const;
    void placePointHandles(int firstIndex);

    QList<QPointF> m_points;
    QList<QPointF> m_initialPoints;
};
