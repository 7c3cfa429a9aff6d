#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// One byte stream of the simulated board: a TCP connection or the master side of a pseudo-terminal.
class SimLink : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void write(const QByteArray &bytes) = 0;
    virtual void close() = 0;
    virtual QString localAddress() const { return QString(); }

signals:
    void received(const QByteArray &bytes);
    void closed();
};
