#pragma once

// Which reading of its source file an imported shape was made under. Every change to what a file
// draws is a new reading; a stored shape keeps the reading it was saved under, so that it reopens
// at the size, place and outline it was saved with, while new imports take the current one.
namespace SourceReading {
// Drawing units and document sizes as the user's units (a DXF unit is one user unit, an SVG
// pixel 40 scene units), paper space and meshes drawn, texts over 100,000 scene units left out,
// splines pinned to their first and last control points, SVG symbols and every switch child drawn.
constexpr int kUnitless = 0;
// The units a DXF header states and the physical size an SVG document states are honoured; only
// the model space is drawn, meshes are not.
constexpr int kStatedUnits = 1;
// Texts are bounded by their points, not their height; splines run on their valid knot span; SVG
// symbols draw only where used, a switch draws its first child whose conditions hold.
constexpr int kBoundedTexts = 2;
constexpr int kCurrent = kBoundedTexts;
} // namespace SourceReading
