#pragma once

#include "drawobj/GraphicsRectItem.h"
#include "drawobj/ShapeGeometryUtils.h"
#include "records/MARK_PARAM.h"
#include "records/fillParam.h"

#include <QList>
#include <QMap>
#include <QPolygonF>
#include <QQueue>
#include <QString>
#include <QTransform>

#include <functional>
#include <optional>

class QStyleOptionGraphicsItem;
struct ShapeEditState;
class QXmlStreamAttributes;

// Common base of every marking shape. A shape is generated once as a source path; resizing,
// rotating, shearing and mirroring only move a quadrilateral frame around it. The outline that is
// shown, filled and marked is the source path seen through the frame transform, flattened and
// centred on the item's position.
class GraphicsBaseShape : public GraphicsRectItem
{
    Q_OBJECT
    // Whether the shape marks with its layer's values: a declared property, so that setting it on
    // many shapes is a plain write.
    Q_PROPERTY(bool useLayer READ useLayer WRITE setUseLayer)
    friend class ShapeRefill; // edits and refills shapes in batches, telling the scene itself
public:
    explicit GraphicsBaseShape(QGraphicsItem *parent = nullptr, const QRect &rect = QRect(0, 0, 1, 1));

    GraphicsBaseShape *baseShape() final { return this; }

    void updatehandles() override;
    QRectF boundingRect() const override;
    bool boxReadsFieldsOnly() const override
    {
        return m_array_cols <= 1 && m_array_rows <= 1 && (!(m_kind == 10 || m_kind == 11) || m_knownPathBounds);
    }
    QPainterPath shape() const override;
    void control(int dir, const QPointF &delta) override;
    void stretch(int handle, double sx, double sy, const QPointF &origin) override;
    void updateCoordinate(bool force = false) override;
    bool updatesNothingAsMember() const override { return true; }
    virtual void refreshItem();

    void createItem(const QPainterPath &path);
    void setWidth(double w);
    void setHeght(double h);
    void setWidthHeght(double w, double h);
    void setRotate(double angle, double dx = 0, double dy = 0);
    void setShear(double value);
    void setTilt(double value);
    void setHMirror(bool on, double dx = 0, double dy = 0);
    void setVMirror(bool on, double dx = 0, double dy = 0);

    static QTransform transformFromLine(const QPointF &a1, const QPointF &a2, const QPointF &b1,
                                        const QPointF &b2);
    static QTransform transformFromLine(const QPolygonF &from, const QPolygonF &to);

    QList<QPolygonF> getListPolygon() const { return m_listPolygon; }
    QList<QPolygonF> getTransformedPolygons() const;
    MARK_PARAM getBaseParam() const { return m_param; }
    void setBaseParam(const MARK_PARAM &param)
    {
        SceneStructure::beforeChange();
        m_param = param;
    }
    bool useLayer() const { return m_useLayer; }
    void setUseLayer(bool on)
    {
        SceneStructure::beforeChange();
        m_useLayer = on;
    }
    QString getIndexlayer() const { return m_indexlayer; }
    void setIndexlayer(const QString &layer);
    QRectF realBoundRect() const { return QRectF(0, 0, m_width, m_height); }
    void movoToCenter() {}
    void saveTransAttributes(QXmlStreamWriter *xml);
    // False, with loadError(), when a matrix entry is not finite or beyond kMaxFileCoordinate.
    bool loadTransAttributes(QXmlStreamReader *xml);

    // Item arrays: lay out the single copy into all copies.
    void genArray();
    // Where copy (col, row) of the array sits relative to the first copy.
    QPointF arrayCopyOffset(int col, int row) const { return arrayOffset(col, row); }
    // The local box of all copies of the array: rect() itself for a single copy.
    QRectF copiesRect() const;
    // The shape's position and size as its copies take them together: its own for a single copy;
    // for an array the middle of the copies' box (in the scene) and the box's size.
    QPointF copiesScenePos() const;
    QSizeF copiesSize() const;
    void genArray(QList<QList<QPolygonF>> &groups, QList<QList<QPointF>> &pointGroups,
                  QList<QMap<int, QString>> &maps);

    static void createNBezierCurve(const QList<QPointF> &points, QList<QPointF> &output, double step);
    void optimizationPoints();

    // Hatch fill of the outline polygons and its layer lookup (defined with the fill engine). The
    // lookup takes the ascending keys of a label map as limits.
    void fillPolygon();
    static QString getCustomLayer(QList<int> limits, QList<QString> names, int value, QString fallback,
                                  QList<fillParam> fills);
    // Why the last fillPolygon left an entry unhatched; empty when every entry was hatched.
    QString fillError() const { return m_fillError; }

    static void graphicsItem_highlightSelected(QGraphicsItem *item, QPainter *painter,
                                               const QStyleOptionGraphicsItem *option);

    double getRotate() const { return m_rotate; }
    double getShear() const { return m_shear; }
    bool getHMirror() const { return m_bHmirror; }
    bool getVMirror() const { return m_bVmirror; }
    double getDx() const { return m_dx; }
    double getDy() const { return m_dy; }
    double handleAngle() const { return m_handleAngle; }
    QList<fillParam> getFillParams() const { return m_fillParams; }
    // Replaces the three fill entries; the current fill follows entry 0, with fill and outline on
    // when any entry has them on.
    void setFillParams(const QList<fillParam> &entries);
    // Replaces fill entry index (0 to 2) in place: setFillParams with that one entry changed.
    void setFillEntry(int index, const fillParam &entry);
    // What a fill entry a panel gives this shape becomes in it (a code keeps what keeps it readable).
    virtual fillParam panelFill(int index, const fillParam &entry) const { Q_UNUSED(index); return entry; }
    // genItemByParam after an edit of the fill or marking values. A kind made by refreshItem and
    // updateArrayList alone (refillsFillAlone) makes only the fill again, and the array lists,
    // while the outline is as the last refreshItem left it; the result is the same.
    void refill();
    // edit (when given), refill and a repaint of every shape among items (of one scene), at once
    // (ShapeRefill, whose rules edit keeps).
    static void genItemsByParam(const QList<QGraphicsItem *> &items,
                                const std::function<void(GraphicsBaseShape *)> &edit = {});

    // Element blocks of the project file shared by the shape kinds (GraphicsBaseShapeXml.cpp).
    // Readers take the reader on the block's start tag and leave it on the block's end tag.
    enum class FillForm { Single, Short, Full }; // unnumbered only; 8 a entry; 14 a entry
    static QString xmlReal(double value);
    static QString xmlFlag(bool on);
    // A real of the shared blocks as this shape writes it: six digits, or exactly where the shape
    // keeps its numbers to the last digit.
    QString fileReal(double value) const;
    virtual bool writesExactNumbers() const { return false; }
    static double xmlToReal(const QXmlStreamAttributes &attrs, const QString &name);
    static int xmlToInt(const QXmlStreamAttributes &attrs, const QString &name);
    static bool xmlToFlag(const QXmlStreamAttributes &attrs, const QString &name);
    void writePlacementAttributes(QXmlStreamWriter *xml) const;
    void readPlacementAttributes(QXmlStreamReader *xml);
    void writeMarkAttributes(QXmlStreamWriter *xml, bool pulseBeforeFreq) const;
    // Lenient: as the image elements read them, a malformed or non-finite value reads as 0 and only
    // a number beyond the bounds refuses the element.
    void readMarkAttributes(QXmlStreamReader *xml, bool lenient = false);
    void writePropertyAttributes(QXmlStreamWriter *xml, bool withInterval) const;
    void readPropertyAttributes(QXmlStreamReader *xml, bool withInterval);
    void writeArrayBlock(QXmlStreamWriter *xml) const;
    bool readArrayBlock(QXmlStreamReader *xml);
    void writeFillBlock(QXmlStreamWriter *xml, FillForm form) const;
    void readFillBlock(QXmlStreamReader *xml, FillForm form);
    // The element's children up to its end tag: "property", "array" and "fill" (in form) into the
    // shape, "param" through readParam, which reads that whole child and returns false to refuse
    // the element (reading stops there); others are skipped.
    bool readChildBlocks(QXmlStreamReader *xml, const std::function<bool()> &readParam,
                         FillForm form = FillForm::Full, bool withInterval = true);
    // The children of an element as readChildBlocks reads them, in their order: "property" (with
    // the count of network reads where the shape keeps one), "array", "param" written by
    // writeParam, and "fill" in its full form.
    void writeChildBlocks(QXmlStreamWriter *xml, const std::function<void()> &writeParam,
                          bool withNetCounts = false) const;
    // The pairs x0 y0 x1 y1 ... of the element the reader is on, count of them at most (and no
    // more than it has attributes), read in one pass over the attributes. A missing or
    // non-numeric coordinate reads as 0; a number that is not finite or beyond
    // kMaxFileCoordinate refuses the element.
    QList<QPointF> readPointTable(const QXmlStreamReader *xml, qsizetype count);
    // One child "data<i>" a polygon, with its point count "len" and its points as x0 y0 x1 y1 ...
    static void writePolygonTables(QXmlStreamWriter *xml, const QList<QPolygonF> &polygons);

    // An array grid beyond this many copies cannot come from the array dialog.
    static constexpr qint64 kMaxArrayCopies = 1000000;
    // Default of the "load/maxArrayPoints" setting (limits.ini): the most points (outline and
    // fill, all copies) one element's array may ask for. No real job comes near it; a 24 GiB
    // machine still lays it out.
    static constexpr qint64 kDefaultMaxArrayPoints = 50000000;
    static qint64 maxArrayPoints();

    // Loaded past what the open's budget or the array bound let it build: kept with its settings
    // and saved as it was read, without an outline.
    bool keptWithoutContent() const { return m_withoutContent; }

    // Exact copy of what edits change, for undo (GraphicsBaseShapeState.cpp).
    virtual void saveEditState(ShapeEditState &state) const;
    virtual void restoreEditState(const ShapeEditState &state);

    QQueue<QString> getNetStrList() const { return m_netStrList; }
    void setNetStrList(const QQueue<QString> &list)
    {
        SceneStructure::beforeChange();
        m_netStrList = list;
    }
    QMap<int, QString> getNetTcpStrList() const { return m_netTcpStrList; }
    void setNetTcpStrList(const QMap<int, QString> &map)
    {
        SceneStructure::beforeChange();
        m_netTcpStrList = map;
    }
    int getNetCounts() const { return m_netCounts; }
    void setNetCounts(int counts)
    {
        SceneStructure::beforeChange();
        m_netCounts = counts;
    }
    QQueue<QString> getScanStrList() const { return m_scanStrList; }
    void setScanStrList(const QQueue<QString> &list)
    {
        SceneStructure::beforeChange();
        m_scanStrList = list;
    }
    bool getB_foreceOutline() const { return m_bForeceOutline; }
    void setB_foreceOutline(bool on)
    {
        SceneStructure::beforeChange();
        m_bForeceOutline = on;
    }
    bool getBSerialCutSingal() const { return m_bSerialCutSingal; }
    void setBSerialCutSingal(bool on)
    {
        SceneStructure::beforeChange();
        m_bSerialCutSingal = on;
    }
    bool getBTXTReadFinish() const { return m_bTXTReadFinish; }
    void setBTXTReadFinish(bool on)
    {
        SceneStructure::beforeChange();
        m_bTXTReadFinish = on;
    }
    int getRepeatCount() const { return m_repeatCount; }
    void setRepeatCount(int count)
    {
        SceneStructure::beforeChange();
        m_repeatCount = count;
    }
    bool getBserialAdd() const { return m_bserialAdd; }
    void setBserialAdd(bool on)
    {
        SceneStructure::beforeChange();
        m_bserialAdd = on;
    }

protected:
    // True for kinds whose genItemByParam reads and writes the shape's own data only and tells the
    // scene through geometryWillChange and updatehandles alone: genItemsByParam may run it on the pool.
    virtual bool regeneratesOffThread() const { return false; }
    // True for kinds whose genItemByParam is refreshItem (this class's, then their own bookkeeping
    // only) and updateArrayList: refill may keep their outline.
    virtual bool refillsFillAlone() const { return false; }
    // The hatch runs labelled with the shape's layer from, which the last fill made, take the
    // layer to; runs of custom fill layers keep their codes. A kind that keeps more label maps
    // relabels them too.
    virtual void relabelHatchRuns(const QString &from, const QString &to);
    static void relabelRuns(QMap<int, QString> &runs, const QString &from, const QString &to);
    // prepareGeometryChange, unless this thread is making shapes for genItemsByParam.
    void geometryWillChange();
    // Whether this thread is making shapes for genItemsByParam: the scene is not told meanwhile.
    static bool sceneCallsHeld();

    // Copies the transform state (mirror, rotation, shear, rotation centre) and the array layout
    // into a duplicate of this shape.
    void copyTransformAndArrayTo(GraphicsBaseShape *copy) const;
    // Copies everything a frame-built duplicate needs: fill, outline, size, frame (which carries
    // size, mirror, rotation and shear: re-applying them through the setters would turn a
    // default-sized copy), transform state, array layout and marking parameters.
    void copyShapeStateTo(GraphicsBaseShape *copy) const;
    // Copies what a duplicate of a file-backed shape takes over instead of reading its file again:
    // outline, shown and source paths, polygons, hatch points, the single copy's outline, frame,
    // local rect, sizes, transform state and array layout, with the fill record, the mark
    // parameters, the layer and whether it follows the layer's parameters.
    void copyImportedGeometryTo(GraphicsBaseShape *copy) const;
    // The frame (base, current, its transform), the transform state and the array layout.
    void copyFrameTo(GraphicsBaseShape *copy) const;
    // refreshItem for a source path of straight edges built from these closed polygons in order
    // (its sub-polygons): maps them instead of reading the path back.
    void refreshFromPolygons(const QList<QPolygonF> &sourcePolygons);
    // refreshItem where nothing keeps the outline's polygons (no hatch entry enabled, and the
    // caller drops the polygon list): the polygon list is left empty. Takes refreshItem unless the
    // frame transform is the identity. sourceBounds, when given, is the source path's bounding rect
    // as its builder knows it: no pass over the path is then made for it, here or in boundingRect.
    void refreshWithoutPolygons(const QRectF *sourceBounds = nullptr);
    // Frame transform from base to current frame (quad-to-quad, or the segment form for a flat frame).
    void deriveFrameTransform();
    // Text, code and image kinds regenerate from their own parameters; the others refresh the outline.
    void regenerate(bool includeImage);
    QPointF arrayOffset(int k, int row) const;
    QList<fillParam> threeFillEntries() const;
    // Ends loadFromXml: builds the single copy, then lays out the array read from the element.
    // Copies that would hold more than maxArrayPoints() points, or more than the open's budget
    // has left, keep the element without content. False when the element is refused
    // (loadError() says why); nothing is built for a refused element.
    bool buildLoadedGeometry(const std::function<void()> &buildSingleCopy);
    // Drops the outline and fill built so far: the element is kept with its settings, and saved
    // as it was read, without content (counted as such in the open's budget).
    void keepWithoutContent();
    // Empties the outline, fill and copies lists and the outline path.
    void clearOutlineLists();

    MARK_PARAM m_param;
    bool m_withoutContent = false;
    // Set by a builder whose content the open's budget did not cover; buildLoadedGeometry then
    // keeps the element without content.
    bool m_pastBudget = false;
    bool m_useLayer = false;
    bool m_bserialAdd = false;
    int m_repeatCount = 1;
    QString m_fillError;
    // m_path's bounding rect where its builder knew it (refreshWithoutPolygons with bounds), so that
    // boundingRect of the code kinds need not read the whole path; cleared wherever m_path is
    // replaced otherwise.
    std::optional<QRectF> m_knownPathBounds;

private:
    // The rest of refreshItem, from the source polygons seen through the frame transform;
    // outlineOfPolys, when given, is the path of exactly these polygons, and outlineBounds, when
    // given, that path's bounding rect. Without keepPolygons the polygon list is left empty.
    // fromSource: the polygons are the source path's through the frame transform (refreshItem of a
    // kind whose outline refill may keep), and what the outline was made from is kept for refill.
    void refreshFrom(QList<QPolygonF> polys, const QPainterPath *outlineOfPolys = nullptr, bool keepPolygons = true,
                     const QRectF *outlineBounds = nullptr, bool fromSource = false);
    // refreshItem's fill alone, when the outline the last refreshItem made stands: its source,
    // frame and outline are as it left them (copies that share their data, compared at once while
    // nothing replaced them). False, with nothing done, otherwise.
    bool refillKeepingOutline();
    struct OutlineMade
    {
        QPainterPath source;
        QTransform transform;
        QPolygonF baseFrame;
        QPainterPath path;
        QPolygonF curFrame;
        QList<QPolygonF> polygons; // before the fill (a contour fill replaces the list)
        QList<QPolygonF> filled;   // after it
    };
    std::optional<OutlineMade> m_outlineMade;
};
