#include "ComNetwork.h"

#include "DeviceInfo/DeviceParamCommand.h"
#include "FileTransfer.h"
#include "SerialTransport.h"
#include "TcpTransport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageLogger>
#include <QMetaEnum>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QTcpSocket>
#include <QUdpSocket>

#include <algorithm>
#include <limits>

#define NET_LOG QMessageLogger("Device.cpp/ComNetwork.cpp", __LINE__, Q_FUNC_INFO)

ComNetwork::Transports ComNetwork::ownTransports()
{
    auto *data = new TcpTransport(8989, TcpTransport::Latency::Immediate);
    auto *command = new TcpTransport(23, TcpTransport::Latency::Batched);
    for (TcpTransport *tcp : {data, command})
        tcp->socket()->setReadBufferSize(kSocketReadBuffer);
    return {data, command, new SerialTransport, new SerialTransport};
}

ComNetwork::ComNetwork(QObject *parent)
    : ComNetwork(ownTransports(), parent)
{
}

ComNetwork::ComNetwork(const Transports &transports, QObject *parent)
    : QObject(parent)
    , m_tcpClient(transports.data)
    , m_telnetClient(transports.command)
    , m_cmdPort(transports.commandPort)
    , m_dataPort(transports.dataPort)
{
    qRegisterMetaType<dev_info>("dev_info");
    qRegisterMetaType<uint8_t>("uint8_t");
    qRegisterMetaType<uint32_t>("uint32_t");
    for (LinkTransport *transport : {m_tcpClient, m_telnetClient, m_cmdPort, m_dataPort})
        transport->setParent(this);

    m_udpSocket = new QUdpSocket(this);
    connect(m_udpSocket, &QUdpSocket::readyRead, this, &ComNetwork::BroadcastReceive);
    connect(m_udpSocket, &QUdpSocket::errorOccurred, this, &ComNetwork::onDiscoveryError);

    connect(m_tcpClient, &LinkTransport::closed, this, &ComNetwork::DestroyConnection);
    connect(m_tcpClient, &LinkTransport::errorOccurred, this, &ComNetwork::onChannelError);

    connect(m_telnetClient, &LinkTransport::closed, this, &ComNetwork::DestroyTelnet);
    connect(m_telnetClient, &LinkTransport::errorOccurred, this, &ComNetwork::onChannelError);
    connect(m_telnetClient, &LinkTransport::readyRead, this, &ComNetwork::ReceiveTelnet);

    m_transfer = new FileTransfer(this);
    connect(m_transfer, &FileTransfer::sendData, this, &ComNetwork::sendData);
    connect(m_tcpClient, &LinkTransport::readyRead, this, [this] { receiveData(m_tcpClient); });
    connect(this, &ComNetwork::readData, m_transfer, &FileTransfer::onReadData);
    connect(m_tcpClient, &LinkTransport::closed, m_transfer, &FileTransfer::onDisconnect);
    connect(m_transfer, &FileTransfer::updateProgress, this, &ComNetwork::updateProgress);
    connect(m_transfer, &FileTransfer::sendFinish, this, [this](uint32_t type) { emit sendFinish(int(type)); });
    connect(m_transfer, &FileTransfer::abort, this, [this] { emit sendAbort(m_transfer->lastError()); });

    // Both modes' transports stay wired: a reading turn takes its bytes from the mode's own.
    connect(m_cmdPort, &LinkTransport::readyRead, this, &ComNetwork::ReceiveTelnet);
    connect(m_dataPort, &LinkTransport::readyRead, this, [this] { receiveData(m_dataPort); });
    connect(m_cmdPort, &LinkTransport::closed, this, &ComNetwork::onCommandPortLost);

    // The network channels' states, for the link's users; a lost channel is closed here first.
    connect(m_tcpClient, &LinkTransport::up, this, &ComNetwork::dataLinkUp);
    connect(m_telnetClient, &LinkTransport::up, this, &ComNetwork::commandLinkUp);
    for (LinkTransport *channel : {m_tcpClient, m_telnetClient}) {
        connect(channel, &LinkTransport::failed, this, &ComNetwork::linkFailed);
        connect(channel, &LinkTransport::closed, this, &ComNetwork::linkClosed);
    }

    setMode(MODE_NETWORK);
    for (QTimer *timer : {&m_deliverTimer, &m_telnetMore, &m_dataMore}) {
        timer->setSingleShot(true);
        timer->setInterval(0);
    }
    connect(&m_deliverTimer, &QTimer::timeout, this, &ComNetwork::deliverTelnet);
    connect(&m_telnetMore, &QTimer::timeout, this, &ComNetwork::ReceiveTelnet);
    connect(&m_dataMore, &QTimer::timeout, this, &ComNetwork::TCPReceive);

    m_identityTimer.setSingleShot(true);
    connect(&m_identityTimer, &QTimer::timeout, this, [this] {
        finishIdentity(false, QByteArray(), QStringLiteral("no answer within %1 ms").arg(m_identityTimeoutMs));
    });

    updateSerialPorts();
}

ComNetwork::~ComNetwork()
{
    // The transfer must not hear the transports' last signals while they are torn down.
    for (LinkTransport *source : {m_tcpClient, m_telnetClient, m_cmdPort, m_dataPort})
        source->disconnect(this);
    m_tcpClient->disconnect(m_transfer);
    delete m_udpSocket;
    m_udpSocket = nullptr;
}

ComNetwork::LinkState ComNetwork::stateOf(const LinkTransport *channel)
{
    if (channel->isConnected())
        return LinkState::Up;
    return channel->isOpening() ? LinkState::Opening : LinkState::Down;
}

ComNetwork::LinkState ComNetwork::dataLinkState() const
{
    return stateOf(m_tcpClient);
}

ComNetwork::LinkState ComNetwork::commandLinkState() const
{
    return stateOf(m_telnetClient);
}

bool ComNetwork::canReconnect() const
{
    return m_mode == MODE_NETWORK;
}

bool ComNetwork::sendsEveryPass() const
{
    return m_mode == MODE_USB;
}

QString ComNetwork::lostLinkText() const
{
    return m_mode == MODE_USB ? tr("USB连接已经断开") : tr("网络已断开");
}

void ComNetwork::setMode(CONNECT_MODE mode)
{
    m_mode = mode;
    if (mode == MODE_USB) {
        m_command = m_cmdPort;
        m_data = m_dataPort;
        m_addressed = m_cmdPort;
    } else {
        m_command = m_telnetClient;
        m_data = m_tcpClient;
        m_addressed = m_tcpClient;
    }
}

void ComNetwork::setDataPort(quint16 port)
{
    m_tcpClient->setPort(port);
}

void ComNetwork::setTelnetPort(quint16 port)
{
    m_telnetClient->setPort(port);
}

quint16 ComNetwork::dataPort() const
{
    return m_tcpClient->port();
}

quint16 ComNetwork::telnetPort() const
{
    return m_telnetClient->port();
}

void ComNetwork::setDiscoveryTarget(const QHostAddress &address, quint16 port)
{
    m_discoveryAddress = address;
    m_discoveryPort = port;
}

void ComNetwork::setSerialPortNames(const QString &cmdPort, const QString &dataPort)
{
    m_fixedCmdPort = cmdPort;
    m_fixedDataPort = dataPort;
}

void ComNetwork::setTransferTimeouts(int readMs, int sendMs)
{
    m_transfer->setTimeouts(readMs, sendMs);
}

// ---- discovery ----

bool ComNetwork::findDevice()
{
    NET_LOG.info("[%s]Start find device", "findDevice");
    static const QByteArray probe("DEV?\r\n");
    if (m_udpSocket->writeDatagram(probe, m_discoveryAddress, m_discoveryPort) != probe.size()) {
        NET_LOG.warning() << "UDP write failed:" << m_udpSocket->errorString();
        return false;
    }
    return true;
}

void ComNetwork::BroadcastReceive()
{
    NET_LOG.info("[%s]Start BroadcastReceive", "BroadcastReceive");
    while (m_udpSocket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_udpSocket->receiveDatagram();
        PackageParse(datagram.data(), datagram.senderAddress());
    }
}

void ComNetwork::PackageParse(const QByteArray &datagram, const QHostAddress &sender)
{
    const qsizetype textLength = qstrnlen(datagram.constData(), size_t(datagram.size()));
    if (textLength < 4) {
        NET_LOG.warning("[%s]Receive data too short:%d", "PackageParse", int(textLength));
        return;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QString::fromUtf8(datagram).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || doc.isNull() || !doc.isObject())
        return;
    const QJsonObject obj = doc.object();
    dev_info info;
    info.model = obj.value("Model").toString();
    info.sn = obj.value("SN").toString();
    // The discovery socket is dual-stack: show IPv4 boards by their plain IPv4 address.
    bool isV4 = false;
    const quint32 v4 = sender.toIPv4Address(&isV4);
    info.ip = isV4 ? QHostAddress(v4) : sender;
    info.mac = obj.value("MAC").toString();
    info.hwVer = obj.value("HW Ver").toString();
    info.swVer = obj.value("SW Ver").toString();
    info.firmware = obj.value("Firmware").toString();
    info.kernel = obj.value("Kernel").toString();
    if (!info.model.isEmpty())
        emit foundDevices(info);
}

void ComNetwork::onDiscoveryError(QAbstractSocket::SocketError error)
{
    // A refused or unreachable probe says nothing about the board link.
    NET_LOG.warning() << "discovery socket error:" << error << m_udpSocket->errorString();
}

// ---- network channels ----

void ComNetwork::connectDevice(const QHostAddress &address)
{
    m_tcpClient->connectTo(address);
    NET_LOG.info("[%s]Connect Host:%s", "connectDevice", address.toString().toUtf8().constData());
}

void ComNetwork::connectTelnet(const QHostAddress &address)
{
    m_telnetClient->connectTo(address);
    NET_LOG.info("[%s]Connect Host:%s", "connectTelnet", address.toString().toUtf8().constData());
}

void ComNetwork::reconnect()
{
    m_tcpClient->open();
}

void ComNetwork::reconnetTelnet()
{
    m_telnetClient->open();
}

void ComNetwork::DestroyConnection()
{
    m_tcpClient->close();
    failIdentityRequests(QStringLiteral("data link closed"));
}

void ComNetwork::DestroyTelnet()
{
    m_telnetClient->close();
    m_telnetLines.clear();
}

bool ComNetwork::isConnected() const
{
    return m_data->isConnected();
}

bool ComNetwork::isConnectedTelnet() const
{
    return m_command->isConnected();
}

bool ComNetwork::isConnected(const QHostAddress &address) const
{
    return m_addressed->reaches(address);
}

void ComNetwork::TCPError(QAbstractSocket::SocketError error)
{
    onChannelError(QString::fromLatin1(QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(error)));
}

void ComNetwork::onChannelError(const QString &reason)
{
    NET_LOG.debug() << " TCPError : " << reason.toLatin1().constData();
    emit tcpError();
}

// ---- traffic ----

bool ComNetwork::writeBounded(LinkTransport *transport, const QByteArray &data)
{
    if (transport->bytesToWrite() + data.size() <= kMaxUnsentBytes || transport->bytesToWrite() == 0)
        return transport->write(data) >= 0;
    if (m_droppedWrites++ % 1000 == 0)
        NET_LOG.warning("[%s]the board reads nothing back: %lld bytes unsent, %lld writes dropped so far",
                        "writeBounded", qlonglong(transport->bytesToWrite()), qlonglong(m_droppedWrites));
    return false;
}

void ComNetwork::sendTelnet(const QByteArray &data)
{
    // Whoever made it, a board parameter outside the program's range never leaves.
    if (const QString why = DeviceParamCommand::linesRefusal(data); !why.isEmpty()) {
        NET_LOG.warning() << "command refused, not sent:" << why;
        return;
    }
    writeBounded(m_command, data);
}

void ComNetwork::sendData(const QByteArray &data)
{
    writeBounded(m_data, data);
}

void ComNetwork::ReceiveTelnet()
{
    const QByteArray bytes = m_command->read(kMaxReadPerTurn);
    if (m_command->bytesAvailable() > 0)
        m_telnetMore.start();
    // Hand on whole lines only; a reply cut between reads waits for its end.
    const QList<QByteArray> lines = m_telnetLines.append(bytes);
    for (const QByteArray &line : lines) {
        m_telnetQueue.append(line);
        m_telnetQueued += line.size();
    }
    qint64 dropped = 0;
    while (m_telnetQueued > kMaxQueuedReplies && m_telnetQueue.size() > 1) {
        m_telnetQueued -= m_telnetQueue.takeFirst().size();
        ++dropped;
    }
    if (dropped > 0) {
        m_droppedLines += dropped;
        NET_LOG.warning("[%s]the board sends faster than its replies are handled: %lld lines dropped (%lld so far)",
                        "ReceiveTelnet", qlonglong(dropped), qlonglong(m_droppedLines));
    }
    // Users run from the event loop, never inside the socket's read handler: one that waits (a
    // message box) does not stop the reading.
    if (!m_telnetQueue.isEmpty() && !m_deliverTimer.isActive())
        m_deliverTimer.start();
}

void ComNetwork::deliverTelnet()
{
    if (m_delivering || m_telnetQueue.isEmpty())
        return; // a user still waits inside the last lines; it hears the next when it returns
    QByteArray batch;
    while (!m_telnetQueue.isEmpty() && (batch.isEmpty() || batch.size() + m_telnetQueue.first().size() <= kMaxDeliveredPerTurn)) {
        m_telnetQueued -= m_telnetQueue.first().size();
        batch += m_telnetQueue.takeFirst();
    }
    m_delivering = true;
    emit readTelnet(QString::fromUtf8(batch));
    m_delivering = false;
    if (!m_telnetQueue.isEmpty())
        m_deliverTimer.start();
}

void ComNetwork::TCPReceive()
{
    receiveData(m_data);
}

void ComNetwork::receiveData(LinkTransport *channel)
{
    // Identity commands run on the network data channel, whatever the mode; other bytes count on
    // the data channel in use alone.
    const bool identity = channel == m_tcpClient && m_identityTimer.isActive();
    if (!identity && channel != m_data)
        return;
    const QByteArray bytes = channel->read(kMaxReadPerTurn);
    if (channel->bytesAvailable() > 0)
        m_dataMore.start();
    if (bytes.isEmpty())
        return;
    if (identity)
        takeIdentityBytes(bytes);
    else
        emit readData(0, bytes);
}

bool ComNetwork::writeLaserBytes(FilePacketType type, const QByteArray &bytes)
{
    if (!isConnected()) {
        NET_LOG.warning("[%s]data link closed, nothing sent", "writeLaserBytes");
        return false;
    }
    if (m_identityTimer.isActive()) {
        // The answer of the identity command on the wire would be taken for the board's acknowledgement.
        NET_LOG.warning("[%s]identity command waiting for its answer, nothing sent", "writeLaserBytes");
        return false;
    }
    return m_transfer->SendFile(type, bytes, FileTransfer::DefaultChunkSize);
}

bool ComNetwork::writeLaserBytesRepeated(FilePacketType type, const QByteArray &body, int times,
                                         const QByteArray &tail)
{
    if (!isConnected()) {
        NET_LOG.warning("[%s]data link closed, nothing sent", "writeLaserBytesRepeated");
        return false;
    }
    if (m_identityTimer.isActive()) {
        NET_LOG.warning("[%s]identity command waiting for its answer, nothing sent", "writeLaserBytesRepeated");
        return false;
    }
    return m_transfer->SendRepeated(type, body, times, tail, FileTransfer::DefaultChunkSize);
}

qint64 ComNetwork::writeBytes(const QByteArray &bytes)
{
    if (!isConnected())
        return 0;
    const qint64 written = m_data->write(bytes);
    return written < 0 ? 0 : written;
}

void ComNetwork::StopSendData()
{
    m_transfer->stop();
}

void ComNetwork::useTimeOut(bool on)
{
    m_transfer->useTimeOut(on);
}

QString ComNetwork::findWifiIp() const
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        const auto flags = iface.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning)
            || iface.type() != QNetworkInterface::Wifi)
            continue;
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                return entry.ip().toString();
        }
        return QString();
    }
    return QString();
}

// ---- identity commands ----

namespace {

// The board's command buffer holds 128 bytes: two letters, the value, CR, LF and a NUL.
constexpr qsizetype kMaxIdentityValue = 123;
constexpr qsizetype kMaxIdentityReply = 128;

} // namespace

void ComNetwork::identityCommand(const char *command, const QByteArray &value)
{
    m_identityQueue.append({QByteArray(command), value});
    if (m_identityQueue.size() == 1)
        QMetaObject::invokeMethod(this, &ComNetwork::sendNextIdentity, Qt::QueuedConnection);
}

void ComNetwork::sendNextIdentity()
{
    while (!m_identityQueue.isEmpty() && !m_identityTimer.isActive()) {
        const IdentityRequest &request = m_identityQueue.first();
        QString error;
        if (!m_tcpClient->isConnected())
            error = QStringLiteral("data link closed");
        else if (request.value.size() > kMaxIdentityValue)
            error = QStringLiteral("value longer than %1 bytes").arg(kMaxIdentityValue);
        else if (request.value.contains('\r') || request.value.contains('\n') || request.value.contains('\0'))
            error = QStringLiteral("value holds a line end or NUL");
        else if (!m_transfer->isIdle())
            error = QStringLiteral("a transfer is running");
        if (!error.isEmpty()) {
            finishIdentity(false, QByteArray(), error);
            continue;
        }
        m_identityBuffer.clear();
        while (m_tcpClient->bytesAvailable() > 0)  // nothing read before the request can be its answer
            m_tcpClient->read(m_tcpClient->bytesAvailable());
        m_tcpClient->write(request.command + request.value + "\r\n");
        m_identityTimer.start(m_identityTimeoutMs);
    }
}

void ComNetwork::takeIdentityBytes(const QByteArray &bytes)
{
    m_identityBuffer.append(bytes);
    const QByteArray command = m_identityQueue.first().command;
    // An answer: two letters, NUL, one more byte, the value, NUL.
    qsizetype at = 0;
    for (;;) {
        const QByteArrayView answer = QByteArrayView(m_identityBuffer).sliced(at);
        if (answer.size() >= 3 && answer.at(2) != '\0') {
            finishIdentity(false, QByteArray(), QStringLiteral("malformed answer"));
            return;
        }
        const qsizetype nul = answer.size() > 4 ? answer.indexOf('\0', 4) : -1;
        if (nul < 0) {
            if (answer.size() >= kMaxIdentityReply)
                finishIdentity(false, QByteArray(), QStringLiteral("answer longer than %1 bytes").arg(kMaxIdentityReply));
            else
                m_identityBuffer.remove(0, at);  // the rest is still on its way
            return;
        }
        if (!answer.startsWith(command)) {
            // The late answer of a request that already timed out.
            at += nul + 1;
            continue;
        }
        const QByteArray value = answer.sliced(4, nul - 4).toByteArray();
        if (value == "?")
            finishIdentity(false, QByteArray(), QStringLiteral("board does not know the command"));
        else if (command.startsWith('W') && value != "X")
            finishIdentity(false, QByteArray(), QStringLiteral("board refused the value"));
        else
            finishIdentity(true, command.startsWith('W') ? QByteArray() : value, QString());
        return;
    }
}

void ComNetwork::finishIdentity(bool ok, const QByteArray &value, const QString &error)
{
    m_identityTimer.stop();
    m_identityBuffer.clear();
    const QByteArray command = m_identityQueue.takeFirst().command;
    if (ok)
        NET_LOG.info("[%s]%s answered", "identityCommand", command.constData());
    else
        NET_LOG.warning("[%s]%s failed: %s", "identityCommand", command.constData(), error.toUtf8().constData());
    if (!m_identityQueue.isEmpty())
        QMetaObject::invokeMethod(this, &ComNetwork::sendNextIdentity, Qt::QueuedConnection);
    emit identityReply(QString::fromLatin1(command), ok, QString::fromUtf8(value), error);
}

void ComNetwork::failIdentityRequests(const QString &error)
{
    while (!m_identityQueue.isEmpty())
        finishIdentity(false, QByteArray(), error);
}

void ComNetwork::getMAC()
{
    identityCommand("RM", QByteArray());
}

void ComNetwork::setMAC(const QString &mac)
{
    identityCommand("WM", mac.toUtf8());
}

void ComNetwork::getSN()
{
    identityCommand("RS", QByteArray());
}

void ComNetwork::setSN(const QString &sn)
{
    identityCommand("WS", sn.toUtf8());
}

void ComNetwork::getHwVersios()
{
    identityCommand("RH", QByteArray());
}

void ComNetwork::setHwVersios(const QString &version)
{
    identityCommand("WH", version.toUtf8());
}

void ComNetwork::setDateTime(int dateTime)
{
    identityCommand("WD", QByteArray::number(dateTime));
}

// ---- USB serial ports ----

namespace {

// Number a port name carries at its end in a Linux family ("ttyACM<n>", "ttyUSB<n>"), or -1.
int linuxPortNumber(const QString &name, QLatin1String family)
{
    if (!name.startsWith(family) || name.size() == family.size() || name.size() - family.size() > 6)
        return -1;
    bool ok = false;
    const int number = name.mid(family.size()).toInt(&ok);
    return ok && name.at(family.size()).isDigit() ? number : -1;
}

QString baseName(const QString &entry)
{
    return entry.mid(entry.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

bool ComNetwork::pickSerialPorts(const QStringList &portNames, QString &cmdPort, QString &dataPort)
{
    cmdPort.clear();
    dataPort.clear();
    // macOS names the board's ports tty.usbmodem<...><digit>: the last digit tells them apart.
    int smallest = 9;
    int largest = -1;
    for (const QString &entry : portNames) {
        const QString name = baseName(entry);
        if (!name.startsWith(QLatin1String("tty.usbmodem")) || !name.back().isDigit())
            continue;
        const int digit = name.back().digitValue();
        NET_LOG.debug() << "找到usbmodem端口:" << name;
        NET_LOG.debug() << "最后一位数字:" << digit;
        if (digit < smallest) {
            smallest = digit;
            cmdPort = entry;
        }
        if (digit > largest) {
            largest = digit;
            dataPort = entry;
        }
    }
    if (!cmdPort.isEmpty() && !dataPort.isEmpty() && cmdPort != dataPort) {
        NET_LOG.debug() << "Mac串口分配(按末尾数字): cmdPort =" << cmdPort << ", dataPort =" << dataPort;
        return true;
    }
    // Linux numbers them ttyACM<n> (CDC-ACM) or ttyUSB<n> (USB serial adapters): within one family
    // the lower number commands and the higher one carries data, as on macOS.
    for (const QLatin1String family : {QLatin1String("ttyACM"), QLatin1String("ttyUSB")}) {
        cmdPort.clear();
        dataPort.clear();
        int lowest = std::numeric_limits<int>::max();
        int highest = -1;
        for (const QString &entry : portNames) {
            const int number = linuxPortNumber(baseName(entry), family);
            if (number < 0)
                continue;
            NET_LOG.debug() << "找到串口:" << entry << "编号:" << number;
            if (number < lowest) {
                lowest = number;
                cmdPort = entry;
            }
            if (number > highest) {
                highest = number;
                dataPort = entry;
            }
        }
        if (!cmdPort.isEmpty() && cmdPort != dataPort) {
            NET_LOG.debug() << "Linux串口分配(按编号): cmdPort =" << cmdPort << ", dataPort =" << dataPort;
            return true;
        }
    }
    NET_LOG.warning() << "未找到两个tty.usbmodem设备（末尾数字规则匹配失败）";
    cmdPort.clear();
    dataPort.clear();
    return false;
}

QStringList ComNetwork::systemSerialPorts()
{
    QStringList ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        ports << info.systemLocation();
    return ports;
}

void ComNetwork::SerialPortHardwareID(QString &cmdPort, QString &dataPort)
{
    pickSerialPorts(m_portLister ? m_portLister() : systemSerialPorts(), cmdPort, dataPort);
}

void ComNetwork::updateSerialPorts()
{
    if (m_cmdPort->isOpen())
        m_cmdPort->close();
    if (m_dataPort->isOpen())
        m_dataPort->close();
    QString cmdName = m_fixedCmdPort;
    QString dataName = m_fixedDataPort;
    if (cmdName.isEmpty() && dataName.isEmpty())
        SerialPortHardwareID(cmdName, dataName);
    m_cmdPort->setPortName(cmdName);
    m_dataPort->setPortName(dataName);

    if (!cmdName.isEmpty() && m_cmdPort->open())
        NET_LOG.debug() << "串口打开成功" << "指令端口号：" << cmdName;
    else
        NET_LOG.debug() << "串口打开失败，错误信息：" << m_cmdPort->errorString();

    if (!dataName.isEmpty() && m_dataPort->open()) {
        NET_LOG.debug() << "串口打开成功" << "数据端口号：" << dataName;
        m_portStatus = true;
    } else {
        NET_LOG.debug() << "串口打开失败，错误信息：" << m_dataPort->errorString();
        emit sendOpenFail();
    }
    m_dataPort->setBaudRate(QSerialPort::Baud19200);
}

void ComNetwork::disconnectSerialPorts()
{
    if (m_cmdPort->isOpen()) {
        m_cmdPort->close();
        NET_LOG.debug() << "指令串口已关闭";
    }
    if (m_dataPort->isOpen()) {
        m_dataPort->close();
        NET_LOG.debug() << "数据串口已关闭";
        endTransferOn(m_dataPort);
    }
    m_portStatus = false;
    NET_LOG.debug() << "串口连接已全部断开";
}

void ComNetwork::onCommandPortLost(const QString &reason)
{
    NET_LOG.debug() << "串口错误发生，关闭连接:" << reason.toLatin1().constData();
    emit SPortError();
    m_portStatus = false;
    const bool dataWasOpen = m_dataPort->isOpen();
    if (m_cmdPort->isOpen())
        m_cmdPort->close();
    if (dataWasOpen)
        m_dataPort->close();
    // Closing the data port ends a transfer that can no longer be acknowledged.
    if (dataWasOpen)
        endTransferOn(m_dataPort);
}

void ComNetwork::endTransferOn(LinkTransport *channel)
{
    // A transfer runs on the data channel in use alone.
    if (channel == m_data)
        m_transfer->onDisconnect();
}
