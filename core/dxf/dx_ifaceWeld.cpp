#include "dxf/dx_iface.h"

#include "services/CommonApi.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdint>

namespace {

struct Piece
{
    qsizetype first = 0; // index of its first point in the point table
    qsizetype count = 0;
};

struct Cand
{
    double score;
    double dist;
    int a;
    int b;
};

// Highest score first, then the shortest distance, then endpoint order: a total order, so the
// joins do not depend on how the candidates were found.
bool candBefore(const Cand &l, const Cand &r)
{
    if (l.score != r.score)
        return l.score > r.score;
    if (l.dist != r.dist)
        return l.dist < r.dist;
    if (l.a != r.a)
        return l.a < r.a;
    return l.b < r.b;
}

constexpr double kMeet = 0.01; // endpoints this close meet
constexpr double kTouch = 0.5; // endpoints this close are one joint
constexpr double kGap = 10;    // the farthest a gap is bridged
constexpr double kGapShare = 0.1; // and at most this share of the shorter chain it joins
// Endpoints crowded beyond this around one point (thousands of lines through one spot) are left
// unjoined there: every pair of them would be a candidate, and their number grows with the square.
constexpr qsizetype kMaxCrowd = 1024;

bool usableCoordinate(double v)
{
    return std::isfinite(v) && std::abs(v) <= dx_iface::kMaxDrawingCoordinate;
}

// A cell: its column and row.
struct CellKey
{
    int64_t x;
    int64_t y;
    bool operator==(const CellKey &o) const { return x == o.x && y == o.y; }
    bool operator!=(const CellKey &o) const { return !(*this == o); }
    bool operator<(const CellKey &o) const { return x != o.x ? x < o.x : y < o.y; }
};

// The cell number of a coordinate; false where it lies too far out to have one, with room for
// the neighbours on either side.
bool cellOf(double v, double size, int64_t *cell)
{
    const double c = std::floor(v / size);
    if (!(std::abs(c) < 0x1p62))
        return false;
    *cell = int64_t(c);
    return true;
}

// Endpoints bucketed by square cells, each with its coordinates beside it: the neighbours of a
// point within one cell width lie in the 3 x 3 cells around its own. The cells are found through
// a hash of their keys and walked one cell at a time: a lookup costs the same whatever the
// drawing's size, and the scan reads memory in order.
class CellIndex
{
public:
    struct Entry
    {
        CellKey key;
        int index;
        double x;
        double y;
    };
    struct Range
    {
        const Entry *begin = nullptr;
        const Entry *end = nullptr;
    };

    // Ends too far out for a cell stay out of the index: they are joined to nothing.
    CellIndex(const std::vector<QPointF> &points, const std::vector<int> &members, double size)
    {
        m_entries.reserve(members.size());
        for (int e : members) {
            const QPointF &p = points[size_t(e)];
            CellKey key;
            if (cellOf(p.x(), size, &key.x) && cellOf(p.y(), size, &key.y))
                m_entries.push_back({key, e, p.x(), p.y()});
        }
        std::sort(m_entries.begin(), m_entries.end(),
                  [](const Entry &l, const Entry &r) { return l.key != r.key ? l.key < r.key : l.index < r.index; });
        for (size_t i = 0; i < m_entries.size();) {
            size_t j = i + 1;
            while (j < m_entries.size() && m_entries[j].key == m_entries[i].key)
                ++j;
            m_cells.push_back({m_entries[i].key, {m_entries.data() + i, m_entries.data() + j}});
            i = j;
        }
        int bits = 4;
        while ((size_t(1) << bits) < 2 * m_cells.size())
            ++bits;
        m_shift = 64 - bits;
        m_table.assign(size_t(1) << bits, -1);
        for (size_t c = 0; c < m_cells.size(); ++c) {
            size_t slot = hash(m_cells[c].key);
            while (m_table[slot] >= 0)
                slot = (slot + 1) & (m_table.size() - 1);
            m_table[slot] = int(c);
        }
    }

    // Calls f(cell, around, count) for every occupied cell: its own entries, the nine ranges of
    // the 3 x 3 cells around it (empty where a cell holds nothing) and the entries in them.
    template<typename F>
    void forEachCell(F &&f) const
    {
        Range around[9];
        for (const Cell &cell : m_cells) {
            qsizetype count = 0;
            int k = 0;
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    around[k] = find(CellKey{cell.key.x + dx, cell.key.y + dy});
                    count += around[k].end - around[k].begin;
                    ++k;
                }
            }
            f(cell.entries, static_cast<const Range *>(around), count);
        }
    }

private:
    struct Cell
    {
        CellKey key;
        Range entries;
    };
    size_t hash(const CellKey &key) const
    {
        const quint64 mixed = (quint64(key.x) * 0x9E3779B97F4A7C15ull) ^ (quint64(key.y) + 0x632BE59BD9B4E019ull);
        return size_t((mixed * 0xBF58476D1CE4E5B9ull) >> m_shift);
    }
    Range find(const CellKey &key) const
    {
        for (size_t slot = hash(key);; slot = (slot + 1) & (m_table.size() - 1)) {
            const int c = m_table[slot];
            if (c < 0)
                return {};
            if (m_cells[size_t(c)].key == key)
                return m_cells[size_t(c)].entries;
        }
    }

    std::vector<Entry> m_entries;
    std::vector<Cell> m_cells;
    std::vector<int> m_table; // open addressing: cell number, or -1
    int m_shift = 60;
};

// Qt's fuzzy comparison of points, per coordinate.
bool samePoint(const QPointF &a, const QPointF &b)
{
    const auto same = [](double x, double y) { return x == 0 || y == 0 ? qFuzzyIsNull(x - y) : qFuzzyCompare(x, y); };
    return same(a.x(), b.x()) && same(a.y(), b.y());
}

double distance(const QPointF &a, const QPointF &b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The chains that joins make of pieces, each known by whether all its points lie on one line:
// such a chain closed on itself would run there and back, each stretch marked twice.
class Chains
{
public:
    Chains(const std::vector<QPointF> &pts, const std::vector<Piece> &pieces) : m_root(pieces.size())
    {
        m_span.reserve(pieces.size());
        m_length.reserve(pieces.size());
        for (size_t i = 0; i < pieces.size(); ++i) {
            m_root[i] = int(i);
            const QPointF *p = pts.data() + pieces[i].first;
            Span s{p[0], p[0], true};
            for (qsizetype k = 1; k < pieces[i].count && s.straight; ++k)
                s = merged(s, Span{p[k], p[k], true});
            m_span.push_back(s);
            double length = 0;
            for (qsizetype k = 1; k < pieces[i].count; ++k)
                length += std::hypot(p[k].x() - p[k - 1].x(), p[k].y() - p[k - 1].y());
            m_length.push_back(length);
        }
    }
    // The length of the chain that endpoint a belongs to.
    double length(int a) { return m_length[size_t(find(a / 2))]; }
    // Whether the endpoints a and b may be joined: not the two ends of a straight chain.
    bool mayJoin(int a, int b)
    {
        const int ra = find(a / 2), rb = find(b / 2);
        return ra != rb || !m_span[size_t(ra)].straight;
    }
    void join(int a, int b)
    {
        const int ra = find(a / 2), rb = find(b / 2);
        if (ra == rb)
            return;
        m_root[size_t(rb)] = ra;
        m_span[size_t(ra)] = merged(m_span[size_t(ra)], m_span[size_t(rb)]);
        m_length[size_t(ra)] += m_length[size_t(rb)] + distanceBetween;
    }
    // The gap the next join closes, counted into the joined chain's length.
    double distanceBetween = 0;

private:
    // The two points farthest apart of a straight chain, and whether it is straight.
    struct Span
    {
        QPointF p, q;
        bool straight;
    };
    static bool onLine(const QPointF &x, const QPointF &p, const QPointF &q)
    {
        const QPointF d = q - p;
        const double len = std::hypot(d.x(), d.y());
        if (len == 0)
            return true;
        const double off = std::abs(d.x() * (x.y() - p.y()) - d.y() * (x.x() - p.x())) / len;
        return off <= 1e-9 * (1 + len);
    }
    static Span merged(const Span &a, const Span &b)
    {
        if (!a.straight || !b.straight || !onLine(b.p, a.p, a.q) || !onLine(b.q, a.p, a.q) || !onLine(a.p, b.p, b.q)
            || !onLine(a.q, b.p, b.q))
            return Span{a.p, a.q, false};
        const QPointF c[4] = {a.p, a.q, b.p, b.q};
        Span best{a.p, a.q, true};
        double far = -1;
        for (int i = 0; i < 4; ++i) {
            for (int j = i + 1; j < 4; ++j) {
                const double d = std::hypot(c[i].x() - c[j].x(), c[i].y() - c[j].y());
                if (d > far) {
                    far = d;
                    best.p = c[i];
                    best.q = c[j];
                }
            }
        }
        return best;
    }
    int find(int x)
    {
        while (m_root[size_t(x)] != x) {
            m_root[size_t(x)] = m_root[size_t(m_root[size_t(x)])];
            x = m_root[size_t(x)];
        }
        return x;
    }

    std::vector<int> m_root;
    std::vector<Span> m_span;
    std::vector<double> m_length;
};

} // namespace

// Loose LINE, ARC and SPLINE pieces of the model space become continuous chains and contours:
// endpoints that meet are joined, straightest continuation first, then endpoints within 0.5
// scene units of each other, nearest first; gaps of up to 10 are bridged where the pieces run on
// (score 0.9 and above) or where they are at most 1 apart, and the gap is at most a tenth of the
// shorter chain it joins. A join adds no more than the gap it closes, and no piece is drawn twice.
void dx_iface::addWeldedContours(const std::vector<std::unique_ptr<dx_entity>> &entities, QPainterPath &path)
{
    std::vector<QPointF> pts;
    std::vector<Piece> pieces;
    pts.reserve(entities.size() * 2);
    pieces.reserve(entities.size());
    const auto toScene = [](double v) { return CommonApi::metricToDraw(v); };
    const auto addPiece = [&](qsizetype first) {
        const qsizetype count = qsizetype(pts.size()) - first;
        if (count >= 2)
            pieces.push_back(Piece{first, count});
        else
            pts.resize(size_t(first));
    };

    for (const auto &owned : entities) {
        if (m_truncated)
            break;
        const dx_entity *e = owned.get();
        switch (e->eType) {
        case dx_type::Arc: {
            const auto *a = static_cast<const dx_arc *>(e);
            const QTransform ocs = objectToWorld(a->extrusion, a->centre.z);
            const QPointF centre = ocs.map(QPointF(a->centre.x, a->centre.y));
            if (!usableCoordinate(a->centre.x) || !usableCoordinate(a->centre.y) || !usableCoordinate(centre.x()) || !usableCoordinate(centre.y())
                || !usableCoordinate(a->radius) || a->radius <= 0 || !std::isfinite(a->startAngle) || !std::isfinite(a->endAngle)) {
                drop("arc");
                break;
            }
            double sweep = a->endAngle - a->startAngle;
            if (a->endAngle < a->startAngle)
                sweep += 2 * M_PI;
            if (sweep <= 0)
                break;
            // Sweeps past a turn come only from angles beyond 360 degrees: one turn is drawn.
            sweep = std::min(sweep, 2 * M_PI);
            int n = int(std::min(360.0, std::ceil(sweep * 180 / M_PI - 1e-9)));
            if (n < 5)
                n = 4;
            if (!budget(n + 1 + kSubpathPoints))
                break;
            const qsizetype first = qsizetype(pts.size());
            // Counter-clockwise in the arc's own plane: clockwise seen from above when it faces down.
            for (int k = 0; k <= n; ++k) {
                const double t = a->startAngle + k * sweep / n;
                const QPointF p = ocs.map(QPointF(a->centre.x + a->radius * std::cos(t), a->centre.y + a->radius * std::sin(t)));
                pts.emplace_back(toScene(p.x()), toScene(p.y()));
            }
            addPiece(first);
            break;
        }
        case dx_type::Spline: {
            const auto *s = static_cast<const dx_spline *>(e);
            const size_t k = s->controlPoints.size();
            const bool curve = s->degree > 0 && size_t(s->degree) < k && s->knots.size() >= k + size_t(s->degree) + 1;
            const qint64 expected = curve ? (16 * qint64(k) < 65 ? 64 : 16 * qint64(k)) + 2
                                          : qint64(k ? k : s->fitPoints.size()) + 1;
            if (!budget(expected + kSubpathPoints))
                break;
            const std::vector<dx_coord> sp = splinePoints(*s, !readsSince(SourceReading::kBoundedTexts));
            if (!std::all_of(sp.begin(), sp.end(), [](const dx_coord &c) { return usableCoordinate(c.x) && usableCoordinate(c.y); })) {
                drop("spline");
                break;
            }
            const qsizetype first = qsizetype(pts.size());
            for (const dx_coord &c : sp)
                pts.emplace_back(toScene(c.x), toScene(c.y));
            if ((s->flags & 1) && qsizetype(pts.size()) - first >= 2 && !samePoint(pts.back(), pts[size_t(first)]))
                pts.push_back(pts[size_t(first)]);
            addPiece(first);
            break;
        }
        case dx_type::Line: {
            const auto *l = static_cast<const dx_line *>(e);
            if (!usableCoordinate(l->p1.x) || !usableCoordinate(l->p1.y) || !usableCoordinate(l->p2.x) || !usableCoordinate(l->p2.y)) {
                drop("line");
                break;
            }
            const QPointF p1(toScene(l->p1.x), toScene(l->p1.y));
            const QPointF p2(toScene(l->p2.x), toScene(l->p2.y));
            if (distance(p1, p2) <= 1e-9 || !budget(2 + kSubpathPoints))
                break;
            const qsizetype first = qsizetype(pts.size());
            pts.push_back(p1);
            pts.push_back(p2);
            addPiece(first);
            break;
        }
        default:
            addObject(e, path);
            break;
        }
    }
    if (pieces.empty())
        return;

    const int endpoints = int(2 * pieces.size());
    const auto endPoint = [&](int e) -> const QPointF & {
        const Piece &p = pieces[size_t(e / 2)];
        return pts[size_t(e % 2 == 0 ? p.first : p.first + p.count - 1)];
    };
    std::vector<QPointF> ends(static_cast<size_t>(endpoints));
    std::vector<int> all(static_cast<size_t>(endpoints));
    for (int e = 0; e < endpoints; ++e) {
        ends[size_t(e)] = endPoint(e);
        all[size_t(e)] = e;
    }
    // Outward unit tangents, or zero for a piece that does not move away from its end.
    std::vector<QPointF> tangent(static_cast<size_t>(endpoints));
    for (int e = 0; e < endpoints; ++e) {
        const Piece &p = pieces[size_t(e / 2)];
        const QPointF t = e % 2 == 0 ? pts[size_t(p.first)] - pts[size_t(p.first + 1)]
                                     : pts[size_t(p.first + p.count - 1)] - pts[size_t(p.first + p.count - 2)];
        const double len = std::hypot(t.x(), t.y());
        tangent[size_t(e)] = len > 1e-12 ? t / len : QPointF(0, 0);
    }
    const auto score = [&](int a, int b) {
        return -QPointF::dotProduct(tangent[size_t(a)], tangent[size_t(b)]);
    };

    std::vector<int> link(static_cast<size_t>(endpoints), -1);
    Chains chains(pts, pieces);
    // Joins free endpoints within reach of each other, in candidate order (best score first).
    // Only endpoints that lie within reach of each other are candidates: where short pieces lie
    // within reach of many others, an endpoint is never joined past its neighbour onto a piece
    // further on, which would run back over what lies between.
    std::vector<Cand> cands;
    // nearestFirst: candidates nearer by a meeting distance or more come first, the straightest
    // among equally near ones: where short pieces lie within reach of one another, joining a
    // farther end over a nearer one would add the distance between them.
    const auto joinWithin = [&](double reach, bool gaps, bool nearestFirst) {
        std::vector<int> free;
        for (int e = 0; e < endpoints; ++e) {
            if (link[size_t(e)] < 0)
                free.push_back(e);
        }
        cands.clear();
        const auto consider = [&](int a, int b, double dx, double dy) {
            if (b <= a || dx * dx + dy * dy > 2 * reach * reach || (gaps && a / 2 == b / 2))
                return;
            const double d = std::hypot(dx, dy);
            if (d > reach)
                return;
            const double s = score(a, b);
            // Across a gap, a candidate that turns away (score below 0.9) over more than 1 is
            // never taken: it is not kept at all.
            if (gaps && s < 0.9 && d > 1)
                return;
            cands.push_back(Cand{s, d, a, b});
        };
        if (gaps && m_pairwiseGaps) {
            for (int a : free) {
                for (int b : free)
                    consider(a, b, ends[size_t(a)].x() - ends[size_t(b)].x(), ends[size_t(a)].y() - ends[size_t(b)].y());
            }
        } else {
            const CellIndex cells(ends, free, reach);
            cells.forEachCell([&](const CellIndex::Range &own, const CellIndex::Range *around, qsizetype count) {
                if (count > kMaxCrowd) {
                    if (!gaps)
                        m_crowded += own.end - own.begin;
                    return;
                }
                for (const CellIndex::Entry *a = own.begin; a != own.end; ++a) {
                    for (int k = 0; k < 9; ++k) {
                        for (const CellIndex::Entry *b = around[k].begin; b != around[k].end; ++b)
                            consider(a->index, b->index, a->x - b->x, a->y - b->y);
                    }
                }
            });
        }
        if (nearestFirst) {
            std::sort(cands.begin(), cands.end(), [](const Cand &l, const Cand &r) {
                const double nl = std::floor(l.dist / kMeet), nr = std::floor(r.dist / kMeet);
                return nl != nr ? nl < nr : candBefore(l, r);
            });
        } else {
            std::sort(cands.begin(), cands.end(), candBefore);
        }
        for (const Cand &c : cands) {
            if (link[size_t(c.a)] >= 0 || link[size_t(c.b)] >= 0 || !chains.mayJoin(c.a, c.b))
                continue;
            // A gap is bridged only where it is short beside both chains it joins: across the
            // crowded ends of short pieces, bridges would add more than the pieces draw.
            if (gaps && c.dist > kGapShare * std::min(chains.length(c.a), chains.length(c.b)))
                continue;
            link[size_t(c.a)] = c.b;
            link[size_t(c.b)] = c.a;
            chains.distanceBetween = c.dist;
            chains.join(c.a, c.b);
        }
    };
    // Ends that meet first, straightest continuation first among them; then ends that nearly
    // meet, nearest first; then gaps. A crowded spot stays open once: what the first pass leaves there is too
    // crowded for the second as well.
    const qint64 before = m_crowded;
    joinWithin(kMeet, false, false);
    const qint64 meeting = m_crowded;
    joinWithin(kTouch, false, true);
    m_crowded = before + std::max(meeting - before, m_crowded - meeting);
    cands.clear();
    joinWithin(kGap, true, false);
    cands = std::vector<Cand>();

    path.reserve(path.elementCount() + int(std::min<size_t>(pts.size() + pieces.size(), size_t(INT_MAX / 2))));
    std::vector<char> used(pieces.size(), 0);
    QPolygonF chain;
    const auto appendPiece = [&](int g, bool skipFirst) {
        const Piece &p = pieces[size_t(g / 2)];
        const bool reversed = g % 2 == 1;
        for (qsizetype k = skipFirst ? 1 : 0; k < p.count; ++k)
            chain.append(pts[size_t(reversed ? p.first + p.count - 1 - k : p.first + k)]);
    };
    // Each piece was charged as a subpath of its own: what joining saved is given back.
    qint64 emitted = 0;
    const auto output = [&](bool closed) {
        ++emitted;
        if (chain.size() < 2)
            return;
        path.moveTo(chain.first());
        for (qsizetype k = 1; k < chain.size(); ++k)
            path.lineTo(chain.at(k));
        if (closed)
            path.closeSubpath();
    };
    // Follows the links from endpoint f; true when the chain came back to stop.
    const auto follow = [&](int f, int stop) {
        for (;;) {
            const int g = link[size_t(f)];
            if (g == stop)
                return true;
            if (g < 0 || used[size_t(g / 2)])
                return false;
            used[size_t(g / 2)] = 1;
            appendPiece(g, true);
            f = g ^ 1;
        }
    };

    // Open chains start at free endpoints.
    for (int e = 0; e < endpoints; ++e) {
        if (link[size_t(e)] >= 0 || used[size_t(e / 2)])
            continue;
        used[size_t(e / 2)] = 1;
        chain.clear();
        appendPiece(e, false);
        follow(e ^ 1, -2);
        output(false);
    }
    // What is left runs in loops.
    for (size_t q = 0; q < pieces.size(); ++q) {
        if (used[q])
            continue;
        used[q] = 1;
        chain.clear();
        appendPiece(int(2 * q), false);
        const bool closed = follow(int(2 * q + 1), int(2 * q));
        output(closed);
    }
    m_points -= (qint64(pieces.size()) - emitted) * kSubpathPoints;
}
