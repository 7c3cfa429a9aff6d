#pragma once

#include <QPointF>
#include <QVector>

#include <vector>

// Ends of hatch segments grouped by scan line, with removal, for the greedy nearest-end walk.
// Every end lies on one of evenly spaced lines; along a line the ends are kept in order, and
// removed ends and emptied lines are skipped in near-constant time. Queries are exact in scene
// coordinates: among equally near ends the lowest id wins.
class EndpointRows
{
public:
    struct Row
    {
        qint64 line = 0;                 // scan line number: lines lie spacing apart
        const QPointF *points = nullptr; // the row's ends in scene coordinates
        const double *xs = nullptr;      // and their positions along the line
        qsizetype count = 0;
    };

    // Rows in ascending line order; their ends get the ids 0, 1, ... in row order. Only read here.
    EndpointRows(const QVector<Row> &rows, double spacing);

    QPointF point(int id) const
    {
        const Slot &slot = m_slots[m_pos[id]];
        return {slot.px, slot.py};
    }

    // Id of the alive end nearest (in scene coordinates) to the end `from`, which may be removed
    // already; -1 when none is left.
    int nearest(int from);
    void remove(int id);
    qsizetype aliveCount() const { return m_alive; }

private:
    int findRight(int pos);
    int findLeft(int pos);
    int findRowUp(int row);
    int findRowDown(int row);
    int rowSplit(int row, double sx);
    void scanRow(int row, double lineDy, double sx, double px, double py, double &bestD2, int &bestId,
                 double &limit);
    double slack(double bestD2) const;

    // By position: ends sorted along each row, with what a query reads of them side by side.
    struct Slot
    {
        double x;      // along the line
        double px, py; // scene coordinates
        qint64 id;
    };
    std::vector<Slot> m_slots;
    std::vector<int> m_pos;        // by id
    std::vector<int> m_rowOf;      // by id
    std::vector<qint64> m_line;    // by row
    std::vector<int> m_rowStart;   // by row, plus the end
    std::vector<int> m_rowAlive;   // by row
    std::vector<int> m_hint;       // by row: where the last search in it ended
    std::vector<int> m_right;      // position -> itself when alive, else a later position (size + 1: sentinel)
    std::vector<int> m_left;       // position + 1 -> itself when alive, else an earlier one (0: sentinel)
    std::vector<int> m_rowUp;      // the same over rows
    std::vector<int> m_rowDown;
    double m_spacing = 0;
    double m_error = 0; // bound on the difference between scan-frame and scene distances
    qsizetype m_alive = 0;
    int m_penId = -1; // of the running query
};
