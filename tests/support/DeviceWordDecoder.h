#pragma once

#include <QImage>
#include <QJsonArray>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

// Independent reader of the board's 64-bit word stream, written from the word table alone: the
// kind in bits 59..63 (named by the top byte it gives), points as X bits 0..22, Y bits 23..45 (both signed
// 23-bit), power bits 46..58. It maps device units back to scene millimetres and draws the marks.
class DeviceWordDecoder
{
public:
    enum class Kind {
        Jump = 0x08,
        Mark = 0x10,
        End = 0x18,
        Delay = 0x20,
        LightSecond = 0x28,
        Dot = 0x30,
        MarkSpeed = 0x38,
        PulsePeriod = 0x40,
        LightSource = 0x48,
        DotDelay = 0x50,
        PulseWidth = 0x58,
        AxisSpeed = 0x60,
        ZStep = 0x68,
        CornerDelay = 0x70,
        Unknown = -1,
    };

    struct Entry
    {
        Kind kind = Kind::Unknown;
        quint64 word = 0;
        int index = 0;
        int x = 0; // point kinds
        int y = 0;
        int power = 0;
        quint64 payload = 0; // bits 0..58
        quint64 delayType = 0;
        quint64 delayCount = 0;
        bool isPoint() const;
    };

    // One mark from the previous position, with the parameter words in force when it was drawn.
    struct Stroke
    {
        QPointF from; // device units
        QPointF to;
        int power = 0;
        quint64 period = 0;
        quint64 speed = 0;
        int index = 0; // word index of the mark
    };

    // The device field as the transform lays it out: scene millimetres -> device units.
    struct Geometry
    {
        double fieldSize = 100; // mm
        double range = 65535;
        double scaleX = 1;
        double scaleY = 1;
        double offsetX = 0; // mm
        double offsetY = 0;
        double marginMm = 450; // scene edge to field edge
        bool mirrorX = false;
        bool mirrorY = false;
    };

    static Entry decodeWord(quint64 word, int index = 0);
    static QList<Entry> decode(const QList<quint64> &words);
    static QList<Stroke> strokes(const QList<Entry> &entries);
    static QList<Entry> ofKind(const QList<Entry> &entries, Kind kind);

    static QPointF toMillimetres(const QPointF &device, const Geometry &g);
    // Draws the strokes (white on black) over the millimetre window at pxPerMm.
    static QImage rasterise(const QList<Stroke> &strokes, const Geometry &g, const QRectF &windowMm, double pxPerMm);

    // Empty when the ranges run in order, each starting within or right after the previous one,
    // and together cover every byte of a stream of wordCount words; otherwise what is wrong.
    static QString checkCoverage(const QJsonArray &segments, int wordCount);
};
