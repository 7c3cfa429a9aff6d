#include "TopCommonWindows/ContourLabelLayout.h"

#include <QLineF>
#include <QRectF>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace ContourLabelLayout {
namespace {

struct Record
{
    int index = 0;
    QRectF bounds;
    QPointF centre;
    QList<QPointF> candidates;
};

// Cells of the repulsion range: every label closer than the range lies in the 3 x 3 cells around.
class Grid
{
public:
    static qint64 cellOf(const QPointF &p)
    {
        const qint64 cx = qint64(std::floor(p.x() / kRepulsionRange));
        const qint64 cy = qint64(std::floor(p.y() / kRepulsionRange));
        return (cx << 32) ^ (cy & 0xffffffff);
    }
    void insert(int id, const QPointF &p) { m_cells[cellOf(p)].push_back(id); }
    void move(int id, const QPointF &from, const QPointF &to)
    {
        const qint64 a = cellOf(from);
        const qint64 b = cellOf(to);
        if (a == b)
            return;
        std::vector<int> &old = m_cells[a];
        old.erase(std::find(old.begin(), old.end(), id));
        m_cells[b].push_back(id);
    }
    // Ids of the labels in the cells around p, ascending (the order the forces are summed in).
    void around(const QPointF &p, std::vector<int> &out) const
    {
        out.clear();
        const qint64 cx = qint64(std::floor(p.x() / kRepulsionRange));
        const qint64 cy = qint64(std::floor(p.y() / kRepulsionRange));
        for (qint64 dx = -1; dx <= 1; ++dx)
            for (qint64 dy = -1; dy <= 1; ++dy) {
                const auto it = m_cells.find(((cx + dx) << 32) ^ ((cy + dy) & 0xffffffff));
                if (it != m_cells.end())
                    out.insert(out.end(), it->second.begin(), it->second.end());
            }
        std::sort(out.begin(), out.end());
    }

private:
    std::unordered_map<qint64, std::vector<int>> m_cells;
};

} // namespace

void repel(const std::vector<QPainterPath> &paths, const QList<int> &order, std::vector<QPointF> &positions,
           int passes)
{
    const int n = int(order.size());
    Grid grid;
    for (int i = 0; i < n; ++i)
        grid.insert(i, positions[i]);
    std::vector<int> near;
    for (int pass = 0; pass < passes; ++pass) {
        bool moved = false;
        for (int i = 0; i < n; ++i) {
            QPointF force(0, 0);
            grid.around(positions[i], near);
            for (int j : near) {
                if (j == i)
                    continue;
                const QPointF away = positions[i] - positions[j];
                const double d = QLineF(positions[i], positions[j]).length();
                if (d > 1 && d < kRepulsionRange)
                    force += away / d * (6 * (kRepulsionRange - d) / d);
            }
            if (std::abs(force.x()) + std::abs(force.y()) < 0.5)
                continue;
            const QPainterPath &path = paths[size_t(order[i])];
            const QPointF p = positions[i];
            for (const QPointF &to : {p + force, QPointF(p.x() + force.x(), p.y()), QPointF(p.x(), p.y() + force.y())}) {
                if (path.contains(to)) {
                    grid.move(i, p, to);
                    positions[i] = to;
                    moved = true;
                    break;
                }
            }
        }
        if (!moved)
            break;
    }
}

QMap<int, QPointF> layout(const std::vector<QPainterPath> &paths, const QList<int> &contours)
{
    std::vector<Record> records;
    for (int index : contours) {
        if (index < 0 || size_t(index) >= paths.size())
            continue;
        Record r;
        r.index = index;
        const QPainterPath &path = paths[size_t(index)];
        r.bounds = path.boundingRect();
        r.centre = r.bounds.center();
        const double hw = r.bounds.width() / 2;
        const double hh = r.bounds.height() / 2;
        const QPointF offsets[] = {{0, -0.65 * hh}, {-0.6 * hw, -0.3 * hh}, {0.6 * hw, -0.3 * hh}, {-0.65 * hw, 0},
                                   {0.65 * hw, 0},  {0, 0.65 * hh},          {0, 0}};
        for (const QPointF &o : offsets) {
            if (path.contains(r.centre + o))
                r.candidates << r.centre + o;
        }
        if (r.candidates.isEmpty())
            r.candidates << r.centre;
        records.push_back(std::move(r));
    }
    // Largest first; stable so that equal areas keep the listed order from run to run.
    std::stable_sort(records.begin(), records.end(), [](const Record &a, const Record &b) {
        return a.bounds.width() * a.bounds.height() > b.bounds.width() * b.bounds.height();
    });

    std::vector<QPointF> positions(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        const Record &r = records[i];
        QPointF best = r.candidates.first();
        double bestScore = -1e9;
        const double margin = std::min(r.bounds.width(), r.bounds.height()) * 0.08;
        for (const QPointF &p : r.candidates) {
            double minDist = 1e9;
            for (size_t j = 0; j < i; ++j)
                minDist = std::min(minDist, QLineF(p, positions[j]).length());
            double score = minDist;
            if (r.centre.y() > p.y())
                score += 60;
            else if (p.y() > r.centre.y())
                score -= 30;
            if (p.x() < r.bounds.x() + margin || p.x() > r.bounds.x() + r.bounds.width() - margin
                || p.y() < r.bounds.y() + margin || p.y() > r.bounds.y() + r.bounds.height() - margin)
                score -= 15;
            if (score > bestScore) {
                best = p;
                bestScore = score;
            }
        }
        positions[i] = best;
    }

    QList<int> order;
    for (const Record &r : records)
        order << r.index;
    repel(paths, order, positions);

    QMap<int, QPointF> out;
    for (size_t i = 0; i < records.size(); ++i)
        out.insert(records[i].index, positions[i]);
    return out;
}

int fontSize(const QSizeF &visible)
{
    if (!(visible.width() > 0) || !(visible.height() > 0))
        return 0;
    int size = qRound(std::max(visible.width(), visible.height()) * 0.03);
    size = std::min(size, 400);
    return size < 2 ? 1 : size;
}

} // namespace ContourLabelLayout
