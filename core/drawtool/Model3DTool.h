#pragma once

#include "draw3DObj/Graphics3DShape.h"
#include "drawtool/DrawTool.h"

#include <QPointer>

// Places one relief shape made from the layers held by the tool. Nothing in the library fills
// them: the facade builds its relief shapes itself, so an armed tool places an empty shape.
class Model3DTool : public DrawTool
{
public:
    explicit Model3DTool(DrawShape shape);

    void mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;

    Graphics3DShape *placed() const { return m_placed; }

private:
    QPointer<Graphics3DShape> m_placed;
    Graphics3DShape::Groups m_groups;
    int m_steps = 0;
    float m_spacing = 0;
    QList<double> m_spaces;
};
