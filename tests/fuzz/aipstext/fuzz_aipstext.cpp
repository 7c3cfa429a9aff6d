// PostScript drawing text: every outline finite and at least 0.01 in one direction.
#include "FuzzSupport.h"

#include "vector/AiPsParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    AiPsParser parser;
    for (const ParsedPath &p : parser.parsePsText(fuzz::bytes(data, size))) {
        const QRectF box = p.path.boundingRect();
        fuzz::require(box.width() >= 0.01 || box.height() >= 0.01, "outlines below 0.01 are left out");
#if VARNEX_FUZZ_CHECK_FINITE
        fuzz::require(fuzz::isFinite(p.path), "every outline coordinate is finite");
#endif
    }
    return 0;
}
