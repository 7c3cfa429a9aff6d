#include "BoardSimulator.h"

#include "PtySimLink.h"
#include "SimCommandSession.h"
#include "SimDataSession.h"
#include "TcpSimLink.h"
#include "services/DeviceLogin.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <cmath>

namespace {

const QByteArray ReplyEnd("\nok\r\n");

QMap<QString, QString> completeParameters()
{
    QMap<QString, QString> p;
    p["$130"] = "110.000";
    p["$FM01"] = "110.000";
    p["$FM11"] = "175.000";
    p["$HW05"] = "0";
    p["$M206"] = "0.000";
    p["$VC016"] = "0.100";
    p["$VC116"] = "0.100";
    for (int i = 0; i < 4; ++i)
        p[QStringLiteral("$FUN%1").arg(i)] = "0";
    p["$LATY"] = "0";
    p["$FRTY"] = "0";
    p["$CF00"] = "1.000";
    for (const char *axis : {"1X", "1Y", "2X", "2Y"}) {
        for (int i = 0; i <= 8; ++i)
            p[QStringLiteral("$CF%1%2").arg(QLatin1String(axis)).arg(i)] = "0.000";
    }
    for (int i = 7; i <= 12; ++i)
        p[QStringLiteral("$CF%1").arg(i, 2, 10, QChar('0'))] = "1.000";
    for (int i = 27; i <= 32; ++i)
        p[QStringLiteral("$CF%1").arg(i)] = "1.000";
    for (int i = 100; i <= 103; ++i)
        p[QStringLiteral("$%1").arg(i)] = "1000.000";
    // Axis pages: Z (2xx), roller (3xx), gripper (4xx), width extension (5xx). Pulse counts, run
    // currents, switch words and delays are plain integers on the board; the rest are values with
    // three decimals. The Z axis: a 5 mm lead at 3200 pulses per turn over 300 mm of travel.
    for (int i = 201; i <= 227; ++i) {
        if (i != 206)  // the Z position, kept above
            p[QStringLiteral("$M%1").arg(i)] = "1.000";
    }
    const struct
    {
        const char *key;
        const char *value;
    } zAxis[] = {
        {"$M201", "5.000"},   {"$M202", "0.000"},  {"$M203", "10.000"}, {"$M204", "10.000"},
        {"$M205", "5.000"},   {"$M207", "3200"},   {"$M208", "0"},      {"$M209", "1.000"},
        {"$M210", "0.000"},   {"$M211", "300.000"}, {"$M212", "2.000"}, {"$M213", "50.000"},
        {"$M220", "0"},       {"$M222", "2.000"},  {"$M223", "50.000"}, {"$M224", "30.000"},
        {"$M225", "80"},      {"$M227", "0.000"},
    };
    for (const auto &z : zAxis)
        p[QLatin1String(z.key)] = QLatin1String(z.value);
    for (int axis = 3; axis <= 5; ++axis) {
        for (int i = 1; i <= 16; ++i)
            p[QStringLiteral("$M%1").arg(axis * 100 + i)] = "10.000";
        p[QStringLiteral("$M%1").arg(axis * 100 + 1)] = "0";
        p[QStringLiteral("$M%1").arg(axis * 100 + 2)] = axis == 4 ? "25600" : "10000";
        p[QStringLiteral("$M%1").arg(axis * 100 + 8)] = "50.000";
        p[QStringLiteral("$M%1").arg(axis * 100 + 9)] = "200.000";
        p[QStringLiteral("$M%1").arg(axis * 100 + 10)] = "200.000";  // mm/s²: the default speed in a quarter second
        p[QStringLiteral("$M%1").arg(axis * 100 + 14)] = "80";
        p[QStringLiteral("$M%1").arg(axis * 100 + 16)] = "100";
    }
    p["$M515"] = "0";
    p["$FAN00"] = "0";
    p["$LT00"] = "0";
    p["$LT01"] = "0";
    p["$VL"] = "0";
    p["$UVP0"] = "0";
    for (int i = 0; i <= 2; ++i)
        p[QStringLiteral("$BLP%1").arg(i)] = "0";
    p["$FIP0"] = "0";
    p["$LSI00"] = "0";
    p["$FLP0"] = "0";
    p["$FLP1"] = "0";
    // Default laser parameters of the two sources and the guide light, rows 0 to 10 (no row 7):
    // mark speed and jump speed (mm/s), power (%), frequency (kHz), pulse width (ns), then the jump,
    // dot, corner, laser-on and laser-off delays (µs).
    static const char *const rows[] = {"1000.000", "4000.000", "50.000", "20.000", "200.000", "100",
                                       "100",      nullptr,    "50",     "100",    "200"};
    for (int source = 1; source <= 3; ++source) {
        for (int i = 0; i <= 10; ++i) {
            if (rows[i])
                p[QStringLiteral("$L%1").arg(source * 100 + i)] = QLatin1String(rows[i]);
        }
    }
    p["$L300"] = "3000.000"; // the guide light outlines the job faster than the laser marks it
    p["$L302"] = "20.000";
    return p;
}

bool isNumber(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    return pattern.match(text.trimmed()).hasMatch();
}

QMap<QString, QString> defaultPortParameters()
{
    QMap<QString, QString> p;
    // Two-digit port numbers: ten inputs, eight outputs, eleven status-light rows.
    const struct
    {
        const char *prefix;
        int count;
    } groups[] = {{"$IPF", 10}, {"$IPI", 10}, {"$OPF", 8}, {"$SIL", 11}};
    for (const auto &group : groups) {
        for (int i = 0; i < group.count; ++i)
            p[QStringLiteral("%1%2").arg(QLatin1String(group.prefix)).arg(i, 2, 10, QLatin1Char('0'))] = "0";
    }
    // Inputs 0 and 1 start and stop a job; output 1 shows the job running; the status lights of a
    // running job blink LED1 every 500 ms, a fault lights LED3.
    p["$IPF00"] = "1";
    p["$IPF01"] = "2";
    p["$OPF01"] = "2";
    p["$SIL05"] = QString::number(500u * 65536u + 1u);
    p["$SIL10"] = "4";
    return p;
}

bool isPortKey(const QString &key)
{
    return key.startsWith("$IPF") || key.startsWith("$IPI") || key.startsWith("$OPF") || key.startsWith("$SIL");
}

} // namespace

BoardSimulator::BoardSimulator(const BoardSimConfig &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_params(completeParameters())
    , m_portParams(defaultPortParameters())
{
    for (auto it = m_config.params.cbegin(); it != m_config.params.cend(); ++it)
        m_params[it.key()] = it.value();
    m_jobTimer.setSingleShot(true);
    connect(&m_jobTimer, &QTimer::timeout, this, &BoardSimulator::finishJob);
    m_moveTimer.setSingleShot(true);
    connect(&m_moveTimer, &QTimer::timeout, this, [this] {
        setState("Idle");
        if (m_conveyorStep)
            sendInterrupt(1);
        m_conveyorStep = false;
    });
}

BoardSimulator::~BoardSimulator() = default;

bool BoardSimulator::start()
{
    m_discovery = new QUdpSocket(this);
    if (!m_discovery->bind(m_config.address, m_config.discoveryPort))
        return false;
    connect(m_discovery, &QUdpSocket::readyRead, this, [this] { onDiscovery(m_discovery); });
    if (m_config.answerBroadcasts && m_config.address.isLoopback()) {
        m_broadcastProbes = new QUdpSocket(this);
        if (!m_broadcastProbes->bind(QHostAddress(QHostAddress::Broadcast), m_discovery->localPort()))
            return false;
        connect(m_broadcastProbes, &QUdpSocket::readyRead, this, [this] { onDiscovery(m_broadcastProbes); });
    }

    m_dataServer = new QTcpServer(this);
    if (!m_dataServer->listen(m_config.address, m_config.dataPort))
        return false;
    connect(m_dataServer, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_dataServer->nextPendingConnection()) {
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            auto *link = new TcpSimLink(socket, this);
            link->setWriteThrough(true);
            attachData(link);
        }
    });

    m_telnetServer = new QTcpServer(this);
    if (!m_telnetServer->listen(m_config.address, m_config.telnetPort))
        return false;
    connect(m_telnetServer, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_telnetServer->nextPendingConnection())
            attachCommand(new TcpSimLink(socket, this));
    });
    return true;
}

bool BoardSimulator::startSerial()
{
    m_cmdPty = new PtySimLink(this);
    m_dataPty = new PtySimLink(this);
    if (!m_cmdPty->open() || !m_dataPty->open())
        return false;
    attachCommand(m_cmdPty);
    attachData(m_dataPty);
    return true;
}

quint16 BoardSimulator::discoveryPort() const { return m_discovery ? m_discovery->localPort() : 0; }
quint16 BoardSimulator::dataPort() const { return m_dataServer ? m_dataServer->serverPort() : 0; }
quint16 BoardSimulator::telnetPort() const { return m_telnetServer ? m_telnetServer->serverPort() : 0; }
QString BoardSimulator::commandPtyName() const { return m_cmdPty ? m_cmdPty->slaveName() : QString(); }
QString BoardSimulator::dataPtyName() const { return m_dataPty ? m_dataPty->slaveName() : QString(); }

void BoardSimulator::attachData(SimLink *link)
{
    new SimDataSession(this, link);
    connect(link, &SimLink::closed, this, [this, link] {
        emit dataConnectionClosed();
        if (link != m_dataPty)
            link->deleteLater();
    });
}

void BoardSimulator::attachCommand(SimLink *link)
{
    m_commandSessions.append(new SimCommandSession(this, link));
    connect(link, &SimLink::closed, this, [this, link] {
        m_commandSessions.removeIf(
            [link](const QPointer<SimCommandSession> &s) { return s.isNull() || s->link() == link; });
        if (link != m_cmdPty)
            link->deleteLater();
    });
}

void BoardSimulator::reply(SimLink *link, const QByteArray &bytes)
{
    if (m_config.replyDelayMs <= 0) {
        link->write(bytes);
        return;
    }
    QTimer::singleShot(m_config.replyDelayMs, link, [link, bytes] { link->write(bytes); });
}

void BoardSimulator::broadcast(const QByteArray &bytes)
{
    for (const QPointer<SimCommandSession> &session : std::as_const(m_commandSessions)) {
        if (session)
            reply(session->link(), bytes);
    }
}

// ---- discovery ----

void BoardSimulator::onDiscovery(QUdpSocket *socket)
{
    while (socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket->receiveDatagram();
        if (datagram.data() != "DEV?\r\n")
            continue;
        QJsonObject obj;
        obj["Model"] = m_config.modelName.isEmpty() ? m_config.model : m_config.modelName;
        obj["SN"] = m_config.sn;
        obj["MAC"] = m_config.mac;
        obj["HW Ver"] = m_hwVersion;
        obj["SW Ver"] = "1.0.0";
        obj["Firmware"] = "1.0.0";
        obj["Kernel"] = "sim";
        obj["DevModel"] = m_config.model;
        m_discovery->writeDatagram(QJsonDocument(obj).toJson(QJsonDocument::Compact), datagram.senderAddress(),
                                   quint16(datagram.senderPort()));
    }
}

// ---- data channel ----

void BoardSimulator::noteFrame(uint32_t type, uint32_t index)
{
    ++m_framesTotal;
    ++m_framesPerIndex[index];
    emit frameReceived(type, index);
}

bool BoardSimulator::injectCloseNow()
{
    if (m_closeDone || m_config.closeAfterFrames < 0 || m_framesTotal < m_config.closeAfterFrames)
        return false;
    m_closeDone = true;
    return true;
}

bool BoardSimulator::injectChecksumError(uint32_t index)
{
    if (m_config.checksumErrors == 0 || index != uint32_t(m_config.faultChunk))
        return false;
    if (m_config.checksumErrors > 0 && m_checksumErrorsSent >= m_config.checksumErrors)
        return false;
    ++m_checksumErrorsSent;
    return true;
}

bool BoardSimulator::injectDroppedAck(uint32_t index)
{
    if (m_config.dropAcks == 0 || index < uint32_t(m_config.faultChunk))
        return false;
    if (m_config.dropAcks > 0 && m_acksDropped >= m_config.dropAcks)
        return false;
    ++m_acksDropped;
    return true;
}

void BoardSimulator::completeTransfer(uint32_t type, const QByteArray &data)
{
    m_lastTransfer = data;
    m_lastTransferType = type;
    ++m_transfers;
    emit transferReceived(type, data);
    if ((type == 0 || type == 2) && m_config.startOnSm)
        m_jobWaiting = true;
    else if (type == 0 || type == 2)
        startJob();
    else if (type == 1 || type == 7)
        setState("Frame");
}

// ---- jobs and state ----

QString BoardSimulator::statusLine() const
{
    return QStringLiteral("<%1|WPos:%2,%3,%4|FM:%5|Er:%6>")
        .arg(m_state)
        .arg(m_pos[0], 0, 'f', 3)
        .arg(m_pos[1], 0, 'f', 3)
        .arg(m_pos[2], 0, 'f', 3)
        .arg(m_fm)
        .arg(m_errorCode);
}

void BoardSimulator::setState(const QString &state)
{
    m_state = state;
    broadcast(statusLine().toUtf8() + "\r\n");
}

void BoardSimulator::setPosition(double x, double y, double z)
{
    m_pos[0] = x;
    m_pos[1] = y;
    m_pos[2] = z;
    m_params["$M206"] = QString::number(z, 'f', 3);
}

void BoardSimulator::sendInterrupt(int irq)
{
    if (irq == 1)
        broadcast("IRQ:1\r\n");
    else
        broadcast(QStringLiteral("<IRQ:%1>\r\n").arg(irq).toUtf8());
}

void BoardSimulator::startJob()
{
    setState("Run");
    m_jobRemainingMs = m_config.jobDurationMs;
    m_jobClock.start();
    m_jobTimer.start(m_jobRemainingMs);
}

bool BoardSimulator::testMove(const QString &arguments)
{
    const QStringList parts = arguments.split(QLatin1Char(','));
    if (parts.size() != 3)
        return false;
    for (const QString &part : parts) {
        if (!isNumber(part))
            return false;
    }
    m_lastTestMove = arguments;
    setState("Run");
    m_conveyorStep = parts.at(0).trimmed() == QLatin1String("3");
    if (m_conveyorStep && m_config.motorMs >= 0)
        m_moveTimer.start(m_config.motorMs);
    else
        m_moveTimer.start(qBound(20, 20 + int(std::abs(parts.at(2).toDouble()) * 5.0), 5000));
    return true;
}

void BoardSimulator::finishJob()
{
    setState("Finish");
    m_state = QStringLiteral("Idle");
}

void BoardSimulator::realtime(char c)
{
    emit realtimeReceived(c);
    if (c == '!' && m_state == "Run") {
        m_jobRemainingMs = std::max(0, m_jobRemainingMs - int(m_jobClock.elapsed()));
        m_jobTimer.stop();
        setState("Hold");
    } else if (c == '~' && m_state == "Hold") {
        setState("Run");
        m_jobClock.start();
        m_jobTimer.start(m_jobRemainingMs);
    } else if (c == '\x18') {
        m_jobTimer.stop();
        m_moveTimer.stop();
        m_conveyorStep = false;
        m_jobWaiting = false;
        setState("Idle");
    }
}

// ---- identity commands on the data channel ----

QByteArray BoardSimulator::identityCommand(const QByteArray &line)
{
    const QByteArray cmd = line.left(2);
    const QString value = QString::fromUtf8(line.mid(2));
    QByteArray text = "X";
    // A stored value is echoed between NULs by the read commands: one holding a NUL is refused.
    if ((cmd == "WM" || cmd == "WS" || cmd == "WH") && line.indexOf('\0', 2) >= 0)
        text = "E";
    else if (cmd == "RM")
        text = m_config.mac.toUtf8();
    else if (cmd == "RS")
        text = m_config.sn.toUtf8();
    else if (cmd == "RH")
        text = m_hwVersion.toUtf8();
    else if (cmd == "WM")
        m_config.mac = value;
    else if (cmd == "WS")
        m_config.sn = value;
    else if (cmd == "WH")
        m_hwVersion = value;
    else if (cmd == "WD")
        m_dateTime = value.toLongLong();
    else
        text = "?";
    QByteArray out = cmd;
    out.append('\0').append('\0').append(text).append('\0');
    return out;
}

// ---- command channel ----

void BoardSimulator::switchLens(int fm)
{
    setLens(fm);
    broadcast(statusLine().toUtf8() + "\r\n");
}

void BoardSimulator::setLens(int fm)
{
    m_fm = fm == 0 ? 0 : 1;
    m_params["$HW05"] = QString::number(m_fm);
    m_params["$130"] = m_params.value(m_fm ? "$FM11" : "$FM01");
}

bool BoardSimulator::checkLogin(const QByteArray &token) const
{
    // The token must be the one derived from this board's identity with the shared handshake key.
    const QByteArray key =
        m_config.handshakeKey.isEmpty() ? DeviceLogin::defaultHandshakeKey() : m_config.handshakeKey;
    return token == DeviceLogin::token(m_config.id, key);
}

QByteArray BoardSimulator::deviceInfoJson(const QString &ip) const
{
    QJsonObject obj;
    obj["ID"] = m_config.id;
    obj["Model"] = m_config.modelName.isEmpty() ? m_config.model : m_config.modelName;
    obj["IP"] = ip;
    obj["MAC"] = m_config.mac;
    obj["SN"] = m_config.sn;
    obj["HW Ver"] = m_hwVersion;
    obj["SW Ver"] = "1.0.0";
    obj["Kernel"] = "sim";
    obj["Firmware"] = "1.0.0";
    obj["WiFi"] = m_wifiMode;
    obj["DevModel"] = m_config.model;
    return QJsonDocument(obj).toJson(QJsonDocument::Compact);
}

QByteArray BoardSimulator::dump(const QMap<QString, QString> &params) const
{
    // Lines end in a bare line feed: only the closing "\r\n" marks the end of the reply.
    QByteArray out;
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        if (!out.isEmpty())
            out.append('\n');
        out.append(it.key().toUtf8()).append('=').append(it.value().toUtf8());
    }
    return out;
}

QByteArray BoardSimulator::command(SimCommandSession *session, const QByteArray &line)
{
    emit commandReceived(line);
    if (line == "?") {
        // Some firmware closes the status line with its own line end before the "ok".
        if (m_config.statusBracketEnd)
            return statusLine().toUtf8() + "\r\nok\r\n";
        return statusLine().toUtf8() + ReplyEnd;
    }
    if (line == "$AI")
        return deviceInfoJson(session->link()->localAddress()) + ReplyEnd;
    if (line == "$$A")
        return dump(m_params) + ReplyEnd;
    if (line == "$WA" || line == "$WC") {
        m_wifiMode = line == "$WA" ? QStringLiteral("AP") : QStringLiteral("STA");
        return "ok\r\n";
    }
    if (line == "$$H")
        return dump(m_portParams) + ReplyEnd;
    if (line.startsWith("$LI=")) {
        const bool ok = checkLogin(line.mid(4));
        session->setLoggedIn(ok);
        emit loginChecked(ok);
        return ok ? QByteArray("ok\r\n") : QByteArray("error:login\r\n");
    }
    if (line == "$SM") {
        if (m_jobWaiting) {
            m_jobWaiting = false;
            startJob();
        }
        return "ok\r\n";
    }
    const qsizetype eq = line.indexOf('=');
    if (line.startsWith('$') && eq > 1) {
        if (m_config.requireLogin && !session->loggedIn())
            return "error:login\r\n";
        const QString key = QString::fromUtf8(line.left(eq));
        const QString value = QString::fromUtf8(line.mid(eq + 1));
        if (m_config.silentKeys.contains(key))
            return QByteArray();
        if (m_config.refuseKeys.contains(key))
            return "error:refused\r\n";
        if (key == "$WC") {
            // Split at the first ":"; the password is kept apart and never dumped or shown.
            const qsizetype colon = value.indexOf(QLatin1Char(':'));
            if (colon < 0)
                return "error:value\r\n";
            m_wifiMode = QStringLiteral("STA");
            m_wifiSsid = value.left(colon);
            m_wifiPassword = value.mid(colon + 1);
            return "ok\r\n";
        }
        if (key == "$RS")
            return testMove(value) ? QByteArray("ok\r\n") : QByteArray("error:value\r\n");
        if (key == "$SF" || key == "$SM")
            return "ok\r\n";
        if (key == "$DM") {
            if (!isNumber(value))
                return "error:value\r\n";
            m_markMode = value.trimmed().toInt();
            return "ok\r\n";
        }
        if ((m_params.contains(key) || isPortKey(key)) && !isNumber(value))
            return "error:value\r\n";
        if (key == "$FM" || key == "$HW05")
            setLens(value.trimmed().toInt());
        else if (isPortKey(key))
            m_portParams[key] = value;
        else
            m_params[key] = value;
        return "ok\r\n";
    }
    return "ok\r\n";
}
