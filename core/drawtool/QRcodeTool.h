#pragma once

#include "drawQRcodeObj/GraphicsQRcode.h"
#include "drawtool/DrawTool.h"

#include <QList>
#include <QPointer>

// Places a code shape made from the first record of its buffer at the press; the buffer stays, so
// the next press makes the same code.
class QRcodeTool : public DrawTool
{
public:
    QRcodeTool();

    void mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void setNetCounts(int counts) override { m_netCounts = counts; }

    void setParams(const QList<qrCodeParam> &params) { m_params = params; }
    QList<qrCodeParam> params() const { return m_params; }

private:
    QPointer<GraphicsQRcode> m_item;
    QList<qrCodeParam> m_params;
    int m_netCounts = 0;
};
