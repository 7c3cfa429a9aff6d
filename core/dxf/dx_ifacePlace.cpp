#include "dxf/dx_iface.h"

#include "services/CommonApi.h"

#include <algorithm>
#include <cmath>

namespace {

// Millimetres per drawing unit for the $INSUNITS codes; 0 where the file states none (or a code
// this list does not know): a drawing unit is then the user's length unit, as ever.
double millimetresPerUnit(int code)
{
    switch (code) {
    case 1: return 25.4;          // inches
    case 2: return 304.8;         // feet
    case 3: return 1609344;       // miles
    case 4: return 1;             // millimetres
    case 5: return 10;            // centimetres
    case 6: return 1000;          // metres
    case 7: return 1e6;           // kilometres
    case 8: return 25.4e-6;       // microinches
    case 9: return 0.0254;        // mils
    case 10: return 914.4;        // yards
    case 11: return 1e-7;         // angstroms
    case 12: return 1e-6;         // nanometres
    case 13: return 1e-3;         // microns
    case 14: return 100;          // decimetres
    case 15: return 1e4;          // decametres
    case 16: return 1e5;          // hectometres
    case 17: return 1e12;         // gigametres
    case 21: return 1200.0 / 3937 * 1000; // US survey feet
    default: return 0;
    }
}

// Moves world points by -offset and scales them; points in an object coordinate system move by
// the offset as that system sees it (none where the plane stands on edge: such a drawing stays
// where it is).
class Placer
{
public:
    Placer(const QPointF &offset, double scale, double polylineScale)
        : m_offset(offset), m_scale(scale), m_polylineScale(polylineScale)
    {
    }

    void block(dx_ifaceBlock &b, bool model) const
    {
        const QPointF offset = model ? m_offset : QPointF();
        if (!model)
            scale(b.base, m_scale);
        for (auto &owned : b.entities)
            entity(*owned, offset);
    }

private:
    static void scale(dx_coord &c, double s)
    {
        c.x *= s;
        c.y *= s;
        c.z *= s;
    }
    void world(dx_coord &c, const QPointF &offset, double s) const
    {
        c.x = (c.x - offset.x()) * s;
        c.y = (c.y - offset.y()) * s;
        c.z *= s;
    }
    // The offset in the plane of extrusion, scaled: what its points lose.
    static QPointF inPlane(const dx_coord &extrusion, const QPointF &offset, double s)
    {
        if (offset.isNull())
            return {};
        const QTransform m = dx_iface::objectToWorld(extrusion);
        bool invertible = false;
        const QTransform inverse = m.inverted(&invertible);
        return invertible ? inverse.map(offset * s) - inverse.map(QPointF()) : QPointF();
    }
    void object(dx_coord &c, const dx_coord &extrusion, const QPointF &offset, double s) const
    {
        const QPointF d = inPlane(extrusion, offset, s);
        c.x = c.x * s - d.x();
        c.y = c.y * s - d.y();
        c.z *= s;
    }

    void entity(dx_entity &e, const QPointF &offset) const
    {
        const double s = m_scale;
        switch (e.eType) {
        case dx_type::Line: {
            auto &l = static_cast<dx_line &>(e);
            world(l.p1, offset, s);
            world(l.p2, offset, s);
            break;
        }
        case dx_type::Arc:
        case dx_type::Circle: {
            auto &a = static_cast<dx_arc &>(e);
            object(a.centre, a.extrusion, offset, s);
            a.radius *= s;
            break;
        }
        case dx_type::Ellipse: {
            auto &el = static_cast<dx_ellipse &>(e);
            world(el.centre, offset, s);
            scale(el.majorAxis, s);
            break;
        }
        case dx_type::LWPolyline:
        case dx_type::Polyline: {
            auto &p = static_cast<dx_polyline &>(e);
            const double ps = m_polylineScale;
            const bool inWorld = (p.flags & 8) != 0;
            const QPointF d = inWorld ? offset * ps : inPlane(p.extrusion, offset, ps);
            for (dx_vertex &v : p.vertices) {
                v.x = v.x * ps - d.x();
                v.y = v.y * ps - d.y();
            }
            p.elevation *= ps;
            break;
        }
        case dx_type::Spline: {
            auto &sp = static_cast<dx_spline &>(e);
            for (dx_coord &c : sp.controlPoints)
                world(c, offset, s);
            for (dx_coord &c : sp.fitPoints)
                world(c, offset, s);
            break;
        }
        case dx_type::Insert: {
            auto &i = static_cast<dx_insert &>(e);
            object(i.point, i.extrusion, offset, s);
            i.columnSpacing *= s;
            i.rowSpacing *= s;
            break;
        }
        case dx_type::Text: {
            auto &t = static_cast<dx_text &>(e);
            object(t.point, t.extrusion, offset, s);
            t.height *= s;
            break;
        }
        case dx_type::MText: {
            auto &t = static_cast<dx_text &>(e);
            world(t.point, offset, s);
            t.height *= s;
            break;
        }
        case dx_type::Solid:
        case dx_type::Trace: {
            auto &q = static_cast<dx_solid &>(e);
            for (dx_coord &c : q.corner)
                object(c, q.extrusion, offset, s);
            break;
        }
        case dx_type::Face3d: {
            auto &q = static_cast<dx_solid &>(e);
            for (dx_coord &c : q.corner)
                world(c, offset, s);
            break;
        }
        case dx_type::Image: world(static_cast<dx_ifaceImg &>(e).point, offset, s); break;
        default: break;
        }
    }

    QPointF m_offset;
    double m_scale;
    double m_polylineScale;
};

// Where an entity of the model space lies, roughly: one of its points, in world coordinates.
bool referencePoint(const dx_entity &e, QPointF *at)
{
    const auto plane = [](const dx_coord &c, const dx_coord &extrusion) {
        return dx_iface::objectToWorld(extrusion, c.z).map(QPointF(c.x, c.y));
    };
    switch (e.eType) {
    case dx_type::Line: *at = QPointF(static_cast<const dx_line &>(e).p1.x, static_cast<const dx_line &>(e).p1.y); break;
    case dx_type::Arc:
    case dx_type::Circle: *at = plane(static_cast<const dx_arc &>(e).centre, static_cast<const dx_arc &>(e).extrusion); break;
    case dx_type::Ellipse: *at = QPointF(static_cast<const dx_ellipse &>(e).centre.x, static_cast<const dx_ellipse &>(e).centre.y); break;
    case dx_type::LWPolyline:
    case dx_type::Polyline: {
        const auto &p = static_cast<const dx_polyline &>(e);
        if (p.vertices.empty() || (p.flags & (16 | 64)))
            return false;
        const QPointF v(p.vertices.front().x, p.vertices.front().y);
        *at = (p.flags & 8) ? v : dx_iface::objectToWorld(p.extrusion).map(v);
        break;
    }
    case dx_type::Spline: {
        const auto &s = static_cast<const dx_spline &>(e);
        const std::vector<dx_coord> &pts = s.controlPoints.empty() ? s.fitPoints : s.controlPoints;
        if (pts.empty())
            return false;
        *at = QPointF(pts.front().x, pts.front().y);
        break;
    }
    case dx_type::Insert: *at = plane(static_cast<const dx_insert &>(e).point, static_cast<const dx_insert &>(e).extrusion); break;
    case dx_type::Text: *at = plane(static_cast<const dx_text &>(e).point, static_cast<const dx_text &>(e).extrusion); break;
    case dx_type::MText: *at = QPointF(static_cast<const dx_text &>(e).point.x, static_cast<const dx_text &>(e).point.y); break;
    case dx_type::Solid: *at = plane(static_cast<const dx_solid &>(e).corner[0], static_cast<const dx_solid &>(e).extrusion); break;
    default: return false;
    }
    return std::isfinite(at->x()) && std::isfinite(at->y());
}

double median(std::vector<double> &v)
{
    const auto mid = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

} // namespace

void dx_iface::placeDrawing()
{
    if (!readsSince(SourceReading::kStatedUnits))
        return;
    // Drawing units of a file that states them become their physical size; the converters take
    // a drawing unit as one user unit (polylines as one millimetre), so the coordinates are
    // scaled to match.
    const double mm = millimetresPerUnit(m_data->insUnits);
    const double scale = mm > 0 ? mm * 50 / CommonApi::metricToDraw(1) : 1;
    const double polylineScale = mm > 0 ? mm : 1;
    // A drawing far from the origin (a survey's coordinates) is brought near it: the bound holds
    // for its extent, not for where it lies. It is moved when most of its entities lie beyond the
    // bound, by the middle of them: a stray entity, at the origin or far out, is the one left out.
    std::vector<double> xs, ys;
    size_t far = 0;
    for (const auto &owned : m_data->mBlock.entities) {
        QPointF at;
        if (!referencePoint(*owned, &at))
            continue;
        xs.push_back(at.x());
        ys.push_back(at.y());
        far += std::abs(at.x() * scale) > kMaxDrawingCoordinate || std::abs(at.y() * scale) > kMaxDrawingCoordinate;
    }
    const QPointF offset = 2 * far > xs.size() ? QPointF(median(xs), median(ys)) : QPointF();
    if (scale == 1 && polylineScale == 1 && offset.isNull())
        return;
    const Placer placer(offset, scale, polylineScale);
    placer.block(m_data->mBlock, true);
    for (auto &block : m_data->blocks)
        placer.block(*block, false);
}
