// The simulated board's command channel: what it answers does not depend on how the bytes were
// cut into reads, and memory stays bounded by the input.
#include "FuzzSupport.h"
#include "MemoryLink.h"

#include "BoardSimulator.h"
#include "SimCommandSession.h"

namespace {

QByteArray run(const QList<QByteArray> &reads)
{
    BoardSimulator board;
    MemoryLink link;
    new SimCommandSession(&board, &link);
    for (const QByteArray &read : reads)
        link.feed(read);
    return link.closed ? link.written + "<closed>" : link.written;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const QByteArray input = fuzz::bytes(data, size);
    const qint64 heapBefore = fuzz::heapInUse();
    const QByteArray whole = run({input});
#if VARNEX_FUZZ_CHECK_BOUNDS
    fuzz::require(fuzz::heapInUse() - heapBefore <= 8 * qint64(size) + (8 << 20), "memory stays bounded by the input");
#endif
    fuzz::require(run(fuzz::pieces(input)) == whole, "the answers do not depend on how bytes arrive");
    return 0;
}
