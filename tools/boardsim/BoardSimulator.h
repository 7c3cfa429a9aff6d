#pragma once

#include "BoardSimConfig.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QTcpServer;
class QUdpSocket;
class PtySimLink;
class SimLink;
class SimCommandSession;
class SimDataSession;

// A marking controller board on loopback (or on two pseudo-terminals): answers discovery, takes
// framed transfers on the data channel and serves the command channel. Faults come from the config.
class BoardSimulator : public QObject
{
    Q_OBJECT
public:
    explicit BoardSimulator(const BoardSimConfig &config = BoardSimConfig(), QObject *parent = nullptr);
    ~BoardSimulator() override;

    bool start();        // discovery, data and command servers on config().address
    bool startSerial();  // command and data streams on two pseudo-terminals
    // A data or command session on a stream the caller made (one held in memory); the board deletes
    // the stream once it closed.
    void attachData(SimLink *link);
    void attachCommand(SimLink *link);
    quint16 discoveryPort() const;
    quint16 dataPort() const;
    quint16 telnetPort() const;
    QString commandPtyName() const;
    QString dataPtyName() const;

    BoardSimConfig &config() { return m_config; }
    const BoardSimConfig &config() const { return m_config; }

    QString state() const { return m_state; }
    void setState(const QString &state);  // also reported to the command channel
    void setErrorCode(const QString &code) { m_errorCode = code; }
    void setPosition(double x, double y, double z);
    void sendInterrupt(int irq);          // 1, 2 (start key) or 4 (preview key)
    void switchLens(int fm);              // the operator switched the field lens (0 or 1)
    int lens() const { return m_fm; }
    QString statusLine() const;

    QMap<QString, QString> parameters() const { return m_params; }
    int markMode() const { return m_markMode; }             // last "$DM="
    QString lastTestMove() const { return m_lastTestMove; }  // arguments of the last "$RS="
    QString wifiMode() const { return m_wifiMode; }          // "AP" or "STA", as "$AI" reports it
    QString wifiSsid() const { return m_wifiSsid; }
    QString wifiPassword() const { return m_wifiPassword; }
    bool testMoveRunning() const { return m_moveTimer.isActive(); }
    QMap<QString, QString> portParameters() const { return m_portParams; }
    QByteArray lastTransfer() const { return m_lastTransfer; }
    uint32_t lastTransferType() const { return m_lastTransferType; }
    int transfersReceived() const { return m_transfers; }
    int framesReceived(uint32_t index) const { return m_framesPerIndex.value(index); }
    int framesReceived() const { return m_framesTotal; }

    // Used by the sessions.
    void reply(SimLink *link, const QByteArray &bytes);
    QByteArray command(SimCommandSession *session, const QByteArray &line);
    void realtime(char c);
    QByteArray identityCommand(const QByteArray &line);
    void noteFrame(uint32_t type, uint32_t index);
    void completeTransfer(uint32_t type, const QByteArray &data);
    bool injectCloseNow();
    bool injectChecksumError(uint32_t index);
    bool injectDroppedAck(uint32_t index);

signals:
    void frameReceived(uint32_t type, uint32_t index);
    void transferReceived(uint32_t type, const QByteArray &data);
    void commandReceived(const QByteArray &line);
    // A real-time byte of the command channel: '!', '~' or 0x18.
    void realtimeReceived(char c);
    void loginChecked(bool accepted);
    void dataConnectionClosed();

private:
    void onDiscovery(QUdpSocket *socket);
    void broadcast(const QByteArray &bytes);
    void startJob();
    void finishJob();
    bool testMove(const QString &arguments);
    QByteArray deviceInfoJson(const QString &ip) const;
    QByteArray dump(const QMap<QString, QString> &params) const;
    void setLens(int fm);
    bool checkLogin(const QByteArray &token) const;

    BoardSimConfig m_config;
    QTcpServer *m_dataServer = nullptr;
    QTcpServer *m_telnetServer = nullptr;
    QUdpSocket *m_discovery = nullptr;
    QUdpSocket *m_broadcastProbes = nullptr;  // bound to the broadcast address, answered through m_discovery
    PtySimLink *m_cmdPty = nullptr;
    PtySimLink *m_dataPty = nullptr;
    QList<QPointer<SimCommandSession>> m_commandSessions;

    QString m_state = QStringLiteral("Idle");
    QString m_errorCode = QStringLiteral("0");
    QString m_hwVersion = QStringLiteral("1.0");
    qint64 m_dateTime = 0;
    double m_pos[3] = {0.0, 0.0, 0.0};
    int m_fm = 0;
    QMap<QString, QString> m_params;
    QMap<QString, QString> m_portParams;

    QTimer m_jobTimer;
    int m_jobRemainingMs = 0;
    QElapsedTimer m_jobClock;
    QTimer m_moveTimer;
    int m_markMode = 0;
    QString m_lastTestMove;
    bool m_conveyorStep = false; // the running move is a conveyor step: it ends with "IRQ:1"
    bool m_jobWaiting = false;   // a mark job received, waiting for "$SM"
    QString m_wifiMode = QStringLiteral("STA");
    QString m_wifiSsid;
    QString m_wifiPassword;

    QByteArray m_lastTransfer;
    uint32_t m_lastTransferType = 0;
    int m_transfers = 0;
    QHash<uint32_t, int> m_framesPerIndex;
    int m_framesTotal = 0;

    int m_checksumErrorsSent = 0;
    int m_acksDropped = 0;
    bool m_closeDone = false;
};
