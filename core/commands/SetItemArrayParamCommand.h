#pragma once

#include "commands/ItemStateCommand.h"

class GraphicsBaseShape;

// Writes an array layout (scene units) into a shape and rebuilds it; undo gives back the layout and
// geometry the shape had.
class SetItemArrayParamCommand : public ItemStateCommand
{
public:
    struct Layout
    {
        int cols = 1;
        int rows = 1;
        double colMargin = 0;
        double rowMargin = 0;
        int mode = 0;
        QList<QList<double>> xOffset; // [column][row]
        QList<QList<double>> yOffset;
    };

    SetItemArrayParamCommand(GraphicsBaseShape *shape, const Layout &layout, QUndoCommand *parent = nullptr);

    void redo() override;
    // Writes the layout, tables cut or padded with zeros to columns x rows, and rebuilds the shape.
    static void applyParam(GraphicsBaseShape *shape, const Layout &layout);

private:
    GraphicsBaseShape *m_shape;
    Layout m_layout;
    bool m_first = true;
};
