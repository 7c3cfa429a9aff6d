#pragma once

#include "drawTextObj/GraphicsTextItem.h"
#include "drawtool/DrawTool.h"
#include "records/s_textParam.h"

#include <QList>
#include <QPointer>

// Places text. Kind text makes one text shape from the first record of its buffer at the press
// (the buffer stays, so the next press makes the same text); kind textM consumes its records and
// makes nothing.
class TextTool : public DrawTool
{
public:
    explicit TextTool(DrawShape shape);

    void mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void setNetCounts(int counts) override;

    // The records come typed: a raw memory image of records cannot cross a boundary safely.
    void setTextParams(const QList<s_textParam> &params) { m_params = params; }
    QList<s_textParam> textParams() const { return m_params; }

private:
    QPointer<GraphicsTextItem> m_item;
    QList<s_textParam> m_params;
    int m_netCounts = 0;
};
