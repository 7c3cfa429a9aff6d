#pragma once

#include "records/DrawShape.h"

#include <QByteArray>
#include <QList>
#include <QPointF>

class DrawScene;
class QGraphicsItem;
class QGraphicsSceneMouseEvent;

// Operation of DrawTool::transform.
enum TransformFlagT { transScale = 0, transRotate = 1, transMirrorH = 2, transMirrorV = 3 };

// Values of selectMode.
enum SelectMode {
    SelectNone = 0,
    SelectRubberBand = 1,
    SelectMove = 2,
    SelectSize = 3,   // a resize handle is dragged; the creating tools also draw in this mode
    SelectRotate = 4,
    SelectEdit = 5,   // a control point of a polygon-family shape is dragged
};

// Gesture state shared by every tool; one gesture runs at a time on the GUI thread.
extern int selectMode;
extern int nDragHandle;

// One tool object per drawing kind receives the scene's mouse events for that kind. The tool
// objects are statics of the library; each registers itself in c_tools when it is constructed.
class DrawTool
{
public:
    explicit DrawTool(DrawShape shape);
    // Tools are statics and are never destroyed through a base pointer.
    ~DrawTool() = default;

    virtual void mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene);
    virtual void mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene);
    virtual void mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene);
    virtual void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene);
    virtual void setParam(QByteArray param);
    virtual void setNetCounts(int counts);

    DrawShape shape() const { return m_drawShape; }
    bool hoverSizer() const { return m_hoverSizer; }

    static DrawTool *findTool(DrawShape drawShape);
    // Abandons an unfinished polyline or Bezier drawing.
    static void endDraw();
    static void transform(QGraphicsItem *item, TransformFlagT flag, double value);

    static QList<DrawTool *> c_tools;
    static DrawShape c_drawShape;
    static QPointF c_down;
    static QPointF c_last;

protected:
    // Polygon-family tools drop an unfinished drawing here; the others have none.
    virtual void abandonDrawing() {}

    DrawShape m_drawShape;
    bool m_hoverSizer = false;
};
