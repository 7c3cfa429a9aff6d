#pragma once

#include "shxcode/IGlyphCallback.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>

// Collects SHX strokes as polylines and turns them into a painter path.
class WidthGlyphCallback final : public IGlyphCallback
{
public:
    void glBegin(int mode) override;
    void glVertex2d(double x, double y) override;
    void glEnd() override;

    // Every polyline of two points or more, in order, as open subpaths.
    QPainterPath getPath();
    void clear();

    // The stroke in progress is the last polyline; the text drawer moves it when kerning.
    QList<QList<QPointF>> &polylines() { return m_polylines; }
    const QList<QList<QPointF>> &polylines() const { return m_polylines; }
    double firstX() const { return m_firstX; }
    double lastX() const { return m_lastX; }

private:
    QList<QList<QPointF>> m_polylines;
    double m_firstX = 0;
    double m_lastX = 0;
};
