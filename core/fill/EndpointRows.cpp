#include "fill/EndpointRows.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>

EndpointRows::EndpointRows(std::vector<Slot> &&ends, const QVector<Row> &rows, const Lines &lines, bool linked)
    : m_slots(std::move(ends)), m_spacing(lines.spacing), m_c(lines.c), m_s(lines.s)
{
    const int n = int(m_slots.size());
    m_alive = n;
    // Every end alive: full words, the last one cut to n. There is always a word past the last
    // position, so that the word of any position up to n can be read.
    const size_t bitWords = size_t(n) / 64 + 1;
    m_bitStore.assign(bitWords + 1, ~quint64(0));
    m_bitStore.front() = 0;
    m_bitStore.back() = (quint64(1) << (n % 64)) - 1;
    m_bits = m_bitStore.data() + 1;
    m_words.assign((bitWords + 63) / 64, 0);
    for (size_t w = 0; w < bitWords; ++w)
        if (m_bits[w])
            m_words[w >> 6] |= quint64(1) << (w & 63);

    const int rowCount = int(rows.size());
    m_line.resize(rowCount);
    m_y.resize(rowCount);
    m_rowStart.assign(size_t(rowCount) + 3, 0);
    m_rowAlive.assign(size_t(rowCount) + 2, 0);

    if (!linked) {
        // Each row in order along its line, and each end's place in the rows next to its own, by
        // merging the row with the one before while both are at hand.
        std::vector<Slot> unsorted;
        std::vector<int> order;
        for (int r = 0, first = 0, previous = 0; r < rowCount; ++r) {
            const int count = int(rows[r].count);
            sortRow(first, count, unsorted, order);
            if (r > 0)
                link(m_slots.data(), previous, first, first + count);
            previous = first;
            first += count;
        }
    }
    // The row tables, and how far the coordinates reach: each is its line turned, at most |x| + |y|.
    const Slot *all = m_slots.data();
    double magnitude = 0;
    int first = 0;
    for (int r = 0; r < rowCount; ++r) {
        const int count = int(rows[r].count);
        const qint64 line = rows[r].line;
        const double y = lines.firstY + double(line) * lines.spacing;
        m_line[r] = line;
        m_y[r] = y;
        m_rowStart[size_t(r) + 1] = first;
        m_rowAlive[size_t(r) + 1] = count;
        Q_ASSERT(std::is_sorted(all + first, all + first + count,
                                [](const Slot &a, const Slot &b) { return a.x < b.x; }));
        double m = std::abs(double(line) * lines.spacing);
        if (count > 0)
            m = std::max(m, 4.0 * (std::max(std::abs(all[first].x), std::abs(all[first + count - 1].x))
                                   + std::abs(y)));
        magnitude = std::max(magnitude, m);
        first += count;
    }
    Q_ASSERT(first == n);
    m_rowStart[size_t(rowCount) + 1] = m_rowStart[size_t(rowCount) + 2] = n;

    // Turning into the scan frame and back rounds each coordinate by a few units in the last
    // place; the line positions differ from the ends' by as much.
    m_error = 1e-13 * (magnitude + lines.spacing + 1.0);
    // slack(d) = a d + b: d - slack(d) > d2 + slack(d2) when d (1 - a) > d2 + slack(d2) + b, that is
    // when d > ((d2 + slack(d2) + b) / (1 - a)). Both lines err upwards.
    const double a = 2.0 * m_error + 1e-12;
    const double b = 4.0 * m_error * (0.5 + m_error);
    const double scale = (1.0 + 1e-15) / (1.0 - a);
    constexpr double up = 1.0 + 1e-14;
    m_limitA = (1.0 + a) * up;
    m_limitB = b * up;
    m_tieA = (1.0 + a) * scale * up;
    m_tieB = (2.0 * b * scale + b) * up;
}

// Puts the row at [first, first + count) in order along its line, when it is not; the ids are then
// kept apart from the positions.
void EndpointRows::sortRow(int first, int count, std::vector<Slot> &unsorted, std::vector<int> &order)
{
    Slot *row = m_slots.data() + first;
    if (std::is_sorted(row, row + count, [](const Slot &a, const Slot &b) { return a.x < b.x; }))
        return;
    if (m_pos.empty()) {
        const size_t n = m_slots.size();
        m_pos.resize(n);
        m_idAt.resize(n);
        std::iota(m_pos.begin(), m_pos.end(), 0);
        std::iota(m_idAt.begin(), m_idAt.end(), 0);
    }
    unsorted.assign(row, row + count);
    order.resize(count);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&unsorted](int a, int b) {
        return unsorted[a].x < unsorted[b].x || (unsorted[a].x == unsorted[b].x && a < b);
    });
    for (int k = 0; k < count; ++k) {
        row[k] = unsorted[order[k]];
        m_pos[first + order[k]] = first + k;
        m_idAt[first + k] = first + order[k];
    }
}

namespace {

// Root of x among skip links (x itself when it is one), with the path to it made direct.
int findRoot(std::vector<int> &links, int x)
{
    int root = x;
    while (links[root] != root)
        root = links[root];
    while (links[x] != root) {
        const int next = links[x];
        links[x] = root;
        x = next;
    }
    return root;
}

} // namespace

// The row links and search hints of the far search, made when it first runs: most walks never
// need them.
void EndpointRows::prepareFar()
{
    if (!m_rowUp.empty())
        return;
    const int rowCount = int(m_line.size());
    m_rowUp.resize(rowCount + 1);
    m_rowDown.resize(rowCount + 1);
    for (int r = 0; r < rowCount; ++r) {
        const bool any = m_rowAlive[size_t(r) + 1] != 0;
        m_rowUp[r] = any ? r : r + 1;
        m_rowDown[r + 1] = any ? r + 1 : r;
    }
    m_rowUp[rowCount] = rowCount;
    m_rowDown[0] = 0;
    m_hint.assign(m_rowStart.begin() + 1, m_rowStart.begin() + 1 + rowCount);
}

int EndpointRows::findRowUp(int row)
{
    return findRoot(m_rowUp, row);
}

int EndpointRows::findRowDown(int row)
{
    return findRoot(m_rowDown, row);
}

int EndpointRows::kill(int pos)
{
    if (!alive(pos))
        return 0;
    quint64 &bits = m_bits[size_t(pos) >> 6];
    bits &= ~(quint64(1) << (pos & 63));
    if (!bits)
        m_words[size_t(pos) >> 12] &= ~(quint64(1) << ((pos >> 6) & 63));
    return 1;
}

// First position of the row at or beyond sx. The walk comes back to a row near where it left it,
// so the search gallops out from the row's last answer.
int EndpointRows::rowSplit(int row, double sx)
{
    const int begin = rowStart(row);
    const int end = rowStart(row + 1);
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

// First alive position at or after pos (before end, else end), and at or before pos (at or after
// begin, else begin - 1): one bit per end, and one per word of them that holds any.
int EndpointRows::aliveRight(int pos, int end) const
{
    if (pos >= end)
        return end;
    size_t w = size_t(pos) >> 6;
    quint64 bits = m_bits[w] & (~quint64(0) << (pos & 63));
    if (!bits) {
        const size_t next = w + 1;
        size_t s = next >> 6;
        if (s >= m_words.size())
            return end;
        quint64 summary = m_words[s] & (~quint64(0) << (next & 63));
        while (!summary) {
            if (++s >= m_words.size() || qint64(s) * 4096 >= end)
                return end;
            summary = m_words[s];
        }
        w = (s << 6) + size_t(std::countr_zero(summary));
        bits = m_bits[w];
    }
    const int found = int((w << 6) + size_t(std::countr_zero(bits)));
    return std::min(found, end);
}

int EndpointRows::aliveLeft(int pos, int begin) const
{
    if (pos < begin)
        return begin - 1;
    size_t w = size_t(pos) >> 6;
    quint64 bits = m_bits[w] & (~quint64(0) >> (63 - (pos & 63)));
    if (!bits) {
        if (w == 0)
            return begin - 1;
        const size_t previous = w - 1;
        size_t s = previous >> 6;
        quint64 summary = m_words[s] & (~quint64(0) >> (63 - (previous & 63)));
        while (!summary) {
            if (s == 0 || qint64(s) * 4096 - 1 < begin)
                return begin - 1;
            summary = m_words[--s];
        }
        w = (s << 6) + 63 - size_t(std::countl_zero(summary));
        bits = m_bits[w];
    }
    const int found = int((w << 6) + 63 - size_t(std::countl_zero(bits)));
    return std::max(found, begin - 1);
}

// The same, looking in pos's own word first.
inline int EndpointRows::aliveRightNear(int pos, int end) const
{
    if (pos < end) {
        const quint64 bits = m_bits[size_t(pos) >> 6] & (~quint64(0) << (pos & 63));
        if (bits) {
            const int found = (pos & ~63) + std::countr_zero(bits);
            return std::min(found, end);
        }
    }
    return aliveRight(pos, end);
}

inline int EndpointRows::aliveLeftNear(int pos, int begin) const
{
    if (pos >= begin) {
        const quint64 bits = m_bits[size_t(pos) >> 6] & (~quint64(0) >> (63 - (pos & 63)));
        if (bits) {
            const int found = (pos | 63) - std::countl_zero(bits);
            return std::max(found, begin - 1);
        }
    }
    return aliveLeft(pos, begin);
}

// The split of the next row (previous row) from a row's own split: it lies between the places
// there of the ends on either side of the split.
int EndpointRows::splitAbove(int row, int split, double sx) const
{
    const int lo = split > rowStart(row) ? m_slots[split - 1].above : rowStart(row + 1);
    const int hi = split < rowStart(row + 1) ? m_slots[split].above : rowStart(row + 2);
    return int(std::lower_bound(m_slots.cbegin() + lo, m_slots.cbegin() + hi, sx,
                                [](const Slot &slot, double v) { return slot.x < v; })
               - m_slots.cbegin());
}

int EndpointRows::splitBelow(int row, int split, double sx) const
{
    const int lo = split > rowStart(row) ? m_slots[split - 1].below : rowStart(row - 1);
    const int hi = split < rowStart(row + 1) ? m_slots[split].below : rowStart(row);
    return int(std::lower_bound(m_slots.cbegin() + lo, m_slots.cbegin() + hi, sx,
                                [](const Slot &slot, double v) { return slot.x < v; })
               - m_slots.cbegin());
}

// Ends before split lie at or before the pen along the line, the others at or after it.
void EndpointRows::scanRow(int row, int split, double lineDy, Query &q)
{
    const int begin = rowStart(row);
    const int end = rowStart(row + 1);
    const double dy2 = lineDy * lineDy;
    const double y = m_y[row];
    auto consider = [&](const Slot &slot, int pos) {
        const QPointF at = scene(slot.x, y);
        const double dx = at.x() - q.px;
        const double dy = at.y() - q.py;
        const double d2 = dx * dx + dy * dy;
        if (d2 > q.bestD2)
            return;
        const int id = idAt(pos);
        if (d2 < q.bestD2 || id < q.best.id) {
            if (d2 != q.bestD2)
                q.limit = d2 + slack(d2);
            q.bestD2 = d2;
            q.best = {id, row};
        }
    };
    for (int pos = aliveRight(split, end); pos < end; pos = aliveRight(pos + 1, end)) {
        const Slot &slot = m_slots[pos];
        const double dx = slot.x - q.sx;
        if (dx * dx + dy2 > q.limit)
            break;
        consider(slot, pos);
    }
    for (int pos = aliveLeft(split - 1, begin); pos >= begin; pos = aliveLeft(pos - 1, begin)) {
        const Slot &slot = m_slots[pos];
        const double dx = q.sx - slot.x;
        if (dx * dx + dy2 > q.limit)
            break;
        consider(slot, pos);
    }
}

// The candidates of a row: its nearest alive ends on either side of the split, each with the bound
// of the position past it, which no end further out on that side undercuts.
[[gnu::always_inline]] inline void EndpointRows::closeRow(int row, int split, double penX, QPointF penAt,
                                                          qint64 homeLine, Best &best) const
{
    const Slot *all = m_slots.data();
    const int begin = rowStart(row), end = rowStart(row + 1);
    const double gap = double(m_line[row] - homeLine) * m_spacing;
    const double dy2 = gap * gap;
    const double y = m_y[row];
    const auto take = [&](int pos, double past) {
        const QPointF at = scene(all[pos].x, y);
        const double dx = at.x() - penAt.x();
        const double dy = at.y() - penAt.y();
        const double d2 = dx * dx + dy * dy;
        const int id = idAt(pos);
        const bool better = d2 < best.d2 || (d2 == best.d2 && id < best.id);
        best.d2 = better ? d2 : best.d2;
        best.id = better ? id : best.id;
        best.row = better ? row : best.row;
        best.past = std::min(best.past, past);
    };
    const int right = aliveRightNear(split, end);
    if (right < end) {
        const double bx = right + 1 < end ? all[right + 1].x - penX : std::numeric_limits<double>::infinity();
        take(right, bx * bx + dy2);
    }
    const int left = aliveLeftNear(split - 1, begin);
    if (left >= begin) {
        const double bx = left > begin ? penX - all[left - 1].x : std::numeric_limits<double>::infinity();
        take(left, bx * bx + dy2);
    }
}

// Most answers lie among the nearest alive ends on either side of the pen in its own line and the
// rows next to it. They settle the query when every end past them, and every row further out,
// is bound to lie further; best holds the nearest of them either way. This one measures them all
// in scene coordinates, for near ties.
bool EndpointRows::nearestCloseTied(End from, Best &best) const
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    const int penPos = posOf(from.id);
    const Slot &pen = m_slots[penPos];
    const int home = from.row;
    const int rowCount = int(m_line.size());
    const qint64 homeLine = m_line[home];
    const QPointF penAt = scene(pen.x, m_y[home]);
    best = {inf, std::numeric_limits<int>::max(), -1, inf};
    closeRow(home, penPos, pen.x, penAt, homeLine, best);
    double further = inf; // the rows beyond: squared gap to the nearest of them
    if (home + 1 < rowCount) {
        closeRow(home + 1, pen.above, pen.x, penAt, homeLine, best);
        if (home + 2 < rowCount) {
            const double gap = double(m_line[home + 2] - homeLine) * m_spacing;
            further = gap * gap;
        }
    }
    if (home > 0) {
        closeRow(home - 1, pen.below, pen.x, penAt, homeLine, best);
        if (home > 1) {
            const double gap = double(homeLine - m_line[home - 2]) * m_spacing;
            further = std::min(further, gap * gap);
        }
    }
    return best.row >= 0 && further > best.d2 + slack(best.d2) && best.past > best.d2 + slack(best.d2);
}

// The close search's row tables: the squared gaps from each row to the rows around it.
void EndpointRows::prepareClose()
{
    if (!m_near.empty())
        return;
    constexpr double inf = std::numeric_limits<double>::infinity();
    const int rowCount = int(m_line.size());
    const auto gap2 = [this](int r, int home) {
        const double gap = double(m_line[size_t(r)] - m_line[size_t(home)]) * m_spacing;
        return gap * gap;
    };
    m_near.resize(size_t(rowCount) + 1);
    m_near[0] = {inf, inf};
    for (int r = 0; r < rowCount; ++r)
        m_near[size_t(r) + 1] = {r + 1 < rowCount ? gap2(r + 1, r) : inf,
                                 std::min(r + 2 < rowCount ? gap2(r + 2, r) : inf, r > 1 ? gap2(r - 2, r) : inf)};
}

// When the close search settles nothing: its near tie measured in the scene, or the search
// further out, starting from the best of the close candidates.
EndpointRows::End EndpointRows::nearestOpen(End from, const Close &close)
{
    Best best;
    if (close.pos < 0) {
        if (nearestCloseTied(from, best))
            return {best.id, best.row};
    } else {
        best = {close.d2, idAt(close.pos), close.row, close.past};
    }
    return nearestFar(from, best);
}

// The search row by row, outwards from the pen's. When nothing past the close candidates in the
// pen's row and the rows next to it can beat them, the search starts beyond those rows with the
// best of them.
EndpointRows::End EndpointRows::nearestFar(End from, const Best &close)
{
    prepareFar();
    const int penPos = posOf(from.id);
    const Slot &pen = m_slots[penPos];
    const int home = from.row;
    const QPointF penAt = scene(pen.x, m_y[home]);
    Query q{pen.x, penAt.x(), penAt.y(), std::numeric_limits<double>::infinity(),
            std::numeric_limits<double>::infinity(), {}};
    const int rowCount = int(m_line.size());
    const qint64 homeLine = m_line[home];

    // Rows outwards from the pen's own, nearer line first, until a line is beyond reach.
    int up = findRowUp(home);
    int down = findRowDown(home) - 1; // m_rowDown is kept shifted by one: row r lives at r + 1
    int upRow = home, upSplit = penPos, downRow = home, downSplit = penPos;
    const bool seeded = close.row < 0 || close.past > close.d2 + slack(close.d2);
    if (seeded) {
        if (close.row >= 0) {
            q.bestD2 = close.d2;
            q.limit = close.d2 + slack(close.d2);
            q.best = {close.id, close.row};
        }
        up = findRowUp(std::min(home + 2, rowCount));
        down = findRowDown(std::max(home - 1, 0)) - 1;
        if (home + 1 < rowCount) {
            upRow = home + 1;
            upSplit = pen.above;
        }
        if (home > 0) {
            downRow = home - 1;
            downSplit = pen.below;
        }
    }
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
        if (gap * gap > q.limit)
            break;
        // A row next to one whose split is known takes its split from there.
        int split;
        if (row == home)
            split = penPos;
        else if (takeUp) {
            split = row == home + 1 ? pen.above
                    : row == upRow + 1 ? splitAbove(upRow, upSplit, q.sx)
                                       : rowSplit(row, q.sx);
            upRow = row;
            upSplit = split;
        } else {
            split = row == home - 1 ? pen.below
                    : row == downRow - 1 ? splitBelow(downRow, downSplit, q.sx)
                                         : rowSplit(row, q.sx);
            downRow = row;
            downSplit = split;
        }
        scanRow(row, split, gap, q);
        if (takeUp)
            up = findRowUp(up + 1);
        else
            down = findRowDown(down) - 1;
    }
    return q.best;
}
