// HPGL text: every drawn polyline has at least two points, all finite.
#include "FuzzSupport.h"

#include "vector/HpglReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    HpglReader reader;
    reader.parse(text);
    fuzz::require(reader.commands().size() == text.count(QLatin1Char(';')) + 1, "one command per ';'-separated piece");
    for (const QPolygonF &polyline : reader.polylines()) {
        fuzz::require(polyline.size() >= 2, "a drawn polyline has at least two points");
#if VARNEX_FUZZ_CHECK_FINITE
        fuzz::require(fuzz::isFinite(polyline), "every plotted coordinate is finite");
#endif
    }
    return 0;
}
