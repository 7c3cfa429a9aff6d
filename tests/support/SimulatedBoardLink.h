#pragma once

#include "EventWait.h"
#include "BoardSimulator.h"
#include "CommonApi.h"
#include "Device/ComNetwork.h"
#include "Gravcore.h"
#include "ServiceManage.h"

#include <QtTest>

#include <memory>

// The application's device link ("ComNetwork") talking to an in-process simulated board over
// loopback, with the shared device records filled as the connection panel fills them. Tests of the
// device pages read what reached the board from the board itself.
class SimulatedBoardLink
{
public:
    // Registers the facade and the link once per test program.
    void registerServices(QObject *owner)
    {
        core = new Gravcore(owner);
        ServiceManage::Register(core, QStringLiteral("Gravcore"));
        net = new ComNetwork(owner);
        ServiceManage::Register(net, QStringLiteral("ComNetwork"));
    }

    // Starts a board, connects the command channel and logs in; the map holds the board's dump.
    bool connect(const BoardSimConfig &config = BoardSimConfig())
    {
        disconnect();
        board = std::make_unique<BoardSimulator>(config);
        QObject::connect(board.get(), &BoardSimulator::commandReceived,
                         [this](const QByteArray &line) { lines << line; });
        if (!board->start())
            return false;
        net->setTelnetPort(board->telnetPort());
        net->connectTelnet(QHostAddress(QHostAddress::LocalHost));
        if (!waitUntil([this] { return net->isConnectedTelnet(); }, 30000))
            return false;
        CommonApi::GlobalDevInfo.id = board->config().id;
        const QMap<QString, QString> dump = board->parameters();
        for (auto it = dump.cbegin(); it != dump.cend(); ++it)
            CommonApi::GlobaDevParam.insert(it.key(), it.value());
        QSignalSpy login(board.get(), &BoardSimulator::loginChecked);
        net->sendTelnet(core->grblLogin(CommonApi::GlobalDevInfo.id));
        return login.wait(30000) && login.at(0).at(0).toBool();
    }

    void disconnect()
    {
        net->DestroyTelnet();
        board.reset();
        lines.clear();
        CommonApi::GlobaDevParam.clear();
        CommonApi::GlobalDevInfo = dev_info();
    }

    // Everything sent before now has reached the board (a status request closes the queue).
    bool settle()
    {
        const qsizetype before = lines.count("?");
        net->sendTelnet("?\n");
        return waitUntil([&] { return lines.count("?") > before; }, 30000);
    }

    // Lines received that start with the given text.
    QList<QByteArray> received(const QByteArray &start) const
    {
        QList<QByteArray> out;
        for (const QByteArray &line : lines) {
            if (line.startsWith(start))
                out << line;
        }
        return out;
    }

    Gravcore *core = nullptr;
    ComNetwork *net = nullptr;
    std::unique_ptr<BoardSimulator> board;
    QList<QByteArray> lines;
};
