#pragma once

#include "SimLink.h"

class QSocketNotifier;

// Master side of a pseudo-terminal; the application opens the slave as if it were a USB serial port.
class PtySimLink : public SimLink
{
    Q_OBJECT
public:
    explicit PtySimLink(QObject *parent = nullptr);
    ~PtySimLink() override;

    bool open();
    QString slaveName() const { return m_slaveName; }
    void write(const QByteArray &bytes) override;
    void close() override;

private:
    void readMaster();
    void flushPending();
    void release();

    int m_master = -1;
    int m_slave = -1;  // held open so the master never sees a hang-up between application sessions
    QString m_slaveName;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    QByteArray m_pending;
};
