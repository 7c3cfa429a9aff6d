#pragma once

#include "LinkTransport.h"

class QTcpSocket;

// A TCP connection to one port of the board.
class TcpTransport : public LinkTransport
{
    Q_OBJECT
public:
    // Immediate: every write leaves at once, unbatched (frames wait for an acknowledgement each, so
    // neither their tails nor the answers may be held back to be joined with later bytes).
    enum class Latency { Batched, Immediate };

    explicit TcpTransport(quint16 port, Latency latency = Latency::Batched, QObject *parent = nullptr);

    // Starts connecting to the address and remembers it; does not wait.
    void connectTo(const QHostAddress &address) override;
    QTcpSocket *socket() const { return m_socket; }

    // Aborts and connects again to the remembered address; false, doing nothing, without one.
    bool open() override;
    void close() override;
    bool isConnected() const override;
    bool isOpening() const override;
    bool reaches(const QHostAddress &address) const override;
    qint64 write(const QByteArray &bytes) override;

private:
    QTcpSocket *m_socket = nullptr;
    Latency m_latency = Latency::Batched;
};
