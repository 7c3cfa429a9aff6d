/*
 * Adds the points and the stretch baseline to the saved edit state, and puts both back before the
 * base class restores its own part.
 */
#include "drawLineObj/GraphicsPolygonItem.h"
#include "drawobj/ShapeEditState.h"

void GraphicsPolygonItem::saveEditState(ShapeEditState &state) const
{
    GraphicsBaseShape::saveEditState(state);
    state.points = m_points;
    state.initialPoints = m_initialPoints;
}

void GraphicsPolygonItem::restoreEditState(const ShapeEditState &state)
{
    SceneStructure::beforeChange();
    m_points = state.points;
    m_initialPoints = state.initialPoints;
    GraphicsBaseShape::restoreEditState(state);
}
