// The device link's command-line reader, fed over an in-memory stream as a board would: it hands on
// whole lines only, loses and invents nothing, and no line it hands on is longer than the line bound.
#include "FuzzSupport.h"

#include "Device/ComNetwork.h"
#include "Device/LoopbackTransport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {

constexpr qsizetype kLineBound = 1024 * 1024;  // a complete parameter dump is one reply
const QByteArray kEnd = "\x01" "fuzz-end\r\n";

struct Link
{
    LoopbackTransport *board = new LoopbackTransport;
    ComNetwork network{{new LoopbackTransport, board, new LoopbackTransport(LoopbackTransport::Kind::Port),
                        new LoopbackTransport(LoopbackTransport::Kind::Port)}};
    QString received;

    Link()
    {
        network.connectTelnet(QHostAddress(QHostAddress::LocalHost));
        const QDeadlineTimer deadline(5000);
        while (!network.isConnectedTelnet() && !deadline.hasExpired())
            QCoreApplication::processEvents();
        fuzz::require(network.isConnectedTelnet(), "the link is up");
        QObject::connect(&network, &ComNetwork::readTelnet, [this](const QString &text) {
            fuzz::require(!text.isEmpty(), "no empty reads are handed on");
            received += text;
        });
    }
};

bool hasLongRun(const QByteArray &data, qsizetype limit)
{
    qsizetype run = 0;
    for (char c : data) {
        run = c == '\n' ? 0 : run + 1;
        if (run > limit)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    static Link *link = new Link;
    const QByteArray input = fuzz::bytes(data, size);
    link->received.clear();
    // The line end after the input closes whatever the input left open, so every input starts afresh.
    // Each piece arrives in a turn of its own, as reads of a socket would bring them.
    for (const QByteArray &piece : fuzz::pieces(input + "\r\n" + kEnd)) {
        link->board->send(piece);
        QCoreApplication::processEvents();
    }
    const QString end = QString::fromLatin1(kEnd);
    const QDeadlineTimer deadline(20000);
    while (!link->received.endsWith(end)) {
        fuzz::require(!deadline.hasExpired(), "the reader hands on the last line");
        // Lines are handed on from the event loop, a bounded share per turn.
        QCoreApplication::processEvents();
    }
    const QString lines = link->received.chopped(end.size());
    if (!hasLongRun(input, kLineBound / 2)) {
        fuzz::require(lines == QString::fromUtf8(input + "\r\n"), "every line is handed on once, as it came");
    } else {
        fuzz::require(link->received.size() <= input.size() + 2 + end.size(), "nothing is invented");
#if VARNEX_FUZZ_CHECK_BOUNDS
        for (QStringView line : QStringView(lines).split(u'\n'))
            fuzz::require(line.size() <= kLineBound + 1, "no line beyond the line bound is handed on");
#endif
    }
    return 0;
}
