// HPGL text: every drawn polyline has at least two points, all finite; a refused plot says why.
#include "FuzzSupport.h"

#include "vector/HpglReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    // Invalid UTF-8 turns into replacement characters, so any bytes at all reach the parser as
    // text.
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    HpglReader reader;
    if (!reader.parse(text)) {
        fuzz::require(!reader.errorString().trimmed().isEmpty(), "a refused plot says why");
        fuzz::require(reader.polylines().isEmpty(), "a refused plot draws nothing");
        return 0;
    }
    // Empty pieces count too: "PU;PD;" has two separators and must give three commands, the last
    // one empty, and an empty text must give one.
    fuzz::require(reader.commands().size() == text.count(QLatin1Char(';')) + 1, "one command per ';'-separated piece");
    for (const QPolygonF &polyline : reader.polylines()) {
        fuzz::require(polyline.size() >= 2, "a drawn polyline has at least two points");
#if VARNEX_FUZZ_CHECK_FINITE
        fuzz::require(fuzz::isFinite(polyline), "every plotted coordinate is finite");
#endif
    }
    return 0;
}
