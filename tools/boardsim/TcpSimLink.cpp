#include "TcpSimLink.h"

#include <QHostAddress>
#include <QTcpSocket>

TcpSimLink::TcpSimLink(QTcpSocket *socket, QObject *parent)
    : SimLink(parent)
    , m_socket(socket)
{
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, [this] { emit received(m_socket->readAll()); });
    connect(m_socket, &QTcpSocket::disconnected, this, &SimLink::closed);
}

void TcpSimLink::write(const QByteArray &bytes)
{
    // Put on the wire now, not on the next turn of the event loop: the sender of a framed
    // transfer waits for each acknowledgement.
    if (m_socket->state() == QAbstractSocket::ConnectedState) {
        m_socket->write(bytes);
        m_socket->flush();
    }
}

void TcpSimLink::close()
{
    m_socket->abort();
}

QString TcpSimLink::localAddress() const
{
    return m_socket->localAddress().toString();
}
