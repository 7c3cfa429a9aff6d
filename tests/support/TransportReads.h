#pragma once

#include "EventWait.h"
#include "Device/LinkTransport.h"

#include <QtTest>

// Reads what the transport has, over turns of the event loop, until the bytes end with the marker
// (or the wait runs out); returns all of them.
inline QByteArray readTransportUntil(LinkTransport &transport, const QByteArray &end)
{
    QByteArray got;
    waitUntil([&] {
        got += transport.read(transport.bytesAvailable());
        return got.endsWith(end);
    }, 30000);
    return got;
}
