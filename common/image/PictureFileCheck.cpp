#include "PictureFileCheck.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

#include <zlib.h>

namespace {

const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);
// A picture with more chunks than this is not one a person made.
constexpr int kMaxChunks = 1 << 20;

// Bytes the zlib stream of a chunk inflates to, stopping once past the cap.
qint64 inflatedSize(const QByteArray &packed, qint64 cap)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return cap + 1;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.constData()));
    z.avail_in = uInt(packed.size());
    unsigned char out[16384];
    qint64 total = 0;
    int rc = Z_OK;
    while (rc == Z_OK && total <= cap) {
        z.next_out = out;
        z.avail_out = sizeof out;
        rc = inflate(&z, Z_NO_FLUSH);
        total += qint64(sizeof out - z.avail_out);
        if (rc == Z_BUF_ERROR && z.avail_in == 0)
            break; // truncated stream: the decoder stops there too
    }
    inflateEnd(&z);
    return total;
}

// Offset of the zlib stream inside a compressed ancillary chunk, or -1 when it holds none.
qsizetype packedStart(const QByteArray &type, const QByteArray &data)
{
    const qsizetype nul = data.indexOf('\0');
    if (nul < 0)
        return -1;
    if (type == "zTXt" || type == "iCCP")
        return nul + 2; // keyword, NUL, method
    if (type == "iTXt") {
        if (nul + 2 >= data.size() || data.at(nul + 1) != 1)
            return -1; // not compressed
        const qsizetype language = data.indexOf('\0', nul + 3);
        const qsizetype translated = language < 0 ? -1 : data.indexOf('\0', language + 1);
        return translated < 0 ? -1 : translated + 1;
    }
    return -1;
}

// Walks the chunks of the PNG that starts at `start`; *after is where it ends (past IEND, or the
// end of the device when it has none).
QString pngProblem(QIODevice *device, qint64 start, qint64 *after)
{
    const qint64 end = device->size();
    *after = end;
    qint64 at = start + kPngSignature.size();
    // Ancillary bytes of the whole picture, as stored and as inflated: many chunks each under the
    // cap add up to as much work for the decoder as one over it.
    qint64 stored = 0, inflated = 0;
    const qint64 cap = PictureFileCheck::kMaxAncillaryBytes;
    for (int chunk = 0; chunk < kMaxChunks; ++chunk) {
        if (!device->seek(at))
            return QString();
        const QByteArray head = device->read(8);
        if (head.size() < 8)
            return QString(); // the decoder reports the missing end itself
        const qint64 length = qFromBigEndian<quint32>(head.constData());
        const QByteArray type = head.mid(4, 4);
        if (length > 0x7fffffff || at + 12 + length > end)
            return PictureFileCheck::tr("损坏: 数据块 %1 超出文件末尾").arg(QString::fromLatin1(type.toHex()));
        const bool ancillary = (type.at(0) & 0x20) != 0;
        if (ancillary && length > cap)
            return PictureFileCheck::tr("过大: 附加数据块 %1 有 %2 字节").arg(QString::fromLatin1(type)).arg(length);
        if (ancillary) {
            stored += length;
            if (stored > cap)
                return PictureFileCheck::tr("过大: 附加数据块合计超过 %1 字节").arg(cap);
        }
        if (type == "zTXt" || type == "iTXt" || type == "iCCP") {
            const QByteArray data = device->read(length);
            const qsizetype start = packedStart(type, data);
            if (start >= 0 && start <= data.size()) {
                const qint64 left = cap - inflated;
                const qint64 size = inflatedSize(data.mid(start), left);
                if (size > cap)
                    return PictureFileCheck::tr("过大: 附加数据块 %1 解压后超过 %2 字节")
                        .arg(QString::fromLatin1(type))
                        .arg(cap);
                inflated += size;
                if (inflated > cap)
                    return PictureFileCheck::tr("过大: 附加数据块合计解压后超过 %1 字节").arg(cap);
            }
        }
        if (type == "IEND") {
            *after = at + 12 + length;
            return QString();
        }
        at += 12 + length;
    }
    return PictureFileCheck::tr("损坏: 数据块过多");
}

// Every PNG the device holds from `start` on: a container (an icon, a cursor, any other) hands an
// embedded PNG to the same decoder, wherever it sits.
QString embeddedPngProblem(QIODevice *device, qint64 start)
{
    constexpr qint64 kBlock = 1 << 20;
    const qint64 end = device->size();
    qint64 from = start;
    while (from + kPngSignature.size() <= end) {
        if (!device->seek(from))
            return QString();
        const QByteArray block = device->read(kBlock + kPngSignature.size() - 1);
        const qsizetype hit = block.indexOf(kPngSignature);
        if (hit < 0) {
            if (block.size() < kPngSignature.size())
                return QString();
            from += block.size() - (kPngSignature.size() - 1);
            continue;
        }
        qint64 after = end;
        const QString why = pngProblem(device, from + hit, &after);
        if (!why.isEmpty())
            return why;
        from = qMax(after, from + hit + 1);
    }
    return QString();
}

} // namespace

QString PictureFileCheck::problem(QIODevice *device)
{
    if (!device)
        return QString();
    // A reader given a file name opens its device only when it first reads: the check opens it
    // for itself and leaves it closed again.
    const bool opened = !device->isOpen() && device->open(QIODevice::ReadOnly);
    if (!device->isOpen() || device->isSequential()) {
        if (opened)
            device->close();
        return QString();
    }
    const qint64 start = device->pos();
    const QString why = embeddedPngProblem(device, start);
    if (opened)
        device->close();
    else
        device->seek(start);
    return why;
}

QString PictureFileCheck::problem(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString(); // the decoder says it cannot be read
    return problem(&file);
}

QString PictureFileCheck::problem(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return problem(&buffer);
}
