#pragma once

#include "drawImgObj/GraphicsColorImgShape.h"
#include "drawtool/DrawTool.h"

#include <QPointer>

// Places one colour-image shape, read from the file named by the parameter buffer, at the press.
class CImgTool : public DrawTool
{
public:
    explicit CImgTool(DrawShape shape);

    void mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    // The file path in UTF-8.
    void setParam(QByteArray param) override;

    // The shape of the last press, while it lives.
    GraphicsColorImgShape *placed() const { return m_placed; }

private:
    QPointer<GraphicsColorImgShape> m_placed;
    QByteArray m_param;
};
