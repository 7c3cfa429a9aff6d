/*
 * Applies an array layout to a shape in the first redo and records its states around that change,
 * so that later redos and undo are left to the base class.
 */
#include "commands/SetItemArrayParamCommand.h"

#include "drawobj/GraphicsBaseShape.h"

#include <QCoreApplication>

SetItemArrayParamCommand::SetItemArrayParamCommand(GraphicsBaseShape *shape, const Layout &layout,
                                                   QUndoCommand *parent)
    : ItemStateCommand(QCoreApplication::translate("SetItemArrayParamCommand", "设置阵列参数"), parent)
    , m_shape(shape)
    , m_layout(layout)
{
}

void SetItemArrayParamCommand::applyParam(GraphicsBaseShape *shape, const Layout &layout)
{
    const int cols = qMax(1, layout.cols);
    const int rows = qMax(1, layout.rows);
    shape->setArrayGrid(cols, rows, layout.colMargin, layout.rowMargin, layout.mode);
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) {
            // value() covers short tables: with two columns stored and cols = 3, column 2 reads as
            // an empty list and its offsets as 0.
            const double dx = layout.xOffset.value(c).value(r, 0.0);
            const double dy = layout.yOffset.value(c).value(r, 0.0);
            if (dx != 0 || dy != 0)
                shape->setArrayOffset(c, r, dx, dy);
        }
    }
    shape->genItemByParam();
    shape->update();
}

void SetItemArrayParamCommand::redo()
{
    if (!m_first) {
        ItemStateCommand::redo();
        return;
    }
    m_first = false;
    // The before states must be captured ahead of applyParam, which rewrites the shape. The base
    // starts with m_applied false, so its first redo restores the after states.
    const QList<ItemState> before = ItemState::captureTree({m_shape});
    applyParam(m_shape, m_layout);
    setStates(before, ItemState::captureTree({m_shape}));
}
