#include "LoopbackTransport.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

// The link's end of the stream: reads what the far end sent, keeps what the link wrote for the far end.
class LoopbackDevice : public QIODevice
{
public:
    using QIODevice::QIODevice;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_in.size() - m_inAt + QIODevice::bytesAvailable(); }
    qint64 bytesToWrite() const override { return m_out.size(); }

    void receive(const QByteArray &bytes) { m_in.append(bytes); }
    QByteArray take(qint64 maxBytes)
    {
        if (maxBytes < 0 || maxBytes >= m_out.size())
            return std::exchange(m_out, QByteArray());
        QByteArray taken = m_out.left(maxBytes);
        m_out.remove(0, maxBytes);
        return taken;
    }
    void drop()
    {
        m_in.clear();
        m_inAt = 0;
        m_out.clear();
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = std::min<qint64>(maxSize, m_in.size() - m_inAt);
        if (n > 0)
            std::memcpy(data, m_in.constData() + m_inAt, size_t(n));
        m_inAt += n;
        // Read bytes are given back now and then, not on every read of a long stream.
        if (m_inAt == m_in.size() || m_inAt > 4 * 1024 * 1024) {
            m_in.remove(0, m_inAt);
            m_inAt = 0;
        }
        return n;
    }
    qint64 writeData(const char *data, qint64 size) override
    {
        m_out.append(data, size);
        return size;
    }

private:
    QByteArray m_in;
    qsizetype m_inAt = 0;
    QByteArray m_out;
};

LoopbackTransport::LoopbackTransport(Kind kind, QObject *parent)
    : LinkTransport(parent)
    , m_device(new LoopbackDevice(this))
    , m_kind(kind)
{
    setDevice(m_device);
}

LoopbackTransport::~LoopbackTransport() = default;

bool LoopbackTransport::open()
{
    if (m_kind == Kind::Network && address().toString().isEmpty())
        return false;
    close();
    startOpening();
    return m_kind == Kind::Network || m_state == State::Up;
}

void LoopbackTransport::connectTo(const QHostAddress &address)
{
    setAddress(address);
    if (m_state == State::Down && !m_device->isOpen())
        startOpening();
}

void LoopbackTransport::startOpening()
{
    ++m_opens;
    m_device->open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    m_state = State::Opening;
    if (m_kind == Kind::Port) {
        answerOpen(m_opens);
        return;
    }
    QMetaObject::invokeMethod(this, [this, attempt = m_opens] { answerOpen(attempt); }, Qt::QueuedConnection);
}

void LoopbackTransport::answerOpen(int attempt)
{
    if (attempt != m_opens || m_state != State::Opening)
        return;  // closed or opened again meanwhile
    if (m_answer == Answer::Accept)
        comeUp();
    else if (m_answer == Answer::Refuse)
        fail();
}

void LoopbackTransport::comeUp()
{
    m_state = State::Up;
    emit farEndOpened();
    emit up();
}

void LoopbackTransport::fail()
{
    const QString reason = !m_refusal.isEmpty() ? m_refusal
                           : m_kind == Kind::Port ? QStringLiteral("DeviceNotFoundError")
                                                  : QStringLiteral("ConnectionRefusedError");
    m_state = State::Down;
    m_device->drop();
    m_device->close();
    emit errorOccurred(reason);
    // A port that is not there is as gone as one unplugged.
    if (m_kind == Kind::Port)
        emit closed(reason);
    emit failed(reason);
}

void LoopbackTransport::close()
{
    const bool wasUp = m_state == State::Up;
    const bool wasOpen = m_device->isOpen();
    m_state = State::Down;
    m_device->drop();
    m_device->close();
    if (wasOpen)
        emit nearEndClosed();
    // As a TCP connection dropped by this side; a port closes quietly.
    if (wasUp && m_kind == Kind::Network)
        emit closed(QString());
}

bool LoopbackTransport::isConnected() const
{
    return m_state == State::Up;
}

bool LoopbackTransport::isOpening() const
{
    return m_state == State::Opening;
}

bool LoopbackTransport::reaches(const QHostAddress &address) const
{
    return m_device->isOpen() && (m_kind == Kind::Port || this->address() == address);
}

qint64 LoopbackTransport::write(const QByteArray &bytes)
{
    if (!m_device->isOpen())
        return -1;
    const qint64 written = m_device->write(bytes);
    if (!m_writtenPending) {
        m_writtenPending = true;
        QMetaObject::invokeMethod(this, [this] {
            m_writtenPending = false;
            if (m_device->bytesToWrite() > 0)
                emit farEndReadyRead();
        }, Qt::QueuedConnection);
    }
    return written;
}

void LoopbackTransport::setAnswer(Answer answer, const QString &refusal)
{
    m_answer = answer;
    m_refusal = refusal;
}

void LoopbackTransport::accept()
{
    if (m_state == State::Opening)
        comeUp();
}

void LoopbackTransport::refuse()
{
    if (m_state == State::Opening)
        fail();
}

void LoopbackTransport::send(const QByteArray &bytes)
{
    if (m_state != State::Up || bytes.isEmpty())
        return;
    m_device->receive(bytes);
    if (m_readyPending)
        return;
    m_readyPending = true;
    QMetaObject::invokeMethod(this, [this] {
        m_readyPending = false;
        if (m_device->isOpen() && m_device->bytesAvailable() > 0)
            emit m_device->readyRead();
    }, Qt::QueuedConnection);
}

QByteArray LoopbackTransport::takeWritten(qint64 maxBytes)
{
    return m_device->take(maxBytes);
}

void LoopbackTransport::hangUp(const QString &reason)
{
    if (m_state != State::Up)
        return;
    m_state = State::Down;
    if (!reason.isEmpty())
        emit errorOccurred(reason);
    // A network stream says why in its error alone, as a TCP connection; a port names it again.
    emit closed(m_kind == Kind::Port ? reason : QString());
}
