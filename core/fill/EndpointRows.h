#pragma once

#include <QPointF>
#include <QVector>

#include <algorithm>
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

    // Sets each end's place in the other row: all[lower, upper) is one row, all[upper, end) the
    // next, both in order along their lines.
    static void link(Slot *all, int lower, int upper, int end)
    {
        for (int p = lower, q = upper; p < upper; ++p) {
            while (q < end && all[q].x < all[p].x)
                ++q;
            all[p].above = q;
        }
        for (int q = upper, p = lower; q < end; ++q) {
            while (p < upper && all[p].x < all[q].x)
                ++p;
            all[q].below = p;
        }
    }

    // Scene coordinates of an end.
    QPointF point(End end) const { return scene(m_slots[posOf(end.id)].x, m_y[end.row]); }

    // The alive end nearest (in scene coordinates) to the end `from`, which may be removed
    // already; id -1 when none is left.
    End nearest(End from)
    {
        if (m_alive == 0 || size_t(unsigned(from.id)) >= m_slots.size() || size_t(unsigned(from.row)) >= m_line.size())
            return {};
        Best close;
        if (nearestClose(from, close))
            return {close.id, close.row};
        return nearestFar(from, close);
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
        m_rowAlive[end.row] -= killed;
        if (killed && m_rowAlive[end.row] == 0 && !m_rowUp.empty()) {
            m_rowUp[end.row] = end.row + 1;
            m_rowDown[end.row + 1] = end.row;
        }
    }
    qsizetype aliveCount() const { return m_alive; }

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

    QPointF scene(double x, double y) const { return {x * m_c + y * m_s, -x * m_s + y * m_c}; }

    // Ids are positions unless some row came out of order.
    int posOf(int id) const { return m_pos.empty() ? id : m_pos[id]; }
    int idAt(int pos) const { return m_idAt.empty() ? pos : m_idAt[pos]; }
    bool alive(int pos) const { return (m_bits[size_t(pos) >> 6] >> (pos & 63)) & 1; }
    int kill(int pos); // 1 when it was alive
    int aliveRight(int pos, int end) const;
    int aliveLeft(int pos, int begin) const;
    int aliveRightNear(int pos, int end) const;
    int aliveLeftNear(int pos, int begin) const;
    void sortRow(int first, int count, std::vector<Slot> &unsorted, std::vector<int> &order);
    void prepareFar();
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
    // Beyond this squared distance in the scan frame an end is further in the scene than one d2
    // away there.
    double tieBound(double d2) const { return (d2 + slack(d2) + m_slackB) * m_tieScale + m_slackB; }
    bool nearestClose(End from, Best &best) const;
    bool nearestCloseTied(End from, Best &best) const;
    void closeRow(int row, int split, double penX, QPointF penAt, qint64 homeLine, Best &best) const;
    End nearestFar(End from, const Best &close);

    std::vector<Slot> m_slots;     // by position: each row's ends sorted along it
    std::vector<int> m_pos;        // by id, when ids are not positions
    std::vector<int> m_idAt;       // by position, the same
    std::vector<qint64> m_line;    // by row
    std::vector<double> m_y;       // by row: the line's y in the scan frame
    std::vector<int> m_rowStart;   // by row, plus the end
    std::vector<int> m_rowAlive;   // by row
    std::vector<int> m_hint;       // by row: where the last search in it ended (far search)
    std::vector<quint64> m_bits;   // by position: alive
    std::vector<quint64> m_words;  // by word of m_bits: any alive in it
    // Far search, made when first needed:
    std::vector<int> m_rowUp;      // row -> itself when it holds alive ends, else a later row (size: sentinel)
    std::vector<int> m_rowDown;    // row + 1 -> itself when alive, else an earlier one (0: sentinel)
    double m_spacing = 0;
    double m_c = 1, m_s = 0;
    double m_error = 0; // bound on the difference between scan-frame and scene distances
    double m_slackB = 0, m_tieScale = 1; // for tieBound()
    qsizetype m_alive = 0;
};
