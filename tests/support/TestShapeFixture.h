#pragma once

// Header-only fixtures for canvas shape tests; include only from tests that link gravcore_static.
#include "drawobj/GraphicsBaseShape.h"

#include <QPainterPath>

// A plain common shape: its rebuild refreshes the outline from the frame and lays out its array,
// as the basic shapes do. Counters tell which regeneration path an edit took.
class TestShape : public GraphicsBaseShape
{
public:
    explicit TestShape(const QPainterPath &path, int kind = 7, QGraphicsItem *parent = nullptr)
        : GraphicsBaseShape(parent)
    {
        m_kind = kind;
        createItem(path);
        rebuild();
    }

    void genItemByParam() override
    {
        ++genCalls;
        rebuild();
    }
    void updateArrayList() override { ++arrayListCalls; }

    void rebuild()
    {
        refreshItem();
        m_singlePolygons = m_listPolygon;
        m_singlePoints = m_listPoints;
        m_singlePointsMap = m_pointsMap;
        if (m_array_cols > 1 || m_array_rows > 1)
            genArray();
    }

    QGraphicsItem *duplicate() const override
    {
        auto *copy = new TestShape(m_sourcePath, m_kind);
        copy->setPos(pos());
        copy->setZValue(zValue() + 0.1);
        return copy;
    }

    void setFillPoints(const QList<QPointF> &points) { m_listPoints = points; }
    void setRotatePreview(const QPainterPath &path) { m_rotatePreviewPath = path; }
    QPainterPath rotatePreview() const { return m_rotatePreviewPath; }
    QPainterPath sourcePath() const { return m_sourcePath; }
    double m11() const { return m_m11; }

    int genCalls = 0;
    int arrayListCalls = 0;
};

inline QPainterPath polygonPath(const QPolygonF &polygon)
{
    QPainterPath path;
    path.addPolygon(polygon);
    return path;
}
