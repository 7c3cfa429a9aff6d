#pragma once

#include "drawLineObj/GraphicsPolygonItem.h"
#include "drawtool/DrawTool.h"

#include <QList>
#include <QPainterPath>
#include <QPointer>

// Lines, polygons, polylines and Bezier curves, point by point with a preview item in the scene;
// the double click (for a line, the release) finishes the shape. With preset points it makes one
// regular polygon per press.
class PolygonTool : public DrawTool
{
public:
    explicit PolygonTool(DrawShape shape);

    void mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;

    // Abandons an unfinished drawing of this tool, whatever its kind.
    void endDraw();

    bool snapToGrid() const { return m_snapToGrid; }
    void setSnapToGrid(bool on) { m_snapToGrid = on; }
    // Item coordinates of a preset polygon; empty for point-by-point drawing.
    QList<QPointF> presetPoints() const { return m_presetPoints; }
    void setPresetPoints(const QList<QPointF> &points) { m_presetPoints = points; }
    GraphicsPolygonItem *currentItem() const { return m_item; }
    bool finished() const { return m_finished; }

protected:
    void abandonDrawing() override;

private:
    QPointF snapped(const QPointF &pos, DrawScene *scene) const;
    // Forgets the preview item, taking it out of its scene and deleting it.
    void dropPreview();

    // Guarded: clearing the scene (opening a project) deletes a preview under construction.
    QPointer<GraphicsPolygonItem> m_item;
    DrawScene *m_scene = nullptr;
    bool m_finished = false;
    bool m_snapToGrid = false;
    QList<QPointF> m_presetPoints;
    QPainterPath m_presetPath;
};
