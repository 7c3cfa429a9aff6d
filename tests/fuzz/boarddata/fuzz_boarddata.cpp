// The simulated board's data channel: every answer is a well-formed acknowledgement or identity
// reply, what it reserves stays bounded whatever a frame announces, and the answers do not depend
// on how the bytes were cut into reads.
#include "FuzzSupport.h"
#include "MemoryLink.h"

#include "BoardSimulator.h"
#include "SimDataSession.h"
#include "SimFrame.h"

namespace {

// Any cap the board sets on an announced transfer must be at most this.
constexpr qint64 kMaxReserve = qint64(512) << 20;

QByteArray run(const QList<QByteArray> &reads, qint64 *heapGrowth = nullptr)
{
    BoardSimulator board;
    MemoryLink link;
    new SimDataSession(&board, &link);
    const qint64 before = fuzz::heapInUse();
    for (const QByteArray &read : reads)
        link.feed(read);
    if (heapGrowth)
        *heapGrowth = fuzz::heapInUse() - before;
    return link.closed ? link.written + "<closed>" : link.written;
}

// Answers are acknowledgement frames or identity replies ("RM\0\0<text>\0").
bool wellFormed(const QByteArray &written)
{
    qsizetype pos = 0;
    while (pos < written.size()) {
        SimFrame frame;
        qsizetype consumed = 0;
        if (SimFrame::parse(written, pos, &frame, &consumed) == SimFrame::Parse::Frame) {
            if (frame.type != SimFrame::AckType || frame.checksum != SimFrame::byteSum(frame.payload, true)
                || !frame.payload.endsWith('\n'))
                return false;
            pos += consumed;
            continue;
        }
        if (written.size() - pos < 4 || written[pos + 2] != '\0' || written[pos + 3] != '\0')
            return false;
        const qsizetype end = written.indexOf('\0', pos + 4);
        if (end < 0)
            return false;
        pos = end + 1;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const QByteArray input = fuzz::bytes(data, size);
    qint64 growth = 0;
    const QByteArray whole = run({input}, &growth);
#if VARNEX_FUZZ_CHECK_BOUNDS
    fuzz::require(growth <= 8 * qint64(size) + kMaxReserve, "what a frame announces is not reserved beyond the cap");
#endif
    fuzz::require(wellFormed(whole.endsWith("<closed>") ? whole.chopped(8) : whole), "every answer is well formed");
    fuzz::require(run(fuzz::pieces(input)) == whole, "the answers do not depend on how bytes arrive");
    return 0;
}
