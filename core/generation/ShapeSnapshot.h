#pragma once

#include "records/MARK_PARAM.h"
#include "records/fillParam.h"
#include "records/s_image3DParam.h"
#include "records/s_imageParam.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QPainterPath>
#include <QTransform>

#include <QList>
#include <QMap>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

class QGraphicsItem;

// What generation reads of one scene item, copied on the caller's thread so that the generator
// never touches a live item. pos is where the item's origin is shown (scene units); geometry is
// relative to it, turned as shown when the item or a group around it is rotated.
struct ShapeSnapshot
{
    bool isShape = false; // false for null entries, groups and other non-shape items
    int kind = 0;         // DrawShape value
    bool print = true;
    QPointF pos;
    QPointF shownPos; // mm, as the position fields show the shape (JobGate names it so)
    double width = 0;
    double height = 0;
    MARK_PARAM param;
    fillParam fill = fillParam::newShapeDefault(); // the current fill record
    QList<fillParam> fills;                        // the three fill entries
    QString layer = QStringLiteral("1");
    QList<QPolygonF> polygons;     // outline polygons of all array copies
    QList<QPointF> fillPoints;     // hatch segments as point pairs, all array copies
    QMap<int, QString> pointTexts; // layer name keyed by hatch point count
    QString fillError;             // why a fill entry has no hatch; the job is refused
    int arrayCols = 1;
    int arrayRows = 1;
    QRectF arrayBounds;                 // bounding rectangle of the array path
    QList<QPolygonF> outlinePathPolygons; // sub-paths of the outline path (barcodes)
    QPolygonF frame;                    // current frame (images)
    QList<QPolygonF> cropOutline;       // crop path mapped into item coordinates (images)

    // Bitmap shapes: copies of the working picture, the picture as loaded (for its alpha), the
    // frame transform, the crop path in the picture's own frame and the processing settings.
    QImage image;
    QImage loadedImage;
    QTransform imageFrame;
    QPainterPath cropPath;
    s_imageParam imgParam;

    // 3D-model shapes: the processed layers (item coordinates), the Z step before each layer after
    // the first (pulses, may be empty) and the 3D parameters.
    QList<QList<QList<QPointF>>> layers3D;
    QList<double> spaces3D;
    s_image3DParam param3D;

    int delayTime = 0; // delay shapes
    int delayType = 0;

    // Text laid out glyph by glyph (text parameter type 1).
    bool glyphwise = false;
    bool arcText = false;
    QList<QList<QPolygonF>> glyphPolygons;
    QList<QList<QPointF>> glyphPoints;
    QList<QMap<int, QString>> glyphTexts;

    // QR codes: whether the caption asks for the outline, and how many leading polygons are code.
    bool qrCaptionOutline = false;
    int qrcodeLen = 0;

    bool isArray() const { return arrayCols >= 2 || arrayRows >= 2; }

    // Reads an item. Call on the thread that owns the scene.
    static ShapeSnapshot fromItem(const QGraphicsItem *item);
    static QList<ShapeSnapshot> fromItems(const QList<QGraphicsItem *> &items);
    // fromItems(items) in consecutive parts, made on the pool where there are many items. The
    // items' groups are brought up to date on this thread first (unless the caller did, with
    // updateGroupsOf for every item): the workers only read items.
    static QList<QList<ShapeSnapshot>> partsFromItems(const QList<QGraphicsItem *> &items,
                                                      bool groupsUpdated = false);
    // Items a part of partsFromItems holds.
    static constexpr qsizetype kPartItems = 128;
    // The parts of items from `from` on (a multiple of kPartItems) made into parts (as long as
    // partsFromItems makes them), on this thread and the free pool threads, until the deadline:
    // none begins a part after it. Returns where the parts made end. The groups of those items are
    // up to date already.
    static qsizetype takePartsUntil(const QList<QGraphicsItem *> &items, qsizetype from,
                                    QList<QList<ShapeSnapshot>> &parts, const QDeadlineTimer &deadline);
    // Brings the scene transforms of item's groups up to date, unless its parent is checked; its
    // parent is checked afterwards.
    static void updateGroupsOf(const QGraphicsItem *item, const QGraphicsItem *&checked);
    // The parts in one list, in order; the parts are emptied as they are taken.
    static QList<ShapeSnapshot> joined(QList<QList<ShapeSnapshot>> &parts);
};
