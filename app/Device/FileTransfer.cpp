#include "FileTransfer.h"

#include <QMessageLogger>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>

#define FT_LOG QMessageLogger("Device.cpp/FileTransfer.cpp", __LINE__, Q_FUNC_INFO)

namespace {

uint32_t readU32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

void appendU32(QByteArray &out, uint32_t v)
{
    char b[4];
    qToLittleEndian<quint32>(v, b);
    out.append(b, 4);
}

const QByteArray &headBytes()
{
    static const QByteArray head = [] {
        QByteArray b;
        appendU32(b, FileTransfer::HeadMarker);
        return b;
    }();
    return head;
}

} // namespace

FileTransfer::FileTransfer(QObject *parent)
    : QObject(parent)
{
    m_readTimer.setSingleShot(true);
    m_sendTimer.setSingleShot(true);
    connect(&m_readTimer, &QTimer::timeout, this, &FileTransfer::onReadTimeout);
    connect(&m_sendTimer, &QTimer::timeout, this, &FileTransfer::onSendTimeout);
}

namespace {

// Sum of the bytes as unsigned values, and how many have their high bit set, eight at a time:
// the byte-wise loop was the larger part of building a frame. The high bits are counted in byte
// lanes too (a popcount is a library call on the baseline instruction set).
void byteSums(const char *data, qsizetype length, uint32_t *sum, uint32_t *high)
{
    constexpr quint64 lowBytes = 0x00FF00FF00FF00FFull;
    constexpr quint64 ones = 0x0101010101010101ull;
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    uint32_t total = 0, count = 0;
    qsizetype i = 0;
    while (length - i >= 8) {
        // 16-bit lanes take at most 2 * 255 per word: 128 words fit before they are folded; the
        // byte lanes of high bits take one per word.
        const qsizetype words = std::min<qsizetype>((length - i) / 8, 128);
        quint64 lanes = 0, highLanes = 0;
        for (qsizetype w = 0; w < words; ++w, i += 8) {
            quint64 x;
            std::memcpy(&x, p + i, 8);
            lanes += (x & lowBytes) + ((x >> 8) & lowBytes);
            highLanes += (x >> 7) & ones;
        }
        lanes = (lanes & 0x0000FFFF0000FFFFull) + ((lanes >> 16) & 0x0000FFFF0000FFFFull);
        total += uint32_t(lanes) + uint32_t(lanes >> 32);
        // At most 128 per byte lane: folded to 16-bit lanes before they are added up.
        highLanes = (highLanes & lowBytes) + ((highLanes >> 8) & lowBytes);
        count += uint32_t((highLanes * 0x0001000100010001ull) >> 48);
    }
    for (; i < length; ++i) {
        total += p[i];
        count += p[i] >> 7;
    }
    *sum = total;
    *high = count;
}

} // namespace

uint32_t FileTransfer::unsignedSum(const char *data, qsizetype length)
{
    uint32_t sum = 0, high = 0;
    byteSums(data, length, &sum, &high);
    return sum;
}

uint32_t FileTransfer::signedSum(const char *data, qsizetype length)
{
    // A byte of 128 or more counts 256 less as a signed value.
    uint32_t sum = 0, high = 0;
    byteSums(data, length, &sum, &high);
    return sum - 256u * high;
}

QByteArray FileTransfer::buildFrame(uint32_t total, uint32_t type, uint32_t index, const char *payload,
                                    int length, uint32_t checksum)
{
    QByteArray frame;
    frame.reserve(length + FrameOverhead);
    appendU32(frame, HeadMarker);
    appendU32(frame, total);
    appendU32(frame, type);
    appendU32(frame, index);
    appendU32(frame, uint32_t(length + FrameOverhead));
    appendU32(frame, checksum);
    frame.append(payload, length);
    appendU32(frame, TailMarker);
    return frame;
}

void FileTransfer::setTimeouts(int readMs, int sendMs)
{
    m_readTimeoutMs = readMs;
    m_sendTimeoutMs = sendMs;
}

void FileTransfer::useTimeOut(bool on)
{
    m_useTimeOut = on;
    if (!on) {
        m_readTimer.stop();
        m_sendTimer.stop();
    }
}

bool FileTransfer::SendFile(FilePacketType type, const QByteArray &bytes, int chunkSize)
{
    FT_LOG.info("[%s]Start %lld", "SendFile", static_cast<long long>(bytes.size()));
    if (!isIdle()) {
        FT_LOG.warning("[%s]transfer busy, refused", "SendFile");
        return false;
    }
    if (bytes.isEmpty() || quint64(bytes.size()) > std::numeric_limits<uint32_t>::max()) {
        FT_LOG.warning("[%s]nothing to send or too large: %lld", "SendFile", static_cast<long long>(bytes.size()));
        return false;
    }
    m_sendBytes = bytes;
    m_sendRepeat = 1;
    m_sendTail.clear();
    startSending(type, quint32(bytes.size()), chunkSize);
    return true;
}

bool FileTransfer::SendRepeated(FilePacketType type, const QByteArray &body, int times, const QByteArray &tail,
                                int chunkSize)
{
    const quint64 total = quint64(body.size()) * quint64(std::max(times, 0)) + quint64(tail.size());
    FT_LOG.info("[%s]Start %lld x %d + %lld", "SendRepeated", static_cast<long long>(body.size()), times,
                static_cast<long long>(tail.size()));
    if (!isIdle()) {
        FT_LOG.warning("[%s]transfer busy, refused", "SendRepeated");
        return false;
    }
    if (total == 0 || total > std::numeric_limits<uint32_t>::max()) {
        FT_LOG.warning("[%s]nothing to send or too large: %llu", "SendRepeated", static_cast<unsigned long long>(total));
        return false;
    }
    m_sendBytes = body;
    m_sendRepeat = std::max(times, 0);
    m_sendTail = tail;
    startSending(type, quint32(total), chunkSize);
    return true;
}

QByteArray FileTransfer::repeatedBytes(qint64 offset, qint64 n) const
{
    QByteArray out;
    out.reserve(n);
    const qint64 bodySize = m_sendBytes.size();
    const qint64 bodyTotal = bodySize * m_sendRepeat;
    while (n > 0 && offset < bodyTotal) {
        const qint64 at = offset % bodySize;
        const qint64 take = std::min(n, bodySize - at);
        out.append(m_sendBytes.constData() + at, take);
        offset += take;
        n -= take;
    }
    if (n > 0 && offset >= bodyTotal) {
        const qint64 at = offset - bodyTotal;
        out.append(m_sendTail.mid(at, n));
    }
    return out;
}

bool FileTransfer::SendFile(FilePacketType type, const QString &path, int chunkSize)
{
    FT_LOG.info("[%s]Start %s", "SendFile", path.toLocal8Bit().constData());
    if (!isIdle()) {
        FT_LOG.warning("[%s]transfer busy, refused", "SendFile");
        return false;
    }
    m_sendFile.setFileName(path);
    if (!m_sendFile.open(QIODevice::ReadOnly)) {
        FT_LOG.warning("[%s]open file error: %s", "SendFile", path.toLocal8Bit().constData());
        return false;
    }
    const qint64 size = m_sendFile.size();
    if (size <= 0 || quint64(size) > std::numeric_limits<uint32_t>::max()) {
        FT_LOG.warning("[%s]nothing to send or too large: %lld", "SendFile", static_cast<long long>(size));
        m_sendFile.close();
        return false;
    }
    m_sendBytes.clear();
    startSending(type, quint32(size), chunkSize);
    return true;
}

void FileTransfer::startSending(FilePacketType type, quint32 total, int chunkSize)
{
    m_sendOffset = 0;
    m_sendType = uint32_t(type);
    m_total = total;
    m_chunkCount = 0;
    m_sentBytes = 0;
    m_readBytes = 0;
    m_chunkSize = std::clamp(chunkSize, 1, int(MaxFrameLength) - FrameOverhead);
    m_lastError.clear();
    m_prepared = prepareFrame();
    SendFileStream(false);
}

QByteArray FileTransfer::prepareFrame()
{
    m_preparedBytes = 0;
    if (m_readBytes >= m_total)
        return {};
    QByteArray chunk;
    if (m_sendFile.isOpen()) {
        chunk = m_sendFile.read(std::min<qint64>(m_chunkSize, qint64(m_total - m_readBytes)));
    } else {
        const qsizetype n = std::min<qsizetype>(m_chunkSize, qsizetype(m_total) - m_sendOffset);
        if (m_sendRepeat == 1 && m_sendTail.isEmpty()) {
            // Straight from the caller's buffer: no copy of the chunk.
            const char *data = m_sendBytes.constData() + m_sendOffset;
            m_sendOffset += n;
            m_readBytes += uint32_t(n);
            m_preparedBytes = uint32_t(n);
            return buildFrame(m_total, m_sendType, m_chunkCount, data, int(n), unsignedSum(data, n));
        }
        chunk = repeatedBytes(m_sendOffset, n);
        m_sendOffset += n;
    }
    if (chunk.isEmpty())
        return {};
    m_readBytes += uint32_t(chunk.size());
    m_preparedBytes = uint32_t(chunk.size());
    return buildFrame(m_total, m_sendType, m_chunkCount, chunk.constData(), int(chunk.size()),
                      unsignedSum(chunk.constData(), chunk.size()));
}

void FileTransfer::SendFileStream(bool resend)
{
    if (isIdle())
        return;
    if (!resend) {
        if (m_prepared.isEmpty()) {
            // The source ran dry before the announced size (a file shrank while being sent).
            failTransfer(QStringLiteral("source ended after %1 of %2 bytes").arg(m_sentBytes).arg(m_total));
            return;
        }
        m_frame = std::exchange(m_prepared, QByteArray());
        m_resendLeft = MaxResends;
        ++m_chunkCount;
        m_sentBytes += m_preparedBytes;
        emit updateProgress(int(quint64(m_sentBytes) * 100 / m_total));
    }
    const QByteArray frame = m_frame; // a handler may stop the transfer and clear m_frame
    emit sendData(frame);
    if (isIdle())
        return;
    armSendTimer();
    if (!resend && m_prepared.isEmpty() && m_sentBytes < m_total)
        m_prepared = prepareFrame();
}

void FileTransfer::armSendTimer()
{
    if (!m_useTimeOut)
        return;
    m_sendClock.start();
    if (!m_sendTimer.isActive())
        m_sendTimer.start(m_sendTimeoutMs);
}

void FileTransfer::SendAck(const char *text)
{
    const int len = int(qstrlen(text));
    emit sendData(buildFrame(0, uint32_t(FilePacketType::Ack), 0, text, len, signedSum(text, len)));
}

void FileTransfer::onReadData(uint8_t client, const QByteArray &data)
{
    Q_UNUSED(client);
    if (m_useTimeOut) {
        m_readClock.start();
        if (!m_readTimer.isActive())
            m_readTimer.start(m_readTimeoutMs);
    }
    ParsePackage(data);
}

void FileTransfer::ParsePackage(const QByteArray &data)
{
    m_recvBuffer.append(data);
    // Work on a private copy: a handler called below may stop() and clear the shared buffer.
    const QByteArray buf = std::exchange(m_recvBuffer, QByteArray());
    const quint64 stopCount = m_stopCount;
    const char *base = buf.constData();
    qsizetype pos = 0;
    const qsizetype size = buf.size();
    // Damaged frames are told once a read, counted: a board sending garbage wrote one warning per
    // bad byte, millions a minute.
    struct Damage
    {
        int size = 0, tail = 0, checksum = 0, type = 0;
        int firstSize = 0;
        uint32_t firstSum = 0, firstType = 0;
        ~Damage()
        {
            if (size)
                FT_LOG.warning("[%s]package size error: %d (%d in this read)", "ParsePackage", firstSize, size);
            if (tail)
                FT_LOG.warning("[%s]package tail error (%d in this read)", "ParsePackage", tail);
            if (checksum)
                FT_LOG.warning("[%s]package checksum error %x (%d in this read)", "ParsePackage", firstSum, checksum);
            if (type)
                FT_LOG.warning("[%s]package type unknow: %d (%d in this read)", "ParsePackage", int(firstType), type);
        }
    } damage;

    while (size - pos >= 4) {
        if (readU32(base + pos) != HeadMarker) {
            const qsizetype next = buf.indexOf(headBytes(), pos + 1);
            pos = next < 0 ? size - 3 : next;
            continue;
        }
        if (size - pos < HeaderSize)
            break;
        const uint32_t length = readU32(base + pos + 16);
        if (length < uint32_t(FrameOverhead) || length > MaxFrameLength) {
            if (damage.size++ == 0)
                damage.firstSize = int(length);
            ++pos;
            continue;
        }
        if (size - pos < qsizetype(length))
            break;
        const char *frame = base + pos;
        if (readU32(frame + length - 4) != TailMarker) {
            ++damage.tail;
            ++pos;
            continue;
        }
        const uint32_t total = readU32(frame + 4);
        const uint32_t type = readU32(frame + 8);
        const uint32_t index = readU32(frame + 12);
        const char *payload = frame + HeaderSize;
        const uint32_t payloadLength = length - FrameOverhead;
        const uint32_t sum = signedSum(payload, payloadLength);
        if (sum != readU32(frame + 20)) {
            if (damage.checksum++ == 0)
                damage.firstSum = sum;
            if (type != uint32_t(FilePacketType::Ack))
                SendAck("ChecksumError\n");
            ++pos;
            continue;
        }
        pos += length;
        if (type < 7)
            WriteFileStream(type, total, index, payload, payloadLength);
        else if (type == uint32_t(FilePacketType::Ack))
            handleAck(QByteArray(payload, payloadLength));
        else if (damage.type++ == 0)
            damage.firstType = type;
        if (m_stopCount != stopCount)
            return;  // stopped meanwhile: the rest of this read belongs to nothing
    }
    if (pos < size)
        m_recvBuffer.prepend(buf.mid(pos));
}

void FileTransfer::WriteFileStream(uint32_t type, uint32_t total, uint32_t index, const char *data,
                                   uint32_t length)
{
    Q_UNUSED(type);
    Q_UNUSED(total);
    Q_UNUSED(data);
    Q_UNUSED(length);
    // The application takes no incoming transfers; the board is told so and our own transfer,
    // if any, carries on.
    // A board may send such frames by the thousand: the log tells of the first and then of every
    // thousandth.
    const bool log = m_refusedFrames++ % 1000 == 0;
    if (index == 0) {
        SendAck("TypeError\n");
        if (log)
            FT_LOG.warning("[%s]Unsupported data types (%lld frames refused)", "WriteFileStream", qlonglong(m_refusedFrames));
    } else {
        SendAck("IndexError\n");
        if (log)
            FT_LOG.warning("[%s]file is close (%lld frames refused)", "WriteFileStream", qlonglong(m_refusedFrames));
    }
}

void FileTransfer::handleAck(const QByteArray &text)
{
    if (isIdle()) {
        FT_LOG.debug("[%s]acknowledgement without transfer ignored", "handleAck");
        return;
    }
    if (text.contains("Ok\n")) {
        if (m_sentBytes >= m_total)
            finishTransfer();
        else
            SendFileStream(false);
    } else if (text.contains("ChecksumError\n")) {
        if (m_resendLeft == 0) {
            failTransfer(QStringLiteral("chunk %1 rejected with ChecksumError after %2 resends")
                             .arg(m_chunkCount - 1)
                             .arg(MaxResends));
            return;
        }
        FT_LOG.warning("[%s]ChecksumError resend: %d", "handleAck", int(m_resendLeft));
        --m_resendLeft;
        SendFileStream(true);
    } else {
        FT_LOG.warning("[%s]FileTransfer abort: %s", "handleAck", text.constData());
        failTransfer(QStringLiteral("board answered %1").arg(QString::fromLatin1(text).trimmed()));
    }
}

void FileTransfer::finishTransfer()
{
    const uint32_t type = m_sendType;
    FT_LOG.info("[%s]Send file finish", "SendFileStream");
    resetToIdle();
    m_readTimer.stop();
    emit sendFinish(type);
}

void FileTransfer::failTransfer(const QString &reason)
{
    FT_LOG.warning("[%s]transfer aborted: %s", "failTransfer", reason.toUtf8().constData());
    resetToIdle();
    m_lastError = reason;
    emit abort();
}

void FileTransfer::resetToIdle()
{
    if (m_sendFile.isOpen())
        m_sendFile.close();
    m_sendBytes = QByteArray();
    m_sendTail = QByteArray();
    m_sendRepeat = 1;
    m_sendOffset = 0;
    m_frame = QByteArray();
    m_prepared = QByteArray();
    m_preparedBytes = 0;
    m_readBytes = 0;
    m_total = 0;
    m_resendLeft = 0;
    m_sendTimer.stop();
}

void FileTransfer::stop()
{
    ++m_stopCount;
    const bool running = !isIdle();
    m_recvBuffer.clear();
    m_readTimer.stop();
    if (running)
        failTransfer(QStringLiteral("transfer stopped"));
    else
        resetToIdle();
}

void FileTransfer::onDisconnect()
{
    FT_LOG.warning("[%s]Disconnect, abort transfer", "onDisconnect");
    ++m_stopCount;
    const bool running = !isIdle();
    m_recvBuffer.clear();
    m_readTimer.stop();
    if (running)
        failTransfer(QStringLiteral("data link closed"));
}

void FileTransfer::onSendTimeout()
{
    m_sendTimer.stop();
    if (isIdle())
        return;
    // The timer runs from the first frame on; the frame sent last may still be within its time.
    const qint64 left = m_sendClock.isValid() ? m_sendTimeoutMs - m_sendClock.elapsed() : 0;
    if (left > 0) {
        m_sendTimer.start(int(left));
        return;
    }
    FT_LOG.warning("[%s]File send timeout", "onSendTimeout");
    if (m_resendLeft > 0) {
        FT_LOG.warning("[%s]Send retry %d", "onSendTimeout", int(m_resendLeft));
        --m_resendLeft;
        SendFileStream(true);
        return;
    }
    failTransfer(QStringLiteral("no acknowledgement for chunk %1 after %2 resends")
                     .arg(m_chunkCount - 1)
                     .arg(MaxResends));
}

void FileTransfer::onReadTimeout()
{
    m_readTimer.stop();
    const qint64 left = m_readClock.isValid() ? m_readTimeoutMs - m_readClock.elapsed() : 0;
    if (left > 0) {
        m_readTimer.start(int(left));
        return;
    }
    const bool partial = !m_recvBuffer.isEmpty();
    m_recvBuffer.clear();
    if (isIdle()) {
        if (partial)
            FT_LOG.warning("[%s]package read timeout", "onReadTimeout");
        return;
    }
    FT_LOG.warning("[%s]package read timeout", "onReadTimeout");
    failTransfer(QStringLiteral("board silent for %1 ms").arg(m_readTimeoutMs));
}
