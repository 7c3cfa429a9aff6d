#pragma once

#include <QHostAddress>
#include <QMap>
#include <QSet>
#include <QString>

// Identity, ports and injected faults of a simulated board. Ports of 0 take any free port.
struct BoardSimConfig
{
    QString model = QStringLiteral("KQ-D");  // "KQ-L", "KQ-LM", "KQ-D" or "KQ-Dx": the "DevModel" code
    QString modelName;                       // the "Model" text of the identity replies; empty: the code
    QString id = QStringLiteral("5A17B0A4D0C3");
    QString sn = QStringLiteral("SIM20240001");
    QString mac = QStringLiteral("02:4B:51:AB:CD:EF");
    QHostAddress address = QHostAddress(QHostAddress::LocalHost);
    quint16 discoveryPort = 0;
    quint16 dataPort = 0;
    quint16 telnetPort = 0;
    // Also take the probes broadcast to 255.255.255.255 on the discovery port, as the program sends
    // them, when listening on loopback; the answers still come from the loopback address.
    bool answerBroadcasts = false;

    int faultChunk = 0;         // chunk index the chunk faults below apply to
    int checksumErrors = 0;     // answer "ChecksumError\n" this often for that chunk; < 0: always
    int dropAcks = 0;           // swallow this many acknowledgements from that chunk on; < 0: all
    int closeAfterFrames = -1;  // close the data connection when the frame after this many arrives
    int replyDelayMs = 0;       // delay of every acknowledgement and command reply
    int jobDurationMs = 200;    // time between "Run" and "Finish" of a mark job
    int motorMs = -1;           // conveyor step ("$RS=3,...") time before "IRQ:1"; < 0: by distance
    bool startOnSm = false;     // a received mark job waits for "$SM" before "Run" ("KQ-D" boards)

    QByteArray handshakeKey;    // 30-byte login key; empty: the application's default
    bool requireLogin = true;   // refuse parameter assignments until a login line was accepted
    bool statusBracketEnd = false;  // end the "?" reply with ">\r\nok\r\n" instead of "\nok\r\n"

    QMap<QString, QString> params;  // dump entries added to (or replacing) the default ones
    QSet<QString> refuseKeys;       // assignments of these keys answer "error:refused" and store nothing
    QSet<QString> silentKeys;       // assignments of these keys get no answer and store nothing
};
