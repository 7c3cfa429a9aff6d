/*
 * Shows a shape's array as a grid of selectable outline copies and lets the grid be changed
 * without touching the shape. refresh loads the outline and grid from the shape, and the count and
 * spacing setters change one value and then rebuild the whole scene. The offset setters instead
 * move the selected copies in place. Positions in a rebuild come from m_layout, so it has to hold
 * the same grid as the members.
 */
#include "editing/ArrayEditor.h"

#include "drawobj/GraphicsBaseShape.h"
#include "drawobj/ShapeEditState.h"

#include <QDebug>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPen>

namespace {
const char *kSource = "editing.cpp/ArrayEditor.cpp";

// Reports the selected cells after every mouse release, as the dialog expects.
class PreviewScene : public QGraphicsScene
{
public:
    explicit PreviewScene(ArrayEditor *editor) : QGraphicsScene(editor), m_editor(editor) {}

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override
    {
        // The base class can still change the selection on release, so the cells are read after
        // it.
        QGraphicsScene::mouseReleaseEvent(event);
        emit m_editor->cellsSelected(m_editor->selectedCells());
    }

private:
    ArrayEditor *m_editor;
};

constexpr int kColKey = 0;
constexpr int kRowKey = 1;
} // namespace

ArrayEditor::ArrayEditor(GraphicsBaseShape *shape, QObject *parent)
    : QObject(parent)
    , m_shapeGuard(shape)
    , m_shape(shape)
    , m_layout(std::make_unique<GraphicsBaseShape>())
{
    m_scene = new PreviewScene(this);
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    auto *view = new QGraphicsView(m_scene);
    view->setDragMode(QGraphicsView::RubberBandDrag);
    view->setRenderHint(QPainter::Antialiasing);
    // A scene y grows downward like the canvas.
    m_view = view;
    refresh();
}

ArrayEditor::~ArrayEditor()
{
    // An embedded view belongs to the dialog's widget tree; a free one to us.
    if (m_view && !m_view->parentWidget())
        delete m_view.data();
}

void ArrayEditor::refresh()
{
    // m_shape is a raw pointer; the guard turns null when the shape is deleted, and the last
    // loaded grid then stays.
    if (m_shapeGuard.isNull())
        return;
    ShapeEditState state;
    m_shape->saveEditState(state);
    m_outline = m_shape->outlinePath();
    m_cols = qMax(1, state.arrayCols);
    m_rows = qMax(1, state.arrayRows);
    m_colMargin = state.arrayColMargin;
    m_rowMargin = state.arrayRowMargin;
    m_mode = state.arrayMode;
    m_xOffset = state.arrayXOffset;
    m_yOffset = state.arrayYOffset;
    // The loaded tables may not match the counts, and rebuild indexes them by every column and
    // row.
    resizeTables();
    rebuild();
}

// New cells get offset 0 and cut cells lose theirs: going from 3 columns to 2 and back leaves the
// third at 0.
void ArrayEditor::resizeTables()
{
    for (QList<QList<double>> *table : {&m_xOffset, &m_yOffset}) {
        table->resize(m_cols);
        for (QList<double> &column : *table)
            column.resize(m_rows, 0.0);
    }
}

QPointF ArrayEditor::cellOffset(int col, int row) const
{
    return m_layout->arrayCopyOffset(col, row);
}

void ArrayEditor::rebuild()
{
    // cellOffset answers from m_layout, so grid and offsets go in before any copy is placed.
    m_layout->setArrayGrid(m_cols, m_rows, m_colMargin, m_rowMargin, m_mode);
    for (int c = 0; c < m_cols; ++c) {
        for (int r = 0; r < m_rows; ++r)
            m_layout->setArrayOffset(c, r, m_xOffset[c][r], m_yOffset[c][r]);
    }

    // Must come before clear, which deletes the items m_copies points to. Cell numbers outlive
    // them.
    QList<std::pair<int, int>> selected = selectedCells();
    m_scene->clear();
    m_copies.clear();
    m_copies.reserve(m_cols);
    // Width 0 is a cosmetic pen: one pixel wide at whatever scale fitInView picks.
    const QPen pen(Qt::black, 0);
    for (int c = 0; c < m_cols; ++c) {
        QList<QGraphicsItem *> column;
        column.reserve(m_rows);
        for (int r = 0; r < m_rows; ++r) {
            auto *copy = new QGraphicsPathItem(m_outline);
            copy->setPen(pen);
            copy->setFlag(QGraphicsItem::ItemIsSelectable, true);
            copy->setData(kColKey, c);
            copy->setData(kRowKey, r);
            copy->setPos(cellOffset(c, r));
            m_scene->addItem(copy);
            column.append(copy);
        }
        m_copies.append(column);
    }
    for (const auto &[c, r] : std::as_const(selected)) {
        // Cells cut off by a smaller grid drop out of the selection; cellsSelected is not emitted
        // for this.
        if (c < m_cols && r < m_rows)
            m_copies[c][r]->setSelected(true);
    }
    // The border also keeps the rectangle from being empty when the outline is: it is then 400 by
    // 400.
    m_scene->setSceneRect(m_scene->itemsBoundingRect().adjusted(-200, -200, 200, 200));
    if (m_view)
        m_view->fitInView(m_scene->sceneRect(), Qt::KeepAspectRatio);
}

bool ArrayEditor::setCols(int n)
{
    n = qMax(1, n);
    // Widened before multiplying: 100000 x 100000 would overflow an int. A refusal leaves the grid
    // as it was.
    if (qint64(n) * m_rows > kMaxCopies) {
        qWarning() << kSource << "setCols: refused" << n << "x" << m_rows << "copies";
        return false;
    }
    m_cols = n;
    resizeTables();
    rebuild();
    return true;
}

bool ArrayEditor::setRows(int n)
{
    n = qMax(1, n);
    if (qint64(n) * m_cols > kMaxCopies) {
        qWarning() << kSource << "setRows: refused" << m_cols << "x" << n << "copies";
        return false;
    }
    m_rows = n;
    resizeTables();
    rebuild();
    return true;
}

bool ArrayEditor::setColMargin(double spacing)
{
    // Refuses NaN and infinity; zero and negative spacings pass.
    if (!qIsFinite(spacing)) {
        qWarning() << kSource << "setColMargin: unusable spacing";
        return false;
    }
    m_colMargin = spacing;
    rebuild();
    return true;
}

bool ArrayEditor::setRowMargin(double spacing)
{
    if (!qIsFinite(spacing)) {
        qWarning() << kSource << "setRowMargin: unusable spacing";
        return false;
    }
    m_rowMargin = spacing;
    rebuild();
    return true;
}

QList<std::pair<int, int>> ArrayEditor::selectedCells() const
{
    QList<std::pair<int, int>> cells;
    // Sizes come from m_copies, not m_cols and m_rows: during a rebuild those already hold the new
    // counts while the copies are still the old grid.
    for (int c = 0; c < m_copies.size(); ++c) {
        for (int r = 0; r < m_copies[c].size(); ++r) {
            if (m_copies[c][r]->isSelected())
                cells.append({c, r});
        }
    }
    return cells;
}

bool ArrayEditor::setSelectedXOffset(double offset)
{
    const QList<std::pair<int, int>> cells = selectedCells();
    if (cells.isEmpty() || !qIsFinite(offset))
        return false;
    for (const auto &[c, r] : cells) {
        // The offset is absolute, so the copy moves by the difference: from 2 to 5 moves it by 3.
        // The old value must be read before it is overwritten.
        m_copies[c][r]->moveBy(offset - m_xOffset[c][r], 0);
        m_xOffset[c][r] = offset;
        m_layout->setArrayOffset(c, r, m_xOffset[c][r], m_yOffset[c][r]);
    }
    m_scene->update();
    return true;
}

bool ArrayEditor::setSelectedYOffset(double offset)
{
    const QList<std::pair<int, int>> cells = selectedCells();
    if (cells.isEmpty() || !qIsFinite(offset))
        return false;
    for (const auto &[c, r] : cells) {
        m_copies[c][r]->moveBy(0, offset - m_yOffset[c][r]);
        m_yOffset[c][r] = offset;
        // The layout takes both offsets at once, so the unchanged x goes along.
        m_layout->setArrayOffset(c, r, m_xOffset[c][r], m_yOffset[c][r]);
    }
    m_scene->update();
    return true;
}
