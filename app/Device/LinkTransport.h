#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

class QIODevice;

// One byte stream to the board (a TCP connection or a serial port). The device link frames, bounds
// and queues; a transport only opens, moves bytes and says when they arrive or the peer went away.
// Bytes move through the stream's device, which the transport sets up.
class LinkTransport : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~LinkTransport() override;

    // Opens towards the transport's remembered target; false when there is none or opening failed
    // at once. A TCP connection comes up later (isConnected).
    virtual bool open() = 0;
    // Drops the stream at once; unsent bytes are lost.
    virtual void close() = 0;
    // Bytes written now travel to the board.
    virtual bool isConnected() const = 0;
    // Open towards the board at that address (a serial port reaches whichever board is plugged in).
    virtual bool reaches(const QHostAddress &address) const = 0;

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
    // The peer closed the connection, or the device went away or was not there when opened; reason
    // names the error (empty for a plain close). The stream may still be open: closing it is the
    // listener's business.
    void lost(const QString &reason);

protected:
    // Once, from the constructor; the transport owns the device.
    void setDevice(QIODevice *device);
    QIODevice *device() const { return m_device; }

private:
    QIODevice *m_device = nullptr;
};
