#include "drawBarcodeObj/CodeShapeSupport.h"

#include "drawobj/GraphicsBaseShape.h"
#include "project/StoredText.h"
#include "services/CommonApi.h"

#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

namespace CodeShapeSupport {

QColor layerColour(const QString &layer)
{
    const QList<QColor> &colours = CommonApi::GlobalItemColor;
    bool ok = false;
    const int n = layer.toInt(&ok);
    if (ok && n >= 1 && n <= colours.size())
        return colours.at(n - 1);
    return colours.isEmpty() ? QColor(Qt::black) : colours.first();
}

void paint(QPainter *painter, const PaintData &data)
{
    const QColor layer = layerColour(data.layer);
    QPen pen(QBrush(layer), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    QPen wide(QBrush(layer), 10, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setBrush(Qt::NoBrush);
    if (data.drawPolygons && data.polygons) {
        for (qsizetype i = 0; i < data.polygons->size(); ++i) {
            painter->setPen(i < data.widePolygons ? wide : pen);
            painter->drawPolyline(data.polygons->at(i));
        }
    }
    if (!data.points)
        return;
    bool custom = false;
    if (data.fills) {
        for (qsizetype i = 0; i < qMin<qsizetype>(3, data.fills->size()); ++i)
            custom = custom || data.fills->at(i).useCustom;
    }
    const QList<int> keys = data.pointsMap ? data.pointsMap->keys() : QList<int>();
    const QList<QString> values = data.pointsMap ? data.pointsMap->values() : QList<QString>();
    const qsizetype colours = CommonApi::GlobalItemColor.size();
    QString current = data.layer;
    painter->setPen(pen);
    const QList<QPointF> &points = *data.points;
    for (qsizetype j = 0; j + 1 < points.size(); j += 2) {
        if (custom && !keys.isEmpty()) {
            const QString name = GraphicsBaseShape::getCustomLayer(keys, values, int(j), current, *data.fills);
            bool ok = false;
            const int m = name.toInt(&ok);
            if (name != current && ok && m >= 1 && m <= colours) {
                current = name;
                pen.setColor(CommonApi::GlobalItemColor.at(m - 1));
                painter->setPen(pen);
            }
        }
        painter->drawLine(points.at(j), points.at(j + 1));
    }
}

namespace {

// A w x h grid of cells with a ring of undrawn cells around it, so that neighbours need no
// bounds test.
struct PaddedGrid
{
    PaddedGrid(int width, int height)
        : w(width), h(height), stride(size_t(width) + 2), cells(stride * (size_t(height) + 2), 0)
    {
    }
    quint8 *row(int y) { return cells.data() + (size_t(y) + 1) * stride + 1; }
    const quint8 *row(int y) const { return cells.data() + (size_t(y) + 1) * stride + 1; }

    int w, h;
    size_t stride;
    std::vector<quint8> cells;
};

// The ways on from a grid corner, from the four cells around it (bit 0 up-left, 1 up-right,
// 2 down-left, 3 down-right): an edge leaves the corner with a drawn cell on its right. Low
// nibble the first way, high nibble the second, 0xF none; directions 0 right, 1 down, 2 left,
// 3 up. The first way is the one of the earlier cell in row order.
constexpr std::array<quint8, 16> cornerExits()
{
    std::array<quint8, 16> table{};
    for (int n = 0; n < 16; ++n) {
        const bool upLeft = n & 1, upRight = n & 2, downLeft = n & 4, downRight = n & 8;
        int ways[2] = {0xF, 0xF}, count = 0;
        // In the order the cells are met: up-left, up-right, down-left, down-right.
        if (upLeft && !downLeft)
            ways[count++] = 2;
        if (upRight && !upLeft)
            ways[count++] = 3;
        if (downLeft && !downRight)
            ways[count++] = 1;
        if (downRight && !upRight)
            ways[count++] = 0;
        table[size_t(n)] = quint8(ways[0] | (ways[1] << 4));
    }
    return table;
}

// Each loop follows the boundary edges with the drawn cells on its right; at a corner where two
// cells touch only diagonally it turns right, so such cells stay separate outlines. Straight runs
// are joined into single edges. Loops start at the first corner, in row order, that still has a
// way on. Linear in the number of cells.
// onLoop(corners, n) takes each loop of n corners, x in the low and y in the high half of each.
//
// A corner's entry holds its ways in the low byte (as cornerExits, 0xFF once used up) and, in the
// bits above, the index step along its first way: a corner with one way on, the most, then costs
// the walk one load and one add, with no table lookup between two corners. Entry is wide enough
// for the step of the grid's rows.
template<typename Entry, typename OnLoop>
void walkLoopsWith(const PaddedGrid &grid, OnLoop &onLoop)
{
    static constexpr std::array<quint8, 16> kExits = cornerExits();
    using Step = std::make_signed_t<Entry>;
    constexpr Entry kNone = 0xFF;
    const int w = grid.w, h = grid.h;
    const Step stride = Step(w) + 1;
    const Step step[4] = {1, stride, -1, -stride};
    // The step of the right turn from each direction.
    const Step turnStep[4] = {stride, -1, -stride, 1};
    // Corners with two ways keep no step: which way the walk takes there depends on where it
    // comes from.
    Entry kind[16];
    for (size_t n = 0; n < 16; ++n) {
        const unsigned ways = kExits[n];
        const Step first = (ways & 0xF) == 0xF || (ways >> 4) != 0xF ? 0 : step[ways & 0xF];
        kind[n] = Entry(ways) | (Entry(first) << 8);
    }
    // The entries of two neighbouring corners by their two codes (the left one low), written as one.
    Entry pairKind[256][2];
    for (size_t n = 0; n < 256; ++n) {
        pairKind[n][0] = kind[n & 0xF];
        pairKind[n][1] = kind[n >> 4];
    }
    // Every entry is written below: no zeroing.
    const auto table = std::make_unique_for_overwrite<Entry[]>(size_t(stride) * size_t(h + 1));
    Entry *const exits = table.get();
    for (int y = 0; y <= h; ++y) {
        const quint8 *up = grid.row(y - 1), *down = grid.row(y);
        Entry *out = exits + size_t(y) * size_t(stride);
        int x = 0;
        // The four cells of eight corners at once: cells are 0 or 1, so no bit crosses a byte.
        for (; x + 8 <= w + 1; x += 8) {
            quint64 upLeft, upRight, downLeft, downRight;
            std::memcpy(&upLeft, up + x - 1, 8);
            std::memcpy(&upRight, up + x, 8);
            std::memcpy(&downLeft, down + x - 1, 8);
            std::memcpy(&downRight, down + x, 8);
            const quint64 codes = qFromLittleEndian(upLeft | (upRight << 1) | (downLeft << 2) | (downRight << 3));
            // Codes are below 16: each even byte takes its odd neighbour's code as its high half.
            const quint64 pairs = codes | (codes >> 4);
            for (int k = 0; k < 4; ++k)
                std::memcpy(out + x + 2 * k, pairKind[(pairs >> (16 * k)) & 0xFF], sizeof(pairKind[0]));
        }
        for (; x <= w; ++x)
            out[x] = kind[up[x - 1] | (up[x] << 1) | (down[x - 1] << 2) | (down[x] << 3)];
    }
    // Corners of the loop being followed, x in the low and y in the high half, so that a move
    // is one add.
    std::vector<quint64> buffer(64);
    quint64 *loop = buffer.data();
    size_t capacity = buffer.size();
    static constexpr quint64 move[4] = {1, quint64(1) << 32, ~quint64(0), ~quint64(0) << 32};
    // Four entries with all ways used, most of them once the walk is under way, are passed
    // over at once.
    const auto usedUp = [](const Entry *e) { return (e[0] & e[1] & e[2] & e[3] & kNone) == kNone; };
    for (int y = 0; y <= h; ++y) {
        const size_t rowStart = size_t(y) * size_t(stride);
        for (int x = 0; x <= w; ++x) {
            while (x + 4 <= w + 1 && usedUp(exits + rowStart + size_t(x)))
                x += 4;
            if (x > w)
                break;
            // A corner with two ways may start a second loop.
            while ((exits[rowStart + size_t(x)] & kNone) != kNone) {
                size_t v = rowStart + size_t(x);
                const unsigned c0 = unsigned(exits[v] & kNone);
                int dir;
                if ((c0 & 0xF) != 0xF) {
                    dir = int(c0 & 0xF);
                    exits[v] |= 0x0F;
                } else {
                    dir = int(c0 >> 4);
                    exits[v] = kNone;
                }
                Step delta = step[dir];
                quint64 at = quint64(quint32(x)) | (quint64(quint32(y)) << 32);
                size_t n = 0;
                loop[n++] = at;
                for (;;) {
                    // The buffer grows outside the walk, which so makes no call and keeps its
                    // state in registers.
                    const size_t limit = capacity - 1;
                    bool closed = false;
                    while (n < limit) {
                        v += size_t(delta);
                        at += move[dir];
                        const Entry c = exits[v];
                        const unsigned ways = unsigned(c & kNone);
                        // All ways used: the loop is closed.
                        if (ways == kNone) {
                            closed = true;
                            break;
                        }
                        // Where cells touch diagonally (no step kept) the walk turns right, along
                        // the cell it came with, whichever of the two ways is left; elsewhere it
                        // takes the one way on.
                        const int right = (dir + 1) & 3;
                        const Step turn = turnStep[dir];
                        const Step straight = Step(c) >> 8;
                        const bool diagonal = straight == 0;
                        const int next = diagonal ? right : int(ways & 0xF);
                        delta = diagonal ? turn : straight;
                        const Entry used = (ways & 0xF) == unsigned(right) ? Entry(0x0F) : Entry(0xF0);
                        exits[v] = c | (diagonal ? used : kNone);
                        // Written always, kept where the direction changes.
                        loop[n] = at;
                        n += next != dir ? 1 : 0;
                        dir = next;
                    }
                    if (closed)
                        break;
                    buffer.resize(capacity * 2);
                    loop = buffer.data();
                    capacity = buffer.size();
                }
                if (n >= 3)
                    onLoop(static_cast<const quint64 *>(loop), n);
            }
        }
    }
}

template<typename OnLoop>
void walkLoops(const PaddedGrid &grid, OnLoop &&onLoop)
{
    // The step of a row must fit the bits above the ways.
    if (grid.w < (1 << 22))
        walkLoopsWith<quint32>(grid, onLoop);
    else
        walkLoopsWith<quint64>(grid, onLoop);
}

// Each loop's corners on the grid lines xs and ys, closed (the first point repeated).
void placeLoop(QPolygonF &polygon, const quint64 *corners, size_t n, const double *xs, const double *ys)
{
    polygon.resize(qsizetype(n) + 1);
    QPointF *point = polygon.data();
    for (size_t k = 0; k < n; ++k)
        point[k] = QPointF(xs[quint32(corners[k])], ys[corners[k] >> 32]);
    point[n] = point[0];
}

QList<QPolygonF> traceGrid(const PaddedGrid &grid, const double *xs, const double *ys)
{
    QList<QPolygonF> loops;
    walkLoops(grid, [&](const quint64 *corners, size_t n) {
        QPolygonF polygon;
        placeLoop(polygon, corners, n, xs, ys);
        loops.push_back(std::move(polygon));
    });
    return loops;
}

// The path pathOf(traceGrid(grid, xs, ys)) gives, without a polygon kept for each loop.
QPainterPath tracePath(const PaddedGrid &grid, const double *xs, const double *ys, qsizetype *loops)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    QPolygonF polygon;
    qsizetype count = 0;
    walkLoops(grid, [&](const quint64 *corners, size_t n) {
        placeLoop(polygon, corners, n, xs, ys);
        path.addPolygon(polygon);
        ++count;
    });
    if (loops)
        *loops = count;
    return path;
}

// The distinct values of a set of edges, ascending, and the position of an edge among them.
// Edges on whole numbers within a moderate span (every module-aligned code) are placed by
// table; others are sorted.
class Axis
{
public:
    explicit Axis(std::vector<double> edges)
    {
        if (edges.empty())
            return;
        double lo = edges.front(), hi = lo;
        bool whole = true;
        for (double v : edges) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            whole &= v == std::floor(v);
        }
        const double span = hi - lo;
        if (whole && std::isfinite(span) && span <= double(4 * edges.size() + 1024)) {
            m_origin = lo;
            m_slot.assign(size_t(span) + 1, -1);
            for (double v : edges)
                m_slot[size_t(v - m_origin)] = 0;
            for (size_t i = 0; i < m_slot.size(); ++i) {
                if (m_slot[i] == 0) {
                    m_slot[i] = int(m_values.size());
                    m_values.push_back(m_origin + double(i));
                }
            }
            return;
        }
        std::sort(edges.begin(), edges.end());
        edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
        m_values = std::move(edges);
    }
    const std::vector<double> &values() const { return m_values; }
    int index(double v) const
    {
        if (!m_slot.empty())
            return m_slot[size_t(v - m_origin)];
        return int(std::lower_bound(m_values.cbegin(), m_values.cend(), v) - m_values.cbegin());
    }

private:
    std::vector<double> m_values;
    std::vector<int> m_slot;
    double m_origin = 0;
};

} // namespace

QPainterPath pathOf(const QList<QPolygonF> &loops)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    qsizetype points = 0;
    for (const QPolygonF &loop : loops)
        points += loop.size();
    path.reserve(int(qMin<qsizetype>(points, std::numeric_limits<int>::max() / 2)));
    for (const QPolygonF &loop : loops)
        path.addPolygon(loop);
    return path;
}

QList<QPolygonF> traceCellLoops(const QList<bool> &drawn, int w, int h, const QList<double> &xs,
                                const QList<double> &ys)
{
    PaddedGrid grid(w, h);
    const bool *cell = drawn.constData();
    for (int y = 0; y < h; ++y) {
        quint8 *row = grid.row(y);
        for (int x = 0; x < w; ++x)
            row[x] = cell[qsizetype(y) * w + x];
    }
    return traceGrid(grid, xs.constData(), ys.constData());
}

QPainterPath traceCells(const QList<bool> &drawn, int w, int h, const QList<double> &xs, const QList<double> &ys)
{
    return pathOf(traceCellLoops(drawn, w, h, xs, ys));
}

QPainterPath traceCells(const QList<bool> &drawn, int w, int h, int x0, int y0)
{
    QList<double> xs(w + 1), ys(h + 1);
    for (int i = 0; i <= w; ++i)
        xs[i] = x0 + i;
    for (int i = 0; i <= h; ++i)
        ys[i] = y0 + i;
    return traceCells(drawn, w, h, xs, ys);
}

QPainterPath unionOfRects(const QList<QRectF> &rects)
{
    return pathOf(unionLoops(rects, 1, false));
}

QPainterPath unionOfRects(const QList<QRectF> &rects, double scale, bool centred)
{
    return pathOf(unionLoops(rects, scale, centred));
}

namespace {

static_assert(sizeof(bool) == 1, "module rows are read as bytes");

// The module grid of moduleLoops and its grid lines, scaled and centred; false without a dark
// module or with a row height that is not a length.
bool moduleGrid(const QList<bool> &dark, int columns, const QList<double> &rowHeights, double scale, bool centred,
                PaddedGrid &grid, std::vector<double> &gx, std::vector<double> &gy, QRectF *bounds = nullptr)
{
    const int w = columns;
    const qsizetype rows = rowHeights.size();
    if (w <= 0 || rows <= 0 || dark.size() < rows * w)
        return false;
    // Rows without height hold no bar: they are left out, so that the rows around them meet.
    // The extremes of the dark modules give the centre, as the bars' edges do.
    std::vector<double> ys;
    ys.reserve(size_t(rows) + 1);
    std::vector<qsizetype> kept;
    kept.reserve(size_t(rows));
    double y = 0, top = 0, bottom = 0;
    int left = w, right = 0;
    // The grid lines of the extreme dark modules' edges, top and bottom.
    size_t topLine = 0, bottomLine = 0;
    bool any = false;
    for (qsizetype r = 0; r < rows; ++r) {
        const double rh = rowHeights.at(r);
        if (!(rh >= 0) || !std::isfinite(rh))
            return false;
        if (rh > 0) {
            const bool *row = dark.constData() + r * w;
            // A bool is held as 0 or 1: the first dark module is the first byte 1.
            const void *first = std::memchr(row, 1, size_t(w));
            if (first) {
                int last = w - 1;
                while (!row[last])
                    --last;
                left = std::min(left, int(static_cast<const bool *>(first) - row));
                right = std::max(right, last + 1);
                if (!any) {
                    top = y;
                    topLine = ys.size();
                }
                bottom = y + rh;
                bottomLine = ys.size() + 1;
                any = true;
            }
            ys.push_back(y);
            kept.push_back(r);
        }
        y += rh;
    }
    if (!any)
        return false;
    ys.push_back(y);
    const int h = int(kept.size());
    grid = PaddedGrid(w, h);
    // The cells take the modules' bytes as they are.
    for (int k = 0; k < h; ++k)
        std::memcpy(grid.row(k), dark.constData() + kept[size_t(k)] * w, size_t(w));
    const double cx = centred ? (double(left) + double(right)) / 2 : 0, cy = centred ? (top + bottom) / 2 : 0;
    gx.assign(size_t(w) + 1, 0);
    gy = std::move(ys);
    for (int i = 0; i <= w; ++i)
        gx[size_t(i)] = (double(i) - cx) * scale;
    for (double &v : gy)
        v = (v - cy) * scale;
    if (bounds) {
        // The outlines' extremes are these grid lines, as a pass over the path would find them.
        const double x0 = gx[size_t(left)], x1 = gx[size_t(right)], y0 = gy[topLine], y1 = gy[bottomLine];
        if (std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1))
            *bounds = QRectF(QPointF(std::min(x0, x1), std::min(y0, y1)), QPointF(std::max(x0, x1), std::max(y0, y1)));
        else
            *bounds = QRectF();
    }
    return true;
}

} // namespace

QList<QPolygonF> moduleLoops(const QList<bool> &dark, int columns, const QList<double> &rowHeights, double scale,
                             bool centred)
{
    PaddedGrid grid(0, 0);
    std::vector<double> gx, gy;
    if (!moduleGrid(dark, columns, rowHeights, scale, centred, grid, gx, gy))
        return {};
    return traceGrid(grid, gx.data(), gy.data());
}

QPainterPath modulePath(const QList<bool> &dark, int columns, const QList<double> &rowHeights, double scale,
                        bool centred, qsizetype *loops, QRectF *bounds)
{
    PaddedGrid grid(0, 0);
    std::vector<double> gx, gy;
    if (!moduleGrid(dark, columns, rowHeights, scale, centred, grid, gx, gy, bounds)) {
        if (loops)
            *loops = 0;
        if (bounds)
            *bounds = QRectF();
        QPainterPath empty;
        empty.setFillRule(Qt::OddEvenFill);
        return empty;
    }
    return tracePath(grid, gx.data(), gy.data(), loops);
}

QList<QPolygonF> unionLoops(const QList<QRectF> &rects, double scale, bool centred)
{
    // Coordinate compression: the distinct edges of all rectangles make a grid whose cells are
    // either covered or not; overlapping and touching rectangles need no pairwise test.
    std::vector<double> xEdges, yEdges;
    xEdges.reserve(size_t(rects.size()) * 2);
    for (const QRectF &r : rects) {
        if (r.width() <= 0 || r.height() <= 0)
            continue;
        xEdges.push_back(r.left());
        xEdges.push_back(r.right());
        // Bars come row by row: a row's edges are taken once.
        if (yEdges.size() < 2 || yEdges[yEdges.size() - 2] != r.top() || yEdges.back() != r.bottom()) {
            yEdges.push_back(r.top());
            yEdges.push_back(r.bottom());
        }
    }
    if (xEdges.empty())
        return {};
    const Axis xAxis(std::move(xEdges)), yAxis(std::move(yEdges));
    const std::vector<double> &xs = xAxis.values(), &ys = yAxis.values();
    const int w = int(xs.size()) - 1, h = int(ys.size()) - 1;
    PaddedGrid grid(w, h);
    int y0 = 0, y1 = 0;
    double lastTop = 0, lastBottom = 0;
    bool haveRow = false;
    for (const QRectF &r : rects) {
        if (r.width() <= 0 || r.height() <= 0)
            continue;
        if (!haveRow || r.top() != lastTop || r.bottom() != lastBottom) {
            y0 = yAxis.index(r.top());
            y1 = yAxis.index(r.bottom());
            lastTop = r.top();
            lastBottom = r.bottom();
            haveRow = true;
        }
        const int x0 = xAxis.index(r.left()), x1 = xAxis.index(r.right());
        for (int y = y0; y < y1; ++y)
            std::fill(grid.row(y) + x0, grid.row(y) + x1, quint8(1));
    }
    // Scaling and centring the grid lines is scaling and centring the outline.
    const double cx = centred ? (xs.front() + xs.back()) / 2 : 0, cy = centred ? (ys.front() + ys.back()) / 2 : 0;
    std::vector<double> gx(xs), gy(ys);
    for (double &v : gx)
        v = (v - cx) * scale;
    for (double &v : gy)
        v = (v - cy) * scale;
    return traceGrid(grid, gx.data(), gy.data());
}

QPainterPath combined(const QPainterPath &first, const QPainterPath &second, Qt::FillRule rule)
{
    QPainterPath out;
    out.setFillRule(rule);
    out.addPath(first);
    out.addPath(second);
    return out;
}

} // namespace CodeShapeSupport

#include "drawTextObj/TextRuleEngine.h"
#include "records/s_textAdditional.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace CodeShapeSupport {

QStringList ruleLists()
{
    return {QStringLiteral("textList"), QStringLiteral("serialList"), QStringLiteral("randList"),
            QStringLiteral("dateList"), QStringLiteral("fileread"), QStringLiteral("netlist")};
}

void writeRulesAndCaption(QXmlStreamWriter *xml, const s_textRule &rule, const s_textAdditional &c)
{
    TextRuleEngine::writeLists(xml, rule, ruleLists());
    xml->writeStartElement(QStringLiteral("textParam"));
    xml->writeAttribute(QStringLiteral("size"), QString::number(c.size));
    xml->writeAttribute(QStringLiteral("type"), QString::number(c.type));
    xml->writeAttribute(QStringLiteral("width"), GraphicsBaseShape::xmlReal(c.width));
    xml->writeAttribute(QStringLiteral("height"), GraphicsBaseShape::xmlReal(c.height));
    xml->writeAttribute(QStringLiteral("fontpath"), c.fontpath);
    xml->writeAttribute(QStringLiteral("fontzhpath"), c.fontzhpath);
    xml->writeAttribute(QStringLiteral("col_margin"), GraphicsBaseShape::xmlReal(c.col_margin));
    xml->writeAttribute(QStringLiteral("width_ratio"), GraphicsBaseShape::xmlReal(c.width_ratio));
    xml->writeAttribute(QStringLiteral("x_offset"), GraphicsBaseShape::xmlReal(c.x_offset));
    xml->writeAttribute(QStringLiteral("y_offset"), GraphicsBaseShape::xmlReal(c.y_offset));
    xml->writeAttribute(QStringLiteral("enableText"), GraphicsBaseShape::xmlFlag(c.enableText));
    xml->writeEndElement();
}

double real(const QXmlStreamReader *xml, const char *name)
{
    const double v = GraphicsBaseShape::xmlToReal(xml->attributes(), QLatin1String(name));
    return qAbs(v) <= GraphicsItem::kMaxFileCoordinate ? v : 0.0;
}

int integer(const QXmlStreamReader *xml, const char *name)
{
    return GraphicsBaseShape::xmlToInt(xml->attributes(), QLatin1String(name));
}

bool flag(const QXmlStreamReader *xml, const char *name)
{
    return integer(xml, name) != 0;
}

QString text(const QXmlStreamReader *xml, const char *name)
{
    return StoredText::read(xml->attributes(), QString::fromLatin1(name));
}

void readRulesAndCaption(QXmlStreamReader *xml, s_textRule &rule, s_textAdditional &c, int *netCount)
{
    while (xml->readNextStartElement()) {
        if (xml->name() == QLatin1String("textParam")) {
            c.size = integer(xml, "size");
            c.type = integer(xml, "type");
            c.width = real(xml, "width");
            c.height = real(xml, "height");
            c.fontpath = text(xml, "fontpath");
            c.fontzhpath = text(xml, "fontzhpath");
            c.col_margin = real(xml, "col_margin");
            c.width_ratio = real(xml, "width_ratio");
            c.x_offset = real(xml, "x_offset");
            c.y_offset = real(xml, "y_offset");
            c.enableText = flag(xml, "enableText");
            xml->skipCurrentElement();
        } else if (ruleLists().contains(xml->name().toString())) {
            TextRuleEngine::readList(xml, rule, netCount);
        } else {
            xml->skipCurrentElement();
        }
    }
}

} // namespace CodeShapeSupport
