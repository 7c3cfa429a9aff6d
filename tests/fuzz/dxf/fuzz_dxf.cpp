// DXF text (or binary DXF, read as its text twin) through dxflib, the adapter, the conversion and
// the weld: a refused drawing says why and draws nothing; a read one gives finite outlines inside
// the coordinate bound, no more points than the limit allows, and the same outlines when read again.
#include "FuzzSupport.h"

#include "dxf/dx_iface.h"

namespace {
// The program's own limit: a smaller one would hide work that grows faster than the drawing.
constexpr qint64 kPointLimit = dx_iface::kMaxPoints;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const QByteArray bytes = fuzz::bytes(data, size);
    dx_iface iface;
    iface.setPointLimit(kPointLimit);
    QPainterPath path;
    if (!iface.readBytes(bytes, path)) {
        fuzz::require(!iface.errorString().trimmed().isEmpty(), "a refused drawing says why");
        fuzz::require(path.isEmpty(), "a refused drawing draws nothing");
        return 0;
    }
#if VARNEX_FUZZ_CHECK_FINITE
    fuzz::require(fuzz::isFinite(path), "every outline coordinate is finite");
#endif
#if VARNEX_FUZZ_CHECK_BOUNDS
    const double bound = 50 * dx_iface::kMaxDrawingCoordinate;
    const QRectF r = path.boundingRect();
    fuzz::require(path.isEmpty() || (r.left() >= -bound && r.right() <= bound && r.top() >= -bound && r.bottom() <= bound),
                  "outlines stay inside the coordinate bound");
    // Closing a subpath adds one element per contour beyond the points counted.
    fuzz::require(path.elementCount() <= 2 * kPointLimit, "no more points than the limit");
#endif
    QPainterPath again;
    fuzz::require(iface.readBytes(bytes, again) && again == path, "the same drawing twice");
    return 0;
}
