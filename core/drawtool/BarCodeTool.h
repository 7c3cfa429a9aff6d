#pragma once

#include "drawBarcodeObj/GraphicsBarcode.h"
#include "drawtool/DrawTool.h"

#include <QList>
#include <QPointer>

// Places a code shape made from the first record of its buffer at the press; the buffer stays, so
// the next press makes the same code.
class BarCodeTool : public DrawTool
{
public:
    BarCodeTool();

    void mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void setNetCounts(int counts) override { m_netCounts = counts; }

    void setParams(const QList<s_barCodeParam> &params) { m_params = params; }
    QList<s_barCodeParam> params() const { return m_params; }

private:
    QPointer<GraphicsBarcode> m_item;
    QList<s_barCodeParam> m_params;
    int m_netCounts = 0;
};
