#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QTransform>

#include <memory>
#include <vector>

class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QPainter;
class QWidget;

// Paints the items of a large scene for its view in slices, with the event loop running between
// them, and shows the last finished picture until the next one is done: painting tens of
// thousands of shapes at once would hold the GUI thread for a tenth of a second or more at every
// change. Each item is painted as the view paints it (stacking order, transforms, opacity, its
// children behind or in front of it, its selection); smaller scenes are left to the view.
class SlicedItemPainter : public QObject
{
    Q_OBJECT
public:
    explicit SlicedItemPainter(QGraphicsView *view);
    ~SlicedItemPainter() override;

    // From this many items in an unindexed scene on, its items are painted here.
    void setThreshold(qsizetype items) { m_threshold = items; }
    qsizetype threshold() const { return m_threshold; }
    // Longest slice in milliseconds.
    void setSliceBudget(int ms) { m_budgetMs = ms; }

    // Whether the view's next paint leaves its items to drawPicture.
    bool takesOver() const;
    // Drops the pictures, for a scene the view paints itself again: growing large once more, it
    // must not show a picture of long ago.
    void forget();
    // Draws the last finished picture of the items, moved to the view's transform as it is now;
    // begins a new picture when the scene changed or the view moved since it was begun.
    void drawPicture(QPainter *painter);
    // Whether a picture is being painted or about to begin.
    bool isPainting() const { return m_painting || m_timer.isActive(); }
    // Finished pictures so far.
    int picturesFinished() const { return m_finished; }

signals:
    // A new picture of the items is finished; the view repaints to show it.
    void pictureFinished();

private:
    // One level of the walk over the items: an item's children (or the top-level items), the
    // next one to paint, and whether the item itself was painted (after the children stacked
    // behind it).
    struct Level
    {
        QGraphicsItem *item; // null for the top level
        QList<QGraphicsItem *> children;
        qsizetype next;
        double opacity;      // the item's own
        double childOpacity; // passed on to its children
        bool itemPainted;
    };

    void stopWalk();
    void begin();
    void step();
    bool walkOne(QWidget *widget);
    void enter(QGraphicsItem *item, double parentOpacity, QWidget *widget);
    void paintItem(QPainter *painter, QGraphicsItem *item, const QTransform &toView, double opacity, QWidget *widget);
    void paintTree(QPainter *painter, QGraphicsItem *item, const QTransform &toView, double parentOpacity, QWidget *widget);

    QGraphicsView *m_view;
    qsizetype m_threshold = 8000;
    int m_budgetMs = 12;
    QImage m_shown;
    QTransform m_shownTransform;
    QImage m_next;
    QTransform m_nextTransform;
    std::unique_ptr<QPainter> m_nextPainter;
    std::vector<Level> m_levels;
    // The children of each group dissolving over turns, as they stood when the walk began.
    std::vector<std::pair<QGraphicsItem *, QList<QGraphicsItem *>>> m_dissolving;
    quint64 m_deaths = 0;        // when the picture under way was begun
    bool m_painting = false;
    bool m_changed = false;      // the scene or view changed while a picture was being painted
    bool m_sceneChanged = true;  // the scene announced a change since the last paint
    int m_finished = 0;
    QElapsedTimer m_sinceShown;
    QTimer m_timer;
};
