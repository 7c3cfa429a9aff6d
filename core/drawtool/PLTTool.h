#pragma once

#include "vector/GraphicsPLTShape.h"
#include "drawtool/DrawTool.h"

#include <QPointer>
#include <QString>

// Places one vector-file shape, read from the file named by the parameter buffer, at the press. A
// file that gives no outline places nothing and leaves the reason in lastError().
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
    // Why the last press placed no shape (a missing or unreadable file, one without outlines);
    // empty after a placed shape.
    QString lastError() const { return m_lastError; }

private:
    QPointer<GraphicsPLTShape> m_item;
    QString m_filePath;
    QByteArray m_param;
    QString m_lastError;
};
