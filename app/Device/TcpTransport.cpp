#include "TcpTransport.h"

#include <QTcpSocket>

TcpTransport::TcpTransport(quint16 port, Latency latency, QObject *parent)
    : LinkTransport(parent)
    , m_socket(new QTcpSocket(this))
    , m_port(port)
    , m_latency(latency)
{
    setDevice(m_socket);
    if (m_latency == Latency::Immediate)
        connect(m_socket, &QTcpSocket::connected, this,
                [this] { m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1); });
    connect(m_socket, &QTcpSocket::disconnected, this, [this] { emit lost(QString()); });
}

void TcpTransport::connectTo(const QHostAddress &address)
{
    m_socket->connectToHost(address, m_port, QIODevice::ReadWrite);
    m_address = address;
}

bool TcpTransport::open()
{
    if (m_address.toString().isEmpty())
        return false;
    m_socket->abort();
    m_socket->connectToHost(m_address, m_port, QIODevice::ReadWrite);
    return true;
}

void TcpTransport::close()
{
    m_socket->abort();
    m_socket->close();
}

bool TcpTransport::isConnected() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

bool TcpTransport::reaches(const QHostAddress &address) const
{
    return m_socket->isOpen() && m_address == address;
}

qint64 TcpTransport::write(const QByteArray &bytes)
{
    const qint64 written = m_socket->write(bytes);
    // Written now rather than on the next turn of the event loop: the board answers sooner.
    if (written >= 0 && m_latency == Latency::Immediate)
        m_socket->flush();
    return written;
}

