/*
 * Runs the link over a QTcpSocket that this object owns as its child. connectTo() and open() only
 * start a connection; the outcome arrives later as up, or as errorOccurred followed by failed, and
 * the end of an established connection as closed. Outgoing bytes pass through write(), which
 * pushes them on at once in Immediate mode.
 */
#include "TcpTransport.h"

#include <QMetaEnum>
#include <QTcpSocket>

TcpTransport::TcpTransport(quint16 port, Latency latency, QObject *parent)
    : LinkTransport(parent)
    , m_socket(new QTcpSocket(this))
    , m_latency(latency)
{
    setPort(port);
    setDevice(m_socket);
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        // LowDelayOption turns off Nagle's algorithm. It is set here, once the socket of this
        // connection exists.
        if (m_latency == Latency::Immediate)
            m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        emit up();
    });
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        const QString name = QString::fromLatin1(QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(error));
        emit errorOccurred(name);
        // A connection that was up and ends says so through disconnected.
        if (error != QAbstractSocket::RemoteHostClosedError && m_socket->state() != QAbstractSocket::ConnectedState)
            emit failed(name);
    });
    connect(m_socket, &QTcpSocket::disconnected, this, [this] { emit closed(QString()); });
}

void TcpTransport::connectTo(const QHostAddress &address)
{
    m_socket->connectToHost(address, port(), QIODevice::ReadWrite);
    setAddress(address);
}

bool TcpTransport::open()
{
    if (address().toString().isEmpty())
        return false;
    // connectToHost() refuses a socket that is still connecting or connected, so whatever is
    // running is dropped first.
    m_socket->abort();
    m_socket->connectToHost(address(), port(), QIODevice::ReadWrite);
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

bool TcpTransport::isOpening() const
{
    const QAbstractSocket::SocketState state = m_socket->state();
    return state == QAbstractSocket::HostLookupState || state == QAbstractSocket::ConnectingState;
}

bool TcpTransport::reaches(const QHostAddress &address) const
{
    // isOpen() is already true while the connection is being made, so a running attempt to the
    // same address counts as reaching it.
    return m_socket->isOpen() && this->address() == address;
}

qint64 TcpTransport::write(const QByteArray &bytes)
{
    const qint64 written = m_socket->write(bytes);
    // Written now rather than on the next turn of the event loop: the board answers sooner.
    if (written >= 0 && m_latency == Latency::Immediate)
        m_socket->flush();
    return written;
}
