#pragma once

#include "drawobj/GraphicsBaseShape.h"

// Rectangle with optionally rounded corners: a fixed 400 x 400 template seen through the frame.
class GraphicsBaseRectShape : public GraphicsBaseShape
{
    Q_OBJECT
public:
    explicit GraphicsBaseRectShape(bool withGeometry, QGraphicsItem *parent = nullptr);

    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;
    QGraphicsItem *duplicate() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void genItemByParam() override;

    void writeBaseAttributes(QXmlStreamWriter *xml);
    void readBaseAttributes(QXmlStreamReader *xml);
    void setFilePTextParam();

    // Corner radius in percent of half the width and half the height; read by every rebuild.
    int rounding() const { return m_round; }
    void setRounding(int percent)
    {
        SceneStructure::beforeChange();
        m_round = percent;
    }

protected:
    bool regeneratesOffThread() const override { return true; }

private:
    QPainterPath templatePath(double side) const;

    qint32 m_round = 0;
};
