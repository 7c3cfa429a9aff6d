#include "dxf/dx_iface.h"

#include "services/CommonApi.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextCodec>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcDxf, "varnex.dxf", QtWarningMsg)

namespace {
// Degrees above this are not drawn as curves: no drawing needs them, and their cost grows with
// the square of the degree.
constexpr int kMaxSplineDegree = 25;
// Texts are laid out at this many points at most and scaled beyond: the font engine draws
// nothing at sizes some way above it, and from a few hundred points up glyphs only scale.
constexpr int kMaxFontSize = 10000;
// The unitless reading left texts taller than this many scene units out.
constexpr double kUnitlessMaxTextSize = 100000;

double toScene(double v)
{
    return CommonApi::metricToDraw(v);
}

bool usable(double v)
{
    return std::isfinite(v) && std::abs(v) <= dx_iface::kMaxDrawingCoordinate;
}

bool usable(const dx_coord &c)
{
    return usable(c.x) && usable(c.y);
}

bool usable(const QPointF &p)
{
    return usable(p.x()) && usable(p.y());
}

bool isWorld(const dx_coord &n)
{
    return n.x == 0 && n.y == 0 && n.z > 0;
}

// The object coordinate system in scene units.
QTransform sceneOcs(const dx_coord &extrusion, double z)
{
    return dx_iface::objectToWorld(extrusion, toScene(z));
}

QPointF scenePoint(const dx_coord &c)
{
    return QPointF(toScene(c.x), toScene(c.y));
}

QPointF scenePoint(const QPointF &p)
{
    return QPointF(toScene(p.x()), toScene(p.y()));
}

bool sceneBounded(const QRectF &r)
{
    const double bound = toScene(dx_iface::kMaxDrawingCoordinate);
    return std::isfinite(r.left()) && std::isfinite(r.right()) && std::isfinite(r.top())
           && std::isfinite(r.bottom()) && r.left() >= -bound && r.right() <= bound && r.top() >= -bound
           && r.bottom() <= bound;
}

bool near(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) < 0.001 && std::abs(a.y() - b.y()) < 0.001;
}

// The entities drawn from a recording of their outline, made once and replayed at each place.
bool replayable(dx_type type)
{
    switch (type) {
    case dx_type::Arc:
    case dx_type::Circle:
    case dx_type::Ellipse:
    case dx_type::LWPolyline:
    case dx_type::Polyline:
    case dx_type::Spline:
    case dx_type::Text:
    case dx_type::MText:
    case dx_type::Solid: return true;
    default: return false;
    }
}

// Draws the line p1-p2 into path: joined where one end is at the current position c, closing the
// subpath when it comes back to its start s; a line of its own otherwise.
template <class Path>
void joinLine(Path &path, const QPointF &p1, const QPointF &p2, const QPointF &c, const QPointF &s)
{
    QPointF q;
    if (near(p1, c)) {
        path.lineTo(p2);
        q = p2;
    } else if (near(p2, c)) {
        path.lineTo(p1);
        q = p1;
    } else {
        path.moveTo(p1);
        path.lineTo(p2);
        return;
    }
    if (near(q, s))
        path.closeSubpath();
}

} // namespace

QTransform dx_iface::objectToWorld(const dx_coord &extrusion, double z)
{
    const double length = std::sqrt(extrusion.x * extrusion.x + extrusion.y * extrusion.y + extrusion.z * extrusion.z);
    if (isWorld(extrusion) || !std::isfinite(length) || length < 1e-12)
        return QTransform();
    const double nx = extrusion.x / length, ny = extrusion.y / length, nz = extrusion.z / length;
    // Ax = Wy x N near the world's z axis, else Wz x N; Ay = N x Ax.
    double ax, ay, az;
    if (std::abs(nx) < 1.0 / 64 && std::abs(ny) < 1.0 / 64) {
        ax = nz;
        ay = 0;
        az = -nx;
    } else {
        ax = -ny;
        ay = nx;
        az = 0;
    }
    const double a = std::sqrt(ax * ax + ay * ay + az * az);
    ax /= a;
    ay /= a;
    az /= a;
    const double bx = ny * az - nz * ay;
    const double by = nz * ax - nx * az;
    // A height along a normal with no x-y part moves nothing (and a damaged one cannot spoil it).
    const double dx = nx == 0 ? 0 : z * nx;
    const double dy = ny == 0 ? 0 : z * ny;
    return QTransform(ax, ay, bx, by, dx, dy);
}

bool dx_iface::budget(qint64 points)
{
    if (m_truncated || m_points + points > m_pointLimit) {
        m_truncated = true;
        return false;
    }
    m_points += points;
    return true;
}

void dx_iface::drop(const char *why)
{
    // The other copies of an array repeat the first one's: their entities are not counted again.
    if (m_repeats == 0)
        ++m_dropped;
    qCDebug(lcDxf) << "dx_iface: entity left out:" << why;
}

bool dx_iface::charge(dx_recording &out, qint64 points)
{
    out.charge(points);
    return !m_truncated && m_points + out.charged <= m_pointLimit;
}

bool dx_iface::fits(dx_recording &out, qint64 points)
{
    if (m_truncated || m_points + out.charged + points > m_pointLimit) {
        out.charge(points);
        return false;
    }
    return true;
}

void dx_iface::drop(dx_recording &out, const char *why)
{
    out.drop();
    qCDebug(lcDxf) << "dx_iface: entity left out:" << why;
}

void dx_iface::record(const dx_entity *e, dx_recording &out)
{
    switch (e->eType) {
    case dx_type::Arc: recordArc(static_cast<const dx_arc *>(e), out); break;
    case dx_type::Circle: recordCircle(static_cast<const dx_arc *>(e), out); break;
    case dx_type::Ellipse: recordEllipse(static_cast<const dx_ellipse *>(e), out); break;
    case dx_type::LWPolyline: recordPolyline(static_cast<const dx_polyline *>(e), out, true); break;
    case dx_type::Polyline: recordPolyline(static_cast<const dx_polyline *>(e), out, false); break;
    case dx_type::Spline: recordSpline(static_cast<const dx_spline *>(e), out); break;
    case dx_type::Text: recordText(static_cast<const dx_text *>(e), out); break;
    case dx_type::MText: recordMText(static_cast<const dx_text *>(e), out); break;
    case dx_type::Solid: recordSolid(static_cast<const dx_solid *>(e), out); break;
    default: break;
    }
}

namespace {
template<typename Path, typename Charge, typename Drop>
void replayInto(const dx_recording &r, Path &path, Charge &&charge, Drop &&drop)
{
    for (const dx_recording::Op &op : r.ops) {
        switch (op.kind) {
        case dx_recording::Charge:
            if (!charge(qint64(op.x)))
                return;
            break;
        case dx_recording::Drop: drop(); break;
        case dx_recording::MoveTo: path.moveTo(QPointF(op.x, op.y)); break;
        case dx_recording::LineTo: path.lineTo(QPointF(op.x, op.y)); break;
        case dx_recording::Close: path.closeSubpath(); break;
        case dx_recording::AddPath: path.addPath(r.paths[size_t(op.x)]); break;
        }
    }
}
} // namespace

void dx_iface::replay(const dx_recording &r, QPainterPath &path)
{
    replayInto(r, path, [this](qint64 n) { return budget(n); }, [this] { m_dropped += m_repeats == 0; });
}

void dx_iface::replay(const dx_recording &r, dx_placedPath &path)
{
    replayInto(r, path, [this](qint64 n) { return budget(n); }, [this] { m_dropped += m_repeats == 0; });
}

const dx_recording &dx_iface::recording(const dx_entity *e)
{
    if (!m_reading) {
        m_scratch.clear();
        record(e, m_scratch);
        return m_scratch;
    }
    auto it = m_recordings.find(e);
    if (it == m_recordings.end()) {
        it = m_recordings.emplace(e, dx_recording()).first;
        record(e, it->second);
    }
    return it->second;
}

void dx_iface::recordAndReplay(const dx_entity *e, QPainterPath &path)
{
    m_scratch.clear();
    record(e, m_scratch);
    replay(m_scratch, path);
    // What a text drew is not kept beside the drawing.
    m_scratch.paths.clear();
    m_layout = TextLayout();
}

void dx_iface::addObject(const dx_entity *e, QPainterPath &path)
{
    qCDebug(lcDxf) << "hte->eType:" << int(e->eType);
    switch (e->eType) {
    case dx_type::Line: addLine(static_cast<const dx_line *>(e), path); break;
    case dx_type::Insert: addInsert(static_cast<const dx_insert *>(e), path); break;
    case dx_type::Image: qCDebug(lcDxf) << "e->eType" << "DRW::IMAGE"; break;
    case dx_type::Leader: qCDebug(lcDxf) << "e->eType" << "DRW::LEADER"; break;
    default:
        if (replayable(e->eType))
            recordAndReplay(e, path);
        break;
    }
}

void dx_iface::recordCircle(const dx_arc *c, dx_recording &out)
{
    // CAD readers take a negative radius by its size.
    const double r = std::abs(c->radius);
    const QTransform ocs = objectToWorld(c->extrusion, c->centre.z);
    if (!usable(c->centre) || !usable(ocs.map(QPointF(c->centre.x, c->centre.y))) || !usable(r) || r <= 0) {
        drop(out, "circle");
        return;
    }
    // Sampled like the arcs, one segment per degree: Qt's curves flatten too coarsely to mark.
    if (!charge(out, 361 + kSubpathPoints))
        return;
    const auto at = [&](double t) {
        return scenePoint(ocs.map(QPointF(c->centre.x + r * std::cos(t), c->centre.y + r * std::sin(t))));
    };
    out.moveTo(at(0));
    for (int k = 1; k < 360; ++k)
        out.lineTo(at(k * M_PI / 180));
    out.closeSubpath();
}

bool dx_iface::lineEnds(const dx_line *e, QPointF *p1, QPointF *p2)
{
    if (!usable(e->p1) || !usable(e->p2)) {
        drop("line");
        return false;
    }
    if (!budget(2 + kSubpathPoints))
        return false;
    *p1 = scenePoint(e->p1);
    *p2 = scenePoint(e->p2);
    return true;
}

void dx_iface::addLine(const dx_line *e, QPainterPath &path)
{
    QPointF p1, p2;
    if (!lineEnds(e, &p1, &p2))
        return;
    const QPointF c = path.currentPosition();
    // The subpath's start: the last move of the path, found from where the previous call looked.
    if (m_linePath != &path || m_lineChecked > path.elementCount()) {
        m_linePath = &path;
        m_lineChecked = 0;
        m_lineMove = -1;
    }
    for (int i = path.elementCount() - 1; i >= m_lineChecked; --i) {
        if (path.elementAt(i).isMoveTo()) {
            m_lineMove = i;
            break;
        }
    }
    m_lineChecked = path.elementCount();
    const QPointF s = m_lineMove >= 0 ? QPointF(path.elementAt(m_lineMove)) : c;
    joinLine(path, p1, p2, c, s);
}

void dx_iface::addArc(const dx_arc *e, QPainterPath &path)
{
    recordAndReplay(e, path);
}

void dx_iface::recordArc(const dx_arc *e, dx_recording &out)
{
    const QTransform ocs = objectToWorld(e->extrusion, e->centre.z);
    if (!usable(e->centre) || !usable(ocs.map(QPointF(e->centre.x, e->centre.y))) || !usable(e->radius)
        || e->radius <= 0 || !std::isfinite(e->startAngle) || !std::isfinite(e->endAngle)) {
        drop(out, "arc");
        return;
    }
    // Counter-clockwise in its own plane from the start to the end angle (clockwise seen from
    // above when that plane faces down), one segment per degree as in the model space (Qt's
    // curves flatten too coarsely to mark).
    double sweep = e->endAngle - e->startAngle;
    if (e->endAngle < e->startAngle)
        sweep += 2 * M_PI;
    sweep = std::min(sweep, 2 * M_PI);
    if (sweep <= 0)
        return;
    int n = int(std::min(360.0, std::ceil(sweep * 180 / M_PI - 1e-9)));
    if (n < 5)
        n = 4;
    if (!charge(out, n + 1 + kSubpathPoints))
        return;
    const auto at = [&](double t) {
        return scenePoint(ocs.map(QPointF(e->centre.x + e->radius * std::cos(t), e->centre.y + e->radius * std::sin(t))));
    };
    out.moveTo(at(e->startAngle));
    for (int k = 1; k <= n; ++k)
        out.lineTo(at(e->startAngle + k * sweep / n));
}

void dx_iface::addEllipse(const dx_ellipse *e, QPainterPath &path)
{
    recordAndReplay(e, path);
}

void dx_iface::recordEllipse(const dx_ellipse *e, dx_recording &out)
{
    if (!usable(e->centre) || !usable(e->majorAxis) || !std::isfinite(e->ratio) || std::abs(e->ratio) > 1e6
        || !std::isfinite(e->startParam) || !std::isfinite(e->endParam)) {
        drop(out, "ellipse");
        return;
    }
    double start = e->startParam;
    double end = e->endParam;
    const double full = 2 * M_PI;
    double sweep = std::fmod(end - start, full);
    if (sweep <= 1e-12)
        sweep += full;
    const bool closed = std::abs(sweep - full) < 1e-9;
    const int parts = closed ? 128 : qMax(1, int(std::ceil(128 * sweep / full - 1e-9)));
    if (!charge(out, parts + 1 + kSubpathPoints))
        return;
    // The minor axis runs along N x M (N the extrusion), seen from above.
    const double mx = e->majorAxis.x, my = e->majorAxis.y;
    const double mz = std::isfinite(e->majorAxis.z) ? e->majorAxis.z : 0;
    double n[3] = {0, 0, 1};
    const double length = std::sqrt(e->extrusion.x * e->extrusion.x + e->extrusion.y * e->extrusion.y
                                    + e->extrusion.z * e->extrusion.z);
    if (std::isfinite(length) && length >= 1e-12) {
        n[0] = e->extrusion.x / length;
        n[1] = e->extrusion.y / length;
        n[2] = e->extrusion.z / length;
    }
    // Its length is the ratio of the major axis's, also where the file's axis leans out of the plane.
    const double cx = n[1] * mz - n[2] * my, cy = n[2] * mx - n[0] * mz, cz = n[0] * my - n[1] * mx;
    const double cross = std::sqrt(cx * cx + cy * cy + cz * cz);
    const double major = std::sqrt(mx * mx + my * my + mz * mz);
    const double minor = cross > 0 ? e->ratio * major / cross : 0;
    const double nx = cx * minor, ny = cy * minor;
    QPolygonF poly;
    poly.reserve(parts + 1);
    const int count = closed ? parts : parts + 1;
    for (int k = 0; k < count; ++k) {
        const double t = start + sweep * k / parts;
        const double x = e->centre.x + std::cos(t) * mx + std::sin(t) * nx;
        const double y = e->centre.y + std::cos(t) * my + std::sin(t) * ny;
        poly.append(QPointF(toScene(x), toScene(y)));
    }
    // Only a full ellipse closes: an elliptic arc keeps its ends open.
    out.moveTo(poly.first());
    for (int k = 1; k < poly.size(); ++k)
        out.lineTo(poly.at(k));
    if (closed)
        out.closeSubpath();
}

void dx_iface::addSolid(const dx_solid *e, QPainterPath &path)
{
    recordAndReplay(e, path);
}

void dx_iface::recordSolid(const dx_solid *e, dx_recording &out)
{
    QPointF world[4];
    for (int i = 0; i < 4; ++i) {
        const dx_coord &c = e->corner[i];
        world[i] = objectToWorld(e->extrusion, c.z).map(QPointF(c.x, c.y));
        if (!usable(c) || !usable(world[i])) {
            drop(out, "solid");
            return;
        }
    }
    if (!charge(out, 5 + kSubpathPoints))
        return;
    out.moveTo(scenePoint(world[0]));
    out.lineTo(scenePoint(world[1]));
    out.lineTo(scenePoint(world[3]));
    out.lineTo(scenePoint(world[2]));
    out.closeSubpath();
}

void dx_iface::addWPolyline(const dx_polyline *e, QPainterPath &path)
{
    recordAndReplay(e, path);
}

void dx_iface::addPolyline(const dx_polyline *e, QPainterPath &path)
{
    recordAndReplay(e, path);
}

// Bulge arcs are sampled in drawing units and end exactly on their vertex; the result is scaled by
// 50 scene units per drawing unit.
void dx_iface::recordPolyline(const dx_polyline *e, dx_recording &out, bool lw)
{
    // Meshes (polygon and polyface) are surfaces, drawn as nothing like a 3DFACE: their vertex
    // list is no path.
    const bool mesh = (e->flags & (16 | 64)) != 0;
    if (mesh && readsSince(SourceReading::kStatedUnits))
        return;
    const std::vector<dx_vertex> &v = e->vertices;
    if (v.empty()) {
        qCDebug(lcDxf) << "警告: 多段线顶点列表为空";
        return;
    }
    for (const dx_vertex &p : v) {
        if (!usable(p.x) || !usable(p.y) || !std::isfinite(p.bulge)) {
            drop(out, "polyline");
            return;
        }
    }
    if (!charge(out, kSubpathPoints))
        return;
    const bool closed = (e->flags & 1) != 0;
    const size_t n = v.size();
    const size_t segments = closed ? n : n - 1;
    QPainterPath local;
    local.moveTo(v[0].x, v[0].y);
    qint64 points = 1;
    for (size_t i = 0; i < segments; ++i) {
        const dx_vertex &a = v[i];
        const dx_vertex &b = v[(i + 1) % n];
        const QPointF pa(a.x, a.y), pb(b.x, b.y);
        const QPointF chord = pb - pa;
        const double len = std::hypot(chord.x(), chord.y());
        if (len < 1e-6) {
            if (!lw)
                qCDebug(lcDxf) << "顶点重合跳过:" << i << "到" << (i + 1) % n;
            continue;
        }
        const double bulge = a.bulge;
        if (std::abs(bulge) < 1e-6) {
            if (!charge(out, 1))
                return;
            local.lineTo(pb);
            ++points;
            continue;
        }
        const double s = len * std::abs(bulge) / 2;
        const double r = s / 2 + len * len / (8 * s);
        const QPointF normal(-chord.y() / len, chord.x() / len);
        const double sign = bulge > 0 ? 1 : -1;
        const QPointF centre = (pa + pb) / 2 + sign * (r - s) * normal;
        const double a0 = std::atan2(pa.y() - centre.y(), pa.x() - centre.x());
        const double theta = 4 * std::atan(std::abs(bulge));
        if (r > 1000000 || theta < 1e-5 || !std::isfinite(r)) {
            if (!charge(out, 1))
                return;
            local.lineTo(pb);
            ++points;
            continue;
        }
        const double sweep = sign * theta;
        int m = int(std::abs(sweep * 180 / M_PI) / 5);
        if (m < 9)
            m = 8;
        if (!charge(out, m))
            return;
        for (int j = 1; j < m; ++j) {
            const double t = a0 + j * sweep / m;
            local.lineTo(centre.x() + r * std::cos(t), centre.y() + r * std::sin(t));
        }
        local.lineTo(pb);
        points += m;
    }
    if (closed)
        local.closeSubpath();
    if (local.elementCount() < 2)
        return;
    // 3-D polylines are drawn in world coordinates; the rest lie in their own plane. A bulge arc
    // reaches past its vertices: the bound holds for what is drawn.
    const bool world = (e->flags & 8) || mesh || isWorld(e->extrusion);
    const QPainterPath placed = world ? QTransform::fromScale(50, 50).map(local)
                                      : (objectToWorld(e->extrusion, e->elevation) * QTransform::fromScale(50, 50)).map(local);
    if ((!world && !std::isfinite(e->elevation)) || !sceneBounded(placed.boundingRect())) {
        drop(out, "polyline");
        return;
    }
    out.addPath(placed);
}

std::vector<dx_coord> dx_iface::splinePoints(const dx_spline &s, bool pinnedEnds)
{
    const int p = s.degree;
    const size_t k = s.controlPoints.size();
    const size_t count = s.knots.size();
    std::vector<dx_coord> out;
    // Knots too few for the control points cannot carry the curve: the control polygon stands in.
    if (p > 0 && size_t(p) < k && count >= k + size_t(p) + 1 && p <= kMaxSplineDegree) {
        double tmin = s.knots[size_t(p)];
        double tmax = s.knots[count - size_t(p) - 1];
        if (!(tmin < tmax)) {
            tmin = s.knots.front();
            tmax = s.knots.back();
        }
        if (!(tmin < tmax) || !std::isfinite(tmin) || !std::isfinite(tmax))
            return out;
        const size_t n = 16 * k < 65 ? 64 : 16 * k;
        out.reserve(n + 1);
        for (size_t i = 0; i <= n; ++i) {
            const double t = i == n ? tmax : tmin + double(i) * (tmax - tmin) / double(n);
            out.push_back(evaluateNURBS(t, p, s.knots, s.controlPoints, s.weights, pinnedEnds));
        }
        return out;
    }
    return k > 0 ? s.controlPoints : s.fitPoints;
}

void dx_iface::addSpline(const dx_spline *e, QPainterPath &path)
{
    recordAndReplay(e, path);
}

void dx_iface::recordSpline(const dx_spline *e, dx_recording &out)
{
    const bool curve = e->degree > 0 && size_t(e->degree) < e->controlPoints.size()
                       && e->knots.size() >= e->controlPoints.size() + size_t(e->degree) + 1
                       && e->degree <= kMaxSplineDegree;
    // The sample count is known before sampling: a spline too large for the budget is not sampled.
    const qint64 expected = curve ? (16 * qint64(e->controlPoints.size()) < 65 ? 64 : 16 * qint64(e->controlPoints.size())) + 1
                                  : qint64(e->controlPoints.empty() ? e->fitPoints.size() : e->controlPoints.size());
    if (expected == 0 || !charge(out, expected + kSubpathPoints))
        return;
    const std::vector<dx_coord> points = splinePoints(*e, !readsSince(SourceReading::kBoundedTexts));
    if (points.empty())
        return;
    for (const dx_coord &c : points) {
        if (!usable(c)) {
            drop(out, "spline");
            return;
        }
    }
    out.moveTo(scenePoint(points.front()));
    for (size_t i = 1; i < points.size(); ++i)
        out.lineTo(scenePoint(points[i]));
    if (curve && (e->flags & 2))
        out.closeSubpath();
}

void dx_iface::addInsert(const dx_insert *e, QPainterPath &path)
{
    expandInsert(e, &path);
}

void dx_iface::expandInsert(const dx_insert *e, QPainterPath *target)
{
    const int columns = std::max(1, e->columns);
    const int rows = std::max(1, e->rows);
    const bool array = columns > 1 || rows > 1;
    if (!usable(e->point) || !usable(objectToWorld(e->extrusion, e->point.z).map(QPointF(e->point.x, e->point.y)))
        || !std::isfinite(e->xScale) || !std::isfinite(e->yScale) || std::abs(e->xScale) > 1e4
        || std::abs(e->yScale) > 1e4 || !std::isfinite(e->angle)
        || (array && (!usable(e->columnSpacing) || !usable(e->rowSpacing)))) {
        drop("insert");
        return;
    }
    if (m_depth >= kMaxInsertDepth) {
        drop("insert nested too deep");
        return;
    }
    // Blocks of that name in list order: through the read's index, else by a scan.
    std::vector<const dx_ifaceBlock *> scanned;
    const std::vector<const dx_ifaceBlock *> *named = &scanned;
    if (m_reading) {
        const auto it = m_blocksByName.find(e->name);
        if (it == m_blocksByName.end())
            return;
        named = &it->second;
    } else {
        for (const auto &block : m_data->blocks) {
            if (block->name == e->name)
                scanned.push_back(block.get());
        }
    }
    // Where the copies go: the target's coordinates for the outermost insert, else those of the
    // copy being drawn.
    const QTransform parentToTarget = target ? QTransform() : m_placed.toTarget();
    for (const dx_ifaceBlock *block : *named) {
        if (m_truncated)
            break;
        // A block inside its own expansion would never end: it draws nothing more there.
        if (std::find(m_expanding.begin(), m_expanding.end(), block) != m_expanding.end() || !usable(block->base))
            continue;
        // A block that drew nothing once, with nothing left out, draws nothing anywhere.
        if (m_reading && m_emptyBlocks.count(block))
            continue;
        const Placement where = placement(e, block);
        const QTransform &placed = where.placed;
        const QPointF &column = where.column;
        const QPointF &row = where.row;
        m_expanding.push_back(block);
        ++m_depth;
        // The first copy is drawn; the others are it moved, unless what it left out depends on
        // where it lies (parts beyond the coordinate bound).
        bool reuse = false;
        qint64 copyPoints = 0;
        QPainterPath first, copy;
        QPointF at(0, 0);
        qint64 moves = 0;
        const QPointF origin = parentToTarget.map(QPointF(0, 0));
        for (int r = 0; r < rows && !m_truncated; ++r) {
            bool done = false;
            for (int c = 0; c < columns && !m_truncated; ++c) {
                const QPointF offset = double(c) * column + double(r) * row;
                const QTransform toParent = placed * QTransform::fromTranslate(offset.x(), offset.y());
                const bool repeat = r > 0 || c > 0;
                dx_placedPath::Ending ending;
                // A copy that no longer fits whole is drawn entity by entity, up to the limit.
                if (repeat && reuse && m_points + copyPoints <= m_pointLimit) {
                    budget(copyPoints);
                    const QPointF moved = parentToTarget.map(offset) - origin;
                    if (target) {
                        if (!m_placed.templateInside(moved)) {
                            ending = dx_placedPath::Ending::Outside;
                        } else {
                            // One path is moved from copy to copy (a path per copy would cost an
                            // allocation each); it starts again from the first copy now and then
                            // so that rounding cannot gather.
                            if (++moves % 1024 == 0) {
                                copy = first;
                                at = QPointF(0, 0);
                            }
                            copy.translate(moved - at);
                            at = moved;
                            target->addPath(copy);
                            ending = dx_placedPath::Ending::Kept;
                        }
                    } else {
                        ending = m_placed.repeat(toParent, moved);
                    }
                } else {
                    const qint64 outsideBefore = m_outsideCopies;
                    const qint64 droppedBefore = m_dropped;
                    const qint64 pointsBefore = m_points;
                    m_repeats += repeat;
                    m_placed.begin(toParent, toParent * parentToTarget);
                    drawBlock(block);
                    ending = m_placed.end(!repeat);
                    m_repeats -= repeat;
                    if (ending == dx_placedPath::Ending::Empty) {
                        // Expanding costs even where it draws nothing: inserts of inserts of
                        // an empty block cannot multiply without end.
                        budget(1);
                        if (m_reading && !repeat && !m_truncated && m_outsideCopies == outsideBefore
                            && m_dropped == droppedBefore)
                            m_emptyBlocks.insert(block);
                    }
                    // Drawing it drew other templates over the first copy's.
                    if (repeat)
                        reuse = false;
                    else
                        reuse = array && ending == dx_placedPath::Ending::Kept && m_outsideCopies == outsideBefore && !m_truncated;
                    copyPoints = std::max<qint64>(1, m_points - pointsBefore);
                    if (ending == dx_placedPath::Ending::Kept && target) {
                        if (reuse) {
                            m_placed.appendTo(first);
                            target->addPath(first);
                            copy = first;
                        } else {
                            m_placed.appendTo(*target);
                        }
                    }
                    // Where the first copy draws nothing, wherever it lies, neither does any other.
                    if (!repeat && ending == dx_placedPath::Ending::Empty && m_outsideCopies == outsideBefore) {
                        done = true;
                        break;
                    }
                }
                if (ending == dx_placedPath::Ending::Outside) {
                    ++m_outsideCopies;
                    drop("insert placed beyond the coordinate bound");
                }
            }
            if (done)
                break;
        }
        --m_depth;
        m_expanding.pop_back();
        m_linePath = nullptr;
    }
}

dx_iface::Placement dx_iface::placement(const dx_insert *e, const dx_ifaceBlock *block)
{
    std::vector<std::pair<const dx_ifaceBlock *, Placement>> *known = nullptr;
    if (m_reading) {
        known = &m_placements[e];
        for (const auto &[b, p] : *known) {
            if (b == block)
                return p;
        }
    }
    Placement p;
    QTransform t;
    t.translate(toScene(e->point.x), toScene(e->point.y));
    t.rotateRadians(e->angle);
    t.scale(e->xScale, e->yScale);
    t.translate(-toScene(block->base.x), -toScene(block->base.y));
    const QTransform ocs = sceneOcs(e->extrusion, e->point.z);
    p.placed = t * ocs;
    // The copies of an array are the first one moved: columns along the turned x axis and rows
    // along the turned y axis, spaced in drawing units whatever the scale, in the insert's plane.
    const QTransform turn = QTransform().rotateRadians(e->angle) * ocs;
    p.column = turn.map(QPointF(toScene(e->columnSpacing), 0)) - turn.map(QPointF(0, 0));
    p.row = turn.map(QPointF(0, toScene(e->rowSpacing))) - turn.map(QPointF(0, 0));
    if (known)
        known->emplace_back(block, p);
    return p;
}

void dx_iface::drawBlock(const dx_ifaceBlock *block)
{
    for (const auto &owned : block->entities) {
        if (m_truncated || m_placed.outside())
            return;
        const dx_entity *e = owned.get();
        switch (e->eType) {
        case dx_type::Line: placeLine(static_cast<const dx_line *>(e)); break;
        case dx_type::Insert: expandInsert(static_cast<const dx_insert *>(e), nullptr); break;
        default:
            if (replayable(e->eType))
                replay(recording(e), m_placed);
            break;
        }
    }
}

// As addLine, on the copy being placed: lines join where one ends at the current position, and
// close their subpath where they come back to its start.
void dx_iface::placeLine(const dx_line *e)
{
    QPointF p1, p2;
    if (!lineEnds(e, &p1, &p2))
        return;
    const QPointF c = m_placed.currentPosition();
    const QPointF s = m_placed.hasElements() ? m_placed.subpathStart() : c;
    joinLine(m_placed, p1, p2, c, s);
}

QString dx_iface::decodeText(const std::string &bytes)
{
    const QByteArray raw = QByteArray::fromStdString(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(raw);
    if (utf8.hasError()) {
        // Files of Chinese drawing programs are often in the local code page.
        if (QTextCodec *gbk = QTextCodec::codecForName("GBK"))
            text = gbk->toUnicode(raw);
        else
            text = QString::fromLatin1(raw);
    }
    static const QRegularExpression escape(QStringLiteral("\\\\U\\+([0-9A-Fa-f]{4})"));
    if (!text.contains(QLatin1String("\\U+")) && !text.contains(QLatin1String("\\u+")))
        return text;
    QString out;
    qsizetype last = 0;
    auto it = escape.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        out += QChar(char16_t(m.captured(1).toUShort(nullptr, 16)));
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

namespace {
// A line is laid out this many characters at a time, each piece charged before the next: a line
// of a million letters costs no more layout than the points it may draw.
constexpr qsizetype kLayoutPiece = 256;

// The font of a text height in scene units: its point size is the height's integer part, up to
// kMaxFontSize; a taller text is laid out at that size and scaled (*scale) to its height.
QFont textFont(double size, double *scale)
{
    QFont font;
    *scale = 1;
    if (size > kMaxFontSize) {
        *scale = size / kMaxFontSize;
        size = kMaxFontSize;
    }
    if (size >= 1)
        font.setPointSize(int(size));
    return font;
}

// The glyphs of text with their origin at (0, 0), y down as Qt lays them out, their curves
// flattened: what they cost of the budget is the points the shape will hold.
QPainterPath flattenedGlyphs(const QFont &font, const QString &text, double x)
{
    QPainterPath glyphs;
    glyphs.addText(x, 0, font, text);
    QPainterPath flat;
    for (const QPolygonF &poly : glyphs.toSubpathPolygons()) {
        if (poly.size() < 2)
            continue;
        flat.moveTo(poly.first());
        for (qsizetype i = 1; i < poly.size(); ++i)
            flat.lineTo(poly.at(i));
        flat.closeSubpath();
    }
    return flat;
}

// What an outline costs of the budget: its points, and its subpaths (each a polyline of its own
// in the shape).
qint64 pointCount(const QPainterPath &p)
{
    qint64 subpaths = 0;
    for (int i = 0; i < p.elementCount(); ++i)
        subpaths += p.elementAt(i).isMoveTo();
    return p.elementCount() + subpaths * dx_iface::kSubpathPoints;
}

// A glyph's outline costs at least about this much of the budget (points and contours): a text
// is charged this much per letter before it is laid out, so that a text far beyond the budget
// costs no layout.
constexpr qint64 kGlyphEstimate = 16;

qint64 glyphEstimate(const dx_text *e)
{
    qint64 letters = 0;
    for (const QChar c : dx_iface::decodeText(e->text))
        letters += !c.isSpace();
    return letters * kGlyphEstimate;
}
} // namespace

dx_iface::TextLayout dx_iface::startLayout(const dx_text *e) const
{
    TextLayout layout;
    layout.height = e->height;
    const double size = std::floor(toScene(e->height));
    // The unitless reading left out texts taller than the layout's largest size.
    layout.usable = std::isfinite(size) && (readsSince(SourceReading::kBoundedTexts) || size <= kUnitlessMaxTextSize);
    if (!layout.usable)
        return layout;
    if (e->eType == dx_type::Text) {
        const QString text = decodeText(e->text);
        if (!text.contains(QLatin1String("!GENTITLE")) && !text.isEmpty())
            layout.text.append(text);
        return layout;
    }
    QString text = toNativeString(decodeText(e->text));
    if (text.startsWith(QLatin1String("\\A0;")) || text.startsWith(QLatin1String("\\A1;"))
        || text.startsWith(QLatin1String("\\A2;")))
        text.remove(0, 4);
    layout.text = text.split(QLatin1Char('\n'));
    return layout;
}

bool dx_iface::layOutLine(TextLayout &layout, const dx_text *e, const std::function<bool(qint64)> &fits)
{
    while (!layout.text.isEmpty() && layout.text.front().isEmpty()) {
        layout.text.removeFirst();
        ++layout.next;
    }
    if (layout.text.isEmpty())
        return false;
    const QString &line = layout.text.front();
    double scale = 1;
    const QFont font = textFont(std::floor(toScene(layout.height)), &scale);
    QPainterPath glyphs;
    qint64 points = 0;
    double x = 0;
    const QFontMetricsF metrics(font);
    for (qsizetype at = 0; at < line.size();) {
        qsizetype n = std::min(kLayoutPiece, line.size() - at);
        // A piece does not end inside a surrogate pair.
        if (at + n < line.size() && line.at(at + n - 1).isHighSurrogate())
            ++n;
        const QString piece = line.mid(at, n);
        const QPainterPath part = flattenedGlyphs(font, piece, x);
        points += pointCount(part);
        m_laidOut += pointCount(part);
        if (!fits(points))
            return false;
        glyphs.addPath(part);
        x += metrics.horizontalAdvance(piece);
        at += n;
    }
    if (scale != 1)
        glyphs = QTransform::fromScale(scale, scale).map(glyphs);
    if (e->eType == dx_type::Text) {
        layout.lines.push_back(std::move(glyphs));
    } else {
        glyphs.translate(0, double(layout.next) * toScene(e->height + 4));
        const double h = glyphs.boundingRect().height();
        // (x, y) -> (x, -h - y): later lines lie lower.
        layout.lines.push_back(QTransform(1, 0, 0, -1, 0, -h).map(glyphs));
    }
    layout.text.removeFirst();
    ++layout.next;
    return true;
}

dx_iface::TextLayout &dx_iface::textLayout(const dx_text *e)
{
    // Only a block's texts are drawn more than once.
    if (!m_reading || m_expanding.empty()) {
        m_layout = startLayout(e);
        return m_layout;
    }
    auto it = m_texts.find(e);
    if (it == m_texts.end())
        it = m_texts.emplace(e, startLayout(e)).first;
    return it->second;
}

void dx_iface::addText(const dx_text *e, QPainterPath &path)
{
    recordAndReplay(e, path);
}

void dx_iface::recordText(const dx_text *e, dx_recording &out)
{
    if (!usable(e->point) || !usable(objectToWorld(e->extrusion, e->point.z).map(QPointF(e->point.x, e->point.y)))
        || !std::isfinite(e->angle)) {
        drop(out, "text");
        return;
    }
    if (!fits(out, glyphEstimate(e)))
        return;
    TextLayout &layout = textLayout(e);
    if (!layout.usable) {
        drop(out, "text height");
        return;
    }
    if (layout.lines.empty() && !layout.complete()
        && !layOutLine(layout, e, [&](qint64 points) { return fits(out, points); }))
        return;
    if (layout.lines.empty())
        return;
    const QPainterPath &glyphs = layout.lines.front();
    // Mirrored so that it reads upright with y pointing up, turned about its insertion point, in
    // the text's own plane.
    QTransform t;
    t.translate(toScene(e->point.x), toScene(e->point.y));
    t.rotateRadians(e->angle);
    t.scale(1, -1);
    QPainterPath placed = (t * sceneOcs(e->extrusion, e->point.z)).map(glyphs);
    if (!sceneBounded(placed.boundingRect())) {
        drop(out, "text size");
        return;
    }
    if (!charge(out, pointCount(glyphs)))
        return;
    out.addPath(placed);
}

void dx_iface::addMText(const dx_text *e, QPainterPath &path)
{
    recordAndReplay(e, path);
}

void dx_iface::recordMText(const dx_text *e, dx_recording &out)
{
    if (!usable(e->point) || !usable(e->height)) {
        drop(out, "mtext");
        return;
    }
    if (!fits(out, glyphEstimate(e)))
        return;
    TextLayout &layout = textLayout(e);
    const double X = toScene(e->point.x);
    const double Y = toScene(e->point.y);
    for (size_t i = 0;; ++i) {
        if (i == layout.lines.size()
            && (layout.complete() || !layOutLine(layout, e, [&](qint64 points) { return fits(out, points); })))
            break;
        const QPainterPath placed = layout.lines[i].translated(X, Y);
        if (!sceneBounded(placed.boundingRect())) {
            drop(out, "mtext size");
            return;
        }
        if (!charge(out, pointCount(layout.lines[i])))
            return;
        out.addPath(placed);
    }
    if (!layout.usable)
        drop(out, "mtext height");
}

QString dx_iface::toNativeString(const QString &text)
{
    QString result;
    qsizetype pos = 0;
    const qsizetype n = text.size();
    while (pos < n) {
        qsizetype open = -1;
        for (qsizetype i = pos; i + 2 < n; ++i) {
            if (text[i] == QLatin1Char('{') && text[i + 1] == QLatin1Char('\\')
                && (text[i + 2] == QLatin1Char('C') || text[i + 2] == QLatin1Char('H') || text[i + 2] == QLatin1Char('f'))) {
                open = i;
                break;
            }
        }
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(QLatin1Char('}'), open);
        if (n - open < 4 || close < 0)
            break; // an unclosed group stays as written, with everything after it
        result += QStringView(text).mid(pos, open - pos);
        QString group = text.mid(open + 1, close - open - 1);
        qsizetype semi = group.indexOf(QLatin1Char(';'));
        while (semi >= 0) {
            group.remove(0, semi + 1);
            if (!(group.startsWith(QLatin1String("\\f")) || group.startsWith(QLatin1String("\\H"))
                  || group.startsWith(QLatin1String("\\C"))))
                break;
            // A code without its ";" ends the removal.
            semi = group.indexOf(QLatin1Char(';'));
        }
        result += group;
        pos = close + 1;
    }
    result += QStringView(text).mid(pos);

    static const QRegularExpression paragraph(QStringLiteral("\\\\P"));
    static const QRegularExpression hardSpace(QStringLiteral("\\\\~"));
    static const QRegularExpression tab(QStringLiteral("\\^I"));
    static const QRegularExpression diameter(QStringLiteral("%%[cC]"));
    static const QRegularExpression degree(QStringLiteral("%%[dD]"));
    static const QRegularExpression plusMinus(QStringLiteral("%%[pP]"));
    result.replace(paragraph, QStringLiteral("\n"));
    result.replace(hardSpace, QStringLiteral(" "));
    result.replace(tab, QStringLiteral("    "));
    result.replace(diameter, QString(QChar(0x2300)));
    result.replace(degree, QString(QChar(0x00B0)));
    result.replace(plusMinus, QString(QChar(0x00B1)));
    return result;
}

double basisFunction(int i, int p, double t, const std::vector<double> &knots)
{
    const int count = int(knots.size());
    if (i < 0 || p < 0 || i + p + 1 >= count)
        return 0;
    if (p == 0)
        return knots[size_t(i)] <= t && t < knots[size_t(i) + 1] ? 1 : 0;
    double value = 0;
    const double d1 = knots[size_t(i + p)] - knots[size_t(i)];
    if (d1 != 0)
        value += (t - knots[size_t(i)]) / d1 * basisFunction(i, p - 1, t, knots);
    const double d2 = knots[size_t(i + p + 1)] - knots[size_t(i + 1)];
    if (d2 != 0)
        value += (knots[size_t(i + p + 1)] - t) / d2 * basisFunction(i + 1, p - 1, t, knots);
    return value;
}

// The recursion of basisFunction, evaluated bottom-up over the p + 1 functions that can be
// non-zero at t: the same values at a cost of p² instead of 2^p. The curve is defined on its
// valid span, from knot[p] to knot[count - p - 1]: an unclamped curve starts and ends there, not
// at its first and last control points; its right end is the limit from within the span.
dx_coord evaluateNURBS(double t, int p, const std::vector<double> &knots, const std::vector<dx_coord> &control,
                       const std::vector<double> &weights, bool pinnedEnds)
{
    const int n = int(control.size());
    const int count = int(knots.size());
    if (p < 0 || p >= n || count < n + p + 1)
        return {};
    int low = p;
    int high = count - p - 1;
    double tmin = knots[size_t(low)];
    double tmax = knots[size_t(high)];
    if (!(tmin < tmax)) {
        low = 0;
        high = count - 1;
        tmin = knots.front();
        tmax = knots.back();
    }
    if (!(tmin < tmax))
        return {};
    if (pinnedEnds && t <= tmin)
        return control.front();
    if (pinnedEnds && t >= tmax)
        return control.back();
    t = std::clamp(t, tmin, tmax);
    // The span holding t: knot[span] <= t < knot[span + 1], within [low, high), of non-zero length.
    int span = int(std::upper_bound(knots.begin() + low, knots.begin() + high, t) - knots.begin()) - 1;
    span = qBound(low, span, high - 1);
    while (span > low && !(knots[size_t(span)] < knots[size_t(span) + 1]))
        --span;
    const int last = count - 1;
    // N[j] holds N(span - p + j, d) for the degree d reached so far.
    std::vector<double> N(size_t(p) + 2, 0.0);
    N[size_t(p)] = 1;
    for (int d = 1; d <= p; ++d) {
        for (int j = 0; j <= p; ++j) {
            const int i = span - p + j;
            double value = 0;
            if (i >= 0 && i + d + 1 <= last) {
                const double d1 = knots[size_t(i + d)] - knots[size_t(i)];
                if (d1 != 0)
                    value += (t - knots[size_t(i)]) / d1 * N[size_t(j)];
                const double d2 = knots[size_t(i + d + 1)] - knots[size_t(i + 1)];
                if (d2 != 0)
                    value += (knots[size_t(i + d + 1)] - t) / d2 * N[size_t(j) + 1];
            }
            N[size_t(j)] = value;
        }
    }
    double sx = 0, sy = 0, sz = 0, sw = 0;
    for (int j = 0; j <= p; ++j) {
        const int i = span - p + j;
        if (i < 0 || i >= n)
            continue;
        const double w = size_t(i) < weights.size() ? weights[size_t(i)] : 1.0;
        const double f = N[size_t(j)] * w;
        sx += f * control[size_t(i)].x;
        sy += f * control[size_t(i)].y;
        sz += f * control[size_t(i)].z;
        sw += f;
    }
    if (sw == 0)
        return {};
    return dx_coord{sx / sw, sy / sw, sz / sw};
}
