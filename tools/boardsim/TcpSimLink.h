#pragma once

#include "SimLink.h"

class QTcpSocket;

class TcpSimLink : public SimLink
{
    Q_OBJECT
public:
    // Takes over the socket.
    explicit TcpSimLink(QTcpSocket *socket, QObject *parent = nullptr);
    void write(const QByteArray &bytes) override;
    void close() override;
    QString localAddress() const override;
    // Writes go on the wire at once instead of on the next turn of the event loop: for the data
    // channel, whose sender waits for each acknowledgement. The command channel keeps the
    // socket's batching (replies written in one turn leave together).
    void setWriteThrough(bool on) { m_writeThrough = on; }

private:
    QTcpSocket *m_socket;
    bool m_writeThrough = false;
};
