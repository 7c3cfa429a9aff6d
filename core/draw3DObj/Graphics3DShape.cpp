/*
 * Turns layers of contours into a shape that is outlined by one rectangle and painted as dots.
 * gatherDots flattens the layers and measures them, and finishGeometry builds the outline, the 3D
 * values and the array from that; the constructor that is given dots skips the gathering. Painting
 * tries a cached picture first and falls back to the points. The free functions at the end work on
 * plain point lists and touch no shape: they split long edges, test points and fill a contour with
 * a grid.
 */
#include "draw3DObj/Graphics3DShape.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

namespace {
// No edge of a ring handed to the engraver is longer than this, in scene units.
constexpr double kMaxRingEdge = 2.5;
// Longest side of the dots' picture, in device pixels; zoomed in further the points are drawn.
constexpr double kMostDotPictureSide = 4096;
}

// Without generate the shape has its layers but no dots or outline until genItemByParam runs;
// duplicate relies on this to fill in the other fields first.
Graphics3DShape::Graphics3DShape(Groups groups, int steps, float spacing, bool generate, QGraphicsItem *parent,
                                 QList<double> spaces)
    : GraphicsBaseShape(parent, QRect(-200, -200, 401, 401))
    , m_contourGroups(std::move(groups))
    , m_spaces(std::move(spaces))
{
    m_kind = 19;
    m_3DParam.step_deep = steps;
    m_3DParam.slice_space = double(spacing);
    if (generate) {
        m_width = 0;
        m_height = 0;
        genItemByParam();
    }
}

// The dots and bounds must come from these same groups: nothing checks them, and they become the
// painted points and the outline as they are.
Graphics3DShape::Graphics3DShape(Groups groups, QPolygonF dots, const QRectF &bounds, int steps, float spacing,
                                 QList<double> spaces)
    : GraphicsBaseShape(nullptr, QRect(-200, -200, 401, 401))
    , m_contourGroups(std::move(groups))
    , m_spaces(std::move(spaces))
    , m_dots(std::move(dots))
{
    m_kind = 19;
    m_3DParam.step_deep = steps;
    m_3DParam.slice_space = double(spacing);
    m_width = 0;
    m_height = 0;
    m_frameTransform = QTransform();
    if (m_contourGroups.isEmpty()) {
        m_dots.clear();
        return;
    }
    m_doneContours = m_contourGroups;
    finishGeometry(bounds);
}

Graphics3DShape::~Graphics3DShape() = default;

QPolygonF Graphics3DShape::gatherDots(const Groups &groups, QRectF *bounds)
{
    QPolygonF dots;
    // Counting first allows a single reserve, so the list does not grow by repeated copying.
    qsizetype count = 0;
    for (const QList<QList<QPointF>> &group : groups)
        for (const QList<QPointF> &contour : group)
            count += contour.size();
    dots.reserve(count);
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const QList<QList<QPointF>> &group : groups) {
        for (const QList<QPointF> &contour : group) {
            for (const QPointF &p : contour) {
                // The first point seeds the box. Starting from the zeros would pull the origin in:
                // points from x = 5 to 9 would give a box from 0 to 9.
                if (dots.isEmpty()) {
                    minX = maxX = p.x();
                    minY = maxY = p.y();
                } else {
                    minX = qMin(minX, p.x());
                    maxX = qMax(maxX, p.x());
                    minY = qMin(minY, p.y());
                    maxY = qMax(maxY, p.y());
                }
                dots.append(p);
            }
        }
    }
    if (bounds)
        *bounds = dots.isEmpty() ? QRectF() : QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
    return dots;
}

void Graphics3DShape::genItemByParam()
{
    m_frameTransform = QTransform();
    if (m_contourGroups.isEmpty())
        return;
    // The transform was just reset: the processed layers are the layers themselves, shared, and
    // the outline is their bounding box. Large models have millions of points and this runs on the
    // scene's thread, so no per-point path is built.
    m_doneContours = m_contourGroups;
    QRectF bounds;
    m_dots = gatherDots(m_contourGroups, &bounds);
    finishGeometry(bounds);
}

// Expects m_dots and m_doneContours to be set already. An empty dot list leaves an empty contour
// path.
void Graphics3DShape::finishGeometry(const QRectF &bounds)
{
    // The cached picture is checked against scale and colour only, so new dots must drop it here.
    m_dotPicture = QImage();
    m_contourPath = QPainterPath();
    if (!m_dots.isEmpty())
        m_contourPath.addRect(bounds);

    QPainterPath frame;
    frame.addRect(m_contourPath.boundingRect());
    createItem(frame);
    refreshItem();
    m_3DParam.scale3D = m_m11;
    // 20 layers at a spacing of 0.5 and a scale of 1 give a height of 10.
    m_3DParam.zheight = double(m_doneContours.size()) * m_3DParam.slice_space * m_3DParam.scale3D;
    // The geometry just built is stored as the single copy before genArray runs, which is needed
    // only for more than one column or row.
    setSingleCopy(m_listPolygon, m_listPoints, m_pointsMap);
    if (m_array_cols > 1 || m_array_rows > 1)
        genArray();
    update();
}

void Graphics3DShape::refreshItem()
{
    m_frameTransform = QTransform();
    GraphicsBaseShape::refreshItem();
}

void Graphics3DShape::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget);
    const QColor colour = layerColor(m_indexlayer);
    // A pen of width 0 is cosmetic: a dot stays one pixel at any zoom.
    painter->setPen(QPen(QBrush(colour), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (!m_dots.isEmpty() && !paintDotPicture(painter, colour)) {
        // One pixel a dot: smoothing millions of them costs far more than the dots show.
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->drawPoints(m_dots);
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (option && (option->state & QStyle::State_Selected))
        graphicsItem_highlightSelected(this, painter, option);
}

bool Graphics3DShape::paintDotPicture(QPainter *painter, const QColor &colour)
{
    const QTransform toDevice = painter->deviceTransform();
    // TxScale still admits shifts and mirroring. A negative scale works because mapRect returns a
    // normalised box, and the dots are measured from its left and top.
    if (toDevice.type() > QTransform::TxScale)
        return false;
    const QPointF scale(toDevice.m11(), toDevice.m22());
    const QRectF box = m_contourPath.boundingRect();
    // The picture's grid is the device's, up to a shift: only the scale makes it again.
    const QRectF scaled = QTransform::fromScale(scale.x(), scale.y()).mapRect(box);
    // Written as a negated <= so that a NaN size is refused too.
    if (!(scaled.width() <= kMostDotPictureSide) || !(scaled.height() <= kMostDotPictureSide))
        return false;
    if (m_dotPicture.isNull() || m_dotScale != scale || m_dotColour != colour) {
        // The extra pixel holds dots on the far edge: a box exactly 100 wide puts its last dot in
        // column 100, which needs 101 columns.
        const int w = int(std::ceil(scaled.width())) + 1, h = int(std::ceil(scaled.height())) + 1;
        m_dotPicture = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
        if (m_dotPicture.isNull())
            return false;
        m_dotPicture.fill(Qt::transparent);
        const QRgb ink = qPremultiply(colour.rgba());
        auto *bits = reinterpret_cast<QRgb *>(m_dotPicture.bits());
        // bits counts in pixels, so the line length in bytes is converted before it is used as a
        // row step.
        const qsizetype stride = m_dotPicture.bytesPerLine() / qsizetype(sizeof(QRgb));
        for (const QPointF &p : std::as_const(m_dots)) {
            // At scale 2 with the box starting at -10, scaled.left() is -20, and a point at x =
            // 3.3 lands in column floor(6.6 + 20) = 26.
            const int x = int(std::floor(p.x() * scale.x() - scaled.left()));
            const int y = int(std::floor(p.y() * scale.y() - scaled.top()));
            // Writes go straight to memory, so a dot rounded past the border must be skipped.
            if (x >= 0 && y >= 0 && x < w && y < h)
                bits[y * stride + x] = ink;
        }
        m_dotScale = scale;
        m_dotColour = colour;
    }
    // Placed in device pixels, whatever the painter's own transform. The device adds a transform
    // of its own below the painter's (a widget's place in its window, the pixel ratio): the picture
    // goes through its inverse, so that it is not applied twice.
    const QPointF at = scaled.topLeft() + QPointF(toDevice.dx(), toDevice.dy());
    painter->save();
    painter->resetTransform();
    const QTransform own = painter->deviceTransform();
    painter->setWorldTransform(QTransform::fromTranslate(at.x(), at.y()) * own.inverted());
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    m_dotPicture.setDevicePixelRatio(1.0);
    painter->drawImage(QPointF(0, 0), m_dotPicture);
    painter->restore();
    return true;
}

QGraphicsItem *Graphics3DShape::duplicate() const
{
    // The layers are implicitly shared, not copied point by point. The copy has no parent or
    // scene, and the caller owns it.
    auto *copy = new Graphics3DShape(m_contourGroups, m_3DParam.step_deep, float(m_3DParam.slice_space), false,
                                     nullptr, m_spaces);
    copy->m_fill = m_fill;
    copy->m_fillParams = m_fillParams;
    copy->m_listPoints = m_listPoints;
    copy->m_pointsMap = m_pointsMap;
    copy->m_listFillPolygon = m_listFillPolygon;
    copy->m_width = m_width;
    copy->m_height = m_height;
    copy->m_heldContours = m_heldContours;
    copy->m_withoutContent = m_withoutContent;
    copyTransformAndArrayTo(copy);
    copy->setPos(pos());
    copy->m_sourceWidth = m_sourceWidth;
    copy->m_sourceHeight = m_sourceHeight;
    copy->m_sourcePath = m_sourcePath;
    copy->m_param = m_param;
    copy->m_indexlayer = m_indexlayer;
    copy->setProperty("useLayer", property("useLayer").toBool());
    copy->m_3DParam = m_3DParam;
    // Runs after the array settings and the 3D parameters are in place, because finishGeometry
    // reads both; it also rebuilds the dots and the outline, which are not copied above.
    copy->genItemByParam();
    copy->updatehandles();
    return copy;
}

double calculateDistance(const QPointF &a, const QPointF &b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

namespace {

// Appends only the points strictly between a and b; the caller adds the ends.
void insertOnEdge(QList<QPointF> &out, const QPointF &a, const QPointF &b)
{
    const double length = calculateDistance(a, b);
    if (!(length > kMaxRingEdge))
        return;
    // A length of 6 gives k = ceil(2.4) = 3, so points go in at one and two thirds and each piece
    // is 2 long.
    const int k = int(std::ceil(length / kMaxRingEdge));
    const QPointF edge = b - a;
    for (int j = 1; j < k; ++j)
        out.append(a + edge * (double(j) / k));
}

} // namespace

// An open contour (0,0), (6,0) becomes 0, 2, 4, 6 and then 4, 2 along x: the way back is filled as
// well, without repeating the first point.
QList<QPointF> processRing(const QList<QPointF> &contour)
{
    const qsizetype n = contour.size();
    if (n < 2)
        return contour;
    QList<QPointF> out;
    out.reserve(n);
    for (qsizetype i = 0; i + 1 < n; ++i) {
        out.append(contour.at(i));
        insertOnEdge(out, contour.at(i), contour.at(i + 1));
    }
    out.append(contour.at(n - 1));
    // The closing edge: nothing when the contour is closed.
    insertOnEdge(out, contour.at(n - 1), contour.at(0));
    return out;
}

Graphics3DShape::Groups processContours(const Graphics3DShape::Groups &groups)
{
    Graphics3DShape::Groups out;
    out.reserve(groups.size());
    for (const QList<QList<QPointF>> &group : groups) {
        QList<QList<QPointF>> g;
        g.reserve(group.size());
        for (const QList<QPointF> &contour : group)
            g.append(processRing(contour));
        out.append(g);
    }
    return out;
}

// Counts the edges crossed to the right of the point; an odd number means inside. For a square
// from 0 to 4, the point (2,2) crosses only the edge at x = 4.
bool isPointInContour(const QPointF &point, const QList<QPointF> &polygon)
{
    const qsizetype n = polygon.size();
    if (n <= 0)
        return false;
    const double x = point.x(), y = point.y();
    bool inside = false;
    for (qsizetype i = 0, j = n - 1; i < n; j = i++) {
        const QPointF &pi = polygon.at(i);
        const QPointF &pj = polygon.at(j);
        // Comparing with > on both ends counts a shared corner once, and it rules out horizontal
        // edges before the division by their zero height. Points on the square's left edge count
        // as inside, those on its right edge do not.
        if ((pi.y() > y) != (pj.y() > y) && x < (y - pi.y()) * (pj.x() - pi.x()) / (pj.y() - pi.y()) + pi.x())
            inside = !inside;
    }
    return inside;
}

// The grid starts at the corner of the bounding box. A square from 0 to 4 with step 2 yields
// (0,0), (2,0), (0,2), (2,2): the points at 4 are visited but fail the edge test.
QList<QPointF> generatePointsInContour(const QList<QPointF> &polygon, double stepX, double stepY)
{
    QList<QPointF> points;
    if (polygon.isEmpty() || !std::isfinite(stepX) || !std::isfinite(stepY) || stepX <= 0 || stepY <= 0)
        return points;
    double minX = polygon.first().x(), maxX = minX, minY = polygon.first().y(), maxY = minY;
    for (const QPointF &p : polygon) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY))
        return points;
    // Steps are added, not multiplied; a step too small to move a coordinate ends the walk.
    for (double y = minY; y <= maxY + 0.000001; y += stepY) {
        // The small tolerance keeps the last column when added steps overshoot maxX by rounding.
        for (double x = minX; x <= maxX + 0.000001; x += stepX) {
            if (isPointInContour(QPointF(x, y), polygon))
                points.append(QPointF(x, y));
            // At very large coordinates x + stepX can round back to x, and the loop would never
            // end.
            if (x + stepX == x)
                break;
        }
        if (y + stepY == y)
            break;
    }
    return points;
}
