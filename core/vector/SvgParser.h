#pragma once

#include <cstdint>

// Reader of SVG text into shapes whose outlines are cubic Bezier paths, in output units. Reads the
// basic shapes, paths, groups, transforms, units, the outermost view box, gradients, presentation
// attributes, the style attribute and class rules of style blocks; text, images, use, markers,
// clipping, masks and filters are skipped. It never rejects text: what it does not know it skips.
// The reader keeps no state between calls, so separate texts may be read on separate threads.

struct SvgGradientStop
{
    uint32_t color = 0; // 0xAABBGGRR
    float offset = 0;
};

struct SvgGradient
{
    float xform[6] = {1, 0, 0, 1, 0, 0}; // image coordinates to gradient space
    int8_t spread = 0;                   // 0 pad, 1 reflect, 2 repeat
    float fx = 0, fy = 0;                // radial focal point over the radius
    int nstops = 0;
    SvgGradientStop *stops = nullptr;    // nstops entries, owned
};

struct SvgPaint
{
    int8_t type = 0; // -1 undefined (while parsing), 0 none, 1 colour, 2 linear, 3 radial gradient
    uint32_t color = 0;               // 0xAABBGGRR when type is 1
    SvgGradient *gradient = nullptr;  // owned when type is 2 or 3
};

struct SvgPath
{
    float *pts = nullptr; // 2 * npts floats: a start point, then 3 points per cubic segment
    int npts = 0;
    int8_t closed = 0;
    float bounds[4] = {0, 0, 0, 0};
    SvgPath *next = nullptr;
};

struct SvgShape
{
    char id[64] = {};
    SvgPaint fill;
    SvgPaint stroke;
    float opacity = 1;
    float strokeWidth = 1;
    float strokeDashOffset = 0;
    float strokeDashArray[8] = {};
    int8_t strokeDashCount = 0;
    int8_t strokeLineJoin = 0; // 0 miter, 1 round, 2 bevel
    int8_t strokeLineCap = 0;  // 0 butt, 1 round, 2 square
    float miterLimit = 4;
    int8_t fillRule = 0;       // 0 nonzero, 1 evenodd
    uint8_t paintOrder = 0x18;
    uint8_t flags = 0;         // bit 0: visible
    float bounds[4] = {0, 0, 0, 0};
    char fillGradient[64] = {};
    char strokeGradient[64] = {};
    float xform[6] = {1, 0, 0, 1, 0, 0};
    SvgPath *paths = nullptr;
    SvgShape *next = nullptr;
};

struct SvgImage
{
    float width = 0;
    float height = 0;
    // The outermost width or height is a physical length (mm, cm, in, pt or pc).
    bool physicalSize = false;
    // An svg element was read.
    bool document = false;
    SvgShape *shapes = nullptr;
};

enum SvgShapeFlags : uint8_t { SvgVisible = 0x01 };

// Parses NUL-terminated UTF-8 text, which it cuts in place (the caller passes a writable copy it
// owns). units names the output unit ("px", "pt", "pc", "mm", "cm", "in"; anything else: pixels);
// dpi converts physical units. Null only when memory for the image runs out. Free with svgImageFree.
SvgImage *svgParse(char *input, const char *units, float dpi);
// The same; unusedContent: the content of symbols (which only a use draws, and use is not read)
// and every child of a switch are drawn where they stand, as the unitless reading drew them.
// Otherwise a switch draws its first child whose conditions hold (requiredExtensions never does,
// systemLanguage where one of its languages is the user's). languages, when given, are the user's
// language tags, comma-separated ("de-de,de"); otherwise the interface's.
SvgImage *svgParseContent(char *input, const char *units, float dpi, bool unusedContent,
                          const char *languages = nullptr);
void svgImageFree(SvgImage *image);
