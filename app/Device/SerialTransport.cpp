#include "SerialTransport.h"

#include <QMetaEnum>
#include <QSerialPort>

SerialTransport::SerialTransport(QObject *parent)
    : LinkTransport(parent)
    , m_port(new QSerialPort(this))
{
    setDevice(m_port);
    connect(m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // The USB device went away; other errors leave the port usable.
        if (error == QSerialPort::DeviceNotFoundError || error == QSerialPort::ResourceError)
            emit lost(QString::fromLatin1(QMetaEnum::fromType<QSerialPort::SerialPortError>().valueToKey(error)));
    });
}

void SerialTransport::setPortName(const QString &name)
{
    m_port->setPortName(name);
}

QString SerialTransport::portName() const
{
    return m_port->portName();
}

void SerialTransport::setBaudRate(qint32 baud)
{
    m_port->setBaudRate(baud, QSerialPort::AllDirections);
}

qint32 SerialTransport::baudRate() const
{
    return m_port->baudRate();
}

bool SerialTransport::open()
{
    return m_port->open(QIODevice::ReadWrite);
}

void SerialTransport::close()
{
    m_port->close();
}

bool SerialTransport::isConnected() const
{
    return m_port->isOpen();
}

bool SerialTransport::reaches(const QHostAddress &) const
{
    return m_port->isOpen();
}

