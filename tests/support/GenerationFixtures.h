#pragma once

// Header-only fixtures for job generation tests; include only from tests that link gravcore_static.
#include "DeviceWordDecoder.h"
#include "drawobj/GraphicsBaseShape.h"
#include "vector/GraphicsPLTShape.h"
#include "services/CommonApi.h"
#include "services/ConfigSettings.h"

#include <QPainterPath>

#include <memory>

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

// A path shape as the drawing tools and the facade make it: outline, hatch and array come from
// the shape's own rebuild, so a fault there shows in the generated job.
inline std::unique_ptr<GraphicsPLTShape> pathShape(const QPainterPath &path)
{
    return std::make_unique<GraphicsPLTShape>(QString(), true, path);
}

// Fill entry i (0 to 2) set and the shape rebuilt, as the fill panel does through the facade.
inline void setFillEntry(GraphicsBaseShape &shape, int i, const fillParam &f)
{
    QList<fillParam> fills = shape.getFillParams();
    while (fills.size() < 3)
        fills.append(fillParam::newShapeDefault());
    fills[i] = f;
    shape.setFillParams(fills);
    shape.genItemByParam();
}

// The outline marked or not: the shape marks it when any entry asks for it.
inline void setOutline(GraphicsBaseShape &shape, bool on)
{
    QList<fillParam> fills = shape.getFillParams();
    while (fills.size() < 3)
        fills.append(fillParam::newShapeDefault());
    for (fillParam &f : fills)
        f.enableOutline = on;
    shape.setFillParams(fills);
    shape.genItemByParam();
}

inline void setArray(GraphicsBaseShape &shape, int cols, int rows, double colMargin, double rowMargin)
{
    shape.setArrayGrid(cols, rows, colMargin, rowMargin, 0);
    shape.genItemByParam();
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
