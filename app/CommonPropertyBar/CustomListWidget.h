#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QListWidget>
#include <QPoint>

class Gravcore;

class QTimer;

// The object list's view. Clicks, Ctrl+clicks, right clicks, double clicks and Ctrl+A select scene
// objects through the facade (two or more selected rows stand in the scene as one temporary group);
// rows are reordered by dragging or through the context menu. Reordering never touches the scene:
// a drop reorders the rows and LastObjList, a menu move only the rows.
class CustomListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit CustomListWidget(QWidget *parent = nullptr);
    ~CustomListWidget() override;

    void setSelectedItemStyle(QListWidgetItem *row);
    void setDefaultItemStyle(QListWidgetItem *row);
    void selectSingleObject(QListWidgetItem *row);
    void UnselectAllObjects();
    // Ctrl+A: every row but the delays, their objects gathered on the canvas.
    void selectAllRows();
    // Fills the list, which must be empty: the view lays the rows out once instead of hearing of
    // each insertion.
    void fillEmpty(const QList<QListWidgetItem *> &rows);
    // Adds the rows at the end with the selection cleared, laid out once as fillEmpty lays them.
    void appendRows(const QList<QListWidgetItem *> &rows);

    // Insertion row for a drop at a viewport point over `row` (none: the row count).
    int calculateTargetRow(const QPoint &pos, QListWidgetItem *row) const;
    void refreshItemWidget(QListWidgetItem *row);
    void MoveItems(QList<QListWidgetItem *> items, int target, bool after);
    // Moves the LastObjList entries at `rows` (current row numbers) to just before row `target`.
    static void reorderLastObjList(const QList<int> &rows, int target);
    // Drop rule: the objects of `dragged` move to just before the object of the row they land on,
    // or to the end (below the last row, or when that object is not in LastObjList).
    static void reorderLastObjListByObject(const QList<QGraphicsItem *> &dragged, QGraphicsItem *anchor);
    // Enters the objects of rows added since the last time into LastObjList, each right after the
    // object of the nearest row above it that the list already holds: an object whose row goes
    // (deleted, grouped) and comes back by undo finds its place again. The order of the objects
    // LastObjList already holds does not change.
    void rememberNewRows();
    // Every row's object is in LastObjList (it was just rebuilt from the rows).
    void rowsRemembered() { m_rowsToRemember = 0; }

    // Selected rows, top first.
    QList<QListWidgetItem *> sortedSelection() const;
    // The topmost selected row, found from the selection's ranges (one after Ctrl+A), not its rows.
    QListWidgetItem *firstSelectedRow() const;
    QList<QListWidgetItem *> dragItems() const { return m_dragItems; }
    QListWidgetItem *renameTarget() const { return m_renameTarget; }
    bool isDragging() const { return m_isDragging; }
    QTimer *autoScrollTimer() const { return m_autoScrollTimer; }

    // Edge zone of the auto-scroll: within 10 px of the top or bottom edge.
    static bool inScrollZone(int y, int height) { return y < 10 || y > height - 11; }
    // A move starts a drag from this Manhattan distance on.
    static bool farEnoughToDrag(const QPoint &delta) { return delta.manhattanLength() >= 5; }

public slots:
    void onAutoScrollTimeout();
    void DeleteObj();
    void MoveUpwards();
    void MovetoTheFirstOne();
    void MoveDownwards();
    void MovetoTheLastOne();
    void RenameObj();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setRowLook(QListWidgetItem *row, bool selected);
    void PopUpMenu(QMouseEvent *event);
    // The rows selected after selectAll(), in their order.
    QList<QListWidgetItem *> rowsSelectedByAll() const;
    // Takes the selection and its look off the rows, and the selection off the canvas when any
    // of them stands for an object.
    void deselectRows(const QList<QListWidgetItem *> &rows);
    void sendLightOfRow(QListWidgetItem *row);
    bool temporaryGroupSelected() const;
    void forgetRows(int first, int last);
    void forgetAllRows();

    Gravcore *m_gravcore = nullptr;
    QPoint m_pressPos;
    QList<QListWidgetItem *> m_dragItems;
    QPoint m_pressScroll; // the scroll offsets at the press
    bool m_isDragging = false;
    bool m_movingRows = false;
    qsizetype m_rowsToRemember = 0; // rows added since LastObjList last took them in
    QTimer *m_autoScrollTimer = nullptr;
    QListWidgetItem *m_renameTarget = nullptr;
};
