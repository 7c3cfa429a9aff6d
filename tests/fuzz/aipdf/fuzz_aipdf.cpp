// PDF bytes through the first page's content: outlines finite and not below 0.01 in both
// directions; memory stays within the text and path bounds.
#include "FuzzSupport.h"

#include "vector/AiPathLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    AiPathLoader loader; // the program's own limits
    const qint64 before = fuzz::heapInUse();
    const QList<ParsedPath> paths = loader.parsePdfFromData(fuzz::bytes(data, size));
    for (const ParsedPath &p : paths) {
        const QRectF box = p.path.boundingRect();
        fuzz::require(box.width() >= 0.01 || box.height() >= 0.01, "outlines below 0.01 are pruned");
#if VARNEX_FUZZ_CHECK_FINITE
        fuzz::require(fuzz::isFinite(p.path), "every outline coordinate is finite");
#endif
    }
#if VARNEX_FUZZ_CHECK_BOUNDS
    // The text (and the copy the pages are joined into) within the output limit, the paths within
    // their caps (a path and its points take well under 1 KiB and 64 bytes).
    fuzz::require(fuzz::heapInUse() - before
                      < 2 * AiPsParser::kDefaultOutputLimit + AiPsParser::kMaxPaths * 1024ll
                            + AiPsParser::kMaxPathPoints * 64ll,
                  "memory stays bounded");
#endif
    return 0;
}
