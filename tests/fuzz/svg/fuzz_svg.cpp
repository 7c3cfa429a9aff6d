// SVG text: every contour point finite, no empty contour; the reader itself, handed the raw text,
// keeps its paths to whole cubic segments.
#include "FuzzSupport.h"

#include "vector/SVGModel.h"
#include "vector/SvgParser.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const QByteArray input = fuzz::bytes(data, size);
    SVGModel model;
    fuzz::require(model.loadText(input), "text always loads");
    for (const QPolygonF &polygon : model.extractContours()) {
        fuzz::require(!polygon.isEmpty(), "no empty contour");
#if VARNEX_FUZZ_CHECK_FINITE
        fuzz::require(fuzz::isFinite(polygon), "every contour point is finite");
#endif
    }
    QByteArray raw = input;
    raw.append('\0');
    SvgImage *image = svgParse(raw.data(), "px", 96.0f);
    fuzz::require(image != nullptr, "the reader gives an image");
    for (const SvgShape *shape = image->shapes; shape; shape = shape->next) {
        for (const SvgPath *path = shape->paths; path; path = path->next)
            fuzz::require(path->npts >= 4 && (path->npts - 1) % 3 == 0, "paths are whole cubic segments");
    }
    svgImageFree(image);
    return 0;
}
