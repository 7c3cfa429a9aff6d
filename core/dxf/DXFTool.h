#pragma once

#include "drawtool/DrawTool.h"
#include "dxf/GraphicsDXFShape.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <memory>

// Places one CAD drawing shape, read from the file named by the parameter buffer, at the press.
// A drawing that cannot be read gives no shape: lastError() says why.
class DXFTool : public DrawTool
{
public:
    explicit DXFTool(DrawShape shape);

    void mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    // The file path in UTF-8.
    void setParam(QByteArray param) override;

    QString filePath() const { return m_filePath; }
    // A shape already built from the file, placed by the next press of that file instead of
    // reading it again; the tool owns it until then. Null drops one that was not placed.
    void setPrepared(GraphicsDXFShape *shape);
    // Why the last press added no shape; empty after a shape was added.
    QString lastError() const { return m_error; }
    // What the drawing of the last added shape left out; empty when it was drawn whole.
    QString lastWarning() const { return m_warning; }

private:
    QPointer<GraphicsDXFShape> m_item;
    QString m_filePath;
    QByteArray m_param;
    QString m_error;
    QString m_warning;
    std::unique_ptr<GraphicsDXFShape> m_prepared;
};
