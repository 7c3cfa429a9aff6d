#pragma once

#include "Voxtra.h"

// Cuts one triangle; true when a segment was made (the edge then holds it).
bool cutTriangle(const Triangle &triangle, const QVector3D &n, float d, Edge &edge);
// Three dot products: true when no corner can be on or across the plane through P.
bool triangleMissesPlane(const Triangle &t, const QVector3D &n, const QVector3D &P);
