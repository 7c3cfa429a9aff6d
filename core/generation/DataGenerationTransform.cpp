/*
 * Maps drawing coordinates to the device's 0..65535 field and measures how far the printable
 * shapes reach in it. getOscillatingMirrorPoint does the mapping, and the other methods prepare
 * its input. In modes other than 0 it also shifts the selected axis by offsets that
 * getMaxMinRedLight stores, so the measuring has to come before points are mapped for output.
 */
#include "generation/DataGeneration.h"

#include "records/DrawShape.h"
#include "services/CommonApi.h"

#include <limits>

QPointF DataGeneration::getOscillatingMirrorPoint(double range, double fieldSize, QPointF point, bool keepAxes,
                                                  bool mirrorX, bool mirrorY, double, double,
                                                  double xShift) const
{
    // The scene is wider than the working area; half of the difference is the border on each side,
    // and it is removed from both axes.
    const double margin =
        CommonApi::drawToMetric((CommonApi::max_scene_area_width - CommonApi::scene_area_width) / 2);
    const double half = fieldSize / 2;
    // The ratio scales about the field's centre. With a field of 110, a ratio of 1 and no
    // correction, a point 55 past the margin gives 55 * 65535 / 110 = 32767.5.
    double x = (m_Nfirst_x_diff * m_NRotio1 + ((point.x() - margin - half) * m_NRotio1 + half)) * range / fieldSize;
    if (mirrorX)
        x = range - x;
    double y = (m_Nfirst_y_diff * m_NRotio2 + ((point.y() - margin - half) * m_NRotio2 + half)) * range / fieldSize;
    if (mirrorY)
        y = range - y;
    x -= xShift;

    QPointF out = keepAxes ? QPointF(x, y) : QPointF(y, x);
    // Runs after the optional swap, so it acts on the output axes. If the smallest X was 20000, a
    // point at 20000 lands on 32767 and one at 25000 on 37767. An m_axisSelect of -1 shifts
    // neither axis.
    if (m_mode != 0) {
        if (m_axisSelect == 0)
            out.rx() += 32767 - m_Item_x_diff;
        else if (m_axisSelect == 1)
            out.ry() += 32767 - m_Item_y_diff;
    }
    return out;
}

// Relies on m_maxAreaMetric, m_axisSelect and the item offsets being set already.
QPointF DataGeneration::devicePoint(const QPointF &itemPoint, const QPointF &pos, bool mirrorX, bool mirrorY) const
{
    const QPointF mm(CommonApi::drawToMetric(itemPoint.x() + pos.x()), CommonApi::drawToMetric(itemPoint.y() + pos.y()));
    return getOscillatingMirrorPoint(65535, m_maxAreaMetric, mm, true, mirrorX, mirrorY, 0, 0, 0);
}

void DataGeneration::getMaxMinRedLight(const QList<QGraphicsItem *> &items, double &maxX, double &minX,
                                       bool mirrorX, bool mirrorY)
{
    getMaxMinRedLight(ShapeSnapshot::fromItems(items), maxX, minX, mirrorX, mirrorY);
}

void DataGeneration::getMaxMinRedLight(const QList<ShapeSnapshot> &shapes, double &maxX, double &minX,
                                       bool mirrorX, bool mirrorY)
{
    m_Item_x_diff = 0;
    m_Item_y_diff = 0;
    // Keeps the mapping below unshifted while the offsets are being measured. It stays -1 on
    // return, so the caller has to choose the axis afterwards.
    m_axisSelect = -1;
    double runMaxX = std::numeric_limits<double>::lowest();
    double runMinX = std::numeric_limits<double>::max();
    double runMinY = std::numeric_limits<double>::max();

    for (const ShapeSnapshot &s : shapes) {
        if (!s.isShape || !s.print)
            continue;
        loadPointerCorrection();
        if (s.kind == int(DrawShape::delay))
            continue;
        QList<QPolygonF> polys;
        if (s.kind == int(DrawShape::barcode))
            polys = s.outlinePathPolygons;
        else
            polys.append(QPolygonF(QRectF(-s.width / 2, -s.height / 2, s.width, s.height)));
        if (polys.isEmpty())
            continue;
        double itemMinX = std::numeric_limits<double>::max();
        double itemMinY = std::numeric_limits<double>::max();
        double itemMaxX = std::numeric_limits<double>::lowest();
        for (const QPolygonF &poly : polys) {
            for (const QPointF &v : poly) {
                double mx = CommonApi::drawToMetric(v.x() + s.pos.x());
                double my = CommonApi::drawToMetric(v.y() + s.pos.y());
                if (m_mode != 0) {
                    // Takes out the pointer correction that the mapping adds again; with a ratio
                    // of 1 the two cancel, so the offsets do not include it.
                    mx -= m_Nfirst_x_diff * m_NRotio1;
                    my -= m_Nfirst_y_diff * m_NRotio2;
                }
                const QPointF g = getOscillatingMirrorPoint(65535, m_maxAreaMetric, QPointF(mx, my), true,
                                                            mirrorX, mirrorY, 1, 1, 0);
                itemMinX = qMin(itemMinX, g.x());
                itemMinY = qMin(itemMinY, g.y());
                itemMaxX = qMax(itemMaxX, g.x());
            }
        }
        runMinX = qMin(runMinX, itemMinX);
        runMinY = qMin(runMinY, itemMinY);
        runMaxX = qMax(runMaxX, itemMaxX);
    }
    // If no shape was measured, maxX is the lowest double and minX the largest, so maxX is below
    // minX.
    maxX = runMaxX;
    minX = runMinX;
    m_Item_x_diff = runMinX;
    m_Item_y_diff = runMinY;
}
