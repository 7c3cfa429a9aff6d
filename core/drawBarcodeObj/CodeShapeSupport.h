#pragma once

#include "records/fillParam.h"

#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

class QPainter;

// What the two code shapes share beside the base shape: painting of outlines and hatch lines in
// layer colours, and the status line of a failed encode.
namespace CodeShapeSupport {

QColor layerColour(const QString &layer);

struct PaintData
{
    const QList<QPolygonF> *polygons = nullptr;
    bool drawPolygons = true;
    int widePolygons = 0; // the first this many polygons take the wide dot pen
    const QList<QPointF> *points = nullptr;
    const QMap<int, QString> *pointsMap = nullptr;
    const QList<fillParam> *fills = nullptr;
    QString layer;
};
void paint(QPainter *painter, const PaintData &data);

// Closed outlines (odd-even) of the union of the drawn cells of a w x h grid; cell (x, y) spans
// xs[x]..xs[x + 1] and ys[y]..ys[y + 1]. Cells touching only at a corner stay apart.
QPainterPath traceCells(const QList<bool> &drawn, int w, int h, const QList<double> &xs, const QList<double> &ys);
// The same outlines as closed polygons (last point repeats the first), in the path's order.
QList<QPolygonF> traceCellLoops(const QList<bool> &drawn, int w, int h, const QList<double> &xs,
                                const QList<double> &ys);
QPainterPath traceCells(const QList<bool> &drawn, int w, int h, int x0, int y0);
// Closed outlines of the union of axis-parallel rectangles, overlapping or touching.
QPainterPath unionOfRects(const QList<QRectF> &rects);
// The same outlines scaled by scale and, with centred, moved so that their bounding box is
// centred on the origin.
QPainterPath unionOfRects(const QList<QRectF> &rects, double scale, bool centred);
QList<QPolygonF> unionLoops(const QList<QRectF> &rects, double scale, bool centred);
// The outlines unionLoops gives for the runs of dark modules of a symbol, one module wide, row r
// from the sum of the heights before it, read straight from the module grid (columns a row).
// Heights must be finite and not negative; empty without a dark module.
QList<QPolygonF> moduleLoops(const QList<bool> &dark, int columns, const QList<double> &rowHeights, double scale,
                             bool centred);
// The path pathOf(moduleLoops(...)) gives, built without keeping a polygon for each outline;
// loops receives the number of outlines, bounds (where given) the path's bounding rect, read from
// the grid, or a null rect where the grid cannot give it exactly.
QPainterPath modulePath(const QList<bool> &dark, int columns, const QList<double> &rowHeights, double scale,
                        bool centred, qsizetype *loops, QRectF *bounds = nullptr);
// An odd-even path of the closed polygons, in order.
QPainterPath pathOf(const QList<QPolygonF> &loops);

// An odd-even path of first and then second.
QPainterPath combined(const QPainterPath &first, const QPainterPath &second, Qt::FillRule rule);

} // namespace CodeShapeSupport

class QXmlStreamReader;
class QXmlStreamWriter;
struct s_textAdditional;
struct s_textRule;

namespace CodeShapeSupport {
// The lists a code element carries, in the order written.
QStringList ruleLists();
void writeRulesAndCaption(QXmlStreamWriter *xml, const s_textRule &rule, const s_textAdditional &caption);
// Reads the children of "param" (rule lists by name, "textParam"); leaves the reader on the end
// of "param". netCount receives the entries of "netlist".
void readRulesAndCaption(QXmlStreamReader *xml, s_textRule &rule, s_textAdditional &caption, int *netCount);
// Lenient attribute reads of the code elements: absent, unreadable or out-of-range values read 0.
double real(const QXmlStreamReader *xml, const char *name);
int integer(const QXmlStreamReader *xml, const char *name);
bool flag(const QXmlStreamReader *xml, const char *name);
QString text(const QXmlStreamReader *xml, const char *name);
} // namespace CodeShapeSupport
