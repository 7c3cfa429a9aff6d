/*
 * Moves array settings between metric units outside and a shape's scene units inside, and keeps at
 * most one ArrayEditor for an item. Whole layouts are read by arrayParam and written by
 * setArrayParam, which goes through a command when the item is in the scene. The single-value
 * setters at the end work only on an editor that createArrayEditor or arrayItems made earlier, and
 * do nothing without one. Editors stay in m_editors, keyed by item, until deleteArrayEditor or the
 * end of the shape removes them.
 */
#include "editing/DrawSceneModuleShared.h"

using namespace DrawSceneEdits;

namespace {
const char *kSource = "editing.cpp/DrawSceneModule.cpp";
} // namespace

// ---- arrays -----------------------------------------------------------------------------------

namespace {
double toDisplay(double sceneUnits)
{
    return CommonApi::drawToMetric(sceneUnits);
}

// Converts a copy entry by entry, so the caller's table keeps its scene units and an empty or
// uneven table keeps its form.
QList<QList<double>> tableToDisplay(const QList<QList<double>> &table)
{
    QList<QList<double>> out = table;
    for (QList<double> &column : out) {
        for (double &v : column)
            v = toDisplay(v);
    }
    return out;
}
} // namespace

s_arrayParam DrawSceneModule::arrayParam(QGraphicsItem *item) const
{
    // An item that is no shape gets this default value back, not an error.
    s_arrayParam p;
    GraphicsBaseShape *shape = asShape(item);
    if (!shape)
        return p;
    ShapeEditState state;
    shape->saveEditState(state);
    p.cols = state.arrayCols;
    p.rows = state.arrayRows;
    p.colMargin = toDisplay(state.arrayColMargin);
    p.rowMargin = toDisplay(state.arrayRowMargin);
    p.mode = state.arrayMode;
    p.xOffset = tableToDisplay(state.arrayXOffset);
    p.yOffset = tableToDisplay(state.arrayYOffset);
    return p;
}

void DrawSceneModule::setArrayParam(QGraphicsItem *item, const s_arrayParam &param)
{
    GraphicsBaseShape *shape = asShape(item);
    // An item of another scene is refused. One in no scene at all passes, and gets its layout at
    // the end of the method without a command.
    if (!shape || (item->scene() && item->scene() != m_scene))
        return;
    SetItemArrayParamCommand::Layout layout;
    // Counts below 1 are raised to 1, so 0 x 5 is laid out as 1 x 5.
    layout.cols = qMax(1, param.cols);
    layout.rows = qMax(1, param.rows);
    // Widened to 64 bits before multiplying: 65536 x 65536 would overflow an int and could slip
    // under the limit.
    if (qint64(layout.cols) * layout.rows > ArrayEditor::kMaxCopies) {
        qWarning() << kSource << "setItemArrayParam: refused" << layout.cols << "x" << layout.rows << "copies";
        return;
    }
    if (!qIsFinite(param.colMargin) || !qIsFinite(param.rowMargin)) {
        qWarning() << kSource << "setItemArrayParam: unusable spacing" << param.colMargin << param.rowMargin;
        return;
    }
    layout.colMargin = CommonApi::metricToDraw(param.colMargin);
    layout.rowMargin = CommonApi::metricToDraw(param.rowMargin);
    layout.mode = param.mode;
    // Only decides whether the mismatch is logged; the layout is applied either way. Tables are
    // column first: the outer size is the columns, each inner size the rows.
    const auto fits = [&](const QList<QList<double>> &table) {
        if (table.isEmpty())
            return true; // no offsets
        if (table.size() != layout.cols)
            return false;
        return std::all_of(table.cbegin(), table.cend(),
                           [&](const QList<double> &column) { return column.size() == layout.rows; });
    };
    if (!fits(param.xOffset) || !fits(param.yOffset))
        qDebug() << kSource << "setItemArrayParam: offset tables fitted to" << layout.cols << "x" << layout.rows;
    // Tables of another shape are cut or padded to the grid; unusable entries read as 0.
    const auto table = [&](const QList<QList<double>> &in) {
        // Starts as a full grid of zeros, so short input needs no padding step. For 3 x 2, an
        // input of one column {5} gives {5 converted, 0}, {0, 0}, {0, 0}, and an empty input gives
        // zeros throughout.
        QList<QList<double>> out(layout.cols, QList<double>(layout.rows, 0.0));
        for (int c = 0; c < layout.cols && c < in.size(); ++c) {
            for (int r = 0; r < layout.rows && r < in.at(c).size(); ++r) {
                const double v = in.at(c).at(r);
                out[c][r] = qIsFinite(v) ? CommonApi::metricToDraw(v) : 0.0;
            }
        }
        return out;
    };
    layout.xOffset = table(param.xOffset);
    layout.yOffset = table(param.yOffset);
    if (item->scene()) {
        auto *command = new SetItemArrayParamCommand(shape, layout);
        if (m_stack) {
            m_stack->push(command);
        } else {
            // Without a stack the command must be run and freed here; the layout is applied but
            // leaves nothing to undo.
            command->redo();
            delete command;
        }
    } else {
        SetItemArrayParamCommand::applyParam(shape, layout);
    }
}

ArrayEditor *DrawSceneModule::editorFor(QGraphicsItem *item, bool create)
{
    GraphicsBaseShape *shape = asShape(item);
    if (!shape)
        return nullptr;
    if (ArrayEditor *editor = m_editors.value(item))
        return editor;
    if (!create)
        return nullptr;
    auto *editor = new ArrayEditor(shape);
    connect(editor, &ArrayEditor::cellsSelected, this, &DrawSceneModule::arrayItemSelectd);
    // A deleted shape takes its editor with it.
    connect(shape, &QObject::destroyed, this, [this, item] {
        // The item pointer serves only as a key here, as the shape is already being destroyed.
        // Taking the entry out first makes a second run harmless, for instance after an editor was
        // deleted and made again for the same shape.
        if (ArrayEditor *gone = m_editors.take(item))
            gone->deleteLater();
    });
    m_editors.insert(item, editor);
    return editor;
}

QGraphicsView *DrawSceneModule::createArrayEditor(QGraphicsItem *item)
{
    // Must be read before editorFor, which inserts the item. Only an editor that existed before is
    // refreshed.
    const bool known = m_editors.contains(item);
    ArrayEditor *editor = editorFor(item, true);
    if (!editor)
        return nullptr;
    if (known)
        editor->refresh();
    return editor->view();
}

void DrawSceneModule::deleteArrayEditor(QGraphicsItem *item)
{
    // Deferred to the event loop, so a call made while one of the editor's own signals is being
    // handled does not destroy it under that code.
    if (ArrayEditor *editor = m_editors.take(item))
        editor->deleteLater();
}

QList<QList<QGraphicsItem *>> DrawSceneModule::arrayItems(QGraphicsItem *item)
{
    // Asking for the copies makes the editor when there is none yet, so this read can add an entry
    // to m_editors.
    ArrayEditor *editor = editorFor(item, true);
    return editor ? editor->copies() : QList<QList<QGraphicsItem *>>();
}

void DrawSceneModule::setArrayCols(QGraphicsItem *item, int n)
{
    if (ArrayEditor *editor = editorFor(item, false))
        editor->setCols(n);
}

void DrawSceneModule::setArrayRows(QGraphicsItem *item, int n)
{
    if (ArrayEditor *editor = editorFor(item, false))
        editor->setRows(n);
}

void DrawSceneModule::setArrayColMargin(QGraphicsItem *item, double spacing)
{
    if (ArrayEditor *editor = editorFor(item, false))
        editor->setColMargin(CommonApi::metricToDraw(spacing));
}

void DrawSceneModule::setArrayRowMargin(QGraphicsItem *item, double spacing)
{
    if (ArrayEditor *editor = editorFor(item, false))
        editor->setRowMargin(CommonApi::metricToDraw(spacing));
}

void DrawSceneModule::setArrayColOffset(QGraphicsItem *item, double offset)
{
    if (ArrayEditor *editor = editorFor(item, false))
        editor->setSelectedXOffset(CommonApi::metricToDraw(offset));
}

void DrawSceneModule::setArrayRowOffset(QGraphicsItem *item, double offset)
{
    if (ArrayEditor *editor = editorFor(item, false))
        editor->setSelectedYOffset(CommonApi::metricToDraw(offset));
}
