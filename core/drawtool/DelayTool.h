#pragma once

#include "drawdelayobj/GraphicsDelayShape.h"
#include "drawtool/DrawTool.h"

#include <QPointer>

// Places one delay shape, far outside the work area, with the delay time and type set beforehand.
class DelayTool : public DrawTool
{
public:
    explicit DelayTool(DrawShape shape);

    void mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;

    int delayTime() const { return m_delayTime; }
    void setDelayTime(int time) { m_delayTime = time; }
    int type() const { return m_type; }
    void setType(int type) { m_type = type; }

private:
    QPointer<GraphicsDelayShape> m_item;
    int m_delayTime = 0;
    int m_type = 0;
};
