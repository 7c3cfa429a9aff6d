// The receiving side of the data-channel framing, during a transfer of our own: every frame it
// answers with is well formed (read back by the board's parser), an ended transfer says why, and
// the outcome does not depend on how the bytes were cut into reads.
#include "FuzzSupport.h"

#include "Device/FileTransfer.h"
#include "SimFrame.h"

namespace {

constexpr int kChunk = 16;

// Everything the transfer did, in order.
QList<QByteArray> run(const QList<QByteArray> &reads)
{
    QList<QByteArray> events;
    FileTransfer transfer;
    transfer.useTimeOut(false);
    QObject::connect(&transfer, &FileTransfer::sendData, [&](const QByteArray &frame) { events << frame; });
    QObject::connect(&transfer, &FileTransfer::sendFinish, [&](uint32_t type) {
        events << "finish " + QByteArray::number(type);
    });
    QObject::connect(&transfer, &FileTransfer::abort, [&] {
        fuzz::require(!transfer.lastError().trimmed().isEmpty(), "an aborted transfer says why");
        fuzz::require(transfer.isIdle(), "an aborted transfer is over");
        events << "abort " + transfer.lastError().toUtf8();
    });
    const QByteArray payload = QByteArray("0123456789abcdefghijklmnopqrstuvwxyzABCD");
    fuzz::require(transfer.SendFile(FilePacketType::MarkDiy, payload, kChunk), "a transfer starts");
    for (const QByteArray &read : reads)
        transfer.onReadData(0, read);
    return events;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const QByteArray input = fuzz::bytes(data, size);
    const qint64 heapBefore = fuzz::heapInUse();
    const QList<QByteArray> whole = run({input});
#if VARNEX_FUZZ_CHECK_BOUNDS
    fuzz::require(fuzz::heapInUse() - heapBefore <= 4 * qint64(size) + (8 << 20), "memory stays bounded by the input");
#endif
    for (const QByteArray &event : whole) {
        if (event.startsWith("finish ") || event.startsWith("abort "))
            continue;
        SimFrame frame;
        qsizetype consumed = 0;
        fuzz::require(SimFrame::parse(event, 0, &frame, &consumed) == SimFrame::Parse::Frame && consumed == event.size(),
                      "every frame sent is one well-formed frame");
        const bool ack = frame.type == SimFrame::AckType;
        fuzz::require(frame.checksum == SimFrame::byteSum(frame.payload, ack), "every frame sent carries its checksum");
        fuzz::require(ack || frame.payload.size() <= kChunk, "data frames hold at most one chunk");
    }
    fuzz::require(run(fuzz::pieces(input)) == whole, "the outcome does not depend on how bytes arrive");
    return 0;
}
