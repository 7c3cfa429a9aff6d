#pragma once

#include <QByteArray>
#include <QList>

// Splits a byte stream into lines ending in "\r\n" (a board reply may hold bare "\n" inside). The
// pending line is bounded: a line longer than the bound is dropped with a log line, and reading
// resumes after its "\r\n". Each call looks at the new bytes only, so a stream costs linear time.
class LineReader
{
public:
    static constexpr qsizetype DefaultMaxLine = 64 * 1024;

    // maxLine counts a line with its "\r\n".
    explicit LineReader(qsizetype maxLine = DefaultMaxLine);

    // The lines the bytes complete, in order, each with its "\r\n".
    QList<QByteArray> append(const QByteArray &bytes);
    void clear();

    qsizetype maxLine() const { return m_maxLine; }
    // Bytes held for a line not yet ended (never more than maxLine()).
    qsizetype pending() const { return m_pending.size(); }
    // Overlong lines dropped so far (counted when they exceed the bound).
    qsizetype droppedLines() const { return m_dropped; }

private:
    void keep(const char *data, qsizetype size);

    qsizetype m_maxLine;
    QByteArray m_pending;
    bool m_endsWithCr = false;  // the last byte seen was '\r': a '\n' next ends the line
    bool m_discarding = false;  // inside an overlong line, up to its end
    qsizetype m_dropped = 0;
};
