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

constexpr double kTouch = 0.5; // endpoints this close are one joint
constexpr double kGap = 10;    // the farthest a gap is bridged
// Endpoints crowded beyond this around one point (thousands of lines through one spot) are left
// unjoined there: every pair of them would be a candidate, and their number grows with the square.
constexpr qsizetype kMaxCrowd = 1024;

bool usable(double v)
{
    return std::isfinite(v) && std::abs(v) <= dx_iface::kMaxDrawingCoordinate;
}

int32_t cellOf(double v, double size)
{
    return int32_t(std::floor(v / size));
}

quint64 cellKey(int32_t cx, int32_t cy)
{
    return (quint64(uint32_t(cx)) << 32) | quint64(uint32_t(cy));
}

// Endpoints sorted by cell, for neighbourhood queries without a hash of lists.
class CellIndex
{
public:
    CellIndex(const std::vector<QPointF> &points, const std::vector<int> &members, double size) : m_size(size)
    {
        m_entries.reserve(members.size());
        for (int e : members) {
            const QPointF &p = points[size_t(e)];
            m_entries.push_back({cellKey(cellOf(p.x(), size), cellOf(p.y(), size)), e});
        }
        std::sort(m_entries.begin(), m_entries.end(),
                  [](const Entry &l, const Entry &r) { return l.key != r.key ? l.key < r.key : l.index < r.index; });
    }

    // Number of endpoints in the 3 x 3 cells around p.
    qsizetype countAround(const QPointF &p) const
    {
        qsizetype n = 0;
        forCells(p, [&n](auto first, auto last) { n += last - first; });
        return n;
    }

    // Calls f(endpoint) for every endpoint in the 3 x 3 cells around p.
    template<typename F>
    void around(const QPointF &p, F &&f) const
    {
        forCells(p, [&f](auto first, auto last) {
            for (auto it = first; it != last; ++it)
                f(it->index);
        });
    }

private:
    template<typename F>
    void forCells(const QPointF &p, F &&f) const
    {
        const int32_t cx = cellOf(p.x(), m_size);
        const int32_t cy = cellOf(p.y(), m_size);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const quint64 key = cellKey(cx + dx, cy + dy);
                const auto first = std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                                    [](const Entry &l, quint64 k) { return l.key < k; });
                auto last = first;
                while (last != m_entries.end() && last->key == key)
                    ++last;
                f(first, last);
            }
        }
    }

    struct Entry
    {
        quint64 key;
        int index;
    };
    double m_size;
    std::vector<Entry> m_entries;
};

int findRoot(std::vector<int> &root, int x)
{
    while (root[size_t(x)] != x) {
        root[size_t(x)] = root[size_t(root[size_t(x)])];
        x = root[size_t(x)];
    }
    return x;
}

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

} // namespace

// Loose LINE, ARC and SPLINE pieces of the model space become continuous chains and contours:
// endpoints within 0.5 scene units are joined, straightest continuation first; gaps of up to 10
// are bridged where the pieces run on (score 0.9 and above) or where they are at most 1 apart.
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
            if (!usable(a->centre.x) || !usable(a->centre.y) || !usable(a->radius) || a->radius <= 0
                || !std::isfinite(a->startAngle) || !std::isfinite(a->endAngle)) {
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
            if (!budget(n + 1))
                break;
            const qsizetype first = qsizetype(pts.size());
            for (int k = 0; k <= n; ++k) {
                const double t = a->startAngle + k * sweep / n;
                pts.emplace_back(toScene(a->centre.x + a->radius * std::cos(t)),
                                 toScene(a->centre.y + a->radius * std::sin(t)));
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
            if (!budget(expected))
                break;
            const std::vector<dx_coord> sp = splinePoints(*s);
            if (!std::all_of(sp.begin(), sp.end(), [](const dx_coord &c) { return usable(c.x) && usable(c.y); })) {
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
            if (!usable(l->p1.x) || !usable(l->p1.y) || !usable(l->p2.x) || !usable(l->p2.y)) {
                drop("line");
                break;
            }
            const QPointF p1(toScene(l->p1.x), toScene(l->p1.y));
            const QPointF p2(toScene(l->p2.x), toScene(l->p2.y));
            if (distance(p1, p2) <= 1e-9 || !budget(2))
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

    // Clusters: endpoints linked through neighbours within the touch distance.
    std::vector<int> root(static_cast<size_t>(endpoints));
    for (int e = 0; e < endpoints; ++e)
        root[size_t(e)] = e;
    {
        const CellIndex cells(ends, all, kTouch);
        for (int a = 0; a < endpoints; ++a) {
            if (cells.countAround(ends[size_t(a)]) > kMaxCrowd) {
                ++m_crowded;
                continue;
            }
            cells.around(ends[size_t(a)], [&](int b) {
                if (b <= a || distance(ends[size_t(a)], ends[size_t(b)]) > kTouch)
                    return;
                const int ra = findRoot(root, a);
                const int rb = findRoot(root, b);
                if (ra != rb)
                    root[size_t(rb)] = ra;
            });
        }
    }
    std::vector<int> link(static_cast<size_t>(endpoints), -1);
    {
        // Endpoints grouped by root, each group in index order.
        std::vector<std::pair<int, int>> byRoot(static_cast<size_t>(endpoints));
        for (int e = 0; e < endpoints; ++e)
            byRoot[size_t(e)] = {findRoot(root, e), e};
        std::sort(byRoot.begin(), byRoot.end());
        std::vector<Cand> cands;
        for (size_t i = 0; i < byRoot.size();) {
            size_t j = i;
            while (j < byRoot.size() && byRoot[j].first == byRoot[i].first)
                ++j;
            if (j - i >= 2 && qsizetype(j - i) <= kMaxCrowd) {
                cands.clear();
                for (size_t x = i; x < j; ++x) {
                    for (size_t y = x + 1; y < j; ++y) {
                        const int a = byRoot[x].second, b = byRoot[y].second;
                        cands.push_back(Cand{score(a, b), distance(ends[size_t(a)], ends[size_t(b)]), a, b});
                    }
                }
                std::sort(cands.begin(), cands.end(), candBefore);
                for (const Cand &c : cands) {
                    if (link[size_t(c.a)] < 0 && link[size_t(c.b)] < 0) {
                        link[size_t(c.a)] = c.b;
                        link[size_t(c.b)] = c.a;
                    }
                }
            }
            i = j;
        }
    }

    // Gaps: free endpoints of different pieces up to kGap apart, found through cells of kGap.
    {
        std::vector<int> free;
        for (int e = 0; e < endpoints; ++e) {
            if (link[size_t(e)] < 0)
                free.push_back(e);
        }
        std::vector<Cand> cands;
        const auto consider = [&](int a, int b) {
            if (b <= a || a / 2 == b / 2)
                return;
            const double d = distance(ends[size_t(a)], ends[size_t(b)]);
            if (d <= kGap)
                cands.push_back(Cand{score(a, b), d, a, b});
        };
        if (m_pairwiseGaps) {
            for (int a : free) {
                for (int b : free)
                    consider(a, b);
            }
        } else {
            const CellIndex cells(ends, free, kGap);
            for (int a : free)
                if (cells.countAround(ends[size_t(a)]) <= kMaxCrowd)
                    cells.around(ends[size_t(a)], [&](int b) { consider(a, b); });
        }
        std::sort(cands.begin(), cands.end(), candBefore);
        for (const Cand &c : cands) {
            if (c.score < 0.9 && c.dist > 1)
                continue;
            if (link[size_t(c.a)] < 0 && link[size_t(c.b)] < 0) {
                link[size_t(c.a)] = c.b;
                link[size_t(c.b)] = c.a;
            }
        }
    }

    path.reserve(path.elementCount() + int(std::min<size_t>(pts.size() + pieces.size(), size_t(INT_MAX / 2))));
    std::vector<char> used(pieces.size(), 0);
    QPolygonF chain;
    const auto appendPiece = [&](int g, bool skipFirst) {
        const Piece &p = pieces[size_t(g / 2)];
        const bool reversed = g % 2 == 1;
        for (qsizetype k = skipFirst ? 1 : 0; k < p.count; ++k)
            chain.append(pts[size_t(reversed ? p.first + p.count - 1 - k : p.first + k)]);
    };
    const auto output = [&](bool closed) {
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
}
