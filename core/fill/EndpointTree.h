#pragma once

#include <QPointF>
#include <QVector>

// Static 2-D tree over a fixed point set with removal, for greedy nearest-neighbour walks.
// Queries are exact: among equally near points the lowest id wins.
class EndpointTree
{
public:
    explicit EndpointTree(const QVector<QPointF> &points);

    // Id (index into the constructor's list) of the alive point nearest to p; -1 when none is left.
    int nearest(const QPointF &p) const;
    void remove(int id);
    int aliveCount() const;

private:
    struct Node
    {
        double minX, minY, maxX, maxY;
        int lo, hi;      // range in m_items
        int left, right; // child nodes, -1 for a leaf
        int alive;
    };

    int build(int lo, int hi);
    void search(int node, double px, double py, double &bestD2, int &bestId) const;

    struct Item
    {
        double x, y;
        int id;
    };

    QVector<Item> m_items;   // the points, grouped by node
    QVector<int> m_position; // id -> index in m_items
    QVector<char> m_alive;   // by index in m_items
    QVector<Node> m_nodes;
};
