/*
 * Keeps a grid spacing in whole units and paints it as dashed lines on a white ground, working
 * outward from the middle of the given rectangle. setSpace rounds and clamps the spacing on entry,
 * and paintGrid raises it to at least 1 before it loops.
 */
#include "drawscene/GridTool.h"

#include <QPainter>
#include <QRect>
#include <cmath>
#include <limits>

namespace {
int roundToInt(double v)
{
    const double r = std::round(v);
    // The negated comparisons also catch NaN, which ends here as INT_MIN; clamping first keeps the
    // cast below in range.
    if (!(r > std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (!(r < std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(r);
}
}

GridTool::GridTool(const QSize &size, const QSize &space) : m_size(size), m_space(250, 250)
{
    Q_UNUSED(space);
}

void GridTool::setSpace(const QSizeF &space)
{
    m_space = QSize(roundToInt(space.width()), roundToInt(space.height()));
}

void GridTool::paintGrid(QPainter *painter, const QRect &rect)
{
    painter->setPen(QPen(QBrush(Qt::darkCyan), 1, Qt::DashLine));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(rect, Qt::white);

    const int left = rect.left();
    const int right = rect.left() + rect.width() - 1;
    const int top = rect.top();
    const int bottom = rect.top() + rect.height() - 1;
    // A spacing below one unit would never step past the edge.
    const int sx = qMax(1, m_space.width());
    const int sy = qMax(1, m_space.height());

    const int cx = (left + right) / 2;
    // The 64-bit counter can pass the int range without wrapping. With left 0, width 1000 and
    // spacing 250, right is 999 and cx is 499: this loop draws 499 and 249, the next one 749 and
    // 999.
    for (qint64 x = cx; x >= left; x -= sx)
        painter->drawLine(int(x), top, int(x), bottom);
    for (qint64 x = qint64(cx) + sx; x <= right; x += sx)
        painter->drawLine(int(x), top, int(x), bottom);

    const int cy = (top + bottom) / 2;
    for (qint64 y = cy; y >= top; y -= sy)
        painter->drawLine(left, int(y), right, int(y));
    for (qint64 y = qint64(cy) + sy; y <= bottom; y += sy)
        painter->drawLine(left, int(y), right, int(y));
    painter->restore();
}
