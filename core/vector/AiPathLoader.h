#pragma once

#include "vector/AiPsParser.h"

#include <QList>
#include <QString>

// Reads an Illustrator, PostScript, EPS or PDF file into its painted outlines, in points, y down
// with respect to the page. PostScript text anywhere in the file is tried first; a file that starts
// as PDF and gave nothing that way is read through its first page's content streams.
class AiPathLoader
{
public:
    AiPathLoader() = default;

    // Text of a page's streams read again, past their first mention, before the page is refused.
    static constexpr qint64 kMaxRepeatedText = qint64(4) << 20;

    QList<ParsedPath> load(const QString &path);
    QList<ParsedPath> loadData(const QByteArray &contents);
    QList<ParsedPath> extractPsPaths(const QByteArray &contents);
    QList<ParsedPath> parsePdfFromData(const QByteArray &contents);
    void parseContentStream(const QByteArray &content, double pageHeight, QList<ParsedPath> &result);

    QString errorString() const { return m_errorString; }
    void setOutputLimit(qint64 bytes) { m_outputLimit = bytes; }

private:
    struct ContentState;
    void parseContent(const QByteArray &content, ContentState &state, QList<ParsedPath> &result);

    QString m_errorString;
    qint64 m_outputLimit = AiPsParser::kDefaultOutputLimit;
};
