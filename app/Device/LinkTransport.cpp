#include "LinkTransport.h"

#include <QIODevice>

LinkTransport::~LinkTransport() = default;

void LinkTransport::setDevice(QIODevice *device)
{
    m_device = device;
    connect(m_device, &QIODevice::readyRead, this, &LinkTransport::readyRead);
}

void LinkTransport::connectTo(const QHostAddress &address)
{
    m_address = address;
    open();
}

bool LinkTransport::isOpen() const
{
    return m_device->isOpen();
}

qint64 LinkTransport::write(const QByteArray &bytes)
{
    return m_device->write(bytes);
}

qint64 LinkTransport::bytesToWrite() const
{
    return m_device->bytesToWrite();
}

qint64 LinkTransport::bytesAvailable() const
{
    return m_device->bytesAvailable();
}

QByteArray LinkTransport::read(qint64 maxBytes)
{
    return m_device->read(maxBytes);
}

QString LinkTransport::errorString() const
{
    return m_device->errorString();
}
