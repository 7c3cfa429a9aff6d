#include "DeviceInfo/ConfirmedCommandQueue.h"
#include "DeviceInfo/DeviceParamCommand.h"

#include "CommonApi.h"
#include "Device/ComNetwork.h"
#include "Gravcore.h"
#include "ServiceManage.h"

#include <QDebug>

#define CCQ_LOG QMessageLogger("DeviceInfo.cpp/ConfirmedCommandQueue.cpp", __LINE__, Q_FUNC_INFO)

namespace {

// "$KEY=value\n" split into the key and the value; false for any other line.
bool splitAssignment(const QString &line, QString &key, QString &value)
{
    QString body = line;
    body.remove(QLatin1Char('\n'));
    const QStringList parts = body.split(QLatin1Char('='));
    if (parts.size() != 2 || !parts.at(0).startsWith(QLatin1Char('$')))
        return false;
    key = parts.at(0);
    value = parts.at(1);
    return true;
}

QStringList replyLines(const QString &text)
{
    QStringList out;
    for (const QString &line : text.split(QLatin1Char('\n')))
        out << line.trimmed();
    return out;
}

} // namespace

ConfirmedCommandQueue::ConfirmedCommandQueue(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(DefaultTimeoutMs);
    connect(&m_timer, &QTimer::timeout, this, &ConfirmedCommandQueue::onTimeout);
}

void ConfirmedCommandQueue::setLink(ComNetwork *link) { m_link = link; }

ComNetwork *ConfirmedCommandQueue::link() const
{
    if (m_link)
        return m_link;
    return static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
}

bool ConfirmedCommandQueue::hasOkLine(const QString &text)
{
    return replyLines(text).contains(QStringLiteral("ok"));
}

bool ConfirmedCommandQueue::hasErrorLine(const QString &text, QString *line)
{
    for (const QString &l : replyLines(text)) {
        if (l.startsWith(QStringLiteral("error"))) {
            if (line)
                *line = l;
            return true;
        }
    }
    return false;
}

bool ConfirmedCommandQueue::start(const QStringList &lines) { return start(lines, 0); }

bool ConfirmedCommandQueue::refused(const QStringList &lines)
{
    QString key;
    const QString why = DeviceParamCommand::linesRefusal(lines.join(QString()).toUtf8(), &key);
    if (why.isEmpty())
        return false;
    CCQ_LOG.warning() << "write refused, nothing sent:" << why;
    emit failed(key, why);
    return true;
}

bool ConfirmedCommandQueue::start(const QStringList &lines, int unstored)
{
    if (refused(lines))
        return false;
    cancel();
    m_lines = lines;
    m_store.clear();
    for (qsizetype i = 0; i < lines.size(); ++i)
        m_store << (i >= unstored);
    m_index = 0;
    ComNetwork *net = link();
    if (!net || !net->isConnectedTelnet()) {
        CCQ_LOG.warning() << "Telnet not connected, cannot send command";
        emit failed(QString(), tr("设备未连接"));
        return false;
    }
    m_active = net;
    m_replyConnection = connect(net, &ComNetwork::readTelnet, this, &ConfirmedCommandQueue::onReply);
    m_sending = true;
    CCQ_LOG.debug() << "需要发送的指令条数：" << m_lines.size();
    sendCurrent();
    return true;
}

bool ConfirmedCommandQueue::enqueue(const QStringList &lines, int unstored)
{
    if (!m_sending)
        return start(lines, unstored);
    if (refused(lines))
        return false;
    m_lines += lines;
    for (qsizetype i = 0; i < lines.size(); ++i)
        m_store << (i >= unstored);
    return true;
}

void ConfirmedCommandQueue::cancel()
{
    // The facade takes the confirmed values once per write: handing it the map rebuilds its
    // scene size, too slow to repeat for every line.
    if (std::exchange(m_mapChanged, false)) {
        if (auto *core = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore"))))
            core->setGlobaDevParam(CommonApi::GlobaDevParam);
    }
    m_timer.stop();
    m_sending = false;
    disconnect(m_replyConnection);
    m_active = nullptr;
}

void ConfirmedCommandQueue::sendCurrent()
{
    if (m_index >= m_lines.size()) {
        CCQ_LOG.debug() << "所有指令发送完成";
        cancel();
        emit finished();
        return;
    }
    if (!m_active || !m_active->isConnectedTelnet()) {
        CCQ_LOG.warning() << "Telnet not connected, cannot send command";
        fail(tr("设备连接已断开"));
        return;
    }
    const QString &line = m_lines.at(m_index);
    m_timer.start();
    m_active->sendTelnet(line.toUtf8());
}

void ConfirmedCommandQueue::onReply(const QString &text)
{
    if (!m_sending)
        return;
    // One advance per reply text: the board answers each line once.
    if (hasOkLine(text)) {
        m_timer.stop();
        QString key, value;
        if (m_store.value(m_index) && splitAssignment(m_lines.at(m_index), key, value)) {
            CommonApi::GlobaDevParam.insert(key, value);
            m_mapChanged = true;
            emit confirmed(key, value);
        }
        ++m_index;
        sendCurrent();
        return;
    }
    QString errorLine;
    if (hasErrorLine(text, &errorLine)) {
        CCQ_LOG.warning() << "参数写入失败，失败原因：" << errorLine.left(120);
        fail(errorLine.left(120));
    }
}

void ConfirmedCommandQueue::onTimeout()
{
    if (!m_sending)
        return;
    CCQ_LOG.warning() << "no answer within" << m_timer.interval() << "ms";
    fail(tr("设备无应答"));
}

void ConfirmedCommandQueue::fail(const QString &reason)
{
    QString key, value;
    if (m_index < m_lines.size() && !splitAssignment(m_lines.at(m_index), key, value))
        key = m_lines.at(m_index).trimmed();
    cancel();
    emit failed(key, reason);
}
