#pragma once

#include "drawImgObj/GraphicsImgShape.h"
#include "drawtool/DrawTool.h"

#include <QPointer>
#include <QString>

// Places one bitmap shape, read from the file named by the parameter buffer, at the press. An
// unreadable file still places a shape, an empty one, as the file dialog's users expect to see.
class ImgTool : public DrawTool
{
public:
    explicit ImgTool(DrawShape shape);

    void mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    // The file path in UTF-8.
    void setParam(QByteArray param) override;

    // The shape of the last press, while it lives.
    GraphicsImgShape *placed() const { return m_placed; }

private:
    QPointer<GraphicsImgShape> m_placed;
    QByteArray m_param;
};
