#include "drawobj/GraphicsBaseShape.h"
#include "drawobj/ShapeGeometryUtils.h"

#include "drawTextObj/GraphicsTextItem.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QPainterPathStroker>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtMath>

#include <algorithm>
#include <limits>

namespace {
constexpr double kTiny = 0.00001;

// Qt's quadToQuad writes a half-built result into its output when the second step fails.
bool safeQuadToQuad(const QPolygonF &from, const QPolygonF &to, QTransform &out)
{
    if (from.size() != 4 || to.size() != 4)
        return false;
    QTransform t;
    if (!QTransform::quadToQuad(from, to, t))
        return false;
    out = t;
    return true;
}

QPolygonF scaledFrame(const QPolygonF &frame, double sx, double sy)
{
    return QTransform::fromScale(sx, sy).map(frame);
}
}

GraphicsBaseShape::GraphicsBaseShape(QGraphicsItem *parent, const QRect &rect) : GraphicsRectItem(rect, false, parent)
{
    setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemSendsGeometryChanges);
    resetArrayOffsets();
}

void GraphicsBaseShape::deriveFrameTransform()
{
    if (baseFrameHasArea()) {
        if (!safeQuadToQuad(m_baseFrame, m_curFrame, m_frameTransform))
            qWarning() << "drawobj.cpp/GraphicsBaseShape.cpp GraphicsBaseShape::deriveFrameTransform: degenerate frame kept the last transform";
    } else if (!m_baseFrame.isEmpty() && !m_curFrame.isEmpty()) {
        m_frameTransform = transformFromLine(m_baseFrame, m_curFrame);
    }
}

void GraphicsBaseShape::regenerate(bool includeImage)
{
    const bool inSet = m_kind == 9 || m_kind == 10 || m_kind == 11 || m_kind == 16 || (includeImage && m_kind == 12);
    if (inSet) {
        genItemByParam();
    } else {
        refreshItem();
        updateArrayList();
    }
}

void GraphicsBaseShape::createItem(const QPainterPath &path)
{
    SceneStructure::beforeChange();
    const QRectF r = path.boundingRect();
    const QPainterPath centred = path.translated(-(r.x() + r.width() / 2), -(r.y() + r.height() / 2));
    const QRectF c = centred.boundingRect();
    QPolygonF frame;
    frame << c.topLeft() << c.topRight();
    if (m_kind != 2)
        frame << c.bottomRight() << c.bottomLeft();
    setBaseFrame(frame);
    m_curFrame = m_baseFrame;
    m_sourcePath = centred;
    m_sourceWidth = r.width();
    m_sourceHeight = r.height();
}

void GraphicsBaseShape::refreshItem()
{
    // What the outline is made from is kept only where refill can use it.
    refreshFrom(subpathPolygons(m_sourcePath, m_frameTransform), nullptr, true, nullptr, refillsFillAlone());
}

void GraphicsBaseShape::refill()
{
    SceneStructure::beforeChange();
    if (refillsFillAlone() && refillKeepingOutline()) {
        updateArrayList();
        return;
    }
    genItemByParam();
}

bool GraphicsBaseShape::refillKeepingOutline()
{
    if (!m_outlineMade || m_array_cols > 1 || m_array_rows > 1 || m_knownPathBounds)
        return false;
    const OutlineMade &made = *m_outlineMade;
    if (!(made.source == m_sourcePath) || made.transform != m_frameTransform || !(made.baseFrame == m_baseFrame)
        || !(made.path == m_path) || !(made.path == m_displayPath) || !(made.curFrame == m_curFrame)
        || !(made.filled == m_listPolygon))
        return false;
    m_listPolygon = made.polygons;
    fillPolygon();
    m_outlineMade->filled = m_listPolygon;
    return true;
}

void GraphicsBaseShape::refreshFromPolygons(const QList<QPolygonF> &sourcePolygons)
{
    qsizetype points = 0;
    for (const QPolygonF &poly : sourcePolygons)
        points += poly.size();
    // Polygons that are not the path's own points (a point the path dropped) take the path's road.
    if (points != m_sourcePath.elementCount()) {
        refreshItem();
        return;
    }
    // Without a frame transform the outline is the source path itself.
    if (m_frameTransform.type() == QTransform::TxNone && m_sourcePath.fillRule() == Qt::OddEvenFill) {
        refreshFrom(sourcePolygons, &m_sourcePath);
        return;
    }
    QList<QPolygonF> polys = sourcePolygons;
    for (QPolygonF &poly : polys) {
        for (QPointF &p : poly)
            p = m_frameTransform.map(p);
    }
    refreshFrom(std::move(polys));
}

void GraphicsBaseShape::refreshWithoutPolygons(const QRectF *sourceBounds)
{
    const bool hatched = std::any_of(m_fillParams.cbegin(), m_fillParams.cend(),
                                     [](const fillParam &entry) { return entry.enableFill; });
    if (hatched || m_frameTransform.type() != QTransform::TxNone || m_sourcePath.fillRule() != Qt::OddEvenFill) {
        refreshItem();
        return;
    }
    refreshFrom({}, &m_sourcePath, false, sourceBounds);
}

void GraphicsBaseShape::refreshFrom(QList<QPolygonF> polys, const QPainterPath *outlineOfPolys, bool keepPolygons,
                                    const QRectF *outlineBounds, bool fromSource)
{
    m_outlineMade.reset();
    m_knownPathBounds.reset();
    qsizetype points = 0;
    for (const QPolygonF &p : std::as_const(polys))
        points += p.size();
    QPainterPath outline;
    if (outlineOfPolys) {
        outline = *outlineOfPolys;
    } else {
        outline.reserve(int(qMin<qsizetype>(points, std::numeric_limits<int>::max() / 2)));
        for (const QPolygonF &p : std::as_const(polys))
            outline.addPolygon(p);
    }
    m_curFrame = m_frameTransform.map(m_baseFrame);

    const QPointF c = (outlineBounds ? *outlineBounds : outline.boundingRect()).center();
    // A moved outline's box is read from the path again: moving the box may round otherwise.
    if (outlineBounds && c.isNull())
        m_knownPathBounds = *outlineBounds;
    outline.translate(-c);
    m_curFrame.translate(-c);
    m_path = outline;
    // The outline's sub-polygons are the polygons moved with it, unless the path left a point out.
    if (!keepPolygons) {
        m_listPolygon.clear();
    } else if (m_path.elementCount() == points) {
        if (!c.isNull()) {
            for (QPolygonF &p : polys)
                p.translate(-c);
        }
        m_listPolygon = std::move(polys);
    } else {
        m_listPolygon = m_path.toSubpathPolygons();
    }
    const QList<QPolygonF> outlinePolygons = fromSource ? m_listPolygon : QList<QPolygonF>();

    fillPolygon();

    geometryWillChange();
    m_localRect = m_knownPathBounds ? *m_knownPathBounds : m_path.boundingRect();
    m_width = qAbs(m_localRect.width()) < kTiny ? 0 : m_localRect.width();
    m_height = qAbs(m_localRect.height()) < kTiny ? 0 : m_localRect.height();
    m_displayPath = m_path;
    updatehandles();

    storeMatrix(m_frameTransform);
    if (fromSource)
        m_outlineMade = OutlineMade{m_sourcePath, m_frameTransform, m_baseFrame, m_path, m_curFrame, outlinePolygons, m_listPolygon};
}

void GraphicsBaseShape::updateCoordinate(bool force)
{
    // A member keeps its place in its group: nothing to do, and mapping the path costs.
    if (parentItem() && !force)
        return;
    SceneStructure::beforeChange();
    const QPainterPath scenePath = mapToScene(m_displayPath);

    const QRectF outlineBox = m_path.boundingRect();
    const double sx = qAbs(m_localRect.width()) > 0.001 && outlineBox.width() != 0
                          ? m_localRect.width() / outlineBox.width() : 1;
    const double sy = qAbs(m_localRect.height()) > 0.001 && outlineBox.height() != 0
                          ? m_localRect.height() / outlineBox.height() : 1;
    if (baseFrameHasArea()) {
        m_curFrame = scaledFrame(m_curFrame, sx, sy);
        safeQuadToQuad(m_baseFrame, m_curFrame, m_frameTransform);
    } else {
        const double s = (sy == 1) ? sx : sy;
        m_curFrame = scaledFrame(m_curFrame, s, s);
        if (!m_baseFrame.isEmpty() && !m_curFrame.isEmpty())
            m_frameTransform = transformFromLine(m_baseFrame, m_curFrame);
    }
    genItemByParam();
    // Inside a group, pos is in the group's coordinates.
    const QPointF centre = scenePath.boundingRect().center();
    setPos(parentItem() ? parentItem()->mapFromScene(centre) : centre);
    updatehandles();
}

void GraphicsBaseShape::stretch(int handle, double sx, double sy, const QPointF &origin)
{
    SceneStructure::beforeChange();
    if (handle == 2 || handle == 6)
        sx = 1;
    else if (handle == 4 || handle == 9)
        sy = 1;
    m_isResizing = true;

    QTransform trans;
    if (m_width != 0 && m_height != 0) {
        const bool free = handle == -1 || (!m_bLockWH && baseFrameHasArea());
        trans.translate(origin.x(), origin.y());
        trans.scale(sx, free ? sy : sx);
        trans.translate(-origin.x(), -origin.y());
    } else if (m_width == 0) {
        trans.translate(origin.x(), origin.y());
        trans.scale(1, sy);
        trans.translate(-origin.x(), -origin.y());
    } else {
        trans.translate(origin.x(), origin.y());
        trans.scale(sx, 1);
        trans.translate(-origin.x(), -origin.y());
    }
    prepareGeometryChange();
    m_displayPath = trans.map(m_path);
    m_localRect = m_displayPath.boundingRect();
    updatehandles();
}

void GraphicsBaseShape::setWidth(double w)
{
    SceneStructure::beforeChange();
    if (m_width == 0) {
        qWarning() << "drawobj.cpp/GraphicsBaseShape.cpp GraphicsBaseShape::setWidth: shape has no width to scale";
        return;
    }
    m_curFrame = scaledFrame(m_curFrame, w / m_width, 1);
    deriveFrameTransform();
    if (auto *text = m_kind == 9 ? dynamic_cast<GraphicsTextItem *>(this) : nullptr)
        text->setRotiaWidth(w);
    else
        m_width = w;
    genItemByParam();
}

void GraphicsBaseShape::setHeght(double h)
{
    SceneStructure::beforeChange();
    if (m_height == 0) {
        qWarning() << "drawobj.cpp/GraphicsBaseShape.cpp GraphicsBaseShape::setHeght: shape has no height to scale";
        return;
    }
    m_curFrame = scaledFrame(m_curFrame, 1, h / m_height);
    deriveFrameTransform();
    if (auto *text = m_kind == 9 ? dynamic_cast<GraphicsTextItem *>(this) : nullptr)
        text->setRotiaHeight(h);
    else
        m_height = h;
    genItemByParam();
    prepareGeometryChange();
    m_localRect = m_path.boundingRect();
    m_width = m_localRect.width();
    m_height = m_localRect.height();
    updatehandles();
}

void GraphicsBaseShape::setWidthHeght(double w, double h)
{
    SceneStructure::beforeChange();
    if (m_width == 0 || m_height == 0) {
        qWarning() << "drawobj.cpp/GraphicsBaseShape.cpp GraphicsBaseShape::setWidthHeght: shape has no area to scale";
        return;
    }
    m_curFrame = scaledFrame(m_curFrame, w / m_width, h / m_height);
    deriveFrameTransform();
    if (auto *text = m_kind == 9 ? dynamic_cast<GraphicsTextItem *>(this) : nullptr) {
        text->setRotiaWH(w, h);
    } else {
        m_height = h;
        m_width = w;
    }
    genItemByParam();
    prepareGeometryChange();
    m_localRect = m_path.boundingRect();
    m_width = m_localRect.width();
    m_height = m_localRect.height();
    updatehandles();
}

void GraphicsBaseShape::setRotate(double angle, double dx, double dy)
{
    SceneStructure::beforeChange();
    m_bRotating = false;
    m_handleAngle = 0;
    const double old = m_rotate;
    m_curFrame = QTransform().rotate(angle - old).map(m_curFrame);
    deriveFrameTransform();
    m_rotate = angle;
    m_dx = dx;
    m_dy = dy;
    regenerate(true);

    const double delta = qDegreesToRadians(angle - old);
    const double s = qSin(delta);
    const double c = qCos(delta);
    moveBy(dx - c * dx + s * dy, dy - s * dx - c * dy);
    updatehandles();
}

void GraphicsBaseShape::setShear(double value)
{
    SceneStructure::beforeChange();
    m_curFrame = QTransform().shear(value - m_shear, 0).map(m_curFrame);
    safeQuadToQuad(m_baseFrame, m_curFrame, m_frameTransform);
    m_shear = value;
    regenerate(false);
}

void GraphicsBaseShape::setTilt(double value)
{
    SceneStructure::beforeChange();
    m_shear = value;
    regenerate(false);
    prepareGeometryChange();
    m_localRect = m_path.boundingRect();
    m_width = m_localRect.width();
    m_height = m_localRect.height();
    updatehandles();
}

void GraphicsBaseShape::setHMirror(bool on, double dx, double dy)
{
    SceneStructure::beforeChange();
    Q_UNUSED(dy);
    m_curFrame = scaledFrame(m_curFrame, -1, 1);
    if (!safeQuadToQuad(m_baseFrame, m_curFrame, m_frameTransform))
        m_frameTransform.scale(-1, 1);
    m_bHmirror = on;
    regenerate(true);
    moveBy(2 * dx, 0);
}

void GraphicsBaseShape::setVMirror(bool on, double dx, double dy)
{
    SceneStructure::beforeChange();
    Q_UNUSED(dx);
    m_curFrame = scaledFrame(m_curFrame, 1, -1);
    if (!safeQuadToQuad(m_baseFrame, m_curFrame, m_frameTransform))
        m_frameTransform.scale(1, -1);
    m_bVmirror = on;
    regenerate(true);
    moveBy(0, 2 * dy);
}

void GraphicsBaseShape::control(int dir, const QPointF &delta)
{
    SceneStructure::beforeChange();
    m_bRotating = true;
    const QPointF local = mapFromScene(delta);
    double newAngle = 0;
    if (dir == 8 || dir == 9) {
        const QPointF c = m_localRect.center();
        newAngle = qRadiansToDegrees(qAtan2(local.y() - c.y(), local.x() - c.x()));
    }
    prepareGeometryChange();
    m_rotatePreviewPath = QTransform().rotate(newAngle - m_handleAngle).map(m_rotatePreviewPath);
    m_handleAngle = newAngle;
    updatehandles();
}

void GraphicsBaseShape::updatehandles()
{
    if (sceneCallsHeld())
        return;
    GraphicsItem::updatehandles();
    for (SizeHandleRect *h : std::as_const(m_handles)) {
        if (h->dir() == 8) {
            const QPointF p = QTransform().rotate(m_handleAngle).map(QPointF(m_width / 2 + 200, 0));
            h->move(p.x(), p.y());
        }
    }
    update();
}

QRectF GraphicsBaseShape::boundingRect() const
{
    if (m_array_cols > 1 || m_array_rows > 1)
        return m_arrayPath.boundingRect();
    if (m_kind == 10 || m_kind == 11)
        return (m_knownPathBounds ? *m_knownPathBounds : m_path.boundingRect()).adjusted(-10, -10, 10, 10);
    const double pad = baseFrameHasArea() ? 10 : 100;
    return m_localRect.adjusted(-pad, -pad, pad, pad);
}

QPainterPath GraphicsBaseShape::shape() const
{
    QPainterPath path;
    if (m_array_cols > 1 || m_array_rows > 1) {
        path.addRect(m_arrayPath.boundingRect().adjusted(-30, -30, 30, 30));
    } else if (m_kind == 10 || m_kind == 11) {
        path.addRect(m_path.boundingRect().adjusted(-10, -10, 10, 10));
        path.closeSubpath();
    } else if (m_kind == 2) {
        path.addRect(m_sourcePath.boundingRect().adjusted(-30, -30, 30, 30));
    } else if (baseFrameHasArea()) {
        path.addPolygon(m_curFrame);
        path.closeSubpath();
    } else {
        path.addRect(m_path.boundingRect().adjusted(-100, -100, 100, 100));
    }

    if (path.isEmpty() || m_pen.style() == Qt::NoPen)
        return path;
    QPainterPathStroker stroker;
    stroker.setCapStyle(m_pen.capStyle());
    stroker.setJoinStyle(m_pen.joinStyle());
    stroker.setMiterLimit(m_pen.miterLimit());
    stroker.setWidth(m_pen.widthF() <= 0 ? 0.00000001 : m_pen.widthF());
    QPainterPath result = stroker.createStroke(path);
    result.addPath(path);
    return result;
}

QList<QPolygonF> GraphicsBaseShape::getTransformedPolygons() const
{
    const QTransform t = sceneTransform();
    QList<QPolygonF> result;
    result.reserve(m_listPolygon.size());
    for (const QPolygonF &p : m_listPolygon)
        result.append(t.map(p));
    return result;
}

void GraphicsBaseShape::setIndexlayer(const QString &layer)
{
    // The hatch lines are marked and painted by their run's label: the shape's own runs follow it
    // to the new layer, with or without a new fill.
    if (layer == m_indexlayer) {
        update();
        return;
    }
    SceneStructure::beforeChange();
    relabelHatchRuns(m_indexlayer, layer);
    m_indexlayer = layer;
    update();
}

void GraphicsBaseShape::relabelRuns(QMap<int, QString> &runs, const QString &from, const QString &to)
{
    for (QString &name : runs) {
        if (name == from)
            name = to;
    }
}

void GraphicsBaseShape::relabelHatchRuns(const QString &from, const QString &to)
{
    relabelRuns(m_pointsMap, from, to);
    relabelRuns(m_singlePointsMap, from, to);
}

void GraphicsBaseShape::saveTransAttributes(QXmlStreamWriter *xml)
{
    const auto num = [](double v) { return QString::number(v, 'g', 6); };
    xml->writeAttribute(QStringLiteral("m_m11"), num(m_m11));
    xml->writeAttribute(QStringLiteral("m_m12"), num(m_m12));
    xml->writeAttribute(QStringLiteral("m_m13"), num(m_m13));
    xml->writeAttribute(QStringLiteral("m_m21"), num(m_m21));
    xml->writeAttribute(QStringLiteral("m_m22"), num(m_m22));
    xml->writeAttribute(QStringLiteral("m_m23"), num(m_m23));
    xml->writeAttribute(QStringLiteral("m_m31"), num(m_m31));
    xml->writeAttribute(QStringLiteral("m_m32"), num(m_m32));
    xml->writeAttribute(QStringLiteral("m_m33"), num(m_m33));
    xml->writeAttribute(QStringLiteral("bVarText"), bVarText ? QStringLiteral("1") : QStringLiteral("0"));
    xml->writeAttribute(QStringLiteral("useLayer"), property("useLayer").toBool() ? QStringLiteral("1") : QStringLiteral("0"));
}

bool GraphicsBaseShape::loadTransAttributes(QXmlStreamReader *xml)
{
    const double c = kMaxFileCoordinate;
    double m[9];
    static const char *const names[9] = {"m_m11", "m_m12", "m_m13", "m_m21", "m_m22",
                                         "m_m23", "m_m31", "m_m32", "m_m33"};
    for (int i = 0; i < 9; ++i)
        m[i] = readReal(xml, QLatin1String(names[i]), -c, c);
    const bool varText = readFlag(xml, QStringLiteral("bVarText"));
    const bool useLayer = readFlag(xml, QStringLiteral("useLayer"));
    if (loadRefused())
        return false;
    m_m11 = m[0];
    m_m12 = m[1];
    m_m13 = m[2];
    m_m21 = m[3];
    m_m22 = m[4];
    m_m23 = m[5];
    m_m31 = m[6];
    m_m32 = m[7];
    m_m33 = m[8];
    m_frameTransform.reset();
    // An element without the matrix (written by hand) reads nine zeros: it has no frame transform.
    if (std::all_of(std::begin(m), std::end(m), [](double v) { return v == 0.0; })) {
        m_m11 = m_m22 = m_m33 = 1;
    } else {
        m_frameTransform.setMatrix(m_m11, m_m12, m_m13, m_m21, m_m22, m_m23, m_m31, m_m32, m_m33);
    }
    bVarText = varText;
    setProperty("useLayer", int(useLayer));
    return true;
}

void GraphicsBaseShape::copyTransformAndArrayTo(GraphicsBaseShape *copy) const
{
    copy->m_bHmirror = m_bHmirror;
    copy->m_bVmirror = m_bVmirror;
    copy->m_rotate = m_rotate;
    copy->m_dx = m_dx;
    copy->m_dy = m_dy;
    copy->m_shear = m_shear;
    copy->m_array_mode = m_array_mode;
    copy->m_array_cols = m_array_cols;
    copy->m_array_rows = m_array_rows;
    copy->m_array_col_margin = m_array_col_margin;
    copy->m_array_row_margin = m_array_row_margin;
    copy->m_array_x_offset = m_array_x_offset;
    copy->m_array_y_offset = m_array_y_offset;
}

void GraphicsBaseShape::copyFrameTo(GraphicsBaseShape *copy) const
{
    copy->setBaseFrame(m_baseFrame);
    copy->m_curFrame = m_curFrame;
    copy->m_frameTransform = m_frameTransform;
    copyTransformAndArrayTo(copy);
}

void GraphicsBaseShape::copyImportedGeometryTo(GraphicsBaseShape *copy) const
{
    copy->m_path = m_path;
    copy->m_displayPath = m_displayPath;
    copy->m_sourcePath = m_sourcePath;
    copy->m_listPolygon = m_listPolygon;
    copy->m_listFillPolygon = m_listFillPolygon;
    copy->m_listPoints = m_listPoints;
    copy->m_singlePolygons = m_singlePolygons;
    copy->m_singlePoints = m_singlePoints;
    copy->m_localRect = m_localRect;
    copy->m_width = m_width;
    copy->m_height = m_height;
    copy->m_sourceWidth = m_sourceWidth;
    copy->m_sourceHeight = m_sourceHeight;
    copyFrameTo(copy);
    copy->m_fill = m_fill;
    copy->m_param = m_param;
    copy->m_indexlayer = m_indexlayer;
    copy->setProperty("useLayer", property("useLayer").toBool());
}

void GraphicsBaseShape::copyShapeStateTo(GraphicsBaseShape *copy) const
{
    copy->m_fill = m_fill;
    copy->m_fillParams[0] = m_fill;
    copy->m_path = m_path;
    copy->m_knownPathBounds = m_knownPathBounds;
    copy->m_listPolygon = m_listPolygon;
    copy->m_listPoints = m_listPoints;
    copy->m_width = m_width;
    copy->m_height = m_height;
    copyFrameTo(copy);
    copy->m_arrayWidth = m_arrayWidth;
    copy->m_arrayHeight = m_arrayHeight;
    copy->m_param = m_param;
}
