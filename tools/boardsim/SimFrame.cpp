#include "SimFrame.h"

#include <QtEndian>

namespace {

uint32_t u32At(const QByteArray &data, qsizetype pos)
{
    return qFromLittleEndian<quint32>(data.constData() + pos);
}

void put(QByteArray &out, uint32_t v)
{
    char b[4];
    qToLittleEndian<quint32>(v, b);
    out.append(b, 4);
}

} // namespace

uint32_t SimFrame::byteSum(const QByteArray &bytes, bool asSigned)
{
    uint32_t sum = 0;
    if (asSigned) {
        for (char c : bytes)
            sum += uint32_t(int32_t(static_cast<signed char>(c)));
    } else {
        // Eight sums side by side: a 64 KiB frame is summed at several bytes a cycle rather than one.
        const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
        const qsizetype n = bytes.size();
        uint32_t part[8] = {};
        qsizetype i = 0;
        for (; i + 8 <= n; i += 8)
            for (int k = 0; k < 8; ++k)
                part[k] += p[i + k];
        for (; i < n; ++i)
            sum += p[i];
        for (uint32_t v : part)
            sum += v;
    }
    return sum;
}

SimFrame::Parse SimFrame::parse(const QByteArray &data, qsizetype pos, SimFrame *frame, qsizetype *consumed)
{
    const qsizetype avail = data.size() - pos;
    if (avail < 4)
        return Parse::NeedMore;
    if (u32At(data, pos) != Head) {
        static const QByteArray head("\x54\x70\x28\xFA", 4);
        const qsizetype next = data.indexOf(head, pos + 1);
        *consumed = (next < 0 ? data.size() - 3 : next) - pos;
        return Parse::Skip;
    }
    if (avail < 24)
        return Parse::NeedMore;
    const uint32_t length = u32At(data, pos + 16);
    if (length < uint32_t(Overhead) || length > MaxLength) {
        *consumed = 1;
        return Parse::Skip;
    }
    if (avail < qsizetype(length))
        return Parse::NeedMore;
    if (u32At(data, pos + length - 4) != Tail) {
        *consumed = 1;
        return Parse::Skip;
    }
    frame->total = u32At(data, pos + 4);
    frame->type = u32At(data, pos + 8);
    frame->index = u32At(data, pos + 12);
    frame->checksum = u32At(data, pos + 20);
    frame->payload = data.mid(pos + 24, length - Overhead);
    *consumed = length;
    return Parse::Frame;
}

QByteArray SimFrame::ack(const QByteArray &text)
{
    QByteArray out;
    put(out, Head);
    put(out, 0);
    put(out, AckType);
    put(out, 0);
    put(out, uint32_t(text.size() + Overhead));
    put(out, byteSum(text, true));
    out.append(text);
    put(out, Tail);
    return out;
}
