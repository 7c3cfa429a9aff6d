#pragma once

#include "EventWait.h"
#include "BoardSimulator.h"
#include "CommonApi.h"
#include "Device/ComNetwork.h"

#include <QHostAddress>
#include <QtTest>

#include <memory>

// Starts a simulated board of that model (no login) into board and connects both channels of net
// to it: over loopback, or with usb over the board's pseudo-terminals. The model becomes the
// connected device's. False when the board does not start or a channel does not come up.
inline bool connectSimulatedBoard(std::unique_ptr<BoardSimulator> &board, ComNetwork *net, const QString &model,
                                  bool usb)
{
    BoardSimConfig config;
    config.model = model;
    config.requireLogin = false;
    board = std::make_unique<BoardSimulator>(config);
    if (usb) {
        if (!board->startSerial())
            return false;
        net->setSerialPortNames(board->commandPtyName(), board->dataPtyName());
        net->setMode(ComNetwork::MODE_USB);
        net->updateSerialPorts();
    } else {
        if (!board->start())
            return false;
        net->setDataPort(board->dataPort());
        net->setTelnetPort(board->telnetPort());
        net->connectDevice(QHostAddress(QHostAddress::LocalHost));
        net->connectTelnet(QHostAddress(QHostAddress::LocalHost));
    }
    if (!waitUntil([net] { return net->isConnected() && net->isConnectedTelnet(); }, 5000))
        return false;
    CommonApi::GlobalDevInfo.devModel = model;
    return true;
}
