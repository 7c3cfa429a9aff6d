#pragma once

// What a job marks for codes, read back independently: the job's words are decoded, the marked
// strokes drawn black on white over their own extent, and ZXing reads the picture. Link
// ZXing::ZXing in the test that includes this.
#include "CodeDecoding.h"
#include "DeviceWordDecoder.h"

#include <QByteArray>
#include <QGraphicsItem>
#include <QList>
#include <QSignalSpy>
#include <QtEndian>

namespace MarkedCodeReader {

struct Reading
{
    int strokes = 0; // marked strokes in the job
    CodeDecoding::Decoded code;
};

// Words of a 100 mm field with calibration scale 1 and no offsets. At 8 px/mm a hatch of 0.1 mm
// or less reads as solid, as it does to a reader's camera.
inline Reading readWords(const QList<quint64> &words, double pxPerMm = 8)
{
    const QList<DeviceWordDecoder::Stroke> strokes = DeviceWordDecoder::strokes(DeviceWordDecoder::decode(words));
    Reading r;
    r.strokes = int(strokes.size());
    if (strokes.isEmpty())
        return r;
    const DeviceWordDecoder::Geometry g;
    QRectF extent;
    for (const DeviceWordDecoder::Stroke &s : strokes) {
        for (const QPointF &p : {s.from, s.to}) {
            const QRectF at(DeviceWordDecoder::toMillimetres(p, g), QSizeF(1e-3, 1e-3));
            extent = extent.isNull() ? at : extent.united(at);
        }
    }
    // Marks are white on black: inverted, the code reads as printed, with a quiet zone.
    QImage image = DeviceWordDecoder::rasterise(strokes, g, extent.adjusted(-5, -5, 5, 5), pxPerMm);
    image.invertPixels();
    r.code = CodeDecoding::decode(image);
    return r;
}

// A job buffer: head bytes, then little-endian 64-bit words.
inline Reading readJob(const QByteArray &buffer, qsizetype head, double pxPerMm = 8)
{
    QList<quint64> words;
    for (qsizetype at = head; at + 8 <= buffer.size(); at += 8)
        words.append(qFromLittleEndian<quint64>(buffer.constData() + at));
    return readWords(words, pxPerMm);
}

// The mark job the facade (Gravcore) generates for items; an empty reading when none finished.
template <typename Facade>
Reading readGenerated(Facade *core, const QList<QGraphicsItem *> &items, double pxPerMm = 8)
{
    QSignalSpy done(core, &Facade::genMDataFinish);
    core->genMarkData({}, items, false);
    if (!done.wait(30000))
        return {};
    return readJob(core->markResult, Facade::kHeadSize, pxPerMm);
}

} // namespace MarkedCodeReader
