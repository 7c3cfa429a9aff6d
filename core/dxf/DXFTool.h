#pragma once

#include "drawtool/DrawTool.h"
#include "dxf/GraphicsDXFShape.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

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
    // A drawing already read from path, taken by the next press of that path instead of reading.
    void setPrepared(const QString &path, const GraphicsDXFShape::Drawing &drawing)
    {
        m_preparedPath = path;
        m_prepared = drawing;
    }
    // Why the last press added no shape; empty after a shape was added.
    QString lastError() const { return m_error; }

private:
    QPointer<GraphicsDXFShape> m_item;
    QString m_filePath;
    QByteArray m_param;
    QString m_error;
    QString m_preparedPath;
    GraphicsDXFShape::Drawing m_prepared;
};
