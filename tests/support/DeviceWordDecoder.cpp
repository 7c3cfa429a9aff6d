/*
 * Turns 64-bit device words into typed entries, and those entries into strokes that can be drawn
 * or compared in millimetres. Each word decodes on its own, but strokes depend on word order,
 * because position, pulse period and mark speed carry over from earlier entries. The segment check
 * stands apart: it works on byte ranges in JSON and never looks at the words themselves.
 */
#include "DeviceWordDecoder.h"

#include <QJsonObject>
#include <QPainter>

namespace {
// Two's complement in 23 bits: 0x3FFFFF stays 4194303, 0x400000 becomes -4194304 and 0x7FFFFF
// becomes -1. Higher bits are masked off here, so callers may pass a word that is merely shifted.
int signed23(quint64 v)
{
    v &= 0x7FFFFF;
    return (v & 0x400000) ? int(v) - 0x800000 : int(v);
}
}

bool DeviceWordDecoder::Entry::isPoint() const
{
    return kind == Kind::Jump || kind == Kind::Mark || kind == Kind::End || kind == Kind::Dot;
}

DeviceWordDecoder::Entry DeviceWordDecoder::decodeWord(quint64 word, int index)
{
    Entry e;
    e.word = word;
    e.index = index;
    // The kind lives in bits 59..63 only; bits 56..58 belong to a point word's power field.
    const int top = int(word >> 59) << 3;
    // A top byte of 0x0D gives kind 0x08, and its low bits 101 add 5120 to a point's power. Zero
    // and everything from 0x78 up are Unknown.
    switch (top) {
    case 0x08: case 0x10: case 0x18: case 0x20: case 0x28: case 0x30: case 0x38:
    case 0x40: case 0x48: case 0x50: case 0x58: case 0x60: case 0x68: case 0x70:
        e.kind = Kind(top);
        break;
    default:
        e.kind = Kind::Unknown;
    }
    e.payload = word & ((quint64(1) << 59) - 1);
    if (e.isPoint()) {
        e.x = signed23(word);
        e.y = signed23(word >> 23);
        e.power = int((word >> 46) & 0x1FFF);
    }
    if (e.kind == Kind::Delay) {
        e.delayCount = word & 0x7FFFFFFF;
        e.delayType = e.payload >> 31;
    }
    return e;
}

QList<DeviceWordDecoder::Entry> DeviceWordDecoder::decode(const QList<quint64> &words)
{
    QList<Entry> out;
    out.reserve(words.size());
    for (int i = 0; i < words.size(); ++i)
        out.append(decodeWord(words[i], i));
    return out;
}

QList<DeviceWordDecoder::Stroke> DeviceWordDecoder::strokes(const QList<Entry> &entries)
{
    QList<Stroke> out;
    // Marking before any jump starts from this point.
    QPointF at(32768, 32768);
    quint64 period = 0, speed = 0;
    for (const Entry &e : entries) {
        switch (e.kind) {
        case Kind::PulsePeriod: period = e.payload; break;
        case Kind::MarkSpeed: speed = e.payload; break;
        case Kind::Jump:
        case Kind::Dot:
        // These move the position without making a stroke, so the next mark starts here.
        case Kind::End: at = QPointF(e.x, e.y); break;
        case Kind::Mark: {
            Stroke s;
            s.from = at;
            s.to = QPointF(e.x, e.y);
            s.power = e.power;
            s.period = period;
            s.speed = speed;
            s.index = e.index;
            out.append(s);
            at = s.to;
            break;
        }
        default: break;
        }
    }
    return out;
}

QList<DeviceWordDecoder::Entry> DeviceWordDecoder::ofKind(const QList<Entry> &entries, Kind kind)
{
    QList<Entry> out;
    for (const Entry &e : entries)
        if (e.kind == kind)
            out.append(e);
    return out;
}

QPointF DeviceWordDecoder::toMillimetres(const QPointF &device, const Geometry &g)
{
    // Mirroring comes first, in device units; then the offset and the scaling about the field's
    // centre are undone. With range 65536, field 100, scale 2 and no mirror, offset or margin,
    // 49152 becomes 75 and then 62.5.
    double x = g.mirrorX ? g.range - device.x() : device.x();
    double y = g.mirrorY ? g.range - device.y() : device.y();
    const double half = g.fieldSize / 2;
    x = x * g.fieldSize / g.range;
    y = y * g.fieldSize / g.range;
    return QPointF((x - half - g.offsetX * g.scaleX) / g.scaleX + half + g.marginMm,
                   (y - half - g.offsetY * g.scaleY) / g.scaleY + half + g.marginMm);
}

QImage DeviceWordDecoder::rasterise(const QList<Stroke> &strokes, const Geometry &g, const QRectF &windowMm,
                                    double pxPerMm)
{
    // At least one pixel each way, since QPainter cannot paint on a null image.
    QImage image(qMax(1, int(windowMm.width() * pxPerMm)), qMax(1, int(windowMm.height() * pxPerMm)),
                 QImage::Format_Grayscale8);
    image.fill(0);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::white, 1));
    auto px = [&](const QPointF &device) { return (toMillimetres(device, g) - windowMm.topLeft()) * pxPerMm; };
    for (const Stroke &s : strokes)
        painter.drawLine(px(s.from), px(s.to));
    return image;
}

// Returns an empty string when the segments cover exactly wordCount words. Overlaps are allowed:
// (0, 16) and (8, 16) cover 24 bytes, three words.
QString DeviceWordDecoder::checkCoverage(const QJsonArray &segments, int wordCount)
{
    qint64 covered = 0;
    qint64 lastStart = -1;
    for (int i = 0; i < segments.size(); ++i) {
        const QJsonObject o = segments[i].toObject();
        if (!o.contains(QStringLiteral("start")) || !o.contains(QStringLiteral("len")) || !o.contains(QStringLiteral("times")))
            return QStringLiteral("segment %1 lacks a key").arg(i);
        const qint64 start = o.value(QStringLiteral("start")).toInteger();
        const qint64 len = o.value(QStringLiteral("len")).toInteger();
        if (start % 8 || len % 8 || len <= 0)
            return QStringLiteral("segment %1 is not whole words: start %2 len %3").arg(i).arg(start).arg(len);
        // With nothing covered yet, the first segment has to start at 0.
        if (start < lastStart || start > covered)
            return QStringLiteral("segment %1 starts at %2 after a gap or out of order (covered %3)").arg(i).arg(start).arg(covered);
        lastStart = start;
        covered = qMax(covered, start + len);
    }
    if (covered != qint64(wordCount) * 8)
        return QStringLiteral("segments cover %1 bytes of %2").arg(covered).arg(qint64(wordCount) * 8);
    return QString();
}
