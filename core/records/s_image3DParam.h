#pragma once

#include <QtGlobal>

// The 3D parameters of a relief shape; copied whole across the facade.
struct s_image3DParam
{
    qint32 step_deep = 0;       // uniform Z step per layer, Z-axis units, when no spacing list is given
    double slice_space = 0.0;   // distance between two layers, millimetres
    double scale3D = 1.0;       // Z scale, the shape's horizontal scale at the last generation
    double zheight = 0.0;       // layers x slice_space x scale3D
    double refractive = 0.65;   // refractive index of the material: factor of every Z step
    double estimate_time = 0.0; // marking time of the stack, seconds; not saved

    bool operator==(const s_image3DParam &) const = default;
};
