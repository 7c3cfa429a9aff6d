/*
 * Adds the polygon list to the base class's edit state, and on restore invalidates the hatch cache
 * before the base class restores its part.
 */
#include "drawobj/ShapeEditState.h"
#include "vector/GraphicsPLTShape.h"

void GraphicsPLTShape::saveEditState(ShapeEditState &state) const
{
    GraphicsBaseShape::saveEditState(state);
    state.polygonList = m_polygonList;
}

void GraphicsPLTShape::restoreEditState(const ShapeEditState &state)
{
    SceneStructure::beforeChange();
    m_polygonList = state.polygonList;
    m_hatchRuns.invalidate();
    GraphicsBaseShape::restoreEditState(state);
}
