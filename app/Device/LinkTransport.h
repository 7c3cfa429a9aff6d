#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

// One byte stream to the board (a TCP connection or a serial port). The device link frames, bounds
// and queues; a transport only opens, moves bytes and says when they arrive or the peer went away.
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
    virtual bool isOpen() const = 0;
    // Bytes written now travel to the board.
    virtual bool isConnected() const = 0;
    // Open towards the board at that address (a serial port reaches whichever board is plugged in).
    virtual bool reaches(const QHostAddress &address) const = 0;

    // -1 when the stream refuses the bytes.
    virtual qint64 write(const QByteArray &bytes) = 0;
    // Written and not yet taken by the system.
    virtual qint64 bytesToWrite() const = 0;
    virtual qint64 bytesAvailable() const = 0;
    virtual QByteArray read(qint64 maxBytes) = 0;
    virtual QString errorString() const = 0;

signals:
    void readyRead();
    // The peer closed the connection, or the device went away or was not there when opened; reason
    // names the error (empty for a plain close). The stream may still be open: closing it is the
    // listener's business.
    void lost(const QString &reason);
};
