#pragma once

#include <QByteArray>
#include <QList>
#include <QPainterPath>
#include <QRegularExpression>
#include <QString>

// One painted outline of an Illustrator, PostScript or PDF drawing.
struct ParsedPath
{
    QPainterPath path;
    bool filled = false; // painted by a fill (or fill and stroke) rather than a stroke alone
};

// Reads the drawing of an Illustrator, PostScript or EPS file: finds its PostScript text (plain,
// Zstandard or zlib private data, or streams behind PDF filters) and interprets the path
// construction and painting operators. Coordinates are PostScript points with y negated.
// One object per thread; objects share only read-only tables.
class AiPsParser
{
public:
    // Decompressed bytes one file may produce, over all its streams.
    static constexpr qint64 kDefaultOutputLimit = qint64(512) * 1024 * 1024;
    // Outlines and path points one file may give; past either the file is refused. The text bound
    // alone leaves gigabytes of paths: 13 bytes of "0 0 1 1 re f" make one.
    static constexpr qsizetype kMaxPaths = 500000;
    static constexpr qsizetype kMaxPathPoints = 4000000;
    static QString tooManyPathsError();

    AiPsParser() = default;

    QList<ParsedPath> parse(const QByteArray &data);
    QList<ParsedPath> parsePsText(const QByteArray &text);

    QByteArray decompressPs(const QByteArray &data);
    QByteArray decompressZlibStream(const QByteArray &data);
    QByteArray decodeStreamFilters(const QByteArray &data, const QByteArray &dict);
    // With a limit (bytes, -1 for none) a decoder stops there and sets *capped, giving nothing.
    static QByteArray decodeAscii85(const QByteArray &data, qint64 limit = -1, bool *capped = nullptr);
    static QByteArray decodeAsciiHex(const QByteArray &data);
    static QByteArray decodeRunLength(const QByteArray &data, qint64 limit = -1, bool *capped = nullptr);

    // Inflates a zlib stream (header expected) with at most *budget bytes of output, which it
    // lowers by what it produced. Empty on a zlib error or when the budget runs out (*capped set).
    static QByteArray inflateBounded(QByteArrayView data, qint64 *budget, bool *capped);

    QString errorString() const { return m_errorString; }
    void setOutputLimit(qint64 bytes) { m_outputLimit = m_budget = bytes; }

    // The tokenizer of the drawing text; alternatives in order: comment, string, array,
    // dictionary, hex string, procedure, lone bracket or brace, word.
    static const QRegularExpression kTokenRe;
    // The matches of kTokenRe, found in one pass over the bytes without the expression engine.
    static QList<QByteArray> scanTokens(QByteArrayView text);

private:
    QByteArray decompressZstd(QByteArrayView input);
    void noteCapped();

    QString m_errorString;
    qint64 m_outputLimit = kDefaultOutputLimit;
    qint64 m_budget = kDefaultOutputLimit;
};
