#pragma once

#include "vector/GraphicsPLTShape.h"
#include "drawtool/DrawTool.h"

#include <QPointer>
#include <QString>

// Places one vector-file shape, read from the file named by the parameter buffer, at the press.
class PLTTool : public DrawTool
{
public:
    explicit PLTTool(DrawShape shape);

    void mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    // The file path in UTF-8.
    void setParam(QByteArray param) override;

    QString filePath() const { return m_filePath; }

private:
    QPointer<GraphicsPLTShape> m_item;
    QString m_filePath;
    QByteArray m_param;
};
