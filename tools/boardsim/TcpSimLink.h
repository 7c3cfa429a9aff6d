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

private:
    QTcpSocket *m_socket;
};
