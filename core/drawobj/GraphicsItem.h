#pragma once

#include "drawobj/AbstractShapeType.h"
#include "drawobj/SceneStructure.h"
#include "records/fillParam.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QQueue>
#include <QTransform>

#include <functional>

class GraphicsBaseShape;

// State shared by every single shape on the canvas: outline and fill geometry, the transform
// frame, array layout, layer and variable-text bookkeeping, and the nine size handles.
// Every setter of what a file or a job holds (here and in the shape classes) calls
// SceneStructure::beforeChange first, so work reading the items over turns finishes before it.
// Width and height of a shape are the m_width/m_height of AbstractShapeType.
class GraphicsItem : public QObject, public AbstractShapeType<QGraphicsItem>
{
    Q_OBJECT
public:
    enum { Type = QGraphicsItem::UserType + 1 };

    explicit GraphicsItem(QGraphicsItem *parent = nullptr);
    ~GraphicsItem() override;

    int type() const override { return Type; }
    // The shape this item is, or null for a bare item. One virtual call: a cast through the
    // meta-object reads the object's private data, a memory miss for each leaf a group edit walks.
    virtual GraphicsBaseShape *baseShape() { return nullptr; }
    // Whether boundingRect() reads the item's own fields only, so another thread may read it while
    // this one waits. Reading a path's box may fill the path's cached box, which copies of a shape
    // share: a class whose box reads one says false.
    virtual bool boxReadsFieldsOnly() const { return false; }
    // Whether updateCoordinate(false) does nothing while the item is in a group.
    virtual bool updatesNothingAsMember() const { return false; }
    virtual QPixmap image();
    void updatehandles() override;
    // The nine size handles are child items made when first needed (selection, a handle query):
    // an unselected shape carries none, which keeps drawings of many shapes light.
    const QList<SizeHandleRect *> &handles() const
    {
        ensureHandles();
        return m_handles;
    }
    int handleCount() const override { return int(m_handles.size()) + (m_handlesMade ? 0 : 9); }
    QPointF handlePos(int handle) const override
    {
        ensureHandles();
        return AbstractShapeType::handlePos(handle);
    }
    int collidesWithHandle(const QPointF &point, QGraphicsView *view = nullptr) const override;

    // While one lives, a shape selected for the first time makes its handles only when the last
    // batch ends, and only if it is still selected then: shapes selected to be gathered into a
    // group never make the handles the group would hide again at once.
    class HandleBatch
    {
    public:
        HandleBatch();
        ~HandleBatch();
        HandleBatch(const HandleBatch &) = delete;
        HandleBatch &operator=(const HandleBatch &) = delete;
    };
    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;

    bool readBaseAttributes(QXmlStreamReader *xml);
    bool writeBaseAttributes(QXmlStreamWriter *xml);

    // Why the last loadFromXml refused its element, naming the element and the field; empty when
    // the element loaded.
    QString loadError() const { return m_loadError; }

    // Bounds of the numbers a shape element may hold. Coordinates, sizes and offsets in scene
    // units (2 km): far beyond any field, well inside what the hatch and the board arithmetic
    // take exactly. Angles in degrees: a hundred turns.
    static constexpr double kMaxFileCoordinate = 1e8;
    static constexpr double kMaxFileAngle = 36000;
    // Layer numbers name a pen of the layer table; "0" and "" read as the first layer.
    static constexpr int kMaxFileLayer = 65535;

    QMap<int, QString> getPointsMap() const { return m_pointsMap; }

    // Outline colour of a layer number ("1" is the first entry of CommonApi::GlobalItemColor).
    // A layer outside the colour list, or an empty list, gives black instead of failing.
    static QColor layerColor(const QString &layer);

    // Draws hatch lines with the painter's pen. Where they lie denser than a few per device pixel
    // (a zoomed-out job of thousands of filled shapes) only an even sample of them is drawn: the
    // area looks the same and a repaint costs what the pixels cost, not what the lines cost.
    static void drawHatchLines(QPainter *painter, const QLineF *lines, qsizetype count);
    // Fills the box with the colour when it spans no more than kTinyPixels device pixels either
    // way, and tells whether it did: outline and hatch lines of a shape that small cover those
    // pixels anyway, at many times the cost (a zoomed-out job of tens of thousands of shapes).
    static constexpr double kTinyPixels = 3;
    static bool paintTiny(QPainter *painter, const QRectF &box, const QColor &color);
    // Fills the closed outline with the colour, for a hatch dense enough to look filled, and draws
    // it with a cosmetic pen of the outline colour (of the fill colour where that is invalid).
    static void paintSolid(QPainter *painter, const QPolygonF &outline, const QColor &color, const QColor &outlinePen);

    int kind() const { return m_kind; }
    void setKind(int kind)
    {
        SceneStructure::beforeChange();
        m_kind = kind;
    }
    double width() const { return m_width; }
    double height() const { return m_height; }
    const QPainterPath &outlinePath() const { return m_path; }
    const QPainterPath &displayPath() const { return m_displayPath; }
    QList<QPointF> fillPoints() const { return m_listPoints; }
    QTransform frameTransform() const { return m_frameTransform; }
    QPolygonF currentFrame() const { return m_curFrame; }
    QPolygonF baseFrame() const { return m_baseFrame; }
    // Whether the base frame spans an area (width and height not 0), kept with the frame: the
    // bounding rectangle asks on every scene query.
    // In a pass over many items, asks for the memory that Qt and the shape read of the items a
    // little ahead of item i: a large project's items lie pages apart, and a pass that waits for
    // each in turn spends most of its time waiting.
    template<typename Item>
    static void prefetchAhead(const QList<Item *> &items, qsizetype i)
    {
        if (i + 2 * kPrefetchAhead < items.size())
            __builtin_prefetch(items.at(i + 2 * kPrefetchAhead));
        if (i + kPrefetchAhead < items.size())
            prefetch(items.at(i + kPrefetchAhead));
    }
    static void prefetch(const QGraphicsItem *item);
    static constexpr qsizetype kPrefetchAhead = 16;
    // The items for which keep(item) holds, in their order. keep only reads: the pool shares a
    // large list's, each stretch asking for its items a little ahead.
    static QList<QGraphicsItem *> itemsWhere(const QList<QGraphicsItem *> &items,
                                             const std::function<bool(QGraphicsItem *)> &keep);
    // Before a change of count items of scene: from kRepaintWholeFrom on, the whole scene is
    // repainted at once, and Qt records no changed box of each item meanwhile (nor on its next
    // pass over them).
    static void changedMany(QGraphicsScene *scene, qsizetype count);
    static constexpr qsizetype kRepaintWholeFrom = 2000;
    bool baseFrameHasArea() const { return m_baseFrameHasArea; }
    bool lockWH() const { return m_bLockWH; }
    void setLockWH(bool on) { m_bLockWH = on; }
    bool rotating() const { return m_bRotating; }
    // Start of a rotation-handle drag: the preview turns from the outline as it is.
    void resetRotatePreview() { m_rotatePreviewPath = m_path; }

    // Single copy and layout of an item array.
    int arrayCols() const { return m_array_cols; }
    int arrayRows() const { return m_array_rows; }
    // Sets the grid and resets the per-copy offsets to C x R zeros.
    void setArrayGrid(int cols, int rows, double colMargin, double rowMargin, int mode);
    void setArrayOffset(int col, int row, double dx, double dy);
    // Scales the pitches and the per-copy offsets; the copies move at the next regeneration.
    void scaleArrayLayout(double sx, double sy);
    double arrayWidth() const { return m_arrayWidth; }
    double arrayHeight() const { return m_arrayHeight; }
    const QPainterPath &arrayPath() const { return m_arrayPath; }
    void setSingleCopy(const QList<QPolygonF> &polygons, const QList<QPointF> &points,
                       const QMap<int, QString> &texts);

    bool isPrint() const { return m_bPrint; }
    void setPrint(bool on)
    {
        SceneStructure::beforeChange();
        m_bPrint = on;
    }
    bool isVarText() const { return bVarText; }
    void setVarText(bool on)
    {
        SceneStructure::beforeChange();
        bVarText = on;
    }
    const fillParam &getFill() const { return m_fill; }

protected:
    // Makes the nine size handles now, ahead of handles a subclass adds after them.
    void ensureHandles() const;
    // For kinds without the nine: they are deleted and never made.
    void dropSizeHandles();
    // Field reads of loadFromXml. A missing or non-numeric value reads as 0; a number that is not
    // finite, or lies outside [lo, hi], refuses the element: the first such field is kept as the
    // reason and the read gives 0. The reader must be on the element holding the attributes.
    void beginLoad(const QXmlStreamReader *xml);
    bool loadRefused() const { return !m_loadError.isEmpty(); }
    void refuseLoad(const QString &reason);
    void refuseField(const QXmlStreamReader *xml, const QString &field, const QString &problem);
    double readReal(const QXmlStreamReader *xml, const QString &field, double lo, double hi);
    int readInt(const QXmlStreamReader *xml, const QString &field, int lo, int hi);
    // The same for the elements read leniently: a missing, malformed or non-finite value reads as
    // 0 (an integer past the int range too); only a number outside [lo, hi] refuses the element.
    double readLenientReal(const QXmlStreamReader *xml, const QString &field, double lo, double hi);
    int readLenientInt(const QXmlStreamReader *xml, const QString &field, int lo, int hi);
    bool readFlag(const QXmlStreamReader *xml, const QString &field);
    // A layer name: numbers must lie in 0..kMaxFileLayer; other text is kept as it is.
    QString readLayer(const QXmlStreamReader *xml, const QString &field);

    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void resetArrayOffsets();
    void setBaseFrame(const QPolygonF &frame)
    {
        m_baseFrame = frame;
        const QRectF r = frame.boundingRect();
        m_baseFrameHasArea = r.width() != 0 && r.height() != 0;
    }

    QList<QPointF> m_listPoints;          // fill points (hatch segments as pairs)
    QMap<int, QString> m_pointsMap;       // point texts: layer name keyed by fill point count
    QList<QPolygonF> m_listPolygon;       // outline polygons
    QList<QPolygonF> m_listFillPolygon;   // fill polygons / indented-outline list
    QPainterPath m_path;                  // flattened outline, centred on the item
    QPainterPath m_displayPath;           // outline as shown (stretched while a handle is dragged)
    QPainterPath m_extraPath;             // further path kept by subclasses
    fillParam m_fill;                     // the fill hatch generation starts from
    fillParam m_fill1;
    fillParam m_fill2;
    QList<fillParam> m_fillParams;        // the shape's fill entries
    double m_rotate = 0;
    double m_handleAngle = 0;             // rotation handle angle during a drag
    double m_dx = 0;                      // item to centre of the last rotation
    double m_dy = 0;
    double m_shear = 0;
    bool m_bHmirror = false;
    bool m_bVmirror = false;
    QTransform m_frameTransform;          // source path -> item coordinates
    QPolygonF m_baseFrame; // set through setBaseFrame: it keeps m_baseFrameHasArea
    QPolygonF m_curFrame;
    QPainterPath m_rotatePreviewPath;
    bool m_bLockWH = true;                // stretches keep the aspect ratio
    bool m_bRotating = false;             // rotation handle is being dragged
    QPainterPath m_sourcePath;
    QList<QPolygonF> m_singlePolygons;
    QList<QPointF> m_singlePoints;
    QMap<int, QString> m_singlePointsMap;
    double m_sourceWidth = 0;
    double m_sourceHeight = 0;
    double m_arrayWidth = 0;
    double m_arrayHeight = 0;
    int m_array_mode = 0;
    int m_kind = 0;                       // DrawShape value
    bool m_baseFrameHasArea = false;
    int m_array_cols = 1;
    int m_array_rows = 1;
    double m_array_col_margin = 400;
    double m_array_row_margin = 400;
    QList<QList<double>> m_array_x_offset; // [column][row]
    QList<QList<double>> m_array_y_offset;
    QPainterPath m_arrayPath;
    bool m_handlesMade = false;
    bool m_bPrint = true;
    bool m_bDisplay = true;
    bool m_bInterval = false;
    int m_iInterval = 1;
    QString m_indexlayer = QStringLiteral("1"); // layer number
    QQueue<QString> m_netStrList;
    QMap<int, QString> m_netTcpStrList;
    int m_netCounts = 0;
    QQueue<QString> m_scanStrList;
    bool m_bForeceOutline = false;
    bool m_bSerialCutSingal = false;
    bool m_bTXTReadFinish = false;
    int m_paintCycleLimit = -1;
    int m_varTextStep = 1;
    double m_m11 = 0, m_m12 = 0, m_m13 = 0;
    double m_m21 = 0, m_m22 = 0, m_m23 = 0;
    double m_m31 = 0, m_m32 = 0, m_m33 = 0;
    // Keeps the frame transform's nine values as the records carry them.
    void storeMatrix(const QTransform &t)
    {
        m_m11 = t.m11(), m_m12 = t.m12(), m_m13 = t.m13();
        m_m21 = t.m21(), m_m22 = t.m22(), m_m23 = t.m23();
        m_m31 = t.m31(), m_m32 = t.m32(), m_m33 = t.m33();
    }
    bool bVarText = false;
    QString m_loadElement;                // element of the load in progress
    qint64 m_budgetAsksAtLoad = 0;        // LoadBudget::asksOnThisThread() when it began
    QString m_loadError;
};
