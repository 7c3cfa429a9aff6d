#pragma once

#include "SimLink.h"

// A simulated board's byte stream kept in memory: what the board writes is collected.
class MemoryLink : public SimLink
{
public:
    void write(const QByteArray &bytes) override { written += bytes; }
    void close() override
    {
        closed = true;
        emit SimLink::closed();
    }
    // Hands bytes to the session as a peer would.
    void feed(const QByteArray &bytes) { emit received(bytes); }

    QByteArray written;
    bool closed = false;
};
