/*
 * Gathers glyph points into polylines: glBegin opens one, glVertex2d adds to the last, and glEnd
 * drops it when it holds a single point. getPath builds a painter path from them without emptying
 * the list, so separate strings need clear in between.
 */
#include "shxcode/WidthGlyphCallback.h"

void WidthGlyphCallback::glBegin(int mode)
{
    Q_UNUSED(mode);
    m_polylines.append(QList<QPointF>());
}

void WidthGlyphCallback::glVertex2d(double x, double y)
{
    if (m_polylines.isEmpty())
        m_polylines.append(QList<QPointF>());
    m_polylines.last().append(QPointF(x, y));
}

void WidthGlyphCallback::glEnd()
{
    if (m_polylines.isEmpty())
        return;
    // The x is taken before a lone point is removed, so a pen move without a stroke still updates
    // m_lastX.
    const QList<QPointF> &last = m_polylines.last();
    if (!last.isEmpty())
        m_lastX = last.last().x();
    // A lone point is a pen position, not a stroke.
    if (last.size() == 1)
        m_polylines.removeLast();
}

QPainterPath WidthGlyphCallback::getPath()
{
    // m_firstX stays 0 when no polyline has two points.
    m_firstX = 0;
    QPainterPath path;
    bool first = true;
    for (const QList<QPointF> &line : std::as_const(m_polylines)) {
        if (line.size() < 2)
            continue;
        if (first) {
            m_firstX = line.first().x();
            first = false;
        }
        path.moveTo(line.first());
        for (qsizetype i = 1; i < line.size(); ++i)
            path.lineTo(line.at(i));
    }
    return path;
}

void WidthGlyphCallback::clear()
{
    m_polylines.clear();
}
