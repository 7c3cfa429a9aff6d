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
    if (m_socket->state() == QAbstractSocket::ConnectedState) {
        m_socket->write(bytes);
        if (m_writeThrough)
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
