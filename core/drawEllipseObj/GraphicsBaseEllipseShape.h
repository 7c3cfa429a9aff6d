#pragma once

#include "drawobj/GraphicsBaseShape.h"

// Ellipse or elliptic arc: an arc angle in whole degrees; beyond 360 the full turns repeat.
class GraphicsBaseEllipseShape : public GraphicsBaseShape
{
    Q_OBJECT
public:
    explicit GraphicsBaseEllipseShape(bool withGeometry, QGraphicsItem *parent = nullptr);

    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;
    QGraphicsItem *duplicate() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void genItemByParam() override;

    int angle() const { return m_angle; }
    void setAngle(int angle);
    void writeBaseAttributes(QXmlStreamWriter *xml);
    void readBaseAttributes(QXmlStreamReader *xml);
    void setFilePTextParam();

    // Hatch lines and the connectors between neighbouring lines that the paint draws.
    QList<QLineF> hatchPaintLines() const;

protected:
    bool regeneratesOffThread() const override { return true; }

private:
    QPainterPath templatePath();
    void rebuild(bool fillFirstTurnOnly);

    QRectF m_templateRect;
    qint32 m_angle = 360;
};
