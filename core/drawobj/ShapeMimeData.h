#pragma once

#include <QList>
#include <QMimeData>

#include <utility>

class QGraphicsItem;

// Clipboard carrier of copied shapes and groups; it owns the copies.
class ShapeMimeData : public QMimeData
{
    Q_OBJECT
public:
    explicit ShapeMimeData(const QList<QGraphicsItem *> &items);
    ~ShapeMimeData() override;

    // A copy of the item (a shape or a group) after those made so far; others are left out.
    void append(QGraphicsItem *item);
    QList<QGraphicsItem *> items() const { return m_items; }
    // The copies, now the caller's to delete.
    QList<QGraphicsItem *> takeItems() { return std::exchange(m_items, {}); }
    bool bKeep() const { return m_bKeep; }
    void setBKeep(bool keep) { m_bKeep = keep; }

private:
    QList<QGraphicsItem *> m_items;
    bool m_bKeep = false;
};
