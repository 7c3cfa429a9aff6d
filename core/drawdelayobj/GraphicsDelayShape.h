#pragma once

#include "drawobj/GraphicsBaseShape.h"

// Pause in a job: marks nothing, has no size, carries a delay value and its type.
class GraphicsDelayShape : public GraphicsBaseShape
{
    Q_OBJECT
public:
    GraphicsDelayShape(int delayTime, bool initial, QGraphicsItem *parent = nullptr);

    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;
    QGraphicsItem *duplicate() const override;

    void setDelayTime(int time)
    {
        SceneStructure::beforeChange();
        m_delayTime = time;
    }
    int delayTime() const { return m_delayTime; }
    void setType(int type)
    {
        SceneStructure::beforeChange();
        m_type = type;
    }
    int getType() const { return m_type; }

private:
    qint32 m_delayTime = 0; // milliseconds for type 0, a count for type 1
    qint32 m_type = 0;
};
