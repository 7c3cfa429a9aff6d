#pragma once

#include "EventWait.h"
#include "Device/ComNetwork.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

// A hand-driven board on loopback: the link's command or data channel connects to it and the test writes
// the board's side through peer(). Declare it before the link, so that it outlives the link.
class LoopbackPeer
{
public:
    // Listens, points net's command channel here and connects; false when either end does not come
    // up.
    bool connectTelnet(ComNetwork &net)
    {
        return connectChannel(net, &ComNetwork::setTelnetPort, &ComNetwork::connectTelnet, &ComNetwork::isConnectedTelnet);
    }
    // The same for the data channel.
    bool connectData(ComNetwork &net)
    {
        return connectChannel(net, &ComNetwork::setDataPort, &ComNetwork::connectDevice,
                              static_cast<bool (ComNetwork::*)() const>(&ComNetwork::isConnected));
    }

    QTcpSocket *peer() const { return m_peer; }

private:
    bool connectChannel(ComNetwork &net, void (ComNetwork::*setPort)(quint16),
                        void (ComNetwork::*connectTo)(const QHostAddress &), bool (ComNetwork::*isUp)() const)
    {
        if (!m_server.listen(QHostAddress(QHostAddress::LocalHost), 0))
            return false;
        (net.*setPort)(m_server.serverPort());
        (net.*connectTo)(QHostAddress(QHostAddress::LocalHost));
        if (!waitUntil([this] { return m_server.hasPendingConnections(); }))
            return false;
        m_peer = m_server.nextPendingConnection();
        return waitUntil([&net, isUp] { return (net.*isUp)(); });
    }

    QTcpServer m_server;
    QTcpSocket *m_peer = nullptr;
};
