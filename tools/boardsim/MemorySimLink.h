#pragma once

#include "SimLink.h"

// A byte stream held in memory: drives a session without sockets (tests, fuzz harnesses).
class MemorySimLink : public SimLink
{
    Q_OBJECT
public:
    using SimLink::SimLink;

    // Hands bytes to the session as if they had arrived.
    void feed(const QByteArray &bytes) { emit received(bytes); }
    void write(const QByteArray &bytes) override { m_written.append(bytes); }
    void close() override
    {
        m_closed = true;
        emit closed();
    }

    QByteArray takeWritten() { return std::exchange(m_written, QByteArray()); }
    bool isClosed() const { return m_closed; }

private:
    QByteArray m_written;
    bool m_closed = false;
};
