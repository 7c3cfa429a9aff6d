#include "drawBarcodeObj/CodeShapeSupport.h"

#include "drawobj/GraphicsBaseShape.h"
#include "services/CommonApi.h"

#include <QPainter>

#include <algorithm>
#include <iterator>
#include <limits>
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

// Each loop follows the boundary edges with the drawn cells on its right; at a corner where two
// cells touch only diagonally it turns right, so such cells stay separate outlines. Straight runs
// are joined into single edges. Linear in the number of cells.
QPainterPath traceCells(const QList<bool> &drawn, int w, int h, const QList<double> &xs, const QList<double> &ys)
{
    const bool *cell = drawn.constData();
    const auto at = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && cell[qsizetype(y) * w + x]; };
    const int stride = w + 1;
    // Up to two outgoing edges per corner, stored as the direction index: 0 right, 1 down, 2 left, 3 up.
    static constexpr int dx[4] = {1, 0, -1, 0};
    static constexpr int dy[4] = {0, 1, 0, -1};
    std::vector<qint8> out(size_t(stride) * size_t(h + 1) * 2, qint8(-1));
    qsizetype edges = 0;
    const auto add = [&](int x, int y, int dir) {
        const qsizetype v = (qsizetype(y) * stride + x) * 2;
        out[out[v] < 0 ? v : v + 1] = qint8(dir);
        ++edges;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!at(x, y))
                continue;
            if (!at(x, y - 1))
                add(x, y, 0);
            if (!at(x + 1, y))
                add(x + 1, y, 1);
            if (!at(x, y + 1))
                add(x + 1, y + 1, 2);
            if (!at(x - 1, y))
                add(x, y + 1, 3);
        }
    }
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.reserve(int(qMin<qsizetype>(edges + edges / 4, std::numeric_limits<int>::max() / 2)));
    QPolygonF loop;
    const qsizetype corners = qsizetype(out.size());
    for (qsizetype start = 0; start < corners && edges > 0; ++start) {
        if (out[start] < 0)
            continue;
        const qsizetype startCorner = start / 2;
        int x = int(startCorner % stride), y = int(startCorner / stride);
        int dir = out[start];
        out[start] = -1;
        loop.resize(0);
        loop << QPointF(xs.at(x), ys.at(y));
        for (;;) {
            --edges;
            x += dx[dir];
            y += dy[dir];
            const qsizetype v = (qsizetype(y) * stride + x) * 2;
            const int right = (dir + 1) % 4;
            qsizetype pick = -1;
            if (out[v] == right)
                pick = v;
            else if (out[v + 1] == right)
                pick = v + 1;
            else if (out[v] >= 0)
                pick = v;
            else if (out[v + 1] >= 0)
                pick = v + 1;
            if (pick < 0)
                break;
            const int next = out[pick];
            out[pick] = -1;
            if (next != dir)
                loop << QPointF(xs.at(x), ys.at(y));
            dir = next;
        }
        if (loop.size() >= 3) {
            loop << loop.first();
            path.addPolygon(loop);
        }
    }
    return path;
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
    return unionOfRects(rects, 1, false);
}

QPainterPath unionOfRects(const QList<QRectF> &rects, double scale, bool centred)
{
    // Coordinate compression: the distinct edges of all rectangles make a grid whose cells are
    // either covered or not; overlapping and touching rectangles need no pairwise test.
    // Bars come row by row, and the rows of a stacked code share most of their edges: each
    // row's edges are sorted on their own and merged into the distinct edges so far.
    std::vector<double> xs, ys, row, merged;
    ys.reserve(size_t(rects.size()) * 2);
    const auto flushRow = [&] {
        if (row.empty())
            return;
        std::sort(row.begin(), row.end());
        merged.clear();
        std::merge(xs.begin(), xs.end(), row.begin(), row.end(), std::back_inserter(merged));
        merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
        xs.swap(merged);
        row.clear();
    };
    for (const QRectF &r : rects) {
        if (r.width() <= 0 || r.height() <= 0)
            continue;
        if (ys.size() < 2 || ys[ys.size() - 2] != r.top() || ys.back() != r.bottom()) {
            flushRow();
            ys.push_back(r.top());
            ys.push_back(r.bottom());
        }
        row.push_back(r.left());
        row.push_back(r.right());
    }
    flushRow();
    if (xs.empty())
        return QPainterPath();
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    const int w = int(xs.size()) - 1, h = int(ys.size()) - 1;
    QList<bool> cells(qsizetype(w) * h, false);
    bool *cell = cells.data();
    const auto index = [](const std::vector<double> &axis, double v) {
        return int(std::lower_bound(axis.begin(), axis.end(), v) - axis.begin());
    };
    int y0 = 0, y1 = 0;
    double lastTop = 0, lastBottom = 0;
    bool haveRow = false;
    for (const QRectF &r : rects) {
        if (r.width() <= 0 || r.height() <= 0)
            continue;
        if (!haveRow || r.top() != lastTop || r.bottom() != lastBottom) {
            y0 = index(ys, r.top());
            y1 = index(ys, r.bottom());
            lastTop = r.top();
            lastBottom = r.bottom();
            haveRow = true;
        }
        const int x0 = index(xs, r.left()), x1 = index(xs, r.right());
        for (int y = y0; y < y1; ++y)
            std::fill(cell + qsizetype(y) * w + x0, cell + qsizetype(y) * w + x1, true);
    }
    // Scaling and centring the grid lines is scaling and centring the outline.
    const double cx = centred ? (xs.front() + xs.back()) / 2 : 0, cy = centred ? (ys.front() + ys.back()) / 2 : 0;
    QList<double> gx(xs.begin(), xs.end()), gy(ys.begin(), ys.end());
    for (double &v : gx)
        v = (v - cx) * scale;
    for (double &v : gy)
        v = (v - cy) * scale;
    return traceCells(cells, w, h, gx, gy);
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
    return xml->attributes().value(QLatin1String(name)).toString();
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
