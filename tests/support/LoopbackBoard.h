#pragma once

#include "EventWait.h"
#include "BoardSimulator.h"
#include "Device/ComNetwork.h"
#include "Device/LoopbackTransport.h"
#include "SimLink.h"

#include <QPointer>
#include <QtTest>

#include <memory>

// One session's view of a loopback stream: what the link wrote reaches the board's session, what the
// session writes reaches the link. It ends when either side closes.
class LoopbackSimLink : public SimLink
{
public:
    explicit LoopbackSimLink(LoopbackTransport *stream)
        : m_stream(stream)
    {
        connect(stream, &LoopbackTransport::farEndReadyRead, this, [this] { emit received(m_stream->takeWritten()); });
        connect(stream, &LoopbackTransport::nearEndClosed, this, &LoopbackSimLink::finish);
        connect(stream, &LinkTransport::closed, this, &LoopbackSimLink::finish);
        // Bytes written while the stream was coming up, once the session listens.
        QMetaObject::invokeMethod(this, [this] {
            if (!m_done && m_stream->bytesToWrite() > 0)
                emit received(m_stream->takeWritten());
        }, Qt::QueuedConnection);
    }

    // A board that goes away closes its streams.
    ~LoopbackSimLink() override
    {
        if (!m_done && m_stream)
            m_stream->hangUp(QStringLiteral("RemoteHostClosedError"));
    }

    void write(const QByteArray &bytes) override
    {
        if (!m_done && m_stream)
            m_stream->send(bytes);
    }
    QString localAddress() const override { return m_stream ? m_stream->address().toString() : QString(); }
    void close() override
    {
        if (m_done || !m_stream)
            return;
        // As a TCP peer that closes: the link hears the error first, then the close.
        m_stream->hangUp(QStringLiteral("RemoteHostClosedError"));
        finish();
    }

private:
    void finish()
    {
        if (m_done)
            return;
        m_done = true;
        if (m_stream)
            disconnect(m_stream, nullptr, this, nullptr);
        emit closed();
    }

    QPointer<LoopbackTransport> m_stream;
    bool m_done = false;
};

// The device link on four in-memory streams; the test plays the board at their far ends, or serves
// a simulated one there (LoopbackBoard).
struct LoopbackLink
{
    LoopbackTransport *data = new LoopbackTransport;
    LoopbackTransport *command = new LoopbackTransport;
    LoopbackTransport *dataPort = new LoopbackTransport(LoopbackTransport::Kind::Port);
    LoopbackTransport *commandPort = new LoopbackTransport(LoopbackTransport::Kind::Port);
    ComNetwork net{{data, command, dataPort, commandPort}};

    // The network channels up; false when they do not come up.
    bool connectTelnet()
    {
        net.connectTelnet(QHostAddress(QHostAddress::LocalHost));
        return waitUntil([this] { return net.isConnectedTelnet(); }, 30000);
    }
    bool connectData()
    {
        net.connectDevice(QHostAddress(QHostAddress::LocalHost));
        return waitUntil([this] { return net.isConnected(); }, 30000);
    }
    bool connectNetwork() { return connectData() && connectTelnet(); }
    // Sends from the board's side and waits until the link has read it all.
    static bool deliver(LoopbackTransport *stream, const QByteArray &bytes)
    {
        stream->send(bytes);
        return waitUntil([stream] { return stream->bytesAvailable() == 0; }, 30000);
    }
};

// The link on loopback with a simulated board served over it: each time a stream comes up the board
// gets a new session on it, as its servers take a new connection. A second board may take the ports.
struct LoopbackBoard : LoopbackLink
{
    // After the link: a board that goes first closes its streams, as a board unplugged.
    std::unique_ptr<BoardSimulator> board;
    std::unique_ptr<BoardSimulator> usbBoard;

    explicit LoopbackBoard(const BoardSimConfig &config = BoardSimConfig(), bool withUsbBoard = false)
        : board(std::make_unique<BoardSimulator>(config))
        , usbBoard(withUsbBoard ? std::make_unique<BoardSimulator>(config) : nullptr)
    {
        // The link's own time-outs, whatever a test shortens.
        net.setTransferTimeouts(60000, 15000);
        serve(data, &BoardSimulator::attachData, board.get());
        serve(command, &BoardSimulator::attachCommand, board.get());
        BoardSimulator *portBoard = usbBoard ? usbBoard.get() : board.get();
        serve(dataPort, &BoardSimulator::attachData, portBoard);
        serve(commandPort, &BoardSimulator::attachCommand, portBoard);
    }

private:
    static void serve(LoopbackTransport *stream, void (BoardSimulator::*attach)(SimLink *), BoardSimulator *at)
    {
        QObject::connect(stream, &LoopbackTransport::farEndOpened, at, [stream, attach, at] {
            auto *link = new LoopbackSimLink(stream);
            link->setParent(at);
            (at->*attach)(link);
        });
    }
};
