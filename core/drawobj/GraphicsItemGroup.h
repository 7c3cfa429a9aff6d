#pragma once

#include "drawobj/AbstractShapeType.h"

#include <QGraphicsItemGroup>
#include <QObject>

class QStyleOptionGraphicsItem;
class QXmlStreamAttributes;

// Shapes (and nested groups) bound into one unit. It has no geometry of its own: its box is derived
// from the members whenever it is asked for.
class GraphicsItemGroup : public QObject, public AbstractShapeType<QGraphicsItemGroup>
{
    Q_OBJECT
public:
    enum { Type = QGraphicsItem::UserType + 2 };

    explicit GraphicsItemGroup(QGraphicsItem *parent = nullptr);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QString displayName() const override;
    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;
    QGraphicsItem *duplicate() const override;
    void control(int dir, const QPointF &delta) override;
    void stretch(int handle, double sx, double sy, const QPointF &origin) override;
    void updateCoordinate(bool force = false) override;
    int collidesWithHandle(const QPointF &point, QGraphicsView *view = nullptr) const override;
    void updatehandles() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Placement of a saved group (the "x", "y", "rotate" and "keep" of its element), applied once its
    // members are gathered; false when a value is unusable.
    bool loadPlacement(const QXmlStreamAttributes &attributes);

    void initHandles();
    QList<QGraphicsItem *> duplicateItems() const;
    static GraphicsItemGroup *createGroup(const QList<QGraphicsItem *> &items);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void addMemberBoxes(const QGraphicsItem *group, QPainterPath &path) const;
};
