/*
 * Runs the link over a QSerialPort that this object owns as its child. Opening is synchronous, so
 * up or failed is emitted inside open(), while later trouble arrives through the port's
 * errorOccurred signal and is passed on under its enum name.
 */
#include "SerialTransport.h"

#include <QMetaEnum>
#include <QSerialPort>

SerialTransport::SerialTransport(QObject *parent)
    : LinkTransport(parent)
    , m_port(new QSerialPort(this))
{
    setDevice(m_port);
    connect(m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // QSerialPort sends this signal with NoError too when its error state is cleared, which is
        // no news for the link.
        if (error == QSerialPort::NoError)
            return;
        const QString name = QString::fromLatin1(QMetaEnum::fromType<QSerialPort::SerialPortError>().valueToKey(error));
        emit errorOccurred(name);
        // The USB device went away; other errors leave the port usable.
        if (error == QSerialPort::DeviceNotFoundError || error == QSerialPort::ResourceError)
            emit closed(name);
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
    if (!m_port->open(QIODevice::ReadWrite)) {
        emit failed(m_port->errorString());
        return false;
    }
    emit up();
    return true;
}

void SerialTransport::close()
{
    m_port->close();
}

bool SerialTransport::isConnected() const
{
    return m_port->isOpen();
}

// The address is ignored: a cable leads to whichever board is plugged in.
bool SerialTransport::reaches(const QHostAddress &) const
{
    return m_port->isOpen();
}

