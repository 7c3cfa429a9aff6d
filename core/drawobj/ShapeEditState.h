#pragma once

#include "records/MARK_PARAM.h"
#include "records/fillParam.h"

#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QTransform>
#include <QVariant>

// Everything an edit can change in a shape, copied as it is (no regeneration on the way back), so
// that undo gives the shape back exactly. The lists are implicitly shared: a copy is cheap.
struct ShapeEditState
{
    QList<QPointF> listPoints;
    QMap<int, QString> pointsMap;
    QList<QPolygonF> listPolygon;
    QList<QPolygonF> listFillPolygon;
    QPainterPath path;
    QPainterPath displayPath;
    QPainterPath extraPath;
    QPainterPath rotatePreviewPath;
    QPainterPath sourcePath;
    QPainterPath arrayPath;
    fillParam fill, fill1, fill2;
    QList<fillParam> fillParams;
    double rotate = 0, handleAngle = 0, dx = 0, dy = 0, shear = 0;
    bool hMirror = false, vMirror = false, lockWH = true, print = true, varText = false;
    QTransform frameTransform;
    QPolygonF baseFrame, curFrame;
    QList<QPolygonF> singlePolygons;
    QList<QPointF> singlePoints;
    QMap<int, QString> singlePointsMap;
    double sourceWidth = 0, sourceHeight = 0, arrayWidth = 0, arrayHeight = 0;
    int arrayMode = 0, arrayCols = 1, arrayRows = 1;
    double arrayColMargin = 0, arrayRowMargin = 0;
    QList<QList<double>> arrayXOffset, arrayYOffset;
    QString indexLayer;
    double matrix[9] = {};
    QRectF localRect, initialRect;
    QPointF originPoint;
    double width = 0, height = 0, ratioX = 0, ratioY = 0;
    MARK_PARAM param;
    QVariant useLayer, round;
    // Kind-specific point lists (polygon, polyline and curve points).
    QList<QPointF> points, initialPoints;
    QList<QPolygonF> polygonList; // vector shapes' source polylines
    // A kind's own record and the geometry it keeps besides the base shape's (barcodes).
    QVariant kindState;

    // Same placement and outline: enough to tell whether a gesture changed the shape.
    bool sameGeometry(const ShapeEditState &other) const
    {
        return curFrame == other.curFrame && frameTransform == other.frameTransform && points == other.points
               && rotate == other.rotate && hMirror == other.hMirror && vMirror == other.vMirror
               && width == other.width && height == other.height;
    }
};
