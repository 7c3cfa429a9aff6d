#pragma once

#include <QSize>
#include <QSizeF>

class QPainter;
class QRect;

// Paints the dashed grid of the work area; a line always passes through the area's centre.
class GridTool
{
public:
    GridTool(const QSize &size, const QSize &space);

    // Rounded to whole scene units, halves away from zero.
    void setSpace(const QSizeF &space);
    QSize space() const { return m_space; }
    void paintGrid(QPainter *painter, const QRect &rect);

private:
    QSize m_size;
    QSize m_space;
};
