#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

class QIODevice;

// One byte stream to the board (a TCP connection, a serial port, or one held in memory). The device
// link frames, bounds and queues; a transport only opens, moves bytes and tells its state: up,
// failed (did not come up), closed (was lost). Bytes move through the stream's device, which the
// transport sets up.
class LinkTransport : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~LinkTransport() override;

    // Opens towards the transport's remembered target; false when there is none or opening failed
    // at once. A network stream comes up later (up, or failed).
    virtual bool open() = 0;
    // Drops the stream at once; unsent bytes are lost.
    virtual void close() = 0;
    // Bytes written now travel to the board.
    virtual bool isConnected() const = 0;
    // Asked to open, and neither up nor failed yet.
    virtual bool isOpening() const { return false; }
    // Open towards the board at that address (a serial port reaches whichever board is plugged in).
    virtual bool reaches(const QHostAddress &address) const = 0;

    // Where a network stream goes: the board's address and port. connectTo remembers the address and
    // starts opening without waiting. A serial port has neither.
    virtual void connectTo(const QHostAddress &address);
    QHostAddress address() const { return m_address; }
    void setPort(quint16 port) { m_port = port; }
    quint16 port() const { return m_port; }
    // Where a serial port goes: a name as the system lists it, or a full path, and its speed in both
    // directions. A network stream has neither.
    virtual void setPortName(const QString &name) { Q_UNUSED(name); }
    virtual QString portName() const { return QString(); }
    virtual void setBaudRate(qint32 baud) { Q_UNUSED(baud); }

    bool isOpen() const;
    // -1 when the stream refuses the bytes.
    virtual qint64 write(const QByteArray &bytes);
    // Written and not yet taken by the system.
    qint64 bytesToWrite() const;
    qint64 bytesAvailable() const;
    QByteArray read(qint64 maxBytes);
    QString errorString() const;

signals:
    void readyRead();
    // The stream came up after open() or connectTo() returned: bytes written now travel.
    void up();
    // The stream did not come up (refused, no route, no such port); reason names the error.
    void failed(const QString &reason);
    // The peer closed the stream, or the device went away or was not there when opened; reason names
    // the error (empty for a plain close). The stream may still be open: closing it is the
    // listener's business.
    void closed(const QString &reason);
    // Every error the stream reports, as it reports it, before the failed or closed it may lead to.
    void errorOccurred(const QString &reason);

protected:
    // Once, from the constructor; the transport owns the device.
    void setDevice(QIODevice *device);
    QIODevice *device() const { return m_device; }
    void setAddress(const QHostAddress &address) { m_address = address; }

private:
    QIODevice *m_device = nullptr;
    QHostAddress m_address;
    quint16 m_port = 0;
};
