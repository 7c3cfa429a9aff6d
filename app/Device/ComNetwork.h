#pragma once

#include "FilePacketType.h"
#include "LineReader.h"
#include "dev_info.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class QUdpSocket;
class FileTransfer;
class LinkTransport;

// The application's link to the marking board: UDP discovery, the TCP data channel and the telnet
// command channel, or the board's two USB serial ports. Moves bytes only; the command language
// belongs to its users. Each channel has one transport per mode; the mode picks the pair in use.
// Users ask the link what it can do (canReconnect, sendsEveryPass) and hear its channels' states
// (dataLinkUp, linkFailed, linkClosed, ...), never which transport carries them.
class ComNetwork : public QObject
{
    Q_OBJECT
public:
    enum CONNECT_MODE : int { MODE_NETWORK = 0, MODE_USB = 1 };
    Q_ENUM(CONNECT_MODE)
    enum class LinkState { Down, Opening, Up };
    Q_ENUM(LinkState)

    // The transports of both modes; the link takes them over. Without them it makes its own: TCP
    // connections to ports 8989 (data) and 23 (command), and two serial ports.
    struct Transports
    {
        LinkTransport *data = nullptr;
        LinkTransport *command = nullptr;
        LinkTransport *dataPort = nullptr;
        LinkTransport *commandPort = nullptr;
    };

    explicit ComNetwork(QObject *parent = nullptr);
    explicit ComNetwork(const Transports &transports, QObject *parent = nullptr);
    ~ComNetwork() override;

    // False when the probe could not be sent (no route for the broadcast, for one).
    bool findDevice();
    void connectDevice(const QHostAddress &address);
    void connectTelnet(const QHostAddress &address);
    void reconnect();
    void reconnetTelnet();

    // The network channels' transports, for the device link's own tools and tests.
    LinkTransport *getPTcpClient() const { return m_tcpClient; }
    LinkTransport *getTelnetClient() const { return m_telnetClient; }
    FileTransfer *transfer() const { return m_transfer; }
    // The network channels' states (a serial port opens or fails within updateSerialPorts).
    LinkState dataLinkState() const;
    LinkState commandLinkState() const;

    bool isConnected() const;
    bool isConnectedTelnet() const;
    bool isConnected(const QHostAddress &address) const;

    CONNECT_MODE mode() const { return m_mode; }
    void setMode(CONNECT_MODE mode);

    // What the link in use can do.
    // A dropped data link comes back through reconnect() and may be waited for (network). Without
    // it a job sent on a closed link fails at once, and the sender reports it with sendOpenFail (USB).
    bool canReconnect() const;
    // A static board's mark job goes out with every pass in its data (USB); over the network it goes
    // as generated.
    bool sendsEveryPass() const;
    // What the operator is told when the link in use is found down.
    QString lostLinkText() const;

    void updateSerialPorts();
    void disconnectSerialPorts();
    void SetSPortStatus(bool status) { m_portStatus = status; }
    bool GetSPortStatus() const { return m_portStatus; }

    bool writeLaserBytes(FilePacketType type, const QByteArray &bytes);
    // As writeLaserBytes with body sent times over, then tail, streamed by the transfer.
    bool writeLaserBytesRepeated(FilePacketType type, const QByteArray &body, int times, const QByteArray &tail);
    qint64 writeBytes(const QByteArray &bytes);
    void StopSendData();
    QString findWifiIp() const;
    void SerialPortHardwareID(QString &cmdPort, QString &dataPort);
    // The pairing rule on a list of ports (names or paths, judged by the name): macOS tty.usbmodem
    // ports by their last digit, else Linux ttyACM<n> or ttyUSB<n> ports of one family by their
    // number; the smallest commands, the largest carries data.
    static bool pickSerialPorts(const QStringList &portNames, QString &cmdPort, QString &dataPort);
    // The system's serial ports as paths, in the order the platform lists them.
    static QStringList systemSerialPorts();
    // Where the pairing rule takes its ports from; empty: systemSerialPorts.
    void setPortLister(std::function<QStringList()> lister) { m_portLister = std::move(lister); }

    // Identity commands on the data socket. Each answers once through identityReply ("RM", "WM", "RS",
    // "WS", "RH", "WH" or "WD"); a refused request, a time-out or a malformed answer is a failed reply.
    // Requests wait their turn; none is sent while a framed transfer runs.
    void getMAC();
    void setMAC(const QString &mac);
    void getSN();
    void setSN(const QString &sn);
    void getHwVersios();
    void setHwVersios(const QString &version);
    void setDateTime(int dateTime);

    // Link settings; the defaults are the boards' own.
    void setDataPort(quint16 port);
    void setTelnetPort(quint16 port);
    quint16 dataPort() const;
    quint16 telnetPort() const;
    void setDiscoveryTarget(const QHostAddress &address, quint16 port);
    // Fixed serial port names (full paths allowed) instead of the usbmodem rule; empty restores the rule.
    void setSerialPortNames(const QString &cmdPort, const QString &dataPort);
    void setTransferTimeouts(int readMs, int sendMs);
    void setIdentityTimeout(int ms) { m_identityTimeoutMs = ms; }

    // Bytes taken from a channel in one turn of the event loop, and what its socket may hold
    // unread meanwhile: the rest waits for the next turn (or in the system, slowing the board).
    static constexpr qint64 kMaxReadPerTurn = 256 * 1024;
    static constexpr qint64 kSocketReadBuffer = 1024 * 1024;
    // Command replies handed on in one turn (at least one whole reply), and what may wait for
    // their users: a board that sends faster than they keep up loses its oldest lines.
    static constexpr qsizetype kMaxDeliveredPerTurn = 64 * 1024;
    static constexpr qsizetype kMaxQueuedReplies = 4 * 1024 * 1024;
    // Bytes written to a channel that the board has not read yet; past it further writes are
    // dropped rather than queued without end.
    static constexpr qint64 kMaxUnsentBytes = 4 * 1024 * 1024;

    // Command lines received and not handed on yet, and those dropped so far.
    qsizetype queuedReplyBytes() const { return m_telnetQueued; }
    qint64 droppedReplyLines() const { return m_droppedLines; }
    qint64 droppedWrites() const { return m_droppedWrites; }

    // The command channel's line splitter (its pending bytes stay within maxLine()).
    const LineReader &telnetLines() const { return m_telnetLines; }

public slots:
    void DestroyConnection();
    void DestroyTelnet();
    void sendData(const QByteArray &data);
    void sendTelnet(const QByteArray &data);
    void useTimeOut(bool on);
    void BroadcastReceive();
    void TCPReceive();
    void ReceiveTelnet();
    void TCPError(QAbstractSocket::SocketError error);

signals:
    // The network channels came up, one of them did not come up (reason names the error), or one
    // that was open went down.
    void dataLinkUp();
    void commandLinkUp();
    void linkFailed(const QString &reason);
    void linkClosed();

    void foundDevices(const dev_info &info);
    void readData(uint8_t client, const QByteArray &data);
    void readTelnet(const QString &text);
    void updateProgress(int percent);
    void sendFinish(int type);
    void sendAbort(const QString &reason);
    void tcpError();
    void sendOpenFail();
    void SPortError();
    // value: what a read command returned (empty for a write); error: why ok is false.
    void identityReply(const QString &command, bool ok, const QString &value, const QString &error);

private:
    void PackageParse(const QByteArray &datagram, const QHostAddress &sender);
    void onDiscoveryError(QAbstractSocket::SocketError error);
    void onCommandPortLost(const QString &reason);
    struct IdentityRequest
    {
        QByteArray command;  // two letters
        QByteArray value;
    };
    void identityCommand(const char *command, const QByteArray &value);
    void sendNextIdentity();
    void takeIdentityBytes(const QByteArray &bytes);
    void finishIdentity(bool ok, const QByteArray &value, const QString &error);
    void failIdentityRequests(const QString &error);

    void deliverTelnet();
    bool writeBounded(LinkTransport *transport, const QByteArray &data);
    void onChannelError(const QString &reason);
    void receiveData(LinkTransport *channel);
    void endTransferOn(LinkTransport *channel);
    static LinkState stateOf(const LinkTransport *channel);
    static Transports ownTransports();

    LinkTransport *m_tcpClient = nullptr;     // data channel
    LinkTransport *m_telnetClient = nullptr;  // command channel
    QUdpSocket *m_udpSocket = nullptr;
    LinkTransport *m_cmdPort = nullptr;
    LinkTransport *m_dataPort = nullptr;
    FileTransfer *m_transfer = nullptr;
    CONNECT_MODE m_mode = MODE_NETWORK;
    // The transports of the current mode: the command and data channels, and the one whose state
    // says which board is connected.
    LinkTransport *m_command = nullptr;
    LinkTransport *m_data = nullptr;
    LinkTransport *m_addressed = nullptr;
    bool m_portStatus = false;
    LineReader m_telnetLines{1024 * 1024};  // a complete parameter dump is one reply
    QList<QByteArray> m_telnetQueue;  // whole lines, handed on from the event loop
    qsizetype m_telnetQueued = 0;
    qint64 m_droppedLines = 0;
    qint64 m_droppedWrites = 0;
    bool m_delivering = false;  // a user of the lines being handed on has not returned yet
    QTimer m_deliverTimer;
    QTimer m_telnetMore;  // bytes left in the command channel after a turn's share
    QTimer m_dataMore;

    QList<IdentityRequest> m_identityQueue;  // the first one is on the wire while the timer runs
    QByteArray m_identityBuffer;
    QTimer m_identityTimer;
    int m_identityTimeoutMs = 1000;

    QHostAddress m_discoveryAddress = QHostAddress(QHostAddress::Broadcast);
    quint16 m_discoveryPort = 8952;
    QString m_fixedCmdPort;
    QString m_fixedDataPort;
    std::function<QStringList()> m_portLister;
};
