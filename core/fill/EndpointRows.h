#pragma once

#include <QPointF>
#include <QVector>

#include <algorithm>
#include <bit>
#include <limits>
#include <vector>

// Ends of hatch segments grouped by scan line, with removal, for the greedy nearest-end walk.
// Every end lies on one of evenly spaced lines; along a line the ends are kept in order, and
// removed ends and emptied lines are skipped in near-constant time. Queries are exact in scene
// coordinates: among equally near ends the lowest id wins.
class EndpointRows
{
public:
    // One end. The caller fills x; the rest is kept here. Scene coordinates are worked out when
    // needed, which halves what the walk reads.
    struct Slot
    {
        double x;      // along the line
        int above = 0; // first position of the next row at or beyond x
        int below = 0; // the same in the previous row
    };
    // Where the lines lie: line n at y = firstY + n * spacing in the scan frame, which turns into
    // the scene as (x c + y s, -x s + y c).
    struct Lines
    {
        double spacing = 1;
        double firstY = 0;
        double c = 1, s = 0;
    };
    struct Row
    {
        qint64 line = 0; // scan line number: lines lie spacing apart
        qsizetype count = 0;
    };
    // An end and the row that holds it.
    struct End
    {
        int id = -1;
        int row = -1;
    };

    // The ends of all rows one row after another, rows in ascending line order; the ends get the
    // ids 0, 1, ... in that order. A segment's ends have the ids 2k and 2k + 1, in one row.
    // Linked: every row comes in order along its line and linked to the row before it, as a scan
    // that calls link() row by row leaves them.
    EndpointRows(std::vector<Slot> &&ends, const QVector<Row> &rows, const Lines &lines, bool linked = false);
    EndpointRows(const EndpointRows &) = delete;
    EndpointRows &operator=(const EndpointRows &) = delete;

    // Sets each end's place in the other row: all[lower, upper) is one row, all[upper, end) the
    // next, both in order along their lines.
    static void link(Slot *all, int lower, int upper, int end)
    {
        // One merge of the two rows; an end's place is set as the merge passes it.
        int p = lower, q = upper;
        while (p < upper && q < end) {
            const double a = all[p].x, b = all[q].x;
            if (a < b) {
                all[p++].above = q;
            } else if (b < a) {
                all[q++].below = p;
            } else {
                // Equal runs: each end's place is the start of the other's run.
                const int p0 = p, q0 = q;
                while (p < upper && all[p].x == a)
                    all[p++].above = q0;
                while (q < end && all[q].x == a)
                    all[q++].below = p0;
            }
        }
        for (; p < upper; ++p)
            all[p].above = end;
        for (; q < end; ++q)
            all[q].below = upper;
    }

    // Scene coordinates of an end.
    QPointF point(End end) const { return scene(m_slots[posOf(end.id)].x, m_y[end.row]); }

    // The alive end nearest (in scene coordinates) to the end `from`, which may be removed
    // already; id -1 when none is left.
    End nearest(End from)
    {
        if (m_alive == 0 || size_t(unsigned(from.id)) >= m_slots.size() || size_t(unsigned(from.row)) >= m_line.size())
            return {};
        prepareClose();
        Close close;
        closeStep(closeView(), posOf(from.id), from.row, point(from), close);
        if (close.settled)
            return {idAt(close.pos), close.row};
        return nearestOpen(from, close);
    }
    // Removes the segment that has the end.
    void removeSegment(End end)
    {
        if (size_t(unsigned(end.id)) >= m_slots.size() || size_t(unsigned(end.row)) >= m_line.size())
            return;
        const int a = posOf(end.id), b = posOf(end.id ^ 1);
        int killed;
        if ((a ^ b) == 1) {
            // Side by side, in one word of alive bits.
            quint64 &bits = m_bits[size_t(a) >> 6];
            const int shift = std::min(a, b) & 63;
            killed = int((bits >> shift) & 1) + int((bits >> shift >> 1) & 1);
            bits &= ~(quint64(3) << shift);
            if (!bits)
                m_words[size_t(a) >> 12] &= ~(quint64(1) << ((a >> 6) & 63));
        } else {
            killed = kill(a) + kill(b);
        }
        m_alive -= killed;
        m_rowAlive[size_t(end.row) + 1] -= killed;
        if (killed && m_rowAlive[size_t(end.row) + 1] == 0)
            rowEmptied(end.row);
    }
    qsizetype aliveCount() const { return m_alive; }

    // Takes every segment in greedy order, from the end with id 0: the segment of the alive end
    // nearest to the pen, run from that end, the pen left at its other end. take(from, to) gets
    // each one's ends in scene coordinates.
    template<typename Take>
    void takeAll(Take &&take);

private:
    struct Query
    {
        double sx, px, py;
        double bestD2, limit; // limit: bestD2 plus its slack
        End best;
    };
    struct Best
    {
        double d2;
        int id;
        int row;
        double past; // least bound on the squared distance of the ends past the candidates
    };
    // What the close search found: the nearest candidate, settled or not; pos -1 when the scan
    // frame could not tell it (a near tie, or a bound nearest).
    struct Close
    {
        int pos = -1;
        int row = -1;
        QPointF at;      // its scene coordinates
        double d2 = 0;   // its squared distance from the pen in the scene
        double past = 0; // least bound on the squared distance of the ends past the candidates
        bool settled = false;
    };
    // The walk's view of a row: the squared gap to the next line, and to the nearer of the lines
    // two rows away.
    struct Near
    {
        double up2;
        double further;
    };

    QPointF scene(double x, double y) const { return {x * m_c + y * m_s, -x * m_s + y * m_c}; }

    // Ids are positions unless some row came out of order.
    int posOf(int id) const { return m_pos.empty() ? id : m_pos[id]; }
    int idAt(int pos) const { return m_idAt.empty() ? pos : m_idAt[pos]; }
    // Where a row starts (-1 to the row count, the end).
    int rowStart(int row) const { return m_rowStart[size_t(row + 1)]; }
    bool alive(int pos) const { return (m_bits[size_t(pos) >> 6] >> (pos & 63)) & 1; }
    int kill(int pos); // 1 when it was alive
    int aliveRight(int pos, int end) const;
    int aliveLeft(int pos, int begin) const;
    int aliveRightNear(int pos, int end) const;
    int aliveLeftNear(int pos, int begin) const;
    void sortRow(int first, int count, std::vector<Slot> &unsorted, std::vector<int> &order);
    void prepareFar();
    void rowEmptied(int row)
    {
        if (!m_rowUp.empty()) {
            m_rowUp[row] = row + 1;
            m_rowDown[row + 1] = row;
        }
    }
    int findRowUp(int row);
    int findRowDown(int row);
    int rowSplit(int row, double sx);
    int splitAbove(int row, int split, double sx) const;
    int splitBelow(int row, int split, double sx) const;
    void scanRow(int row, int split, double lineDy, Query &q);
    // Lower bounds from the scan frame may undercut the scene distance by rounding: a row or an
    // end is passed over only when its bound exceeds the best distance by more than that.
    double slack(double bestD2) const
    {
        // sqrt(d2) <= (d2 + 1) / 2: a looser bound, without the square root's latency.
        return 4.0 * m_error * (0.5 * (bestD2 + 1.0) + m_error) + 1e-12 * bestD2;
    }
    // What the close step reads, held apart from the object so that a loop keeps it at hand.
    struct CloseView
    {
        const Slot *all;
        const quint64 *bits;
        const int *start;    // start[-1] .. start[rowCount + 1]
        const Near *near;    // near[-1]: no row before the first
        const int *rowAlive; // rowAlive[-1] .. rowAlive[rowCount]
        const double *y;
        double c, s;
        double limitA, limitB, tieA, tieB;
        QPointF scene(double x, double y) const { return {x * c + y * s, -x * s + y * c}; }
    };
    void prepareClose();
    CloseView closeView() const
    {
        return {m_slots.data(), m_bits, m_rowStart.data() + 1, m_near.data() + 1, m_rowAlive.data() + 1,
                m_y.data(), m_c, m_s, m_limitA, m_limitB, m_tieA, m_tieB};
    }
    static void closeStep(const CloseView &v, int penPos, int home, QPointF penAt, Close &out);
    End nearestOpen(End from, const Close &close);
    bool nearestCloseTied(End from, Best &best) const;
    void closeRow(int row, int split, double penX, QPointF penAt, qint64 homeLine, Best &best) const;
    End nearestFar(End from, const Best &close);

    std::vector<Slot> m_slots;     // by position: each row's ends sorted along it
    std::vector<int> m_pos;        // by id, when ids are not positions
    std::vector<int> m_idAt;       // by position, the same
    std::vector<qint64> m_line;    // by row
    std::vector<double> m_y;       // by row: the line's y in the scan frame
    std::vector<int> m_rowStart;   // by row + 1, plus the end, with an empty row on either side
    std::vector<int> m_rowAlive;   // by row + 1, with an empty row on either side
    std::vector<int> m_hint;       // by row: where the last search in it ended (far search)
    std::vector<quint64> m_bitStore; // a word of none, then m_bits
    quint64 *m_bits = nullptr;       // by position: alive; m_bits[-1] is 0
    std::vector<quint64> m_words;  // by word of m_bits: any alive in it
    // Far search, made when first needed:
    std::vector<int> m_rowUp;      // row -> itself when it holds alive ends, else a later row (size: sentinel)
    std::vector<int> m_rowDown;    // row + 1 -> itself when alive, else an earlier one (0: sentinel)
    // Close search, made when first needed:
    std::vector<Near> m_near;      // by row + 1, with none before the first
    double m_spacing = 0;
    double m_c = 1, m_s = 0;
    double m_error = 0; // bound on the difference between scan-frame and scene distances
    // The close step's bounds as lines, rounded up. limit: d2 + slack(d2). tie: beyond d2 tieA + tieB
    // in the scan frame an end is further in the scene than one d2 away there.
    double m_limitA = 1, m_limitB = 0, m_tieA = 1, m_tieB = 0;
    qsizetype m_alive = 0;
};

// The candidates: the nearest alive ends on either side of the split in the pen's row and the rows
// next to it, looked for within the 64 positions of alive bits around each split: past them, the
// first position bounds the rest. They are compared in the scan frame; when the nearest is an end
// and clear of the others by more than rounding, it is the nearest in the scene too, and settled
// when nothing past the candidates (the ends past it on its side, the rows beyond) can beat it.
[[gnu::always_inline]] inline void EndpointRows::closeStep(const CloseView &v, int penPos, int home, QPointF penAt,
                                                           Close &out)
{
    static constexpr double inf = std::numeric_limits<double>::infinity();
    const Slot *const all = v.all;
    const quint64 *const bits = v.bits;
    const int *const start = v.start;
    const Near *const near = v.near;
    const int *const rowAlive = v.rowAlive;
    const Slot pen = all[penPos];
    const double px = pen.x;
    const Near here = near[home];
    const double down2 = near[home - 1].up2;
    double d[6];
    int at[6];
    bool found[6];
    const auto sides = [&](int k, int r, int split, double dy2) __attribute__((always_inline)) {
        // A row whose ends are all gone holds none (a row of one segment, once taken).
        if (!rowAlive[r]) {
            d[k] = d[k + 1] = inf;
            found[k] = found[k + 1] = false;
            return;
        }
        const int begin = start[r], end = start[r + 1];
        // The first alive position at or after the split within its word, or else the first
        // position of the next word (countr_zero of nothing is 64), a bound.
        const quint64 after = bits[size_t(split) >> 6] & (~quint64(0) << (split & 63));
        const int right = (split & ~63) + std::countr_zero(after);
        const double rx = right < end ? all[right].x : inf;
        d[k] = (rx - px) * (rx - px) + dy2;
        at[k] = right;
        found[k] = after != 0;
        // The same before it; the word before the first is one of none.
        const int s = split - 1;
        const quint64 before = bits[s >> 6] & (~quint64(0) >> (63 - (s & 63)));
        const int left = (s | 63) - std::countl_zero(before);
        const double lx = left >= begin ? all[left].x : inf;
        d[k + 1] = (px - lx) * (px - lx) + dy2;
        at[k + 1] = left;
        found[k + 1] = before != 0;
    };
    sides(0, home, penPos, 0.0);
    sides(2, home + 1, pen.above, here.up2);
    sides(4, home - 1, pen.below, down2);
    // The nearest and the second nearest, by pairs; a tie goes to the exact search either way. The
    // winner is as likely one candidate as another: it is picked by masks, not branches.
    const int i01 = d[1] < d[0], i23 = 2 + (d[3] < d[2]), i45 = 4 + (d[5] < d[4]);
    const double w01 = std::min(d[0], d[1]), w23 = std::min(d[2], d[3]), w45 = std::min(d[4], d[5]);
    const double l01 = std::max(d[0], d[1]), l23 = std::max(d[2], d[3]), l45 = std::max(d[4], d[5]);
    const int m03 = -int(w23 < w01);
    const int i03 = (i23 & m03) | (i01 & ~m03);
    const double w03 = std::min(w01, w23);
    const int m05 = -int(w45 < w03);
    const int k = (i45 & m05) | (i03 & ~m05);
    const double first = std::min(w03, w45);
    const double second = std::min(std::min(std::min(l01, l23), std::min(l45, std::max(w01, w23))),
                                    std::max(w03, w45));
    if (!found[k] || !(second > first * v.tieA + v.tieB)) {
        out.pos = -1;
        out.settled = false;
        return;
    }
    const int pos = at[k];
    const int pair = k >> 1;
    const int row = home + pair - 3 * (pair >> 1); // pairs: the pen's row, the next, the one before
    const QPointF p = v.scene(all[pos].x, v.y[row]);
    const double dx = p.x() - penAt.x();
    const double dy = p.y() - penAt.y();
    const double exact = dx * dx + dy * dy;
    // The ends past the nearest on its side; past the others, none is nearer than they are.
    const int beyond = pos + 1 - 2 * (k & 1);
    const double dy2 = pair == 0 ? 0.0 : pair == 1 ? here.up2 : down2;
    double past = inf;
    if (beyond >= start[row] && beyond < start[row + 1]) {
        const double bx = all[beyond].x - px;
        past = bx * bx + dy2;
    }
    past = std::min(past, second);
    const double limit = exact * v.limitA + v.limitB;
    out.pos = pos;
    out.row = row;
    out.at = p;
    out.d2 = exact;
    out.past = past;
    out.settled = here.further > limit && past > limit;
}

template<typename Take>
void EndpointRows::takeAll(Take &&take)
{
    if (m_alive == 0)
        return;
    if (!m_pos.empty()) {
        // Ends out of order along their lines: a segment's ends need not lie side by side.
        End pen{0, 0};
        while (m_alive > 0) {
            const End next = nearest(pen);
            const End other{next.id ^ 1, next.row};
            take(point(next), point(other));
            removeSegment(next);
            pen = other;
        }
        return;
    }
    prepareClose();
    const CloseView view = closeView();
    quint64 *const bits = m_bits;
    quint64 *const words = m_words.data();
    int *const rowAlive = m_rowAlive.data() + 1;
    qsizetype alive = m_alive;
    int penPos = 0, home = 0;
    QPointF penAt = point({0, 0});
    while (alive > 0) {
        Close close;
        closeStep(view, penPos, home, penAt, close);
        if (!close.settled) {
            m_alive = alive;
            const End next = nearestOpen({penPos, home}, close);
            close.pos = next.id;
            close.row = next.row;
            close.at = point(next);
        }
        const int pos = close.pos, row = close.row, other = pos ^ 1;
        const QPointF to = view.scene(view.all[other].x, view.y[row]);
        // Both ends side by side, in one word of alive bits.
        quint64 &word = bits[size_t(pos) >> 6];
        word &= ~(quint64(3) << (pos & 62));
        if (!word)
            words[size_t(pos) >> 12] &= ~(quint64(1) << ((pos >> 6) & 63));
        alive -= 2;
        rowAlive[row] -= 2;
        if (rowAlive[row] == 0)
            rowEmptied(row);
        take(close.at, to);
        penPos = other;
        home = row;
        penAt = to;
    }
    m_alive = 0;
}
