#pragma once

// Header-only fixtures for job generation tests; include only from tests that link gravcore_static.
#include "DeviceWordDecoder.h"
#include "drawobj/GraphicsBaseShape.h"
#include "services/CommonApi.h"
#include "services/ConfigSettings.h"

#include <QPainterPath>

// A common shape built from a path, with setters for the state generation reads.
class GenShape : public GraphicsBaseShape
{
public:
    explicit GenShape(const QPainterPath &path, int kind = 14) : GraphicsBaseShape(nullptr)
    {
        m_kind = kind;
        createItem(path);
        rebuild();
    }

    void rebuild()
    {
        refreshItem();
        m_singlePolygons = m_listPolygon;
        m_singlePoints = m_listPoints;
        m_singlePointsMap = m_pointsMap;
        if (m_array_cols > 1 || m_array_rows > 1)
            genArray();
    }
    void setFillEntry(int i, const fillParam &f)
    {
        m_fillParams[i] = f;
        if (i == 0)
            m_fill = f;
    }
    void setOutline(bool on) { m_fill.enableOutline = on; }
    void setPrint(bool on) { m_bPrint = on; }
    void setArray(int cols, int rows, double colMargin, double rowMargin)
    {
        setArrayGrid(cols, rows, colMargin, rowMargin, 0);
        rebuild();
    }
};

namespace GenFixtures {

// Scene units of a point given in millimetres from the scene origin.
inline QPointF sceneAt(double xMm, double yMm)
{
    return QPointF(xMm * 50, yMm * 50);
}

inline QPainterPath squarePath(double sideMm)
{
    QPainterPath p;
    p.addRect(0, 0, sideMm * 50, sideMm * 50);
    return p;
}

inline QPainterPath circlePath(double radiusMm)
{
    QPainterPath p;
    p.addEllipse(QPointF(0, 0), radiusMm * 50, radiusMm * 50);
    return p;
}

inline fillParam hatch(double distMm, double angle)
{
    fillParam f = fillParam::newShapeDefault();
    f.enableFill = true;
    f.dist = float(distMm * 50);
    f.angle = angle;
    return f;
}

// A 100 mm field with calibration scale 1 and no offsets for both sources and the pointer.
inline void resetDevice()
{
    CommonApi::GlobaDevParam.clear();
    CommonApi::max_area_size = 100;
    CommonApi::scene_area_width = 5000;
    CommonApi::max_scene_area_width = 50000;
    CommonApi::scene_width_rotia = 1.0;
    CommonApi::GlobalSource1PM.clear();
    CommonApi::GlobalSource2PM.clear();
    auto &p = CommonApi::GlobaDevParam;
    p["$130"] = 100;
    for (const char *k : {"$CF07", "$CF08", "$CF09", "$CF10", "$CF11", "$CF12"})
        p[QLatin1String(k)] = 1.0;
    p["$L101"] = 5000;
    p["$L201"] = 5000;
    p["$L105"] = 100;
    p["$L108"] = 100;
    p["$L110"] = 100;
    ConfigSettings ini(QStringLiteral("asembly_line.ini"));
    ini.Remove(QStringLiteral("line"));
}

inline DeviceWordDecoder::Geometry geometry()
{
    DeviceWordDecoder::Geometry g;
    g.fieldSize = 100;
    return g;
}

} // namespace GenFixtures
