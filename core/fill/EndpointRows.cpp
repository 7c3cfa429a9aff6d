#include "fill/EndpointRows.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

EndpointRows::EndpointRows(const QVector<Row> &rows, double spacing) : m_spacing(spacing)
{
    qsizetype total = 0;
    for (const Row &row : rows)
        total += row.count;
    const int n = int(total);
    m_alive = n;
    m_slots.reserve(n); // filled in position order below: nothing is written twice
    m_pos.resize(n);
    m_rowOf.resize(n);
    m_right.resize(n + 1);
    m_left.resize(n + 1);
    std::iota(m_right.begin(), m_right.end(), 0);
    std::iota(m_left.begin(), m_left.end(), 0);

    const int rowCount = int(rows.size());
    m_line.resize(rowCount);
    m_rowStart.resize(rowCount + 1);
    m_rowAlive.resize(rowCount);
    m_rowUp.resize(rowCount + 1);
    m_rowDown.resize(rowCount + 1);
    std::iota(m_rowUp.begin(), m_rowUp.end(), 0);
    std::iota(m_rowDown.begin(), m_rowDown.end(), 0);

    double magnitude = 0;
    std::vector<int> order;
    int first = 0;
    for (int r = 0; r < rowCount; ++r) {
        const Row &row = rows[r];
        const int count = int(row.count);
        m_line[r] = row.line;
        m_rowStart[r] = first;
        m_rowAlive[r] = count;
        magnitude = std::max(magnitude, std::abs(double(row.line) * spacing));
        const double *xs = row.xs;
        order.resize(count);
        std::iota(order.begin(), order.end(), 0);
        // Ends come along the line already in order for one-way lines; others are sorted.
        auto less = [xs](int a, int b) { return xs[a] < xs[b] || (xs[a] == xs[b] && a < b); };
        if (!std::is_sorted(order.begin(), order.end(), less))
            std::sort(order.begin(), order.end(), less);
        for (int k = 0; k < count; ++k) {
            const int local = order[k];
            const int id = first + local;
            const QPointF &p = row.points[local];
            m_slots.push_back({xs[local], p.x(), p.y(), id});
            m_pos[id] = first + k;
            m_rowOf[id] = r;
            magnitude = std::max({magnitude, std::abs(xs[local]), std::abs(p.x()), std::abs(p.y())});
        }
        first += count;
    }
    m_rowStart[rowCount] = n;
    m_hint.assign(m_rowStart.begin(), m_rowStart.begin() + rowCount);
    // Turning into the scan frame and back rounds each coordinate by a few units in the last
    // place; the line positions differ from the ends' by as much.
    m_error = 1e-13 * (magnitude + spacing + 1.0);
}

int EndpointRows::findRight(int pos)
{
    while (m_right[pos] != pos) {
        m_right[pos] = m_right[m_right[pos]];
        pos = m_right[pos];
    }
    return pos;
}

int EndpointRows::findLeft(int pos)
{
    while (m_left[pos] != pos) {
        m_left[pos] = m_left[m_left[pos]];
        pos = m_left[pos];
    }
    return pos;
}

int EndpointRows::findRowUp(int row)
{
    while (m_rowUp[row] != row) {
        m_rowUp[row] = m_rowUp[m_rowUp[row]];
        row = m_rowUp[row];
    }
    return row;
}

int EndpointRows::findRowDown(int row)
{
    while (m_rowDown[row] != row) {
        m_rowDown[row] = m_rowDown[m_rowDown[row]];
        row = m_rowDown[row];
    }
    return row;
}

void EndpointRows::remove(int id)
{
    if (id < 0 || id >= int(m_pos.size()))
        return;
    const int pos = m_pos[id];
    if (m_right[pos] != pos)
        return;
    m_right[pos] = pos + 1;
    m_left[pos + 1] = pos;
    --m_alive;
    const int row = m_rowOf[id];
    if (--m_rowAlive[row] == 0) {
        m_rowUp[row] = row + 1;
        m_rowDown[row + 1] = row;
    }
}

// Lower bounds from the scan frame may undercut the scene distance by rounding: a row or an end
// is passed over only when its bound exceeds the best distance by more than that.
double EndpointRows::slack(double bestD2) const
{
    return 4.0 * m_error * (std::sqrt(bestD2) + m_error) + 1e-12 * bestD2;
}

// First position of the row at or beyond sx. The walk comes back to a row near where it left it,
// so the search gallops out from the row's last answer.
int EndpointRows::rowSplit(int row, double sx)
{
    const int begin = m_rowStart[row];
    const int end = m_rowStart[row + 1];
    int &hint = m_hint[row];
    int lo = begin, hi = end; // the answer lies in [lo, hi]
    if (hint < end && m_slots[hint].x < sx) {
        lo = hint + 1;
        for (int step = 1;; step *= 2) {
            const int probe = lo + step - 1;
            if (probe >= end)
                break;
            if (m_slots[probe].x >= sx) {
                hi = probe;
                break;
            }
            lo = probe + 1;
        }
    } else {
        hi = hint;
        for (int step = 1;; step *= 2) {
            const int probe = hi - step;
            if (probe < begin)
                break;
            if (m_slots[probe].x < sx) {
                lo = probe + 1;
                break;
            }
            hi = probe;
        }
    }
    hint = int(std::lower_bound(m_slots.cbegin() + lo, m_slots.cbegin() + hi, sx,
                                [](const Slot &slot, double v) { return slot.x < v; })
               - m_slots.cbegin());
    return hint;
}

void EndpointRows::scanRow(int row, double lineDy, double sx, double px, double py, double &bestD2, int &bestId,
                           double &limit)
{
    const int begin = m_rowStart[row];
    const int end = m_rowStart[row + 1];
    const double dy2 = lineDy * lineDy;
    // Ends before split lie at or before sx, the others at or after it.
    const int split = row == m_rowOf[m_penId] ? m_pos[m_penId] : rowSplit(row, sx);
    auto consider = [&](const Slot &slot) {
        const int id = int(slot.id);
        const double dx = slot.px - px;
        const double dy = slot.py - py;
        const double d2 = dx * dx + dy * dy;
        if (d2 < bestD2 || (d2 == bestD2 && id < bestId)) {
            if (d2 != bestD2)
                limit = d2 + slack(d2);
            bestD2 = d2;
            bestId = id;
        }
    };
    for (int pos = findRight(split); pos < end; pos = findRight(pos + 1)) {
        const Slot &slot = m_slots[pos];
        const double dx = slot.x - sx;
        if (dx * dx + dy2 > limit)
            break;
        consider(slot);
    }
    for (int pos = findLeft(split) - 1; pos >= begin; pos = findLeft(pos) - 1) {
        const Slot &slot = m_slots[pos];
        const double dx = sx - slot.x;
        if (dx * dx + dy2 > limit)
            break;
        consider(slot);
    }
}

int EndpointRows::nearest(int from)
{
    if (m_alive == 0 || from < 0 || from >= int(m_pos.size()))
        return -1;
    m_penId = from;
    const Slot &pen = m_slots[m_pos[from]];
    const double sx = pen.x;
    const int home = m_rowOf[from];
    const qint64 homeLine = m_line[home];
    const int rowCount = int(m_line.size());
    double bestD2 = std::numeric_limits<double>::infinity();
    double limit = bestD2; // bestD2 plus its slack
    int bestId = -1;

    // Rows outwards from the pen's own, nearer line first, until a line is beyond reach.
    int up = findRowUp(home);
    int down = findRowDown(home) - 1; // m_rowDown is kept shifted by one: row r lives at r + 1
    auto lineGap = [&](int row) { return double(std::abs(m_line[row] - homeLine)) * m_spacing; };
    while (true) {
        const bool haveUp = up < rowCount;
        const bool haveDown = down >= 0;
        if (!haveUp && !haveDown)
            break;
        const double gapUp = haveUp ? lineGap(up) : std::numeric_limits<double>::infinity();
        const double gapDown = haveDown ? lineGap(down) : std::numeric_limits<double>::infinity();
        const bool takeUp = gapUp <= gapDown;
        const int row = takeUp ? up : down;
        const double gap = takeUp ? gapUp : gapDown;
        if (gap * gap > limit)
            break;
        scanRow(row, gap, sx, pen.px, pen.py, bestD2, bestId, limit);
        if (takeUp)
            up = findRowUp(up + 1);
        else
            down = findRowDown(down) - 1;
    }
    return bestId;
}
