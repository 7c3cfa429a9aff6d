#pragma once

#include <memory>
#include <string>
#include <vector>

// Neutral drawing model of one DXF read: what the reader reported, in drawing units, angles in
// radians. Filled by dx_iface's reader callbacks, turned into outlines by dx_iface's converters.

enum class dx_type {
    Point, Line, Ray, XLine, Arc, Circle, Ellipse, LWPolyline, Polyline, Spline, Insert, Trace, Face3d,
    Solid, MText, Text, Dimension, Leader, Hatch, Image, Viewport
};

struct dx_coord
{
    double x = 0;
    double y = 0;
    double z = 0;
};

// The z axis of an entity's object coordinate system (codes 210/220/230); (0, 0, 1) is the world.
constexpr dx_coord kWorldNormal{0, 0, 1};

struct dx_entity
{
    explicit dx_entity(dx_type t) : eType(t) {}
    virtual ~dx_entity() = default;
    dx_type eType;
    bool paperSpace = false; // an entity of the active layout, read with the model's
};

struct dx_line : dx_entity
{
    dx_line() : dx_entity(dx_type::Line) {}
    dx_coord p1, p2;
};

// ARC and CIRCLE (a circle is stored with its full turn); the centre in its object coordinates.
struct dx_arc : dx_entity
{
    explicit dx_arc(dx_type t) : dx_entity(t) {}
    dx_coord centre;
    dx_coord extrusion = kWorldNormal;
    double radius = 0;
    double startAngle = 0; // radians, counter-clockwise from +x
    double endAngle = 0;
};

struct dx_ellipse : dx_entity
{
    dx_ellipse() : dx_entity(dx_type::Ellipse) {}
    dx_coord centre;
    dx_coord majorAxis; // end of the major axis relative to the centre
    dx_coord extrusion = kWorldNormal; // centre and axis are world points; this turns the minor axis
    double ratio = 1;   // minor / major
    double startParam = 0;
    double endParam = 0;
};

struct dx_vertex
{
    double x = 0;
    double y = 0;
    double bulge = 0;
};

// LWPOLYLINE and POLYLINE; 2-D ones lie in their object coordinates at their elevation.
struct dx_polyline : dx_entity
{
    explicit dx_polyline(dx_type t) : dx_entity(t) {}
    int flags = 0; // 1: closed; 8, 16, 64: 3-D polyline or mesh, in world coordinates
    dx_coord extrusion = kWorldNormal;
    double elevation = 0;
    std::vector<dx_vertex> vertices;
};

struct dx_spline : dx_entity
{
    dx_spline() : dx_entity(dx_type::Spline) {}
    int degree = 0;
    int flags = 0; // 1: closed, 2: periodic
    std::vector<double> knots;
    std::vector<dx_coord> controlPoints;
    std::vector<double> weights;
    std::vector<dx_coord> fitPoints;
};

struct dx_insert : dx_entity
{
    dx_insert() : dx_entity(dx_type::Insert) {}
    std::string name;
    dx_coord point; // in its object coordinates
    dx_coord extrusion = kWorldNormal;
    double xScale = 1;
    double yScale = 1;
    double angle = 0; // radians
    // An array of copies: columns along the turned x axis, rows along the turned y axis.
    int columns = 1;
    int rows = 1;
    double columnSpacing = 0;
    double rowSpacing = 0;
};

// TEXT and MTEXT; the text as the file holds it (MTEXT chunks already joined). A TEXT lies in its
// object coordinates; an MTEXT's point is a world point.
struct dx_text : dx_entity
{
    explicit dx_text(dx_type t) : dx_entity(t) {}
    std::string text;
    dx_coord point;
    dx_coord extrusion = kWorldNormal;
    double height = 0;
    double angle = 0;
};

// SOLID, TRACE and 3DFACE: four corners in the file's order, in object coordinates except for a
// 3DFACE (world).
struct dx_solid : dx_entity
{
    explicit dx_solid(dx_type t) : dx_entity(t) {}
    dx_coord corner[4];
    dx_coord extrusion = kWorldNormal;
};

struct dx_ifaceImg : dx_entity
{
    dx_ifaceImg() : dx_entity(dx_type::Image) {}
    std::string ref;  // handle of its image definition
    std::string path; // file of the image, from the definition
    dx_coord point;
};

// A block definition, or the model space, with the entities reported inside it, in file order.
struct dx_ifaceBlock
{
    std::string name;
    dx_coord base;
    int flags = 0;
    std::vector<std::unique_ptr<dx_entity>> entities;
};

struct dx_data
{
    int insUnits = 0; // $INSUNITS of the header: 0 none, 1 inch, 4 mm, 6 m, ...
    std::vector<std::string> lineTypes;
    std::vector<std::string> layers;
    std::vector<std::string> textStyles;
    std::vector<std::unique_ptr<dx_ifaceBlock>> blocks;
    std::vector<dx_ifaceImg *> images; // into the blocks' entities
    dx_ifaceBlock mBlock;              // model space
};
