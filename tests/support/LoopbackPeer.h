#pragma once

#include "Device/ComNetwork.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

// A hand-driven board on loopback: the link's command channel connects to it and the test writes
// the board's side through peer(). Declare it before the link, so that it outlives the link.
class LoopbackPeer
{
public:
    // Listens, points net's command channel here and connects; false when either end does not come
    // up.
    bool connectTelnet(ComNetwork &net)
    {
        if (!m_server.listen(QHostAddress(QHostAddress::LocalHost), 0))
            return false;
        net.setTelnetPort(m_server.serverPort());
        net.connectTelnet(QHostAddress(QHostAddress::LocalHost));
        if (!QTest::qWaitFor([this] { return m_server.hasPendingConnections(); }))
            return false;
        m_peer = m_server.nextPendingConnection();
        return QTest::qWaitFor([&net] { return net.isConnectedTelnet(); });
    }

    // The same for the data channel.
    bool connectData(ComNetwork &net)
    {
        if (!m_server.listen(QHostAddress(QHostAddress::LocalHost), 0))
            return false;
        net.setDataPort(m_server.serverPort());
        net.connectDevice(QHostAddress(QHostAddress::LocalHost));
        if (!QTest::qWaitFor([this] { return m_server.hasPendingConnections(); }))
            return false;
        m_peer = m_server.nextPendingConnection();
        return QTest::qWaitFor([&net] { return net.isConnected(); });
    }

    QTcpSocket *peer() const { return m_peer; }

private:
    QTcpServer m_server;
    QTcpSocket *m_peer = nullptr;
};
