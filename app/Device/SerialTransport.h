#pragma once

#include "LinkTransport.h"

class QSerialPort;

// One USB serial port of the board. Its settings are the serial library's defaults unless set.
class SerialTransport : public LinkTransport
{
    Q_OBJECT
public:
    explicit SerialTransport(QObject *parent = nullptr);

    // A name as the system lists it, or a full path.
    void setPortName(const QString &name) override;
    QString portName() const override;
    // Both directions; takes effect on an open port as on a closed one.
    void setBaudRate(qint32 baud) override;
    qint32 baudRate() const;

    // Opens the named port for reading and writing, now: up before it returns true, failed before it
    // returns false.
    bool open() override;
    void close() override;
    bool isConnected() const override;
    bool reaches(const QHostAddress &address) const override;

private:
    QSerialPort *m_port = nullptr;
};
