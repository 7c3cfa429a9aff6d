// The device link's command-line reader, fed over loopback as a board would: it hands on whole
// lines only, loses and invents nothing, and no line it hands on is longer than the line bound.
#include "FuzzSupport.h"

#include "Device/ComNetwork.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

constexpr qsizetype kLineBound = 1024 * 1024;  // a complete parameter dump is one reply
const QByteArray kEnd = "\x01" "fuzz-end\r\n";

struct Link
{
    ComNetwork network;
    QTcpServer server;
    QTcpSocket *board = nullptr;
    QString received;

    Link()
    {
        fuzz::require(server.listen(QHostAddress::LocalHost), "a loopback port is free");
        network.setTelnetPort(server.serverPort());
        network.connectTelnet(QHostAddress(QHostAddress::LocalHost));
        fuzz::require(server.waitForNewConnection(5000), "the link connects");
        board = server.nextPendingConnection();
        fuzz::require(network.getTelnetClient()->waitForConnected(5000), "the link is up");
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
    for (const QByteArray &piece : fuzz::pieces(input + "\r\n" + kEnd)) {
        link->board->write(piece);
        link->board->flush();
    }
    const QString end = QString::fromLatin1(kEnd);
    const QDeadlineTimer deadline(20000);
    while (!link->received.endsWith(end)) {
        fuzz::require(!deadline.hasExpired(), "the reader hands on the last line");
        // The board side may still hold bytes that did not fit into the socket.
        if (link->board->bytesToWrite() > 0)
            link->board->waitForBytesWritten(10);
        link->network.getTelnetClient()->waitForReadyRead(10);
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
