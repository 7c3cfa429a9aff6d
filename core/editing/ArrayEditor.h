#pragma once

#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QGraphicsView>
#include <QPointer>

#include <memory>
#include <utility>

class GraphicsBaseShape;
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;

// Array editor of one shape: its own scene and preview view with one selectable copy of the shape's
// outline per cell. Copies are placed by the shape's own layout (a private duplicate of the shape
// carries the editor's grid), so the preview is what the shape will mark. Changes stay in the
// editor until the dialog writes them into the shape.
class ArrayEditor : public QObject
{
    Q_OBJECT
public:
    // Grids above this many copies are refused.
    static constexpr qint64 kMaxCopies = 1000000;

    explicit ArrayEditor(GraphicsBaseShape *shape, QObject *parent = nullptr);
    ~ArrayEditor() override;

    QGraphicsView *view() const { return m_view; }
    QGraphicsScene *scene() const { return m_scene; }
    // Takes the shape's outline and grid again.
    void refresh();

    int cols() const { return m_cols; }
    int rows() const { return m_rows; }
    double colMargin() const { return m_colMargin; }
    double rowMargin() const { return m_rowMargin; }
    const QList<QList<double>> &xOffsets() const { return m_xOffset; }
    const QList<QList<double>> &yOffsets() const { return m_yOffset; }

    // Scene units. Counts below 1 read as 1; a grid over kMaxCopies is refused (false).
    bool setCols(int n);
    bool setRows(int n);
    bool setColMargin(double spacing);
    bool setRowMargin(double spacing);
    // Offset of every selected copy; false when none is selected or the value is unusable.
    bool setSelectedXOffset(double offset);
    bool setSelectedYOffset(double offset);

    // Preview copies, one list per column, one item per row.
    QList<QList<QGraphicsItem *>> copies() const { return m_copies; }
    // (column, row) of each selected copy, columns outer, rows inner.
    QList<std::pair<int, int>> selectedCells() const;

signals:
    void cellsSelected(QList<std::pair<int, int>> cells);

private:
    void resizeTables();
    void rebuild();
    QPointF cellOffset(int col, int row) const;

    QPointer<QObject> m_shapeGuard;
    GraphicsBaseShape *m_shape;
    std::unique_ptr<GraphicsBaseShape> m_layout;
    QGraphicsScene *m_scene = nullptr;
    QPointer<QGraphicsView> m_view;
    QPainterPath m_outline;
    int m_cols = 1;
    int m_rows = 1;
    double m_colMargin = 0;
    double m_rowMargin = 0;
    int m_mode = 0;
    QList<QList<double>> m_xOffset;
    QList<QList<double>> m_yOffset;
    QList<QList<QGraphicsItem *>> m_copies;
};
