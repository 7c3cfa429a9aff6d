#pragma once

#include "GravcoreExport.h"
#include "drawImgObj/ImageElementXml.h"
#include "drawobj/GraphicsBaseShape.h"
#include "records/s_image3DParam.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>

// A 3D model already cut into layers (kind 19): one group of contours per layer, in scene units
// around the shape's origin. Its editable outline is the bounding rectangle of all contours and
// it paints the contour points as dots. Every generation resets the transform: the shape keeps
// the size and orientation of its contours, whatever handle drag or resize came before.
class Graphics3DShape : public GraphicsBaseShape
{
    Q_OBJECT
public:
    using Groups = QList<QList<QList<QPointF>>>;

    Graphics3DShape(Groups groups, int steps, float spacing, bool generate, QGraphicsItem *parent = nullptr,
                    QList<double> spaces = QList<double>());
    // A generated shape from layers whose dots and bounding box were gathered beforehand (see
    // gatherDots), so that building it costs nothing per point on the scene's thread.
    Graphics3DShape(Groups groups, QPolygonF dots, const QRectF &bounds, int steps, float spacing,
                    QList<double> spaces = QList<double>());
    ~Graphics3DShape() override;

    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;
    QGraphicsItem *duplicate() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void genItemByParam() override;
    // Turning, mirroring and shearing refresh the outline only: the layers keep their geometry,
    // so the outline does too.
    void refreshItem() override;

    // Read by job generation from a copy made on the shape's thread.
    QList<double> spaces() const { return m_spaces; }
    s_image3DParam getM_3DParam() const { return m_3DParam; }
    // Replaces all six fields; nothing is regenerated.
    void setM_3DParam(const s_image3DParam &param)
    {
        SceneStructure::beforeChange();
        m_3DParam = param;
    }
    Groups done_contours() const { return m_doneContours; }
    Groups contourGroups() const { return m_contourGroups; }
    void setFilePTextParam() { genItemByParam(); }

    void writeBaseAttributes(QXmlStreamWriter *xml);
    void readBaseAttributes(QXmlStreamReader *xml);

    // Every point of the layers in order, and their bounding box (null without points). Safe on any
    // thread.
    static QPolygonF gatherDots(const Groups &groups, QRectF *bounds);

private:
    void finishGeometry(const QRectF &bounds);
    // Draws the dots from a picture of them made at the painter's scale, made again only when the
    // scale, the colour or the dots change: a repaint of the canvas then costs a picture instead of
    // millions of points. False when the painter turns or shears the shape, or the picture would
    // be too large: the caller draws the points itself.
    bool paintDotPicture(QPainter *painter, const QColor &colour);

    QPainterPath m_contourPath;
    Groups m_contourGroups;
    ImageElementXml::StoredGroups m_heldContours; // as read, past the open's budget: saved as they came
    Groups m_doneContours;
    s_image3DParam m_3DParam;
    QList<double> m_spaces;
    QPolygonF m_dots; // every point of the processed layers, for one drawPoints call
    QImage m_dotPicture;  // the dots at m_dotScale, one device pixel each
    QPointF m_dotScale;
    QColor m_dotColour;
};

GRAVCORE_EXPORT double calculateDistance(const QPointF &a, const QPointF &b);
// The contour as a ring with no edge longer than 2.5 units: points are inserted on long edges,
// the closing edge included. An open contour gets the closing edge's points after its last point.
GRAVCORE_EXPORT QList<QPointF> processRing(const QList<QPointF> &contour);
GRAVCORE_EXPORT Graphics3DShape::Groups processContours(const Graphics3DShape::Groups &groups);
// Even-odd rule.
GRAVCORE_EXPORT bool isPointInContour(const QPointF &point, const QList<QPointF> &polygon);
// The grid points inside the polygon, rows from the smallest y up. Nothing for a step that is
// not a positive finite number.
GRAVCORE_EXPORT QList<QPointF> generatePointsInContour(const QList<QPointF> &polygon, double stepX, double stepY);
