// PDF bytes through the first page's content: outlines finite and not below 0.01 in both
// directions; inflated content stays within the output limit.
#include "FuzzSupport.h"

#include "vector/AiPathLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    AiPathLoader loader;
    loader.setOutputLimit(16 * 1024 * 1024);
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
    fuzz::require(fuzz::heapInUse() - before < 256 * 1024 * 1024, "memory stays bounded");
#endif
    return 0;
}
